// PrintW2Mag: gathers the employees of a W-2 setting from the year's figures (the same W-2 figures
// the forms print), builds the electronic file in memory, lists what its checks found, and writes it
// whole under the setting's folder and name, or writes nothing.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "cvnpr/frame/kept_path.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/returns/editions.h"
#include "cvnpr/yearend/w2_figures.h"
#include "cvnpr/yearend/w2_errors.h"
#include "cvnpr/yearend/w2_file.h"
#include "cvnpr/yearend/w2_forms.h"
#include "cvnpr/yearend/w2_year_rows.h"
#include "platform/framework/changes.h"
#include "platform/framework/work_progress.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/data/tables/suite.h"
#include "platform/data/tables/yearly.h"
#include "platform/db/view.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/open_files.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/launch.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprw2);

namespace cvnpr {

namespace {

std::string w2e_Digits2(long n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02ld", n % 100);
  return b;
}

W2FileStamp w2e_Now() {
  const long d = rt::today();
  const long t = rt::clock() - 1;   // hundredths since midnight
  W2FileStamp s;
  s.date = std::to_string(rt::year(d)) + w2e_Digits2(rt::month(d)) + w2e_Digits2(rt::day(d));
  s.time = w2e_Digits2(t / 360000) + w2e_Digits2((t / 6000) % 60) + w2e_Digits2((t / 100) % 60);
  return s;
}

// The employee's state lines of the year for the state records: the W-2's lines (W2YearLinesOf), each
// state with its quarter wages on its own line, each locality with the figures posting kept for it.
std::vector<W2FileState> w2e_States(std::uint16_t employee, int year, int quarter, const std::string& onlyState) {
  W2LineRules rules;
  rules.onlyState = onlyState;
  rules.localities = true;
  std::vector<W2FileState> out;
  for (const W2YearLine& l : W2YearLinesOf(employee, year, rules)) {
    W2FileState s;
    s.state = l.state;
    s.accountNumber = l.stateTaxId;
    s.wages = l.wages;
    s.tax = l.tax;
    if (l.stateRow && quarter >= 1 && quarter <= 4) {
      s.quarterWages = l.quarterWages[static_cast<std::size_t>(quarter - 1)];
      s.quarterUnemploymentWages = l.quarterUnemploymentWages[static_cast<std::size_t>(quarter - 1)];
    }
    if (!l.localId.empty()) {
      s.hasLocality = true;
      s.localityTaxId = l.localTaxId;
      s.localityName = l.localName;
      s.localityTaxType = l.localType;
      s.localWages = l.localWages;
      s.localTax = l.localTax;
    }
    out.push_back(std::move(s));
  }
  return out;
}

// The file's view of one employee's W-2 (PRE and PRP holding him and his year), with the boxes the
// W-2 forms of the same setting print; false when the employee has nothing to report.
bool w2e_Employee(std::uint16_t year, const W2BoxRules& rules, W2FileEmployee& e) {
  e.ssn = static_cast<long>(PRE.SSN);
  e.first = PRE.FirstName.clip();
  e.middle = PRE.Middle.clip();
  e.last = PRE.LastName.clip();
  e.suffix = PRE.Suffix.clip();
  e.address1 = PRE.Address1.clip();
  e.address2 = PRE.Address2.clip();
  e.city = PRE.City.clip();
  e.state = PRE.State.clip();
  e.zip = PRE.Zip.clip();
  e.stateExemptions = static_cast<int>(PRE.StateExempt.value().toInt());
  const W2Boxes b = W2BoxesOf(PRE.EmployeeID, year, rules);
  e.box1 = b.box[1]; e.box2 = b.box[2]; e.box3 = b.box[3]; e.box4 = b.box[4]; e.box5 = b.box[5];
  e.box6 = b.box[6]; e.box7 = b.box[7]; e.box8 = b.box[8]; e.box10 = b.box[10]; e.box11 = b.box[11];
  e.statutory = PRE.W213a == 1;
  e.retirementPlan = PRE.W213b == 1;
  e.sickPay = PRE.W213c == 1;
  for (const W2Box12Entry& c : b.box12) e.codes[c.code] += c.amount;
  e.box14b = b.box14b;
  bool any = false;
  for (const rt::Decimal* d : {&e.box1, &e.box2, &e.box3, &e.box4, &e.box5, &e.box6, &e.box7})
    any = any || !d->isZero();
  for (const auto& [code, amount] : e.codes) any = any || !amount.isZero();
  return any;
}

std::string w2e_BareEin(const std::string& ein) {
  std::string out;
  for (char c : ein)
    if (c != ' ' && c != '-' && c != '(' && c != ')') out += c;
  return out;
}

// The overtime paid to each employee in the year: the overtime earnings of the paid checks dated in
// the year (a void's reversal takes its check's back), summed per employee in one read of the year's
// paid checks (only the four fields the sum needs) instead of one read of every check of each employee.
std::unordered_map<std::uint16_t, rt::Decimal> w2e_OvertimePayOfYear(int year) {
  std::unordered_map<std::uint16_t, rt::Decimal> sums;
  const PRTRANS_Record keep = PRTR.record();
  db::clear(PRTR.file());
  {
    db::BoundedReads bounded(PRTR.file());
    db::View v(PRTR.file());
    v.setOrder(PRTR.KEYPAID);
    v.setRange("Paid", rt::Value(1), rt::Value(1));
    v.setRange("CheckDate", rt::Value(static_cast<long long>(rt::date(1, 1, year))),
               rt::Value(static_cast<long long>(rt::date(12, 31, year))));
    v.setReadFields({"Paid", "EmployeeID", "CheckDate", "OvtEarnings"});
    if (v.open())
      while (v.next())
        if (PRTR.Paid == 1 && rt::year(long(PRTR.CheckDate)) == year)
          sums[static_cast<std::uint16_t>(PRTR.EmployeeID)] += PRTR.OvtEarnings.value();
  }
  PRTR.record() = keep;
  return sums;
}

bool w2e_Ask(const std::string& text, const std::string& caption) {
  return ui::Message(text, caption, ui::Icon::Question, ui::Button::YesNo) == ui::Button::Yes;
}

// The progress of the file in its window: a step after the RA, the RE, each employee written, the RV
// records and the RF, over the employees of the company; the text "n% Complete".
class W2eProgress {
 public:
  explicit W2eProgress(fw::WorkProgressWindow& w) : w_(w) { w_.Show(0, "% Complete"); }
  void SetTotal(long total) { total_ = total; }
  void Step() {
    ++steps_;
    if (percent_ >= 100) return;
    const int p = total_ > 0 ? static_cast<int>(std::min<long>(100, steps_ * 100 / total_)) : 100;
    if (p != percent_) Show(p);
  }
  void Done() { Show(100); }

 private:
  void Show(int p) {
    percent_ = p;
    w_.Show(p, std::to_string(p) + "% Complete");
  }
  fw::WorkProgressWindow& w_;
  long total_ = 0, steps_ = 0;
  int percent_ = 0;
};

}  // namespace

}  // namespace cvnpr

namespace cvnpr {
namespace {

void w2e_Write(W2eProgress& progress) {
  W2ErrorQueue().Free();
  // open for the whole run (the boxes' deduction tables too: not opened and closed again for each employee)
  fw::OpenFiles opened({&PRLIM.file(), &SYS.file(), &USR.file(), &PRE.file(), &PRP.file(), &LL.file(), &PRES.file(),
                     &PRPS.file(), &PRS.file(), &PRLO.file(), &PRPL.file(), &PRPD.file(), &PRD.file(),
                     &PRTR.file()});
  db::clear(PRLIM.file());
  PRLIM.LimitID = static_cast<std::uint32_t>(std::strtoul(rt::clip(std::string(REPORTFILTER.view())).c_str(), nullptr, 10));
  if (!db::get(PRLIM.KEYLIMITID)) {
    ui::Message("The W-2 setting was not found.", "No File Created", ui::Icon::Exclamation, ui::Button::Ok);
    return;
  }
  // A year saved with two digits.
  if (PRLIM.W2Year < 100) {
    PRLIM.W2Year = static_cast<std::uint16_t>(PRLIM.W2Year + (PRLIM.W2Year <= 20 ? 2000 : 1900));
    db::put(PRLIM.file());
  }
  // Folder and name of the upload file: "folder^name", the folder relative to the company folder
  // when it lies inside it. A setting without a folder is refused: its file would land in whatever
  // folder the program was started from.
  const std::string kept = PRLIM.W2Filename.clip();
  std::string folder, name;
  SplitW2FileField(kept, folder, name);
  name = name.substr(0, 50);
  if (name.empty()) {
    ui::Message("The W-2 setting names no file for the electronic file.", "No File Created", ui::Icon::Exclamation,
                ui::Button::Ok);
    return;
  }
  if (folder.empty()) {
    ui::Message("The W-2 setting names no folder for the electronic file (" + name +
                    ").|Choose its folder in the setting, then create the file again.",
                "No File Created", ui::Icon::Exclamation, ui::Button::Ok);
    return;
  }
  folder = rt::nativePath(StoredPathName(folder));   // whole, any length
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();

  const int year = PRLIM.W2Year;
  const std::optional<FederalYear> fy = FederalYearFigures(year);
  if (!fy) {
    ui::Message("The federal setup has no wage bases for " + std::to_string(year) +
                    ".|Add the year's federal figures before creating the electronic file.",
                "No File Created", ui::Icon::Exclamation, ui::Button::Ok);
    return;
  }

  W2FileCompany company;
  db::clear(SYS.file());
  if (db::set(SYS.file())) db::next(SYS.file());
  company.ein = SYS.FedTaxID.clip();
  company.name = rt::clip(std::string(COMPANYNAME.view()));
  if (company.name.empty()) company.name = SYS.CompanyName.clip();
  company.address1 = SYS.Address1.clip();
  company.address2 = SYS.Address2.clip();
  company.city = SYS.City.clip();
  company.state = SYS.State.clip();
  company.zip = SYS.Zip.clip();
  company.phone = SYS.Phone.clip();
  company.fax = SYS.Fax.clip();
  const bool railroad = SYS.PayrollType != 0;
  db::clear(USR.file());
  USR.UserID = rt::clip(std::string(USERID.view()));
  // The signed-on user stands in for the setting's contact person and e-mail when it keeps none.
  if (db::get(USR.KEYUSERID)) {
    company.contact = rt::clip(USR.LastName.clip() + " " + USR.FirstName.clip() + " " + USR.MiddleInitial.clip());
    company.contactEmail = USR.Email.clip();
  }

  W2FileSetting setting;
  setting.year = year;
  setting.userId = PRLIM.EFilePIN.clip().substr(0, 8);
  setting.vendorCode = PRLIM.LabelFormat.clip();   // the W-2 setting keeps the software vendor code there
  setting.emailHead = std::string(PRLIM.NoticeEmailHead.view());
  setting.emailTail = std::string(PRLIM.NoticeEmailTail.view());
  setting.contactEmail = PRLIM.FieldList.clip();
  setting.contactName = PRLIM.Filename.clip();
  setting.noticeMethod = PRLIM.NoticeMethod;
  setting.kindOfEmployer = PRLIM.PrintOrder.clip();
  setting.employmentCode = PRLIM.Orientation.clip();
  setting.quarter = PRLIM.Quarter;
  setting.marylandId = PRLIM.NameFrom.clip();
  setting.contactTitle = PRLIM.NameTo.clip();
  const PRLIMITS_Record limits = PRLIM.record();

  // The employees, by name, kept as the walk read them.
  std::vector<PREMP_Record> chosen;
  chosen.reserve(static_cast<std::size_t>(db::records(PRE.file())));
  {
    std::string toName;
    bool haveTo = true;
    db::clear(PRE.file());
    if (limits.SelectedEmployees == 1) {
      PRE.EmployeeID = limits.EmployeeTo;
      haveTo = db::get(PRE.KEYEMPLOYEEID);
      toName = haveTo ? PRE.LastName.clip() + PRE.FirstName.clip() + PRE.Middle.clip() : std::string();
      PRE.EmployeeID = limits.EmployeeFrom;
      if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
    } else {
      db::clear(PRE.file());
    }
    if (db::set(PRE.KEYEMPLOYEENAME, PRE.KEYEMPLOYEENAME))
      while (db::next(PRE.file())) {
        if (limits.SelectedEmployees == 1 &&
            (!haveTo || rt::upper(PRE.LastName.clip() + PRE.FirstName.clip() + PRE.Middle.clip()) > rt::upper(toName)))
          break;
        if (limits.SelectedEmployees == 2) {
          const PREMP_Record keep = PRE.record();
          db::clear(LL.file());
          LL.LimitFile = "PRLimits";
          LL.LimitID = limits.LimitID;
          LL.FieldName = "EmployeeID";
          LL.NumericValue = PRE.EmployeeID;
          const bool listed = db::get(LL.KEYNUMERIC);
          PRE.record() = keep;
          if (!listed) continue;
        }
        if (PRE.Executive == 1 && EXECPR == 0) continue;
        chosen.push_back(PRE.record());
      }
  }

  progress.SetTotal(static_cast<long>(db::records(PRE.file())));
  progress.Step();   // the RA record
  progress.Step();   // the RE record
  const std::string onlyState = rt::clip(std::string(limits.StateID.view()));
  W2BoxRules rules;
  rules.otherIncome = limits.OtherIncome == 1;
  rules.deductionCodes = limits.NonTaxDeductions == 1;
  rules.deductNonSS = limits.IncludeAddress == 1;
  rules.deductNonMC = limits.IncludePersonalData == 1;
  rules.railroad = railroad;
  rules.ssLimit = fy->SSLimit;
  rules.mcLimit = fy->MCLimit;
  if (const std::optional<W2Edition> edition = W2EditionOf(year)) rules.newBoxes = edition->newCodes();
  // each employee's yearly, deduction, state and locality rows, read once for all of them
  const W2YearRows rows(year);
  std::unordered_map<std::uint16_t, rt::Decimal> overtime;
  if (rules.newBoxes) overtime = w2e_OvertimePayOfYear(year);
  std::vector<W2FileEmployee> employees;
  employees.reserve(chosen.size());
  for (const PREMP_Record& employee : chosen) {
    const std::uint16_t id = employee.EmployeeID;
    if (!onlyState.empty()) {
      const std::optional<PRPRIORS_Record> s = rows.priorState(id, onlyState);
      if (!s || (s->YTDStateGrossUser.value().isZero() && s->YTDStateTaxUser.value().isZero())) continue;
    }
    // the employee and his row of the year (none: no W-2)
    const std::optional<PRPRIOR_Record> prior = rows.prior(id);
    if (!prior) continue;
    PRE.record() = employee;
    PRP.record() = *prior;
    W2FileEmployee e;
    if (!w2e_Employee(static_cast<std::uint16_t>(year), rules, e)) continue;
    if (limits.IncludeOther == 1) e.states = w2e_States(id, year, limits.Quarter, onlyState);
    if (auto it = overtime.find(id); it != overtime.end()) e.overtimePay = it->second;
    employees.push_back(std::move(e));
    progress.Step();
  }
  if (employees.empty()) {
    ui::Message("No records were found within W2 Printing Limits.", "No File Created", ui::Icon::Exclamation,
                ui::Button::Ok);
    return;
  }

  const W2FileResult file = BuildW2File(company, setting, employees, fy->SSLimit, w2e_Now());
  progress.Step();   // the RV records
  progress.Step();   // the RF record
  progress.Done();
  W2ErrorQueue().SetRun(file.rwCount + 4, kept);
  for (const W2FileError& fe : file.errors) {
    W2ErrorEntry e;
    e.ERRORSSN = fe.ssn;
    e.REFERENCE = fe.reference;
    e.USERENTRY = fe.userEntry;
    e.ERRORDESCRIPTION = fe.description;
    e.ERRRECORDNUMBER = static_cast<std::uint32_t>(fe.recordNumber);
    e.RECORDINDICATORCODE = fe.recordType;
    e.refused = fe.refuses;
    W2ErrorQueue().Add(std::move(e));
  }
  if (!file.errors.empty()) {
    ui::Message("Electronic Reporting found " + std::to_string(file.errors.size()) + " Error(s).", "NOTE...",
                ui::Icon::Exclamation, ui::Button::Ok);
    ::BrowseW2Errors();
    if (file.refused()) {
      ui::Message("The electronic file was not created: the errors marked in the list would have the file "
                  "|rejected. Please make the necessary corrections before reporting again.",
                  "NOTE...", ui::Icon::Exclamation, ui::Button::Ok);
      return;
    }
    if (!w2e_Ask("Do you wish to continue creating the |disk file at this time?", "Question")) {
      ui::Message("The electronic file creation process was halted |due to errors. Please make the necessary "
                  "corrections |before reporting again.",
                  "NOTE...", ui::Icon::Exclamation, ui::Button::Ok);
      return;
    }
  }

  const std::string target = rt::joinPath(folder, name);
  if (!rt::writeOwnerOnlyFile(target, file.text())) {
    ui::Message("The electronic file could not be written to " + target + ": " + fw::ChangesFailureReason() +
                    ".|Nothing was written: a file of that name written before is as it was.",
                "No File Created", ui::Icon::Exclamation, ui::Button::Ok);
    return;
  }
  // A file written over listed errors is not ready: the errors listed are in it.
  const std::string listed = file.errors.size() == 1 ? std::string("error listed is")
                                                     : std::to_string(file.errors.size()) + " errors listed are";
  ui::Message("Electronic file was saved as: " + target +
                  (file.errors.empty() ? ".|This file can now be uploaded to the Social Security Administration."
                                       : ".|The " + listed + " in this file: correct the entries and create the "
                                         "file again before it is uploaded to the Social Security Administration."),
              "Reminder", ui::Icon::Information, ui::Button::Ok);
  std::string okCopy;
  if (file.oklahoma) {
    const std::string okName = rt::joinPath(folder, "W2_001_" + std::to_string(year) + "_" + w2e_BareEin(company.ein) + ".txt");
    if (rt::writeOwnerOnlyFile(okName, file.text()) && !(okCopy = okName).empty())
      ui::Message("Because Oklahoma wages were reported, a copy of the electronic|file was made and given the "
                  "following filename:|" + okName +
                      (file.errors.empty() ? ".|This file can now be uploaded to the Oklahoma Tax Commission."
                                           : ".|The " + listed + " in this copy as well."),
                  "Oklahoma Reporting", ui::Icon::Information, ui::Button::Ok);
    else
      ui::Message("The copy of the electronic file for Oklahoma could not be written to " + okName + ": " +
                      fw::ChangesFailureReason() + ".|The electronic file itself was saved as " + target + ".",
                  "Oklahoma Reporting", ui::Icon::Exclamation, ui::Button::Ok);
  }
  ui::Message("Electronic file creation is now complete. Before submitting|your file, you may want to test your "
              "file report using the |AccuWage program.",
              "Electronic File Creation", ui::Icon::Information, ui::Button::Ok);
  // The files shown to the user in the desktop's text viewer, without waiting.
  rt::openDocument(target);
  if (!okCopy.empty()) rt::openDocument(okCopy);
}

}  // namespace
}  // namespace cvnpr

void PrintW2Mag() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  using namespace cvnpr;
  (void)cvnprw2_templates();
  fw::WorkProgressWindow window(cvnprw2_templates(), "P43$WINDOW", "PrintW2Mag");
  {
    W2eProgress progress(window);
    w2e_Write(progress);
  }
  // the run is over: Close is offered, and the window closes
  ui::Window& w = window.W();
  w.setDisable(w.feq("?Close"), false);
  window.Settle();
}
