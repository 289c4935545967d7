// The payroll check register on a small company: its selection, lines, deduction columns, layouts and
// export lines, and what it says when nothing passes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cvnpr/checks/check_register.h"
#include "cvnpr/frame/report_kit.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/report_run.h"
#include "platform/report/pagefile.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

std::vector<std::string> ckRegTestLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string l;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

class CheckRegisterTest : public ::testing::Test {
 protected:
  testfx::Company co;
  std::string dumps;
  fw::ReportServices kept;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    INIPATH = co.folder();
    DATAPATH = co.folder();
    USERID = "ABC";
    EXECPR = 1;
    COMPANYNAME = "Tessaly Builders";
    GLO.PRINTPREVIEW = 1;
    ASSERT_TRUE(co.addUser("ABC"));
    for (db::File* f : {&SYS.file(), &GLL.file(), &LL.file(), &PRD.file(), &PRTRD.file(), &PRDET.file(), &GLT.file()})
      co.open(*f);
    db::clear(SYS.file());
    SYS.PRChecking = "1000";
    ASSERT_TRUE(db::add(SYS.file()));
    ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann", 1, [](PREMP_Record& e) { e.SSN = 123456789; }));
    ASSERT_TRUE(co.addEmployee(8, "Brown", "Bob", 1, [](PREMP_Record& e) { e.Executive = 1; }));
    addSetting(1);
    cvnpr::UseReportKit();
    kept = fw::reportServices();
    fw::ReportServices s = kept;
    s.writePdf = [this, writer = kept.writePdf](const report::Report& r, const std::vector<std::string>& files,
                                                const std::string& file, bool view) {
      dumps.clear();
      for (const std::string& f : files) dumps += report::dumpPageFile(f) + "\n";
      return writer(r, files, file, view);
    };
    fw::setReportServices(s);
  }
  void TearDown() override {
    fw::setReportServices(kept);
    data::resetGlobals();
  }

  void addSetting(unsigned long id, void (*more)() = nullptr) {
    db::clear(GLL.file());
    GLL.LimitID = id;
    GLL.REPORT = cvnpr::kCheckRegisterReport;
    GLL.ReportTitle = "Bank reconciliation";
    GLL.AccountFrom = "1000";
    if (more) more();
    ASSERT_TRUE(db::add(GLL.file())) << rt::error();
  }
  void changeSetting(void (*change)()) {
    GLL.LimitID = 1;
    ASSERT_TRUE(db::get(GLL.KEYLIMITID));
    change();
    ASSERT_TRUE(db::put(GLL.file()));
  }
  // A paid check: gross 1000, federal 100, social security 62, Medicare 14.50, state 30, local 5, net 700.
  void addCheck(std::int32_t trans, std::uint16_t employee, const char* checkNo, long date, std::uint8_t dd = 0,
                const char* account = "1000") {
    ASSERT_TRUE(co.addTransaction(trans, employee, [&](PRTRANS_Record& t) {
      t.CheckNo = checkNo;
      t.CheckDate = date;
      t.Paid = 1;
      t.CheckingAccount = account;
      t.DirectDeposit = dd;
      t.GrossPay = rt::Decimal(1000);
      t.RegHours = rt::Decimal(40);
      t.OvtHours = rt::Decimal(2);
      t.PremiumHours = rt::Decimal(1);
      t.Federal = rt::Decimal(100);
      t.SSWithheld = rt::Decimal(62);
      t.MCWithheld = rt::Decimal::fromDouble(14.5, 2);
      t.State = rt::Decimal(30);
      t.Local = rt::Decimal(5);
      t.NetPay = rt::Decimal(700);
      t.FPPaid = 3;
    }));
  }
  void addDeduction(unsigned number, const std::string& abbreviation) {
    db::clear(PRD.file());
    PRD.DedNumber = static_cast<std::uint16_t>(number);
    PRD.Abbreviation = abbreviation;
    ASSERT_TRUE(db::add(PRD.file())) << rt::error();
  }
  void addDeductionLine(std::int32_t trans, unsigned number, int amount) {
    db::clear(PRTRD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTRD.KEYRECORDID));
    PRTRD.TransID = trans;
    PRTRD.DedNumber = static_cast<std::uint16_t>(number);
    PRTRD.Amount = rt::Decimal(amount);
    ASSERT_TRUE(db::add(PRTRD.file()));
  }
  // Runs the register of setting 1 and exports it; answers the export's lines.
  std::vector<std::string> exportRun() {
    const std::string file = co.folder() + "/register.txt";
    REPORTFILTER = "1";
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option3");
    s.file(file);
    s.run(PrintPRCkRegister);
    EXPECT_EQ(s.failure(), "");
    EXPECT_EQ(GLOBALRESPONSE, 1);
    return ckRegTestLines(file);
  }
  void pdfRun() {
    REPORTFILTER = "1";
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option2");
    s.file(co.folder() + "/register.pdf");
    s.answer("View PDF?", "&No");
    s.run(PrintPRCkRegister);
    EXPECT_EQ(s.failure(), "");
  }
};

// The export of the plain and the premium layout: every cell where its heading says, direct deposits
// after the paper checks with " (DDep)", two transactions of one check and employee summed, the same
// check number for two employees in employee order, and the totals.
TEST_F(CheckRegisterTest, ExportLinesOfBothLayouts) {
  const long jan9 = rt::date(1, 9, 2026);
  addCheck(1, 8, "1001", jan9);
  addCheck(2, 7, "1001", jan9);
  addCheck(3, 7, "1001", jan9 + 1);     // the same check and employee: summed, the first date kept
  addCheck(4, 7, "123456789", jan9, 1); // a voucher: its suffix cut at 15 characters
  addCheck(5, 7, "1002", jan9, 0, "1010");   // another account
  addDeduction(3, "HSA");
  addDeductionLine(2, 3, 25);
  addDeductionLine(4, 3, 10);
  co.open(PRDET.file());
  db::clear(PRDET.file());
  ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
  PRDET.TransID = 2;
  PRDET.SDIWithheld = rt::Decimal(4);
  ASSERT_TRUE(db::add(PRDET.file()));
  struct Case {
    std::uint8_t premium;
    std::vector<std::string> expected;
  } cases[] = {
      {0,
       {"Tessaly Builders", "Payroll Check Register", "", "\tEmployee\t\t\t\tTaxes\t\t\tStandard Deductions",
        "Check Number\tName\tRegular\tOvertime\tTaxable\tFederal\tState\tHSA\tSDI\t\t\t\t\tNet Pay",
        "Date\tID\tHours\tHours\tNon-Tax\tFICA\tLocal\t\t\t\t\t\t\t", "",
        "1001\tAnn Smith\t\t\t2,000.00\t200.00\t60.00\t25.00\t4.00\t0.00\t0.00\t0.00\t0.00\t1,400.00",
        "1/09/26\t7          \t80.00\t4.00\t0.00\t153.00\t10.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00", "",
        "1001\tBob Brown\t\t\t1,000.00\t100.00\t30.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t700.00",
        "1/09/26\t8          \t40.00\t2.00\t0.00\t76.50\t5.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00", "",
        "123456789 (DDep\tAnn Smith\t\t\t1,000.00\t100.00\t30.00\t10.00\t0.00\t0.00\t0.00\t0.00\t0.00\t700.00",
        "1/09/26\t7          \t40.00\t2.00\t0.00\t76.50\t5.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00",
        "---------- Totals -----------------------------------------------------------",
        "Line One:\t\t\t\t4,000.00\t400.00\t120.00\t35.00\t4.00\t0.00\t0.00\t0.00\t0.00\t2,800.00",
        "Line Two:\t\t160.00\t8.00\t0.00\t306.00\t20.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00", "",
        "Report Parameters:", "Report Title: Bank reconciliation"}},
      {1,
       {"Tessaly Builders", "Payroll Check Register", "", "\tEmployee\t\t\t\t\tTaxes\t\t\tStandard Deductions",
        "Check Number\tName\tRegular\tOvertime\tPremium\tTaxable\tFederal\tState\tHSA\tSDI\t\t\t\t\tNet Pay",
        "Date\tID\tHours\tHours\tHours\tNon-Tax\tFICA\tLocal\t\t\t\t\t\t\t", "",
        "1001\tAnn Smith\t\t\t\t2,000.00\t200.00\t60.00\t25.00\t4.00\t0.00\t0.00\t0.00\t0.00\t1,400.00",
        "1/09/26\t7          \t80.00\t4.00\t2.00\t0.00\t153.00\t10.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.premium ? "premium" : "plain");
    SYS.TrackPremium = c.premium;
    ASSERT_TRUE(db::put(SYS.file()));
    std::vector<std::string> lines = exportRun();
    ASSERT_GE(lines.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(lines[i], c.expected[i]) << "line " << i + 1;
  }
}

// The deduction columns by abbreviation: twelve kinds fill the twelve columns; a thirteenth makes column
// 12 "MORE." with the sum of the twelfth and every later kind; deductions numbered 256 apart stay apart.
TEST_F(CheckRegisterTest, DeductionColumnsUpToTwelveThenMore) {
  addCheck(1, 7, "1001", rt::date(1, 9, 2026));
  struct Case {
    int kinds;
    unsigned firstNumber, step;
    const char* twelfthHeading;
    const char* twelfthAmount;
  } cases[] = {{12, 1, 1, "D12", "12.00"}, {13, 1, 1, "MORE.", "25.00"}, {2, 1, 256, "", "0.00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kinds);
    db::empty(PRD.file());
    db::empty(PRTRD.file());
    for (int k = 1; k <= c.kinds; ++k) {
      const unsigned number = c.firstNumber + (k - 1) * c.step;
      addDeduction(number, (k < 10 ? "D0" : "D") + std::to_string(k));
      addDeductionLine(1, number, k);
    }
    std::vector<std::string> lines = exportRun();
    ASSERT_GE(lines.size(), 10u);
    std::vector<std::string> heading2, check1;
    std::stringstream h(lines[4]), l(lines[7]);
    for (std::string cell; std::getline(h, cell, '\t');) heading2.push_back(cell);
    for (std::string cell; std::getline(l, cell, '\t');) check1.push_back(cell);
    ASSERT_EQ(heading2.size(), 14u);
    EXPECT_EQ(heading2[7], "D01");
    EXPECT_EQ(heading2[8], c.kinds >= 2 ? "D02" : "");   // 1 and 257 are two columns
    std::vector<std::string> heading3;
    std::stringstream h3(lines[5]);
    for (std::string cell; std::getline(h3, cell, '\t');) heading3.push_back(cell);
    EXPECT_EQ(heading3.size() > 12 ? heading3[12] : std::string(), c.twelfthHeading);
    std::vector<std::string> check2;
    std::stringstream l2(lines[8]);
    for (std::string cell; std::getline(l2, cell, '\t');) check2.push_back(cell);
    ASSERT_EQ(check2.size(), 13u);
    EXPECT_EQ(check2[12], c.twelfthAmount);
  }
}

// Kinds of one heading take their columns in the order they are met going through the paychecks in
// id order, a paycheck's detail lines before its deduction rows: the first paycheck's standard "SDI",
// then the second one's withheld SDI (a detail line), then its own standard "SDI".
TEST_F(CheckRegisterTest, KindsOfOneHeadingInTheOrderTheyAreMet) {
  const long jan9 = rt::date(1, 9, 2026);
  addCheck(1, 7, "1001", jan9);
  addCheck(2, 7, "1002", jan9);
  addDeduction(4, "SDI");
  addDeduction(5, "SDI");
  addDeductionLine(1, 5, 3);
  addDeductionLine(2, 4, 11);
  db::clear(PRDET.file());
  ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
  PRDET.TransID = 2;
  PRDET.SDIWithheld = rt::Decimal(7);
  ASSERT_TRUE(db::add(PRDET.file()));
  const std::vector<std::string> lines = exportRun();
  ASSERT_GE(lines.size(), 11u);
  auto cells = [](const std::string& line) {
    std::vector<std::string> c;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) c.push_back(cell);
    return c;
  };
  const std::vector<std::string> heading = cells(lines[4]), first = cells(lines[7]), second = cells(lines[10]);
  ASSERT_EQ(heading.size(), 14u);
  ASSERT_EQ(first.size(), 14u);
  ASSERT_EQ(second.size(), 14u);
  EXPECT_EQ(first[0], "1001");
  EXPECT_EQ(second[0], "1002");
  const struct {
    std::size_t cell;
    const char *heading, *first, *second;
  } columns[] = {{7, "SDI", "3.00", "0.00"}, {8, "SDI", "0.00", "7.00"}, {9, "SDI", "0.00", "11.00"}, {10, "", "0.00", "0.00"}};
  for (const auto& c : columns) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(heading[c.cell], c.heading);
    EXPECT_EQ(first[c.cell], c.first);
    EXPECT_EQ(second[c.cell], c.second);
  }
}

// What the check held back from net pay has its columns, and only that: a union check's taxable
// employer fringe (paid with the check, held back for its fund; "*" and the fringe's abbreviation, as
// on the stub) and its deduction are columns; the employer's accrual kept with the deductions and a
// fringe the employee paid through a deduction are not. The line adds up: 1,000.00 less 100.00,
// 30.00, 76.50, 5.00, 70.00 and 18.50 is the 700.00 net.
TEST_F(CheckRegisterTest, WhatTheCheckHeldBackFromNetPayHasItsColumns) {
  for (db::File* f : {&PRUNTR.file(), &PRF.file()}) co.open(*f);
  addCheck(1, 7, "1001", rt::date(1, 9, 2026));
  addDeduction(3, "HSA");
  addDeduction(8, "PENS");
  addDeductionLine(1, 3, 0);
  PRTRD.Amount = rt::Decimal::fromDouble(18.5, 2);
  ASSERT_TRUE(db::put(PRTRD.file()));
  addDeductionLine(1, 8, 25);
  PRTRD.Accrual = 1;
  ASSERT_TRUE(db::put(PRTRD.file()));
  db::clear(PRF.file());
  PRF.FringeID = 12;
  PRF.Abbreviation = "VAC";
  ASSERT_TRUE(db::add(PRF.file()));
  const struct {
    const char* paidBy;
    int taxable, amount;
  } fringes[] = {{"Employer", 1, 70}, {"Employer", 0, 40}, {"Employee", 1, 9}};
  for (const auto& f : fringes) {
    db::clear(PRUNTR.file());
    ASSERT_TRUE(db::primeAutoNumber(PRUNTR.KEYRECORDID));
    PRUNTR.TransID = 1;
    PRUNTR.EmployeeID = 7;
    PRUNTR.FringeID = "12";
    PRUNTR.PaidBy = f.paidBy;
    PRUNTR.Taxable = static_cast<std::uint8_t>(f.taxable);
    PRUNTR.Amount = rt::Decimal(f.amount);
    ASSERT_TRUE(db::add(PRUNTR.file()));
  }
  const std::vector<std::string> lines = exportRun();
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[4], "Check Number\tName\tRegular\tOvertime\tTaxable\tFederal\tState\t*VAC\tHSA\t\t\t\t\tNet Pay");
  EXPECT_EQ(lines[7], "1001\tAnn Smith\t\t\t1,000.00\t100.00\t30.00\t70.00\t18.50\t0.00\t0.00\t0.00\t0.00\t700.00");
  EXPECT_EQ(lines[10], "Line One:\t\t\t\t1,000.00\t100.00\t30.00\t70.00\t18.50\t0.00\t0.00\t0.00\t0.00\t700.00");
}

// A voided check and the reversal its void wrote ("1001:1", every figure taken back): both lines say
// they are the void's, and the reversal's hours print negative beside its negative amounts, so the
// two lines cancel to nothing on the page as in the totals.
TEST_F(CheckRegisterTest, AVoidedCheckAndItsReversalSayWhatTheyAre) {
  const long jan9 = rt::date(1, 9, 2026);
  addCheck(1, 7, "1001", jan9);
  addCheck(3, 8, "1002", jan9);
  addCheck(2, 7, "1001:1", jan9);
  for (std::int32_t trans : {1, 2}) {
    PRTR.TransID = trans;
    ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
    PRTR.Voided = 1;
    if (trans == 2)
      for (auto* figure : {&PRTR.GrossPay, &PRTR.RegHours, &PRTR.OvtHours, &PRTR.PremiumHours, &PRTR.Federal, &PRTR.SSWithheld,
                           &PRTR.MCWithheld, &PRTR.State, &PRTR.Local, &PRTR.NetPay})
        *figure = -figure->value();
    ASSERT_TRUE(db::put(PRTR.file()));
  }
  pdfRun();
  // The page's texts by row (the dump's "text x,y w,h font size align "text""), blanks left out.
  std::map<long, std::vector<std::string>> rows;
  std::stringstream in(dumps);
  for (std::string l; std::getline(in, l);) {
    long x = 0, y = 0;
    if (std::sscanf(l.c_str(), "text %ld,%ld", &x, &y) != 2) continue;
    const std::size_t open = l.find('"', l.find('"', l.find('"') + 1) + 1);  // past the font's name
    std::string text = l.substr(open + 1, l.rfind('"') - open - 1);
    text = rt::trim(text);
    if (!text.empty()) rows[y].push_back(text);
  }
  // A check's line: its two rows, from the row that starts with the check number.
  auto checkLine = [&](const std::string& shownNo) {
    for (const auto& [y, texts] : rows)
      if (texts.front() == shownNo) {
        std::string out;
        for (long at : {y, y + 170})
          for (const std::string& t : rows[at]) out += (out.empty() ? "" : "|") + t;
        return out;
      }
    return "(no line of " + shownNo + ")";
  };
  EXPECT_EQ(checkLine("1001 (Void)"), "1001 (Void)|Ann Smith|1,000.00|100.00|30.00|700.00|01/09/26|7|40.00|2.00|76.50|5.00");
  EXPECT_EQ(checkLine("1001:1 (Void)"),
            "1001:1 (Void)|Ann Smith|-1,000.00|-100.00|-30.00|-700.00|01/09/26|7|-40.00|-2.00|-76.50|-5.00");
  EXPECT_EQ(checkLine("1002"), "1002|Bob Brown|1,000.00|100.00|30.00|700.00|01/09/26|8|40.00|2.00|76.50|5.00");
}

// Check-number limits compare text; executives are left out without the right; a railroad employer
// reads "RR Tax"; the limit lines of the footer.
TEST_F(CheckRegisterTest, SelectionAndLimitLines) {
  const long jan9 = rt::date(1, 9, 2026);
  addCheck(1, 7, "1000", jan9);   // inside 100..200 as text
  addCheck(2, 7, "30", jan9);     // outside
  addCheck(3, 8, "150", jan9);    // an executive
  changeSetting([] {
    GLL.SELECTEDCHECKS = 1;
    GLL.CostCodeFrom = "100";
    GLL.CostCodeTo = "200";
    GLL.SELECTEDFP = 1;
    GLL.FPFROM = rt::Decimal(3);
    GLL.FPTO = rt::Decimal(3);
  });
  EXECPR = 0;
  SYS.PayrollType = 1;
  ASSERT_TRUE(db::put(SYS.file()));
  pdfRun();
  EXPECT_NE(dumps.find("left \"1000 "), std::string::npos) << dumps;
  EXPECT_EQ(dumps.find("left \"30 "), std::string::npos);
  EXPECT_EQ(dumps.find("Bob Brown"), std::string::npos);
  for (const char* t : {"\"RR Tax\"", "\"Report Title: Bank reconciliation ", "\"Check #s 100        to 200 ",
                        "\"Fiscal Period (3) ", "\"Executive Payroll Records Excluded "})
    EXPECT_NE(dumps.find(t), std::string::npos) << t << "\n" << dumps;
}

// A Canadian company's checks keep CPP and EI in the FICA fields: the register heads them "CPP/EI".
TEST_F(CheckRegisterTest, ACanadianCompanyReadsCppEi) {
  addCheck(1, 7, "1000", rt::date(1, 9, 2026));
  COUNTRY = "Canada";
  pdfRun();
  COUNTRY.clear();
  EXPECT_NE(dumps.find("\"CPP/EI\""), std::string::npos) << dumps;
  EXPECT_EQ(dumps.find("\"FICA\""), std::string::npos) << dumps;
}

// Nothing passes: the note counts the transactions the limits excluded (not the ledger's lines), and an
// empty settings table keeps no row after the run.
TEST_F(CheckRegisterTest, NothingToPrintCountsTheTransactions) {
  addCheck(1, 7, "1001", rt::date(1, 9, 2026), 0, "2000");
  addCheck(2, 7, "1002", rt::date(1, 9, 2026), 0, "2000");
  for (int i = 0; i < 5; ++i) {
    db::clear(GLT.file());
    ASSERT_TRUE(db::primeAutoNumber(GLT.KEYRECORDID));
    ASSERT_TRUE(db::add(GLT.file()));
  }
  REPORTFILTER = "1";
  ui::Script s;
  s.answer("Nothing to Print...", 1);
  s.run(PrintPRCkRegister);
  ASSERT_EQ(s.failure(), "");
  EXPECT_TRUE(s.shown("Your Limits have excluded both records!"));
  EXPECT_EQ(GLOBALRESPONSE, 1);

  db::empty(GLL.file());
  ui::Script e;
  e.answer("Nothing to Print...", 1);
  e.run(PrintPRCkRegister);
  ASSERT_EQ(e.failure(), "");
  EXPECT_EQ(db::records(GLL.file()), 0);
}

}  // namespace
