// The posting control's employer side: unemployment, workers compensation, liability and union
// fringes from the company's own setup, line by line; the yearly figures kept by postings and voids;
// a setup that lacks a row, a rate or a limit stops the posting and writes nothing.
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "cvnpr/timesheets/commissions.h"
#include "cvnpr/timesheets/timesheet_calc.h"
#include "cvnpr/timesheets/timesheet_grid.h"
#include "platform/data/tables/yearly.h"
#include "platform/rt/datetime.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"
#include "tests/fixtures/text.h"

namespace {

std::string money(const rt::Decimal& d) { return d.toString(2); }

class EmployerPostingTest : public BatchFixture {
  public:
  void SetUp() override {
    BatchFixture::SetUp();
    for (db::File* f : {&PRTRD.file(), &GLT.file(), &PRP.file(), &PRPS.file(), &PRPD.file(), &PRPF.file(), &PRSW.file(),
                        &PRSL.file(), &PRUT.file(), &PRUD.file(), &PRF.file(), &PRUNTR.file(), &PRTF.file(), &PRD.file()})
      ASSERT_TRUE(co.open(*f));
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    SYS.SSRATE = 6.2;
    SYS.SSRATE2 = 6.2;
    SYS.SSLIMIT = 100000;
    SYS.MCRATE = 1.45;
    SYS.FEDUNEMPRATE = 0.6;
    SYS.FEDUNEMPLIMIT = 7000;
    ASSERT_TRUE(db::put(SYS.file()));
    state("UT", 2.0, 1500, 0);  // unemployment 2% to 1,500; workers compensation on the line's wages
    state("AZ", 1.0, 2000, 1);  // 1% to 2,000; workers compensation on all hours at the regular rate
    rate(PRSW.file(), "UT", "8810", 3.0, 0.5);
    rate(PRSW.file(), "AZ", "5403", 10.0, 0);
    rate(PRSL.file(), "UT", "L1", 1.0, 0.25);
    // Wage table 5: health at 4.00 an hour worked (40 hours a week at most), union dues of 2% of the
    // earnings paid by the employee through deduction 3.
    db::clear(PRD.file());
    PRD.DedNumber = 3;
    PRD.Description = "Union dues";
    PRD.Type = "Flat Amount";
    ASSERT_TRUE(db::add(PRD.file()));
    db::clear(PRUT.file());
    PRUT.TableID = 5;
    PRUT.UnionID = "1";
    ASSERT_TRUE(db::add(PRUT.file()));
    fringe(1, "Employer", 0);
    fringe(2, "Employee", 3);
    fringeLine(5, 1, "W", 4, 4, "Employer", 0, 40);
    fringeLine(5, 2, "P", 2, 2, "Employee", 3, 0);
    addBatch(1);
  }
  void state(const char* id, double unemp, int limit, int wcBase) {
    db::clear(PRS.file());
    PRS.StateID = id;
    PRS.UnempEmployerRate = unemp;
    PRS.UnempWageLimit = limit;
    PRS.WCBase = static_cast<std::uint8_t>(wcBase);
    ASSERT_TRUE(db::add(PRS.file()));
  }
  void rate(db::File& f, const char* st, const char* code, double employer, double employee) {
    db::clear(f);
    if (&f == &PRSW.file()) {
      PRSW.StateID = st, PRSW.WCID = code, PRSW.EmployerRate = employer, PRSW.EmployeeRate = employee;
    } else {
      PRSL.StateID = st, PRSL.LBID = code, PRSL.EmployerRate = employer, PRSL.EmployeeRate = employee;
    }
    ASSERT_TRUE(db::add(f));
  }
  void fringe(std::uint32_t id, const char* paidBy, std::uint8_t ded) {
    db::clear(PRF.file());
    PRF.FringeID = id;
    PRF.PaidBy = paidBy;
    PRF.Description = id == 1 ? "Health" : "Dues";
    PRF.DedNumber = ded;
    ASSERT_TRUE(db::add(PRF.file()));
  }
  void fringeLine(std::uint16_t table, std::uint8_t id, const char* type, double rate, double ovt, const char* paidBy,
                  std::uint8_t ded, int hourLimit) {
    db::clear(PRUD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRUD.KEYRECORDID));
    PRUD.TableID = table, PRUD.FringeID = id, PRUD.Type = type, PRUD.Rate = rate, PRUD.OvertimeRate = ovt;
    PRUD.PaidBy = paidBy, PRUD.DedNumber = ded, PRUD.WeeklyHourLimit = hourLimit;
    ASSERT_TRUE(db::add(PRUD.file()));
  }
  void employee(std::uint16_t id, const std::function<void(PREMP_Record&)>& more = {}) {
    ASSERT_TRUE(co.addEmployee(id, "Worker", std::to_string(id), 1, [&](PREMP_Record& e) {
      e.PayPeriods = 52;
      e.RegularRate = 25;
      e.OvertimeRate = 37.5;
      e.TaxState = "UT";
      e.FICA = 1;
      e.WComp = "8810";
      if (more) more(e);
    }));
  }
  // What the employee was paid earlier in the year: federal and UT unemployment wages.
  void earlier(std::uint16_t id, int futa, int suta) {
    ASSERT_TRUE(co.addTransaction(0, id, [&](PRTRANS_Record& r) {
      r.CheckDate = rt::date(1, 9, 2026);
      r.FUTAWages = futa;
    }));
    db::clear(PRDET.file());
    ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
    PRDET.TransID = PRTR.TransID;
    PRDET.EmployeeID = id;
    PRDET.UnempState = "UT";
    PRDET.StateUnempWages = suta;
    ASSERT_TRUE(db::add(PRDET.file()));
  }
  unsigned long entry(std::uint16_t id, std::uint16_t batch = 1) {
    const unsigned long ts = addEntry(batch, id, end);
    PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
    EXPECT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    PRTH.CheckDate = end;
    EXPECT_TRUE(db::put(PRTH.file()));
    return ts;
  }
  void line(unsigned long ts, std::uint16_t id, int reg, int ovt = 0, const std::function<void()>& more = {}) {
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, id, end));
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    PRTD.RegHours = rt::Decimal(reg);
    PRTD.OvtHours = rt::Decimal(ovt);
    if (more) more();
    ASSERT_TRUE(db::put(PRTD.file()));
  }
  bool post(std::uint16_t batch = 1) {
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
  // The sums of a transaction's detail lines, by field name.
  std::map<std::string, rt::Decimal> lineSums(long trans) {
    std::map<std::string, rt::Decimal> s;
    PRDET.TransID = static_cast<std::int32_t>(trans);
    if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
      while (db::next(PRDET.file()) && PRDET.TransID == trans) {
        s["FUTAWages"] += PRDET.FUTAWages.value();
        s["FedUnemp"] += PRDET.FedUnempAccr.value();
        s["SUTAWages"] += PRDET.StateUnempWages.value();
        s["StateUnempAccr"] += PRDET.StateUnempAccr.value();
        s["WCAccrued"] += PRDET.WCEmplr.value() + PRDET.AddWCEmplr.value();
        s["WCWithheld"] += PRDET.WCEmple.value() + PRDET.AddWCEmple.value();
        s["LiabAccrued"] += PRDET.LBEmplr.value();
        s["SSAccrued"] += PRDET.SSAccrual.value();
        s["TXFringes"] += PRDET.TaxableFRTotal.value();
        s["FREmplrTotal"] += PRDET.FRTotal.value();
      }
    return s;
  }
  // The sums of every decimal figure of a table's rows that belong to the given transactions, by
  // field name; the transactions are named by the rows' TransID field.
  static std::map<std::string, rt::Decimal> figureSums(db::File& f, const void* rec, const std::vector<long>& trans) {
    std::map<std::string, rt::Decimal> s;
    const db::TableDesc& d = f.desc();
    const int idField = d.findField("TransID");
    if (!db::set(f)) return s;
    while (db::next(f)) {
      const auto* bytes = static_cast<const unsigned char*>(rec);
      const db::FieldDesc& idf = d.fields[static_cast<std::size_t>(idField)];
      long id = 0;
      if (idf.type == db::FieldType::Long) {
        std::int32_t v;
        std::memcpy(&v, bytes + idf.offset, sizeof v);
        id = v;
      } else {
        std::uint32_t v;
        std::memcpy(&v, bytes + idf.offset, sizeof v);
        id = static_cast<long>(v);
      }
      if (std::find(trans.begin(), trans.end(), id) == trans.end()) continue;
      for (const db::FieldDesc& fd : d.fields)
        if (fd.type == db::FieldType::Decimal) s[fd.name] += rt::Decimal::unpack(bytes + fd.offset, fd.digits, fd.places);
    }
    return s;
  }
  // Marks the employee's posted transaction printed under a check number and posts the paycheck run.
  void pay(std::uint16_t id, const char* check) {
    PRTR.record() = posted(id);
    PRTR.Paid = 2;
    PRTR.CheckNo = check;
    ASSERT_TRUE(db::put(PRTR.file()));
    POSTTYPE = data::PostPaychecks;
    DECIMALVARIABLE = 0;
    GLOBALDATE = end;
    POSTINGCONTROL();
    ASSERT_EQ(POSTTYPE, data::PostDone);
  }
};

TEST_F(EmployerPostingTest, ATableOfEmployeesLineByLine) {
  struct Case {
    const char* what;
    std::function<void(EmployerPostingTest&, std::uint16_t)> setup;
    const char *futaWages, *futa, *sutaWages, *suta, *wcAccrued, *wcWithheld, *net;
  };
  const Case cases[] = {
      {"under every limit", [](EmployerPostingTest& t, std::uint16_t id) { t.employee(id); },  //
       "1000.00", "6.00", "1000.00", "20.00", "30.00", "5.00", "918.50"},
      {"crossing both unemployment limits this week",
       [](EmployerPostingTest& t, std::uint16_t id) {
         t.employee(id);
         t.earlier(id, 6500, 1200);
       },
       "500.00", "3.00", "300.00", "6.00", "30.00", "5.00", "918.50"},
      {"over both limits",
       [](EmployerPostingTest& t, std::uint16_t id) {
         t.employee(id);
         t.earlier(id, 7000, 1500);
       },
       "0.00", "0.00", "0.00", "0.00", "30.00", "5.00", "918.50"},
      // "Force WC Code Match" binds the lines' codes to the employee's: workers compensation as without
      // it (30.00, the employee's 5.00), and liability's 0.25 % = 2.50: net 918.50 - 2.50 = 916.00
      {"Force WC Code Match, with liability",
       [](EmployerPostingTest& t, std::uint16_t id) {
         t.employee(id, [](PREMP_Record& e) {
           e.WCExempt = 1;
           e.Liability = "L1";
         });
       },
       "1000.00", "6.00", "1000.00", "20.00", "30.00", "5.00", "916.00"},
  };
  std::uint16_t id = 20;
  for (const Case& c : cases) {
    c.setup(*this, id);
    line(entry(id), id, 40);
    ++id;
  }
  // Two states in one check: 24 hours in Utah, 16 in Arizona under another code and unemployment state.
  employee(30);
  const unsigned long two = entry(30);
  line(two, 30, 24);
  line(two, 30, 16, 0, [] {
    PRTD.WCID = "5403";
    PRTD.WCState = "AZ";
    PRTD.UnempState = "AZ";
  });
  // A union member: health on at most 40 hours worked, dues of 2% of 1,187.50 withheld.
  employee(31, [](PREMP_Record& e) {
    e.DefaultUnion = 5;
    e.WComp = "";
  });
  line(entry(31), 31, 40, 5);
  ASSERT_TRUE(post());

  id = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PRTRANS_Record r = posted(id++);
    EXPECT_EQ(money(r.GrossPay.value()), "1000.00");
    EXPECT_EQ(money(r.FUTAWages.value()), c.futaWages);
    EXPECT_EQ(money(r.FedUnemp.value()), c.futa);
    EXPECT_EQ(money(r.SUTAWages.value()), c.sutaWages);
    EXPECT_EQ(money(r.StateUnempAccr.value()), c.suta);
    EXPECT_EQ(money(r.WCAccrued.value()), c.wcAccrued);
    EXPECT_EQ(money(r.WCWithheld.value()), c.wcWithheld);
    EXPECT_EQ(money(r.SSAccrued.value()), "62.00");
    EXPECT_EQ(money(r.NetPay.value()), c.net);  // less SS 62.00, MC 14.50 and the employee's shares
  }
  EXPECT_EQ(money(posted(23).LiabAccrued.value()), "10.00");
  EXPECT_EQ(money(posted(23).LiabWithheld.value()), "2.50");

  const PRTRANS_Record two_ = posted(30);
  EXPECT_EQ(money(two_.SUTAWages.value()), "1000.00");
  EXPECT_EQ(money(two_.StateUnempAccr.value()), "16.00");  // 600 at 2% in Utah, 400 at 1% in Arizona
  EXPECT_EQ(money(two_.WCAccrued.value()), "58.00");       // 18.00 in Utah, 16 h x 25.00 at 10% in Arizona
  std::string states;
  PRDET.TransID = two_.TransID;
  ASSERT_TRUE(db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID));
  while (db::next(PRDET.file()) && PRDET.TransID == two_.TransID)
    states += PRDET.UnempState.clip() + "/" + PRDET.WCState.clip() + ":" + money(PRDET.WCEmplr.value()) + " ";
  EXPECT_EQ(states, "UT/UT:18.00 AZ/AZ:40.00 ");

  const PRTRANS_Record u = posted(31);
  EXPECT_EQ(money(u.GrossPay.value()), "1187.50");
  EXPECT_EQ(money(u.FREmplrTotal.value()), "160.00");  // 40 of the 45 hours
  EXPECT_EQ(money(u.FREmpleTotal.value()), "23.75");
  EXPECT_EQ(money(u.TotalDeductions.value()), "23.75");
  std::string unionRows, fringeRows;
  PRUNTR.TransID = static_cast<std::uint32_t>(long(u.TransID));
  ASSERT_TRUE(db::set(PRUNTR.KEYTRANSID, PRUNTR.KEYTRANSID));
  while (db::next(PRUNTR.file()) && long(PRUNTR.TransID) == long(u.TransID))
    unionRows += std::to_string(PRUNTR.UnionID) + ":" + PRUNTR.FringeID.clip() + ":" + PRUNTR.PaidBy.clip() + ":" +
                 money(PRUNTR.RegularHours.value()) + "+" + money(PRUNTR.OvertimeHours.value()) + ":" +
                 money(PRUNTR.Amount.value()) + " ";
  EXPECT_EQ(unionRows, "5:1:Employer:40.00+0.00:160.00 5:2:Employee:40.00+5.00:23.75 ");
  PRTF.TransID = u.TransID;
  ASSERT_TRUE(db::set(PRTF.KEYTRANSID, PRTF.KEYTRANSID));
  while (db::next(PRTF.file()) && PRTF.TransID == u.TransID)
    fringeRows += std::to_string(PRTF.FringeID) + ":" + money(PRTF.Amount.value()) + " ";
  EXPECT_EQ(fringeRows, "1:160.00 2:23.75 ");

  // Every transaction's figures are the sums of its lines'.
  for (std::uint16_t e : {20, 21, 22, 23, 30, 31}) {
    SCOPED_TRACE(e);
    const PRTRANS_Record r = posted(e);
    auto s = lineSums(r.TransID);
    EXPECT_EQ(s["FUTAWages"], r.FUTAWages.value());
    EXPECT_EQ(s["FedUnemp"], r.FedUnemp.value());
    EXPECT_EQ(s["SUTAWages"].round(2), r.SUTAWages.value());
    EXPECT_EQ(s["StateUnempAccr"], r.StateUnempAccr.value());
    EXPECT_EQ(s["WCAccrued"], r.WCAccrued.value());
    EXPECT_EQ(s["WCWithheld"], r.WCWithheld.value());
    EXPECT_EQ(s["LiabAccrued"], r.LiabAccrued.value());
    EXPECT_EQ(s["SSAccrued"], r.SSAccrued.value());
    EXPECT_EQ(s["FREmplrTotal"], r.FREmplrTotal.value());
  }
}

// A posting reads the company record, a state's row, a workers compensation rate, a deduction and a
// wage table's fringes once for all its entries; the next posting reads them again, so a change made
// between two postings moves the second one's figures and ledger. Each employee works 40 hours at
// 25.00: 1,000.00 of wages.
TEST_F(EmployerPostingTest, SetupChangedBetweenTwoPostingsMovesTheSecond) {
  employee(1, [](PREMP_Record& e) { e.DefaultUnion = 5; });
  line(entry(1), 1, 40);
  ASSERT_TRUE(post(1));
  const PRTRANS_Record first = posted(1);
  EXPECT_EQ(money(first.StateUnempAccr.value()), "20.00");  // 2 % of 1,000.00
  EXPECT_EQ(money(first.WCAccrued.value()), "30.00");       // 3 % of 1,000.00
  EXPECT_EQ(money(first.FREmplrTotal.value()), "160.00");   // 40 hours at 4.00

  PRS.StateID = "UT";
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  PRS.UnempEmployerRate = 3.0;
  ASSERT_TRUE(db::put(PRS.file()));
  PRSW.StateID = "UT";
  PRSW.WCID = "8810";
  ASSERT_TRUE(db::get(PRSW.KEYSTATEWCID));
  PRSW.EmployerRate = 4.0;
  ASSERT_TRUE(db::put(PRSW.file()));
  PRUD.TableID = 5;
  ASSERT_TRUE(db::set(PRUD.KEYTABLEID, PRUD.KEYTABLEID));
  while (db::next(PRUD.file()) && PRUD.TableID == 5)
    if (PRUD.FringeID == 1) {
      PRUD.Rate = 5;
      ASSERT_TRUE(db::put(PRUD.file()));
    }
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  SYS.WagesPayable = "2100";
  ASSERT_TRUE(db::put(SYS.file()));

  addBatch(2);
  employee(2, [](PREMP_Record& e) { e.DefaultUnion = 5; });
  line(entry(2, 2), 2, 40);
  ASSERT_TRUE(post(2));
  const PRTRANS_Record second = posted(2);
  EXPECT_EQ(money(second.StateUnempAccr.value()), "30.00");  // 3 % of 1,000.00
  EXPECT_EQ(money(second.WCAccrued.value()), "40.00");       // 4 % of 1,000.00
  EXPECT_EQ(money(second.FREmplrTotal.value()), "200.00");   // 40 hours at 5.00
  // Wages payable is credited with each check's wages: the second's to the account named meanwhile.
  std::map<long, std::string> payable;
  ASSERT_TRUE(db::set(GLT.file()));
  while (db::next(GLT.file()))
    if (GLT.Description.clip().rfind("Wages, ", 0) == 0 && GLT.Amount.value().sign() < 0)
      payable[long(GLT.PRTransID)] = GLT.Account.clip() + " " + money(GLT.Amount.value());
  ASSERT_EQ(payable.size(), 2u);
  EXPECT_NE(payable[long(first.TransID)].rfind("2100 ", 0), 0u) << payable[long(first.TransID)];
  EXPECT_EQ(payable[long(second.TransID)], "2100 -1000.00");
}

// The employer's Social Security and Medicare of a check are its rates on the check's wages, figured
// once, and its lines share them out for job cost. Four lines of 10.35 hours at 25.00 pay 258.75 each,
// 1,035.00 in all: the clerk's 6.2 % of 1,035.00 is 64.17 and 1.45 % is 15.01, where each line's own
// 16.04 and 3.75 would add up to 64.16 and 15.00.
TEST_F(EmployerPostingTest, TheEmployersSocialSecurityAndMedicareAreTheRatesOfTheChecksWages) {
  employee(60);
  const unsigned long ts = entry(60);
  for (int i = 0; i < 4; ++i) line(ts, 60, 0, 0, [] { PRTD.RegHours = testfx::decimal("10.35"); });
  ASSERT_TRUE(post());
  const PRTRANS_Record r = posted(60);
  EXPECT_EQ(money(r.SSWages.value()), "1035.00");
  EXPECT_EQ(money(r.SSAccrued.value()), "64.17");
  EXPECT_EQ(money(r.MCAccrued.value()), "15.01");
  rt::Decimal ss, mc;
  int lines = 0;
  PRDET.TransID = r.TransID;
  ASSERT_TRUE(db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID));
  while (db::next(PRDET.file()) && PRDET.TransID == r.TransID) {
    ++lines;
    // each line's share is within a cent of its own wages at the rates
    EXPECT_LE((PRDET.SSAccrual.value() - testfx::decimal("16.0425")).abs(), testfx::decimal("0.01"));
    EXPECT_LE((PRDET.MCAccrual.value() - testfx::decimal("3.751875")).abs(), testfx::decimal("0.01"));
    ss += PRDET.SSAccrual.value();
    mc += PRDET.MCAccrual.value();
  }
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(money(ss), "64.17");
  EXPECT_EQ(money(mc), "15.01");
}

// The timesheet's totals show the union's taxable fringe posting adds to the gross, and posting
// posts that gross. The clerk's figures: 30 hours x 25.00 = 750.00; the employer's health fringe,
// made taxable, 30 hours x 4.00 = 120.00; posted gross 870.00.
TEST_F(EmployerPostingTest, TheTimesheetShowsTheTaxableFringeThatPostingAddsToTheGross) {
  employee(30, [](PREMP_Record& e) { e.DefaultUnion = 5; });
  PRUD.TableID = 5;
  ASSERT_TRUE(db::set(PRUD.KEYTABLEID, PRUD.KEYTABLEID));
  while (db::next(PRUD.file()) && PRUD.TableID == 5)
    if (PRUD.FringeID == 1) {
      PRUD.Taxable = 1;
      ASSERT_TRUE(db::put(PRUD.file()));
      break;
    }
  const unsigned long ts = entry(30);
  line(ts, 30, 30, 0, [] { PRTD.RegRate = 25; });
  PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  const rt::Decimal shownGross = cvnpr::SumTimesheetLines(ts, nullptr).grossPay;
  const rt::Decimal shownFringe = cvnpr::TimesheetTaxableFringes(ts, nullptr);
  EXPECT_EQ(money(shownGross), "750.00");
  EXPECT_EQ(money(shownFringe), "120.00");
  ASSERT_TRUE(post());
  EXPECT_EQ(money(posted(30).GrossPay.value()), "870.00");
  EXPECT_EQ(money(posted(30).GrossPay.value()), money(shownGross + shownFringe));
}

// A direct deposit of a percent of net pay is figured on the net that every other deduction leaves:
// the employee's standard deductions (whatever their priority), the timesheet's one-time deductions
// and his union fringes are withheld first, then the deposit takes its percent of what is left; none
// takes net pay below zero, and the union transaction and fringe row of the dues record what the check
// withheld. The union member works under wage table 5 (dues: 2 % of his earnings, through deduction
// 3); taxes: Social Security 6.2 %, Medicare 1.45 %, workers compensation 0.5 % (his share).
//   40 hours x 25.00 = 1,000.00; 1,000.00 - 62.00 - 14.50 - 5.00 = 918.50; dues 20.00.
//   4 hours x 25.00 = 100.00; 100.00 - 6.20 - 1.45 - 0.50 = 91.85; dues 2.00.
TEST_F(EmployerPostingTest, APercentOfNetIsTakenAfterEveryOtherDeductionTheEmployeePays) {
  ASSERT_TRUE(co.open(PRED.file()));
  const auto definition = [](std::uint16_t n, const char* name, const char* type) {
    db::clear(PRD.file());
    PRD.DedNumber = n;
    PRD.Description = name;
    PRD.Type = type;
    PRD.DirectDeposit = std::string(type) == "Percent of Net" ? 1 : 0;
    ASSERT_TRUE(db::add(PRD.file()));
  };
  definition(4, "Advance", "Flat Amount");       // the timesheet's one-time deduction
  definition(6, "Uniforms", "Flat Amount");      // a standard deduction placed after the deposit
  definition(9, "Direct Deposit", "Percent of Net");
  const auto standard = [](std::uint16_t id, std::uint16_t n, std::uint32_t priority, double rate, int ofCheck = 0) {
    db::clear(PRED.file());
    ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
    PRED.EmployeeID = id;
    PRED.DedNumber = n;
    PRED.Priority = priority;
    PRED.Rate = rate;
    PRED.PercentOfCurrentNet = static_cast<std::uint8_t>(ofCheck);
    ASSERT_TRUE(db::add(PRED.file()));
  };
  struct Case {
    const char* what;
    int hours;
    const char* oneTime;
    double deposit;       // percent of net
    int ofCheckAmount;    // 1: of the net check amount (what the others leave); 0: of the net after taxes
    bool uniforms;        // 25.00 a week, its priority after the deposit's
    const char *dues, *advance, *uniformsTaken, *deposited, *net;
  };
  const Case cases[] = {
      // 918.50 - 20.00 - 30.00 - 25.00 = 843.50, all of it deposited
      {"the whole net deposited after the others", 40, "30.00", 100, 0, true, "20.00", "30.00", "25.00", "843.50", "0.00"},
      // half of the net check amount, 843.50
      {"half the net check amount deposited", 40, "30.00", 50, 1, true, "20.00", "30.00", "25.00", "421.75", "421.75"},
      // half of the net after taxes, 918.50: 459.25 of the 843.50 left; 843.50 - 459.25 = 384.25
      {"half the net after taxes deposited", 40, "30.00", 50, 0, true, "20.00", "30.00", "25.00", "459.25", "384.25"},
      // 91.85 - 90.00 leaves 1.85 of the 2.00 dues, nothing to deposit
      {"net too small for the dues", 4, "90.00", 100, 0, false, "1.85", "90.00", "none", "0.00", "0.00"},
      // the advance takes the whole 91.85
      {"nothing left for the dues", 4, "95.00", 100, 1, false, "0.00", "91.85", "none", "0.00", "0.00"},
  };
  std::uint16_t id = 40;
  for (const Case& c : cases) {
    employee(id, [](PREMP_Record& e) {
      e.DefaultUnion = 5;
      e.DirectDeposit = 1;
      e.DirectDepositFullAmt = 1;
    });
    standard(id, 9, id * 10u + 1, c.deposit, c.ofCheckAmount);
    if (c.uniforms) standard(id, 6, id * 10u + 2, 25);
    const unsigned long ts = entry(id);
    line(ts, id, c.hours);
    line(ts, id, 0, 0, [&] {
      PRTD.RecordType = 5;
      PRTD.DedNumber = 4;
      PRTD.Amount = testfx::decimal(c.oneTime);
    });
    ++id;
  }
  ASSERT_TRUE(post());

  id = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PRTRANS_Record r = posted(id++);
    std::map<int, std::string> withheld;
    rt::Decimal total;
    PRTRD.TransID = r.TransID;
    ASSERT_TRUE(db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID));
    while (db::next(PRTRD.file()) && PRTRD.TransID == r.TransID) {
      withheld[PRTRD.DedNumber] = money(PRTRD.Amount.value());
      total += PRTRD.Amount.value();
    }
    const auto of = [&](int n) { return withheld.count(n) ? withheld[n] : std::string("none"); };
    EXPECT_EQ(of(3), c.dues);
    EXPECT_EQ(of(4), c.advance);
    EXPECT_EQ(of(6), c.uniformsTaken);
    EXPECT_EQ(of(9), c.deposited);
    EXPECT_EQ(money(r.NetPay.value()), c.net);
    EXPECT_EQ(money(r.TotalDeductions.value()), money(total));
    // Net pay is the gross less the taxes, the employee's share and every deduction.
    EXPECT_EQ(money(r.GrossPay.value() - r.SSWithheld.value() - r.MCWithheld.value() - r.WCWithheld.value() - total),
              c.net);
    // The dues' union transaction and fringe row hold what was withheld.
    std::string dues = "none", fringeRow = "none";
    PRUNTR.TransID = static_cast<std::uint32_t>(long(r.TransID));
    ASSERT_TRUE(db::set(PRUNTR.KEYTRANSID, PRUNTR.KEYTRANSID));
    while (db::next(PRUNTR.file()) && long(PRUNTR.TransID) == long(r.TransID))
      if (PRUNTR.PaidBy.clip() == "Employee") dues = money(PRUNTR.Amount.value());
    PRTF.TransID = r.TransID;
    ASSERT_TRUE(db::set(PRTF.KEYTRANSID, PRTF.KEYTRANSID));
    while (db::next(PRTF.file()) && PRTF.TransID == r.TransID)
      if (PRTF.PaidBy.clip() == "Employee") fringeRow = money(PRTF.Amount.value());
    EXPECT_EQ(dues, c.dues);
    EXPECT_EQ(fringeRow, c.dues);
    EXPECT_EQ(money(r.FREmpleTotal.value()), c.dues);
  }
}

TEST_F(EmployerPostingTest, TheYearlyFiguresFollowEveryPaidCheckAndEveryVoid) {
  employee(30, [](PREMP_Record& e) { e.DefaultUnion = 5; });
  const unsigned long ts = entry(30);
  line(ts, 30, 24);
  line(ts, 30, 16, 0, [] {
    PRTD.WCID = "5403";
    PRTD.WCState = "AZ";
    PRTD.UnempState = "AZ";
  });
  ASSERT_TRUE(post());
  pay(30, "501");
  const PRTRANS_Record r = posted(30);
  EXPECT_EQ(r.Paid, 1);
  EXPECT_NE(long(r.PaidJournalNo), 0);
  struct Want {
    const char* state;
    const char *unempWages, *wcEmployee;
  };
  auto stateRow = [](const char* st) {
    PRPS.EmployeeID = 30;
    PRPS.StateID = st;
    PRPS.EarningsYear = 2026;
    return db::get(PRPS.KEYEMPLOYEESTATEYEAR);
  };
  for (const Want& w : {Want{"UT", "600.00", "3.00"}, Want{"AZ", "400.00", "0.00"}}) {
    SCOPED_TRACE(w.state);
    ASSERT_TRUE(stateRow(w.state));
    EXPECT_EQ(money(PRPS.Q1UnemploymentWages.value()), w.unempWages);
    EXPECT_EQ(money(PRPS.YTDUnemploymentWagesUser.value()), w.unempWages);
    EXPECT_EQ(money(rt::Decimal::fromDouble(PRPS.YTDWCEmployee, 2)), w.wcEmployee);
  }
  PRPF.EmployeeID = 30, PRPF.EarningsYear = 2026, PRPF.FringeID = 1;
  ASSERT_TRUE(db::get(PRPF.KEYEMPLOYEEYEAR));
  EXPECT_EQ(money(PRPF.Quarter1.value()), "160.00");
  PRP.EmployeeID = 30, PRP.EarningsYear = 2026;
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(PRP.YTDFedGross.value(), r.GrossPay.value());

  // The void takes every yearly figure back, and the next check's limits no longer count it.
  addBatch(2);
  addEntry(2, 30, end, "V");
  PRTH.CheckNo = "501";
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_TRUE(post(2));
  ASSERT_TRUE(stateRow("UT"));
  EXPECT_EQ(money(PRPS.YTDUnemploymentWages.value()), "0.00");
  EXPECT_EQ(money(rt::Decimal::fromDouble(PRPS.YTDWCEmployee, 2)), "0.00");
  EXPECT_EQ(money(PRPS.YTDStateGross.value()), "0.00");
  ASSERT_TRUE(db::get(PRPF.KEYEMPLOYEEYEAR));
  EXPECT_EQ(money(PRPF.Year.value()), "0.00");
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(money(PRP.YTDFedGross.value()), "0.00");
  addBatch(3);
  line(entry(30, 3), 30, 40);
  ASSERT_TRUE(post(3));
  EXPECT_EQ(money(posted(30).SUTAWages.value()), "1000.00");
}

TEST_F(EmployerPostingTest, AVoidWritesAReversalThatCancelsEveryFigure) {
  // A union member over two states, paid by check 501, then voided.
  employee(30, [](PREMP_Record& e) { e.DefaultUnion = 5; });
  ASSERT_TRUE(co.open(PRES.file()));
  PRES.EmployeeID = 30;
  PRES.StateID = "UT";
  if (!db::get(PRES.KEYEMPLOYEESTATE)) {
    db::clear(PRES.file());
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = 30;
    PRES.StateID = "UT";
    ASSERT_TRUE(db::add(PRES.file()));
  }
  const unsigned long ts = entry(30);
  line(ts, 30, 24, 5);
  line(ts, 30, 16, 0, [] {
    PRTD.WCID = "5403";
    PRTD.WCState = "AZ";
    PRTD.UnempState = "AZ";
  });
  ASSERT_TRUE(post());
  pay(30, "501");
  const PRTRANS_Record paid = posted(30);
  // The employee's month figures follow the paid check.
  PRE.EmployeeID = 30;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  EXPECT_EQ(money(PRE.MTDFedGross.value()), money(paid.GrossPay.value()));
  EXPECT_EQ(money(PRE.MTDSocialSecurity.value()), money(paid.SSWithheld.value()));
  EXPECT_EQ(money(PRE.MTDOvertimeHours.value()), "5.00");
  PRES.EmployeeID = 30;
  ASSERT_TRUE(db::set(PRES.KEYEMPLOYEEID, PRES.KEYEMPLOYEEID) && db::next(PRES.file()));
  EXPECT_EQ(money(PRES.MTDStateGross.value()), money(paid.GrossPay.value()));

  addBatch(2);
  addEntry(2, 30, end, "V");
  PRTH.CheckNo = "501";
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_TRUE(post(2));

  // The reversal: the check number followed by ":1", the original's dates, voided like the original.
  std::vector<long> trans;
  PRTRANS_Record reversal{};
  PRTR.EmployeeID = 30;
  ASSERT_TRUE(db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID));
  while (db::next(PRTR.file()) && PRTR.EmployeeID == 30) {
    trans.push_back(PRTR.TransID);
    if (PRTR.CheckNo.clip() == "501:1") reversal = PRTR.record();
  }
  ASSERT_EQ(trans.size(), 2u);
  EXPECT_GT(long(reversal.TransID), long(paid.TransID));
  EXPECT_EQ(reversal.Voided, 1);
  EXPECT_EQ(reversal.Paid, 1);
  EXPECT_EQ(long(reversal.CheckDate), long(paid.CheckDate));
  EXPECT_EQ(reversal.FPPaid, paid.FPPaid);
  EXPECT_EQ(money(reversal.GrossPay.value()), money(-paid.GrossPay.value()));
  EXPECT_EQ(reversal.TaxState.clip(), "UT");

  // Every figure of every table cancels over the two transactions, and every table has rows to cancel.
  struct Table {
    db::File* file;
    const void* rec;
    const char* figure;  // a figure that must not be zero on the original
  };
  for (const Table& t : {Table{&PRTR.file(), &PRTR.record(), "GrossPay"}, Table{&PRDET.file(), &PRDET.record(), "WCGross"},
                         Table{&PRTRD.file(), &PRTRD.record(), "Amount"}, Table{&PRTF.file(), &PRTF.record(), "Amount"},
                         Table{&PRUNTR.file(), &PRUNTR.record(), "Amount"}}) {
    SCOPED_TRACE(t.file->desc().name);
    EXPECT_FALSE(figureSums(*t.file, t.rec, {paid.TransID})[t.figure].isZero());
    for (const auto& [name, sum] : figureSums(*t.file, t.rec, trans)) EXPECT_TRUE(sum.isZero()) << name;
  }
  // The rows of the lines' readers: a line is skipped when its paycheck's number holds ":" or the
  // paycheck is voided; no line of the employee is left.
  int kept = 0;
  ASSERT_TRUE(db::set(PRDET.file()));
  while (db::next(PRDET.file())) {
    PRTR.TransID = PRDET.TransID;
    ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
    if (PRTR.CheckNo.clip().find(':') == std::string::npos && !PRTR.Voided) ++kept;
  }
  EXPECT_EQ(kept, 0);
  // The yearly tables and the ledger took the check back once; the month figures are back to zero.
  PRP.EmployeeID = 30, PRP.EarningsYear = 2026;
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(money(PRP.YTDFedGross.value()), "0.00");
  EXPECT_EQ(money(PRP.Q1OvertimeHoursUser.value()), "0.00");
  PRPF.EmployeeID = 30, PRPF.EarningsYear = 2026, PRPF.FringeID = 1;
  ASSERT_TRUE(db::get(PRPF.KEYEMPLOYEEYEAR));
  EXPECT_EQ(money(PRPF.Quarter1.value()), "0.00");
  PRPD.EmployeeID = 30, PRPD.EarningsYear = 2026, PRPD.DedNumber = 3;
  ASSERT_TRUE(db::get(PRPD.KEYEMPLOYEEDEDYEAR));
  EXPECT_EQ(money(PRPD.Year.value()), "0.00");
  for (const char* st : {"UT", "AZ"}) {
    PRPS.EmployeeID = 30, PRPS.StateID = st, PRPS.EarningsYear = 2026;
    ASSERT_TRUE(db::get(PRPS.KEYEMPLOYEESTATEYEAR));
    EXPECT_EQ(money(PRPS.YTDUnemploymentWages.value()), "0.00") << st;
  }
  rt::Decimal ledger;
  ASSERT_TRUE(db::set(GLT.file()));
  while (db::next(GLT.file()))
    if (GLT.Account.clip() == "1010" || GLT.Description.clip().find("501") != std::string::npos) ledger += GLT.Amount.value();
  EXPECT_TRUE(ledger.isZero());
  PRE.EmployeeID = 30;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  EXPECT_EQ(money(PRE.MTDFedGross.value()), "0.00");
  EXPECT_EQ(money(PRE.MTDOvertimeHours.value()), "0.00");
  PRES.EmployeeID = 30;
  ASSERT_TRUE(db::set(PRES.KEYEMPLOYEEID, PRES.KEYEMPLOYEEID) && db::next(PRES.file()));
  EXPECT_EQ(money(PRES.MTDStateGross.value()), "0.00");

  // A second void of the same check finds nothing left to reverse.
  addBatch(3);
  addEntry(3, 30, end, "V");
  PRTH.CheckNo = "501";
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_TRUE(post(3));
  EXPECT_EQ(db::records(PRTR.file()), 2);
}

TEST_F(EmployerPostingTest, AHandCheckLineOfAnAmountIsPaidThatAmount) {
  struct Case {
    const char* what;
    int hours, amount;
    const char *gross, *regEarnings;
  };
  const Case cases[] = {
      {"an amount and no hours", 0, 640, "640.00", "640.00"},
      {"hours and the amount they give", 40, 1000, "1000.00", "1000.00"},
      {"hours and another amount", 40, 900, "900.00", "900.00"},
  };
  std::uint16_t id = 50;
  for (const Case& c : cases) {
    employee(id);
    const unsigned long ts = addEntry(1, id, end, "H");
    PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
    ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    PRTH.CheckDate = end;
    PRTH.CheckNo = std::to_string(700 + id);
    ASSERT_TRUE(db::put(PRTH.file()));
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, id, end, 2));
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    PRTD.RegHours = rt::Decimal(c.hours);
    PRTD.Amount = rt::Decimal(c.amount);
    ASSERT_TRUE(db::put(PRTD.file()));
    ++id;
  }
  ASSERT_TRUE(post());
  id = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PRTRANS_Record r = posted(id);
    EXPECT_EQ(money(r.GrossPay.value()), c.gross);
    EXPECT_EQ(money(r.RegEarnings.value()), c.regEarnings);
    EXPECT_GT(r.NetPay.value().sign(), 0);
    // The hand check is paid at posting: its line's unemployment wages reach the yearly state table.
    PRPS.EmployeeID = id, PRPS.StateID = "UT", PRPS.EarningsYear = 2026;
    ASSERT_TRUE(db::get(PRPS.KEYEMPLOYEESTATEYEAR));
    EXPECT_EQ(money(PRPS.YTDUnemploymentWages.value()), c.gross);
    ++id;
  }
}

// One account worked in two states in a week, entered as two rows of the weekly grid that differ only
// in their withholding state: the check posts each state's wages apart, on its lines and in each
// state's figures of the year. The clerk's figures at 25.00 an hour: Ohio, Monday to Wednesday,
// 24 x 25.00 = 600.00; Kentucky, Thursday and Friday, 16 x 25.00 = 400.00; the check 1,000.00.
TEST_F(EmployerPostingTest, OneAccountInTwoStatesPostsEachStatesWagesApart) {
  state("OH", 1.0, 9000, 0);
  state("KY", 1.0, 9000, 0);
  employee(62, [](PREMP_Record& e) {
    e.TaxState = "KY";
    e.UnempState = "KY";
    e.WComp = "";
  });
  const unsigned long ts = entry(62);
  {
    PRB.BatchID = 1;
    ASSERT_TRUE(db::get(PRB.KEYBATCHID));
    PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
    ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    cvnpr::TimesheetGrid grid;
    grid.Load(1, true);
    // the week ends Friday 13 March: day 1 is Saturday, days 3 to 5 Monday to Wednesday
    for (const auto& [st, first, last] : {std::tuple{"OH", 3, 5}, std::tuple{"KY", 6, 7}}) {
      cvnpr::PRTempQRow row;
      row.line.RecordType = 1;
      row.line.EmployeeID = 62;
      row.line.DetailType = "G/L Account";
      row.line.GLAccount = "5000";
      row.line.RegRate = 25;
      row.line.State = st;
      row.line.UnempState = "KY";
      for (int d = first; d <= last; ++d) row.regHours[d - 1] = 8;
      grid.rows.push_back(row);
    }
    ASSERT_TRUE(grid.WriteBack()) << grid.lastError();
  }
  ASSERT_TRUE(post());
  const PRTRANS_Record r = posted(62);
  EXPECT_EQ(money(r.GrossPay.value()), "1000.00");
  std::map<std::string, rt::Decimal> wages, hours;
  PRDET.TransID = r.TransID;
  ASSERT_TRUE(db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID));
  while (db::next(PRDET.file()) && PRDET.TransID == r.TransID) {
    const std::string st = PRDET.State.blank() ? std::string(r.TaxState.clip()) : PRDET.State.clip();
    wages[st] += PRDET.StateWages.value();
    hours[st] += PRDET.RegHours.value();
  }
  EXPECT_EQ(money(wages["OH"]), "600.00");
  EXPECT_EQ(money(wages["KY"]), "400.00");
  EXPECT_EQ(money(hours["OH"]), "24.00");
  EXPECT_EQ(money(hours["KY"]), "16.00");
  // the year's figures of each state, once the check is paid
  pay(62, "5001");
  for (const auto& [st, gross] : {std::pair{"OH", "600.00"}, std::pair{"KY", "400.00"}}) {
    PRPS.EmployeeID = 62, PRPS.StateID = st, PRPS.EarningsYear = 2026;
    ASSERT_TRUE(db::get(PRPS.KEYEMPLOYEESTATEYEAR)) << st;
    EXPECT_EQ(money(PRPS.Q1StateGross.value()), gross) << st;
  }
}

// A hand check with a pre-tax deduction is posted as a paycheck is: each taxable wage is the gross
// less the deductions exempt from that tax, the employer's shares are figured on them, every line
// carries its share, and the state's yearly and month figures keep the gross apart from the taxable
// wages.
TEST_F(EmployerPostingTest, AHandCheckIsPostedAsAPaycheckIs) {
  db::clear(PRD.file());
  PRD.DedNumber = 9;
  PRD.Description = "Section 125";
  PRD.ExemptFedTax = 1;
  PRD.ExemptSS = 1;
  PRD.ExemptMC = 1;
  PRD.ExemptStateTax = 1;
  PRD.ExemptStateUnemp = 1;
  ASSERT_TRUE(db::add(PRD.file()));
  employee(60);
  ASSERT_TRUE(co.open(PRES.file()));
  db::clear(PRES.file());
  ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
  PRES.EmployeeID = 60;
  PRES.StateID = "UT";
  ASSERT_TRUE(db::add(PRES.file()));
  ASSERT_TRUE(co.open(PRHCD.file()));
  const unsigned long ts = addEntry(1, 60, end, "H");
  PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  PRTH.CheckDate = end;
  PRTH.CheckNo = "760";
  PRTH.Federal = rt::Decimal(80);
  PRTH.SocSec = testfx::decimal("58.90");
  PRTH.Medicare = testfx::decimal("13.78");
  PRTH.State = rt::Decimal(30);
  ASSERT_TRUE(db::put(PRTH.file()));
  // two lines, 24 and 16 hours at 25.00: 600.00 and 400.00
  for (int hours : {24, 16}) {
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, 60, end, 2));
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    PRTD.RegHours = rt::Decimal(hours);
    ASSERT_TRUE(db::put(PRTD.file()));
  }
  db::clear(PRHCD.file());
  ASSERT_TRUE(db::primeAutoNumber(PRHCD.KEYRECORDID));
  PRHCD.TimesheetID = static_cast<std::uint32_t>(ts);
  PRHCD.EmployeeID = 60;
  PRHCD.DedNumber = 9;
  PRHCD.Amount = rt::Decimal(50);
  ASSERT_TRUE(db::add(PRHCD.file()));
  ASSERT_TRUE(post());

  const PRTRANS_Record r = posted(60);
  EXPECT_EQ(r.Paid, 1);
  // 1,000.00 gross less the 50.00 deduction; the employer's 6.2% and 1.45% of 950.00
  const struct {
    const char* what;
    rt::Decimal got;
    const char* want;
  } figures[] = {
      {"gross", r.GrossPay.value(), "1000.00"},
      {"federal wages", r.FedWages.value(), "950.00"},
      {"social security wages", r.SSWages.value(), "950.00"},
      {"medicare wages", r.MCWages.value(), "950.00"},
      {"state wages", r.StateWages.value(), "950.00"},
      {"unemployment wages", r.SUTAWages.value(), "950.00"},
      {"federal unemployment wages", r.FUTAWages.value(), "1000.00"},
      {"social security accrued", r.SSAccrued.value(), "58.90"},
      {"medicare accrued", r.MCAccrued.value(), "13.78"},
      {"medicare withheld", r.MCWithheld.value(), "13.78"},
      {"additional medicare withheld", r.AddMCWithheld.value(), "0.00"},
      {"net", r.NetPay.value(), "767.32"},
  };
  for (const auto& f : figures) EXPECT_EQ(money(f.got), f.want) << f.what;
  // the lines carry the check's wages, 570.00 and 380.00 each
  rt::Decimal fed, state, ss, accrual;
  PRDET.TransID = r.TransID;
  ASSERT_TRUE(db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID));
  while (db::next(PRDET.file()) && PRDET.TransID == r.TransID) {
    fed += PRDET.FedWages.value();
    state += PRDET.StateWages.value();
    ss += PRDET.SSWages.value();
    accrual += PRDET.SSAccrual.value();
  }
  EXPECT_EQ(money(fed), "950.00");
  EXPECT_EQ(money(state), "950.00");
  EXPECT_EQ(money(ss), "950.00");
  EXPECT_EQ(money(accrual), "58.90");
  // the state's gross, its tax-exempt deductions (so taxable wages of 950.00) and unemployment wages
  PRPS.EmployeeID = 60, PRPS.StateID = "UT", PRPS.EarningsYear = 2026;
  ASSERT_TRUE(db::get(PRPS.KEYEMPLOYEESTATEYEAR));
  EXPECT_EQ(money(PRPS.Q1StateGross.value()), "1000.00");
  EXPECT_EQ(money(PRPS.YTDStateGrossUser.value()), "1000.00");
  EXPECT_EQ(money(PRPS.Q1StateNonTaxableDedUser.value()), "50.00");
  EXPECT_EQ(money(PRPS.YTDUnemploymentWagesUser.value()), "950.00");
  PRES.EmployeeID = 60, PRES.StateID = "UT";
  ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
  EXPECT_EQ(money(PRES.MTDStateGross.value()), "1000.00");
  EXPECT_EQ(money(PRES.MTDStateNonTaxableDed.value()), "50.00");
}

// A hand check marked to match pays the employer's Social Security and Medicare as written on it;
// unmarked, they are the rates of its wages. 40 hours x 25.00 = 1,000.00; 6.2% = 62.00, 1.45% = 14.50;
// written: 60.00 and 14.00. The lines' shares add up to the check's.
TEST_F(EmployerPostingTest, AHandCheckMarkedToMatchPaysTheEmployersSharesAsWritten) {
  struct Case {
    const char* what;
    std::uint8_t match;
    const char *ss, *mc;
  };
  const Case cases[] = {
      {"marked", 1, "60.00", "14.00"},
      {"not marked", 0, "62.00", "14.50"},
  };
  std::uint16_t id = 70;
  for (const Case& c : cases) {
    employee(id);
    const unsigned long ts = addEntry(1, id, end, "H");
    PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
    ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    PRTH.CheckDate = end;
    PRTH.CheckNo = std::to_string(800 + id);
    PRTH.SocSec = testfx::decimal("60.00");
    PRTH.Medicare = testfx::decimal("14.00");
    PRTH.FICAMatch = c.match;
    ASSERT_TRUE(db::put(PRTH.file()));
    for (int hours : {24, 16}) {
      PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, id, end, 2));
      ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
      PRTD.RegHours = rt::Decimal(hours);
      ASSERT_TRUE(db::put(PRTD.file()));
    }
    ++id;
  }
  ASSERT_TRUE(post());
  id = 70;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PRTRANS_Record r = posted(id++);
    EXPECT_EQ(money(r.SSWages.value()), "1000.00");
    EXPECT_EQ(money(r.SSWithheld.value()), "60.00");
    EXPECT_EQ(money(r.MCWithheld.value()), "14.00");
    EXPECT_EQ(money(r.SSAccrued.value()), c.ss);
    EXPECT_EQ(money(r.MCAccrued.value()), c.mc);
    rt::Decimal ss, mc;
    PRDET.TransID = r.TransID;
    ASSERT_TRUE(db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID));
    while (db::next(PRDET.file()) && PRDET.TransID == r.TransID) {
      ss += PRDET.SSAccrual.value();
      mc += PRDET.MCAccrual.value();
    }
    EXPECT_EQ(money(ss), c.ss);
    EXPECT_EQ(money(mc), c.mc);
  }
}

// The additional Medicare tax on the year's Medicare wages above the company's threshold is part of
// the Medicare withheld and is kept apart as the additional Medicare withheld, by a paycheck, a hand
// check (within the Medicare written on it), the yearly figures and a void.
TEST_F(EmployerPostingTest, AdditionalMedicareIsKeptApartFromTheMedicareItIsPartOf) {
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  SYS.MCADDITIONALRATE = 0.9;
  SYS.MCADDITIONALTHRESHOLD = 1500;
  ASSERT_TRUE(db::put(SYS.file()));
  employee(70);
  // 1,200.00 of Medicare wages earlier in the year
  ASSERT_TRUE(co.addTransaction(0, 70, [](PRTRANS_Record& t) {
    t.CheckDate = rt::date(1, 9, 2026);
    t.MCWages = 1200;
  }));
  line(entry(70), 70, 40);
  ASSERT_TRUE(post());
  pay(70, "770");
  const PRTRANS_Record paid = posted(70);
  // 1,000.00 at 1.45% (14.50), and 700.00 above 1,500.00 at 0.9% (6.30)
  EXPECT_EQ(money(paid.MCWages.value()), "1000.00");
  EXPECT_EQ(money(paid.AddMCWithheld.value()), "6.30");
  EXPECT_EQ(money(paid.MCWithheld.value()), "20.80");
  PRP.EmployeeID = 70, PRP.EarningsYear = 2026;
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(money(PRP.Q1AddMedicare.value()), "6.30");
  EXPECT_EQ(money(PRP.YTDAddMedicareUser.value()), "6.30");
  EXPECT_EQ(money(PRP.YTDMedicareUser.value()), "20.80");

  // A hand check of 400.00, all of it above the threshold (3.60), written with 9.40 of Medicare; and
  // one of 400.00 written with only 2.00, which is all the additional tax it can hold.
  struct Hand {
    const char *check, *medicare, *additional;
  };
  std::uint16_t batch = 1;
  for (const Hand& h : {Hand{"771", "9.40", "3.60"}, Hand{"772", "2.00", "2.00"}}) {
    SCOPED_TRACE(h.check);
    addBatch(++batch);
    const unsigned long ts = addEntry(batch, 70, end, "H");
    PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
    ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    PRTH.CheckDate = end;
    PRTH.CheckNo = h.check;
    PRTH.Medicare = testfx::decimal(h.medicare);
    ASSERT_TRUE(db::put(PRTH.file()));
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, 70, end, 2));
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    PRTD.RegHours = rt::Decimal(16);
    ASSERT_TRUE(db::put(PRTD.file()));
    ASSERT_TRUE(post(batch));
    PRTR.EmployeeID = 70;
    PRTR.CheckNo = h.check;
    ASSERT_TRUE(db::get(PRTR.KEYEMPLOYEECHECK));
    EXPECT_EQ(money(PRTR.MCWithheld.value()), h.medicare);
    EXPECT_EQ(money(PRTR.AddMCWithheld.value()), h.additional);
  }
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(money(PRP.YTDAddMedicareUser.value()), "11.90");

  // The paycheck's void takes its additional Medicare back out of the year.
  addBatch(4);
  addEntry(4, 70, end, "V");
  PRTH.CheckNo = "770";
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_TRUE(post(4));
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(money(PRP.YTDAddMedicareUser.value()), "5.60");
  EXPECT_EQ(money(PRP.YTDMedicareUser.value()), "11.40");
}

TEST_F(EmployerPostingTest, MissingSetupStopsThePostingNamingTheEmployeeAndTheRow) {
  struct Case {
    const char* what;
    std::function<void()> breakSetup;
    const char* shown;
  };
  const Case cases[] = {
      {"workers compensation code without its state rate",
       [] {
         PRE.EmployeeID = 40;
         ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
         PRE.WComp = "9999";
         ASSERT_TRUE(db::put(PRE.file()));
       },
       "Employee 40 (40 Worker): the setup has no workers compensation rate (PRStWC) for code 9999 in state UT"},
      {"unemployment state without its state row",
       [] {
         PRE.EmployeeID = 40;
         ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
         PRE.UnempState = "NV";
         ASSERT_TRUE(db::put(PRE.file()));
       },
       "Employee 40 (40 Worker): the setup has no state row (PRState) for the unemployment state NV"},
      {"unemployment rate without its limit",
       [] {
         PRS.StateID = "UT";
         ASSERT_TRUE(db::get(PRS.KEYSTATEID));
         PRS.UnempWageLimit = 0;
         ASSERT_TRUE(db::put(PRS.file()));
       },
       "the unemployment setup of state UT (PRState) has an employer rate but no employer wage limit"},
      {"unemployment wage base without the company's rate (a new company's state)",
       [] {
         PRS.StateID = "UT";
         ASSERT_TRUE(db::get(PRS.KEYSTATEID));
         PRS.UnempEmployerRate = 0;
         ASSERT_TRUE(db::put(PRS.file()));
       },
       "has an employer wage limit but no employer rate: enter the company's own rate on the state's \"Unemployment & "
       "Disability\" tab in State Setup"},
      {"the employee's unemployment rate with neither its limit nor the rule of all wages",
       [] {
         PRS.StateID = "UT";
         ASSERT_TRUE(db::get(PRS.KEYSTATEID));
         PRS.UnempEmployeeRate = 0.07;
         ASSERT_TRUE(db::put(PRS.file()));
       },
       "the unemployment setup of state UT (PRState) has an employee rate but no employee wage limit (nor \"No "
       "Employee Wage Limit\")"},
      {"the employee's unemployment rate without the account what he pays is credited to",
       [] {
         PRS.StateID = "UT";
         ASSERT_TRUE(db::get(PRS.KEYSTATEID));
         PRS.UnempEmployeeRate = 0.5;
         PRS.UnempWageLimitE = 1500;
         PRS.UnemEmployeeAcct = "";
         ASSERT_TRUE(db::put(PRS.file()));
       },
       "Employee 41 (41 Worker): the unemployment setup of state UT (PRState) has an employee rate but no \"Employee "
       "Account\" for what the employee pays: enter it on the state's \"Unemployment & Disability\" tab in State Setup"},
      {"federal unemployment rate without its limit",
       [] {
         ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
         SYS.FEDUNEMPLIMIT = 0;
         ASSERT_TRUE(db::put(SYS.file()));
       },
       "the federal unemployment setup (Systems) has a rate but no wage limit"},
      {"a wage table that is gone",
       [] {
         PRE.EmployeeID = 40;
         ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
         PRE.DefaultUnion = 6;
         ASSERT_TRUE(db::put(PRE.file()));
       },
       "the setup has no union wage table (PRUnTabl) numbered 6"},
      {"an employee's fringe without its deduction",
       [] {
         PRUD.TableID = 5;
         ASSERT_TRUE(db::set(PRUD.KEYTABLEID, PRUD.KEYTABLEID));
         while (db::next(PRUD.file()) && PRUD.FringeID != 2) {
         }
         PRUD.DedNumber = 0;
         ASSERT_TRUE(db::put(PRUD.file()));
         PRE.EmployeeID = 40;
         ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
         PRE.DefaultUnion = 5;
         ASSERT_TRUE(db::put(PRE.file()));
       },
       "fringe 2 of union wage table 5 is paid by the employee and has no deduction (PRUnDet)"},
  };
  employee(40);
  employee(41);
  line(entry(41), 41, 40);  // a sound entry posted in the same run: it is not written either
  line(entry(40), 40, 40);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case breaks one piece of a fresh copy of the setup.
    const PREMP_Record keepEmp = [] { PRE.EmployeeID = 40; db::get(PRE.KEYEMPLOYEEID); return PRE.record(); }();
    PRS.StateID = "UT";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    const PRSTATE_Record keepUT = PRS.record();
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    const SYSTEMS_Record keepSys = SYS.record();
    c.breakSetup();
    ui::Script s;
    s.answer("Missing Setup", "Ok");
    s.run([&] { EXPECT_FALSE(post()); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown(c.shown)) << (s.messages().empty() ? std::string("no message") : s.messages().back().text);
    EXPECT_EQ(db::records(PRTR.file()), 0);
    EXPECT_EQ(db::records(PRUNTR.file()), 0);
    EXPECT_EQ(entriesOf(1), 2);
    PRE.EmployeeID = 40;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.record() = keepEmp;
    ASSERT_TRUE(db::put(PRE.file()));
    PRS.StateID = "UT";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    PRS.record() = keepUT;
    ASSERT_TRUE(db::put(PRS.file()));
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    SYS.record() = keepSys;
    ASSERT_TRUE(db::put(SYS.file()));
    PRUD.TableID = 5;
    ASSERT_TRUE(db::set(PRUD.KEYTABLEID, PRUD.KEYTABLEID));
    while (db::next(PRUD.file()) && PRUD.TableID == 5)
      if (PRUD.FringeID == 2 && PRUD.DedNumber == 0) {
        PRUD.DedNumber = 3;
        ASSERT_TRUE(db::put(PRUD.file()));
      }
  }
  ASSERT_TRUE(post());  // the setup made whole again posts both
  EXPECT_EQ(db::records(PRTR.file()), 2);
}

// A commission line pays the commissions tagged to it: a payment row for its detail line, the paid
// part and the paid mark, the tag released, so the next timesheet's Tag All offers only what is left;
// a void takes the payments back.
TEST_F(EmployerPostingTest, ACommissionLinePaysItsCommissionsOnceAndAVoidTakesThemBack) {
  for (db::File* f : {&ARIC.file(), &ARICP.file()}) ASSERT_TRUE(co.open(*f));
  employee(30);
  const unsigned long ts = entry(30);
  line(ts, 30, 40);
  unsigned long commissionLine = 0;
  line(ts, 30, 0, 0, [&] {
    commissionLine = PRTD.DetailID;
    PRTD.RecordType = 3;
    PRTD.Commission = 1;
    PRTD.Amount = rt::Decimal(500);   // 300.00 of the first, the whole 200.00 of the second
  });
  struct Commission { int earned, toPay; bool tagged; };
  const Commission commissions[] = {{500, 300, true}, {200, 200, true}, {100, 0, false}};
  std::vector<std::uint32_t> ids;
  for (const Commission& c : commissions) {
    db::clear(ARIC.file());
    ASSERT_TRUE(db::primeAutoNumber(ARIC.KEYCOMMISSIONID));
    ARIC.EmployeeID = 30;
    ARIC.CommissionAmount = rt::Decimal(c.earned);
    if (c.tagged) {
      ARIC.TimHdID = static_cast<std::uint32_t>(ts);
      ARIC.TimDetID = static_cast<std::uint32_t>(commissionLine);
      ARIC.AmountToPay = rt::Decimal(c.toPay);
    }
    ASSERT_TRUE(db::add(ARIC.file()));
    ids.push_back(ARIC.CommissionID);
  }
  ASSERT_TRUE(post());
  pay(30, "501");
  const PRTRANS_Record paid = posted(30);
  EXPECT_EQ(money(paid.GrossPay.value()), "1500.00");   // 40 hours at 25.00 and the 500.00 commission

  // The payments: one per commission, on the detail line that paid it.
  PRDET.TransID = paid.TransID;
  std::uint32_t paidLine = 0;
  ASSERT_TRUE(db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID));
  while (db::next(PRDET.file()) && PRDET.TransID == paid.TransID)
    if (PRDET.RecordType == 3) paidLine = PRDET.RecordID;
  ASSERT_NE(paidLine, 0u);
  auto payments = [](std::uint32_t commission) {
    std::vector<std::pair<long, std::string>> out;   // (detail line, amount)
    ARICP.CommissionID = commission;
    if (db::set(ARICP.KEYCOMMISSIONID, ARICP.KEYCOMMISSIONID))
      while (db::next(ARICP.file()) && ARICP.CommissionID == commission)
        out.push_back({long(ARICP.PRDetailID), money(ARICP.Amount.value())});
    return out;
  };
  using Pays = std::vector<std::pair<long, std::string>>;
  EXPECT_EQ(payments(ids[0]), (Pays{{long(paidLine), "300.00"}}));
  EXPECT_EQ(payments(ids[1]), (Pays{{long(paidLine), "200.00"}}));
  EXPECT_TRUE(payments(ids[2]).empty());
  struct State { std::string reconciled; int paid; std::uint32_t sheet; std::string toPay; };
  auto state = [](std::uint32_t id) {
    ARIC.CommissionID = id;
    EXPECT_TRUE(db::get(ARIC.KEYCOMMISSIONID));
    return State{money(ARIC.ReconciledAmount.value()), ARIC.Paid, +ARIC.TimHdID, money(ARIC.AmountToPay.value())};
  };
  auto expectState = [&](std::uint32_t id, const char* reconciled, int paidMark, const char* what) {
    const State st = state(id);
    EXPECT_EQ(st.reconciled, reconciled) << what;
    EXPECT_EQ(st.paid, paidMark) << what;
    EXPECT_EQ(st.sheet, 0u) << what;
    EXPECT_EQ(st.toPay, "0.00") << what;
  };
  expectState(ids[0], "300.00", 0, "partly paid");
  expectState(ids[1], "200.00", 1, "paid in full");
  expectState(ids[2], "0.00", 0, "not tagged");

  // The next week's commission line: Tag All offers what is left of the first and the untagged one.
  const unsigned long next = entry(30);
  line(next, 30, 0, 0, [] {
    PRTD.RecordType = 3;
    PRTD.Commission = 1;
  });
  PRTH.TimesheetID = static_cast<std::uint32_t>(next);
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  ASSERT_TRUE(cvnpr::TagAllCommissions());
  EXPECT_EQ(state(ids[0]).toPay, "200.00");
  EXPECT_EQ(state(ids[1]).toPay, "0.00");
  EXPECT_EQ(state(ids[2]).toPay, "100.00");
  ASSERT_TRUE(cvnpr::UntagAllCommissions());

  // The void: each payment gets its negated copy on the reversal's line; nothing is paid any more.
  addBatch(2);
  addEntry(2, 30, end, "V");
  PRTH.CheckNo = "501";
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_TRUE(post(2));
  for (std::uint32_t id : {ids[0], ids[1]}) {
    const Pays p = payments(id);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NE(p[1].first, long(paidLine));
    EXPECT_EQ(p[1].second, "-" + p[0].second);
  }
  expectState(ids[0], "0.00", 0, "voided");
  expectState(ids[1], "0.00", 0, "voided");
}

}  // namespace
