#include "cvnpr/timesheets/pay_considerations.h"

#include <string>

#include "cvnpr/exports.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/timesheets/timesheets.h"
#include "platform/gross/lines.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/picture.h"
#include "platform/suite/report_services.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprtim_timesheet);

namespace cvnpr {

rt::Decimal ProjectedAnnualWages(const rt::Decimal& ytdFedGross, long today) {
  const long days = today - rt::date(1, 1, rt::year(today));
  if (days <= 0) return ytdFedGross.round(2);
  return rt::Decimal::fromDouble(ytdFedGross.toDouble() * 365 / static_cast<double>(days), 2);
}

std::string StandardDeductionRate(std::string_view type, double rate) {
  if (type.substr(0, 7) == "Percent") {
    std::string t = rt::format(rt::Decimal::fromDouble(rate, 2), "@n14.2~%~");
    return t.substr(t.find_first_not_of(' ') == std::string::npos ? 0 : t.find_first_not_of(' '));
  }
  return EDITCURRENCY(rt::Decimal::fromDouble(rate, 2), "Amount", "");
}

}  // namespace cvnpr

void UpdateSpecialPay() {
  fw::WindowManager wm({.procedure = "UpdateSpecialPay", .files = {&PRP.file(), &SYS.file()}, .ok = "", .cancel = ""});
  wm.SetWindow(ui::loadWindow(cvnprtim_timesheet_templates(), "UPDATESPECIALPAY$WINDOW"));
  wm.desc.files.clear();
  for (db::File* f : {&PRP.file(), &SYS.file()}) fw::access(*f).Open();
  const long today = rt::today();
  if (PRTD.ProjectedAnnual.value().isZero()) {
    db::clear(PRP.file());
    PRP.EmployeeID = PRE.EmployeeID;
    PRP.EarningsYear = static_cast<std::uint16_t>(rt::year(today));
    const rt::Decimal ytd = db::get(PRP.KEYEMPLOYEEYEAR, 2) ? PRP.YTDFedGrossUser.value() : rt::Decimal();
    PRTD.ProjectedAnnual = cvnpr::ProjectedAnnualWages(ytd, today);
  }
  db::set(SYS.file());
  const bool company = db::next(SYS.file());
  auto caption = [&](const char* use, const rt::FString<20>& title, const char* otherwise) {
    wm.W().at(use).text = company && !title.blank() ? "DO NOT Accrue " + std::string(title.view()) : otherwise;
  };
  caption("?PRTD:NoVacation", SYS.VacationTitle, "DO NOT Accrue Vacation");
  caption("?PRTD:NoSickPay", SYS.SickTitle, "DO NOT Accrue Sick Pay");
  caption("?PRTD:NoPension", SYS.PensionTitle, "DO NOT Accrue Pension Pay");
  for (db::File* f : {&PRP.file(), &SYS.file()}) fw::access(*f).Close();
  wm.BindFile(PRTD.file());
  struct Ok : fw::WindowComponent {
    fw::WindowManager* wm = nullptr;
    int TakeEvent() override {
      if (wm->Event() != ui::Event::Accepted || wm->Field() != wm->Feq("?Close")) return fw::Level::Benign;
      wm->Update();
      std::string field;
      if (const std::string problem = suite::pay::lineSpecifiedWithholdingProblem(
              PRTD.SpecialType.clip(), rt::Decimal(), PRTD.FedWithholdingAmount.value(),
              PRTD.StateWithholdingAmount.value(), &field);
          problem.find("below") != std::string::npos) {
        ui::Beep(ui::Sound::Exclamation);
        ui::Message(problem + ".  Please correct the situation before proceeding.", "Withholding Below Zero",
                    ui::Icon::Exclamation);
        wm->Select(wm->Feq("?PRTD:" + field));
        return fw::Level::Notify;
      }
      if (PRTD.SpecialType == "S" &&
          PRTD.FedWithholdingAmount.value() + PRTD.StateWithholdingAmount.value() > PRTD.Amount.value()) {
        ui::Beep(ui::Sound::Exclamation);
        ui::Message("You have specified a withholding amount which is greater than the amount to be paid.  Please "
                    "correct the situation before proceeding.",
                    "Too Much Withholding", ui::Icon::Exclamation);
        wm->Select(wm->Feq("?PRTD:FedWithholdingAmount"));
        return fw::Level::Notify;
      }
      wm->W().post(ui::Event::CloseWindow);
      return fw::Level::Benign;
    }
  } ok;
  ok.wm = &wm;
  wm.AddItem(ok);
  wm.Run();
}

namespace {

// The rows of the standard deductions list.
class StDedList : public fw::BrowseClass {
 public:
  explicit StDedList(fw::WindowManager& wm)
      : fw::BrowseClass(wm, PRED.file(), {.list = "?List", .select = "", .insert = "?Insert", .change = "?Change", .del = "", .updateProcedure = 1, .stripe = true}) {}
  void SetQueueRecord() override {
    PRD.DedNumber = PRED.DedNumber;
    const bool found = fw::access(PRD.file()).TryFetch(PRD.KEYDEDNUMBER) == fw::Level::Benign;
    rate = cvnpr::StandardDeductionRate(found ? PRD.Type.clip() : std::string(), PRED.Rate);
    // The employee's row keeps 20 characters of the name: the deduction's own name is shown whole.
    description = found ? PRD.Description.clip() : PRED.DedDescription.clip();
    db::clear(PRPD.file());
    PRPD.EmployeeID = PRED.EmployeeID;
    PRPD.DedNumber = PRED.DedNumber;
    PRPD.EarningsYear = static_cast<std::uint16_t>(rt::year(rt::today()));
    if (fw::access(PRPD.file()).TryFetch(PRPD.KEYEMPLOYEEDEDYEAR) == fw::Level::Benign) {
      const rt::Decimal months[12] = {PRPD.Jan, PRPD.Feb, PRPD.Mar, PRPD.Apr, PRPD.May, PRPD.Jun,
                                      PRPD.Jul, PRPD.Aug, PRPD.Sep, PRPD.Oct, PRPD.Nov, PRPD.Dec};
      month = months[rt::month(rt::today()) - 1];
      year = PRPD.YearUser;
    } else {
      db::clear(PRPD.file());
      month = rt::Decimal();
      year = rt::Decimal();
    }
  }
  std::string rate, description;
  rt::Decimal month, year;
  std::uint16_t employee = 0;
};

}  // namespace

void StDedPopup() {
  fw::WindowManager wm({.procedure = "StDedPopup", .files = {&PRED.file(), &PRD.file(), &PRPD.file(), &USR.file()},
                        .ok = "", .cancel = ""});
  wm.SetWindow(ui::loadWindow(cvnprtim_timesheet_templates(), "STDEDPOPUP$WINDOW"));
  wm.SetProcedure(1, [] { cvnpr::CallExport("UpdatePREmployeeDeduction"); });
  ui::Window& w = wm.W();
  w.x = STARTX + 5;
  w.y = STARTY + 44 + (cvnpr::FormHeight != 0 ? cvnpr::FormHeight - 205 : 0);
  StDedList list(wm);
  list.employee = PRE.EmployeeID;
  list.AddSortOrder(&PRED.KEYEMPLOYEEID, "+PRED:DedNumber");
  list.AddRange("PRED:EmployeeID", rt::Ref::of(list.employee));
  list.AddField("PRED:DedNumber");
  list.AddField(rt::Ref::of(list.description));
  list.AddField(rt::Ref::of(list.rate));
  list.AddField(rt::Ref::of(list.month));
  list.AddField(rt::Ref::of(list.year));
  list.AddField("PRED:RecordID");
  list.AddField("PRED:EmployeeID");
  const bool executive = PRE.Executive == 1;
  wm.AfterOpen([&] {
    USR.UserID = USERID.view();
    const bool rights = db::get(USR.KEYUSERID) && USR.EmployeeAccess != 0 && USR.WageAccess != 0 &&
                        (USR.ExecutivePayroll != 0 || !executive);
    w.at("?Insert").hide = !rights;
    w.at("?Change").hide = !rights;
    w.display();
  });
  struct CloseButton : fw::WindowComponent {
    fw::WindowManager* wm = nullptr;
    int TakeEvent() override {
      if (wm->Event() == ui::Event::Accepted && wm->Field() == wm->Feq("?Close")) wm->W().post(ui::Event::CloseWindow);
      return fw::Level::Benign;
    }
  } close;
  close.wm = &wm;
  wm.AddItem(close);
  cvnpr::WindowHelp windowHelp;   // F1 and the Help button open the window's topic
  windowHelp.Init(wm);
  wm.Run();
}
