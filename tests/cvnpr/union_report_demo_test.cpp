// The union reports on the demonstration year's two unions: the summary's hours, earnings and amounts
// due per table, employee and fringe, the detail report's employee and grand totals, the report by
// fringe's fringe totals, the weekly report's union totals for its weeks and the transaction listing's
// lines, each computed here from the union transactions, the paychecks and their pay lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cvnpr/frame/report_kit.h"
#include "cvnpr/union/union_report_work.h"
#include "cvnpr/union/union_reports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/report/pagefile.h"
#include "platform/rt/errors.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/rt/datetime.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/text.h"
#include "tests/fixtures/demo_year.h"

namespace {

using rt::Decimal;

std::string umAmt(const Decimal& d) { return rt::trim(rt::format(d, "@n-19.2")); }

std::vector<std::string> umCells(const std::string& line) {
  std::vector<std::string> out;
  std::size_t p = 0;
  for (;;) {
    const std::size_t t = line.find('\t', p);
    out.push_back(line.substr(p, t == std::string::npos ? std::string::npos : t - p));
    if (t == std::string::npos) return out;
    p = t + 1;
  }
}

struct UmFigures {
  Decimal regHours, regEarnings, ovtHours, ovtEarnings;
  Decimal hours() const { return regHours + ovtHours; }
  Decimal earnings() const { return regEarnings + ovtEarnings; }
};

// What a clerk adds up from the union transactions and the pay lines of their paychecks.
struct UmExpected {
  std::map<std::pair<int, int>, UmFigures> byTableEmployee;      // (table, employee): the table's pay lines
  std::map<std::pair<int, int>, Decimal> dueByTableFringe;     // (table, fringe number)
  std::map<std::pair<int, int>, Decimal> contribution;         // (table, employee)
  std::map<std::pair<int, int>, UmFigures> transHours;           // (table, employee): hours of the transactions
  std::map<int, int> unionOfTable;
  Decimal totalDue;
};

class UnionReportsDemo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data::resetGlobals();
    std::string error;
    built_ = testfx::DemoYearCompany(company_, error);
    error_ = error;
  }
  static void TearDownTestSuite() {
    company_.reset();
    data::resetGlobals();
  }
  void SetUp() override {
    ASSERT_TRUE(built_) << error_;
    DATAPATH = company_->folder();
    INIPATH = company_->folder();
    USERID = "ABC";
    EXECPR = 1;
    COMPANYNAME = "Bluegrass Demo Builders, Inc.";
    GLO.PRINTPREVIEW = 1;
    cvnpr::GeneratePdfFlag = 0;
    cvnpr::UseReportKit();
    kept_ = fw::reportServices();
    fw::ReportServices s = kept_;
    s.writeExport = [this](const std::vector<std::string>& lines, std::string_view) { exported = lines; };
    s.writePdf = [this](const report::Report&, const std::vector<std::string>& files, const std::string&, bool) {
      dumps.clear();
      for (const std::string& f : files) dumps += report::dumpPageFile(f) + "\n";
      return true;
    };
    fw::setReportServices(s);
    for (db::File* f : files()) fw::access(*f).Open();
  }
  void TearDown() override {
    for (db::File* f : files()) fw::access(*f).Close();
    fw::setReportServices(kept_);
  }
  static std::vector<db::File*> files() {
    return {&PRLIM.file(), &PRTR.file(), &PRDET.file(), &PRE.file(), &PRUNTR.file(), &PRUT.file(), &LL.file(),
            &SYS.file(), &PRF.file(), &PRUH.file(), &PRTRD.file(), &PRD.file()};
  }

  unsigned long addSetting(const char* type, const char* order, const std::function<void()>& more = {}) {
    db::clear(PRLIM.file());
    EXPECT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = cvnpr::kUnionMonthEndReport;
    PRLIM.ReportTitle = "Month End";
    PRLIM.UserID = "ABC";
    PRLIM.ReportType = type;
    PRLIM.PrintOrder = order;
    PRLIM.ReportBasedOn = "P";
    if (more) more();
    EXPECT_TRUE(db::add(PRLIM.file())) << rt::error();
    return PRLIM.LimitID;
  }

  void run(unsigned long id, void (*report)() = PRINTPRUNIONSERVER) {
    exported.clear();
    REPORTFILTER = std::to_string(id);
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option3");
    s.run(report);
    ASSERT_EQ(s.failure(), "");
    EXPECT_EQ(GLOBALRESPONSE, 1);
  }

  // The union transactions that pass `keep` and the pay lines of their paychecks under their tables.
  static UmExpected umExpected(const std::function<bool()>& keep = {}) {
    UmExpected e;
    std::map<std::pair<long, int>, int> paychecks;   // (paycheck, table) -> employee
    std::set<std::pair<long, int>> hoursTaken;
    db::clear(PRUNTR.file());
    db::set(PRUNTR.file());
    while (db::next(PRUNTR.file())) {
      PRTR.TransID = PRUNTR.TransID;
      if (!db::get(PRTR.KEYTRANSID)) db::clear(PRTR.file());
      if (keep && !keep()) continue;
      const int table = PRUNTR.UnionID, emp = PRUNTR.EmployeeID;
      paychecks[{long(PRUNTR.TransID), table}] = emp;
      e.dueByTableFringe[{table, int(cvnpr::UnionTextNumber(PRUNTR.FringeID.clip()))}] += PRUNTR.Amount.value();
      e.contribution[{table, emp}] += PRUNTR.Amount.value();
      e.totalDue += PRUNTR.Amount.value();
      if (hoursTaken.insert({long(PRUNTR.TransID), table}).second) {
        UmFigures& h = e.transHours[{table, emp}];
        h.regHours += PRUNTR.RegularHours.value();
        h.ovtHours += PRUNTR.OvertimeHours.value() + PRUNTR.PremiumHours.value();
      }
      PRUT.TableID = PRUNTR.UnionID;
      if (db::get(PRUT.KEYTABLEID)) e.unionOfTable[table] = int(cvnpr::UnionTextNumber(PRUT.UnionID.clip()));
    }
    db::clear(PRDET.file());
    db::set(PRDET.file());
    while (db::next(PRDET.file())) {
      auto p = paychecks.find({long(PRDET.TransID), int(PRDET.FRTable)});
      if (p == paychecks.end()) continue;
      UmFigures& f = e.byTableEmployee[{p->first.second, p->second}];
      const Decimal re = PRDET.RegEarnings.value(), oe = PRDET.OvtEarnings.value(), pe = PRDET.PremiumEarnings.value();
      if (re.isZero() && oe.isZero() && pe.isZero()) {
        f.regEarnings += PRDET.Amount.value();
        continue;
      }
      f.regHours += PRDET.RegHours.value();
      f.regEarnings += re;
      f.ovtHours += PRDET.OvtHours.value() + PRDET.PremiumHours.value();
      f.ovtEarnings += oe + pe;
    }
    return e;
  }

  static std::unique_ptr<testfx::Company> company_;
  static bool built_;
  static std::string error_;
  fw::ReportServices kept_;
  std::vector<std::string> exported;
  std::string dumps;
};
std::unique_ptr<testfx::Company> UnionReportsDemo::company_;
bool UnionReportsDemo::built_ = false;
std::string UnionReportsDemo::error_;

std::string umFringeName(int n) {
  PRF.FringeID = static_cast<std::uint32_t>(n);
  return db::get(PRF.KEYFRINGEID) ? PRF.Description.clip() : std::string();
}

// The summary: every employee line of every table, every table's amounts due per fringe and the
// grand amount due agree with the transactions and pay lines.
TEST_F(UnionReportsDemo, SummaryFiguresAreThePayLinesAndAmountsOfEachTable) {
  const UmExpected e = umExpected();
  ASSERT_GE(e.byTableEmployee.size(), 4u);
  std::set<int> unions;
  for (const auto& [t, u] : e.unionOfTable) unions.insert(u);
  ASSERT_EQ(unions, (std::set<int>{1, 2}));   // both unions of the year have union work

  run(addSetting("S", "E"));
  ASSERT_GE(exported.size(), 5u);
  EXPECT_EQ(exported[1], "Union Labor Summary");
  EXPECT_EQ(exported[3], "Employee Information\t\t\tRegular\t\tOvertime\t\tTotal");

  int table = 0;
  std::map<std::pair<int, int>, std::string> lines;
  std::map<std::pair<int, int>, std::string> due;
  std::map<int, std::string> tableTotal;
  bool inSummary = false, inGrand = false;
  std::string grandDue;
  for (const std::string& l : exported) {
    const std::vector<std::string> c = umCells(l);
    if (l.rfind("Table: ", 0) == 0) {
      table = std::stoi(l.substr(7));
    } else if (l.rfind("\tGrand Totals", 0) == 0) {
      inGrand = true;
    } else if (l == "\tFringe Name\tAmount Due") {
      inSummary = true;
    } else if (l.rfind("\tTotal:\t", 0) == 0) {
      if (inGrand) grandDue = c[2];
      inSummary = false;
    } else if (inSummary && !inGrand && c.size() == 3) {
      due[{table, 0}] += c[1] + "=" + c[2] + ";";
    } else if (c.size() == 9 && !c[0].empty() && std::isdigit(static_cast<unsigned char>(c[0][0]))) {
      lines[{table, std::stoi(c[0])}] = l;
    } else if (c.size() == 9 && c[0].empty() && c[1].empty()) {
      tableTotal[table] = l;
    }
  }
  std::map<int, UmFigures> tables;
  for (const auto& [key, f] : e.byTableEmployee) {
    PRE.EmployeeID = static_cast<std::uint16_t>(key.second);
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    const std::string want = std::to_string(key.second) + "\t" + PRE.FullName.clip() + "\t" +
                             cvnpr::UnionSsn(PRE.SSN) + "\t" + umAmt(f.regHours) + "\t" + umAmt(f.regEarnings) + "\t" +
                             umAmt(f.ovtHours) + "\t" + umAmt(f.ovtEarnings) + "\t" + umAmt(f.hours()) + "\t" +
                             umAmt(f.earnings());
    EXPECT_EQ(lines[key], want) << "table " << key.first << " employee " << key.second;
    UmFigures& t = tables[key.first];
    t.regHours += f.regHours;
    t.regEarnings += f.regEarnings;
    t.ovtHours += f.ovtHours;
    t.ovtEarnings += f.ovtEarnings;
  }
  EXPECT_EQ(lines.size(), e.byTableEmployee.size());
  for (const auto& [t, f] : tables)
    EXPECT_EQ(tableTotal[t], "\t\t\t" + umAmt(f.regHours) + "\t" + umAmt(f.regEarnings) + "\t" + umAmt(f.ovtHours) + "\t" +
                                 umAmt(f.ovtEarnings) + "\t" + umAmt(f.hours()) + "\t" + umAmt(f.earnings()))
        << t;
  std::map<int, std::string> wantDue;
  for (const auto& [key, a] : e.dueByTableFringe) wantDue[key.first] += umFringeName(key.second) + "=" + umAmt(a) + ";";
  for (const auto& [t, text] : wantDue) EXPECT_EQ(due[std::make_pair(t, 0)], text) << t;
  EXPECT_EQ(grandDue, umAmt(e.totalDue));
}

// The detail report grouped by employee: each employee's totals under each table are the hours of his
// union transactions (each paycheck once), the earnings of the table's pay lines and the amounts of
// the transactions; the grand contribution is every amount.
TEST_F(UnionReportsDemo, DetailTotalsPerEmployeeAreHisPaychecksUnderTheTable) {
  const UmExpected e = umExpected();
  run(addSetting("D", "E"));
  ASSERT_GE(exported.size(), 5u);
  EXPECT_EQ(exported[1], "Union Detail Report");
  EXPECT_EQ(exported[4], "Employee Name\tSSN\tFringe Name\tCraft\tRate\tHours\tEarnings\tRate\tHours\tEarnings\tEarnings\tContributions");
  int table = 0;
  std::map<std::pair<int, int>, std::string> totals;
  std::string grand;
  for (const std::string& l : exported) {
    if (l.rfind("Table: ", 0) == 0) table = std::stoi(l.substr(7));
    const std::string head = "\t\tEmployee (";
    if (l.rfind(head, 0) == 0) totals[{table, std::stoi(l.substr(head.size()))}] = l;
    if (l.rfind("\t\tGrand Totals:", 0) == 0) grand = l;
  }
  UmFigures all;
  Decimal allEarnings;
  for (const auto& [key, h] : e.transHours) {
    const Decimal earnings = e.byTableEmployee.count(key) ? e.byTableEmployee.at(key).earnings() : Decimal();
    const std::string want = "\t\tEmployee (" + std::to_string(key.second) + ") Totals:\t\t\t" + umAmt(h.regHours) +
                             "\t\t\t" + umAmt(h.ovtHours) + "\t\t" + umAmt(earnings) + "\t" + umAmt(e.contribution.at(key));
    EXPECT_EQ(totals[key], want);
    all.regHours += h.regHours;
    all.ovtHours += h.ovtHours;
    allEarnings += earnings;
  }
  EXPECT_EQ(totals.size(), e.transHours.size());
  EXPECT_EQ(grand, "\t\tGrand Totals:\t\t\t" + umAmt(all.regHours) + "\t\t\t" + umAmt(all.ovtHours) + "\t\t" +
                       umAmt(allEarnings) + "\t" + umAmt(e.totalDue));
}

// The report by fringe: every fringe's totals under every table are its union transactions' hours
// and amounts, and the gross of the table's pay lines of their paychecks.
TEST_F(UnionReportsDemo, ByFringeTotalsAreTheFringesTransactions) {
  struct Sum {
    Decimal reg, ovt, gross, amount;
  };
  std::map<std::pair<int, std::string>, Sum> want;   // (table, fringe name)
  db::clear(PRUNTR.file());
  db::set(PRUNTR.file());
  std::vector<PRUNTRAN_Record> rows;
  while (db::next(PRUNTR.file())) rows.push_back(PRUNTR.record());
  for (const PRUNTRAN_Record& t : rows) {
    Sum& s = want[{t.UnionID, umFringeName(int(cvnpr::UnionTextNumber(t.FringeID.clip())))}];
    s.reg += t.RegularHours.value();
    s.ovt += t.OvertimeHours.value();
    s.amount += t.Amount.value();
    db::clear(PRDET.file());
    db::set(PRDET.file());
    PRDET.TransID = static_cast<std::int32_t>(t.TransID);
    if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
      while (db::next(PRDET.file()) && long(PRDET.TransID) == long(t.TransID))
        if (PRDET.FRTable == t.UnionID)
          s.gross += PRDET.RegEarnings.value().isZero() && PRDET.OvtEarnings.value().isZero()
                         ? PRDET.Amount.value()
                         : PRDET.RegEarnings.value() + PRDET.OvtEarnings.value();
  }
  ASSERT_GE(want.size(), 10u);
  run(addSetting("D", "F", [] { PRLIM.IncludeFringes = 1; }), PrintPRUnionReportByFringe);
  int table = 0;
  std::map<std::pair<int, std::string>, std::string> got;
  for (const std::string& l : exported) {
    if (l.rfind("Table: ", 0) == 0) table = std::stoi(l.substr(7));
    const std::vector<std::string> c = umCells(l);
    if (c.size() == 14 && c[4].size() > 8 && c[4].substr(c[4].size() - 8) == " Totals:" && c[4].rfind("Table ", 0) &&
        c[4].rfind("Union ", 0) && c[4] != "Grand Totals:")
      got[{table, c[4].substr(0, c[4].size() - 8)}] = l;
  }
  for (const auto& [key, s] : want)
    EXPECT_EQ(got[key], "\t\t\t\t" + key.second + " Totals:\t\t\t" + umAmt(s.reg) + "\t\t\t" + umAmt(s.ovt) + "\t\t" +
                            umAmt(s.gross) + "\t" + umAmt(s.amount))
        << key.first << " " << key.second;
  EXPECT_EQ(got.size(), want.size());
}

// The weekly report for two weeks of the year: each union's hours and gross are the pay lines paid
// under its tables in the week's paid paychecks, its dues the employee-paid union transactions.
TEST_F(UnionReportsDemo, WeeklyUnionTotalsAreTheWeeksPayLines) {
  std::set<long> periodEnds;
  db::clear(PRUNTR.file());
  db::set(PRUNTR.file());
  while (db::next(PRUNTR.file())) {
    PRTR.TransID = PRUNTR.TransID;
    if (db::get(PRTR.KEYTRANSID)) periodEnds.insert(PRTR.PeriodEndDate);
  }
  ASSERT_GE(periodEnds.size(), 40u);
  for (long week : {*std::next(periodEnds.begin(), 10), *periodEnds.rbegin()}) {
    struct Sum {
      Decimal reg, ovt, prem, gross, dues;
    };
    std::map<int, Sum> want;   // union number
    std::vector<std::pair<long, int>> checks;
    db::clear(PRTR.file());
    db::set(PRTR.file());
    while (db::next(PRTR.file()))
      if (long(PRTR.PeriodEndDate) == week && PRTR.Paid != 0) checks.push_back({long(PRTR.TransID), PRTR.EmployeeID});
    std::map<std::pair<int, int>, int> firstCheck;   // (employee, union) -> paycheck
    for (const auto& [trans, emp] : checks) {
      db::clear(PRDET.file());
      PRDET.TransID = static_cast<std::int32_t>(trans);
      std::vector<PRDETAIL_Record> lines;
      if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
        while (db::next(PRDET.file()) && long(PRDET.TransID) == trans) lines.push_back(PRDET.record());
      for (const PRDETAIL_Record& d : lines) {
        if (d.FRTable == 0 || double(d.RegRate) == 0) continue;
        PRUT.TableID = d.FRTable;
        if (!db::get(PRUT.KEYTABLEID)) continue;
        const int u = int(cvnpr::UnionTextNumber(PRUT.UnionID.clip()));
        Sum& s = want[u];
        s.reg += d.RegHours.value();
        s.ovt += d.OvtHours.value();
        s.prem += d.PremiumHours.value();
        s.gross += d.RegEarnings.value() + d.OvtEarnings.value() + d.PremiumEarnings.value();
        firstCheck.try_emplace({emp, u}, int(trans));
      }
    }
    for (const auto& [key, trans] : firstCheck) {
      db::clear(PRUNTR.file());
      PRUNTR.TransID = static_cast<std::uint32_t>(trans);
      std::vector<PRUNTRAN_Record> rows;
      if (db::set(PRUNTR.KEYTRANSID, PRUNTR.KEYTRANSID))
        while (db::next(PRUNTR.file()) && long(PRUNTR.TransID) == trans) rows.push_back(PRUNTR.record());
      for (const PRUNTRAN_Record& t : rows) {
        PRUT.TableID = t.UnionID;
        if (db::get(PRUT.KEYTABLEID) && int(cvnpr::UnionTextNumber(PRUT.UnionID.clip())) == key.second &&
            t.PaidBy.clip() == "Employee")
          want[key.second].dues += t.Amount.value();
      }
    }
    ASSERT_EQ(want.size(), 2u) << "both unions worked in the week";
    run(addSetting("", "E", [week] {
          PRLIM.Report = cvnpr::kUnionWeeklyReport;
          PRLIM.DateFrom = week;
        }),
        PrintPRWeeklyUnionSummary);
    for (const auto& [u, s] : want) {
      PRUH.UnionID = static_cast<std::uint16_t>(u);
      ASSERT_TRUE(db::get(PRUH.KEYUNIONID));
      const std::string head = "\tTotals for " + PRUH.Description.clip() + "\t\t\t" + umAmt(s.reg) + "\t" +
                               umAmt(s.ovt) + "\t" + umAmt(s.prem) + "\t" + umAmt(s.gross) + "\t" + umAmt(s.dues) + "\t";
      EXPECT_TRUE(std::any_of(exported.begin(), exported.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; }))
          << head;
    }
    // two unions: no grand totals
    EXPECT_FALSE(std::any_of(exported.begin(), exported.end(),
                             [](const std::string& l) { return l.rfind("\tGrand Totals", 0) == 0; }));
  }
}

// The transaction listing of December's period ends: a line per union transaction of those paychecks,
// under a header per paycheck, the amounts those of the transactions.
TEST_F(UnionReportsDemo, TransactionListingHasEveryTransactionOfTheDates) {
  const long from = rt::date(12, 1, cvnpr::kDemoYear), to = rt::date(12, 31, cvnpr::kDemoYear);
  long lines = 0;
  std::set<long> paychecks;
  Decimal amount;
  db::clear(PRUNTR.file());
  db::set(PRUNTR.file());
  while (db::next(PRUNTR.file())) {
    PRTR.TransID = PRUNTR.TransID;
    if (!db::get(PRTR.KEYTRANSID) || long(PRTR.PeriodEndDate) < from || long(PRTR.PeriodEndDate) > to) continue;
    ++lines;
    paychecks.insert(long(PRUNTR.TransID));
    amount += PRUNTR.Amount.value();
  }
  ASSERT_GT(lines, 20);
  run(addSetting("", "", [from, to] {
        PRLIM.Report = cvnpr::kUnionTransListReport;
        PRLIM.SelectedDates = 1;
        PRLIM.DateFrom = from;
        PRLIM.DateTo = to;
      }),
      PrintPRUnTran);
  long got = 0, headers = 0;
  Decimal dues;
  for (const std::string& l : exported) {
    const std::vector<std::string> c = umCells(l);
    if (l.rfind("Reference: ", 0) == 0) ++headers;
    if (c.size() != 11 || c[0] == "Union Name") continue;
    ++got;
    dues += testfx::decimal(rt::replaceAll(c[9], ",", "").c_str());
  }
  EXPECT_EQ(got, lines);
  EXPECT_EQ(headers, static_cast<long>(paychecks.size()));
  EXPECT_EQ(umAmt(dues), umAmt(amount));
}

}  // namespace
