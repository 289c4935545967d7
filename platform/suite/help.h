// The help object of a window: its topic (the window's, changed per tab by the window), opened with
// F1 (and by a Help button that presses F1) in the system's browser through the launcher.
//
//   suite::HelpObject help;
//   help.Init(wm, "html/PR_Employees.htm#pr_insert_or_change_an_employee_record");
//   wm.W().help = "html/PR_Employees.htm#pr_rates_tab";   // a tab's topic; F1 opens that page
//
// The page is the topic in the folder of the help file HELPNAME (the current folder when blank), as
// a file URL with the topic's anchor: "file:///opt/help/html/PR_Employees.htm#pr_rates_tab".
#pragma once

#include <string>
#include <string_view>

#include "platform/framework/window_manager.h"

namespace suite {

// The address F1 opens for a topic.
std::string HelpPageFor(std::string_view topic);
// Opens a topic's page; answers the launcher's result (above 32: opened).
int ShowHelpTopic(std::string_view topic);

class HelpObject : public fw::WindowComponent {
 public:
  void Init(fw::WindowManager& wm, std::string_view topic);
  void SetTopic(std::string_view topic);
  int TakeEvent() override;

 private:
  fw::WindowManager* wm_ = nullptr;
};

}  // namespace suite
