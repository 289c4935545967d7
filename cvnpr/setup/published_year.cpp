// The published figures of 2026 (published_year.h). Each block names where its figures come from.
// The states' figures are in the files of states/, read here.
#include "cvnpr/setup/published_year.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/setup/entry_checks.h"
#include "platform/data/tables.h"
#include "platform/gross/employer.h"
#include "platform/gross/programs.h"
#include "platform/gross/residence.h"
#include "platform/gross/tax_setup.h"
#include "platform/rt/datetime.h"
#include "platform/rt/decimal.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"

namespace cvnpr {
namespace {

// Federal: IRS Publication 15-T (2026), the percentage-method tables for automated payroll, annual,
// standard withholding (Form W-4 from 2020 on), and the standard deductions of 2026; Social Security
// wage base of 2026 (Social Security Administration); Medicare and its additional rate above
// $200,000 (IRS Publication 15, 2026); FUTA 0.6% net of the normal credit on the first $7,000.
// "Personal Exemption Amount" is the worksheet's withholding allowance of a Form W-4 from 2019 or
// earlier (line 1k: $4,300), and "Nonresident Alien Adjustment" the annual amount added to the wages of
// a nonresident alien with a Form W-4 from 2020 or later (the single standard deduction, $16,100): the
// same figures as the year's row below, which Federal Tax Setup edits through them.
// "Effective Date Code" is the day count of 1 January 2026. The tables' worksheet adjustments are
// Worksheet 1A's line 1g of Publication 15-T (2026), kept as each table's standard deduction. Beside
// the STANDARD schedules (Single, Married, Head of Household) the file carries the Form W-4 Step 2
// (checkbox) schedules, whose line 1g is 0. Each schedule's lines are the 2026 rate brackets (Rev. Proc.
// 2025-32 as amended) over the amount the publication builds in: the standard deduction (16,100,
// 32,200, 24,150) less line 1g; half of the deduction and of each bracket for the Step 2 schedules, to
// the whole dollar. Its last line, "Entry Count", counts the entries before it (the file is whole).
const char* const kPublishedFederal2026 = R"([Federal Taxes]
Effective Date=January 1, 2026
Effective Date Code=82184
Personal Exemption Amount=4300
Social Security Withholding Rate=6.2
Social Security Accrual Rate=6.2
Social Security Wage Limit=184500
Medicare Rate=1.45
Medicare Wage Limit=0
Additional Medicare Rate=0.9
Additional Medicare Threshold=200000
Unemployment Rate=0.6
Unemployment Wage Limit=7000
Single Standard Deduction=16100
Married Standard Deduction=32200
Nonresident Alien Adjustment=16100
Single Table Worksheet Adjustment=8600
Married Table Worksheet Adjustment=12900
Single Table Minimum 1=0
Single Table Rate 1=0
Single Table Minimum 2=7500
Single Table Rate 2=10
Single Table Minimum 3=19900
Single Table Rate 3=12
Single Table Minimum 4=57900
Single Table Rate 4=22
Single Table Minimum 5=113200
Single Table Rate 5=24
Single Table Minimum 6=209275
Single Table Rate 6=32
Single Table Minimum 7=263725
Single Table Rate 7=35
Single Table Minimum 8=648100
Single Table Rate 8=37
Married Table Minimum 1=0
Married Table Rate 1=0
Married Table Minimum 2=19300
Married Table Rate 2=10
Married Table Minimum 3=44100
Married Table Rate 3=12
Married Table Minimum 4=120100
Married Table Rate 4=22
Married Table Minimum 5=230700
Married Table Rate 5=24
Married Table Minimum 6=422850
Married Table Rate 6=32
Married Table Minimum 7=531750
Married Table Rate 7=35
Married Table Minimum 8=788000
Married Table Rate 8=37
Head of Household Table Worksheet Adjustment=8600
Head of Household Table Minimum 1=0
Head of Household Table Rate 1=0
Head of Household Table Minimum 2=15550
Head of Household Table Rate 2=10
Head of Household Table Minimum 3=33250
Head of Household Table Rate 3=12
Head of Household Table Minimum 4=83000
Head of Household Table Rate 4=22
Head of Household Table Minimum 5=121250
Head of Household Table Rate 5=24
Head of Household Table Minimum 6=217300
Head of Household Table Rate 6=32
Head of Household Table Minimum 7=271750
Head of Household Table Rate 7=35
Head of Household Table Minimum 8=656150
Head of Household Table Rate 8=37
Single Step 2 Table Worksheet Adjustment=0
Single Step 2 Table Minimum 1=0
Single Step 2 Table Rate 1=0
Single Step 2 Table Minimum 2=8050
Single Step 2 Table Rate 2=10
Single Step 2 Table Minimum 3=14250
Single Step 2 Table Rate 3=12
Single Step 2 Table Minimum 4=33250
Single Step 2 Table Rate 4=22
Single Step 2 Table Minimum 5=60900
Single Step 2 Table Rate 5=24
Single Step 2 Table Minimum 6=108938
Single Step 2 Table Rate 6=32
Single Step 2 Table Minimum 7=136163
Single Step 2 Table Rate 7=35
Single Step 2 Table Minimum 8=328350
Single Step 2 Table Rate 8=37
Married Step 2 Table Worksheet Adjustment=0
Married Step 2 Table Minimum 1=0
Married Step 2 Table Rate 1=0
Married Step 2 Table Minimum 2=16100
Married Step 2 Table Rate 2=10
Married Step 2 Table Minimum 3=28500
Married Step 2 Table Rate 3=12
Married Step 2 Table Minimum 4=66500
Married Step 2 Table Rate 4=22
Married Step 2 Table Minimum 5=121800
Married Step 2 Table Rate 5=24
Married Step 2 Table Minimum 6=217875
Married Step 2 Table Rate 6=32
Married Step 2 Table Minimum 7=272325
Married Step 2 Table Rate 7=35
Married Step 2 Table Minimum 8=400450
Married Step 2 Table Rate 8=37
Head of Household Step 2 Table Worksheet Adjustment=0
Head of Household Step 2 Table Minimum 1=0
Head of Household Step 2 Table Rate 1=0
Head of Household Step 2 Table Minimum 2=12075
Head of Household Step 2 Table Rate 2=10
Head of Household Step 2 Table Minimum 3=20925
Head of Household Step 2 Table Rate 3=12
Head of Household Step 2 Table Minimum 4=45800
Head of Household Step 2 Table Rate 4=22
Head of Household Step 2 Table Minimum 5=64925
Head of Household Step 2 Table Rate 5=24
Head of Household Step 2 Table Minimum 6=112950
Head of Household Step 2 Table Rate 6=32
Head of Household Step 2 Table Minimum 7=140175
Head of Household Step 2 Table Rate 7=35
Head of Household Step 2 Table Minimum 8=332375
Head of Household Step 2 Table Rate 8=37
Entry Count=117
)";

// The year's federal rates and wage bases: FUTA's gross rate of 6.0% and the largest normal credit
// of 5.4% (IRS Form 940 instructions, 2026). The withholding worksheet's amounts (IRS Publication 15-T
// (2026)): one allowance of a Form W-4 from 2019 or earlier, $4,300; the annual amounts added to a
// nonresident alien's wages, $16,100 with a Form W-4 from 2020 or later and $11,800 with an earlier
// one. The publication's nonresident alien amounts give back what its tables build in for a single
// person: the standard deduction (16,100), and for an earlier form, which keeps one allowance, the
// standard deduction less that allowance (16,100 - 4,300), as its tables of 2019 (12,200 - 4,200 =
// 8,000) and 2020 (12,400 - 4,300 = 8,100) give them.
const char* const kPublishedFederalYear2026 =
    "PRFEDYEAR Year=2026 | SSRate=6.2 | SSRate2=6.2 | SSLimit=184500 | MCRate=1.45 | MCLimit=0 | MCAdditionalRate=0.9 | "
    "MCAdditionalThreshold=200000 | FedUnempRate=6.0 | FedUnempCredit=5.4 | FedUnempLimit=7000 | AllowanceAmount=4300 | "
    "NonresidentAlien=16100 | NonresidentAlienOldW4=11800\n";

// Canada, 2026 (the Canada Revenue Agency's guide T4127, 122nd edition, January 1, 2026): CPP 5.95 %
// (the base 4.95 %) on the earnings up to 74,600 less the basic exemption of 3,500; the second
// additional contribution (CPP2) 4 % on the earnings between 74,600 and 85,000; EI 1.63 % up to
// 68,900 of insurable earnings, the employer's 1.4 times the employee's; the Canada employment amount
// 1,501; the federal brackets 14 %, 20.5 % from 58,523, 26 % from 117,045, 29 % from 181,440 and 33 %
// from 258,482.
const PublishedCanada kPublishedCanada2026 = {
    "SSRATE=5.95 | SSRATE2=5.95 | SSLIMIT=74600 | CPPBASICEXEMPTION=3500 | CPPBASERATE=4.95 | CPP2RATE=4 | "
    "CPP2LIMIT=85000 | MCRATE=1.63 | MCLIMIT=68900 | EIEMPLOYERRATE=1.4 | CANEMPCREDIT=1501",
    "# Canada Federal 2026.\n"
    "PRTAXTBL TableID=1 | StateID=CF | TableName=Canada Federal\n"
    "PRTAXITM TableID=1 | Minimum=0 | Rate=14\n"
    "PRTAXITM TableID=1 | Minimum=58523 | Rate=20.5\n"
    "PRTAXITM TableID=1 | Minimum=117045 | Rate=26\n"
    "PRTAXITM TableID=1 | Minimum=181440 | Rate=29\n"
    "PRTAXITM TableID=1 | Minimum=258482 | Rate=33\n",
    "Canada Revenue Agency, T4127 Payroll Deductions Formulas, January 2026"};

}  // namespace

std::vector<int> PublishedYears() { return {2026}; }

const char* PublishedFederalSettings(int year) { return year == 2026 ? kPublishedFederal2026 : nullptr; }

const char* PublishedFederalYearRow(int year) { return year == 2026 ? kPublishedFederalYear2026 : nullptr; }

const PublishedCanada* PublishedCanadaOf(int year) { return year == 2026 ? &kPublishedCanada2026 : nullptr; }

// The states: their files, read once (and again when the tests' folder changes).
namespace {

struct PyCarried {
  CarriedStateFile file;
  std::string source;
  PublishedState view{};
  std::string error;   // the file is refused
};

struct PyRegistry {
  std::string folder;
  bool loaded = false;
  int generation = 0;   // counts the folders set, so the localities' registry knows to read again
  std::map<std::pair<int, std::string>, std::unique_ptr<PyCarried>> files;
};

PyRegistry& pyRegistry() {
  static PyRegistry r;
  return r;
}

std::string pyTrim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

bool pyPairs(std::string_view text, std::vector<std::pair<std::string, std::string>>& out, std::string& bad) {
  return ReadSetupRowPairs(text, out, bad);
}

bool pyNumber(const std::string& text) {
  rt::Decimal d;
  return !text.empty() && rt::Decimal::parse(text, d);
}

std::string pyFind(const std::vector<std::pair<std::string, std::string>>& pairs, std::string_view name) {
  for (const auto& [k, v] : pairs)
    if (rt::equalNoCase(k, name)) return v;
  return {};
}

// The fields of a row against its table and the rules the forms apply (CarriedRowProblem).
bool pyFields(db::File& f, const std::vector<std::pair<std::string, std::string>>& pairs, std::string& error,
              const std::string& preset = {}) {
  error = CarriedRowProblem(f, pairs, preset);
  return error.empty();
}

// `unreadable`: the folder's file could not be read (its text is none).
void pyAdd(PyRegistry& r, const std::string& name, const std::string& text, bool unreadable = false) {
  auto entry = std::make_unique<PyCarried>();
  std::string error;
  if (unreadable) error = name + ": the file cannot be read";
  if (unreadable || !ReadCarriedStateFile(name, text, entry->file, error)) {
    // a refused file keeps its place by its name, so its state says why it is not carried
    const std::size_t slash = name.find_last_of("/\\");
    const std::string base = name.substr(slash == std::string::npos ? 0 : slash + 1);
    const std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash);
    const std::size_t up = folder.find_last_of("/\\");
    entry->file.state = rt::upper(base.substr(0, base.find('.')));
    entry->file.year = std::atoi(folder.substr(up == std::string::npos ? 0 : up + 1).c_str());
    entry->error = error;
  } else {
    entry->source = entry->file.publication + (entry->file.edition.empty() ? "" : " " + entry->file.edition);
  }
  PyCarried& e = *entry;
  e.view = {e.file.state.c_str(), e.file.incomeTax, e.file.options.c_str(), e.file.tables.c_str(), e.source.c_str()};
  r.files[{e.file.year, e.file.state}] = std::move(entry);
}

// "<state>.locals.txt": the state's localities, read by carried_locals.cpp.
bool pyLocalsFile(const std::string& name) {
  static const std::string suffix = ".locals.txt";
  return name.size() > suffix.size() && rt::equalNoCase(name.substr(name.size() - suffix.size()), suffix);
}

// Guards the loading: the files are read once, by whichever thread asks first.
std::mutex& pyMutex() {
  static std::mutex m;
  return m;
}

PyRegistry& pyLoaded() {
  PyRegistry& r = pyRegistry();
  const std::lock_guard<std::mutex> lock(pyMutex());
  if (r.loaded) return r;
  r.loaded = true;
  r.files.clear();
  for (std::size_t i = 0; i < kCarriedStateTextCount; ++i)
    if (!pyLocalsFile(kCarriedStateTexts[i].name)) pyAdd(r, kCarriedStateTexts[i].name, kCarriedStateTexts[i].text);
  if (!r.folder.empty())
    for (const rt::DirEntry& year : rt::listFolder(rt::joinPath(r.folder, "*")))
      if (year.folder)
        for (const rt::DirEntry& f : rt::listFolder(rt::joinPath(rt::joinPath(r.folder, year.name), "*.txt"))) {
          if (pyLocalsFile(f.name)) continue;   // a state's localities (carried_locals.h)
          const std::string path = rt::joinPath(rt::joinPath(r.folder, year.name), f.name);
          std::string text;
          const bool read = rt::readFile(path, text);
          pyAdd(r, path, text, !read);   // unreadable: refused
        }
  return r;
}

}  // namespace

bool ReadSetupRowPairs(std::string_view text, std::vector<std::pair<std::string, std::string>>& out, std::string& bad) {
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t bar = text.find('|', from);
    if (bar == std::string::npos) bar = text.size();
    const std::string pair = pyTrim(text.substr(from, bar - from));
    from = bar + 1;
    if (pair.empty()) continue;
    const std::size_t eq = pair.find('=');
    if (eq == std::string::npos || pyTrim(std::string_view(pair).substr(0, eq)).empty()) {
      bad = pair;
      return false;
    }
    out.emplace_back(pyTrim(std::string_view(pair).substr(0, eq)), pyTrim(std::string_view(pair).substr(eq + 1)));
  }
  return true;
}

std::string CarriedFileNotWhole(const std::string& text, int& line) {
  line = 0;
  int rows = 0, number = 0;
  std::string last;
  std::istringstream in(text);
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    const std::string row = pyTrim(raw);
    if (row.empty() || row[0] == '#') continue;
    ++rows;
    last = row;
    line = number;
  }
  if (rows == 0) return {};
  const std::size_t space = last.find(' ');
  if (last.substr(0, space) != "END") {
    const std::string shown = last.size() > 60 ? last.substr(0, 57) + "..." : last;
    return "the file ends with this row (\"" + shown +
           "\"), without its last row \"END Rows=<the rows above it>\": it is not whole";
  }
  std::vector<std::pair<std::string, std::string>> pairs;
  std::string bad;
  const std::string above = std::to_string(rows - 1);
  if (space == std::string::npos || !ReadSetupRowPairs(std::string_view(last).substr(space + 1), pairs, bad) ||
      pairs.size() != 1 || !rt::equalNoCase(pairs.front().first, "Rows"))
    return "the END row does not count the rows above it as \"END Rows=" + above + "\" does";
  if (pairs.front().second != above)
    return "END Rows=" + pairs.front().second + ", but the file holds " + above + " rows above it: it is not whole";
  return {};
}

std::string CarriedRowProblem(db::File& f, const std::vector<std::pair<std::string, std::string>>& pairs,
                              const std::string& preset) {
  std::set<std::string> seen;
  std::string text;   // the pairs, for the row made below
  for (const auto& [field, value] : pairs) {
    const int index = f.desc().findField(field);
    if (index < 0) return f.desc().name + " has no field " + field;
    if (!seen.insert(rt::upper(field)).second) return field + " is given twice";
    text += (text.empty() ? "" : " | ") + field + "=" + value;
    const db::FieldDesc& d = f.desc().fields[static_cast<std::size_t>(index)];
    if (!d.isNumeric()) {
      if (value.size() > d.size)
        return field + " takes at most " + std::to_string(d.size) + " characters: \"" + value + "\"";
      continue;
    }
    rt::Decimal v;
    if (!pyNumber(value) || !rt::Decimal::parse(value, v)) return field + " is not a number: \"" + value + "\"";
    if (rt::Decimal low, high; FieldBounds(d, low, high) && (v < low || v > high))
      return field + " " + value + " lies outside what its field holds: it must lie between " + low.toString() + " and " +
             high.toString();
    // a whole-number field keeps no places, a decimal field its own; a real any
    const int places = d.type == db::FieldType::Decimal ? d.places : d.type == db::FieldType::Real ? -1 : 0;
    if (places >= 0 && v.round(places) != v)
      return field + " " + value + " has more decimal places than the " +
             (places == 0 ? std::string("whole number") : std::to_string(places) + " places") + " it is kept with";
  }
  // The row as the company would keep it, held to the rule its form applies.
  std::string problem, error;
  auto made = [&] {
    db::clear(f);
    return ApplySetupFields(f, preset, error) && ApplySetupFields(f, text, error);
  };
  auto said = [](const suite::pay::TaxSetupProblem& p) {
    std::string t = p.text;
    std::replace(t.begin(), t.end(), '|', ' ');
    return t;
  };
  if (&f == &PRS.file()) {
    const PRSTATE_Record keep = PRS.record();
    problem = !made() ? error : said(suite::pay::stateSetupProblem());
    PRS.record() = keep;
  } else if (&f == &PRTT.file()) {
    const PRTAXTBL_Record keep = PRTT.record();
    problem = !made() ? error : said(suite::pay::taxTableProblem());
    PRTT.record() = keep;
  } else if (&f == &PRTI.file()) {
    const PRTAXITM_Record keep = PRTI.record();
    problem = !made() ? error : said(suite::pay::taxLineProblem());
    PRTI.record() = keep;
  } else if (&f == &PRLO.file()) {
    const PRLOCAL_Record keep = PRLO.record();
    problem = !made() ? error : said(suite::pay::localitySetupProblem());
    PRLO.record() = keep;
  } else if (&f == &PRSP.file()) {
    const PRSTPROG_Record keep = PRSP.record();
    if (!made()) problem = error;
    else if (const std::string p = suite::pay::programProblem(PRSP.record()); !p.empty())
      problem = "the program " + PRSP.Code.clip() + ": " + p + ", which no check can be figured by";
    PRSP.record() = keep;
  }
  return problem;
}

bool ReadCarriedStateFile(const std::string& name, const std::string& text, CarriedStateFile& out, std::string& error) {
  out = CarriedStateFile();
  out.name = name;
  // the name's state and year: ".../<year>/<state>.txt"
  const std::size_t slash = name.find_last_of("/\\");
  const std::string base = name.substr(slash == std::string::npos ? 0 : slash + 1);
  const std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash);
  const std::string yearText = folder.substr(folder.find_last_of("/\\") == std::string::npos ? 0 : folder.find_last_of("/\\") + 1);
  const std::string stateOfName = rt::upper(base.substr(0, base.find('.')));
  int line = 0;
  auto refuse = [&](const std::string& what) {
    error = name + (line ? ", line " + std::to_string(line) : std::string()) + ": " + what;
    return false;
  };
  if (yearText.size() != 4 || !std::all_of(yearText.begin(), yearText.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return refuse("the folder \"" + yearText + "\" is not a year");
  // whole first: a file cut short is named as such, not by what its broken last row lacks
  int endLine = 0;
  if (const std::string cut = CarriedFileNotWhole(text, endLine); !cut.empty()) {
    line = endLine;
    return refuse(cut);
  }
  std::set<std::string> tables;   // the file's table numbers
  std::set<std::string> editionTables;   // the numbers of the tables of the edition being read
  // Each edition's table names (upper case), to hold every edition to the first one's tables.
  std::vector<std::set<std::string>> editionNames;
  bool header = false, unemployment = false, stateEffective = false;
  std::string tableRows;   // the PRTAXTBL and PRTAXITM rows before the first EDITION row, if any
  // An edition's first day, from "YYYY-MM-DD": a day of the file's year or of the year before.
  auto dayOf = [&](const std::string& text, long& day) {
    int y = 0, m = 0, d = 0;
    char rest = 0;
    const bool read = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &rest) == 3;
    day = read && m >= 1 && m <= 12 && d >= 1 && d <= 31 ? rt::date(m, d, y) : 0;
    return day && rt::month(day) == m && rt::day(day) == d && y >= out.year - 1 && y <= out.year;
  };
  std::istringstream in(text);
  for (std::string raw; std::getline(in, raw);) {
    ++line;
    const std::string row = pyTrim(raw);
    if (row.empty() || row[0] == '#') continue;
    if (std::any_of(row.begin(), row.end(), [](char c) { return static_cast<unsigned char>(c) < 32 && c != '\t'; }))
      return refuse("the row holds a character that is not text");
    const std::size_t space = row.find(' ');
    const std::string kind = row.substr(0, space);
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string bad;
    if (!pyPairs(space == std::string::npos ? std::string_view() : std::string_view(row).substr(space + 1), pairs, bad))
      return refuse("\"" + bad + "\" is not Name=value");
    // a name given twice would be read by its first value alone
    for (std::size_t i = 0; i < pairs.size(); ++i)
      for (std::size_t j = 0; j < i; ++j)
        if (rt::equalNoCase(pairs[i].first, pairs[j].first))
          return refuse(pairs[i].first + " is given twice in the " + kind + " row");
    if (!header) {
      if (kind != "STATE") return refuse("the first row is not the STATE row naming the state and the year");
      header = true;
      out.state = rt::upper(pyFind(pairs, "State"));
      const std::string year = pyFind(pairs, "Year");
      out.publication = pyFind(pairs, "Publication");
      out.edition = pyFind(pairs, "Edition");
      if (out.state != stateOfName) return refuse("the file is named for " + stateOfName + " but holds \"" + out.state + "\"");
      if (year != yearText) return refuse("the year \"" + year + "\" is not the year of its folder, " + yearText);
      out.year = std::atoi(year.c_str());
      if (out.year < 1900 || out.year > 9999) return refuse("the year \"" + year + "\" is not a year");
      out.effective = rt::date(1, 1, out.year);
      if (const std::string effective = pyFind(pairs, "Effective"); !effective.empty()) {
        long day = 0;
        if (!dayOf(effective, day))
          return refuse("Effective \"" + effective + "\" is not a day (YYYY-MM-DD) of " + yearText + " or the year before");
        out.effective = day;
        stateEffective = true;
      }
      continue;
    }
    if (kind == "STATE") return refuse("a second STATE row");
    if (kind == "END") {
      if (line != endLine) return refuse("an END row above the file's last row");
      continue;
    }
    if (kind == "EDITION") {
      // An edition of the year's tables: the tables below it are in force from its day.
      if (stateEffective) return refuse("the STATE row's Effective and EDITION rows together: each edition names its own day");
      if (!out.editions.empty() && editionTables.empty()) return refuse("the edition above holds no table");
      if (out.editions.empty() && !tableRows.empty()) return refuse("tables above the first EDITION row");
      const std::string effective = pyFind(pairs, "Effective"), edition = pyFind(pairs, "Edition");
      long day = 0;
      if (!dayOf(effective, day))
        return refuse("Effective \"" + effective + "\" is not a day (YYYY-MM-DD) of " + yearText + " or the year before");
      if (edition.empty()) return refuse("the EDITION row names no Edition");
      if (!out.editions.empty() && day <= out.editions.back().effective)
        return refuse("the edition from " + effective + " does not come after the one above it");
      if (!out.editions.empty() && editionNames.back() != editionNames.front())
        return refuse("the edition above does not carry the tables of the first edition, by name");
      // What the day is counted by: the check's date, or the first day of its pay period.
      const std::string by = pyFind(pairs, "By");
      if (!by.empty() && by != "CheckDate" && by != "PeriodStart")
        return refuse("the EDITION row's By \"" + by + "\" is neither CheckDate nor PeriodStart");
      out.editions.push_back({day, edition, by == "PeriodStart"});
      editionNames.emplace_back();
      editionTables.clear();
      continue;
    }
    if (kind == "PRSTATE") {
      if (out.withholding) return refuse("a second PRSTATE row");
      if (out.publication.empty() || out.edition.empty())
        return refuse("the STATE row names no Publication and Edition for the setup");
      if (!pyFields(PRS.file(), pairs, bad)) return refuse(bad);
      for (const char* sdi : {"SDIType", "SDIWageLimit", "SDIRate", "SDIEmplrRate"})
        if (!pyFind(pairs, sdi).empty())
          return refuse(std::string(sdi) + " on the PRSTATE row: a state's disability insurance is a PROGRAM row");
      for (const char* worker : {"UnempEmployeeRate", "UnempWageLimitE", "UnempNoLimitE", "UnempBox14"})
        if (!pyFind(pairs, worker).empty())
          return refuse(std::string(worker) + " on the PRSTATE row: the worker's unemployment rate is the UNEMPLOYMENT row's");
      if (!pyFind(pairs, "UnempOtherStates").empty())
        return refuse("UnempOtherStates on the PRSTATE row: the wage base's rule is the UNEMPLOYMENT row's OtherStates");
      const std::string tax = pyFind(pairs, "Tax");
      if (tax != "0" && tax != "1") return refuse("PRSTATE's Tax is neither 0 nor 1");
      out.withholding = true;
      out.incomeTax = tax == "1";
      out.options = row.substr(space + 1);
    } else if (kind == "PROGRAM") {
      // An insurance program: its figures are the state's; the company's own (its accounts, private
      // plan, the row's day and year) are not the file's to say.
      CarriedProgram p;
      p.effective = rt::date(1, 1, out.year);
      std::vector<std::pair<std::string, std::string>> figures;   // the row but its Effective
      for (const auto& [k, v] : pairs) {
        if (rt::equalNoCase(k, "Effective")) {
          if (!dayOf(v, p.effective)) return refuse("Effective \"" + v + "\" is not a day (YYYY-MM-DD) of " + yearText + " or the year before");
          continue;
        }
        for (const char* own : {"RecordID", "StateID", "EffectiveDate", "CarriedYear", "PrivatePlan", "PlanNumber",
                                "LiabilityAccount", "ExpenseAccount", "Sequence"})
          if (rt::equalNoCase(k, own)) return refuse(std::string(own) + " is the company's, not a carried figure of a program");
        if (PRSP.file().desc().findField(k) < 0) return refuse("a program has no field " + k);
        figures.emplace_back(k, v);
        p.fields += (p.fields.empty() ? "" : " | ") + k + "=" + v;
      }
      if (!pyFields(PRSP.file(), figures, bad, "StateID=" + out.state)) return refuse(bad);
      p.code = pyFind(pairs, "Code");
      if (p.code.empty() || pyFind(pairs, "Name").empty()) return refuse("a PROGRAM row names no Code or no Name");
      if (p.code.size() > 12) return refuse("the program's Code \"" + p.code + "\" is longer than 12 characters");
      const std::string kindOf = rt::upper(pyFind(pairs, "Kind"));
      if (kindOf != "D" && kindOf != "F" && kindOf != "P" && kindOf != "C")
        return refuse("the program's Kind is none of D, F, P, C (disability, family leave, paid family and medical leave, care)");
      for (const CarriedProgram& q : out.programs)
        if (rt::equalNoCase(q.code, p.code) && q.effective == p.effective)
          return refuse("a second program " + p.code + " from the same day");
      out.programs.push_back(std::move(p));
    } else if (kind == "UNEMPLOYMENT") {
      if (unemployment) return refuse("a second UNEMPLOYMENT row");
      unemployment = true;
      for (const auto& [k, v] : pairs)
        if (!rt::equalNoCase(k, "WageBase") && !rt::equalNoCase(k, "EmployeeRate") &&
            !rt::equalNoCase(k, "EmployeeWageBase") && !rt::equalNoCase(k, "Box14") && !rt::equalNoCase(k, "OtherStates"))
          return refuse("\"" + k + "\" is none of the UNEMPLOYMENT row's WageBase, EmployeeRate, EmployeeWageBase, Box14, "
                        "OtherStates");
      // Whether the wage base counts the wages the employer paid under other states' laws earlier in
      // the year: Y or N, the source quoted above the row.
      const std::string others = rt::upper(pyFind(pairs, "OtherStates"));
      if (!others.empty() && others != "Y" && others != "N")
        return refuse("OtherStates is neither Y (the wages paid in other states count) nor N (the state's own only)");
      out.unempOtherStates = others;
      const std::string base = pyFind(pairs, "WageBase");
      if (base != "unknown" && !pyNumber(base)) return refuse("WageBase is neither a number nor \"unknown\"");
      // the state's unemployment wage limit, as the state form holds it
      if (base != "unknown" && !pyFields(PRS.file(), {{"UnempWageLimit", base}}, bad))
        return refuse("WageBase: " + bad);
      out.wageBase = base == "unknown" ? std::string() : base;
      // The worker's contribution where the state's law takes one: its rate, the wages it is figured
      // on (a wage base, or "none": all his wages), and the W-2's box 14 label of it.
      const std::string rate = pyFind(pairs, "EmployeeRate"), limit = pyFind(pairs, "EmployeeWageBase"),
                        box14 = pyFind(pairs, "Box14");
      if (rate.empty() && (!limit.empty() || !box14.empty()))
        return refuse("an employee wage base or box 14 label without an EmployeeRate");
      if (!rate.empty()) {
        if (limit.empty()) return refuse("an EmployeeRate without its EmployeeWageBase (a number, or \"none\": all wages)");
        if (limit != "none" && !pyNumber(limit)) return refuse("EmployeeWageBase is neither a number nor \"none\"");
        std::vector<std::pair<std::string, std::string>> worker{{"UnempEmployeeRate", rate}};
        worker.emplace_back(limit == "none" ? "UnempNoLimitE" : "UnempWageLimitE", limit == "none" ? "1" : limit);
        if (!box14.empty()) worker.emplace_back("UnempBox14", box14);
        if (!pyFields(PRS.file(), worker, bad)) return refuse(bad);
        for (const auto& [k, v] : worker) out.employeeUnemployment += (out.employeeUnemployment.empty() ? "" : " | ") + k + "=" + v;
      }
    } else if (kind == "PRTAXTBL" || kind == "PRTAXITM") {
      const bool table = kind == "PRTAXTBL";
      if (!pyFields(table ? PRTT.file() : PRTI.file(), pairs, bad)) return refuse(bad);
      const std::string id = pyFind(pairs, "TableID");
      if (id.empty()) return refuse(kind + " has no TableID");
      std::string written = row;
      if (table) {
        if (rt::upper(pyFind(pairs, "StateID")) != out.state) return refuse("the table is not of " + out.state);
        if (!tables.insert(id).second) return refuse("a second table numbered " + id);
        if (std::any_of(pairs.begin(), pairs.end(), [](const auto& p) { return rt::equalNoCase(p.first, "EffectiveDate"); }))
          return refuse("EffectiveDate on a table: its first day is its EDITION row's Effective");
        if (std::any_of(pairs.begin(), pairs.end(), [](const auto& p) { return rt::equalNoCase(p.first, "EffectiveBy"); }))
          return refuse("EffectiveBy on a table: what its day counts by is its EDITION row's By");
        editionTables.insert(id);
        if (!editionNames.empty() && !editionNames.back().insert(rt::upper(pyFind(pairs, "TableName"))).second)
          return refuse("a second table named \"" + pyFind(pairs, "TableName") + "\" in one edition");
        // A later edition's tables keep its first day; the first edition's are in force from the start.
        if (out.editions.size() > 1) written += " | EffectiveDate=" + std::to_string(out.editions.back().effective);
        if (out.editions.size() > 1 && out.editions.back().byPeriodStart) written += " | EffectiveBy=1";
      } else {
        if (!(out.editions.empty() ? tables : editionTables).count(id))
          return refuse("the line's table " + id + " is not a table of the " + (out.editions.empty() ? "file" : "edition") +
                        " above it");
        if (!pyNumber(pyFind(pairs, "Minimum")) || !pyNumber(pyFind(pairs, "Rate")))
          return refuse("the line has no Minimum or no Rate");
      }
      tableRows += written + "\n";
    } else {
      return refuse("\"" + kind + "\" is not a row of a state's file");
    }
  }
  line = 0;
  if (!header) return refuse("the file has no STATE row");
  if (!unemployment) return refuse("the file has no UNEMPLOYMENT row");
  if (!out.editions.empty() && editionTables.empty()) return refuse("the last edition holds no table");
  if (!out.editions.empty() && editionNames.back() != editionNames.front())
    return refuse("the last edition does not carry the tables of the first edition, by name");
  out.tables = tableRows;
  // A file without EDITION rows is one edition, from the STATE row's day.
  if (out.editions.empty()) out.editions.push_back({out.effective, out.edition});
  out.effective = out.editions.front().effective;
  if (!out.tables.empty() && !out.incomeTax) return refuse("tables of a state whose PRSTATE row withholds nothing");
  if (out.incomeTax && out.tables.empty()) return refuse("a state withholding income tax without its tables");
  if (out.withholding) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string bad;
    pyPairs(out.options, pairs, bad);
    const std::string limit = pyFind(pairs, "UnempWageLimit");
    if (!limit.empty()) {
      rt::Decimal a, b;
      if (out.wageBase.empty() || !rt::Decimal::parse(limit, a) || !rt::Decimal::parse(out.wageBase, b) || a != b)
        return refuse("PRSTATE's UnempWageLimit " + limit + " is not the UNEMPLOYMENT row's wage base");
    } else if (!out.wageBase.empty()) {
      out.options += " | UnempWageLimit=" + out.wageBase;
    }
    if (!out.employeeUnemployment.empty()) out.options += " | " + out.employeeUnemployment;
    if (!out.unempOtherStates.empty()) out.options += " | UnempOtherStates=" + out.unempOtherStates;
    // The rules for a resident of one state working in another (platform/gross/residence.h).
    if (const std::string why = suite::pay::residenceRulesProblem(out.state, pyFind(pairs, "Reciprocal"),
                                                                 pyFind(pairs, "NonresidentForm"), pyFind(pairs, "ResidentWages"),
                                                                 pyFind(pairs, "ResidentWagesSpared"));
        !why.empty())
      return refuse("PRSTATE's rules of residence: " + why);
  }
  return true;
}

const CarriedStateFile* CarriedStateOf(const std::string& state, int year, std::string& error) {
  error.clear();
  PyRegistry& r = pyLoaded();
  const auto it = r.files.find({year, rt::upper(state)});
  if (it == r.files.end()) return nullptr;
  if (!it->second->error.empty()) {
    error = it->second->error;
    return nullptr;
  }
  return &it->second->file;
}

std::vector<int> CarriedStateYears(const std::string& state) {
  std::vector<int> years;
  for (const auto& [key, entry] : pyLoaded().files)
    if (key.second == rt::upper(state) && entry->error.empty() && entry->file.withholding) years.push_back(key.first);
  return years;   // the map's order: oldest first
}

int LatestCarriedStateYear(const std::string& state, int year) {
  int latest = 0;
  for (int y : CarriedStateYears(state))
    if (y <= year) latest = y;
  return latest;
}

std::string RefusedCarriedState(const std::string& state, int year) {
  const int latest = LatestCarriedStateYear(state, year);
  std::string refused;
  for (const auto& [key, entry] : pyLoaded().files)   // oldest first: the latest refused is kept
    if (key.second == rt::upper(state) && key.first > latest && key.first <= year && !entry->error.empty())
      refused = entry->error;
  return refused;
}

std::string PublishedUnemploymentWageBase(const std::string& state, int year) {
  std::string error;
  const CarriedStateFile* f = CarriedStateOf(state, year, error);
  return f ? f->wageBase : std::string();
}

std::string PublishedUnemploymentFields(const std::string& state, int year) {
  std::string error;
  const CarriedStateFile* f = CarriedStateOf(state, year, error);
  if (!f) return {};
  std::string fields = f->wageBase.empty() ? std::string() : "UnempWageLimit=" + f->wageBase;
  if (!f->employeeUnemployment.empty()) fields += (fields.empty() ? "" : " | ") + f->employeeUnemployment;
  if (!f->unempOtherStates.empty()) fields += std::string(fields.empty() ? "" : " | ") + "UnempOtherStates=" + f->unempOtherStates;
  return fields;
}

std::string CarriedUnemploymentRule(const std::string& state, int year) {
  std::string error;
  const CarriedStateFile* f = CarriedStateOf(state, year, error);
  return f ? f->unempOtherStates : std::string();
}

void InstallCarriedUnemploymentRules() { suite::pay::setCarriedUnemploymentRule(&CarriedUnemploymentRule); }

namespace {
// Posting reads a state row without its own rule by the carried one from the start.
const bool kPyUnempRulesInstalled = (InstallCarriedUnemploymentRules(), true);
}  // namespace

void SetCarriedStatesFolder(const std::string& folder) {
  PyRegistry& r = pyRegistry();
  const std::lock_guard<std::mutex> lock(pyMutex());
  r.folder = folder;
  r.loaded = false;
  ++r.generation;
}

std::string CarriedStatesFolder() {
  PyRegistry& r = pyRegistry();
  const std::lock_guard<std::mutex> lock(pyMutex());
  return r.folder;
}

int CarriedStatesGeneration() {
  PyRegistry& r = pyRegistry();
  const std::lock_guard<std::mutex> lock(pyMutex());
  return r.generation;
}

const PublishedState* PublishedStateOf(const std::string& state, int year) {
  PyRegistry& r = pyLoaded();
  const auto it = r.files.find({year, rt::upper(state)});
  if (it == r.files.end() || !it->second->error.empty() || !it->second->file.withholding) return nullptr;
  return &it->second->view;
}

std::string PublishedResidenceFields(const std::string& state, int year) {
  std::string error;
  const CarriedStateFile* f = CarriedStateOf(state, year, error);
  if (!f || !f->withholding) return {};
  std::vector<std::pair<std::string, std::string>> pairs;
  std::string bad;
  pyPairs(f->options, pairs, bad);
  std::string fields;
  for (const char* name : {"Reciprocal", "NonresidentForm", "ResidentWages", "ResidentWagesSpared"})
    if (const std::string v = pyFind(pairs, name); !v.empty()) fields += (fields.empty() ? "" : " | ") + std::string(name) + "=" + v;
  return fields;
}

namespace {

// The posting's source of the rules the program carries (platform/gross/residence.h), registered while
// the program's statics are made.
bool pyCarriedResidenceRules(std::string_view state, int year, suite::pay::ResidenceRules& out) {
  std::string error;
  const CarriedStateFile* f = CarriedStateOf(std::string(state), year, error);
  if (!f || !f->withholding) return false;
  std::vector<std::pair<std::string, std::string>> pairs;
  std::string bad;
  pyPairs(f->options, pairs, bad);
  out.reciprocal = pyFind(pairs, "Reciprocal");
  out.nonresidentForm = pyFind(pairs, "NonresidentForm");
  out.residentWages = pyFind(pairs, "ResidentWages");
  out.spared = pyFind(pairs, "ResidentWagesSpared");
  return out.known();
}

[[maybe_unused]] const bool kPyResidenceRulesInstalled = [] {
  suite::pay::setCarriedResidenceRulesSource(&pyCarriedResidenceRules);
  return true;
}();

}  // namespace

std::vector<const PublishedState*> PublishedStates(int year) {
  std::vector<const PublishedState*> out;
  for (const auto& [key, entry] : pyLoaded().files)
    if (key.first == year && entry->error.empty() && entry->file.withholding) out.push_back(&entry->view);
  return out;
}

}  // namespace cvnpr
