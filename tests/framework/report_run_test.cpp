// The report run: reading on a timer, cancel with its three answers, direct print, nothing to print.
#include <filesystem>

#include "platform/framework/report_run.h"
#include "platform/report/engine.h"
#include "platform/report/preview.h"
#include "platform/report/template.h"
#include "tests/framework/fixture.h"

CVN_REPORT_TEMPLATES(fwtest_run, "fwtest$run", R"TPL(
report ROWS$REPORT paper(letter) at(500,500,7500,9000) font("Arial",9) title("Rows")
  detail ROW pageafter at(,,7500,200)
    string @s20 use(Name) at(0,0,3000,200)
end
report BARE$REPORT paper(letter) at(500,500,7500,9000) font("Arial",9)
  detail ROW at(,,7500,200)
    string @s20 use(Name) at(0,0,3000,200)
end
)TPL")

namespace fwtest {
namespace {

class RowsReport : public fw::ReportRun {
 public:
  using ReportRun::ReportRun;
  int rows = 0;
  std::string title;
  void TakeRecord(report::Report& r) override {
    ++rows;
    title = r.title();
    r.setValue("Name", FWE.LastName.clip());
    r.print("ROW");
  }
};

class ReportRunTest : public FrameworkTest {
 protected:
  report::PrinterSetup saved;
  void SetUp() override {
    FrameworkTest::SetUp();
    (void)fwtest_run_reports();
    fw::setReportServices({});
    saved = report::printerSetup();
    report::PrinterSetup s;
    s.spoolFolder = (dir_ / "spool").string();
    report::setPrinterSetup(s);
  }
  void TearDown() override {
    report::setPrinterSetup(saved);
    FrameworkTest::TearDown();
  }
  fw::ReportRunDesc desc() {
    return {.procedure = "RunRows", .templateFile = "fwtest$run", .label = "ROWS$REPORT", .view = &FWE.file(),
            .viewName = "FwEmp", .rowsPerEvent = 1};
  }
};

TEST_F(ReportRunTest, CancelMidRunPreviewsDiscardsOrGoesOn) {
  unsigned id = 0;
  for (const char* name : {"Ames", "Boyd", "Cole", "Dunn", "Eads"}) ASSERT_TRUE(addEmp(++id, name, name));
  struct Case {
    const char* second;     // the answer to "Preview Report generated so far?"
    const char* previewed;  // what the preview shows first; blank = no preview
    int rowsRead, response;
  } cases[] = {{"&Yes", "Page 1 of 2", 2, 1}, {"&No", "", 2, 2}, {"&Ignore", "Page 1 of 5", 5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    fw::ReportOutput out;
    RowsReport run(desc(), out);
    ui::Script s;
    s.on("RunRows").post(ui::Event::Timer).post(ui::Event::Timer).press("?Progress:Cancel");
    s.answer("Cancel Report?", "&Yes");
    s.answer("Cancel Report?", c.second);
    if (*c.previewed) s.on("PRINTPREVIEW").expect("?PageOf", c.previewed).press("?Close");
    s.run([&] { run.Run(); });
    ASSERT_EQ(s.failure(), "");
    EXPECT_EQ(run.rows, c.rowsRead);
    EXPECT_EQ(run.Response(), c.response);
    EXPECT_EQ(GLOBALRESPONSE, c.response);
    EXPECT_TRUE(s.shown("Are you sure you want to CANCEL this Report?"));
  }
}

TEST_F(ReportRunTest, CancelWhenPrintingDirectlyPrintsThePagesMadeSoFar) {
  unsigned id = 0;
  for (const char* name : {"Ames", "Boyd", "Cole", "Dunn"}) ASSERT_TRUE(addEmp(++id, name, name));
  fw::ReportOutput out;
  out.preview = false;
  RowsReport run(desc(), out);
  ui::Script s;
  s.on("Printing Report").post(ui::Event::Timer).press("?Progress:Cancel");
  s.answer("Cancel Report?", "&Yes");
  s.run([&] { run.Run(); });
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(run.PagesPrinted(), 1);
  EXPECT_EQ(run.Response(), 1);
  std::size_t spooled = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir_ / "spool")) spooled += e.path().extension() == ".pdf";
  EXPECT_EQ(spooled, 1u);
}

TEST_F(ReportRunTest, EmptyTableShowsNothingToPrintAndRemovesNoPages) {
  fw::ReportOutput out;
  RowsReport run(desc(), out);
  ui::Script s;
  s.answer("NOTE...", "&Ok");
  s.run([&] { run.Run(); });
  ASSERT_EQ(s.failure(), "");
  EXPECT_TRUE(s.shown("Nothing to Print."));
  EXPECT_EQ(run.rows, 0);
  EXPECT_EQ(run.Response(), 1);
}

// The title names the report to a person (the preview's title bar, the print job): a report whose
// template gives none is named by the program, never by its template label or its procedure's name.
TEST_F(ReportRunTest, TitleIsTheTemplatesElseTheProgramsName) {
  ASSERT_TRUE(addEmp(1, "Ames", "Ames"));
  for (auto [label, title] : {std::pair{"ROWS$REPORT", "Rows"}, std::pair{"BARE$REPORT", "Payroll"}}) {
    SCOPED_TRACE(label);
    fw::ReportOutput out;
    out.preview = false;
    auto d = desc();
    d.label = label;
    RowsReport run(d, out);
    ui::Script s;
    s.run([&] { run.Run(); });
    ASSERT_EQ(s.failure(), "");
    EXPECT_EQ(run.rows, 1);
    EXPECT_EQ(run.title, title);
  }
}

TEST(ReportRunTexts, NothingToPrintCountsTheRows) {
  EXPECT_EQ(fw::nothingToPrintText(0), "The primary file has no records!");
  EXPECT_EQ(fw::nothingToPrintText(1), "Your Limits have excluded the one record!");
  EXPECT_EQ(fw::nothingToPrintText(2), "Your Limits have excluded both records!");
  EXPECT_EQ(fw::nothingToPrintText(12), "Your Limits have excluded all 12 records!");
}

}  // namespace
}  // namespace fwtest
