#include "cvnpr/setup/bracket_lines.h"

#include <vector>

#include "cvnpr/setup/entry_checks.h"
#include "platform/data/tables.h"
#include "platform/framework/globals.h"
#include "platform/gross/brackets.h"
#include "platform/gross/local_lines.h"
#include "platform/gross/tax_setup.h"
#include "platform/rt/errors.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "platform/db/file.h"
#include "platform/framework/browse.h"
#include "platform/framework/window_manager.h"

namespace cvnpr {

int BracketEditor::ValidateRow() {
  // A minimum below 0 or a bracket's rate above 100 percent: no check can be figured by the line.
  if (const suite::pay::TaxSetupProblem p = suite::pay::taxLineProblem()) {
    ui::Message(p.text, p.caption, ui::Icon::Exclamation);
    return fw::Level::Notify;
  }
  const PRTAXITM_Record keep = PRTI.record();
  const std::uint16_t table = keep.TableID;
  const rt::Decimal minimum = PRTI.Minimum.value();
  const std::string local = PRTI.LocalID.clip();
  const long long current = db::position(PRTI);   // the line being changed stays the current row
  // A state's own lines keep several figures at one minimum (a column of a pay period, lines from a
  // number of allowances): only a line the same in every figure is a second one.
  const bool ownLine = keep.Type >= suite::pay::kTaxLineStateOwnFirst;
  bool duplicate = false;
  db::clear(PRTI);
  if (table != 0 || !local.empty()) {
    PRTI.TableID = table;
    PRTI.LocalID = local;
    PRTI.Minimum = minimum;
    const db::Key& key = table != 0 ? PRTI.KEYTABLEID : PRTI.KEYLOCALID;
    if (db::set(key, key))
      while (db::next(PRTI) && PRTI.Minimum.value() == minimum &&
             (table != 0 ? PRTI.TableID == table : PRTI.LocalID.clip() == local))
        if (PRTI.RecordID != keep.RecordID && PRTI.Type == keep.Type && PRTI.LocalID.clip() == local &&
            PRTI.TableID == table && (!ownLine || (PRTI.Rate == keep.Rate && PRTI.Amount.value() == keep.Amount.value() &&
                                                   PRTI.BaseTax.value() == keep.BaseTax.value())))
          duplicate = true;
  }
  if (current > 0) db::getPosition(PRTI, current);
  PRTI.record() = keep;
  if (!duplicate) return fw::Level::Benign;
  if (ownLine) {
    ui::Message("A line of type " + std::to_string(keep.Type) + " with the same minimum, rate, amount and tax on the minimum "
                "already exists in this table.", "Duplicate Line", ui::Icon::Exclamation);
    return fw::Level::Notify;
  }
  ui::Message("A line with the minimum " + minimum.toString() + " already exists in this table.", "Duplicate Minimum",
              ui::Icon::Exclamation);
  return fw::Level::Notify;
}

void BracketEditor::EditStarted(fw::EditClass& editor) {
  ui::Control* c = wm_ ? wm_->W().control(editor.Feq) : nullptr;
  if (!c) return;
  // "?EIP:Rate" edits PRTI:Rate
  const std::string use = c->use;
  const std::size_t colon = use.find(':');
  const std::string field = editor.Field.empty() ? "PRTI:" + (colon == std::string::npos ? use : use.substr(colon + 1))
                                                 : editor.Field;
  std::string low, high;
  if (!suite::pay::taxLineRange(field, PRTI.Type, low, high, suite::pay::taxLineIsLocality())) low.clear(), high.clear();
  c->setProp("Low", low);
  c->setProp("High", high);
}

void SetBracketActions(fw::EIPManager& eip, bool enterGoesOn) {
  eip.TabAction = fw::EIPAction::Save | fw::EIPAction::Next;
  eip.EnterAction = enterGoesOn ? fw::EIPAction::Save | fw::EIPAction::Next : fw::EIPAction::Save;
  eip.DeleteAction = fw::EIPAction::Save;
  eip.FocusLossAction = fw::EIPAction::Save;
  eip.ArrowAction = fw::EIPAction::Save | fw::EIPAction::Next | fw::EIPAction::Column;
}

bool DeleteTableLines(std::uint16_t table) {
  if (table == 0) return true;   // never the locality lines
  std::vector<long long> rows;
  db::clear(PRTI);
  PRTI.TableID = table;
  if (db::set(PRTI.KEYTABLEID, 1))
    while (db::next(PRTI) && PRTI.TableID == table) rows.push_back(db::position(PRTI));
  bool ok = true;
  for (long long p : rows)
    if (!db::getPosition(PRTI, p) || !db::del(PRTI)) ok = false;
  return ok;
}

int DeleteUnnumberedTable(const char* caption) {
  if (ui::Message("Are you sure you want to delete the highlighted record?", "Confirm Delete", ui::Icon::Question,
                  "&Yes|&No") != 1)
    return fw::RequestCancelled;
  if (db::del(PRTT)) return fw::RequestCompleted;
  ui::Message(rt::error() + " Deleting PRTaxTbl", caption, ui::Icon::Exclamation);
  return fw::RequestCancelled;
}

void DeleteLocalityLines(const std::string& localId) {
  if (localId.empty()) return;
  db::clear(PRLO);
  PRLO.LocalID = localId;
  if (db::get(PRLO.KEYLOCALID)) return;
  std::vector<long long> rows;
  db::clear(PRTI);
  PRTI.LocalID = localId;
  if (db::set(PRTI.KEYLOCALID, 1))
    while (db::next(PRTI) && PRTI.LocalID.clip() == localId)
      if (PRTI.TableID == 0) rows.push_back(db::position(PRTI));
  for (long long r : rows)
    if (db::getPosition(PRTI, r)) db::del(PRTI);
}

}  // namespace cvnpr

#include <utility>

#include "platform/suite/letter_case.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/window.h"

namespace cvnpr {
namespace {
void setLetterCase(ui::Window& w, int entry, const std::string& mode) {
  ui::Control& c = w[entry];
  c.upper = mode == "UPR";
  c.capitalise = mode == "CAP";
  w.display(entry);
}
}  // namespace

void ShowNote(ui::Window& w, const char* use, std::string& holder, std::string text) {
  const int f = w.feq(use);
  if (!f) return;
  holder = std::move(text);
  w.setText(f, holder);
  w.bindUse(use, ui::bind(holder));
  w.display(f);
}

void ApplyLetterCase(ui::Window& w, int entry, const char* key) {
  const std::string mode = GETCASE(std::string("000") + key);
  if (!mode.empty() && entry) setLetterCase(w, entry, mode);
}

void LetterCaseMenu(ui::Window& w, int entry, const char* key) {
  if (!entry) return;
  const ui::Control& c = w[entry];
  const int current = c.upper ? 3 : c.capitalise ? 2 : 1;
  const char* texts[] = {"small text", "Capitalized Text", "ALL CAPS"};
  std::string items;
  for (int i = 1; i <= 3; ++i) items += std::string(i > 1 ? "|" : "") + (i == current ? "+" : "") + texts[i - 1];
  const int pick = ui::Popup(items);
  if (pick < 1 || pick > 3 || pick == current) return;
  const char* modes[] = {"DEF", "CAP", "UPR"};
  GETCASE(std::string(modes[pick - 1]) + key);
  setLetterCase(w, entry, modes[pick - 1]);
}

bool RefusedTakenEdition(fw::WindowManager& form, int dayEntry) {
  const long day = PRTT.EffectiveDate;
  if (day == 0) return false;
  const PRTAXTBL_Record table = PRTT.record();
  const long long current = db::position(PRTT);
  std::uint16_t other = 0;
  db::clear(PRTT);
  PRTT.StateID = table.StateID.clip();
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
    while (other == 0 && db::next(PRTT) && rt::upper(PRTT.StateID.clip()) == rt::upper(table.StateID.clip()))
      if (PRTT.TableID != table.TableID && long(PRTT.EffectiveDate) == day &&
          rt::equalNoCase(PRTT.TableName.clip(), table.TableName.clip()))
        other = PRTT.TableID;
  if (current > 0) db::getPosition(PRTT, current);
  PRTT.record() = table;
  if (other == 0) return false;
  ui::Message("The table \"" + table.TableName.clip() + "\" (number " + std::to_string(other) +
                  ") is already in force from " + rt::clip(rt::format(static_cast<long long>(day), "@d02")) +
                  ".|An edition of a table takes a day of its own: correct that table, or give this one another day.",
              "Edition Already Kept", ui::Icon::Exclamation);
  form.Select(dayEntry);
  return true;
}

}  // namespace cvnpr
