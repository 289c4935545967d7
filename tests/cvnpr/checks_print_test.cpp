// The check-print record builder: the alignment check against its sample figures, and the shared
// finishing steps (deduction slots, seven-slot folding, pay lines, numbers, bank and company lines).
#include <functional>
#include <string>
#include <tuple>

#include "cvnpr/checks/check_print.h"
#include "cvnpr/checks/paycheck_run.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"

namespace {

using rt::Decimal;
using cvnpr::checkprint::CheckWork;

class CheckPrintTest : public BatchFixture {
  public:
  void SetUp() override {
    BatchFixture::SetUp();
    for (db::File* f : {&PRCP.file(), &PRCH.file(), &GLBK.file()}) ASSERT_TRUE(co.open(*f));
    cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
    cvnpr::PaycheckRun().CheckDate = end;
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  }
  static std::string money(const Decimal& d) { return d.toString(2); }
  // Finishes a check of the given deductions (name, current, year) on a format.
  PRCPRINT_Record finish(CheckWork w, const std::string& format, int mode = 1) {
    cvnpr::PaycheckRun().CheckFormat = format;
    PRCPRINT_Record row;
    EXPECT_TRUE(cvnpr::checkprint::FinishCheck(w, mode, row));
    return row;
  }
  static CheckWork withDeductions(int n) {
    CheckWork w;
    for (int i = 1; i <= n; ++i) w.DQ.push_back({"T", i, "D" + std::to_string(i), Decimal(i), Decimal(10)});
    return w;
  }
  // A detail line of 20 hours at 17.50 of employee 7's check in PRTR; `more` sets its shares.
  static void addDetailLine(const std::function<void()>& more) {
    db::clear(PRDET.file());
    ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
    PRDET.TransID = PRTR.TransID;
    PRDET.EmployeeID = 7;
    PRDET.RecordType = 1;
    PRDET.RegHours = Decimal(20);
    PRDET.RegRate = 17.5;
    PRDET.RegEarnings = Decimal(350);
    more();
    ASSERT_TRUE(db::add(PRDET.file()));
  }
  // Employee 7's check built by the run; its first `slots` stub deductions as "name this/year; ".
  PRCPRINT_Record runCheck(int slots, std::string& deductions) {
    auto& run = cvnpr::PaycheckRun();
    run.EarningsYear = rt::year(end);
    run.FirstCheck = Decimal(1001);
    cvnpr::PayQueueRow row;
    row.PAYEmpID = 7;
    run.PAYQueue = {row};
    DECIMALVARIABLE = 0;
    cvnpr::CREATEPRCPRINT();
    EXPECT_TRUE(db::set(PRCP.file()) && db::next(PRCP.file()));
    const PRCPRINT_Record r = PRCP.record();
    const std::tuple<std::string, Decimal, Decimal> names[] = {{r.DeductionName1.clip(), r.Deduction1WTD, r.Deduction1YTD},
                                                               {r.DeductionName2.clip(), r.Deduction2WTD, r.Deduction2YTD},
                                                               {r.DeductionName3.clip(), r.Deduction3WTD, r.Deduction3YTD},
                                                               {r.DeductionName4.clip(), r.Deduction4WTD, r.Deduction4YTD}};
    deductions.clear();
    for (int i = 0; i < slots && i < 4; ++i) {
      const auto& [name, wtd, ytd] = names[i];
      deductions += name + " " + money(wtd) + "/" + money(ytd) + "; ";
    }
    return r;
  }
};

TEST_F(CheckPrintTest, TheAlignmentCheckCarriesTheSampleFiguresAndItsHistoryCopy) {
  DECIMALVARIABLE = 1;
  cvnpr::CREATEPRCPRINT();
  ASSERT_EQ(db::records(PRCP.file()), 1);
  ASSERT_TRUE(db::set(PRCP.file()) && db::next(PRCP.file()));
  const PRCPRINT_Record r = PRCP.record();
  EXPECT_EQ(r.CheckNumber.clip(), "99999");
  EXPECT_EQ(r.LongCheckNumber.clip(), "099999");
  EXPECT_EQ(r.MICRLine.clip(), "C099999C A123456780A9999999C");
  EXPECT_EQ(r.BankLine1.clip(), "First Bogus Bank");
  EXPECT_EQ(r.BankLine3.clip(), "City, ST  99999");
  EXPECT_EQ(r.Type.clip(), "P");
  EXPECT_EQ(r.FullName.clip(), "Employee Name");
  EXPECT_EQ(r.EmpNameNumberSSN.clip(), "(999) Employee Name  000-00-0000");
  EXPECT_EQ(money(r.TotalPayWTD), "109999.98");
  EXPECT_EQ(money(r.TotalPayYTD), "309999.96");
  EXPECT_EQ(money(r.FedTaxYTD), "10999.98");
  EXPECT_EQ(money(r.FicaYTD), "10999.98");
  EXPECT_EQ(money(r.StateTaxYTD), "10999.98");
  EXPECT_EQ(money(r.TotalDeductionsWTD), "5199.84");
  EXPECT_EQ(money(r.NetPayWTD), "99999.99");
  EXPECT_EQ(r.DeductionName12.clip(), "Ded12");
  EXPECT_EQ(money(r.Deduction12YTD), "1099.98");
  EXPECT_EQ(r.NetAmountInWords.clip(), "Ninety Nine Thousand Nine Hundred Ninety Nine and 99/100 Dollars");
  // Nine pay lines, highest rate first at equal hours, then the total block.
  EXPECT_EQ(r.Rate1.value().toString(3), "99.000");
  EXPECT_EQ(money(r.Pay1), "9899.01");
  EXPECT_EQ(r.RateDefinition10.clip(), "Other Pay:");
  EXPECT_EQ(r.RateDefinition11.clip(), "------------------------TOTALS------------------------");
  EXPECT_EQ(money(r.Pay12), "109999.98");
  // The history row is the same bytes after the record number.
  ASSERT_EQ(db::records(PRCH.file()), 1);
  ASSERT_TRUE(db::set(PRCH.file()) && db::next(PRCH.file()));
  EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&PRCH.record()) + 4, reinterpret_cast<const char*>(&r) + 4,
                        sizeof r - 4),
            0);
  // A second job replaces the rows; the history keeps both.
  cvnpr::CREATEPRCPRINT();
  EXPECT_EQ(db::records(PRCP.file()), 1);
  EXPECT_EQ(db::records(PRCH.file()), 2);
}

// The amount in words follows "Check Language": French words, English for any other language (never
// the words of the check before); the mode and the layouts' settings row are left as they were.
TEST_F(CheckPrintTest, TheAmountInWordsFollowsTheCheckLanguage) {
  const std::string iniPath = INIPATH.clip();
  INIPATH = co.folder();
  const std::pair<const char*, const char*> cases[] = {
      {"French", "Quatre-vingt-dix-neuf mille neuf cent quatre-vingt-dix-neuf et 99/100"},
      {"Klingon", "Ninety Nine Thousand Nine Hundred Ninety Nine and 99/100 Dollars"},
      {"English", "Ninety Nine Thousand Nine Hundred Ninety Nine and 99/100 Dollars"},
  };
  for (auto [language, words] : cases) {
    ASSERT_TRUE(rt::putIni("Tessaly Corvane", "Check Language", language, rt::nativePath(co.folder()) + "/CVSetup.ini"));
    DECIMALVARIABLE = 1;
    REPORTFILTER = "7";
    cvnpr::CREATEPRCPRINT();
    ASSERT_TRUE(db::set(PRCP.file()) && db::next(PRCP.file()));
    EXPECT_EQ(PRCP.NetAmountInWords.clip(), words) << language;
    EXPECT_EQ(DECIMALVARIABLE.value(), Decimal(1));
    EXPECT_EQ(REPORTFILTER.clip(), "7");
  }
  INIPATH = iniPath;
}

TEST_F(CheckPrintTest, DeductionSlotsAndTheSevenSlotFormats) {
  struct Case {
    int deductions;
    const char* format;
    const char* otherName;
    const char* otherWTD;
    const char* totalWTD;
  };
  const Case cases[] = {
      {14, "9039", "MORE.", "27.00", "105.00"},  // 13 + 14 past the twelve slots
      {9, "9039M", "MORE.", "17.00", "45.00"},   // slots 8 and 9 folded
      {8, "9039M", "D8", "8.00", "36.00"},       // the other line is slot 8
      {9, "9085M(b)", "MORE.", "17.00", "45.00"},
      {9, "MagneticMC", "MORE.", "17.00", "45.00"},  // every multi-rate stub folds
      {7, "9039M", "", "0.00", "28.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " with " + std::to_string(c.deductions));
    const PRCPRINT_Record r = finish(withDeductions(c.deductions), c.format);
    EXPECT_EQ(r.DeductionNameOther.clip(), c.otherName);
    EXPECT_EQ(money(r.OtherDeductionsWTD), c.otherWTD);
    EXPECT_EQ(money(r.TotalDeductionsWTD), c.totalWTD);
  }
  // A "^" entry fills a slot without counting in the total; entries without amounts take none.
  CheckWork w;
  w.DQ = {{"T", 1, "^Info", Decimal(5), Decimal()}, {"T", 2, "Dues", Decimal(3), Decimal(1)}, {"T", 3, "None", {}, {}}};
  const PRCPRINT_Record r = finish(w, "9039");
  EXPECT_EQ(r.DeductionName1.clip(), "^Info");
  EXPECT_EQ(r.DeductionName2.clip(), "Dues");
  EXPECT_EQ(money(r.Deduction2YTD), "4.00");
  EXPECT_EQ(r.DeductionName3.clip(), "");
  EXPECT_EQ(money(r.TotalDeductionsWTD), "3.00");
}

TEST_F(CheckPrintTest, PayLinesEndWithTheTotalsAndShowADifferenceAsOtherPay) {
  CheckWork w;
  w.RQ = {{Decimal(40), Decimal(20), Decimal(800), 0, "Regular time on the north wing", ""},
          {Decimal(), Decimal(), Decimal(50), 0, "Tool allowance for the month", ""}};
  w.totalPayWTD = Decimal(850);
  w.totalHours = Decimal(40);
  PRCPRINT_Record r = finish(w, "9039");
  EXPECT_EQ(r.RateDefinition1.clip(), "Regular time...");
  EXPECT_EQ(r.RateDefinition2.clip(), "Tool allowance for the month");
  EXPECT_EQ(r.RateDefinition3.clip(), "------------------------TOTALS------------------------");
  EXPECT_EQ(money(r.Pay4), "850.00");
  EXPECT_EQ(r.Hours4.value().toString(2), "40.00");

  w.totalPayWTD = Decimal(900);
  w.totalHours = Decimal(44);
  r = finish(w, "9039");
  EXPECT_EQ(r.RateDefinition3.clip(), "Other Pay:");
  EXPECT_EQ(money(r.Pay3), "50.00");
  EXPECT_EQ(r.Hours3.value().toString(2), "4.00");
  EXPECT_EQ(money(r.Pay5), "900.00");

  // Ten pay lines: nine show, and the total block still fits.
  CheckWork many;
  for (int i = 1; i <= 10; ++i) many.RQ.push_back({Decimal(i), Decimal(10), Decimal(10 * i), 0, "", ""});
  many.totalPayWTD = Decimal(550);
  many.totalHours = Decimal(55);
  r = finish(many, "9039");
  EXPECT_EQ(r.RateDefinition10.clip(), "Other Pay:");
  EXPECT_EQ(money(r.Pay10), "10.00");
  EXPECT_EQ(money(r.Pay12), "550.00");
}

TEST_F(CheckPrintTest, NumbersBankLinesAndCompanyLines) {
  using cvnpr::checkprint::CheckNumberText;
  using cvnpr::checkprint::LongCheckNumber;
  EXPECT_EQ(CheckNumberText("77"), "00077");
  EXPECT_EQ(LongCheckNumber(CheckNumberText("77")), "000077");
  EXPECT_EQ(CheckNumberText("1234567"), "1234567");
  EXPECT_EQ(LongCheckNumber("1234567"), "1234567");
  EXPECT_EQ(LongCheckNumber("DD123"), "0DD123");
  // An employee or bank with no address has no city line (not a lone ",").
  using cvnpr::checkprint::CityLine;
  EXPECT_EQ(CityLine("", "", ""), "");
  EXPECT_EQ(CityLine("Provo", "", ""), "Provo");
  EXPECT_EQ(CityLine("", "UT", "84601"), "UT  84601");
  EXPECT_EQ(CityLine("Provo", "UT", ""), "Provo, UT");

  db::clear(GLBK.file());
  ASSERT_TRUE(db::primeAutoNumber(GLBK.KEYRECORDID));
  GLBK.Account = "1010";
  GLBK.Address2 = "PO Box 5";
  GLBK.City = "Provo";
  GLBK.State = "UT";
  GLBK.Zip = "84601";
  GLBK.Routing = "124000054";
  GLBK.AccountNumber = "55512";
  ASSERT_TRUE(db::add(GLBK.file()));
  ACCOUNTFIELD = "1010";
  CheckWork w;
  w.checkNumber = "1001";
  w.netPayWTD = Decimal(0);
  PRCPRINT_Record r = finish(w, "9039", 0);
  // Each blank line is tested once: a blank name and first address line leave one blank at the top.
  EXPECT_EQ(r.BankLine1.clip(), "");
  EXPECT_EQ(r.BankLine2.clip(), "PO Box 5");
  EXPECT_EQ(r.BankLine3.clip(), "Provo, UT  84601");
  EXPECT_EQ(r.MICRLine.clip(), "C001001C A124000054A55512C");
  EXPECT_EQ(r.Type.clip(), "V");  // net pay zero: a void check

  SYS.Address1 = "12 Main";
  SYS.Address2 = "";
  SYS.City = "";
  SYS.State = "ut";
  SYS.Zip = "84601";
  SYS.Phone = "801-555-0100 ext 12";
  cvnpr::PaycheckRun().CheckFormat = "Magnetic-C";
  cvnpr::checkprint::CompanyLines();
  EXPECT_EQ(cvnpr::PaycheckRun().CoName, "TESSALY BUILDERS");
  EXPECT_EQ(cvnpr::PaycheckRun().CoLine2, "UT  84601");
  EXPECT_EQ(cvnpr::PaycheckRun().CoLine3, "PHONE  801-555-0100 e");
  EXPECT_EQ(cvnpr::PaycheckRun().CoLine4, "");
  cvnpr::PaycheckRun().CheckFormat = "9039";
  cvnpr::checkprint::CompanyLines();
  EXPECT_EQ(cvnpr::PaycheckRun().CoName, "");
}

// A run check's stub counts the state disability withheld among its deductions, this check's and the
// year's, so the year's net pay is what the employee was paid.
TEST_F(CheckPrintTest, ARunCheckCountsTheStateDisabilityWithheld) {
  ASSERT_TRUE(co.addTransaction(0, 7, [&](PRTRANS_Record& t) {
    t.PeriodEndDate = end;
    t.GrossPay = 700;
    t.Federal = 30;
    t.SSWithheld = 10;
    t.MCWithheld = 5;
    t.State = 5;
    t.SDIWithheld = 4;
    t.NetPay = 646;
  }));
  std::string deductions;
  const PRCPRINT_Record r = runCheck(0, deductions);
  EXPECT_EQ(money(r.NetPayWTD), "646.00");
  EXPECT_EQ(money(r.TotalDeductionsWTD), "54.00");  // taxes 50 and the disability 4
  EXPECT_EQ(money(r.TotalDeductionsYTD), "54.00");
  EXPECT_EQ(money(r.NetPayYTD), "646.00");
  EXPECT_EQ(r.DeductionName1.clip(), "SDI");
  EXPECT_EQ(money(r.Deduction1WTD), "4.00");
}

// The employee's shares of workers compensation, unemployment and liability withheld on the
// check's lines are its stub deductions "WCDed", "Unemp" and "Liab", with the state's year figures.
TEST_F(CheckPrintTest, ARunCheckShowsTheEmployeeSharesWithheldOnItsLines) {
  for (db::File* f : {&PRES.file(), &PRPS.file(), &PRDET.file()}) ASSERT_TRUE(co.open(*f));
  db::clear(PRES.file());
  ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
  PRES.EmployeeID = 7;
  PRES.StateID = "KY";
  ASSERT_TRUE(db::add(PRES.file()));
  db::clear(PRPS.file());
  PRPS.EmployeeID = 7;
  PRPS.StateID = "KY";
  PRPS.EarningsYear = static_cast<std::uint16_t>(rt::year(end));
  PRPS.YTDWCEmployeeUser = 20.0;
  PRPS.YTDUnempEmployeeUser = 10.0;
  PRPS.YTDLiabEmployeeUser = 5.0;
  ASSERT_TRUE(db::add(PRPS.file()));
  ASSERT_TRUE(co.addTransaction(0, 7, [&](PRTRANS_Record& t) {
    t.PeriodEndDate = end;
    t.GrossPay = 700;
    t.Federal = 30;
    t.NetPay = 663.75;
  }));
  for (auto [wc, addWc, unemp, liab] : {std::tuple{3.0, 0.5, 1.25, 0.4}, std::tuple{1.0, 0.0, 0.0, 0.1}})
    addDetailLine([&, wc = wc, addWc = addWc, unemp = unemp, liab = liab] {
      PRDET.WCEmple = Decimal::fromDouble(wc, 2);
      PRDET.AddWCEmple = Decimal::fromDouble(addWc, 2);
      PRDET.StateUnempWith = Decimal::fromDouble(unemp, 2);
      PRDET.LBEmple = Decimal::fromDouble(liab, 2);
    });
  std::string deductions;
  const PRCPRINT_Record r = runCheck(3, deductions);
  EXPECT_EQ(deductions, "WCDed 4.50/24.50; Unemp 1.25/11.25; Liab 0.50/5.50; ");
  EXPECT_EQ(money(r.TotalDeductionsWTD), "36.25");  // the federal tax and the three shares
  EXPECT_EQ(money(r.NetPayYTD), "628.75");  // the year also counts the shares before this check
}

// A check whose lines withhold the employee's unemployment in two states names each state's on its
// stub line: New Jersey's 1.25 this check and 10.00 of the year before, Pennsylvania's 0.70 and 3.00.
TEST_F(CheckPrintTest, ARunCheckNamesTheStateOfEachUnemploymentLineWhereItHoldsTwo) {
  for (db::File* f : {&PRES.file(), &PRPS.file(), &PRDET.file()}) ASSERT_TRUE(co.open(*f));
  for (auto [state, year] : {std::pair{"NJ", 10.0}, std::pair{"PA", 3.0}}) {
    db::clear(PRES.file());
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = 7;
    PRES.StateID = state;
    ASSERT_TRUE(db::add(PRES.file()));
    db::clear(PRPS.file());
    PRPS.EmployeeID = 7;
    PRPS.StateID = state;
    PRPS.EarningsYear = static_cast<std::uint16_t>(rt::year(end));
    PRPS.YTDUnempEmployeeUser = year;
    ASSERT_TRUE(db::add(PRPS.file()));
  }
  ASSERT_TRUE(co.addTransaction(0, 7, [&](PRTRANS_Record& t) {
    t.PeriodEndDate = end;
    t.TaxState = "NJ";
    t.GrossPay = 700;
    t.Federal = 30;
    t.StateUnempWith = Decimal::fromDouble(1.95, 2);
    t.NetPay = 668.05;
  }));
  for (auto [state, unemp] : {std::pair{"NJ", 1.25}, std::pair{"PA", 0.70}})
    addDetailLine([&, state = state, unemp = unemp] {
      PRDET.UnempState = state;
      PRDET.StateUnempWith = Decimal::fromDouble(unemp, 2);
    });
  std::string deductions;
  const PRCPRINT_Record r = runCheck(2, deductions);
  EXPECT_EQ(deductions, "NJ UI 1.25/11.25; PA UI 0.70/3.70; ");
  EXPECT_EQ(money(r.TotalDeductionsWTD), "31.95");  // the federal tax and the two states' shares
}

// A union member's check: employer fringes in the fringe slots (year from the yearly fringe rows,
// the employee's own left out), cash fringes as taxable stub deductions ("*"), fringes shown on the
// stub as non-taxable entries ("^", not totalled), and each entry's year from the fringe lines of
// the employee's earlier checks of the same year.
TEST_F(CheckPrintTest, ARunCheckShowsTheUnionFringesAndTheirYearFigures) {
  for (db::File* f : {&PRUNTR.file(), &PRF.file(), &PRPF.file()}) ASSERT_TRUE(co.open(*f));
  struct Fringe {
    std::uint32_t id;
    const char *description, *abbreviation, *paidBy;
    int cash, stub;
  };
  for (const Fringe& f : {Fringe{1, "Health and Welfare", "H&W", "Employer", 0, 1},
                          Fringe{4, "Training Fund", "TRNG", "Employer", 0, 0},
                          Fringe{5, "Vacation Pay", "VAC", "Employer", 1, 1},
                          Fringe{6, "Working Dues", "WDUES", "Employee", 0, 1}}) {
    db::clear(PRF.file());
    PRF.FringeID = f.id;
    PRF.Description = f.description;
    PRF.Abbreviation = f.abbreviation;
    PRF.PaidBy = f.paidBy;
    PRF.PaidToEmployee = static_cast<std::uint8_t>(f.cash);
    PRF.CheckStub = static_cast<std::uint8_t>(f.stub);
    ASSERT_TRUE(db::add(PRF.file()));
  }
  const auto year = static_cast<std::uint16_t>(rt::year(end));
  for (auto [fringe, rowYear, amount] : {std::tuple{1u, year, 100}, std::tuple{6u, year, 20},
                                         std::tuple{1u, static_cast<std::uint16_t>(year - 1), 900}}) {
    db::clear(PRPF.file());
    PRPF.EmployeeID = 7;
    PRPF.FringeID = fringe;
    PRPF.EarningsYear = rowYear;
    PRPF.YearUser = Decimal(amount);
    ASSERT_TRUE(db::add(PRPF.file()));
  }
  auto fringeLine = [](std::int32_t trans, const char* fringe, const char* paidBy, int cash, int amount) {
    db::clear(PRUNTR.file());
    PRUNTR.TransID = static_cast<std::uint32_t>(trans);
    PRUNTR.EmployeeID = 7;
    PRUNTR.FringeID = fringe;
    PRUNTR.PaidBy = paidBy;
    PRUNTR.Taxable = static_cast<std::uint8_t>(cash);
    PRUNTR.Amount = Decimal(amount);
    return db::primeAutoNumber(PRUNTR.KEYRECORDID) && db::add(PRUNTR.file());
  };
  // Paid earlier this year, and last year.
  for (auto [paidOn, vacation, welfare] : {std::tuple{end - 7, 10, 50}, std::tuple{end - 400, 99, 99}}) {
    ASSERT_TRUE(co.addTransaction(0, 7, [paidOn = paidOn](PRTRANS_Record& t) {
      t.Paid = 1;
      t.CheckNo = "900";
      t.CheckDate = paidOn;
    }));
    const std::int32_t paid = PRTR.TransID;
    ASSERT_TRUE(fringeLine(paid, "5", "Employer", 1, vacation));
    ASSERT_TRUE(fringeLine(paid, "1", "Employer", 0, welfare));
  }
  ASSERT_TRUE(co.addTransaction(0, 7, [&](PRTRANS_Record& t) {
    t.PeriodEndDate = end;
    t.GrossPay = 1000;
    t.Federal = 100;
    t.NetPay = 900;
  }));
  const std::int32_t trans = PRTR.TransID;
  for (auto [fringe, paidBy, cash, amount] :
       {std::tuple{"1", "Employer", 0, 40}, std::tuple{"5", "Employer", 1, 7}, std::tuple{"4", "Employer", 0, 3},
        std::tuple{"6", "Employee", 0, 5}, std::tuple{"0", "Employer", 1, 2}})
    ASSERT_TRUE(fringeLine(trans, fringe, paidBy, cash, amount));
  std::string deductions, fringes;
  const PRCPRINT_Record r = runCheck(4, deductions);
  EXPECT_EQ(deductions, "*Cash 2.00/2.00; ^H&W 40.00/90.00; *VAC 7.00/17.00;  0.00/0.00; ");
  const std::tuple<std::string, Decimal, Decimal> fringeSlots[] = {
      {r.Fringe1Name.clip(), r.Fringe1WTD, r.Fringe1YTD}, {r.Fringe2Name.clip(), r.Fringe2WTD, r.Fringe2YTD},
      {r.Fringe3Name.clip(), r.Fringe3WTD, r.Fringe3YTD}, {r.Fringe4Name.clip(), r.Fringe4WTD, r.Fringe4YTD}};
  for (const auto& [name, wtd, ytd] : fringeSlots) fringes += name + " " + money(wtd) + "/" + money(ytd) + "; ";
  EXPECT_EQ(fringes, "Health and Welfare 40.00/100.00; Vacation Pay 7.00/0.00; Training Fund 3.00/0.00;  0.00/0.00; ");
  EXPECT_EQ(money(r.TotalDeductionsWTD), "107.00");  // the federal tax and the cash vacation fringe
  EXPECT_EQ(r.FringeMessage.clip(), "*Taxable Fringe  ^Non-Taxable Fringe");
}

// A check carries the bank of the checking account, a direct-deposit voucher the bank of the
// direct-deposit cash account it is drawn on.
TEST_F(CheckPrintTest, AVoucherCarriesTheBankOfTheDirectDepositCashAccount) {
  for (auto [account, bank, routing] : {std::tuple{"1010", "Checking Bank", "124000054"},
                                        std::tuple{"1020", "Deposit Bank", "021000021"}}) {
    db::clear(GLBK.file());
    ASSERT_TRUE(db::primeAutoNumber(GLBK.KEYRECORDID));
    GLBK.Account = account;
    GLBK.BankName = bank;
    GLBK.Routing = routing;
    GLBK.AccountNumber = std::string(account) + "99";
    ASSERT_TRUE(db::add(GLBK.file()));
  }
  ACCOUNTFIELD = "1010";
  DDCASHACCOUNT = "1020";
  PRE.EmployeeID = 8;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.DirectDeposit = 1;
  PRE.DirectDepositFullAmt = 1;
  ASSERT_TRUE(db::put(PRE.file()));
  auto& run = cvnpr::PaycheckRun();
  run.FirstCheck = Decimal(1001);
  for (std::uint16_t id : {7, 8}) {
    ASSERT_TRUE(co.addTransaction(0, id, [](PRTRANS_Record& t) {
      t.GrossPay = 100;
      t.NetPay = 100;
    }));
    cvnpr::PayQueueRow row;
    row.PAYEmpID = id;
    row.PAYDD = id == 8 ? 1 : 0;
    run.PAYQueue.push_back(row);
  }
  DECIMALVARIABLE = 0;
  cvnpr::CREATEPRCPRINT();
  std::string rows;
  ASSERT_TRUE(db::set(PRCP.file()));
  while (db::next(PRCP.file()))
    rows += PRCP.Type.clip() + ":" + PRCP.BankLine1.clip() + ":" + PRCP.MICRLine.clip() + " ";
  EXPECT_EQ(rows, "P:Checking Bank:C001001C A124000054A101099C D:Deposit Bank:C001002C A021000021A102099C ");
}

TEST_F(CheckPrintTest, AHandCheckPrintsItsOwnFiguresAndNumber) {
  const unsigned long ts = addEntry(1, 7, end, "H");
  PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  PRTH.CheckNo = "77";
  PRTH.CheckDate = end;
  PRTH.NetPay = 500;
  PRTH.Federal = 60;
  PRTH.SocSec = 31;
  PRTH.Medicare = 7.25;
  PRTH.SDI = 4;
  ASSERT_TRUE(db::put(PRTH.file()));
  // Three regular rates and three overtime rates: five lines show, the sixth goes to "Other Pay:".
  for (int i = 0; i < 6; ++i) {
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, 7, end, 2));
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    const bool overtime = i >= 3;
    PRTD.RegHours = rt::Decimal(overtime ? 0 : 8);
    PRTD.OvtHours = rt::Decimal(overtime ? 2 : 0);
    PRTD.RegRate = overtime ? 0 : 20 + i;
    PRTD.OvtRate = overtime ? 30 + i : 0;
    PRTD.RegEarnings = overtime ? 0 : 8 * (20 + i);
    PRTD.OvtEarnings = overtime ? 2 * (30 + i) : 0;
    PRTD.Amount = overtime ? 2 * (30 + i) : 8 * (20 + i);
    ASSERT_TRUE(db::put(PRTD.file()));
  }
  db::clear(PRHCD.file());
  ASSERT_TRUE(db::primeAutoNumber(PRHCD.KEYRECORDID));
  PRHCD.TimesheetID = static_cast<std::uint32_t>(ts);
  PRHCD.EmployeeID = 7;
  PRHCD.DedNumber = 3;
  PRHCD.Amount = 12;
  ASSERT_TRUE(db::add(PRHCD.file()));
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.FullName = "Smith, Ann Q.";
  PRE.SSN = 123456;
  PRE.SSOnCheck = 3;  // the employee's own setting plays no part on a hand check
  ASSERT_TRUE(db::put(PRE.file()));
  SYS.SSNOnCheck = 1;
  ASSERT_TRUE(db::put(SYS.file()));
  cvnpr::PaycheckRun().HandCheckTimesheetID = ts;
  DECIMALVARIABLE = 3;
  ui::Script s;
  s.run([] { cvnpr::CREATEPRCPRINT(); });
  ASSERT_TRUE(db::set(PRCP.file()) && db::next(PRCP.file()));
  const PRCPRINT_Record r = PRCP.record();
  EXPECT_EQ(r.CheckNumber.clip(), "00077");
  EXPECT_EQ(r.EmpNameNumberSSN.clip(), "(7) Smith, Ann Q.  000-12-3456");
  EXPECT_EQ(r.MICRLine.clip().substr(0, 8), "C000077C");
  EXPECT_EQ(r.Type.clip(), "P");
  EXPECT_EQ(money(r.TaxableWTD), "708.00");  // 8 x (20+21+22) + 2 x (33+34+35)
  EXPECT_EQ(money(r.FicaWTD), "38.25");
  EXPECT_EQ(money(r.TotalDeductionsWTD), "114.25");  // taxes 98.25 + SDI 4 + deduction 12
  EXPECT_EQ(r.OvertimeHoursWTD.value().toString(2), "6.00");
  EXPECT_EQ(r.RateDefinition6.clip(), "Other Pay:");
  EXPECT_EQ(money(r.Pay6), "70.00");  // the sixth line, at 35.00, left out
  EXPECT_EQ(r.Hours6.value().toString(2), "2.00");
  EXPECT_EQ(cvnpr::PaycheckRun().CheckDate, end);
}

}  // namespace
