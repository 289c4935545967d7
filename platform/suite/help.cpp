#include "platform/suite/help.h"

#include "platform/data/globals.h"
#include "platform/rt/files.h"
#include "platform/rt/launch.h"
#include "platform/ui/events.h"

namespace suite {

std::string HelpPageFor(std::string_view topic) {
  std::string t(topic);
  std::string anchor;
  if (auto h = t.find('#'); h != std::string::npos) {
    anchor = t.substr(h);
    t.erase(h);
  }
  std::string base = rt::nativePath(HELPNAME.clip());
  if (base.empty()) base = rt::currentFolder();
  else if (!rt::isFolder(base)) base = rt::folderOf(base);
  while (!base.empty() && base.back() == '/') base.pop_back();
  if (base.empty() || base[0] != '/') base = rt::joinPath(rt::currentFolder(), base);
  for (char& c : t)
    if (c == '\\') c = '/';
  return "file://" + base + "/" + t + anchor;
}

int ShowHelpTopic(std::string_view topic) { return rt::launcher().launch({HelpPageFor(topic), "", "", "", 1}); }

void HelpObject::Init(fw::WindowManager& wm, std::string_view topic) {
  wm_ = &wm;
  wm.W().setAlert(ui::Key::F1);
  SetTopic(topic);
  wm.AddItem(*this);
}

void HelpObject::SetTopic(std::string_view topic) {
  if (wm_) wm_->W().help = std::string(topic);
}

int HelpObject::TakeEvent() {
  if (!wm_ || wm_->Event() != ui::Event::AlertKey || wm_->KeyCode() != ui::Key::F1) return fw::Level::Benign;
  ShowHelpTopic(wm_->W().help);
  return fw::Level::Notify;
}

}  // namespace suite
