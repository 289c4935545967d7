#include "cvnpr/frame/warnings.h"

#include "platform/db/file.h"
#include "platform/framework/changes.h"
#include "platform/rt/errors.h"
#include "platform/rt/service_slot.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

namespace cvnpr {

namespace {

rt::HookSlot<HaltHandler> gHalt;

class DbRecoveryOps : public TableRecoveryOps {
 public:
  bool open(db::File& t, int mode) override { return db::open(t, mode); }
  bool create(db::File& t) override { return db::create(t); }
  bool send(db::File& t, std::string_view command) override { return db::send(t, command); }
  bool build(db::File& t) override { return db::build(t); }
  std::string fileName(db::File& t) override { return t.desc().displayName; }
};

TableRecoveryOps& dbRecoveryOps() {
  static DbRecoveryOps dbOps;
  return dbOps;
}
rt::ServiceSlot<TableRecoveryOps> gOps(dbRecoveryOps);

TableRecoveryOps& ops() { return *gOps.get(); }

constexpr int kOk = ui::Button::Ok, kYes = ui::Button::Yes, kNo = ui::Button::No, kRetry = ui::Button::Retry,
              kCancel = ui::Button::Cancel;

NumberedWarning make(std::string title, std::string text, std::string_view icon, int buttons, int def,
                     std::string ends = {}) {
  NumberedWarning w;
  w.exists = true;
  w.title = std::move(title);
  w.text = std::move(text);
  w.icon = std::string(icon);
  w.buttons = buttons;
  w.defaultButton = def;
  w.endsWith = std::move(ends);
  return w;
}

NumberedWarning stop(std::string title, std::string text, std::string ends) {
  return make(std::move(title), std::move(text), ui::Icon::Exclamation, kOk, kOk, std::move(ends));
}
NumberedWarning note(std::string title, std::string text) {
  return make(std::move(title), std::move(text), ui::Icon::Exclamation, kOk, kOk);
}

}  // namespace

HaltHandler SetHaltHandler(HaltHandler handler) { return gHalt.set(std::move(handler)); }

void HaltProgram(std::string_view finalMessage) {
  std::string message(finalMessage);
  if (HaltHandler h = gHalt.get()) h(message);
  throw ProgramHalt(message);
}

TableRecoveryOps* SetTableRecoveryOps(TableRecoveryOps* o) { return gOps.set(o); }

std::string NumberedWarningError() {
  if (rt::errorCode() == rt::err::FileSystemError)
    return rt::clip(rt::fileError()) + " (" + std::to_string(rt::fileErrorCode()) + ")";
  std::string text = rt::clip(rt::error());
  if (text.empty()) text = rt::errorTextFor(rt::errorCode());
  return text + " (" + std::to_string(rt::errorCode()) + ")";
}

void ShowRecordWriteError(std::string_view suffix) {
  // the company's server gone: in the clerk's words, once for what the person did
  if (fw::StoreOutage()) {
    fw::TellOutage("The company's data cannot be read or saved", "Nothing was saved.");
    return;
  }
  ui::Message(fw::ChangesFailureReason() + std::string(suffix), "Record Not Saved", ui::Icon::Exclamation,
              ui::Button::Ok);
}

NumberedWarning DescribeNumberedWarning(long number, std::string_view firstText, std::string_view secondText) {
  const std::string file = rt::clip(firstText), second = rt::clip(secondText);
  const auto error = [] { return NumberedWarningError(); };
  const auto q = ui::Icon::Question;
  switch (number) {
    case 1:
      return stop("Invalid File", "Error: (" + error() + ") accessing " + file + ".  Press OK to end this application.",
                  "Invalid File!");
    case 2: {
      NumberedWarning w = make("Invalid Key", file + " key file is invalid.  Do you want to rebuild the key?", q,
                               kYes | kNo, kYes, "Invalid Key!");
      w.endsOnNoOnly = true;
      return w;
    }
    case 3:
      return stop("Key Rebuild Error",
                  "Error: (" + error() + ") repairing key for " + file + ".  Press OK to end this application.",
                  "Error Rebuilding Key!");
    case 4:
      return stop("File Creation Error",
                  "Error: (" + error() + ") creating " + file + ".  Press OK to end this application.",
                  "File Creation Error!");
    case 5:
      return stop("File Creation Error",
                  "Error: (" + error() + ") opening created file:" + file + ".  Press OK to end this application.",
                  "File Creation Error!");
    case 6: return note("Procedure not defined", "The Procedure " + file + " has not been defined.");
    case 7: return note("", "Unable to read keyed record.  Error: " + error() + ".  Insert Aborted");
    case 8: return note("Range Error", "The value of " + file + " must be lower than " + second + ".");
    case 9: return note("Range Error", "The value of " + file + " must be higher than " + second + ".");
    case 10: return note("Range Error", "The value of " + file + " must be between " + second + ".");
    case 11: return note("Field Contents Error", "The value for " + file + " must be found in the " + second + " file.");
    case 12:
      return note("Referential Integrity Update Error",
                  "This record is referenced from the file " + file +
                      ".  Linking field(s) have been restricted from change and have been reset to original values.");
    case 13:
      return note("Referential Integrity Delete Error",
                  "This record is referenced from the file " + file +
                      ".  This record cannot be deleted while these references exist.");
    case 14: return note("Record Insert Error", "An error was experienced during the update of record.  Error: " + error() + ".");
    case 15: {
      const int code = rt::errorCode();
      if (code != 0 && code != rt::err::RecordChanged)
        return note("Update Operation Error", "An error (" + error() +
                                                  ") was experienced when attempting to update a record from the file.  "
                                                  "Probable Cause: " +
                                                  file + ".");
      return note("Update Operation Error", "This record was changed by another station.");
    }
    case 16:
      return make("Record Update Error", "An error was experienced changing this record.  Do you want to try to save again?",
                  ui::Icon::Exclamation, kYes | kNo | kCancel, kCancel);
    case 17:
      return note("Delete Operation Error",
                  "An error (" + error() + ") was experienced when attempting to delete a record from the file " + file + ".");
    case 18:
      return make("Record Update Error", "An error was experienced deleting this record.  Do you want to try to save again?",
                  ui::Icon::Exclamation, kYes | kNo | kCancel, kCancel);
    case 19:
      return note("Invalid Request",
                  "This procedure was called to insert a record, however inserts are not allowed for this procedure.  "
                  "Press OK to return to the calling procedure");
    case 20:
      return note("Invalid Request",
                  "This procedure was called to change a record, however changes are not allowed for this procedure.  "
                  "Press OK to return to the calling procedure");
    case 21:
      return note("Invalid Request",
                  "This procedure was called to delete a record, however deletions are not allowed for this procedure.  "
                  "Press OK to return to the calling procedure");
    case 22:
      return stop("File Creation Not Allowed",
                  "The File " + file + " was not found, and creation of the file is not allowed.  Press OK to end this application.",
                  "File Creation Error!");
    case 23: return make("Update Cancelled", "Are you sure you want to cancel?", q, kYes | kNo, kNo);
    case 24: return note("Duplicate Key Error", "Adding this record creates a duplicate entry for the key:" + file);
    case 25:
      return make("Auto Increment Error",
                  "Attempts to automatically number this record have failed.  Error: " + error() + ".",
                  ui::Icon::Exclamation, kRetry | kCancel, kCancel);
    case 26: return note("File Load Error", file + " File Load Error.  Error: " + error() + ".");
    case 27: return make("Cancel Request", "Are you certain you want to stop loading " + file + "?", q, kOk | kCancel, kCancel);
    case 28: return note("File Load Error", file + " File Load Error.  The file you've requested contains no text.");
    case 29:
      if (file == "Down")
        return make("End of File Error",
                    "The end of the viewed file was encountered.  Do you want to start again from the beginning?", q,
                    kYes | kNo, kYes);
      return make("Beginning of File Error",
                  "The beginning of the viewed file was encountered.  Do you want to start again from the end of the file?",
                  q, kYes | kNo, kYes);
    case 30: return note("File Access Error", "File (" + file + ") could not be opened.  Error: " + error() + ".");
    case 31:
      if (file == "Put")
        return note("Process PUT Error",
                    "An error was experienced when making changes to the " + second + " file.  Error: " + error());
      return note("Process DELETE Error",
                  "An error was experienced when deleting a record from the " + second + " file.  Error: " + error());
    case 32:
      return make("Confirm Delete",
                  "You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.", q,
                  kOk | kCancel, kCancel);
    case 33: return make("Update Cancelled", "Do you want to save the changes to this record?", q, kYes | kNo | kCancel, kNo);
    case 34: {
      NumberedWarning w = note("Transaction Framing Error", "Error: (" + error() + ") attempting to frame the " +
                                                                rt::lower(file) + " transaction on " + second + ".  " +
                                                                file + " transaction cancelled.");
      w.answersZero = true;
      return w;
    }
    case 35: {
      NumberedWarning w = note("Record Retrieval Error", "Error: (" + error() + ") attempting to access a record from the " +
                                                             file + " file.  Returning to previous window.");
      w.answersZero = true;
      return w;
    }
    case 36: {
      NumberedWarning w =
          note("View Open Error", "Error: (" + error() + ") attempting to open the current VIEW. Filter and Range Limits ignored.");
      w.answersZero = true;
      return w;
    }
    case 37:
      return make("Record Added", "This record has been added to the file. Do you want to add another record?", q,
                  kYes | kNo, kYes);
    case 38:
      return note("Record Was Not Updated",
                  "This record was changed by another station. Those changes will now be displayed. Use the Ditto "
                  "Button or Ctrl+' to recall your changes.");
    default:
      return {};
  }
}

long ShowNumberedWarning(long number, std::string_view first, std::string_view second) {
  const NumberedWarning w = DescribeNumberedWarning(number, first, second);
  if (!w.exists) return 0;
  const int answer = ui::Message(w.text, w.title, w.icon, w.buttons, w.defaultButton);
  if (!w.endsWith.empty()) {
    if (!w.endsOnNoOnly) HaltProgram(w.endsWith);
    if (answer == ui::Button::No) HaltProgram(w.endsWith);
    return ui::Button::Yes;
  }
  if (w.answersZero) return 0;
  return answer;
}

long ShowNumberedWarningFor(long number, std::string_view text) { return ShowNumberedWarning(number, text, {}); }

void ShowNumberedWarningPlain(long number) { ShowNumberedWarning(number, {}, {}); }

bool CreateAndOpenTable(db::File& table, int accessMode, int shared) {
  TableRecoveryOps& o = ops();
  if (!o.create(table)) ShowNumberedWarningFor(4, o.fileName(table));
  const int mode = shared ? db::kReadWriteDenyNone : accessMode;
  if (o.open(table, mode)) return true;
  ShowNumberedWarningFor(5, o.fileName(table));
  return false;  // not reached: warning 5 ends the program
}

void OpenTableWithRecovery(db::File& table, int createWhenMissing, int missingIsError, int accessMode, int shared) {
  TableRecoveryOps& o = ops();
  const int mode = shared ? db::kReadWriteDenyNone : accessMode;
  o.open(table, mode);
  if (rt::errorCode() == rt::err::FileLocked) {
    o.send(table, "Recover=10");
    o.open(table, mode);
  }
  switch (rt::errorCode()) {
    case 0:
    case rt::err::FileAlreadyOpen:
      return;
    case rt::err::FileNotFound:
      if (missingIsError) break;
      if (createWhenMissing == 1) {
        if (CreateAndOpenTable(table, accessMode, shared)) return;
        break;
      }
      ShowNumberedWarningFor(4, o.fileName(table));
      break;
    case rt::err::InvalidKeyFile:
      ShowNumberedWarningFor(2, o.fileName(table));
      if (!o.build(table)) {
        ShowNumberedWarningFor(3, o.fileName(table));
      } else {
        o.open(table, mode);
      }
      break;
    case rt::err::InvalidRecordDeclaration:
      ShowNumberedWarningFor(1, o.fileName(table));
      break;
    default:
      break;
  }
  if (rt::errorCode() != 0) {
    // Keep the error for the caller across the message box.
    const rt::ErrorState kept = rt::saveError();
    const long answer = ShowNumberedWarningFor(30, o.fileName(table));
    rt::restoreError(kept);
    if (answer != 0) HaltProgram("Disk Error");
  }
}

}  // namespace cvnpr
