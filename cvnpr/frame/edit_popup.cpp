/*
 * Shows a copy, cut and paste menu over the field that has the focus and carries out the choice on
 * its text, its selection and the clipboard. Clipboard and field text are cut to 1024 characters.
 * The result is -1 when no menu appears or nothing is chosen, 0 when a choice was carried out or
 * the control is of another kind, and a positive number for one of the caller's extra items.
 */
#include "cvnpr/frame/edit_popup.h"

#include <string>

#include "platform/rt/strings.h"
#include "platform/rt/value.h"
#include "platform/suite/clipboard.h"
#include "platform/ui/control.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/window.h"

namespace cvnpr {

namespace {

constexpr std::size_t kBufferSize = 1024;

std::string cut1024(std::string s) {
  if (s.size() > kBufferSize) s.resize(kBufferSize);
  return s;
}

// Characters from..to (1-based, inclusive) of s; clamped.
std::string chars(const std::string& s, long from, long to) {
  if (from < 1) from = 1;
  if (to > static_cast<long>(s.size())) to = static_cast<long>(s.size());
  if (from > to) return {};
  return s.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}
std::string charsFrom(const std::string& s, long from) { return chars(s, from, static_cast<long>(s.size())); }

}  // namespace

long EditClipboardPopup(std::string_view extraItems) {
  ui::Window* w = ui::Window::current();
  return w ? EditClipboardPopup(*w, extraItems) : -1;
}

long EditClipboardPopup(ui::Window& w, std::string_view extraItems) {
  const int f = w.focus();
  ui::Control* c = w.control(f);
  if (!c) return -1;
  if (c->kind != ui::Kind::Entry && c->kind != ui::Kind::Spin && c->kind != ui::Kind::Combo &&
      c->kind != ui::Kind::DropCombo)
    return 0;

  const long mx = w.mouseX, my = w.mouseY;
  if (mx < c->x || mx > c->x + c->width || my < c->y || my > c->y + c->height) return -1;

  std::string clip = cut1024(rt::clip(suite::clipboard().text()));
  if (c->upper) clip = rt::upper(clip);
  const long s = c->selStart;
  // Positions are 1-based and inclusive; an end of 0 means nothing is selected and the start is
  // the caret.
  const long e = c->selEnd;
  const std::string shown = cut1024(c->screen);
  const std::string selected = e > 0 ? chars(shown, s, e) : std::string();

  const std::string extra = rt::clip(extraItems);
  std::string menu;
  if (e > 0) {
    // Items that cannot be used are marked with ~ but stay in the menu, so choices 1 to 3 keep
    // their meaning.
    menu = !clip.empty() ? "&Copy|Cu&t|&Paste" : "&Copy|Cu&t|~&Paste";
  } else if (!clip.empty()) {
    menu = "~&Copy|~Cu&t|&Paste";
  } else if (extra.empty()) {
    return -1;
  } else {
    menu = "~&Copy|~Cu&t|~&Paste";
  }
  if (!extra.empty()) menu += "|-|" + extra;

  const int choice = ui::Popup(menu, static_cast<int>(mx), static_cast<int>(my));
  auto store = [&](const std::string& text, long selStart) {
    w.change(f, rt::clip(text));
    c->selStart = selStart;
    c->selEnd = 0;
  };
  switch (choice) {
    case 0:
      return -1;
    case 1:
      suite::clipboard().setText(rt::clip(selected));
      return 0;
    case 2: {
      suite::clipboard().setText(rt::clip(selected));
      // With "ABCDE" and 2 to 3 selected this leaves "ADE".
      std::string text = s <= 1 ? charsFrom(shown, e + 1) : chars(shown, 1, s - 1) + charsFrom(shown, e + 1);
      store(text, s);
      return 0;
    }
    case 3: {
      std::string text;
      if (s <= 1)
        text = e <= 0 ? clip + shown : clip + charsFrom(shown, e + 1);
      else
        text = e <= 0 ? chars(shown, 1, s - 1) + clip + charsFrom(shown, s)
                      : chars(shown, 1, s - 1) + clip + charsFrom(shown, e + 1);
      // Pasting "XY" over characters 2 to 3 of "ABCDE" gives "AXYDE" and puts the caret at 2 + 2 =
      // 4.
      store(cut1024(text), s + static_cast<long>(clip.size()));
      return 0;
    }
    default:
      // The first extra item is choice 4 and comes back as 1.
      return choice - 3;
  }
}

}  // namespace cvnpr
