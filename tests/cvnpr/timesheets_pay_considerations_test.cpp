// Special pay options of an other-pay line and the standard deductions view.
#include "cvnpr/timesheets/pay_considerations.h"
#include "platform/framework/file_manager.h"
#include "platform/suite/report_services.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/timesheets_fixture.h"

namespace tstest {
namespace {

class SpecialPayTest : public TimesheetTest {};

TEST_F(SpecialPayTest, ProjectedWages) {
  struct Case { long today; const char* ytd; const char* projected; };
  const Case cases[] = {
      {rt::date(1, 2, 2015), "1000", "365000"},
      {rt::date(7, 2, 2015), "18200", "36500"},   // 182 days have passed
      {rt::date(1, 1, 2015), "1000", "1000"},     // no day has passed: never divided by zero
      {rt::date(5, 1, 2015), "0", "0"},
  };
  for (const auto& c : cases) {
    rt::Decimal ytd, want;
    rt::Decimal::parse(c.ytd, ytd);
    rt::Decimal::parse(c.projected, want);
    EXPECT_EQ(cvnpr::ProjectedAnnualWages(ytd, c.today), want) << c.today;
  }
}

TEST_F(SpecialPayTest, TooMuchWithholdingIsRefused) {
  ui::Script s;
  s.on("UpdateSpecialPay").radio("?SpecialSpecify").type("?PRTD:FedWithholdingAmount", "60")
      .type("?PRTD:StateWithholdingAmount", "40.01").press("?Close");
  s.answer("Too Much Withholding", "OK");
  s.on("UpdateSpecialPay").type("?PRTD:StateWithholdingAmount", "40").press("?Close");
  rt::Decimal fed, state;
  std::string type;
  s.run([&] {
    db::clear(PRTD.file());
    PRTD.Amount = 100;
    PRTD.SpecialType = "N";
    PRTD.ProjectedAnnual = 5000;   // kept as it is
    UpdateSpecialPay();
    fed = PRTD.FedWithholdingAmount;
    state = PRTD.StateWithholdingAmount;
    type = PRTD.SpecialType.clip();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("greater than the amount to be paid"));
  EXPECT_EQ(type, "S");
  EXPECT_EQ(fed, rt::Decimal(60));
  EXPECT_EQ(state, rt::Decimal(40));
}

TEST_F(SpecialPayTest, StandardDeductionsListedWithRatesAndAmounts) {
  ASSERT_TRUE(co.open("PRPRIORD") && co.open("PREMP"));
  ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann"));
  auto ded = [&](int n, const char* type, double rate, const char* desc) {
    db::clear(PRD.file());
    PRD.DedNumber = static_cast<std::uint16_t>(n);
    PRD.Type = type;
    ASSERT_TRUE(db::add(PRD.file()));
    db::clear(PRED.file());
    db::primeAutoNumber(PRED.KEYRECORDID);
    PRED.EmployeeID = 7;
    PRED.DedNumber = static_cast<std::uint16_t>(n);
    PRED.Priority = static_cast<std::uint32_t>(n);
    PRED.DedDescription = desc;
    PRED.Rate = rate;
    ASSERT_TRUE(db::add(PRED.file()));
  };
  ded(1, "Percent of Net", 2.5, "Pension");
  ded(2, "Flat Amount", 25, "Union dues");
  db::clear(PRPD.file());
  PRPD.EmployeeID = 7;
  PRPD.DedNumber = 1;
  PRPD.EarningsYear = static_cast<std::uint16_t>(rt::year(rt::today()));
  PRPD.YearUser = 300;
  PRPD.Jan = PRPD.Feb = PRPD.Mar = PRPD.Apr = PRPD.May = PRPD.Jun = 25;
  PRPD.Jul = PRPD.Aug = PRPD.Sep = PRPD.Oct = PRPD.Nov = PRPD.Dec = 25;
  ASSERT_TRUE(db::add(PRPD.file()));
  EXPECT_EQ(cvnpr::StandardDeductionRate("Percent of Net", 2.5), "2.50%");
  EXPECT_EQ(cvnpr::StandardDeductionRate("Flat Amount", 25), EDITCURRENCY(rt::Decimal(25), "Amount", ""));
  // the change button opens the employee's deduction form on the highlighted row
  int changed = 0, request = 0;
  cvnpr::RegisterExport("UpdatePREmployeeDeduction", "", [&] {
    changed = PRED.DedNumber;
    request = GLOBALREQUEST;
    GLOBALRESPONSE = 2;
  });
  ui::Script s;
  s.on("StDedPopup").choose("?List", 2).press("?Change").press("Close");
  s.run([&] {
    fw::access(PRE.file()).Open();
    PRE.EmployeeID = 7;
    db::get(PRE.KEYEMPLOYEEID);
    StDedPopup();
    fw::access(PRE.file()).Close();
  });
  cvnpr::RegisterExport("UpdatePREmployeeDeduction", "", {});
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(request, 2);
}

}  // namespace
}  // namespace tstest
