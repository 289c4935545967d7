#include "platform/data/employee_rules.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"

namespace data {
namespace {

// A new deduction row takes the next priority over the whole table (priorities are unique): it comes
// last in its employee's order, where the ordering rules of the employee form start from.
void primeDeductionRow() {
  std::vector<unsigned char> keep(PRED.file().record(), PRED.file().record() + PRED.file().recordSize());
  std::uint32_t highest = 0;
  db::clear(PRED, 1);
  if (db::set(PRED.KEYPRIORITY, PRED.KEYPRIORITY) && db::previous(PRED)) highest = PRED.Priority;
  std::copy(keep.begin(), keep.end(), PRED.file().record());
  PRED.Priority = highest + 1;
}

}  // namespace

void EnsureEmployeeRules() {
  static std::once_flag once;
  std::call_once(once, [] {
    const auto& emp = PREMP_desc();
    fw::declareRelation(emp, []() -> db::File& { return PRED; }, "KEYEMPLOYEEID", fw::DeleteRule::Cascade);
    fw::declareRelation(emp, []() -> db::File& { return PRES; }, "KEYEMPLOYEEID", fw::DeleteRule::Cascade);
    fw::declareRelation(emp, []() -> db::File& { return PREL; }, "KEYEMPLOYEEID", fw::DeleteRule::Cascade);
    fw::declareRelation(emp, []() -> db::File& { return PREP; }, "KEYEMPLOYEEID", fw::DeleteRule::Cascade);
    fw::declareRelation(emp, []() -> db::File& { return PREH; }, "KEYEMPLOYEEID", fw::DeleteRule::Cascade);
    fw::declareRelation(emp, []() -> db::File& { return PRDD; }, "KEYEMPLOYEEID", fw::DeleteRule::Cascade);
    fw::declareRelation(emp, []() -> db::File& { return EXP; }, "KEYEMPLOYEEID", fw::DeleteRule::Cascade);
    fw::declareRelation(emp, []() -> db::File& { return NOTE; }, "KEYEMPLOYEEID", fw::DeleteRule::Cascade);
    fw::declareRelation(emp, []() -> db::File& { return PRW4; }, "KEYEMPLOYEEID", fw::DeleteRule::Cascade);
    fw::declareRelation(emp, []() -> db::File& { return PRSC; }, "KEYEMPLOYEESTATE", fw::DeleteRule::Cascade,
                        {"EmployeeID"});
    fw::declareRelation(emp, []() -> db::File& { return PREX; }, "KEYEMPLOYEEPROGRAM", fw::DeleteRule::Cascade,
                        {"EmployeeID"});
    // A state row takes its withholding certificate and its programs' exemptions along.
    fw::declareRelation(PREMPS_desc(), []() -> db::File& { return PRSC; }, "KEYEMPLOYEESTATE", fw::DeleteRule::Cascade,
                        {"EmployeeID", "StateID"});
    fw::declareRelation(PREMPS_desc(), []() -> db::File& { return PREX; }, "KEYEMPLOYEEPROGRAM", fw::DeleteRule::Cascade,
                        {"EmployeeID", "StateID"});
    fw::setPrimer("PREMPD", primeDeductionRow);
  });
}

}  // namespace data
