// The --users command (users.h): who does it opens the company and is proven as at every sign-on
// (company.h, signon.h), then the users' writes do what he asked.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "host/company.h"
#include "host/options.h"
#include "host/signon.h"
#include "host/signon_record.h"
#include "host/users.h"
#include "platform/data/tables.h"
#include "platform/db/backend.h"
#include "platform/db/file.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"

namespace host {

namespace {

bool usersFolderHoldsCompany(const std::string& folder) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(folder) / "company.db", ec) ||
         std::filesystem::exists(std::filesystem::path(folder) / db::kServerFileName, ec);
}

struct UserText {
  const char* key;
  const char* field;
  std::size_t length;
};
const UserText kUserTexts[] = {
    {"first", "FirstName", 20}, {"middle", "MiddleInitial", 1}, {"last", "LastName", 20}, {"email", "Email", 60}};

const UserFlag* findUserFlag(const std::string& key) {
  for (const UserFlag& f : userFlags())
    if (key == f.key) return &f;
  return nullptr;
}


// "yes" / "no" (or 1 / 0): -1 when neither.
int usersYesNo(const std::string& v) {
  if (v == "yes" || v == "1") return 1;
  if (v == "no" || v == "0") return 0;
  return -1;
}

// A setting KEY=VALUE checked before anything is opened; applied to the buffer by applyUserSetting.
bool checkUserSetting(const std::string& word, std::string& why) {
  const std::size_t eq = word.find('=');
  if (eq == std::string::npos || eq == 0) {
    why = "\"" + word + "\" is not a setting: settings are KEY=VALUE (see --help)";
    return false;
  }
  const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
  for (const UserText& t : kUserTexts)
    if (key == t.key) {
      if (const std::string refused = unkeptCharacter(value); !refused.empty()) {
        // the value as typed, but for bytes that are no text
        const std::string shown = refused.rfind("a byte", 0) == 0 ? rt::toUtf8(rt::fromUtf8(value)) : value;
        why = key + " cannot hold " + refused + " (\"" + shown + "\"): a user's name and e-mail address are kept in "
              "Western European (Windows-1252) characters, without tabs or other control characters";
        return false;
      }
      if (rt::fromUtf8(value).size() > t.length) {
        why = key + " takes at most " + std::to_string(t.length) + " characters: \"" + value + "\"";
        return false;
      }
      return true;
    }
  if (key == "rights") {
    if (value == "all" || value == "none") return true;
    why = "rights= takes all or none, not \"" + value + "\"";
    return false;
  }
  if (key == "hidden-tabs") {
    std::size_t at = 0;
    while (at < value.size()) {
      std::size_t comma = value.find(',', at);
      if (comma == std::string::npos) comma = value.size();
      const std::string tab = value.substr(at, comma - at);
      const auto& tabs = employeeTabs();
      if (std::none_of(tabs.begin(), tabs.end(), [&](const EmployeeTab& t) { return tab == t.key; })) {
        std::string names;
        for (const EmployeeTab& t : tabs) names += (names.empty() ? "" : ", ") + std::string(t.key);
        why = "\"" + tab + "\" is not a tab of the employee form (" + names + ")";
        return false;
      }
      at = comma + 1;
    }
    return true;
  }
  if (findUserFlag(key)) {
    if (usersYesNo(value) >= 0) return true;
    why = key + "= takes yes or no, not \"" + value + "\"";
    return false;
  }
  why = "\"" + key + "\" is not a setting of a user (see --help)";
  return false;
}

void applyUserSetting(const std::string& word) {
  const std::size_t eq = word.find('=');
  const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
  for (const UserText& t : kUserTexts)
    if (key == t.key) {
      USR.file().fieldRef(t.field).set(rt::Value(rt::fromUtf8(value)));
      return;
    }
  if (key == "rights") {
    for (const UserFlag& f : userFlags())
      if (f.right) setFlag(f, value == "all");
    return;
  }
  if (key == "hidden-tabs") {
    const std::string list = "," + value + ",";
    const auto& tabs = employeeTabs();
    for (std::size_t i = 0; i < tabs.size(); ++i)
      setTabShown(i, list.find("," + std::string(tabs[i].key) + ",") == std::string::npos);
    return;
  }
  if (const UserFlag* f = findUserFlag(key)) setFlag(*f, usersYesNo(value) == 1);
}

void showUser(std::ostream& out) {
  out << "user=" << USR.UserID.clip() << "\n";
  for (const UserText& t : kUserTexts)
    out << t.key << "=" << rt::toUtf8(rt::clip(USR.file().fieldRef(t.field).get().toString())) << "\n";
  for (const UserFlag& f : userFlags()) out << f.key << "=" << (flagOn(f) ? "yes" : "no") << "\n";
  std::string hidden;
  const auto& tabs = employeeTabs();
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (!tabShown(i)) hidden += (hidden.empty() ? "" : ",") + std::string(tabs[i].key);
  out << "hidden-tabs=" << hidden << "\n";
}

// The user table open on the calling thread for the command.
class UsersTableOpen {
 public:
  explicit UsersTableOpen(const Company& co) { ok_ = db::open(USR.file(), co.database()); }
  ~UsersTableOpen() {
    if (ok_) db::close(USR.file());
  }
  UsersTableOpen(const UsersTableOpen&) = delete;
  UsersTableOpen& operator=(const UsersTableOpen&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace

int usersCommand(const Options& o, std::ostream& out, std::ostream& err) {
  const std::vector<std::string>& a = o.usersArgs;
  auto unusable = [&](const std::string& why) {
    err << why << "\n\n" << usersUsage();
    return 2;
  };
  if (a.empty())
    return unusable("--users " + o.folder + " needs what to do: list, show, add, change, remove, password or record");
  const std::string action = a[0];
  const bool withId =
      action == "show" || action == "add" || action == "change" || action == "remove" || action == "password";
  if (action != "list" && action != "record" && !withId) return unusable("\"" + action + "\" is not something --users does");
  std::string id;
  if (withId) {
    if (a.size() < 2) return unusable(action + " needs a user id");
    id = rt::upper(a[1]);
    if (!validUserId(id)) return unusable("The user id \"" + a[1] + "\" is not valid: at most 3 letters or digits");
  }
  const std::size_t firstSetting = withId ? 2 : 1;
  if ((action == "list" || action == "record" || action == "show" || action == "remove" || action == "password") &&
      a.size() > firstSetting)
    return unusable(action + " takes nothing more (\"" + a[firstSetting] + "\")");
  if (action == "change" && a.size() == firstSetting) return unusable("change " + id + " needs the settings to change");
  for (std::size_t i = firstSetting; i < a.size(); ++i) {
    std::string why;
    if (!checkUserSetting(a[i], why)) return unusable(why);
  }

  if (!usersFolderHoldsCompany(o.folder)) {
    err << "The folder \"" << o.folder << "\" holds no company.\n";
    return 1;
  }
  Company co;
  std::string error;
  // who does it proves it first: on a server by his role's password as the company is opened, on a
  // company file by his password once it is open
  std::string acting = o.user;
  const PasswordSource passwords = passwordSourceFor(o);
  if (!openCompanyAs(co, o.folder, acting, passwords, error)) {
    err << error << "\n";
    return 1;
  }
  const bool writes = action == "add" || action == "change" || action == "remove" || action == "password";
  if (writes && co.readOnly()) {
    err << co.warning() << "\n";
    return 1;
  }
  UsersTableOpen table(co);
  if (!table.ok()) {
    err << "The users of the company cannot be read: " << usersStoreError() << "\n";
    return 1;
  }
  if (!proveUser(companyForSignOn(co), acting, passwords, error) || !admitUser(acting, co.readOnly(), o.folder, error)) {
    err << error << "\n";
    return 1;
  }
  std::string why;
  if (action == "password" && id == acting) {   // one's own: no right needed
    std::string named = acting;
    Secret p;
    if (!passwords({PasswordAsk::Change, acting, companyDisplayName(co), ""}, named, p, why) ||
        !givePassword(acting, acting, p, why)) {
      err << (why.empty() ? std::string("No password was given.") : why) << "\n";
      return 1;
    }
    out << "The password of " << acting << " was changed.\n";
    return 0;
  }
  if (!mayManageUsers(acting)) {
    err << notAllowedToManageUsers(acting) << "\n";
    return 1;
  }
  // a first password, given by the one who adds or resets: asked before anything is written
  Secret given;
  if (action == "add" || action == "password") {
    std::string named = id;
    if (!passwords({PasswordAsk::FirstOf, id, companyDisplayName(co), ""}, named, given, why)) {
      err << (why.empty() ? std::string("No password was given.") : why) << "\n";
      return 1;
    }
  }

  if (action == "record") {
    if (!printSignOnRecord(out, why)) {
      err << why << "\n";
      return 1;
    }
    return 0;
  }
  if (action == "list") {
    // The name column is padded in characters (the name is one byte a character before it becomes
    // UTF-8), so an accented name keeps the rights in their column.
    auto column = [](std::string text, std::size_t width) {
      text.append(text.size() < width ? width - text.size() : 1, ' ');
      return rt::toUtf8(text);
    };
    out << column("User", 6) << column("Name", 28) << "Rights\n";
    rt::clearError();
    db::clear(USR);
    if (db::set(USR.KEYUSERID))
      while (db::next(USR)) out << column(USR.UserID.clip(), 6) << column(userName(), 28) << rightsSummary() << "\n";
    if (rt::errorCode() != 0 && rt::errorCode() != rt::err::RecordNotAvailable) {
      err << "The users of the company cannot be read: " << usersStoreError() << "\n";
      return 1;
    }
    return 0;
  }
  if (action == "add") {
    db::clear(USR);
    USR.UserID = id;
    for (std::size_t i = firstSetting; i < a.size(); ++i) applyUserSetting(a[i]);
    if (!addUser(acting, given, why)) {
      err << why << "\n";
      return 1;
    }
    out << "The user " << id << " was added (" << rightsSummary() << ").\n";
    return 0;
  }
  db::clear(USR);
  USR.UserID = id;
  if (!db::get(USR.KEYUSERID)) {
    err << "The company has no user " << id << ".\n";
    return 1;
  }
  if (action == "show") {
    showUser(out);
    return 0;
  }
  if (action == "password") {
    if (!givePassword(acting, id, given, why)) {
      err << why << "\n";
      return 1;
    }
    out << "The password of " << id << " was given: " << id << " chooses a new one at the next sign-on.\n";
    return 0;
  }
  if (action == "remove") {
    if (!removeUser(acting, id, why)) {
      err << why << "\n";
      return 1;
    }
    out << "The user " << id << " was removed.\n";
    return 0;
  }
  const std::vector<unsigned char> asRead = usersRowBytes();
  for (std::size_t i = firstSetting; i < a.size(); ++i) applyUserSetting(a[i]);
  if (!changeUser(acting, asRead, why)) {
    err << why << "\n";
    return 1;
  }
  out << "The user " << id << " was changed (" << rightsSummary() << ").\n";
  return 0;
}

}  // namespace host
