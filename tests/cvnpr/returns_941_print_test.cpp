// Print941 from the figures as they stand: the blank voucher alone, the designee's "No" box, and
// Schedule B only for a semiweekly depositor with liabilities.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cvnpr/frame/report_kit.h"
#include "cvnpr/returns/form941.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/text.h"

namespace {

using rt::Decimal;

class Form941Print : public ::testing::Test {
 protected:
  testfx::Company co;
  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    DATAPATH = co.folder();
    USERID = "ABC";
    ASSERT_TRUE(co.addUser("ABC"));
    GLO.PRINTPREVIEW = 1;
    cvnpr::Clear941Figures();
    cvnpr::ReturnCommon& c = cvnpr::ReturnFigures();
    c.MODYEAR = 2026;
    c.MODCOMPANYNAME = "Bluegrass Builders";
    c.MODEMPLOYERID = "61-2345678";
    c.THIRDPARTYYES = "";
    c.DESIGNEENAME = "Dana Preparer";
    c.DESIGNEEPIN = "24680";
    cvnpr::Form941().MODQUARTER = 3;
  }
  void TearDown() override { data::resetGlobals(); }

  // Prints through the preview into a PDF; answers its text, one page a form feed.
  std::string print(const std::string& name, const std::string& filter) {
    const std::string pdf = co.folder() + "/" + name + ".pdf";
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option2");
    s.file(pdf);
    s.answer("View PDF?", "&No");
    REPORTFILTER = filter;
    s.run([] { Print941(); });
    EXPECT_TRUE(s.ok()) << s.failure();
    return testfx::shell("pdftotext -layout '" + pdf + "' -");
  }
  static int pages(const std::string& text) {
    int n = 0;
    for (char ch : text) n += ch == '\f';
    return n;
  }
};

TEST_F(Form941Print, BlankVoucherIsOnePageWithTheYearAndTouchesNoFile) {
  const std::string text = print("voucher", "VoucherOnly");
  EXPECT_EQ(pages(text), 1) << text;
  EXPECT_NE(text.find("2026"), std::string::npos) << text;
  EXPECT_NE(text.find("Payment Voucher"), std::string::npos) << text;
  EXPECT_EQ(text.find("Bluegrass Builders"), std::string::npos) << text;
  EXPECT_EQ(REPORTFILTER.clip(), "");
  EXPECT_FALSE(std::filesystem::exists(co.folder() + "/forms.ini"));
}

TEST_F(Form941Print, DesigneeNoBoxAndScheduleBOnlyWithLiabilities) {
  cvnpr::Form941Figures& f = cvnpr::Form941();
  f.DEPOSITSCHEDULE = "S";
  cvnpr::Prepare941ForPrint();
  std::string text = print("no-schedule", "");
  EXPECT_EQ(pages(text), 3) << "pages 1 and 2 and the voucher\n" << text;
  EXPECT_EQ(text.find("Schedule B (Form 941):"), std::string::npos);
  // the designee is gone from the figures, its "No" box marked
  const cvnpr::ReturnCommon& c = cvnpr::ReturnFigures();
  EXPECT_EQ(c.DESIGNEENAME.clip(), "");
  EXPECT_EQ(c.DESIGNEEPIN.clip(), "");
  EXPECT_EQ(text.find("Dana Preparer"), std::string::npos);
  const std::size_t no = text.find("No.\n");   // the designee question's "No" box
  ASSERT_NE(no, std::string::npos);
  const std::size_t lineStart = text.rfind('\n', no) + 1;
  EXPECT_NE(text.substr(lineStart, no - lineStart).find('X'), std::string::npos) << text;

  f.LISTC[29].amount = Decimal(1234);   // 30 September
  cvnpr::Prepare941ForPrint();
  text = print("schedule", "");
  EXPECT_EQ(pages(text), 4) << text;
  EXPECT_NE(text.find("Schedule B (Form 941):"), std::string::npos);
  EXPECT_NE(text.find("1,234.00"), std::string::npos);
  const std::size_t year = text.find("Calendar year");
  ASSERT_NE(year, std::string::npos);
  std::string boxes;
  for (std::size_t i = year; i < text.size() && text[i] != '\n'; ++i)
    if (text[i] != ' ') boxes += text[i];
  EXPECT_EQ(boxes.rfind("Calendaryear2026", 0), 0u) << "the year's four boxes: " << boxes;
}

}  // namespace
