// Ohio's cities by where each employee lives: a company made from nothing takes Columbus and Cleveland
// as the program carries them, the clerk keys Dublin, and each employee's Residence Locality names the
// city that credits him. A Columbus resident working in Cleveland, one with two days of his week there,
// and a Dublin resident working in Cleveland: a week of each posted through Payroll Processing, each
// city's tax on the check as its publication says. On both stores.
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

class HostOhioResidenceCity : public hosttest::NewCompanyStores {
 protected:
  HostOhioResidenceCity() : hosttest::NewCompanyStores("Residence City Builders") {}
};

HOSTTEST_ON_BOTH_STORES(HostOhioResidenceCity);

// Dublin as the clerk keys it in State Setup: 2.0 %, its residents credited 100 % of the work city's
// tax up to 2.0 % of the same wages (inputs of the case).
void ohioResDublin() {
  db::clear(PRLO.file());
  PRLO.LocalID = "DUB";
  PRLO.StateID = "OH";
  PRLO.LocalName = "Dublin";
  PRLO.TaxBase = "G";
  PRLO.TaxType = 1;
  PRLO.Cumulative = 1;
  ASSERT_TRUE(db::add(PRLO.file()));
  for (const bool credit : {false, true}) {
    db::clear(PRTI.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
    PRTI.LocalID = "DUB";
    PRTI.Rate = credit ? 100 : 2;
    if (credit) {
      PRTI.Type = 6;
      PRTI.Amount = Decimal(2);
    }
    ASSERT_TRUE(db::add(PRTI.file()));
  }
}

// The employee's Residence Locality and default localities, as the employee form keeps them.
void ohioResLocalities(std::uint16_t id, const char* residence, const char* first, const char* second) {
  PRE.EmployeeID = id;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.ResidenceLocality = residence;
  PRE.DefaultLocality1 = first;
  PRE.DefaultLocality2 = second;
  ASSERT_TRUE(db::put(PRE.file()));
}

// Each locality's tax on the employee's first posted check, from its detail lines: "CLE 22.58, CMH 0.00".
std::string ohioResCheck(std::uint16_t employee) {
  if (!hosttest::firstCheck(employee)) return "no check";
  const std::int32_t trans = PRTR.TransID;
  std::map<std::string, Decimal> tax;
  db::clear(PRDET.file());
  PRDET.TransID = trans;
  if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
    while (db::next(PRDET.file()) && PRDET.TransID == trans) {
      if (!PRDET.Locality.blank()) tax[PRDET.Locality.clip()] += PRDET.LocWith.value();
      if (!PRDET.Locality2.blank()) tax[PRDET.Locality2.clip()] += PRDET.Loc2With.value();
      if (!PRDET.Locality3.blank()) tax[PRDET.Locality3.clip()] += PRDET.Loc3With.value();
    }
  std::string out;
  for (const auto& [id, t] : tax) out += (out.empty() ? "" : ", ") + id + " " + t.toString(2);
  return out + " (" + PRTR.Local.value().toString(2) + ")";
}

}  // namespace

TEST_P(HostOhioResidenceCity, EachCityCreditsOnlyItsOwnResidents) {
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 13, 2026);
  rt::setTestClock(end - 1, rt::makeTime(9, 0));
  const hosttest::HostRun made =
      hosttest::runHost({"--new-company", folder_, "--name", "Residence City Builders", "--state", "OH",
                         "--federal-id", "31-7654322", "--states", "OH=7", "--locals", "OH=Columbus, OH=Cleveland"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;

  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  cvnpr::DemoTables opened;
  ASSERT_TRUE(hosttest::openLocalityPostingTables(opened));
  ASSERT_NO_FATAL_FAILURE(hosttest::stateUnemployment("OH", 9000));
  ASSERT_NO_FATAL_FAILURE(ohioResDublin());

  // 1: lives in Columbus, works in Cleveland, 40 h x 22.58 = 903.20.
  // 2: lives in Columbus, 40 h x 33.08 = 1,323.20, of which 16 h (two days) in Cleveland.
  // 3: lives in Dublin, works in Cleveland, 40 h x 7.5625 = 302.50.
  ASSERT_NO_FATAL_FAILURE(hosttest::addHourlyEmployee(
      {.id = 1, .first = "Cal", .last = "Commuter", .ssn = 400800011, .state = "OH", .rate = 22.58}));
  ASSERT_NO_FATAL_FAILURE(hosttest::addHourlyEmployee(
      {.id = 2, .first = "Tess", .last = "Twodays", .ssn = 400800012, .state = "OH", .rate = 33.08}));
  ASSERT_NO_FATAL_FAILURE(hosttest::addHourlyEmployee(
      {.id = 3, .first = "Dan", .last = "Dublin", .ssn = 400800013, .state = "OH", .rate = 7.5625}));
  ASSERT_NO_FATAL_FAILURE(ohioResLocalities(1, "CMH", "CLE", "CMH"));
  ASSERT_NO_FATAL_FAILURE(ohioResLocalities(2, "CMH", "CMH", ""));
  ASSERT_NO_FATAL_FAILURE(ohioResLocalities(3, "DUB", "CLE", "DUB"));

  ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch("Week ending 3/13/2026"));
  const std::uint16_t week = PRB.BatchID;
  ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(week, end, {1, 3}));
  // The second employee's week as its two kinds of day: 24 h in Columbus, 16 h in Cleveland (the line
  // carrying Cleveland, where he works, and Columbus, where he lives).
  const std::uint32_t ts = hosttest::addEntry(week, 2, end, "T");
  for (const bool cleveland : {false, true})
    ASSERT_NO_FATAL_FAILURE(hosttest::addHoursLine(ts, 2, end - (cleveland ? 2 : 4), cleveland ? 16 : 24, [&] {
      PRE.EmployeeID = 2;
      db::get(PRE.KEYEMPLOYEEID);
      cvnpr::LineRuleSettings s{'C'};
      cvnpr::ApplyEmployeeCodes(PRTD.record(), PRE.record(), s);
      PRTD.BatchID = week;
      PRTD.RegEarnings = (PRTD.RegHours.value() * Decimal::fromDouble(PRTD.RegRate, 4)).round(2);
      PRTD.Locality = cleveland ? "CLE" : "CMH";
      PRTD.Locality2 = cleveland ? "CMH" : "";
    }));
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch(week));

  // Cleveland withholds its 2.5 % from the non-resident: 903.20 x 2.5 % = 22.58. Columbus (2.5 %, City
  // of Columbus Income Tax Division: credit for the city tax withheld for the work city, to 2.5 % of
  // the wages): 22.58 less min(100 % x 22.58, 2.5 % x 903.20 = 22.58) = 0.00.
  EXPECT_EQ(ohioResCheck(1), "CLE 22.58, CMH 0.00 (22.58)");
  // Cleveland on its two days: 16 h x 33.08 = 529.28 x 2.5 % = 13.232: 13.23. Columbus on the week:
  // 1,323.20 x 2.5 % = 33.08, less its credit for Cleveland's tax on the 529.28 both tax, min(13.23,
  // 2.5 % x 529.28 = 13.23) = 13.23: 19.85 (the three days' 793.92 x 2.5 %). 33.08 in all.
  EXPECT_EQ(ohioResCheck(2), "CLE 13.23, CMH 19.85 (33.08)");
  // Cleveland: 302.50 x 2.5 % = 7.5625: 7.56. Dublin 302.50 x 2.0 % = 6.05, less min(100 % x 7.56,
  // 2.0 % x 302.50 = 6.05) = 6.05: 0.00.
  EXPECT_EQ(ohioResCheck(3), "CLE 7.56, DUB 0.00 (7.56)");
  session.stop();
}
