// The numbers the posting control gives out once only: a check number is paid once from its account,
// whichever run gives it again, and each posting takes a journal no other posting has taken. The store
// itself refuses a number written a second time.
#include <functional>
#include <string>

#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"
#include "tests/fixtures/raw_sql.h"

namespace {

class PostingNumbersTest : public BatchFixture {
 public:
  void SetUp() override {
    BatchFixture::SetUp();
    ASSERT_TRUE(co.open(GLT.file()));
    ACCOUNTFIELD = "1010";
    DDCASHACCOUNT = "1020";
  }
  // A transaction of the employee printed in a run with this number, not yet posted as paid.
  long printed(std::uint16_t employee, const char* number) {
    EXPECT_TRUE(co.addTransaction(0, employee, [&](PRTRANS_Record& r) {
      r.Paid = 2;
      r.CheckNo = number;
      r.CheckDate = end;
    }));
    return PRTR.TransID;
  }
  int paidOf(long transaction) {
    PRTR.TransID = static_cast<std::int32_t>(transaction);
    return db::get(PRTR.KEYTRANSID) ? PRTR.Paid : -1;
  }
  bool postRun() {
    POSTTYPE = data::PostPaychecks;
    DECIMALVARIABLE = 0;
    POSTINGCONTROL();
    return POSTTYPE == data::PostDone;
  }
  std::string sql(const char* statement) { return testfx::rawCompanySql(co.folder(), statement); }
};

TEST_F(PostingNumbersTest, ACheckNumberIsPaidOnceFromItsAccountWhateverRunGivesItAgain) {
  // A check of two transactions, and a voucher of the direct-deposit account with the same digits.
  const long a = printed(7, "1001"), b = printed(7, "1001"), voucher = printed(8, "DD1001");
  ASSERT_TRUE(postRun());
  EXPECT_EQ(paidOf(a), 1);
  EXPECT_EQ(paidOf(b), 1);
  EXPECT_EQ(paidOf(voucher), 1);

  // A second run that started at the same next check number gives 1001 to employee 9: nothing of it
  // is posted as paid.
  const long again = printed(9, "1001"), other = printed(8, "1002");
  {
    ui::Script s;
    bool posted = true;
    s.run([&] { posted = postRun(); });
    EXPECT_FALSE(posted);
    EXPECT_TRUE(s.shown("Check number 1001 was already paid to employee 7"));
  }
  EXPECT_EQ(paidOf(again), 2);
  EXPECT_EQ(paidOf(other), 2);

  // Drawn on another checking account, 1001 is another check.
  ACCOUNTFIELD = "1030";
  ASSERT_TRUE(postRun());
  EXPECT_EQ(paidOf(again), 1);
  EXPECT_EQ(paidOf(other), 1);
}

TEST_F(PostingNumbersTest, APostingTakesAJournalNoOtherHasAndTheStoreRefusesANumberTakenTwice) {
  // Another session's posting has taken journal 1 and not written its transactions yet.
  ASSERT_EQ(sql("INSERT INTO PRNUMBERS (RecordID, Kind, Number, Journal) VALUES (100, 'J', '1', 1)"), "");
  addBatch(1);
  addLine(addEntry(1, 7, end), 7, end);
  TAGQUE->TAGPTR = 1;
  TAGQUE.add();
  POSTTYPE = data::PostPayrollBatches;
  POSTINGCONTROL();
  ASSERT_EQ(POSTTYPE, data::PostDone);
  PRTR.EmployeeID = 7;
  ASSERT_TRUE(db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID) && db::next(PRTR.file()));
  EXPECT_EQ(PRTR.PostedJournalNo, 2);

  // Written behind the program's back, a journal or a check number that is taken is refused (the
  // record numbers lie above those the register gave out: the timesheet's number took one too).
  struct Case {
    const char* statement;
    bool refused;
  };
  for (const Case& c : {
           Case{"INSERT INTO PRNUMBERS (RecordID, Kind, Number, Journal) VALUES (901, 'J', '2', 2)", true},
           Case{"INSERT INTO PRNUMBERS (RecordID, Kind, Account, Number, EmployeeID) VALUES (902, 'C', '1010', '1001', 7)",
                false},
           Case{"INSERT INTO PRNUMBERS (RecordID, Kind, Account, Number, EmployeeID) VALUES (903, 'C', '1010', '1001 ', 8)",
                true},
           Case{"INSERT INTO PRNUMBERS (RecordID, Kind, Account, Number, EmployeeID) VALUES (904, 'C', '1030', '1001', 8)",
                false},
       }) {
    const std::string why = sql(c.statement);
    if (c.refused) EXPECT_NE(why.find("UNIQUE constraint failed"), std::string::npos) << c.statement << ": " << why;
    else EXPECT_EQ(why, "") << c.statement;
  }
}

// The journal is one above the highest a payroll transaction or a payroll ledger line carries: a
// ledger line of another source above the payroll ones is passed over, not taken and not stopped at.
TEST_F(PostingNumbersTest, APostingsJournalIsAboveThePayrollOnesWhateverOtherSourcesHold) {
  ASSERT_TRUE(co.addTransaction(0, 9, [](PRTRANS_Record& r) { r.PostedJournalNo = 5; }));
  struct Line {
    const char* source;
    int journal;
  };
  for (const Line& l : {Line{"PR", 9}, Line{"AP", 40}, Line{"PR", 3}, Line{"GL", 12}}) {
    db::clear(GLT.file());
    ASSERT_TRUE(db::primeAutoNumber(GLT.KEYRECORDID));
    GLT.Account = "1010";
    GLT.Source = l.source;
    GLT.JournalNo = l.journal;
    ASSERT_TRUE(db::add(GLT.file()));
  }
  const auto post = [&](std::uint16_t batch, std::uint16_t employee) -> long {
    addBatch(batch);
    addLine(addEntry(batch, employee, end), employee, end);
    TAGQUE.free();
    TAGQUE->TAGPTR = batch;
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
    EXPECT_EQ(POSTTYPE, data::PostDone);
    db::clear(PRTR.file());
    PRTR.EmployeeID = employee;
    return db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID) && db::next(PRTR.file()) ? long(PRTR.PostedJournalNo) : -1;
  };
  EXPECT_EQ(post(1, 7), 10);
  // A transaction another program posted under journal 20.
  ASSERT_TRUE(co.addTransaction(0, 9, [](PRTRANS_Record& r) { r.PostedJournalNo = 20; }));
  EXPECT_EQ(post(2, 8), 21);
}

TEST_F(PostingNumbersTest, APostingThatCannotTakeItsJournalSaysWhyAndPostsNothing) {
  const long a = printed(7, "1001");
  addBatch(1);
  addLine(addEntry(1, 8, end), 8, end);
  // The register cannot be written (since the timesheet took its number): a column of it was renamed
  // behind the program's back.
  ASSERT_EQ(sql("ALTER TABLE PRNUMBERS RENAME COLUMN Journal TO JournalKept"), "");
  struct Case {
    const char* what;
    std::function<bool()> post;
  } cases[] = {
      {"The posting of the paychecks failed: ", [&] { return postRun(); }},
      {"The posting of the payroll batches failed: ",
       [&] {
         TAGQUE.free();
         TAGQUE->TAGPTR = 1;
         TAGQUE.add();
         POSTTYPE = data::PostPayrollBatches;
         POSTINGCONTROL();
         return POSTTYPE == data::PostDone;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::Script s;
    bool posted = true;
    s.run([&] { posted = c.post(); });
    EXPECT_FALSE(posted);
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(s.messages()[0].caption, "Posting Failed");
    EXPECT_EQ(s.messages()[0].text.rfind(c.what, 0), 0u) << s.messages()[0].text;
    EXPECT_NE(s.messages()[0].text.find("no column named Journal"), std::string::npos) << s.messages()[0].text;
  }
  EXPECT_EQ(paidOf(a), 2);
  EXPECT_EQ(entriesOf(1), 1);
}

}  // namespace
