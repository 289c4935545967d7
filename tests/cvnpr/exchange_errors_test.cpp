// The import error list: its window's three answers and its report, headless and on the Qt widgets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/exchange/import_errors.h"
#include "cvnpr/frame/report_kit.h"
#include "platform/data/globals.h"
#include "platform/framework/report_run.h"
#include "platform/report/pagefile.h"
#include "platform/rt/files.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

using Mode = ui::Script::Mode;

class ImportErrorsTest : public ::testing::Test {
 protected:
  testfx::Company co;
  std::string dumps;
  int pages = 0;
  fw::ReportServices kept;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    DATAPATH = co.folder();
    INIPATH = co.folder();
    USERID = "ABC";
    ASSERT_TRUE(co.addUser("ABC"));
    COMPANYNAME = "Tessaly Builders";
    GLO.PRINTPREVIEW = 1;
    cvnpr::GeneratePdfFlag = 0;
    cvnpr::UseReportKit();
    kept = fw::reportServices();
    // the pages of a run, as text, when its PDF is written
    fw::ReportServices s = kept;
    auto writer = kept.writePdf;
    s.writePdf = [this, writer](const report::Report& r, const std::vector<std::string>& files,
                                const std::string& file, bool view) {
      dumps.clear();
      pages = static_cast<int>(files.size());
      for (const std::string& f : files) dumps += report::dumpPageFile(f) + "\n";
      return writer(r, files, file, view);
    };
    fw::setReportServices(s);
    cvnpr::ErrQ().Free();
  }
  void TearDown() override {
    fw::setReportServices(kept);
    cvnpr::ErrQ().Free();
  }
};

TEST_F(ImportErrorsTest, AddCutsTheTextToFiftyAndFreeEmpties) {
  cvnpr::ErrQ().Add(70000, std::string(60, 'x'));
  ASSERT_EQ(cvnpr::ErrQ().Records(), 1);
  EXPECT_EQ(cvnpr::ErrQ().Rows()[0].EQRECORD, 70000u);   // a line past 65,535 keeps its number
  EXPECT_EQ(cvnpr::ErrQ().Rows()[0].EQDESCRIPTION, std::string(50, 'x'));
  cvnpr::ErrQ().Free();
  EXPECT_EQ(cvnpr::ErrQ().Records(), 0);
}

// Only Finish lets the import go on; Undo, the close box and Undo after Print hand back 0, whatever
// the caller left in the flag. The list is never changed.
class ErrorListAnswers : public ImportErrorsTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(ErrorListAnswers, OnlyFinishGoesOn) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  cvnpr::ErrQ().Add(3, "Employee: 77");
  cvnpr::ErrQ().Add(12, "Unknown Import Code:NORTH");
  struct Case {
    const char* name;
    std::uint8_t before;
    int action;   // 0 Undo, 1 Finish, 2 close box, 3 Print then Undo
    std::uint8_t after;
  } cases[] = {
      {"undo", 1, 0, 0}, {"finish", 0, 1, 1}, {"close box", 1, 2, 0}, {"undo after print", 1, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cvnpr::ErrQueFinish() = c.before;
    const std::string png = (std::filesystem::temp_directory_path() / "cvn_import_errors.png").string();
    ui::Script s(GetParam());
    auto on = s.on("BrowseErrQue");
    on.expectRows("?ErrList", {"3|Employee: 77", "12|Unknown Import Code:NORTH"})
        .expectWhole("?IntroText")
        .expectWhole("?ChoiceText");
    if (c.action == 0 && GetParam() == Mode::Qt) on.snapshot(png);
    if (c.action == 0 || c.action == 3) {
      if (c.action == 3) {
        on.press("&Print");
        s.on("PRINTPREVIEW").press("&Close");
        s.on("BrowseErrQue").expectRows("?ErrList", {"3|Employee: 77"}).press("&Undo");
      } else {
        on.press("&Undo");
      }
    } else if (c.action == 1) {
      on.press("&Finish");
    } else {
      on.close();
    }
    s.run([] { cvnpr::BrowseErrQue(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(cvnpr::ErrQueFinish(), c.after);
    EXPECT_EQ(cvnpr::ErrQ().Records(), 2);
    if (c.action == 0 && GetParam() == Mode::Qt) {
      EXPECT_TRUE(rt::fileExists(png));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Drivers, ErrorListAnswers, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

TEST_F(ImportErrorsTest, ReportPrintsEveryRowInOrderAndLeavesTheListAlone) {
  const std::string longest = "Cost Code 0012345678L not budgeted on Job 20-1234X";
  ASSERT_EQ(longest.size(), 50u);
  cvnpr::ErrQ().Add(7, "Employee: 77");
  cvnpr::ErrQ().Add(65, longest);
  cvnpr::ErrQ().Add(123456, "Date: 02/30/2026");
  for (int time = 1; time <= 2; ++time) {   // printing twice prints the same lines twice
    SCOPED_TRACE(time);
    cvnpr::GeneratePdfFlag = 1;
    const std::string pdf = co.folder() + "/errors" + std::to_string(time) + ".pdf";
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option2");
    s.file(pdf);
    s.answer("View PDF?", "&No");
    s.run(cvnpr::PrintErrQ);
    ASSERT_EQ(s.failure(), "");
    EXPECT_EQ(pages, 1);
    for (const char* t : {"\"Payroll Timesheet Import Errors", "\"Record #", "\"Error Description", "\"Tessaly Builders",
                          "\"Employee: 77", "\"Date: 02/30/2026", "\"123456\""})
      EXPECT_NE(dumps.find(t), std::string::npos) << t << "\n" << dumps;
    EXPECT_NE(dumps.find("\"" + longest + "\""), std::string::npos) << dumps;
    EXPECT_LT(dumps.find("Employee: 77"), dumps.find(longest));
    EXPECT_LT(dumps.find(longest), dumps.find("Date: 02/30/2026"));
    EXPECT_TRUE(rt::fileExists(pdf));
    EXPECT_EQ(cvnpr::ErrQ().Records(), 3);
  }
}

TEST_F(ImportErrorsTest, AnEmptyListPrintsNothing) {
  ui::Script s;
  s.answer("", "&Ok");
  s.run(cvnpr::PrintErrQ);
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(pages, 0);
  EXPECT_TRUE(s.shown("Nothing to"));
  EXPECT_EQ(GLOBALRESPONSE, 2);
}

}  // namespace
