#include "cvnpr/frame/report_display.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/safefiles.h"
#include "tests/fixtures/test_folder.h"

namespace fs = std::filesystem;

namespace {

// A private drive root (where INI files without a folder live) and a private temporary folder.
class ReportFrameTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "cvn-frame-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    rt::setDriveRoot(dir_.string());
    temp_ = dir_ / "temp";
    fs::create_directories(temp_);
    if (const char* t = std::getenv("TMPDIR")) oldTmp_ = t;
    setenv("TMPDIR", temp_.c_str(), 1);
    rt::clearIniCache();
  }
  void TearDown() override {
    if (oldTmp_)
      setenv("TMPDIR", oldTmp_->c_str(), 1);
    else
      unsetenv("TMPDIR");
    rt::clearTestClock();
    rt::setDriveRoot("");
    rt::clearIniCache();
    testfx::RemoveTestFolder(dir_);
  }

  void writeIni(const std::string& file, const std::string& text) {
    const fs::path p = rt::iniFilePath(file);
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    rt::clearIniCache();
  }

  std::string tempName(const std::string& name) const { return rt::privateTempFolder() + name; }

  fs::path dir_, temp_;
  std::optional<std::string> oldTmp_;
};

}  // namespace

TEST_F(ReportFrameTest, AMissingIniGivesTheDefaults) {
  cvnpr::LoadReportDisplayStrings("RIRORARO.INI", "", "Preview", "Do you wish to PREVIEW this Report?");
  const auto s = cvnpr::ReportDisplayStrings();
  EXPECT_EQ(s.ProgWinTitlePrvw, "Generating Report");
  EXPECT_EQ(s.ProgWinTitlePrnt, "Printing Report");
  EXPECT_EQ(s.ProgWinPctText, "% Completed");
  EXPECT_EQ(s.ProgWinRecText, "Records Read");
  EXPECT_EQ(s.ProgWinUsrText, "");
  EXPECT_EQ(s.PrinterDlgTitle, "Report Destination");
  EXPECT_EQ(s.AskPrvwDialogTitle, "Preview");
  EXPECT_EQ(s.AskPrvwDialogText, "Do you wish to PREVIEW this Report?");
  EXPECT_EQ(s.CancelAreYouSureTitle, "Question");
  EXPECT_EQ(s.CancelAreYouSureText, "Are you sure you want to CANCEL this Report?");
  EXPECT_EQ(s.CancelPrvwPartialTitle, "Question");
  EXPECT_EQ(s.CancelPrvwPartialText, "Report Cancellation Requested!||Preview Report generated so far?");
  EXPECT_EQ(s.NoDfltPrtrTitle, "WARNING!");
  EXPECT_EQ(s.NoDfltPrtrText,
            "Warning:  No DEFAULT Printer Driver Found!||Printing may not occur correctly (or at all)|without a "
            "Default printer assigned.||Use CONTROL PANEL (PRINTERS) to set a|printer as your Default.||Continue "
            "with report anyway?");
  EXPECT_EQ(s.NothingToPrvwTitle, "NOTE...");
  EXPECT_EQ(s.NothingToPrvwText, "Nothing to Preview.");
  EXPECT_EQ(s.NothingToPrntTitle, "NOTE...");
  EXPECT_EQ(s.NothingToPrntText, "Nothing to Print.");
  EXPECT_EQ(s.AsciiOutTitle, "Save to what Filename?");
  EXPECT_EQ(s.AsciiOutMasks, "Text|*.TXT|All Files|*.*");
  EXPECT_EQ(s.DynLblErrTitle, "Problem!");
  EXPECT_EQ(s.DynLblErrText1, "Sorry!||");
  EXPECT_EQ(s.DynLblErrText2, "||Does not support paper type:");
  EXPECT_EQ(s.ButtonYesNoCancel, "&Yes|&No|&Cancel");
  EXPECT_EQ(s.ButtonYesNo, "&Yes|&No");
  EXPECT_EQ(s.ButtonYes, "&Yes");
  EXPECT_EQ(s.ButtonYesNoIgnore, "&Yes|&No|&Ignore");
  EXPECT_EQ(s.ButtonOk, "&Ok");

  const auto& keys = cvnpr::ReportDisplayStringKeys();
  ASSERT_EQ(keys.size(), 28u);
  EXPECT_EQ(keys.front().key, "ProgWinTitlePrvw");
  EXPECT_EQ(keys.back().key, "ButtonOk");
}

TEST_F(ReportFrameTest, IniValuesOverrideAndLongOnesAreCut) {
  const std::string hundred(100, 'x');
  writeIni("RIRORARO.INI", "[DISPLAY STRINGS 2.0]\r\n"
                           "ProgWinTitlePrvw=" + hundred + "\r\n"
                           "CancelPrvwPartialText=" + std::string(200, 'c') + "\r\n"
                           "NoDfltPrtrText=" + std::string(300, 'n') + "\r\n"
                           "ProgWinUsrText=Payroll 2024\r\n"
                           "AskPrvwDialogTitle=Look first?\r\n"
                           "ButtonOk=&Okay\r\n"
                           "[OTHER]\r\nButtonYes=&Sure\r\n");
  cvnpr::LoadReportDisplayStrings("RIRORARO.INI  ", "user", "Preview", "Do you wish to PREVIEW this Report?");
  const auto s = cvnpr::ReportDisplayStrings();
  EXPECT_EQ(s.ProgWinTitlePrvw, hundred.substr(0, 63));
  EXPECT_EQ(s.CancelPrvwPartialText, std::string(127, 'c'));
  EXPECT_EQ(s.NoDfltPrtrText, std::string(254, 'n'));
  EXPECT_EQ(s.ProgWinUsrText, "Payroll 2024");
  EXPECT_EQ(s.AskPrvwDialogTitle, "Look first?");
  EXPECT_EQ(s.AskPrvwDialogText, "Do you wish to PREVIEW this Report?");
  EXPECT_EQ(s.ButtonOk, "&Okay");
  EXPECT_EQ(s.ButtonYes, "&Yes");  // other sections do not count

  // Every report loads anew: without the file the defaults come back.
  fs::remove(rt::iniFilePath("RIRORARO.INI"));
  rt::clearIniCache();
  cvnpr::LoadReportDisplayStrings("RIRORARO.INI", "", "Preview", "Do you wish to PREVIEW this Report?");
  EXPECT_EQ(cvnpr::ReportDisplayStrings().ProgWinTitlePrvw, "Generating Report");
  EXPECT_EQ(cvnpr::ReportDisplayStrings().ButtonOk, "&Ok");
}

TEST_F(ReportFrameTest, ABlankFileNameReadsWinIni) {
  writeIni("WIN.INI", "[DISPLAY STRINGS 2.0]\r\nNothingToPrntText=Nothing here.\r\n");
  writeIni("RIRORARO.INI", "[DISPLAY STRINGS 2.0]\r\nNothingToPrntText=Wrong file\r\n");
  cvnpr::LoadReportDisplayStrings("   ", "", "Preview", "Do you wish to PREVIEW this Report?");
  const auto s = cvnpr::ReportDisplayStrings();
  EXPECT_EQ(s.NothingToPrntText, "Nothing here.");
  EXPECT_EQ(s.NothingToPrvwText, "Nothing to Preview.");
}

TEST_F(ReportFrameTest, PageFilesAreNamedByClockAndPageAndCreatedEmpty) {
  struct Case {
    long clock;
    long page;
    const char* name;
  } cases[] = {
      {3692345, 12, "23450012.wmf"},
      {1, 1, "00010001.wmf"},        // just after midnight
      {8640001, 9999, "00019999.wmf"},
      {3692345, 12345, "234512345.wmf"},  // pages past 9999 keep all their digits
  };
  for (const auto& c : cases) {
    rt::setTestClock(rt::today(), c.clock);
    const std::string name = cvnpr::MakePageFileName(c.page);
    EXPECT_EQ(name, tempName(c.name));
    EXPECT_EQ(cvnpr::PageFileName(), name);
    ASSERT_TRUE(fs::exists(name)) << name;
    EXPECT_EQ(fs::file_size(name), 0u);
  }
}

TEST_F(ReportFrameTest, TwoReportsNeverShareAPageFile) {
  rt::setTestClock(rt::today(), 3692345);
  const std::string first = cvnpr::MakePageFileName(1);
  std::ofstream(first) << "page of the first report";
  // Another report's page 1 in the same hundredth of a second takes the next free name.
  const std::string second = cvnpr::MakePageFileName(1);
  EXPECT_EQ(first, tempName("23450001.wmf"));
  EXPECT_EQ(second, tempName("23460001.wmf"));
  std::ifstream in(first);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "page of the first report");
}

TEST_F(ReportFrameTest, PageFilesLiveInAFolderOnlyTheProcessCanEnter) {
  rt::setTestClock(rt::today(), 3692345);
  // A link planted in the shared temporary folder under the name a page would have taken.
  const fs::path victim = dir_ / "victim";
  std::ofstream(victim) << "keep";
  fs::create_symlink(victim, temp_ / "23450007.wmf");
  const std::string name = cvnpr::MakePageFileName(7);
  EXPECT_EQ(fs::path(name).filename(), "23450007.wmf");
  const fs::path folder = fs::path(name).parent_path();
  EXPECT_EQ(folder.parent_path(), temp_);
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(name).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  std::ofstream(name) << "page";
  std::ifstream in(victim);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "keep");
}

TEST_F(ReportFrameTest, AnUnusableTemporaryFolderGivesNoName) {
  setenv("TMPDIR", (dir_ / "missing").c_str(), 1);
  rt::setTestClock(rt::today(), 3692345);
  EXPECT_EQ(cvnpr::MakePageFileName(3), "");
  EXPECT_EQ(cvnpr::PageFileName(), "");
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(ReportFrameTest, TheKeeperRemovesItsPageFiles) {
  rt::setTestClock(rt::today(), 100);
  std::vector<std::string> pages;
  {
    cvnpr::PreviewPageFiles keeper;
    keeper.Construct();
    cvnpr::PreviewPageFiles::PageNamingFunction installed = nullptr;
    keeper.SetPageNaming([&](cvnpr::PreviewPageFiles::PageNamingFunction f) { installed = f; });
    ASSERT_NE(installed, nullptr);
    for (long page = 1; page <= 3; ++page) pages.push_back(installed(page));
    keeper.CopyPages(pages);
    EXPECT_EQ(keeper.NewPreviewQueue, pages);
    EXPECT_EQ(keeper.SavPreviewQueue, pages);
    for (const auto& p : pages) EXPECT_TRUE(fs::exists(p)) << p;

    keeper.DeleteFiles();
    for (const auto& p : pages) EXPECT_FALSE(fs::exists(p)) << p;
    EXPECT_EQ(keeper.SavPreviewQueue.size(), 3u);

    // Pages kept after that are removed when the keeper goes away.
    pages = {cvnpr::MakePageFileName(4)};
    keeper.CopyPages(pages);
  }
  EXPECT_FALSE(fs::exists(pages[0]));
}
