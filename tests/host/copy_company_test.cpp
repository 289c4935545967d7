// --copy-company: the demonstration company to a server and back, each step checked by the
// command itself and here by the report's row counts.
#include <gtest/gtest.h>

#include <sstream>

#include "host/app.h"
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
