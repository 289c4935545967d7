// Form 941 rules on small companies: the year's rates and wage bases from setup, the computation's
// quarters, months, days and count, the line arithmetic and deposit checks, the mailing address,
// Schedule B's days, and section "941" of forms.ini.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cvnpr/returns/form941.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/ini.h"
#include "platform/rt/files.h"
#include "tests/fixtures/company.h"

namespace {

using rt::Decimal;

std::string f941Text(const Decimal& d) { return d.toString(2); }

class Form941Rules : public ::testing::Test {
 protected:
  void SetUp() override {
    data::resetGlobals();
    ASSERT_TRUE(co.ok());
    DATAPATH = co.folder();
    for (db::File* f : {&PRE.file(), &PRP.file(), &PRTR.file(), &PRFY.file(), &PRPD.file(), &PRD.file(), &PRED.file()})
      fw::access(*f).Open();
    cvnpr::Form941().includeTaxDeferred = 0;
    cvnpr::Clear941Figures();
  }
  void TearDown() override {
    for (db::File* f : {&PRE.file(), &PRP.file(), &PRTR.file(), &PRFY.file(), &PRPD.file(), &PRD.file(), &PRED.file()})
      fw::access(*f).Close();
    data::resetGlobals();
  }

  // The yearly federal figures of an employee; `fill` sets the user values.
  void prior(std::uint16_t id, int year, const std::function<void()>& fill) {
    db::clear(PRP.file());
    ASSERT_TRUE(db::primeAutoNumber(PRP.KEYRECORDID));
    PRP.EmployeeID = id;
    PRP.EarningsYear = static_cast<std::uint16_t>(year);
    fill();
    ASSERT_TRUE(db::add(PRP.file())) << rt::error();
  }
  static void quarterly(const char* name, const std::vector<long>& amounts) {
    for (std::size_t q = 0; q < amounts.size(); ++q)
      PRP.file().fieldRef("Q" + std::to_string(q + 1) + name + "User").set(rt::Value(Decimal(amounts[q])));
  }
  void check(std::uint16_t id, long checkDate, long periodEnd, long federal, std::uint8_t paid = 1) {
    ASSERT_TRUE(co.addTransaction(0, id, [&](PRTRANS_Record& t) {
      t.CheckDate = checkDate;
      t.PeriodEndDate = periodEnd;
      t.Federal = Decimal(federal);
      t.Paid = paid;
    }));
  }
  // Computes the quarter of a year; false when the year has no federal figures.
  static bool compute(int quarter, int year) {
    cvnpr::Form941().MODQUARTER = static_cast<std::uint8_t>(quarter);
    cvnpr::ReturnFigures().MODYEAR = static_cast<std::uint16_t>(year);
    const bool known = cvnpr::Calc941FromPayroll();
    cvnpr::Calc941Lines();
    return known;
  }

  testfx::Company co;
};

// Column 2 of line 5a at the year's rates: 10.4 percent only where the employee rate was cut (2011
// and 2012), 12.4 percent otherwise, 2010 included; a year without federal figures computes nothing.
TEST_F(Form941Rules, SocialSecurityRateComesFromTheYearsSetup) {
  cvnpr::AddFederalYears();
  db::clear(PRFY.file());
  PRFY.Year = 2010;
  PRFY.SSRate = Decimal::fromRaw(62, 1);
  PRFY.SSRate2 = Decimal::fromRaw(62, 1);
  PRFY.MCRate = Decimal::fromRaw(145, 2);
  ASSERT_TRUE(db::add(PRFY.file())) << rt::error();
  struct Case {
    int year;
    bool known;
    const char* column2;
    const char* prompt;
  };
  const Case cases[] = {{2011, true, "1040.00", "x .104 ="},
                        {2012, true, "1040.00", "x .104 ="},
                        {2010, true, "1240.00", "x .124 ="},
                        {2013, true, "1240.00", "x .124 ="},
                        {2040, false, "0.00", "x .124 ="}};
  cvnpr::Form941Figures& f = cvnpr::Form941();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(compute(1, c.year), c.known);
    f.MOD941_5A1 = Decimal(10000);
    cvnpr::Calc941Lines();
    EXPECT_EQ(f941Text(f.MOD941_5A2.value()), c.column2);
    EXPECT_EQ(cvnpr::SocialSecurityRatePrompt(), c.prompt);
  }
}

// The wage base and the additional Medicare threshold of the year's setup, quarter by quarter; the
// company record's base is not used.
TEST_F(Form941Rules, WageBaseAndAdditionalMedicareThresholdByQuarter) {
  ASSERT_TRUE(co.addEmployee(1, "Able", "Pat"));
  prior(1, 2013, [] {
    quarterly("SSWages", {60000, 60000, 60000, 60000});
    quarterly("MCWages", {90000, 90000, 90000, 90000});
  });
  fw::access(SYS.file()).Open();
  db::clear(SYS.file());
  SYS.SSLIMIT = Decimal(1000);
  ASSERT_TRUE(db::add(SYS.file()));
  fw::access(SYS.file()).Close();
  const char* ss[] = {"60000.00", "53700.00", "0.00", "0.00"};   // the 2013 base, 113,700
  const char* additional[] = {"0.00", "0.00", "70000.00", "90000.00"};
  for (int q = 1; q <= 4; ++q) {
    SCOPED_TRACE(q);
    ASSERT_TRUE(compute(q, 2013));
    EXPECT_EQ(f941Text(cvnpr::Form941().MOD941_5A1.value()), ss[q - 1]);
    EXPECT_EQ(f941Text(cvnpr::Form941().MOD941_5C1.value()), "90000.00");
    EXPECT_EQ(f941Text(cvnpr::Form941().MOD941_5D1.value()), additional[q - 1]);
  }
}

// Social Security tips posting kept are line 5b, and line 5a the Social Security wages without them,
// the tips last within the base: 2013's 113,700.00 with 60,000.00 of wages (1,000.00 of them tips) a
// quarter: Q2 53,700.00 within the base, 1,000.00 of it tips; Q3 none.
TEST_F(Form941Rules, SocialSecurityTipsAreLine5bAndLeaveLine5a) {
  ASSERT_TRUE(co.addEmployee(1, "Able", "Pat"));
  prior(1, 2013, [] {
    quarterly("SSWages", {60000, 60000, 60000, 60000});
    quarterly("SSTips", {1000, 1000, 1000, 1000});
  });
  const char* wages[] = {"59000.00", "52700.00", "0.00"};
  const char* tips[] = {"1000.00", "1000.00", "0.00"};
  for (int q = 1; q <= 3; ++q) {
    SCOPED_TRACE(q);
    ASSERT_TRUE(compute(q, 2013));
    EXPECT_EQ(f941Text(cvnpr::Form941().MOD941_5A1.value()), wages[q - 1]);
    EXPECT_EQ(f941Text(cvnpr::Form941().MOD941_5B1.value()), tips[q - 1]);
  }
}

// The paychecks: the month and the day of the check date, paid checks of the year only, nothing from
// an employee without yearly figures, and line 1 counting each employee whose pay period includes
// the 12th of the quarter's last month once, whatever the pay frequency.
TEST_F(Form941Rules, PaychecksFillMonthsDaysAndTheEmployeeCount) {
  const auto d = [](int m, int day, int y = 2026) { return rt::date(m, day, y); };
  for (std::uint16_t id : {1, 2, 3, 4, 5}) {
    ASSERT_TRUE(co.addEmployee(id, "Worker", "Pat", 1, [id](PREMP_Record& e) { e.PayPeriods = id == 3 ? 12 : 52; }));
    if (id != 5) prior(id, 2026, [] { quarterly("FedGross", {1000}); });
  }
  check(1, d(3, 13), d(3, 14), 100);   // two checks in the week of the 12th: counted once
  check(1, d(3, 20), d(3, 18), 100);
  check(2, d(3, 31), d(3, 20), 50);    // weekly, the period ends after the 18th: not counted
  check(3, d(3, 31), d(3, 31), 70);    // monthly, March 1 to 31 includes the 12th
  check(4, d(1, 9), d(1, 9), 30);
  check(4, d(2, 6, 2025), d(3, 14, 2025), 999);   // another year
  check(4, d(2, 6), d(3, 14), 999, 0);             // not paid
  check(5, d(3, 13), d(3, 14), 500);   // no yearly figures
  ASSERT_TRUE(compute(1, 2026));
  const cvnpr::Form941Figures& f = cvnpr::Form941();
  EXPECT_EQ(f.MOD941_1, 2u);
  EXPECT_EQ(f941Text(f.MOD941_2.value()), "4000.00");
  EXPECT_EQ(f941Text(f.MOD941_14_1.value()), "30.00");
  EXPECT_EQ(f941Text(f.MOD941_14_2.value()), "0.00");
  EXPECT_EQ(f941Text(f.MOD941_14_3.value()), "320.00");
  EXPECT_EQ(f941Text(f.LISTC[30].amount.value()), "120.00");   // 31 March
  EXPECT_EQ(f941Text(f.LISTC[12].amount.value()), "100.00");
  EXPECT_EQ(f941Text(f.LISTA[8].amount.value()), "30.00");
  EXPECT_EQ(f941Text(f.MODABCTOTAL.value()), "350.00");
  EXPECT_EQ(f.checks, 5);
}

// The line arithmetic and the deposit checks before printing.
TEST_F(Form941Rules, DepositChecksAgainstLine10) {
  cvnpr::AddFederalYears();
  cvnpr::Form941Figures& f = cvnpr::Form941();
  cvnpr::ReturnFigures().MODYEAR = 2026;
  struct Case {
    const char* name;
    const char* schedule;
    long line3Cents;      // line 10 is line 3 here
    long monthsCents;     // month 1 (M) or Schedule B day 1 (S)
    long checks;
    long priorCents;
    long line7Cents;
    cvnpr::DepositCheck::Kind kind;
  };
  const Case cases[] = {
      {"monthly below 2,500", "M", 249999, 0, 0, 300000, 0, cvnpr::DepositCheck::Fine},
      {"monthly at 2,500, nothing to explain it", "M", 250000, 0, 0, 300000, 0, cvnpr::DepositCheck::TooLarge},
      {"monthly equal", "M", 300000, 300000, 0, 300000, 0, cvnpr::DepositCheck::Fine},
      {"3 cents over 4 paychecks", "M", 300000, 300003, 4, 300000, 0, cvnpr::DepositCheck::Difference},
      {"3 cents over 1 paycheck", "M", 300000, 300003, 1, 300000, 0, cvnpr::DepositCheck::TooLarge},
      {"line 7 would leave its range", "S", 300000, 300003, 100, 300000, 99998, cvnpr::DepositCheck::TooLarge},
      {"Schedule B short by a cent", "S", 300000, 299999, 4, 300000, 0, cvnpr::DepositCheck::Difference},
      {"no record, quarter before 3,000", "L", 300000, 0, 0, 300000, 0, cvnpr::DepositCheck::NotLessThan},
      {"no record, quarter before 2,000", "L", 300000, 0, 0, 200000, 0, cvnpr::DepositCheck::Fine},
      {"no record, 100,000 this quarter", "L", 10000000, 0, 0, 200000, 0, cvnpr::DepositCheck::NotLessThan},
      {"no record below 2,500", "L", 249999, 0, 0, 900000, 0, cvnpr::DepositCheck::Fine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cvnpr::Clear941Figures();
    cvnpr::ReturnFigures().MODYEAR = 2026;
    f.DEPOSITSCHEDULE = c.schedule;
    f.MOD941_3 = Decimal::fromRaw(c.line3Cents, 2);
    f.MOD941_7 = Decimal::fromRaw(c.line7Cents, 2);
    f.MOD941_3 = f.MOD941_3.value() - f.MOD941_7.value();
    if (std::string(c.schedule) == "M") f.MOD941_14_1 = Decimal::fromRaw(c.monthsCents, 2);
    else f.LISTA[0].amount = Decimal::fromRaw(c.monthsCents, 2);
    f.checks = c.checks;
    f.priorQuarterLiability = Decimal::fromRaw(c.priorCents, 2);
    cvnpr::Refresh941Liabilities();
    const cvnpr::DepositCheck d = cvnpr::Check941Deposits();
    EXPECT_EQ(d.kind, c.kind) << d.text;
    if (d.kind == cvnpr::DepositCheck::Difference) {
      EXPECT_NE(d.text.find("The program can automatically put the difference of "), std::string::npos) << d.text;
      EXPECT_NE(d.text.find("$0.0"), std::string::npos) << d.text;
    }
  }
  // line 10 equal to line 11 leaves no balance and no overpayment
  cvnpr::Clear941Figures();
  cvnpr::ReturnFigures().MODYEAR = 2026;
  f.MOD941_3 = Decimal(500);
  f.MOD941_11 = Decimal(500);
  cvnpr::Calc941Lines();
  EXPECT_EQ(f941Text(f.MOD941_12.value()), "0.00");
  EXPECT_EQ(f941Text(f.MOD941_13.value()), "0.00");
  f.MOD941_11 = Decimal(600);
  cvnpr::Calc941Lines();
  EXPECT_EQ(f941Text(f.MOD941_13.value()), "100.00");
  // a quarter whose voids took out more than it held does not print
  EXPECT_EQ(cvnpr::Negative941Line(), "");
  f.MOD941_5C1 = Decimal(-10);
  EXPECT_EQ(cvnpr::Negative941Line(), "5c");
}

TEST_F(Form941Rules, MailingAddressByStateAndPayment) {
  struct Case {
    const char* state;
    int payment;
    const char* line3;
    const char* zip;
  };
  const Case cases[] = {{"ny", 0, "Cincinnati, OH 45999-0005", "45999-0005"},
                        {"NY", 1, "Cincinnati, OH 45280-4522", "45280-4522"},
                        {"CA", 0, "Ogden, UT 84201-0005", "84201-0005"},
                        {"", 1, "Hartford, CT 06176-7941", "06176-7941"}};
  for (const Case& c : cases) {
    const cvnpr::MailingAddress a = cvnpr::MailingAddressFor(c.state, c.payment);
    EXPECT_EQ(a.line3, c.line3) << c.state;
    EXPECT_EQ(a.zip, c.zip) << c.state;
  }
  const std::string request = cvnpr::EnvelopeRequest(cvnpr::MailingAddressFor("KY", 0));
  EXPECT_EQ(request.size(), 10u + 50 + 50 + 50 + 50 + 50 + 2 + 10);
  EXPECT_EQ(request.substr(0, 10), "Custom    ");
  EXPECT_EQ(rt::clip(request.substr(10, 50)), "Department of the Treasury");
  EXPECT_EQ(request.substr(210, 62), std::string("Cincinnati") + std::string(40, ' ') + "OH45999-0005");
  EXPECT_EQ(cvnpr::Line1Prompt(2), "Number of employees who received wages for the pay period including June 12");
  EXPECT_EQ(cvnpr::Line1Prompt(5), "1  Number of employees in the pay period that includes March 12th");
}

// Schedule B: a day the month lacks, and the tab caption.
TEST_F(Form941Rules, ScheduleBDaysAndCaption) {
  cvnpr::Form941Figures& f = cvnpr::Form941();
  f.MODQUARTER = 1;
  cvnpr::ReturnFigures().MODYEAR = 2026;
  EXPECT_TRUE(cvnpr::ScheduleBDayExists(2, 28));
  EXPECT_FALSE(cvnpr::ScheduleBDayExists(2, 29));
  EXPECT_FALSE(cvnpr::ScheduleBDayExists(2, 30));
  EXPECT_TRUE(cvnpr::ScheduleBDayExists(3, 31));
  cvnpr::ReturnFigures().MODYEAR = 2028;
  EXPECT_TRUE(cvnpr::ScheduleBDayExists(2, 29));
  cvnpr::Sum941ScheduleB();
  EXPECT_EQ(cvnpr::ScheduleBCaption(), "ScheduleB - Daily Tax Liability");
  f.LISTB[14].amount = Decimal(1000);
  f.LISTC[0].amount = Decimal::fromRaw(-50, 2);
  cvnpr::Sum941ScheduleB();
  EXPECT_EQ(f941Text(f.MODBTOTAL.value()), "1000.00");
  EXPECT_EQ(cvnpr::ScheduleBCaption(), "ScheduleB - Daily Tax Liability (999.50)");
}

// Section "941" of forms.ini: the keys in their order; a restore totals Schedule B from the days, not
// from the stored totals; a missing section restores blanks.
TEST_F(Form941Rules, FormsIniSectionKeysAndRestore) {
  cvnpr::Form941Figures& f = cvnpr::Form941();
  cvnpr::ReturnCommon& c = cvnpr::ReturnFigures();
  cvnpr::Restore941Figures();
  EXPECT_EQ(f.DEPOSITSCHEDULE.clip(), "");
  EXPECT_EQ(f.MOD941_13CHECK.clip(), "");
  c.MODCOMPANYNAME = "Bluegrass Builders";
  c.MODYEAR = 2026;
  c.DATESIGNED = rt::date(4, 30, 2026);
  f.MODQUARTER = 1;
  f.quarterEnd = rt::date(3, 31, 2026);
  f.MOD941_1 = 12;
  f.MOD941_7 = Decimal::fromRaw(-3, 2);
  f.DEPOSITSCHEDULE = "S";
  f.LISTA[0].amount = Decimal(10);
  f.LISTC[30].amount = Decimal(20);
  c.DESIGNEEPIN = "12345";
  f.MOD941_CREDIT = Decimal::fromRaw(25050, 2);
  f.MOD941_ROUTING = "011000015";
  f.MOD941_ACCOUNTTYPE = "S";
  f.MOD941_ACCOUNT = "00012345";
  f.AGGREGATEFILER = "C";
  ASSERT_TRUE(cvnpr::Save941Figures());
  std::vector<std::string> expected = {
      "ModCompanyName", "ModTradeName", "ModAddress", "ModQuarterEnd", "ModQuarter", "ModYear", "ModEmployerID",
      "ModCity", "ModState", "ModZip", "ModStateCode", "ModDifferentAddress", "ModNoMoreReturns", "ModFinalWageDate",
      "ModSeasonalEmployer", "Mod941_1", "Mod941_2", "Mod941_3", "Mod941_4", "Mod941_5a1", "Mod941_5a2", "Mod941_5b1",
      "Mod941_5b2", "Mod941_5c1", "Mod941_5c2", "Mod941_5d1", "Mod941_5d2", "Mod941_5e", "Mod941_5f", "Mod941_6",
      "Mod941_7", "Mod941_8", "Mod941_9", "Mod941_10", "Mod941_11", "Mod941_12", "Mod941_13", "Mod941_13Check",
      "Mod941_14", "Mod941_14_1", "Mod941_14_2", "Mod941_14_3", "Mod941_14T", "DepositSchedule", "ModATotal",
      "ModBTotal", "ModCTotal", "ModABCTotal", "ThirdPartyYes", "DesigneeName", "DesigneePhone", "DesigneePIN",
      "PrintedNameTitle", "DateSigned", "SignerPhone"};
  for (int d = 1; d <= 31; ++d)
    for (const char* m : {"BQAAmount", "BQBAmount", "BQCAmount"}) expected.push_back(m + std::to_string(d));
  for (const char* k : {"Mod941_Credit", "Mod941_Total", "Mod941_Routing", "Mod941_AccountType", "Mod941_Account",
                        "AggregateFiler"})
    expected.push_back(k);
  const std::string file = cvnpr::FormsIniFile();
  EXPECT_EQ(rt::iniKeys("941", file), expected);
  EXPECT_EQ(rt::getIni("941", "ModQuarterEnd", "", file), std::to_string(rt::date(3, 31, 2026)));
  EXPECT_EQ(rt::getIni("941", "Mod941_1", "", file), "12");
  EXPECT_EQ(rt::getIni("941", "Mod941_7", "", file), "-0.03");
  EXPECT_EQ(rt::getIni("941", "BQCAmount31", "", file), "20.00");
  EXPECT_EQ(rt::getIni("941", "ModCompanyName", "", file), "Bluegrass Builders");
  ASSERT_TRUE(rt::putIni("941", "ModATotal", "999.00", file));
  ASSERT_TRUE(rt::putIni("941", "Mod941_14T", "555.00", file));
  cvnpr::Clear941Figures();
  cvnpr::Restore941Figures();
  EXPECT_EQ(c.MODCOMPANYNAME.clip(), "Bluegrass Builders");
  EXPECT_EQ(c.MODYEAR, 2026);
  EXPECT_EQ(c.DATESIGNED, rt::date(4, 30, 2026));
  EXPECT_EQ(c.DESIGNEEPIN.clip(), "12345");
  EXPECT_EQ(f.MOD941_1, 12u);
  EXPECT_EQ(f941Text(f.MOD941_7.value()), "-0.03");
  EXPECT_EQ(f941Text(f.MOD941_CREDIT.value()), "250.50");
  EXPECT_EQ(f.MOD941_ROUTING.clip(), "011000015");
  EXPECT_EQ(f.MOD941_ACCOUNTTYPE.clip(), "S");
  EXPECT_EQ(f.MOD941_ACCOUNT.clip(), "00012345");
  EXPECT_EQ(f.AGGREGATEFILER.clip(), "C");
  EXPECT_EQ(f941Text(f.MODATOTAL.value()), "10.00");
  EXPECT_EQ(f941Text(f.MODABCTOTAL.value()), "30.00");
  EXPECT_EQ(f941Text(f.MOD941_14T.value()), "0.00");
  EXPECT_EQ(f.DEPOSITSCHEDULE.clip(), "S");

  // a section saved before the total after credits was kept (no "Mod941_Total"): the total that the
  // deposits and the printed line answer for is line 10, not 0
  ASSERT_TRUE(rt::putIni("941", "Mod941_10", "4000.00", file));
  ASSERT_TRUE(rt::putIni("941", "Mod941_Credit", "", file));
  ASSERT_TRUE(rt::putIni("941", "Mod941_Total", "", file));
  cvnpr::Clear941Figures();
  cvnpr::Restore941Figures();
  EXPECT_EQ(f941Text(f.MOD941_TOTAL.value()), "4000.00");
}

}  // namespace
