#pragma once
// Message boxes and the beep: every message a procedure shows goes through the current ui::Driver,
// so tests answer them by script and the desktop shows real dialogs.
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Standard buttons; a message answers the code of the pressed one. Combine with |.
namespace Button {
inline constexpr int Ok = 1, Yes = 2, No = 4, Abort = 8, Retry = 16, Ignore = 32, Cancel = 64, Help = 128;
inline constexpr int YesNo = Yes | No, OkCancel = Ok | Cancel, YesNoCancel = Yes | No | Cancel,
                     RetryCancel = Retry | Cancel, AbortRetryIgnore = Abort | Retry | Ignore;
}  // namespace Button

// Standard icons. Any other non-blank text names an icon file ("~bell.ico").
namespace Icon {
inline constexpr std::string_view None = "";
inline constexpr std::string_view Question = "Icon:Question";
inline constexpr std::string_view Exclamation = "Icon:Exclamation";
inline constexpr std::string_view Warning = "Icon:Exclamation";  // shown as the exclamation icon
inline constexpr std::string_view Information = "Icon:Information";
inline constexpr std::string_view Hand = "Icon:Hand";            // the stop / error icon
inline constexpr std::string_view Error = "Icon:Hand";
}  // namespace Icon

// The buttons of a message: a set of standard buttons (Button::Yes | Button::No) or a custom list
// ("&No|&Yes", "Email &1|Email &2|&Cancel") whose answer is the pressed button's position from 1.
struct Buttons {
  int standard = Button::Ok;
  std::string custom;  // non-empty: a custom list
  Buttons(int s) : standard(s) {}  // NOLINT: implicit on purpose
  Buttons(const char* c) : standard(0), custom(c ? c : "") {}
  Buttons(std::string_view c) : standard(0), custom(c) {}
  Buttons(const std::string& c) : standard(0), custom(c) {}
};

// Style flags (kept on the request for the driver; the headless driver ignores them).
namespace MessageStyle {
inline constexpr int Normal = 0, SystemModal = 1;
}

// The program's name: the title of a window or message box that has no caption of its own.
inline constexpr std::string_view kProgramName = "Payroll";

// What the driver is asked to show. Buttons are listed in display order with their answers.
struct MessageRequest {
  std::string text;                  // as given ("|" not yet translated)
  std::vector<std::string> lines;    // text split at "|" ("||" gives an empty line)
  std::string caption;               // the program's name when the caller gives none
  std::string icon;                  // one of Icon:: or an icon file, blank = none
  std::vector<std::string> labels;   // button captions with their "&" access marks
  std::vector<int> answers;          // what Message() answers for each button
  int defaultIndex = 0;              // 0-based index into labels
  // The button Esc presses (0-based; -1 none): Cancel, else No, else Close (standard buttons, or a
  // custom list's button of that caption), else a lone button.
  int escapeIndex = -1;
  int style = 0;
  // The text as shown: lines joined with '\n'.
  std::string shownText() const;
};

// Shows a message and answers the pressed button: its code for standard buttons, its position (from 1)
// for a custom list. defaultButton is a code for standard buttons (0 = the first), a position for a
// custom list (0 = the first). When the box is dismissed without a button (closed), the answer is that
// of the button Esc presses (MessageRequest::escapeIndex), else of the default button.
int Message(std::string_view text, std::string_view caption = {}, std::string_view icon = Icon::None,
            Buttons buttons = Button::Ok, int defaultButton = 0, int style = MessageStyle::Normal);

// Builds the request Message() sends to the driver (exposed for drivers and tests).
MessageRequest makeMessageRequest(std::string_view text, std::string_view caption, std::string_view icon,
                                  const Buttons& buttons, int defaultButton, int style);

// Beep sounds: 0 the default beep, or a system sound.
namespace Sound {
inline constexpr int Default = 0, Asterisk = 0x40, Exclamation = 0x30, Hand = 0x10, Question = 0x20;
}
void Beep(int sound = Sound::Default);

}  // namespace ui
