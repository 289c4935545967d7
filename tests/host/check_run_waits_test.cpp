// A paycheck run waits for its clerk at its prompts (the check stock, "Did all checks print
// properly?") without holding the company: meanwhile another clerk's program signs on and saves at
// once, on the embedded store and on a server, and the store holds nothing of the run (no check
// number stamped). The run goes on when she answers and posts its check; a run killed while it asks
// leaves nothing of itself. A run that cannot start because another program writes names that program.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "cvnpr/checks/check_run.h"
#include "cvnpr/checks/paycheck_run.h"
#include "host/company.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/ui/headless.h"
#include "platform/ui/message.h"
#include "tests/fixtures/fiscal_year.h"
#include "tests/host/host_test_util.h"
#include "tests/host/post_batch.h"
#include "tests/host/stores_fixture.h"
#include "tests/pgserver/pg_server.h"

namespace {

namespace fs = std::filesystem;

enum class WaitsStore { Sqlite, Postgres };

const long kWaitsEnd = rt::date(3, 13, 2026);   // a Friday

// Ann's program: a forked child talking with the test a line at a time.
class AnnsProgram {
 public:
  explicit AnnsProgram(const std::function<void(AnnsProgram&)>& body) {
    int down[2], up[2];
    if (::pipe(down) != 0 || ::pipe(up) != 0) return;
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(down[1]);
      ::close(up[0]);
      in_ = down[0];
      out_ = up[1];
      body(*this);
      ::_exit(0);
    }
    ::close(down[0]);
    ::close(up[1]);
    in_ = up[0];
    out_ = down[1];
  }
  ~AnnsProgram() {
    if (pid_ > 0) kill();
    ::close(in_);
    ::close(out_);
  }
  AnnsProgram(const AnnsProgram&) = delete;
  AnnsProgram& operator=(const AnnsProgram&) = delete;
  void say(const std::string& line) {
    const std::string l = line + "\n";
    if (::write(out_, l.data(), l.size()) < 0) return;
  }
  std::string hear() {
    std::string line;
    char c;
    while (::read(in_, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }
  void kill() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  bool wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
};

// The clerk at Ann's screen: each question of the run is told to the test ("asking <caption>"), and
// answered with its first button once the test says so; other messages are answered at once.
class ClerkAtTheScreen : public ui::HeadlessDriver {
 public:
  explicit ClerkAtTheScreen(AnnsProgram& me) : me_(me) {}
  int message(const ui::MessageRequest& r) override {
    if (r.caption == "Check Stock" || r.caption == "Paycheck Printing") {
      me_.say("asking " + r.caption);
      if (me_.hear() != "go") ::_exit(3);
      return 1;
    }
    told += " | " + r.caption + ": " + r.text;
    return 1;
  }
  std::string told;

 private:
  AnnsProgram& me_;
};

class CheckRunWaits : public ::testing::TestWithParam<WaitsStore> {
 protected:
  void SetUp() override {
    fs::create_directories(folder_);
    if (GetParam() == WaitsStore::Postgres) {
      pgtest::Server* server = pgtest::Server::get();
      if (!server) {
        if (!pgtest::Server::missing()) ADD_FAILURE() << pgtest::Server::whyNot();
        GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
      }
      server->writeServerFile(folder_, hosttest::newCompanyDatabase(*server));
    }
    // Clerks ABC (Ann) and BOB, employee 19 and his posted week: 8 hours at 23.40, unpaid.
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
      PRE.EmployeeID = 19;
      PRE.LastName = "Worker19";
      PRE.FirstName = "Pat";
      PRE.FullName = "Pat Worker19";
      PRE.Status = 1;
      PRE.PayType = "Hourly";
      PRE.PayPeriods = 52;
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
      db::clear(PRTH.file());
      ASSERT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
      PRTH.EmployeeID = 19;
      PRTH.BatchID = "1";
      PRTH.EndDate = kWaitsEnd;
      PRTH.Type = "T";
      ASSERT_TRUE(db::add(PRTH.file()));
      db::clear(PRTD.file());
      ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
      PRTD.TimesheetID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
      PRTD.EmployeeID = 19;
      PRTD.BatchID = 1;
      PRTD.RecordType = 1;
      PRTD.DetailType = "G/L Account";
      PRTD.GLAccount = "5000";
      PRTD.Date = kWaitsEnd;
      PRTD.RegHours = 8;
      PRTD.RegRate = 23.40;
      ASSERT_TRUE(db::add(PRTD.file()));
    }
    ASSERT_TRUE(testfx::AddFiscalYear(2026));
    ui::Script p;
    ASSERT_TRUE(hosttest::postBatchOne(p));
    host::signOff();
  }

  // Ann's program: signs on and prints employee 19's check from check 5001, asking at the check
  // stock and after printing; tells the test what became of the run.
  std::function<void(AnnsProgram&)> annsRun() {
    const std::string folder = folder_;
    return [folder](AnnsProgram& me) {
      host::Company co;
      std::string error;
      if (!co.open(folder, error) || !host::signOn(co, "ABC", error)) {
        me.say("sign-on: " + error);
        return;
      }
      auto screen = std::make_shared<ClerkAtTheScreen>(me);
      ui::setDriver(screen);
      cvnpr::SetCheckRunPrompts({[] {
                                   if (cvnpr::PaycheckRun().SwapPaperMode == "C")
                                     ui::Message("Put the check stock in the printer.", "Check Stock",
                                                 ui::Icon::Question, "&Continue|&Cancel Check Run");
                                 },
                                 {}});
      cvnpr::PaycheckRunState& run = cvnpr::PaycheckRun();
      run = cvnpr::PaycheckRunState{};
      cvnpr::PayQueueRow row;
      row.PAYEmpID = 19;
      row.PAYSortName = "19";
      run.PAYQueue = {row};
      run.CheckDate = kWaitsEnd;
      run.FirstCheck = rt::Decimal(5001);
      run.CheckFormat = "9039";
      run.EarningsYear = rt::year(run.CheckDate);
      bool posted = false;
      {
        db::OpenTables t({&USR.file(), &SYS.file(), &NET.file(), &PRE.file(), &PRTR.file(), &GLM.file()});
        posted = cvnpr::RunPrintChecks();
      }
      me.say(std::string(posted ? "posted" : "not posted") + screen->told);
      host::signOff();
    };
  }

  // Bob's program meanwhile: signs on, saves a batch of his own in a transaction and reads employee
  // 19's transaction; "" when all went at once, else what did not.
  std::string bobSignsOnAndSaves(std::uint16_t batch) {
    const auto start = std::chrono::steady_clock::now();
    host::Company co;
    std::string error;
    if (!co.open(folder_, error) || !host::signOn(co, "BOB", error)) return "sign-on: " + error;
    std::string wrong;
    {
      db::OpenTables t({&PRB.file(), &PRTR.file()});
      if (!db::beginTransaction({&PRB.file()}, 1)) {
        wrong = "no transaction: " + rt::error();
      } else {
        db::clear(PRB.file());
        PRB.BatchID = batch;
        PRB.Description = "Bob's";
        PRB.UserID = "BOB";
        if (!db::add(PRB.file()) || !db::commit()) wrong = "not saved: " + rt::error();
      }
      db::clear(PRTR.file());
      if (!(db::set(PRTR.file()) && db::next(PRTR.file()))) wrong += " no transaction of employee 19";
      else if (PRTR.Paid != 0 || !PRTR.CheckNo.clip().empty())
        wrong += " the run's stamp is in the store: paid " + std::to_string(PRTR.Paid) + ", check " + PRTR.CheckNo.clip();
    }
    host::signOff();
    const auto took = std::chrono::steady_clock::now() - start;
    if (took > std::chrono::seconds(3))
      wrong += " took " + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) + " ms";
    return wrong;
  }

  // Employee 19's transaction: "paid <Paid> check <CheckNo>".
  std::string employee19() {
    host::Company co;
    std::string error;
    if (!co.open(folder_, error) || !host::signOn(co, "BOB", error)) return "sign-on: " + error;
    std::string said;
    {
      db::OpenTables t({&PRTR.file()});
      db::clear(PRTR.file());
      if (db::set(PRTR.file()) && db::next(PRTR.file()))
        said = "paid " + std::to_string(PRTR.Paid) + " check " + PRTR.CheckNo.clip();
    }
    host::signOff();
    return said;
  }

  hosttest::TempFolder tmp_;
  const std::string folder_ = tmp_ / "acme";
};

INSTANTIATE_TEST_SUITE_P(Stores, CheckRunWaits, ::testing::Values(WaitsStore::Sqlite, WaitsStore::Postgres),
                         [](const ::testing::TestParamInfo<WaitsStore>& i) {
                           return i.param == WaitsStore::Sqlite ? "Sqlite" : "Postgres";
                         });

}  // namespace

TEST_P(CheckRunWaits, WhileTheRunAsksItsClerkAnotherSignsOnAndSavesAndTheRunPostsAfterwards) {
  AnnsProgram ann(annsRun());
  ASSERT_EQ(ann.hear(), "asking Check Stock");
  EXPECT_EQ(bobSignsOnAndSaves(2), "");
  ann.say("go");
  ASSERT_EQ(ann.hear(), "asking Paycheck Printing");
  EXPECT_EQ(bobSignsOnAndSaves(3), "");   // the check is printed and stamped, but not in the store
  ann.say("go");
  const std::string end = ann.hear();   // with whatever else the run told (where its pages went)
  EXPECT_EQ(end.substr(0, end.find(" |")), "posted") << end;
  EXPECT_TRUE(ann.wait());
  EXPECT_EQ(employee19(), "paid 1 check 5001");
}

TEST_P(CheckRunWaits, ARunKilledWhileItAsksLeavesNothingOfItself) {
  {
    AnnsProgram ann(annsRun());
    ASSERT_EQ(ann.hear(), "asking Check Stock");
    ann.say("go");
    ASSERT_EQ(ann.hear(), "asking Paycheck Printing");
    ann.kill();
  }
  EXPECT_EQ(employee19(), "paid 0 check ");
  EXPECT_EQ(bobSignsOnAndSaves(2), "");
}

// The run cannot start its transaction while Bob's program writes to the company (embedded store):
// the refusal names Bob's program and what to do, not only "please call support".
TEST_P(CheckRunWaits, ARunThatCannotStartNamesTheProgramHoldingTheCompany) {
  if (GetParam() != WaitsStore::Sqlite) GTEST_SKIP() << "the embedded store's writer record";
  const std::string folder = folder_;
  AnnsProgram bob([folder](AnnsProgram& me) {
    host::Company co;
    std::string error;
    if (!co.open(folder, error) || !host::signOn(co, "BOB", error)) {
      me.say("sign-on: " + error);
      return;
    }
    me.say("ready");
    me.hear();   // Ann's program has signed on
    {
      db::OpenTables t({&PRB.file()});
      if (!db::beginTransaction({&PRB.file()}, 1)) {
        me.say("no transaction: " + rt::error());
        return;
      }
      db::clear(PRB.file());
      PRB.BatchID = 9;
      PRB.UserID = "BOB";
      db::add(PRB.file());
      me.say("holding " + std::to_string(::getpid()));
      me.hear();
      db::rollback();
    }
    host::signOff();
  });
  ASSERT_EQ(bob.hear(), "ready");
  host::Company co;
  std::string error;
  ASSERT_TRUE(co.open(folder_, error)) << error;
  ASSERT_TRUE(host::signOn(co, "ABC", error)) << error;
  bob.say("take");
  const std::string holding = bob.hear();
  ASSERT_EQ(holding.rfind("holding ", 0), 0u) << holding;
  ui::Script s;
  s.run([] {
    db::OpenTables t({&PRE.file(), &PRTR.file()});
    if (!db::beginTransaction({&PRE.file(), &PRTR.file()}, 0.5))
      cvnpr::CheckRunNotStarted("The system could not process your check printing request, please call support.");
  });
  bob.say("done");
  bob.wait();   // Bob's program ends (how is its own business here)
  host::signOff();
  ASSERT_EQ(s.messages().size(), 1u) << s.failure();
  EXPECT_EQ(s.messages()[0].caption, "File Logout Failed");
  EXPECT_EQ(s.messages()[0].text,
            "The system could not process your check printing request, please call support.|The program of user BOB "
            "(process " + holding.substr(8) + ") is writing to the company: try again once it has finished.");
}
