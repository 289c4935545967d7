// PopupClass: a popup menu built item by item, shown through the window layer's popup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw {

class WindowManager;

// ---- popup menu -------------------------------------------------------------------------------------

class PopupClass {
 public:
  void Init() { items_.clear(); }
  void Kill() { items_.clear(); }
  // Adds an item; answers its name (given, else the text without "&", "." and blanks).
  std::string AddItem(std::string_view text, std::string_view name = {});
  void AddSeparator();
  // Choosing the item presses the control (posts Accepted to it in wm's window).
  std::string AddItemMimic(std::string_view text, WindowManager& wm, int feq, std::string_view name = {});
  void SetItemEnable(std::string_view name, bool on);
  void SetItemCheck(std::string_view name, bool on);
  void SetIcon(std::string_view name, std::string_view icon);
  void SetText(std::string_view name, std::string_view text);
  bool Has(std::string_view name) const;
  bool IsMimic(std::string_view name) const;  // choosing it presses a control
  void Append(const PopupClass& other);       // the other menu's items after these
  std::size_t Items() const;                  // items without the separators
  std::string MenuText() const;               // in the runtime's popup syntax
  // Shows the menu; answers the chosen item's name ("" when dismissed). A mimic item presses its control.
  std::string Ask(int x = -1, int y = -1);

 private:
  struct Item {
    std::string text, name, icon;
    bool separator = false, disabled = false, checked = false;
    WindowManager* wm = nullptr;
    int feq = 0;
  };
  std::vector<Item> items_;
  Item* Find(std::string_view name);
};

}  // namespace fw
