// What the lists of withholding-table lines share: the in-place editor that refuses a second line of
// the same kind with the same minimum in one table, and the removal of the lines of a table whose
// insert was cancelled.
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/eip.h"

namespace cvnpr {

// In-place editing of PRTAXITM lines: before a line is stored, a line of the same table, locality
// and type with the same minimum refuses it with "Duplicate Minimum"; a state's own line (type 20 and up)
// is refused ("Duplicate Line") only where another is the same in every figure.
// (A number a column cannot show or its field cannot hold is refused by the in-place editor itself,
// named by the column's heading, before anything is stored.)
// Each editor takes the range the line check lets its figure hold for the line's type (a bracket's
// rate 0 to 100, a minimum from 0: suite::pay::taxLineRange) as it takes the focus, so a figure outside
// it is refused where it is typed, the message saying that range.
class BracketEditor : public fw::BrowseEIPManager {
 public:
  int ValidateRow() override;
  void EditStarted(fw::EditClass& editor) override;
};

// Sets the actions the withholding-table lists use: Tab through the columns and on to the next line,
// Enter stores (and goes on when enterGoesOn), the arrows store and edit the line above or below in
// the same column, leaving the list stores, Delete removes at once.
void SetBracketActions(fw::EIPManager& eip, bool enterGoesOn);

// Deletes every line of table (all kinds); used when the insert of a new table is cancelled so no
// line is left behind under a number no table has. Answers false when a line could not go.
bool DeleteTableLines(std::uint16_t table);

// The delete of a table row still numbered 0 (old data): "Confirm Delete" asked, the row deleted
// alone, since a cascade over table 0 would take the localities' lines; answers the form's response
// (completed or cancelled). caption names the form in an error message.
int DeleteUnnumberedTable(const char* caption);

// Deletes the tax lines of a locality code (table 0) when no stored locality has that code; used when
// a new locality, or a new state with its localities, is not kept.
void DeleteLocalityLines(const std::string& localId);

// A table's editions (PRTT:EffectiveDate: the rows of one owner and name, each in force from its day):
// the save of the table in the PRTT buffer, given a day, is refused when another table of its owner and
// name is in force from the same day, which no check could tell from it ("Edition Already Kept", the
// focus on `dayEntry`); true when refused. Tables of one name without a day are kept as they always were.
bool RefusedTakenEdition(fw::WindowManager& form, int dayEntry);

}  // namespace cvnpr

namespace ui {
class Window;
}

namespace cvnpr {

// The letter-case menu of a name entry: "small text", "Capitalized Text", "ALL CAPS" with a bullet
// before the current one; a changed choice applies at once and is stored through GETCASE under key.
void LetterCaseMenu(ui::Window& w, int entry, const char* key);
// The stored letter case of key applied to the entry (nothing stored: the entry keeps its own).
void ApplyLetterCase(ui::Window& w, int entry, const char* key);

// A read-only text box showing a fixed note: a text box shows the value it is bound to, so the note is
// kept in holder (which must live as long as the window) and bound to the box.
void ShowNote(ui::Window& w, const char* use, std::string& holder, std::string text);

}  // namespace cvnpr
