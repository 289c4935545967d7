#include "platform/suite/standins.h"

#include <cctype>
#include <memory>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/changes.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/globals.h"
#include "platform/framework/open_files.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/suite/fiscal_periods.h"
#include "platform/suite/job_costs.h"
#include "platform/suite/pickers.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(suite_standins, "platform$standins", R"TPL(
# The company record (UpdateCompanyInfo).
window COMPANYINFO "Company Information" at(0,0,300,220) font("Segoe UI",9)
  prompt "Company Name" at(8,8,70,10)
  entry @s40 at(80,8,170,10) use(?SYS:CompanyName)
  prompt "Address" at(8,22,70,10)
  entry @s40 at(80,22,170,10) use(?SYS:Address1)
  entry @s40 at(80,36,170,10) use(?SYS:Address2)
  prompt "City, State, Zip" at(8,50,70,10) use(?SYS:City:Prompt)
  entry @s20 at(80,50,90,10) use(?SYS:City)
  entry @s2 at(174,50,20,10) use(?SYS:State) upper
  entry @s10 at(198,50,52,10) use(?SYS:Zip)
  prompt "Phone" at(8,64,70,10)
  entry @s20 at(80,64,90,10) use(?SYS:Phone)
  prompt "Fax" at(8,78,70,10)
  entry @s20 at(80,78,90,10) use(?SYS:Fax)
  group "Employer Numbers" at(4,94,292,78) use(?EmployerGroup)
    prompt "Federal Employer ID" at(10,106,84,10) use(?SYS:FedTaxID:Prompt)
    entry @s12 at(98,106,70,10) use(?SYS:FedTaxID) tip("Nine digits: 12-3456789")
    prompt "Payroll State" at(10,120,84,10) use(?SYS:PayrollState:Prompt)
    entry @s2 at(98,120,20,10) use(?SYS:PayrollState) upper
    prompt "State Employer ID" at(10,134,84,10) use(?StateTaxID:Prompt)
    entry @s15 at(98,134,80,10) use(?StateTaxID)
    string @s60 at(10,150,280,18) use(?StateNote)
  end
  prompt "Number of Employees" at(8,178,84,10) use(?Employees:Prompt)
  entry @n5b at(98,178,40,10) use(?Employees) tip("All the company's employees: some states' insurance programs apply, or their employer share is paid, from a number of employees on")
  button "OK" at(190,198,50,16) use(?OK) default
  button "Cancel" at(244,198,50,16) use(?Cancel)
end

# One ledger account (UpdateGLAccount).
window GLACCOUNT "Ledger Account" at(0,0,250,86) font("Segoe UI",9)
  prompt "Account" at(8,8,50,10)
  entry @s12 at(60,8,60,10) use(?GLM:Account) upper
  prompt "Name" at(8,22,50,10)
  entry @s40 at(60,22,180,10) use(?GLM:Description)
  prompt "Type" at(8,36,50,10)
  droplist at(60,36,80,10) use(?GLM:AccountType) from("Asset|#A|Liability|#L|Equity|#Q|Income|#I|Expense|#E")
  button "OK" at(136,64,50,16) use(?OK) default
  button "Cancel" at(192,64,50,16) use(?Cancel)
end

# One fiscal period (UpdateFiscalPeriod).
window FISCALPERIOD "Fiscal Period" at(0,0,230,130) font("Segoe UI",9)
  prompt "Period" at(8,8,60,10)
  string @n4 at(70,8,30,10) use(?GLF:FiscalPeriod)
  prompt "Dates" at(8,22,60,10)
  string @d1 at(70,22,50,10) use(?GLF:StartDate)
  string "to" at(122,22,10,10)
  string @d1 at(134,22,50,10) use(?GLF:EndDate)
  prompt "Label" at(8,36,60,10)
  entry @s5 at(70,36,34,10) use(?GLF:Label) upper
  prompt "Description" at(8,50,60,10)
  entry @s30 at(70,50,150,10) use(?GLF:Description)
  prompt "Quarter" at(8,64,60,10)
  entry @n1 at(70,64,16,10) use(?GLF:Quarter)
  prompt "Status" at(8,78,60,10)
  droplist at(70,78,60,10) use(?GLF:Status) from("Open|#O|Closed|#C")
  button "OK" at(116,108,50,16) use(?OK) default
  button "Cancel" at(172,108,50,16) use(?Cancel)
end

# A fiscal year's twelve periods (the fiscal list's Insert).
window FISCALYEAR "Add a Fiscal Year" at(0,0,230,84) font("Segoe UI",9)
  prompt "Fiscal Year" at(8,8,60,10)
  entry @n4 at(70,8,30,10) use(?FiscalYear)
  string @s80 at(8,24,214,30) use(?FiscalYearNote)
  button "OK" at(116,62,50,16) use(?OK) default
  button "Cancel" at(172,62,50,16) use(?Cancel)
end

# One job (UpdateJob).
window JOB "Job" at(0,0,270,124) font("Segoe UI",9)
  prompt "Job" at(8,8,60,10)
  entry @s10 at(70,8,50,10) use(?JCH:JobID) upper
  prompt "Name" at(8,22,60,10)
  entry @s50 at(70,22,190,10) use(?JCH:JobName)
  prompt "Tax State" at(8,36,60,10)
  entry @s2 at(70,36,20,10) use(?JCH:TaxState) upper
  prompt "Locality" at(8,50,60,10)
  entry @s5 at(70,50,34,10) use(?JCH:Locality1) upper
  check "Certified payroll job" at(70,64,120,10) use(?JCH:Certified) values("1","0")
  check "Active" at(70,76,60,10) use(?JCH:Active) values("1","0")
  check "Closed" at(140,76,60,10) use(?JCH:Closed) values("1","0")
  button "OK" at(156,102,50,16) use(?OK) default
  button "Cancel" at(212,102,50,16) use(?Cancel)
end

# One piece of equipment (UpdateEquipment).
window EQUIPMENT "Equipment" at(0,0,250,110) font("Segoe UI",9)
  prompt "Equipment" at(8,8,56,10)
  entry @s10 at(66,8,50,10) use(?EQH:EquipmentID) upper
  prompt "Name" at(8,22,56,10)
  entry @s40 at(66,22,176,10) use(?EQH:Description)
  prompt "Rate" at(8,36,56,10)
  entry @n-15.2 at(66,36,60,10) use(?EQH:ChargeRate)
  prompt "per" at(130,36,16,10)
  entry @s5 at(148,36,30,10) use(?EQH:UsageUnit) tip("The unit the rate is charged by: HOUR, MILE ...")
  check "Active" at(66,52,60,10) use(?EQH:Active) values("1","0")
  button "OK" at(136,88,50,16) use(?OK) default
  button "Cancel" at(192,88,50,16) use(?Cancel)
end

# One cost code of a job (UpdateJobCostCode).
window JOBCOSTCODE "Job Cost Code" at(0,0,280,96) font("Segoe UI",9)
  prompt "Job" at(8,8,60,10)
  entry @s10 at(70,8,50,10) use(?JCC:JobID) upper
  string @s50 at(124,8,150,10) use(?JobCostJobName)
  prompt "Cost Code" at(8,22,60,10)
  entry @s14 at(70,22,60,10) use(?JCC:CostCode) upper tip("The code and its cost type letter: 01000L labor, 01000M material ...")
  prompt "Name" at(8,36,60,10)
  entry @s40 at(70,36,200,10) use(?JCC:Description)
  check "Inactive" at(70,50,60,10) use(?JCC:Inactive) values("1","0")
  button "OK" at(166,74,50,16) use(?OK) default
  button "Cancel" at(222,74,50,16) use(?Cancel)
end

# One cost category of a piece of equipment (UpdateEquipmentCategory).
window EQUIPCATEGORY "Equipment Cost Category" at(0,0,270,96) font("Segoe UI",9)
  prompt "Equipment" at(8,8,56,10)
  entry @s10 at(66,8,50,10) use(?EQC:EquipmentID) upper
  string @s40 at(120,8,144,10) use(?EquipCategoryEquipName)
  prompt "Category" at(8,22,56,10)
  entry @s10 at(66,22,50,10) use(?EQC:CostCategory) upper
  prompt "Name" at(8,36,56,10)
  entry @s40 at(66,36,180,10) use(?EquipCategoryName) tip("The category's name, the same for every piece of equipment")
  check "Usage read from a meter" at(66,50,120,10) use(?EQC:Type) values("M","H")
  button "OK" at(156,74,50,16) use(?OK) default
  button "Cancel" at(212,74,50,16) use(?Cancel)
end
)TPL")

namespace suite {

namespace {

// The signed-on user's row, read without disturbing the caller's USERFILE buffer.
bool standinUserMayManage() {
  db::File& f = USR.file();
  const USERFILE_Record kept = USR.record();
  const bool opened = !f.isOpen() && db::open(f);
  db::clear(f);
  USR.UserID = USERID.clip();
  const bool may = f.isOpen() && db::get(USR.KEYUSERID) && USR.ManageUsers != 0;
  if (opened) db::close(f);
  USR.record() = kept;
  return may;
}

// Whether a row of key's table begins with the key's first `components` values the buffer holds.
template <class Same>
bool standinAnyRow(db::File& f, const db::Key& key, int components, Same same) {
  const bool opened = !f.isOpen() && db::open(f);
  const std::vector<unsigned char> kept(f.record(), f.record() + f.recordSize());
  const bool found = db::set(key, components) && db::next(f) && same();
  std::copy(kept.begin(), kept.end(), f.record());
  if (opened) db::close(f);
  return found;
}

// A table without a key on the field: any row whose field holds the text.
bool standinAnyRowWith(db::File& f, const char* field, const std::string& text) {
  const bool opened = !f.isOpen() && db::open(f);
  const std::vector<unsigned char> kept(f.record(), f.record() + f.recordSize());
  bool found = false;
  db::clear(f);
  rt::Ref ref = f.fieldRef(field);
  if (db::set(f))
    while (!found && db::next(f)) found = rt::clip(ref.get().toString()) == text;
  std::copy(kept.begin(), kept.end(), f.record());
  if (opened) db::close(f);
  return found;
}

// A table without a key on the two fields: any row whose fields hold both texts.
bool standinAnyRowWithBoth(db::File& f, const char* field1, const std::string& text1, const char* field2,
                           const std::string& text2) {
  const bool opened = !f.isOpen() && db::open(f);
  const std::vector<unsigned char> kept(f.record(), f.record() + f.recordSize());
  bool found = false;
  db::clear(f);
  rt::Ref ref1 = f.fieldRef(field1), ref2 = f.fieldRef(field2);
  if (db::set(f))
    while (!found && db::next(f))
      found = rt::clip(ref1.get().toString()) == text1 && rt::clip(ref2.get().toString()) == text2;
  std::copy(kept.begin(), kept.end(), f.record());
  if (opened) db::close(f);
  return found;
}

void standinRefuse(const std::string& text, const char* caption) {
  ui::Beep(ui::Sound::Exclamation);
  ui::Message(text, caption, ui::Icon::Exclamation);
}

// What the stand-ins' forms share: the setup right asked before Insert, Change and Delete; a new
// row's number required and not taken; the number fixed once stored (rows of the payroll name it);
// a delete refused while `inUse` names what still holds the row.
class StandinForm : public fw::WindowManager {
 public:
  using fw::WindowManager::WindowManager;
  std::string keyUse;                    // "?GLM:Account"
  const db::Key* key = nullptr;          // the unique key of that number
  std::string noun;                      // "Account"
  bool countable = true;                 // false: "Adding Equipment", no article
  std::function<std::string()> number;   // the number in the buffer, clipped
  std::function<std::string()> inUse;    // blank when the row may go; else why not
  std::function<bool()> check;           // the form's own checks at OK (false: told, focus set)
  std::function<void()> prepare;         // at OK before the checks: the number completed, the key made

  int PrimeUpdate() override {
    if ((Request == fw::InsertRecord || Request == fw::ChangeRecord || Request == fw::DeleteRecord) &&
        !SetupRightOk()) {
      Response = fw::RequestCancelled;
      return fw::Level::Fatal;
    }
    if (Request == fw::DeleteRecord && inUse) {
      if (const std::string why = inUse(); !why.empty()) {
        standinRefuse(why, (noun + " In Use").c_str());
        Response = fw::RequestCancelled;
        return fw::Level::Fatal;
      }
    }
    return WindowManager::PrimeUpdate();
  }

  int Init() override {
    const int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    if (Request == fw::InsertRecord) w.caption = "Adding " + (countable ? article(noun) + " " : std::string()) + noun;
    else if (Request == fw::ChangeRecord) w.caption = "Changing " + noun + " " + number();
    if (Request == fw::ChangeRecord && !keyUse.empty()) w[w.feq(keyUse)].readOnly = true;
    return rc;
  }

  int TakeAccepted() override {
    if (Field() && Field() == OkControl && (Request == fw::InsertRecord || Request == fw::ChangeRecord)) {
      Update();
      if (prepare) {
        prepare();
        W().display();   // what is kept is what the form shows (OK reads the form again)
      }
      if (!keyUse.empty() && number().empty()) {
        standinRefuse("Enter the " + lower(noun) + "'s number.", (noun + " Number Required").c_str());
        Select(W().feq(keyUse));
        return fw::Level::Notify;
      }
      if (Request == fw::InsertRecord && key && taken()) {
        standinRefuse(noun + " " + number() + " already exists.  Enter another number, or Cancel.",
                      ("Duplicate " + noun).c_str());
        Select(W().feq(keyUse));
        return fw::Level::Notify;
      }
      if (check && !check()) return fw::Level::Notify;
    }
    return WindowManager::TakeAccepted();
  }

 private:
  static std::string article(const std::string& n) {
    return !n.empty() && std::string("AEIOU").find(n[0]) != std::string::npos ? "an" : "a";
  }
  static std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }
  // A row with this number is stored already.
  bool taken() {
    db::File& f = Primary->File();
    const std::vector<unsigned char> kept(f.record(), f.record() + f.recordSize());
    const bool found = db::get(*key);
    std::copy(kept.begin(), kept.end(), f.record());
    return found;
  }
};

std::string standinSetupRefusal() { return SetupRightRefusal(); }

// ---- the lists: the sibling pickers with their forms ------------------------------------------------

SiblingPicker glAccountsList(bool browse) {
  SiblingPicker p{browse ? "BrowseGLAccounts" : "BROWSEGLMASTER", "Select a G/L Account", &GLM.file(), &GLM.KEYACCOUNT,
                  "GLM:Account", "Account", "@s12", "GLM:Description", "Description"};
  p.more = {{"Type", "@s10", 50, "", [] { return AccountTypeText(GLM.AccountType.clip()); }}};
  p.listCaption = "Ledger Accounts";
  p.update = UpdateGLAccount;
  p.refusal = standinSetupRefusal;
  return p;
}

SiblingPicker fiscalList(bool browse) {
  SiblingPicker p{browse ? "BrowseFiscalPeriods" : "BROWSEGLFISCAL", "Select a Fiscal Period", &GLF.file(),
                  &GLF.KEYFISCALPERIODDOWN, "GLF:FiscalPeriod", "Period", "@s4", "GLF:Description", "Description"};
  p.codeWidth = 36;
  p.textWidth = 110;
  p.more = {{"Label", "@s5", 30, "GLF:Label"},
            {"Starts", "@d1", 50, "GLF:StartDate"},
            {"Ends", "@d1", 50, "GLF:EndDate"},
            {"Status", "@s6", 36, "", [] { return std::string(GLF.Status.clip() == "O" ? "Open" : "Closed"); }}};
  p.listCaption = "Fiscal Years and Periods";
  p.update = UpdateFiscalPeriod;
  p.refusal = standinSetupRefusal;
  return p;
}

SiblingPicker jobsList(bool browse) {
  SiblingPicker p{browse ? "BrowseJobs" : "BROWSEJCHEADER", "Select a Job", &JCH.file(), &JCH.KEYJOBID, "JCH:JobID",
                  "Job ID", "@s10", "JCH:JobName", "Job Name"};
  p.more = {{"State", "@s2", 28, "JCH:TaxState"},
            {"Certified", "@s3", 36, "", [] { return std::string(JCH.Certified != 0 ? "Yes" : ""); }},
            {"Status", "@s8", 40, "",
             [] { return std::string(JCH.Closed == 1 ? "Closed" : JCH.Active == 0 ? "Inactive" : ""); }}};
  p.listCaption = "Jobs";
  p.update = UpdateJob;
  p.refusal = standinSetupRefusal;
  return p;
}

SiblingPicker equipmentList(bool browse) {
  SiblingPicker p{browse ? "BrowseEquipment" : "BROWSEEQHEADER", "Select Equipment", &EQH.file(), &EQH.KEYEQUIPMENTID,
                  "EQH:EquipmentID", "Equipment ID", "@s10", "EQH:Description", "Description"};
  p.more = {{"Rate", "@n-15.2", 50, "EQH:ChargeRate", {}, 'R'},
            {"Per", "@s5", 28, "EQH:UsageUnit"},
            {"Status", "@s8", 40, "", [] { return std::string(EQH.Active == 0 ? "Inactive" : ""); }}};
  p.listCaption = "Equipment";
  p.update = UpdateEquipment;
  p.refusal = standinSetupRefusal;
  return p;
}

// The name a category has in the equipment module's list of categories (EQCODE), blank for none.
std::string equipCategoryName(const std::string& category) {
  db::File& f = EQD.file();
  const bool opened = !f.isOpen() && db::open(f);
  const EQCODE_Record kept = EQD.record();
  db::clear(f);
  EQD.CategoryID = category;
  const std::string name = !category.empty() && db::get(EQD.KEYCATEGORYID) ? EQD.Description.clip() : "";
  EQD.record() = kept;
  if (opened) db::close(f);
  return name;
}

// Every job's cost codes; a payroll line's picker opens at the job the line names (JOBFIELD).
SiblingPicker jobCostList(bool browse) {
  SiblingPicker p{browse ? "BrowseJobCostCodes" : "BROWSEJCCOST", "Select a Job Cost Code", &JCC.file(),
                  &JCC.KEYJOBCODETYPE, "JCC:JobID", "Job", "@s10", "JCC:CostCode", "Cost Code"};
  p.textWidth = 60;
  p.more = {{"Name", "@s40", 160, "JCC:Description"},
            {"Status", "@s8", 40, "", [] { return std::string(JCC.Inactive != 0 ? "Inactive" : ""); }}};
  p.listCaption = "Job Cost Codes";
  p.update = UpdateJobCostCode;
  p.refusal = standinSetupRefusal;
  return p;
}

// The cost categories of each piece of equipment; a line's picker lists those of its equipment
// (EQUIPFIELD).
SiblingPicker equipCategoryList(bool browse) {
  SiblingPicker p{browse ? "BrowseEquipmentCategories" : "BROWSEEQCOST", "Select a Cost Category", &EQC.file(),
                  &EQC.KEYEQUIPCATEGORY, "EQC:CostCategory", "Category", "@s10", "EQC:Type", "Type"};
  p.textWidth = 30;
  p.more = {{"Name", "@s40", 150, "", [] { return equipCategoryName(EQC.CostCategory.clip()); }}};
  if (browse) {
    // all equipment: the equipment first
    p.codeField = "EQC:EquipmentID";
    p.codeHeader = "Equipment";
    p.textField = "EQC:CostCategory";
    p.textHeader = "Category";
    p.textWidth = 50;
    p.more.push_back({"Type", "@s4", 24, "EQC:Type"});
  }
  p.listCaption = "Equipment Cost Categories";
  p.update = UpdateEquipmentCategory;
  p.refusal = standinSetupRefusal;
  return p;
}

// Runs a list: browsing from the menus, picking when a payroll window asks (GLOBALREQUEST 4).
void runStandinList(SiblingPicker (*make)(bool)) {
  const SiblingPicker p = make(GLOBALREQUEST != fw::SelectRecord);
  RunSiblingPicker(p);
}

// ---- the fiscal year dialog --------------------------------------------------------------------------

// The year the next periods would be: the year after the last period's end, or this year.
long nextFiscalYear() {
  const bool opened = !GLF.file().isOpen() && db::open(GLF.file());
  db::clear(GLF.file());
  long year = rt::year(rt::today());
  if (db::set(GLF.KEYFISCALPERIODDOWN) && db::next(GLF.file())) year = rt::year(long(GLF.EndDate) + 1);
  if (opened) db::close(GLF.file());
  return year;
}

void addFiscalYearWindow() {
  (void)suite_standins_templates();
  fw::WindowDesc d;
  d.procedure = "AddFiscalYear";
  d.templateFile = "platform$standins";
  d.label = "FISCALYEAR";
  d.files = {&GLF.file()};
  d.cancelAction = 1;
  struct YearWindow : fw::WindowManager {
    using fw::WindowManager::WindowManager;
    long year = 0;
    std::string note;
    int Init() override {
      const int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      year = nextFiscalYear();
      const bool none = db::records(GLF.file()) == 0;
      note = none ? "Makes the twelve months of the year as periods 1 to 12, open."
                  : "Makes the next twelve periods, each a year after the last twelve, open.";
      W().bindUse("?FiscalYear", ui::bind(year));
      W().bindUse("?FiscalYearNote", ui::bind(note));
      W().display(0);
      return rc;
    }
    int TakeAccepted() override {
      if (Field() && Field() == OkControl) {
        Update();
        FiscalYearAdded added;
        std::string error;
        if (!AddFiscalYear(static_cast<int>(year), added, error)) {
          standinRefuse(error, "Fiscal Year Not Added");
          Select(W().feq("?FiscalYear"));
          return fw::Level::Notify;
        }
        SetResponse(fw::RequestCompleted);
        return fw::Level::Notify;
      }
      return WindowManager::TakeAccepted();
    }
  };
  YearWindow wm(std::move(d));
  wm.Run();
}

}  // namespace

std::string SetupRightRefusal() {
  if (std::string removed = fw::SignedOnUserRefusal(); !removed.empty()) return removed;
  if (standinUserMayManage()) return {};
  return "User " + USERID.clip() +
         " may not change the company's setup (its company information, ledger accounts, fiscal periods, jobs, cost codes, "
         "equipment and cost categories).|The company's administrator, who may manage users, does.";
}

bool SetupRightOk() {
  const std::string why = SetupRightRefusal();
  if (why.empty()) return true;
  standinRefuse(why, "Access Denied");
  return false;
}

std::string AccountTypeText(const std::string& code) {
  if (code == "A") return "Asset";
  if (code == "L") return "Liability";
  if (code == "Q") return "Equity";
  if (code == "I") return "Income";
  if (code == "E") return "Expense";
  return {};
}

}  // namespace suite

// ---- the entry points ---------------------------------------------------------------------------------

void BROWSEGLMASTER() { suite::runStandinList(suite::glAccountsList); }
void BROWSEGLFISCAL() { suite::runStandinList(suite::fiscalList); }
void BROWSEJCHEADER() { suite::runStandinList(suite::jobsList); }
void BROWSEEQHEADER() { suite::runStandinList(suite::equipmentList); }
void BrowseGLAccounts() { BROWSEGLMASTER(); }
void BrowseFiscalPeriods() { BROWSEGLFISCAL(); }
void BrowseJobs() { BROWSEJCHEADER(); }
void BrowseEquipment() { BROWSEEQHEADER(); }

// A line's cost code picker opens at the line's job (JOBFIELD, when it names one).
void BROWSEJCCOST() {
  const bool picking = GLOBALREQUEST == fw::SelectRecord;
  if (picking && JCC.JobID.blank() && !JOBFIELD.blank()) {
    const fw::OpenFiles open({&JCH.file()});
    const JCHEADER_Record kept = JCH.record();
    JCH.JobID = JOBFIELD.clip();
    if (db::get(JCH.KEYJOBID)) {
      db::clear(JCC.file());
      JCC.JobID = JOBFIELD.clip();
    }
    JCH.record() = kept;
  }
  suite::RunSiblingPicker(suite::jobCostList(!picking));
}
void BrowseJobCostCodes() { BROWSEJCCOST(); }

// A line's category picker lists the categories of the equipment the caller names (EQUIPFIELD); the
// list of the menus every piece of equipment's.
void BROWSEEQCOST() {
  if (GLOBALREQUEST != fw::SelectRecord) {
    suite::RunSiblingPicker(suite::equipCategoryList(true));
    return;
  }
  EQC.EquipmentID = EQUIPFIELD.view();
  suite::RunSiblingPicker(suite::equipCategoryList(false), "EQC:EquipmentID", [] { return EQUIPFIELD.clip(); });
}
void BrowseEquipmentCategories() { BROWSEEQCOST(); }

void UpdateGLAccount() {
  using namespace suite;
  (void)suite_standins_templates();
  fw::WindowDesc d;
  d.procedure = "UpdateGLAccount";
  d.templateFile = "platform$standins";
  d.label = "GLACCOUNT";
  d.primary = &GLM.file();
  d.files = {&GLT.file(), &GLBAL.file(), &USR.file()};
  StandinForm wm(std::move(d));
  wm.keyUse = "?GLM:Account";
  wm.key = &GLM.KEYACCOUNT;
  wm.noun = "Account";
  wm.number = [] { return GLM.Account.clip(); };
  wm.check = [&wm] {
    if (GLM.Description.clip().empty()) {
      standinRefuse("Enter the account's name.", "Account Name Required");
      wm.Select(wm.W().feq("?GLM:Description"));
      return false;
    }
    return true;
  };
  wm.inUse = [] {
    const std::string account = GLM.Account.clip();
    GLT.Account = account;
    GLT.Date = 0;
    if (standinAnyRow(GLT.file(), GLT.KEYACCOUNT, 1, [&] { return GLT.Account.clip() == account; }))
      return "Account " + account + " has ledger lines; it cannot be deleted.";
    if (standinAnyRowWith(SYS.file(), "PRChecking", account) || standinAnyRowWith(SYS.file(), "WagesPayable", account))
      return "Account " + account + " is an account of the company's payroll setup; it cannot be deleted.";
    return std::string();
  };
  wm.Run();
}

void UpdateFiscalPeriod() {
  using namespace suite;
  if (GLOBALREQUEST == fw::InsertRecord) {   // Insert adds a whole year
    GLOBALREQUEST = 0;
    if (!SetupRightOk()) {
      GLOBALRESPONSE = fw::RequestCancelled;
      return;
    }
    addFiscalYearWindow();
    return;
  }
  (void)suite_standins_templates();
  fw::WindowDesc d;
  d.procedure = "UpdateFiscalPeriod";
  d.templateFile = "platform$standins";
  d.label = "FISCALPERIOD";
  d.primary = &GLF.file();
  d.files = {&PRTR.file(), &USR.file()};
  StandinForm wm(std::move(d));
  wm.noun = "Fiscal Period";
  wm.number = [] { return std::to_string(GLF.FiscalPeriod); };
  wm.check = [&wm] {
    if (GLF.Quarter < 1 || GLF.Quarter > 4) {
      standinRefuse("The quarter is 1, 2, 3 or 4.", "Invalid Quarter");
      wm.Select(wm.W().feq("?GLF:Quarter"));
      return false;
    }
    return true;
  };
  wm.inUse = [] {
    const std::uint16_t period = GLF.FiscalPeriod;
    const std::string name = std::to_string(period);
    // only the last period goes, so the periods stay one run of numbers and days
    std::uint16_t last = 0;
    {
      const GLFISCAL_Record kept = GLF.record();
      db::clear(GLF.file());
      if (db::set(GLF.KEYFISCALPERIODDOWN) && db::next(GLF.file())) last = GLF.FiscalPeriod;
      GLF.record() = kept;
    }
    if (period != last)
      return "Only the last fiscal period (" + std::to_string(last) + ") can be deleted; period " + name +
             " lies before it.";
    PRTR.FPPosted = period;
    if (standinAnyRow(PRTR.file(), PRTR.KEYFPPOSTED, 1, [&] { return PRTR.FPPosted == period; }))
      return "Payroll was posted in fiscal period " + name + "; it cannot be deleted.";
    return std::string();
  };
  wm.Run();
}

void UpdateJob() {
  using namespace suite;
  (void)suite_standins_templates();
  fw::WindowDesc d;
  d.procedure = "UpdateJob";
  d.templateFile = "platform$standins";
  d.label = "JOB";
  d.primary = &JCH.file();
  d.files = {&JCC.file(), &PRDET.file(), &PRTD.file(), &PRS.file(), &USR.file()};
  struct JobForm : StandinForm {
    using StandinForm::StandinForm;
    void PrimeFields() override { JCH.Active = 1; }
  };
  JobForm wm(std::move(d));
  wm.keyUse = "?JCH:JobID";
  wm.key = &JCH.KEYJOBID;
  wm.noun = "Job";
  wm.number = [] { return JCH.JobID.clip(); };
  wm.check = [&wm] {
    if (JCH.JobName.clip().empty()) {
      standinRefuse("Enter the job's name.", "Job Name Required");
      wm.Select(wm.W().feq("?JCH:JobName"));
      return false;
    }
    if (!JCH.TaxState.blank()) {
      const PRSTATE_Record kept = PRS.record();
      PRS.StateID = JCH.TaxState.clip();
      const bool found = db::get(PRS.KEYSTATEID);
      PRS.record() = kept;
      if (!found) {
        standinRefuse("State " + JCH.TaxState.clip() + " is not set up.  Add it in State Setup first, or leave the state blank.",
                      "Invalid State");
        wm.Select(wm.W().feq("?JCH:TaxState"));
        return false;
      }
    }
    return true;
  };
  wm.inUse = [] {
    const std::string job = JCH.JobID.clip();
    JCC.JobID = job;
    if (standinAnyRow(JCC.file(), JCC.KEYJOBCODETYPE, 1, [&] { return JCC.JobID.clip() == job; }))
      return "Job " + job + " has cost codes; it cannot be deleted.";
    PRDET.JobID = job;
    if (standinAnyRow(PRDET.file(), PRDET.KEYJOBID, 1, [&] { return PRDET.JobID.clip() == job; }))
      return "Payroll was posted to job " + job + "; it cannot be deleted.";
    if (standinAnyRowWith(PRTD.file(), "JobID", job))
      return "Timesheet lines name job " + job + "; it cannot be deleted.";
    return std::string();
  };
  wm.Run();
}

void UpdateEquipment() {
  using namespace suite;
  (void)suite_standins_templates();
  fw::WindowDesc d;
  d.procedure = "UpdateEquipment";
  d.templateFile = "platform$standins";
  d.label = "EQUIPMENT";
  d.primary = &EQH.file();
  d.files = {&EQC.file(), &PRTD.file(), &USR.file()};
  struct EquipmentForm : StandinForm {
    using StandinForm::StandinForm;
    void PrimeFields() override { EQH.Active = 1; }
  };
  EquipmentForm wm(std::move(d));
  wm.keyUse = "?EQH:EquipmentID";
  wm.key = &EQH.KEYEQUIPMENTID;
  wm.noun = "Equipment";
  wm.countable = false;
  wm.number = [] { return EQH.EquipmentID.clip(); };
  wm.check = [&wm] {
    if (EQH.Description.clip().empty()) {
      standinRefuse("Enter the equipment's name.", "Equipment Name Required");
      wm.Select(wm.W().feq("?EQH:Description"));
      return false;
    }
    if (EQH.ChargeRate.value() < rt::Decimal(0)) {
      standinRefuse("The rate cannot be negative.", "Invalid Rate");
      wm.Select(wm.W().feq("?EQH:ChargeRate"));
      return false;
    }
    return true;
  };
  wm.inUse = [] {
    const std::string id = EQH.EquipmentID.clip();
    EQC.EquipmentID = id;
    if (standinAnyRow(EQC.file(), EQC.KEYEQUIPCATEGORY, 1, [&] { return EQC.EquipmentID.clip() == id; }))
      return "Equipment " + id + " has cost categories; it cannot be deleted.";
    if (standinAnyRowWith(PRTD.file(), "EquipmentID", id))
      return "Timesheet lines name equipment " + id + "; it cannot be deleted.";
    return std::string();
  };
  wm.Run();
}

void UpdateJobCostCode() {
  using namespace suite;
  (void)suite_standins_templates();
  fw::WindowDesc d;
  d.procedure = "UpdateJobCostCode";
  d.templateFile = "platform$standins";
  d.label = "JOBCOSTCODE";
  d.primary = &JCC.file();
  d.files = {&JCH.file(), &PRDET.file(), &PRTD.file(), &USR.file()};
  struct CostCodeForm : StandinForm {
    using StandinForm::StandinForm;
    std::string jobName;
    // A new cost code from a line's picker belongs to the line's job.
    void PrimeFields() override {
      if (JOBFIELD.blank()) return;
      JCH.JobID = JOBFIELD.clip();
      if (db::get(JCH.KEYJOBID)) JCC.JobID = JOBFIELD.clip();
    }
    void ShowJobName() {
      db::clear(JCH.file());
      JCH.JobID = JCC.JobID.clip();
      jobName = !JCC.JobID.blank() && db::get(JCH.KEYJOBID) ? JCH.JobName.clip() : "";
      W().display(0);
    }
    int Init() override {
      const int rc = StandinForm::Init();
      if (rc != fw::Level::Benign) return rc;
      ui::Window& w = W();
      w.bindUse("?JobCostJobName", ui::bind(jobName));
      if (Request == fw::ChangeRecord) w[w.feq("?JCC:JobID")].readOnly = true;
      ShowJobName();
      return rc;
    }
    int TakeAccepted() override {
      const int f = Field();
      if (f && f == W().feq("?JCC:JobID") && !InAcceptAll()) {
        W().update(f);
        ShowJobName();
      }
      return StandinForm::TakeAccepted();
    }
  };
  CostCodeForm wm(std::move(d));
  wm.keyUse = "?JCC:CostCode";
  wm.key = &JCC.KEYRECORDID;
  wm.noun = "Cost Code";
  wm.number = [] { return JCC.CostCode.clip(); };
  // the code completed as a timesheet line completes what is typed, and keyed as the lines look it up
  wm.prepare = [] {
    JCC.CostCode = CompleteCostCode(JCC.CostCode.view(), ::data::costCodeLength());
    JCC.RecordID = JobCostRecordID(JCC.JobID.view(), JCC.CostCode.view(), ::data::costCodeLength());
  };
  wm.check = [&wm] {
    const std::string job = JCC.JobID.clip();
    bool found = false;
    if (!job.empty()) {
      const JCHEADER_Record kept = JCH.record();
      JCH.JobID = job;
      found = db::get(JCH.KEYJOBID);
      JCH.record() = kept;
    }
    if (!found) {
      standinRefuse(job.empty() ? std::string("Enter the job the cost code belongs to.")
                                : "Job " + job + " is not set up.  Add it in Jobs first.",
                    "Invalid Job");
      wm.Select(wm.W().feq("?JCC:JobID"));
      return false;
    }
    if (JCC.Description.clip().empty()) {
      standinRefuse("Enter the cost code's name.", "Cost Code Name Required");
      wm.Select(wm.W().feq("?JCC:Description"));
      return false;
    }
    return true;
  };
  wm.inUse = [] {
    const std::string job = JCC.JobID.clip(), code = JCC.CostCode.clip();
    if (standinAnyRowWithBoth(PRDET.file(), "JobID", job, "CostCode", code))
      return "Payroll was posted to job " + job + " cost code " + code + "; it cannot be deleted.";
    if (standinAnyRowWithBoth(PRTD.file(), "JobID", job, "CostCode", code))
      return "Timesheet lines name job " + job + " cost code " + code + "; it cannot be deleted.";
    return std::string();
  };
  wm.Run();
}

void UpdateEquipmentCategory() {
  using namespace suite;
  (void)suite_standins_templates();
  fw::WindowDesc d;
  d.procedure = "UpdateEquipmentCategory";
  d.templateFile = "platform$standins";
  d.label = "EQUIPCATEGORY";
  d.primary = &EQC.file();
  d.files = {&EQH.file(), &EQD.file(), &PRDET.file(), &PRTD.file(), &USR.file()};
  struct CategoryForm : StandinForm {
    using StandinForm::StandinForm;
    std::string equipName, categoryName;
    // A new category from a line's picker belongs to the line's equipment.
    void PrimeFields() override {
      EQC.Type = "H";
      if (EQUIPFIELD.blank()) return;
      EQH.EquipmentID = EQUIPFIELD.clip();
      if (db::get(EQH.KEYEQUIPMENTID)) EQC.EquipmentID = EQUIPFIELD.clip();
    }
    void ShowNames(bool category) {
      db::clear(EQH.file());
      EQH.EquipmentID = EQC.EquipmentID.clip();
      equipName = !EQC.EquipmentID.blank() && db::get(EQH.KEYEQUIPMENTID) ? EQH.Description.clip() : "";
      if (category) categoryName = equipCategoryName(EQC.CostCategory.clip());
      W().display(0);
    }
    int Init() override {
      const int rc = StandinForm::Init();
      if (rc != fw::Level::Benign) return rc;
      ui::Window& w = W();
      w.bindUse("?EquipCategoryEquipName", ui::bind(equipName));
      w.bindUse("?EquipCategoryName", ui::bind(categoryName));
      if (Request == fw::ChangeRecord) w[w.feq("?EQC:EquipmentID")].readOnly = true;
      ShowNames(true);
      return rc;
    }
    int TakeAccepted() override {
      const int f = Field();
      ui::Window& w = W();
      if (f && !InAcceptAll() && (f == w.feq("?EQC:EquipmentID") || f == w.feq("?EQC:CostCategory"))) {
        w.update(f);
        // a category the company has already brings its name
        const std::string known = equipCategoryName(EQC.CostCategory.clip());
        ShowNames(f == w.feq("?EQC:CostCategory") && !known.empty());
      }
      return StandinForm::TakeAccepted();
    }
    // The equipment's cost row and the category's name in the company's list, together or not at all.
    int SaveRecord() override {
      if (!fw::BeginChanges({&EQC.file(), &EQD.file()}, 5, "The cost category")) return fw::Level::Notify;
      int rc = StandinForm::SaveRecord();
      if (rc == fw::Level::Benign) {
        const EQCOST_Record row = EQC.record();
        db::clear(EQD.file());
        EQD.CategoryID = row.CostCategory.clip();
        const bool known = db::get(EQD.KEYCATEGORYID);
        if (!known || EQD.Description.clip() != categoryName) {
          if (!known) {
            db::clear(EQD.file());
            EQD.CategoryID = row.CostCategory.clip();
          }
          EQD.Description = categoryName;
          if (!(known ? db::put(EQD.file()) : db::add(EQD.file()))) {
            ui::Message(rt::error() + " Saving EQCode", "Equipment Cost Category", ui::Icon::Exclamation);
            rc = fw::Level::Notify;
          }
        }
        EQC.record() = row;
      }
      if (rc != fw::Level::Benign) {
        db::rollback();
        return rc;
      }
      return fw::CommitChanges("The cost category") ? rc : fw::Level::Notify;
    }
  };
  CategoryForm wm(std::move(d));
  wm.keyUse = "?EQC:CostCategory";
  wm.key = &EQC.KEYEQUIPCATEGORY;
  wm.noun = "Cost Category";
  wm.number = [] { return EQC.CostCategory.clip(); };
  wm.check = [&wm] {
    const std::string id = EQC.EquipmentID.clip();
    bool found = false;
    if (!id.empty()) {
      const EQHEADER_Record kept = EQH.record();
      EQH.EquipmentID = id;
      found = db::get(EQH.KEYEQUIPMENTID);
      EQH.record() = kept;
    }
    if (!found) {
      standinRefuse(id.empty() ? std::string("Enter the equipment the cost category belongs to.")
                               : "Equipment " + id + " is not set up.  Add it in Equipment first.",
                    "Invalid Equipment");
      wm.Select(wm.W().feq("?EQC:EquipmentID"));
      return false;
    }
    if (rt::clip(wm.categoryName).empty()) {
      standinRefuse("Enter the cost category's name.", "Cost Category Name Required");
      wm.Select(wm.W().feq("?EquipCategoryName"));
      return false;
    }
    return true;
  };
  wm.inUse = [] {
    const std::string id = EQC.EquipmentID.clip(), category = EQC.CostCategory.clip();
    if (standinAnyRowWithBoth(PRDET.file(), "EquipmentID", id, "CostCategory", category))
      return "Payroll was posted to equipment " + id + " category " + category + "; it cannot be deleted.";
    if (standinAnyRowWithBoth(PRTD.file(), "EquipmentID", id, "CostCategory", category))
      return "Timesheet lines name equipment " + id + " category " + category + "; it cannot be deleted.";
    return std::string();
  };
  wm.Run();
}

namespace suite {
namespace {
bool standinCompanyIsCanadian() { return rt::upper(rt::clip(COUNTRY.view())) == "CANADA"; }
}  // namespace
}  // namespace suite

void UpdateCompanyInfo() {
  using namespace suite;
  (void)suite_standins_templates();
  fw::WindowDesc d;
  d.procedure = "UpdateCompanyInfo";
  d.templateFile = "platform$standins";
  d.label = "COMPANYINFO";
  d.primary = &SYS.file();
  d.files = {&PRS.file(), &USR.file()};
  d.viewCaption = "Company Information (view only)";
  d.insertCaption = "Company Information (new)";
  d.changeCaption = "Company Information";
  struct CompanyForm : fw::WindowManager {
    using fw::WindowManager::WindowManager;
    std::string stateTaxID, stateNote, stateOpened, stateTaxIDShown;
    bool stateRow = false;
    long employees = 0;   // the company's size, kept in its identity row (COMPANYINFO)
    long employeesShown = 0;
    // the size and the state employer number are kept beside the company row: Cancel asks about them too
    bool OwnValuesChanged() override {
      if (HasWindow()) {
        W().update(W().feq("?Employees"));
        W().update(W().feq("?StateTaxID"));
      }
      return employees != employeesShown || stateTaxID != stateTaxIDShown;
    }
    void ReadSize() {
      const fw::OpenFiles open({&COINF.file()});
      db::clear(COINF.file());
      COINF.RecordID = 1;
      employees = db::get(COINF.KEYRECORDID) ? long(COINF.Employees) : 0;
    }
    // The state employer number is the payroll state's row's (State Setup keeps it there).
    void ReadState() {
      stateRow = false;
      stateTaxID.clear();
      const std::string state = SYS.PayrollState.clip();
      if (!state.empty()) {
        db::clear(PRS.file());
        PRS.StateID = state;
        stateRow = db::get(PRS.KEYSTATEID);
        if (stateRow) stateTaxID = PRS.TaxID.clip();
      }
      stateOpened = state;
      // a Canadian company's payroll province, kept in Province Setup
      const bool canada = standinCompanyIsCanadian();
      const std::string kind = canada ? "province" : "state", setup = canada ? "Province Setup" : "State Setup";
      stateNote = state.empty() ? "Name the payroll " + kind + " to keep its employer number here."
                  : stateRow   ? "Kept with " + state + " in " + setup + "."
                               : std::string(canada ? "Province " : "State ") + state + " is not set up yet: add it in " +
                                     setup + ", then its number here.";
      if (HasWindow()) {
        ui::Window& w = W();
        w.setDisable(w.feq("?StateTaxID"), !stateRow || Request == fw::ViewRecord);
        w.display(0);
      }
    }
    int Init() override {
      const int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      ui::Window& w = W();
      w.bindUse("?StateTaxID", ui::bind(stateTaxID));
      w.bindUse("?StateNote", ui::bind(stateNote));
      if (standinCompanyIsCanadian()) {
        // the employer's numbers as a Canadian company has them: its business number, its province's
        w.setText(w.feq("?SYS:City:Prompt"), "City, Prov., Code");
        w.setText(w.feq("?SYS:FedTaxID:Prompt"), "Business Number");
        w[w.feq("?SYS:FedTaxID")].tip = "Nine digits: 123456789";
        w.setText(w.feq("?SYS:PayrollState:Prompt"), "Payroll Province");
        w.setText(w.feq("?StateTaxID:Prompt"), "Province Employer ID");
      }
      ReadSize();
      w.bindUse("?Employees", ui::bind(employees));
      if (Request == fw::ViewRecord) {
        for (int c = 1; c <= w.count(); ++c)
          if (w[c].kind == ui::Kind::Entry) w[c].readOnly = true;
        w.setHide(OkControl, true);
      }
      ReadState();
      KeepShownCopy();
      employeesShown = employees;
      stateTaxIDShown = stateTaxID;
      return rc;
    }
    int TakeAccepted() override {
      const int f = Field();
      ui::Window& w = W();
      if (f && f == w.feq("?SYS:PayrollState") && !InAcceptAll()) {
        w.update(f);
        if (SYS.PayrollState.clip() != stateOpened) ReadState();
      }
      if (f && f == OkControl && (Request == fw::InsertRecord || Request == fw::ChangeRecord)) {
        Update();
        if (SYS.CompanyName.clip().empty()) {
          standinRefuse("Enter the company's name.", "Company Name Required");
          Select(w.feq("?SYS:CompanyName"));
          return fw::Level::Notify;
        }
        std::string digits;
        for (char c : SYS.FedTaxID.clip())
          if (c != '-' && c != ' ') digits += c;
        if (!digits.empty() &&
            (digits.size() != 9 || digits.find_first_not_of("0123456789") != std::string::npos)) {
          standinRefuse(standinCompanyIsCanadian()
                            ? "The business number is nine digits (123456789); \"" + SYS.FedTaxID.clip() + "\" is not."
                            : "The federal employer ID is nine digits (12-3456789); \"" + SYS.FedTaxID.clip() +
                                  "\" is not.",
                        "Invalid Employer ID");
          Select(w.feq("?SYS:FedTaxID"));
          return fw::Level::Notify;
        }
        if (!SYS.PayrollState.blank() && SYS.PayrollState.clip() != stateOpened) ReadState();
        if (employees < 0 || employees > 65535) {
          standinRefuse("The number of employees is a whole number from 0 to 65535.", "Invalid Number");
          Select(w.feq("?Employees"));
          return fw::Level::Notify;
        }
      }
      return WindowManager::TakeAccepted();
    }
    // The company row and its payroll state's employer number, together or not at all.
    int SaveRecord() override {
      // the federal employer ID as the returns print it: 12-3456789
      std::string digits;
      for (char c : SYS.FedTaxID.clip())
        if (c != '-' && c != ' ') digits += c;
      // (a Canadian business number is its nine digits as they stand)
      if (digits.size() == 9) SYS.FedTaxID = standinCompanyIsCanadian() ? digits : digits.substr(0, 2) + "-" + digits.substr(2);
      const fw::OpenFiles identity({&COINF.file()});
      if (!fw::BeginChanges({&SYS.file(), &PRS.file(), &COINF.file()}, 5, "The company information")) return fw::Level::Notify;
      int rc = WindowManager::SaveRecord();
      if (rc == fw::Level::Benign && stateRow) {
        const SYSTEMS_Record company = SYS.record();
        db::clear(PRS.file());
        PRS.StateID = SYS.PayrollState.clip();
        if (db::get(PRS.KEYSTATEID) && PRS.TaxID.clip() != stateTaxID) {
          PRS.TaxID = stateTaxID;
          if (!db::put(PRS.file())) {
            ui::Message(rt::error() + " Saving PRState", "Company Information", ui::Icon::Exclamation);
            rc = fw::Level::Notify;
          }
        }
        SYS.record() = company;
      }
      // The company's size, in its identity row (made with the company's first sign-on).
      if (rc == fw::Level::Benign) {
        const SYSTEMS_Record company = SYS.record();
        db::clear(COINF.file());
        COINF.RecordID = 1;
        const bool kept = db::get(COINF.KEYRECORDID);
        if (kept && long(COINF.Employees) != employees) {
          COINF.Employees = static_cast<std::uint16_t>(employees);
          if (!db::put(COINF.file())) {
            ui::Message(rt::error() + " Saving CompanyInfo", "Company Information", ui::Icon::Exclamation);
            rc = fw::Level::Notify;
          }
        } else if (!kept && employees != 0) {
          db::clear(COINF.file());
          COINF.RecordID = 1;
          COINF.CompanyID = COMPANYID.clip();
          COINF.Created = rt::today();
          COINF.Employees = static_cast<std::uint16_t>(employees);
          if (!db::add(COINF.file())) {
            ui::Message(rt::error() + " Saving CompanyInfo", "Company Information", ui::Icon::Exclamation);
            rc = fw::Level::Notify;
          }
        }
        SYS.record() = company;
      }
      if (rc != fw::Level::Benign) {
        db::rollback();
        return rc;
      }
      return fw::CommitChanges("The company information") ? rc : fw::Level::Notify;
    }
  };
  // The company's first row: changed when there is one, made when there is none; seen only by a user
  // without the setup right.
  const fw::OpenFiles open({&SYS.file()});
  db::clear(SYS.file());
  const bool exists = db::set(SYS.file()) && db::next(SYS.file());
  const bool may = SetupRightRefusal().empty();
  GLOBALREQUEST = !may ? fw::ViewRecord : exists ? fw::ChangeRecord : fw::InsertRecord;
  CompanyForm wm(std::move(d));
  wm.Run();
}
