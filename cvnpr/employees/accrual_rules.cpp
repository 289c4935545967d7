// The accrual rules of an employee: the list of the three rules (UpdateVacation) and the editor of one
// rule (UpdateVacationDetail). Both work on the module lists AccrualQueue and AccrualYearQueue that the
// employee form fills before and writes back after (only when AccrualSaved is 1); neither touches a
// table row.
#include <string>

#include "cvnpr/employees/child_forms.h"
#include "cvnpr/employees/employee_form.h"
#include "platform/data/tables.h"
#include "platform/framework/queue_list.h"
#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnpremp_child);

namespace cvnpr {

thread_local AccrualRow AccrualQueueBuffer;

namespace {

std::string accrualDecimalText(const rt::Decimal& d) { return d.toString(); }

// Count, next date and reset apply to the intervals that fall on dates or amounts, not to those
// counted in hours or pay periods.
bool accrualIntervalDated(const std::string& interval) {
  return interval != "Hour" && interval != "Reg. Hour" && interval != "Pay Period";
}

class AccrualListWindow : public ChildForm {
 public:
  using ChildForm::ChildForm;
  fw::QueueListClass list;
  int listFeq = 0, changeFeq = 0;

  int Init() override {
    SetWindow(ui::loadWindow(cvnpremp_child_templates(), "P475$WINDOW"));
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    db::clear(SYS);
    if (db::set(SYS.file())) db::next(SYS.file());
    w.caption = SYS.VacationTitle.clip() + " / " + SYS.SickTitle.clip() + " / " + SYS.PensionTitle.clip() + " Setup";
    listFeq = w.feq("?AccrualList");
    changeFeq = w.feq("?Change");
    OkControl = w.feq("?OK");
    ui::Control& c = w[listFeq];
    if (c.format.columns.size() >= 4)
      c.format.columns[3].header = std::to_string(rt::year(rt::today())) + " Taken";
    list.Init(*this, listFeq);
    Load();
    list.SelectRow(1);
    OpenChild("UpdateVacation", {}, "html/PR_Employees.htm#pr_vac_sick_pay_and_pension__button_", {listFeq});
    return rc;
  }

  void Load() {
    list.Clear();
    for (std::size_t i = 0; i < AccrualQueue.size(); ++i) {
      const AccrualRow& r = AccrualQueue[i];
      auto& row = list.Add();
      row.fields = {r.AQTYPE, r.AQDESCRIPTION, accrualDecimalText(r.AQEARNED), accrualDecimalText(r.AQYTDHOURS)};
      row.id = static_cast<long>(i) + 1;
    }
    list.Display();
  }

  void ChangeRule() {
    const long id = list.CurrentId();
    if (id < 1 || id > static_cast<long>(AccrualQueue.size())) return;
    AccrualRow& row = AccrualQueue[static_cast<std::size_t>(id - 1)];
    AccrualQueueBuffer = row;
    UpdateVacationDetail();
    // Whatever happened in the editor, the rule text follows the rule.
    AccrualQueueBuffer.AQDESCRIPTION =
        DescribeAccrual(AccrualQueueBuffer.AQRATE, AccrualQueueBuffer.AQBASE,
                        AccrualQueueBuffer.AQFREQUENCY.toDouble(), AccrualQueueBuffer.AQINTERVAL);
    row = AccrualQueueBuffer;
    Load();
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f == changeFeq || (f == listFeq && KeyCode() == ui::Key::MouseLeft2)) {
      ChangeRule();
      return fw::Level::Notify;
    }
    if (f && f == OkControl) {
      AccrualSaved = 1;
      SetResponse(fw::RequestCompleted);
      return fw::Level::Notify;
    }
    if (f && f == W().feq("?Cancel")) {
      SetResponse(fw::RequestCancelled);
      return fw::Level::Notify;
    }
    return ChildForm::TakeAccepted();
  }
};

class AccrualDetailWindow : public ChildForm {
 public:
  using ChildForm::ChildForm;
  fw::QueueListClass years;
  std::string unitWord;
  int yearFeq = 0, intervalFeq = 0;
  long shownYearId = 0;   // the year row whose taken figures are on the screen

  int Init() override {
    AccrualRow& b = AccrualQueueBuffer;
    SetWindow(ui::loadWindow(cvnpremp_child_templates(), "P262$WINDOW"));
    ui::Window& w0 = W();
    w0.bindUse("?AQTYPE", ui::bind(b.AQTYPE));
    w0.bindUse("?AQBASE", ui::bind(b.AQBASE));
    w0.bindUse("?AQRATE", ui::bind(b.AQRATE));
    w0.bindUse("?AQFREQUENCY", ui::bind(b.AQFREQUENCY));
    w0.bindUse("?AQINTERVAL", ui::bind(b.AQINTERVAL));
    w0.bindUse("?AQDATE", ui::bind(b.AQDATE));
    w0.bindUse("?AQEARNED", ui::bind(b.AQEARNED));
    w0.bindUse("?AQLIMIT", ui::bind(b.AQLIMIT));
    w0.bindUse("?AQRESET", ui::bind(b.AQRESET));
    w0.bindUse("?AQWTDHOURS", ui::bind(b.AQWTDHOURS));
    w0.bindUse("?AQMTDHOURS", ui::bind(b.AQMTDHOURS));
    w0.bindUse("?AQYTDHOURS", ui::bind(b.AQYTDHOURS));
    w0.bindUse("?AQWTDDOLLARS", ui::bind(b.AQWTDDOLLARS));
    w0.bindUse("?AQMTDDOLLARS", ui::bind(b.AQMTDDOLLARS));
    w0.bindUse("?AQYTDDOLLARS", ui::bind(b.AQYTDDOLLARS));
    w0.bindUse("?UnitWord", ui::bind(unitWord));
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    // The employee's accrual types are left alone here: the employee form sets them from the rule's
    // base when it takes the rules back, and only then.
    ui::Window& w = W();
    w.caption = rt::clip(b.AQTYPE) + " Setup";
    yearFeq = w.feq("?YearList");
    intervalFeq = w.feq("?AQINTERVAL");
    years.Init(*this, yearFeq);
    for (std::size_t i = 0; i < AccrualYearQueue.size(); ++i) {
      auto& row = years.Add();
      row.fields = {std::to_string(AccrualYearQueue[i].AYQYEAR)};
      row.id = static_cast<long>(i) + 1;
    }
    years.Display();
    years.SelectRow(1);
    shownYearId = years.CurrentId();
    ShowUnitWord();
    EnableByInterval();
    FirstField = w.feq("?BaseHours");
    AddF2("?AQDATE", "?CalendarDate");
    w.display(0);
    OpenChild("UpdateVacationDetail", {}, "html/PR_Employees.htm#pr_vac_sick_pay_and_pension__button_",
              {w.feq("?Close"), yearFeq});
    return rc;
  }

  void ShowUnitWord() { unitWord = rt::clip(AccrualQueueBuffer.AQBASE) == "Hour" ? "hours" : "dollars"; }

  void EnableByInterval() {
    ui::Window& w = W();
    const bool on = accrualIntervalDated(rt::clip(AccrualQueueBuffer.AQINTERVAL));
    for (const char* c : {"?AQFREQUENCY", "?AQDATE", "?AQDATE:Prompt", "?CalendarDate", "?AQRESET"})
      w.setDisable(w.feq(c), !on);
  }

  // A rule counted per hour accrues per single hour: n units every k hours become n/k per hour. A
  // count of 0 reads as 1 (nothing to divide by).
  void TakeInterval() {
    AccrualRow& b = AccrualQueueBuffer;
    const std::string interval = rt::clip(b.AQINTERVAL);
    if ((interval == "Hour" || interval == "Reg. Hour") && b.AQFREQUENCY != rt::Decimal(1)) {
      const double count = b.AQFREQUENCY.toDouble();
      if (count != 0) b.AQRATE = b.AQRATE / count;
      b.AQFREQUENCY = rt::Decimal(1);
    }
    EnableByInterval();
    W().display(0);
  }

  // The taken figures on the screen belong to the year row shown; they go back into its hours and
  // dollars of this rule's kind.
  void StoreYear() {
    if (shownYearId < 1 || shownYearId > static_cast<long>(AccrualYearQueue.size())) return;
    Update();
    AccrualYearRow& y = AccrualYearQueue[static_cast<std::size_t>(shownYearId - 1)];
    const AccrualRow& b = AccrualQueueBuffer;
    const std::string kind = rt::clip(b.AQREALTYPE);
    if (kind == "Vacation") y.AYQVACATIONHOURS = b.AQYTDHOURS, y.AYQVACATIONDOLLARS = b.AQYTDDOLLARS;
    else if (kind == "Sick") y.AYQSICKHOURS = b.AQYTDHOURS, y.AYQSICKDOLLARS = b.AQYTDDOLLARS;
    else if (kind == "Pension") y.AYQPENSIONHOURS = b.AQYTDHOURS, y.AYQPENSIONDOLLARS = b.AQYTDDOLLARS;
  }

  void ShowYear() {
    const long id = years.CurrentId();
    if (id < 1 || id > static_cast<long>(AccrualYearQueue.size())) return;
    const AccrualYearRow& y = AccrualYearQueue[static_cast<std::size_t>(id - 1)];
    AccrualRow& b = AccrualQueueBuffer;
    const std::string kind = rt::clip(b.AQREALTYPE);
    if (kind == "Vacation") b.AQYTDHOURS = y.AYQVACATIONHOURS, b.AQYTDDOLLARS = y.AYQVACATIONDOLLARS;
    else if (kind == "Sick") b.AQYTDHOURS = y.AYQSICKHOURS, b.AQYTDDOLLARS = y.AYQSICKDOLLARS;
    else if (kind == "Pension") b.AQYTDHOURS = y.AYQPENSIONHOURS, b.AQYTDDOLLARS = y.AYQPENSIONDOLLARS;
    shownYearId = id;
    W().display(0);
  }

  int TakeSelected() override {
    if (Field() == yearFeq) StoreYear();
    return ChildForm::TakeSelected();
  }

  int TakeNewSelection() override {
    const int f = Field();
    if (f == yearFeq) StoreYear();
    int rc = ChildForm::TakeNewSelection();
    if (f == yearFeq) ShowYear();
    if (f == intervalFeq) {
      Update();
      TakeInterval();
    }
    return rc;
  }

  int TakeWindowEvent() override {
    if (Event() == ui::Event::CloseWindow || Event() == ui::Event::CloseDown) StoreYear();
    return ChildForm::TakeWindowEvent();
  }

  int TakeAccepted() override {
    const int f = Field();
    ui::Window& w = W();
    if (f == w.feq("?CalendarDate")) {
      PickDateField("?AQDATE", AccrualQueueBuffer.AQDATE);
      return fw::Level::Notify;
    }
    int rc = ChildForm::TakeAccepted();
    if (rc != fw::Level::Benign) return rc;
    if (f == w.feq("?AQBASE")) {
      ShowUnitWord();
      w.display(0);
    }
    if (f == intervalFeq) TakeInterval();
    if (f == w.feq("?Close")) {
      Update();
      const AccrualRow& b = AccrualQueueBuffer;
      const std::string interval = rt::clip(b.AQINTERVAL);
      if ((interval == "Year" || interval == "Month") && b.AQRATE > 0 && b.AQDATE < rt::today()) {
        ui::Message("The Next Accrual Date must be a future date.", "Incorrect Date", ui::Icon::Information);
        Select(w.feq("?AQDATE"));
        return fw::Level::Notify;
      }
      StoreYear();
      SetResponse(fw::RequestCompleted);
      return fw::Level::Notify;
    }
    return rc;
  }
};

}  // namespace
}  // namespace cvnpr

void UpdateVacation() {
  using namespace cvnpr;
  fw::WindowDesc d;
  d.procedure = "UpdateVacation";
  d.ok = "";
  d.cancel = "";
  AccrualListWindow window(std::move(d));
  window.Run();
}

void UpdateVacationDetail() {
  using namespace cvnpr;
  fw::WindowDesc d;
  d.procedure = "UpdateVacationDetail";
  d.ok = "";
  d.cancel = "";
  AccrualDetailWindow window(std::move(d));
  window.Run();
}
