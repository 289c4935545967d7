// Two clerks in Payroll Processing at once, each in a program of her own on the Qt widgets, on the
// embedded store and on a server: the "Batch In Use" question and its Proceed. Ann (ABC) has batch 1
// tagged while Bob (BOB) has one of its timesheets open: her Post asks about Bob's mark, and Cancel
// posts nothing; Untag All and Tag ask again, Proceed takes the batch, and Post posts it. While Ann's
// posting runs, Bob's Post says at once that the batch is being posted, and tags nothing.
// The other clerk's program is this test program started again for the disabled case at the end.
// Pictures of the windows are kept in the folder "cvn_batch_in_use_desktop" beside the test program's
// run, for a look by eye.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/employees/demo_company.h"
#include "host/company.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/rt/decimal.h"
#include "platform/rt/launch.h"
#include "platform/suite/misc_services.h"
#include "platform/suite/posting.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/fiscal_year.h"
#include "tests/host/host_test_util.h"
#include "tests/host/stores_fixture.h"
#include "tests/host/week_entry.h"
#include "tests/pgserver/pg_server.h"

namespace {

namespace fs = std::filesystem;

enum class InUseStore { Sqlite, Postgres };

const long kInUseWeekEnd = rt::date(3, 13, 2026);   // a Friday

// The walks of the other clerk's program, by name.
constexpr const char* kInUseEnvFolder = "CVN_INUSE_FOLDER";
constexpr const char* kInUseEnvWalk = "CVN_INUSE_WALK";
constexpr const char* kInUseEnvPipes = "CVN_INUSE_PIPES";

// One end of the two pipes between the programs, a line at a time. A line not heard within a minute
// (the other program stuck or gone) is heard as empty, so that a failing walk ends.
struct InUseLine {
  int in = -1, out = -1;
  void say(const std::string& line) const {
    const std::string l = line + "\n";
    if (::write(out, l.data(), l.size()) < 0) return;
  }
  std::string hear() const {
    std::string line;
    char c;
    pollfd p{in, POLLIN, 0};
    while (::poll(&p, 1, 60000) == 1 && ::read(in, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }
};

// The other clerk's program: this test program again, running the disabled case for `walk` on the
// company in `folder`.
class InUseOtherProgram {
 public:
  InUseOtherProgram(const std::string& folder, const std::string& walk) {
    int down[2], up[2];
    if (::pipe(down) != 0 || ::pipe(up) != 0) return;
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(down[1]);
      ::close(up[0]);
      ::setenv(kInUseEnvFolder, folder.c_str(), 1);
      ::setenv(kInUseEnvWalk, walk.c_str(), 1);
      ::setenv(kInUseEnvPipes, (std::to_string(down[0]) + " " + std::to_string(up[1])).c_str(), 1);
      std::string filter = "--gtest_filter=BatchInUseOtherClerk.DISABLED_Walk";
      char all[] = "--gtest_also_run_disabled_tests", brief[] = "--gtest_brief=1";
      char* argv[] = {const_cast<char*>(self.c_str()), all, brief, filter.data(), nullptr};
      ::execv(self.c_str(), argv);
      ::_exit(127);
    }
    ::close(down[0]);
    ::close(up[1]);
    line_.in = up[0];
    line_.out = down[1];
  }
  ~InUseOtherProgram() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(line_.in);
    ::close(line_.out);
  }
  InUseOtherProgram(const InUseOtherProgram&) = delete;
  InUseOtherProgram& operator=(const InUseOtherProgram&) = delete;

  bool started() const { return pid_ > 0; }
  void say(const std::string& l) const { line_.say(l); }
  std::string hear() const { return line_.hear(); }
  // Waits for the program to end (a minute at most: then it is ended); false when it failed.
  bool wait() {
    int status = 0;
    for (int i = 0; i < 600 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i) ::usleep(100000);
    if (::waitpid(pid_, &status, WNOHANG) == 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  pid_t pid_ = -1;
  InUseLine line_;
};

std::string inUsePicture(const char* name) {
  const fs::path folder = fs::current_path() / "cvn_batch_in_use_desktop";
  fs::create_directories(folder);
  return (folder / (std::string(name) + ".png")).string();
}

// The messages a script showed, as "caption: text", joined by " / ".
std::string inUseSaid(const ui::Script& s, std::size_t from = 0) {
  std::string said;
  const auto shown = s.messages();
  for (std::size_t i = from; i < shown.size(); ++i)
    said += (said.empty() ? "" : " / ") + shown[i].caption + ": " + shown[i].text;
  return said;
}

// Batch 1's in-use mark as stored (blank when nobody's), through a buffer of its own.
std::string inUseMarkOfBatchOne() {
  PRBATCH_Buffer own("PRBATCH", "PRBINU");
  if (!db::open(own.file())) return "(not open)";
  own.BatchID = 1;
  const std::string mark = db::get(own.KEYBATCHID) ? own.InUse.clip() : "(no batch)";
  db::close(own.file());
  return mark;
}

// The gross pay of each check posted to employee 17.
std::vector<std::string> inUseChecksOf17() {
  std::vector<std::string> gross;
  db::OpenTables t({&PRTR.file()});
  if (db::set(PRTR.file()))
    while (db::next(PRTR.file()))
      if (PRTR.EmployeeID == 17) gross.push_back(PRTR.GrossPay.value().toString(2));
  return gross;
}

// Runs Payroll Processing on batch 1 under the script.
void inUseBatchWindow(ui::Script& s) {
  cvnpr::PERIODENDDATE = kInUseWeekEnd;
  s.run([] { BrowsePRBatch(); });
}

const char* const kInUseQuestion =
    "Batch In Use: This timesheet batch is flagged as being in use |by user BOB.  If you suspect that user BOB|is not "
    "currently using the batch, please check.|If you are certain there are no other users entering |or posting in "
    "this batch, you may select Proceed.";

class BatchInUseDesktop : public ::testing::TestWithParam<InUseStore> {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::signal(SIGPIPE, SIG_IGN);   // a line said to a program that has ended is lost, not the end of this one
    fs::create_directories(folder_);
    if (GetParam() == InUseStore::Postgres) {
      pgtest::Server* server = pgtest::Server::get();
      if (!server) {
        if (!pgtest::Server::missing()) ADD_FAILURE() << pgtest::Server::whyNot();
        GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
      }
      server->writeServerFile(folder_, hosttest::newCompanyDatabase(*server));
    }
    // The clerks ABC and BOB with every right, employee 17 paid 23.40 an hour, and batch 1 holding his
    // week of 40 hours: 40 x 23.40 = 936.00.
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(folder_, error)) << error;
    ASSERT_TRUE(host::signOn(co, "ABC", error)) << error;
    {
      db::OpenTables t({&USR.file(), &PRE.file(), &PRB.file(), &SYS.file(), &PRTH.file(), &PRTD.file()});
      USR.UserID = "ABC";
      ASSERT_TRUE(db::get(USR.KEYUSERID));
      USR.UserID = "BOB";
      ASSERT_TRUE(db::add(USR.file()));
      db::clear(PRE.file());
      PRE.EmployeeID = 17;
      PRE.LastName = "Worker";
      PRE.FirstName = "Pat";
      PRE.FullName = "Pat Worker";
      PRE.Status = 1;
      PRE.PayType = "Hourly";
      PRE.PayPeriods = 52;
      PRE.RegularRate = 23.40;
      ASSERT_TRUE(db::add(PRE.file()));
      db::clear(PRB.file());
      PRB.BatchID = 1;
      PRB.Description = "Week 11";
      PRB.UserID = "ABC";
      ASSERT_TRUE(db::add(PRB.file()));
      if (db::records(SYS.file()) == 0) {
        db::clear(SYS.file());
        SYS.CompanyName = "Tessaly Builders";
        ASSERT_TRUE(db::add(SYS.file()));
      }
      hosttest::enterWeek(1, kInUseWeekEnd);
    }
    ASSERT_TRUE(testfx::AddFiscalYear(2026));
    host::signOff();
  }

  void signOnAnn(host::Company& co) {
    std::string error;
    ASSERT_TRUE(co.open(folder_, error)) << error;
    ASSERT_TRUE(host::signOn(co, "ABC", error)) << error;
  }

  hosttest::TempFolder tmp_;
  const std::string folder_ = tmp_ / "acme";
};

INSTANTIATE_TEST_SUITE_P(Stores, BatchInUseDesktop, ::testing::Values(InUseStore::Sqlite, InUseStore::Postgres),
                         [](const ::testing::TestParamInfo<InUseStore>& i) {
                           return i.param == InUseStore::Sqlite ? "Sqlite" : "Postgres";
                         });

// Ann tags batch 1; Bob opens its timesheet (his "Batch In Use" names her, and he proceeds) and keeps
// it open. Ann's Post asks about Bob's mark; her Cancel posts nothing and keeps her tag. Her Untag All
// leaves Bob's mark, her Tag asks again and her Proceed takes the batch: her Post then posts it at once,
// 40 x 23.40 = 936.00, and Bob's timesheet window is told it was posted.
TEST_P(BatchInUseDesktop, PostAsksAboutAnOpenTimesheetAndProceedTakesTheBatch) {
  InUseOtherProgram bob(folder_, "timesheet");
  ASSERT_TRUE(bob.started());
  ASSERT_EQ(bob.hear(), "ready");
  host::Company co;
  signOnAnn(co);
  std::string markWhileOpen, bobSaid;
  int pauses = 0;
  auto misc = suite::setMiscHandler([&](const suite::MiscCall&) {
    if (pauses++ == 0) {
      bob.say("open it");
      EXPECT_EQ(bob.hear(), "open");
      markWhileOpen = inUseMarkOfBatchOne();
    } else {
      bob.say("close it");
      bobSaid = bob.hear();
    }
  });
  ui::Script s(ui::Script::Mode::Qt);
  s.autoOk(false);
  s.on("BrowsePRBatch")
      .press("?DASTAG")
      .press("?TRAINING")
      .press("?POST")
      .answer("Batch In Use", "&Cancel")
      .snapshot(inUsePicture("ann_post_cancelled"))
      .press("?DASUNTAGALL")
      .press("?DASTAG")
      .answer("Batch In Use", "&Proceed")
      .press("?POST")
      .answer("Posting Complete", "OK")
      .snapshot(inUsePicture("ann_posted"))
      .press("?TRAINING")
      .close();
  inUseBatchWindow(s);
  suite::setMiscHandler(misc);
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(markWhileOpen, "BOB");
  EXPECT_EQ(inUseSaid(s), std::string(kInUseQuestion) + " / " + kInUseQuestion +
                              " / Posting Complete: Posted 1 batch with 1 timesheet.|Total gross pay: $936.00.");
  EXPECT_EQ(bobSaid.rfind("closed: Batch In Use: ", 0), 0u) << bobSaid;
  EXPECT_NE(bobSaid.find("Timesheet Posted: "), std::string::npos) << bobSaid;
  EXPECT_TRUE(bob.wait());
  EXPECT_EQ(inUseMarkOfBatchOne(), "");
  EXPECT_EQ(inUseChecksOf17(), (std::vector<std::string>{"936.00"}));
  host::signOff();
}

// Bob's Payroll Processing is open when Ann posts batch 1. While her posting runs, Bob's Post says at
// once (before any wait for the lock her posting holds) that Ann posts the batch; nothing is tagged or
// marked in his window, and her posting pays 936.00 once.
TEST_P(BatchInUseDesktop, PostWhileAnotherClerkPostsTheBatchSaysSoAtOnce) {
  InUseOtherProgram bob(folder_, "post");
  ASSERT_TRUE(bob.started());
  ASSERT_EQ(bob.hear(), "ready");
  host::Company co;
  signOnAnn(co);
  std::string bobSaid;
  int posted = 0;
  suite::setPostingEntryPostedHook([&] {
    if (posted++) return;
    bob.say("post now");
    bobSaid = bob.hear();
  });
  ui::Script s(ui::Script::Mode::Qt);
  s.autoOk(false);
  s.on("BrowsePRBatch").press("?POST").answer("Posting Complete", "OK").close();
  inUseBatchWindow(s);
  suite::setPostingEntryPostedHook({});
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(inUseSaid(s), "Posting Complete: Posted 1 batch with 1 timesheet.|Total gross pay: $936.00.");
  const std::size_t took = bobSaid.rfind(" | ");
  ASSERT_NE(took, std::string::npos) << bobSaid;
  EXPECT_EQ(bobSaid.substr(0, took), "Batch In Use: Batch 1 is being posted by user ABC right now, so it cannot be taken "
                                     "over.|It is left as it is and not tagged here.  You may tag it when that posting "
                                     "is complete. | tagged 0");
  // said without waiting for the lock her posting holds (a write waits 5 seconds for it)
  EXPECT_LT(std::atof(bobSaid.c_str() + took + 3), 5.0) << bobSaid;
  bob.say("close");
  EXPECT_TRUE(bob.wait());
  EXPECT_EQ(inUseMarkOfBatchOne(), "");
  EXPECT_EQ(inUseChecksOf17(), (std::vector<std::string>{"936.00"}));
  host::signOff();
}

}  // namespace

// The other clerk's program: signs on to the company as BOB and takes the walk its environment names,
// talking to the test through the two pipes.
TEST(BatchInUseOtherClerk, DISABLED_Walk) {
  const char* folder = std::getenv(kInUseEnvFolder);
  const char* walk = std::getenv(kInUseEnvWalk);
  const char* pipes = std::getenv(kInUseEnvPipes);
  if (!folder || !walk || !pipes) GTEST_SKIP() << "started by the tests of BatchInUseDesktop only";
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  InUseLine me;
  if (std::sscanf(pipes, "%d %d", &me.in, &me.out) != 2) FAIL() << pipes;
  host::Company co;
  std::string error;
  if (!co.open(folder, error) || !host::signOn(co, "BOB", error)) {
    me.say("sign-on: " + error);
    FAIL() << error;
  }
  ui::Script s(ui::Script::Mode::Qt);
  s.autoOk(false);
  const std::string w = walk;
  std::string said;
  if (w == "timesheet") {
    // Payroll Processing open ("ready"); the timesheet opened over Ann's mark ("open"); then closed.
    auto misc = suite::setMiscHandler([&](const suite::MiscCall&) {
      me.say("ready");
      EXPECT_EQ(me.hear(), "open it");
    });
    struct Pause : rt::Launcher {
      const InUseLine* me = nullptr;
      int launch(const rt::LaunchRequest&) override {
        me->say("open");
        me->hear();
        return rt::launchResult::Ok;
      }
    } pause;
    pause.me = &me;
    rt::ScopedLauncher scoped(pause);
    s.on("BrowsePRBatch").press("?TRAINING").press("?CHANGE").answer("Batch In Use", "&Proceed");
    s.on("UpdatePRTimHd").key(ui::Key::F1).press("?Cancel").answer("Timesheet Posted", "OK");
    s.on("BrowsePRBatch").close();
    inUseBatchWindow(s);
    suite::setMiscHandler(misc);
    said = "closed: " + inUseSaid(s);
  } else if (w == "post") {
    // Payroll Processing open ("ready"); Post pressed while Ann's posting runs: what it said, what is
    // tagged here, and whether it said so at once.
    using Clock = std::chrono::steady_clock;
    Clock::time_point pressed;
    int pauses = 0;
    auto misc = suite::setMiscHandler([&](const suite::MiscCall&) {
      if (pauses++ == 0) {
        me.say("ready");
        EXPECT_EQ(me.hear(), "post now");
        pressed = Clock::now();
        return;
      }
      const double seconds = std::chrono::duration<double>(Clock::now() - pressed).count();
      me.say(inUseSaid(s) + " | tagged " + std::to_string(TAGQUE.records()) + " | " + std::to_string(seconds));
      EXPECT_EQ(me.hear(), "close");
    });
    s.on("BrowsePRBatch")
        .press("?TRAINING")
        .press("?POST")
        .answer("Batch In Use", "OK")
        .snapshot(inUsePicture("bob_post_refused"))
        .press("?TRAINING")
        .close();
    inUseBatchWindow(s);
    suite::setMiscHandler(misc);
    said = "closed";
  }
  EXPECT_TRUE(s.ok()) << s.failure();
  if (!s.ok()) said += " | script: " + s.failure();
  me.say(said);
  host::signOff();
}
