#pragma once
// A company made whole beside its folder and moved into it at the end (--new-company, the desktop's
// New Company window, --copy-company): a program killed on the way leaves nothing in the company
// folder, neither an empty folder nor a company file of empty tables.
#include <functional>
#include <string>

namespace host {

class CompanyStaging {
 public:
  CompanyStaging() = default;
  ~CompanyStaging() { abandon(); }
  CompanyStaging(const CompanyStaging&) = delete;
  CompanyStaging& operator=(const CompanyStaging&) = delete;

  // Prepares to make a company in `target` (absolute, without a trailing "/"). When the target holds
  // no company of either store, the company is made in "<target>.~" (the added characters keep the
  // company id the folder's name gives) and finish() moves it in with one rename: the folder itself
  // when it was not there or is empty (taking that folder's place, with its permissions). Into a
  // folder that holds other things it moves what was made beside the company file first and the
  // company file last, having listed the moves in the staging folder. A company on a server (the
  // folder's connection file) is made in place: the server's transaction keeps it whole. A staging
  // folder left by a killed program is cleared (clearLeftBeside); one another program is making in
  // now is refused. False with `error` saying why.
  bool prepare(const std::string& target, std::string& error);
  // What a killed program left beside `target`: its staging folder goes, and what it had moved into
  // the folder before the company file goes again (the company file moved, the company is whole and
  // stays). A staging folder another program is making in now is left alone. True when one was cleared.
  static bool clearLeftBeside(const std::string& target);
  // Where the company is made: the staging folder, or the target itself.
  const std::string& folder() const { return staged_ ? staging_ : target_; }
  bool staged() const { return staged_; }
  // Moves the finished company into place (every connection to it closed); false with `error`, the
  // staging removed.
  bool finish(std::string& error);
  // Removes the staging folder and what was made in it.
  void abandon();

  // For tests: called, when set, at each step of finish(): "moving" before the one rename, "listed"
  // once the moves into a folder that holds other things are listed, "moving NAME" before each of
  // them, and "moved" once the company is in (before the staging folder goes).
  static void setStepHook(std::function<void(const std::string& step)> hook);

 private:
  std::string target_, staging_;
  bool staged_ = false;
  int lockFd_ = -1;   // the staging folder, locked while this program makes the company in it
};

}  // namespace host
