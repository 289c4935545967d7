// The employee form's payment history on a company made from nothing, on both stores: the first week
// posted through Payroll Processing and paid by Print Paychecks, the employee's check is listed with
// the fiscal periods it was posted and paid in, by their labels, as the check keeps them; a check kept
// without the labels (posted before they were kept) shows its periods' labels by their numbers. Through
// the Qt widgets; the pictures are kept in the folder "cvn_payment_history" for a look by eye.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/main_window.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/ui/headless.h"
#include "tests/host/host_test_util.h"
#include "tests/host/new_company_week.h"

namespace {

class HostPaymentHistory : public hosttest::NewCompanyStores {
 protected:
  HostPaymentHistory() : hosttest::NewCompanyStores("Smith Builders") {}
};

HOSTTEST_ON_BOTH_STORES(HostPaymentHistory);

std::string phPicture(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::current_path() / "cvn_payment_history";
  std::filesystem::create_directories(folder);
  return (folder / (name + ".png")).string();
}

// The History tab of employee 1's form, its payment history's first row as shown.
void phExpectFirstPayment(const std::string& cells, const std::string& picture) {
  ui::Script s(ui::Script::Mode::Qt);
  s.on("Main").press("&Employees");
  s.on("BrowsePREmp").choose("?List", 1).press("&Change");
  s.on("UpdatePREmp").tab("?TabHistory").expectRow("?PayList", 0, "1").expectRow("?PayList", 1, cells)
      .snapshot(picture).close();
  s.on("BrowsePREmp").press("Close");
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  ASSERT_TRUE(s.ok()) << s.failure();
}

}  // namespace

// Ann Carter, Kentucky, 40 hours at 25.00 in the week ending Saturday 7 March 2026, posted and paid on
// Friday 6 March: the check is of March's period (the third of the company's calendar year, "MAR") both
// as posted and as paid (its check day, the period's end, 3/7, lies in March).
TEST_P(HostPaymentHistory, AChecksPostingAndPaymentPeriodsAreListed) {
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 7, 2026);
  rt::setTestClock(end - 1, rt::makeTime(9, 0));
  const hosttest::HostRun made = hosttest::runHost({"--new-company", folder_, "--name", "Smith Builders, Inc.", "--state",
                                                    "KY", "--states", "KY=123456"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;
  const hosttest::PrintSpool printing(tmp_ / "printed");
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  {
    db::OpenTables t({&PRE.file(), &PRES.file(), &PRTT.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRS.file(),
                      &SYS.file(), &GLM.file()});
    PRS.StateID = "KY";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    PRS.UnempEmployerRate = 2.7;
    ASSERT_TRUE(db::put(PRS.file()));
    hosttest::addHourlyEmployee({.id = 1, .first = "Ann", .last = "Carter", .ssn = 400200001, .state = "KY", .rate = 25});
    ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch());
    ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(1, end, {1}));
  }
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch());
  ASSERT_NO_FATAL_FAILURE(hosttest::printPaychecks());
  {
    db::OpenTables t({&PRTR.file()});
    hosttest::findCheckOf(1);
    EXPECT_EQ(PRTR.Paid, 1);
    EXPECT_EQ(PRTR.FPPosted, 3);
    EXPECT_EQ(PRTR.FPPaid, 3);
    EXPECT_EQ(PRTR.FPPostedLabel.clip(), "MAR");
    EXPECT_EQ(PRTR.FPPaidLabel.clip(), "MAR");
  }
  // icon | period end | posting period | check date | check | payment period | hours | gross | net
  const std::string store = GetParam() == hosttest::Store::Sqlite ? "sqlite_" : "postgres_";
  // net 812.68: 1,000.00 less Social Security 62.00 (6.2 %), Medicare 14.50 (1.45 %), Kentucky 32.74
  // ((52,000 - 3,360) x 3.5 % / 52) and federal 78.08 ((19,900 - 7,500) x 10 % + (43,400 - 19,900) x
  // 12 % = 4,060.00 / 52, single, 52,000 - 8,600)
  const std::string row = "|3/07/2026|MAR|3/07/2026|1001|MAR|40.00|1,000.00|812.68";
  ASSERT_NO_FATAL_FAILURE(phExpectFirstPayment(row, phPicture(store + "posted_and_paid")));
  // The same check kept without its labels: its periods' labels by their numbers.
  {
    db::OpenTables t({&PRTR.file()});
    hosttest::findCheckOf(1);
    PRTR.FPPostedLabel = "";
    PRTR.FPPaidLabel = "";
    ASSERT_TRUE(db::put(PRTR.file()));
  }
  ASSERT_NO_FATAL_FAILURE(phExpectFirstPayment(row, phPicture(store + "kept_without_labels")));
  session.stop();
}
