// The company's users: who signs on, with which rights. The host keeps the user table (USERFILE) as
// the suite's administrator would: the Users window of the File menu (BrowseUsers, UpdateUser) and
// the --users command add, change and remove users and set their rights; only a user who holds the
// right to manage users (USR.ManageUsers) may, and the company never loses its last such user.
//
//   cvnhost --users FOLDER list                      each user with name and rights
//   cvnhost --users FOLDER show ID                   one user's settings, one KEY=VALUE a line
//   cvnhost --users FOLDER add ID [KEY=VALUE ...]    a new user (no rights unless given)
//   cvnhost --users FOLDER change ID KEY=VALUE ...   settings of a user
//   cvnhost --users FOLDER remove ID                 a user
//   cvnhost --users FOLDER password ID               a user's password: one's own, or another's first
//   cvnhost --users FOLDER record                    the record of signing on (signon_record.h)
//   (--user ID: who does it, "ADM" unless given)
//
// The writes work on the calling thread's USERFILE buffer, with USERFILE open on the company: each
// runs in one transaction under the users' own lock, so two administrators (two programs, on either
// store) never both take away the last right to manage users.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "host/passwords.h"
#include "platform/db/file.h"

namespace host {

struct Options;

// A flag of the user's row the administrator sets: its name on the command line, its field (the user
// form's check "?USR:<field>") and the value that turns it on (the others are off). `right`: one of
// the rights ("rights=all" turns every right on, "rights=none" off); otherwise a setting.
struct UserFlag {
  const char* key;
  const char* field;
  const char* what;  // what it lets the user do, for the command's help
  std::uint8_t on;
  bool right;
};
const std::vector<UserFlag>& userFlags();

// The employee form's tabs, in order: a user's EmployeeTabs holds one character per tab, "0" hides it.
struct EmployeeTab {
  const char* key;      // "rates"
  const char* caption;  // "Rates", as the employee form and the user form's check ("?ShowTab3") show it
};
const std::vector<EmployeeTab>& employeeTabs();

// 1 to 3 letters or digits.
bool validUserId(std::string_view id);

// A table open on the calling thread for a scope, unless it is open already (the users' tables, for
// their own functions below and for the sign-on, signon.h).
class ScopedTable {
 public:
  explicit ScopedTable(db::File& f, int mode = db::kReadWriteDenyNone) : f_(f) {
    if (f_.isOpen()) {
      ok_ = true;
      return;
    }
    ok_ = db::open(f_, mode);
    mine_ = ok_;
  }
  ~ScopedTable() {
    if (mine_) db::close(f_);
  }
  ScopedTable(const ScopedTable&) = delete;
  ScopedTable& operator=(const ScopedTable&) = delete;
  bool ok() const { return ok_; }

 private:
  db::File& f_;
  bool ok_ = false, mine_ = false;
};

// Why the users' store failed, in words (the store's own reason, as a change of the users says it).
std::string usersStoreError();
// The row in the USERFILE buffer, byte for byte (changeUser's `asRead`).
std::vector<unsigned char> usersRowBytes();

// The row in the USERFILE buffer.
bool flagOn(const UserFlag& f);
void setFlag(const UserFlag& f, bool on);
bool tabShown(std::size_t tab);   // numbered from 0
void setTabShown(std::size_t tab, bool shown);
std::string userName();           // "Ann B. Clerk" (blank when the row has no name)
std::string rightsSummary();      // "every right", "no rights", or the rights' names ("see-pay, post")

// The users' passwords on a company file: each user's row of USERPASSWORD (his hash, whether he must
// change it, and the count of his wrong tries that the sign-on keeps). Each works on the calling
// thread, USERPASSWORD opened for it when it is not open, inside the caller's transaction when one is.
//
// The user's row of USERPASSWORD into the buffer; false when he has none (the buffer then cleared and
// holding his id).
bool readPasswordRow(const std::string& user);
// The user's kept password on the company file: a new hash of `p`, MustChange as given, the count of
// wrong passwords cleared. False with `why` in words.
bool keepUserPassword(const std::string& user, const Secret& p, bool mustChange, std::string& why);
// The mark that the user changes his password at his next sign-on (a server keeps the password
// itself: the row holds no hash there).
bool keepUserPasswordMark(const std::string& user, bool mustChange, std::string& why);
// Removes a user's kept password (the user is removed); true when there was none.
bool forgetUserPassword(const std::string& user, std::string& why);
// Whether the user has a password on the company file, and whether he must change it.
struct KeptPassword {
  bool has = false, mustChange = false;
};
KeptPassword keptPassword(const std::string& user);
// Whether `p` is the user's password on the company file (the current database, calling thread); on a
// server, whether the server signs the signed-on role on with it.
bool userPasswordIs(const std::string& user, const Secret& p);

// Lets `user` sign on to the company whose USERFILE is open: a company without users takes him as its
// first user, with every right; otherwise he must be one of its users. A company none of whose users
// may manage users yet (kept before that right was) gives him that right. The user's row is left in
// the buffer. False with a message when he is refused (or, as first user, cannot be added).
bool admitUser(const std::string& user, bool readOnly, const std::string& folder, std::string& error);

// Why the signed-on user (USERID) may write nothing more: the company no longer has him as a user
// (another user removed him since he signed on). Blank while his row is there, or when it cannot be
// read (the write then meets the store's own failure). One keyed read on the calling thread, the
// USERFILE buffer kept. Sign-on makes it the framework's check of every save and posting
// (fw::setSignedOnUserCheck); sign-off takes it away.
std::string removedUserRefusal();

// Whether `user` holds the right to manage users (the buffer is kept).
bool mayManageUsers(const std::string& user);
// The refusal of a user without that right.
std::string notAllowedToManageUsers(const std::string& user);

// The writes, done by `acting` (who must hold the right to manage users). False with the reason in
// words, nothing written, when refused or when the store failed.
// A new user: the row in the buffer (its id made upper case), with his first password, which he
// changes at his first sign-on.
bool addUser(const std::string& acting, const Secret& firstPassword, std::string& why);
// A user's password: `acting`'s own (chosen, kept), or, by a user who manages users, another's (given:
// its user changes it at his next sign-on).
bool givePassword(const std::string& acting, const std::string& id, const Secret& password, std::string& why);
// A changed user: the row in the buffer. `asRead`, when not empty, is the row as it was read before
// it was changed: a row another user has changed since is not overwritten.
bool changeUser(const std::string& acting, const std::vector<unsigned char>& asRead, std::string& why);
bool removeUser(const std::string& acting, const std::string& id, std::string& why);

// The --users command. 0 done, 1 refused or failed, 2 the command cannot be used (said on err).
int usersCommand(const Options& o, std::ostream& out, std::ostream& err);
std::string usersUsage();

// The Users window (File, Users...): the company's users in a list, each added, changed and removed
// through the user form (UpdateUser). Refused ("Access Denied") to a user without the right.
void BrowseUsers();
void UpdateUser();

// The first character of the UTF-8 text `value` the company's rows cannot keep, named for a message:
// one the program's code page (Windows-1252) has no place for (quoted), a byte that is no UTF-8, or a
// control character ("a tab"). Blank when every character can be kept as typed.
std::string unkeptCharacter(const std::string& value);

}  // namespace host
