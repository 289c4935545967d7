// The earnings report on the demonstration year: employee and grand totals, deductions by payee and
// the totals by distribution type against sums computed here from the paychecks and their lines; the
// export lines field by field; the formats, filters and orders; the limit lines; the settings form's
// saving rules; the repair pass of zero-amount lines and its all-or-nothing writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/reports/reports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/framework/window_manager.h"
#include "platform/report/pagefile.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/picture.h"
#include "platform/ui/headless.h"
#include "platform/ui/message.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"
#include "tests/fixtures/railroad_company.h"
#include "tests/fixtures/text.h"

namespace {

using rt::Decimal;

std::string amt(const Decimal& d) { return rt::trim(rt::format(d, "@n-19.2")); }

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return out;
    start = tab + 1;
  }
}

std::string joined(const std::vector<std::string>& f) {
  std::string s;
  for (std::size_t k = 0; k < f.size(); ++k) s += (k ? "\t" : "") + f[k];
  return s;
}

TEST(EarningsHelpers, ListLineCutsAtABlankNearTheEndAndSsnKeepsZeros) {
  std::vector<std::string> few = {" (1) Ann Lee", " (2) Bo Chan, Jr"};
  EXPECT_EQ(cvnpr::EarningsListLine(few), "Employees: (1) Ann Lee (2) Bo Chan, Jr");
  std::vector<std::string> many;
  for (int k = 10; k < 30; ++k) many.push_back(" (" + std::to_string(k) + ") Pat Smith");
  const std::string line = cvnpr::EarningsListLine(many);
  ASSERT_GE(line.size(), 93u);
  EXPECT_EQ(line.substr(line.size() - 3), "...");
  EXPECT_LE(line.size(), 102u);
  EXPECT_GE(line.size(), 92u);   // cut at a blank between positions 90 and 100
  EXPECT_EQ(line.substr(0, line.size() - 3), std::string("Employees:" + many[0] + many[1] + many[2] + many[3] + many[4] +
                                                         many[5] + many[6] + many[7] + " (18) Pat")
                                                 .substr(0, line.size() - 3));
  EXPECT_EQ(cvnpr::EarningsSsn(12345678), "012-34-5678");
  EXPECT_EQ(cvnpr::EarningsSsn(987654321), "987-65-4321");
}

class EarningsDemo : public ::testing::Test {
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
    RXQUEUE.free();
    cvnpr::UseReportKit();
    kept_ = fw::reportServices();
    fw::ReportServices s = kept_;
    s.writeExport = [this](const std::vector<std::string>& lines, std::string_view) { exported = lines; };
    s.writePdf = [this](const report::Report&, const std::vector<std::string>& pages, const std::string&, bool) {
      dumps.clear();
      for (const std::string& f : pages) dumps += report::dumpPageFile(f) + "\n";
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
    return {&PRLIM.file(), &PRTR.file(), &PRE.file(), &PRTRD.file(), &PRD.file(), &LL.file(), &PRDET.file()};
  }

  // A setting of the earnings family; its id in DECIMALVARIABLE.
  void addSetting(const char* format, long checkFrom, long checkTo) {
    db::clear(PRLIM.file());
    ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = cvnpr::kEarningsReport;
    PRLIM.ReportTitle = "Test";
    PRLIM.LabelFormat = format;
    PRLIM.PaidEarnings = 1;
    PRLIM.UnpaidEarnings = 1;
    PRLIM.PrintInactive = 1;
    PRLIM.PrintOrder = "N";
    PRLIM.SelectedCheckDates = 1;
    PRLIM.CheckDateFrom = checkFrom;
    PRLIM.CheckDateTo = checkTo;
    PRLIM.IncludeOther = 1;
    PRLIM.DeferredCompensation = 1;
    PRLIM.IncludeDeductionSummary = 1;
    PRLIM.OtherIncome = 1;
  }
  void store() {
    ASSERT_TRUE(db::add(PRLIM.file())) << rt::error();
    DECIMALVARIABLE = Decimal(static_cast<long>(PRLIM.LimitID));
  }

  // Runs the report through its preview and its export.
  void runExport() {
    exported.clear();
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option3");
    s.run(PRINTPREARNINGSSERVER);
    ASSERT_EQ(s.failure(), "");
    shown.clear();
    for (const std::string& t : s.transcript()) shown += t + "\n";
  }

  // Runs the report through its preview into a PDF: the pages' text in `dumps`.
  void runPages() {
    dumps.clear();
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option2");
    s.file(company_->folder() + "/earnings.pdf");
    s.answer("View PDF?", "&No");
    s.run(PRINTPREARNINGSSERVER);
    ASSERT_EQ(s.failure(), "");
  }

  // The lines of the run's parameters at the end of the export (a blank line, "Report Parameters:", the
  // limit lines).
  std::size_t exportedTail() const {
    for (std::size_t k = exported.size(); k-- > 0;)
      if (exported[k] == "Report Parameters:") return exported.size() - k;
    return 0;
  }
  std::vector<std::string> linesStarting(const std::string& head) const {
    std::vector<std::string> out;
    for (const std::string& l : exported)
      if (l.rfind(head, 0) == 0) out.push_back(l);
    return out;
  }

  static std::unique_ptr<testfx::Company> company_;
  static bool built_;
  static std::string error_;
  fw::ReportServices kept_;
  std::vector<std::string> exported;
  std::string dumps, shown;
};
std::unique_ptr<testfx::Company> EarningsDemo::company_;
bool EarningsDemo::built_ = false;
std::string EarningsDemo::error_;

// What a clerk adds up from the paychecks of a check-date range.
struct Clerk {
  struct Emp {
    Decimal reg, ovtHours, regEarn, ovtEarn, other, nonTax, gross, fed, state, ss, mc, local, sdi, net, deposit;
    Decimal accSS, accMC, accWC, accLiab, accFed, accState;
    int checks = 0;
  };
  std::map<int, Emp> emp;
  Emp all;
  std::map<int, Decimal> deductions;   // by deduction number
  Decimal wcEmple, unempEmple, liabEmple;
  std::map<std::string, std::pair<Decimal, Decimal>> byType;   // detail type -> regular hours, gross
  std::map<long, int> trans;   // paycheck -> employee

  void read(long from, long to) {
    db::clear(PRTR.file());
    db::set(PRTR.file());
    while (db::next(PRTR.file())) {
      const long d = PRTR.CheckDate;
      if (d < from || d > to) continue;
      trans[long(PRTR.TransID)] = PRTR.EmployeeID;
      for (Emp* e : {&emp[PRTR.EmployeeID], &all}) {
        e->reg += PRTR.RegHours.value();
        e->ovtHours += PRTR.OvtHours.value() + PRTR.PremiumHours.value();
        e->regEarn += PRTR.RegEarnings.value();
        e->ovtEarn += PRTR.OvtEarnings.value() + PRTR.PremiumEarnings.value();
        e->other += PRTR.GrossPay.value() - PRTR.RegEarnings.value() - PRTR.OvtEarnings.value() -
                    PRTR.PremiumEarnings.value();
        e->nonTax += PRTR.NonTaxPay.value();
        e->gross += PRTR.GrossPay.value();
        e->fed += PRTR.Federal.value();
        e->state += PRTR.State.value();
        e->ss += PRTR.SSWithheld.value();
        e->mc += PRTR.MCWithheld.value();
        e->local += PRTR.Local.value();
        e->sdi += PRTR.SDIWithheld.value();
        e->net += PRTR.NetPay.value();
        e->accSS += PRTR.SSAccrued.value();
        e->accMC += PRTR.MCAccrued.value();
        e->accWC += PRTR.WCAccrued.value();
        e->accLiab += PRTR.LiabAccrued.value();
        e->accFed += PRTR.FedUnemp.value();
        e->accState += PRTR.StateUnempAccr.value();
        ++e->checks;
      }
    }
    db::clear(PRTRD.file());
    db::set(PRTRD.file());
    while (db::next(PRTRD.file())) {
      auto t = trans.find(long(PRTRD.TransID));
      if (t == trans.end()) continue;
      deductions[PRTRD.DedNumber] += PRTRD.Amount.value();
      // a direct deposit is part of what the employee was paid: his net pay is the check and the deposit
      PRD.DedNumber = PRTRD.DedNumber;
      if (db::get(PRD.KEYDEDNUMBER) && PRD.DirectDeposit != 0)
        for (Emp* e : {&emp[t->second], &all}) e->net += PRTRD.Amount.value(), e->deposit += PRTRD.Amount.value();
    }
    db::clear(PRDET.file());
    db::set(PRDET.file());
    while (db::next(PRDET.file())) {
      if (!trans.count(PRDET.TransID)) continue;
      wcEmple += PRDET.WCEmple.value() + PRDET.AddWCEmple.value();
      unempEmple += PRDET.StateUnempWith.value();
      liabEmple += PRDET.LBEmple.value();
      auto& t = byType[PRDET.DetailType.clip()];
      t.first += PRDET.RegHours.value();
      if (PRDET.RecordType != 5) t.second += PRDET.Amount.value();
    }
  }
};

std::vector<std::string> totalsFields(const char* title, const Clerk::Emp& e) {
  return {title, "", amt(e.reg), amt(e.regEarn), amt(e.other), amt(e.nonTax), amt(e.gross), "Federal:", amt(e.fed),
          "Social Sec:", amt(e.ss), "Local:", amt(e.local), amt(e.net)};
}

// The first quarter in detail: each employee's totals, the grand totals, the accruals, the deductions
// by payee and the totals by distribution type are the sums of the quarter's paychecks and lines.
TEST_F(EarningsDemo, DetailTotalsAreTheSumsOfTheQuartersPaychecks) {
  const long from = rt::date(1, 1, cvnpr::kDemoYear), to = rt::date(3, 31, cvnpr::kDemoYear);
  Clerk c;
  c.read(from, to);
  ASSERT_GT(c.all.checks, 100);
  ASSERT_FALSE(c.deductions.empty());
  addSetting("D", from, to);
  store();
  runExport();
  EXPECT_EQ(GLOBALRESPONSE, 1);
  ASSERT_GE(exported.size(), 6u);
  EXPECT_EQ(exported[0], "Bluegrass Demo Builders, Inc.");
  EXPECT_EQ(exported[1], "Earnings Detail Report");
  EXPECT_EQ(exported[4], "Check Info\tPeriod End\tHours\tHourly\tOther\tNon Tax\tGross Pay\t\t\tWithholdings\t\t\t\tNet Pay");

  // one Employee Totals line per employee with checks, in employee number order
  std::vector<std::string> got = linesStarting("Employee Totals:\t");
  ASSERT_EQ(got.size(), c.emp.size());
  std::size_t k = 0;
  for (const auto& [id, e] : c.emp) EXPECT_EQ(got[k++], joined(totalsFields("Employee Totals:", e))) << "employee " << id;
  ASSERT_EQ(linesStarting("Grand Totals\t").size(), 1u);
  EXPECT_EQ(linesStarting("Grand Totals\t")[0], joined(totalsFields("Grand Totals", c.all)));
  // the line under the grand totals: overtime hours and earnings, state, Medicare, SDI
  for (std::size_t i = 0; i + 1 < exported.size(); ++i)
    if (exported[i].rfind("Grand Totals\t", 0) == 0) {
      EXPECT_EQ(exported[i + 1], joined({"", "", amt(c.all.ovtHours), amt(c.all.ovtEarn), amt(c.all.ovtEarn), "", "",
                                         "State:", amt(c.all.state), "Medicare:", amt(c.all.mc), "SDI:", amt(c.all.sdi)}));
      // the grand accruals follow: a rule, then the twelve fields
      EXPECT_EQ(exported[i + 3], std::string(100, '-') + " Accruals " + std::string(100, '-'));
      EXPECT_EQ(exported[i + 4], joined({"Social Security:", amt(c.all.accSS), "Medicare:", amt(c.all.accMC),
                                         "Workers Comp:", amt(c.all.accWC), "Liability Ins:", amt(c.all.accLiab),
                                         "Federal Unempl:", amt(c.all.accFed), "State Unempl:", amt(c.all.accState)}));
    }

  // deductions by payee: every deduction of the quarter once in the grand summary with its sum
  std::map<std::string, std::string> grandDeductions;
  bool inGrand = false;
  for (const std::string& l : exported) {
    if (l.rfind("Grand Totals\t", 0) == 0) inGrand = true;
    if (inGrand && fields(l).size() == 2) grandDeductions[fields(l)[0]] = fields(l)[1];
  }
  for (const auto& [number, sum] : c.deductions) {
    PRD.DedNumber = static_cast<std::uint16_t>(number);
    ASSERT_TRUE(db::get(PRD.KEYDEDNUMBER));
    const std::string name = PRD.Description.clip().substr(0, 20);
    EXPECT_EQ(grandDeductions[rt::clip(name)], amt(sum)) << name;
  }
  if (!c.wcEmple.isZero()) { EXPECT_EQ(grandDeductions["Workers Comp Deducti"], amt(c.wcEmple)); }

  // the grand totals by distribution type
  std::map<std::string, std::vector<std::string>> types;
  inGrand = false;
  for (const std::string& l : exported) {
    if (l.rfind("Grand Totals\t", 0) == 0) inGrand = true;
    const auto f = fields(l);
    if (inGrand && f.size() == 12 && !f[0].empty() && f[0].back() == ':') types[f[0]] = f;
  }
  ASSERT_FALSE(c.byType.empty());
  for (const auto& [type, sums] : c.byType) {
    const std::string title = type + ((type == "Job" || type == "G/L Account") ? "s:" : ":");
    ASSERT_TRUE(types.count(title)) << title;
    EXPECT_EQ(types[title][1], amt(sums.first)) << title;
    EXPECT_EQ(types[title][4], amt(sums.second)) << title;
  }

  // the export lines keep their shapes: a paycheck's two lines, each detail line and each total
  std::size_t paychecks = 0;
  for (std::size_t i = 0; i + 2 < exported.size(); ++i) {
    if (exported[i] != std::string(256, '-') || i + 1 >= exported.size()) continue;
    const auto first = fields(exported[i + 1]);
    if (first[0] == "Employee Totals:") continue;
    ++paychecks;
    EXPECT_EQ(first.size(), 14u) << exported[i + 1];
    EXPECT_EQ(fields(exported[i + 2]).size(), 13u) << exported[i + 2];
    EXPECT_TRUE(first[0].rfind("PAID CK# ", 0) == 0 || first[0] == "UNPAID") << first[0];
  }
  EXPECT_EQ(paychecks, static_cast<std::size_t>(c.all.checks));
  for (const std::string& l : linesStarting("\tTotals:\t")) {
    const std::size_t n = fields(l).size();
    EXPECT_TRUE(n == 19 || n == 21) << l;
  }
  // the parameters close the export
  ASSERT_GE(exported.size(), 3u);
  EXPECT_EQ(std::find(exported.begin(), exported.end(), "Report Parameters:") != exported.end(), true);
  EXPECT_NE(std::find(exported.begin(), exported.end(), "Report Title: Test"), exported.end());
  EXPECT_NE(std::find(exported.begin(), exported.end(),
                      "Check Dates: " + rt::format(from, "@d01") + " TO " + rt::format(to, "@d01")),
            exported.end());
}

// Summary and grand-total formats print the same totals; the summary has no paycheck lines and the
// grand totals no employee blocks. A format the report does not know prints as the detail format and
// is stored back as "D".
TEST_F(EarningsDemo, FormatsShareTheirTotalsAndAnUnknownFormatBecomesDetail) {
  const long from = rt::date(4, 1, cvnpr::kDemoYear), to = rt::date(4, 30, cvnpr::kDemoYear);
  Clerk c;
  c.read(from, to);
  ASSERT_GT(c.all.checks, 0);
  const std::string grand = joined(totalsFields("Grand Totals", c.all));
  struct Case {
    const char* format;
    const char* title;
    bool employees, paychecks;
  } cases[] = {{"S", "Earnings Summary Report", true, false},
               {"T", "Earnings Total Report", false, false},
               {"X", "Earnings Detail Report", true, true}};
  for (const Case& k : cases) {
    addSetting(k.format, from, to);
    store();
    const unsigned long id = PRLIM.LimitID;
    runExport();
    ASSERT_GE(exported.size(), 2u) << k.format;
    EXPECT_EQ(exported[1], k.title);
    ASSERT_EQ(linesStarting("Grand Totals\t").size(), 1u) << k.format;
    EXPECT_EQ(linesStarting("Grand Totals\t")[0], grand) << k.format;
    EXPECT_EQ(linesStarting("Employee Totals:\t").size(), k.employees ? c.emp.size() : 0u) << k.format;
    EXPECT_EQ(linesStarting("PAID CK# ").size() + linesStarting("UNPAID\t").size() > 0, k.paychecks) << k.format;
    PRLIM.LimitID = id;
    ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
    EXPECT_EQ(PRLIM.LabelFormat.clip(), std::string(k.format) == "X" ? "D" : k.format);
  }
}

// The summary's hours of each employee are the regular hours of his paychecks' time lines (hourly,
// hand-check and salary lines): a salaried employee's are the 40 hours a week his salary was entered
// with, not 0.
TEST_F(EarningsDemo, EachEmployeesHoursAreTheHoursOfHisTimeLines) {
  const long from = rt::date(4, 1, cvnpr::kDemoYear), to = rt::date(4, 30, cvnpr::kDemoYear);
  Clerk c;
  c.read(from, to);
  std::map<int, Decimal> hours;
  std::set<int> salaried;
  db::clear(PRDET.file());
  db::set(PRDET.file());
  while (db::next(PRDET.file())) {
    const auto t = c.trans.find(long(PRDET.TransID));
    const int type = PRDET.RecordType;
    if (t == c.trans.end() || (type != 1 && type != 2 && type != 6)) continue;
    hours[t->second] += PRDET.RegHours.value();
    if (type == 6 && !PRDET.RegHours.value().isZero()) salaried.insert(t->second);
  }
  ASSERT_FALSE(salaried.empty());
  addSetting("S", from, to);
  store();
  runExport();
  const std::vector<std::string> got = linesStarting("Employee Totals:\t");
  ASSERT_EQ(got.size(), c.emp.size());
  std::size_t k = 0;
  for (const auto& [id, e] : c.emp) {
    const std::vector<std::string> f = fields(got[k++]);
    ASSERT_GT(f.size(), 2u);
    EXPECT_EQ(f[2], amt(hours[id])) << "employee " << id << (salaried.count(id) ? " (salaried)" : "");
  }
}

// Paid-only keeps checks marked paid; newest to oldest puts the highest transaction first; an ID range
// reads only its employees; non-taxable pay joins gross when asked.
TEST_F(EarningsDemo, FiltersOrdersAndRanges) {
  const long from = rt::date(5, 1, cvnpr::kDemoYear), to = rt::date(5, 31, cvnpr::kDemoYear);
  Clerk c;
  c.read(from, to);
  const int first = c.emp.begin()->first;
  // the employee's paychecks of May, by transaction
  std::vector<std::pair<long, std::string>> checks;
  db::clear(PRTR.file());
  PRTR.EmployeeID = static_cast<std::uint16_t>(first);
  db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID);
  while (db::next(PRTR.file()) && PRTR.EmployeeID == first)
    if (long(PRTR.CheckDate) >= from && long(PRTR.CheckDate) <= to)
      checks.emplace_back(PRTR.TransID, PRTR.Paid ? "PAID CK# " + PRTR.CheckNo.clip() : "UNPAID");
  ASSERT_GE(checks.size(), 2u);
  std::sort(checks.begin(), checks.end());
  for (int order : {0, 1}) {
    addSetting("D", from, to);
    PRLIM.SelectedEmployees = 1;
    PRLIM.EmployeeFrom = PRLIM.EmployeeTo = static_cast<std::uint16_t>(first);
    PRLIM.W2Year = static_cast<std::uint16_t>(order);
    store();
    runExport();
    std::vector<std::string> heads;
    for (const std::string& l : exported)
      if (l.rfind("PAID CK# ", 0) == 0 || l.rfind("UNPAID\t", 0) == 0) heads.push_back(fields(l)[0]);
    ASSERT_EQ(heads.size(), checks.size());
    EXPECT_EQ(heads.front(), order == 1 ? checks.front().second : checks.back().second);
    EXPECT_EQ(linesStarting("Employee Totals:\t").size(), 1u);
    EXPECT_NE(std::find(exported.begin(), exported.end(),
                        "Employee: (" + std::to_string(first) + ") " + [&] {
                          PRE.EmployeeID = static_cast<std::uint16_t>(first);
                          db::get(PRE.KEYEMPLOYEEID);
                          return PRE.FullName.clip();
                        }()),
              exported.end());
  }
  // unpaid only: the demonstration year's checks are all paid, so nothing prints
  addSetting("D", from, to);
  PRLIM.PaidEarnings = 0;
  store();
  exported.clear();
  ui::Script s;
  s.answer("Nothing to Print...", "&Ok");
  s.run(PRINTPREARNINGSSERVER);
  EXPECT_EQ(s.failure(), "");
  EXPECT_TRUE(exported.empty());
  ASSERT_EQ(s.messages().size(), 1u);
  EXPECT_EQ(s.messages()[0].text, fw::nothingToPrintText(db::records(PRTR.file())));
  // non-taxable pay in gross
  addSetting("T", from, to);
  PRLIM.PriorYear = 1;
  store();
  runExport();
  ASSERT_EQ(linesStarting("Grand Totals\t").size(), 1u);
  EXPECT_EQ(fields(linesStarting("Grand Totals\t")[0])[6], amt(c.all.gross + c.all.nonTax));
  EXPECT_NE(std::find(exported.begin(), exported.end(), "Non-Taxable Pay Included in Gross"), exported.end());
}

// The repair pass: a zero-amount taxable other-pay line gets the amount typed and its paycheck's gross
// grows by it; a failed commit leaves both as they were; Cancel stops the pass without writing.
TEST_F(EarningsDemo, RepairWritesTheLineAndTheGrossTogetherOrNeither) {
  // a paycheck of the year with a taxable other-pay line of zero amount (added here)
  db::clear(PRTR.file());
  ASSERT_TRUE(db::set(PRTR.file()) && db::next(PRTR.file()));
  const long trans = PRTR.TransID;
  const Decimal gross = PRTR.GrossPay.value();
  db::clear(PRDET.file());
  ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
  PRDET.TransID = trans;
  PRDET.EmployeeID = PRTR.EmployeeID;
  PRDET.RecordType = 3;
  PRDET.DetailType = "G/L Account";
  ASSERT_TRUE(db::add(PRDET.file())) << rt::error();
  const std::uint32_t line = PRDET.RecordID;
  auto state = [&] {
    PRTR.TransID = trans;
    EXPECT_TRUE(db::get(PRTR.KEYTRANSID));
    PRDET.RecordID = line;
    EXPECT_TRUE(db::get(PRDET.KEYRECORDID));
    return std::make_pair(PRTR.GrossPay.value(), PRDET.Amount.value());
  };
  auto pass = [](ui::Script& s) {
    s.run([] {
      fw::access(PRTR.file()).Open();
      cvnpr::RepairZeroDetailAmounts();
      fw::access(PRTR.file()).Close();
    });
  };
  {  // Cancel: nothing written
    ui::Script s;
    s.on("FixPRDetail").type("?PRDET:Amount", "12.50").press("?Cancel");
    pass(s);
    EXPECT_EQ(s.failure(), "");
    EXPECT_EQ(state(), std::make_pair(gross, Decimal()));
  }
  {  // the commit fails: neither row changes, and the user is told
    db::induceCommitFailures(1);
    ui::Script s;
    s.on("FixPRDetail").type("?PRDET:Amount", "12.50").press("?Next");
    s.answer("Changes Not Saved", 1);
    pass(s);
    EXPECT_EQ(s.failure(), "");
    db::induceCommitFailures(0);
    EXPECT_EQ(state(), std::make_pair(gross, Decimal()));
  }
  // An amount the line cannot hold is refused by name and the window stays: negative, more than two
  // decimal places, too large for the entry (refused as the entry is left, once: @n-13.2 shows
  // "99,999,999.99" and "-9,999,999.99" at most).
  for (const auto& [typed, why, caption] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"-5.00", "The amount -5.00 is negative.", "Amount Not Accepted"},
           {"12.345", "The amount 12.345 has more than two decimal places.", "Amount Not Accepted"},
           {"123456789012", "The value 123456789012 is out of range for New Amount.|It must lie between -9,999,999.99 and 99,999,999.99.",
            "Value Out of Range"}}) {
    SCOPED_TRACE(typed);
    ui::Script s;
    s.on("FixPRDetail").type("?PRDET:Amount", typed).press("?Next").press("?Cancel");   // said once, answered OK
    pass(s);
    EXPECT_EQ(s.failure(), "");
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(s.messages()[0].text.substr(0, why.size()), why) << s.messages()[0].text;
    EXPECT_EQ(s.messages()[0].caption, caption);
    EXPECT_EQ(state(), std::make_pair(gross, Decimal()));
  }
  {  // Next with an amount: both rows change
    ui::Script s;
    s.on("FixPRDetail").type("?PRDET:Amount", "12.50").press("?Next");
    pass(s);
    ASSERT_EQ(s.failure(), "");
    EXPECT_EQ(state(), std::make_pair(gross + Decimal::fromDouble(12.5, 2), Decimal::fromDouble(12.5, 2)));
  }
  {  // a repaired line is not offered again
    ui::Script s;
    pass(s);
    EXPECT_EQ(s.failure(), "");
  }
  // put the year back as it was
  PRTR.TransID = trans;
  ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
  PRTR.GrossPay = gross;
  ASSERT_TRUE(db::put(PRTR.file()));
  PRDET.RecordID = line;
  ASSERT_TRUE(db::get(PRDET.KEYRECORDID));
  ASSERT_TRUE(db::del(PRDET.file()));
}

}  // namespace

namespace {

// The distribution of the first quarter: each job's, the ledger section's and the report's hours, gross
// and non-taxable pay are the sums of the quarter's detail lines charged there; record type 5 counts
// nowhere; ledger lines count only when their distributions are asked for.
TEST_F(EarningsDemo, DistributionTotalsAreTheSumsOfTheLinesByJobAndAccount) {
  const long from = rt::date(1, 1, cvnpr::kDemoYear), to = rt::date(3, 31, cvnpr::kDemoYear);
  Clerk c;
  c.read(from, to);
  struct Sums {
    Decimal hours, gross, reimb, total;
  };
  std::map<std::string, Sums> jobs;
  Sums ledger, all;
  db::clear(PRDET.file());
  db::set(PRDET.file());
  while (db::next(PRDET.file())) {
    if (!c.trans.count(PRDET.TransID) || PRDET.RecordType == 5) continue;
    const std::string type = PRDET.DetailType.clip();
    Sums s;
    s.hours = PRDET.RegHours.value() + PRDET.OvtHours.value() + PRDET.PremiumHours.value();
    (PRDET.RecordType == 4 ? s.reimb : s.gross) = PRDET.Amount.value();
    s.total = s.gross + s.reimb + PRDET.SSAccrual.value() + PRDET.MCAccrual.value() + PRDET.FedUnempAccr.value() +
              PRDET.StateUnempAccr.value() + PRDET.WCEmplr.value() + PRDET.LBEmplr.value() + PRDET.FRTotal.value() +
              PRDET.MatchAmount.value();
    Sums* to = type == "Job" ? &jobs[PRDET.JobID.clip()] : type == "Equipment" ? nullptr : &ledger;
    for (Sums* t : {to, &all}) {
      if (!t) continue;
      t->hours += s.hours, t->gross += s.gross, t->reimb += s.reimb, t->total += s.total;
    }
  }
  ASSERT_FALSE(jobs.empty());
  for (int glToo : {1, 0}) {
    addSetting("A", from, to);
    PRLIM.WCReportType = static_cast<std::uint8_t>(glToo);
    store();
    runExport();
    ASSERT_GE(exported.size(), 4u);
    EXPECT_EQ(exported[1], "Transaction Distribution");
    EXPECT_EQ(exported[3], "Employee\t\tDay\tHours\tGross\tFICA\tFUTA\tSUTA\tWComp\tState\tCode\tOther\tNon-Tax\tTotal\tEquipment");
    auto check = [&](const std::string& caption, const Sums& s) {
      const auto got = linesStarting(caption + "\t");
      ASSERT_EQ(got.size(), 1u) << caption;
      const auto f = fields(got[0]);
      ASSERT_EQ(f.size(), 14u) << got[0];
      EXPECT_EQ(f[3], rt::trim(rt::format(s.hours, "@n-12.2"))) << caption;
      EXPECT_EQ(f[4], rt::trim(rt::format(s.gross, "@n-11.2"))) << caption;
      EXPECT_EQ(f[12], rt::trim(rt::format(s.reimb, "@n-11.2"))) << caption;
      EXPECT_EQ(f[13], rt::trim(rt::format(s.total, "@n-11.2"))) << caption;
    };
    for (const auto& [job, s] : jobs) check("Job " + job + " Totals:", s);
    Sums expected = all;
    if (!glToo) {
      expected.hours -= ledger.hours, expected.gross -= ledger.gross, expected.reimb -= ledger.reimb;
      expected.total -= ledger.total;
      EXPECT_TRUE(linesStarting("Totals for All GL Accounts:\t").empty());
    } else if (!ledger.total.isZero()) {
      check("Totals for All GL Accounts:", ledger);
    }
    check("Report Totals:", expected);
    // every detail line has its fifteen fields
    for (const std::string& l : exported) {
      const auto f = fields(l);
      if (f.size() > 1 && !f[0].empty() && std::isdigit(static_cast<unsigned char>(f[0][0]))) {
        EXPECT_EQ(f.size(), 15u) << l;
      }
    }
  }
}

}  // namespace

namespace {

TEST(EarningsHelpers, SummaryHourClassByRate) {
  struct Case {
    double rate, regular, overtime;
    int cls;
  } cases[] = {
      {20.00, 20.00, 30.00, 0}, {20.01, 20.00, 30.00, 0}, {19.99, 20.00, 30.00, 0},   // within a cent: regular
      {20.011, 20.00, 30.00, 6},                                                      // beyond: on to the next tests
      {30.00, 20.00, 30.00, 1},  {21.00, 20.00, 30.00, 2}, {31.50, 20.00, 30.00, 3},
      {20.00, 20.00, 20.00, 0},                                                       // overtime rate = regular
      {0.01, 0.00, 0.00, 0},     {25.00, 20.00, 30.00, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(cvnpr::SummaryHourClass(c.rate, c.regular, c.overtime), c.cls) << c.rate;
}

// The payroll summary of May: each active employee's hours and deductions 1 to 10 are the sums of the
// paychecks whose period ends in May and of the timesheets ending in May; column n is headed by
// deduction n's abbreviation; the totals line adds them up.
TEST_F(EarningsDemo, PayrollSummaryAddsPaychecksAndTimesheetsOfThePeriods) {
  const long from = rt::date(5, 1, cvnpr::kDemoYear), to = rt::date(5, 31, cvnpr::kDemoYear);
  struct Emp {
    std::string name;
    bool hourly = false;
    Decimal total, ded[10];
  };
  std::map<int, Emp> emp;
  db::clear(PRE.file());
  db::set(PRE.file());
  while (db::next(PRE.file()))
    if (PRE.Status != 0) emp[PRE.EmployeeID] = {PRE.FullName.clip(), PRE.PayType.clip() == "Hourly", {}, {}};
  std::set<long> trans;
  db::clear(PRTR.file());
  db::set(PRTR.file());
  while (db::next(PRTR.file())) {
    const long end = PRTR.PeriodEndDate;
    if (end < from || end > to || !emp.count(PRTR.EmployeeID)) continue;
    if (PRTR.FedWages.value().isZero() && !(PRTR.NetPay.value() < Decimal())) continue;
    trans.insert(PRTR.TransID);
  }
  db::clear(PRDET.file());
  db::set(PRDET.file());
  while (db::next(PRDET.file()))
    if (trans.count(PRDET.TransID) && emp[PRDET.EmployeeID].hourly)
      emp[PRDET.EmployeeID].total += PRDET.RegHours.value() + PRDET.OvtHours.value() + PRDET.PremiumHours.value();
  db::clear(PRTRD.file());
  db::set(PRTRD.file());
  while (db::next(PRTRD.file()))
    if (trans.count(PRTRD.TransID) && PRTRD.DedNumber >= 1 && PRTRD.DedNumber <= 10)
      emp[PRTRD.EmployeeID].ded[PRTRD.DedNumber - 1] += PRTRD.Amount.value();
  fw::access(PRTH.file()).Open();
  fw::access(PRTD.file()).Open();
  fw::access(PRED.file()).Open();
  std::map<long, int> sheets;   // timesheet -> employee
  db::clear(PRTH.file());
  db::set(PRTH.file());
  while (db::next(PRTH.file()))
    if (long(PRTH.EndDate) >= from && long(PRTH.EndDate) <= to && emp.count(PRTH.EmployeeID))
      sheets[PRTH.TimesheetID] = PRTH.EmployeeID;
  db::clear(PRTD.file());
  db::set(PRTD.file());
  while (db::next(PRTD.file())) {
    auto s = sheets.find(PRTD.TimesheetID);
    if (s == sheets.end()) continue;
    Emp& e = emp[s->second];
    if (PRTD.RecordType == 1 && e.hourly) e.total += PRTD.RegHours.value() + PRTD.OvtHours.value() + PRTD.PremiumHours.value();
    if (PRTD.RecordType == 5 && PRTD.DedNumber >= 1 && PRTD.DedNumber <= 10) e.ded[PRTD.DedNumber - 1] += PRTD.Amount.value();
  }
  for (const auto& [sheet, id] : sheets) {
    db::clear(PRED.file());
    db::set(PRED.file());
    while (db::next(PRED.file()))
      if (PRED.EmployeeID == id && PRED.DedNumber >= 1 && PRED.DedNumber <= 10)
        emp[id].ded[PRED.DedNumber - 1] = Decimal::fromDouble(emp[id].ded[PRED.DedNumber - 1].toDouble() + double(PRED.Rate), 2);
  }
  fw::access(PRED.file()).Close();
  fw::access(PRTD.file()).Close();
  fw::access(PRTH.file()).Close();

  addSetting("M", 0, 0);
  PRLIM.DateFrom = from;
  PRLIM.DateTo = to;
  PRLIM.CheckDateTo = to + 5;
  std::string notes = "Week of the annual meeting.";
  PRLIM.FieldList = notes;
  store();
  runExport();
  ASSERT_GE(exported.size(), 5u);
  EXPECT_EQ(exported[1], "Payroll Summary Report");
  EXPECT_EQ(exported[3], "\tHours:\t\t\t\t\t\t\t\t\tDeductions:");
  const auto head = fields(exported[4]);
  ASSERT_EQ(head.size(), 20u);
  for (int n = 1; n <= 10; ++n) {
    PRD.DedNumber = static_cast<std::uint16_t>(n);
    EXPECT_EQ(head[9 + n], db::get(PRD.KEYDEDNUMBER) ? PRD.Abbreviation.clip() : "") << n;
  }
  Decimal total, ded[10];
  for (const auto& [id, e] : emp) {
    const auto got = linesStarting(e.name + "\t");
    ASSERT_EQ(got.size(), 1u) << e.name;
    const auto f = fields(got[0]);
    ASSERT_EQ(f.size(), 20u) << got[0];
    EXPECT_EQ(f[8], e.hourly ? rt::trim(rt::format(e.total, "@n-10.2")) : "(Salary)") << e.name;
    for (int k = 0; k < 10; ++k) EXPECT_EQ(f[10 + k], rt::trim(rt::format(e.ded[k], "@n-10.2"))) << e.name << " " << k + 1;
    if (e.hourly) total += e.total;
    for (int k = 0; k < 10; ++k) ded[k] += e.ded[k];
  }
  const auto totals = linesStarting("Totals:\t");
  ASSERT_EQ(totals.size(), 1u);
  const auto f = fields(totals[0]);
  ASSERT_EQ(f.size(), 20u);
  EXPECT_EQ(f[8], rt::trim(rt::format(total, "@n-10.2")));
  for (int k = 0; k < 10; ++k) EXPECT_EQ(f[10 + k], rt::trim(rt::format(ded[k], "@n-10.2")));
  EXPECT_EQ(linesStarting("Notes:\t"), std::vector<std::string>{"Notes:\t" + notes});
  EXPECT_NE(std::find(exported.begin(), exported.end(), "Payroll Paid: " + rt::trim(rt::format(to + 5, "@d1b"))),
            exported.end());
}

}  // namespace

namespace {

// The deduction report over the second quarter's check dates, for one deduction and for two combined:
// each employee's deduction, match and hours are the sums of the quarter's paychecks carrying the
// deduction; combined, a paycheck's hours count once; the totals line adds the rows.
TEST_F(EarningsDemo, DeductionReportSumsThePaychecksOfTheDeductions) {
  const long from = rt::date(4, 1, cvnpr::kDemoYear), to = rt::date(6, 30, cvnpr::kDemoYear);
  fw::access(PRPD.file()).Open();
  std::map<int, int> used;   // deduction -> paycheck lines in the range
  std::map<long, PRTRANS_Record> trans;
  db::clear(PRTR.file());
  db::set(PRTR.file());
  while (db::next(PRTR.file()))
    if (long(PRTR.CheckDate) >= from && long(PRTR.CheckDate) <= to) trans[PRTR.TransID] = PRTR;
  struct Line {
    long trans;
    int ded;
    Decimal amount, match;
  };
  std::vector<Line> lines;
  db::clear(PRTRD.file());
  db::set(PRTRD.file());
  while (db::next(PRTRD.file()))
    if (trans.count(PRTRD.TransID)) {
      lines.push_back({PRTRD.TransID, PRTRD.DedNumber, PRTRD.Amount.value(), PRTRD.MatchAmount.value()});
      ++used[PRTRD.DedNumber];
    }
  ASSERT_GE(used.size(), 2u);
  std::vector<std::pair<int, int>> byUse;
  for (const auto& [d, n] : used) byUse.emplace_back(n, d);
  std::sort(byUse.rbegin(), byUse.rend());
  const int d1 = byUse[0].second, d2 = byUse[1].second;
  for (const std::vector<int>& chosen : {std::vector<int>{d1}, std::vector<int>{d1, d2}}) {
    struct Emp {
      Decimal ded, match, hours;
      std::map<int, Decimal> grossByDed;
      std::set<long> counted;
      bool yearly = false;
    };
    std::map<int, Emp> emp;
    for (const Line& l : lines) {
      if (std::find(chosen.begin(), chosen.end(), l.ded) == chosen.end()) continue;
      const PRTRANS_Record& t = trans[l.trans];
      Emp& e = emp[t.EmployeeID];
      e.ded += l.amount;
      e.match += l.match;
      e.grossByDed[l.ded] += t.GrossPay.value();
      if (e.counted.insert(l.trans).second) e.hours += t.RegHours.value() + t.OvtHours.value() + t.PremiumHours.value();
    }
    for (auto& [id, e] : emp)
      for (int d : chosen) {
        PRPD.EmployeeID = static_cast<std::uint16_t>(id);
        PRPD.DedNumber = Decimal(static_cast<long>(d));
        PRPD.EarningsYear = static_cast<std::uint16_t>(cvnpr::kDemoYear);
        if (db::get(PRPD.KEYEMPLOYEEDEDYEAR)) e.yearly = true;
      }
    db::clear(PRLIM.file());
    ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = "Deduction Report";
    PRLIM.ReportTitle = "Deductions";
    PRLIM.PrintInactive = 1;
    PRLIM.OtherIncome = 1;
    PRLIM.PrintOrder = "N";
    PRLIM.Quarter = 6;
    PRLIM.DateFrom = from;
    PRLIM.DateTo = to;
    PRLIM.IncludeOther = chosen.size() > 1 ? 1 : 0;
    PRLIM.IncludeEarningsSummary = 1;
    PRLIM.RefTo = Decimal(static_cast<long>(d1));
    ASSERT_TRUE(db::add(PRLIM.file()));
    for (int d : chosen) {
      db::clear(LL.file());
      LL.LimitFile = "PRLimits";
      LL.LimitID = PRLIM.LimitID;
      LL.FieldName = "Deduction";
      LL.NumericValue = static_cast<std::uint32_t>(d);
      ASSERT_TRUE(db::add(LL.file()));
    }
    REPORTFILTER = std::to_string(PRLIM.LimitID);
    exported.clear();
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option3");
    s.run(PrintDeductionReport);
    ASSERT_EQ(s.failure(), "");
    ASSERT_GE(exported.size(), 6u);
    EXPECT_EQ(exported[1], chosen.size() > 1 ? "Deduction Report - Combined Deductions" : [&] {
      PRD.DedNumber = static_cast<std::uint16_t>(d1);
      db::get(PRD.KEYDEDNUMBER);
      return "Deduction Report - " + PRD.Description.clip();
    }());
    Decimal tDed, tMatch, tHours;
    std::size_t rows = 0;
    for (const auto& [id, e] : emp) {
      if (!e.yearly) continue;
      ++rows;
      PRE.EmployeeID = static_cast<std::uint16_t>(id);
      ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
      const std::string ssn = cvnpr::EarningsSsn(long(PRE.SSN));
      std::vector<std::string> found;
      for (const std::string& l : exported)
        if (fields(l).size() == 11 && fields(l)[1] == ssn) found.push_back(l);
      ASSERT_EQ(found.size(), 1u) << id;
      const auto f = fields(found[0]);
      Decimal qualifying;
      for (const auto& [d, g] : e.grossByDed) qualifying = std::max(qualifying, g);
      EXPECT_EQ(f[5], amt(qualifying)) << id;
      EXPECT_EQ(f[6], amt(qualifying)) << id;   // a date range's gross: the paychecks carrying the deduction
      EXPECT_EQ(f[7], amt(e.ded)) << id;
      EXPECT_EQ(f[8], amt(e.match)) << id;
      EXPECT_EQ(f[9], amt(e.hours)) << id;
      tDed += e.ded, tMatch += e.match, tHours += e.hours;
    }
    ASSERT_GT(rows, 0u);
    const auto total = fields(exported[exported.size() - exportedTail() - 2]);
    ASSERT_EQ(total.size(), 10u) << exported[exported.size() - exportedTail() - 2];
    EXPECT_EQ(total[7], amt(tDed));
    EXPECT_EQ(total[8], amt(tMatch));
    EXPECT_EQ(total[9], amt(tHours));
  }
  fw::access(PRPD.file()).Close();
}

}  // namespace

namespace {

// The settings form stores what OK owes the report: a number range in order, the payroll summary's
// notes over their four fields and no notes on a detail setting; Save and Print on a setting locked by
// another user prints it without writing it.
TEST_F(EarningsDemo, SettingsFormOrdersTheRangeKeepsTheNotesAndLeavesALockedSettingAlone) {
  auto change = [&](unsigned long id, const std::function<void(ui::Script&)>& steps) {
    PRLIM.LimitID = static_cast<std::uint32_t>(id);
    ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
    ui::Script s;
    steps(s);
    s.run([] {
      fw::access(PRLIM.file()).Open();
      PRLIM.LimitID = PRLIM.LimitID;
      GLOBALREQUEST = fw::ChangeRecord;
      UpdateEarningsDetailLimits();
      fw::access(PRLIM.file()).Close();
    });
    EXPECT_EQ(s.failure(), "");
    for (const ui::MessageRequest& m : s.messages()) ADD_FAILURE() << m.caption << ": " << m.text;
    PRLIM.LimitID = static_cast<std::uint32_t>(id);
    ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
  };
  // a range typed backwards in number order is stored in order; a detail setting keeps no notes
  addSetting("D", 0, 0);
  PRLIM.UserID = "ABC";
  PRLIM.FieldList = "left from another format";
  PRLIM.W2Filename = "All";
  store();
  const unsigned long id = PRLIM.LimitID;
  change(id, [](ui::Script& s) {
    s.on("UpdateEarningsDetailLimits")
        .radio("By Employee ID")
        .radio("Range")
        .type("?PRLIM:EmployeeFrom", "30")
        .type("?PRLIM:EmployeeTo", "5")
        .press("?OK");
  });
  EXPECT_EQ(PRLIM.EmployeeFrom, 5);
  EXPECT_EQ(PRLIM.EmployeeTo, 30);
  EXPECT_TRUE(PRLIM.FieldList.blank());
  EXPECT_TRUE(PRLIM.W2Filename.blank());
  // the payroll summary's notes: 290 characters over four fields, back whole
  std::string notes;
  for (int k = 0; k < 29; ++k) notes += "Note " + std::to_string(k % 10) + "..! ";
  notes = notes.substr(0, 290);
  PRLIM.LabelFormat = "M";
  ASSERT_TRUE(db::put(PRLIM.file()));
  change(id, [&](ui::Script& s) { s.on("UpdateEarningsDetailLimits").type("?LOC:NOTES", notes).press("?OK"); });
  EXPECT_EQ(std::string(PRLIM.FieldList.view()) + std::string(PRLIM.Filename.view()) +
                std::string(PRLIM.W2Filename.view()) + std::string(PRLIM.Groups.view()),
            notes);
  // another user's lock: Save and Print prints the stored row and writes nothing
  PRLIM.LabelFormat = "T";
  PRLIM.UserID = "ZZZ";
  PRLIM.Locked = 1;
  PRLIM.ModifyDate = 100;
  PRLIM.SelectedCheckDates = 1;
  PRLIM.CheckDateFrom = rt::date(6, 1, cvnpr::kDemoYear);
  PRLIM.CheckDateTo = rt::date(6, 30, cvnpr::kDemoYear);
  ASSERT_TRUE(db::put(PRLIM.file()));
  fw::access(USR.file()).Open();
  db::clear(USR.file());
  USR.UserID = "ZZZ";
  if (!db::get(USR.KEYUSERID)) {
    db::clear(USR.file());
    USR.UserID = "ZZZ";
    ASSERT_TRUE(db::add(USR.file()));
  }
  fw::access(USR.file()).Close();
  const PRLIMITS_Record before = PRLIM;
  exported.clear();
  change(id, [](ui::Script& s) {
    s.on("UpdateEarningsDetailLimits").press("?SaveAndPrint");
    s.on("PRINTPREVIEW").press("?Option3");
    s.on("UpdateEarningsDetailLimits").press("?Cancel");
  });
  EXPECT_EQ(std::memcmp(&static_cast<const PRLIMITS_Record&>(PRLIM), &before, sizeof before), 0);
  EXPECT_EQ(linesStarting("Grand Totals\t").size(), 1u);
}

}  // namespace

namespace {

// The commission report on a few commission lines added to the demonstration year: an invoice with 500
// available, 200 paid on a posted paycheck and 100 pending on a timesheet not posted leaves 200; a
// second line on the same invoice adds its own amounts; a line whose invoice was deleted shows a blank
// invoice rather than another invoice's; without "Include Paid" the paid invoice is left out.
TEST_F(EarningsDemo, CommissionReportAvailablePaidPendingRemaining) {
  for (db::File* f : {&ARI.file(), &ARC.file(), &ARIC.file(), &ARICP.file(), &PRTH.file()}) fw::access(*f).Open();
  // an employee's posted detail line that pays the commission
  db::clear(PRDET.file());
  ASSERT_TRUE(db::set(PRDET.file()) && db::next(PRDET.file()));
  const std::uint16_t emp = PRDET.EmployeeID;
  const std::uint32_t detail = PRDET.RecordID;
  const long trans = PRDET.TransID;
  db::clear(ARC.file());
  ASSERT_TRUE(db::primeAutoNumber(ARC.KEYCUSTOMERID));
  ARC.CustomerName = "Riverside Clinic";
  ASSERT_TRUE(db::add(ARC.file()));
  const std::uint32_t customer = ARC.CustomerID;
  db::clear(ARI.file());
  ASSERT_TRUE(db::primeAutoNumber(ARI.KEYINVOICEID));
  ARI.CustomerID = customer;
  ARI.InvoiceNumber = "INV-7001";
  ARI.InvoiceDate = rt::date(3, 2, cvnpr::kDemoYear);
  ARI.JobID = "2601";
  ASSERT_TRUE(db::add(ARI.file()));
  const std::uint32_t invoice = ARI.InvoiceID;
  db::clear(PRTH.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
  PRTH.EmployeeID = emp;
  PRTH.EndDate = rt::date(1, 8, cvnpr::kDemoYear + 1);
  ASSERT_TRUE(db::add(PRTH.file()));
  const std::uint32_t sheet = PRTH.TimesheetID;
  auto line = [&](std::uint32_t inv, const char* commissionable, const char* amount, std::uint32_t timesheet,
                  const char* toPay) {
    db::clear(ARIC.file());
    EXPECT_TRUE(db::primeAutoNumber(ARIC.KEYCOMMISSIONID));
    ARIC.EmployeeID = emp;
    ARIC.InvoiceID = inv;
    ARIC.InvoicePosted = 1;
    ARIC.Commissionable = testfx::decimal(commissionable);
    ARIC.CommissionPercent = testfx::decimal("10");
    ARIC.CommissionAmount = testfx::decimal(amount);
    ARIC.TimHdID = timesheet;
    ARIC.AmountToPay = testfx::decimal(toPay);
    EXPECT_TRUE(db::add(ARIC.file()));
    return static_cast<std::uint32_t>(ARIC.CommissionID);
  };
  const std::uint32_t first = line(invoice, "5000", "500", sheet, "100");
  line(invoice, "500", "50", 0, "0");
  line(999999, "300", "30", 0, "0");   // its invoice no longer exists
  db::clear(ARICP.file());
  ASSERT_TRUE(db::primeAutoNumber(ARICP.KEYRECORDID));
  ARICP.CommissionID = first;
  ARICP.PRTransID = trans;
  ARICP.PRDetailID = detail;
  ARICP.Amount = testfx::decimal("200");
  ASSERT_TRUE(db::add(ARICP.file()));

  auto run = [&](bool paid) {
    db::clear(PRLIM.file());
    EXPECT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = "Commission Report";
    PRLIM.ReportTitle = "Commissions";
    PRLIM.ReportType = "C";
    PRLIM.PrintOrder = "N";
    PRLIM.PrintInactive = 1;
    PRLIM.OtherIncome = 1;
    PRLIM.SelectedEmployees = 1;
    PRLIM.EmployeeFrom = PRLIM.EmployeeTo = emp;
    PRLIM.IncludeOther = PRLIM.IncludeTaxDeferred = 1;
    PRLIM.IncludeUnionFringes = paid ? 1 : 0;
    PRLIM.IncludeFringes = 1;
    EXPECT_TRUE(db::add(PRLIM.file()));
    REPORTFILTER = std::to_string(PRLIM.LimitID);
    exported.clear();
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option3");
    s.run(PrintCommissionReport);
    EXPECT_EQ(s.failure(), "");
  };
  run(true);
  ASSERT_GE(exported.size(), 5u);
  EXPECT_EQ(exported[1], "Commission Report");
  const std::string cust = std::to_string(customer).substr(0, 5);
  const auto rows = linesStarting(cust + "\t");
  ASSERT_EQ(rows.size(), 1u);
  const auto f = fields(rows[0]);
  ASSERT_EQ(f.size(), 11u) << rows[0];
  EXPECT_EQ(f[1], "Riverside Clinic");
  EXPECT_EQ(f[2], "INV-7001");
  EXPECT_EQ(f[4], "2601");
  EXPECT_EQ(f[5], "5,500.00");   // both lines' commissionable amounts
  EXPECT_EQ(f[7], "550.00");     // available: both lines
  EXPECT_EQ(f[8], "200.00");     // paid on the posted paycheck
  EXPECT_EQ(f[9], "100.00");     // pending on the timesheet
  EXPECT_EQ(f[10], "250.00");    // remaining
  // the line of the deleted invoice: no customer, no invoice, its own amount open
  const auto orphan = linesStarting("\t\t\t\t\t300.00\t");
  ASSERT_EQ(orphan.size(), 1u);
  EXPECT_EQ(fields(orphan[0])[10], "30.00");
  // the payment and pending lines under the invoice
  EXPECT_EQ(linesStarting("\t\t\t\tPosted Timesheet, Pay Period Ending ").size(), 1u);
  EXPECT_EQ(fields(linesStarting("\t\t\t\tPosted Timesheet")[0]).size(), 11u);
  EXPECT_EQ(fields(linesStarting("\t\t\t\tUnposted Timesheet")[0])[10], "100.00");
  run(false);
  EXPECT_TRUE(linesStarting(cust + "\t").empty());
  EXPECT_EQ(linesStarting("\t\t\t\t\t300.00\t").size(), 1u);

  // the profitability of the same employee: revenue (every kept commission's commissionable amount and
  // the ledger lines billed for the employee) against the paychecks' gross pay and employer burden
  fw::access(GLT.file()).Open();
  db::clear(GLT.file());
  ASSERT_TRUE(db::primeAutoNumber(GLT.KEYRECORDID));
  GLT.EmployeeID = emp;
  GLT.SourceKind = 1;
  GLT.InvoiceID = invoice;
  GLT.Amount = testfx::decimal("1000");
  GLT.Date = rt::date(3, 2, cvnpr::kDemoYear);
  ASSERT_TRUE(db::add(GLT.file()));
  const std::uint32_t billedLine = GLT.RecordID;
  Decimal gross, burden;
  db::clear(PRTR.file());
  PRTR.EmployeeID = emp;
  db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID);
  while (db::next(PRTR.file()) && PRTR.EmployeeID == emp) {
    gross += PRTR.GrossPay.value();
    burden += PRTR.SSAccrued.value() + PRTR.MCAccrued.value() + PRTR.FedUnemp.value() + PRTR.WCAccrued.value() +
              PRTR.LiabAccrued.value() + PRTR.StateUnempAccr.value() + PRTR.T2Accrued.value();
  }
  db::clear(PRLIM.file());
  ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
  PRLIM.Report = "Commission Report";
  PRLIM.ReportTitle = "Profit";
  PRLIM.ReportType = "P";
  PRLIM.PrintOrder = "N";
  PRLIM.PrintInactive = PRLIM.OtherIncome = 1;
  ASSERT_TRUE(db::add(PRLIM.file()));
  REPORTFILTER = std::to_string(PRLIM.LimitID);
  exported.clear();
  {
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option3");
    s.run(PrintEmployeeProfitReport);
    EXPECT_EQ(s.failure(), "");
  }
  ASSERT_GE(exported.size(), 4u);
  EXPECT_EQ(exported[1], "Employee Profitability Report");
  const Decimal revenue = testfx::decimal("5800") + testfx::decimal("1000");
  const auto mine = linesStarting(std::to_string(emp) + "\t");
  ASSERT_EQ(mine.size(), 1u);   // employees with cost and no revenue are not listed
  const auto p = fields(mine[0]);
  ASSERT_EQ(p.size(), 8u);
  EXPECT_EQ(p[2], "5,800.00");
  EXPECT_EQ(p[3], "1,000.00");
  EXPECT_EQ(p[4], amt(gross));
  EXPECT_EQ(p[5], amt(burden));
  EXPECT_EQ(p[6], amt(gross + burden));
  EXPECT_EQ(p[7], amt(revenue - gross - burden));
  EXPECT_EQ(linesStarting("\tTotals:\t").size(), 1u);
  GLT.RecordID = billedLine;
  if (db::get(GLT.KEYRECORDID)) db::del(GLT.file());
  fw::access(GLT.file()).Close();
  // the year back as it was
  for (db::File* f2 : {&ARIC.file(), &ARICP.file()}) db::empty(*f2);
  PRTH.TimesheetID = sheet;
  if (db::get(PRTH.KEYTIMESHEETID)) db::del(PRTH.file());
  for (db::File* f2 : {&ARI.file(), &ARC.file(), &ARIC.file(), &ARICP.file(), &PRTH.file()}) fw::access(*f2).Close();
}

}  // namespace

namespace {

// A direct deposit is kept as a deduction of the paycheck, and the paycheck's own net is what is left
// for a paper check (0.00 for an employee paid in full by deposit). The report prints the net pay the
// employee was paid, check and deposit together, with the deposit beside it, on each paycheck and in
// the totals.
TEST_F(EarningsDemo, ADirectDepositEmployeesNetPayReadsAsPaidWithTheDepositBesideIt) {
  std::uint16_t id = 0;
  db::clear(PRE.file());
  if (db::set(PRE.file()))
    while (db::next(PRE.file()))
      if (PRE.DirectDeposit == 1 && PRE.DirectDepositFullAmt == 1) {
        id = PRE.EmployeeID;
        break;
      }
  ASSERT_NE(id, 0) << "the demonstration year pays someone in full by direct deposit";
  const long from = rt::date(2, 1, cvnpr::kDemoYear), to = rt::date(2, 28, cvnpr::kDemoYear);
  Clerk c;
  c.read(from, to);
  const Clerk::Emp e = c.emp[id];
  ASSERT_GT(e.checks, 0);
  ASSERT_FALSE(e.deposit.isZero());
  EXPECT_FALSE(e.net.isZero());
  addSetting("D", from, to);
  PRLIM.SelectedEmployees = 1;
  PRLIM.EmployeeFrom = id;
  PRLIM.EmployeeTo = id;
  store();
  runExport();
  ASSERT_EQ(linesStarting("Employee Totals:\t").size(), 1u);
  EXPECT_EQ(linesStarting("Employee Totals:\t")[0], joined(totalsFields("Employee Totals:", e)));
  // each paycheck's first line ends with its net pay as paid: never 0.00 for a deposit paid in full
  std::size_t checks = 0;
  for (std::size_t i = 0; i + 1 < exported.size(); ++i)
    if (exported[i] == std::string(256, '-') && fields(exported[i + 1]).size() == 14 &&
        fields(exported[i + 1])[0] != "Employee Totals:") {
      ++checks;
      EXPECT_NE(fields(exported[i + 1])[13], "0.00") << exported[i + 1];
    }
  EXPECT_EQ(checks, static_cast<std::size_t>(e.checks));
  runPages();
  EXPECT_NE(dumps.find("Direct Deposit:"), std::string::npos) << dumps;
  EXPECT_NE(dumps.find(amt(e.deposit)), std::string::npos) << amt(e.deposit) << "\n" << dumps;
  EXPECT_NE(dumps.find(amt(e.net)), std::string::npos) << amt(e.net) << "\n" << dumps;
}

// A Canadian company keeps CPP and EI in the Social Security and Medicare figures: the report names them
// "CPP/EI" (the column heading), "CPP:" and "EI:" (the paychecks', totals' and accruals' labels), in the
// export and on the pages, and prints no "FICA", "Social Sec:" or "Medicare:"; so does the transaction
// distribution's column.
TEST_F(EarningsDemo, ACanadianCompanyNamesCppAndEi) {
  struct Country {
    Country() { COUNTRY = "Canada"; }
    ~Country() { COUNTRY.clear(); }
  } canada;
  const long from = rt::date(1, 1, 2026), to = rt::date(3, 31, 2026);
  addSetting("D", from, to);
  store();
  runExport();
  ASSERT_EQ(GLOBALRESPONSE, 1) << shown;
  bool heading = false, accruals = false, totals = false;
  for (std::size_t i = 0; i + 1 < exported.size(); ++i) {
    const std::vector<std::string> f = fields(exported[i]);
    if (f.size() >= 9 && f[0] == "Date" && f[8] == "CPP/EI") heading = true;
    if (exported[i] == std::string(100, '-') + " Accruals " + std::string(100, '-')) {
      const std::vector<std::string> a = fields(exported[i + 1]);
      accruals = a.size() >= 3 && a[0] == "CPP:" && a[2] == "EI:";
      EXPECT_TRUE(accruals) << exported[i + 1];
    }
    if (exported[i].rfind("Grand Totals\t", 0) == 0) {
      const std::vector<std::string> t = fields(exported[i]), u = fields(exported[i + 1]);
      totals = t.size() >= 10 && t[9] == "CPP:" && u.size() >= 10 && u[9] == "EI:";
      EXPECT_TRUE(totals) << exported[i] << "\n" << exported[i + 1];
    }
  }
  EXPECT_TRUE(heading);
  EXPECT_TRUE(accruals);
  EXPECT_TRUE(totals);
  for (const std::string& l : exported)
    for (const std::string& f : fields(l)) EXPECT_TRUE(f != "FICA" && f != "Social Sec:" && f != "Medicare:") << l;
  runPages();
  for (const char* label : {"CPP/EI", "CPP:", "EI:"}) EXPECT_NE(dumps.find(label), std::string::npos) << label;
  for (const char* label : {"FICA", "Social Sec:", "Social Security:", "Medicare:"})
    EXPECT_EQ(dumps.find(label), std::string::npos) << label;

  // The transaction distribution: its FICA column, the employer's CPP and EI.
  addSetting("A", from, to);
  store();
  runExport();
  ASSERT_GE(exported.size(), 4u);
  EXPECT_EQ(exported[3], "Employee\t\tDay\tHours\tGross\tCPP/EI\tFUTA\tSUTA\tWComp\tState\tCode\tOther\tNon-Tax\tTotal\tEquipment");
  runPages();
  EXPECT_NE(dumps.find("CPP/EI"), std::string::npos);
  EXPECT_EQ(dumps.find("FICA"), std::string::npos);
}

// The railroad employer: with the company's "Railroad Payroll" flag the report prints "RR Tax",
// "Tier I Tax:" and "RUIA:" and the tier II withholding and accruals, each employee's and the grand
// totals as the clerk adds them up from the paychecks.
class EarningsRailroad : public EarningsDemo {
 protected:
  static void SetUpTestSuite() {
    data::resetGlobals();
    std::string error;
    built_ = testfx::RailroadCompany(company_, error) && company_->addUser("ABC");
    error_ = error;
  }
};

TEST_F(EarningsRailroad, TheRailroadFlagPrintsTierOneTierTwoAndRuia) {
  const long from = rt::date(1, 1, testfx::kRailroadYear), to = rt::date(12, 31, testfx::kRailroadYear);
  std::map<int, Decimal> t2, t2Accrued;
  Decimal allT2, allT2Accrued;
  db::clear(PRTR.file());
  if (db::set(PRTR.file()))
    while (db::next(PRTR.file())) {
      if (long(PRTR.CheckDate) < from || long(PRTR.CheckDate) > to) continue;
      t2[PRTR.EmployeeID] += PRTR.T2Withheld.value();
      t2Accrued[PRTR.EmployeeID] += PRTR.T2Accrued.value();
      allT2 += PRTR.T2Withheld.value();
      allT2Accrued += PRTR.T2Accrued.value();
    }
  ASSERT_FALSE(allT2.isZero());
  addSetting("D", from, to);
  store();
  runExport();
  ASSERT_EQ(GLOBALRESPONSE, 1) << shown;
  // the totals' third line holds the tier II tax withheld; the accruals' third line the tier II accrued
  std::vector<std::string> withheld, accrued;
  for (std::size_t i = 0; i + 4 < exported.size(); ++i) {
    const std::string& l = exported[i];
    if (l.rfind("Employee Totals:\t", 0) == 0 || l.rfind("Grand Totals\t", 0) == 0) withheld.push_back(exported[i + 2]);
    if (l == std::string(100, '-') + " Accruals " + std::string(100, '-')) {
      EXPECT_EQ(fields(exported[i + 1])[0], "Tier I Tax:") << exported[i + 1];
      EXPECT_EQ(fields(exported[i + 1])[8], "RUIA:") << exported[i + 1];
      if (fields(exported[i + 2]).size() == 2) accrued.push_back(exported[i + 2]);
    }
  }
  std::vector<std::string> wantWithheld, wantAccrued;
  for (const auto& [employee, amount] : t2) {
    wantWithheld.push_back(joined({"", "", "", "", "", "", "", "Tier II Tax:", amt(amount)}));
    wantAccrued.push_back(joined({"Tier II Tax:", amt(t2Accrued[employee])}));
  }
  wantWithheld.push_back(joined({"", "", "", "", "", "", "", "Tier II Tax:", amt(allT2)}));
  wantAccrued.push_back(joined({"Tier II Tax:", amt(allT2Accrued)}));
  EXPECT_EQ(withheld, wantWithheld);
  EXPECT_EQ(accrued, wantAccrued);
  bool rrHeading = false;
  for (const std::string& l : exported)
    if (fields(l).size() >= 9 && fields(l)[0] == "Date" && fields(l)[8] == "RR Tax") rrHeading = true;
  EXPECT_TRUE(rrHeading);
  runPages();
  for (const char* label : {"RR Tax", "Tier I Tax:", "RUIA:", "Tier II Tax:"})
    EXPECT_NE(dumps.find(label), std::string::npos) << label;
  EXPECT_EQ(dumps.find("Social Sec:"), std::string::npos);
  EXPECT_NE(dumps.find(amt(allT2)), std::string::npos) << amt(allT2);
}

}  // namespace
