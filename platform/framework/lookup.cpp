#include "platform/framework/lookup.h"

#include "platform/rt/strings.h"
#include "platform/ui/events.h"

namespace fw {

void LookupFieldClass::Init(WindowManager& wm, LookupDesc d) {
  wm_ = &wm;
  desc = std::move(d);
  Entry = wm.Feq(desc.entry);
  Button = desc.button.empty() ? 0 : wm.Feq(desc.button);
  if (Entry && Button) {
    ui::Control& c = wm.W()[Entry];
    for (int slot = ui::kFirstAlertSlot; slot <= ui::kLastAlertSlot; ++slot)
      if (c.alert(slot) == 0 || c.alert(slot) == ui::Key::F2) {
        c.setAlert(slot, ui::Key::F2);
        break;
      }
  }
  wm.AddItem(*this);
}

void LookupFieldClass::CopyBack() {
  ui::Control& c = wm_->W()[Entry];
  c.var.set(desc.table->fieldRef(desc.keyField).get().toString());
  wm_->W().display(Entry);
}

int LookupFieldClass::Check() {
  if (!Entry || !desc.table) return Level::Benign;
  ui::Control& c = wm_->W()[Entry];
  std::string v = rt::clip(c.var ? c.var.get() : c.screen);
  if (v.empty() || (c.var.numeric() && v.find_first_not_of("0.-") == std::string::npos)) return Level::Benign;
  db::File& t = *desc.table;
  t.fieldRef(desc.keyField).set(c.var.numeric() ? rt::numberFromText(v) : rt::Value(v));
  db::Key key(t, desc.key.c_str());
  if (access(t).TryFetch(key) == Level::Benign) return Level::Benign;
  int r = wm_->Run(desc.picker, SelectRecord);
  wm_->ForcedReset = true;
  if (r == RequestCompleted) {
    CopyBack();
    return Level::Benign;
  }
  wm_->Select(Entry);
  return Level::Notify;
}

int LookupFieldClass::Pick() {
  if (!Entry || !desc.table) return Level::Notify;
  wm_->Update();
  ui::Control& c = wm_->W()[Entry];
  std::string v = rt::clip(c.var ? c.var.get() : c.screen);
  desc.table->fieldRef(desc.keyField).set(c.var.numeric() ? rt::numberFromText(v) : rt::Value(v));
  int r = wm_->Run(desc.picker, SelectRecord);
  wm_->ForcedReset = true;
  if (r != RequestCompleted) return Level::Notify;
  CopyBack();
  return Level::Benign;
}

int LookupFieldClass::TakeEvent() {
  int f = wm_->Field();
  if (!f) return Level::Benign;
  switch (wm_->Event()) {
    case ui::Event::Accepted:
      if (f == Entry && (!wm_->InAcceptAll() || desc.checkInPass)) return Check();
      if (f == Button && Button) {
        Pick();
        return Level::Benign;
      }
      break;
    case ui::Event::AlertKey:
      if (f == Entry && Button && wm_->KeyCode() == ui::Key::F2) {
        wm_->Press(Button);
        return Level::Notify;
      }
      break;
    default:
      break;
  }
  return Level::Benign;
}

LookupFieldClass& LookupFields::Add(WindowManager& wm, LookupDesc d) {
  items_.push_back(std::make_unique<LookupFieldClass>());
  items_.back()->Init(wm, std::move(d));
  return *items_.back();
}

void LookupFields::Add(WindowManager& wm, std::initializer_list<Row> rows) {
  for (const Row& r : rows)
    Add(wm, {.entry = r.entry, .button = r.button, .table = r.table, .key = r.key, .keyField = r.keyField,
             .picker = r.picker});
}

bool LookupFields::PressButtonOf(WindowManager& wm, int feq) const {
  for (const auto& l : items_)
    if (feq == l->Entry && l->Button) {
      wm.Press(l->Button);
      return true;
    }
  return false;
}

}  // namespace fw
