// The options of the state, table and locality setup on the demonstration year, each set as a clerk
// sets it on a fresh copy, the week ending 1/02/27 posted through Payroll Processing and the same
// employee's hand check of the week figured by its Retrieve and posted: both give the figure worked by
// hand from the demonstration's stored rows.
//
// The week's figures the rows start from (posted as the demonstration stands):
//   Foster (KY, married, 1 state exemption, for which the table has no amount): 40 hours at 33.25 =
//     1,330.00 and 70.00 of taxable vacation fringe (1.75 x 40) = 1,400.00 gross; 401(k) 6 % of 1,330.00 = 79.80 and health 45.00
//     before federal and state tax: federal and state wages 1,400.00 - 79.80 - 45.00 = 1,275.20;
//     FICA and FUTA wages 1,400.00 - 45.00 = 1,355.00; Louisville wages 1,400.00 (the health plan is
//     in them). Federal 69.18; Social Security 84.01, Medicare 19.65.
//     Kentucky (3.5 %, standard deduction 3,360): 1,275.20 x 52 = 66,310.40 - 3,360 = 62,950.40
//     x 3.5 % = 2,203.264 / 52 = 42.37.
//   Dunn (KY, 2 state exemptions): state wages 1,206.80: x 52 = 62,753.60 - 3,360 = 59,393.60
//     x 3.5 % = 2,078.776 / 52 = 39.98.
//   Ingram (MA, 2 exemptions): state wages 1,073.44, FICA 69.69 + 16.30 = 85.99 off (within the
//     year's 2,000): 987.45 x 52 = 51,347.40 - (4,400 + 1,000) = 45,947.40 x 5 % = 2,297.37 / 52 = 44.18.
//   Langley (OK single, 2 exemptions of 1,000, whole dollars): state wages 1,145.80 x 52 = 59,581.60
//     - 2,000 = 57,581.60: 1,150 x 2.5 % = 28.75 + 2,300 x 3.5 % = 80.50 + (57,581.60 - 13,550) x 4.5 %
//     = 1,981.422: 2,090.672 / 52 = 40.21, rounded 40.00.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cvnpr/checks/hand_check.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/demo_week_fixture.h"

namespace {

using rt::Decimal;

std::string gdoMoney(const Decimal& d) { return d.toString(2); }

// The figure a row asserts.
enum class GdoFigure { State, Local, Sdi, Futa };

struct GdoRow {
  const char* name;
  const char* employee;              // last name
  std::function<void()> set;         // the option, set as a clerk sets it
  GdoFigure figure;
  const char* expected;
  bool sameCopy = false;             // set on the copy of the row before (another employee and state)
};

class GrossDemoOptions : public DemoWeekFixture {
 protected:
  void SetUp() override {
    OpenDemoWeek({"PRDETAIL", "PRSTATE", "PRTAXTBL", "PRTAXITM", "PRLOCAL", "PREMPS", "PRHCKDET", "PRUNTRAN"});
  }

  static std::uint16_t employeeNamed(const char* last) {
    db::clear(PRE.file());
    if (db::set(PRE.file()))
      while (db::next(PRE.file()))
        if (PRE.LastName.clip() == last) return PRE.EmployeeID;
    return 0;
  }

  // A hand check of `employee`'s week in a batch of its own: the timesheet's header and lines copied,
  // left blank and figured by the form's Retrieve, then kept. Answers the hand check's header.
  // A batch of the clerk's.
  static std::uint16_t newBatch(const char* description) {
    db::clear(PRB.file());
    EXPECT_TRUE(db::primeAutoNumber(PRB.KEYBATCHID));
    PRB.UserID = "ABC";
    PRB.Description = description;
    EXPECT_TRUE(db::add(PRB.file()));
    return PRB.BatchID;
  }

  // `employee`'s timesheet of the week moved into a batch of its own (posting the one check, not the
  // whole week's forty), and a hand check of the same week in another: the timesheet's header and
  // lines copied, left blank and figured by the form's Retrieve, then kept. Answers the hand check's
  // header.
  PRTIMHD_Record handCheck(std::uint16_t employee, std::uint16_t& payBatch, std::uint16_t& handBatch) {
    PRTH.BatchID = std::to_string(batch_);
    PRTH.EmployeeID = employee;
    EXPECT_TRUE(db::get(PRTH.KEYBATCHEMPLOYEE));
    payBatch = newBatch("Week ending 1/02/27");
    PRTH.BatchID = std::to_string(payBatch);
    EXPECT_TRUE(db::put(PRTH.file()));
    const PRTIMHD_Record paycheck = PRTH.record();
    const std::uint32_t from = paycheck.TimesheetID;
    std::vector<PRTIMDET_Record> lines;
    db::clear(PRTD.file());
    if (db::set(PRTD.file()))
      while (db::next(PRTD.file()))
        if (std::uint32_t(PRTD.TimesheetID) == from) lines.push_back(PRTD.record());
    handBatch = newBatch("Hand checks");
    PRTH.record() = paycheck;
    EXPECT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
    PRTH.BatchID = std::to_string(handBatch);
    PRTH.Type = "H";
    PRTH.CheckNo = "7001";
    PRTH.CheckDate = rt::date(1, 1, 2027);
    EXPECT_TRUE(db::add(PRTH.file()));
    const PRTIMHD_Record header = PRTH.record();
    Decimal total;
    for (PRTIMDET_Record l : lines) {
      PRTD.record() = l;
      total = total + PRTD.Amount.value();   // the form's distribution total (hour lines carry none)
      EXPECT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
      PRTD.TimesheetID = static_cast<std::int32_t>(header.TimesheetID);
      EXPECT_TRUE(db::add(PRTD.file()));
    }
    PRTH.record() = header;
    ui::Script retrieve;
    retrieve.answer("Confirm Retrieve Standard Deductions", "&Yes");
    retrieve.run([&] { cvnpr::RetrieveStandardDeductions(total); });
    EXPECT_TRUE(retrieve.ok()) << retrieve.failure();
    EXPECT_TRUE(db::put(PRTH.file()));
    return PRTH.record();
  }

  PRTRANS_Record checkOf(std::uint16_t employee, bool hand) {
    PRTRANS_Record found{};
    db::clear(PRTR.file());
    PRTR.EmployeeID = employee;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == employee)
        if (long(PRTR.PeriodEndDate) == rt::date(1, 2, 2027) && (PRTR.CheckNo.clip() == "7001") == hand)
          found = PRTR.record();
    return found;
  }

  bool postBatch(std::uint16_t batch) {
    TAGQUE.free();
    TAGQUE->TAGPTR = batch;
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
    TAGQUE.free();
    return POSTTYPE == data::PostDone;
  }
};

// Each setup row changed as a clerk changes it.
void gdoState(const char* id, const std::function<void()>& change) {
  db::clear(PRS.file());
  PRS.StateID = id;
  ASSERT_TRUE(db::get(PRS.KEYSTATEID)) << id;
  change();
  ASSERT_TRUE(db::put(PRS.file()));
}
void gdoTable(std::uint16_t id, const std::function<void()>& change) {
  db::clear(PRTT.file());
  PRTT.TableID = id;
  ASSERT_TRUE(db::get(PRTT.KEYTABLEID)) << id;
  change();
  ASSERT_TRUE(db::put(PRTT.file()));
}
void gdoLocality(const char* id, const std::function<void()>& change) {
  db::clear(PRLO.file());
  PRLO.LocalID = id;
  ASSERT_TRUE(db::get(PRLO.KEYLOCALID)) << id;
  change();
  ASSERT_TRUE(db::put(PRLO.file()));
}

// Louisville (2.2 % from 0) with a line of 3 % from 10,000, cumulative or not.
void gdoLouisvilleAbove10000(int cumulative) {
  gdoLocality("LOU", [cumulative] { PRLO.Cumulative = cumulative; });
  db::clear(PRTI.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.LocalID = "LOU";
  PRTI.Minimum = 10000;
  PRTI.Rate = 3;
  ASSERT_TRUE(db::add(PRTI.file()));
}

Decimal gdoOf(GdoFigure f, const Decimal& state, const Decimal& local, const Decimal& sdi, const Decimal& futa) {
  switch (f) {
    case GdoFigure::State: return state;
    case GdoFigure::Local: return local;
    case GdoFigure::Sdi: return sdi;
    case GdoFigure::Futa: return futa;
  }
  return {};
}

TEST_F(GrossDemoOptions, EachOptionMovesTheDemonstrationWeekAsWorkedByHand) {
  const std::vector<GdoRow> rows = {
      // As the demonstration stands (see above).
      {"Foster as set up", "Foster", [] {}, GdoFigure::State, "42.37"},
      {"Dunn as set up", "Dunn", [] {}, GdoFigure::State, "39.98", true},
      {"Ingram as set up", "Ingram", [] {}, GdoFigure::State, "44.18", true},
      {"Langley as set up", "Langley", [] {}, GdoFigure::State, "40.00", true},
      // Exemptions of 40.00 taken from the tax: 2,078.776 - 2 x 40 = 1,998.776 / 52 = 38.438
      {"exemptions from the tax", "Dunn",
       [] {
         gdoState("KY", [] { PRS.Exemptions = "T"; });
         gdoTable(11, [] { PRTT.Exemption1 = 40; });
       },
       GdoFigure::State, "38.44"},
      // 57,581.60 all at 4.5 % = 2,591.172 / 52 = 49.83, rounded 50.00
      {"tables not cumulative", "Langley", [] { gdoState("OK", [] { PRS.Cumulative = 0; }); }, GdoFigure::State,
       "50.00", true},
      // 50.00 of the federal 69.18 off: 1,225.20 x 52 = 63,710.40 - 3,360 = 60,350.40 x 3.5 % = 2,112.264
      // / 52 = 40.620
      {"federal tax off within a yearly limit", "Foster",
       [] { gdoState("KY", [] { PRS.DeductFederal = 1; PRS.AnnualFedLimit = 50; }); }, GdoFigure::State, "40.62"},
      // The same 40.00 taken from the wages: 59,393.60 - 80 = 59,313.60 x 3.5 % = 2,075.976 / 52 = 39.923
      {"exemptions from the wages", "Dunn", [] { gdoTable(11, [] { PRTT.Exemption1 = 40; }); }, GdoFigure::State,
       "39.92"},
      // three exemptions 1,000 + 500 + 300: 51,347.40 - 1,800 = 49,547.40 x 5 % = 2,477.37 / 52 = 47.642
      {"second and further exemptions", "Ingram",
       [] {
         gdoTable(21, [] { PRTT.Exemption1 = 1000; PRTT.Exemption2 = 500; PRTT.Exemption3 = 300; });
         PRE.EmployeeID = employeeNamed("Ingram");
         ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
         PRE.StateExempt = 3;
         ASSERT_TRUE(db::put(PRE.file()));
       },
       GdoFigure::State, "47.64", true},
      // 3.5 % of the year's federal tax less the standard deduction: 69.18 x 52 = 3,597.36 - 3,360
      // = 237.36 x 3.5 % = 8.3076 / 52 = 0.160
      {"tax based on the federal tax", "Foster", [] { gdoState("KY", [] { PRS.TaxBase = "T"; }); }, GdoFigure::State,
       "0.16"},
      // 10 % of 66,310.40 = 6,631.04, held to the maximum 3,000: 63,310.40 x 3.5 % = 2,215.864 / 52 = 42.613
      {"standard deduction a percent of gross", "Foster",
       [] {
         gdoState("KY", [] { PRS.StandardDed = "P"; });
         gdoTable(11, [] { PRTT.StDedRate = 10; PRTT.StDedMin = 1000; PRTT.StDedMax = 3000; });
       },
       GdoFigure::State, "42.61"},
      // 50.00 of the FICA 84.01 + 19.65 = 103.66 off: as above, 40.620
      {"FICA off within a yearly limit", "Foster",
       [] { gdoState("KY", [] { PRS.DeductFICA = 1; PRS.FICADeductLimit = 50; }); }, GdoFigure::State, "40.62"},
      // no deduction of Foster's is marked exempt from disability: 1,400.00 x 1 % = 14.00
      {"disability on every deduction not marked exempt", "Foster",
       [] { gdoState("KY", [] { PRS.SDIRate = 1; PRS.SDIWageLimit = 100000; }); }, GdoFigure::Sdi, "14.00"},
      {"disability as an amount", "Foster",
       [] { gdoState("KY", [] { PRS.SDIType = 1; PRS.SDIRate = 5; PRS.SDIEmplrRate = 2.5; PRS.SDIWageLimit = 100000; }); },
       GdoFigure::Sdi, "5.00"},
      // FUTA wages 1,355.00 x 0.6 % = 8.13
      {"FUTA as set up", "Foster", [] {}, GdoFigure::Futa, "8.13"},
      // Dunn's Louisville wages as set up: 1,400.00 x 2.2 % = 30.80
      {"Louisville as set up", "Dunn", [] {}, GdoFigure::Local, "30.80", true},
      // the state's credit 4.5 %: 1,355.00 x (6.0 - 4.5) % = 20.325
      {"the state's FUTA credit", "Foster", [] { gdoState("KY", [] { PRS.FUTACredit = 4.5; }); }, GdoFigure::Futa,
       "20.33"},
      // 2,203.264 - 100 = 2,103.264 / 52 = 40.447
      {"standard tax credit", "Foster", [] { gdoTable(11, [] { PRTT.StdTaxCredit = 100; }); }, GdoFigure::State,
       "40.45"},
      // 2,203.264 and 10 % of it above 1.00 of wages: 2,423.590 / 52 = 46.607
      {"surcharge table", "Foster", [] { gdoTable(11, [] { PRTT.TSMinimum1 = 1; PRTT.TSSurcharge1 = 10; }); },
       GdoFigure::State, "46.61"},
      // 66,310.40 + 10 % + 100 = 73,041.44 - 3,360 = 69,681.44 x 3.5 % = 2,438.850 / 52 = 46.901
      {"gross adjustment table", "Foster",
       [] { gdoTable(11, [] { PRTT.GAMinimum1 = 1; PRTT.GAPercent1 = 10; PRTT.GAAdd1 = 100; }); }, GdoFigure::State,
       "46.90"},
      // the company's single standard deduction 16,100 (the table has none of its own): 41,481.60:
      // 28.75 + 80.50 + 27,931.60 x 4.5 % = 1,256.922: 1,366.172 / 52 = 26.27, rounded 26.00
      {"the federal marital status's standard deduction", "Langley",
       [] { gdoTable(31, [] { PRTT.FederalMaritalStatus = "S"; }); }, GdoFigure::State, "26.00", true},
      // the lines up to 10,000 (all at 0 %), 47,581.60 over it at 1 % = 475.816 / 52 = 9.15, rounded 9.00
      {"a cutoff with a percent over it", "Langley",
       [] { gdoTable(31, [] { PRTT.AddTableMaximum = 10000; PRTT.AddPercentOverMax = 1; }); }, GdoFigure::State, "9.00"},
      // lines 0: 2.2 %, 10,000: 3 %, not cumulative: 72,800 x 3 % = 2,184 / 52 = 42.00
      {"locality not cumulative", "Foster",
       [] { gdoLouisvilleAbove10000(0); },
       GdoFigure::Local, "42.00", true},
      // the same cumulative: 10,000 x 2.2 % = 220 + 62,800 x 3 % = 1,884: 2,104 / 52 = 40.46
      {"locality cumulative", "Foster",
       [] { gdoLouisvilleAbove10000(1); },
       GdoFigure::Local, "40.46"},
      {"a locality that withholds no state tax", "Foster", [] { gdoLocality("LOU", [] { PRLO.NoStateTax = 1; }); },
       GdoFigure::State, "0.00"},
  };
  for (const GdoRow& row : rows) {
    SCOPED_TRACE(row.name);
    if (!row.sameCopy) {
      TearDown();
      SetUp();
    }
    const std::uint16_t employee = employeeNamed(row.employee);
    ASSERT_NE(employee, 0) << row.employee;
    row.set();
    if (HasFatalFailure()) return;
    std::uint16_t payBatch = 0, handBatch = 0;
    const PRTIMHD_Record retrieved = handCheck(employee, payBatch, handBatch);
    // The Retrieve writes the check's taxes on its header (its FUTA is figured when it is posted).
    if (row.figure != GdoFigure::Futa)
      EXPECT_EQ(gdoMoney(gdoOf(row.figure, retrieved.State.value(), retrieved.Local.value(), retrieved.SDI.value(), {})),
                row.expected)
          << "hand check's Retrieve";
    ASSERT_TRUE(postBatch(payBatch));
    const PRTRANS_Record paycheck = checkOf(employee, false);
    ASSERT_NE(paycheck.TransID, 0);
    EXPECT_EQ(gdoMoney(gdoOf(row.figure, paycheck.State.value(), paycheck.Local.value(), paycheck.SDIWithheld.value(),
                             paycheck.FedUnemp.value())),
              row.expected)
        << "paycheck";
    // The hand check posted after the paycheck: it keeps the taxes its Retrieve wrote; its FUTA is
    // figured as the paycheck's (the year's wages are far below the 7,000.00 limit).
    ASSERT_TRUE(postBatch(handBatch));
    const PRTRANS_Record hand = checkOf(employee, true);
    ASSERT_NE(hand.TransID, 0);
    EXPECT_EQ(gdoMoney(gdoOf(row.figure, hand.State.value(), hand.Local.value(), hand.SDIWithheld.value(),
                             hand.FedUnemp.value())),
              row.expected)
        << "hand check posted";
  }
}

// Foster's week with his last two days worked in a state whose FUTA credit is reduced to 4.5 %: the
// check's FUTA is figured once at each rate on the wages the lines bear at it, and the lines keep
// shares of it. Each day bears 1,355.00 / 5 = 271.00 of FUTA wages: Kentucky 813.00 x 0.6 % = 4.878
// and the other state 542.00 x 1.5 % = 8.13: 4.88 + 8.13 = 13.01 (rounded a line at a time it was
// 3 x 1.63 + 2 x 4.07 = 13.03).
TEST_F(GrossDemoOptions, FutaIsFiguredOnceAtEachRateOfTheLines) {
  gdoState("OK", [] { PRS.FUTACredit = 4.5; });
  std::vector<std::uint32_t> ids;
  db::clear(PRTD.file());
  if (db::set(PRTD.file()))
    while (db::next(PRTD.file()))
      if (std::uint32_t(PRTD.TimesheetID) == timesheet_ && PRTD.RecordType == 1) ids.push_back(PRTD.DetailID);
  ASSERT_EQ(ids.size(), 5u);
  for (std::size_t i = 3; i < ids.size(); ++i) {
    PRTD.DetailID = ids[i];
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    PRTD.UnempState = "OK";
    ASSERT_TRUE(db::put(PRTD.file()));
  }
  const PRTRANS_Record t = posted();
  ASSERT_NE(t.TransID, 0);
  EXPECT_EQ(gdoMoney(t.FUTAWages.value()), "1355.00");
  EXPECT_EQ(gdoMoney(t.FedUnemp.value()), "13.01");
  std::map<std::string, Decimal> byState;
  db::clear(PRDET.file());
  PRDET.TransID = t.TransID;
  if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
    while (db::next(PRDET.file()) && PRDET.TransID == t.TransID) byState[PRDET.UnempState.clip()] += PRDET.FedUnempAccr.value();
  EXPECT_EQ(gdoMoney(byState["KY"]), "4.88");
  EXPECT_EQ(gdoMoney(byState["OK"]), "8.13");
}

}  // namespace

// A blank hand check of Foster's and of Dunn's week, figured by its Retrieve, is the paycheck of its
// lines: its hour lines are given their pay, the union working dues are withheld as a deduction line
// (2.5 % of the week's 1,330.00 = 33.25), the header shows the net the posting pays, and the posted
// hand check pays the paycheck's net. Before, the header showed the lines' carried amounts (none)
// less the withholding, a negative net, and the posted check paid 33.25 more (909.19 against 875.94).
TEST_F(GrossDemoOptions, AHandCheckFiguredByRetrieveIsThePaycheckOfItsLines) {
  for (const char* who : {"Foster", "Dunn"}) {
    SCOPED_TRACE(who);
    TearDown();
    SetUp();
    const std::uint16_t employee = employeeNamed(who);
    ASSERT_NE(employee, 0);
    std::uint16_t payBatch = 0, handBatch = 0;
    const PRTIMHD_Record retrieved = handCheck(employee, payBatch, handBatch);
    Decimal lines;
    int duesLines = 0;
    db::clear(PRTD.file());
    if (db::set(PRTD.file()))
      while (db::next(PRTD.file()))
        if (std::uint32_t(PRTD.TimesheetID) == retrieved.TimesheetID) lines = lines + PRTD.Amount.value();
    db::clear(PRHCD.file());
    if (db::set(PRHCD.file()))
      while (db::next(PRHCD.file()))
        if (PRHCD.TimesheetID == retrieved.TimesheetID && gdoMoney(PRHCD.Amount.value()) == "33.25") {
          ++duesLines;
        }
    // 40 hours at 33.25 = 1,330.00
    EXPECT_EQ(gdoMoney(lines), "1330.00") << "the hour lines' pay";
    EXPECT_EQ(duesLines, 1) << "the working dues line";
    ASSERT_TRUE(postBatch(payBatch));
    const PRTRANS_Record paycheck = checkOf(employee, false);
    ASSERT_NE(paycheck.TransID, 0);
    ASSERT_TRUE(postBatch(handBatch));
    const PRTRANS_Record hand = checkOf(employee, true);
    ASSERT_NE(hand.TransID, 0);
    EXPECT_EQ(gdoMoney(retrieved.NetPay.value()), gdoMoney(paycheck.NetPay.value())) << "the form's net";
    EXPECT_EQ(gdoMoney(hand.NetPay.value()), gdoMoney(paycheck.NetPay.value())) << "the posted hand check";
    EXPECT_EQ(gdoMoney(hand.GrossPay.value()), gdoMoney(paycheck.GrossPay.value()));
    if (std::string(who) == "Foster") EXPECT_EQ(gdoMoney(hand.NetPay.value()), "875.94");
    // The union's employee-paid transaction of each check: the dues and the hours they were taken on
    // (40.00 regular hours, 33.25), the hand check's as the paycheck's.
    const auto employeePaid = [](long trans) {
      std::string out;
      db::clear(PRUNTR.file());
      if (db::set(PRUNTR.file()))
        while (db::next(PRUNTR.file()))
          if (long(PRUNTR.TransID) == trans && PRUNTR.DedNumber != 0)
            out += gdoMoney(PRUNTR.RegularHours.value()) + " " + gdoMoney(PRUNTR.Amount.value()) + ";";
      return out;
    };
    EXPECT_EQ(employeePaid(long(hand.TransID)), "40.00 33.25;");
    EXPECT_EQ(employeePaid(long(paycheck.TransID)), "40.00 33.25;");
    // The hand check voided: the void gives back its net and its dues (875.94 - 875.94 = 0.00 for
    // Foster; 33.25 - 33.25 = 0.00 and 40 - 40 = 0 hours).
    const std::uint16_t voidBatch = newBatch("Voids");
    db::clear(PRTH.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
    PRTH.BatchID = std::to_string(voidBatch);
    PRTH.EmployeeID = employee;
    PRTH.EndDate = rt::date(1, 2, 2027);
    PRTH.CheckDate = rt::date(1, 8, 2027);
    PRTH.Type = "V";
    PRTH.CheckNo = "7001";
    PRTH.VoidType = "B";
    PRTH.VoidReason = "Written in error";
    ASSERT_TRUE(db::add(PRTH.file()));
    ASSERT_TRUE(postBatch(voidBatch));
    Decimal net, duesLeft, hoursLeft;
    int ofCheck = 0;
    std::vector<long> trans;
    db::clear(PRTR.file());
    PRTR.EmployeeID = employee;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == employee)
        if (PRTR.CheckNo.clip() == "7001" || PRTR.CheckNo.clip() == "7001:1") {   // the check and its reversal
          ++ofCheck;
          net = net + PRTR.NetPay.value();
          trans.push_back(long(PRTR.TransID));
        }
    db::clear(PRUNTR.file());
    if (db::set(PRUNTR.file()))
      while (db::next(PRUNTR.file()))
        if (PRUNTR.DedNumber != 0 && std::find(trans.begin(), trans.end(), long(PRUNTR.TransID)) != trans.end()) {
          duesLeft = duesLeft + PRUNTR.Amount.value();
          hoursLeft = hoursLeft + PRUNTR.RegularHours.value();
        }
    EXPECT_EQ(ofCheck, 2) << "the hand check and its void";
    EXPECT_EQ(gdoMoney(net), "0.00");
    EXPECT_EQ(gdoMoney(duesLeft), "0.00");
    EXPECT_EQ(gdoMoney(hoursLeft), "0.00");
  }
}
