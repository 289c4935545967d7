// The type-ahead auto-entry of one window: the entries registered with it remember what was saved in
// them (at OK) per procedure and control, in the component's data file, and offer those values when the
// entry takes the focus: the entry's property "completions" holds them ("Smith|Smythe", latest first),
// which a driver shows as it types; Complete() answers the first remembered value a prefix begins.
//
//   suite::AutoEntryWindow ae;
//   ae.Init(wm, "UpdatePREmp", okFeq, dataFile, on);
//   ae.AddControl("?PRE:City");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/window_manager.h"

namespace suite {

class AutoEntryWindow : public fw::WindowComponent {
 public:
  // dataFile blank: "AutoEntry.ini" in the current folder. on false: remembers and offers nothing.
  void Init(fw::WindowManager& wm, std::string section, int okFeq, std::string dataFile, bool on = true);
  void AddControl(std::string_view use);
  int TakeEvent() override;
  std::vector<std::string> Remembered(std::string_view use) const;
  std::string Complete(std::string_view use, std::string_view prefix) const;
  static constexpr std::size_t kKept = 20;

 private:
  fw::WindowManager* wm_ = nullptr;
  std::string section_, file_;
  int ok_ = 0;
  bool on_ = true;
  std::vector<int> controls_;
  void Remember(int feq);
};

}  // namespace suite
