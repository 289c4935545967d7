// Foster's week ending 1/02/27 on a copy of the demonstration year, posted through Payroll Processing
// with the localities of his lines changed as a clerk would in the lines' tax codes: local tax follows
// the lines' localities, not the employee's locality rows.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/suite/posting.h"
#include "tests/cvnpr/demo_week_fixture.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"

namespace {

using rt::Decimal;

std::string glcMoney(const Decimal& d) { return d.toString(2); }

class GrossLocalsDemo : public DemoWeekFixture {
 protected:
  void SetUp() override { OpenDemoWeek({"PRDETAIL", "PRPRIORL"}); }
  // Foster's hour lines of the week, in the order entered, each with the localities `set` gives it.
  void localities(const std::function<void(std::size_t, PRTIMDET_Record&)>& set) {
    std::vector<std::uint32_t> ids;
    db::clear(PRTD.file());
    if (db::set(PRTD.file()))
      while (db::next(PRTD.file()))
        if (std::uint32_t(PRTD.TimesheetID) == timesheet_ && PRTD.RecordType == 1) ids.push_back(PRTD.DetailID);
    ASSERT_EQ(ids.size(), 5u);  // a line a day
    for (std::size_t i = 0; i < ids.size(); ++i) {
      PRTD.DetailID = ids[i];
      ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
      set(i, PRTD.record());
      ASSERT_TRUE(db::put(PRTD.file()));
    }
  }
  // The posted detail lines of a transaction: locality -> local tax, and the lines' local wages.
  static std::map<std::string, std::string> lineTaxes(std::int32_t trans, Decimal& wages) {
    std::map<std::string, Decimal> tax;
    db::clear(PRDET.file());
    PRDET.TransID = trans;
    if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
      while (db::next(PRDET.file()) && PRDET.TransID == trans) {
        if (!PRDET.Locality.clip().empty()) tax[PRDET.Locality.clip()] += PRDET.LocWith.value();
        if (!PRDET.Locality2.clip().empty()) tax[PRDET.Locality2.clip()] += PRDET.Loc2With.value();
        wages += PRDET.LocWages.value();
      }
    std::map<std::string, std::string> out;
    for (const auto& [id, t] : tax) out[id] = t.toString(2);
    return out;
  }
};

// His week: five days of 8 hours at 33.25 = 266.00 and 14.00 of taxable vacation fringe a day,
// 1,400.00 of local wages (the health plan's 45.00 is Louisville Metro's wages), 280.00 a line.
TEST_F(GrossLocalsDemo, LocalTaxFollowsTheLinesLocalities) {
  struct Case {
    const char* name;
    std::function<void(std::size_t, PRTIMDET_Record&)> set;
    const char* local;       // the check's local tax
    const char* localWages;  // the check's local wages
    std::map<std::string, std::string> byLocality;
  };
  const Case cases[] = {
      // As entered (his own locality on every line): 1,400.00 x 2.2 % = 30.80.
      {"his own locality", [](std::size_t, PRTIMDET_Record&) {}, "30.80", "1400.00", {{"LOU", "30.80"}}},
      // No line in Louisville: nothing, though his locality row stays.
      {"no line in Louisville",
       [](std::size_t, PRTIMDET_Record& l) { l.Locality = ""; l.Locality2 = ""; }, "0.00", "0.00", {}},
      // Three days at home (840.00 x 2.2 % = 18.48), two on a job under the non-resident rate
      // (560.00 x 1.45 % = 8.12): 26.60.
      {"two localities",
       [](std::size_t i, PRTIMDET_Record& l) { if (i >= 3) l.Locality = "LOUNR"; }, "26.60", "1400.00",
       {{"LOU", "18.48"}, {"LOUNR", "8.12"}}},
      // One day without a locality: 1,120.00 x 2.2 % = 24.64.
      {"one day without",
       [](std::size_t i, PRTIMDET_Record& l) { if (i == 0) l.Locality = ""; }, "24.64", "1120.00", {{"LOU", "24.64"}}},
      // Both localities on the last day: 1,400.00 x 2.2 % = 30.80, and 280.00 x 1.45 % = 4.06: 34.86;
      // that day's wages count once in the check's local wages.
      {"both on one line",
       [](std::size_t i, PRTIMDET_Record& l) { if (i == 4) l.Locality2 = "LOUNR"; }, "34.86", "1400.00",
       {{"LOU", "30.80"}, {"LOUNR", "4.06"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    localities(c.set);
    const PRTRANS_Record t = posted();
    ASSERT_NE(t.TransID, 0);
    EXPECT_EQ(glcMoney(t.Local.value()), c.local);
    EXPECT_EQ(glcMoney(t.LocalWages.value()), c.localWages);
    Decimal wages;
    EXPECT_EQ(lineTaxes(t.TransID, wages), c.byLocality);
    EXPECT_EQ(glcMoney(wages), c.localWages);
  }
}

// A hand check written with 20.00 of local tax, three days at home and two on a Louisville job: the
// tax is shared by the localities' wages (840.00 and 560.00 of 1,400.00: 12.00 and 8.00), and the
// year's locality rows hold each its own.
TEST_F(GrossLocalsDemo, AHandChecksLocalTaxIsSharedByItsLocalities) {
  localities([](std::size_t i, PRTIMDET_Record& l) { if (i >= 3) l.Locality = "LOUNR"; });
  PRTH.TimesheetID = timesheet_;
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  PRTH.Type = "H";
  PRTH.CheckNo = "7001";
  PRTH.CheckDate = rt::date(1, 1, 2027);
  PRTH.Local = Decimal(20);
  ASSERT_TRUE(db::put(PRTH.file()));
  const PRTRANS_Record t = posted();
  ASSERT_NE(t.TransID, 0);
  EXPECT_EQ(glcMoney(t.Local.value()), "20.00");
  Decimal wages;
  EXPECT_EQ(lineTaxes(t.TransID, wages), (std::map<std::string, std::string>{{"LOU", "12.00"}, {"LOUNR", "8.00"}}));
  const std::pair<const char*, const char*> rows[] = {{"LOU", "840.00/12.00"}, {"LOUNR", "560.00/8.00"}};
  for (const auto& [id, figures] : rows) {
    PRPL.EmployeeID = foster_;
    PRPL.LocalityID = id;
    PRPL.EarningsYear = 2027;
    ASSERT_TRUE(db::get(PRPL.KEYEMPLOYEELOCALITYYEAR)) << id;
    EXPECT_EQ(glcMoney(PRPL.YTDLocalGrossUser.value()) + "/" + glcMoney(PRPL.YTDLocalTaxUser.value()), figures) << id;
  }
}

}  // namespace
