#include "cvnpr/setup/federal_file.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "cvnpr/frame/shell_services.h"
#include "cvnpr/setup/entry_checks.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/picture.h"

namespace cvnpr {

rt::Queue<FederalTaxRow> FederalTaxQueue;
std::vector<long> FederalTaxQueueEditions;
FederalModuleValues MOD;

namespace {

constexpr const char* kFedSection = "Federal Taxes";
constexpr int kFedMaxLines = 20;

std::mutex gFedSettingsMutex;
std::string gFedServer, gFedFolder;

std::string fedJoin(const std::string& folder, const char* name) {
  if (folder.empty()) return name;
  return rt::joinPath(folder, name);
}

// The federal tables of the file's names (FederalTableNames) of state "US" in state-key order, with
// their numbers and the first day of their edition (0: the first edition).
struct FedTable {
  std::string name;
  std::uint16_t id;
  long effective = 0;
};
bool fedNamed(const std::string& name) {
  const auto& names = FederalTableNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}
// "Single" and "Married" are in every settings file; the others only when it carries their lines.
bool fedRequired(const std::string& name) { return name == "Single" || name == "Married"; }
std::vector<FedTable> fedTables() {
  std::vector<FedTable> out;
  db::clear(PRTT);
  PRTT.StateID = "US";
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
    while (db::next(PRTT) && PRTT.StateID.clip() == "US") {
      const std::string name = PRTT.TableName.clip();
      if (fedNamed(name)) out.push_back({name, PRTT.TableID, long(PRTT.EffectiveDate)});
    }
  return out;
}
// Those of the edition from `day` (0: the first).
std::vector<FedTable> fedTablesOf(long day) {
  std::vector<FedTable> out = fedTables();
  std::erase_if(out, [&](const FedTable& t) { return t.effective != day; });
  return out;
}

std::vector<std::pair<rt::Decimal, double>> fedLinesOf(std::uint16_t table) {
  std::vector<std::pair<rt::Decimal, double>> out;
  db::clear(PRTI);
  PRTI.TableID = table;
  if (db::set(PRTI.KEYTABLEID, 1))
    while (db::next(PRTI) && PRTI.TableID == table) out.emplace_back(PRTI.Minimum.value(), PRTI.Rate);
  return out;
}

std::string fedPlain(const rt::Decimal& v) { return v.toString(); }
std::string fedPlain(double v) { return rt::Decimal::fromDouble(v).toString(); }

void fedRow(const std::string& key, const rt::Decimal& current, const std::string& currentText,
            const rt::Decimal& updated, const std::string& updatedText) {
  FederalTaxQueue->FTQDESCRIPTION = key;
  FederalTaxQueue->FTQCURRENT = currentText;
  FederalTaxQueue->FTQUPDATED = updatedText;
  FederalTaxQueue->FTQCURRENTVALUE = current;
  FederalTaxQueue->FTQUPDATEDVALUE = updated;
  FederalTaxQueue.add();
}

// The range a file value must lie in: what the field it goes into can hold (a rate of 620 % would be
// kept as the field's largest value, a negative threshold would wrap round), and no less than 0; a
// rate (a company rate or a bracket rate) at most 100 %.
void fedRange(db::File& file, const char* field, bool rate, rt::Decimal& low, rt::Decimal& high) {
  low = rt::Decimal();
  high = rt::Decimal(100);
  const int i = file.desc().findField(field);
  rt::Decimal fieldLow, fieldHigh;
  if (i >= 0 && FieldBounds(file.desc().fields[static_cast<std::size_t>(i)], fieldLow, fieldHigh)) {
    if (fieldLow > low) low = fieldLow;
    if (!rate || fieldHigh < high) high = fieldHigh;
  }
}

std::string fedTextOf(int kind, const rt::Decimal& v) {
  return kind == 1 ? FederalCompanyRateText(v) : FederalAmountText(v);
}

}  // namespace

void SetFederalTaxServer(std::string baseAddress) {
  std::lock_guard lock(gFedSettingsMutex);
  gFedServer = rt::clip(baseAddress);
}
std::string FederalTaxServer() {
  {
    std::lock_guard lock(gFedSettingsMutex);
    if (!gFedServer.empty()) return gFedServer;
  }
  return "file://" + fedJoin(DATAPATH.clip(), "FedTax");
}
void SetFederalTaxFolder(std::string folder) {
  std::lock_guard lock(gFedSettingsMutex);
  gFedFolder = rt::clip(folder);
}
std::string FederalTaxFolder() {
  std::lock_guard lock(gFedSettingsMutex);
  // the fetched files are work files: the temporary folder, never the folder the program was started in
  return gFedFolder.empty() ? rt::tempFolder() : gFedFolder;
}

const std::vector<FederalKey>& FederalCompanyKeys() {
  static const std::vector<FederalKey> keys = {
      {"Personal Exemption Amount", "EXEMPTIONAMT", 0},
      {"Social Security Withholding Rate", "SSRATE2", 1},
      {"Social Security Accrual Rate", "SSRATE", 1},
      {"Social Security Wage Limit", "SSLIMIT", 0},
      {"Medicare Rate", "MCRATE", 1},
      {"Medicare Wage Limit", "MCLIMIT", 0},
      {"Additional Medicare Rate", "MCADDITIONALRATE", 1},
      {"Additional Medicare Threshold", "MCADDITIONALTHRESHOLD", 2},
      {"Unemployment Rate", "FEDUNEMPRATE", 1},
      {"Unemployment Wage Limit", "FEDUNEMPLIMIT", 0},
      {"Single Standard Deduction", "SINGLESTDDEDUCTION", 0},
      {"Married Standard Deduction", "MARRIEDSTDDEDUCTION", 0},
      {"Nonresident Alien Adjustment", "NONRESIDENTALIENAMOUNT", 0},
  };
  return keys;
}

std::string FederalAmountText(const rt::Decimal& v) { return rt::format(v.round(0), "@n-10"); }
std::string FederalCompanyRateText(const rt::Decimal& v) {
  std::string s = rt::format(v, "@n-14.3~%~");
  return s.substr(std::min(s.size(), s.find_first_not_of(' ')));
}
std::string FederalBracketRateText(const rt::Decimal& v) {
  std::string s = rt::format(v, "@n-14.4~%~");
  return s.substr(std::min(s.size(), s.find_first_not_of(' ')));
}

const std::vector<std::string>& FederalTableNames() {
  static const std::vector<std::string> names = {"Single",        "Married",        "Head of Household",
                                                 "Single Step 2", "Married Step 2", "Head of Household Step 2"};
  return names;
}

std::string FederalTableMaritalStatus(const std::string& tableName) {
  if (tableName.rfind("Married", 0) == 0) return "M";
  if (tableName.rfind("Head of Household", 0) == 0) return "H";
  return "S";
}

FederalLines::Lines& FederalLines::of(const std::string& name) {
  for (auto& [n, l] : tables)
    if (n == name) return l;
  tables.emplace_back(name, Lines{});
  return tables.back().second;
}
const FederalLines::Lines* FederalLines::find(const std::string& name) const {
  for (const auto& [n, l] : tables)
    if (n == name) return &l;
  return nullptr;
}
std::size_t FederalLines::count() const {
  std::size_t n = 0;
  for (const auto& t : tables) n += t.second.size();
  return n;
}

std::string FederalEditionSection(int n) { return std::string(kFedSection) + " Edition " + std::to_string(n); }

std::string FederalEditionKey(long day, const std::string& key) {
  if (day == 0) return key;
  return "From " + rt::clip(rt::format(static_cast<long long>(day), "@d02")) + ": " + key;
}

const rt::Decimal* FederalTaxFile::find(const std::string& key) const {
  for (const auto& [k, v] : values)
    if (k == key) return &v;
  return nullptr;
}

namespace {

// The entries of the file's section as read, each with its line: the key as the file spells it, the
// value's text and the line's number and text.
struct FedEntry {
  std::string key, value, text;
  int line = 0;
};

// The keys a settings file may hold, by their upper case (a profile's keys ignore the letter case):
// each key as the program spells it.
const std::map<std::string, std::string>& fedKnownKeys() {
  static const std::map<std::string, std::string> keys = [] {
    std::map<std::string, std::string> k;
    auto add = [&](const std::string& key) { k.emplace(rt::upper(key), key); };
    for (const char* key : {"Effective Date", "Effective Date Code", kFederalEntryCountKey}) add(key);
    for (const FederalKey& f : FederalCompanyKeys()) add(f.key);
    for (const std::string& table : FederalTableNames()) {
      add(table + " Table Worksheet Adjustment");
      for (int n = 1; n <= kFedMaxLines; ++n) {
        add(table + " Table Minimum " + std::to_string(n));
        add(table + " Table Rate " + std::to_string(n));
      }
    }
    return k;
  }();
  return keys;
}

// The difference list carries each value as a decimal(15,4) (FederalTaxRow): a value it cannot hold
// would reach the settings cut.
void fedListRange(rt::Decimal& low, rt::Decimal& high, int& places) {
  rt::Decimal listHigh;
  rt::Decimal::parse("99999999999.9999", listHigh);
  if (high > listHigh) high = listHigh;
  if (low < -listHigh) low = -listHigh;
  if (places > 4) places = 4;
}

// The places a field keeps (decimals), 0 for a whole number field; kMaxPlaces for a real.
int fedPlacesOf(db::File& file, const char* field) {
  const int i = file.desc().findField(field);
  if (i < 0) return rt::Decimal::kMaxPlaces;
  const db::FieldDesc& fd = file.desc().fields[static_cast<std::size_t>(i)];
  if (fd.type == db::FieldType::Decimal) return fd.places;
  if (fd.type == db::FieldType::Real) return rt::Decimal::kMaxPlaces;
  return 0;
}

}  // namespace

// A settings file is taken whole or not at all, and only as it was written: its sections ("Federal
// Taxes" first, then each later edition's "Federal Taxes Edition 2" ...), their entries one to a line,
// each a key the program knows, once in its section, the file's last entry "Entry Count" counting the
// entries before it (a file cut short, at any line, ends without it). Then the first value that is
// missing, not a number, out of its range or with more decimal places than its field keeps, and the first
// bracket line out of place (a minimum without its rate or the other way, a line after a missing one, a
// minimum not above the one before), refuses the file with its line named.
bool ReadFederalTaxText(const std::string& text, FederalTaxFile& out, std::string& reason) {
  out = {};
  if (rt::clip(text).empty()) {
    reason = "The federal tax update file was not received.";
    return false;
  }
  const std::string notOne = "The file received is not a federal tax update file.";
  auto holds = [](const FedEntry& e) {
    return "The federal tax update file's line " + std::to_string(e.line) + " holds \"" + e.text + "\"";
  };
  const std::string editionStem = rt::upper(std::string(kFedSection) + " Edition ");
  // ---- the entries, line by line, each under its section (upper case: the first "", an edition its number)
  std::vector<FedEntry> entries;
  std::map<std::pair<int, std::string>, std::size_t> byKey;   // (edition, upper-case key) -> its entry
  std::map<int, int> sectionLine;                              // edition (1: the first) -> its heading's line
  int edition = 0;                                             // the section being read: 0 before any
  int number = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string trimmed = rt::trim(line);
    if (trimmed.empty() || trimmed[0] == ';') continue;
    if (trimmed.front() == '[' && trimmed.back() == ']') {
      const std::string name = rt::upper(rt::trim(trimmed.substr(1, trimmed.size() - 2)));
      int n = 0;
      if (name == rt::upper(kFedSection)) {
        n = 1;
      } else if (name.size() > editionStem.size() && name.size() <= editionStem.size() + 2 &&
                 name.rfind(editionStem, 0) == 0 &&
                 name.find_first_not_of("0123456789", editionStem.size()) == std::string::npos) {
        n = std::atoi(name.c_str() + editionStem.size());
      }
      if (n == 0 && edition == 0) continue;   // a section before the first: not ours, looked past
      if (n == 0 || (n == 1 && edition != 0)) {
        reason = "The federal tax update file's line " + std::to_string(number) + " holds \"" + trimmed + "\": " +
                 (n == 1 ? "the section is there twice." :
                           "the file's sections are \"" + std::string(kFedSection) + "\" and its later editions'.");
        return false;
      }
      if (n != 1 && n != edition + 1) {
        reason = "The federal tax update file's line " + std::to_string(number) + " holds \"" + trimmed +
                 "\" but no section \"" + (edition == 0 ? std::string(kFedSection) : FederalEditionSection(edition + 1)) +
                 "\" before it.";
        return false;
      }
      edition = n;
      sectionLine[n] = number;
      continue;
    }
    if (edition == 0) {
      reason = notOne;
      return false;
    }
    FedEntry e;
    e.line = number;
    e.text = trimmed;
    const std::size_t eq = trimmed.find('=');
    if (eq == std::string::npos) {
      reason = holds(e) + ": that is no setting (a setting is a name, \"=\" and its value).";
      return false;
    }
    e.key = rt::trim(trimmed.substr(0, eq));
    e.value = rt::trim(trimmed.substr(eq + 1));
    if (!entries.empty() && rt::upper(entries.back().key) == rt::upper(kFederalEntryCountKey)) {
      reason = holds(e) + " after its last line, \"" + entries.back().text + "\".";
      return false;
    }
    const auto known = fedKnownKeys().find(rt::upper(e.key));
    if (known == fedKnownKeys().end()) {
      // A table's lines beyond the twentieth (an export writes every line): none is taken, so the
      // file is not, rather than the table cut.
      for (const std::string& table : FederalTableNames())
        for (const char* kind : {" Table Minimum ", " Table Rate "}) {
          const std::string head = rt::upper(table + kind);
          const std::string key = rt::upper(e.key);
          if (key.size() > head.size() && key.rfind(head, 0) == 0 &&
              key.find_first_not_of("0123456789", head.size()) == std::string::npos) {
            reason = holds(e) + ": a table takes at most " + std::to_string(kFedMaxLines) + " lines.";
            return false;
          }
        }
      reason = holds(e) + ": that is no federal setting.";
      return false;
    }
    e.key = known->second;
    if (edition > 1 && e.key != kFederalEntryCountKey)
      for (const FederalKey& k : FederalCompanyKeys())
        if (e.key == k.key) {
          reason = holds(e) + ": an edition carries only its withholding tables, the year's rates are the first section's.";
          return false;
        }
    if (const auto twice = byKey.find({edition, rt::upper(e.key)}); twice != byKey.end()) {
      reason = holds(e) + ": \"" + e.key + "\" is on its line " + std::to_string(entries[twice->second].line) + " too.";
      return false;
    }
    byKey.emplace(std::make_pair(edition, rt::upper(e.key)), entries.size());
    entries.push_back(std::move(e));
  }
  if (edition == 0 || entries.empty()) {
    reason = notOne;
    return false;
  }
  // ---- the file is whole: its last line counts the entries before it
  const FedEntry& last = entries.back();
  if (last.key != kFederalEntryCountKey) {
    reason = "The federal tax update file ends with its line " + std::to_string(last.line) + ", \"" + last.text +
             "\", without its last line \"" + kFederalEntryCountKey + "=\": it was not received whole.";
    return false;
  }
  const std::string counted = std::to_string(entries.size() - 1);
  if (last.value != counted) {
    reason = holds(last) + ", but the file holds " + counted + " settings before it: it was not received whole.";
    return false;
  }
  // ---- the values, section by section
  int section = 1;   // the section whose values are being read
  auto entryOf = [&](const std::string& key) -> const FedEntry* {
    const auto it = byKey.find({section, rt::upper(key)});
    return it == byKey.end() ? nullptr : &entries[it->second];
  };
  auto inSection = [&]() {
    return section == 1 ? std::string() : " in its section \"" + FederalEditionSection(section) + "\"";
  };
  // Reads a value: false (reason set) when it is not a number, lies outside [low, high] or has more
  // decimal places than `places`; present is false for an absent key or an empty value.
  auto readNumber = [&](const std::string& key, rt::Decimal& v, bool& present, rt::Decimal low, rt::Decimal high,
                        int places) {
    const FedEntry* e = entryOf(key);
    present = e && !e->value.empty();
    if (!present) return true;
    fedListRange(low, high, places);
    rt::Decimal d;
    if (!rt::Decimal::parse(e->value, d)) {
      reason = holds(*e) + ": that is not a number.";
      return false;
    }
    if (d < low || d > high) {
      reason = holds(*e) + ": the value must lie between " + low.toString() + " and " + high.toString() + ".";
      return false;
    }
    if (d.round(places) != d) {
      reason = holds(*e) + ": the value has more decimal places than the " +
               (places == 0 ? std::string("whole number") : std::to_string(places) + " places") + " it is kept with.";
      return false;
    }
    v = d;
    return true;
  };
  auto noValue = [&](const std::string& key) {
    reason = "The federal tax update file has no value for \"" + key + "\"" + inSection() + ".";
    return false;
  };
  bool present = false;
  rt::Decimal date;
  if (!readNumber("Effective Date Code", date, present, rt::Decimal(), rt::Decimal(rt::date(12, 31, 9999)), 0)) return false;
  if (!present) {
    if (!entryOf("Effective Date Code") && !entryOf("Medicare Rate")) {
      reason = notOne;
      return false;
    }
    return noValue("Effective Date Code");
  }
  out.effectiveDate = static_cast<long>(date.toInt());
  for (const FederalKey& k : FederalCompanyKeys()) {
    rt::Decimal v, low, high;
    fedRange(SYS.file(), k.field, k.kind == 1, low, high);
    if (!readNumber(k.key, v, present, low, high, k.kind == 2 ? 0 : fedPlacesOf(SYS.file(), k.field))) return false;
    if (!present && std::string(k.key) != "Social Security Wage Limit") return noValue(k.key);
    if (present) out.values.emplace_back(k.key, v);
  }
  rt::Decimal minLow, minHigh, rateLow, rateHigh;
  fedRange(PRTI.file(), "Minimum", false, minLow, minHigh);
  fedRange(PRTI.file(), "Rate", true, rateLow, rateHigh);
  const int minPlaces = fedPlacesOf(PRTI.file(), "Minimum"), ratePlaces = fedPlacesOf(PRTI.file(), "Rate");
  // The tables of the section being read into `values`: each one's worksheet adjustment and its lines.
  auto readTables = [&](std::vector<std::pair<std::string, rt::Decimal>>& values) {
    for (const std::string& table : FederalTableNames()) {
      {
        // The table's withholding worksheet adjustment (Worksheet 1A's line 1g), when the file carries it.
        rt::Decimal adjustment, low, high;
        bool has = false;
        fedRange(PRTT.file(), "StDedAmt", false, low, high);
        if (!readNumber(table + " Table Worksheet Adjustment", adjustment, has, low, high,
                        fedPlacesOf(PRTT.file(), "StDedAmt")))
          return false;
        if (has) values.emplace_back(table + " Table Worksheet Adjustment", adjustment);
      }
      int lines = 0;   // the lines read so far, from 1 without a gap
      rt::Decimal previous;
      for (int n = 1; n <= kFedMaxLines; ++n) {
        const std::string mk = table + " Table Minimum " + std::to_string(n), rk = table + " Table Rate " + std::to_string(n);
        rt::Decimal minimum, rate;
        bool hasMinimum = false, hasRate = false;
        if (!readNumber(mk, minimum, hasMinimum, minLow, minHigh, minPlaces)) return false;
        if (!readNumber(rk, rate, hasRate, rateLow, rateHigh, ratePlaces)) return false;
        if (!hasMinimum && !hasRate) continue;
        if (!hasRate) return noValue(rk);
        if (!hasMinimum) {
          reason = holds(*entryOf(rk)) + " but no value for \"" + mk + "\"" + inSection() + ".";
          return false;
        }
        if (lines != n - 1) {
          reason = holds(*entryOf(mk)) + " but no value for \"" + table + " Table Minimum " + std::to_string(n - 1) +
                   "\"" + inSection() + ".";
          return false;
        }
        if (n > 1 && minimum <= previous) {
          reason = holds(*entryOf(mk)) + ", which is not above the minimum of line " + std::to_string(n - 1) + " (" +
                   previous.toString() + ").";
          return false;
        }
        previous = minimum;
        lines = n;
        values.emplace_back(mk, minimum);
        values.emplace_back(rk, rate);
      }
      if (lines == 0 && fedRequired(table)) {
        reason = std::string("The federal tax update file has no withholding table lines") +
                 (section == 1 ? "" : " of \"" + table + "\"" + inSection()) + ".";
        return false;
      }
    }
    return true;
  };
  if (!readTables(out.values)) return false;
  // The later editions of the year's tables, each in a section of its own, numbered from 2 without a
  // gap: its day, after the one before it, and the lines of the tables the first section carries; the
  // year's company values are the first section's alone.
  for (section = 2; sectionLine.count(section); ++section) {
    FederalTaxFile later;
    if (!readNumber("Effective Date Code", date, present, rt::Decimal(), rt::Decimal(rt::date(12, 31, 9999)), 0)) return false;
    if (!present) return noValue("Effective Date Code");
    later.effectiveDate = static_cast<long>(date.toInt());
    const long before = out.editions.empty() ? out.effectiveDate : out.editions.back().effectiveDate;
    if (later.effectiveDate <= before) {
      reason = holds(*entryOf("Effective Date Code")) + ", which is not after the effective date of the edition before it.";
      return false;
    }
    if (!readTables(later.values)) return false;
    for (const std::string& table : FederalTableNames())
      if ((out.find(table + " Table Minimum 1") != nullptr) != (later.find(table + " Table Minimum 1") != nullptr)) {
        reason = "The federal tax update file's section \"" + FederalEditionSection(section) + "\" does not carry the table \"" +
                 table + "\" as its first section does: an edition carries the same tables.";
        return false;
      }
    out.editions.push_back(std::move(later));
  }
  return true;
}

bool ReadFederalTaxFile(const std::string& path, FederalTaxFile& out, std::string& reason) {
  out = {};
  std::string text;
  if (!rt::fileExists(path) || rt::fileSize(path) <= 0 || !rt::readFile(path, text)) {
    reason = "The federal tax update file was not received.";
    return false;
  }
  return ReadFederalTaxText(text, out, reason);
}

int FetchFederalTaxFile(FederalTaxFile& out, std::string& reason) {
  const std::string folder = FederalTaxFolder();
  const std::string probe = fedJoin(folder, "zlink.cv"), file = fedJoin(folder, "FedTax.ini");
  std::string base = FederalTaxServer();
  while (!base.empty() && base.back() == '/') base.pop_back();
  auto fetch = [&](const char* path, const std::string& target) {
    rt::removeFile(target);
    if (base.rfind("file://", 0) == 0) {
      const std::string source = base.substr(7) + path;
      if (rt::fileExists(source) && !rt::isFolder(source)) rt::copyFile(source, target);
    } else {
      DownloadUrlToFile(base + path, target);
    }
    return rt::fileExists(target);
  };
  if (!fetch("/zlink.cv", probe)) return 1;
  const bool arrived = fetch("/FedTax.ini", file) && rt::fileSize(file) > 0;
  if (ReadFederalTaxFile(file, out, reason)) return 0;
  return arrived ? 3 : 2;
}

bool BuildFederalTaxQueue(const FederalTaxFile& file) {
  FederalTaxQueue.free();
  db::File& sys = SYS.file();
  for (const FederalKey& k : FederalCompanyKeys()) {
    const rt::Decimal current = sys.fieldRef(k.field).get().toDecimal();
    const rt::Decimal* u = file.find(k.key);
    const rt::Decimal updated = u ? *u : (std::string(k.key) == "Social Security Wage Limit" ? current : rt::Decimal());
    fedRow(k.key, current, fedTextOf(k.kind, current), updated, fedTextOf(k.kind, updated));
  }
  // Each edition's tables: the first's, then each later edition of the file's, then the company's later
  // editions the file does not carry (their lines show 0 as updated: the update removes them). A federal
  // table the company lacks is listed after the others with no lines: the file's lines show as new, and
  // the update makes the table. A table the file does not carry (one of the optional ones) is left out:
  // the update leaves it alone.
  FederalTaxQueueEditions.clear();
  auto editionRows = [&](long day, const FederalTaxFile* edition) {
    std::vector<FedTable> tables;
    for (const FedTable& t : fedTablesOf(day))
      if (!edition || fedRequired(t.name) || edition->find(t.name + " Table Minimum 1")) tables.push_back(t);
    if (edition)
      for (const std::string& name : FederalTableNames())
        if ((fedRequired(name) || edition->find(name + " Table Minimum 1")) &&
            std::none_of(tables.begin(), tables.end(), [&](const FedTable& t) { return t.name == name; }))
          tables.push_back({name, 0, day});
    for (const FedTable& t : tables) {
      const auto lines = t.id ? fedLinesOf(t.id) : std::vector<std::pair<rt::Decimal, double>>{};
      int n = 0;
      auto updatedOf = [&](const std::string& key) {
        const rt::Decimal* v = edition ? edition->find(key) : nullptr;
        return v ? *v : rt::Decimal();
      };
      for (const auto& [minimum, rate] : lines) {
        ++n;
        const std::string mk = t.name + " Table Minimum " + std::to_string(n);
        const std::string rk = t.name + " Table Rate " + std::to_string(n);
        const rt::Decimal r = rt::Decimal::fromDouble(rate, 4);
        fedRow(FederalEditionKey(day, mk), minimum, FederalAmountText(minimum), updatedOf(mk), FederalAmountText(updatedOf(mk)));
        fedRow(FederalEditionKey(day, rk), r, FederalBracketRateText(r), updatedOf(rk), FederalBracketRateText(updatedOf(rk)));
      }
      for (int m = n + 1; m <= kFedMaxLines && edition; ++m) {
        const std::string mk = t.name + " Table Minimum " + std::to_string(m);
        const std::string rk = t.name + " Table Rate " + std::to_string(m);
        if (!edition->find(mk)) continue;
        fedRow(FederalEditionKey(day, mk), rt::Decimal(), "0", updatedOf(mk), FederalAmountText(updatedOf(mk)));
        fedRow(FederalEditionKey(day, rk), rt::Decimal(), "0", updatedOf(rk), FederalBracketRateText(updatedOf(rk)));
      }
    }
  };
  editionRows(0, &file);
  for (const FederalTaxFile& e : file.editions) {
    editionRows(e.effectiveDate, &e);
    FederalTaxQueueEditions.push_back(e.effectiveDate);
  }
  std::vector<long> gone;
  for (const FedTable& t : fedTables())
    if (t.effective != 0 &&
        std::find(FederalTaxQueueEditions.begin(), FederalTaxQueueEditions.end(), t.effective) == FederalTaxQueueEditions.end() &&
        std::find(gone.begin(), gone.end(), t.effective) == gone.end())
      gone.push_back(t.effective);
  std::sort(gone.begin(), gone.end());
  for (long day : gone) editionRows(day, nullptr);
  bool changed = false;
  const long buttonFace = 0x80000000L + 15;
  for (long i = 1; i <= FederalTaxQueue.records(); ++i) {
    FederalTaxQueue.get(i);
    const long bg = i % 2 == 0 ? buttonFace : -1;
    const bool differs = FederalTaxQueue->FTQCURRENT.clip() != FederalTaxQueue->FTQUPDATED.clip();
    const long fg = differs ? 0x0000FF : -1, sfg = differs ? 0xC8C8FF : -1;
    changed = changed || differs;
    FederalTaxQueue->FTQDESCRIPTIONFC = FederalTaxQueue->FTQCURRENTFC = FederalTaxQueue->FTQUPDATEDFC = fg;
    FederalTaxQueue->FTQDESCRIPTIONSFC = FederalTaxQueue->FTQCURRENTSFC = FederalTaxQueue->FTQUPDATEDSFC = sfg;
    FederalTaxQueue->FTQDESCRIPTIONBC = FederalTaxQueue->FTQCURRENTBC = FederalTaxQueue->FTQUPDATEDBC = bg;
    FederalTaxQueue->FTQDESCRIPTIONSBC = FederalTaxQueue->FTQCURRENTSBC = FederalTaxQueue->FTQUPDATEDSBC = -1;
    FederalTaxQueue.put();
  }
  return changed;
}

bool CheckFederalTaxUpdate(std::string* reason, int* fetched) {
  FederalTaxFile file;
  std::string why;
  const int rc = FetchFederalTaxFile(file, why);
  if (reason) *reason = why;
  if (fetched) *fetched = rc;
  if (rc != 0) return false;
  MOD.TABLEEFFECTIVEDATE = file.effectiveDate;
  return BuildFederalTaxQueue(file);
}

std::vector<FederalLines> ApplyFederalTaxQueue() {
  db::File& sys = SYS.file();
  auto rowOf = [](const std::string& key) -> bool {
    for (long i = 1; i <= FederalTaxQueue.records(); ++i) {
      FederalTaxQueue.get(i);
      if (FederalTaxQueue->FTQDESCRIPTION.clip() == key) return true;
    }
    return false;
  };
  for (const FederalKey& k : FederalCompanyKeys()) {
    if (!rowOf(k.key)) continue;
    const rt::Decimal cur = FederalTaxQueue->FTQCURRENTVALUE.value(), upd = FederalTaxQueue->FTQUPDATEDVALUE.value();
    if (cur.round(4) == upd.round(4)) continue;
    sys.fieldRef(k.field).set(k.kind == 2 ? rt::Value(upd.round(0)) : rt::Value(upd));
  }
  // The first edition's lines, then each later edition's the list carries.
  std::vector<long> days = {0};
  days.insert(days.end(), FederalTaxQueueEditions.begin(), FederalTaxQueueEditions.end());
  std::vector<FederalLines> editions;
  for (long day : days) {
    FederalLines& lines = editions.emplace_back();
    lines.effective = day;
    for (const std::string& name : FederalTableNames()) {
      if (!fedRequired(name) && !rowOf(FederalEditionKey(day, name + " Table Minimum 1"))) continue;
      auto& out = lines.of(name);
      for (int n = 1; n <= kFedMaxLines; ++n) {
        const std::string mk = FederalEditionKey(day, name + " Table Minimum " + std::to_string(n));
        if (!rowOf(mk)) continue;
        const rt::Decimal minimum = FederalTaxQueue->FTQUPDATEDVALUE.value().round(0);
        const std::string rk = FederalEditionKey(day, name + " Table Rate " + std::to_string(n));
        const double rate = rowOf(rk) ? FederalTaxQueue->FTQUPDATEDVALUE.value().toDouble() : 0.0;
        if (minimum.isZero() && rate == 0.0) continue;
        out.emplace_back(minimum, rate);
      }
    }
  }
  return editions;
}

bool WriteFederalLines(const FederalLines& lines) {
  bool ok = true;
  std::vector<FedTable> tables = fedTablesOf(lines.effective);
  // A federal table the company lacks is made, so that the update's lines are not lost; one of a later
  // edition takes the standard deduction and marital status of the first edition's table of its name.
  for (const auto& carried : lines.tables) {
    const std::string& name = carried.first;
    if (carried.second.empty() || !fedNamed(name) ||
        std::any_of(tables.begin(), tables.end(), [&](const FedTable& t) { return t.name == name; }))
      continue;
    PRTAXTBL_Record first{};
    bool hasFirst = false;
    if (lines.effective != 0)
      for (const FedTable& t : fedTablesOf(0))
        if (t.name == name) {
          PRTT.TableID = t.id;
          hasFirst = db::get(PRTT.KEYTABLEID);
          if (hasFirst) first = PRTT.record();
          break;
        }
    db::clear(PRTT);
    if (!db::primeAutoNumber(PRTT.KEYTABLEID)) return false;
    PRTT.StateID = "US";
    PRTT.TableName = name;
    PRTT.EffectiveDate = lines.effective;
    if (hasFirst) {
      PRTT.StDedAmt = first.StDedAmt.value();
      PRTT.FederalMaritalStatus = first.FederalMaritalStatus.clip();
    }
    if (!db::add(PRTT)) return false;
    tables.push_back({name, PRTT.TableID, lines.effective});
  }
  for (const FedTable& t : tables) {
    const FederalLines::Lines* carried = lines.find(t.name);
    if (!carried) continue;   // a table the lines do not carry keeps its own
    std::vector<long long> rows;
    db::clear(PRTI);
    PRTI.TableID = t.id;
    if (db::set(PRTI.KEYTABLEID, 1))
      while (db::next(PRTI) && PRTI.TableID == t.id) rows.push_back(db::position(PRTI));
    for (long long p : rows)
      if (!db::getPosition(PRTI, p) || !db::del(PRTI)) ok = false;
    for (const auto& [minimum, rate] : *carried) {
      db::clear(PRTI);
      if (!db::primeAutoNumber(PRTI.KEYRECORDID)) return false;
      PRTI.TableID = t.id;
      PRTI.Type = 0;
      PRTI.Minimum = minimum;
      PRTI.Rate = rate;
      if (!db::add(PRTI)) ok = false;
    }
  }
  return ok;
}

bool RemoveFederalEditions(const std::vector<FederalLines>& editions) {
  const db::OpenTables opened({&PRE.file()});
  for (const FedTable& t : fedTables()) {
    if (t.effective == 0 ||
        std::any_of(editions.begin(), editions.end(), [&](const FederalLines& e) { return e.effective == t.effective; }))
      continue;
    std::vector<long long> rows;
    db::clear(PRTI);
    PRTI.TableID = t.id;
    if (db::set(PRTI.KEYTABLEID, 1))
      while (db::next(PRTI) && PRTI.TableID == t.id) rows.push_back(db::position(PRTI));
    for (long long p : rows)
      if (!db::getPosition(PRTI, p) || !db::del(PRTI)) return false;
    PRTT.TableID = t.id;
    if (!db::get(PRTT.KEYTABLEID) || !db::del(PRTT)) return false;
    // An employee on the removed edition takes the first edition's table of its name.
    std::uint16_t first = 0;
    for (const FedTable& f : fedTablesOf(0))
      if (f.name == t.name) first = f.id;
    if (first == 0) continue;
    std::vector<long long> employees;
    db::clear(PRE);
    if (db::set(PRE.file()))
      while (db::next(PRE))
        if (PRE.TaxTable == t.id) employees.push_back(db::position(PRE));
    for (long long p : employees) {
      if (!db::getPosition(PRE, p)) return false;
      PRE.TaxTable = first;
      if (!db::put(PRE)) return false;
    }
  }
  return true;
}

std::string ExportFederalTaxValues(long effectiveDate, const std::vector<FederalLines>* pending) {
  const std::string file = fedJoin(FederalTaxFolder(), "FedTax.ini");
  rt::removeFile(file);
  std::string section = kFedSection;
  auto put = [&](const std::string& key, const std::string& value) { return rt::putIni(section, key, value, file); };
  bool ok = put("Effective Date", rt::clip(rt::format(static_cast<long long>(effectiveDate), "@d4")));
  ok = put("Effective Date Code", std::to_string(effectiveDate)) && ok;
  db::File& sys = SYS.file();
  for (const FederalKey& k : FederalCompanyKeys()) ok = put(k.key, fedPlain(sys.fieldRef(k.field).get().toDecimal())) && ok;
  int entries = 2 + static_cast<int>(FederalCompanyKeys().size());
  // The editions: the first in the first section, each later one (by its day) in a section of its own.
  std::vector<long> days = {0};
  for (const FedTable& t : fedTables())
    if (std::find(days.begin(), days.end(), t.effective) == days.end()) days.push_back(t.effective);
  if (pending) {
    days = {0};
    for (const FederalLines& e : *pending)
      if (e.effective != 0) days.push_back(e.effective);
  }
  std::sort(days.begin(), days.end());
  for (std::size_t i = 0; i < days.size(); ++i) {
    const long day = days[i];
    if (i > 0) {
      section = FederalEditionSection(static_cast<int>(i) + 1);
      ok = put("Effective Date", rt::clip(rt::format(static_cast<long long>(day), "@d4"))) && ok;
      ok = put("Effective Date Code", std::to_string(day)) && ok;
      entries += 2;
    }
    const FederalLines* held = nullptr;
    if (pending)
      for (const FederalLines& e : *pending)
        if (e.effective == day) held = &e;
    std::vector<FedTable> tables = fedTablesOf(day);
    if (held)
      for (const auto& carried : held->tables)
        if (std::none_of(tables.begin(), tables.end(), [&](const FedTable& t) { return t.name == carried.first; }))
          tables.push_back({carried.first, 0, day});
    for (const FedTable& t : tables) {
      int n = 0;
      const FederalLines::Lines* lines = held ? held->find(t.name) : nullptr;
      const auto written = lines ? *lines : t.id ? fedLinesOf(t.id) : FederalLines::Lines{};
      for (const auto& [minimum, rate] : written) {
        ++n;
        ok = put(t.name + " Table Minimum " + std::to_string(n), fedPlain(minimum)) && ok;
        ok = put(t.name + " Table Rate " + std::to_string(n), fedPlain(rate)) && ok;
        entries += 2;
      }
    }
  }
  // The last line counts the entries before it: a reader knows the file whole.
  ok = put(kFederalEntryCountKey, std::to_string(entries)) && ok;
  return ok ? file : std::string();
}

}  // namespace cvnpr
