#include "platform/suite/spell_check.h"

#include <hunspell/hunspell.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <mutex>

#include "platform/rt/files.h"
#include "platform/suite/components.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace suite {
namespace {

struct SpellHandle {
  Hunhandle* h = nullptr;
  ~SpellHandle() {
    if (h) Hunspell_destroy(h);
  }
};

std::mutex& spellLock() {
  static std::mutex m;
  return m;
}
std::string& spellFolderSetting() {
  static std::string f;
  return f;
}
std::unique_ptr<SpellHandle>& spellHandle() {
  static std::unique_ptr<SpellHandle> h;
  return h;
}

std::string spellUserDictionary() {
  std::string f = spellFolder();
  return rt::joinPath(f.empty() ? rt::currentFolder() : rt::nativePath(f), "sol.dic");
}

// The checker, made on first use (the caller holds the lock); nullptr when no dictionary is found.
Hunhandle* spellChecker() {
  auto& h = spellHandle();
  if (h) return h->h;
  h = std::make_unique<SpellHandle>();
  std::vector<std::string> folders;
  if (!spellFolderSetting().empty()) folders.push_back(spellFolderSetting());
  folders.push_back("/usr/share/hunspell");
  folders.push_back("/usr/share/myspell");
  for (const auto& f : folders) {
    const std::string aff = rt::joinPath(f, "en_US.aff"), dic = rt::joinPath(f, "en_US.dic");
    if (rt::fileExists(aff) && rt::fileExists(dic)) {
      h->h = Hunspell_create(aff.c_str(), dic.c_str());
      break;
    }
  }
  if (h->h) {
    std::ifstream user(spellUserDictionary());
    std::string word;
    while (std::getline(user, word))
      if (!word.empty()) Hunspell_add(h->h, word.c_str());
  }
  return h->h;
}

struct SpellWord {
  std::size_t pos, len;
};

// Words of letters (and inner apostrophes) of plain ASCII; numbers and words with other characters
// are not checked.
std::vector<SpellWord> spellWordsOf(const std::string& text) {
  std::vector<SpellWord> words;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!std::isalpha(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    std::size_t b = i;
    bool plain = true;
    while (i < text.size()) {
      unsigned char c = static_cast<unsigned char>(text[i]);
      if (std::isalpha(c)) ++i;
      else if (c == '\'' && i + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[i + 1]))) ++i;
      else if (c >= 0x80 || std::isdigit(c)) {
        plain = false;
        ++i;
      } else break;
    }
    if (plain) words.push_back({b, i - b});
  }
  return words;
}

bool spellKnown(Hunhandle* h, const std::string& word) { return Hunspell_spell(h, word.c_str()) != 0; }

std::vector<std::string> spellSuggest(Hunhandle* h, const std::string& word) {
  char** list = nullptr;
  int n = Hunspell_suggest(h, &list, word.c_str());
  std::vector<std::string> out;
  for (int i = 0; i < n && out.size() < 8; ++i) out.emplace_back(list[i]);
  if (list) Hunspell_free_list(h, &list, n);
  return out;
}

}  // namespace

void SetSpellDictionaryFolder(std::string_view folder) {
  std::lock_guard<std::mutex> g(spellLock());
  spellFolderSetting() = std::string(folder);
  spellHandle().reset();
}

bool SpellDictionaryAvailable() {
  std::lock_guard<std::mutex> g(spellLock());
  return spellChecker() != nullptr;
}

std::vector<std::string> MisspelledWords(std::string_view text) {
  std::lock_guard<std::mutex> g(spellLock());
  std::vector<std::string> out;
  Hunhandle* h = spellChecker();
  if (!h) return out;
  const std::string t(text);
  for (const auto& w : spellWordsOf(t)) {
    std::string word = t.substr(w.pos, w.len);
    if (!spellKnown(h, word)) out.push_back(word);
  }
  return out;
}

bool SpellCheckControl(ui::Window& w, int feq) {
  ui::Control* c = w.control(feq);
  if (!c) return false;
  std::string text = c->screen.empty() ? c->text : c->screen;
  if (c->kind != ui::Kind::Entry && c->kind != ui::Kind::Text && c->kind != ui::Kind::Combo &&
      c->kind != ui::Kind::DropCombo)
    return false;
  std::size_t from = 0;
  for (;;) {
    std::string word;
    std::size_t pos = 0;
    std::vector<std::string> suggestions;
    {
      std::lock_guard<std::mutex> g(spellLock());
      Hunhandle* h = spellChecker();
      if (!h) return false;
      bool found = false;
      for (const auto& sw : spellWordsOf(text)) {
        if (sw.pos < from) continue;
        std::string candidate = text.substr(sw.pos, sw.len);
        if (!spellKnown(h, candidate)) {
          word = candidate;
          pos = sw.pos;
          found = true;
          break;
        }
      }
      if (!found) break;
      suggestions = spellSuggest(h, word);
    }
    std::string items;
    for (const auto& s : suggestions) items += s + "|";
    items += "-|Ignore \"" + word + "\"|Add \"" + word + "\" to Dictionary";
    const int choice = ui::Popup(items);
    if (choice <= 0) return false;
    const int n = static_cast<int>(suggestions.size());
    if (choice <= n) {
      const std::string& repl = suggestions[static_cast<std::size_t>(choice - 1)];
      text.replace(pos, word.size(), repl);
      from = pos + repl.size();
      w.change(feq, text);
      w.update(feq);
    } else {
      if (choice == n + 2) {
        std::lock_guard<std::mutex> g(spellLock());
        if (Hunhandle* h = spellChecker()) Hunspell_add(h, word.c_str());
        std::ofstream user(spellUserDictionary(), std::ios::app);
        user << word << "\n";
      }
      from = pos + word.size();
    }
  }
  return true;
}

void SpellCheckObject::Init(fw::WindowManager& wm) {
  wm_ = &wm;
  wm.W().setAlert(ui::Key::F7);
  wm.AddItem(*this);
}

int SpellCheckObject::TakeEvent() {
  if (!wm_ || wm_->Event() != ui::Event::AlertKey || wm_->KeyCode() != ui::Key::F7) return fw::Level::Benign;
  const int f = wm_->W().focus();
  if (f && SpellCheckControl(wm_->W(), f))
    ui::Message("The spelling check is complete.", "Spelling", ui::Icon::Information);
  return fw::Level::Notify;
}

}  // namespace suite
