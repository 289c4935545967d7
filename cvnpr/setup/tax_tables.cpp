// The withholding tax tables of states and provinces: the table form (UpdatePRTaxTbl) with its
// bracket lines edited in place, the Oregon line form (UpdatePRTaxItm), the Connecticut exemption
// and credit lists (UpdateCTExemptions, UpdateCTCredits) with the phase-out add-back and benefit
// recapture lists (UpdateCTAddBacks, UpdateCTRecaptures), the list of the lines of the state's own
// kinds (UpdateStateOwnLines), the Oklahoma settings (UpdateOKSpecial) and the tax table lookup
// (BrowsePRTaxTabl).
#include <functional>
#include <memory>
#include <string>
#include <set>
#include <vector>

#include "cvnpr/frame/module.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/setup/bracket_lines.h"
#include "cvnpr/setup/entry_checks.h"
#include "cvnpr/setup/setup.h"
#include "platform/gross/brackets.h"
#include "platform/gross/states/methods.h"
#include "platform/gross/tax_setup.h"
#include "platform/data/globals.h"
#include "platform/data/sendto.h"
#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/eip.h"
#include "platform/rt/errors.h"
#include "platform/rt/expr.h"
#include "platform/rt/strings.h"
#include "platform/suite/help.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprset);

namespace cvnpr {
namespace {

// While a table is only viewed, the lists of its lines it opens show them without changing any.
bool taxTablesLinesViewOnly = false;

constexpr int kTaxLineForm = 1;

// A table's bracket lines: a delete the form refuses (the table's last line while employees use it)
// does not reach the list's editor or line form.
class TaxLineBrowse : public fw::BrowseClass {
 public:
  using fw::BrowseClass::BrowseClass;
  std::function<bool()> deleteRefused;   // with the highlighted line in PRTI
  int Ask(int request) override {
    if (request == fw::DeleteRecord && deleteRefused && Records() > 0 && UpdateBuffer() && deleteRefused()) {
      ResetQueue(true);
      return fw::RequestCancelled;
    }
    return fw::BrowseClass::Ask(request);
  }
};

// The Oregon lines with their "Deduct Fed Tax": "All" for 10000, "None" for 0, else the amount.
class OregonLineBrowse : public TaxLineBrowse {
 public:
  using TaxLineBrowse::TaxLineBrowse;
  rt::FString<10> deductFed;
  void SetQueueRecord() override {
    const rt::Decimal amount = PRTI.Amount.value();
    if (amount == rt::Decimal(10000)) deductFed = "All";
    else if (amount.isZero()) deductFed = "None";
    else deductFed = amount.round(0).toString();
  }
};

class TaxTableForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  suite::HelpObject helpTopic;   // F1 (and the Help button) opens the window's topic
  RangeGuard range;
  TaxLineBrowse lines{*this, PRTI.file(), {.stripe = true}};
  OregonLineBrowse oregon{*this, PRTI.file(),
                         {.list = "?ORList", .select = "", .insert = "?ORInsert", .change = "?ORChange",
                          .del = "?ORDelete", .updateProcedure = kTaxLineForm, .stripe = true}};
  BracketEditor eip;
  std::uint16_t tableID = 0;
  std::string state;
  int nameFeq = 0, tableTab = 0, ctExemptions = 0, ctCredits = 0, okSpecial = 0, helpFeq = 0, sheetFeq = 0;
  int ctAddBacks = 0, ctRecaptures = 0, nyWhole = 0, otherLines = 0;

  int Init() override {
    (void)cvnprset_templates();
    Errors = &cvnpr::Errors();
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    if (!W().help.empty()) helpTopic.Init(*this, W().help);
    range.Init({&PRTT.file()});
    ui::Window& w = W();
    tableID = PRTT.TableID;
    state = PRS.StateID.clip();
    const bool percent = PRS.StandardDed.clip() == "P";
    nameFeq = w.feq("?PRTT:TableName");
    tableTab = w.feq("?TableTab");
    sheetFeq = w.feq("?Sheet");
    ctExemptions = w.feq("?CTExemptions");
    ctCredits = w.feq("?CTCredits");
    okSpecial = w.feq("?OKSpecial");
    ctAddBacks = w.feq("?CTAddBacks");
    ctRecaptures = w.feq("?CTRecaptures");
    nyWhole = w.feq("?NYWholeAmounts");
    otherLines = w.feq("?OtherLines");
    helpFeq = w.feq("?Help");
    if (Request == fw::InsertRecord) w.caption = "Adding a State Tax Table (New)";
    else if (Request == fw::ChangeRecord) w.caption = "Changing a State Tax Table (" + PRTT.TableName.clip() + ")";
    else if (Request == fw::ViewRecord) w.caption = "View Record";
    // The same fields shown twice on the window.
    w.bindUse("?StdTaxCreditP", ui::bind(PRTT.StdTaxCredit));
    w.bindUse("?StdTaxCreditA", ui::bind(PRTT.StdTaxCredit));
    w.bindUse("?UTGAPercent1", ui::bind(PRTT.GAPercent1));
    w.bindUse("?UTExemption1", ui::bind(PRTT.Exemption1));
    w.bindUse("?UTExemption2", ui::bind(PRTT.Exemption2));
    w.bindUse("?UTStdTaxCredit", ui::bind(PRTT.StdTaxCredit));
    w.bindUse("?UTGAPercent2", ui::bind(PRTT.GAPercent2));
    range.Alias("?UTGAPercent1", PRTT.file(), "GAPercent1");
    range.Alias("?UTGAPercent2", PRTT.file(), "GAPercent2");
    if (state == "UT") {
      for (const char* c : {"?StdPercentGroup", "?StdAmountGroup", "?ExemptionGroup", "?TableTab", "?AdjustTab"})
        w.setHide(w.feq(c), true);
    } else {
      w.setHide(w.feq("?FormulaTab"), true);
      w.setHide(w.feq(percent ? "?StdPercentGroup" : "?StdAmountGroup"), false);
    }
    if (state == "CT")
      for (int c : {w.feq("?PRTT:CTFilingStatus"), ctExemptions, ctCredits, ctAddBacks, ctRecaptures}) w.setHide(c, false);
    // The Oklahoma settings are reachable only from here, so Oklahoma tables show their button.
    if (state == "OK") w.setHide(okSpecial, false);
    // New York's rates on the whole amount above its thresholds are lines of their own kind.
    if (state == "NY") w.setHide(nyWhole, false);
    lines.deleteRefused = oregon.deleteRefused = [this] { return RefusedLastLine(); };
    if (state == "OR") {
      w.setHide(w.feq("?ORAllowanceGroup"), false);
      for (const char* c : {"?List", "?Insert", "?Change", "?Delete"}) w.setHide(w.feq(c), true);
      for (const char* c : {"?ORList", "?ORInsert", "?ORChange", "?ORDelete"}) w.setHide(w.feq(c), false);
      // Oregon's wider list reaches under the other lines' button: it goes beside Oregon's buttons.
      if (otherLines) {
        w[otherLines].x = w[w.feq("?ORInsert")].x;
        w[otherLines].width = w[w.feq("?ORInsert")].width;
      }
      oregon.AddSortOrder(&PRTI.KEYTABLEID);
      oregon.AddRange("PRTI:TableID", rt::Ref::of(tableID));
      oregon.SetFilter("(PRTI:Type=0)");
      oregon.AddField("PRTI:Minimum");
      oregon.AddField("PRTI:Rate");
      oregon.AddField("PRTI:BaseTax");
      oregon.AddField(rt::Ref::of(oregon.deductFed));
      oregon.AddField("PRTI:Amount");
      oregon.AddField("PRTI:RecordID");
      oregon.Init();
    } else {
      lines.AddSortOrder(&PRTI.KEYTABLEID);
      lines.AddRange("PRTI:TableID", rt::Ref::of(tableID));
      lines.SetFilter("(PRTI:Type=0)");
      lines.AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRTI:Minimum"));
      lines.AddField("PRTI:Minimum");
      lines.AddField("PRTI:Rate");
      lines.AddField("PRTI:BaseTax");
      lines.AddField("PRTI:RecordID");
      lines.Init();
      SetBracketActions(eip, false);
      eip.AddEditor(1, std::make_unique<fw::EditEntryClass>());
      eip.AddEditor(2, std::make_unique<fw::EditEntryClass>());
      eip.AddEditor(3, std::make_unique<fw::EditEntryClass>());
      eip.Init(*this, lines);
    }
    ApplyLetterCase(w, nameFeq, "PRTT:TableName");
    w.display(0);
    frame.Open(*this, {OkControl});
    for (int c : eip.EditorControls()) frame.nav.KeepKeys(c);
    return rc;
  }

  // The entry of the field a refusal names: the fields shown twice (the standard tax credit, Utah's
  // formula) by the entry shown; Oklahoma's by the button that opens them.
  int TaxTableControl(const std::string& field) {
    ui::Window& w = W();
    if (field == "PRTT:AddTableMaximum" || field == "PRTT:AddPercentOverMax") return okSpecial;
    if (field == "PRTT:StdTaxCredit")
      return w.feq(state == "UT" ? "?UTStdTaxCredit" : PRS.StandardDed.clip() == "P" ? "?StdTaxCreditP" : "?StdTaxCreditA");
    if (state == "UT" && (field == "PRTT:GAPercent1" || field == "PRTT:GAPercent2" || field == "PRTT:Exemption1" ||
                          field == "PRTT:Exemption2"))
      return w.feq("?UT" + field.substr(5));
    return w.feq("?" + field);
  }

  // After the OK pass took every entry: a table no check can be figured by is refused, the field named.
  int SaveRecord() override {
    if (Request == fw::InsertRecord || Request == fw::ChangeRecord)
      if (const suite::pay::TaxSetupProblem p = suite::pay::taxTableProblem(); RefuseTaxSetup(*this, p, TaxTableControl(p.field)))
        return fw::Level::Notify;
    if ((Request == fw::InsertRecord || Request == fw::ChangeRecord) && RefusedUsedWithoutLines()) return fw::Level::Notify;
    if ((Request == fw::InsertRecord || Request == fw::ChangeRecord) && RefusedTakenEdition(*this, W().feq("?PRTT:EffectiveDate")))
      return fw::Level::Notify;
    return FramedWindow::SaveRecord();
  }

  // The employees whose state row of the table's state withholds by this table (naming it or another
  // edition of it: the check's date chooses among them): their names, and how many they are.
  std::vector<std::string> TaxTableUsers(long& count) const {
    std::vector<std::string> names;
    count = 0;
    const PREMPS_Record keepRow = PRES.record();
    const PREMP_Record keepEmployee = PRE.record();
    // the form's row stays the table's current one: the save writes where it stands
    const PRTAXTBL_Record keepTable = PRTT.record();
    const long long at = db::position(PRTT);
    std::set<std::uint16_t> editions = {tableID};
    db::clear(PRTT);
    PRTT.StateID = state;
    if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
      while (db::next(PRTT) && PRTT.StateID.clip() == state)
        if (PRTT.TableID != 0 && rt::equalNoCase(PRTT.TableName.clip(), keepTable.TableName.clip())) editions.insert(PRTT.TableID);
    if (at > 0) db::getPosition(PRTT, at);
    PRTT.record() = keepTable;
    db::clear(PRES);
    if (db::set(PRES.file()))
      while (db::next(PRES)) {
        if (!editions.count(PRES.TaxTable) || PRES.StateID.clip() != state) continue;
        if (++count > 3) continue;
        db::clear(PRE);
        PRE.EmployeeID = static_cast<std::uint16_t>(PRES.EmployeeID);
        names.push_back(db::get(PRE.KEYEMPLOYEEID) ? PRE.FullName.clip()
                                                   : "employee " + std::to_string(static_cast<long>(PRES.EmployeeID)));
      }
    PRES.record() = keepRow;
    PRE.record() = keepEmployee;
    return names;
  }

  // A table no check can be figured by (no tax lines, nor Utah's formula) that employees' state rows
  // use while the state withholds: posting would refuse each of their checks. A table no employee uses
  // saves without lines (a new table is saved before its lines are all entered, and lines are written
  // as they are typed); the employee's state row refuses it until it has them.
  bool RefusedUsedWithoutLines() {
    if (rt::upper(COUNTRY.clip()) == "CANADA" || PRS.Tax != 1 || !suite::pay::taxTableWithoutBrackets()) return false;
    long count = 0;
    const std::vector<std::string> names = TaxTableUsers(count);
    if (count == 0) return false;
    const bool utah = state == "UT";
    ui::Message("The table \"" + PRTT.TableName.clip() + "\" has " +
                    (utah ? "neither a rate on its Tax Formula tab nor tax lines" : "no tax lines") + ", and the state tax of " +
                    TaxTableUsersText(count, names) + " is figured by it.|" +
                    (utah ? "Enter the rate of line 2 of the Tax Formula" : "Add its lines on the Tax Calculation Table tab") +
                    ", or give " + (count == 1 ? "the employee" : "those employees") + " another table first.",
                "No Tax Lines", ui::Icon::Exclamation);
    if (utah) {
      Select(W().feq("?FormulaTab"));
      Select(W().feq("?UTGAPercent1"));
    } else {
      Select(tableTab);
      Select(state == "OR" ? oregon.ListControl : lines.ListControl);
    }
    return true;
  }

  // "an employee (name)" or "4 employees (three names and 1 more)".
  static std::string TaxTableUsersText(long count, const std::vector<std::string>& names) {
    std::string who;
    for (std::size_t i = 0; i < names.size(); ++i) who += (i ? ", " : "") + names[i];
    if (count > static_cast<long>(names.size())) who += " and " + std::to_string(count - static_cast<long>(names.size())) + " more";
    return (count == 1 ? std::string("an employee") : std::to_string(count) + " employees") + " (" + who + ")";
  }

  // The delete of the line in PRTI (the list's highlighted one) that would leave the table with nothing
  // its tax is figured by while employees' state rows of a withholding state use it: refused at once,
  // the employees named, as OK would refuse such a table.
  bool RefusedLastLine() {
    if (Request == fw::ViewRecord || rt::upper(COUNTRY.clip()) == "CANADA" || PRS.Tax != 1) return false;
    const PRTAXITM_Record line = PRTI.record();
    std::vector<suite::pay::TaxBracket> kept = suite::pay::taxTableAllLines(tableID);
    PRTI.record() = line;
    // A table keeps one line of a kind at a minimum (the lists refuse a second), so the line is known by both.
    for (auto it = kept.begin(); it != kept.end(); ++it)
      if (it->type == line.Type && it->minimum == PRTI.Minimum.value()) {
        kept.erase(it);
        break;
      }
    if (!suite::pay::taxTableFiguresNothing(state, kept)) return false;
    long count = 0;
    const std::vector<std::string> names = TaxTableUsers(count);
    if (count == 0) return false;
    ui::Message("The line from " + PRTI.Minimum.value().toString() + " is the last tax line of the table \"" +
                    PRTT.TableName.clip() + "\", and the state tax of " + TaxTableUsersText(count, names) +
                    " is figured by it.|Give " + (count == 1 ? "the employee" : "those employees") +
                    " another table first, or add the new lines before deleting this one.",
                "Last Tax Line", ui::Icon::Exclamation);
    return true;
  }

  // A table still numbered 0 has no lines of its own (0 is the localities' number): only its row goes.
  int PrimeUpdate() override {
    if (Request != fw::DeleteRecord || PRTT.TableID != 0) return FramedWindow::PrimeUpdate();
    Response = DeleteUnnumberedTable("State Tax Table");
    return fw::Level::Fatal;   // nothing left to do: the window does not open
  }

  int TakeEvent() override {
    if (TakeEditPopup(*this)) return fw::Level::Notify;
    if (Event() == ui::Event::AlertKey) {
      const int key = KeyCode();
      if (key == ui::Key::Ctrl + ui::Key::MouseLeft && Field() == nameFeq && nameFeq) {
        LetterCaseMenu(W(), nameFeq, "PRTT:TableName");
        return fw::Level::Notify;
      }
      if (key == ui::Key::F10 && OkControl && !eip.Active()) {
        Press(OkControl);
        return fw::Level::Notify;
      }
      if (key == ui::Key::Insert && !eip.Active()) {
        if (W().choice(sheetFeq) == 2 && lines.InsertControl && W().visible(lines.InsertControl))
          Press(lines.InsertControl);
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
    if (f == lines.InsertControl) DECIMALVARIABLE = 0;
    if (f == ctExemptions || f == ctCredits || f == ctAddBacks || f == ctRecaptures || f == okSpecial ||
        (f == nyWhole && nyWhole) || (f == otherLines && otherLines)) {
      Update();
      const bool viewOnly = taxTablesLinesViewOnly;
      taxTablesLinesViewOnly = Request == fw::ViewRecord;
      if (f == nyWhole) UpdateNYWholeAmounts();
      else if (f == otherLines) UpdateStateOwnLines();
      else if (f == ctExemptions) UpdateCTExemptions();
      else if (f == ctCredits) UpdateCTCredits();
      else if (f == ctAddBacks) UpdateCTAddBacks();
      else if (f == ctRecaptures) UpdateCTRecaptures();
      else UpdateOKSpecial();
      taxTablesLinesViewOnly = viewOnly;
      ForcedReset = true;
      W().display(0);
      return fw::Level::Notify;
    }
    if (f == helpFeq) {
      static const char* const topics[] = {"html/SU_PR_Tax_Tables.htm#su_inserting_or_changing_a_state_tax_table_screen",
                                           "html/SU_PR_Tax_Tables.htm#su_stt_tax_calculation_table_tab",
                                           "html/SU_PR_Tax_Tables.htm#su_stt_adjustment_tables_tab"};
      const long tab = W().choice(sheetFeq);
      if (tab >= 1 && tab <= 3) W().help = topics[tab - 1];
      W().pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }
};

}  // namespace
}  // namespace cvnpr

void UpdatePRTaxTbl() {
  using namespace cvnpr;
  data::EnsureSetupRules();
  fw::WindowDesc d;
  d.procedure = "UpdatePRTaxTbl";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "TAXTBL$WINDOW";
  d.primary = &PRTT.file();
  d.files = {&PRS.file(), &PRTI.file(), &PRES.file(), &PRE.file()};
  d.keepsChildren = true;   // its lines go with its OK or Cancel
  d.procedures[kTaxLineForm] = UpdatePRTaxItm;
  TaxTableForm wm(std::move(d));
  wm.Run();
}

// ---- the Oregon bracket line ----------------------------------------------------------------------------

void UpdatePRTaxItm() {
  using namespace cvnpr;
  (void)cvnprset_templates();
  data::EnsureSetupRules();
  fw::WindowDesc d;
  d.procedure = "UpdatePRTaxItm";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "TAXITM$WINDOW";
  d.primary = &PRTI.file();
  d.insertCaption = "Inserting a Line Item";
  d.changeCaption = "Changing a Line Item";
  d.viewCaption = "Viewing a Line Item";
  d.deleteCaption = "";
  struct LineForm : FramedWindow {
    using FramedWindow::FramedWindow;
    suite::HelpObject helpTopic;   // F1 (and the Help button) opens the window's topic
    RangeGuard range;   // an amount above 99,999.99, a tax on the minimum or a minimum beyond their digits is refused
    std::uint8_t FedLimitType = 2;
    void PrimeFields() override { PRTI.Type = 0; }
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      if (!W().help.empty()) helpTopic.Init(*this, W().help);
      range.Init({&PRTI.file()});
      ui::Window& w = W();
      const rt::Decimal amount = PRTI.Amount.value();
      FedLimitType = amount == rt::Decimal(10000) ? 0 : amount.isZero() ? 2 : 1;
      w.bindUse("?FedLimitType", ui::bind(FedLimitType));
      if (Request == fw::ViewRecord)
        for (const char* c : {"?PRTI:Minimum", "?PRTI:Rate", "?PRTI:BaseTax", "?PRTI:Amount"}) w[w.feq(c)].readOnly = true;
      w.display(0);
      frame.Open(*this, {OkControl});
      return rc;
    }
    int TakeSelected() override {
      range.TakeSelected(W(), Field());
      return FramedWindow::TakeSelected();
    }
    int TakeAccepted() override {
      if (range.Refused(*this)) return fw::Level::Notify;
      return FramedWindow::TakeAccepted();
    }
    // After the OK pass took every entry: the choice decides what the amount stores.
    int SaveRecord() override {
      if (FedLimitType == 0) PRTI.Amount = 10000;
      else if (FedLimitType == 2) PRTI.Amount = 0;
      if (Request == fw::InsertRecord || Request == fw::ChangeRecord)
        if (const suite::pay::TaxSetupProblem p = suite::pay::taxLineProblem(); RefuseTaxSetup(*this, p, W().feq("?" + p.field)))
          return fw::Level::Notify;
      return FramedWindow::SaveRecord();
    }
  };
  LineForm wm(std::move(d));
  wm.Run();
}

// ---- Connecticut lists ----------------------------------------------------------------------------------

namespace cvnpr {
namespace {


// A list of a viewed table's lines: its lines shown, nothing inserted, changed or deleted.
void taxTablesLinesShownOnly(ui::Window& w, fw::BrowseClass& list) {
  list.InsertControl = list.ChangeControl = list.DeleteControl = 0;
  for (const char* c : {"?Insert", "?Change", "?Delete"}) w.setDisable(w.feq(c), true);
}

// The window of a list of one table's typed lines, edited in place; the other lines of the table stay out.
fw::WindowDesc typedLinesDesc(const char* procedure, const char* label) {
  (void)cvnprset_templates();
  data::EnsureSetupRules();
  fw::WindowDesc d;
  d.procedure = procedure;
  d.templateFile = "cvnpr$cvnprset";
  d.label = label;
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRTI.file(), &PRTT.file()};
  return d;
}

// A list of the lines of the table in PRTT, in minimum order, edited in place: Insert starts a line as
// `newType`; a viewed table's lines are only shown. Each list says its caption and columns (Shape),
// which lines and figures it shows (Fields) and which columns are edited (Editors).
template <class Editor>
struct TypedLineList : FramedWindow {
  using FramedWindow::FramedWindow;
  suite::HelpObject helpTopic;   // F1 (and the Help button) opens the window's topic
  // The lines, with what a list computes for each row (`onRow`).
  struct Lines : fw::BrowseClass {
    using fw::BrowseClass::BrowseClass;
    std::function<void()> onRow;
    void SetQueueRecord() override {
      if (onRow) onRow();
    }
  } list{*this, PRTI.file(), {.stripe = true}};
  Editor eip;
  std::uint16_t table = 0;
  int newType = 0;
  virtual void Shape(ui::Window& w) = 0;
  virtual void Fields() = 0;
  virtual void Editors() = 0;
  int Init() override {
    Errors = &cvnpr::Errors();
    table = PRTT.TableID;
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    if (!W().help.empty()) helpTopic.Init(*this, W().help);
    Shape(W());
    DECIMALVARIABLE = newType;
    list.AddSortOrder(&PRTI.KEYTABLEID);
    list.AddRange("PRTI:TableID", rt::Ref::of(table));
    Fields();
    list.Init();
    SetBracketActions(eip, true);
    Editors();
    eip.Init(*this, list);
    if (taxTablesLinesViewOnly) taxTablesLinesShownOnly(W(), list);
    frame.Open(*this, {});
    for (int c : eip.EditorControls()) frame.nav.KeepKeys(c);
    return rc;
  }
  int TakeEvent() override {
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::Insert && !eip.Active() && list.InsertControl) {
      Press(list.InsertControl);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeEvent();
  }
  int TakeAccepted() override {
    if (Field() == list.InsertControl && Field()) DECIMALVARIABLE = newType;
    return FramedWindow::TakeAccepted();
  }
};

void RunCTLines(const char* procedure, const char* caption, int type) {
  struct CTList : TypedLineList<BracketEditor> {
    using TypedLineList::TypedLineList;
    std::string caption;
    void Shape(ui::Window& w) override {
      const int type = newType;
      w.caption = caption;
      auto& cols = w[w.feq("?List")].format.columns;
      // A reduction line keeps the basic amount in Minimum and the amount per dependant in Amount.
      const bool reduction = type == suite::pay::kTaxLineReduction;
      // Only a premium line has a third figure (its ceiling): every other list shows two columns.
      if (type != suite::pay::kTaxLinePremium && !reduction && cols.size() >= 3) cols.pop_back();
      if (type == suite::pay::kTaxLinePremium && !cols.empty()) cols[0].header = "Income Above";
      if (reduction && cols.size() >= 3) {
        cols.erase(cols.begin() + 1);
        cols[0].header = "Basic Reduction";
        cols[1].header = "Per Dependant";
      }
      if (type == 2 && cols.size() >= 2) {
        cols[0].width = 90;
        cols[1].header = "Decimal Amount";
        cols[1].picture = "@n-9.2";
      }
      // The add-back and recapture lists keep annual amounts in dollars and cents.
      if (type == suite::pay::kTaxLineWholeRate && !cols.empty()) cols[0].header = "Minimum";
      if ((type == suite::pay::kTaxLineAddBack || type == suite::pay::kTaxLineRecapture) && cols.size() >= 2) {
        cols[1].header = type == suite::pay::kTaxLineAddBack ? "Add-Back" : "Recapture";
        cols[1].picture = "@n-11.2";
      }
    }
    void Fields() override {
      const bool reduction = newType == suite::pay::kTaxLineReduction;
      list.SetFilter("(PRTI:Type=" + std::to_string(newType) + ")");
      list.AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRTI:Minimum"));
      list.AddField("PRTI:Minimum");
      if (!reduction) list.AddField("PRTI:Rate");
      if (newType == suite::pay::kTaxLinePremium || reduction) list.AddField("PRTI:Amount");
      list.AddField("PRTI:RecordID");
    }
    void Editors() override {
      eip.AddEditor(1, std::make_unique<fw::EditEntryClass>());
      eip.AddEditor(2, std::make_unique<fw::EditEntryClass>());
      if (newType == suite::pay::kTaxLinePremium) eip.AddEditor(3, std::make_unique<fw::EditEntryClass>());
    }
  };
  CTList wm(typedLinesDesc(procedure, type >= 3 ? "PROVLINES$WINDOW" : "CTLINES$WINDOW"));
  wm.newType = type;
  wm.caption = caption;
  wm.Run();
}

}  // namespace
}  // namespace cvnpr

void UpdateCTExemptions() { cvnpr::RunCTLines("UpdateCTExemptions", "CT Exemptions", 1); }
// A province's surtax lines (the rate on its basic tax above each minimum), health premium lines
// (the rate on taxable income above each minimum, up to the line's premium) and tax reduction line (the
// basic amount and the amount per dependant), in the province form.
void UpdatePRProvLines(int type) {
  if (type == suite::pay::kTaxLineReduction) return cvnpr::RunCTLines("UpdatePRProvReduction", "Tax Reduction", type);
  const bool surtax = type == suite::pay::kTaxLineSurtax;
  cvnpr::RunCTLines(surtax ? "UpdatePRProvSurtax" : "UpdatePRProvPremium", surtax ? "Provincial Surtax" : "Health Premium",
                    type);
}
void UpdateCTCredits() { cvnpr::RunCTLines("UpdateCTCredits", "CT Personal Tax Credits", 2); }
void UpdateCTAddBacks() { cvnpr::RunCTLines("UpdateCTAddBacks", "CT Phase-Out Add-Backs", 3); }
void UpdateCTRecaptures() { cvnpr::RunCTLines("UpdateCTRecaptures", "CT Benefit Recaptures", 4); }
void UpdateNYWholeAmounts() {
  cvnpr::RunCTLines("UpdateNYWholeAmounts", "NY Whole-Amount Lines", suite::pay::kTaxLineWholeRate);
}

// ---- the lines of the state's own kinds ------------------------------------------------------------------

namespace cvnpr {
namespace {

// A line of the state's own list is of a kind the state's method reads (its unit names them, by the
// type it keeps): any other type would be a line no check is figured by, or one of another list.
class OwnLineEditor : public BracketEditor {
 public:
  std::string state;
  int ValidateRow() override {
    if (suite::pay::stateLineKindName(state, PRTI.Type).empty()) {
      ui::Message("Choose the kind of the line from the list: " + OwnLineKindsText(state) + ".",
                  "Invalid Type", ui::Icon::Exclamation);
      return fw::Level::Notify;
    }
    return BracketEditor::ValidateRow();
  }
  // "the withholding method of Maryland reads lines of these kinds: County income tax".
  static std::string OwnLineKindsText(const std::string& state) {
    std::string names;
    for (const suite::pay::StateLineKind& k : suite::pay::stateLineKinds(state))
      names += (names.empty() ? "" : ", ") + std::string(k.name);
    const std::string who = std::string(StateNameOf(state)).empty() ? state : StateNameOf(state);
    return names.empty() ? "the withholding method of " + who + " reads no lines of its own kinds"
                         : "the withholding method of " + who + " reads lines of these kinds: " + names;
  }
};

// The kinds of the state's own lines as a drop list offers them: each kind's name, its type kept.
struct OwnLineKindEditor : fw::EditDropListClass {
  std::string state;
  void CreateControl(ui::Window& w, const std::string& use, rt::Ref ref) override {
    Items.clear();
    for (const suite::pay::StateLineKind& k : suite::pay::stateLineKinds(state))
      Items += (Items.empty() ? "" : "|") + rt::replaceAll(k.name, "|", "/") + "|#" + std::to_string(k.type);
    fw::EditDropListClass::CreateControl(w, use, ref);
  }
};

}  // namespace
}  // namespace cvnpr

// Every figure of each line of the table's state's own kinds (the figures its withholding method
// reads that no field of the table holds), in minimum order, edited in place: the kind chosen by name
// from those the state's method reads (a new line starts as the first), never another type.
void UpdateStateOwnLines() {
  using namespace cvnpr;
  struct OwnList : TypedLineList<OwnLineEditor> {
    using TypedLineList::TypedLineList;
    std::string state;
    rt::FString<40> kindName;
    void Shape(ui::Window& w) override { w.caption = "Other Lines (" + PRTT.TableName.clip() + ")"; }
    void Fields() override {
      list.SetFilter("(PRTI:Type>=" + std::to_string(suite::pay::kTaxLineStateOwnFirst) + ")");
      list.onRow = [this] {
        const std::string name = suite::pay::stateLineKindName(state, PRTI.Type);
        kindName = name.empty() ? "Type " + std::to_string(PRTI.Type) + " (read by no method)" : name;
      };
      list.AddField(rt::Ref::of(kindName));
      list.AddField("PRTI:Minimum");
      list.AddField("PRTI:Rate");
      list.AddField("PRTI:Amount");
      list.AddField("PRTI:BaseTax");
      list.AddField("PRTI:Type");
      list.AddField("PRTI:RecordID");
    }
    void Editors() override {
      eip.state = state;
      auto kind = std::make_unique<OwnLineKindEditor>();
      kind->state = state;
      kind->Field = "PRTI:Type";
      kind->Picture = "@n3";
      eip.AddEditor(1, std::move(kind));
      for (int column = 2; column <= 5; ++column) eip.AddEditor(column, std::make_unique<fw::EditEntryClass>());
    }
    // A state whose method reads no lines of its own has none to add.
    int TakeAccepted() override {
      if (Field() && Field() == list.InsertControl && suite::pay::stateLineKinds(state).empty()) {
        ui::Message("No line can be added: " + OwnLineEditor::OwnLineKindsText(state) + ".", "Other Lines",
                    ui::Icon::Information);
        return fw::Level::Notify;
      }
      return TypedLineList::TakeAccepted();
    }
  };
  OwnList wm(typedLinesDesc("UpdateStateOwnLines", "OWNLINES$WINDOW"));
  wm.state = PRS.StateID.clip();
  const auto kinds = suite::pay::stateLineKinds(wm.state);
  wm.newType = kinds.empty() ? suite::pay::kTaxLineStateOwnFirst : kinds.front().type;
  wm.Run();
}

// ---- Oklahoma settings ----------------------------------------------------------------------------------

void UpdateOKSpecial() {
  using namespace cvnpr;
  (void)cvnprset_templates();
  fw::WindowDesc d;
  d.procedure = "UpdateOKSpecial";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "OKSPECIAL$WINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRTT.file()};
  struct OKWindow : FramedWindow {
    using FramedWindow::FramedWindow;
    suite::HelpObject helpTopic;   // F1 (and the Help button) opens the window's topic
    RangeGuard range;   // a percentage above 999.99 is refused, not stored as 999.99
    int okFeq = 0;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      if (!W().help.empty()) helpTopic.Init(*this, W().help);
      range.Init({&PRTT.file()});
      okFeq = W().feq("?OK");
      frame.Open(*this, {okFeq});
      return rc;
    }
    int TakeSelected() override {
      range.TakeSelected(W(), Field());
      return FramedWindow::TakeSelected();
    }
    int TakeAccepted() override {
      if (range.Refused(*this)) return fw::Level::Notify;
      if (Field() == okFeq && okFeq) {
        Update();
        SetResponse(fw::RequestCompleted);
        return fw::Level::Notify;
      }
      return FramedWindow::TakeAccepted();
    }
  };
  OKWindow wm(std::move(d));
  wm.Run();
}

// ---- the tax table lookup -------------------------------------------------------------------------------

void BrowsePRTaxTabl() {
  using namespace cvnpr;
  (void)cvnprset_templates();
  data::EnsureSetupRules();
  fw::WindowDesc d;
  d.procedure = "BrowsePRTaxTabl";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "TAXTABL$QUICKWINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRLO.file(), &PRS.file(), &PRTT.file()};
  struct Lookup : FramedWindow {
    using FramedWindow::FramedWindow;
    suite::HelpObject helpTopic;   // F1 (and the Help button) opens the window's topic
    fw::BrowseClass list{*this, PRTT.file(), {.stripe = true}};
    int sendTo = 0;
    bool bound = false;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      if (!W().help.empty()) helpTopic.Init(*this, W().help);
      rt::pushBind();
      bound = true;
      rt::bind("ReportFilter", REPORTFILTER);
      sendTo = W().feq("?SendTo");
      list.AddSortOrder(&PRTT.KEYTABLEID);
      list.SetFilter("(PRTT:StateID=ReportFilter)");
      list.AddField("PRTT:TableName");
      list.AddField("PRTT:TableID");
      list.Init();
      list.Popup.AddSeparator();
      list.Popup.AddItemMimic("SendTo", *this, sendTo, "SendTo");
      W().setFocus(list.ListControl);
      frame.Open(*this, {list.ListControl});
      Reset(false);
      return rc;
    }
    void Reset(bool force) override {
      WindowManager::Reset(force);
      if (HasWindow() && sendTo) W().setDisable(sendTo, list.Records() == 0);
    }
    int TakeAccepted() override {
      if (Field() == sendTo && sendTo) {
        if (list.Records() == 0) return fw::Level::Notify;
        list.SetFileLoaded(true);
        ui::Window& w = W();
        data::SendToRequest req;
        req.Version = 2;
        req.Header = "Tax Tables";
        req.CallingModule = &PRTT;
        req.Options = 0;
        req.Format = w[list.ListControl].format.text;
        req.ListControl = list.ListControl;
        SendTo_Window(w[list.ListControl], 528, req, 0);
        return fw::Level::Notify;
      }
      return FramedWindow::TakeAccepted();
    }
    int Kill() override {
      int rc = FramedWindow::Kill();
      if (bound) rt::popBind();
      bound = false;
      return rc;
    }
  };
  Lookup wm(std::move(d));
  wm.Run();
}
