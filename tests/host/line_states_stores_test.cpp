// Checks whose lines name two withholding states, on the embedded store and on a server: each state's
// yearly subtraction limit counts its own earlier subtractions, its yearly and month-to-date rows get its
// lines' wages and tax, a hand check's written state tax is shared by the states, and a void gives each
// state back. Employee 34 lives in IL (5 %, credited to 2160) and works part of each week in IN (3 %, 2170).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cvnpr/checks/hand_check.h"
#include "cvnpr/employees/demo_company.h"
#include "host/company.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/data/tables/yearly.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "tests/host/payroll_steps.h"
#include "tests/host/stores_fixture.h"

namespace {

using rt::Decimal;

std::string lineStatesMoney(const Decimal& d) { return d.toString(2); }

class HostLineStates : public hosttest::StoresCompany {
 protected:
  void SetUp() override {
    StoresCompany::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db::Database::setCurrent(co_.database());
    ASSERT_TRUE(hosttest::openStatePostingTables(*opened_));
    company();
  }
  void TearDown() override {
    opened_.reset();
    db::Database::setCurrent(nullptr);
    StoresCompany::TearDown();
  }
  // Social Security 6.2 %, Medicare 1.45 %, federal 10 % above 10,000.00 a year; IL and IN with flat
  // tables; employee 34, 25.00 an hour, taxed in IL, with a row of each state.
  static void company() {
    const std::uint16_t federal = hosttest::federalRates();
    ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(34, "ThirtyFour", federal, [&] {
      PRE.TaxState = "IL";
    }));
    for (auto [state, rate, account] : {std::tuple{"IL", 5.0, "2160"}, std::tuple{"IN", 3.0, "2170"}}) {
      db::clear(PRS.file());
      PRS.StateID = state;
      PRS.Tax = 1;
      PRS.WithholdingAccount = account;
      ASSERT_TRUE(db::add(PRS.file()));
      const std::uint16_t t = hosttest::addTaxTable(state, rate, 0);
      db::clear(PRES.file());
      ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
      PRES.EmployeeID = 34;
      PRES.StateID = state;
      PRES.TaxTable = t;
      ASSERT_TRUE(db::add(PRES.file()));
    }
  }
  // A timesheet of employee 34 in batch `b` ending and paid on `end`; with `lines`, 24 hours in IL (the
  // line names no state: the tax state's) and 16 in IN: 600.00 and 400.00.
  static std::uint32_t entry(std::uint16_t b, long end, const char* type, bool lines = true) {
    const std::uint32_t ts = hosttest::addEntry(b, 34, end, type);
    if (lines)
      for (auto [hours, state] : {std::pair{24, ""}, std::pair{16, "IN"}})
        hosttest::addHoursLine(ts, 34, end, hours, [in = state] {
          PRTD.RegRate = 25;
          PRTD.State = in;
        });
    PRTH.TimesheetID = ts;
    EXPECT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    return ts;
  }
  static bool post(std::uint16_t b) {
    ui::Script said;
    said.run([b] { hosttest::postBatch(b); });
    for (const std::string& line : said.transcript()) ADD_FAILURE() << line;
    return POSTTYPE == data::PostDone;
  }
  static void voidCheck(const char* check, long end) {
    const std::uint16_t voids = hosttest::addBatch(check);
    entry(voids, end, "V", false);
    PRTH.CheckNo = check;
    ASSERT_TRUE(db::put(PRTH.file()));
    ASSERT_TRUE(post(voids));
  }
  // The state tax of the employee's latest posted check.
  static std::string lastStateTax() {
    std::string out;
    PRTR.EmployeeID = 34;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == 34)
        if (!PRTR.Voided) out = lineStatesMoney(PRTR.State.value());
    return out;
  }
  // A state's figures: "year's gross/year's tax, month's gross" (its yearly row of 2026, its employee row).
  static std::string figures(const char* state) {
    std::string out = "none";
    PRPS.EmployeeID = 34;
    PRPS.StateID = state;
    PRPS.EarningsYear = 2026;
    if (db::get(PRPS.KEYEMPLOYEESTATEYEAR))
      out = lineStatesMoney(PRPS.YTDStateGrossUser.value() - PRPS.YTDStateNonTaxableDedUser.value()) + "/" +
            lineStatesMoney(PRPS.YTDStateTaxUser.value());
    db::clear(PRES.file());
    PRES.EmployeeID = 34;
    if (db::set(PRES.KEYEMPLOYEEID, PRES.KEYEMPLOYEEID))
      while (db::next(PRES.file()) && PRES.EmployeeID == 34)
        if (PRES.StateID.clip() == state) out += ", " + lineStatesMoney(PRES.MTDStateGross.value());
    return out;
  }
  // What the ledger credited to `account` in all.
  static std::string credited(const char* account) {
    Decimal sum;
    db::clear(GLT.file());
    if (db::set(GLT.file()))
      while (db::next(GLT.file()))
        if (GLT.Account.clip() == account) sum += GLT.Amount.value();
    return lineStatesMoney(sum);
  }

  std::unique_ptr<cvnpr::DemoTables> opened_ = std::make_unique<cvnpr::DemoTables>();
};

HOSTTEST_ON_BOTH_STORES(HostLineStates);

// Both states subtract the federal tax within a yearly limit: IL 100, IN 40. Two weeks of 1,000.00:
//   federal (52,000.00 - 10,000.00) x 10 % / 52 = 80.77 a week;
//   week 1: IL's share 80.77 x 600 / 1,000 = 48.46, (600.00 - 48.46) x 5 % = 27.58 (27.577);
//           IN's share 80.77 x 400 / 1,000 = 32.31, (400.00 - 32.31) x 3 % = 11.03 (11.0307);
//   week 2: IL has subtracted 48.46 of 100: 48.46 again, 27.58 (counting the whole 80.77 of week 1 left
//           19.23: 29.04); IN has subtracted 32.31 of 40 on a check of IL: 7.69 left,
//           (400.00 - 7.69) x 3 % = 11.77 (11.7693; counting nothing of week 1: 11.03).
TEST_P(HostLineStates, EachStatesLimitYearMonthAndVoidFollowItsLines) {
  for (const char* state : {"IL", "IN"}) {
    PRS.StateID = state;
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    PRS.DeductFederal = 1;
    PRS.AnnualFedLimit = static_cast<std::uint16_t>(std::string(state) == "IL" ? 100 : 40);
    ASSERT_TRUE(db::put(PRS.file()));
  }
  const long week1 = rt::date(3, 6, 2026), week2 = rt::date(3, 13, 2026);
  const std::uint16_t first = hosttest::addBatch("Week 1");
  entry(first, week1, "T");
  ASSERT_TRUE(post(first));
  EXPECT_EQ(lastStateTax(), "38.61");  // 27.58 + 11.03
  hosttest::payFirstUnpaid(34, "801", week1);
  const std::uint16_t second = hosttest::addBatch("Week 2");
  entry(second, week2, "T");
  ASSERT_TRUE(post(second));
  EXPECT_EQ(lastStateTax(), "39.35");  // 27.58 + 11.77
  hosttest::payFirstUnpaid(34, "802", week2);
  // The year's and March's: IL 600.00 x 2, 27.58 x 2; IN 400.00 x 2, 11.03 + 11.77.
  EXPECT_EQ(figures("IL"), "1200.00/55.16, 1200.00");
  EXPECT_EQ(figures("IN"), "800.00/22.80, 800.00");
  EXPECT_EQ(credited("2160"), "-55.16");
  EXPECT_EQ(credited("2170"), "-22.80");

  voidCheck("802", week2);
  EXPECT_EQ(figures("IL"), "600.00/27.58, 600.00");
  EXPECT_EQ(figures("IN"), "400.00/11.03, 400.00");
  EXPECT_EQ(credited("2160"), "-27.58");
  EXPECT_EQ(credited("2170"), "-11.03");
}

// A hand check figured whole by Retrieve withholds each state's tax, 600.00 x 5 % = 30.00 and 400.00 x
// 3 % = 12.00, and posts them so. A hand check written with 50.00 of state tax shares it as the states
// would withhold: IL 50.00 x 30 / 42 = 35.71 (35.714), IN 50.00 - 35.71 = 14.29. Its void gives each back.
TEST_P(HostLineStates, AHandChecksStateTaxIsSharedByItsLinesStates) {
  const long end = rt::date(3, 13, 2026);
  const std::uint16_t hand = hosttest::addBatch("Hand");
  const std::uint32_t ts = entry(hand, end, "T");
  PRTH.CheckNo = "9034";
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_EQ(hosttest::retrieveHandCheck(hand, ts), "");
  PRTH.TimesheetID = ts;
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  EXPECT_EQ(lineStatesMoney(PRTH.State.value()), "42.00");
  ASSERT_TRUE(post(hand));
  EXPECT_EQ(figures("IL"), "600.00/30.00, 600.00");
  EXPECT_EQ(figures("IN"), "400.00/12.00, 400.00");
  EXPECT_EQ(credited("2160"), "-30.00");
  EXPECT_EQ(credited("2170"), "-12.00");

  const std::uint16_t written = hosttest::addBatch("Written");
  entry(written, end, "H");
  PRTH.CheckNo = "9035";
  PRTH.Federal = Decimal::fromRaw(8077, 2);
  PRTH.SocSec = Decimal(62);
  PRTH.Medicare = Decimal::fromRaw(1450, 2);
  PRTH.State = Decimal(50);
  PRTH.NetPay = Decimal::fromRaw(79273, 2);  // 1,000.00 - 80.77 - 62.00 - 14.50 - 50.00
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_TRUE(post(written));
  EXPECT_EQ(lastStateTax(), "50.00");
  EXPECT_EQ(figures("IL"), "1200.00/65.71, 1200.00");  // 30.00 + 35.71
  EXPECT_EQ(figures("IN"), "800.00/26.29, 800.00");    // 12.00 + 14.29
  EXPECT_EQ(credited("2160"), "-65.71");
  EXPECT_EQ(credited("2170"), "-26.29");

  voidCheck("9035", end);
  EXPECT_EQ(figures("IL"), "600.00/30.00, 600.00");
  EXPECT_EQ(figures("IN"), "400.00/12.00, 400.00");
  EXPECT_EQ(credited("2160"), "-30.00");
  EXPECT_EQ(credited("2170"), "-12.00");
}

}  // namespace
