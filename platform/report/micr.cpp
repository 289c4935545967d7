// The E-13B shapes: each character as a bitmap of 0.013 in squares, 9 rows high, turned into
// rectangles (one per run of filled squares in a row) once, when first asked for.
#include "platform/report/micr.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>

namespace report {
namespace {

// '#' a filled square. Rows from the top; all rows of a character are of its width. The digits
// keep the set's heavy lower strokes; the on-us symbol is 8 squares high and the dash symbol sits
// in the middle rows.
struct MicrShape {
  char c;
  std::array<const char*, 9> rows;
};

const MicrShape kMicrShapes[] = {
    {'0', {"######", "##  ##", "##  ##", "##  ##", "##  ##", "##  ##", "##  ##", "##  ##", "######"}},
    {'1', {"###  ", " ##  ", " ##  ", " ##  ", " ##  ", " ####", " ####", " ####", " ####"}},
    {'2', {"#####", "   ##", "   ##", "   ##", "#####", "##   ", "##   ", "#####", "#####"}},
    {'3', {"#####", "   ##", "   ##", " ####", "   ###", "   ###", "   ###", "   ###", "######"}},
    {'4', {"##    ", "##    ", "## ## ", "## ## ", "######", "######", "   ###", "   ###", "   ###"}},
    {'5', {"######", "##    ", "##    ", "##### ", "   ###", "   ###", "   ###", "   ###", "######"}},
    {'6', {"###   ", "##    ", "##    ", "##    ", "######", "###  #", "###  #", "###  #", "######"}},
    {'7', {"######", "    ##", "    ##", "   ## ", "   ## ", "  ### ", "  ### ", "  ### ", "  ### "}},
    {'8', {" #### ", " #  # ", " #  # ", " #### ", "######", "###  #", "###  #", "###  #", "######"}},
    {'9', {"######", "##  ##", "##  ##", "##  ##", "######", "    ##", "   ###", "   ###", "   ###"}},
    // transit: a full-height bar and two blocks, upper and lower
    {'A', {"##  ###", "##  ###", "##  ###", "##     ", "##     ", "##     ", "##  ###", "##  ###", "##  ###"}},
    // amount: two blocks on the left of a bar that stops short of both ends, a foot to the right
    {'B', {"##     ", "##  ## ", "##  ## ", "    ## ", "    ## ", "    ## ", "##  ## ", "##  ## ", "##  ###"}},
    // on-us: two bars with a block below the second
    {'C', {"##  ## ", "##  ## ", "##  ## ", "##  ## ", "##  ## ", "       ", "   ####", "   ####", "       "}},
    // dash: four short bars of alternating height in the middle
    {'D', {"      ", "      ", "##    ", "##  ##", "##  ##", "##  ##", "    ##", "      ", "      "}},
};

struct MicrGlyphs {
  std::vector<Rect> glyph[128];
};

const MicrGlyphs& micrGlyphs() {
  static const MicrGlyphs g = [] {
    MicrGlyphs out;
    for (const MicrShape& s : kMicrShapes) {
      int width = 0;
      for (const char* row : s.rows) width = std::max<int>(width, static_cast<int>(std::char_traits<char>::length(row)));
      // centred in the cell
      const int left = (kMicrPitch - width * kMicrSquare) / 2;
      std::vector<Rect>& rects = out.glyph[static_cast<unsigned char>(s.c)];
      for (int y = 0; y < 9; ++y) {
        const std::string_view row = s.rows[y];
        for (std::size_t x = 0; x < row.size();) {
          if (row[x] != '#') {
            ++x;
            continue;
          }
          std::size_t end = x;
          while (end < row.size() && row[end] == '#') ++end;
          rects.push_back({left + static_cast<int>(x) * kMicrSquare, y * kMicrSquare,
                           static_cast<int>(end - x) * kMicrSquare, kMicrSquare});
          x = end;
        }
      }
    }
    return out;
  }();
  return g;
}

std::string micrLowerCopy(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

bool isMicrFace(std::string_view face) { return micrLowerCopy(face).find("micr") != std::string::npos; }

bool isMicrCharacter(char c) { return c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'D'); }

std::string invalidMicrCharacters(std::string_view text) {
  std::string bad;
  for (char c : text)
    if (!isMicrCharacter(c) && bad.find(c) == std::string::npos) bad += c;
  return bad;
}

const std::vector<Rect>& micrGlyph(char c) {
  static const std::vector<Rect> none;
  const unsigned char u = static_cast<unsigned char>(c);
  if (u >= 128 || !isMicrCharacter(c)) return none;
  return micrGlyphs().glyph[u];
}

std::vector<Rect> micrLineRects(std::string_view text, int x, int y, int w, int align) {
  // trailing blanks take no room (fixed-length fields are padded with them)
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  const int length = static_cast<int>(text.size()) * kMicrPitch;
  int left = x;
  if (w > 0 && align == 2) left = x + w - length;
  else if (w > 0 && align == 1) left = x + (w - length) / 2;
  std::vector<Rect> out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int cell = left + static_cast<int>(i) * kMicrPitch;
    for (const Rect& r : micrGlyph(text[i])) out.push_back({cell + r.x, y + r.y, r.w, r.h});
  }
  return out;
}

}  // namespace report
