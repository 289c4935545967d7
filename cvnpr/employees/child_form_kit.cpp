// What the employee master's child forms share: the type-ahead entries, help, F2 buttons, the
// letter-case menu, F7 spelling, the edit popup and the calendar buttons.
#include "cvnpr/employees/child_forms.h"

#include "cvnpr/frame/module.h"
#include "cvnpr/setup/entry_checks.h"
#include "platform/data/globals.h"
#include "platform/framework/components.h"
#include "platform/gross/withholding_entries.h"
#include "platform/rt/strings.h"
#include "platform/suite/components.h"
#include "platform/suite/letter_case.h"
#include "platform/suite/spell_check.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"

namespace cvnpr {

void ChildForm::OpenChild(std::string_view section, std::initializer_list<const char*> autoEntries,
                          std::string_view topic, std::initializer_list<int> keepKeys) {
  const suite::EASYAUTOENTRYCLASS* global = ModuleAutoEntry();
  const bool moduleFile = global && !global->DataFile.empty();
  autoEntry.Init(*this, std::string(section), OkControl,
                 moduleFile ? global->DataFile : AutoEntryFolderFor(INIPATH.clip()) + "AutoEntry.ini",
                 !moduleFile || global->Status != 0);
  for (const char* u : autoEntries) autoEntry.AddControl(u);
  help.Init(*this, topic);
  W().setAlert(ui::Key::CtrlMouseLeft);
  frame.Open(*this, keepKeys);
  if (OkControl) frame.nav.KeepKeys(OkControl);
}

void ChildForm::AddF2(const char* entry, const char* button) {
  const int e = W().feq(entry), b = W().feq(button);
  if (e && b) f2_.emplace_back(e, b);
}

void ChildForm::AddCaseEntry(const char* entry, const char* key) {
  const int e = W().feq(entry);
  if (!e) return;
  cases_.emplace_back(e, key);
  ApplyCase(e, key);
}

std::string EntryCaseMode(ui::Window& w, int feq, const std::string& key) {
  std::string mode = rt::clip(GETCASE("000" + key));
  if (!mode.empty()) return mode;
  const ui::Control& c = w[feq];
  return c.upper ? "UPR" : c.capitalise ? "CAP" : "DEF";
}

void ApplyEntryCase(ui::Window& w, int feq, const std::string& key) {
  const std::string mode = EntryCaseMode(w, feq, key);
  ui::Control& c = w[feq];
  c.upper = mode == "UPR";
  c.capitalise = mode == "CAP";
}

void EntryCaseMenu(ui::Window& w, int feq, const std::string& key) {
  const std::string mode = EntryCaseMode(w, feq, key);
  const std::string bullet = "\x95 ", none = "   ";
  const std::string items = (mode == "DEF" ? bullet : none) + "small text|" + (mode == "CAP" ? bullet : none) +
                            "Capitalized Text|" + (mode == "UPR" ? bullet : none) + "ALL CAPS";
  const int choice = ui::Popup(items);
  if (choice < 1 || choice > 3) return;
  const char* chosen = choice == 1 ? "DEF" : choice == 2 ? "CAP" : "UPR";
  ui::Control& c = w[feq];
  c.upper = choice == 3;
  c.capitalise = choice == 2;
  if (mode != chosen) GETCASE(std::string(chosen) + key);
}

std::string ChildForm::CaseMode(int feq, const std::string& key) { return EntryCaseMode(W(), feq, key); }

void ChildForm::ApplyCase(int feq, const std::string& key) { ApplyEntryCase(W(), feq, key); }

bool ChildForm::CaseMenu(int feq) {
  for (const auto& [entry, key] : cases_) {
    if (entry != feq) continue;
    EntryCaseMenu(W(), feq, key);
    W().display(feq);
    return true;
  }
  return false;
}

bool ChildForm::PickDate(const char* entry, long& date) {
  Update();
  fw::CalendarClass calendar;
  const bool picked = calendar.Ask("Select a Date", date) == fw::RequestCompleted;
  if (picked) {
    date = calendar.SelectedDate;
    if (const int e = W().feq(entry)) W().display(e);
  }
  Reset(true);
  return picked;
}

int ChildForm::TakeEvent() {
  if (Event() == ui::Event::PreAlertKey) return fw::Level::Notify;
  if (Event() == ui::Event::AlertKey) {
    const int key = KeyCode();
    if (key == ui::Key::CtrlMouseLeft && Field() && CaseMenu(Field())) return fw::Level::Notify;
    if (TakeEditPopup(*this)) return fw::Level::Notify;
    if (key == ui::Key::F2)
      for (const auto& [entry, button] : f2_)
        if (Field() == entry) {
          if (W().enabled(button)) Press(button);
          return fw::Level::Notify;
        }
    if (key == ui::Key::F7) {
      int rc = FramedWindow::TakeEvent();
      if (W().focus() && suite::SpellCheckControl(W(), W().focus()))
        ui::Message("The spelling check is complete.", "Spelling", ui::Icon::Information);
      return rc;
    }
  }
  return FramedWindow::TakeEvent();
}

bool ChildForm::WithholdingEntryRefused(std::string_view prefix) {
  Update();
  const suite::pay::WithholdingEntryProblem p =
      suite::pay::withholdingEntriesProblem(prefix, rt::clip(COUNTRY.view()) == "Canada");
  if (!p) return false;
  ui::Message(p.text, p.caption, ui::Icon::Exclamation);
  Select(W().feq(std::string("?") + p.entry->field));
  return true;
}

int ChildForm::TakeAccepted() {
  const int help = W().feq("?Help");
  if (help && Field() == help) {
    W().pressKey(ui::Key::F1);
    return fw::Level::Notify;
  }
  return FramedWindow::TakeAccepted();
}

}  // namespace cvnpr
