// The employee deduction form (UpdatePREmployeeDeduction): one PREMPD row shaped by its definition
// in PRDED (deduction or employer accrual page, captions and pictures of the kind), the payables
// vendor and batch of the deducted, matched or accrued amounts, the direct-deposit account, and the
// yearly figures of the deduction.
#include <algorithm>
#include <memory>
#include <vector>

#include "cvnpr/employees/employee_form.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/module.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/setup/entry_checks.h"
#include "platform/data/employee_rules.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/server_access.h"
#include "platform/gross/deductions.h"
#include "platform/framework/browse.h"
#include "platform/framework/lookup.h"
#include "platform/rt/datetime.h"
#include "platform/suite/help.h"
#include "platform/suite/pickers.h"
#include "platform/suite/spell_check.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnpremp_deduction);

namespace cvnpr {
namespace {

enum DedProc { kDedDefPicker = 1, kDedVendorPicker = 2, kDedBatchPicker = 3, kDedSelectBatch = 7, kDedPriorForm = 8 };

class DeductionForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  using FramedWindow::Run;

  RangeGuard range;
  suite::HelpObject help;
  fw::LookupFields lookups;
  std::unique_ptr<fw::BrowseClass> years;
  std::uint16_t openedNumber = 0;
  bool accrual = false, limitShown = false, definitionFound = false;
  rt::Decimal empQ[5], matchQ[5], monthToDate;
  struct DDRow {
    std::string bank, account, type;
    std::uint32_t id;
  };
  std::vector<DDRow> accounts;
  int dedFeq = 0, sheet = 0, ddFeq = 0;

  int Init() override {
    Errors = &cvnpr::Errors();
    SetWindow(ui::loadWindow(cvnpremp_deduction_templates(), "P25$QUICKWINDOW"));
    ui::Window& w0 = W();
    w0.bindUse("?AccRate", ui::bindRef(PRED.file().fieldRef("Rate")));
    w0.bindUse("?AccVendorID", ui::bindRef(PRED.file().fieldRef("MatchVendorID")));
    w0.bindUse("?AccBatchID", ui::bindRef(PRED.file().fieldRef("MatchAPBatchID")));
    w0.bindUse("?AccCreateNew", ui::bindRef(PRED.file().fieldRef("MatchAPCreateNew")));
    const char* q[] = {"Q1", "Q2", "Q3", "Q4", "Year"};
    for (int i = 0; i < 5; ++i) {
      w0.bindUse(std::string("?Emp") + q[i], ui::bind(empQ[i]));
      w0.bindUse(std::string("?Match") + q[i], ui::bind(matchQ[i]));
    }
    w0.bindUse("?MonthToDate", ui::bind(monthToDate));
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    // the amounts the company's server keeps from a user who may not see pay are not offered him
    DisableServerKeptEntries(w, PRED.file());
    if (!db::mayRead(PRED.file().desc(), "Rate")) w.setDisable(w.feq("?AccRate"), true);
    range.Init({&PRED.file()});
    dedFeq = w.feq("?PRED:DedNumber");
    sheet = w.feq("?Pages");
    ddFeq = w.feq("?DDAccount");
    w[w.feq("?PRED:NetLimit")].tip =
        "Enter the least amount of Net Pay\r\nthe employee is allowed per pay\r\nperiod. The deducted amount will\r\n"
        "never cause the net pay to dip\r\nbelow this threshold.";
    if (Request == fw::InsertRecord) w.caption = "Adding an Employee Deduction";
    else if (Request == fw::ChangeRecord) w.caption = "Changing an Employee Deduction";
    else if (Request == fw::ViewRecord) w.caption = "View Record";
    openedNumber = Request == fw::ChangeRecord ? PRED.DedNumber : 0;
    if (CURRENTYEAR == 0) SetCurrentPayrollYear();
    // The duplicate test works on the employee of this row, whoever opened the form. The walk moves
    // the table off the row the framework fetched for a change (a save would write the buffer over the
    // row read last, another one): the row is read again where it was, and the buffer keeps what the
    // form holds.
    DeductionNumbers.clear();
    {
      const PREMPD_Record keep = PRED.record();
      const long long fetched = db::position(PRED.file());
      const std::uint16_t emp = PRED.EmployeeID;
      db::clear(PRED);
      PRED.EmployeeID = emp;
      if (db::set(PRED.KEYEMPLOYEEID, PRED.KEYEMPLOYEEID))
        while (db::next(PRED) && PRED.EmployeeID == emp) DeductionNumbers.push_back(static_cast<std::uint16_t>(PRED.DedNumber + 0));
      if (fetched != 0) db::getPosition(PRED.file(), fetched);
      PRED.record() = keep;
    }
    lookups.Add(*this, {
        {"?PRED:DedNumber", "?LookupDed", &PRD.file(), "KEYDEDNUMBER", "DedNumber", kDedDefPicker},
        {"?PRED:VendorID", "?LookupVendor", &APV.file(), "KEYVENDORID", "VendorID", kDedVendorPicker},
        {"?PRED:APBatchID", "?LookupBatch", &APB.file(), "KEYBATCHID", "BatchID", kDedBatchPicker},
        {"?PRED:MatchVendorID", "?LookupMatchVendor", &APV.file(), "KEYVENDORID", "VendorID", kDedVendorPicker},
        {"?PRED:MatchAPBatchID", "?LookupMatchBatch", &APB.file(), "KEYBATCHID", "BatchID", kDedBatchPicker},
        {"?AccVendorID", "?LookupAccVendor", &APV.file(), "KEYVENDORID", "VendorID", kDedVendorPicker},
        {"?AccBatchID", "?LookupAccBatch", &APB.file(), "KEYBATCHID", "BatchID", kDedSelectBatch},
    });
    years = std::make_unique<fw::BrowseClass>(
        *this, PRPD.file(),
        fw::BrowseDesc{.list = "?YearList", .select = "", .insert = "?YearInsert", .change = "?YearChange", .del = "",
                       .updateProcedure = kDedPriorForm, .fileLoaded = true});
    years->AddSortOrder(&PRPD.KEYEMPLOYEEDEDYEAR);
    years->AddRange("PRPD:EmployeeID", PRED.file().fieldRef("EmployeeID"));
    years->AddRange("PRPD:DedNumber", PRED.file().fieldRef("DedNumber"));
    years->AddField("PRPD:EarningsYear");
    years->Init();
    LoadAccounts();
    help.Init(*this, "html/PR_Employees.htm#pr_inserting_or_changing_an_employee_deduction_screen");
    ApplyDefinition(false);
    ShowYear();
    w.display(0);
    frame.Open(*this, {OkControl, years->ListControl});
    return rc;
  }

  void LoadAccounts() {
    accounts.clear();
    const std::uint16_t emp = PRED.EmployeeID;
    db::clear(PRDD);
    PRDD.EmployeeID = emp;
    if (db::set(PRDD.KEYEMPLOYEEID, PRDD.KEYEMPLOYEEID))
      while (db::next(PRDD) && PRDD.EmployeeID == emp)
        accounts.push_back({PRDD.BankName.clip(), PRDD.Account.clip(), PRDD.Type.clip(), PRDD.RecordID});
    ui::Control& c = W()[ddFeq];
    c.rows = ui::rowsFrom([this] { return static_cast<long>(accounts.size()); },
                          [this](long row, int field) -> std::string {
                            const DDRow& r = accounts[static_cast<std::size_t>(row - 1)];
                            return field == 1 ? r.bank : field == 2 ? r.account : r.type;
                          });
    c.selected = 0;
    for (std::size_t i = 0; i < accounts.size(); ++i)
      if (accounts[i].id == PRED.DDAccountID) c.selected = static_cast<long>(i) + 1;
  }

  // The page, captions, pictures and enabled parts of the definition; copy: a newly chosen definition
  // gives the row its description, limit, vendor and batch.
  void ApplyDefinition(bool copy) {
    ui::Window& w = W();
    PRD.DedNumber = PRED.DedNumber;
    definitionFound = PRED.DedNumber != 0 && db::get(PRD.KEYDEDNUMBER);
    if (!definitionFound) return;
    const std::string type = PRD.Type.clip();
    const bool percent = type.rfind("Percent", 0) == 0;
    if (copy) {
      PRED.DedDescription = PRD.Description.clip().substr(0, 20);
      if (Request == fw::InsertRecord) PRED.Limit = PRD.Limit.value();
    }
    w[w.feq("?PRED:Rate")].picture = percent ? (copy ? "@n-21.3~%~b" : "@n-12.3~%~b") : (copy ? "@n$-21.3b" : "@n-19.3b");
    w.setText(w.feq("?PRED:Limit:Prompt"), suite::pay::deductionLimitCaption(PRD.LimitBase.clip(), PRD.ReduceLimit != 0));
    w.setText(w.feq("?PRED:Rate:Prompt"), type == "Amount per Hour"     ? "Rate per Hour"
                                          : type == "Percent of Gross" ? "Percent of Gross Pay"
                                          : type == "Percent of Net"   ? "Percent of Net Pay"
                                                                       : "Rate per Pay Period");
    accrual = PRD.SeparateAPLineItems != 0;
    w.setSelection(sheet, accrual ? 2 : 1);
    w.setHide(w.feq("?DedPage"), accrual);
    w.setHide(w.feq("?AccPage"), !accrual);
    w.setText(w.feq("?MatchHeading"), accrual ? "Accrued Amount" : "Employer Match");
    limitShown = percent;
    w.setHide(w.feq("?PRED:NotToExceed"), !percent);
    w.setHide(w.feq("?PRED:NotToExceed:Prompt"), !percent);
    const bool net = type == "Percent of Net";
    for (const char* c : {"?PRED:PercentOfCurrentNet", "?PRED:NetLimit", "?PRED:NetLimit:Prompt"})
      w.setHide(w.feq(c), !net);
    w.setDisable(w.feq("?MatchGroup"), PRD.EmployerMatch != 1);
    w.setDisable(w.feq("?DDGroup"), PRD.DirectDeposit != 1);
    // which of his accounts a deduction pays into is changed by a user who may see pay alone (the
    // company's server refuses it another): the list shows the account, but is not offered him
    if (!db::mayRead(PRDD.file().desc(), "Account")) w.setDisable(ddFeq, true);
    if (copy) {
      if (PRED.VendorID == 0) PRED.VendorID = PRD.VendorID;
      if (PRED.APBatchID == 0) PRED.APBatchID = PRD.APBatchID;
    }
    w.display(0);
  }

  void ShowYear() {
    ui::Window& w = W();
    const bool row = years->Records() > 0 && years->UpdateBuffer();
    for (auto& d : empQ) d = rt::Decimal(0);
    for (auto& d : matchQ) d = rt::Decimal(0);
    if (row) {
      const char* f[] = {"Quarter1User", "Quarter2User", "Quarter3User", "Quarter4User", "YearUser"};
      for (int i = 0; i < 5; ++i) {
        empQ[i] = PRPD.file().fieldRef(f[i]).get().toDecimal();
        matchQ[i] = PRPD.file().fieldRef(std::string("Match") + f[i]).get().toDecimal();
      }
    }
    const bool current = row && PRPD.EarningsYear == CURRENTYEAR;
    w.setHide(w.feq("?MonthGroup"), !current);
    if (current) {
      static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
      if (CurrentMonth >= 1 && CurrentMonth <= 12) {
        rt::Ref m = PRPD.file().fieldRef(months[CurrentMonth - 1]);
        if (m.valid()) monthToDate = m.get().toDecimal();
      }
    }
    w.display(0);
  }

  int TakeSelected() override {
    range.TakeSelected(W(), Field());
    return FramedWindow::TakeSelected();
  }

  int TakeEvent() override {
    if (TakeEditPopup(*this)) return fw::Level::Notify;
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F2 && lookups.PressButtonOf(*this, Field()))
      return fw::Level::Notify;
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F7) {
      int rc = FramedWindow::TakeEvent();
      if (W().focus() && suite::SpellCheckControl(W(), W().focus()))
        ui::Message("The spelling check is complete.", "Spelling", ui::Icon::Information);
      return rc;
    }
    return FramedWindow::TakeEvent();
  }

  int TakeNewSelection() override {
    if (Field() == ddFeq) {
      const long row = W().choice(ddFeq);
      if (row >= 1 && static_cast<std::size_t>(row) <= accounts.size())
        PRED.DDAccountID = accounts[static_cast<std::size_t>(row - 1)].id;
    }
    int rc = FramedWindow::TakeNewSelection();
    if (years && Field() == years->ListControl) ShowYear();
    return rc;
  }

  int TakeAccepted() override {
    const int f = Field();
    if (range.Refused(*this)) return fw::Level::Notify;
    if (f == W().feq("?Help")) {
      W().pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    if (f && f == OkControl && Request != fw::ViewRecord) {
      if (int rc = CheckOk(); rc != fw::Level::Benign) return rc;
    }
    int rc = FramedWindow::TakeAccepted();
    if (rc != fw::Level::Benign) return rc;
    if ((f == dedFeq || f == W().feq("?LookupDed")) && !InAcceptAll()) ApplyDefinition(true);
    if (years && (f == years->ListControl || f == years->InsertControl || f == years->ChangeControl)) ShowYear();
    return rc;
  }

  int CheckOk() {
    ui::Window& w = W();
    w.update(0);
    if (PRED.DedNumber == 0) {
      Select(dedFeq);
      return fw::Level::Notify;
    }
    const std::uint16_t number = PRED.DedNumber;
    const bool duplicate =
        std::count(DeductionNumbers.begin(), DeductionNumbers.end(), number) > 0 && number != openedNumber;
    if (duplicate) {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message("This deduction number has already been set up for this employee, please select a different "
                  "deduction number",
                  "Duplicate Deduction", ui::Icon::Warning);
      Select(dedFeq);
      return fw::Level::Notify;
    }
    if (PRED.VendorID != 0 && PRED.APBatchID == 0) {
      ui::Message("Please supply a batch number.", "Missing Batch Number", ui::Icon::Information);
      Select(w.feq("?PRED:APBatchID"));
      return fw::Level::Notify;
    }
    // A limit or minimum net pay below 0 no check can honour: refused, naming the field.
    std::string limitBase;
    bool reduceLimit = false;
    PRD.DedNumber = PRED.DedNumber;
    definitionFound = db::get(PRD.KEYDEDNUMBER);
    if (definitionFound) limitBase = PRD.LimitBase.clip(), reduceLimit = PRD.ReduceLimit != 0;
    std::string field;
    if (const std::string problem = suite::pay::deductionRowProblem(PRED.record(), limitBase, reduceLimit, &field);
        !problem.empty()) {
      ui::Message(problem + ".|Please enter 0.00 or more.", "Invalid Amount", ui::Icon::Exclamation);
      Select(w.feq("?PRED:" + field));
      return fw::Level::Notify;
    }
    if (definitionFound && PRD.DirectDeposit == 1 && PRED.DDAccountType.clip().empty()) PRED.DDAccountType = "C";
    if (!limitShown) PRED.NotToExceed = 0;
    DeductionOrderPending = true;
    return fw::Level::Benign;
  }

  void PrimeFields() override {
    PRED.Flag1 = 1;
    PRED.Flag2 = 1;
    PRED.Flag3 = 1;
    PRED.Flag4 = 1;
    PRED.Flag5 = 1;
  }
};

}  // namespace
}  // namespace cvnpr

void UpdatePREmployeeDeduction() {
  using namespace cvnpr;
  data::EnsureEmployeeRules();
  fw::WindowDesc d;
  d.procedure = "UpdatePREmployeeDeduction";
  d.primary = &PRED.file();
  d.files = {&APB.file(), &APV.file(), &PRD.file(), &PRPD.file(), &PRDD.file()};
  d.historyKey = 734;
  d.history = {"?PRED:Rate", "?PRED:NotToExceed", "?PRED:MonthlyLimit", "?PRED:Limit", "?PRED:NetLimit"};
  d.procedures = {{1, [] { CallExport("BrowsePRDed"); }},
                  {2, [] { BROWSEAPVENDOR(); }},
                  {3, [] { BROWSEAPBATCH(); }},
                  {7, [] { SELECTAPBATCH(); }},
                  {8, [] { CallExport("UpdatePRPriorD"); }}};
  DeductionForm form(std::move(d));
  form.Run();
}
