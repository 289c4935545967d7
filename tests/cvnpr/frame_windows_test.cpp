#include "cvnpr/frame/frame_windows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <latch>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "cvnpr/frame/module.h"
#include "platform/data/http.h"
#include "platform/data/table_list.h"
#include "platform/framework/file_manager.h"
#include "platform/ui/headless.h"
#include "platform/ui/template.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"
#include "tests/cvnpr/pdf_test_util.h"
#include "tests/fixtures/test_folder.h"

namespace fs = std::filesystem;

namespace {

std::size_t countOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// Installs the frame's windows for one test and puts back what was installed before.
class InstalledFrameWindows {
public:
  InstalledFrameWindows()
      : factory_(cvnpr::SetPdfStatusWindowFactory(nullptr)), wait_(cvnpr::SetDownloadWaitWindow(nullptr)) {
    cvnpr::InstallFrameWindows();
  }
  ~InstalledFrameWindows() {
    cvnpr::SetPdfStatusWindowFactory(std::move(factory_));
    cvnpr::SetDownloadWaitWindow(wait_);
  }

private:
  cvnpr::PdfStatusWindowFactory factory_;
  cvnpr::DownloadWaitWindow* wait_;
};

// What the calling thread's wait window shows ("" when no window is open).
struct Shown {
  bool open = false;
  std::string first, url;
};
Shown shownNow() {
  Shown s;
  if (ui::Window* w = cvnpr::TemplateDownloadWaitWindow::Current()) {
    s.open = w->isOpen();
    s.first = w->at("?String1").text;
    s.url = w->at("?Url").text;
  }
  return s;
}

// Answers like the fake client and notes what the wait window of the fetching thread shows meanwhile.
class ObservingClient : public data::HttpClient {
public:
  data::FakeHttpClient fake;
  std::latch* together = nullptr;   // when set, every fetch waits here for the others
  data::DownloadResult fetch(std::string_view url, const Sink& sink, data::DownloadProgress* progress) override {
    Shown before = shownNow();
    if (together) together->arrive_and_wait();
    Shown after = shownNow();
    {
      std::lock_guard lock(mutex_);
      seen_[std::string(url)] = {before, after};
    }
    return fake.fetch(url, sink, progress);
  }
  std::pair<Shown, Shown> seen(const std::string& url) {
    std::lock_guard lock(mutex_);
    return seen_[url];
  }

private:
  std::mutex mutex_;
  std::map<std::string, std::pair<Shown, Shown>> seen_;
};

}  // namespace

TEST(FrameWindows, TemplatesLoadWithTheirTextsAndFonts) {
  for (const std::string& fault : ui::checkTemplates())
    EXPECT_EQ(fault.find("cvnpr$cvnpr"), std::string::npos) << fault;

  auto wait = ui::loadWindow("cvnpr$cvnpr", "P6$WINDOW");
  EXPECT_EQ(wait->font.name, "Segoe UI");
  EXPECT_EQ(wait->at("?String1").text, "Please Wait, Downloading...");

  auto status = ui::loadWindow("pdfrpt41", "P4$STATUSWINDOW");
  EXPECT_EQ(status->caption, cvnpr::PdfStatusWindow::kCaption);
  EXPECT_EQ(status->font.name, "MS Sans Serif");
  EXPECT_EQ(status->at("?StatusMessage").text, cvnpr::PdfStatusWindow::kInitialMessage);
  EXPECT_EQ(status->at("?ProgressBar").rangeLow, 0);
  EXPECT_EQ(status->at("?ProgressBar").rangeHigh, 100);
  EXPECT_EQ(status->at("?CancelButton").text, "Cancel");
}

// Every control of a group lies within the group's box, as the group draws it: a prompt that starts
// left of its group, or an entry that runs past its edge, would be drawn across the group's frame.
TEST(FrameWindows, TheControlsOfAGroupLieInsideIt) {
  for (const ui::TemplateFile* file : ui::templateFiles())
    for (const std::string& label : file->labels()) {
      std::unique_ptr<ui::Window> w;
      try {
        w = ui::loadWindow(*file, label);
      } catch (const std::exception&) {
        continue;  // a template that does not load is the test above's
      }
      for (int i = 1; i <= w->count(); ++i) {
        const ui::Control& c = (*w)[i];
        const ui::Control* g = c.parent ? w->control(c.parent) : nullptr;
        if (!g || g->kind != ui::Kind::Group) continue;
        EXPECT_TRUE(c.x >= g->x && c.y >= g->y && c.x + c.width <= g->x + g->width && c.y + c.height <= g->y + g->height)
            << file->name() << " " << label << ": " << c.label() << " at (" << c.x << "," << c.y << "," << c.width << ","
            << c.height << ") outside " << g->label() << " at (" << g->x << "," << g->y << "," << g->width << ","
            << g->height << ")";
      }
    }
}

TEST(FrameWindows, TheModulesLoadInstallsThem) {
  cvnpr::KillModuleGlobals();
  cvnpr::PdfStatusWindowFactory factory = cvnpr::SetPdfStatusWindowFactory(nullptr);
  cvnpr::DownloadWaitWindow* wait = cvnpr::SetDownloadWaitWindow(nullptr);
  cvnpr::SetCommandLine("");
  cvnpr::InitModuleGlobals();

  cvnpr::DownloadWaitWindow* installed = cvnpr::SetDownloadWaitWindow(wait);
  EXPECT_NE(dynamic_cast<cvnpr::TemplateDownloadWaitWindow*>(installed), nullptr);
  cvnpr::PdfStatusWindowFactory made = cvnpr::SetPdfStatusWindowFactory(std::move(factory));
  ASSERT_TRUE(made);
  std::unique_ptr<cvnpr::PdfStatusWindow> status = made();
  EXPECT_NE(dynamic_cast<cvnpr::TemplatePdfStatusWindow*>(status.get()), nullptr);

  // the managers of this thread must not keep the error manager that unloading destroys
  for (const data::TableEntry& t : data::tables()) fw::access(t.buffer()).SetErrors(nullptr);
  cvnpr::KillModuleGlobals();
}

// ---------------------------------------------------------------------------------------------
// The download's wait window

class FrameDownloadWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "cvn-fw-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { testfx::RemoveTestFolder(dir_); }
  fs::path dir_;
  InstalledFrameWindows installed_;
  ObservingClient client_;
};

TEST_F(FrameDownloadWindowTest, OpensWithTheUrlCutToSixtyCharactersAndClosesAfterSuccessOrFailure) {
  const std::string base = "http://updates.example.test/" + std::string(70, 'p');
  struct Case {
    std::string url;
    data::FakeHttpClient::Response response;
    bool arrives;
  } cases[] = {
      {base + "/FedTax.ini", {200, "[Federal]\r\nYear=2024\r\n", false, std::string::npos}, true},
      {base + "/empty", {200, "", false, std::string::npos}, true},
      {base + "/missing", {404, "Not Found", false, std::string::npos}, false},
      {base + "/half", {200, std::string(4000, 'z'), false, 10}, false},
      {base + "/down", {200, "", true, std::string::npos}, false},
      {"http://short.test/a.ini", {200, "a", false, std::string::npos}, true},
  };
  data::ScopedHttpClient scope(client_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    client_.fake.set(c.url, c.response);
    const std::string file = (dir_ / "FedTax.ini").string();
    fs::remove(file);
    const std::string shown = c.url.substr(0, std::min<std::size_t>(60, c.url.size()));
    ui::Script s;
    // a script sees the window while data arrives (only a successful answer delivers data)
    if (c.arrives) s.on(std::string(cvnpr::TemplateDownloadWaitWindow::kProcedure)).expect("?Url", shown);
    std::string answered;
    s.run([&] { answered = cvnpr::DownloadUrlToFile(c.url + "   ", file); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(answered, file);
    EXPECT_EQ(fs::exists(file), c.arrives);

    const auto [during, unused] = client_.seen(c.url);
    EXPECT_TRUE(during.open);
    EXPECT_EQ(during.first, "Please Wait, Downloading...");
    EXPECT_EQ(during.url, shown);
    EXPECT_EQ(s.transcript(), (std::vector<std::string>{"open DownloadUrlToFile", "close DownloadUrlToFile"}));
    EXPECT_EQ(cvnpr::TemplateDownloadWaitWindow::Current(), nullptr);
  }
}

TEST_F(FrameDownloadWindowTest, EachDownloadingThreadHasItsOwnWaitWindow) {
  const std::string first = "http://one.test/FedTax.ini", second = "http://two.test/StateTax.ini";
  client_.fake.set(first, {200, "1", false, std::string::npos});
  client_.fake.set(second, {200, "2", false, std::string::npos});
  std::latch together(2);
  client_.together = &together;   // both transfers run at the same time
  data::ScopedHttpClient scope(client_);
  ui::Script s;
  s.run([&] {
    ui::start([&] { cvnpr::DownloadUrlToFile(first, (dir_ / "1.ini").string()); });
    ui::start([&] { cvnpr::DownloadUrlToFile(second, (dir_ / "2.ini").string()); });
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  for (const std::string& url : {first, second}) {
    const auto [before, after] = client_.seen(url);
    EXPECT_EQ(before.url, url);
    EXPECT_EQ(after.url, url) << "the other thread's window replaced this one";
    EXPECT_TRUE(after.open);
  }
  EXPECT_EQ(countOf(s.transcript(), "open DownloadUrlToFile"), 2u);
  EXPECT_EQ(countOf(s.transcript(), "close DownloadUrlToFile"), 2u);
  EXPECT_TRUE(fs::exists(dir_ / "1.ini"));
  EXPECT_TRUE(fs::exists(dir_ / "2.ini"));
}

// ---------------------------------------------------------------------------------------------
// The PDF generation's status window

namespace {

// The real status window, noting the progress bar's value each time the generation asks for Cancel.
struct ObservedStatusWindow : cvnpr::TemplatePdfStatusWindow {
  std::vector<long> barWhenAsked;
  bool CancelPressed() override {
    if (window()) barWhenAsked.push_back(window()->at("?ProgressBar").progress);
    return TemplatePdfStatusWindow::CancelPressed();
  }
};

class FramePdfWindowTest : public ::testing::Test {
protected:
  std::vector<std::string> pages(int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i)
      out.push_back(pdftest::makePage(dir, "p" + std::to_string(i) + ".pg", {"Page " + std::to_string(i)}));
    return out;
  }
  void setUp(cvnpr::PdfReport& pdf, const std::string& file) {
    pdf.Construct();
    pdf.Setup(0, file, "");
    pdf.SetPaper(0, 0, 0, 0);
    pdf.SetOpenAfter(0);
  }
  reporttest::ScratchDir dir;
  InstalledFrameWindows installed;
  const std::string status = std::string(cvnpr::PdfStatusWindow::kCaption);
};

}  // namespace

TEST_F(FramePdfWindowTest, ShowsProgressAndAScriptedCancelEndsTheGeneration) {
  const std::vector<std::string> files = pages(3);
  cvnpr::PdfReport pdf;
  setUp(pdf, dir.file("Cancelled"));
  ObservedStatusWindow window;
  pdf.SetStatusWindow(&window);

  ui::Script s;
  s.on(status).expect("?StatusMessage", "Generating PDF: Cancelled").expect("?PercentText", "").press("Cancel");
  s.answer(cvnpr::kPdfCancelCaption, "&No");   // the generation goes on
  s.on(status).expect("?PercentText", "Page 1 of 3").press("Cancel");
  s.answer(cvnpr::kPdfCancelCaption, "&Yes");  // and now ends
  std::uint8_t result = 1;
  s.run([&] { result = pdf.Generate(files, 1, 0, 0); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);

  EXPECT_EQ(result, 0);
  EXPECT_TRUE(pdf.LastCancelled);
  EXPECT_FALSE(fs::exists(dir.file("Cancelled.pdf")));
  EXPECT_TRUE(pdf.GenFileNameList.empty());
  ASSERT_EQ(s.messages().size(), 2u);  // the two questions, no failure message
  EXPECT_EQ(s.messages()[1].text, cvnpr::kPdfCancelText);
  EXPECT_EQ(window.barWhenAsked, (std::vector<long>{0, 33}));
  EXPECT_EQ(window.window(), nullptr);  // closed
  EXPECT_EQ(countOf(s.transcript(), "open PdfReport.Generate"), 1u);
  EXPECT_EQ(countOf(s.transcript(), "close PdfReport.Generate"), 1u);
}

TEST_F(FramePdfWindowTest, TheCloseBoxAsksTheCancelQuestionToo) {
  const std::vector<std::string> files = pages(2);
  cvnpr::PdfReport pdf;
  setUp(pdf, dir.file("Closed"));
  ui::Script s;
  s.on(status).close();
  s.answer(cvnpr::kPdfCancelCaption, "&Yes");
  std::uint8_t result = 1;
  s.run([&] { result = pdf.Generate(files, 1, 0, 0); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(pdf.LastCancelled);
  EXPECT_FALSE(fs::exists(dir.file("Closed.pdf")));
}

TEST_F(FramePdfWindowTest, TheInstalledWindowRunsThroughAHeadlessRunWithoutAScriptForIt) {
  const std::vector<std::string> files = pages(4);
  struct Case {
    std::uint8_t show;
    std::size_t windows;
  } cases[] = {{1, 1}, {0, 0}};  // a hidden window is not opened
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.show));
    cvnpr::PdfReport pdf;
    const std::string name = "Shown" + std::to_string(c.show);
    setUp(pdf, dir.file(name));
    ui::Script s;
    std::uint8_t result = 0;
    s.run([&] { result = pdf.Generate(files, c.show, 0, 0); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(result, 1) << pdf.LastErrorText;
    EXPECT_TRUE(s.messages().empty());
    EXPECT_THAT(pdftest::info(dir.file(name + ".pdf")), ::testing::HasSubstr("Pages:           4"));
    EXPECT_EQ(countOf(s.transcript(), "open PdfReport.Generate"), c.windows);
    EXPECT_EQ(countOf(s.transcript(), "close PdfReport.Generate"), c.windows);
    EXPECT_EQ(s.transcript().size(), 2 * c.windows);
  }
}
