// The module's numbered warnings (38 standard messages about files, records and requests) and the
// table open that recovers, rebuilds or creates a table before it gives up.
//
//   if (!db::next(view)) if (rt::errorCode() != 33) ShowNumberedWarningFor(35, "PRTrans");
//   OpenTableWithRecovery(PRS, 1, 0, 0, 1);   // created when missing, opened shared
//
// Warnings that end the program call HaltProgram with their final message: the installed halt handler
// decides what stopping means (the host shows the message and exits); without one, or when the handler
// returns, HaltProgram throws ProgramHalt, which unwinds to whoever runs the procedure.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace db {
class File;
}

namespace cvnpr {

// The program was stopped; what() and finalMessage are the final message ("Invalid Key!").
struct ProgramHalt : std::runtime_error {
  explicit ProgramHalt(const std::string& message) : std::runtime_error(message), finalMessage(message) {}
  std::string finalMessage;
};

using HaltHandler = std::function<void(const std::string& finalMessage)>;
// Installs the process-wide halt handler (empty = none) and answers the previous one.
HaltHandler SetHaltHandler(HaltHandler handler);
// Stops the program with a final message: the handler runs, then ProgramHalt is thrown.
[[noreturn]] void HaltProgram(std::string_view finalMessage);

// What one warning shows. buttons is a set of ui::Button codes, defaultButton one of them.
struct NumberedWarning {
  bool exists = false;         // false for numbers outside 1..38
  std::string title, text;
  std::string icon;            // ui::Icon::Question or ui::Icon::Exclamation
  int buttons = 0, defaultButton = 0;
  std::string endsWith;        // the final message when the warning ends the program ("" = it does not)
  bool endsOnNoOnly = false;   // warning 2: only No ends the program
  bool answersZero = false;    // warnings 34 to 36 answer 0 whatever is pressed
};

// The error description of the warnings: ERROR() " (" ERRORCODE() ")", or for error 90 the file
// system's own text and code.
std::string NumberedWarningError();
// A record that could not be written: the cause in words (the system's reason for a file system
// error, "No space left on device"; else the runtime's error text) followed by `suffix`
// (" Saving PRBatch"), in a message captioned "Record Not Saved". The work then goes on. When the
// company's server cannot be reached, that is said instead (fw::TellOutage), once for what the person did.
void ShowRecordWriteError(std::string_view suffix);
// The warning as it would be shown now (texts without trailing blanks; nothing is shown).
NumberedWarning DescribeNumberedWarning(long number, std::string_view first, std::string_view second);

// Shows warning number with its texts and answers the pressed button's code (OK 1, Yes 2, No 4,
// Retry 16, Cancel 64), 0 for 34 to 36 and for a number outside 1..38 (nothing shown then); warning 2
// answers 2 unless No ends the program. Warnings 1, 3, 4, 5 and 22 (and 2 on No) do not return.
long ShowNumberedWarning(long number, std::string_view first, std::string_view second);
long ShowNumberedWarningFor(long number, std::string_view text);  // second text blank
void ShowNumberedWarningPlain(long number);                        // both texts blank, result dropped

// The table operations OpenTableWithRecovery works with (the tables layer by default; tests install
// their own). Each sets the runtime's error code as db's operations do.
class TableRecoveryOps {
 public:
  virtual ~TableRecoveryOps() = default;
  virtual bool open(db::File& table, int mode) = 0;
  virtual bool create(db::File& table) = 0;
  virtual bool send(db::File& table, std::string_view command) = 0;
  virtual bool build(db::File& table) = 0;
  virtual std::string fileName(db::File& table) = 0;   // the name the warnings show
};
// Installs the operations (nullptr = the tables layer) and answers the previous ones.
TableRecoveryOps* SetTableRecoveryOps(TableRecoveryOps* ops);

// Opens table with mode 66 (read/write, shared) when shared is set, else accessMode. A busy table
// (32) is sent "Recover=10" and opened once more; a missing one (2) is created when createWhenMissing
// is 1 and missingIsError is 0; an invalid key file (46) is rebuilt after the user agrees; an invalid
// file (47) and failures of creating or rebuilding end the program. Any other error shows warning 30
// and ends the program with "Disk Error". The caller reads rt::errorCode() afterwards.
void OpenTableWithRecovery(db::File& table, int createWhenMissing, int missingIsError, int accessMode, int shared);
// Creates the table and opens it (mode as above); true when both worked. A failed create ends the
// program with warning 4, a failed open with warning 5.
bool CreateAndOpenTable(db::File& table, int accessMode, int shared);

}  // namespace cvnpr
