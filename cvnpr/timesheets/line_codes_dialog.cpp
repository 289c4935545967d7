// The tax and accrual codes of one timesheet line: edited in place in the PRTIMDET buffer, each code
// looked up in its table (its picker when missing), the state rates and the craft rates kept up to date.
#include <functional>
#include <string>

#include "cvnpr/exports.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/timesheets/line_form.h"
#include "cvnpr/timesheets/line_rules.h"
#include "cvnpr/timesheets/timesheets.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/globals.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprtim_lines);

namespace cvnpr {
namespace {

// One code entry of the dialog: its lookup button, picker, existence test and copy-back.
struct CodesDialogEntry {
  const char* use;
  const char* button;
  int picker;
  std::function<bool()> exists;   // the entry's value is in its table (or blank)
  std::function<void()> prime;    // the picker's key from the entry
  std::function<void()> take;     // the picked key into the entry
  std::function<void()> follow;   // rates that follow the code
};

class LineCodesDialog : public fw::WindowManager {
 public:
  cvnpr::WindowHelp windowHelp;   // F1 and the Help button open the window's topic
  // `procedure`: "UpdatePRTimDetDaily2" for a line, "UpdatePRTempQ2" for a grid row (whose line the
  // row forms keep in the same buffer); the row's dialog explains only its fringe table.
  explicit LineCodesDialog(const char* procedure)
      : fw::WindowManager({.procedure = procedure,
                           .files = {&PRS.file(), &PRLO.file(), &PRC.file(), &PRUT.file(), &PRWC.file(), &PRL.file(),
                                     &PRSW.file(), &PRSL.file(), &JCW.file(), &JCH.file()},
                           .cancel = ""}) {
    SetProcedure(1, [] { CallExport("BrowsePRState"); });
    SetProcedure(3, [] { CallExport("BrowsePRLocal"); });
    SetProcedure(5, [] { CallExport("BrowsePRCert"); });
    SetProcedure(6, [] { CallExport("BrowsePRUnTabl"); });
    SetProcedure(7, [] { CallExport("BrowsePRWC"); });
    SetProcedure(9, [] { CallExport("BrowsePRLiab"); });
    auto state = [](auto& field) {
      return CodesDialogEntry{nullptr, nullptr, 1,
                              [&field] {
                                PRS.StateID = field.view();
                                return field.blank() || db::get(PRS.KEYSTATEID);
                              },
                              [&field] { PRS.StateID = field.view(); }, [&field] { field = PRS.StateID; }, {}};
    };
    auto locality = [](auto& field) {
      return CodesDialogEntry{nullptr, nullptr, 3,
                              [&field] {
                                PRLO.LocalID = field.view();
                                return field.blank() || db::get(PRLO.KEYLOCALID);
                              },
                              [&field] {
                                LocalityFilter();
                                PRLO.LocalID = field.view();
                              },
                              [&field] { field = PRLO.LocalID; }, {}};
    };
    PRTIMDET_Buffer& l = PRTD;
    auto add = [this](const char* use, const char* button, CodesDialogEntry e, std::function<void()> follow = {}) {
      e.use = use;
      e.button = button;
      if (follow) e.follow = std::move(follow);
      entries_.push_back(std::move(e));
    };
    add("?PRTD:State", "?CallLookup", state(l.State));
    add("?PRTD:UnempState", "?CallLookup:2", state(l.UnempState), [] { FollowRates(ApplyUnempRates(PRTD.record()), 'U'); });
    add("?PRTD:Locality", "?CallLookup:3", locality(l.Locality));
    add("?PRTD:Locality2", "?CallLookup:4", locality(l.Locality2));
    add("?PRTD:Locality3", "?CallLookup:11", locality(l.Locality3));
    add("?PRTD:CertID", "?CallLookup:5",
        {nullptr, nullptr, 5,
         [] {
           PRC.CertifiedID = PRTD.CertID.view();
           return PRTD.CertID.blank() || db::get(PRC.KEYCERTIFIEDID);
         },
         [] { PRC.CertifiedID = PRTD.CertID.view(); }, [] { PRTD.CertID = PRC.CertifiedID; }, {}},
        [] {
          JCH.JobID = PRTD.JobID.view();
          const bool keep = !PRTD.JobID.blank() && db::get(JCH.KEYJOBID) && JCH.KeepPremiumRate != 0;
          ApplyCraftRates(PRTD.record(), PRE.record(), CertifiedRateSource.load(), keep);
        });
    add("?PRTD:FRTable", "?CallLookup:6",
        {nullptr, nullptr, 6,
         [] {
           PRUT.TableID = PRTD.FRTable;
           return PRTD.FRTable == 0 || db::get(PRUT.KEYTABLEID);
         },
         [] { PRUT.TableID = PRTD.FRTable; }, [] { PRTD.FRTable = PRUT.TableID; }, {}});
    add("?PRTD:WCID", "?CallLookup:7",
        {nullptr, nullptr, 7,
         [] {
           PRWC.WCID = PRTD.WCID.view();
           return PRTD.WCID.blank() || db::get(PRWC.KEYWCID);
         },
         [] { PRWC.WCID = PRTD.WCID.view(); }, [] { PRTD.WCID = PRWC.WCID; }, {}},
        [] { FollowRates(ApplyWCRates(PRTD.record()), 'W'); });
    add("?PRTD:WCState", "?CallLookup:8", state(l.WCState), [] { FollowRates(ApplyWCRates(PRTD.record()), 'W'); });
    add("?PRTD:LiabID", "?CallLookup:9",
        {nullptr, nullptr, 9,
         [] {
           PRL.LBID = PRTD.LiabID.view();
           return PRTD.LiabID.blank() || db::get(PRL.KEYLBID);
         },
         [] { PRL.LBID = PRTD.LiabID.view(); }, [] { PRTD.LiabID = PRL.LBID; }, {}},
        [] { FollowRates(ApplyLiabilityRates(PRTD.record()), 'L'); });
    add("?PRTD:LBState", "?CallLookup:10", state(l.LBState), [] { FollowRates(ApplyLiabilityRates(PRTD.record()), 'L'); });
  }

  int Init() override {
    SetWindow(ui::loadWindow(cvnprtim_lines_templates(), "UPDATEPRTIMDETDAILY2$WINDOW"));
    if (desc.procedure == "UpdatePRTempQ2")
      for (int feq = 1; feq <= W().count(); ++feq)
        if (feq != W().feq("?PRTD:FRTable")) W()[feq].tip.clear();
    BindFile(PRTD.file());
    const int rc = fw::WindowManager::Init();
    if (rc == fw::Level::Benign) windowHelp.Init(*this);
    if (rc == fw::Level::Benign) LocalityFilter();
    statesOpened_ = LineStatesShown(*this);
    return rc;
  }

  // Closed another way (Esc, the close box): the same refusal as OK's.
  int TakeCloseEvent() override {
    Update();
    if (LineStateNotSetUpRefused(*this, statesOpened_) || LineLocalityRepeatedRefused(*this)) return fw::Level::Notify;
    return fw::WindowManager::TakeCloseEvent();
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f == OkControl) {
      Update();
      if (LineStateNotSetUpRefused(*this, statesOpened_) || LineLocalityRepeatedRefused(*this)) return fw::Level::Notify;
      SetResponse(fw::RequestCompleted);
      return fw::Level::Notify;
    }
    const int rc = fw::WindowManager::TakeAccepted();
    for (const CodesDialogEntry& e : entries_) {
      if (f == Feq(e.button)) {
        Update();
        Press(Feq(e.use));   // the entry is accepted again after the pick
        e.prime();
        if (Run(e.picker, fw::SelectRecord) == fw::RequestCompleted) e.take();
        W().display();
        return rc;
      }
      if (f == Feq(e.use)) {
        if (!e.exists()) {
          e.prime();
          if (Run(e.picker, fw::SelectRecord) != fw::RequestCompleted) {
            Select(f);
            return rc;
          }
          e.take();
        }
        W().display();
        if (e.follow) e.follow();
        W().display();
        return rc;
      }
    }
    return rc;
  }

 private:
  std::vector<CodesDialogEntry> entries_;
  std::array<std::string, 4> statesOpened_;

  static void LocalityFilter() { REPORTFILTER = "PRLO:StateID='" + PRTD.State.clip() + "'"; }
  // A code without a rate row for its state has no rates: the rates of the code it replaced are not
  // carried over.
  static void FollowRates(bool found, char which) {
    if (found) return;
    PRTIMDET_Record& l = PRTD.record();
    switch (which) {
      case 'W':
        if (!l.WCID.blank() && !l.WCState.blank()) l.WCEmplrRate = l.WCEmpleRate = 0;
        break;
      case 'L':
        if (!l.LiabID.blank() && !l.LBState.blank()) l.LBEmplrRate = l.LBEmpleRate = 0;
        break;
      default: break;   // a blank or unknown unemployment state leaves its rates
    }
  }
};

}  // namespace

namespace {
constexpr const char* kLineStateUses[] = {"?PRTD:State", "?PRTD:UnempState", "?PRTD:WCState", "?PRTD:LBState"};
}  // namespace

std::array<std::string, 4> LineStatesShown(fw::WindowManager& dialog) {
  std::array<std::string, 4> states;
  ui::Window& w = dialog.W();
  for (std::size_t i = 0; i < states.size(); ++i)
    if (const int feq = w.feq(kLineStateUses[i]); feq && w[feq].var)
      states[i] = rt::upper(rt::clip(std::string(w[feq].var.get())));
  return states;
}

bool LineLocalityRepeatedRefused(fw::WindowManager& dialog) {
  if (dialog.Request == fw::ViewRecord) return false;
  ui::Window& w = dialog.W();
  const char* const uses[] = {"?PRTD:Locality", "?PRTD:Locality2", "?PRTD:Locality3"};
  std::string shown[3];
  int feqs[3] = {};
  for (int i = 0; i < 3; ++i)
    if ((feqs[i] = w.feq(uses[i])) && w[feqs[i]].var) shown[i] = rt::upper(rt::clip(std::string(w[feqs[i]].var.get())));
  for (int later = 1; later < 3; ++later)
    for (int earlier = 0; earlier < later; ++earlier) {
      if (shown[later].empty() || shown[later] != shown[earlier]) continue;
      ui::Message(w.entryName(feqs[later]) + " \"" + shown[later] + "\" is " + w.entryName(feqs[earlier]) +
                      " already: a locality is withheld once on a line.|Clear the entry, or choose another locality.",
                  "Locality Named Twice", ui::Icon::Exclamation);
      dialog.Select(feqs[later]);
      return true;
    }
  return false;
}

bool LineStateNotSetUpRefused(fw::WindowManager& dialog, const std::array<std::string, 4>& opened) {
  if (dialog.Request == fw::ViewRecord) return false;   // nothing of a line looked at is kept
  ui::Window& w = dialog.W();
  const std::array<std::string, 4> states = LineStatesShown(dialog);
  for (std::size_t i = 0; i < states.size(); ++i) {
    const std::string& state = states[i];
    PRS.StateID = state;
    if (state.empty() || state == opened[i] || db::get(PRS.KEYSTATEID)) continue;
    const int feq = w.feq(kLineStateUses[i]);
    const bool canada = rt::upper(COUNTRY.clip()) == "CANADA";
    ui::Message("The " + w.entryName(feq) + " \"" + state + "\" is not set up in " +
                    (canada ? "Province Setup" : "State Setup") + ": no tax of the line could be figured in it.|" +
                    "Choose one from the list (the ... button), or leave the entry blank.",
                "State Not Set Up", ui::Icon::Exclamation);
    dialog.Select(feq);
    return true;
  }
  return false;
}

}  // namespace cvnpr

void UpdatePRTimDetDaily2() {
  cvnpr::LineCodesDialog dialog("UpdatePRTimDetDaily2");
  dialog.Run();
}

void UpdatePRTempQ2() {
  cvnpr::LineCodesDialog dialog("UpdatePRTempQ2");
  dialog.Run();
}
