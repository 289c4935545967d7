// The small windows of the health coverage forms: the months of coverage of one covered individual
// (UpdateHealthCoverageDetail), the coverage providers and their form (BrowsePRInsure,
// UpdatePRInsure), and one other member of an aggregated group (UpdatePRALE).
#include <memory>

#include "cvnpr/frame/module.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/health/health.h"
#include "cvnpr/health/health_forms.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/employee_children.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/db/file.h"
#include "platform/framework/browse.h"
#include "platform/suite/auto_entry.h"
#include "platform/suite/components.h"
#include "platform/suite/spell_check.h"
#include "platform/ui/control.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprforms_health);

namespace cvnpr {

namespace {

// Coverage detail: two callers. The employee form passes the months and the name in REPORTFILTER
// (months in positions 1-13, the name from 14) and takes the answer there; the reporting window sets
// the module values and the queue buffer's month flags and reads them back.
class CoverageDetail : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;

  int Init() override {
    HealthModuleData& m = HealthModule();
    const std::string in(REPORTFILTER.view());
    if (!rt::trim(in).empty()) {
      std::string code = in.substr(0, 13);
      code.resize(13, ' ');
      m.COVEREDINDIVIDUAL = in.size() > 13 ? rt::clip(in.substr(13)) : std::string();
      if (code[0] == 'X' && rt::trim(code.substr(1)).empty()) {
        m.COVERAGEDESCRIPTION = kCoveredAllYear;
        m.CIQ.ALLMONTHS = "X";
        for (auto& f : m.CIQ.MONTHS) f = "";
      } else if (!rt::trim(code).empty()) {
        m.COVERAGEDESCRIPTION = kCoveredPartOfYear;
        for (std::size_t i = 0; i < 12; ++i) m.CIQ.MONTHS[i] = code.substr(i + 1, 1);
      } else {
        m.COVERAGEDESCRIPTION = kNoCoverage;
        for (auto& f : m.CIQ.MONTHS) f = "";
      }
      REPORTFILTER = "";
    }
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    w.bindUse("?MOD:COVEREDINDIVIDUAL", ui::bind(m.COVEREDINDIVIDUAL));
    w.bindUse("?MOD:COVERAGEDESCRIPTION", ui::bind(m.COVERAGEDESCRIPTION));
    static const char* const uses[12] = {"?CIQ:JAN", "?CIQ:FEB", "?CIQ:MAR", "?CIQ:APR", "?CIQ:MAY", "?CIQ:JUN",
                                         "?CIQ:JUL", "?CIQ:AUG", "?CIQ:SEP", "?CIQ:OCT", "?CIQ:NOV", "?CIQ:DEC"};
    for (std::size_t i = 0; i < 12; ++i) w.bindUse(uses[i], ui::bind(m.CIQ.MONTHS[i]));
    w.display();
    MonthsRule();
    frame.Open(*this, {w.feq("?OK")});
    return rc;
  }

  int TakeAccepted() override {
    const int f = Field();
    if (!f || InAcceptAll()) return FramedWindow::TakeAccepted();
    ui::Window& w = W();
    HealthModuleData& m = HealthModule();
    if (f == w.feq("?MOD:COVERAGEDESCRIPTION")) {
      w.update(f);
      MonthsRule();
      return fw::Level::Benign;
    }
    if (f == w.feq("?OK")) {
      w.update();
      const std::string choice = m.COVERAGEDESCRIPTION.clip();
      if (choice == kCoveredAllYear) {
        REPORTFILTER = "X";
      } else if (choice == kCoveredPartOfYear) {
        std::string out = " ";
        for (const auto& flag : m.CIQ.MONTHS) out += flag == "X" ? "X" : " ";
        REPORTFILTER = out;
      } else {
        REPORTFILTER = "None";
      }
      m.DETAILSAVED = 1;
      SetResponse(fw::RequestCompleted);
      return fw::Level::Notify;
    }
    if (f == w.feq("?Cancel")) {
      SetResponse(fw::RequestCancelled);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }

 private:
  void MonthsRule() {
    ui::Window& w = W();
    w.setDisable(w.feq("?MonthsGroup"), !(HealthModule().COVERAGEDESCRIPTION == kCoveredPartOfYear));
  }
};

// The caption of a provider or group member form by its request.
void health_caption(fw::WindowDesc& d, const char* what) {
  d.viewCaption = std::string("Viewing a ") + what;
  d.insertCaption = std::string("Adding a ") + what;
  d.changeCaption = std::string("Changing a ") + what;
}

class HealthRowForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  std::vector<const char*> entries;
  suite::AutoEntryWindow autoEntry;
  suite::SpellCheckObject spell;
  int Init() override {
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    if (Request == fw::ViewRecord)
      for (const char* e : entries)
        if (const int f = w.feq(e)) w[f].readOnly = true;
    // type-ahead on the entries, remembered per form
    HealthTypeAhead(*this, autoEntry, desc.procedure, OkControl);
    for (const char* e : entries) autoEntry.AddControl(e);
    spell.Init(*this);
    frame.Open(*this, {OkControl});
    return rc;
  }
  int TakeAccepted() override {
    if (Field() && Field() == OkControl && Request == fw::ViewRecord && !InAcceptAll()) {
      SetResponse(fw::RequestCancelled);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }
};

}  // namespace

void HealthTypeAhead(fw::WindowManager& wm, suite::AutoEntryWindow& autoEntry, const std::string& section, int okFeq) {
  const suite::EASYAUTOENTRYCLASS* global = ModuleAutoEntry();
  const bool moduleFile = global && !global->DataFile.empty();
  autoEntry.Init(wm, section, okFeq, moduleFile ? global->DataFile : AutoEntryFolderFor(INIPATH.clip()) + "AutoEntry.ini",
                 !moduleFile || global->Status != 0);
}

void UpdateHealthCoverageDetail() {
  (void)cvnprforms_health_templates();
  fw::WindowDesc d;
  d.procedure = "UpdateHealthCoverageDetail";
  d.templateFile = "cvnpr$cvnprforms";
  d.label = "COVERAGEDETAIL$WINDOW";
  d.ok.clear();
  d.cancel.clear();
  CoverageDetail wm(std::move(d));
  wm.Run();
}

void UpdatePRInsure() {
  (void)cvnprforms_health_templates();
  fw::WindowDesc d;
  d.procedure = "UpdatePRInsure";
  d.templateFile = "cvnpr$cvnprforms";
  d.label = "PRINSURE$WINDOW";
  d.primary = &PRIN.file();
  d.files = {&PRE.file(), &PREP.file()};
  d.historyKey = 734;
  d.history = {"?PRIN:ProviderName", "?PRIN:ProviderEIN", "?PRIN:ProviderPhone", "?PRIN:ProviderAddress",
               "?PRIN:ProviderCity", "?PRIN:ProviderState", "?PRIN:ProviderZip", "?PRIN:ProviderCountry"};
  d.cancelAction = 2;
  health_caption(d, "Coverage Provider");
  HealthRowForm wm(std::move(d));
  wm.entries = {"?PRIN:ProviderName", "?PRIN:ProviderEIN", "?PRIN:ProviderPhone", "?PRIN:ProviderAddress",
                "?PRIN:ProviderCity", "?PRIN:ProviderState", "?PRIN:ProviderZip", "?PRIN:ProviderCountry"};
  wm.Run();
}

void UpdatePRALE() {
  (void)cvnprforms_health_templates();
  fw::WindowDesc d;
  d.procedure = "UpdatePRALE";
  d.templateFile = "cvnpr$cvnprforms";
  d.label = "PRALE$WINDOW";
  d.primary = &PRA.file();
  d.historyKey = 734;
  d.history = {"?PRA:Name", "?PRA:EIN"};
  d.cancelAction = 0;
  health_caption(d, "Group Member");
  HealthRowForm wm(std::move(d));
  wm.entries = {"?PRA:Name", "?PRA:EIN"};
  wm.Run();
}

void BrowsePRInsure() {
  (void)cvnprforms_health_templates();
  fw::WindowDesc d;
  d.procedure = "BrowsePRInsure";
  d.templateFile = "cvnpr$cvnprforms";
  d.label = "PRINSURE$QUICKWINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRIN.file()};
  d.procedures[1] = UpdatePRInsure;
  struct List : FramedWindow {
    explicit List(fw::WindowDesc desc)
        : FramedWindow(std::move(desc)), list(*this, PRIN.file(), fw::BrowseDesc{.updateProcedure = 1, .stripe = true}) {}
    fw::BrowseClass list;
    int Init() override {
      int rc = FramedWindow::Init();
      if (rc != fw::Level::Benign) return rc;
      if (Request == fw::ViewRecord) list.desc.updateProcedure = 0;
      // record 1 is the employer's own transmittal record, never a provider
      list.AddSortOrder(&PRIN.KEYRECORDID);
      list.SetFilter("(PRIN:RecordID NOT=1)");
      list.AddField("PRIN:ProviderName");
      list.AddField("PRIN:RecordID");
      list.Init();
      frame.Open(*this, {});
      return rc;
    }
  };
  List wm(std::move(d));
  wm.Run();
}

}  // namespace cvnpr
