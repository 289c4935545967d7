#include "host/users.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "cvnpr/employees/demo_company.h"
#include "host/server_rights.h"
#include "host/signon_record.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/backend.h"
#include "platform/db/file.h"
#include "platform/db/server_access.h"
#include "platform/framework/changes.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"

namespace host {

namespace {

// Held by every change of the user table until its transaction ends: the rule about the last user
// who may manage users is read and kept in one step on either store.
constexpr std::int32_t kUserTableLock = 0x55535253;  // "USRS"

const char* const kUsersWhat = "The change of the users";

std::string passwordStoreError() {
  std::string text = rt::errorCode() == rt::err::FileSystemError && !rt::fileError().empty() ? rt::fileError() : rt::error();
  if (text.empty()) text = "error " + std::to_string(rt::errorCode());
  return text;
}

void usersSetRowBytes(const std::vector<unsigned char>& bytes) {
  db::File& f = USR.file();
  if (bytes.size() == f.recordSize()) std::memcpy(f.record(), bytes.data(), bytes.size());
}

// Each user of the company and whether he may manage users (the buffer is kept).
struct UserEntry {
  std::string id;
  bool manages = false;
};
bool readUserEntries(std::vector<UserEntry>& users) {
  const std::vector<unsigned char> keep = usersRowBytes();
  users.clear();
  rt::clearError();
  db::clear(USR);
  bool ok = db::set(USR.KEYUSERID);
  if (ok) {
    while (db::next(USR)) users.push_back({USR.UserID.clip(), USR.ManageUsers != 0});
    ok = rt::errorCode() == 0 || rt::errorCode() == rt::err::RecordNotAvailable;
  }
  usersSetRowBytes(keep);
  return ok;
}

const UserEntry* findUserEntry(const std::vector<UserEntry>& users, const std::string& id) {
  for (const UserEntry& u : users)
    if (u.id == id) return &u;
  return nullptr;
}

long managersBesides(const std::vector<UserEntry>& users, const std::string& id) {
  return static_cast<long>(std::count_if(users.begin(), users.end(),
                                         [&](const UserEntry& u) { return u.manages && u.id != id; }));
}

std::string lastManagerText(const std::string& id) {
  return id + " is the only user who may manage users, and the company must keep one.  Give that right "
              "to another user first.";
}

// Puts the caller's row back into the buffer when a write ends, saved or not (a form keeps showing
// what was entered).
class UsersRowKept {
 public:
  UsersRowKept() : row_(usersRowBytes()) {}
  ~UsersRowKept() { usersSetRowBytes(row_); }
  UsersRowKept(const UsersRowKept&) = delete;
  UsersRowKept& operator=(const UsersRowKept&) = delete;
  const std::vector<unsigned char>& row() const { return row_; }

 private:
  std::vector<unsigned char> row_;
};

// One transaction over the user table with its lock; rolled back unless committed.
class UsersChange {
 public:
  UsersChange() = default;
  ~UsersChange() {
    if (open_) db::rollback();
    if (passwordsOpened_) db::close(UPW.file());
    if (usersOpened_) db::close(USR.file());
    if (recordOpened_) db::close(SGL.file());
  }
  UsersChange(const UsersChange&) = delete;
  UsersChange& operator=(const UsersChange&) = delete;
  bool begin(std::string& why) {
    // the users' passwords change with them (a procedure of its own, Change Password, has neither open)
    if (!USR.file().isOpen()) usersOpened_ = db::open(USR.file());
    if (!UPW.file().isOpen()) passwordsOpened_ = db::open(UPW.file());
    if (!SGL.file().isOpen()) recordOpened_ = db::open(SGL.file());
    if (!db::beginTransaction({&USR.file(), &UPW.file(), &SGL.file()}, 5)) {
      why = std::string(kUsersWhat) + " could not start: " + usersStoreError() + ".  Nothing was changed.";
      return false;
    }
    open_ = true;
    if (!db::lockForTransaction(kUserTableLock)) {
      why = std::string(kUsersWhat) + " could not start: " + usersStoreError() + ".  Nothing was changed.";
      return false;
    }
    return true;
  }
  bool commit(std::string& why) {
    open_ = false;
    if (db::commit()) return true;
    why = std::string(kUsersWhat) + " could not be saved: " + usersStoreError() + ".  Nothing of it was kept.";
    if (db::inTransaction()) db::rollback();
    return false;
  }

 private:
  bool open_ = false, passwordsOpened_ = false, usersOpened_ = false, recordOpened_ = false;
};

// The users and the acting user's right, read inside the change.
bool usersActingMayManage(const std::string& acting, std::vector<UserEntry>& users, std::string& why) {
  if (!readUserEntries(users)) {
    why = "The users of the company cannot be read: " + usersStoreError() + ".";
    return false;
  }
  const UserEntry* a = findUserEntry(users, acting);
  if (!a || !a->manages) {
    why = notAllowedToManageUsers(acting);
    return false;
  }
  return true;
}

// A user's password as the company keeps it, inside the change: on a company file its hash; on a
// server his role's (made when missing, with the rights of his row in the buffer, for a password
// given him; the signed-on user's own otherwise), with the row that tells whether he changes it.
bool keepPasswordOf(const std::string& id, const Secret& p, bool given, std::string& why) {
  if (!db::onServer()) return keepUserPassword(id, p, given, why);
  const bool kept = given ? db::setServerUser(id, p.text(), serverRightsOfRow()) : db::setOwnServerPassword(p.text());
  if (!kept) {
    why = "The password of " + id + " cannot be kept on the server: " + usersStoreError() + ".";
    return false;
  }
  return keepUserPasswordMark(id, given, why);
}

}  // namespace

std::string usersStoreError() {
  std::string text = fw::ChangesFailureReason();
  if (text.empty()) text = "error " + std::to_string(rt::errorCode());
  return text;
}

std::vector<unsigned char> usersRowBytes() {
  db::File& f = USR.file();
  return std::vector<unsigned char>(f.record(), f.record() + f.recordSize());
}

// ---- what can be set ----------------------------------------------------------------------------------

const std::vector<UserFlag>& userFlags() {
  static const std::vector<UserFlag> flags = {
      {"manage-users", "ManageUsers", "add, change and remove users", 1, true},
      {"see-pay", "ShowPayAmounts", "see pay rates and amounts (needed to post, enter hand checks, ...)", 1, true},
      {"wages", "WageAccess", "see the wage information of the employee form", 1, true},
      {"change-employees", "EmployeeAccess", "add, change and delete employees", 1, true},
      {"executive", "ExecutivePayroll", "see and change executive employees and their pay", 1, true},
      {"post", "PostPayroll", "post payroll timesheets", 1, true},
      {"handchecks", "EnterHandchecks", "enter hand checks", 1, true},
      {"voids", "EnterVoids", "enter voids", 1, true},
      {"wc-codes", "EditWCCodes", "change the workers compensation codes", 1, true},
      {"liability-codes", "EditLiabCodes", "change the general liability codes", 1, true},
      {"certified-codes", "EditCertifiedCodes", "change the certified craft codes", 1, true},
      {"unions", "EditUnions", "change unions, their wage tables and fringe benefits", 1, true},
      {"commissions", "CommissionAccess", "retrieve receivables commissions as other pay", 1, true},
      {"check-messages", "EditCheckMessages", "change the messages printed on checks", 1, true},
      {"balances", "ShowBalances", "see the bank balances when printing checks", 1, true},
      {"backup-before-post", "BackupBeforePost", "back the company up before each posting", 1, false},
      {"log", "LogUserActivity", "keep a log of the user's changes (the user log)", 2, false},
  };
  return flags;
}

const std::vector<EmployeeTab>& employeeTabs() {
  static const std::vector<EmployeeTab> tabs = {
      {"general", "General"},      {"personal", "Personal"},       {"rates", "Rates"},
      {"deductions", "Deductions/Fringes"}, {"federal", "Federal"}, {"state", "State/Local"},
      {"documents", "Documents/User"}, {"notes", "Notes/Dependents"}, {"history", "History"},
      {"attachments", "Attachments"},
  };
  return tabs;
}

bool validUserId(std::string_view id) {
  if (id.empty() || id.size() > 3) return false;
  return std::all_of(id.begin(), id.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool flagOn(const UserFlag& f) { return USR.file().fieldRef(f.field).get().toLong() == f.on; }

void setFlag(const UserFlag& f, bool on) { USR.file().fieldRef(f.field).set(rt::Value(static_cast<long>(on ? f.on : 0))); }

bool tabShown(std::size_t tab) { return tab < USR.EmployeeTabs.size() && USR.EmployeeTabs[tab] != '0'; }

void setTabShown(std::size_t tab, bool shown) {
  if (tab < USR.EmployeeTabs.size()) USR.EmployeeTabs[tab] = shown ? '1' : '0';
}

std::string userName() {
  std::string name = USR.FirstName.clip();
  auto add = [&name](const std::string& part) {
    if (part.empty()) return;
    if (!name.empty()) name += ' ';
    name += part;
  };
  const std::string middle = USR.MiddleInitial.clip();
  add(middle.empty() ? middle : middle + ".");
  add(USR.LastName.clip());
  return name;
}

std::string rightsSummary() {
  std::string held;
  std::size_t rights = 0, on = 0;
  for (const UserFlag& f : userFlags()) {
    if (!f.right) continue;
    ++rights;
    if (!flagOn(f)) continue;
    ++on;
    if (!held.empty()) held += ", ";
    held += f.key;
  }
  if (on == rights) return "every right";
  if (on == 0) return "no rights";
  if (rights - on <= 3 && on > rights - on) {  // most of them: the few missing
    std::string missing;
    for (const UserFlag& f : userFlags())
      if (f.right && !flagOn(f)) missing += (missing.empty() ? "" : ", ") + std::string(f.key);
    return "every right but " + missing;
  }
  return held;
}

// ---- the kept passwords -------------------------------------------------------------------------------

// The user's row of USERPASSWORD into the buffer; false when he has none (the buffer then cleared and
// holding his id).
bool readPasswordRow(const std::string& user) {
  db::clear(UPW);
  UPW.UserID = user;
  if (db::get(UPW.KEYUSERID)) return true;
  db::clear(UPW);
  UPW.UserID = user;
  return false;
}

KeptPassword keptPassword(const std::string& user) {
  ScopedTable passwords(UPW.file(), db::kReadOnly);
  KeptPassword k;
  if (passwords.ok() && readPasswordRow(user)) {
    k.has = isPasswordHash(UPW.Hash.clip());
    k.mustChange = UPW.MustChange != 0;
  }
  if (db::onServer()) k.has = true;   // a role signs on with its password
  return k;
}

bool userPasswordIs(const std::string& user, const Secret& p) {
  if (db::onServer()) return db::serverPasswordIs(p.text());   // the signed-on role's, tried by the server
  ScopedTable passwords(UPW.file(), db::kReadOnly);
  return passwords.ok() && readPasswordRow(user) && passwordMatches(UPW.Hash.clip(), p);
}

bool keepUserPassword(const std::string& user, const Secret& p, bool mustChange, std::string& why) {
  const std::string hash = hashPassword(p);
  if (hash.empty()) {
    why = "The password of " + user + " cannot be kept: its hash could not be made (not enough memory).";
    return false;
  }
  ScopedTable passwords(UPW.file());
  if (!passwords.ok()) {
    why = "The password of " + user + " cannot be kept: " + passwordStoreError();
    return false;
  }
  const bool found = readPasswordRow(user);
  UPW.Hash = hash;
  UPW.MustChange = mustChange ? 1 : 0;
  UPW.Failures = 0;
  UPW.LastFailure = 0;
  if (found ? db::put(UPW) : db::add(UPW)) return true;
  why = "The password of " + user + " cannot be kept: " + passwordStoreError();
  return false;
}

bool keepUserPasswordMark(const std::string& user, bool mustChange, std::string& why) {
  ScopedTable passwords(UPW.file());
  if (passwords.ok()) {
    const bool found = readPasswordRow(user);
    UPW.MustChange = mustChange ? 1 : 0;
    if (found ? db::put(UPW) : db::add(UPW)) return true;
  }
  why = "The password of " + user + " cannot be kept: " + passwordStoreError();
  return false;
}

bool forgetUserPassword(const std::string& user, std::string& why) {
  ScopedTable passwords(UPW.file());
  if (passwords.ok() && !readPasswordRow(user)) return true;
  if (passwords.ok() && db::del(UPW)) return true;
  why = "The password of " + user + " cannot be removed: " + passwordStoreError();
  return false;
}

// ---- sign-on ------------------------------------------------------------------------------------------

bool admitUser(const std::string& user, bool readOnly, const std::string& folder, std::string& error) {
  if (db::records(USR) == 0) {
    db::clear(USR);
    USR.UserID = user;
    cvnpr::GrantEveryRight();
    if (!db::add(USR)) {
      error = "The user " + user + " cannot be added to the company: " + usersStoreError();
      return false;
    }
    return true;
  }
  db::clear(USR);
  USR.UserID = user;
  if (!db::get(USR.KEYUSERID)) {
    error = "The user " + user + " is not a user of this company.  A user who may manage users adds " + user +
            ": File, Users... on the desktop, or cvnhost --users " + folder + " add " + user + ".";
    return false;
  }
  if (readOnly) return true;
  // A company kept before the right to manage users was: the first of its users to sign on takes it,
  // so that someone can manage them. Not done when the table is busy: the next sign-on does it.
  std::vector<UserEntry> users;
  if (readUserEntries(users) && managersBesides(users, "") == 0) {
    std::string ignored;
    UsersChange change;
    if (change.begin(ignored) && readUserEntries(users) && managersBesides(users, "") == 0) {
      USR.UserID = user;
      if (db::get(USR.KEYUSERID)) {
        USR.ManageUsers = 1;
        if (db::put(USR)) change.commit(ignored);
      }
    }
  }
  USR.UserID = user;
  if (!db::get(USR.KEYUSERID)) {
    error = "The user " + user + " cannot be read: " + usersStoreError();
    return false;
  }
  return true;
}

std::string removedUserRefusal() {
  const std::string user = USERID.clip();
  if (user.empty()) return {};
  db::File& f = USR.file();
  const std::vector<unsigned char> keep = usersRowBytes();
  const rt::ErrorState error = rt::saveError();
  const bool opened = !f.isOpen() && db::open(f);
  // on a server a removed user's role holds no right of the company's any more: the company's tables
  // are kept from it, his own row too
  bool gone = !f.isOpen() && rt::errorCode() == rt::err::AccessDenied && db::onServer();
  if (f.isOpen()) {
    db::clear(f);
    USR.UserID = user;
    gone = !db::get(USR.KEYUSERID) &&
           (rt::errorCode() == rt::err::RecordNotFound || (rt::errorCode() == rt::err::AccessDenied && db::onServer()));
  }
  if (opened) db::close(f);
  usersSetRowBytes(keep);
  rt::restoreError(error);
  if (!gone) return {};
  return "The user " + user + " has been removed from this company by a user who manages users, so nothing more "
         "can be saved or posted as " + user + ".|Nothing was written.  Sign on again as a user of the company, or "
         "ask for " + user + " to be added again.";
}

bool mayManageUsers(const std::string& user) {
  const std::vector<unsigned char> keep = usersRowBytes();
  USR.UserID = user;
  const bool may = db::get(USR.KEYUSERID) && USR.ManageUsers != 0;
  usersSetRowBytes(keep);
  return may;
}

std::string notAllowedToManageUsers(const std::string& user) {
  return "The user " + user + " may not manage users.  Only a user who holds the right to manage users adds, "
         "changes and removes users.";
}

// ---- the writes ---------------------------------------------------------------------------------------

bool addUser(const std::string& acting, const Secret& firstPassword, std::string& why) {
  const std::string id = rt::upper(USR.UserID.clip());
  if (!validUserId(id)) {
    why = "A user id is 1 to 3 letters or digits: \"" + USR.UserID.clip() + "\" is not one.";
    return false;
  }
  if (const std::string refused = passwordRefusal(firstPassword); !refused.empty()) {
    why = "The first password of " + id + " is refused.  " + refused;
    return false;
  }
  USR.UserID = id;
  const UsersRowKept kept;
  const std::vector<unsigned char>& row = kept.row();
  UsersChange change;
  if (!change.begin(why)) return false;
  std::vector<UserEntry> users;
  if (!usersActingMayManage(acting, users, why)) return false;
  if (findUserEntry(users, id)) {
    why = "The company has a user " + id + " already.";
    return false;
  }
  usersSetRowBytes(row);
  if (!db::add(USR)) {
    why = "The user " + id + " could not be added: " + usersStoreError() + ".";
    return false;
  }
  // the first password, given by `acting`: its user chooses his own at his first sign-on (on a server
  // his role is made, with his rights, in this transaction)
  if (!keepPasswordOf(id, firstPassword, true, why)) return false;
  if (!recordSignOn(SignOnEvent::User, acting, "added " + id + " (" + rightsSummary() + ") with a first password", why))
    return false;
  return change.commit(why);
}

bool givePassword(const std::string& acting, const std::string& id, const Secret& password, std::string& why) {
  if (const std::string refused = passwordRefusal(password); !refused.empty()) {
    why = "The password of " + id + " is refused.  " + refused;
    return false;
  }
  const UsersRowKept kept;
  UsersChange change;
  if (!change.begin(why)) return false;
  std::vector<UserEntry> users;
  if (id != acting && !usersActingMayManage(acting, users, why)) return false;
  if (id == acting && !readUserEntries(users)) {
    why = "The users of the company cannot be read: " + usersStoreError() + ".";
    return false;
  }
  if (!findUserEntry(users, id)) {
    why = "The company has no user " + id + ".";
    return false;
  }
  // One's own: chosen, kept as it is. Another's: given, and changed by its user at his next sign-on.
  db::clear(USR);
  USR.UserID = id;
  if (id != acting && !db::get(USR.KEYUSERID)) {
    why = "The user " + id + " cannot be read: " + usersStoreError() + ".";
    return false;
  }
  if (!keepPasswordOf(id, password, id != acting, why)) return false;
  if (!recordSignOn(SignOnEvent::Password, acting,
                    id == acting ? "changed his own password" : "gave " + id + " a password, which " + id + " changes at the next sign-on",
                    why))
    return false;
  return change.commit(why);
}

bool changeUser(const std::string& acting, const std::vector<unsigned char>& asRead, std::string& why) {
  const UsersRowKept kept;
  const std::vector<unsigned char>& row = kept.row();
  const std::string id = USR.UserID.clip();
  UsersChange change;
  if (!change.begin(why)) return false;
  std::vector<UserEntry> users;
  if (!usersActingMayManage(acting, users, why)) return false;
  const UserEntry* stored = findUserEntry(users, id);
  if (!stored) {
    why = "The user " + id + " is no longer a user of this company: another user has removed " + id + ".";
    return false;
  }
  db::clear(USR);
  USR.UserID = id;
  if (!db::get(USR.KEYUSERID)) {
    why = "The user " + id + " cannot be read: " + usersStoreError() + ".";
    return false;
  }
  if (!asRead.empty() && usersRowBytes() != asRead) {
    why = "Another user has changed " + id + " since it was opened here, so nothing was saved.  Open " + id +
          " again to see the change.";
    return false;
  }
  usersSetRowBytes(row);
  if (stored->manages && USR.ManageUsers == 0 && managersBesides(users, id) == 0) {
    why = lastManagerText(id);
    return false;
  }
  if (!db::put(USR)) {
    why = "The user " + id + " could not be saved: " + usersStoreError() + ".";
    return false;
  }
  // on a server his role's rights change with his row, in this transaction
  if (db::onServer() && !db::setServerUser(id, "", serverRightsOfRow())) {
    why = "The rights of " + id + " cannot be changed on the server: " + usersStoreError() + ".";
    return false;
  }
  if (!recordSignOn(SignOnEvent::User, acting, "changed " + id + " (" + rightsSummary() + ")", why)) return false;
  return change.commit(why);
}

bool removeUser(const std::string& acting, const std::string& id, std::string& why) {
  if (id == acting) {
    why = id + " cannot remove " + id + ": a user does not remove himself.  Another user who may manage users "
          "can remove " + id + ".";
    return false;
  }
  UsersChange change;
  if (!change.begin(why)) return false;
  std::vector<UserEntry> users;
  if (!usersActingMayManage(acting, users, why)) return false;
  const UserEntry* stored = findUserEntry(users, id);
  if (!stored) {
    why = "The company has no user " + id + ".";
    return false;
  }
  if (stored->manages && managersBesides(users, id) == 0) {
    why = lastManagerText(id);
    return false;
  }
  db::clear(USR);
  USR.UserID = id;
  if (!db::get(USR.KEYUSERID) || !db::del(USR)) {
    why = "The user " + id + " could not be removed: " + usersStoreError() + ".";
    return false;
  }
  if (!forgetUserPassword(id, why)) return false;
  // on a server his role can no longer sign on, and holds no right of the company's
  if (db::onServer() && !db::endServerUser(id)) {
    why = "The user " + id + " could not be removed on the server: " + usersStoreError() + ".";
    return false;
  }
  if (!recordSignOn(SignOnEvent::User, acting, "removed " + id, why)) return false;
  return change.commit(why);
}

// ---- the command's help -------------------------------------------------------------------------------

std::string usersUsage() {
  std::string flags;
  for (const UserFlag& f : userFlags())
    flags += "    " + std::string(f.key) + std::string(22 - std::strlen(f.key), ' ') + f.what + "\n";
  std::string tabs;
  for (const EmployeeTab& t : employeeTabs()) tabs += (tabs.empty() ? "" : ", ") + std::string(t.key);
  return "The users of a company (done by --user ID, who must hold the right to manage users):\n"
         "  cvnhost --users FOLDER list                      each user with name and rights\n"
         "  cvnhost --users FOLDER show ID                   one user's settings, a KEY=VALUE a line\n"
         "  cvnhost --users FOLDER add ID [KEY=VALUE ...]    a new user: no rights unless given\n"
         "  cvnhost --users FOLDER change ID KEY=VALUE ...   change a user's settings\n"
         "  cvnhost --users FOLDER remove ID                 remove a user\n"
         "  cvnhost --users FOLDER password ID               one's own new password, or (a user who manages users)\n"
         "                                                   another's, which he changes at his next sign-on\n"
         "  cvnhost --users FOLDER record                    the record of sign-ons, refused sign-ons, password\n"
         "                                                   changes and changes of users\n"
         "  A new user's first password, and one given, is asked on the terminal or read from --new-password-file\n"
         "  FILE; he chooses his own at his first sign-on.\n"
         "  Settings: first=, middle=, last=, email= (the name and e-mail address); rights=all or none;\n"
         "  hidden-tabs=TAB,... (the employee form's tabs the user does not see: " + tabs + ");\n"
         "  and each of these =yes or =no:\n" + flags;
}

std::string unkeptCharacter(const std::string& value) {
  for (std::size_t i = 0; i < value.size();) {
    const unsigned char lead = static_cast<unsigned char>(value[i]);
    std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (i + length > value.size()) length = 0;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(value[i + k]) & 0xC0) != 0x80) length = 0;
    const std::string piece = value.substr(i, length);
    const std::string kept = length ? rt::fromUtf8(piece) : std::string("?");
    if (kept.size() != 1 || (kept == "?" && piece != "?")) {
      if (length > 1 && kept == "?" && lead >= 0xC2 && lead <= 0xF4)   // a character, but not one of the code page
        return "\"" + piece + "\"";
      char hex[8];
      std::snprintf(hex, sizeof hex, "%02X", lead);
      return std::string("a byte that is no UTF-8 character (") + hex + ")";
    }
    const unsigned char b = static_cast<unsigned char>(kept[0]);
    // The code page's five unassigned bytes stand for the C1 control characters of the same number.
    if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
      if (b == '\t') return "a tab";
      if (b == '\n' || b == '\r') return "a line break";
      char code[24];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(b));
      return std::string("the control character ") + code;
    }
    i += length;
  }
  return {};
}

}  // namespace host
