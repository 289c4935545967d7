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
// their numbers.
struct FedTable {
  std::string name;
  std::uint16_t id;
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
      if (fedNamed(name)) out.push_back({name, PRTT.TableID});
    }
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

// A settings file is taken whole or not at all, and only as it was written: its section's entries
// one to a line, each a key the program knows, once, the last one "Entry Count" counting the entries
// before it (a file cut short, at any line, ends without it). Then the first value that is missing, not
// a number, out of its range or with more decimal places than its field keeps, and the first bracket
// line out of place (a minimum without its rate or the other way, a line after a missing one, a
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
  // ---- the entries, line by line
  std::vector<FedEntry> entries;
  std::map<std::string, std::size_t> byKey;   // upper-case key -> its entry
  bool inSection = false, sectionSeen = false;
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
      inSection = rt::upper(rt::trim(trimmed.substr(1, trimmed.size() - 2))) == rt::upper(kFedSection);
      if (inSection) sectionSeen = true;
      if (!inSection && sectionSeen) {
        reason = "The federal tax update file's line " + std::to_string(number) + " holds \"" + trimmed +
                 "\": the file has one section, \"" + kFedSection + "\".";
        return false;
      }
      continue;
    }
    if (!inSection) {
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
    if (const auto twice = byKey.find(rt::upper(e.key)); twice != byKey.end()) {
      reason = holds(e) + ": \"" + e.key + "\" is on its line " + std::to_string(entries[twice->second].line) + " too.";
      return false;
    }
    byKey.emplace(rt::upper(e.key), entries.size());
    entries.push_back(std::move(e));
  }
  if (!sectionSeen || entries.empty()) {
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
  // ---- the values
  auto entryOf = [&](const std::string& key) -> const FedEntry* {
    const auto it = byKey.find(rt::upper(key));
    return it == byKey.end() ? nullptr : &entries[it->second];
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
    reason = "The federal tax update file has no value for \"" + key + "\".";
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
  for (const std::string& table : FederalTableNames()) {
    {
      // The table's withholding worksheet adjustment (Worksheet 1A's line 1g), when the file carries it.
      rt::Decimal adjustment, low, high;
      bool has = false;
      fedRange(PRTT.file(), "StDedAmt", false, low, high);
      if (!readNumber(table + " Table Worksheet Adjustment", adjustment, has, low, high, fedPlacesOf(PRTT.file(), "StDedAmt")))
        return false;
      if (has) out.values.emplace_back(table + " Table Worksheet Adjustment", adjustment);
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
        reason = holds(*entryOf(rk)) + " but no value for \"" + mk + "\".";
        return false;
      }
      if (lines != n - 1) {
        reason = holds(*entryOf(mk)) + " but no value for \"" + table + " Table Minimum " + std::to_string(n - 1) + "\".";
        return false;
      }
      if (n > 1 && minimum <= previous) {
        reason = holds(*entryOf(mk)) + ", which is not above the minimum of line " + std::to_string(n - 1) + " (" +
                 previous.toString() + ").";
        return false;
      }
      previous = minimum;
      lines = n;
      out.values.emplace_back(mk, minimum);
      out.values.emplace_back(rk, rate);
    }
    if (lines == 0 && fedRequired(table)) {
      reason = "The federal tax update file has no withholding table lines.";
      return false;
    }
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
  fetch("/FedTax.ini", file);
  return ReadFederalTaxFile(file, out, reason) ? 0 : 2;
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
  // A federal table the company lacks is listed after the others with no lines: the file's lines
  // show as new, and the update makes the table.
  // A table the file does not carry (one of the optional ones) is left out: the update leaves it alone.
  std::vector<FedTable> tables;
  for (const FedTable& t : fedTables())
    if (fedRequired(t.name) || file.find(t.name + " Table Minimum 1")) tables.push_back(t);
  for (const std::string& name : FederalTableNames())
    if ((fedRequired(name) || file.find(name + " Table Minimum 1")) &&
        std::none_of(tables.begin(), tables.end(), [&](const FedTable& t) { return t.name == name; }))
      tables.push_back({name, 0});
  for (const FedTable& t : tables) {
    const auto lines = t.id ? fedLinesOf(t.id) : std::vector<std::pair<rt::Decimal, double>>{};
    int n = 0;
    auto updatedOf = [&](const std::string& key) {
      const rt::Decimal* v = file.find(key);
      return v ? *v : rt::Decimal();
    };
    for (const auto& [minimum, rate] : lines) {
      ++n;
      const std::string mk = t.name + " Table Minimum " + std::to_string(n);
      const std::string rk = t.name + " Table Rate " + std::to_string(n);
      const rt::Decimal r = rt::Decimal::fromDouble(rate, 4);
      fedRow(mk, minimum, FederalAmountText(minimum), updatedOf(mk), FederalAmountText(updatedOf(mk)));
      fedRow(rk, r, FederalBracketRateText(r), updatedOf(rk), FederalBracketRateText(updatedOf(rk)));
    }
    for (int m = n + 1; m <= kFedMaxLines; ++m) {
      const std::string mk = t.name + " Table Minimum " + std::to_string(m);
      const std::string rk = t.name + " Table Rate " + std::to_string(m);
      if (!file.find(mk)) continue;
      fedRow(mk, rt::Decimal(), "0", updatedOf(mk), FederalAmountText(updatedOf(mk)));
      fedRow(rk, rt::Decimal(), "0", updatedOf(rk), FederalBracketRateText(updatedOf(rk)));
    }
  }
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

bool CheckFederalTaxUpdate(std::string* reason) {
  FederalTaxFile file;
  std::string why;
  const int rc = FetchFederalTaxFile(file, why);
  if (reason) *reason = why;
  if (rc != 0) return false;
  MOD.TABLEEFFECTIVEDATE = file.effectiveDate;
  return BuildFederalTaxQueue(file);
}

FederalLines ApplyFederalTaxQueue() {
  FederalLines lines;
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
  for (const std::string& name : FederalTableNames()) {
    if (!fedRequired(name) && !rowOf(name + " Table Minimum 1")) continue;
    auto& out = lines.of(name);
    for (int n = 1; n <= kFedMaxLines; ++n) {
      const std::string mk = name + " Table Minimum " + std::to_string(n);
      if (!rowOf(mk)) continue;
      const rt::Decimal minimum = FederalTaxQueue->FTQUPDATEDVALUE.value().round(0);
      const std::string rk = name + " Table Rate " + std::to_string(n);
      const double rate = rowOf(rk) ? FederalTaxQueue->FTQUPDATEDVALUE.value().toDouble() : 0.0;
      if (minimum.isZero() && rate == 0.0) continue;
      out.emplace_back(minimum, rate);
    }
  }
  return lines;
}

bool WriteFederalLines(const FederalLines& lines) {
  bool ok = true;
  std::vector<FedTable> tables = fedTables();
  // A federal table the company lacks is made, so that the update's lines are not lost.
  for (const auto& carried : lines.tables) {
    const std::string& name = carried.first;
    if (carried.second.empty() || !fedNamed(name) ||
        std::any_of(tables.begin(), tables.end(), [&](const FedTable& t) { return t.name == name; }))
      continue;
    db::clear(PRTT);
    if (!db::primeAutoNumber(PRTT.KEYTABLEID)) return false;
    PRTT.StateID = "US";
    PRTT.TableName = name;
    if (!db::add(PRTT)) return false;
    tables.push_back({name, PRTT.TableID});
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

std::string ExportFederalTaxValues(long effectiveDate, const FederalLines* pending) {
  const std::string file = fedJoin(FederalTaxFolder(), "FedTax.ini");
  rt::removeFile(file);
  auto put = [&](const std::string& key, const std::string& value) { return rt::putIni(kFedSection, key, value, file); };
  bool ok = put("Effective Date", rt::clip(rt::format(static_cast<long long>(effectiveDate), "@d4")));
  ok = put("Effective Date Code", std::to_string(effectiveDate)) && ok;
  db::File& sys = SYS.file();
  for (const FederalKey& k : FederalCompanyKeys()) ok = put(k.key, fedPlain(sys.fieldRef(k.field).get().toDecimal())) && ok;
  std::vector<FedTable> tables = fedTables();
  if (pending)
    for (const auto& carried : pending->tables)
      if (std::none_of(tables.begin(), tables.end(), [&](const FedTable& t) { return t.name == carried.first; }))
        tables.push_back({carried.first, 0});
  int entries = 2 + static_cast<int>(FederalCompanyKeys().size());
  for (const FedTable& t : tables) {
    int n = 0;
    const FederalLines::Lines* held = pending ? pending->find(t.name) : nullptr;
    const auto lines = held ? *held : t.id ? fedLinesOf(t.id) : FederalLines::Lines{};
    for (const auto& [minimum, rate] : lines) {
      ++n;
      ok = put(t.name + " Table Minimum " + std::to_string(n), fedPlain(minimum)) && ok;
      ok = put(t.name + " Table Rate " + std::to_string(n), fedPlain(rate)) && ok;
      entries += 2;
    }
  }
  // The last line counts the entries before it: a reader knows the file whole.
  ok = put(kFederalEntryCountKey, std::to_string(entries)) && ok;
  return ok ? file : std::string();
}

}  // namespace cvnpr
