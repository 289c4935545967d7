// The date change of the tagged batches (DateChangeLimits).
#include <algorithm>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/employees/employees.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/changes.h"
#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprtim_batches);

namespace cvnpr {
namespace {

// The window's values, kept for the next opening in the same run of the program.
struct DateChangeValues {
  long SelEmp = 0, SelDate = 0, FirstDate = 0, LastDate = 0, AddDays = 0, NewDate = 0, ChangeDates = 0;
  std::string FirstEmployee, LastEmployee, ChangeType = "A";
};
DateChangeValues& dateChangeValues() {
  static DateChangeValues v;
  return v;
}

class DateChangeWindow : public FramedWindow {
 public:
  DateChangeWindow() : FramedWindow(fw::WindowDesc{.procedure = "DateChangeLimits", .files = {&PRE.file(), &PRB.file(), &PRTH.file(), &PRTD.file()}, .ok = "", .cancel = ""}) {}
  DateChangeValues& v = dateChangeValues();

  int Init() override {
    SetWindow(ui::loadWindow(cvnprtim_batches_templates(), "DATECHANGE$WINDOW"));
    ui::Window& w = W();
    w.bindUse("?SELEMP", ui::bind(v.SelEmp));
    w.bindUse("?SELDATE", ui::bind(v.SelDate));
    w.bindUse("?FirstEmployee", ui::bind(v.FirstEmployee));
    w.bindUse("?LastEmployee", ui::bind(v.LastEmployee));
    w.bindUse("?FirstDate", ui::bind(v.FirstDate));
    w.bindUse("?LastDate", ui::bind(v.LastDate));
    w.bindUse("?CHANGETYPE", ui::bind(v.ChangeType));
    w.bindUse("?AddDays", ui::bind(v.AddDays));
    w.bindUse("?NewDate", ui::bind(v.NewDate));
    w.bindUse("?MOD:ChangeDates", ui::bind(v.ChangeDates));
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = "DateChangeLimits";
    ShowRanges();
    ShowKind();
    frame.Open(*this, {w.feq("?PROCEED")});
    return rc;
  }

  void ShowRanges() {
    ui::Window& w = W();
    for (const char* c : {"?FirstEmployee", "?LastEmployee", "?LookupFirst", "?LookupLast"}) w.setDisable(w.feq(c), v.SelEmp != 1);
    for (const char* c : {"?FirstDate", "?LastDate", "?CalendarFirst", "?CalendarLast"}) w.setDisable(w.feq(c), v.SelDate != 1);
  }

  void ShowKind() {
    ui::Window& w = W();
    const bool add = v.ChangeType == "A";
    w.setHide(w.feq("?AddDays"), !add);
    w.setHide(w.feq("?NewDate"), add);
    w.setHide(w.feq("?CalendarNew"), add);
    w.setHide(w.feq("?MOD:ChangeDates"), v.ChangeType != "P");
    w.setText(w.feq("?DatePrompt"), add ? "Number of Days to Add"
                                         : v.ChangeType == "C" ? "Change All Timesheet Dates to"
                                                               : "Change All Pay Period End Dates to");
  }

  bool LookupEmployee(std::string& field) {
    PRE.EmployeeID = static_cast<std::uint16_t>(std::atol(rt::trim(field).c_str()));
    GLOBALREQUEST = fw::SelectRecord;
    BrowsePREmp();
    if (GLOBALRESPONSE != fw::RequestCompleted) return false;
    field = std::to_string(PRE.EmployeeID);
    W().display();
    return true;
  }

  void PickDate(long& field) {
    const long d = ui::SelectDate(field, "Select a Date");
    if (d) field = d;
    W().display();
  }

  void Proceed() {
    ui::Window& w = W();
    constexpr const char* what = "The change of the timesheet dates";
    if (!fw::BeginChanges({&PRTH.file(), &PRTD.file()}, 5, what)) return;
    long count = 0;
    const auto tags = [] {
      std::vector<long> t;
      for (long i = 1; i <= TAGQUE.records(); ++i) t.push_back(TAGQUE.row(i).TAGPTR);
      return t;
    }();
    for (long b : tags) {
      PRTH.BatchID = BatchText(b);
      if (db::set(PRTH.KEYBATCHID, PRTH.KEYBATCHID))
        while (db::next(PRTH.file()) && BatchNumber(PRTH.BatchID.view()) == b) ++count;
    }
    // With no entries there is no progress to show (and nothing to divide by).
    const double step = count > 0 ? 100.0 / static_cast<double>(count) : 0.0;
    double percent = 0;
    w.setHide(w.feq("?OptionsGroup"), true);
    w.setHide(w.feq("?ProgressGroup"), false);
    const long firstEmp = std::atol(rt::trim(v.FirstEmployee).c_str()), lastEmp = std::atol(rt::trim(v.LastEmployee).c_str());
    for (auto it = tags.rbegin(); it != tags.rend(); ++it) {
      const long b = *it;
      PRB.BatchID = static_cast<std::uint16_t>(b);
      db::get(PRB.KEYBATCHID);
      PRTH.BatchID = BatchText(b);
      if (!db::set(PRTH.KEYBATCHID, PRTH.KEYBATCHID)) continue;
      while (db::next(PRTH.file()) && BatchNumber(PRTH.BatchID.view()) == b) {
        percent += step;
        w[w.feq("?ProgressBar")].progress = static_cast<long>(percent);
        w.setText(w.feq("?PercentText"), std::to_string(static_cast<long>(percent)) + "%");
        if (v.SelEmp == 1 && (PRTH.EmployeeID < firstEmp || PRTH.EmployeeID > lastEmp)) continue;
        const long oldEnd = PRTH.EndDate;
        PRTD.TimesheetID = static_cast<std::int32_t>(PRTH.TimesheetID);
        PRTD.DetailID = 0;
        if (db::set(PRTD.KEYTIMESHEETID, 1))
          while (db::next(PRTD.file()) && static_cast<std::uint32_t>(long(PRTD.TimesheetID)) == PRTH.TimesheetID) {
            const long d = PRTD.Date;
            if (v.SelDate == 1 && (d < v.FirstDate || d > v.LastDate)) continue;
            if (v.ChangeType == "A") {
              if (d != 0) PRTD.Date = d + v.AddDays;
            } else if (v.ChangeType == "C") {
              PRTD.Date = v.NewDate;
            } else if (v.ChangeType == "P" && v.ChangeDates != 0 && d != 0) {
              PRTD.Date = d + (v.NewDate - oldEnd);
            }
            if (!db::put(PRTD.file())) ShowRecordError(" Saving PRTimDet");
          }
        PRTH.EndDate = v.ChangeType == "A" ? oldEnd + v.AddDays : v.NewDate;
        if (!db::put(PRTH.file())) ShowRecordError(" Saving PRTimHd");
      }
    }
    if (fw::CommitChanges(what))
      ui::Message("The timesheet dates in the tagged batches have been modified.", "Process Complete", ui::Icon::None,
                  ui::Button::Ok);
    w.post(ui::Event::CloseWindow);
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const std::string use = rt::upper(w[w.field()].use);
    if (use == "?SELEMP" || use == "?SELDATE") ShowRanges();
    else if (use == "?CHANGETYPE") ShowKind();
    else if (use == "?LOOKUPFIRST") LookupEmployee(v.FirstEmployee);
    else if (use == "?LOOKUPLAST") LookupEmployee(v.LastEmployee);
    else if (use == "?CALENDARFIRST") PickDate(v.FirstDate);
    else if (use == "?CALENDARLAST") PickDate(v.LastDate);
    else if (use == "?CALENDARNEW") PickDate(v.NewDate);
    else if ((use == "?FIRSTEMPLOYEE" || use == "?LASTEMPLOYEE") && !InAcceptAll()) {
      std::string& field = use == "?FIRSTEMPLOYEE" ? v.FirstEmployee : v.LastEmployee;
      if (!rt::trim(field).empty()) {
        PRE.EmployeeID = static_cast<std::uint16_t>(std::atol(rt::trim(field).c_str()));
        if (!db::get(PRE.KEYEMPLOYEEID) && !LookupEmployee(field)) Select(w.field());
      }
    } else if (use == "?PROCEED") {
      Proceed();
      return fw::Level::Notify;
    } else if (use == "?CLOSE") {
      w.post(ui::Event::CloseWindow);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }

  int TakeSelected() override {
    ui::Window& w = W();
    const std::string use = rt::upper(w[w.field()].use);
    if (use == "?LASTEMPLOYEE" && rt::trim(v.LastEmployee).empty()) v.LastEmployee = v.FirstEmployee;
    else if (use == "?FIRSTDATE" && v.FirstDate == 0) v.FirstDate = rt::today();
    else if (use == "?LASTDATE" && v.LastDate == 0) v.LastDate = v.FirstDate;
    else if (use == "?NEWDATE" && v.NewDate == 0) v.NewDate = rt::today();
    else return FramedWindow::TakeSelected();
    w.display(w.field());
    return FramedWindow::TakeSelected();
  }

  int TakeFieldEvent() override {
    ui::Window& w = W();
    if (w.event() == ui::Event::AlertKey && w.keyCode() == ui::Key::F2) {
      const std::string use = rt::upper(w[w.field()].use);
      const char* button = use == "?FIRSTEMPLOYEE" ? "?LookupFirst"
                           : use == "?LASTEMPLOYEE" ? "?LookupLast"
                           : use == "?FIRSTDATE"    ? "?CalendarFirst"
                           : use == "?LASTDATE"     ? "?CalendarLast"
                           : use == "?NEWDATE"      ? "?CalendarNew"
                                                    : nullptr;
      if (button) {
        Press(w.feq(button));
        return fw::Level::Notify;
      }
    }
    return FramedWindow::TakeFieldEvent();
  }
};

}  // namespace
}  // namespace cvnpr

void DateChangeLimits() {
  cvnpr::DateChangeWindow w;
  w.Run();
}
