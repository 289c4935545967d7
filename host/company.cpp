#include "host/company.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <iomanip>
#include <optional>
#include <ostream>
#include <system_error>

#include "cvnpr/employees/demo_company.h"
#include "cvnpr/employees/employee_delete.h"
#include "cvnpr/setup/state_programs.h"
#include "host/company_staging.h"
#include "host/options.h"
#include "host/signon.h"
#include "host/users.h"
#include "platform/data/globals.h"
#include "platform/data/sessions.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/changes.h"
#include "platform/rt/errors.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"

namespace host {

namespace fs = std::filesystem;

namespace {

std::string lastError() {
  std::string text = rt::error();
  if (rt::errorCode() == 90 && !rt::fileError().empty()) text += ": " + rt::fileError();
  if (text.empty()) text = "error " + std::to_string(rt::errorCode());
  return text;
}

}  // namespace

OpenFor::OpenFor(db::File& f, const Company& co, int mode) : OpenFor(f, co.database(), mode) {}

OpenFor::OpenFor(db::File& f, const std::shared_ptr<db::Database>& database, int mode) : f_(f) {
  if (f_.isOpen()) {  // open already on this thread: usable when it is open on this company
    ok_ = f_.database() == database.get();
    if (!ok_) rt::setError(rt::err::FileAlreadyOpen);
    return;
  }
  ok_ = database && db::open(f_, database, mode);
  mine_ = ok_;
}

OpenFor::~OpenFor() {
  if (mine_) db::close(f_);
}

Company::~Company() { close(); }

bool companyFolderFits(const std::string& folder, std::string& error) {
  const std::size_t kept = data::kCompanyFolderCap;
  if (folder.size() <= kept) return true;
  error = "The company folder \"" + folder + "\" is " + std::to_string(folder.size()) +
          " characters long, and the program keeps at most " + std::to_string(kept) +
          " characters of a company's folder: choose a folder with a shorter path";
  return false;
}

bool Company::open(const std::string& folder, std::string& error, bool create, const db::ServerSignOn* as) {
  close();
  std::error_code ec;
  fs::path path = fs::absolute(fs::path(folder), ec);
  if (ec) {
    error = "The company folder \"" + folder + "\" cannot be used: " + ec.message();
    return false;
  }
  path = path.lexically_normal();
  std::string text = path.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  // refused before anything is made or opened
  if (!companyFolderFits(text, error)) {
    error += " (nothing was opened or made)";
    return false;
  }
  if (fs::exists(path, ec) && !fs::is_directory(path, ec)) {
    error = "The company folder \"" + text + "\" is a file, not a folder";
    return false;
  }
  // what a making of this company killed on the way left beside it goes (or what it moved in)
  CompanyStaging::clearLeftBeside(text);
  const bool hadDatabase = fs::exists(path / "company.db", ec) || fs::exists(path / db::kServerFileName, ec);
  if (!create && !hadDatabase) {
    error = fs::is_directory(path, ec) ? "The folder \"" + text + "\" holds no company (no company.db or " +
                                             db::kServerFileName + "): nothing was made"
                                       : "There is no company folder \"" + text + "\": nothing was made";
    return false;
  }
  // A company folder the program makes holds payroll: the owner's only.
  if (!fs::is_directory(path, ec) && !rt::makeOwnerOnlyFolder(text)) {
    error = "The company folder \"" + text + "\" cannot be made: " + lastError();
    return false;
  }
  rt::clearError();
  const db::ServerSignOn firstUser{"ADM", "", ""};
  auto database = db::Database::open(text, data::companyDictionary(), create, as ? as : &firstUser);
  if (!database) {
    // a server that cannot be reached is said in the clerk's words, with what to do, once
    std::string details, whatToDo;
    const std::string reason = rt::errorCode() == rt::err::FileSystemError && !rt::fileError().empty()
                                   ? fw::ReasonForClerk(rt::fileError(), details, whatToDo)
                                   : std::string();
    error = "The company in \"" + text + "\" cannot be opened: " +
            (whatToDo.empty() ? lastError() : reason + ".  " + whatToDo + (details.empty() ? "" : "\nDetails: " + details));
    return false;
  }
  folder_ = text;
  db_ = std::move(database);
  // A read-only company is opened all the same; warning() tells the user.
  created_ = !hadDatabase;
  db::Database::setCurrent(db_);
  // A state's one disability setting of before becomes its first insurance program, once. Should the
  // company be busy, the next opening moves it; posting refuses the state's checks meanwhile.
  if (!readOnly()) {
    std::string notMoved;
    cvnpr::MoveDisabilityToPrograms(notMoved);
  }
  return true;
}

bool Company::openForSignOn(const std::string& folder, std::string& error) {
  close();
  std::error_code ec;
  std::string text = fs::absolute(fs::path(folder), ec).lexically_normal().string();
  if (ec) text = folder;
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  if (!fs::exists(fs::path(text) / "company.db", ec)) {
    error = "The folder \"" + text + "\" holds no company file (company.db)";
    return false;
  }
  static const db::Dictionary signOnTables{&USERFILE_desc(), &USERPASSWORD_desc(), &SIGNONLOG_desc(),
                                           &COMPANYINFO_desc(), &SYSTEMS_desc()};
  rt::clearError();
  auto database = db::Database::open(text, signOnTables, false);
  if (!database) {
    error = "The company in \"" + text + "\" cannot be opened: " + lastError();
    return false;
  }
  folder_ = text;
  db_ = std::move(database);
  created_ = false;
  db::Database::setCurrent(db_);
  return true;
}

bool Company::readOnly() const { return db_ && db_->readOnly(); }

std::string Company::warning() const {
  if (!readOnly()) return {};
  return "The company in \"" + folder_ + "\" is read-only for this user: it can be looked at, but nothing can be saved.";
}

void Company::close() {
  if (!db_) return;
  if (db::inTransaction()) db::rollback();
  if (db::Database::current() == db_) data::EndSession();
  for (const data::TableEntry& t : data::tables()) {
    db::File& f = t.buffer();
    if (f.isOpen() && f.database() == db_.get()) db::close(f);
  }
  db_->disconnect();
  if (db::Database::current() == db_) db::Database::setCurrent(nullptr);
  db_.reset();
}

bool Company::fillDemo(std::string& error) {
  if (!db_) {
    error = "No company is open";
    return false;
  }
  db::Database::setCurrent(db_);
  rt::clearError();
  // A company with employees is left alone: it is no demonstration company by being opened so.
  const bool hadEmployees = [this] {
    OpenFor employees(PRE, *this, db::kReadOnly);
    return employees.ok() && db::records(PRE) > 0;
  }();
  if (!cvnpr::FillDemoCompany()) {
    error = "The demonstration rows cannot be added to the company: " + lastError();
    return false;
  }
  return hadEmployees || markDemonstration(*this, error);
}

std::vector<TableRows> countRows(const Company& company) { return countRows(company.database()); }

std::vector<TableRows> countRows(const std::shared_ptr<db::Database>& database) {
  std::vector<TableRows> out;
  auto count = [&](db::File& buffer) {
    TableRows r;
    r.name = buffer.desc().name;
    r.displayName = buffer.desc().displayName;
    OpenFor f(buffer, database, db::kReadOnly);
    if (f.ok()) r.rows = db::records(buffer);
    out.push_back(std::move(r));
  };
  // every table the company holds: the module's and the program's own (its identity, sessions ...)
  for (const data::TableEntry& t : data::tables())
    if (!t.alias) count(t.buffer());
  for (db::File* f : data::programTables()) count(*f);
  std::sort(out.begin(), out.end(), [](const TableRows& a, const TableRows& b) { return a.name < b.name; });
  return out;
}

bool printReport(std::ostream& out, const Company& company) {
  const std::vector<TableRows> rows = countRows(company);
  long long total = 0;
  bool ok = true;
  for (const auto& r : rows) {
    if (r.rows < 0) ok = false;
    else total += r.rows;
  }
  out << "Company folder: " << company.folder() << (company.created() ? " (created now)" : "") << "\n";
  out << "Tables: " << rows.size() << ", rows: " << total << "\n";
  for (const auto& r : rows) {
    out << "  " << std::left << std::setw(16) << r.name << std::setw(16) << r.displayName << std::right;
    if (r.rows < 0) out << "cannot be read";
    else out << std::setw(10) << r.rows;
    out << "\n";
  }
  printPayrollSetup(out, company);
  return ok;
}

void printPayrollSetup(std::ostream& out, const Company& company) {
  auto text = [](const std::string& s) { return rt::toUtf8(rt::clip(s)); };
  auto amount = [](const rt::Decimal& d) { return rt::trim(rt::format(d, "@n-15.2")); };
  out << "Payroll setup:\n";
  {
    OpenFor sys(SYS, company, db::kReadOnly);
    db::clear(SYS);
    if (!sys.ok() || !db::set(SYS) || !db::next(SYS)) {
      out << "  Company record: none\n";
    } else {
      std::string place = text(SYS.City.clip());
      if (!SYS.State.clip().empty()) place += (place.empty() ? "" : ", ") + SYS.State.clip();
      if (!SYS.Zip.clip().empty()) place += " " + text(SYS.Zip.clip());
      out << "  Company record: " << (SYS.CompanyName.clip().empty() ? "(no name)" : text(SYS.CompanyName.clip()));
      for (const std::string& part : {text(SYS.Address1.clip()), place})
        if (!part.empty()) out << ", " << part;
      out << "; federal ID " << (SYS.FedTaxID.clip().empty() ? "(none)" : text(SYS.FedTaxID.clip())) << "; payroll state "
          << (SYS.PayrollState.clip().empty() ? "(none)" : SYS.PayrollState.clip()) << "\n";
      out << "  Federal values: Social Security " << amount(SYS.SSRATE2.value()) << "% and " << amount(SYS.SSRATE.value())
          << "% up to " << amount(SYS.SSLIMIT.value()) << "; Medicare " << amount(SYS.MCRATE.value()) << "%, "
          << amount(SYS.MCADDITIONALRATE.value()) << "% more above " << static_cast<unsigned long>(SYS.MCADDITIONALTHRESHOLD)
          << "; FUTA " << amount(SYS.FEDUNEMPRATE.value()) << "% up to " << amount(SYS.FEDUNEMPLIMIT.value())
          << "; standard deductions " << amount(SYS.SINGLESTDDEDUCTION.value()) << " and "
          << amount(SYS.MARRIEDSTDDEDUCTION.value()) << "\n";
      out << "  Accounts of the company record: checking " << SYS.PRChecking.clip() << ", wages payable "
          << SYS.WagesPayable.clip() << ", federal withholding " << SYS.FederalTax.clip() << "\n";
    }
  }
  {
    OpenFor periods(GLF, company, db::kReadOnly);
    std::vector<std::string> lines;
    db::clear(GLF);
    if (periods.ok() && db::set(GLF.KEYFISCALPERIODUP))
      while (db::next(GLF))
        lines.push_back(std::to_string(GLF.FiscalPeriod) + " " + GLF.Label.clip() + " " +
                        rt::trim(rt::format(static_cast<long long>(GLF.StartDate), "@d2")) + " - " +
                        rt::trim(rt::format(static_cast<long long>(GLF.EndDate), "@d2")) + " " + GLF.Status.clip());
    out << "  Fiscal periods: " << lines.size() << "\n";
    for (const std::string& l : lines) out << "    " << l << "\n";
  }
  {
    OpenFor accounts(GLM, company, db::kReadOnly);
    std::vector<std::string> lines;
    db::clear(GLM);
    if (accounts.ok() && db::set(GLM.KEYACCOUNT))
      while (db::next(GLM)) lines.push_back(text(GLM.Account.clip()) + "  " + text(GLM.Description.clip()));
    out << "  Accounts: " << lines.size() << "\n";
    for (const std::string& l : lines) out << "    " << l << "\n";
  }
  {
    OpenFor tables(PRTT, company, db::kReadOnly), lines(PRTI, company, db::kReadOnly);
    std::vector<std::pair<std::uint16_t, std::string>> found;
    db::clear(PRTT);
    if (tables.ok() && db::set(PRTT.KEYSTATEID))
      while (db::next(PRTT)) found.emplace_back(PRTT.TableID, PRTT.StateID.clip() + " " + text(PRTT.TableName.clip()));
    out << "  Tax tables: " << found.size() << "\n";
    for (const auto& [id, name] : found) {
      std::string brackets;
      db::clear(PRTI);
      PRTI.TableID = id;
      if (lines.ok() && db::set(PRTI.KEYTABLEID, PRTI.KEYTABLEID))
        while (db::next(PRTI) && PRTI.TableID == id)
          brackets += (brackets.empty() ? "" : ", ") + amount(PRTI.Minimum.value()) + " " +
                      rt::trim(rt::Value(double(PRTI.Rate)).toString()) + "%";
      out << "    " << name << " (table " << id << "): " << (brackets.empty() ? "no lines" : brackets) << "\n";
    }
  }
  {
    OpenFor states(PRS, company, db::kReadOnly);
    std::string list;
    db::clear(PRS);
    if (states.ok() && db::set(PRS.KEYSTATEID))
      while (db::next(PRS))
        list += (list.empty() ? "" : ", ") + PRS.StateID.clip() + (PRS.Tax == 1 ? " (withholds)" : " (no withholding)");
    out << "  States: " << (list.empty() ? "none" : list) << "\n";
  }
  {
    OpenFor employees(PRE, company, db::kReadOnly);
    out << "  Employees: " << (employees.ok() ? std::to_string(db::records(PRE)) : std::string("cannot be read")) << "\n";
  }
}

std::string givenPasswordLeftNote(const std::shared_ptr<db::Database>& database, const std::string& user,
                                  const std::string& command) {
  OpenFor passwords(UPW.file(), database, db::kReadOnly);
  if (!passwords.ok() || !readPasswordRow(user) || UPW.MustChange == 0) return {};
  return givenPasswordLeftText(user, command);
}

bool proveFileCommandUser(const std::string& folder, std::string& user, const PasswordSource& source,
                          const std::string& command, std::string& left, std::string& error) {
  std::error_code ec;
  bool server = false;
  if (!fs::exists(fs::path(folder) / "company.db", ec) || db::folderStore(folder, server) != 0 || server) return true;
  Company co;
  if (!co.openForSignOn(folder, error)) return false;
  const bool proven = proveUser(companyForSignOn(co), user, source, error, SignOnChanges{true, command}, &left);
  co.close();
  return proven;
}

namespace {

// The rows of the employees' tables whose employee is gone, read as `as` (the company's server) or
// from the company file; nothing of the company is brought up or written (no table is declared to the
// open, so none is changed).
bool rowsOfEmployeesGone(const std::string& folder, const db::ServerSignOn* as, std::vector<std::string>& found) {
  const std::shared_ptr<db::Database> previous = db::Database::current();
  const std::shared_ptr<db::Database> company = db::Database::open(folder, db::Dictionary{}, false, as);
  if (!company) return false;
  db::Database::setCurrent(company);
  const bool read = cvnpr::FindRowsOfEmployeesGone(found);
  db::Database::setCurrent(previous);
  return read;
}

}  // namespace

int checkCompany(const Options& o, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  std::string text = fs::absolute(fs::path(o.folder), ec).lexically_normal().string();
  if (ec) text = o.folder;
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  std::vector<std::string> findings;
  rt::clearError();
  std::string user = o.user, error;
  // On a company file its user is proven first, as at every sign-on (on a server, as it is opened).
  if (std::string left; !proveFileCommandUser(text, user, passwordSourceFor(o), "--check", left, error)) {
    err << error << "\n";
    return 1;
  } else if (!left.empty()) {
    err << left << "\n";
  }
  std::optional<db::ServerSignOn> took;   // the server's sign-on, when the company is on one
  std::vector<std::string> orphans;
  const bool checked = signOnToServer(text, user, passwordSourceFor(o), error, [&](const db::ServerSignOn& as, std::string& why) {
    if (!db::checkIntegrity(text, findings, &as)) {
      why = "The company in \"" + text + "\" cannot be checked: " + lastError();
      return false;
    }
    bool server = false;
    if (fs::exists(fs::path(text) / db::kServerFileName, ec) && db::folderStore(text, server) == 0 && server) took = as;
    // A sound company is read for rows whose employee is gone (a delete that stopped half-way).
    if (findings.size() == 1 && findings.front() == "ok") {
      if (!rowsOfEmployeesGone(text, server ? &as : nullptr, orphans)) {
        why = "The company in \"" + text + "\" cannot be checked: " + lastError();
        return false;
      }
      if (!orphans.empty()) findings = orphans;
    }
    return true;
  });
  if (!checked) {
    err << error << "\n";
    return 1;
  }
  if (took)
    if (const std::string note = givenPasswordLeftNote(db::Database::open(text, data::companyDictionary(), false, &*took),
                                                       took->user, "--check");
        !note.empty())
      err << note << "\n";
  out << "Company folder: " << text << "\n";
  for (const std::string& f : findings) out << f << "\n";
  const bool sound = findings.size() == 1 && findings.front() == "ok";
  if (!sound) err << (orphans.empty() ? "The company database is damaged.\n" : "The company holds rows whose employee is gone.\n");
  return sound ? 0 : 1;
}

// The company's id, kept in the company: its identity row's, made from the name of the folder it is
// signed on through the first time. A company this user cannot write that has none yet is known by
// the folder's form, which is not kept.
std::string keepCompanyIdentity(const Company& company) {
  const std::string derived = companyIdFor(company.folder());
  OpenFor info(COINF, company, db::kReadWriteDenyNone);
  if (!info.ok()) return derived;
  for (int attempt = 0; attempt < 2; ++attempt) {
    COINF.RecordID = 1;
    if (db::get(COINF.KEYRECORDID) && !COINF.CompanyID.clip().empty()) return COINF.CompanyID.clip();
    if (company.readOnly()) break;
    db::clear(COINF);
    COINF.RecordID = 1;
    COINF.CompanyID = derived;
    COINF.Created = rt::today();
    COINF.CostCodeLength = data::kDefaultCostCodeLength;
    if (db::add(COINF)) break;
    // made by another program at the same moment (40): theirs is read on the next round
  }
  return derived;
}

std::string companyCountry(const Company& company) {
  OpenFor info(COINF, company, db::kReadOnly);
  if (info.ok()) {
    db::clear(COINF);
    COINF.RecordID = 1;
    if (db::get(COINF.KEYRECORDID)) return COINF.Country.clip();
  }
  return {};
}

int companyCostCodeLength(const Company& company) {
  OpenFor info(COINF, company, db::kReadWriteDenyNone);
  if (info.ok()) {
    db::clear(COINF);
    COINF.RecordID = 1;
    if (db::get(COINF.KEYRECORDID) && COINF.CostCodeLength != 0) return int(COINF.CostCodeLength);
  }
  return data::kDefaultCostCodeLength;
}

std::string companyIdFor(const std::string& folder) {
  std::string name = fs::path(folder).lexically_normal().filename().string();
  if (name.empty()) name = fs::path(folder).lexically_normal().parent_path().filename().string();
  std::string id;
  for (char c : name) {
    if (id.size() == 5) break;
    if (std::isalnum(static_cast<unsigned char>(c))) id += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return id.empty() ? "CO" : id;
}

// The company's name from its company record, else the folder's name (the file system's UTF-8 turned
// into the program's own code page, so the name shows as written).
std::string companyDisplayName(const Company& company) {
  std::string companyName;
  {
    OpenFor sys(SYS, company, db::kReadOnly);
    if (sys.ok() && db::set(SYS) && db::next(SYS)) companyName = SYS.CompanyName.clip();
  }
  if (companyName.empty()) companyName = rt::fromUtf8(fs::path(company.folder()).filename().string());
  return companyName;
}

bool openCompanyAs(Company& co, const std::string& folder, std::string& user, const PasswordSource& source,
                   std::string& error, bool create) {
  return signOnToServer(folder, user, source, error, [&](const db::ServerSignOn& as, std::string& why) {
    return co.open(folder, why, create, &as);
  });
}

SignOnCompany companyForSignOn(const Company& co) {
  return SignOnCompany{companyDisplayName(co), co.readOnly(), companyIsDemonstration(co)};
}

bool companyIsDemonstration(const Company& co) {
  if (!co.isOpen()) return false;
  OpenFor info(COINF, co, db::kReadOnly);
  if (!info.ok()) return false;
  db::clear(COINF);
  COINF.RecordID = 1;
  return db::get(COINF.KEYRECORDID) && COINF.Demonstration == 1;
}

bool markDemonstration(const Company& co, std::string& error) {
  keepCompanyIdentity(co);
  OpenFor info(COINF, co, db::kReadWriteDenyNone);
  db::clear(COINF);
  COINF.RecordID = 1;
  if (info.ok() && db::get(COINF.KEYRECORDID)) {
    COINF.Demonstration = 1;
    if (db::put(COINF)) return true;
  }
  error = "The demonstration company cannot be marked as such: " +
          (rt::errorCode() == rt::err::FileSystemError && !rt::fileError().empty() ? rt::fileError() : lastError());
  return false;
}

}  // namespace host
