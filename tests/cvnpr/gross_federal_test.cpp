// Federal income tax by IRS Publication 15-T (2026), Worksheet 1A: a table of checks worked by hand on
// the publication's 2026 annual tables, then the worksheet as posting runs it (the employee's table,
// Form W-4 row, nonresident alien box and the year's amounts) on a check posted through Payroll
// Processing.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "cvnpr/setup/setup.h"
#include "platform/gross/federal.h"
#include "platform/rt/datetime.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"

namespace {

using rt::Decimal;
using suite::pay::FederalWorksheet;
using suite::pay::TaxBracket;

Decimal grossFedDec(const char* s) {
  Decimal d;
  EXPECT_TRUE(Decimal::parse(s, d)) << s;
  return d;
}

std::vector<TaxBracket> grossFedLines(std::initializer_list<std::pair<long, double>> lines) {
  std::vector<TaxBracket> out;
  for (auto [minimum, rate] : lines) out.push_back({Decimal(minimum), rate, 0, {}});
  return out;
}

// The annual percentage method tables of 2026 (IRS Publication 15-T (2026)): STANDARD schedules (a Form
// W-4 from 2019 or earlier, or from 2020 or later without Step 2 checked) and a Step 2 checkbox one.
const std::vector<TaxBracket> kGfSingle = grossFedLines(
    {{0, 0}, {7500, 10}, {19900, 12}, {57900, 22}, {113200, 24}, {209275, 32}, {263725, 35}, {648100, 37}});
const std::vector<TaxBracket> kGfMarried = grossFedLines(
    {{0, 0}, {19300, 10}, {44100, 12}, {120100, 22}, {230700, 24}, {422850, 32}, {531750, 35}, {788000, 37}});
const std::vector<TaxBracket> kGfHead = grossFedLines(
    {{0, 0}, {15550, 10}, {33250, 12}, {83000, 22}, {121250, 24}, {217300, 32}, {271750, 35}, {656150, 37}});
const std::vector<TaxBracket> kGfSingle2 = grossFedLines(
    {{0, 0}, {8050, 10}, {14250, 12}, {33250, 22}, {60900, 24}, {108938, 32}, {136163, 35}, {328350, 37}});

struct GrossFedWorksheetCase {
  const char* what;
  const char* wages;
  long periods;
  const std::vector<TaxBracket>* table;
  const char* tableAmount;  // line 1g
  bool before2020;
  const char* allowances;   // line 1j, at 4,300 each (line 1k)
  const char* credits;      // Step 3
  const char* otherIncome;  // Step 4(a)
  const char* deductions;   // Step 4(b)
  const char* nonresident;  // the annual amount added to a nonresident alien's wages
  const char* expected;     // worked by hand beside each case
};

// Each case: 1c = 1a x 1b (+ nonresident amount); 1i = 1c + 4(a) - (4(b) + 1g), or 1l = 1c - 1j x 4,300;
// 2g over the table; (2g - Step 3) / 1b, to the cent.
const GrossFedWorksheetCase kGrossFedWorksheetCases[] = {
    // 1,275.20 x 52 = 66,310.40 - 12,900 = 53,410.40; 2,480 + 12% x 9,310.40 = 3,597.248 / 52 = 69.178
    {"married 1,275.20 a week", "1275.20", 52, &kGfMarried, "12900", false, "0", "0", "0", "0", "0", "69.18"},
    // 1,311 x 52 = 68,172 - 8,600 = 59,572; 5,800 + 22% x 1,672 = 6,167.84 / 52 = 118.612
    {"single 1,311.00 a week", "1311.00", 52, &kGfSingle, "8600", false, "0", "0", "0", "0", "0", "118.61"},
    // 1,240 x 52 = 64,480 - 12,900 = 51,580; 2,480 + 12% x 7,480 = 3,377.60 / 52 = 64.954
    {"married 1,240.00 a week", "1240.00", 52, &kGfMarried, "12900", false, "0", "0", "0", "0", "0", "64.95"},
    // 66,310.40 + 10,000 - 12,900 = 63,410.40; 2,480 + 12% x 19,310.40 = 4,797.248 / 52 = 92.255
    {"nonresident alien, 10,000.00 added", "1275.20", 52, &kGfMarried, "12900", false, "0", "0", "0", "0", "10000",
     "92.25"},
    // the same year's wages paid every two weeks: 3,597.248 / 26 = 138.356
    {"married 2,550.40 every two weeks", "2550.40", 26, &kGfMarried, "12900", false, "0", "0", "0", "0", "0", "138.36"},
    // 68,172 + 5,200 - (2,600 + 8,600) = 62,172; 5,800 + 22% x 4,272 = 6,739.84; (6,739.84 - 2,000) / 52 = 91.151
    {"Steps 3, 4(a) and 4(b)", "1311.00", 52, &kGfSingle, "8600", false, "0", "2000", "5200", "2600", "0", "91.15"},
    // 500 x 52 = 26,000 - 8,600 = 17,400; 10% x 9,900 = 990; 990 - 4,000 < 0
    {"credits above the tax", "500.00", 52, &kGfSingle, "8600", false, "0", "4000", "0", "0", "0", "0.00"},
    // 300 x 52 = 15,600 + 0 - (20,000 + 8,600) < 0: adjusted wage 0
    {"deductions above the wages", "300.00", 52, &kGfSingle, "8600", false, "0", "0", "0", "20000", "0", "0.00"},
    // Step 2 checked (the checkbox table, line 1g 0): 68,172; 620 + 2,280 + 6,083 + 24% x 7,272 = 10,728.28 / 52
    {"single, Step 2 checked", "1311.00", 52, &kGfSingle2, "0", false, "0", "0", "0", "0", "0", "206.31"},
    // 68,172 - 8,600 = 59,572; 1,770 + 12% x 26,322 = 4,928.64 / 52 = 94.781
    {"head of household", "1311.00", 52, &kGfHead, "8600", false, "0", "0", "0", "0", "0", "94.78"},
    // 2019 or earlier, married, 2 allowances: 66,310.40 - 8,600 = 57,710.40; 2,480 + 12% x 13,610.40
    // = 4,113.248 / 52 = 79.101 (line 1g and Steps 3, 4 do not apply)
    {"Form W-4 of 2019, 2 allowances", "1275.20", 52, &kGfMarried, "12900", true, "2", "2000", "5000", "5000", "0",
     "79.10"},
    // 2019 or earlier, single, 1 allowance, nonresident 6,000: 26,000 + 6,000 - 4,300 = 27,700;
    // 1,240 + 12% x 7,800 = 2,176 / 52 = 41.846
    {"Form W-4 of 2019, nonresident alien", "500.00", 52, &kGfSingle, "8600", true, "1", "0", "0", "0", "6000",
     "41.85"},
    // no wages: nothing, whatever is added
    {"no wages", "0", 52, &kGfSingle, "8600", false, "0", "0", "0", "0", "10000", "0.00"},
};

TEST(GrossFederal, WorksheetOneATableOfCases) {
  for (const GrossFedWorksheetCase& k : kGrossFedWorksheetCases) {
    FederalWorksheet w;
    w.wages = grossFedDec(k.wages);
    w.periods = k.periods;
    w.brackets = *k.table;
    w.tableAmount = grossFedDec(k.tableAmount);
    w.form.before2020 = k.before2020;
    w.allowances = grossFedDec(k.allowances);
    w.allowanceAmount = grossFedDec("4300");
    w.form.credits = grossFedDec(k.credits);
    w.form.otherIncome = grossFedDec(k.otherIncome);
    w.form.deductions = grossFedDec(k.deductions);
    w.nonresidentAlien = grossFedDec(k.nonresident);
    EXPECT_EQ(suite::pay::federalWorksheet1A(w).toString(2), k.expected) << k.what;
  }
}

// ---- the worksheet as posting runs it ----------------------------------------------------------------

// A company keeping 2026's federal figures, the STANDARD married and single tables of 2026 with their
// line 1g amounts, and employees paid 40 hours a week through Payroll Processing.
class GrossFederalPosting : public BatchFixture {
 public:
  std::uint16_t single = 0, married = 0;

  void SetUp() override {
    BatchFixture::SetUp();
    for (db::File* f :
         {&PRTT.file(), &PRTI.file(), &PRFY.file(), &PRW4.file(), &PRTRD.file(), &GLT.file(), &PRP.file()})
      ASSERT_TRUE(co.open(*f));
    db::clear(PRFY.file());
    PRFY.Year = 2026;
    PRFY.SSRate = 6.2;
    PRFY.SSRate2 = 6.2;
    PRFY.SSLimit = 184500;
    PRFY.MCRate = 1.45;
    PRFY.AllowanceAmount = 4300;
    PRFY.NonresidentAlien = 10000;
    PRFY.NonresidentAlienOldW4 = 6000;
    ASSERT_TRUE(db::add(PRFY.file()));
    single = table("Single", 8600, kGfSingle);
    married = table("Married", 12900, kGfMarried);
    addBatch(1);
  }
  std::uint16_t table(const char* name, int line1g, const std::vector<TaxBracket>& lines) {
    db::clear(PRTT.file());
    EXPECT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
    PRTT.StateID = "US";
    PRTT.TableName = name;
    PRTT.StDedAmt = line1g;
    EXPECT_TRUE(db::add(PRTT.file()));
    const std::uint16_t id = PRTT.TableID;
    for (const TaxBracket& b : lines) {
      db::clear(PRTI.file());
      EXPECT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
      PRTI.TableID = id;
      PRTI.Minimum = b.minimum;
      PRTI.Rate = b.rate;
      EXPECT_TRUE(db::add(PRTI.file()));
    }
    return id;
  }
  // An employee paid `rate` an hour for 40 hours of the week ending `end`, on `table`.
  void paid(std::uint16_t id, double rate, std::uint16_t table, const std::function<void(PREMP_Record&)>& more = {}) {
    ASSERT_TRUE(co.addEmployee(id, "Worker", std::to_string(id), 1, [&](PREMP_Record& e) {
      e.PayPeriods = 52;
      e.RegularRate = rate;
      e.TaxTable = table;
      e.FICA = 1;
      if (more) more(e);
    }));
    const unsigned long ts = addEntry(1, id, end);
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, id, end));
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    PRTD.RegHours = rt::Decimal(40);
    ASSERT_TRUE(db::put(PRTD.file()));
  }
  void formW4(std::uint16_t id, int year, int credits, int otherIncome, int deductions) {
    db::clear(PRW4.file());
    PRW4.EmployeeID = id;
    PRW4.FormYear = static_cast<std::uint16_t>(year);
    PRW4.Credits = credits;
    PRW4.OtherIncome = otherIncome;
    PRW4.Deductions = deductions;
    ASSERT_TRUE(db::add(PRW4.file()));
  }
  bool post() {
    TAGQUE.free();
    TAGQUE->TAGPTR = 1;
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
    return POSTTYPE == data::PostDone;
  }
  PRTRANS_Record posted(std::uint16_t id) {
    PRTRANS_Record found{};
    db::clear(PRTR.file());
    PRTR.EmployeeID = id;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == id)
        if (!PRTR.Voided) found = PRTR.record();
    return found;
  }
};

// Each employee's check posted through Payroll Processing withholds the worksheet's figure for the
// employee's table, Form W-4 row, nonresident alien box and additional withholding.
TEST_F(GrossFederalPosting, PayrollProcessingWithholdsByTheWorksheet) {
  struct Case {
    std::uint16_t employee;
    const char* what;
    const char* expected;
  };
  // 31.88 x 40 = 1,275.20, 32.775 x 40 = 1,311.00 (the table of cases above works each figure).
  paid(11, 31.88, married);                                                  // 69.18
  paid(12, 32.775, single);                                                  // 118.61
  paid(13, 31.88, married, [](PREMP_Record& e) { e.NonresidentAlien = 1; });  // + the year's 10,000: 92.25
  paid(14, 32.775, single);
  formW4(14, 2026, 2000, 5200, 2600);                                        // Steps 3, 4(a), 4(b): 91.15
  paid(15, 31.88, married, [](PREMP_Record& e) { e.FedExempt = 2; });
  formW4(15, 2018, 2000, 5000, 5000);  // 2019 or earlier: 2 allowances at the year's 4,300, Steps ignored: 79.10
  paid(16, 31.88, married, [](PREMP_Record& e) { e.AdditionalFederal = 10; });  // Step 4(c): 69.18 + 10.00
  // A nonresident alien's 2019 form: 12.50 x 40 = 500; 26,000 + 6,000 - 4,300 = 27,700 over single: 41.85
  paid(17, 12.5, single, [](PREMP_Record& e) {
    e.NonresidentAlien = 1;
    e.FedExempt = 1;
  });
  formW4(17, 2019, 0, 0, 0);
  ASSERT_TRUE(post());
  const Case cases[] = {{11, "married 1,275.20", "69.18"},       {12, "single 1,311.00", "118.61"},
                        {13, "nonresident alien", "92.25"},       {14, "Steps 3, 4(a), 4(b)", "91.15"},
                        {15, "Form W-4 of 2018", "79.10"},        {16, "Step 4(c) 10.00", "79.18"},
                        {17, "nonresident alien, 2019 form", "41.85"}};
  for (const Case& k : cases) EXPECT_EQ(posted(k.employee).Federal.value().toString(2), k.expected) << k.what;
}

// Federal Tax Setup edits the check year's rates: 7 % typed as the employee's Social Security rate is
// what the next check withholds (33.875 x 40 = 1,355.00; 7 % of it 94.85, where 6.2 % was 84.01).
TEST_F(GrossFederalPosting, ARateTypedInFederalTaxSetupIsWithheld) {
  rt::setTestClock(rt::date(3, 2, 2026), rt::makeTime(9, 0));
  struct ClockBack {
    ~ClockBack() { rt::clearTestClock(); }
  } clockBack;
  ASSERT_TRUE(co.open(USL.file()));
  ui::Script s;
  s.on("UpdatePRFed").expect("?RatesYear", "Rates, wage limits and withholding amounts of 2026")
      .type("?SYS:SSRATE2", "7")
      .press("OK");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  paid(21, 33.875, single);
  ASSERT_TRUE(post());
  EXPECT_EQ(posted(21).SSWithheld.value().toString(2), "94.85");
}

}  // namespace
