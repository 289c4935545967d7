// A company made from nothing with --new-company for New York and Oregon pays its first week by the
// tables the program carries for them (NYS-50-T-NYS (1/26), exact calculation method; Oregon's formula
// 150-206-436, 2026): one employee in each state, the week entered and posted through the batch
// posting, every tax worked by hand from the published tables, on both stores.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/session.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "tests/fixtures/text.h"
#include "tests/host/host_test_util.h"
#include "tests/host/new_company_week.h"

namespace {

namespace fs = std::filesystem;
using rt::Decimal;

// An hourly employee as the employee form saves one, on the state's table `table` (and the federal
// one of the same name), with `allowances` state exemptions.
void nyOrEmployee(std::uint16_t id, const char* last, const char* state, double rate, const char* table, int allowances) {
  hosttest::addHourlyEmployee({.id = id, .first = "Pat", .last = last, .ssn = static_cast<std::int32_t>(400300000 + id),
                               .state = state, .rate = rate, .federalTable = table, .stateTable = table,
                               .stateAllowances = allowances});
}

class HostNewCompanyNyOr : public hosttest::NewCompanyStores {
 protected:
  HostNewCompanyNyOr() : hosttest::NewCompanyStores("Hudson Builders") {}
};

HOSTTEST_ON_BOTH_STORES(HostNewCompanyNyOr);

}  // namespace

TEST_P(HostNewCompanyNyOr, ItPaysAWeekInNewYorkAndOregonByTheirPublishedTables) {
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 7, 2026);
  rt::setTestClock(end - 1, rt::makeTime(9, 0));
  const hosttest::HostRun made =
      hosttest::runHost({"--new-company", folder_, "--name", "Hudson Builders, Inc.", "--state", "NY", "--federal-id",
                         "13-7654321", "--states", "NY=111111, OR=222222"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;
  EXPECT_NE(made.out.find("with their withholding tables: NY, OR"), std::string::npos) << made.out;

  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  {
    db::OpenTables t({&PRE.file(), &PRES.file(), &PRTT.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRS.file(),
                      &SYS.file()});
    // The company's own unemployment rates, as the clerk enters them in State Setup, and New York's
    // wage base of the year, which the program does not carry (Oregon's it does).
    for (const char* state : {"NY", "OR"}) {
      PRS.StateID = state;
      ASSERT_TRUE(db::get(PRS.KEYSTATEID)) << state;
      PRS.UnempEmployerRate = 2.0;
      if (std::string(state) == "NY") PRS.UnempWageLimit = 17600;
      ASSERT_TRUE(db::put(PRS.file()));
    }
    PRS.StateID = "OR";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    EXPECT_EQ(PRS.UnempWageLimit.value(), testfx::decimal("56700"));
    nyOrEmployee(1, "Nolan", "NY", 25.00, "Single", 1);
    nyOrEmployee(2, "Orr", "OR", 30.00, "Single", 1);
    ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch());
    ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(PRB.BatchID, end, {1, 2}));
  }
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch());

  db::OpenTables t({&PRTR.file()});
  const auto check = hosttest::findCheckOf;
  // New York, single, one exemption: 40 hours at 25.00 = 1,000.00. Federal: 52,000 - 8,600 = 43,400;
  // 1,240.00 + 12 % x 23,500 = 4,060.00 / 52 = 78.08. New York, on its weekly tables: 1,000.00 -
  // (142.30 + 19.25) = 838.45; from 267 (13,900 / 52): 571.45 x 5.4 % = 30.8583 + 11.27 (586 / 52) =
  // 42.1283: 42.13.
  check(1);
  EXPECT_EQ(PRTR.GrossPay.value(), testfx::decimal("1000.00"));
  EXPECT_EQ(PRTR.Federal.value(), testfx::decimal("78.08"));
  EXPECT_EQ(PRTR.State.value(), testfx::decimal("42.13"));
  EXPECT_EQ(PRTR.TaxState.clip(), "NY");
  EXPECT_EQ(PRTR.NetPay.value(), testfx::decimal("1000.00") - testfx::decimal("62.00") - testfx::decimal("14.50") -
                                     testfx::decimal("78.08") - testfx::decimal("42.13"));   // 803.29
  // Oregon, single, one allowance: 40 hours at 30.00 = 1,200.00. Federal: 62,400 - 8,600 = 53,800;
  // 1,240.00 + 12 % x 33,900 = 5,308.00 / 52 = 102.08. Oregon: 62,400 over 50,000, the federal tax
  // 102.08 x 52 = 5,308.16 (at most 8,750): 62,400 - 5,308.16 - 2,910 = 54,181.84; 678 + 8.75 % x
  // 42,781.84 = 4,421.41 - 263 = 4,158.41 / 52 = 79.97, to the dollar 80.00.
  check(2);
  EXPECT_EQ(PRTR.GrossPay.value(), testfx::decimal("1200.00"));
  EXPECT_EQ(PRTR.Federal.value(), testfx::decimal("102.08"));
  EXPECT_EQ(PRTR.State.value(), testfx::decimal("80.00"));
  EXPECT_EQ(PRTR.TaxState.clip(), "OR");
  session.stop();
}
