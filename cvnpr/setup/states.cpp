// States and provinces: the state form (UpdatePRState), the province form (UpdatePRProvince) on the
// same window with the province's parts, the additional hourly workers compensation dialog
// (UpdatePRStateAddWC), and the state and province lists (BrowsePRState, BrowsePRProvince).
#include <cctype>
#include <map>
#include <memory>
#include <vector>

#include "cvnpr/exports.h"
#include "cvnpr/employees/employee_form.h"
#include "cvnpr/frame/key_navigation.h"
#include "cvnpr/frame/module.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/setup/bracket_lines.h"
#include "cvnpr/setup/carried_locals.h"
#include "cvnpr/setup/code_lists.h"
#include "cvnpr/setup/entry_checks.h"
#include "platform/gross/brackets.h"
#include "platform/gross/tax_setup.h"
#include "cvnpr/setup/setup.h"
#include "cvnpr/setup/state_save.h"
#include "cvnpr/setup/published_year.h"
#include "cvnpr/setup/new_company.h"
#include "cvnpr/setup/state_programs.h"
#include "platform/data/globals.h"
#include "platform/data/sendto.h"
#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/lookup.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/suite/misc_services.h"
#include "platform/suite/pickers.h"
#include "platform/suite/user_log.h"
#include "platform/suite/help.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprset);

namespace cvnpr {

const char* StateNameOf(const std::string& code) {
  static const std::pair<const char*, const char*> names[] = {
      {"AL", "Alabama"}, {"AK", "Alaska"}, {"AZ", "Arizona"}, {"AR", "Arkansas"}, {"CA", "California"},
      {"CO", "Colorado"}, {"CT", "Connecticut"}, {"DE", "Delaware"}, {"DC", "District of Columbia"},
      {"FL", "Florida"}, {"GA", "Georgia"}, {"HI", "Hawaii"}, {"ID", "Idaho"}, {"IL", "Illinois"},
      {"IN", "Indiana"}, {"IA", "Iowa"}, {"KS", "Kansas"}, {"KY", "Kentucky"}, {"LA", "Louisiana"},
      {"ME", "Maine"}, {"MD", "Maryland"}, {"MA", "Massachusetts"}, {"MI", "Michigan"}, {"MN", "Minnesota"},
      {"MS", "Mississippi"}, {"MO", "Missouri"}, {"MT", "Montana"}, {"NE", "Nebraska"}, {"NV", "Nevada"},
      {"NH", "New Hampshire"}, {"NJ", "New Jersey"}, {"NM", "New Mexico"}, {"NY", "New York"},
      {"NC", "North Carolina"}, {"ND", "North Dakota"}, {"OH", "Ohio"}, {"OK", "Oklahoma"}, {"OR", "Oregon"},
      {"PA", "Pennsylvania"}, {"PR", "Puerto Rico"}, {"RI", "Rhode Island"}, {"SC", "South Carolina"},
      {"SD", "South Dakota"}, {"TN", "Tennessee"}, {"TX", "Texas"}, {"UT", "Utah"}, {"VT", "Vermont"},
      {"VA", "Virginia"}, {"WA", "Washington"}, {"WV", "West Virginia"}, {"WI", "Wisconsin"}, {"WY", "Wyoming"},
      {"OS", "Overseas"},
      // provinces
      {"AB", "Alberta"}, {"BC", "British Columbia"}, {"MB", "Manitoba"}, {"NB", "New Brunswick"},
      {"NL", "Newfoundland"}, {"NT", "Northwest Terr."}, {"NS", "Nova Scotia"}, {"NU", "Nunavut"},
      {"ON", "Ontario"}, {"PE", "Prince Edward Island"}, {"QC", "Quebec"}, {"SK", "Saskatchewan"}, {"YT", "Yukon"}};
  for (const auto& [c, n] : names)
    if (code == c) return n;
  return "";
}

namespace {

constexpr int kTaxTableForm = 1, kWCForm = 2, kLBForm = 3, kLocalForm = 4, kProgramForm = 5, kStateGLPicker = 10,
              kVendorPicker = 11, kBatchPicker = 12;
// The state list has asked "Confirm Delete" already: the form deletes without asking again.
thread_local bool tStateDeleteConfirmed = false;

constexpr const char* kProvinceItems = "AB|BC|MB|NB|NL|NT|NS|NU|ON|PE|QC|SK|YT";

const char* const kStateAccounts[][2] = {
    {"?PRS:WithholdingAccount", "?LookupWithholding"}, {"?PRS:UnempEmployerAcct", "?LookupUnempEmployer"},
    {"?PRS:UnemEmployeeAcct", "?LookupUnempEmployee"}, {"?PRS:SDIAccount", "?LookupSDI"},
    {"?PRS:WCEmployerAcct", "?LookupWCEmployerAcct"},  {"?PRS:WCEmployeeAcct", "?LookupWCEmployeeAcct"},
    {"?PRS:LBEmployerAcct", "?LookupLBEmployerAcct"},  {"?PRS:LBEmployeeAcct", "?LookupLBEmployeeAcct"},
};
const char* const kPayRows[] = {"Tax", "WC", "LB", "Unemp", "SDI"};

std::string rateFormat(bool dollars, bool liability) {
  const std::string id = liability ? "32L(2)|M~ID~" : "32L(2)|~ID~";
  const std::string pic = dollars ? "@n$10.5@" : "@n10.5~%~@";
  return id + "C(0)@s8@[47R(2)|~Employer~C(0)" + pic + "36R(2)|~Employee~C(0)" + pic + "]|~Rates~";
}

// The state's insurance programs, an edition a row; "Private" marks a program whose place the company's
// own plan takes.
class ProgramBrowse : public fw::BrowseClass {
 public:
  using fw::BrowseClass::BrowseClass;
  std::string plan;
  void SetQueueRecord() override { plan = PRSP.PrivatePlan == 1 ? "Private" : ""; }
};

// A list of the state's rows (by the state's key) with its Send To button.
struct StateList {
  std::unique_ptr<fw::BrowseClass> browse;
  int sendTo = 0;
  std::string header;
};

class StateForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  suite::HelpObject helpTopic;   // F1 (and the Help button) opens the window's topic
  RangeGuard range;
  bool province = false;
  fw::LookupFields lookups;
  StateList taxes, wc, lb, locals;
  std::unique_ptr<ProgramBrowse> programs;
  std::unique_ptr<fw::BrowseClass> brackets;
  BracketEditor eip;
  std::uint16_t bracketTable = 0;
  std::vector<std::string> codes;   // the codes picked for a new row: what their lists added goes unless kept
  int idFeq = 0, taxFeq = 0, fedFeq = 0, ficaFeq = 0, noLimitFeq = 0, wcBaseFeq = 0, lbBaseFeq = 0, addWCFeq = 0, helpFeq = 0;
  int sheetFeq = 0, wcIncrease = 0, lbIncrease = 0, stateUpdateFeq = 0;
  int updateYear = 0;   // the newer year of the state's carried figures the form offers (0: none)
  bool changedAtOk = false;
  std::string paymentsNote;
  std::uint8_t taxAtOpen = 0;   // "Calculate Withholding Tax" as stored when the form opened

  int PrimeUpdate() override {
    if (Request != fw::DeleteRecord || !tStateDeleteConfirmed) return FramedWindow::PrimeUpdate();
    tStateDeleteConfirmed = false;
    const int rc = fw::relate(PRS.file()).Delete(false);
    Response = rc == fw::Level::Benign ? fw::RequestCompleted : fw::RequestCancelled;
    return fw::Level::Fatal;   // nothing left to do: the window does not open
  }

  int Init() override {
    (void)cvnprset_templates();
    Errors = &cvnpr::Errors();
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    if (!W().help.empty()) helpTopic.Init(*this, W().help);
    range.Init({&PRS.file()});
    ui::Window& w = W();
    idFeq = w.feq("?PRS:StateID");
    taxFeq = w.feq("?PRS:Tax");
    fedFeq = w.feq("?PRS:DeductFederal");
    ficaFeq = w.feq("?PRS:DeductFICA");
    noLimitFeq = w.feq("?PRS:UnempNoLimitE");
    wcBaseFeq = w.feq("?PRS:WCBase");
    lbBaseFeq = w.feq("?PRS:LBBase");
    addWCFeq = w.feq("?AddWC");
    helpFeq = w.feq("?Help");
    sheetFeq = w.feq("?Sheet");
    taxAtOpen = static_cast<std::uint8_t>(PRS.Tax);
    stateUpdateFeq = w.feq("?StateUpdate");
    wcIncrease = w.feq("?WCIncrease");
    lbIncrease = w.feq("?LBIncrease");
    const std::string name = PRS.StateName.clip();
    const char* noun = province ? "Province" : "State";
    if (Request == fw::InsertRecord) w.caption = std::string("Adding a ") + noun + " (New)";
    else if (Request == fw::ChangeRecord) w.caption = std::string("Changing a ") + noun + " (" + name + ")";
    else if (Request == fw::DeleteRecord) w.caption = "(" + name + ")";
    else if (Request == fw::ViewRecord) w.caption = "View Record";
    ShowNote(w, "?PaymentsNote", paymentsNote,
              "Indicate the appropriate Vendor and AP Invoice Batch for each listed withholding or accrual. During each "
              "timesheet posting, if an invoice from the specified vendor does not exist in the specified batch, a new "
              "invoice will be created.");
    if (province) ProvinceLayout();
    else CheckStateUpdate();
    for (std::size_t i = 0; i < std::size(kStateAccounts); ++i) {
      if (province && (i >= 1 && i <= 3)) continue;
      lookups.Add(*this, {.entry = kStateAccounts[i][0], .button = kStateAccounts[i][1], .table = &GLM.file(),
                          .key = "KEYACCOUNT", .keyField = "Account", .picker = kStateGLPicker, .checkInPass = i == 3});
    }
    for (int i = 0; i < (province ? 3 : 5); ++i) {
      const std::string p = kPayRows[i];
      lookups.Add(*this, {.entry = "?PRS:" + p + "VendorID", .button = "?Lookup" + p + "Vendor", .table = &APV.file(),
                          .key = "KEYVENDORID", .keyField = "VendorID", .picker = kVendorPicker});
      lookups.Add(*this, {.entry = "?PRS:" + p + "Batch", .button = "?Lookup" + p + "Batch", .table = &APB.file(),
                          .key = "KEYBATCHID", .keyField = "BatchID", .picker = kBatchPicker});
    }
    rt::Ref stateRef = PRS.file().fieldRef("StateID");
    auto makeList = [&](StateList& l, db::File& f, const db::Key* key, const char* field, const char* list,
                        const char* pre, int procedure, std::vector<const char*> fields, const char* header) {
      fw::BrowseDesc d{.list = list, .select = "", .insert = std::string("?") + pre + "Insert",
                       .change = std::string("?") + pre + "Change", .del = std::string("?") + pre + "Delete",
                       .updateProcedure = procedure, .stripe = true};
      l.browse = std::make_unique<fw::BrowseClass>(*this, f, d);
      l.browse->AddSortOrder(key);
      l.browse->AddRange(field, stateRef);
      for (const char* c : fields) l.browse->AddField(c);
      l.browse->Init();
      l.sendTo = w.feq(std::string("?") + pre + "SendTo");
      l.header = header;
    };
    if (!province)
      makeList(taxes, PRTT.file(), &PRTT.KEYSTATEID, "PRTT:StateID", "?TaxList", "Tax", kTaxTableForm,
               {"PRTT:TableName", "PRTT:EffectiveDate", "PRTT:TableID"}, "Tax Tables for ");
    makeList(wc, PRSW.file(), &PRSW.KEYSTATEID, "PRSW:StateID", "?WCList", "WC", kWCForm,
             {"PRSW:WCID", "PRSW:EmployerRate", "PRSW:EmployeeRate"}, "Workers Comp Rates for ");
    makeList(lb, PRSL.file(), &PRSL.KEYSTATEID, "PRSL:StateID", "?LBList", "LB", kLBForm,
             {"PRSL:LBID", "PRSL:EmployerRate", "PRSL:EmployeeRate"}, "General Liability Rates for ");
    if (!province)
      makeList(locals, PRLO.file(), &PRLO.KEYSTATEID, "PRLO:StateID", "?LocalList", "Local", kLocalForm,
               {"PRLO:LocalID", "PRLO:LocalName"}, "Local Tax Tables for ");
    if (!province) {
      programs = std::make_unique<ProgramBrowse>(
          *this, PRSP.file(),
          fw::BrowseDesc{.list = "?ProgramList", .select = "", .insert = "?ProgramInsert", .change = "?ProgramChange",
                         .del = "?ProgramDelete", .updateProcedure = kProgramForm, .stripe = true});
      programs->AddSortOrder(&PRSP.KEYSTATECODE);
      programs->AddRange("PRSP:StateID", stateRef);
      for (const char* c : {"PRSP:Code", "PRSP:Name", "PRSP:EmployeeRate", "PRSP:EmployerRate", "PRSP:EffectiveDate"})
        programs->AddField(c);
      programs->AddField(rt::Ref::of(programs->plan));
      programs->AddField("PRSP:RecordID");
      programs->Init();
    }
    if (province) {
      brackets = std::make_unique<fw::BrowseClass>(
          *this, PRTI.file(),
          fw::BrowseDesc{.list = "?BracketList", .select = "", .insert = "?BracketInsert", .change = "?BracketChange",
                         .del = "?BracketDelete", .stripe = true});
      brackets->AddSortOrder(&PRTI.KEYTABLEID);
      brackets->AddRange("PRTI:TableID", rt::Ref::of(bracketTable));
      brackets->SetFilter("(PRTI:Type=0)");  // the surtax and health premium lines have their own lists
      brackets->AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRTI:Minimum"));
      brackets->AddField("PRTI:Minimum");
      brackets->AddField("PRTI:Rate");
      brackets->AddField("PRTI:RecordID");
      brackets->Init();
      SetBracketActions(eip, true);
      eip.AddEditor(1, std::make_unique<fw::EditEntryClass>());
      eip.AddEditor(2, std::make_unique<fw::EditEntryClass>());
      eip.Init(*this, *brackets);
      if (Request == fw::ChangeRecord || Request == fw::ViewRecord) EnsureProvinceTable();
      else BracketListEnabled();
    }
    if (Request == fw::ChangeRecord) w.setDisable(idFeq, true);
    if (!PRS.StateID.clip().empty()) codes.push_back(PRS.StateID.clip());
    Rules();
    w.display(0);
    frame.Open(*this, {OkControl});
    for (int c : eip.EditorControls()) frame.nav.KeepKeys(c);
    return rc;
  }

  void ProvinceLayout() {
    ui::Window& w = W();
    w.setText(w.feq("?TaxTab"), "Tax Table");
    w.setText(w.feq("?PRS:StateID:Prompt"), "Province ID");
    w[idFeq].items = ui::parseItems(kProvinceItems);
    w[w.feq("?PRS:StateName")].readOnly = true;
    w.setHide(w.feq("?PRS:StateName:Prompt"), true);
    for (const char* c : {"?UnempTab", "?LocalTab", "?PRS:Tax", "?TaxList", "?TaxInsert", "?TaxChange", "?TaxDelete",
                          "?TaxSendTo", "?StateUpdate", "?UnempPayPrompt", "?PRS:UnempVendorID", "?LookupUnempVendor", "?PRS:UnempBatch",
                          "?LookupUnempBatch", "?SDIPayPrompt", "?PRS:SDIVendorID", "?LookupSDIVendor", "?PRS:SDIBatch",
                          "?LookupSDIBatch", "?PRS:UnempCreateNew", "?PRS:SDICreateNew"})
      w.setHide(w.feq(c), true);
    // The province keeps only its withholding account of the US defaults.
    const int defaults = w.feq("?DefaultsGroup");
    for (int f = 1; f <= w.count(); ++f) {
      const ui::Control* c = w.control(f);
      if (!c || c->parent != defaults) continue;
      if (c->use != "?PRS:WithholdingAccount" && c->use != "?PRS:WithholdingAccount:Prompt" &&
          c->use != "?LookupWithholding")
        w.setHide(f, true);
    }
    w.setText(defaults, "General");
    w.setText(w.feq("?TaxPayPrompt"), "Provincial Tax Withheld");
    static constexpr const char* kProvinceTips[][2] = {
        {"?PRS:TaxID", "State Tax Identification Number"},
        {"?PRS:WithholdingAccount", "G/L Account for State Withholding"},
        {"?PRS:StateID", "State ID"},
        {"?PRS:WCEmployerAcct", "Enter the GL Account for employer paid workers comp"},
        {"?PRS:WCEmployeeAcct", "Enter the GL Account for employee paid workers comp"},
        {"?PRS:WCWageLimit", "Enter the wage limit at which calculation of workers comp stops"},
        {"?PRS:WCBase", "Select the Workers Comp calculation method"},
        {"?PRS:LBEmployerAcct", "Enter the GL Account for employer paid liability insurance"},
        {"?PRS:LBEmployeeAcct", "Enter the GL Account for employee paid liability insurance"},
        {"?PRS:LBWageLimit", "Enter the wage limit at which calculation of liability insurance stops"},
        {"?PRS:LBBase", "Select the Liability Insurance calculation method"}};
    for (const auto& t : kProvinceTips)
      if (const int f = w.feq(t[0])) w[f].tip = t[1];
    for (const char* c : {"?BracketList", "?BracketInsert", "?BracketChange", "?BracketDelete", "?SurtaxLines",
                          "?PremiumLines", "?ReductionLines"})
      w.setHide(w.feq(c), false);
    w.setHide(w.feq("?TablesGroup"), false);
    w.setText(w.feq("?TablesGroup"), "Tax Calculation Table");
  }

  // The province's one tax table, made when missing; its lines are what the bracket list shows.
  void EnsureProvinceTable() {
    const std::string id = PRS.StateID.clip();
    bracketTable = 0;
    if (!id.empty()) {
      db::clear(PRTT);
      PRTT.StateID = id;
      if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID) && db::next(PRTT) && PRTT.StateID.clip() == id) {
        bracketTable = PRTT.TableID;
      } else {
        db::clear(PRTT);
        if (!db::primeAutoNumber(PRTT.KEYTABLEID)) {
          ui::Message(rt::error() + " Autoincrementing PRTaxTbl", "Province Setup", ui::Icon::Exclamation);
        } else {
          PRTT.StateID = id;
          PRTT.TableName = StateNameOf(id);
          if (db::add(PRTT)) bracketTable = PRTT.TableID;
          else ui::Message(rt::error() + " Inserting PRTaxTbl", "Province Setup", ui::Icon::Exclamation);
        }
      }
    }
    BracketListEnabled();
    if (brackets) brackets->ResetFromTop();
    ForcedReset = true;
  }
  // Without a table of its own the list shows nothing and edits nothing (0 would be the localities').
  void BracketListEnabled() {
    ui::Window& w = W();
    for (const char* c : {"?BracketList", "?BracketInsert", "?BracketChange", "?BracketDelete", "?SurtaxLines",
                          "?PremiumLines", "?ReductionLines"})
      w.setDisable(w.feq(c), bracketTable == 0 || Request == fw::ViewRecord);
  }

  void Rules() {
    ui::Window& w = W();
    if (!province) {
      const bool tax = PRS.Tax == 1;
      w.setDisable(w.feq("?DefaultsGroup"), !tax);
      w.setDisable(w.feq("?TablesGroup"), !tax);
      if (PRS.DeductFederal != 1) PRS.AnnualFedLimit = 0;
      if (PRS.DeductFICA != 1) PRS.FICADeductLimit = 0;
      w.setHide(w.feq("?PRS:AnnualFedLimit"), PRS.DeductFederal != 1);
      w.setHide(w.feq("?PRS:AnnualFedLimit:Prompt"), PRS.DeductFederal != 1);
      w.setHide(w.feq("?PRS:FICADeductLimit"), PRS.DeductFICA != 1);
      w.setHide(w.feq("?PRS:FICADeductLimit:Prompt"), PRS.DeductFICA != 1);
    }
    // The employee's contribution on all his wages has no wage limit to enter.
    if (PRS.UnempNoLimitE == 1) PRS.UnempWageLimitE = 0;
    w.setDisable(w.feq("?PRS:UnempWageLimitE"), PRS.UnempNoLimitE == 1);
    w[w.feq("?WCList")].format = ui::ListFormat::parse(rateFormat(PRS.WCBase == 3, false));
    w[w.feq("?LBList")].format = ui::ListFormat::parse(rateFormat(PRS.LBBase == 3, true));
    for (StateList* l : {&taxes, &wc, &lb, &locals})
      if (l->browse && l->sendTo) w.setDisable(l->sendTo, l->browse->Records() == 0);
    if (const int carried = w.feq("?LocalCarried")) w.setDisable(carried, Request == fw::ViewRecord);
  }

  void Reset(bool force) override {
    WindowManager::Reset(force);
    if (HasWindow())
      for (StateList* l : {&taxes, &wc, &lb, &locals})
        if (l->browse && l->sendTo) W().setDisable(l->sendTo, l->browse->Records() == 0);
  }

  int TakeNewSelection() override {
    if (Field() == idFeq && idFeq) {
      W().update(idFeq);
      PRS.StateName = StateNameOf(PRS.StateID.clip());
      codes.push_back(PRS.StateID.clip());
      if (province) EnsureProvinceTable();
      for (StateList* l : {&taxes, &wc, &lb, &locals})
        if (l->browse) l->browse->ResetFromTop();
      if (programs) programs->ResetFromTop();
      W().display(0);
      return fw::Level::Benign;
    }
    return FramedWindow::TakeNewSelection();
  }

  // Tab on the last control of a tab goes on to the next tab, Shift+Tab on the first entry back to the
  // one before (the province keeps its rate tabs on Tab from their Delete buttons).
  bool TakeTabKeys() {
    if (Event() != ui::Event::AlertKey || !Field()) return false;
    ui::Window& w = W();
    const std::string use = w[Field()].use;
    const char* target = nullptr;
    if (KeyCode() == ui::Key::Tab) {
      if (!province && use == "?TaxSendTo") target = "?UnempTab";
      else if (!province && use == "?PRS:SDIAccount") target = "?WCTab";
      else if (!province && use == "?WCSendTo") target = "?LBTab";
      else if (!province && use == "?LBSendTo") target = "?LocalTab";
      else if (province && use == "?WCDelete") target = "?WCTab";
      else if (province && use == "?LBDelete") target = "?LBTab";
    } else if (KeyCode() == ui::Key::Shift + ui::Key::Tab) {
      if (!province && use == "?PRS:FUTACredit") target = "?TaxTab";
      else if (use == "?PRS:WCEmployerAcct") target = province ? "?TaxTab" : "?UnempTab";
      else if (use == "?PRS:LBEmployerAcct") target = "?WCTab";
    }
    if (!target) return false;
    w.select(w.feq(target));
    return true;
  }

  int TakeEvent() override {
    if (TakeEditPopup(*this)) return fw::Level::Notify;
    if (TakeTabKeys()) return fw::Level::Notify;
    if (Event() == ui::Event::AlertKey) {
      const int key = KeyCode();
      if (key == ui::Key::F10 && OkControl && !eip.Active()) {
        Press(OkControl);
        return fw::Level::Notify;
      }
      if (key == ui::Key::F2 && lookups.PressButtonOf(*this, Field())) return fw::Level::Notify;
      if (key == ui::Key::Insert && !eip.Active()) {
        const long tab = W().choice(sheetFeq);
        fw::BrowseClass* target = nullptr;
        if (tab == 1) target = province ? brackets.get() : taxes.browse.get();
        else if (tab == 2 && !province) target = programs.get();
        else if (tab == 3) target = wc.browse.get();
        else if (tab == 4) target = lb.browse.get();
        else if (tab == 5 && !province) target = locals.browse.get();
        if (target && target->InsertControl && W().enabled(target->InsertControl)) Press(target->InsertControl);
        return fw::Level::Notify;
      }
    }
    return FramedWindow::TakeEvent();
  }

  int TakeSelected() override {
    range.TakeSelected(W(), Field());
    return FramedWindow::TakeSelected();
  }

  int TakeAccepted() override {
    if (range.Refused(*this)) return fw::Level::Notify;
    const int f = Field();
    if (!f) return FramedWindow::TakeAccepted();
    if (f == OkControl) return TakeOk();
    if (brackets && f == brackets->InsertControl) DECIMALVARIABLE = 0;
    if (province && (f == W().feq("?SurtaxLines") || f == W().feq("?PremiumLines") || f == W().feq("?ReductionLines"))) {
      // The lines of the province's own table: its row into PRTT, as the lists of a state's table have it.
      PRTT.TableID = bracketTable;
      if (bracketTable != 0 && db::get(PRTT.KEYTABLEID)) UpdatePRProvLines(f == W().feq("?SurtaxLines") ? suite::pay::kTaxLineSurtax : f == W().feq("?PremiumLines") ? suite::pay::kTaxLinePremium : suite::pay::kTaxLineReduction);
      DECIMALVARIABLE = 0;
      return fw::Level::Notify;
    }
    if (!InAcceptAll() && (f == taxFeq || f == fedFeq || f == ficaFeq || f == noLimitFeq || f == wcBaseFeq || f == lbBaseFeq)) {
      int rc = FramedWindow::TakeAccepted();
      Rules();
      W().display(0);
      return rc;
    }
    if (f == stateUpdateFeq && !province) {
      ApplyStateUpdate();
      return fw::Level::Notify;
    }
    if (f == addWCFeq) {
      Update();
      UpdatePRStateAddWC();
      W().display(0);
      return fw::Level::Notify;
    }
    if (f == wcIncrease || f == lbIncrease) {
      if (Request != fw::ViewRecord || province) CallExport(f == wcIncrease ? "IncreaseStateWC" : "IncreaseStateLB");
      ForcedReset = true;
      return fw::Level::Notify;
    }
    for (StateList* l : {&taxes, &wc, &lb, &locals})
      if (l->browse && f == l->sendTo) {
        SendList(*l);
        return fw::Level::Notify;
      }
    if (locals.browse && f == locals.browse->DeleteControl) return DeleteLocality();
    if (f == W().feq("?LocalCarried") && !province) return AddCarriedLocalities();
    if (f == helpFeq) {
      static const char* const topics[] = {
          "html/SU_PR_Tax_Tables.htm#su_tax_table_tab", "html/SU_PR_Tax_Tables.htm#su_unemployment_and_disability_tab",
          "html/SU_PR_Tax_Tables.htm#su_workers_comp_and_liability_tabs",
          "html/SU_PR_Tax_Tables.htm#su_workers_comp_and_liability_tabs", "html/SU_PR_Tax_Tables.htm#su_local_taxes_tab_screen",
          "html/SU_PR_Tax_Tables.htm#PaymentsTab"};
      const long tab = W().choice(sheetFeq);
      if (tab >= 1 && tab <= 6) W().help = topics[tab - 1];
      W().pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }

  void SendList(StateList& l) {
    if (l.browse->Records() == 0) return;
    l.browse->SetFileLoaded(true);
    ui::Window& w = W();
    data::SendToRequest req;
    req.Version = 2;
    req.Header = l.header + PRS.StateName.clip();
    req.CallingModule = &PRS;
    req.Format = w[l.browse->ListControl].format.text;
    req.ListControl = l.browse->ListControl;
    SendTo_Window(w[l.browse->ListControl], 528, req, 0);
  }

  // The localities the program carries for the state, added by name (carried_locals.h).
  int AddCarriedLocalities() {
    if (Request == fw::ViewRecord) return fw::Level::Notify;
    Update();
    const std::string state = PRS.StateID.clip();
    if (state.empty()) {
      ui::Message("Choose the state first: its carried localities are offered then.", "Carried Localities",
                  ui::Icon::Exclamation);
      W().select(idFeq);
      return fw::Level::Notify;
    }
    const PRSTATE_Record keep = PRS.record();
    CarriedLocalitiesWindow(state, PRS.StateName.clip().empty() ? state : PRS.StateName.clip());
    PRS.record() = keep;
    locals.browse->ResetFromTop();
    Rules();
    W().display(0);
    return fw::Level::Notify;
  }

  int DeleteLocality() {
    if (Request == fw::ViewRecord || locals.browse->Records() == 0 || !locals.browse->UpdateBuffer())
      return fw::Level::Notify;
    // Employees, other pay types and timesheet lines name a locality by its code alone.
    const std::string code = PRLO.LocalID.clip();
    const long uses = CountRowsWith(PREL.file(), "LocalityID", code) + CountRowsWith(PRO.file(), "Locality1", code) +
                      CountRowsWith(PRO.file(), "Locality2", code) + CountRowsWith(PRTD.file(), "Locality", code) +
                      CountRowsWith(PRTD.file(), "Locality2", code);
    if (!ConfirmCodeInUse(uses, "employees, other pay types or timesheet lines")) return fw::Level::Notify;
    if (ui::Message("Are you sure you want to delete the highlighted record?", "Confirm Delete", ui::Icon::Question,
                    "&Yes|&No") != 1)
      return fw::Level::Notify;
    const std::string id = PRLO.LocalID.clip(), name = PRLO.LocalName.clip();
    const std::string text = "Deleted Locality (" + id + ") " + name + " from state of " + PRS.StateName.clip();
    tLocalityDeleteConfirmed = true;
    locals.browse->Ask(fw::DeleteRecord);
    tLocalityDeleteConfirmed = false;
    // The row is written only when the locality is really gone.
    db::clear(PRLO);
    PRLO.LocalID = id;
    if (!db::get(PRLO.KEYLOCALID) && rt::errorCode() == 35) suite::LogUserActivity(kStateLogArea, text);
    locals.browse->ResetFromTop();
    return fw::Level::Notify;
  }

  // OK: the payment rows first, then the row is stored; only a stored change refreshes the timesheet
  // lines and writes the audit row.
  int TakeOk() {
    Update();
    const std::string missing = MissingPaymentBatch(province ? 3 : 5);
    if (!missing.empty()) {
      ui::Message("Please supply a batch number.", "Missing Batch Number", ui::Icon::Information);
      Select(W().feq("?PRS:" + missing));
      return fw::Level::Notify;
    }
    if (Request == fw::ViewRecord) {
      SetResponse(fw::RequestCancelled);
      return fw::Level::Notify;
    }
    // A rate above 100 percent or a limit below 0 no check can be figured by: refused, the field named.
    if (Request != fw::DeleteRecord)
      if (const suite::pay::TaxSetupProblem p = suite::pay::stateSetupProblem(); RefuseTaxSetup(*this, p, W().feq("?" + p.field)))
        return fw::Level::Notify;
    if (Request == fw::ChangeRecord && RefusedWithholdingWithoutTables()) return fw::Level::Notify;
    changedAtOk = RecordChanged();
    const int request = Request;
    int rc = FramedWindow::TakeAccepted();
    if (Response != fw::RequestCompleted) return rc;
    if (request == fw::ChangeRecord) RefreshTimesheetRates();
    const std::string text = " State (" + PRS.StateID.clip() + ") " + PRS.StateName.clip();
    if (request == fw::InsertRecord) suite::LogUserActivity(kStateLogArea, "Added" + text);
    if (request == fw::InsertRecord && !province) AddCarriedTables();
    else if (request == fw::ChangeRecord && changedAtOk && Incomplete() == 0)
      suite::LogUserActivity(kStateLogArea, "Changed" + text);
    return rc;
  }

  // "Calculate Withholding Tax" switched on while employees' state rows of the state name no table, or
  // a table that figures nothing (no tax lines, nor Utah's formula): posting would refuse the checks of
  // those taxed in the state (their tax state's or their lines'). Refused on OK with the tables and
  // employees named (terminated employees, paid no more, are left out), the focus on the check; nothing
  // is stored. The state's rows are read once, each
  // table once.
  bool RefusedWithholdingWithoutTables() {
    if (province || PRS.Tax != 1 || taxAtOpen == 1) return false;
    const std::string state = PRS.StateID.clip();
    const PREMPS_Record keepRow = PRES.record();
    const PREMP_Record keepEmployee = PRE.record();
    const PRTAXTBL_Record keepTable = PRTT.record();
    const PRTAXITM_Record keepLine = PRTI.record();
    struct Group {
      std::string what;                 // "the table \"Single\" has no tax lines", or "no tax table is chosen"
      long count = 0;
      std::vector<std::string> names;   // the first three
    };
    std::map<std::uint16_t, bool> figuresNothing;   // by table: it is missing or has nothing to figure by
    std::map<std::uint16_t, Group> groups;          // by table; 0: no table
    std::map<std::uint16_t, std::string> whatOf;    // by table that figures nothing: what it lacks
    db::clear(PRES);
    if (db::set(PRES.file()))
      while (db::next(PRES)) {
        if (PRES.StateID.clip() != state) continue;
        const std::uint16_t table = static_cast<std::uint16_t>(PRES.TaxTable);
        auto known = figuresNothing.find(table);
        if (known == figuresNothing.end()) {
          bool nothing = true;
          std::string what = "no tax table is chosen";
          if (table != 0) {
            db::clear(PRTT);
            PRTT.TableID = table;
            if (!db::get(PRTT.KEYTABLEID)) {
              what = "their tax table (number " + std::to_string(table) + ") no longer exists";
            } else {
              nothing = suite::pay::taxTableFiguresNothing(state, suite::pay::taxTableAllLines(table));
              what = "the table \"" + PRTT.TableName.clip() + "\" has " +
                     (state == "UT" ? "neither a rate on its Tax Formula tab nor tax lines" : "no tax lines");
            }
          }
          known = figuresNothing.emplace(table, nothing).first;
          if (nothing) whatOf[table] = what;
        }
        if (!known->second) continue;
        db::clear(PRE);
        PRE.EmployeeID = static_cast<std::uint16_t>(PRES.EmployeeID);
        const bool found = db::get(PRE.KEYEMPLOYEEID);
        // A terminated employee is paid no more: his row does not stop the state's withholding.
        if (found && PRE.Status == 0 && long(PRE.TerminationDate) != 0) continue;
        Group& g = groups[table];
        g.what = whatOf[table];
        if (++g.count > 3) continue;
        g.names.push_back(found ? PRE.FullName.clip() : "employee " + std::to_string(static_cast<long>(PRES.EmployeeID)));
      }
    PRES.record() = keepRow;
    PRE.record() = keepEmployee;
    PRTT.record() = keepTable;
    PRTI.record() = keepLine;
    if (groups.empty()) return false;
    long count = 0;
    std::string lines;
    for (const auto& [table, g] : groups) {
      count += g.count;
      std::string who;
      for (std::size_t i = 0; i < g.names.size(); ++i) who += (i ? ", " : "") + g.names[i];
      if (g.count > static_cast<long>(g.names.size()))
        who += " and " + std::to_string(g.count - static_cast<long>(g.names.size())) + " more";
      std::string what = g.what;
      what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
      lines += "|" + what + " (" + who + ").";
    }
    ui::Message("The state tax of " + (count == 1 ? std::string("an employee") : std::to_string(count) + " employees") +
                    " of " + state + " cannot be figured yet, so withholding cannot be calculated." + lines +
                    "|Add the tables' lines on the Tax Tables tab, or give " + (count == 1 ? "the employee" : "those employees") +
                    " a table on their State tab first.",
                "Tax Tables Incomplete", ui::Icon::Exclamation);
    Select(W().feq("?TaxTab"));
    Select(taxFeq);
    return true;
  }

  // The state update, as the federal settings' one: the button's caption says when the program
  // carries figures of a newer year than the state's carried figures came from; pressing it asks, names
  // the date the figures take effect (the carried file's) and, when that is still to come, asks again as
  // the federal update does; then replaces the state's carried tables and stores the year's amounts in
  // the state's row in one transaction, shown in the form (OK or Cancel after cannot split them). No
  // answer but Yes to both changes nothing. An offer of the carried localities alone says so.
  void CheckStateUpdate() {
    std::string error;
    updateYear = Request == fw::ChangeRecord && !province ? CarriedStateUpdateYear(PRS.StateID.clip(), error) : 0;
    W().setText(stateUpdateFeq, !updateYear ? "Automatic Update"
                                : CarriedStateUpdateOffersTables(PRS.StateID.clip(), updateYear) ? "Tax Table Update Available!"
                                                                                                 : "Locality Update Available!");
    W().setDisable(stateUpdateFeq, Request != fw::ChangeRecord);
  }
  void ApplyStateUpdate() {
    Update();
    const std::string state = PRS.StateID.clip();
    std::string error;
    const int year = CarriedStateUpdateYear(state, error);
    if (!year) {
      ui::Message(error.empty() ? "The tables of " + state + " hold the newest figures the program carries.|Your state tax settings have not been changed."
                                : error + "|Your state tax settings have not been changed.",
                  error.find(" are refused: ") != std::string::npos ? "Update Refused" : "Update Not Available",
                  error.empty() ? ui::Icon::Information : ui::Icon::Exclamation);
      CheckStateUpdate();
      return;
    }
    const long effective = CarriedStateEffectiveDate(state, year);
    std::string date = rt::trim(rt::format(static_cast<long long>(effective), "@d4"));
    // the carried localities alone (a year of them alone, or a change of the year's taken already): the
    // state's tables and amounts stay, and the question names each locality and what it takes
    std::vector<CarriedLocalityChange> changes;
    if (!CarriedLocalityChanges(state, year, changes, error)) {
      ui::Message(error + "|Your state tax settings have not been changed.", "Update Failed", ui::Icon::Exclamation);
      return;
    }
    const std::string localities = CarriedLocalityChangesText(changes);
    const bool tables = CarriedStateUpdateOffersTables(state, year);
    if (!tables) {
      if (ui::Message("Update the carried localities of " + state + " to the figures published for " + std::to_string(year) +
                          "?|" + localities + ".|The effective date for the updated localities is " + date +
                          ".|The state's tables and amounts, and localities of your own, are kept.",
                      "Confirm", ui::Icon::Question, "&Yes|&No") != 1)
        return;
      if (effective > rt::today() &&
          ui::Message("The updated localities will not be effective until " + date +
                          ".|Are you sure you want to update your localities at this time?",
                      "Updated Tables Not Yet Effective", ui::Icon::Question, "&Yes|&No") != 1)
        return;
    } else if (!ConfirmTablesUpdate(state, year, effective, date, localities)) {
      return;
    }
    // a rule of the setup's own for the unemployment wage base other than the state's as carried: asked by name
    bool takeRule = false;
    if (tables)
      if (const std::string question = CarriedUnemploymentRuleQuestion(state, year); !question.empty())
        takeRule = ui::Message(question, "Unemployment Wage Base", ui::Icon::Question, "&Yes|&No") == 1;
    std::string summary;
    const bool edited = ChangedSinceOpen();   // entries of the clerk's own not yet stored
    if (!(tables ? ApplyCarriedStateUpdate(state, year, summary, error, takeRule)
                 : ApplyCarriedLocalitiesUpdate(state, year, summary, error))) {
      ui::Message(error + "|Your state tax settings have not been changed.", "Update Failed", ui::Icon::Exclamation);
      return;
    }
    ForcedReset = true;
    W().display(0);
    // the update is stored: Cancel asks only for the clerk's own entries
    if (!edited) KeepShownCopy();
    ui::Message(summary, "Process Complete", ui::Icon::Information);
    CheckStateUpdate();
  }
  // The question of an update that takes the state's tables and amounts: Yes to it, and to its day
  // when that is still to come.
  bool ConfirmTablesUpdate(const std::string& state, int year, long effective, const std::string& date,
                           const std::string& localities) {
    std::string error;
    const CarriedStateFile* file = CarriedStateOf(state, year, error);
    // a year of several editions names the later ones' days: a check is figured by the edition of its date
    std::string later;
    if (file)
      for (std::size_t i = 1; i < file->editions.size(); ++i)
        later += std::string(i == 1 ? "" : i + 1 == file->editions.size() ? " and " : ", ") +
                 rt::trim(rt::format(static_cast<long long>(file->editions[i].effective), "@d4"));
    if (ui::Message("Update the tax tables of " + state + " to the figures published for " + std::to_string(year) + " (" +
                        (file ? file->publication + " " + file->edition : std::string()) +
                        ")?|The effective date for the updated tax tables is " + date +
                        (later.empty() ? std::string(".")
                                       : (file->editions.size() == 2 ? "; a later edition takes effect on "
                                                                     : "; later editions take effect on ") +
                                             later +
                                             ", and each check is figured by the edition of its date.") +
                        (localities.empty() ? std::string("|Tables and localities of your own are kept.")
                                            : "|Tables and localities of your own are kept; the carried localities you "
                                              "keep take the year's figures: " + localities + "."),
                    "Confirm", ui::Icon::Question, "&Yes|&No") != 1)
      return false;
    return effective <= rt::today() ||
           ui::Message("The updated tax tables will not be effective until " + date +
                           ".|Are you sure you want to update your tax tables at this time?",
                       "Updated Tables Not Yet Effective", ui::Icon::Question, "&Yes|&No") == 1;
  }

  // A state added here receives the withholding tables the program carries for it, the latest year's
  // not after the company's current year, as a new company's states do; the user is told which year's
  // figures and where they come from. The stored row keeps that year (CarriedYear) for the update.
  void AddCarriedTables() {
    const PRSTATE_Record keep = PRS.record();
    const std::string state = PRS.StateID.clip();
    SetCurrentPayrollYear();
    const int current = CURRENTYEAR;
    // the newest figures carried for the state refused: said by their file, never passed over for older ones
    if (const std::string refused = RefusedCarriedState(state, current); !refused.empty()) {
      ui::Message("The figures the program carries for " + state + " are refused: " + refused +
                      "|The state was saved without its withholding tables and insurance programs.",
                  "State Tables Not Added", ui::Icon::Exclamation);
      return;
    }
    const int year = LatestCarriedStateYear(state, current);
    if (year == 0) return;
    AddCarriedStatePrograms(state, year, current);
    bool added = false;
    std::string error;
    if (!AddPublishedStateTables(state, year, added, error)) {
      ui::Message("The withholding tables of " + state + " could not be added: " + error, "State Tables",
                  ui::Icon::Exclamation);
    } else if (added) {
      // the tables are the year's: the row remembers it
      db::clear(PRS);
      PRS.StateID = state;
      if (db::get(PRS.KEYSTATEID) && PRS.CarriedYear == 0) {
        PRS.CarriedYear = static_cast<std::uint16_t>(year);
        db::put(PRS.file());
      }
      ui::Message("The withholding tables of " + state + " published for " + std::to_string(year) + " were added (" +
                      PublishedStateOf(state, year)->source + ")" +
                      (year == current ? std::string(".")
                                       : ": the program carries no figures of " + state + " for " +
                                             std::to_string(current) + ", so those of " + std::to_string(year) +
                                             " were taken."),
                  "State Tables Added", ui::Icon::Information);
    }
    PRS.record() = keep;
  }

  // The insurance programs carried for a state added, with their accounts: said as the tables are.
  void AddCarriedStatePrograms(const std::string& state, int year, int current) {
    std::vector<std::string> added;
    std::string error;
    const bool made = AddCarriedPrograms(state, year, added, error);
    if (programs) programs->ResetFromTop();
    if (!made) {
      ui::Message("The insurance programs of " + state + " could not be added: " + error, "Insurance Programs",
                  ui::Icon::Exclamation);
      return;
    }
    if (added.empty()) return;
    std::string names;
    for (std::size_t i = 0; i < added.size(); ++i)
      names += (i == 0 ? "" : i + 1 == added.size() ? " and " : ", ") + added[i];
    ui::Message("The insurance programs of " + state + " published for " + std::to_string(year) + " were added: " + names +
                    (year == current ? std::string(".")
                                     : " (the program carries no figures of " + state + " for " + std::to_string(current) +
                                           ", so those of " + std::to_string(year) + " were taken)."),
                "Insurance Programs Added", ui::Icon::Information);
  }

  // A new state saved takes along, in its OK, what its lists wrote under the codes picked before the
  // kept one (no saved row has them); Cancel drops everything its lists wrote.
  int SaveRecord() override {
    const int rc = FramedWindow::SaveRecord();
    if (rc != fw::Level::Benign || OriginalRequest != fw::InsertRecord) return rc;
    const PRSTATE_Record keep = PRS.record();
    for (const std::string& c : codes)
      if (c != keep.StateID.clip()) RemoveOrphans(c);
    PRS.record() = keep;
    return rc;
  }
  static void RemoveOrphans(const std::string& id) {
    db::clear(PRS);
    PRS.StateID = id;
    if (db::get(PRS.KEYSTATEID)) return;
    std::vector<std::string> localities;   // their lines go once the rows are gone
    auto removeAll = [&](db::File& f, const db::Key& key, auto matches, auto before) {
      std::vector<long long> rows;
      db::clear(f);
      before();
      if (db::set(key, key))
        while (db::next(f) && matches()) rows.push_back(db::position(f));
      for (long long p : rows)
        if (db::getPosition(f, p)) {
          if (&f == &PRTT.file()) DeleteTableLines(PRTT.TableID);
          if (&f == &PRLO.file()) localities.push_back(PRLO.LocalID.clip());
          db::del(f);
        }
    };
    removeAll(PRTT.file(), PRTT.KEYSTATEID, [&] { return PRTT.StateID.clip() == id; }, [&] { PRTT.StateID = id; });
    removeAll(PRSW.file(), PRSW.KEYSTATEID, [&] { return PRSW.StateID.clip() == id; }, [&] { PRSW.StateID = id; });
    removeAll(PRSL.file(), PRSL.KEYSTATEID, [&] { return PRSL.StateID.clip() == id; }, [&] { PRSL.StateID = id; });
    removeAll(PRLO.file(), PRLO.KEYSTATEID, [&] { return PRLO.StateID.clip() == id; }, [&] { PRLO.StateID = id; });
    removeAll(PRSP.file(), PRSP.KEYSTATECODE, [&] { return PRSP.StateID.clip() == id; }, [&] { PRSP.StateID = id; });
    for (const std::string& l : localities) DeleteLocalityLines(l);
  }
};

void RunStateForm(bool province) {
  data::EnsureSetupRules();
  fw::WindowDesc d;
  d.procedure = province ? "UpdatePRProvince" : "UpdatePRState";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "STATE$WINDOW";
  d.primary = &PRS.file();
  d.files = {&PRTT.file(), &PRTI.file(), &PRSW.file(), &PRSL.file(), &PRLO.file(), &GLM.file(), &APV.file(),
             &APB.file(), &USL.file(), &PRTD.file(), &PRES.file(), &PRE.file(), &PRSP.file()};
  d.historyKey = 734;
  d.keepsChildren = true;   // tables, rate rows, localities and their lines go with its OK or Cancel
  d.procedures[kTaxTableForm] = UpdatePRTaxTbl;
  d.procedures[kWCForm] = [] { CallExport("UpdatePRStWC"); };
  d.procedures[kLBForm] = [] { CallExport("UpdatePRStLiab"); };
  d.procedures[kLocalForm] = [] { CallExport("UpdatePRLocal"); };
  d.procedures[kProgramForm] = UpdatePRStateProgram;
  d.procedures[kStateGLPicker] = BROWSEGLMASTER;
  d.procedures[kVendorPicker] = BROWSEAPVENDOR;
  d.procedures[kBatchPicker] = BROWSEAPBATCH;
  StateForm wm(std::move(d));
  wm.province = province;
  wm.Run();
}

}  // namespace
}  // namespace cvnpr

void UpdatePRState() { cvnpr::RunStateForm(false); }
void UpdatePRProvince() { cvnpr::RunStateForm(true); }

// ---- additional hourly workers compensation -------------------------------------------------------------

void UpdatePRStateAddWC() {
  using namespace cvnpr;
  (void)cvnprset_templates();
  fw::WindowDesc d;
  d.procedure = "UpdatePRStateAddWC";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "ADDWC$WINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRS.file(), &GLM.file()};
  d.procedures[10] = BROWSEGLMASTER;
  struct AddWC : FramedWindow {
    using FramedWindow::FramedWindow;
    suite::HelpObject helpTopic;   // F1 (and the Help button) opens the window's topic
    fw::LookupFields lookups;
    int okFeq = 0;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      if (!W().help.empty()) helpTopic.Init(*this, W().help);
      for (const char* f : {"AddWCEmployerAcct", "AddWCEmployeeAcct"}) {
        lookups.Add(*this, {.entry = std::string("?PRS:") + f, .button = std::string("?Lookup") + f,
                            .table = &GLM.file(), .key = "KEYACCOUNT", .keyField = "Account", .picker = 10});
      }
      okFeq = W().feq("?OK");
      frame.Open(*this, {okFeq});
      return rc;
    }
    int TakeEvent() override {
      if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F2 && lookups.PressButtonOf(*this, Field()))
        return fw::Level::Notify;
      return FramedWindow::TakeEvent();
    }
    int TakeAccepted() override {
      if (Field() == okFeq && okFeq) {
        Update();
        SetResponse(fw::RequestCompleted);
        return fw::Level::Notify;
      }
      if (Field() == W().feq("?Help") && Field()) {
        W().pressKey(ui::Key::F1);
        return fw::Level::Notify;
      }
      return FramedWindow::TakeAccepted();
    }
  };
  AddWC wm(std::move(d));
  wm.Run();
}

// ---- the state and province lists -----------------------------------------------------------------------

namespace cvnpr {
namespace {

void RunStateList(bool provinceList) {
  (void)cvnprset_templates();
  data::EnsureSetupRules();
  const bool canada = provinceList || rt::upper(COUNTRY.clip()) == "CANADA";
  fw::WindowDesc d;
  d.procedure = provinceList ? "BrowsePRProvince" : "BrowsePRState";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "STATES$QUICKWINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRS.file(), &PRES.file(), &USL.file()};
  d.procedures[1] = canada ? UpdatePRProvince : UpdatePRState;
  struct List : FramedWindow {
    using FramedWindow::FramedWindow;
    suite::HelpObject helpTopic;   // F1 (and the Help button) opens the window's topic
    bool canada = false, provinceList = false;
    fw::BrowseClass list{*this, PRS.file(), {.updateProcedure = 1, .stripe = true}};
    int sendTo = 0, training = 0, help = 0;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      if (!W().help.empty()) helpTopic.Init(*this, W().help);
      ui::Window& w = W();
      w.caption = canada ? "Province Setup" : "State Setup";
      const int lf = w.feq("?List");
      if (provinceList) w[lf].format = ui::ListFormat::parse("24L(2)|*~ID~@s2@80L(2)|*~Name~@s20@");
      else if (canada) w[lf].format.columns[0].header = "Province";
      sendTo = w.feq("?SendTo");
      training = w.feq("?Training");
      help = w.feq("?Help");
      if (canada && !provinceList) {
        list.AddSortOrder(nullptr);
      } else {
        list.AddSortOrder(&PRS.KEYSTATEID);
        list.AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRS:StateID"));
      }
      list.SetFilter(canada ? "(INSTRING(PRS:StateID,'ABBCMBNBNLNTNSNUONPEQCSKYT',2,1)>0)"
                            : "(INSTRING(PRS:StateID,'ABBCMBNBNLNTNSNUONPEQCSKYT',2,1)=0)");
      list.AddField("PRS:StateID");
      list.AddField("PRS:StateName");
      list.AddField("PRS:RecordID");
      list.Init();
      list.Popup.AddSeparator();
      list.Popup.AddItemMimic("SendTo", *this, sendTo, "SendTo");
      if (Request == fw::SelectRecord && !provinceList)
        for (int c : {list.InsertControl, list.ChangeControl, list.DeleteControl}) w.setHide(c, true);
      if (provinceList) w.setHide(training, true);
      w.setFocus(list.ListControl);
      frame.Open(*this, {list.ListControl});
      Reset(false);
      return rc;
    }
    void Reset(bool force) override {
      WindowManager::Reset(force);
      if (HasWindow() && sendTo) W().setDisable(sendTo, list.Records() == 0);
    }
    int TakeEvent() override {
      if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::Insert && list.InsertControl &&
          W().visible(list.InsertControl)) {
        Press(list.InsertControl);
        return fw::Level::Notify;
      }
      return FramedWindow::TakeEvent();
    }
    int TakeAccepted() override {
      const int f = Field();
      if (f && f == list.DeleteControl) {
        Delete();
        return fw::Level::Notify;
      }
      if (f && f == sendTo) {
        if (list.Records() == 0) return fw::Level::Notify;
        list.SetFileLoaded(true);
        data::SendToRequest req;
        req.Version = 2;
        req.Header = "States";
        req.CallingModule = &PRS;
        req.Format = W()[list.ListControl].format.text;
        req.ListControl = list.ListControl;
        SendTo_Window(W()[list.ListControl], 528, req, 0);
        return fw::Level::Notify;
      }
      if (f && f == training) {
        PLAYTRAINING("SUTax");
        PressKeyInto(W(), ui::Key::Tab);
        return fw::Level::Notify;
      }
      if (f && f == help) {
        W().pressKey(ui::Key::F1);
        return fw::Level::Notify;
      }
      return FramedWindow::TakeAccepted();
    }
    void Delete() {
      if (Request == fw::ViewRecord || list.Records() == 0 || !list.UpdateBuffer()) return;
      const std::string id = PRS.StateID.clip(), name = PRS.StateName.clip();
      db::clear(PRES);
      PRES.StateID = id;
      if (db::set(PRES.KEYSTATEID, PRES.KEYSTATEID) && db::next(PRES) && PRES.StateID.clip() == id) {
        ui::Beep();
        ui::Message("Employees are currently set up with taxes in this state.  It cannot be deleted at this time.",
                    "Cannot Delete", ui::Icon::Exclamation);
        return;
      }
      if (!provinceList &&
          ui::Message("Are you sure you want to delete the highlighted record?", "Confirm Delete", ui::Icon::Question,
                      "&Yes|&No") != 1)
        return;
      tStateDeleteConfirmed = !provinceList;
      list.Ask(fw::DeleteRecord);
      tStateDeleteConfirmed = false;
      // The log row is written only when the row is really gone.
      db::clear(PRS);
      PRS.StateID = id;
      if (!provinceList && !db::get(PRS.KEYSTATEID) && rt::errorCode() == 35)
        suite::LogUserActivity(kStateLogArea, "Deleted State (" + id + ") " + name);
      list.ResetFromTop();
    }
  };
  List wm(std::move(d));
  wm.canada = canada;
  wm.provinceList = provinceList;
  wm.Run();
}

}  // namespace
}  // namespace cvnpr

void BrowsePRState() { cvnpr::RunStateList(false); }
void BrowsePRProvince() { cvnpr::RunStateList(true); }
