// The states' insurance programs in the company (state_programs.h).
#include "cvnpr/setup/state_programs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/employees/demo_company.h"
#include "cvnpr/setup/published_year.h"
#include "platform/data/tables.h"
#include "platform/rt/decimal.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"

namespace cvnpr {
namespace {

std::string spLastError() {
  std::string text = rt::error();
  if (text.empty()) text = "error " + std::to_string(rt::errorCode());
  return text;
}

// The company's editions of the state's programs, in key order.
std::vector<PRSTPROG_Record> spPrograms(const std::string& state) {
  std::vector<PRSTPROG_Record> out;
  db::clear(PRSP.file());
  PRSP.StateID = state;
  if (db::set(PRSP.KEYSTATECODE, PRSP.KEYSTATECODE))
    while (db::next(PRSP.file()) && PRSP.StateID.clip() == state) out.push_back(PRSP.record());
  return out;
}

// The latest edition the company keeps of a code of the state (false: none).
bool spLatest(const std::vector<PRSTPROG_Record>& held, const std::string& code, PRSTPROG_Record& out) {
  bool found = false;
  for (const PRSTPROG_Record& r : held)
    if (rt::equalNoCase(r.Code.clip(), code) && (!found || long(r.EffectiveDate) >= long(out.EffectiveDate))) {
      out = r;
      found = true;
    }
  return found;
}

bool spHeld(const std::vector<PRSTPROG_Record>& held, const std::string& code, long effective) {
  return std::any_of(held.begin(), held.end(), [&](const PRSTPROG_Record& r) {
    return rt::equalNoCase(r.Code.clip(), code) && long(r.EffectiveDate) == effective;
  });
}

// A ledger account of the chart, added when missing.
bool spAccount(const std::string& number, const std::string& description, const char* type) {
  db::clear(GLM.file());
  GLM.Account = number;
  if (db::get(GLM.KEYACCOUNT)) return true;
  db::clear(GLM.file());
  GLM.Account = number;
  GLM.Description = description;
  GLM.AccountType = type;
  return db::add(GLM.file());
}

// A program's own liability and expense accounts, where the company keeps a chart of accounts: the
// next free "2156nn" and "6106nn" (both blank where it keeps none).
bool spNewAccounts(const std::string& code, std::string& liability, std::string& expense) {
  liability.clear();
  expense.clear();
  db::clear(GLM.file());
  if (!(db::set(GLM.KEYACCOUNT) && db::next(GLM.file()))) return true;   // no chart: the state's account
  int next = 1;
  for (const char* prefix : {"2156", "6106"}) {
    db::clear(GLM.file());
    GLM.Account = prefix;
    if (db::set(GLM.KEYACCOUNT, GLM.KEYACCOUNT))
      while (db::next(GLM.file()) && GLM.Account.clip().rfind(prefix, 0) == 0) {
        const std::string a = GLM.Account.clip();
        if (a.size() == 6 && std::isdigit(static_cast<unsigned char>(a[4])) && std::isdigit(static_cast<unsigned char>(a[5])))
          next = std::max(next, std::atoi(a.c_str() + 4) + 1);
      }
  }
  if (next > 99) return true;   // the numbers are used up: the state's account takes the program
  char nn[3];
  std::snprintf(nn, sizeof nn, "%02d", next);
  liability = std::string("2156") + nn;
  expense = std::string("6106") + nn;
  return spAccount(liability, code + " Payable", "L") && spAccount(expense, code + " Expense", "E");
}

// One carried program written into PRSP under its number (primed for a new row, read for one kept): its
// carried fields over nothing, the company's own fields of `own` kept.
bool spWrite(const std::string& state, const CarriedProgram& p, int year, const PRSTPROG_Record* own, bool add,
             std::uint8_t sequence, std::string& error) {
  const auto id = PRSP.RecordID;
  db::clear(PRSP.file());
  if (!ApplySetupFields(PRSP.file(), p.fields, error)) return false;
  PRSP.RecordID = id;
  PRSP.StateID = state;
  PRSP.EffectiveDate = p.effective;
  PRSP.CarriedYear = static_cast<std::uint16_t>(year);
  PRSP.Sequence = sequence;
  if (own) {
    PRSP.PrivatePlan = own->PrivatePlan;
    PRSP.PlanNumber = own->PlanNumber.clip();
    PRSP.LiabilityAccount = own->LiabilityAccount.clip();
    PRSP.ExpenseAccount = own->ExpenseAccount.clip();
  }
  if (add) return db::add(PRSP.file());
  const PRSTPROG_Record after = PRSP.record();
  db::clear(PRSP.file());
  PRSP.RecordID = id;
  if (!db::get(PRSP.KEYRECORDID)) return false;
  PRSP.record() = after;
  return db::put(PRSP.file());
}

// The carried program a state's disability setting of before becomes: the state's carried disability
// program (else its first), as the latest file carries it; false when none is carried.
bool spCarriedDisability(const std::string& state, PRSTPROG_Record& out) {
  std::string refused;
  const int year = LatestCarriedStateYear(state, 9999);
  const CarriedStateFile* file = year ? CarriedStateOf(state, year, refused) : nullptr;
  if (!file || file->programs.empty()) return false;
  bool found = false;
  for (const CarriedProgram& p : file->programs) {
    db::clear(PRSP.file());
    if (!ApplySetupFields(PRSP.file(), p.fields, refused)) continue;
    if (!found || rt::upper(PRSP.Kind.clip()) == "D") out = PRSP.record();
    if (rt::upper(PRSP.Kind.clip()) == "D") return true;
    found = true;
  }
  return found;
}

}  // namespace

bool AddCarriedPrograms(const std::string& state, int year, std::vector<std::string>& added, std::string& error) {
  const std::string code = rt::upper(state);
  const CarriedStateFile* file = CarriedStateOf(code, year, error);
  if (!file) return error.empty();
  DemoTables opened;
  if (!opened.open(PRSP.file()) || !opened.open(GLM.file())) {
    error = "The insurance programs cannot be opened: " + spLastError();
    return false;
  }
  const std::vector<PRSTPROG_Record> held = spPrograms(code);
  std::uint8_t sequence = 0;
  for (const PRSTPROG_Record& r : held) sequence = std::max<std::uint8_t>(sequence, r.Sequence);
  for (const CarriedProgram& p : file->programs) {
    if (spHeld(held, p.code, p.effective)) continue;
    PRSTPROG_Record own{};
    const bool earlier = spLatest(held, p.code, own);
    if (!earlier) {
      std::string liability, expense;
      if (!spNewAccounts(p.code, liability, expense)) {
        error = "The accounts of the program " + p.code + " cannot be added: " + spLastError();
        return false;
      }
      db::clear(PRSP.file());
      own = PRSP.record();
      own.LiabilityAccount = liability;
      own.ExpenseAccount = expense;
    }
    db::clear(PRSP.file());
    if (!db::primeAutoNumber(PRSP.KEYRECORDID)) {
      error = "The program " + p.code + " cannot be numbered: " + spLastError();
      return false;
    }
    const std::uint8_t seq = earlier ? static_cast<std::uint8_t>(own.Sequence) : ++sequence;
    if (!spWrite(code, p, year, &own, true, seq, error)) {
      if (error.empty()) error = "The program " + p.code + " of " + code + " cannot be added: " + spLastError();
      return false;
    }
    added.push_back(p.code);
  }
  return true;
}

bool CarriedProgramsMissing(const std::string& state, const CarriedStateFile& file) {
  DemoTables opened;
  if (!opened.open(PRSP.file())) return false;
  const PRSTPROG_Record keep = PRSP.record();
  const std::vector<PRSTPROG_Record> held = spPrograms(rt::upper(state));
  PRSP.record() = keep;
  return std::any_of(file.programs.begin(), file.programs.end(),
                     [&](const CarriedProgram& p) { return !spHeld(held, p.code, p.effective); });
}

bool ReplaceCarriedPrograms(const std::string& state, const CarriedStateFile& file, int& replaced, int& added,
                            std::string& error) {
  const std::string code = rt::upper(state);
  const std::vector<PRSTPROG_Record> held = spPrograms(code);
  for (const CarriedProgram& p : file.programs)
    for (const PRSTPROG_Record& r : held) {
      if (!rt::equalNoCase(r.Code.clip(), p.code) || long(r.EffectiveDate) != p.effective) continue;
      db::clear(PRSP.file());
      PRSP.RecordID = r.RecordID;
      if (!db::get(PRSP.KEYRECORDID) || !spWrite(code, p, file.year, &r, false, r.Sequence, error)) {
        if (error.empty()) error = "The program " + p.code + " of " + code + " cannot be stored: " + spLastError();
        return false;
      }
      ++replaced;
    }
  std::vector<std::string> made;
  if (!AddCarriedPrograms(code, file.year, made, error)) return false;
  added += static_cast<int>(made.size());
  return true;
}

std::string CarriedProgramStubName(const std::string& state, const std::string& code) {
  std::string refused;
  const std::string st = rt::upper(state);
  const int year = LatestCarriedStateYear(st, 9999);
  const CarriedStateFile* file = year ? CarriedStateOf(st, year, refused) : nullptr;
  if (!file) return {};
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const CarriedProgram& p : file->programs)
    if (rt::equalNoCase(p.code, code) && ReadSetupRowPairs(p.fields, pairs, refused))
      for (const auto& [field, value] : pairs)
        if (rt::equalNoCase(field, "StubName")) return value;
  return {};
}

bool MoveDisabilityToPrograms(std::string& error) {
  error.clear();
  DemoTables opened;
  if (!opened.open(PRS.file()) || !opened.open(PRSP.file())) {
    error = "The states cannot be opened: " + spLastError();
    return false;
  }
  const auto legacy = [] {
    return !PRS.SDIRate.value().isZero() || !PRS.SDIEmplrRate.value().isZero();
  };
  // Looked at without a transaction first: a company with nothing to move writes nothing.
  bool any = false;
  db::clear(PRS.file());
  if (db::set(PRS.file()))
    while (db::next(PRS.file()))
      if (legacy()) any = true;
  if (!any) return true;
  if (!db::beginTransaction({&PRS.file(), &PRSP.file()}, 5)) {
    error = "The states' disability settings cannot be moved into their programs now: " + spLastError();
    return false;
  }
  std::vector<long long> rows;
  db::clear(PRS.file());
  if (db::set(PRS.file()))
    while (db::next(PRS.file()))
      if (legacy()) rows.push_back(db::position(PRS.file()));
  auto fail = [&](const std::string& what) {
    error = what + spLastError();
    db::rollback();
    return false;
  };
  for (long long at : rows) {
    if (!db::getPosition(PRS.file(), at)) return fail("A state cannot be read: ");
    if (!legacy()) continue;   // moved by another program meanwhile
    const std::string state = PRS.StateID.clip();
    const PRSTATE_Record row = PRS.record();
    if (!spPrograms(state).empty()) {
      // a state whose programs the clerk keeps already: the old setting is set aside unused
    } else {
      // the state's carried disability program names it, where the program carries one
      std::string code = state + " SDI", name = "Disability Insurance", box14;
      if (PRSTPROG_Record carried{}; spCarriedDisability(state, carried)) {
        code = carried.Code.clip();
        name = carried.Name.clip();
        box14 = carried.Box14.clip();
      }
      db::clear(PRSP.file());
      if (!db::primeAutoNumber(PRSP.KEYRECORDID)) return fail("The program of " + state + " cannot be numbered: ");
      PRSP.StateID = state;
      PRSP.Code = code;
      PRSP.Name = name;
      PRSP.Kind = "D";
      PRSP.Sequence = 1;
      PRSP.Box14 = box14;
      if (row.SDIType == 1) {
        PRSP.EmployeeAmount = row.SDIRate.value();
        PRSP.EmployerAmount = row.SDIEmplrRate.value();
      } else {
        PRSP.EmployeeRate = row.SDIRate.value();
        PRSP.EmployerRate = row.SDIEmplrRate.value();
      }
      PRSP.WageBase = row.SDIWageLimit.value();
      if (!db::add(PRSP.file())) return fail("The program " + code + " of " + state + " cannot be added: ");
    }
    if (!db::getPosition(PRS.file(), at)) return fail("The state " + state + " cannot be read: ");
    PRS.SDIType = 0;
    PRS.SDIRate = rt::Decimal();
    PRS.SDIEmplrRate = rt::Decimal();
    PRS.SDIWageLimit = rt::Decimal();
    if (!db::put(PRS.file())) return fail("The state " + state + " cannot be stored: ");
  }
  if (!db::commit()) return fail("The states' programs cannot be stored: ");
  return true;
}

}  // namespace cvnpr
