// The first pay period of a new year: Print Paychecks posts on the check date, to the fiscal period
// holding it (the next year's periods are made, and the clerk told, when the company's periods end
// before it); the stubs' year figures are those of the check's year; posting figures a check with the
// federal rates and wage bases of its own year and refuses a year the setup has none for.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/checks/paycheck_window.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/report/preview.h"
#include "platform/rt/datetime.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/suite/fiscal_periods.h"
#include "platform/suite/ledger_balance.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"
#include "tests/fixtures/office_printer.h"

namespace {

using rt::Decimal;

std::string shownDate(long day) { return rt::format(static_cast<long long>(day), "@d1"); }
std::string money(const Decimal& d) { return d.toString(2); }

// ---- the demonstration year's next week, paid through Print Paychecks ---------------------------

class NewYearPaychecks : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    data::resetGlobals();
    std::string error;
    ASSERT_TRUE(testfx::DemoYearCompany(co_, error)) << error;
    std::uint16_t batch = 0;
    ASSERT_TRUE(cvnpr::AddDemoYearOpenBatch(batch, error)) << error;
    for (const char* t : {"PREMP", "PRTRANS", "PRTDED", "PRDETAIL", "PRUNTRAN", "PRDED", "PRFRINGE", "PRCHIST", "SYSTEMS",
                          "GLFISCAL", "GLBANK", "GLMASTER", "USERFILE", "NETUSER", "PRBATCH"})
      ASSERT_TRUE(co_->open(t)) << t;
    DATAPATH = co_->folder();
    INIPATH = co_->folder();
    CONTROLPATH = co_->folder();
    APPDATAFOLDER = co_->folder();
    USERID = "ABC";
    GNAME = "ABC";
    COMPANYID = "DEMO";
    EXECPR = 1;
    db::clear(NET.file());
    NET.UserID = "ABC";
    NET.CompanyID = "DEMO";
    NET.ActiveCompany = "DEMO";
    ASSERT_TRUE(db::add(NET.file()));
    // The clerk posts the week ending 1/02/27 before the year is out.
    rt::setTestClock(rt::date(12, 30, 2026), rt::makeTime(9, 0));
    TAGQUE.free();
    TAGQUE->TAGPTR = batch;
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
    TAGQUE.free();
    ASSERT_EQ(POSTTYPE, data::PostDone);
    // the office's printer: the checks ask for their paper, and go as PDF files into the company's folder
    printer_ = std::make_unique<testfx::ScopedOfficePrinter>(co_->folder() + "/spool");
    cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
  }
  void TearDown() override {
    rt::clearTestClock();
    printer_.reset();
    co_.reset();
    data::resetGlobals();
  }

  // What a clerk with the stored paychecks of 2027 finds for one employee: the year's figures, the
  // amounts of each deduction by its stub name, and each employer fringe's amounts on the year's
  // paychecks other than check `number`.
  struct Year {
    Decimal taxable, nonTaxable, eic, federal, fica, state, local, net, regHours, ovtHours;
    std::map<std::string, Decimal> deductions, fringesBefore, fringesNow;
    Decimal deposited;                  // the direct-deposit deductions
    std::set<std::string> deposits;     // their stub names
  };
  static Year yearOf(std::uint16_t employee, const std::string& number) {
    Year y;
    std::map<long, std::string> checks;  // the employee's 2027 paychecks and their numbers
    db::clear(PRTR.file());
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file())) {
        if (PRTR.EmployeeID != employee || PRTR.Voided || PRTR.Paid != 1 || rt::year(long(PRTR.CheckDate)) != 2027) continue;
        checks[PRTR.TransID] = PRTR.CheckNo.clip();
        y.taxable += PRTR.GrossPay.value();
        y.nonTaxable += PRTR.NonTaxPay.value();
        y.eic += PRTR.EICPaid.value();
        y.federal += PRTR.Federal.value();
        y.fica += PRTR.SSWithheld.value() + PRTR.MCWithheld.value() + PRTR.T2Withheld.value();
        y.state += PRTR.State.value();
        y.local += PRTR.Local.value();
        y.net += PRTR.NetPay.value();
        y.regHours += PRTR.RegHours.value();
        y.ovtHours += PRTR.OvtHours.value() + PRTR.PremiumHours.value();
        if (!PRTR.SDIWithheld.value().isZero()) y.deductions["SDI"] += PRTR.SDIWithheld.value();
      }
    auto abbreviation = [](std::uint16_t n) {
      PRD.DedNumber = n;
      return db::get(PRD.KEYDEDNUMBER) ? PRD.Abbreviation.clip() : std::string();
    };
    db::clear(PRTRD.file());
    if (db::set(PRTRD.file()))
      while (db::next(PRTRD.file()))
        if (checks.count(long(PRTRD.TransID)) && !PRTRD.Accrual && !PRTRD.Amount.value().isZero()) {
          const std::string name = abbreviation(PRTRD.DedNumber);
          y.deductions[name] += PRTRD.Amount.value();
          if (PRD.DirectDeposit == 1) {
            y.deposited += PRTRD.Amount.value();
            y.deposits.insert(name);
          }
        }
    db::clear(PRDET.file());
    if (db::set(PRDET.file()))
      while (db::next(PRDET.file())) {
        if (!checks.count(long(PRDET.TransID))) continue;
        const Decimal wc = PRDET.WCEmple.value() + PRDET.AddWCEmple.value();
        if (!wc.isZero()) y.deductions["WCDed"] += wc;
        if (!PRDET.StateUnempWith.value().isZero()) y.deductions["Unemp"] += PRDET.StateUnempWith.value();
        if (!PRDET.LBEmple.value().isZero()) y.deductions["Liab"] += PRDET.LBEmple.value();
      }
    // Union fringes: a stub line named after the fringe ("*" paid in cash with the check, "^" shown
    // only) holds its amounts; the fringe list holds the employer's by description.
    db::clear(PRUNTR.file());
    if (db::set(PRUNTR.file()))
      while (db::next(PRUNTR.file())) {
        const auto it = checks.find(long(PRUNTR.TransID));
        if (it == checks.end()) continue;
        const std::string id = rt::trim(PRUNTR.FringeID.clip());
        PRF.FringeID = static_cast<std::uint32_t>(std::atol(id.c_str()));
        const bool known = db::get(PRF.KEYFRINGEID);
        y.deductions["fringe " + (id == "0" ? std::string("Cash") : known ? PRF.Abbreviation.clip() : id)] += PRUNTR.Amount.value();
        if (known && id != "0" && PRUNTR.PaidBy.clip() == "Employer" && PRF.PaidBy.clip() != "Employee")
          (it->second == number ? y.fringesNow : y.fringesBefore)[PRF.Description.clip()] += PRUNTR.Amount.value();
      }
    return y;
  }

  // The run after Print Checks: check stock, the vouchers' paper, printed properly, plain paper, the
  // vouchers not e-mailed now.
  static void printedAndPosted(ui::Script& s) {
    s.on("SwapPaperWindow").press("Continue");
    s.on("DDepPaperWindow").press("Continue");
    s.answer("Paycheck Printing", "&Yes");
    s.on("SwapPaperWindow").press("Continue");
    s.on("EmailVouchers").press("Close");
  }

  std::unique_ptr<testfx::Company> co_;
  std::unique_ptr<testfx::ScopedOfficePrinter> printer_;
};

// The week's run, headless and on the Qt widgets (with pictures of the window and the check, in the
// folder the test runs in).
class NewYearFirstWeek : public NewYearPaychecks, public ::testing::WithParamInterface<ui::Script::Mode> {};

TEST_P(NewYearFirstWeek, TheFirstWeekOfTheYearPostsToItsPeriodAndItsStubsShowTheNewYear) {
  const long checkDate = rt::date(1, 2, 2027);
  const bool qt = GetParam() == ui::Script::Mode::Qt;
  const std::string shots = std::filesystem::current_path().string() + "/cvn_new_year_";
  ui::Script s(GetParam());
  // Opened on 12/30/26: the check date is the period's end, the run posts on it, and January 2027 is
  // made for it.
  ui::Script::On options = s.on("PaycheckOptions");
  options.expect("?CheckDate", shownDate(checkDate))
      .expect("?OFFSETDATE", shownDate(checkDate))
      .expect("?PostingFP", "   13")
      .expect("?PostingFPDesc", "January 2027");
  if (qt) options.snapshot(shots + "print_paychecks.png");
  // a posting date follows the check date it was proposed from, the period the posting date
  options.type("?CheckDate", "12/31/26")
      .expect("?OFFSETDATE", "12/31/26")
      .expect("?PostingFP", "   12")
      .type("?CheckDate", shownDate(checkDate))
      .expect("?PostingFP", "   13")
      .type("?OFFSETDATE", "12/31/26")
      .expect("?PostingFP", "   12")
      .expect("?PostingFPDesc", "December 2026")
      .type("?OFFSETDATE", shownDate(checkDate))
      .expect("?PostingFP", "   13")
      .press("Preview");
  ui::Script::On checks = s.on("PRINTPREVIEW");   // the checks, then the vouchers
  if (qt) checks.snapshot(shots + "check.png");
  checks.press("?Close");
  s.on("DDepPaperWindow").press("Continue");
  s.on("PRINTPREVIEW").press("?Close");
  // December's period chosen for checks of January: the clerk is asked, and No stops the run.
  s.on("PaycheckOptions").type("?PostingFP", "12").press("&Print Checks");
  s.answer("Date - Fiscal Period Mismatch", "&No");
  s.on("PaycheckOptions").type("?PostingFP", "13").press("&Print Checks");
  s.answer("Future Fiscal Period", "&Yes");
  printedAndPosted(s);
  s.run([] { cvnpr::PaycheckOptions(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The posting date 1/02/27 lies after the company's last fiscal period|(12 DEC, which ends 12/31/26)"));
  EXPECT_TRUE(s.shown("have been added, open: 13 JAN to 24 DEC, 1/01/27 to 12/31/27."));
  EXPECT_TRUE(s.shown("The run posts to fiscal period 13 - January 2027."));

  // The next year's twelve periods, open, January the current one now.
  for (const auto& [period, start, finish, label, description] :
       {std::tuple{13, rt::date(1, 1, 2027), rt::date(1, 31, 2027), "JAN", "January 2027"},
        std::tuple{14, rt::date(2, 1, 2027), rt::date(2, 28, 2027), "FEB", "February 2027"},
        std::tuple{24, rt::date(12, 1, 2027), rt::date(12, 31, 2027), "DEC", "December 2027"}}) {
    GLF.FiscalPeriod = static_cast<std::uint16_t>(period);
    ASSERT_TRUE(db::get(GLF.KEYFISCALPERIODUP)) << period;
    EXPECT_EQ(long(GLF.StartDate), start) << period;
    EXPECT_EQ(long(GLF.EndDate), finish) << period;
    EXPECT_EQ(GLF.Label.clip(), label);
    EXPECT_EQ(GLF.Description.clip(), description);
    EXPECT_EQ(GLF.Status.clip(), "O");
  }
  EXPECT_EQ(db::records(GLF.file()), 24);
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  EXPECT_EQ(money(SYS.CurrentFiscalPeriod.value()), "13.00");

  // Every paycheck of the week is paid in January 2027; the wage bases start again with the year:
  // federal unemployment for everyone, Social Security at 2027's rate for whoever reached 2026's base.
  std::map<std::uint16_t, Decimal> ssWages2026;
  db::clear(PRTR.file());
  if (db::set(PRTR.file()))
    while (db::next(PRTR.file()))
      if (rt::year(long(PRTR.CheckDate)) == 2026) ssWages2026[PRTR.EmployeeID] += PRTR.SSWages.value();
  std::set<std::uint16_t> paid, overTheBase;
  db::clear(PRTR.file());
  if (db::set(PRTR.file()))
    while (db::next(PRTR.file())) {
      if (long(PRTR.PeriodEndDate) != checkDate) continue;
      const std::string who = "employee " + std::to_string(PRTR.EmployeeID);
      EXPECT_EQ(int(PRTR.Paid), 1) << who;
      EXPECT_EQ(long(PRTR.CheckDate), checkDate);
      EXPECT_EQ(int(PRTR.FPPaid), 13) << who;
      if (PRTR.GrossPay.value() > Decimal(0)) { EXPECT_GT(PRTR.FUTAWages.value(), Decimal(0)) << who; }
      if (ssWages2026[PRTR.EmployeeID] >= Decimal(184500)) {
        overTheBase.insert(PRTR.EmployeeID);
        EXPECT_GT(PRTR.SSWages.value(), Decimal(0)) << who;
        EXPECT_EQ(money(PRTR.SSWithheld.value()), money((PRTR.SSWages.value() * Decimal(62) / Decimal(1000)).round(2))) << who;
      }
      paid.insert(PRTR.EmployeeID);
    }
  EXPECT_GE(paid.size(), 35u);
  EXPECT_FALSE(overTheBase.empty());

  // Each stub of the run against the clerk's figures from the stored paychecks of 2027.
  std::set<std::uint16_t> stubs;
  db::clear(PRCH.file());
  if (db::set(PRCH.file()))
    while (db::next(PRCH.file())) {
      if (long(PRCH.CheckDate) != checkDate) continue;
      const PRCHIST_Record row = PRCH.record();
      std::string number = row.CheckNumber.clip();
      if (number.rfind("DD", 0) != 0) number = std::to_string(std::atol(number.c_str()));
      const Year y = yearOf(row.EmployeeID, number);
      const std::string who = "employee " + std::to_string(row.EmployeeID);
      stubs.insert(row.EmployeeID);
      EXPECT_EQ(money(row.TaxableYTD.value()), money(y.taxable)) << who;
      EXPECT_EQ(money(row.NonTaxableYTD.value()), money(y.nonTaxable)) << who;
      EXPECT_EQ(money(row.TotalPayYTD.value()), money(y.taxable + y.nonTaxable + y.eic)) << who;
      EXPECT_EQ(money(row.FedTaxYTD.value()), money(y.federal)) << who;
      EXPECT_EQ(money(row.FicaYTD.value()), money(y.fica)) << who;
      EXPECT_EQ(money(row.StateTaxYTD.value()), money(y.state)) << who;
      EXPECT_EQ(money(row.LocalTaxYTD.value()), money(y.local)) << who;
      EXPECT_EQ(money(row.RegularHoursYTD.value()), money(y.regHours)) << who;
      EXPECT_EQ(money(row.OvertimeHoursYTD.value()), money(y.ovtHours)) << who;
      // A voucher pays the deposits: they are its amount, not its deductions.
      const bool voucher = row.Type.clip() == "D";
      EXPECT_EQ(money(row.TotalDeductionsYTD.value()),
                money(y.taxable + y.nonTaxable + y.eic - y.net - (voucher ? y.deposited : Decimal())))
          << who;
#define CVN_NY_DED(i) {row.DeductionName##i.clip(), row.Deduction##i##YTD.value()}
#define CVN_NY_FR(i) {row.Fringe##i##Name.clip(), row.Fringe##i##WTD.value(), row.Fringe##i##YTD.value()}
      const std::pair<std::string, Decimal> deductions[] = {CVN_NY_DED(1), CVN_NY_DED(2), CVN_NY_DED(3),  CVN_NY_DED(4),
                                                            CVN_NY_DED(5), CVN_NY_DED(6), CVN_NY_DED(7),  CVN_NY_DED(8),
                                                            CVN_NY_DED(9), CVN_NY_DED(10), CVN_NY_DED(11), CVN_NY_DED(12)};
      const std::tuple<std::string, Decimal, Decimal> fringes[] = {CVN_NY_FR(1), CVN_NY_FR(2), CVN_NY_FR(3),  CVN_NY_FR(4),
                                                                   CVN_NY_FR(5), CVN_NY_FR(6), CVN_NY_FR(7),  CVN_NY_FR(8),
                                                                   CVN_NY_FR(9), CVN_NY_FR(10), CVN_NY_FR(11), CVN_NY_FR(12)};
#undef CVN_NY_DED
#undef CVN_NY_FR
      std::set<std::string> shown;
      for (const auto& [printed, amount] : deductions) {
        if (printed.empty()) continue;
        const std::string name = printed[0] == '*' || printed[0] == '^' ? "fringe " + printed.substr(1) : printed;
        shown.insert(name);
        const auto it = y.deductions.find(name);
        ASSERT_NE(it, y.deductions.end()) << who << " " << name;
        EXPECT_EQ(money(amount), money(it->second)) << who << " " << name;
      }
      EXPECT_EQ(row.DeductionNameOther.clip(), "") << who;
      // every deduction withheld is on the stub (a union fringe only when paid or shown with the check)
      for (const auto& [name, amount] : y.deductions)
        if (name.rfind("fringe ", 0) != 0) {
          EXPECT_EQ(shown.count(name), voucher && y.deposits.count(name) ? 0u : 1u) << who << " " << name;
        }
      for (const auto& [name, now, before] : fringes) {
        if (name.empty()) continue;
        EXPECT_EQ(money(now), money(y.fringesNow.count(name) ? y.fringesNow.at(name) : Decimal())) << who << " " << name;
        EXPECT_EQ(money(before), money(y.fringesBefore.count(name) ? y.fringesBefore.at(name) : Decimal())) << who << " " << name;
      }
    }
  EXPECT_EQ(stubs, paid);
}

INSTANTIATE_TEST_SUITE_P(Drivers, NewYearFirstWeek, ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const auto& info) { return info.param == ui::Script::Mode::Qt ? "Qt" : "Headless"; });

// Another program's clerk answered "Future Fiscal Period" for January 2027 after this program signed
// on (its current period still December): this program's Print Paychecks takes the company's current
// period as stored and does not ask again.
TEST_F(NewYearPaychecks, AFuturePeriodAnotherClerkMadeCurrentIsNotAskedAgain) {
  CURRENTFISCALPERIOD = 12;
  CURRENTFPLABEL = "DEC";
  suite::FiscalYearAdded added;
  std::string error;
  ASSERT_TRUE(suite::AddFiscalYearFor(rt::date(1, 2, 2027), added, error)) << error;
  ASSERT_EQ(added.first, 13);
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  SYS.CurrentFiscalPeriod = Decimal(13);
  SYS.CurrentFPLabel = "JAN";
  ASSERT_TRUE(db::put(SYS.file()));
  ui::Script s;
  s.on("PaycheckOptions").type("?CheckDate", shownDate(rt::date(1, 2, 2027))).expect("?PostingFP", "   13")
      .press("&Print Checks");
  printedAndPosted(s);
  s.run([] { cvnpr::PaycheckOptions(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_FALSE(s.shown("A future Fiscal Period"));
  EXPECT_EQ(CURRENTFISCALPERIOD, 13);
  EXPECT_EQ(CURRENTFPLABEL.clip(), "JAN");
}

// ---- the stubs' year when the clerk keeps the old year's period -----------------------------------

class NewYearStubs : public BatchFixture {
 protected:
  void SetUp() override {
    BatchFixture::SetUp();
    for (db::File* f : {&PRD.file(), &PRTRD.file(), &GLT.file(), &PRP.file(), &PRPS.file(), &PRCP.file(), &PRCH.file(),
                        &GLBK.file(), &PRLIM.file(), &GLM.file(), &GLF.file(), &CHKL.file()})
      ASSERT_TRUE(co.open(*f));
    APPDATAFOLDER = co.folder();
    cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    SYS.PRChecking = "1010";
    SYS.MissingAccounts = "9999";
    SYS.WagesPayable = "2000";
    SYS.CheckFormat = "9039";
    SYS.CurrentFiscalPeriod = Decimal(12);
    ASSERT_TRUE(db::put(SYS.file()));
    for (const char* account : {"1010", "9999"}) {
      db::clear(GLM.file());
      GLM.Account = account;
      GLM.NextCheckNumber = Decimal(1001);
      ASSERT_TRUE(db::add(GLM.file()));
    }
    for (int m = 1; m <= 12; ++m) {
      db::clear(GLF.file());
      GLF.FiscalPeriod = static_cast<std::uint16_t>(m);
      GLF.Label = std::to_string(m);
      GLF.StartDate = rt::date(m, 1, 2026);
      GLF.EndDate = rt::date(m, rt::daysInMonth(m, 2026), 2026);
      GLF.Status = "O";
      ASSERT_TRUE(db::add(GLF.file()));
    }
    CURRENTFISCALPERIOD = 12;
    // Ann Smith's 2026, and her first week of 2027 posted.
    db::clear(PRP.file());
    PRP.EmployeeID = 7;
    PRP.EarningsYear = 2026;
    PRP.YTDFedGrossUser = Decimal(50000);
    PRP.YTDFedTaxUser = Decimal(4000);
    PRP.YTDRegHoursUser = Decimal(2000);
    ASSERT_TRUE(db::add(PRP.file()));
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.RegularRate = 25;
    PRE.PayPeriods = 52;
    ASSERT_TRUE(db::put(PRE.file()));
    addBatch(1);
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(addEntry(1, 7, rt::date(1, 2, 2027)), 7, rt::date(1, 1, 2027)));
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    PRTD.RegHours = Decimal(40);
    ASSERT_TRUE(db::put(PRTD.file()));
    TAGQUE.free();
    TAGQUE->TAGPTR = 1;
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
    ASSERT_EQ(POSTTYPE, data::PostDone);
    rt::setTestClock(rt::date(12, 30, 2026), rt::makeTime(9, 0));
  }
  void TearDown() override {
    rt::clearTestClock();
    BatchFixture::TearDown();
  }
};

// January's check posted to December's period, as the clerk insisted: its stub still shows 2027.
TEST_F(NewYearStubs, AStubShowsTheCheckYearWhateverThePeriod) {
  ui::Script s;
  s.on("PaycheckOptions")
      .expect("?PostingFP", "   13")
      .type("?OFFSETDATE", "6/30/25")  // before the company's periods: no period rather than another year's
      .expect("?PostingFP", "     ")
      .expect("?PostingFPDesc", "")
      .type("?PostingFP", "12")
      .press("&Print Checks");
  s.answer("Date - Fiscal Period Mismatch", "&Yes");
  s.on("SwapPaperWindow").press("Continue");
  s.answer("Paycheck Printing", "&Yes");
  s.on("SwapPaperWindow").press("Continue");
  s.run([] { cvnpr::PaycheckOptions(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_TRUE(db::set(PRCH.file()) && db::next(PRCH.file()));
  EXPECT_EQ(long(PRCH.CheckDate), rt::date(1, 2, 2027));
  EXPECT_EQ(money(PRCH.TaxableWTD.value()), "1000.00");
  EXPECT_EQ(money(PRCH.TaxableYTD.value()), "1000.00");
  EXPECT_EQ(money(PRCH.FedTaxYTD.value()), money(PRCH.FedTaxWTD.value()));
  EXPECT_EQ(money(PRCH.RegularHoursYTD.value()), "40.00");
}

// ---- the fiscal periods a posting date past the last one gets -----------------------------------

class NextFiscalYear : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(co.ok());
    ASSERT_TRUE(co.open(GLF.file()));
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    for (int m = 1; m <= 12; ++m) {
      db::clear(GLF.file());
      GLF.FiscalPeriod = static_cast<std::uint16_t>(m);
      GLF.Label = rt::upper(std::string(months[m - 1], 3));
      GLF.StartDate = rt::date(m, 1, 2026);
      GLF.EndDate = rt::date(m, rt::daysInMonth(m, 2026), 2026);
      GLF.Status = m < 6 ? "C" : "O";  // the first months closed
      GLF.Description = std::string(months[m - 1]) + " 2026";
      GLF.Quarter = static_cast<std::uint8_t>((m - 1) / 3 + 1);
      ASSERT_TRUE(db::add(GLF.file()));
    }
  }
  testfx::Company co;
};

TEST_F(NextFiscalYear, ADatePastTheLastPeriodGetsTheNextYearsTwelveOnlyThenWithTheBalancesCarriedOn) {
  struct Case {
    long day;
    std::uint16_t period;  // holding the day before any call
    bool added;
  } cases[] = {
      {rt::date(6, 15, 2026), 6, false},   // a period holds it
      {rt::date(12, 31, 2025), 0, false},  // before the first period
      {rt::date(1, 1, 2028), 0, false},    // further on than the next year
  };
  for (const Case& c : cases) {
    suite::FiscalYearAdded added;
    std::string error;
    EXPECT_EQ(suite::FiscalPeriodOf(c.day), c.period) << shownDate(c.day);
    EXPECT_EQ(suite::AddFiscalYearFor(c.day, added, error), c.added) << shownDate(c.day);
    EXPECT_EQ(error, "");
    EXPECT_EQ(db::records(GLF.file()), 12);
  }
  // The checking account's balance at the end of 2026.
  ASSERT_TRUE(co.open(GLBAL.file()));
  ASSERT_TRUE(suite::AddToLedgerBalance("1010", rt::date(12, 15, 2026), Decimal(5000)));
  suite::FiscalYearAdded added;
  std::string error;
  ASSERT_TRUE(suite::AddFiscalYearFor(rt::date(12, 31, 2027), added, error)) << error;
  // The new year's periods start from it, before and after a line of their own.
  EXPECT_EQ(money(suite::LedgerBalance("1010")), "5000.00");
  ASSERT_TRUE(suite::AddToLedgerBalance("1010", rt::date(1, 8, 2027), Decimal(-1200)));
  EXPECT_EQ(money(suite::LedgerBalance("1010")), "3800.00");
  EXPECT_EQ(added.first, 13);
  EXPECT_EQ(added.last, 24);
  EXPECT_EQ(added.lastBefore, 12);
  EXPECT_EQ(suite::FiscalPeriodOf(rt::date(12, 31, 2027)), 24);
  GLF.FiscalPeriod = 15;
  ASSERT_TRUE(db::get(GLF.KEYFISCALPERIODUP));
  EXPECT_EQ(GLF.Label.clip(), "MAR");
  EXPECT_EQ(GLF.Description.clip(), "March 2027");
  EXPECT_EQ(int(GLF.Quarter), 1);
  EXPECT_EQ(GLF.Status.clip(), "O");  // open, though March 2026 is closed
  // A year on again: February of the leap year 2028 ends on the 29th.
  ASSERT_TRUE(suite::AddFiscalYearFor(rt::date(2, 10, 2028), added, error)) << error;
  EXPECT_EQ(added.first, 25);
  GLF.FiscalPeriod = 26;
  ASSERT_TRUE(db::get(GLF.KEYFISCALPERIODUP));
  EXPECT_EQ(long(GLF.EndDate), rt::date(2, 29, 2028));
  EXPECT_EQ(GLF.Description.clip(), "February 2028");
}

// A posting moves the balances in memory and writes each row once before its commit: the rows are
// those its lines would have left one by one. Account 1010 holds 100.00 at the end of March (no row
// before or after it); the lines, in turn: 1010 in April +10.00, 1010 in March +5.00, 2000 in May -7.00.
//   1010 March: 100.00 + 5.00 = 105.00
//   1010 April to December (made by the first line, from March's 100.00): 100.00 + 10.00 + 5.00 = 115.00
//   2000 May to December (made by the third line, from nothing): -7.00
// The rows made come in the order the lines made them: 1010's nine, then 2000's eight. A posting that
// does not reach its write (it failed) leaves every row as it was.
TEST_F(NextFiscalYear, BalancesMovedInMemoryAreWrittenOnceAsTheLinesWouldLeaveThem) {
  ASSERT_TRUE(co.open(GLBAL.file()));
  db::clear(GLBAL.file());
  ASSERT_TRUE(db::primeAutoNumber(GLBAL.KEYRECORDID));
  GLBAL.Account = "1010";
  GLBAL.FiscalPeriod = 3;
  GLBAL.Balance = Decimal(100);
  ASSERT_TRUE(db::add(GLBAL.file()));
  const auto lines = [] {
    return suite::AddToLedgerBalance("1010", rt::date(4, 10, 2026), Decimal(10)) &&
           suite::AddToLedgerBalance("1010", rt::date(3, 10, 2026), Decimal(5)) &&
           suite::AddToLedgerBalance("2000", rt::date(5, 10, 2026), Decimal(-7));
  };
  const auto rows = [] {
    std::vector<std::string> out;
    db::clear(GLBAL.file());
    if (db::set(GLBAL.KEYRECORDID))
      while (db::next(GLBAL.file()))
        out.push_back(GLBAL.Account.clip() + " " + std::to_string(GLBAL.FiscalPeriod) + " " + money(GLBAL.Balance.value()));
    return out;
  };
  {
    suite::LedgerBalancesOnce held;
    ASSERT_TRUE(lines());
    EXPECT_EQ(rows(), (std::vector<std::string>{"1010 3 100.00"}));
  }
  EXPECT_EQ(rows(), (std::vector<std::string>{"1010 3 100.00"}));
  std::vector<std::string> expected = {"1010 3 105.00"};
  for (int p = 4; p <= 12; ++p) expected.push_back("1010 " + std::to_string(p) + " 115.00");
  for (int p = 5; p <= 12; ++p) expected.push_back("2000 " + std::to_string(p) + " -7.00");
  {
    suite::LedgerBalancesOnce held;
    ASSERT_TRUE(lines());
    ASSERT_TRUE(held.write());
    EXPECT_EQ(rows(), expected);
  }
  // The same lines one by one, in a company of the same setup, leave the same rows.
  db::clear(GLBAL.file());
  ASSERT_TRUE(db::empty(GLBAL.file()));
  db::clear(GLBAL.file());
  ASSERT_TRUE(db::primeAutoNumber(GLBAL.KEYRECORDID));
  GLBAL.Account = "1010";
  GLBAL.FiscalPeriod = 3;
  GLBAL.Balance = Decimal(100);
  ASSERT_TRUE(db::add(GLBAL.file()));
  ASSERT_TRUE(lines());
  EXPECT_EQ(rows(), expected);
}

// Two clerks whose posting dates lie past the last period at the same moment: the year is made once.
TEST_F(NextFiscalYear, TwoSessionsMakeTheYearOnce) {
  std::atomic<int> made{0}, failed{0};
  std::atomic<bool> go{false};
  auto clerk = [&] {
    while (!go) std::this_thread::yield();
    suite::FiscalYearAdded added;
    std::string error;
    if (suite::AddFiscalYearFor(rt::date(1, 4, 2027), added, error)) ++made;
    else if (!error.empty()) ++failed;
  };
  std::thread a(clerk), b(clerk);
  go = true;
  a.join();
  b.join();
  EXPECT_EQ(made.load(), 1);
  EXPECT_EQ(failed.load(), 0);
  EXPECT_EQ(db::records(GLF.file()), 24);
  EXPECT_EQ(suite::FiscalPeriodOf(rt::date(1, 4, 2027)), 13);
}

// ---- the federal rates and wage bases of the check's year -----------------------------------------

class FederalYearPosting : public BatchFixture {
 protected:
  void SetUp() override {
    BatchFixture::SetUp();
    ASSERT_TRUE(co.open(PRFY.file()));
    // The company record's figures (what the federal settings hold today).
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    SYS.SSRATE = 6.2;
    SYS.SSRATE2 = 6.2;
    SYS.SSLIMIT = 100000;
    SYS.MCRATE = 1.45;
    SYS.FEDUNEMPRATE = 0.6;
    SYS.FEDUNEMPLIMIT = 7000;
    ASSERT_TRUE(db::put(SYS.file()));
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.RegularRate = 25;
    PRE.PayPeriods = 52;
    PRE.FICA = 1;
    ASSERT_TRUE(db::put(PRE.file()));
  }
  void year(int y, double ssEmployee, long ssBase, double futaGross, long futaBase) {
    db::clear(PRFY.file());
    PRFY.Year = static_cast<std::uint16_t>(y);
    PRFY.SSRate = 6.2;
    PRFY.SSRate2 = ssEmployee;
    PRFY.SSLimit = ssBase;
    PRFY.MCRate = 1.45;
    PRFY.FedUnempRate = futaGross;
    PRFY.FedUnempCredit = 5.4;
    PRFY.FedUnempLimit = futaBase;
    ASSERT_TRUE(db::add(PRFY.file()));
  }
  // A week of 40 hours at $25 ending on `day` in a batch of its own, posted: true when it was (the
  // paycheck then in PRTR).
  bool post(long day, ui::Script& s) {
    const auto batch = static_cast<std::uint16_t>(++batches_);
    addBatch(batch);
    const unsigned long ts = addEntry(batch, 7, day);
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, 7, day));
    EXPECT_TRUE(db::get(PRTD.KEYDETAILID));
    PRTD.RegHours = Decimal(40);
    EXPECT_TRUE(db::put(PRTD.file()));
    TAGQUE.free();
    TAGQUE->TAGPTR = batch;
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    s.run([] { POSTINGCONTROL(); });
    if (POSTTYPE != data::PostDone) return false;
    db::clear(PRTR.file());
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file()))
        if (long(PRTR.PeriodEndDate) == day) return true;
    return false;
  }
  int batches_ = 0;
};

TEST_F(FederalYearPosting, ACheckIsFiguredWithItsYearsRatesAndAYearWithoutThemIsRefused) {
  // A company that keeps no year's figures posts with its company record's.
  {
    ui::Script s;
    ASSERT_TRUE(post(rt::date(1, 9, 2025), s)) << s.failure();
    EXPECT_EQ(money(PRTR.SSWithheld.value()), "62.00");
  }
  // Once it keeps them by year, a year it has none for is refused, naming the year, nothing posted.
  year(2026, 6.2, 184500, 6.0, 7000);
  {
    const long before = db::records(PRTR.file());
    ui::Script s;
    EXPECT_FALSE(post(rt::date(1, 15, 2027), s));
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("the company's federal setup has no figures for 2027"));
    EXPECT_EQ(db::records(PRTR.file()), before);
  }
  // Each check with its own year's: 2026 at 6.2 % within 184,500 and federal unemployment at 6.0 %
  // less the 5.4 % credit; 2027 at 7 % within a wage base of 500 and federal unemployment at 6.2 %.
  year(2027, 7.0, 500, 6.2, 7000);
  struct Case {
    long day;
    Decimal ssWages, ss, futa;
  } cases[] = {{rt::date(12, 26, 2026), Decimal(1000), Decimal(62), Decimal(6)},
               {rt::date(1, 22, 2027), Decimal(500), Decimal(35), Decimal(8)}};
  for (const Case& c : cases) {
    ui::Script s;
    ASSERT_TRUE(post(c.day, s)) << shownDate(c.day) << " " << s.failure();
    EXPECT_EQ(money(PRTR.SSWages.value()), money(c.ssWages)) << shownDate(c.day);
    EXPECT_EQ(money(PRTR.SSWithheld.value()), money(c.ss)) << shownDate(c.day);
    EXPECT_EQ(money(PRTR.FedUnemp.value()), money(c.futa)) << shownDate(c.day);
  }
}

}  // namespace
