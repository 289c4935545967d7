// A company made from nothing with --new-company for Illinois, Indiana and North Carolina pays its first
// week by the figures the program carries for them: an employee in each state with his state's
// withholding certificate (every kind of the IL-W-4's and the WH-4's allowances; the NC-4's on the
// married table), the Indiana employee in a county the clerk adds that taxes the state's wages less the
// WH-4's exemptions; the week entered and posted through the batch posting, every state and county tax
// worked by hand, on both stores.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/session.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/gross/certificates.h"
#include "platform/rt/datetime.h"
#include "tests/fixtures/text.h"
#include "tests/host/host_test_util.h"
#include "tests/host/new_company_week.h"

namespace {

namespace fs = std::filesystem;
using rt::Decimal;

// An hourly employee on the state's table `table` (the federal table "Single"), with his certificate
// of the state (`counts`) and his county.
void ilInNcEmployee(std::uint16_t id, const char* last, const char* state, double rate, const char* table,
                    std::initializer_list<int> counts, const char* county = "") {
  ASSERT_NO_FATAL_FAILURE(hosttest::addHourlyEmployee({.id = id, .first = "Lee", .last = last,
                                                       .ssn = static_cast<std::int32_t>(400500000 + id), .state = state,
                                                       .rate = rate, .stateTable = table, .county = county}));
  const int revision = suite::pay::stateCertificateForm(state).revision;  // kept as the form keeps it
  db::clear(PRSC.file());
  PRSC.EmployeeID = id;
  PRSC.StateID = state;
  const int* c = counts.begin();
  PRSC.Allowances1 = static_cast<std::int16_t>(counts.size() > 0 ? c[0] : 0);
  PRSC.Allowances2 = static_cast<std::int16_t>(counts.size() > 1 ? c[1] : 0);
  PRSC.Allowances3 = static_cast<std::int16_t>(counts.size() > 2 ? c[2] : 0);
  PRSC.FormRevision = static_cast<std::uint16_t>(revision);
  ASSERT_TRUE(db::add(PRSC.file()));
}

class HostNewCompanyIlInNc : public hosttest::NewCompanyStores {
 protected:
  HostNewCompanyIlInNc() : hosttest::NewCompanyStores("Wabash Builders") {}
};

HOSTTEST_ON_BOTH_STORES(HostNewCompanyIlInNc);

}  // namespace

TEST_P(HostNewCompanyIlInNc, ItPaysAWeekByEachKindOfAllowanceAndTheCountyOnTheStatesBase) {
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 7, 2026);
  rt::setTestClock(end - 1, rt::makeTime(9, 0));
  const hosttest::HostRun made =
      hosttest::runHost({"--new-company", folder_, "--name", "Wabash Builders, Inc.", "--state", "IN", "--federal-id",
                         "35-7654321", "--states", "IL=111111, IN=222222, NC=333333"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;
  EXPECT_NE(made.out.find("with their withholding tables: IL, IN, NC"), std::string::npos) << made.out;

  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  {
    db::OpenTables t({&PRE.file(), &PRES.file(), &PRSC.file(), &PRTT.file(), &PRTI.file(), &PRLO.file(), &PRB.file(),
                      &PRTH.file(), &PRTD.file(), &PRS.file(), &SYS.file()});
    // The company's own unemployment rates, and North Carolina's wage base, which the program does not carry.
    for (const char* state : {"IL", "IN", "NC"}) {
      PRS.StateID = state;
      ASSERT_TRUE(db::get(PRS.KEYSTATEID)) << state;
      PRS.UnempEmployerRate = 2.0;
      if (PRS.UnempWageLimit.value().isZero()) PRS.UnempWageLimit = 32600;
      ASSERT_TRUE(db::put(PRS.file()));
    }
    // Howard County, as the clerk adds it: 2.35 % on the state's wages less the WH-4's exemptions.
    db::clear(PRLO.file());
    PRLO.LocalID = "HOW";
    PRLO.StateID = "IN";
    PRLO.LocalName = "Howard County";
    PRLO.TaxBase = "E";
    PRLO.Cumulative = 1;
    PRLO.TaxType = 2;
    ASSERT_TRUE(db::add(PRLO.file()));
    db::clear(PRTI.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
    PRTI.LocalID = "HOW";
    PRTI.Rate = 2.35;
    ASSERT_TRUE(db::add(PRTI.file()));
    ilInNcEmployee(1, "Irwin", "IL", 25.00, "Illinois", {2, 1});
    ilInNcEmployee(2, "Inman", "IN", 25.00, "Indiana", {4, 2, 1}, "HOW");
    ilInNcEmployee(3, "Nash", "NC", 37.50, "Married", {3});
    ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch());
    ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(PRB.BatchID, end, {1, 2, 3}));
  }
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch());

  db::OpenTables t({&PRTR.file()});
  const auto check = hosttest::findCheckOf;
  // Illinois (IL-700-T of 2026: 2,925 a Line 1 allowance), Line 1 two, Line 2 one: 40 hours at 25.00 =
  // 1,000.00; 52,000 - 5,850 - 1,000 = 45,150 x 4.95 % = 2,234.925 / 52 = 42.979, 42.98.
  check(1);
  EXPECT_EQ(PRTR.GrossPay.value(), testfx::decimal("1000.00"));
  EXPECT_EQ(PRTR.State.value(), testfx::decimal("42.98"));
  EXPECT_EQ(PRTR.Local.value(), testfx::decimal("0.00"));
  // Indiana, line 5 four, lines 6 and 7 two, line 8 one: 52,000 - 4,000 - 3,000 - 3,000 = 42,000: state
  // x 2.95 % = 1,239 / 52 = 23.83; Howard County x 2.35 % = 987 / 52 = 18.98 (on the whole 52,000 it
  // would be 23.50).
  check(2);
  EXPECT_EQ(PRTR.GrossPay.value(), testfx::decimal("1000.00"));
  EXPECT_EQ(PRTR.State.value(), testfx::decimal("23.83"));
  EXPECT_EQ(PRTR.Local.value(), testfx::decimal("18.98"));
  // North Carolina, married, three allowances: 40 hours at 37.50 = 1,500.00; 78,000 - 12,750 - 7,500 =
  // 57,750 x 4.09 % (NC-30's rate: the tax rate 3.99 % plus 0.1 %) = 2,361.975 / 52 = 45.42, to the
  // dollar 45.00.
  check(3);
  EXPECT_EQ(PRTR.GrossPay.value(), testfx::decimal("1500.00"));
  EXPECT_EQ(PRTR.State.value(), testfx::decimal("45.00"));
  session.stop();
}
