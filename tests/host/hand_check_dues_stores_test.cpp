// A blank hand check of a line of hours, figured by its Retrieve in the hand check form, posted and
// voided, on the embedded store and on a server: the line is given its pay, the employee's union
// working dues are withheld as the paycheck of the same line withholds them, and the void gives the
// check, its dues and their union transaction back.
#include <gtest/gtest.h>

#include <string>

#include "cvnpr/employees/demo_company.h"
#include "host/company.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "tests/host/payroll_steps.h"
#include "tests/host/stores_fixture.h"

namespace {

using rt::Decimal;

std::string handDuesMoney(const Decimal& d) { return d.toString(2); }

class HostHandCheckDues : public hosttest::StoresCompany {};

HOSTTEST_ON_BOTH_STORES(HostHandCheckDues);

// Employee 34: 40 hours at 25.00 = 1,000.00 on a line without an amount; union wage table 9 withholds
// working dues of 2.5 % of the pay (deduction 20): 1,000.00 x 2.5 % = 25.00. Federal (1,000.00 x 52 -
// 10,000.00) x 10 % / 52 = 80.77; Social Security 1,000.00 x 6.2 % = 62.00; Medicare 1,000.00 x
// 1.45 % = 14.50; net 1,000.00 - 80.77 - 62.00 - 14.50 - 25.00 = 817.73.
TEST_P(HostHandCheckDues, ABlankHandCheckWithholdsTheDuesAndItsVoidGivesThemBack) {
  hosttest::CurrentDatabase current(co_.database());
  cvnpr::DemoTables opened;
  ASSERT_TRUE(hosttest::openTables(
      opened, {&SYS.file(), &PRE.file(), &PRS.file(), &PRTT.file(), &PRTI.file(), &PRB.file(), &PRTH.file(),
               &PRTH1.file(), &PRTD.file(), &PRTDA.file(), &PRHCD.file(), &PRTR.file(), &PRP.file(), &PRED.file(),
               &PRD.file(), &PRF.file(), &PRUT.file(), &PRUD.file(), &PRUNTR.file(), &PRDET.file()}));
  const long end = rt::date(3, 13, 2026);
  const std::uint16_t table = hosttest::federalRates();
  db::clear(PRD.file());
  PRD.DedNumber = 20;
  PRD.Description = "Working dues";
  PRD.Type = "Flat Amount";
  PRD.LimitBase = "Deduction";
  ASSERT_TRUE(db::add(PRD.file()));
  db::clear(PRF.file());
  PRF.FringeID = 2;
  PRF.PaidBy = "Employee";
  PRF.Description = "Working dues";
  ASSERT_TRUE(db::add(PRF.file()));
  db::clear(PRUT.file());
  PRUT.TableID = 9;
  PRUT.Description = "Carpenters";
  ASSERT_TRUE(db::add(PRUT.file()));
  db::clear(PRUD.file());
  ASSERT_TRUE(db::primeAutoNumber(PRUD.KEYRECORDID));
  PRUD.TableID = 9;
  PRUD.FringeID = 2;
  PRUD.Type = "P";
  PRUD.Rate = 2.5;
  PRUD.PaidBy = "Employee";
  PRUD.DedNumber = 20;
  ASSERT_TRUE(db::add(PRUD.file()));
  ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(34, "ThirtyFour", table, [&] {
    PRE.DefaultUnion = 9;
  }));
  const std::uint16_t hand = hosttest::addBatch("Hand checks");
  const std::uint32_t ts = hosttest::addEntry(hand, 34, end, "H");
  PRTH.CheckNo = "9034";
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_NO_FATAL_FAILURE(hosttest::addHoursLine(ts, 34, end, 40, [] { PRTD.RecordType = 2; }));
  ASSERT_EQ(hosttest::retrieveHandCheck(hand, ts), "");
  PRTH.TimesheetID = ts;
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  EXPECT_EQ(handDuesMoney(PRTH.NetPay.value()), "817.73") << "the form's net";
  ASSERT_TRUE(hosttest::postBatch(hand));
  ASSERT_TRUE(hosttest::firstCheck(34));
  const long trans = long(PRTR.TransID);
  EXPECT_EQ(handDuesMoney(PRTR.GrossPay.value()), "1000.00");
  EXPECT_EQ(handDuesMoney(PRTR.NetPay.value()), "817.73");
  // Its union transaction: the dues on the 40 hours.
  std::string dues;
  db::clear(PRUNTR.file());
  if (db::set(PRUNTR.file()))
    while (db::next(PRUNTR.file()))
      if (long(PRUNTR.TransID) == trans)
        dues += handDuesMoney(PRUNTR.RegularHours.value()) + " " + handDuesMoney(PRUNTR.Amount.value()) + ";";
  EXPECT_EQ(dues, "40.00 25.00;");
  // Voided: the year's figures, the deduction's and the union's are back to nothing.
  const std::uint16_t voids = hosttest::addBatch("Void");
  ASSERT_TRUE(hosttest::postVoid(voids, 34, "9034", end));
  Decimal unionLeft;
  db::clear(PRUNTR.file());
  if (db::set(PRUNTR.file()))
    while (db::next(PRUNTR.file()))
      if (PRUNTR.EmployeeID == 34) unionLeft += PRUNTR.Amount.value();
  EXPECT_EQ(handDuesMoney(unionLeft), "0.00");
  PRP.EmployeeID = 34;
  PRP.EarningsYear = 2026;
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(handDuesMoney(PRP.YTDFedGrossUser.value()), "0.00");
  EXPECT_EQ(handDuesMoney(PRP.YTDSocialSecurityUser.value()), "0.00");
}

}  // namespace
