#include "host/signon.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

#include "cvnpr/employees/demo_company.h"
#include "host/options.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "host/server_rights.h"
#include "host/signon_record.h"
#include "host/users.h"
#include "platform/db/file.h"
#include "platform/db/server_access.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"

namespace host {

namespace {

std::atomic<int> gWrongPasswordWait{30};

std::string signOnStoreError() {
  std::string text = rt::errorCode() == rt::err::FileSystemError && !rt::fileError().empty() ? rt::fileError() : rt::error();
  if (text.empty()) text = "error " + std::to_string(rt::errorCode());
  return text;
}

// Who the company has, for the question of how its user signs on.
struct SignOnUsers {
  long users = 0;        // rows of USERFILE
  bool anyPassword = false;
};

bool readSignOnUsers(SignOnUsers& c, std::string& error) {
  ScopedTable users(USR.file()), passwords(UPW.file());
  if (!users.ok() || !passwords.ok()) {
    error = "The users of the company cannot be read: " + signOnStoreError();
    return false;
  }
  c.users = db::records(USR);
  db::clear(UPW);
  if (db::set(UPW.KEYUSERID))
    while (db::next(UPW))
      if (isPasswordHash(UPW.Hash.clip())) c.anyPassword = true;
  return true;
}

bool userExists(const std::string& user) {
  ScopedTable users(USR.file());
  db::clear(USR);
  USR.UserID = user;
  return users.ok() && db::get(USR.KEYUSERID);
}

// The tries of one id in a row that were not right are counted in its USERPASSWORD row with the time
// the last one ended (a row is kept for an id the company does not have too, so that its tries are
// counted and wait as a user's do: neither tells whether the user exists). After three, each further
// try waits until the wait has passed since the one before ended. A try is counted as it is taken, in
// one transaction with the look at the count, so that programs trying the same id at once take their
// turns one after another; a right password clears the count once checked.
enum class Turn { Taken, Cancelled, Failed };

std::string turnStoreError(const std::string& id) {
  return "The tries of " + id + " cannot be counted: " + signOnStoreError();
}

// The time a try of the id read into the buffer waits for; 0 when it need not wait.
long long turnWaitsUntil(long long now) {
  if (UPW.Failures < 3) return 0;
  const long long wait = gWrongPasswordWait.load();
  // Kept in whole seconds: the wait is whole after the end of the try before, however late in its
  // second that ended (a clock set back waits no longer than one wait).
  return std::min(static_cast<long long>(UPW.LastFailure) + wait + 1, now + wait + 1);
}

// Takes the id's turn: at once, or once the wait has passed (said through `source`). A try whose
// turn another program took while it waited waits its own wait after that one.
Turn takeTurn(const std::string& id, const PasswordSource& source, const std::string& company, std::string& error) {
  ScopedTable passwords(UPW.file());
  if (!passwords.ok()) {
    error = turnStoreError(id);
    return Turn::Failed;
  }
  const int seconds = gWrongPasswordWait.load();
  const std::string wait = std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
  std::string note = "Three wrong passwords in a row for " + id + ": each further try waits " + wait +
                     " after the one before.";
  long long told = -1;   // the count the person was told of a wait at
  for (;;) {
    if (!db::beginTransaction({&UPW.file()}, 5)) {
      error = turnStoreError(id);
      return Turn::Failed;
    }
    const bool found = readPasswordRow(id);
    const long long now = static_cast<long long>(std::time(nullptr));
    const long long until = turnWaitsUntil(now);
    if (until <= now) {
      UPW.Failures = static_cast<std::uint16_t>(std::min<int>(UPW.Failures + 1, 0xFFFF));
      UPW.LastFailure = static_cast<std::uint32_t>(now);
      if ((found ? db::put(UPW) : db::add(UPW)) && db::commit()) return Turn::Taken;
      error = turnStoreError(id);
      if (db::inTransaction()) db::rollback();
      return Turn::Failed;
    }
    const long long count = UPW.Failures;
    db::rollback();
    // Told once, and again when another program's try took the turn this one waited for; the end of
    // the try before coming a second later than it was counted waits out quietly.
    if (told < 0 || count != told) {
      if (told >= 0)
        note = "Another program tried " + id + " meanwhile: this try waits " + wait + " after that one.";
      told = count;
      PasswordQuestion q{PasswordAsk::Wait, id, company, note};
      q.until = until;
      std::string named = id, why;
      Secret none;
      if (!source || !source(q, named, none, why)) {
        error = why.empty() ? "No one signed on." : why;
        return Turn::Cancelled;
      }
    }
    sleepUntil(until);
  }
}

// The end of a taken try: a right one clears the count, a wrong one notes when it ended.
void endTurn(const std::string& id, bool right) {
  ScopedTable passwords(UPW.file());
  for (int attempt = 0; passwords.ok() && attempt < 3; ++attempt) {
    if (!db::beginTransaction({&UPW.file()}, 5)) continue;
    if (readPasswordRow(id)) {
      if (right) {
        UPW.Failures = 0;
        UPW.LastFailure = 0;
      } else {
        UPW.LastFailure = std::max<std::uint32_t>(UPW.LastFailure, static_cast<std::uint32_t>(std::time(nullptr)));
      }
      if (!db::put(UPW)) {
        if (db::inTransaction()) db::rollback();
        continue;
      }
    }
    if (db::commit()) return;
  }
}

// An id the company does not have is checked against a hash the company keeps (its answer not
// looked at), so that its try costs what a user's does; a company that keeps none, against one made
// here once.
std::string standInHash() {
  {
    ScopedTable passwords(UPW.file(), db::kReadOnly);
    db::clear(UPW);
    if (passwords.ok() && db::set(UPW.KEYUSERID))
      while (db::next(UPW))
        if (isPasswordHash(UPW.Hash.clip())) return UPW.Hash.clip();
  }
  static const std::string made = hashPassword(Secret(std::string(16, 'x')));
  return made;
}

bool askPassword(const PasswordSource& source, PasswordQuestion q, std::string& user, Secret& password,
                 std::string& error) {
  std::string why;
  if (!source) {
    error = "No one signed on: " + user + " signs on with a password, and none can be asked here.";
    return false;
  }
  if (source(q, user, password, why)) {
    user = rt::upper(user);
    return true;
  }
  error = why.empty() ? "No one signed on." : why;
  return false;
}

// A password chosen now (Set or Change): asked, checked and kept.
bool choosePassword(const PasswordSource& source, PasswordAsk ask, const std::string& user, const std::string& company,
                    const std::string& note, std::string& error) {
  PasswordQuestion q{ask, user, company, note};
  for (int tries = 0; tries < 3; ++tries) {
    std::string named = user;
    Secret p;
    if (!askPassword(source, q, named, p, error)) return false;
    if (const std::string refused = passwordRefusal(p); !refused.empty()) {
      q.note = refused;
      q.again = true;
      error = refused;
      continue;
    }
    if (!keepUserPassword(user, p, false, error)) return false;
    noteSignOn(SignOnEvent::Password, user,
               ask == PasswordAsk::Set ? "chose a password (none was kept before)" : "chose a new one in place of the one given");
    return true;
  }
  return false;
}

// A company without users: `user` becomes its first user, with every right and the password he
// chooses.
bool chooseFirstUser(const std::string& user, const PasswordSource& source, const std::string& company,
                     std::string& error) {
  PasswordQuestion q{PasswordAsk::Set, user, company,
                     "The company has no users yet: " + user + " becomes its first user, who may do everything."};
  Secret p;
  for (int tries = 0;; ++tries) {
    std::string named = user;
    if (!askPassword(source, q, named, p, error)) return false;
    const std::string refused = passwordRefusal(p);
    if (refused.empty()) break;
    error = q.note = refused;
    q.again = true;
    if (tries == 2) return false;
  }
  if (!addFirstUser(user, p, error)) return false;
  noteSignOn(SignOnEvent::User, user, "became the company's first user, with every right, and chose a password");
  return true;
}

// A password given him is changed now, on the server: the role's own, and the mark cleared.
bool changeServerPassword(const PasswordSource& source, const std::string& user, const std::string& company,
                          std::string& error) {
  PasswordQuestion q{PasswordAsk::Change, user, company,
                     "The password of " + user + " was given by another user: " + user + " chooses a new one now."};
  for (int tries = 0; tries < 3; ++tries) {
    std::string named = user;
    Secret p;
    if (!askPassword(source, q, named, p, error)) return false;
    if (const std::string refused = passwordRefusal(p); !refused.empty()) {
      error = q.note = refused;
      q.again = true;
      continue;
    }
    if (!db::setOwnServerPassword(p.text())) {
      error = "The password of " + user + " cannot be changed on the server: " + signOnStoreError();
      return false;
    }
    ScopedTable passwords(UPW.file());
    if (passwords.ok() && readPasswordRow(user)) {
      UPW.MustChange = 0;
      db::put(UPW);
    }
    noteSignOn(SignOnEvent::Password, user, "chose a new one in place of the one given");
    return true;
  }
  return false;
}

// The server proved who signs on (his role's password) as the company was opened.
bool proveServerUser(const SignOnCompany& co, std::string& user, const PasswordSource& source, std::string& error,
                     const SignOnChanges& changes, std::string& left) {
  SignOnUsers c;
  if (!readSignOnUsers(c, error)) return false;
  if (!co.readOnly) writeServerRefusals();   // the refusals the server gave this program before
  const std::string& company = co.name;
  if (c.users == 0) {
    if (co.readOnly) return true;   // sign-on refuses it, saying why
    // the company's first user: the role that made its tables, which keeps every right
    if (!db::serverOwner()) {
      error = "The company on the server has no users yet, and its first user is the one whose role made its tables (" +
              db::serverRole("ADM") + " for ADM): " + user + " cannot be its first user.";
      return false;
    }
    ScopedTable users(USR.file());
    if (!users.ok() || !db::beginTransaction({&USR.file()}, 5)) {
      error = "The first user " + user + " cannot be added: " + signOnStoreError();
      return false;
    }
    db::clear(USR);
    USR.UserID = user;
    cvnpr::GrantEveryRight();
    if (!db::add(USR) || !db::commit()) {
      error = "The first user " + user + " cannot be added: " + signOnStoreError();
      if (db::inTransaction()) db::rollback();
      return false;
    }
    noteSignOn(SignOnEvent::User, user, "became the company's first user, with every right (the role that made its tables)");
  }
  if (!userExists(user)) {
    error = kWrongUserOrPassword;
    return false;
  }
  if (!keepServerAccess(error)) return false;
  if (keptPassword(user).mustChange && !co.readOnly) {
    if (!changes.changesNothing.empty()) {
      left = givenPasswordLeftText(user, changes.changesNothing);
      return true;
    }
    return changeServerPassword(source, user, company, error);
  }
  return true;
}

}  // namespace

void setWrongPasswordWaitForTests(int seconds) { gWrongPasswordWait = seconds; }

bool changeGivenServerPassword(const SignOnCompany& co, const std::string& user, const PasswordSource& source,
                               std::string& error) {
  if (!db::onServer() || co.readOnly || !keptPassword(user).mustChange) return true;
  return changeServerPassword(source, user, co.name, error);
}

PasswordSource passwordSourceFor(const Options& o) {
  if (o.passwords) return o.passwords;
  if (!o.passwordFile.empty() || !o.newPasswordFile.empty()) return filePasswords(o.passwordFile, o.newPasswordFile);
  return terminalPasswords();
}

bool addFirstUser(const std::string& user, const Secret& p, std::string& error) {
  const bool server = db::onServer();   // there the password is his role's, which signed on
  if (const std::string refused = passwordRefusal(p); !server && !refused.empty()) {
    error = refused;
    return false;
  }
  ScopedTable users(USR.file()), passwords(UPW.file());
  if (!users.ok() || !passwords.ok() || !db::beginTransaction({&USR.file(), &UPW.file()}, 5)) {
    error = "The first user " + user + " cannot be added: " + signOnStoreError();
    return false;
  }
  if (db::records(USR) == 0) {
    db::clear(USR);
    USR.UserID = user;
    cvnpr::GrantEveryRight();
    if (!db::add(USR) || (!server && !keepUserPassword(user, p, false, error))) {
      if (error.empty()) error = "The first user " + user + " cannot be added: " + signOnStoreError();
      db::rollback();
      return false;
    }
  }
  if (!db::commit()) {
    error = "The first user " + user + " cannot be added: " + signOnStoreError();
    return false;
  }
  return !server || keepServerAccess(error);
}

namespace {
bool proveFileUser(const SignOnCompany& co, std::string& user, const PasswordSource& source, std::string& error,
                   const SignOnChanges& changes, std::string& left);
}  // namespace

bool proveUser(const SignOnCompany& co, std::string& user, const PasswordSource& source, std::string& error,
               const SignOnChanges& changes, std::string* left) {
  std::string leftHere;
  // A command that makes no user reads a company without users as it is: no one is proven or noted.
  const bool session = changes.session && changes.changesNothing.empty();
  if (!session) {
    SignOnUsers c;
    if (!readSignOnUsers(c, error)) return false;
    if (c.users == 0) return true;
  }
  const bool proven = db::onServer() ? proveServerUser(co, user, source, error, changes, leftHere)
                                     : proveFileUser(co, user, source, error, changes, leftHere);
  if (proven && !co.readOnly && session) noteSignOn(SignOnEvent::SignOn, user, co.demonstration ? "the demonstration" : "");
  if (left) *left = leftHere;
  return proven;
}

bool companyHasUsers() {
  SignOnUsers c;
  std::string ignored;
  return readSignOnUsers(c, ignored) && c.users > 0;
}

std::string givenPasswordLeftText(const std::string& user, const std::string& command) {
  return "The password of " + user + " was given by another user, and " + command + " changes nothing: " + user +
         " chooses a new one at the next sign-on to the company (the desktop, --run, --report or --users, with "
         "--new-password-file FILE).";
}

namespace {

bool proveFileUser(const SignOnCompany& co, std::string& user, const PasswordSource& source, std::string& error,
                   const SignOnChanges& changes, std::string& left) {
  SignOnUsers c;
  if (!readSignOnUsers(c, error)) return false;
  const std::string& company = co.name;
  const std::string& unchanging = changes.changesNothing;
  if (c.users == 0) {
    if (co.readOnly) return true;   // sign-on refuses it, saying why
    if (co.demonstration) return true;
    return chooseFirstUser(user, source, company, error);
  }
  // A user without a password: the demonstration's signs on without one; in a company none of whose
  // users has one yet, he chooses his now.
  if (userExists(user) && !keptPassword(user).has) {
    if (co.demonstration) return true;
    if (!c.anyPassword) {
      // Read-only here, none can be kept: it is looked at as before (whoever may read the file reads
      // its data without the program anyway), and nothing can be saved.
      if (co.readOnly) return true;
      if (!unchanging.empty()) {
        left = "The company's users have no passwords yet, and " + unchanging + " changes nothing: " + user +
               " chooses one at the next sign-on to the company (the desktop, --run, --report or --users).";
        return true;
      }
      return choosePassword(source, PasswordAsk::Set, user, company,
                            "The company's users have no passwords yet: " + user + " chooses one now.", error);
    }
  }
  PasswordQuestion q{PasswordAsk::SignOn, user, company, ""};
  for (int tries = 0; tries < 3; ++tries) {
    std::string named = user;
    Secret p;
    if (!askPassword(source, q, named, p, error)) return false;
    const bool known = userExists(named);
    if (known && !keptPassword(named).has) {
      error = named + " has no password yet.  A user who may manage users gives " + named +
              " one: File, Users..., Change, or cvnhost --users FOLDER password " + named + ".";
      noteSignOn(SignOnEvent::Refused, named, "no password yet");
      return false;
    }
    // The same steps for an id the company does not have: its try is counted, waits and costs alike.
    if (!co.readOnly)
      if (const Turn turn = takeTurn(named, source, company, error); turn != Turn::Taken) return false;
    const bool right = known ? userPasswordIs(named, p) : (passwordMatches(standInHash(), p), false);
    if (!co.readOnly) endTurn(named, right);
    if (!right) {
      noteSignOn(SignOnEvent::Refused, named, known ? "wrong password" : "no such user");
      error = q.note = kWrongUserOrPassword;
      q.again = true;
      q.user = named;
      continue;
    }
    user = named;
    // Right (the count of wrong ones starts again): a password given by another is changed now.
    const KeptPassword kept = keptPassword(user);
    if (kept.mustChange && !co.readOnly && !unchanging.empty()) {
      left = givenPasswordLeftText(user, unchanging);
      return true;
    }
    if (kept.mustChange && !co.readOnly)
      return choosePassword(source, PasswordAsk::Change, user, company,
                            "The password of " + user + " was given by another user: " + user + " chooses a new one now.",
                            error);
    return true;
  }
  return false;
}

}  // namespace

bool signOnToServer(const std::string& folder, std::string& user, const PasswordSource& source, std::string& error,
                    const std::function<bool(const db::ServerSignOn&, std::string& why)>& open) {
  db::ServerSignOn as{user, "", ""};
  PasswordQuestion q{PasswordAsk::SignOn, user, rt::fromUtf8(std::filesystem::path(folder).filename().string()), ""};
  for (int wrong = 0;;) {
    std::string why;
    if (open(as, why)) {
      user = as.user;
      return true;
    }
    switch (db::lastSignOnRefusal()) {
      case db::SignOnRefusal::None:
        error = why;
        return false;
      case db::SignOnRefusal::UnknownRole:
        noteServerRefusal(as.user, "the server does not know the role");
        error = "The company's server does not know the user " + as.user + ": " + as.user + "'s role there, \"" +
                db::serverRoleFor(folder, as.user) + "\", is missing.  A user who may manage users gives " +
                as.user + " a password, which makes it: File, Users..., Change, or cvnhost --users FOLDER password " +
                as.user + ".";
        return false;
      case db::SignOnRefusal::NoSignOnRight:
        noteServerRefusal(as.user, "the role may not sign on (removed)");
        error = as.user + " may not sign on to this company: " + as.user + "'s role on the server, \"" +
                db::serverRoleFor(folder, as.user) +
                "\", has no right to sign on (a user who may manage users removed " + as.user + ").";
        return false;
      case db::SignOnRefusal::WrongPassword:
        noteServerRefusal(as.user, "wrong password, or a role the server does not know");
        if (++wrong == 3) {
          error = kWrongUserOrPassword;
          return false;
        }
        q.note = kWrongUserOrPassword;
        q.again = true;
        break;
      case db::SignOnRefusal::PasswordWanted:
        break;
    }
    std::string named = as.user;
    Secret p;
    q.user = as.user;
    if (!askPassword(source, q, named, p, error)) return false;
    as = db::ServerSignOn{named, "", p.text()};
  }
}

}  // namespace host
