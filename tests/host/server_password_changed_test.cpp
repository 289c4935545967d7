// A program signed on to a company on a server whose user's password is changed elsewhere meanwhile:
// once its connections are dropped, the server refuses the password it signed on with once, and the
// program sends it no more (the session's keeper would otherwise try it four times a second); a use of
// the company where no person can be asked says why, and at the desktop the next window that needs the
// server asks the password in "Sign On", through the widgets.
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
#include "platform/rt/files.h"
#include "platform/ui/headless.h"
#include "platform/ui/threads.h"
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

TEST(HostServerPasswordChanged, ARefusedPasswordIsTriedOnceThenSaidOrAskedInSignOn) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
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

  host::Options o = hosttest::options({folder});   // the desktop's session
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
  // a use of the company where no person is asked (not a window's thread) says why, without asking
  // the server
  rt::clearError();
  db::records(PRE.file());
  EXPECT_EQ(rt::errorCode(), rt::err::AccessDenied);
  EXPECT_NE(rt::error().find("the server refused the password of the role \"" + role + "\""), std::string::npos) << rt::error();
  EXPECT_EQ(passwordRefusalsInLog(*server, role) - before, 1);

  // the next window that needs the server asks the password in "Sign On"; given as it is now, the
  // program goes on with it
  const std::string picture = (fs::path(rt::tempFolder()) / "cvn_sign_on_again.png").string();
  long long employeesRead = -1;
  int readError = -1;
  ui::Script s(ui::Script::Mode::Qt);
  s.on("SignOn")
      .expect("?User", "ADM")
      .snapshot(picture)
      .type("?Password", "Changed elsewhere")
      .press("&OK");
  s.run([&] {
    ui::join(ui::start([&] {
      db::OpenTables t({&PRE.file()});
      rt::clearError();
      employeesRead = db::records(PRE.file());
      readError = rt::errorCode();
    }));
  });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(readError, 0);
  EXPECT_EQ(employeesRead, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(600));   // the keeper's connection made again with it
  EXPECT_EQ(passwordRefusalsInLog(*server, role) - before, 1);
  SUCCEED() << "picture: " << picture;
}
