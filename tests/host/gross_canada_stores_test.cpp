// A Canadian employee's week (CPP with the basic exemption of the pay period, EI with the employer's
// multiplier, federal and Ontario tax with the TD1 claims), posted through Payroll Processing, paid by
// the paycheck run and voided, on the embedded store and on a server: the same figures on both.
#include <gtest/gtest.h>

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
#include "tests/host/payroll_steps.h"
#include "tests/host/stores_fixture.h"

namespace {

using rt::Decimal;

std::string canadaStoresMoney(const Decimal& d) { return d.toString(2); }

class HostGrossCanada : public hosttest::StoresCompany {};

HOSTTEST_ON_BOTH_STORES(HostGrossCanada);

TEST_P(HostGrossCanada, AWeekInOntarioPostedPaidAndVoided) {
  struct CanadaCountry {
    ~CanadaCountry() { COUNTRY.clear(); }  // after the database is no longer current
  } country;
  hosttest::CurrentDatabase current(co_.database());
  cvnpr::DemoTables opened;
  ASSERT_TRUE(
      hosttest::openTables(opened, {&SYS.file(), &PRE.file(), &PRES.file(), &PRS.file(), &PRTT.file(), &PRTI.file(),
                                    &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &PRP.file()}));
  const long end = rt::date(3, 13, 2026);
  // A Canadian company: CPP 6.2 % up to 74,600.00, basic exemption 3,500.00; EI 1.45 % up to 68,900.00,
  // the employer's 1.4 times; the Canada employment amount 1,501.00. Federal table CF 15 %, Ontario's 5.05 %.
  COUNTRY = "Canada";
  db::clear(SYS.file());
  const bool company = db::set(SYS.file()) && db::next(SYS.file());
  SYS.SSRATE = 6.2;
  SYS.SSLIMIT = 74600;
  SYS.CPPBASICEXEMPTION = 3500;
  SYS.MCRATE = 1.45;
  SYS.MCLIMIT = 68900;
  SYS.EIEMPLOYERRATE = 1.4;
  SYS.CANEMPCREDIT = 1501;
  ASSERT_TRUE(company ? db::put(SYS.file()) : db::add(SYS.file()));
  for (auto [state, rate] : {std::pair{"CF", 15.0}, std::pair{"ON", 5.05}})
    hosttest::addTaxTable(state, rate, 0, state);
  db::clear(PRS.file());
  ASSERT_TRUE(db::primeAutoNumber(PRS.KEYRECORDID));
  PRS.StateID = "ON";
  PRS.StateName = "Ontario";
  PRS.Tax = 1;
  ASSERT_TRUE(db::add(PRS.file()));
  // Employee 24: 20.40 an hour, TD1 claims 15,000.00 and 12,000.00.
  db::clear(PRE.file());
  PRE.EmployeeID = 24;
  PRE.FirstName = "Janelle";
  PRE.LastName = "Wiley";
  PRE.Status = 1;
  PRE.PayPeriods = 52;
  PRE.RegularRate = 20.40;
  PRE.FICA = 1;
  PRE.TaxState = "ON";
  PRE.Rate4 = 15000;
  ASSERT_TRUE(db::add(PRE.file()));
  db::clear(PRES.file());
  PRES.EmployeeID = 24;
  PRES.StateID = "ON";
  PRES.TotalExemptAmount = Decimal(12000);
  ASSERT_TRUE(db::add(PRES.file()));

  const std::uint16_t batch = hosttest::addBatch("Week");
  const std::uint32_t ts = hosttest::addEntry(batch, 24, end, "T");
  ASSERT_NO_FATAL_FAILURE(hosttest::addHoursLine(ts, 24, end, 40));
  ASSERT_TRUE(hosttest::postBatch(batch));
  ASSERT_TRUE(hosttest::firstCheck(24));
  // 816.00: CPP (816.00 - 3,500.00 / 52) x 6.2 % = 748.6923 x 6.2 % = 46.42; EI 816.00 x 1.45 % = 11.83,
  // the employer's 1.4 x 11.83 = 16.56. A = 42,432.00, the year's CPP and EI 52 x 58.25 = 3,029.00:
  // federal (6,364.80 - 2,250.00 - 454.35 - 225.15) / 52 = 66.06; Ontario (2,142.816 - 606.00 - 152.9645) /
  // 52 = 26.61; net 816.00 - 46.42 - 11.83 - 66.06 - 26.61 = 665.08.
  EXPECT_EQ(canadaStoresMoney(PRTR.SSWithheld.value()), "46.42");
  EXPECT_EQ(canadaStoresMoney(PRTR.SSAccrued.value()), "46.42");
  EXPECT_EQ(canadaStoresMoney(PRTR.MCWithheld.value()), "11.83");
  EXPECT_EQ(canadaStoresMoney(PRTR.MCAccrued.value()), "16.56");
  EXPECT_EQ(canadaStoresMoney(PRTR.Federal.value()), "66.06");
  EXPECT_EQ(canadaStoresMoney(PRTR.State.value()), "26.61");
  EXPECT_EQ(canadaStoresMoney(PRTR.NetPay.value()), "665.08");

  // Paid by the run: the year's CPP and EI.
  ASSERT_NO_FATAL_FAILURE(hosttest::payCheck("501", end));
  PRP.EmployeeID = 24;
  PRP.EarningsYear = 2026;
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(canadaStoresMoney(PRP.YTDSocialSecurityUser.value()), "46.42");
  EXPECT_EQ(canadaStoresMoney(PRP.YTDMedicareUser.value()), "11.83");

  // Voided: the year's figures given back.
  const std::uint16_t voids = hosttest::addBatch("Void");
  ASSERT_TRUE(hosttest::postVoid(voids, 24, "501", end));
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(canadaStoresMoney(PRP.YTDSocialSecurityUser.value()), "0.00");
  EXPECT_EQ(canadaStoresMoney(PRP.YTDMedicareUser.value()), "0.00");

  // The second additional contribution: CPP 5.95 % (base 4.95 %), CPP2 4 % up to 85,000.00. After a paid
  // check of 74,000.00 with 4,200.00 of CPP, a week of 2,000.00 (50.00 an hour): CPP the lesser of 4,230.45 -
  // 4,200.00 = 30.45 and (2,000.00 - 67.3077) x 5.95 % = 115.00; CPP2 (74,000.00 + 2,000.00 - 74,600.00) x 4 %
  // = 56.00; 86.45 withheld. The week after reads that CPP2 back: (76,000.00 + 2,000.00 - 76,000.00) x 4 %
  // = 80.00 within 416.00 - 56.00, and no CPP left (4,230.45 reached).
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  SYS.SSRATE = 5.95;
  SYS.CPPBASERATE = 4.95;
  SYS.CPP2RATE = 4;
  SYS.CPP2LIMIT = 85000;
  ASSERT_TRUE(db::put(SYS.file()));
  PRE.EmployeeID = 24;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.RegularRate = 50;
  ASSERT_TRUE(db::put(PRE.file()));
  db::clear(PRTR.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTR.KEYTRANSID));
  PRTR.EmployeeID = 24;
  PRTR.CheckDate = rt::date(1, 9, 2026);
  PRTR.Paid = 1;
  PRTR.TaxState = "ON";
  PRTR.GrossPay = Decimal(74000);
  PRTR.SSWages = Decimal(74000);
  PRTR.SSWithheld = Decimal(4200);
  ASSERT_TRUE(db::add(PRTR.file()));
  // One week's batch posted; its check's CPP and CPP2.
  const auto postWeek = [&](const char* what) {
    const std::uint16_t b = hosttest::addBatch(what);
    const std::uint32_t ts2 = hosttest::addEntry(b, 24, end, "T");
    hosttest::addHoursLine(ts2, 24, end, 40);
    EXPECT_TRUE(hosttest::postBatch(b));
    std::string figures;
    PRTR.EmployeeID = 24;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == 24)
        if (PRTR.BatchID.clip() == std::to_string(b))
          figures = canadaStoresMoney(PRTR.SSWithheld.value()) + " " + canadaStoresMoney(PRTR.CPP2Withheld.value());
    return figures;
  };
  EXPECT_EQ(postWeek("CPP2"), "86.45 56.00");
  EXPECT_EQ(postWeek("CPP2 again"), "80.00 80.00");
}

}  // namespace
