// The File menu's "Company Tables Report...": the report's pages, its preview from the main window,
// printing into the spool folder, and closing the preview without printing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/company.h"
#include "host/company_report.h"
#include "host/main_window.h"
#include "host/session.h"
#include "platform/report/engine.h"
#include "platform/report/pagefile.h"
#include "platform/report/pdfedit.h"
#include "platform/report/preview.h"
#include "platform/ui/headless.h"
#include "platform/ui/window.h"
#include "tests/host/host_test_util.h"

namespace {

namespace fs = std::filesystem;

std::vector<host::TableRows> someTables(int n) {
  std::vector<host::TableRows> out;
  for (int i = 0; i < n; ++i) out.push_back({"T" + std::to_string(1000 + i), "Table" + std::to_string(i), i});
  return out;
}

std::string pageText(const report::PageList& pages, std::size_t i) {
  return report::dumpPageFile(pages.at(i).file);
}

TEST(HostCompanyTablesReport, PagesFollowTheNumberOfTables) {
  // 45 table lines fit a page; the totals line needs room of its own
  const struct {
    int tables, pages;
  } cases[] = {{0, 1}, {1, 1}, {43, 1}, {44, 2}, {45, 2}, {90, 3}, {120, 3}};
  for (const auto& c : cases) {
    std::string error;
    auto r = host::companyTablesReport(someTables(c.tables), "Acme", "/srv/acme", error);
    ASSERT_TRUE(r) << error;
    report::PageFileKeeper keeper;
    const report::PageList pages = r->takePages();
    keeper.keep(pages);
    EXPECT_EQ(static_cast<int>(pages.size()), c.pages) << c.tables << " tables";
    const std::string last = pageText(pages, pages.size() - 1);
    EXPECT_NE(last.find("Page"), std::string::npos);
    EXPECT_NE(last.find("of " + std::to_string(c.pages)), std::string::npos) << last;
    EXPECT_EQ(last.find("?PP?"), std::string::npos);
  }
}

TEST(HostCompanyTablesReport, ShowsEveryTableAndTheTotals) {
  std::vector<host::TableRows> tables{
      {"PREMP", "PREmp", 1234567}, {"PRHIST", "PRHist", 3}, {"BROKEN", "Broken", -1}};
  std::string error;
  auto r = host::companyTablesReport(tables, "Acme Builders", "/srv/acme", error);
  ASSERT_TRUE(r) << error;
  EXPECT_EQ(r->title(), "Company Tables");
  report::PageFileKeeper keeper;
  const report::PageList pages = r->takePages();
  keeper.keep(pages);
  ASSERT_EQ(pages.size(), 1u);
  const std::string text = pageText(pages, 0);
  for (const char* want : {"Company Tables", "Acme Builders", "/srv/acme", "PREMP", "PREmp", "1,234,567",
                           "PRHIST", "cannot be read", "Tables: 3, rows: 1,234,570 (1 cannot be read)"})
    EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
}

// A started session on a demonstration company whose printer is the spool folder.
class CompanyTablesFromTheMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    // The preview paints its pages with Qt. A widgets application of the test's own, gone with it: the
    // desktop tests of this program need to start one themselves.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
    std::string error;
    ASSERT_TRUE(session.start(hosttest::options({tmp / "acme", "--demo"}), error)) << error;
    saved = report::printerSetup();
    report::PrinterSetup s;
    s.spoolFolder = tmp / "spool";
    s.copies = 3;  // the printer's own count: kept while the report prints its single copy
    report::setPrinterSetup(s);
    auto r = host::companyTablesReport(host::countRows(session.company()), "acme", "", error);
    ASSERT_TRUE(r) << error;
    expectedPages = r->pageCount();
  }
  void TearDown() override { report::setPrinterSetup(saved); }

  std::vector<fs::path> spooled() const {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(tmp / "spool", ec)) out.push_back(e.path());
    return out;
  }

  int argc = 1;
  char name[8] = "cvnhost";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;  // destroyed last of the members below it: declared first
  hosttest::TempFolder tmp;
  host::Session session;
  report::PrinterSetup saved;
  int expectedPages = 0;
};

TEST_F(CompanyTablesFromTheMenu, PrintPutsAPdfIntoTheSpoolFolder) {
  ASSERT_GT(expectedPages, 0);
  const std::string pageOf = "Page 1 of " + std::to_string(expectedPages);
  ui::Script s;
  s.on("Main").press("&Company Tables Report...");
  s.on("PRINTPREVIEW").expect("?PageOf", pageOf).press("?Last")
      .expect("?PageOf", "Page " + std::to_string(expectedPages) + " of " + std::to_string(expectedPages))
      .press("&Print");
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_FALSE(s.shown("stopped because of an error"));

  const std::vector<fs::path> files = spooled();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].extension(), ".pdf");
  report::PdfDocument pdf;
  ASSERT_TRUE(pdf.open(files[0].string()).ok());
  EXPECT_EQ(pdf.pageCount(), expectedPages);  // one copy: the report's, not the printer's three
  EXPECT_TRUE(s.shown(files[0].string()));     // the user is told where the PDF went
  EXPECT_EQ(report::printerCopies(), 3);       // restored
}

TEST_F(CompanyTablesFromTheMenu, CloseLeavesTheSpoolFolderEmpty) {
  ui::Script s;
  s.on("Main").press("&Company Tables Report...");
  s.on("PRINTPREVIEW").expect("?PageOf", "Page 1 of " + std::to_string(expectedPages)).press("?Close");
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_FALSE(s.shown("stopped because of an error"));
  EXPECT_TRUE(spooled().empty());
  EXPECT_FALSE(s.shown("spool folder"));
}

}  // namespace
