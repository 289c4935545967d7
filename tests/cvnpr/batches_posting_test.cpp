// The posting of tagged batches: each check that stops it, the hand-off with the posting control
// answering success or failure, and the updates after a posting.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <tuple>
#include <future>
#include <thread>

#include "cvnpr/batches/batches.h"
#include "cvnpr/checks/demo_year.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/setup/published_year.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/report/pagefile.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/ui/headless.h"
#include "tests/data/local_http_server.h"
#include "tests/cvnpr/batches_fixture.h"
#include "tests/fixtures/fiscal_year.h"
#include "tests/fixtures/raw_sql.h"
#include "tests/fixtures/proof_settings.h"

namespace {

class PostingTest : public BatchFixture {
 public:
  cvnpr::PostingWindow window;
  void SetUp() override {
    BatchFixture::SetUp();
    ASSERT_TRUE(testfx::AddFiscalYear(2026));   // a posting lands in the period of its date
    rt::setTestClock(rt::date(3, 20, 2026), rt::makeTime(9, 0));
    window.tagHighlighted = [] {
      TAGQUE->TAGPTR = PRB.BatchID;
      TAGQUE.add();
      return true;
    };
    window.untagAll = [] { TAGQUE.free(); };
    window.resetWindow = [] {};
  }
  void TearDown() override {
    rt::clearTestClock();
    BatchFixture::TearDown();
  }
  void tag(long b) {
    TAGQUE->TAGPTR = static_cast<std::int32_t>(b);
    TAGQUE.add();
  }
  // Employee 8's row of a state, withheld by `table` (0: none chosen).
  static void addStateRowOf8(const char* state, std::uint16_t table) {
    db::clear(PRES.file());
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = 8;
    PRES.StateID = state;
    PRES.TaxTable = table;
    ASSERT_TRUE(db::add(PRES.file()));
  }
  // The state's row, made when the company has none, given what `set` puts on it.
  static void storeState(const char* id, const std::function<void()>& set) {
    db::clear(PRS.file());
    PRS.StateID = id;
    const bool kept = db::get(PRS.KEYSTATEID);
    if (!kept) {
      db::clear(PRS.file());
      ASSERT_TRUE(db::primeAutoNumber(PRS.KEYRECORDID));
      PRS.StateID = id;
    }
    set();
    ASSERT_TRUE(kept ? db::put(PRS.file()) : db::add(PRS.file()));
  }
  // Runs the posting with the highlighted batch `b`; the answers come from the script.
  bool post(ui::Script& s, std::uint16_t b = 1) {
    bool posted = false;
    s.run([&] {
      PRB.BatchID = b;
      db::get(PRB.KEYBATCHID);
      posted = cvnpr::PostTaggedBatches(window);
    });
    EXPECT_TRUE(s.ok()) << s.failure();
    return posted;
  }
  std::string mark(const char* user) {
    NET.UserID = user;
    NET.CompanyID = "TEST";
    return db::get(NET.KEYUSERCOMPANY) ? NET.PostingMark.clip() : "?";
  }
};

TEST_F(PostingTest, EachCheckStopsThePostingWithItsMessageAndWritesNothing) {
  struct Case {
    const char* name;
    std::function<void(PostingTest&)> arrange;
    const char* caption;
    const char* answer;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"no right to post", [](PostingTest&) { USR.UserID = "ABC"; db::get(USR.KEYUSERID); USR.PostPayroll = 0; db::put(USR.file()); },
       "Access Denied", "OK", "This user is not allowed to post payroll timesheets."},
      {"no right to see rates", [](PostingTest&) { USR.UserID = "ABC"; db::get(USR.KEYUSERID); USR.ShowPayAmounts = 0; db::put(USR.file()); },
       "Access Denied", "OK", "disallowed |from posting payroll timesheets."},
      {"payables batch in use for the batch's state",
       [](PostingTest& t) {
         db::clear(APB.file()); APB.BatchID = 5; APB.InUse = "XYZ"; db::add(APB.file());
         db::clear(PRS.file()); PRS.StateID = "UT"; PRS.WCVendorID = 3; PRS.WCBatch = 5; db::add(PRS.file());
         PRTD.TimesheetID = static_cast<std::int32_t>(t.addEntry(1, 8, t.end)); t.addLine(PRTD.TimesheetID, 8, t.end);
         db::get(PRTD.KEYDETAILID); PRTD.State = "UT"; db::put(PRTD.file());
       },
       "Unable to Proceed with Posting", "OK", "user XYZ is currently|"},
      {"inactive employee", [](PostingTest&) { PRE.EmployeeID = 7; db::get(PRE.KEYEMPLOYEEID); PRE.Status = 0; db::put(PRE.file()); },
       "Inactive Employee Found", "&No", "employee 7 (Ann Smith)|who has been marked as Inactive."},
      {"terminated employee",
       [](PostingTest&) { PRE.EmployeeID = 7; db::get(PRE.KEYEMPLOYEEID); PRE.Status = 0; PRE.TerminationDate = rt::date(2, 27, 2026); db::put(PRE.file()); },
       "Terminated Employee Found", "&No", "who was terminated on February 27, 2026."},
      {"mixed period ends", [](PostingTest& t) { t.addEntry(1, 8, t.end - 7, "H"); },
       "Confirm Period End Date Mismatch", "&No", "ABC has found that batch 1 contains |"},
      {"executive on a job line, whatever tab shows",
       [](PostingTest& t) {
         t.addEmployee9Executive();
         const auto ts = t.addEntry(1, 8, t.end);
         t.addLine(ts, 9, t.end, 1, "1001");
         t.linkJobs(ts);
       },
       "Access Denied", "OK", "User ABC is not authorized to post executive timesheets."},
      {"unpaid commissions",
       [](PostingTest&) {
         SYS.PRCommissions = 1; db::set(SYS.file()); db::next(SYS.file()); SYS.PRCommissions = 1; db::put(SYS.file());
         for (int amount : {100, -40}) {
           db::clear(ARIC.file()); db::primeAutoNumber(ARIC.KEYCOMMISSIONID); ARIC.EmployeeID = 7;
           ARIC.CommissionAmount = rt::Decimal(amount); db::add(ARIC.file());
         }
       },
       "Unpaid Commission Reminder", "Cancel", "(7) Ann Smith: $60.00|"},
      {"another user posting", [](PostingTest& t) { t.addNetUser("XYZ", "Paychecks"); },
       "Another Posting In Process", "OK", "Right now Xavier Y. is printing checks.  You may post when their check run is complete."},
      {"another user without a name posting", [](PostingTest& t) { t.addNetUser("QQQ", "Payroll Timesheets"); },
       "Another Posting In Process", "OK", "Right now QQQ is posting Payroll Timesheets."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRTD.file(), &PRTHJ.file(), &APB.file(), &PRS.file(), &ARIC.file()})
      db::empty(*f);
    db::empty(NET.file());
    addNetUser("ABC", "");
    co.addUser("ABC", 1, 1, "11111111111111111111");   // refused when present: rights are reset below
    USR.UserID = "ABC";
    db::get(USR.KEYUSERID);
    USR.PostPayroll = 1;
    USR.ShowPayAmounts = 1;
    db::put(USR.file());
    for (std::uint16_t e : {7, 8}) {
      PRE.EmployeeID = e;
      db::get(PRE.KEYEMPLOYEEID);
      PRE.Status = 1;
      PRE.TerminationDate = 0;
      db::put(PRE.file());
    }
    db::set(SYS.file());
    db::next(SYS.file());
    SYS.PRCommissions = 0;
    db::put(SYS.file());
    suite::clearPostingCalls();
    TAGQUE.free();
    addBatch(1);
    addLine(addEntry(1, 7, end), 7, end);
    c.arrange(*this);
    ui::Script s;
    s.answer(c.caption, c.answer);
    EXPECT_FALSE(post(s));
    EXPECT_TRUE(s.shown(c.text)) << c.caption;
    EXPECT_FALSE(postedAnything());
    EXPECT_EQ(mark("ABC"), "");
    EXPECT_EQ(db::records(PRTR.file()), 0);
  }
}

TEST_F(PostingTest, NothingTaggedTagsTheHighlightedBatchUnlessAnotherOwnerSecuredIt) {
  addBatch(1, 0, [](PRBATCH_Record& b) { b.UserID = "XYZ"; b.Secure = 1; });
  addLine(addEntry(1, 7, end), 7, end);
  ui::Script s;
  s.answer("Unable to Tag Batch", "OK");
  EXPECT_FALSE(post(s));
  EXPECT_FALSE(postedAnything());
  window.tagHighlighted = [] { return false; };   // "Batch In Use" cancelled
  db::empty(PRB.file());
  addBatch(1);
  ui::Script s2;
  EXPECT_FALSE(post(s2));
  EXPECT_FALSE(postedAnything());
}

TEST_F(PostingTest, ASuccessfulPostingMarksBacksUpHandsOffAndUpdatesAfterwards) {
  USR.UserID = "ABC";
  db::get(USR.KEYUSERID);
  USR.BackupBeforePost = 1;
  USR.BackupsKept = 1;
  USR.BackupFolder = co.folder() + "/bk";
  db::put(USR.file());
  // Batch 1 posts and goes; batch 2 repeats twice a month and rolls forward.
  addBatch(1);
  addBatch(2, 0, [](PRBATCH_Record& b) { b.Repeating = 1; b.FrequencyType = 1; });
  const auto a = addEntry(1, 7, end);
  addLine(a, 7, end - 2, 1, "1001");
  linkJobs(a);
  const long mid = rt::date(3, 15, 2026);
  const auto r = addEntry(2, 8, mid);
  addLine(r, 8, rt::date(3, 12, 2026), 1, "1002");
  addLine(r, 8, 0, 6);
  linkJobs(r);
  tag(1);
  tag(2);
  ui::Script s;
  EXPECT_TRUE(post(s));
  const auto calls = suite::postingCalls();
  ASSERT_FALSE(calls.empty());
  bool backedUp = false, handedOff = false;
  for (const auto& c : calls) {
    if (c.entry == "PREPOSTBACKUP") backedUp = c.answer == 1 && rt::fileExists(c.file);
    if (c.entry == "POSTINGCONTROL") {
      handedOff = true;
      EXPECT_EQ(c.postType, 1);
      EXPECT_EQ(c.batches, (std::vector<long>{1, 2}));
      EXPECT_EQ(c.answer, 99);
    }
  }
  EXPECT_TRUE(backedUp);
  EXPECT_TRUE(handedOff);
  EXPECT_EQ(POSTTYPE, 0);
  EXPECT_EQ(mark("ABC"), "");
  EXPECT_EQ(rt::getIni("TEST ", "Posting Alert", "?", co.folder() + "/NetNotify.ini"), "0");
  EXPECT_TRUE(tags().empty());
  // The repeating batch moved from the 15th to the month's end; its dated line by the same 16 days.
  PRTH.TimesheetID = static_cast<std::uint32_t>(r);
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  EXPECT_EQ(long(PRTH.EndDate), rt::date(3, 31, 2026));
  long dated = 0, undated = 0;
  PRTD.TimesheetID = static_cast<std::int32_t>(r);
  PRTD.DetailID = 0;
  if (db::set(PRTD.KEYTIMESHEETID, 1))
    while (db::next(PRTD.file()) && long(PRTD.TimesheetID) == long(r)) (long(PRTD.Date) ? dated : undated) = PRTD.Date;
  EXPECT_EQ(dated, rt::date(3, 28, 2026));
  EXPECT_EQ(undated, 0);
  // Batch 1's job timesheet went with its lines; batch 2's moved with the batch.
  long headers = 0;
  if (db::set(PRTHJ.file()))
    while (db::next(PRTHJ.file())) {
      ++headers;
      EXPECT_EQ(cvnpr::BatchNumber(PRTHJ.BatchID.view()), 2);
      EXPECT_EQ(long(PRTHJ.EndDate), rt::date(3, 31, 2026));
    }
  EXPECT_EQ(headers, 1);
  // The jobs' last payroll dates: each job's latest line of the journal.
  JCH.JobID = "1001";
  ASSERT_TRUE(db::get(JCH.KEYJOBID));
  EXPECT_EQ(long(JCH.LastPayrollDate), end - 2);
  JCH.JobID = "1002";
  ASSERT_TRUE(db::get(JCH.KEYJOBID));
  EXPECT_EQ(long(JCH.LastPayrollDate), rt::date(3, 12, 2026));
}

// Every transaction is posted in the fiscal period holding its date (a hand check's check date, a
// timesheet's pay period end). The company keeps 2026's twelve periods. A week of 2026 posts in its
// month; a week of 2028 lies more than a year past the last period: the posting stops, naming its
// date, and nothing is posted nor made; the first week of 2027 gets 2027's twelve periods, made as
// Print Paychecks makes them and told, and posts in January 2027, the new year's first period.
TEST_F(PostingTest, EachTransactionIsPostedInTheFiscalPeriodOfItsDate) {
  const struct {
    const char* name;
    long end, checkDate;   // the timesheet's pay period end, the hand check's date
    bool posts;
    std::uint16_t period;  // the period a clerk finds for those dates
    const char* caption;
    const char* told;
  } cases[] = {
      {"a week of 2026", rt::date(3, 13, 2026), rt::date(3, 16, 2026), true, 3, nullptr, nullptr},
      {"a week of 2028", rt::date(1, 7, 2028), rt::date(1, 10, 2028), false, 0, "Fiscal Period Missing",
       "No fiscal period of the company holds the dates 1/07/28 (batch 2), 1/10/28 (batch 2)."},
      {"the first week of 2027", rt::date(1, 1, 2027), rt::date(1, 4, 2027), true, 13, "Fiscal Periods Added",
       "The posting date 1/01/27 lies after the company's last fiscal period|(12 DEC, which ends 12/31/26). The "
       "twelve periods of the next year|have been added, open: 13 JAN to 24 DEC, 1/01/27 to 12/31/27.||Entries "
       "dated 1/01/27 post to fiscal period 13 - January 2027."},
  };
  ASSERT_TRUE(co.open(GLF.file()));
  std::uint16_t batch = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ++batch;
    addBatch(batch);
    addLine(addEntry(batch, 7, c.end), 7, c.end);
    const unsigned long hand = addEntry(batch, 8, c.end, "H");
    PRTH.TimesheetID = static_cast<std::uint32_t>(hand);
    ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    PRTH.CheckDate = c.checkDate;
    PRTH.CheckNo = "7001";
    ASSERT_TRUE(db::put(PRTH.file()));
    addLine(hand, 8, c.checkDate);
    const long periodsBefore = db::records(GLF.file());
    TAGQUE.free();
    suite::clearPostingCalls();
    ui::Script s;
    EXPECT_EQ(post(s, batch), c.posts);
    if (c.told) EXPECT_TRUE(s.shown(c.caption) && s.shown(c.told)) << (s.messages().empty() ? "" : s.messages()[0].text);
    else EXPECT_FALSE(s.shown("Fiscal Period"));
    EXPECT_EQ(mark("ABC"), "");
    // What was posted of the batch, each transaction against the period holding its date.
    int posted = 0;
    db::clear(PRTR.file());
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file())) {
        if (cvnpr::BatchNumber(PRTR.BatchID.view()) != batch) continue;
        ++posted;
        const long day = long(PRTR.CheckDate) ? long(PRTR.CheckDate) : long(PRTR.PeriodEndDate);
        std::uint16_t holding = 0;
        db::clear(GLF.file());
        if (db::set(GLF.file()))
          while (db::next(GLF.file()))
            if (long(GLF.StartDate) <= day && day <= long(GLF.EndDate)) holding = GLF.FiscalPeriod;
        EXPECT_EQ(int(PRTR.FPPosted), int(holding)) << "employee " << PRTR.EmployeeID;
        EXPECT_EQ(int(PRTR.FPPosted), int(c.period)) << "employee " << PRTR.EmployeeID;
        if (PRTR.Paid == 1) EXPECT_EQ(int(PRTR.FPPaid), int(c.period)) << "the hand check";
      }
    EXPECT_EQ(posted, c.posts ? 2 : 0);
    if (!c.posts) {
      EXPECT_FALSE(postedAnything());
      EXPECT_EQ(entriesOf(batch), 2);
      EXPECT_EQ(db::records(GLF.file()), periodsBefore);
    }
  }
  EXPECT_EQ(db::records(GLF.file()), 24);
}

// The user asked for a backup before posting and it cannot be made (its folder is a file): said with
// the reason, before the posting, which goes on.
TEST_F(PostingTest, ABackupThatCannotBeMadeIsSaidAndThePostingGoesOn) {
  ASSERT_TRUE(rt::writeFileAtomic(co.folder() + "/plain", "not a folder"));
  USR.UserID = "ABC";
  db::get(USR.KEYUSERID);
  USR.BackupBeforePost = 1;
  USR.BackupFolder = co.folder() + "/plain/bk";
  db::put(USR.file());
  addBatch(1);
  addLine(addEntry(1, 7, end), 7, end);
  tag(1);
  ui::Script s;
  EXPECT_TRUE(post(s));
  const auto shown = s.messages();
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0].caption, "Backup Not Made");
  EXPECT_EQ(shown[0].text.rfind("The backup before posting was not made: the folder " + co.folder() + "/plain/bk cannot be made "
                                "(Not a directory).|The posting goes on without it.",
                                0),
            0u)
      << shown[0].text;
  EXPECT_NE(shown.back().text.find("Posted 1 batch"), std::string::npos) << shown.back().text;
}

TEST_F(PostingTest, AFailedHandOffKeepsTagsAndRollsNothing) {
  addBatch(2, 0, [](PRBATCH_Record& b) { b.Repeating = 1; b.FrequencyType = 0; b.Frequency = 7; });
  const auto r = addEntry(2, 8, end);
  addLine(r, 8, end);
  tag(2);
  suite::setPostingFailure(3);
  ui::Script s;
  EXPECT_FALSE(post(s, 2));
  EXPECT_EQ(POSTTYPE, 3);
  EXPECT_EQ(tags(), (std::vector<long>{2}));
  PRTH.TimesheetID = static_cast<std::uint32_t>(r);
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  EXPECT_EQ(long(PRTH.EndDate), end);
  EXPECT_EQ(mark("ABC"), "");
}

TEST_F(PostingTest, AnotherUsersMarkBlocksTheStandInToo) {
  // The search of the posting passes (the other user's mark is set after it), the posting control
  // still refuses: the marks are honoured where the posting is done.
  addBatch(1);
  addLine(addEntry(1, 7, end), 7, end);
  tag(1);
  addNetUser("XYZ", "");
  NET.UserID = "XYZ";
  NET.CompanyID = "TEST";
  ASSERT_TRUE(db::get(NET.KEYUSERCOMPANY));
  NET.PostingMark = "Paychecks";
  ASSERT_TRUE(db::put(NET.file()));
  POSTTYPE = 1;
  POSTINGCONTROL();
  EXPECT_NE(POSTTYPE, 99);
  EXPECT_EQ(db::records(PRTR.file()), 0);
}

TEST_F(PostingTest, APostingWithoutItsTransactionOrItsCommitPostsNothingAndRunsNothingAfter) {
  struct Case {
    const char* name;
    std::function<void()> induce;
    const char* caption;
    const char* text;
  } cases[] = {
      // another program held the company past the wait, then let go: the writes would each be kept alone
      {"transaction not opened", [] { db::induceBeginFailures(1, 2); }, "File Logout Failed",
       "The posting of the payroll batches could not start: another user or program is saving in this company at "
       "the moment.|Nothing was posted.  Please post again."},
      {"commit failed", [] { db::induceCommitFailures(1, 2); }, "Changes Not Saved",
       "The posting of the payroll batches could not be saved: No space left on device.|Nothing of it was kept.  "
       "Nothing was posted.  Please post again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &PRDET.file(), &PLG.file()})
      db::empty(*f);
    TAGQUE.free();
    addBatch(1);
    addBatch(2, 0, [](PRBATCH_Record& b) { b.Repeating = 1; b.FrequencyType = 0; b.Frequency = 7; });
    addLine(addEntry(1, 7, end), 7, end);
    const auto r = addEntry(2, 8, end);
    addLine(r, 8, end);
    tag(1);
    tag(2);
    c.induce();
    ui::Script s;
    EXPECT_FALSE(post(s));
    db::induceBeginFailures(0);
    db::induceCommitFailures(0);
    EXPECT_NE(POSTTYPE, 99);
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(s.messages()[0].caption, c.caption);
    EXPECT_EQ(s.messages()[0].text, c.text);
    EXPECT_EQ(db::records(PRTR.file()), 0);
    EXPECT_EQ(db::records(PRDET.file()), 0);
    EXPECT_EQ(db::records(PLG.file()), 0);
    EXPECT_EQ(entriesOf(1), 1);
    // nothing of the after-posting work: the repeating batch keeps its period, the tags stay
    PRTH.TimesheetID = static_cast<std::uint32_t>(r);
    ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    EXPECT_EQ(long(PRTH.EndDate), end);
    EXPECT_EQ(tags(), (std::vector<long>{1, 2}));
    EXPECT_EQ(mark("ABC"), "");
  }
}

TEST_F(PostingTest, APostingWhoseMarkCannotBeSavedStopsAndSaysWhy) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* caption;
    const char* text;
  } cases[] = {
      {"the user's network row is missing",
       [] {
         NET.UserID = "ABC";
         NET.CompanyID = "TEST";
         if (db::get(NET.KEYUSERCOMPANY)) db::del(NET.file());
       },
       "Posting Mark Not Saved",
       "Your posting mark \"Payroll Timesheets\" could not be saved: this user has no network user row for the "
       "company.|Nothing was posted.  Please try again."},
      // the search for other postings takes the mark in a transaction the full disk refuses
      {"a full disk", [] { db::induceCommitFailures(1); }, "Another Posting In Process",
       "The posting marks of the company cannot be checked right now (No space left on device).|Please try again "
       "in a moment."},
      // a write the store refuses for a reason of its own is told with that reason, not as a duplicate key
      {"a write the store refuses",
       [this] {
         ASSERT_EQ(testfx::rawCompanySql(co.folder(), "CREATE TRIGGER refuse_mark BEFORE UPDATE ON NETUSER WHEN "
                                                      "NEW.PostingMark <> '' BEGIN SELECT RAISE(ABORT, 'marks are "
                                                      "refused here'); END"),
                   "");
       },
       "Posting Mark Not Saved",
       "Your posting mark \"Payroll Timesheets\" could not be saved: marks are refused here.|Nothing was posted.  "
       "Please try again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db::empty(NET.file());
    addNetUser("ABC", "");
    db::empty(PRB.file());
    TAGQUE.free();
    suite::clearPostingCalls();
    addBatch(1);
    addLine(addEntry(1, 7, end), 7, end);
    tag(1);
    c.arrange();
    ui::Script s;
    EXPECT_FALSE(post(s));
    db::induceCommitFailures(0);
    testfx::rawCompanySql(co.folder(), "DROP TRIGGER IF EXISTS refuse_mark");
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(s.messages()[0].caption, c.caption);
    EXPECT_EQ(s.messages()[0].text, c.text);
    EXPECT_FALSE(postedAnything());
    EXPECT_EQ(db::records(PRTR.file()), 0);
    EXPECT_EQ(tags(), (std::vector<long>{1}));
  }
}

TEST_F(PostingTest, APostingRefusesWhileAnotherConnectionHoldsTheCompanyPastTheWait) {
  addBatch(1);
  addLine(addEntry(1, 7, end), 7, end);
  tag(1);
  std::promise<void> holding, release;
  std::shared_future<void> released = release.get_future().share();
  std::thread other([&] {
    fw::access(PRB.file()).Open();
    EXPECT_TRUE(db::beginTransaction({&PRB.file()}, 5));
    holding.set_value();
    released.wait();
    db::rollback();
    fw::access(PRB.file()).Close();
  });
  holding.get_future().wait();
  ui::Script s;
  s.run([] {
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
  });
  release.set_value();
  other.join();
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_NE(POSTTYPE, 99);
  // Refused at the posting marks (their look-up is a write) or at the posting's own transaction.
  EXPECT_TRUE(s.shown("its posting marks cannot be checked right now") ||
              s.shown("The posting of the payroll batches could not start: another user or program is saving"));
  EXPECT_EQ(db::records(PRTR.file()), 0);
  EXPECT_EQ(db::records(PLG.file()), 0);
  EXPECT_EQ(entriesOf(1), 1);
}

TEST_F(PostingTest, ABatchPostedMeanwhilePostsNothingAndLogsNothing) {
  addBatch(1);
  addLine(addEntry(1, 7, end), 7, end);
  tag(1);
  POSTTYPE = data::PostPayrollBatches;
  POSTINGCONTROL();   // the other program's posting of the same batch
  ASSERT_EQ(POSTTYPE, 99);
  ASSERT_EQ(entriesOf(1), 0);
  const long long transactions = db::records(PRTR.file());
  ui::Script s;
  s.run([] {
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_NE(POSTTYPE, 99);
  EXPECT_TRUE(s.shown("The tagged batches hold no timesheets with lines, hand checks or voids to post."));
  EXPECT_EQ(db::records(PLG.file()), 1);
  EXPECT_EQ(db::records(PRTR.file()), transactions);
}

// A timesheet without lines is named with its batch, and posting leaves it out (it stays in its
// batch) unless the user has it posted; only then is a check of 0.00 made for it.
TEST_F(PostingTest, ATimesheetWithoutLinesIsNamedAndLeftOutUnlessTheUserPostsIt) {
  struct Case {
    const char* answer;
    bool posted;
    long checksOfBob;   // transactions of the empty timesheet
    long entriesLeft;
  } cases[] = {{"&Leave Out", true, 0, 1}, {"&Post Them", true, 1, 0}, {"&Cancel Posting", false, 0, 2}};
  std::uint16_t b = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    addBatch(++b);
    const unsigned long ann = addEntry(b, 7, end);
    addLine(ann, 7, end);
    PRTD.RegRate = 20;
    ASSERT_TRUE(db::put(PRTD.file()));
    addEntry(b, 8, end);   // Bob's timesheet has no line
    TAGQUE.free();
    tag(b);
    ui::Script s;
    s.answer("Timesheets Without Lines", c.answer);
    if (c.posted) s.answer("Posting Complete", "OK");
    EXPECT_EQ(post(s, b), c.posted);
    ASSERT_FALSE(s.messages().empty());
    EXPECT_EQ(s.messages()[0].text, "This timesheet has no lines:||(8) Bob Brown in batch " + std::to_string(b) +
                                        "||Posted, it would be a check of $0.00.  Leave it out of this posting (it "
                                        "stays in its batch), or post it all the same?");
    long bob = 0;
    rt::Decimal annGross;
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file())) {
        if (cvnpr::BatchNumber(PRTR.BatchID.view()) != b) continue;
        if (PRTR.EmployeeID == 8) {
          ++bob;
          EXPECT_EQ(PRTR.GrossPay.value(), rt::Decimal());
        }
        if (PRTR.EmployeeID == 7) annGross += PRTR.GrossPay.value();
      }
    EXPECT_EQ(bob, c.checksOfBob);
    EXPECT_EQ(annGross, c.posted ? rt::Decimal(160) : rt::Decimal());   // 8 hours x 20.00
    EXPECT_EQ(entriesOf(b), c.entriesLeft);
    if (c.checksOfBob == 0 && c.posted) {
      EXPECT_TRUE(s.shown("Posted 1 batch with 1 timesheet.|Total gross pay: $160.00.|Left out: 1 timesheet without "
                          "lines, kept in its batch.")); }
  }
}

// A timesheet pays its own employee's lines only: a line of another employee under it refuses the
// whole posting, which writes nothing.
TEST_F(PostingTest, ALineOfAnotherEmployeeRefusesThePostingAndPostsNothing) {
  addBatch(1);
  const unsigned long cid = addEntry(1, 9, end);
  addLine(cid, 9, end);
  addLine(cid, 7, end);   // Ann's line under Cid's timesheet
  const unsigned long bob = addEntry(1, 8, end);
  addLine(bob, 8, end);
  tag(1);
  ui::Script s;
  s.answer("Line of Another Employee", "OK");
  EXPECT_FALSE(post(s));
  EXPECT_TRUE(s.shown("Timesheet " + std::to_string(cid) + " of employee 9 in batch 1 holds a line of employee 7."));
  EXPECT_EQ(db::records(PRTR.file()), 0);
  EXPECT_EQ(db::records(PRDET.file()), 0);
  EXPECT_EQ(entriesOf(1), 2);
  EXPECT_EQ(tags(), (std::vector<long>{1}));
}

// An employee whose tax state the setup cannot tax is refused by name, nothing posted: a state without
// a row in State Setup, a state that withholds with no table, or with no table chosen for him, a table
// with no tax line, a table or state holding a value no check can be figured by; a state that taxes no
// wages posts with no state tax.
TEST_F(PostingTest, AnEmployeeWhoseStateTheSetupCannotTaxIsRefusedByName) {
  db::OpenTables t({&PRS.file(), &PRES.file(), &PRTT.file(), &PRTI.file(), &PRTH.file(), &PRTD.file(), &PRB.file(),
                    &PRTR.file(), &PRDET.file(), &PRTRD.file()});
  const auto line = [] {
    db::clear(PRTI.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
    PRTI.TableID = 40;
    PRTI.Rate = 5;
    ASSERT_TRUE(db::add(PRTI.file()));
  };
  struct Case {
    const char* state;
    int tax;              // the state's row: -1 none, else its withholding flag
    bool table, chosen;   // the state has a table; the employee's state record names it
    const char* refusal;  // "" posts
    std::function<void()> more = [] {};   // the table's lines and settings, the state's settings
  } cases[] = {
      {"CA", -1, false, false, "Employee 8 (Bob Brown): the tax state CA has no row in State Setup"},
      {"CA", 1, false, false, "Employee 8 (Bob Brown): the tax state CA withholds income tax and has no withholding table"},
      {"CA", 1, true, false, "Employee 8 (Bob Brown): no withholding table of CA is chosen for the employee"},
      {"CA", 1, true, true, "Employee 8 (Bob Brown): the withholding table 40 (\"Single\") of state CA has no tax lines"},
      {"CA", 1, true, true,
       "Employee 8 (Bob Brown): the withholding table 40 (\"Single\") of state CA: The rows of the Tax Surcharge table "
       "must go up by their minimums: row 2's minimum (0) is not above row 1's (10000). (PRTT:TSMinimum2)",
       [&] {
         line();
         ASSERT_TRUE(db::set(PRTT.file()) && db::next(PRTT.file()));
         PRTT.TSMinimum1 = 10000, PRTT.TSSurcharge1 = 5, PRTT.TSSurcharge2 = 10;
         ASSERT_TRUE(db::put(PRTT.file()));
       }},
      {"CA", 1, true, true,
       "Employee 8 (Bob Brown): the setup of state CA: The disability Employee Rate (150 percent) cannot be more than "
       "100 percent. (PRS:SDIRate)",
       [&] {
         line();
         ASSERT_TRUE(db::set(PRS.file()) && db::next(PRS.file()));
         PRS.SDIRate = 150;
         ASSERT_TRUE(db::put(PRS.file()));
       }},
      {"TX", 0, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + c.refusal);
    for (db::File* f : {&PRS.file(), &PRES.file(), &PRTT.file(), &PRTI.file(), &PRTR.file()}) ASSERT_TRUE(db::empty(*f));
    if (c.tax >= 0) {
      db::clear(PRS.file());
      ASSERT_TRUE(db::primeAutoNumber(PRS.KEYRECORDID));
      PRS.StateID = c.state;
      PRS.Tax = static_cast<std::uint8_t>(c.tax);
      ASSERT_TRUE(db::add(PRS.file()));
    }
    if (c.table) {
      db::clear(PRTT.file());
      PRTT.TableID = 40;
      PRTT.StateID = c.state;
      PRTT.TableName = "Single";
      ASSERT_TRUE(db::add(PRTT.file()));
    }
    if (c.chosen) {
      ASSERT_NO_FATAL_FAILURE(addStateRowOf8(c.state, 40));
    }
    c.more();
    PRE.EmployeeID = 8;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.TaxState = c.state;
    ASSERT_TRUE(db::put(PRE.file()));
    addBatch(1);
    addLine(addEntry(1, 8, end), 8, end);
    tag(1);
    ui::Script s;
    EXPECT_EQ(post(s), !*c.refusal);
    if (*c.refusal) {
      EXPECT_TRUE(s.shown(c.refusal)) << s.failure();
      EXPECT_EQ(db::records(PRTR.file()), 0);
      EXPECT_EQ(db::records(PRDET.file()), 0);
      EXPECT_EQ(db::records(PRTRD.file()), 0);
      EXPECT_EQ(entriesOf(1), 1);
    } else {
      ASSERT_TRUE(db::set(PRTR.file()) && db::next(PRTR.file()));
      EXPECT_EQ(PRTR.TaxState.clip(), c.state);
      EXPECT_TRUE(PRTR.State.value().isZero());
    }
    // the next case starts from an empty batch and no transaction
    for (db::File* f : {&PRTH.file(), &PRTD.file(), &PRB.file(), &PRTR.file(), &PRDET.file(), &PRTRD.file()})
      ASSERT_TRUE(db::empty(*f));
    TAGQUE.free();
  }
}

// The employee's state row (CA, its table 40 chosen) cannot be read when the posting asks for it (the
// connection lost): the posting fails with that reason and posts nothing, never "Missing Setup" for a
// row that exists; read again, the same batch posts.
TEST_F(PostingTest, AStateRowThatCannotBeReadIsNoMissingSetup) {
  db::OpenTables t({&PRS.file(), &PRES.file(), &PRTT.file(), &PRTI.file(), &PRTH.file(), &PRTD.file(), &PRB.file(),
                    &PRTR.file(), &PRDET.file(), &PRTRD.file()});
  db::clear(PRS.file());
  ASSERT_TRUE(db::primeAutoNumber(PRS.KEYRECORDID));
  PRS.StateID = "CA";
  PRS.Tax = 1;
  ASSERT_TRUE(db::add(PRS.file()));
  db::clear(PRTT.file());
  PRTT.TableID = 40;
  PRTT.StateID = "CA";
  PRTT.TableName = "Single";
  ASSERT_TRUE(db::add(PRTT.file()));
  db::clear(PRTI.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.TableID = 40;
  PRTI.Rate = 5;
  ASSERT_TRUE(db::add(PRTI.file()));
  ASSERT_NO_FATAL_FAILURE(addStateRowOf8("CA", 40));
  PRE.EmployeeID = 8;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.TaxState = "CA";
  ASSERT_TRUE(db::put(PRE.file()));
  addBatch(1);
  addLine(addEntry(1, 8, end), 8, end);
  tag(1);
  db::induceReadFailures(PRES.file().desc().name, 1);
  ui::Script s;
  EXPECT_FALSE(post(s));
  db::induceReadFailures({}, 0);
  ASSERT_EQ(s.messages().size(), 1u) << s.failure();
  EXPECT_EQ(s.messages()[0].caption, "Posting Failed");
  EXPECT_NE(s.messages()[0].text.find("the connection to the company's server was lost"), std::string::npos)
      << s.messages()[0].text;
  EXPECT_EQ(s.messages()[0].text.find("withholding table"), std::string::npos) << s.messages()[0].text;
  EXPECT_EQ(db::records(PRTR.file()), 0);
  EXPECT_EQ(db::records(PRDET.file()), 0);
  EXPECT_EQ(entriesOf(1), 1);
  ui::Script again;
  EXPECT_TRUE(post(again)) << again.failure();
  ASSERT_TRUE(db::set(PRTR.file()) && db::next(PRTR.file()));
  EXPECT_EQ(PRTR.TaxState.clip(), "CA");
}

// Indiana's withholding table 41, "Single", 3 % from 0.
void postingIndianaTable() {
  db::clear(PRTT.file());
  PRTT.TableID = 41;
  PRTT.StateID = "IN";
  PRTT.TableName = "Single";
  ASSERT_TRUE(db::add(PRTT.file()));
  db::clear(PRTI.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.TableID = 41;
  PRTI.Rate = 3;
  ASSERT_TRUE(db::add(PRTI.file()));
}

// A line in a withholding state besides the tax state (PRTD:State) is figured by that state's setup and
// the employee's row of it: while either lacks what the state's tax needs, the posting names the employee
// and the state, and posts nothing; once the employee's row names the state's table, the same batch posts
// and withholds that state's tax on the line. A state that does not withhold, or a hand check (its taxes
// are written on it), needs no row of the employee.
TEST_F(PostingTest, ALineInAStateTheEmployeeCannotBeTaxedInIsRefusedByName) {
  db::OpenTables t({&PRS.file(), &PRES.file(), &PRTT.file(), &PRTI.file(), &PRTH.file(), &PRTD.file(), &PRB.file(),
                    &PRTR.file(), &PRDET.file(), &PRTRD.file()});
  for (db::File* f : {&PRS.file(), &PRES.file(), &PRTT.file(), &PRTI.file(), &PRTR.file()}) ASSERT_TRUE(db::empty(*f));
  const auto state = [](const char* id, std::uint8_t tax) {
    db::clear(PRS.file());
    PRS.StateID = id;
    if (db::get(PRS.KEYSTATEID)) {
      PRS.Tax = tax;
      ASSERT_TRUE(db::put(PRS.file()));
      return;
    }
    db::clear(PRS.file());
    ASSERT_TRUE(db::primeAutoNumber(PRS.KEYRECORDID));
    PRS.StateID = id;
    PRS.Tax = tax;
    ASSERT_TRUE(db::add(PRS.file()));
  };
  state("TX", 0);   // the tax state withholds nothing: the check's state tax is the line's state's alone
  PRE.EmployeeID = 8;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.TaxState = "TX";
  ASSERT_TRUE(db::put(PRE.file()));
  addBatch(1);
  PRTD.DetailID = static_cast<std::uint32_t>(addLine(addEntry(1, 8, end), 8, end));
  ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
  PRTD.RegRate = 25;   // 8 hours: 200.00
  PRTD.State = "IN";
  ASSERT_TRUE(db::put(PRTD.file()));
  const auto refused = [&](const std::string& why) {
    SCOPED_TRACE(why);
    tag(1);
    ui::Script s;
    EXPECT_FALSE(post(s));
    EXPECT_TRUE(s.shown("Employee 8 (Bob Brown): " + why)) << s.failure();
    EXPECT_EQ(db::records(PRTR.file()), 0);
    EXPECT_EQ(db::records(PRDET.file()), 0);
    EXPECT_EQ(entriesOf(1), 1);
    TAGQUE.free();
  };
  refused("a line's withholding state IN has no row in State Setup (Lists, States): add the state");
  // A state that withholds nothing, and a hand check, need no row of the employee.
  state("IN", 0);
  PRTH.TimesheetID = static_cast<std::uint32_t>(PRTD.TimesheetID);
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  PRE.EmployeeID = 8;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  EXPECT_EQ(suite::lineStateSetupRefusal(false), "");
  state("IN", 1);
  EXPECT_EQ(suite::lineStateSetupRefusal(true), "");
  refused("a line's withholding state IN withholds income tax and has no withholding table (State Setup)");
  ASSERT_NO_FATAL_FAILURE(postingIndianaTable());
  refused("a line's withholding state IN withholds income tax and the employee has no row of IN (the employee's State "
          "tab)");
  ASSERT_NO_FATAL_FAILURE(addStateRowOf8("IN", 0));
  refused("no withholding table of IN, a line's withholding state, is chosen for the employee (the employee's State "
          "tab)");
  PRES.TaxTable = 41;
  ASSERT_TRUE(db::put(PRES.file()));
  tag(1);
  ui::Script s;
  EXPECT_TRUE(post(s)) << s.failure();
  ASSERT_TRUE(db::set(PRTR.file()) && db::next(PRTR.file()));
  EXPECT_EQ(PRTR.TaxState.clip(), "TX");
  EXPECT_EQ(PRTR.State.value().toString(2), "6.00");   // IN: 200.00 x 3 % = 6.00
  TAGQUE.free();
}

// An Illinois resident at a St. Louis job: his Withholding State IL, his unemployment state MO, the line
// naming no state of its own (so it takes his Withholding State). The posting names the line by employee
// and line before anything is posted: Cancel posts nothing; Post posts it as it is, withheld for Illinois:
// IL-700-T's rate 4.95 % of 200.00 (8 hours at 25.00), no allowance, is 9.90. The same resident at a
// Wisconsin job is asked about until his W-220 is on file: Wisconsin's reciprocal agreement with Illinois
// then leaves his wages to Illinois, and the posting asks nothing.
TEST_F(PostingTest, ALineWithheldAwayFromItsWorkStateIsNamedAndPostedOnlyWhenTheClerkSaysSo) {
  db::OpenTables t({&PRS.file(), &PRES.file(), &PRTT.file(), &PRTI.file(), &PRTH.file(), &PRTD.file(), &PRB.file(),
                    &PRTR.file(), &PRDET.file(), &PRTRD.file(), &PRSC.file()});
  for (db::File* f : {&PRES.file(), &PRTT.file(), &PRTI.file(), &PRTR.file(), &PRSC.file()}) ASSERT_TRUE(db::empty(*f));
  // the states' rules as the carried files of 2026 keep them
  const auto state = [](const char* id, const char* reciprocal, const char* form, const char* residentWages) {
    storeState(id, [&] {
      PRS.Tax = 1;
      PRS.Reciprocal = reciprocal;
      PRS.NonresidentForm = form;
      PRS.ResidentWages = residentWages;
    });
  };
  state("IL", "IA KY MI WI", "IL-W-5-NR", "N");
  state("MO", "", "", "C");
  state("WI", "IL IN KY MI", "W-220", "A");
  db::clear(PRTT.file());
  PRTT.TableID = 51;
  PRTT.StateID = "IL";
  PRTT.TableName = "Illinois";
  ASSERT_TRUE(db::add(PRTT.file()));
  db::clear(PRTI.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.TableID = 51;
  PRTI.Rate = 4.95;
  ASSERT_TRUE(db::add(PRTI.file()));
  ASSERT_NO_FATAL_FAILURE(addStateRowOf8("IL", 51));
  const auto workIn = [](const char* work) {
    PRE.EmployeeID = 8;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.TaxState = "IL";
    PRE.UnempState = work;
    ASSERT_TRUE(db::put(PRE.file()));
  };
  const auto week = [&](std::uint16_t b) {
    addBatch(b);
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(addEntry(b, 8, end), 8, end));
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    PRTD.RegRate = 25;
    ASSERT_TRUE(db::put(PRTD.file()));
    TAGQUE.free();
    tag(b);
  };
  const auto question = [](const char* work, unsigned long timesheet) {
    return "This line is withheld for the employee's Withholding State (the state where the employee lives), though its "
           "unemployment or workers compensation is reported to another state:||Employee 8 (Bob Brown), timesheet " +
           std::to_string(timesheet) +
           ", the line of 3/13/26: withheld for IL (the employee's Withholding State), though its unemployment is reported to " +
           work + ", and no reciprocal agreement, certificate of nonresidence or rule of the employee's state of residence explains "
           "it. If the work was done in " + work + ", the line's State (or its job's Tax State) is " + work + "."
           "||Posted, it is withheld for the state it names, and its wages go on the W-2 and the reports of that "
           "state.  Post it as it is, or cancel the posting and correct the line's State (or the job's Tax State)?";
  };
  const auto asked = [](const ui::Script& s) {
    for (const auto& m : s.messages())
      if (m.caption == "Withholding State of a Line") return true;
    return false;
  };
  ASSERT_NO_FATAL_FAILURE(workIn("MO"));
  ASSERT_NO_FATAL_FAILURE(week(1));
  const auto stLouis = static_cast<unsigned long>(PRTD.TimesheetID);
  {
    ui::Script s;
    s.answer("Withholding State of a Line", "&Cancel Posting");
    EXPECT_FALSE(post(s));
    ASSERT_FALSE(s.messages().empty());
    EXPECT_EQ(s.messages()[0].text, question("MO", stLouis));
    EXPECT_EQ(db::records(PRTR.file()), 0);
    EXPECT_EQ(entriesOf(1), 1);
  }
  {
    ui::Script s;
    s.answer("Withholding State of a Line", "&Post");
    s.answer("Posting Complete", "OK");
    EXPECT_TRUE(post(s)) << s.failure();
    EXPECT_TRUE(asked(s));
    ASSERT_TRUE(db::set(PRTR.file()) && db::next(PRTR.file()));
    EXPECT_EQ(PRTR.TaxState.clip(), "IL");
    EXPECT_EQ(PRTR.GrossPay.value().toString(2), "200.00");
    EXPECT_EQ(PRTR.State.value().toString(2), "9.90");
    EXPECT_EQ(entriesOf(1), 0);
  }
  // Wisconsin: asked while no W-220 is on file; with it, nothing is asked.
  ASSERT_NO_FATAL_FAILURE(workIn("WI"));
  ASSERT_NO_FATAL_FAILURE(week(2));
  {
    ui::Script s;
    s.answer("Withholding State of a Line", "&Cancel Posting");
    EXPECT_FALSE(post(s, 2));
    ASSERT_FALSE(s.messages().empty());
    EXPECT_EQ(s.messages()[0].text, question("WI", static_cast<unsigned long>(PRTD.TimesheetID)));
  }
  db::clear(PRSC.file());
  PRSC.EmployeeID = 8;
  PRSC.StateID = "WI";
  PRSC.Nonresident = 1;
  ASSERT_TRUE(db::add(PRSC.file()));
  {
    ui::Script s;
    s.answer("Posting Complete", "OK");
    EXPECT_TRUE(post(s, 2)) << s.failure();
    EXPECT_FALSE(asked(s));
    EXPECT_EQ(entriesOf(2), 0);
  }
  TAGQUE.free();
}

// A week of an employee whose row of his Withholding State names no table of the state (blank, a table
// that does not exist, another state's) would withhold none of the state's tax, or by another state's
// table: the proof listing names him and the state, and the posting refuses the batch, naming the same,
// before anything is posted. A blank is no table (never "Single"). Once the row names the state's own
// table, the same week posts: Illinois' table 51 takes 4.95 % of the 200.00 of 8 hours at 25.00, 9.90.
// Texas withholds no income tax: a blank there is no fault.
TEST_F(PostingTest, AStateRowNamingNoTableOfItsStateIsNamedBeforePosting) {
  db::OpenTables t({&PRS.file(), &PRES.file(), &PRTT.file(), &PRTI.file(), &PRTH.file(), &PRTD.file(), &PRB.file(),
                    &PRTR.file(), &PRDET.file(), &PRTRD.file(), &PRSC.file(), &PRLIM.file()});
  for (db::File* f : {&PRES.file(), &PRTT.file(), &PRTI.file(), &PRTR.file(), &PRSC.file()}) ASSERT_TRUE(db::empty(*f));
  for (const auto& [id, tax] : {std::pair<const char*, int>{"IL", 1}, {"IN", 1}, {"TX", 0}})
    storeState(id, [tax = tax] { PRS.Tax = static_cast<std::uint8_t>(tax); });
  for (const auto& [table, state, name, rate] :
       {std::tuple<std::uint16_t, const char*, const char*, double>{51, "IL", "Illinois", 4.95}, {41, "IN", "Single", 3}}) {
    db::clear(PRTT.file());
    PRTT.TableID = table;
    PRTT.StateID = state;
    PRTT.TableName = name;
    ASSERT_TRUE(db::add(PRTT.file()));
    db::clear(PRTI.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
    PRTI.TableID = table;
    PRTI.Rate = rate;
    ASSERT_TRUE(db::add(PRTI.file()));
  }
  // the proof listing of the tagged batch, its page texts one after the other (a long note goes on
  // over the next line, broken between words)
  db::clear(PRLIM.file());
  PRLIM.LimitID = 1;
  testfx::FillTimeProofSettings("All");
  ASSERT_TRUE(db::add(PRLIM.file()));
  GLO.PRINTPREVIEW = 1;
  cvnpr::GeneratePdfFlag = 0;
  report::PrinterSetup printers;
  printers.spoolFolder = co.folder() + "/spool";
  report::setPrinterSetup(printers);
  cvnpr::UseReportKit();
  const fw::ReportServices services = fw::reportServices();
  struct Restored {
    fw::ReportServices services;
    ~Restored() {
      fw::setReportServices(services);
      report::setPrinterSetup({});
    }
  } restored{services};
  std::string printed;
  fw::ReportServices capture = services;
  capture.writePdf = [&printed, writer = services.writePdf](const report::Report& r, const std::vector<std::string>& files,
                                                            const std::string& file, bool view) {
    printed.clear();
    for (const std::string& f : files) {
      std::istringstream in(report::dumpPageFile(f));
      for (std::string line; std::getline(in, line);) {
        if (line.rfind("text ", 0) != 0) continue;
        const std::size_t face = line.find('"'), faceEnd = line.find('"', face + 1), text = line.find('"', faceEnd + 1);
        if (text != std::string::npos) printed += rt::clip(line.substr(text + 1, line.size() - text - 2)) + " ";
      }
    }
    return writer(r, files, file, view);
  };
  fw::setReportServices(capture);
  const auto proofListing = [&](std::uint16_t b) {
    REPORTFILTER = "1";
    TAGQUE.free();
    tag(b);
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option2");
    s.file(co.folder() + "/proof_" + std::to_string(b) + ".pdf");
    s.answer("View PDF?", "&No");
    s.run(PrintTimeProof);
    EXPECT_EQ(s.failure(), "");
    return printed;
  };

  struct Case {
    const char* name;
    const char* state;   // the employee's Withholding State, of which he has a row
    std::uint16_t table; // the table his row names
    bool refused;
    const char* withheld;   // posted
  };
  const std::vector<Case> cases = {
      {"blank table", "IL", 0, true, ""},
      {"missing table", "IL", 99, true, ""},
      {"another state's table", "IL", 41, true, ""},
      {"good table", "IL", 51, false, "9.90"},
      {"state without income tax", "TX", 0, false, "0.00"},
  };
  const std::string refusal = "Employee 8 (Bob Brown): no withholding table of IL is chosen for the employee (the "
                              "employee's State tab)";
  std::uint16_t b = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++b;
    PRE.EmployeeID = 8;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.TaxState = c.state;
    ASSERT_TRUE(db::put(PRE.file()));
    ASSERT_TRUE(db::empty(PRES.file()));
    ASSERT_NO_FATAL_FAILURE(addStateRowOf8(c.state, c.table));
    addBatch(b);
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(addEntry(b, 8, end), 8, end));
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    PRTD.RegRate = 25;
    ASSERT_TRUE(db::put(PRTD.file()));
    const std::string listing = proofListing(b);
    const std::string named = refusal + ". The posting refuses batch " + std::to_string(b) + " until then.";
    EXPECT_EQ(listing.find(named) != std::string::npos, c.refused) << listing;
    EXPECT_EQ(listing.find("Employee 8 (Bob Brown):") != std::string::npos, c.refused) << listing;
    TAGQUE.free();
    tag(b);
    ui::Script s;
    if (!c.refused) s.answer("Posting Complete", "OK");
    EXPECT_EQ(post(s, b), !c.refused);
    EXPECT_EQ(s.shown(refusal), c.refused) << s.failure();
    if (c.refused) {
      EXPECT_EQ(db::records(PRTR.file()), 0);
      EXPECT_EQ(db::records(PRDET.file()), 0);
      EXPECT_EQ(entriesOf(b), 1);
    } else {
      ASSERT_TRUE(db::set(PRTR.file()) && db::next(PRTR.file()));
      EXPECT_EQ(PRTR.TaxState.clip(), c.state);
      EXPECT_EQ(PRTR.GrossPay.value().toString(2), "200.00");
      EXPECT_EQ(PRTR.State.value().toString(2), c.withheld);
      EXPECT_EQ(entriesOf(b), 0);
    }
    for (db::File* f : {&PRES.file(), &PRTR.file(), &PRDET.file(), &PRTRD.file()}) ASSERT_TRUE(db::empty(*f));
  }
  TAGQUE.free();
}

// A week posted for an employee with a withholding certificate of his state withholds by it: Indiana's
// flat 3 % of 200.00 (8 hours at 25.00) is 6.00, and his WH-4's additional 2.50 each pay period makes 8.50.
TEST_F(PostingTest, APostedWeekWithholdsByTheEmployeesStateCertificate) {
  db::OpenTables t({&PRS.file(), &PRES.file(), &PRTT.file(), &PRTI.file(), &PRTH.file(), &PRTD.file(), &PRB.file(),
                    &PRTR.file(), &PRDET.file(), &PRTRD.file(), &PRSC.file()});
  for (db::File* f : {&PRES.file(), &PRTT.file(), &PRTI.file(), &PRTR.file(), &PRSC.file()}) ASSERT_TRUE(db::empty(*f));
  db::clear(PRS.file());
  PRS.StateID = "IN";
  const bool kept = db::get(PRS.KEYSTATEID);
  if (!kept) {
    db::clear(PRS.file());
    ASSERT_TRUE(db::primeAutoNumber(PRS.KEYRECORDID));
    PRS.StateID = "IN";
  }
  PRS.Tax = 1;
  PRS.Cumulative = 1;
  ASSERT_TRUE(kept ? db::put(PRS.file()) : db::add(PRS.file()));
  ASSERT_NO_FATAL_FAILURE(postingIndianaTable());
  ASSERT_NO_FATAL_FAILURE(addStateRowOf8("IN", 41));
  PRE.EmployeeID = 8;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.TaxState = "IN";
  ASSERT_TRUE(db::put(PRE.file()));
  db::clear(PRSC.file());
  PRSC.EmployeeID = 8;
  PRSC.StateID = "IN";
  PRSC.Allowances1 = 1;
  PRSC.AdditionalWithholding = rt::Decimal::fromDouble(2.5, 2);
  ASSERT_TRUE(db::add(PRSC.file()));
  addBatch(1);
  PRTD.DetailID = static_cast<std::uint32_t>(addLine(addEntry(1, 8, end), 8, end));
  ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
  PRTD.RegRate = 25;   // 8 hours: 200.00
  ASSERT_TRUE(db::put(PRTD.file()));
  tag(1);
  ui::Script s;
  EXPECT_TRUE(post(s)) << s.failure();
  ASSERT_TRUE(db::set(PRTR.file()) && db::next(PRTR.file()));
  EXPECT_EQ(PRTR.TaxState.clip(), "IN");
  EXPECT_EQ(PRTR.GrossPay.value().toString(2), "200.00");
  EXPECT_EQ(PRTR.State.value().toString(2), "8.50");
  TAGQUE.free();
}

// Checks posted for employee 8 (no Social Security or Medicare, so Massachusetts subtracts none) on the
// tables the program carries for 2026, each worked by hand from its publication:
// - Massachusetts, Circular M 2026: 5 % to 1,107,750 a year, 9 % above it (55,387.50 on the threshold),
//   4,400 for one exemption.
// - Iowa, its formula of January 1, 2026, each step in the period to the cent: the week's wages less
//   250.00 (biweekly 500.00, monthly 1,083.33), at 3.8 %, less the IA W-4's line 6 over the periods
//   (187.00 a week: 3.60); its Examples 1 and 4.
// - Ohio, the optional computer formula by the day the wages are paid ("for wages paid on or after"): the
//   edition of October 1, 2025 to 31 July 2026 (1.775 %; 462.39 plus 2.99 % over 26,050), that of August
//   1, 2026 from then (1.60 %; 416.80 plus 2.99 % over 26,050); 650 an exemption. A timesheet without a
//   check date is paid, as far as the posting knows, on its period's end.
TEST_F(PostingTest, PostedChecksWithholdByTheCarriedFiguresOfTheirDay) {
  db::OpenTables t({&PRS.file(), &PRES.file(), &PRTT.file(), &PRTI.file(), &PRTH.file(), &PRTD.file(), &PRB.file(),
                    &PRTR.file(), &PRDET.file(), &PRTRD.file(), &PRSC.file()});
  for (const char* id : {"MA", "IA", "OH"}) {
    const cvnpr::PublishedState* p = cvnpr::PublishedStateOf(id, 2026);
    ASSERT_NE(p, nullptr) << id;
    std::string error;
    storeState(id, [&] {
      ASSERT_TRUE(cvnpr::ApplySetupFields(PRS.file(), p->options, error)) << error;
      PRS.UnempEmployerRate = 2.0;
    });
    ASSERT_TRUE(cvnpr::AddDemoSetupRows(p->tables, error)) << error;
  }
  struct Case {
    const char* what;
    const char* state;
    std::uint16_t table;
    long end, paid;   // the period's end, the check's date (0: none)
    int exemptions;
    long line6;       // Iowa's IA W-4 line 6 (0: no certificate)
    double rate;      // 40 hours at it
    const char* expected;
    int periods = 52;
  } cases[] = {
      // 52 x 25,000.00 = 1,300,000 - 4,400 = 1,295,600: 55,387.50 + 9 % x 187,850 (16,906.50) = 72,294.00 /
      // 52 = 1,390.269: 1,390.27
      {"Massachusetts, weekly 25,000.00", "MA", 21, rt::date(3, 13, 2026), 0, 1, 0, 625, "1390.27"},
      // 52 x 21,300.00 = 1,107,600 - 4,400 = 1,103,200, below 1,107,750: x 5 % = 55,160.00 / 52 = 1,060.769:
      // 1,060.77 (by 2025's 1,083,150 it would be 55,962.00 / 52 = 1,076.19)
      {"Massachusetts, weekly 21,300.00", "MA", 21, rt::date(3, 13, 2026), 0, 1, 0, 532.5, "1060.77"},
      // 855.60 - 250.00 = 605.60 x 3.8 % = 23.0128: 23.01 - 3.60 = 19.41
      {"Iowa, weekly 855.60, line 6 of 187.00", "IA", 147, rt::date(3, 13, 2026), 0, 0, 187, 21.39, "19.41"},
      // 1,198.00 - 250.00 = 948.00 x 3.8 % = 36.024: 36.02 - 3.60 = 32.42
      {"Iowa, weekly 1,198.00, line 6 of 187.00", "IA", 147, rt::date(3, 13, 2026), 0, 0, 187, 29.95, "32.42"},
      // the formula's Example 1: 2,100.00 - 500.00 = 1,600.00 x 3.8 % = 60.80 - 40 / 26 (1.54) = 59.26
      {"Iowa, Example 1: biweekly 2,100.00, 40.00", "IA", 147, rt::date(3, 13, 2026), 0, 0, 40, 52.5, "59.26", 26},
      // its Example 4: 5,000.00 - 1,083.33 = 3,916.67 x 3.8 % = 148.8335: 148.83 - 40 / 12 (3.33) = 145.50
      {"Iowa, Example 4: monthly 5,000.00, 40.00", "IA", 147, rt::date(3, 31, 2026), 0, 0, 40, 125, "145.50", 12},
      // 52,000 - 650 = 51,350: 462.39 + 2.99 % x 25,300 (756.47) = 1,218.86 / 52 = 23.439: 23.44
      {"Ohio, week to 24 July paid 31 July", "OH", 143, rt::date(7, 24, 2026), rt::date(7, 31, 2026), 1, 0, 25, "23.44"},
      // 52,000 - 650 = 51,350: 416.80 + 756.47 = 1,173.27 / 52 = 22.563: 22.56
      {"Ohio, week to 31 July paid 7 August", "OH", 142, rt::date(7, 31, 2026), rt::date(8, 7, 2026), 1, 0, 25, "22.56"},
      {"Ohio, week to 31 July, no check date", "OH", 143, rt::date(7, 31, 2026), 0, 1, 0, 25, "23.44"},
      {"Ohio, week to 1 August, no check date", "OH", 142, rt::date(8, 1, 2026), 0, 1, 0, 25, "22.56"},
      // 26,000 x 1.775 % = 461.50 / 52 = 8.875: 8.88, in January
      {"Ohio, weekly 500.00 in January, no exemption", "OH", 143, rt::date(1, 9, 2026), 0, 0, 0, 12.5, "8.88"},
  };
  std::uint16_t batch = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db::clear(PRES.file());
    while (db::set(PRES.file()) && db::next(PRES.file())) ASSERT_TRUE(db::del(PRES.file()));
    while (db::set(PRSC.file()) && db::next(PRSC.file())) ASSERT_TRUE(db::del(PRSC.file()));
    ASSERT_NO_FATAL_FAILURE(addStateRowOf8(c.state, c.table));
    if (c.line6) {
      db::clear(PRSC.file());
      PRSC.EmployeeID = 8;
      PRSC.StateID = c.state;
      PRSC.AnnualAmount = rt::Decimal(c.line6);
      ASSERT_TRUE(db::add(PRSC.file())) << rt::error();
    }
    PRE.EmployeeID = 8;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.TaxState = c.state;
    PRE.PayPeriods = c.periods;
    PRE.StateExempt = c.exemptions;
    PRE.FICA = 0;
    ASSERT_TRUE(db::put(PRE.file()));
    addBatch(++batch);
    const unsigned long ts = addEntry(batch, 8, c.end);
    PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
    ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    PRTH.CheckDate = c.paid;
    ASSERT_TRUE(db::put(PRTH.file()));
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, 8, c.end));
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    PRTD.RegHours = rt::Decimal(40);
    PRTD.RegRate = c.rate;
    ASSERT_TRUE(db::put(PRTD.file()));
    tag(batch);
    ui::Script s;
    EXPECT_TRUE(post(s, batch)) << s.failure();
    TAGQUE.free();
    std::string state = "(none posted)";
    db::clear(PRTR.file());
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file()))
        if (PRTR.BatchID.clip() == std::to_string(batch)) state = PRTR.State.value().toString(2);
    EXPECT_EQ(state, c.expected);
  }
}

// Only a line whose pay its state would tax needs the employee's row of that state: other pay of a type
// exempt from state tax, or non-taxable pay, in IN (which withholds, with a table) is posted for an
// employee without an IN row, and IN withholds nothing of it; the same line of a taxed type is refused.
TEST_F(PostingTest, ALineInAStateThatTaxesNoneOfItsPayNeedsNoRowOfTheState) {
  db::OpenTables t({&PRS.file(), &PRES.file(), &PRTT.file(), &PRTI.file(), &PRO.file(), &PRTH.file(), &PRTD.file(),
                    &PRB.file(), &PRTR.file(), &PRDET.file(), &PRTRD.file()});
  for (db::File* f : {&PRS.file(), &PRES.file(), &PRTT.file(), &PRTI.file(), &PRTR.file()}) ASSERT_TRUE(db::empty(*f));
  for (const char* id : {"TX", "IN"}) {
    db::clear(PRS.file());
    PRS.StateID = id;
    if (!db::get(PRS.KEYSTATEID)) {
      db::clear(PRS.file());
      ASSERT_TRUE(db::primeAutoNumber(PRS.KEYRECORDID));
      PRS.StateID = id;
      PRS.Tax = std::string(id) == "IN" ? 1 : 0;
      ASSERT_TRUE(db::add(PRS.file()));
    } else {
      PRS.Tax = std::string(id) == "IN" ? 1 : 0;
      ASSERT_TRUE(db::put(PRS.file()));
    }
  }
  ASSERT_NO_FATAL_FAILURE(postingIndianaTable());
  db::clear(PRO.file());
  PRO.RecordID = 77;
  PRO.TimesheetType = 3;
  PRO.Description = "Per Diem";
  ASSERT_TRUE(db::add(PRO.file()));
  PRE.EmployeeID = 8;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.TaxState = "TX";
  ASSERT_TRUE(db::put(PRE.file()));
  addBatch(1);
  const unsigned long ts = addEntry(1, 8, end);
  addLine(ts, 8, end);   // 8 hours in TX, the tax state
  const auto inLine = static_cast<std::uint32_t>(addLine(ts, 8, end, 3));
  PRTD.DetailID = inLine;
  ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
  PRTD.RegHours = rt::Decimal();
  PRTD.Amount = rt::Decimal(100);
  PRTD.OtherPayID = 77;
  PRTD.State = "IN";
  ASSERT_TRUE(db::put(PRTD.file()));
  const auto lineRefusal = [&] {
    PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
    EXPECT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    PRE.EmployeeID = 8;
    EXPECT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    return suite::lineStateSetupRefusal(false);
  };
  // a taxed type: IN would tax the 100.00, and the employee has no row of IN
  {
    tag(1);
    ui::Script s;
    EXPECT_FALSE(post(s));
    EXPECT_TRUE(s.shown("Employee 8 (Bob Brown): a line's withholding state IN withholds income tax and the employee "
                        "has no row of IN (the employee's State tab)"))
        << s.failure();
    EXPECT_EQ(db::records(PRTR.file()), 0);
    EXPECT_EQ(entriesOf(1), 1);
    TAGQUE.free();
  }
  // the same line non-taxable: no state wages
  PRTD.DetailID = inLine;
  ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
  PRTD.NonTaxable = 1;
  ASSERT_TRUE(db::put(PRTD.file()));
  EXPECT_EQ(lineRefusal(), "");
  PRTD.DetailID = inLine;
  ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
  PRTD.NonTaxable = 0;
  ASSERT_TRUE(db::put(PRTD.file()));
  EXPECT_NE(lineRefusal(), "");
  // taxable, of a type exempt from state tax: posted, IN withholding nothing
  PRO.RecordID = 77;
  ASSERT_TRUE(db::get(PRO.KEYRECORDID));
  PRO.ExemptStateTax = 1;
  ASSERT_TRUE(db::put(PRO.file()));
  EXPECT_EQ(lineRefusal(), "");
  tag(1);
  ui::Script s;
  EXPECT_TRUE(post(s)) << s.failure();
  ASSERT_TRUE(db::set(PRTR.file()) && db::next(PRTR.file()));
  EXPECT_EQ(PRTR.TaxState.clip(), "TX");
  EXPECT_EQ(PRTR.State.value().toString(2), "0.00");   // TX withholds nothing; IN taxes none of the line's pay
  TAGQUE.free();
}

// An employee without a federal table of the company (none chosen, or a number that is no federal
// table) is refused by name, nothing posted, as one whose state has no table is; with his table he
// posts. A company keeping no federal table at all refuses no one for it.
TEST_F(PostingTest, AnEmployeeWithoutAFederalTableIsRefusedByName) {
  db::OpenTables t({&PRS.file(), &PRES.file(), &PRTT.file(), &PRTH.file(), &PRTD.file(), &PRB.file(), &PRTR.file(),
                    &PRDET.file(), &PRTRD.file()});
  const char* const refusal =
      "Employee 8 (Bob Brown): no federal withholding table is chosen for the employee (the employee's marital status "
      "on the Rates tab)";
  struct Case {
    bool federalTables;   // the company keeps the federal table "Single" (number 1) and a state table (number 40)
    std::uint16_t table;  // the employee's federal table
    bool refused;
  } cases[] = {{true, 0, true}, {true, 40, true}, {true, 77, true}, {true, 1, false}, {false, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.federalTables) + " table " + std::to_string(c.table));
    for (db::File* f : {&PRTT.file(), &PRTR.file()}) ASSERT_TRUE(db::empty(*f));
    if (c.federalTables)
      for (auto [id, state] : {std::pair<std::uint16_t, const char*>{1, "US"}, {40, "TX"}}) {
        db::clear(PRTT.file());
        PRTT.TableID = id;
        PRTT.StateID = state;
        PRTT.TableName = "Single";
        ASSERT_TRUE(db::add(PRTT.file()));
      }
    PRE.EmployeeID = 8;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.TaxTable = c.table;
    ASSERT_TRUE(db::put(PRE.file()));
    addBatch(1);
    addLine(addEntry(1, 8, end), 8, end);
    tag(1);
    ui::Script s;
    EXPECT_EQ(post(s), !c.refused);
    if (c.refused) {
      EXPECT_TRUE(s.shown(refusal)) << s.failure();
      EXPECT_EQ(db::records(PRTR.file()), 0);
      EXPECT_EQ(entriesOf(1), 1);
    } else {
      EXPECT_EQ(db::records(PRTR.file()), 1);
    }
    for (db::File* f : {&PRTT.file(), &PRTH.file(), &PRTD.file(), &PRB.file(), &PRTR.file(), &PRDET.file(), &PRTRD.file()})
      ASSERT_TRUE(db::empty(*f));
    TAGQUE.free();
  }
}

// The updates after a posting and the clean-up of commission links change nothing without their
// transaction, and say so; a commit that fails says so too.
TEST_F(PostingTest, UpdatesThatCannotOpenOrCommitTheirTransactionChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(PostingTest&)> arrange;
    std::function<void()> act;
    std::function<bool()> unchanged;
    const char* what;
  };
  const std::vector<Case> cases = {
      {"roll of a repeating batch",
       [](PostingTest& t) {
         t.addBatch(2, 0, [](PRBATCH_Record& b) { b.Repeating = 1; b.FrequencyType = 0; b.Frequency = 7; });
         t.addLine(t.addEntry(2, 8, t.end), 8, t.end);
         t.tag(2);
       },
       [] { cvnpr::RollRepeatingBatches(); },
       [] {
         long ends = 0, dates = 0;
         if (db::set(PRTH.file()))
           while (db::next(PRTH.file())) ends += long(PRTH.EndDate);
         if (db::set(PRTD.file()))
           while (db::next(PRTD.file())) dates += long(PRTD.Date);
         return ends == rt::date(3, 13, 2026) && dates == rt::date(3, 13, 2026);
       },
       "Moving the repeating batches to their next pay period could"},
      {"last payroll dates of the jobs",
       [](PostingTest& t) {
         t.addBatch(1);
         const auto a = t.addEntry(1, 7, t.end);
         t.addLine(a, 7, t.end - 2, 1, "1001");
         t.linkJobs(a);
         t.tag(1);
         POSTTYPE = data::PostPayrollBatches;
         POSTINGCONTROL();
         ASSERT_EQ(POSTTYPE, 99);
       },
       [] { cvnpr::UpdateJobLastPayrollDates(); },
       [] {
         JCH.JobID = "1001";
         return db::get(JCH.KEYJOBID) && long(JCH.LastPayrollDate) == 0;
       },
       "The update of the jobs' last payroll dates could"},
      {"commission links",
       [](PostingTest&) {
         db::clear(ARIC.file());
         db::primeAutoNumber(ARIC.KEYCOMMISSIONID);
         ARIC.EmployeeID = 7;
         ARIC.TimHdID = 55;   // a timesheet line that is gone
         ASSERT_TRUE(db::add(ARIC.file()));
       },
       [] { cvnpr::CleanCommissionLinks(); },
       [] { return db::set(ARIC.file()) && db::next(ARIC.file()) && ARIC.TimHdID == 55; },
       "The clean-up of the commission links could"},
  };
  for (const bool atCommit : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (atCommit ? ", commit failed" : ", not opened"));
      for (db::File* f : {&PRB.file(), &PRTH.file(), &PRTD.file(), &PRTHJ.file(), &PRTR.file(), &PRDET.file(),
                          &ARIC.file(), &JCH.file()})
        db::empty(*f);
      for (const char* job : {"1001", "1002"}) {
        db::clear(JCH.file());
        JCH.JobID = job;
        ASSERT_TRUE(db::add(JCH.file()));
      }
      TAGQUE.free();
      c.arrange(*this);
      if (atCommit) db::induceCommitFailures(1);
      else db::induceBeginFailures(1);
      ui::Script s;
      s.run(c.act);
      db::induceBeginFailures(0);
      db::induceCommitFailures(0);
      ASSERT_TRUE(s.ok()) << s.failure();
      EXPECT_TRUE(c.unchanged());
      EXPECT_TRUE(s.shown(std::string(c.what) + (atCommit ? " not be saved" : " not start")));
      EXPECT_FALSE(db::inTransaction());
    }
}

TEST_F(PostingTest, InJanuaryANewerFederalSettingsFileAsksForTheYearlyUpdate) {
  rt::setTestClock(rt::date(1, 15, 2026), rt::makeTime(9, 0));
  const std::string here = rt::currentFolder();
  ASSERT_TRUE(rt::setCurrentFolder(co.folder()));
  long effective = rt::date(1, 1, 2026);
  testing_http::LocalHttpServer server([&](const std::string& path) -> testing_http::Reply {
    if (path == "/fed/zlink.cv") return {200, "ok", "", {}};
    if (path == "/fed/FedTax.ini")
      return {200, "[Federal Taxes]\r\nEffective Date Code=" + std::to_string(effective) +
                       "\r\nSocial Security Wage Limit=184500\r\n", "", {}};
    return {404, "Not Found", "", {}};
  });
  cvnpr::SetFederalSettingsServer(server.url("/fed/"));
  addBatch(1);
  addLine(addEntry(1, 7, end), 7, end);
  tag(1);
  ui::Script s;
  s.answer("Federal Tax Withholding Table Reminder", "Cancel Posting");
  EXPECT_FALSE(post(s));
  EXPECT_TRUE(s.shown("for the 2026 tax year? |"));
  EXPECT_TRUE(s.shown("You should also check to make sure your state tax tables|are current."));
  EXPECT_FALSE(postedAnything());
  // Tables that take effect later give no reminder.
  effective = rt::date(2, 1, 2026);
  ui::Script s2;
  EXPECT_TRUE(post(s2));
  EXPECT_FALSE(s2.shown("Federal Tax Withholding Table Reminder"));
  cvnpr::SetFederalSettingsServer("");
  rt::setCurrentFolder(here);
}

TEST(RollPeriodEnd, FollowsTheFrequency) {
  struct Case {
    int type;
    long frequency;
    long from, to;
  } cases[] = {
      {0, 7, rt::date(1, 10, 2026), rt::date(1, 17, 2026)},   {1, 0, rt::date(1, 10, 2026), rt::date(1, 25, 2026)},
      {1, 0, rt::date(1, 14, 2026), rt::date(1, 31, 2026)},   {1, 0, rt::date(1, 15, 2026), rt::date(1, 31, 2026)},
      {1, 0, rt::date(1, 20, 2026), rt::date(2, 5, 2026)},    {1, 0, rt::date(1, 29, 2026), rt::date(2, 14, 2026)},
      {1, 0, rt::date(1, 31, 2026), rt::date(2, 15, 2026)},   {1, 0, rt::date(2, 28, 2026), rt::date(3, 15, 2026)},
      {1, 0, rt::date(2, 28, 2028), rt::date(3, 13, 2028)},   {1, 0, rt::date(12, 31, 2026), rt::date(1, 15, 2027)},
      {2, 0, rt::date(12, 15, 2026), rt::date(1, 15, 2027)},  {2, 0, rt::date(1, 31, 2026), rt::date(3, 3, 2026)},
  };
  for (const Case& c : cases) EXPECT_EQ(cvnpr::RollPeriodEnd(c.from, c.type, c.frequency), c.to) << c.type << " " << c.from;
}

}  // namespace
