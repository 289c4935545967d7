// The batch form (UpdatePRBatch), the usage-log batch picker, the conversion question and the
// auto-entry toggle.
#include <algorithm>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/frame/module.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/rt/strings.h"
#include "platform/suite/batch_services.h"
#include "platform/suite/components.h"
#include "platform/suite/help.h"
#include "platform/suite/spell_check.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprtim_batches);

void TOGGLEEASYAUTOENTRYPR();

namespace cvnpr {
namespace {

const char* const kSecureTexts[] = {"Allow access to other users", "Disallow access to other users",
                                    "Hide from other users"};

class BatchForm : public FramedWindow {
 public:
  BatchForm() : FramedWindow(desc()) {}
  std::string LocSecure, SortBy, EnteredPassword;
  std::uint16_t OpeningBatch = 0;
  suite::HelpObject help;
  suite::SpellCheckObject spell;

  static fw::WindowDesc desc() {
    fw::WindowDesc d;
    d.procedure = "UpdatePRBatch";
    d.primary = &PRB.file();
    d.files = {&CTRL.file(), &EQB.file(), &PRB.file(), &PRTH.file(), &PRTHJ.file(), &PRTH1.file()};
    d.ok = "?OK";
    d.cancel = "?CANCEL";
    d.viewCaption = "View Record";
    d.insertCaption = "Adding a Timesheet Batch";
    d.changeCaption = "Changing a Timesheet Batch";
    d.historyKey = 734;
    return d;
  }

  void PrimeFields() override {
    PRB.DefaultTimesheetType = "D";
    PRB.UserID = USERID.clip();
    PRB.AllowOvertime = 1;
    PRB.ReInsert = 1;
    if (db::set(EQB.file()) && db::next(EQB.file())) PRB.EquipmentLogBatch = EQB.BatchID;
    // A new batch goes to the end of the list.
    const PRBATCH_Record primed = PRB.record();
    unsigned long highest = 0;
    if (db::set(PRB.KEYSORTID))
      while (db::next(PRB.file())) highest = std::max<unsigned long>(highest, PRB.SortID);
    PRB.record() = primed;
    PRB.SortID = static_cast<std::uint32_t>(highest + 1);
  }

  int Init() override {
    SetWindow(ui::loadWindow(cvnprtim_batches_templates(), "UPDATEPRBATCH$FORM"));
    ui::Window& w = W();
    w.bindUse("?LOC:SECURE", ui::bind(LocSecure));
    w.bindUse("?SORTBY", ui::bind(SortBy));
    w.bindUse("?ENTEREDPASSWORD", ui::bind(EnteredPassword));
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = "UpdatePRBatch";
    if (Request == fw::ChangeRecord) {
      PRTH1.BatchID = BatchText(PRB.BatchID);
      PRTHJ.BatchID = BatchText(PRB.BatchID);
      const bool headers = (db::set(PRTH1.KEYBATCHID, PRTH1.KEYBATCHID) && db::next(PRTH1.file()) &&
                            BatchNumber(PRTH1.BatchID.view()) == PRB.BatchID);
      PRTHJ.BatchID = BatchText(PRB.BatchID);
      const bool jobHeaders = (db::set(PRTHJ.KEYBATCHID, PRTHJ.KEYBATCHID) && db::next(PRTHJ.file()) &&
                               BatchNumber(PRTHJ.BatchID.view()) == PRB.BatchID);
      if (headers || jobHeaders) w.setDisable(w.feq("?PRB:BATCHID"), true);
    }
    SortBy = PRB.DetailSortOrder == 1 ? "Distribution" : "Timesheet Date";
    LocSecure = kSecureTexts[std::min<int>(PRB.Secure, 2)];
    {
      ui::Control& d = w[w.feq("?PRB:Description")];
      DescriptionCase = GETCASE("000PRB:Description");
      if (DescriptionCase.empty()) DescriptionCase = d.upper ? "UPR" : d.capitalise ? "CAP" : "DEF";
      d.upper = DescriptionCase == "UPR";
      d.capitalise = DescriptionCase == "CAP";
    }
    if (USERID.clip() != PRB.UserID.clip() && (PRB.Secure == 1 || PRB.Secure == 2)) {
      w.setDisable(w.feq("?DISABLEGROUP"), true);
      w.setHide(w.feq("?OVERRIDEBUTTON"), false);
    }
    w.setDisable(w.feq("?PRB:AllowPremiumTime"), TRACKPREMIUM == 0);
    OpeningBatch = PRB.BatchID;
    help.Init(*this, "html/PR_Timesheet_Batch.htm");
    spell.Init(*this);
    w.display();
    frame.Open(*this, {w.feq("?OK")});
    return rc;
  }
  std::string DescriptionCase;

  bool LookupUsageBatch() {
    GLOBALREQUEST = fw::SelectRecord;
    EQB.BatchID = PRB.EquipmentLogBatch;
    SelectEQBatch();
    if (GLOBALRESPONSE == fw::RequestCompleted) {
      PRB.EquipmentLogBatch = EQB.BatchID;
      W().display();
      return true;
    }
    return false;
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const std::string use = rt::upper(w[w.field()].use);
    if (use == "?LOC:SECURE") {
      for (int i = 0; i < 3; ++i)
        if (LocSecure == kSecureTexts[i]) PRB.Secure = static_cast<std::uint8_t>(i);
    } else if (use == "?PRB:EQUIPMENTLOGBATCH" && !InAcceptAll()) {
      if (PRB.EquipmentLogBatch != 0) {
        EQB.BatchID = PRB.EquipmentLogBatch;
        if (!db::get(EQB.KEYBATCHID) && !LookupUsageBatch()) {
          Select(w.feq("?PRB:EQUIPMENTLOGBATCH"));
          return fw::Level::Notify;
        }
      }
    } else if (use == "?CALLLOOKUP") {
      Update();
      LookupUsageBatch();
      return fw::Level::Notify;
    } else if (use == "?OVERRIDEBUTTON") {
      for (const char* c : {"?ENTEREDPASSWORD:PROMPT", "?ENTEREDPASSWORD", "?GOBUTTON"}) w.setHide(w.feq(c), false);
      Select(w.feq("?ENTEREDPASSWORD"));
      return fw::Level::Notify;
    } else if (use == "?ENTEREDPASSWORD" && !InAcceptAll()) {
      Press(w.feq("?GOBUTTON"));
    } else if (use == "?GOBUTTON" && !InAcceptAll()) {
      if (!SystemPasswordReadable()) {  // read blank, it would take a blank password
        Select(w.feq("?ENTEREDPASSWORD"));
        return fw::Level::Notify;
      }
      db::set(CTRL.file());
      if (!db::next(CTRL.file())) db::clear(CTRL.file());
      if (rt::upper(rt::clip(EnteredPassword)) == rt::upper(CTRL.SystemPassword.clip())) {
        w.setDisable(w.feq("?DISABLEGROUP"), false);
        for (const char* c : {"?OVERRIDEBUTTON", "?ENTEREDPASSWORD:PROMPT", "?ENTEREDPASSWORD", "?GOBUTTON"})
          w.setHide(w.feq(c), true);
      } else {
        ui::Message("Please enter the correct System Password.", "Incorrect Password", ui::Icon::None, ui::Button::Ok);
        Select(w.feq("?ENTEREDPASSWORD"));
      }
      return fw::Level::Notify;
    } else if (use == "?HELP") {
      w.pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }

  int TakeWindowEvent() override {
    const int rc = FramedWindow::TakeWindowEvent();
    if (W().event() == ui::Event::OpenWindow) W().moveOntoDesktop();
    return rc;
  }

  int TakeFieldEvent() override {
    ui::Window& w = W();
    if (w.event() == ui::Event::AlertKey && w.field() == w.feq("?PRB:EQUIPMENTLOGBATCH") && w.keyCode() == ui::Key::F2) {
      Press(w.feq("?CALLLOOKUP"));
      return fw::Level::Notify;
    }
    if (w.event() == ui::Event::AlertKey && w.field() == w.feq("?PRB:Description") &&
        w.keyCode() == ui::Key::CtrlMouseLeft) {
      ui::Control& c = w[w.field()];
      const std::string cur = DescriptionCase.empty() ? "DEF" : DescriptionCase;
      auto mark = [&](const char* code) { return std::string(cur == code ? "\xB7 " : "   "); };
      const int choice = ui::Popup(mark("DEF") + "small text|" + mark("CAP") + "Capitalized Text|" + mark("UPR") + "ALL CAPS");
      const char* codes[] = {"", "DEF", "CAP", "UPR"};
      if (choice >= 1 && choice <= 3) {
        c.upper = choice == 3;
        c.capitalise = choice == 2;
        if (DescriptionCase != codes[choice]) GETCASE(std::string(codes[choice]) + "PRB:Description");
        DescriptionCase = codes[choice];
      }
      return fw::Level::Notify;
    }
    return FramedWindow::TakeFieldEvent();
  }

  int TakeCompleted() override {
    if (Request == fw::ViewRecord) return FramedWindow::TakeCompleted();
    PRB.DetailSortOrder = SortBy == "Distribution" ? 1 : 0;
    for (int i = 0; i < 3; ++i)
      if (LocSecure == kSecureTexts[i]) PRB.Secure = static_cast<std::uint8_t>(i);
    const std::uint16_t newBatch = PRB.BatchID;
    const bool repoint = Request == fw::ChangeRecord && newBatch != OpeningBatch &&
                         std::find(QBATCHNO.begin(), QBATCHNO.end(), newBatch) == QBATCHNO.end();
    const int rc = FramedWindow::TakeCompleted();
    // The entries follow a changed batch number once the batch itself was saved under it.
    if (repoint && Response == fw::RequestCompleted) {
      const std::string from = BatchText(OpeningBatch), to = BatchText(newBatch);
      if (db::set(PRTH1.file()))
        while (db::next(PRTH1.file()))
          if (BatchNumber(PRTH1.BatchID.view()) == OpeningBatch) {
            PRTH1.BatchID = to;
            if (!db::put(PRTH1.file())) ShowRecordError(" Saving PRTimHd");
          }
      if (db::set(PRTHJ.file()))
        while (db::next(PRTHJ.file()))
          if (BatchNumber(PRTHJ.BatchID.view()) == OpeningBatch) {
            PRTHJ.BatchID = to;
            if (!db::put(PRTHJ.file())) ShowRecordError(" Saving PRTimHdJ");
          }
    }
    return rc;
  }
};

class UsageBatchPicker : public FramedWindow {
 public:
  UsageBatchPicker()
      : FramedWindow(fw::WindowDesc{.procedure = "SelectEQBatch", .files = {&EQB.file()}, .ok = "", .cancel = ""}),
        list(*this, EQB, {.list = "?List", .select = "?Select", .insert = "", .change = "", .del = "", .stripe = true}) {}
  fw::BrowseClass list;
  int Init() override {
    SetWindow(ui::loadWindow(cvnprtim_batches_templates(), "SELECTEQBATCH$WINDOW"));
    list.AddSortOrder(&EQB.KEYBATCHID);
    list.AddField("EQB:BatchID");
    list.AddField("EQB:Description");
    int rc = FramedWindow::Init();
    if (rc == fw::Level::Benign) {
      W().procedure = "SelectEQBatch";
      frame.Open(*this, {W().feq("?List")});
    }
    return rc;
  }
  int TakeAccepted() override {
    if (rt::upper(W()[W().field()].use) == "?CLOSE") {
      SetResponse(Request == fw::SelectRecord ? fw::RequestCancelled : fw::RequestCompleted);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }
};

}  // namespace
}  // namespace cvnpr

void UpdatePRBatch() {
  cvnpr::BatchForm f;
  f.Run();
}

void SelectEQBatch() {
  cvnpr::UsageBatchPicker p;
  p.Run();
}

void ConfirmConvert() {
  auto w = ui::loadWindow(cvnprtim_batches_templates(), "CONFIRMCONVERT$WINDOW");
  w->procedure = "ConfirmConvert";
  w->open();
  while (w->accept()) {
    if (w->event() == ui::Event::Accepted && w->field() == w->feq("?OK")) {
      cvnpr::ConvertConfirmed = 1;
      w->post(ui::Event::CloseWindow);
    } else if (w->event() == ui::Event::Accepted && w->field() == w->feq("?Cancel")) {
      w->post(ui::Event::CloseWindow);
    }
  }
}

void TOGGLEEASYAUTOENTRYP2() { TOGGLEEASYAUTOENTRYPR(); }
