// INIClass: the INI manager over one file (Windows profile semantics, see platform/rt/ini.h).
#pragma once

#include <string>
#include <string_view>

namespace ui {
class Window;
}

namespace fw {

class INIClass {
 public:
  virtual ~INIClass() = default;
  // file: ".\cvnpr.INI" and the like; the other arguments are accepted for compatibility.
  void Init(std::string_view file, int nvType = 0, int nvDisplay = 0);
  void Kill();
  const std::string& FileName() const { return file_; }

  // The value, "" when missing (TryFetch) or def (Fetch).
  std::string TryFetch(std::string_view section, std::string_view key) const;
  std::string Fetch(std::string_view section, std::string_view key, std::string_view def = {}) const;
  // Writes the value; false when the file cannot be written.
  bool Update(std::string_view section, std::string_view key, std::string_view value);
  bool Delete(std::string_view section, std::string_view key);

  // A window's position and size under the procedure's section ("XPos", "YPos", "Width", "Height",
  // "Maximize"); Fetch leaves the window as it is when nothing was stored.
  void Fetch(std::string_view procedure, ui::Window& window) const;
  bool Update(std::string_view procedure, const ui::Window& window);

 private:
  std::string file_;
};

}  // namespace fw
