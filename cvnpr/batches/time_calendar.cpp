// The time calendar: six weeks of payroll time, one list of names per day, and the hours of one
// employee on one day.
#include <algorithm>
#include <array>
#include <mutex>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprcal);

namespace cvnpr {
namespace {

struct DayName {
  std::string name;
  long employee = 0;
};
struct DayDetail {
  std::string distribution;
  double reg = 0, ovt = 0, prem = 0;
  std::string status;
};

// The calendar's queues, one per process.
struct CalendarData {
  long startDate = 0;
  std::array<std::vector<DayName>, 42> days;
  std::vector<DayDetail> detail;
};
CalendarData& calendar() {
  static CalendarData c;
  return c;
}

std::string detailDistribution() {
  const std::string type = PRTD.DetailType.clip();
  if (type == "Job") return "Job " + PRTD.JobID.clip() + " " + PRTD.CostCode.clip();
  if (type == "Equipment") return "Equipment " + PRTD.EquipmentID.clip();
  return "Account " + PRTD.GLAccount.clip();
}

class CalendarWindow : public FramedWindow {
 public:
  CalendarWindow() : FramedWindow(fw::WindowDesc{.procedure = "TimeCalendar", .files = {&PRDET.file(), &PRE.file(), &PRTR.file(), &PRTH.file(), &PRTD.file()}, .ok = "", .cancel = ""}) {}
  CalendarData& c = calendar();
  int currentBox = 1;
  std::array<int, 43> boxes{};
  std::array<std::pair<long, long>, 43> places{};
  int fDetail = 0, fCloseDetail = 0;

  int Init() override {
    SetWindow(ui::loadWindow(cvnprcal_templates(), "TIMECALENDAR$WINDOW"));
    ui::Window& w = W();
    w.bindUse("?MOD:STARTDATE", ui::bind(c.startDate));
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = "TimeCalendar";
    if (STARTX || STARTY) {
      w.x = STARTX;
      w.y = STARTY;
    }
    for (int n = 1; n <= 42; ++n) {
      boxes[static_cast<std::size_t>(n)] = w.feq("?LIST" + std::to_string(n));
      ui::Control& l = w[boxes[static_cast<std::size_t>(n)]];
      places[static_cast<std::size_t>(n)] = {l.x, l.y};
      const std::vector<DayName>& day = c.days[static_cast<std::size_t>(n - 1)];
      l.rows = ui::rowsOf(day, {[](const DayName& d) { return d.name; }});
    }
    fDetail = w.feq("?DETAILLIST");
    fCloseDetail = w.feq("?CLOSEDETAIL");
    w[fDetail].rows = ui::rowsOf(c.detail, {[](const DayDetail& d) { return d.distribution; },
                                            [](const DayDetail& d) { return rt::Decimal::fromDouble(d.reg, 2).toString(2); },
                                            [](const DayDetail& d) { return rt::Decimal::fromDouble(d.ovt, 2).toString(2); },
                                            [](const DayDetail& d) { return rt::Decimal::fromDouble(d.prem, 2).toString(2); },
                                            [](const DayDetail& d) { return d.status; }});
    const long today = rt::today();
    c.startDate = rt::date(rt::month(today), 1, rt::year(today));
    FillCalendar();
    frame.Open(*this, {});
    return rc;
  }

  void FillCalendar() {
    ui::Window& w = W();
    c.startDate -= rt::weekday(c.startDate);
    const long start = c.startDate;
    std::vector<std::pair<long, int>> entries;  // employee, day number
    auto addEntry = [&](long employee, long date) {
      const int dayNo = static_cast<int>(date - start + 1);
      if (std::find(entries.begin(), entries.end(), std::make_pair(employee, dayNo)) == entries.end())
        entries.emplace_back(employee, dayNo);
    };
    db::clear(PRDET.file());
    PRDET.Date = start;
    if (db::set(PRDET.KEYDATEJOB, 1))
      while (db::next(PRDET.file()) && long(PRDET.Date) <= start + 42)
        if (PRDET.RecordType <= 4) addEntry(PRDET.EmployeeID, PRDET.Date);
    // Unposted lines of the six weeks, whichever job timesheet they belong to.
    if (db::set(PRTD.file()))
      while (db::next(PRTD.file())) {
        const long d = PRTD.Date;
        if (d < start || d > start + 42 || PRTD.RecordType > 4) continue;
        long employee = PRTD.EmployeeID;
        if (employee == 0) {
          PRTH.TimesheetID = static_cast<std::uint32_t>(long(PRTD.TimesheetID));
          if (db::get(PRTH.KEYTIMESHEETID)) employee = PRTH.EmployeeID;
        }
        addEntry(employee, d);
      }
    std::vector<std::pair<std::string, std::pair<long, int>>> named;
    for (const auto& e : entries) {
      PRE.EmployeeID = static_cast<std::uint16_t>(e.first);
      if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
      named.push_back({PRE.LastName.clip() + ", " + PRE.FirstName.clip(), e});
    }
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& d : c.days) d.clear();
    for (const auto& n : named)
      if (n.second.second >= 1 && n.second.second <= 42)
        c.days[static_cast<std::size_t>(n.second.second - 1)].push_back({n.first, n.second.first});
    for (int n = 1; n <= 42; ++n) {
      ui::Control& l = w[boxes[static_cast<std::size_t>(n)]];
      if (!l.format.columns.empty())
        l.format.columns[0].header = rt::format(static_cast<long long>(start + n - 1), "@d7").substr(0, 6);
      w.display(boxes[static_cast<std::size_t>(n)]);
    }
    w.display();
  }

  void ShowDayDetail() {
    ui::Window& w = W();
    c.detail.clear();
    const auto& day = c.days[static_cast<std::size_t>(currentBox - 1)];
    const long row = w.choice(boxes[static_cast<std::size_t>(currentBox)]);
    if (row < 1 || row > static_cast<long>(day.size())) return;
    const long employee = day[static_cast<std::size_t>(row - 1)].employee;
    const long date = c.startDate + currentBox - 1;
    db::clear(PRDET.file());
    PRDET.Date = date;
    if (db::set(PRDET.KEYDATEJOB, 1))
      while (db::next(PRDET.file()) && long(PRDET.Date) == date)
        if (PRDET.RecordType <= 4 && long(PRDET.EmployeeID) == employee)
          c.detail.push_back({PRDET.DetailType.clip() == "Job" ? "Job " + PRDET.JobID.clip() + " " + PRDET.CostCode.clip()
                                                               : "Account " + PRDET.GLAccount.clip(),
                              rt::Decimal(PRDET.RegHours).toDouble(), rt::Decimal(PRDET.OvtHours).toDouble(),
                              rt::Decimal(PRDET.PremiumHours).toDouble(), "Posted"});
    if (db::set(PRTD.file()))
      while (db::next(PRTD.file())) {
        if (long(PRTD.Date) != date || PRTD.RecordType > 4) continue;
        long e = PRTD.EmployeeID;
        if (e == 0) {
          PRTH.TimesheetID = static_cast<std::uint32_t>(long(PRTD.TimesheetID));
          if (db::get(PRTH.KEYTIMESHEETID)) e = PRTH.EmployeeID;
        }
        if (e != employee) continue;
        c.detail.push_back({detailDistribution(), rt::Decimal(PRTD.RegHours).toDouble(),
                            rt::Decimal(PRTD.OvtHours).toDouble(), rt::Decimal(PRTD.PremiumHours).toDouble(),
                            "Unposted (batch " + std::to_string(PRTD.BatchID) + ")"});
      }
    const auto [x, y] = places[static_cast<std::size_t>(currentBox)];
    const int weekday = rt::weekday(date);
    ui::Control& d = w[fDetail];
    d.x = weekday <= 3 ? x + 84 : x - 252;
    d.y = y;
    ui::Control& b = w[fCloseDetail];
    b.x = d.x + 235;
    b.y = y;
    w.setHide(fDetail, false);
    w.setHide(fCloseDetail, false);
    w.display(fDetail);
  }

  int TakeFieldEvent() override {
    ui::Window& w = W();
    const int f = w.field();
    for (int n = 1; n <= 42; ++n)
      if (f == boxes[static_cast<std::size_t>(n)]) {
        if (w.event() == ui::Event::Selected || w.event() == ui::Event::NewSelection) currentBox = n;
        if ((w.event() == ui::Event::AlertKey && w.keyCode() == ui::Key::MouseLeft2) ||
            (w.event() == ui::Event::Accepted && w.keyCode() == ui::Key::MouseLeft2)) {
          currentBox = n;
          ShowDayDetail();
          return fw::Level::Notify;
        }
      }
    if (w.event() == ui::Event::Accepted && f == w.feq("?MOD:STARTDATE")) FillCalendar();
    if (w.event() == ui::Event::Accepted && f == fCloseDetail) {
      w.setHide(fDetail, true);
      w.setHide(fCloseDetail, true);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeFieldEvent();
  }
};

}  // namespace

// The rows the calendar shows on day n (1..42) and in the detail list; for tests.
std::vector<std::string> CalendarDayNames(int day) {
  std::vector<std::string> out;
  if (day >= 1 && day <= 42)
    for (const auto& d : calendar().days[static_cast<std::size_t>(day - 1)]) out.push_back(d.name);
  return out;
}
long CalendarStartDate() { return calendar().startDate; }
std::size_t CalendarDetailRows() { return calendar().detail.size(); }

}  // namespace cvnpr

void TimeCalendar() {
  cvnpr::CalendarWindow w;
  w.Run();
}

void ViewCalendarDetail() {
  auto w = ui::loadWindow(cvnprcal_templates(), "CALENDARDETAIL$WINDOW");
  w->procedure = "ViewCalendarDetail";
  auto& c = cvnpr::calendar();
  (*w)[w->feq("?DETAILLIST")].rows = ui::rowsOf(c.detail, {[](const cvnpr::DayDetail& d) { return d.distribution; },
                                                           [](const cvnpr::DayDetail& d) { return rt::Decimal::fromDouble(d.reg, 2).toString(2); },
                                                           [](const cvnpr::DayDetail& d) { return rt::Decimal::fromDouble(d.ovt, 2).toString(2); },
                                                           [](const cvnpr::DayDetail& d) { return rt::Decimal::fromDouble(d.prem, 2).toString(2); },
                                                           [](const cvnpr::DayDetail& d) { return d.status; }});
  w->open();
  while (w->accept()) {
  }
}
