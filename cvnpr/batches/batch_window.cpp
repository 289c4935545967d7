// The payroll processing window (BrowsePRBatch): the batch list with its tags, order and access,
// the four entry lists of the highlighted batch, drag and drop between them, and every command.
#include <algorithm>
#include <functional>
#include <set>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/batches/batches.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/timesheets/line_form.h"
#include "platform/data/globals.h"
#include "platform/data/sendto.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/changes.h"
#include "platform/framework/queue_list.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/suite/batch_services.h"
#include "platform/suite/help.h"
#include "platform/suite/misc_services.h"
#include "platform/suite/report_services.h"
#include "platform/suite/spell_check.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/driver.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprtim_batches);

namespace cvnpr {
namespace {

constexpr int kTabEmployee = 1, kTabJob = 2, kTabHandchecks = 3, kTabVoids = 4;
constexpr long kGreyText = 0x808080L, kGreySelected = 0xC0C0C0L;

// ---- TAGQUE, kept in ascending order ----------------------------------------------------------------
bool tagged(long batch) {
  for (long i = 1; i <= TAGQUE.records(); ++i)
    if (TAGQUE.row(i).TAGPTR == batch) return true;
  return false;
}
void tagAdd(long batch) {
  if (tagged(batch)) return;
  long pos = TAGQUE.records() + 1;
  for (long i = 1; i <= TAGQUE.records(); ++i)
    if (TAGQUE.row(i).TAGPTR > batch) {
      pos = i;
      break;
    }
  TAGQUE->TAGPTR = static_cast<std::int32_t>(batch);
  TAGQUE.add(pos);
}
void tagRemove(long batch) {
  for (long i = 1; i <= TAGQUE.records(); ++i)
    if (TAGQUE.row(i).TAGPTR == batch && TAGQUE.get(i)) {
      TAGQUE.del();
      return;
    }
}
std::vector<long> tagList() {
  std::vector<long> out;
  for (long i = 1; i <= TAGQUE.records(); ++i) out.push_back(TAGQUE.row(i).TAGPTR);
  return out;
}
void tagRestore(const std::vector<long>& saved) {
  TAGQUE.free();
  for (long b : saved) tagAdd(b);
}

std::string typeText(const std::string& type) {
  if (type == "T") return "Timesheet";
  if (type == "H") return "Handcheck";
  if (type == "V") return "Voided Check";
  if (type == "S") return "Voided Timesheet";
  return {};
}

// Lines, hand-check deductions, then the entry in the PRTH buffer.
bool deleteEntryRows(unsigned long id) {
  PRTDA.TimesheetID = static_cast<std::int32_t>(id);
  PRTDA.DetailID = 0;
  if (db::set(PRTDA.KEYTIMESHEETID, 1))
    while (db::next(PRTDA.file()) && static_cast<std::uint32_t>(long(PRTDA.TimesheetID)) == id)
      if (!db::del(PRTDA.file())) ShowRecordError(" Deleting PRTimDet");
  PRHCD.TimesheetID = static_cast<std::uint32_t>(id);
  if (db::set(PRHCD.KEYTIMESHEETID, PRHCD.KEYTIMESHEETID))
    while (db::next(PRHCD.file()) && PRHCD.TimesheetID == id)
      if (!db::del(PRHCD.file())) ShowRecordError(" Deleting PRHCkDet");
  PRTH1.TimesheetID = static_cast<std::uint32_t>(id);
  if (!db::get(PRTH1.KEYTIMESHEETID)) return false;
  if (!db::del(PRTH1.file())) {
    ShowRecordError(" Deleting PRTimHd");
    return false;
  }
  return true;
}

// An entry list of the highlighted batch, read a page at a time by a key of its table: timesheets
// by number, hand checks and voids by employee, job timesheets by job timesheet number. The names,
// the flags of the timesheet list and the type texts are worked out for the rows read. A header
// click holds every row of the batch and orders them by that column (the Name column by last,
// first and middle name and suffix), again the other way round, a third time back to the key.
class EntryList : public fw::BrowseClass {
 public:
  enum class Kind { Timesheets, Jobs, Handchecks, Voids };
  EntryList(fw::WindowManager& wm, Kind k, const char* list)
      : BrowseClass(wm, k == Kind::Jobs ? PRTHJ.file() : PRTH1.file(), listDesc(list)), kind(k) {}

  const Kind kind;
  rt::FString<10> Low, High;   // the batch number as text; Low above High when there is no batch
  rt::FString<1> Type3T, Type4N, Type5D;
  rt::FString<20> TypeText;

  // Before the window opens: key, range, joins and values in the list format's order, then the
  // hidden values the Name column orders by.
  void Declare() {
    AddResetField(rt::Ref::of(Low));   // another batch: read from its top
    if (kind == Kind::Jobs) {
      AddSortOrder(&PRTHJ.KEYBATCHJOBTIMESHEETID);
      AddRange("PRTHJ:BatchID", rt::Ref::of(Low), rt::Ref::of(High));
      AddJoin(JCH.file(), JCH.KEYJOBID);
      AddField("PRTHJ:JobID");
      AddField("JCH:JobName");
      AddField("PRTHJ:RecordID");
      return;
    }
    AddSortOrder(kind == Kind::Timesheets ? &PRTH1.KEYBATCHTIMESHEETID : &PRTH1.KEYBATCHEMPLOYEE);
    AddRange("PRTH1:BatchID", rt::Ref::of(Low), rt::Ref::of(High));
    AddJoin(PRE.file(), PRE.KEYEMPLOYEEID);
    AddField("PRTH1:TimesheetID");
    AddField("PRTH1:EmployeeID");
    AddField("PRE:FullName");
    if (kind == Kind::Timesheets) {
      AddField(rt::Ref::of(Type3T));
      AddField(rt::Ref::of(Type4N));
      AddField(rt::Ref::of(Type5D));
      AddField("PRTH1:EndDate");
    } else {
      AddField("PRTH1:CheckNo");
    }
    AddField(rt::Ref::of(TypeText));
    nameValue_ = static_cast<int>(kind == Kind::Timesheets ? 8 : 5);
    for (const char* f : {"PRE:LastName", "PRE:FirstName", "PRE:Middle", "PRE:Suffix"}) AddField(f);
  }

  // Reads the list for `batch` (0: none): from the top when the batch changed, else the page shown
  // again with its highlight.
  void Show(long batch) {
    Low = batch != 0 ? BatchText(batch) : std::string("~");
    High = batch != 0 ? BatchText(batch) : std::string();
    Reset(true);
  }

  // The highlighted row's timesheet number (the record number on the job list); 0 when none.
  long CurrentEntry() const {
    const long row = Selected();
    return row ? std::atol(Value(row, kind == Kind::Jobs ? 2 : 0).c_str()) : 0;
  }

  void SetQueueRecord() override {
    if (kind == Kind::Jobs) return;
    const std::string type = PRTH1.Type.clip();
    TypeText = typeText(type);
    if (kind == Kind::Timesheets) {
      std::string t3, t4, t5;
      const std::uint32_t id = PRTH1.TimesheetID;
      PRTDA.TimesheetID = static_cast<std::int32_t>(id);
      PRTDA.DetailID = 0;
      if (db::set(PRTDA.KEYTIMESHEETID, 1))
        while (db::next(PRTDA.file()) && static_cast<std::uint32_t>(long(PRTDA.TimesheetID)) == id) {
          if (PRTDA.RecordType == 3) t3 = "T";
          if (PRTDA.RecordType == 4) t4 = "N";
          if (PRTDA.RecordType == 5) t5 = "D";
        }
      Type3T = t3;
      Type4N = t4;
      Type5D = t5;
      return;
    }
    // Every entry shows on both lists; the other kinds in grey.
    const bool grey = kind == Kind::Handchecks ? type != "H" : (type == "T" || type == "H");
    if (grey)
      for (int c = 1; c <= 5; ++c) SetColours(c, {kGreyText, -1, kGreySelected, -1});
  }

  int TakeEvent() override {
    ui::Window& w = WM().W();
    if (w.event() == ui::Event::HeaderPressed && w.field() == ListControl && w.column() >= 1) {
      const int column = w.column();
      if (column == orderColumn_ && descending_) {
        orderColumn_ = 0;
        descending_ = false;
      } else {
        descending_ = column == orderColumn_;
        orderColumn_ = column;
      }
      std::vector<int> values;
      if (orderColumn_ == 3 && kind != Kind::Jobs) values = {nameValue_, nameValue_ + 1, nameValue_ + 2, nameValue_ + 3};
      else if (orderColumn_) values = {orderColumn_ - 1};
      w[ListControl].setProp("sort", orderColumn_ ? (descending_ ? "-" : "+") + std::to_string(orderColumn_) : "");
      OrderHeldRows(values, descending_);
      return fw::Level::Notify;
    }
    return BrowseClass::TakeEvent();
  }

 private:
  static fw::BrowseDesc listDesc(const char* list) {
    fw::BrowseDesc d;
    d.list = list;
    d.select = d.insert = d.change = d.del = "";   // the window's own buttons and keys act on the lists
    d.stripe = true;
    return d;
  }
  int nameValue_ = 0;
  int orderColumn_ = 0;
  bool descending_ = false;
};

class BatchWindow : public FramedWindow {
 public:
  BatchWindow() : FramedWindow(desc()) {}

  fw::QueueListClass batches;
  EntryList timesheets{*this, EntryList::Kind::Timesheets, "?LIST"}, jobs{*this, EntryList::Kind::Jobs, "?LIST:2"},
      handchecks{*this, EntryList::Kind::Handchecks, "?LIST:3"}, voids{*this, EntryList::Kind::Voids, "?LIST:4"};
  suite::HelpObject help;
  suite::SpellCheckObject spell;
  int fBatch = 0, fSheet = 0, fGroup = 0, fList[5] = {};

  // Copy and move state (this window's own).
  std::string CopyMoveMode;
  std::uint16_t CopyMoveSourceBatch = 0;
  std::vector<unsigned long> copyMoveList;

  static fw::WindowDesc desc() {
    fw::WindowDesc d;
    d.procedure = "BrowsePRBatch";
    d.ok = "";
    d.cancel = "";
    d.files = {&APB.file(),  &ARI.file(),  &ARIB.file(), &ARIC.file(), &CTRL.file(), &JCH.file(),
               &NET.file(),  &PRB.file(),  &PRD.file(),  &PRLIM.file(), &PRLO.file(), &PRO.file(),
               &PLG.file(),  &SYS.file(),  &USR.file(),  &USL.file(),  &PRTH.file(), &PRTD.file(),
               &PRHCD.file(), &NOTE.file(), &PRS.file(), &PRTR.file(), &PRDET.file(), &PRTHJ.file(),
               &PRE.file(),  &IMG.file(),  &PRED.file(), &EQB.file(), &PRTH1.file(), &PRTDA.file(), &PRTR1.file()};
    return d;
  }

  int Init() override {
    DECIMALVARIABLE = 0;
    SetWindow(ui::loadWindow(cvnprtim_batches_templates(), "BROWSEPRBATCH$WINDOW"));
    for (EntryList* l : {&timesheets, &jobs, &handchecks, &voids}) l->Declare();
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    w.procedure = "BrowsePRBatch";
    EnsureBuiltInOtherPay();
    fBatch = w.feq("?BROWSE:1");
    fSheet = w.feq("?SHEET1");
    fGroup = w.feq("?TIMESHEETGROUP");
    fList[1] = w.feq("?LIST");
    fList[2] = w.feq("?LIST:2");
    fList[3] = w.feq("?LIST:3");
    fList[4] = w.feq("?LIST:4");
    batches.Init(*this, fBatch);
    batches.stripe = true;
    for (EntryList* l : {&timesheets, &jobs, &handchecks, &voids}) l->Init();
    if (STARTX || STARTY) {
      w.x = STARTX;
      w.y = STARTY;
    }
    help.Init(*this, "html/PR_Timesheets.htm");
    spell.Init(*this);
    BuildEmployeeNameQueue();
    USR.UserID = USERID.clip();
    if (!db::get(USR.KEYUSERID)) db::clear(USR.file());
    if (USR.EnterHandchecks == 0) w.setDisable(w.feq("?TAB3"), true);
    if (USR.EnterVoids == 0) w.setDisable(w.feq("?TAB4"), true);
    ReadCompanySettings();
    RemoveUnsavedTimesheetLines();
    CleanCommissionLinks();
    BackupTimesheetFiles();
    TAGQUE.free();
    LoadBatches();
    if (OPENMAX == 1 && batches.Records() > 13 && MAXHEIGHT > 0) w.height = MAXHEIGHT;
    if (MENUPASS == 2 || MENUPASS == 3) {
      w.setSelection(fSheet, MENUPASS == 2 ? kTabHandchecks : kTabVoids);
      LoadEntries();
    }
    frame.Open(*this, {fBatch, fList[1], fList[2], fList[3], fList[4]});
    return rc;
  }

  int Kill() override {
    ReleaseBatchInUse();
    EmployeeNameQueue.clear();
    LineMemory().rememberedJob.clear();
    LineMemory().rememberedJobCostCode.clear();
    TAGQUE.free();
    return FramedWindow::Kill();
  }

  // ---- lists ------------------------------------------------------------------------------------------
  int Tab() const { return static_cast<int>(W().choice(fSheet)); }

  long HighlightedBatch() const { return batches.CurrentId(); }

  // The highlighted batch into PRB (cleared when none).
  bool LoadHighlighted() {
    const long b = HighlightedBatch();
    PRB.BatchID = static_cast<std::uint16_t>(b);
    if (b != 0 && db::get(PRB.KEYBATCHID)) return true;
    const rt::ErrorState why = rt::saveError();
    db::clear(PRB.file());
    rt::restoreError(why);
    return false;
  }

  void LoadBatches() {
    const long keep = HighlightedBatch();
    batches.Clear();
    if (db::set(PRB.KEYSORTID))
      while (db::next(PRB.file())) {
        // Only whether the batch holds an entry matters: the first one found settles it.
        PRTH1.BatchID = BatchText(PRB.BatchID);
        const bool holdsEntries = db::set(PRTH1.KEYBATCHID, PRTH1.KEYBATCHID) && db::next(PRTH1.file()) &&
                                  BatchNumber(PRTH1.BatchID.view()) == PRB.BatchID;
        const std::string style = holdsEntries ? "2" : "1";
        const bool t = tagged(PRB.BatchID);
        fw::QueueRow& r = batches.Add();
        r.id = PRB.BatchID;
        r.fields = {t ? "*" : "", t ? "2" : "1", std::to_string(PRB.BatchID), style,
                    PRB.Repeating == 1 ? "R" : "", style, PRB.Description.clip(), style};
      }
    batches.Display();
    if (keep) batches.SelectId(keep);
    LoadEntries();
    CheckBatchAccess();
  }

  void RefreshBatchRow(long batch) {
    for (auto& r : batches.Rows())
      if (r.id == batch) {
        const bool t = tagged(batch);
        r.fields[0] = t ? "*" : "";
        r.fields[1] = t ? "2" : "1";
      }
    batches.Display();
  }

  // The entry lists of the highlighted batch, each a page read by its key.
  void LoadEntries() {
    const long b = HighlightedBatch();
    for (EntryList* l : {&timesheets, &jobs, &handchecks, &voids}) l->Show(b);
  }

  EntryList& TabList() {
    switch (Tab()) {
      case kTabJob: return jobs;
      case kTabHandchecks: return handchecks;
      case kTabVoids: return voids;
      default: return timesheets;
    }
  }
  // The highlighted entry of the current tab into PRTH; false when none.
  bool LoadEntry() {
    const long id = Tab() == kTabJob ? 0 : TabList().CurrentEntry();
    PRTH.TimesheetID = static_cast<std::uint32_t>(id);
    if (id != 0 && db::get(PRTH.KEYTIMESHEETID)) return true;
    db::clear(PRTH.file());
    return false;
  }
  // Every entry of the current tab's list, in the list's order (Move All, Copy All).
  std::vector<unsigned long> CollectListEntries() {
    std::vector<unsigned long> ids;
    if (Tab() == kTabJob) return ids;
    EntryList& list = TabList();
    if (list.OrdersHeldRows()) {
      for (long r = 1; r <= list.Records(); ++r) ids.push_back(static_cast<unsigned long>(std::atol(list.Value(r, 0).c_str())));
      return ids;
    }
    const long b = HighlightedBatch();
    const bool bySheet = &list == &timesheets;
    PRTH1.BatchID = BatchText(b);
    PRTH1.TimesheetID = 0;
    PRTH1.EmployeeID = 0;
    if (b != 0 && db::set(bySheet ? PRTH1.KEYBATCHTIMESHEETID : PRTH1.KEYBATCHEMPLOYEE, 1))
      while (db::next(PRTH1.file()) && BatchNumber(PRTH1.BatchID.view()) == b) ids.push_back(PRTH1.TimesheetID);
    return ids;
  }

  void ResetWindow() { LoadBatches(); }

  // ---- access --------------------------------------------------------------------------------------------
  void CheckBatchAccess() {
    ui::Window& w = W();
    LoadHighlighted();
    const bool own = PRB.UserID.clip() == USERID.clip();
    bool enable;
    if (own || PRB.Secure == 0 || HighlightedBatch() == 0) {
      w.setText(fGroup, "Entries Included in Highlighted Batch");
      enable = true;
      for (int i = 1; i <= 4; ++i) w.setHide(fList[i], false);
    } else if (PRB.Secure == 1) {
      w.setText(fGroup, "Entries Included in Highlighted Batch can only be modified by user " + PRB.UserID.clip());
      enable = false;
      for (int i = 1; i <= 4; ++i) w.setHide(fList[i], false);
    } else if (PRB.Secure == 2) {
      w.setText(fGroup, "Entries Included in Highlighted Batch can only be viewed by user " + PRB.UserID.clip());
      enable = false;
      for (int i = 1; i <= 4; ++i) w.setHide(fList[i], true);
    } else {
      enable = false;
    }
    if (w[fGroup].disable == enable) w.setDisable(fGroup, !enable);
  }

  // ---- tags -----------------------------------------------------------------------------------------------
  // ToggleBatchTag for the highlighted batch; false when the user cancelled.
  bool ToggleBatchTag() {
    if (!LoadHighlighted()) return false;
    const long b = PRB.BatchID;
    if (!tagged(b)) {
      if (!MayUseMarkedBatch(kBatchInUseQuestion, true,
                             "It is left as it is and not tagged here.  You may tag it when that posting is complete."))
        return false;
      PRB.InUse = USERID.clip();
    } else if (PRB.InUse.clip() == USERID.clip()) {
      PRB.InUse = "";
    }
    if (!db::put(PRB.file())) ShowRecordError(" Saving PRBatch");
    if (tagged(b)) tagRemove(b);
    else tagAdd(b);
    RefreshBatchRow(b);
    return true;
  }

  // The Tag command: another owner's secured batch is refused.
  void TagCommand() {
    if (!LoadHighlighted()) return;
    if (PRB.Secure != 0 && PRB.UserID.clip() != USERID.clip()) {
      ui::Message("This batch can only be tagged by user " + PRB.UserID.clip() + ".", "Unable to Tag Batch",
                  ui::Icon::Information, ui::Button::Ok);
      return;
    }
    ToggleBatchTag();
  }

  void TagAllBatches() {
    for (const auto& r : batches.Rows()) {
      PRB.BatchID = static_cast<std::uint16_t>(r.id);
      if (!db::get(PRB.KEYBATCHID)) continue;
      const std::string inUse = PRB.InUse.clip();
      if (!inUse.empty() && inUse != USERID.clip() && !tagged(r.id)) {
        ui::Message("At least one Timesheet Batch is currently |in use by another user (batch " +
                        std::to_string(PRB.BatchID) + ", user " + inUse + ").",
                    "Cannot Tag All", ui::Icon::Exclamation, ui::Button::Ok);
        return;
      }
    }
    ui::WaitCursor busy;
    for (const auto& r : batches.Rows()) {
      PRB.BatchID = static_cast<std::uint16_t>(r.id);
      if (!db::get(PRB.KEYBATCHID)) continue;
      PRB.InUse = USERID.clip();
      if (!db::put(PRB.file())) ShowRecordError(" Saving PRBatch");
    }
    TAGQUE.free();
    if (db::set(PRB.KEYBATCHID))
      while (db::next(PRB.file())) tagAdd(PRB.BatchID);
    for (const long b : [] { auto v = tagList(); std::reverse(v.begin(), v.end()); return v; }()) {
      PRB.BatchID = static_cast<std::uint16_t>(b);
      if (!db::get(PRB.KEYBATCHID)) continue;
      if (PRB.UserID.clip() != USERID.clip() && PRB.Secure != 0) {
        PRB.InUse = "";
        if (!db::put(PRB.file())) ShowRecordError(" Saving PRBatch");
        tagRemove(b);
      }
    }
    LoadBatches();
  }

  // The marks of the tagged batches go; a batch another user took over since it was tagged here
  // (Proceed at its "Batch In Use") keeps that user's mark.
  void ReleaseBatchInUse() {
    ui::WaitCursor busy;
    for (long b : tagList()) {
      PRB.BatchID = static_cast<std::uint16_t>(b);
      if (!db::get(PRB.KEYBATCHID) || PRB.InUse.clip().empty() || PRB.InUse.clip() != USERID.clip()) continue;
      PRB.InUse = "";
      if (!db::put(PRB.file())) ShowRecordError(" Saving PRBatch");
    }
  }

  void UntagAllBatches() {
    ReleaseBatchInUse();
    TAGQUE.free();
    LoadBatches();
  }

  // ---- order ----------------------------------------------------------------------------------------------
  void SwapBatchSortOrder(int moveType) {
    if (!LoadHighlighted()) return;
    const bool up = moveType % 2 == 1;
    bool doNotCommit = false;
    std::string stage;
    auto toward = [&](db::File& f) { return up ? db::previous(f) : db::next(f); };
    auto fail = [&](const std::string& s) {
      if (rt::errorCode() == 0) return;
      doNotCommit = true;
      ui::Message("Record swap error: \r" + rt::error() + "\rPRBatch, PRB:KeySortID\rKey Field PRB:SortID = " +
                      std::to_string(PRB.SortID) + "\rSection = " + s + "\r",
                  "Error!", ui::Icon::None, ui::Button::Ok);
    };
    long orig = PRB.SortID, target = 0, swap = 0;
    const long moved = PRB.BatchID;
    constexpr const char* what = "The move of the batch";
    if (!fw::BeginChanges({&PRB.file()}, 1, what)) return;
    bool finalReached = false;
    PRB.SortID = static_cast<std::uint32_t>(orig);
    db::set(PRB.KEYSORTID, PRB.KEYSORTID);
    if (toward(PRB.file())) {
      target = PRB.SortID;
      db::set(PRB.KEYSORTID);
      db::clear(PRB.file(), 1);
      long highest = 0;
      if (db::set(PRB.KEYSORTID))
        while (db::next(PRB.file())) highest = std::max<long>(highest, PRB.SortID);
      swap = highest + 1;
      PRB.BatchID = static_cast<std::uint16_t>(moved);
      if (db::get(PRB.KEYBATCHID)) {
        PRB.SortID = static_cast<std::uint32_t>(swap);
        if (!db::put(PRB.file())) {
          fail(rt::errorCode() == 40 ? "Put Swap Out (NKD)" : "Put Swap Out");
        } else {
          PRB.SortID = static_cast<std::uint32_t>(orig);
          db::set(PRB.KEYSORTID, PRB.KEYSORTID);
          bool found = toward(PRB.file());
          while (found) {
            if (long(PRB.SortID) == swap) break;
            target = PRB.SortID;
            PRB.SortID = static_cast<std::uint32_t>(orig);
            if (!db::put(PRB.file())) fail("Shift Stage");
            if (moveType == 1 || moveType == 2) break;
            found = toward(PRB.file());
            orig = target;
          }
          PRB.BatchID = static_cast<std::uint16_t>(moved);
          if (!db::get(PRB.KEYBATCHID)) fail("Prepare for Final Move");
          PRB.SortID = static_cast<std::uint32_t>(target);
          if (!db::put(PRB.file())) fail("Final Move");
          finalReached = true;
        }
      }
    }
    if (doNotCommit) db::rollback();
    else fw::CommitChanges(what);
    if (finalReached) {
      LoadBatches();
      batches.SelectId(moved);
      W().select(fBatch);
    }
  }

  // ---- shared steps of the commands ------------------------------------------------------------------
  // What an entry command leaves undone in a batch another program is posting now.
  static constexpr const char* kInUseCommandRefused =
      "Nothing was opened or changed in it.  You may go on once that posting is complete.";
  // P: the batch-in-use question, naming the user who marked the batch in place of "{user}"; false
  // when cancelled, or when the batch is being posted.
  bool AskInUse(const std::string& text) {
    if (tagged(PRB.BatchID)) return true;
    return MayUseMarkedBatch(text, false, kInUseCommandRefused);
  }
  // N: as P, asked only when the marking user is signed on to the company.
  bool AskInUseSignedOn() {
    if (tagged(PRB.BatchID)) return true;
    return MayUseMarkedBatch(kBatchInUseQuestion, true, kInUseCommandRefused);
  }
  // M: the batch marked in use by this user until the window's next event.
  void MarkInUse() {
    if (!LoadHighlighted()) return;
    PRB.InUse = USERID.clip();
    if (!db::put(PRB.file())) ShowRecordError(" Saving PRBatch");
    InUseBatchToClear = PRB.BatchID;
  }
  // E: the executive check of the entry in PRTH; false after its message.
  bool ExecutiveAllowed(const std::string& text) {
    PRE.EmployeeID = PRTH.EmployeeID;
    if (!db::get(PRE.KEYEMPLOYEEID) || PRE.Executive != 1 || EXECPR != 0) return true;
    ui::Beep(ui::Sound::Exclamation);
    ui::Message("User " + USERID.clip() + text, "Access Denied", ui::Icon::Exclamation, ui::Button::Ok);
    return false;
  }
  // The commands of the hand-check and void tabs need the user's right to them: the tab is
  // disabled without it, but the timesheets tab hands its hand checks and voids to these commands,
  // and the Insert key presses the insert of the tab that shows.
  static bool EntryRightOk(const std::string& use) {
    if (use == "?IMPORTHANDCHECKS" || use == "?INSERT:5" || use == "?CHANGE:5" || use == "?DELETE:5")
      return HandcheckRightOk();
    if (use == "?INSERT:4" || use == "?CHANGE:4" || use == "?DELETE:4") return VoidRightOk();
    return true;
  }
  bool WageRatesAllowed() {
    USR.UserID = USERID.clip();
    if (db::get(USR.KEYUSERID) && USR.ShowPayAmounts != 0) return true;
    ui::Beep(ui::Sound::Exclamation);
    ui::Message("User " + USERID.clip() + " is not authorized to view employee wage rates.", "Access Denied",
                ui::Icon::Exclamation, ui::Button::Ok);
    return false;
  }
  // C: the commission links of the entry's commission lines released, and the user-log row.
  void ReleaseCommissions(bool log = true) {
    const unsigned long id = PRTH.TimesheetID;
    PRTDA.TimesheetID = static_cast<std::int32_t>(id);
    PRTDA.DetailID = 0;
    if (id != 0 && db::set(PRTDA.KEYTIMESHEETID, 1))
      while (db::next(PRTDA.file()) && static_cast<std::uint32_t>(long(PRTDA.TimesheetID)) == id) {
        if (PRTDA.Commission != 1) continue;
        ARIC.TimHdID = static_cast<std::uint32_t>(id);
        ARIC.TimDetID = PRTDA.DetailID;
        if (!db::set(ARIC.KEYTIMHDID, ARIC.KEYTIMHDID)) continue;
        while (db::next(ARIC.file()) && ARIC.TimHdID == id && ARIC.TimDetID == PRTDA.DetailID) {
          ARIC.TimHdID = 0;
          ARIC.TimDetID = 0;
          ARIC.AmountToPay = 0;
          if (!db::put(ARIC.file())) ShowRecordError(" Saving ARInvC");
        }
      }
    if (log) {
      PRE.EmployeeID = PRTH.EmployeeID;
      if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
      AddUserLog("Deleted Timesheet for Employee (" + std::to_string(PRTH.EmployeeID) + ") " + PRE.FullName.clip() +
                 " in batch " + PRTH.BatchID.clip() + ", Period Ending " + ShortDate(PRTH.EndDate));
    }
  }
  // R: notes and attachments of the entry.
  void RemoveNotesAndAttachments() {
    const std::string entity = std::to_string(PRTH.TimesheetID);
    NOTE.Filename = "PRTimHd";
    NOTE.EntityID = entity;
    if (db::set(NOTE.KEYENTITYID, NOTE.KEYENTITYID))
      while (db::next(NOTE.file()) && NOTE.Filename.clip() == "PRTimHd" && NOTE.EntityID.clip() == entity)
        if (!db::del(NOTE.file())) ShowRecordError(" Deleting Notes");
    IMG.Type = "PRTimHd";
    IMG.NumericID = PRTH.TimesheetID;
    if (db::set(IMG.KEYTYPENUMERICID, IMG.KEYTYPENUMERICID))
      while (db::next(IMG.file()) && IMG.Type.clip() == "PRTimHd" && IMG.NumericID == PRTH.TimesheetID) {
        REMOVEIMAGEFILE();
        db::del(IMG.file());
      }
  }
  void LogInstantCheckDelete() {
    PRE.EmployeeID = PRTH.EmployeeID;
    if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
    std::string payee = PRE.Middle.clip().empty()
                            ? PRE.FirstName.clip() + " " + PRE.LastName.clip()
                            : PRE.FirstName.clip() + " " + PRE.Middle.clip().substr(0, 1) + ". " + PRE.LastName.clip();
    payee = rt::clip(rt::pad(payee, 32));
    std::string amount = rt::clip(rt::pad(EDITCURRENCY(rt::Decimal(PRTH.NetPay), "Amount", ""), 32));
    db::clear(PLG.file());
    if (!db::primeAutoNumber(PLG.KEYRECORDID)) {
      ShowRecordError(" Autoincrementing PostLog");
      return;
    }
    PLG.Action = "D";
    PLG.Text = "PR Handcheck With Printed Instant Check Deleted Without Posting!  Amount: " + amount + "  Payee: (" +
               std::to_string(PRTH.EmployeeID) + ")" + payee + "  Check No: " + PRTH.CheckNo.clip() +
               "  Check Date: " + ShortDate(PRTH.CheckDate);
    PLG.UserID = USERID.clip();
    PLG.Date = rt::today();
    PLG.Time = rt::clock();
    PLG.AuditNumber = 0;
    PLG.AuditUsers = static_cast<std::int32_t>(db::records(NET.file()));
    if (!db::add(PLG.file())) ShowRecordError(" Inserting PostLog");
  }
  // D: the delete question; false when declined.
  bool ConfirmEntryDelete() {
    if (PRTH.Type.clip() == "H" && PRTH.InstantCheckPrinted != 0) {
      if (ui::Message("An 'Instant Check' has been printed for this handcheck. If the |"
                      "timesheet is not posted, there will be no permanent accounting |"
                      "record of the payment. (A permanent record has been kept of the |"
                      "fact that the check was printed, including the payee, the amount |"
                      "and the user responsible.) ||Are you sure you wish to delete the highlighted record?",
                      "Confirm Delete", ui::Icon::Question, "&Yes|&No") != 1)
        return false;
      return true;
    }
    if (ui::Message("Are you sure you want to delete the highlighted record?", "Confirm Delete", ui::Icon::Question,
                    "&Yes|&No") != 1)
      return false;
    RefreshBatchLists = 1;
    return true;
  }
  // U: with nothing tagged, the highlighted batch is tagged; false when that was refused.
  bool TagWhenNoneTagged() {
    if (TAGQUE.records() != 0) return true;
    if (!LoadHighlighted()) return false;
    if (PRB.Secure != 0 && PRB.UserID.clip() != USERID.clip()) {
      ui::Message("This batch can only be tagged by user " + PRB.UserID.clip() + ".", "Unable to Tag Batch",
                  ui::Icon::Information, ui::Button::Ok);
      return false;
    }
    return ToggleBatchTag() && TAGQUE.records() != 0;
  }
  // T: TAGQUE kept around a procedure that uses it for its own tags.
  void WithTagsSaved(const std::function<void()>& fn) {
    const auto saved = tagList();
    fn();
    tagRestore(saved);
  }

  // ---- standard list actions ------------------------------------------------------------------------
  void RunEntryForm(const char* procedure, int request) {
    if (request == fw::InsertRecord) {
      db::clear(PRTH.file());
      PRTH.BatchID = BatchText(HighlightedBatch());
    }
    GLOBALREQUEST = request;
    CallExport(procedure);
    GLOBALREQUEST = 0;
    LoadBatches();
  }
  // The entry in PRTH goes with its lines and deduction lines, in one transaction; `first` is done in
  // it before them (its notes, attachments and commissions).
  void DeleteHighlightedEntry(const std::function<void()>& first = {}) {
    const unsigned long id = PRTH.TimesheetID;
    if (id == 0) return;
    constexpr const char* what = "The delete of the entry";
    const std::vector<db::File*> files = {&PRTH.file(), &PRTD.file(), &PRHCD.file(), &NOTE.file(),
                                          &IMG.file(),  &ARIC.file(), &PLG.file()};
    if (!fw::BeginChanges(files, 5, what)) return;
    if (first) first();
    deleteEntryRows(id);
    if (fw::CommitChanges(what)) {
      PRTH1.BatchID = PRTH.BatchID;
      RebuildJobTimesheetHeaders();
    }
    LoadBatches();
  }
  void RunBatchForm(int request) {
    if (request == fw::InsertRecord) db::clear(PRB.file());
    GLOBALREQUEST = request;
    UpdatePRBatch();
    GLOBALREQUEST = 0;
    const long keep = PRB.BatchID;
    LoadBatches();
    if (GLOBALRESPONSE == fw::RequestCompleted && keep) {
      batches.SelectId(keep);
      LoadEntries();
      CheckBatchAccess();
    }
  }

  // ---- commands --------------------------------------------------------------------------------------
  void SendTo(int list) {
    ui::Window& w = W();
    LoadHighlighted();
    data::SendToRequest req;
    req.Version = 2;
    req.Header = "Timesheets in Batch (" + std::to_string(PRB.BatchID) + ") " + PRB.Description.clip();
    req.Format = w[fList[list]].format.text;
    req.ListControl = fList[list];
    // Every row of the list: read one at a time from its key, or, under a header order, the rows
    // the list holds in that order.
    EntryList& rows = list == 1 ? timesheets : jobs;
    if (!rows.OrdersHeldRows()) req.Rows = rows.StreamRows();
    SendTo_Window(w[fList[list]], 528, req, 0);
  }

  void InsertTimesheet() {
    const bool loaded = HighlightedBatch() != 0 && LoadHighlighted();
    if (!loaded && HighlightedBatch() != 0 && rt::errorCode() != rt::err::RecordNotFound) {
      // the batch is there, but cannot be read now (the company's server cannot be reached)
      ui::Beep(ui::Sound::Exclamation);
      if (fw::StoreOutage()) {
        fw::TellOutage("Batch " + std::to_string(HighlightedBatch()) + " cannot be read",
                       "No timesheet can be entered in it until it can.", "Batch Not Read");
        return;
      }
      ui::Message("Batch " + std::to_string(HighlightedBatch()) + " cannot be read: " + fw::ChangesFailureReason() +
                      ".|No timesheet can be entered in it until it can.  Please try again in a moment.",
                  "Batch Not Read", ui::Icon::Exclamation, ui::Button::Ok);
      return;
    }
    if (!loaded) {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message("You cannot enter timesheets unless a valid |batch is created and highlighted.",
                  "Missing Timesheet Batch", ui::Icon::Exclamation, ui::Button::Ok);
      return;
    }
    PRTH1.TimesheetID = 0;
    if (db::get(PRTH1.KEYTIMESHEETID)) deleteEntryRows(0);
    if (!AskInUseSignedOn()) return;
    MarkInUse();
    // The period end new timesheets take: the one kept while the batch holds timesheets (its first's
    // when none is kept); a batch that holds none yet asks it with its first timesheet, rather than
    // taking another batch's (last week's) without a word.
    PRTH1.BatchID = BatchText(PRB.BatchID);
    const bool holdsTimesheets = db::set(PRTH1.KEYBATCHID, PRTH1.KEYBATCHID) && db::next(PRTH1.file()) &&
                                 BatchNumber(PRTH1.BatchID.view()) == PRB.BatchID;
    if (!holdsTimesheets) PERIODENDDATE = 0;
    else if (long(PERIODENDDATE) == 0) PERIODENDDATE = PRTH1.EndDate;
    RunEntryForm("UpdatePRTimHd", fw::InsertRecord);
  }

  void ChangeTimesheet() {
    LoadHighlighted();
    if (!LoadEntry()) return;
    const std::string type = PRTH.Type.clip();
    if (type == "H") return Press(W().feq("?CHANGE:5"));
    if (type == "V") return Press(W().feq("?CHANGE:4"));
    if (type == "S") return WithTagsSaved([] { CallExport("SelectTimesheetToVoid"); });
    if (!ExecutiveAllowed(" is not authorized to change this |executive timesheet")) return;
    if (!AskInUseSignedOn()) return;
    MarkInUse();
    LoadEntry();
    RunEntryForm("UpdatePRTimHd", fw::ChangeRecord);
  }

  void DeleteTimesheet() {
    LoadHighlighted();
    if (!AskInUseSignedOn()) return;
    if (!LoadEntry()) return;
    if (!ExecutiveAllowed(" is not authorized to delete this executive timesheet")) return;
    if (!ConfirmEntryDelete()) return;
    DeleteHighlightedEntry([this] {
      if (PRTH.Type.clip() == "H" && PRTH.InstantCheckPrinted != 0) LogInstantCheckDelete();
      RemoveNotesAndAttachments();
      ReleaseCommissions();
    });
  }

  // The highlighted job timesheet into PRTHJ; false when none.
  bool LoadJobTimesheet() {
    const long id = jobs.CurrentEntry();
    PRTHJ.RecordID = static_cast<std::uint32_t>(id);
    if (id != 0 && db::get(PRTHJ.KEYRECORDID)) return true;
    db::clear(PRTHJ.file());
    return false;
  }

  // The job timesheet's lines: false (after its message) when one is an executive's.
  bool JobTimesheetExecutiveAllowed(const std::string& text) {
    if (EXECPR != 0) return true;
    const long id = jobs.CurrentEntry();
    if (id == 0) return true;
    PRTHJ.RecordID = static_cast<std::uint32_t>(id);
    if (!db::get(PRTHJ.KEYRECORDID)) return true;
    PRTDA.JobTimesheetID = PRTHJ.JobTimesheetID;
    if (db::set(PRTDA.KEYJOBTIMESHEETID, PRTDA.KEYJOBTIMESHEETID))
      while (db::next(PRTDA.file()) && PRTDA.JobTimesheetID == PRTHJ.JobTimesheetID) {
        PRE.EmployeeID = PRTDA.EmployeeID;
        if (db::get(PRE.KEYEMPLOYEEID) && PRE.Executive != 0) {
          ui::Beep(ui::Sound::Exclamation);
          ui::Message("User " + USERID.clip() + text, "Access Denied", ui::Icon::Exclamation, ui::Button::Ok);
          return false;
        }
      }
    return true;
  }

  void ImportTimesheets() {
    LoadHighlighted();
    if (PRB.Repeating == 1) {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message("Electronic timesheets cannot be imported into |a Repeating Batch.", "Cannot Proceed",
                  ui::Icon::Exclamation, ui::Button::Ok);
      return;
    }
    if (timesheets.Records() != 0) {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message("Electronic timesheets must be imported into |an Empty Batch.", "Cannot Proceed",
                  ui::Icon::Exclamation, ui::Button::Ok);
      return;
    }
    if (!AskInUse("This timesheet batch is flagged as being in use |by {user}.  If you are certain there are no |"
                  "other users entering or posting in this batch, you |may select Proceed."))
      return;
    MarkInUse();
    CallExport("ImportTimeBrowse");
    ResetWindow();
  }

  void ExportCommand() {
    LoadHighlighted();
    const int choice = ui::Message("Indicate whether you would like to create a standard|export file or a Paychex® export file.",
                                   "Select Export Type", ui::Icon::Information, "&Standard|&Paychex|&Cancel");
    if (choice == 1) {
      CallExport("ExportTimesheets");
    } else if (choice == 2) {
      if (TAGQUE.records() != 0) CallExport("ExportPaychex");
      else
        ui::Message("Please tag at least one timesheet batch|for export", "No Batches Tagged", ui::Icon::Information,
                    ui::Button::Ok);
    }
  }

  void ImportHandchecks() {
    LoadHighlighted();
    if (PRB.Repeating == 1) {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message("Handchecks cannot be imported into a Repeating Batch.", "Cannot Proceed", ui::Icon::Exclamation,
                  ui::Button::Ok);
      return;
    }
    bool anyHandcheck = false;
    const long b = HighlightedBatch();
    PRTH1.BatchID = BatchText(b);
    if (b != 0 && db::set(PRTH1.KEYBATCHID, PRTH1.KEYBATCHID))
      while (!anyHandcheck && db::next(PRTH1.file()) && BatchNumber(PRTH1.BatchID.view()) == b)
        anyHandcheck = PRTH1.Type.clip() == "H";
    if (anyHandcheck) {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message("Handchecks must be imported into an Empty Batch.", "Cannot Proceed", ui::Icon::Exclamation,
                  ui::Button::Ok);
      return;
    }
    if (!AskInUse("This batch is flagged as being in use by|{user}.  If you are certain there |"
                  "are no other users entering or posting in |this batch, you may select Proceed."))
      return;
    MarkInUse();
    CallExport("ImportCheckBrowse");
    ResetWindow();
  }

  void InsertHandcheck() {
    LoadHighlighted();
    if (!AskInUse("This batch is flagged as being in use by|{user}.  If you are certain there|"
                  "are no other users entering or posting in|this batch, you may select Proceed."))
      return;
    MarkInUse();
    if (!WageRatesAllowed()) return;
    RunEntryForm("UpdatePRHCheckHd", fw::InsertRecord);
  }

  void ChangeHandcheck() {
    LoadHighlighted();
    if (!AskInUse("This batch is flagged as being in use by |{user}.  If you are certain there are |"
                  "no other users entering or posting in thisbatch, you may select Proceed."))
      return;
    MarkInUse();
    if (!LoadEntry()) return;
    if (!ExecutiveAllowed(" is not authorized to change this executive handcheck.")) return;
    if (!WageRatesAllowed()) return;
    if (PRTH.Type.clip() == "T") {
      bool other = false;
      PRTH1.BatchID = PRTH.BatchID;
      PRTH1.EmployeeID = PRTH.EmployeeID;
      if (db::set(PRTH1.KEYBATCHEMPLOYEE, PRTH1.KEYBATCHEMPLOYEE))
        while (db::next(PRTH1.file()) && PRTH1.BatchID.clip() == PRTH.BatchID.clip() &&
               PRTH1.EmployeeID == PRTH.EmployeeID)
          if (PRTH1.Type.clip() != "T") other = true;
      if (other) {
        ui::Message("This timesheet cannot be converted to a handcheck.  A handcheck|for this employee already exists in this batch.",
                    "Cannot Convert Timesheet to Handcheck", ui::Icon::Exclamation, ui::Button::Ok);
        return;
      }
      ConvertConfirmed = 0;
      ConfirmConvert();
      if (ConvertConfirmed != 1) return;
    }
    LoadEntry();
    VoidKind = PRTH.Type.clip();
    if (VoidKind == "S") return WithTagsSaved([] { CallExport("SelectTimesheetToVoid"); });
    if (VoidKind == "V") return Press(W().feq("?CHANGE:4"));
    RunEntryForm("UpdatePRHCheckHd", fw::ChangeRecord);
  }

  void DeleteHandcheckOrVoid(const std::string& execText) {
    LoadHighlighted();
    if (!AskInUse("This batch is flagged as being in use by |{user}.  If you are certain there |"
                  "are no other users entering or posting in |this batch, you may select Proceed."))
      return;
    RefreshBatchLists = 1;
    if (!LoadEntry()) return;
    if (!ExecutiveAllowed(execText)) return;
    if (!ConfirmEntryDelete()) return;
    DeleteHighlightedEntry([this] {
      // the printed instant check's delete is logged with the delete itself
      if (PRTH.Type.clip() == "H" && PRTH.InstantCheckPrinted != 0) LogInstantCheckDelete();
      ReleaseCommissions();
      RemoveNotesAndAttachments();
    });
  }

  void InsertVoid() {
    LoadHighlighted();
    if (!AskInUse("This batch is flagged as being in use by |{user}.  If you are certain there |"
                  "are no other users entering or posting in |this batch, you may select Proceed."))
      return;
    MarkInUse();
    VoidKind = "";
    CallExport("SelectVoidType");
    if (VoidKind.empty()) return;
    LoadHighlighted();
    if (VoidKind == "V") {
      if (PRB.Repeating == 1) {
        ui::Message("Voided Payroll Checks cannot be entered into a repeating batch.", "Unable to Insert",
                    ui::Icon::Information, ui::Button::Ok);
        return;
      }
      RunEntryForm("UpdateVoidCheck", fw::InsertRecord);
    } else if (VoidKind == "S") {
      if (PRB.Repeating == 1) {
        ui::Message("Voided Timesheets cannot be entered into a repeating batch.", "Unable to Insert",
                    ui::Icon::Information, ui::Button::Ok);
        return;
      }
      WithTagsSaved([] { CallExport("SelectTimesheetToVoid"); });
      ResetWindow();
    }
  }

  void ChangeVoid() {
    LoadHighlighted();
    if (!AskInUse("This batch is flagged as being in use by |{user}.  If you are certain there |"
                  "are no other users entering or posting in |this batch, you may select Proceed."))
      return;
    MarkInUse();
    if (!LoadEntry()) return;
    if (!ExecutiveAllowed(" is not authorized to change this executive void record.")) return;
    VoidKind = PRTH.Type.clip();
    if (VoidKind == "S") {
      WithTagsSaved([] { CallExport("SelectTimesheetToVoid"); });
      LoadEntries();
      return;
    }
    if (VoidKind == "T") return Press(W().feq("?CHANGE"));
    if (VoidKind == "H") return Press(W().feq("?CHANGE:5"));
    RunEntryForm("UpdateVoidCheck", fw::ChangeRecord);
  }

  void FillOtherBatchNumbers() {
    QBATCHNO.clear();
    const long b = HighlightedBatch();
    if (db::set(PRB.KEYBATCHID))
      while (db::next(PRB.file()))
        if (PRB.BatchID != b) QBATCHNO.push_back(PRB.BatchID);
    LoadHighlighted();
  }

  void DeleteBatch() {
    if (!LoadHighlighted()) return;
    if (PRB.Secure != 0 && PRB.UserID.clip() != USERID.clip()) {
      ui::Message("This batch can only be deleted by user " + PRB.UserID.clip() + ".", "Unable to Delete Batch",
                  ui::Icon::Information, ui::Button::Ok);
      return;
    }
    if (!AskInUse("This timesheet batch is flagged as being in use by|{user}.  If you are certain there are no other users entering|"
                  "or posting in this batch, you may select Proceed."))
      return;
    const long batch = PRB.BatchID;
    PRTH1.BatchID = BatchText(batch);
    if (db::set(PRTH1.KEYBATCHID, PRTH1.KEYBATCHID))
      while (db::next(PRTH1.file()) && BatchNumber(PRTH1.BatchID.view()) == batch)
        if (PRTH1.Type.clip() == "H" && PRTH1.InstantCheckPrinted != 0) {
          ui::Beep(ui::Sound::Exclamation);
          ui::Message("This batch contains at least one handcheck for which an |'Instant Check' has been printed.  This handcheck must|"
                      "be deleted individually before the batch can be deleted.",
                      "Cannot Delete Batch", ui::Icon::Exclamation, ui::Button::Ok);
          return;
        }
    PRB.InUse = USERID.clip();
    InUseBatchToClear = PRB.BatchID;
    if (!db::put(PRB.file())) ShowRecordError(" Saving PRBatch (1)");
    const int choice = ui::Message(
        "This will delete any unposted Timesheets and |Handchecks in the highlighted Timesheet Batch.  |"
        "If you desire, it can also delete the batch itself.||Do you wish to delete just the timesheets, or both |"
        "the timesheets and the batch?",
        "Confirm Timesheet Batch Delete", ui::Icon::Question, "&Timesheets|&Batch|&Cancel");
    auto releaseMark = [&](const char* suffix) {
      PRB.BatchID = static_cast<std::uint16_t>(batch);
      if (!db::get(PRB.KEYBATCHID)) return;
      PRB.InUse = "";
      if (!db::put(PRB.file())) ShowRecordError(suffix);
    };
    if (choice != 1 && choice != 2) {
      releaseMark(" Saving PRBatch (4)");
      return;
    }
    constexpr const char* what = "The delete of the batch's timesheets";
    if (!fw::BeginChanges({&PRTH.file(), &PRTD.file(), &ARIC.file(), &PRTHJ.file()}, 5, what)) {
      releaseMark(" Saving PRBatch (4)");
      return;
    }
    std::vector<unsigned long> ids;
    PRTH1.BatchID = BatchText(batch);
    if (db::set(PRTH1.KEYBATCHID, PRTH1.KEYBATCHID))
      while (db::next(PRTH1.file()) && BatchNumber(PRTH1.BatchID.view()) == batch) ids.push_back(PRTH1.TimesheetID);
    for (unsigned long id : ids) {
      PRTH.TimesheetID = static_cast<std::uint32_t>(id);
      if (!db::get(PRTH.KEYTIMESHEETID)) continue;
      ReleaseCommissions(false);
      ARIC.TimHdID = static_cast<std::uint32_t>(id);
      ARIC.TimDetID = 0;
      if (db::set(ARIC.KEYTIMHDID, 1))
        while (db::next(ARIC.file()) && ARIC.TimHdID == id) {
          ARIC.TimHdID = 0;
          ARIC.TimDetID = 0;
          ARIC.AmountToPay = 0;
          if (!db::put(ARIC.file())) ShowRecordError(" Saving ARInvC");
        }
      // Notes and attachments go with either choice, so no attachment is left without its entry.
      RemoveNotesAndAttachments();
      PRE.EmployeeID = PRTH.EmployeeID;
      if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
      AddUserLog("Deleted Timesheet for Employee (" + std::to_string(PRTH.EmployeeID) + ") " + PRE.FullName.clip() +
                 " in batch " + PRTH.BatchID.clip() + ", Period Ending " + ShortDate(PRTH.EndDate));
      deleteEntryRows(id);
    }
    PRTHJ.BatchID = BatchText(batch);
    if (db::set(PRTHJ.KEYBATCHID, PRTHJ.KEYBATCHID))
      while (db::next(PRTHJ.file()) && BatchNumber(PRTHJ.BatchID.view()) == batch) db::del(PRTHJ.file());
    // A batch whose timesheets are still there is kept.
    if (!fw::CommitChanges(what) || choice == 1) {
      releaseMark(" Saving PRBatch (2)");
      ResetWindow();
      return;
    }
    releaseMark(" Saving PRBatch (3)");
    PRB.BatchID = static_cast<std::uint16_t>(batch);
    if (db::get(PRB.KEYBATCHID)) {
      AddUserLog("Deleted Timesheet Batch (" + std::to_string(batch) + ") " + PRB.Description.clip());
      if (!db::del(PRB.file())) ShowRecordError(" Deleting PRBatch");
    }
    InUseBatchToClear = 0;
    ResetWindow();
  }

  void ProofList() {
    if (!TagWhenNoneTagged()) return;
    if (EXECPR == 0 && FindExecutiveInTaggedBatches() != 0) {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message("User " + USERID.clip() + " is not authorized to print proof listings for executive timesheets.",
                  "Access Denied", ui::Icon::Exclamation, ui::Button::Ok);
      return;
    }
    WithTagsSaved([] { BrowseTimeProofLimits(); });
  }

  void Post() {
    LoadHighlighted();
    PostingWindow pw;
    pw.tagHighlighted = [this] { return ToggleBatchTag(); };
    pw.untagAll = [this] { UntagAllBatches(); };
    pw.resetWindow = [this] { ResetWindow(); };
    PostTaggedBatches(pw);
  }

  // ---- copy and move ------------------------------------------------------------------------------------
  void RememberCopyMove(const char* mode, bool all) {
    CopyMoveMode = mode;
    copyMoveList.clear();
    if (all) copyMoveList = CollectListEntries();
    else if (Tab() != kTabJob && TabList().CurrentEntry() != 0)
      copyMoveList.push_back(static_cast<unsigned long>(TabList().CurrentEntry()));
    CopyMoveSourceBatch = static_cast<std::uint16_t>(HighlightedBatch());
  }

  void ClearCopyMove() {
    CopyMoveMode.clear();
    copyMoveList.clear();
    CopyMoveSourceBatch = 0;
  }

  // Moves or copies the listed entries into `target`; `copy` chooses which.
  void CopyMoveTimesheets(long target, bool copy, std::vector<unsigned long> list) {
    const std::string word = copy ? "Copy" : "Move", done = copy ? "copied" : "moved";
    ClearCopyMove();   // a refused run leaves no pending command behind
    if (list.empty() || target == 0) return;
    PRB.BatchID = static_cast<std::uint16_t>(target);
    if (!db::get(PRB.KEYBATCHID)) return;
    const bool repeating = PRB.Repeating != 0;
    for (unsigned long id : list) {
      PRTH.TimesheetID = static_cast<std::uint32_t>(id);
      if (!db::get(PRTH.KEYTIMESHEETID)) continue;
      const std::string t = PRTH.Type.clip();
      if ((t == "V" || t == "S") && repeating) {
        ui::Beep(ui::Sound::Exclamation);
        ui::Message("Voids cannot be " + done + " into a Repeating Batch.", "Cannot " + word + " Void",
                    ui::Icon::Exclamation, ui::Button::Ok);
        return;
      }
    }
    // The target's common period end.
    long common = 0;
    bool mixed = false;
    PRTH1.BatchID = BatchText(target);
    if (db::set(PRTH1.KEYBATCHID, PRTH1.KEYBATCHID))
      while (db::next(PRTH1.file()) && BatchNumber(PRTH1.BatchID.view()) == target) {
        if (common == 0 && !mixed) common = PRTH1.EndDate;
        else if (long(PRTH1.EndDate) != common) mixed = true;
      }
    if (mixed) common = 0;
    long newEnd = 0;
    PRTH.TimesheetID = static_cast<std::uint32_t>(list.front());
    if (common != 0 && db::get(PRTH.KEYTIMESHEETID) && long(PRTH.EndDate) != common) {
      const bool several = list.size() > 1;
      const std::string phrase = copy ? (several ? "The timesheets you are copying have" : "The timesheet you are copying has")
                                      : (several ? "The timesheets you are moving have" : "The timesheet you are moving has");
      if (ui::Message("The timesheets in the target batch have pay period end date of|" + ShortDate(common) + ". " +
                          phrase + " a pay period end date|" + "of " + ShortDate(PRTH.EndDate) +
                          ". Would you like to change the pay period to match|" + "the target batch?",
                      "Change Period End Date?", ui::Icon::Question, "&Yes|&No") == 1)
        newEnd = common;
    }
    ui::WaitCursor busy;
    const char* what = copy ? "The copy of the timesheets" : "The move of the timesheets";
    if (!fw::BeginChanges({&PRTH.file(), &PRTD.file(), &PRHCD.file(), &NOTE.file(), &IMG.file()}, 5, what)) return;
    std::vector<unsigned long> processed;
    for (unsigned long id : list) {
      PRTH.TimesheetID = static_cast<std::uint32_t>(id);
      if (!db::get(PRTH.KEYTIMESHEETID)) continue;
      if (!copy) {
        PRTH.BatchID = BatchText(target);
        if (newEnd) PRTH.EndDate = newEnd;
        if (!db::put(PRTH.file())) ShowRecordError(" Saving PRTimHd");
        else processed.push_back(id);
        continue;
      }
      std::vector<unsigned long> lines;
      PRTD.TimesheetID = static_cast<std::int32_t>(id);
      PRTD.DetailID = 0;
      if (db::set(PRTD.KEYTIMESHEETID, 1))
        while (db::next(PRTD.file()) && static_cast<std::uint32_t>(long(PRTD.TimesheetID)) == id) lines.push_back(PRTD.DetailID);
      std::vector<unsigned long> notes, images;
      NOTE.Filename = "PRTimHd";
      NOTE.EntityID = std::to_string(id);
      if (db::set(NOTE.KEYENTITYID, NOTE.KEYENTITYID))
        while (db::next(NOTE.file()) && NOTE.Filename.clip() == "PRTimHd" && NOTE.EntityID.clip() == std::to_string(id))
          notes.push_back(NOTE.RecordID);
      IMG.Type = "PRTimHd";
      IMG.NumericID = static_cast<std::uint32_t>(id);
      if (db::set(IMG.KEYTYPENUMERICID, IMG.KEYTYPENUMERICID))
        while (db::next(IMG.file()) && IMG.Type.clip() == "PRTimHd" && IMG.NumericID == id) images.push_back(IMG.RecordID);
      PRTH.BatchID = BatchText(target);
      if (newEnd) PRTH.EndDate = newEnd;
      if (!db::primeAutoNumber(PRTH.KEYTIMESHEETID)) {
        ui::Message(std::to_string(rt::errorCode()) + " Autoincrementing PRTimHd", "", ui::Icon::None, ui::Button::Ok);
        continue;
      }
      const unsigned long newId = PRTH.TimesheetID;
      if (!db::add(PRTH.file())) {
        ShowRecordError(" Inserting PRTimHd");
        continue;
      }
      processed.push_back(newId);
      for (unsigned long line : lines) {
        PRTD.DetailID = static_cast<std::uint32_t>(line);
        if (!db::get(PRTD.KEYDETAILID)) continue;
        PRTD.TimesheetID = static_cast<std::int32_t>(newId);
        // The copy's job lines are linked to the target batch's job timesheets by the rebuild below.
        PRTD.JobTimesheetID = 0;
        PRTD.BatchID = static_cast<std::uint16_t>(target);
        if (!db::primeAutoNumber(PRTD.KEYDETAILID)) {
          ShowRecordError(" Autoincrementing PRTimDet");
          continue;
        }
        if (!db::add(PRTD.file())) ShowRecordError(" Inserting PRTimDet");
      }
      for (unsigned long n : notes) {
        NOTE.RecordID = static_cast<std::uint32_t>(n);
        if (!db::get(NOTE.KEYRECORDID)) continue;
        if (db::primeAutoNumber(NOTE.KEYRECORDID)) {
          NOTE.EntityID = std::to_string(newId);
          db::add(NOTE.file());
        }
      }
      for (unsigned long n : images) {
        IMG.RecordID = static_cast<std::uint32_t>(n);
        if (!db::get(IMG.KEYRECORDID)) continue;
        if (db::primeAutoNumber(IMG.KEYRECORDID)) {
          EXTRACTIMAGEFILE();
          IMG.NumericID = static_cast<std::uint32_t>(newId);
          if (!PDFFILENAME.clip().empty() && PDFFILENAME.clip() != IMG.FileName.clip()) IMG.FileName = PDFFILENAME.clip();
          // The document is stored only with a row that was added.
          if (db::add(IMG.file())) STOREIMAGEFILE();
        }
      }
      std::vector<unsigned long> deductions;
      PRHCD.TimesheetID = static_cast<std::uint32_t>(id);
      if (db::set(PRHCD.KEYTIMESHEETID, PRHCD.KEYTIMESHEETID))
        while (db::next(PRHCD.file()) && PRHCD.TimesheetID == id) deductions.push_back(PRHCD.RecordID);
      for (unsigned long n : deductions) {
        PRHCD.RecordID = static_cast<std::uint32_t>(n);
        if (!db::get(PRHCD.KEYRECORDID)) continue;
        PRHCD.TimesheetID = static_cast<std::uint32_t>(newId);
        if (!db::primeAutoNumber(PRHCD.KEYRECORDID)) {
          ShowRecordError(" Autoincrementing PRHCkDet");
          continue;
        }
        if (!db::add(PRHCD.file())) ShowRecordError(" Inserting PRHCkDet");
      }
    }
    if (!fw::CommitChanges(what)) processed.clear();
    // Every entry moved or made relinks its job lines to the job timesheets of its new batch.
    for (unsigned long id : processed) {
      PRTH.TimesheetID = static_cast<std::uint32_t>(id);
      if (db::get(PRTH.KEYTIMESHEETID)) RelinkJobLines();
    }
    RebuildJobTimesheetHeaders();
    ResetWindow();
    UntagAllBatches();
  }

  // The entry in PRTH: its job lines lose their old job timesheet link before the rebuild links them
  // to the job timesheet of the entry's batch.
  void RelinkJobLines() {
    const unsigned long id = PRTH.TimesheetID;
    PRTD.TimesheetID = static_cast<std::int32_t>(id);
    PRTD.DetailID = 0;
    if (db::set(PRTD.KEYTIMESHEETID, 1))
      while (db::next(PRTD.file()) && static_cast<std::uint32_t>(long(PRTD.TimesheetID)) == id) {
        if (PRTD.DetailType.clip() != "Job" || PRTD.JobTimesheetID == 0) continue;
        PRTHJ.BatchID = PRTH.BatchID.clip();
        PRTHJ.JobID = PRTD.JobID.clip();
        if (db::get(PRTHJ.KEYBATCHJOB) && PRTHJ.JobTimesheetID == PRTD.JobTimesheetID) continue;
        PRTD.JobTimesheetID = 0;
        db::put(PRTD.file());
      }
    RebuildJobTimesheetHeaders();
  }

  void Paste() {
    if (CopyMoveMode.empty()) return;
    CopyMoveTimesheets(HighlightedBatch(), CopyMoveMode == "Copy", copyMoveList);
  }

  void DropOnBatches(const fw::DropInfo& drop) {
    if (Tab() == kTabJob) {
      ui::Message("Job timesheets cannot be moved or |copied to another batch.", "Unable to Move",
                  ui::Icon::Information, ui::Button::Ok);
      return;
    }
    const fw::QueueRow* row = batches.Shown(drop.row);
    if (!row || row->id == HighlightedBatch()) return;
    // A drop takes the dragged entries; a pending Copy or Move command is not used for it.
    std::vector<unsigned long> list;
    if (drop.shift) list = CollectListEntries();
    else if (TabList().CurrentEntry() != 0) list.push_back(static_cast<unsigned long>(TabList().CurrentEntry()));
    CopyMoveSourceBatch = static_cast<std::uint16_t>(HighlightedBatch());
    CopyMoveTimesheets(row->id, drop.ctrl, list);
  }

  // ---- events ------------------------------------------------------------------------------------------
  int TakeEvent() override {
    ui::Window& w = W();
    // The timesheet form's hand-back.
    if (rt::Decimal(DECIMALVARIABLE).sign() != 0) {
      const rt::Decimal v = DECIMALVARIABLE;
      DECIMALVARIABLE = 0;
      if (v == rt::Decimal::fromRaw(5, 1)) {
        Press(w.feq("?INSERT"));
      } else {
        SelectEmployeesTimesheet(v);
        Press(w.feq("?CHANGE"));
        Press(w.feq("?INSERT"));
      }
    }
    if (RefreshBatchLists == 1) {
      RefreshBatchLists = 0;
      LoadBatches();
    }
    if (frame.TakeEvent()) return fw::Level::Notify;
    if (InUseBatchToClear != 0) {
      PRB1Clear(InUseBatchToClear);
      InUseBatchToClear = 0;
    }
    w.setDisable(w.feq("?SENDTO"), timesheets.Records() == 0);
    w.setDisable(w.feq("?SENDTO:2"), jobs.Records() == 0);
    return WindowManager::TakeEvent();
  }

  // The hand-back's employee: the first row of the timesheet list, from the top, that is this
  // employee's is highlighted. In the list's own order that is the employee's lowest timesheet
  // number in the batch, found by the batch-and-employee key; a header order holds every row.
  void SelectEmployeesTimesheet(const rt::Decimal& employee) {
    if (timesheets.OrdersHeldRows()) {
      for (long r = 1; r <= timesheets.Records(); ++r)
        if (rt::Decimal(std::atol(timesheets.Value(r, 1).c_str())) == employee) {
          W().setSelection(fList[1], r);
          timesheets.UpdateBuffer();
          return;
        }
      return;
    }
    const long b = HighlightedBatch();
    if (b == 0 || employee.sign() <= 0 || employee > rt::Decimal(65535)) return;
    const auto id = static_cast<std::uint16_t>(employee.toInt());
    if (rt::Decimal(id) != employee) return;
    std::uint32_t first = 0;
    PRTH1.BatchID = BatchText(b);
    PRTH1.EmployeeID = id;
    if (db::set(PRTH1.KEYBATCHEMPLOYEE, PRTH1.KEYBATCHEMPLOYEE))
      while (db::next(PRTH1.file()) && BatchNumber(PRTH1.BatchID.view()) == b && PRTH1.EmployeeID == id)
        if (first == 0 || PRTH1.TimesheetID < first) first = PRTH1.TimesheetID;
    if (first == 0) return;
    PRTH1.TimesheetID = first;
    if (db::get(PRTH1.KEYTIMESHEETID)) timesheets.ResetFromFile();
  }

  void PRB1Clear(long batch) {
    const PRBATCH_Record keep = PRB.record();
    PRB.BatchID = static_cast<std::uint16_t>(batch);
    // another user's mark (he took the batch over meanwhile) stays his
    if (db::get(PRB.KEYBATCHID) && PRB.InUse.clip() == USERID.clip()) {
      PRB.InUse = "";
      if (!db::put(PRB.file())) ShowRecordError(" Saving PRBatch (5)");
    }
    PRB.record() = keep;
  }

  int TakeFieldEvent() override {
    ui::Window& w = W();
    const int f = w.field();
    fw::DropInfo drop;
    if (fw::TakeDrop(w, fBatch, drop)) {
      DropOnBatches(drop);
      return fw::Level::Notify;
    }
    if (w.event() == ui::Event::NewSelection && f == fBatch) {
      LoadEntries();
      CheckBatchAccess();
    } else if (w.event() == ui::Event::NewSelection && f == fSheet) {
      ResetWindow();
    } else if (w.event() == ui::Event::AlertKey) {
      const int key = w.keyCode();
      // The entry lists page themselves and hand Enter and Insert on: Enter changes the highlighted
      // entry, as a double click does, and Insert presses the tab's Insert.
      for (int i = 1; i <= 4; ++i) {
        if (f != fList[i] || (key != ui::Key::Enter && key != ui::Key::Insert)) continue;
        static const char* changes[] = {"", "?CHANGE", "?CHANGE:2", "?CHANGE:5", "?CHANGE:4"};
        static const char* inserts[] = {"", "?INSERT", "?INSERT:2", "?INSERT:5", "?INSERT:4"};
        const int button = w.feq(key == ui::Key::Enter ? changes[i] : inserts[i]);
        if (key == ui::Key::Insert || w.enabled(button)) Press(button);
        return fw::Level::Notify;
      }
      if (f == fBatch && (key == ui::Key::Space || (key == ui::Key::MouseLeft && w.column() == 1))) {
        TagCommand();
        return fw::Level::Notify;
      }
      if (f != fBatch && key == ui::Key::Space && (f == fList[1] || f == fList[3] || f == fList[4])) {
        TagCommand();
        return fw::Level::Notify;
      }
      if (key == ui::Key::MouseRight) {
        if (f == fBatch) {
          if (ui::Popup("Paste") == 1) Press(w.feq("?PASTEITEMS"));
        } else if (f == fList[2]) {
          if (ui::Popup("SendTo") == 1) Press(w.feq("?SENDTO:2"));
        } else if (f == fList[1] || f == fList[3] || f == fList[4]) {
          std::string items = "Move Highlighted\tDrag+Drop|Move All\tDrag+Shift+Drop|Copy Highlighted\tDrag+Ctrl+Drop|"
                              "Copy All\tDrag+Ctrl+Shift+Drop";
          if (f == fList[1]) items += "|-|SendTo";
          switch (ui::Popup(items)) {
            case 1: Press(w.feq("?MOVESELECTED")); break;
            case 2: Press(w.feq("?MOVEALL")); break;
            case 3: Press(w.feq("?COPYSELECTED")); break;
            case 4: Press(w.feq("?COPYALL")); break;
            case 5: Press(w.feq("?SENDTO")); break;
            default: break;
          }
        }
        return fw::Level::Notify;
      }
    }
    return FramedWindow::TakeFieldEvent();
  }

  int TakeWindowEvent() override {
    ui::Window& w = W();
    if (w.event() == ui::Event::AlertKey && w.field() == 0 && w.keyCode() == ui::Key::Insert) {
      static const char* inserts[] = {"?INSERT", "?INSERT", "?INSERT:2", "?INSERT:5", "?INSERT:4"};
      const int tab = std::clamp(Tab(), 1, 4);
      Press(w.feq(inserts[tab]));
      return fw::Level::Notify;
    }
    const int rc = FramedWindow::TakeWindowEvent();
    if (w.event() == ui::Event::OpenWindow) w.moveOntoDesktop();
    return rc;
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const std::string use = rt::upper(w[w.field()].use);
    if (use == "?CLOSE") {
      w.post(ui::Event::CloseWindow);
      return fw::Level::Notify;
    }
    if (use == "?HELP") {
      w.pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    if (use == "?SENDTO") SendTo(1);
    else if (use == "?SENDTO:2") SendTo(2);
    else if (use == "?IMPORT") ImportTimesheets();
    else if (use == "?EXPORT") ExportCommand();
    else if (use == "?INSERT") InsertTimesheet();
    else if (use == "?CHANGE") ChangeTimesheet();
    else if (use == "?DELETE") DeleteTimesheet();
    else if (use == "?INSERT:2") {
      LoadHighlighted();
      db::clear(PRTHJ.file());
      PRTHJ.BatchID = BatchText(HighlightedBatch());
      fw::primedByCaller(PRTHJ.file());   // the form's priming keeps the batch
      GLOBALREQUEST = fw::InsertRecord;
      CallExport("UpdatePRTimHdJob");
      LoadBatches();
    } else if (use == "?CHANGE:2") {
      if (LoadJobTimesheet() && JobTimesheetExecutiveAllowed(" is not authorized to change this|executive timesheet")) {
        GLOBALREQUEST = fw::ChangeRecord;
        CallExport("UpdatePRTimHdJob");
        LoadBatches();
      }
    } else if (use == "?DELETE:2") {
      // Job lines carry no commissions: deleting a job timesheet releases none (another employee's
      // timesheet in the buffer keeps its commission links).
      if (LoadJobTimesheet() && JobTimesheetExecutiveAllowed(" is not authorized to delete this|executive timesheet") &&
          ui::Message("Are you sure you want to delete the highlighted record?", "Confirm Delete", ui::Icon::Question,
                      "&Yes|&No") == 1) {
        RefreshBatchLists = 1;
        const unsigned long jt = PRTHJ.JobTimesheetID;
        constexpr const char* what = "The delete of the job timesheet";
        if (fw::BeginChanges({&PRTD.file(), &PRTHJ.file()}, 5, what)) {
          PRTDA.JobTimesheetID = static_cast<std::uint32_t>(jt);
          if (jt != 0 && db::set(PRTDA.KEYJOBTIMESHEETID, PRTDA.KEYJOBTIMESHEETID))
            while (db::next(PRTDA.file()) && PRTDA.JobTimesheetID == jt)
              if (!db::del(PRTDA.file())) ShowRecordError(" Deleting PRTimDet");
          if (!db::del(PRTHJ.file())) ShowRecordError(" Deleting PRTimHdJ");
          fw::CommitChanges(what);
        }
        LoadBatches();
      }
    } else if (!EntryRightOk(use)) {
      // refused with its message: the tab of hand checks or voids is not the user's
    } else if (use == "?IMPORTHANDCHECKS") ImportHandchecks();
    else if (use == "?INSERT:5") InsertHandcheck();
    else if (use == "?CHANGE:5") ChangeHandcheck();
    else if (use == "?DELETE:5") DeleteHandcheckOrVoid(" is not authorized to delete this executive handcheck.");
    else if (use == "?INSERT:4") InsertVoid();
    else if (use == "?CHANGE:4") ChangeVoid();
    else if (use == "?DELETE:4") DeleteHandcheckOrVoid(" is not authorized to delete this executive void record.");
    else if (use == "?BROWSE:1") {
      CheckBatchAccess();
      // A double click or Enter on a row changes it, as on every list.
      if (w.keyCode() == ui::Key::MouseLeft2 || w.keyCode() == ui::Key::Enter) Press(w.feq("?CHANGE:3"));
    } else if ((use == "?LIST" || use == "?LIST:2" || use == "?LIST:3" || use == "?LIST:4") &&
               (w.keyCode() == ui::Key::MouseLeft2 || w.keyCode() == ui::Key::Enter)) {
      const char* change = use == "?LIST" ? "?CHANGE" : use == "?LIST:2" ? "?CHANGE:2" : use == "?LIST:3" ? "?CHANGE:5" : "?CHANGE:4";
      if (w.enabled(w.feq(change))) Press(w.feq(change));
    }
    else if (use == "?INSERT:3") RunBatchForm(fw::InsertRecord);
    else if (use == "?CHANGE:3") {
      FillOtherBatchNumbers();
      if (HighlightedBatch() != 0) RunBatchForm(fw::ChangeRecord);
    } else if (use == "?DELETE:3") DeleteBatch();
    else if (use == "?DASTAG") TagCommand();
    else if (use == "?DASTAGALL") TagAllBatches();
    else if (use == "?DASUNTAGALL") UntagAllBatches();
    else if (use == "?MOVEUP") SwapBatchSortOrder(1);
    else if (use == "?MOVEDOWN") SwapBatchSortOrder(2);
    else if (use == "?MOVEBEGIN") SwapBatchSortOrder(3);
    else if (use == "?MOVEEND") SwapBatchSortOrder(4);
    else if (use == "?POST") Post();
    else if (use == "?CHANGEDATES") {
      if (TagWhenNoneTagged()) {
        DateChangeLimits();
        ResetWindow();
      }
    } else if (use == "?PROOFLIST") ProofList();
    else if (use == "?TRAINING") {
      PLAYTRAINING("PRTimEnt");
      w.pressKey(ui::Key::Tab);
    } else if (use == "?COPYSELECTED") RememberCopyMove("Copy", false);
    else if (use == "?MOVESELECTED") RememberCopyMove("Move", false);
    else if (use == "?COPYALL") RememberCopyMove("Copy", true);
    else if (use == "?MOVEALL") RememberCopyMove("Move", true);
    else if (use == "?PASTEITEMS") Paste();
    else return FramedWindow::TakeAccepted();
    return fw::Level::Notify;
  }
};

}  // namespace
}  // namespace cvnpr

void BrowsePRBatch() {
  cvnpr::BatchWindow w;
  w.Run();
}
