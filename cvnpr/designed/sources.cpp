// The data sources the design window offers: every report of the module that prints a layout made
// in the report designer, with the names its procedure binds.
#include <mutex>

#include "cvnpr/checks/designed_check.h"
#include "cvnpr/designed/designed_reports.h"
#include "cvnpr/designed/dictionary_fields.h"
#include "platform/report/designer.h"

namespace cvnpr {

void RegisterDesignerSources() {
  static std::once_flag once;
  std::call_once(once, [] {
    using designed::DesignedMember;
    auto add = [](const DesignedMember& m, const char* caption) {
      report::registerDataSource({m.reportType, caption, [&m] { return designed::levelString(m); }});
    };
    add(designed::employeeListMember(), "Employee List");
    add(designed::fedEarningsMember(), "Federal Earnings");
    add(designed::stateEarningsMember(), "State Earnings");
    add(designed::localEarningsMember(), "Local Earnings");
    add(designed::earningsDetailMember(), "Earnings Detail");
    report::registerDataSource({"PrintPRCheckFM", "Payroll Check", [] { return CheckFormLevelString(); }});
  });
}

}  // namespace cvnpr
