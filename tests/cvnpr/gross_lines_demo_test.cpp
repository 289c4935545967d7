// Foster's week ending 1/02/27 on a copy of the demonstration year, posted through Payroll Processing
// with a per diem exempt from everything and 100.00 of reported tips beside his hours: every figure
// but the tips' is his week's as it stands without them; Kentucky and Louisville tax the tips.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/suite/posting.h"
#include "tests/cvnpr/demo_week_fixture.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"

namespace {

using rt::Decimal;

std::string gldMoney(const Decimal& d) { return d.toString(2); }

class GrossLinesDemo : public DemoWeekFixture {
 protected:
  void SetUp() override { OpenDemoWeek({"PROTHER", "PRDETAIL"}); }
  std::uint32_t payType(const char* name, bool exemptAll, bool tips, bool exemptStateAndLocal = false) {
    db::clear(PRO.file());
    EXPECT_TRUE(db::primeAutoNumber(PRO.KEYRECORDID));
    PRO.Description = name;
    PRO.TimesheetType = 3;
    PRO.GLAccount = "5100";
    if (exemptAll) {
      PRO.ExemptFedTax = PRO.ExemptStateTax = PRO.ExemptLocalTax = PRO.ExemptSDI = PRO.ExemptFUTA = 1;
      PRO.ExemptSUTA = PRO.ExemptWComp = PRO.ExemptLiability = PRO.ExemptSocialSecurity = PRO.ExemptMedicare = 1;
    }
    if (exemptStateAndLocal) PRO.ExemptStateTax = PRO.ExemptLocalTax = 1;
    PRO.Tips = tips ? 1 : 0;
    EXPECT_TRUE(db::add(PRO.file()));
    return PRO.RecordID;
  }
  void otherPay(std::uint32_t type, int amount, int tips, const char* locality = "") {
    db::clear(PRTD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
    PRTD.TimesheetID = static_cast<std::int32_t>(timesheet_);
    PRTD.EmployeeID = foster_;
    PRTD.RecordType = 3;
    PRTD.Date = rt::date(1, 2, 2027);
    PRTD.DetailType = "G/L Account";
    PRTD.GLAccount = "5100";
    PRTD.OtherPayID = type;
    PRTD.Amount = Decimal(amount);
    PRTD.Tips = Decimal(tips);
    PRTD.SpecialType = "N";
    PRTD.Locality = locality;
    ASSERT_TRUE(db::add(PRTD.file()));
  }
};

TEST_F(GrossLinesDemo, GrossLinesFostersPerDiemAndTips) {
  otherPay(payType("Per Diem", true, false), 500, 0);
  otherPay(payType("Reported Tips", false, true), 0, 100, "LOU");
  const PRTRANS_Record t = posted();
  // His week: 40 hours at 33.25 = 1,330.00 and 25.00 of taxable fringe: Social Security wages
  // 1,355.00 x 6.2 % = 84.01, Medicare 19.65 (without the per diem, which posting took as wages until
  // now: 115.01 and 26.90); the tips kept join them: 1,455.00 x 6.2 % = 90.21, x 1.45 % = 21.10.
  EXPECT_EQ(gldMoney(t.SSWithheld.value()), "90.21");
  EXPECT_EQ(gldMoney(t.MCWithheld.value()), "21.10");
  EXPECT_EQ(gldMoney(t.ReportedTips.value()), "100.00");
  EXPECT_EQ(gldMoney(t.SSTips.value()), "100.00");
  // State and local: his week's 41.32 and 30.80 (today 58.82 and 40.81: the per diem is no wage of
  // theirs) on state wages of 1,245.20 (as federal) and Louisville's 1,400.00, the health plan
  // included; Kentucky
  // and Louisville tax the tips kept on his Louisville line: 100.00 x 3.5 % = 3.50 (a flat rate after
  // the yearly standard deduction, which the week's wages passed) and 100.00 x 2.2 % = 2.20.
  EXPECT_EQ(gldMoney(t.StateWages.value()), "1345.20");
  EXPECT_EQ(gldMoney(t.State.value()), "44.82");
  EXPECT_EQ(gldMoney(t.LocalWages.value()), "1500.00");
  EXPECT_EQ(gldMoney(t.Local.value()), "33.00");
  // Workers compensation on his 1,330.00 alone: 81.40.
  EXPECT_EQ(gldMoney(t.WCAccrued.value()), "81.40");
  EXPECT_EQ(gldMoney(t.WCWages.value()), "1330.00");
  // Federal wages: his week's 1,245.20 and the tips 100.00, not the per diem. Federal by Worksheet 1A,
  // married: 1,345.20 x 52 = 69,950.40 - 12,900.00 = 57,050.40; (44,100 - 19,300) x 10 % = 2,480.00 and
  // (57,050.40 - 44,100) x 12 % = 1,554.05: 4,034.05 / 52 = 77.58.
  EXPECT_EQ(gldMoney(t.FedWages.value()), "1345.20");
  EXPECT_EQ(gldMoney(t.Federal.value()), "77.58");
  // Gross 1,330.00 + 500.00 + 70.00 of taxable fringe = 1,900.00; net 1,900.00 - 77.58 - 90.21 - 21.10
  // - 44.82 - 33.00 - 239.80 of deductions - 70.00 of the fringe withheld again = 1,323.49: the per
  // diem paid, the tips not.
  EXPECT_EQ(gldMoney(t.GrossPay.value()), "1900.00");
  EXPECT_EQ(gldMoney(t.TotalDeductions.value()), "239.80");
  EXPECT_EQ(gldMoney(t.NetPay.value()), "1323.49");
  // The posted lines keep the tips in the state and local wages the quarter's and year's returns add
  // up; the tips line bears Louisville's 100.00 (its state share is less the pre-tax deductions spread
  // over the lines, as its federal share is).
  Decimal lineState, lineLocal, tipsLocal;
  db::clear(PRDET.file());
  PRDET.TransID = t.TransID;
  if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
    while (db::next(PRDET.file()) && PRDET.TransID == t.TransID) {
      lineState += PRDET.StateWages.value();
      lineLocal += PRDET.LocWages.value();
      if (PRDET.RecordType == 3 && PRDET.Amount.value().isZero()) {
        tipsLocal += PRDET.LocWages.value();
      }
    }
  EXPECT_EQ(gldMoney(lineState), "1345.20");
  EXPECT_EQ(gldMoney(lineLocal), "1500.00");
  EXPECT_EQ(gldMoney(tipsLocal), "100.00");
}

// Tips of a type exempt from state and local tax are neither's wages: his week's 41.32 and 30.80 on
// 1,245.20 and 1,400.00; federal, Social Security and Medicare take them as above.
TEST_F(GrossLinesDemo, TipsOfATypeExemptFromStateAndLocalTaxStayOutOfTheirWages) {
  otherPay(payType("Per Diem", true, false), 500, 0);
  otherPay(payType("Reported Tips", false, true, true), 0, 100, "LOU");
  const PRTRANS_Record t = posted();
  EXPECT_EQ(gldMoney(t.StateWages.value()), "1245.20");
  EXPECT_EQ(gldMoney(t.State.value()), "41.32");
  EXPECT_EQ(gldMoney(t.LocalWages.value()), "1400.00");
  EXPECT_EQ(gldMoney(t.Local.value()), "30.80");
  EXPECT_EQ(gldMoney(t.FedWages.value()), "1345.20");
  EXPECT_EQ(gldMoney(t.SSWithheld.value()), "90.21");
}

}  // namespace
