// The utilization reports by construction trade: the figures of each trade and of the report, worked
// out by hand on a small company, and the printed rows of the demonstration year's March computed
// from its detail lines as a clerk would.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/compliance/utilization.h"
#include "cvnpr/frame/report_kit.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/picture.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"
#include "tests/fixtures/text.h"

namespace {

using rt::Decimal;

Decimal dec(const char* s) {
  Decimal d;
  EXPECT_TRUE(Decimal::parse(s, d)) << s;
  return d;
}

// Minority and female percentages: part of the hours over all of them, two places, 0 without hours.
TEST(UtilizationTradeFigures, Percentages) {
  struct Case {
    const char* part;
    const char* whole;
    const char* percent;
  } cases[] = {{"12.5", "100", "12.50"}, {"1", "3", "33.33"}, {"2", "3", "66.67"}, {"0", "0", "0.00"},
               {"40", "40", "100.00"}};
  for (const Case& c : cases)
    EXPECT_EQ(cvnpr::UtilizationPercent(dec(c.part), dec(c.whole)).toString(2), c.percent) << c.part << "/" << c.whole;
}

// Six workers on two trades: a male in both trades, a "Pacific" female, a female without ethnic code,
// a worker without sex, a journeyman, an apprentice (lower case) and " Trainee" (no class).
TEST(UtilizationTradeFigures, TradesTotalsClassesAndMissingCodes) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  data::resetGlobals();
  ASSERT_TRUE(co.open(PRE.file()));
  struct Worker {
    std::uint16_t id;
    const char* sex;
    const char* ethnic;
    const char* classification;
    std::uint8_t veteran;
  } workers[] = {{12, "Male", "Hispanic", "Journeyman", 1}, {15, "Female", "Pacific", "apprentice", 0},
                 {20, "Female", "", "Trainee", 0},          {21, "", "Asian", "", 0},
                 {22, "Male", "Caucasian", " Trainee", 0},  {23, "Female", "African American", "Trainee", 0}};
  for (const Worker& w : workers) {
    ASSERT_TRUE(co.addEmployee(w.id, "Worker", "W" + std::to_string(w.id)));
    PRE.EmployeeID = w.id;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.Sex = w.sex;
    PRE.EthnicCode = w.ethnic;
    PRE.Classification = w.classification;
    PRE.Veteran = w.veteran;
    ASSERT_TRUE(db::put(PRE.file()));
  }
  std::vector<cvnpr::UtilizationHours> entries = {
      {"CARP", 12, dec("30"), dec("4")}, {"ELEC", 12, dec("10"), Decimal()}, {"CARP", 15, dec("20"), Decimal()},
      {"CARP", 20, dec("10"), dec("2")}, {"CARP", 21, dec("8"), dec("8")},   {"CARP", 22, dec("40"), Decimal()},
      {"ELEC", 23, dec("30"), dec("1.5")}};
  const cvnpr::UtilizationByTrade u = cvnpr::ComputeUtilizationByTrade(entries, 16, false);
  ASSERT_EQ(u.trades.size(), 2u);
  const cvnpr::UtilizationFigures& carp = u.trades[0].figures[0];
  EXPECT_EQ(u.trades[0].trade, "CARP");
  // CARP: males 12 (30, Hispanic, veteran) and 22 (40); females 15 (20) and 20 (10); 21 in no column
  EXPECT_EQ(carp.all[0], dec("70"));
  EXPECT_EQ(carp.all[1], dec("30"));
  EXPECT_EQ(carp.groups[1][0], dec("30"));
  EXPECT_EQ(carp.veterans[0], dec("30"));
  EXPECT_EQ(carp.minorityPercent.toString(2), "30.00");  // 30 of 100
  EXPECT_EQ(carp.femalePercent.toString(2), "30.00");
  EXPECT_EQ(carp.employees[0], 2u);
  EXPECT_EQ(carp.employees[1], 2u);
  EXPECT_EQ(carp.minorities[0], 1u);
  EXPECT_EQ(carp.minorities[1], 0u);
  // classes in CARP: 12 journeyman, 15 apprentice, 20 trainee, 22 none
  EXPECT_EQ(u.trades[0].figures[1].all[0], dec("30"));
  EXPECT_EQ(u.trades[0].figures[1].minorityPercent.toString(2), "100.00");
  EXPECT_EQ(u.trades[0].figures[2].all[1], dec("20"));
  EXPECT_EQ(u.trades[0].figures[3].all[1], dec("10"));
  EXPECT_EQ(u.trades[0].figures[3].employees[0], 0u);
  // ELEC: 12 (10) and 23 (30, African American female trainee)
  const cvnpr::UtilizationFigures& elec = u.trades[1].figures[0];
  EXPECT_EQ(elec.minorityPercent.toString(2), "100.00");
  EXPECT_EQ(elec.femalePercent.toString(2), "75.00");
  // report totals: hours of both trades, each employee counted once
  const cvnpr::UtilizationFigures& t = u.totals[0];
  EXPECT_EQ(t.all[0], dec("80"));
  EXPECT_EQ(t.all[1], dec("60"));
  EXPECT_EQ(t.minorityPercent.toString(2), "50.00");  // 40 + 30 of 140
  EXPECT_EQ(t.femalePercent.toString(2), "42.86");
  EXPECT_EQ(t.employees[0], 2u);
  EXPECT_EQ(t.employees[1], 3u);
  EXPECT_EQ(t.minorities[0], 1u);
  EXPECT_EQ(t.minorities[1], 1u);
  EXPECT_EQ(u.totals[1].employees[0], 1u);
  EXPECT_EQ(u.totals[3].employees[1], 2u);
  EXPECT_EQ(u.totals[3].minorities[1], 1u);
  EXPECT_EQ(u.missing, " (20) W20 Worker; (21) W21 Worker");
  // overtime: only who worked overtime is counted; 21 (no sex) still in no column
  const cvnpr::UtilizationByTrade o = cvnpr::ComputeUtilizationByTrade(entries, 0, true);
  ASSERT_EQ(o.trades.size(), 2u);
  EXPECT_EQ(o.trades[0].figures[0].all[0], dec("4"));
  EXPECT_EQ(o.trades[0].figures[0].all[1], dec("2"));
  EXPECT_EQ(o.trades[0].figures[0].employees[0], 1u);
  EXPECT_EQ(o.trades[0].figures[0].employees[1], 1u);
  EXPECT_EQ(o.totals[0].employees[0], 1u);
  EXPECT_EQ(o.totals[0].employees[1], 2u);
  EXPECT_EQ(o.totals[0].femalePercent.toString(2), "46.67");  // 3.5 of 7.5
  data::resetGlobals();
}

class UtilizationTradeDemo : public ::testing::Test {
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
    EMAILME = 0;
    EXPORTME = 0;
    cvnpr::UseReportKit();
    for (db::File* f : files()) fw::access(*f).Open();
  }
  void TearDown() override {
    for (db::File* f : files()) fw::access(*f).Close();
  }
  static std::vector<db::File*> files() {
    return {&PRLIM.file(), &PRTR.file(), &PRE.file(), &PRDET.file(), &PRC.file()};
  }
  // Prints a March setting of the type by certified codes; answers the PDF's text.
  std::string print(const char* type) {
    db::clear(PRLIM.file());
    EXPECT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = "EEO";
    PRLIM.ReportTitle = "March";
    PRLIM.ReportType = type;
    PRLIM.ReportBasedOn = "C";
    PRLIM.SelectedDates = 1;
    PRLIM.DateFrom = from;
    PRLIM.DateTo = to;
    PRLIM.Quarter = 16;
    EXPECT_TRUE(db::add(PRLIM.file())) << rt::error();
    REPORTFILTER = std::to_string(PRLIM.LimitID);
    const std::string pdf = company_->folder() + "/eeo-" + type + ".pdf";
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option2");
    s.file(pdf);
    s.answer("View PDF?", "&No");
    s.run(PrintEEOReport);
    EXPECT_EQ(s.failure(), "");
    return testfx::shell("pdftotext -layout '" + pdf + "' -");
  }
  // The figures of March as a clerk gets them from the detail lines: per trade, the hours (regular,
  // overtime or both) of each employee.
  std::map<std::string, std::map<std::uint16_t, Decimal>> hours(int which) {
    std::map<std::string, std::map<std::uint16_t, Decimal>> out;
    db::clear(PRDET.file());
    if (db::set(PRDET.file()))
      while (db::next(PRDET.file()))
        if (long(PRDET.Date) >= from && long(PRDET.Date) <= to && !PRDET.CertID.clip().empty()) {
          const Decimal reg = PRDET.RegHours.value(), ovt = PRDET.OvtHours.value() + PRDET.PremiumHours.value();
          out[PRDET.CertID.clip()][PRDET.EmployeeID] += which == 0 ? reg + ovt : which == 1 ? reg : ovt;
        }
    return out;
  }
  // The printed figures of a row: the 18 columns, zeros blank on trade rows.
  static std::string expectedRow(const std::map<std::uint16_t, Decimal>& byEmployee, bool blankZeros,
                                 bool onlyWithHours, bool form = false) {
    const char* minority[] = {"African American", "Hispanic", "Asian", "American Indian"};
    Decimal all[2], groups[4][2], minorityHours;
    int employees[2] = {0, 0}, minorities[2] = {0, 0};
    for (const auto& [id, h] : byEmployee) {
      PRE.EmployeeID = id;
      EXPECT_TRUE(db::get(PRE.KEYEMPLOYEEID));
      const int s = PRE.Sex.clip() == "Male" ? 0 : PRE.Sex.clip() == "Female" ? 1 : -1;
      if (s < 0 || (onlyWithHours && h == Decimal())) continue;
      all[s] += h;
      ++employees[s];
      for (int g = 0; g < 4; ++g)
        if (PRE.EthnicCode.clip() == minority[g]) {
          groups[g][s] += h;
          minorityHours += h;
          ++minorities[s];
        }
    }
    const Decimal total = all[0] + all[1];
    const Decimal minorityPer = total == Decimal() ? Decimal() : (minorityHours * Decimal(100) / total).round(2);
    const Decimal femalePer = total == Decimal() ? Decimal() : (all[1] * Decimal(100) / total).round(2);
    std::vector<Decimal> v = {all[0], all[1]};
    for (int g = 0; g < 4; ++g) v.insert(v.end(), {groups[g][0], groups[g][1]});
    if (!form) v.insert(v.end(), {Decimal(), Decimal()});  // no veterans in the year; none on the form
    std::string out;
    for (const Decimal& d : v)
      if (!blankZeros || d != Decimal()) out += (out.empty() ? "" : " ") + rt::trim(rt::format(d, "@n-11.2"));
    for (const Decimal& d : {minorityPer, femalePer})
      if (!blankZeros || d != Decimal()) out += " " + rt::trim(rt::format(d, "@n-11.2")) + (form ? "%" : "");
    for (int n : {employees[0], employees[1], minorities[0], minorities[1]})
      if (!blankZeros || n != 0) out += " " + std::to_string(n);
    return out;
  }
  // The tokens of the text's line that starts with `start` (after `skip`).
  static std::string printedRow(const std::string& text, const std::string& start, const std::string& skip,
                                int occurrence = 1) {
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
      const std::size_t p = l.find_first_not_of(' ');
      if (p == std::string::npos || l.compare(p, start.size(), start) != 0) continue;
      if (--occurrence > 0) continue;
      std::istringstream w(l.substr(l.find(skip) + skip.size()));
      std::string out;
      for (std::string x; w >> x;) out += (out.empty() ? "" : " ") + x;
      return out;
    }
    return "(no line " + start + ")";
  }
  static std::string description(const std::string& code) {
    PRC.CertifiedID = code;
    return db::get(PRC.KEYCERTIFIEDID) ? PRC.Description.clip() : std::string();
  }
  const long from = rt::date(3, 1, cvnpr::kDemoYear), to = rt::date(3, 31, cvnpr::kDemoYear);
  static std::unique_ptr<testfx::Company> company_;
  static bool built_;
  static std::string error_;
};
std::unique_ptr<testfx::Company> UtilizationTradeDemo::company_;
bool UtilizationTradeDemo::built_ = false;
std::string UtilizationTradeDemo::error_;

// The combined report of March: each trade's row and the total row hold the figures worked out from
// the detail lines (each employee counted once in the total row).
TEST_F(UtilizationTradeDemo, CombinedRowsAndTotals) {
  const auto byTrade = hours(0);
  ASSERT_GE(byTrade.size(), 2u);
  const std::string text = print("C");
  std::map<std::uint16_t, Decimal> everyone;
  for (const auto& [code, byEmployee] : byTrade) {
    const std::string desc = description(code);
    EXPECT_EQ(printedRow(text, code, desc.empty() ? code : desc), expectedRow(byEmployee, true, false))
        << code << "\n" << text;
    for (const auto& [id, h] : byEmployee) everyone[id] += h;
  }
  EXPECT_EQ(printedRow(text, "Total:", "Total:"), expectedRow(everyone, false, false)) << text;
  EXPECT_NE(text.find("Hispanic"), std::string::npos);
}

// Regular and overtime hours apart: each section's rows and totals, and grand totals of all hours
// with the regular section's employee counts.
TEST_F(UtilizationTradeDemo, SeparateOvertime) {
  const auto regular = hours(1), overtime = hours(2), all = hours(0);
  const std::string text = print("S");
  ASSERT_NE(text.find("Regular Hours"), std::string::npos) << text;
  ASSERT_NE(text.find("Overtime Hours"), std::string::npos) << text;
  std::map<std::uint16_t, Decimal> everyoneRegular, everyoneOvertime, everyone;
  for (const auto& [code, byEmployee] : regular) {
    const std::string desc = description(code);
    const std::string skip = desc.empty() ? code : desc;
    EXPECT_EQ(printedRow(text, code, skip, 1), expectedRow(byEmployee, true, false)) << code << "\n" << text;
    EXPECT_EQ(printedRow(text, code, skip, 2), expectedRow(overtime.at(code), true, true)) << code << "\n" << text;
    for (const auto& [id, h] : byEmployee) everyoneRegular[id] += h;
    for (const auto& [id, h] : overtime.at(code)) everyoneOvertime[id] += h;
    for (const auto& [id, h] : all.at(code)) everyone[id] += h;
  }
  EXPECT_EQ(printedRow(text, "Total:", "Total:", 1), expectedRow(everyoneRegular, false, false)) << text;
  EXPECT_EQ(printedRow(text, "Total:", "Total:", 2), expectedRow(everyoneOvertime, false, true)) << text;
  EXPECT_EQ(printedRow(text, "Grand Totals:", "Grand Totals:"), expectedRow(everyone, false, false)) << text;
}

// The government form classified by the employees' Classification: each trade's apprentice row
// holds the figures of its employees classed "Apprentice", its sub-total row those of all of them;
// the total rows likewise (each employee once). The form has no veteran columns and no page footer.
TEST_F(UtilizationTradeDemo, FormByClassification) {
  const auto byTrade = hours(0);
  const std::string text = print("U");
  EXPECT_NE(text.find("OMB No. 1215-01633"), std::string::npos) << text;
  EXPECT_EQ(text.find("Report Title: March"), std::string::npos) << "the form has no page footer";
  std::map<std::uint16_t, Decimal> everyApprentice, everyone;
  int trade = 0;
  for (const auto& [code, byEmployee] : byTrade) {
    ++trade;
    std::map<std::uint16_t, Decimal> apprentices;
    for (const auto& [id, h] : byEmployee) {
      PRE.EmployeeID = id;
      ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
      if (PRE.Classification.clip() == "Apprentice") {
        apprentices[id] = h;
        everyApprentice[id] += h;
      }
      everyone[id] += h;
    }
    const std::string desc = description(code);
    EXPECT_EQ(printedRow(text, desc + " ", "Apprentice"), expectedRow(apprentices, true, false, true))
        << code << "\n" << text;
    EXPECT_EQ(printedRow(text, "Sub-Total", "Sub-Total", trade), expectedRow(byEmployee, true, false, true))
        << code << "\n" << text;
  }
  EXPECT_EQ(printedRow(text, "Total Apprentice", "Total Apprentice"), expectedRow(everyApprentice, true, false, true))
      << text;
  EXPECT_EQ(printedRow(text, "Grand Total", "Grand Total"), expectedRow(everyone, true, false, true)) << text;
}

}  // namespace
