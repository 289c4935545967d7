// The company and the signed-on user: opening a company data folder, listing what it holds, and the
// data module's company, user and folder globals.
//
//   host::Company co;
//   if (!co.open("company", error)) ...              // creates the folder and every table when missing
//   host::printReport(std::cout, co);                // each table with its row count
//   if (!host::signOn(co, "SUP", error)) ...         // COMPANYID, USERID, DATAPATH, INIPATH ...
//   ...
//   host::signOff();                                 // the globals back to blank
//   co.close();
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace db {
class Database;
struct ServerSignOn;
}

namespace host {

struct Options;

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
// --copy-company: copies the company in `from` into the empty company `to` (made when missing),
// either of them an SQLite file or a folder whose connection file names a server; prints each
// table's rows. 0 when copied and checked, 1 with the reason on err (the target then holds nothing).
// A company on a server (at either end) is read or written as the user of the options (--user),
// signed on with his password there; the password hashes of a company file are not copied onto a
// server (each user's role keeps hers there).
int copyCompanyCommand(const Options& o, std::ostream& out, std::ostream& err);

// The folders of a signed-on user: the suite's INI folder (INIPATH: $CVN_INI_PATH, else
// $XDG_CONFIG_HOME/cvnpr, else $HOME/.config/cvnpr) and the application-data folder (APPDATAFOLDER:
// $CVN_APPDATA_PATH, else $XDG_DATA_HOME/cvnpr, else $HOME/.local/share/cvnpr).
std::string iniFolder();
std::string appDataFolder();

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

// Whether the signed-on company is the demonstration company (set by signOn, cleared by signOff).
bool signedOnToDemonstration();

// Signs `user` on to the open company: the company's first user (a company without users) is added to
// the users with every right; in a company with users the user must be one of them. Begins the
// program's session with the company (data::BeginSession; signOff ends it). Sets COMPANYID (the id
// kept in the company), COMPANYNAME (the company record's name, else the folder's name in
// Windows-1252), USERID, GNAME,
// DATAPATH, CONTROLPATH (the company folder, its bytes as the file system has them), INIPATH,
// APPDATAFOLDER (both made when missing, with the "Tessaly" folder the paycheck files go to),
// GLO.TEMPPATH, and from the user's USERFILE row EXECPR, GLO.LOGUSERACTIVITY, STARTX, STARTY, OPENMAX
// and MAXHEIGHT, and COSTCODELEN and COUNTRY from the company's identity row (companyCostCodeLength,
// companyCountry). False with a
// message, globals untouched, when refused.
bool signOn(const Company& company, const std::string& user, std::string& error);
// Every data-module global back to blank or zero.
void signOff();

// Tests: `step` runs in each sign-on after it has read the user's signed-on row (NETUSER) and before
// it writes it, where another program signing on as the same user may write it too. Empty: none.
void setSignOnStep(std::function<void()> step);
std::function<void()>& signOnStep();

}  // namespace host
