// UpdateHealthCoverageReporting: the employer type, the employees listed and tagged for printing,
// each employee's Form 1095-B or 1095-C entries, the employer's Form 1094-C record (record 1 of
// PRINSURE), the other group members, and the print of the tagged employees' forms.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "cvnpr/frame/module.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/warnings.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/health/health.h"
#include "cvnpr/health/health_forms.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/employee_children.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/data/tables/suite.h"
#include "platform/data/tables/yearly.h"
#include "platform/db/file.h"
#include "platform/framework/browse.h"
#include "platform/framework/changes.h"
#include "platform/suite/auto_entry.h"
#include "platform/suite/spell_check.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/ui/control.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprforms_health_window);

namespace cvnpr {

namespace {

const char* const kReportingMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr const char* kHealthIniSection = "Tessaly Corvane";
constexpr const char* kApplyAllTitle = "Confirm Global Changes";
constexpr const char* kApplyDoneText = "All employees have been set to the same settings as|the highlighted employee.";

std::string reporting_iniFile() { return rt::joinPath(INIPATH.clip(), "CVSetup.ini"); }

// The numbers of every employee, read before an apply-to-all changes them.
std::vector<std::uint16_t> reporting_employeeIds() {
  std::vector<std::uint16_t> ids;
  db::clear(PRE.file());
  db::set(PRE.file());
  while (db::next(PRE.file())) ids.push_back(std::uint16_t(+PRE.EmployeeID));
  return ids;
}

class ReportingWindow : public FramedWindow {
 public:
  explicit ReportingWindow(fw::WindowDesc d)
      : FramedWindow(std::move(d)),
        members(*this, PRA.file(),
                fw::BrowseDesc{.list = "?MemberList", .select = "", .insert = "?InsertMember", .change = "?ChangeMember",
                               .del = "?DeleteMember", .updateProcedure = 1, .headerSort = false}) {}

  // window state
  std::uint8_t ALE = 0, INCLUDEINACTIVE = 1, INCLUDETERMINATED = 1, INCLUDEUNPAID = 0;
  std::string SERIES1ALL, SERIES2ALL;
  std::array<std::string, 12> SERIES1{}, SERIES2{};
  std::array<std::uint8_t, 13> MINIMUMOFFER{}, AGGREGATED{};
  std::array<rt::FString<1>, 13> RELIEF{};
  std::string EMPADDRESS, EMPCOUNTRYZIP, COMPADDRESS, COMPCOUNTRYZIP;
  std::uint16_t shown = 0;   // the employee whose entries the tabs hold (0: none yet)
  fw::BrowseClass members;
  suite::AutoEntryWindow autoEntry;
  suite::SpellCheckObject spell;
  int fList = 0, fListB = 0, fListC = 0;

  int Init() override {
    HealthModuleData& m = HealthModule();
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    db::clear(SYS.file());
    if (db::set(SYS.file())) (void)db::next(SYS.file());
    // record 1 is the employer's own; a company without it gets it now
    if (db::records(PRIN.file()) == 0) {
      db::clear(PRIN.file());
      if (!db::primeAutoNumber(PRIN.KEYRECORDID) || !db::add(PRIN.file())) ShowRecordWriteError(" Adding PRInsure");
    }
    if (!ReadRecord1()) {
      db::clear(PRIN.file());
      PRIN.RecordID = 1;
      PRIN.ProviderName = "Base Company Record";
      if (!db::add(PRIN.file())) ShowRecordWriteError(" Adding PRInsure");
    }
    COMPADDRESS = CoverageStreetLine(SYS.Address1.view(), SYS.Address2.view());
    COMPCOUNTRYZIP = CoverageCountryZip("", SYS.Zip.view());
    // The year whose forms a clerk prepares now: from October on this year's (they are given out early
    // next year), before that the year just ended.
    const long today = rt::today();
    m.REPORTYEAR = static_cast<std::uint16_t>(rt::year(today) - (rt::month(today) >= 10 ? 0 : 1));
    Bind();
    fList = w.feq("?EmployeeList");
    fListB = w.feq("?CoveredListB");
    fListC = w.feq("?CoveredListC");
    w[fList].rows = ui::rowsFrom([] { return static_cast<long>(HealthModule().CoverageEmployeeQueue.size()); },
                                 [](long row, int field) -> std::string {
                                   const auto& q = HealthModule().CoverageEmployeeQueue;
                                   if (row < 1 || row > static_cast<long>(q.size())) return {};
                                   const CoverageEmployeeRow& r = q[static_cast<std::size_t>(row - 1)];
                                   switch (field) {
                                     case 2: return std::to_string(r.TAGICON);
                                     case 3: return std::to_string(r.EMPLOYEEID);
                                     case 4: return r.FULLNAME.clip();
                                     case 5: return std::to_string(r.fg);
                                     case 6: return std::to_string(r.bg);
                                     case 7: return std::to_string(r.selFg);
                                     case 8: return std::to_string(r.selBg);
                                     default: return {};
                                   }
                                 });
    for (int f : {fListB, fListC})
      w[f].rows = ui::rowsFrom([] { return static_cast<long>(HealthModule().CoveredIndividualQueue.size()); },
                               [](long row, int field) -> std::string {
                                 const auto& q = HealthModule().CoveredIndividualQueue;
                                 if (row < 1 || row > static_cast<long>(q.size())) return {};
                                 const CoveredIndividualRow& r = q[static_cast<std::size_t>(row - 1)];
                                 if (field == 1) return r.NAME.clip();
                                 if (field == 2) return r.SSN.clip();
                                 if (field == 3) return std::to_string(r.BIRTHDATE);
                                 if (field == 4) return r.ALLMONTHS.clip();
                                 if (field >= 5 && field <= 16) return r.MONTHS[static_cast<std::size_t>(field - 5)].clip();
                                 return {};
                               });
    const auto items = [](const std::vector<std::string>& texts) {
      std::vector<ui::ListItem> out;
      for (const std::string& t : texts) out.push_back({t, t});
      return out;
    };
    w[w.feq("?LOC:SERIES1ALL")].items = items(SeriesWholeChoices('1'));
    w[w.feq("?LOC:SERIES2ALL")].items = items(SeriesWholeChoices('2'));
    for (const char* mo : kReportingMonths) {
      w[w.feq(std::string("?LOC:SERIES1") + mo)].items = items(SeriesMonthChoices('1'));
      w[w.feq(std::string("?LOC:SERIES2") + mo)].items = items(SeriesMonthChoices('2'));
    }
    if (Request == fw::ViewRecord) members.desc.updateProcedure = 0;
    members.AddSortOrder(&PRA.KEYRECORDID);
    members.AddField("PRA:Name");
    members.AddField("PRA:EIN");
    members.AddField("PRA:RecordID");
    members.Init();
    LoadEmployeeList();
    RestoreTags();
    ALE = static_cast<std::uint8_t>(rt::getIni(kHealthIniSection, "ALE", "0", reporting_iniFile()) == "1" ? 1 : 0);
    if (!m.CoverageEmployeeQueue.empty()) w.select(fList, 1);
    ShowEmployee();
    ShowEmployerType();
    HealthTypeAhead(*this, autoEntry, "UpdateHealthCoverageReporting", w.feq("?OK"));
    for (int n = 1; n <= 13; ++n) autoEntry.AddControl("?LOC:TRANSITIONRELIEFINDICATOR_" + std::to_string(n));
    for (const char* u : {"?PRIN:DGEName", "?PRIN:DGEEIN", "?PRIN:DGEAddress", "?PRIN:DGECity", "?PRIN:DGEState",
                          "?PRIN:DGECountry", "?PRIN:DGEZip", "?PRIN:DGEContact", "?PRIN:DGEPhone", "?PRIN:InsuranceContact",
                          "?PRIN:InsuranceContact:B"})
      if (w.find(u)) autoEntry.AddControl(u);
    spell.Init(*this);
    frame.Open(*this, {w.feq("?OK")});
    return rc;
  }

  int TakeNewSelection() override {
    if (Field() == fList) {
      ShowEmployee();
      return fw::Level::Benign;
    }
    return FramedWindow::TakeNewSelection();
  }

  int TakeEvent() override {
    ui::Window& w = W();
    // a click on the list: the row clicked is shown, and a click on its tick box (the tag column) tags
    // or untags it as "Tag/Untag" does
    if (HasWindow() && w.event() == ui::Event::AlertKey && w.field() == fList && w.keyCode() == ui::Key::MouseLeft) {
      if (w.column() == 1) Tag(w.choice(fList), -1);
      ShowEmployee();
      return fw::Level::Notify;
    }
    if (HasWindow() && w.event() == ui::Event::AlertKey && w.field() == fList && w.keyCode() == ui::Key::Space) {
      const long row = w.choice(fList);
      Tag(row, -1);
      if (row < static_cast<long>(HealthModule().CoverageEmployeeQueue.size())) {
        w.select(fList, row + 1);
        ShowEmployee();
      }
      return fw::Level::Notify;
    }
    if (HasWindow() && w.event() == ui::Event::AlertKey && (w.field() == fListB || w.field() == fListC) &&
        w.keyCode() == ui::Key::MouseLeft2) {
      ChangeCoverage();
      return fw::Level::Notify;
    }
    return FramedWindow::TakeEvent();
  }

  int TakeAccepted() override {
    const int f = Field();
    if (!f || InAcceptAll()) return FramedWindow::TakeAccepted();
    ui::Window& w = W();
    const std::string use = rt::upper(w[f].use);
    w.update(f);
    if (use == "?LOC:ALE") {
      ShowEmployerType();
    } else if (use == "?LOC:INCLUDEINACTIVE" || use == "?LOC:INCLUDETERMINATED" || use == "?LOC:INCLUDEUNPAID" ||
               use == "?MOD:REPORTYEAR") {
      ReloadEmployeeList();
    } else if (use == "?TAGUNTAG") {
      Tag(w.choice(fList), -1);
    } else if (use == "?TAGALL" || use == "?UNTAGALL") {
      for (long r = 1; r <= static_cast<long>(HealthModule().CoverageEmployeeQueue.size()); ++r) Tag(r, use == "?TAGALL");
    } else if (use == "?PRIN:PLANSTARTMONTH") {
      if (PRIN.PlanStartMonth > 12) {
        ui::Message("The plan start month is the month the plan year begins: 1 to 12 (blank when no plan is "
                    "offered).",
                    "Invalid Plan Start Month", ui::Icon::Exclamation);
        PRIN.PlanStartMonth = 0;
        w.select(f);
      }
    } else if (use == "?PRE:POLICYORIGIN") {
      PartIIRule();
    } else if (use == "?PICKPROVIDER") {
      PickProvider();
    } else if (use == "?PRE:SELFINSUREDCOVERAGE") {
      SelfInsuredRule();
    } else if (use == "?LOC:SERIES1ALL" || use == "?LOC:SERIES2ALL" || use.rfind("?LOC:SERIES", 0) == 0) {
      CheckSeriesChoice(f);
    } else if (use == "?CHANGEB" || use == "?CHANGEC") {
      ChangeCoverage();
    } else if (use == "?APPLYALLB" || use == "?APPLYALLC") {
      ApplyToAll(use == "?APPLYALLC");
    } else if (use == "?APPLYDEPENDENTSB" || use == "?APPLYDEPENDENTSC") {
      ApplyCoveredIndividualsToAll();
    } else if (use == "?PRINTFORMS") {
      PrintForms();
    } else if (use == "?OK") {
      // the window's helpers take OK too: the type-ahead entries remember what is saved in them
      if (const int rc = Dispatch(); rc != fw::Level::Benign) return rc;
      w.update();
      StoreAleMonths();
      StoreSeriesCodes(false);
      // a refused write is said, not taken for saved
      if (shown && !db::put(PRE.file())) ShowRecordWriteError(" Saving PREmp");
      if ((ALE == 1 || long(PRIN.RecordID) >= 2) && !db::put(PRIN.file())) ShowRecordWriteError(" Saving PRInsure");
      SetResponse(fw::RequestCompleted);
      return fw::Level::Notify;
    } else {
      return FramedWindow::TakeAccepted();
    }
    w.display();
    return fw::Level::Notify;
  }

  int Kill() override {
    if (HasWindow()) {
      (void)rt::putIni(kHealthIniSection, "ALE", std::to_string(ALE), reporting_iniFile());
      SaveTags();
      HealthModule().CoveredIndividualQueue.clear();
    }
    return FramedWindow::Kill();
  }

 private:
  void Bind() {
    ui::Window& w = W();
    HealthModuleData& m = HealthModule();
    const auto bind = [&w](const std::string& use, ui::Binding b) {
      if (w.find(use)) w.bindUse(use, std::move(b));
    };
    bind("?LOC:ALE", ui::bind(ALE));
    bind("?LOC:INCLUDEINACTIVE", ui::bind(INCLUDEINACTIVE));
    bind("?LOC:INCLUDETERMINATED", ui::bind(INCLUDETERMINATED));
    bind("?LOC:INCLUDEUNPAID", ui::bind(INCLUDEUNPAID));
    bind("?MOD:REPORTYEAR", ui::bind(m.REPORTYEAR));
    bind("?MOD:MASKSSN", ui::bind(m.MASKSSN));
    bind("?MOD:NUMBEROFFORMS", ui::bind(m.NUMBEROFFORMS));
    bind("?LOC:SERIES1ALL", ui::bind(SERIES1ALL));
    bind("?LOC:SERIES2ALL", ui::bind(SERIES2ALL));
    for (std::size_t i = 0; i < 12; ++i) {
      bind(std::string("?LOC:SERIES1") + kReportingMonths[i], ui::bind(SERIES1[i]));
      bind(std::string("?LOC:SERIES2") + kReportingMonths[i], ui::bind(SERIES2[i]));
    }
    for (std::size_t n = 0; n < 13; ++n) {
      const std::string k = std::to_string(n + 1);
      bind("?LOC:MINIMUMOFFER_" + k, ui::bind(MINIMUMOFFER[n]));
      bind("?LOC:AGGREGATEDINDICATOR_" + k, ui::bind(AGGREGATED[n]));
      bind("?LOC:TRANSITIONRELIEFINDICATOR_" + k, ui::bind(RELIEF[n]));
    }
    // the same value shown on several tabs: the further controls carry a suffix after the field
    for (int i = 1; i <= w.count(); ++i) {
      ui::Control& c = w[i];
      if (c.var || c.use.empty()) continue;
      const std::string u = rt::upper(c.use);
      const std::size_t second = u.find(':', u.find(':') + 1);
      const std::string base = second == std::string::npos ? u : u.substr(0, second);
      ui::Binding b;
      if (base == "?LOC:EMPADDRESS") b = ui::bind(EMPADDRESS);
      else if (base == "?LOC:EMPCOUNTRYZIP") b = ui::bind(EMPCOUNTRYZIP);
      else if (base == "?LOC:COMPADDRESS") b = ui::bind(COMPADDRESS);
      else if (base == "?LOC:COMPCOUNTRYZIP") b = ui::bind(COMPCOUNTRYZIP);
      else if (second != std::string::npos) {
        const std::string prefix = u.substr(1, u.find(':') - 1), field = c.use.substr(u.find(':') + 1, second - u.find(':') - 1);
        for (db::File* f : {&PRE.file(), &SYS.file(), &PRIN.file()})
          if (rt::equalNoCase(f->prefix(), prefix) && f->desc().findField(field) >= 0) b = ui::bindRef(f->fieldRef(f->desc().findField(field)));
      }
      if (b) {
        c.var = std::move(b);
        w.display(i);
      }
    }
  }

  bool ReadRecord1() {
    db::clear(PRIN.file());
    PRIN.RecordID = 1;
    return db::get(PRIN.KEYRECORDID);
  }

  bool ReadEmployee(std::uint16_t id) {
    db::clear(PRE.file());
    PRE.EmployeeID = id;
    return db::get(PRE.KEYEMPLOYEEID);
  }

  std::uint16_t HighlightedId() {
    const auto& q = HealthModule().CoverageEmployeeQueue;
    const long row = W().choice(fList);
    if (row < 1 || row > static_cast<long>(q.size())) return 0;
    return static_cast<std::uint16_t>(q[static_cast<std::size_t>(row - 1)].EMPLOYEEID);
  }

  // ---- the employee list ----------------------------------------------------------------------

  void LoadEmployeeList() {
    HealthModuleData& m = HealthModule();
    m.CoverageEmployeeQueue.clear();
    const PREMP_Record keep = PRE.record();
    db::clear(PRE.file());
    db::set(PRE.file());
    while (db::next(PRE.file())) {
      const bool inactive = PRE.Status == 0 && long(PRE.TerminationDate) == 0;
      const bool terminated = PRE.Status == 0 && long(PRE.TerminationDate) != 0;
      if (!INCLUDEINACTIVE && inactive) continue;
      if (!INCLUDETERMINATED && terminated) continue;
      if (!INCLUDEUNPAID) {
        db::clear(PRP.file());
        PRP.EmployeeID = PRE.EmployeeID;
        PRP.EarningsYear = m.REPORTYEAR;
        if (!db::get(PRP.KEYEMPLOYEEYEAR)) continue;
      }
      CoverageEmployeeRow r;
      r.EMPLOYEEID = PRE.EmployeeID;
      r.FULLNAME = PRE.FullName.clip();
      r.FIRST = PRE.FirstName.clip();
      r.MIDDLE = PRE.Middle.clip();
      r.LAST = PRE.LastName.clip();
      if (inactive) r.fg = 0x008000, r.selFg = 0x00FF00;
      if (terminated) r.fg = 0x0000FF, r.selFg = 0xC8C8FF;
      m.CoverageEmployeeQueue.push_back(r);
    }
    PRE.record() = keep;
    std::stable_sort(m.CoverageEmployeeQueue.begin(), m.CoverageEmployeeQueue.end(),
                     [](const CoverageEmployeeRow& a, const CoverageEmployeeRow& b) {
                       return std::make_tuple(rt::upper(a.LAST.clip()), rt::upper(a.FIRST.clip()), rt::upper(a.MIDDLE.clip())) <
                              std::make_tuple(rt::upper(b.LAST.clip()), rt::upper(b.FIRST.clip()), rt::upper(b.MIDDLE.clip()));
                     });
  }

  void ReloadEmployeeList() {
    // the shown employee's entries are kept before the list is built again
    StoreSeriesCodes(true);
    const std::uint16_t id = HighlightedId();
    LoadEmployeeList();
    const auto& q = HealthModule().CoverageEmployeeQueue;
    long row = q.empty() ? 0 : 1;
    for (std::size_t i = 0; i < q.size(); ++i)
      if (q[i].EMPLOYEEID == id) row = static_cast<long>(i + 1);
    W().select(fList, row);
    shown = 0;
    ShowEmployee();
  }

  void RestoreTags() {
    auto& q = HealthModule().CoverageEmployeeQueue;
    db::clear(LL.file());
    LL.LimitFile = "Health";
    LL.LimitID = 1;
    LL.FieldName = "Tag";
    if (!db::set(LL.KEYLIMIT, LL.KEYLIMIT)) return;
    while (db::next(LL.file()) && LL.LimitFile == "Health" && long(LL.LimitID) == 1 && LL.FieldName == "Tag")
      for (CoverageEmployeeRow& r : q)
        if (r.EMPLOYEEID == std::uint32_t(LL.NumericValue)) r.TAG = 1, r.TAGICON = 2;
  }

  void SaveTags() {
    const bool began = fw::BeginChanges({&LL.file()}, 5, "The list of tagged employees");
    if (!began) return;
    db::clear(LL.file());
    LL.LimitFile = "Health";
    LL.LimitID = 1;
    LL.FieldName = "Tag";
    if (db::set(LL.KEYLIMIT, LL.KEYLIMIT))
      while (db::next(LL.file()) && LL.LimitFile == "Health" && long(LL.LimitID) == 1 && LL.FieldName == "Tag")
        (void)db::del(LL.file());
    for (const CoverageEmployeeRow& r : HealthModule().CoverageEmployeeQueue) {
      if (!r.TAG) continue;
      db::clear(LL.file());
      LL.LimitFile = "Health";
      LL.LimitID = 1;
      LL.FieldName = "Tag";
      LL.NumericValue = r.EMPLOYEEID;
      (void)db::add(LL.file());
    }
    (void)fw::CommitChanges("The list of tagged employees");
  }

  // how: 1 tag, 0 untag, -1 flip
  void Tag(long row, int how) {
    auto& q = HealthModule().CoverageEmployeeQueue;
    if (row < 1 || row > static_cast<long>(q.size())) return;
    CoverageEmployeeRow& r = q[static_cast<std::size_t>(row - 1)];
    r.TAG = static_cast<std::uint8_t>(how < 0 ? !r.TAG : how);
    r.TAGICON = r.TAG ? 2 : 1;
    W().display(fList);
  }

  // ---- the shown employee ---------------------------------------------------------------------

  void ShowEmployee() {
    StoreSeriesCodes(true);
    const std::uint16_t id = HighlightedId();
    shown = 0;
    if (id && ReadEmployee(id)) shown = id;
    else db::clear(PRE.file());
    EMPADDRESS = CoverageStreetLine(PRE.Address1.view(), PRE.Address2.view());
    EMPCOUNTRYZIP = CoverageCountryZip(PRE.Country.view(), PRE.Zip.view());
    PartIIRule();
    LoadPrinsure();
    SelfInsuredRule();
    LoadCoveredIndividuals();
    LoadSeriesCodes();
    W().display();
  }

  void PartIIRule() {
    ui::Window& w = W();
    w.setHide(w.feq("?PartIIGroup"), !(PRE.PolicyOrigin == "A" || PRE.PolicyOrigin == "B"));
  }

  void SelfInsuredRule() {
    ui::Window& w = W();
    const bool on = PRE.SelfInsuredCoverage == 1;
    w.setHide(fListC, !on);
    w.setHide(w.feq("?ChangeC"), !on);
  }

  void LoadPrinsure() {
    if (ALE == 1) {
      (void)ReadRecord1();
      LoadAleMonths();
      return;
    }
    db::clear(PRIN.file());
    if (PRE.InsurancePlanID >= 2u) {
      PRIN.RecordID = PRE.InsurancePlanID;
      if (!db::get(PRIN.KEYRECORDID)) db::clear(PRIN.file());
    }
  }

  void ShowEmployerType() {
    ui::Window& w = W();
    if (ALE == 1) StoreAleMonths();
    LoadPrinsure();
    for (const char* t : {"?Tab1095B", "?Tab1094B"}) w.setHide(w.feq(t), ALE == 1);
    for (const char* t : {"?Tab1095C", "?Tab1094C", "?Tab1094CMonthly", "?Tab1094CMembers"}) w.setHide(w.feq(t), ALE != 1);
    // a hidden tab does not stay the sheet's current one: the first form of the type is shown
    const int sheet = w.feq("?Sheet");
    const long current = w.choice(sheet);
    if (ALE == 1 ? current < 3 : current > 2) w.select(sheet, ALE == 1 ? 3 : 1);
    w.display();
  }

  void LoadAleMonths() {
    const std::string a(PRIN.MinimumOfferMonths.view()), d(PRIN.AggregatedMonths.view()), e(PRIN.TransitionReliefMonths.view());
    for (std::size_t n = 0; n < 13; ++n) {
      MINIMUMOFFER[n] = a[n] == 'X' ? 1 : 0;
      AGGREGATED[n] = d[n] == 'X' ? 1 : 0;
      RELIEF[n] = e.substr(n, 1);
    }
  }

  void StoreAleMonths() {
    if (long(PRIN.RecordID) != 1) return;
    std::string a(13, ' '), d(13, ' '), e(13, ' ');
    for (std::size_t n = 0; n < 13; ++n) {
      if (MINIMUMOFFER[n]) a[n] = 'X';
      if (AGGREGATED[n]) d[n] = 'X';
      e[n] = RELIEF[n].view()[0];
    }
    PRIN.MinimumOfferMonths = a;
    PRIN.AggregatedMonths = d;
    PRIN.TransitionReliefMonths = e;
  }

  void LoadCoveredIndividuals() {
    HealthModuleData& m = HealthModule();
    m.CoveredIndividualQueue.clear();
    if (!shown) return;
    const auto add = [&m](const std::string& name, const std::string& ssn, long birth, std::string_view code, std::uint32_t id) {
      CoveredIndividualRow r;
      r.NAME = name;
      r.SSN = ssn;
      r.BIRTHDATE = birth;
      const CoverageMarks marks = CoverageMarksOf(code);
      r.ALLMONTHS = marks.allYear ? "X" : "";
      for (std::size_t i = 0; i < 12; ++i) r.MONTHS[i] = !marks.allYear && marks.months[i] ? "X" : "";
      r.ENTITYID = id;
      m.CoveredIndividualQueue.push_back(r);
    };
    add(PRE.FirstName.clip() + " " + PRE.LastName.clip(), CoverageSsnText(long(PRE.SSN), false), PRE.BirthDate,
        PRE.CoverageMonths.view(), PRE.EmployeeID);
    db::clear(PREP.file());
    PREP.EmployeeID = shown;
    if (db::set(PREP.KEYEMPLOYEEID, PREP.KEYEMPLOYEEID))
      while (db::next(PREP.file()) && std::uint16_t(PREP.EmployeeID) == shown)
        add(PREP.FirstName.clip() + " " + PREP.LastName.clip(), PREP.SSN.clip(), PREP.BirthDate, PREP.CoverageMonths.view(),
            PREP.RecordID);
    ui::Window& w = W();
    w.select(ALE == 1 ? fListC : fListB, m.CoveredIndividualQueue.empty() ? 0 : 1);
    w.display(fListB);
    w.display(fListC);
  }

  void LoadSeriesCodes() {
    const SeriesChoice one = SeriesChoiceOf(shown ? PRE.OfferCodes.view() : std::string_view());
    const SeriesChoice two = SeriesChoiceOf(shown ? PRE.SafeHarborCodes.view() : std::string_view());
    SERIES1ALL = one.whole;
    SERIES2ALL = two.whole;
    SERIES1 = one.months;
    SERIES2 = two.months;
    SeriesGroups();
  }

  // The monthly choices of a line show only while its whole-year choice is "Different by month".
  void SeriesGroups() {
    ui::Window& w = W();
    for (const char* mo : kReportingMonths) {
      w.setHide(w.feq(std::string("?LOC:SERIES1") + mo), SERIES1ALL != kDifferentByMonth);
      w.setHide(w.feq(std::string("?LOC:SERIES2") + mo), SERIES2ALL != kDifferentByMonth);
    }
  }

  // The shown employee's line 14 and 16 choices into his record; write: and the record written.
  void StoreSeriesCodes(bool write) {
    if (!shown) return;
    W().update();
    PRE.OfferCodes = StoredSeries('1', {SERIES1ALL, SERIES1});
    PRE.SafeHarborCodes = StoredSeries('2', {SERIES2ALL, SERIES2});
    if (write && !db::put(PRE.file())) ShowRecordWriteError(" Saving PREmp");
  }

  // A code of a drop list that the reporting year's instructions do not know goes back to what it was.
  void CheckSeriesChoice(int f) {
    ui::Window& w = W();
    const std::string use = rt::upper(w[f].use);
    const char digit = use[11];
    const std::string value = w[f].var ? w[f].var.get() : std::string();
    std::string code;
    if (use.size() > 14 && use.substr(12) == "ALL") code = value.size() >= 2 && value[0] == digit ? value.substr(0, 2) : "";
    else code = rt::clip(value);
    const int year = HealthModule().REPORTYEAR;
    if (!code.empty() && !HealthCodeKnown(year, digit, code)) {
      ui::Message("Code " + code + " is not a code of the instructions for Form 1095-C for " + std::to_string(year) +
                      ".|Please choose another code.",
                  "Code Not Known for the Year", ui::Icon::Exclamation);
      const SeriesChoice kept = SeriesChoiceOf(digit == '1' ? PRE.OfferCodes.view() : PRE.SafeHarborCodes.view());
      if (use.substr(12) == "ALL") (digit == '1' ? SERIES1ALL : SERIES2ALL) = kept.whole;
      else {
        for (std::size_t i = 0; i < 12; ++i)
          if (use.substr(12) == kReportingMonths[i]) (digit == '1' ? SERIES1 : SERIES2)[i] = kept.months[i];
      }
      w.display(f);
      w.select(f);
    }
    SeriesGroups();
  }

  void PickProvider() {
    const PRINSURE_Record keep = PRIN.record();
    GLOBALREQUEST = fw::SelectRecord;
    BrowsePRInsure();
    if (GLOBALRESPONSE == fw::RequestCompleted && long(PRIN.RecordID) >= 2) {
      PRE.InsurancePlanID = PRIN.RecordID;
    } else {
      PRIN.record() = keep;
    }
  }

  // ---- covered individuals --------------------------------------------------------------------

  void ChangeCoverage() {
    HealthModuleData& m = HealthModule();
    ui::Window& w = W();
    const int list = ALE == 1 ? fListC : fListB;
    const long row = w.choice(list);
    if (!shown || row < 1 || row > static_cast<long>(m.CoveredIndividualQueue.size())) return;
    m.CIQ = m.CoveredIndividualQueue[static_cast<std::size_t>(row - 1)];
    std::string name, code;
    if (row == 1) {
      StoreSeriesCodes(false);
      const PREMP_Record unsaved = PRE.record();
      if (!ReadEmployee(shown)) return;
      // the entries not written yet stay with the employee
      PRE.record() = unsaved;
      name = PRE.FullName.clip();
      code = std::string(PRE.CoverageMonths.view());
    } else {
      db::clear(PREP.file());
      PREP.RecordID = m.CIQ.ENTITYID;
      if (!db::get(PREP.KEYRECORDID)) return;
      name = PREP.FirstName.clip() + " " + PREP.LastName.clip();
      code = std::string(PREP.CoverageMonths.view());
    }
    m.COVEREDINDIVIDUAL = name;
    m.COVERAGEDESCRIPTION = CoverageChoiceOf(code);
    m.DETAILSAVED = 0;
    REPORTFILTER = "";
    UpdateHealthCoverageDetail();
    if (m.DETAILSAVED != 1) return;
    const std::string choice = m.COVERAGEDESCRIPTION.clip();
    std::string stored;
    if (choice == kCoveredAllYear) {
      stored = "X";
      m.CIQ.ALLMONTHS = "X";
      for (auto& f : m.CIQ.MONTHS) f = "";
    } else if (choice == kCoveredPartOfYear) {
      stored = " ";
      for (const auto& f : m.CIQ.MONTHS) stored += f == "X" ? "X" : " ";
      m.CIQ.ALLMONTHS = "";
    } else {
      m.CIQ.ALLMONTHS = "";
      for (auto& f : m.CIQ.MONTHS) f = "";
    }
    m.CoveredIndividualQueue[static_cast<std::size_t>(row - 1)] = m.CIQ;
    if (row == 1) {
      PRE.CoverageMonths = stored;
      if (!db::put(PRE.file())) ShowRecordWriteError(" Saving PREmp");
    } else {
      PREP.CoverageMonths = stored;
      if (!db::put(PREP.file())) ShowRecordWriteError(" Saving PREmpDep");
    }
    w.display(list);
  }

  // Line 8, 9 and the provider (Form 1095-B), or Part II and the employee's own months (Form 1095-C),
  // of the shown employee into every employee.
  void ApplyToAll(bool formC) {
    if (!shown) return;
    W().update();
    const char* text = formC
        ? "This will take the settings under Part II-Employee Offer and Coverage|for the currently highlighted employee and "
          "globally apply these settings|to ALL employees.||If you have made changes to any individual employees, this "
          "process|will overwrite your changes.||This process CANNOT BE UNDONE. Are you absolutely sure you want to|"
          "overwrite the settings for all employees with the settings for the|currently highlighted employee?"
        : "This will take the settings shown in Line 8, Line 9, Part II-Employer|Sponsored Coverage, and Part III-Issuer or "
          "Other Coverage Provider|for the currently highlighted employee and globally apply these settings|to ALL "
          "employees.||If you have made changes to any individual employees, this process|will overwrite your "
          "changes.||This process CANNOT BE UNDONE. Are you absolutely sure you want to|overwrite the settings for all "
          "employees with the settings for the|currently highlighted employee?";
    if (ui::Message(text, kApplyAllTitle, ui::Icon::Question, "&No|&Yes") != 2) return;
    StoreSeriesCodes(true);
    const PREMP_Record from = PRE.record();
    if (!fw::BeginChanges({&PRE.file()}, 5, "The settings applied to all employees")) return;
    for (std::uint16_t id : reporting_employeeIds()) {
      if (!ReadEmployee(id)) continue;
      if (formC) {
        PRE.CoverageMonths = from.CoverageMonths;
        PRE.OfferCodes = from.OfferCodes;
        PRE.SafeHarborCodes = from.SafeHarborCodes;
        PRE.LowPremiumAll = from.LowPremiumAll, PRE.LowPremiumJan = from.LowPremiumJan, PRE.LowPremiumFeb = from.LowPremiumFeb;
        PRE.LowPremiumMar = from.LowPremiumMar, PRE.LowPremiumApr = from.LowPremiumApr, PRE.LowPremiumMay = from.LowPremiumMay;
        PRE.LowPremiumJun = from.LowPremiumJun, PRE.LowPremiumJul = from.LowPremiumJul, PRE.LowPremiumAug = from.LowPremiumAug;
        PRE.LowPremiumSep = from.LowPremiumSep, PRE.LowPremiumOct = from.LowPremiumOct, PRE.LowPremiumNov = from.LowPremiumNov;
        PRE.LowPremiumDec = from.LowPremiumDec;
      } else {
        PRE.PolicyOrigin = from.PolicyOrigin;
        PRE.ShopIdentifier = from.ShopIdentifier;
        PRE.InsurancePlanID = from.InsurancePlanID;
      }
      if (!db::put(PRE.file())) return RefuseApply(PRE.FullName.clip());
    }
    const bool committed = fw::CommitChanges("The settings applied to all employees");
    (void)ReadEmployee(shown);
    if (committed) ui::Message(kApplyDoneText, "Process Complete", ui::Icon::Information);
  }

  // A write of an "Apply to All" the store refused: the whole apply is taken back (the transaction is
  // rolled back), the shown employee read again, and the user hears whose change failed and why.
  void RefuseApply(const std::string& who) {
    const std::string reason = fw::ChangesFailureReason();
    if (db::inTransaction()) db::rollback();
    (void)ReadEmployee(shown);
    LoadCoveredIndividuals();
    ui::Message("The change of " + who + " could not be saved: " + reason +
                    ".|Nothing of the change was kept: no employee was changed.",
                "Changes Not Saved", ui::Icon::Exclamation);
  }

  void ApplyCoveredIndividualsToAll() {
    if (!shown) return;
    W().update();
    if (ui::Message("This will take the settings under Part III-Covered Individuals for|the currently highlighted employee "
                    "and globally apply these settings|to ALL employees AND their dependents.||If you have made changes to "
                    "any individual employees or their dependents, |this process will overwrite your changes.||This process "
                    "CANNOT BE UNDONE. Are you absolutely certain you want|to overwrite the settings for all employees with "
                    "the settings for |the currently highlighted employee?",
                    kApplyAllTitle, ui::Icon::Question, "&No|&Yes") != 2)
      return;
    StoreSeriesCodes(true);
    const std::string months(PRE.CoverageMonths.view());
    const std::uint8_t selfInsured = PRE.SelfInsuredCoverage;
    if (!fw::BeginChanges({&PRE.file(), &PREP.file()}, 5, "The settings applied to all employees")) return;
    for (std::uint16_t id : reporting_employeeIds()) {
      if (!ReadEmployee(id)) continue;
      PRE.CoverageMonths = months;
      PRE.SelfInsuredCoverage = selfInsured;
      if (!db::put(PRE.file())) return RefuseApply(PRE.FullName.clip());
      std::vector<std::uint32_t> deps;
      db::clear(PREP.file());
      PREP.EmployeeID = id;
      if (db::set(PREP.KEYEMPLOYEEID, PREP.KEYEMPLOYEEID))
        while (db::next(PREP.file()) && std::uint16_t(PREP.EmployeeID) == id) deps.push_back(std::uint32_t(+PREP.RecordID));
      for (std::uint32_t d : deps) {
        db::clear(PREP.file());
        PREP.RecordID = d;
        if (!db::get(PREP.KEYRECORDID)) continue;
        PREP.CoverageMonths = months;
        if (!db::put(PREP.file()))
          return RefuseApply(rt::clip(PREP.FirstName.clip() + " " + PREP.LastName.clip()) + " (a dependent of " +
                             PRE.FullName.clip() + ")");
      }
    }
    const bool committed = fw::CommitChanges("The settings applied to all employees");
    (void)ReadEmployee(shown);
    LoadCoveredIndividuals();
    if (committed) ui::Message(kApplyDoneText, "Process Complete", ui::Icon::Information);
  }

  void PrintForms() {
    StoreSeriesCodes(true);
    if (ALE == 1) {
      StoreAleMonths();
      if (!db::put(PRIN.file())) ShowRecordWriteError(" Saving PRInsure");
      PrintCoverageC();
      (void)ReadRecord1();
      LoadAleMonths();
    } else {
      // the Form 1094-B contact typed for the shown employee's provider is kept before the print
      // reads it (the buffer is read again afterwards)
      if (long(PRIN.RecordID) >= 2 && !db::put(PRIN.file())) ShowRecordWriteError(" Saving PRInsure");
      PrintCoverageB();
    }
    shown = 0;
    ShowEmployee();
    W().select(fList);
  }
};

}  // namespace

void UpdateHealthCoverageReporting() {
  // the window shows social security numbers
  if (!PayrollRightsOk(kSeePayAmounts)) return;
  (void)cvnprforms_health_window_templates();
  fw::WindowDesc d;
  d.procedure = "UpdateHealthCoverageReporting";
  d.templateFile = "cvnpr$cvnprforms";
  d.label = "HEALTH$WINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&LL.file(), &PRA.file(), &PRE.file(), &SYS.file(), &PREP.file(), &PRP.file(), &PRIN.file(), &USR.file()};
  d.procedures[1] = UpdatePRALE;
  ReportingWindow wm(std::move(d));
  wm.Run();
}

}  // namespace cvnpr
