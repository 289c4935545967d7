#include "platform/suite/auto_entry.h"

#include <algorithm>

#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/strings.h"
#include "platform/ui/events.h"

namespace suite {
namespace {

std::vector<std::string> autoSplit(const std::string& v) {
  std::vector<std::string> out;
  std::size_t p = 0;
  while (p < v.size()) {
    std::size_t e = v.find('|', p);
    if (e == std::string::npos) e = v.size();
    if (e > p) out.push_back(v.substr(p, e - p));
    p = e + 1;
  }
  return out;
}

std::string autoKey(std::string_view use) { return rt::upper(use); }

}  // namespace

void AutoEntryWindow::Init(fw::WindowManager& wm, std::string section, int okFeq, std::string dataFile, bool on) {
  wm_ = &wm;
  section_ = std::move(section);
  ok_ = okFeq;
  on_ = on;
  file_ = dataFile.empty() ? rt::joinPath(rt::currentFolder(), "AutoEntry.ini") : rt::nativePath(dataFile);
  wm.AddItem(*this);
}

void AutoEntryWindow::AddControl(std::string_view use) {
  if (!wm_) return;
  if (int f = wm_->W().feq(use)) controls_.push_back(f);
}

std::vector<std::string> AutoEntryWindow::Remembered(std::string_view use) const {
  return autoSplit(rt::getIni(section_, autoKey(use), "", file_));
}

std::string AutoEntryWindow::Complete(std::string_view use, std::string_view prefix) const {
  const std::string p = rt::upper(prefix);
  if (p.empty()) return {};
  for (const auto& v : Remembered(use))
    if (rt::upper(v).rfind(p, 0) == 0) return v;
  return {};
}

void AutoEntryWindow::Remember(int feq) {
  ui::Control& c = wm_->W()[feq];
  // '|' separates the values in the data file: a value holding it is not remembered.
  const std::string v = rt::clip(c.screen);
  if (v.empty() || v.find('|') != std::string::npos) return;
  std::vector<std::string> list = Remembered(c.use);
  list.erase(std::remove(list.begin(), list.end(), v), list.end());
  list.insert(list.begin(), v);
  if (list.size() > kKept) list.resize(kKept);
  std::string joined;
  for (const auto& s : list) joined += (joined.empty() ? "" : "|") + s;
  rt::putIni(section_, autoKey(c.use), joined, file_);
}

int AutoEntryWindow::TakeEvent() {
  if (!wm_ || !on_) return fw::Level::Benign;
  const int f = wm_->Field();
  if (wm_->Event() == ui::Event::Selected && std::find(controls_.begin(), controls_.end(), f) != controls_.end()) {
    std::string joined;
    for (const auto& s : Remembered(wm_->W()[f].use)) joined += (joined.empty() ? "" : "|") + s;
    wm_->W()[f].setProp("completions", joined);
  }
  if (wm_->Event() == ui::Event::Accepted && f && f == ok_ && !wm_->InAcceptAll())
    for (int c : controls_) Remember(c);
  return fw::Level::Benign;
}

}  // namespace suite
