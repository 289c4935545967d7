// The Canadian federal settings (UpdatePRFedCanada): the company record's federal fields as the Canada
// Pension Plan and Employment Insurance use them, and the brackets of the table "Canada Federal".
#include <memory>
#include <vector>

#include "cvnpr/frame/module.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/setup/bracket_lines.h"
#include "cvnpr/setup/entry_checks.h"
#include "cvnpr/setup/setup.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/lookup.h"
#include "platform/rt/errors.h"
#include "platform/suite/pickers.h"
#include "platform/suite/help.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprset);

namespace cvnpr {
namespace {

class CanadaForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  suite::HelpObject helpTopic;   // F1 (and the Help button) opens the window's topic
  RangeGuard range;
  fw::BrowseClass lines{*this, PRTI.file(), {.stripe = true}};
  BracketEditor eip;
  fw::LookupFields lookups;
  std::uint16_t tableID = 0;

  int Init() override {
    (void)cvnprset_templates();
    Errors = &cvnpr::Errors();
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    if (!W().help.empty()) helpTopic.Init(*this, W().help);
    range.Init({&SYS.file()});
    ui::Window& w = W();
    for (const char* f : {"FederalTax", "SSDeduct", "SSAccrual", "MCDeduct", "MCAccrual"}) {
      lookups.Add(*this, {.entry = std::string("?SYS:") + f, .button = std::string("?Lookup") + f, .table = &GLM.file(),
                          .key = "KEYACCOUNT", .keyField = "Account", .picker = 10});
    }
    EnsureTable();
    if (SYS.CANEMPCREDIT.value().isZero()) SYS.CANEMPCREDIT = 1161;
    lines.AddSortOrder(&PRTI.KEYTABLEID);
    lines.AddRange("PRTI:TableID", rt::Ref::of(tableID));
    lines.AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRTI:Minimum"));
    lines.AddField("PRTI:Minimum");
    lines.AddField("PRTI:Rate");
    lines.AddField("PRTI:RecordID");
    lines.Init();
    SetBracketActions(eip, true);
    eip.AddEditor(1, std::make_unique<fw::EditEntryClass>());
    eip.AddEditor(2, std::make_unique<fw::EditEntryClass>());
    eip.Init(*this, lines);
    // Without the table of its own the list shows and edits nothing (0 would be the localities').
    for (const char* c : {"?List", "?Insert", "?Change", "?Delete"}) w.setDisable(w.feq(c), tableID == 0);
    w.display(0);
    frame.Open(*this, {OkControl});
    for (int c : eip.EditorControls()) frame.nav.KeepKeys(c);
    return rc;
  }

  void EnsureTable() {
    db::clear(PRTT);
    PRTT.StateID = "CF";
    if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID) && db::next(PRTT) && PRTT.StateID.clip() == "CF") {
      tableID = PRTT.TableID;
      return;
    }
    db::clear(PRTT);
    if (!db::primeAutoNumber(PRTT.KEYTABLEID)) {
      ui::Message(rt::error() + " Autoincrementing PRTaxTbl", "Federal Tax Setup", ui::Icon::Exclamation);
      return;
    }
    PRTT.StateID = "CF";
    PRTT.TableName = "Canada Federal";
    if (db::add(PRTT)) tableID = PRTT.TableID;
    else ui::Message(rt::error() + " Inserting PRTaxTbl", "Federal Tax Setup", ui::Icon::Exclamation);
  }

  int TakeEvent() override {
    if (TakeEditPopup(*this)) return fw::Level::Notify;
    if (Event() == ui::Event::AlertKey) {
      const int key = KeyCode();
      if (key == ui::Key::F10 && OkControl && !eip.Active()) {
        Press(OkControl);
        return fw::Level::Notify;
      }
      if (key == ui::Key::Insert && !eip.Active() && lines.InsertControl && W().enabled(lines.InsertControl)) {
        Press(lines.InsertControl);
        return fw::Level::Notify;
      }
      if (key == ui::Key::F2 && lookups.PressButtonOf(*this, Field())) return fw::Level::Notify;
    }
    return FramedWindow::TakeEvent();
  }

  int TakeSelected() override {
    range.TakeSelected(W(), Field());
    return FramedWindow::TakeSelected();
  }

  int TakeAccepted() override {
    if (range.Refused(*this)) return fw::Level::Notify;
    const int f = Field();
    if (f && f == lines.InsertControl) DECIMALVARIABLE = 0;
    if (f && f == W().feq("?Help")) {
      W().pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    // In view mode OK only closes; a failed save keeps the window open with the user's entries.
    return FramedWindow::TakeAccepted();
  }
};

}  // namespace
}  // namespace cvnpr

void UpdatePRFedCanada() {
  using namespace cvnpr;
  data::EnsureSetupRules();
  const int request = GLOBALREQUEST == fw::ViewRecord ? fw::ViewRecord : fw::ChangeRecord;
  fw::RelationManager* const sys = OpenFederalSettingsRecord();
  if (!sys) return;
  fw::WindowDesc d;
  d.procedure = "UpdatePRFedCanada";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "CANADA$WINDOW";
  d.primary = &SYS.file();
  d.files = {&PRTT.file(), &PRTI.file(), &GLM.file()};
  d.keepsChildren = true;   // the brackets go with its OK or Cancel
  d.changeCaption = d.viewCaption = "Federal Tax Setup";
  d.procedures[10] = BROWSEGLMASTER;
  GLOBALREQUEST = request;
  {
    CanadaForm wm(std::move(d));
    wm.Run();
  }
  sys->Close();
}
