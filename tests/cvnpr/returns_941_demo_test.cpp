// Form 941 on the demonstration year: every line of each quarter's worksheet against the same figure
// summed in the test from the year's paid paychecks, and Schedule B's days against the quarter's
// liabilities.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/returns/form941.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"

namespace {

using rt::Decimal;

std::string pdfText(const std::string& pdf) {
  std::string out;
  if (FILE* p = popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
  }
  // blanks of the layout collapsed to one, so a line's number and its figure read "12 1,234.00"
  std::string text;
  for (char ch : out)
    if (ch != ' ' || text.empty() || text.back() != ' ') text += ch;
  return text;
}

class Form941Demo : public ::testing::Test {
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
    USERID = "ABC";   // the return prints only for a user who may see wages
  }
  static std::unique_ptr<testfx::Company> company_;
  static bool built_;
  static std::string error_;
};
std::unique_ptr<testfx::Company> Form941Demo::company_;
bool Form941Demo::built_ = false;
std::string Form941Demo::error_;

// The quarter summed from the paychecks: what each line must hold.
struct F941Expected {
  Decimal wages, federal, ss, mc, additional, months[3];
  std::map<std::pair<int, int>, Decimal> days;   // (month of the quarter, day)
  std::set<int> counted;
  long checks = 0;
};

F941Expected f941Sum(int q) {
  F941Expected e;
  std::map<int, Decimal> periods;   // employee -> pay periods a year
  fw::access(PRE.file()).Open();
  db::clear(PRE.file());
  if (db::set(PRE.file()))
    while (db::next(PRE.file())) periods[PRE.EmployeeID] = PRE.PayPeriods.value();
  fw::access(PRE.file()).Close();
  std::map<int, Decimal> medicareBefore, medicareNow;   // employee -> the year's Medicare wages
  std::set<long> quarterChecks;
  fw::access(PRTR.file()).Open();
  db::clear(PRTR.file());
  if (db::set(PRTR.file()))
    while (db::next(PRTR.file())) {
      const long date = PRTR.CheckDate;
      if (PRTR.Paid != 1 || rt::year(date) != cvnpr::kDemoYear) continue;
      if ((rt::month(date) + 2) / 3 < q) medicareBefore[PRTR.EmployeeID] += PRTR.MCWages.value();
      if ((rt::month(date) + 2) / 3 != q) continue;
      medicareNow[PRTR.EmployeeID] += PRTR.MCWages.value();
      ++e.checks;
      e.wages += PRTR.GrossPay.value();
      quarterChecks.insert(long(PRTR.TransID));
      e.federal += PRTR.Federal.value();
      e.ss += PRTR.SSWages.value();
      e.mc += PRTR.MCWages.value();
      const Decimal liability = PRTR.Federal.value() + PRTR.SSWithheld.value() + PRTR.SSAccrued.value() +
                                PRTR.MCWithheld.value() + PRTR.MCAccrued.value();
      const int m = rt::month(date) - 3 * (q - 1);
      e.months[m - 1] += liability;
      e.days[{m, rt::day(date)}] += liability;
      // the pay period (365 / pay periods days up to its end) includes the 12th of the quarter's last month
      const long twelfth = rt::date(3 * q, 12, cvnpr::kDemoYear);
      const long end = PRTR.PeriodEndDate;
      const long length = periods[PRTR.EmployeeID] > Decimal(0) ? (Decimal(365) / periods[PRTR.EmployeeID]).trunc(0).toInt() : 7;
      if (end >= twelfth && end - length < twelfth) e.counted.insert(PRTR.EmployeeID);
    }
  fw::access(PRTR.file()).Close();
  // line 2: the gross pay less the paychecks' deductions exempt from federal income tax
  std::set<int> exempt;
  fw::access(PRD.file()).Open();
  db::clear(PRD.file());
  if (db::set(PRD.file()))
    while (db::next(PRD.file()))
      if (PRD.ExemptFedTax) exempt.insert(PRD.DedNumber);
  fw::access(PRD.file()).Close();
  fw::access(PRTRD.file()).Open();
  db::clear(PRTRD.file());
  if (db::set(PRTRD.file()))
    while (db::next(PRTRD.file()))
      if (quarterChecks.count(long(PRTRD.TransID)) && exempt.count(PRTRD.DedNumber)) e.wages -= PRTRD.Amount.value();
  fw::access(PRTRD.file()).Close();
  // additional Medicare: the wages of the quarter above 200,000 for the year
  const Decimal threshold(200000);
  const auto over = [&](const Decimal& v) { return v > threshold ? v - threshold : Decimal(0); };
  for (const auto& [id, now] : medicareNow) e.additional += over(medicareBefore[id] + now) - over(medicareBefore[id]);
  return e;
}

TEST_F(Form941Demo, EveryLineOfEachQuarterEqualsItsPaychecks) {
  cvnpr::Form941Figures& f = cvnpr::Form941();
  for (int q = 1; q <= 4; ++q) {
    SCOPED_TRACE("quarter " + std::to_string(q));
    const F941Expected e = f941Sum(q);
    cvnpr::Clear941Figures();
    cvnpr::ReturnFigures().MODYEAR = cvnpr::kDemoYear;
    f.MODQUARTER = static_cast<std::uint8_t>(q);
    ASSERT_TRUE(cvnpr::Calc941FromPayroll());
    cvnpr::Calc941Lines();
    const auto t = [](const Decimal& d) { return d.toString(2); };
    EXPECT_EQ(f.MOD941_1, e.counted.size());
    EXPECT_EQ(t(f.MOD941_2.value()), t(e.wages));
    EXPECT_EQ(t(f.MOD941_3.value()), t(e.federal));
    EXPECT_EQ(t(f.MOD941_5A1.value()), t(e.ss));
    EXPECT_EQ(t(f.MOD941_5C1.value()), t(e.mc));
    EXPECT_EQ(t(f.MOD941_5D1.value()), t(e.additional));
    EXPECT_EQ(t(f.MOD941_5A2.value()), t(e.ss * Decimal::fromRaw(124, 3)));
    EXPECT_EQ(t(f.MOD941_5C2.value()), t(e.mc * Decimal::fromRaw(29, 3)));
    EXPECT_EQ(t(f.MOD941_5D2.value()), t(e.additional * Decimal::fromRaw(9, 3)));
    EXPECT_EQ(t(f.MOD941_6.value()), t(f.MOD941_3.value() + f.MOD941_5E.value()));
    EXPECT_EQ(t(f.MOD941_10.value()), t(f.MOD941_6.value()));
    EXPECT_EQ(f.checks, e.checks);
    for (int m = 0; m < 3; ++m) EXPECT_EQ(t((m == 0 ? f.MOD941_14_1 : m == 1 ? f.MOD941_14_2 : f.MOD941_14_3).value()), t(e.months[m]));
    // Schedule B: every day as paid, and the days total the quarter's liability
    const cvnpr::ScheduleBMonth* lists[] = {&f.LISTA, &f.LISTB, &f.LISTC};
    Decimal days;
    for (int m = 1; m <= 3; ++m)
      for (const cvnpr::ScheduleBDay& d : *lists[m - 1]) {
        const auto it = e.days.find({m, d.day});
        EXPECT_EQ(t(d.amount.value()), t(it == e.days.end() ? Decimal(0) : it->second)) << "month " << m << " day " << int(d.day);
        days += d.amount.value();
      }
    EXPECT_EQ(t(f.MODABCTOTAL.value()), t(days));
    EXPECT_EQ(t(f.MODABCTOTAL.value()), t(e.months[0] + e.months[1] + e.months[2]));
    // the return passes its own deposit check: Schedule B totals line 10, but for the fractions of
    // cents of the paychecks' rounding
    f.DEPOSITSCHEDULE = "S";
    const cvnpr::DepositCheck d = cvnpr::Check941Deposits();
    EXPECT_TRUE(d.kind == cvnpr::DepositCheck::Fine || d.kind == cvnpr::DepositCheck::Difference)
        << "difference " << t(d.difference) << ": " << d.text;
  }
}

// The smoke run's case of a quarter writes that quarter's figures file as the return prints: the
// quarter's own wages and tax as its paychecks sum them, deposited in full.
TEST_F(Form941Demo, SmokeCaseOfEachQuarterWritesItsFiguresAndPrints) {
  cvnpr::UseReportKit();
  GLO.PRINTPREVIEW = 1;
  const std::string folder = company_->folder();
  for (int q : {1, 2, 3, 4}) {
    SCOPED_TRACE("quarter " + std::to_string(q));
    const F941Expected e = f941Sum(q);
    const std::string json = folder + "/Form941-2026Q" + std::to_string(q) + ".json";
    const std::string pdf = folder + "/smoke941-" + std::to_string(q) + ".pdf";
    std::filesystem::remove(json);
    std::string error;
    const std::function<void()> print = cvnpr::SmokeForm941(q, folder, error);
    ASSERT_TRUE(print) << error;
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option2");
    s.file(pdf);
    s.answer("View PDF?", "&No");
    s.run(print);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(rt::fileExists(pdf));
    std::ifstream in(json);
    std::stringstream text;
    text << in.rdbuf();
    const std::string figures = text.str();
    const auto line = [&figures](const std::string& key, const std::string& value) {
      return figures.find("\n  \"" + key + "\": " + value + ",\n") != std::string::npos;
    };
    EXPECT_TRUE(line("quarter", std::to_string(q))) << figures;
    EXPECT_TRUE(line("2", e.wages.toString(2))) << figures;
    EXPECT_TRUE(line("3", e.federal.toString(2))) << figures;
    EXPECT_NE(figures.find("\"5a\": {\n    \"1\": " + e.ss.toString(2) + ","), std::string::npos) << figures;
    EXPECT_NE(figures.find("\"5c\": {\n    \"1\": " + e.mc.toString(2) + ","), std::string::npos) << figures;
    // the 2026 revision's numbering: no research credit, so line 12 is line 10; deposited in full,
    // line 13 is line 12, nothing is due on line 14 and nothing is over on 15a
    EXPECT_TRUE(line("edition", "\"Rev. March 2026\"")) << figures;
    const auto value = [&figures](const std::string& key) {
      const std::size_t at = figures.find("\n  \"" + key + "\": ");
      if (at == std::string::npos) return std::string("(none)");
      const std::size_t from = figures.find(": ", at) + 2;
      return figures.substr(from, figures.find(',', from) - from);
    };
    const Decimal tax = e.federal + ((e.ss * Decimal::fromRaw(124, 3)).round(2) + (e.mc * Decimal::fromRaw(29, 3)).round(2) +
                                     (e.additional * Decimal::fromRaw(9, 3)).round(2));
    EXPECT_EQ(value("6"), tax.toString(2)) << figures;
    EXPECT_EQ(value("11"), "0.00") << figures;
    EXPECT_EQ(value("12"), value("10")) << figures;
    EXPECT_EQ(value("13"), value("12")) << figures;
    EXPECT_EQ(value("14"), "0.00") << figures;
    EXPECT_EQ(value("15a"), "0.00") << figures;
    EXPECT_NE(figures.find("\"16\": {\n    \"schedule\": \"S\","), std::string::npos) << figures;
    // the printed pages are the 2026 revision's, the figures at its line numbers
    const std::string page = pdfText(pdf);
    const auto shown = [](const Decimal& d) { return rt::trim(rt::format(d, "@n-18.2")); };
    Decimal line7;   // the paychecks' rounding the case put on line 7
    ASSERT_TRUE(Decimal::parse(value("7"), line7)) << figures;
    const Decimal line12 = tax + line7;
    for (const std::string& want :
         {std::string("(Rev. March 2026)"), std::string("Form 941 (Rev. 3-2026)"), std::string("15c"),
          std::string("Routing number"), std::string("Aggregate return filers only"),
          std::string("Total must equal line 12."), std::string("Total must equal line 12 on Form 941."),
          std::string("Schedule B (Form 941) (Rev. 3-2024)"), "12 " + shown(line12), "13 " + shown(line12)})
      EXPECT_NE(page.find(want), std::string::npos) << want << "\n" << page.substr(0, 4000);
    EXPECT_EQ(page.find("Rev. January 2016"), std::string::npos);
  }
}

// A quarter of an earlier year prints on its own revision: 2016 on January 2016's (the deposits on
// line 11, the overpayment on 13), 2025 on March 2025's (deposits on 13, the overpayment on 15 with its
// boxes, no direct deposit).
TEST_F(Form941Demo, EarlierYearsPrintOnTheirOwnRevision) {
  cvnpr::UseReportKit();
  GLO.PRINTPREVIEW = 1;
  struct Case {
    int year;
    std::vector<std::string> shown, absent;
  };
  const Case cases[] = {
      {2016,
       {"(Rev. January 2016)", "Form 941 (Rev. 1-2016)", "11 1,234.00", "13 234.00", "Total must equal line 10."},
       {"15c", "Rev. March"}},
      {2025,
       {"(Rev. March 2025)", "Form 941 (Rev. 3-2025)", "12 1,000.00", "13 1,234.00", "15 234.00", "Send a refund.",
        "Total must equal line 12."},
       {"15c", "Aggregate return filers", "Rev. January 2016"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    cvnpr::Form941Figures& f = cvnpr::Form941();
    cvnpr::Clear941Figures();
    cvnpr::ReturnFigures().MODYEAR = static_cast<std::uint16_t>(c.year);
    f.MODQUARTER = 2;
    f.MOD941_3 = Decimal(1000);
    f.MOD941_11 = Decimal(1234);
    f.DEPOSITSCHEDULE = "L";
    cvnpr::Calc941Lines();
    cvnpr::Prepare941ForPrint();
    const std::string pdf = company_->folder() + "/f941-" + std::to_string(c.year) + ".pdf";
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option2");
    s.file(pdf);
    s.answer("View PDF?", "&No");
    s.run([] {
      REPORTFILTER = "";
      Print941();
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    const std::string text = pdfText(pdf);
    for (const std::string& want : c.shown)
      EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text.substr(0, 4000);
    for (const std::string& not_there : c.absent) EXPECT_EQ(text.find(not_there), std::string::npos) << not_there;
  }
}

// Line 7 holds the fractions of cents of the quarter's paychecks and nothing else: what the paychecks
// withheld of Social Security and Medicare (and the additional Medicare) against the rates of the
// quarter's wages, as the instructions define the line, and the employer's share of the same checks,
// each check's the employer's rate of its wages to the cent, against the rates of the quarter's wages
// (a check's share rounded once, as the employee's is: about as many cents as the employee's
// fractions, not dollars). A clerk's figures, from the stored wages of each paycheck.
TEST_F(Form941Demo, Line7HoldsTheFractionsOfCentsOfTheQuartersPaychecks) {
  // cents of an amount; a rate's share of cents, rounded half away from zero; rates in millionths
  const auto cents = [](const Decimal& d) { return static_cast<long long>(std::llround(d.toDouble() * 100)); };
  const auto share = [](long long c, long long millionths) {
    const long long n = (c < 0 ? -c : c) * millionths;
    const long long r = (n + 500000) / 1000000;
    return c < 0 ? -r : r;
  };
  const long long ss = 62000, mc = 14500, add = 9000;   // 6.2 %, 1.45 %, 0.9 % of each half
  cvnpr::Form941Figures& f = cvnpr::Form941();
  for (int q = 1; q <= 4; ++q) {
    SCOPED_TRACE("quarter " + std::to_string(q));
    const F941Expected e = f941Sum(q);
    long long ssWithheld = 0, mcWithheld = 0, addWithheld = 0, ssEmployer = 0, mcEmployer = 0;
    fw::access(PRTR.file()).Open();
    db::clear(PRTR.file());
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file())) {
        const long date = PRTR.CheckDate;
        if (PRTR.Paid != 1 || rt::year(date) != cvnpr::kDemoYear || (rt::month(date) + 2) / 3 != q) continue;
        ssWithheld += cents(PRTR.SSWithheld.value());
        mcWithheld += cents(PRTR.MCWithheld.value() - PRTR.AddMCWithheld.value());
        addWithheld += cents(PRTR.AddMCWithheld.value());
        ssEmployer += share(cents(PRTR.SSWages.value()), ss);
        mcEmployer += share(cents(PRTR.MCWages.value()), mc);
      }
    fw::access(PRTR.file()).Close();
    const long long ssWages = cents(e.ss), mcWages = cents(e.mc), addWages = cents(e.additional);
    const long long employee = (ssWithheld - share(ssWages, ss)) + (mcWithheld - share(mcWages, mc)) +
                               (addWithheld - share(addWages, add));
    const long long employer = (ssEmployer - share(ssWages, ss)) + (mcEmployer - share(mcWages, mc));
    // column 2 of 5a and 5c is both halves at once, rounded once: at most a cent from the two halves
    const long long halves = 2 * share(ssWages, ss) - share(ssWages, 2 * ss) + 2 * share(mcWages, mc) - share(mcWages, 2 * mc);
    cvnpr::Clear941Figures();
    cvnpr::ReturnFigures().MODYEAR = cvnpr::kDemoYear;
    f.MODQUARTER = static_cast<std::uint8_t>(q);
    ASSERT_TRUE(cvnpr::Calc941FromPayroll());
    cvnpr::Calc941Lines();
    f.DEPOSITSCHEDULE = "S";
    const cvnpr::DepositCheck d = cvnpr::Check941Deposits();   // what "Proceed" puts on line 7
    ASSERT_NE(d.kind, cvnpr::DepositCheck::TooLarge) << d.text;
    EXPECT_EQ(cents(d.difference), employee + employer + halves)
        << "employee's fractions " << employee << ", employer's " << employer << ", halves " << halves;
  }
}

// A year the company holds no edition of prints nothing.
TEST_F(Form941Demo, AYearWithoutAnEditionPrintsNothing) {
  cvnpr::UseReportKit();
  cvnpr::Clear941Figures();
  cvnpr::ReturnFigures().MODYEAR = 2010;
  cvnpr::Form941().MODQUARTER = 1;
  const std::string pdf = company_->folder() + "/f941-2010.pdf";
  std::filesystem::remove(pdf);
  ui::Script s;
  s.answer("No Form Edition for the Year", "OK");
  s.run([] {
    REPORTFILTER = "";
    Print941();
  });
  EXPECT_TRUE(s.shown("holds no edition of Form 941 for 2010"));
  EXPECT_FALSE(rt::fileExists(pdf));
}

}  // namespace
