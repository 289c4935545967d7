#include "cvnpr/quarter/quarter_futa.h"

#include <algorithm>

#include "platform/rt/datetime.h"

namespace cvnpr {

using rt::Decimal;

std::uint8_t CountDayWindowEnd(const Decimal& payPeriods, int countDay) {
  const long long periods = payPeriods.toInt();
  const long long days = periods > 0 ? 365 / periods : 0;
  auto end = static_cast<std::uint8_t>((days + countDay - 1) & 0xFF);
  if (end > 28) end = 28;
  if (end == 0) end = 1;
  return end;
}

bool WorkedOnCountDay(long periodEndDate, int countDay, std::uint8_t windowEnd) {
  if (periodEndDate <= 0) return false;
  const int d = rt::day(periodEndDate);
  return d >= countDay && d <= windowEnd;
}

Decimal FutaShareOf(const Decimal& grossPay, const Decimal& remainingBase) {
  return grossPay <= remainingBase ? grossPay : remainingBase;
}

Decimal PlaceFutaShare(const Decimal& share, std::vector<FutaLine>& lines) {
  Decimal left = share;
  for (FutaLine& l : lines) {
    if (left.isZero()) break;
    if (l.recordType != 2) continue;
    const Decimal take = l.amount <= left ? l.amount : left;
    l.futaWages = take;
    left -= take;
  }
  return share - left;
}

Decimal GiveFutaShare(const Decimal& grossPay, const Decimal& paycheckFutaWages, std::vector<FutaLine>& lines,
                      Decimal& remainingBase) {
  if (remainingBase.isZero() || !paycheckFutaWages.isZero() || lines.empty() || lines.front().recordType != 2)
    return Decimal();
  const Decimal placed = PlaceFutaShare(FutaShareOf(grossPay, remainingBase), lines);
  remainingBase -= placed;
  return placed;
}

Decimal PaycheckFutaRate(const Decimal& futaTax, const Decimal& futaWages) {
  if (futaWages.isZero()) return Decimal();
  return (futaTax * Decimal(100) / futaWages).round(1);
}

FutaSummary SummariseFuta(std::vector<FutaRateEntry> entries, const Decimal& qtdFuta, const Decimal& ytdFuta) {
  FutaSummary s;
  if (entries.empty()) return s;
  if (entries.size() == 1) {
    FutaSummaryLine l;
    l.rate = entries[0].rate;
    l.qtdWages = qtdFuta;
    l.ytdWages = ytdFuta;
    l.qtdAmount = (qtdFuta * l.rate / Decimal(100)).round(2);
    l.ytdAmount = (ytdFuta * l.rate / Decimal(100)).round(2);
    s.lines.push_back(l);
    return s;
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const FutaRateEntry& a, const FutaRateEntry& b) { return a.rate < b.rate; });
  // One group per rate, rate 0 included: an amount is printed under the rate it was owed at.
  for (std::size_t i = 0; i < entries.size();) {
    FutaSummaryLine g;
    g.rate = entries[i].rate;
    for (; i < entries.size() && entries[i].rate == g.rate; ++i) {
      g.qtdWages += entries[i].qtdWages;
      g.qtdAmount += entries[i].qtdAmount;
      g.ytdWages += entries[i].ytdWages;
      g.ytdAmount += entries[i].ytdAmount;
    }
    if (g.qtdWages.isZero() && g.qtdAmount.isZero() && g.ytdWages.isZero() && g.ytdAmount.isZero()) continue;
    s.totals.qtdWages += g.qtdWages;
    s.totals.qtdAmount += g.qtdAmount;
    s.totals.ytdWages += g.ytdWages;
    s.totals.ytdAmount += g.ytdAmount;
    s.lines.push_back(g);
  }
  s.printTotals = s.lines.size() > 1;
  return s;
}

}  // namespace cvnpr
