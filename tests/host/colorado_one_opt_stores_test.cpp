// Colorado's occupational privilege taxes of an employee working in two of the cities in one month: a
// company made from nothing takes Denver's and Greenwood Village's as the program carries them, and a week
// of each employee is posted through Payroll Processing with its hours split between the two cities.
// Greenwood Village's tax is payable only to the city where he worked the most hours. On both stores.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/timesheets/line_rules.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "tests/host/host_test_util.h"
#include "tests/host/new_company_week.h"
#include "tests/host/payroll_steps.h"

namespace {

using rt::Decimal;

class HostColoradoOneOpt : public hosttest::NewCompanyStores {
 protected:
  HostColoradoOneOpt() : hosttest::NewCompanyStores("Two Cities Builders") {}
};

HOSTTEST_ON_BOTH_STORES(HostColoradoOneOpt);

// Each locality's tax on the employee's first posted check: "DENOP 5.75, GWVOP 0.00 (5.75)".
std::string coloradoOptCheck(std::uint16_t employee) {
  if (!hosttest::firstCheck(employee)) return "no check";
  const std::int32_t trans = PRTR.TransID;
  std::map<std::string, Decimal> tax;
  db::clear(PRDET.file());
  PRDET.TransID = trans;
  if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
    while (db::next(PRDET.file()) && PRDET.TransID == trans)
      if (!PRDET.Locality.blank()) tax[PRDET.Locality.clip()] += PRDET.LocWith.value();
  std::string out;
  for (const auto& [id, t] : tax) out += (out.empty() ? "" : ", ") + id + " " + t.toString(2);
  return out + " (" + PRTR.Local.value().toString(2) + ")";
}

}  // namespace

TEST_P(HostColoradoOneOpt, TheCityOfTheMostHoursTakesGreenwoodVillagesTax) {
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 13, 2026);
  rt::setTestClock(end - 1, rt::makeTime(9, 0));
  const hosttest::HostRun made =
      hosttest::runHost({"--new-company", folder_, "--name", "Two Cities Builders", "--state", "CO", "--federal-id",
                         "84-7654321", "--states", "CO", "--locals", "CO=Denver OPT, CO=Greenwood Vlg OPT"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;

  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  cvnpr::DemoTables opened;
  ASSERT_TRUE(hosttest::openLocalityPostingTables(opened));
  ASSERT_NO_FATAL_FAILURE(hosttest::stateUnemployment("CO", 20000));

  // 1: 24 h in Denver, 16 h in Greenwood Village at 25.00; 2: 16 h in Denver, 24 h there.
  ASSERT_NO_FATAL_FAILURE(hosttest::addHourlyEmployee(
      {.id = 1, .first = "Dee", .last = "Denver", .ssn = 400900021, .state = "CO", .rate = 25.00}));
  ASSERT_NO_FATAL_FAILURE(hosttest::addHourlyEmployee(
      {.id = 2, .first = "Gil", .last = "Village", .ssn = 400900022, .state = "CO", .rate = 25.00}));
  ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch("Week ending 3/13/2026"));
  const std::uint16_t week = PRB.BatchID;
  for (const auto& [id, hoursInDenver] : {std::pair<std::uint16_t, int>{1, 24}, std::pair<std::uint16_t, int>{2, 16}}) {
    const std::uint16_t employee = id;
    const int denverHours = hoursInDenver;
    const std::uint32_t ts = hosttest::addEntry(week, employee, end, "T");
    for (const bool denver : {true, false})
      ASSERT_NO_FATAL_FAILURE(hosttest::addHoursLine(ts, employee, end - (denver ? 4 : 2), denver ? denverHours : 40 - denverHours, [&] {
        PRE.EmployeeID = employee;
        db::get(PRE.KEYEMPLOYEEID);
        cvnpr::LineRuleSettings s{'C'};
        cvnpr::ApplyEmployeeCodes(PRTD.record(), PRE.record(), s);
        PRTD.BatchID = week;
        PRTD.RegEarnings = (PRTD.RegHours.value() * Decimal::fromDouble(PRTD.RegRate, 4)).round(2);
        PRTD.Locality = denver ? "DENOP" : "GWVOP";
      }));
  }
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch(week));

  // Denver (5.75 a month from 500.00): 24 h x 25.00 = 600.00, its first check of March: 5.75. Greenwood
  // Village (2.00 a month from 250.00): 16 h x 25.00 = 400.00 reaches 250.00, but its 16 h are fewer than
  // Denver's 24: payable to Denver's city alone. 5.75, not 7.75.
  EXPECT_EQ(coloradoOptCheck(1), "DENOP 5.75, GWVOP 0.00 (5.75)");
  // Denver: 16 h x 25.00 = 400.00, under 500.00: nothing. Greenwood Village: 24 h = 600.00, the most
  // hours of the month: 2.00.
  EXPECT_EQ(coloradoOptCheck(2), "DENOP 0.00, GWVOP 2.00 (2.00)");
  session.stop();
}
