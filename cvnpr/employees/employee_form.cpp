// The employee form (UpdatePREmp): one PREMP row with its child rows on ten tabs, its field rules,
// its lists, the deduction order buttons, the entry wizard and the help topic per tab.
//
// The numbered procedures the form opens (pickers and child forms) are called by name through the
// module's registry, so a form not built yet answers the runtime's warning 6 and the form goes on.
#include "cvnpr/employees/employee_form.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "cvnpr/employees/child_forms.h"
#include "cvnpr/employees/employee_delete.h"
#include "cvnpr/employees/employee_lists.h"
#include "cvnpr/employees/employee_save.h"
#include "cvnpr/employees/employees.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/module.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/setup/entry_checks.h"
#include "cvnpr/setup/setup.h"
#include "cvnpr/timesheets/line_rules.h"
#include "platform/data/employee_rules.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/server_access.h"
#include "platform/framework/browse.h"
#include "platform/framework/components.h"
#include "platform/framework/lookup.h"
#include "platform/gross/withholding_entries.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/strings.h"
#include "platform/suite/edit_formats.h"
#include "platform/suite/attachment_store.h"
#include "platform/suite/auto_entry.h"
#include "platform/suite/components.h"
#include "platform/suite/help.h"
#include "platform/suite/image_info.h"
#include "platform/suite/letter_case.h"
#include "platform/suite/misc_services.h"
#include "platform/suite/pickers.h"
#include "platform/suite/spell_check.h"
#include "platform/suite/user_log.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnpremp_form);

namespace cvnpr {

thread_local std::uint16_t CURRENTYEAR = 0;
thread_local std::uint8_t CurrentMonth = 0;
thread_local std::string MARITALSTATUS;
thread_local bool DeductionOrderPending = false;
thread_local std::vector<std::uint16_t> DeductionNumbers;
thread_local bool EmployeeDeleteConfirmed = false;

void SetCurrentPayrollYear() {
  // The period the sign-on set, else the company's current one; its end date gives the year and month.
  std::uint16_t period = CURRENTFISCALPERIOD;
  if (period == 0) {
    fw::FileManager& sys = fw::access(SYS);
    const bool opened = sys.TryOpen() == fw::Level::Benign;
    const SYSTEMS_Record keep = SYS.record();
    db::clear(SYS);
    if (opened && db::set(SYS.file()) && db::next(SYS.file()))
      period = static_cast<std::uint16_t>(SYS.CurrentFiscalPeriod.value().toInt());
    SYS.record() = keep;
    if (opened) sys.Close();
  }
  long date = 0;
  if (period != 0) {
    fw::FileManager& glf = fw::access(GLF);
    if (glf.TryOpen() == fw::Level::Benign) {
      db::clear(GLF);
      GLF.FiscalPeriod = period;
      if (db::get(GLF.KEYFISCALPERIODDOWN)) date = GLF.EndDate != 0 ? long(GLF.EndDate) : long(GLF.StartDate);
      glf.Close();
    }
  }
  if (date == 0) date = rt::today();   // no such period: the calendar's year and month
  CURRENTYEAR = static_cast<std::uint16_t>(rt::year(date));
  CurrentMonth = static_cast<std::uint8_t>(rt::month(date));
}

namespace {

constexpr int kEmpTabs = 10;
const char* const kEmpTabUses[kEmpTabs] = {"?TabGeneral",   "?TabPersonal",  "?TabRates",   "?TabDeductions",
                                           "?TabFederal",   "?TabStateLocal", "?TabDocuments", "?TabNotes",
                                           "?TabHistory",   "?TabAttachments"};
const char* const kEmpHelpTopics[kEmpTabs] = {
    "html/PR_Employees.htm#pr_general_tab",          "html/PR_Employees.htm#pr_personal_tab",
    "html/PR_Employees.htm#pr_rates_tab",            "html/PR_Employees.htm#pr_deductions_tab",
    "html/PR_Employees.htm#pr_federal_tab",          "html/PR_Employees.htm#pr_state_tab",
    "html/PR_Employees.htm#pr_local_tab",            "html/PR_Employees.htm#pr_expirations_user_tab",
    "html/PR_Employees.htm#pr_dependents_tab",       "html/PR_Employees.htm#pr_history_notes_tab"};

// Procedure numbers of the form's Run(number, request).
enum EmpProc {
  kEmpState = 1, kEmpLocal = 5, kEmpGL = 7, kEmpWC = 8, kEmpLiab = 9, kEmpCert = 10, kEmpUnion = 11, kEmpShift = 12,
  kEmpJob = 13, kEmpCost = 14, kEmpPayPak = 15, kEmpLocalTax = 16, kEmpHistory = 17, kEmpDependent = 18,
  kEmpDocument = 19, kEmpNotes = 20, kEmpDeduction = 21, kEmpImages = 22, kEmpPayment = 23, kEmpPrior = 24,
  kEmpStateTax = 25, kEmpDropList = 26
};

// The not-set-up flags, one per state or locality field.
enum EmpCheckField { kChkTax, kChkWC, kChkLB, kChkUnemp, kChkLocal1, kChkLocal2, kChkLocal3, kChkCount };
const char* const kEmpCheckUses[kChkCount] = {"?PRE:TaxState",         "?PRE:WCompState",       "?PRE:LBState",
                                              "?PRE:UnempState",       "?PRE:DefaultLocality1", "?PRE:DefaultLocality2",
                                              "?PRE:DefaultLocality3"};

const char* const kEmpCaseKeys[][2] = {
    {"?PRE:ExternalID", "PRE:ExternalID"}, {"?PRE:FirstName", "PRE:FirstName"}, {"?PRE:Middle", "PRE:Middle"},
    {"?PRE:LastName", "PRE:LastName"},     {"?PRE:PreferredName", "PreferredName"},
    {"?PRE:Address1", "PRE:Address1"},     {"?PRE:Address2", "PRE:Address2"},   {"?PRE:City", "PRE:City"},
    {"?PRE:Classification", "PRE:Classification"}};

const std::pair<const char*, const char*> kEthnicWords[] = {
    {"American Indian", "American Indian or Alaska Native"}, {"Asian", "Asian"},
    {"African American", "Black or African American"},       {"Caucasian", "White"},
    {"Hispanic", "Hispanic or Latino"},                       {"Pacific", "Native Hawaiian or Other Pacific Islander"},
    {"Mixed", "Two or More Races"},                           {"Other", "Other"}};

std::string empIniFile() { return AutoEntryFolderFor(INIPATH.clip()) + "CVSetup.ini"; }

// A Step 2 table is named after its marital status: "Single Step 2" is "Single" with the box checked.
constexpr const char* kEmpStep2Suffix = " Step 2";
std::string empFederalStatusOf(const std::string& table) {
  const std::string suffix = kEmpStep2Suffix;
  if (table.size() > suffix.size() && table.compare(table.size() - suffix.size(), suffix.size(), suffix) == 0)
    return table.substr(0, table.size() - suffix.size());
  return table;
}

// The withholding table of a marital status: every "US" table of that name in file order, the last
// one winning; 0 when there is none.
std::uint16_t empFederalTable(const std::string& name, bool firstOnly) {
  std::uint16_t found = 0;
  const PRTAXTBL_Record keep = PRTT.record();
  if (db::set(PRTT.file()))
    while (db::next(PRTT.file())) {
      if (PRTT.StateID.clip() == "US" && PRTT.TableName.clip() == name) {
        found = PRTT.TableID;
        if (firstOnly) break;
      }
    }
  PRTT.record() = keep;
  return found;
}

class EmployeeForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  using FramedWindow::Run;

  RangeGuard range;
  suite::HelpObject help;
  suite::AutoEntryWindow autoEntry;
  fw::FileDropComboClass classifications;
  fw::LookupFields lookups;
  EmployeeLists lists;
  fw::ToolbarClass toolbar;
  std::vector<std::unique_ptr<fw::ToolbarListClass>> toolbarLists;
  fw::WindowResizeClass resizer;
  std::array<std::uint8_t, kChkCount> notSetUp{};
  std::array<std::string, kEmpTabs> tabCaptions;
  std::array<std::string, 15> udPrompts;
  std::string tabTitle, photoFile, previousPhoto, costType = "    ", ethnic;
  std::uint8_t locFica = 0, ficaBoth = 0, editPrompts = 0, entryWizard = 0, photoPending = 0;
  bool classificationFlag = false, userDefFound = false, photoFrameTaken = false;
  int wizardStep = 1;
  std::uint16_t yearShown = 0, yearShown2 = 0, yearShown3 = 0;
  int sheet = 0, okFeq = 0, backFeq = 0, nextFeq = 0, helpFeq = 0, wizardFeq = 0, idFeq = 0;
  EmployeeOpeningImage opening;   // change requests: the employee and its deductions at opening
  EmployeeSaveForm saveForm;
  // The employee's Form W-4 (PREMPW4) as the Rates tab shows it, written with the employee; Step 2 is
  // the employee's federal table (the marital status's "... Step 2" table).
  std::uint16_t w4Year = 0;
  std::uint8_t w4Step2 = 0;
  rt::Decimal w4Credits, w4OtherIncome, w4Deductions;
  bool w4Kept = false;

  void BindLocals(ui::Window& w) {
    w.bindUse("?MARITALSTATUS", ui::bind(MARITALSTATUS));
    w.bindUse("?W4:FormYear", ui::bind(w4Year));
    w.bindUse("?W4:Step2", ui::bind(w4Step2));
    w.bindUse("?W4:Credits", ui::bind(w4Credits));
    w.bindUse("?W4:OtherIncome", ui::bind(w4OtherIncome));
    w.bindUse("?W4:Deductions", ui::bind(w4Deductions));
    w.bindUse("?LOC:FICA", ui::bind(locFica));
    w.bindUse("?LOC:ETHNICCODE", ui::bind(ethnic));
    w.bindUse("?EDITUSERDEFINED", ui::bind(editPrompts));
    w.bindUse("?ENTRYWIZARD", ui::bind(entryWizard));
    w.bindUse("?PhotoFile", ui::bind(photoFile));
    w.bindUse("?TABTITLE", ui::bind(tabTitle));
    w.bindUse("?CURRENTYEAR", ui::bind(yearShown));
    w.bindUse("?CURRENTYEAR2", ui::bind(yearShown2));
    w.bindUse("?CURRENTYEAR3", ui::bind(yearShown3));
    for (int i = 0; i < 15; ++i) {
      w.bindUse("?USD:U" + std::to_string(i + 1), ui::bind(udPrompts[static_cast<std::size_t>(i)]));
      w.bindUse("?USD:U" + std::to_string(i + 1) + ":Text", ui::bind(udPrompts[static_cast<std::size_t>(i)]));
    }
  }

  // An employee's deletion deletes his deposit accounts with him, which the company's server lets only
  // a user who may see pay delete: refused, before anything is deleted, to a user it keeps them from.
  bool DepositAccountsLeftAlone() {
    if (db::mayRead(PRDD.file().desc(), "Account")) return true;
    db::OpenTables opened({&PRDD.file()});
    const PRDDEP_Record keep = PRDD.record();
    const std::uint16_t id = PRE.EmployeeID;
    db::clear(PRDD);
    PRDD.EmployeeID = id;
    const bool any = db::set(PRDD.KEYEMPLOYEEID, PRDD.KEYEMPLOYEEID) && db::next(PRDD) && PRDD.EmployeeID == id;
    PRDD.record() = keep;
    return !any || DepositAccountsReadable();
  }

  // A delete is the employee's whole delete, in one transaction (DeleteEmployeeWhole); one the
  // employee list has confirmed already is not asked again.
  int PrimeUpdate() override {
    if (Request != fw::DeleteRecord) return FramedWindow::PrimeUpdate();
    const bool confirmed = EmployeeDeleteConfirmed;
    EmployeeDeleteConfirmed = false;
    Response = fw::RequestCancelled;
    if (!DepositAccountsLeftAlone()) return fw::Level::Fatal;   // nothing deleted: the window does not open
    if (!confirmed && fw::access(PRE.file()).Errors().Throw(fw::Msg::ConfirmDelete) != fw::Level::Benign)
      return fw::Level::Fatal;
    if (DeleteEmployeeWhole()) Response = fw::RequestCompleted;
    return fw::Level::Fatal;   // nothing left to do: the window does not open
  }

  void PrimeFields() override {
    PRE.PayPeriods = 52;
    PRE.FICA = 1;
    PRE.PayType = "Hourly";
    PRE.Status = 1;
    PRE.MailingLabel = 1;
    if (std::uint16_t t = empFederalTable("Single", true)) PRE.TaxTable = t;
  }

  int Init() override {
    Errors = &cvnpr::Errors();
    SetWindow(ui::loadWindow(cvnpremp_form_templates(), "P24$QUICKWINDOW"));
    BindLocals(W());
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    range.Init({&PRE.file()});
    sheet = w.feq("?Sheet");
    okFeq = OkControl;
    backFeq = w.feq("?Back");
    nextFeq = w.feq("?Next");
    helpFeq = w.feq("?Help");
    wizardFeq = w.feq("?ENTRYWIZARD");
    idFeq = w.feq("?PRE:EmployeeID");

    SetCurrentPayrollYear();
    yearShown = yearShown2 = yearShown3 = CURRENTYEAR;

    InitLookups();
    lists.Init(*this, Request);
    // The toolbar scrolls and edits the list the user works in.
    toolbar.Init(*this);
    for (fw::BrowseClass* b : lists.ToolbarLists()) {
      if (!b) continue;
      auto t = std::make_unique<fw::ToolbarListClass>(*b);
      t->Init();
      toolbar.AddTarget(*t);
      toolbarLists.push_back(std::move(t));
    }
    InitResizer();
    // The saved classification values; a typed new one is offered to the value-list editor (26).
    classifications.UpdateProcedure = kEmpDropList;
    classifications.Init(*this, {.control = "?PRE:Classification", .table = &DPL.file(), .key = "KEYFIELDNAME",
                                 .filter = "DPL:FieldName='PRE Classification'", .display = {"DPL:StringVal"},
                                 .valueField = "DPL:StringVal", .target = PRE.file().fieldRef("Classification")});

    w.x = STARTX;
    w.y = STARTY;
    if (Request == fw::InsertRecord) w.caption = "Adding an Employee (New)";
    else if (Request == fw::ChangeRecord) w.caption = "Changing an Employee (" + PRE.FullName.clip() + ")";
    else if (Request == fw::ViewRecord) w.caption = "Viewing an Employee";
    help.Init(*this, "html/PR_Employees.htm#pr_insert_or_change_an_employee_record");
    InitAutoEntry();

    CommissionRule();
    PromptsRule();
    TabRights();
    for (int i = 0; i < kEmpTabs; ++i) {
      std::string c = w[w.feq(kEmpTabUses[i])].text;
      if (auto p = c.find('&'); p != std::string::npos) c.erase(p, 1);
      tabCaptions[static_cast<std::size_t>(i)] = c;
    }
    entryWizard = rt::getIni("Tessaly Corvane", "PREmpEntryWizard", "0", empIniFile()) == "1" ? 1 : 0;
    SetEntryWizardMode();
    LoadUserDefined();
    classificationFlag = false;
    FillMaritalChoices();
    LoadMaritalStatus();
    LoadFormW4();
    if (PRE.FICA == 0) locFica = 0, ficaBoth = 0;
    else if (PRE.FICA == 1) locFica = 1, ficaBoth = 0;
    else if (PRE.FICA == 2) locFica = 1, ficaBoth = 1;
    db::clear(SYS);
    if (db::set(SYS.file())) db::next(SYS.file());
    if (SYS.PayrollType == 1) w.setText(w.feq("?LOC:FICA"), "Pay RUIA");
    WageRights();
    if (SortPercentOfNetLast()) ForcedReset = true;
    w.setStatus(1, "");
    PRE.CertificateStatus = 0;
    LetterCases();
    w.setAlert(ui::Key::CtrlMouseLeft);   // the letter-case popup of the name entries
    w.setDisable(w.feq("?PRE:PremiumRate"), TRACKPREMIUM != 1);
    w.setDisable(w.feq("?PRE:PremiumRate:Prompt"), TRACKPREMIUM != 1);
    ServerKeptRule();
    ReasonRule(false);
    w.setText(w.feq("?PRE:ProjectManager"), GLO.PROJECTMANAGERTITLE.clip().empty() ? "Project Manager"
                                                                                   : GLO.PROJECTMANAGERTITLE.clip());
    w.setText(w.feq("?PRE:Superintendent"), GLO.SUPERINTENDENTTITLE.clip().empty() ? "Superintendent"
                                                                                    : GLO.SUPERINTENDENTTITLE.clip());
    AccrualCaption();
    if (Request == fw::ChangeRecord) w.setDisable(idFeq, true);
    if (Request == fw::ChangeRecord) TakeEmployeeOpeningImage(opening);
    { rt::Decimal v; rt::Decimal::parse("33.3", v); DECIMALVARIABLE = v; }
    LoadPhoto();
    if (!PRE.Classification.clip().empty()) ShowClassificationColor();
    if (COUNTRY.clip() == "Canada") CanadaLayout();
    for (const auto& [word, text] : kEthnicWords)
      if (PRE.EthnicCode.clip() == word) ethnic = text;
    TAGQUE.free();
    TAGQUE2.free();
    Reset(true);
    w.display(0);
    w.setDataText(w.feq("?PRE:FullName"), PRE.FullName.clip());
    if (const ui::Control* pv = w.control(w.feq("?AttachPreview"))) {
      GLO.IMAGEX = pv->x;
      GLO.IMAGEY = pv->y;
      GLO.IMAGEWIDTH = pv->width;
      GLO.IMAGEHEIGHT = pv->height;
    }
    frame.Open(*this, {okFeq});
    for (int c : lists.ListControls()) frame.nav.KeepKeys(c);
    return rc;
  }

  // The sheet grows with the window; the buttons below it keep to the bottom (OK, Cancel and Help
  // to the right); the controls of the tabs, the photo and the attachment preview keep their places.
  // The window never gets smaller than it opened.
  void InitResizer() {
    ui::Window& w = W();
    resizer.Init(*this, fw::Resize::LockXPos | fw::Resize::LockYPos | fw::Resize::LockSize, w.width, w.height);
    resizer.SetStrategy("?Sheet", fw::Resize::LockXPos | fw::Resize::LockYPos | fw::Resize::ConstantRight |
                                      fw::Resize::ConstantBottom);
    resizer.SetStrategy("?WizardPanel", fw::Resize::LockXPos | fw::Resize::LockYPos | fw::Resize::ConstantRight |
                                            fw::Resize::LockHeight);
    for (const char* c : {"?ENTRYWIZARD", "?RequiredLegend", "?EmpToolbar"})
      resizer.SetStrategy(c, fw::Resize::LockXPos | fw::Resize::FixBottom | fw::Resize::LockSize);
    if (const int bar = w.feq("?EmpToolbar"))
      for (int b : w[bar].children) resizer.SetStrategy(b, fw::Resize::LockXPos | fw::Resize::FixBottom | fw::Resize::LockSize);
    for (const char* c : {"?Back", "?Next", "?OK", "?Cancel", "?Help"})
      resizer.SetStrategy(c, fw::Resize::FixRight | fw::Resize::FixBottom | fw::Resize::LockSize);
  }

  void InitAutoEntry() {
    const suite::EASYAUTOENTRYCLASS* global = ModuleAutoEntry();
    const bool moduleFile = global && !global->DataFile.empty();
    autoEntry.Init(*this, "UpdatePREmp", okFeq,
                   moduleFile ? global->DataFile : AutoEntryFolderFor(INIPATH.clip()) + "AutoEntry.ini",
                   !moduleFile || global->Status != 0);
    for (const char* u :
         {"?PRE:Address1", "?PRE:Address2", "?PRE:Certified", "?PRE:City", "?PRE:Classification", "?PRE:Country",
          "?PRE:DefaultAccount", "?PRE:DefaultCostCode", "?PRE:DefaultJob", "?PRE:DefaultLocality1",
          "?PRE:DefaultLocality2", "?PRE:DefaultLocality3", "?PRE:DriverLicense", "?PRE:Email", "?PRE:Email2", "?PRE:EmergencyCont",
          "?PRE:EmergencyContMobile", "?PRE:EmergencyContPhone", "?PRE:EmergencyContRelationship", "?PRE:ExternalID",
          "?PRE:FirstName", "?PRE:LBState", "?PRE:LastName", "?PRE:Liability", "?PRE:Middle", "?PRE:PaycheckMessage",
          "?PRE:Phone", "?PRE:Phone2", "?PRE:PreferredName", "?PRE:Province", "?PRE:Shift", "?PRE:State",
          "?PRE:Suffix", "?PRE:TaxState", "?PRE:UnempState", "?PRE:WComp", "?PRE:WCompState", "?PRE:Zip",
          "?PhotoFile"})
      autoEntry.AddControl(u);
    for (int i = 1; i <= 15; ++i) {
      autoEntry.AddControl("?PRE:UD" + std::to_string(i));
      autoEntry.AddControl("?USD:U" + std::to_string(i));
    }
  }

  void InitLookups() {
    lookups.Add(*this, {
        {"?PRE:TaxState", "?LookupTaxState", &PRS.file(), "KEYSTATEID", "StateID", kEmpState},
        {"?PRE:WCompState", "?LookupWCompState", &PRS.file(), "KEYSTATEID", "StateID", kEmpState},
        {"?PRE:LBState", "?LookupLBState", &PRS.file(), "KEYSTATEID", "StateID", kEmpState},
        {"?PRE:UnempState", "?LookupUnempState", &PRS.file(), "KEYSTATEID", "StateID", kEmpState},
        {"?PRE:DefaultLocality1", "?LookupLocality1", &PRLO.file(), "KEYLOCALID", "LocalID", kEmpLocal},
        {"?PRE:DefaultLocality2", "?LookupLocality2", &PRLO.file(), "KEYLOCALID", "LocalID", kEmpLocal},
        {"?PRE:DefaultLocality3", "?LookupLocality3", &PRLO.file(), "KEYLOCALID", "LocalID", kEmpLocal},
        {"?PRE:ResidenceLocality", "?LookupResidence", &PRLO.file(), "KEYLOCALID", "LocalID", kEmpLocal},
        {"?PRE:DefaultAccount", "?LookupAccount", &GLM.file(), "KEYACCOUNT", "Account", kEmpGL},
        {"?PRE:WComp", "?LookupWComp", &PRWC.file(), "KEYWCID", "WCID", kEmpWC},
        {"?PRE:Liability", "?LookupLiability", &PRL.file(), "KEYLBID", "LBID", kEmpLiab},
        {"?PRE:Certified", "?LookupCertified", &PRC.file(), "KEYCERTIFIEDID", "CertifiedID", kEmpCert},
        {"?PRE:DefaultUnion", "?LookupUnion", &PRUT.file(), "KEYTABLEID", "TableID", kEmpUnion},
        {"?PRE:Shift", "?LookupShift", &PRSH.file(), "KEYSHIFTID", "ShiftID", kEmpShift},
        {"?PRE:DefaultJob", "?LookupJob", &JCH.file(), "KEYJOBID", "JobID", kEmpJob},
        {"?PRE:DefaultPayPak", "?LookupPayPak", &PRPP.file(), "KEYRECORDID", "RecordID", kEmpPayPak},
    });
  }

  void TabRights() {
    ui::Window& w = W();
    USR.UserID = USERID.clip();
    const bool found = db::get(USR.KEYUSERID);
    const std::string rights = found ? std::string(USR.EmployeeTabs.view()) : std::string();
    for (int i = 0; i < kEmpTabs; ++i)
      if (static_cast<std::size_t>(i) < rights.size() && rights[static_cast<std::size_t>(i)] == '0')
        w.setHide(w.feq(kEmpTabUses[i]), true);
  }

  bool TabHidden(int n) const { return W()[W().feq(kEmpTabUses[n - 1])].hide; }

  void WageRights() {
    ui::Window& w = W();
    USR.UserID = USERID.clip();
    const bool wage = db::get(USR.KEYUSERID) && USR.WageAccess != 0;
    w.setHide(w.feq("?WageGroup"), !wage);
    if (wage) PayTypeRule();
  }

  void PayTypeRule() {
    ui::Window& w = W();
    const std::string t = PRE.PayType.clip();
    bool hourly = false, salary = false;
    if (t == "Hourly") hourly = true;
    else if (t == "Salary") salary = true;
    else if (t != "Piecework" && t != "Commission") hourly = true;   // none chosen yet: the rates, as Hourly
    for (const char* c : {"?PRE:RegularRate", "?PRE:OvertimeRate", "?PRE:PremiumRate"}) {
      w.setHide(w.feq(c), !hourly);
      w.setHide(w.feq(std::string(c) + ":Prompt"), !hourly);
    }
    for (const char* c : {"?PRE:YearlySalary", "?PRE:HoursPerPayPeriod"}) {
      w.setHide(w.feq(c), !salary);
      w.setHide(w.feq(std::string(c) + ":Prompt"), !salary);
    }
  }

  void CommissionRule() {
    ui::Window& w = W();
    w.setDisable(w.feq("?PRE:CommissionRate"), PRE.Commission != 1 || !db::mayRead(PRE.file().desc(), "CommissionRate"));
    w.setDisable(w.feq("?PRE:CommissionRate:Prompt"), PRE.Commission != 1);
  }

  // The fields the company's server keeps from this user (he may not see pay: the social security
  // number, birth date, pay rates, his deductions' amounts ...) read blank and are not offered: a new
  // employee is added with them blank, and a change leaves them as stored; a user who may see pay
  // enters them.
  void ServerKeptRule() {
    ui::Window& w = W();
    DisableServerKeptEntries(w, PRE.file());
    DisableServerKeptEntries(w, PRED.file());
    if (!db::mayRead(PRE.file().desc(), "BirthDate")) w.setDisable(w.feq("?CalendarBirth"), true);
  }

  void PromptsRule() {
    ui::Window& w = W();
    for (int i = 1; i <= 15; ++i) {
      w.setHide(w.feq("?USD:U" + std::to_string(i)), editPrompts != 1);
      w.setHide(w.feq("?USD:U" + std::to_string(i) + ":Text"), editPrompts == 1);
    }
  }

  void ReasonRule(bool focus) {
    ui::Window& w = W();
    const bool has = PRE.TerminationDate != 0;
    if (!has) PRE.TerminationReason.clear();
    w.setDisable(w.feq("?PRE:TerminationReason"), !has);
    w.setDisable(w.feq("?PRE:TerminationReason:Prompt"), !has);
    if (has && focus) Select(w.feq("?PRE:TerminationReason"));
  }

  void AccrualCaption() {
    std::string v = SYS.VacationTitle.clip(), s = SYS.SickTitle.clip(), p = SYS.PensionTitle.clip();
    if (v.empty() && s.empty() && p.empty()) return;
    W().setText(W().feq("?Accruals"), v + "/" + s + "/" + p);
  }

  // The marital status list: the names of the federal tables (the Step 2 tables under their status).
  void FillMaritalChoices() {
    std::vector<std::string> names;
    const PRTAXTBL_Record keep = PRTT.record();
    db::clear(PRTT);
    PRTT.StateID = "US";
    if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
      while (db::next(PRTT) && PRTT.StateID.clip() == "US") {
        const std::string name = empFederalStatusOf(PRTT.TableName.clip());
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
      }
    PRTT.record() = keep;
    if (names.empty()) names = {"Single", "Married"};
    std::string items;
    for (const std::string& n : names) items += (items.empty() ? "" : "|") + n;
    W()[W().feq("?MARITALSTATUS")].items = ui::parseItems(items);
  }

  void LoadMaritalStatus() {
    PRTT.TableID = PRE.TaxTable;
    const bool found = db::get(PRTT.KEYTABLEID);
    const std::string name = found ? PRTT.TableName.clip() : std::string();
    w4Step2 = !name.empty() && empFederalStatusOf(name) != name ? 1 : 0;
    MARITALSTATUS = name.empty() ? "Single" : empFederalStatusOf(name);
  }

  void LoadFormW4() {
    db::clear(PRW4.file());
    PRW4.EmployeeID = PRE.EmployeeID;
    w4Kept = PRE.EmployeeID != 0 && db::get(PRW4.KEYEMPLOYEEID);
    if (!w4Kept) db::clear(PRW4.file());
    // A new employee gives this year's form.
    w4Year = w4Kept ? std::uint16_t(PRW4.FormYear)
                    : Request == fw::InsertRecord ? static_cast<std::uint16_t>(rt::year(rt::today())) : std::uint16_t(0);
    w4Credits = PRW4.Credits.value();
    w4OtherIncome = PRW4.OtherIncome.value();
    w4Deductions = PRW4.Deductions.value();
  }

  // The employee's federal table: the marital status's, or its Step 2 table when the box is checked.
  void SetFederalTable() {
    const std::string name = rt::clip(MARITALSTATUS) + (w4Step2 ? kEmpStep2Suffix : "");
    if (std::uint16_t t = empFederalTable(name, false)) {
      PRE.TaxTable = t;
      return;
    }
    if (!w4Step2) return;
    ui::Message("There is no federal withholding table named \"" + name +
                    "\".|Add it in Federal Tax Setup to withhold by the Step 2 schedule.",
                "No Step 2 Table", ui::Icon::Exclamation);
    w4Step2 = 0;
    W().display(0);
  }

  // The withholding entries as OK takes them (suite::pay::withholdingEntries): the employee's own (an
  // additional federal tax as a percent of gross 100 at most) and the Form W-4's amounts a year, none
  // below zero; the form's year from 1900 on.
  bool CheckFormW4() {
    const bool canada = COUNTRY.clip() == "Canada";
    suite::pay::WithholdingEntryProblem p = suite::pay::withholdingEntriesProblem("PRE", canada);
    std::string use = p ? std::string("?") + p.entry->field : std::string();
    const std::pair<const char*, const rt::Decimal*> w4[] = {
        {"Credits", &w4Credits}, {"OtherIncome", &w4OtherIncome}, {"Deductions", &w4Deductions}};
    for (const suite::pay::WithholdingEntry& e : suite::pay::withholdingEntries())
      for (const auto& [name, value] : w4)
        if (!p && !canada && std::string(e.field) == std::string("PRW4:") + name &&
            (p = suite::pay::withholdingValueProblem(e, *value, false)))
          use = std::string("?W4:") + name;
    if (p) {
      ui::Message(p.text, p.caption, ui::Icon::Exclamation);
      Select(W().feq(use));
      return false;
    }
    if (w4Year != 0 && w4Year < 1900) {
      ui::Message("The Form W-4 Year must be a year from 1900 on (blank: a form from 2020 or later).", "Invalid Year",
                  ui::Icon::Exclamation);
      Select(W().feq("?W4:FormYear"));
      return false;
    }
    return true;
  }

  // The employee's row, written with the employee (an employee without one and nothing entered gets none).
  bool WriteFormW4(std::string& failure) {
    db::clear(PRW4.file());
    PRW4.EmployeeID = PRE.EmployeeID;
    const bool kept = db::get(PRW4.KEYEMPLOYEEID);
    if (!kept && w4Year == 0 && w4Credits.isZero() && w4OtherIncome.isZero() && w4Deductions.isZero()) return true;
    if (!kept) {
      db::clear(PRW4.file());
      PRW4.EmployeeID = PRE.EmployeeID;
    }
    PRW4.FormYear = w4Year;
    PRW4.Credits = w4Credits;
    PRW4.OtherIncome = w4OtherIncome;
    PRW4.Deductions = w4Deductions;
    if (kept ? db::put(PRW4.file()) : db::add(PRW4.file())) return true;
    failure = rt::error() + (kept ? " Saving PREmpW4" : " Inserting PREmpW4");
    return false;
  }

  void LoadUserDefined() {
    db::clear(USD);
    USD.File = "PREmp";
    userDefFound = db::get(USD.KEYFILE);
    if (!userDefFound) {
      if (rt::errorCode() != 35) ui::Message(rt::error() + " Getting UserDef.");
      if (fw::access(USD.file()).PrimeRecord(false) != fw::Level::Benign) {
        ui::Message("Error Priming UserDef");
      } else {
        USD.File = "PREmp";
        if (db::add(USD.file())) userDefFound = true;
        else ui::Message("Error Adding UserDef");
      }
    }
    for (int i = 0; i < 15; ++i) {
      rt::Ref r = USD.file().fieldRef("U" + std::to_string(i + 1));
      udPrompts[static_cast<std::size_t>(i)] = r.valid() ? rt::clip(r.get().toString()) : std::string();
    }
  }

  // The prompts typed while "Edit Prompts" was on are kept in the USERDEF row at OK (a step of the save).
  bool SaveUserDefined(std::string& failure) {
    if (!userDefFound) return true;
    db::clear(USD);
    USD.File = "PREmp";
    if (!db::get(USD.KEYFILE)) return true;
    bool changed = false;
    for (int i = 0; i < 15; ++i) {
      rt::Ref r = USD.file().fieldRef("U" + std::to_string(i + 1));
      if (!r.valid()) continue;
      if (rt::clip(r.get().toString()) != udPrompts[static_cast<std::size_t>(i)]) {
        r.set(rt::Value(udPrompts[static_cast<std::size_t>(i)]));
        changed = true;
      }
    }
    if (changed && !db::put(USD.file())) {
      failure = rt::error() + " Saving UserDef";
      return false;
    }
    return true;
  }

  void LetterCases() {
    ui::Window& w = W();
    for (const auto& k : kEmpCaseKeys) ApplyCase(w.feq(k[0]), k[1]);
    for (int i = 1; i <= 15; ++i) ApplyCase(w.feq("?PRE:UD" + std::to_string(i)), "PRE:UD" + std::to_string(i));
  }
  void ApplyCase(int feq, const std::string& key) {
    if (feq) ApplyEntryCase(W(), feq, key);
  }
  bool CasePopup(int feq) {
    std::string key;
    const std::string use = W()[feq].use;
    for (const auto& k : kEmpCaseKeys)
      if (rt::upper(use) == rt::upper(k[0])) key = k[1];
    for (int i = 1; i <= 15 && key.empty(); ++i)
      if (rt::upper(use) == rt::upper("?PRE:UD" + std::to_string(i))) key = "PRE:UD" + std::to_string(i);
    if (key.empty()) return false;
    EntryCaseMenu(W(), feq, key);
    return true;
  }

  void CanadaLayout() {
    ui::Window& w = W();
    w.setText(w.feq("?PRE:City:Prompt"), "City");
    w.setText(w.feq("?PRE:SSN:Prompt"), "Social Insurance #");
    w[w.feq("?PRE:SSN")].picture = "@p###-###-###pb";
    w.setText(w.feq("?PRE:TaxState:Prompt"), "Tax Province");
    w[w.feq("?PRE:TaxState")].tip = "The province whose income tax is withheld";
    w.setText(w.feq("?TabStateLocal"), "Pr&ovince");
    ui::Control& states = w[w.feq("?StateList")];
    if (!states.format.columns.empty()) states.format.columns[0].header = "Province";
    for (const char* c :
         {"?LOC:ETHNICCODE", "?LOC:ETHNICCODE:Prompt", "?PRE:WCompState", "?PRE:WCompState:Prompt", "?LookupWCompState",
          "?PRE:LBState", "?PRE:LBState:Prompt", "?LookupLBState", "?PRE:UnempState", "?PRE:UnempState:Prompt",
          "?LookupUnempState", "?PRE:DefaultLocality1", "?PRE:DefaultLocality1:Prompt", "?LookupLocality1",
          "?PRE:DefaultLocality2", "?PRE:DefaultLocality2:Prompt", "?LookupLocality2", "?PRE:DefaultLocality3",
          "?PRE:DefaultLocality3:Prompt", "?LookupLocality3", "?PRE:NoLocalOverride",
          "?PRE:ResidenceLocality", "?PRE:ResidenceLocality:Prompt", "?LookupResidence",
          "?NoLocalOverrideNote", "?PRE:FedExempt", "?PRE:FedExempt:Prompt", "?LOC:FICA", "?PRE:WCExempt", "?PRE:WComp", "?PRE:WComp:Prompt", "?LookupWComp",
          "?PRE:Liability", "?PRE:Liability:Prompt", "?LookupLiability", "?TabDocuments",
          // the United States Form W-4 (a Canadian employee's claims are his TD1's)
          "?W4:FormYear", "?W4:FormYear:Prompt", "?W4:Step2", "?W4:Credits", "?W4:Credits:Prompt", "?W4:OtherIncome",
          "?W4:OtherIncome:Prompt", "?W4:Deductions", "?W4:Deductions:Prompt",
          // the United States W-2 (a Canadian employee's year is no W-2)
          "?PreviewW2"})
      w.setHide(w.feq(c), true);
    w.setText(w.feq("?SSOnCheckNote"), "Social Insurance Number Printing");
    w[w.feq("?PRE:AdditionalFederal")].tip = "Extra federal tax withheld each pay period";
    w.setText(w.feq("?StatesGroup"), "Provinces");
    w.setHide(w.feq("?TD1Group"), false);
    // The dependants the employee claims for the province's tax reduction (Ontario's).
    // Beside the TD1 group, where the US locality override stands.
    ui::Control& prompt = w[w.feq("?PRE:StateExempt:Prompt")];
    ui::Control& dependants = w[w.feq("?PRE:StateExempt")];
    prompt.text = "Dependants";
    prompt.x = 150;
    dependants.x = 196;
    dependants.tip = "Dependants under 19 or with an impairment, for the provincial tax reduction";
  }

  // ---- wizard -----------------------------------------------------------------------------------------
  void SetEntryWizardMode() {
    ui::Window& w = W();
    const bool on = entryWizard == 1;
    w.setSelection(sheet, 1);
    w[sheet].props["wizard"] = on ? "1" : "0";
    for (const char* c : {"?WizardPanel", "?TABTITLE", "?Back", "?Next", "?RequiredLegend", "?FirstNameMark",
                          "?LastNameMark", "?MaritalMark", "?PayPeriodsMark"})
      w.setHide(w.feq(c), !on);
    wizardStep = 1;
    if (okFeq) w.setText(okFeq, on ? "&Finish" : "&OK");
    tabTitle = on ? tabCaptions[0] : std::string();
    if (okFeq) w.setDisable(okFeq, on);
    w.setDisable(backFeq, on);
    w.setDisable(nextFeq, false);
    w.display(w.feq("?TABTITLE"));
    w.setText(w.feq("?TABTITLE"), tabTitle);
  }

  void ShowStep() {
    ui::Window& w = W();
    tabTitle = tabCaptions[static_cast<std::size_t>(wizardStep - 1)];
    if (wizardStep == 1) {
      if (okFeq) w.setDisable(okFeq, true);
      w.setDisable(backFeq, true);
      w.setDisable(nextFeq, false);
    } else if (wizardStep == kEmpTabs) {
      if (okFeq) w.setDisable(okFeq, false);
      w.setDisable(nextFeq, true);
      w.setDisable(backFeq, false);
    } else {
      if (okFeq) w.setDisable(okFeq, true);
      w.setDisable(backFeq, false);
      w.setDisable(nextFeq, false);
    }
    w.select(sheet, wizardStep);
    ForcedReset = true;
    Reset(false);
    w[sheet].dropIds = wizardStep == kEmpTabs ? std::vector<std::string>{"~FILE"} : std::vector<std::string>{};
    w.display(w.feq("?TABTITLE"));
    w.setText(w.feq("?TABTITLE"), tabTitle);
  }

  bool WizardNext() {
    int s = wizardStep + 1;
    while (s <= kEmpTabs) {
      if (!TabHidden(s)) {
        wizardStep = s;
        ShowStep();
        return true;
      }
      ++s;
    }
    W().setDisable(nextFeq, true);
    return false;
  }
  bool WizardBack() {
    int s = wizardStep - 1;
    while (s >= 1) {
      if (!TabHidden(s)) {
        wizardStep = s;
        ShowStep();
        return true;
      }
      --s;
    }
    W().setDisable(backFeq, true);
    return false;
  }

  // ---- events -----------------------------------------------------------------------------------------
  void Reset(bool force) override {
    if (force) ForcedReset = true;
    if (InAcceptAll()) return;
    WindowManager::Reset(force);
    if (HasWindow()) lists.MarkTabs(W());
  }

  int Run(int number, int request) override {
    if (Request == fw::ViewRecord) return fw::RequestCancelled;
    if (number == kEmpCost) {
      GLOBALREQUEST = request;
      CallExport(PRE.DefaultJob.clip().empty() ? "BROWSEJCCODE" : "BROWSEJCCOST");
      GLOBALREQUEST = 0;
      return GLOBALRESPONSE ? GLOBALRESPONSE : fw::RequestCancelled;
    }
    return WindowManager::Run(number, request);
  }

  void Reminder(int field) {
    if (!notSetUp[static_cast<std::size_t>(field)]) return;
    ui::Beep(ui::Sound::Exclamation);
    NotSetUpMessage(field, false);
    Select(W().feq(kEmpCheckUses[field]));
  }
  void NotSetUpMessage(int field, bool fromAccept) {
    if (field >= kChkLocal1) {
      const std::string id = field == kChkLocal1   ? PRE.DefaultLocality1.clip()
                             : field == kChkLocal2 ? PRE.DefaultLocality2.clip()
                                                   : PRE.DefaultLocality3.clip();
      ui::Message("The locality entered (" + id + ") has not been set up for this employee.  To use this locality, "
                  "you must first add the locality to the State/Local Tab for this employee.",
                  "Invalid Locality ID", fromAccept ? ui::Icon::Exclamation : ui::Icon::Warning);
      return;
    }
    const std::string st = field == kChkTax ? PRE.TaxState.clip() : field == kChkWC ? PRE.WCompState.clip()
                            : field == kChkLB ? PRE.LBState.clip() : PRE.UnempState.clip();
    const char* lead = fromAccept && field == kChkUnemp ? "The State Entered (" : "The state entered (";
    ui::Message(std::string(lead) + st + ") has not been set up for this employee.  To use this state, you must "
                "first add the state to the State/Local Tab for this employee.",
                "Invalid State ID", fromAccept ? ui::Icon::Exclamation : ui::Icon::Warning);
  }

  int TakeSelected() override {
    range.TakeSelected(W(), Field());
    const std::string use = rt::upper(W()[Field()].use);
    if (use == "?PRE:CLASSIFICATION") REPORTFILTER = "PRE Classification";
    else if (use == "?PRE:WCOMPSTATE") Reminder(kChkTax);
    else if (use == "?PRE:LBSTATE") Reminder(kChkWC);
    else if (use == "?PRE:UNEMPSTATE") Reminder(kChkLB);
    else if (use == "?PRE:DEFAULTLOCALITY1") Reminder(kChkUnemp);
    else if (use == "?PRE:DEFAULTLOCALITY2") {
      REPORTFILTER = "PRLO:StateID='" + PRE.TaxState.clip() + "'";
      Reminder(kChkLocal1);
    } else if (use == "?PRE:DEFAULTLOCALITY3") {
      REPORTFILTER = "PRLO:StateID='" + PRE.TaxState.clip() + "'";
      Reminder(kChkLocal2);
    } else if (use == "?PRE:RATE4") Reminder(kChkLocal3);
    return FramedWindow::TakeSelected();
  }

  int TakeNewSelection() override {
    const int f = Field();
    if (f == sheet) {
      W().update(sheet);
      const long tab = W().choice(sheet);
      W()[sheet].dropIds = tab == kEmpTabs ? std::vector<std::string>{"~FILE"} : std::vector<std::string>{};
      TAGQUE.free();
      if (tab == 5) lists.FillFederal(W());
    } else if (f == W().feq("?MARITALSTATUS")) {
      W().update(f);
      SetFederalTable();
    }
    int rc = FramedWindow::TakeNewSelection();
    if (f && f == lists.AttachmentList()) lists.ShowAttachmentPreview(*this);
    return rc;
  }

  int TakeWindowEvent() override {
    if (Event() == ui::Event::CloseWindow) {
      DECIMALVARIABLE = rt::Decimal(0);
      rt::putIni("Tessaly Corvane", "PREmpEntryWizard", entryWizard == 1 ? "1" : "0", empIniFile());
    }
    int rc = FramedWindow::TakeWindowEvent();
    if (Event() == ui::Event::Sized) lists.ShowAttachmentPreview(*this);
    // Onto the visible desktop: a position saved on a larger or other screen never hides the form.
    if (Event() == ui::Event::OpenWindow) W().moveOntoDesktop();
    return rc;
  }

  // The numbers a new employee carried while the form was open: rows made under them go when the new
  // employee is saved under another.
  std::vector<std::uint16_t> insertNumbers;
  void NoteInsertNumber() {
    if (Request == fw::InsertRecord && PRE.EmployeeID != 0 &&
        std::find(insertNumbers.begin(), insertNumbers.end(), PRE.EmployeeID) == insertNumbers.end())
      insertNumbers.push_back(PRE.EmployeeID);
  }

  int TakeEvent() override {
    NoteInsertNumber();
    const int rc = TakeEmployeeEvent();
    NoteInsertNumber();
    return rc;
  }
  int TakeEmployeeEvent() {
    if (Event() == ui::Event::PreAlertKey) return fw::Level::Notify;
    if (Event() == ui::Event::AlertKey) {
      const int key = KeyCode();
      if (key == ui::Key::CtrlMouseLeft && Field() && CasePopup(Field())) return fw::Level::Notify;
      if (TakeEditPopup(*this)) return fw::Level::Notify;
      if (key == ui::Key::F10 && okFeq) {
        Press(okFeq);
        return fw::Level::Notify;
      }
      if (key == ui::Key::F2) {
        if (lookups.PressButtonOf(*this, Field())) return fw::Level::Notify;
        const std::string use = Field() ? rt::upper(W()[Field()].use) : std::string();
        const std::pair<const char*, const char*> dateButtons[] = {
            {"?PRE:BIRTHDATE", "?CalendarBirth"},     {"?PRE:HIREDATE", "?CalendarHire"},
            {"?PRE:TERMINATIONDATE", "?CalendarTermination"}, {"?PRE:REHIREDATE", "?CalendarReHire"},
            {"?PRE:LASTDATEWORKED", "?CalendarLastWorked"},   {"?PHOTOFILE", "?LookupPhoto"},
            {"?PRE:DEFAULTCOSTCODE", "?LookupCostCode"}};
        for (const auto& [e, b] : dateButtons)
          if (use == e) {
            Press(W().feq(b));
            return fw::Level::Notify;
          }
      }
      if (key == ui::Key::Insert) {
        const long tab = W().choice(sheet);
        if (int b = lists.InsertButtonOfTab(static_cast<int>(tab)); b && W().enabled(b)) Press(b);
        return fw::Level::Notify;
      }
      if (key == ui::Key::F7) {
        int rc = FramedWindow::TakeEvent();
        SpellCheckFocused();
        return rc;
      }
    }
    if (Event() == ui::Event::Drop && W().choice(sheet) == kEmpTabs) {
      lists.TakeDrop(*this, W().eventData());
      return fw::Level::Notify;
    }
    if (lists.TakeEvent(*this)) return fw::Level::Notify;
    int rc = FramedWindow::TakeEvent();
    if (DeductionOrderPending) {
      DeductionOrderPending = false;
      if (SortPercentOfNetLast()) Reset(true);
    }
    return rc;
  }

  void SpellCheckFocused();

  // ---- accepted controls ------------------------------------------------------------------------------
  int TakeAccepted() override {
    const int f = Field();
    if (!f) return FramedWindow::TakeAccepted();
    if (range.Refused(*this)) return fw::Level::Notify;
    ui::Window& w = W();
    const std::string use = rt::upper(w[f].use);
    const bool user = !InAcceptAll();

    // ---- before the framework
    if (f == okFeq) return TakeOk();
    if (f == backFeq) {
      if (!WizardBack()) return fw::Level::Notify;
      return fw::Level::Benign;
    }
    if (f == nextFeq) {
      if (!WizardNext()) return fw::Level::Notify;
      return fw::Level::Benign;
    }
    if (f == helpFeq) {
      const long tab = w.choice(sheet);
      if (tab >= 1 && tab <= kEmpTabs) help.SetTopic(kEmpHelpTopics[tab - 1]);
      w.pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    if (use == "?PRE:EMPLOYEEID" && user && DuplicateNumber()) return fw::Level::Notify;
    if (use == "?W4:STEP2" && user) {
      w.update(f);
      SetFederalTable();
    }
    if (use == "?PRE:FIRSTNAME" || use == "?PRE:MIDDLE" || use == "?PRE:LASTNAME" || use == "?PRE:SUFFIX" ||
        use == "?PRE:PREFERREDNAME")
      SetEmployeeDisplayName();
    if (use == "?PRE:ZIP") {
      if (!suite::ZipCodeValid(PRE.Zip.clip())) return Refuse(f, "The ZIP code entered is not in a valid form.|"
                                                                "Enter 5 or 9 digits (84101 or 84101-1234) or a "
                                                                "Canadian postal code (K1A 0B1).", "Invalid ZIP Code");
      PRE.Zip = EDITZIPCODE(PRE.Zip.clip());
      w.display(f);
    }
    if (use == "?PRE:PHONE" || use == "?PRE:PHONE2" || use == "?PRE:EMERGENCYCONTPHONE" ||
        use == "?PRE:EMERGENCYCONTMOBILE") {
      rt::Ref r = PRE.file().fieldRef(use.substr(5));
      const std::string v = rt::clip(r.get().toString());
      if (!suite::PhoneNumberValid(v))
        return Refuse(f, "The phone number entered is not in a valid form.|Enter 7 or 10 digits, as in "
                         "(801) 555-1234, with an extension after x if any.", "Invalid Phone Number");
      if (use != "?PRE:EMERGENCYCONTMOBILE") {
        r.set(rt::Value(EDITPHONENUM(v)));
        if (use != "?PRE:PHONE2") w.display(f);
      }
    }
    if ((use == "?PRE:EMAIL" || use == "?PRE:EMAIL2")) {
      rt::Ref r = PRE.file().fieldRef(use.substr(5));
      if (!suite::EmailValid(rt::clip(r.get().toString())))
        return Refuse(f, "The e-mail address entered is not in a valid form.|Enter it as name@example.com.",
                      "Invalid Email Address");
    }
    if (use == "?PRE:SSN" && PRE.SSN < 0)
      return Refuse(f, "The social security number entered is not in a valid form.|Enter nine digits.",
                    "Invalid Social Security Number");
    if (use == "?PRE:CLASSIFICATION" && user) classificationFlag = true;
    if (use == "?CLASSIFICATIONCOLOR") {
      ClassificationColour();
      return fw::Level::Notify;
    }
    if (use == "?LOOKUPPHOTO") {
      previousPhoto = photoFile;
      std::string file = photoFile;
      if (ui::FileDialog("Select an Image File", file, "Picture Files|*.bmp;*.gif;*.jpg|All Files|*.*")) {
        photoFile = file;
        w.display(w.feq("?PhotoFile"));
        w.post(ui::Event::Accepted, w.feq("?PhotoFile"));
      }
      return fw::Level::Notify;
    }
    if (use == "?PRE:PAYPERIODS" && PayPeriodsWarning()) {
      // the value stays as entered
    }
    if (use == "?PRE:PAYTYPE") {
      w.update(f);
      PayTypeRule();
    }
    if ((use == "?PRE:OVERTIMERATE" || use == "?PRE:PREMIUMRATE") && user) {
      const bool ot = use == "?PRE:OVERTIMERATE";
      const double v = ot ? PRE.OvertimeRate : PRE.PremiumRate;
      if (v > 0.01 && v < 1.0) {
        const double rate = PRE.RegularRate * v * 10;
        if (ot) PRE.OvertimeRate = rate;
        else PRE.PremiumRate = rate;
        w.display(0);
      }
    }
    if ((use == "?PRE:REGULARRATE" || use == "?PRE:OVERTIMERATE" || use == "?PRE:PREMIUMRATE" ||
         use == "?PRE:YEARLYSALARY") &&
        !RatesInRange(f))
      return fw::Level::Notify;
    if (use == "?ACCRUALS") {
      ExchangeAccrualSettings();
      w.display(0);
      return fw::Level::Notify;
    }
    if (use == "?OVERVIEWPASSWORD") {
      Update();
      EditOVPassword();
      Reset(false);
      return fw::Level::Notify;
    }
    if (use == "?DIRECTDEPOSIT") {
      Update();
      CallExport("UpdateDirectDeposit");
      Reset(false);
      return fw::Level::Notify;
    }
    if (use == "?HEALTHCOVERAGE") {
      REPORTFILTER = std::string(PRE.CoverageMonths.view()) + std::string(PRE.FullName.view());
      CallExport("UpdateHealthCoverageDetail");
      const std::string back = REPORTFILTER.clip();
      if (back.rfind("None", 0) == 0) PRE.CoverageMonths.clear();
      else if (!back.empty()) PRE.CoverageMonths = back.substr(0, 13);
      return fw::Level::Notify;
    }
    if (use == "?VIEWMAP") {
      if (!PRE.Address1.clip().empty()) {
        JOBFIELD = "Employee";
        DISPLAYMAP();
      }
      Select(w.feq("?PRE:Address1"));
      return fw::Level::Notify;
    }
    if (use == "?PRINTENVELOPE") {
      Update();
      REPORTFILTER = std::string("PREmp     ") + std::to_string(PRE.EmployeeID);
      BROWSEENVELOPE();
      return fw::Level::Notify;
    }
    if (use == "?SENDEMAIL") {
      SendEmail();
      return fw::Level::Notify;
    }
    if (use == "?LOOKUPCOSTCODE") {
      CostCodeButton();
      return fw::Level::Notify;
    }
    if (int rc = lists.TakeAcceptedBefore(*this, f); rc >= 0) return rc;

    // ---- the framework (lookups, lists, calendar ...)
    int rc = FramedWindow::TakeAccepted();
    if (rc != fw::Level::Benign) return rc;

    // ---- after the framework
    if (use == "?PRE:STATE" && user) TaxStateFromAddress();
    if (use == "?PRE:TERMINATIONDATE") ReasonRule(true);
    if (use.rfind("?CALENDAR", 0) == 0) DateButton(use);
    if (use == "?PHOTOFILE" && user && !PhotoRule()) return fw::Level::Notify;
    if (use == "?PRE:TAXSTATE" || use == "?LOOKUPTAXSTATE") {
      if (use == "?LOOKUPTAXSTATE") w.post(ui::Event::Accepted, w.feq("?PRE:TaxState"));
      else if (user && !WithholdingStateRule()) return fw::Level::Notify;
    }
    for (int i = kChkWC; i < kChkCount; ++i)
      if (use == rt::upper(kEmpCheckUses[i]) && user && !EmployeeRowCheck(i)) return fw::Level::Notify;
    if (use == "?PRE:DEFAULTCOSTCODE" && !CostCodeText(user)) return fw::Level::Notify;
    if (use == "?PRE:REGULARRATE" && user) {
      PRE.OvertimeRate = PRE.RegularRate * 1.5;
      PRE.PremiumRate = PRE.RegularRate * 2.0;
      w.display(0);
    }
    if (use == "?PRE:COMMISSION") {
      CommissionRule();
      Reset(false);
    }
    if (use == "?EDITUSERDEFINED") {
      PromptsRule();
      Reset(false);
      Select(w.feq(editPrompts == 1 ? "?USD:U1" : "?PRE:UD1"));
    }
    if (f == wizardFeq) SetEntryWizardMode();
    return lists.TakeAcceptedAfter(*this, f, rc);
  }

  void SendEmail() {
    Update();
    const std::string e1 = PRE.Email.clip(), e2 = PRE.Email2.clip();
    const bool ok1 = e1.find('@') != std::string::npos, ok2 = e2.find('@') != std::string::npos;
    std::string address;
    if (ok1 && ok2) {
      const int a = ui::Message("1.   " + e1 + "|2.   " + e2, "Send email to which address?", ui::Icon::Question,
                                "Email &1|Email &2|&Cancel");
      if (a == 1) address = e1;
      else if (a == 2) address = e2;
      else return;
    } else if (ok1 || ok2) {
      address = ok1 ? e1 : e2;
    } else {
      ui::Message("Please enter a valid email address.", "Unable to Send Email", ui::Icon::Information);
      return;
    }
    REPORTFILTER = "Email to " + PRE.FullName.clip() + " <" + address + ">";
    SENDEMAILMESSAGE();
  }

  int Refuse(int f, const std::string& text, const std::string& caption) {
    ui::Beep(ui::Sound::Exclamation);
    ui::Message(text, caption, ui::Icon::Exclamation);
    Select(f);
    return fw::Level::Notify;
  }

  bool RatesInRange(int f) {
    const double limit = 99999.0;
    const double v = rt::upper(W()[f].use) == "?PRE:YEARLYSALARY" ? PRE.YearlySalary.value().toDouble()
                     : rt::upper(W()[f].use) == "?PRE:REGULARRATE" ? static_cast<double>(PRE.RegularRate)
                     : rt::upper(W()[f].use) == "?PRE:OVERTIMERATE" ? static_cast<double>(PRE.OvertimeRate)
                                                                    : static_cast<double>(PRE.PremiumRate);
    if (v < 0 || (rt::upper(W()[f].use) != "?PRE:YEARLYSALARY" && v > limit)) {
      Refuse(f, "A pay rate must lie between 0 and 99,999.", "Pay Rate Out of Range");
      return false;
    }
    return true;
  }

  bool DuplicateNumber() {
    PRE1.EmployeeID = PRE.EmployeeID;
    if (!db::get(PRE1.KEYEMPLOYEEID) || PRE1.FullName.clip().empty()) return false;
    ui::Beep(ui::Sound::Exclamation);
    ui::Message("Employee number " + std::to_string(PRE1.EmployeeID) + ", " + PRE1.FullName.clip() +
                    " already exists.|Please enter another employee number.",
                "Employee Already Exists", ui::Icon::Exclamation);
    PRE.EmployeeID = 0;
    W().display(idFeq);
    Select(idFeq);
    return true;
  }

  void SetEmployeeDisplayName() {
    W().update(0);
    BuildEmployeeDisplayName();
    W().display(W().feq("?PRE:FullName"));
    W().setDataText(W().feq("?PRE:FullName"), PRE.FullName.clip());
    W().caption = std::string(Request == fw::ChangeRecord ? "Changing an Employee (" : "Adding an Employee (") +
                  PRE.FullName.clip() + ")";
  }

  // The employee's state row for a state, added when missing with the withholding table that fits
  // the marital status. A blank state never gets a row.
  void EnsureEmployeeState(const std::string& state) {
    if (state.empty()) return;
    PRES.EmployeeID = PRE.EmployeeID;
    PRES.StateID = state;
    if (db::get(PRES.KEYEMPLOYEESTATE)) return;
    db::clear(PRES);
    if (fw::access(PRES.file()).PrimeRecord(false) != fw::Level::Benign) {
      ui::Message(rt::error() + " Autoincrementing PREmpS");
      return;
    }
    PRES.EmployeeID = PRE.EmployeeID;
    PRES.StateID = state;
    // the state's table of the marital status, as the federal one follows it
    const StatusTableChoice choice = StateTableOfStatus(state, MARITALSTATUS);
    PRES.TaxTable = choice.table;
    if (!db::add(PRES.file())) {
      ui::Message(rt::error() + " Inserting PREmpS");
    } else if (const std::string w = StatusTableWarning(state, MARITALSTATUS, choice); !w.empty()) {
      ui::Message(w, "Withholding Table", ui::Icon::Exclamation);
    }
    ForcedReset = true;
  }

  void TaxStateFromAddress() {
    const std::string st = PRE.State.clip();
    if (st.empty()) return;   // a blank address state proposes nothing
    if (Request != fw::InsertRecord) {
      if (PRE.TaxState.clip() == st) return;
      if (ui::Message("Do you want to change the employee's |Tax State to " + st + "?", "Change Tax State?",
                      ui::Icon::Question, ui::Button::Yes | ui::Button::No) != ui::Button::Yes)
        return;
    }
    PRE.TaxState = st;
    PRE.WCompState = st;
    PRE.LBState = st;
    PRE.UnempState = st;
    EnsureEmployeeState(st);
    notSetUp.fill(0);
    Reset(true);
    W().display(0);
  }

  // The withholding state, like the other states of the employee, must be one of his rows on the
  // State/Local tab, where its table and certificate are chosen: a state without one is refused (the
  // rows are made there, by the address state's question, or by OK for a new employee without a
  // state), so no row is ever made behind the clerk's back with entries he never saw. A new
  // employee's other three states follow it.
  bool WithholdingStateRule() {
    if (!EmployeeRowCheck(kChkTax)) return false;
    const std::string st = PRE.TaxState.clip();
    if (!st.empty() && Request == fw::InsertRecord) {
      PRE.WCompState = st;
      PRE.UnempState = st;
      PRE.LBState = st;
    }
    W().display(0);
    return true;
  }

  bool EmployeeRowCheck(int field) {
    ui::Window& w = W();
    rt::Ref r = PRE.file().fieldRef(std::string(kEmpCheckUses[field]).substr(5));
    const std::string v = rt::clip(r.get().toString());
    if (v.empty()) return true;
    bool found;
    if (field >= kChkLocal1) {
      PREL.EmployeeID = PRE.EmployeeID;
      PREL.LocalityID = v;
      found = db::get(PREL.KEYEMPLOYEELOCALITY);
    } else {
      PRES.EmployeeID = PRE.EmployeeID;
      PRES.StateID = v;
      found = db::get(PRES.KEYEMPLOYEESTATE);
    }
    notSetUp[static_cast<std::size_t>(field)] = found ? 0 : 1;
    if (found) return true;
    ui::Beep(ui::Sound::Exclamation);
    NotSetUpMessage(field, true);
    Select(w.feq(kEmpCheckUses[field]));
    return false;
  }

  bool PayPeriodsWarning() {
    const long n = PRE.PayPeriods.value().toInt();
    if (n == 52 || n == 26 || n == 24 || n == 12 || n == 4 || n == 2) return false;
    ui::Beep(ui::Sound::Exclamation);
    ui::Message("You have entered a non-standard |number of pay periods per year.|This will disable the Standard "
                "|Deduction Frequency feature.",
                "Non-Standard Pay Periods...", ui::Icon::Exclamation);
    return true;
  }

  // The cost code entered: with a default job one of the job's cost lines (code and type), without one
  // a cost code (its type split off and kept). A code typed that is neither opens the picker, whose
  // choice replaces it; false when it was cancelled (the typed code stays, the focus is back on it).
  bool CostCodeText(bool user) {
    const std::size_t len = static_cast<std::size_t>(::data::costCodeLength());
    const std::string job = PRE.DefaultJob.clip();
    std::string code = PRE.DefaultCostCode.clip();
    if (!job.empty()) JOBFIELD = job;
    if (job.empty() && code.size() > len) {
      costType = code.substr(len, 4);
      code = code.substr(0, len);
    }
    if (user && !code.empty()) {
      bool found;
      if (!job.empty()) {
        JCC.RecordID = JobCostRecordID(job, code, static_cast<int>(len));
        found = db::get(JCC.KEYRECORDID);
      } else {
        JCD.CostCode = code;
        found = db::get(JCD.KEYCOSTCODE);
      }
      if (!found) {
        PRE.DefaultCostCode = code;
        if (Run(kEmpCost, fw::SelectRecord) != fw::RequestCompleted) {
          W().display(W().feq("?PRE:DefaultCostCode"));
          Select(W().feq("?PRE:DefaultCostCode"));
          return false;
        }
        code = !job.empty() ? JCC.CostCode.clip() : JCD.CostCode.clip();
      }
    }
    if (!code.empty()) {
      if (!rt::clip(costType).empty()) code = code.substr(0, std::min(code.size(), len)) + rt::clip(costType);
      else if (code.size() == len) code += "L";
    }
    PRE.DefaultCostCode = code;
    W().display(W().feq("?PRE:DefaultCostCode"));
    return true;
  }

  void CostCodeButton() {
    JOBFIELD = PRE.DefaultJob.clip();
    Update();
    if (Run(kEmpCost, fw::SelectRecord) == fw::RequestCompleted) {
      if (!PRE.DefaultJob.clip().empty()) PRE.DefaultCostCode = JCC.CostCode.clip();
      else PRE.DefaultCostCode = JCD.CostCode.clip();
    }
    Reset(true);
    W().post(ui::Event::Accepted, W().feq("?PRE:DefaultCostCode"));
  }

  void DateButton(const std::string& use) {
    const std::pair<const char*, const char*> m[] = {{"?CALENDARBIRTH", "BirthDate"},
                                                     {"?CALENDARHIRE", "HireDate"},
                                                     {"?CALENDARTERMINATION", "TerminationDate"},
                                                     {"?CALENDARREHIRE", "ReHireDate"},
                                                     {"?CALENDARLASTWORKED", "LastDateWorked"}};
    for (const auto& [b, field] : m) {
      if (use != b) continue;
      Update();
      rt::Ref r = PRE.file().fieldRef(field);
      fw::CalendarClass cal;
      if (cal.Ask("Select a Date", static_cast<long>(r.get().toLong())) == fw::RequestCompleted) {
        r.set(rt::Value(cal.SelectedDate));
        W().display(W().feq(std::string("?PRE:") + field));
      }
      Reset(true);
      if (std::string(field) == "TerminationDate") ReasonRule(true);
    }
  }

  // The photo named in Photo Filename: a picture is shown fitted into its frame and stored at OK;
  // anything else is refused and the previous name comes back.
  bool PhotoRule() {
    ui::Window& w = W();
    const std::string f = rt::clip(photoFile);
    if (!f.empty() && !suite::ImageNaturalSize(f).ok()) {
      const std::string why = !rt::fileExists(f) ? "does not exist" : rt::isFolder(f) ? "is a folder"
                                                                                      : "is not a picture";
      ui::Beep(ui::Sound::Exclamation);
      ui::Message("The file " + f + " " + why + ".|Choose a picture file (BMP, GIF, JPG or PNG).",
                  "Invalid Photo", ui::Icon::Exclamation);
      photoFile = previousPhoto;
      w.display(w.feq("?PhotoFile"));
      Select(w.feq("?PhotoFile"));
      return false;
    }
    // The row keeps the name relative to the company folder when the picture lies inside it; a name
    // it cannot keep whole is refused here, never cut.
    if (!f.empty() && !suite::KeepAttachmentName(f).fits) {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message(suite::AttachmentNameTooLongText(f, "an employee's photo") + "|Choose a picture with a shorter path.",
                  "Invalid Photo", ui::Icon::Exclamation);
      photoFile = previousPhoto;
      w.display(w.feq("?PhotoFile"));
      Select(w.feq("?PhotoFile"));
      return false;
    }
    w.display(w.feq("?PhotoFile"));
    ShowPhoto(f.empty() ? "~NoEmpPhoto.bmp" : f);
    photoPending = 1;
    previousPhoto = photoFile;
    return true;
  }

  // Fits the photo into the frame the window gives it (at most 134 units wide), keeping its proportions,
  // centred in that frame.
  long photoX = 0, photoY = 0, photoW = 134, photoH = 156;
  void ShowPhoto(const std::string& file) {
    ui::Window& w = W();
    ui::Control& img = w[w.feq("?Photo")];
    if (!photoFrameTaken) {
      photoFrameTaken = true;
      photoX = img.x, photoY = img.y, photoW = std::min(img.width, 134L), photoH = std::min(img.height, 156L);
    }
    img.text = file;
    suite::ImageSize n = suite::ImageNaturalSize(file);
    if (n.ok()) {
      n.width = std::max(1L, w.fromPixelsX(n.width));
      n.height = std::max(1L, w.fromPixelsY(n.height));
      suite::ImageSize fit = suite::FitImage(n, photoW, photoH);
      img.width = fit.width;
      img.height = fit.height;
    } else {
      img.width = photoW;
      img.height = photoH;
    }
    img.x = photoX + photoW / 2 - img.width / 2;
    img.y = photoY + photoH / 2 - img.height / 2;
    w.display(w.feq("?Photo"));
  }

  // The employee's photograph row (type "Employee"); true when found (IMG holds it).
  bool FindPhotoRow() {
    db::clear(IMG);
    IMG.Type = "Employee";
    IMG.NumericID = PRE.EmployeeID;
    if (db::set(IMG.KEYTYPENUMERICID, IMG.KEYTYPENUMERICID))
      while (db::next(IMG) && IMG.Type.clip() == "Employee" && IMG.NumericID == PRE.EmployeeID)
        if (IMG.Caption.clip() == "Employee Photograph") return true;
    return false;
  }

  void LoadPhoto() {
    if (!FindPhotoRow()) {
      ShowPhoto("~NoEmpPhoto.BMP");
      photoPending = 1;
      photoFile.clear();
      return;
    }
    photoFile = rt::nativePath(suite::AttachmentOriginalName(IMG.FileName.clip()));
    if (rt::fileExists(photoFile)) ShowPhoto(photoFile);
    else if (EXTRACTIMAGEFILE() && !PDFFILENAME.clip().empty()) ShowPhoto(PDFFILENAME.clip());
    else ShowPhoto("~noempphoto.gif");
    photoPending = 0;
  }

  void ClassificationColour() {
    Update();
    const std::string cls = PRE.Classification.clip();
    if (cls.empty()) {
      ui::Message("Please enter a classification first.", "No Classification", ui::Icon::Information);
      return;
    }
    bool found = false;
    db::clear(DPL);
    DPL.FieldName = "PRE Classification";
    if (db::set(DPL.KEYFIELDNAME, DPL.KEYFIELDNAME))
      while (db::next(DPL) && DPL.FieldName.clip() == "PRE Classification")
        if (DPL.StringVal.clip() == cls) {
          found = true;
          break;
        }
    if (!found) {
      db::clear(DPL);
      if (fw::access(DPL.file()).PrimeRecord(false) != fw::Level::Benign) {
        ui::Message(rt::error() + " Autoincrementing DropList");
        return;
      }
      DPL.FieldName = "PRE Classification";
      DPL.StringVal = cls;
      DPL.UserID = USERID.clip();
      DPL.DateAdded = rt::today();
      if (!db::add(DPL.file())) {
        ui::Message(rt::error() + " Inserting DropList");
        return;
      }
    }
    long colour = DPL.Color;
    if (!ui::ColorDialog("Choose Font Color", colour)) return;
    DPL.Color = static_cast<std::int32_t>(colour);
    if (!db::put(DPL.file())) ui::Message(rt::error() + " Saving DropList");
    ShowClassificationColor();
  }

  void ShowClassificationColor() {
    const std::string cls = PRE.Classification.clip();
    db::clear(DPL);
    DPL.FieldName = "PRE Classification";
    if (db::set(DPL.KEYFIELDNAME, DPL.KEYFIELDNAME))
      while (db::next(DPL) && DPL.FieldName.clip() == "PRE Classification")
        if (DPL.StringVal.clip() == cls && DPL.Color != 0) W()[W().feq("?PRE:Classification")].font.colour = DPL.Color;
    W().display(W().feq("?PRE:Classification"));
  }

  // OK: the rules of the pass, then the save with its checks, questions and writes; a save that stops
  // or fails keeps the form open with everything typed. Only a stored save is logged.
  int TakeOk() {
    if (classificationFlag) {
      classificationFlag = false;
      Select(W().feq("?PRE:Sex"));
      return fw::Level::Notify;
    }
    if (Request == fw::ViewRecord) return FramedWindow::TakeAccepted();
    // Text an entry refused (a negative exemption count, "1.5" allowances) stays refused: the checks'
    // redisplay below would put the stored value back in its place and save without a word.
    for (int feq : W().tabOrder())
      if (W().visible(feq) && W().enabled(feq) && !W()[feq].readOnly && !W().entryReads(feq)) {
        W().refuseEntry(feq);
        return fw::Level::Notify;
      }
    const int request = Request;
    const bool changed = request == fw::ChangeRecord && RecordChanged();
    // The checks and questions come first; the pass over the fields and the writes follow.
    FillSaveForm();
    if (!PrepareEmployeeSave(saveForm)) {
      W().display(0);
      return fw::Level::Notify;
    }
    W().display(0);   // values the questions set (the accepted state) must survive the pass
    int rc = FramedWindow::TakeAccepted();
    saveForm.plan.reset();
    if (Response != fw::RequestCompleted) return rc;
    Update();
    if (request == fw::InsertRecord || (changed && !Incomplete())) {
      std::string text = std::string(request == fw::InsertRecord ? "Added Employee (" : "Changed Employee (") +
                         std::to_string(PRE.EmployeeID) + ") " + PRE.FullName.clip();
      suite::LogUserActivity("PR Employees", text.substr(0, 100));
    }
    return rc;
  }

  void FillSaveForm() {
    EmployeeSaveForm& f = saveForm;
    f.request = Request;
    f.opening = &opening;
    f.photoPending = photoPending;
    f.photoFile = photoFile;
    f.locFica = locFica;
    f.ficaBoth = ficaBoth;
    f.ethnicText = ethnic;
    f.entryWizard = entryWizard == 1;
    f.focus = [this](const char* use) { Select(W().feq(use)); };
    f.wizardBack = [this](int step) {
      wizardStep = step;
      Press(backFeq);
    };
    f.writeUserDefined = [this](std::string& failure) { return SaveUserDefined(failure); };
    f.checkFormW4 = [this] { return CheckFormW4(); };
    f.writeFormW4 = [this](std::string& failure) { return WriteFormW4(failure); };
    f.storeEmployee = [this] { return WindowManager::SaveRecord() == fw::Level::Benign; };
  }

  int SaveRecord() override {
    FillSaveForm();
    if (!WriteEmployeeSave(saveForm)) {
      W().display(0);
      return fw::Level::Notify;
    }
    photoPending = 0;
    // A new employee saved takes along, in its OK, what the tabs' forms wrote under the numbers it
    // carried before the one it got (Cancel drops everything they wrote).
    if (Request == fw::InsertRecord) RemoveUnaddedEmployeeRows(insertNumbers);
    return fw::Level::Benign;
  }

  int Kill() override {
    TAGQUE.free();
    TAGQUE2.free();
    return FramedWindow::Kill();
  }
};

void EmployeeForm::SpellCheckFocused() {
  const int f = W().focus();
  if (!f) return;
  if (suite::SpellCheckControl(W(), f))
    ui::Message("The spelling check is complete.", "Spelling", ui::Icon::Information);
}

}  // namespace

}  // namespace cvnpr

void UpdatePREmp() {
  using namespace cvnpr;
  // The executive employee a caller hands over is shown, changed or deleted only with the executive
  // right, whoever calls (the employee list shows them to every user, without their number or pay).
  if (GLOBALREQUEST != fw::InsertRecord && PRE.Executive == 1 && EXECPR == 0) {
    const char* what = GLOBALREQUEST == fw::DeleteRecord ? "delete" : GLOBALREQUEST == fw::ChangeRecord ? "change" : "view";
    ui::Beep(ui::Sound::Exclamation);
    ui::Message("User " + USERID.clip() + " is not authorized to " + what + " this executive payroll record.",
                "Access Denied", ui::Icon::Exclamation, ui::Button::Ok);
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = fw::RequestCancelled;
    return;
  }
  data::EnsureEmployeeRules();
  fw::WindowDesc d;
  d.procedure = "UpdatePREmp";
  d.primary = &PRE.file();
  d.files = {&APB.file(), &DPL.file(), &EXP.file(), &IMG.file(), &PRC.file(), &PRE1.file(), &PRF.file(),
             &PRL.file(), &PRSH.file(), &PRUT.file(), &SYS.file(), &USD.file(), &USR.file(), &USL.file(),
             &PRS.file(), &PRTT.file(), &PRLO.file(), &PRWC.file(), &PRES.file(), &PRP.file(), &JCH.file(),
             &JCC.file(), &JCD.file(), &GLM.file(), &PRPD.file(), &PRPL.file(), &PRPS.file(), &PRPF.file(),
             &PRDD.file(), &PRED.file(), &PRD.file(), &PREL.file(), &PREP.file(), &PREH.file(), &NOTE.file(),
             &PRTR.file(), &PRPP.file(), &CMM.file(), &PRTD.file(), &PRSW.file(), &PRSL.file(), &PRW4.file()};
  d.historyKey = 734;
  d.keepsChildren = true;   // what its tabs' lists and forms write goes with its OK or Cancel
  for (const char* h : {"?PRE:FirstName", "?PRE:LastName", "?PRE:Middle", "?PRE:Address1", "?PRE:Address2",
                        "?PRE:City", "?PRE:State", "?PRE:Zip", "?PRE:Phone", "?PRE:Email", "?PRE:PayPeriods",
                        "?PRE:RegularRate", "?PRE:TaxState", "?PRE:Classification"})
    d.history.push_back(h);
  d.procedures = {
      {1, [] { BrowsePRState(); }},
      {5, [] { CallExport("BrowsePRLocal"); }},
      {7, [] { BROWSEGLMASTER(); }},
      {8, [] { CallExport("BrowsePRWC"); }},
      {9, [] { CallExport("BrowsePRLiab"); }},
      {10, [] { CallExport("BrowsePRCert"); }},
      {11, [] { BrowsePRUnTabl(); }},
      {12, [] { CallExport("BrowsePRShift"); }},
      {13, [] { CallExport("BROWSEJCHEADER"); }},
      {15, [] { CallExport("BrowsePRPayPak"); }},
      {16, [] { CallExport("UpdatePREmployeeLocalTax"); }},
      {17, [] { CallExport("UpdatePREmpHst"); }},
      {18, [] { CallExport("UpdatePREmpDep"); }},
      {19, [] { CallExport("UpdateDocuments"); }},
      {20, [] { UPDATENOTES(); }},
      {21, [] { CallExport("UpdatePREmployeeDeduction"); }},
      {22, [] { UPDATEIMAGES(); }},
      {23, [] { CallExport("OVVIEWPRTRANS"); }},
      {24, [] { CallExport("UpdatePRPrior"); }},
      {25, [] { CallExport("UpdatePREmployeeStateTax"); }},
      {26, [] { UPDATEDROPLIST(); }},
  };
  EmployeeForm form(std::move(d));
  form.Run();
}
