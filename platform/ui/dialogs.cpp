#include "platform/ui/dialogs.h"

#include "platform/rt/person_wait.h"
#include "platform/ui/driver.h"

namespace ui {

std::vector<std::pair<std::string, std::string>> FileDialogRequest::filterList() const {
  std::vector<std::pair<std::string, std::string>> out;
  std::string_view s = filters;
  while (!s.empty()) {
    std::size_t bar = s.find('|');
    std::string label(s.substr(0, bar));
    std::string pattern;
    if (bar != std::string_view::npos) {
      s.remove_prefix(bar + 1);
      std::size_t bar2 = s.find('|');
      pattern = std::string(s.substr(0, bar2));
      s = bar2 == std::string_view::npos ? std::string_view{} : s.substr(bar2 + 1);
    } else {
      s = {};
    }
    out.emplace_back(std::move(label), std::move(pattern));
  }
  return out;
}

bool FileDialog(std::string_view title, std::string& file, std::string_view filters, int flags) {
  FileDialogRequest r;
  r.title = std::string(title);
  r.file = file;
  r.filters = std::string(filters);
  r.flags = flags;
  std::string answer;
  const rt::PersonWaits person;
  if (!driver().fileDialog(r, answer)) return false;
  file = answer;
  return true;
}

bool ColorDialog(std::string_view title, long& colour) { return driver().colorDialog(title, colour); }

bool FontDialog(std::string_view title, FontChoice& font) { return driver().fontDialog(title, font); }

bool PrintDialog(PrintDialogRequest& request) {
  const rt::PersonWaits person;
  return driver().printDialog(request);
}

std::vector<PopupItem> parsePopup(std::string_view items) {
  std::vector<PopupItem> out;
  int number = 0, depth = 0;
  std::size_t i = 0;
  std::string cur;
  auto flush = [&](bool openSub) {
    std::string t = cur;
    cur.clear();
    if (t.empty() && !openSub) return;
    PopupItem it;
    it.depth = depth;
    std::size_t p = 0;
    for (bool more = true; more && p < t.size();) {
      switch (t[p]) {
        case '~': it.greyed = true; ++p; break;
        case '+': it.checked = true; ++p; break;
        case '[': {
          std::size_t e = t.find(']', p);
          if (e == std::string::npos) { more = false; break; }
          std::string icon = t.substr(p + 1, e - p - 1);
          std::size_t lp = icon.find('('), rp = icon.rfind(')');
          if (lp != std::string::npos && rp != std::string::npos && rp > lp) icon = icon.substr(lp + 1, rp - lp - 1);
          it.icon = icon;
          p = e + 1;
          if (p < t.size() && t[p] == '(') {  // "[icon](file)": the icon's file follows the marker
            std::size_t close = t.find(')', p);
            if (close != std::string::npos) {
              it.icon = t.substr(p + 1, close - p - 1);
              p = close + 1;
            }
          }
          break;
        }
        default: more = false;
      }
    }
    it.text = t.substr(p);
    if (openSub) {
      it.submenu = true;
    } else if (it.text == "-") {
      it.separator = true;
      it.text.clear();
    } else {
      it.number = ++number;
    }
    out.push_back(std::move(it));
  };
  for (; i < items.size(); ++i) {
    char c = items[i];
    if (c == '|') {
      flush(false);
    } else if (c == '{') {
      flush(true);
      ++depth;
    } else if (c == '}') {
      flush(false);
      if (depth > 0) --depth;
    } else {
      cur += c;
    }
  }
  flush(false);
  return out;
}

int Popup(std::string_view items, int x, int y) {
  auto parsed = parsePopup(items);
  int n = driver().popup(parsed, x, y);
  for (const auto& it : parsed)
    if (it.number == n && n > 0) return it.greyed ? 0 : n;
  return 0;
}

long SelectDate(long initial, std::string_view title) { return driver().selectDate(initial, title); }

bool Calculator(std::string& result, std::string_view title, std::string_view initial) {
  return driver().calculator(result, title, initial);
}

}  // namespace ui
