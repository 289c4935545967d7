// Proving who signs on. On a company file each user has a password, kept as a salted Argon2id hash in
// the program's table USERPASSWORD (passwords.h, users.h); the sign-on asks for it through a PasswordSource
// (password_input.h: the terminal, password files, the desktop's "Sign On" window) and refuses a wrong
// one, or an unknown user, as "Wrong user or password". After three tries in a row of an id that were
// not right (a user's or one the company does not have, alike), each further try first waits its turn
// (30 seconds after the try before ended), said through the PasswordSource (PasswordAsk::Wait) and
// counted in the company, so that a new program does not start afresh and programs trying at once
// take their turns one after another. The demonstration company's users without a password
// sign on without one; a company none of whose users has a password yet (kept before passwords, or
// made without users) has the user who signs on choose one.
//
// The sign-on knows no company: it is handed what it asks about (the company's name, whether it can be
// written, whether it is the demonstration) and the way to open it, and reads the users' file
// (users.h) of the company open; what it returns is the proven user. Opening a company (company.h)
// calls it, never the other way round.
//
//   host::Company co;
//   std::string user = "ANN";
//   if (!host::openCompanyAs(co, folder, user, host::terminalPasswords(), error)) ...
//   if (!host::proveUser(host::companyForSignOn(co), user, host::terminalPasswords(), error)) ...
//   host::signOn(co, user, error);                                           // session.h
#pragma once

#include <functional>
#include <string>

#include "host/password_input.h"

namespace db {
struct ServerSignOn;
}

namespace host {

struct Options;

inline constexpr const char* kWrongUserOrPassword = "Wrong user or password";

// The open company as its sign-on is handed it (company.h, companyForSignOn).
struct SignOnCompany {
  std::string name;            // as the program shows it, in the questions asked
  bool readOnly = false;       // this user cannot write it: nothing is kept there
  bool demonstration = false;  // the demonstration company: its users without a password sign on without one
};

// The source the options name: Options::passwords when set (tests), else the password files of
// --password-file and --new-password-file when either is given, else the terminal. The desktop puts
// its windows in Options::passwords.
PasswordSource passwordSourceFor(const Options& o);

// The sign-on to a company on a server, for what opens one (openCompanyAs, company.h) and what opens a
// company folder itself (--check, --copy-company): `open` is tried with each sign-on until the server
// takes one, a password asked through `source` when the server asks for one or refused the one given
// (three tries in all; `user` comes back as the server took him); the reason in `error` when none is
// taken.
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
//
// What a sign-on may change besides the count of tries: a sign-on that begins a session (the desktop,
// --run, --users: `SignOnChanges{}`) makes a company's first user, has a user choose his password where
// he must, and is recorded. --report (`session` false) proves a user wherever the company has users
// (and has him choose his password where he must) and reads a company without users as it is, making
// no user. --check and --copy-company change nothing (`changesNothing`, the command's name: "--check"):
// a company without users is read as it is, and what a first sign-on would choose (his own password in
// place of one given him, one where the company keeps none yet) is left to the next sign-on, said in
// `left`. The three record no sign-on, as on a server; a wrong password is refused, counted and
// recorded as at the desktop, with the same wait.
struct SignOnChanges {
  bool session = true;
  std::string changesNothing;
};
bool proveUser(const SignOnCompany& co, std::string& user, const PasswordSource& source, std::string& error,
               const SignOnChanges& changes = {}, std::string* left = nullptr);

// Whether the open company has users yet (a row of USERFILE); false too when they cannot be read.
bool companyHasUsers();

// Why a command that changes nothing (`command`: "--check") leaves the password given `user` by another
// user, which he changes at his next sign-on.
std::string givenPasswordLeftText(const std::string& user, const std::string& command);

// On a server, for a command the server signed `user` on to that proves no more (--report, which only
// reads): a password given him by another is changed now, as at every first sign-on (his role's, the
// new one asked through `source`; false with the reason in `error` when none is given). True at once
// where he need not change it, on a company file, or where the company is read-only for him.
bool changeGivenServerPassword(const SignOnCompany& co, const std::string& user, const PasswordSource& source,
                               std::string& error);

// A company without users takes `user` as its first user, with every right and the password `p`, in one
// transaction (the current database, calling thread). False with `error` in words.
bool addFirstUser(const std::string& user, const Secret& p, std::string& error);

// Tests only: the wait after three wrong passwords, in seconds (30 unless set).
void setWrongPasswordWaitForTests(int seconds);

}  // namespace host
