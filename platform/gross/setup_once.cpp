#include "platform/gross/setup_once.h"

#include <map>
#include <memory>
#include <string>

#include "platform/data/tables.h"

namespace suite::pay {
namespace {

// What the thread's scopes keep (rows found only: a row the setup lacks is asked for each time).
struct SetupOnceKept {
  bool setup = false, employee = false;
  std::uint64_t scope = 0, scopes = 0;  // the living scope's number; the numbers given so far
  bool companyRead = false, companyFound = false;
  std::unique_ptr<SYSTEMS_Record> company;
  std::map<std::string, PRSTATE_Record> states;
  std::map<std::uint16_t, PRDED_Record> deductions;
  std::unique_ptr<PREMP_Record> employeeRow;  // its room kept from entry to entry
  bool employeeRead = false;                  // it holds the row read in the living scope
};

SetupOnceKept& setupOnceKept() {
  thread_local SetupOnceKept kept;
  return kept;
}

}  // namespace

bool readCompanyRecord() {
  SetupOnceKept& k = setupOnceKept();
  if (k.setup && k.companyRead) {
    SYS.record() = *k.company;
    return k.companyFound;
  }
  db::clear(SYS.file());
  const bool found = db::set(SYS.file()) && db::next(SYS.file());
  if (!found) db::clear(SYS.file());
  if (k.setup) {
    k.company = std::make_unique<SYSTEMS_Record>(SYS.record());
    k.companyFound = found;
    k.companyRead = true;
  }
  return found;
}

bool getStateRow() {
  SetupOnceKept& k = setupOnceKept();
  if (!k.setup) return db::get(PRS.KEYSTATEID);
  const std::string state = PRS.StateID.clip();
  if (auto it = k.states.find(state); it != k.states.end()) {
    PRS.record() = it->second;
    return true;
  }
  if (!db::get(PRS.KEYSTATEID)) return false;
  k.states.emplace(state, PRS.record());
  return true;
}

bool getDeductionRow() {
  SetupOnceKept& k = setupOnceKept();
  if (!k.setup) return db::get(PRD.KEYDEDNUMBER);
  const auto number = static_cast<std::uint16_t>(PRD.DedNumber);
  if (auto it = k.deductions.find(number); it != k.deductions.end()) {
    PRD.record() = it->second;
    return true;
  }
  if (!db::get(PRD.KEYDEDNUMBER)) return false;
  k.deductions.emplace(number, PRD.record());
  return true;
}

bool getEmployeeRow() {
  SetupOnceKept& k = setupOnceKept();
  if (!k.employee) return db::get(PRE.KEYEMPLOYEEID);
  const auto id = static_cast<std::uint16_t>(PRE.EmployeeID);
  if (k.employeeRead && static_cast<std::uint16_t>(k.employeeRow->EmployeeID) == id) {
    PRE.record() = *k.employeeRow;
    return true;
  }
  if (!db::get(PRE.KEYEMPLOYEEID)) return false;
  if (k.employeeRow) *k.employeeRow = PRE.record();
  else k.employeeRow = std::make_unique<PREMP_Record>(PRE.record());
  k.employeeRead = true;
  return true;
}

std::uint64_t setupReadOnceScope() { return setupOnceKept().setup ? setupOnceKept().scope : 0; }

SetupReadOnce::SetupReadOnce() : outer_(!setupOnceKept().setup) {
  SetupOnceKept& k = setupOnceKept();
  if (!outer_) return;
  k.setup = true;
  k.scope = ++k.scopes;
}

SetupReadOnce::~SetupReadOnce() {
  if (!outer_) return;
  SetupOnceKept& k = setupOnceKept();
  k.setup = k.companyRead = k.companyFound = false;
  k.scope = 0;
  k.company.reset();
  k.states.clear();
  k.deductions.clear();
}

EmployeeReadOnce::EmployeeReadOnce() : outer_(!setupOnceKept().employee) { setupOnceKept().employee = true; }

EmployeeReadOnce::~EmployeeReadOnce() {
  if (!outer_) return;
  setupOnceKept().employee = false;
  setupOnceKept().employeeRead = false;
}

}  // namespace suite::pay
