#include "cvnpr/setup/code_lists.h"

#include <cstring>
#include <vector>

#include "cvnpr/frame/key_navigation.h"
#include "platform/data/globals.h"
#include "platform/data/sendto.h"
#include "platform/data/tables.h"
#include "platform/framework/changes.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/errors.h"
#include "platform/suite/misc_services.h"
#include "platform/suite/user_log.h"
#include "platform/ui/message.h"

namespace cvnpr {

void SetupList::OpenList() {
  ui::Window& w = W();
  sendTo = w.feq("?SendTo");
  help = w.feq("?Help");
  training = w.feq("?Training");
  list.Init();
  if (sendTo) {
    list.Popup.AddSeparator();
    list.Popup.AddItemMimic("SendTo", *this, sendTo, "SendTo");
  }
  auto header = std::make_unique<fw::SortHeaderClass>();
  header->Init(*this, list);
  headers_ = std::move(header);
  if (list.Selecting() && list.SelectControl) w.setFocus(list.SelectControl);
  else w.setFocus(list.ListControl);
  frame.Open(*this, {list.ListControl});
  Reset(false);
}

void SetupList::Reset(bool force) {
  WindowManager::Reset(force);
  if (HasWindow() && sendTo) W().setDisable(sendTo, list.Records() == 0);
}

int SetupList::TakeEvent() {
  if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::Insert && list.InsertControl &&
      W().visible(list.InsertControl) && Field() != list.ListControl) {
    Press(list.InsertControl);
    return fw::Level::Notify;
  }
  return FramedWindow::TakeEvent();
}

int SetupList::TakeAccepted() {
  const int f = Field();
  if (f && (f == list.InsertControl || f == list.ChangeControl || f == list.DeleteControl) && !refusal.empty()) {
    ui::Beep(ui::Sound::Exclamation);
    ui::Message(refusal, "Access Denied", ui::Icon::Exclamation);
    return fw::Level::Notify;
  }
  if (f && f == list.DeleteControl) {
    Delete();
    return fw::Level::Notify;
  }
  if (f && f == sendTo) {
    if (list.Records() == 0) return fw::Level::Notify;
    list.SetFileLoaded(true);
    data::SendToRequest req;
    req.Version = 2;
    req.Header = sendToHeader.empty() ? W().caption : sendToHeader;
    req.CallingModule = &list.Primary();
    req.Format = W()[list.ListControl].format.text;
    req.ListControl = list.ListControl;
    SendTo_Window(W()[list.ListControl], 528, req, 0);
    return fw::Level::Notify;
  }
  if (f && f == help) {
    W().pressKey(ui::Key::F1);
    return fw::Level::Notify;
  }
  if (f && f == training) {
    PLAYTRAINING("SUPR");
    PressKeyInto(W(), ui::Key::Tab);
    return fw::Level::Notify;
  }
  return FramedWindow::TakeAccepted();
}

void SetupList::Delete() {
  if (Request == fw::ViewRecord || list.Records() == 0 || !list.UpdateBuffer()) return;
  if (deleteGuard && !deleteGuard()) return;
  if (askDelete && ui::Message("Are you sure you want to delete the highlighted record?", "Confirm Delete",
                               ui::Icon::Question, "&Yes|&No") != 1)
    return;
  const std::string text = deleteText ? deleteText() : std::string();
  const std::vector<unsigned char> row(list.Primary().record(), list.Primary().record() + list.Primary().recordSize());
  fw::relate(list.Primary()).Delete(false);
  std::copy(row.begin(), row.end(), list.Primary().record());
  // The audit row is written only when the row has really gone.
  const bool gone = !rowGone || rowGone();
  if (!logArea.empty() && !text.empty() && gone) suite::LogUserActivity(logArea, text);
  std::copy(row.begin(), row.end(), list.Primary().record());
  if (afterDelete && gone) {
    afterDelete();
    std::copy(row.begin(), row.end(), list.Primary().record());
  }
  list.ResetFromTop();
}

bool RowGoneByKey(db::Key& key) {
  db::File& f = key.file();
  const db::TableDesc& t = f.desc();
  const std::vector<unsigned char> kept(f.record(), f.record() + t.recordSize);
  db::clear(f);
  for (const db::KeyComponent& c : key.desc().components) {
    const db::FieldDesc& fd = t.fields[static_cast<std::size_t>(c.field)];
    std::memcpy(f.record() + fd.offset, kept.data() + fd.offset, fd.totalSize());
  }
  return !db::get(key);
}

long CountRowsWith(db::File& f, const char* field, const std::string& value) {
  const bool opened = !f.isOpen();
  if (opened && !db::open(f)) return 0;
  std::vector<unsigned char> keep(f.record(), f.record() + f.recordSize());
  rt::Ref ref = f.fieldRef(field);
  long n = 0;
  db::clear(f);
  if (db::set(f))
    while (db::next(f))
      if (rt::clip(ref.get().toString()) == value) ++n;
  std::copy(keep.begin(), keep.end(), f.record());
  if (opened) db::close(f);
  return n;
}

bool ConfirmCodeInUse(long count, const std::string& what) {
  if (count <= 0) return true;
  return ui::Message("This code is still used by " + std::to_string(count) + " " + what +
                         ", which will keep the code.  Delete it anyway?",
                     "Code In Use", ui::Icon::Exclamation, "&Yes|&No", 2) == 1;
}

bool RenameRefused(const std::string& from, const std::string& to, long uses, const std::string& what) {
  if (from.empty() || from == to || uses <= 0) return false;
  ui::Message("The code " + from + " is still used by " + std::to_string(uses) + " " + what +
                  ", which would keep the old code.  It cannot be changed.",
              "Code In Use", ui::Icon::Exclamation);
  return true;
}

bool ReadUserRow() {
  db::clear(USR);
  USR.UserID = USERID.clip();
  if (db::get(USR.KEYUSERID)) return true;
  const std::string err = rt::clip(rt::error());
  db::clear(USR);
  // a user removed from the company since he signed on is told that, not that his row is missing
  if (const std::string removed = fw::SignedOnUserRefusal(); !removed.empty())
    ui::Message(removed, "Access Denied", ui::Icon::Exclamation, ui::Button::Ok);
  else
    ui::Message(err + " Getting User Record");
  return false;
}

}  // namespace cvnpr
