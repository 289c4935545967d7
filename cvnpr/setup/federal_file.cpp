#include "cvnpr/setup/federal_file.h"

#include <algorithm>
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

// A settings file is taken whole or not at all: the first value that is missing, not a number or out of
// its range, and the first bracket line out of place (a minimum without its rate or the other way, a
// line after a missing one, a minimum not above the one before), refuses the file with that line named.
bool ReadFederalTaxFile(const std::string& path, FederalTaxFile& out, std::string& reason) {
  out = {};
  if (!rt::fileExists(path) || rt::fileSize(path) <= 0) {
    reason = "The federal tax update file was not received.";
    return false;
  }
  const std::string missing = "\x01";
  std::string section = kFedSection;   // the section being read: the first, or a later edition's
  auto line = [&](const std::string& key, const std::string& text) {
    return "\"" + key + "=" + text + "\"" + (section == kFedSection ? "" : " in its section \"" + section + "\"");
  };
  // Reads a value: false (reason set) when it is not a number or lies outside [low, high]; present is
  // false for an absent key or an empty value.
  auto readNumber = [&](const std::string& key, rt::Decimal& v, bool& present, const rt::Decimal& low,
                        const rt::Decimal& high, int places) {
    std::string text = rt::clip(rt::getIni(section, key, missing, path));
    present = text != missing && !text.empty();
    if (!present) return true;
    rt::Decimal d;
    if (!rt::Decimal::parse(text, d)) {
      reason = "The federal tax update file holds " + line(key, text) + ": that is not a number.";
      return false;
    }
    const rt::Decimal stored = d.round(places);
    if (stored < low || stored > high) {
      reason = "The federal tax update file holds " + line(key, text) + ": the value must lie between " + low.toString() +
               " and " + high.toString() + ".";
      return false;
    }
    v = d.round(4);
    return true;
  };
  auto noValue = [&](const std::string& key) {
    reason = "The federal tax update file has no value for \"" + key + "\"" +
             (section == kFedSection ? "" : " in its section \"" + section + "\"") + ".";
    return false;
  };
  bool present = false;
  rt::Decimal date;
  if (!readNumber("Effective Date Code", date, present, rt::Decimal(), rt::Decimal(rt::date(12, 31, 9999)), 0)) return false;
  if (!present) {
    if (rt::getIni(kFedSection, "Effective Date Code", missing, path) == missing &&
        rt::getIni(kFedSection, "Medicare Rate", missing, path) == missing) {
      reason = "The file received is not a federal tax update file.";
      return false;
    }
    return noValue("Effective Date Code");
  }
  out.effectiveDate = static_cast<long>(date.round(0).toInt());
  for (const FederalKey& k : FederalCompanyKeys()) {
    rt::Decimal v, low, high;
    fedRange(SYS.file(), k.field, k.kind == 1, low, high);
    const int i = SYS.file().desc().findField(k.field);
    const int places = i >= 0 ? SYS.file().desc().fields[static_cast<std::size_t>(i)].places : 0;
    if (!readNumber(k.key, v, present, low, high, k.kind == 2 ? 0 : places)) return false;
    if (!present && std::string(k.key) != "Social Security Wage Limit") return noValue(k.key);
    if (present) out.values.emplace_back(k.key, v);
  }
  rt::Decimal minLow, minHigh, rateLow, rateHigh;
  fedRange(PRTI.file(), "Minimum", false, minLow, minHigh);
  fedRange(PRTI.file(), "Rate", true, rateLow, rateHigh);
  // The tables of the section being read into `values`: each one's worksheet adjustment and its lines.
  auto readTables = [&](std::vector<std::pair<std::string, rt::Decimal>>& values) {
    for (const std::string& table : FederalTableNames()) {
      {
        // The table's withholding worksheet adjustment (Worksheet 1A's line 1g), when the file carries it.
        rt::Decimal adjustment, low, high;
        bool has = false;
        fedRange(PRTT.file(), "StDedAmt", false, low, high);
        if (!readNumber(table + " Table Worksheet Adjustment", adjustment, has, low, high, 2)) return false;
        if (has) values.emplace_back(table + " Table Worksheet Adjustment", adjustment);
      }
      int lines = 0;   // the lines read so far, from 1 without a gap
      rt::Decimal previous;
      for (int n = 1; n <= kFedMaxLines; ++n) {
        const std::string mk = table + " Table Minimum " + std::to_string(n), rk = table + " Table Rate " + std::to_string(n);
        rt::Decimal minimum, rate;
        bool hasMinimum = false, hasRate = false;
        if (!readNumber(mk, minimum, hasMinimum, minLow, minHigh, 0)) return false;
        if (!readNumber(rk, rate, hasRate, rateLow, rateHigh, 4)) return false;
        if (!hasMinimum && !hasRate) continue;
        const std::string mText = rt::clip(rt::getIni(section, mk, "", path));
        const std::string rText = rt::clip(rt::getIni(section, rk, "", path));
        if (!hasRate) return noValue(rk);
        if (!hasMinimum) {
          reason = "The federal tax update file holds " + line(rk, rText) + " but no value for \"" + mk + "\".";
          return false;
        }
        if (lines != n - 1) {
          reason = "The federal tax update file holds " + line(mk, mText) + " but no value for \"" + table +
                   " Table Minimum " + std::to_string(n - 1) + "\".";
          return false;
        }
        if (n > 1 && minimum.round(0) <= previous.round(0)) {
          reason = "The federal tax update file holds " + line(mk, mText) + ", which is not above the minimum of line " +
                   std::to_string(n - 1) + " (" + previous.toString() + ").";
          return false;
        }
        previous = minimum;
        lines = n;
        values.emplace_back(mk, minimum);
        values.emplace_back(rk, rate);
      }
      if (lines == 0 && fedRequired(table)) {
        reason = std::string("The federal tax update file has no withholding table lines") +
                 (section == kFedSection ? "" : " of \"" + table + "\" in its section \"" + section + "\"") + ".";
        return false;
      }
    }
    return true;
  };
  if (!readTables(out.values)) return false;
  // The later editions of the year's tables, each in a section of its own ("Federal Taxes Edition 2" ...),
  // numbered from 2 without a gap: its day, after the one before it, and the lines of the tables the
  // first section carries; the year's company values are the first section's alone.
  const std::string editionStem = std::string(kFedSection) + " Edition ";
  std::vector<int> numbers;
  for (const std::string& name : rt::iniSections(path)) {
    if (name.size() <= editionStem.size() || !rt::equalNoCase(name.substr(0, editionStem.size()), editionStem)) continue;
    const std::string n = name.substr(editionStem.size());
    if (!std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }) || n.size() > 2) {
      reason = "The federal tax update file holds a section \"" + name + "\", which names no edition by its number.";
      return false;
    }
    numbers.push_back(std::atoi(n.c_str()));
  }
  std::sort(numbers.begin(), numbers.end());
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i] != static_cast<int>(i) + 2) {
      reason = "The federal tax update file holds the section \"" + FederalEditionSection(numbers[i]) + "\" but no section \"" +
               FederalEditionSection(static_cast<int>(i) + 2) + "\".";
      return false;
    }
    section = FederalEditionSection(numbers[i]);
    FederalTaxFile edition;
    if (!readNumber("Effective Date Code", date, present, rt::Decimal(), rt::Decimal(rt::date(12, 31, 9999)), 0)) return false;
    if (!present) return noValue("Effective Date Code");
    edition.effectiveDate = static_cast<long>(date.round(0).toInt());
    const long before = out.editions.empty() ? out.effectiveDate : out.editions.back().effectiveDate;
    if (edition.effectiveDate <= before) {
      reason = "The federal tax update file holds " +
               line("Effective Date Code", rt::clip(rt::getIni(section, "Effective Date Code", "", path))) +
               ", which is not after the effective date of the edition before it.";
      return false;
    }
    for (const FederalKey& k : FederalCompanyKeys())
      if (const std::string text = rt::clip(rt::getIni(section, k.key, missing, path)); text != missing) {
        reason = "The federal tax update file holds " + line(k.key, text) +
                 ": an edition carries only its withholding tables, the year's rates are the first section's.";
        return false;
      }
    if (!readTables(edition.values)) return false;
    for (const std::string& table : FederalTableNames())
      if ((out.find(table + " Table Minimum 1") != nullptr) != (edition.find(table + " Table Minimum 1") != nullptr)) {
        reason = "The federal tax update file's section \"" + section + "\" does not carry the table \"" + table +
                 "\" as its first section does: an edition carries the same tables.";
        return false;
      }
    out.editions.push_back(std::move(edition));
  }
  return true;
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

bool CheckFederalTaxUpdate(std::string* reason) {
  FederalTaxFile file;
  std::string why;
  const int rc = FetchFederalTaxFile(file, why);
  if (reason) *reason = why;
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
      }
    }
  }
  return ok ? file : std::string();
}

}  // namespace cvnpr
