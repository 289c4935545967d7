#include "platform/gross/brackets.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/figures.h"

namespace suite::pay {

using rt::Decimal;

Decimal taxOverBrackets(std::vector<TaxBracket> lines, const Decimal& annual, bool cumulative) {
  std::sort(lines.begin(), lines.end(), [](const TaxBracket& a, const TaxBracket& b) { return a.minimum < b.minimum; });
  if (!cumulative) {
    const TaxBracket* at = nullptr;
    for (const TaxBracket& l : lines)
      if (l.minimum <= annual) at = &l;
    return at && annual.sign() > 0 ? annual * Decimal::fromDouble(at->rate, 6) / Decimal(100) : Decimal();
  }
  Decimal tax;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (annual <= lines[i].minimum) break;
    const Decimal top = i + 1 < lines.size() ? std::min(annual, lines[i + 1].minimum) : annual;
    tax += (top - lines[i].minimum) * Decimal::fromDouble(lines[i].rate, 6) / Decimal(100);
  }
  return tax;
}

std::vector<TaxBracket> taxTableLines(std::uint16_t table) {
  std::vector<TaxBracket> out;
  db::clear(PRTI.file());
  PRTI.TableID = table;
  if (db::set(PRTI.KEYTABLEID, 1))
    while (db::next(PRTI.file()) && PRTI.TableID == table)
      if (PRTI.Type == 0) out.push_back({PRTI.Minimum.value(), PRTI.Rate});
  return out;
}

std::vector<TaxBracket> taxLocalLines(const std::string& local) {
  std::vector<TaxBracket> out;
  db::clear(PRTI.file());
  PRTI.LocalID = local;
  if (db::set(PRTI.KEYLOCALID, 1))
    while (db::next(PRTI.file()) && PRTI.LocalID.clip() == local)
      if (PRTI.TableID == 0 && PRTI.Type == 0) out.push_back({PRTI.Minimum.value(), PRTI.Rate});
  return out;
}

bool taxTableRow(std::uint16_t table) {
  if (table == 0) return false;
  db::clear(PRTT.file());
  PRTT.TableID = table;
  return db::set(PRTT.KEYTABLEID, PRTT.KEYTABLEID) && db::next(PRTT.file()) && PRTT.TableID == table;
}

Decimal taxWithholding(const std::vector<TaxBracket>& lines, const Decimal& wages, long periods, const Decimal& lessAnnual,
                       bool cumulative) {
  if (lines.empty() || wages.sign() <= 0) return {};
  const Decimal annual = wages * Decimal(periods) - lessAnnual;
  if (annual.sign() <= 0) return {};
  return figureMoney(taxOverBrackets(lines, annual, cumulative) / Decimal(periods));
}

}  // namespace suite::pay
