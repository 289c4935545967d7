// Form 944 by the edition of the year reported: the revision each year holds (the published ones
// added to the company), the refusal of a year without one, the research credit and the total after it
// that the deposits answer for, the direct-deposit refund's rules, the figures file's numbering and the
// printed layout of each edition.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cvnpr/frame/report_kit.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/returns/f944.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/files.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/text.h"

namespace {

using rt::Decimal;

class Form944Editions : public ::testing::Test {
 protected:
  void SetUp() override {
    data::resetGlobals();
    ASSERT_TRUE(co.ok());
    ASSERT_TRUE(co.addUser("ABC", 1, 1, ""));
    DATAPATH = co.folder();
    USERID = "ABC";   // the return prints only for a user who may see wages
    cvnpr::AddFederalYears();
  }
  void TearDown() override { data::resetGlobals(); }

  // A return of `year`: 4a column 1 (Social Security wages), line 2 (income tax) and the deposits;
  // the lines figured at the year's rates on the year's edition.
  static cvnpr::Form944Figures& year944(int year, long ssWages, long tax, long deposits, long credit = 0,
                                        long mcWages = 0) {
    cvnpr::Form944Figures& f = cvnpr::Form944();
    f = cvnpr::Form944Figures();
    cvnpr::ReturnFigures().MODYEAR = static_cast<std::uint16_t>(year);
    f.edition = cvnpr::Form944EditionOf(year);
    f.MOD944_4A1 = Decimal(ssWages);
    f.MOD944_4C1 = Decimal(mcWages);
    f.MOD944_2 = Decimal(tax);
    f.MOD944_8 = Decimal(deposits);
    f.MOD944_CREDIT = Decimal(credit);
    const std::optional<cvnpr::ReturnRates> r = cvnpr::ReturnRatesOf(year);
    cvnpr::Calc944Lines(f, r ? cvnpr::Form944RatesOf(*r) : cvnpr::Form944Rates());
    return f;
  }

  static std::string pdfText(const std::string& pdf) { return testfx::shell("pdftotext -layout '" + pdf + "' - 2>/dev/null"); }

  testfx::Company co;
};

TEST_F(Form944Editions, EachYearPrintsOnItsOwnEditionOrIsRefused) {
  struct Case {
    int year;
    const char* revision;   // "" none: refused
    const char* total;
    const char* deposits;
    const char* overpayment;
    const char* report;
    bool directDeposit;
  };
  const Case cases[] = {
      {2016, "2015", "7", "8", "12", "F944$REPORT", false},
      {2023, "2015", "7", "8", "12", "F944$REPORT", false},
      {2024, "2024", "9", "10", "12", "F944R24$REPORT", false},
      {2025, "2025", "9", "10", "12a", "F944R25$REPORT", true},
      {2026, "2026", "9", "10", "12a", "F944R25$REPORT", true},
      {2010, "", "", "", "", "", false},   // before the oldest edition held
      {2027, "", "", "", "", "", false},   // not published yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    const std::optional<cvnpr::Form944Edition> e = cvnpr::Form944EditionOf(c.year);
    ASSERT_EQ(e.has_value(), *c.revision != 0);
    const cvnpr::Form944Figures& f = year944(c.year, 1000, 0, 0);
    if (!e) {
      EXPECT_NE(cvnpr::Refuse944Entries(f, c.year).find("holds no edition of Form 944 for " + std::to_string(c.year)),
                std::string::npos)
          << cvnpr::Refuse944Entries(f, c.year);
      continue;
    }
    EXPECT_EQ(e->revision, c.revision);
    EXPECT_STREQ(e->total, c.total);
    EXPECT_STREQ(e->deposits, c.deposits);
    EXPECT_STREQ(e->overpayment, c.overpayment);
    EXPECT_STREQ(e->report, c.report);
    EXPECT_EQ(e->directDeposit(), c.directDeposit);
    EXPECT_EQ(cvnpr::Refuse944Entries(f, c.year), "");
  }
  // a revision the company names but this program cannot print is refused by name
  fw::access(PRFRV.file()).Open();
  db::clear(PRFRV.file());
  PRFRV.Year = 2027;
  PRFRV.Form = "944";
  PRFRV.Revision = "2027";
  ASSERT_TRUE(db::add(PRFRV.file()));
  fw::access(PRFRV.file()).Close();
  EXPECT_FALSE(cvnpr::Form944EditionOf(2027));
  EXPECT_NE(cvnpr::Refuse944Entries(year944(2027, 1000, 0, 0), 2027).find("Form 944 (2027) for 2027"),
            std::string::npos);
}

// From 2024 the research credit comes off line 7 before the deposits and the months are compared; the
// 2015 layout has no such line and takes no credit. By hand: 4a 10,000.00 x .124 = 1,240.00, line 2
// 260.00, line 7 1,500.00, credit 100.00, line 9 1,400.00; deposits 1,450.00 leave 50.00 over.
TEST_F(Form944Editions, ResearchCreditComesOffBeforeTheDeposits) {
  const cvnpr::Form944Figures& now = year944(2026, 10000, 260, 1450, 100);
  EXPECT_EQ(now.MOD944_7.value().toString(2), "1500.00");
  EXPECT_EQ(now.MOD944_TOTAL.value().toString(2), "1400.00");
  EXPECT_EQ(cvnpr::Form944Total(now).toString(2), "1400.00");
  EXPECT_EQ(now.MOD944_11.value().toString(2), "0.00");
  EXPECT_EQ(now.MOD944_12.value().toString(2), "50.00");
  EXPECT_EQ(cvnpr::Form944TotalsText(now), "The total Tax Liability from line 13 must match the figure in line 9.");

  const cvnpr::Form944Figures& then = year944(2016, 10000, 260, 1450, 100);
  EXPECT_TRUE(then.MOD944_CREDIT.value().isZero());
  EXPECT_EQ(cvnpr::Form944Total(then).toString(2), "1500.00");
  EXPECT_EQ(then.MOD944_11.value().toString(2), "50.00");
  EXPECT_EQ(then.MOD944_12.value().toString(2), "0.00");
  EXPECT_EQ(cvnpr::Form944TotalsText(then), "The total Tax Liability from line 13 must match the figure in line 7.");
}

// The form's own rules, each a clear message and nothing printed; 4a of 10,000.00 gives an employer's
// Social Security share of 620.00.
TEST_F(Form944Editions, CreditAndRefundEntriesTheFormRefuses) {
  struct Case {
    int year;
    long credit;
    const char* check;   // the overpayment choice
    const char* routing;
    const char* type;
    const char* account;
    const char* refused;   // "" accepted
  };
  // 4a 10,000.00 x .124 = 1,240.00 and 4c 10,000.00 x .029 = 290.00: the employer's halves 620.00 and
  // 145.00, so the credit may reach 765.00 (Social Security first, the rest against Medicare)
  const Case cases[] = {
      {2026, 620, "A", "", "", "", ""},
      {2026, 621, "A", "", "", "", ""},
      {2026, 765, "A", "", "", "", ""},
      {2026, 766, "A", "", "", "", "more than the employer's share"},
      {2026, -1, "A", "", "", "", "cannot be below 0"},
      {2026, 0, "S", "", "", "", "lines 12c to 12e need the routing number"},
      {2026, 0, "S", "12345678", "C", "123", "must be nine digits"},
      {2026, 0, "S", "12345678A", "C", "123", "must be nine digits"},
      {2026, 0, "S", "123456789", "C", "12-34", "digits only"},
      {2026, 0, "S", "123456789", "S", "1234", ""},
      {2025, 0, "S", "", "", "", "lines 12c to 12e need the routing number"},
      {2024, 0, "S", "", "", "", ""},   // the 2024 edition pays a refund by check
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + " " + std::to_string(c.credit) + " " + c.routing + " " + c.account);
    cvnpr::Form944Figures& f = year944(c.year, 10000, 0, 5000, c.credit, 10000);
    ASSERT_FALSE(f.MOD944_12.value().isZero());
    f.MOD944_12CHECK = c.check;
    f.MOD944_ROUTING = c.routing;
    f.MOD944_ACCOUNTTYPE = c.type;
    f.MOD944_ACCOUNT = c.account;
    const std::string refused = cvnpr::Refuse944Entries(f, c.year);
    if (*c.refused == 0)
      EXPECT_EQ(refused, "");
    else
      EXPECT_NE(refused.find(c.refused), std::string::npos) << refused;
  }
}

TEST_F(Form944Editions, FiguresFileUsesTheEditionsLineNumbers) {
  cvnpr::Form944Figures& f = year944(2026, 10000, 260, 1450, 100);
  f.MOD944_12CHECK = "S";
  f.MOD944_ROUTING = "011000015";
  f.MOD944_ACCOUNTTYPE = "C";
  f.MOD944_ACCOUNT = "123456";
  f.AGGREGATEFILER = "O";
  const std::string now = cvnpr::Form944FiguresJson(f).dump(2);
  for (const char* want : {"\"edition\": \"2026\"", "\"7\": 1500.00", "\"8\": 100.00", "\"9\": 1400.00",
                           "\"10\": 1450.00", "\"11\": 0.00", "\"12a\": 50.00", "\"12b\": \"refund\"",
                           "\"12c\": \"011000015\"", "\"12d\": \"C\"", "\"12e\": \"123456\"",
                           "\"aggregate_filer\": \"O\""})
    EXPECT_NE(now.find(want), std::string::npos) << want << "\n" << now;
  const std::string then = cvnpr::Form944FiguresJson(year944(2016, 10000, 260, 1450)).dump(2);
  for (const char* want : {"\"edition\": \"2015\"", "\"7\": 1500.00", "\"8\": 1450.00", "\"11\": 50.00", "\"12\": 0.00"})
    EXPECT_NE(then.find(want), std::string::npos) << want << "\n" << then;
  for (const char* absent : {"\"9\"", "\"10\"", "\"12a\""}) EXPECT_EQ(then.find(absent), std::string::npos) << absent;
}

// Each edition prints its own layout: the 2015 one for an earlier year, the 2024 one with its line 12
// boxes, nothing at all for a year without an edition.
TEST_F(Form944Editions, EarlierYearsPrintTheirOwnLayoutAndAYearWithoutOnePrintsNothing) {
  cvnpr::UseReportKit();
  GLO.PRINTPREVIEW = 1;
  struct Case {
    int year;
    std::vector<std::string> shown, absent;
  };
  const Case cases[] = {
      {2016,
       {"Form 944 (2015)", "Reserved for future use", "Line 7 is less than $2,500", "OMB No. 1545-2007"},
       {"Form 8974", "12c"}},
      {2024,
       {"Form 944 (2024)", "Attach Form 8974", "Line 9 is less than $2,500", "Send a refund.", "OMB No. 1545-0029",
        "Form 944-V (2024)"},
       {"Reserved for future use", "12c", "Aggregate return filers"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    year944(c.year, 10000, 260, 1450, 100);
    const std::string pdf = co.folder() + "/f944-" + std::to_string(c.year) + ".pdf";
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option2");
    s.file(pdf);
    s.answer("View PDF?", "&No");
    s.run([] {
      REPORTFILTER = "";
      cvnpr::Print944();
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    const std::string text = pdfText(pdf);
    ASSERT_FALSE(text.empty());
    if (const char* keep = std::getenv("CVN_RETURN_PNGS"))   // for a look at the page by eye
      testfx::shell("cp '" + pdf + "' '" + keep + "/'");
    for (const std::string& want : c.shown) EXPECT_NE(text.find(want), std::string::npos) << want;
    for (const std::string& absent : c.absent) EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  }

  year944(2010, 10000, 260, 1450);
  const std::string pdf = co.folder() + "/f944-2010.pdf";
  std::remove(pdf.c_str());
  ui::Script s;
  s.answer("No Form Edition for the Year", "OK");
  s.run([] {
    REPORTFILTER = "";
    cvnpr::Print944();
  });
  EXPECT_TRUE(s.shown("holds no edition of Form 944 for 2010"));
  EXPECT_FALSE(rt::fileExists(pdf));
  EXPECT_EQ(GLOBALRESPONSE, 2);
}

}  // namespace
