// A program signed on to a company on a server whose user's password is changed elsewhere meanwhile:
// once its connections are dropped, the server refuses the password it signed on with once, and the
// program sends it no more (the session's keeper would otherwise try it four times a second); each use
// of the company then says why, until a person gives the password the server now takes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "host/options.h"
#include "host/session.h"
#include "platform/data/tables.h"
#include "platform/db/backend.h"
#include "platform/db/file.h"
#include "platform/rt/errors.h"
#include "tests/host/host_test_util.h"
#include "tests/host/stores_fixture.h"
#include "tests/pgserver/pg_server.h"

namespace {

namespace fs = std::filesystem;

// The refusals of `role`'s password in the server's log so far.
int passwordRefusalsInLog(const pgtest::Server& server, const std::string& role) {
  std::ifstream in(server.folder() + "/log");
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string line = "password authentication failed for user \"" + role + "\"";
  int n = 0;
  for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(HostServerPasswordChanged, ARefusedPasswordIsTriedOnceThenAskedForOrSaid) {
  pgtest::Server* server = pgtest::Server::get();
  if (!server) {
    if (!pgtest::Server::missing()) ADD_FAILURE() << pgtest::Server::whyNot();
    GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
  }
  hosttest::TempFolder tmp;
  const std::string folder = tmp / "acme-on-server", database = hosttest::newCompanyDatabase(*server);
  fs::create_directories(folder);
  server->writeServerFile(folder, database);
  const std::string role = db::serverRoleName(database, "ADM");
  server->sql("postgres", "ALTER ROLE \"" + role + "\" PASSWORD 'The office gave this'");
  server->checkPasswords(role);
  const std::string file = tmp / "adm.pw";
  std::ofstream(file) << "The office gave this\n";
  ::chmod(file.c_str(), 0600);
  ASSERT_EQ(hosttest::runHostAsGiven({"--new-company", folder, "--password-file", file}).rc, 0);

  host::Options o = hosttest::options({folder});
  o.mode = host::Options::Mode::Run;   // no person to ask
  o.passwordFile = file;
  o.newPasswordFile = "";
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(o, error)) << error;
  db::OpenTables employees({&PRE.file()});
  const int before = passwordRefusalsInLog(*server, role);
  // changed from another machine, and the program's connections dropped (a restart, a network fault)
  server->sql("postgres", "ALTER ROLE \"" + role + "\" PASSWORD 'Changed elsewhere'; SELECT pg_terminate_backend(pid) FROM "
                          "pg_stat_activity WHERE usename = '" + role + "'");
  std::this_thread::sleep_for(std::chrono::seconds(3));   // the keeper looks four times a second
  EXPECT_EQ(passwordRefusalsInLog(*server, role) - before, 1);
  // each use of the company says why, without asking the server
  rt::clearError();
  db::records(PRE.file());
  EXPECT_EQ(rt::errorCode(), rt::err::AccessDenied);
  EXPECT_NE(rt::error().find("the server refused the password of the role \"" + role + "\""), std::string::npos) << rt::error();
  EXPECT_EQ(passwordRefusalsInLog(*server, role) - before, 1);

  // given the password as it is now (at the desktop, in the "Sign On" window), the program goes on
  int asked = 0;
  db::setServerPasswordAsker([&asked](const std::string&, const std::string&, std::string& password) {
    ++asked;
    password = "Changed elsewhere";
    return true;
  });
  rt::clearError();
  EXPECT_EQ(db::records(PRE.file()), 0);
  EXPECT_EQ(rt::errorCode(), 0) << rt::error();
  std::this_thread::sleep_for(std::chrono::milliseconds(600));   // the keeper's connection made again with it
  db::setServerPasswordAsker({});
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(passwordRefusalsInLog(*server, role) - before, 1);
}
