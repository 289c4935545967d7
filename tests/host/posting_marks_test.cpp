// Posting marks between programs signed on to one company, on the embedded store and on a server: the
// company is the same through two folders of different names, two programs of the same user are two
// sessions, so the second is refused while the first posts; the mark of a program that was killed is
// cleared and the user told. The company keeps its id through a copy.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "cvnpr/frame/posting_marks.h"
#include "host/app.h"
#include "host/company.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "tests/host/host_test_util.h"
#include "tests/pgserver/pg_server.h"

namespace {

namespace fs = std::filesystem;

enum class MarksStore { Sqlite, Postgres };

class HostMarks : public ::testing::TestWithParam<MarksStore> {
 protected:
  // One company through two folders: "acme", where it was made, and "acme-office" (a link to it, or
  // on the server a second connection file naming the same database).
  void SetUp() override {
    fs::create_directories(one_);
    if (GetParam() == MarksStore::Postgres) {
      pgtest::Server* server = pgtest::Server::get();
      if (!server) {
        if (!pgtest::Server::missing()) ADD_FAILURE() << pgtest::Server::whyNot();
        GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
      }
      const std::string database = server->newDatabase();
      fs::create_directories(two_);
      server->writeServerFile(one_, database);
      server->writeServerFile(two_, database);
    } else {
      fs::create_directory_symlink(one_, two_);
    }
    // The company and its clerk Ann, made through the first folder.
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(one_, error)) << error;
    ASSERT_TRUE(host::signOn(co, "ABC", error)) << error;
    ASSERT_TRUE(db::open(USR));
    USR.UserID = "ABC";
    ASSERT_TRUE(db::get(USR.KEYUSERID));
    USR.FirstName = "Ann";
    USR.LastName = "Clerk";
    ASSERT_TRUE(db::put(USR));
    db::close(USR);
    host::signOff();
  }

  hosttest::TempFolder tmp_;
  const std::string one_ = tmp_ / "acme", two_ = tmp_ / "acme-office";
};

INSTANTIATE_TEST_SUITE_P(Stores, HostMarks, ::testing::Values(MarksStore::Sqlite, MarksStore::Postgres),
                         [](const ::testing::TestParamInfo<MarksStore>& i) {
                           return i.param == MarksStore::Sqlite ? "Sqlite" : "Postgres";
                         });

// Another program: signs on through `folder` as `user`, takes the posting mark as the batch posting
// does, says "ready" (or what went wrong) through the pipe and stays until it is killed.
pid_t startPostingProgram(const std::string& folder, const char* user, int& fromChild) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    std::string said = "ready";
    host::Company co;
    std::string error;
    if (!co.open(folder, error) || !host::signOn(co, user, error)) said = error;
    else if (cvnpr::AnotherPostingInProcess("Payroll Timesheets")) said = "refused";
    else if (cvnpr::WriteOwnPostingMark("Payroll Timesheets") != 0) said = "mark not written";
    said += "\n";
    if (::write(fds[1], said.data(), said.size()) < 0) ::_exit(1);
    for (;;) ::pause();
  }
  ::close(fds[1]);
  fromChild = fds[0];
  return pid;
}

std::string lineFrom(int fd) {
  std::string line;
  char c;
  while (::read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

}  // namespace

TEST_P(HostMarks, TheSameUserThroughAnotherFolderIsRefusedWhileItPostsAndAKilledProgramsMarkIsCleared) {
  int fromChild = -1;
  const pid_t poster = startPostingProgram(one_, "ABC", fromChild);
  ASSERT_GT(poster, 0);
  const std::string said = lineFrom(fromChild);
  ::close(fromChild);
  if (said != "ready") {
    ::kill(poster, SIGKILL);
    ::waitpid(poster, nullptr, 0);
    FAIL() << "the posting program: " << said;
  }

  host::Company co;
  std::string error;
  ASSERT_TRUE(co.open(two_, error)) << error;
  ASSERT_TRUE(host::signOn(co, "ABC", error)) << error;
  EXPECT_EQ(COMPANYID.clip(), "ACME");  // the company's id, not this folder's
  ASSERT_TRUE(db::open(USR));
  {
    ui::Script s;
    bool refused = false, clearance = true;
    s.run([&] {
      refused = cvnpr::AnotherPostingInProcess("Paychecks");
      clearance = GETPOSTINGCLEARANCE();
    });
    EXPECT_TRUE(refused);
    EXPECT_TRUE(s.shown("Right now Ann C. is posting Payroll Timesheets."));
    EXPECT_FALSE(clearance);
  }

  ::kill(poster, SIGKILL);
  ::waitpid(poster, nullptr, 0);
  // Its mark is cleared by the next search, which says so (the server sees the ended session soon
  // after the process is gone: the search is tried again until then).
  bool refused = true;
  std::vector<ui::MessageRequest> messages;
  for (auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
       refused && std::chrono::steady_clock::now() < limit;) {
    ui::Script s;
    s.run([&] { refused = cvnpr::AnotherPostingInProcess("Paychecks"); });
    messages = s.messages();
    if (refused) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_FALSE(refused);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].caption, "Posting Mark Cleared");
  EXPECT_NE(messages[0].text.find("User ABC's posting mark \"Payroll Timesheets\" was left behind"), std::string::npos)
      << messages[0].text;
  EXPECT_NE(messages[0].text.find("process " + std::to_string(poster)), std::string::npos) << messages[0].text;

  db::close(USR);
  // This program holds the mark now: another program is refused.
  const pid_t second = startPostingProgram(one_, "ABC", fromChild);
  ASSERT_GT(second, 0);
  EXPECT_EQ(lineFrom(fromChild), "refused");
  ::close(fromChild);
  ::kill(second, SIGKILL);
  ::waitpid(second, nullptr, 0);
  host::signOff();
}

TEST_P(HostMarks, ACopyOfTheCompanyKeepsItsId) {
  const std::string copy = tmp_ / "copy";
  std::vector<std::string> args = {"cvnhost", "--copy-company", one_, copy};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::ostringstream out, err;
  ASSERT_EQ(host::runHost(static_cast<int>(args.size()), argv.data(), out, err), 0) << err.str();
  host::Company co;
  std::string error;
  ASSERT_TRUE(co.open(copy, error)) << error;
  ASSERT_TRUE(host::signOn(co, "ABC", error)) << error;
  EXPECT_EQ(COMPANYID.clip(), "ACME");
  host::signOff();
}
