#include "platform/framework/window_manager.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/rt/strings.h"
#include "platform/framework/changes.h"
#include "platform/framework/ini.h"
#include "platform/ui/driver.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

namespace fw {

namespace {

thread_local db::File* tPrimedByCaller = nullptr;
// The field history's copies: the last row saved by each procedure on this thread.
thread_local std::map<std::string, std::vector<unsigned char>> tHistory;

// "?PRE:FirstName" -> ("PRE", "FirstName"); false when the use has no prefix.
bool splitUse(std::string_view use, std::string& prefix, std::string& field) {
  if (!use.empty() && use[0] == '?') use.remove_prefix(1);
  auto c = use.find(':');
  if (c == std::string_view::npos) c = use.find('.');
  if (c == std::string_view::npos || c == 0) return false;
  prefix = std::string(use.substr(0, c));
  field = std::string(use.substr(c + 1));
  return !field.empty();
}

// A number entry that still shows its variable as it was displayed gives nothing back to it: the text
// shows the value at the picture's places, and reading it back would cut what lies beyond them (a
// stored 7000.40 shown as a whole number would come back as 7000).
bool showsItsValue(const ui::Control& c) {
  if (c.kind != ui::Kind::Entry || !c.var || !c.var.numeric()) return false;
  auto trimmed = [](std::string s) {
    s = rt::clip(s);
    return s.substr(std::min(s.size(), s.find_first_not_of(' ')));
  };
  return trimmed(c.screen) == trimmed(ui::formatValue(c.var.get(), c.picture, true));
}

bool blankScreen(const ui::Control& c) {
  std::string s = rt::clip(c.screen);
  if (s.empty()) return true;
  if (c.var.numeric()) return s.find_first_not_of(" 0.,-$/:") == std::string::npos;
  return false;
}

}  // namespace

namespace {
std::atomic<INIClass*> gWindowPlaces{nullptr};
}  // namespace

void setWindowPlaces(INIClass* ini) { gWindowPlaces = ini; }
INIClass* windowPlaces() { return gWindowPlaces.load(); }

void primedByCaller(db::File& f) { tPrimedByCaller = &f; }
void clearPrimedByCaller() { tPrimedByCaller = nullptr; }

WindowManager::~WindowManager() {
  // A window left by an exception (a failed script, an error thrown through the loop) still gives
  // back its tables and its procedure name. Its components are gone by now (a derived window's members
  // and the procedure's locals declared after it die first), so they are not asked to end again.
  components_.clear();
  if (namePushed_ || !opened_.empty()) WindowManager::Kill();
}

// ---- life cycle --------------------------------------------------------------------------------------

int WindowManager::Run() {
  try {
    int rc = Init();
    if (rc == Level::Benign) Ask();
  } catch (...) {
    Kill();
    throw;
  }
  Kill();
  if (Response == 0) Response = RequestCancelled;
  GLOBALRESPONSE = Response;
  return Response;
}

int WindowManager::Init() {
  if (!desc.procedure.empty() && !namePushed_) {
    Err().SetProcedureName(desc.procedure, 0);
    namePushed_ = true;
  }
  Request = GLOBALREQUEST;
  OriginalRequest = Request;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  Response = 0;
  responded_ = false;
  if (desc.cancelAction) CancelAction = desc.cancelAction == 1 ? 0 : desc.cancelAction;
  if (desc.primary && !Primary) Primary = &access(*desc.primary);
  if (Primary && Errors) Primary->SetErrors(Errors);

  std::vector<db::File*> files = desc.files;
  if (desc.primary && std::find(files.begin(), files.end(), desc.primary) == files.end())
    files.insert(files.begin(), desc.primary);
  for (db::File* f : files) {
    if (relate(*f).Open() != Level::Benign) return Level::Fatal;
    opened_.push_back(f);
  }

  if (!window_) {
    if (desc.templateFile.empty()) return Level::Fatal;
    SetWindow(ui::loadWindow(desc.templateFile, desc.label));
  }
  if (!desc.procedure.empty()) window_->procedure = desc.procedure;
  if (desc.primary) BindFile(*desc.primary);  // the update file first: its fields win
  for (db::File* f : desc.files) BindFile(*f);
  if (!OkControl && !desc.ok.empty()) OkControl = window_->feq(desc.ok);
  if (!CancelControl && !desc.cancel.empty()) CancelControl = window_->feq(desc.cancel);
  for (const auto& use : desc.history) {
    std::string prefix, field;
    int feq = window_->feq(use);
    if (feq && splitUse(use, prefix, field)) AddHistoryField(feq, field);
  }

  if (Primary && Request != ViewRecord && !BatchProcessing) {
    int rc = PrimeUpdate();
    if (rc != Level::Benign) return rc;
  }
  if (Primary)
    openingCopy_.assign(Primary->File().record(), Primary->File().record() + Primary->File().recordSize());
  Open();
  return Level::Benign;
}

void WindowManager::Open() {
  switch (Request) {
    case InsertRecord: if (!desc.insertCaption.empty()) window_->caption = desc.insertCaption; break;
    case ChangeRecord: if (!desc.changeCaption.empty()) window_->caption = desc.changeCaption; break;
    case DeleteRecord: if (!desc.deleteCaption.empty()) window_->caption = desc.deleteCaption; break;
    case ViewRecord: if (!desc.viewCaption.empty()) window_->caption = desc.viewCaption; break;
    default: break;
  }
  SetAlerts();
  RestorePlace();
  window_->display(0);
  window_->open();
  openedX_ = window_->toPixelsX(window_->x);
  openedY_ = window_->toPixelsY(window_->y);
  placeShown_ = true;
  if (FirstField) window_->select(FirstField);
}

bool restoreWindowPlace(INIClass& ini, std::string_view section, ui::Window& w, long* keptWidth, long* keptHeight) {
  if (section.empty() || w.isOpen()) return false;
  const long designW = w.width, designH = w.height;
  const bool placed = !ini.TryFetch(section, "XPos").empty() && !ini.TryFetch(section, "YPos").empty();
  ini.Fetch(section, w);
  const long width = std::max(w.width, designW), height = std::max(w.height, designH);
  if (keptWidth && keptHeight) {  // the caller gives the size once the window's parts are ready for it
    *keptWidth = width != designW || height != designH ? width : 0;
    *keptHeight = width != designW || height != designH ? height : 0;
    w.width = designW;
    w.height = designH;
  } else {
    w.width = width;
    w.height = height;
  }
  if (!placed) return false;
  w.centred = false;  // the user's place, not the designed centre
  w.moveOntoDesktop();
  return true;
}

void keepWindowPlace(INIClass& ini, std::string_view section, const ui::Window& w, const ui::Font* design) {
  if (section.empty()) return;
  ini.Update(section, w);
  if (!design || *design == w.font) return;
  // The place in the units of the font the window opens with: where it stands now, to the pixel.
  ui::Window opening;
  opening.font = *design;
  ini.Update(section, "XPos", std::to_string(opening.unitsAtOrPastX(w.toPixelsX(w.x))));
  ini.Update(section, "YPos", std::to_string(opening.unitsAtOrPastY(w.toPixelsY(w.y))));
}

// The window opens where it was when it last closed, whole on the desktop. A kept size waits until the
// window's parts (a resizer) have taken the designed one: the loop then sees it as the user's resize,
// and it is never smaller than designed, so the window shows all it holds.
void WindowManager::RestorePlace() {
  INIClass* ini = INIMgr ? INIMgr : windowPlaces();
  placeKept_ = false;
  if (!ini) return;
  designFont_ = window_->font;
  placeKept_ = restoreWindowPlace(*ini, desc.procedure.empty() ? window_->procedure : desc.procedure, *window_,
                                  &placedWidth_, &placedHeight_);
  keptX_ = window_->toPixelsX(window_->x);
  keptY_ = window_->toPixelsY(window_->y);
}

// Keeps the window's place (and size) for the next time it opens.
void WindowManager::KeepPlace() {
  INIClass* ini = INIMgr ? INIMgr : windowPlaces();
  if (!placeShown_) return;
  placeShown_ = false;
  if (ini && window_)
    keepWindowPlace(*ini, desc.procedure.empty() ? window_->procedure : desc.procedure, *window_, &designFont_);
}

void WindowManager::SetAlerts() {
  if (desc.historyKey && !history_.empty()) window_->setAlert(desc.historyKey);
}

void WindowManager::Ask() {
  if (!window_) return;
  auto hooks = std::move(afterOpen_);
  afterOpen_.clear();
  for (auto& fn : hooks) fn();
  // Esc is the Cancel button's: the form's own Cancel work, then the question, before anything closes.
  window_->escapeButton = CancelControl;
  // A window that put itself at its start place while setting up (the user's STARTX, STARTY) opens
  // where it was left when a place was kept: else one opening would keep the start place moved by the
  // window manager and the next the place left, and the window would jump between them. Without a
  // kept place the start place is shown now.
  // The places are compared in pixels: the user's font, applied while the window set up, changes its
  // units and re-places it where it stood (a pixel's rounding aside), which is no move.
  bool placeSet = false;
  const auto apart = [this](long px, long py) {
    return std::abs(window_->toPixelsX(window_->x) - px) > 1 || std::abs(window_->toPixelsY(window_->y) - py) > 1;
  };
  if (window_->isOpen() && placeKept_ && apart(keptX_, keptY_)) {
    window_->x = window_->unitsAtOrPastX(keptX_);
    window_->y = window_->unitsAtOrPastY(keptY_);
    placeSet = true;  // the start place may have been shown meanwhile
  } else if (window_->isOpen() && apart(openedX_, openedY_)) {
    placeSet = true;
  }
  placeKept_ = false;
  if (placeSet && !(placedWidth_ > 0 && placedHeight_ > 0)) {
    window_->moveOntoDesktop();
    ui::driver().changed(*window_, 0);
  }
  if (placedWidth_ > 0 && placedHeight_ > 0 && window_->isOpen()) {
    window_->width = placedWidth_;
    window_->height = placedHeight_;
    placedWidth_ = placedHeight_ = 0;
    window_->moveOntoDesktop();
    ui::driver().changed(*window_, 0);
    window_->post(ui::Event::Sized);  // the parts lay themselves out for the size
  }
  shownCopy_.clear();
  // The rows its lists and forms write from now on are kept by OK and dropped by Cancel; what the form
  // wrote while it opened (repairs of what it shows) is stored as before.
  if (desc.keepsChildren && !levelOpen_ && (Request == InsertRecord || Request == ChangeRecord)) {
    db::openChangeLevel();
    levelOpen_ = true;
    levelDepth_ = db::changeLevels();
  }
  shownWrites_ = db::writesSoFar();
  while (window_->accept()) {
    // The window has its answer and is closing: what reached it meanwhile (a second press of OK while
    // the first one saved) is not taken, so that a row saved once is not written, or failed, again.
    if (responded_ && window_->event() != ui::Event::CloseWindow && window_->event() != ui::Event::CloseDown)
      continue;
    const bool closing = window_->event() == ui::Event::CloseWindow || window_->event() == ui::Event::CloseDown;
    const bool opening = window_->event() == ui::Event::OpenWindow;
    int rc = TakeEvent();
    if (rc == Level::Fatal) break;
    // The row as the form first shows it, with what the form filled in while opening: what the user
    // changes from here on is what Cancel asks about.
    if (opening) {
      KeepShownCopy();
      shownWrites_ = db::writesSoFar();
    }
    if (rc == Level::Notify) {
      window_->cycle();
      if (closing) responded_ = false;  // the close was refused: the window goes on taking input
    }
  }
}

int WindowManager::Kill() {
  // The rows written while the form was open go with its row: kept when it saved (a form that answered
  // completed by a way of its own), else dropped.
  if (levelOpen_) {
    DropLevelsLeftOpen();
    if (Response == RequestCompleted) {
      if (!KeepChildren()) Response = RequestCancelled;
    } else {
      levelOpen_ = false;
      // What was written before this form opened could not be written again (the company held past
      // the wait, another program's change): the transaction has ended with nothing of it kept.
      if (!db::dropChangeLevel()) ChangesNotSaved("The changes made so far", "Please cancel and enter them again.");
    }
  }
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) (*it)->Kill();
  components_.clear();
  KeepPlace();
  if (window_) window_->close();
  for (auto it = opened_.rbegin(); it != opened_.rend(); ++it) relate(**it).Close();
  opened_.clear();
  if (namePushed_) {
    Err().SetProcedureName({}, 1);
    namePushed_ = false;
  }
  return Level::Benign;
}

int WindowManager::Run(int number, int request) {
  if (Request == ViewRecord) return RequestCancelled;
  auto it = desc.procedures.find(number);
  if (it == desc.procedures.end() || !it->second) return RequestCancelled;
  GLOBALREQUEST = request;
  GLOBALRESPONSE = 0;
  it->second();
  GLOBALREQUEST = 0;  // a procedure that did not take it must not hand it to the next window opened
  int r = GLOBALRESPONSE;
  return r ? r : RequestCancelled;
}

// ---- steps -------------------------------------------------------------------------------------------

int WindowManager::PrimeUpdate() {
  db::File& f = Primary->File();
  bool callerPrimed = tPrimedByCaller == &f;
  tPrimedByCaller = nullptr;
  switch (Request) {
    case InsertRecord:
      if (!InsertAction) {
        Err().Throw(Msg::InsertDisabled);
        Response = RequestCancelled;
        return Level::Fatal;
      }
      if (Primary->PrimeRecord(callerPrimed) != Level::Benign) {
        Response = RequestCancelled;
        return Level::Fatal;
      }
      PrimeFields();
      if (desc.insertOnOpen) {
        if (!SignedOnUserMayWrite() || Primary->Insert() != Level::Benign) {
          Response = RequestCancelled;
          return Level::Fatal;
        }
        insertedOnOpen_ = true;
      }
      return Level::Benign;
    case ChangeRecord:
      if (!ChangeAction) {
        Err().Throw(Msg::ChangeDisabled);
        Response = RequestCancelled;
        return Level::Fatal;
      }
      return Level::Benign;
    case DeleteRecord: {
      if (!DeleteAction) {
        Err().Throw(Msg::DeleteDisabled);
        Response = RequestCancelled;
        return Level::Fatal;
      }
      if (!SignedOnUserMayWrite()) {
        Response = RequestCancelled;
        return Level::Fatal;
      }
      int rc = relate(f).Delete(true);
      Response = rc == Level::Benign ? RequestCompleted : RequestCancelled;
      return Level::Fatal;  // nothing left to do: the window does not open
    }
    default:
      return Level::Benign;
  }
}

void WindowManager::Reset(bool force) {
  force = force || ForcedReset;
  ForcedReset = false;
  for (WindowComponent* c : components_) c->Reset(force);
  if (!window_ || !window_->isOpen()) return;
  // The screen from the variables, except where the user has typed and not yet left the control.
  for (int i = 1; i <= window_->count(); ++i)
    if (!(*window_)[i].touched || force) window_->display(i);
}

void WindowManager::Update() {
  if (!window_) return;
  for (int i = 1; i <= window_->count(); ++i)
    if (!showsItsValue((*window_)[i])) window_->update(i);
}

void WindowManager::SetResponse(int response) {
  Response = response;
  responded_ = true;
  if (window_) window_->post(ui::Event::CloseWindow);
}

int WindowManager::SaveRecord() {
  if (!Primary) return Level::Benign;
  int rc = Level::Benign;
  switch (Request) {
    case InsertRecord: rc = insertedOnOpen_ ? Primary->Update() : Primary->Insert(); break;
    case ChangeRecord: rc = Primary->Update(); break;
    default: break;
  }
  if (rc == Level::Benign && (Request == InsertRecord || Request == ChangeRecord)) {
    insertedOnOpen_ = false;
    db::File& f = Primary->File();
    tHistory[desc.procedure + "|" + f.name()].assign(f.record(), f.record() + f.recordSize());
  }
  return rc;
}

// ---- events ------------------------------------------------------------------------------------------

int WindowManager::Event() const { return ovEvent_ ? ovEvent_ : window_->event(); }
int WindowManager::Field() const { return ovEvent_ ? ovField_ : window_->field(); }
int WindowManager::KeyCode() const { return ovEvent_ ? 0 : window_->keyCode(); }

void WindowManager::Select(int feq, long row) {
  selectRequested_ = true;
  window_->select(feq, row);
}

void WindowManager::Press(int feq) { window_->post(ui::Event::Accepted, feq); }

int WindowManager::Dispatch() {
  if (dispatched_) return Level::Benign;
  dispatched_ = true;
  for (WindowComponent* c : components_) {
    int rc = c->TakeEvent();
    if (rc != Level::Benign) return rc;
  }
  return Level::Benign;
}

int WindowManager::TakeEvent() {
  dispatched_ = false;
  int rc = Level::Benign;
  if (Field() == 0) {
    rc = TakeWindowEvent();
  } else {
    switch (Event()) {
      case ui::Event::Accepted: rc = TakeAccepted(); break;
      case ui::Event::Selected: rc = TakeSelected(); break;
      case ui::Event::NewSelection: rc = TakeNewSelection(); break;
      case ui::Event::AlertKey:
        if (desc.historyKey && KeyCode() == desc.historyKey && TakeHistoryKey()) rc = Level::Notify;
        break;
      default: break;
    }
    if (rc == Level::Benign) rc = TakeFieldEvent();
  }
  if (rc != Level::Fatal && !acceptAll_ && window_->isOpen()) Reset(false);
  return rc;
}

int WindowManager::TakeWindowEvent() {
  int rc = Dispatch();
  if (rc != Level::Benign) return rc;
  switch (Event()) {
    case ui::Event::CloseWindow:
    case ui::Event::CloseDown:
      return TakeCloseEvent();
    case ui::Event::OpenWindow:
      if (FirstField) window_->select(FirstField);
      return Level::Benign;
    default:
      return Level::Benign;
  }
}

int WindowManager::TakeAccepted() {
  int rc = Dispatch();
  if (rc != Level::Benign) return rc;
  if (acceptAll_) return Level::Benign;
  if (OkControl && Field() == OkControl) return TakeCompleted();
  if (CancelControl && Field() == CancelControl) return TakeCancel();
  return Level::Benign;
}

int WindowManager::TakeSelected() { return Dispatch(); }
int WindowManager::TakeNewSelection() { return Dispatch(); }
int WindowManager::TakeFieldEvent() { return Dispatch(); }

int WindowManager::AcceptAll() {
  acceptAll_ = true;
  int result = Level::Benign;
  for (int feq : window_->tabOrder()) {
    const ui::Control& c = (*window_)[feq];
    if (!c.hasValue() || !c.var || c.kind == ui::Kind::List || c.kind == ui::Kind::Button ||
        c.kind == ui::Kind::Sheet || c.kind == ui::Kind::Tab || !window_->visible(feq) || !window_->enabled(feq))
      continue;
    if (c.required && blankScreen(c)) {
      window_->select(feq);
      result = Level::Notify;
      break;
    }
    if (!c.readOnly && !window_->entryReads(feq)) {  // typed text that is no value: nothing is saved
      window_->refuseEntry(feq);
      result = Level::Notify;
      break;
    }
    if (!c.readOnly && !showsItsValue(c)) {
      window_->update(feq);
      window_->display(feq);
    }
    window_->setFocus(feq);
    selectRequested_ = false;
    ovEvent_ = ui::Event::Accepted;
    ovField_ = feq;
    int rc = TakeEvent();
    ovEvent_ = ovField_ = 0;
    if (rc == Level::Fatal) {
      result = Level::Fatal;
      break;
    }
    if (selectRequested_ || window_->focus() != feq) {
      result = Level::Notify;
      break;
    }
  }
  ovEvent_ = ovField_ = 0;
  acceptAll_ = false;
  return result;
}

int WindowManager::TakeCompleted() {
  if (Request == ViewRecord) {
    SetResponse(RequestCancelled);
    return Level::Benign;
  }
  int rc = AcceptAll();
  if (rc != Level::Benign) return rc == Level::Fatal ? Level::Fatal : Level::Notify;
  for (WindowComponent* c : components_)
    if (c->TakeCompleted() != Level::Benign) return Level::Notify;
  // A user who may no longer write (removed from the company meanwhile) saves nothing; the form
  // keeps what was entered.
  if ((Request == InsertRecord || Request == ChangeRecord) && Primary && !SignedOnUserMayWrite()) return Level::Notify;
  if (SaveRecord() != Level::Benign) return Level::Notify;
  if (!KeepChildren()) return Level::Notify;
  SetResponse(RequestCompleted);
  return Level::Benign;
}

// OK: the rows written while the form was open are kept with its own (by the form around it, or
// stored). When they cannot be (a commit that failed: nothing of them, nor of the form's row, is
// kept), the user is told and the form stays open with its entries, its rows' changes starting anew.
bool WindowManager::KeepChildren() {
  if (!levelOpen_) return true;
  DropLevelsLeftOpen();
  levelOpen_ = false;
  if (db::keepChangeLevel()) return true;
  ChangesNotSaved("The form");
  if (Response != RequestCompleted) {
    db::openChangeLevel();
    levelOpen_ = true;
    levelDepth_ = db::changeLevels();
    shownWrites_ = -1;   // Cancel asks: what the form showed was not kept
    ForcedReset = true;
  }
  return false;
}

// Work inside the form that began a transaction and never ended it (left by an error) is dropped, so
// that the form's keep or drop is its own level's.
void WindowManager::DropLevelsLeftOpen() {
  while (db::changeLevels() > levelDepth_) db::dropChangeLevel();   // each drop ends one level
}

int WindowManager::TakeCancel() {
  // The program ending (CloseDown) does not stop to ask.
  if (CancelAction == 2 && Request != ViewRecord && Event() != ui::Event::CloseDown && ChangedSinceOpen() &&
      Err().Throw(Msg::ConfirmCancel) != Level::Benign) {
    W().acceptTyped();  // the form stays: what was being typed counts as typed
    return Level::Notify;
  }
  if (!CancelConfirmed()) return Level::Notify;
  if (insertedOnOpen_ && Primary) {  // the row inserted at opening goes again
    Primary->TryDelete();
    insertedOnOpen_ = false;
  }
  SetResponse(RequestCancelled);
  return Level::Benign;
}

int WindowManager::TakeCloseEvent() {
  if (Response == 0) {
    if (Primary && Request != ViewRecord && Request != SelectRecord) {
      int rc = TakeCancel();
      if (rc != Level::Benign) return rc;
    } else {
      Response = CloseResponse;
    }
  }
  return Level::Benign;
}

// ---- binding, history, change detection --------------------------------------------------------------

void WindowManager::BindFile(db::File& f) {
  std::string prefix, field;
  for (int i = 1; i <= window_->count(); ++i) {
    ui::Control& c = (*window_)[i];
    if (c.use.empty() || c.var || !splitUse(c.use, prefix, field) || !rt::equalNoCase(prefix, f.prefix())) continue;
    if (f.desc().findField(field) < 0) continue;
    window_->bindUse(c.use, ui::bindRef(f.fieldRef(field)));
  }
}

void WindowManager::AddHistoryField(int feq, std::string_view fieldName) {
  history_.emplace_back(feq, std::string(fieldName));
  // A field added once the window is open (from a form's Init) still needs the window to hear the key.
  if (desc.historyKey && window_) window_->setAlert(desc.historyKey);
}

bool WindowManager::TakeHistoryKey() {
  if (!Primary) return false;
  int feq = window_->focus();
  auto h = std::find_if(history_.begin(), history_.end(), [feq](const auto& p) { return p.first == feq; });
  if (h == history_.end()) return false;
  db::File& f = Primary->File();
  auto it = tHistory.find(desc.procedure + "|" + f.name());
  if (it == tHistory.end() || it->second.size() != f.recordSize()) {
    ui::Beep();
    return true;
  }
  // Read the field from the saved copy through the buffer's own field access, then put it back.
  std::vector<unsigned char> now(f.record(), f.record() + f.recordSize());
  std::memcpy(f.record(), it->second.data(), f.recordSize());
  rt::Value v = f.fieldRef(h->second).get();
  std::memcpy(f.record(), now.data(), f.recordSize());
  f.fieldRef(h->second).set(v);
  window_->display(feq);
  (*window_)[feq].touched = true;
  return true;
}

void WindowManager::KeepShownCopy() {
  if (Primary) shownCopy_.assign(Primary->File().record(), Primary->File().record() + Primary->File().recordSize());
}

// What the user changed since the window first showed the row: the row itself (what was typed and
// accepted), or text typed into an entry and not yet accepted.
bool WindowManager::ChangedSinceOpen() {
  if (!Primary || !window_) return false;
  if (levelOpen_ && db::writesSoFar() != shownWrites_) return true;
  if (OwnValuesChanged()) return true;
  if (shownCopy_.empty()) return RecordChanged();
  db::File& f = Primary->File();
  if (shownCopy_.size() != f.recordSize() || std::memcmp(shownCopy_.data(), f.record(), f.recordSize()) != 0)
    return true;
  for (int i = 1; i <= window_->count(); ++i) {
    const ui::Control& c = (*window_)[i];
    if (!c.touched || !c.var || c.readOnly) continue;
    if (c.kind != ui::Kind::Entry && c.kind != ui::Kind::Text && c.kind != ui::Kind::Spin &&
        c.kind != ui::Kind::Combo && c.kind != ui::Kind::DropCombo)
      continue;
    auto trimmed = [](std::string t) {
      t = rt::clip(t);
      return t.substr(std::min(t.size(), t.find_first_not_of(' ')));
    };
    if (trimmed(c.screen) != trimmed(ui::formatValue(c.var.get(), c.picture, c.var.numeric()))) return true;
  }
  return false;
}

bool WindowManager::RecordChanged() {
  if (!Primary || openingCopy_.empty()) return false;
  Update();
  db::File& f = Primary->File();
  return openingCopy_.size() != f.recordSize() || std::memcmp(openingCopy_.data(), f.record(), f.recordSize()) != 0;
}

int WindowManager::Incomplete() const {
  for (int feq : window_->tabOrder()) {
    const ui::Control& c = (*window_)[feq];
    if (c.required && window_->visible(feq) && window_->enabled(feq) && blankScreen(c)) return feq;
  }
  return 0;
}

}  // namespace fw
