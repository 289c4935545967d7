// A company made from nothing (new_company.h).
#include "cvnpr/setup/new_company.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <set>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/employees/demo_company.h"
#include "cvnpr/setup/carried_locals.h"
#include "cvnpr/setup/federal_file.h"
#include "cvnpr/setup/published_year.h"
#include "cvnpr/setup/setup.h"
#include "cvnpr/setup/state_programs.h"
#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/gross/residence.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/strings.h"
#include "platform/suite/fiscal_periods.h"

namespace cvnpr {
namespace {

// Adds carried tables (`tables`: PRTAXTBL and PRTAXITM rows) of `state` ("CF", a state, a province)
// when the company has no table of it yet, each table under the next number of the company's.
bool ncAddCarriedTables(const std::string& state, const char* tables, bool& added, std::string& error);

// The account fields of the company record and the chart's account each takes.
struct NcField {
  const char* field;
  const char* account;
};
const NcField kNcCompanyAccounts[] = {
    {"PRChecking", "1000"},         {"DDCashAccount", "1010"},
    {"FederalTax", "2100"},         {"SSDeduct", "2110"},
    {"SSAccrual", "2110"},          {"T2Deduct", "2115"},
    {"T2Accrual", "2115"},          {"MCDeduct", "2120"},
    {"MCAccrual", "2120"},          {"FedUnempAcct", "2130"},
    {"WagesPayable", "2190"},       {"MissingAccounts", "9999"},
    {"OfficeAccrualsFICA", "6100"}, {"EquipmentAccrualsFICA", "6100"},
    {"FieldAccrualsFICA", "6100"},  {"OfficeAccrualsUnemployement", "6105"},
    {"EquipmentAccrualsUnemployment", "6105"}, {"FieldAccrualsUnemployment", "6105"},
    {"OfficeAccrualsWorkComp", "6110"},        {"EquipmentAccrualsWorkComp", "6110"},
    {"FieldAccrualsWorkComp", "6110"},         {"OfficeAccrualsLiability", "6120"},
    {"EquipmentAccrualsLiability", "6120"},    {"FieldAccrualsLiability", "6120"},
    {"OfficeAccrualsMatch", "6130"},           {"EquipmentAccrualsMatch", "6130"},
    {"FieldAccrualsMatch", "6130"},            {"UnionAccruals", "6140"},
    {"UnionAccrualsNonJob", "6140"},
    {"LaborCostsOpenJobs", "5200"},
};
// The account fields of a state's row.
const NcField kNcStateAccounts[] = {
    {"WithholdingAccount", "2140"}, {"UnempEmployerAcct", "2150"}, {"UnemEmployeeAcct", "2150"},
    {"SDIAccount", "2155"},         {"WCEmployerAcct", "2160"},    {"WCEmployeeAcct", "2160"},
    {"AddWCEmployerAcct", "2160"},  {"AddWCEmployeeAcct", "2160"}, {"LBEmployerAcct", "2170"},
    {"LBEmployeeAcct", "2170"},
};
// A state the program carries nothing for: withholding on, as a new state in State Setup starts.
const char* const kNcStateDefaults = "Tax=1 | TaxBase=G | StandardDed=A | Exemptions=G | Cumulative=1";

std::string ncLastError() {
  std::string text = rt::error();
  if (rt::errorCode() == rt::err::FileSystemError && !rt::fileError().empty()) text += ": " + rt::fileError();
  if (text.empty()) text = "error " + std::to_string(rt::errorCode());
  return text;
}

int ncYear(const NewCompanyInfo& info) { return info.year ? info.year : static_cast<int>(rt::year(rt::today())); }

// A text field's width in the dictionary.
std::size_t ncWidth(db::File& f, const char* field) {
  const int i = f.desc().findField(field);
  return i < 0 ? 0 : f.desc().fields[static_cast<std::size_t>(i)].size;
}

bool ncAddAccounts(NewCompanyMade& made) {
  for (const NewCompanyAccount& a : NewCompanyAccounts()) {
    db::clear(GLM.file());
    GLM.Account = a.number;
    GLM.Description = a.description;
    // the type the ledger lists it by, from the chart's numbering: 1 assets, 2 liabilities, 5 and 6
    // expenses (the suspense account 9999 has none)
    switch (a.number[0]) {
      case '1': GLM.AccountType = "A"; break;
      case '2': GLM.AccountType = "L"; break;
      case '5':
      case '6': GLM.AccountType = "E"; break;
      default: break;
    }
    if (std::string(a.number) == "1000") GLM.NextCheckNumber = rt::Decimal(1001);
    if (std::string(a.number) == "1010") GLM.NextVoucherNumber = rt::Decimal(1);
    if (!db::add(GLM.file())) return false;
    ++made.accounts;
  }
  return true;
}

// The company record with the federal values of the file (a Canadian company's: the year's Canadian
// settings), and the federal tables.
bool ncCompanyRecord(const NewCompanyInfo& info, const FederalTaxFile& file, NewCompanyMade& made, std::string& error) {
  db::clear(SYS.file());
  SYS.CompanyName = info.name;
  SYS.Address1 = info.address1;
  SYS.Address2 = info.address2;
  SYS.City = info.city;
  SYS.State = rt::upper(info.state);
  SYS.Zip = info.zip;
  SYS.Phone = info.phone;
  SYS.FedTaxID = info.federalId;
  // the default tax state of new employees: the company's own when it is one of its states
  std::string payrollState = info.states.empty() ? rt::upper(info.state) : rt::upper(info.states.front().first);
  for (const auto& [state, number] : info.states)
    if (rt::equalNoCase(state, info.state)) payrollState = rt::upper(state);
  SYS.PayrollState = payrollState;
  SYS.VacationTitle = "Vacation";
  SYS.SickTitle = "Sick";
  SYS.PensionTitle = "Pension";
  SYS.CheckFormat = "9039";
  SYS.SSNOnCheck = 2;
  db::File& sys = SYS.file();
  for (const NcField& f : kNcCompanyAccounts) sys.fieldRef(f.field).set(rt::Value(std::string(f.account)));
  const PublishedCanada* canada = info.canada ? PublishedCanadaOf(made.year) : nullptr;
  if (canada) {
    if (!ApplySetupFields(sys, canada->company, error)) return false;
  } else {
    for (const FederalKey& k : FederalCompanyKeys())
      if (const rt::Decimal* v = file.find(k.key)) sys.fieldRef(k.field).set(k.kind == 2 ? rt::Value(v->round(0)) : rt::Value(*v));
  }
  // the fiscal period the company stands in: this month's
  const int month = rt::year(rt::today()) == made.year ? static_cast<int>(rt::month(rt::today())) : 1;
  static const char* const labels[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  SYS.CurrentFiscalPeriod = rt::Decimal(month);
  SYS.CurrentFPLabel = labels[month - 1];
  if (!db::add(SYS.file())) return false;
  if (canada) {
    // The table "Canada Federal" (CF) with its brackets; the provinces' come with them.
    bool added = false;
    if (!ncAddCarriedTables("CF", canada->tables, added, error)) return false;
    made.federalTables.push_back("Canada Federal");
    std::istringstream in(canada->tables);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("PRTAXITM ", 0) == 0) ++made.federalLines;
    return true;
  }
  // The federal tables from the file's lines, as its update writes them: each edition's (a later
  // edition's tables in force from its day).
  std::vector<const FederalTaxFile*> editions = {&file};
  for (const FederalTaxFile& e : file.editions) editions.push_back(&e);
  for (std::size_t i = 0; i < editions.size(); ++i) {
    FederalLines lines;
    lines.effective = i == 0 ? 0 : editions[i]->effectiveDate;
    for (const std::string& name : FederalTableNames())
      for (int n = 1;; ++n) {
        const rt::Decimal* minimum = editions[i]->find(name + " Table Minimum " + std::to_string(n));
        const rt::Decimal* rate = editions[i]->find(name + " Table Rate " + std::to_string(n));
        if (!minimum || !rate) break;
        lines.of(name).emplace_back(minimum->round(0), rate->toDouble());
      }
    if (!WriteFederalLines(lines)) return false;
    made.federalLines += static_cast<int>(lines.count());
    if (i == 0)
      for (const auto& [name, carried] : lines.tables)
        if (!carried.empty()) made.federalTables.push_back(name);
  }
  // Each table knows the federal marital status it serves, and its edition's worksheet adjustment.
  db::clear(PRTT.file());
  PRTT.StateID = "US";
  std::vector<std::pair<std::uint16_t, std::string>> tables;
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
    while (db::next(PRTT.file()) && PRTT.StateID.clip() == "US") tables.emplace_back(PRTT.TableID, PRTT.TableName.clip());
  for (const auto& [id, name] : tables) {
    PRTT.TableID = id;
    if (!db::get(PRTT.KEYTABLEID)) return false;
    PRTT.FederalMaritalStatus = FederalTableMaritalStatus(name);
    const FederalTaxFile* edition = &file;
    for (const FederalTaxFile& e : file.editions)
      if (long(PRTT.EffectiveDate) == e.effectiveDate) edition = &e;
    // Worksheet 1A's line 1g, the amount the table takes off the annual wages first
    if (const rt::Decimal* adjustment = edition->find(name + " Table Worksheet Adjustment")) PRTT.StDedAmt = *adjustment;
    if (!db::put(PRTT.file())) return false;
  }
  // the year's federal rates and wage bases
  return AddDemoSetupRows(PublishedFederalYearRow(made.year), error);
}

bool ncState(const std::string& state, const std::string& number, NewCompanyMade& made, std::string& error) {
  // the latest figures carried for the state not after the company's year
  const int carried = LatestCarriedStateYear(state, made.year);
  const PublishedState* published = carried ? PublishedStateOf(state, carried) : nullptr;
  db::clear(PRS.file());
  if (!db::primeAutoNumber(PRS.KEYRECORDID)) return false;
  PRS.StateID = rt::upper(state);
  PRS.StateName = StateNameOf(rt::upper(state));
  PRS.TaxID = number;
  if (!made.canada) PRS.FUTACredit = rt::Decimal::fromRaw(54, 1);   // federal unemployment's normal credit
  if (!ApplySetupFields(PRS.file(), published ? published->options : kNcStateDefaults, error)) return false;
  // a state whose withholding is not carried still takes the year's unemployment wage base and the
  // worker's contribution when known
  const std::string unemployment = PublishedUnemploymentFields(state, made.year);
  if (!published && !unemployment.empty() && !ApplySetupFields(PRS.file(), unemployment, error)) return false;
  if (published) PRS.CarriedYear = static_cast<std::uint16_t>(carried);
  for (const NcField& f : kNcStateAccounts) PRS.file().fieldRef(f.field).set(rt::Value(std::string(f.account)));
  if (!db::add(PRS.file())) return false;
  const std::string id = PRS.StateID.clip();
  if (published && published->incomeTax) {
    bool added = false;
    if (!AddPublishedStateTables(id, carried, added, error)) return false;
    made.statesWithTables.push_back(carried == made.year ? id : id + " (" + std::to_string(carried) + "'s figures)");
  } else if (published) {
    made.statesWithoutTax.push_back(id);
  } else {
    made.statesToComplete.push_back(id);
  }
  // the state's insurance programs, each with its accounts
  std::vector<std::string> programs;
  if (carried && !AddCarriedPrograms(id, carried, programs, error)) return false;
  made.programs.insert(made.programs.end(), programs.begin(), programs.end());
  return true;
}

// The chart's local tax account, a carried locality's withholding account.
constexpr const char* kNcLocalAccount = "2180";

// The carried locality `name` (its name or code) of `state`, a state of the company (`states`), from
// the latest year carried not after `year`; false with `error` saying what is wrong.
bool ncCarriedLocality(const std::string& state, const std::string& name, int year, const std::set<std::string>& states,
                       const CarriedLocality*& found, std::string& error) {
  const std::string code = rt::upper(state);
  if (!states.count(code)) {
    error = "The locality \"" + rt::toUtf8(name) + "\" is of " + code + ", which is not one of the company's states";
    return false;
  }
  const int carried = LatestCarriedLocalityYear(code, year);
  std::string refused = RefusedCarriedLocalities(code, year);
  const CarriedLocalityFile* file = carried && refused.empty() ? CarriedLocalitiesOf(code, carried, refused) : nullptr;
  if (!refused.empty()) {
    error = "The carried localities of " + code + " are refused: " + refused;
    return false;
  }
  if (!file) {
    error = "The program carries no locality of " + code + ": add \"" + rt::toUtf8(name) +
            "\" in State Setup (Local Taxes, Insert)";
    return false;
  }
  std::vector<const CarriedLocality*> several;
  found = FindCarriedLocality(*file, name, &several);
  if (!found) {
    std::string names;
    if (several.empty())
      for (const CarriedLocality& l : file->localities) names += (names.empty() ? "" : ", ") + l.name;
    else
      for (const CarriedLocality* l : several) names += (names.empty() ? "" : ", ") + l->name;
    error = several.empty() ? "The program carries no locality of " + code + " named \"" + rt::toUtf8(name) +
                                  "\" (it carries " + names + ")"
                            : "\"" + rt::toUtf8(name) + "\" names several localities of " + code + ": " + names +
                                  " (give the whole name)";
    return false;
  }
  return true;
}

// The federal settings file of the year, where Federal Tax Setup looks for its update: the company's
// "FedTax" folder, with the probe the update looks for first.
bool ncWriteFederalFile(const std::string& folder, int year, std::string& path, std::string& error) {
  const std::string updates = folder + "/FedTax";
  path = updates + "/FedTax.ini";
  if (!rt::makeFolder(updates) || !rt::writeFileAtomic(updates + "/zlink.cv", "") ||
      !rt::writeFileAtomic(path, PublishedFederalSettings(year))) {
    error = "The federal settings file cannot be written into \"" + updates + "\": " + ncLastError();
    return false;
  }
  return true;
}

// The tables a new company writes, and those that tell a company that is in use.
std::vector<db::File*> ncTables() {
  return {&SYS.file(), &PRFY.file(), &PRTT.file(), &PRTI.file(), &PRS.file(),
          &GLM.file(), &GLF.file(), &PRE.file(), &PRTR.file(), &PRSP.file(), &PRLO.file()};
}

}  // namespace

bool AddPublishedStateTables(const std::string& state, int year, bool& added, std::string& error) {
  added = false;
  std::string refused;
  CarriedStateOf(state, year, refused);
  if (!refused.empty()) {
    error = "The carried figures of " + rt::upper(state) + " are refused: " + refused;
    return false;
  }
  const PublishedState* published = PublishedStateOf(state, year);
  if (!published || !published->incomeTax) return true;
  return ncAddCarriedTables(state, published->tables, added, error);
}

namespace {

bool ncAddCarriedTables(const std::string& state, const char* tables, bool& added, std::string& error) {
  added = false;
  DemoTables opened;
  if (!opened.open(PRTT.file()) || !opened.open(PRTI.file())) {
    error = "The tax tables cannot be opened: " + ncLastError();
    return false;
  }
  const std::string code = rt::upper(state);
  db::clear(PRTT.file());
  PRTT.StateID = code;
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID) && db::next(PRTT.file()) && rt::upper(PRTT.StateID.clip()) == code)
    return true;
  // The carried rows, each table under the next number of the company's tables and its lines under it.
  std::map<std::string, std::string> numbers;   // the carried number -> the company's
  std::string rows;
  std::istringstream in(tables);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t at = line.find("TableID=");
    const std::size_t end = at == std::string::npos ? at : line.find_first_of(" |", at);
    if (at == std::string::npos) {
      error = "A carried table of " + code + " has no number: " + line;
      return false;
    }
    const std::string carried = line.substr(at + 8, end == std::string::npos ? std::string::npos : end - at - 8);
    if (line.rfind("PRTAXTBL ", 0) == 0) {
      db::clear(PRTT.file());
      if (!db::primeAutoNumber(PRTT.KEYTABLEID)) return false;
      numbers[carried] = std::to_string(PRTT.TableID + numbers.size());
    }
    const auto n = numbers.find(carried);
    if (n == numbers.end()) {
      error = "A carried line of " + code + " names no table of its own: " + line;
      return false;
    }
    rows += line.substr(0, at + 8) + n->second + (end == std::string::npos ? std::string() : line.substr(end)) + "\n";
  }
  if (!AddDemoSetupRows(rows.c_str(), error)) return false;
  added = true;
  return true;
}

}  // namespace

namespace {

using NcPairs = std::vector<std::pair<std::string, std::string>>;

NcPairs ncPairsOf(std::string_view text) {
  NcPairs out;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t bar = text.find('|', from);
    if (bar == std::string::npos) bar = text.size();
    std::string pair = rt::trim(std::string(text.substr(from, bar - from)));
    from = bar + 1;
    const std::size_t eq = pair.find('=');
    if (eq != std::string::npos)
      out.emplace_back(rt::trim(pair.substr(0, eq)), rt::trim(pair.substr(eq + 1)));
  }
  return out;
}

std::string ncField(const NcPairs& pairs, std::string_view name) {
  for (const auto& [k, v] : pairs)
    if (rt::equalNoCase(k, name)) return v;
  return {};
}

// Whether the buffer's fields hold the pairs' values (the keys named in `skip` aside).
bool ncHolds(db::File& f, const NcPairs& pairs, std::initializer_list<const char*> skip) {
  for (const auto& pair : pairs) {
    const std::string& field = pair.first;
    const std::string& value = pair.second;
    if (std::any_of(skip.begin(), skip.end(), [&](const char* s) { return rt::equalNoCase(field, s); })) continue;
    const int index = f.desc().findField(field);
    if (index < 0) return false;
    const rt::Value held = f.fieldRef(index).get();
    if (f.desc().fields[static_cast<std::size_t>(index)].isNumeric()) {
      rt::Decimal d;
      rt::Decimal::parse(value, d);
      if (held.toDecimal() != d) return false;
    } else if (rt::trim(held.toString()) != value) {
      return false;
    }
  }
  return true;
}

// The carried file's tables: each PRTAXTBL row's pairs with the pairs of its lines, and its name and
// edition's first day (0: the first edition, in force from the start).
struct NcCarriedTable {
  NcPairs row;
  std::vector<NcPairs> lines;
  std::string name;
  long effective = 0;
};
std::vector<NcCarriedTable> ncCarriedTables(const std::string& text) {
  std::vector<NcCarriedTable> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) continue;
    NcPairs pairs = ncPairsOf(std::string_view(line).substr(space + 1));
    if (line.rfind("PRTAXTBL ", 0) == 0)
      out.push_back({pairs, {}, ncField(pairs, "TableName"), std::atol(ncField(pairs, "EffectiveDate").c_str())});
    else
      for (NcCarriedTable& t : out)
        if (ncField(t.row, "TableID") == ncField(pairs, "TableID")) t.lines.push_back(pairs);
  }
  return out;
}

// The company's tables of the state named `name`, every edition: (number, first day, position).
struct NcEdition {
  std::uint16_t id;
  long effective;
  long long position;
};
std::vector<NcEdition> ncStateEditions(const std::string& state, const std::string& name) {
  std::vector<NcEdition> out;
  db::clear(PRTT.file());
  PRTT.StateID = state;
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
    while (db::next(PRTT.file()) && rt::upper(PRTT.StateID.clip()) == state)
      if (rt::equalNoCase(PRTT.TableName.clip(), name))
        out.push_back({PRTT.TableID, long(PRTT.EffectiveDate), db::position(PRTT.file())});
  return out;
}

// The company's table of the state named `name` of the edition from `effective` into the PRTT buffer;
// false when none.
bool ncStateTable(const std::string& state, const std::string& name, long effective) {
  for (const NcEdition& e : ncStateEditions(state, name))
    if (e.effective == effective) return db::getPosition(PRTT.file(), e.position);
  return false;
}

// Exactly: whether the company's tables of the carried names differ from the file's editions (one of
// a name and day missing, or one the file does not carry kept). Otherwise: whether a carried table the
// company keeps lacks a later edition of the file (a table the clerk removed or renamed is hers).
bool ncEditionsDiffer(const std::string& state, const CarriedStateFile& file, bool exactly) {
  const std::vector<NcCarriedTable> carried = ncCarriedTables(file.tables);
  for (const NcCarriedTable& t : carried) {
    const std::vector<NcEdition> held = ncStateEditions(state, t.name);
    if (!exactly && (t.effective == 0 || held.empty())) continue;
    if (std::none_of(held.begin(), held.end(), [&](const NcEdition& e) { return e.effective == t.effective; })) return true;
    const auto ofName = std::count_if(carried.begin(), carried.end(), [&](const NcCarriedTable& u) { return rt::equalNoCase(u.name, t.name); });
    if (exactly && held.size() != static_cast<std::size_t>(ofName)) return true;
  }
  return false;
}

// The lines of a company table, in the order of their key.
std::vector<long long> ncLinePositions(std::uint16_t table) {
  std::vector<long long> rows;
  db::clear(PRTI.file());
  PRTI.TableID = table;
  if (db::set(PRTI.KEYTABLEID, PRTI.KEYTABLEID))
    while (db::next(PRTI.file()) && PRTI.TableID == table) rows.push_back(db::position(PRTI.file()));
  return rows;
}

// The pairs with every further field of f but those of `skip` named as nothing (0, or blank text): the
// fields a carried row does not name are nothing once the update has written it.
NcPairs ncWhole(const db::File& f, NcPairs pairs, std::initializer_list<const char*> skip) {
  for (const db::FieldDesc& d : f.desc().fields) {
    if (d.type == db::FieldType::Filler || d.dim1 || d.dim2) continue;
    const auto named = [&](const char* n) { return rt::equalNoCase(d.name, n); };
    if (std::any_of(skip.begin(), skip.end(), named)) continue;
    if (std::none_of(pairs.begin(), pairs.end(), [&](const auto& p) { return rt::equalNoCase(p.first, d.name); }))
      pairs.emplace_back(d.name, d.isNumeric() ? "0" : "");
  }
  return pairs;
}

// Whether the company's tables of the state and the PRSTATE buffer hold the carried figures.
bool ncHoldsCarried(const std::string& state, const CarriedStateFile& file) {
  if (!ncHolds(PRS.file(), ncPairsOf(file.options), {"StateName"})) return false;
  if (ncEditionsDiffer(state, file, true)) return false;
  for (const NcCarriedTable& t : ncCarriedTables(file.tables)) {
    if (!ncStateTable(state, t.name, t.effective)) return false;
    if (!ncHolds(PRTT.file(), ncWhole(PRTT.file(), t.row, {"TableID", "StateID", "FederalMaritalStatus"}),
                 {"TableID", "StateID"}))
      return false;
    const std::uint16_t id = PRTT.TableID;
    const std::vector<long long> rows = ncLinePositions(id);
    if (rows.size() != t.lines.size()) return false;
    // Each line of the file held by a line of its own: lines of several kinds share a minimum (a
    // state's own lines beside its brackets), and a store keeps those in an order of its own. A figure
    // the file does not name is held as nothing (a line the clerk retyped to another kind is not the
    // file's).
    std::vector<PRTAXITM_Record> held;
    for (long long p : rows) {
      if (!db::getPosition(PRTI.file(), p)) return false;
      held.push_back(PRTI.record());
    }
    std::vector<bool> used(held.size(), false);
    for (const NcPairs& l : t.lines) {
      const NcPairs line = ncWhole(PRTI.file(), l, {"RecordID", "TableID"});
      bool found = false;
      for (std::size_t i = 0; i < held.size() && !found; ++i) {
        if (used[i]) continue;
        PRTI.record() = held[i];
        found = used[i] = ncHolds(PRTI.file(), line, {"TableID"});
      }
      if (!found) return false;
    }
  }
  return true;
}

// The update of the state's own figures (its tables, amounts and programs, with the localities of their
// year): CarriedStateUpdateYear's year of them, or 0.
int ncStateFiguresUpdateYear(const std::string& code, std::string& error) {
  const std::vector<int> years = CarriedStateYears(code);
  if (years.empty()) return 0;
  const int year = years.back();
  const CarriedStateFile* file = CarriedStateOf(code, year, error);
  if (!file) return 0;
  // the year's localities come with it: a refused file of them refuses the offer
  const auto offered = [&] {
    std::string refused;
    CarriedLocalitiesOf(code, year, refused);
    if (refused.empty()) return year;
    error = "The localities the program carries for " + code + " are refused: " + refused;
    return 0;
  };
  // the year the state's carried figures came from, when kept: only a newer one is an update, or the
  // same year's editions where the state's tables lack one (figures taken before the year's earlier
  // edition was carried)
  const int taken = PRS.CarriedYear;
  if (taken != 0 && year != taken) return year > taken ? offered() : 0;
  DemoTables opened;
  if (!opened.open(PRTT.file()) || !opened.open(PRTI.file())) {
    error = "The tax tables cannot be opened: " + ncLastError();
    return 0;
  }
  const PRTAXTBL_Record keepTable = PRTT.record();
  const PRTAXITM_Record keepLine = PRTI.record();
  // a row that took the year before its file carried the worker's unemployment rate lacks it
  const bool workerMissing = !file->employeeUnemployment.empty() && double(PRS.UnempEmployeeRate) == 0;
  // a rule of its own for the unemployment wage base that is not the one carried now (CarriedUnemploymentRuleQuestion)
  // (asked once a year: a row whose clerk kept its own rule for the year is not offered it again)
  const bool ruleDiffers = !CarriedUnemploymentRuleQuestion(code, year).empty() && PRS.UnempRuleKept != year;
  const bool holds = (taken != 0 ? !ncEditionsDiffer(code, *file, false) : ncHoldsCarried(code, *file)) &&
                     !CarriedProgramsMissing(code, *file) && !workerMissing && !ruleDiffers;
  PRTT.record() = keepTable;
  PRTI.record() = keepLine;
  return holds ? 0 : offered();
}

}  // namespace

int CarriedStateUpdateYear(const std::string& state, std::string& error) {
  error.clear();
  const std::string code = rt::upper(state);
  // the newest figures refused are said, never passed over for an older year's
  if (const std::string refused = RefusedCarriedState(code, 9999); !refused.empty()) {
    error = "The figures the program carries for " + code + " are refused: " + refused;
    return 0;
  }
  if (const int year = ncStateFiguresUpdateYear(code, error); year || !error.empty()) return year;
  // the localities alone: a newer year of the carried localities the company keeps than their figures
  return CarriedLocalitiesUpdateYear(code, error);
}

bool CarriedStateUpdateTakesTables(const std::string& state, int year) {
  std::string error;
  return CarriedStateOf(rt::upper(state), year, error) && (PRS.CarriedYear == 0 || year >= PRS.CarriedYear);
}

bool CarriedStateUpdateOffersTables(const std::string& state, int year) {
  std::string error;
  const std::string code = rt::upper(state);
  return CarriedStateUpdateTakesTables(code, year) && ncStateFiguresUpdateYear(code, error) == year;
}

long CarriedStateEffectiveDate(const std::string& state, int year) {
  std::string error;
  const CarriedStateFile* file = CarriedStateOf(state, year, error);
  if (file && CarriedStateUpdateTakesTables(state, year)) return file->effective;
  return CarriedLocalitiesEffectiveDate(state, year);
}

namespace {

// The rule of a state's unemployment wage base in words.
std::string ncUnempRuleWords(const std::string& rule) {
  return rule == "Y" ? "counts the wages paid the employee earlier in the year under another state's unemployment law"
                     : "counts only the wages paid under its own law";
}

// The PRSTATE buffer's rule for its unemployment wage base after the update of `year`: its own kept (and
// the year it was kept for, so that the question is not asked again for the year), or the carried one
// the update gave it.
void ncKeepOrTakeUnempRule(const std::string& ownRule, bool keepOwnRule, int year) {
  if (keepOwnRule) PRS.UnempOtherStates = ownRule;
  if (!ownRule.empty()) PRS.UnempRuleKept = static_cast<std::uint16_t>(keepOwnRule ? year : 0);
}

// The row's own rule of the state's unemployment wage base ("Y" or "N"; "" none) where it is not the one
// `file` carries.
std::string ncOwnRuleOtherThanCarried(const CarriedStateFile& file) {
  const std::string own = rt::upper(PRS.UnempOtherStates.clip());
  const std::string carried = rt::upper(file.unempOtherStates);
  return (own == "Y" || own == "N") && (carried == "Y" || carried == "N") && own != carried ? own : std::string();
}

}  // namespace

std::string CarriedUnemploymentRuleQuestion(const std::string& state, int year) {
  std::string error;
  const std::string code = rt::upper(state);
  const CarriedStateFile* file = CarriedStateOf(code, year, error);
  if (!file) return {};
  const std::string own = ncOwnRuleOtherThanCarried(*file);
  if (own.empty()) return {};
  const std::string name = PRS.StateName.clip().empty() ? code : PRS.StateName.clip() + " (" + code + ")";
  return "The unemployment wage base of " + name + " " + ncUnempRuleWords(rt::upper(file->unempOtherStates)) +
         ", by the state's own rule as the program carries it for " + std::to_string(year) +
         "; this state's setup says it " + ncUnempRuleWords(own) +
         " (\"Wage Base Counts\" on the \"Unemployment & Disability\" tab: the program's earlier rule, or one chosen "
         "here).|Take the state's rule? No keeps the setup's own.";
}

namespace {

// What an update did to the state's rules for a resident of one state working in another, in words ("the
// rules for ... added: ..."); blank where they stayed as they were.
std::string ncResidenceRulesTaken(const suite::pay::ResidenceRules& before, const suite::pay::ResidenceRules& after) {
  const auto same = [](const suite::pay::ResidenceRules& a, const suite::pay::ResidenceRules& b) {
    return rt::equalNoCase(a.reciprocal, b.reciprocal) && rt::equalNoCase(a.nonresidentForm, b.nonresidentForm) &&
           rt::equalNoCase(a.residentWages, b.residentWages) && rt::equalNoCase(a.spared, b.spared);
  };
  const std::string words = suite::pay::residenceRulesText(after);
  if (same(before, after) || words.empty()) return {};
  return std::string("its rules for a resident of one state working in another ") + (before.known() ? "changed" : "added") +
         " (the state " + words + ")";
}

// The update of the localities alone (CarriedStateUpdateTakesTables false): the carried localities the
// company keeps take the year's figures in one transaction; the state's tables, amounts, programs and
// year stay.
bool ncLocalitiesUpdate(const std::string& code, int year, std::string& summary, std::string& error) {
  summary.clear();
  const CarriedLocalityFile* file = CarriedLocalitiesOf(code, year, error);
  if (!file) {
    if (error.empty()) error = "The program carries no figures of " + code + " for " + std::to_string(year) + ".";
    return false;
  }
  DemoTables opened;
  if (!opened.open(PRLO.file()) || !opened.open(PRTI.file())) {
    error = "The localities cannot be opened: " + ncLastError();
    return false;
  }
  const PRLOCAL_Record keepLocality = PRLO.record();
  const PRTAXITM_Record keepLine = PRTI.record();
  auto restore = [&] {
    PRLO.record() = keepLocality;
    PRTI.record() = keepLine;
  };
  if (!db::beginTransaction({&PRLO.file(), &PRTI.file()}, 10)) {
    error = "The localities cannot be locked: " + ncLastError();
    return false;
  }
  std::vector<CarriedLocalityChange> changes;
  if (!ReplaceCarriedLocalities(code, year, changes, error) || !db::commit()) {
    if (error.empty()) error = "The localities cannot be stored: " + ncLastError();
    if (db::inTransaction()) db::rollback();
    restore();
    return false;
  }
  restore();
  const std::string taken = CarriedLocalityChangesText(changes);
  summary = "The localities of " + code + " published for " + std::to_string(year) + " were taken: " +
            (taken.empty() ? std::string("none of the localities you keep changed") : taken) +
            ".|The state's tables and amounts are as they were.";
  return true;
}

}  // namespace

bool ApplyCarriedLocalitiesUpdate(const std::string& state, int year, std::string& summary, std::string& error) {
  return ncLocalitiesUpdate(rt::upper(state), year, summary, error);
}

bool ApplyCarriedStateUpdate(const std::string& state, int year, std::string& summary, std::string& error,
                             bool takeUnemploymentRule) {
  summary.clear();
  const std::string code = rt::upper(state);
  const CarriedStateFile* file = CarriedStateOf(code, year, error);
  if (!file && !error.empty()) return false;
  // a year of the localities alone, or one older than the state's figures: the localities only
  if (!file || !CarriedStateUpdateTakesTables(code, year)) return ncLocalitiesUpdate(code, year, summary, error);
  // everything is checked before anything is written: the PRSTATE fields on a copy of the buffer
  const PRSTATE_Record keepState = PRS.record();
  // a rule of the form's row's own for its unemployment wage base other than the carried one: kept unless
  // the clerk took the carried one (CarriedUnemploymentRuleQuestion, asked of the same row)
  const std::string ownRule = ncOwnRuleOtherThanCarried(*file);
  const bool keepOwnRule = !ownRule.empty() && !takeUnemploymentRule;
  NcPairs options = ncPairsOf(file->options);
  std::erase_if(options, [](const auto& p) { return rt::equalNoCase(p.first, "StateName"); });
  std::string text;
  for (const auto& [k, v] : options) text += (text.empty() ? "" : " | ") + k + "=" + v;
  if (!ApplySetupFields(PRS.file(), text, error)) {
    PRS.record() = keepState;
    return false;
  }
  PRS.CarriedYear = static_cast<std::uint16_t>(year);
  ncKeepOrTakeUnempRule(ownRule, keepOwnRule, year);
  const PRSTATE_Record updated = PRS.record();
  PRS.record() = keepState;
  DemoTables opened;
  if (!opened.open(PRTT.file()) || !opened.open(PRTI.file()) || !opened.open(PRS.file()) || !opened.open(PRES.file())) {
    error = "The tax tables cannot be opened: " + ncLastError();
    return false;
  }
  const PRTAXTBL_Record keepTable = PRTT.record();
  const PRTAXITM_Record keepLine = PRTI.record();
  const PREMPS_Record keepEmployeeState = PRES.record();
  auto fail = [&](const std::string& what) {
    if (db::inTransaction()) db::rollback();
    error = what + ncLastError();
    PRTT.record() = keepTable;
    PRTI.record() = keepLine;
    PRES.record() = keepEmployeeState;
    PRS.record() = keepState;
    return false;
  };
  if (!opened.open(PRSP.file()) || !opened.open(GLM.file()) || !opened.open(PRLO.file())) {
    error = "The insurance programs and localities cannot be opened: " + ncLastError();
    return false;
  }
  const PRLOCAL_Record keepLocality = PRLO.record();
  if (!db::beginTransaction({&PRTT.file(), &PRTI.file(), &PRS.file(), &PRES.file(), &PRSP.file(), &GLM.file(), &PRLO.file()},
                            10))
    return fail("The tax tables cannot be locked: ");
  // the state's stored row takes the year's amounts and options with the tables: read as stored (the
  // form's unsaved entries aside), the carried fields set, written in the same transaction
  db::clear(PRS.file());
  PRS.StateID = code;
  if (!db::get(PRS.KEYSTATEID)) return fail("The state " + code + " cannot be read: ");
  const suite::pay::ResidenceRules rulesBefore = suite::pay::stateRowResidenceRules();
  if (!ApplySetupFields(PRS.file(), text, error)) return fail(error + " ");
  const suite::pay::ResidenceRules rulesTaken = suite::pay::stateRowResidenceRules();
  ncKeepOrTakeUnempRule(ownRule, keepOwnRule, year);
  PRS.CarriedYear = static_cast<std::uint16_t>(year);
  if (!db::put(PRS.file())) return fail("The state " + code + " cannot be stored: ");
  int replaced = 0, added = 0, removed = 0;
  const std::vector<NcCarriedTable> carried = ncCarriedTables(file->tables);
  // Each edition of a carried table replaces the company's table of its name and day (the first
  // edition the one without a day), keeping its number, or is added.
  for (const NcCarriedTable& t : carried) {
    const std::string& name = t.name;
    const bool found = ncStateTable(code, name, t.effective);
    NcPairs row = t.row;
    std::erase_if(row, [](const auto& p) { return rt::equalNoCase(p.first, "TableID") || rt::equalNoCase(p.first, "StateID"); });
    std::string fields;
    for (const auto& [k, v] : row) fields += (fields.empty() ? "" : " | ") + k + "=" + v;
    if (found) {
      const std::uint16_t id = PRTT.TableID;
      const long long at = db::position(PRTT.file());
      for (long long p : ncLinePositions(id))
        if (!db::getPosition(PRTI.file(), p) || !db::del(PRTI.file())) return fail("A line of the table \"" + name + "\" cannot be removed: ");
      // the carried fields replace the table's; those the file does not name go back to nothing
      db::clear(PRTT.file());
      if (!db::getPosition(PRTT.file(), at)) return fail("The table \"" + name + "\" cannot be read: ");
      const PRTAXTBL_Record before = PRTT.record();
      db::clear(PRTT.file());
      PRTT.TableID = id;
      PRTT.StateID = before.StateID;
      PRTT.FederalMaritalStatus = before.FederalMaritalStatus;
      if (!ApplySetupFields(PRTT.file(), fields, error)) return fail(error + " ");
      const PRTAXTBL_Record after = PRTT.record();
      if (!db::getPosition(PRTT.file(), at)) return fail("The table \"" + name + "\" cannot be read: ");
      PRTT.record() = after;
      if (!db::put(PRTT.file())) return fail("The table \"" + name + "\" cannot be stored: ");
      ++replaced;
    } else {
      db::clear(PRTT.file());
      if (!db::primeAutoNumber(PRTT.KEYTABLEID)) return fail("The table \"" + name + "\" cannot be numbered: ");
      PRTT.StateID = code;
      if (!ApplySetupFields(PRTT.file(), fields, error)) return fail(error + " ");
      if (!db::add(PRTT.file())) return fail("The table \"" + name + "\" cannot be added: ");
      ++added;
    }
    const std::uint16_t id = PRTT.TableID;
    for (const NcPairs& l : t.lines) {
      db::clear(PRTI.file());
      if (!db::primeAutoNumber(PRTI.KEYRECORDID)) return fail("A line of the table \"" + name + "\" cannot be numbered: ");
      std::string lineFields;
      for (const auto& [k, v] : l)
        if (!rt::equalNoCase(k, "TableID")) lineFields += (lineFields.empty() ? "" : " | ") + k + "=" + v;
      PRTI.TableID = id;
      if (!ApplySetupFields(PRTI.file(), lineFields, error)) return fail(error + " ");
      if (!db::add(PRTI.file())) return fail("A line of the table \"" + name + "\" cannot be added: ");
    }
  }
  // An edition of a carried name the year does not carry goes with its lines; the employees' rows that
  // named it name the table's first edition (the check's date still chooses among the editions).
  std::set<std::string> names;
  for (const NcCarriedTable& t : carried) {
    if (!names.insert(rt::upper(t.name)).second) continue;
    std::vector<NcEdition> held = ncStateEditions(code, t.name);
    std::sort(held.begin(), held.end(), [](const NcEdition& a, const NcEdition& b) { return a.effective < b.effective; });
    for (const NcEdition& e : held) {
      const bool kept = std::any_of(carried.begin(), carried.end(), [&](const NcCarriedTable& u) {
        return rt::equalNoCase(u.name, t.name) && u.effective == e.effective;
      });
      if (kept) continue;
      for (long long p : ncLinePositions(e.id))
        if (!db::getPosition(PRTI.file(), p) || !db::del(PRTI.file())) return fail("A line of the table \"" + t.name + "\" cannot be removed: ");
      if (!db::getPosition(PRTT.file(), e.position) || !db::del(PRTT.file()))
        return fail("The table \"" + t.name + "\" cannot be removed: ");
      if (!ncStateTable(code, t.name, 0)) return fail("The table \"" + t.name + "\" cannot be read: ");
      const std::uint16_t first = PRTT.TableID;
      std::vector<long long> rows;
      db::clear(PRES.file());
      PRES.StateID = code;
      if (db::set(PRES.KEYSTATEID, PRES.KEYSTATEID))
        while (db::next(PRES.file()) && rt::upper(PRES.StateID.clip()) == code)
          if (PRES.TaxTable == e.id) rows.push_back(db::position(PRES.file()));
      for (long long p : rows) {
        if (!db::getPosition(PRES.file(), p)) return fail("An employee's row of " + code + " cannot be read: ");
        PRES.TaxTable = first;
        if (!db::put(PRES.file())) return fail("An employee's row of " + code + " cannot be stored: ");
      }
      ++removed;
    }
  }
  // The year's insurance programs: each edition of a carried code replaced, or added.
  int programsReplaced = 0, programsAdded = 0;
  {
    const PRSTPROG_Record keepProgram = PRSP.record();
    if (!ReplaceCarriedPrograms(code, *file, programsReplaced, programsAdded, error)) return fail(error + " ");
    PRSP.record() = keepProgram;
  }
  // The carried localities the company keeps take the year's figures with the state's.
  std::vector<CarriedLocalityChange> localities;
  if (!ReplaceCarriedLocalities(code, year, localities, error)) {
    PRLO.record() = keepLocality;
    return fail(error + " ");
  }
  PRLO.record() = keepLocality;
  if (!db::commit()) return fail("The tables cannot be stored: ");
  PRTT.record() = keepTable;
  PRTI.record() = keepLine;
  PRES.record() = keepEmployeeState;
  // the form's row shows what was stored: the carried fields over its other entries
  PRS.record() = updated;
  summary = "The figures of " + code + " published for " + std::to_string(year) + " (" + file->publication + " " +
            file->edition + ") were taken: " + std::to_string(replaced) + (replaced == 1 ? " table" : " tables") + " replaced";
  if (added) summary += ", " + std::to_string(added) + (added == 1 ? " table" : " tables") + " added";
  if (removed) summary += ", " + std::to_string(removed) + (removed == 1 ? " edition" : " editions") + " the year does not carry removed";
  if (programsReplaced) summary += ", " + std::to_string(programsReplaced) + (programsReplaced == 1 ? " insurance program" : " insurance programs") + " replaced";
  if (programsAdded) summary += ", " + std::to_string(programsAdded) + (programsAdded == 1 ? " insurance program" : " insurance programs") + " added";
  // What the state's rules for a resident of one state working in another became, where they changed.
  if (const std::string rules = ncResidenceRulesTaken(rulesBefore, rulesTaken); !rules.empty()) summary += "; " + rules;
  // The rule of its unemployment wage base, where the row held one of its own other than the carried one.
  if (!ownRule.empty())
    summary += takeUnemploymentRule ? "; its unemployment wage base now " + ncUnempRuleWords(rt::upper(file->unempOtherStates)) +
                                          " (the state's rule; the setup said it " + ncUnempRuleWords(ownRule) + ")"
                                    : "; the setup's own rule for its unemployment wage base kept (it " +
                                          ncUnempRuleWords(ownRule) + "; the state's rule as the program carries it: it " +
                                          ncUnempRuleWords(rt::upper(file->unempOtherStates)) + ")";
  summary += ".";
  // each carried locality changed, by name, with what it took
  if (const std::string taken = CarriedLocalityChangesText(localities); !taken.empty())
    summary += "|The carried localities took the year's figures: " + taken + ".";
  return true;
}

bool CompanyHoldsPayroll(std::string& table) {
  DemoTables opened;
  for (db::File* f : ncTables())
    if (opened.open(*f) && db::records(*f) > 0) {
      table = f->desc().displayName;
      return true;
    }
  return false;
}

const std::vector<NewCompanyAccount>& NewCompanyAccounts() {
  static const std::vector<NewCompanyAccount> accounts = {
      {"1000", "Cash - Payroll Checking"},
      {"1010", "Cash - Direct Deposit"},
      {"2100", "Federal Withholding Payable"},
      {"2110", "Social Security Payable"},
      {"2115", "Railroad Tier II Payable"},
      {"2120", "Medicare Payable"},
      {"2130", "FUTA Payable"},
      {"2140", "State Withholding Payable"},
      {"2150", "State Unemployment Payable"},
      {"2155", "State Disability Payable"},
      {"2160", "Workers Compensation Payable"},
      {"2170", "Liability Insurance Payable"},
      {"2180", "Local Tax Payable"},
      {"2190", "Wages Payable"},
      {"2200", "Employee Deductions Payable"},
      {"2210", "Deduction Match Payable"},
      {"2300", "Union Fringes Payable"},
      {"5000", "Wages - Field Labor"},
      {"5100", "Wages - Office Salaries"},
      {"5200", "Job Labor Costs"},
      {"6100", "Payroll Tax Expense - FICA"},
      {"6105", "Payroll Tax Expense - Unemployment"},
      {"6110", "Workers Compensation Expense"},
      {"6120", "Liability Insurance Expense"},
      {"6130", "Deduction Match Expense"},
      {"6140", "Union Fringe Expense"},
      {"9999", "Missing Accounts"},
  };
  return accounts;
}

bool CheckNewCompanyInfo(const NewCompanyInfo& info, std::string& error) {
  const int year = ncYear(info);
  if (info.canada && !PublishedCanadaOf(year)) {
    std::string years;
    for (int y : PublishedYears())
      if (PublishedCanadaOf(y)) years += (years.empty() ? "" : ", ") + std::to_string(y);
    error = "The program carries the Canadian federal settings of " + years + " only, not of " + std::to_string(year) +
            ": make the company for a year it carries";
    return false;
  }
  if (!PublishedFederalSettings(year)) {
    std::string years;
    for (int y : PublishedYears()) years += (years.empty() ? "" : ", ") + std::to_string(y);
    error = "The program carries the federal tables of " + years + " only, not of " + std::to_string(year) +
            ": make the company for a year it carries";
    return false;
  }
  const std::pair<const char*, const std::string*> texts[] = {
      {"CompanyName", &info.name}, {"Address1", &info.address1}, {"Address2", &info.address2}, {"City", &info.city},
      {"Zip", &info.zip},          {"Phone", &info.phone},       {"FedTaxID", &info.federalId}};
  const char* const shown[] = {"name", "address", "second address line", "city", "zip code", "phone", "federal employer number"};
  for (std::size_t i = 0; i < std::size(texts); ++i)
    if (texts[i].second->size() > ncWidth(SYS.file(), texts[i].first)) {
      error = std::string("The company's ") + shown[i] + " takes at most " +
              std::to_string(ncWidth(SYS.file(), texts[i].first)) + " characters: \"" + rt::toUtf8(*texts[i].second) + "\"";
      return false;
    }
  // a Canadian company's are provinces, any other's states
  const char* const kind = info.canada ? "province" : "state";
  auto known = [&info](const std::string& code) {
    return code.size() == 2 && *StateNameOf(code) && data::IsProvinceCode(code.c_str()) == info.canada;
  };
  auto unknown = [&info, kind](const std::string& code) {
    std::string why = std::string("is not a ") + kind + "'s two-letter code";
    if (code.size() == 2 && *StateNameOf(code))
      why += info.canada ? " (a Canadian company names provinces: ON, BC ...)"
                         : " (" + code + " is a Canadian province: it belongs to a Canadian company)";
    return why;
  };
  if (!info.state.empty() && !known(rt::upper(info.state))) {
    error = "The company's " + std::string(kind) + " \"" + info.state + "\" " + unknown(rt::upper(info.state));
    return false;
  }
  std::set<std::string> seen;
  for (const auto& [state, number] : info.states) {
    const std::string code = rt::upper(state);
    if (!known(code)) {
      error = "\"" + state + "\" " + unknown(code);
      return false;
    }
    if (!seen.insert(code).second) {
      error = "The " + std::string(kind) + " " + code + " is named twice";
      return false;
    }
    if (number.size() > ncWidth(PRS.file(), "TaxID")) {
      error = "The employer number of " + code + " takes at most " + std::to_string(ncWidth(PRS.file(), "TaxID")) +
              " characters: \"" + rt::toUtf8(number) + "\"";
      return false;
    }
  }
  // a state whose newest carried figures are refused is said by its file, never made without them
  for (const auto& [state, number] : info.states)
    if (const std::string refused = RefusedCarriedState(state, year); !refused.empty()) {
      error = "The figures the program carries for " + rt::upper(state) + " are refused: " + refused;
      return false;
    }
  // a state whose carried localities are refused: said by their file (they may all come with it)
  for (const auto& [state, number] : info.states)
    if (const std::string refused = RefusedCarriedLocalities(rt::upper(state), year); !refused.empty()) {
      error = "The carried localities of " + rt::upper(state) + " are refused: " + refused;
      return false;
    }
  std::set<std::string> localIds;
  for (const auto& [state, name] : info.locals) {
    const CarriedLocality* l = nullptr;
    if (!ncCarriedLocality(state, name, year, seen, l, error)) return false;
    if (!localIds.insert(l->id).second) {
      error = "The locality " + l->name + " (" + l->id + ") is named twice";
      return false;
    }
  }
  return true;
}

bool MakeNewCompany(const NewCompanyInfo& info, const std::string& folder, NewCompanyMade& made, std::string& error) {
  made = NewCompanyMade{};
  made.year = ncYear(info);
  made.canada = info.canada;
  if (!CheckNewCompanyInfo(info, error)) return false;
  DemoTables opened;
  const std::vector<db::File*> tables = ncTables();
  for (db::File* f : tables)
    if (!opened.open(*f)) {
      error = f->name() + " cannot be opened: " + ncLastError();
      return false;
    }
  if (std::string table; CompanyHoldsPayroll(table)) {
    error = "The company holds rows already (" + table + "): a new company is made in an empty one";
    return false;
  }
  // A US company's federal values come from the federal settings file of the year, written where
  // Federal Tax Setup's update looks; a Canadian company's are the carried Canadian settings.
  FederalTaxFile file;
  if (!info.canada) {
    std::string path;
    if (!ncWriteFederalFile(folder, made.year, path, error)) return false;
    std::string reason;
    if (!ReadFederalTaxFile(path, file, reason)) {
      error = "The federal settings file \"" + path + "\" cannot be read: " + reason;
      return false;
    }
  }
  if (!db::beginTransaction(tables, 5)) {
    error = "The company cannot be written: " + ncLastError();
    return false;
  }
  error.clear();
  bool ok = ncCompanyRecord(info, file, made, error) && ncAddAccounts(made);
  if (ok) {
    ok = suite::AddCalendarFiscalYear(made.year, error);
    if (ok) made.periods = 12;
  }
  for (const auto& [state, number] : info.states)
    if (ok) ok = ncState(state, number, made, error);
  // A state whose carried localities all tax its employees (WithState) comes with every one of them.
  std::set<std::string> added;
  for (const auto& [state, number] : info.states) {
    if (!ok) break;
    const std::string code = rt::upper(state);
    std::string refused = RefusedCarriedLocalities(code, made.year);
    const int carried = LatestCarriedLocalityYear(code, made.year);
    const CarriedLocalityFile* file = refused.empty() && carried ? CarriedLocalitiesOf(code, carried, refused) : nullptr;
    if (!refused.empty()) {
      error = "The carried localities of " + code + " are refused: " + refused;
      ok = false;
    }
    if (!file || !file->withState) continue;
    for (const CarriedLocality& l : file->localities) {
      ok = ok && AddCarriedLocality(*file, l, kNcLocalAccount, error);
      if (ok) added.insert(l.id);
    }
    if (ok) made.localityStates.push_back(code + " (" + std::to_string(file->localities.size()) + ")");
  }
  for (const auto& [state, name] : info.locals) {
    if (!ok) break;
    const CarriedLocality* l = nullptr;
    std::set<std::string> states;
    for (const auto& s : info.states) states.insert(rt::upper(s.first));
    ok = ncCarriedLocality(state, name, made.year, states, l, error);
    if (ok && added.count(l->id)) continue;   // it came with its state
    std::string refused;
    const CarriedLocalityFile* file =
        ok ? CarriedLocalitiesOf(state, LatestCarriedLocalityYear(state, made.year), refused) : nullptr;
    if (ok) ok = file && AddCarriedLocality(*file, *l, kNcLocalAccount, error);
    if (ok) made.localities.push_back(l->id + " " + l->name);
  }
  if (ok && !db::commit()) ok = false;
  if (!ok) {
    if (error.empty()) error = ncLastError();
    if (db::inTransaction()) db::rollback();
    error = "The new company cannot be written: " + error;
    return false;
  }
  return true;
}

}  // namespace cvnpr
