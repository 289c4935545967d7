// The FUTA rules of the federal end-of-quarter report on plain values: shares of the wage base, the
// rate of a paycheck, the summary by rate and the count-day rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cvnpr/quarter/quarter_futa.h"
#include "platform/rt/datetime.h"

namespace {

using rt::Decimal;

Decimal futaDec(const char* s) {
  Decimal d;
  EXPECT_TRUE(Decimal::parse(s, d)) << s;
  return d;
}

std::vector<cvnpr::FutaLine> futaLines(std::initializer_list<std::pair<int, const char*>> typeAmount) {
  std::vector<cvnpr::FutaLine> v;
  for (const auto& [type, amount] : typeAmount) {
    cvnpr::FutaLine l;
    l.recordType = static_cast<std::uint8_t>(type);
    l.amount = futaDec(amount);
    v.push_back(l);
  }
  return v;
}

TEST(QuarterFuta, SharesOfTheWageBaseFollowThePaychecksInOrder) {
  struct Paycheck {
    const char* gross;
    std::vector<cvnpr::FutaLine> lines;
    const char* futaWages;   // already on the paycheck
    const char* given;       // the share placed
    std::vector<const char*> lineShares;
  };
  struct Case {
    const char* name;
    const char* base;
    std::vector<Paycheck> paychecks;
    const char* left;
  };
  const std::vector<Case> cases = {
      {"three paychecks share 7,000",
       "7000",
       {{"5000", futaLines({{2, "3000"}, {2, "2000"}}), "0", "5000", {"3000", "2000"}},
        {"3000", futaLines({{2, "1500"}, {2, "1500"}}), "0", "2000", {"1500", "500"}},
        {"1000", futaLines({{2, "1000"}}), "0", "0", {"0"}}},
       "0"},
      {"a first line of another type gives no share",
       "7000",
       {{"5000", futaLines({{1, "1000"}, {2, "4000"}}), "0", "0", {"0", "0"}}},
       "7000"},
      {"a paycheck that carries FUTA wages gets none",
       "7000",
       {{"5000", futaLines({{2, "5000"}}), "12.50", "0", {"0"}}},
       "7000"},
      {"a reversal takes its negative gross and the base grows",
       "500",
       {{"-800", futaLines({{2, "-300"}, {2, "-500"}}), "0", "-800", {"-800", "0"}},
        {"1000", futaLines({{2, "1000"}}), "0", "1000", {"1000"}}},
       "300"},
      {"a negative share on a first line above it goes whole to that line",
       "7000",
       {{"-500", futaLines({{2, "1000"}, {2, "-1500"}}), "0", "-500", {"-500", "0"}}},
       "7500"},
      {"a share larger than the lines' amounts is placed only as far as the lines take it",
       "7000",
       {{"5000", futaLines({{2, "3000"}, {3, "2000"}}), "0", "3000", {"3000", "0"}},
        {"2000", futaLines({{2, "2000"}}), "0", "2000", {"2000"}}},
       "2000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Decimal base = futaDec(c.base);
    for (const Paycheck& p : c.paychecks) {
      std::vector<cvnpr::FutaLine> lines = p.lines;
      EXPECT_EQ(cvnpr::GiveFutaShare(futaDec(p.gross), futaDec(p.futaWages), lines, base), futaDec(p.given)) << p.gross;
      ASSERT_EQ(lines.size(), p.lineShares.size());
      for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].futaWages, futaDec(p.lineShares[i])) << p.gross;
    }
    EXPECT_EQ(base, futaDec(c.left));
  }
}

TEST(QuarterFuta, RateOfAPaycheck) {
  EXPECT_EQ(cvnpr::PaycheckFutaRate(futaDec("42"), futaDec("7000")), futaDec("0.6"));
  EXPECT_EQ(cvnpr::PaycheckFutaRate(futaDec("6.01"), futaDec("1000")), futaDec("0.6"));
  EXPECT_EQ(cvnpr::PaycheckFutaRate(futaDec("5"), futaDec("0")), futaDec("0"));
  EXPECT_EQ(cvnpr::PaycheckFutaRate(futaDec("62"), futaDec("1000")), futaDec("6.2"));
}

TEST(QuarterFuta, SummaryByRate) {
  auto entry = [](const char* state, const char* rate, const char* qw, const char* qa, const char* yw, const char* ya) {
    return cvnpr::FutaRateEntry{state, futaDec(rate), futaDec(qw), futaDec(qa), futaDec(yw), futaDec(ya)};
  };
  {
    // states whose rates come out equal are summed into one line; no totals for one line
    const cvnpr::FutaSummary s = cvnpr::SummariseFuta(
        {entry("KY", "0.6", "1000", "6", "3000", "18"), entry("FL", "0.6", "500", "3", "500", "3"),
         entry("MA", "0.6", "0", "0", "0", "0")},
        futaDec("999"), futaDec("999"));
    ASSERT_EQ(s.lines.size(), 1u);
    EXPECT_EQ(s.lines[0].rate, futaDec("0.6"));
    EXPECT_EQ(s.lines[0].qtdWages, futaDec("1500"));
    EXPECT_EQ(s.lines[0].ytdAmount, futaDec("21"));
    EXPECT_FALSE(s.printTotals);
  }
  {
    // two rates: two lines in rate order and totals; wages owed at rate 0 stay under rate 0
    const cvnpr::FutaSummary s = cvnpr::SummariseFuta(
        {entry("OK", "2.1", "100", "2.1", "200", "4.2"), entry("KY", "0", "50", "0", "50", "0"),
         entry("KY", "0.6", "1000", "6", "1000", "6")},
        futaDec("0"), futaDec("0"));
    ASSERT_EQ(s.lines.size(), 3u);
    EXPECT_EQ(s.lines[0].rate, futaDec("0"));
    EXPECT_EQ(s.lines[0].qtdWages, futaDec("50"));
    EXPECT_EQ(s.lines[1].rate, futaDec("0.6"));
    EXPECT_EQ(s.lines[2].rate, futaDec("2.1"));
    EXPECT_TRUE(s.printTotals);
    EXPECT_EQ(s.totals.qtdWages, futaDec("1150"));
    EXPECT_EQ(s.totals.ytdAmount, futaDec("10.2"));
  }
  {
    // one entry: the report's FUTA columns at its rate, printed even when 0
    const cvnpr::FutaSummary s = cvnpr::SummariseFuta({entry("KY", "0.6", "0", "0", "0", "0")}, futaDec("7000"), futaDec("21000"));
    ASSERT_EQ(s.lines.size(), 1u);
    EXPECT_EQ(s.lines[0].qtdAmount, futaDec("42"));
    EXPECT_EQ(s.lines[0].ytdAmount, futaDec("126"));
    EXPECT_FALSE(s.printTotals);
    EXPECT_TRUE(cvnpr::SummariseFuta({entry("KY", "0.6", "0", "0", "0", "0")}, futaDec("0"), futaDec("0")).lines.size() == 1);
  }
  EXPECT_TRUE(cvnpr::SummariseFuta({}, futaDec("7000"), futaDec("7000")).lines.empty());
}

TEST(QuarterFuta, CountDayRule) {
  struct Case {
    int payPeriods, countDay, windowEnd;
  };
  for (const Case& c : std::vector<Case>{{52, 12, 18}, {26, 12, 25}, {24, 12, 26}, {12, 12, 28}, {0, 12, 11},
                                         {52, 30, 28}, {52, 1, 7}, {365, 1, 1}, {0, 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.payPeriods) + " pay periods, day " + std::to_string(c.countDay));
    EXPECT_EQ(cvnpr::CountDayWindowEnd(Decimal(c.payPeriods), c.countDay), c.windowEnd);
  }
  const std::uint8_t weekly = cvnpr::CountDayWindowEnd(Decimal(52), 12), monthly = cvnpr::CountDayWindowEnd(Decimal(12), 12);
  struct Worked {
    int day;
    std::uint8_t window;
    bool worked;
  };
  for (const Worked& w : std::vector<Worked>{{12, weekly, true}, {18, weekly, true}, {19, weekly, false},
                                             {11, weekly, false}, {28, monthly, true}, {29, monthly, false}}) {
    SCOPED_TRACE(w.day);
    EXPECT_EQ(cvnpr::WorkedOnCountDay(rt::date(3, w.day, 2026), 12, w.window), w.worked);
  }
  // a count day of 29 to 31 lets no one count
  for (int day = 29; day <= 31; ++day)
    EXPECT_FALSE(cvnpr::WorkedOnCountDay(rt::date(3, day, 2026), day, cvnpr::CountDayWindowEnd(Decimal(12), day)));
  EXPECT_FALSE(cvnpr::WorkedOnCountDay(0, 1, 28));
}

}  // namespace
