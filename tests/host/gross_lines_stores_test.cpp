// A paycheck with a per diem exempt from every tax, reported tips and an accrual of vacation, posted
// through Payroll Processing, paid by the paycheck run and voided, on the embedded store and on a
// server: the same figures on both.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "cvnpr/employees/demo_company.h"
#include "host/company.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/data/tables/yearly.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/suite/posting.h"
#include "tests/host/host_test_util.h"
#include "tests/pgserver/pg_server.h"

namespace {

namespace fs = std::filesystem;
using rt::Decimal;

enum class GrossStore { Sqlite, Postgres };

std::string grossStoresMoney(const Decimal& d) { return d.toString(2); }

class HostGrossLines : public ::testing::TestWithParam<GrossStore> {
 protected:
  void SetUp() override {
    fs::create_directories(folder_);
    if (GetParam() == GrossStore::Postgres) {
      pgtest::Server* server = pgtest::Server::get();
      if (!server) {
        if (!pgtest::Server::missing()) ADD_FAILURE() << pgtest::Server::whyNot();
        GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
      }
      server->writeServerFile(folder_, server->newDatabase());
    }
    std::string error;
    ASSERT_TRUE(co_.open(folder_, error)) << error;
    ASSERT_TRUE(host::signOn(co_, "ABC", error)) << error;
    signedOn_ = true;
  }
  void TearDown() override {
    if (signedOn_) host::signOff();
  }

  hosttest::TempFolder tmp_;
  const std::string folder_ = tmp_ / "company";
  host::Company co_;
  bool signedOn_ = false;
};

INSTANTIATE_TEST_SUITE_P(Stores, HostGrossLines, ::testing::Values(GrossStore::Sqlite, GrossStore::Postgres),
                         [](const ::testing::TestParamInfo<GrossStore>& i) {
                           return i.param == GrossStore::Sqlite ? std::string("Sqlite") : std::string("Postgres");
                         });

TEST_P(HostGrossLines, APerDiemTipsAndVacationPostedPaidAndVoided) {
  struct Current {
    explicit Current(const std::shared_ptr<db::Database>& d) { db::Database::setCurrent(d); }
    ~Current() { db::Database::setCurrent(nullptr); }
  } current(co_.database());
  cvnpr::DemoTables opened;
  for (db::File* f : {&SYS.file(), &PRE.file(), &PRES.file(), &PRS.file(), &PRTT.file(), &PRTI.file(), &PRO.file(),
                      &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &PRP.file()})
    ASSERT_TRUE(opened.open(*f)) << f->name();
  const long end = rt::date(3, 13, 2026);
  // The company: Social Security 6.2 %, Medicare 1.45 %, a federal table of 10 % above 10,000.00 a year.
  db::clear(SYS.file());
  const bool company = db::set(SYS.file()) && db::next(SYS.file());
  SYS.SSRATE = 6.2;
  SYS.SSRATE2 = 6.2;
  SYS.SSLIMIT = 200000;
  SYS.MCRATE = 1.45;
  ASSERT_TRUE(company ? db::put(SYS.file()) : db::add(SYS.file()));
  db::clear(PRTT.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
  PRTT.StateID = "US";
  PRTT.TableName = "Single";
  ASSERT_TRUE(db::add(PRTT.file()));
  const std::uint16_t table = PRTT.TableID;
  for (auto [minimum, rate] : {std::pair{0, 0.0}, std::pair{10000, 10.0}}) {
    db::clear(PRTI.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
    PRTI.TableID = table;
    PRTI.Minimum = minimum;
    PRTI.Rate = rate;
    ASSERT_TRUE(db::add(PRTI.file()));
  }
  const auto payType = [](const char* name, bool exempt, bool tips) {
    db::clear(PRO.file());
    EXPECT_TRUE(db::primeAutoNumber(PRO.KEYRECORDID));
    PRO.Description = name;
    PRO.TimesheetType = 3;
    PRO.GLAccount = "6100";
    if (exempt) {
      PRO.ExemptFedTax = PRO.ExemptStateTax = PRO.ExemptLocalTax = PRO.ExemptSDI = PRO.ExemptFUTA = 1;
      PRO.ExemptSUTA = PRO.ExemptWComp = PRO.ExemptLiability = PRO.ExemptSocialSecurity = PRO.ExemptMedicare = 1;
    }
    PRO.Tips = tips ? 1 : 0;
    EXPECT_TRUE(db::add(PRO.file()));
    return std::uint32_t(PRO.RecordID);
  };
  const std::uint32_t perDiem = payType("Per Diem", true, false), tips = payType("Reported Tips", false, true);
  // Employee 30: 25.00 an hour, 4 hours of vacation a pay period.
  db::clear(PRE.file());
  PRE.EmployeeID = 30;
  PRE.FirstName = "Worker";
  PRE.LastName = "Thirty";
  PRE.Status = 1;
  PRE.PayPeriods = 52;
  PRE.RegularRate = 25;
  PRE.TaxTable = table;
  PRE.FICA = 1;
  PRE.VacType = "H";
  PRE.VacRate = 4;
  PRE.VacFrequency = 1;
  PRE.VacInterval = "Pay Period";
  ASSERT_TRUE(db::add(PRE.file()));

  // The week: 40 hours, 500.00 of per diem, 100.00 of tips kept.
  db::clear(PRB.file());
  ASSERT_TRUE(db::primeAutoNumber(PRB.KEYBATCHID));
  PRB.UserID = "ABC";
  PRB.Description = "Week";
  ASSERT_TRUE(db::add(PRB.file()));
  const std::uint16_t batch = PRB.BatchID;
  const auto entry = [&](std::uint16_t b, const char* type) {
    db::clear(PRTH.file());
    EXPECT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
    PRTH.BatchID = std::to_string(b);
    PRTH.EmployeeID = 30;
    PRTH.EndDate = end;
    PRTH.CheckDate = end;
    PRTH.Type = type;
    EXPECT_TRUE(db::add(PRTH.file()));
    return std::uint32_t(PRTH.TimesheetID);
  };
  const std::uint32_t ts = entry(batch, "T");
  const auto line = [&](int kind, std::uint32_t type, int hours, int amount, int kept) {
    db::clear(PRTD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
    PRTD.TimesheetID = static_cast<std::int32_t>(ts);
    PRTD.EmployeeID = 30;
    PRTD.RecordType = static_cast<std::uint8_t>(kind);
    PRTD.Date = end;
    PRTD.DetailType = "G/L Account";
    PRTD.GLAccount = "5000";
    PRTD.OtherPayID = type;
    PRTD.RegHours = Decimal(hours);
    PRTD.Amount = Decimal(amount);
    PRTD.Tips = Decimal(kept);
    PRTD.SpecialType = kind == 3 ? "N" : "";
    ASSERT_TRUE(db::add(PRTD.file()));
  };
  line(1, 0, 40, 0, 0);
  line(3, perDiem, 0, 500, 0);
  line(3, tips, 0, 0, 100);
  const auto post = [](std::uint16_t b) {
    TAGQUE.free();
    TAGQUE->TAGPTR = b;
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
    TAGQUE.free();
    return POSTTYPE == data::PostDone;
  };
  ASSERT_TRUE(post(batch));
  PRTR.EmployeeID = 30;
  ASSERT_TRUE(db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID) && db::next(PRTR.file()) && PRTR.EmployeeID == 30);
  // Gross 1,500.00; federal wages 1,000.00 + the tips 100.00 = 1,100.00: 57,200.00 a year, 47,200.00 x
  // 10 % / 52 = 90.77; Social Security 68.20, Medicare 15.95; net 1,500.00 - 174.92 = 1,325.08.
  EXPECT_EQ(grossStoresMoney(PRTR.GrossPay.value()), "1500.00");
  EXPECT_EQ(grossStoresMoney(PRTR.FedWages.value()), "1100.00");
  EXPECT_EQ(grossStoresMoney(PRTR.Federal.value()), "90.77");
  EXPECT_EQ(grossStoresMoney(PRTR.SSWithheld.value()), "68.20");
  EXPECT_EQ(grossStoresMoney(PRTR.MCWithheld.value()), "15.95");
  EXPECT_EQ(grossStoresMoney(PRTR.NetPay.value()), "1325.08");
  EXPECT_EQ(grossStoresMoney(PRTR.SSTips.value()), "100.00");
  PRE.EmployeeID = 30;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  EXPECT_EQ(grossStoresMoney(PRE.VacEarned.value()), "4.00");

  // Paid by the run: the year's tips.
  PRTR.Paid = 2;
  PRTR.CheckNo = "501";
  ASSERT_TRUE(db::put(PRTR.file()));
  POSTTYPE = data::PostPaychecks;
  DECIMALVARIABLE = 0;
  GLOBALDATE = end;
  POSTINGCONTROL();
  ASSERT_EQ(POSTTYPE, data::PostDone);
  PRP.EmployeeID = 30;
  PRP.EarningsYear = 2026;
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(grossStoresMoney(PRP.YTDSSTipsUser.value()), "100.00");

  // Voided: the tips and the vacation given back.
  db::clear(PRB.file());
  ASSERT_TRUE(db::primeAutoNumber(PRB.KEYBATCHID));
  PRB.UserID = "ABC";
  PRB.Description = "Void";
  ASSERT_TRUE(db::add(PRB.file()));
  const std::uint16_t voids = PRB.BatchID;
  entry(voids, "V");
  PRTH.CheckNo = "501";
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_TRUE(post(voids));
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(grossStoresMoney(PRP.YTDSSTipsUser.value()), "0.00");
  PRE.EmployeeID = 30;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  EXPECT_EQ(grossStoresMoney(PRE.VacEarned.value()), "0.00");
}

}  // namespace
