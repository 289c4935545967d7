// The localities carried beside the states' files (carried_locals.h): read once, checked whole.
#include "cvnpr/setup/carried_locals.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
#include "platform/gross/local_lines.h"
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

// The first name a row gives twice ("" for none): a second value of one name would be passed over.
std::string clTwice(const ClPairs& pairs) {
  std::set<std::string> seen;
  for (const auto& [k, v] : pairs)
    if (!seen.insert(rt::upper(k)).second) return k;
  return {};
}

// A line's kind and minimum, as the locality form tells two lines apart: a second line of a kind at one
// minimum, or a second of a kind a locality keeps once, would be counted twice or never read.
std::string clLineKey(const ClPairs& pairs) {
  const int type = std::atoi(clFind(pairs, "Type").c_str());
  const suite::pay::LocalLineKind* kind = suite::pay::localLineKindOf(type);
  if (kind && kind->one) return std::to_string(type);
  rt::Decimal minimum;
  rt::Decimal::parse(clFind(pairs, "Minimum"), minimum);
  return std::to_string(type) + "|" + minimum.toString();
}

// The line `pairs` beside the lines `above` of one locality: "" when it is no second one, else what
// refuses it, by the kind's name and the minimum.
std::string clSecondLine(const std::vector<std::string>& above, const ClPairs& pairs, const std::string& id) {
  const std::string key = clLineKey(pairs);
  for (const std::string& text : above) {
    ClPairs other;
    std::string bad;
    if (!clPairs(text, other, bad) || clLineKey(other) != key) continue;
    const int type = std::atoi(clFind(pairs, "Type").c_str());
    const suite::pay::LocalLineKind* kind = suite::pay::localLineKindOf(type);
    if (kind && kind->one) return "a second \"" + std::string(kind->name) + "\" line of " + id + ": a locality keeps one";
    rt::Decimal minimum;
    rt::Decimal::parse(clFind(pairs, "Minimum"), minimum);
    return std::string("a second ") + (kind ? "\"" + std::string(kind->name) + "\" line" : std::string("bracket")) + " of " +
           id + " from " + minimum.toString(2) + ": the locality keeps one " + (kind ? "line of a kind" : "bracket") +
           " at a minimum";
  }
  return {};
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
  bool earlierLines = false;   // the EARLIER row above has lines of its own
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
    if (const std::string twice = clTwice(pairs); !twice.empty())
      return refuse(twice + " is given twice in the " + kind + " row");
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
      earlierLines = false;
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
      if (!out.localities.back().earlier.empty()) return refuse("a line of " + id + " below its EARLIER rows");
      if (const std::string second = clSecondLine(out.localities.back().lines, pairs, id); !second.empty())
        return refuse(second);
      out.localities.back().lines.push_back(rest);
      continue;
    }
    // an earlier issue of the year's file: the fields it named otherwise, over the locality's own
    if (kind == "EARLIER") {
      const std::string id = rt::upper(clFind(pairs, "LocalID"));
      if (out.localities.empty() || out.localities.back().id != id || out.localities.back().lines.empty())
        return refuse("the EARLIER row's locality \"" + id + "\" is not the locality above it, with its lines");
      if (!clFields(PRLO.file(), pairs, bad)) return refuse(bad);
      for (const char* own : kClCompanyFields)
        if (clHas(pairs, own)) return refuse(std::string(own) + " is the company's own, not carried");
      CarriedLocality& l = out.localities.back();
      ClPairs whole;
      clPairs(l.fields, whole, bad);
      for (const auto& pair : pairs) {
        const auto at =
            std::find_if(whole.begin(), whole.end(), [&](const auto& p) { return rt::equalNoCase(p.first, pair.first); });
        if (at == whole.end()) whole.push_back(pair);
        else at->second = pair.second;
      }
      CarriedLocalityIssue issue;
      issue.lines = l.lines;   // the lines of now, unless EARLIERLINE rows follow
      for (const auto& [k, v] : whole) issue.fields += (issue.fields.empty() ? "" : " | ") + k + "=" + v;
      l.earlier.push_back(std::move(issue));
      earlierLines = false;
      continue;
    }
    if (kind == "EARLIERLINE") {
      const std::string id = rt::upper(clFind(pairs, "LocalID"));
      if (out.localities.empty() || out.localities.back().id != id || out.localities.back().earlier.empty())
        return refuse("the EARLIERLINE row's locality \"" + id + "\" is not that of the EARLIER row above it");
      if (!clFields(PRTI.file(), pairs, bad)) return refuse(bad);
      for (const char* own : {"RecordID", "TableID"})
        if (clHas(pairs, own)) return refuse(std::string(own) + " on a locality's line");
      if (!clHas(pairs, "Minimum") || !clHas(pairs, "Rate")) return refuse("the line has no Minimum or no Rate");
      CarriedLocalityIssue& issue = out.localities.back().earlier.back();
      if (!earlierLines) issue.lines.clear();   // its own lines in place of those of now
      earlierLines = true;
      if (const std::string second = clSecondLine(issue.lines, pairs, id); !second.empty()) return refuse(second);
      issue.lines.push_back(rest);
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

// What the company's locality `kept` becomes with the carried fields and lines given (a year's, or an
// earlier issue's of it): the fields over a new locality's, the company's own back (its name, accounts,
// ids, vendor and week-to-date figure), and the lines, each as it is written (no number, no locality).
// False with `error` when a field is bad.
bool clTaken(const std::string& id, const std::string& fields, const std::vector<std::string>& carriedLines,
             const PRLOCAL_Record& kept, int year, PRLOCAL_Record& out, std::vector<PRTAXITM_Record>& lines,
             std::string& error) {
  const PRLOCAL_Record keepBuffer = PRLO.record();
  const PRTAXITM_Record keepLine = PRTI.record();
  auto done = [&](bool ok) {
    PRLO.record() = keepBuffer;
    PRTI.record() = keepLine;
    return ok;
  };
  ClPairs pairs;
  std::string bad;
  if (!clPairs(fields, pairs, bad)) return (error = id + ": " + bad), done(false);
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
  for (const std::string& line : carriedLines) {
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

// A line's kind and minimum (its kind alone for a kind kept once): what tells two lines apart.
std::string clRecordKey(const PRTAXITM_Record& r) {
  const PRTAXITM_Record keep = PRTI.record();
  PRTI.record() = r;
  const suite::pay::LocalLineKind* kind = suite::pay::localLineKindOf(PRTI.Type);
  const std::string out = std::to_string(int(PRTI.Type)) + (kind && kind->one ? "" : "|" + PRTI.Minimum.value().toString());
  PRTI.record() = keep;
  return out;
}

// A line in words: "the bracket from 0.00 at 1.0000 %", "the "Rate from a year's wages" line from
// 92,250.00 at 0.1097 %".
std::string clLineWords(const PRTAXITM_Record& r) {
  const PRTAXITM_Record keep = PRTI.record();
  PRTI.record() = r;
  const suite::pay::LocalLineKind* kind = suite::pay::localLineKindOf(PRTI.Type);
  std::string out = kind ? "the \"" + std::string(kind->name) + "\" line" : std::string("the bracket");
  if (!kind || kind->minimum) out += " from " + PRTI.Minimum.value().toString(2);
  char rate[40];
  std::snprintf(rate, sizeof rate, "%.4f", double(PRTI.Rate));
  if (!kind || kind->rate) out += std::string(" at ") + rate + " %";
  if (kind && kind->amount) out += ", " + std::string(kind->amount) + " " + PRTI.Amount.value().toString(2);
  if (PRTI.BaseTax.value() != rt::Decimal()) out += ", tax on the minimum " + PRTI.BaseTax.value().toString(2);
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

// The carried fields of a locality, compared one by one: every field of PRLOCAL but its code, its name
// and the company's own.
std::vector<int> clCarriedFields() {
  std::vector<int> out;
  const auto& fields = PRLO.file().desc().fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const db::FieldDesc& d = fields[i];
    if (d.type == db::FieldType::Filler || d.dim1 || d.dim2) continue;
    if (rt::equalNoCase(d.name, "LocalID") || rt::equalNoCase(d.name, "LocalName")) continue;
    if (std::any_of(std::begin(kClCompanyFields), std::end(kClCompanyFields),
                    [&](const char* own) { return rt::equalNoCase(d.name, own); }))
      continue;
    out.push_back(static_cast<int>(i));
  }
  return out;
}

// A field of a locality as compared: a number as its figure, a text trimmed.
std::string clFieldValue(const PRLOCAL_Record& r, int index) {
  const PRLOCAL_Record keep = PRLO.record();
  PRLO.record() = r;
  const rt::Value v = PRLO.file().fieldRef(index).get();
  const std::string out = PRLO.file().desc().fields[static_cast<std::size_t>(index)].isNumeric()
                              ? v.toDecimal().toString()
                              : rt::trim(v.toString());
  PRLO.record() = keep;
  return out;
}

void clSetField(PRLOCAL_Record& to, const PRLOCAL_Record& from, int index) {
  const PRLOCAL_Record keep = PRLO.record();
  PRLO.record() = from;
  const rt::Value v = PRLO.file().fieldRef(index).get();
  PRLO.record() = to;
  PRLO.file().fieldRef(index).set(v);
  to = PRLO.record();
  PRLO.record() = keep;
}

// A field and its value as the locality form shows them: "Tax Base" "State Wages".
std::string clFieldLabel(int index) {
  const std::string& name = PRLO.file().desc().fields[static_cast<std::size_t>(index)].name;
  static const std::map<std::string, std::string> labels = {
      {"TAXBASE", "Tax Base"},           {"CUMULATIVE", "Tax Table is Cumulative"},
      {"NOSTATETAX", "Do Not Withhold State Taxes"}, {"TAXTYPE", "Type of Tax"},
      {"EXEMPTIONAMOUNT", "Each Exemption"}, {"DEDUCTIONAMOUNT", "Deduction"},
      {"DEDUCTIONMARRIED", "Married Deduction"}, {"PUBLISHEDCODE", "PSD Code / District No."}};
  const auto it = labels.find(rt::upper(name));
  return it == labels.end() ? name : it->second;
}

std::string clValueWords(int index, const std::string& value) {
  const std::string name = rt::upper(PRLO.file().desc().fields[static_cast<std::size_t>(index)].name);
  if (value.empty()) return "none";
  if (name == "TAXBASE") {
    static const std::map<std::string, std::string> bases = {{"G", "Gross Pay"}, {"F", "Federal Tax"}, {"S", "State Tax"},
                                                             {"E", "State Wages less Exemptions"}, {"W", "State Wages"},
                                                             {"M", "Medicare Wages"}};
    const auto it = bases.find(rt::upper(value));
    return it == bases.end() ? "\"" + value + "\"" : it->second;
  }
  if (name == "TAXTYPE") {
    static const std::map<std::string, std::string> types = {
        {"0", "Other"}, {"1", "City Income Tax"}, {"2", "County Income Tax"}, {"3", "School District Income Tax"}};
    const auto it = types.find(value);
    return it == types.end() ? value : it->second;
  }
  if (name == "CUMULATIVE" || name == "NOSTATETAX") return value == "0" ? "no" : "yes";
  rt::Decimal d;
  if (PRLO.file().desc().fields[static_cast<std::size_t>(index)].isNumeric() && rt::Decimal::parse(value, d))
    return d.toString(2);
  return "\"" + value + "\"";
}

}  // namespace

namespace {

// What the update does to the company's locality in the PRLO buffer, by the carried locality `l` of
// `year`: the row and lines it is to be stored with, and in words what it takes and what of the
// company's own it keeps.
struct ClPlan {
  bool write = false;                     // the row is stored again (its year, or what it takes)
  bool linesChange = false;               // its lines are replaced by `lines`
  PRLOCAL_Record record;
  std::vector<PRTAXITM_Record> lines;
  CarriedLocalityChange change;
};

bool clPlan(const CarriedLocality& l, int year, ClPlan& plan, std::string& error) {
  const PRLOCAL_Record kept = PRLO.record();
  const PRTAXITM_Record keepLine = PRTI.record();
  plan = ClPlan();
  plan.record = kept;
  plan.change.id = rt::upper(kept.LocalID.clip());
  plan.change.name = rt::trim(std::string(kept.LocalName.clip()));
  std::vector<PRTAXITM_Record> held;
  for (long long p : clLinePositions(plan.change.id))
    if (db::getPosition(PRTI.file(), p)) held.push_back(PRTI.record());
  PRTI.record() = keepLine;
  PRLOCAL_Record now;
  std::vector<PRTAXITM_Record> nowLines;
  if (!clTaken(l.id, l.fields, l.lines, kept, year, now, nowLines, error)) return false;
  const auto figures = [](const std::vector<PRTAXITM_Record>& lines) {
    std::multiset<std::string> out;
    for (const PRTAXITM_Record& r : lines) out.insert(clLineFigures(r));
    return out;
  };
  const std::vector<int> fields = clCarriedFields();
  const auto fieldWords = [&](int i, const std::string& to, const std::string& was) {
    return clFieldLabel(i) + " " + clValueWords(i, to) + " (was " + clValueWords(i, was) + ")";
  };
  const auto linesWords = [](const std::vector<PRTAXITM_Record>& lines) {
    std::string out;
    for (const PRTAXITM_Record& r : lines) out += (out.empty() ? "" : ", ") + clLineWords(r);
    return out;
  };

  // An older year's figures, or a year not known: the year's whole, every field and line.
  if (kept.CarriedYear != year) {
    for (int i : fields)
      if (clFieldValue(kept, i) != clFieldValue(now, i))
        plan.change.taken.push_back(fieldWords(i, clFieldValue(now, i), clFieldValue(kept, i)));
    if (figures(held) != figures(nowLines)) plan.change.taken.push_back("its lines: " + linesWords(nowLines));
    // a locality of a year not known holding the year's figures only takes the year
    if (kept.CarriedYear == 0 && plan.change.taken.empty()) return true;
    if (plan.change.taken.empty()) plan.change.taken.push_back("the figures of " + std::to_string(year) + ", the same as it kept");
    plan.write = plan.linesChange = true;
    plan.record = now;
    plan.lines = nowLines;
    return true;
  }

  // The year's figures taken already: each field and line that changed since, told from the clerk's by
  // the earlier issues of the year's file.
  std::vector<PRLOCAL_Record> issues;
  std::vector<std::vector<PRTAXITM_Record>> issueLines;
  for (const CarriedLocalityIssue& issue : l.earlier) {
    PRLOCAL_Record r;
    std::vector<PRTAXITM_Record> lines;
    if (!clTaken(l.id, issue.fields, issue.lines, kept, year, r, lines, error)) return false;
    issues.push_back(r);
    issueLines.push_back(std::move(lines));
  }
  for (int i : fields) {
    const std::string v = clFieldValue(kept, i), c = clFieldValue(now, i);
    if (v == c) continue;
    const bool carriedBefore =
        std::any_of(issues.begin(), issues.end(), [&](const PRLOCAL_Record& r) { return clFieldValue(r, i) == v; });
    if (carriedBefore) {
      clSetField(plan.record, now, i);
      plan.change.taken.push_back(fieldWords(i, c, v));
    } else if (!issues.empty()) {
      plan.change.kept.push_back(clFieldLabel(i) + " " + clValueWords(i, v) + " (the program carries " + clValueWords(i, c) + ")");
    }
  }
  const std::multiset<std::string> heldFigures = figures(held), nowFigures = figures(nowLines);
  if (heldFigures != nowFigures) {
    if (std::any_of(issueLines.begin(), issueLines.end(), [&](const auto& lines) { return figures(lines) == heldFigures; })) {
      // the lines of an earlier issue, as it carried them: the year's
      plan.linesChange = true;
      plan.lines = nowLines;
      plan.change.taken.push_back("its lines: " + linesWords(nowLines));
    } else if (issues.empty()) {
      // no earlier issue kept: only a rule for its residents of a kind it keeps no line of is added
      std::set<int> kinds;
      for (const PRTAXITM_Record& r : held) kinds.insert(int(r.Type));
      plan.lines = held;
      for (const PRTAXITM_Record& r : nowLines)
        if (clRuleLine(int(r.Type)) && !kinds.count(int(r.Type))) {
          plan.lines.push_back(r);
          plan.linesChange = true;
          plan.change.taken.push_back(clLineWords(r) + " added");
        }
    } else {
      // line by line, by kind and minimum
      const auto earlierHas = [&](const std::string& key, const std::string* figuresOf) {
        for (const auto& lines : issueLines)
          for (const PRTAXITM_Record& r : lines)
            if (clRecordKey(r) == key && (!figuresOf || clLineFigures(r) == *figuresOf)) return true;
        return false;
      };
      const auto everyEarlierHas = [&](const std::string& key) {
        return std::all_of(issueLines.begin(), issueLines.end(), [&](const auto& lines) {
          return std::any_of(lines.begin(), lines.end(), [&](const PRTAXITM_Record& r) { return clRecordKey(r) == key; });
        });
      };
      std::set<std::string> heldKeys;
      std::set<int> ownKinds;   // kinds of which the company keeps a line of its own
      for (const PRTAXITM_Record& h : held) {
        const std::string key = clRecordKey(h), f = clLineFigures(h);
        heldKeys.insert(key);
        const auto c = std::find_if(nowLines.begin(), nowLines.end(), [&](const PRTAXITM_Record& r) { return clRecordKey(r) == key; });
        if (c != nowLines.end()) {
          if (clLineFigures(*c) == f) {
            plan.lines.push_back(h);
          } else if (earlierHas(key, &f)) {
            plan.lines.push_back(*c);
            plan.linesChange = true;
            plan.change.taken.push_back(clLineWords(*c) + " (was " + clLineWords(h) + ")");
          } else {
            plan.lines.push_back(h);
            plan.change.kept.push_back(clLineWords(h) + " (the program carries " + clLineWords(*c) + ")");
          }
        } else if (earlierHas(key, &f)) {
          plan.linesChange = true;   // no longer carried: it goes
          plan.change.taken.push_back(clLineWords(h) + " removed, no longer carried");
        } else {
          plan.lines.push_back(h);
          ownKinds.insert(int(h.Type));
          plan.change.kept.push_back(clLineWords(h) + ", a line of the company's own");
        }
      }
      for (const PRTAXITM_Record& c : nowLines) {
        const std::string key = clRecordKey(c);
        if (heldKeys.count(key)) continue;
        const bool ruleMissing = clRuleLine(int(c.Type)) && std::none_of(held.begin(), held.end(), [&](const PRTAXITM_Record& h) {
                                   return h.Type == c.Type;
                                 });
        if (ruleMissing) {
          // a rule for its residents of a kind it keeps no line of: given, as to a locality of no earlier issue
          plan.lines.push_back(c);
          plan.linesChange = true;
          plan.change.taken.push_back(clLineWords(c) + " added");
        } else if (everyEarlierHas(key)) {
          plan.change.kept.push_back("no " + clLineWords(c).substr(4) + ", as the company removed it");
        } else if (ownKinds.count(int(c.Type))) {
          // beside a line of its kind the clerk keyed (another minimum): hers stands, the carried one is said
          plan.change.kept.push_back("no " + clLineWords(c).substr(4) + " beside it");
        } else {
          plan.lines.push_back(c);
          plan.linesChange = true;
          plan.change.taken.push_back(clLineWords(c) + " added");
        }
      }
    }
  }
  plan.write = !plan.change.taken.empty();
  return true;
}

// Each locality of the state's file of `year` that the company keeps, with its plan, in the file's
// order; `at` the position of its row.
bool clPlans(const std::string& code, int year, std::vector<std::pair<ClPlan, long long>>& plans, std::string& error) {
  plans.clear();
  const CarriedLocalityFile* file = CarriedLocalitiesOf(code, year, error);
  if (!file) return error.empty();
  DemoTables opened;
  if (!opened.open(PRLO.file()) || !opened.open(PRTI.file())) {
    error = "The localities cannot be opened: " + rt::error();
    return false;
  }
  const PRLOCAL_Record keepLocality = PRLO.record();
  const PRTAXITM_Record keepLine = PRTI.record();
  bool ok = true;
  for (const CarriedLocality& l : file->localities) {
    db::clear(PRLO.file());
    PRLO.LocalID = l.id;
    if (!db::get(PRLO.KEYLOCALID) || rt::upper(PRLO.StateID.clip()) != code) continue;
    const long long at = db::position(PRLO.file());
    ClPlan plan;
    if (!(ok = clPlan(l, year, plan, error))) break;
    plans.emplace_back(std::move(plan), at);
  }
  PRLO.record() = keepLocality;
  PRTI.record() = keepLine;
  return ok;
}

}  // namespace

std::string CarriedLocalityChangesText(const std::vector<CarriedLocalityChange>& changes) {
  std::string out;
  for (const CarriedLocalityChange& c : changes) {
    if (c.taken.empty()) continue;
    std::string words;
    for (const std::string& t : c.taken) words += (words.empty() ? "" : ", ") + t;
    if (!c.kept.empty()) {
      words += "; kept as the company's own: ";
      for (std::size_t i = 0; i < c.kept.size(); ++i) words += (i ? ", " : "") + c.kept[i];
    }
    out += (out.empty() ? "" : "; ") + c.name + " (" + c.id + "): " + words;
  }
  return out;
}

bool CarriedLocalityChanges(const std::string& state, int year, std::vector<CarriedLocalityChange>& changes,
                            std::string& error) {
  changes.clear();
  std::vector<std::pair<ClPlan, long long>> plans;
  if (!clPlans(rt::upper(state), year, plans, error)) return false;
  for (const auto& [plan, at] : plans)
    if (!plan.change.taken.empty()) changes.push_back(plan.change);
  return true;
}

bool ReplaceCarriedLocalities(const std::string& state, int year, std::vector<CarriedLocalityChange>& changes,
                              std::string& error) {
  changes.clear();
  const std::string code = rt::upper(state);
  std::vector<std::pair<ClPlan, long long>> plans;
  if (!clPlans(code, year, plans, error)) return false;
  DemoTables opened;
  if (!opened.open(PRLO.file()) || !opened.open(PRTI.file())) {
    error = "The localities cannot be opened: " + rt::error();
    return false;
  }
  for (const auto& [plan, at] : plans) {
    const std::string& id = plan.change.id;
    const bool yearOnly = !plan.write && plan.record.CarriedYear != year;
    if (!plan.write && !yearOnly) continue;
    if (!db::getPosition(PRLO.file(), at)) return (error = "The locality " + id + " cannot be read: " + rt::error()), false;
    if (yearOnly) {
      PRLO.CarriedYear = static_cast<std::uint16_t>(year);   // the year's figures held: the year kept
    } else {
      PRLO.record() = plan.record;
      PRLO.CarriedYear = static_cast<std::uint16_t>(year);
    }
    if (!db::put(PRLO.file())) return (error = "The locality " + id + " cannot be stored: " + rt::error()), false;
    if (plan.linesChange) {
      // its lines as planned in place of the company's
      for (long long p : clLinePositions(id))
        if (!db::getPosition(PRTI.file(), p) || !db::del(PRTI.file()))
          return (error = "A line of " + id + " cannot be removed: " + rt::error()), false;
      for (const PRTAXITM_Record& line : plan.lines) {
        db::clear(PRTI.file());
        if (!db::primeAutoNumber(PRTI.KEYRECORDID)) return (error = "A line of " + id + " cannot be numbered: " + rt::error()), false;
        const std::uint32_t number = PRTI.RecordID;
        PRTI.record() = line;
        PRTI.RecordID = number;
        PRTI.LocalID = id;
        PRTI.TableID = 0;
        if (!db::add(PRTI.file())) return (error = "A line of " + id + " cannot be added: " + rt::error()), false;
      }
    }
    if (plan.write) changes.push_back(plan.change);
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
  if (!year) return 0;
  std::vector<std::pair<ClPlan, long long>> plans;
  if (!clPlans(code, year, plans, error)) return 0;
  for (const auto& [plan, at] : plans)
    if (plan.write) return year;
  return 0;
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
