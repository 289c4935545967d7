#include "platform/framework/errors.h"

#include <unordered_map>

#include "platform/framework/changes.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

namespace fw {

namespace {

thread_local ErrorStatusClass tStatus;
// Procedure names per error manager, per thread.
thread_local std::unordered_map<const ErrorClass*, std::vector<std::string>> tNames;

void replaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
    s.replace(p, from.size(), to);
}

// Whether the thread's error carries its reason in words beyond the bare code (a server that cannot be
// reached or was lost, a sign-on refused, a damaged file): "File System Error" alone says nothing.
bool errorHasReason() {
  const int code = rt::errorCode();
  if (code == 0) return false;
  if (code == rt::err::FileSystemError) return !rt::fileError().empty();
  return rt::clip(rt::error()) != rt::errorTextFor(code);
}

// The store's reason as one sentence: a server's message may run over several indented lines and end
// with its own full stop.
std::string reasonInWords() {
  std::string out;
  for (char c : ChangesFailureReason()) {
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
  return out + ".";
}

// A table that cannot be opened, said in words when the store gave its reason: the reason first, the
// table after.
std::string openFailureInWords(std::string_view table) {
  return "The company's data cannot be read: " + reasonInWords() + "|(" + std::string(table) + " could not be opened.)";
}

// A record error's text with the store's reason on a line of its own, when the error's text alone
// ("File System Error Saving PREmp") does not give it.
std::string withReason(std::string text) {
  if (rt::errorCode() == rt::err::FileSystemError && !rt::fileError().empty()) text += "|" + reasonInWords();
  return text;
}

// What an error of the store's tables says first when the company's server cannot be reached; null
// for the errors that are no failure of the store.
const char* outageWords(int id) {
  switch (id) {
    case Msg::OpenFailed: case Msg::FetchFailed: case Msg::ViewOpenFailed:
      return "The company's data cannot be read";
    case Msg::AddFailed: case Msg::PutFailed: case Msg::DeleteFailed: case Msg::AutoIncFailed:
      return "The company's data cannot be saved";
    default:
      return nullptr;
  }
}

}  // namespace

ErrorStatusClass& threadErrorStatus() { return tStatus; }

ErrorClass::ErrorClass() {
  AddError(Msg::OpenFailed, "ACCESS:%File.UseFile() failed", Level::Notify);
  AddError(Msg::AddFailed, "%Error Inserting %File", Level::Notify);
  AddError(Msg::PutFailed, "%Error Saving %File", Level::Notify);
  AddError(Msg::DeleteFailed, "%Error Deleting %File", Level::Notify);
  AddError(Msg::FetchFailed, "%Error Getting %File", Level::Notify);
  AddError(Msg::ConfirmDelete, "Are you sure you want to delete the highlighted record?", Level::User,
           "Confirm Delete");
  AddError(Msg::ConfirmCancel, "Are you sure you want to cancel?|Any changes will be lost.", Level::User,
           "Confirm Cancel");
  AddError(Msg::AutoIncFailed, "%Error Autoincrementing %File", Level::Notify);
  AddError(Msg::ViewOpenFailed, "%Error Opening View of %File", Level::Notify);
  AddError(Msg::RestrictDelete, "This record cannot be deleted while related %Message records exist.",
           Level::Notify, "Cannot Delete");
  AddError(Msg::DeleteDisabled, "Deleting records is not allowed here.", Level::Notify);
  AddError(Msg::InsertDisabled, "Adding records is not allowed here.", Level::Notify);
  AddError(Msg::ChangeDisabled, "Changing records is not allowed here.", Level::Notify);
  AddError(Msg::FieldRequired, "%Message is required.", Level::Notify);
}

ErrorClass::~ErrorClass() = default;

void ErrorClass::Init(ErrorStatusClass* status) { status_ = status; }
void ErrorClass::Kill() { status_ = nullptr; }

void ErrorClass::SetProcedureName(std::string_view name, int restore) {
  auto& names = tNames[this];
  if (restore) {
    if (!names.empty()) names.pop_back();
    if (names.empty()) tNames.erase(this);
    return;
  }
  names.emplace_back(name);
}

std::string ErrorClass::GetProcedureName() const {
  auto it = tNames.find(this);
  return it == tNames.end() || it->second.empty() ? std::string() : it->second.back();
}

std::size_t ErrorClass::ProcedureDepth() const {
  auto it = tNames.find(this);
  return it == tNames.end() ? 0 : it->second.size();
}

void ErrorClass::AddError(int id, std::string text, int level, std::string caption) {
  entries_[id] = Entry{std::move(text), std::move(caption), level};
}

std::string ErrorClass::MessageText(int id, std::string_view file, std::string_view message) const {
  auto it = entries_.find(id);
  std::string text = it == entries_.end() ? "Error " + std::to_string(id) + " in %Procedure" : it->second.text;
  replaceAll(text, "%File", file);
  replaceAll(text, "%Message", message);
  replaceAll(text, "%ErrorCode", std::to_string(rt::errorCode()));
  replaceAll(text, "%Error", rt::clip(rt::error()));
  replaceAll(text, "%Procedure", GetProcedureName());
  return text;
}

int ErrorClass::Throw(int id) { return ThrowMessage(id, {}); }

int ErrorClass::ThrowFile(int id, std::string_view file) { return Raise(id, file, {}); }

int ErrorClass::ThrowMessage(int id, std::string_view message) { return Raise(id, {}, message); }

int ErrorClass::Raise(int id, std::string_view file, std::string_view message) {
  auto it = entries_.find(id);
  int level = it == entries_.end() ? Level::Notify : it->second.level;
  // The company's server cannot be reached (or was lost): said once for what the person did, in the
  // clerk's words, whichever table or form met it first; the library's text goes on a details line.
  if (const char* what = outageWords(id); what && StoreOutage()) {
    Report(id, level, MessageText(id, file, message));
    TellOutage(what, id == Msg::AddFailed || id == Msg::PutFailed || id == Msg::DeleteFailed || id == Msg::AutoIncFailed
                         ? "Nothing was saved."
                         : "");
    return level;
  }
  std::string caption = it == entries_.end() ? std::string() : it->second.caption;
  const bool inWords = id == Msg::OpenFailed && errorHasReason();
  std::string text = inWords ? openFailureInWords(file) : MessageText(id, file, message);
  // the store's own failure (a server gone, a damaged file) is the company's, not the window's: its
  // caption says what failed, never the procedure's name
  if (inWords && caption.empty()) caption = "Company Data Not Available";
  switch (id) {
    case Msg::AddFailed: case Msg::PutFailed: case Msg::DeleteFailed: case Msg::FetchFailed:
    case Msg::AutoIncFailed: case Msg::ViewOpenFailed:
      text = withReason(std::move(text));
      break;
    default:
      break;
  }
  Report(id, level, text);
  return Show(id, text, caption, level);
}

int ErrorClass::ShowRecordError(std::string_view suffix) {
  std::string text = withReason(rt::clip(rt::error()) + std::string(suffix));
  Report(-1, Level::Notify, text);
  if (StoreOutage()) {
    TellOutage("The company's data cannot be read or saved");
    return Level::Notify;
  }
  ui::Message(text);
  return Level::Notify;
}

void ErrorClass::Report(int id, int level, const std::string& text) {
  ErrorStatusClass& s = status_ ? *status_ : tStatus;
  s.LastId = id;
  s.LastLevel = level;
  s.LastMessage = text;
  s.LastProcedure = GetProcedureName();
  ++s.Count;
}

int ErrorClass::Show(int id, const std::string& text, const std::string& caption, int level) {
  if (id == Msg::ConfirmDelete || id == Msg::ConfirmCancel) {
    int a = ui::Message(text, caption, ui::Icon::Question, ui::Button::YesNo, ui::Button::No);
    return a == ui::Button::Yes ? Level::Benign : Level::Cancel;
  }
  switch (id) {  // record errors: the runtime's text and a suffix in a plain box
    case Msg::AddFailed: case Msg::PutFailed: case Msg::DeleteFailed: case Msg::FetchFailed:
    case Msg::AutoIncFailed: case Msg::ViewOpenFailed:
      ui::Message(text, caption);
      return level;
    default:
      break;
  }
  ui::Message(text, caption.empty() ? GetProcedureName() : caption,
              level >= Level::Fatal && level != Level::Notify ? ui::Icon::Hand : ui::Icon::Exclamation);
  return level;
}

ErrorClass& defaultErrors() {
  static ErrorClass e;
  return e;
}

}  // namespace fw
