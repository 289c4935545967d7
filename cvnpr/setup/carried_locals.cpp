// The localities carried beside the states' files (carried_locals.h): read once, checked whole.
#include "cvnpr/setup/carried_locals.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/employees/demo_company.h"
#include "cvnpr/setup/published_year.h"
#include "platform/data/tables.h"
#include "platform/gross/local_credit.h"
#include "platform/rt/datetime.h"
#include "platform/rt/decimal.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"

namespace cvnpr {

namespace {

constexpr const char* kClSuffix = ".locals.txt";

std::string clTrim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

using ClPairs = std::vector<std::pair<std::string, std::string>>;

bool clPairs(std::string_view text, ClPairs& out, std::string& bad) { return ReadSetupRowPairs(text, out, bad); }

std::string clFind(const ClPairs& pairs, std::string_view name) {
  for (const auto& [k, v] : pairs)
    if (rt::equalNoCase(k, name)) return v;
  return {};
}

bool clHas(const ClPairs& pairs, std::string_view name) {
  return std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) { return rt::equalNoCase(p.first, name); });
}

// Each field one of the table's, once, within what it holds and the rules its form applies
// (CarriedRowProblem, published_year.h).
bool clFields(db::File& f, const ClPairs& pairs, std::string& error) {
  error = CarriedRowProblem(f, pairs);
  return error.empty();
}

// The company's own fields of a locality, never carried.
const char* const kClCompanyFields[] = {"StateID", "TaxID", "WithholdingAccount", "WTDTax", "TaxVendorID", "TaxBatch",
                                        "TaxCreateNew", "CarriedYear"};

struct ClEntry {
  CarriedLocalityFile file;
  std::string error;
};

struct ClRegistry {
  bool loaded = false;
  int generation = -1;
  std::map<std::pair<int, std::string>, std::unique_ptr<ClEntry>> files;
};

std::mutex& clMutex() {
  static std::mutex m;
  return m;
}

bool clIsLocalsName(const std::string& name) {
  return name.size() > std::string(kClSuffix).size() &&
         rt::equalNoCase(name.substr(name.size() - std::string(kClSuffix).size()), kClSuffix);
}

// `unreadable`: the folder's file could not be read (its text is none).
void clAdd(ClRegistry& r, const std::string& name, const std::string& text, bool unreadable = false) {
  auto entry = std::make_unique<ClEntry>();
  if (unreadable) entry->error = name + ": the file cannot be read";
  if (unreadable || !ReadCarriedLocalityFile(name, text, entry->file, entry->error)) {
    // a refused file keeps its place by its name, so its state says why it is not carried
    const std::size_t slash = name.find_last_of("/\\");
    const std::string base = name.substr(slash == std::string::npos ? 0 : slash + 1);
    const std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash);
    const std::size_t up = folder.find_last_of("/\\");
    entry->file.state = rt::upper(base.substr(0, base.find('.')));
    entry->file.year = std::atoi(folder.substr(up == std::string::npos ? 0 : up + 1).c_str());
  }
  const std::pair<int, std::string> key{entry->file.year, entry->file.state};
  r.files[key] = std::move(entry);
}

ClRegistry& clLoaded() {
  static ClRegistry r;
  const std::lock_guard<std::mutex> lock(clMutex());
  const int generation = CarriedStatesGeneration();
  if (r.loaded && r.generation == generation) return r;
  r.loaded = true;
  r.generation = generation;
  r.files.clear();
  for (std::size_t i = 0; i < kCarriedStateTextCount; ++i)
    if (clIsLocalsName(kCarriedStateTexts[i].name)) clAdd(r, kCarriedStateTexts[i].name, kCarriedStateTexts[i].text);
  const std::string folder = CarriedStatesFolder();
  if (!folder.empty())
    for (const rt::DirEntry& year : rt::listFolder(rt::joinPath(folder, "*")))
      if (year.folder)
        for (const rt::DirEntry& f : rt::listFolder(rt::joinPath(rt::joinPath(folder, year.name), "*.txt"))) {
          if (!clIsLocalsName(f.name)) continue;
          const std::string path = rt::joinPath(rt::joinPath(folder, year.name), f.name);
          std::string text;
          const bool read = rt::readFile(path, text);
          clAdd(r, path, text, !read);   // unreadable: refused
        }
  return r;
}

}  // namespace

bool ReadCarriedLocalityFile(const std::string& name, const std::string& text, CarriedLocalityFile& out,
                             std::string& error) {
  out = CarriedLocalityFile();
  out.name = name;
  const std::size_t slash = name.find_last_of("/\\");
  const std::string base = name.substr(slash == std::string::npos ? 0 : slash + 1);
  const std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash);
  const std::size_t up = folder.find_last_of("/\\");
  const std::string yearText = folder.substr(up == std::string::npos ? 0 : up + 1);
  const std::string stateOfName = rt::upper(base.substr(0, base.find('.')));
  int line = 0;
  auto refuse = [&](const std::string& what) {
    error = name + (line ? ", line " + std::to_string(line) : std::string()) + ": " + what;
    return false;
  };
  if (!clIsLocalsName(base)) return refuse("the name does not end in \"" + std::string(kClSuffix) + "\"");
  if (yearText.size() != 4 || !std::all_of(yearText.begin(), yearText.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return refuse("the folder \"" + yearText + "\" is not a year");
  // whole first: a file cut short is named as such, not by what its broken last row lacks
  int endLine = 0;
  if (const std::string cut = CarriedFileNotWhole(text, endLine); !cut.empty()) {
    line = endLine;
    return refuse(cut);
  }
  bool header = false;
  std::string publication, edition;
  long effective = 0;
  std::set<std::string> ids, names;
  std::istringstream in(text);
  for (std::string raw; std::getline(in, raw);) {
    ++line;
    const std::string row = clTrim(raw);
    if (row.empty() || row[0] == '#') continue;
    if (std::any_of(row.begin(), row.end(), [](char c) { return static_cast<unsigned char>(c) < 32 && c != '\t'; }))
      return refuse("the row holds a character that is not text");
    const std::size_t space = row.find(' ');
    const std::string kind = row.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : row.substr(space + 1);
    ClPairs pairs;
    std::string bad;
    if (!clPairs(rest, pairs, bad)) return refuse("\"" + bad + "\" is not Name=value");
    if (!header) {
      if (kind != "LOCALS") return refuse("the first row is not the LOCALS row naming the state and the year");
      header = true;
      out.state = rt::upper(clFind(pairs, "State"));
      const std::string year = clFind(pairs, "Year");
      if (out.state != stateOfName) return refuse("the file is named for " + stateOfName + " but holds \"" + out.state + "\"");
      if (year != yearText) return refuse("the year \"" + year + "\" is not the year of its folder, " + yearText);
      out.year = std::atoi(year.c_str());
      const std::string with = clFind(pairs, "WithState");
      if (!with.empty() && with != "0" && with != "1") return refuse("WithState \"" + with + "\" is not 0 or 1");
      out.withState = with == "1";
      continue;
    }
    if (kind == "LOCALS") return refuse("a second LOCALS row");
    if (kind == "END") {
      if (line != endLine) return refuse("an END row above the file's last row");
      continue;
    }
    if (kind == "SOURCE") {
      publication = clFind(pairs, "Publication");
      edition = clFind(pairs, "Edition");
      const std::string day = clFind(pairs, "Effective");
      if (publication.empty() || edition.empty()) return refuse("the SOURCE row names no Publication and Edition");
      int y = 0, m = 0, d = 0;
      char more = 0;
      const bool read = std::sscanf(day.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &more) == 3;
      effective = read && m >= 1 && m <= 12 && d >= 1 && d <= 31 ? rt::date(m, d, y) : 0;
      if (!effective || rt::month(effective) != m || rt::day(effective) != d || y < out.year - 1 || y > out.year)
        return refuse("Effective \"" + day + "\" is not a day (YYYY-MM-DD) of " + yearText + " or the year before");
      continue;
    }
    if (kind == "PRLOCAL") {
      if (publication.empty()) return refuse("a locality above the first SOURCE row");
      if (!out.localities.empty() && out.localities.back().lines.empty())
        return refuse("the locality " + out.localities.back().id + " above has no line");
      if (!clFields(PRLO.file(), pairs, bad)) return refuse(bad);
      for (const char* own : kClCompanyFields)
        if (clHas(pairs, own)) return refuse(std::string(own) + " is the company's own, not carried");
      CarriedLocality l;
      l.id = rt::upper(clFind(pairs, "LocalID"));
      l.name = clFind(pairs, "LocalName");
      if (l.id.empty() || l.name.empty()) return refuse("the locality has no LocalID or no LocalName");
      if (!ids.insert(l.id).second) return refuse("a second locality " + l.id);
      if (!names.insert(rt::upper(l.name)).second) return refuse("a second locality named \"" + l.name + "\"");
      l.publication = publication;
      l.edition = edition;
      l.effective = effective;
      l.fields = rest;
      out.localities.push_back(std::move(l));
      continue;
    }
    if (kind == "PRTAXITM") {
      if (!clFields(PRTI.file(), pairs, bad)) return refuse(bad);
      for (const char* own : {"RecordID", "TableID"})
        if (clHas(pairs, own)) return refuse(std::string(own) + " on a locality's line");
      const std::string id = rt::upper(clFind(pairs, "LocalID"));
      if (out.localities.empty() || out.localities.back().id != id)
        return refuse("the line's locality \"" + id + "\" is not the locality above it");
      if (!clHas(pairs, "Minimum") || !clHas(pairs, "Rate")) return refuse("the line has no Minimum or no Rate");
      out.localities.back().lines.push_back(rest);
      continue;
    }
    return refuse("\"" + kind + "\" is not a row of a state's localities file");
  }
  line = 0;
  if (!header) return refuse("the file has no LOCALS row");
  if (out.localities.empty()) return refuse("the file carries no locality");
  if (out.localities.back().lines.empty()) return refuse("the locality " + out.localities.back().id + " has no line");
  return true;
}

const CarriedLocalityFile* CarriedLocalitiesOf(const std::string& state, int year, std::string& error) {
  error.clear();
  ClRegistry& r = clLoaded();
  const auto it = r.files.find({year, rt::upper(state)});
  if (it == r.files.end()) return nullptr;
  if (!it->second->error.empty()) {
    error = it->second->error;
    return nullptr;
  }
  return &it->second->file;
}

int LatestCarriedLocalityYear(const std::string& state, int year) {
  int latest = 0;
  for (const auto& [key, entry] : clLoaded().files)
    if (key.second == rt::upper(state) && key.first <= year && entry->error.empty()) latest = key.first;
  return latest;
}

std::string RefusedCarriedLocalities(const std::string& state, int year) {
  const int latest = LatestCarriedLocalityYear(state, year);
  std::string refused;
  for (const auto& [key, entry] : clLoaded().files)   // oldest first: the latest refused is kept
    if (key.second == rt::upper(state) && key.first > latest && key.first <= year && !entry->error.empty())
      refused = entry->error;
  return refused;
}

const CarriedLocality* FindCarriedLocality(const CarriedLocalityFile& file, const std::string& nameOrId,
                                           std::vector<const CarriedLocality*>* candidates) {
  if (candidates) candidates->clear();
  // the words typed, one blank between each, in capitals
  std::string wanted;
  for (char c : rt::upper(clTrim(nameOrId)))
    if (c != ' ' || (!wanted.empty() && wanted.back() != ' ')) wanted += c;
  if (wanted.empty()) return nullptr;
  for (const CarriedLocality& l : file.localities)
    if (rt::upper(l.name) == wanted) return &l;
  for (const CarriedLocality& l : file.localities)
    if (l.id == wanted) return &l;
  // the first words of a name, ending where a word of it ends
  std::vector<const CarriedLocality*> begun;
  for (const CarriedLocality& l : file.localities) {
    const std::string name = rt::upper(l.name);
    if (name.size() > wanted.size() && name.compare(0, wanted.size(), wanted) == 0 && name[wanted.size()] == ' ')
      begun.push_back(&l);
  }
  if (begun.size() == 1) return begun.front();
  if (candidates) *candidates = begun;
  return nullptr;
}

bool AddCarriedLocality(const CarriedLocalityFile& file, const CarriedLocality& locality, const std::string& account,
                        std::string& error) {
  DemoTables opened;
  if (!opened.open(PRLO.file()) || !opened.open(PRTI.file())) {
    error = "The localities cannot be opened: " + rt::error();
    return false;
  }
  const bool own = !db::inTransaction();
  if (own && !db::beginTransaction({&PRLO.file(), &PRTI.file()}, 5)) {
    error = "The locality cannot be written: " + rt::error();
    return false;
  }
  auto fail = [&](const std::string& why) {
    error = why;
    if (own && db::inTransaction()) db::rollback();
    return false;
  };
  db::clear(PRLO.file());
  PRLO.LocalID = locality.id;
  if (db::get(PRLO.KEYLOCALID))
    return fail("The company keeps a locality " + locality.id + " already (" + PRLO.LocalName.clip() + ", " +
                PRLO.StateID.clip() + "): the carried " + locality.name + " was not added");
  db::clear(PRLO.file());
  PRLO.TaxBase = "G";       // a new locality's defaults, as the locality form's
  PRLO.Cumulative = 1;
  if (!ApplySetupFields(PRLO.file(), locality.fields, error)) return fail(error);
  PRLO.LocalID = locality.id;
  PRLO.StateID = file.state;
  PRLO.WithholdingAccount = account;
  PRLO.CarriedYear = static_cast<std::uint16_t>(file.year);
  if (!db::add(PRLO.file())) return fail("The locality " + locality.id + " cannot be added: " + rt::error());
  for (const std::string& l : locality.lines) {
    db::clear(PRTI.file());
    if (!db::primeAutoNumber(PRTI.KEYRECORDID)) return fail("A line of " + locality.id + " cannot be numbered: " + rt::error());
    if (!ApplySetupFields(PRTI.file(), l, error)) return fail(error);
    PRTI.LocalID = locality.id;
    PRTI.TableID = 0;
    if (!db::add(PRTI.file())) return fail("A line of " + locality.id + " cannot be added: " + rt::error());
  }
  if (own && !db::commit()) {
    error = "The locality " + locality.id + " cannot be written: " + rt::error();
    return false;
  }
  return true;
}

namespace {

// What the company's locality `kept` becomes with the carried figures of `l`: the year's fields over a
// new locality's, the company's own back (its name, accounts, ids, vendor and week-to-date figure), and
// its lines, each as it is written (no number, no locality). False with `error` when a field is bad.
bool clTaken(const CarriedLocality& l, const PRLOCAL_Record& kept, int year, PRLOCAL_Record& out,
             std::vector<PRTAXITM_Record>& lines, std::string& error) {
  const PRLOCAL_Record keepBuffer = PRLO.record();
  const PRTAXITM_Record keepLine = PRTI.record();
  auto done = [&](bool ok) {
    PRLO.record() = keepBuffer;
    PRTI.record() = keepLine;
    return ok;
  };
  ClPairs pairs;
  std::string bad;
  if (!clPairs(l.fields, pairs, bad)) return (error = l.id + ": " + bad), done(false);
  std::string carried;
  for (const auto& [k, v] : pairs)
    if (!rt::equalNoCase(k, "LocalID") && !rt::equalNoCase(k, "LocalName")) carried += (carried.empty() ? "" : " | ") + k + "=" + v;
  db::clear(PRLO.file());
  PRLO.TaxBase = "G";
  PRLO.Cumulative = 1;
  if (!ApplySetupFields(PRLO.file(), carried, error)) return done(false);
  PRLO.Unused1 = kept.Unused1;
  PRLO.LocalID = kept.LocalID;
  PRLO.StateID = kept.StateID;
  PRLO.LocalName = kept.LocalName;
  PRLO.TaxID = kept.TaxID;
  PRLO.WithholdingAccount = kept.WithholdingAccount;
  PRLO.WTDTax = kept.WTDTax;
  PRLO.TaxVendorID = kept.TaxVendorID;
  PRLO.TaxBatch = kept.TaxBatch;
  PRLO.TaxCreateNew = kept.TaxCreateNew;
  PRLO.CarriedYear = static_cast<std::uint16_t>(year);
  out = PRLO.record();
  lines.clear();
  for (const std::string& line : l.lines) {
    db::clear(PRTI.file());
    if (!ApplySetupFields(PRTI.file(), line, error)) return done(false);
    PRTI.LocalID = kept.LocalID;
    PRTI.TableID = 0;
    lines.push_back(PRTI.record());
  }
  return done(true);
}

// A line's figures, as compared: its kind, minimum, rate, amount and published tax.
std::string clLineFigures(const PRTAXITM_Record& r) {
  const PRTAXITM_Record keep = PRTI.record();
  PRTI.record() = r;
  char rate[40];
  std::snprintf(rate, sizeof rate, "%.10g", double(PRTI.Rate));
  const std::string out = std::to_string(int(PRTI.Type)) + "|" + PRTI.Minimum.value().toString() + "|" + rate + "|" +
                          PRTI.Amount.value().toString() + "|" + PRTI.BaseTax.value().toString();
  PRTI.record() = keep;
  return out;
}

// The company's lines of the locality `id` (its schedule, TableID 0): their positions.
std::vector<long long> clLinePositions(const std::string& id) {
  std::vector<long long> rows;
  db::clear(PRTI.file());
  PRTI.LocalID = id;
  if (db::set(PRTI.KEYLOCALID, PRTI.KEYLOCALID))
    while (db::next(PRTI.file()) && rt::upper(PRTI.LocalID.clip()) == id)
      if (PRTI.TableID == 0) rows.push_back(db::position(PRTI.file()));
  return rows;
}

// A line of the locality's rules for its residents (a residence credit, a resident's rate less the work
// locality's, the residence's tax first), which a company whose locality took the year's figures before the
// file carried it has to be given.
bool clRuleLine(int type) {
  return type == suite::pay::kLocalLineResidenceCredit || type == suite::pay::kLocalLineResidentRateLessWork ||
         type == suite::pay::kLocalLineResidenceTaxFirst;
}

// The carried locality's rule lines of a kind the company's locality `id` keeps no line of.
std::vector<std::string> clMissingRuleLines(const CarriedLocality& l, const std::string& id) {
  std::set<int> kept;
  const PRTAXITM_Record keep = PRTI.record();
  for (long long p : clLinePositions(id))
    if (db::getPosition(PRTI.file(), p)) kept.insert(int(PRTI.Type));
  PRTI.record() = keep;
  std::vector<std::string> missing;
  for (const std::string& line : l.lines) {
    ClPairs pairs;
    std::string bad;
    if (!clPairs(line, pairs, bad)) continue;
    const int type = std::atoi(clFind(pairs, "Type").c_str());
    if (clRuleLine(type) && !kept.count(type)) missing.push_back(line);
  }
  return missing;
}

}  // namespace

bool ReplaceCarriedLocalities(const std::string& state, int year, int& replaced, std::string& error) {
  replaced = 0;
  const std::string code = rt::upper(state);
  const CarriedLocalityFile* file = CarriedLocalitiesOf(code, year, error);
  if (!file) return error.empty();
  DemoTables opened;
  if (!opened.open(PRLO.file()) || !opened.open(PRTI.file())) {
    error = "The localities cannot be opened: " + rt::error();
    return false;
  }
  for (const CarriedLocality& l : file->localities) {
    db::clear(PRLO.file());
    PRLO.LocalID = l.id;
    if (!db::get(PRLO.KEYLOCALID) || rt::upper(PRLO.StateID.clip()) != code) continue;
    if (PRLO.CarriedYear == year) {
      // the year's figures taken already: the clerk's since stay; a rule for its residents the file
      // carries since is added
      const std::vector<std::string> missing = clMissingRuleLines(l, l.id);
      for (const std::string& line : missing) {
        db::clear(PRTI.file());
        if (!db::primeAutoNumber(PRTI.KEYRECORDID)) return (error = "A line of " + l.id + " cannot be numbered: " + rt::error()), false;
        if (!ApplySetupFields(PRTI.file(), line, error)) return false;
        PRTI.LocalID = l.id;
        PRTI.TableID = 0;
        if (!db::add(PRTI.file())) return (error = "A line of " + l.id + " cannot be added: " + rt::error()), false;
      }
      if (!missing.empty()) ++replaced;
      continue;
    }
    const PRLOCAL_Record kept = PRLO.record();
    const long long at = db::position(PRLO.file());
    PRLOCAL_Record updated;
    std::vector<PRTAXITM_Record> lines;
    if (!clTaken(l, kept, year, updated, lines, error)) return false;
    if (!db::getPosition(PRLO.file(), at)) return (error = "The locality " + l.id + " cannot be read: " + rt::error()), false;
    PRLO.record() = updated;
    if (!db::put(PRLO.file())) return (error = "The locality " + l.id + " cannot be stored: " + rt::error()), false;
    // its lines, every kind: the year's in place of the company's
    for (long long p : clLinePositions(l.id))
      if (!db::getPosition(PRTI.file(), p) || !db::del(PRTI.file()))
        return (error = "A line of " + l.id + " cannot be removed: " + rt::error()), false;
    for (const PRTAXITM_Record& line : lines) {
      db::clear(PRTI.file());
      if (!db::primeAutoNumber(PRTI.KEYRECORDID)) return (error = "A line of " + l.id + " cannot be numbered: " + rt::error()), false;
      const std::uint32_t number = PRTI.RecordID;
      PRTI.record() = line;
      PRTI.RecordID = number;
      if (!db::add(PRTI.file())) return (error = "A line of " + l.id + " cannot be added: " + rt::error()), false;
    }
    ++replaced;
  }
  return true;
}

int CarriedLocalitiesUpdateYear(const std::string& state, std::string& error) {
  error.clear();
  const std::string code = rt::upper(state);
  if (const std::string refused = RefusedCarriedLocalities(code, 9999); !refused.empty()) {
    error = "The localities the program carries for " + code + " are refused: " + refused;
    return 0;
  }
  const int year = LatestCarriedLocalityYear(code, 9999);
  const CarriedLocalityFile* file = year ? CarriedLocalitiesOf(code, year, error) : nullptr;
  if (!file) return 0;
  DemoTables opened;
  if (!opened.open(PRLO.file()) || !opened.open(PRTI.file())) {
    error = "The localities cannot be opened: " + rt::error();
    return 0;
  }
  const PRLOCAL_Record keepLocality = PRLO.record();
  const PRTAXITM_Record keepLine = PRTI.record();
  int offered = 0;
  for (const CarriedLocality& l : file->localities) {
    db::clear(PRLO.file());
    PRLO.LocalID = l.id;
    if (!db::get(PRLO.KEYLOCALID) || rt::upper(PRLO.StateID.clip()) != code) continue;
    if (PRLO.CarriedYear != 0) {
      if (PRLO.CarriedYear < year || (PRLO.CarriedYear == year && !clMissingRuleLines(l, l.id).empty())) offered = year;
    } else {
      // no year kept: the figures it holds compared with the year's
      const PRLOCAL_Record kept = PRLO.record();
      PRLOCAL_Record taken;
      std::vector<PRTAXITM_Record> lines;
      std::string bad;
      if (!clTaken(l, kept, 0, taken, lines, bad) || std::memcmp(&taken, &kept, sizeof taken) != 0) {
        offered = year;
      } else {
        std::multiset<std::string> held, carried;
        for (long long p : clLinePositions(l.id))
          if (db::getPosition(PRTI.file(), p)) held.insert(clLineFigures(PRTI.record()));
        for (const PRTAXITM_Record& r : lines) carried.insert(clLineFigures(r));
        if (held != carried) offered = year;
      }
    }
    if (offered) break;
  }
  PRLO.record() = keepLocality;
  PRTI.record() = keepLine;
  return offered;
}

long CarriedLocalitiesEffectiveDate(const std::string& state, int year) {
  std::string error;
  const CarriedLocalityFile* file = CarriedLocalitiesOf(state, year, error);
  long first = 0;
  if (file)
    for (const CarriedLocality& l : file->localities)
      if (!first || l.effective < first) first = l.effective;
  return first ? first : rt::date(1, 1, year);
}

}  // namespace cvnpr
