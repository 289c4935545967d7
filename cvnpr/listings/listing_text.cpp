// The texts and layout rules of the employee listings: names, address lines, social security numbers,
// tenure, accrual descriptions, picture fitting and the down-the-column order of the short lists.
#include <cmath>
#include <string>
#include <vector>

#include "cvnpr/listings/listings.h"
#include "platform/data/globals.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"
#include "platform/rt/value.h"

namespace cvnpr {

namespace {

char firstNonBlank(const std::string& s) {
  for (char c : s)
    if (c != ' ') return c;
  return ' ';
}

std::string plainNumber(double v) {
  // a rate or frequency as the clerk typed it: 8, 0.5, 1.25
  return rt::Value(std::round(v * 10000) / 10000).toString();
}

}  // namespace

std::string ListingLegalName(const std::string& first, const std::string& middle, const std::string& last,
                             const std::string& suffix, bool withSuffix) {
  std::string n = rt::clip(first);
  if (!rt::trim(middle).empty()) n += std::string(" ") + firstNonBlank(middle) + ".";
  n += " " + rt::clip(last);
  if (withSuffix && !rt::trim(suffix).empty()) n += ", " + rt::clip(suffix);
  return n;
}

std::string ListingCityLine(const std::string& city, const std::string& state, const std::string& zip) {
  if (!rt::trim(city).empty()) return rt::clip(city) + ", " + rt::clip(state) + " " + rt::clip(zip);
  if (!rt::trim(state).empty() || !rt::trim(zip).empty()) return rt::clip(state) + " " + rt::clip(zip);
  return {};
}

std::array<std::string, 5> PackAddressLines(std::array<std::string, 5> lines) {
  std::array<std::string, 5> out;
  std::size_t k = 0;
  for (const std::string& l : lines)
    if (!rt::trim(l).empty()) out[k++] = l;
  return out;
}

std::string ListingSsnText(long long ssn, int mode) {
  if (mode == 1) return {};
  if (ssn < 0) ssn = -ssn;
  std::string d = std::to_string(ssn % 1000000000LL);
  d = std::string(9 - d.size(), '0') + d;
  if (mode == 2) return "xxx-xx-" + d.substr(5);
  return d.substr(0, 3) + "-" + d.substr(3, 2) + "-" + d.substr(5);
}

std::string ListingEthnicText(const std::string& code) {
  static const std::pair<const char*, const char*> map[] = {
      {"American Indian", "American Indian or Alaska Native"},
      {"Asian", "Asian"},
      {"African American", "Black or African American"},
      {"Caucasian", "White"},
      {"Hispanic", "Hispanic or Latino"},
      {"Pacific", "Native Hawaiian or Other Pacific Islander"},
      {"Mixed", "Two or More Races"},
      {"Other", "Other"}};
  const std::string c = rt::clip(code);
  for (const auto& [from, to] : map)
    if (c == from) return to;
  return {};
}

std::string ElapsedSinceHire(long hireDate, long today) {
  const int hy = rt::year(hireDate), hm = rt::month(hireDate), hd = rt::day(hireDate);
  const int ty = rt::year(today), tm = rt::month(today), td = rt::day(today);
  const long anniversary = rt::dayCountOf(ty, hm, hd);
  long years, months, days;
  if (today < anniversary) {
    years = ty - hy - 1;
    months = tm - hm + 12;
  } else {
    years = ty - hy;
    months = tm - hm;
  }
  if (td < hd) {
    --months;
    long y = ty;
    int m = tm - 1;
    if (m == 0) m = 12, --y;
    days = today - rt::dayCountOf(y, m, hd);
  } else {
    days = td - hd;
  }
  std::string t;
  if (years <= 1)
    t = std::to_string(years == 1 ? months + 12 : months) + " Months";
  else {
    t = std::to_string(years) + " Years";
    if (months != 0) t += " " + std::to_string(months) + " Months";
  }
  if (days != 0) t += " " + std::to_string(days) + " Days";
  return t;
}

std::string AccrualDescription(const std::string& kind, double rate, const rt::Decimal& frequency,
                               const std::string& interval) {
  std::string unit = rt::clip(kind) == "H" ? "Hour" : "Dollar";
  std::string t = plainNumber(rate) + " " + unit + (rate > 1 ? "s" : "");
  if (frequency <= rt::Decimal(1))
    t += " per " + rt::clip(interval);
  else
    t += " every " + plainNumber(frequency.toDouble()) + " " + rt::clip(interval) + "s";
  return t;
}

void FitPicture(long& w, long& h, long maxW, long maxH) {
  if (h > maxH && h > 0) {
    const double ratio = static_cast<double>(w) / static_cast<double>(h);
    h = maxH;
    w = static_cast<long>(ratio * static_cast<double>(maxH));
  }
  if (w > maxW && w > 0) {
    const double ratio = static_cast<double>(h) / static_cast<double>(w);
    w = maxW;
    h = static_cast<long>(ratio * static_cast<double>(maxW));
  }
}

std::vector<std::vector<long>> ColumnOrder(long n, int columns, int rowsPerBlock) {
  std::vector<std::vector<long>> rows;
  const long block = static_cast<long>(columns) * rowsPerBlock;
  long before = 0;
  while (before < n) {
    const long m = std::min(block, n - before);
    const long f = (m + columns - 1) / columns;
    for (long r = 1; r <= f; ++r) {
      std::vector<long> row;
      if (columns == 3 && m % 3 == 1) {
        row.push_back(before + r);
        if (r < f) {
          row.push_back(before + f + r);
          row.push_back(before + 2 * f - 1 + r);
        }
      } else {
        for (int c = 0; c < columns; ++c) {
          const long k = c * f + r;
          if (k <= m) row.push_back(before + k);
        }
      }
      rows.push_back(std::move(row));
    }
    before += m;
  }
  return rows;
}

ListingKind ListingKindOf() {
  if (PRLIM.PriorYear != 0) {
    const std::string stock = PRLIM.LabelFormat.clip();
    if (stock == "5160") return ListingKind::Labels5160;
    if (stock == "5161") return ListingKind::Labels5161;
    if (stock == "5366") return ListingKind::Labels5366;
    if (stock == "5385") return ListingKind::Rotary;
    if (stock == "8371") return ListingKind::IdCards;
    return ListingKind::None;
  }
  // Documents and Dependents count as chosen only when ticked ("1"): the Dependents field also holds
  // the ID card's logo choice ("N" on a new setting), which is no section.
  const bool others = PRLIM.IncludePersonalData || PRLIM.IncludeEarningsSummary || PRLIM.IncludeDeductionSummary ||
                      PRLIM.IncludeStatesSummary || PRLIM.IncludeLocalitySummary || PRLIM.WCReportType ||
                      PRLIM.NonTaxDeductions || PRLIM.IncludeEquipment || PRLIM.IncludeOther ||
                      PRLIM.DeferredCompensation || PRLIM.Burden || PRLIM.ColorCoding ||
                      PRLIM.StateFederal.clip() == "1" || PRLIM.ReportBasedOn.clip() == "1";
  const int address = PRLIM.IncludeAddressInfo, phone = PRLIM.SelectedCertID;
  if (!others && address == 1 && phone == 0) return ListingKind::AddressOnly;
  if (!others && address == 0 && phone == 0) return ListingKind::NameAndNumber;
  if (!others && address == 0 && phone == 1) return ListingKind::Phone;
  return ListingKind::Full;
}

}  // namespace cvnpr
