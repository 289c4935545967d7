#pragma once
// The E-13B magnetic character set of the check's MICR line, drawn as outlines.
//
// No MICR font is installed on the machines that print checks, so the renderer draws a text whose
// font face names a MICR font ("Tessaly MICR" and any face with "MICR" in its name) from the shapes
// kept here, at the character set's fixed size whatever point size the template gives: each
// character is drawn on a grid of 0.013 in squares, 9 squares (0.117 in) high and 4 to 7 squares
// wide, and the characters stand at a pitch of 0.125 in (8 to the inch). The page file keeps the
// text and the font's name; only painting (PDF, PNG, printer, preview) uses the shapes.
//
// The fourteen characters and the letters that stand for the symbols in a MICR line:
//   "0" to "9"   the digits
//   "A"          transit symbol (brackets the routing number)
//   "B"          amount symbol
//   "C"          on-us symbol (around the account and check numbers)
//   "D"          dash symbol
// A blank advances one pitch. Any other character is outside the set: the check layouts refuse a
// line that holds one (invalidMicrCharacters), and the renderer draws nothing for it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/template.h"

namespace report {

inline constexpr int kMicrSquare = 13;   // thousandths of an inch
inline constexpr int kMicrHeight = 117;  // 9 squares
inline constexpr int kMicrPitch = 125;   // from one character's cell to the next

// True when a font face is drawn as E-13B.
bool isMicrFace(std::string_view face);
// True for the fourteen characters and the blank.
bool isMicrCharacter(char c);
// The characters of a text that are outside the set, each once, in the order met ("" = all good).
std::string invalidMicrCharacters(std::string_view text);
// The outline of one character as filled rectangles, in thousandths of an inch from the top left
// corner of its cell (kMicrPitch wide, kMicrHeight high); empty for a blank or an unknown character.
const std::vector<Rect>& micrGlyph(char c);
// Every rectangle of a line of MICR text placed in a text box at (x, y) of width w (0: none) with
// the given alignment (0 left, 1 centre, 2 right), in page thousandths.
std::vector<Rect> micrLineRects(std::string_view text, int x, int y, int w, int align);

}  // namespace report
