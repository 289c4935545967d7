// The save of the employee form: the checks and questions of OK in their order, then every write of
// the save in one transaction with the employee row.
#include "cvnpr/employees/employee_save.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "cvnpr/employees/employees.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/globals.h"
#include "platform/gross/certificates.h"
#include "platform/rt/errors.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/suite/attachment_store.h"
#include "platform/suite/misc_services.h"
#include "platform/ui/message.h"

namespace cvnpr {

// What the questions decided; written in one go once every question is answered.
struct EmployeeSavePlan {
  std::string stateRow;                  // a new employee's accepted state: its state row is added
  enum PhotoAction { kPhotoNone, kPhotoAdd, kPhotoChange, kPhotoDelete } photo = kPhotoNone;
  IMAGES_Record photoRow{}, previousPhotoRow{};   // the row as written; before a change
  bool addDuplicate = false;
  std::vector<PREMPD_Record> deductions;   // the employee's deduction rows as they are to be stored
  std::vector<bool> zeroRate;              // rows whose direct-deposit rate is to be set to 0
  bool writeHistory = false;
  EmployeeHistoryText history;
  bool pushTimesheets = false;
  std::vector<std::string> tableWarnings;   // state rows whose table was not found by name (said after the save)
};

namespace {

using EmpSavePlan = EmployeeSavePlan;
// Seconds the save waits for another user's transaction.
constexpr double kEmpSaveWaitSeconds = 5.0;

void empSaveReadCompany() {
  db::clear(SYS);
  if (db::set(SYS.file())) db::next(SYS.file());
}

// The state proposed to a new employee without one: the company's payroll state, else its state,
// else the first state set up.
std::string empSaveProposedState() {
  empSaveReadCompany();
  if (!SYS.PayrollState.clip().empty()) return SYS.PayrollState.clip();
  if (!SYS.State.clip().empty()) return SYS.State.clip();
  db::clear(PRS);
  if (db::set(PRS.file()) && db::next(PRS.file())) return PRS.StateID.clip();
  return {};
}

}  // namespace

namespace {

// A status's word as the tables name it: upper case, without the federal Step 2 schedule's " STEP 2".
std::string empSaveStatusWord(const std::string& status) {
  std::string word = rt::upper(rt::trim(status));
  if (const std::string step2 = " STEP 2";
      word.size() > step2.size() && word.compare(word.size() - step2.size(), step2.size(), step2) == 0)
    word.resize(word.size() - step2.size());
  return word;
}

// Whether `name` holds `word` as words (not inside a longer word).
bool empSaveHoldsWord(const std::string& name, const std::string& word) {
  if (word.empty()) return false;
  const auto letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1))
    if ((at == 0 || !letter(name[at - 1])) && (at + word.size() == name.size() || !letter(name[at + word.size()])))
      return true;
  return false;
}

struct EmpSaveTable {
  std::uint16_t id;
  std::string name;   // upper case, trimmed
};

// The table named for a status: the one named it; else the first holding it, no other status and no
// word that makes it a variant of the status (married filing separately, both spouses working: "Married
// Filing Separately" is no married table while "Married Filing Jointly" is one); else the first holding
// it and no other status; else the first holding it. A head of household's is a head of family's too.
// 0 when none is.
std::uint16_t empSaveTableNamedFor(const std::vector<EmpSaveTable>& tables, const std::string& word) {
  static const char* const statuses[] = {"SINGLE", "MARRIED", "HEAD OF HOUSEHOLD", "HEAD OF FAMILY"};
  static const char* const variants[] = {"SEPARATE", "SEPARATELY", "SPOUSE WORKS", "BOTH WORKING", "TWO EARNERS"};
  if (word.empty()) return 0;
  std::vector<std::string> words{word};
  if (word == "HEAD OF HOUSEHOLD") words.emplace_back("HEAD OF FAMILY");
  const auto holds = [&words](const std::string& name) {
    for (const std::string& w : words)
      if (empSaveHoldsWord(name, w)) return true;
    return false;
  };
  const auto holdsOther = [&words](const std::string& name) {
    for (const char* s : statuses)
      if (std::find(words.begin(), words.end(), s) == words.end() && empSaveHoldsWord(name, s)) return true;
    return false;
  };
  const auto variant = [](const std::string& name) {
    for (const char* v : variants)
      if (empSaveHoldsWord(name, v)) return true;
    return false;
  };
  for (const std::string& w : words)
    for (const EmpSaveTable& t : tables)
      if (t.name == w) return t.id;
  for (const EmpSaveTable& t : tables)
    if (holds(t.name) && !holdsOther(t.name) && !variant(t.name)) return t.id;
  for (const EmpSaveTable& t : tables)
    if (holds(t.name) && !holdsOther(t.name)) return t.id;
  for (const EmpSaveTable& t : tables)
    if (holds(t.name)) return t.id;
  return 0;
}

}  // namespace

StatusTableChoice StateTableOfStatus(const std::string& state, const std::string& status) {
  StatusTableChoice choice;
  std::vector<EmpSaveTable> tables;
  db::clear(PRTT);
  PRTT.StateID = state;
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
    while (db::next(PRTT) && PRTT.StateID.clip() == state)
      tables.push_back({PRTT.TableID, rt::upper(rt::trim(PRTT.TableName.clip()))});
  if (tables.empty()) return choice;
  const std::string word = empSaveStatusWord(status);
  if (const std::uint16_t named = empSaveTableNamedFor(tables, word)) {
    choice.table = named;
    choice.how = StatusTableChoice::kNamed;
    choice.byStatus = true;
    return choice;
  }
  // The tables another status takes by its name are no table of this one.
  std::vector<EmpSaveTable> left;
  for (const EmpSaveTable& t : tables) {
    bool other = false;
    for (const char* s : {"SINGLE", "MARRIED", "HEAD OF HOUSEHOLD"})
      if (empSaveTableNamedFor(tables, s) == t.id) other = choice.byStatus = true;
    if (!other) left.push_back(t);
  }
  if (word.empty()) {
    choice.table = tables.front().id;
    return choice;
  }
  if (left.size() == 1) {
    choice.table = left.front().id;
    choice.how = StatusTableChoice::kLeftOver;
    return choice;
  }
  for (const EmpSaveTable& t : left)
    if (t.name[0] == word[0]) {
      choice.table = t.id;
      choice.how = StatusTableChoice::kGuessed;
      return choice;
    }
  choice.table = left.empty() ? tables.front().id : left.front().id;
  choice.how = StatusTableChoice::kGuessed;
  return choice;
}

std::uint16_t StateTableForMarital(const std::string& state, const std::string& marital) {
  return StateTableOfStatus(state, marital).table;
}

std::string StatusTableWarning(const std::string& state, const std::string& status, const StatusTableChoice& choice) {
  if (choice.table == 0 || choice.how == StatusTableChoice::kNamed || !choice.byStatus) return {};
  const std::string word = empSaveStatusWord(status);
  if (word.empty()) return {};
  std::string stateName = state, tableName;
  {
    const PRSTATE_Record keepState = PRS.record();
    db::clear(PRS);
    PRS.StateID = state;
    if (db::get(PRS.KEYSTATEID) && !PRS.StateName.clip().empty()) stateName = PRS.StateName.clip();
    PRS.record() = keepState;
  }
  {
    const PRTAXTBL_Record keepTable = PRTT.record();
    db::clear(PRTT);
    PRTT.TableID = choice.table;
    if (db::get(PRTT.KEYTABLEID)) tableName = PRTT.TableName.clip();
    PRTT.record() = keepTable;
  }
  std::string shown = rt::trim(status);
  if (const std::string step2 = " Step 2";
      shown.size() > step2.size() && shown.compare(shown.size() - step2.size(), step2.size(), step2) == 0)
    shown.resize(shown.size() - step2.size());
  return "No withholding table of " + stateName + " is named for the marital status (" + shown + "): the row takes the " +
         tableName + " table" +
         (choice.how == StatusTableChoice::kLeftOver ? ", the one no other status is named for" : "") +
         ". Check it, or pick his table.";
}

namespace {

bool empSaveFindPhoto(std::uint16_t employee) {
  db::clear(IMG);
  IMG.Type = "Employee";
  IMG.NumericID = employee;
  if (db::set(IMG.KEYTYPENUMERICID, IMG.KEYTYPENUMERICID))
    while (db::next(IMG) && IMG.Type.clip() == "Employee" && IMG.NumericID == employee)
      if (IMG.Caption.clip() == "Employee Photograph") return true;
  return false;
}

// "123-45-6789"
std::string empSaveSSNText(std::int32_t ssn) { return rt::format(static_cast<long long>(ssn), "@p###-##-####p"); }

bool empSaveRequired(EmployeeSaveForm& form, bool blank, const char* text, int wizardStep, const char* control) {
  if (!blank) return false;
  ui::Message(text, "Required Field", ui::Icon::Information);
  if (form.entryWizard && form.wizardBack) form.wizardBack(wizardStep);
  if (form.focus) form.focus(control);
  return true;
}

bool empSaveDuplicateQuestion(const DuplicateCheckRow& found, const std::string& what, const char* caption) {
  const std::string text = "Employee " + found.FullName.clip() + " has already been entered with |" + what +
                           ".  ||Are you sure you wish to add this employee?";
  return ui::Message(text, caption, ui::Icon::Question, "&No|&Yes") == 2;
}

// The direct-deposit deductions of the employee that still take money, when direct deposit was
// switched off: asks whether their rates go to 0.
void empSaveDirectDepositQuestion(EmpSavePlan& plan) {
  std::string list;
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < plan.deductions.size(); ++i) {
    const PREMPD_Record& d = plan.deductions[i];
    if (d.Rate == 0) continue;
    db::clear(PRD);
    PRD.DedNumber = d.DedNumber;
    if (!db::get(PRD.KEYDEDNUMBER) || PRD.DirectDeposit != 1) continue;
    rows.push_back(i);
    list += "    Deduction: " + PRD.Description.clip() + ", Rate: " +
            rt::trim(rt::format(static_cast<double>(d.Rate), "@n$-15.2")) + "|";
  }
  if (list.size() > 254) list.resize(254);
  if (rt::trim(list).empty()) return;
  const std::string text = "During this session you elected to turn off Direct Deposit for this|employee. The system "
                           "has detected that the following deductions |are set up for direct deposit as well:||" +
                           rt::clip(list) + "|" + "Do you want to \"Turn Off\" these deductions by seting their |" +
                           "deduction rate to zero?";
  if (ui::Message(text, "Turn Off Direct Deposit Deductions?", ui::Icon::Question, "&Yes|&No") != 1) return;
  for (std::size_t i : rows) {
    plan.zeroRate[i] = true;
    plan.deductions[i].Rate = 0;
  }
}

// The values OK derives from the entries: FICA from the check, the rates of a salaried employee from
// the salary, the stored word of the ethnicity chosen (a blank or unknown text keeps the stored one).
void empSaveFica(const EmployeeSaveForm& form) { PRE.FICA = form.locFica == 0 ? 0 : form.ficaBoth == 1 ? 2 : 1; }
void empSaveSalaryAndEthnicity(const EmployeeSaveForm& form) {
  if (PRE.PayType.clip() == "Salary") {
    if (!PRE.HoursPerPayPeriod.value().isZero() && !PRE.PayPeriods.value().isZero()) {
      const rt::Decimal rate = PRE.YearlySalary.value() / PRE.PayPeriods.value() / PRE.HoursPerPayPeriod.value();
      PRE.RegularRate = rate.toDouble();
      PRE.OvertimeRate = (rate * rt::Decimal::fromDouble(1.5)).toDouble();
      PRE.PremiumRate = (rate * rt::Decimal(2)).toDouble();
    } else {
      PRE.RegularRate = 0;
      PRE.OvertimeRate = 0;
      PRE.PremiumRate = 0;
    }
  }
  static const std::pair<const char*, const char*> kEthnic[] = {
      {"American Indian or Alaska Native", "American Indian"}, {"Asian", "Asian"},
      {"Black or African American", "African American"},       {"White", "Caucasian"},
      {"Hispanic or Latino", "Hispanic"},                       {"Native Hawaiian or Other Pacific Islander", "Pacific"},
      {"Two or More Races", "Mixed"},                           {"Other", "Other"}};
  for (const auto& [text, word] : kEthnic)
    if (form.ethnicText == text) PRE.EthnicCode = word;
}

// ---- the writes ------------------------------------------------------------------------------------

bool empSaveFail(std::string& failure, const std::string& suffix) {
  failure = rt::error() + suffix;
  return false;
}

bool empSaveWriteStateRow(EmpSavePlan& plan, std::string& failure) {
  if (plan.stateRow.empty() || PRE.TaxState.clip() != plan.stateRow) return true;
  PRES.EmployeeID = PRE.EmployeeID;
  PRES.StateID = plan.stateRow;
  if (db::get(PRES.KEYEMPLOYEESTATE)) return true;
  db::clear(PRES);
  if (!db::primeAutoNumber(PRES.KEYRECORDID)) return empSaveFail(failure, " Autoincrementing PREmpS");
  PRES.EmployeeID = PRE.EmployeeID;
  PRES.StateID = plan.stateRow;
  const StatusTableChoice choice = StateTableOfStatus(plan.stateRow, MARITALSTATUS);
  PRES.TaxTable = choice.table;
  if (const std::string w = StatusTableWarning(plan.stateRow, MARITALSTATUS, choice); !w.empty())
    plan.tableWarnings.push_back(w);
  return db::add(PRES) || empSaveFail(failure, " Inserting PREmpS");
}

// Each of the employee's state rows follows the marital status as the federal table does: a new
// employee's, or one whose status changed in this form, whose row holds no table or the state's table
// of either status gets the state's table of the status chosen. A row whose certificate names a filing
// status that takes a table of its own keeps it (the status decides what is withheld); a table of
// another kind chosen in the state form (or a state without tables of the two statuses) stays as it is.
bool empSaveStateFollowsMarital(bool insert, const PREMP_Record& before, EmpSavePlan& plan, std::string& failure) {
  if (!insert && before.TaxTable == PRE.TaxTable) return true;
  std::vector<PREMPS_Record> rows;
  db::clear(PRES);
  PRES.EmployeeID = PRE.EmployeeID;
  if (db::set(PRES.KEYEMPLOYEEID, PRES.KEYEMPLOYEEID))
    while (db::next(PRES) && PRES.EmployeeID == PRE.EmployeeID) rows.push_back(PRES.record());
  const db::OpenTables opened({&PRSC.file()});
  for (const PREMPS_Record& row : rows) {
    const std::string state = row.StateID.clip();
    db::clear(PRSC.file());
    PRSC.EmployeeID = PRE.EmployeeID;
    PRSC.StateID = state;
    if (db::get(PRSC.KEYEMPLOYEESTATE) &&
        !suite::pay::certificateStatusTable(suite::pay::stateCertificateForm(state), suite::pay::certificateOfRecord())
             .empty())
      continue;
    const std::uint16_t single = StateTableForMarital(state, "Single"), married = StateTableForMarital(state, "Married");
    const StatusTableChoice wanted = StateTableOfStatus(state, MARITALSTATUS);
    const std::uint16_t now = row.TaxTable;
    if (single == married || now == wanted.table || (now != 0 && now != single && now != married)) continue;
    db::clear(PRES);
    PRES.RecordID = row.RecordID;
    if (!db::get(PRES.KEYRECORDID)) return empSaveFail(failure, " Saving PREmpS");
    PRES.TaxTable = wanted.table;
    if (!db::put(PRES)) return empSaveFail(failure, " Saving PREmpS");
    if (const std::string w = StatusTableWarning(state, MARITALSTATUS, wanted); !w.empty()) plan.tableWarnings.push_back(w);
  }
  return true;
}

bool empSaveWritePhoto(EmpSavePlan& plan, const std::string& file, std::string& failure) {
  switch (plan.photo) {
    case EmpSavePlan::kPhotoNone: return true;
    case EmpSavePlan::kPhotoAdd:
      db::clear(IMG);
      if (!db::primeAutoNumber(IMG.KEYRECORDID)) return empSaveFail(failure, " Autoincrementing Images");
      IMG.Type = "Employee";
      IMG.NumericID = PRE.EmployeeID;
      IMG.Caption = "Employee Photograph";
      IMG.ImageType = "Bitmap";
      IMG.FileName = suite::KeepAttachmentName(file).kept;   // the form refused a name that does not fit
      IMG.FileDate = rt::today();
      IMG.FileTime = rt::clock();
      if (!db::add(IMG)) return empSaveFail(failure, " Inserting Images");
      break;
    case EmpSavePlan::kPhotoChange:
      if (!empSaveFindPhoto(PRE.EmployeeID)) return empSaveFail(failure, " Saving Images");
      plan.previousPhotoRow = IMG.record();
      IMG.Caption = "Employee Photograph";
      IMG.FileName = suite::KeepAttachmentName(file).kept;   // the form refused a name that does not fit
      IMG.ImageType = "Bitmap";
      if (!db::put(IMG)) return empSaveFail(failure, " Saving Images");
      break;
    case EmpSavePlan::kPhotoDelete:
      if (!empSaveFindPhoto(PRE.EmployeeID)) return true;
      plan.photoRow = IMG.record();
      if (!db::del(IMG)) return empSaveFail(failure, " Deleting Images");
      return true;
  }
  plan.photoRow = IMG.record();
  return true;
}

// The contact entry follows the employee's name, address, phones and e-mail (an entry is never made).
bool empSaveWriteContact(std::string& failure) {
  db::clear(CMM);
  CMM.EntityType = "E";
  CMM.EntityID = PRE.EmployeeID;
  if (!db::get(CMM.KEYENTITYID)) return true;
  const std::string name40 = PRE.FullName.clip().substr(0, 40);
  const bool differs = CMM.Address1.clip() != PRE.Address1.clip() || CMM.Address2.clip() != PRE.Address2.clip() ||
                       CMM.City.clip() != PRE.City.clip() || CMM.State.clip() != PRE.State.clip() ||
                       CMM.Zip.clip() != PRE.Zip.clip() || CMM.Phone.clip() != PRE.Phone.clip() ||
                       CMM.Phone2.clip() != PRE.Phone2.clip() || CMM.Name.clip() != PRE.FullName.clip() ||
                       CMM.SortName.clip() != name40;
  if (!differs) return true;
  CMM.Address1 = PRE.Address1.clip();
  CMM.Address2 = PRE.Address2.clip();
  CMM.City = PRE.City.clip();
  CMM.State = PRE.State.clip();
  CMM.Zip = PRE.Zip.clip();
  CMM.Phone = PRE.Phone.clip();
  CMM.Phone2 = PRE.Phone2.clip();
  CMM.Name = PRE.FullName.clip();
  CMM.SortName = name40;
  CMM.Email = PRE.Email.clip();
  return db::put(CMM) || empSaveFail(failure, " Saving CMMaster");
}

bool empSaveZeroRates(const EmpSavePlan& plan, std::string& failure) {
  for (std::size_t i = 0; i < plan.deductions.size(); ++i) {
    if (!plan.zeroRate[i]) continue;
    db::clear(PRED);
    PRED.RecordID = plan.deductions[i].RecordID;
    if (!db::get(PRED.KEYRECORDID)) return empSaveFail(failure, " Saving PREmpD");
    PRED.Rate = 0;
    if (!db::put(PRED)) return empSaveFail(failure, " Saving PREmpD");
  }
  return true;
}

// The employee row's own failure has been shown by the table manager: `failure` stays blank then.
bool empSaveStoreEmployee(EmployeeSaveForm& form, std::string& failure) {
  failure.clear();
  return !form.storeEmployee || form.storeEmployee();
}

bool empSaveWriteAll(EmployeeSaveForm& form, EmpSavePlan& plan, const PREMP_Record& before, std::string& failure) {
  // A new employee is added first, so that its rows carry the number it was stored with.
  const bool insert = form.request == fw::InsertRecord;
  if (insert && !empSaveStoreEmployee(form, failure)) return false;
  if (!empSaveWriteStateRow(plan, failure)) return false;
  if (!empSaveStateFollowsMarital(insert, before, plan, failure)) return false;
  if (!empSaveWritePhoto(plan, rt::clip(form.photoFile), failure)) return false;
  if (form.writeUserDefined && !form.writeUserDefined(failure)) return false;
  if (form.writeFormW4 && !form.writeFormW4(failure)) return false;
  if (!empSaveWriteContact(failure)) return false;
  if (!empSaveZeroRates(plan, failure)) return false;
  if (plan.writeHistory && !WriteEmployeeHistory(plan.history)) return empSaveFail(failure, " Inserting PREmpHst");
  if (plan.pushTimesheets && !ApplyEmployeeChangesToTimesheets(before, PRE.record(), failure)) return false;
  return insert || empSaveStoreEmployee(form, failure);
}

}  // namespace

std::vector<PREMPD_Record> ReadEmployeeDeductions(std::uint16_t employee) {
  std::vector<PREMPD_Record> rows;
  db::clear(PRED);
  PRED.EmployeeID = employee;
  if (db::set(PRED.KEYEMPLOYEEID, PRED.KEYEMPLOYEEID))
    while (db::next(PRED) && PRED.EmployeeID == employee) rows.push_back(PRED.record());
  return rows;
}

void TakeEmployeeOpeningImage(EmployeeOpeningImage& image) {
  image.taken = true;
  image.employee = PRE.record();
  image.deductions = ReadEmployeeDeductions(PRE.EmployeeID);
}

bool PrepareEmployeeSave(EmployeeSaveForm& form) {
  const bool insert = form.request == fw::InsertRecord;
  const bool change = form.request == fw::ChangeRecord;
  form.plan.reset();
  auto planned = std::make_shared<EmployeeSavePlan>();
  EmployeeSavePlan& plan = *planned;

  // The number of a new employee.
  if (insert && PRE.EmployeeID == 0) {
    if (form.focus) form.focus("?PRE:EmployeeID");
    return false;
  }
  // The state of a new employee without one.
  if (insert && PRE.TaxState.clip().empty()) {
    const std::string state = empSaveProposedState();
    const std::string text = rt::clip("This employee's state of residence has not been |entered; it is used for tax "
                                      "withholding and |accrual calculation purposes.  If you choose not to |enter "
                                      "a state at this time, the following default |information will be used:||") +
                             "Tax State: " + rt::pad(state, 2) + "||Do you wish to accept the above state?";
    if (ui::Message(text, "Change Tax State?", ui::Icon::Question, "&Accept|&Change") != 1) return false;
    // With no state to propose (none set up anywhere) the states the clerk gave are kept, and a blank
    // state gets no state row.
    if (!state.empty()) {
      PRE.TaxState = state;
      PRE.WCompState = state;
      PRE.UnempState = state;
      PRE.LBState = state;
    }
    form.acceptedState = state;
  }
  plan.stateRow = insert ? form.acceptedState : std::string();

  if (empSaveRequired(form, PRE.FirstName.clip().empty(), "First Name is Required", 2, "?PRE:FirstName")) return false;
  if (empSaveRequired(form, PRE.LastName.clip().empty(), "Last Name is Required", 2, "?PRE:LastName")) return false;
  if (empSaveRequired(form, rt::clip(MARITALSTATUS).empty(), "Marital Status is Required", 4, "?MARITALSTATUS"))
    return false;
  if (empSaveRequired(form, PRE.PayPeriods.value().isZero(), "Pay Periods Per Year is Required", 4, "?PRE:PayPeriods"))
    return false;
  if (form.checkFormW4 && !form.checkFormW4()) return false;

  // The payables batch of every deduction that makes invoices must exist.
  plan.deductions = ReadEmployeeDeductions(PRE.EmployeeID);
  plan.zeroRate.assign(plan.deductions.size(), false);
  for (const PREMPD_Record& d : plan.deductions) {
    if (d.VendorID == 0 || d.APBatchID == 0) continue;
    db::clear(APB);
    APB.BatchID = d.APBatchID;
    if (db::get(APB.KEYBATCHID)) continue;
    ui::Message("The system has determined that one or more employee standard deductions have been set up to "
                "create AP Invoices in a batch that does not exist.  The employee record cannot be saved until "
                "this situation is remedied.  Please double check the batch number on all this employee's "
                "standard deductions.",
                "Unable to Save Employee Record", ui::Icon::Exclamation);
    return false;
  }

  // The photograph.
  const std::string photo = rt::clip(form.photoFile);
  if (form.photoPending == 1) {
    const bool found = empSaveFindPhoto(PRE.EmployeeID);
    if (!found && !photo.empty()) plan.photo = EmpSavePlan::kPhotoAdd;
    else if (found && !photo.empty()) plan.photo = EmpSavePlan::kPhotoChange;
    else if (found) plan.photo = EmpSavePlan::kPhotoDelete;
  }

  // Employees already entered with the same number or licence.
  if (insert) {
    DuplicateCheckRow found;
    if (PRE.SSN != 0 && DuplicateCheckQueue.findSSN(PRE.SSN, found) &&
        !empSaveDuplicateQuestion(found, "social security number " + empSaveSSNText(PRE.SSN),
                                  "Duplicate Social Security Number Found"))
      return false;
    const std::string licence = PRE.DriverLicense.clip();
    if (!licence.empty() && DuplicateCheckQueue.findLicense(licence, found) &&
        !empSaveDuplicateQuestion(found, "driver license number " + licence, "Duplicate Driver License Number Found"))
      return false;
    plan.addDuplicate = true;
  }

  empSaveFica(form);

  // The history of the change, or of the new employee.
  empSaveReadCompany();
  const std::uint8_t notes = SYS.EmpChangeNotes;
  const bool rateWording = SYS.RateChangeWording != 0;
  if (change && notes != 0 && form.opening && form.opening->taken) {
    // Direct deposit was on at opening (with or without pre-notification) and is off now.
    if (form.opening->employee.DirectDeposit != 0 && PRE.DirectDeposit == 0) empSaveDirectDepositQuestion(plan);
    EmployeeHistoryText row;
    if (BuildEmployeeChangeHistory(*form.opening, PRE.record(), plan.deductions, rateWording, row)) {
      plan.writeHistory = notes == 1 || ui::Message("Add a note describing changes to this Employee?", "Add Note?",
                                                    ui::Icon::Question, "&Yes|&No") == 1;
      plan.history = row;
    }
  } else if (!change && notes != 0) {
    plan.writeHistory = notes == 1 || ui::Message("Add a note describing setting assigned|to this new Employee?",
                                                  "Add Note?", ui::Icon::Question, "&Yes|&No") == 1;
    if (plan.writeHistory) plan.history = BuildNewEmployeeHistory(PRE.record(), plan.deductions);
  }

  empSaveSalaryAndEthnicity(form);

  // Unposted timesheets of a changed employee.
  if (change && form.opening && form.opening->taken && TimesheetDefaultsChanged(form.opening->employee, PRE.record()) &&
      EmployeeHasTimesheetLines(PRE.EmployeeID))
    plan.pushTimesheets = ui::Message("Changes have been made that can affect existing |unposted timesheets.  Would "
                                      "you like to force the |changes into those timesheets at this time?",
                                      "Confirm Changes to Timesheets", ui::Icon::Question, "&No|&Yes") == 2;

  form.plan = planned;
  return true;
}

bool WriteEmployeeSave(EmployeeSaveForm& form) {
  if (!form.plan && !PrepareEmployeeSave(form)) return false;
  // A plan serves one write: the next OK asks again.
  const std::shared_ptr<EmployeeSavePlan> held = std::move(form.plan);
  form.plan.reset();
  EmployeeSavePlan& plan = *held;
  const std::string photo = rt::clip(form.photoFile);
  // The pass over the fields has run since the questions: the derived values again.
  empSaveFica(form);
  empSaveSalaryAndEthnicity(form);

  // Every write, with the employee row, in one transaction.
  const PREMP_Record before = form.opening ? form.opening->employee : PREMP_Record{};
  std::vector<db::File*> files = {&PRE.file(), &PRES.file(), &IMG.file(), &USD.file(), &CMM.file(),
                                  &PRED.file(), &PREH.file(), &PRTD.file()};
  // The form's Form W-4 row is written with the employee.
  const db::OpenTables w4Table({&PRW4.file()});
  if (form.writeFormW4) files.push_back(&PRW4.file());
  if (!db::beginTransaction(files, kEmpSaveWaitSeconds)) {
    ui::Message("This employee could not be saved: another user is saving in this company at the moment.|"
                "Nothing was written.  Please press OK again.",
                "Employee Not Saved", ui::Icon::Exclamation);
    return false;
  }
  std::string failure;
  bool ok = empSaveWriteAll(form, plan, before, failure);
  if (ok && !db::commit()) ok = empSaveFail(failure, " Committing the employee");
  if (!ok) {
    if (db::inTransaction()) db::rollback();
    ui::Message("The employee was not saved, and nothing of it was written." + (failure.empty() ? "" : "|" + failure),
                "Employee Not Saved", ui::Icon::Exclamation);
    return false;
  }

  // After the commit: the photograph's stored copy (once the row is stored, the employee form's OK
  // keeping what its tabs wrote), the duplicate list, the word on timesheets.
  if (plan.photo != EmpSavePlan::kPhotoNone) {
    IMG.record() = plan.photoRow;
    db::whenLevelEnds([kind = plan.photo, before = plan.previousPhotoRow, row = plan.photoRow, photo] {
      const IMAGES_Record keep = IMG.record();
      IMG.record() = kind == EmpSavePlan::kPhotoChange ? before : row;
      suite::RemoveStoredAttachment();   // the copy of the picture the row named before
      IMG.record() = row;
      if (kind != EmpSavePlan::kPhotoDelete && !STOREIMAGEFILE())
        ui::Message("The photo " + photo + " could not be stored: " + rt::error(), "Photo", ui::Icon::Exclamation);
      IMG.record() = keep;
    });
  }
  if (plan.addDuplicate) {
    DuplicateCheckRow row;
    row.SSN = PRE.SSN;
    row.FullName = PRE.FullName.clip().substr(0, 40);
    row.DriverLicense = PRE.DriverLicense.clip();
    DuplicateCheckQueue.add(row);
  }
  for (const std::string& w : plan.tableWarnings)
    ui::Message(PRE.FullName.clip() + ": " + w, "Withholding Table", ui::Icon::Exclamation);
  if (plan.pushTimesheets)
    ui::Message("Changes have been made to unposted timesheets for|" + PRE.FullName.clip() +
                    ". Make sure you print a timesheet proof |listing before posting these timesheets",
                "Changes Made", ui::Icon::Information);
  return true;
}

namespace {

// The rows under one employee number of a table (by a key whose first component is EmployeeID).
bool empUnaddedDelete(db::File& f, const db::Key& key, std::uint16_t employee) {
  std::vector<long long> rows;
  db::clear(f);
  f.fieldRef("EmployeeID").set(rt::Value(static_cast<long>(employee)));
  if (db::set(key, 1))
    while (db::next(f) && f.fieldRef("EmployeeID").get().toLong() == employee) rows.push_back(db::position(f));
  for (long long row : rows)
    if (!db::getPosition(f, row) || !db::del(f)) return false;
  return true;
}

}  // namespace

bool RemoveUnaddedEmployeeRows(const std::vector<std::uint16_t>& numbers) {
  struct Child {
    db::File* file;
    const db::Key* key;
  };
  const Child children[] = {{&PRED.file(), &PRED.KEYEMPLOYEEID}, {&PRES.file(), &PRES.KEYEMPLOYEEID},
                            {&PREL.file(), &PREL.KEYEMPLOYEEID}, {&PREP.file(), &PREP.KEYEMPLOYEEID},
                            {&PREH.file(), &PREH.KEYEMPLOYEEID}, {&PRDD.file(), &PRDD.KEYEMPLOYEEID},
                            {&EXP.file(), &EXP.KEYEMPLOYEEID},   {&NOTE.file(), &NOTE.KEYEMPLOYEEID},
                            {&PRP.file(), &PRP.KEYEMPLOYEEID},   {&PRPS.file(), &PRPS.KEYEMPLOYEESTATEYEAR},
                            {&PRPL.file(), &PRPL.KEYEMPLOYEELOCALITYYEAR},
                            {&PRPD.file(), &PRPD.KEYEMPLOYEEDEDYEAR}, {&PRPF.file(), &PRPF.KEYEMPLOYEEID},
                            {&PRSC.file(), &PRSC.KEYEMPLOYEESTATE}};
  std::vector<db::File*> files = {&PRE1.file(), &IMG.file()};
  for (const Child& c : children) files.push_back(c.file);
  std::vector<db::File*> opened;
  for (db::File* f : files)
    if (fw::access(*f).TryOpen() == fw::Level::Benign) opened.push_back(f);
  struct Closer {
    std::vector<db::File*>& files;
    ~Closer() {
      for (db::File* f : files) fw::access(*f).Close();
    }
  } closer{opened};
  if (opened.size() != files.size()) return true;   // a table that is not there holds no rows of it

  // Only numbers no employee row holds: a number stored meanwhile keeps its rows.
  std::vector<std::uint16_t> unadded;
  const PREMP_Record keep = PRE1.record();
  for (std::uint16_t n : numbers) {
    db::clear(PRE1);
    PRE1.EmployeeID = n;
    if (n != 0 && !db::get(PRE1.KEYEMPLOYEEID) && rt::errorCode() == rt::err::RecordNotFound &&
        std::find(unadded.begin(), unadded.end(), n) == unadded.end())
      unadded.push_back(n);
  }
  PRE1.record() = keep;
  if (unadded.empty()) return true;

  std::vector<IMAGES_Record> attachments;
  std::string failure;
  bool ok = db::beginTransaction(files, kEmpSaveWaitSeconds);
  if (!ok) failure = rt::error();
  for (std::uint16_t n : unadded) {
    for (const Child& c : children)
      if (ok && !empUnaddedDelete(*c.file, *c.key, n)) {
        ok = false;
        failure = rt::error() + " Deleting " + c.file->desc().displayName;
      }
    for (const char* type : {"PREmp", "Employee"}) {
      std::vector<long long> rows;
      db::clear(IMG);
      IMG.Type = type;
      IMG.NumericID = n;
      if (ok && db::set(IMG.KEYTYPENUMERICID, IMG.KEYTYPENUMERICID))
        while (db::next(IMG) && IMG.Type.clip() == type && IMG.NumericID == n) rows.push_back(db::position(IMG));
      for (long long row : rows) {
        if (!ok) break;
        if (!db::getPosition(IMG, row)) ok = false;
        else attachments.push_back(IMG.record());
        if (ok && !db::del(IMG)) ok = false;
        if (!ok) failure = rt::error() + " Deleting Images";
      }
    }
  }
  if (ok && !db::commit()) {
    ok = false;
    failure = rt::error() + " Committing";
  }
  if (!ok) {
    if (db::inTransaction()) db::rollback();
    ui::Message("The entries made under an employee number that was not kept could not be removed; they are kept.|" +
                    failure,
                "Employee Numbers", ui::Icon::Exclamation);
    return false;
  }
  // The stored copies of the attachments once their rows' removal is stored.
  db::whenLevelEnds([attachments] {
    const IMAGES_Record keep = IMG.record();
    for (const IMAGES_Record& row : attachments) {
      IMG.record() = row;
      REMOVEIMAGEFILE();
    }
    IMG.record() = keep;
  });
  return true;
}

}  // namespace cvnpr
