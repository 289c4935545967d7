// The walk of every carried state: a company made from nothing with --new-company naming every state
// whose 2026 withholding the program carries, the company's unemployment rates set as the clerk sets
// them, one employee for each case of the states' case files (tests/host/state_walk/<state>.txt, its
// README says the format), his state row on the case's table and his state certificate; a week of
// Hours x Rate entered and posted through Payroll Processing, and the same pay on a hand check figured
// by its Retrieve; each check's state tax (and federal and local tax where the case gives them) the
// case's, worked by hand from the state's publication. One company and one batch for every state, on
// both stores. A carried withholding state without a case file, and a case file of a state not carried,
// are named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cvnpr/employees/demo_company.h"
#include "cvnpr/setup/carried_locals.h"
#include "cvnpr/setup/published_year.h"
#include "cvnpr/setup/setup.h"
#include "cvnpr/setup/setup_codes.h"
#include "cvnpr/timesheets/line_rules.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/gross/certificates.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/rt/decimal.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "tests/fixtures/source_tree.h"
#include "tests/host/host_test_util.h"
#include "tests/host/payroll_steps.h"
#include "tests/host/post_batch.h"
#include "tests/host/stores_fixture.h"

namespace {

namespace fs = std::filesystem;
using rt::Decimal;

constexpr int kWalkYear = 2026;

// ---- the case files -------------------------------------------------------------------------------

struct WalkCase {
  std::string state, where;  // "KY", "KY.txt:7"
  std::string name, table, federalTable = "Single";
  long periods = 52;
  Decimal hours, rate;
  std::string status;
  long allowances[3] = {0, 0, 0};
  Decimal annualAmount, percent;
  std::string rateLetter;
  Decimal additional;
  Decimal reduced;     // the certificate's reduced withholding a pay period (Reduced=)
  bool exempt = false;
  Decimal stateExempt;
  std::string stateTax, federal, local, localTax;  // expected figures as written ("" where not given)
  std::string local2;  // a second locality of the line (Local2=); LocalTax is then the check's whole local tax
  std::string local3;  // a third locality of the line (Local3=), beside the second
  std::string residence;  // the employee's locality of residence (Residence=), whose credit is his
  Decimal deduction;   // a pre-tax deduction of the employee a check (0: none)
  std::string box12;   // its definition's W-2 box 12 code
  long localExemptions = 0;  // the employee's locality certificate (LocalExemptions=, LocalStatus=)
  std::string localStatus;
  long localCertificate = 0;  // the locality's exemption certificate he filed (LocalCertificate=: 0, 1, 2)
  long date = 0;       // the day the case's checks are dated (0: the walk's week)
  long periodEnd = 0;  // the last day of their pay period (PeriodEnd=; 0: the day they are dated)
  // a certificate row is written when any of its entries is not the default
  bool certificate() const {
    return !status.empty() || allowances[0] || allowances[1] || allowances[2] || !annualAmount.isZero() ||
           !percent.isZero() || !rateLetter.empty() || !additional.isZero() || exempt || !reduced.isZero();
  }
  std::string who() const { return state + " case \"" + name + "\" (" + where + ")"; }
};

// A locality a state's file names (`LOCALITY Id=... | Name=... | TaxBase=... | Type=... | Rate=...`), which
// the walk adds to the company as the clerk adds it in State Setup: one tax line of its rate from 0.
struct WalkLocalityLine {
  Decimal minimum, rate, amount, taxAtMinimum;
  std::uint8_t type = 0;
};
struct WalkLocality {
  std::string state, where, id, name, taxBase = "G";
  long type = 0;
  Decimal rate;
  std::vector<WalkLocalityLine> lines;  // Lines=, MarriedLines= and Exclusions= (in place of Rate's one line)
  Decimal exemption, deduction, deductionMarried;  // the locality's annual amounts (Exemption=, Deduction=, ...)
};

fs::path walkFolder() {
  const fs::path root = testfx::sourceRoot("tests/host/state_walk/README.md");
  return root.empty() ? fs::path() : root / "tests/host/state_walk";
}

// An amount as a case gives it: digits with at most two places, a sign allowed.
bool walkAmount(const std::string& text, Decimal& out) {
  if (text.empty()) return false;
  std::size_t i = text[0] == '-' ? 1 : 0, dot = std::string::npos;
  if (i == text.size()) return false;
  for (std::size_t k = i; k < text.size(); ++k) {
    if (text[k] == '.' && dot == std::string::npos) dot = k;
    else if (text[k] < '0' || text[k] > '9') return false;
  }
  if (dot != std::string::npos && (dot == i || text.size() - dot - 1 > 2 || dot + 1 == text.size())) return false;
  return Decimal::parse(text, out);
}

// A rate in percent as a LOCALITY gives it: digits with at most four places.
bool walkRate(const std::string& text, Decimal& out) {
  const std::size_t dot = text.find('.');
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos ||
      (dot != std::string::npos && (text.size() - dot - 1 > 4 || text.find('.', dot + 1) != std::string::npos)))
    return false;
  return Decimal::parse(text, out);
}

// `Lines=0:2.25,8000:3:180` (minimum:rate[:tax on the minimum]; `MarriedLines=` alike, of `type` 2) or
// `Exclusions=0:4000,4000:3000` (minimum:annual amount let off, `type` 1) or a flat amount's
// `PerPeriod=`, `PerMonth=`, `PerYear=` (minimum:amount, `type` 3, 4, 5) of a LOCALITY; false where an
// entry is not so.
bool readWalkLocalityLines(const std::string& value, std::uint8_t type, std::vector<WalkLocalityLine>& out) {
  const bool exclusions = type == 1 || type >= 3;
  std::size_t from = 0;
  while (from <= value.size()) {
    std::size_t comma = value.find(',', from);
    if (comma == std::string::npos) comma = value.size();
    const std::string entry = rt::trim(value.substr(from, comma - from));
    from = comma + 1;
    std::vector<std::string> parts;
    for (std::size_t p = 0, colon; p <= entry.size(); p = colon + 1) {
      colon = entry.find(':', p);
      if (colon == std::string::npos) colon = entry.size();
      parts.push_back(entry.substr(p, colon - p));
    }
    WalkLocalityLine l;
    l.type = type;
    if (parts.size() < 2 || parts.size() > (exclusions ? 2u : 3u) || !walkAmount(parts[0], l.minimum)) return false;
    if (exclusions ? !walkAmount(parts[1], l.amount) : !walkRate(parts[1], l.rate)) return false;
    if (parts.size() == 3 && !walkAmount(parts[2], l.taxAtMinimum)) return false;
    out.push_back(l);
    if (comma == value.size()) break;
  }
  return true;
}

// `Credit=100:2.5` of a LOCALITY of residence: the percent of the work locality's tax it credits and the
// credit's limit in percent of the wages (0: none), its credit line (`type` 6); false where it is not so.
bool readWalkLocalityCredit(const std::string& value, std::vector<WalkLocalityLine>& out) {
  const std::size_t colon = value.find(':');
  WalkLocalityLine l;
  l.type = 6;
  if (colon == std::string::npos || !walkRate(value.substr(0, colon), l.rate) ||
      !walkAmount(value.substr(colon + 1), l.amount))
    return false;
  out.push_back(l);
  return true;
}

// One LOCALITY line of a state's file (its text after "LOCALITY "); a fault names the line.
bool readWalkLocality(const std::string& state, const std::string& where, const std::string& rest,
                      std::vector<WalkLocality>& localities, std::vector<std::string>& faults) {
  WalkLocality l;
  l.state = state;
  l.where = where;
  bool ok = true;
  std::size_t from = 0;
  while (from <= rest.size()) {
    std::size_t bar = rest.find(" | ", from);
    if (bar == std::string::npos) bar = rest.size();
    const std::string field = rt::trim(rest.substr(from, bar - from));
    from = bar + 3;
    const std::size_t eq = field.find('=');
    const std::string key = eq == std::string::npos ? field : rt::trim(field.substr(0, eq));
    const std::string value = eq == std::string::npos ? std::string() : rt::trim(field.substr(eq + 1));
    if (key == "Id") l.id = value;
    else if (key == "Name") l.name = value;
    else if (key == "TaxBase") l.taxBase = value;
    else if (key == "Type") l.type = std::atol(value.c_str());
    else if (key == "Rate" && walkRate(value, l.rate)) {
    } else if ((key == "Lines" || key == "Exclusions" || key == "MarriedLines") &&
               readWalkLocalityLines(value, key == "Exclusions" ? 1 : key == "MarriedLines" ? 2 : 0, l.lines)) {
    } else if (key == "Credit" && readWalkLocalityCredit(value, l.lines)) {
    } else if ((key == "PerPeriod" || key == "PerMonth" || key == "PerYear") &&
               readWalkLocalityLines(value, key == "PerPeriod" ? 3 : key == "PerMonth" ? 4 : 5, l.lines)) {
    } else if (key == "Exemption" && walkAmount(value, l.exemption)) {
    } else if (key == "Deduction" && walkAmount(value, l.deduction)) {
    } else if (key == "DeductionMarried" && walkAmount(value, l.deductionMarried)) {
    } else {
      faults.push_back(where + ": LOCALITY \"" + field +
                       "\" is not Id, Name, TaxBase (G, F, S, E, W), Type, Rate, Lines or MarriedLines (minimum:rate[:tax "
                       "on the minimum], ...), Exclusions, PerPeriod, PerMonth or PerYear (minimum:amount, ...), Credit "
                       "(percent:limit), Exemption, Deduction or DeductionMarried");
      ok = false;
    }
    if (bar == rest.size()) break;
  }
  const bool anyBracket = std::any_of(l.lines.begin(), l.lines.end(), [](const WalkLocalityLine& k) { return k.type == 0; });
  const bool flatOnly = l.rate.sign() <= 0 && !anyBracket &&
                        std::any_of(l.lines.begin(), l.lines.end(), [](const WalkLocalityLine& k) { return k.type >= 3; });
  if (l.id.empty() || ((l.rate.sign() <= 0) == !anyBracket && !flatOnly) ||
      (l.taxBase != "G" && l.taxBase != "F" && l.taxBase != "S" && l.taxBase != "E" && l.taxBase != "W")) {
    faults.push_back(where + ": a LOCALITY needs its Id, a Rate above 0 or its Lines (not both; neither where it has a "
                             "flat amount alone) and a TaxBase of G, F, S, E or W");
    ok = false;
  }
  if (ok) localities.push_back(l);
  return ok;
}

// A locality the program carries that a state's file names (`CARRIED Name=Porter County`, its name or code
// as the carried list gives it): the company made from nothing takes it by that name (--locals), no
// figure typed, and cases name it by its carried code (`Local=IN064`).
struct WalkCarried {
  std::string state, where, name, id;
};

// One CARRIED line (its text after "CARRIED "); a locality the state's carried list lacks is a fault.
void readWalkCarried(const std::string& state, const std::string& where, const std::string& rest,
                     std::vector<WalkCarried>& carried, std::vector<std::string>& faults) {
  const std::string field = rt::trim(rest);
  if (field.rfind("Name=", 0) != 0 || rt::trim(field.substr(5)).empty()) {
    faults.push_back(where + ": CARRIED takes one Name=, the carried locality's name or code: " + rest);
    return;
  }
  const std::string name = rt::trim(field.substr(5));
  std::string error;
  const cvnpr::CarriedLocalityFile* file = cvnpr::CarriedLocalitiesOf(state, kWalkYear, error);
  const cvnpr::CarriedLocality* l = file ? cvnpr::FindCarriedLocality(*file, name) : nullptr;
  if (!l) {
    faults.push_back(where + ": the program carries no locality of " + state + " named \"" + name + "\" " + error);
    return;
  }
  carried.push_back({state, where, name, l->id});
}

// Reads one state's case file; every fault is a message naming the file's line.
std::vector<WalkCase> readWalkCases(const fs::path& file, std::vector<std::string>& faults,
                                    std::vector<WalkLocality>& localities, std::vector<WalkCarried>& carried) {
  std::vector<WalkCase> cases;
  const std::string state = file.stem().string();
  std::istringstream in(testfx::fileText(file));
  std::string line;
  int number = 0;
  std::set<std::string> names;
  while (std::getline(in, line)) {
    ++number;
    const std::string where = file.filename().string() + ":" + std::to_string(number);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string text = rt::trim(line);
    if (text.empty() || text[0] == '#') continue;
    if (text.rfind("LOCALITY ", 0) == 0) {
      readWalkLocality(state, where, text.substr(9), localities, faults);
      continue;
    }
    if (text.rfind("CARRIED ", 0) == 0) {
      readWalkCarried(state, where, text.substr(8), carried, faults);
      continue;
    }
    if (text.rfind("CASE ", 0) != 0) {
      faults.push_back(where + ": not a CASE line, a LOCALITY line, a CARRIED line nor a comment: " + text);
      continue;
    }
    // a comment may follow the case on its line
    if (const std::size_t hash = text.find(" #"); hash != std::string::npos) text = rt::trim(text.substr(0, hash));
    WalkCase c;
    c.state = state;
    c.where = where;
    std::set<std::string> seen;
    bool ok = true;
    const auto fault = [&](const std::string& what) {
      faults.push_back(where + ": " + what);
      ok = false;
    };
    std::string rest = text.substr(5);
    std::size_t from = 0;
    while (from <= rest.size()) {
      std::size_t bar = rest.find(" | ", from);
      if (bar == std::string::npos) bar = rest.size();
      const std::string field = rt::trim(rest.substr(from, bar - from));
      from = bar + 3;
      const std::size_t eq = field.find('=');
      if (eq == std::string::npos) {
        fault("\"" + field + "\" is not key=value");
        continue;
      }
      const std::string key = rt::trim(field.substr(0, eq)), value = rt::trim(field.substr(eq + 1));
      if (!seen.insert(key).second) fault(key + " given twice");
      const auto amount = [&](Decimal& d) {
        if (!walkAmount(value, d)) fault(key + "=" + value + " is not an amount");
      };
      const auto count = [&](long& n) {
        Decimal d;
        if (!walkAmount(value, d) || !(d == d.round(0)) || d.sign() < 0) fault(key + "=" + value + " is not a count");
        else n = static_cast<long>(d.toDouble());
      };
      const auto expected = [&](std::string& s) {
        Decimal d;
        if (!walkAmount(value, d)) fault(key + "=" + value + " is not an amount");
        else s = d.toString(2);
      };
      if (key == "Name") c.name = value;
      else if (key == "Table") c.table = value;
      else if (key == "FederalTable") c.federalTable = value;
      else if (key == "Periods") {
        count(c.periods);
        if (ok && c.periods != 52 && c.periods != 26 && c.periods != 24 && c.periods != 12)
          fault("Periods=" + value + " is not 52, 26, 24 or 12");
      } else if (key == "Hours") amount(c.hours);
      else if (key == "Rate") amount(c.rate);
      else if (key == "Status") c.status = value;
      else if (key == "Allowances1") count(c.allowances[0]);
      else if (key == "Allowances2") count(c.allowances[1]);
      else if (key == "Allowances3") count(c.allowances[2]);
      else if (key == "AnnualAmount") amount(c.annualAmount);
      else if (key == "Percent") amount(c.percent);
      else if (key == "RateLetter") c.rateLetter = value;
      else if (key == "Additional") amount(c.additional);
      else if (key == "Reduced") amount(c.reduced);
      else if (key == "Exempt") {
        long e = 0;
        count(e);
        if (e > 1) fault("Exempt=" + value + " is not 0 or 1");
        c.exempt = e == 1;
      } else if (key == "StateExempt") amount(c.stateExempt);
      else if (key == "State") expected(c.stateTax);
      else if (key == "Federal") expected(c.federal);
      else if (key == "Local") c.local = value;
      else if (key == "Local2") c.local2 = value;
      else if (key == "Local3") c.local3 = value;
      else if (key == "Residence") c.residence = value;
      else if (key == "LocalTax") expected(c.localTax);
      else if (key == "Deduction") amount(c.deduction);
      else if (key == "LocalExemptions") count(c.localExemptions);
      else if (key == "LocalStatus") c.localStatus = rt::upper(value);
      else if (key == "LocalCertificate") {
        count(c.localCertificate);
        if (ok && c.localCertificate > 2) fault("LocalCertificate=" + value + " is not 0, 1 or 2");
      } else if (key == "Box12") c.box12 = rt::upper(value);
      else if (key == "Date") {
        int y = 0, m = 0, d = 0;
        char rest = 0;
        const bool read = std::sscanf(value.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &rest) == 3 && m >= 1 && m <= 12 &&
                          d >= 1 && d <= 31 && y == kWalkYear;
        c.date = read ? rt::date(m, d, y) : 0;
        if (!read || rt::day(c.date) != d) fault("Date=" + value + " is not a day (YYYY-MM-DD) of " + std::to_string(kWalkYear));
      } else if (key == "PeriodEnd") {
        int y = 0, m = 0, d = 0;
        char rest = 0;
        const bool read = std::sscanf(value.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &rest) == 3 && m >= 1 && m <= 12 &&
                          d >= 1 && d <= 31 && y == kWalkYear;
        c.periodEnd = read ? rt::date(m, d, y) : 0;
        if (!read || rt::day(c.periodEnd) != d)
          fault("PeriodEnd=" + value + " is not a day (YYYY-MM-DD) of " + std::to_string(kWalkYear));
      } else fault("unknown key " + key);
      if (bar == rest.size()) break;
    }
    if (c.name.empty()) fault("the case has no Name");
    else if (!names.insert(c.name).second) fault("a second case named \"" + c.name + "\"");
    if (c.table.empty()) fault("the case has no Table");
    if (c.hours.sign() <= 0 || c.rate.sign() <= 0) fault("the case needs Hours and Rate above 0");
    if (c.stateTax.empty()) fault("the case has no State (its expected state tax)");
    if (c.local.empty() != c.localTax.empty()) fault("Local and LocalTax go together");
    if (c.local.empty() && !c.local2.empty()) fault("Local2 needs Local");
    if (c.local2.empty() && !c.local3.empty()) fault("Local3 needs Local2");
    if (c.local.empty() && (c.localExemptions || !c.localStatus.empty() || c.localCertificate))
      fault("LocalExemptions, LocalStatus and LocalCertificate need Local");
    if (!c.localStatus.empty() && c.localStatus != "S" && c.localStatus != "M") fault("LocalStatus is S or M");
    if (c.deduction.sign() < 0) fault("Deduction=" + c.deduction.toString(2) + " is below 0");
    if (c.periodEnd && !c.date) fault("PeriodEnd needs Date (the day the checks are dated)");
    if (c.deduction.isZero() != c.box12.empty()) fault("Deduction and Box12 go together");
    else if (!c.box12.empty() && cvnpr::Box12CodeOf(cvnpr::Box12EntryOf(c.box12)) != c.box12)
      fault("Box12=" + c.box12 + " is not a code the deduction form offers");
    if (ok) cases.push_back(c);
  }
  if (cases.empty() && faults.empty()) faults.push_back(file.filename().string() + ": no case");
  return cases;
}

// The carried states of the year that withhold income tax (provinces are a Canadian company's).
std::vector<std::string> walkWithholdingStates() {
  std::vector<std::string> states;
  for (const cvnpr::PublishedState* s : cvnpr::PublishedStates(kWalkYear))
    if (s->incomeTax && !data::IsProvinceCode(s->id)) states.push_back(s->id);
  std::sort(states.begin(), states.end());
  return states;
}

// Every case file of the folder by its state, and what the folder says is wrong: a carried
// withholding state without a file, a file of a state not carried with withholding, a fault of a file.
struct WalkCases {
  std::map<std::string, std::vector<WalkCase>> byState;
  std::vector<WalkLocality> localities;
  std::vector<WalkCarried> carried;
  std::vector<std::string> missing, notCarried, faults;
};

WalkCases readWalkFolder() {
  WalkCases w;
  const fs::path folder = walkFolder();
  if (folder.empty()) {
    w.faults.push_back("the folder tests/host/state_walk is not found (CVN_SOURCE_DIR names the source tree)");
    return w;
  }
  const std::vector<std::string> carried = walkWithholdingStates();
  std::vector<fs::path> files;
  for (const fs::directory_entry& e : fs::directory_iterator(folder))
    if (e.is_regular_file() && e.path().extension() == ".txt") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    const std::string state = f.stem().string();
    if (std::find(carried.begin(), carried.end(), state) == carried.end()) {
      w.notCarried.push_back(state);
      continue;
    }
    w.byState[state] = readWalkCases(f, w.faults, w.localities, w.carried);
  }
  for (const std::string& s : carried)
    if (!w.byState.count(s)) w.missing.push_back(s);
  // A locality the clerk keys may not take a carried one's code: the company keeps localities by code.
  for (const WalkCarried& c : w.carried)
    for (const WalkLocality& l : w.localities)
      if (rt::equalNoCase(l.id, c.id))
        w.faults.push_back(l.where + ": the LOCALITY's Id " + l.id + " is the code of the carried " + c.name + " (" +
                           c.where + ")");
  return w;
}

std::string walkList(const std::vector<std::string>& states) {
  std::string s;
  for (const std::string& id : states) s += (s.empty() ? "" : ", ") + id;
  return s;
}

// ---- the company -----------------------------------------------------------------------------------

struct WalkClockBack {
  ~WalkClockBack() { rt::clearTestClock(); }
};

std::uint16_t walkTable(const std::string& owner, const std::string& name) {
  db::clear(PRTT.file());
  PRTT.StateID = owner;
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
    while (db::next(PRTT.file()) && PRTT.StateID.clip() == owner)
      if (PRTT.TableName.clip() == name) return PRTT.TableID;
  return 0;
}

// The pre-tax deductions the cases need, one definition a W-2 box 12 code, numbered from 1 in the order
// the cases name them, as the clerk adds each on the deduction form: a flat amount withheld to the
// liability account 2200, exempt from federal and state income tax, with its box 12 code; the state's
// own list of the codes it taxes then decides the state's wages. Each definition's number by its code,
// and what the form said where a definition was not kept.
std::map<std::string, std::uint16_t> walkDeductionDefinitions(const std::vector<WalkCase>& cases,
                                                              std::vector<std::string>& faults) {
  std::map<std::string, std::uint16_t> numbers;
  for (const WalkCase& c : cases) {
    if (c.box12.empty() || numbers.count(c.box12)) continue;
    const std::uint16_t number = static_cast<std::uint16_t>(numbers.size() + 1);
    ui::Script s;
    s.on("UpdatePRDed").type("?PRD:DedNumber", std::to_string(number))
        .type("?PRD:Description", "Deferral " + c.box12).type("?PRD:Abbreviation", "DEF" + c.box12)
        .type("?PRD:GLAccount", "2200").pick("?PRD:Type", "Flat Amount")
        .pick("?Box12Description", cvnpr::Box12EntryOf(c.box12))
        .check("?PRD:ExemptFedTax").check("?PRD:ExemptStateTax").press("OK");
    GLOBALREQUEST = 1;
    s.run([] { UpdatePRDed(); });
    if (!s.ok()) {
      std::string said = "the deduction of box 12 code " + c.box12 + " was not added: " + s.failure() + "\n";
      for (const std::string& line : s.transcript()) said += line + "\n";
      faults.push_back(said);
    }
    numbers[c.box12] = number;
  }
  return numbers;
}

// The employee of case `c`, as the employee form saves one: hourly at the case's rate, in the case's
// state for every purpose, on its federal table and pay periods; his state row on the case's table, his
// state certificate where the case has one, his locality where it names one. What is wrong, or "".
std::string walkEmployee(std::uint16_t id, const WalkCase& c, const std::map<std::string, std::uint16_t>& deductions) {
  db::clear(PRE.file());
  PRE.EmployeeID = id;
  PRE.FirstName = "Pat";
  PRE.LastName = "Walker " + std::to_string(id);
  PRE.FullName = "Pat Walker " + std::to_string(id);
  PRE.Status = 1;
  PRE.SSN = static_cast<std::int32_t>(400500000 + id);
  PRE.State = c.state;
  PRE.HireDate = rt::date(1, 2, kWalkYear);
  PRE.PayType = "Hourly";
  PRE.PayPeriods = Decimal(c.periods);
  PRE.RegularRate = c.rate.toDouble();
  PRE.OvertimeRate = c.rate.toDouble() * 1.5;
  PRE.FICA = 1;
  PRE.TaxTable = walkTable("US", c.federalTable);
  if (PRE.TaxTable == 0) return "the company has no federal table \"" + c.federalTable + "\"";
  PRE.StateExempt = c.stateExempt;
  PRE.TaxState = c.state;
  PRE.UnempState = c.state;
  PRE.WCompState = c.state;
  PRE.LBState = c.state;
  if (!c.local.empty()) {
    PRLO.LocalID = c.local;
    if (!db::get(PRLO.KEYLOCALID)) return "the company has no locality \"" + c.local + "\"";
    PRE.DefaultLocality1 = c.local;
  }
  if (!c.local2.empty()) {
    PRLO.LocalID = c.local2;
    if (!db::get(PRLO.KEYLOCALID)) return "the company has no locality \"" + c.local2 + "\"";
    PRE.DefaultLocality2 = c.local2;
  }
  if (!c.local3.empty()) {
    PRLO.LocalID = c.local3;
    if (!db::get(PRLO.KEYLOCALID)) return "the company has no locality \"" + c.local3 + "\"";
    PRE.DefaultLocality3 = c.local3;
  }
  if (!c.residence.empty()) {
    PRLO.LocalID = c.residence;
    if (!db::get(PRLO.KEYLOCALID)) return "the company has no locality \"" + c.residence + "\"";
    PRE.ResidenceLocality = c.residence;
  }
  if (!db::add(PRE.file())) return "the employee was not kept: " + rt::error();
  db::clear(PRES.file());
  if (!db::primeAutoNumber(PRES.KEYRECORDID)) return "the state row has no number: " + rt::error();
  PRES.EmployeeID = id;
  PRES.StateID = c.state;
  PRES.TaxTable = walkTable(c.state, c.table);
  if (PRES.TaxTable == 0) return "the company has no table \"" + c.table + "\" of " + c.state;
  if (!db::add(PRES.file())) return "the state row was not kept: " + rt::error();
  if (c.localExemptions || !c.localStatus.empty() || c.localCertificate) {
    // his certificate of the locality, as the employee's locality form keeps it
    db::clear(PREL.file());
    if (!db::primeAutoNumber(PREL.KEYRECORDID)) return "the locality row has no number: " + rt::error();
    PREL.EmployeeID = id;
    PREL.LocalityID = c.local;
    PREL.LocalExemptions = Decimal(c.localExemptions);
    PREL.LocalFilingStatus = c.localStatus;
    PREL.ExemptionCertificate = static_cast<std::uint8_t>(c.localCertificate);
    if (!db::add(PREL.file())) return "the locality row was not kept: " + rt::error();
  }
  if (!c.box12.empty()) {
    // his standard deduction, as the employee's deduction form keeps it: the definition and its amount
    db::clear(PRED.file());
    if (!db::primeAutoNumber(PRED.KEYRECORDID)) return "the employee's deduction has no number: " + rt::error();
    PRED.EmployeeID = id;
    PRED.DedNumber = deductions.at(c.box12);
    PRED.Priority = id;  // the order of deductions is one across the company
    PRED.Rate = c.deduction.toDouble();
    if (!db::add(PRED.file())) return "the employee's deduction was not kept: " + rt::error();
  }
  if (!c.certificate()) return "";
  // The certificate as the employee's State tab takes it: only the entries the state's form has, each
  // a value the form allows.
  using suite::pay::CertificateField;
  suite::pay::StateCertificate cert;
  cert.state = c.state;
  cert.filingStatus = c.status;
  for (int i = 0; i < 3; ++i) cert.allowances[i] = c.allowances[i];
  cert.annualAmount = c.annualAmount;
  cert.percent = c.percent;
  cert.rateLetter = c.rateLetter;
  cert.additional = c.additional;
  cert.reduced = c.reduced;
  cert.exempt = c.exempt;
  const suite::pay::StateCertificateForm& form = suite::pay::stateCertificateForm(c.state);
  const std::pair<CertificateField, bool> given[] = {
      {CertificateField::FilingStatus, !c.status.empty()},
      {CertificateField::Allowances1, c.allowances[0] != 0},
      {CertificateField::Allowances2, c.allowances[1] != 0},
      {CertificateField::Allowances3, c.allowances[2] != 0},
      {CertificateField::AnnualAmount, !c.annualAmount.isZero()},
      {CertificateField::Percent, !c.percent.isZero()},
      {CertificateField::RateLetter, !c.rateLetter.empty()},
      {CertificateField::AdditionalWithholding, !c.additional.isZero()},
      {CertificateField::Exempt, c.exempt},
      {CertificateField::ReducedWithholding, !c.reduced.isZero()}};
  static const char* const kKeys[] = {"Status",  "Allowances1", "Allowances2", "Allowances3", "AnnualAmount",
                                      "Percent", "RateLetter",  "Additional",  "Exempt",      "Reduced"};
  for (const auto& [field, set] : given)
    if (set && !form.has(field))
      return std::string(kKeys[static_cast<int>(field)]) + " is not an entry of " + form.title();
  if (const suite::pay::CertificateProblem p = suite::pay::certificateProblem(form, cert)) return p.message;
  db::clear(PRSC.file());
  PRSC.EmployeeID = id;
  PRSC.StateID = c.state;
  suite::pay::certificateToRecord(cert);
  if (!db::add(PRSC.file())) return "the state certificate was not kept: " + rt::error();
  return "";
}

// The employee's entry in `batch` ending `end`: one regular line of the case's hours at his rate,
// charged to the wage account, with the codes the line rules give from the employee (his locality); a
// timesheet, or a hand check numbered `check` whose line is a pay distribution line of that amount, as
// the hand check's line form keeps it.
std::uint32_t walkEntry(std::uint16_t batch, const WalkCase& c, long end, const std::string& check = "") {
  db::clear(PRTH.file());
  EXPECT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
  PRTH.EmployeeID = PRE.EmployeeID;
  PRTH.BatchID = std::to_string(batch);
  // a case paying before its period ends: the period's last day, the check dated its own day
  PRTH.EndDate = c.periodEnd && c.date == end ? c.periodEnd : end;
  PRTH.CheckDate = end;
  PRTH.Type = check.empty() ? "T" : "H";
  PRTH.CheckNo = check;
  EXPECT_TRUE(db::add(PRTH.file())) << c.who();
  const std::uint32_t ts = PRTH.TimesheetID;
  db::clear(PRTD.file());
  EXPECT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
  PRTIMDET_Record& l = PRTD.record();
  l.TimesheetID = static_cast<std::int32_t>(ts);
  l.EmployeeID = PRE.EmployeeID;
  l.BatchID = batch;
  l.Date = long(PRTH.EndDate) - 1;
  l.DetailType = "G/L Account";
  l.RecordType = 1;
  cvnpr::LineRuleSettings s{'C'};
  cvnpr::ApplyEmployeeCodes(l, PRE.record(), s);
  l.GLAccount = "5000";
  l.RegHours = c.hours;
  l.RegEarnings = (c.hours * c.rate).round(2);
  if (!check.empty()) {
    l.RecordType = 2;
    l.Amount = l.RegEarnings.value();
  }
  EXPECT_TRUE(db::add(PRTD.file())) << c.who();
  return ts;
}

// The company's own unemployment rate of `state` (2 %) typed on the state form of State Setup, as the
// clerk enters it, and the wage base where the program carries none for the state (10,000); what the
// form said where it did not go so, else "".
std::string walkUnemploymentRate(const std::string& state) {
  PRS.StateID = state;
  if (!db::get(PRS.KEYSTATEID)) return state + " is not among the company's states";
  ui::Script s;
  auto form = s.on("UpdatePRState").tab("?UnempTab").type("?PRS:UnempEmployerRate", "2");
  if (PRS.UnempWageLimit.value().isZero()) form.type("?PRS:UnempWageLimit", "10000");
  form.press("OK");
  GLOBALREQUEST = 2;
  s.run([] { UpdatePRState(); });
  if (s.ok()) return "";
  std::string said = s.failure() + "\n";
  for (const std::string& line : s.transcript()) said += line + "\n";
  return said;
}

// The locality `l` of its state, as the state form's locality list keeps it: the locality row and its
// tax lines (its rate from 0, else its Lines and Exclusions: the locality's own lines, TableID 0); what
// went wrong, or "".
std::string walkAddLocality(const WalkLocality& l) {
  db::clear(PRLO.file());
  PRLO.LocalID = l.id;
  PRLO.StateID = l.state;
  PRLO.LocalName = l.name;
  PRLO.TaxBase = l.taxBase;
  PRLO.Cumulative = 1;
  PRLO.TaxType = static_cast<std::uint8_t>(l.type);
  PRLO.ExemptionAmount = l.exemption;
  PRLO.DeductionAmount = l.deduction;
  PRLO.DeductionMarried = l.deductionMarried;
  if (!db::add(PRLO.file())) return "the locality " + l.id + " was not kept: " + rt::error();
  std::vector<WalkLocalityLine> lines = l.lines;
  if (l.rate.sign() > 0) lines.push_back({Decimal(), l.rate, Decimal(), Decimal()});
  for (const WalkLocalityLine& k : lines) {
    db::clear(PRTI.file());
    if (!db::primeAutoNumber(PRTI.KEYRECORDID)) return "the locality's line has no number: " + rt::error();
    PRTI.TableID = 0;
    PRTI.LocalID = l.id;
    PRTI.Minimum = k.minimum;
    PRTI.Rate = k.rate.toDouble();
    PRTI.Type = k.type;
    PRTI.Amount = k.amount;
    PRTI.BaseTax = k.taxAtMinimum;
    if (!db::add(PRTI.file())) return "the locality's line was not kept: " + rt::error();
  }
  return "";
}

// A new batch of the clerk signed on; its id.
std::uint16_t walkBatch(const char* description) {
  db::clear(PRB.file());
  EXPECT_TRUE(db::primeAutoNumber(PRB.KEYBATCHID));
  PRB.UserID = "ADM";
  PRB.Description = description;
  PRB.DefaultTimesheetType = "W";
  EXPECT_TRUE(db::add(PRB.file()));
  return PRB.BatchID;
}

// What a check withheld, for a failure's message; `pay` its gross or net ("gross 1000.00").
std::string walkCheckFigures(const WalkCase& c, const std::string& pay, const Decimal& state, const Decimal& federal,
                             const Decimal& local) {
  std::string s = pay + ", state " + state.toString(2) + ", federal " + federal.toString(2);
  if (!c.local.empty()) s += ", local " + local.toString(2);
  return s;
}

class HostStateWalk : public hosttest::StoresFolder {
 protected:
  HostStateWalk() : hosttest::StoresFolder("Every State Builders") {}
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    hosttest::StoresFolder::SetUp();
  }
};

HOSTTEST_ON_BOTH_STORES(HostStateWalk);

}  // namespace

// The folder holds a case file for every carried withholding state and none for another state; every
// file reads.
TEST(StateWalkCases, EveryCarriedWithholdingStateHasItsCases) {
  const WalkCases w = readWalkFolder();
  EXPECT_TRUE(w.missing.empty()) << "carried withholding states without a case file in tests/host/state_walk: "
                                 << walkList(w.missing);
  EXPECT_TRUE(w.notCarried.empty()) << "case files of states whose withholding is not carried: "
                                    << walkList(w.notCarried);
  for (const std::string& f : w.faults) ADD_FAILURE() << f;
  for (const auto& [state, cases] : w.byState)
    EXPECT_FALSE(cases.empty()) << state << "'s case file holds no case";
}

TEST_P(HostStateWalk, EveryCarriedStateWithholdsItsCasesOnAPostedWeekAndAHandCheck) {
  const WalkCases w = readWalkFolder();
  for (const std::string& f : w.faults) ADD_FAILURE() << f;
  std::vector<WalkCase> cases;
  for (const auto& [state, list] : w.byState) cases.insert(cases.end(), list.begin(), list.end());
  ASSERT_FALSE(cases.empty()) << "no case to walk";

  WalkClockBack clockBack;
  const long end = rt::date(1, 9, kWalkYear);   // a Friday, the week ending 1/9/2026
  const long hand = rt::date(1, 8, kWalkYear);
  rt::setTestClock(end - 3, rt::makeTime(9, 0));
  const std::vector<std::string> carried = walkWithholdingStates();
  std::string states;
  for (std::size_t i = 0; i < carried.size(); ++i)
    states += (i ? ", " : "") + carried[i] + "=" + std::to_string(310000001 + i);
  std::vector<std::string> arguments = {"--new-company", folder_, "--name", "Every State Builders, Inc.",
                                        "--state", carried.front(), "--federal-id", "13-7654321", "--states", states};
  std::string locals;
  for (const WalkCarried& c : w.carried) locals += (locals.empty() ? "" : ", ") + c.state + "=" + c.name;
  if (!locals.empty()) {
    arguments.push_back("--locals");
    arguments.push_back(locals);
  }
  const hosttest::HostRun made = hosttest::runHost(arguments);
  ASSERT_EQ(made.rc, 0) << made.out << made.err;
  EXPECT_NE(made.out.find("with their withholding tables: " + walkList(carried)), std::string::npos) << made.out;
  for (const WalkCarried& c : w.carried) {
    // a state whose carried localities all tax its employees comes with every one of them
    std::string refused;
    const cvnpr::CarriedLocalityFile* file =
        cvnpr::CarriedLocalitiesOf(c.state, cvnpr::LatestCarriedLocalityYear(c.state, kWalkYear), refused);
    const std::string said = file && file->withState ? "every carried locality of " + c.state + " (" : " " + c.id + " ";
    EXPECT_NE(made.out.find(said), std::string::npos) << c.where << ": " << c.name << " not taken: " << made.out;
  }

  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  cvnpr::DemoTables opened;
  ASSERT_TRUE(hosttest::openTables(
      opened, {&SYS.file(), &PRE.file(), &PRES.file(), &PRS.file(), &PRTT.file(), &PRTI.file(), &PRLO.file(),
               &PRSW.file(), &PRSL.file(), &USL.file(), &GLM.file(), &APV.file(), &APB.file(),
               &PRB.file(), &PRTH.file(), &PRTH1.file(), &PRTD.file(), &PRTDA.file(), &PRHCD.file(), &PRTR.file(),
               &PRED.file(), &PRDET.file(), &PRSC.file(), &PREL.file(), &USR.file(), &PRD.file(), &PRP.file(), &PRPD.file(),
               &PLG.file(), &NET.file(), &CTRL.file(), &GLBK.file(), &PRDS.file()}));
  for (const std::string& state : carried) {
    ASSERT_EQ(walkUnemploymentRate(state), "") << state << "'s unemployment rate in State Setup";
    PRS.StateID = state;
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    EXPECT_EQ(PRS.Tax, 1) << state << " does not withhold in the company made from nothing";
    EXPECT_EQ(PRS.UnempEmployerRate, 2.0) << state;
    EXPECT_FALSE(PRS.UnempWageLimit.value().isZero()) << state;
  }
  for (const WalkLocality& l : w.localities) ASSERT_EQ(walkAddLocality(l), "") << l.where;
  std::vector<std::string> notAdded;
  const std::map<std::string, std::uint16_t> deductions = walkDeductionDefinitions(cases, notAdded);
  for (const std::string& f : notAdded) ADD_FAILURE() << f;
  // A case whose employee cannot be set up is named and left out; the others walk on.
  std::vector<bool> hired(cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string wrong = walkEmployee(std::uint16_t(i + 1), cases[i], deductions);
    EXPECT_EQ(wrong, "") << cases[i].who();
    hired[i] = wrong.empty();
  }

  // The hand checks first, each the employee's first pay of the year, in a batch of hand checks: the
  // hand-check form opened on it and its Retrieve pressed. A dated case's checks both carry its date.
  ASSERT_EQ(walkBatch("Week ending 1/9/2026"), 1);   // the batch Payroll Processing posts
  const std::uint16_t hands = walkBatch("Hand checks");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (!hired[i]) continue;
    const WalkCase& c = cases[i];
    PRE.EmployeeID = std::uint16_t(i + 1);
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    const std::uint32_t ts = walkEntry(hands, c, c.date ? c.date : hand, std::to_string(5001 + i));
    const std::string said = hosttest::retrieveHandCheck(hands, ts);
    EXPECT_EQ(said, "") << c.who() << ": the hand check's Retrieve";
    PRTH.TimesheetID = ts;
    ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    const std::string figures = walkCheckFigures(c, "net " + PRTH.NetPay.value().toString(2), PRTH.State.value(),
                                                 PRTH.Federal.value(), PRTH.Local.value());
    EXPECT_EQ(PRTH.Type.clip(), "H") << c.who();
    EXPECT_EQ(PRTH.State.value().toString(2), c.stateTax) << c.who() << ", hand check: " << figures;
    if (!c.federal.empty())
      EXPECT_EQ(PRTH.Federal.value().toString(2), c.federal) << c.who() << ", hand check: " << figures;
    if (!c.localTax.empty())
      EXPECT_EQ(PRTH.Local.value().toString(2), c.localTax) << c.who() << ", hand check: " << figures;
  }

  // The week: every employee's timesheet in batch 1, posted through Payroll Processing.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (!hired[i]) continue;
    PRE.EmployeeID = std::uint16_t(i + 1);
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    walkEntry(1, cases[i], cases[i].date ? cases[i].date : end);
  }
  ui::Script post;
  // the dated cases' weeks end on their own days: the clerk goes on past the posting's question
  if (std::any_of(cases.begin(), cases.end(), [&](const WalkCase& c) { return c.date && c.date != end; }))
    post.answer("Confirm Period End Date Mismatch", "&Yes");
  const bool posted = hosttest::postBatchOne(post);
  std::string said;
  for (const std::string& t : post.transcript()) said += t + "\n";
  ASSERT_TRUE(posted) << said;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (!hired[i]) continue;
    const WalkCase& c = cases[i];
    db::clear(PRTR.file());
    if (!hosttest::firstCheck(std::uint16_t(i + 1))) {
      ADD_FAILURE() << c.who() << ": no check posted";
      continue;
    }
    const std::string figures = walkCheckFigures(c, "gross " + PRTR.GrossPay.value().toString(2), PRTR.State.value(),
                                                 PRTR.Federal.value(), PRTR.Local.value());
    EXPECT_EQ(PRTR.GrossPay.value().toString(2), (c.hours * c.rate).round(2).toString(2)) << c.who();
    EXPECT_EQ(PRTR.TaxState.clip(), c.state) << c.who();
    EXPECT_EQ(PRTR.State.value().toString(2), c.stateTax) << c.who() << ", posted week: " << figures;
    if (!c.federal.empty())
      EXPECT_EQ(PRTR.Federal.value().toString(2), c.federal) << c.who() << ", posted week: " << figures;
    if (!c.localTax.empty())
      EXPECT_EQ(PRTR.Local.value().toString(2), c.localTax) << c.who() << ", posted week: " << figures;
  }
  session.stop();
}
