// The pay lines' pay types and special options, the employer's workers compensation settings and the
// accrual rules, each through the check's computation (a table of cases worked by hand) and through
// the posting: Payroll Processing's, the paycheck run, a hand check and a void.
#include <functional>
#include <string>
#include <vector>

#include "cvnpr/returns/f944.h"
#include "cvnpr/returns/form940.h"
#include "cvnpr/returns/form941.h"
#include "cvnpr/yearend/w2_figures.h"
#include "cvnpr/yearend/w2_forms.h"
#include "platform/data/tables/company.h"
#include "platform/data/tables/yearly.h"
#include "platform/framework/file_manager.h"
#include "platform/gross/accruals.h"
#include "platform/gross/entry.h"
#include "platform/gross/lines.h"
#include "cvnpr/checks/hand_check.h"
#include "platform/ui/headless.h"
#include "platform/rt/datetime.h"
#include "platform/suite/posting.h"
#include "tests/cvnpr/batches_fixture.h"

namespace {

using rt::Decimal;
using suite::pay::PayLine;

std::string glMoney(const Decimal& d) { return d.toString(2); }

// A company with a federal table of 0 % to 10,000.00, 10 % to 60,000.00 and 20 % above (a year's
// wages), a state table of 5 %, disability of 1 %, workers compensation 8810 in Utah at 3 % (the
// employee's share 0.5 %), and employee 30 paid 25.00 an hour, 52 periods, with a deduction of 75.00.
class GrossLinesTest : public BatchFixture {
 public:
  std::uint32_t perDiem = 0, mealAllowance = 0, reportedTips = 0, adjustment = 0, bonus = 0;
  std::uint16_t fedTable = 0, stateTable = 0;

  void SetUp() override {
    BatchFixture::SetUp();
    for (db::File* f : {&PRTT.file(), &PRTI.file(), &PRD.file(), &PRES.file(), &PRTRD.file(), &GLT.file(), &PRP.file(),
                        &PRPS.file(), &PRPL.file(), &PRPD.file(), &PRPF.file(), &PRSW.file(), &PRSL.file(), &PREL.file(),
                        &PRLO.file(), &PRUT.file(), &PRUD.file(), &PRF.file(), &PRUNTR.file(), &PRTF.file()})
      ASSERT_TRUE(co.open(*f));
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    SYS.SSRATE = 6.2;
    SYS.SSRATE2 = 6.2;
    SYS.SSLIMIT = 200000;
    SYS.MCRATE = 1.45;
    SYS.FEDUNEMPRATE = 0.6;
    SYS.FEDUNEMPLIMIT = 7000;
    ASSERT_TRUE(db::put(SYS.file()));
    fedTable = table("US", "Single", {{0, 0}, {10000, 10}, {60000, 20}});
    stateTable = table("UT", "Single", {{0, 5}});
    db::clear(PRS.file());
    PRS.StateID = "UT";
    PRS.Tax = 1;
    PRS.SDIRate = 1;
    PRS.SDIWageLimit = 100000;
    ASSERT_TRUE(db::add(PRS.file()));
    db::clear(PRSW.file());
    PRSW.StateID = "UT", PRSW.WCID = "8810", PRSW.EmployerRate = 3.0, PRSW.EmployeeRate = 0.5;
    ASSERT_TRUE(db::add(PRSW.file()));
    db::clear(PRD.file());
    PRD.DedNumber = 1;
    PRD.Description = "Medical";
    PRD.Type = "Flat Amount";
    PRD.LimitBase = "Deduction";
    ASSERT_TRUE(db::add(PRD.file()));
    perDiem = payType("Per Diem", [](PROTHER_Record& p) {
      p.ExemptFedTax = p.ExemptStateTax = p.ExemptLocalTax = p.ExemptSDI = p.ExemptFUTA = p.ExemptSUTA = 1;
      p.ExemptWComp = p.ExemptLiability = p.ExemptSocialSecurity = p.ExemptMedicare = 1;
    });
    mealAllowance = payType("Meal Allowance", [](PROTHER_Record& p) { p.ExemptFedTax = 1; });
    reportedTips = payType("Reported Tips", [](PROTHER_Record& p) { p.Tips = 1; });
    adjustment = payType("Social Security Withholding Adjustment", [](PROTHER_Record&) {});
    bonus = payType("Bonus", [](PROTHER_Record&) {});
    employee(30);
    addBatch(1);
  }
  std::uint16_t table(const char* owner, const char* name, std::vector<std::pair<int, double>> lines) {
    db::clear(PRTT.file());
    EXPECT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
    PRTT.StateID = owner;
    PRTT.TableName = name;
    EXPECT_TRUE(db::add(PRTT.file()));
    const std::uint16_t id = PRTT.TableID;
    for (auto [minimum, rate] : lines) {
      db::clear(PRTI.file());
      EXPECT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
      PRTI.TableID = id;
      PRTI.Minimum = minimum;
      PRTI.Rate = rate;
      EXPECT_TRUE(db::add(PRTI.file()));
    }
    return id;
  }
  std::uint32_t payType(const char* name, const std::function<void(PROTHER_Record&)>& more) {
    db::clear(PRO.file());
    EXPECT_TRUE(db::primeAutoNumber(PRO.KEYRECORDID));
    PRO.Description = name;
    PRO.TimesheetType = 3;
    PRO.GLAccount = "6100";
    more(PRO.record());
    EXPECT_TRUE(db::add(PRO.file()));
    return PRO.RecordID;
  }
  void employee(std::uint16_t id, const std::function<void(PREMP_Record&)>& more = {}) {
    ASSERT_TRUE(co.addEmployee(id, "Worker", std::to_string(id), 1, [&](PREMP_Record& e) {
      e.PayPeriods = 52;
      e.RegularRate = 25;
      e.TaxTable = fedTable;
      e.TaxState = "UT";
      e.FICA = 1;
      e.WComp = "8810";
      e.WCompState = "UT";
      if (more) more(e);
    }));
    db::clear(PRES.file());
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = id;
    PRES.StateID = "UT";
    PRES.TaxTable = stateTable;
    ASSERT_TRUE(db::add(PRES.file()));
    db::clear(PRED.file());
    ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
    PRED.EmployeeID = id;
    PRED.DedNumber = 1;
    PRED.Priority = static_cast<std::uint32_t>(id * 100 + 1);
    PRED.Rate = 75;
    ASSERT_TRUE(db::add(PRED.file()));
  }
  // The employee's state row, changed.
  void stateRow(std::uint16_t id, const std::function<void(PREMPS_Record&)>& change) {
    PRES.EmployeeID = id;
    PRES.StateID = "UT";
    ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
    change(PRES.record());
    ASSERT_TRUE(db::put(PRES.file()));
  }
  void change(std::uint16_t id, const std::function<void(PREMP_Record&)>& more) {
    PRE.EmployeeID = id;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    more(PRE.record());
    ASSERT_TRUE(db::put(PRE.file()));
  }
  // Workers compensation wages the employee was paid earlier in the year in Utah.
  void earlierWC(std::uint16_t id, int wages) {
    ASSERT_TRUE(co.addTransaction(0, id, [&](PRTRANS_Record& r) { r.CheckDate = rt::date(1, 9, 2026); }));
    db::clear(PRDET.file());
    ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
    PRDET.TransID = PRTR.TransID;
    PRDET.EmployeeID = id;
    PRDET.WCState = "UT";
    PRDET.WCGross = wages;
    ASSERT_TRUE(db::add(PRDET.file()));
  }
  static PayLine hours(int reg) {
    PayLine l;
    l.recordType = 1;
    l.regHours = Decimal(reg);
    return l;
  }
  static PayLine other(std::uint32_t type, int amount, const std::function<void(PayLine&)>& more = {}) {
    PayLine l;
    l.recordType = 3;
    l.otherPayId = type;
    l.amount = Decimal(amount);
    l.specialType = "N";
    if (more) more(l);
    return l;
  }
  suite::pay::PayResult figure(std::uint16_t id, const std::vector<PayLine>& lines) {
    suite::pay::EntryInput in;
    in.employee = id;
    in.checkDate = end;
    in.lines = lines;
    suite::pay::PayResult r;
    EXPECT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    return r;
  }
  // A timesheet line of employee 30 in entry `ts`, as the timesheet keeps it.
  void line(unsigned long ts, int recordType, const std::function<void()>& more) {
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, 30, end, recordType));
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    if (recordType != 1) PRTD.RegHours = Decimal();
    more();
    ASSERT_TRUE(db::put(PRTD.file()));
  }
  bool post(std::uint16_t batch) {
    TAGQUE.free();
    TAGQUE->TAGPTR = batch;
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
    return POSTTYPE == data::PostDone;
  }
  PRTRANS_Record posted(std::uint16_t id) {
    PRTRANS_Record found{};
    PRTR.EmployeeID = id;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == id)
        if (PRTR.PostedJournalNo != 0 && !PRTR.Voided) found = PRTR.record();
    return found;
  }
  void pay(std::uint16_t id, const char* check) {
    PRTR.record() = posted(id);
    ASSERT_TRUE(db::get(PRTR.KEYTRANSID));  // the check itself current, whatever the search read last
    PRTR.Paid = 2;
    PRTR.CheckNo = check;
    ASSERT_TRUE(db::put(PRTR.file()));
    POSTTYPE = data::PostPaychecks;
    DECIMALVARIABLE = 0;
    GLOBALDATE = end;
    POSTINGCONTROL();
    ASSERT_EQ(POSTTYPE, data::PostDone);
  }
  // Employee 30 earns 4 hours of vacation a pay period (up to `limit` hours; 0: no limit).
  void vacationEachPeriod(int limit = 0) {
    change(30, [&](PREMP_Record& e) {
      e.VacType = "H";
      e.VacRate = 4;
      e.VacFrequency = 1;
      e.VacInterval = "Pay Period";
      e.VacLimit = Decimal(limit);
    });
  }
  Decimal vacationEarned(std::uint16_t id) {
    PRE.EmployeeID = id;
    EXPECT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    return PRE.VacEarned.value();
  }
};

// The week: 40 hours at 25.00 = 1,000.00. Federal: 1,000.00 x 52 = 52,000.00 a year, (52,000.00 -
// 10,000.00) x 10 % = 4,200.00 / 52 = 80.77. Social Security 6.2 % = 62.00, Medicare 1.45 % = 14.50,
// state 5 % = 50.00, disability 1 % = 10.00, workers compensation 0.5 % = 5.00, medical 75.00: net
// 1,000.00 - 80.77 - 62.00 - 14.50 - 50.00 - 10.00 - 5.00 - 75.00 = 702.73.
TEST_F(GrossLinesTest, GrossLinesPayTypesAndSpecialOptions) {
  struct Case {
    const char* what;
    std::vector<PayLine> lines;
    const char *gross, *fedWages, *federal, *ss, *mc, *state, *sdi, *futaWages, *wcAccrued, *deductions, *net;
  };
  const Case cases[] = {
      {"the week alone", {hours(40)},  //
       "1000.00", "1000.00", "80.77", "62.00", "14.50", "50.00", "10.00", "1000.00", "30.00", "75.00", "702.73"},
      // 500.00 of per diem exempt from all ten: gross 1,500.00, every wage as the week's; net 702.73 + 500.00.
      {"a per diem exempt from everything", {hours(40), other(perDiem, 500)},  //
       "1500.00", "1000.00", "80.77", "62.00", "14.50", "50.00", "10.00", "1000.00", "30.00", "75.00", "1202.73"},
      // 500.00 exempt from federal income tax only: Social Security 1,500.00 x 6.2 % = 93.00, Medicare
      // 21.75, state 75.00, disability 15.00, workers compensation 45.00 (the employee's 7.50); net
      // 1,500.00 - 80.77 - 93.00 - 21.75 - 75.00 - 15.00 - 7.50 - 75.00 = 1,131.98.
      {"an allowance exempt from federal income tax", {hours(40), other(mealAllowance, 500)},  //
       "1500.00", "1000.00", "80.77", "93.00", "21.75", "75.00", "15.00", "1500.00", "45.00", "75.00", "1131.98"},
      // 100.00 of tips kept: federal on 1,100.00 (57,200.00 - 10,000.00) x 10 % / 52 = 90.77, Social
      // Security 68.20, Medicare 15.95, FUTA wages 1,100.00 (was 1,000.00), state tax on 1,100.00 x 5 % =
      // 55.00 (the tips' type is not exempt from it); not paid again: net 702.73 - 10.00 - 6.20 - 1.45 -
      // 5.00 = 680.08.
      {"tips kept by the employee", {hours(40), other(reportedTips, 0, [](PayLine& l) { l.tips = Decimal(100); })},  //
       "1000.00", "1100.00", "90.77", "68.20", "15.95", "55.00", "10.00", "1100.00", "30.00", "75.00", "680.08"},
      // 50.00 given back of the Social Security withheld: 62.00 - 50.00 = 12.00; no pay: net 702.73 + 50.00.
      {"a Social Security withholding adjustment", {hours(40), other(adjustment, 50)},  //
       "1000.00", "1000.00", "80.77", "12.00", "14.50", "50.00", "10.00", "1000.00", "30.00", "75.00", "752.73"},
      // A bonus alone, no special withholding: 500.00 x 52 = 26,000.00, 16,000.00 x 10 % / 52 = 30.77;
      // state 25.00, Social Security 31.00, Medicare 7.25, disability 5.00, workers compensation 2.50;
      // net 500.00 - 30.77 - 31.00 - 7.25 - 25.00 - 5.00 - 2.50 - 75.00 = 323.48.
      {"a bonus alone", {other(bonus, 500)},  //
       "500.00", "500.00", "30.77", "31.00", "7.25", "25.00", "5.00", "500.00", "15.00", "75.00", "323.48"},
      // Withholding specified: federal 100.00 and state 20.00 in place of 30.77 and 25.00: net 323.48 -
      // 69.23 + 5.00 = 259.25.
      {"a bonus with its withholding specified",
       {other(bonus, 500, [](PayLine& l) {
         l.specialType = "S";
         l.fedWithholding = Decimal(100);
         l.stateWithholding = Decimal(20);
       })},
       "500.00", "500.00", "100.00", "31.00", "7.25", "20.00", "5.00", "500.00", "15.00", "75.00", "259.25"},
      // Beside the week: the week's own taxes and the amounts given, 80.77 + 100.00 and 50.00 + 20.00;
      // net 1,500.00 - 180.77 - 93.00 - 21.75 - 70.00 - 15.00 - 7.50 - 75.00 = 1,036.98.
      {"the week and a bonus with its withholding specified",
       {hours(40), other(bonus, 500, [](PayLine& l) {
          l.specialType = "S";
          l.fedWithholding = Decimal(100);
          l.stateWithholding = Decimal(20);
        })},
       "1500.00", "1500.00", "180.77", "93.00", "21.75", "70.00", "15.00", "1500.00", "45.00", "75.00", "1036.98"},
      // Projected annual wages 59,800.00: the year's tax on 60,300.00 (5,000.00 + 300.00 x 20 % =
      // 5,060.00) less that on 59,800.00 (4,980.00) = 80.00; the state's 5 % of 500.00 = 25.00 either
      // way; net 323.48 - 49.23 = 274.25.
      {"a bonus withheld on the projected annual wages",
       {other(bonus, 500, [](PayLine& l) {
         l.specialType = "C";
         l.projectedAnnual = Decimal(59800);
       })},
       "500.00", "500.00", "80.00", "31.00", "7.25", "25.00", "5.00", "500.00", "15.00", "75.00", "274.25"},
      // No standard deductions from this pay: the bonus alone keeps the 75.00 (net 323.48 + 75.00) ...
      {"a bonus that takes no standard deductions",
       {other(bonus, 500, [](PayLine& l) { l.noStandardDeductions = true; })},
       "500.00", "500.00", "30.77", "31.00", "7.25", "25.00", "5.00", "500.00", "15.00", "0.00", "398.48"},
      // ... but beside the week's pay, which does take them, they are taken.
      {"the week and a bonus that takes no standard deductions",
       {hours(40), other(bonus, 500, [](PayLine& l) { l.noStandardDeductions = true; })},
       "1500.00", "1500.00", "", "93.00", "21.75", "75.00", "15.00", "1500.00", "45.00", "75.00", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const suite::pay::PayResult r = figure(30, c.lines);
    EXPECT_EQ(glMoney(r.gross), c.gross);
    EXPECT_EQ(glMoney(r.fedWages), c.fedWages);
    if (*c.federal) EXPECT_EQ(glMoney(r.federal), c.federal);
    EXPECT_EQ(glMoney(r.ss), c.ss);
    EXPECT_EQ(glMoney(r.mc), c.mc);
    EXPECT_EQ(glMoney(r.state), c.state);
    EXPECT_EQ(glMoney(r.sdi), c.sdi);
    EXPECT_EQ(glMoney(r.futaWages), c.futaWages);
    EXPECT_EQ(glMoney(r.wcAccrued), c.wcAccrued);
    EXPECT_EQ(glMoney(r.totalDeductions), c.deductions);
    if (*c.net) EXPECT_EQ(glMoney(r.net), c.net);
  }
}

// Each line keeps its own share of the check's wages: the per diem's line none of any tax's, the tips
// line the tips it reported (state wages too: its type is not exempt from state tax).
TEST_F(GrossLinesTest, GrossLinesEachLineKeepsTheWagesItsTypeAllows) {
  const suite::pay::PayResult r =
      figure(30, {hours(40), other(perDiem, 500), other(reportedTips, 0, [](PayLine& l) { l.tips = Decimal(100); })});
  ASSERT_EQ(r.lines.size(), 3u);
  const suite::pay::PayLineOut &week = r.lines[0], &diem = r.lines[1], &tips = r.lines[2];
  for (const Decimal* d : {&diem.fedWages, &diem.ssWages, &diem.mcWages, &diem.stateWages, &diem.sdiGross,
                           &diem.futaWages, &diem.wcGross})
    EXPECT_EQ(glMoney(*d), "0.00");
  EXPECT_EQ(glMoney(week.fedWages), "1000.00");
  EXPECT_EQ(glMoney(tips.fedWages), "100.00");
  EXPECT_EQ(glMoney(tips.ssWages), "100.00");
  EXPECT_EQ(glMoney(tips.stateWages), "100.00");  // its type is not exempt from state tax
  EXPECT_EQ(glMoney(r.reportedTips), "100.00");
  EXPECT_EQ(glMoney(r.ssTips), "100.00");
}

// Force WC Code Match is a rule of the lines' codes, not an exemption; the employee's own wage limits
// of workers compensation in the state stand in place of the state's.
TEST_F(GrossLinesTest, GrossEmployerWorkersCompensationSettings) {
  struct Case {
    const char* what;
    std::function<void(GrossLinesTest&, std::uint16_t)> setup;
    const char *wcWages, *wcAccrued, *wcWithheld;
  };
  const Case cases[] = {
      // 1,000.00 at 3 % = 30.00, the employee's 0.5 % = 5.00
      {"Force WC Code Match", [](GrossLinesTest& t, std::uint16_t id) { t.change(id, [](PREMP_Record& e) { e.WCExempt = 1; }); },
       "1000.00", "30.00", "5.00"},
      // his own limit of 1,000.00, passed by 1,200.00 paid earlier: none
      {"the employee's own limit, passed",
       [](GrossLinesTest& t, std::uint16_t id) {
         t.stateRow(id, [](PREMPS_Record& s) { s.WCWageLimit = 1000; });
         t.earlierWC(id, 1200);
       },
       "0.00", "0.00", "0.00"},
      // his own limit of 1,500.00 with 1,200.00 paid: 300.00 at 3 % = 9.00, at 0.5 % = 1.50
      {"the employee's own limit, reached this week",
       [](GrossLinesTest& t, std::uint16_t id) {
         t.stateRow(id, [](PREMPS_Record& s) { s.WCWageLimit = 1500; });
         t.earlierWC(id, 1200);
       },
       "300.00", "9.00", "1.50"},
  };
  std::uint16_t id = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee(++id);
    c.setup(*this, id);
    const suite::pay::PayResult r = figure(id, {hours(40)});
    EXPECT_EQ(glMoney(r.wcWages), c.wcWages);
    EXPECT_EQ(glMoney(r.wcAccrued), c.wcAccrued);
    EXPECT_EQ(glMoney(r.wcWithheld), c.wcWithheld);
  }
}

// The accrual rules, one check of 40 hours (32 regular, 8 overtime) and 1,000.00 of pay on 3/13/26.
TEST(GrossAccruals, GrossAccrualsRulesAndTheirLimits) {
  using suite::pay::AccrualBasis;
  using suite::pay::AccrualRule;
  const long day = rt::date(3, 13, 2026);
  AccrualBasis basis;
  basis.pay = Decimal(1000);
  basis.hours = Decimal(40);
  basis.regHours = Decimal(32);
  basis.any = true;
  struct Case {
    const char* what;
    AccrualRule rule;
    AccrualBasis basis;
    const char* earned;
    long dateFrom, dateTo;
  };
  const auto rule = [](double rate, int every, const char* interval, long date = 0, bool reset = false, int limit = 0,
                       int earned = 0) {
    AccrualRule a;
    a.rate = rate;
    a.frequency = Decimal(every);
    a.interval = interval;
    a.nextDate = date;
    a.reset = reset;
    a.limit = Decimal(limit);
    a.earned = Decimal(earned);
    return a;
  };
  AccrualBasis none;
  const Case cases[] = {
      {"4 hours per pay period", rule(4, 1, "Pay Period"), basis, "4.00", 0, 0},
      {"no rate: no accrual", rule(0, 1, "Pay Period"), basis, "0.00", 0, 0},
      {"every line marked not to accrue", rule(4, 1, "Pay Period"), none, "0.00", 0, 0},
      // 0.05 an hour worked: 40 x 0.05 = 2.00; a count of 0 reads as 1
      {"per hour worked", rule(0.05, 0, "Hour"), basis, "2.00", 0, 0},
      // regular hours only: 32 x 0.05 = 1.60
      {"per regular hour", rule(0.05, 1, "Reg. Hour"), basis, "1.60", 0, 0},
      // 1 every 100.00 of pay: 10.00
      {"per dollars paid", rule(1, 100, "$"), basis, "10.00", 0, 0},
      // 40 earned and a limit of 42: 2 of the 4
      {"up to the limit", rule(4, 1, "Pay Period", 0, false, 42, 40), basis, "2.00", 0, 0},
      // above a limit lowered since: nothing taken off
      {"above a lowered limit", rule(4, 1, "Pay Period", 0, false, 42, 50), basis, "0.00", 0, 0},
      // 80 a year on 3/01/26: the date passed, 80 accrue and the next date is 3/01/27
      {"per year on the date", rule(80, 1, "Year", rt::date(3, 1, 2026)), basis, "80.00", rt::date(3, 1, 2026),
       rt::date(3, 1, 2027)},
      {"per year, the date not reached", rule(80, 1, "Year", rt::date(3, 14, 2026)), basis, "0.00", 0, 0},
      // 8 every month from 1/31/26: 1/31 and 2/28 passed (the month's last day), next 3/31
      {"per month, two months passed", rule(8, 1, "Month", rt::date(1, 31, 2026)), basis, "16.00",
       rt::date(1, 31, 2026), rt::date(3, 31, 2026)},
      // reset: the 30 earned start again at the 80 accrued: 80 - 30 = 50 added
      {"per year with reset", rule(80, 1, "Year", rt::date(3, 1, 2026), true, 0, 30), basis, "50.00",
       rt::date(3, 1, 2026), rt::date(3, 1, 2027)},
      // reset does not apply per pay period: 30 + 4
      {"reset is for dollars, months and years", rule(4, 1, "Pay Period", 0, true, 0, 30), basis, "4.00", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const suite::pay::PayAccrual a = suite::pay::accrueOne(c.rule, c.basis, day);
    EXPECT_EQ(glMoney(a.earned), c.earned);
    EXPECT_EQ(a.dateFrom, c.dateFrom);
    EXPECT_EQ(a.dateTo, c.dateTo);
  }
}

// Through Payroll Processing's posting, the paycheck run and a void: the per diem out of the wages, the
// tips reported and carried to the year's figures, 4 hours of vacation accrued and given back.
TEST_F(GrossLinesTest, GrossLinesPostedPaidAndVoided) {
  vacationEachPeriod();
  const unsigned long ts = addEntry(1, 30, end);
  PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  PRTH.CheckDate = end;
  ASSERT_TRUE(db::put(PRTH.file()));
  line(ts, 1, [] { PRTD.RegHours = Decimal(40); });
  line(ts, 3, [&] {
    PRTD.OtherPayID = perDiem;
    PRTD.Amount = Decimal(500);
    PRTD.SpecialType = "N";
    PRTD.NoVacation = 1;
  });
  line(ts, 3, [&] {
    PRTD.OtherPayID = reportedTips;
    PRTD.Tips = Decimal(100);
    PRTD.SpecialType = "N";
  });
  ASSERT_TRUE(post(1));
  const PRTRANS_Record t = posted(30);
  // 1,500.00 of gross; federal on 1,100.00: 90.77; Social Security 68.20, Medicare 15.95
  EXPECT_EQ(glMoney(t.GrossPay.value()), "1500.00");
  EXPECT_EQ(glMoney(t.FedWages.value()), "1100.00");
  EXPECT_EQ(glMoney(t.Federal.value()), "90.77");
  EXPECT_EQ(glMoney(t.SSWages.value()), "1100.00");
  EXPECT_EQ(glMoney(t.SSWithheld.value()), "68.20");
  EXPECT_EQ(glMoney(t.MCWithheld.value()), "15.95");
  EXPECT_EQ(glMoney(t.StateWages.value()), "1100.00");  // the tips kept are state wages too
  EXPECT_EQ(glMoney(t.ReportedTips.value()), "100.00");
  EXPECT_EQ(glMoney(t.SSTips.value()), "100.00");
  EXPECT_EQ(glMoney(t.VacAccrued.value()), "4.00");
  EXPECT_EQ(glMoney(vacationEarned(30)), "4.00");

  pay(30, "501");
  PRP.EmployeeID = 30;
  PRP.EarningsYear = 2026;
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(glMoney(PRP.YTDTipsUser.value()), "100.00");
  EXPECT_EQ(glMoney(PRP.YTDSSTipsUser.value()), "100.00");
  EXPECT_EQ(glMoney(PRP.Q1SSTipsUser.value()), "100.00");

  // Voided with the timesheets put back in their batch.
  addBatch(2);
  addEntry(2, 30, end, "V");
  PRTH.CheckNo = "501";
  PRTH.VoidType = "O";
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_TRUE(post(2));
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(glMoney(PRP.YTDSSTipsUser.value()), "0.00");
  EXPECT_EQ(glMoney(vacationEarned(30)), "0.00");
  // The lines come back with their pay types, tips and marks: posted again, they pay the same.
  int diem = 0, kept = 0;
  db::clear(PRTD.file());
  if (db::set(PRTD.file()))
    while (db::next(PRTD.file())) {
      if (PRTD.OtherPayID == perDiem && PRTD.NoVacation == 1) ++diem;
      if (PRTD.OtherPayID == reportedTips && PRTD.Tips.value() == Decimal(100)) ++kept;
    }
  EXPECT_EQ(diem, 1);
  EXPECT_EQ(kept, 1);
  ASSERT_TRUE(post(1));
  const PRTRANS_Record again = posted(30);
  EXPECT_EQ(glMoney(again.FedWages.value()), "1100.00");
  EXPECT_EQ(glMoney(again.Federal.value()), "90.77");
  EXPECT_EQ(glMoney(again.SSTips.value()), "100.00");
  EXPECT_EQ(glMoney(vacationEarned(30)), "4.00");
}

// One batch holding two weeks of employee 30 and one of employee 31 between them: the posting reads
// the batch's employees together, and each entry is figured from its own employee's row as it stands
// when the entry is posted. Employee 30 earns 4 hours of vacation a pay period up to 6 hours: the first
// week takes him from 0.00 to 4.00 (4.00 accrued), the second from 4.00 to the limit of 6.00 (2.00
// accrued, not another 4.00 from the row as it stood before the first week). Employee 31, paid 30.00 an
// hour, works 8 hours: 8 x 30.00 = 240.00 of gross. The accruals written to employee 30's row leave
// the rest of it as it was (his address and e-mail are no figure of the posting's).
TEST_F(GrossLinesTest, GrossLinesTwoEntriesOfOneEmployeeInOneBatch) {
  vacationEachPeriod(6);
  change(30, [](PREMP_Record& e) {
    e.Address1 = "12 Quarry Road";
    e.Email = "thirty@example.com";
  });
  employee(31, [](PREMP_Record& e) { e.RegularRate = 30; });
  const unsigned long first = addEntry(1, 30, end);
  line(first, 1, [] { PRTD.RegHours = Decimal(40); });
  addLine(addEntry(1, 31, end), 31, end);
  const unsigned long second = addEntry(1, 30, end);
  line(second, 1, [] { PRTD.RegHours = Decimal(40); });
  ASSERT_TRUE(post(1));
  std::vector<std::string> accrued;
  PRTR.EmployeeID = 30;
  if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
    while (db::next(PRTR.file()) && PRTR.EmployeeID == 30) accrued.push_back(glMoney(PRTR.VacAccrued.value()));
  EXPECT_EQ(accrued, (std::vector<std::string>{"4.00", "2.00"}));
  EXPECT_EQ(glMoney(vacationEarned(30)), "6.00");
  EXPECT_EQ(PRE.Address1.clip(), "12 Quarry Road");
  EXPECT_EQ(PRE.Email.clip(), "thirty@example.com");
  EXPECT_EQ(glMoney(posted(31).GrossPay.value()), "240.00");
}

// A hand check whose figures are left blank is figured by Retrieve as posting figures a paycheck: its
// 1,000.00 distribution line (40 hours), a bonus of 500.00 with its withholding specified (federal 100.00,
// state 20.00) and a per diem of 500.00 exempt from everything. Wages of every tax 1,500.00: federal
// 80.77 on the distribution line's 1,000.00 (the week's case above) and 100.00 = 180.77; Social Security
// 93.00, Medicare 21.75; state 50.00 + 20.00 = 70.00; disability 15.00; workers compensation's employee
// 0.5 % = 7.50; medical 75.00; net 2,000.00 - 180.77 - 93.00 - 21.75 - 70.00 - 15.00 - 7.50 - 75.00 =
// 1,536.98. Before, Retrieve put the medical alone on it and the blank check posted no tax at all.
// Posting keeps the figures, accrues the employee's 4 hours of vacation; the void gives them back.
TEST_F(GrossLinesTest, GrossLinesHandCheckRetrievedPostedAndVoided) {
  vacationEachPeriod();
  ASSERT_TRUE(co.open(PRHCD.file()) && co.open(PRTDA.file()));
  const unsigned long ts = addEntry(1, 30, end, "H");
  PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  PRTH.CheckNo = "9002";
  PRTH.CheckDate = end;
  ASSERT_TRUE(db::put(PRTH.file()));
  line(ts, 2, [] {
    PRTD.RegHours = Decimal(40);
    PRTD.Amount = Decimal(1000);
  });
  line(ts, 3, [&] {
    PRTD.OtherPayID = bonus;
    PRTD.Amount = Decimal(500);
    PRTD.SpecialType = "S";
    PRTD.FedWithholdingAmount = Decimal(100);
    PRTD.StateWithholdingAmount = Decimal(20);
  });
  line(ts, 3, [&] {
    PRTD.OtherPayID = perDiem;
    PRTD.Amount = Decimal(500);
    PRTD.SpecialType = "N";
  });
  PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  ui::Script s;
  s.answer("Confirm Retrieve Standard Deductions", "&Yes");
  s.run([] { cvnpr::RetrieveStandardDeductions(Decimal(2000)); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(glMoney(PRTH.Federal.value()), "180.77");
  EXPECT_EQ(glMoney(PRTH.State.value()), "70.00");
  EXPECT_EQ(glMoney(PRTH.SocSec.value()), "93.00");
  EXPECT_EQ(glMoney(PRTH.Medicare.value()), "21.75");
  EXPECT_EQ(glMoney(PRTH.SDI.value()), "15.00");
  EXPECT_EQ(glMoney(PRTH.NetPay.value()), "1536.98");
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_TRUE(post(1));
  const PRTRANS_Record t = posted(30);
  EXPECT_EQ(glMoney(t.GrossPay.value()), "2000.00");
  EXPECT_EQ(glMoney(t.FedWages.value()), "1500.00");
  EXPECT_EQ(glMoney(t.Federal.value()), "180.77");
  EXPECT_EQ(glMoney(t.State.value()), "70.00");
  EXPECT_EQ(glMoney(t.SSWithheld.value()), "93.00");
  EXPECT_EQ(glMoney(t.NetPay.value()), "1536.98");
  EXPECT_EQ(glMoney(vacationEarned(30)), "4.00");
  addBatch(2);
  addEntry(2, 30, end, "V");
  PRTH.CheckNo = "9002";
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_TRUE(post(2));
  PRTR.TransID = t.TransID;
  ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
  EXPECT_NE(int(PRTR.Voided), 0);
  EXPECT_EQ(glMoney(vacationEarned(30)), "0.00");
}

// A timesheet turned into a hand check in the hand check form: its lines become the hand check's
// distribution lines and keep their pay types, so Retrieve and the posting figure it as they figure
// the timesheet. Each case: 40 hours at 25.00 (1,000.00) and 500.00 of a pay type, employee 30 with
// 20.00 of non-taxable other pay besides. Federal 80.77 on the 1,000.00 of federal wages in both (the
// week's case above); medical 75.00.
//   per diem, exempt from everything: Social Security 1,000.00 x 6.2 % = 62.00 (was 93.00 on 1,500.00,
//     94.24 with the non-taxable pay), Medicare 14.50, state 50.00, disability 10.00, workers
//     compensation 0.5 % = 5.00; net 1,500.00 + 20.00 - 80.77 - 62.00 - 14.50 - 50.00 - 10.00 - 5.00 -
//     75.00 = 1,222.73;
//   meal allowance, exempt from federal income tax only: Social Security 1,500.00 x 6.2 % = 93.00,
//     Medicare 21.75, state 75.00, disability 15.00, workers compensation 7.50; net 1,500.00 - 80.77 -
//     93.00 - 21.75 - 75.00 - 15.00 - 7.50 - 75.00 = 1,131.98.
// The voids give the year's figures back to 0.00 and put the hand checks back with their lines as they
// were (the non-taxable line non-taxable still).
TEST_F(GrossLinesTest, GrossLinesConvertedTimesheetKeepsItsPayTypes) {
  employee(31);
  ASSERT_TRUE(co.open(PRHCD.file()) && co.open(PRTDA.file()));
  struct Case {
    std::uint16_t id;
    std::uint32_t type;
    const char *check, *gross, *nonTax, *fedWages, *ssWages, *futaWages, *fed, *ss, *mc, *state, *sdi, *net;
  } cases[] = {
      {30, perDiem, "9101", "1500.00", "20.00", "1000.00", "1000.00", "1000.00", "80.77", "62.00", "14.50", "50.00",
       "10.00", "1222.73"},
      {31, mealAllowance, "9102", "1500.00", "0.00", "1000.00", "1500.00", "1500.00", "80.77", "93.00", "21.75", "75.00",
       "15.00", "1131.98"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    const unsigned long ts = addEntry(1, k.id, end, "T");
    PRTH.CheckNo = k.check;
    PRTH.CheckDate = end;
    ASSERT_TRUE(db::put(PRTH.file()));
    std::vector<std::pair<int, std::function<void()>>> lines = {
        {1, [] {
           PRTD.RegHours = Decimal(40);
           PRTD.RegRate = 25;   // as the line form fills it from the employee
         }},
        {3, [&] {
           PRTD.OtherPayID = k.type;
           PRTD.Amount = Decimal(500);
           PRTD.SpecialType = "N";
         }}};
    if (k.id == 30) lines.push_back({4, [] { PRTD.Amount = Decimal(20); }});
    for (const auto& [kind, more] : lines) {
      PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, k.id, end, kind));
      ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
      if (kind != 1) PRTD.RegHours = Decimal();
      more();
      ASSERT_TRUE(db::put(PRTD.file()));
    }
    ui::Script s;
    s.on("UpdatePRHCheckHd")
        .press("?Retrieve")
        .answer("Confirm Retrieve Standard Deductions", "&Yes")
        .press("?OK");
    s.run([ts] {
      for (db::File* f : {&PRB.file(), &PRTH.file()}) fw::access(*f).Open();
      PRB.BatchID = 1;
      db::get(PRB.KEYBATCHID);
      PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
      db::get(PRTH.KEYTIMESHEETID);
      GLOBALREQUEST = 2;
      cvnpr::UpdatePRHCheckHd();
      for (db::File* f : {&PRB.file(), &PRTH.file()}) fw::access(*f).Close();
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
    ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    EXPECT_EQ(PRTH.Type.clip(), "H");
    EXPECT_EQ(glMoney(PRTH.SocSec.value()), k.ss);
    EXPECT_EQ(glMoney(PRTH.NetPay.value()), k.net);
    // every line is a distribution line now, with its pay type
    PRTD.TimesheetID = static_cast<std::int32_t>(ts);
    PRTD.DetailID = 0;
    int typed = 0;
    if (db::set(PRTD.KEYTIMESHEETID, 1))
      while (db::next(PRTD.file()) && static_cast<unsigned long>(long(PRTD.TimesheetID)) == ts) {
        EXPECT_EQ(int(PRTD.RecordType), 2);
        if (PRTD.OtherPayID == k.type) ++typed;
      }
    EXPECT_EQ(typed, 1);
  }
  ASSERT_TRUE(post(1));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    const PRTRANS_Record t = posted(k.id);
    EXPECT_EQ(glMoney(t.GrossPay.value()), k.gross);
    EXPECT_EQ(glMoney(t.NonTaxPay.value()), k.nonTax);
    EXPECT_EQ(glMoney(t.FedWages.value()), k.fedWages);
    EXPECT_EQ(glMoney(t.SSWages.value()), k.ssWages);
    EXPECT_EQ(glMoney(t.FUTAWages.value()), k.futaWages);
    EXPECT_EQ(glMoney(t.Federal.value()), k.fed);
    EXPECT_EQ(glMoney(t.SSWithheld.value()), k.ss);
    EXPECT_EQ(glMoney(t.MCWithheld.value()), k.mc);
    EXPECT_EQ(glMoney(t.State.value()), k.state);
    EXPECT_EQ(glMoney(t.SDIWithheld.value()), k.sdi);
    EXPECT_EQ(glMoney(t.NetPay.value()), k.net);
  }
  addBatch(2);
  for (const Case& k : cases) {
    addEntry(2, k.id, end, "V");
    PRTH.CheckNo = k.check;
    PRTH.VoidType = "O";   // and put the hand check back into its batch
    ASSERT_TRUE(db::put(PRTH.file()));
  }
  ASSERT_TRUE(post(2));
  // the void puts the hand check back with its lines as they were: "kind:amount:non-taxable:pay type"
  std::vector<std::string> back;
  db::clear(PRTH.file());
  if (db::set(PRTH.file()))
    while (db::next(PRTH.file()))
      if (PRTH.EmployeeID == 30 && PRTH.Type.clip() == "H") {
        const std::uint32_t ts = PRTH.TimesheetID;
        PRTD.TimesheetID = static_cast<std::int32_t>(ts);
        PRTD.DetailID = 0;
        if (db::set(PRTD.KEYTIMESHEETID, 1))
          while (db::next(PRTD.file()) && static_cast<std::uint32_t>(long(PRTD.TimesheetID)) == ts)
            back.push_back(std::to_string(PRTD.RecordType) + ":" + glMoney(PRTD.Amount.value()) + ":" +
                           std::to_string(PRTD.NonTaxable) + ":" + (PRTD.OtherPayID == perDiem ? "per diem" : ""));
      }
  EXPECT_EQ(back, (std::vector<std::string>{"2:1000.00:0:", "2:500.00:0:per diem", "2:20.00:1:"}));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    PRP.EmployeeID = k.id;
    PRP.EarningsYear = 2026;
    ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
    for (const Decimal& figure : {PRP.YTDFedGross.value(), PRP.YTDFedTax.value(), PRP.YTDSocialSecurity.value(),
                                  PRP.YTDMedicare.value(), PRP.YTDSSWages.value(), PRP.YTDFedExemptPay.value(),
                                  PRP.YTDNonSS.value(), PRP.YTDNonFUTA.value(), PRP.YTDOtherPay.value()})
      EXPECT_EQ(glMoney(figure), "0.00");
  }
}

// A specified withholding that no check can honour (more than the line's pay) stops the posting,
// naming the employee, the line and the fields; nothing is written.
TEST_F(GrossLinesTest, GrossLinesASpecifiedWithholdingAboveThePayStopsThePosting) {
  const unsigned long ts = addEntry(1, 30, end);
  line(ts, 3, [&] {
    PRTD.OtherPayID = bonus;
    PRTD.Amount = Decimal(50);
    PRTD.SpecialType = "S";
    PRTD.FedWithholdingAmount = Decimal(100);
    PRTD.StateWithholdingAmount = Decimal(20);
  });
  ui::Script s;
  s.answer("Missing Setup", "Ok");
  s.run([&] { EXPECT_FALSE(post(1)); });
  EXPECT_TRUE(s.shown("Employee 30 (30 Worker), pay line 1: \"Amount of Federal Tax to Withhold\" and \"Amount of "
                      "State Tax to Withhold\" (120.00) are more than the line's pay (50.00)")) << s.failure();
  EXPECT_EQ(db::records(PRTR.file()), 0);
  // and each amount below 0 is named by its field
  std::string field;
  EXPECT_EQ(suite::pay::lineSpecifiedWithholdingProblem("S", Decimal(50), Decimal(-1), Decimal(0), &field),
            "\"Amount of Federal Tax to Withhold\" is below 0.00");
  EXPECT_EQ(field, "FedWithholdingAmount");
  EXPECT_EQ(suite::pay::lineSpecifiedWithholdingProblem("S", Decimal(50), Decimal(0), Decimal(-1), &field),
            "\"Amount of State Tax to Withhold\" is below 0.00");
  EXPECT_EQ(field, "StateWithholdingAmount");
  EXPECT_EQ(suite::pay::lineSpecifiedWithholdingProblem("S", Decimal(50), Decimal(30), Decimal(20)), "");
  EXPECT_EQ(suite::pay::lineSpecifiedWithholdingProblem("N", Decimal(50), Decimal(100), Decimal(20)), "");
}

// A hand check: its taxes as written, its wages by the lines' pay types.
TEST_F(GrossLinesTest, GrossLinesHandCheck) {
  const unsigned long ts = addEntry(1, 30, end, "H");
  PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  PRTH.CheckNo = "9001";
  PRTH.CheckDate = end;
  PRTH.Federal = 80.77;
  PRTH.SocSec = 62;
  PRTH.Medicare = 14.5;
  PRTH.State = 50;
  ASSERT_TRUE(db::put(PRTH.file()));
  line(ts, 2, [] {
    PRTD.RegHours = Decimal(40);
    PRTD.Amount = Decimal(1000);
  });
  line(ts, 3, [&] {
    PRTD.OtherPayID = perDiem;
    PRTD.Amount = Decimal(500);
    PRTD.SpecialType = "N";
  });
  ASSERT_TRUE(post(1));
  const PRTRANS_Record t = posted(30);
  EXPECT_EQ(glMoney(t.GrossPay.value()), "1500.00");
  EXPECT_EQ(glMoney(t.FedWages.value()), "1000.00");
  EXPECT_EQ(glMoney(t.SSWages.value()), "1000.00");
  EXPECT_EQ(glMoney(t.MCWages.value()), "1000.00");
  EXPECT_EQ(glMoney(t.StateWages.value()), "1000.00");
  EXPECT_EQ(glMoney(t.SDIWages.value()), "1000.00");
  EXPECT_EQ(glMoney(t.FUTAWages.value()), "1000.00");
  EXPECT_EQ(glMoney(t.Federal.value()), "80.77");
}

// The returns take off gross the pay of types exempt from each tax, as posting kept it per check and
// per year: employee 30 with a 500.00 per diem exempt from everything, employee 31 with a 500.00 meal
// allowance exempt from federal income tax only, each beside 40 hours at 25.00 (1,000.00).
TEST_F(GrossLinesTest, GrossLinesReturnsLeaveOutExemptPay) {
  employee(31);
  const unsigned long ts = addEntry(1, 30, end);
  line(ts, 1, [] { PRTD.RegHours = Decimal(40); });
  line(ts, 3, [&] {
    PRTD.OtherPayID = perDiem;
    PRTD.Amount = Decimal(500);
    PRTD.SpecialType = "N";
  });
  const unsigned long ts31 = addEntry(1, 31, end);
  for (int kind : {1, 3}) {
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts31, 31, end, kind));
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    if (kind == 3) {
      PRTD.RegHours = Decimal();
      PRTD.OtherPayID = mealAllowance;
      PRTD.Amount = Decimal(500);
      PRTD.SpecialType = "N";
    } else {
      PRTD.RegHours = Decimal(40);
    }
    ASSERT_TRUE(db::put(PRTD.file()));
  }
  ASSERT_TRUE(post(1));
  struct Kept {
    std::uint16_t id;
    const char *fed, *ss, *mc, *futa;
  } kept[] = {{30, "500.00", "500.00", "500.00", "500.00"}, {31, "500.00", "0.00", "0.00", "0.00"}};
  for (const Kept& k : kept) {
    const PRTRANS_Record t = posted(k.id);
    EXPECT_EQ(glMoney(t.GrossPay.value()), "1500.00") << k.id;
    EXPECT_EQ(glMoney(t.FedExemptPay.value()), k.fed) << k.id;
    EXPECT_EQ(glMoney(t.SSExemptPay.value()), k.ss) << k.id;
    EXPECT_EQ(glMoney(t.MCExemptPay.value()), k.mc) << k.id;
    EXPECT_EQ(glMoney(t.FUTAExemptPay.value()), k.futa) << k.id;
  }
  pay(30, "601");
  pay(31, "602");
  for (const Kept& k : kept) {
    PRP.EmployeeID = k.id;
    PRP.EarningsYear = 2026;
    ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
    EXPECT_EQ(glMoney(PRP.Q1FedExemptPayUser.value()), k.fed) << k.id;
    EXPECT_EQ(glMoney(PRP.YTDFedExemptPay.value()), k.fed) << k.id;
    EXPECT_EQ(glMoney(PRP.YTDNonSSUser.value()), k.ss) << k.id;
    EXPECT_EQ(glMoney(PRP.YTDNonMCUser.value()), k.mc) << k.id;
    EXPECT_EQ(glMoney(PRP.YTDNonFUTAUser.value()), k.futa) << k.id;
    EXPECT_EQ(glMoney(PRP.Q1NonFUTAUser.value()), k.futa) << k.id;   // the week ends in March
  }

  // The returns read the year's rates.
  ASSERT_TRUE(co.open(PRFY.file()));
  db::clear(PRFY.file());
  PRFY.Year = 2026;
  PRFY.SSRate = Decimal::fromRaw(62, 1);
  PRFY.SSRate2 = Decimal::fromRaw(62, 1);
  PRFY.SSLimit = 200000;
  PRFY.MCRate = Decimal::fromRaw(145, 2);
  ASSERT_TRUE(db::add(PRFY.file()));
  // W-2 boxes 1, 3 and 5 (were 1,500.00 each: gross):
  //   employee 30: 1,500.00 - 500.00 = 1,000.00 in each;
  //   employee 31: box 1 1,500.00 - 500.00 = 1,000.00; boxes 3 and 5 1,500.00 (the allowance is
  //   Social Security and Medicare wages).
  struct Boxes {
    std::uint16_t id;
    const char *box1, *box3, *box5;
  } boxes[] = {{30, "1000.00", "1000.00", "1000.00"}, {31, "1000.00", "1500.00", "1500.00"}};
  for (const Boxes& b : boxes) {
    cvnpr::W2Figures w;
    ASSERT_TRUE(cvnpr::W2FiguresOf(b.id, 2026, w)) << b.id;
    EXPECT_EQ(glMoney(w.box1), b.box1) << b.id;
    EXPECT_EQ(glMoney(w.box3), b.box3) << b.id;
    EXPECT_EQ(glMoney(w.box5), b.box5) << b.id;
    PRP.EmployeeID = b.id;
    PRP.EarningsYear = 2026;
    ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
    cvnpr::W2BoxRules rules;
    rules.ssLimit = Decimal(200000);
    const cvnpr::W2Boxes queued = cvnpr::W2BoxesOf(b.id, 2026, rules);   // the W-2 rows and the electronic file
    EXPECT_EQ(glMoney(queued.box[1]), b.box1) << b.id;
    EXPECT_EQ(glMoney(queued.box[3]), b.box3) << b.id;
    EXPECT_EQ(glMoney(queued.box[5]), b.box5) << b.id;
  }
  // Form 941, first quarter: line 2 1,000.00 + 1,000.00 = 2,000.00 (was 3,000.00); 5a and 5c
  // 1,000.00 + 1,500.00 = 2,500.00. Form 944: line 1 2,000.00, 4a and 4c 2,500.00.
  cvnpr::Form941().MODQUARTER = 1;
  cvnpr::ReturnFigures().MODYEAR = 2026;
  ASSERT_TRUE(cvnpr::Calc941FromPayroll());
  EXPECT_EQ(glMoney(cvnpr::Form941().MOD941_2.value()), "2000.00");
  EXPECT_EQ(glMoney(cvnpr::Form941().MOD941_5A1.value()), "2500.00");
  EXPECT_EQ(glMoney(cvnpr::Form941().MOD941_5C1.value()), "2500.00");
  const std::optional<cvnpr::ReturnRates> rates = cvnpr::ReturnRatesOf(2026);
  ASSERT_TRUE(rates);
  cvnpr::Form944Figures f944;
  cvnpr::Calc944FromPayroll(f944, 2026, cvnpr::Form944RatesOf(*rates));
  EXPECT_EQ(glMoney(f944.MOD944_1.value()), "2000.00");
  EXPECT_EQ(glMoney(f944.MOD944_4A1.value()), "2500.00");
  EXPECT_EQ(glMoney(f944.MOD944_4C1.value()), "2500.00");

  // The void of employee 30's check gives his exempt pay back: box 1 0.00, line 2 1,000.00.
  addBatch(2);
  addEntry(2, 30, end, "V");
  PRTH.CheckNo = "601";
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_TRUE(post(2));
  PRP.EmployeeID = 30;
  PRP.EarningsYear = 2026;
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(glMoney(PRP.YTDFedExemptPayUser.value()), "0.00");
  EXPECT_EQ(glMoney(PRP.YTDNonSSUser.value()), "0.00");
  EXPECT_EQ(glMoney(PRP.YTDNonMCUser.value()), "0.00");
  cvnpr::W2Figures w;
  ASSERT_TRUE(cvnpr::W2FiguresOf(30, 2026, w));
  EXPECT_EQ(glMoney(w.box1), "0.00");
  ASSERT_TRUE(cvnpr::Calc941FromPayroll());
  EXPECT_EQ(glMoney(cvnpr::Form941().MOD941_2.value()), "1000.00");
}

// The tips on the returns, each counted once: employee 30 kept 100.00 of tips he reported (no gross
// pay, but wages), employee 31 had 100.00 of tips collected and paid by the employer ("Retained Tips":
// gross pay, wages as any other). Each beside 40 hours at 25.00 (1,000.00).
//   W-2 of 30: box 1 1,000.00 + 100.00 = 1,100.00; box 3 1,000.00; box 5 1,100.00; box 7 100.00
//     (box 1 and 5 were 1,000.00).
//   W-2 of 31: boxes 1, 3, 5 1,100.00 (gross); box 7 0.00 (was 100.00, counted in box 3 as well).
//   Form 941: line 2 1,100.00 + 1,100.00 = 2,200.00 (was 2,100.00); 5a 1,000.00 + 1,100.00 = 2,100.00;
//     5b 100.00; 5c 2,200.00. Form 944 alike on lines 1, 4a, 4b, 4c.
// With a Social Security base of 1,050.00 tips come first within it: box 3 of 30 1,050.00 - 100.00 =
// 950.00, of 31 1,050.00; 941 and 944 line 5a / 4a 950.00 + 1,050.00 = 2,000.00, 5b / 4b 100.00.
// FUTA (0.6 % to 7,000.00): 30's wages 1,000.00 + 100.00 kept = 1,100.00, tax 6.60 (was 1,000.00 and
// 6.00), the tips line bearing 100.00 of them; 31's 1,100.00 of gross, 6.60. Form 940 line 3
// 1,100.00 + 1,100.00 = 2,200.00 (was 2,100.00), lines 4 to 6 0.00, line 7 2,200.00, line 8 and 16a
// 2,200.00 x 0.6 % = 13.20 (was 12.60).
TEST_F(GrossLinesTest, GrossLinesReturnsCountTheTipsOnce) {
  employee(31);
  const std::uint32_t retainedTips = payType("Retained Tips", [](PROTHER_Record& p) { p.Tips = 1; });
  struct Tipped {
    std::uint16_t id;
    std::uint32_t type;
    int amount, kept;
  } tipped[] = {{30, reportedTips, 0, 100}, {31, retainedTips, 100, 0}};
  for (const Tipped& e : tipped) {
    const unsigned long ts = addEntry(1, e.id, end);
    for (int kind : {1, 3}) {
      PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, e.id, end, kind));
      ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
      PRTD.RegHours = Decimal(kind == 1 ? 40 : 0);
      if (kind == 3) {
        PRTD.OtherPayID = e.type;
        PRTD.Amount = Decimal(e.amount);
        PRTD.Tips = Decimal(e.kept);
        PRTD.SpecialType = "N";
      }
      ASSERT_TRUE(db::put(PRTD.file()));
    }
  }
  ASSERT_TRUE(post(1));
  pay(30, "801");
  pay(31, "802");
  for (std::uint16_t id : {30, 31}) {
    const PRTRANS_Record t = posted(id);
    EXPECT_EQ(glMoney(t.FUTAWages.value()), "1100.00") << id;
    EXPECT_EQ(glMoney(t.FedUnemp.value()), "6.60") << id;
    // each line's share: the hours 1,000.00, the tips line 100.00 (kept or collected)
    std::vector<std::string> lines;
    PRDET.TransID = t.TransID;
    if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
      while (db::next(PRDET.file()) && PRDET.TransID == t.TransID) lines.push_back(glMoney(PRDET.FUTAWages.value()));
    EXPECT_EQ(lines, (std::vector<std::string>{"1000.00", "100.00"})) << id;
  }
  ASSERT_TRUE(cvnpr::AddDemoYearCreditReductions(2026));
  {
    std::string title, text;
    ASSERT_TRUE(cvnpr::Calc940FromPayroll(2026, &title, &text)) << text;
    const cvnpr::Form940Figures& f = cvnpr::Form940();
    const std::pair<const Decimal*, const char*> lines[] = {
        {&f.TOTALPAYMENTS, "2200.00"}, {&f.EXEMPTPAYMENTS, "0.00"}, {&f.PAYMENTSOVER7000, "0.00"},
        {&f.TOTALTAXABLE, "2200.00"},  {&f.GROSSFUTA, "13.20"},     {&f.Q1LIABILITY, "13.20"}};
    for (const auto& [line, want] : lines) EXPECT_EQ(glMoney(*line), want);
  }
  ASSERT_TRUE(co.open(PRFY.file()));
  db::clear(PRFY.file());
  PRFY.Year = 2026;
  const bool yearKept = db::get(PRFY.KEYYEAR);  // Form 940 may have kept the year's figures
  PRFY.SSRate = Decimal::fromRaw(62, 1);
  PRFY.SSRate2 = Decimal::fromRaw(62, 1);
  PRFY.SSLimit = 200000;
  PRFY.MCRate = Decimal::fromRaw(145, 2);
  ASSERT_TRUE(yearKept ? db::put(PRFY.file()) : db::add(PRFY.file()));

  struct Boxes {
    std::uint16_t id;
    const char *box1, *box3, *box5, *box7;
  };
  struct Pass {
    int ssBase;
    Boxes boxes[2];
    const char *l2, *l5a, *l5b, *l5c;
  } passes[] = {
      {200000, {{30, "1100.00", "1000.00", "1100.00", "100.00"}, {31, "1100.00", "1100.00", "1100.00", "0.00"}},
       "2200.00", "2100.00", "100.00", "2200.00"},
      {1050, {{30, "1100.00", "950.00", "1100.00", "100.00"}, {31, "1100.00", "1050.00", "1100.00", "0.00"}},
       "2200.00", "2000.00", "100.00", "2200.00"},
  };
  for (const Pass& p : passes) {
    SCOPED_TRACE(p.ssBase);
    PRFY.Year = 2026;
    ASSERT_TRUE(db::get(PRFY.KEYYEAR));
    PRFY.SSLimit = p.ssBase;
    ASSERT_TRUE(db::put(PRFY.file()));
    for (const Boxes& b : p.boxes) {
      cvnpr::W2Figures w;
      ASSERT_TRUE(cvnpr::W2FiguresOf(b.id, 2026, w)) << b.id;
      PRP.EmployeeID = b.id;
      PRP.EarningsYear = 2026;
      ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
      cvnpr::W2BoxRules rules;
      rules.ssLimit = Decimal(p.ssBase);
      const cvnpr::W2Boxes queued = cvnpr::W2BoxesOf(b.id, 2026, rules);   // the W-2 rows and the electronic file
      const std::pair<Decimal, Decimal> got[] = {{w.box1, queued.box[1]}, {w.box3, queued.box[3]},
                                                 {w.box5, queued.box[5]}, {w.box7, queued.box[7]}};
      const char* want[] = {b.box1, b.box3, b.box5, b.box7};
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(glMoney(got[k].first), want[k]) << "preview, employee " << b.id << ", box " << 2 * k + 1;
        EXPECT_EQ(glMoney(got[k].second), want[k]) << "rows, employee " << b.id << ", box " << 2 * k + 1;
      }
    }
    cvnpr::Form941().MODQUARTER = 1;
    cvnpr::ReturnFigures().MODYEAR = 2026;
    ASSERT_TRUE(cvnpr::Calc941FromPayroll());
    EXPECT_EQ(glMoney(cvnpr::Form941().MOD941_2.value()), p.l2);
    EXPECT_EQ(glMoney(cvnpr::Form941().MOD941_5A1.value()), p.l5a);
    EXPECT_EQ(glMoney(cvnpr::Form941().MOD941_5B1.value()), p.l5b);
    EXPECT_EQ(glMoney(cvnpr::Form941().MOD941_5C1.value()), p.l5c);
    const std::optional<cvnpr::ReturnRates> rates = cvnpr::ReturnRatesOf(2026);
    ASSERT_TRUE(rates);
    cvnpr::Form944Figures f944;
    cvnpr::Calc944FromPayroll(f944, 2026, cvnpr::Form944RatesOf(*rates));
    EXPECT_EQ(glMoney(f944.MOD944_1.value()), p.l2);
    EXPECT_EQ(glMoney(f944.MOD944_4A1.value()), p.l5a);
    EXPECT_EQ(glMoney(f944.MOD944_4B1.value()), p.l5b);
    EXPECT_EQ(glMoney(f944.MOD944_4C1.value()), p.l5c);
  }
}

// Form 940 from posted paychecks with pay exempt from FUTA (a per diem exempt from everything):
// employee 30 paid 400 hours at 25.00 = 10,000.00 and a 1,000.00 per diem, employee 31 80 hours =
// 2,000.00 and a 1,000.00 per diem, in one week of the first quarter; wage base 7,000.00.
//   line 3: 11,000.00 + 3,000.00 = 14,000.00;
//   line 4: 1,000.00 + 1,000.00 = 2,000.00 (was 0.00);
//   FUTA wages 10,000.00 and 2,000.00: line 7 7,000.00 + 2,000.00 = 9,000.00 (was 7,000.00 + 3,000.00 =
//     10,000.00);
//   line 5: 14,000.00 - 9,000.00 - 2,000.00 = 3,000.00; line 6 = 4 + 5 = 5,000.00;
//   line 8 and 16a: 9,000.00 x 0.6 % = 54.00 (was 60.00).
// The void of both checks takes every line back to 0.00.
TEST_F(GrossLinesTest, GrossLinesForm940TakesTheExemptPay) {
  employee(31);
  for (auto [id, hours] : {std::pair<std::uint16_t, int>{30, 400}, {31, 80}}) {
    const unsigned long ts = addEntry(1, id, end);
    for (int kind : {1, 3}) {
      PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, id, end, kind));
      ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
      PRTD.RegHours = Decimal(kind == 1 ? hours : 0);
      if (kind == 3) {
        PRTD.OtherPayID = perDiem;
        PRTD.Amount = Decimal(1000);
        PRTD.SpecialType = "N";
      }
      ASSERT_TRUE(db::put(PRTD.file()));
    }
  }
  ASSERT_TRUE(post(1));
  pay(30, "701");
  pay(31, "702");
  for (std::uint16_t id : {30, 31}) {
    PRP.EmployeeID = id;
    PRP.EarningsYear = 2026;
    ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
    EXPECT_EQ(glMoney(PRP.Q1NonFUTAUser.value()), "1000.00") << id;
  }
  ASSERT_TRUE(cvnpr::AddDemoYearCreditReductions(2026));
  std::string title, text;
  ASSERT_TRUE(cvnpr::Calc940FromPayroll(2026, &title, &text)) << text;
  {
    const cvnpr::Form940Figures& f = cvnpr::Form940();
    EXPECT_EQ(glMoney(f.TOTALPAYMENTS), "14000.00");
    EXPECT_EQ(glMoney(f.EXEMPTPAYMENTS), "2000.00");
    EXPECT_EQ(glMoney(f.PAYMENTSOVER7000), "3000.00");
    EXPECT_EQ(glMoney(f.TOTALEXEMPT), "5000.00");
    EXPECT_EQ(glMoney(f.TOTALTAXABLE), "9000.00");
    EXPECT_EQ(glMoney(f.GROSSFUTA), "54.00");
    EXPECT_EQ(glMoney(f.Q1LIABILITY), "54.00");
    EXPECT_EQ(glMoney(f.TOTALLIABILITY), "54.00");
  }
  addBatch(2);
  for (auto [id, check] : {std::pair<std::uint16_t, const char*>{30, "701"}, {31, "702"}}) {
    addEntry(2, id, end, "V");
    PRTH.CheckNo = check;
    ASSERT_TRUE(db::put(PRTH.file()));
  }
  ASSERT_TRUE(post(2));
  ASSERT_TRUE(cvnpr::Calc940FromPayroll(2026, &title, &text)) << text;
  const cvnpr::Form940Figures& f = cvnpr::Form940();
  for (const Decimal* line : {&f.TOTALPAYMENTS, &f.EXEMPTPAYMENTS, &f.PAYMENTSOVER7000, &f.TOTALTAXABLE, &f.GROSSFUTA})
    EXPECT_EQ(glMoney(*line), "0.00");
}

}  // namespace
