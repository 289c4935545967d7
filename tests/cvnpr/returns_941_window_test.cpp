// The Form 941 worksheet through both drivers: the header and address from the company, the lines
// of the quarter, a line changed, a Schedule B day edited and refused on a day the month lacks, the
// deposit check refusing a difference rounding cannot explain, the monthly schedule, and the printed
// return with its figures kept in forms.ini.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cvnpr/frame/report_kit.h"
#include "cvnpr/returns/form941.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/ini.h"
#include "platform/rt/picture.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/text.h"

namespace {

using Mode = ui::Script::Mode;
using rt::Decimal;

// An amount as the worksheet's entries show it.
std::string f941Shown(long cents, const char* picture = "@n-15.2b") {
  return rt::format(Decimal::fromRaw(cents, 2), picture);
}

class Form941Window : public ::testing::TestWithParam<Mode> {
 protected:
  testfx::Company co;

  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    DATAPATH = co.folder();
    INIPATH = co.folder();
    USERID = "ABC";
    ASSERT_TRUE(co.addUser("ABC"));
    GLO.PRINTPREVIEW = 1;
    rt::setTestClock(rt::date(5, 10, 2026), rt::makeTime(9, 0));
    for (db::File* f : {&SYS.file(), &PRE.file(), &PRP.file(), &PRTR.file()}) ASSERT_TRUE(co.open(*f));
    db::clear(SYS.file());
    SYS.CompanyName = "Bluegrass Builders";
    SYS.Address1 = "1200 River Road";
    SYS.City = "Louisville";
    SYS.State = "KY";
    SYS.Zip = "40206";
    SYS.FedTaxID = "61-2345678";
    SYS.Phone = "(502) 555-0100";
    ASSERT_TRUE(db::add(SYS.file())) << rt::error();
    ASSERT_TRUE(co.addEmployee(1, "Able", "Pat"));
    db::clear(PRP.file());
    ASSERT_TRUE(db::primeAutoNumber(PRP.KEYRECORDID));
    PRP.EmployeeID = 1;
    PRP.EarningsYear = 2026;
    PRP.Q1FedGrossUser = Decimal(30000);
    PRP.Q1FedTaxUser = Decimal(3000);
    PRP.Q1SSWagesUser = Decimal(30000);
    PRP.Q1MCWagesUser = Decimal(30000);
    ASSERT_TRUE(db::add(PRP.file())) << rt::error();
    // three paychecks of 2,530.00 each: 7,590.00, line 10 to the cent
    for (int m : {1, 2, 3})
      ASSERT_TRUE(co.addTransaction(0, 1, [m](PRTRANS_Record& t) {
        t.CheckDate = rt::date(m, 13, 2026);
        t.PeriodEndDate = rt::date(m, 14, 2026);
        t.Paid = 1;
        t.Federal = Decimal(1000);
        t.SSWithheld = Decimal(620);
        t.SSAccrued = Decimal(620);
        t.MCWithheld = Decimal(145);
        t.MCAccrued = Decimal(145);
        t.SSWages = Decimal(10000);   // the halves: 6.2 % and 1.45 % of 10,000.00
        t.MCWages = Decimal(10000);
      }));
    cvnpr::ReturnFigures().THIRDPARTYYES = "";
  }
  void TearDown() override {
    rt::clearTestClock();
    data::resetGlobals();
  }
  static std::string picture(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("cvn_f941_") + name + ".png")).string();
  }
};

TEST_P(Form941Window, WorksheetComputesEditsChecksAndPrints) {
  const std::string pdf = co.folder() + "/Form 941 test.pdf";
  const bool qt = GetParam() == Mode::Qt;
  ui::Script s(GetParam());
  s.on("Update941Limits")
      .expect("?ModCompanyName", "Bluegrass Builders")
      .expect("?MailLine3", "Kansas City, MO 64999-0005")   // the 2026 instructions' address
      .snapshot(picture(qt ? "header_qt" : "header"))
      .tab("?TabLines")
      .expect("?Line1Prompt", "Number of employees who received wages for the pay period including March 12")
      .expect("?Mod941_1", "     1")
      .expect("?Mod941_5a2", f941Shown(372000))
      .expect("?Mod941_10", f941Shown(759000))
      .type("?Mod941_5f", "10")
      .expect("?Mod941_6", f941Shown(760000))
      .expect("?Mod941_10", f941Shown(760000))
      .snapshot(picture(qt ? "lines_qt" : "lines"))
      .type("?Mod941_5f", "0")
      .tab("?TabScheduleB");
  // the tab's caption carries the quarter's total (the model's; a tab is no widget of its own)
  if (!qt) s.on("Update941Limits").expect("?TabScheduleB", "ScheduleB - Daily Tax Liability (7,590.00)");
  s.on("Update941Limits")
      .choose("?ListB", 30)
      .press("?ChangeB")
      .choose("?ListB", 15)
      .press("?ChangeB");
  s.on("EditDailyTax").expect("?ModDay", "15").type("?ModTaxAmount", "1000").press("OK");
  s.on("Update941Limits")
      .expect("?ModBTotal", f941Shown(353000, "@n-18.2"))
      .snapshot(picture(qt ? "scheduleb_qt" : "scheduleb"))
      .press("Print 941")
      .tab("?TabLines11")
      .snapshot(picture(qt ? "lines11_qt" : "lines11"))
      .radio("?ScheduleM")
      .expectState("?MonthGroup", true, true)
      .expect("?Mod941_14T", f941Shown(759000))
      .press("Print 941");
  s.on("PRINTPREVIEW").press("?Option2");
  s.file(pdf);
  s.answer("View PDF?", "&No");
  s.on("Update941Limits").press("Close");
  s.run([] {
    PRLIM.Quarter = 1;
    PRLIM.IncludeTaxDeferred = 0;
    Update941Limits();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("has no day 30")) ;
  EXPECT_TRUE(s.shown("is more than the fractions of cents"));   // 1,000.00 is not rounding
  EXPECT_TRUE(s.shown("make sure you verify the printed numbers"));
  const std::string file = co.folder() + "/forms.ini";
  EXPECT_EQ(rt::getIni("941", "DepositSchedule", "", file), "M");
  EXPECT_EQ(rt::getIni("941", "Mod941_10", "", file), "7590.00");
  EXPECT_EQ(rt::getIni("941", "Mod941_14T", "", file), "7590.00");
  EXPECT_EQ(rt::getIni("941", "ModQuarterEnd", "", file), std::to_string(rt::date(3, 31, 2026)));
  const std::string text = testfx::shell("pdftotext -layout '" + pdf + "' -");
  for (const char* t : {"941 for 2026:", "Report for this Quarter of 2026", "Bluegrass Builders", "x .124 =",
                        "Payment Voucher"})
    EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
  // each figure on its line: the line's words and its amount on one text line
  const auto onLine = [&text](const std::string& words, const std::string& amount) {
    std::size_t at = text.find(words);
    if (at == std::string::npos) return false;
    const std::size_t end = text.find('\n', at);
    return text.substr(at, end - at).find(amount) != std::string::npos;
  };
  EXPECT_TRUE(onLine("Wages, tips, and other compensation", "30,000.00")) << text;
  EXPECT_TRUE(onLine("Federal income tax withheld", "3,000.00")) << text;
  EXPECT_TRUE(onLine("Taxable social security wages", "3,720.00")) << text;
  EXPECT_TRUE(onLine("Total taxes after adjustments", "7,590.00")) << text;
  EXPECT_TRUE(onLine("Total liability for quarter", "7,590.00")) << text;
  // the identification number in its nine boxes, beside its caption
  const std::size_t ein = text.find("Employer identification number (EIN)");
  ASSERT_NE(ein, std::string::npos);
  std::string boxes;
  for (std::size_t i = ein; i < text.size() && text[i] != '\n'; ++i)
    if (text[i] != ' ') boxes += text[i];
  EXPECT_NE(boxes.find("(EIN)61-2345678Report"), std::string::npos) << boxes;
  EXPECT_EQ(text.find("Schedule B (Form 941):"), std::string::npos) << "a monthly depositor has no Schedule B";
}

INSTANTIATE_TEST_SUITE_P(Drivers, Form941Window, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

}  // namespace
