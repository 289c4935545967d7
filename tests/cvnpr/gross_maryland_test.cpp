// Maryland as the program carries it (cvnpr/setup/states/2026/MD.txt), figured as a check figures it by
// its own unit (platform/gross/states/maryland.cpp): the state's percentage method and the county of
// the employee's MW507 on the same taxable amount, withheld together. Each case worked by hand beside it.
#include "cvnpr/checks/demo_year.h"
#include "cvnpr/setup/published_year.h"
#include "platform/gross/certificates.h"
#include "platform/gross/states/maryland.h"
#include "tests/cvnpr/state_tables_fixture.h"

namespace {

using rt::Decimal;

class GrossMaryland : public GrossStateTables {
 protected:
  void SetUp() override {
    GrossStateTables::SetUp();
    ASSERT_TRUE(co.open(PRSC.file()));
    const cvnpr::PublishedState* p = cvnpr::PublishedStateOf("MD", 2026);
    ASSERT_NE(p, nullptr);
    std::string error;
    db::clear(PRS.file());
    PRS.StateID = "MD";
    ASSERT_TRUE(cvnpr::ApplySetupFields(PRS.file(), p->options, error)) << error;
    PRS.UnempEmployerRate = 2.0;
    ASSERT_TRUE(db::add(PRS.file()));
    ASSERT_TRUE(cvnpr::AddDemoSetupRows(p->tables, error)) << error;
  }
  // Employee 7's MW507: the county of residence (blank: none given), the exemptions, "exempt".
  void mw507(const char* county, int exemptions, bool exempt = false) {
    db::clear(PRSC.file());
    PRSC.EmployeeID = 7;
    PRSC.StateID = "MD";
    while (db::get(PRSC.KEYEMPLOYEESTATE)) ASSERT_TRUE(db::del(PRSC.file()));
    suite::pay::StateCertificate c;
    c.state = "MD";
    c.filingStatus = county;
    c.allowances[0] = exemptions;
    c.exempt = exempt;
    EXPECT_FALSE(suite::pay::certificateProblem(suite::pay::stateCertificateForm("MD"), c));
    db::clear(PRSC.file());
    PRSC.EmployeeID = 7;
    PRSC.StateID = "MD";
    suite::pay::certificateToRecord(c);
    ASSERT_TRUE(db::add(PRSC.file()));
  }
};

// The employee's county chooses the local lines of his table: its number is its place on the MW507's
// list; a county the form does not list is none.
TEST(GrossMarylandCounties, TheMw507NamesTheCounty) {
  EXPECT_EQ(suite::pay::marylandCountyNumber("Allegany"), 1);
  EXPECT_EQ(suite::pay::marylandCountyNumber("montgomery"), 16);
  EXPECT_EQ(suite::pay::marylandCountyNumber("Prince George's"), 17);
  EXPECT_EQ(suite::pay::marylandCountyNumber("Nonresident"), 25);
  EXPECT_EQ(suite::pay::marylandCountyNumber(""), 0);
  EXPECT_EQ(suite::pay::marylandCountyNumber("Fairfax"), 0);
  suite::pay::StateCertificate c;
  c.state = "MD";
  c.filingStatus = "Fairfax";
  const suite::pay::CertificateProblem p = suite::pay::certificateProblem(suite::pay::stateCertificateForm("MD"), c);
  ASSERT_TRUE(p);
  EXPECT_NE(p.message.find("\"County of Residence\""), std::string::npos) << p.message;
}

// Maryland Employer Withholding Guide, percentage method (2026): the annual wages less the flat standard
// deduction (3,400 single; 6,850 joint, head of household or surviving spouse, the Married table) and
// 3,200 an exemption; the state's "$X plus Y % of
// the excess" and the county's rate of the same amount; the sum over the periods, to the cent. No
// federal tax nor FICA on these checks (the fixture's employee); weekly pay.
TEST_F(GrossMaryland, StateAndCountyOnTheSameTaxableAmount) {
  struct Case {
    const char* what;
    std::uint16_t table;
    const char* county;  // nullptr: no MW507 (the employee's state exemptions count)
    int exemptions, hours;
    double rate;
    const char* expected;
  } cases[] = {
      // 52,000 - 3,400 - 3,200 = 45,400; 90 + 4.75 % x 42,400 = 2,104.00; Montgomery 3.2 % = 1,452.80;
      // 3,556.80 / 52 = 68.40
      {"single, Montgomery, one exemption, 1,000.00", 121, "Montgomery", 1, 40, 25, "68.40"},
      // the same in Kent, 3.30 % from 2026: 1,498.20; 3,602.20 / 52 = 69.273: 69.27
      {"single, Kent, one exemption, 1,000.00", 121, "Kent", 1, 40, 25, "69.27"},
      // the same without a county: the state alone, 2,104.00 / 52 = 40.462: 40.46
      {"single, no MW507, one state exemption, 1,000.00", 121, nullptr, 1, 40, 25, "40.46"},
      // 83,200 - 3,400 = 79,800; 90 + 4.75 % x 76,800 = 3,738.00; Anne Arundel single: 1,350 + 2.94 % x
      // 29,800 = 2,226.12; 5,964.12 / 52 = 114.695: 114.69
      {"single, Anne Arundel above 50,000, 1,600.00", 121, "Anne Arundel", 0, 40, 40, "114.69"},
      // 130,000 - 6,850 - 6,400 = 116,750; 90 + 4.75 % x 113,750 = 5,493.125; Frederick joint: 2,625 +
      // 2.96 % x 16,750 = 3,120.80; 8,613.925 / 52 = 165.652: 165.65
      {"married, Frederick, two exemptions, 2,500.00", 122, "Frederick", 2, 50, 50, "165.65"},
      // 52,000 - 6,850 - 3,200 = 41,950; 90 + 4.75 % x 38,950 = 1,940.125; Montgomery 3.2 % = 1,342.40;
      // 3,282.525 / 52 = 63.125: 63.13 (the single deduction's 68.40: 5.27 more)
      {"married, Montgomery, one exemption, 1,000.00", 122, "Montgomery", 1, 40, 25, "63.13"},
      // 624,000 - 3,400 = 620,600; 27,135 + 6.25 % x 120,600 = 34,672.50; the nonresident 2.25 % =
      // 13,963.50; 48,636.00 / 52 = 935.308: 935.31
      {"single, nonresident above 500,000, 12,000.00", 121, "Nonresident", 0, 50, 240, "935.31"},
      // 1,300,000 - 6,850 = 1,293,150; 69,822.50 + 6.5 % x 93,150 = 75,877.25; Baltimore City 3.2 % =
      // 41,380.80; 117,258.05 / 52 = 2,254.962: 2,254.96
      {"married, Baltimore City above 1,200,000, 25,000.00", 122, "Baltimore City", 0, 50, 500, "2254.96"},
      // 7,800 - 3,400 - 6,400 below 0: nothing
      {"single, Talbot, two exemptions, 150.00", 121, "Talbot", 2, 20, 7.5, "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("MD", c.table, 52, c.county ? 0 : c.exemptions, c.rate);
    db::clear(PRSC.file());
    PRSC.EmployeeID = 7;
    PRSC.StateID = "MD";
    while (db::get(PRSC.KEYEMPLOYEESTATE)) ASSERT_TRUE(db::del(PRSC.file()));
    if (c.county) mw507(c.county, c.exemptions);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
  // "Exempt" on the MW507 withholds neither tax.
  employee("MD", 121, 52, 0, 25);
  mw507("Montgomery", 1, true);
  EXPECT_EQ(stateTax(40), "0.00");
}

// A table keyed by hand without the counties' lines cannot withhold the county the MW507 names: the
// check is refused naming the employee, the table and the county, not figured with the state's tax alone.
TEST_F(GrossMaryland, ACountyTheTableLacksStopsTheCheck) {
  table(9, "MD", "MD by hand", {{0, 4.75}}, [] { PRTT.StDedAmt = 3350; PRTT.Exemption1 = 3200; });
  employee("MD", 9, 52, 0, 25);
  mw507("Howard", 0);
  suite::pay::EntryInput in;
  in.employee = 7;
  in.checkDate = end;
  suite::pay::PayLine l;
  l.regHours = Decimal(40);
  in.lines.push_back(l);
  suite::pay::PayResult r;
  EXPECT_FALSE(suite::pay::computeEntry(in, r));
  EXPECT_NE(r.missing.find("state MD: the withholding table 9 (\"MD by hand\") has no local tax of the county "
                           "\"Howard\" the employee's MW507 names"),
            std::string::npos)
      << r.missing;
  // No county given: the state's tax alone, 52,000 - 3,350 = 48,650 x 4.75 % = 2,310.875 / 52 = 44.44.
  mw507("", 0);
  EXPECT_EQ(stateTax(40), "44.44");
}

}  // namespace
