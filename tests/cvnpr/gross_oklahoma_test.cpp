// Oklahoma's settings of a table (states/common.cpp): the federal marital status's standard deduction and
// the cutoff with its percentage, on tables keyed from the Oklahoma Tax Commission's Packet OW-2
// (2026) and on a plain table, each case worked by hand beside it.
#include "platform/gross/certificates.h"
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

class GrossOklahoma : public CarriedStateTables {};

// Oklahoma Tax Commission, Packet OW-2 (2026): the annual brackets (they hold the standard deduction)
// and 1,000 for each allowance, as a new company receives them; the tax rounded to the whole dollar. The
// cases are worked on the packet's percentage method for a monthly payroll (83.33 for each allowance;
// single: 2.5 % over 842, 2.40 plus 3.5 % over 938, 9.10 plus 4.5 % over 1,129; married: 2.5 % over
// 1,683, 4.79 plus 3.5 % over 1,875, 18.21 plus 4.5 % over 2,258), which the annual lines must give.
TEST_F(GrossOklahoma, ByTheOw2PercentageMethod) {
  state("OK", true);
  table(31, "OK", "Single", {{0, 0}, {10100, 2.5}, {11250, 3.5}, {13550, 4.5}}, [] { PRTT.Exemption1 = 1000; });
  table(32, "OK", "Married", {{0, 0}, {20200, 2.5}, {22500, 3.5}, {27100, 4.5}}, [] { PRTT.Exemption1 = 1000; });
  struct Case {
    const char* what;
    std::uint16_t table;
    int allowances, hours;
    double rate;
    const char* expected;
  } cases[] = {
      // 3,000.00 - 83.33 = 2,916.67; 9.10 + 4.5 % x (2,916.67 - 1,129) = 89.545, to the dollar: 90
      // (by the annual lines: 36,000 - 1,000 = 35,000; 28.75 + 80.50 + 965.25 = 1,074.50 / 12 = 89.54)
      {"single, monthly 3,000.00, one allowance", 31, 1, 100, 30, "90.00"},
      // 5,000.00: 18.21 + 4.5 % x (5,000 - 2,258) = 141.60, to the dollar: 142
      // (60,000: 57.50 + 161.00 + 1,480.50 = 1,699.00 / 12 = 141.58)
      {"married, monthly 5,000.00, no allowance", 32, 0, 100, 50, "142.00"},
      // 900.00 - 2 x 83.33 = 733.34, under 842: nothing (10,800 - 2,000 = 8,800, under 10,100)
      {"single, monthly 900.00, two allowances", 31, 2, 30, 30, "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("OK", c.table, 12, c.allowances, c.rate);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// The same packet keyed the other way: tables that name the federal marital status ("Use Standard
// Deduction Amount for which federal marital status?") with Oklahoma's own standard deduction of that
// status as their annual amount (6,350 single, 12,700 married) and the brackets above it (2.5 % from
// 3,750, 3.5 % from 4,900, 4.5 % from 7,200; married 7,500, 9,800, 14,400: the packet's annual lines
// less the deduction), while the company record keeps the federal 16,100 and 32,200, which the packet
// never deducts. The packet's cases come out as above.
TEST_F(GrossOklahoma, ByTheFederalMaritalStatusOption) {
  state("OK", true);
  db::clear(SYS.file());
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  SYS.SINGLESTDDEDUCTION = 16100;
  SYS.MARRIEDSTDDEDUCTION = 32200;
  ASSERT_TRUE(db::put(SYS.file()));
  table(33, "OK", "Single", {{0, 0}, {3750, 2.5}, {4900, 3.5}, {7200, 4.5}}, [] {
    PRTT.Exemption1 = 1000;
    PRTT.FederalMaritalStatus = "S";
    PRTT.StDedAmt = 6350;
  });
  table(34, "OK", "Married", {{0, 0}, {7500, 2.5}, {9800, 3.5}, {14400, 4.5}}, [] {
    PRTT.Exemption1 = 1000;
    PRTT.FederalMaritalStatus = "M";
    PRTT.StDedAmt = 12700;
  });
  struct Case {
    const char* what;
    std::uint16_t table;
    int allowances, hours;
    double rate;
    const char* expected;
  } cases[] = {
      // 36,000 - 1,000 - 6,350 = 28,650: 28.75 + 80.50 + 965.25 = 1,074.50 / 12 = 89.54: 90
      {"single, monthly 3,000.00, one allowance", 33, 1, 100, 30, "90.00"},
      // 60,000 - 12,700 = 47,300: 57.50 + 161.00 + 1,480.50 = 1,699.00 / 12 = 141.58: 142
      {"married, monthly 5,000.00, no allowance", 34, 0, 100, 50, "142.00"},
      // 10,800 - 2,000 - 6,350 = 2,450, under 3,750: nothing
      {"single, monthly 900.00, two allowances", 33, 2, 30, 30, "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("OK", c.table, 12, c.allowances, c.rate);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// The settings on a plain table (5 % from 0, one exemption of 1,000.00), a 1,000.00 week, while the
// company record keeps the federal 16,100 and 32,200.
TEST_F(GrossOklahoma, TheSettingsOnAPlainTable) {
  state("OK", false);
  db::clear(SYS.file());
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  SYS.SINGLESTDDEDUCTION = 16100;
  SYS.MARRIEDSTDDEDUCTION = 32200;
  ASSERT_TRUE(db::put(SYS.file()));
  auto plain = [](const char* status, long deduction, long cutoff, double over) {
    return [=] {
      PRTT.Exemption1 = 1000;
      PRTT.FederalMaritalStatus = status;
      PRTT.StDedAmt = deduction;
      PRTT.AddTableMaximum = cutoff;
      PRTT.AddPercentOverMax = over;
    };
  };
  table(35, "OK", "Single, no amount", {{0, 5}}, plain("S", 0, 0, 0));
  table(36, "OK", "Married, no amount", {{0, 5}}, plain("M", 0, 0, 0));
  table(37, "OK", "Single, own amount", {{0, 5}}, plain("S", 6350, 0, 0));
  table(38, "OK", "Cutoff", {{0, 5}}, plain("", 2000, 40000, 1));
  struct Case {
    const char* what;
    std::uint16_t table;
    const char* expected;
  } cases[] = {
      // no amount of its own: the company record's single deduction, 16,100:
      // (52,000 - 16,100 - 1,000) x 5 % = 1,745 / 52 = 33.56
      {"the federal marital status's standard deduction", 35, "33.56"},
      // married: (52,000 - 32,200 - 1,000) x 5 % = 940 / 52 = 18.08
      {"the married status's", 36, "18.08"},
      // the table's own amount, 6,350, not the company's 16,100: (52,000 - 6,350 - 1,000) x 5 % = 2,232.50 / 52 = 42.93
      {"the marital status's own amount kept by the table", 37, "42.93"},
      // 52,000 - 2,000 - 1,000 = 49,000: 40,000 by the lines at 5 % = 2,000, the 9,000 above at 1 % = 90:
      // 2,090 / 52 = 40.19
      {"a cutoff with a percentage over it", 38, "40.19"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("OK", c.table, 52, 1, 25);
    EXPECT_EQ(stateTax(40), c.expected);
  }
}

// The OK-W-4 by the tables the program carries for 2026: its line 5 allowances in place of the
// employee's own count, its status withheld on the table the employee's State tab names (Married, but
// withhold at higher Single rate, on Single), line 6 added after the rounding to the dollar, line 7
// withholds nothing.
TEST_F(GrossOklahoma, TheOkW4OnTheCarriedTables) {
  carried("OK");
  const suite::pay::StateCertificateForm& w4 = suite::pay::stateCertificateForm("OK");
  EXPECT_EQ(w4.form, "OK-W-4");
  ASSERT_TRUE(w4.has(suite::pay::CertificateField::FilingStatus));
  EXPECT_EQ(w4.entry(suite::pay::CertificateField::FilingStatus)->choices,
            (std::vector<std::string>{"Single", "Married", "Married at Single"}));
  struct Case {
    const char* what;
    std::uint16_t table;
    int periods, hours;
    double rate;
    std::function<void()> okw4;
    const char* expected;
  } cases[] = {
      // 52,000 - 1,000 = 51,000: 2.5 % x 1,150 = 28.75 + 3.5 % x 2,300 = 80.50 + 4.5 % x 37,450 = 1,685.25;
      // 1,794.50 / 52 = 34.51: 35
      {"single, one allowance, weekly", 31, 52, 40, 25, [] { PRSC.FilingStatus = "Single"; PRSC.Allowances1 = 1; }, "35.00"},
      // 41,600 - 3,000 = 38,600: 2.5 % x 2,300 = 57.50 + 3.5 % x 4,600 = 161.00 + 4.5 % x 11,500 = 517.50;
      // 736.00 / 26 = 28.31: 28
      {"married, three allowances, biweekly", 32, 26, 80, 20, [] { PRSC.FilingStatus = "Married"; PRSC.Allowances1 = 3; },
       "28.00"},
      // on the Single table: 52,000 - 2,000 = 50,000: 28.75 + 80.50 + 4.5 % x 36,450 = 1,640.25;
      // 1,749.50 / 52 = 33.64: 34
      {"married at the single rate, two allowances", 31, 52, 40, 25,
       [] { PRSC.FilingStatus = "Married at Single"; PRSC.Allowances1 = 2; }, "34.00"},
      // 35.00 and line 6's 7.50
      {"line 6", 31, 52, 40, 25, [] { PRSC.FilingStatus = "Single"; PRSC.Allowances1 = 1; PRSC.AdditionalWithholding = 7.5; },
       "42.50"},
      {"line 7, exempt", 31, 52, 40, 25, [] { PRSC.Allowances1 = 1; PRSC.Exempt = 1; }, "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("OK", c.table, c.periods, 4, c.rate);
    certificate("OK", c.okw4);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

}  // namespace
