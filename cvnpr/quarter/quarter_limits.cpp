// The saved quarter-end settings: their list and their settings form, on the report kit.
#include <algorithm>
#include <string>

#include "cvnpr/employees/employees.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/quarter/quarter.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/setup/setup.h"
#include "cvnpr/setup/setup_codes.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/db/view.h"
#include "platform/framework/report_settings.h"
#include "platform/rt/datetime.h"
#include "platform/suite/report_services.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprqtr_base);

namespace cvnpr {

void DefaultQuarter(long date, int& quarter, int& year) {
  const int m = rt::month(date);
  year = rt::year(date);
  if (m <= 3) {
    quarter = 4;
    --year;   // the last quarter finished is the fourth of the year before
  } else {
    quarter = (m - 1) / 3;
  }
}

namespace {

// The check date of the year's last posted (paid) checks; 0 when the year has none.
long LastChecksOfYear(int year) {
  long last = 0;
  const PRTRANS_Record keep = PRTR.record();
  fw::access(PRTR.file()).Open();
  db::clear(PRTR.file());
  {
    db::View v(PRTR.file());
    v.setOrder(PRTR.KEYPAID);
    v.setRange("Paid", rt::Value(1), rt::Value(1));
    v.setRange("CheckDate", rt::Value(static_cast<long long>(rt::date(1, 1, year))),
               rt::Value(static_cast<long long>(rt::date(12, 31, year))));
    v.setReadFields({"Paid", "CheckDate"});
    if (v.open())
      while (v.next())
        if (PRTR.Paid == 1 && rt::year(long(PRTR.CheckDate)) == year) last = std::max(last, long(PRTR.CheckDate));
  }
  fw::access(PRTR.file()).Close();
  PRTR.record() = keep;
  return last;
}

}  // namespace

bool QuarterOfLastChecks(int year, int& quarter) {
  const long last = LastChecksOfYear(year);
  if (last == 0) return false;
  quarter = (rt::month(last) - 1) / 3 + 1;
  return true;
}

void DefaultQuarterOfChecks(long date, int& quarter, int& year) {
  year = rt::year(date);
  const long last = LastChecksOfYear(year);
  if (last != 0) {
    const int lastQuarter = (rt::month(last) - 1) / 3 + 1;
    const bool finished = lastQuarter < (rt::month(date) - 1) / 3 + 1;
    const bool closing = rt::month(last) % 3 == 0;   // the quarter's last month has posted checks
    if (finished || closing) {
      quarter = lastQuarter;
      return;
    }
  }
  DefaultQuarter(date, quarter, year);
}

}  // namespace cvnpr

namespace {

constexpr long kQtrBarColour = 14155735;   // D7FFD7, a pale green

void qtrPrint(unsigned long id) {
  REPORTFILTER = std::to_string(id);
  PRINTENDOFQUARTERSERVER();
  bool overLimit;
  {
    std::lock_guard lk(cvnpr::QuarterEndMutex());
    overLimit = !cvnpr::QuarterEnd().FutaOverLimitQueue.empty();
  }
  if (GLO.PRINTPREVIEW == 0) GLO.PRINTPREVIEW = 1;
  if (overLimit) AdjustFUTA();
}

// The values every new setting and Load Defaults start from (after the report name and owner).
void qtrDefaults(db::File&) {
  PRLIM.StateFederal = "F";
  PRLIM.PrintInactive = 1;
  PRLIM.ReportType = "1";
  PRLIM.PrintOrder = "N";
  PRLIM.BarColor = kQtrBarColour;
  int quarter = 1, year = 0;
  cvnpr::DefaultQuarterOfChecks(rt::today(), quarter, year);
  PRLIM.Quarter = static_cast<std::uint8_t>(quarter);
  PRLIM.W2Year = static_cast<std::uint16_t>(year);
  PRLIM.RefFrom = rt::Decimal(14000);
}

void qtrDeleteLists(unsigned long id) {
  fw::access(LL.file()).Open();
  for (;;) {
    LL.LimitFile = "PRLimits";
    LL.LimitID = id;
    LL.FieldName = "";
    if (!db::set(LL.KEYLIMIT, LL.KEYLIMIT) || !db::next(LL.file())) break;
    if (rt::upper(LL.LimitFile.clip()) != "PRLIMITS" || LL.LimitID != id) break;
    if (!db::del(LL.file())) break;
  }
  fw::access(LL.file()).Close();
}

// An employee shown as a range bound: last name, ", ", first name, " ", middle name.
std::string qtrBoundName() { return PRE.LastName.clip() + ", " + PRE.FirstName.clip() + " " + PRE.Middle.clip(); }

class QuarterLimitsForm : public fw::LimitsForm {
 public:
  using LimitsForm::LimitsForm;
  cvnpr::WindowFrame frame;

  int Init() override {
    int rc = LimitsForm::Init();
    if (rc != fw::Level::Benign) return rc;
    frame.help.Init(*this);
    // what a row stored blank shows
    if (PRLIM.StateFederal.clip().empty()) PRLIM.StateFederal = "F";
    if (PRLIM.W2Year == 0) PRLIM.W2Year = static_cast<std::uint16_t>(rt::year(rt::today()));
    if (PRLIM.Orientation.clip().empty()) PRLIM.Orientation = "P";
    if (PRLIM.NonTaxDeductions == 0) PRLIM.NonTaxDeductions = 12;
    if (PRLIM.PrintOrder.clip().empty()) PRLIM.PrintOrder = "N";
    if (PRLIM.BarColor == 0) PRLIM.BarColor = kQtrBarColour;
    ShowBarColour();
    // the state wage files exist for three states only
    W().setHide(Feq("?Export"), !StateFileEmployees());
    W().setDisable(Feq("?PRLIM:WCReportType"), PRLIM.StateFederal.clip() != "S");
    ApplyRules();
    frame.Open(*this, {});
    return rc;
  }

  int TakeEvent() override {
    if (frame.TakeEvent()) return fw::Level::Notify;
    return LimitsForm::TakeEvent();
  }
  int Kill() override {
    frame.Close();
    return LimitsForm::Kill();
  }

  void ApplyRules() override {
    LimitsForm::ApplyRules();
    ui::Window& w = W();
    auto enable = [&](std::initializer_list<const char*> uses, bool on) {
      for (const char* u : uses)
        if (int f = Feq(u)) w.setDisable(f, !on);
    };
    const std::string type = PRLIM.StateFederal.clip();
    const long format = rt::numberFromText(PRLIM.ReportType.clip()).toLong();
    const bool stateOrLocal = type == "S" || type == "L";
    enable({"?StatePrompt", "?PRLIM:StateID", "?LookupState", "?PRLIM:ReportType", "?PRLIM:IncludeGL"}, stateOrLocal);
    enable({"?AnnualLimitPrompt", "?PRLIM:RefFrom"}, stateOrLocal && format == 5);
    enable({"?PRLIM:Burden", "?PRLIM:IncludeAddress"}, stateOrLocal && format == 3);
    enable({"?PRLIM:PaidEarnings"}, format == 4);
    const bool local = type == "L";
    enable({"?LocalitiesPrompt", "?PRLIM:W2Filename", "?LookupLocal"}, local);
    enable({"?Quarter5", "?Quarter6", "?FiscalGroup", "?FPFromPrompt", "?PRLIM:FPFrom", "?LookupFPFrom",
            "?FPToPrompt", "?PRLIM:FPTo", "?LookupFPTo"},
           !local);
    if (local && PRLIM.Quarter > 4) {
      PRLIM.Quarter = 1;
      if (int f = Feq("?Quarter1")) Select(f);
    }
    const bool returns = type == "1" || type == "0";
    enable({"?PRLIM:OtherIncome", "?EmployeeGroup", "?PRLIM:SelectedEmployees", "?EmpAll", "?EmpRange", "?EmpList",
            "?PRLIM:PrintInactive", "?UserDefined", "?PRLIM:PrintOrder", "?SortName", "?SortID", "?SortSSN"},
           !returns);
    const int selection = PRLIM.SelectedEmployees;
    enable({"?FromPrompt", "?PRLIM:NameFrom", "?LookupEmpFrom", "?ToPrompt", "?PRLIM:NameTo", "?LookupEmpTo"},
           !returns && selection == 1);
    enable({"?EditList"}, !returns && selection == 2);
    enable({"?DayPrompt", "?PRLIM:NonTaxDeductions"}, !returns && PRLIM.OtherIncome == 1);
    enable({"?PRLIM:Material", "?PRLIM:IncludeOther"}, type == "F");
    const bool yearShown = PRLIM.Quarter >= 1 && PRLIM.Quarter <= 4;
    for (const char* u : {"?YearPrompt", "?PRLIM:W2Year"})
      if (int f = Feq(u)) w.setHide(f, !yearShown);
    if (locked_) {
      if (int g = Feq("?SettingsGroup")) w.setDisable(g, true);
    }
    w.display();
  }

  int TakeAccepted() override {
    const int f = Field();
    if (!f) return LimitsForm::TakeAccepted();
    if (f == Feq("?PRLIM:StateID") && !InAcceptAll()) {
      if (!CheckState(false)) return fw::Level::Notify;
    } else if (f == Feq("?LookupState")) {
      CheckState(true);
      return fw::Level::Notify;
    } else if ((f == Feq("?PRLIM:FPFrom") || f == Feq("?PRLIM:FPTo")) && !InAcceptAll()) {
      if (!CheckPeriod(f == Feq("?PRLIM:FPFrom"), false)) return fw::Level::Notify;
    } else if (f == Feq("?LookupFPFrom") || f == Feq("?LookupFPTo")) {
      CheckPeriod(f == Feq("?LookupFPFrom"), true);
      return fw::Level::Notify;
    } else if ((f == Feq("?PRLIM:NameFrom") || f == Feq("?PRLIM:NameTo")) && !InAcceptAll()) {
      TypedEmployee(f == Feq("?PRLIM:NameFrom"));
    } else if (f == Feq("?LookupEmpFrom") || f == Feq("?LookupEmpTo")) {
      PickEmployee(f == Feq("?LookupEmpFrom"));
      return fw::Level::Notify;
    } else if (f == Feq("?LookupLocal")) {
      PickLocality();
      return fw::Level::Notify;
    } else if (f == Feq("?EditList")) {
      Update();
      cvnpr::EditLimitList("PRLimits", "EmployeeID");
      return fw::Level::Notify;
    } else if (f == Feq("?UserDefined")) {
      Update();
      cvnpr::EditLimitUserDefined(PRLIM.LimitID);
      return fw::Level::Notify;
    } else if (f == Feq("?BarColorSample")) {
      Update();
      DECIMALVARIABLE = rt::Decimal(static_cast<long>(PRLIM.BarColor));
      if (cvnpr::CallExport("READABILITYBARS")) PRLIM.BarColor = static_cast<std::int32_t>(DECIMALVARIABLE.value().toInt());
      ShowBarColour();
      return fw::Level::Notify;
    } else if (f == Feq("?Export")) {
      Update();
      cvnpr::CallExport("ExportStateEOQ");
      W().display();
      return fw::Level::Notify;
    }
    return LimitsForm::TakeAccepted();
  }

  int TakeSelected() override {
    const int f = Field();
    if (f && f == Feq("?PRLIM:NameTo") && PRLIM.NameTo.clip().empty()) {
      PRLIM.NameTo = PRLIM.NameFrom.clip();
      PRLIM.EmployeeTo = PRLIM.EmployeeFrom;
      W().display(f);
    }
    if (f && f == Feq("?PRLIM:FPTo") && PRLIM.FPTo == 0) {
      PRLIM.FPTo = PRLIM.FPFrom;
      W().display(f);
    }
    return LimitsForm::TakeSelected();
  }

  int TakeFieldEvent() override {
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F2) {
      static const std::pair<const char*, const char*> buttons[] = {
          {"?PRLIM:StateID", "?LookupState"},   {"?PRLIM:W2Filename", "?LookupLocal"},
          {"?PRLIM:NameFrom", "?LookupEmpFrom"}, {"?PRLIM:NameTo", "?LookupEmpTo"},
          {"?PRLIM:FPFrom", "?LookupFPFrom"},   {"?PRLIM:FPTo", "?LookupFPTo"}};
      for (const auto& [entry, button] : buttons)
        if (Field() == Feq(entry)) {
          Press(Feq(button));
          return fw::Level::Notify;
        }
    }
    return LimitsForm::TakeFieldEvent();
  }

  int TakeCompleted() override {
    if (Request != fw::ViewRecord) {
      Update();
      // a health insurance report needs its state
      if (PRLIM.StateFederal.clip() == "S" && rt::clip(PRLIM.ReportType.clip()) == "5" && PRLIM.StateID.clip().empty()) {
        Select(Feq("?PRLIM:StateID"));
        return fw::Level::Notify;
      }
      if (PRLIM.Quarter == 6) {
        if (PRLIM.FPFrom == 0) {
          Select(Feq("?PRLIM:FPFrom"));
          return fw::Level::Notify;
        }
        if (PRLIM.FPTo == 0) {
          Select(Feq("?PRLIM:FPTo"));
          return fw::Level::Notify;
        }
        if (SpansYears()) {
          ui::Message(cvnpr::PeriodSpansYearsText(), cvnpr::kPeriodSpansYearsTitle, ui::Icon::Exclamation);
          Select(Feq("?PRLIM:FPTo"));
          return fw::Level::Notify;
        }
      }
    }
    return LimitsForm::TakeCompleted();
  }

 private:
  void ShowBarColour() {
    if (int f = Feq("?BarColorSample")) {
      ui::Control& c = W()[f];
      c.bg = PRLIM.BarColor > 0 ? long(PRLIM.BarColor) : -1;
      W().display(f);
    }
  }

  // Some employee has a state row of a state whose wage file the export writes.
  static bool StateFileEmployees() {
    fw::access(PRES.file()).Open();
    bool found = false;
    for (const char* s : {"FL", "MA", "OK"}) {
      db::clear(PRES.file());
      PRES.StateID = s;
      if (db::set(PRES.KEYSTATEID, PRES.KEYSTATEID) && db::next(PRES.file()) && PRES.StateID.clip() == s) found = true;
    }
    fw::access(PRES.file()).Close();
    return found;
  }

  bool SpansYears() {
    fw::access(GLF.file()).Open();
    long from = 0, to = 0;
    GLF.FiscalPeriod = PRLIM.FPFrom;
    if (db::get(GLF.KEYFISCALPERIODUP)) from = GLF.StartDate;
    GLF.FiscalPeriod = PRLIM.FPTo;
    if (db::get(GLF.KEYFISCALPERIODUP)) to = GLF.StartDate;
    fw::access(GLF.file()).Close();
    return from && to && rt::year(from) != rt::year(to);
  }

  // The state entry: a blank one is accepted, an unknown one opens the picker (and so does "...").
  bool CheckState(bool pick) {
    const int entry = Feq("?PRLIM:StateID");
    if (!pick) {
      if (PRLIM.StateID.clip().empty()) return true;
      PRS.StateID = PRLIM.StateID.clip();
      fw::access(PRS.file()).Open();
      const bool found = db::get(PRS.KEYSTATEID);
      fw::access(PRS.file()).Close();
      if (found) return true;
    }
    if (Run(1, fw::SelectRecord) == fw::RequestCompleted) {
      PRLIM.StateID = PRS.StateID.clip();
      W().display(entry);
      return true;
    }
    Select(entry);
    return false;
  }

  bool CheckPeriod(bool from, bool pick) {
    const int entry = Feq(from ? "?PRLIM:FPFrom" : "?PRLIM:FPTo");
    const std::uint16_t target = from ? PRLIM.FPFrom : PRLIM.FPTo;   // fields are packed: no reference
    if (!pick) {
      if (target == 0) return true;
      GLF.FiscalPeriod = target;
      fw::access(GLF.file()).Open();
      const bool found = db::get(GLF.KEYFISCALPERIODDOWN);
      fw::access(GLF.file()).Close();
      if (found) return true;
    }
    if (Run(2, fw::SelectRecord) == fw::RequestCompleted) {
      if (from) PRLIM.FPFrom = GLF.FiscalPeriod;
      else PRLIM.FPTo = GLF.FiscalPeriod;
      W().display(entry);
      return true;
    }
    Select(entry);
    return false;
  }

  static void SetBound(bool from, std::uint16_t id) {
    if (from) PRLIM.EmployeeFrom = id;
    else PRLIM.EmployeeTo = id;
  }

  // A number typed into a name entry: the employee with that number, or nothing.
  void TypedEmployee(bool from) {
    auto& name = from ? PRLIM.NameFrom : PRLIM.NameTo;
    const std::string typed = name.clip();
    // a name already shown stays
    if (!typed.empty() && typed.find(',') != std::string::npos) return;
    const long number = rt::numberFromText(typed).toLong();
    bool found = false;
    if (number > 0 && number < 65536 && typed.find_first_not_of("0123456789 ") == std::string::npos) {
      fw::access(PRE.file()).Open();
      PRE.EmployeeID = static_cast<std::uint16_t>(number);
      found = db::get(PRE.KEYEMPLOYEEID);
      fw::access(PRE.file()).Close();
    }
    name = found ? qtrBoundName() : std::string();
    SetBound(from, found ? std::uint16_t(PRE.EmployeeID) : std::uint16_t(0));
    W().display();
  }

  void PickEmployee(bool from) {
    Update();
    auto& name = from ? PRLIM.NameFrom : PRLIM.NameTo;
    fw::access(PRE.file()).Open();
    PRE.EmployeeID = from ? PRLIM.EmployeeFrom : PRLIM.EmployeeTo;
    if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
    fw::access(PRE.file()).Close();
    GLOBALREQUEST = fw::SelectRecord;
    BrowsePREmp();
    if (GLOBALRESPONSE == fw::RequestCompleted) {
      name = qtrBoundName();
      SetBound(from, PRE.EmployeeID);
    }
    W().display();
  }

  void PickLocality() {
    Update();
    GLOBALREQUEST = fw::SelectRecord;
    BrowsePRLocal();
    if (GLOBALRESPONSE == fw::RequestCompleted) {
      std::string list = PRLIM.W2Filename.clip();
      if (!list.empty()) list += ", ";
      list += std::string(PRLO.LocalID.view()).substr(0, 5);
      PRLIM.W2Filename = list.substr(0, 60);
    }
    W().display();
  }
};

}  // namespace

void UpdateQuarterEndLimits() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprqtr_base_templates();
  fw::LimitsFormDesc d;
  d.window = {.procedure = "UpdateQuarterEndLimits",
              .templateFile = "cvnpr$cvnpreoq",
              .label = "P22$QUICKWINDOW",
              .files = {&GLF.file(), &LL.file(), &PRE.file(), &PRLO.file(), &USR.file()},
              .procedures = {{1, BrowsePRState}, {2, [] { cvnpr::CallExport("BROWSEGLFISCAL"); }}}};
  d.reportName = cvnpr::kQuarterEndReport;
  d.currentUser = USERID.clip();
  d.itemName = "Quarter End Report";
  d.users = &USR.file();
  d.defaults = qtrDefaults;
  d.deleteLists = qtrDeleteLists;
  d.print = qtrPrint;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.options = {{"?PRLIM:SelectedEmployees", {{"0", {}}, {"1", {}}, {"2", {}}}}};
  QuarterLimitsForm form(std::move(d), PRLIM.file());
  form.Run();
}

void BrowseQuarterEndLimits() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprqtr_base_templates();
  cvnpr::AddFederalYears();
  cvnpr::TakeStateBackup();
  fw::LimitsListDesc d;
  d.procedure = "BrowseQuarterEndLimits";
  d.templateFile = "cvnpr$cvnpreoq";
  d.label = "P1$QUICKWINDOW";
  d.settings = &PRLIM.file();
  d.users = &USR.file();
  d.reportName = cvnpr::kQuarterEndReport;
  d.currentUser = USERID.clip();
  d.form = UpdateQuarterEndLimits;
  d.print = qtrPrint;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.files = {&ML.file(), &PRP.file(), &PRS.file()};
  d.favourites = &ML.file();
  d.favouriteName = "P/R End of Quarter Report";
  d.onlyLimitID = GLOBALREPORTLIMIT;
  using ui::Key::Alt, ui::Key::Ctrl;
  d.keys = {{Ctrl + Alt + 'P', [] { cvnpr::CallExport("Update941Limits"); }},
            {Ctrl + Alt + 'Q', [] { cvnpr::CallExport("Print940"); }},
            {Ctrl + Alt + 'Z', [] { cvnpr::CallExport("Print940EZ"); }}};
  fw::BrowseLimits(d);
}
