#include "platform/framework/eip.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/events.h"
#include "platform/ui/rtbind.h"

namespace fw {

namespace {
// Window units that reach at least px pixels (the units are coarser than pixels; rounding down would
// leave an editor short of the cell it covers).
long eipUnitsY(const ui::Window& w, long px) {
  long u = w.fromPixelsY(px);
  while (w.toPixelsY(u) < px) ++u;
  return u;
}
long eipUnitsX(const ui::Window& w, long px) {
  long u = w.fromPixelsX(px);
  while (w.toPixelsX(u) < px) ++u;
  return u;
}
}  // namespace

void EditClass::CreateControl(ui::Window& w, const std::string& use, rt::Ref ref) {
  ui::Control& c = w.add(ControlKind(), use);
  c.picture = Picture;
  c.hide = true;
  if (ControlKind() == ui::Kind::Check) {
    c.trueValue = "1";
    c.falseValue = "0";
  }
  for (int key : {ui::Key::Enter, ui::Key::Esc, ui::Key::Tab, ui::Key::Shift + ui::Key::Tab, ui::Key::Up,
                  ui::Key::Down}) {
    for (int slot = ui::kFirstAlertSlot; slot <= ui::kLastAlertSlot; ++slot)
      if (c.alert(slot) == 0) {
        c.setAlert(slot, key);
        break;
      }
  }
  Feq = c.feq;
  w.bindUse(use, ui::bindRef(ref));
}

void EditDropListClass::CreateControl(ui::Window& w, const std::string& use, rt::Ref ref) {
  EditClass::CreateControl(w, use, ref);
  w[Feq].items = ui::parseItems(Items);
}

void EIPManager::AddEditor(int column, std::unique_ptr<EditClass> editor) {
  editors_.emplace_back(column, std::move(editor));
}

EditClass* EIPManager::Editor(int column) {
  for (auto& [c, e] : editors_)
    if (c == column) return e.get();
  return nullptr;
}

void EIPManager::Init(WindowManager& wm, BrowseClass& browse) {
  wm_ = &wm;
  browse_ = &browse;
  ui::Window& w = wm.W();
  for (auto& [column, e] : editors_) {
    // looked up again each time: adding a control may move the window's controls
    const ui::Control* list = browse.ListControl ? w.control(browse.ListControl) : nullptr;
    std::string field = e->Field.empty() ? browse.FieldName(column) : e->Field;
    auto colon = field.find(':');
    std::string name = colon == std::string::npos ? field : field.substr(colon + 1);
    if (e->Picture.empty() && list && column >= 1 && column <= static_cast<int>(list->format.columns.size()))
      e->Picture = list->format.columns[static_cast<std::size_t>(column - 1)].picture;
    db::File& f = browse.Primary();
    if (f.desc().findField(name) < 0) continue;
    e->CreateControl(w, "?EIP:" + name, f.fieldRef(name));
    list = browse.ListControl ? w.control(browse.ListControl) : nullptr;
    // A refusal of what is typed into the editor names it by its column's heading.
    if (list && column >= 1 && column <= static_cast<int>(list->format.columns.size()))
      w[e->Feq].setProp("EntryName", list->format.columns[static_cast<std::size_t>(column - 1)].header);
    if (list) {  // over the list's column, inside its frame
      long x = w.toPixelsX(list->x) + ui::kListFramePixels;
      for (int c = 1; c < column && c <= static_cast<int>(list->format.columns.size()); ++c)
        x += w.toPixelsX(list->format.columns[static_cast<std::size_t>(c - 1)].width);
      ui::Control& ec = w[e->Feq];
      ec.x = eipUnitsX(w, x);
      ec.width = column <= static_cast<int>(list->format.columns.size())
                     ? list->format.columns[static_cast<std::size_t>(column - 1)].width
                     : 40;
      ec.height = 10;
    }
  }
  browse.SetEIP(this);
  wm.AddItem(*this);
}

void EIPManager::Kill() {
  if (browse_) browse_->SetEIP(nullptr);
  request_ = 0;
}

bool EIPManager::IsEditor(int feq) const { return ColumnOf(feq) != 0; }

int EIPManager::ColumnOf(int feq) const {
  for (const auto& [c, e] : editors_)
    if (e->Feq == feq && feq) return c;
  return 0;
}

std::vector<int> EIPManager::EditorControls() const {
  std::vector<int> out;
  for (const auto& [c, e] : editors_)
    if (e->Feq) out.push_back(e->Feq);
  return out;
}

void EIPManager::Show(bool on, int column) {
  ui::Window& w = wm_->W();
  // A new row stands on the blank line after the rows (ShowNewLine), a changed one over itself.
  browse_->ShowNewLine(on && request_ == InsertRecord);
  const ui::Control* list = browse_->ListControl ? w.control(browse_->ListControl) : nullptr;
  long row = browse_->NewLine() ? browse_->NewLine() : std::max(1L, browse_->Selected());
  for (auto& [c, e] : editors_) {
    if (!e->Feq) continue;
    if (list) {  // over the row as the list draws it: below its frame and header, from its first shown row
      const int lf = browse_->ListControl;
      const long top = w.toPixelsY(list->y) + ui::kListFramePixels + w.headerPixels(lf) +
                       (row - std::max(1L, list->topRow)) * w.rowPixels(lf);
      w[e->Feq].y = eipUnitsY(w, top);
      w[e->Feq].height = eipUnitsY(w, w.rowPixels(lf));
    }
    w.setHide(e->Feq, !on);
    if (on) w.display(e->Feq);
  }
  if (on) {
    EditClass* first = nullptr;
    for (auto& [c, e] : editors_)
      if (e->Feq && (!first || c == column)) {
        first = e.get();
        if (c == column) break;
      }
    if (first) wm_->Select(first->Feq);
  }
  if (!on && focusColumn_) {
    if (EditClass* e = Editor(focusColumn_)) EditEnded(*e);
    focusColumn_ = 0;
  }
  if (!on && browse_->ListControl) w.setFocus(browse_->ListControl);
}

bool EIPManager::MoveRow(bool down) {
  db::File& f = browse_->Primary();
  std::vector<unsigned char> before(f.record(), f.record() + f.recordSize());
  if (down) browse_->ScrollDown(1);
  else browse_->ScrollUp(1);
  if (!browse_->UpdateBuffer()) return false;
  return std::memcmp(before.data(), f.record(), f.recordSize()) != 0;
}

int EIPManager::KeyAction(int key, int column) {
  std::vector<int> columns;
  for (const auto& [c, e] : editors_)
    if (e->Feq) columns.push_back(c);
  if (columns.empty()) return Level::Notify;
  const auto at = std::find(columns.begin(), columns.end(), column);
  if (key == ui::Key::Tab && at != columns.end() && at + 1 != columns.end()) {
    wm_->Select(Editor(*(at + 1))->Feq);
    return Level::Notify;
  }
  if (key == ui::Key::Shift + ui::Key::Tab) {
    if (at != columns.end() && at != columns.begin()) wm_->Select(Editor(*(at - 1))->Feq);
    return Level::Notify;
  }
  const bool arrow = key == ui::Key::Up || key == ui::Key::Down;
  const int action = key == ui::Key::Tab ? TabAction : key == ui::Key::Enter ? EnterAction : ArrowAction;
  if (arrow && action == 0) return Level::Benign;   // the editor keeps its arrows
  if (action & EIPAction::Save) {
    const bool untouched = OpenedUntouchedAfterUpdate();
    if (Save() != Level::Benign) return Level::Notify;
    if (untouched) return Level::Notify;   // dropped: the editing ends here, no further line opens
  } else {
    Cancel();
  }
  if (!(action & EIPAction::Next)) return Level::Notify;
  const int keepColumn = (arrow && (action & EIPAction::Column)) ? column : 0;
  if (MoveRow(key != ui::Key::Up)) {
    request_ = ChangeRecord;
    armed_ = false;
    opened_.clear();
    Show(true, keepColumn);
  } else if (!arrow && Ask(InsertRecord) == RequestCompleted) {
    db::File& f = browse_->Primary();
    opened_.assign(f.record(), f.record() + f.recordSize());
  }
  return Level::Notify;
}

int EIPManager::Ask(int request) {
  if (wm_->Request == ViewRecord) return RequestCancelled;
  FileManager& fm = access(browse_->Primary());
  switch (request) {
    case InsertRecord:
      browse_->PrimeRecord();
      if (fm.PrimeRecord(true) != Level::Benign) return RequestCancelled;
      break;
    case ChangeRecord:
      if (browse_->Records() == 0 || !browse_->UpdateBuffer()) return RequestCancelled;
      break;
    case DeleteRecord: {
      if (browse_->Records() == 0 || !browse_->UpdateBuffer()) return RequestCancelled;
      int rc = relate(browse_->Primary()).Delete(!(DeleteAction & EIPAction::Save));
      if (rc == Level::Benign) browse_->ResetFromFile();
      return rc == Level::Benign ? RequestCompleted : RequestCancelled;
    }
    default:
      return RequestCancelled;
  }
  request_ = request;
  armed_ = false;
  opened_.clear();
  Show(true);
  return RequestCompleted;
}

bool EIPManager::OpenedUntouchedAfterUpdate() {
  if (request_ != InsertRecord || opened_.empty()) return false;
  ui::Window& w = wm_->W();
  for (auto& [c, e] : editors_)
    if (e->Feq) w.update(e->Feq);
  return OpenedUntouched();
}

bool EIPManager::OpenedUntouched() const {
  if (request_ != InsertRecord || opened_.empty()) return false;
  db::File& f = browse_->Primary();
  return opened_.size() == f.recordSize() && std::memcmp(opened_.data(), f.record(), f.recordSize()) == 0;
}

int EIPManager::Save() {
  if (!request_) return Level::Benign;
  ui::Window& w = wm_->W();
  // Text that is no value of its column, or a number the column cannot show or its field cannot hold,
  // is refused in its editor as the window refuses an entry: one message, the text and the focus
  // kept, nothing stored.
  for (auto& [c, e] : editors_)
    if (e->Feq && !w.entryReads(e->Feq)) {
      w.refuseEntry(e->Feq);
      return Level::Notify;
    }
  for (auto& [c, e] : editors_)
    if (e->Feq) w.update(e->Feq);
  if (OpenedUntouched()) {
    Cancel();   // the line the editors opened by themselves, left as it came: nothing to store
    return Level::Benign;
  }
  if (ValidateRow() != Level::Benign) {
    Show(true, focusColumn_);
    return Level::Notify;
  }
  FileManager& fm = access(browse_->Primary());
  int rc = request_ == InsertRecord ? fm.Insert() : fm.Update();
  if (rc != Level::Benign) {
    Show(true);
    return Level::Notify;
  }
  request_ = 0;
  opened_.clear();
  Show(false);
  browse_->ResetFromFile();
  return Level::Benign;
}

void EIPManager::Cancel() {
  if (!request_) return;
  request_ = 0;
  opened_.clear();
  Show(false);
  browse_->ResetQueue(true);
}

int EIPManager::TakeEvent() {
  if (!request_) return Level::Benign;
  const int f = wm_->Field(), e = wm_->Event();
  if (IsEditor(f)) {
    if (e == ui::Event::Selected) {
      armed_ = true;
      const int column = ColumnOf(f);
      if (column != focusColumn_) {
        if (EditClass* old = focusColumn_ ? Editor(focusColumn_) : nullptr) EditEnded(*old);
        focusColumn_ = column;
        if (EditClass* now = Editor(column)) EditStarted(*now);
      }
    }
    if (e == ui::Event::AlertKey) {
      const int key = wm_->KeyCode();
      if (key == ui::Key::Enter || key == ui::Key::Tab || key == ui::Key::Shift + ui::Key::Tab ||
          key == ui::Key::Up || key == ui::Key::Down) {
        if (!wm_->W().entryReads(f)) {   // the editor keeps its text and the focus
          wm_->W().refuseEntry(f);
          return Level::Notify;
        }
        wm_->W().update(f);
        return KeyAction(key, ColumnOf(f));
      }
    }
    if (e == ui::Event::AlertKey && wm_->KeyCode() == ui::Key::Esc) {
      Cancel();
      return Level::Notify;
    }
    if (e == ui::Event::NewSelection)
      for (auto& [c, ed] : editors_)
        if (ed->Feq == f) ed->TakeNewSelection();
    return Level::Benign;
  }
  if (armed_ && f && (e == ui::Event::Accepted || e == ui::Event::Selected) && !wm_->InAcceptAll()) {
    // Leaving the editors for another control saves the row first (or drops the edit); a row the
    // editors refuse is dropped by the window's Cancel, so it never holds the window open.
    if (FocusLossAction & EIPAction::Save) {
      if (Save() != Level::Benign) {
        if (!(e == ui::Event::Accepted && f == wm_->CancelControl)) return Level::Notify;
        Cancel();
      }
    } else {
      Cancel();
    }
  }
  if (f == 0 && (e == ui::Event::CloseWindow || e == ui::Event::CloseDown)) Cancel();
  return Level::Benign;
}

int EIPManager::TakeCompleted() { return request_ ? Save() : Level::Benign; }

}  // namespace fw
