// The Print Paychecks window as a payroll clerk uses it: the unpaid list and the pay list with their
// tags, moves and counts, the saved messages, and a run from the window to printed and posted checks,
// scripted headless and on the Qt widgets.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cvnpr/checks/check_run.h"
#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/checks/paycheck_window.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/rt/ini.h"
#include "platform/suite/posting.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"
#include "tests/fixtures/raw_sql.h"

namespace {

using Mode = ui::Script::Mode;

class PaycheckWindowTest : public BatchFixture {
 public:
  long today = rt::today();

  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    BatchFixture::SetUp();
    cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
    for (db::File* f : {&PRD.file(), &PRTRD.file(), &GLT.file(), &PRP.file(), &PRPS.file(), &PRCP.file(), &PRCH.file(),
                        &GLBK.file(), &PRLIM.file(), &GLM.file(), &GLF.file(), &CHKL.file()})
      ASSERT_TRUE(co.open(*f));
    APPDATAFOLDER = co.folder();
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    SYS.PRChecking = "1010";
    SYS.DDCashAccount = "1020";
    SYS.MissingAccounts = "9999";
    SYS.WagesPayable = "2000";
    SYS.CheckFormat = "9039";
    ASSERT_TRUE(db::put(SYS.file()));
    account("1010", 1001, 0);
    account("1020", 0, 500);
    account("9999", 0, 0);
    // The period of this month, open and current.
    db::clear(GLF.file());
    GLF.FiscalPeriod = 12;
    GLF.Label = "DEC";
    GLF.StartDate = rt::date(rt::month(today), 1, rt::year(today));
    GLF.EndDate = rt::date(rt::month(today), rt::daysInMonth(rt::month(today), rt::year(today)), rt::year(today));
    GLF.Status = "O";
    GLF.Description = "This month";
    ASSERT_TRUE(db::add(GLF.file()));
    CURRENTFISCALPERIOD = 12;
    USR.UserID = "ABC";
    ASSERT_TRUE(db::get(USR.KEYUSERID));
    USR.EditCheckMessages = 1;
    ASSERT_TRUE(db::put(USR.file()));
    for (std::uint16_t id : {7, 8, 9}) rate(id);
  }

  void account(const char* number, long check, long voucher) {
    db::clear(GLM.file());
    GLM.Account = number;
    GLM.Description = std::string("Account ") + number;
    GLM.NextCheckNumber = rt::Decimal(check);
    GLM.NextVoucherNumber = rt::Decimal(voucher);
    ASSERT_TRUE(db::add(GLM.file()));
  }
  void rate(std::uint16_t id) {
    PRE.EmployeeID = id;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.RegularRate = 25;
    PRE.PayPeriods = 52;
    ASSERT_TRUE(db::put(PRE.file()));
  }
  void unpaid(std::uint16_t id, const char* payMonth = "") {
    ASSERT_TRUE(co.addTransaction(0, id, [&](PRTRANS_Record& t) {
      t.PeriodEndDate = end;
      t.PayMonth = payMonth;
    }));
  }
  // A week of 40 hours for each employee, posted: one unpaid transaction each.
  void postWeek(std::initializer_list<std::uint16_t> ids) {
    addBatch(1);
    for (std::uint16_t id : ids) {
      const unsigned long ts = addEntry(1, id, end);
      PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, id, end));
      ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
      PRTD.RegHours = rt::Decimal(40);
      ASSERT_TRUE(db::put(PRTD.file()));
    }
    TAGQUE.free();
    TAGQUE->TAGPTR = 1;
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
    ASSERT_EQ(POSTTYPE, data::PostDone);
  }
  std::string stamps() {
    std::string out;
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file()))
        out += std::to_string(PRTR.EmployeeID) + ":" + std::to_string(PRTR.Paid) + ":" + PRTR.CheckNo.clip() + " ";
    return out;
  }
  std::string mark() {
    NET.UserID = "ABC";
    NET.CompanyID = "TEST";
    return db::get(NET.KEYUSERCOMPANY) ? NET.PostingMark.clip() : "?";
  }
};

TEST(PaycheckListRules, SortNamesAndTheTaxMonth) {
  EXPECT_EQ(cvnpr::PaycheckSortName("Smith Jr.", "Ann", ""), "SmithAnnJr.");
  EXPECT_EQ(cvnpr::PaycheckSortName("Van Dyke", "Bo", ""), "VanDykeBo");
  EXPECT_EQ(cvnpr::PaycheckSortName("Lee", "Al", "Sr."), "LeeAlSr.");
  EXPECT_TRUE(cvnpr::PaycheckFailsTaxMonth("J", 12));
  EXPECT_TRUE(cvnpr::PaycheckFailsTaxMonth("D", 1));
  EXPECT_FALSE(cvnpr::PaycheckFailsTaxMonth("J", 1));
  EXPECT_FALSE(cvnpr::PaycheckFailsTaxMonth("", 12));
}

TEST_F(PaycheckWindowTest, ListsTagsMovesCountsAndMessages) {
  ASSERT_TRUE(co.addEmployee(10, "Jones", "Dee"));
  addEmployee9Executive();
  unpaid(7);
  unpaid(7);  // two transactions, one row
  unpaid(8);
  unpaid(9);
  unpaid(10, "J");  // taxed for January: not payable in this December period
  ui::Script s;
  s.on("PaycheckOptions")
      .expectState("?ExecutiveOmitted", true, true)
      .expectRow("?AVList", 0, "3")
      .expectRow("?AVList", 1, "|8|Bob Brown")
      .expectRow("?AVList", 2, "|10|Dee Jones")
      .expectRow("?AVList", 3, "|7|Ann Smith")
      .expect("?TotalChecks", "3")
      .expect("?HighestNumber", "1003")
      .expectState("?PayList", false, true)
      .check("?SelectEmployees")
      .expectState("?PayList", true, true)
      .choose("?AVList", 2)
      .press("?AddOne")  // refused: taxed for January
      .press("?AddAll")  // the others move, the grey row stays
      .expectRow("?PayList", 0, "2")
      .expectRow("?AVList", 1, "|10|Dee Jones")
      .expect("?TotalChecks", "2")
      .expect("?HighestNumber", "1002")
      .doubleClick("?PayList", 1)  // Bob back to the unpaid list
      .expectRow("?AVList", 0, "2")
      .expect("?TotalChecks", "1")
      .choose("?AVList", 1)
      .key(ui::Key::Space, "?AVList")  // tags Bob and moves down to Dee
      .expectRow("?AVList", -1, "2")
      .expect("?HighlightedMessagePrompt", "Message for Dee Jones")
      .type("?HighlightedMessage", "Happy holidays")
      .type("?UserMessage", "Thank you for a good year")
      .type("?TaggedPaycheckMessage", std::string(80, 'T'))
      .press("&Cancel");
  s.answer("Save Changed Messages?", "&Yes");
  s.run([] { cvnpr::PaycheckOptions(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Check Must Be Posted to January"));
  EXPECT_TRUE(s.shown("Some Checks Must Be Posted to January"));
  EXPECT_TRUE(s.shown("Dee Jones: Happy holidays|"));
  PRE.EmployeeID = 10;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  EXPECT_EQ(PRE.PaycheckMessage.clip(), "Happy holidays");
  EXPECT_EQ(PRE.PendingPayFlag, 1);
  EXPECT_EQ(mark(), "");  // set while open, blank after
  EXPECT_EQ(stamps(), "7:0: 7:0: 8:0: 9:0: 10:0: ");

  // The messages come back at the next opening (the tagged one as its first 60 characters).
  auto& run = cvnpr::PaycheckRun();
  run.UserMessage.clear();
  ui::Script again;
  again.on("PaycheckOptions")
      .expect("?UserMessage", "Thank you for a good year")
      .expect("?TaggedPaycheckMessage", std::string(60, 'T'))
      .press("&Cancel");
  again.run([] { cvnpr::PaycheckOptions(); });
  EXPECT_TRUE(again.ok()) << again.failure();
}

TEST_F(PaycheckWindowTest, BadInputStopsTheRunWithNothingWritten) {
  unpaid(7);
  unpaid(8);
  // Another user posting, then a period that does not exist, then no employees selected.
  addNetUser("XYZ", "Payroll Timesheets");
  ui::Script s;
  s.on("PaycheckOptions")
      .press("&Print Checks")
      .type("?PostingFP", "13");
  s.on("BROWSEGLFISCAL").close();
  s.on("PaycheckOptions")
      .press("&Print Checks")
      .type("?PostingFP", "12")
      .check("?SelectEmployees")
      .press("&Print Checks")
      .expectRow("?AVList", 0, "2")
      .press("&Cancel");
  s.run([] { cvnpr::PaycheckOptions(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Right now Xavier Y. is posting Payroll Timesheets."));
  EXPECT_TRUE(s.shown("The selected Fiscal Period is invalid."));
  EXPECT_TRUE(s.shown("No employees have been selected"));
  EXPECT_EQ(stamps(), "7:0: 8:0: ");
  EXPECT_FALSE(db::inTransaction());

  // No check format anywhere: stopped before the run; a confirmed cancel at the check-stock prompt
  // rolls back and the window stays open with its lists reloaded.
  NET.UserID = "XYZ";
  NET.CompanyID = "TEST";
  ASSERT_TRUE(db::get(NET.KEYUSERCOMPANY));
  ASSERT_TRUE(db::del(NET.file()));
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  SYS.CheckFormat = "";
  ASSERT_TRUE(db::put(SYS.file()));
  ui::Script f;
  f.on("PaycheckOptions").press("&Print Checks").press("&Cancel");
  f.run([] { cvnpr::PaycheckOptions(); });
  EXPECT_TRUE(f.ok()) << f.failure();
  EXPECT_TRUE(f.shown("Please select a check format in Payroll setup!"));
  SYS.CheckFormat = "9039";
  ASSERT_TRUE(db::put(SYS.file()));

  ui::Script c;
  c.on("PaycheckOptions").press("&Print Checks");
  c.on("SwapPaperWindow").press("Cancel Check Run");
  c.answer("Confirm Cancel", "&Yes");
  c.on("PaycheckOptions").expectRow("?AVList", 0, "2").press("&Cancel");
  c.run([] { cvnpr::PaycheckOptions(); });
  EXPECT_TRUE(c.ok()) << c.failure();
  EXPECT_EQ(stamps(), "7:0: 8:0: ");
  EXPECT_FALSE(db::inTransaction());
  EXPECT_EQ(mark(), "");
}

// The lists say "(Direct)" or "(Check)" as soon as any employee on file is paid in full by direct
// deposit, also one with nothing to pay now; a partial deposit does not count.
TEST_F(PaycheckWindowTest, DirectDepositLabelsFollowEveryEmployeeOnFile) {
  unpaid(7);
  auto deposit = [](std::uint16_t id, std::uint8_t full) {
    PRE.EmployeeID = id;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.DirectDeposit = 1;
    PRE.DirectDepositFullAmt = full;
    ASSERT_TRUE(db::put(PRE.file()));
  };
  auto firstRow = [&](const std::string& row) {
    ui::Script s;
    s.on("PaycheckOptions").expectRow("?AVList", 1, row).press("&Cancel");
    s.run([] { cvnpr::PaycheckOptions(); });
    EXPECT_TRUE(s.ok()) << s.failure();
  };
  deposit(8, 0);
  firstRow("|7|Ann Smith");
  deposit(9, 1);
  firstRow("|7|Ann Smith  (Check)");
}

// The run's period end is that of the most recently added unpaid transaction; paid ones added after
// it do not count.
TEST_F(PaycheckWindowTest, PeriodEndOfTheLatestUnpaidTransaction) {
  for (auto [paid, ending] : {std::pair{0, 81000L}, std::pair{0, 81007L}, std::pair{1, 81014L}})
    ASSERT_TRUE(co.addTransaction(0, 7, [paid = paid, ending = ending](PRTRANS_Record& t) {
      t.Paid = static_cast<std::uint8_t>(paid);
      t.PeriodEndDate = ending;
    }));
  ui::Script s;
  s.on("PaycheckOptions").press("&Cancel");
  s.run([] { cvnpr::PaycheckOptions(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(long(cvnpr::PaycheckRun().PayPeriodEnd), 81007);
}

// Checks are proposed for today, but never dated before the end of the period they pay.
TEST_F(PaycheckWindowTest, TheCheckDateIsNotBeforeThePeriodEnd) {
  for (const long day : {end - 3, end + 2}) {
    rt::setTestClock(day, rt::makeTime(9, 0));
    ASSERT_TRUE(co.addTransaction(0, 7, [this](PRTRANS_Record& t) { t.PeriodEndDate = end; }));
    ui::Script s;
    s.on("PaycheckOptions")
        .expect("?CheckDate", rt::format(static_cast<long long>(std::max(day, end)), "@d1"))
        .press("&Cancel");
    s.run([] { cvnpr::PaycheckOptions(); });
    EXPECT_TRUE(s.ok()) << s.failure();
  }
  rt::clearTestClock();
}

// A run the posting control could not post: the user is told, nothing stays paid, the window closes.
TEST_F(PaycheckWindowTest, ARunThatCouldNotBePostedSaysSoAndClosesTheWindow) {
  postWeek({7, 8});
  suite::setPostingFailure(3);
  ui::Script s;
  s.on("PaycheckOptions").press("&Print Checks");
  s.on("SwapPaperWindow").press("Continue");
  s.answer("Paycheck Printing", "&Yes");
  s.on("SwapPaperWindow").press("Continue");
  s.run([] { cvnpr::PaycheckOptions(); });
  suite::setPostingFailure(0);
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("could not be posted, so they are not recorded as paid."));
  EXPECT_EQ(stamps(), "7:0: 8:0: ");
  EXPECT_FALSE(db::inTransaction());
  EXPECT_EQ(mark(), "");
}

TEST_F(PaycheckWindowTest, PreviewDiscardsItsRunAndTheAlignmentCheckStepsTheNumber) {
  postWeek({7, 8});
  ui::Script s;
  s.on("PaycheckOptions").press("Preview");  // nothing can be printed from it: no paper to swap
  s.on("PRINTPREVIEW").press("?Close");  // the checks' pages
  s.on("PaycheckOptions")
      .expectRow("?AVList", 0, "2")  // unpaid again
      .expect("?HighestNumber", "1002")
      .press("Print &Alignment Check");
  s.on("SwapPaperWindow").press("Continue");
  s.on("SwapPaperWindow").press("Continue");
  s.answer("Increase Check Number?", "&Yes");
  s.on("PaycheckOptions").expect("?HighestNumber", "1003").press("&Cancel");
  s.run([] { cvnpr::PaycheckOptions(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(stamps(), "7:0: 8:0: ");
  EXPECT_FALSE(db::inTransaction());
  EXPECT_EQ(db::records(PRCH.file()), 1);  // the alignment check's copy; the preview's went with its run
  EXPECT_EQ(mark(), "");
}

// A user with the balance right sees each account's ledger balance at the end of the last period,
// and a posted run's checks come off the checking account's balance.
TEST_F(PaycheckWindowTest, CurrentBalancesOfTheAccountsFollowTheLedger) {
  ASSERT_TRUE(co.open(GLBAL.file()));
  for (auto [account, period, balance] : {std::tuple{"1010", 12, 5000}, std::tuple{"1020", 12, 250}, std::tuple{"1010", 11, 99}}) {
    db::clear(GLBAL.file());
    ASSERT_TRUE(db::primeAutoNumber(GLBAL.KEYRECORDID));
    GLBAL.Account = account;
    GLBAL.FiscalPeriod = static_cast<std::uint16_t>(period);
    GLBAL.Balance = rt::Decimal(balance);
    ASSERT_TRUE(db::add(GLBAL.file()));
  }
  USR.UserID = "ABC";
  ASSERT_TRUE(db::get(USR.KEYUSERID));
  USR.ShowBalances = 1;
  ASSERT_TRUE(db::put(USR.file()));
  auto shown = [](long amount) { return rt::format(rt::Decimal(amount), "@n-15.2"); };
  postWeek({7});
  ui::Script s;
  s.on("PaycheckOptions")
      .expectState("?AccountBalance", true, true)
      .expect("?AccountBalance", shown(5000))
      .expect("?DDAccountBalance", shown(250))
      .type("?ACCOUNTFIELD", "1020")
      .expect("?AccountBalance", shown(250))
      .type("?ACCOUNTFIELD", "1010")
      .press("&Print Checks");
  s.on("SwapPaperWindow").press("Continue");
  s.answer("Paycheck Printing", "&Yes");
  s.on("SwapPaperWindow").press("Continue");
  s.run([] { cvnpr::PaycheckOptions(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  ASSERT_EQ(stamps(), "7:1:1001 ");
  ASSERT_TRUE(db::set(PRTR.file()) && db::next(PRTR.file()));
  const rt::Decimal net = PRTR.NetPay.value();
  ASSERT_FALSE(net.isZero());
  ui::Script again;
  again.on("PaycheckOptions").expect("?AccountBalance", rt::format(rt::Decimal(5000) - net, "@n-15.2")).press("&Cancel");
  again.run([] { cvnpr::PaycheckOptions(); });
  EXPECT_TRUE(again.ok()) << again.failure();
}

// Checks that may be printed from the preview: check stock before it, and after it plain paper again
// for any that were printed, never "now that all checks have been printed".
TEST_F(PaycheckWindowTest, APreviewThatMayPrintAsksForPaperAsAPreview) {
  postWeek({7, 8});
  PREVIEWCHECKS = 1;
  ui::Script s;
  s.on("PaycheckOptions").press("Preview");
  s.on("Switch to Check Stock!").expectState("?CheckText1", true, true).press("Continue");
  s.on("PRINTPREVIEW").press("?Close");
  s.on("Switch to Plain Paper?")
      .expectState("?PaperText1", false, true)
      .expect("?PreviewText", "If you printed checks from the preview, you must now do one of the following:")
      .expectState("?PreviewText", true, true)
      .press("Continue");
  s.on("PaycheckOptions").press("&Cancel");
  s.run([] { cvnpr::PaycheckOptions(); });
  PREVIEWCHECKS = 0;
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(stamps(), "7:0: 8:0: ");
}

// The preview's check-print rows stay after its run was discarded, until the next job.
TEST_F(PaycheckWindowTest, APreviewLeavesItsCheckPrintRows) {
  postWeek({7, 8});
  ui::Script s;
  s.on("PaycheckOptions").press("Preview");
  s.on("PRINTPREVIEW").press("?Close");
  s.on("PaycheckOptions").press("&Cancel");
  s.run([] { cvnpr::PaycheckOptions(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(stamps(), "7:0: 8:0: ");
  std::string rows;
  if (db::set(PRCP.file()))
    while (db::next(PRCP.file())) rows += std::to_string(PRCP.EmployeeID) + ":" + PRCP.CheckNumber.clip() + " ";
  EXPECT_EQ(rows, "8:01001 7:01002 ");
}

// With posting advice on, Print Paychecks tells the company's other users and programs that it is
// open ("Posting Alert" 1, the others' alerts, its own notice), a run starting sets the alert to 0,
// and closing clears the notices; with advice 2 a refused clearance closes the window at once.
TEST_F(PaycheckWindowTest, PostingNoticesWhilePrintPaychecksIsOpen) {
  unpaid(7);
  addNetUser("XYZ", "");
  NET.PostingAlertShown = 1;
  ASSERT_TRUE(db::put(NET.file()));
  const std::string ini = co.folder() + "/NetNotify.ini";
  auto alert = [&] { return rt::getIni("TEST ", "Posting Alert", "?", ini); };
  auto flags = [](const char* user) {
    NET.UserID = user;
    NET.CompanyID = "TEST";
    if (!db::get(NET.KEYUSERCOMPANY)) return std::string("?");
    return NET.PostingMark.clip() + ":" + std::to_string(NET.PostingAlert) + std::to_string(NET.PostingAlertShown) +
           std::to_string(NET.PostingNotice);
  };
  std::string seen;
  auto misc = suite::setMiscHandler([&](const suite::MiscCall&) { seen += "open " + alert() + " " + flags("ABC") + " "; });
  auto previous = cvnpr::SetCheckRunPrompts({});
  cvnpr::SetCheckRunPrompts({[&] {
                               seen += "run " + alert() + " ";
                               cvnpr::SwapPaperWindow();
                             },
                             previous.reprint});
  ADVISEPOSTING = 1;
  ui::Script s;
  s.on("PaycheckOptions").press("Play training video").press("&Print Checks");
  s.on("SwapPaperWindow").press("Cancel Check Run");
  s.answer("Confirm Cancel", "&Yes");
  s.on("PaycheckOptions").press("&Cancel");
  s.run([] { cvnpr::PaycheckOptions(); });
  cvnpr::SetCheckRunPrompts(previous);
  suite::setMiscHandler(misc);
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(seen, "open 1 :001 run 0 ");   // the mark is the run's, not the window's
  EXPECT_EQ(alert(), "0");
  EXPECT_EQ(flags("ABC"), ":000");
  EXPECT_EQ(flags("XYZ"), ":100");  // alerted at the opening, its alert's showing cleared at the close

  // Advice 2 while another user of the company posts: the clearance is refused and the window closes.
  ADVISEPOSTING = 2;
  NET.UserID = "XYZ";
  NET.CompanyID = "TEST";
  ASSERT_TRUE(db::get(NET.KEYUSERCOMPANY));
  NET.PostingMark = "Payroll Timesheets";
  ASSERT_TRUE(db::put(NET.file()));
  suite::clearPostingCalls();
  ui::Script refused;
  refused.run([] { cvnpr::PaycheckOptions(); });
  EXPECT_TRUE(refused.ok()) << refused.failure();
  ASSERT_EQ(suite::postingCalls().size(), 1u);
  EXPECT_EQ(suite::postingCalls()[0].entry, "GETPOSTINGCLEARANCE");
  EXPECT_EQ(suite::postingCalls()[0].answer, 0);
  EXPECT_EQ(flags("ABC"), ":000");
  EXPECT_EQ(alert(), "0");
}

// The data integrity check runs before a run and before a preview: a damaged company goes back with
// nothing printed or written.
TEST_F(PaycheckWindowTest, ADamagedCompanyIsNeitherPrintedNorPreviewed) {
  unpaid(7);
  ASSERT_EQ(testfx::rawCompanySql(co.folder(), "UPDATE _cvn_columns SET sig = 'decimal(9,' WHERE tbl = 'premp' AND "
                                               "col = 'lastname'"),
            "");
  ui::Script s;
  s.on("PaycheckOptions").press("&Print Checks").press("Preview").press("&Cancel");
  s.run([] { cvnpr::PaycheckOptions(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  int integrity = 0;
  for (const auto& m : s.messages()) integrity += m.caption == "Data Integrity";
  EXPECT_EQ(integrity, 2);
  EXPECT_TRUE(s.shown("damaged column-type record: premp.lastname"));
  EXPECT_EQ(stamps(), "7:0: ");
  EXPECT_EQ(db::records(CHKL.file()), 0);
  EXPECT_EQ(db::records(PRCP.file()), 0);
  EXPECT_FALSE(db::inTransaction());
  EXPECT_EQ(CLOSEALL, 0);
}

class PaycheckWindowModes : public PaycheckWindowTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(PaycheckWindowModes, TagAndPayChosenEmployeesToPdfAndPost) {
  postWeek({7, 8, 9});
  auto& run = cvnpr::PaycheckRun();
  std::string pdfs;
  // The plain-paper prompt comes after the checks printed: the per-employee files are there then.
  auto previous = cvnpr::SetCheckRunPrompts({});
  cvnpr::SetCheckRunPrompts({[&] {
                               if (run.SwapPaperMode == "P")
                                 for (const char* n : {"Paycheck #01001.pdf", "Paycheck #01002.pdf", "Paycheck #01003.pdf"})
                                   if (rt::fileExists(cvnpr::PaycheckPdfFolder() + n)) pdfs += std::string(n) + " ";
                               cvnpr::SwapPaperWindow();
                             },
                             previous.reprint});
  const std::string png = (std::filesystem::temp_directory_path() / "paycheck_options.png").string();
  ui::Script s(GetParam());
  s.on("PaycheckOptions")
      .check("?SelectEmployees")
      .doubleClick("?AVList", 2)  // Bob Brown
      .choose("?AVList", 2)       // Ann Smith
      .press("?AddOne")
      .press("Tag All")
      .expectRow("?PayList", 0, "2")
      .expectRow("?AVList", 1, "|9|Cid Adams")
      .expect("?HighestNumber", "1002")
      .expectWhole("?AVList")  // "Unpaid Employees" over the columns, "ID" and "Name" under it
      .expectWhole("?PayList")
      .expectVisibleRows("?AVList", 1)
      .snapshot(png)
      .press("&Print Checks");
  s.on("SwapPaperWindow").press("Continue");
  s.answer("Paycheck Printing", "&Yes");
  s.on("SwapPaperWindow").press("Continue");
  s.run([] { cvnpr::PaycheckOptions(); });
  cvnpr::SetCheckRunPrompts(previous);
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(pdfs, "Paycheck #01001.pdf Paycheck #01002.pdf ");
  // Paid in pay-list order (by name), the third employee left unpaid; the window removed the files.
  EXPECT_EQ(stamps(), "7:1:1002 8:1:1001 9:0: ");
  GLM.Account = "1010";  // the next run starts after the checks posted
  ASSERT_TRUE(db::get(GLM.KEYACCOUNT));
  EXPECT_EQ(GLM.NextCheckNumber.value(), rt::Decimal(1003));
  EXPECT_EQ(db::records(PRCH.file()), 2);
  EXPECT_FALSE(rt::fileExists(cvnpr::PaycheckPdfFolder() + "Paycheck #01001.pdf"));
  EXPECT_FALSE(db::inTransaction());
  EXPECT_EQ(mark(), "");
  if (GetParam() == Mode::Qt) {
    EXPECT_TRUE(rt::fileExists(png));
  }
}

// Balances in the millions, below zero, show whole beside their accounts.
TEST_P(PaycheckWindowModes, LargeBalancesShowWhole) {
  ASSERT_TRUE(co.open(GLBAL.file()));
  for (auto [account, balance] : {std::pair{"1010", -1279191}, std::pair{"1020", -8512345}}) {
    db::clear(GLBAL.file());
    ASSERT_TRUE(db::primeAutoNumber(GLBAL.KEYRECORDID));
    GLBAL.Account = account;
    GLBAL.FiscalPeriod = 12;
    GLBAL.Balance = rt::Decimal(balance);
    ASSERT_TRUE(db::add(GLBAL.file()));
  }
  USR.UserID = "ABC";
  ASSERT_TRUE(db::get(USR.KEYUSERID));
  USR.ShowBalances = 1;
  ASSERT_TRUE(db::put(USR.file()));
  postWeek({7});
  const std::string png = (std::filesystem::temp_directory_path() / "paycheck_options_balances.png").string();
  ui::Script s(GetParam());
  s.on("PaycheckOptions")
      .snapshot(png)
      .expectWhole("?AccountBalance")
      .expectWhole("?DDAccountBalance")
      .press("&Cancel");
  s.run([] { cvnpr::PaycheckOptions(); });
  EXPECT_TRUE(s.ok()) << s.failure();
}

// The window opens at the user's start place and, with lists opening at full height, as high as the
// user set; made larger, the lists and the messages take the room and the buttons keep to the bottom
// right; it is never made smaller than designed.
TEST_P(PaycheckWindowModes, OpensAtTheStartPlaceAndStretchesItsLists) {
  postWeek({7, 8});
  const long startX = STARTX, startY = STARTY, maxHeight = MAXHEIGHT;
  const std::uint8_t openMax = OPENMAX;
  STARTX = 40, STARTY = 30, OPENMAX = 1, MAXHEIGHT = 380;
  const std::string png = (std::filesystem::temp_directory_path() / "paycheck_options_stretched.png").string();
  ui::Script s(GetParam());
  auto opened = s.on("PaycheckOptions");
  // The offscreen screen is narrower than the window: there it stands kept whole on the screen.
  if (GetParam() == Mode::Headless) opened.expectWindowAt(40, 30);
  // Designed 640 x 300: opened 80 higher, the lists 80 longer and the buttons 80 lower.
  opened.expectPlace("?Cancel", 582, 356)
      .expectPlace("?Tag", 346, 264)
      .check("?SelectEmployees")
      // 160 wider and 100 higher than designed: 80 to the messages, 80 to the lists (40 each), the
      // right-hand block 80 to the right; the buttons at 582 + 160, 276 + 100.
      .resize(800, 400)
      .expectPlace("?AVList", 426, 20)
      .expectPlace("?AddOne", 598, 40)
      .expectPlace("?PayList", 616, 20)
      .expectPlace("?HighlightedMessage", 426, 312)
      .expectPlace("?Cancel", 742, 376)
      .expectVisibleRows("?AVList", 2)
      .snapshot(png)
      .resize(500, 200)
      .expectPlace("?PayList", 496, 20)
      .expectPlace("?Cancel", 582, 276)
      .press("&Cancel");
  s.run([] { cvnpr::PaycheckOptions(); });
  STARTX = startX, STARTY = startY, OPENMAX = openMax, MAXHEIGHT = maxHeight;
  EXPECT_TRUE(s.ok()) << s.failure();
  if (GetParam() == Mode::Qt) EXPECT_TRUE(rt::fileExists(png));
}

// Checks that did not print, and the run undone from the reprint window: the window says so and
// closes, and both employees' pay is unpaid again.
TEST_P(PaycheckWindowModes, AnUndoneRunSaysWhatWasUndone) {
  postWeek({7, 8});
  ui::Script s(GetParam());
  s.on("PaycheckOptions").press("&Print Checks");
  s.on("SwapPaperWindow").press("Continue");
  s.answer("Paycheck Printing", "&No");
  s.on("CheckReprintWindow").press("&Undo the Check Run").answer("Confirm Undo", "&Yes");
  s.answer("Check Run Undone", "OK");
  s.run([] { cvnpr::PaycheckOptions(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The check run was undone: nothing was posted.|The pay of its 2 employees is unpaid again."));
  EXPECT_EQ(stamps(), "7:0: 8:0: ");
  EXPECT_FALSE(db::inTransaction());
  EXPECT_EQ(mark(), "");
}

INSTANTIATE_TEST_SUITE_P(Drivers, PaycheckWindowModes, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

}  // namespace
