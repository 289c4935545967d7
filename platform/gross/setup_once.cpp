#include "platform/gross/setup_once.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/tables.h"
#include "platform/db/view.h"
#include "platform/rt/errors.h"

namespace suite::pay {
namespace {

// A locality as a posting keeps it: its row and its lines, read together.
struct KeptLocality {
  PRLOCAL_Record row;
  db::RowPlace place;
  std::vector<TaxBracket> lines;
};

// An employee's rows of one table (his states' or his localities'), read in one walk of his key, with
// the fields the posting's checks and figures read of them, the first time one is asked in an entry.
template <class Record>
struct KeptEmployeeRows {
  bool read = false;
  std::uint16_t employee = 0;
  std::vector<Record> rows;
  // the buffer as the scope found it, given back when it ends where a walk read rows into it (no row
  // read in part stays in it)
  std::optional<std::pair<Record, db::RowPlace>> before;
  bool walked = false;
};

// What the thread's scopes keep (setup rows found only: a row the setup lacks is asked for each time;
// the employee's rows of states and localities found or not).
struct SetupOnceKept {
  bool setup = false, employee = false;
  std::uint64_t scope = 0, scopes = 0;  // the living scope's number; the numbers given so far
  std::uint64_t employeeScope = 0;      // the living EmployeeReadOnce's number (from the same count)
  bool companyRead = false, companyFound = false;
  std::unique_ptr<SYSTEMS_Record> company;
  std::map<std::string, PRSTATE_Record> states;
  std::map<std::uint16_t, PRDED_Record> deductions;
  std::map<std::string, KeptLocality> localities;  // found ones only
  std::unique_ptr<PREMP_Record> employeeRow;  // its room kept from entry to entry
  bool employeeRead = false;                  // it holds the row read in the living scope
  bool employeeHanded = false;                // it holds a row read ahead, not taken yet
  db::RowPlace employeeHandedPlace;
  KeptEmployeeRows<PREMPS_Record> employeeStates;
  KeptEmployeeRows<PREMPL_Record> employeeLocalities;
  // the walks of those rows, kept open again from entry to entry while a SetupReadOnce lives
  std::unique_ptr<db::View> employeeStatesWalk, employeeLocalitiesWalk;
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

void handEmployeeRow(const PREMP_Record* row, const db::RowPlace& place) {
  SetupOnceKept& k = setupOnceKept();
  k.employeeHanded = row != nullptr && k.setup;  // for the posting's scope only
  if (!k.employeeHanded) return;
  k.employeeRead = false;
  if (k.employeeRow) *k.employeeRow = *row;
  else k.employeeRow = std::make_unique<PREMP_Record>(*row);
  k.employeeHandedPlace = place;
}

bool getEmployeeRow() {
  SetupOnceKept& k = setupOnceKept();
  if (!k.employee) return db::get(PRE.KEYEMPLOYEEID);
  const auto id = static_cast<std::uint16_t>(PRE.EmployeeID);
  if (k.employeeHanded) {
    k.employeeHanded = false;
    if (static_cast<std::uint16_t>(k.employeeRow->EmployeeID) == id) {
      PRE.record() = *k.employeeRow;
      db::holdRow(PRE.file(), k.employeeHandedPlace);
      k.employeeRead = true;
      rt::clearError();
      return true;
    }
  }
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

namespace {

// The employee's row of `buffer`'s table whose `id` (its state or locality) `idOf` gives, from his rows
// read once in the living EmployeeReadOnce (a walk of `byEmployee` from his id, with `fields` only)
// into the buffer: its other fields cleared, and held for no write (a put is refused). A row he has
// not answers the runtime's "Record Not Found", as db::get does; a walk that failed answers its error.
// Without the scope, db::get by `key`.
template <class Record, class Buffer, class IdOf>
bool employeeRowKept(KeptEmployeeRows<Record>& kept, std::unique_ptr<db::View>& walk, Buffer& buffer, const db::Key& key,
                     const db::Key& byEmployee, const std::vector<std::string>& fields, const IdOf& idOf) {
  SetupOnceKept& k = setupOnceKept();
  if (!k.employee) return db::get(key);
  const auto employee = static_cast<std::uint16_t>(buffer.EmployeeID);
  const std::string id = idOf(buffer.record());
  if (!kept.read || kept.employee != employee) {
    kept.read = false;
    kept.employee = employee;
    kept.rows.clear();
    kept.walked = true;
    std::unique_ptr<db::View> own;
    std::unique_ptr<db::View>& rows = k.setup ? walk : own;
    if (!rows) {
      rows = std::make_unique<db::View>(buffer.file());
      rows->setOrder(byEmployee);
      rows->setRange(1);
      rows->setReadFields(fields);
      rows->setReadAhead(8);
    }
    rows->close();
    db::clear(buffer.file());
    buffer.EmployeeID = employee;
    bool ok = rows->open();
    if (ok) {
      while (rows->next()) kept.rows.push_back(buffer.record());
      ok = rt::errorCode() == rt::err::RecordNotAvailable;
    }
    const rt::ErrorState failure = rt::saveError();
    rows->close();
    if (!ok) {
      // a read that failed (a lost connection) is no row he has not: the caller sees its error
      kept.rows.clear();
      buffer.EmployeeID = employee;
      idOf(buffer.record(), id);
      rt::restoreError(failure);
      return false;
    }
    kept.read = true;
  }
  for (const Record& row : kept.rows)
    if (idOf(row) == id) {
      buffer.record() = row;
      db::holdRow(buffer.file(), db::RowPlace{});
      rt::clearError();
      return true;
    }
  buffer.EmployeeID = employee;
  idOf(buffer.record(), id);
  rt::setError(rt::err::RecordNotFound);
  return false;
}

// A state row's state, a locality row's locality (and, given one, the id set).
struct EmployeeStateId {
  std::string operator()(const PREMPS_Record& r) const { return r.StateID.clip(); }
  void operator()(PREMPS_Record& r, const std::string& id) const { r.StateID = id; }
};
struct EmployeeLocalityId {
  std::string operator()(const PREMPL_Record& r) const { return r.LocalityID.clip(); }
  void operator()(PREMPL_Record& r, const std::string& id) const { r.LocalityID = id; }
};

// The locality `id` kept under the living SetupReadOnce, its row and lines read together the first
// time; null without a scope or where the setup has no such locality. The PRLO buffer holds the row
// read (or the key asked, when none was found).
const KeptLocality* localityKept(const std::string& id) {
  SetupOnceKept& k = setupOnceKept();
  if (!k.setup) return nullptr;
  if (auto it = k.localities.find(id); it != k.localities.end()) return &it->second;
  PRLO.LocalID = id;
  if (!db::get(PRLO.KEYLOCALID)) return nullptr;
  KeptLocality l{PRLO.record(), db::rowPlace(PRLO.file()), taxLocalLinesRead(id)};
  return &k.localities.emplace(id, std::move(l)).first->second;
}

}  // namespace

const std::vector<std::string>& employeeFieldsRead() {
  static const std::vector<std::string> fields = {
      "EmployeeID",   "FirstName",     "LastName",         "FullName",          "TaxTable",
      "FedExempt",    "StateExempt",   "AdditionalFederal", "AdditionalFederalType", "DefaultUnion",
      "FICA",         "WComp",         "Liability",        "LBState",           "TaxState",
      "WCompState",   "UnempState",    "PayPeriods",       "RegularRate",       "OvertimeRate",
      "PremiumRate",  "Rate4",         "YearlySalary",     "DirectDepAccountNumber", "MTDRegHours",
      "MTDOvertimeHours", "MTDPremiumHours", "MTDFedGross", "MTDOtherPay",      "MTDFedTax",
      "MTDSocialSecurity", "MTDMedicare", "VacEarned",      "VacDate",           "VacFrequency",
      "VacInterval",  "VacRate",       "VacReset",         "VacLimit",          "SickEarned",
      "SickDate",     "SickFrequency", "SickInterval",     "SickRate",          "SickReset",
      "SickLimit",    "PenEarned",     "PenDate",          "PenFrequency",      "PenInterval",
      "PenRate",      "PenReset",      "PenLimit",         "NonresidentAlien",  "ResidenceLocality"};
  return fields;
}

const std::vector<std::string>& employeeStateFieldsRead() {
  static const std::vector<std::string> fields = {"RecordID",        "EmployeeID",          "StateID",
                                                  "TaxTable",        "AdditionalState",     "AdditionalStateType",
                                                  "WCWageLimit",     "LBWageLimit",         "TotalExemptAmount",
                                                  "PriorUnempWages", "PriorUnempYear"};
  return fields;
}

const std::vector<std::string>& employeeLocalityFieldsRead() {
  static const std::vector<std::string> fields = {"RecordID",        "EmployeeID",          "LocalityID",
                                                  "AdditionalLocal", "AdditionalLocalType", "LocalExemptions",
                                                  "LocalFilingStatus", "ExemptionCertificate"};
  return fields;
}

bool getEmployeeStateRow() {
  SetupOnceKept& k = setupOnceKept();
  return employeeRowKept(k.employeeStates, k.employeeStatesWalk, PRES, PRES.KEYEMPLOYEESTATE, PRES.KEYEMPLOYEESTATE,
                         employeeStateFieldsRead(), EmployeeStateId{});
}

std::vector<PREMPS_Record> employeeStateRows(std::uint16_t employee) {
  std::vector<PREMPS_Record> rows;
  SetupOnceKept& k = setupOnceKept();
  const PREMPS_Record keep = PRES.record();
  if (k.employee) {
    // his rows read once: asking for a state he has no row of reads them all
    PRES.EmployeeID = employee;
    PRES.StateID = "";
    getEmployeeStateRow();
    if (k.employeeStates.read && k.employeeStates.employee == employee) rows = k.employeeStates.rows;
  } else {
    db::View walk(PRES.file());
    walk.setOrder(PRES.KEYEMPLOYEESTATE);
    walk.setRange(1);
    walk.setReadFields(employeeStateFieldsRead());
    db::clear(PRES.file());
    PRES.EmployeeID = employee;
    if (walk.open())
      while (walk.next()) rows.push_back(PRES.record());
    walk.close();
  }
  PRES.record() = keep;
  rt::clearError();
  return rows;
}

bool getEmployeeLocalityRow() {
  SetupOnceKept& k = setupOnceKept();
  return employeeRowKept(k.employeeLocalities, k.employeeLocalitiesWalk, PREL, PREL.KEYEMPLOYEELOCALITY,
                         PREL.KEYEMPLOYEELOCALITY, employeeLocalityFieldsRead(), EmployeeLocalityId{});
}

bool getLocalityRow() {
  if (!setupOnceKept().setup) return db::get(PRLO.KEYLOCALID);
  const KeptLocality* l = localityKept(PRLO.LocalID.clip());
  if (!l) return false;
  PRLO.record() = l->row;
  db::holdRow(PRLO.file(), l->place);
  rt::clearError();
  return true;
}

const std::vector<TaxBracket>* keptLocalityLines(const std::string& local) {
  if (!setupOnceKept().setup) return nullptr;
  const PRLOCAL_Record asked = PRLO.record();
  const KeptLocality* l = localityKept(local);
  PRLO.record() = asked;
  return l ? &l->lines : nullptr;
}

std::uint64_t setupReadOnceScope() { return setupOnceKept().setup ? setupOnceKept().scope : 0; }

std::uint64_t employeeReadOnceScope() { return setupOnceKept().employee ? setupOnceKept().employeeScope : 0; }

SetupReadOnce::SetupReadOnce() : outer_(!setupOnceKept().setup) {
  SetupOnceKept& k = setupOnceKept();
  if (!outer_) return;
  k.setup = true;
  k.scope = ++k.scopes;
}

SetupReadOnce::~SetupReadOnce() {
  if (!outer_) return;
  SetupOnceKept& k = setupOnceKept();
  k.setup = k.companyRead = k.companyFound = k.employeeHanded = false;
  k.scope = 0;
  k.company.reset();
  k.states.clear();
  k.deductions.clear();
  k.localities.clear();
  k.employeeStatesWalk.reset();
  k.employeeLocalitiesWalk.reset();
}

namespace {

template <class Record, class Buffer>
void employeeRowsGiveBack(KeptEmployeeRows<Record>& kept, Buffer& buffer) {
  if (kept.walked && kept.before) {
    buffer.record() = kept.before->first;
    db::holdRow(buffer.file(), kept.before->second);
  }
  kept = {};
}

template <class Record, class Buffer>
void employeeRowsTakeFrom(KeptEmployeeRows<Record>& kept, Buffer& buffer) {
  kept = {};
  kept.before.emplace(buffer.record(), db::rowPlace(buffer.file()));
}

}  // namespace

EmployeeReadOnce::EmployeeReadOnce() : outer_(!setupOnceKept().employee) {
  SetupOnceKept& k = setupOnceKept();
  if (!outer_) return;
  k.employee = true;
  k.employeeScope = ++k.scopes;
  employeeRowsTakeFrom(k.employeeStates, PRES);
  employeeRowsTakeFrom(k.employeeLocalities, PREL);
}

EmployeeReadOnce::~EmployeeReadOnce() {
  if (!outer_) return;
  SetupOnceKept& k = setupOnceKept();
  k.employee = false;
  k.employeeRead = k.employeeHanded = false;
  employeeRowsGiveBack(k.employeeStates, PRES);
  employeeRowsGiveBack(k.employeeLocalities, PREL);
}

}  // namespace suite::pay
