// Saved report settings: the list of one report's settings and the settings form, built once for every
// report that prints from a saved setting.
//
// A setting is one row of the settings table shared by the company's users: an id (auto-numbered),
// an owner, the report it belongs to, a title, a modify date, a lock (only the owner may change or
// delete) and the report's own option fields. A report plugs in with:
//   - LimitsListDesc: its report name, its list window, its form and its print procedure;
//   - LimitsFormDesc: its form window and its field map (defaults, "To follows From" pairs, lookups,
//     selection boxes and the controls they enable, value lists);
//   - its body (a SettingReportRun, report_run.h) printing from the row whose id it is handed.
//
// The tables are reached through the buffers handed in and fields by name, without regard to letter
// case (the framework knows no table declarations): the settings table must have LimitID, UserID,
// Report, ReportTitle, ModifyDate and Locked, with the keys KEYLIMITID and KEYREPORT (Report, title);
// the user table UserID with the key KEYUSERID. Any such table serves (PRLIMITS for most reports,
// GLLIMITS for the check register): its display name ("PRLimits") tags its favourites and names it in
// messages.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/window_manager.h"

namespace db {
class File;
}

namespace fw {

// Letter case of a text entry kept per field by the misc services ("000" + key reads "DEF", "CAP",
// "UPR" or blank; "DEF"/"CAP"/"UPR" + key keeps a new choice). The kit calls it through this hook.
using LetterCaseService = std::function<std::string(std::string_view request)>;
// The process-wide service the settings forms use when their description names none. Until the misc
// services' own is installed, choices are kept in memory for the process.
void setLetterCaseService(LetterCaseService s);
LetterCaseService letterCaseService();

struct LimitsListDesc {
  std::string procedure;                 // "BrowseTimeProofLimits"
  std::string templateFile, label;       // the list window
  db::File* settings = nullptr;          // the settings table's buffer
  db::File* users = nullptr;             // the user table's buffer (owner lookups)
  std::string reportName;                // the rows shown: Report = this name
  std::string currentUser;               // the signed-on user's id
  std::function<void()> form;            // the settings form (GLOBALREQUEST 1, 2, 3 or 6)
  std::function<void(unsigned long id)> print;   // runs the report for a setting id
  std::uint8_t* printPreview = nullptr;  // 1 preview, 0 print directly; set back to 1 after printing
  std::vector<db::File*> files;          // kept open while the list is open
  // Favourites (a "?Favorite" button in the window): rows of this table (LimitID, UserID, FileName,
  // ReportName, ReportTitle, auto-numbered key KEYRECORDID) under this report name.
  db::File* favourites = nullptr;
  std::string favouriteName;             // "P/R W2 Report"
  // Not 0: only this setting is listed; Insert, Delete and the favourite button are hidden.
  unsigned long onlyLimitID = 0;
  // The word of a failed add's message: the runtime's error text + " Inserting PRLimits" (a duplicate)
  // or " Inserting MemLimit" (a favourite).
  std::string addVerb = "Inserting";
  // Print on an empty list beeps before its message (false: the message alone).
  bool emptyListBeep = true;
  // The message of Print on an empty list ("|" starts a new line).
  std::string emptyListText =
      "This report cannot be printed without first creating |a 'Report Format' with the desired report limits.|Press "
      "the Insert button to create a report format.";
  // Keys the list window alerts (ui::Key codes) and what each runs; the highlighted row is not loaded.
  std::vector<std::pair<int, std::function<void()>>> keys;
  // Tabs of the window's sheet, each an order of the list with its locator (typed in the list). The
  // first is the report's order by title (key blank); the others order by a key of the settings table
  // ("KEYUSERID") over the report's rows. With onlyLimitID every tab but the first is hidden.
  struct Tab {
    std::string use;       // "?TabUser"
    std::string key;       // blank: the report's order by title
    std::string locator;   // the field the locator finds: "UserID"
  };
  std::string sheet = "?Sheet";
  std::vector<Tab> tabs;
  // Buttons of the list window and what each runs; the list is read again afterwards.
  std::vector<std::pair<std::string, std::function<void()>>> buttons;
};

// The list window: rows of one report ordered by title; Insert, Change, Delete through the form; the
// owner's lock refuses another user's delete ("Report Cannot Be Deleted"); Print runs the report for
// the highlighted row (giving a row stored without an id the next id first), a right click on Print
// offers preview, direct print or cancel. Where the window has them: "?Duplicate" copies the row
// without the form ("Copy of " + title, owner the current user, dated today, unlocked, no value
// lists); "?Favorite" adds the row to the user's favourites once ("Report Already Added" the second
// time). Answers the response (2 when closed).
int BrowseLimits(const LimitsListDesc& d);

// A range whose To entry takes the From value when it gets the focus empty.
struct LimitsRange {
  std::string from, to;                  // use names "?PRLIM:EmployeeFrom", "?PRLIM:EmployeeTo"
};

// A selection box and what it enables while ticked (the values stay stored when unticked).
struct LimitsSelection {
  std::string box;                       // "?PRLIM:SelectedJobs"
  std::vector<std::string> controls;     // "?PRLIM:JobFrom", "?PRLIM:JobTo", "?LookupJobFrom" ...
};

// An include box governing a group: unticked clears its selection box and range and disables the
// group; ticked enables only the selection box.
struct LimitsInclude {
  std::string box;                       // "?PRLIM:IncludeJobs"
  std::string selection;                 // "?PRLIM:SelectedJobs"
  std::vector<std::string> clears;       // fields cleared: "PRLIM:JobFrom", "PRLIM:JobTo"
  std::vector<std::string> controls;     // disabled with it: the group's controls
};

// An option whose value enables some controls and disables others.
struct LimitsOption {
  std::string option;                    // "?PRLIM:SelectedEmployees"
  // value -> controls enabled for it (every control named under any value is disabled otherwise)
  std::vector<std::pair<std::string, std::vector<std::string>>> enables;
};

// A calendar button: it offers the date of a settings field and stores the one chosen; F2 in the
// field's entry presses it.
struct LimitsCalendar {
  std::string button;                    // "?CalendarFrom"
  std::string entry;                     // "?PRLIM:DateFrom"
  std::string field;                     // "DateFrom"
};

struct LimitsFormDesc {
  WindowDesc window;                     // procedure, template, captions, history, numbered procedures
  std::string reportName;                // Report of a new row
  std::string currentUser;
  std::string itemName;                  // "Timesheet Proof Listing" in the captions
  std::string group = "?SettingsGroup";  // the group holding every settings control (lock)
  std::string title = "?PRLIM:ReportTitle";
  std::string ownerList = "?UserList";   // drop list of users (blank: none)
  db::File* users = nullptr;
  std::function<void(db::File& settings)> defaults;   // a new row's option values (after the common ones)
  std::function<void(unsigned long id)> deleteLists;  // removes the setting's value lists once Load Defaults is saved
  std::function<void(unsigned long id)> print;        // Save and Print
  std::uint8_t* printPreview = nullptr;
  std::vector<LimitsRange> ranges;
  std::vector<LimitsSelection> selections;
  std::vector<LimitsInclude> includes;
  std::vector<LimitsOption> options;
  std::vector<LimitsCalendar> calendars;
  LetterCaseService letterCase;          // blank: the title keeps the template's case
  std::size_t titleKept = 40;            // Load Defaults keeps this many characters of the title
  bool defaultsOnLoad = true;            // Load Defaults applies `defaults` too (else owner and report only)
  bool stampModifyDate = true;           // OK dates the row today
};

class LimitsForm : public WindowManager {
 public:
  LimitsForm(LimitsFormDesc d, db::File& settings);
  LimitsFormDesc limits;

  int Init() override;
  void PrimeFields() override;
  int TakeAccepted() override;
  int TakeSelected() override;
  int TakeFieldEvent() override;
  int TakeCompleted() override;
  // Applies the enable rules (opening, and after each governing control).
  virtual void ApplyRules();
  void LoadDefaults();
  void SaveAndPrint();
  // The title's letter-case popup; answers the choice ("DEF", "CAP", "UPR"; blank = none).
  std::string CasePopup();
  std::string TitleCase() const { return titleCase_; }

 protected:
  db::File& settings_;
  bool locked_ = false;
  std::string titleCase_;
  std::vector<std::string> userIds_;
  std::string ownerPick_;
  unsigned long listsDropped_ = 0;   // the setting whose value lists Load Defaults let go (0: none)
  void SetTitleCase(const std::string& c);
  // Removes the value lists Load Defaults let go, once the defaults are saved.
  void DropListsLetGo();
};

}  // namespace fw
