// The wage table form (UpdatePRUnTabl): a union's wage table with its prevailing rates and its fringe
// lines, or, when REPORTFILTER begins with "Job Fringes", the fringe table of a job and certified craft.
#include <mutex>
#include <string>
#include <vector>

#include "cvnpr/frame/module.h"
#include "cvnpr/setup/bracket_lines.h"
#include "cvnpr/setup/code_lists.h"
#include "cvnpr/setup/entry_checks.h"
#include "cvnpr/union/union_setup.h"
#include "platform/data/globals.h"
#include "platform/data/sendto.h"
#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/rt/strings.h"
#include "platform/suite/user_log.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprunion_tables);

namespace cvnpr {
namespace {

std::mutex& tableFringeLock() {
  static std::mutex m;
  return m;
}
std::vector<std::uint8_t>& tableFringeList() {
  static std::vector<std::uint8_t> v;
  return v;
}

constexpr int kFringeLineForm = 1;

// The fringe numbers of the lines of `table`, but the line numbered `skip` (0: none). The PRUD buffer
// is left as it was.
std::vector<std::uint8_t> FringesOfTable(std::uint16_t table, std::uint32_t skip) {
  const PRUNDET_Record kept = PRUD.record();
  std::vector<std::uint8_t> out;
  db::clear(PRUD);
  PRUD.TableID = table;
  if (db::set(PRUD.KEYTABLEID, PRUD.KEYTABLEID))
    while (db::next(PRUD) && PRUD.TableID == table)
      if (PRUD.RecordID != skip) out.push_back(PRUD.FringeID);
  PRUD.record() = kept;
  return out;
}

// Deletes the fringe lines of `table` (a table that was never saved).
void DeleteLinesOfTable(std::uint16_t table) {
  std::vector<long long> rows;
  db::clear(PRUD);
  PRUD.TableID = table;
  if (db::set(PRUD.KEYTABLEID, PRUD.KEYTABLEID))
    while (db::next(PRUD) && PRUD.TableID == table) rows.push_back(db::position(PRUD));
  for (long long r : rows)
    if (db::getPosition(PRUD, r)) db::del(PRUD);
}

// The fringe line list: the fringe of each line beside it, and the fringes of the table's other lines
// kept for the fringe line form before it opens.
class FringeLineBrowse : public HookedBrowse {
 public:
  using HookedBrowse::HookedBrowse;
  std::uint16_t* table = nullptr;
  rt::FString<20> fringeName;
  rt::FString<12> fringeAccount;
  int Ask(int request) override {
    if (request == fw::InsertRecord) {
      SetTableFringes(FringesOfTable(*table, 0));
    } else if (request == fw::ChangeRecord) {
      if (Records() == 0 || !UpdateBuffer()) return fw::RequestCancelled;
      SetTableFringes(FringesOfTable(*table, PRUD.RecordID));
    }
    return HookedBrowse::Ask(request);
  }
};

class WageTableForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  FringeLineBrowse lines{*this, PRUD.file(), {.updateProcedure = kFringeLineForm, .stripe = true}};
  RangeGuard range;
  std::uint16_t table = 0;          // the table whose lines are listed (follows Table ID)
  std::uint16_t proposed = 0;       // a new table's number as proposed when the form opened
  bool jobMode = false, changedAtSave = false;
  int descFeq = 0, tableFeq = 0, sendTo = 0;

  void PrimeFields() override {
    if (!jobMode) return;
    const std::string filter(REPORTFILTER.view());
    const std::string job = rt::sub(filter, 12, 10), craft = rt::sub(filter, 22, 10);
    PRUT.JobID = job;
    PRUT.CertifiedCraft = rt::sub(craft, 1, 8);
    PRUT.Description = "Job " + rt::clip(job) + " Craft " + rt::clip(craft);
  }

  int Init() override {
    Errors = &cvnpr::Errors();
    jobMode = rt::sub(REPORTFILTER.view(), 1, 11) == "Job Fringes";
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    if (Request == fw::ViewRecord) w.caption = "View Record";
    else if (Request == fw::InsertRecord) w.caption = jobMode ? "Adding Fringe Benefits" : "Adding a Union Table";
    else if (Request == fw::ChangeRecord) w.caption = jobMode ? "Changing Fringe Benefits" : "Changing a Union Table";
    descFeq = w.feq("?PRUT:Description");
    tableFeq = w.feq("?PRUT:TableID");
    sendTo = w.feq("?SendTo");
    range.Init({&PRUT.file()});
    table = PRUT.TableID;
    if (Request == fw::InsertRecord) proposed = table;
    if (Request == fw::ChangeRecord) w.setDisable(tableFeq, true);   // a table's number never changes
    if (jobMode) {
      w.setHide(w.feq("?RatesGroup"), true);
      w.setDisable(descFeq, true);
    }
    ApplyLetterCase(w, descFeq, "PRUT:Description");
    lines.table = &table;
    lines.AddSortOrder(&PRUD.KEYTABLEID);
    lines.AddRange("PRUD:TableID", rt::Ref::of(table));
    lines.AddResetField(rt::Ref::of(table));
    lines.AddField("PRUD:FringeID");
    lines.AddField(rt::Ref::of(lines.fringeName));
    lines.AddField(rt::Ref::of(lines.fringeAccount));
    lines.AddField("PRUD:PaidBy");
    lines.AddField("PRUD:RecordID");
    lines.onRow = [this] {
      db::clear(PRF);
      PRF.FringeID = PRUD.FringeID;
      if (!db::get(PRF.KEYFRINGEID)) db::clear(PRF);
      lines.fringeName = PRF.Description.view();
      lines.fringeAccount = PRF.Account.view();
    };
    lines.Init();
    if (sendTo) {
      lines.Popup.AddSeparator();
      lines.Popup.AddItemMimic("SendTo", *this, sendTo, "SendTo");
    }
    if (Request == fw::ViewRecord) {
      for (const char* c : {"?PRUT:TableID", "?PRUT:Description", "?PRUT:RegularRate", "?PRUT:OvertimeRate"})
        w[w.feq(c)].readOnly = true;
      for (const char* c : {"?Insert", "?Change", "?Delete"}) w.setDisable(w.feq(c), true);
    }
    frame.Open(*this, {OkControl, lines.ListControl});
    Reset(false);
    return rc;
  }

  void Reset(bool force) override {
    FramedWindow::Reset(force);
    if (HasWindow() && sendTo) W().setDisable(sendTo, lines.Records() == 0);
  }

  int TakeEvent() override {
    if (TakeEditPopup(*this)) return fw::Level::Notify;
    ui::Window& w = W();
    if (Event() == ui::Event::AlertKey) {
      if (KeyCode() == ui::Key::Ctrl + ui::Key::MouseLeft && Field() == descFeq && descFeq) {
        LetterCaseMenu(w, descFeq, "PRUT:Description");
        return fw::Level::Notify;
      }
      if (KeyCode() == ui::Key::Insert && lines.InsertControl && w.enabled(lines.InsertControl) &&
          Field() != lines.ListControl) {
        Press(lines.InsertControl);
        return fw::Level::Notify;
      }
    }
    // The lines follow the table's number as typed, and a new line takes it.
    if (Event() == ui::Event::Accepted && Field() && Field() == lines.InsertControl) {
      Update();
      table = PRUT.TableID;
    }
    const int rc = FramedWindow::TakeEvent();
    if (HasWindow() && sendTo) w.setDisable(sendTo, lines.Records() == 0);
    return rc;
  }

  int TakeSelected() override {
    range.TakeSelected(W(), Field());
    return FramedWindow::TakeSelected();
  }

  int SaveRecord() override {
    changedAtSave = RecordChanged() && Incomplete() == 0;
    return FramedWindow::SaveRecord();
  }

  int TakeAccepted() override {
    if (range.Refused(*this)) return fw::Level::Notify;
    const int f = Field();
    if (!f) return FramedWindow::TakeAccepted();
    ui::Window& w = W();
    if (f == sendTo) return SendLines();
    if (f == OkControl) return TakeOk();
    const int rc = FramedWindow::TakeAccepted();
    if (f == tableFeq && !InAcceptAll()) {
      w.update(f);
      table = PRUT.TableID;
    }
    return rc;
  }

  int SendLines() {
    if (lines.Records() == 0) return fw::Level::Notify;
    lines.SetFileLoaded(true);
    data::SendToRequest req;
    req.Version = 2;
    req.Header = "Fringes for Union (" + std::to_string(PRUH.UnionID) + ") " + PRUH.Description.clip() + ", Table (" +
                 std::to_string(PRUT.TableID) + ") " + std::string(PRUT.Description.view());
    req.CallingModule = &PRUD;
    req.Format = W()[lines.ListControl].format.text;
    req.ListControl = lines.ListControl;
    SendTo_Window(W()[lines.ListControl], 528, req, 0);
    return fw::Level::Notify;
  }

  int TakeOk() {
    if (Request == fw::ViewRecord) {
      SetResponse(fw::RequestCancelled);
      return fw::Level::Notify;
    }
    Update();
    if (PRUT.Description.clip().empty()) {
      Select(descFeq);
      return fw::Level::Notify;
    }
    const int request = Request;
    const int rc = FramedWindow::TakeAccepted();
    const std::string tail = std::to_string(PRUT.TableID) + ") " + PRUT.Description.clip() +
                             (request == fw::InsertRecord ? " to Union (" : " in Union (") +
                             std::to_string(PRUH.UnionID) + ") " + std::string(PRUH.Description.view());
    // Only a save that happened is logged (the form stays open when it was refused); a change only
    // when something changed.
    if (Response != fw::RequestCompleted) return rc;
    if (request == fw::InsertRecord) suite::LogUserActivity(kUnionLogArea, "Added Table (" + tail);
    else if (request == fw::ChangeRecord && changedAtSave)
      suite::LogUserActivity(kUnionLogArea, "Changed Table (" + tail);
    return rc;
  }

  // A new table that was not saved takes along the lines added to it.
  int Kill() override {
    if (OriginalRequest == fw::InsertRecord && Response != fw::RequestCompleted && PRUD.file().isOpen()) {
      for (std::uint16_t t : {proposed, table}) {
        if (t == 0) continue;
        const PRUNTABL_Record kept = PRUT.record();
        db::clear(PRUT);
        PRUT.TableID = t;
        const bool stored = db::get(PRUT.KEYTABLEID);
        PRUT.record() = kept;
        if (!stored) DeleteLinesOfTable(t);
      }
    }
    return FramedWindow::Kill();
  }
};

}  // namespace

void SetTableFringes(std::vector<std::uint8_t> fringes) {
  std::lock_guard<std::mutex> g(tableFringeLock());
  tableFringeList() = std::move(fringes);
}

std::vector<std::uint8_t> TableFringes() {
  std::lock_guard<std::mutex> g(tableFringeLock());
  return tableFringeList();
}

bool TableFringeUsed(std::uint8_t fringe) {
  std::lock_guard<std::mutex> g(tableFringeLock());
  for (std::uint8_t f : tableFringeList())
    if (f == fringe) return true;
  return false;
}

long WageTableUses(std::uint16_t table) {
  const std::string t = std::to_string(table);
  return CountRowsWith(PRE.file(), "DefaultUnion", t) + CountRowsWith(PRTD.file(), "FRTable", t) +
         CountRowsWith(PRO.file(), "FringeTable", t);
}

}  // namespace cvnpr

void UpdatePRUnTabl() {
  using namespace cvnpr;
  (void)cvnprunion_tables_templates();
  data::EnsureSetupRules();
  // A table that employees, timesheet lines or other pay types still name is not deleted: they would
  // be left paying under a table that is gone.
  if (GLOBALREQUEST == fw::DeleteRecord) {
    if (const long uses = WageTableUses(PRUT.TableID); uses > 0) {
      ui::Message("Wage table " + std::to_string(PRUT.TableID) + " is still used by " + std::to_string(uses) +
                      " employees, timesheet lines or other pay types.  It cannot be deleted.",
                  "Table In Use", ui::Icon::Exclamation);
      GLOBALREQUEST = 0;
      GLOBALRESPONSE = fw::RequestCancelled;
      return;
    }
  }
  fw::WindowDesc d;
  d.procedure = "UpdatePRUnTabl";
  d.templateFile = "cvnpr$cvnprunion";
  d.label = "UNTABLE$WINDOW";
  d.primary = &PRUT.file();
  d.files = {&PRUD.file(), &PRF.file(), &USL.file()};
  d.historyKey = 734;
  d.history = {"?PRUT:TableID", "?PRUT:Description", "?PRUT:RegularRate", "?PRUT:OvertimeRate"};
  d.procedures[kFringeLineForm] = UpdatePRUnDet;
  WageTableForm wm(std::move(d));
  wm.Run();
}
