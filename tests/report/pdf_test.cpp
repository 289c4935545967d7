#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>
#include <filesystem>

#include "platform/report/engine.h"
#include "platform/report/pdfedit.h"
#include "platform/report/render.h"
#include "tests/report/report_test_util.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using reporttest::run;

CVN_REPORT_TEMPLATES(testmod_pdflist, "testmod", R"(
report PDFLIST paper(letter) at(500,1000,7500,9000) font("Arial",10)
  header at(500,500,7500,400)
    text "Quarter Report" at(0,0,4000,250) font("Times New Roman",14,bold)
    text "Page ?PP?" at(6000,0,1500,200) right
  footer at(500,10200,7500,300)
    string pageno at(0,0,500,200)
  detail DETAIL at(,,7500,3000)
    string use(NAME) at(0,0,3000,200) font("Arial Narrow",10)
    string use(AMOUNT) at(3000,0,1500,200) font("Courier New",10) right
    line at(0,250,7500,0) linewidth(10)
    box at(0,300,7500,500) fill(#C0C0C0)
end
)");

class ReportPdf : public ::testing::Test {
 protected:
  // Three pages of three employees, the last page turned to landscape.
  report::PageList makePages() {
    std::string error;
    auto r = report::Report::open("testmod", "PDFLIST", &error);
    EXPECT_TRUE(r) << error;
    r->setPageNamer([this](int page) { return dir.file("p" + std::to_string(page) + ".pg"); });
    const char* names[] = {"Ada Lovelace", "Grace Hopper", "Alan Turing", "Edsger Dijkstra", "Barbara Liskov",
                           "Donald Knuth", "John Backus"};
    int i = 0;
    for (const char* n : names) {
      if (i == 6) r->setLandscape(true);
      r->setValue("NAME", n);
      r->setValue("AMOUNT", std::to_string(1000 + i) + ".50");
      EXPECT_TRUE(r->print("DETAIL"));
      ++i;
    }
    EXPECT_TRUE(r->close());
    return r->takePages();
  }
  reporttest::ScratchDir dir;
};

TEST_F(ReportPdf, PdfHasThePagesTheirSizesAndTheText) {
  report::PageList pages = makePages();
  report::PageFileKeeper keeper;
  keeper.keep(pages);
  ASSERT_EQ(pages.size(), 3u);
  std::string pdf = dir.file("report.pdf"), error;
  ASSERT_TRUE(report::writePdf(pages, pdf, error)) << error;

  std::string info = run("pdfinfo -l 3 '" + pdf + "'");
  EXPECT_THAT(info, HasSubstr("Pages:           3"));
  EXPECT_THAT(info, HasSubstr("Page    1 size:  612 x 792 pts"));
  EXPECT_THAT(info, HasSubstr("Page    3 size:  792 x 612 pts"));

  std::string text = run("pdftotext -layout '" + pdf + "' -");
  for (const char* s : {"Quarter Report", "Page 3", "Ada Lovelace", "1000.50", "John Backus", "1006.50"})
    EXPECT_THAT(text, HasSubstr(s)) << s;
  std::string fonts = run("pdffonts '" + pdf + "'");
  EXPECT_THAT(fonts, HasSubstr("LiberationSans"));
  EXPECT_THAT(fonts, HasSubstr("LiberationSerif"));
  EXPECT_THAT(fonts, HasSubstr("LiberationMono"));
}

TEST_F(ReportPdf, TitlesAndTextsAreWindows1252) {
  report::PageList pages = makePages();
  report::PageFileKeeper keeper;
  keeper.keep(pages);
  const std::string title = "Pe\xF1" "a Construction \x80 r\xE9sum\xE9";
  report::PdfOutput out;
  out.title = title;
  out.creator = "cvnpr \x96 payroll";
  std::string whole = dir.file("whole.pdf"), byPage = dir.file("bypage.pdf"), error;
  ASSERT_TRUE(report::writePdf(pages, whole, error, out)) << error;
  report::PdfPageWriter w;
  ASSERT_TRUE(w.begin(byPage, error, out)) << error;
  ASSERT_TRUE(w.newPage(612, 792, error));
  ASSERT_TRUE(w.finish(error)) << error;
  for (const std::string& pdf : {whole, byPage}) {
    report::PdfDocument d;
    ASSERT_TRUE(d.open(pdf)) << pdf;
    EXPECT_EQ(d.info().title, title) << pdf;
    EXPECT_EQ(d.info().creator, out.creator) << pdf;
  }
  EXPECT_THAT(run("pdfinfo '" + whole + "'"), HasSubstr("Title:           Pe\u00f1a Construction \u20ac r\u00e9sum\u00e9"));
}

// The information given to the painter is what the editor's pass over the painted file set: the
// texts given (a blank one no entry at all), the painter's producer and creation date kept. A page
// of whole points is copied as painted with the information appended as an update of the file; an
// A4 page (595.276 x 841.89 points) is rewritten for its size and takes the information then.
TEST_F(ReportPdf, InformationGivenToThePainterIsWhatTheEditorWouldSet) {
  report::PageList pages = makePages();
  report::PageFileKeeper keeper;
  keeper.keep(pages);
  report::Page first;
  std::string error;
  ASSERT_TRUE(report::readPageFile(pages[0].file, first, error)) << error;
  report::PdfInfo given;
  given.title = "Pe\xF1" "a Construction \x80 Paychecks";
  given.author = "Payroll Clerk";
  given.creator = "cvnpr payroll";  // subject and keywords blank
  auto paint = [&](const std::string& pdf, double w, double h, bool withInfo) {
    report::PdfPageWriter writer;
    ASSERT_TRUE(writer.begin(pdf, error)) << error;
    if (withInfo) writer.setInformation(given);
    ASSERT_TRUE(writer.newPage(w, h, error)) << error;
    ASSERT_TRUE(writer.paint(first, 0, 0, w, h, error)) << error;
    ASSERT_TRUE(writer.finish(error)) << error;
  };
  // the entries pdfinfo shows, without the creation date (each file was painted at its own moment)
  auto entries = [](const std::string& pdf) {
    const std::string info = "\n" + run("pdfinfo '" + pdf + "' 2>&1");
    std::string out;
    for (const std::string key : {"Title:", "Subject:", "Keywords:", "Author:", "Creator:", "Producer:", "CreationDate:"}) {
      const std::size_t at = info.find("\n" + key);
      if (at == std::string::npos) continue;
      out += key == "CreationDate:" ? key + "\n" : info.substr(at + 1, info.find('\n', at + 1) - at);
    }
    return out;
  };
  for (auto [w, h] : {std::pair{612.0, 792.0}, std::pair{595.276, 841.89}}) {
    const std::string n = std::to_string(static_cast<int>(w));
    const std::string painted = dir.file("given" + n + ".pdf"), plain = dir.file("plain" + n + ".pdf"),
                      edited = dir.file("edited" + n + ".pdf");
    paint(painted, w, h, true);
    paint(plain, w, h, false);
    report::PdfDocument d;
    ASSERT_TRUE(d.open(plain));
    report::PdfInfo set = given;
    set.producer = d.info().producer;
    ASSERT_TRUE(d.setInfo(set));
    ASSERT_TRUE(d.write(edited));
    const std::string shown = entries(painted);
    EXPECT_EQ(shown, entries(edited)) << n;
    EXPECT_THAT(shown, HasSubstr("Title:           Pe\u00f1a Construction \u20ac Paychecks")) << shown;
    EXPECT_THAT(shown, HasSubstr("Producer:        Qt")) << shown;
    EXPECT_THAT(shown, HasSubstr("CreationDate:")) << shown;
    EXPECT_THAT(shown, ::testing::Not(HasSubstr("Subject:"))) << shown;
    int status = -1;
    const std::string check = run("qpdf --check '" + painted + "' 2>&1", &status);
    EXPECT_EQ(status, 0) << check;
    EXPECT_THAT(run("pdftotext '" + painted + "' - 2>&1"), HasSubstr("Quarter Report")) << n;
  }
}

TEST_F(ReportPdf, APaperForEveryPageOverridesThePageSizes) {
  report::PageList pages = makePages();
  report::PageFileKeeper keeper;
  keeper.keep(pages);
  std::string pdf = dir.file("legal.pdf"), error;
  report::PdfOutput out;
  out.paperWidth = 14000;  // legal, landscape
  out.paperHeight = 8500;
  ASSERT_TRUE(report::writePdf(pages, pdf, error, out)) << error;
  std::string info = run("pdfinfo -l 3 '" + pdf + "'");
  EXPECT_THAT(info, HasSubstr("Page    1 size:  1008 x 612 pts"));
  EXPECT_THAT(info, HasSubstr("Page    3 size:  1008 x 612 pts"));
}

TEST_F(ReportPdf, ReportsOnSeveralThreadsKeepToThemselves) {
  report::ensureGuiApplication();
  std::vector<std::thread> threads;
  std::vector<std::string> texts(3);
  for (int t = 0; t < 3; ++t) {
    threads.emplace_back([this, t, &texts] {
      auto r = report::Report::open("testmod", "PDFLIST");
      r->setPageNamer([this, t](int page) { return dir.file("t" + std::to_string(t) + "-" + std::to_string(page)); });
      for (int i = 0; i < 4; ++i) {
        r->setValue("NAME", "Thread " + std::to_string(t) + " row " + std::to_string(i));
        r->print("DETAIL");
      }
      r->close();
      std::string pdf = dir.file("t" + std::to_string(t) + ".pdf"), error;
      if (report::writePdf(r->pages(), pdf, error)) texts[t] = run("pdftotext '" + pdf + "' -");
    });
  }
  for (auto& th : threads) th.join();
  for (int t = 0; t < 3; ++t) {
    EXPECT_THAT(texts[t], HasSubstr("Thread " + std::to_string(t) + " row 3"));
    EXPECT_THAT(texts[t], ::testing::Not(HasSubstr("Thread " + std::to_string((t + 1) % 3))));
  }
}

// A page of the given size with one word an inch from its top-left corner.
std::string pageOfSize(const reporttest::ScratchDir& dir, const std::string& name, int w, int h) {
  report::Page page;
  page.width = w;
  page.height = h;
  report::PageItem item;
  item.x = item.y = 1000;
  item.w = 3000;
  item.h = 300;
  item.font = page.fontIndex({"Arial", 100, 0});
  item.text = "Corner";
  page.items.push_back(item);
  std::string error;
  const std::string file = dir.file(name);
  EXPECT_TRUE(report::writePageFile(file, page, error)) << error;
  return file;
}

TEST_F(ReportPdf, PagesHaveTheExactSizeOfTheirPageFiles) {
  struct Case {
    int w, h;
    const char* size;     // as pdfinfo shows it
  };
  const Case cases[] = {
      {8500, 11000, "612 x 792"},            // letter
      {8268, 11693, "595.276 x 841.89"},     // A4, its width and height rounded to thousandths
      {11693, 8268, "841.89 x 595.276"},     // A4 landscape
      {8000, 10001, "576 x 720.072"},
  };
  report::PageList pages;
  for (const Case& c : cases) {
    const std::string f = pageOfSize(dir, std::to_string(pages.size()) + ".pg", c.w, c.h);
    pages.push_back({f, c.w, c.h});
  }
  std::string whole = dir.file("sizes.pdf"), byPage = dir.file("bypage.pdf"), error;
  ASSERT_TRUE(report::writePdf(pages, whole, error)) << error;
  // Page by page, at sizes in points.
  report::PdfPageWriter w;
  ASSERT_TRUE(w.begin(byPage, error)) << error;
  ASSERT_TRUE(w.newPage(595.276, 841.89, error)) << error;
  report::Page a4;
  ASSERT_TRUE(report::readPageFile(pages[1].file, a4, error)) << error;
  ASSERT_TRUE(w.paint(a4, 0, 0, 595.276, 841.89, error)) << error;
  ASSERT_TRUE(w.finish(error)) << error;

  const std::string info = run("pdfinfo -box -l 4 '" + whole + "'");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string n = std::to_string(i + 1);
    EXPECT_THAT(info, HasSubstr("Page    " + n + " size:  " + cases[i].size + " pts")) << info;
    EXPECT_THAT(info, HasSubstr("Page    " + n + " MediaBox:      0.00     0.00 ")) << info;
  }
  EXPECT_THAT(run("pdfinfo -box '" + byPage + "'"), HasSubstr("MediaBox:            0.00     0.00   595.28   841.89"));
  // The word keeps its inch from the top whatever the rounding of the painter's page box.
  auto wordTops = [&](const std::string& pdf) {
    std::vector<double> tops;
    const std::string html = run("pdftotext -bbox '" + pdf + "' -");
    for (std::size_t at = html.find("yMin=\""); at != std::string::npos; at = html.find("yMin=\"", at + 1))
      tops.push_back(std::stod(html.substr(at + 6)));
    return tops;
  };
  std::vector<double> tops = wordTops(whole);
  const std::vector<double> one = wordTops(byPage);
  tops.insert(tops.end(), one.begin(), one.end());
  ASSERT_EQ(tops.size(), 5u);
  for (double t : tops) EXPECT_NEAR(t, tops[0], 0.01);
}

TEST_F(ReportPdf, PdfFilesAreTheOwnersAndReplaceALinkAtTheirName) {
  report::PageList pages = {{pageOfSize(dir, "p.pg", 8500, 11000), 8500, 11000}};
  const std::string victim = dir.file("victim"), pdf = dir.file("out.pdf");
  std::ofstream(victim) << "keep";
  std::filesystem::create_symlink(victim, pdf);
  const mode_t mask = ::umask(022);
  std::string error;
  const bool written = report::writePdf(pages, pdf, error);
  ::umask(mask);
  ASSERT_TRUE(written) << error;
  namespace fs = std::filesystem;
  EXPECT_FALSE(fs::is_symlink(pdf));
  EXPECT_EQ(fs::status(pdf).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  std::ifstream in(victim);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "keep");
  EXPECT_EQ(fs::status(pages[0].file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ReportPdf, PdfFailuresAreReported) {
  std::string error;
  EXPECT_FALSE(report::writePdf({}, dir.file("x.pdf"), error));
  EXPECT_EQ(error, "No pages to write");
  EXPECT_FALSE(report::writePdf({{dir.file("missing.pg"), 0, 0}}, dir.file("x.pdf"), error));
  EXPECT_EQ(error, "Page file not found: " + dir.file("missing.pg"));
  EXPECT_FALSE(std::filesystem::exists(dir.file("x.pdf")));
}

TEST_F(ReportPdf, PngSnapshotHasThePageSizeAndInk) {
  report::PageList pages = makePages();
  report::PageFileKeeper keeper;
  keeper.keep(pages);
  std::string png = dir.file("p1.png"), error;
  ASSERT_TRUE(report::writePng(pages[0].file, png, 50, error)) << error;
  QImage img(QString::fromStdString(png));
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.width(), 425);
  EXPECT_EQ(img.height(), 550);
  // the grey box of the first detail band: 0.5in + 0.3in down, 1in in
  EXPECT_EQ(img.pixelColor(100, 50 * 1300 / 1000 + 5).rgb() & 0xFFFFFF, 0xC0C0C0u);
  EXPECT_FALSE(report::writePng(dir.file("none.pg"), png, 50, error));
}

TEST_F(ReportPdf, PrintingWithoutAPrinterSpoolsAPdf) {
  report::PageList pages = makePages();
  report::PageFileKeeper keeper;
  keeper.keep(pages);
  report::PrintJob job;
  job.jobName = "Payroll/Checks";
  job.copies = 2;
  job.collate = true;
  job.spoolFolder = dir.file("spool");
  std::string error, spooled;
  ASSERT_TRUE(report::printPages(pages, job, error, &spooled)) << error;
  EXPECT_EQ(std::filesystem::path(spooled).parent_path().string(), dir.file("spool"));
  EXPECT_THAT(spooled, HasSubstr("Payroll_Checks-"));
  EXPECT_THAT(run("pdfinfo '" + spooled + "'"), HasSubstr("Pages:           6"));
  EXPECT_FALSE(report::printerSupportsCopies("no such printer"));

  // A spool folder that is a link, or another user's, could hand the pages to somebody else.
  namespace fs = std::filesystem;
  fs::create_symlink(dir.file("spool"), dir.file("link"));
  fs::create_directory(dir.file("theirs"));
  const bool given = ::chown(dir.file("theirs").c_str(), ::geteuid() + 1, ::getegid()) == 0;
  for (const char* folder : {"link", "theirs"}) {
    if (!given && std::string(folder) == "theirs") continue;   // only an administrator can give a folder away
    job.spoolFolder = dir.file(folder);
    EXPECT_FALSE(report::printPages(pages, job, error)) << folder;
    EXPECT_THAT(error, HasSubstr(dir.file(folder))) << folder;
  }
  auto count = [](const std::string& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
  };
  EXPECT_EQ(count(dir.file("spool")), 1);   // the first job's file alone
  EXPECT_EQ(count(dir.file("theirs")), 0);
}

TEST_F(ReportPdf, SplitIntoProtectedSinglePages) {
  report::PageList pages = makePages();
  report::PageFileKeeper keeper;
  keeper.keep(pages);
  std::string pdf = dir.file("run.pdf"), error;
  ASSERT_TRUE(report::writePdf(pages, pdf, error)) << error;

  report::PdfDocument all;
  ASSERT_TRUE(all.open(pdf));
  ASSERT_EQ(all.pageCount(), 3);
  struct Case {
    report::PdfEncryption method;
    std::int32_t permissions;
    const char* expect;  // in qpdf --show-encryption
  };
  const Case cases[] = {
      {report::PdfEncryption::Aes128, report::PdfPermission::All, "R = 4"},
      {report::PdfEncryption::Rc4_128, report::PdfPermission::All, "R = 3"},
      {report::PdfEncryption::Aes256, report::PdfPermission::Print, "R = 6"},
  };
  int page = 1;
  for (const Case& c : cases) {
    std::string out = dir.file("check" + std::to_string(page) + ".pdf");
    report::PdfProtection prot;
    prot.method = c.method;
    prot.userPassword = "secret";
    prot.permissions = c.permissions;
    ASSERT_TRUE(report::extractPage(all, page, out, &prot));

    std::string enc = run("qpdf --show-encryption --password=secret '" + out + "'");
    EXPECT_THAT(enc, HasSubstr(c.expect)) << enc;
    if (c.permissions == report::PdfPermission::All) {
      EXPECT_THAT(enc, HasSubstr("extract for any purpose: allowed"));
      EXPECT_THAT(enc, HasSubstr("print high resolution: allowed"));
    } else {
      EXPECT_THAT(enc, HasSubstr("extract for any purpose: not allowed"));
      EXPECT_THAT(enc, HasSubstr("print low resolution: allowed"));
      EXPECT_THAT(enc, HasSubstr("print high resolution: not allowed"));
    }

    report::PdfDocument locked;
    report::PdfResult r = locked.open(out);
    EXPECT_EQ(r.code, report::PdfCode::BadPassword);
    EXPECT_EQ(r.text, "The password does not open " + out);
    report::PdfDocument one;
    ASSERT_TRUE(one.open(out, "secret"));
    EXPECT_EQ(one.pageCount(), 1);
    report::PdfSecurityInfo s = one.security();
    EXPECT_TRUE(s.encrypted);
    EXPECT_EQ(s.keyBits, c.method == report::PdfEncryption::Aes256 ? 256 : 128);
    EXPECT_EQ(s.aes, c.method != report::PdfEncryption::Rc4_128);
    ++page;
  }
  EXPECT_THAT(run("pdftotext -f 1 -l 1 -upw secret '" + dir.file("check3.pdf") + "' -"), HasSubstr("John Backus"));
}

TEST_F(ReportPdf, SplitAWholeFileIntoOneFilePerPage) {
  report::PageList pages = makePages();
  report::PageFileKeeper keeper;
  keeper.keep(pages);
  std::string pdf = dir.file("all.pdf"), error;
  ASSERT_TRUE(report::writePdf(pages, pdf, error)) << error;
  report::PdfProtection prot;
  prot.userPassword = "pw";
  const report::PdfResult split =
      report::splitPdf(pdf, "", [&](int p) { return dir.file("v" + std::to_string(p) + ".pdf"); }, &prot);
  ASSERT_TRUE(split) << split.text;
  // each page keeps its fonts and resources, which the painter writes as objects of their own
  const char* const names[] = {"Ada Lovelace", "Barbara Liskov", "John Backus"};
  for (int p = 1; p <= 3; ++p) {
    const std::string file = dir.file("v" + std::to_string(p) + ".pdf");
    report::PdfDocument d;
    ASSERT_TRUE(d.open(file, "pw"));
    EXPECT_EQ(d.pageCount(), 1);
    EXPECT_TRUE(d.security().encrypted);
    const std::string text = run("pdftotext -upw pw '" + file + "' - 2>&1");
    EXPECT_THAT(text, HasSubstr(names[p - 1])) << p;
    EXPECT_THAT(text, Not(HasSubstr("Error"))) << p;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("v4.pdf")));
  report::PdfResult r = report::splitPdf(pdf, "", [](int) { return std::string(); });
  EXPECT_EQ(r.code, report::PdfCode::BadArgument);
  EXPECT_EQ(r.text, "No file name for page 1");
  EXPECT_EQ(report::splitPdf(dir.file("none.pdf"), "", nullptr).code, report::PdfCode::NotFound);
}

// A PDF written by hand whose pages take their size and fonts from the page tree above them, one
// of them two levels down.
std::string nestedPageTree(const std::string& file) {
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 3 /MediaBox [0 0 200 300]"
      " /Resources << /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >> >>",
      "<< /Type /Pages /Parent 2 0 R /Kids [4 0 R 5 0 R] /Count 2 /MediaBox [0 0 400 500] >>",
      "<< /Type /Page /Parent 3 0 R /MediaBox [0 0 100 100] /Contents 7 0 R >>",
      "<< /Type /Page /Parent 3 0 R /Contents 8 0 R >>",
      "<< /Type /Page /Parent 2 0 R /Contents 9 0 R >>",
  };
  for (const char* word : {"Alpha", "Bravo", "Charlie"}) {
    const std::string content = std::string("BT /F1 12 Tf 10 50 Td (") + word + ") Tj ET";
    objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream");
  }
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t o : offsets) {
    char line[24];
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", o);
    pdf += line;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  std::ofstream(file, std::ios::binary) << pdf;
  return file;
}

TEST_F(ReportPdf, SplitPagesTakeWhatTheyInheritFromThePageTree) {
  const std::string pdf = nestedPageTree(dir.file("nested.pdf"));
  const report::PdfResult split =
      report::splitPdf(pdf, "", [&](int p) { return dir.file("n" + std::to_string(p) + ".pdf"); });
  ASSERT_TRUE(split) << split.text;
  const std::pair<const char*, const char*> expected[] = {{"Alpha", "100 x 100"}, {"Bravo", "400 x 500"},
                                                          {"Charlie", "200 x 300"}};
  for (int p = 1; p <= 3; ++p) {
    const std::string out = dir.file("n" + std::to_string(p) + ".pdf");
    EXPECT_THAT(run("pdfinfo '" + out + "'"), HasSubstr("Page size:       " + std::string(expected[p - 1].second)));
    EXPECT_THAT(run("pdftotext '" + out + "' -"), HasSubstr(expected[p - 1].first)) << p;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("n4.pdf")));
}

TEST_F(ReportPdf, MergeInfoViewerAndRewriteInPlace) {
  report::PageList pages = makePages();
  report::PageFileKeeper keeper;
  keeper.keep(pages);
  std::string a = dir.file("a.pdf"), b = dir.file("b.pdf"), merged = dir.file("m.pdf"), error;
  ASSERT_TRUE(report::writePdf(pages, a, error));
  ASSERT_TRUE(report::writePdf({pages[2]}, b, error));
  ASSERT_TRUE(report::mergePdfs({{a, ""}, {b, ""}, {a, ""}}, merged));
  report::PdfDocument m;
  ASSERT_TRUE(m.open(merged));
  EXPECT_EQ(m.pageCount(), 7);

  // pages 2..3 of a inserted before page 1
  report::PdfDocument src;
  ASSERT_TRUE(src.open(b));
  ASSERT_TRUE(m.insertPages(src, 1, -1, 1));
  EXPECT_EQ(m.pageCount(), 8);
  struct Bad {
    int from, to, before;
  };
  for (Bad bad : {Bad{0, 1, -1}, Bad{1, 2, -1}, Bad{3, 2, -1}, Bad{1, 1, 0}, Bad{1, 1, 9}})
    EXPECT_EQ(m.insertPages(src, bad.from, bad.to, bad.before).code, report::PdfCode::BadArgument)
        << bad.from << " " << bad.to << " " << bad.before;

  report::PdfInfo info{"W-2 Forms", "Payroll", "Year end", "w2 tax", "cvnpr", "cvnpr report"};
  ASSERT_TRUE(m.setInfo(info));
  ASSERT_TRUE(m.setVersion("1.6"));
  EXPECT_EQ(m.setVersion("9.9").code, report::PdfCode::BadArgument);
  ASSERT_TRUE(m.setViewer(report::PdfPageLayout::TwoColumnLeft, report::PdfPageMode::UseThumbs,
                          report::kFitWindow | report::kHideToolbar));
  // written over the file it was read from
  ASSERT_TRUE(m.write(merged));
  m.close();

  report::PdfDocument back;
  ASSERT_TRUE(back.open(merged));
  EXPECT_EQ(back.pageCount(), 8);
  EXPECT_EQ(back.info().title, "W-2 Forms");
  EXPECT_EQ(back.info().keywords, "w2 tax");
  EXPECT_EQ(back.version(), "1.6");
  std::string json = run("qpdf --json=1 --json-key=objects '" + merged + "'");
  EXPECT_THAT(json, HasSubstr("/TwoColumnLeft"));
  EXPECT_THAT(json, HasSubstr("/UseThumbs"));
  EXPECT_THAT(json, HasSubstr("/FitWindow"));
  EXPECT_THAT(run("pdfinfo '" + merged + "'"), HasSubstr("Title:           W-2 Forms"));
}

// A disk that fills while a PDF is written: the write fails with the system's reason, whatever part
// of the file got out, and no file appears under the name (one already there stays as it was).
TEST_F(ReportPdf, AFullDiskFailsTheWriteAndLeavesNoFile) {
  report::PageList pages = makePages();
  report::PageFileKeeper keeper;
  keeper.keep(pages);
  std::string pdf = dir.file("run.pdf"), error;
  ASSERT_TRUE(report::writePdf(pages, pdf, error)) << error;
  report::PdfDocument all;
  ASSERT_TRUE(all.open(pdf));
  const std::string target = dir.file("Paycheck #01001.pdf");
  struct Case {
    const char* what;
    long long room;   // bytes the disk takes (the hook), negative: no hook
    rlim_t sizeLimit;  // a file-size limit of the process, 0: none
    const char* reason;
  };
  const Case cases[] = {
      {"nothing fits", 0, 0, "No space left on device"},
      {"the file is cut", 600, 0, "No space left on device"},
      {"a file-size limit", -1, 700, "File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    { std::ofstream(target) << "keep"; }
    auto previous = report::setPdfDiskRoomForTests(c.room < 0 ? report::PdfDiskRoom{}
                                                              : [&](const std::string&) { return c.room; });
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (c.sizeLimit) {
      rlimit small = old;
      small.rlim_cur = c.sizeLimit;
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    const report::PdfResult r = report::extractPage(all, 2, target);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    report::setPdfDiskRoomForTests(previous);
    EXPECT_EQ(r.code, report::PdfCode::WriteFailed);
    EXPECT_THAT(r.text, HasSubstr(c.reason));
    std::ifstream in(target);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "keep");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, pages.size() + 2) << "a temporary file was left";  // the pages, run.pdf, the target
  }
  ASSERT_TRUE(report::extractPage(all, 2, target));
  report::PdfDocument one;
  ASSERT_TRUE(one.open(target));
  EXPECT_EQ(one.pageCount(), 1);
}

TEST_F(ReportPdf, OpenErrorsAreCodesWithTexts) {
  std::string junk = dir.file("junk.pdf");
  { std::ofstream(junk) << "not a pdf"; }
  report::PdfDocument d;
  EXPECT_EQ(d.open(dir.file("none.pdf")).code, report::PdfCode::NotFound);
  EXPECT_EQ(d.open(junk).code, report::PdfCode::Damaged);
  EXPECT_EQ(d.pageCount(), -1);
  EXPECT_EQ(d.write(dir.file("o.pdf")).code, report::PdfCode::NoDocument);
  ASSERT_TRUE(d.create());
  EXPECT_EQ(d.create().code, report::PdfCode::AlreadyOpen);
  EXPECT_EQ(d.write("").code, report::PdfCode::BadArgument);
  EXPECT_EQ(d.write("/nonexistent-folder/o.pdf").code, report::PdfCode::WriteFailed);
  EXPECT_EQ(report::mergePdfs({}, dir.file("m.pdf")).code, report::PdfCode::BadArgument);
  EXPECT_EQ(report::mergePdfs({{dir.file("none.pdf"), ""}}, dir.file("m.pdf")).code, report::PdfCode::NotFound);
}

// A file of more pages than the copy reads at once is copied with its information exactly as when
// all its pages are read together: every stream its pages use found, whichever block first uses it;
// a page tree of several levels likewise (a file without document information gets it).
TEST_F(ReportPdf, ACopyReadingPagesInBlocksFindsWhatEveryPageUses) {
  report::PageList pages = makePages();
  report::PageFileKeeper keeper;
  keeper.keep(pages);
  std::string error;
  const std::string painted = dir.file("blocks.pdf");
  report::PdfPageWriter writer;
  ASSERT_TRUE(writer.begin(painted, error)) << error;
  for (const auto& p : pages) {
    report::Page page;
    ASSERT_TRUE(report::readPageFile(p.file, page, error)) << error;
    ASSERT_TRUE(writer.newPage(612, 792, error)) << error;
    ASSERT_TRUE(writer.paint(page, 0, 0, 612, 792, error)) << error;
  }
  ASSERT_TRUE(writer.finish(error)) << error;
  ASSERT_GE(pages.size(), 3u);
  report::PdfInfo info;
  info.title = "Blocks";
  const auto bytesOf = [](const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  for (const std::string& from : {painted, nestedPageTree(dir.file("nested.pdf"))}) {
    std::map<int, std::string> copies;
    for (int atOnce : {0, 1, 2}) {
      const int before = report::setPdfPagesAtOnceForTests(atOnce);
      const std::string copy = dir.file("copy" + std::to_string(atOnce) + ".pdf");
      const report::PdfResult r = report::copyPdfFile(from, copy, &info);
      report::setPdfPagesAtOnceForTests(before);
      ASSERT_TRUE(r) << from << ": " << r.text;
      copies[atOnce] = bytesOf(copy);
    }
    EXPECT_GT(copies[0].size(), bytesOf(from).size()) << from;
    EXPECT_EQ(copies[1], copies[0]) << from;
    EXPECT_EQ(copies[2], copies[0]) << from;
    int status = -1;
    const std::string check = run("qpdf --check '" + dir.file("copy1.pdf") + "' 2>&1", &status);
    EXPECT_EQ(status, 0) << from << check;
    EXPECT_THAT(run("pdfinfo '" + dir.file("copy1.pdf") + "'"), HasSubstr("Title:           Blocks")) << from;
  }
}

}  // namespace
