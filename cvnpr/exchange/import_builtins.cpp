// The built-in timesheet import definitions and the companion employee file (see timesheet_import.h).
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cvnpr/exchange/timesheet_import.h"
#include "platform/data/globals.h"
#include "platform/data/tables/suite.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/employee_children.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/framework/changes.h"
#include "platform/suite/edit_currency.h"
#include "platform/ui/message.h"

namespace cvnpr::exchange {

namespace {

void BuiltInRecordError(const std::string& suffix) {
  ui::Message(rt::error() + suffix, "Record Error", ui::Icon::Exclamation, ui::Button::Ok);
}

void CreateDefaultImportType(bool ownExport) {
  db::clear(PRLIM.file());
  if (!db::primeAutoNumber(PRLIM.KEYLIMITID)) {
    BuiltInRecordError(" Auto Incrementing PRLimits");
    return;
  }
  PRLIM.ReportTitle = ownExport ? kOwnExportTitle : kAboutTimeTitle;
  PRLIM.Report = kTimesheetImportReport;
  PRLIM.UserID = USERID.clip();
  PRLIM.ModifyDate = rt::today();
  PRLIM.ReportType = "C";
  PRLIM.JobFrom = "MM/DD/YYYY";
  StoreTimesheetFieldList(ownExport ? std::string(kOwnExportNameFrom) + kOwnExportNameTo : std::string(kAboutTimeNameFrom));
  if (!db::add(PRLIM.file())) BuiltInRecordError(" Inserting PRLimits");
}

void UpgradeDefaultImportType() {
  PRLIM.Report = kTimesheetImportReport;
  PRLIM.ReportTitle = "";
  if (!db::set(PRLIM.KEYREPORT, PRLIM.KEYREPORT)) return;
  while (db::next(PRLIM.file()) && PRLIM.Report.clip() == kTimesheetImportReport) {
    if (PRLIM.ReportTitle.clip() != kOwnExportTitle) continue;
    if (PRLIM.NameFrom.view().substr(3, 3) != "X00") {
      PRLIM.NameFrom = kOwnExportNameFrom;
      PRLIM.NameTo = kOwnExportNameTo;
      if (!db::put(PRLIM.file())) BuiltInRecordError(" Saving PRLimits");
    }
    return;
  }
}

}  // namespace

bool IsOwnExportTitle(std::string_view title) {
  const std::string t = rt::clip(title);
  return t == kOwnExportTitle || t == "*Timesheets Exported from " + GNAME.clip();
}

bool IsBuiltInTitle(std::string_view title) { return IsOwnExportTitle(title) || rt::clip(title) == kAboutTimeTitle; }

void EnsureBuiltInImportTypes() {
  db::OpenTables open{&PRLIM.file()};
  bool own = false, aboutTime = false;
  PRLIM.Report = kTimesheetImportReport;
  PRLIM.ReportTitle = "";
  if (db::set(PRLIM.KEYREPORT, PRLIM.KEYREPORT))
    while (db::next(PRLIM.file()) && PRLIM.Report.clip() == kTimesheetImportReport) {
      own = own || PRLIM.ReportTitle.clip() == kOwnExportTitle;
      aboutTime = aboutTime || PRLIM.ReportTitle.clip() == kAboutTimeTitle;
    }
  if (own) UpgradeDefaultImportType();
  else CreateDefaultImportType(true);
  if (!aboutTime) CreateDefaultImportType(false);
}

// ---- the companion employee file ------------------------------------------------------------------

std::string CompanionEmployeeFile(std::string_view timesheetFile) {
  const std::string name = rt::clip(timesheetFile);
  const long p = rt::instring("PXP", rt::upper(name));
  if (p == 0) return {};
  return name.substr(0, static_cast<std::size_t>(p - 1)) + "PXE" + name.substr(static_cast<std::size_t>(p + 2));
}

namespace {

std::string Col(const std::string& line, std::size_t from, std::size_t len) {
  if (from - 1 >= line.size()) return {};
  return rt::clip(line.substr(from - 1, len));
}

long CompanionDate(const std::string& six) {
  if (six.size() != 6 || six == "000000" || !rt::numeric(six)) return 0;
  long d = 0;
  return ReadImportDate(six, "MMDDYY", d) == ValueStatus::Ok ? d : 0;
}

std::string CompanionZip(const std::string& nine) {
  if (rt::startsWith(nine, "0000")) return nine.substr(4, 5);
  return nine.substr(0, 5) + "-" + (nine.size() > 5 ? nine.substr(5, 4) : "");
}

std::string CompanionPhone(const std::string& ten) {
  const std::string area = ten.substr(0, 3), rest = ten.size() > 3 ? ten.substr(3) : "";
  const std::string local = rest.substr(0, 3) + "-" + (rest.size() > 3 ? rest.substr(3, 4) : "");
  return area == "000" ? local : "(" + area + ") " + local;
}

std::string MmDdYy(long d) {
  if (d == 0) return "000000";
  char b[16];
  std::snprintf(b, sizeof b, "%02d%02d%02d", rt::month(d), rt::day(d), rt::year(d) % 100);
  return b;
}

std::string SlashDate(long d) {
  if (d == 0) return "";
  char b[16];
  std::snprintf(b, sizeof b, "%02d/%02d/%02d", rt::month(d), rt::day(d), rt::year(d) % 100);
  return b;
}

}  // namespace

int ImportEmployeeInfo(std::string_view timesheetFile) {
  const std::string companion = CompanionEmployeeFile(timesheetFile);
  if (companion.empty()) return 0;
  if (!rt::fileExists(rt::nativePath(companion))) {
    ui::Message("Import File: " + companion + " is unavailable.", "Employee Info Not Imported", ui::Icon::Exclamation,
                ui::Button::Ok);
    return 0;
  }
  ImportFile file;
  if (!ReadImportFile(companion, file)) {
    ui::Message(file.problem, "Employee Info Not Imported", ui::Icon::Exclamation, ui::Button::Ok);
    return 0;
  }
  db::OpenTables open{&PRE.file(), &PRES.file(), &PREH.file(), &PRTT.file(), &SYS.file()};
  std::uint16_t single = 0, married = 0;
  if (db::set(PRTT.file()))
    while (db::next(PRTT.file()))
      if (PRTT.StateID.clip() == "US") {
        if (PRTT.TableName.clip() == "Single") single = PRTT.TableID;
        if (PRTT.TableName.clip() == "Married") married = PRTT.TableID;
      }
  db::set(SYS.file());
  db::next(SYS.file());
  const std::string companyState = SYS.PayrollState.clip().empty() ? SYS.State.clip() : SYS.PayrollState.clip();
  if (!fw::BeginChanges({&PRE.file(), &PRES.file(), &PREH.file()}, 5, "The employee file import")) return 0;
  auto fail = [&](const std::string& suffix) {
    BuiltInRecordError(suffix);
    db::rollback();
    return 0;
  };
  for (const ImportLine& line : file.lines) {
    const std::string& t = line.text;
    if (!t.empty() && t[0] == 'B') continue;
    const std::string ext = Col(t, 7, 15), last = Col(t, 22, 15), first = Col(t, 37, 14), middle = Col(t, 51, 1);
    const std::string zip = CompanionZip(rt::pad(Col(t, 130, 9), 9, '0'));
    const std::string phone = CompanionPhone(rt::pad(Col(t, 139, 10), 10, '0'));
    rt::Decimal dollars, cents;
    ReadNumber(Col(t, 181, 5), dollars);
    ReadNumber(Col(t, 186, 2), cents);
    const rt::Decimal rate = dollars + cents / rt::Decimal(100);
    const std::string marital = Col(t, 175, 1), status = Col(t, 252, 1);
    const std::string hire = rt::pad(Col(t, 237, 6), 6), term = rt::pad(Col(t, 243, 6), 6);
    PRE.ExternalID = ext;
    if (!db::get(PRE.KEYEXTERNALID)) {
      db::clear(PRE.file());
      if (!db::primeAutoNumber(PRE.KEYEMPLOYEEID)) return fail(" Autoincrementing PREmp");
      PRE.PayPeriods = 52;
      PRE.FICA = 1;
      PRE.ExternalID = ext;
      PRE.LastName = last;
      PRE.FirstName = first;
      PRE.Middle = middle;
      PRE.FullName = middle.empty() ? first + " " + last : first + " " + middle + ". " + last;
      PRE.Address1 = Col(t, 52, 30);
      PRE.Address2 = Col(t, 82, 30);
      PRE.City = Col(t, 112, 16);
      PRE.State = Col(t, 128, 2);
      PRE.Zip = zip;
      PRE.Phone = phone;
      PRE.Sex = Col(t, 149, 1) == "M" ? "Male" : "Female";
      PRE.SSN = static_cast<std::int32_t>(std::atol(Col(t, 150, 9).c_str()));
      PRE.BirthDate = CompanionDate(Col(t, 159, 6));
      PRE.TaxTable = marital == "M" ? married : single;
      const bool salaried = Col(t, 236, 1) == "S";
      PRE.PayType = salaried ? "Salary" : "Hourly";
      if (salaried) PRE.YearlySalary = rate;
      else PRE.RegularRate = rate.toDouble();
      PRE.HireDate = CompanionDate(hire);
      PRE.TerminationDate = CompanionDate(term);
      PRE.Status = status == "A" ? 1 : 0;
      const std::string state = PRE.State.clip().empty() ? companyState : PRE.State.clip();
      PRE.TaxState = state;
      PRE.WCompState = state;
      PRE.UnempState = state;
      PRE.LBState = state;
      if (!db::add(PRE.file())) return fail(" Inserting PREmp");
      const std::uint16_t id = PRE.EmployeeID;
      PRES.EmployeeID = id;
      PRES.StateID = state;
      if (!db::get(PRES.KEYEMPLOYEESTATE)) {
        db::clear(PRES.file());
        if (!db::primeAutoNumber(PRES.KEYRECORDID)) return fail(" Autoincrementing PREmpS");
        PRES.EmployeeID = id;
        PRES.StateID = state;
        std::uint16_t table = 0;
        if (db::set(PRTT.file()))
          while (db::next(PRTT.file()))
            if (PRTT.StateID.clip() == state) table = PRTT.TableID;
        PRES.TaxTable = table;
        if (!db::add(PRES.file())) return fail(" Inserting PREmpS");
      }
      continue;
    }
    // A known employee: the changes, each noted.
    std::vector<std::string> changes;
    rt::Decimal newRate;
    auto compare = [&](auto& field, const std::string& value, const char* label) {
      if (!rt::equalNoCase(field.clip(), value)) {
        changes.push_back(std::string(label) + field.clip() + " to " + value);
        field = value;
      }
    };
    compare(PRE.LastName, last, "Last name changed from ");
    compare(PRE.FirstName, first, "First name changed from ");
    compare(PRE.Address1, Col(t, 52, 30), "First address line changed from ");
    compare(PRE.Address2, Col(t, 82, 30), "Second address line changed from ");
    compare(PRE.City, Col(t, 112, 16), "City changed from ");
    compare(PRE.State, Col(t, 128, 2), "State changed from ");
    compare(PRE.Zip, zip, "Zip code changed from ");
    compare(PRE.Phone, phone, "Phone code changed from ");
    if (marital == "M" && PRE.TaxTable != married) {
      PRE.TaxTable = married;
      changes.push_back("Marital status changed to Married");
    } else if (marital == "S" && PRE.TaxTable != single) {
      PRE.TaxTable = single;
      changes.push_back("Marital status changed to Single");
    }
    // A salaried employee's rate is the yearly salary, compared and kept there.
    const bool salaried = PRE.PayType.clip() == "Salary";
    const rt::Decimal current = salaried ? rt::Decimal(PRE.YearlySalary) : rt::Decimal::fromDouble(PRE.RegularRate, 2);
    if (current != rate) {
      changes.push_back("Regular rate changed from " + ::EDITCURRENCY(current, "Amount", "") + " to " +
                        ::EDITCURRENCY(rate, "Amount", ""));
      if (salaried) PRE.YearlySalary = rate;
      else PRE.RegularRate = rate.toDouble();
      newRate = rate;
    }
    if (hire != MmDdYy(PRE.HireDate)) {
      changes.push_back("Hire date changed from " + SlashDate(PRE.HireDate) + " to " + hire);
      PRE.HireDate = CompanionDate(hire);
    }
    if (term != "000000" && term != MmDdYy(PRE.TerminationDate)) {
      changes.push_back("Termination date changed from " + SlashDate(PRE.TerminationDate) + " to " + term);
      PRE.TerminationDate = CompanionDate(term);
    }
    if (status == "A" && PRE.Status == 0) {
      PRE.Status = 1;
      changes.push_back("Set to Active");
    } else if (status != "A" && PRE.Status != 0) {
      PRE.Status = 0;
      changes.push_back("Set to Inactive");
    }
    if (changes.empty()) continue;
    if (!db::put(PRE.file())) return fail(" Saving PREmp");
    const std::uint16_t id = PRE.EmployeeID;
    db::clear(PREH.file());
    if (!db::primeAutoNumber(PREH.KEYRECORDID)) return fail(" Autoincrementing PREmpHst");
    PREH.EmployeeID = id;
    PREH.Date = rt::today();
    PREH.Type = "Auto";
    PREH.UserID = USERID.clip();
    PREH.NewWage = newRate;
    PREH.Description = "Changes made by timesheet import (" + USERID.clip() + ")";
    std::string memo = "List of Changes:";
    for (const std::string& c : changes) memo += "\r\n" + c.substr(0, 100);
    PREH.Memo = memo;
    if (!db::add(PREH.file())) return fail(" Inserting PREmpHst");
  }
  fw::CommitChanges("The employee file import");
  return 0;
}

}  // namespace cvnpr::exchange
