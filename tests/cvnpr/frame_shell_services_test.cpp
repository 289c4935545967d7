#include "cvnpr/frame/shell_services.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/data/http.h"
#include "platform/rt/files.h"
#include "platform/rt/launch.h"
#include "platform/ui/headless.h"
#include "tests/data/local_http_server.h"
#include "tests/fixtures/test_folder.h"

namespace fs = std::filesystem;
using testing_http::LocalHttpServer;
using testing_http::Reply;

namespace {

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct RecordingWaitWindow : cvnpr::DownloadWaitWindow {
  std::vector<std::string> events;
  long long lastReceived = -1;
  void Open(std::string_view url) override { events.push_back("open " + std::string(url)); }
  void Redraw(long long received, long long) override { lastReceived = received; }
  void Close() override { events.push_back("close"); }
};

}  // namespace

TEST(ShellOpenDocument, OpensTheDocumentQuietlyWhenItWorks) {
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scope(launcher);
  ui::Script script;
  script.run([] { cvnpr::ShellOpenDocument(nullptr, "C:\\Vouchers\\V1001.pdf   "); });
  EXPECT_TRUE(script.ok()) << script.failure();
  EXPECT_TRUE(script.messages().empty());
  const auto requests = launcher.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].file, "C:\\Vouchers\\V1001.pdf");
  EXPECT_EQ(requests[0].parameters, "");
  EXPECT_EQ(requests[0].verb, "");
  EXPECT_EQ(requests[0].show, 1);
}

TEST(ShellOpenDocument, ExplainsAFailureWithTheFileName) {
  struct Case {
    int code;
    const char* text;  // "" = no message
  } cases[] = {
      {0, "Out of memory or file is corrupt when running program"},
      {2, "File not found"},
      {3, "Path not found"},
      {5, "Sharing violation"},
      {6, "Data segment error"},
      {8, "Not enough memory to run program"},
      {10, "Incorrect Windows version"},
      {11, "Invalid program file.  Non Windows or corrupt .exe file"},
      {12, "Not a Windows program"},
      {13, "MS-DOS 4.0 program"},
      {14, "Unknown program type"},
      {15, "Can not run a real mode program"},
      {16, "This program is already running and can only have one instance running"},
      {19, "This is a compressed program file"},
      {20, "One or more run time libraries are missing or corrupt"},
      {21, "This program requires 32bit extension for Windows"},
      {31, "No program associated with this file"},
      {1, ""}, {4, ""}, {7, ""}, {9, ""}, {17, ""}, {30, ""}, {32, ""},
  };
  for (const auto& c : cases) {
    rt::RecordingLauncher launcher;
    launcher.setResult(c.code);
    rt::ScopedLauncher scope(launcher);
    ui::Script script;
    script.run([] { cvnpr::ShellOpenDocument(nullptr, "C:\\Vouchers\\V1001.xyz"); });
    EXPECT_TRUE(script.ok()) << script.failure();
    const auto messages = script.messages();
    if (*c.text == 0) {
      EXPECT_TRUE(messages.empty()) << c.code;
      continue;
    }
    ASSERT_EQ(messages.size(), 1u) << c.code;
    // the file as this system names it, with "/" (the drive's folder under the drive root)
    EXPECT_EQ(messages[0].text, std::string(c.text) + "\r\n" + rt::nativePath("C:\\Vouchers\\V1001.xyz"));
    EXPECT_EQ(messages[0].text.find('\\'), std::string::npos);
    EXPECT_EQ(messages[0].caption, "Payroll");  // no title of its own: the program's name
    EXPECT_EQ(messages[0].icon, "");
    EXPECT_EQ(messages[0].labels.size(), 1u);
  }
}

// A long name (a company folder of any length) is opened and named whole, never cut at 255.
TEST(ShellOpenDocument, ALongNameIsOpenedAndNamedWhole) {
  rt::RecordingLauncher launcher;
  launcher.setResult(31);
  rt::ScopedLauncher scope(launcher);
  const std::string name = "/" + std::string(300, 'a') + "/OklahomaUI.txt";
  ui::Script script;
  script.run([&] { cvnpr::ShellOpenDocument(nullptr, name); });
  ASSERT_EQ(launcher.requests().size(), 1u);
  EXPECT_EQ(launcher.requests()[0].file, name);
  ASSERT_EQ(script.messages().size(), 1u);
  EXPECT_EQ(script.messages()[0].text, "No program associated with this file\r\n" + name);
}

class DownloadUrlToFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "cvn-dl-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    rt::setDriveRoot(dir_.string());
    fs::create_directories(dir_ / "drive_c" / "Data");
    previousWindow_ = cvnpr::SetDownloadWaitWindow(&window_);
  }
  void TearDown() override {
    cvnpr::SetDownloadWaitWindow(previousWindow_);
    rt::setDriveRoot("");
    testfx::RemoveTestFolder(dir_);
  }

  static Reply route(const std::string& path) {
    if (path == "/FedTax.ini") return {200, "[Federal]\r\nYear=2024\r\n", "", {}};
    if (path == "/empty") return {200, "", "", {}};
    if (path == "/half") return {200, std::string(4000, 'z'), "", std::size_t{10}};
    return {404, "Not Found", "", {}};
  }

  fs::path dir_;
  RecordingWaitWindow window_;
  cvnpr::DownloadWaitWindow* previousWindow_ = nullptr;
};

TEST_F(DownloadUrlToFileTest, FetchesIntoAWindowsNamedFileUnderTheWaitWindow) {
  LocalHttpServer server(route);
  const std::string url = server.url("/FedTax.ini");
  const std::string file = "C:\\Data\\FedTax.ini";
  EXPECT_EQ(cvnpr::DownloadUrlToFile(url + "  ", file), file);
  const fs::path native = rt::nativePath(file);
  ASSERT_TRUE(fs::exists(native));
  EXPECT_EQ(readAll(native), "[Federal]\r\nYear=2024\r\n");
  ASSERT_EQ(window_.events.size(), 2u);
  EXPECT_EQ(window_.events[0], "open " + url);
  EXPECT_EQ(window_.events[1], "close");
  EXPECT_EQ(window_.lastReceived, 22);
}

TEST_F(DownloadUrlToFileTest, AnEmptyBodyGivesAnEmptyFile) {
  LocalHttpServer server(route);
  cvnpr::DownloadUrlToFile(server.url("/empty"), "C:\\Data\\zlink.cv");
  const fs::path native = rt::nativePath("C:\\Data\\zlink.cv");
  ASSERT_TRUE(fs::exists(native));
  EXPECT_EQ(fs::file_size(native), 0u);
}

TEST_F(DownloadUrlToFileTest, AFailedDownloadLeavesNoFileForTheCallerToFind) {
  LocalHttpServer server(route);
  const std::string closed = "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/FedTax.ini";
  for (const std::string& url : {server.url("/missing"), server.url("/half"), closed}) {
    const std::string file = "C:\\Data\\FedTax.ini";
    EXPECT_EQ(cvnpr::DownloadUrlToFile(url, file), file);
    EXPECT_FALSE(fs::exists(rt::nativePath(file))) << url;
    EXPECT_TRUE(fs::is_empty(dir_ / "drive_c" / "Data")) << url;  // no temporary file left either
    EXPECT_EQ(window_.events.back(), "close") << url;
  }
}

TEST_F(DownloadUrlToFileTest, TheWaitWindowShowsAtMostSixtyCharactersOfTheUrl) {
  data::FakeHttpClient fake;
  const std::string url = "http://updates.example.test/" + std::string(80, 'p') + "/FedTax.ini";
  fake.set(url, {200, "x", false, std::string::npos});
  data::ScopedHttpClient scope(fake);
  cvnpr::DownloadUrlToFile(url, "C:\\Data\\FedTax.ini");
  ASSERT_FALSE(window_.events.empty());
  EXPECT_EQ(window_.events[0], "open " + url.substr(0, 60));
  EXPECT_EQ(fake.requests(), std::vector<std::string>{url});
  EXPECT_EQ(readAll(rt::nativePath("C:\\Data\\FedTax.ini")), "x");
}
