// The hand-check form (UpdatePRHCheckHd): a type "H" entry of a payroll batch with its check number and
// date, net pay and withholdings, its deduction lines and its pay distribution lines; the employee typed
// by number or the first letters of a last name; Recalc, the checks of OK, the instant check; and the
// conversion of a timesheet into a hand check, undone when the form closes without OK.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "cvnpr/employees/employees.h"
#include "cvnpr/batches/batch_work.h"
#include "cvnpr/checks/hand_check.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/changes.h"
#include "platform/framework/components.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/globals.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprtim_handcheck);

namespace cvnpr {
namespace {

enum HcFormProcedure { kHcfEmployee = 1, kHcfDeduction = 2, kHcfDistribution = 3 };

// The pay distribution list: each line's distribution as text.
class HcDistributionList : public fw::BrowseClass {
 public:
  explicit HcDistributionList(fw::WindowManager& wm)
      : fw::BrowseClass(wm, PRTD.file(),
                        {.list = "?DistList", .select = "", .insert = "?Insert:2", .change = "?Change:2", .del = "?Delete:2",
                         .updateProcedure = kHcfDistribution, .stripe = true}) {}
  std::string distribution;
  std::int32_t rangeID = 0;

  void SetQueueRecord() override {
    const std::string type = PRTD.DetailType.clip();
    std::string d;
    if (type == "G/L Account") {
      GLM.Account = PRTD.GLAccount.view();
      std::string name;
      if (fw::access(GLM.file()).TryFetch(GLM.KEYACCOUNT) == fw::Level::Benign) name = GLM.Description.clip();
      d = PRTD.GLAccount.clip() + "-" + name;
    } else if (type == "Job") {
      d = "Job " + PRTD.JobID.clip() + "  Code " + PRTD.CostCode.clip();
    } else {
      d = "Equip " + PRTD.EquipmentID.clip() + "  Category " + PRTD.CostCategory.clip();
    }
    distribution = d.substr(0, 30);
  }
};

class HandCheckForm : public FramedWindow {
 public:
  HandCheckForm()
      : FramedWindow(fw::WindowDesc{
            .procedure = "UpdatePRHCheckHd",
            .templateFile = "cvnpr$cvnprtim",
            .label = "UPDATEPRHCHECKHD$FORM",
            .primary = &PRTH.file(),
            .files = {&PRTD.file(), &PRHCD.file(), &PRB.file(), &PRE.file(), &PRTH1.file(), &PRTR.file(), &USR.file(),
                      &SYS.file(), &GLM.file(), &PRTDA.file(), &PRD.file(), &PRED.file(), &PRP.file(), &PRPD.file(),
                      &PLG.file(), &NET.file(), &CTRL.file(), &GLBK.file()},
            .historyKey = 734,
            .history = {"?PRTH:CheckNo", "?PRTH:CheckDate", "?PRTH:EndDate", "?PRTH:NetPay", "?PRTH:Federal", "?PRTH:State",
                        "?PRTH:Local", "?PRTH:SocSec", "?PRTH:Medicare", "?PRTH:SDI", "?PRTH:Tier2", "?PRTH:FICAMatch"},
            .insertOnOpen = true}) {
    SetProcedure(kHcfEmployee, [] { CallExport("BrowsePREmp"); });
    SetProcedure(kHcfDeduction, [this] {
      CallExport("UpdatePRHCkDet");
      totalsDue_ = true;
    });
    SetProcedure(kHcfDistribution, [this] {
      CallExport("UpdateHCheckDist");
      totalsDue_ = true;
    });
  }

  int Init() override {
    batchText_ = PRTH.BatchID.clip();
    SetWindow(ui::loadWindow(cvnprtim_handcheck_templates(), "UPDATEPRHCHECKHD$FORM"));
    ui::Window& w = W();
    w.bindUse("?EnteredEmployee", ui::bind(enteredEmployee_));
    w.bindUse("?NameList", ui::bind(nameChoice_));
    w.bindUse("?DedTotal", ui::bind(dedTotal_));
    w.bindUse("?DistTotal", ui::bind(distTotal_));
    w.bindUse("?GrossPay", ui::bind(grossPay_));
    w.bindUse("?EmployeePaidSUTA", ui::bind(paidSUTA_));
    w.bindUse("?EmployeePaidLB", ui::bind(paidLB_));
    w.bindUse("?EmployeePaidWC", ui::bind(paidWC_));

    deductions_.AddSortOrder(&PRHCD.KEYTIMESHEETID);
    deductions_.AddRange("PRHCD:TimesheetID", rt::Ref::of(dedRange_));
    deductions_.AddField("PRHCD:Description");
    deductions_.AddField("PRHCD:Amount");
    deductions_.AddField("PRHCD:RecordID");
    distribution_.AddSortOrder(&PRTD.KEYTIMESHEETID);
    distribution_.AddRange("PRTD:TimesheetID", rt::Ref::of(distribution_.rangeID));
    distribution_.AddField(rt::Ref::of(distribution_.distribution));
    distribution_.AddField("PRTD:Amount");
    distribution_.AddField("PRTD:DetailID");

    const std::string suffix = " in Batch (" + std::to_string(PRB.BatchID) + ") " + PRB.Description.clip();
    desc.viewCaption = "View Record" + suffix;
    desc.insertCaption = "Adding a Handcheck" + suffix;
    desc.changeCaption = "Changing a Handcheck" + suffix;
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    if (!Opening()) return fw::Level::Notify;
    frame.Open(*this, {OkControl});
    return rc;
  }

  // A new hand check: the caller's batch, type "H", employer FICA matched.
  void PrimeFields() override {
    PRTH.BatchID = !batchText_.empty() ? batchText_ : std::to_string(PRB.BatchID);
    PRTH.Type = "H";
    PRTH.FICAMatch = 1;
  }

  int Kill() override {
    if (converting_ && !conversionDone_) RestoreTimesheet();
    if (Request == fw::InsertRecord && Response != fw::RequestCompleted && id_ != 0 && !HeaderStored())
      DiscardLines();
    return FramedWindow::Kill();
  }

  // A new hand check whose instant check was printed stays when the form is cancelled: the check exists
  // on paper and its entry must not vanish from the batch.
  int TakeCancel() override {
    if (Request == fw::InsertRecord && StoredPrintCount() > 0) {
      SetResponse(fw::RequestCancelled);
      return fw::Level::Benign;
    }
    return FramedWindow::TakeCancel();
  }

  int TakeEvent() override {
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F2) {
      const int f = Field();
      if (f == Feq("?EnteredEmployee")) return PressFrom("?CallLookup");
      if (f == Feq("?PRTH:CheckDate")) return PressFrom("?CheckDateCalendar");
      if (f == Feq("?PRTH:EndDate")) return PressFrom("?EndDateCalendar");
    }
    const int rc = FramedWindow::TakeEvent();
    if (totalsDue_) {
      totalsDue_ = false;
      Sum();
      W().display();
    }
    return rc;
  }

  int TakeSelected() override {
    const int f = Field();
    if (f == Feq("?PRTH:CheckDate") && static_cast<long>(PRTH.CheckDate) == 0) {
      PRTH.CheckDate = rt::today();
      W().display();
    } else if (f == Feq("?PRTH:EndDate") && static_cast<long>(PRTH.EndDate) == 0) {
      PRTH.EndDate = static_cast<long>(PRTH.CheckDate);
      W().display();
    } else if (f == Feq("?NameList") && Request == fw::InsertRecord) {
      const std::string typed = rt::clip(enteredEmployee_.substr(0, 10));
      if ((typed != std::to_string(PRTH.EmployeeID) && !typed.empty()) || (PRTH.EmployeeID == 0 && !typed.empty()))
        EmployeeFromEntered();
    }
    return FramedWindow::TakeSelected();
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f == OkControl && Request != fw::ViewRecord && !InAcceptAll()) {
      Update();
      if (!OkChecks()) return fw::Level::Notify;
    }
    const int rc = FramedWindow::TakeAccepted();
    if (rc != fw::Level::Benign || f == OkControl || InAcceptAll()) return rc;
    AfterField(f);
    return rc;
  }

 private:
  fw::BrowseClass deductions_{*this, PRHCD.file(),
                              {.list = "?DedList", .select = "", .insert = "?Insert", .change = "?Change", .del = "?Delete",
                               .updateProcedure = kHcfDeduction, .stripe = true}};
  HcDistributionList distribution_{*this};
  std::uint32_t dedRange_ = 0;
  unsigned long id_ = 0;
  std::string batchText_;
  std::string enteredEmployee_;   // what the user typed: a number or the first letters of a last name (10)
  std::string nameChoice_;
  rt::Decimal dedTotal_, distTotal_, grossPay_, paidSUTA_, paidLB_, paidWC_;
  bool totalsDue_ = false, converting_ = false, conversionDone_ = false;
  std::vector<PRTIMDET_Record> restore_;
  std::vector<std::uint32_t> convertedDeductions_;
  PRTIMHD_Record original_{};

  int PressFrom(const char* use) {
    Press(Feq(use));
    return fw::Level::Notify;
  }
  void Enable(const char* use, bool on) {
    if (const int feq = Feq(use)) W()[feq].disable = !on;
  }

  // False when the form must not open (a timesheet that could not be turned into a hand check).
  bool Opening() {
    ui::Window& w = W();
    id_ = PRTH.TimesheetID;
    dedRange_ = static_cast<std::uint32_t>(id_);
    distribution_.rangeID = static_cast<std::int32_t>(id_);
    if (Request == fw::ChangeRecord && PRTH.Type.clip() == "T" && !Convert()) return false;
    USR.UserID = USERID.view();
    if (db::get(USR.KEYUSERID) && USR.EnterHandchecks == 0) w.setHide(Feq("?PrintCheck"), true);
    BuildNameList();
    if (Request != fw::InsertRecord) {
      enteredEmployee_ = std::to_string(PRTH.EmployeeID);
      Enable("?CallLookup", false);
      if (ReadEmployee(PRTH.EmployeeID) && PRE.FICA == 0) SetFica(false);
    }
    if (Request != fw::InsertRecord) {
      for (const char* u : {"?EnteredEmployee", "?NameList"}) Enable(u, false);
    }
    // a hand check only viewed is not changed: no retrieval, recalculation or printing
    if (Request == fw::ViewRecord)
      for (const char* u : {"?Retrieve", "?Recalc", "?PrintCheck"}) Enable(u, false);
    db::clear(SYS.file());
    if (db::set(SYS.file()) && db::next(SYS.file()) && SYS.PayrollType == 1) {
      w.at("?PRTH:FICAMatch").text = "Force Employer Paid Tier I Amounts to Match Entered Amounts";
      w.setHide(Feq("?PromptTier2"), false);
      w.setHide(Feq("?PRTH:Tier2"), false);
      w.at("?PromptSocSec").text = "Tier I";
    }
    Sum();
    w.display();
    return true;
  }

  bool ReadEmployee(std::uint16_t id) {
    PRE.EmployeeID = id;
    if (id != 0 && db::get(PRE.KEYEMPLOYEEID)) {
      nameChoice_ = std::to_string(id);
      return true;
    }
    nameChoice_.clear();
    return false;
  }

  void BuildNameList() {
    std::vector<ui::ListItem> items{{"", ""}};
    db::clear(PRE.file());
    if (db::set(PRE.KEYEMPLOYEENAME))
      while (db::next(PRE.file())) items.push_back({PRE.FullName.clip().substr(0, 30), std::to_string(PRE.EmployeeID)});
    W().at("?NameList").items = std::move(items);
    ReadEmployee(PRTH.EmployeeID);
  }

  void SetFica(bool on) {
    for (const char* u : {"?PRTH:SocSec", "?PRTH:Medicare", "?PRTH:FICAMatch"}) Enable(u, on);
    PRTH.FICAMatch = on ? 1 : 0;
  }

  // Totals of the lists and the gross pay.
  void Sum() {
    dedTotal_ = rt::Decimal();
    db::clear(PRHCD.file());
    PRHCD.TimesheetID = static_cast<std::uint32_t>(id_);
    if (db::set(PRHCD.KEYTIMESHEETID, PRHCD.KEYTIMESHEETID))
      while (db::next(PRHCD.file()) && PRHCD.TimesheetID == static_cast<std::uint32_t>(id_))
        dedTotal_ = dedTotal_ + PRHCD.Amount.value();
    distTotal_ = paidSUTA_ = paidLB_ = paidWC_ = rt::Decimal();
    const auto ts = static_cast<std::int32_t>(id_);
    db::clear(PRTDA.file());
    PRTDA.TimesheetID = ts;
    if (db::set(PRTDA.KEYTIMESHEETID, PRTDA.KEYTIMESHEETID))
      while (db::next(PRTDA.file()) && PRTDA.TimesheetID == ts) {
        distTotal_ = distTotal_ + PRTDA.Amount.value();
        paidSUTA_ = paidSUTA_ + PRTDA.SUTAWithheld.value();
        paidLB_ = paidLB_ + PRTDA.LBWithheld.value();
        paidWC_ = paidWC_ + PRTDA.WCWithheld.value();
      }
    Gross();
  }
  rt::Decimal Withheld() const {
    return PRTH.Federal.value() + PRTH.State.value() + PRTH.Local.value() + PRTH.SocSec.value() + PRTH.Medicare.value() +
           PRTH.Tier2.value() + PRTH.SDI.value();
  }
  void Gross() { grossPay_ = PRTH.NetPay.value() + Withheld() + dedTotal_ + paidWC_ + paidLB_ + paidSUTA_; }

  // ---- the employee ------------------------------------------------------------------------------
  void ClearEmployee() {
    PRTH.EmployeeID = 0;
    enteredEmployee_ = "";
    nameChoice_.clear();
    W().display();
    Select(Feq("?EnteredEmployee"));
  }

  void EmployeeFromEntered() {
    const std::string typed = rt::clip(enteredEmployee_.substr(0, 10));
    if (typed.empty()) return;
    const bool number = std::all_of(typed.begin(), typed.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (number) {
      // a number no employee can have (past the 16 bits of an employee number) is not found
      const unsigned long n = typed.size() > 6 ? 70000ul : std::stoul(typed);
      if (n > 65535) return AcceptEmployee(true);
      PRTH.EmployeeID = static_cast<std::uint16_t>(n);
      return AcceptEmployee(false);
    }
    const auto [count, first] = MatchLastName(typed);
    if (count == 0) return AcceptEmployee(true);
    PRTH.EmployeeID = first;
    enteredEmployee_ = std::to_string(first);
    nameChoice_ = std::to_string(first);
    W().display();
    AcceptEmployee(false);
    if (count > 1 && PRTH.EmployeeID == first) Select(Feq("?NameList"));
  }

  // The employee of PRTH:EmployeeID taken for the hand check (`unknown`: the typed text names nobody).
  void AcceptEmployee(bool unknown) {
    if (unknown || !ReadEmployee(PRTH.EmployeeID)) {
      PRE.EmployeeID = 0;
      if (Run(kHcfEmployee, fw::SelectRecord) != fw::RequestCompleted) {
        PRTH.EmployeeID = 0;
        nameChoice_.clear();
        W().display();
        Select(Feq("?EnteredEmployee"));
        return;
      }
      PRTH.EmployeeID = PRE.EmployeeID;
      ReadEmployee(PRTH.EmployeeID);
    }
    enteredEmployee_ = std::to_string(PRTH.EmployeeID);
    if (Request == fw::InsertRecord) {
      db::clear(PRTH1.file());
      PRTH1.BatchID = PRTH.BatchID;
      PRTH1.EmployeeID = PRTH.EmployeeID;
      if (db::set(PRTH1.KEYBATCHEMPLOYEE, PRTH1.KEYBATCHEMPLOYEE))
        while (db::next(PRTH1.file()) && PRTH1.BatchID.clip() == PRTH.BatchID.clip() && PRTH1.EmployeeID == PRTH.EmployeeID) {
          if (PRTH1.TimesheetID == PRTH.TimesheetID || PRTH1.Type.clip() == "T") continue;
          ui::Message("A handcheck for Employee " + std::to_string(PRTH.EmployeeID) +
                          " has already been entered|in this batch. Please enter another employee.",
                      "Duplicate Employee", ui::Icon::Exclamation);
          return ClearEmployee();
        }
      if (PRE.Status == 0) {
        ui::Beep();
        ui::Message("This employee has been marked Inactive.  Timesheets |cannot be entered for inactive employees.",
                    "Inactive Employee", ui::Icon::Exclamation);
        return ClearEmployee();
      }
    }
    SetFica(PRE.FICA != 0);
    if (Request == fw::InsertRecord && PRE.Executive == 1 && EXECPR == 0) {
      ui::Beep();
      ui::Message("User " + std::string(USERID.clip()) + " is not authorized to insert |handchecks for this executive.",
                  "Access Denied", ui::Icon::Exclamation);
      return ClearEmployee();
    }
    nameChoice_ = std::to_string(PRTH.EmployeeID);
    W().display();
  }

  // ---- fields ------------------------------------------------------------------------------------
  void AfterField(int f) {
    if (f == Feq("?EnteredEmployee")) {
      EmployeeFromEntered();
    } else if (f == Feq("?NameList")) {
      if (nameChoice_.empty()) return;
      PRTH.EmployeeID = static_cast<std::uint16_t>(std::stoul(nameChoice_));
      enteredEmployee_ = nameChoice_;
      AcceptEmployee(false);
    } else if (f == Feq("?CallLookup")) {
      Update();
      PRE.EmployeeID = PRTH.EmployeeID;
      if (Run(kHcfEmployee, fw::SelectRecord) == fw::RequestCompleted) {
        PRTH.EmployeeID = PRE.EmployeeID;
        AcceptEmployee(false);
      }
      W().display();
    } else if (f == Feq("?CheckDateCalendar") || f == Feq("?EndDateCalendar")) {
      Update();
      const bool check = f == Feq("?CheckDateCalendar");
      fw::CalendarClass cal;
      if (cal.Ask("Select a Date", check ? static_cast<long>(PRTH.CheckDate) : static_cast<long>(PRTH.EndDate)) ==
          fw::RequestCompleted) {
        if (check) PRTH.CheckDate = cal.SelectedDate;
        else PRTH.EndDate = cal.SelectedDate;
      }
      W().display();
    } else if (f == Feq("?PRTH:CheckNo")) {
      CheckNumberAccepted();
    } else if (f == Feq("?Recalc")) {
      Update();
      PRTH.NetPay = distTotal_ - (Withheld() + dedTotal_ + paidSUTA_ + paidLB_ + paidWC_);
      Gross();
      W().display();
    } else if (f == Feq("?Retrieve")) {
      Update();
      RetrieveStandardDeductions(distTotal_);
      deductions_.ResetFromTop();
      distribution_.ResetFromTop();   // a line of hours was given its pay
      Sum();
      W().display();
    } else if (f == Feq("?PrintCheck")) {
      Update();
      Sum();
      const std::string focus = PrintInstantHandCheck(grossPay_, distTotal_);
      W().display();
      if (!focus.empty()) Select(Feq(focus));
    } else {
      for (const char* u : {"?PRTH:NetPay", "?PRTH:Federal", "?PRTH:State", "?PRTH:Local", "?PRTH:SocSec", "?PRTH:Medicare",
                            "?PRTH:SDI", "?PRTH:Tier2"})
        if (f == Feq(u)) {
          Gross();
          W().display();
          break;
        }
    }
  }

  void CheckNumberAccepted() {
    if (PRTH.CheckNo.blank()) return;
    db::clear(PRTR.file());
    PRTR.CheckNo = PRTH.CheckNo.view();
    if (!db::set(PRTR.KEYCHECKNO, PRTR.KEYCHECKNO)) return;
    while (db::next(PRTR.file()) && PRTR.CheckNo.clip() == PRTH.CheckNo.clip()) {
      if (PRTR.Paid != 1) continue;
      if (ui::Message("Check Number " + PRTH.CheckNo.clip() + " has already been posted.  |Are you sure you want to use this check number?",
                      "Duplicate Check Number Warning", ui::Icon::Exclamation, "&No|&Yes") != 2) {
        PRTH.CheckNo = "";
        W().display();
        Select(Feq("?PRTH:CheckNo"));
      }
      return;
    }
  }

  // ---- OK ----------------------------------------------------------------------------------------
  bool OkChecks() {
    Sum();
    if (grossPay_ != distTotal_) {
      ui::Beep();
      ui::Message("The Total Gross Pay figure must match the |Total of all Pay Distributions.", "Entry Error!",
                  ui::Icon::Exclamation);
      W().display();
      Select(Feq("?PRTH:NetPay"));
      return false;
    }
    if (PRTH.EmployeeID == 0) {
      ui::Beep();
      ui::Message("Please enter an Employee.", "Entry Error!", ui::Icon::Exclamation);
      Select(Feq("?EnteredEmployee"));
      return false;
    }
    // job timesheet links are cleared on every line; a line is taxable unless marked otherwise
    bool taxable = false;
    std::vector<std::uint32_t> linked;
    const auto ts = static_cast<std::int32_t>(id_);
    db::clear(PRTDA.file());
    PRTDA.TimesheetID = ts;
    if (db::set(PRTDA.KEYTIMESHEETID, PRTDA.KEYTIMESHEETID))
      while (db::next(PRTDA.file()) && PRTDA.TimesheetID == ts) {
        if (PRTDA.NonTaxable == 0) taxable = true;
        if (PRTDA.JobTimesheetID != 0) linked.push_back(PRTDA.DetailID);
      }
    for (std::uint32_t detail : linked) {
      PRTDA.DetailID = detail;
      if (!db::get(PRTDA.KEYDETAILID)) continue;
      PRTDA.JobTimesheetID = 0;
      if (!db::put(PRTDA.file())) ui::Message(rt::error() + " Saving PRTimDet");
    }
    const bool taxes = !(PRTH.Federal.value().isZero() && PRTH.State.value().isZero() && PRTH.Local.value().isZero() &&
                         PRTH.SocSec.value().isZero() && PRTH.Medicare.value().isZero());
    if (taxes && !taxable) {
      ui::Message("You have entered tax amounts but none of the entered|pay distribution line items are designated as'Taxable'.  "
                  "|Please correct the situation.",
                  "No Taxable Pay Distribution Line Items", ui::Icon::Information);
      return false;
    }
    conversionDone_ = true;
    if (Request == fw::InsertRecord) RefreshBatchLists = 1;
    return true;
  }

  // ---- storage ----------------------------------------------------------------------------------
  bool HeaderStored() {
    PRTH1.TimesheetID = static_cast<std::uint32_t>(id_);
    return db::get(PRTH1.KEYTIMESHEETID);
  }
  int StoredPrintCount() {
    PRTH1.TimesheetID = static_cast<std::uint32_t>(id_);
    return db::get(PRTH1.KEYTIMESHEETID) ? PRTH1.InstantCheckPrinted : 0;
  }

  // Removes the lines of a new hand check that was not kept.
  void DiscardLines() {
    constexpr const char* what = "The removal of the hand check's lines";
    constexpr const char* stays = "The lines stay stored without their hand check.";
    if (!fw::BeginChanges({&PRTD.file(), &PRHCD.file()}, 5, what, stays, true)) return;
    DeleteDistribution();
    std::vector<std::uint32_t> ids;
    db::clear(PRHCD.file());
    PRHCD.TimesheetID = static_cast<std::uint32_t>(id_);
    if (db::set(PRHCD.KEYTIMESHEETID, PRHCD.KEYTIMESHEETID))
      while (db::next(PRHCD.file()) && PRHCD.TimesheetID == static_cast<std::uint32_t>(id_)) ids.push_back(PRHCD.RecordID);
    DeleteDeductions(ids);
    fw::CommitChanges(what, stays);
  }
  void DeleteDistribution() {
    std::vector<std::uint32_t> ids;
    const auto ts = static_cast<std::int32_t>(id_);
    db::clear(PRTDA.file());
    PRTDA.TimesheetID = ts;
    if (db::set(PRTDA.KEYTIMESHEETID, PRTDA.KEYTIMESHEETID))
      while (db::next(PRTDA.file()) && PRTDA.TimesheetID == ts) ids.push_back(PRTDA.DetailID);
    for (std::uint32_t id : ids) {
      PRTDA.DetailID = id;
      if (db::get(PRTDA.KEYDETAILID) && !db::del(PRTDA.file())) ui::Message(rt::error() + " Deleting PRTimDet");
    }
  }
  static void DeleteDeductions(const std::vector<std::uint32_t>& ids) {
    for (std::uint32_t id : ids) {
      PRHCD.RecordID = id;
      if (db::get(PRHCD.KEYRECORDID) && !db::del(PRHCD.file())) ui::Message(rt::error() + " Deleting PRHCkDet");
    }
  }

  // ---- conversion of a timesheet ------------------------------------------------------------------
  // The timesheet's lines become the hand check's, in one transaction; false when nothing was
  // converted (the form then does not open).
  bool Convert() {
    constexpr const char* what = "Turning the timesheet into a hand check";
    constexpr const char* kept = "The timesheet was left as it was.";
    if (!fw::BeginChanges({&PRTD.file(), &PRHCD.file()}, 5, what, kept)) return false;
    converting_ = true;
    original_ = PRTH.record();
    original_.Type = "T";
    Enable("?Cancel", false);
    PRTH.Type = "H";
    PRTH.FICAMatch = 1;
    const auto ts = static_cast<std::int32_t>(id_);
    db::clear(PRTDA.file());
    PRTDA.TimesheetID = ts;
    if (db::set(PRTDA.KEYTIMESHEETID, PRTDA.KEYTIMESHEETID))
      while (db::next(PRTDA.file()) && PRTDA.TimesheetID == ts) restore_.push_back(PRTDA.record());
    for (const PRTIMDET_Record& line : restore_) {
      PRTDA.DetailID = line.DetailID;
      if (!db::get(PRTDA.KEYDETAILID)) continue;
      if (line.RecordType == 5) {
        db::clear(PRHCD.file());
        if (!db::primeAutoNumber(PRHCD.KEYRECORDID)) {
          ui::Message(rt::error() + " Autoincrementing PRHCkDet");
          continue;
        }
        PRHCD.TimesheetID = static_cast<std::uint32_t>(id_);
        PRHCD.EmployeeID = PRTH.EmployeeID;
        PRHCD.Description = line.Description.clip();
        PRHCD.Amount = line.Amount.value();
        PRHCD.DedNumber = line.DedNumber;
        if (!db::add(PRHCD.file())) {
          ui::Message(rt::error() + " Inserting PRHCkDet");
          continue;
        }
        convertedDeductions_.push_back(PRHCD.RecordID);
        if (!db::del(PRTDA.file())) ui::Message(rt::error() + " Deleting PRTimDet");
        continue;
      }
      if (line.RecordType == 1) {
        const rt::Decimal reg = rt::Decimal::fromDouble(line.RegHours.value().toDouble() * line.RegRate, 2);
        const rt::Decimal ovt = rt::Decimal::fromDouble(line.OvtHours.value().toDouble() * line.OvtRate, 2);
        const rt::Decimal prem = rt::Decimal::fromDouble(line.PremiumHours.value().toDouble() * line.PremiumRate, 2);
        PRTDA.RegEarnings = reg;
        PRTDA.OvtEarnings = ovt;
        PRTDA.PremiumEarnings = prem;
        PRTDA.Amount = reg + ovt + prem;
      } else if (line.RecordType == 4) {
        PRTDA.NonTaxable = 1;
      }
      PRTDA.RecordType = 2;
      if (!db::put(PRTDA.file())) ui::Message(rt::error() + " Saving PRTimDet");
    }
    if (fw::CommitChanges(what, kept)) return true;
    // Nothing of it was kept: the timesheet is as it was, and there is nothing to restore.
    PRTH.record() = original_;
    converting_ = false;
    restore_.clear();
    convertedDeductions_.clear();
    return false;
  }

  // Closing an unfinished conversion: the timesheet's lines as they were (new line numbers), the
  // deduction lines the conversion made removed, and the header a timesheet again.
  void RestoreTimesheet() {
    constexpr const char* what = "Restoring the timesheet";
    constexpr const char* stays = "The timesheet keeps the lines of the hand check it was being turned into.";
    if (!fw::BeginChanges({&PRTD.file(), &PRHCD.file(), &PRTH.file()}, 5, what, stays, true)) return;
    DeleteDistribution();
    DeleteDeductions(convertedDeductions_);
    for (const PRTIMDET_Record& line : restore_) {
      db::clear(PRTDA.file());
      if (!db::primeAutoNumber(PRTDA.KEYDETAILID)) {
        ui::Message(rt::error() + " Autoincrementing PRTimDet");
        continue;
      }
      const std::uint32_t detail = PRTDA.DetailID;
      PRTDA.record() = line;
      PRTDA.DetailID = detail;
      if (!db::add(PRTDA.file())) ui::Message(rt::error() + " Inserting PRTimDet");
    }
    PRTH1.TimesheetID = static_cast<std::uint32_t>(id_);
    if (db::get(PRTH1.KEYTIMESHEETID) && PRTH1.Type.clip() != "T") {
      const std::uint8_t printed = PRTH1.InstantCheckPrinted;
      PRTH1.record() = original_;
      PRTH1.InstantCheckPrinted = printed;
      if (!db::put(PRTH1.file())) ui::Message(rt::error() + " Saving PRTimHd");
    }
    fw::CommitChanges(what, stays);
  }
};

}  // namespace

void UpdatePRHCheckHd() {
  if (!HandcheckRightOk() || !PayrollRightsOk(kSeePayAmounts)) {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = fw::RequestCancelled;
    return;
  }
  HandCheckForm form;
  form.Run();
}

}  // namespace cvnpr
