// The union transactions window (BrowsePRUnTran): the posted paychecks, and for the one highlighted
// its union transactions (added, changed and deleted through UpdatePRUnTran) and its pay lines, whose
// wage table is changed in place. And the union transaction form (UpdatePRUnTran), which stores what
// the user typed and computes nothing.
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "cvnpr/employees/child_forms.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/module.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/setup/entry_checks.h"
#include "cvnpr/union/union_forms.h"
#include "cvnpr/frame/user_rights.h"
#include "platform/data/globals.h"
#include "platform/data/sendto.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/data/tables/suite.h"
#include "platform/framework/browse.h"
#include "platform/framework/components.h"
#include "platform/framework/eip.h"
#include "platform/framework/lookup.h"
#include "platform/rt/expr.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprunion_forms);

namespace cvnpr {

std::string& UnionTransCaption() {
  static std::string caption;
  return caption;
}

namespace {

// The number a fringe id held as text names: " 7" is 7; a text with anything but digits is 0.
std::uint32_t untrFringeNumber(std::string_view text) {
  const std::string t = rt::trim(text);
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return 0;
  return static_cast<std::uint32_t>(std::strtoul(t.c_str(), nullptr, 10));
}

// The description of a wage table, "Not Defined" when there is no such table (the PRUT buffer holds
// the table read, cleared when none).
std::string untrTableName(std::uint16_t table) {
  db::clear(PRUT);
  PRUT.TableID = table;
  if (table != 0 && db::get(PRUT.KEYTABLEID)) return PRUT.Description.clip();
  db::clear(PRUT);
  return "Not Defined";
}

std::string untrFringeName(std::string_view fringe) {
  db::clear(PRF);
  PRF.FringeID = untrFringeNumber(fringe);
  if (db::get(PRF.KEYFRINGEID)) return PRF.Description.clip();
  db::clear(PRF);
  return "Not Defined";
}

// Where a pay line was charged: its account, its job and cost code, or its equipment.
std::string untrDistribution() {
  const std::string type = PRDET.DetailType.clip();
  std::string out;
  if (type == "G/L Account") {
    out = "Account: " + std::string(PRDET.GLAccount.view());
  } else if (type == "Job") {
    const std::string code(PRDET.CostCode.view());
    const std::size_t len = std::min<std::size_t>(::data::costCodeLength(), code.size());
    out = "Job: " + PRDET.JobID.clip() + " " + code.substr(0, len) + (code.size() > 10 ? code.substr(10, 4) : "");
  } else if (type == "Equipment") {
    out = "Equipment: " + PRDET.EquipmentID.clip() + " " + std::string(PRDET.CostCategory.view());
  }
  return out.substr(0, std::min<std::size_t>(50, out.size()));
}

class UnionTransactions : public FramedWindow {
 public:
  UnionTransactions()
      : FramedWindow(fw::WindowDesc{.procedure = "BrowsePRUnTran",
                                    .templateFile = "cvnpr$cvnprunion",
                                    .label = "UNTRAN$BROWSE",
                                    .files = {&PRTR.file(), &PRE.file(), &PRUNTR.file(), &PRDET.file(), &PRUT.file(),
                                              &PRF.file()},
                                    .ok = "",
                                    .cancel = ""}) {
    SetProcedure(1, UpdatePRUnTran);
    SetProcedure(2, [] { CallExport("BrowsePRUnTransListLimits"); });
  }

  // The paychecks, limited by employee and period end date.
  struct Paychecks : fw::BrowseClass {
    using fw::BrowseClass::BrowseClass;
  } paychecks{*this, PRTR.file(),
              {.list = "?PaycheckList", .select = "", .insert = "", .change = "", .del = "", .stripe = true}};

  // The union transactions of the highlighted paycheck.
  struct Fringes : fw::BrowseClass {
    using fw::BrowseClass::BrowseClass;
    UnionTransactions* owner = nullptr;
    rt::FString<30> UnionName, FringeDescription;
    void SetQueueRecord() override {
      const PRUNTABL_Record table = PRUT.record();
      const PRFRINGE_Record fringe = PRF.record();
      UnionName = untrTableName(PRUNTR.UnionID);
      FringeDescription = untrFringeName(PRUNTR.FringeID.view());
      PRUT.record() = table;
      PRF.record() = fringe;
    }
    // A new row belongs to the highlighted paycheck, and to its employee.
    void PrimeRecord() override {
      fw::BrowseClass::PrimeRecord();
      PRUNTR.EmployeeID = owner->paycheckEmployee;
    }
    int Ask(int request) override {
      if (request == fw::InsertRecord || request == fw::ChangeRecord)
        UnionTransCaption() = "Period Ending " + rt::format(long(owner->paycheckEnd), "@d1");
      return fw::BrowseClass::Ask(request);
    }
  } fringes{*this, PRUNTR.file(), {.list = "?UnionList", .select = "", .updateProcedure = 1, .stripe = true}};

  // The pay lines of the highlighted paycheck; only their wage table changes, in place.
  struct Lines : fw::BrowseClass {
    using fw::BrowseClass::BrowseClass;
    rt::FString<50> DetailDistribution;
    rt::FString<30> TableDescription;
    void SetQueueRecord() override {
      const PRUNTABL_Record table = PRUT.record();
      DetailDistribution = untrDistribution();
      TableDescription = untrTableName(PRDET.FRTable);
      PRUT.record() = table;
    }
  } lines{*this, PRDET.file(),
          {.list = "?DetailList", .select = "", .insert = "", .change = "?DetailChange", .del = "", .stripe = true}};

  // The wage table of a pay line, chosen from every wage table.
  struct TableEditor : fw::EditDropListClass {
    void CreateControl(ui::Window& w, const std::string& use, rt::Ref ref) override {
      std::string items = "|#0";
      db::clear(PRUT);
      if (db::set(PRUT.KEYTABLEID))
        while (db::next(PRUT)) {
          std::string id = std::to_string(PRUT.TableID);
          items += "|" + std::string(id.size() < 7 ? 7 - id.size() : 0, ' ') + id + "  " +
                   rt::replaceAll(PRUT.Description.clip(), "|", "/") + "|#" + id;
        }
      Items = items;
      fw::EditDropListClass::CreateControl(w, use, ref);
    }
  };
  fw::BrowseEIPManager eip;

  std::uint8_t LimByEmp = 0, LimByDate = 0;
  std::uint16_t EmpLim = 0;
  std::int32_t DateLim = 0;
  std::string LOCEmployee;
  std::int32_t transLimit = -1;     // the highlighted paycheck's transaction (-1: none)
  std::uint16_t paycheckEmployee = 0;
  std::int32_t paycheckEnd = 0;
  std::string paycheckName;
  fw::FileDropComboClass employeeDrop;
  bool bound = false;
  int sendTo = 0, pickDate = 0, print = 0;

  int Init() override {
    Errors = &cvnpr::Errors();
    const int request = GLOBALREQUEST;
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    CloseResponse = request == fw::SelectRecord ? fw::RequestCancelled : fw::RequestCompleted;
    ui::Window& w = W();
    rt::pushBind();
    bound = true;
    rt::bind("LimByEmp", LimByEmp);
    rt::bind("EmpLim", EmpLim);
    rt::bind("LimByDate", LimByDate);
    rt::bind("DateLim", DateLim);
    w.bindUse("?LimByEmp", ui::bind(LimByEmp));
    w.bindUse("?LimByDate", ui::bind(LimByDate));
    w.bindUse("?DateLim", ui::bindValue(DateLim));
    w.bindUse("?LOC:Employee", ui::bind(LOCEmployee));
    sendTo = w.feq("?SendTo");
    pickDate = w.feq("?PickDate");
    print = w.feq("?PrintListing");

    paychecks.AddSortOrder(&PRTR.KEYEMPLOYEEID);
    paychecks.AppendOrder("-PRTR:PeriodEndDate");
    paychecks.AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRTR:EmployeeID"));
    paychecks.AddJoin(PRE.file(), PRE.KEYEMPLOYEEID);
    paychecks.SetFilter(
        "((~LimByEmp OR (LimByEmp AND PRTR:EmployeeID=EmpLim)) AND (~LimByDate OR (LimByDate AND "
        "PRTR:PeriodEndDate=DateLim)))");
    for (rt::Ref r : {rt::Ref::of(DateLim), rt::Ref::of(EmpLim), rt::Ref::of(LimByDate), rt::Ref::of(LimByEmp)})
      paychecks.AddResetField(r);
    paychecks.AddField("PRTR:EmployeeID");
    paychecks.AddField("PRE:FullName");
    paychecks.AddField("PRTR:PeriodEndDate");
    paychecks.AddField("PRTR:TransID");
    paychecks.Init();
    FollowPaycheck();

    fringes.owner = this;
    fringes.AddSortOrder(&PRUNTR.KEYTRANSID);
    fringes.AddRange("PRUNTR:TransID", rt::Ref::of(transLimit));
    fringes.AddResetField(rt::Ref::of(transLimit));
    fringes.AddField("PRUNTR:UnionID");
    fringes.AddField(rt::Ref::of(fringes.UnionName));
    fringes.AddField("PRUNTR:FringeID");
    fringes.AddField(rt::Ref::of(fringes.FringeDescription));
    fringes.AddField("PRUNTR:PostingDate");
    fringes.AddField("PRUNTR:Amount");
    fringes.AddField("PRUNTR:RecordID");
    fringes.AddField("PRUNTR:TransID");
    fringes.Init();
    if (sendTo) {
      fringes.Popup.AddSeparator();
      fringes.Popup.AddItemMimic("SendTo", *this, sendTo, "SendTo");
    }

    lines.AddSortOrder(&PRDET.KEYTRANSID);
    lines.AppendOrder("PRDET:Date");
    lines.AddRange("PRDET:TransID", rt::Ref::of(transLimit));
    lines.AddResetField(rt::Ref::of(transLimit));
    lines.AddField("PRDET:Date");
    lines.AddField(rt::Ref::of(lines.DetailDistribution));
    lines.AddField("PRDET:RegHours");
    lines.AddField("PRDET:OvtHours");
    lines.AddField("PRDET:PremiumHours");
    lines.AddField("PRDET:FRTable");
    lines.AddField(rt::Ref::of(lines.TableDescription));
    lines.AddField("PRDET:RecordID");
    lines.AddField("PRDET:TransID");
    if (Request != fw::ViewRecord) {
      eip.AddEditor(6, std::make_unique<TableEditor>());
      eip.TabAction = eip.EnterAction = eip.FocusLossAction = fw::EIPAction::Save;
      eip.ArrowAction = fw::EIPAction::Save | fw::EIPAction::Next | fw::EIPAction::Column;
      eip.Init(*this, lines);
    }
    lines.Init();
    if (Request == fw::ViewRecord)
      for (const char* c : {"?Insert", "?Change", "?Delete", "?DetailChange"}) w.setDisable(w.feq(c), true);
    // The listing's saved settings open where that report is part of the module.
    w.setDisable(print, !FindExport("BrowsePRUnTransListLimits"));

    employeeDrop.Init(*this, fw::FileDropDesc{.control = "?LOC:Employee",
                                              .table = &PRE.file(),
                                              .key = "KEYEMPLOYEENAME",
                                              .display = {"PRE:FullName"},
                                              .valueField = "PRE:EmployeeID",
                                              .target = rt::Ref::of(EmpLim)});
    std::vector<int> keep = {paychecks.ListControl, fringes.ListControl, lines.ListControl};
    for (int e : eip.EditorControls()) keep.push_back(e);
    frame.Open(*this, {});
    for (int k : keep) frame.nav.KeepKeys(k);
    w.setFocus(paychecks.ListControl);
    Reset(true);
    return rc;
  }

  // The tab lists follow the highlighted paycheck.
  void FollowPaycheck() {
    const bool has = paychecks.Records() > 0;
    const std::int32_t trans = has ? std::int32_t(PRTR.TransID) : -1;
    if (has) {
      paycheckEmployee = PRTR.EmployeeID;
      paycheckEnd = PRTR.PeriodEndDate;
      paycheckName = PRE.FullName.clip();
    }
    if (trans != transLimit) transLimit = trans;
  }

  void Reset(bool force) override {
    if (HasWindow() && !eip.Active()) FollowPaycheck();
    FramedWindow::Reset(force);
    if (HasWindow() && !eip.Active()) {
      FollowPaycheck();
      FramedWindow::Reset(false);
    }
    if (HasWindow() && sendTo) W().setDisable(sendTo, fringes.Records() == 0);
  }

  int TakeEvent() override {
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::Insert && fringes.InsertControl &&
        W().enabled(fringes.InsertControl) && !eip.Active()) {
      Press(fringes.InsertControl);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeEvent();
  }

  int TakeAccepted() override {
    const int f = Field();
    ui::Window& w = W();
    if (f && f == pickDate) {
      Update();
      fw::CalendarClass calendar;
      if (calendar.Ask("Select a Date", DateLim) == fw::RequestCompleted) {
        DateLim = static_cast<std::int32_t>(calendar.SelectedDate);
        w.display(w.feq("?DateLim"));
      }
      Reset(true);
      return fw::Level::Notify;
    }
    if (f && f == print) {
      Update();
      Run(2, 0);
      w.display(0);
      return fw::Level::Notify;
    }
    if (f && f == sendTo) {
      SendFringes();
      return fw::Level::Notify;
    }
    if (f && f == w.feq("?Help")) {
      w.pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }

  void SendFringes() {
    if (fringes.Records() == 0) return;
    fringes.SetFileLoaded(true);
    data::SendToRequest req;
    req.Version = 2;
    req.Header = "Fringe Benefits for Employee (" + std::to_string(paycheckEmployee) + ") " + paycheckName +
                 ", Period Ending " + rt::trim(rt::format(long(paycheckEnd), "@d2b"));
    req.CallingModule = &PRUNTR;
    req.Format = W()[fringes.ListControl].format.text;
    req.ListControl = fringes.ListControl;
    SendTo_Window(W()[fringes.ListControl], 528, req, 0);
  }

  int Kill() override {
    int rc = FramedWindow::Kill();
    if (bound) rt::popBind();
    bound = false;
    return rc;
  }
};

}  // namespace
}  // namespace cvnpr

void BrowsePRUnTran() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;   // paychecks' pay lines and fringe amounts
  (void)cvnprunion_forms_templates();
  cvnpr::UnionTransactions wm;
  wm.Run();
}

void UpdatePRUnTran() {
  using namespace cvnpr;
  if (!PayrollRightsOk(kSeePayAmounts)) return;
  (void)cvnprunion_forms_templates();
  fw::WindowDesc d;
  d.procedure = "UpdatePRUnTran";
  d.templateFile = "cvnpr$cvnprunion";
  d.label = "UNTRAN$FORM";
  d.primary = &PRUNTR.file();
  d.files = {&PRC.file(), &PRE.file(), &PRF.file(), &PRUT.file(), &SYS.file()};
  d.historyKey = 734;
  d.history = {"?PRUNTR:UnionID",      "?PRUNTR:CertifiedCraft", "?PRUNTR:PostingDate", "?PRUNTR:FringeID",
               "?PRUNTR:RegularHours", "?PRUNTR:RegularRate",    "?PRUNTR:OvertimeHours", "?PRUNTR:OvertimeRate",
               "?PRUNTR:PremiumHours", "?PRUNTR:PremiumRate",    "?PRUNTR:Amount"};
  d.viewCaption = "View Record";
  d.procedures[1] = [] { CallExport("BrowsePRUnTabl"); };
  d.procedures[2] = [] { CallExport("BrowsePRCert"); };
  d.procedures[3] = [] { CallExport("BrowsePRFringe"); };
  struct Form : ChildForm {
    using ChildForm::ChildForm;
    fw::LookupFields lookups;
    rt::FString<40> EmployeeName;
    int pickDate = 0;
    // A table number, hours or an amount wider than the row's field is refused where it is typed.
    RangeGuard range;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      ui::Window& w = W();
      range.Init({&PRUNTR.file()});
      if (Request == fw::InsertRecord) w.caption = "Adding a Union Transaction (New)";
      else if (Request == fw::ChangeRecord)
        w.caption = "Changing a Union Transaction (" + rt::clip(UnionTransCaption()) + ")";
      // The premium hours and rate only where the company tracks premium time.
      db::clear(SYS);
      const bool premium = db::set(SYS.file()) && db::next(SYS) && SYS.TrackPremium == 1;
      for (const char* c : {"?PremiumPrompt", "?PRUNTR:PremiumHours", "?PRUNTR:PremiumRate"})
        w.setHide(w.feq(c), !premium);
      // The names beside the row's own table, craft and fringe, and the paycheck's employee.
      const PRUNTRAN_Record row = PRUNTR.record();
      untrTableName(row.UnionID);
      db::clear(PRC);
      PRC.CertifiedID = row.CertifiedCraft;
      if (rt::clip(PRC.CertifiedID.view()).empty() || !db::get(PRC.KEYCERTIFIEDID)) db::clear(PRC);
      untrFringeName(row.FringeID.view());
      db::clear(PRE);
      PRE.EmployeeID = row.EmployeeID;
      if (row.EmployeeID != 0 && db::get(PRE.KEYEMPLOYEEID)) EmployeeName = PRE.FullName.clip();
      PRUNTR.record() = row;
      w.bindUse("?EmployeeName", ui::bind(EmployeeName));
      pickDate = w.feq("?PickDate");
      if (Request != fw::ViewRecord)
        lookups.Add(*this, {{"?PRUNTR:UnionID", "?LookupTable", &PRUT.file(), "KEYTABLEID", "TableID", 1},
                            {"?PRUNTR:CertifiedCraft", "?LookupCraft", &PRC.file(), "KEYCERTIFIEDID", "CertifiedID", 2},
                            {"?PRUNTR:FringeID", "?LookupFringe", &PRF.file(), "KEYFRINGEID", "FringeID", 3}});
      else
        for (const char* c : {"?LookupTable", "?LookupCraft", "?LookupFringe", "?PickDate"}) w.setDisable(w.feq(c), true);
      OpenChild("UpdatePRUnTran", {"?PRUNTR:CertifiedCraft", "?PRUNTR:FringeID", "?PRUNTR:UnionID"}, w.help,
                {OkControl});
      w.display(0);
      range.TakeSelected(w, w.focus());   // the entry focused at opening: no Selected need come for it
      return rc;
    }
    int TakeEvent() override {
      if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F2 && lookups.PressButtonOf(*this, Field()))
        return fw::Level::Notify;
      return ChildForm::TakeEvent();
    }
    int TakeSelected() override {
      range.TakeSelected(W(), Field());
      return ChildForm::TakeSelected();
    }
    int TakeAccepted() override {
      if (range.Refused(*this)) return fw::Level::Notify;
      const int f = Field();
      if (f && f == OkControl && Request == fw::ViewRecord) {
        SetResponse(fw::RequestCancelled);
        return fw::Level::Notify;
      }
      if (f && f == pickDate && !InAcceptAll()) {
        PickDateField("?PRUNTR:PostingDate", PRUNTR.PostingDate);
        return fw::Level::Notify;
      }
      return ChildForm::TakeAccepted();
    }
  };
  Form wm(std::move(d));
  wm.Run();
}
