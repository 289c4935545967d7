// Commissions tagged to an other-pay line, released, and retrieved through their window.
#include "cvnpr/timesheets/commissions.h"
#include "platform/framework/file_manager.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/timesheets_fixture.h"

namespace tstest {
namespace {

class CommissionTest : public TimesheetTest {
 protected:
  void SetUp() override {
    TimesheetTest::SetUp();
    for (const char* t : {"ARINVC", "ARINV", "ARINVB", "ARCUST"}) ASSERT_TRUE(co.open(t)) << t;
    db::clear(ARC.file());
    ARC.CustomerID = 4;
    ARC.CustomerName = "Canyon Builders";
    ASSERT_TRUE(db::add(ARC.file()));
    db::clear(ARI.file());
    ARI.InvoiceID = 900;
    ARI.CustomerID = 4;
    ARI.InvoiceNumber = "INV-900";
    ARI.Amount = 5000;
    ARI.Status = "P";
    ASSERT_TRUE(db::add(ARI.file()));
    add(1, "100", "0", "J1");            // open, job J1
    add(2, "80", "30", "J2");            // partly paid already, job J2
    add(3, "40", "0", "", 999, 55);      // tagged to another timesheet's line: never offered
    add(4, "20", "0", "", 0, 0, 1);      // paid: never offered
    // the timesheet and its other-pay line being edited
    db::clear(PRTH.file());
    PRTH.TimesheetID = 70;
    PRTH.EmployeeID = 7;
    db::clear(PRTD.file());
    PRTD.DetailID = 71;
    PRTD.Commission = 1;
  }
  void add(unsigned id, const char* amount, const char* reconciled, const char* job, unsigned hd = 0, unsigned det = 0,
           int paid = 0) {
    db::clear(ARIC.file());
    ARIC.CommissionID = id;
    ARIC.EmployeeID = 7;
    ARIC.InvoiceID = 900;
    ARIC.InvoicePosted = 1;
    rt::Decimal v;
    rt::Decimal::parse(amount, v);
    ARIC.CommissionAmount = v;
    rt::Decimal::parse(reconciled, v);
    ARIC.ReconciledAmount = v;
    ARIC.JobID = job;
    ARIC.TimHdID = hd;
    ARIC.TimDetID = det;
    ARIC.Paid = static_cast<std::uint8_t>(paid);
    ASSERT_TRUE(db::add(ARIC.file()));
  }
  std::string state(unsigned id) {
    ARIC.CommissionID = id;
    if (!db::get(ARIC.KEYCOMMISSIONID)) return "?";
    return std::to_string(ARIC.TimHdID) + "/" + std::to_string(ARIC.TimDetID) + "/" + ARIC.AmountToPay.value().toString(2);
  }
};

TEST_F(CommissionTest, TagAllByJobUntagAllAndRelease) {
  PRTD.JobID = "J2";
  EXPECT_TRUE(cvnpr::TagAllCommissions());
  EXPECT_EQ(state(1), "0/0/0.00");       // another job's commission stays open
  EXPECT_EQ(state(2), "70/71/50.00");    // the remaining amount of a partly paid one
  EXPECT_EQ(state(3), "999/55/0.00");
  PRTD.JobID = "";
  EXPECT_TRUE(cvnpr::TagAllCommissions());
  EXPECT_EQ(state(1), "70/71/100.00");
  EXPECT_DOUBLE_EQ(cvnpr::CommissionAmountOfLine(), 150);
  ARIC.CommissionID = 1;
  ASSERT_TRUE(db::get(ARIC.KEYCOMMISSIONID));
  EXPECT_TRUE(cvnpr::ToggleCommission());   // this timesheet's: released
  EXPECT_EQ(state(1), "0/0/0.00");
  ARIC.CommissionID = 3;
  ASSERT_TRUE(db::get(ARIC.KEYCOMMISSIONID));
  cvnpr::ToggleCommission();               // another timesheet's: left alone
  EXPECT_EQ(state(3), "999/55/0.00");
  EXPECT_TRUE(cvnpr::ReleaseLineCommissions(70, 71));
  EXPECT_EQ(state(2), "0/0/0.00");
  EXPECT_DOUBLE_EQ(cvnpr::CommissionAmountOfLine(), 0);
}

TEST_F(CommissionTest, RetrievedThroughTheWindow) {
  ui::Script s;
  s.on("RetrieveCommission").expect("?TOTALAVAILABLE", "         180.00").press("?TagAll")
      .expect("?TOTALSELECTED", "         150.00").choose("?List", 1).press("?Partial");
  s.on("PartialCommission").expect("?CUSTOMERINFO", "(4) Canyon Builders").type("?ARIC:AmountToPay", "60").press("?OK");
  s.on("RetrieveCommission").expect("?TOTALSELECTED", "         110.00").press("?Close");
  s.run([] {
    PRTH.TimesheetID = 70;
    PRTH.EmployeeID = 7;
    PRTD.DetailID = 71;
    PRTD.Commission = 1;
    RetrieveCommission();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(state(1), "70/71/60.00");
  EXPECT_EQ(state(2), "70/71/50.00");
}

}  // namespace
}  // namespace tstest
