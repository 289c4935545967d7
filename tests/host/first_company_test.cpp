// The company that scripts/run opens when its folder holds none ("cvnhost company --first"): a clerk
// enters a week of time for every active employee, posts it, and every paycheck pays gross and the
// taxes of its state.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

#include "cvnpr/employees/demo_company.h"
#include "host/app.h"
#include "host/company.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/suite/posting.h"
#include "tests/host/host_test_util.h"
#include "tests/host/week_entry.h"

namespace {

using rt::Decimal;

int firstRun(std::vector<std::string> args, std::string& out) {
  const hosttest::HostRun r = hosttest::runHost(std::move(args));
  out = r.out + r.err;
  return r.rc;
}

Decimal firstMoney(const char* text) {
  Decimal d;
  EXPECT_TRUE(Decimal::parse(text, d)) << text;
  return d;
}

struct FirstClockBack {
  ~FirstClockBack() { rt::clearTestClock(); }
};

}  // namespace

TEST(HostFirstCompany, EveryEmployeesFirstWeekPaysGrossAndTheTaxesOfItsState) {
  hosttest::TempFolder tmp;
  const std::string folder = tmp / "company";
  std::string said;
  ASSERT_EQ(firstRun({"--report", "--first", folder}, said), 0) << said;
  // A second start opens the same company and builds nothing.
  ASSERT_EQ(firstRun({"--report", "--first", folder}, said), 0) << said;
  EXPECT_EQ(said.find("demonstration year is built"), std::string::npos) << said;

  host::Company company;
  std::string error;
  ASSERT_TRUE(company.open(folder, error)) << error;
  // The company is the current database while the tables below are open (they close first).
  struct Current {
    explicit Current(const std::shared_ptr<db::Database>& d) { db::Database::setCurrent(d); }
    ~Current() { db::Database::setCurrent(nullptr); }
  } current(company.database());
  cvnpr::DemoTables opened;
  for (db::File* f : {&GLM.file(), &PRE.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file()})
    ASSERT_TRUE(opened.open(*f)) << f->name();
  // The ledger has a wage expense account for the lines to be charged to.
  for (const char* account : {"5000", "5100"}) {
    GLM.Account = account;
    EXPECT_TRUE(db::get(GLM.KEYACCOUNT)) << account;
  }

  // The week after the year's last: Saturday 2 January 2027, entered on the Friday.
  const long end = rt::date(1, 2, 2027);
  FirstClockBack clockBack;
  rt::setTestClock(end - 1, rt::makeTime(9, 0));
  db::clear(PRB.file());
  ASSERT_TRUE(db::primeAutoNumber(PRB.KEYBATCHID));
  PRB.UserID = "ADM";
  PRB.Description = "First week";
  PRB.DefaultTimesheetType = "W";
  ASSERT_TRUE(db::add(PRB.file()));
  const std::uint16_t batch = PRB.BatchID;
  std::vector<std::uint16_t> active;
  ASSERT_TRUE(db::set(PRE.KEYEMPLOYEEID));
  while (db::next(PRE.file()))
    if (PRE.Status == 1) active.push_back(PRE.EmployeeID);
  ASSERT_GT(active.size(), 30u);
  for (std::uint16_t id : active) {
    PRE.EmployeeID = id;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    hosttest::enterWeek(batch, end);
  }
  TAGQUE.free();
  TAGQUE->TAGPTR = batch;
  TAGQUE.add();
  POSTTYPE = data::PostPayrollBatches;
  POSTINGCONTROL();
  TAGQUE.free();
  ASSERT_EQ(POSTTYPE, data::PostDone);

  // Every active employee has a paycheck of the week: 40 hours at the hourly rate, or a fifty-second of
  // the salary; and withholding of the employee's state wherever the state taxes wages.
  std::map<std::uint16_t, int> paychecks;
  ASSERT_TRUE(db::set(PRTR.KEYTRANSID));
  while (db::next(PRTR.file())) {
    if (long(PRTR.PeriodEndDate) != end) continue;
    const std::uint16_t id = PRTR.EmployeeID;
    ++paychecks[id];
    PRE.EmployeeID = id;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    // (a union employee's taxable vacation fringe joins gross pay: the hours' pay is the regular earnings)
    const bool salaried = PRE.PayType.clip() == "Salary";
    const Decimal expected = salaried ? (PRE.YearlySalary.value() / Decimal(52)).round(2)
                                      : (Decimal(40) * Decimal::fromDouble(PRE.RegularRate, 4)).round(2);
    EXPECT_GT(expected.sign(), 0) << "employee " << id << " has no pay rate";
    EXPECT_EQ((salaried ? PRTR.GrossPay : PRTR.RegEarnings).value().toString(), expected.toString()) << "employee " << id;
    EXPECT_EQ(PRTR.TaxState.clip(), PRE.State.clip()) << "employee " << id;
    EXPECT_GT(PRTR.Federal.value().sign(), 0) << "employee " << id;
    if (PRE.State.clip() != "FL") { EXPECT_GT(PRTR.State.value().sign(), 0) << "employee " << id; }
  }
  for (std::uint16_t id : active) EXPECT_EQ(paychecks[id], 1) << "employee " << id;

  // Two checks by hand. Janelle Wiley (Kentucky, single, no deductions): 40 x 20.40 = 816.00.
  //   federal (a Form W-4 from 2020 on: line 1g 8,600 off first): 816 x 52 = 42,432 - 8,600 = 33,832;
  //            10% of 12,400 + 12% of (33,832 - 19,900) = 1,240 + 1,671.84 = 2,911.84 / 52 = 55.997 = 56.00
  //   Kentucky: 3.5% of (42,432 - 3,360) = 1,367.52 / 52 = 26.30; SS 6.2% = 50.59; Medicare 1.45% = 11.83
  // Cora Langley (Oklahoma, single, two allowances, health insurance 45.00 before tax): 40 x 22.90 = 916.00,
  // taxed wages 871.00.
  //   federal: 871 x 52 = 45,292 - 8,600 = 36,692; 1,240 + 12% of 16,792 = 3,255.04 / 52 = 62.597 = 62.60
  //   Oklahoma: 45,292 - 2 x 1,000 = 43,292; 2.5% of 1,150 + 3.5% of 2,300 + 4.5% of 29,742
  //             = 28.75 + 80.50 + 1,338.39 = 1,447.64 / 52 = 27.84, in whole dollars 28.00
  //   SS 6.2% of 871 = 54.00; Medicare 1.45% of 871 = 12.63
  struct Check {
    const char* last;
    const char* gross;
    const char* federal;
    const char* state;
    const char* ss;
    const char* mc;
  };
  for (const Check& c : {Check{"Wiley", "816.00", "56.00", "26.30", "50.59", "11.83"},
                         Check{"Langley", "916.00", "62.60", "28.00", "54.00", "12.63"}}) {
    SCOPED_TRACE(c.last);
    std::uint16_t id = 0;
    ASSERT_TRUE(db::set(PRE.KEYEMPLOYEEID));
    while (db::next(PRE.file()))
      if (PRE.LastName.clip() == c.last) id = PRE.EmployeeID;
    ASSERT_NE(id, 0);
    bool found = false;
    ASSERT_TRUE(db::set(PRTR.KEYTRANSID));
    while (db::next(PRTR.file()))
      if (PRTR.EmployeeID == id && long(PRTR.PeriodEndDate) == end) {
        found = true;
        EXPECT_EQ(PRTR.GrossPay.value().toString(), firstMoney(c.gross).toString());
        EXPECT_EQ(PRTR.Federal.value().toString(), firstMoney(c.federal).toString());
        EXPECT_EQ(PRTR.State.value().toString(), firstMoney(c.state).toString());
        EXPECT_EQ(PRTR.SSWithheld.value().toString(), firstMoney(c.ss).toString());
        EXPECT_EQ(PRTR.MCWithheld.value().toString(), firstMoney(c.mc).toString());
      }
    EXPECT_TRUE(found);
  }
}

