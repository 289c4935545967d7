#include "platform/ui/message.h"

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
  return r;
}

int Message(std::string_view text, std::string_view caption, std::string_view icon, Buttons buttons,
            int defaultButton, int style) {
  MessageRequest r = makeMessageRequest(text, caption, icon, buttons, defaultButton, style);
  int pressed = driver().message(r);
  if (pressed >= 1 && pressed <= static_cast<int>(r.answers.size())) return r.answers[pressed - 1];
  // Dismissed: Cancel when offered, else the default button.
  for (std::size_t i = 0; i < r.labels.size(); ++i)
    if (buttons.custom.empty() && r.answers[i] == Button::Cancel) return Button::Cancel;
  return r.answers[r.defaultIndex];
}

void Beep(int sound) { driver().beep(sound); }

}  // namespace ui
