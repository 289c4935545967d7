// The certified report's figures that stand apart from its tables: craft line rates and fringe
// shares, the paycheck's deductions, the data-transfer file's numbers and name, the statements' day
// texts, and the hand-over lists.
#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "cvnpr/compliance/certified.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/strings.h"

namespace cvnpr {

CertifiedHandOver& CertifiedLists() {
  static CertifiedHandOver lists;
  return lists;
}

std::mutex& CertifiedListsMutex() {
  static std::mutex m;
  return m;
}

void ComputeCraftRates(const CraftInput& in, int fringeMode, bool omitChecks, CraftRates& out) {
  for (auto& s : out.fringeShare) s = rt::Decimal();
  if (fringeMode != 0 && !omitChecks) {
    const rt::Decimal all = in.hours[0] + in.hours[1] + in.hours[2];
    const double hourly = all.isZero() ? 0.0 : in.fringeTotal.toDouble() / all.toDouble();
    for (int t = 0; t < 3; ++t) out.fringeShare[t] = rt::Decimal::fromDouble(hourly * in.hours[t].toDouble(), 2);
  }
  auto per = [](const rt::Decimal& amount, const rt::Decimal& hours, int places) {
    return hours.isZero() ? rt::Decimal() : (amount / hours).round(places);
  };
  if (fringeMode == 0 || fringeMode == 2) {
    for (int t = 0; t < 3; ++t) out.rate[t] = per(in.earnings[t], in.hours[t], 3);
    if (fringeMode == 2)
      for (int t = 0; t < 3; ++t) out.fringeRate[t] = per(out.fringeShare[t], in.hours[t], 2);
  } else if (fringeMode == 1) {
    for (int t = 0; t < 3; ++t) out.rate[t] = per(in.earnings[t] + out.fringeShare[t], in.hours[t], 3);
  }
  out.gross = in.earnings[0] + in.earnings[1] + in.earnings[2] + out.fringeShare[0] + out.fringeShare[1] +
              out.fringeShare[2] + in.other;
}

rt::Decimal PaycheckDeductions(const rt::Decimal& gross, const rt::Decimal& nonTax, const rt::Decimal& net,
                               const rt::Decimal& ss, const rt::Decimal& mc, const rt::Decimal& state,
                               const rt::Decimal& federal, const rt::Decimal& local, const rt::Decimal& sdi) {
  return gross + nonTax - net - ss - mc - state - federal - local - sdi;
}

const char* const kTaxableFringeLabel = "Taxable Fringe Benefits";

std::string CsvNumber(const rt::Decimal& d) { return d.normalized().toString(); }

const char* const kCertifiedCsvHeader =
    "FirstName,Middle,LastName,SSN,CraftCode,CraftDescription,Day1RegHours,Day1OvtHours,Day1PremHours,"
    "Day2RegHours,Day2OvtHours,Day2PremHours,Day3RegHours,Day3OvtHours,Day3PremHours,Day4RegHours,"
    "Day4OvtHours,Day4PremHours,Day5RegHours,Day5OvtHours,Day5PremHours,Day6RegHours,Day6OvtHours,"
    "Day6PremHours,Day7RegHours,Day7OvtHours,Day7PremHours,RegRate,OvtRate,PremRate,CraftHours,"
    "RegFringeRate,OvtFringeRate,PremFringeRate,FederalWith,SocSecWith,MedicareWith,StateWith,Deductions,"
    "GrossPay,NetPay";

bool CsvTaxIdUsable(const std::string& taxId) {
  return taxId.size() == 9 && std::all_of(taxId.begin(), taxId.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

// The number of a name of the data-transfer file's form: the tax id, "_", three digits and ".csv", the
// extension in any letter case; -1 for any other name. `written` tells the form the report writes
// (".csv" in small letters) from a name that only looks like it.
int crtCsvNumberOf(const std::string& name, const std::string& taxId, bool& written) {
  written = false;
  if (name.size() != taxId.size() + 8 || name.compare(0, taxId.size(), taxId) != 0) return -1;
  const std::string ext = name.substr(taxId.size() + 4);
  if (name[taxId.size()] != '_' || !rt::equalNoCase(ext, ".csv")) return -1;
  int n = 0;
  for (std::size_t i = taxId.size() + 1; i < taxId.size() + 4; ++i) {
    if (name[i] < '0' || name[i] > '9') return -1;
    n = n * 10 + (name[i] - '0');
  }
  written = ext == ".csv";
  return n;
}

std::string crtCsvName(const std::string& folder, const std::string& taxId, int number) {
  char text[8];
  std::snprintf(text, sizeof text, "%03d", number % 1000);
  return rt::joinPath(folder, taxId + "_" + text + ".csv");
}

}  // namespace

std::string NextCsvFileName(const std::string& folder, const std::string& taxId) {
  // only the files this report writes are removed; every name of the form counts, whatever the
  // letter case of its extension, so the next number never names (on a system that ignores letter
  // case) a clerk's "..._002.CSV"
  int best = 0;
  const long today = rt::today();
  if (CsvTaxIdUsable(taxId))
    for (const rt::DirEntry& e : rt::listFolder(rt::joinPath(folder, taxId + "_*.csv"))) {
      bool written = false;
      const int n = e.folder ? -1 : crtCsvNumberOf(e.name, taxId, written);
      if (n < 0) continue;
      if (e.date != today) {
        if (written) rt::removeFile(rt::joinPath(folder, e.name));
      } else {
        best = std::max(best, n);
      }
    }
  return crtCsvName(folder, taxId, best + 1);
}

std::string WriteNextCsvFile(const std::string& folder, const std::string& taxId, std::string_view text) {
  const std::string first = NextCsvFileName(folder, taxId);
  bool written = false;
  int n = crtCsvNumberOf(rt::nameOf(first), taxId, written);
  for (; n >= 1 && n <= 999; ++n) {
    const std::string name = crtCsvName(folder, taxId, n);
    // a clerk's file of the same name but for letter case ("..._004.CSV") is taken too
    if (!rt::listFolder(name).empty()) continue;
    if (rt::writeNewOwnerOnlyFile(rt::nativePath(name), text)) return name;
    if (errno != EEXIST) return {};
  }
  rt::setFileError(80, "every number of the day from " + rt::nameOf(first) + " on is taken", folder);
  return {};
}

bool Wh347Edition2025(long weekEnd) {
  return rt::year(weekEnd) >= 2025 || rt::today() > rt::date(9, 30, 2026);
}

std::string OrdinalDay(int day) {
  const char* suffix = "th";
  if (day == 1 || day == 21 || day == 31) suffix = "st";
  else if (day == 2 || day == 22) suffix = "nd";
  else if (day == 3 || day == 23) suffix = "rd";
  return std::to_string(day) + suffix;
}

}  // namespace cvnpr
