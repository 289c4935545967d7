// The four yearly figure editors (federal, state, local, deduction) and the fringe figures' viewer.
// Each editor is the common form of yearly_editor.h with its rows, coverage and departures.
#include <memory>
#include <string>
#include <utility>

#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/yearend/yearend.h"
#include "cvnpr/yearend/yearly_editor.h"
#include "platform/data/globals.h"
#include "platform/data/tables/company.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/employee_children.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/data/tables/suite.h"
#include "platform/data/tables/yearly.h"
#include "platform/framework/browse.h"
#include "platform/rt/expr.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprye_prior);

namespace cvnpr {

std::uint32_t& ModFringeID() {
  static std::uint32_t id = 0;
  return id;
}

namespace {

constexpr int yf_kDitto = 734;  // Ctrl+'

std::vector<FigurePair> yf_Pairs(std::initializer_list<std::string_view> stems) {
  std::vector<FigurePair> out;
  for (std::string_view s : stems)
    for (FigurePair& p : QuarterlyPairs(s)) out.push_back(std::move(p));
  return out;
}

// Every entry of the grid on its own history field, and the year controls.
void yf_History(YearlyEditorDesc& d, std::initializer_list<const char*> more) {
  for (const FigureLine& l : d.lines) {
    for (const FigurePair& p : l.quarters) d.window.history.push_back("?" + d.prefix + ":" + p.user);
    d.window.history.push_back("?" + d.prefix + ":" + l.year.user);
  }
  d.window.history.push_back("?" + d.prefix + ":EarningsYear");
  for (const char* u : more) d.window.history.push_back(u);
}

void yf_Relabel(ui::Window& w, const char* use, const char* text) {
  if (const int f = w.feq(use)) w[f].text = text;
}

}  // namespace
}  // namespace cvnpr

void UpdatePRPrior() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  using namespace cvnpr;
  YearlyEditorDesc d;
  d.window.procedure = "UpdatePRPrior";
  d.window.primary = &PRP.file();
  d.window.files = {&PRE.file(), &SYS.file()};
  d.window.viewCaption = "View Record";
  d.window.insertCaption = d.window.changeCaption = "Prior Year Information";
  d.window.historyKey = yf_kDitto;
  d.label = "PRPrior$QUICKWINDOW";
  d.helpTopic = "UpdatePRPrior";
  d.prefix = "PRP";
  d.dx = 1, d.dy = 1;
  d.lines = QuarterlyLines({"RegHours", "OvertimeHours", "PremiumHours", "FedGross", "Tips", "SSTips", "OtherPay",
                            "FedTax", "SocialSecurity", "Medicare"});
  d.lines.push_back({{}, {"YTDNonSS", "YTDNonSSUser"}});
  d.lines.push_back({{}, {"YTDNonMC", "YTDNonMCUser"}});
  for (FigureLine& l : QuarterlyLines({"Tier2Emple", "Tier2Emplr"})) d.lines.push_back(std::move(l));
  d.restoreAll = yf_Pairs({"RegHours", "OvertimeHours", "PremiumHours", "FedGross", "OtherPay", "FedTax",
                           "SocialSecurity", "Medicare", "EIC", "Tier2Emple", "Tier2Emplr", "Tips", "SSTips"});
  d.restoreAll.push_back({"YTDNonSS", "YTDNonSSUser"});
  d.restoreAll.push_back({"YTDNonMC", "YTDNonMCUser"});
  d.prime = [] { PRP.EmployeeID = PRE.EmployeeID; };
  d.labels = [](ui::Window& w) {
    const bool railroad = db::set(SYS.file()) && db::next(SYS.file()) && SYS.PayrollType == 1;
    if (railroad) {
      w.setHide(w.feq("?RailroadGroup"), false);
      yf_Relabel(w, "?SocialSecurityLabel", "Tier I");
      yf_Relabel(w, "?SSTipsLabel", "Taxable Tips");
    } else if (COUNTRY.clip() == "Canada") {
      yf_Relabel(w, "?SSTipsLabel", "CPP Tips");
      yf_Relabel(w, "?SocialSecurityLabel", "Canada Pension Plan (CPP)");
      yf_Relabel(w, "?MedicareLabel", "Employment Insurance (EI)");
      yf_Relabel(w, "?NonSSLabel", "Non-CPP Wages");
      yf_Relabel(w, "?NonMCLabel", "Non-EI Wages");
    }
  };
  yf_History(d, {});
  RunYearlyEditor(std::move(d));
}

void UpdatePRPriorS() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  using namespace cvnpr;
  YearlyEditorDesc d;
  d.window.procedure = "UpdatePRPriorS";
  d.window.primary = &PRPS.file();
  d.window.files = {&PRE.file()};
  d.window.viewCaption = "View Record";
  d.window.insertCaption = "Record Will Be Added";
  d.window.changeCaption = "Changing State Values";
  d.window.historyKey = ui::keyFromName("Ctrl+H");
  d.window.cancelAction = 2;
  d.label = "P489$QUICKWINDOW";
  d.helpTopic = "UpdatePRPriorS";
  d.prefix = "PRPS";
  d.dx = 37, d.dy = 46;
  d.viewReadOnly = true;
  d.lines = QuarterlyLines({"StateGross", "StateTax", "StateOtherPay", "StateNonTaxableDed", "UnemploymentWages",
                            "UnempEmployee", "Disability", "WCEmployee", "AddWCEmployee", "LiabEmployee"});
  d.restoreAll = yf_Pairs({"StateGross", "StateTax", "StateOtherPay", "StateNonTaxableDed", "Disability",
                           "WCEmployee", "AddWCEmployee", "UnempEmployee", "LiabEmployee", "UnemploymentWages"});
  d.prime = [] {
    PRPS.StateID = PRES.StateID.clip();
    PRPS.EmployeeID = PRES.EmployeeID;
  };
  yf_History(d, {"?PRPS:YTDSDIWage", "?PRPS:StateID"});
  RunYearlyEditor(std::move(d));
}

void UpdatePRPriorL() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  using namespace cvnpr;
  YearlyEditorDesc d;
  d.window.procedure = "UpdatePRPriorL";
  d.window.primary = &PRPL.file();
  d.window.files = {&PRE.file(), &PRLO.file()};
  d.window.viewCaption = "View Record";
  d.window.insertCaption = "Adding Prior Years Information";
  d.window.changeCaption = "Changing Local Values";
  d.window.historyKey = yf_kDitto;
  d.label = "P433$QUICKWINDOW";
  d.helpTopic = "UpdatePRPriorL";
  d.prefix = "PRPL";
  d.dx = 55, d.dy = 38;
  d.lines = QuarterlyLines({"LocalGross", "LocalTax", "LocalOtherPay", "LocalNonTaxableDed"});
  d.restoreAll = yf_Pairs({"LocalGross", "LocalTax", "LocalOtherPay", "LocalNonTaxableDed"});
  // A new row takes the employee locality's prior-year totals as its calculated year figures.
  d.prime = [] {
    PRPL.EmployeeID = PREL.EmployeeID;
    PRPL.LocalityID = PREL.LocalityID.clip();
    PRPL.YTDLocalGross = PREL.PYLocalGross.value();
    PRPL.YTDLocalTax = PREL.PYLocalTax.value();
    PRPL.YTDLocalOtherPay = PREL.PYLocalOtherPay.value();
    PRPL.YTDLocalNonTaxableDed = PREL.PYLocalNonTaxableDed.value();
  };
  yf_History(d, {});
  RunYearlyEditor(std::move(d));
}

void UpdatePRPriorD() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  using namespace cvnpr;
  YearlyEditorDesc d;
  d.window.procedure = "UpdatePRPriorD";
  d.window.primary = &PRPD.file();
  d.window.files = {&PRE.file(), &PRED.file()};
  d.window.viewCaption = "View Record";
  d.window.insertCaption = "Prior Year Information";
  d.window.changeCaption = "Changing Deduction Values";
  d.window.historyKey = yf_kDitto;
  d.label = "P386$QUICKWINDOW";
  d.helpTopic = "UpdatePRPriorD";
  d.prefix = "PRPD";
  d.dx = 110;
  for (const char* column : {"", "Match"}) {
    std::vector<FigurePair> p = QuarterColumnPairs(column);
    FigurePair year = p.back();
    p.pop_back();
    d.lines.push_back({std::move(p), std::move(year)});
  }
  d.restoreAll = QuarterColumnPairs("");
  for (FigurePair& p : QuarterColumnPairs("Match")) d.restoreAll.push_back(std::move(p));
  d.prime = [] {
    PRPD.EmployeeID = PRED.EmployeeID;
    PRPD.DedNumber = PRED.DedNumber;
  };
  yf_History(d, {"?PRPD:DedNumber", "?PRPD:Jan", "?PRPD:Feb", "?PRPD:Mar", "?PRPD:Apr", "?PRPD:May", "?PRPD:Jun",
                 "?PRPD:Jul", "?PRPD:Aug", "?PRPD:Sep", "?PRPD:Oct", "?PRPD:Nov", "?PRPD:Dec"});
  RunYearlyEditor(std::move(d));
}

// ---- the fringe figures of every year --------------------------------------------------------------

namespace cvnpr {
namespace {

class yf_FringeYears : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  std::unique_ptr<fw::BrowseClass> list;

  int Init() override {
    SetWindow(ui::loadWindow(cvnprye_prior_templates(), "PRPriorF$QUICKWINDOW"));
    W().x = STARTX;
    W().y = STARTY;
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    rt::bind("MOD:FringeID", ModFringeID());
    list = std::make_unique<fw::BrowseClass>(
        *this, PRPF.file(),
        fw::BrowseDesc{.list = "?List", .select = "", .insert = "", .change = "", .del = "", .headerSort = false});
    list->AddSortOrder(&PRPF.KEYEMPLOYEEID);
    list->AddRange("PRPF:EmployeeID", PRE.file().fieldRef("EmployeeID"));
    list->SetFilter("(PRPF:FringeID=MOD:FringeID)");
    for (const char* f : {"PRPF:EarningsYear", "PRPF:Quarter1User", "PRPF:Quarter2User", "PRPF:Quarter3User",
                          "PRPF:Quarter4User", "PRPF:YearUser", "PRPF:FringeID", "PRPF:RecordID", "PRPF:EmployeeID"})
      list->AddField(f);
    list->Init();
    frame.Open(*this, {list->ListControl});
    return rc;
  }
};

}  // namespace
}  // namespace cvnpr

void ViewPRPriorF() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  using namespace cvnpr;
  fw::WindowDesc d;
  d.procedure = "ViewPRPriorF";
  d.files = {&PRE.file(), &PRF.file(), &PRPF.file()};
  d.ok = "";
  d.cancel = "?Close";
  yf_FringeYears w(std::move(d));
  w.Run();
}
