#include "cvnpr/employees/demo_company.h"

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/checks/paycheck_window.h"

#include <vector>

#include "cvnpr/setup/setup.h"
#include "cvnpr/timesheets/timesheets.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"

namespace cvnpr {
namespace {

struct DemoEmployee {
  const char* last;
  const char* first;
  const char* middle;
  const char* classification;
  int kind;   // 0 active, 1 inactive, 2 terminated
};

const DemoEmployee kEmployees[] = {
    {"Abbott", "Grace", "Ann", "Carpenter", 0},    {"Baker", "Henry", "", "Laborer", 0},
    {"Castillo", "Maria", "Luz", "Foreman", 0},    {"Dawson", "Peter", "J", "Operator", 0},
    {"Ellis", "Nora", "", "Laborer", 1},           {"Fischer", "Karl", "", "Electrician", 0},
    {"Garcia", "Luis", "A", "Laborer", 0},         {"Hughes", "Tom", "", "Operator", 2},
    {"Ito", "Ken", "", "Carpenter", 0},            {"Jensen", "Eva", "M", "Office", 0},
    {"Kowalski", "Adam", "", "Laborer", 1},        {"Lambert", "Claire", "", "Office", 0},
    {"Moreno", "Diego", "R", "Foreman", 0},        {"Nguyen", "Linh", "", "Electrician", 0},
    {"O'Brien", "Sean", "", "Laborer", 2},         {"Patel", "Ravi", "K", "Engineer", 0},
    {"Quinn", "Molly", "", "Office", 0},           {"Rossi", "Marco", "", "Carpenter", 0},
    {"Schmidt", "Anna", "", "Laborer", 1},         {"Turner", "James", "E", "Superintendent", 0},
    {"Underwood", "Beth", "", "Office", 2},        {"Vargas", "Ana", "", "Laborer", 0},
    {"Walsh", "Liam", "", "Operator", 0},          {"Xu", "Wei", "", "Engineer", 0},
    {"Young", "Olivia", "", "Laborer", 0},         {"Zimmer", "Paul", "", "Superintendent", 1},
    {"Smith", "Robert", "  Lee", "Foreman", 0},    {"Smith", "Robert", "", "Laborer", 0},
    {"Carter", "Diane", "", "Executive", 0},       {"Brooks", "Owen", "", "Laborer", 0},
};

bool addTaxTable(std::uint16_t id, const char* state, const char* name) {
  db::clear(PRTT);
  PRTT.TableID = id;
  PRTT.StateID = state;
  PRTT.TableName = name;
  return db::add(PRTT);
}

}  // namespace

DemoTables::~DemoTables() {
  for (db::File* f : files_) db::close(*f);
}

bool DemoTables::open(db::File& f) {
  if (f.isOpen()) return true;
  if (!db::open(f)) return false;
  files_.push_back(&f);
  return true;
}

bool FillDemoCompany() {
  DemoTables o;
  for (db::File* f : {&PRE.file(), &PRTR.file(), &PRP.file(), &PRTT.file(), &PRES.file(), &USR.file(), &DPL.file()})
    if (!o.open(*f)) return false;
  if (db::records(PRE) > 0) return FillDemoTimesheets();   // a company from before the batch was added gets it
  const long today = rt::today();
  const int year = rt::year(today);
  std::uint16_t id = 0;
  for (const DemoEmployee& e : kEmployees) {
    ++id;
    db::clear(PRE);
    PRE.EmployeeID = id;
    PRE.LastName = e.last;
    PRE.FirstName = e.first;
    PRE.Middle = e.middle;
    PRE.FullName = std::string(e.first) + " " + e.last;
    PRE.Classification = e.classification;
    PRE.Status = e.kind == 0 ? 1 : 0;
    if (e.kind == 2) PRE.TerminationDate = today - 30 * id;
    PRE.HireDate = rt::date(3, static_cast<long>(id % 28) + 1, year - 1 - id % 6);
    PRE.SSN = static_cast<std::int32_t>(500000000 + id * 1237);
    PRE.ExternalID = "X" + std::to_string(1000 + id);
    PRE.Phone = "(801) 555-" + std::to_string(1000 + id);
    PRE.Email = std::string(e.first) + "." + e.last + "@example.com";
    PRE.Address1 = std::to_string(100 + id * 7) + (id % 2 ? " Main St." : " Canyon Rd.");
    PRE.City = id % 3 ? "Provo" : "Ogden";
    PRE.State = "UT";
    PRE.Zip = std::to_string(84600 + id);
    PRE.TaxTable = id % 2 ? 1 : 2;
    PRE.FICA = 1;   // Social Security and Medicare withheld, as for any new employee
    PRE.DirectDeposit = id % 4 == 0 ? 1 : 0;
    PRE.PayType = id % 5 == 0 ? "Salary" : "Hourly";
    if (id % 5 == 0) {
      PRE.YearlySalary = rt::Decimal(52000 + 1300 * id);
      PRE.PayPeriods = 26;
    }
    PRE.Superintendent = std::string(e.classification) == "Superintendent" ? 1 : 0;
    PRE.Executive = std::string(e.classification) == "Executive" ? 1 : 0;
    if (std::string(e.last) == "Smith" && std::string(e.middle).empty()) PRE.PreferredName = "Bob", PRE.Suffix = "Jr.";
    if (!db::add(PRE)) return false;
    // Utah employees: their state row carries the Utah table matching their federal one.
    db::clear(PRES);
    if (!db::primeAutoNumber(PRES.KEYRECORDID)) return false;
    PRES.EmployeeID = id;
    PRES.StateID = "UT";
    PRES.TaxTable = PRE.TaxTable == 1 ? 11 : 12;
    if (!db::add(PRES)) return false;
  }
  // Wages: a paycheck for most active employees, this year's figures for the first ones. Brooks (the
  // last) has neither and can be deleted; Abbott has both.
  for (std::uint16_t e = 1; e < id; ++e) {
    if (e % 3 == 0) continue;
    db::clear(PRTR);
    if (!db::primeAutoNumber(PRTR.KEYTRANSID)) return false;
    PRTR.EmployeeID = e;
    PRTR.CheckNo = std::to_string(5000 + e);
    PRTR.CheckDate = today - 7;
    PRTR.PeriodEndDate = today - 9;
    PRTR.GrossPay = rt::Decimal(1200 + e * 10);
    PRTR.NetPay = rt::Decimal(950 + e * 8);
    PRTR.Paid = 1;  // a paycheck already paid
    if (!db::add(PRTR)) return false;
    if (e > 6) continue;
    db::clear(PRP);
    if (!db::primeAutoNumber(PRP.KEYRECORDID)) return false;
    PRP.EmployeeID = e;
    PRP.EarningsYear = static_cast<std::uint16_t>(year);
    PRP.YTDFedGrossUser = rt::Decimal(1200 + e * 10);
    if (!db::add(PRP)) return false;
  }
  if (db::records(PRTT) == 0) {
    if (!addTaxTable(1, "US", "Single") || !addTaxTable(2, "US", "Married") || !addTaxTable(0, "UT", "Single") ||
        !addTaxTable(0, "UT", "Married"))
      return false;
  }
  db::clear(DPL);
  if (!db::primeAutoNumber(DPL.KEYRECORDID)) return false;
  DPL.FieldName = "PRE Classification";
  DPL.StringVal = "Foreman";
  DPL.Color = 0x80FFFF;   // light yellow
  if (!db::add(DPL)) return false;
  db::clear(USR);
  USR.UserID = "ADM";
  if (!db::get(USR.KEYUSERID)) {
    db::clear(USR);
    USR.UserID = "ADM";
    GrantEveryRight();
    USR.LogUserActivity = 2;  // deletes and changes of employees leave user-log rows
    if (!db::add(USR)) return false;
  }
  if (!FillDemoSetup()) return false;
  if (!FillDemoBatches()) return false;
  if (!FillDemoTimesheets()) return false;
  return FillDemoPayroll();
}

void GrantEveryRight() {
  USR.EmployeeTabs = "11111111111111111111";
  USR.WageAccess = 1;
  USR.EmployeeAccess = 1;
  USR.ExecutivePayroll = 1;
  USR.ShowPayAmounts = 1;
  USR.PostPayroll = 1;
  USR.EnterHandchecks = 1;
  USR.EnterVoids = 1;
  USR.EditWCCodes = 1;
  USR.EditLiabCodes = 1;
  USR.EditCertifiedCodes = 1;
  USR.EditUnions = 1;
  USR.CommissionAccess = 1;
  USR.EditCheckMessages = 1;
  USR.ShowBalances = 1;
  USR.ManageUsers = 1;
}

std::shared_ptr<db::Database> OpenDemoCompany(std::string_view folder, std::string& error) {
  auto db = db::Database::open(folder, data::companyDictionary());
  if (!db) {
    error = "The company in " + std::string(folder) + " could not be opened: " + rt::error();
    return nullptr;
  }
  auto previous = db::Database::current();
  db::Database::setCurrent(db);
  bool ok = FillDemoCompany();
  if (!ok) error = "The demo company could not be filled: " + rt::error();
  db::Database::setCurrent(previous);
  return ok ? db : nullptr;
}

}  // namespace cvnpr
