// Posting marks between programs signed on to one company, on the embedded store and on a server: the
// company is the same through two folders of different names, two programs of the same user are two
// sessions, so the second is refused while the first posts; the mark of a program that was killed is
// cleared and the user told. The company keeps its id through a copy. On the server a program whose
// connection to the server goes (ended by the server, a restart) keeps its session and its mark, and
// one whose session others found ended while it could not reach the server begins a new session.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <thread>

#include "cvnpr/frame/posting_marks.h"
#include "host/app.h"
#include "host/company.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/data/sessions.h"
#include "platform/db/file.h"
#include "platform/data/tables.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "tests/host/host_test_util.h"
#include "tests/host/stores_fixture.h"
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
      database_ = hosttest::newCompanyDatabase(*server);
      fs::create_directories(two_);
      server->writeServerFile(one_, database_);
      server->writeServerFile(two_, database_);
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

  void TearDown() override {
    if (GetParam() == MarksStore::Postgres)
      if (pgtest::Server* s = pgtest::Server::get()) s->start();   // a test that stopped it
  }

  hosttest::TempFolder tmp_;
  const std::string one_ = tmp_ / "acme", two_ = tmp_ / "acme-office";
  std::string database_;   // on the server: the company's database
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

// Another program that talks with the test a line at a time: signs on through `folder` as ABC and
// runs `work` with a line read from the test and a line written back; stays until it is killed.
class MarksProgram {
 public:
  MarksProgram(const std::string& folder, std::function<std::string(const std::string&)> work) {
    int down[2], up[2];
    if (::pipe(down) != 0 || ::pipe(up) != 0) return;
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(down[1]);
      ::close(up[0]);
      host::Company co;
      std::string error, said = "ready";
      if (!co.open(folder, error) || !host::signOn(co, "ABC", error)) said = error;
      reply(up[1], said);
      for (;;) reply(up[1], work(lineFrom(down[0])));
    }
    ::close(down[0]);
    ::close(up[1]);
    to_ = down[1];
    from_ = up[0];
  }
  ~MarksProgram() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(to_);
    ::close(from_);
  }
  MarksProgram(const MarksProgram&) = delete;
  MarksProgram& operator=(const MarksProgram&) = delete;
  std::string hear() { return lineFrom(from_); }
  std::string ask(const std::string& line) {
    reply(to_, line);
    return hear();
  }

 private:
  static void reply(int fd, std::string line) {
    for (char& c : line)
      if (c == '\n') c = ' ';
    line += "\n";
    if (::write(fd, line.data(), line.size()) < 0) ::_exit(1);
  }
  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
};

// What a search for other postings with the claim "Paychecks" showed: "refused" or "claimed", then the
// messages' texts.
std::string claimPaychecks() {
  ui::Script s;
  bool refused = false;
  s.run([&] {
    db::OpenTables t({&USR.file()});
    refused = cvnpr::AnotherPostingInProcess("Paychecks");
  });
  std::string said = refused ? "refused" : "claimed";
  for (const auto& m : s.messages()) said += " | " + m.caption + ": " + m.text;
  return said;
}

// Waits (a minute at most) until session `session` runs as another program sees it; what it saw last.
int sessionRunsAgain(std::uint32_t session) {
  int runs = 0;
  for (auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
       (runs = data::SessionRuns(session)) != 1 && std::chrono::steady_clock::now() < limit;)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return runs;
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
  // a company file is copied as its user (Ann, whose company keeps no passwords yet); the server's as its owner
  std::vector<std::string> args = {"cvnhost", "--copy-company", one_, copy, "--user",
                                   GetParam() == MarksStore::Sqlite ? "ABC" : "ADM"};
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

namespace {

// The cases that need a server: its connections, its restarts.
class HostMarksOnServer : public HostMarks {};
INSTANTIATE_TEST_SUITE_P(Server, HostMarksOnServer, ::testing::Values(MarksStore::Postgres),
                         [](const ::testing::TestParamInfo<MarksStore>&) { return std::string("Postgres"); });

}  // namespace

// Ann's program holds the posting mark "Paychecks" when its connection to the server goes: the server
// ends the connection that holds its session's lock, or the server restarts. Her program takes its
// session back by itself, and keeps its mark: another program of the company, once it sees her
// session run again, is refused while she posts and is not told her mark was left behind; her own
// posting still finds the company clear. When her program cannot reach the server for longer than the
// other program waits (here no time), the other program counts her session ended, clears her mark and
// says so; her program, back on the server, finds its mark gone with its session and its posting is
// refused.
TEST_P(HostMarksOnServer, APostingMarkIsKeptWhenItsProgramsConnectionGoesAndLostWithItsSession) {
  pgtest::Server& server = *pgtest::Server::get();
  enum class Fault { LockConnectionEnded, ServerRestarted, CutPastTheWait };
  for (Fault fault : {Fault::LockConnectionEnded, Fault::ServerRestarted, Fault::CutPastTheWait}) {
    SCOPED_TRACE(static_cast<int>(fault));
    MarksProgram other(two_, [](const std::string& line) {
      if (line == "wait for none") {
        data::SetEndedSessionGrace(0);
        return std::string("no wait");
      }
      if (line.rfind("wait for ", 0) == 0)
        return "runs " + std::to_string(sessionRunsAgain(static_cast<std::uint32_t>(std::stoul(line.substr(9)))));
      return claimPaychecks();
    });
    ASSERT_EQ(other.hear(), "ready");
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(one_, error)) << error;
    ASSERT_TRUE(host::signOn(co, "ABC", error)) << error;
    const std::uint32_t anns = data::CurrentSession();
    ASSERT_EQ(claimPaychecks(), "claimed");
    ASSERT_EQ(cvnpr::WriteOwnPostingMark("Paychecks"), 0);
    if (fault == Fault::LockConnectionEnded) {
      server.sql(database_, "SELECT count(pg_terminate_backend(pid)) FROM pg_locks WHERE locktype = 'advisory' AND "
                            "classid = 730091002 AND objid = " + std::to_string(anns) + " AND granted");
    } else if (fault == Fault::ServerRestarted) {
      ASSERT_TRUE(server.stop());
      ASSERT_TRUE(server.start());
    } else {
      db::Database::current()->suspendSessionLocks(true);
    }
    if (fault != Fault::CutPastTheWait) {
      EXPECT_EQ(other.ask("wait for " + std::to_string(anns)), "runs 1");
      EXPECT_EQ(other.ask("claim"), "refused | Another Posting In Process: Right now Ann C. is printing checks.  You may "
                                    "print checks when their check run is complete.");
      EXPECT_TRUE(GETPOSTINGCLEARANCE());
      EXPECT_EQ(data::CurrentSession(), anns);
    } else {
      other.ask("wait for none");
      const std::string said = other.ask("claim");
      EXPECT_EQ(said.rfind("claimed | Posting Mark Cleared: User ABC's posting mark \"Paychecks\" was left behind: its "
                           "session with the company's server has ended", 0), 0u) << said;
      db::Database::current()->suspendSessionLocks(false);
      EXPECT_FALSE(GETPOSTINGCLEARANCE());   // its posting would run beside the other program's
      EXPECT_NE(data::CurrentSession(), anns);
      EXPECT_EQ(claimPaychecks(), "refused | Another Posting In Process: Right now Ann C. is printing checks.  You may "
                                  "print checks when their check run is complete.");
    }
    EXPECT_EQ(cvnpr::WriteOwnPostingMark(""), 0);
    host::signOff();
  }
}

// After the server restarts, a program that stayed open posts: another program that signed on after
// the restart did not take its session away. And a program whose session others found ended while it
// could not reach the server (longer than they wait: here no time) begins a new session and posts:
// its search for other postings is not refused for want of its session's row.
TEST_P(HostMarksOnServer, AProgramThatStayedOpenThroughAServerFaultPosts) {
  pgtest::Server& server = *pgtest::Server::get();
  for (bool cutPastTheWait : {false, true}) {
    SCOPED_TRACE(cutPastTheWait ? "cut past the wait" : "server restarted");
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(one_, error)) << error;
    ASSERT_TRUE(host::signOn(co, "ABC", error)) << error;
    const std::uint32_t anns = data::CurrentSession();
    if (cutPastTheWait) {
      db::Database::current()->suspendSessionLocks(true);
    } else {
      ASSERT_TRUE(server.stop());
      ASSERT_TRUE(server.start());
    }
    {
      // another program signs on (and passes over the sessions it finds ended) and goes
      std::fflush(nullptr);
      const pid_t pid = ::fork();
      if (pid == 0) {
        if (cutPastTheWait) data::SetEndedSessionGrace(0);
        host::Company theirs;
        std::string why;
        const bool on = theirs.open(two_, why) && host::signOn(theirs, "ABC", why);
        if (on) host::signOff();
        ::_exit(on ? 0 : 1);
      }
      int status = 0;
      ::waitpid(pid, &status, 0);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    if (cutPastTheWait) db::Database::current()->suspendSessionLocks(false);
    EXPECT_EQ(claimPaychecks(), "claimed");
    EXPECT_TRUE(GETPOSTINGCLEARANCE());
    if (cutPastTheWait) EXPECT_NE(data::CurrentSession(), anns);
    else EXPECT_EQ(data::CurrentSession(), anns);
    EXPECT_EQ(cvnpr::WriteOwnPostingMark(""), 0);
    host::signOff();
  }
}

// Ann's program holds the posting mark "Payroll Timesheets" and is killed. Once the grace has passed
// (here 2 seconds, counted from the last time her program wrote that it held its lock), the first
// look of a program started afresh, her own restarted program, clears the mark, says so and posts.
TEST_P(HostMarks, AKilledProgramsMarkIsClearedByTheFirstLookOfAProgramStartedAfterTheGrace) {
  data::SetEndedSessionGrace(2);
  struct GraceBack {
    ~GraceBack() { data::SetEndedSessionGrace(15); }
  } graceBack;
  int fromChild = -1;
  const pid_t poster = startPostingProgram(one_, "ABC", fromChild);
  ASSERT_GT(poster, 0);
  const std::string said = lineFrom(fromChild);
  ::close(fromChild);
  std::this_thread::sleep_for(std::chrono::seconds(3));   // posting a while
  ::kill(poster, SIGKILL);
  ::waitpid(poster, nullptr, 0);
  ASSERT_EQ(said, "ready");
  std::this_thread::sleep_for(std::chrono::milliseconds(4500));   // the grace and its rounding to seconds

  MarksProgram restarted(two_, [](const std::string&) { return claimPaychecks(); });
  ASSERT_EQ(restarted.hear(), "ready");
  const std::string first = restarted.ask("claim");
  EXPECT_EQ(first.rfind("claimed | Posting Mark Cleared: User ABC's posting mark \"Payroll Timesheets\" was left behind: ", 0),
            0u)
      << first;
}
