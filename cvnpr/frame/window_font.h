// WindowFont: the user's chosen font (AnyFont.*) replaces the font a window was designed with, in
// every control, while the layout survives. The window's and every control's geometry is recorded
// before the change and put back afterwards; a control designed bold, larger or in another face keeps
// that difference and takes the new font only in the attributes it shared with the window.
//
//   WindowFont font;  font.Construct();                      // at the procedure's start
//   ... window manager Init, after the window opened:
//   if (AnyFont.Disable == 0) font.ApplyFont(AnyFont.FontName, 0, AnyFont.FontSize, AnyFont.FontColor,
//                                            nullptr, 0, AnyFont.FontCharset, AnyFont.FontStyle);
//   font.Destruct();                                         // at the procedure's end
//
// It works on the window given with SetWindow, else on the current thread's innermost window. Pixel
// positions are the window's units converted with the window's font (ui::Window::toPixelsX/Y). Model
// properties it reads besides the ui::Window and ui::Control members: the window's "MinWidth",
// "MinHeight", "FrameChild" (1 = a child of the application frame) with the frame's client
// "FrameWidth" and "FrameHeight" in pixels; a control's "AutoWidth" and
// "AutoHeight" (1 = automatic size), "RichText" (1 = a rich-text control), "FontExempt" (1 = not
// recorded), and the column fonts of lists ("ColumnFont1" .. "ColumnFont100": name, size, colour,
// style and charset separated by tabs; a column without one shows the list's font).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/rt/queue.h"
#include "platform/rt/value.h"

namespace ui {
class Window;
struct Font;
}  // namespace ui

namespace cvnpr {

struct WindowFontGroup {
  std::string Name;   // string(31)
  long Size = 0, Colour = 0, Style = 0, Charset = 0;
};

struct WindowFontColumnRow {
  long Width = 0, Grp = 0, GrpWidth = 0;
};

struct WindowFontControlRow {
  long Ctrl = 0;                  // 0 = the window
  long XPos = 0, YPos = 0, Width = 0, Height = 0;
  long LineHeight = 0;
  long MinWidth = -1, MinHeight = -1;
  std::shared_ptr<rt::Queue<WindowFontColumnRow>> ColWidth;   // lists and combo boxes
  unsigned char NoResize = 0, NoFontChange = 0;
};

// Controls a caller keeps out of the resizing or the font change.
struct WindowFontExclusionRow {
  long Control = 0;
  unsigned char NoResize = 0, NoFontChange = 0;
};
using WindowFontExclusions = rt::Queue<WindowFontExclusionRow>;

// The display's full-screen client size in pixels (the largest a top-level window can take).
void SetScreenClientSize(long width, long height);

class WindowFont {
 public:
  WindowFontGroup OldFont, NewFont;
  long AFDisable = 0;
  long RefreshEvent = 2127;
  long Inited = 0;
  std::string RegistryFolder;
  rt::Queue<WindowFontControlRow>* _CtrlQ = nullptr;
  long _ClientH = 0;
  struct { long X = 0, Y = 0; } _WinPos;
  struct { long W = 0, H = 0; } _WinSize, _MaxWinSize;
  long _DeltaMH = 0;
  long _Max = 0;
  double _WidthFactor = 1.0, _HeightFactor = 1.0;
  struct { double X = 1.0, Y = 1.0, W = 1.0, H = 1.0; } _WinRatio, _Win_At;
  long DisableClearType = 0;

  WindowFont() = default;
  virtual ~WindowFont();
  WindowFont(const WindowFont&) = delete;
  WindowFont& operator=(const WindowFont&) = delete;

  void SetWindow(ui::Window* window) { window_ = window; }
  void Construct();
  void Destruct();

  virtual void TextHook(std::string_view) {}
  virtual void Enable() { AFDisable = 0; }
  virtual void Disable() { AFDisable = 1; }
  // A registry value: text (blank-padded to 255) for the text and binary types, the number for the
  // 4-byte types, 0 for any other type or when the key cannot be opened.
  virtual rt::Value GetRegistryValue(unsigned long rootKey, std::string_view keyPath, std::string_view valueName);
  virtual void SetControlFont(std::string_view fontName, int control, int keepName, long size, long style = -1,
                              long colour = -1, long charset = -1);
  virtual void SetFontByType(std::string_view fontName, int controlType, int keepName, long size, long style,
                             long colour, long charset);
  // Writes a registry value; answers the write's result code (the create's when the key cannot be made).
  virtual long PutRegistryValue(unsigned long rootKey, std::string_view keyPath, std::string_view valueName,
                                std::string_view valueText, long valueType);
  virtual void ApplyFont(std::string_view fontName, int keepName, long size, long colour,
                         WindowFontExclusions* exclusions = nullptr, int noScaling = 0, long charset = -1,
                         long style = -1);
  virtual void RestoreWindow();
  virtual void TakeEvent();
  virtual void Refresh() {}
  virtual void Redraw();
  virtual void ScaleControl(int control, int noScaling);
  virtual void ScaleWindow(int noScaling);
  virtual void AddControl(int control, WindowFontExclusions* exclusions = nullptr);
  virtual void SaveWindow(WindowFontExclusions* exclusions = nullptr);
  virtual void ReplaceFont(int control);
  virtual void ReplaceFonts();
  virtual void SpareHook() {}
  virtual void FreeControls();

  void MatchFontAttributes(WindowFontGroup& font) const;

 private:
  ui::Window* window_ = nullptr;
  ui::Window* win() const;
  void scaleRow(const WindowFontControlRow& row, int noScaling);
};

// What every window manager's Init does: ApplyFont with the user's font (AnyFont.FontName, keep-name 0,
// AnyFont.FontSize, AnyFont.FontColor, no exclusions, scaling on, AnyFont.FontCharset,
// AnyFont.FontStyle) unless AnyFont.Disable is set.
void ApplyAnyFont(WindowFont& font);

// A column font as stored in a list's "ColumnFont<n>" property, and back.
std::string FormatColumnFont(const ui::Font& font);
bool ParseColumnFont(std::string_view text, ui::Font& font);

}  // namespace cvnpr
