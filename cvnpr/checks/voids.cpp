// Voids of a payroll batch: the entry type prompt (SelectVoidType), a voided check (UpdateVoidCheck),
// the batch picker (SelectVoidBatch), the check confirmation (ConfirmCheck) and the voided timesheets
// of a batch (SelectTimesheetToVoid). A void is only an entry of the batch: a PRTIMHD header of type
// "V" or "S" that the posting control carries out when the batch is posted.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "cvnpr/employees/employees.h"
#include "cvnpr/batches/batch_work.h"
#include "cvnpr/checks/paycheck_window.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/changes.h"
#include "platform/framework/queue_list.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprtim_voids);

namespace cvnpr {

// 1 when ConfirmCheck was answered Yes, 0 when No.
std::uint8_t CheckConfirmed = 0;

namespace {

// What the user typed as employee: a number (only digits and blanks), or the start of a last name.
bool voidIsNumber(const std::string& text) {
  const std::string t = rt::trim(text);
  return !t.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

// The batch picker run for a lookup; true with the chosen batch in PRB.
bool voidPickBatch(std::uint16_t current) {
  db::clear(PRB.file());
  PRB.BatchID = current;
  GLOBALREQUEST = fw::SelectRecord;
  SelectVoidBatch();
  return GLOBALRESPONSE == fw::RequestCompleted;
}

// Whether a header of the employee exists in the batch (by the alias buffer).
bool voidHeaderInBatch(const std::string& batch, std::uint16_t employee) {
  db::clear(PRTH1.file());
  PRTH1.BatchID = batch;
  PRTH1.EmployeeID = employee;
  return db::set(PRTH1.KEYBATCHEMPLOYEE, PRTH1.KEYBATCHEMPLOYEE) && db::next(PRTH1.file()) &&
         PRTH1.BatchID.clip() == rt::clip(batch) && PRTH1.EmployeeID == employee;
}

struct VoidCheckEntry {
  std::string number;
  long date = 0;
};

class VoidCheckForm : public FramedWindow {
 public:
  VoidCheckForm() : FramedWindow(desc()) {}
  static fw::WindowDesc desc() {
    fw::WindowDesc d;
    d.procedure = "UpdateVoidCheck";
    d.primary = &PRTH.file();
    d.files = {&PRTH.file(), &PRE.file(), &PRTR.file(), &PRTRD.file(), &PRD.file(), &PRDET.file(), &PRTH1.file(),
               &PRB.file()};
    d.ok = "?OK";
    d.cancel = "?Cancel";
    d.viewCaption = "View Record";
    d.insertCaption = "Adding a Voided Check";
    d.changeCaption = "Changing a Voided Check";
    d.historyKey = 734;
    d.history = {"?EnteredEmployee", "?PRTH:VoidType", "?PRTH:VoidBatch", "?PRTH:VoidReason"};
    return d;
  }

  std::string EnteredEmployee, CheckNo, EmployeeChoice;
  std::vector<VoidCheckEntry> checks;
  rt::Decimal NetCheckAmt, TaxableGross, NonTaxGross, TotalRegHours, TotalOvtHours, TotalPremiumHours, TotalHours,
      TotalFederal, TotalSS, TotalMC, TotalState, TotalLocal, TotalSDI;
  long CheckDate = 0, PayPeriodEnd = 0;
  long NumberOfPostings = 0;
  struct Deduction {
    std::uint16_t number;
    std::string desc;
    rt::Decimal amount;
  };
  std::vector<Deduction> deductions;
  fw::QueueListClass checkList, deductionList, distributionList;
  bool saved = false;
  std::string batchText;

  void PrimeFields() override {
    PRTH.Type = "V";
    PRTH.VoidType = "B";
    PRTH.BatchID = BatchText(PRB.BatchID);
  }

  int Init() override {
    const PRBATCH_Record batch = PRB.record();
    SetWindow(ui::loadWindow(cvnprtim_voids_templates(), "UPDATEVOIDCHECK$FORM"));
    ui::Window& w = W();
    w.bindUse("?EnteredEmployee", ui::bind(EnteredEmployee));
    w.bindUse("?EmployeeName", ui::bind(EmployeeChoice));
    for (auto [use, ref] : {std::pair{"?NetCheckAmt", &NetCheckAmt}, {"?TaxableGross", &TaxableGross},
                            {"?NonTaxGross", &NonTaxGross}, {"?TotalRegHours", &TotalRegHours},
                            {"?TotalOvtHours", &TotalOvtHours}, {"?TotalPremiumHours", &TotalPremiumHours},
                            {"?TotalHours", &TotalHours}, {"?TotalFederal", &TotalFederal}, {"?TotalSS", &TotalSS},
                            {"?TotalMC", &TotalMC}, {"?TotalState", &TotalState}, {"?TotalLocal", &TotalLocal},
                            {"?TotalSDI", &TotalSDI}})
      w.bindUse(use, ui::bind(*ref));
    w.bindUse("?CheckDate", ui::bind(CheckDate));
    w.bindUse("?PayPeriodEnd", ui::bind(PayPeriodEnd));
    w.bindUse("?NumberOfPostings", ui::bind(NumberOfPostings));
    checkList.Init(*this, w.feq("?CheckNoList"));
    deductionList.Init(*this, w.feq("?DeductionList"));
    distributionList.Init(*this, w.feq("?DistributionList"));
    PRB.record() = batch;
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = "UpdateVoidCheck";
    batchText = PRTH.BatchID.clip();
    // The employee names, by last name (the tables are open now).
    std::string items;
    if (db::set(PRE.KEYEMPLOYEENAME))
      while (db::next(PRE.file())) {
        std::string name = PRE.FullName.clip();
        for (char& c : name)
          if (c == '|' || c == '#') c = ' ';
        items += (items.empty() ? "" : "|") + name.substr(0, std::min<std::size_t>(30, name.size())) + "|#" +
                 std::to_string(PRE.EmployeeID);
      }
    w[w.feq("?EmployeeName")].items = ui::parseItems(items);
    w.caption += " in Batch (" + std::to_string(batch.BatchID) + ") " + rt::clip(batch.Description.view());
    if (PRTH.VoidType.clip().empty()) PRTH.VoidType = "B";
    if (PRTH.EmployeeID != 0) {
      EnteredEmployee = std::to_string(PRTH.EmployeeID);
      EmployeeChoice = EnteredEmployee;
      LoadChecks();
      CheckNo = PRTH.CheckNo.clip();
      checkList.SelectId(IndexOfCheck(CheckNo) + 1);
      LoadFigures();
    }
    ShowReason();
    frame.Open(*this, {w.feq("?OK")});
    w.display();
    return rc;
  }

  long IndexOfCheck(const std::string& n) const {
    for (std::size_t i = 0; i < checks.size(); ++i)
      if (checks[i].number == n) return static_cast<long>(i);
    return -1;
  }

  // The employee's paid checks, one entry per check; "1204:2" stands for the earlier parts of 1204.
  void LoadChecks() {
    checks.clear();
    db::clear(PRTR.file());
    PRTR.EmployeeID = PRTH.EmployeeID;
    if (PRTH.EmployeeID != 0 && db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == PRTH.EmployeeID) {
        if (PRTR.Paid == 0) continue;
        const std::string row = PRTR.CheckNo.clip();
        bool decided = false;
        const std::size_t p = row.find(':');
        for (VoidCheckEntry& e : checks) {
          if (e.number == row) {
            decided = true;
            break;
          }
          if (p == std::string::npos || e.number.substr(0, p) != row.substr(0, p)) continue;
          const std::string mine = e.number.substr(0, p + 2), theirs = row.substr(0, p + 2);
          if (e.number.find(':') == std::string::npos || mine < theirs) {
            e.number = row;
            decided = true;
            break;
          }
          if (mine > theirs) {
            decided = true;
            break;
          }
        }
        if (!decided) checks.push_back({row, PRTR.CheckDate});
      }
    std::stable_sort(checks.begin(), checks.end(), [](const VoidCheckEntry& a, const VoidCheckEntry& b) { return a.date > b.date; });
    checkList.Clear();
    long id = 0;
    for (const VoidCheckEntry& e : checks) {
      fw::QueueRow& r = checkList.Add();
      r.id = ++id;
      r.fields = {e.number};
    }
    checkList.Display();
  }

  void ClearFigures() {
    for (rt::Decimal* d : {&NetCheckAmt, &TaxableGross, &NonTaxGross, &TotalRegHours, &TotalOvtHours, &TotalPremiumHours,
                           &TotalHours, &TotalFederal, &TotalSS, &TotalMC, &TotalState, &TotalLocal, &TotalSDI})
      *d = rt::Decimal(0);
    CheckDate = PayPeriodEnd = 0;
    NumberOfPostings = 0;
    deductions.clear();
    deductionList.Clear();
    deductionList.Display();
    distributionList.Clear();
    distributionList.Display();
  }

  // The check's figures from its postings (every transaction of the employee with the number).
  void LoadFigures() {
    ClearFigures();
    struct Line {
      long date;
      rt::Decimal hours, amount;
      std::string text;
    };
    std::vector<Line> lines;
    std::vector<long> postings;
    db::clear(PRTR.file());
    PRTR.EmployeeID = PRTH.EmployeeID;
    PRTR.CheckNo = CheckNo;
    if (!CheckNo.empty() && db::set(PRTR.KEYEMPLOYEECHECK, PRTR.KEYEMPLOYEECHECK))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == PRTH.EmployeeID && PRTR.CheckNo.clip() == CheckNo) {
        ++NumberOfPostings;
        postings.push_back(PRTR.TransID);
        CheckDate = PRTR.CheckDate;
        PayPeriodEnd = std::max<long>(PayPeriodEnd, PRTR.PeriodEndDate);
        TotalRegHours = TotalRegHours + PRTR.RegHours.value();
        TotalOvtHours = TotalOvtHours + PRTR.OvtHours.value();
        TotalPremiumHours = TotalPremiumHours + PRTR.PremiumHours.value();
        NetCheckAmt = NetCheckAmt + PRTR.NetPay.value();
        TaxableGross = TaxableGross + PRTR.GrossPay.value();
        NonTaxGross = NonTaxGross + PRTR.NonTaxPay.value();
        TotalFederal = TotalFederal + PRTR.Federal.value();
        TotalSS = TotalSS + PRTR.SSWithheld.value();
        TotalMC = TotalMC + PRTR.MCWithheld.value();
        TotalState = TotalState + PRTR.State.value();
        TotalLocal = TotalLocal + PRTR.Local.value();
        TotalSDI = TotalSDI + PRTR.SDIWithheld.value();
      }
    TotalHours = TotalRegHours + TotalOvtHours + TotalPremiumHours;
    for (long trans : postings) {
      db::clear(PRTRD.file());
      PRTRD.TransID = static_cast<std::int32_t>(trans);
      if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
        while (db::next(PRTRD.file()) && PRTRD.TransID == trans) {
          auto it = std::find_if(deductions.begin(), deductions.end(),
                                 [](const Deduction& d) { return d.number == PRTRD.DedNumber; });
          if (it != deductions.end()) {
            it->amount = it->amount + PRTRD.Amount.value();
            continue;
          }
          db::clear(PRD.file());
          PRD.DedNumber = PRTRD.DedNumber;
          const std::string abbreviation = db::get(PRD.KEYDEDNUMBER) ? PRD.Abbreviation.clip() : std::string();
          deductions.push_back({PRTRD.DedNumber, abbreviation, PRTRD.Amount.value()});
        }
      db::clear(PRDET.file());
      PRDET.TransID = static_cast<std::int32_t>(trans);
      if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
        while (db::next(PRDET.file()) && PRDET.TransID == trans) {
          const std::string type = PRDET.DetailType.clip();
          std::string text;
          if (type == "Job") text = "Job " + PRDET.JobID.clip() + " " + PRDET.CostCode.clip();
          else if (type == "G/L Account") text = "Account " + PRDET.GLAccount.clip();
          else if (type == "Equipment") text = "Equipment " + PRDET.EquipmentID.clip() + " " + PRDET.CostCategory.clip();
          lines.push_back({PRDET.Date, rt::Decimal(PRDET.RegHours.value()) + PRDET.OvtHours.value() + PRDET.PremiumHours.value(),
                           PRDET.Amount.value(), text});
        }
    }
    std::stable_sort(deductions.begin(), deductions.end(), [](const Deduction& a, const Deduction& b) { return a.number < b.number; });
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.date < b.date; });
    for (const Deduction& d : deductions) deductionList.Add().fields = {d.desc, d.amount.toString(2)};
    deductionList.Display();
    for (const Line& l : lines)
      distributionList.Add().fields = {std::to_string(l.date), l.hours.toString(2), l.text, l.amount.toString(2)};
    distributionList.Display();
    W().display();
  }

  void ShowReason() {
    ui::Window& w = W();
    const bool hide = PRTH.VoidType.clip() == "C";
    w.setHide(w.feq("?ReasonPrompt"), hide);
    w.setHide(w.feq("?PRTH:VoidReason"), hide);
  }

  // A new employee: the entry shows the number, and the check list is the employee's.
  void EmployeeChanged() {
    EnteredEmployee = PRTH.EmployeeID ? std::to_string(PRTH.EmployeeID) : std::string();
    EmployeeChoice = EnteredEmployee;
    CheckNo.clear();
    ClearFigures();
    LoadChecks();
    // The check the list highlights is the one shown: its figures from the start.
    if (const long id = checkList.CurrentId(); id >= 1 && id <= static_cast<long>(checks.size())) {
      CheckNo = checks[static_cast<std::size_t>(id - 1)].number;
      LoadFigures();
    }
    W().display();
  }

  // The employee number: fetched, else picked from the employee list. False when the pick was
  // cancelled (the focus is back on the employee entry).
  bool ValidateEmployee() {
    ui::Window& w = W();
    if (PRTH.EmployeeID == 0) return true;
    PRE.EmployeeID = PRTH.EmployeeID;
    if (!db::get(PRE.KEYEMPLOYEEID)) {
      GLOBALREQUEST = fw::SelectRecord;
      CallExport("BrowsePREmp");
      if (GLOBALRESPONSE != fw::RequestCompleted) {
        w.select(w.feq("?EnteredEmployee"));
        return false;
      }
      PRTH.EmployeeID = PRE.EmployeeID;
    }
    return ExecutiveAllowed();
  }
  bool ExecutiveAllowed() {
    ui::Window& w = W();
    if (Request != fw::InsertRecord || PRE.Executive != 1 || EXECPR != 0) return true;
    ui::Beep(ui::Sound::Exclamation);
    ui::Message("User " + USERID.clip() + " is not authorized to void checks for this executive.", "Access Denied",
                ui::Icon::Exclamation, ui::Button::Ok);
    PRTH.EmployeeID = 0;
    EmployeeChanged();
    w.select(w.feq("?EnteredEmployee"));
    return false;
  }

  void EmployeeTyped() {
    ui::Window& w = W();
    const std::string entered = rt::trim(EnteredEmployee);
    if (entered.empty()) return;
    const std::uint16_t before = PRTH.EmployeeID;
    bool several = false;
    if (voidIsNumber(EnteredEmployee)) {
      // A number above the largest employee number names nobody (it would wrap to another employee).
      const unsigned long long n = std::stoull(entered.substr(0, std::min<std::size_t>(entered.size(), 18)));
      PRTH.EmployeeID = n > 65535 ? 65532 : static_cast<std::uint16_t>(n);
    } else {
      const auto [matches, first] = MatchLastName(entered);
      PRTH.EmployeeID = matches > 0 ? first : 65532;
      several = matches > 1;
    }
    if (!ValidateEmployee()) return;
    if (PRTH.EmployeeID != before || checks.empty()) EmployeeChanged();
    if (Request == fw::InsertRecord && PRTH.EmployeeID != 0) {
      PRE.EmployeeID = PRTH.EmployeeID;
      if (db::get(PRE.KEYEMPLOYEEID) && PRE.Status == 0) {
        ui::Message("This employee has been marked Inactive.  Timesheets cannot be entered for inactive employees.",
                    "Inactive Employee", ui::Icon::Exclamation, ui::Button::Ok);
        w.select(w.feq("?EnteredEmployee"));
        return;
      }
    }
    if (several) w.select(w.feq("?EmployeeName"));
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const std::string use = rt::upper(w[Field()].use);
    if (use == "?OK") {
      Update();
      if (PRTH.EmployeeID == 0) {
        Select(w.feq("?EnteredEmployee"));
        return fw::Level::Notify;
      }
      if (CheckNo.empty()) {
        Select(w.feq("?CheckNoList"));
        return fw::Level::Notify;
      }
      const std::string option = PRTH.VoidType.clip();
      if (option == "S" && PRTH.VoidBatch == 0) {
        Select(w.feq("?PRTH:VoidBatch"));
        return fw::Level::Notify;
      }
      std::string target;
      if (option == "S") target = BatchText(PRTH.VoidBatch);
      if (option == "O") {
        db::clear(PRTR.file());
        PRTR.EmployeeID = PRTH.EmployeeID;
        PRTR.CheckNo = CheckNo;
        if (db::set(PRTR.KEYEMPLOYEECHECK, PRTR.KEYEMPLOYEECHECK) && db::next(PRTR.file()) &&
            PRTR.EmployeeID == PRTH.EmployeeID && PRTR.CheckNo.clip() == CheckNo)
          target = PRTR.BatchID.clip();
      }
      if (!target.empty() && voidHeaderInBatch(target, PRTH.EmployeeID)) {
        ui::Message(std::string("A timesheet for this employee already exists |in the ") +
                        (option == "S" ? "selected" : "original") + " batch. Please select a different batch.",
                    "Invalid Timesheet Batch", ui::Icon::Information, ui::Button::Ok);
        PRTH.VoidBatch = 0;
        w.display();
        Select(w.feq("?PRTH:VoidBatch"));
        return fw::Level::Notify;
      }
      PRTH.CheckNo = CheckNo;
      PRTH.Type = "V";
      saved = true;
      return FramedWindow::TakeAccepted();
    }
    if (use == "?HELP") {
      w.pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    if (saved || InAcceptAll()) return FramedWindow::TakeAccepted();
    if (use == "?ENTEREDEMPLOYEE") {
      Update();
      EmployeeTyped();
    } else if (use == "?LOOKUPEMPLOYEE") {
      PRE.EmployeeID = PRTH.EmployeeID;
      GLOBALREQUEST = fw::SelectRecord;
      CallExport("BrowsePREmp");
      if (GLOBALRESPONSE == fw::RequestCompleted) {
        PRTH.EmployeeID = PRE.EmployeeID;
        if (ExecutiveAllowed()) EmployeeChanged();
      }
    } else if (use == "?EMPLOYEENAME") {
      Update();
      const long id = std::atol(EmployeeChoice.c_str());
      if (id != PRTH.EmployeeID) {
        PRTH.EmployeeID = static_cast<std::uint16_t>(id);
        PRE.EmployeeID = PRTH.EmployeeID;
        if (db::get(PRE.KEYEMPLOYEEID) && ExecutiveAllowed()) EmployeeChanged();
      }
    } else if (use == "?PRTH:VOIDTYPE" || use == "?VOIDBOTH" || use == "?VOIDCHECKONLY" || use == "?VOIDORIGINAL" ||
               use == "?VOIDSELECTED") {
      Update();
      ShowReason();
    } else if (use == "?PRTH:VOIDBATCH") {
      Update();
      if (PRTH.VoidBatch != 0) {
        PRB.BatchID = PRTH.VoidBatch;
        if (!db::get(PRB.KEYBATCHID)) {
          if (!voidPickBatch(PRTH.VoidBatch)) {
            Select(w.feq("?PRTH:VoidBatch"));
            return fw::Level::Notify;
          }
          PRTH.VoidBatch = PRB.BatchID;
          w.display();
        }
      }
    } else if (use == "?LOOKUPBATCH") {
      if (voidPickBatch(PRTH.VoidBatch)) {
        PRTH.VoidBatch = PRB.BatchID;
        w.display();
      }
    }
    return FramedWindow::TakeAccepted();
  }

  int TakeNewSelection() override {
    const int rc = FramedWindow::TakeNewSelection();
    ui::Window& w = W();
    if (!saved && Field() == w.feq("?CheckNoList")) {
      const long id = checkList.CurrentId();
      if (id >= 1 && id <= static_cast<long>(checks.size())) {
        CheckNo = checks[static_cast<std::size_t>(id - 1)].number;
        LoadFigures();
      }
    }
    return rc;
  }

  int TakeSelected() override {
    ui::Window& w = W();
    // The name list taking the focus while the typed entry names another employee resolves it first.
    if (!saved && Field() == w.feq("?EmployeeName") && !rt::trim(EnteredEmployee).empty() &&
        rt::trim(EnteredEmployee) != std::to_string(PRTH.EmployeeID)) {
      Update();
      EmployeeTyped();
    }
    return FramedWindow::TakeSelected();
  }

  int TakeEvent() override {
    ui::Window& w = W();
    if (w.event() == ui::Event::AlertKey && w.keyCode() == ui::Key::F2) {
      if (w.field() == w.feq("?EnteredEmployee")) {
        Press(w.feq("?LookupEmployee"));
        return fw::Level::Notify;
      }
      if (w.field() == w.feq("?PRTH:VoidBatch")) {
        Press(w.feq("?LookupBatch"));
        return fw::Level::Notify;
      }
    }
    return FramedWindow::TakeEvent();
  }
};

class VoidBatchPicker : public FramedWindow {
 public:
  VoidBatchPicker()
      : FramedWindow(fw::WindowDesc{.procedure = "SelectVoidBatch", .files = {&PRB.file()}, .ok = "", .cancel = ""}),
        list(*this, PRB, {.list = "?List", .select = "?Select", .insert = "", .change = "", .del = "", .stripe = true}) {}
  fw::BrowseClass list;
  int Init() override {
    SetWindow(ui::loadWindow(cvnprtim_voids_templates(), "SELECTVOIDBATCH$WINDOW"));
    list.AddSortOrder(&PRB.KEYBATCHID);
    list.AddField("PRB:BatchID");
    list.AddField("PRB:Description");
    const int rc = FramedWindow::Init();
    if (rc == fw::Level::Benign) {
      W().procedure = "SelectVoidBatch";
      frame.Open(*this, {W().feq("?List")});
    }
    return rc;
  }
  int TakeAccepted() override {
    if (rt::upper(W()[W().field()].use) == "?CLOSE") {
      SetResponse(Request == fw::SelectRecord ? fw::RequestCancelled : fw::RequestCompleted);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }
};

// ---- voided timesheets ---------------------------------------------------------------------------

class TimesheetVoidTagging : public FramedWindow {
 public:
  TimesheetVoidTagging()
      : FramedWindow(fw::WindowDesc{.procedure = "SelectTimesheetToVoid",
                                    .files = {&PRTR.file(), &PRE.file(), &PRTH1.file(), &PRB.file(), &PRTH.file(),
                                              &GLT.file(), &PLG.file()},
                                    .ok = "",
                                    .cancel = "?Cancel"}) {}
  fw::QueueListClass list;
  std::string option = "N", reason;
  std::uint16_t timesheetBatch = 0, currentBatch = 0;
  std::string openedOption, openedReason;
  std::uint16_t openedBatch = 0;
  bool tagsChanged = false;
  int showMode = 0;  // 0 all, 1 tagged only, 2 untagged only

  bool Tagged(long id) const {
    for (long i = 1; i <= TAGQUE.records(); ++i)
      if (TAGQUE.row(i).TAGPTR == id) return true;
    return false;
  }
  // TAGQUE is kept in ascending order.
  void SetTag(long id, bool on) {
    long pos = TAGQUE.records() + 1;
    for (long i = 1; i <= TAGQUE.records(); ++i) {
      if (TAGQUE.row(i).TAGPTR == id) {
        if (!on && TAGQUE.get(i)) TAGQUE.del();
        return;
      }
      if (TAGQUE.row(i).TAGPTR > id && pos > TAGQUE.records()) pos = i;
    }
    if (!on) return;
    TAGQUE->TAGPTR = static_cast<std::int32_t>(id);
    TAGQUE.add(pos);
  }

  // The posted, unpaid transactions without a check number.
  std::vector<long> Candidates() {
    std::vector<long> ids;
    db::clear(PRTR.file());
    PRTR.Paid = 0;
    if (db::set(PRTR.KEYPAID, PRTR.KEYPAID))
      while (db::next(PRTR.file()) && PRTR.Paid == 0)
        if (PRTR.CheckNo.clip().empty()) ids.push_back(PRTR.TransID);
    return ids;
  }

  void Load() {
    list.Clear();
    db::clear(PRTR.file());
    PRTR.Paid = 0;
    if (db::set(PRTR.KEYPAID, PRTR.KEYPAID))
      while (db::next(PRTR.file()) && PRTR.Paid == 0) {
        if (!PRTR.CheckNo.clip().empty()) continue;
        const bool t = Tagged(PRTR.TransID);
        if ((showMode == 1 && !t) || (showMode == 2 && t)) continue;
        PRE.EmployeeID = PRTR.EmployeeID;
        if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
        fw::QueueRow& r = list.Add();
        r.id = PRTR.TransID;
        r.fields = {t ? "*" : "", t ? "2" : "1", std::to_string(PRTR.EmployeeID), PRE.FullName.clip(),
                    std::to_string(long(PRTR.PeriodEndDate)), PRTR.GrossPay.value().toString(2),
                    PRTR.RegHours.value().toString(2), PRTR.OvtHours.value().toString(2),
                    PRTR.PremiumHours.value().toString(2)};
      }
    list.Display();
  }

  int Init() override {
    SetWindow(ui::loadWindow(cvnprtim_voids_templates(), "SELECTTIMESHEETTOVOID$WINDOW"));
    ui::Window& w = W();
    w.bindUse("?BatchOption", ui::bind(option));
    w.bindUse("?LOC:TimesheetBatch", ui::bind(timesheetBatch));
    w.bindUse("?Reason", ui::bind(reason));
    list.Init(*this, w.feq("?List"));
    currentBatch = PRB.BatchID;
    const std::string description = PRB.Description.clip();
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = "SelectTimesheetToVoid";
    w.caption += " in Batch (" + std::to_string(currentBatch) + ") " + description;
    TAGQUE.free();
    // The batch's voided-timesheet entries: their transactions tagged, the last one's option and reason.
    db::clear(PRTH1.file());
    PRTH1.BatchID = BatchText(currentBatch);
    if (db::set(PRTH1.KEYBATCHID, PRTH1.KEYBATCHID))
      while (db::next(PRTH1.file()) && PRTH1.BatchID.clip() == BatchText(currentBatch)) {
        if (PRTH1.Type.clip() != "S") continue;
        PRTR.TransID = PRTH1.VoidTransID;
        if (!db::get(PRTR.KEYTRANSID)) continue;
        SetTag(PRTH1.VoidTransID, true);
        option = PRTH1.VoidType.clip();
        if (option == "S") timesheetBatch = PRTH1.VoidBatch;
        reason = PRTH1.VoidReason.clip();
      }
    if (option.empty()) option = "N";
    openedOption = option;
    openedBatch = timesheetBatch;
    openedReason = reason;
    tagsChanged = false;
    RefreshBatchLists = 1;
    Load();
    frame.Open(*this, {w.feq("?Proceed")});
    w.display();
    return rc;
  }

  void ToggleCurrent() {
    const long id = list.CurrentId();
    if (id == 0) return;
    SetTag(id, !Tagged(id));
    tagsChanged = true;
    Load();
    list.SelectId(id);
  }

  // Rewrites the batch's voided-timesheet entries as one set, one per tagged unpaid transaction.
  bool Proceed() {
    ui::Window& w = W();
    Update();
    if (option == "S" && timesheetBatch == 0) {
      Select(w.feq("?LOC:TimesheetBatch"));
      return false;
    }
    if (TAGQUE.records() == 0) {
      ui::Message("Please tag at least one timesheet to be voided.", "No Timesheets Tagged", ui::Icon::Information,
                  ui::Button::Ok);
      return false;
    }
    const std::string cut = reason.substr(0, std::min<std::size_t>(30, reason.size()));
    if (!tagsChanged && option == openedOption && timesheetBatch == openedBatch && cut == openedReason) return true;
    std::vector<PRTRANS_Record> tagged;
    db::clear(PRTR.file());
    PRTR.Paid = 0;
    if (db::set(PRTR.KEYPAID, PRTR.KEYPAID))
      while (db::next(PRTR.file()) && PRTR.Paid == 0)
        if (Tagged(PRTR.TransID)) tagged.push_back(PRTR.record());
    if (option != "N") {
      std::string names;
      for (const PRTRANS_Record& t : tagged) {
        const std::string target = option == "O" ? rt::clip(t.BatchID.view()) : BatchText(timesheetBatch);
        if (!voidHeaderInBatch(target, t.EmployeeID)) continue;
        PRE.EmployeeID = t.EmployeeID;
        if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
        names += "    (" + std::to_string(t.EmployeeID) + ") " + PRE.FullName.clip() + "|";
      }
      if (!names.empty()) {
        ui::Message(std::string("Timesheets for the following employee(s) already |exist in the ") +
                        (option == "O" ? "original" : "selected") + " batch:|" + names + "Please select a different batch.",
                    "Invalid Timesheet Batch", ui::Icon::Information, ui::Button::Ok);
        return false;
      }
    }
    constexpr const char* what = "The entry of the voided timesheets";
    if (!fw::BeginChanges({&PRTH.file()}, 5, what)) return false;
    std::vector<unsigned long> old;
    db::clear(PRTH.file());
    PRTH.BatchID = BatchText(currentBatch);
    if (db::set(PRTH.KEYBATCHID, PRTH.KEYBATCHID))
      while (db::next(PRTH.file()) && PRTH.BatchID.clip() == BatchText(currentBatch))
        if (PRTH.Type.clip() == "S") old.push_back(PRTH.TimesheetID);
    for (unsigned long id : old) {
      PRTH.TimesheetID = static_cast<std::uint32_t>(id);
      if (!db::get(PRTH.KEYTIMESHEETID) || !db::del(PRTH.file()))
        ui::Message(rt::clip(rt::error()) + " Deleting PRTimHd", "", ui::Icon::None, ui::Button::Ok);
    }
    for (const PRTRANS_Record& t : tagged) {
      db::clear(PRTH.file());
      if (!db::primeAutoNumber(PRTH.KEYTIMESHEETID)) {
        ui::Message(rt::clip(rt::error()) + " Inserting PRTimHd", "", ui::Icon::None, ui::Button::Ok);
        continue;
      }
      PRTH.EmployeeID = t.EmployeeID;
      PRTH.BatchID = BatchText(currentBatch);
      PRTH.EndDate = t.PeriodEndDate;
      PRTH.Type = "S";
      PRTH.CheckNo = "Timesheet";
      PRTH.VoidTransID = t.TransID;
      PRTH.VoidType = option;
      PRTH.VoidReason = cut;
      PRTH.VoidBatch = option == "S" ? timesheetBatch : 0;
      if (!db::add(PRTH.file()))
        ui::Message(rt::clip(rt::error()) + " Inserting PRTimHd", "", ui::Icon::None, ui::Button::Ok);
    }
    return fw::CommitChanges(what);
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const std::string use = rt::upper(w[Field()].use);
    if (use == "?TAG") {
      ToggleCurrent();
    } else if (use == "?TAGALL" || use == "?UNTAGALL" || use == "?REVTAGS") {
      const std::vector<long> all = Candidates();
      if (use == "?REVTAGS") {
        for (long id : all) SetTag(id, !Tagged(id));
      } else {
        TAGQUE.free();
        if (use == "?TAGALL")
          for (long id : all) SetTag(id, true);
      }
      tagsChanged = true;
      Load();
    } else if (use == "?SHOWTAGS") {
      showMode = (showMode + 1) % 3;
      const char* text = showMode == 1 ? "Showing Tagged" : showMode == 2 ? "Showing UnTagged" : "Show All";
      w.setText(Field(), text);
      w[Field()].tip = text;
      Load();
    } else if (use == "?LOC:TIMESHEETBATCH") {
      Update();
      if (timesheetBatch != 0) {
        PRB.BatchID = timesheetBatch;
        if (!db::get(PRB.KEYBATCHID)) {
          if (!voidPickBatch(timesheetBatch)) {
            Select(Field());
            return fw::Level::Notify;
          }
          timesheetBatch = PRB.BatchID;
          w.display();
        }
      }
    } else if (use == "?LOOKUPBATCH") {
      if (voidPickBatch(timesheetBatch)) {
        timesheetBatch = PRB.BatchID;
        w.display();
      }
    } else if (use == "?PROCEED") {
      if (Proceed()) {
        TAGQUE.free();
        w.post(ui::Event::CloseWindow);
      }
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }

  int TakeEvent() override {
    ui::Window& w = W();
    if (w.event() == ui::Event::AlertKey && w.field() == list.Feq() &&
        (w.keyCode() == ui::Key::Space || (w.keyCode() == ui::Key::MouseLeft && w.column() == 1))) {
      ToggleCurrent();
      return fw::Level::Notify;
    }
    return FramedWindow::TakeEvent();
  }

  int Kill() override {
    TAGQUE.free();
    return FramedWindow::Kill();
  }
};

}  // namespace

void SelectVoidType() {
  auto w = ui::loadWindow(cvnprtim_voids_templates(), "SELECTVOIDTYPE$WINDOW");
  w->procedure = "SelectVoidType";
  w->open();
  while (w->accept()) {
    if (w->event() == ui::Event::AlertKey && (w->keyCode() == ui::Key::Up || w->keyCode() == ui::Key::Down)) {
      w->select(w->field() == w->feq("?VoidCheck") ? w->feq("?VoidTimesheets") : w->feq("?VoidCheck"));
    } else if (w->event() == ui::Event::Accepted && w->field() == w->feq("?VoidCheck")) {
      VoidKind = "V";
      w->post(ui::Event::CloseWindow);
    } else if (w->event() == ui::Event::Accepted && w->field() == w->feq("?VoidTimesheets")) {
      VoidKind = "S";
      w->post(ui::Event::CloseWindow);
    }
  }
}

void UpdateVoidCheck() {
  if (!VoidRightOk()) {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = fw::RequestCancelled;
    return;
  }
  const int request = GLOBALREQUEST;
  VoidCheckForm f;
  f.Run();
  if (request == fw::InsertRecord && GLOBALRESPONSE == fw::RequestCompleted) RefreshBatchLists = 1;
}

void SelectVoidBatch() {
  VoidBatchPicker p;
  p.Run();
}

void ConfirmCheck() {
  auto w = ui::loadWindow(cvnprtim_voids_templates(), "CONFIRMCHECK$WINDOW");
  w->procedure = "ConfirmCheck";
  w->open();
  while (w->accept()) {
    if (w->event() == ui::Event::Accepted && (w->field() == w->feq("?Yes") || w->field() == w->feq("?No"))) {
      CheckConfirmed = w->field() == w->feq("?Yes") ? 1 : 0;
      w->post(ui::Event::CloseWindow);
    }
  }
}

void SelectTimesheetToVoid() {
  if (!VoidRightOk()) return;
  TimesheetVoidTagging t;
  t.Run();
}

}  // namespace cvnpr
