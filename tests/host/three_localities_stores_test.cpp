// One Ohio employee taxed by three localities on the same wages: Columbus, where he works; Cleveland,
// where he lives, crediting Columbus' tax; and his school district. A company made from nothing takes
// the two cities the program carries by name and the clerk keys the school district; a week posted
// through Payroll Processing and paid, and the same pay on a hand check figured by its Retrieve: each
// locality's tax on each check, in the year's local figures and on the W-2 (the third locality on an
// additional W-2), and a void of each check gives all three back. On both stores.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/yearend/w2_figures.h"
#include "cvnpr/yearend/w2_forms.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "tests/host/host_test_util.h"
#include "tests/host/new_company_week.h"
#include "tests/host/payroll_steps.h"

namespace {

using rt::Decimal;

class HostThreeLocalities : public hosttest::NewCompanyStores {
 protected:
  HostThreeLocalities() : hosttest::NewCompanyStores("Three Localities Builders") {}
};

HOSTTEST_ON_BOTH_STORES(HostThreeLocalities);

// The school district the clerk keys in State Setup: an earned income base district of 1.50 % (Ohio
// Revised Code chapter 5748: its rate of the Ohio wages).
void threeLocSchoolDistrict() {
  db::clear(PRLO.file());
  PRLO.LocalID = "SDE";
  PRLO.StateID = "OH";
  PRLO.LocalName = "School District";
  PRLO.TaxBase = "W";
  PRLO.TaxType = 3;
  PRLO.Cumulative = 1;
  PRLO.WithholdingAccount = "2180";
  ASSERT_TRUE(db::add(PRLO.file()));
  db::clear(PRTI.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.LocalID = "SDE";
  PRTI.Rate = 1.5;
  ASSERT_TRUE(db::add(PRTI.file()));
}

// Each locality's tax on the posted check `trans`, from its detail lines' three slots as they were kept:
// "CMH 25.00, CLE 0.00, SDE 15.00".
std::string threeLocCheck(std::int32_t trans) {
  std::map<std::string, Decimal> tax;
  db::clear(PRDET.file());
  PRDET.TransID = trans;
  if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
    while (db::next(PRDET.file()) && PRDET.TransID == trans) {
      if (!PRDET.Locality.blank()) tax[PRDET.Locality.clip()] += PRDET.LocWith.value();
      if (!PRDET.Locality2.blank()) tax[PRDET.Locality2.clip()] += PRDET.Loc2With.value();
      if (!PRDET.Locality3.blank()) tax[PRDET.Locality3.clip()] += PRDET.Loc3With.value();
    }
  std::string out;
  for (const auto& [id, t] : tax) out += (out.empty() ? "" : ", ") + id + " " + t.toString(2);
  return out;
}

// The employee's yearly local figures of 2026, wages/tax by locality: "CLE 1000.00/0.00, ...".
std::string threeLocYear(std::uint16_t employee) {
  std::map<std::string, std::string> rows;
  db::clear(PRPL.file());
  PRPL.EmployeeID = employee;
  PRPL.EarningsYear = 2026;
  if (db::set(PRPL.KEYEMPLOYEEYEAR, PRPL.KEYEMPLOYEEYEAR))
    while (db::next(PRPL.file()) && PRPL.EmployeeID == employee && PRPL.EarningsYear == 2026)
      rows[PRPL.LocalityID.clip()] = PRPL.YTDLocalGrossUser.value().toString(2) + "/" + PRPL.YTDLocalTaxUser.value().toString(2);
  std::string out;
  for (const auto& [id, figures] : rows) out += (out.empty() ? "" : ", ") + id + " " + figures;
  return out;
}

// A W-2 setting of 2026 with the localities' boxes, its id in REPORTFILTER.
void threeLocW2Setting() {
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
  PRLIM.Report = cvnpr::kW2Report;
  PRLIM.ReportTitle = "Three localities";
  PRLIM.W2Year = 2026;
  PRLIM.ReportType = "A";
  PRLIM.StateFederal = "N";
  PRLIM.ReportBasedOn = "A";
  PRLIM.Orientation = "R";
  PRLIM.PrintOrder = "N";
  PRLIM.LocalTax = 1;
  PRLIM.JobTo = "Normal";
  ASSERT_TRUE(db::add(PRLIM.file()));
  REPORTFILTER = std::to_string(PRLIM.LimitID);
  fw::access(PRLIM.file()).Close();
}

}  // namespace

TEST_P(HostThreeLocalities, TheWorkCityTheResidenceCitysRemainderAndTheSchoolDistrictOnOneLine) {
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 13, 2026);
  rt::setTestClock(end - 1, rt::makeTime(9, 0));
  const hosttest::HostRun made =
      hosttest::runHost({"--new-company", folder_, "--name", "Three Localities Builders", "--state", "OH",
                         "--federal-id", "31-7654321", "--states", "OH=7", "--locals", "OH=Columbus, OH=Cleveland"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;

  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  cvnpr::DemoTables opened;
  ASSERT_TRUE(hosttest::openLocalityPostingTables(opened));
  ASSERT_NO_FATAL_FAILURE(hosttest::stateUnemployment("OH", 9000));
  ASSERT_NO_FATAL_FAILURE(threeLocSchoolDistrict());
  // He works in Columbus, lives in Cleveland (his Residence Locality) and in the school district: his three
  // default localities.
  ASSERT_NO_FATAL_FAILURE(hosttest::addHourlyEmployee(
      {.id = 1, .first = "Otto", .last = "Three", .ssn = 400800001, .state = "OH", .rate = 25.00, .county = "CMH"}));
  PRE.EmployeeID = 1;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.DefaultLocality2 = "CLE";
  PRE.ResidenceLocality = "CLE";
  PRE.DefaultLocality3 = "SDE";
  ASSERT_TRUE(db::put(PRE.file()));

  // 40 h x 25.00 = 1,000.00 (Ohio wages 1,000.00: no deduction). Columbus 2.5 % (Central Collection
  // Agency, Tax Rates 2026): 1,000.00 x 2.5 % = 25.00. Cleveland 2.5 %: 25.00, less its credit of 100 %
  // of Columbus' 25.00 = 25.00, at most its limit of 2.5 % x 1,000.00 = 25.00: 0.00 left. The school
  // district 1,000.00 x 1.5 % = 15.00. The check's local tax 25.00 + 0.00 + 15.00 = 40.00.
  ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch("Week ending 3/13/2026"));
  const std::uint16_t week = PRB.BatchID;
  ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(week, end, {1}));
  PRTD.EmployeeID = 1;
  ASSERT_TRUE(db::set(PRTD.KEYEMPLOYEEID, PRTD.KEYEMPLOYEEID) && db::next(PRTD.file()));
  EXPECT_EQ(PRTD.Locality.clip() + " " + PRTD.Locality2.clip() + " " + PRTD.Locality3.clip(), "CMH CLE SDE");
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch(week));
  ASSERT_TRUE(hosttest::firstCheck(1));
  EXPECT_EQ(PRTR.Local.value().toString(2), "40.00");
  EXPECT_EQ(threeLocCheck(PRTR.TransID), "CLE 0.00, CMH 25.00, SDE 15.00");
  ASSERT_NO_FATAL_FAILURE(hosttest::payFirstUnpaid(1, "1001", end));
  EXPECT_EQ(threeLocYear(1), "CLE 1000.00/0.00, CMH 1000.00/25.00, SDE 1000.00/15.00");

  // The same pay on a hand check: its Retrieve figures 40.00, which posting keeps locality by locality.
  const std::uint16_t hands = hosttest::addBatch("Hand checks");
  const std::uint32_t ts = hosttest::addEntry(hands, 1, end, "H");
  PRTH.CheckNo = "5001";
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_NO_FATAL_FAILURE(hosttest::addHoursLine(ts, 1, end - 1, 40, [] {
    cvnpr::LineRuleSettings s{'C'};
    cvnpr::ApplyEmployeeCodes(PRTD.record(), PRE.record(), s);
    PRTD.RecordType = 2;
    PRTD.RegEarnings = Decimal(1000);
    PRTD.Amount = Decimal(1000);
  }));
  EXPECT_EQ(hosttest::retrieveHandCheck(hands, ts), "");
  PRTH.TimesheetID = ts;
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  EXPECT_EQ(PRTH.Local.value().toString(2), "40.00");
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch(hands));
  PRTR.EmployeeID = 1;
  PRTR.CheckNo = "5001";
  ASSERT_TRUE(db::get(PRTR.KEYEMPLOYEECHECK));
  EXPECT_EQ(PRTR.Local.value().toString(2), "40.00");
  EXPECT_EQ(threeLocCheck(PRTR.TransID), "CLE 0.00, CMH 25.00, SDE 15.00");
  // The year: two checks of 1,000.00: Columbus 50.00, Cleveland 0.00, the district 30.00.
  EXPECT_EQ(threeLocYear(1), "CLE 2000.00/0.00, CMH 2000.00/50.00, SDE 2000.00/30.00");

  // The W-2 figures of the year: a local line of each (boxes 18, 19, 20).
  {
    cvnpr::W2Figures w;
    ASSERT_TRUE(cvnpr::W2FiguresOf(1, 2026, w));
    std::map<std::string, std::string> lines;
    for (const cvnpr::W2LocalLine& l : w.locals) lines[l.locality] = l.wages.toString(2) + "/" + l.tax.toString(2);
    EXPECT_EQ(lines, (std::map<std::string, std::string>{
                         {"CLE", "2000.00/0.00"}, {"CMH", "2000.00/50.00"}, {"SDE", "2000.00/30.00"}}));
  }
  // The forms: two localities on his W-2 and the third on the additional W-2 made for it, which reports
  // no federal figure again.
  {
    ASSERT_NO_FATAL_FAILURE(threeLocW2Setting());
    std::string why;
    ASSERT_TRUE(cvnpr::BuildW2Queue(&why)) << why;
    cvnpr::BuildAdditionalW2s();
    std::vector<const cvnpr::W2Row*> his;
    for (const cvnpr::W2Row& r : cvnpr::W2Module().W2Queue)
      if (r.W2EMPLOYEEID == 1) his.push_back(&r);
    ASSERT_EQ(his.size(), 2u);
    std::map<std::string, std::string> boxes;
    for (const cvnpr::W2Row* r : his)
      for (const cvnpr::W2Line* l : {&r->lineA, &r->lineB})
        if (!l->localName.empty()) boxes[l->localName] = l->localWages.toString(2) + "/" + l->localTax.toString(2);
    EXPECT_EQ(boxes.size(), 3u);
    EXPECT_EQ(his[0]->W2BOX[1].toString(2), "2000.00");
    EXPECT_TRUE(his[1]->W2BOX[1].isZero());
    EXPECT_FALSE(his[0]->lineB.localName.empty());
    EXPECT_FALSE(his[1]->lineA.localName.empty());
    std::string third;
    for (const auto& [name, figures] : boxes) third += name + " " + figures + "; ";
    EXPECT_NE(third.find("2000.00/30.00"), std::string::npos) << third;
    EXPECT_NE(third.find("2000.00/50.00"), std::string::npos) << third;
    EXPECT_NE(third.find("2000.00/0.00"), std::string::npos) << third;
  }

  // A void of each check gives each locality its tax back: the paycheck first, then the hand check.
  const std::uint16_t voids = hosttest::addBatch("Voids");
  ASSERT_TRUE(hosttest::postVoid(voids, 1, "1001", end));
  EXPECT_EQ(threeLocYear(1), "CLE 1000.00/0.00, CMH 1000.00/25.00, SDE 1000.00/15.00");
  ASSERT_TRUE(hosttest::postVoid(voids, 1, "5001", end));
  EXPECT_EQ(threeLocYear(1), "CLE 0.00/0.00, CMH 0.00/0.00, SDE 0.00/0.00");
  session.stop();
}
