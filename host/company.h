// The company: opening a company data folder (as a user, through the sign-on of signon.h), listing
// what it holds, checking it, and its identity row. It knows nothing of how users are kept: the
// sign-on is handed what it needs of the company (companyForSignOn) and reads the users' file itself.
//
//   host::Company co;
//   if (!co.open("company", error)) ...              // creates the folder and every table when missing
//   host::printReport(std::cout, co);                // each table with its row count
//   co.close();
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "host/password_input.h"

namespace db {
class Database;
class File;
struct ServerSignOn;
}

namespace host {

struct Options;
struct SignOnCompany;

class Company {
 public:
  Company() = default;
  ~Company();
  Company(const Company&) = delete;
  Company& operator=(const Company&) = delete;

  // Opens the company database in `folder` (relative to the current folder or absolute), making the
  // folder and the database with every table of the data module's dictionary when they are missing
  // (only with `create`: else a folder that holds no company is refused and nothing is made) and
  // adding tables, columns and keys the dictionary has gained; rows are kept. The database becomes
  // the current one. False with a message on failure.
  // A company on a server is signed on to as `as` says: the role of its user and his password (none:
  // the role of "ADM", the library's default for tests; the program names its user, signon.h).
  bool open(const std::string& folder, std::string& error, bool create = true, const db::ServerSignOn* as = nullptr);
  // Opens only the tables a sign-on reads (the users, their passwords, the sign-on record, the
  // company's record and identity) of the company file in `folder`, making nothing: what a command
  // that reads the file itself (--check, --copy-company) proves its user on, however the rest of the
  // company is. False with a message when there is no company file or it cannot be opened.
  bool openForSignOn(const std::string& folder, std::string& error);
  // Forgets the calling thread's connection and the current database.
  void close();
  // Fills the open company with the module's demonstration rows when it has no employee yet (a
  // company with employees is left alone). False with a message when a row cannot be added.
  bool fillDemo(std::string& error);

  bool isOpen() const { return db_ != nullptr; }
  bool created() const { return created_; }                  // the folder or database was made now
  // The company can be read but not written by this user (its file or folder is not writable);
  // warning() says so in words for the user ("" when it can be written).
  bool readOnly() const;
  std::string warning() const;
  const std::string& folder() const { return folder_; }      // absolute, without a trailing "/"
  const std::shared_ptr<db::Database>& database() const { return db_; }

 private:
  std::string folder_;
  std::shared_ptr<db::Database> db_;
  bool created_ = false;
};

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

// What the sign-on is handed of the open company (signon.h, proveUser): its name as the program shows
// it, whether this user can only read it, whether it is the demonstration company.
SignOnCompany companyForSignOn(const Company& co);

// A table open on the calling thread on the company for a scope, unless the thread has it open
// already (usable then when it is open on this company).
class OpenFor {
 public:
  OpenFor(db::File& f, const Company& co, int mode);
  OpenFor(db::File& f, const std::shared_ptr<db::Database>& database, int mode);
  ~OpenFor();
  OpenFor(const OpenFor&) = delete;
  OpenFor& operator=(const OpenFor&) = delete;
  bool ok() const { return ok_; }

 private:
  db::File& f_;
  bool ok_ = false, mine_ = false;
};

// Whether the program can keep a company folder's name whole: DATAPATH and CONTROLPATH keep 250
// characters, and a company opened through a longer name would keep its backups, attachments, reports
// and work files in another folder, named by the first 250 characters. False, with `error` naming the
// folder, its length and the width kept, for a longer absolute name.
bool companyFolderFits(const std::string& folder, std::string& error);

// One table of the dictionary and its rows.
struct TableRows {
  std::string name;          // "PREMP"
  std::string displayName;   // "PREmp"
  long long rows = -1;       // -1 when the table could not be read
};
// Every table of the dictionary with its row count, by name. Reads on the calling thread.
std::vector<TableRows> countRows(const Company& company);
// The same for an open database (a procedure thread that has no Company object: the current one).
std::vector<TableRows> countRows(const std::shared_ptr<db::Database>& database);
// The report of --report: the folder, then one line per table ("PREMP  PREmp  12"); false when a
// table could not be read (its line says so).
bool printReport(std::ostream& out, const Company& company);
// The end of that report: "Payroll setup:" with the company record (name, address, employer number,
// the federal values and its main accounts), the fiscal periods, the accounts, the tax tables with
// their lines, the states and the number of employees.
void printPayrollSetup(std::ostream& out, const Company& company);
// --check: the integrity check of the company database in `folder` (the database's own check, with
// the program's collations, and its column-type records), read only; nothing is created or changed.
// Prints the findings ("ok" when sound); 0 sound, 1 damaged or cannot be checked (said on err).
// A company on a server is checked as the user of the options (--user), signed on with his password.
int checkCompany(const Options& o, std::ostream& out, std::ostream& err);
// A command that signs `user` on to a server and changes nothing there (--check, the source of
// --copy-company): when his password was given him by another, to be changed at his first sign-on, why
// this one does not change it; "" when it need not be changed (or the mark cannot be read).
std::string givenPasswordLeftNote(const std::shared_ptr<db::Database>& database, const std::string& user,
                                  const std::string& command);
// A command that reads a company file itself and changes nothing (`command`: "--check", the source of
// "--copy-company"): its user (`user`, as --user gives him) proven first by his password, as at every
// sign-on and with the same count of tries and wait (proveUser, changing nothing: `left` says what a
// first sign-on would have chosen and was left), on the company's sign-on tables alone (openForSignOn).
// True at once for a folder without company.db: a server's company, whose server proves the user as it
// is opened, or no company (what reads it says why). False with the reason in `error`.
bool proveFileCommandUser(const std::string& folder, std::string& user, const PasswordSource& source,
                          const std::string& command, std::string& left, std::string& error);
// --copy-company: copies the company in `from` into the empty company `to` (made when missing),
// either of them an SQLite file or a folder whose connection file names a server; prints each
// table's rows. 0 when copied and checked, 1 with the reason on err (the target then holds nothing).
// A company on a server (at either end) is read or written as the user of the options (--user),
// signed on with his password there; the password hashes of a company file are not copied onto a
// server (each user's role keeps hers there).
int copyCompanyCommand(const Options& o, std::ostream& out, std::ostream& err);

// The company id a folder gives a company signed on to through it for the first time (the company
// keeps it from then on, whatever folder it is later opened through): the folder name's letters and
// digits in upper case, at most 5 ("Smith Co" is "SMITH"); "CO" when the name has none.
std::string companyIdFor(const std::string& folder);

// The company's identity row (COMPANYINFO), made when it has none and the company is writable: its id
// from the folder's name (companyIdFor) and the cost code length a new company keeps
// (data::kDefaultCostCodeLength). Returns the company's id.
std::string keepCompanyIdentity(const Company& company);
// The length of the cost code proper the company keeps: its identity row's, else
// data::kDefaultCostCodeLength.
int companyCostCodeLength(const Company& company);
// The country whose payroll the company keeps, as its identity row holds it ("Canada", "United
// States"; blank in a row made before it was kept, or without a row: the United States).
std::string companyCountry(const Company& company);

// The company's name as the program shows it (Windows-1252): its company record's, else its folder's.
std::string companyDisplayName(const Company& company);

// Whether the company is the demonstration company (its identity row says so), and the marking of
// it, done where the demonstration rows are made (--demo-year, --demo, --first).
bool companyIsDemonstration(const Company& co);
bool markDemonstration(const Company& co, std::string& error);

}  // namespace host
