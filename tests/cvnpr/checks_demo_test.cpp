// The demo company's quarter of paid weekly payroll and the setup its check runs need.
#include <map>
#include <set>
#include <vector>

#include "cvnpr/checks/paycheck_window.h"
#include "cvnpr/employees/demo_company.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/files.h"
#include "tests/cvnpr/timesheets_fixture.h"

namespace {

rt::Decimal demoCheckMoney(const char* text) {
  rt::Decimal d;
  EXPECT_TRUE(rt::Decimal::parse(text, d)) << text;
  return d;
}

TEST(PaycheckDemo, AQuarterOfWeeksPostedAndPaidWithBalancedLedgerLines) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  data::resetGlobals();
  const std::string folder = co.folder() + "/demo";
  ASSERT_TRUE(rt::makeFolder(folder));
  std::string error;
  auto demo = cvnpr::OpenDemoCompany(folder, error);
  ASSERT_TRUE(demo) << error;
  auto previous = db::Database::current();
  db::Database::setCurrent(demo);
  struct Restore {
    std::shared_ptr<db::Database> was, demo;
    ~Restore() {
      demo->disconnect();
      db::Database::setCurrent(was);
      data::resetGlobals();
    }
  } restore{previous, demo};
  struct Tables {
    std::vector<db::File*> files{&PRTR.file(), &GLT.file(), &GLF.file(), &GLM.file(), &SYS.file(), &PRB.file()};
    Tables() {
      for (db::File* f : files) fw::access(*f).Open();
    }
    ~Tables() {
      for (db::File* f : files) fw::access(*f).Close();
    }
  } tables;
  EXPECT_EQ(db::records(GLF.file()), 12);
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  EXPECT_EQ(SYS.CheckFormat.clip(), "9039");
  EXPECT_EQ(SYS.CurrentFiscalPeriod.value().toInt(), rt::month(rt::today()));
  // Thirteen paydays, every check number once, each check's ledger lines balanced. Every employee
  // pays Social Security and Medicare.
  std::set<long> paydays;
  std::set<std::string> numbers;
  long checks = 0, abbottWeeks = 0;
  rt::Decimal ssWithheld, mcWithheld, ssAccrued, mcAccrued;
  db::set(PRTR.file());
  while (db::next(PRTR.file()))
    if (PRTR.Paid == 1 && PRTR.PostedJournalNo != 0) {
      ++checks;
      paydays.insert(PRTR.CheckDate);
      numbers.insert(PRTR.CheckNo.clip());
      EXPECT_EQ(rt::weekday(PRTR.CheckDate), 5);  // a Friday
      EXPECT_GT(PRTR.NetPay.value(), rt::Decimal(0));
      EXPECT_GT(PRTR.SSWithheld.value(), rt::Decimal(0)) << PRTR.EmployeeID;
      EXPECT_GT(PRTR.MCWithheld.value(), rt::Decimal(0)) << PRTR.EmployeeID;
      ssWithheld += PRTR.SSWithheld.value();
      mcWithheld += PRTR.MCWithheld.value();
      ssAccrued += PRTR.SSAccrued.value();
      mcAccrued += PRTR.MCAccrued.value();
      if (PRTR.EmployeeID != 1) continue;
      // Abbott's week: 40 hours at 18.00 + 1 % 7 = 19.00 is 760.00, all of it Social Security and
      // Medicare wages; 6.2 % and 1.45 % of it; federal (single, a Form W-4 from 2020 on) on
      // 760 x 52 = 39,520 less line 1g's 8,600 = 30,920: 10 % of 12,400 + 12 % of 11,020 = 2,562.40 a
      // year, 49.28 a week (49.277); net 760.00 - 49.28 - 47.12 - 11.02 = 652.58.
      ++abbottWeeks;
      EXPECT_EQ(PRTR.GrossPay.value(), demoCheckMoney("760.00"));
      EXPECT_EQ(PRTR.SSWages.value(), demoCheckMoney("760.00"));
      EXPECT_EQ(PRTR.MCWages.value(), demoCheckMoney("760.00"));
      EXPECT_EQ(PRTR.SSWithheld.value(), demoCheckMoney("47.12"));
      EXPECT_EQ(PRTR.MCWithheld.value(), demoCheckMoney("11.02"));
      EXPECT_EQ(PRTR.Federal.value(), demoCheckMoney("49.28"));
      EXPECT_EQ(PRTR.NetPay.value(), demoCheckMoney("652.58"));
    }
  EXPECT_EQ(paydays.size(), 13u);
  EXPECT_EQ(abbottWeeks, 13);
  EXPECT_EQ(static_cast<long>(numbers.size()), checks);
  std::map<std::string, rt::Decimal> byCheck, byAccount;
  db::set(GLT.file());
  rt::Decimal posted;  // the batch postings' lines (wages and accruals), written before the checks had numbers
  while (db::next(GLT.file())) {
    if (GLT.CheckNo.clip().empty()) posted += GLT.Amount.value();
    else byCheck[GLT.CheckNo.clip()] = byCheck[GLT.CheckNo.clip()] + GLT.Amount.value();
    byAccount[GLT.Account.clip()] = byAccount[GLT.Account.clip()] + GLT.Amount.value();
  }
  EXPECT_EQ(static_cast<long>(byCheck.size()), checks);
  for (const auto& [n, sum] : byCheck) EXPECT_EQ(sum, rt::Decimal(0)) << n;
  EXPECT_EQ(posted, rt::Decimal(0));
  EXPECT_EQ(byAccount[SYS.WagesPayable.clip()], rt::Decimal(0));
  // What was withheld is credited to the company's Social Security and Medicare accounts, with what
  // the employer accrued where the company keeps both in one account.
  EXPECT_EQ(byAccount[SYS.SSDeduct.clip()],
            rt::Decimal(0) - ssWithheld - (SYS.SSAccrual.clip() == SYS.SSDeduct.clip() ? ssAccrued : rt::Decimal(0)));
  EXPECT_EQ(byAccount[SYS.MCDeduct.clip()],
            rt::Decimal(0) - mcWithheld - (SYS.MCAccrual.clip() == SYS.MCDeduct.clip() ? mcAccrued : rt::Decimal(0)));
  // The next check number follows the quarter's checks; the demo's own batches stay.
  GLM.Account = SYS.PRChecking.clip();
  ASSERT_TRUE(db::get(GLM.KEYACCOUNT));
  EXPECT_EQ(GLM.NextCheckNumber.value(), rt::Decimal(1001 + checks));
  EXPECT_EQ(db::records(PRB.file()), 4);
  // Opening the demo again adds nothing.
  ASSERT_TRUE(cvnpr::FillDemoPayroll());
  long again = 0;
  db::set(PRTR.file());
  while (db::next(PRTR.file())) again += PRTR.Paid == 1 && PRTR.PostedJournalNo != 0;
  EXPECT_EQ(again, checks);
}

}  // namespace
