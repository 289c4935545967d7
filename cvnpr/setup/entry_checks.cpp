#include "cvnpr/setup/entry_checks.h"

#include "cvnpr/frame/edit_popup.h"
#include "platform/db/file.h"
#include "platform/framework/window_manager.h"
#include "platform/gross/tax_setup.h"
#include "platform/ui/events.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace cvnpr {

bool TakeEditPopup(fw::WindowManager& wm) {
  if (wm.Event() != ui::Event::AlertKey || wm.KeyCode() != ui::Key::MouseRight) return false;
  return EditClipboardPopup(wm.W(), "") >= 0;
}

bool RefuseTaxSetup(fw::WindowManager& wm, const suite::pay::TaxSetupProblem& problem, int control) {
  if (!problem) return false;
  ui::Message(problem.text, problem.caption, ui::Icon::Exclamation);
  if (control) wm.Select(control);
  return true;
}

bool FieldBounds(const db::FieldDesc& fd, rt::Decimal& low, rt::Decimal& high) {
  switch (fd.type) {
    case db::FieldType::Byte: low = 0, high = 255; return true;
    case db::FieldType::Short: low = -32768, high = 32767; return true;
    case db::FieldType::UShort: low = 0, high = 65535; return true;
    case db::FieldType::Long: low = -2147483648LL, high = 2147483647LL; return true;
    case db::FieldType::ULong: low = 0, high = 4294967295LL; return true;
    case db::FieldType::Decimal: {
      rt::Decimal limit(1);
      for (int k = 0; k < fd.digits - fd.places; ++k) limit *= rt::Decimal(10);
      rt::Decimal step(1);
      for (int k = 0; k < fd.places; ++k) step /= rt::Decimal(10);
      high = limit - step;
      low = -high;
      return true;
    }
    default: return false;
  }
}

bool RefuseWiderThanField(const std::string& typed, const std::string& picture, const db::FieldDesc& fd,
                          const std::string& name) {
  rt::Decimal v;
  if (!rt::parseNumber(rt::clip(typed), picture, v)) return false;
  rt::Decimal low, high;
  const bool bounded = FieldBounds(fd, low, high);
  if (fd.type == db::FieldType::Decimal) v = v.round(fd.places);
  if (!bounded || (v >= low && v <= high)) return false;
  ui::Message("The value " + v.toString() + " is out of range " + (name.empty() ? "here" : "for " + name) +
                  ".|It must lie between " + ui::readableNumber(low.toString(), picture) + " and " +
                  ui::readableNumber(high.toString(), picture) + ".",
              "Value Out of Range", ui::Icon::Exclamation);
  return true;
}

void RangeGuard::Alias(std::string use, db::File& file, const char* field) {
  aliases_.push_back({std::move(use), &file, field});
}

bool RangeGuard::Field(ui::Window& w, int feq, db::File*& file, int& field) const {
  const ui::Control* c = w.control(feq);
  if (!c || c->kind != ui::Kind::Entry) return false;
  for (const AliasOf& a : aliases_) {
    if (a.use != c->use) continue;
    const int i = a.file->desc().findField(a.field);
    if (i < 0 || !a.file->desc().fields[static_cast<std::size_t>(i)].isNumeric()) return false;
    file = a.file;
    field = i;
    return true;
  }
  const std::string use = c->use.size() > 1 && c->use[0] == '?' ? c->use.substr(1) : c->use;
  const auto colon = use.find(':');
  if (colon == std::string::npos) return false;
  const std::string prefix = rt::upper(use.substr(0, colon)), name = use.substr(colon + 1);
  for (db::File* f : files_) {
    if (rt::upper(f->desc().prefix) != prefix) continue;
    const int i = f->desc().findField(name);
    if (i < 0 || !f->desc().fields[static_cast<std::size_t>(i)].isNumeric()) return false;
    file = f;
    field = i;
    return true;
  }
  return false;
}

void RangeGuard::TakeSelected(ui::Window& w, int feq) {
  db::File* f = nullptr;
  int i = 0;
  if (!Field(w, feq, f, i)) return;
  feq_ = feq;
  kept_ = f->fieldRef(i).get();
}

bool RangeGuard::Refused(fw::WindowManager& wm) {
  const int feq = wm.Field();
  if (!feq || !Refuse(wm.W(), feq)) return false;
  wm.Select(feq);
  return true;
}

bool RangeGuard::Refuse(ui::Window& w, int feq) {
  db::File* f = nullptr;
  int i = 0;
  if (!Field(w, feq, f, i)) return false;
  ui::Control& c = w[feq];
  const auto typed = c.props.find("AcceptedText");
  if (typed == c.props.end()) return false;
  const std::string text = rt::clip(typed->second);
  c.props.erase(typed);   // checked once: a later pass over the entries sees the stored value
  // The entry is named by its prompt (or its column's heading), so the clerk knows which field and what
  // it holds at most.
  if (!RefuseWiderThanField(text, c.picture, f->desc().fields[static_cast<std::size_t>(i)], w.entryName(feq)))
    return false;
  if (feq_ == feq) f->fieldRef(i).set(kept_);
  w.display(feq);
  return true;
}

}  // namespace cvnpr
