#pragma once
// A company made whole beside its folder and moved into it at the end (--new-company, the desktop's
// New Company window, --copy-company): a program killed on the way leaves nothing in the company
// folder, neither an empty folder nor a company file of empty tables.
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
  // company id the folder's name gives) and finish() moves it in: the folder itself when it was not
  // there, else its company.db first and then what was made beside it. A company on a server
  // (the folder's connection file) is made in place: the server's transaction keeps it whole. A
  // staging folder left by a killed program is removed; one another program is making in now is
  // refused. False with `error` saying why.
  bool prepare(const std::string& target, std::string& error);
  // Where the company is made: the staging folder, or the target itself.
  const std::string& folder() const { return staged_ ? staging_ : target_; }
  bool staged() const { return staged_; }
  // Moves the finished company into place (every connection to it closed); false with `error`, the
  // staging removed.
  bool finish(std::string& error);
  // Removes the staging folder and what was made in it.
  void abandon();

 private:
  std::string target_, staging_;
  bool staged_ = false;
  int lockFd_ = -1;   // the staging folder, locked while this program makes the company in it
};

}  // namespace host
