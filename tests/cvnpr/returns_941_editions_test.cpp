// Form 941 by the edition of the year reported: the revision each year holds (company rows, the
// published ones added), the refusal of a year without one, the research credit and the total after
// it that the deposits answer for, the direct-deposit refund's rules and the figures file's numbering.
#include <gtest/gtest.h>

#include <string>

#include "cvnpr/returns/form941.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "tests/fixtures/company.h"

namespace {

using rt::Decimal;

class Form941Editions : public ::testing::Test {
 protected:
  void SetUp() override {
    data::resetGlobals();
    ASSERT_TRUE(co.ok());
    DATAPATH = co.folder();
    cvnpr::AddFederalYears();
    cvnpr::Form941().includeTaxDeferred = 0;
    cvnpr::Clear941Figures();
  }
  void TearDown() override { data::resetGlobals(); }

  // Line 3 and line 5a column 1 of a quarter of `year`, the lines figured.
  static cvnpr::Form941Figures& quarter(int year, long line3, long ssWages) {
    cvnpr::Clear941Figures();
    cvnpr::ReturnFigures().MODYEAR = static_cast<std::uint16_t>(year);
    cvnpr::Form941Figures& f = cvnpr::Form941();
    f.MODQUARTER = 1;
    f.MOD941_3 = Decimal(line3);
    f.MOD941_5A1 = Decimal(ssWages);
    cvnpr::Calc941Lines();
    return f;
  }

  testfx::Company co;
};

TEST_F(Form941Editions, EachYearPrintsOnItsOwnRevisionOrIsRefused) {
  struct Case {
    int year;
    const char* revision;   // "" none: refused
    const char* total;
    const char* deposits;
    const char* overpayment;
    const char* schedule;
    const char* report;
  };
  const Case cases[] = {
      {2016, "Rev. January 2016", "10", "11", "13", "14", "FORM941$REPORT"},
      {2024, "Rev. March 2024", "12", "13", "15", "16", "FORM941R24$REPORT"},
      {2025, "Rev. March 2025", "12", "13", "15", "16", "FORM941R24$REPORT"},
      {2026, "Rev. March 2026", "12", "13", "15a", "16", "FORM941R26$REPORT"},
      {2010, "", "", "", "", "", ""},   // before the oldest edition held
      {2027, "", "", "", "", "", ""},   // not published yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    const std::optional<cvnpr::Form941Edition> e = cvnpr::Form941EditionOf(c.year);
    ASSERT_EQ(e.has_value(), *c.revision != 0);
    cvnpr::Form941Figures& f = quarter(c.year, 100, 0);
    if (!e) {
      EXPECT_NE(cvnpr::Refuse941Entries().find("holds no edition of Form 941 for " + std::to_string(c.year)),
                std::string::npos)
          << cvnpr::Refuse941Entries();
      continue;
    }
    EXPECT_EQ(e->revision, c.revision);
    EXPECT_STREQ(e->total, c.total);
    EXPECT_STREQ(e->deposits, c.deposits);
    EXPECT_STREQ(e->overpayment, c.overpayment);
    EXPECT_STREQ(e->schedule, c.schedule);
    EXPECT_STREQ(e->report, c.report);
    EXPECT_EQ(cvnpr::Refuse941Entries(), "");
    (void)f;
  }
  // the company's own row stands, and a revision the program cannot print is refused by name
  fw::access(PRFRV.file()).Open();
  db::clear(PRFRV.file());
  PRFRV.Year = 2027;
  PRFRV.Form = "941";
  PRFRV.Revision = "Rev. June 2027";
  ASSERT_TRUE(db::add(PRFRV.file()));
  fw::access(PRFRV.file()).Close();
  EXPECT_EQ(cvnpr::FormRevisionOf("941", 2027).value_or(""), "Rev. June 2027");
  EXPECT_FALSE(cvnpr::Form941EditionOf(2027));
  quarter(2027, 100, 0);
  EXPECT_NE(cvnpr::Refuse941Entries().find("Form 941 (Rev. June 2027) for 2027"), std::string::npos)
      << cvnpr::Refuse941Entries();
}

// From 2024 the research credit comes off line 10 before the deposits, the balance and the
// liabilities are compared; the 2016 form has no such line and no credit is taken on it.
TEST_F(Form941Editions, ResearchCreditComesOffBeforeDepositsAndLiabilities) {
  // line 3 1,000.00; 5a 20,000.00 x .124 = 2,480.00; line 10 3,480.00; the credit 500.00
  cvnpr::Form941Figures& f = quarter(2026, 1000, 20000);
  f.MOD941_CREDIT = Decimal(500);
  f.MOD941_11 = Decimal(2980);
  f.DEPOSITSCHEDULE = "M";
  f.MOD941_14_1 = Decimal(1000);
  f.MOD941_14_2 = Decimal(980);
  f.MOD941_14_3 = Decimal(1000);
  cvnpr::Refresh941Liabilities();
  EXPECT_EQ(f.MOD941_10.value().toString(2), "3480.00");
  EXPECT_EQ(f.MOD941_TOTAL.value().toString(2), "2980.00");
  EXPECT_EQ(f.MOD941_12.value().toString(2), "0.00");
  EXPECT_EQ(f.MOD941_13.value().toString(2), "0.00");
  EXPECT_EQ(cvnpr::Check941Deposits().kind, cvnpr::DepositCheck::Fine) << cvnpr::Check941Deposits().text;
  // a liability of 2,980.00 against a total of 3,480.00 names the 2026 lines
  f.MOD941_CREDIT = Decimal(0);
  cvnpr::Refresh941Liabilities();
  const cvnpr::DepositCheck d = cvnpr::Check941Deposits();
  EXPECT_EQ(d.kind, cvnpr::DepositCheck::TooLarge);
  EXPECT_NE(d.text.find("Line 12 must match the total Tax Liability from Line 16"), std::string::npos) << d.text;
  // the lines to correct are those before the total: 1 to 11 (the credit included), not the 2016 form's 1 to 9
  EXPECT_NE(d.text.find("modifying Lines 1-11 or changing"), std::string::npos) << d.text;
  // the 2016 form: no credit line, so nothing comes off
  cvnpr::Form941Figures& old = quarter(2016, 1000, 20000);
  old.MOD941_CREDIT = Decimal(500);
  old.MOD941_11 = Decimal(2980);
  cvnpr::Calc941Lines();
  EXPECT_EQ(old.MOD941_TOTAL.value().toString(2), "3480.00");
  EXPECT_EQ(old.MOD941_12.value().toString(2), "500.00");
  old.DEPOSITSCHEDULE = "M";
  cvnpr::Refresh941Liabilities();
  const cvnpr::DepositCheck d2016 = cvnpr::Check941Deposits();
  EXPECT_NE(d2016.text.find("Line 10 must match the total Tax Liability from Line 14. |The situation can be "
                            "corrected by modifying Lines 1-9 or changing"),
            std::string::npos)
      << d2016.text;
}

// The edition's own rules refuse what the IRS would: a credit above the employer's Social Security
// share or below 0, and (2026) a refund without its bank details or with numbers that are not digits.
TEST_F(Form941Editions, CreditAndRefundEntriesTheFormRefuses) {
  struct Case {
    const char* name;
    int year;
    long creditCents;
    const char* refund;     // the overpayment choice
    const char* routing;
    const char* type;
    const char* account;
    const char* refused;    // "" prints
  };
  // 5a 20,000.00 x .124 = 2,480.00 and 5c 20,000.00 x .029 = 580.00: the employer's halves 1,240.00
  // and 290.00, so the credit may reach 1,530.00 (Social Security first, the rest against Medicare);
  // line 10 4,060.00, deposits 6,000.00
  const Case cases[] = {
      {"credit at the employer's Social Security share", 2026, 124000, "A", "", "", "", ""},
      {"credit beyond it, within the Medicare share", 2026, 124001, "A", "", "", "", ""},
      {"credit at both shares", 2026, 153000, "A", "", "", "", ""},
      {"credit a cent above both", 2026, 153001, "A", "", "", "", "more than the employer's share"},
      {"negative credit", 2026, -100, "A", "", "", "", "cannot be below 0"},
      {"refund with its details", 2026, 0, "S", "011000015", "C", "000123456789", ""},
      {"refund without details", 2026, 0, "S", "", "", "", "direct deposit only"},
      {"routing of eight digits", 2026, 0, "S", "01100001", "S", "123", "routing number, must be nine digits"},
      {"routing with a letter", 2026, 0, "S", "01100001X", "S", "123", "routing number, must be nine digits"},
      {"account with a hyphen", 2026, 0, "S", "011000015", "S", "12-34", "account number, must be digits"},
      {"no type of account", 2026, 0, "S", "011000015", "", "1234", "direct deposit only"},
      {"2025: a refund by check", 2025, 0, "S", "", "", "", ""},
      {"applied, no details needed", 2026, 0, "A", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cvnpr::Form941Figures& f = quarter(c.year, 1000, 20000);
    f.MOD941_5C1 = Decimal(20000);
    f.MOD941_CREDIT = Decimal::fromRaw(c.creditCents, 2);
    f.MOD941_11 = Decimal(6000);
    f.MOD941_13CHECK = c.refund;
    f.MOD941_ROUTING = c.routing;
    f.MOD941_ACCOUNTTYPE = c.type;
    f.MOD941_ACCOUNT = c.account;
    cvnpr::Calc941Lines();
    ASSERT_FALSE(f.MOD941_13.value().isZero());
    const std::string refused = cvnpr::Refuse941Entries();
    if (*c.refused == 0) EXPECT_EQ(refused, "");
    else EXPECT_NE(refused.find(c.refused), std::string::npos) << refused;
  }
}

// The figures file follows the edition's numbering and names it.
TEST_F(Form941Editions, FiguresFileUsesTheEditionsLineNumbers) {
  cvnpr::Form941Figures& f = quarter(2026, 1000, 20000);
  f.MOD941_CREDIT = Decimal(500);
  f.MOD941_11 = Decimal(3000);
  f.MOD941_13CHECK = "S";
  f.MOD941_ROUTING = "011000015";
  f.MOD941_ACCOUNTTYPE = "C";
  f.MOD941_ACCOUNT = "123456";
  cvnpr::Calc941Lines();
  const std::string now = cvnpr::Form941Json().dump(2);
  for (const char* want : {"\"edition\": \"Rev. March 2026\"", "\"10\": 3480.00", "\"11\": 500.00", "\"12\": 2980.00",
                           "\"13\": 3000.00", "\"14\": 0.00", "\"15a\": 20.00", "\"15c\": \"011000015\"",
                           "\"15d\": \"C\"", "\"15e\": \"123456\"", "\"16\": {", "\"17\": {", "\"18\": \""})
    EXPECT_NE(now.find(want), std::string::npos) << want << "\n" << now;
  cvnpr::Form941Figures& o = quarter(2016, 1000, 20000);
  o.MOD941_11 = Decimal(3000);
  cvnpr::Calc941Lines();
  const std::string then = cvnpr::Form941Json().dump(2);
  for (const char* want : {"\"edition\": \"Rev. January 2016\"", "\"10\": 3480.00", "\"11\": 3000.00",
                           "\"12\": 480.00", "\"13\": {", "\"14\": {", "\"15\": {", "\"16\": \""})
    EXPECT_NE(then.find(want), std::string::npos) << want << "\n" << then;
  EXPECT_EQ(then.find("\"15a\""), std::string::npos) << then;
}

}  // namespace
