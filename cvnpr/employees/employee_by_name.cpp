// Employees taken by the first letters of their last name.
#include <string>

#include "cvnpr/employees/employees.h"
#include "platform/data/tables.h"
#include "platform/rt/strings.h"

namespace cvnpr {

LastNameMatches MatchLastName(std::string_view typed, bool activeOnly) {
  LastNameMatches m;
  const std::string text = rt::clip(typed);
  const std::string upper = rt::upper(text);
  db::clear(PRE.file());
  PRE.LastName = text;
  if (!db::set(PRE.KEYEMPLOYEENAME, PRE.KEYEMPLOYEENAME)) return m;
  while (db::next(PRE.file())) {
    if (activeOnly && PRE.Status == 0) continue;
    if (rt::upper(PRE.LastName.clip().substr(0, upper.size())) != upper) break;
    if (m.count++ == 0) m.first = PRE.EmployeeID;
  }
  return m;
}

}  // namespace cvnpr
