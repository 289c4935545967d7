// A locality's tax keyed by a clerk on the locality form's "Other Lines..." moves posted checks as the
// carried locality's does, on the embedded store and on a server: Denver's occupational privilege tax
// keyed in State Setup (5.75 a month once the month's wages reach 500.00) beside the carried Denver
// added from the program's list, a week at a time through Payroll Processing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "cvnpr/employees/demo_company.h"
#include "cvnpr/setup/carried_locals.h"
#include "cvnpr/setup/setup.h"
#include "host/company.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/ui/headless.h"
#include "tests/host/payroll_steps.h"
#include "tests/host/stores_fixture.h"

namespace {

class HostLocalLines : public hosttest::StoresCompany {};

HOSTTEST_ON_BOTH_STORES(HostLocalLines);

// Each posted check of `employee`: "month/day local tax", in the order of their dates.
std::vector<std::string> localLinesChecks(std::uint16_t employee) {
  std::vector<std::pair<long, std::string>> checks;
  db::clear(PRTR.file());
  PRTR.EmployeeID = employee;
  if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
    while (db::next(PRTR.file()) && PRTR.EmployeeID == employee)
      checks.emplace_back(long(PRTR.CheckDate), std::to_string(rt::month(long(PRTR.CheckDate))) + "/" +
                                                     std::to_string(rt::day(long(PRTR.CheckDate))) + " " +
                                                     PRTR.Local.value().toString(2));
  std::sort(checks.begin(), checks.end());
  std::vector<std::string> out;
  for (const auto& c : checks) out.push_back(c.second);
  return out;
}

TEST_P(HostLocalLines, DenverKeyedByAClerkIsTakenAsTheCarriedDenver) {
  hosttest::CurrentDatabase current(co_.database());
  data::EnsureSetupRules();
  cvnpr::DemoTables opened;
  ASSERT_TRUE(hosttest::openTables(
      opened, {&SYS.file(), &PRE.file(), &PRES.file(), &PREL.file(), &PRS.file(), &PRTT.file(), &PRTI.file(),
               &PRLO.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &PRP.file(), &PRDET.file(),
               &USL.file(), &GLM.file(), &APV.file(), &APB.file()}));
  const std::uint16_t federal = hosttest::federalRates();
  // Colorado, without its income tax here: the checks' local tax alone is looked at
  db::clear(PRS.file());
  PRS.StateID = "CO";
  PRS.StateName = "Colorado";
  ASSERT_TRUE(db::add(PRS.file()));
  // the carried Denver, added from the program's list with no figure typed
  std::string error;
  const cvnpr::CarriedLocalityFile* co = cvnpr::CarriedLocalitiesOf("CO", 2026, error);
  ASSERT_NE(co, nullptr) << error;
  const cvnpr::CarriedLocality* denver = cvnpr::FindCarriedLocality(*co, "Denver OPT");
  ASSERT_NE(denver, nullptr);
  ASSERT_TRUE(cvnpr::AddCarriedLocality(*co, *denver, "", error)) << error;

  // the clerk keys her own Denver in State Setup: the locality, then its amount a month
  ui::Script s;
  s.on("UpdatePRState").tab("?LocalTab").press("?LocalInsert");
  s.on("UpdatePRLocal").type("?PRLO:LocalID", "DENK").type("?PRLO:LocalName", "Denver keyed").radio("City Income Tax")
      .press("Other &Lines...");
  s.on("UpdateLocalOtherLines").press("&Insert");
  s.on("UpdateLocalLine").pick("?PRTI:Type", "Amount a month").type("?PRTI:Minimum", "500").type("?PRTI:Amount", "5.75")
      .press("OK");
  s.on("UpdateLocalOtherLines").expectRows("?List", {"Amount a month|5.75 a month, from 500.00 of the month's wages"})
      .press("Close");
  s.on("UpdatePRLocal").press("OK");
  s.on("UpdatePRState").press("OK");
  s.run([] {
    db::clear(PRS.file());
    PRS.StateID = "CO";
    db::get(PRS.KEYSTATEID);
    GLOBALREQUEST = fw::ChangeRecord;
    UpdatePRState();
  });
  ASSERT_TRUE(s.ok()) << s.failure();

  // Employee 7 works in the keyed Denver, 8 in the carried one, at 25.00 an hour.
  ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(7, "Keyed", federal));
  ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(8, "Carried", federal));
  const struct Week {
    long end;
    int hours;
  } weeks[] = {{rt::date(3, 6, 2026), 16}, {rt::date(3, 13, 2026), 8}, {rt::date(3, 20, 2026), 40}, {rt::date(4, 3, 2026), 40}};
  for (const Week& w : weeks) {
    const std::uint16_t batch = hosttest::addBatch("Week");
    for (const auto& [employee, locality] : {std::pair<std::uint16_t, const char*>{7, "DENK"}, {8, "DENOP"}}) {
      const std::uint32_t ts = hosttest::addEntry(batch, employee, w.end, "T");
      const char* where = locality;
      ASSERT_NO_FATAL_FAILURE(hosttest::addHoursLine(ts, employee, w.end, w.hours, [where] { PRTD.Locality = where; }));
    }
    ASSERT_TRUE(hosttest::postBatch(batch));
  }
  // 5.75 once a month, on the check that brings the month's wages in Denver to 500.00:
  //   03/06: 16 h x 25.00 = 400.00; March so far 400.00, under 500.00    0.00
  //   03/13:  8 h x 25.00 = 200.00; 400.00 + 200.00 = 600.00 reach 500.00  5.75
  //   03/20: 40 h x 25.00 = 1,000.00; March reached 500.00 already        0.00
  //   04/03: 40 h x 25.00 = 1,000.00; April's first, 1,000.00              5.75
  const std::vector<std::string> expected = {"3/6 0.00", "3/13 5.75", "3/20 0.00", "4/3 5.75"};
  EXPECT_EQ(localLinesChecks(7), expected);
  EXPECT_EQ(localLinesChecks(8), expected);
}

}  // namespace
