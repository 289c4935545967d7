// Each locality on the wages its tax base names, on the localities the program carries for 2026: gross
// pay (Philadelphia), its state's wages (New York City, Oregon's transit tax, Pittsburgh's earned income
// tax) and the Medicare wages (Columbus), with the same three deductions: what each deduction's boxes,
// the state's rule and the locality's own rules let off. Employee 7, 40 hours at 25.00 = 1,000.00 a week
// (Pennsylvania his tax state), with a health plan of 45.00 (section 125: exempt from federal, Social
// Security, Medicare, state and, as a clerk ticked it for another city, local tax), a 401(k) deferral of
// 100.00 (W-2 box 12 D: exempt from federal, state and local tax) and an HSA of 35.00 (box 12 W: exempt
// from federal, Social Security, Medicare and state tax).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cvnpr/setup/carried_locals.h"
#include "cvnpr/setup/new_company.h"
#include "cvnpr/setup/published_year.h"
#include "platform/data/tables.h"
#include "platform/gross/entry.h"
#include "tests/cvnpr/state_tables_fixture.h"

namespace {

using rt::Decimal;

class GrossLocalBases : public GrossStateTables {
 public:
  void SetUp() override {
    GrossStateTables::SetUp();
    for (db::File* f : {&PRDS.file(), &PRLX.file(), &PRO.file(), &PRED.file()}) ASSERT_TRUE(co.open(*f));
    for (const char* id : {"PA", "NY", "OR", "OH"}) carriedState(id);
    for (const auto& [state, name] : {std::pair{"PA", "Philadelphia Res"}, std::pair{"PA", "Pittsburgh Nonres"},
                                      std::pair{"PA", "Pittsburgh Resident"}, std::pair{"NY", "New York City"},
                                      std::pair{"OR", "OR Statewide Transit"}, std::pair{"OR", "Multnomah County PFA"},
                                      std::pair{"OH", "Columbus"}})
      carriedLocality(state, name);
    db::clear(PRTT.file());
    PRTT.StateID = "PA";
    ASSERT_TRUE(db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID) && db::next(PRTT.file()));
    employee("PA", PRTT.TableID, 52, 0, 25);
    deduction(1, "Health", "", 45, [] { PRD.ExemptSS = PRD.ExemptMC = PRD.ExemptLocalTax = 1; });
    deduction(2, "401(k)", "D", 100, [] { PRD.ExemptLocalTax = 1; });
    deduction(3, "HSA", "W", 35, [] { PRD.ExemptSS = PRD.ExemptMC = 1; });
  }
  // The state's row and tables as a new company takes them from the program's carried figures.
  void carriedState(const char* id) {
    const cvnpr::PublishedState* published = cvnpr::PublishedStateOf(id, 2026);
    ASSERT_NE(published, nullptr) << id;
    std::string error;
    db::clear(PRS.file());
    ASSERT_TRUE(db::primeAutoNumber(PRS.KEYRECORDID));
    PRS.StateID = id;
    ASSERT_TRUE(cvnpr::ApplySetupFields(PRS.file(), published->options, error)) << error;
    PRS.UnempEmployerRate = 2.7;  // the company's own rate
    ASSERT_TRUE(db::add(PRS.file()));
    bool added = false;
    ASSERT_TRUE(cvnpr::AddPublishedStateTables(id, 2026, added, error)) << error;
  }
  static void carriedLocality(const char* state, const char* name) {
    std::string error;
    const cvnpr::CarriedLocalityFile* file = cvnpr::CarriedLocalitiesOf(state, 2026, error);
    ASSERT_NE(file, nullptr) << state << " " << error;
    const cvnpr::CarriedLocality* l = cvnpr::FindCarriedLocality(*file, name);
    ASSERT_NE(l, nullptr) << name;
    ASSERT_TRUE(cvnpr::AddCarriedLocality(*file, *l, "2180", error)) << error;
  }
  // A deduction of `amount` a check, exempt from federal and state tax and what `more` adds.
  static void deduction(std::uint16_t number, const char* name, const char* box12, int amount,
                        const std::function<void()>& more) {
    db::clear(PRD.file());
    PRD.DedNumber = number;
    PRD.Description = name;
    PRD.Type = "Flat Amount";
    PRD.Box12Code = box12;
    PRD.ExemptFedTax = PRD.ExemptStateTax = 1;
    more();
    ASSERT_TRUE(db::add(PRD.file()));
    db::clear(PRED.file());
    ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
    PRED.EmployeeID = 7;
    PRED.DedNumber = number;
    PRED.Priority = number;
    PRED.Rate = amount;
    ASSERT_TRUE(db::add(PRED.file()));
  }
  // A deduction's (kind "D") or pay type's ("P") own rule for a locality.
  static void rule(const char* kind, std::uint32_t number, const char* locality, bool exempt) {
    db::clear(PRLX.file());
    PRLX.Kind = kind;
    PRLX.Number = number;
    PRLX.LocalID = locality;
    PRLX.Exempt = exempt ? 1 : 0;
    ASSERT_TRUE(db::add(PRLX.file()));
  }
  // The week: 40 hours on one line carrying `first` (and `second`), with `more` lines after it.
  suite::pay::PayResult week(const char* first, const char* second = "", int hours = 40,
                             const std::vector<suite::pay::PayLine>& more = {}) {
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    suite::pay::PayLine l;
    l.regHours = Decimal(hours);
    l.locality = first;
    l.locality2 = second;
    in.lines.push_back(l);
    for (const suite::pay::PayLine& m : more) in.lines.push_back(m);
    suite::pay::PayResult r;
    EXPECT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    return r;
  }
  static std::string taxOf(const suite::pay::PayResult& r, const std::string& id) {
    for (const suite::pay::PayResult::Local& l : r.localities)
      if (l.id == id) return l.wages.toString(2) + "/" + l.tax.toString(2);
    return "none";
  }
};

// One deduction setup, each locality on its own base, each a line of 40 hours; the wages the locality
// took and its tax, worked from its publication.
TEST_F(GrossLocalBases, EachLocalityTaxesTheWagesItsBaseNames) {
  const struct Case {
    const char* locality;
    const char* expected;  // wages/tax
  } cases[] = {
      // Philadelphia (G): gross less the deductions whose "Local Tax" box is ticked, the health plan and
      // the 401(k): 1,000.00 - 45.00 - 100.00 = 855.00 x 3.74 % = 31.977: 31.98
      {"PHLR", "855.00/31.98"},
      // Pittsburgh (W, Pennsylvania's compensation): the health plan and the HSA out, the 401(k) in
      // (Pennsylvania taxes box 12 D), whatever the "Local Tax" boxes: 920.00 x 1 % = 9.20; resident 3 %:
      // 27.60
      {"PITN", "920.00/9.20"},
      {"PITR", "920.00/27.60"},
      // Columbus (M, qualifying wages): the Medicare wages, the health plan and the HSA out: 920.00 x 2.5 %
      // = 23.00
      {"CMH", "920.00/23.00"},
      // New York City (W, the New York wages): all three out: 820.00; single, Table A's weekly 96.15:
      // 723.85 x 52 = 37,640.20, from 25,012: 833.04 + 4.35 % x 12,628.20 = 1,382.3667 / 52 = 26.584: 26.58
      // (on the 1,000.00 of gross it would be 34.41)
      {"NYC", "820.00/26.58"},
      // Oregon's statewide transit tax (W, the Oregon wages): 820.00 x 0.1 % = 0.82 (on gross 1.00)
      {"ORSTT", "820.00/0.82"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locality);
    const suite::pay::PayResult r = week(c.locality);
    EXPECT_EQ(taxOf(r, c.locality), c.expected);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].localWages.toString(2) + "/" + r.lines[0].localWith.toString(2), c.expected);
    EXPECT_EQ(r.localWages.toString(2) + "/" + r.local.toString(2), c.expected);
  }
  // Multnomah County's Preschool for All (W) on a high earner, 40 h at 125.00 = 5,000.00: the Oregon
  // wages 5,000.00 - 180.00 = 4,820.00 x 52 = 250,640.00, 1.5 % above 200,000: 759.60 / 52 = 14.6077:
  // 14.61 (on gross 260,000: 900 / 52 = 17.31)
  employee("PA", PRTT.TableID, 52, 0, 125);
  EXPECT_EQ(taxOf(week("MCPFA"), "MCPFA"), "4820.00/14.61");
}

// A company with Philadelphia and Pittsburgh employees: the health plan's and the 401(k)'s "Local Tax"
// boxes, ticked for another city, are Philadelphia's rule too until each keeps its own rule for
// Philadelphia ("Taxed": the city taxes section 125 benefits and deferrals); Pittsburgh stays on
// Pennsylvania's rule. A line carrying both keeps each locality's wages on its slot.
TEST_F(GrossLocalBases, ADeductionsOwnRuleForALocalityComesBeforeItsBase) {
  rule("D", 1, "PHLR", false);
  rule("D", 2, "PHLR", false);
  // Philadelphia: 1,000.00 (the HSA keeps no "Local Tax" box) x 3.74 % = 37.40; Pittsburgh 920.00 x 1 %
  // = 9.20
  const suite::pay::PayResult r = week("PITN", "PHLR");
  EXPECT_EQ(taxOf(r, "PHLR"), "1000.00/37.40");
  EXPECT_EQ(taxOf(r, "PITN"), "920.00/9.20");
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(r.lines[0].locality + " " + r.lines[0].localWages.toString(2) + " " + r.lines[0].localWith.toString(2),
            "PITN 920.00 9.20");
  EXPECT_EQ(r.lines[0].locality2 + " " + r.lines[0].localWages2.toString(2) + " " + r.lines[0].localWith2.toString(2),
            "PHLR 1000.00 37.40");
  // The HSA's own rule taxing it in Pittsburgh (against Pennsylvania's rule): 1,000.00 - 45.00 = 955.00
  // x 1 % = 9.55
  rule("D", 3, "PITN", false);
  EXPECT_EQ(taxOf(week("PITN"), "PITN"), "955.00/9.55");
}

// A pay type's own rule for a locality, and its boxes by the base: a bonus of 200.00 on a second line
// (in the same locality), its type exempt from local tax and Medicare. Columbus (M) lets it off by its
// Medicare box; Philadelphia (G) by its "Local Tax" box, until its own rule for Philadelphia says taxed.
TEST_F(GrossLocalBases, APayTypesOwnRuleForALocalityComesBeforeItsBase) {
  db::clear(PRO.file());
  ASSERT_TRUE(db::primeAutoNumber(PRO.KEYRECORDID));
  PRO.Description = "Bonus";
  PRO.ExemptLocalTax = 1;
  PRO.ExemptMedicare = 1;
  ASSERT_TRUE(db::add(PRO.file()));
  const std::uint32_t bonus = PRO.RecordID;
  const auto withBonus = [&](const char* locality) {
    suite::pay::PayLine b;
    b.recordType = 3;
    b.amount = Decimal(200);
    b.otherPayId = bonus;
    b.locality = locality;
    return week(locality, "", 40, {b});
  };
  // Columbus: 1,200.00 - 80.00 (health, HSA) - 200.00 (the bonus) = 920.00 x 2.5 % = 23.00
  EXPECT_EQ(taxOf(withBonus("CMH"), "CMH"), "920.00/23.00");
  // Philadelphia: 1,200.00 - 145.00 (health, 401(k)) - 200.00 = 855.00: 31.98
  EXPECT_EQ(taxOf(withBonus("PHLR"), "PHLR"), "855.00/31.98");
  // its own rule for Philadelphia, taxed: 1,055.00 x 3.74 % = 39.457: 39.46; Columbus still 23.00
  rule("P", bonus, "PHLR", false);
  EXPECT_EQ(taxOf(withBonus("PHLR"), "PHLR"), "1055.00/39.46");
  EXPECT_EQ(taxOf(withBonus("CMH"), "CMH"), "920.00/23.00");
}

}  // namespace
