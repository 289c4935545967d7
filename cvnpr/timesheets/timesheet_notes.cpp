// The timesheet form's Notes and Attachments tabs.
#include "cvnpr/timesheets/timesheet_notes.h"

#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/sendto.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/errors.h"
#include "platform/suite/attachment_list.h"
#include "platform/suite/misc_services.h"
#include "platform/ui/message.h"

namespace cvnpr {
namespace {

constexpr const char* kTsNoteOwner = "PRTimHd";

std::string tsNotesEntity() { return std::to_string(static_cast<unsigned long>(PRTH.TimesheetID)); }

bool tsNotesTagged(std::int32_t id) {
  for (long i = 1; i <= TAGQUE2.records(); ++i)
    if (TAGQUE2.row(i).TAGPTR2 == id) return true;
  return false;
}

// The notes list: the tag column shows whether the note is tagged for the print-out.
class TsNotesBrowse : public fw::BrowseClass {
 public:
  using fw::BrowseClass::BrowseClass;
  std::string tag;
  void SetQueueRecord() override {
    const bool on = tsNotesTagged(static_cast<std::int32_t>(NOTE.RecordID));
    tag = on ? "*" : "";
    SetIcon(1, on ? 2 : 1);
  }
};

}  // namespace

struct TimesheetNotesTabs::Impl {
  fw::WindowManager* wm = nullptr;
  std::function<void()> touched;
  std::unique_ptr<TsNotesBrowse> notes;
  suite::AttachmentList attach;
  int tag = 0, tagAll = 0, untag = 0, print = 0, sendTo = 0, changeImage = 0;
};

TimesheetNotesTabs::TimesheetNotesTabs() : d_(std::make_unique<Impl>()) {}
TimesheetNotesTabs::~TimesheetNotesTabs() = default;

void TimesheetNotesTabs::Init(fw::WindowManager& wm, int request, std::function<void()> touched) {
  Impl& d = *d_;
  d.wm = &wm;
  d.touched = std::move(touched);
  ui::Window& w = wm.W();
  d.notes = std::make_unique<TsNotesBrowse>(
      wm, NOTE.file(),
      fw::BrowseDesc{.list = "?NoteList", .select = "", .insert = "?Insert:4", .change = "?Change:4",
                     .del = "?Delete:4", .updateProcedure = 3, .stripe = true});
  d.notes->AddSortOrder(&NOTE.KEYENTITYID);
  d.notes->AddRange("NOTE:Filename", rt::Ref::closure([] { return rt::Value(std::string(kTsNoteOwner)); }));
  d.notes->AddRange("NOTE:EntityID", rt::Ref::closure([] { return rt::Value(tsNotesEntity()); }));
  d.notes->SetFilter("(NOTE:Filename='PRTimHd')");
  d.notes->AddField(rt::Ref::of(d.notes->tag));
  d.notes->AddField("NOTE:Date");
  d.notes->AddField("NOTE:Heading");
  d.notes->AddField("NOTE:Note");
  d.notes->AddField("NOTE:RecordID");
  d.notes->Init();
  d.attach.Init(wm,
                {.type = kTsNoteOwner,
                 .id = [] { return static_cast<unsigned long>(PRTH.TimesheetID); },
                 .caption =
                     [] {
                       const std::string first = PRE.FirstName.clip();
                       return "Timesheet for Emp. (" + std::to_string(PRE.EmployeeID) + ") " + first.substr(0, 1) +
                              ". " + PRE.LastName.clip();
                     },
                 .owner = "this timesheet"},
                {.list = "?AttachList", .change = "?Change:5", .insert = "?InsertImage", .del = "?DeleteImage"}, 4,
                request == fw::ViewRecord);
  d.tag = w.feq("?DasTag");
  d.tagAll = w.feq("?DasTagAll");
  d.untag = w.feq("?DasUntagAll");
  d.print = w.feq("?PrintNotes");
  d.sendTo = w.feq("?SendTo");
  d.changeImage = d.attach.Browse().ChangeControl;
  TAGQUE2.free();
  Refresh();
}

int TimesheetNotesTabs::InsertButton(bool notes) const {
  return notes ? d_->notes->InsertControl : d_->attach.InsertControl();
}
int TimesheetNotesTabs::DeleteButton(bool notes) const {
  return notes ? d_->notes->DeleteControl : d_->attach.DeleteControl();
}
long TimesheetNotesTabs::TagCount() const { return TAGQUE2.records(); }

bool TimesheetNotesTabs::HasNotes() const {
  const NOTES_Record keep = NOTE.record();
  db::clear(NOTE);
  NOTE.Filename = kTsNoteOwner;
  NOTE.EntityID = tsNotesEntity();
  const bool found = db::get(NOTE.KEYENTITYID, 2);
  NOTE.record() = keep;
  return found;
}

bool TimesheetNotesTabs::HasAttachments() const { return d_->attach.OwnerHasRows(); }

void TimesheetNotesTabs::Refresh() {
  if (d_->sendTo) d_->wm->W().setDisable(d_->sendTo, d_->notes->Records() == 0);
}

void TimesheetNotesTabs::TabShown(bool notes) {
  if (notes) {
    d_->notes->ResetSort(true);
  } else {
    d_->attach.Browse().ResetSort(true);
    d_->attach.ShowPreview();
  }
  Refresh();
}

int TimesheetNotesTabs::TakeAcceptedBefore(int f) {
  Impl& d = *d_;
  if (!f) return -1;
  if (f == d.notes->InsertControl) {
    JOBFIELD = kTsNoteOwner;
    REPORTFILTER = tsNotesEntity();
    d.touched();
    return -1;
  }
  if (f == d.notes->DeleteControl || f == d.changeImage) {
    d.touched();
    return -1;
  }
  if (f == d.print) {
    JOBFIELD = kTsNoteOwner;
    REPORTFILTER = std::to_string(PRE.EmployeeID);
    LIMITPRINTNOTES();
    return fw::Level::Notify;
  }
  if (f == d.sendTo) {
    if (d.notes->Records() == 0) return fw::Level::Notify;
    ui::Window& w = d.wm->W();
    data::SendToRequest req;
    req.Version = 2;
    req.Header = "Notes for Unposted Timsheets for Employee (" + std::to_string(PRE.EmployeeID) + ") " +
                 PRE.FullName.clip();
    req.CallingModule = &PRTH;
    req.Options = 0;
    req.Format = w[d.notes->ListControl].format.text;
    req.ListControl = d.notes->ListControl;
    SendTo_Window(w[d.notes->ListControl], 528, req, 0);
    return fw::Level::Notify;
  }
  if (int rc = d.attach.TakeAcceptedBefore(f); rc >= 0) {
    d.touched();
    return rc;
  }
  return -1;
}

void TimesheetNotesTabs::TakeAcceptedAfter(int f) {
  Impl& d = *d_;
  if (!f) return;
  if (f == d.notes->ChangeControl) {
    d.wm->Update();
    d.touched();
  }
  if (f == d.tag) {
    d.wm->Update();
    if (d.notes->Records() > 0 && d.notes->UpdateBuffer()) {
      const auto id = static_cast<std::int32_t>(NOTE.RecordID);
      bool removed = false;
      for (long i = 1; i <= TAGQUE2.records() && !removed; ++i)
        if (TAGQUE2.row(i).TAGPTR2 == id) {
          TAGQUE2.get(i);
          TAGQUE2.del();
          removed = true;
        }
      if (!removed) {
        TAGQUE2.buffer().TAGPTR2 = id;
        TAGQUE2.add();
      }
      d.notes->ResetQueue(true);
    }
  }
  if (f == d.tagAll) {
    d.wm->Update();
    d.wm->W().props["cursor"] = "Wait";
    TAGQUE2.free();
    fw::ViewManager all(NOTE.file());
    all.AddSortOrder(&NOTE.KEYENTITYID);
    all.AddRange("NOTE:Filename", rt::Ref::closure([] { return rt::Value(std::string(kTsNoteOwner)); }));
    all.AddRange("NOTE:EntityID", rt::Ref::closure([] { return rt::Value(tsNotesEntity()); }));
    if (all.Open() == fw::Level::Benign) {
      while (all.Next() == fw::Level::Benign) {
        TAGQUE2.buffer().TAGPTR2 = static_cast<std::int32_t>(NOTE.RecordID);
        TAGQUE2.add();
      }
      all.Close();
    }
    d.wm->W().props["cursor"] = "";
    d.notes->ResetQueue(true);
  }
  if (f == d.untag) {
    d.wm->Update();
    TAGQUE2.free();
    d.notes->ResetFromFile();
  }
  d.attach.TakeAcceptedAfter(f);
  Refresh();
}

bool TimesheetNotesTabs::TakeEvent() {
  Impl& d = *d_;
  fw::WindowManager& wm = *d.wm;
  if (wm.Event() == ui::Event::NewSelection && wm.Field() == d.notes->ListControl && wm.W().column() == 1 &&
      wm.KeyCode() == ui::Key::MouseLeft && d.tag) {
    wm.Press(d.tag);
  }
  return false;
}

void TimesheetNotesTabs::TakeNewSelection(int f) {
  if (f && f == d_->attach.ListControl()) d_->attach.ShowPreview();
}

void TimesheetNotesTabs::TakeDrop(const std::string& data) { d_->attach.TakeDrop(data); }
void TimesheetNotesTabs::Resized() { d_->attach.ShowPreview(); }

void TimesheetNotesTabs::DiscardUnsavedTimesheetNotes(unsigned long timesheetID) {
  const std::string entity = std::to_string(timesheetID);
  std::vector<unsigned long> ids;
  db::clear(NOTE);
  NOTE.Filename = kTsNoteOwner;
  NOTE.EntityID = entity;
  if (db::set(NOTE.KEYENTITYID, NOTE.KEYENTITYID))
    while (db::next(NOTE) && NOTE.Filename.clip() == kTsNoteOwner && NOTE.EntityID.clip() == entity)
      ids.push_back(NOTE.RecordID);
  for (unsigned long id : ids) {
    NOTE.RecordID = static_cast<std::uint32_t>(id);
    if (!db::get(NOTE.KEYRECORDID) || !db::del(NOTE.file())) ui::Message(rt::error() + " Deleting Notes");
  }
  // attachments filed under the number: their rows and stored copies go too, so that none is left
  // pointing at a timesheet that does not exist
  std::vector<unsigned long> images;
  db::clear(IMG);
  IMG.Type = kTsNoteOwner;
  IMG.NumericID = static_cast<std::uint32_t>(timesheetID);
  if (db::set(IMG.KEYTYPENUMERICID, IMG.KEYTYPENUMERICID))
    while (db::next(IMG) && IMG.Type.clip() == kTsNoteOwner && IMG.NumericID == timesheetID) images.push_back(IMG.RecordID);
  for (unsigned long id : images) {
    IMG.RecordID = static_cast<std::uint32_t>(id);
    if (!db::get(IMG.KEYRECORDID)) continue;
    REMOVEIMAGEFILE();
    if (!db::del(IMG.file())) ui::Message(rt::error() + " Deleting Images");
  }
}

}  // namespace cvnpr
