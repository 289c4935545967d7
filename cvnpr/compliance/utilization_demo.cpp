// The demonstration year's ethnic codes of its employees (the sex is kept with each employee).
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/errors.h"

namespace cvnpr {

bool AddDemoYearEthnicCodes(std::string& error) {
  // by employee number 1 to 40
  static const char* const codes[] = {
      "Caucasian", "Hispanic",         "African American", "African American", "Caucasian",
      "Hispanic",  "Caucasian",        "Asian",            "African American", "Caucasian",
      "Caucasian", "Asian",            "Hispanic",         "African American", "Caucasian",
      "Hispanic",  "Caucasian",        "Mixed",            "American Indian",  "Caucasian",
      "Caucasian", "Hispanic",         "Caucasian",        "African American", "Caucasian",
      "Hispanic",  "Caucasian",        "Caucasian",        "Caucasian",        "Hispanic",
      "Hispanic",  "African American", "Caucasian",        "Pacific",          "Caucasian",
      "Asian",     "American Indian",  "American Indian",  "Hispanic",         "Caucasian",
  };
  db::File& f = PRE.file();
  const bool opened = !f.isOpen() && db::open(f);
  bool ok = f.isOpen();
  for (int k = 0; ok && k < static_cast<int>(sizeof(codes) / sizeof(codes[0])); ++k) {
    db::clear(f);
    PRE.EmployeeID = static_cast<std::uint16_t>(k + 1);
    if (!db::get(PRE.KEYEMPLOYEEID)) continue;
    PRE.EthnicCode = codes[k];
    ok = db::put(f);
  }
  if (!ok) error = "The employees' ethnic codes cannot be written: " + rt::error();
  if (opened) db::close(f);
  return ok;
}

}  // namespace cvnpr
