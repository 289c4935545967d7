// The user-designed reports and the blank time card from the menus, on the demonstration year that
// "--demo-year" builds: its layouts are in the company's "Reports" folder, a designed report prints
// the layout the clerk chooses, the design item opens the company's layout, and the card prints.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/app.h"
#include "host/main_window.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/report/designer.h"
#include "platform/report/preview.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/long_folder.h"
#include "tests/fixtures/test_folder.h"
#include "tests/fixtures/text.h"
#include "tests/host/host_test_util.h"

namespace {

namespace fs = std::filesystem;

class DesignedFromTheMenu : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tmp_ = new hosttest::TempFolder;
    // the company in a folder of 160 characters, as a clerk's machine has them: its layouts' folder
    // and names pass what the designer's globals keep (128 and 80), and are never cut
    long_ = new testfx::LongFolder(160);
    year_ = long_->path();
    std::vector<std::string> args{"cvnhost", "--demo-year", year_};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    built_ = host::runHost(static_cast<int>(args.size()), argv.data(), out, err);
    said_ = out.str() + err.str();
  }
  static void TearDownTestSuite() {
    delete tmp_;
    tmp_ = nullptr;
    delete long_;
    long_ = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(built_, 0) << said_;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
    std::string error;
    ASSERT_TRUE(session.start(hosttest::options({year_}), error)) << error;
    saved = report::printerSetup();
    testfx::RemoveTestFolder(spool);
    fs::create_directories(spool);
    report::PrinterSetup s;
    s.spoolFolder = spool;
    report::setPrinterSetup(s);
    FRB::DESKTOPTHREAD = 0;
  }
  void TearDown() override { report::setPrinterSetup(saved); }

  // The text of every PDF printed, emptying the spool folder.
  std::string printed() {
    std::string text;
    for (const auto& e : fs::directory_iterator(spool))
      text += testfx::shell("pdftotext -layout '" + e.path().string() + "' -");
    testfx::RemoveTestFolder(spool);
    fs::create_directories(spool);
    return text;
  }

  static hosttest::TempFolder* tmp_;
  static testfx::LongFolder* long_;
  static std::string year_;
  static int built_;
  static std::string said_;
  int argc = 1;
  char name[8] = "cvnhost";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;
  host::Session session;
  report::PrinterSetup saved;
  std::string spool = *tmp_ / "spool";
};
hosttest::TempFolder* DesignedFromTheMenu::tmp_ = nullptr;
testfx::LongFolder* DesignedFromTheMenu::long_ = nullptr;
std::string DesignedFromTheMenu::year_;
int DesignedFromTheMenu::built_ = -1;
std::string DesignedFromTheMenu::said_;

TEST_F(DesignedFromTheMenu, TheDemonstrationYearShipsALayoutForEachReport) {
  for (const char* layout : {"Employee List.rpt", "Federal Earnings.rpt", "State Earnings.rpt", "Local Earnings.rpt",
                             "Earnings Detail.rpt"})
    EXPECT_TRUE(fs::is_regular_file(year_ + "/Reports/" + layout)) << layout;
}

TEST_F(DesignedFromTheMenu, EachDesignedReportPrintsTheChosenLayoutOfTheYear) {
  const std::string reports = year_ + "/Reports/";
  struct Case {
    const char* item;
    const char* layout;
    const char* title;
  };
  for (const Case& c : {Case{"&Designed Federal Earnings...", "Federal Earnings.rpt", "Federal Earnings 2026"},
                        Case{"&Designed State Earnings...", "State Earnings.rpt", "State Earnings 2026"},
                        Case{"&Designed Employee List...", "Employee List.rpt", "Employees and Notes"}}) {
    ui::Script s;
    s.on("Main").press(c.item).file(reports + c.layout);
    s.on("PRINTPREVIEW").press("?Print");
    s.on("Main").press("E&xit");
    s.run([] { host::runMainWindow(); });
    ASSERT_TRUE(s.ok()) << c.item << ": " << s.failure();
    EXPECT_FALSE(s.shown("stopped because of an error")) << c.item;
    const std::string text = printed();
    EXPECT_NE(text.find(c.title), std::string::npos) << c.item << ":\n" << text;
    EXPECT_NE(text.find(COMPANYNAME.clip()), std::string::npos) << c.item;
  }
  // Cancelling the choice prints nothing.
  ui::Script s;
  s.on("Main").press("&Designed Local Earnings...").cancelDialog();
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(printed(), "");
}

// A layout chosen outside the company in a folder the designer's globals cannot keep (128 characters)
// is refused where it is chosen, naming its length; nothing prints.
TEST_F(DesignedFromTheMenu, ALayoutInAFolderTooLongIsRefusedWhereItIsChosen) {
  testfx::LongFolder elsewhere(140);
  ASSERT_TRUE(elsewhere.ok());
  fs::copy_file(year_ + "/Reports/Federal Earnings.rpt", elsewhere.path() + "/Federal Earnings.rpt");
  ui::Script s;
  s.on("Main").press("&Designed Federal Earnings...").file(elsewhere.path() + "/Federal Earnings.rpt");
  s.answer("Report Layout", "OK");
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The folder " + elsewhere.path() + " is " + std::to_string(elsewhere.path().size()) +
                      " characters long, and the report designer keeps at most 128 characters of its folder."));
  EXPECT_EQ(printed(), "");
}

TEST_F(DesignedFromTheMenu, TheDesignItemOpensTheCompanysLayout) {
  ui::Script s;
  s.on("Main").press("&Design Federal Earnings Layout");
  s.on("ReportDesigner").expect("?ReportName", "Federal Earnings 2026").press("?Close");
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_FALSE(s.shown("stopped because of an error"));
  EXPECT_EQ(FRB::DESKTOPTHREAD.load(), 0);
}

// A company that has no "Reports" folder yet: the file dialogs of the designed reports and of a new
// check form are offered the company's reports folder, made for them, not the program's working folder
// (where a dialog offered a folder that does not exist opens).
TEST_F(DesignedFromTheMenu, TheFileDialogsOpenInTheCompanysReportsFolder) {
  const fs::path reports = year_ + "/Reports", kept = year_ + "/Reports.kept";
  fs::rename(reports, kept);
  auto offered = [](const ui::Script& s, const std::string& title) {
    for (const std::string& line : s.transcript())
      if (line.find("file dialog \"" + title + "\"") == 0) return line;
    return std::string();
  };
  const std::string folder = DATAPATH.clip() + "/Reports/";
  {
    ui::Script s;
    s.on("Main").press("&Designed Federal Earnings...").cancelDialog();
    s.on("Main").press("E&xit");
    s.run([] { host::runMainWindow(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_NE(offered(s, "Print a Designed Report").find("offering \"" + folder + "Federal Earnings.rpt\""),
              std::string::npos)
        << offered(s, "Print a Designed Report");
    EXPECT_TRUE(fs::is_directory(reports));
  }
  testfx::RemoveTestFolder(reports);
  {
    // the company has no check form: a new one is saved where its layouts are
    ui::Script s;
    s.on("Main").press("Design &Check Form");
    s.on("ReportDesigner").press("?SaveAs").cancelDialog().press("?Close");
    s.on("Main").press("E&xit");
    s.run([] { host::runMainWindow(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_NE(offered(s, "Save Layout As").find("offering \"" + folder), std::string::npos)
        << offered(s, "Save Layout As");
    EXPECT_TRUE(fs::is_directory(reports));
  }
  testfx::RemoveTestFolder(reports);
  fs::rename(kept, reports);
}

TEST_F(DesignedFromTheMenu, TheBlankTimeCardPrintsOneCard) {
  ui::Script s;
  s.on("Main").press("&Blank Time Card").answer("Preview", "&Yes");
  s.on("PRINTPREVIEW").press("?Print");
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  const std::string text = printed();
  EXPECT_NE(text.find("I certify that the above is correct"), std::string::npos) << text;
  EXPECT_NE(text.find("FOREMAN"), std::string::npos);
}

}  // namespace
