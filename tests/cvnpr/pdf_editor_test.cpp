#include "cvnpr/frame/pdf_editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cvnpr/frame/pdf_creator.h"
#include "cvnpr/frame/pdf_pages.h"
#include "cvnpr/frame/pdf_report.h"
#include "platform/report/pdfedit.h"
#include "platform/rt/files.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/pdf_test_util.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using pdftest::makePage;

namespace {

class PdfEditorTest : public ::testing::Test {
 protected:
  // A PDF of n pages "<prefix> page 1" ... made through the report output.
  std::string makePdf(const std::string& name, int n, const std::string& prefix) {
    std::vector<std::string> files;
    for (int i = 1; i <= n; ++i)
      files.push_back(makePage(dir, name + std::to_string(i) + ".pg", {prefix + " page " + std::to_string(i)}));
    cvnpr::PdfReport pdf;
    pdf.Construct();
    pdf.Setup(0, dir.file(name), "");
    ui::Script s;
    std::uint8_t result = 0;
    s.run([&] { result = pdf.Generate(files, 0, 0, 0); });
    EXPECT_EQ(result, 1) << pdf.LastErrorText;
    return dir.file(name + ".pdf");
  }
  static int pages(const std::string& pdf, const std::string& password = {}) {
    cvnpr::PdfEditor e;
    e.Construct();
    e.Open(1, 0);
    if (e.ReadDocument(pdf, password, password.empty() ? 1 : 0) != 0) return -1;
    return static_cast<int>(e.GetPagesCount());
  }
  reporttest::ScratchDir dir;
};

}  // namespace

TEST_F(PdfEditorTest, SplitsARunIntoProtectedOnePageFiles) {
  const std::string run = makePdf("Checks", 3, "Check");
  cvnpr::PdfEditor all;
  all.Construct();
  ASSERT_EQ(all.Open(1, 0), 0);
  ASSERT_EQ(all.ReadDocument(run, "", 1), 0);
  ASSERT_EQ(all.GetPagesCount(), 3);
  const char* passwords[] = {"alpha1", "", "gamma3"};
  for (int n = 1; n <= 3; ++n) {
    const std::string file = dir.file("Check" + std::to_string(n) + ".pdf");
    cvnpr::PdfEditor one;
    one.Construct();
    ASSERT_EQ(one.Open(1, 0), 0);
    if (*passwords[n - 1]) {
      ASSERT_EQ(one.Protect(passwords[n - 1], "", -4, 128), 0);
    }
    ASSERT_EQ(one.InsertPagesFrom(all, -1, n, n), 0);
    ASSERT_EQ(one.WriteDocument(0, -1, 2, 1, file), 0) << one.LastErrorText;
    one.Destruct();
  }
  for (int n = 1; n <= 3; ++n) {
    const std::string file = dir.file("Check" + std::to_string(n) + ".pdf");
    const std::string pw = passwords[n - 1];
    report::PdfDocument doc;
    ASSERT_TRUE(doc.open(file, pw)) << file;
    EXPECT_EQ(doc.pageCount(), 1);
    const report::PdfSecurityInfo sec = doc.security();
    EXPECT_EQ(sec.encrypted, !pw.empty());
    if (!pw.empty()) {
      EXPECT_EQ(sec.keyBits, 128);
      EXPECT_EQ(sec.permissions, -4);
      // without the password it does not open
      cvnpr::PdfEditor e;
      e.Construct();
      e.Open(1, 0);
      EXPECT_EQ(e.ReadDocument(file, "", 1), -1);
      EXPECT_EQ(e.LastErrorCode, cvnpr::pdfError::BadPassword);
      EXPECT_EQ(e.ReadDocument(file, "wrong", 0), -1);
      EXPECT_EQ(e.LastErrorCode, cvnpr::pdfError::BadPassword);
      EXPECT_EQ(e.ReadDocument(file, pw + "   ", 0), 0);
      EXPECT_THAT(pdftest::info(file, pw), HasSubstr("print:yes copy:yes change:yes addNotes:yes"));
    }
    const std::string text = pdftest::text(file, pw);
    EXPECT_THAT(text, HasSubstr("Check page " + std::to_string(n)));
    for (int other = 1; other <= 3; ++other)
      if (other != n) {
        EXPECT_THAT(text, Not(HasSubstr("Check page " + std::to_string(other))));
      }
  }
}

TEST_F(PdfEditorTest, AVoucherIsProtectedInPlace) {
  const std::string voucher = makePdf("Voucher", 1, "Voucher");
  cvnpr::PdfEditor e;
  e.Construct();
  ASSERT_EQ(e.Open(1, 0), 0);
  ASSERT_EQ(e.ReadDocument(voucher, "", 1), 0);
  ASSERT_EQ(e.EnableSecurity(3, 0, -4, "owner", "user"), 0);
  ASSERT_EQ(e.WriteDocument(0, -1, 2, 1, voucher), 0) << e.LastErrorText;
  e.Destruct();
  report::PdfDocument doc;
  ASSERT_TRUE(doc.open(voucher, "user"));
  EXPECT_EQ(doc.security().keyBits, 256);
  EXPECT_THAT(pdftest::text(voucher, "user"), HasSubstr("Voucher page 1"));
  EXPECT_EQ(pages(voucher, "owner"), 1);
}

TEST_F(PdfEditorTest, ProtectionGivenBeforeAReadIsWrittenWithTheFile) {
  const std::string voucher = makePdf("Stub", 1, "Stub");
  const std::string out = dir.file("StubProtected.pdf");
  cvnpr::PdfEditor e;
  e.Construct();
  ASSERT_EQ(e.Open(1, 0), 0);
  ASSERT_EQ(e.Protect("secret", "", -4, 128), 0);
  ASSERT_EQ(e.SetPageLayout(2), 0);
  ASSERT_EQ(e.ReadDocument(voucher, "", 1), 0);
  ASSERT_EQ(e.WriteDocument(0, -1, 2, 1, out), 0) << e.LastErrorText;
  e.Destruct();
  EXPECT_EQ(pages(out), -1);  // never written without the password
  EXPECT_EQ(pages(out, "secret"), 1);
  report::PdfDocument doc;
  ASSERT_TRUE(doc.open(out, "secret"));
  EXPECT_EQ(doc.security().keyBits, 128);
  EXPECT_THAT(pdftest::text(out, "secret"), HasSubstr("Stub page 1"));
}

TEST_F(PdfEditorTest, PageRangesAndArgumentsAreChecked) {
  const std::string src = makePdf("Source", 4, "Src");
  cvnpr::PdfEditor source, target;
  source.Construct();
  target.Construct();
  // nothing works without a document
  EXPECT_EQ(target.GetPagesCount(), -1);
  EXPECT_EQ(target.ReadDocument(src, "", 1), -1);
  EXPECT_EQ(target.SetDocumentInfo(0, "x"), -1);
  EXPECT_EQ(target.WriteDocument(0, -1, 2, 1, dir.file("x.pdf")), -1);
  EXPECT_EQ(target.Run(1, 0, 1, src), -1);
  EXPECT_EQ(target.LastErrorCode, cvnpr::pdfError::Invalid);

  ASSERT_EQ(source.Open(1, 0), 0);
  EXPECT_EQ(source.Open(1, 0), -1);  // already open
  ASSERT_EQ(source.ReadDocument(src, "", 1), 0);
  ASSERT_EQ(target.Open(1, 0), 0);
  struct Case {
    long position, from, to;
    int result;
    long pagesAfter;
  } cases[] = {
      {-1, 3, 2, -1, 0}, {-1, 0, 1, -1, 0}, {-1, 2, 5, -1, 0}, {1, 1, 1, -1, 0},  // empty target: no page 1
      {-1, 3, -1, 0, 2},                                                          // 3..4
      {0, 1, 1, -1, 2}, {3, 1, 1, -1, 2},                                         // position outside 1..2
      {1, 1, 1, 0, 3},                                                            // page 1 before page 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(target.InsertPagesFrom(source, c.position, c.from, c.to), c.result)
        << c.position << " " << c.from << ".." << c.to;
    EXPECT_EQ(target.GetPagesCount(), c.pagesAfter);
  }
  EXPECT_EQ(target.WriteDocument(0, -1, 2, 1, "   "), -1);
  // a name past 259 characters is written whole (it was refused as too long)
  const std::string deep = dir.file(std::string(130, 'd') + "/" + std::string(130, 'e') + "/Picked deep.pdf");
  std::filesystem::create_directories(std::filesystem::path(deep).parent_path());
  EXPECT_EQ(target.WriteDocument(0, -1, 2, 1, deep), 0) << target.LastErrorText;
  EXPECT_TRUE(std::filesystem::exists(deep)) << deep;
  const std::string out = dir.file("Picked.pdf");
  ASSERT_EQ(target.SetDocumentInfo(4, "cvnpr payroll"), 0);
  ASSERT_EQ(target.SetDocumentInfo(1, "Checks"), 0);
  EXPECT_EQ(target.SetDocumentInfo(9, "x"), -1);
  EXPECT_EQ(target.SetSpecVersion(0x17), 0);
  EXPECT_EQ(target.SetSpecVersion(0x19), -1);
  EXPECT_EQ(target.SetPageLayout(2), 0);
  EXPECT_EQ(target.SetPageLayout(7), -1);
  ASSERT_EQ(target.WriteDocument(0, -1, 2, 1, out), 0) << target.LastErrorText;
  const std::string text = pdftest::text(out);
  EXPECT_LT(text.find("Src page 1"), text.find("Src page 3"));
  EXPECT_LT(text.find("Src page 3"), text.find("Src page 4"));
  const std::string info = pdftest::info(out);
  EXPECT_THAT(info, HasSubstr("Creator:         cvnpr payroll"));
  EXPECT_THAT(info, HasSubstr("Subject:         Checks"));
  EXPECT_THAT(info, HasSubstr("PDF version:     1.7"));
  // the kept document can be written again; keep 0 releases it
  EXPECT_EQ(target.WriteDocument(0, -1, 2, 0, out), 0);
  EXPECT_EQ(target.PDFDoc, 0);
}

TEST_F(PdfEditorTest, FilesThatCannotBeReadGiveTheirCodes) {
  const std::string notPdf = dir.file("notes.pdf");
  std::ofstream(notPdf) << "this is not a PDF file at all";
  const std::string empty = dir.file("empty.pdf");
  std::ofstream(empty).close();
  struct Case {
    std::string file;
    long code;
  } cases[] = {
      {dir.file("missing.pdf"), cvnpr::pdfError::NotFound},
      {notPdf, cvnpr::pdfError::Damaged},
      {empty, cvnpr::pdfError::Damaged},
      {"   ", cvnpr::pdfError::Invalid},
  };
  for (const Case& c : cases) {
    cvnpr::PdfEditor e;
    e.Construct();
    e.Open(1, 0);
    EXPECT_EQ(e.ReadDocument(c.file, "", 1), -1) << c.file;
    EXPECT_EQ(e.LastErrorCode, c.code) << c.file << ": " << e.LastErrorText;
    EXPECT_NE(e.PDFDoc, 0);  // still holds a document
  }
}

TEST_F(PdfEditorTest, MergeListJoinsFilesInOrder) {
  const std::string a = makePdf("A", 2, "Alpha"), b = makePdf("B", 3, "Bravo"), c = makePdf("C", 1, "Charlie");
  // b protected: it joins with its password
  {
    cvnpr::PdfEditor e;
    e.Construct();
    e.Open(1, 0);
    ASSERT_EQ(e.ReadDocument(b, "", 1), 0);
    ASSERT_EQ(e.Protect("bpw", "", -4, 128), 0);
    ASSERT_EQ(e.WriteDocument(0, -1, 2, 1, b), 0);
  }
  cvnpr::PdfMergeList list;
  list.Construct();
  EXPECT_EQ(list.Add(1, 1, a), -1);  // not set up
  list.Init(0);
  EXPECT_EQ(list.Add(1, 1, a), 0);
  EXPECT_EQ(list.Add(1, 1, b), -1);  // needs its password
  EXPECT_EQ(list.LastErrorCode, cvnpr::pdfError::BadPassword);
  EXPECT_EQ(list.Add(0, 1, b, "wrong"), -1);
  EXPECT_EQ(list.Add(0, 0, b, "bpw", "Bravo"), 0);
  EXPECT_EQ(list.Add(1, 1, dir.file("missing.pdf")), -1);
  EXPECT_EQ(list.Add(1, 1, c), 0);
  ASSERT_EQ(list.FnQ.size(), 3u);
  EXPECT_EQ(list.FnQ[0].PdfPageCount, 2);
  EXPECT_EQ(list.FnQ[1].PdfPageCount, 3);
  EXPECT_EQ(list.FnQ[1].PdfBookmark, "Bravo");
  const std::string out = dir.file("Joined.pdf");
  ASSERT_EQ(list.Merge(out), 0) << list.LastErrorText;
  EXPECT_EQ(pages(out), 6);
  const std::string text = pdftest::text(out);
  EXPECT_LT(text.find("Alpha page 2"), text.find("Bravo page 1"));
  EXPECT_LT(text.find("Bravo page 3"), text.find("Charlie page 1"));

  // one file is copied as it is
  cvnpr::PdfMergeList single;
  single.Construct();
  single.Init(0);
  ASSERT_EQ(single.Add(0, 1, b, "bpw"), 0);
  ASSERT_EQ(single.Merge(dir.file("Copy.pdf")), 0);
  std::string x, y;
  ASSERT_TRUE(rt::readFile(b, x));
  ASSERT_TRUE(rt::readFile(dir.file("Copy.pdf"), y));
  EXPECT_EQ(x, y);

  // an empty list or one not set up merges nothing
  cvnpr::PdfMergeList none;
  none.Construct();
  EXPECT_EQ(none.Merge(dir.file("None.pdf")), -1);
  none.Init(0);
  EXPECT_EQ(none.Merge(dir.file("None.pdf")), -1);
  EXPECT_FALSE(fs::exists(dir.file("None.pdf")));

  // a file that went bad after it was added: the merge fails and writes no target
  std::ofstream(c) << "gone bad";
  EXPECT_NE(list.Merge(dir.file("Bad.pdf")), 0);
  EXPECT_FALSE(fs::exists(dir.file("Bad.pdf")));

  list.Kill(1);
  EXPECT_FALSE(fs::exists(a));
  EXPECT_FALSE(fs::exists(b));
  EXPECT_FALSE(fs::exists(c));
  EXPECT_EQ(list.DoneInit, 0);
  list.Kill(1);  // nothing left to do
  EXPECT_TRUE(fs::exists(dir.file("Joined.pdf")));
}

TEST_F(PdfEditorTest, CreatorChecksPagesAndWritesOnlyWholeDocuments) {
  const std::string page = makePage(dir, "c1.pg", {"Created"});
  cvnpr::PdfCreator c;
  EXPECT_EQ(c.AddImage(page), -1);  // no document
  ASSERT_EQ(c.NewDocument(1, 0), 0);
  EXPECT_EQ(c.NewDocument(1, 0), -1);
  EXPECT_EQ(c.AddImage(dir.file("nope.pg")), -1);
  EXPECT_EQ(c.LastErrorCode, cvnpr::pdfError::NotFound);
  ASSERT_EQ(c.AddImage(page), 0);
  EXPECT_EQ(c.GetImageCount(), 1);
  EXPECT_EQ(c.PlaceImage(1, 792, 612, 0, 0), -1);     // no page yet
  EXPECT_EQ(c.AddPage(2, 31774, 612, 792, 0, 0), -1);  // bad orientation
  EXPECT_EQ(c.AddPage(0, 31774, 0, 792, 0, 0), -1);
  EXPECT_EQ(c.AddPage(0, 31774, 612, 792, -1, 0), -1);
  ASSERT_EQ(c.AddPage(1, 31773, 8500, 11000, 0, 0), 0);  // landscape letter in thousandths
  EXPECT_DOUBLE_EQ(c.PageWidth, 612);
  EXPECT_DOUBLE_EQ(c.PageHeight, 792);
  EXPECT_EQ(c.PlaceImage(2, 612, 792, 0, 0), -1);
  EXPECT_EQ(c.PlaceImage(1, 612, 792, -1, 0), -1);
  ASSERT_EQ(c.PlaceImage(1, 612, 792, 0, 0), 0);
  ASSERT_EQ(c.EndPage(), 0);
  EXPECT_EQ(c.WriteDocument(0, 0, -1, "  "), -1);
  const std::string out = dir.file("Created.pdf");
  ASSERT_EQ(c.WriteDocument(0, 0, -1, out), 0) << c.LastErrorText;
  c.Free();
  EXPECT_THAT(pdftest::info(out), HasSubstr("Page    1 size:  792 x 612 pts"));
  EXPECT_THAT(pdftest::text(out), HasSubstr("Created"));

  // a document dropped before it is written leaves no file
  cvnpr::PdfCreator d;
  ASSERT_EQ(d.NewDocument(1, 0), 0);
  ASSERT_EQ(d.AddImage(page), 0);
  ASSERT_EQ(d.AddPage(0, 31774, 612, 792, 0, 0), 0);
  ASSERT_EQ(d.PlaceImage(1, 792, 612, 0, 0), 0);
  d.Free();
  EXPECT_FALSE(fs::exists(dir.file("Dropped.pdf")));
}

TEST(PdfWideText, FitsItsBufferOrFails) {
  std::u16string out = u"keep";
  EXPECT_EQ(cvnpr::ToWideText(10, "abcde", out), -1);  // 6 characters with the terminator: 12 bytes
  EXPECT_EQ(out, u"keep");
  EXPECT_EQ(cvnpr::ToWideText(12, "abcd\x80", out), 0);
  EXPECT_EQ(out, u"abcd\u20AC");
}

// ---------------------------------------------------------------------------------------------
// Page files: sizes and markers

TEST_F(PdfEditorTest, PageSizesComeFromThePageFileHeader) {
  struct Case {
    int w, h;
    double inW, inH, outW, outH;
  } cases[] = {
      {8500, 11000, 0, 0, 612, 792},
      {11000, 8500, 0, 0, 792, 612},
      {8268, 11693, 0, 0, 595.2756, 841.8898},  // A4, kept in whole thousandths of an inch
      {11693, 8268, 0, 0, 841.8898, 595.2756},
      {8270, 11693, 0, 0, 595.44, 841.896},     // not a paper: the thousandths as they are
      {8500, 11000, 595.276, 0, 595.276, 792},  // a size given stays
  };
  cvnpr::PdfPageList list;
  for (const Case& c : cases) {
    const std::string f = makePage(dir, "size.pg", {"x"}, c.w, c.h);
    double w = c.inW, h = c.inH, top = 5, left = 5;
    EXPECT_EQ(list.ExtractMarkers(f, 1, w, h, top, left), 0);
    EXPECT_NEAR(w, c.outW, 1e-4);
    EXPECT_NEAR(h, c.outH, 1e-4);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(left, 0);
  }
  const std::string wrong = dir.file("wrong.pg");
  std::ofstream(wrong) << "\xD7\xCD\xC6\x9A placeable metafile, not ours";
  double w = 1, h = 2, top = 0, left = 0;
  EXPECT_EQ(list.ExtractMarkers(wrong, 1, w, h, top, left), -1);
  EXPECT_THAT(list.LastError, HasSubstr("Page file is damaged"));
  EXPECT_EQ(w, 1);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(list.ExtractMarkers(dir.file("none.pg"), 1, w, h, top, left), -1);
  EXPECT_TRUE(list.WmfObjQ.empty());
}

TEST_F(PdfEditorTest, MarkersAreRecordedAndBlanked) {
  struct Case {
    long type;
    std::string text;
    std::string pageTextAfter;  // "" = unchanged
    bool recorded;
  } cases[] = {
      {cvnpr::pdfMarker::Bookmark, "#BM#Totals", "          ", true},
      {cvnpr::pdfMarker::Watermark, "#BM#Totals", "Totals    ", true},
      {cvnpr::pdfMarker::Bookmark, "Grand #BM#Totals", "", false},
      {cvnpr::pdfMarker::OutputFile, "#BM#Checks0412", "              ", false},
  };
  for (const Case& c : cases) {
    const std::string f = makePage(dir, "mark.pg", {"Heading", c.text});
    cvnpr::PdfPageList list;
    list.AddMarker(c.type, 7, "#BM#");
    double w = 0, h = 0, top = 0, left = 0;
    ASSERT_EQ(list.ExtractMarkers(f, 3, w, h, top, left), 0);
    report::Page page;
    std::string error;
    ASSERT_TRUE(report::readPageFile(f, page, error)) << error;
    EXPECT_EQ(page.items[0].text, "Heading");
    EXPECT_EQ(page.items[1].text, c.pageTextAfter.empty() ? c.text : c.pageTextAfter) << c.text;
    ASSERT_EQ(list.GetObjectCount(), c.recorded ? 1 : 0) << c.text;
    if (c.recorded) {
      cvnpr::PdfPageList::Object o;
      ASSERT_EQ(list.GetObject(1, o), 0);
      EXPECT_EQ(o.ObjType, c.type);
      EXPECT_EQ(o.TextField, "Totals");
      EXPECT_EQ(o.User, 7);
      EXPECT_EQ(o.PageNo, 3);
      EXPECT_DOUBLE_EQ(o.XPos, 36);               // 500 thousandths
      EXPECT_DOUBLE_EQ(o.YPos, 792 - 900 * 0.072);  // from the bottom edge
      EXPECT_EQ(list.GetObject(2, o), -1);
      EXPECT_EQ(list.GetObject(0, o), -1);
    }
    if (c.type == cvnpr::pdfMarker::OutputFile) {
      EXPECT_EQ(list.GetLastFileName(), "Checks0412");
    }
  }
  // every text as an object
  const std::string f = makePage(dir, "all.pg", {"One", "Two  "});
  cvnpr::PdfPageList list;
  list.ParseAll = 1;
  double w = 0, h = 0, top = 0, left = 0;
  ASSERT_EQ(list.ExtractMarkers(f, 1, w, h, top, left), 0);
  ASSERT_EQ(list.GetObjectCount(), 2);
  EXPECT_EQ(list.WmfObjQ[1].TextField, "Two");
}

TEST_F(PdfEditorTest, MarkersDoNotShowInThePdf) {
  const std::string f = makePage(dir, "m.pg", {"Payroll Register", "#BM#Section Two"});
  cvnpr::PdfReport pdf;
  pdf.Construct();
  pdf.WPar->AddMarker(cvnpr::pdfMarker::Bookmark, 1, "#BM#");
  pdf.Setup(0, dir.file("Marked"), "");
  ui::Script s;
  s.run([&] { EXPECT_EQ(pdf.Generate({f}, 0, 0, 0), 1); });
  const std::string text = pdftest::text(dir.file("Marked.pdf"));
  EXPECT_THAT(text, HasSubstr("Payroll Register"));
  EXPECT_THAT(text, Not(HasSubstr("#BM#")));
  EXPECT_THAT(text, Not(HasSubstr("Section Two")));
}
