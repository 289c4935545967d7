// Two clerks entering timesheets in one company at once, each in a program of her own, on the
// embedded store and on a server: a window's timesheet number is never another window's, so one
// clerk's Cancel leaves the other's lines alone; the lines of a window whose program was killed
// before OK are paid to nobody, not to the next timesheet, and the batch window removes them and says
// so; a timesheet left without lines is named at posting and left out. The same for job timesheets:
// two entered at once hold numbers of their own, and a killed job timesheet window's lines are paid
// to nobody and removed. On the server, a program whose connection to the server goes (ended by the
// server, a restart, a cut network) while a window is open keeps its lines, or, when others found its
// session ended meanwhile, says so and saves nothing; while the server cannot be reached the windows
// say so.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/checks/check_print.h"
#include "cvnpr/checks/check_run.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/checks/paycheck_window.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/posting_marks.h"
#include "cvnpr/timesheets/timesheets.h"
#include "host/company.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/data/sessions.h"
#include "platform/data/tables.h"
#include "platform/data/timesheet_numbers.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/rt/launch.h"
#include "platform/suite/misc_services.h"
#include "platform/suite/posting.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/fiscal_year.h"
#include "tests/host/host_test_util.h"
#include "tests/host/payroll_steps.h"
#include "tests/host/post_batch.h"
#include "tests/host/stores_fixture.h"
#include "tests/pgserver/pg_server.h"

namespace {

namespace fs = std::filesystem;

enum class ClerksStore { Sqlite, Postgres };

const long kClerksEnd = rt::date(3, 13, 2026);   // a Friday

// The other clerk's program: a forked child that signs on to the company and runs `body`, talking
// to the test through two pipes a line at a time.
class OtherClerk {
 public:
  using Body = std::function<void(OtherClerk&)>;
  explicit OtherClerk(const Body& body) {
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
      ::_exit(0);   // no test-framework teardown in the child
    }
    ::close(down[0]);
    ::close(up[1]);
    in_ = up[0];
    out_ = down[1];
  }
  ~OtherClerk() {
    if (pid_ > 0) kill();
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
  }
  OtherClerk(const OtherClerk&) = delete;
  OtherClerk& operator=(const OtherClerk&) = delete;

  bool started() const { return pid_ > 0; }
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
  // Waits for the child to end; false when it did not end normally.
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

// A line editor that enters one day: 8 hours at `rate` for the timesheet's employee; `after` runs
// once the line is stored.
void enterDayAt(double rate, std::function<void()> after = {}) {
  cvnpr::RegisterExport("UpdatePRTimDetDaily", "", [rate, after] {
    db::primeAutoNumber(PRTD.KEYDETAILID);
    PRTD.EmployeeID = PRTH.EmployeeID;
    PRTD.RecordType = 1;
    PRTD.DetailType = "G/L Account";
    PRTD.GLAccount = "5000";
    PRTD.Date = static_cast<long>(PRTH.EndDate);
    PRTD.RegHours = 8;
    PRTD.RegRate = rate;
    GLOBALRESPONSE = db::add(PRTD.file()) ? 1 : 2;
    cvnpr::RecalcTotals = 1;
    if (after) after();
  });
}

// A job line editor that enters 8 hours of `employee` at `rate` on the job timesheet's day; `before`
// runs as it opens, `after` once the line is stored.
void enterJobLineAt(std::uint16_t employee, double rate, std::function<void()> after = {},
                    std::function<void()> before = {}) {
  cvnpr::RegisterExport("UpdatePRTimDetJob", "", [employee, rate, after, before] {
    if (before) before();
    db::primeAutoNumber(PRTD.KEYDETAILID);
    PRTD.EmployeeID = employee;
    PRTD.RecordType = 1;
    PRTD.DetailType = "Job";
    PRTD.JobID = PRTHJ.JobID.view();
    PRTD.JobTimesheetID = PRTHJ.JobTimesheetID;
    PRTD.RegHours = 8;
    PRTD.RegRate = rate;
    GLOBALRESPONSE = db::add(PRTD.file()) ? 1 : 2;
    cvnpr::RepeatInsert = 0;
    if (after) after();
  });
}

// The timesheet of `employee` in batch 1: its number, 0 when none is stored.
unsigned long storedTimesheetOf(std::uint16_t employee);

// Opens the batch window on batch 1 with a command script of `s` run in it.
void openBatchWindow(ui::Script& s) {
  cvnpr::PERIODENDDATE = kClerksEnd;
  s.run([] { BrowsePRBatch(); });
}

// Opens a new timesheet of batch 1, as the batch window's Insert does.
void openNewTimesheet() {
  db::OpenTables t({&PRB.file()});
  PRB.BatchID = 1;
  db::get(PRB.KEYBATCHID);
  cvnpr::PERIODENDDATE = kClerksEnd;
  GLOBALREQUEST = 1;
  UpdatePRTimHd();
}

// A new timesheet of `employee` with one day of 8 hours at `rate`, saved with OK; its number.
unsigned long saveTimesheet(std::uint16_t employee, double rate) {
  enterDayAt(rate);
  ui::Script s;
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", std::to_string(employee)).press("?Insert").press("?OK");
  s.run(openNewTimesheet);
  EXPECT_TRUE(s.ok()) << s.failure();
  db::OpenTables t({&PRTH1.file()});
  PRTH1.BatchID = "1";
  PRTH1.EmployeeID = employee;
  return db::get(PRTH1.KEYBATCHEMPLOYEE) ? static_cast<unsigned long>(PRTH1.TimesheetID) : 0;
}

class Clerks : public ::testing::TestWithParam<ClerksStore> {
 protected:
  void SetUp() override {
    // the procedures the cases stand in for, as registered before them (put back at the end)
    for (const cvnpr::ExportedProcedure& e : cvnpr::Exports())
      for (const char* n : kStoodIn)
        if (rt::equalNoCase(e.name, n)) registered_.push_back(e);
    fs::create_directories(folder_);
    if (GetParam() == ClerksStore::Postgres) {
      pgtest::Server* server = pgtest::Server::get();
      if (!server) {
        if (!pgtest::Server::missing()) ADD_FAILURE() << pgtest::Server::whyNot();
        GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
      }
      database_ = hosttest::newCompanyDatabase(*server);
      server->writeServerFile(folder_, database_);
    }
    // The company, its clerks ABC and BOB, three hourly employees and batch 1; closed again before
    // the other clerk's program starts.
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(folder_, error)) << error;
    ASSERT_TRUE(host::signOn(co, "ABC", error)) << error;
    db::OpenTables t({&USR.file(), &PRE.file(), &PRB.file(), &SYS.file()});
    USR.UserID = "ABC";
    ASSERT_TRUE(db::get(USR.KEYUSERID));
    USR.UserID = "BOB";
    ASSERT_TRUE(db::add(USR.file()));
    db::OpenTables jobs({&JCH.file()});
    for (const char* job : {"J100", "J200"}) {
      db::clear(JCH.file());
      JCH.JobID = job;
      JCH.JobName = job[1] == '1' ? "Main Street" : "Elm Street";
      JCH.Active = 1;
      ASSERT_TRUE(db::add(JCH.file()));
    }
    for (std::uint16_t id : {15, 17, 19}) {
      db::clear(PRE.file());
      PRE.EmployeeID = id;
      PRE.LastName = "Worker" + std::to_string(id);
      PRE.FirstName = "Pat";
      PRE.FullName = "Pat Worker" + std::to_string(id);
      PRE.Status = 1;
      PRE.PayType = "Hourly";
      PRE.PayPeriods = 52;
      ASSERT_TRUE(db::add(PRE.file()));
    }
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
    ASSERT_TRUE(testfx::AddFiscalYear(2026));
    host::signOff();
  }
  void TearDown() override {
    // the stand-ins go, and the procedures the later tests of the program open (the Employees menu
    // item among them) come back as they were
    for (const char* n : kStoodIn) cvnpr::RegisterExport(n, "", {});
    for (const cvnpr::ExportedProcedure& e : registered_) cvnpr::RegisterExport(e.name, e.caption, e.run);
    cvnpr::PERIODENDDATE = 0;
  }

  // Signs this program on as ABC.
  void signOn(host::Company& co) {
    std::string error;
    ASSERT_TRUE(co.open(folder_, error)) << error;
    ASSERT_TRUE(host::signOn(co, "ABC", error)) << error;
  }

  // The other clerk's program: opens the company, signs on as BOB and runs `work`.
  OtherClerk::Body asBob(std::function<void(OtherClerk&)> work) {
    const std::string folder = folder_;
    return [folder, work](OtherClerk& me) {
      host::Company co;
      std::string error;
      if (!co.open(folder, error) || !host::signOn(co, "BOB", error)) {
        me.say("sign-on: " + error);
        return;
      }
      work(me);
      host::signOff();
    };
  }

  // Posts batch 1 as the batch window does; the answers come from the script.
  bool post(ui::Script& s) { return hosttest::postBatchOne(s); }

  // Each check posted to `employee`: its gross pay and its detail lines' regular hours.
  struct Check {
    rt::Decimal gross;
    std::vector<std::string> hours;
  };
  std::vector<Check> checksOf(std::uint16_t employee) {
    std::vector<Check> out;
    db::OpenTables t({&PRTR.file(), &PRDET.file()});
    std::vector<std::pair<long, rt::Decimal>> trans;
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file()))
        if (PRTR.EmployeeID == employee) trans.emplace_back(long(PRTR.TransID), PRTR.GrossPay.value());
    for (const auto& [id, gross] : trans) {
      Check c{gross, {}};
      if (db::set(PRDET.file()))
        while (db::next(PRDET.file()))
          if (long(PRDET.TransID) == id) c.hours.push_back(rt::Decimal(PRDET.RegHours).toString(2));
      out.push_back(c);
    }
    return out;
  }

  // The lines stored under a timesheet number, as "employee hours rate".
  std::vector<std::string> linesOf(unsigned long number) {
    std::vector<std::string> out;
    db::OpenTables t({&PRTDA.file()});
    db::clear(PRTDA.file());
    PRTDA.TimesheetID = static_cast<std::int32_t>(number);
    if (db::set(PRTDA.KEYTIMESHEETID, 1))
      while (db::next(PRTDA.file()) && static_cast<unsigned long>(long(PRTDA.TimesheetID)) == number)
        out.push_back(std::to_string(PRTDA.EmployeeID) + " " + rt::Decimal(PRTDA.RegHours).toString(2) + " " +
                      rt::Decimal::fromDouble(PRTDA.RegRate, 2).toString(2));
    return out;
  }

  // The lines entered by job under a job timesheet number, as "employee hours rate" and " attached"
  // once they belong to an employee's timesheet.
  std::vector<std::string> jobLinesOf(unsigned long number) {
    std::vector<std::string> out;
    db::OpenTables t({&PRTDA.file()});
    db::clear(PRTDA.file());
    PRTDA.JobTimesheetID = static_cast<std::uint32_t>(number);
    if (db::set(PRTDA.KEYJOBTIMESHEETID, PRTDA.KEYJOBTIMESHEETID))
      while (db::next(PRTDA.file()) && PRTDA.JobTimesheetID == number)
        out.push_back(std::to_string(PRTDA.EmployeeID) + " " + rt::Decimal(PRTDA.RegHours).toString(2) + " " +
                      rt::Decimal::fromDouble(PRTDA.RegRate, 2).toString(2) + (PRTDA.TimesheetID != 0 ? " attached" : ""));
    return out;
  }

  // Bob and Ann each open a new job timesheet of batch 1 at once, before either enters a line: Bob's
  // for J100, Ann's for J200. Bob enters 8 hours of employee 15 after Ann entered 8 hours of employee
  // 17 at 29.00; Bob cancels his job timesheet before Ann presses OK (`bobCancelsFirst`) or after.
  // The numbers the two windows held.
  void twoJobTimesheetsAtOnce(bool bobCancelsFirst, unsigned long& anns, unsigned long& bobs) {
    OtherClerk bob(asBob([](OtherClerk& me) {
      enterJobLineAt(
          15, 23.40,
          [&me] {
            me.say("stored");
            me.hear();
          },
          [&me] {
            me.say("holding " + std::to_string(PRTHJ.JobTimesheetID));
            me.hear();
          });
      ui::Script s;
      s.on("BrowsePRBatch").tab("?SHEET1", 2).press("?INSERT:2");
      s.on("UpdatePRTimHdJob").type("?PRTHJ:JobID", "J100").press("?Insert").press("?Cancel").answer("Confirm Cancel", "&Yes");
      s.on("BrowsePRBatch").close();
      openBatchWindow(s);
      me.say(s.ok() ? "cancelled" : "script: " + s.failure());
    }));
    ASSERT_TRUE(bob.started());
    const std::string holding = bob.hear();
    ASSERT_EQ(holding.rfind("holding ", 0), 0u) << holding;
    bobs = std::stoul(holding.substr(8));

    host::Company co;
    signOn(co);
    auto cancel = [&bob] {
      bob.say("cancel");
      EXPECT_EQ(bob.hear(), "cancelled");
    };
    enterJobLineAt(17, 29, [&] {
      anns = PRTHJ.JobTimesheetID;
      bob.say("enter yours");
      EXPECT_EQ(bob.hear(), "stored");
      if (bobCancelsFirst) cancel();
    });
    ui::Script s;
    s.on("BrowsePRBatch").tab("?SHEET1", 2).press("?INSERT:2");
    s.on("UpdatePRTimHdJob").type("?PRTHJ:JobID", "J200").press("?Insert").press("?OK");
    s.on("BrowsePRBatch").close();
    openBatchWindow(s);
    EXPECT_TRUE(s.ok()) << s.failure();
    if (!bobCancelsFirst) cancel();
    EXPECT_TRUE(bob.wait());
    host::signOff();
  }

  // What Ann's job timesheet holds and what the batch pays after twoJobTimesheetsAtOnce: her line
  // alone, in batch 1, posted as 8 x 29.00 = 232.00 to employee 17; Bob's line gone, nothing to 15.
  void expectOnlyAnnsLinePaid(unsigned long anns, unsigned long bobs) {
    EXPECT_NE(anns, bobs);
    host::Company co;
    signOn(co);
    {
      db::OpenTables t({&PRTHJ.file(), &PRTH1.file()});
      PRTHJ.BatchID = "1";
      PRTHJ.JobID = "J200";
      ASSERT_TRUE(db::get(PRTHJ.KEYBATCHJOB));
      EXPECT_EQ(static_cast<unsigned long>(PRTHJ.JobTimesheetID), anns);
      PRTH1.BatchID = "1";
      PRTH1.EmployeeID = 17;
      EXPECT_TRUE(db::get(PRTH1.KEYBATCHEMPLOYEE));
    }
    EXPECT_EQ(jobLinesOf(anns), (std::vector<std::string>{"17 8.00 29.00 attached"}));
    EXPECT_TRUE(jobLinesOf(bobs).empty());
    ui::Script p;
    EXPECT_TRUE(post(p));
    const std::vector<Check> checks = checksOf(17);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].gross, rt::Decimal::fromRaw(23200, 2));
    EXPECT_TRUE(checksOf(15).empty());
    host::signOff();
  }

  hosttest::TempFolder tmp_;
  const std::string folder_ = tmp_ / "acme";
  std::string database_;   // on the server: the company's database
  static constexpr const char* kStoodIn[] = {"UpdatePRTimDetDaily", "UpdatePRTimDetJob", "BrowsePREmp"};
  std::vector<cvnpr::ExportedProcedure> registered_;
};

INSTANTIATE_TEST_SUITE_P(Stores, Clerks, ::testing::Values(ClerksStore::Sqlite, ClerksStore::Postgres),
                         [](const ::testing::TestParamInfo<ClerksStore>& i) {
                           return i.param == ClerksStore::Sqlite ? "Sqlite" : "Postgres";
                         });

// Bob's new, empty timesheet window is open while Ann saves employee 17's timesheet (8 hours at
// 29.00); then Bob cancels his. Ann's timesheet keeps its line and posts as a check of
// 8 x 29.00 = 232.00.
TEST_P(Clerks, ACancelInAnotherProgramLeavesASavedTimesheetsLinesAlone) {
  OtherClerk bob(asBob([](OtherClerk& me) {
    // the window stays open while its employee picker is: it tells the test its number, and waits
    cvnpr::RegisterExport("BrowsePREmp", "", [&me] {
      me.say("holding " + std::to_string(PRTH.TimesheetID));
      me.hear();
      GLOBALRESPONSE = 2;
    });
    ui::Script s;
    s.on("UpdatePRTimHd").press("?CallLookup").press("?Cancel");
    s.run(openNewTimesheet);
    me.say(s.ok() ? "cancelled" : "script: " + s.failure());
  }));
  ASSERT_TRUE(bob.started());
  const std::string holding = bob.hear();
  ASSERT_EQ(holding.rfind("holding ", 0), 0u) << holding;
  const unsigned long bobs = std::stoul(holding.substr(8));

  host::Company co;
  signOn(co);
  const unsigned long anns = saveTimesheet(17, 29);
  EXPECT_NE(anns, bobs);
  bob.say("cancel");
  EXPECT_EQ(bob.hear(), "cancelled");
  EXPECT_TRUE(bob.wait());

  EXPECT_EQ(linesOf(anns), (std::vector<std::string>{"17 8.00 29.00"}));
  ui::Script s;
  EXPECT_TRUE(post(s));
  const std::vector<Check> checks = checksOf(17);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].gross, rt::Decimal::fromRaw(23200, 2));
  EXPECT_EQ(checks[0].hours, (std::vector<std::string>{"8.00"}));
  host::signOff();
}

// Bob's program is killed after his window stored a line of employee 15 and before OK. Ann's next
// timesheet, employee 19's 8 hours at 23.40, never takes that number: it posts 8 x 23.40 = 187.20,
// and employee 15 is paid nothing. The batch window removes the lines the killed window left and
// names them.
TEST_P(Clerks, LinesOfAKilledWindowArePaidToNobodyAndTheBatchWindowRemovesThem) {
  OtherClerk bob(asBob([](OtherClerk& me) {
    enterDayAt(23.40, [&me] {
      me.say("line " + std::to_string(PRTH.TimesheetID));
      for (;;) ::pause();   // the power goes off here
    });
    ui::Script s;
    s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "15").press("?Insert");
    s.run(openNewTimesheet);
    me.say("script: " + s.failure());
  }));
  ASSERT_TRUE(bob.started());
  const std::string said = bob.hear();
  ASSERT_EQ(said.rfind("line ", 0), 0u) << said;
  const unsigned long left = std::stoul(said.substr(5));
  bob.kill();

  host::Company co;
  signOn(co);
  ASSERT_EQ(linesOf(left), (std::vector<std::string>{"15 8.00 23.40"}));
  const unsigned long pats = saveTimesheet(19, 23.40);
  EXPECT_NE(pats, left);
  EXPECT_EQ(linesOf(pats), (std::vector<std::string>{"19 8.00 23.40"}));

  // The server sees the killed program's session end soon after it is gone.
  data::TimesheetNumberTaken who;
  ASSERT_TRUE(data::TimesheetNumberHolder(left, who));
  EXPECT_EQ(who.user, "BOB");
  for (auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
       data::SessionRuns(who.session) != 0 && std::chrono::steady_clock::now() < limit;)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  {
    ui::Script s;
    s.answer("Unsaved Timesheet Lines Removed", "OK");
    s.on("BrowsePRBatch").close();
    s.run([] { BrowsePRBatch(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("|Employee 15 (Pat Worker15): 1 line, 8.00 hours, $187.20 pay, entered by BOB on "));
  }
  EXPECT_TRUE(linesOf(left).empty());

  ui::Script s;
  EXPECT_TRUE(post(s));
  const std::vector<Check> checks = checksOf(19);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].gross, rt::Decimal::fromRaw(18720, 2));
  EXPECT_EQ(checks[0].hours, (std::vector<std::string>{"8.00"}));
  EXPECT_TRUE(checksOf(15).empty());
  host::signOff();
}

// Bob's new timesheet window has stored a line of employee 15 (8 hours at 23.40) when Ann opens the
// batch window. While the window's start-up work is between its reads, Bob presses OK and his program
// is killed at once. His saved timesheet keeps its line, nothing is said to be removed, and the batch
// posts 8 x 23.40 = 187.20 to employee 15.
TEST_P(Clerks, ATimesheetSavedJustBeforeItsProgramEndsKeepsItsLinesWhenTheBatchWindowOpens) {
  OtherClerk bob(asBob([](OtherClerk& me) {
    enterDayAt(23.40, [&me] {
      me.say("line " + std::to_string(PRTH.TimesheetID));
      me.hear();
    });
    ui::Script s;
    s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "15").press("?Insert").press("?OK");
    s.run(openNewTimesheet);
    me.say(s.ok() ? "saved" : "script: " + s.failure());
    for (;;) ::pause();   // the power goes off here
  }));
  ASSERT_TRUE(bob.started());
  const std::string said = bob.hear();
  ASSERT_EQ(said.rfind("line ", 0), 0u) << said;
  const unsigned long bobs = std::stoul(said.substr(5));

  host::Company co;
  signOn(co);
  int pauses = 0;
  cvnpr::RemoveUnsavedLinesPause = [&] {
    if (pauses++) return;
    bob.say("press OK");
    EXPECT_EQ(bob.hear(), "saved");
    data::TimesheetNumberTaken who;
    ASSERT_TRUE(data::TimesheetNumberHolder(bobs, who));
    bob.kill();
    // the server sees the killed program's session end soon after it is gone
    for (auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
         data::SessionRuns(who.session) != 0 && std::chrono::steady_clock::now() < limit;)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  };
  struct Unpause {
    ~Unpause() { cvnpr::RemoveUnsavedLinesPause = {}; }
  } unpause;
  {
    ui::Script s;
    s.on("BrowsePRBatch").close();
    openBatchWindow(s);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(s.messages().empty()) << s.messages()[0].text;
  }
  EXPECT_EQ(linesOf(bobs), (std::vector<std::string>{"15 8.00 23.40"}));
  ui::Script s;
  EXPECT_TRUE(post(s));
  const std::vector<Check> checks = checksOf(15);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].gross, rt::Decimal::fromRaw(18720, 2));
  EXPECT_EQ(checks[0].hours, (std::vector<std::string>{"8.00"}));
  host::signOff();
}

// Ann posts batch 1 while Bob saves a timesheet: his window has stored a line of 8 hours at 29.00
// (232.00) and presses OK at the moment given. Saved before the posting reads the batch, Bob's
// timesheet is posted and counted; saved once the posting has read it (the embedded store makes
// Bob's OK wait for the posting's end, the server lets it through meanwhile), it stays in the batch,
// unposted, and the next posting pays it. The message counts what was paid, as a clerk adds it up:
// Ann's 8 x 23.40 = 187.20 and Bob's 232.00.
TEST_P(Clerks, ATimesheetSavedDuringAPostingIsPostedAndCountedOrLeftForTheNextOne) {
  const struct {
    bool beforeTheRead;
    std::uint16_t employee;
    const char* posted;   // the message of Ann's posting
    const char* next;     // of the next posting; blank: nothing left to post
  } cases[] = {
      {true, 15, "Posted 1 batch with 2 timesheets.|Total gross pay: $419.20.", ""},
      {false, 17, "Posted 1 batch with 1 timesheet.|Total gross pay: $187.20.",
       "Posted 1 batch with 1 timesheet.|Total gross pay: $232.00."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.beforeTheRead ? "saved before the posting reads the batch" : "saved after it");
    const std::uint16_t employee = c.employee;
    OtherClerk bob(asBob([employee](OtherClerk& me) {
      enterDayAt(29, [&me] {
        me.say("line");
        me.hear();
      });
      ui::Script s;
      s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", std::to_string(employee)).press("?Insert").press("?OK");
      s.run(openNewTimesheet);
      me.say(s.ok() ? "saved" : "script: " + s.failure());
    }));
    ASSERT_TRUE(bob.started());
    ASSERT_EQ(bob.hear(), "line");

    host::Company co;
    signOn(co);
    saveTimesheet(19, 23.40);
    int calls = 0;
    auto pressOk = [&] {
      if (calls++) return;
      bob.say("press OK");
      if (c.beforeTheRead) EXPECT_EQ(bob.hear(), "saved");
    };
    if (c.beforeTheRead) cvnpr::BeforePostingHandOff = pressOk;
    else suite::setPostingEntriesReadHook(pressOk);
    struct Unhook {
      ~Unhook() {
        cvnpr::BeforePostingHandOff = {};
        suite::setPostingEntriesReadHook({});
      }
    } unhook;
    ui::Script s;
    EXPECT_TRUE(post(s));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(s.shown(c.posted));
    if (!c.beforeTheRead) EXPECT_EQ(bob.hear(), "saved");
    EXPECT_TRUE(bob.wait());
    const std::vector<Check> now = checksOf(employee);
    EXPECT_EQ(now.size(), c.beforeTheRead ? 1u : 0u);
    if (*c.next) {
      db::OpenTables t({&PRTH1.file()});
      PRTH1.BatchID = "1";
      PRTH1.EmployeeID = employee;
      EXPECT_TRUE(db::get(PRTH1.KEYBATCHEMPLOYEE));   // still in its batch
      ui::Script again;
      EXPECT_TRUE(post(again));
      EXPECT_TRUE(again.shown(c.next));
    }
    const std::vector<Check> paid = checksOf(employee);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].gross, rt::Decimal::fromRaw(23200, 2));
    host::signOff();
  }
  // Employee 19 was paid once by each of the two postings of Ann's timesheets.
  host::Company co;
  signOn(co);
  const std::vector<Check> anns = checksOf(19);
  ASSERT_EQ(anns.size(), 2u);
  EXPECT_EQ(anns[0].gross, rt::Decimal::fromRaw(18720, 2));
  EXPECT_EQ(anns[1].gross, rt::Decimal::fromRaw(18720, 2));
  host::signOff();
}

// Bob deletes the only line of his saved timesheet for employee 17, and his program ends with the
// window open (what the window's commands stored stays: only its Cancel puts it back); Ann posts the
// batch. The posting names that timesheet, and Ann leaves it out: no check for employee 17, whose
// timesheet stays in the batch, and employee 19's 8 x 23.40 = 187.20 is posted.
TEST_P(Clerks, ATimesheetAnotherClerkLeftWithoutLinesIsNamedAndLeftOut) {
  OtherClerk bob(asBob([](OtherClerk& me) {
    const unsigned long id = saveTimesheet(17, 29);
    ui::Script s;
    s.on("UpdatePRTimHd").press("?Delete").answer("Confirm Delete", "&Yes").post(ui::Event::CloseDown);
    s.run([id] {
      db::OpenTables t({&PRB.file(), &PRTH.file()});
      PRB.BatchID = 1;
      db::get(PRB.KEYBATCHID);
      PRTH.TimesheetID = static_cast<std::uint32_t>(id);
      db::get(PRTH.KEYTIMESHEETID);
      GLOBALREQUEST = 2;
      UpdatePRTimHd();
    });
    me.say(s.ok() ? "done" : "script: " + s.failure());
  }));
  ASSERT_TRUE(bob.started());
  ASSERT_EQ(bob.hear(), "done");
  EXPECT_TRUE(bob.wait());

  host::Company co;
  signOn(co);
  saveTimesheet(19, 23.40);
  ui::Script s;
  s.answer("Timesheets Without Lines", "&Leave Out");
  EXPECT_TRUE(post(s));
  EXPECT_TRUE(s.shown("This timesheet has no lines:||(17) Pat Worker17 in batch 1||Posted, it would be a check of $0.00."));
  EXPECT_TRUE(checksOf(17).empty());
  const std::vector<Check> checks = checksOf(19);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].gross, rt::Decimal::fromRaw(18720, 2));
  db::OpenTables t({&PRTH1.file()});
  PRTH1.BatchID = "1";
  PRTH1.EmployeeID = 17;
  EXPECT_TRUE(db::get(PRTH1.KEYBATCHEMPLOYEE));   // still in its batch
  host::signOff();
}

// Bob has Ann's saved timesheet of an employee (8 hours at 23.40) open in Change while Ann posts
// batch 1. Bob presses Insert while the posting runs: refused at once, the batch is being posted, and
// his line editor never opens. Or his line editor was open when the posting began and he stores 8
// hours at 29.00 once the posting has posted that timesheet: his line is kept in a new open timesheet
// of the employee in batch 1, he is told where, and the next posting pays it. Either way nothing is
// left under the posted timesheet's number: the posting pays 8 x 23.40 = 187.20, and Bob's line
// 8 x 29.00 = 232.00 the next one.
TEST_P(Clerks, ALineTypedIntoATimesheetWhoseBatchIsBeingPostedIsRefusedOrKept) {
  for (bool editorOpen : {false, true}) {
    SCOPED_TRACE(editorOpen ? "line editor open when the posting began" : "Insert pressed while it runs");
    const std::uint16_t employee = editorOpen ? 17 : 15;
    unsigned long anns = 0;
    {
      host::Company co;
      signOn(co);
      anns = saveTimesheet(employee, 23.40);
      host::signOff();
    }
    ASSERT_NE(anns, 0u);
    OtherClerk bob(asBob([anns, editorOpen](OtherClerk& me) {
      // F1 holds the window until the test says go on
      struct Pause : rt::Launcher {
        OtherClerk& me;
        explicit Pause(OtherClerk& m) : me(m) {}
        int launch(const rt::LaunchRequest&) override {
          me.say("waiting");
          me.hear();
          return rt::launchResult::Ok;
        }
      } pause(me);
      rt::ScopedLauncher scoped(pause);
      int editors = 0;
      cvnpr::RegisterExport("UpdatePRTimDetDaily", "", [&] {
        ++editors;
        if (editorOpen) {
          me.say("editing");
          me.hear();
        }
        db::primeAutoNumber(PRTD.KEYDETAILID);
        PRTD.EmployeeID = PRTH.EmployeeID;
        PRTD.RecordType = 1;
        PRTD.DetailType = "G/L Account";
        PRTD.GLAccount = "5000";
        PRTD.Date = static_cast<long>(PRTH.EndDate);
        PRTD.RegHours = 8;
        PRTD.RegRate = 29;
        GLOBALRESPONSE = db::add(PRTD.file()) ? 1 : 2;
        cvnpr::RecalcTotals = 1;
      });
      ui::Script s;
      if (editorOpen) s.on("UpdatePRTimHd").press("?Insert");
      else s.on("UpdatePRTimHd").key(ui::Key::F1).press("?Insert").key(ui::Key::F1).press("?Cancel");
      s.run([anns] {
        db::OpenTables t({&PRB.file(), &PRTH.file()});
        PRB.BatchID = 1;
        db::get(PRB.KEYBATCHID);
        PRTH.TimesheetID = static_cast<std::uint32_t>(anns);
        db::get(PRTH.KEYTIMESHEETID);
        GLOBALREQUEST = 2;
        UpdatePRTimHd();
      });
      std::string said = "editors " + std::to_string(editors);
      for (const auto& m : s.messages()) said += " | " + m.caption + ": " + m.text;
      me.say(said);
    }));
    ASSERT_TRUE(bob.started());
    ASSERT_EQ(bob.hear(), editorOpen ? "editing" : "waiting");

    host::Company co;
    signOn(co);
    int calls = 0;
    suite::setPostingEntryPostedHook([&] {
      if (calls++) return;
      bob.say("go on");
      if (editorOpen) std::this_thread::sleep_for(std::chrono::milliseconds(700));   // his line is stored meanwhile
      else EXPECT_EQ(bob.hear(), "waiting");   // his Insert was answered
    });
    struct Unhook {
      ~Unhook() { suite::setPostingEntryPostedHook({}); }
    } unhook;
    ui::Script p;
    EXPECT_TRUE(post(p));
    EXPECT_TRUE(p.shown("Posted 1 batch with 1 timesheet.|Total gross pay: $187.20.")) << testing::PrintToString(p.transcript());
    if (!editorOpen) bob.say("go on");
    const std::string said = bob.hear();
    EXPECT_TRUE(bob.wait());
    EXPECT_TRUE(linesOf(anns).empty());
    const unsigned long kept = storedTimesheetOf(employee);
    if (!editorOpen) {
      // and his Cancel, once the posting is done, says it was posted
      EXPECT_EQ(said, "editors 0 | Batch Being Posted: No line can be entered in this timesheet now: its batch (1) is "
                      "being posted by ABC.|The timesheet is posted with the lines it holds.  Nothing was entered here. | "
                      "Timesheet Posted: Timesheet " + std::to_string(anns) + " of employee 15 (Pat Worker15) in batch 1 "
                      "was posted (or deleted) by another user while this window was open, with the lines it held "
                      "then.|Nothing more can be entered or saved in it; this window is closed.");
      EXPECT_EQ(kept, 0u);
    } else {
      EXPECT_EQ(said, "editors 1 | Timesheet Posted: Timesheet " + std::to_string(anns) + " of employee 17 (Pat "
                      "Worker17) in batch 1 was posted (or deleted) by another user while this window was open.|The "
                      "line entered after the posting read it (8.00 hours, $232.00 pay) is kept in timesheet " +
                      std::to_string(kept) + " of batch 1, for the next posting.|This window is closed.");
      ASSERT_NE(kept, 0u);
      EXPECT_NE(kept, anns);
      EXPECT_EQ(linesOf(kept), (std::vector<std::string>{"17 8.00 29.00"}));
      ui::Script next;
      EXPECT_TRUE(post(next));
      EXPECT_TRUE(next.shown("Posted 1 batch with 1 timesheet.|Total gross pay: $232.00."));
    }
    std::vector<std::string> gross;
    for (const Check& c : checksOf(employee)) gross.push_back(c.gross.toString(2));
    EXPECT_EQ(gross, editorOpen ? (std::vector<std::string>{"187.20", "232.00"}) : (std::vector<std::string>{"187.20"}));
    host::signOff();
  }
}

// Bob's program is killed once his line editor stored 8 hours at 29.00 in Ann's timesheet of
// employee 17 while she posted batch 1 (after the posting read it), before his window could keep the
// line elsewhere. The posting paid 8 x 23.40 = 187.20; Payroll Processing then removes Bob's line left
// under the posted timesheet's number and names it (8.00 hours, 8 x 29.00 = 232.00 pay).
TEST_P(Clerks, ALineLeftUnderAPostedTimesheetByAKilledWindowIsRemovedAndNamed) {
  unsigned long anns = 0;
  {
    host::Company co;
    signOn(co);
    anns = saveTimesheet(17, 23.40);
    host::signOff();
  }
  {
    // Payroll Processing opened once her program ended: her number is settled (its timesheet stored)
    host::Company co;
    signOn(co);
    ui::Script s;
    s.on("BrowsePRBatch").close();
    openBatchWindow(s);
    ASSERT_TRUE(s.ok()) << s.failure();
    host::signOff();
  }
  ASSERT_NE(anns, 0u);
  OtherClerk bob(asBob([anns](OtherClerk& me) {
    cvnpr::RegisterExport("UpdatePRTimDetDaily", "", [&] {
      me.say("editing");
      me.hear();
      db::primeAutoNumber(PRTD.KEYDETAILID);
      PRTD.EmployeeID = PRTH.EmployeeID;
      PRTD.RecordType = 1;
      PRTD.DetailType = "G/L Account";
      PRTD.GLAccount = "5000";
      PRTD.Date = static_cast<long>(PRTH.EndDate);
      PRTD.RegHours = 8;
      PRTD.RegRate = 29;
      me.say(db::add(PRTD.file()) ? "stored" : "not stored");
      for (;;) ::pause();   // the power goes off here
    });
    ui::Script s;
    s.on("UpdatePRTimHd").press("?Insert");
    s.run([anns] {
      db::OpenTables t({&PRB.file(), &PRTH.file()});
      PRB.BatchID = 1;
      db::get(PRB.KEYBATCHID);
      PRTH.TimesheetID = static_cast<std::uint32_t>(anns);
      db::get(PRTH.KEYTIMESHEETID);
      GLOBALREQUEST = 2;
      UpdatePRTimHd();
    });
  }));
  ASSERT_TRUE(bob.started());
  ASSERT_EQ(bob.hear(), "editing");
  host::Company co;
  signOn(co);
  int calls = 0;
  suite::setPostingEntryPostedHook([&] {
    if (calls++) return;
    bob.say("go on");
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
  });
  struct Unhook {
    ~Unhook() { suite::setPostingEntryPostedHook({}); }
  } unhook;
  ui::Script p;
  EXPECT_TRUE(post(p));
  EXPECT_TRUE(p.shown("Total gross pay: $187.20."));
  EXPECT_EQ(bob.hear(), "stored");
  bob.kill();
  ASSERT_EQ(linesOf(anns), (std::vector<std::string>{"17 8.00 29.00"}));
  {
    ui::Script s;
    s.answer("Unsaved Timesheet Lines Removed", "OK");
    s.on("BrowsePRBatch").close();
    openBatchWindow(s);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("|Employee 17 (Pat Worker17): 1 line, 8.00 hours, $232.00 pay, entered by ABC on "))
        << testing::PrintToString(s.transcript());
  }
  EXPECT_TRUE(linesOf(anns).empty());
  {
    // said once: the next opening says nothing
    ui::Script s;
    s.on("BrowsePRBatch").close();
    openBatchWindow(s);
    EXPECT_TRUE(s.messages().empty()) << s.messages()[0].text;
  }
  host::signOff();
}

// The same for a job timesheet: Ann's job timesheet of J200 (employee 17, 8 hours at 29.00) is open
// in Bob's program, his line editor open, when Ann posts batch 1; he stores 8 hours of employee 19 at
// 23.40 once the posting has posted the batch's timesheet. The posting pays 8 x 29.00 = 232.00; his
// line, not attached to a timesheet yet, is kept in a new job timesheet of J200 in batch 1 and in
// employee 19's timesheet of the batch, and he is told where. Nothing stays under the posted job
// timesheet's number, and the next posting pays his line (8 x 23.40 = 187.20) without anyone opening
// the kept job timesheet.
TEST_P(Clerks, ALineTypedIntoAJobTimesheetWhoseBatchIsPostedIsKept) {
  unsigned long anns = 0;
  {
    host::Company co;
    signOn(co);
    enterJobLineAt(17, 29, [&] { anns = PRTHJ.JobTimesheetID; });
    ui::Script s;
    s.on("BrowsePRBatch").tab("?SHEET1", 2).press("?INSERT:2");
    s.on("UpdatePRTimHdJob").type("?PRTHJ:JobID", "J200").press("?Insert").press("?OK");
    s.on("BrowsePRBatch").close();
    openBatchWindow(s);
    ASSERT_TRUE(s.ok()) << s.failure();
    host::signOff();
  }
  ASSERT_NE(anns, 0u);
  OtherClerk bob(asBob([](OtherClerk& me) {
    int editors = 0;
    enterJobLineAt(19, 23.40, {}, [&] {
      ++editors;
      me.say("editing");
      me.hear();
    });
    ui::Script s;
    s.on("UpdatePRTimHdJob").press("?Insert");
    s.run([] {
      db::OpenTables tables({&PRB.file(), &PRTHJ.file()});
      PRB.BatchID = 1;
      db::get(PRB.KEYBATCHID);
      PRTHJ.BatchID = "1";
      PRTHJ.JobID = "J200";
      db::get(PRTHJ.KEYBATCHJOB);
      GLOBALREQUEST = 2;
      UpdatePRTimHdJob();
    });
    std::string said = "editors " + std::to_string(editors);
    for (const auto& m : s.messages()) said += " | " + m.caption + ": " + m.text;
    me.say(said);
  }));
  ASSERT_TRUE(bob.started());
  ASSERT_EQ(bob.hear(), "editing");
  host::Company co;
  signOn(co);
  int calls = 0;
  suite::setPostingEntryPostedHook([&] {
    if (calls++) return;
    bob.say("go on");
    std::this_thread::sleep_for(std::chrono::milliseconds(700));   // his line is stored meanwhile
  });
  struct Unhook {
    ~Unhook() { suite::setPostingEntryPostedHook({}); }
  } unhook;
  ui::Script p;
  EXPECT_TRUE(post(p));
  EXPECT_TRUE(p.shown("Posted 1 batch with 1 timesheet.|Total gross pay: $232.00.")) << testing::PrintToString(p.transcript());
  const std::string said = bob.hear();
  EXPECT_TRUE(bob.wait());
  EXPECT_TRUE(jobLinesOf(anns).empty());
  unsigned long kept = 0;
  {
    db::OpenTables t({&PRTHJ.file()});
    PRTHJ.BatchID = "1";
    PRTHJ.JobID = "J200";
    if (db::get(PRTHJ.KEYBATCHJOB)) kept = PRTHJ.JobTimesheetID;
  }
  ASSERT_NE(kept, 0u);
  EXPECT_NE(kept, anns);
  // kept where the next posting finds it: in employee 19's timesheet of the batch, as an OK would
  EXPECT_EQ(jobLinesOf(kept), (std::vector<std::string>{"19 8.00 23.40 attached"}));
  EXPECT_NE(storedTimesheetOf(19), 0u);
  EXPECT_EQ(said, "editors 1 | Timesheet Posted: Job timesheet " + std::to_string(anns) + " of job J200 in batch 1 was "
                  "posted (or deleted) by another user while this window was open.|The line entered after the posting "
                  "read it (8.00 hours, $187.20 pay) is kept in job timesheet " + std::to_string(kept) + " of batch 1, "
                  "for the next posting.|This window is closed.");
  // and the next posting pays it, with nobody opening the job timesheet: 8 x 23.40 = 187.20
  ui::Script next;
  EXPECT_TRUE(post(next));
  EXPECT_TRUE(next.shown("Posted 1 batch with 1 timesheet.|Total gross pay: $187.20.")) << testing::PrintToString(next.transcript());
  std::vector<std::string> gross;
  for (const Check& c : checksOf(19)) gross.push_back(c.gross.toString(2) + " " + (c.hours.empty() ? "" : c.hours[0]));
  EXPECT_EQ(gross, (std::vector<std::string>{"187.20 8.00"}));
  host::signOff();
}

// Bob and Ann each have Print Paychecks open, in programs of their own: neither keeps the other out
// by opening it. The mark goes with the check run: while Ann prints checks, Bob's run is refused and
// he is told by name that she is printing checks; once she has finished, his run starts.
TEST_P(Clerks, PrintPaychecksOpenInTwoProgramsKeepsNobodyOutUntilChecksArePrinted) {
  OtherClerk bob(asBob([](OtherClerk& me) {
    ui::Script s;
    // the window stays open while the training video plays: Bob's program answers the test meanwhile
    auto misc = suite::setMiscHandler([&](const suite::MiscCall&) {
      me.say("open");
      for (std::string line = me.hear(); line == "print"; line = me.hear()) {
        const std::size_t before = s.messages().size();
        const bool refused = cvnpr::AnotherPostingInProcess("Paychecks");   // as his check run starts
        std::string said = refused ? "refused" : "printing";
        for (std::size_t i = before; i < s.messages().size(); ++i) said += " | " + s.messages()[i].text;
        if (!refused) cvnpr::WriteOwnPostingMark("");   // his run is over
        me.say(said);
      }
    });
    s.on("PaycheckOptions").press("Play training video");
    s.answer("Another Posting In Process", "OK");
    s.on("PaycheckOptions").press("&Cancel");
    s.run([] { cvnpr::PaycheckOptions(); });
    suite::setMiscHandler(misc);
    std::string said = s.ok() ? "closed" : "script: " + s.failure();
    std::replace(said.begin(), said.end(), '\n', ' ');
    me.say(said);
  }));
  ASSERT_TRUE(bob.started());
  ASSERT_EQ(bob.hear(), "open");

  host::Company co;
  signOn(co);
  ui::Script ann;
  bool refused = true;
  ann.run([&] {
    db::OpenTables t({&USR.file()});
    refused = cvnpr::AnotherPostingInProcess("Paychecks");   // Ann's check run starts
  });
  EXPECT_FALSE(refused) << (ann.messages().empty() ? "" : ann.messages()[0].text);
  bob.say("print");
  EXPECT_EQ(bob.hear(), "refused | Right now ABC is printing checks.  You may print checks when their check run is complete.");
  EXPECT_EQ(cvnpr::WriteOwnPostingMark(""), 0);   // Ann's run is over
  bob.say("print");
  EXPECT_EQ(bob.hear(), "printing");
  bob.say("close");
  EXPECT_EQ(bob.hear(), "closed");
  EXPECT_TRUE(bob.wait());
  host::signOff();
}

// Two job timesheets opened at once in two programs hold numbers of their own: Bob's Cancel takes
// only his line, though Ann's window holds hers unsaved, and Ann's OK attaches only hers.
TEST_P(Clerks, JobTimesheetsOpenedAtOnceCancelFirst) {
  unsigned long anns = 0, bobs = 0;
  twoJobTimesheetsAtOnce(true, anns, bobs);
  expectOnlyAnnsLinePaid(anns, bobs);
}

// The same with Ann's OK before Bob's Cancel: her OK does not attach his line to employee 15's
// timesheet, and his Cancel leaves her saved line alone.
TEST_P(Clerks, JobTimesheetsOpenedAtOnceSaveFirst) {
  unsigned long anns = 0, bobs = 0;
  twoJobTimesheetsAtOnce(false, anns, bobs);
  expectOnlyAnnsLinePaid(anns, bobs);
}

// Bob's program is killed after his new job timesheet for J100 stored a line of employee 15 (8 hours
// at 23.40); until then the batch window Ann opens leaves that line alone. Ann saves employee 19's timesheet with 8 hours at 23.40 on job J200, which makes J200's
// job timesheet, and saves that job timesheet once more. It never takes the killed window's number:
// the batch window then removes Bob's line and names it, and the batch posts 8 x 23.40 = 187.20 to
// employee 19 and nothing to employee 15.
TEST_P(Clerks, LinesOfAKilledJobTimesheetWindowArePaidToNobodyAndRemoved) {
  OtherClerk bob(asBob([](OtherClerk& me) {
    enterJobLineAt(15, 23.40, [&me] {
      me.say("line " + std::to_string(PRTHJ.JobTimesheetID));
      for (;;) ::pause();   // the power goes off here
    });
    ui::Script s;
    s.on("BrowsePRBatch").tab("?SHEET1", 2).press("?INSERT:2");
    s.on("UpdatePRTimHdJob").type("?PRTHJ:JobID", "J100").press("?Insert");
    openBatchWindow(s);
    me.say("script: " + s.failure());
  }));
  ASSERT_TRUE(bob.started());
  const std::string said = bob.hear();
  ASSERT_EQ(said.rfind("line ", 0), 0u) << said;
  const unsigned long left = std::stoul(said.substr(5));

  host::Company co;
  signOn(co);
  {
    // while Bob's window is open the batch window leaves its line alone
    ui::Script s;
    s.on("BrowsePRBatch").close();
    openBatchWindow(s);
    ASSERT_TRUE(s.ok()) << s.failure();
  }
  ASSERT_EQ(jobLinesOf(left), (std::vector<std::string>{"15 8.00 23.40"}));
  bob.kill();
  cvnpr::RegisterExport("UpdatePRTimDetDaily", "", [] {
    db::primeAutoNumber(PRTD.KEYDETAILID);
    PRTD.EmployeeID = PRTH.EmployeeID;
    PRTD.RecordType = 1;
    PRTD.DetailType = "Job";
    PRTD.JobID = "J200";
    PRTD.Date = static_cast<long>(PRTH.EndDate);
    PRTD.RegHours = 8;
    PRTD.RegRate = 23.40;
    GLOBALRESPONSE = db::add(PRTD.file()) ? 1 : 2;
    cvnpr::RecalcTotals = 1;
  });
  ui::Script t;
  t.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "19").press("?Insert").press("?OK");
  t.run(openNewTimesheet);
  ASSERT_TRUE(t.ok()) << t.failure();
  unsigned long j200 = 0;
  {
    db::OpenTables tables({&PRTHJ.file()});
    PRTHJ.BatchID = "1";
    PRTHJ.JobID = "J200";
    ASSERT_TRUE(db::get(PRTHJ.KEYBATCHJOB));
    j200 = PRTHJ.JobTimesheetID;
  }
  EXPECT_NE(j200, left);
  // J200's job timesheet saved again, as the batch window's Change opens it
  ui::Script j;
  j.on("UpdatePRTimHdJob").press("?OK");
  j.run([] {
    db::OpenTables tables({&PRB.file(), &PRTHJ.file()});
    PRB.BatchID = 1;
    db::get(PRB.KEYBATCHID);
    PRTHJ.BatchID = "1";
    PRTHJ.JobID = "J200";
    db::get(PRTHJ.KEYBATCHJOB);
    GLOBALREQUEST = 2;
    UpdatePRTimHdJob();
  });
  ASSERT_TRUE(j.ok()) << j.failure();
  EXPECT_EQ(jobLinesOf(j200), (std::vector<std::string>{"19 8.00 23.40 attached"}));

  // The server sees the killed program's session end soon after it is gone.
  data::TimesheetNumberTaken who;
  ASSERT_TRUE(data::JobTimesheetNumberHolder(left, who));
  EXPECT_EQ(who.user, "BOB");
  for (auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
       data::SessionRuns(who.session) != 0 && std::chrono::steady_clock::now() < limit;)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  {
    ui::Script s;
    s.answer("Unsaved Timesheet Lines Removed", "OK");
    s.on("BrowsePRBatch").close();
    openBatchWindow(s);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("|Job J100 (Main Street), employee 15 (Pat Worker15): 1 line, 8.00 hours, $187.20 pay, entered by BOB on "));
  }
  EXPECT_TRUE(jobLinesOf(left).empty());

  ui::Script s;
  EXPECT_TRUE(post(s));
  const std::vector<Check> checks = checksOf(19);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].gross, rt::Decimal::fromRaw(18720, 2));
  EXPECT_TRUE(checksOf(15).empty());
  host::signOff();
}

}  // namespace

namespace {

// The cases that need a server: its connections, its restarts.
class ClerksOnServer : public Clerks {
 protected:
  pgtest::Server& server() { return *pgtest::Server::get(); }
  // Ends the connection that holds the lock of session `session`, as the server's administrator would.
  void endLockConnection(std::uint32_t session) {
    server().sql(database_, "SELECT count(pg_terminate_backend(pid)) FROM pg_locks WHERE locktype = 'advisory' AND "
                            "classid = 730091002 AND objid = " + std::to_string(session) + " AND granted");
  }
  void TearDown() override {
    if (pgtest::Server* s = pgtest::Server::get()) s->start();
    Clerks::TearDown();
  }
};

INSTANTIATE_TEST_SUITE_P(Server, ClerksOnServer, ::testing::Values(ClerksStore::Postgres),
                         [](const ::testing::TestParamInfo<ClerksStore>&) { return std::string("Postgres"); });

// The timesheet of `employee` in batch 1: its number, 0 when none is stored.
unsigned long storedTimesheetOf(std::uint16_t employee) {
  db::OpenTables t({&PRTH1.file()});
  PRTH1.BatchID = "1";
  PRTH1.EmployeeID = employee;
  return db::get(PRTH1.KEYBATCHEMPLOYEE) ? static_cast<unsigned long>(PRTH1.TimesheetID) : 0;
}

}  // namespace

// Ann's program loses its connection to the server while her new timesheet holds one line: the server
// ends the connection that holds her session's lock, or the server restarts. Her program takes its
// session back by itself; Bob's Payroll Processing, opened once it has, leaves her window's line
// alone, and her OK saves both lines she typed: 2 x 8 hours at 23.40.
TEST_P(ClerksOnServer, AnOpenTimesheetKeepsItsLinesWhenItsProgramsConnectionGoes) {
  enum class Fault { LockConnectionEnded, ServerRestarted };
  const std::pair<Fault, std::uint16_t> cases[] = {{Fault::LockConnectionEnded, 15}, {Fault::ServerRestarted, 17}};
  for (const auto& c : cases) {
    const Fault fault = c.first;
    const std::uint16_t employee = c.second;
    SCOPED_TRACE(fault == Fault::LockConnectionEnded ? "lock connection ended" : "server restarted");
    OtherClerk bob(asBob([](OtherClerk& me) {
      me.say("ready");
      const auto anns = static_cast<std::uint32_t>(std::stoul(me.hear()));
      // Ann's program holds its session again (it does not wait for anything of Ann's to happen)
      int runs = 0;
      for (auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
           (runs = data::SessionRuns(anns)) != 1 && std::chrono::steady_clock::now() < limit;)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ui::Script s;
      s.on("BrowsePRBatch").close();
      openBatchWindow(s);
      std::string said = "runs " + std::to_string(runs) + (s.ok() ? "" : ", " + s.failure());
      for (const auto& m : s.messages()) said += ", " + m.caption;
      me.say(said);
    }));
    ASSERT_TRUE(bob.started());
    ASSERT_EQ(bob.hear(), "ready");
    host::Company co;
    signOn(co);
    const std::uint32_t anns = data::CurrentSession();
    int lines = 0;
    unsigned long number = 0;
    std::string bobSaw;
    enterDayAt(23.40, [&] {
      if (++lines != 1) return;
      number = PRTH.TimesheetID;
      if (fault == Fault::LockConnectionEnded) {
        endLockConnection(anns);
      } else {
        ASSERT_TRUE(server().stop());
        ASSERT_TRUE(server().start());
      }
      bob.say(std::to_string(anns));
      bobSaw = bob.hear();
    });
    ui::Script s;
    s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", std::to_string(employee)).press("?Insert").press("?Insert").press("?OK");
    s.run(openNewTimesheet);
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(bobSaw, "runs 1");   // no message: nothing removed
    const std::string line = std::to_string(employee) + " 8.00 23.40";
    EXPECT_EQ(linesOf(number), (std::vector<std::string>{line, line}));
    EXPECT_EQ(storedTimesheetOf(employee), number);
    EXPECT_EQ(data::CurrentSession(), anns);
    EXPECT_TRUE(bob.wait());
    host::signOff();
  }
}

// Ann's program cannot reach the server for longer than Bob's program waits for a session to take its
// lock back (Bob waits no time here): Bob's Payroll Processing counts her session ended and removes
// the line of her open timesheet, and says so. When Ann's program reaches the server again it knows:
// her window takes no further line and its OK saves nothing, each saying why, and Cancel leaves no
// line behind. Her program works on under a new session: her next timesheet (employee 19, 8 hours at
// 23.40) is saved.
TEST_P(ClerksOnServer, AWindowWhoseSessionAnotherProgramEndedSavesNothingAndSaysSo) {
  OtherClerk bob(asBob([](OtherClerk& me) {
    data::SetEndedSessionGrace(0);
    me.say("ready");
    me.hear();
    ui::Script s;
    s.answer("Unsaved Timesheet Lines Removed", "OK");
    s.on("BrowsePRBatch").close();
    openBatchWindow(s);
    me.say(!s.ok() ? "script: " + s.failure()
                   : s.shown("|Employee 15 (Pat Worker15): 1 line, 8.00 hours, $187.20 pay, entered by ABC on ") ? "removed"
                                                                                                              : "kept");
  }));
  ASSERT_TRUE(bob.started());
  ASSERT_EQ(bob.hear(), "ready");
  host::Company co;
  signOn(co);
  const std::uint32_t anns = data::CurrentSession();
  int lines = 0;
  unsigned long number = 0;
  std::string bobSaw;
  enterDayAt(23.40, [&] {
    if (++lines != 1) return;
    number = PRTH.TimesheetID;
    db::Database::current()->suspendSessionLocks(true);   // the network between Ann and the server is cut
    bob.say("go");
    bobSaw = bob.hear();
    db::Database::current()->suspendSessionLocks(false);
  });
  ui::Script s;
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "15").press("?Insert").press("?Insert").press("?OK").press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run(openNewTimesheet);
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(bobSaw, "removed");
  EXPECT_EQ(lines, 1);   // the second Insert opened no line editor
  const std::string ended =
      "this program's session with the company ended while its connection to the company's server was lost: another "
      "program found the session ended and may have removed what it left unsaved.|The lines entered in this window "
      "before then may be gone, and the timesheet would be saved without them.  Nothing was saved.";
  EXPECT_TRUE(s.shown("No line can be entered in this timesheet: " + ended)) << testing::PrintToString(s.transcript());
  EXPECT_TRUE(s.shown("This timesheet cannot be saved: " + ended)) << testing::PrintToString(s.transcript());
  EXPECT_TRUE(linesOf(number).empty());
  EXPECT_EQ(storedTimesheetOf(15), 0u);
  EXPECT_TRUE(bob.wait());

  EXPECT_NE(data::CurrentSession(), anns);
  EXPECT_NE(data::CurrentSession(), 0u);
  const unsigned long pats = saveTimesheet(19, 23.40);
  EXPECT_EQ(linesOf(pats), (std::vector<std::string>{"19 8.00 23.40"}));
  data::TimesheetNumberTaken who;
  ASSERT_TRUE(data::TimesheetNumberHolder(pats, who));
  EXPECT_EQ(who.session, data::CurrentSession());
  host::signOff();
}

// Ann's program cannot reach the server while her new timesheet holds a line (8 hours at 23.40), and
// a program that signs on meanwhile, not waiting for her (here no time), counts her session ended:
// no Payroll Processing removes her line then. Once her program is back, her OK is refused, and her
// window's line goes at that refusal, not at a later Cancel or the next Payroll Processing.
TEST_P(ClerksOnServer, AWindowRefusedForGoodRemovesItsLinesAtTheRefusal) {
  data::SetEndedSessionGrace(0);   // the other program's, forked now
  const std::string folder = folder_;
  OtherClerk other([folder](OtherClerk& me) {
    me.hear();
    // signs on (passing over the sessions it finds ended), and goes
    host::Company theirs;
    std::string error;
    const bool on = theirs.open(folder, error) && host::signOn(theirs, "BOB", error);
    if (on) host::signOff();
    me.say(on ? "on" : error);
  });
  data::SetEndedSessionGrace(15);
  host::Company co;
  signOn(co);
  int lines = 0;
  unsigned long number = 0;
  bool ended = false;
  std::string signedOn;
  enterDayAt(23.40, [&] {
    if (++lines != 1) return;
    number = PRTH.TimesheetID;
    db::Database::current()->suspendSessionLocks(true);   // the network between Ann and the server is cut
    other.say("sign on");
    signedOn = other.hear();
    ended = other.wait();
    db::Database::current()->suspendSessionLocks(false);
  });
  struct LinesLeft : rt::Launcher {
    std::function<long()> count;
    long left = -1;
    int launch(const rt::LaunchRequest&) override {
      left = count();
      return rt::launchResult::Ok;
    }
  } linesLeft;
  linesLeft.count = [&] { return static_cast<long>(linesOf(number).size()); };
  rt::ScopedLauncher launcher(linesLeft);
  ui::Script s;
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "15").press("?Insert").press("?OK").key(ui::Key::F1).press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run(openNewTimesheet);
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(ended);
  EXPECT_EQ(signedOn, "on");
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(s.shown("This timesheet cannot be saved: ")) << testing::PrintToString(s.transcript()) << s.failure();
  EXPECT_EQ(linesLeft.left, 0);
  EXPECT_TRUE(linesOf(number).empty());
  host::signOff();
}

// Ann's check run holds the mark "Paychecks" and has printed employee 19's check when her program
// loses the server for longer than Bob's program waits (here no time). Bob's check run then clears her
// mark, says so, and prints employee 15's check. When Ann's run goes on, its posting is refused, saying
// why, and pays nothing: neither her check nor, above all, Bob's, which stays his run's to post.
TEST_P(ClerksOnServer, ACheckRunWhoseSessionAnotherProgramEndedPaysNothing) {
  {
    host::Company co;
    signOn(co);
    saveTimesheet(19, 23.40);
    saveTimesheet(15, 29);
    ui::Script p;
    ASSERT_TRUE(post(p));
    host::signOff();
  }
  // the checks the runs printed (Paid 2)
  auto printed = [](std::uint16_t employee) {
    db::OpenTables t({&PRTR.file()});
    bool ok = false;
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file()))
        if (PRTR.EmployeeID == employee) {
          PRTR.Paid = 2;
          ok = db::put(PRTR.file());
          break;
        }
    return ok;
  };
  auto paid = [](std::uint16_t employee) {
    db::OpenTables t({&PRTR.file()});
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file()))
        if (PRTR.EmployeeID == employee) return static_cast<int>(PRTR.Paid);
    return -1;
  };
  data::SetEndedSessionGrace(0);   // Bob's program's, forked now
  const std::string folder = folder_;
  OtherClerk bob([folder, printed](OtherClerk& me) {
    me.hear();
    host::Company co;
    std::string error;
    if (!co.open(folder, error) || !host::signOn(co, "BOB", error)) {
      me.say(error);
      return;
    }
    ui::Script s;
    bool refused = true;
    s.run([&] {
      db::OpenTables t({&USR.file()});
      refused = cvnpr::AnotherPostingInProcess("Paychecks");
    });
    std::string said = refused ? "refused" : "claimed";
    for (const auto& m : s.messages()) said += " | " + m.caption;
    me.say(said + (printed(15) ? ", printed" : ", not printed"));
    me.hear();
    cvnpr::WriteOwnPostingMark("");
    host::signOff();
  });
  data::SetEndedSessionGrace(15);
  host::Company co;
  signOn(co);
  {
    ui::Script s;
    bool refused = true;
    s.run([&] {
      db::OpenTables t({&USR.file()});
      refused = cvnpr::AnotherPostingInProcess("Paychecks");   // her run starts
    });
    ASSERT_FALSE(refused);
    ASSERT_EQ(cvnpr::WriteOwnPostingMark("Paychecks"), 0);
  }
  ASSERT_TRUE(printed(19));
  db::Database::current()->suspendSessionLocks(true);   // the network between Ann and the server is cut
  bob.say("go");
  EXPECT_EQ(bob.hear(), "claimed | Posting Mark Cleared, printed");
  db::Database::current()->suspendSessionLocks(false);
  ui::Script s;
  s.run([] {
    POSTTYPE = data::PostPaychecks;
    DECIMALVARIABLE = 0;
    POSTINGCONTROL();
  });
  EXPECT_NE(POSTTYPE, data::PostDone);
  POSTTYPE = 0;
  EXPECT_TRUE(s.shown("Nothing was posted: this program's session with the company ended while its connection to the "
                      "company's server was lost")) << testing::PrintToString(s.transcript());
  EXPECT_EQ(paid(15), 2);   // Bob's check: his run posts it
  EXPECT_EQ(paid(19), 2);
  bob.say("done");
  EXPECT_TRUE(bob.wait());
  cvnpr::WriteOwnPostingMark("");
  host::signOff();
}

// The company's server goes away while Ann's Print Paychecks is open, and she prints her checks: one
// message, naming the server and saying that nothing was changed (no check stamped, printed or posted).
TEST_P(ClerksOnServer, PrintChecksWhileTheServerCannotBeReachedSaysSoOnce) {
  host::Company co;
  signOn(co);
  saveTimesheet(19, 23.40);
  {
    ui::Script p;
    ASSERT_TRUE(post(p));
  }
  cvnpr::PaycheckRunState& run = cvnpr::PaycheckRun();
  run = cvnpr::PaycheckRunState{};
  cvnpr::PayQueueRow row;
  row.PAYEmpID = 19;
  row.PAYSortName = "19";
  run.PAYQueue = {row};
  run.CheckDate = rt::today();
  run.FirstCheck = rt::Decimal(5001);
  run.EarningsYear = rt::year(run.CheckDate);
  bool printed = true, stopped = false;
  ui::Script s;
  s.run([&] {
    db::OpenTables t({&USR.file(), &SYS.file(), &NET.file(), &PRE.file(), &PRTR.file(), &GLM.file()});
    stopped = server().stop();
    printed = cvnpr::RunPrintChecks();
  });
  ASSERT_TRUE(server().start());
  run = cvnpr::PaycheckRunState{};
  EXPECT_TRUE(stopped);
  EXPECT_FALSE(printed);
  std::vector<std::string> shown;
  for (const auto& m : s.messages()) shown.push_back(m.caption + ": " + m.text);
  ASSERT_EQ(shown.size(), 1u) << testing::PrintToString(shown);
  const std::regex said("Company Data Not Available: The company's data cannot be read: the company's server cannot be "
                        "reached \\(database [^\n]+ on server [^)]+\\)[^|]*\\|Nothing was changed\\.[^|]*");
  EXPECT_TRUE(std::regex_match(shown[0], said)) << shown[0];
  host::signOff();
}

// The company's server goes away while Ann's Payroll Processing is open, and she presses Post: one
// message, in words, naming the server and saying that nothing was posted and the batch is kept; not
// a message per table, nor that she may not post.
TEST_P(ClerksOnServer, PostWhileTheServerCannotBeReachedSaysSoOnce) {
  host::Company co;
  signOn(co);
  saveTimesheet(19, 23.40);
  cvnpr::PostingWindow window;
  window.tagHighlighted = [] {
    TAGQUE->TAGPTR = PRB.BatchID;
    TAGQUE.add();
    return true;
  };
  window.untagAll = [] { TAGQUE.free(); };
  window.resetWindow = [] {};
  bool posted = true, stopped = false;
  ui::Script s;
  s.run([&] {
    // the tables the batch window has open, then the server goes
    db::OpenTables t({&PRB.file(), &USR.file(), &SYS.file(), &NET.file(), &PRTH.file(), &PRTH1.file(), &PRTD.file(),
                      &PRTDA.file(), &PRTHJ.file(), &PRE.file(), &APB.file(), &PRS.file(), &PRED.file(), &ARIC.file(),
                      &JCH.file(), &PRTR.file(), &PRDET.file()});
    TAGQUE.free();
    PRB.BatchID = 1;
    db::get(PRB.KEYBATCHID);
    stopped = server().stop();
    posted = cvnpr::PostTaggedBatches(window);
    TAGQUE.free();
  });
  ASSERT_TRUE(server().start());
  EXPECT_TRUE(stopped);
  EXPECT_FALSE(posted);
  std::vector<std::string> shown;
  for (const auto& m : s.messages()) shown.push_back(m.caption + ": " + m.text);
  ASSERT_EQ(shown.size(), 1u) << testing::PrintToString(shown);
  // In words: the server named and what to do; the library's own text only on the details line.
  const std::regex said("Posting Failed: Nothing was posted: the (connection to the company's server was lost|company's "
                        "server cannot be reached) \\(database [^\n|]+ on server [^)|]+\\)\\.\\|[^|]*kept[^|]*server is "
                        "running[^|]*(\\|\\|Details: [^|]+)?");
  EXPECT_TRUE(std::regex_match(shown[0], said)) << shown[0];
  {
    // The window opened its tables while the server was down: not "File Not Open", the server's reason.
    ui::Script down;
    down.run([&] {
      stopped = server().stop();
      db::OpenTables t({&PRB.file(), &SYS.file()});
      TAGQUE.free();
      posted = cvnpr::PostTaggedBatches(window);
      TAGQUE.free();
    });
    ASSERT_TRUE(server().start());
    std::vector<std::string> fromDown;
    for (const auto& m : down.messages()) fromDown.push_back(m.caption + ": " + m.text);
    ASSERT_EQ(fromDown.size(), 1u) << testing::PrintToString(fromDown);
    EXPECT_TRUE(std::regex_match(fromDown[0], said)) << fromDown[0];
  }
  // The same from the window's Post, pressed once the server went (F1 stops it).
  struct ServerStop : rt::Launcher {
    pgtest::Server& server;
    explicit ServerStop(pgtest::Server& s) : server(s) {}
    int launch(const rt::LaunchRequest&) override { return server.stop() ? rt::launchResult::Ok : rt::launchResult::FileNotFound; }
  } serverStop(server());
  {
    rt::ScopedLauncher scoped(serverStop);
    ui::Script w;
    w.on("BrowsePRBatch").key(ui::Key::F1).press("?POST").close();
    openBatchWindow(w);
    ASSERT_TRUE(server().start());
    std::vector<std::string> fromWindow;
    for (const auto& m : w.messages()) fromWindow.push_back(m.caption + ": " + m.text);
    ASSERT_EQ(fromWindow.size(), 1u) << testing::PrintToString(fromWindow);
    EXPECT_TRUE(std::regex_match(fromWindow[0], said)) << fromWindow[0];
  }
  ui::Script again;
  EXPECT_TRUE(post(again));   // once the server is back, the batch posts: 8 x 23.40 = 187.20
  EXPECT_TRUE(again.shown("Total gross pay: $187.20."));
  host::signOff();
}

// Ann's check run holds the mark "Paychecks" when her program loses the server for longer than Bob's
// program waits (here no time); Bob's program clears her mark and takes it. When her run goes on to its
// checks, their stamps are its next write: refused, saying why, before anything is stamped or printed.
// Employee 19's transaction stays unpaid and unnumbered for whichever run prints it next.
TEST_P(ClerksOnServer, ACheckRunWhoseSessionAnotherProgramEndedStampsAndPrintsNothing) {
  {
    host::Company co;
    signOn(co);
    saveTimesheet(19, 23.40);
    ui::Script p;
    ASSERT_TRUE(post(p));
    host::signOff();
  }
  auto stamp = [] {
    db::OpenTables t({&PRTR.file()});
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file()))
        if (PRTR.EmployeeID == 19) return std::to_string(PRTR.Paid) + " " + PRTR.CheckNo.clip();
    return std::string("none");
  };
  data::SetEndedSessionGrace(0);   // Bob's program's, forked now
  const std::string folder = folder_;
  OtherClerk bob([folder](OtherClerk& me) {
    me.hear();
    host::Company co;
    std::string error;
    if (!co.open(folder, error) || !host::signOn(co, "BOB", error)) {
      me.say(error);
      return;
    }
    ui::Script s;
    bool refused = true;
    s.run([&] {
      db::OpenTables t({&USR.file()});
      refused = cvnpr::AnotherPostingInProcess("Paychecks");
    });
    std::string said = refused ? "refused" : "claimed";
    for (const auto& m : s.messages()) said += " | " + m.caption;
    me.say(said);
    me.hear();
    cvnpr::WriteOwnPostingMark("");
    host::signOff();
  });
  data::SetEndedSessionGrace(15);
  host::Company co;
  signOn(co);
  {
    ui::Script s;
    bool refused = true;
    s.run([&] {
      db::OpenTables t({&USR.file()});
      refused = cvnpr::AnotherPostingInProcess("Paychecks");   // her run starts
    });
    ASSERT_FALSE(refused);
    ASSERT_EQ(cvnpr::WriteOwnPostingMark("Paychecks"), 0);
  }
  ASSERT_EQ(stamp(), "0 ");   // posted, unpaid, no check number
  db::Database::current()->suspendSessionLocks(true);   // the network between Ann and the server is cut
  bob.say("go");
  EXPECT_EQ(bob.hear(), "claimed | Posting Mark Cleared");
  db::Database::current()->suspendSessionLocks(false);
  cvnpr::PaycheckRunState& run = cvnpr::PaycheckRun();
  run = cvnpr::PaycheckRunState{};
  cvnpr::PayQueueRow row;
  row.PAYEmpID = 19;
  row.PAYSortName = "19";
  run.PAYQueue = {row};
  run.CheckDate = rt::today();
  run.FirstCheck = rt::Decimal(5001);
  run.EarningsYear = rt::year(run.CheckDate);
  ui::Script s;
  s.run([] {
    DECIMALVARIABLE = 0;
    cvnpr::CREATEPRCPRINT();
  });
  EXPECT_TRUE(run.MarkLost);
  EXPECT_TRUE(s.shown("No check was printed: this program's session with the company ended while its connection to "
                      "the company's server was lost")) << testing::PrintToString(s.transcript());
  EXPECT_EQ(s.messages().size(), 1u);
  EXPECT_EQ(stamp(), "0 ");
  {
    db::OpenTables t({&PRCP.file()});
    EXPECT_EQ(db::records(PRCP.file()), 0);   // no check to print
  }
  run = cvnpr::PaycheckRunState{};
  bob.say("done");
  EXPECT_TRUE(bob.wait());
  cvnpr::WriteOwnPostingMark("");
  host::signOff();
}

// While the server cannot be reached, Insert under the highlighted batch says the batch cannot be read
// and why (not that no batch is highlighted), and a new timesheet's OK says why it cannot be saved and
// saves nothing; once the server is back, OK saves the timesheet with its line: 8 x 23.40 = 187.20.
// The stored timesheet changed during another outage: its OK says its lines cannot be read (not that
// it holds nothing), and once the server is back it is saved with its line again.
TEST_P(ClerksOnServer, WhileTheServerCannotBeReachedTheWindowsSaySoAndSaveNothing) {
  // F1 (the help page) stops the server, and starts it again the next time.
  struct ServerSwitch : rt::Launcher {
    pgtest::Server& server;
    explicit ServerSwitch(pgtest::Server& s) : server(s) {}
    int launch(const rt::LaunchRequest&) override {
      const bool done = server.running() ? server.stop() : server.start();
      return done ? rt::launchResult::Ok : rt::launchResult::FileNotFound;
    }
  } serverSwitch(server());
  rt::ScopedLauncher scoped(serverSwitch);
  host::Company co;
  signOn(co);
  unsigned long number = 0;
  enterDayAt(23.40, [&] { number = PRTH.TimesheetID; });
  ui::Script s;
  s.on("BrowsePRBatch").key(ui::Key::F1).press("?INSERT").key(ui::Key::F1).press("?INSERT");
  // the batch holds no timesheet yet: its first asks the period end
  s.on("SetPayPeriod").type("?PERIODENDDATE", rt::format(static_cast<long long>(kClerksEnd), "@d1")).press("?Button2");
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "15").press("?Insert").key(ui::Key::F1).press("?OK").key(ui::Key::F1).press("?OK");
  s.on("UpdatePRTimHd").press("?Cancel");   // the next new timesheet the batch window opens after OK
  s.on("BrowsePRBatch").press("?CHANGE");
  s.on("UpdatePRTimHd").key(ui::Key::F1).press("?OK").key(ui::Key::F1).press("?OK");
  s.on("BrowsePRBatch").close();
  openBatchWindow(s);
  EXPECT_TRUE(s.ok()) << s.failure();
  const auto shown = s.messages();
  std::vector<std::string> captions;
  for (const auto& m : shown) captions.push_back(m.caption + ": " + m.text);
  ASSERT_EQ(shown.size(), 3u) << testing::PrintToString(captions);
  // Each in the clerk's words: the server named and what to do, the library's own text only on the
  // details line.
  const std::string server = "the (connection to the company's server was lost|company's server cannot be reached) "
                             "\\(database [^\n|]+ on server [^)|]+\\)\\.\\|";
  const std::string advice = "Please check that the company's server is running[^|]*(\\|\\|Details: [^|]+)?";
  const std::regex batch("Batch 1 cannot be read: " + server + "No timesheet can be entered in it until it can\\.  " + advice);
  EXPECT_EQ(shown[0].caption, "Batch Not Read");
  EXPECT_TRUE(std::regex_match(shown[0].text, batch)) << shown[0].text;
  const std::regex timesheet("This timesheet cannot be saved: " + server + "Nothing was saved\\.  " + advice);
  EXPECT_EQ(shown[1].caption, "Timesheet Not Saved");
  EXPECT_TRUE(std::regex_match(shown[1].text, timesheet)) << shown[1].text;
  const std::regex unread("This timesheet cannot be saved now: its lines cannot be read: " + server +
                          "Nothing was saved\\.  " + advice);
  EXPECT_EQ(shown[2].caption, "Timesheet Not Saved");
  EXPECT_TRUE(std::regex_match(shown[2].text, unread)) << shown[2].text;
  EXPECT_EQ(linesOf(number), (std::vector<std::string>{"15 8.00 23.40"}));
  EXPECT_EQ(storedTimesheetOf(15), number);
  ui::Script p;
  EXPECT_TRUE(post(p));
  const std::vector<Check> checks = checksOf(15);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].gross, rt::Decimal::fromRaw(18720, 2));
  host::signOff();
}

// The clerk picks a line of her timesheet while the server cannot be reached, then presses OK: each
// says so once, in her words (the server named, what to do; the library's text on a details line),
// not "File System Error Getting PRTimDet" with the library's text, again and again. Once the server
// is back, OK saves both lines: 2 x 8 x 23.40 = 374.40.
TEST_P(ClerksOnServer, ATimesheetsOKWhileTheServerCannotBeReachedSaysSoOncePerPress) {
  struct ServerSwitch : rt::Launcher {
    pgtest::Server& server;
    explicit ServerSwitch(pgtest::Server& s) : server(s) {}
    int launch(const rt::LaunchRequest&) override {
      const bool done = server.running() ? server.stop() : server.start();
      return done ? rt::launchResult::Ok : rt::launchResult::FileNotFound;
    }
  } serverSwitch(server());
  rt::ScopedLauncher scoped(serverSwitch);
  host::Company co;
  signOn(co);
  unsigned long number = 0;
  enterDayAt(23.40, [&] { number = PRTH.TimesheetID; });
  ui::Script s;
  s.on("UpdatePRTimHd")
      .type("?ENTEREDEMPLOYEE", "15")
      .press("?Insert")
      .press("?Insert")
      .key(ui::Key::F1)   // the server stops
      .clickCell("?List", 1, 1)
      .press("?OK")
      .key(ui::Key::F1)   // the server is back
      .press("?OK");
  s.run(openNewTimesheet);
  if (!server().running()) server().start();
  EXPECT_TRUE(s.ok()) << s.failure();
  std::vector<std::string> shown;
  for (const auto& m : s.messages()) shown.push_back(m.caption + ": " + m.text);
  ASSERT_EQ(shown.size(), 2u) << testing::PrintToString(shown);
  const std::string server = "the (connection to the company's server was lost|company's server cannot be reached) "
                             "\\(database [^\n|]+ on server [^)|]+\\)\\.\\|";
  const std::string advice = "Please check that the company's server is running[^|]*(\\|\\|Details: [^|]+)?";
  EXPECT_TRUE(std::regex_match(shown[0], std::regex("Company Data Not Available: The company's data cannot be read: " +
                                                    server + advice)))
      << shown[0];
  EXPECT_TRUE(std::regex_match(shown[1], std::regex("Timesheet Not Saved: This timesheet cannot be saved: " + server +
                                                    "Nothing was saved\\.  " + advice)))
      << shown[1];
  for (const auto& m : shown) EXPECT_EQ(m.find("Getting"), std::string::npos) << m;
  EXPECT_EQ(linesOf(number), (std::vector<std::string>{"15 8.00 23.40", "15 8.00 23.40"}));
  EXPECT_EQ(storedTimesheetOf(15), number);
  host::signOff();
}

// A check run finds what is still unpaid when it starts. Bob's Print Paychecks lists employees 15 and
// 17 (8 hours at 25.00 each, posted from batch 1) and stays open while Ann prints checks: his Print
// Checks meanwhile is refused, saying that she is printing checks (and nothing else: the company's row,
// which her run holds, is not written first). Her run pays both, as checks 11387 and 11388. His Print
// Checks afterwards prints nothing (no check a second time, as a void check under her numbers), says
// that nothing is left to pay, and his lists are read again, empty.
TEST_P(Clerks, AChecksWindowLeftOpenWhileAnotherRunPaidItsChecksPrintsNothingAgain) {
  rt::setTestClock(kClerksEnd, rt::makeTime(9, 0));
  struct ClockBack {
    ~ClockBack() { rt::clearTestClock(); }
  } clockBack;
  {
    host::Company co;
    signOn(co);
    {
      db::OpenTables t({&SYS.file(), &GLM.file()});
      db::clear(SYS.file());
      ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
      SYS.PRChecking = "1000";
      SYS.MissingAccounts = "9999";
      SYS.CheckFormat = "9039";
      SYS.CurrentFiscalPeriod = 3;
      ASSERT_TRUE(db::put(SYS.file()));
      for (const char* account : {"1000", "5000", "9999"}) {
        db::clear(GLM.file());
        GLM.Account = account;
        GLM.NextCheckNumber = 11387;
        ASSERT_TRUE(db::add(GLM.file()));
      }
    }
    saveTimesheet(15, 25);
    saveTimesheet(17, 25);
    ui::Script p;
    ASSERT_TRUE(post(p)) << testing::PrintToString(p.transcript());
    ASSERT_TRUE(p.shown("Posted 1 batch with 2 timesheets.|Total gross pay: $400.00.")) << testing::PrintToString(p.transcript());
    host::signOff();
  }
  OtherClerk bob(asBob([](OtherClerk& me) {
    ui::Script s;
    CURRENTFISCALPERIOD = 3;
    // The window stays open while the training video plays: each time, Bob's program tells the test
    // what was said since, and how many employees are listed unpaid, and waits for it to go on.
    std::size_t seen = 0;
    auto misc = suite::setMiscHandler([&](const suite::MiscCall&) {
      std::string said;
      for (; seen < s.messages().size(); ++seen) said += s.messages()[seen].caption + ": " + s.messages()[seen].text + " | ";
      me.say(said + "unpaid " + std::to_string(cvnpr::PaycheckRun().AVQueue.size()));
      me.hear();
    });
    s.on("PaycheckOptions")
        .press("Play training video")
        .pick("?PrintHeight", "Lower")
        .press("&Print Checks")
        .press("Play training video")
        .press("&Print Checks")
        .press("Play training video")
        .press("&Cancel");
    s.run([] { cvnpr::PaycheckOptions(); });
    suite::setMiscHandler(misc);
    std::string said = s.ok() ? "closed" : "script: " + s.failure();
    std::replace(said.begin(), said.end(), '\n', ' ');
    me.say(said);
  }));
  ASSERT_TRUE(bob.started());
  ASSERT_EQ(bob.hear(), "unpaid 2");

  host::Company co;
  signOn(co);
  db::OpenTables t({&SYS.file(), &PRTR.file(), &USR.file(), &PRE.file(), &GLM.file()});
  auto checks = [] {
    std::string out;
    db::clear(PRTR.file());
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file()))
        out += std::to_string(PRTR.EmployeeID) + ":" + std::to_string(PRTR.Paid) + ":" + PRTR.CheckNo.clip() + " ";
    return out;
  };
  {
    // Ann's run starts: her mark, and her run's transaction holds the company's row
    ui::Script ann;
    bool refused = true;
    ann.run([&] { refused = cvnpr::AnotherPostingInProcess("Paychecks"); });
    ASSERT_FALSE(refused) << testing::PrintToString(ann.transcript());
    ASSERT_TRUE(db::beginTransaction({&SYS.file()}, 5));
    db::clear(SYS.file());
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    ASSERT_TRUE(db::put(SYS.file()));
    bob.say("print");
    EXPECT_EQ(bob.hear(), "Another Posting In Process: Right now ABC is printing checks.  You may print checks when their "
                          "check run is complete. | unpaid 2");
    // her run pays both checks
    ASSERT_TRUE(db::rollback());
    hosttest::payFirstUnpaid(15, "11387", kClerksEnd);
    hosttest::payFirstUnpaid(17, "11388", kClerksEnd);
    EXPECT_EQ(cvnpr::WriteOwnPostingMark(""), 0);
  }
  const std::string paid = checks();
  EXPECT_EQ(paid, "15:1:11387 17:1:11388 ");
  bob.say("print");
  EXPECT_EQ(bob.hear(), "Nothing to Print: The checks of the employees in this run were printed and posted by another "
                        "user since this window listed them: nothing is left to pay.|Nothing was printed.  The lists "
                        "and the next check numbers are read again. | unpaid 0");
  bob.say("go on");
  EXPECT_EQ(bob.hear(), "closed");
  EXPECT_TRUE(bob.wait());
  EXPECT_EQ(checks(), paid);   // nothing printed or paid a second time
  host::signOff();
}

namespace {

// Batch 1's in-use mark as stored (blank when nobody's), read through a buffer of its own.
std::string batchOneInUse() {
  PRBATCH_Buffer own("PRBATCH", "PRBIU");
  if (!db::open(own.file())) return "(not open)";
  own.BatchID = 1;
  const std::string mark = db::get(own.KEYBATCHID) ? own.InUse.clip() : "(no batch)";
  db::close(own.file());
  return mark;
}

}  // namespace

// "Batch In Use" and Proceed: Bob has batch 1 tagged in his Payroll Processing (employee 17, 8 hours at
// 23.40). Ann tags it too and answers Proceed: the batch is hers, tagged and marked. Bob's Post asks
// about her mark, as tagging does: his Cancel posts nothing and her mark stays; his next Post and
// Proceed take the batch back and post it, 8 x 23.40 = 187.20, once. Ann's Post then finds nothing
// left to post.
TEST_P(Clerks, PostAsksAboutATaggedBatchAnotherClerkTookOverAndProceedTakesItBack) {
  {
    host::Company co;
    signOn(co);
    saveTimesheet(17, 23.40);
    host::signOff();
  }
  OtherClerk bob(asBob([](OtherClerk& me) {
    ui::Script s;
    int calls = 0;
    std::size_t seen = 0;
    auto misc = suite::setMiscHandler([&](const suite::MiscCall&) {
      std::string said = calls++ ? "" : "tagged";
      for (; seen < s.messages().size(); ++seen) said += s.messages()[seen].caption + ": " + s.messages()[seen].text + " | ";
      me.say(said + (calls > 1 ? "in use " + batchOneInUse() : ""));
      me.hear();
    });
    s.on("BrowsePRBatch")
        .press("?DASTAG")
        .press("?TRAINING")
        .press("?POST")
        .answer("Batch In Use", "&Cancel")
        .press("?TRAINING")
        .press("?POST")
        .answer("Batch In Use", "&Proceed")
        .press("?TRAINING")
        .close();
    openBatchWindow(s);
    suite::setMiscHandler(misc);
    me.say(s.ok() ? "closed" : "script: " + s.failure());
  }));
  ASSERT_TRUE(bob.started());
  ASSERT_EQ(bob.hear(), "tagged");
  host::Company co;
  signOn(co);
  EXPECT_EQ(batchOneInUse(), "BOB");
  std::string cancelled, proceeded;
  auto misc = suite::setMiscHandler([&](const suite::MiscCall&) {
    bob.say("post");
    cancelled = bob.hear();
    bob.say("post again");
    proceeded = bob.hear();
    bob.say("go on");
    EXPECT_EQ(bob.hear(), "closed");
  });
  ui::Script s;
  s.on("BrowsePRBatch").press("?DASTAG").answer("Batch In Use", "&Proceed").press("?TRAINING").press("?POST").close();
  openBatchWindow(s);
  suite::setMiscHandler(misc);
  EXPECT_TRUE(s.ok()) << s.failure();
  const std::string question = "Batch In Use: This timesheet batch is flagged as being in use |by user ABC.  If you "
                               "suspect that user ABC|is not currently using the batch, please check.|If you are "
                               "certain there are no other users entering |or posting in this batch, you may select "
                               "Proceed. | ";
  EXPECT_EQ(cancelled, question + "in use ABC");
  EXPECT_EQ(proceeded, question + "Posting Complete: Posted 1 batch with 1 timesheet.|Total gross pay: $187.20. | in use ");
  EXPECT_TRUE(s.shown("Nothing to Post")) << testing::PrintToString(s.transcript());
  EXPECT_FALSE(s.shown("Posting Complete"));
  EXPECT_TRUE(bob.wait());
  EXPECT_EQ(batchOneInUse(), "");
  std::vector<std::string> gross;
  for (const Check& c : checksOf(17)) gross.push_back(c.gross.toString(2));
  EXPECT_EQ(gross, (std::vector<std::string>{"187.20"}));
  host::signOff();
}

// A batch that is being posted is never taken: Bob posts batch 1 (held once its timesheet is posted,
// Ann signed on before his posting held the company); Ann's Post says at once, in "Batch In Use", that
// Bob posts it, and asks nothing. The batch keeps Bob's mark, nothing is tagged in her window, and Bob's
// posting pays 8 x 23.40 = 187.20 once.
TEST_P(Clerks, ABatchBeingPostedIsNeverTakenAndNothingIsAsked) {
  {
    host::Company co;
    signOn(co);
    saveTimesheet(17, 23.40);
    host::signOff();
  }
  OtherClerk bob(asBob([](OtherClerk& me) {
    // held with his posting mark taken, then again inside the posting (the batch held)
    cvnpr::BeforePostingHandOff = [&] {
      me.say("marked");
      me.hear();
    };
    int calls = 0;
    suite::setPostingEntryPostedHook([&] {
      if (calls++) return;
      me.say("posting");
      me.hear();
    });
    ui::Script s;
    s.on("BrowsePRBatch").press("?POST").close();
    openBatchWindow(s);
    suite::setPostingEntryPostedHook({});
    cvnpr::BeforePostingHandOff = {};
    me.say(s.shown("Posted 1 batch with 1 timesheet.|Total gross pay: $187.20.") ? "posted" : "script: " + s.failure());
  }));
  ASSERT_TRUE(bob.started());
  ASSERT_EQ(bob.hear(), "marked");
  host::Company co;
  signOn(co);
  EXPECT_EQ(batchOneInUse(), "BOB");
  bob.say("go on");
  ASSERT_EQ(bob.hear(), "posting");
  ui::Script s;
  s.on("BrowsePRBatch").press("?POST").answer("Batch In Use", "OK").close();
  openBatchWindow(s);
  std::vector<std::string> said;
  for (const auto& m : s.messages()) said.push_back(m.caption + ": " + m.text);
  EXPECT_EQ(batchOneInUse(), "BOB");
  bob.say("go on");
  EXPECT_EQ(bob.hear(), "posted");
  EXPECT_TRUE(bob.wait());
  // (on the embedded store the window's opening, under Bob's posting, first says that it cannot clean up)
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back(), "Batch In Use: Batch 1 is being posted by user BOB right now, so it cannot be taken over.|It "
                         "is left as it is and not tagged here.  You may tag it when that posting is complete.")
      << testing::PrintToString(s.transcript());
  EXPECT_EQ(std::count_if(said.begin(), said.end(), [](const std::string& m) { return m.rfind("Batch In Use", 0) == 0; }), 1);
  std::vector<std::string> gross;
  for (const Check& c : checksOf(17)) gross.push_back(c.gross.toString(2));
  EXPECT_EQ(gross, (std::vector<std::string>{"187.20"}));
  host::signOff();
}

namespace {

// Each check posted, as "employee gross", and how many transactions, ledger lines and posting log
// rows of a posting are kept: what a posting leaves.
std::string clerksPostedRows() {
  db::OpenTables t({&PRTR.file(), &GLT.file(), &PLG.file()});
  std::string out;
  if (db::set(PRTR.file()))
    while (db::next(PRTR.file())) out += std::to_string(PRTR.EmployeeID) + " " + PRTR.GrossPay.value().toString(2) + ", ";
  long posted = 0;
  if (db::set(PLG.file()))
    while (db::next(PLG.file())) posted += PLG.Action.clip() == "P";
  return out + std::to_string(db::records(GLT.file())) + " ledger lines, " + std::to_string(posted) + " postings logged";
}

// Batch 1's entries as "employee +days lines" (their period end, in days past kClerksEnd), in number order.
std::string clerksBatchOne() {
  db::OpenTables t({&PRTH1.file(), &PRTDA.file()});
  std::string out;
  PRTH1.BatchID = "1";
  PRTH1.TimesheetID = 0;
  if (db::set(PRTH1.KEYBATCHTIMESHEETID, 1))
    while (db::next(PRTH1.file()) && PRTH1.BatchID.clip() == "1") {
      long lines = 0;
      db::clear(PRTDA.file());
      PRTDA.TimesheetID = static_cast<std::int32_t>(PRTH1.TimesheetID);
      if (db::set(PRTDA.KEYTIMESHEETID, 1))
        while (db::next(PRTDA.file()) && static_cast<std::uint32_t>(long(PRTDA.TimesheetID)) == PRTH1.TimesheetID) ++lines;
      out += std::to_string(PRTH1.EmployeeID) + " +" + std::to_string(long(PRTH1.EndDate) - kClerksEnd) + " " +
             std::to_string(lines) + "; ";
    }
  return out;
}

// The posting mark of this program's user as its NETUSER row holds it.
std::string clerksOwnMark() {
  db::OpenTables t({&NET.file()});
  NET.UserID = USERID.clip();
  NET.CompanyID = COMPANYID.clip();
  return db::get(NET.KEYUSERCOMPANY) ? NET.PostingMark.clip() : "(no row)";
}

}  // namespace

// The company's server is restarted while Ann posts batch 1 (employees 19 and 17, 8 hours at 23.40
// each), down for a second: before the posting control starts, and once it has posted the first
// timesheet. Each time one message says it, in her words: the server named and what to do, the
// library's own text only on a details line; nothing of the posting is kept, the batch keeps both
// timesheets with their lines, and her posting mark is cleared by itself once the server is back.
// Her next Post pays 2 x 8 x 23.40 = 374.40.
TEST_P(ClerksOnServer, AServerRestartDuringAPostingIsSaidOnceAndNothingIsKept) {
  host::Company co;
  signOn(co);
  saveTimesheet(19, 23.40);
  saveTimesheet(17, 23.40);
  const std::string entries = clerksBatchOne();
  ASSERT_EQ(entries, "19 +0 1; 17 +0 1; ");
  const std::string nothingPosted = clerksPostedRows();
  const std::regex said("Posting Failed: The posting of the payroll batches (could not start|failed): the (connection to "
                        "the company's server was lost|company's server cannot be reached) \\(database [^\n|]+ on server "
                        "[^)|]+\\)\\.\\|Nothing was posted\\.  Please check that the company's server is running[^|]*"
                        "(\\|\\|Details: [^|]+)?");
  struct RestartPoint {
    const char* name;
    std::function<void(std::function<void()>)> set;
  };
  const std::vector<RestartPoint> points = {
      {"before the hand-off", [](std::function<void()> f) { cvnpr::BeforePostingHandOff = std::move(f); }},
      {"first timesheet posted", [](std::function<void()> f) { suite::setPostingEntryPostedHook(std::move(f)); }},
  };
  for (const RestartPoint& point : points) {
    SCOPED_TRACE(point.name);
    std::thread back;
    bool restarted = false;
    point.set([&] {
      if (restarted) return;
      restarted = server().stop();
      back = std::thread([this] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        server().start();
      });
    });
    ui::Script s;
    s.on("BrowsePRBatch").press("?POST").close();
    openBatchWindow(s);
    point.set({});
    if (back.joinable()) back.join();
    EXPECT_TRUE(restarted);
    EXPECT_TRUE(s.ok()) << s.failure();
    std::vector<std::string> shown;
    for (const auto& m : s.messages()) shown.push_back(m.caption + ": " + m.text);
    ASSERT_EQ(shown.size(), 1u) << testing::PrintToString(shown);
    EXPECT_TRUE(std::regex_match(shown[0], said)) << shown[0];
    EXPECT_EQ(clerksPostedRows(), nothingPosted);
    EXPECT_EQ(clerksBatchOne(), entries);
    std::string mark = clerksOwnMark();
    for (int i = 0; i < 300 && !mark.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      mark = clerksOwnMark();
    }
    EXPECT_EQ(mark, "");
    EXPECT_FALSE(data::OwnPostingMarkClearOwed());
  }
  ui::Script again;
  EXPECT_TRUE(post(again));
  EXPECT_TRUE(again.shown("Posted 1 batch with 2 timesheets.|Total gross pay: $374.40.")) << testing::PrintToString(again.transcript());
  host::signOff();
}

// The server is restarted right after Ann's posting of repeating batch 1 went through: the posting
// stands (employees 19 and 17 paid 8 x 23.40 = 187.20 each), and its one message says so, and that
// the server was lost after it: batch 1's timesheets still carry the period just posted (none of them
// was moved), to be moved with Change Dates before it is posted again.
TEST_P(ClerksOnServer, AServerRestartRightAfterAPostingIsSaidInThePostingsMessage) {
  host::Company co;
  signOn(co);
  saveTimesheet(19, 23.40);
  saveTimesheet(17, 23.40);
  {
    db::OpenTables t({&PRB.file()});
    PRB.BatchID = 1;
    ASSERT_TRUE(db::get(PRB.KEYBATCHID));
    PRB.Repeating = 1;
    PRB.FrequencyType = 0;
    PRB.Frequency = 7;
    ASSERT_TRUE(db::put(PRB.file()));
  }
  std::thread back;
  cvnpr::AfterPostingHandOff = [&] {
    if (!server().stop()) return;
    back = std::thread([this] {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      server().start();
    });
  };
  ui::Script s;
  s.on("BrowsePRBatch").press("?POST").close();
  openBatchWindow(s);
  cvnpr::AfterPostingHandOff = {};
  if (back.joinable()) back.join();
  EXPECT_TRUE(s.ok()) << s.failure();
  std::vector<std::string> shown;
  for (const auto& m : s.messages()) shown.push_back(m.caption + ": " + m.text);
  ASSERT_EQ(shown.size(), 1u) << testing::PrintToString(shown);
  const std::regex said("Posting Complete: Posted 1 batch with 2 timesheets\\.\\|Total gross pay: (\\$374\\.40|cannot be "
                        "read now)\\.\\|\\|After the posting the company's data could not be read or saved: the "
                        "(connection to the company's server was lost|company's server cannot be reached) \\(database "
                        "[^\n|]+ on server [^)|]+\\)\\.\\|The timesheets of repeating batch 1 still carry the pay period "
                        "just posted: move them on with Change Dates in Tagged Batches before posting them again\\.  "
                        "Please check that the company's server is running[^|]*");
  EXPECT_TRUE(std::regex_match(shown[0], said)) << shown[0];
  EXPECT_EQ(clerksBatchOne(), "19 +0 1; 17 +0 1; ");
  std::vector<std::string> gross;
  for (std::uint16_t e : {19, 17})
    for (const Check& c : checksOf(e)) gross.push_back(std::to_string(e) + " " + c.gross.toString(2));
  EXPECT_EQ(gross, (std::vector<std::string>{"19 187.20", "17 187.20"}));
  host::signOff();
}
