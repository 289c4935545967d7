#include "platform/data/employee_rules.h"

#include <mutex>

#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"

namespace data {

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
  });
}

}  // namespace data
