// A company made from nothing with --new-company pays its first week: two employees in two states are
// added as the employee form keeps them, their week is entered, posted through the batch posting, and
// the checks and the check register are printed, on both stores. Every figure of the checks is worked
// by hand from the tables the company was given; nothing else is added to the company, so the test
// fails when the new company lacks anything a first week needs.
#include <gtest/gtest.h>

#include <tuple>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <vector>

#include "cvnpr/checks/check_register.h"
#include "host/app.h"
#include "host/company.h"
#include "host/new_company.h"
#include "host/options.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/text.h"
#include "tests/fixtures/write_limit.h"
#include "tests/host/host_test_util.h"
#include "tests/host/new_company_week.h"

namespace {

namespace fs = std::filesystem;
using rt::Decimal;

using NcRun = hosttest::HostRun;
constexpr auto ncRun = hosttest::runHost;

constexpr auto ncTable = hosttest::newCompanyTable;

// An hourly employee as the employee form saves one: the general, federal and state tabs.
void ncEmployee(std::uint16_t id, const char* first, const char* last, const char* state, double rate,
                const char* federalTable, const char* stateTable, int stateAllowances) {
  hosttest::addHourlyEmployee({.id = id, .first = first, .last = last, .ssn = static_cast<std::int32_t>(400200000 + id),
                               .state = state, .rate = rate, .federalTable = federalTable, .stateTable = stateTable,
                               .stateAllowances = stateAllowances});
}

// What a posted and paid check carries.
struct NcCheck {
  Decimal gross, federal, ss, mc, state, net;
  std::string taxState, checkNo;
  int paid = 0;
};

NcCheck ncCheckOf(std::uint16_t employee) {
  NcCheck c;
  db::OpenTables t({&PRTR.file()});
  db::clear(PRTR.file());
  PRTR.EmployeeID = employee;
  int found = 0;
  if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
    while (db::next(PRTR.file()) && PRTR.EmployeeID == employee) {
      ++found;
      c = {PRTR.GrossPay.value(), PRTR.Federal.value(), PRTR.SSWithheld.value(), PRTR.MCWithheld.value(),
           PRTR.State.value(),    PRTR.NetPay.value(),  PRTR.TaxState.clip(),    PRTR.CheckNo.clip(), PRTR.Paid};
    }
  EXPECT_EQ(found, 1) << "checks of employee " << employee;
  return c;
}

// The text of every PDF printed into the spool folder.
// An amount as the checks and the register print it: thousands set off by commas.
std::string ncPrintedMoney(const rt::Decimal& d) {
  std::string s = d.toString(2);
  const std::size_t dot = s.find('.');
  for (std::size_t at = dot; at > 3 && std::isdigit(static_cast<unsigned char>(s[at - 4])); at -= 3) s.insert(at - 3, ",");
  return s;
}

std::string ncPrinted(const std::string& spool) {
  std::string text;
  for (const auto& e : fs::directory_iterator(spool))
    if (e.path().extension() == ".pdf") text += testfx::shell("pdftotext -layout '" + e.path().string() + "' - 2>&1");
  EXPECT_FALSE(text.empty()) << "nothing was printed into " << spool;
  return text;
}

class HostNewCompany : public hosttest::NewCompanyStores {
 protected:
  HostNewCompany() : hosttest::NewCompanyStores("Smith Builders") {}
};

HOSTTEST_ON_BOTH_STORES(HostNewCompany);

}  // namespace

TEST_P(HostNewCompany, MadeWithTheCommandItPaysTwoEmployeesInTwoStatesTheirFirstWeek) {
  // Friday 6 March 2026: the week ending Saturday 7 March is paid.
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 7, 2026);
  rt::setTestClock(end - 1, rt::makeTime(9, 0));
  const NcRun made = ncRun({"--new-company", folder_, "--name", "Smith Builders, Inc.", "--address", "12 Main Street",
                            "--city", "Lexington", "--state", "KY", "--zip", "40507", "--federal-id", "61-7654321",
                            "--states", "KY=123456, OK=987654"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;
  EXPECT_NE(made.out.find("with their withholding tables: KY, OK"), std::string::npos) << made.out;

  // The report lists the company record, the twelve periods, the accounts and the federal tables, and
  // no employee.
  const NcRun report = ncRun({"--report", folder_});
  ASSERT_EQ(report.rc, 0) << report.err;
  for (const char* line :
       {"  Company record: Smith Builders, Inc., 12 Main Street, Lexington, KY 40507; federal ID 61-7654321; payroll state KY\n",
        "  Fiscal periods: 12\n", "    1 JAN 1/01/2026 - 1/31/2026 O\n", "    12 DEC 12/01/2026 - 12/31/2026 O\n",
        "    1000  Cash - Payroll Checking\n", "    2190  Wages Payable\n", "    5000  Wages - Field Labor\n",
        "US Single (table ", "US Married (table ", "  States: KY (withholds), OK (withholds)\n", "  Employees: 0\n"})
    EXPECT_NE(report.out.find(line), std::string::npos) << line << "\n" << report.out;
  // The federal settings file delivers the head-of-household and the Form W-4 Step 2 (checkbox) tables
  // too, with the lines of IRS Publication 15-T (2026): each 2026 bracket over the standard deduction
  // (24,150 head of household) less Worksheet 1A's line 1g (8,600); the Step 2 tables over half the
  // deduction with half of each bracket (head of household: 12,075, + 17,700 / 2 = 20,925, + 67,450 / 2
  // = 45,800, + 105,700 / 2 = 64,925, + 201,750 / 2 = 112,950, + 256,200 / 2 = 140,175, + 640,600 / 2 =
  // 332,375).
  EXPECT_NE(made.out.find("the federal withholding tables Single, Married, Head of Household, Single Step 2, Married "
                          "Step 2, Head of Household Step 2 (48 lines)"),
            std::string::npos) << made.out;
  for (const char* line : {"US Head of Household (table 3): 0.00 0%, 15,550.00 10%, 33,250.00 12%, 83,000.00 22%, "
                           "121,250.00 24%, 217,300.00 32%, 271,750.00 35%, 656,150.00 37%\n",
                           "US Single Step 2 (table 4): 0.00 0%, 8,050.00 10%, 14,250.00 12%, 33,250.00 22%, 60,900.00 24%, "
                           "108,938.00 32%, 136,163.00 35%, 328,350.00 37%\n",
                           "US Married Step 2 (table 5): 0.00 0%, 16,100.00 10%, 28,500.00 12%, 66,500.00 22%, "
                           "121,800.00 24%, 217,875.00 32%, 272,325.00 35%, 400,450.00 37%\n",
                           "US Head of Household Step 2 (table 6): 0.00 0%, 12,075.00 10%, 20,925.00 12%, 45,800.00 22%, "
                           "64,925.00 24%, 112,950.00 32%, 140,175.00 35%, 332,375.00 37%\n"})
    EXPECT_NE(report.out.find(line), std::string::npos) << line << "\n" << report.out;

  const std::string spool = tmp_ / "printed";
  const hosttest::PrintSpool printing(spool);
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  // The new company keeps the cost code length its job costs are written at, and the session works at it.
  EXPECT_EQ(COSTCODELEN, 5);
  {
    db::OpenTables t({&COINF.file()});
    db::clear(COINF.file());
    COINF.RecordID = 1;
    ASSERT_TRUE(db::get(COINF.KEYRECORDID));
    EXPECT_EQ(static_cast<int>(COINF.CostCodeLength), 5);
  }
  {
    db::OpenTables t({&PRE.file(), &PRES.file(), &PRTT.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRS.file(),
                      &SYS.file(), &GLM.file(), &GLL.file()});
    // The company's own unemployment rates, as the clerk enters them in State Setup (the one figure
    // of the states a new company cannot know).
    for (const auto& [state, rate] : {std::pair<const char*, double>{"KY", 2.7}, {"OK", 1.5}}) {
      PRS.StateID = state;
      ASSERT_TRUE(db::get(PRS.KEYSTATEID)) << state;
      PRS.UnempEmployerRate = rate;
      ASSERT_TRUE(db::put(PRS.file()));
    }
    // Each federal table knows its marital status and Worksheet 1A's line 1g (0 on a Step 2 table).
    for (const auto& [name, status, line1g] :
         {std::tuple{"Single", "S", "8600.00"}, std::tuple{"Married", "M", "12900.00"},
          std::tuple{"Head of Household", "H", "8600.00"}, std::tuple{"Single Step 2", "S", "0.00"},
          std::tuple{"Married Step 2", "M", "0.00"}, std::tuple{"Head of Household Step 2", "H", "0.00"}}) {
      PRTT.TableID = ncTable("US", name);
      ASSERT_TRUE(db::get(PRTT.KEYTABLEID)) << name;
      EXPECT_EQ(PRTT.FederalMaritalStatus.clip(), status) << name;
      EXPECT_EQ(PRTT.StDedAmt.value().toString(2), line1g) << name;
    }
    // Ann works in Kentucky, single; Dana in Oklahoma, married, with two state allowances.
    ncEmployee(1, "Ann", "Carter", "KY", 25.00, "Single", "", 0);
    ncEmployee(2, "Dana", "Reyes", "OK", 30.00, "Married", "Married", 2);
    // The first batch, its week entered by a clerk.
    ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch());
    ASSERT_EQ(PRB.BatchID, 1);
    ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(1, end, {1, 2}));
  }
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch());

  // The checks, as Print Paychecks prints them on the company's checking account: an office without a
  // printer, so the pages go to a PDF and no paper is asked for.
  ASSERT_NO_FATAL_FAILURE(hosttest::printPaychecks());

  // Ann, Kentucky, single: 40 hours at 25.00 = 1,000.00.
  const NcCheck ann = ncCheckOf(1);
  EXPECT_EQ(ann.gross, testfx::decimal("1000.00"));
  EXPECT_EQ(ann.ss, testfx::decimal("62.00"));     // 1,000.00 x 6.2%
  EXPECT_EQ(ann.mc, testfx::decimal("14.50"));     // 1,000.00 x 1.45%
  // Kentucky: (1,000.00 x 52 - 3,360 standard deduction) x 3.5% / 52 = 48,640 x 3.5% / 52 = 1,702.40 / 52 = 32.74
  EXPECT_EQ(ann.state, testfx::decimal("32.74"));
  EXPECT_EQ(ann.taxState, "KY");
  // Dana, Oklahoma, married: 40 hours at 30.00 = 1,200.00.
  const NcCheck dana = ncCheckOf(2);
  EXPECT_EQ(dana.gross, testfx::decimal("1200.00"));
  EXPECT_EQ(dana.ss, testfx::decimal("74.40"));    // 1,200.00 x 6.2%
  EXPECT_EQ(dana.mc, testfx::decimal("17.40"));    // 1,200.00 x 1.45%
  // Oklahoma, married table: 1,200.00 x 52 - 2 allowances x 1,000 = 60,400;
  // (22,500 - 20,200) x 2.5% = 57.50, (27,100 - 22,500) x 3.5% = 161.00, (60,400 - 27,100) x 4.5% = 1,498.50;
  // 1,717.00 / 52 = 33.02, rounded to the whole dollar: 33.00
  EXPECT_EQ(dana.state, testfx::decimal("33.00"));
  EXPECT_EQ(dana.taxState, "OK");

  // ---- federal income tax: worked by hand from the federal tables the company was given --------------
  // (the one place to rework when the federal method changes). Publication 15-T's Worksheet 1A: the
  // annual wages less the table's line 1g (8,600 single, 12,900 married), over the bracket lines, brought
  // back to the week:
  //   Ann, Single: 52,000 - 8,600 = 43,400: (19,900 - 7,500) x 10% = 1,240.00, (43,400 - 19,900) x 12% = 2,820.00;
  //                4,060.00 / 52 = 78.08
  //   Dana, Married: 62,400 - 12,900 = 49,500: (44,100 - 19,300) x 10% = 2,480.00, (49,500 - 44,100) x 12% = 648.00;
  //                3,128.00 / 52 = 60.15
  const Decimal annFederal = testfx::decimal("78.08"), danaFederal = testfx::decimal("60.15");
  EXPECT_EQ(ann.federal, annFederal);
  EXPECT_EQ(dana.federal, danaFederal);
  // -----------------------------------------------------------------------------------------------------

  // Net: gross less the taxes above (no deduction).
  EXPECT_EQ(ann.net, testfx::decimal("1000.00") - testfx::decimal("62.00") - testfx::decimal("14.50") -
                         testfx::decimal("32.74") - annFederal);      // 812.68 with the federal above
  EXPECT_EQ(dana.net, testfx::decimal("1200.00") - testfx::decimal("74.40") - testfx::decimal("17.40") -
                          testfx::decimal("33.00") - danaFederal);    // 1,015.05 with the federal above
  // Paid on the company's first check numbers, by name.
  EXPECT_EQ(ann.paid, 1);
  EXPECT_EQ(dana.paid, 1);
  EXPECT_EQ(ann.checkNo, "1001");
  EXPECT_EQ(dana.checkNo, "1002");

  // The printed checks, each with its payee and net pay.
  const std::string printed = ncPrinted(spool);
  for (const std::string& text : {std::string("Ann Carter"), std::string("Dana Reyes"), ncPrintedMoney(ann.net),
                                  ncPrintedMoney(dana.net)})
    EXPECT_NE(printed.find(text), std::string::npos) << text << "\n" << printed;
  for (const auto& e : fs::directory_iterator(spool)) fs::remove(e.path());

  // The check register of the checking account lists both checks with their net pay.
  {
    db::OpenTables t({&GLL.file()});
    db::clear(GLL.file());
    GLL.LimitID = 1;
    GLL.REPORT = cvnpr::kCheckRegisterReport;
    GLL.AccountFrom = "1000";
    ASSERT_TRUE(db::add(GLL.file()));
  }
  REPORTFILTER = "1";
  ui::Script reg;
  reg.run(PrintPRCkRegister);
  ASSERT_TRUE(reg.ok()) << reg.failure();
  const std::string listed = ncPrinted(spool);
  for (const std::string& text : {std::string("1001"), std::string("1002"), ncPrintedMoney(ann.net), ncPrintedMoney(dana.net)})
    EXPECT_NE(listed.find(text), std::string::npos) << text << "\n" << listed;
  // A company that keeps another length is worked at its own the next time a user signs on.
  {
    db::OpenTables t({&COINF.file()});
    db::clear(COINF.file());
    COINF.RecordID = 1;
    ASSERT_TRUE(db::get(COINF.KEYRECORDID));
    COINF.CostCodeLength = 6;
    ASSERT_TRUE(db::put(COINF.file()));
  }
  session.stop();
  EXPECT_EQ(COSTCODELEN, 0);
  host::Session again;
  ASSERT_TRUE(again.start(hosttest::options({folder_}), error)) << error;
  EXPECT_EQ(COSTCODELEN, 6);
  again.stop();
}

// A Canadian office makes its company with --new-company --country Canada: the company keeps its
// country (COUNTRY "Canada" at sign-on), its record holds the Canadian federal settings of 2026 and it
// has the tables "Canada Federal" and Ontario's, none of the US federal ones. An Ontario employee's
// first week, posted through Payroll Processing, pays CPP, EI, federal and provincial tax by the Canada
// Revenue Agency's formulas (T4127, January 2026) with nothing added to the company but the employee.
TEST(HostNewCompanyCanada, MadeWithTheCommandItPaysAnOntarioWeekByTheCanadianFormulas) {
  hosttest::TempFolder tmp;
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 7, 2026);
  rt::setTestClock(end - 1, rt::makeTime(9, 0));
  const std::string folder = tmp / "Maple Framing";
  const NcRun made = ncRun({"--new-company", folder, "--country", "Canada", "--name", "Maple Framing Ltd.", "--address",
                            "40 King Street West", "--city", "Toronto", "--state", "ON", "--zip", "M5H 3Y2",
                            "--federal-id", "123456789", "--states", "ON=123456789RP0001"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;
  for (const char* line : {"a Canadian company, its company record with the Canadian federal settings of 2026",
                           "the federal withholding tables Canada Federal (5 lines)", "with their withholding tables: ON",
                           "TD1 claim amounts"})
    EXPECT_NE(made.out.find(line), std::string::npos) << line << "\n" << made.out;
  EXPECT_FALSE(fs::exists(fs::path(folder) / "FedTax")) << "a Canadian company takes no US federal settings file";

  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder}), error)) << error;
  EXPECT_EQ(COUNTRY.clip(), "Canada");
  {
    db::OpenTables t({&PRE.file(), &PRES.file(), &PRTT.file(), &PRTI.file(), &PRB.file(), &PRTH.file(), &PRTD.file(),
                      &PRS.file(), &SYS.file(), &PRFY.file(), &COINF.file()});
    COINF.RecordID = 1;
    ASSERT_TRUE(db::get(COINF.KEYRECORDID));
    EXPECT_EQ(COINF.Country.clip(), "Canada");
    // The Canadian federal settings of 2026 on the company record (T4127, January 2026).
    db::clear(SYS.file());
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    EXPECT_EQ(SYS.SSRATE.value().toString(3), "5.950");
    EXPECT_EQ(SYS.CPPBASERATE.value().toString(3), "4.950");
    EXPECT_EQ(SYS.SSLIMIT.value().toString(0), "74600");
    EXPECT_EQ(SYS.CPPBASICEXEMPTION.value().toString(0), "3500");
    EXPECT_EQ(SYS.CPP2RATE.value().toString(2), "4.00");
    EXPECT_EQ(SYS.CPP2LIMIT.value().toString(0), "85000");
    EXPECT_EQ(SYS.MCRATE.value().toString(2), "1.63");
    EXPECT_EQ(SYS.MCLIMIT.value().toString(0), "68900");
    EXPECT_EQ(SYS.EIEMPLOYERRATE.value().toString(1), "1.4");
    EXPECT_EQ(SYS.CANEMPCREDIT.value().toString(0), "1501");
    EXPECT_EQ(SYS.PayrollState.clip(), "ON");
    EXPECT_NE(ncTable("CF", "Canada Federal"), 0);
    EXPECT_NE(ncTable("ON", "Ontario"), 0);
    EXPECT_EQ(ncTable("US", ""), 0) << "no US federal table";
    EXPECT_EQ(db::records(PRFY.file()), 0) << "no US federal year";
    PRS.StateID = "ON";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    EXPECT_EQ(PRS.Tax, 1);
    EXPECT_EQ(PRS.TaxID.clip(), "123456789RP0001");

    // Emma Tremblay works in Ontario at 25.00 an hour, paid weekly; her TD1 claims are the basic
    // personal amounts of 2026, 16,452.00 federal and 12,989.00 for Ontario (the employee form's
    // "Tax Province", "TD1" claim and the province row's "Total Exempt Amount").
    db::clear(PRE.file());
    PRE.EmployeeID = 1;
    PRE.FirstName = "Emma";
    PRE.LastName = "Tremblay";
    PRE.FullName = "Emma Tremblay";
    PRE.Status = 1;
    PRE.SSN = 46454286;
    PRE.State = "ON";
    PRE.Country = "Canada";
    PRE.HireDate = rt::date(3, 2, 2026);
    PRE.PayType = "Hourly";
    PRE.PayPeriods = Decimal(52);
    PRE.RegularRate = 25.00;
    PRE.OvertimeRate = 37.50;
    PRE.FICA = 1;
    PRE.TaxState = "ON";
    PRE.Rate4 = 16452;
    ASSERT_TRUE(db::add(PRE.file()));
    db::clear(PRES.file());
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = 1;
    PRES.StateID = "ON";
    PRES.TotalExemptAmount = Decimal(12989);
    ASSERT_TRUE(db::add(PRES.file()));
    ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch());
    ASSERT_EQ(PRB.BatchID, 1);
    hosttest::enterWeek(1, end);
  }
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch());

  // Worked by hand, T4127 (January 2026), Option 1, P = 52, 40 hours at 25.00 = 1,000.00:
  // CPP C = (1,000.00 - 3,500.00 / 52) x 5.95 % = (1,000.00 - 67.3077) x 5.95 % = 932.6923 x 5.95 % = 55.4952
  //   -> 55.50 (no CPP2: the year's 1,000.00 is far below 74,600.00); the employer's the same, 55.50.
  // EI = 1,000.00 x 1.63 % = 16.30; the employer's 16.30 x 1.4 = 22.82.
  // F5 = 55.50 x (5.95 - 4.95) / 5.95 = 9.3277 (the first additional contribution, off the income);
  // A = 52 x (1,000.00 - 9.3277) = 51,514.96.
  // The credits' base: 52 x the base CPP 55.50 x 4.95 / 5.95 = 2,400.97, with 52 x EI 16.30 = 847.60: 3,248.57.
  // Federal: 14 % x 51,514.96 = 7,212.09, less 14 % of the TD1 claim 16,452.00 (2,303.28), of 3,248.57
  //   (454.80) and of the Canada employment amount 1,501.00 (210.14) = 4,243.87; / 52 = 81.61.
  // Ontario: 5.05 % x 51,514.96 = 2,601.51, less 5.05 % of 12,989.00 (655.94) and of 3,248.57 (164.05)
  //   = 1,781.51 (below the surtax's 5,818.00: none); the health premium at 51,514.96: 450.00 + 25 % of
  //   (51,514.96 - 48,000.00) = 1,328.74, at most 600.00: 600.00; (1,781.51 + 600.00) / 52 = 45.80.
  // Net 1,000.00 - 55.50 - 16.30 - 81.61 - 45.80 = 800.79.
  db::OpenTables t({&PRTR.file()});
  db::clear(PRTR.file());
  PRTR.EmployeeID = 1;
  ASSERT_TRUE(db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID) && db::next(PRTR.file()));
  ASSERT_EQ(PRTR.EmployeeID, 1);
  EXPECT_EQ(PRTR.TaxState.clip(), "ON");
  EXPECT_EQ(PRTR.GrossPay.value(), testfx::decimal("1000.00"));
  EXPECT_EQ(PRTR.SSWithheld.value(), testfx::decimal("55.50"));
  EXPECT_EQ(PRTR.CPP2Withheld.value(), testfx::decimal("0.00"));
  EXPECT_EQ(PRTR.SSAccrued.value(), testfx::decimal("55.50"));
  EXPECT_EQ(PRTR.MCWithheld.value(), testfx::decimal("16.30"));
  EXPECT_EQ(PRTR.MCAccrued.value(), testfx::decimal("22.82"));
  EXPECT_EQ(PRTR.Federal.value(), testfx::decimal("81.61"));
  EXPECT_EQ(PRTR.State.value(), testfx::decimal("45.80"));
  EXPECT_EQ(PRTR.NetPay.value(), testfx::decimal("800.79"));
  session.stop();
  EXPECT_EQ(COUNTRY.clip(), "") << "signed off";
}

// A folder that holds a company is refused and keeps every row; a company that cannot be written
// whole (the disk full) or a folder that cannot be made leaves nothing behind; a folder longer than
// the program keeps is refused before anything is made, with its length.
TEST(HostNewCompanyRefused, AnExistingCompanyAFullDiskAndAFolderThatCannotBeMadeLeaveNothing) {
  hosttest::TempFolder tmp;
  hosttest::NewCompanyClockBack clockBack;
  rt::setTestClock(rt::date(3, 6, 2026), rt::makeTime(9, 0));
  const std::string folder = tmp / "co";
  ASSERT_EQ(ncRun({"--new-company", folder, "--name", "First Co"}).rc, 0);
  const NcRun again = ncRun({"--new-company", folder, "--name", "Second Co", "--states", "TX"});
  EXPECT_EQ(again.rc, 1);
  EXPECT_NE(again.err.find("holds a company already"), std::string::npos) << again.err;
  EXPECT_NE(ncRun({"--report", folder}).out.find("Company record: First Co; "), std::string::npos);

  // The disk fills while the company is written: no folder, no store file.
  const std::string full = tmp / "full";
  {
    testfx::WriteLimit limit(64 * 1024);
    ASSERT_TRUE(limit.ok());
    const NcRun r = ncRun({"--new-company", full, "--name", "Full Co", "--states", "KY"});
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_FALSE(r.err.empty());
  }
  EXPECT_FALSE(fs::exists(full)) << "left behind: " << full;
  // The same into a folder that was there already: it stays, empty.
  const std::string kept = tmp / "kept";
  fs::create_directories(kept);
  {
    testfx::WriteLimit limit(64 * 1024);
    EXPECT_EQ(ncRun({"--new-company", kept, "--name", "Full Co"}).rc, 1);
  }
  EXPECT_TRUE(fs::is_empty(kept));

  // A folder that cannot be made (its parent refuses).
  const std::string locked = tmp / "locked";
  fs::create_directories(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  const NcRun refused = ncRun({"--new-company", locked + "/co", "--name", "Locked Co"});
  fs::permissions(locked, fs::perms::owner_all);
  if (::geteuid() != 0) {
    EXPECT_EQ(refused.rc, 1);
    EXPECT_TRUE(fs::is_empty(locked));
  }

  // Too long a folder: refused, naming its length, nothing made.
  std::string longFolder = tmp.path();
  while (longFolder.size() < 251) longFolder += "/" + std::string(std::min<std::size_t>(40, 251 - longFolder.size()), 'x');
  longFolder.resize(251);
  const NcRun tooLong = ncRun({"--new-company", longFolder});
  EXPECT_EQ(tooLong.rc, 1);
  EXPECT_NE(tooLong.err.find("is 251 characters long"), std::string::npos) << tooLong.err;
  EXPECT_FALSE(fs::exists(longFolder));

  // What cannot be kept is refused before anything is made, saying why.
  const std::pair<std::vector<std::string>, const char*> bad[] = {
      {{"--states", "KY,ZZ"}, "\"ZZ\" is not a state's two-letter code"},
      {{"--states", "KY KY"}, "The state KY is named twice"},
      {{"--name", std::string(41, 'N')}, "The company's name takes at most 40 characters"},
      {{"--name", "Tab\there"}, "--name cannot hold"},
      // a doubled "=" would keep "=5" as Kentucky's employer number
      {{"--states", "KY==5"}, "--states \"KY==5\" has more than one \"=\": each state's employer number follows one \"=\""},
      {{"--states", "OK=1=2, KY"}, "--states \"OK=1=2\" has more than one \"=\""},
      {{"--country", "Mexico"}, "--country \"Mexico\" is not a country the program pays in: \"United States\" or \"Canada\""},
      // provinces belong to a Canadian company, states to a US one
      {{"--states", "KY, ON"}, "\"ON\" is not a state's two-letter code (ON is a Canadian province: it belongs to a Canadian company)"},
      {{"--country", "Canada", "--states", "ON, KY"}, "\"KY\" is not a province's two-letter code (a Canadian company names provinces"},
      {{"--country", "canada", "--state", "KY", "--states", "ON"}, "The company's province \"KY\" is not a province's"},
      {{"--country", "Canada", "--states", "ON BC on"}, "The province ON is named twice"},
  };
  for (const auto& [args, said] : bad) {
    std::vector<std::string> all{"--new-company", tmp / "bad"};
    all.insert(all.end(), args.begin(), args.end());
    const NcRun r = ncRun(all);
    EXPECT_EQ(r.rc, 2) << args[1];
    EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(tmp / "bad")) << args[1];
  }
}

// The desktop's new-company window, headless and on the Qt widgets: a state it does not know is
// refused in "Company Not Made" and the window keeps what was typed; mended, OK makes the company with
// the name, address, federal ID and states typed.
class HostNewCompanyWindow : public ::testing::TestWithParam<ui::Script::Mode> {
 protected:
  void SetUp() override { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
  hosttest::TempFolder tmp_;
  const std::string folder_ = tmp_ / "Acme";
};

INSTANTIATE_TEST_SUITE_P(Modes, HostNewCompanyWindow, ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const ::testing::TestParamInfo<ui::Script::Mode>& i) {
                           return i.param == ui::Script::Mode::Qt ? "Qt" : "Headless";
                         });

TEST_P(HostNewCompanyWindow, AsksNameAddressEmployerNumbersAndStatesAndMakesTheCompany) {
  hosttest::NewCompanyClockBack clockBack;
  rt::setTestClock(rt::date(3, 6, 2026), rt::makeTime(9, 0));
  std::string said;
  bool made = false;
  ui::Script s(GetParam());
  s.on("NewCompany")
      .type("?Name", "Acme Framers")
      .type("?Address1", "9 Mill Road")
      .type("?City", "Tulsa")
      .type("?State", "ok")
      .type("?Zip", "74103")
      .type("?FederalID", "73-1234567")
      .type("?States", "ok=987654, zz")
      .press("&OK")
      .answer("Company Not Made", "OK");
  s.on("NewCompany")
      .expect("?Name", "Acme Framers")
      .type("?States", "ok=987654, tx")
      .snapshot(rt::tempFolder() + "/cvn_new_company_window.png")
      .press("&OK");
  s.run([&] { made = host::askNewCompany(folder_, said); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("\"ZZ\" is not a state's two-letter code"));
  ASSERT_TRUE(made);
  EXPECT_NE(said.find("taxing no wages: TX"), std::string::npos) << said;
  const NcRun report = ncRun({"--report", folder_});
  for (const char* line : {"  Company record: Acme Framers, 9 Mill Road, Tulsa, OK 74103; federal ID 73-1234567; payroll state OK\n",
                           "  States: OK (withholds), TX (no withholding)\n", "  Fiscal periods: 12\n"})
    EXPECT_NE(report.out.find(line), std::string::npos) << line << "\n" << report.out;
}

// The window with the country chosen: Canada names provinces and the business number (the prompts say
// so), a state is refused
// in "Company Not Made", and OK makes a Canadian company, which the next sign-on knows as Canadian.
TEST_P(HostNewCompanyWindow, CanadaChosenMakesACanadianCompanyWithItsProvinces) {
  hosttest::NewCompanyClockBack clockBack;
  rt::setTestClock(rt::date(3, 6, 2026), rt::makeTime(9, 0));
  std::string said;
  bool made = false;
  ui::Script s(GetParam());
  s.on("NewCompany")
      .expect("?States:Prompt", "&States:")
      .pick("?Country", "Canada")
      .expect("?States:Prompt", "&Provinces:")
      .expect("?City:Prompt", "&City, prov., code:")
      .expect("?FederalID:Prompt", "&Business Number:")   // a Canadian employer's number is its business number
      .expectWhole("?FederalID:Prompt")
      .type("?Name", "Maple & Birch Framing Ltd.")
      .type("?City", "Toronto")
      .type("?State", "on")
      .type("?Zip", "M5H 3Y2")
      .type("?States", "on=123456789RP0001, ky")
      .press("&OK")
      .answer("Company Not Made", "OK");
  s.on("NewCompany")
      .expect("?Country", "Canada")
      .type("?States", "on=123456789RP0001, bc")
      .snapshot(rt::tempFolder() + "/cvn_new_company_canada.png")
      .press("&OK");
  s.run([&] { made = host::askNewCompany(folder_, said); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("\"KY\" is not a province's two-letter code"));
  ASSERT_TRUE(made);
  for (const char* text : {"a Canadian company", "with their withholding tables: ON",
                           "(enter them in Province Setup before their employees are paid): BC"})
    EXPECT_NE(said.find(text), std::string::npos) << text << "\n" << said;
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  EXPECT_EQ(COUNTRY.clip(), "Canada");
  EXPECT_EQ(COMPANYNAME.clip(), "Maple & Birch Framing Ltd.");
  session.stop();
}
