// Nebraska as the program carries it (cvnpr/setup/states/2026/NE.txt), by the common calculator:
// Circular EN's percentage method with the W-4N's allowances, and the special withholding minimum
// (nebraska.cpp). Each case worked by hand beside it.
#include "cvnpr/batches/batch_work.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/fiscal_year.h"
#include "platform/rt/errors.h"
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

class GrossNebraska : public CarriedStateTables {
 protected:
  // The state's setup as the program carries it for 2026, its tables under their carried numbers.
  void SetUp() override {
    CarriedStateTables::SetUp();
    ASSERT_NO_FATAL_FAILURE(carried("NE"));
  }
};

// Circular EN (2026), percentage method: the annual wages less 2,440 an allowance; the status's table
// "$X plus Y % of the excess" (the table's own $X); over the periods, to the cent. No federal tax nor
// FICA on these checks.
TEST_F(GrossNebraska, PercentageMethodByTheCarriedTables) {
  struct Case {
    const char* what;
    std::uint16_t table;
    int periods, allowances, hours;
    double rate;
    const char* expected;
  } cases[] = {
      // 52,000 - 2,440 = 49,560; 1,343.55 + 4.48 % x 9,430 = 1,766.014 / 52 = 33.962: 33.96
      {"single, one allowance, weekly 1,000.00", 128, 52, 1, 40, 25, "33.96"},
      // 130,000 - 4,880 = 125,120; 2,932.22 + 4.6 % x 42,200 = 4,873.42 / 52 = 93.719: 93.72
      {"married, two allowances, weekly 2,500.00", 129, 52, 2, 50, 50, "93.72"},
      // 5,200; 2.26 % x 1,770 = 40.002 / 52 = 0.769: 0.77
      {"single, no allowance, weekly 100.00", 128, 52, 0, 10, 10, "0.77"},
      // 41,600 - 7,320 = 34,280; married 733.29 + 4.21 % x 1,880 = 812.438 / 26 = 31.248: 31.25
      {"married, three allowances, biweekly 1,600.00", 129, 26, 3, 80, 20, "31.25"},
      // 20,800 - 2,440 = 18,360, married from 13,010: 108.93 + 3.22 % x 5,350 = 281.20 / 52 = 5.408: 5.41
      {"married, one allowance, weekly 400.00", 129, 52, 1, 40, 10, "5.41"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("NE", c.table, c.periods, c.allowances, c.rate);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// The special withholding minimum: where the formula withholds less than 1.5 % of the wages, at least
// half of what the table withholds for a single employee claiming one allowance (married: two), unless
// the employee has justified lower withholding (the W-4N's "Lower Withholding Justified"); a formula's
// figure of 1.5 % or more stands. Circular EN's tables as carried; weekly; no federal tax nor FICA.
TEST_F(GrossNebraska, TheSpecialWithholdingMinimum) {
  struct Case {
    const char* what;
    std::uint16_t table;
    int allowances, justified, hours;
    double rate;
    const char* expected;
  } cases[] = {
      // ten allowances: 48,412 - 24,400 = 24,012; 560.35 + 4.21 % x 2,202 = 653.0542 / 52 = 12.56, below
      // 1.5 % of 931.00 (13.965). One allowance: 48,412 - 2,440 = 45,972; 1,343.55 + 4.48 % x 5,842 =
      // 1,605.2716 / 52 = 30.87; half: 15.435: 15.44, above 12.56
      {"single, ten allowances, 931.00", 128, 10, 0, 1, 931, "15.44"},
      // the same employee who has justified lower withholding: 12.56
      {"single, ten allowances, lower withholding justified", 128, 10, 1, 1, 931, "12.56"},
      // two allowances: 48,412 - 4,880 = 43,532; 1,343.55 + 4.48 % x 3,402 = 1,495.9596 / 52 = 28.77,
      // above the 15.44
      {"single, two allowances, 931.00", 128, 2, 0, 1, 931, "28.77"},
      // married, twelve allowances: 62,400 - 29,280 = 33,120; 733.29 + 4.21 % x 720 = 763.602 / 52 =
      // 14.68. Two allowances: 62,400 - 4,880 = 57,520; 1,491.09 + 4.35 % x 7,120 = 1,800.81 / 52 = 34.63;
      // half: 17.315: 17.32 (14.68 below 1.5 % of 1,200.00, 18.00)
      {"married, twelve allowances, 1,200.00", 129, 12, 0, 40, 30, "17.32"},
      // seventeen allowances: 1,634.62 x 52 = 85,000.24 - 41,480 = 43,520.24; 1,343.55 + 4.48 % x 3,390.24
      // = 1,495.4328 / 52 = 28.7583: 28.76, not below 1.5 % of 1,634.62 (24.5193): it stands, though half
      // the one-allowance figure is more (85,000.24 - 2,440 = 82,560.24; 2,922.30 + 4.6 % x 7,190.24 =
      // 3,253.051 / 52 = 62.56; half 31.28)
      {"single, seventeen allowances, 1,634.62", 128, 17, 0, 1, 1634.62, "28.76"},
      // the same pay with forty allowances: 85,000.24 - 97,600: nothing; 0.00 below 24.5193: the minimum
      // 31.28
      {"single, forty allowances, 1,634.62", 128, 40, 0, 1, 1634.62, "31.28"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("NE", c.table, 52, 0, c.rate);
    certificate("NE", [&] {
      PRSC.Allowances1 = static_cast<std::int16_t>(c.allowances);
      PRSC.Allowances2 = static_cast<std::int16_t>(c.justified);
    });
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// A table keeping the minimum without the rate below which it applies cannot say whether it applies:
// the posting stops, naming the employee, the state and the line the table lacks.
TEST_F(GrossNebraska, AMinimumWithoutItsRateStopsTheCheck) {
  employee("NE", 128, 52, 17, 1634.62);
  dropLines(128, 131);
  EXPECT_EQ(refusal(1),
            "Employee 7 (Ann Smith): state NE: the Nebraska table \"Single\" has the special withholding minimum "
            "(type 130) but not the special withholding rate below which it applies (type 131), as the carried "
            "Nebraska tables have");
}

// The same table on a posted week: the posting stops, writes nothing, and says which employee, which
// state and which line, on the screen and in the runtime's error.
TEST_F(GrossNebraska, AMinimumWithoutItsRateStopsThePostingNamingItOnScreenAndInTheError) {
  for (db::File* f : {&PRTF.file(), &GLT.file(), &PRP.file(), &PRPS.file()}) ASSERT_TRUE(co.open(*f));
  ASSERT_TRUE(testfx::AddFiscalYear(2026));
  struct ClockBack {
    ~ClockBack() { rt::clearTestClock(); }
  } clockBack;
  rt::setTestClock(end, rt::makeTime(9, 0));
  employee("NE", 128, 52, 17, 40);
  dropLines(128, 131);
  addBatch(1);
  const unsigned long ts = addEntry(1, 7, end);
  addLine(ts, 7, end - 1);
  TAGQUE.free();
  TAGQUE->TAGPTR = 1;
  TAGQUE.add();
  cvnpr::PostingWindow window;
  window.untagAll = [] { TAGQUE.free(); };
  window.resetWindow = [] {};
  ui::Script s;
  s.answer("Missing Setup", "Ok");
  bool posted = true;
  std::string error;   // the runtime's error of the thread that posted, once the posting returned
  s.run([&] {
    PRB.BatchID = 1;
    db::get(PRB.KEYBATCHID);
    posted = cvnpr::PostTaggedBatches(window);
    error = rt::error();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_FALSE(posted);
  const std::string why =
      "Employee 7 (Ann Smith): state NE: the Nebraska table \"Single\" has the special withholding minimum (type "
      "130) but not the special withholding rate below which it applies (type 131), as the carried Nebraska tables have";
  EXPECT_TRUE(s.shown(why)) << s.failure();
  EXPECT_EQ(error, "The posting stopped: " + why + ".");
  EXPECT_EQ(db::records(PRTR.file()), 0);
}

}  // namespace
