#include "platform/data/http.h"

#include <filesystem>
#include <fstream>
#include <sstream>


#include <gtest/gtest.h>
#include "tests/fixtures/write_limit.h"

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

std::string bigBody(std::size_t n) {
  std::string s(n, ' ');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 26);
  return s;
}

Reply route(const std::string& path) {
  if (path == "/FedTax.ini") return {200, "[Federal]\r\nRate=6.2\r\n", "", {}};
  if (path == "/empty") return {200, "", "", {}};
  if (path == "/big") return {200, bigBody(300 * 1024), "", {}};
  if (path == "/broken") return {200, bigBody(5000), "", std::size_t{100}};
  if (path == "/moved") return {302, "", "Location: /FedTax.ini\r\n", {}};
  if (path == "/error") return {500, "server trouble", "", {}};
  return {404, "<html>Not Found</html>", "", {}};
}

struct Recorder : data::DownloadProgress {
  std::vector<std::pair<long long, long long>> calls;
  void progress(long long received, long long total) override { calls.emplace_back(received, total); }
};

class HttpDownloadTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "cvn-http-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    target_ = (dir_ / "FedTax.ini").string();
  }
  void TearDown() override { testfx::RemoveTestFolder(dir_); }

  // Every name in the folder: a failed download must leave no temporary file behind.
  std::vector<std::string> folderNames() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  std::string target_;
  data::CurlHttpClient curl_;
};

}  // namespace

TEST_F(HttpDownloadTest, ABodyArrivesWholeUnderTheTargetName) {
  LocalHttpServer server(route);
  const auto r = data::downloadToFile(curl_, server.url("/FedTax.ini"), target_);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.httpStatus, 200);
  EXPECT_EQ(readAll(target_), "[Federal]\r\nRate=6.2\r\n");
  EXPECT_EQ(folderNames(), std::vector<std::string>{"FedTax.ini"});
  // Always from the server, never from a cache.
  ASSERT_FALSE(server.requests().empty());
  EXPECT_NE(server.requests().back().find("Cache-Control: no-cache"), std::string::npos);
}

TEST_F(HttpDownloadTest, AnEmptyBodyGivesAnEmptyFileAndARedirectIsFollowed) {
  LocalHttpServer server(route);
  auto r = data::downloadToFile(curl_, server.url("/empty"), target_);
  EXPECT_TRUE(r.ok) << r.error;
  ASSERT_TRUE(fs::exists(target_));
  EXPECT_EQ(fs::file_size(target_), 0u);

  r = data::downloadToFile(curl_, server.url("/moved"), target_);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(readAll(target_), "[Federal]\r\nRate=6.2\r\n");
}

TEST_F(HttpDownloadTest, FailuresLeaveNoFileUnderTheTargetName) {
  LocalHttpServer server(route);
  struct Case {
    std::string url;
    int status;
  } cases[] = {
      {server.url("/missing"), 404},
      {server.url("/error"), 500},
      {server.url("/broken"), 200},  // the connection drops after 100 of 5000 bytes
      {"http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/FedTax.ini", 0},
      {"file:///etc/hostname", 0},  // only web addresses are fetched
      {"", 0},
  };
  for (const auto& c : cases) {
    const auto r = data::downloadToFile(curl_, c.url, target_);
    EXPECT_FALSE(r.ok) << c.url;
    EXPECT_FALSE(r.error.empty()) << c.url;
    if (c.status) {
      EXPECT_EQ(r.httpStatus, c.status) << c.url;
    }
    EXPECT_TRUE(folderNames().empty()) << c.url;
  }
}

TEST_F(HttpDownloadTest, AFailureKeepsAnExistingFileAsItWas) {
  LocalHttpServer server(route);
  std::ofstream(target_) << "old settings";
  EXPECT_FALSE(data::downloadToFile(curl_, server.url("/missing"), target_).ok);
  EXPECT_FALSE(data::downloadToFile(curl_, server.url("/broken"), target_).ok);
  EXPECT_EQ(readAll(target_), "old settings");
  EXPECT_EQ(folderNames(), std::vector<std::string>{"FedTax.ini"});
  EXPECT_TRUE(data::downloadToFile(curl_, server.url("/FedTax.ini"), target_).ok);
  EXPECT_EQ(readAll(target_), "[Federal]\r\nRate=6.2\r\n");
}

TEST_F(HttpDownloadTest, ProgressIsReportedUpToTheWholeBody) {
  LocalHttpServer server(route);
  Recorder progress;
  const auto r = data::downloadToFile(curl_, server.url("/big"), target_, &progress);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.bytes, 300 * 1024);
  EXPECT_EQ(fs::file_size(target_), 300u * 1024u);
  ASSERT_GE(progress.calls.size(), 2u);
  for (std::size_t i = 1; i < progress.calls.size(); ++i)
    EXPECT_GE(progress.calls[i].first, progress.calls[i - 1].first);
  EXPECT_EQ(progress.calls.back().first, 300 * 1024);
  EXPECT_EQ(progress.calls.back().second, 300 * 1024);
}

TEST_F(HttpDownloadTest, AFullDiskLeavesNoFile) {
  LocalHttpServer server(route);
  // A file-size limit makes writes past 64 KB fail the way a full disk does.
  data::DownloadResult r;
  {
    testfx::WriteLimit limit(64 * 1024);
    ASSERT_TRUE(limit.ok());
    r = data::downloadToFile(curl_, server.url("/big"), target_);
  }

  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("could not be written"), std::string::npos) << r.error;
  EXPECT_TRUE(folderNames().empty());
}

TEST_F(HttpDownloadTest, AMissingFolderIsReported) {
  LocalHttpServer server(route);
  const auto r = data::downloadToFile(curl_, server.url("/FedTax.ini"), (dir_ / "no" / "x.ini").string());
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("could not be created"), std::string::npos) << r.error;
  EXPECT_TRUE(server.requests().empty());  // nothing is fetched when there is nowhere to put it
}

TEST_F(HttpDownloadTest, TheInstalledClientServesTheProcess) {
  data::FakeHttpClient fake;
  fake.set("http://example.test/a.txt", {200, "hello", false, std::string::npos});
  fake.set("http://example.test/cut.txt", {200, "hello world", false, 5});
  {
    data::ScopedHttpClient scope(fake);
    EXPECT_EQ(&data::httpClient(), &fake);
    EXPECT_TRUE(data::downloadToFile("http://example.test/a.txt", target_).ok);
    EXPECT_EQ(readAll(target_), "hello");
    fs::remove(target_);
    EXPECT_FALSE(data::downloadToFile("http://example.test/cut.txt", target_).ok);
    EXPECT_FALSE(data::downloadToFile("http://example.test/unknown", target_).ok);
    EXPECT_TRUE(folderNames().empty());
  }
  EXPECT_NE(&data::httpClient(), &fake);
  EXPECT_EQ(fake.requests(), (std::vector<std::string>{"http://example.test/a.txt", "http://example.test/cut.txt",
                                                       "http://example.test/unknown"}));
}
