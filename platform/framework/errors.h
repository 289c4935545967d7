// The error manager (ErrorClass) and the per-thread error status (ErrorStatusClass).
//
// Every procedure reports to one error manager. A window names itself on opening
// (SetProcedureName(name, 0) pushes the name) and restores the previous name on closing
// (SetProcedureName("", 1) pops it); the stack of names is kept per thread, so one manager serves
// windows on several threads. Throw(id) shows the message registered for a framework error number and
// answers its level; record errors are shown as the runtime's error text plus a suffix
// ("Creates Duplicate Key Inserting PREmp").
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/globals.h"

namespace fw {

// Framework error numbers. 14 and 23 are the refusals of a delete and an insert request.
namespace Msg {
inline constexpr int OpenFailed = 1;        // "ACCESS:%File.UseFile() failed"
inline constexpr int AddFailed = 2;         // ERROR() + " Inserting %File"
inline constexpr int PutFailed = 3;         // ERROR() + " Saving %File"
inline constexpr int DeleteFailed = 4;      // ERROR() + " Deleting %File"
inline constexpr int FetchFailed = 5;       // ERROR() + " Getting %File"
inline constexpr int ConfirmDelete = 6;     // the delete question (answer: Level::Benign = Yes, Cancel = No)
inline constexpr int ConfirmCancel = 7;     // the cancel question of a form (Benign = leave, Cancel = stay)
inline constexpr int AutoIncFailed = 8;     // ERROR() + " Autoincrementing %File"
inline constexpr int ViewOpenFailed = 9;    // ERROR() + " Opening View of %File"
inline constexpr int RestrictDelete = 10;   // a row with dependent rows under a restrict rule
inline constexpr int DeleteDisabled = 14;   // "Deleting records is not allowed here."
inline constexpr int InsertDisabled = 23;   // "Adding records is not allowed here."
inline constexpr int ChangeDisabled = 24;   // "Changing records is not allowed here."
inline constexpr int FieldRequired = 30;    // "%Message is required." (only when a form asks for it)
}  // namespace Msg

// What a thread's last reported error was, for code that looks after the fact.
class ErrorStatusClass {
 public:
  int LastId = 0;
  int LastLevel = Level::Benign;
  std::string LastMessage;    // as shown
  std::string LastProcedure;  // the procedure named at the time
  int Count = 0;              // errors reported on this thread
  void Reset() { *this = ErrorStatusClass(); }
};
// This thread's error status.
ErrorStatusClass& threadErrorStatus();

class ErrorClass {
 public:
  ErrorClass();
  virtual ~ErrorClass();
  ErrorClass(const ErrorClass&) = delete;
  ErrorClass& operator=(const ErrorClass&) = delete;

  // The status object that receives reports (null: the reporting thread's own).
  void Init(ErrorStatusClass* status = nullptr);
  void Kill();

  // restore 0: push name as the current procedure; restore 1: pop back to the previous name.
  void SetProcedureName(std::string_view name = {}, int restore = 0);
  std::string GetProcedureName() const;   // the current procedure of this thread ("" when none)
  std::size_t ProcedureDepth() const;     // names pushed on this thread

  // Registers or replaces the text, level and caption of an error number. Texts may use %File
  // (the table), %Message (a text given by the thrower), %Error (ERROR()), %ErrorCode and %Procedure.
  void AddError(int id, std::string text, int level = Level::Notify, std::string caption = {});

  // Shows the message of an error and answers its level. The questions (ConfirmDelete, ConfirmCancel)
  // answer Benign for Yes and Cancel for No.
  virtual int Throw(int id);
  virtual int ThrowFile(int id, std::string_view file);
  virtual int ThrowMessage(int id, std::string_view message);
  // The text an error would show, with its substitutions (nothing shown).
  std::string MessageText(int id, std::string_view file = {}, std::string_view message = {}) const;

  // The runtime's error text (clipped) followed by suffix, in a plain box; answers Level::Notify.
  int ShowRecordError(std::string_view suffix);

 protected:
  // Shows the text; answers the level (questions: Benign / Cancel). Override to redirect.
  virtual int Show(int id, const std::string& text, const std::string& caption, int level);
  void Report(int id, int level, const std::string& text);

 private:
  int Raise(int id, std::string_view file, std::string_view message);
  struct Entry {
    std::string text, caption;
    int level = Level::Notify;
  };
  std::map<int, Entry> entries_;
  ErrorStatusClass* status_ = nullptr;
};

// The process's default error manager: used by framework objects that were given none.
ErrorClass& defaultErrors();

}  // namespace fw
