// The edit popup of the forms: a right click over the focused entry, spin box or combo box offers
// Copy, Cut and Paste (and the caller's extra items) and performs the choice on the control's text and
// the clipboard (suite::clipboard()).
//
// The window model supplies what the click needs through properties: the window's "MouseX" and
// "MouseY" (the mouse position in window units when the event arrived) and the control's "SelStart"
// and "SelEnd" (1-based character positions of the selection; SelEnd 0 or missing = nothing selected,
// SelStart is then the caret).
#pragma once

#include <string_view>

namespace ui {
class Window;
}

namespace cvnpr {

// -1: no menu shown or the menu was dismissed; 0: Copy, Cut or Paste done, or the focused control is not
// an entry, spin box or combo box; n >= 1: the n-th extra item was chosen. extraItems uses the popup
// menu syntax ("Insert &Date|Insert &Time"); blank = none.
long EditClipboardPopup(std::string_view extraItems = {});
long EditClipboardPopup(ui::Window& window, std::string_view extraItems);

}  // namespace cvnpr
