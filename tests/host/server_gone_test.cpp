// A company on a server whose server goes away while the program runs: what a window then shows says
// why in words, as the open of the company does, not the bare framework text, and says it once.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "host/company.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/changes.h"
#include "platform/framework/file_manager.h"
#include "platform/ui/headless.h"
#include "platform/ui/threads.h"
#include "tests/host/host_test_util.h"
#include "tests/host/stores_fixture.h"
#include "tests/pgserver/pg_server.h"

namespace {

TEST(HostServerGone, ATableThatCannotBeOpenedOrReadSaysTheServerCannotBeReached) {
  pgtest::Server* server = pgtest::Server::get();
  if (!server) {
    if (!pgtest::Server::missing()) ADD_FAILURE() << pgtest::Server::whyNot();
    GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
  }
  hosttest::TempFolder tmp;
  const std::string folder = tmp / "shared";
  std::filesystem::create_directories(folder);
  server->writeServerFile(folder, hosttest::newCompanyDatabase(*server));
  host::Company co;
  std::string error;
  ASSERT_TRUE(co.open(folder, error)) << error;
  ui::Script s;
  bool stopped = false;
  s.run([&] {
    // On a procedure thread of its own, as a window runs (with the managers of its own tables).
    ui::join(ui::start([&] {
      if (!db::open(USR.file())) return;
      stopped = server->stop();
      fw::access(DPL.file()).UseFile();  // a window opening its table
      USR.UserID = "ADM";
      fw::access(USR.file()).Fetch(USR.KEYUSERID);  // a form reading its row
      db::close(USR.file());
    }, "server gone"));
  });
  const bool started = server->start();
  co.close();
  ASSERT_TRUE(stopped);
  ASSERT_TRUE(started);
  const auto shown = s.messages();
  // Said once for the two (the open, then the read), in words: the server named and what to do; the
  // server's own words ("server closed the connection unexpectedly ...") only on the details line.
  ASSERT_EQ(shown.size(), 1u) << s.failure();
  EXPECT_EQ(shown[0].caption, "Company Data Not Available");
  const std::regex said("The company's data cannot be read: the (connection to the company's server was lost|"
                        "company's server cannot be reached) \\(database \"[^\"]+\" on server [^)|]+\\)\\.\\|"
                        "Please check that the company's server is running[^|]*\\|\\|Details: [^\n\t|]+");
  EXPECT_TRUE(std::regex_match(shown[0].text, said)) << shown[0].text;
}

// Work over several rows meets the server gone: a begin that cannot start and, on the same press, a
// commit whose connection went away are said once, in the clerk's words (the server named, what to do,
// the library's text on a details line), not as the library's text; the failed commit keeps nothing.
TEST(HostServerGone, ChangesThatMeetTheServerGoneAreSaidOnceInTheClerksWords) {
  pgtest::Server* server = pgtest::Server::get();
  if (!server) {
    if (!pgtest::Server::missing()) ADD_FAILURE() << pgtest::Server::whyNot();
    GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
  }
  hosttest::TempFolder tmp;
  const std::string folder = tmp / "shared";
  std::filesystem::create_directories(folder);
  server->writeServerFile(folder, hosttest::newCompanyDatabase(*server));
  host::Company co;
  std::string error;
  ASSERT_TRUE(co.open(folder, error)) << error;
  ui::Script s;
  bool began = true, committed = true, kept = true;
  s.run([&] {
    ASSERT_TRUE(db::open(USR.file()));
    // the commit's connection goes while its transaction is open
    ASSERT_TRUE(fw::BeginChanges({&USR.file()}, 1, "The change of the users"));
    db::clear(USR.file());
    USR.UserID = "NEW";
    ASSERT_TRUE(db::add(USR.file()));
    ASSERT_TRUE(server->stop());
    committed = fw::CommitChanges("The change of the users");
    began = fw::BeginChanges({&USR.file()}, 1, "The change of the users");
    ASSERT_TRUE(server->start());
    USR.UserID = "NEW";
    kept = db::get(USR.KEYUSERID);
    db::close(USR.file());
  });
  if (!server->running()) server->start();
  co.close();
  EXPECT_FALSE(committed);
  EXPECT_FALSE(began);
  EXPECT_FALSE(kept);
  const auto shown = s.messages();
  ASSERT_EQ(shown.size(), 1u) << s.failure();
  EXPECT_EQ(shown[0].caption, "Changes Not Saved");
  const std::regex said("The change of the users could not be saved: the (connection to the company's server was lost|"
                        "company's server cannot be reached) \\(database \"[^\"]+\" on server [^)|]+\\)\\.\\|"
                        "Nothing of it was kept\\.  Please check that the company's server is running[^|]*"
                        "(\\|\\|Details: [^\n\t|]+)?");
  EXPECT_TRUE(std::regex_match(shown[0].text, said)) << shown[0].text;
}

}  // namespace
