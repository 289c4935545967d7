// Remaining balances on the embedded store and on a server. Three programs at once (two clerks post a
// week each, a third voids the check that took the first payment of a tool loan): every posting goes
// through and the balance ends as the loan less what the two weeks kept took, never lowered twice from
// one figure nor a lowering lost. And the deduction form changes a row, once and again, on either store.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/employees/employee_form.h"
#include "host/company.h"
#include "host/session.h"
#include "platform/framework/window_manager.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "tests/host/host_test_util.h"
#include "tests/host/stores_fixture.h"
#include "tests/pgserver/pg_server.h"

namespace {

namespace fs = std::filesystem;
using rt::Decimal;

enum class BalanceStore { Sqlite, Postgres };

std::string balanceLine(int fd) {
  std::string line;
  char c;
  while (::read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

void balanceSay(int fd, std::string line) {
  line += "\n";
  if (::write(fd, line.data(), line.size()) < 0) ::_exit(1);
}

// POSTINGCONTROL on one batch, as the batch window hands it over.
bool balancePost(std::uint16_t batch) {
  bool posted = false;
  ui::Script s;
  s.run([&] {
    TAGQUE.free();
    TAGQUE->TAGPTR = batch;
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
    posted = POSTTYPE == data::PostDone;
    TAGQUE.free();
  });
  return posted && s.messages().empty();
}

// A program that signs on as ABC, says "ready", waits for "go", posts its batch and says "posted" or
// what went wrong.
class BalanceClerk {
 public:
  BalanceClerk(const std::string& folder, std::uint16_t batch) {
    int down[2], up[2];
    if (::pipe(down) != 0 || ::pipe(up) != 0) return;
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(down[1]);
      ::close(up[0]);
      host::Company co;
      std::string error;
      if (!co.open(folder, error, false) || !host::signOn(co, "ABC", error)) {
        balanceSay(up[1], error);
        ::_exit(0);
      }
      balanceSay(up[1], "ready");
      balanceLine(down[0]);
      balanceSay(up[1], balancePost(batch) ? "posted" : "not posted: " + rt::error());
      ::_exit(0);
    }
    ::close(down[0]);
    ::close(up[1]);
    to_ = down[1];
    from_ = up[0];
  }
  ~BalanceClerk() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(to_);
    ::close(from_);
  }
  BalanceClerk(const BalanceClerk&) = delete;
  BalanceClerk& operator=(const BalanceClerk&) = delete;
  std::string hear() { return balanceLine(from_); }
  void go() { balanceSay(to_, "go"); }

 private:
  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
};

class RemainingBalanceClerks : public ::testing::TestWithParam<BalanceStore> {
 protected:
  void SetUp() override {
    fs::create_directories(folder_);
    if (GetParam() == BalanceStore::Postgres) {
      pgtest::Server* server = pgtest::Server::get();
      if (!server) {
        if (!pgtest::Server::missing()) ADD_FAILURE() << pgtest::Server::whyNot();
        GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
      }
      server->writeServerFile(folder_, hosttest::newCompanyDatabase(*server));
    }
  }

  hosttest::TempFolder tmp_;
  const std::string folder_ = tmp_ / "acme";
};

INSTANTIATE_TEST_SUITE_P(Stores, RemainingBalanceClerks, ::testing::Values(BalanceStore::Sqlite, BalanceStore::Postgres),
                         [](const ::testing::TestParamInfo<BalanceStore>& i) {
                           return i.param == BalanceStore::Sqlite ? "Sqlite" : "Postgres";
                         });

// A week's timesheet of 40 hours for employee 20 in `batch`, its check dated `day`.
void balanceWeek(std::uint16_t batch, long day) {
  db::clear(PRB.file());
  PRB.BatchID = batch;
  PRB.UserID = "ABC";
  PRB.SortID = batch * 10u;
  ASSERT_TRUE(db::add(PRB.file())) << rt::error();
  db::clear(PRTH.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
  PRTH.BatchID = std::to_string(batch);
  PRTH.EmployeeID = 20;
  PRTH.EndDate = day;
  PRTH.CheckDate = day;
  PRTH.Type = "T";
  ASSERT_TRUE(db::add(PRTH.file()));
  db::clear(PRTD.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
  PRTD.TimesheetID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
  PRTD.EmployeeID = 20;
  PRTD.RecordType = 1;
  PRTD.Date = day;
  PRTD.RegHours = Decimal(40);
  ASSERT_TRUE(db::add(PRTD.file()));
}

Decimal balanceOfLoan() {
  db::clear(PRED.file());
  PRED.EmployeeID = 20;
  PRED.DedNumber = 5;
  EXPECT_TRUE(db::get(PRED.KEYEMPLOYEEDED));
  return PRED.Limit.value();
}

TEST_P(RemainingBalanceClerks, TwoPostingsAndAVoidAtOnceLowerTheBalanceOnceEach) {
  // The company: employee 20 at 25.00 an hour pays back a tool loan of 120.00 at 50.00 a week; the
  // week of 3/13/26 is posted and paid by check 501 (70.00 left); weeks of 3/20 and 3/27 wait in
  // batches 2 and 3, the void of check 501 in batch 4.
  {
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(folder_, error)) << error;
    ASSERT_TRUE(host::signOn(co, "ABC", error)) << error;
    db::OpenTables t({&SYS.file(), &PRE.file(), &PRS.file(), &PRD.file(), &PRED.file(), &PRB.file(), &PRTH.file(),
                      &PRTD.file(), &PRTR.file()});
    db::clear(SYS.file());
    const bool haveCompany = db::set(SYS.file()) && db::next(SYS.file());
    SYS.SSRATE = 6.2;
    SYS.SSRATE2 = 6.2;
    SYS.SSLIMIT = 200000;
    SYS.MCRATE = 1.45;
    ASSERT_TRUE(haveCompany ? db::put(SYS.file()) : db::add(SYS.file())) << rt::error();
    db::clear(PRS.file());
    PRS.StateID = "UT";
    ASSERT_TRUE(db::add(PRS.file()));
    db::clear(PRE.file());
    PRE.EmployeeID = 20;
    PRE.LastName = "Mercer";
    PRE.FirstName = "Opal";
    PRE.Status = 1;
    PRE.PayPeriods = Decimal(52);
    PRE.RegularRate = 25;
    PRE.TaxState = "UT";
    PRE.FICA = 1;
    ASSERT_TRUE(db::add(PRE.file()));
    db::clear(PRD.file());
    PRD.DedNumber = 5;
    PRD.Description = "Tool Loan";
    PRD.Type = "Flat Amount";
    PRD.LimitBase = "Deduction";
    PRD.ReduceLimit = 1;
    ASSERT_TRUE(db::add(PRD.file()));
    db::clear(PRED.file());
    ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
    PRED.EmployeeID = 20;
    PRED.DedNumber = 5;
    PRED.Priority = 2001;
    PRED.Rate = 50;
    PRED.Limit = Decimal(120);
    ASSERT_TRUE(db::add(PRED.file()));
    balanceWeek(1, rt::date(3, 13, 2026));
    ASSERT_TRUE(balancePost(1));
    EXPECT_EQ(balanceOfLoan().toString(2), "70.00");  // 120.00 - 50.00
    PRTR.EmployeeID = 20;
    ASSERT_TRUE(db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID) && db::next(PRTR.file()));
    PRTR.CheckNo = "501";
    ASSERT_TRUE(db::put(PRTR.file()));
    balanceWeek(2, rt::date(3, 20, 2026));
    balanceWeek(3, rt::date(3, 27, 2026));
    db::clear(PRB.file());
    PRB.BatchID = 4;
    PRB.UserID = "ABC";
    PRB.SortID = 40;
    ASSERT_TRUE(db::add(PRB.file()));
    db::clear(PRTH.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
    PRTH.BatchID = "4";
    PRTH.EmployeeID = 20;
    PRTH.EndDate = rt::date(3, 13, 2026);
    PRTH.Type = "V";
    PRTH.CheckNo = "501";
    ASSERT_TRUE(db::add(PRTH.file()));
  }
  host::signOff();

  BalanceClerk two(folder_, 2), three(folder_, 3), voids(folder_, 4);
  for (BalanceClerk* c : {&two, &three, &voids}) ASSERT_EQ(c->hear(), "ready");
  for (BalanceClerk* c : {&two, &three, &voids}) c->go();
  for (BalanceClerk* c : {&two, &three, &voids}) EXPECT_EQ(c->hear(), "posted");

  host::Company co;
  std::string error;
  ASSERT_TRUE(co.open(folder_, error, false)) << error;
  db::OpenTables t({&PRED.file(), &PRTR.file(), &PRTRD.file()});
  // What the two weeks took: whatever order the programs ran in, each took at most 50.00 and the
  // balance is the loan less what they took (the void gave the first week's 50.00 back).
  Decimal took;
  int weeks = 0;
  PRTR.EmployeeID = 20;
  ASSERT_TRUE(db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID));
  std::vector<std::int32_t> open;
  while (db::next(PRTR.file()) && PRTR.EmployeeID == 20)
    if (!PRTR.Voided) open.push_back(PRTR.TransID);
  for (std::int32_t id : open) {
    PRTRD.TransID = id;
    ASSERT_TRUE(db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID));
    while (db::next(PRTRD.file()) && PRTRD.TransID == id) {
      EXPECT_LE(PRTRD.Amount.value(), Decimal(50));
      took += PRTRD.Amount.value();
      ++weeks;
    }
  }
  EXPECT_EQ(weeks, 2);
  // The void first: 120.00 left, 50.00 and 50.00 taken; last: 70.00 left, 50.00 and 20.00 taken.
  EXPECT_GE(took, Decimal(70));
  EXPECT_EQ(balanceOfLoan(), Decimal(120) - took);
}

// The deduction form changes an employee's row on either store, once and again: its walk over the
// employee's rows (another employee's row read last) no longer makes OK write over that row.
TEST_P(RemainingBalanceClerks, TheDeductionFormSavesAChangeOnEitherStore) {
  host::Company co;
  std::string error;
  ASSERT_TRUE(co.open(folder_, error)) << error;
  ASSERT_TRUE(host::signOn(co, "ABC", error)) << error;
  db::OpenTables t({&PRE.file(), &PRD.file(), &PRED.file(), &APV.file(), &APB.file(), &PRPD.file(), &PRDD.file()});
  for (std::uint16_t id : {20, 21}) {
    db::clear(PRE.file());
    PRE.EmployeeID = id;
    PRE.LastName = "Worker";
    PRE.Status = 1;
    ASSERT_TRUE(db::add(PRE.file()));
  }
  db::clear(PRD.file());
  PRD.DedNumber = 5;
  PRD.Description = "Tool Loan";
  PRD.Type = "Flat Amount";
  PRD.LimitBase = "Deduction";
  PRD.ReduceLimit = 1;
  ASSERT_TRUE(db::add(PRD.file()));
  std::uint32_t loan = 0;
  for (std::uint16_t id : {20, 21}) {
    db::clear(PRED.file());
    ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
    PRED.EmployeeID = id;
    PRED.DedNumber = 5;
    PRED.Priority = id * 100u + 5;
    PRED.Rate = 50;
    PRED.Limit = Decimal(120);
    ASSERT_TRUE(db::add(PRED.file()));
    if (id == 20) loan = PRED.RecordID;
  }
  for (const char* balance : {"70.00", "20.00"}) {
    ui::Script s;
    s.on("UpdatePREmployeeDeduction").type("?PRED:Limit", balance).press("&OK");
    s.run([loan] {
      db::clear(PRED.file());
      PRED.RecordID = loan;
      ASSERT_TRUE(db::get(PRED.KEYRECORDID));
      GLOBALREQUEST = fw::ChangeRecord;
      UpdatePREmployeeDeduction();
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted) << balance;
    for (const auto& m : s.messages()) ADD_FAILURE() << m.caption << ": " << m.text;
    EXPECT_EQ(balanceOfLoan().toString(2), balance);
  }
  db::clear(PRED.file());
  PRED.EmployeeID = 21;
  PRED.DedNumber = 5;
  ASSERT_TRUE(db::get(PRED.KEYEMPLOYEEDED));
  EXPECT_EQ(PRED.Limit.value().toString(2), "120.00");  // the other employee's row as it was
  host::signOff();
}

}  // namespace
