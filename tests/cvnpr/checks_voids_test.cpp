// Void entries of a payroll batch: a voided check chosen from the employee's paid checks, the
// voided timesheets as one tagged set, and what posting the batch then does to the transactions.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cvnpr/checks/paycheck_window.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"

namespace cvnpr {
extern std::uint8_t CheckConfirmed;
}

namespace {

class VoidsTest : public BatchFixture {
 public:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    BatchFixture::SetUp();
    for (db::File* f : {&PRD.file(), &PRTRD.file(), &GLT.file(), &PRP.file(), &PRPS.file(), &GLM.file()})
      ASSERT_TRUE(co.open(*f));
    addBatch(1);
    addBatch(2);
    addBatch(3);
    db::clear(PRD.file());
    PRD.DedNumber = 1;
    PRD.Abbreviation = "RET";
    PRD.Description = "Retirement";
    ASSERT_TRUE(db::add(PRD.file()));
  }
  long trans(std::uint16_t emp, const char* check, long date, std::uint8_t paid, const char* batch = "1") {
    long id = 0;
    EXPECT_TRUE(co.addTransaction(0, emp, [&](PRTRANS_Record& t) {
      t.CheckNo = check;
      t.CheckDate = date;
      t.PeriodEndDate = date - 2;
      t.Paid = paid;
      t.BatchID = batch;
      t.GrossPay = rt::Decimal(500);
      t.NetPay = rt::Decimal(400);
      t.Federal = rt::Decimal(50);
      t.RegHours = rt::Decimal(20);
    }));
    id = PRTR.TransID;
    return id;
  }
  void deduction(long transID, long cents) {
    db::clear(PRTRD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTRD.KEYRECORDID));
    PRTRD.TransID = static_cast<std::int32_t>(transID);
    PRTRD.EmployeeID = 7;
    PRTRD.DedNumber = 1;
    PRTRD.Amount = rt::Decimal(cents) / rt::Decimal(100);
    ASSERT_TRUE(db::add(PRTRD.file()));
  }
  void detail(long transID, long date) {
    db::clear(PRDET.file());
    ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
    PRDET.TransID = static_cast<std::int32_t>(transID);
    PRDET.Date = date;
    PRDET.DetailType = "Job";
    PRDET.JobID = "1001";
    PRDET.CostCode = "0100L";
    PRDET.RegHours = rt::Decimal(20);
    PRDET.Amount = rt::Decimal(500);
    ASSERT_TRUE(db::add(PRDET.file()));
  }
  std::string headers(long batch) {
    std::string out;
    if (db::set(PRTH.file()))
      while (db::next(PRTH.file()))
        if (PRTH.BatchID.clip() == std::to_string(batch) && PRTH.Type.clip() != "T")
          out += PRTH.Type.clip() + ":" + std::to_string(PRTH.EmployeeID) + ":" + PRTH.CheckNo.clip() + ":" +
                 PRTH.VoidType.clip() + ":" + std::to_string(PRTH.VoidBatch) + ":" + std::to_string(PRTH.VoidTransID) +
                 ":" + PRTH.VoidReason.clip() + " ";
    return out;
  }
  std::string voided() {
    std::string out;
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file())) out += std::to_string(PRTR.EmployeeID) + ":" + std::to_string(PRTR.Voided) + " ";
    return out;
  }
  bool postBatch(long batch) {
    TAGQUE.free();
    TAGQUE->TAGPTR = static_cast<std::int32_t>(batch);
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
    return POSTTYPE == data::PostDone;
  }
};

TEST_F(VoidsTest, TheEntryTypeAndTheConfirmation) {
  const struct {
    const char* button;
    const char* kind;
  } cases[] = {{"Void a Posted &Check", "V"}, {"Void Posted &Timesheets", "S"}};
  for (const auto& c : cases) {
    cvnpr::VoidKind = "";
    ui::Script s;
    s.on("SelectVoidType").press(c.button);
    s.run([] { cvnpr::SelectVoidType(); });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(cvnpr::VoidKind, c.kind);
  }
  cvnpr::VoidKind = "";
  ui::Script closed;
  closed.on("SelectVoidType").close();
  closed.run([] { cvnpr::SelectVoidType(); });
  EXPECT_EQ(cvnpr::VoidKind, "");
  for (auto [button, value] : {std::pair{"&Yes", 1}, std::pair{"&No", 0}}) {
    ui::Script s;
    s.on("ConfirmCheck").press(button);
    s.run([] { cvnpr::ConfirmCheck(); });
    EXPECT_EQ(cvnpr::CheckConfirmed, value);
  }
}

// The form's batch and request as the batch window leaves them, on the procedure's own thread.
void runVoidCheckForm(ui::Script& s) {
  s.run([] {
    fw::access(PRB.file()).Open();
    PRB.BatchID = 1;
    db::get(PRB.KEYBATCHID);
    db::clear(PRTH.file());
    GLOBALREQUEST = fw::InsertRecord;
    cvnpr::UpdateVoidCheck();
    fw::access(PRB.file()).Close();
  });
}

TEST_F(VoidsTest, TheVoidedCheckFormOnTheDesktop) {
  trans(7, "1300", end - 7, 1);
  const std::string png = (std::filesystem::temp_directory_path() / "update_void_check.png").string();
  ui::Script s(ui::Script::Mode::Qt);
  s.on("UpdateVoidCheck")
      .type("?EnteredEmployee", "7")
      .expect("?EmployeeName", "Ann Smith")
      .expectRow("?CheckNoList", 1, "1300")
      .expect("?NumberOfPostings", "  1")   // the highlighted check's figures, before any click
      .choose("?CheckNoList", 1)
      .expectRow("?DeductionList", 0, "0")
      .snapshot(png)
      .press("&Cancel").answer("Confirm Cancel", "&Yes");
  runVoidCheckForm(s);
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(rt::fileExists(png));
  EXPECT_EQ(headers(1), "");
}

// A click on a radio of the option, beside its caption but inside its place, chooses it on the
// desktop: each choice reaches the form (the reason hides for a check-only void) and is saved.
TEST_F(VoidsTest, TheVoidOptionsClickedOnTheDesktop) {
  trans(7, "1300", end - 7, 1);
  const std::string png = (std::filesystem::temp_directory_path() / "update_void_check_options.png").string();
  ui::Script s(ui::Script::Mode::Qt);
  s.on("UpdateVoidCheck")
      .type("?EnteredEmployee", "7")
      .choose("?CheckNoList", 1)
      .radio("?VoidCheckOnly")
      .expectState("?PRTH:VoidReason", false, true)
      .radio("?VoidOriginal")
      .expectState("?PRTH:VoidReason", true, true)
      .radio("?VoidSelected")
      .expectState("?PRTH:VoidBatch", true, true)
      .radio("?VoidBoth")
      .expectState("?PRTH:VoidReason", true, true)
      .radio("?VoidCheckOnly")
      .snapshot(png)
      .press("&OK");
  runVoidCheckForm(s);
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(rt::fileExists(png));
  EXPECT_EQ(headers(1), "V:7:1300:C:0:0: ");
}

TEST_F(VoidsTest, AVoidedCheckFromTheEmployeesPaidChecksThenPosted) {
  const long d = end - 30;
  trans(7, "1204", d, 1);
  trans(7, "1204:2", d + 1, 1);
  trans(7, "1204:1", d + 2, 1);  // an earlier part after the later one: not listed
  const long a = trans(7, "1300", d + 7, 1);
  const long b = trans(7, "1300", d + 7, 1);
  trans(7, "", d + 14, 0);  // unpaid: no check
  trans(8, "1301", d + 7, 1);
  deduction(a, 1000);
  deduction(b, 550);
  detail(a, d + 3);
  detail(b, d + 1);
  // The check's ledger lines: one set per transaction, as a paycheck posting writes them.
  for (int set = 0; set < 2; ++set)
    for (auto [account, amount] : {std::pair{"1010", -400}, std::pair{"2000", 400}}) {
      db::clear(GLT.file());
      ASSERT_TRUE(db::primeAutoNumber(GLT.KEYRECORDID));
      GLT.Account = account;
      GLT.Amount = rt::Decimal(amount);
      GLT.Description = "Paycheck 1300";
      GLT.CheckNo = "1300";
      GLT.JournalNo = 5;
      GLT.Source = "PR";
      ASSERT_TRUE(db::add(GLT.file()));
    }
  addEntry(3, 7, end);  // batch 3 already holds a timesheet of employee 7
  ui::Script s;
  s.on("UpdateVoidCheck")
      .press("&OK")  // no employee: back to the entry
      .expectFocus("?EnteredEmployee")
      .type("?EnteredEmployee", "smi")
      .expectRow("?CheckNoList", 0, "2")
      .expectRow("?CheckNoList", 1, "1300")
      .expectRow("?CheckNoList", 2, "1204:2")
      .expectRow("?CheckNoList", -1, "1")   // the latest check is highlighted and its figures shown
      .expect("?NumberOfPostings", "  2")
      .expect("?NetCheckAmt", rt::format(rt::Decimal(800), "@n-15.2"))
      .choose("?CheckNoList", 1)
      .expect("?NumberOfPostings", "  2")
      .expect("?NetCheckAmt", rt::format(rt::Decimal(800), "@n-15.2"))
      .expect("?TotalHours", rt::format(rt::Decimal(40), "@n-15.2"))
      .expectRows("?DeductionList", {"RET|15.50"})
      .expectRow("?DistributionList", 0, "2")
      .radio("?VoidCheckOnly")
      .expectState("?PRTH:VoidReason", false, true)
      .radio("?VoidSelected")
      .expectState("?PRTH:VoidReason", true, true)
      .press("&OK")  // option S without a batch
      .expectFocus("?PRTH:VoidBatch")
      .type("?PRTH:VoidBatch", "3")
      .press("&OK")
      .expect("?PRTH:VoidBatch", "     ")
      .type("?PRTH:VoidBatch", "2")
      .type("?PRTH:VoidReason", "Wrong rate")
      .press("&OK");
  runVoidCheckForm(s);
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("A timesheet for this employee already exists |in the selected batch."));
  EXPECT_EQ(headers(1), "V:7:1300:S:2:0:Wrong rate ");
  EXPECT_EQ(cvnpr::RefreshBatchLists, 1);

  // Posting the batch voids both postings of the check and nothing else; each gets its reversal,
  // voided too.
  ASSERT_TRUE(postBatch(1));
  EXPECT_EQ(voided(), "7:0 7:0 7:0 7:1 7:1 7:0 8:0 7:1 7:1 ");
  // The check's ledger lines are reversed once, not once per transaction of the check.
  rt::Decimal cash;
  int reversals = 0;
  ASSERT_TRUE(db::set(GLT.file()));
  while (db::next(GLT.file())) {
    if (GLT.Account.clip() == "1010") cash += GLT.Amount.value();
    if (GLT.Description.clip().rfind("Void ", 0) == 0) ++reversals;
  }
  EXPECT_EQ(cash.toString(2), "0.00");
  EXPECT_EQ(reversals, 4);
}

TEST_F(VoidsTest, AVoidedSetThatCannotOpenOrCommitItsTransactionWritesNothing) {
  trans(7, "", end, 0, "1");
  trans(8, "", end, 0, "1");
  for (const bool atCommit : {false, true}) {
    SCOPED_TRACE(atCommit ? "commit failed" : "not opened");
    PRB.BatchID = 2;
    ASSERT_TRUE(db::get(PRB.KEYBATCHID));
    TAGQUE.free();
    if (atCommit) db::induceCommitFailures(1);
    else db::induceBeginFailures(1);
    ui::Script s;
    s.on("SelectTimesheetToVoid").press("Tag &All").press("Proceed").close();   // stays open to try again
    s.run([] { cvnpr::SelectTimesheetToVoid(); });
    db::induceBeginFailures(0);
    db::induceCommitFailures(0);
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown(atCommit ? "The entry of the voided timesheets could not be saved"
                                 : "The entry of the voided timesheets could not start"));
    EXPECT_EQ(headers(2), "");
  }
}

// The distribution of a posted check names each line's job and cost code, account, or equipment and
// its cost category.
TEST_F(VoidsTest, TheCheckDistributionNamesTheEquipmentAndItsCostCategory) {
  const unsigned long ts = addEntry(2, 7, end);
  addLine(ts, 7, end, 1, "1001");
  PRTD.CostCode = "0100L";
  ASSERT_TRUE(db::put(PRTD.file()));
  addLine(ts, 7, end + 1);
  PRTD.DetailType = "Equipment";
  PRTD.EquipmentID = "EX200";
  PRTD.CostCategory = "FUEL";
  ASSERT_TRUE(db::put(PRTD.file()));
  ASSERT_TRUE(postBatch(2));
  ASSERT_TRUE(db::set(PRTR.file()) && db::next(PRTR.file()));
  PRTR.Paid = 1;
  PRTR.CheckNo = "1500";
  PRTR.CheckDate = end + 7;
  ASSERT_TRUE(db::put(PRTR.file()));
  ui::Script s;
  s.on("UpdateVoidCheck")
      .type("?EnteredEmployee", "7")
      .choose("?CheckNoList", 1)
      .expectRow("?DistributionList", 1, "3/13/26|8.00|Job 1001 0100L|0.00")
      .expectRow("?DistributionList", 2, "3/14/26|8.00|Equipment EX200 FUEL|0.00")
      .press("&Cancel").answer("Confirm Cancel", "&Yes");
  runVoidCheckForm(s);
  EXPECT_TRUE(s.ok()) << s.failure();
}

TEST_F(VoidsTest, VoidedTimesheetsAreOneTaggedSetOfTheBatch) {
  trans(7, "", end, 0, "1");
  trans(8, "", end, 0, "1");
  trans(9, "", end, 0, "1");
  trans(9, "1400", end - 7, 1, "1");  // paid: not offered
  PRB.BatchID = 2;
  ASSERT_TRUE(db::get(PRB.KEYBATCHID));
  ui::Script s;
  s.on("SelectTimesheetToVoid")
      .expectRow("?List", 0, "3")
      .expect("?Reason", "")
      .press("Proceed")  // nothing tagged
      .press("Tag &All")
      .type("?Reason", "Posted twice")
      .press("Proceed");
  s.run([] { cvnpr::SelectTimesheetToVoid(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Please tag at least one timesheet to be voided."));
  EXPECT_EQ(headers(2), "S:7:Timesheet:N:0:1:Posted twice S:8:Timesheet:N:0:2:Posted twice S:9:Timesheet:N:0:3:Posted twice ");
  EXPECT_EQ(TAGQUE.records(), 0);

  // Reopened: the set comes back tagged; one untagged and the option "original batch", where
  // employee 8 already has a timesheet: refused with nothing written.
  addEntry(1, 8, end);
  PRB.BatchID = 2;
  ASSERT_TRUE(db::get(PRB.KEYBATCHID));
  ui::Script again;
  again.on("SelectTimesheetToVoid")
      .expectRow("?List", 1, "*|7|Ann Smith|3/11/26|500.00|20.00|0.00|0.00")
      .choose("?List", 1)
      .press("&Tag")
      .radio("?OptionOriginal")
      .press("Proceed")
      .radio("?OptionSelected")
      .press("Proceed")  // no batch: to the entry, no message
      .expectFocus("?LOC:TimesheetBatch")
      .type("?LOC:TimesheetBatch", "3")
      .press("Proceed");
  again.run([] { cvnpr::SelectTimesheetToVoid(); });
  EXPECT_TRUE(again.ok()) << again.failure();
  EXPECT_TRUE(again.shown("Timesheets for the following employee(s) already |exist in the original batch:|    (8) Bob Brown|"));
  EXPECT_EQ(headers(2), "S:8:Timesheet:S:3:2:Posted twice S:9:Timesheet:S:3:3:Posted twice ");

  // Posting the batch voids the two transactions and writes their (voided) reversals.
  ASSERT_TRUE(postBatch(2));
  EXPECT_EQ(voided(), "7:0 8:1 9:1 9:0 8:1 9:1 ");
}

}  // namespace
