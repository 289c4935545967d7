#include "platform/gross/brackets.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/gross/setup_once.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

Decimal taxOverBrackets(const std::vector<TaxBracket>& given, const Decimal& annual, bool cumulative) {
  // in ascending minimum (a copy sorted only where they are not each above the one before)
  const auto byMinimum = [](const TaxBracket& a, const TaxBracket& b) { return a.minimum < b.minimum; };
  std::vector<TaxBracket> sorted;
  if (std::adjacent_find(given.begin(), given.end(),
                         [](const TaxBracket& a, const TaxBracket& b) { return !(a.minimum < b.minimum); }) != given.end()) {
    sorted = given;
    std::sort(sorted.begin(), sorted.end(), byMinimum);
  }
  const std::vector<TaxBracket>& lines = sorted.empty() ? given : sorted;
  if (!cumulative) {
    const TaxBracket* at = nullptr;
    for (const TaxBracket& l : lines)
      if (l.minimum <= annual) at = &l;
    return at && annual.sign() > 0 ? annual * Decimal::fromDouble(at->rate, 6) / Decimal(100) : Decimal();
  }
  // The line the sum starts from: the highest at or below the amount that carries its tax on the
  // minimum; without one, the first line, from nothing.
  std::size_t from = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].minimum <= annual && lines[i].baseTax.sign() > 0) from = i;
  Decimal tax = from < lines.size() && lines[from].minimum <= annual ? lines[from].baseTax : Decimal();
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (annual <= lines[i].minimum) break;
    const Decimal top = i + 1 < lines.size() ? std::min(annual, lines[i + 1].minimum) : annual;
    tax += (top - lines[i].minimum) * Decimal::fromDouble(lines[i].rate, 6) / Decimal(100);
  }
  return tax;
}

namespace {

// The tables and their lines a posting has read (SetupReadOnce), under its number.
struct BracketsKept {
  std::uint64_t scope = 0;
  std::map<std::uint16_t, std::vector<TaxBracket>> lines;
  std::map<std::uint16_t, PRTAXTBL_Record> tables;  // found ones only
  // (table, the check's date, its pay period's first day) -> the edition in force
  std::map<std::tuple<std::uint16_t, long, long>, std::uint16_t> editions;
  std::map<std::string, bool> stateTables;  // state -> whether it has a table
};

BracketsKept& bracketsKept() {
  thread_local BracketsKept kept;
  const std::uint64_t scope = setupReadOnceScope();
  if (kept.scope != scope) kept = BracketsKept{scope, {}, {}, {}, {}};
  return kept;
}

}  // namespace

std::vector<TaxBracket> taxTableAllLines(std::uint16_t table) {
  BracketsKept& kept = bracketsKept();
  if (kept.scope)
    if (auto it = kept.lines.find(table); it != kept.lines.end()) return it->second;
  std::vector<TaxBracket> out;
  db::clear(PRTI.file());
  PRTI.TableID = table;
  if (db::set(PRTI.KEYTABLEID, 1))
    while (db::next(PRTI.file()) && PRTI.TableID == table)
      out.push_back({PRTI.Minimum.value(), PRTI.Rate, PRTI.Type, PRTI.Amount.value(), PRTI.BaseTax.value()});
  if (kept.scope) kept.lines.emplace(table, out);
  return out;
}

std::vector<TaxBracket> taxTableLines(std::uint16_t table) {
  std::vector<TaxBracket> out;
  for (const TaxBracket& l : taxTableAllLines(table))
    if (l.type == 0) out.push_back({l.minimum, l.rate, 0, {}, l.baseTax});
  return out;
}

const TaxBracket* taxStepLine(const std::vector<TaxBracket>& lines, const Decimal& amount, std::uint8_t type) {
  const TaxBracket* at = nullptr;
  for (const TaxBracket& l : lines)
    if (l.type == type && l.minimum <= amount && (!at || at->minimum <= l.minimum)) at = &l;
  return at;
}

std::vector<TaxBracket> taxLocalAllLines(const std::string& local) {
  if (const std::vector<TaxBracket>* kept = keptLocalityLines(local)) return *kept;
  return taxLocalLinesRead(local);
}

std::vector<TaxBracket> taxLocalLinesRead(const std::string& local) {
  std::vector<TaxBracket> out;
  db::clear(PRTI.file());
  PRTI.LocalID = local;
  if (db::set(PRTI.KEYLOCALID, 1))
    while (db::next(PRTI.file()) && PRTI.LocalID.clip() == local)
      if (PRTI.TableID == 0)
        out.push_back({PRTI.Minimum.value(), PRTI.Rate, PRTI.Type, PRTI.Amount.value(), PRTI.BaseTax.value()});
  return out;
}

std::vector<TaxBracket> taxLocalLines(const std::string& local) {
  std::vector<TaxBracket> out;
  for (const TaxBracket& l : taxLocalAllLines(local))
    if (l.type == 0) out.push_back({l.minimum, l.rate, 0, {}, l.baseTax});
  return out;
}

bool stateHasTaxTable(const std::string& state) {
  BracketsKept& kept = bracketsKept();
  if (kept.scope)
    if (auto it = kept.stateTables.find(state); it != kept.stateTables.end()) return it->second;
  const PRTAXTBL_Record before = PRTT.record();
  db::clear(PRTT.file());
  PRTT.StateID = state;
  const bool found = db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID) && db::next(PRTT.file()) &&
                     rt::upper(PRTT.StateID.clip()) == state;
  PRTT.record() = before;
  if (kept.scope) kept.stateTables.emplace(state, found);
  return found;
}

bool taxTableRow(std::uint16_t table) {
  if (table == 0) return false;
  BracketsKept& kept = bracketsKept();
  if (kept.scope)
    if (auto it = kept.tables.find(table); it != kept.tables.end()) {
      PRTT.record() = it->second;
      return true;
    }
  db::clear(PRTT.file());
  PRTT.TableID = table;
  const bool found = db::set(PRTT.KEYTABLEID, PRTT.KEYTABLEID) && db::next(PRTT.file()) && PRTT.TableID == table;
  if (found && kept.scope) kept.tables.emplace(table, PRTT.record());
  return found;
}

std::uint16_t taxTableEditionOn(std::uint16_t table, long day, long periodStart) {
  if (table == 0 || day == 0) return table;
  if (periodStart == 0) periodStart = day;
  BracketsKept& kept = bracketsKept();
  if (kept.scope)
    if (auto it = kept.editions.find({table, day, periodStart}); it != kept.editions.end()) return it->second;
  const PRTAXTBL_Record before = PRTT.record();
  std::uint16_t chosen = table;
  if (taxTableRow(table)) {
    const std::string owner = rt::upper(PRTT.StateID.clip());
    const std::string name = PRTT.TableName.clip();
    struct Edition {
      std::uint16_t id;
      long from;
      bool inForce;
    };
    std::vector<Edition> editions;
    db::clear(PRTT.file());
    PRTT.StateID = owner;
    if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
      while (db::next(PRTT.file()) && rt::upper(PRTT.StateID.clip()) == owner)
        if (PRTT.TableID != 0 && rt::equalNoCase(PRTT.TableName.clip(), name)) {
          // an edition for the pay periods beginning on or after its day counts by the period's first day
          const long counted = PRTT.EffectiveBy == 1 ? periodStart : day;
          editions.push_back({PRTT.TableID, long(PRTT.EffectiveDate), long(PRTT.EffectiveDate) <= counted});
        }
    // The latest edition in force for the check, else (a check before them all) the earliest.
    const bool anyInForce = std::any_of(editions.begin(), editions.end(), [](const Edition& e) { return e.inForce; });
    const Edition* best = nullptr;
    for (const Edition& e : editions) {
      if (anyInForce && !e.inForce) continue;
      const bool better = !best || (anyInForce ? e.from > best->from : e.from < best->from) ||
                          (e.from == best->from && best->id != table && (e.id == table || e.id < best->id));
      if (better) best = &e;
    }
    if (best) chosen = best->id;
  }
  PRTT.record() = before;
  if (kept.scope) kept.editions.emplace(std::make_tuple(table, day, periodStart), chosen);
  return chosen;
}

Decimal taxWithholding(const std::vector<TaxBracket>& lines, const Decimal& wages, long periods, const Decimal& lessAnnual,
                       bool cumulative) {
  if (lines.empty() || wages.sign() <= 0) return {};
  const Decimal annual = wages * Decimal(periods) - lessAnnual;
  if (annual.sign() <= 0) return {};
  return figureMoney(taxOverBrackets(lines, annual, cumulative) / Decimal(periods));
}

}  // namespace suite::pay
