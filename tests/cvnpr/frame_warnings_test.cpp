// Numbered warnings (texts, titles, buttons, icons, answers, program stops) and the table open with
// recovery over scripted table operations.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/frame/warnings.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/errors.h"
#include "platform/ui/headless.h"
#include "platform/ui/message.h"
#include "tests/fixtures/test_folder.h"

namespace {

using cvnpr::DescribeNumberedWarning;
using cvnpr::ShowNumberedWarning;
constexpr int Ok = ui::Button::Ok, Yes = ui::Button::Yes, No = ui::Button::No, Retry = ui::Button::Retry,
              Cancel = ui::Button::Cancel;
const std::string Q(ui::Icon::Question), X(ui::Icon::Exclamation);

struct WarningCase {
  long number;
  const char* first;
  const char* second;
  const char* title;
  const char* text;
  int buttons, def;
  std::string icon;
  const char* ends;
};

// With error 2 set, <error> is "File Not Found (2)".
const WarningCase kWarnings[] = {
    {1, "PRState", "", "Invalid File", "Error: (File Not Found (2)) accessing PRState.  Press OK to end this application.", Ok, Ok, X, "Invalid File!"},
    {2, "PRState", "", "Invalid Key", "PRState key file is invalid.  Do you want to rebuild the key?", Yes | No, Yes, Q, "Invalid Key!"},
    {3, "PRState", "", "Key Rebuild Error", "Error: (File Not Found (2)) repairing key for PRState.  Press OK to end this application.", Ok, Ok, X, "Error Rebuilding Key!"},
    {4, "PRState", "", "File Creation Error", "Error: (File Not Found (2)) creating PRState.  Press OK to end this application.", Ok, Ok, X, "File Creation Error!"},
    {5, "PRState", "", "File Creation Error", "Error: (File Not Found (2)) opening created file:PRState.  Press OK to end this application.", Ok, Ok, X, "File Creation Error!"},
    {6, "BrowseX  ", "", "Procedure not defined", "The Procedure BrowseX has not been defined.", Ok, Ok, X, ""},
    {7, "", "", "", "Unable to read keyed record.  Error: File Not Found (2).  Insert Aborted", Ok, Ok, X, ""},
    {8, "Rate", "100", "Range Error", "The value of Rate must be lower than 100.", Ok, Ok, X, ""},
    {9, "Rate", "0", "Range Error", "The value of Rate must be higher than 0.", Ok, Ok, X, ""},
    {10, "Rate", "0 and 9", "Range Error", "The value of Rate must be between 0 and 9.", Ok, Ok, X, ""},
    {11, "State", "PRState", "Field Contents Error", "The value for State must be found in the PRState file.", Ok, Ok, X, ""},
    {12, "PRTrans", "", "Referential Integrity Update Error", "This record is referenced from the file PRTrans.  Linking field(s) have been restricted from change and have been reset to original values.", Ok, Ok, X, ""},
    {13, "PRTrans", "", "Referential Integrity Delete Error", "This record is referenced from the file PRTrans.  This record cannot be deleted while these references exist.", Ok, Ok, X, ""},
    {14, "", "", "Record Insert Error", "An error was experienced during the update of record.  Error: File Not Found (2).", Ok, Ok, X, ""},
    {15, "PREmp", "", "Update Operation Error", "An error (File Not Found (2)) was experienced when attempting to update a record from the file.  Probable Cause: PREmp.", Ok, Ok, X, ""},
    {16, "", "", "Record Update Error", "An error was experienced changing this record.  Do you want to try to save again?", Yes | No | Cancel, Cancel, X, ""},
    {17, "PREmp", "", "Delete Operation Error", "An error (File Not Found (2)) was experienced when attempting to delete a record from the file PREmp.", Ok, Ok, X, ""},
    {18, "", "", "Record Update Error", "An error was experienced deleting this record.  Do you want to try to save again?", Yes | No | Cancel, Cancel, X, ""},
    {19, "", "", "Invalid Request", "This procedure was called to insert a record, however inserts are not allowed for this procedure.  Press OK to return to the calling procedure", Ok, Ok, X, ""},
    {20, "", "", "Invalid Request", "This procedure was called to change a record, however changes are not allowed for this procedure.  Press OK to return to the calling procedure", Ok, Ok, X, ""},
    {21, "", "", "Invalid Request", "This procedure was called to delete a record, however deletions are not allowed for this procedure.  Press OK to return to the calling procedure", Ok, Ok, X, ""},
    {22, "PRState", "", "File Creation Not Allowed", "The File PRState was not found, and creation of the file is not allowed.  Press OK to end this application.", Ok, Ok, X, "File Creation Error!"},
    {23, "", "", "Update Cancelled", "Are you sure you want to cancel?", Yes | No, No, Q, ""},
    {24, "PRE:KEYEMPLOYEEID", "", "Duplicate Key Error", "Adding this record creates a duplicate entry for the key:PRE:KEYEMPLOYEEID", Ok, Ok, X, ""},
    {25, "", "", "Auto Increment Error", "Attempts to automatically number this record have failed.  Error: File Not Found (2).", Retry | Cancel, Cancel, X, ""},
    {26, "notes.txt", "", "File Load Error", "notes.txt File Load Error.  Error: File Not Found (2).", Ok, Ok, X, ""},
    {27, "notes.txt", "", "Cancel Request", "Are you certain you want to stop loading notes.txt?", Ok | Cancel, Cancel, Q, ""},
    {28, "notes.txt", "", "File Load Error", "notes.txt File Load Error.  The file you've requested contains no text.", Ok, Ok, X, ""},
    {29, "Down  ", "", "End of File Error", "The end of the viewed file was encountered.  Do you want to start again from the beginning?", Yes | No, Yes, Q, ""},
    {29, "Up", "", "Beginning of File Error", "The beginning of the viewed file was encountered.  Do you want to start again from the end of the file?", Yes | No, Yes, Q, ""},
    {30, "PRState", "", "File Access Error", "File (PRState) could not be opened.  Error: File Not Found (2).", Ok, Ok, X, ""},
    {31, "Put", "PREmp", "Process PUT Error", "An error was experienced when making changes to the PREmp file.  Error: File Not Found (2)", Ok, Ok, X, ""},
    {31, "Delete", "PREmp", "Process DELETE Error", "An error was experienced when deleting a record from the PREmp file.  Error: File Not Found (2)", Ok, Ok, X, ""},
    {32, "", "", "Confirm Delete", "You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.", Ok | Cancel, Cancel, Q, ""},
    {33, "", "", "Update Cancelled", "Do you want to save the changes to this record?", Yes | No | Cancel, No, Q, ""},
    {34, "PRBatch", "Post", "Transaction Framing Error", "Error: (File Not Found (2)) attempting to frame the prbatch transaction on Post.  PRBatch transaction cancelled.", Ok, Ok, X, ""},
    {35, "PRTrans", "", "Record Retrieval Error", "Error: (File Not Found (2)) attempting to access a record from the PRTrans file.  Returning to previous window.", Ok, Ok, X, ""},
    {36, "", "", "View Open Error", "Error: (File Not Found (2)) attempting to open the current VIEW. Filter and Range Limits ignored.", Ok, Ok, X, ""},
    {37, "", "", "Record Added", "This record has been added to the file. Do you want to add another record?", Yes | No, Yes, Q, ""},
    {38, "", "", "Record Was Not Updated", "This record was changed by another station. Those changes will now be displayed. Use the Ditto Button or Ctrl+' to recall your changes.", Ok, Ok, X, ""},
};

TEST(NumberedWarnings, EveryWarningHasItsTextTitleButtonsAndIcon) {
  for (const WarningCase& c : kWarnings) {
    rt::setError(2);
    const cvnpr::NumberedWarning w = DescribeNumberedWarning(c.number, c.first, c.second);
    SCOPED_TRACE("warning " + std::to_string(c.number) + " " + c.first);
    EXPECT_TRUE(w.exists);
    EXPECT_EQ(w.title, c.title);
    EXPECT_EQ(w.text, c.text);
    EXPECT_EQ(w.buttons, c.buttons);
    EXPECT_EQ(w.defaultButton, c.def);
    EXPECT_EQ(w.icon, c.icon);
    EXPECT_EQ(w.endsWith, c.ends);
  }
  rt::clearError();
}

TEST(NumberedWarnings, UpdateErrorWithoutAnErrorOrWithAChangedRecordBlamesAnotherStation) {
  for (int code : {0, 89}) {
    if (code) rt::setError(code); else rt::clearError();
    EXPECT_EQ(DescribeNumberedWarning(15, "PREmp", "").text, "This record was changed by another station.");
  }
}

TEST(NumberedWarnings, FileSystemErrorsShowTheSystemsTextAndCode) {
  rt::setFileError(5, "Access is denied.");
  EXPECT_EQ(cvnpr::NumberedWarningError(), "Access is denied. (5)");
  EXPECT_EQ(DescribeNumberedWarning(35, "PRTrans", "").text,
            "Error: (Access is denied. (5)) attempting to access a record from the PRTrans file.  Returning to previous window.");
  rt::clearError();
}

TEST(NumberedWarnings, ShowingAnswersAsTheTableSays) {
  ui::Script s;
  s.answer("End of File Error", "&No").answer("Update Cancelled", "&Yes").answer("Record Retrieval Error", "OK");
  long unknown0 = -9, unknown39 = -9, eof = 0, cancel = 0, retrieval = -9, view = -9;
  s.run([&] {
    rt::setError(35);
    unknown0 = ShowNumberedWarning(0, "x", "y");
    unknown39 = ShowNumberedWarning(39, "x", "y");
    eof = ShowNumberedWarning(29, "Down", "");
    cancel = ShowNumberedWarning(23, "", "");
    retrieval = cvnpr::ShowNumberedWarningFor(35, "PRTrans");
    cvnpr::ShowNumberedWarningPlain(36);   // answers itself (OK only)
    view = ShowNumberedWarning(36, "", "");
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(unknown0, 0);
  EXPECT_EQ(unknown39, 0);
  EXPECT_EQ(eof, No);
  EXPECT_EQ(cancel, Yes);
  EXPECT_EQ(retrieval, 0);
  EXPECT_EQ(view, 0);
  const auto m = s.messages();
  ASSERT_EQ(m.size(), 5u) << "warnings 0 and 39 show nothing";
  EXPECT_EQ(m[0].caption, "End of File Error");
  EXPECT_EQ(m[3].caption, "View Open Error");
  EXPECT_EQ(m[3].shownText(),
            "Error: (Record Not Found (35)) attempting to open the current VIEW. Filter and Range Limits ignored.");
  rt::clearError();
}

TEST(NumberedWarnings, FatalWarningsStopTheProgramAfterTheMessage) {
  ui::Script s;
  s.answer("Invalid Key", "&Yes").answer("Invalid Key", "&No");
  long yes = 0;
  std::vector<std::string> stops;
  std::vector<std::string> handled;
  auto old = cvnpr::SetHaltHandler([&](const std::string& m) { handled.push_back(m); });
  s.run([&] {
    yes = ShowNumberedWarning(2, "PRState", "");
    for (long n : {2L, 1L, 22L}) {
      try {
        ShowNumberedWarning(n, "PRState", "");
      } catch (const cvnpr::ProgramHalt& h) {
        stops.push_back(h.finalMessage);
      }
    }
  });
  cvnpr::SetHaltHandler(old);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(yes, Yes);
  EXPECT_EQ(stops, (std::vector<std::string>{"Invalid Key!", "Invalid File!", "File Creation Error!"}));
  EXPECT_EQ(handled, stops);
  EXPECT_EQ(s.messages().size(), 4u);
}

// ---- OpenTableWithRecovery -----------------------------------------------------------------------

// Table operations that answer from a script of error codes and log what was asked.
class ScriptedOps : public cvnpr::TableRecoveryOps {
 public:
  std::vector<int> openCodes;   // one per open, in order; 0 when the list runs out
  int createCode = 0, buildCode = 0;
  std::vector<std::string> log;
  bool open(db::File&, int mode) override {
    int code = next_ < openCodes.size() ? openCodes[next_++] : 0;
    log.push_back("open " + std::to_string(mode));
    return result(code);
  }
  bool create(db::File&) override {
    log.push_back("create");
    return result(createCode);
  }
  bool send(db::File&, std::string_view command) override {
    log.push_back("send " + std::string(command));
    return result(0);
  }
  bool build(db::File&) override {
    log.push_back("build");
    return result(buildCode);
  }
  std::string fileName(db::File&) override { return "PRState"; }

 private:
  std::size_t next_ = 0;
  static bool result(int code) {
    if (code) rt::setError(code); else rt::clearError();
    return code == 0;
  }
};

struct OpenCase {
  const char* name;
  std::vector<int> openCodes;
  int createCode, buildCode;
  int create, missingIsError, access, shared;
  std::vector<std::pair<std::string, std::string>> answers;   // caption, button
  std::vector<std::string> log;
  std::string stop;       // final message, "" = returns
  int errorAfter;
  std::vector<std::string> captions;
};

TEST(OpenTableWithRecovery, EachErrorCodeTakesItsRoad) {
  const OpenCase cases[] = {
      {"opens", {0}, 0, 0, 1, 0, 0, 1, {}, {"open 66"}, "", 0, {}},
      {"already open", {52}, 0, 0, 1, 0, 0, 1, {}, {"open 66"}, "", 52, {}},
      {"not shared uses the access mode", {0}, 0, 0, 1, 0, 0x22, 0, {}, {"open 34"}, "", 0, {}},
      {"busy is recovered", {32, 0}, 0, 0, 1, 0, 0, 1, {}, {"open 66", "send Recover=10", "open 66"}, "", 0, {}},
      {"missing is created", {2, 0}, 0, 0, 1, 0, 0, 1, {}, {"open 66", "create", "open 66"}, "", 0, {}},
      {"created but not opened", {2, 5}, 0, 0, 1, 0, 0, 1, {}, {"open 66", "create", "open 66"}, "File Creation Error!", 5,
       {"File Creation Error"}},
      {"create fails", {2}, 90, 0, 1, 0, 0, 1, {}, {"open 66", "create"}, "File Creation Error!", 90, {"File Creation Error"}},
      {"creation not wanted", {2}, 0, 0, 0, 0, 0, 1, {}, {"open 66"}, "File Creation Error!", 2, {"File Creation Error"}},
      {"missing is an error", {2}, 0, 0, 1, 1, 0, 1, {}, {"open 66"}, "Disk Error", 2, {"File Access Error"}},
      {"invalid key rebuilt", {46, 0}, 0, 0, 1, 0, 0, 1, {{"Invalid Key", "&Yes"}}, {"open 66", "build", "open 66"}, "", 0,
       {"Invalid Key"}},
      {"invalid key refused", {46}, 0, 0, 1, 0, 0, 1, {{"Invalid Key", "&No"}}, {"open 66"}, "Invalid Key!", 46, {"Invalid Key"}},
      {"rebuild fails", {46}, 0, 47, 1, 0, 0, 1, {{"Invalid Key", "&Yes"}}, {"open 66", "build"}, "Error Rebuilding Key!", 47,
       {"Invalid Key", "Key Rebuild Error"}},
      {"invalid file", {47}, 0, 0, 1, 0, 0, 1, {}, {"open 66"}, "Invalid File!", 47, {"Invalid File"}},
      {"other error", {90}, 0, 0, 1, 0, 0, 1, {}, {"open 66"}, "Disk Error", 90, {"File Access Error"}},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedOps ops;
    ops.openCodes = c.openCodes;
    ops.createCode = c.createCode;
    ops.buildCode = c.buildCode;
    cvnpr::TableRecoveryOps* old = cvnpr::SetTableRecoveryOps(&ops);
    ui::Script s;
    for (const auto& [caption, button] : c.answers) s.answer(caption, button);
    std::string stop;
    int errorAfter = -1;
    s.run([&] {
      try {
        cvnpr::OpenTableWithRecovery(*data::threadBuffer("PRSTATE"), c.create, c.missingIsError, c.access, c.shared);
      } catch (const cvnpr::ProgramHalt& h) {
        stop = h.finalMessage;
      }
      errorAfter = rt::errorCode();
    });
    cvnpr::SetTableRecoveryOps(old);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(ops.log, c.log);
    EXPECT_EQ(stop, c.stop);
    EXPECT_EQ(errorAfter, c.errorAfter);
    std::vector<std::string> captions;
    for (const auto& m : s.messages()) captions.push_back(m.caption);
    EXPECT_EQ(captions, c.captions);
  }
  rt::clearError();
}

}  // namespace

namespace {

// On the tables layer itself: a company database without the state table gets it created and opened.
TEST(OpenTableWithRecovery, MissingTableIsCreatedInTheCompanyDatabase) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("cvn_recovery_" + std::to_string(::getpid()));
  testfx::RemoveTestFolder(folder);
  fs::create_directories(folder);
  const data::TableEntry* other = data::findTable("PREMP");
  ASSERT_NE(other, nullptr);
  auto database = db::Database::open(folder.string(), db::Dictionary{&other->desc()});
  ASSERT_TRUE(database) << rt::error();
  db::Database::setCurrent(database);
  db::File& state = *data::threadBuffer("PRSTATE");
  ASSERT_FALSE(db::open(state));
  ASSERT_EQ(rt::errorCode(), 2);
  ui::Script s;
  s.run([&] { cvnpr::OpenTableWithRecovery(state, 1, 0, 0, 1); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(rt::errorCode(), 0);
  EXPECT_TRUE(state.isOpen());
  EXPECT_TRUE(s.messages().empty());
  db::close(state);
  db::Database::setCurrent(nullptr);
  database.reset();
  testfx::RemoveTestFolder(folder);
}

}  // namespace
