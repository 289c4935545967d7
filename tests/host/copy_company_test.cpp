// --copy-company: the demonstration company to a server and back, each step checked by the
// command itself and here by the report's row counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "host/app.h"
#include "tests/fixtures/write_limit.h"
#include "tests/host/host_test_util.h"
#include "tests/pgserver/pg_server.h"

namespace {

using CopyRun = hosttest::HostRun;
constexpr auto runCvnhost = hosttest::runHost;

// The report without its first line (the folder).
std::string tablesOf(const std::string& report) { return report.substr(report.find('\n') + 1); }

}  // namespace

TEST(HostCopy, ACompanyGoesToAServerAndBackWithEveryRow) {
  pgtest::Server* server = pgtest::Server::get();
  if (!server) {
    if (!pgtest::Server::missing()) ADD_FAILURE() << pgtest::Server::whyNot();
    GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
  }
  hosttest::TempFolder tmp;
  const std::string local = tmp / "local", shared = tmp / "shared", back = tmp / "back";
  CopyRun made = runCvnhost({"--report", "--demo", local});
  ASSERT_EQ(made.rc, 0) << made.err;
  std::filesystem::create_directories(shared);
  server->writeServerFile(shared, server->newDatabase());

  // The connection file put beside the company's own file: which company is meant cannot be told, so
  // neither is opened or copied, and the message names both files.
  std::filesystem::copy_file(shared + "/company.server", local + "/company.server");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--report", local},
                                               std::vector<std::string>{"--copy-company", local, tmp / "elsewhere"},
                                               std::vector<std::string>{"--copy-company", shared, local}}) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    CopyRun both = runCvnhost(args);
    EXPECT_EQ(both.rc, 1);
    EXPECT_NE(both.err.find("holds both company.db and company.server"), std::string::npos) << both.err;
  }
  EXPECT_FALSE(std::filesystem::exists(tmp / "elsewhere"));
  std::filesystem::remove(local + "/company.server");
  // A copy of the server's company while it is still empty says so instead of "agree".
  CopyRun fromEmpty = runCvnhost({"--copy-company", shared, tmp / "from-empty"});
  EXPECT_EQ(fromEmpty.rc, 0) << fromEmpty.err;
  EXPECT_NE(fromEmpty.out.find("The company in " + shared + " holds no rows: the copy in " + (tmp / "from-empty") +
                               " is as empty. Is it the company you meant to copy?"),
            std::string::npos)
      << fromEmpty.out;
  EXPECT_EQ(fromEmpty.out.find("agree"), std::string::npos) << fromEmpty.out;

  CopyRun up = runCvnhost({"--copy-company", local, shared});
  ASSERT_EQ(up.rc, 0) << up.err;
  EXPECT_NE(up.out.find("PREMP: "), std::string::npos) << up.out;
  EXPECT_NE(up.out.find("row count and totals agree"), std::string::npos) << up.out;
  CopyRun onServer = runCvnhost({"--report", shared});
  ASSERT_EQ(onServer.rc, 0) << onServer.err;
  EXPECT_EQ(tablesOf(onServer.out), tablesOf(made.out));

  CopyRun down = runCvnhost({"--copy-company", shared, back});
  ASSERT_EQ(down.rc, 0) << down.err;
  CopyRun local2 = runCvnhost({"--report", back});
  EXPECT_EQ(tablesOf(local2.out), tablesOf(made.out));

  CopyRun again = runCvnhost({"--copy-company", local, shared});
  EXPECT_EQ(again.rc, 1);
  EXPECT_NE(again.err.find("already holds rows"), std::string::npos) << again.err;
  CopyRun bad = runCvnhost({"--copy-company", local});
  EXPECT_EQ(bad.rc, 2);
}

namespace {

enum class CopySource { Sqlite, Postgres };

class HostCopyFull : public ::testing::TestWithParam<CopySource> {};

INSTANTIATE_TEST_SUITE_P(Stores, HostCopyFull, ::testing::Values(CopySource::Sqlite, CopySource::Postgres),
                         [](const ::testing::TestParamInfo<CopySource>& i) {
                           return i.param == CopySource::Sqlite ? "Sqlite" : "Postgres";
                         });

}  // namespace

// The demonstration company copied from either store onto a disk that fills up: the command says so
// and leaves nothing in the target, neither a folder it made nor a company.db in an empty folder the
// clerk gave it (a company.db there would open as an empty company).
TEST_P(HostCopyFull, ACopyOntoAFullDiskLeavesNothingInTheTarget) {
  hosttest::TempFolder tmp;
  const std::string local = tmp / "local";
  CopyRun made = runCvnhost({"--report", "--demo", local});
  ASSERT_EQ(made.rc, 0) << made.err;
  std::string source = local;
  if (GetParam() == CopySource::Postgres) {
    pgtest::Server* server = pgtest::Server::get();
    if (!server) {
      if (!pgtest::Server::missing()) ADD_FAILURE() << pgtest::Server::whyNot();
      GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
    }
    source = tmp / "shared";
    std::filesystem::create_directories(source);
    server->writeServerFile(source, server->newDatabase());
    CopyRun up = runCvnhost({"--copy-company", local, source});
    ASSERT_EQ(up.rc, 0) << up.err;
  }
  const std::string made_ = tmp / "new-folder", given = tmp / "empty-folder";
  std::filesystem::create_directories(given);
  for (const std::string& target : {made_, given}) {
    SCOPED_TRACE(target);
    CopyRun full{};
    {
      testfx::WriteLimit limit(256 * 1024);
      ASSERT_TRUE(limit.ok());
      full = runCvnhost({"--copy-company", source, target});
    }
    EXPECT_EQ(full.rc, 1);
    EXPECT_TRUE(full.err.find("No space left on device") != std::string::npos ||
                full.err.find("File too large") != std::string::npos)
        << full.err;
    EXPECT_NE(full.err.find("Nothing of the copy was left in " + target + "."), std::string::npos) << full.err;
    if (target == made_) {
      EXPECT_FALSE(std::filesystem::exists(target));
    } else {
      ASSERT_TRUE(std::filesystem::is_directory(target));
      std::vector<std::string> left;
      for (const auto& e : std::filesystem::directory_iterator(target)) left.push_back(e.path().filename().string());
      EXPECT_TRUE(left.empty()) << testing::PrintToString(left);
    }
  }
}
