// The payroll service transfer (ExportPaychex): the timesheets of the tagged batches as the service's
// four fixed-width files (time, employees, deductions, direct deposits) in a transfer folder.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/exchange/exchange_exports.h"
#include "cvnpr/frame/module.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/employee_children.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/data/tables/suite.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/strings.h"
#include "platform/suite/auto_entry.h"
#include "platform/suite/components.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/driver.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprimp_exports);

namespace cvnpr {

namespace {

using rt::Decimal;
using rt::FixedAlign;
using rt::FixedRecord;

constexpr const char* kPsZeroAmount = "0000000.00";
constexpr const char* kPsZeroRate = "000000.000";

std::string psIniFile() { return rt::joinPath(INIPATH.clip(), kPayrollServiceIni); }

std::string psFolderFile(const std::string& folder, const std::string& name) { return rt::joinPath(folder, name); }

PayrollServiceFault& psFault() {
  static PayrollServiceFault fault;
  return fault;
}

bool psStep(std::string_view step, const std::string& name) {
  if (!psFault() || psFault()(step, name)) return true;
  rt::setFileErrorFromErrno(EIO, name);
  return false;
}

struct PsFile {
  std::string name;
  const std::string* text;
};

// The service reads the four files together, so they replace the older ones as one set: each is
// written whole to a new file beside its target, the older files are moved aside, and the new ones
// renamed into place. Any failure on the way puts every older file back and removes the new ones,
// so the folder holds the whole new set or the whole old one, never a mixture.
bool psReplaceSet(const std::string& folder, const std::vector<PsFile>& files, std::string& error) {
  const std::string native = rt::nativePath(folder);
  std::vector<std::string> fresh(files.size()), aside(files.size()), targets(files.size());
  std::vector<bool> moved(files.size(), false), placed(files.size(), false);
  auto undo = [&] {
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (placed[i]) ::unlink(targets[i].c_str());
      if (moved[i]) ::rename(aside[i].c_str(), targets[i].c_str());
      else if (!aside[i].empty()) ::unlink(aside[i].c_str());
      if (!fresh[i].empty() && !placed[i]) ::unlink(fresh[i].c_str());
    }
  };
  auto fail = [&](const std::string& name) {
    const std::string why = rt::clip(rt::error());
    undo();
    error = "The file " + psFolderFile(folder, name) + " could not be written.|" + why;
    return false;
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    const PsFile& f = files[i];
    targets[i] = rt::nativePath(psFolderFile(folder, f.name));
    if (!psStep("write", f.name)) return fail(f.name);
    const int fd = rt::createTempFile(fresh[i], "." + f.name + ".", ".new", native);
    if (fd < 0) return fail(f.name);
    const std::string& text = *f.text;
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    const bool whole = done == text.size() && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !whole) {
      rt::setFileErrorFromErrno(errno ? errno : EIO, fresh[i]);
      return fail(f.name);
    }
  }
  // The older files aside, each under a new name of its own.
  for (std::size_t i = 0; i < files.size(); ++i) {
    struct stat st {};
    if (::lstat(targets[i].c_str(), &st) != 0) continue;   // no older file
    if (!psStep("aside", files[i].name)) return fail(files[i].name);
    const int fd = rt::createTempFile(aside[i], "." + files[i].name + ".", ".old", native);
    if (fd < 0) return fail(files[i].name);
    ::close(fd);
    if (::rename(targets[i].c_str(), aside[i].c_str()) != 0) {
      rt::setFileErrorFromErrno(errno, targets[i]);
      return fail(files[i].name);
    }
    moved[i] = true;
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!psStep("replace", files[i].name)) return fail(files[i].name);
    if (::rename(fresh[i].c_str(), targets[i].c_str()) != 0) {
      rt::setFileErrorFromErrno(errno, targets[i]);
      return fail(files[i].name);
    }
    placed[i] = true;
  }
  for (const std::string& old : aside)
    if (!old.empty()) ::unlink(old.c_str());
  return true;
}

// The marital mark: "S" when the employee's withholding table's name begins with S.
std::string psMaritalMark() {
  PRTT.TableID = PRE.TaxTable;
  const bool found = db::get(PRTT.KEYTABLEID);
  return found && !PRTT.TableName.view().empty() && PRTT.TableName.view()[0] == 'S' ? "S" : "M";
}

std::string psEthnicMark() {
  static const char* const names[] = {"Caucasian", "African American", "Hispanic", "Asian",
                                      "American Indian", "Pacific", "Mixed"};
  const std::string code = PRE.EthnicCode.clip();
  for (int i = 0; i < 7; ++i)
    if (code == names[i]) return std::to_string(i + 1);
  return "1";
}

// The employee's deposit account row: the one the direct-deposit account number names, else the
// account of the employee's first deduction that deposits into an account; false when neither.
bool psFindDepositAccount() {
  const std::string n = rt::trim(PRE.DirectDepAccountNumber.view());
  if (!n.empty() && n.size() < 10 && n.find_first_not_of("0123456789") == std::string::npos) {
    PRDD.RecordID = static_cast<std::uint32_t>(std::stoul(n));
    if (db::get(PRDD.KEYRECORDID) && PRDD.EmployeeID == PRE.EmployeeID) return true;
  }
  const PREMPD_Record keep = PRED.record();
  std::uint32_t account = 0;
  PRED.EmployeeID = PRE.EmployeeID;
  if (db::set(PRED.KEYEMPLOYEEID, PRED.KEYEMPLOYEEID))
    while (account == 0 && db::next(PRED.file()) && PRED.EmployeeID == PRE.EmployeeID) account = PRED.DDAccountID;
  PRED.record() = keep;
  if (account == 0) return false;
  PRDD.RecordID = account;
  return db::get(PRDD.KEYRECORDID) && PRDD.EmployeeID == PRE.EmployeeID;
}

}  // namespace

PayrollServiceSettings ReadPayrollServiceSettings() {
  const std::string ini = psIniFile();
  PayrollServiceSettings s;
  s.companyId = rt::getIni(kPayrollServiceSection, "Paychex Company ID", "", ini);
  s.folder = rt::getIni(kPayrollServiceSection, "Paychex Transfer Folder", kPayrollServiceDefaultFolder, ini);
  s.division = rt::getIni(kPayrollServiceSection, "Paychex Division", "", ini);
  s.branch = rt::getIni(kPayrollServiceSection, "Paychex Branch", "", ini);
  return s;
}

void StorePayrollServiceSettings(const PayrollServiceSettings& s) {
  const std::string ini = psIniFile();
  rt::putIni(kPayrollServiceSection, "Paychex Company ID", rt::clip(s.companyId), ini);
  rt::putIni(kPayrollServiceSection, "Paychex Transfer Folder", rt::clip(s.folder), ini);
  rt::putIni(kPayrollServiceSection, "Paychex Division", rt::clip(s.division), ini);
  rt::putIni(kPayrollServiceSection, "Paychex Branch", rt::clip(s.branch), ini);
}

std::string PayrollServiceEmployeeNumber() {
  std::string id = PRE.ExternalID.clip();
  if (id.empty()) id = std::to_string(PRE.EmployeeID);
  if (id.size() > 6) id = id.substr(0, 6);
  return std::string(6 - id.size(), ' ') + id;
}

std::vector<PayrollServiceTime> PayrollServiceTimeEntries() {
  const PRTIMDET_Record& l = PRTD.record();
  std::vector<PayrollServiceTime> q;
  const bool job = !l.JobID.clip().empty();
  auto is = [&](const auto& account, const auto& costCode) {
    return job ? (!costCode.clip().empty() && l.CostCode.clip() == costCode.clip())
               : (!account.clip().empty() && l.GLAccount.clip() == account.clip());
  };
  if (l.RegHours.value() != Decimal()) {
    const char* code = is(SYS.VacationPay, SYS.VacationPayCostCode) ? "E V" : is(SYS.SickPay, SYS.SickPayCostCode) ? "E S" : "E01";
    q.push_back({l.RegHours.value(), Decimal::fromDouble(l.RegRate, 3), Decimal(), code});
  }
  if (l.OvtHours.value() != Decimal()) q.push_back({l.OvtHours.value(), Decimal::fromDouble(l.OvtRate, 3), Decimal(), "E02"});
  if (l.PremiumHours.value() != Decimal())
    q.push_back({l.PremiumHours.value(), Decimal::fromDouble(l.PremiumRate, 3), Decimal(), "E03"});
  if (q.empty()) {
    const char* code = l.RecordType == 3 ? "E B" : l.RecordType == 4 ? "DRI" : l.RecordType == 5 ? "D M" : l.RecordType == 6 ? "E05" : nullptr;
    if (code) q.push_back({Decimal(), Decimal(), l.Amount.value(), code});
  }
  return q;
}

FixedRecord PayrollServiceTimeRecord(const PayrollServiceTime& t) {
  const PRTIMDET_Record& l = PRTD.record();
  const bool job = !l.JobID.clip().empty();
  long y = 0;
  int m = 0, d = 0;
  if (long(l.Date) > 0) rt::civilOf(long(l.Date), y, m, d);
  FixedRecord r(159);
  r.put(1, 6, PayrollServiceEmployeeNumber(), "employee number")
      .put(7, 25, PRE.FullName.view(), "full name", FixedAlign::Left, true)
      .put(32, 6, job ? l.JobID.view() : l.GLAccount.view(), "job or account")
      .put(38, 12, job ? l.CostCode.view() : std::string_view(), "cost code")
      .blank(50, 1)
      .put(51, 3, t.code, "earnings code")
      .put(54, 9, t.rate, "@n-_9.3", "rate")
      .put(63, 8, t.hours, "@n-_8.2", "hours")
      .put(71, 4, static_cast<long long>(y), "@n_4", "year")
      .put(75, 2, static_cast<long long>(m), "@n02", "month")
      .put(77, 2, static_cast<long long>(d), "@n02", "day")
      .blank(79, 4)
      .put(83, 9, t.amount, "@n-_9.2", "amount")
      .blank(92, 27)
      .put(119, 11, static_cast<long long>(long(PRE.SSN)), "@p###-##-####p", "social security number")
      .blank(130, 30);
  return r;
}

FixedRecord PayrollServiceEmployeeRecord(const PayrollServiceSettings& s) {
  const PREMP_Record& e = PRE.record();
  const std::string marital = psMaritalMark();
  FixedRecord r(533);
  r.put(1, 4, s.companyId, "company ID")
      .put(5, 6, PayrollServiceEmployeeNumber(), "employee number")
      .put(11, 6, s.division, "division")
      .put(17, 6, s.branch, "branch")
      .put(23, 6, e.Classification.view(), "classification")
      .put(29, 30, e.LastName.view(), "last name", FixedAlign::Left, true)
      .put(59, 20, e.FirstName.view(), "first name", FixedAlign::Left, true)
      .put(79, 30, e.Address1.view(), "address 1", FixedAlign::Left, true)
      .put(109, 30, e.Address2.view(), "address 2", FixedAlign::Left, true)
      .put(139, 20, e.City.view(), "city", FixedAlign::Left, true)
      .put(159, 2, e.State.view(), "state")
      .put(161, 10, e.Zip.view(), "zip")
      .put(171, 20, e.Phone.view(), "phone")
      .put(191, 11, static_cast<long long>(long(e.SSN)), "@p###-##-####p", "social security number")
      .put(202, 8, static_cast<long long>(long(e.BirthDate)), "@d01", "birth date")
      .put(210, 8, static_cast<long long>(long(e.HireDate)), "@d01", "hire date")
      .blank(218, 44)
      .put(262, 1, e.Status == 0 && long(e.TerminationDate) != 0 ? "T" : "", "status mark")
      .put(263, 8, static_cast<long long>(long(e.TerminationDate)), "@d01b", "termination date")
      .put(271, 1, rt::trim(e.Sex.view()).substr(0, 1), "sex")
      .put(272, 2, e.FedExempt.value(), "@n02", "federal exemptions")
      .put(274, 2, e.StateExempt.value(), "@n02", "state exemptions")
      .put(276, 1, marital, "marital mark")
      .put(277, 1, marital, "marital mark again")
      .put(278, 2, e.PayPeriods.value(), "@n02", "pay periods")
      .put(280, 10, Decimal::fromDouble(e.RegularRate, 4), "@n-_10.4", "regular rate")
      .put(290, 10, Decimal::fromDouble(e.OvertimeRate, 4), "@n-_10.4", "overtime rate")
      .put(300, 10, Decimal::fromDouble(e.PremiumRate, 4), "@n-_10.4", "premium rate")
      .put(310, 10, "00000.0000", "rate 4")
      .put(320, 10, "00000.0000", "rate 5")
      .put(330, 10, e.YearlySalary.value(), "@n-_10.2", "yearly salary")
      .put(340, 1, "N", "flag 340")
      .blank(341, 3)
      .put(344, 1, psEthnicMark(), "ethnic mark")
      .blank(345, 11)
      .put(356, 1, "N", "flag 356")
      .blank(357, 6)
      .put(363, 2, e.TaxState.view(), "tax state")
      .put(365, 2, e.UnempState.view(), "unemployment state")
      .put(367, 2, e.UnempState.view(), "unemployment state again")
      .put(369, 23, std::string(23, 'N'), "23 flags")
      .put(392, 10, e.AdditionalFederal.value(), "@n-_10.2", "additional federal")
      .put(402, 10, kPsZeroAmount, "amount 402")
      .put(412, 10, kPsZeroRate, "rate 412")
      .put(422, 10, kPsZeroRate, "rate 422")
      .put(432, 10, kPsZeroAmount, "amount 432")
      .put(442, 10, kPsZeroAmount, "amount 442")
      .put(452, 10, kPsZeroRate, "rate 452")
      .put(462, 10, kPsZeroRate, "rate 462")
      .blank(472, 32)
      .put(504, 10, kPsZeroAmount, "amount 504")
      .put(514, 10, kPsZeroAmount, "amount 514")
      .put(524, 10, kPsZeroAmount, "amount 524");
  return r;
}

FixedRecord PayrollServiceDeductionRecord(const PayrollServiceSettings& s) {
  const PREMPD_Record& d = PRED.record();
  std::string goal = kPsZeroAmount;
  if (d.Limit.value() != Decimal()) {
    PRD.DedNumber = d.DedNumber;
    if (db::get(PRD.KEYDEDNUMBER) && PRD.LimitBase.clip() == "Deduction" && PRD.ReduceLimit == 0)
      goal = rt::format(d.Limit.value(), "@n-_10.2");
  }
  FixedRecord r(93);
  r.put(1, 4, s.companyId, "company ID")
      .put(5, 6, PayrollServiceEmployeeNumber(), "employee number")
      .put(11, 1, "D", "record kind")
      .put(12, 2, d.DedDescription.view(), "deduction code", FixedAlign::Left, true)
      .blank(14, 1)
      .put(15, 10, Decimal::fromDouble(d.Rate, 4), "@n-_10.4", "rate")
      .put(25, 9, "000000.00", "amount 25")
      .put(34, 11, "00000000.00", "amount 34")
      .blank(45, 9)
      .put(54, 2, "01", "frequency")
      .blank(56, 3)
      .put(59, 5, d.MonthlyLimit.value() != Decimal() ? "00001" : "00000", "monthly-limit mark")
      .put(64, 10, kPsZeroAmount, "amount 64")
      .put(74, 10, d.NotToExceed.value(), "@n-_10.2", "weekly limit")
      .put(84, 10, goal, "goal", FixedAlign::Left, true);
  return r;
}

FixedRecord PayrollServiceDepositRecord(const PayrollServiceSettings& s) {
  FixedRecord r(67);
  r.put(1, 4, s.companyId, "company ID")
      .put(5, 6, PayrollServiceEmployeeNumber(), "employee number")
      .put(11, 2, "99", "record kind")
      .put(13, 20, PRDD.Routing.view(), "routing", FixedAlign::Left, true)
      .put(33, 20, PRDD.Account.view(), "account", FixedAlign::Left, true)
      .put(53, 1, PRDD.Type.view(), "account type")
      .put(54, 1, "9", "flag 54")
      .blank(55, 1)
      .put(56, 10, kPsZeroAmount, "amount 56")
      .put(66, 1, PRE.DirectDeposit == 1 ? "N" : "Y", "deposit mark")
      .put(67, 1, "1", "flag 67");
  return r;
}

PayrollServiceFault& PayrollServiceFileFault() { return psFault(); }

PayrollServiceResult WritePayrollServiceFiles(const PayrollServiceSettings& s, const std::vector<long>& batches) {
  PayrollServiceResult r;
  // The company record's vacation and sick pay accounts decide the earnings codes.
  db::clear(SYS.file());
  if (db::set(SYS.file())) db::next(SYS.file());
  std::string timeText, employeeText, deductionText, depositText;
  std::vector<std::uint16_t> employees;   // in order of first appearance
  auto problem = [&r](std::uint16_t id, const std::string& what) {
    r.problems.push_back("Employee " + std::to_string(id) + " " + what);
  };
  for (long b : batches) {
    PRTH.BatchID = BatchText(b);
    if (!db::set(PRTH.KEYBATCHTIMESHEETID, 1)) continue;
    while (db::next(PRTH.file()) && BatchNumber(PRTH.BatchID.view()) == b) {
      if (PRTH.Type.clip() != "T") continue;
      PRE.EmployeeID = PRTH.EmployeeID;
      if (!db::get(PRE.KEYEMPLOYEEID)) {
        problem(PRTH.EmployeeID, "of a timesheet in batch " + std::to_string(b) + " does not exist.");
        continue;
      }
      bool known = false;
      for (auto id : employees) known = known || id == PRE.EmployeeID;
      if (!known) {
        employees.push_back(PRE.EmployeeID);
        if (long(PRE.SSN) == 0) problem(PRE.EmployeeID, "(" + PRE.FullName.clip() + ") has no social security number.");
      }
      PRTD.TimesheetID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
      PRTD.DetailID = 0;
      if (db::set(PRTD.KEYTIMESHEETID, 1))
        while (db::next(PRTD.file()) &&
               static_cast<unsigned long>(long(PRTD.TimesheetID)) == static_cast<unsigned long>(PRTH.TimesheetID))
          for (const PayrollServiceTime& t : PayrollServiceTimeEntries()) {
            timeText += PayrollServiceTimeRecord(t).str() + "\r\n";
            ++r.timeRecords;
          }
    }
  }
  for (auto id : employees) {
    PRE.EmployeeID = id;
    if (!db::get(PRE.KEYEMPLOYEEID)) continue;
    employeeText += PayrollServiceEmployeeRecord(s).str() + "\r\n";
    ++r.employees;
    PRED.EmployeeID = id;
    if (db::set(PRED.KEYEMPLOYEEID, PRED.KEYEMPLOYEEID))
      while (db::next(PRED.file()) && PRED.EmployeeID == id) {
        deductionText += PayrollServiceDeductionRecord(s).str() + "\r\n";
        ++r.deductions;
      }
    if (PRE.DirectDeposit != 0) {
      if (!psFindDepositAccount()) {
        problem(id, "(" + PRE.FullName.clip() + ") is paid by direct deposit but names no deposit account.");
        continue;
      }
      depositText += PayrollServiceDepositRecord(s).str() + "\r\n";
      ++r.deposits;
    }
  }
  if (!r.problems.empty()) return r;
  // The transfer folder must exist; the four files are each replaced whole through the work file.
  const std::string folder = rt::clip(s.folder);
  if (!rt::makeOwnerOnlyFolder(rt::nativePath(folder))) {
    r.error = "The folder " + folder + " could not be created.|" + rt::clip(rt::error());
    return r;
  }
  r.timeFile = s.companyId.substr(0, 4) + std::string(4 - std::min<std::size_t>(4, s.companyId.size()), ' ') + "_TA.TXT";
  const std::vector<PsFile> files = {
      {r.timeFile, &timeText}, {"CVT1.TXT", &employeeText}, {"CVT1A.TXT", &deductionText}, {"CVT1B.TXT", &depositText}};
  r.written = psReplaceSet(folder, files, r.error);
  return r;
}

namespace {

class PayrollServiceWindow : public FramedWindow {
 public:
  PayrollServiceWindow()
      : FramedWindow(fw::WindowDesc{.procedure = "ExportPaychex",
                                    .files = {&PRB.file(), &PRE.file(), &PRTH.file(), &PRTD.file(), &PRED.file(),
                                              &PRD.file(), &PRDD.file(), &PRTT.file(), &SYS.file()},
                                    .ok = "",
                                    .cancel = ""}) {}
  PayrollServiceSettings v;
  suite::AutoEntryWindow autoEntry;

  int Init() override {
    v = ReadPayrollServiceSettings();
    // The default transfer folder is made whatever folder is configured.
    rt::makeOwnerOnlyFolder(rt::nativePath(kPayrollServiceDefaultFolder));
    SetWindow(ui::loadWindow(cvnprimp_exports_templates(), "EXPORTPAYCHEX$WINDOW"));
    ui::Window& w = W();
    w.bindUse("?CompanyID", ui::bind(v.companyId));
    w.bindUse("?TransferFolder", ui::bind(v.folder));
    w.bindUse("?Division", ui::bind(v.division));
    w.bindUse("?Branch", ui::bind(v.branch));
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = "ExportPaychex";
    const suite::EASYAUTOENTRYCLASS* global = ModuleAutoEntry();
    const bool moduleFile = global && !global->DataFile.empty();
    autoEntry.Init(*this, "ExportPaychex", w.feq("?Proceed"),
                   moduleFile ? global->DataFile : AutoEntryFolderFor(INIPATH.clip()) + "AutoEntry.ini",
                   !moduleFile || global->Status != 0);
    for (const char* c : {"?CompanyID", "?TransferFolder", "?Division", "?Branch"}) autoEntry.AddControl(c);
    frame.Open(*this, {w.feq("?Proceed")});
    return rc;
  }

  int Kill() override {
    if (HasWindow()) StorePayrollServiceSettings(v);
    return FramedWindow::Kill();
  }

  void Proceed() {
    ui::Window& w = W();
    w.update();
    if (rt::trim(v.companyId).empty()) {
      ui::Message("Please enter a Paychecx Company ID.", "Missing ID", ui::Icon::Exclamation, ui::Button::Ok);
      Select(w.feq("?CompanyID"));
      return;
    }
    std::vector<long> batches;
    for (long i = 1; i <= TAGQUE.records(); ++i) batches.push_back(TAGQUE.row(i).TAGPTR);
    PayrollServiceResult r;
    {
      ui::WaitCursor busy;
      r = WritePayrollServiceFiles(v, batches);
    }
    if (!r.problems.empty()) {
      std::string text = "No file was written. The payroll service needs these employees completed first:|";
      for (std::size_t i = 0; i < r.problems.size() && i < 10; ++i) text += "|" + r.problems[i];
      if (r.problems.size() > 10) text += "|and " + std::to_string(r.problems.size() - 10) + " more.";
      ui::Message(text, "Export Not Written", ui::Icon::Exclamation, ui::Button::Ok);
      return;
    }
    if (!r.written) {
      ui::Message(r.error, "Export Not Written", ui::Icon::Exclamation, ui::Button::Ok);
      return;
    }
    ui::Message("Timesheets have been exported to |the " + rt::clip(v.folder) + " folder.", "Process Complete",
                ui::Icon::Information, ui::Button::Ok);
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const std::string use = rt::upper(w[w.field()].use);
    if (use == "?LOOKUPFOLDER") {
      std::string folder = v.folder;
      if (ui::FileDialog("Select a Folder for Paychex Transfer", folder, "*.*", ui::FileFlag::Directory)) {
        v.folder = folder;
        w.display(w.feq("?TransferFolder"));
      }
      return fw::Level::Notify;
    }
    if (use == "?PROCEED") {
      autoEntry.TakeEvent();   // the type-ahead remembers the entries
      Proceed();
      return fw::Level::Notify;
    }
    if (use == "?CLOSE") {
      w.post(ui::Event::CloseWindow);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }
};

}  // namespace
}  // namespace cvnpr

void ExportPaychex() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  cvnpr::PayrollServiceWindow w;
  w.Run();
}
