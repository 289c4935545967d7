// Proving who signs on. On a company file each user has a password, kept as a salted Argon2id hash in
// the program's table USERPASSWORD (passwords.h); the sign-on asks for it through a PasswordSource
// (password_input.h: the terminal, password files, the desktop's "Sign On" window) and refuses a wrong
// one, or an unknown user, as "Wrong user or password". After three tries in a row of an id that were
// not right (a user's or one the company does not have, alike), each further try first waits its turn
// (30 seconds after the try before ended), said through the PasswordSource (PasswordAsk::Wait) and
// counted in the company, so that a new program does not start afresh and programs trying at once
// take their turns one after another. The demonstration company's users without a password
// sign on without one; a company none of whose users has a password yet (kept before passwords, or
// made without users) has the user who signs on choose one.
//
//   host::Company co;  co.open(folder, error);
//   std::string user = "ANN";
//   if (!host::proveUser(co, user, host::terminalPasswords(), error)) ...   // "Wrong user or password"
//   host::signOn(co, user, error);
#pragma once

#include <functional>
#include <string>

#include "host/password_input.h"

namespace db {
struct ServerSignOn;
}

namespace host {

class Company;
struct Options;

inline constexpr const char* kWrongUserOrPassword = "Wrong user or password";

// The source the options name: Options::passwords when set (tests), else the password files of
// --password-file and --new-password-file when either is given, else the terminal. The desktop puts
// its windows in Options::passwords.
PasswordSource passwordSourceFor(const Options& o);

// Opens the company in `folder` as `user`. On a server: signed on with the company's role of `user`
// and his password, which the server checks (SCRAM); it is asked through `source` when the server
// asks for one (none is sent first: libpq's password file of the user's home may give it) or refused
// the one given ("Wrong user or password", three tries in all; the person may name another user at
// the desktop, and `user` comes back changed). Refused in words, once: a wrong user or password, a
// server that does not know the user's role, a role without the right to sign on (a removed user),
// a server that cannot be reached (with what to do). A company file opens as Company::open does; its
// password is proven by proveUser.
bool openCompanyAs(Company& co, const std::string& folder, std::string& user, const PasswordSource& source,
                   std::string& error, bool create = true);

// The same sign-on for what opens a company folder itself (--check, --copy-company): `open` is tried
// with each sign-on until the server takes one; the reason in `error` when none is taken.
bool signOnToServer(const std::string& folder, std::string& user, const PasswordSource& source, std::string& error,
                    const std::function<bool(const db::ServerSignOn&, std::string& why)>& open);

// Proves that the person is `user` on the open company (a company file): by his password, asked
// through `source`; a wrong one is said ("Wrong user or password") and asked again, up to three times
// in all (a source that cannot ask again, a file, once); a try that must wait its turn says so through
// `source` first (Cancel there ends the sign-on untried). A company without users takes `user` as its
// first user, with every right and the password he chooses. A user who must change his password
// (given him by another) chooses a new one now. `user` may come back changed: the desktop's window
// lets the person name another. False with the reason in `error`, nothing changed but the count of
// tries. On a server the server proved the password as the company was opened: the user
// must be one of the company's, a password given him is changed now (his role's), a company without
// users takes him as its first user, and the company's owner lays out what its users may do
// (server_rights.h).
bool proveUser(const Company& co, std::string& user, const PasswordSource& source, std::string& error);

// A company without users takes `user` as its first user, with every right and the password `p`, in one
// transaction (the current database, calling thread). False with `error` in words.
bool addFirstUser(const std::string& user, const Secret& p, std::string& error);

// The user's kept password on the company file: a new hash of `p`, MustChange as given, the count of
// wrong passwords cleared. Written on the calling thread (USERPASSWORD opened for it when it is not
// open), inside the caller's transaction when one is open. False with `why` in words.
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

// Whether the company is the demonstration company (its identity row says so), and the marking of
// it, done where the demonstration rows are made (--demo-year, --demo, --first).
bool companyIsDemonstration(const Company& co);
bool markDemonstration(const Company& co, std::string& error);

// Tests only: the wait after three wrong passwords, in seconds (30 unless set).
void setWrongPasswordWaitForTests(int seconds);

}  // namespace host
