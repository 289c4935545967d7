// The edit popup of the forms: a right click over the focused entry, spin box or combo box offers
// Copy, Cut and Paste (and the caller's extra items) and performs the choice on the control's text and
// the clipboard (suite::clipboard()).
//
// The window model supplies what the click needs: the window's mouseX and mouseY (where the click
// was, in window units) and the control's selStart and selEnd (1-based character positions of the
// selection; selEnd 0 = nothing selected, selStart is then the caret), which the drivers hand over
// with the click.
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
