// The spell checker of the windows (F7): checks the words of one entry against the en_US dictionary.
// Each unknown word is offered in a popup with up to eight suggestions, "Ignore" and "Add to
// Dictionary"; a chosen suggestion replaces the word in the entry (and its use variable). Answers
// true when the check ran to the end (the window then says "The spelling check is complete."), false
// when the user dismissed a popup or the control holds no text to check.
//
// The dictionary is the system's (/usr/share/hunspell/en_US.aff and .dic, or the folder named by
// SetSpellDictionaryFolder); words added by the user live in the process and in "sol.dic" in the
// spell checker's folder (JSPELL_SETEXEPATH).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/window_manager.h"

namespace ui {
class Window;
}

namespace suite {

bool SpellCheckControl(ui::Window& w, int feq);
// The unknown words of a text, in order (for tests and tools); empty when no dictionary is found.
std::vector<std::string> MisspelledWords(std::string_view text);
bool SpellDictionaryAvailable();
void SetSpellDictionaryFolder(std::string_view folder);

// F7 on a window (the window alerts it): the spelling check of the focused control, then "The
// spelling check is complete." (caption "Spelling") when it ran to the end.
//   suite::SpellCheckObject spell;  spell.Init(wm);   // in the window manager's Init
class SpellCheckObject : public fw::WindowComponent {
 public:
  void Init(fw::WindowManager& wm);
  int TakeEvent() override;

 private:
  fw::WindowManager* wm_ = nullptr;
};

}  // namespace suite
