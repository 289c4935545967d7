#include "platform/framework/popup.h"

#include <algorithm>
#include <cctype>

#include "platform/framework/window_manager.h"
#include "platform/rt/strings.h"
#include "platform/ui/dialogs.h"

namespace fw {

namespace {

std::string plainName(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != '&' && c != ' ' && c != '.') out.push_back(c);
  return out;
}

}  // namespace

// ---- popup ------------------------------------------------------------------------------------------

PopupClass::Item* PopupClass::Find(std::string_view name) {
  for (auto& i : items_)
    if (!i.separator && rt::equalNoCase(i.name, name)) return &i;
  return nullptr;
}

std::string PopupClass::AddItem(std::string_view text, std::string_view name) {
  Item i;
  i.text = std::string(text);
  i.name = name.empty() ? plainName(text) : std::string(name);
  items_.push_back(i);
  return i.name;
}

void PopupClass::AddSeparator() {
  Item i;
  i.separator = true;
  items_.push_back(i);
}

std::string PopupClass::AddItemMimic(std::string_view text, WindowManager& wm, int feq, std::string_view name) {
  std::string n = AddItem(text, name);
  items_.back().wm = &wm;
  items_.back().feq = feq;
  return n;
}

void PopupClass::SetItemEnable(std::string_view name, bool on) {
  if (Item* i = Find(name)) i->disabled = !on;
}
void PopupClass::SetItemCheck(std::string_view name, bool on) {
  if (Item* i = Find(name)) i->checked = on;
}
void PopupClass::SetIcon(std::string_view name, std::string_view icon) {
  if (Item* i = Find(name)) i->icon = std::string(icon);
}
void PopupClass::SetText(std::string_view name, std::string_view text) {
  if (Item* i = Find(name)) i->text = std::string(text);
}
bool PopupClass::Has(std::string_view name) const {
  return std::any_of(items_.begin(), items_.end(), [&](const Item& i) { return !i.separator && rt::equalNoCase(i.name, name); });
}
bool PopupClass::IsMimic(std::string_view name) const {
  return std::any_of(items_.begin(), items_.end(),
                     [&](const Item& i) { return !i.separator && rt::equalNoCase(i.name, name) && i.wm && i.feq; });
}

void PopupClass::Append(const PopupClass& other) { items_.insert(items_.end(), other.items_.begin(), other.items_.end()); }

std::size_t PopupClass::Items() const {
  return static_cast<std::size_t>(std::count_if(items_.begin(), items_.end(), [](const Item& i) { return !i.separator; }));
}

std::string PopupClass::MenuText() const {
  std::string out;
  for (const auto& i : items_) {
    if (!out.empty()) out += "|";
    if (i.separator) {
      out += "-";
      continue;
    }
    if (i.disabled) out += "~";
    if (i.checked) out += "+";
    out += i.text;
  }
  return out;
}

std::string PopupClass::Ask(int x, int y) {
  if (Items() == 0) return {};
  int chosen = ui::Popup(MenuText(), x, y);
  if (chosen <= 0) return {};
  int n = 0;
  for (auto& i : items_) {
    if (i.separator) continue;
    if (++n != chosen) continue;
    if (i.wm && i.feq) i.wm->Press(i.feq);
    return i.name;
  }
  return {};
}

}  // namespace fw
