// The employee's state withholding certificates on the embedded store and on a server: a posted week and
// a hand check figured by Retrieve withhold each state's tax by that state's certificate; a value kept
// on the state row or the certificate that no check can be figured by (an older company's) stops the
// posting naming the employee, and nothing is written. Employee 34
// lives in IL (5 %) and works part of each week in IN (3 %): 24 hours in IL and 16 in IN at 25.00, 600.00
// and 400.00; without certificates IL 30.00 and IN 12.00.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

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

class HostStateCertificates : public hosttest::StoresCompany {
 protected:
  void SetUp() override {
    StoresCompany::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db::Database::setCurrent(co_.database());
    ASSERT_TRUE(hosttest::openStatePostingTables(*opened_, {&PRSC.file()}));
    const std::uint16_t federal = hosttest::federalRates();
    ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(34, "ThirtyFour", federal, [&] { PRE.TaxState = "IL"; }));
    for (auto [state, rate] : {std::tuple{"IL", 5.0}, std::tuple{"IN", 3.0}}) {
      db::clear(PRS.file());
      PRS.StateID = state;
      PRS.Tax = 1;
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
  void TearDown() override {
    opened_.reset();
    db::Database::setCurrent(nullptr);
    StoresCompany::TearDown();
  }
  static void certificate(const char* state, const std::function<void()>& edit) {
    db::clear(PRSC.file());
    PRSC.EmployeeID = 34;
    PRSC.StateID = state;
    edit();
    ASSERT_TRUE(db::add(PRSC.file())) << rt::error();
  }
  static std::uint32_t entry(std::uint16_t b, long end) {
    const std::uint32_t ts = hosttest::addEntry(b, 34, end, "T");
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
  // A state's year: "gross/tax" of its yearly row of 2026.
  static std::string year(const char* state) {
    PRPS.EmployeeID = 34;
    PRPS.StateID = state;
    PRPS.EarningsYear = 2026;
    if (!db::get(PRPS.KEYEMPLOYEESTATEYEAR)) return "none";
    return (PRPS.YTDStateGrossUser.value() - PRPS.YTDStateNonTaxableDedUser.value()).toString(2) + "/" +
           PRPS.YTDStateTaxUser.value().toString(2);
  }

  std::unique_ptr<cvnpr::DemoTables> opened_ = std::make_unique<cvnpr::DemoTables>();
};

HOSTTEST_ON_BOTH_STORES(HostStateCertificates);

// IL's certificate adds 1.00 each pay period, IN's 4.00: IL 30.00 + 1.00, IN 12.00 + 4.00, 47.00 in all,
// each state's year taking its own once the check is paid.
TEST_P(HostStateCertificates, APostedWeekWithholdsEachStatesTaxByItsCertificate) {
  ASSERT_NO_FATAL_FAILURE(certificate("IL", [] { PRSC.AdditionalWithholding = 1; }));
  ASSERT_NO_FATAL_FAILURE(certificate("IN", [] { PRSC.AdditionalWithholding = 4; }));
  const long week = rt::date(3, 6, 2026);
  const std::uint16_t b = hosttest::addBatch("Week");
  entry(b, week);
  ASSERT_TRUE(post(b));
  ASSERT_TRUE(db::set(PRTR.file()) && db::next(PRTR.file()));
  EXPECT_EQ(PRTR.State.value().toString(2), "47.00");
  hosttest::payFirstUnpaid(34, "801", week);
  EXPECT_EQ(year("IL"), "600.00/31.00");
  EXPECT_EQ(year("IN"), "400.00/16.00");
}

// A state row kept with -500.00 of additional state tax, or an IN certificate with -2 allowances, is
// refused by the posting naming the employee, the entry and where to correct it: no check is written.
// Mended (25.00 more on IL's row), the week posts: IL 30.00 + 25.00, IN 12.00, 67.00.
TEST_P(HostStateCertificates, AKeptNegativeAmountStopsThePostingNamingTheEmployee) {
  struct Kept {
    std::function<void()> spoil;
    const char* said;
  } const cases[] = {
      {[] {
         PRES.EmployeeID = 34;
         PRES.StateID = "IL";
         ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
         PRES.AdditionalState = -500;
         ASSERT_TRUE(db::put(PRES.file()));
       },
       "the Additional State Taxes of state IL cannot be less than 0 (-500.00): correct it on the employee's State tab"},
      {[] {
         PRES.EmployeeID = 34;
         PRES.StateID = "IL";
         ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
         PRES.AdditionalState = 0;
         ASSERT_TRUE(db::put(PRES.file()));
         certificate("IN", [] { PRSC.Allowances1 = -2; });
       },
       "state IN: The Indiana WH-4 entry \"Line 5: Total Exemptions\" cannot be negative. Correct it on the "
       "employee's State tab"},
  };
  const long week = rt::date(3, 6, 2026);
  const std::uint16_t b = hosttest::addBatch("Week");
  entry(b, week);
  for (const Kept& k : cases) {
    SCOPED_TRACE(k.said);
    ASSERT_NO_FATAL_FAILURE(k.spoil());
    ui::Script said;
    said.run([b] { hosttest::postBatch(b); });
    EXPECT_NE(POSTTYPE, data::PostDone);
    const std::vector<ui::MessageRequest> shown = said.messages();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const ui::MessageRequest& m) {
      return m.text.find("Employee 34") != std::string::npos && m.text.find(k.said) != std::string::npos;
    })) << (shown.empty() ? std::string("nothing said") : shown.back().text);
    EXPECT_EQ(db::records(PRTR.file()), 0);
  }
  PRSC.EmployeeID = 34;
  PRSC.StateID = "IN";
  ASSERT_TRUE(db::get(PRSC.KEYEMPLOYEESTATE) && db::del(PRSC.file()));
  PRES.EmployeeID = 34;
  PRES.StateID = "IL";
  ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
  PRES.AdditionalState = 25;
  ASSERT_TRUE(db::put(PRES.file()));
  ASSERT_TRUE(post(b));
  ASSERT_TRUE(db::set(PRTR.file()) && db::next(PRTR.file()));
  EXPECT_EQ(PRTR.State.value().toString(2), "67.00");
}

// The hand check's Retrieve figures by the certificates too: IN's "exempt" leaves IL's 30.00 alone.
TEST_P(HostStateCertificates, RetrieveFiguresAHandCheckByTheCertificates) {
  ASSERT_NO_FATAL_FAILURE(certificate("IN", [] { PRSC.Exempt = 1; }));
  const std::uint16_t hand = hosttest::addBatch("Hand");
  const std::uint32_t ts = entry(hand, rt::date(3, 13, 2026));
  PRTH.CheckNo = "9034";
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_EQ(hosttest::retrieveHandCheck(hand, ts), "");
  PRTH.TimesheetID = ts;
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  EXPECT_EQ(PRTH.State.value().toString(2), "30.00");
}

}  // namespace
