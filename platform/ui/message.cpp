#include "platform/ui/message.h"

#include <cctype>
#include <utility>

#include "platform/rt/person_wait.h"
#include "platform/ui/driver.h"

namespace ui {

std::string MessageRequest::shownText() const {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

namespace {
struct StdButton {
  int code;
  const char* label;
};
constexpr StdButton kStandard[] = {{Button::Ok, "&OK"},         {Button::Yes, "&Yes"},   {Button::No, "&No"},
                                   {Button::Abort, "&Abort"},   {Button::Retry, "&Retry"},
                                   {Button::Ignore, "&Ignore"}, {Button::Cancel, "Cancel"},
                                   {Button::Help, "&Help"}};

std::vector<std::string> splitBar(std::string_view s) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t bar = s.find('|', start);
    out.emplace_back(s.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return out;
}
// The caption of a button as a person reads it: no access mark, no blanks around it, any case.
std::string plainCaption(const std::string& label) {
  std::string out;
  for (char c : label)
    if (c != '&') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::size_t a = out.find_first_not_of(' '), b = out.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : out.substr(a, b - a + 1);
}

// The button Esc presses: the one that leaves without doing anything (Cancel, else No, else a
// custom list's Close), else the only one; -1 when none may be taken for it.
int escapeButtonOf(const MessageRequest& r, bool standard) {
  const int n = static_cast<int>(r.labels.size());
  const std::pair<int, const char*> leaving[] = {{Button::Cancel, "cancel"}, {Button::No, "no"}, {0, "close"}};
  for (const auto& [code, caption] : leaving)
    for (int i = 0; i < n; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      if (standard ? code != 0 && r.answers[k] == code : plainCaption(r.labels[k]) == caption) return i;
    }
  return n == 1 ? 0 : -1;
}
}  // namespace

MessageRequest makeMessageRequest(std::string_view text, std::string_view caption, std::string_view icon,
                                  const Buttons& buttons, int defaultButton, int style) {
  MessageRequest r;
  r.text = std::string(text);
  r.lines = splitBar(text);
  r.caption = std::string(caption.empty() ? kProgramName : caption);
  r.icon = std::string(icon);
  r.style = style;
  if (!buttons.custom.empty()) {
    r.labels = splitBar(buttons.custom);
    for (std::size_t i = 0; i < r.labels.size(); ++i) r.answers.push_back(static_cast<int>(i) + 1);
    if (defaultButton >= 1 && defaultButton <= static_cast<int>(r.labels.size())) r.defaultIndex = defaultButton - 1;
  } else {
    int set = buttons.standard ? buttons.standard : Button::Ok;
    for (const auto& b : kStandard) {
      if (set & b.code) {
        if (b.code == defaultButton) r.defaultIndex = static_cast<int>(r.labels.size());
        r.labels.emplace_back(b.label);
        r.answers.push_back(b.code);
      }
    }
    if (r.labels.empty()) {  // only unknown bits: show OK
      r.labels.emplace_back("&OK");
      r.answers.push_back(Button::Ok);
    }
  }
  r.escapeIndex = escapeButtonOf(r, buttons.custom.empty());
  return r;
}

int Message(std::string_view text, std::string_view caption, std::string_view icon, Buttons buttons,
            int defaultButton, int style) {
  MessageRequest r = makeMessageRequest(text, caption, icon, buttons, defaultButton, style);
  int pressed = 0;
  {
    const rt::PersonWaits person;
    pressed = driver().message(r);
  }
  if (pressed >= 1 && pressed <= static_cast<int>(r.answers.size())) return r.answers[pressed - 1];
  // Dismissed: the button Esc presses, else the default button.
  return r.answers[static_cast<std::size_t>(r.escapeIndex >= 0 ? r.escapeIndex : r.defaultIndex)];
}

void Beep(int sound) { driver().beep(sound); }

}  // namespace ui
