#include "cvnpr/frame/pdf_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/rt/files.h"
#include "platform/rt/launch.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/pdf_test_util.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using pdftest::makePage;

namespace {

// Records what the generation shows and presses Cancel before the given page (0 = never).
struct FakeStatusWindow : cvnpr::PdfStatusWindow {
  std::vector<std::string> events;
  int cancelBefore = 0;
  int asked = 0;
  void Open(bool visible) override { events.push_back(visible ? "open" : "open hidden"); }
  void SetMessage(std::string_view t) override { events.push_back("message " + std::string(t)); }
  void SetProgress(int percent, std::string_view t) override {
    events.push_back("progress " + std::to_string(percent) + " " + std::string(t));
  }
  bool CancelPressed() override { return ++asked == cancelBefore; }
  void Close() override { events.push_back("close"); }
};

class PdfReportTest : public ::testing::Test {
 protected:
  // n letter pages whose texts are "Page 1" ... "Page n"
  std::vector<std::string> pages(int n, const std::string& prefix = "p") {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i)
      out.push_back(makePage(dir, prefix + std::to_string(i) + ".pg", {"Page " + std::to_string(i)}));
    return out;
  }
  // The report protocol up to Generate, as every report runs it.
  void setUp(cvnpr::PdfReport& pdf, const std::string& file, const std::string& work = "") {
    pdf.Construct();
    pdf.Setup(0, file, work);
    pdf.SetPaper(0, 0, 0, 0);
    pdf.SetAuthor();
    pdf.SetTitle();
    pdf.SetSubject();
    pdf.SetCreator();
    pdf.SetKeywords();
    pdf.SetOpenAfter(0);
    pdf.SetStatusWindow(&window);
  }
  reporttest::ScratchDir dir;
  FakeStatusWindow window;
};

}  // namespace

TEST_F(PdfReportTest, PagesBecomeOnePdfAtThePageFilesOwnSizes) {
  std::vector<std::string> files = {
      makePage(dir, "1.pg", {"Quarterly Payroll Register", "Ada Lovelace 1,000.50"}),
      makePage(dir, "2.pg", {"A4 page", "Grace Hopper"}, 8268, 11693),
      makePage(dir, "3.pg", {"Landscape totals"}, 11000, 8500),
  };
  cvnpr::PdfReport pdf;
  setUp(pdf, dir.file("Register"));
  pdf.SetAuthor("  Payroll Clerk  ");
  pdf.SetTitle("Quarterly Register");
  ui::Script s;
  std::uint8_t result = 0;
  s.run([&] { result = pdf.Generate(files, 1, 0, 0); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.messages().empty());
  ASSERT_EQ(result, 1) << pdf.LastErrorText;
  const std::string out = dir.file("Register.pdf");
  EXPECT_EQ(pdf.FileName, out);
  EXPECT_EQ(pdf.GenFileNameList, std::vector<std::string>{out});

  const std::string info = pdftest::info(out);
  EXPECT_THAT(info, HasSubstr("Pages:           3"));
  EXPECT_THAT(info, HasSubstr("Page    1 size:  612 x 792 pts"));
  EXPECT_THAT(info, HasSubstr("Page    2 size:  595.276 x 841.89 pts (A4)"));
  EXPECT_THAT(info, HasSubstr("Page    3 size:  792 x 612 pts"));
  EXPECT_THAT(info, HasSubstr("Author:          Payroll Clerk"));
  EXPECT_THAT(info, HasSubstr("Title:           Quarterly Register"));
  EXPECT_THAT(info, HasSubstr("Encrypted:       no"));
  const std::string text = pdftest::text(out);
  for (const char* t : {"Quarterly Payroll Register", "Ada Lovelace 1,000.50", "Grace Hopper", "Landscape totals"})
    EXPECT_THAT(text, HasSubstr(t));
  EXPECT_LT(text.find("Ada Lovelace"), text.find("Grace Hopper"));

  EXPECT_EQ(window.events, (std::vector<std::string>{"open", "message Generating PDF: Register",
                                                      "progress 33 Page 1 of 3", "progress 66 Page 2 of 3",
                                                      "progress 100 Page 3 of 3", "close"}));
  // the page files are the report's: they stay
  for (const std::string& f : files) EXPECT_TRUE(fs::exists(f));
}

TEST_F(PdfReportTest, FileNamesAreCompletedFromTheWorkFolder) {
  const std::string temp = rt::tempFolder();
  struct Case {
    const char* name;
    const char* work;
    std::string expected;
  } cases[] = {
      {"Report", "", temp + "Report.pdf"},
      {"  Report.txt  ", "", temp + "Report.txt"},
      {"Report", "/srv/reports", "/srv/reports/Report.pdf"},
      {"/srv/out/Report", "C:\\work", "/srv/out/Report.pdf"},
      {"C:\\data\\Checks", "", "C:\\data\\Checks.pdf"},
      {"Checks", "C:\\work", "C:\\work\\Checks.pdf"},
      {"D:Checks", "C:\\work", "D:\\work\\Checks.pdf"},
      {".\\Checks", "C:\\work", ".\\Checks.pdf"},
      {"", "C:\\work", ""},
  };
  for (const Case& c : cases) {
    cvnpr::PdfReport pdf;
    pdf.Construct();
    pdf.Setup(0, c.name, c.work);
    EXPECT_EQ(pdf.FileName, c.expected) << c.name << " in " << c.work;
  }
}

TEST_F(PdfReportTest, SetupTwiceKeepsTheFirstUntilReset) {
  cvnpr::PdfReport pdf;
  pdf.Construct();
  pdf.Setup(1, "First", "/srv/a");
  pdf.Setup(0, "Second", "/srv/b");
  EXPECT_EQ(pdf.FileName, "/srv/a/First.pdf");
  EXPECT_EQ(pdf.Orientation, 1u);
  EXPECT_EQ(pdf.DoneInit, 1);
  pdf.SetOpenAfter(1, "  viewer  ");
  EXPECT_EQ(pdf.RunAppName, "viewer");
  pdf.Reset();
  EXPECT_EQ(pdf.DoneInit, 0);
  EXPECT_EQ(pdf.FileName, "");
  EXPECT_EQ(pdf.DoRun, 0);
  EXPECT_EQ(pdf.vVersion, 20);
  EXPECT_EQ(pdf.FolderName, "/srv/a");  // survives Reset
  pdf.Setup(0, "Second", "/srv/b");
  EXPECT_EQ(pdf.FileName, "/srv/b/Second.pdf");
}

TEST_F(PdfReportTest, PaperSizes) {
  struct Case {
    short code;
    long units;
    double w, h;
    short code2;
    double w2, h2;
  } cases[] = {
      {256, 31773, 8500, 11000, 256, 612, 792},
      {256, 31772, 210, 297, 256, 595.2756, 841.8898},
      {256, 31774, 300, 400, 256, 300, 400},
      {256, 1, 300, 400, 0, 0, 0},  // unknown units: code 0, sizes as they were
      {9, 0, 0, 0, 9, 595.276, 841.890},
      {4, 0, 0, 0, 4, 1224, 792},
      {26, 0, 0, 0, 26, 720, 720},
      {99, 0, 0, 0, 99, 0, 0},     // not in the table: sizes as they were
      {0, 31773, 5, 5, 0, 0, 0},
  };
  for (const Case& c : cases) {
    cvnpr::PdfReport pdf;
    pdf.SetPaper(c.code, c.units, c.w, c.h);
    EXPECT_EQ(pdf.PaperCode, c.code2) << c.code;
    EXPECT_NEAR(pdf.PaperWidth, c.w2, 0.001) << c.code;
    EXPECT_NEAR(pdf.PaperHeight, c.h2, 0.001) << c.code;
  }
  EXPECT_EQ(cvnpr::PdfPaperTable().size(), 41u);
  EXPECT_EQ(cvnpr::PdfPaperTable()[38].code, 39);
  EXPECT_EQ(cvnpr::PdfPaperTable()[38].width, 1071);
}

TEST_F(PdfReportTest, APaperCodeGivesEveryPageThePapersSizeAndOrientation) {
  // letter and legal page files printed on A4 landscape
  std::vector<std::string> files = {makePage(dir, "1.pg", {"One"}), makePage(dir, "2.pg", {"Two"}, 8500, 14000)};
  cvnpr::PdfReport pdf;
  setUp(pdf, dir.file("A4"));
  pdf.SetPaper(9, 0, 1, 0, 0);
  ui::Script s;
  std::uint8_t result = 0;
  s.run([&] { result = pdf.Generate(files, 1, 0, 0); });
  ASSERT_EQ(result, 1) << pdf.LastErrorText;
  const std::string info = pdftest::info(dir.file("A4.pdf"));
  EXPECT_THAT(info, HasSubstr("Page    1 size:  841.89 x 595.276 pts (A4)"));
  EXPECT_THAT(info, HasSubstr("Page    2 size:  841.89 x 595.276 pts (A4)"));
  EXPECT_THAT(pdftest::text(dir.file("A4.pdf")), HasSubstr("Two"));
}

TEST_F(PdfReportTest, PagesPerFileWritesNumberedFilesAndNeverOpensThem) {
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scope(launcher);
  struct Case {
    int pages, perFile;
    std::vector<std::pair<std::string, int>> files;  // name, pages
  } cases[] = {
      {12, 5, {{"Run_1.pdf", 5}, {"Run_2.pdf", 5}, {"Run_3.pdf", 2}}},
      {10, 1, {{"Run_01.pdf", 1}, {"Run_02.pdf", 1}, {"Run_03.pdf", 1}, {"Run_04.pdf", 1}, {"Run_05.pdf", 1},
               {"Run_06.pdf", 1}, {"Run_07.pdf", 1}, {"Run_08.pdf", 1}, {"Run_09.pdf", 1}, {"Run_10.pdf", 1}}},
      {3, 7, {{"Run_1.pdf", 3}}},
  };
  for (const Case& c : cases) {
    reporttest::ScratchDir out;
    cvnpr::PdfReport pdf;
    setUp(pdf, out.file("Run"));
    pdf.SetOpenAfter(1);
    std::vector<std::string> files = pages(c.pages, "pp" + std::to_string(c.perFile) + "-");
    ui::Script s;
    std::uint8_t result = 0;
    s.run([&] { result = pdf.Generate(files, 1, 0, c.perFile); });
    ASSERT_EQ(result, 1) << pdf.LastErrorText;
    EXPECT_EQ(pdf.DoRun, 0);
    std::vector<std::string> written;
    int first = 1;
    for (const auto& [name, count] : c.files) {
      const std::string f = out.file(name);
      written.push_back(f);
      const std::string info = pdftest::info(f);
      EXPECT_THAT(info, HasSubstr("Pages:           " + std::to_string(count))) << name;
      EXPECT_THAT(pdftest::text(f), HasSubstr("Page " + std::to_string(first))) << name;
      first += count;
    }
    EXPECT_EQ(pdf.GenFileNameList, written);
    EXPECT_FALSE(fs::exists(out.file("Run.pdf")));
    EXPECT_EQ(std::distance(fs::directory_iterator(out.path()), fs::directory_iterator()),
              static_cast<long>(c.files.size()));
  }
  EXPECT_TRUE(launcher.requests().empty());
}

TEST_F(PdfReportTest, PartsOfAFileAreJoinedInPageOrder) {
  for (long part : {0L, 1L, 3L}) {
    std::vector<std::string> files = pages(7, "part" + std::to_string(part) + "-");
    cvnpr::PdfReport pdf;
    const std::string out = dir.file("Parts" + std::to_string(part) + ".pdf");
    setUp(pdf, out);
    ui::Script s;
    std::uint8_t result = 0;
    s.run([&] { result = pdf.Generate(files, 0, part, 0); });
    ASSERT_EQ(result, 1) << pdf.LastErrorText;
    EXPECT_THAT(pdftest::info(out), HasSubstr("Pages:           7"));
    const std::string text = pdftest::text(out);
    std::size_t at = 0;
    for (int i = 1; i <= 7; ++i) {
      std::size_t found = text.find("Page " + std::to_string(i), at);
      ASSERT_NE(found, std::string::npos) << "part size " << part << " page " << i;
      at = found;
    }
    EXPECT_EQ(window.events.front(), "open hidden");
    window.events.clear();
  }
}

// However the file is finished, its document information is the texts set (a blank one leaves its
// entry out) beside the painter's producer and creation date: one part written with its information
// (as every report writes), three parts joined and then set by the editor, one part set by the editor
// for a version above the painter's.
TEST_F(PdfReportTest, TheDocumentInformationIsTheSameHoweverTheFileIsFinished) {
  struct Case {
    const char* name;
    long partSize;
    long version;
  } cases[] = {{"OnePart", 0, 0x14}, {"ThreeParts", 1, 0x14}, {"Version17", 0, 0x17}};
  for (bool blank : {true, false}) {
    std::string first;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (blank ? " blank" : " set"));
      cvnpr::PdfReport pdf;
      const std::string out = dir.file(std::string(c.name) + (blank ? "Blank" : "Set") + ".pdf");
      setUp(pdf, out);
      if (!blank) {
        pdf.SetAuthor("  Payroll Clerk  ");
        pdf.SetTitle("Paychecks");
        pdf.SetCreator("cvnpr payroll");
        pdf.SetKeywords("week 12");
      }
      pdf.vVersion = c.version;
      ui::Script s;
      s.run([&] { EXPECT_EQ(pdf.Generate(pages(3, std::string(c.name) + (blank ? "b" : "s")), 0, c.partSize, 0), 1); });
      std::string info = pdftest::info(out);
      EXPECT_THAT(info, HasSubstr("Pages:           3"));
      EXPECT_THAT(info, HasSubstr("Producer:        Qt"));
      EXPECT_THAT(info, HasSubstr("CreationDate:"));
      EXPECT_THAT(info, Not(HasSubstr("Subject:")));
      // the entries shown before the creation date (the date is each file's own)
      info = info.substr(0, info.find("CreationDate:"));
      if (blank) {
        for (const char* gone : {"Title:", "Author:", "Creator:", "Keywords:"}) EXPECT_THAT(info, Not(HasSubstr(gone)));
      } else {
        EXPECT_THAT(info, HasSubstr("Author:          Payroll Clerk\n"));
        EXPECT_THAT(info, HasSubstr("Creator:         cvnpr payroll\n"));
      }
      if (first.empty()) first = info;
      EXPECT_EQ(info, first);
    }
  }
}

TEST_F(PdfReportTest, TheFinishedFileIsOpenedOnlyWhenItWasWritten) {
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scope(launcher);
  {
    cvnpr::PdfReport pdf;
    setUp(pdf, dir.file("View"));
    pdf.SetOpenAfter(1);
    ui::Script s;
    s.run([&] { EXPECT_EQ(pdf.Generate(pages(2), 1, 0, 0), 1); });
    ASSERT_EQ(launcher.requests().size(), 1u);
    EXPECT_EQ(launcher.requests()[0].file, dir.file("View.pdf"));
    EXPECT_EQ(launcher.requests()[0].parameters, "");
  }
  launcher.clear();
  {
    cvnpr::PdfReport pdf;
    setUp(pdf, dir.file("Other Report"));
    pdf.SetOpenAfter(1, "okular");
    ui::Script s;
    s.run([&] { EXPECT_EQ(pdf.Generate(pages(1), 1, 0, 0), 1); });
    ASSERT_EQ(launcher.requests().size(), 1u);
    EXPECT_EQ(launcher.requests()[0].file, "okular");
    // the program is given the file as one parameter, blanks and all
    EXPECT_EQ(rt::splitCommandLine(launcher.requests()[0].parameters),
              std::vector<std::string>{dir.file("Other Report.pdf")});
  }
  launcher.clear();
  {
    cvnpr::PdfEditor e;
    e.Construct();
    e.Open(1, 0);
    EXPECT_EQ(e.Run(1, 0, 0, "/srv/pay roll/Form 941.pdf", "okular"), 0);
    ASSERT_EQ(launcher.requests().size(), 1u);
    EXPECT_EQ(rt::splitCommandLine(launcher.requests()[0].parameters),
              std::vector<std::string>{"/srv/pay roll/Form 941.pdf"});
  }
  launcher.clear();
  {
    cvnpr::PdfReport pdf;
    setUp(pdf, dir.file("Broken"));
    pdf.SetOpenAfter(1);
    ui::Script s;
    s.run([&] { EXPECT_EQ(pdf.Generate({dir.file("missing.pg")}, 1, 0, 0), 0); });
    EXPECT_TRUE(launcher.requests().empty());
  }
}

TEST_F(PdfReportTest, NothingToDoOpensNoWindowAndWritesNothing) {
  cvnpr::PdfReport pdf;
  setUp(pdf, dir.file("Empty"));
  ui::Script s;
  s.run([&] { EXPECT_EQ(pdf.Generate({}, 1, 0, 0), 0); });
  EXPECT_TRUE(window.events.empty());
  pdf.Reset();
  pdf.Setup(0, "", "");
  EXPECT_EQ(pdf.FileName, "");
  s.run([&] { EXPECT_EQ(pdf.Generate(pages(1), 1, 0, 0), 0); });
  EXPECT_TRUE(window.events.empty());
  EXPECT_TRUE(s.messages().empty());
  EXPECT_FALSE(fs::exists(dir.file("Empty.pdf")));
}

TEST_F(PdfReportTest, ABadPageFileStopsThePdfAndLeavesAnOlderFileAlone) {
  const std::string empty = dir.file("empty.pg");
  std::ofstream(empty).close();
  const std::string damaged = dir.file("damaged.pg");
  std::ofstream(damaged) << "CVNPAGE garbage that is not a page";
  // a page file cut off after its header: the size reads, the rest does not
  const std::string good = makePage(dir, "good.pg", {"A good page with some text on it"});
  std::string bytes;
  ASSERT_TRUE(rt::readFile(good, bytes));
  const std::string truncated = dir.file("truncated.pg");
  std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() - 12);

  struct Case {
    std::string bad;
    const char* why;
  } cases[] = {
      {dir.file("missing.pg"), "Page file not found"},
      {empty, "Page file is empty"},
      {damaged, "Page file is damaged"},
      {truncated, "Page file is damaged"},
  };
  for (const Case& c : cases) {
    const std::string out = dir.file("Old.pdf");
    std::ofstream(out) << "an older file";
    cvnpr::PdfReport pdf;
    setUp(pdf, out);
    std::vector<std::string> files = pages(2);
    files.insert(files.begin() + 1, c.bad);
    ui::Script s;
    std::uint8_t result = 1;
    s.run([&] { result = pdf.Generate(files, 1, 0, 0); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(result, 0) << c.bad;
    ASSERT_EQ(s.messages().size(), 1u) << c.bad;
    EXPECT_EQ(s.messages()[0].caption, "PDF Not Created");
    EXPECT_THAT(s.messages()[0].text, HasSubstr("The PDF file could not be created:|" + out + "||"));
    EXPECT_THAT(s.messages()[0].text, HasSubstr(c.why));
    EXPECT_THAT(s.messages()[0].text, HasSubstr(c.bad));
    EXPECT_EQ(s.messages()[0].icon, ui::Icon::Exclamation);
    std::string kept;
    ASSERT_TRUE(rt::readFile(out, kept));
    EXPECT_EQ(kept, "an older file");
    EXPECT_TRUE(pdf.GenFileNameList.empty());
    EXPECT_EQ(window.events.back(), "close");
  }
}

TEST_F(PdfReportTest, CancelAsksAndYesEndsTheGeneration) {
  std::vector<std::string> files = pages(6);
  {
    // No: the generation goes on
    cvnpr::PdfReport pdf;
    setUp(pdf, dir.file("GoesOn"));
    window.cancelBefore = 2;
    ui::Script s;
    s.answer("Cancel PDF?", "&No");
    std::uint8_t result = 0;
    s.run([&] { result = pdf.Generate(files, 1, 0, 0); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(result, 1);
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(s.messages()[0].text, "Do you wish to Cancel the PDF Generation?");
    EXPECT_EQ(s.messages()[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(s.messages()[0].labels[s.messages()[0].defaultIndex], "&No");
    EXPECT_THAT(pdftest::info(dir.file("GoesOn.pdf")), HasSubstr("Pages:           6"));
  }
  {
    // Yes in the second file of three: the first stays, nothing else is written
    reporttest::ScratchDir out;
    cvnpr::PdfReport pdf;
    setUp(pdf, out.file("Stopped"));
    window.asked = 0;
    window.cancelBefore = 4;  // asked before pages 1, 2, after file 1, then before page 3
    ui::Script s;
    s.answer("Cancel PDF?", "&Yes");
    std::uint8_t result = 1;
    s.run([&] { result = pdf.Generate(files, 1, 0, 2); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(pdf.LastCancelled);
    EXPECT_EQ(s.messages().size(), 1u);  // the question only: a cancel is no failure
    EXPECT_EQ(pdf.GenFileNameList, std::vector<std::string>{out.file("Stopped_1.pdf")});
    EXPECT_TRUE(fs::exists(out.file("Stopped_1.pdf")));
    EXPECT_FALSE(fs::exists(out.file("Stopped_2.pdf")));
    EXPECT_FALSE(fs::exists(out.file("Stopped_3.pdf")));
    EXPECT_EQ(window.events.back(), "close");
  }
}

TEST_F(PdfReportTest, ProtectionAskedForIsApplied) {
  cvnpr::PdfReport pdf;
  setUp(pdf, dir.file("Secret"));
  pdf.vbEnableSecurity = 3;
  pdf.vsUserPW = "open-me";
  pdf.Permissions = 256;  // fill forms only
  ui::Script s;
  s.run([&] { EXPECT_EQ(pdf.Generate(pages(1), 1, 0, 0), 1); });
  const std::string out = dir.file("Secret.pdf");
  EXPECT_THAT(pdftest::info(out), HasSubstr("Incorrect password"));
  const std::string info = pdftest::info(out, "open-me");
  EXPECT_THAT(info, HasSubstr("Encrypted:       yes"));
  EXPECT_THAT(info, HasSubstr("AES-256"));
}
