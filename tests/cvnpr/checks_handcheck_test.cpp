// Hand checks driven by scripts: a hand check entered with its pay line and retrieved standard
// deductions, the checks of OK, a timesheet converted and restored, a new hand check cancelled, the
// instant check printed to PDF with its posting-log row and the next check number, and the amounts of
// the standard deductions by method and limit. One window is also shown on the Qt widgets.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/hand_check.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/timesheets/line_rules.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"

namespace {

using rt::Decimal;
using Mode = ui::Script::Mode;

Decimal dec(const char* s) {
  Decimal d;
  Decimal::parse(s, d);
  return d;
}

class HandCheckTest : public BatchFixture {
  public:
  void SetUp() override {
    BatchFixture::SetUp();
    for (db::File* f : {&PRD.file(), &PRP.file(), &PRPD.file(), &GLM.file(), &PRTDA.file(), &PRCP.file(), &PRCH.file(),
                        &GLBK.file(), &PRLIM.file(), &PRSW.file(), &PRSL.file(), &PRSH.file(), &PRWC.file()})
      ASSERT_TRUE(co.open(*f));
    APPDATAFOLDER = co.folder();
    TRACKPREMIUM = 1;
    cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.PayType = "Hourly";
    PRE.RegularRate = 20;
    PRE.OvertimeRate = 30;
    PRE.FICA = 1;
    PRE.Middle = "Quinn";
    PRE.TaxState = "CA";
    ASSERT_TRUE(db::put(PRE.file()));
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    SYS.PRChecking = "1010";
    SYS.CheckFormat = "9000";
    ASSERT_TRUE(db::put(SYS.file()));
    for (auto [account, name] : {std::pair{"5000", "Wages"}, {"1010", "Checking"}}) {
      db::clear(GLM.file());
      GLM.Account = account;
      GLM.Description = name;
      GLM.NextCheckNumber = 900;
      ASSERT_TRUE(db::add(GLM.file()));
    }
    db::clear(PRD.file());
    PRD.DedNumber = 3;
    PRD.Description = "Union Dues";
    PRD.Abbreviation = "UNION";
    PRD.Type = "Flat Amount";
    ASSERT_TRUE(db::add(PRD.file()));
    db::clear(PRED.file());
    ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
    PRED.EmployeeID = 7;
    PRED.DedNumber = 3;
    PRED.Priority = 1;
    PRED.Rate = 25;
    ASSERT_TRUE(db::add(PRED.file()));
    addBatch(1, 0, [](PRBATCH_Record& b) { b.DefaultDetailType = "G/L Account"; });
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
  }
  void TearDown() override {
    DECIMALVARIABLE = 0;
    BatchFixture::TearDown();
  }

  // Opens the hand-check form on batch 1 (insert, or the header `ts` for change).
  static void open(int request, unsigned long ts = 0) {
    // the tables of the form's thread (the Qt driver runs the form on a thread of its own)
    for (db::File* f : {&PRB.file(), &PRTH.file()}) fw::access(*f).Open();
    PRB.BatchID = 1;
    db::get(PRB.KEYBATCHID);
    db::clear(PRTH.file());
    PRTH.BatchID = "1";
    if (ts) {
      PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
      db::get(PRTH.KEYTIMESHEETID);
    }
    GLOBALREQUEST = request;
    cvnpr::UpdatePRHCheckHd();
    for (db::File* f : {&PRB.file(), &PRTH.file()}) fw::access(*f).Close();
  }
  // A hand check of employee 7 with one G/L pay line of `pay` (taxable unless told otherwise).
  unsigned long handCheck(const char* net, const char* federal, const char* pay, bool nonTaxable = false) {
    const unsigned long ts = addEntry(1, 7, end, "H");
    PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
    EXPECT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    PRTH.CheckNo = "1001";
    PRTH.CheckDate = end;
    PRTH.NetPay = dec(net);
    PRTH.Federal = dec(federal);
    EXPECT_TRUE(db::put(PRTH.file()));
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, 7, end, 2));
    EXPECT_TRUE(db::get(PRTD.KEYDETAILID));
    PRTD.DetailType = "G/L Account";
    PRTD.GLAccount = "5000";
    PRTD.Amount = dec(pay);
    PRTD.NonTaxable = nonTaxable ? 1 : 0;
    EXPECT_TRUE(db::put(PRTD.file()));
    return ts;
  }
  static PRTIMHD_Record header(unsigned long ts) {
    PRTH1.TimesheetID = static_cast<std::uint32_t>(ts);
    EXPECT_TRUE(db::get(PRTH1.KEYTIMESHEETID));
    return PRTH1.record();
  }
  // Lines of a timesheet as "record type:amount", and its deduction lines as "number:amount".
  static std::vector<std::string> lines(unsigned long ts) {
    std::vector<std::string> out;
    db::clear(PRTDA.file());
    PRTDA.TimesheetID = static_cast<std::int32_t>(ts);
    if (db::set(PRTDA.KEYTIMESHEETID, PRTDA.KEYTIMESHEETID))
      while (db::next(PRTDA.file()) && PRTDA.TimesheetID == static_cast<std::int32_t>(ts))
        out.push_back(std::to_string(PRTDA.RecordType) + ":" + PRTDA.Amount.value().toString(2));
    return out;
  }
  static std::vector<std::string> deductions(unsigned long ts) {
    std::vector<std::string> out;
    db::clear(PRHCD.file());
    PRHCD.TimesheetID = static_cast<std::uint32_t>(ts);
    if (db::set(PRHCD.KEYTIMESHEETID, PRHCD.KEYTIMESHEETID))
      while (db::next(PRHCD.file()) && PRHCD.TimesheetID == static_cast<std::uint32_t>(ts))
        out.push_back(std::to_string(PRHCD.DedNumber) + ":" + PRHCD.Amount.value().toString(2));
    return out;
  }
};

// A new hand check: the employee by the first letters of the last name, a posted check number
// refused, a pay line from the employee's rate, the standard deduction retrieved (a second retrieval
// asks before adding it again), Recalc, OK.
TEST_F(HandCheckTest, EnteredWithItsPayLineAndStandardDeductions) {
  // Retrieve figures the check as posting would: the employee's unemployment state has its row
  ASSERT_TRUE(co.open(PRS.file()));
  db::clear(PRS.file());
  PRS.StateID = "CA";
  ASSERT_TRUE(db::add(PRS.file()));
  ASSERT_TRUE(co.addTransaction(0, 8, [](PRTRANS_Record& t) {
    t.CheckNo = "1001";
    t.Paid = 1;
  }));
  ui::Script s;
  s.on("UpdatePRHCheckHd")
      .type("?EnteredEmployee", "smi")
      .expect("?EnteredEmployee", "7")
      .type("?PRTH:CheckNo", "1001")
      .answer("Duplicate Check Number Warning", "&No")
      .expect("?PRTH:CheckNo", "")
      .type("?PRTH:CheckNo", "1002")
      .press("?Insert:2");
  s.on("UpdateHCheckDist")
      .pick("?PRTD:DetailType", "G/L Account")
      .type("?PRTD:GLAccount", "5000")
      .expect("?Description1", "Wages")
      .type("?PRTD:RegHours", "40")   // 40 x the employee's 20.00
      .press("?OK");
  s.on("UpdatePRHCheckHd")
      .press("?Retrieve").answer("Confirm Retrieve Standard Deductions", "&Yes")
      .press("?Retrieve").answer("Confirm Retrieve Standard Deductions", "&Yes")
      .answer("Confirm Adding Deduction", "&No")
      .type("?PRTH:Federal", "60")
      .type("?PRTH:SocSec", "49.60")
      .type("?PRTH:Medicare", "11.60")
      .press("?Recalc")
      .press("?OK");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_EQ(GLOBALRESPONSE, 1);
  EXPECT_EQ(cvnpr::RefreshBatchLists, 1);
  ASSERT_TRUE(db::set(PRTH1.file()) && db::next(PRTH1.file()));
  const unsigned long ts = PRTH1.TimesheetID;
  const PRTIMHD_Record h = header(ts);
  EXPECT_EQ(h.Type.clip(), "H");
  EXPECT_EQ(h.BatchID.clip(), "1");
  EXPECT_EQ(h.EmployeeID, 7);
  EXPECT_EQ(h.CheckNo.clip(), "1002");
  EXPECT_EQ(h.FICAMatch, 1);
  EXPECT_EQ(h.NetPay.value().toString(2), "653.80");   // 800 - 60 - 49.60 - 11.60 - 25
  EXPECT_EQ(lines(ts), std::vector<std::string>{"2:800.00"});
  EXPECT_EQ(deductions(ts), std::vector<std::string>{"3:25.00"});
  PRTDA.TimesheetID = static_cast<std::int32_t>(ts);
  ASSERT_TRUE(db::set(PRTDA.KEYTIMESHEETID, PRTDA.KEYTIMESHEETID) && db::next(PRTDA.file()));
  EXPECT_EQ(PRTDA.RegEarnings.value().toString(2), "800.00");
  EXPECT_DOUBLE_EQ(PRTDA.RegRate, 20);
}

// A job line of a new hand check: the typed cost code completed with its cost type, then the codes
// of the cost code and the job wage rate of the employee's craft where it is higher than the
// employee's own.
TEST_F(HandCheckTest, JobLineTakesTheCostCodeAndTheJobWageRate) {
  for (db::File* f : {&JCC.file(), &JCW.file()}) ASSERT_TRUE(co.open(*f));
  COSTCODELEN = 4;
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.Certified = "CARP";
  ASSERT_TRUE(db::put(PRE.file()));
  db::clear(JCC.file());
  JCC.RecordID = cvnpr::JobCostRecordID("1001", "0100L", 4);
  JCC.JobID = "1001";
  JCC.CostCode = "0100L";
  JCC.Description = "Framing";
  JCC.WCID = "8810";
  ASSERT_TRUE(db::add(JCC.file()));
  db::clear(JCW.file());
  ASSERT_TRUE(db::primeAutoNumber(JCW.KEYRECORDID));
  JCW.JobID = "1001";
  JCW.CertID = "CARP";
  JCW.RegularRate = 35;
  JCW.OvertimeRate = 25;   // lower than the employee's 30: not raised
  ASSERT_TRUE(db::add(JCW.file()));
  const unsigned long ts = handCheck("0", "0", "100");
  ui::Script s;
  s.on("UpdatePRHCheckHd").press("?Insert:2");
  s.on("UpdateHCheckDist")
      .pick("?PRTD:DetailType", "Job")
      .type("?PRTD:JobID", "1001")
      .expect("?Description1", "Job 1001")
      .type("?PRTD:CostCode", "0100")
      .expect("?PRTD:CostCode", "0100L")
      .expect("?Description2", "Framing")
      .type("?PRTD:RegHours", "8")
      .press("?OK");
  s.on("UpdatePRHCheckHd").press("Cancel");
  s.run([ts] { open(2, ts); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  db::clear(PRTDA.file());
  PRTDA.TimesheetID = static_cast<std::int32_t>(ts);
  ASSERT_TRUE(db::set(PRTDA.KEYTIMESHEETID, PRTDA.KEYTIMESHEETID) && db::next(PRTDA.file()) && db::next(PRTDA.file()));
  EXPECT_EQ(PRTDA.CostCode.clip(), "0100L");
  EXPECT_EQ(PRTDA.WCID.clip(), "8810");
  EXPECT_EQ(PRTDA.CertID.clip(), "CARP");
  EXPECT_DOUBLE_EQ(PRTDA.RegRate, 35);
  EXPECT_DOUBLE_EQ(PRTDA.OvtRate, 30);
  EXPECT_EQ(PRTDA.Amount.value().toString(2), "280.00");
}

// A job line's job typed by the first letters of its name, then changed by the job entry's "..."
// button, and its cost code by the cost code's: each pick goes through the entry's own rules.
TEST_F(HandCheckTest, JobLineByTheJobsNameAndTheLookupButtons) {
  ASSERT_TRUE(co.open(JCC.file()));
  COSTCODELEN = 4;
  db::clear(JCC.file());
  JCC.RecordID = cvnpr::JobCostRecordID("1002", "0100L", 4);
  JCC.JobID = "1002";
  JCC.CostCode = "0100L";
  JCC.Description = "Framing";
  ASSERT_TRUE(db::add(JCC.file()));
  for (const char* job : {"1001", "1002"}) {
    JCH.JobID = job;
    ASSERT_TRUE(db::get(JCH.KEYJOBID));
    JCH.Active = 1;
    ASSERT_TRUE(db::put(JCH.file()));
  }
  const unsigned long ts = handCheck("0", "0", "100");
  ui::Script s;
  s.on("UpdatePRHCheckHd").press("?Insert:2");
  s.on("UpdateHCheckDist")
      .pick("?PRTD:DetailType", "Job")
      .type("?PRTD:JobID", "job");
  s.on("SELECTJOBBYNAME").choose("?List", 1).press("?Select");
  s.on("UpdateHCheckDist").expect("?PRTD:JobID", "1001").expect("?Description1", "Job 1001").press("?CallLookup:2");
  s.on("BROWSEJCHEADER").choose("?List", 2).press("?Select");
  s.on("UpdateHCheckDist").expect("?PRTD:JobID", "1002").expect("?Description1", "Job 1002").press("?CallLookup:4");
  s.on("BROWSEJCCOST").choose("?List", 1).press("?Select");
  s.on("UpdateHCheckDist")
      .expect("?PRTD:CostCode", "0100L")
      .expect("?Description2", "Framing")
      .type("?PRTD:RegHours", "8")
      .press("?OK");
  s.on("UpdatePRHCheckHd").press("Cancel");
  s.run([ts] { open(2, ts); });
  ASSERT_TRUE(s.ok()) << s.failure();
  db::clear(PRTDA.file());
  PRTDA.TimesheetID = static_cast<std::int32_t>(ts);
  ASSERT_TRUE(db::set(PRTDA.KEYTIMESHEETID, PRTDA.KEYTIMESHEETID) && db::next(PRTDA.file()) && db::next(PRTDA.file()));
  EXPECT_EQ(PRTDA.JobID.clip(), "1002");
  EXPECT_EQ(PRTDA.CostCode.clip(), "0100L");
}

// OK refuses a gross that differs from the distribution and taxes without a taxable line; a pay line
// whose hours and amount disagree in sign is refused, and an overtime rate typed as a factor in the
// codes dialog becomes a rate. Nothing refused is written.
TEST_F(HandCheckTest, RefusalsLeaveTheHandCheckAsItWas) {
  const unsigned long ts = handCheck("90", "10", "100", true);
  ui::Script s;
  s.on("UpdatePRHCheckHd")
      .type("?PRTH:NetPay", "0")
      .press("?OK").answer("Entry Error!", "OK")                                   // gross 10, lines 100
      .type("?PRTH:NetPay", "90")
      .press("?OK").answer("No Taxable Pay Distribution Line Items", "OK")         // tax, no taxable line
      .press("?Insert:2");
  s.on("UpdateHCheckDist")
      .type("?PRTD:GLAccount", "5000")
      .type("?PRTD:RegHours", "8")
      .type("?PRTD:Amount", "-100")
      .press("?OK").answer("Cannot Proceed", "OK")                                 // +8 hours, -100
      .press("?ChangeCodes");
  s.on("UpdateHCheckDist2").type("?PRTD:OvtRate", "0.15").press("?OK");             // 1.5 x 20
  s.on("UpdateHCheckDist").type("?PRTD:Amount", "160").press("?OK");
  s.on("UpdatePRHCheckHd").press("Cancel");
  s.run([ts] { open(2, ts); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_EQ(header(ts).NetPay.value().toString(2), "90.00");
  ASSERT_EQ(lines(ts), (std::vector<std::string>{"2:100.00", "2:160.00"}));
  db::clear(PRTDA.file());
  PRTDA.TimesheetID = static_cast<std::int32_t>(ts);
  ASSERT_TRUE(db::set(PRTDA.KEYTIMESHEETID, PRTDA.KEYTIMESHEETID) && db::next(PRTDA.file()) && db::next(PRTDA.file()));
  EXPECT_DOUBLE_EQ(PRTDA.OvtRate, 30);
  EXPECT_EQ(PRTDA.RegEarnings.value().toString(2), "160.00");
}

// A timesheet opened as a hand check is converted; closing without OK gives it back its lines, and
// the deduction lines the conversion made go with it. OK keeps the conversion. A new hand check that
// is cancelled leaves neither its header nor its lines.
TEST_F(HandCheckTest, ConversionIsUndoneWithoutOkAndCancelledNewCheckLeavesNothing) {
  const unsigned long ts = addEntry(1, 7, end, "T");
  PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, 7, end, 1));   // 8 hours
  ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
  PRTD.RegRate = 20;
  ASSERT_TRUE(db::put(PRTD.file()));
  PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, 7, end, 5));
  ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
  PRTD.RegHours = 0;
  PRTD.Amount = 15;
  PRTD.DedNumber = 3;
  PRTD.Description = "Union Dues";
  ASSERT_TRUE(db::put(PRTD.file()));
  {
    ui::Script s;
    s.on("UpdatePRHCheckHd").expectState("?Cancel", true, false).close();
    s.run([ts] { open(2, ts); });
    ASSERT_TRUE(s.ok()) << s.failure();
  }
  EXPECT_EQ(lines(ts), (std::vector<std::string>{"1:0.00", "5:15.00"}));
  EXPECT_TRUE(deductions(ts).empty());
  EXPECT_EQ(header(ts).Type.clip(), "T");
  {
    ui::Script s;
    s.on("UpdatePRHCheckHd").type("?PRTH:NetPay", "145").press("?OK");   // 160 - 15
    s.run([ts] { open(2, ts); });
    ASSERT_TRUE(s.ok()) << s.failure();
  }
  EXPECT_EQ(lines(ts), std::vector<std::string>{"2:160.00"});
  EXPECT_EQ(deductions(ts), std::vector<std::string>{"3:15.00"});
  EXPECT_EQ(header(ts).Type.clip(), "H");

  const auto before = db::records(PRTH.file());
  {
    ui::Script s;
    s.on("UpdatePRHCheckHd").type("?EnteredEmployee", "8").press("?Insert:2");
    s.on("UpdateHCheckDist").type("?PRTD:GLAccount", "5000").type("?PRTD:Amount", "50").press("?OK");
    s.on("UpdatePRHCheckHd").press("?Retrieve").answer("Confirm Retrieve Standard Deductions", "&Yes").press("Cancel").answer("Confirm Cancel", "&Yes");
    s.run([] { open(1); });
    ASSERT_TRUE(s.ok()) << s.failure();
  }
  EXPECT_EQ(db::records(PRTH.file()), before);
  EXPECT_EQ(db::records(PRTD.file()), 1);   // the converted hand check's line only
}

// Turning a timesheet into a hand check, and undoing that when the form closes without OK, are each
// done whole in their transaction: the form does not open on a conversion that could not start or be
// kept, and the undo offers to try again.
TEST_F(HandCheckTest, ConversionAndItsUndoAreDoneWholeOrNotAtAll) {
  const unsigned long ts = addEntry(1, 7, end, "T");
  addLine(ts, 7, end, 1);
  PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, 7, end, 5));
  ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
  PRTD.Amount = 15;
  PRTD.DedNumber = 3;
  ASSERT_TRUE(db::put(PRTD.file()));
  const std::vector<std::string> asItWas = lines(ts);
  for (const bool atCommit : {false, true}) {
    SCOPED_TRACE(atCommit ? "commit failed" : "not opened");
    if (atCommit) db::induceCommitFailures(1);
    else db::induceBeginFailures(1);
    ui::Script s;   // no step for the form: it must not open
    s.run([ts] { open(2, ts); });
    db::induceBeginFailures(0);
    db::induceCommitFailures(0);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown(atCommit ? "Turning the timesheet into a hand check could not be saved"
                                 : "Turning the timesheet into a hand check could not start"));
    EXPECT_EQ(lines(ts), asItWas);
    EXPECT_TRUE(deductions(ts).empty());
    EXPECT_EQ(header(ts).Type.clip(), "T");
  }
  // The undo held off once: Retry restores the timesheet.
  db::induceBeginFailures(1, 1);
  ui::Script s;
  s.on("UpdatePRHCheckHd").close();
  s.answer("File Logout Failed", "&Retry");
  s.run([ts] { open(2, ts); });
  db::induceBeginFailures(0);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Restoring the timesheet could not start"));
  EXPECT_EQ(lines(ts), asItWas);
  EXPECT_TRUE(deductions(ts).empty());
  EXPECT_EQ(header(ts).Type.clip(), "T");
}

// The instant check: two copies print through the print server into the employee's PDF, one print
// counted, one posting-log row, the next check number remembered. A second print asks to reprint;
// the check stock prompt's cancel prints nothing; the alignment choice prints the test check only.
TEST_F(HandCheckTest, InstantCheckPrintsLogsAndRemembersTheNextNumber) {
  const unsigned long ts = handCheck("700", "100", "800");
  const std::string pdf = cvnpr::PaycheckPdfFolder() + "Paycheck #01001.pdf";
  cvnpr::PaycheckRun().UserMessage = "Picnic on Friday";   // a Print Paychecks run's message, earlier
  ui::Script s;
  s.on("UpdatePRHCheckHd").press("?PrintCheck")
      .answer("Print Check?", "&Yes")
      .answer("Indicate Number of Copies", "&2 Copies");
  s.on("SwapPaperWindow").expect("?CheckText1", "Before printing checks make sure you do one of the following:").press("?Continue");
  s.on("SwapPaperWindow").press("?Continue");
  s.answer("Remember Check Number?", "&Yes");
  s.on("UpdatePRHCheckHd").press("?PrintCheck").answer("Re-Print Check?", "&Yes").answer("Indicate Number of Copies", "&1 Copy");
  s.on("SwapPaperWindow").press("?CancelRun");
  s.on("UpdatePRHCheckHd").press("?PrintCheck").answer("Re-Print Check?", "&Yes").answer("Indicate Number of Copies", "&Alignment");
  s.on("SwapPaperWindow").press("?Continue");
  s.on("SwapPaperWindow").press("?Continue");
  s.on("UpdatePRHCheckHd").press("?OK");
  s.run([ts] { open(2, ts); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  bool reprintSaysOnce = false;
  for (const ui::MessageRequest& m : s.messages())
    if (m.caption == "Re-Print Check?") reprintSaysOnce = m.text.find("generated once.") != std::string::npos;
  EXPECT_TRUE(reprintSaysOnce);
  EXPECT_EQ(header(ts).InstantCheckPrinted, 1);
  EXPECT_TRUE(rt::fileExists(pdf));
  EXPECT_EQ(db::records(PRCH.file()), 3);   // two copies of the check and the alignment check
  // the hand check was in no run of Print Paychecks: its stub carries none of a run's message
  ASSERT_TRUE(db::set(PRCH.file()));
  while (db::next(PRCH.file())) EXPECT_EQ(PRCH.PaycheckMessage.clip().find("Picnic"), std::string::npos);
  ASSERT_EQ(db::records(PLG.file()), 1);
  ASSERT_TRUE(db::set(PLG.file()) && db::next(PLG.file()));
  EXPECT_EQ(PLG.Action.clip(), "C");
  EXPECT_EQ(PLG.Text.clip(), "InstantCheck(PR)  Amount: $700.00  Payee: (7)Ann Q. Smith  Check No: 1001  Check Date: 3/13/26");
  EXPECT_EQ(PLG.UserID.clip(), "ABC");
  GLM.Account = "1010";
  ASSERT_TRUE(db::get(GLM.KEYACCOUNT));
  EXPECT_EQ(GLM.NextCheckNumber.value().toString(0), "1002");
  EXPECT_TRUE(DECIMALVARIABLE.value().isZero());
  EXPECT_EQ(cvnpr::PaycheckRun().HandCheckTimesheetID, 0u);
}

// The employee typed: a name nobody has opens the picker (closed: no employee), a second hand check
// of an employee in the batch is refused, an inactive employee too; a deduction line needs both a
// deduction and an amount.
TEST_F(HandCheckTest, EmployeeRefusalsAndTheDeductionLine) {
  handCheck("0", "0", "0");
  ASSERT_TRUE(co.addEmployee(12, "Zimmer", "Zoe", 0));
  ui::Script s;
  s.on("UpdatePRHCheckHd").type("?EnteredEmployee", "qq");
  s.on("BrowsePREmp").close();
  s.on("UpdatePRHCheckHd")
      .expectFocus("?EnteredEmployee")
      .type("?EnteredEmployee", "7").answer("Duplicate Employee", "OK").expect("?EnteredEmployee", "")
      .type("?EnteredEmployee", "zim").answer("Inactive Employee", "OK").expect("?EnteredEmployee", "")
      .type("?EnteredEmployee", "8")
      .press("?Insert");
  s.on("UpdatePRHCkDet")
      .type("?PRHCD:Amount", "12.50")
      .press("?OK").expectFocus("?DeductionList")   // no deduction chosen: not saved
      .pick("?DeductionList", "Union Dues")
      .type("?PRHCD:Amount", "0")
      .press("?OK").expectFocus("?PRHCD:Amount")    // no amount: not saved
      .type("?PRHCD:Amount", "-12.50")
      .press("?OK");
  s.on("UpdatePRHCheckHd").press("?OK").answer("Entry Error!", "OK").press("Cancel").answer("Confirm Cancel", "&Yes");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_EQ(db::records(PRTH.file()), 1);   // the cancelled one is gone again
  EXPECT_EQ(db::records(PRHCD.file()), 0);  // with its deduction line
}

// A check of net pay zero is not printed; nothing is written.
TEST_F(HandCheckTest, ZeroNetPayIsNotPrinted) {
  const unsigned long ts = handCheck("0", "0", "0");
  ui::Script s;
  s.on("UpdatePRHCheckHd").press("?PrintCheck").answer("No Amount Entered", "OK").press("Cancel");
  s.run([ts] { open(2, ts); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(header(ts).InstantCheckPrinted, 0);
  EXPECT_EQ(db::records(PLG.file()), 0);
  EXPECT_EQ(db::records(PRCH.file()), 0);
}

// Retrieve takes each method as posting does, on a hand check written with its federal tax of 200.00:
// one line of 1,000.00 for 40 regular and 5 overtime hours. Flat 25.00; 10 % of gross 100.00; 2.00 an
// hour x 45 = 90.00; 45.00 against a remaining balance of 30.00 takes 30.00, against 0.00 nothing; a
// rate of 0 nothing; 10 % of the net after the written taxes (1,000.00 - 200.00 = 800.00) = 80.00.
TEST_F(HandCheckTest, RetrieveTakesEachMethodAsPostingDoes) {
  ASSERT_TRUE(co.open(PRS.file()));
  db::clear(PRS.file());
  PRS.StateID = "CA";
  ASSERT_TRUE(db::add(PRS.file()));
  struct Row { std::uint16_t ded; const char* type; bool balance; double rate; const char* limit; };
  const Row rows[] = {{2, "Percent of Gross", false, 10, "0"}, {4, "Percent of Net", false, 10, "0"},
                      {5, "Amount per Hour", false, 2, "0"},   {6, "Flat Amount", true, 45, "30"},
                      {8, "Flat Amount", true, 45, "0"},       {9, "Flat Amount", false, 0, "0"}};
  std::uint32_t priority = 1;
  for (const Row& r : rows) {
    db::clear(PRD.file());
    PRD.DedNumber = r.ded;
    PRD.Description = std::string("Deduction ") + std::to_string(r.ded);
    PRD.Type = r.type;
    PRD.LimitBase = "Deduction";
    PRD.ReduceLimit = r.balance ? 1 : 0;
    ASSERT_TRUE(db::add(PRD.file()));
    db::clear(PRED.file());
    ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
    PRED.EmployeeID = 7;
    PRED.DedNumber = r.ded;
    PRED.Priority = ++priority;
    PRED.Rate = r.rate;
    PRED.Limit = dec(r.limit);
    ASSERT_TRUE(db::add(PRED.file()));
  }
  const unsigned long ts = handCheck("0", "200", "1000");
  PRTD.RegHours = dec("40");
  PRTD.OvtHours = dec("5");
  ASSERT_TRUE(db::put(PRTD.file()));
  PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  ui::Script s;
  s.answer("Confirm Retrieve Standard Deductions", "&Yes");
  s.run([] { cvnpr::RetrieveStandardDeductions(dec("1000")); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(deductions(ts), (std::vector<std::string>{"3:25.00", "2:100.00", "4:80.00", "5:90.00", "6:30.00"}));
  EXPECT_EQ(PRTH.Federal.value().toString(2), "200.00");   // a written check keeps its figures
}

// A blank hand check without a check date is figured by Retrieve as posting dates it, by its period end:
// a week ending on 3 January of next year takes next year's Social Security rate, not this year's as of
// today. This year 6.2 %, next year 7.0 % (a rate made up for the case): 1,000.00 x 7.0 % = 70.00 (as of
// today it was 1,000.00 x 6.2 % = 62.00); Medicare 1.45 % both years = 14.50.
TEST_F(HandCheckTest, RetrieveDatesABlankCheckByItsPeriodEnd) {
  ASSERT_TRUE(co.open(PRS.file()));
  ASSERT_TRUE(co.open(PRFY.file()));
  db::clear(PRS.file());
  PRS.StateID = "CA";
  ASSERT_TRUE(db::add(PRS.file()));
  const int thisYear = rt::year(rt::today());
  for (const auto& [y, ss] : {std::pair{thisYear, 6.2}, std::pair{thisYear + 1, 7.0}}) {
    db::clear(PRFY.file());
    PRFY.Year = static_cast<std::uint16_t>(y);
    PRFY.SSRate = ss;
    PRFY.SSRate2 = ss;
    PRFY.SSLimit = 200000;
    PRFY.MCRate = 1.45;
    PRFY.FedUnempRate = 6.0;
    PRFY.FedUnempCredit = 5.4;
    PRFY.FedUnempLimit = 7000;
    ASSERT_TRUE(db::add(PRFY.file()));
  }
  const long periodEnd = rt::date(1, 3, thisYear + 1);
  const unsigned long ts = addEntry(1, 7, periodEnd, "H");
  PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, 7, periodEnd, 2));
  ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
  PRTD.DetailType = "G/L Account";
  PRTD.GLAccount = "5000";
  PRTD.Amount = dec("1000");
  ASSERT_TRUE(db::put(PRTD.file()));
  PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  ASSERT_EQ(long(PRTH.CheckDate), 0);
  ui::Script s;
  s.answer("Confirm Retrieve Standard Deductions", "&Yes");
  s.run([] { cvnpr::RetrieveStandardDeductions(dec("1000")); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(PRTH.SocSec.value().toString(2), "70.00");
  EXPECT_EQ(PRTH.Medicare.value().toString(2), "14.50");
}

// Retrieve's question says what it does, and a net pay alone does not make a check written (Recalc puts
// the distribution total there): one line of 1,000.00, union dues 25.00.
//   written with its federal tax of 200.00: the deductions alone, the written figures kept;
//   blank: figured whole, Social Security 1,000.00 x 6.2 % = 62.00, Medicare 1,000.00 x 1.45 % = 14.50,
//     net 1,000.00 - 62.00 - 14.50 - 25.00 = 898.50;
//   a net of 1,000.00 and no withholding: figured whole as the blank one, its net replaced.
TEST_F(HandCheckTest, RetrieveSaysWhatItDoesAndANetAloneIsNotWritten) {
  ASSERT_TRUE(co.open(PRS.file()));
  ASSERT_TRUE(co.open(PRFY.file()));
  db::clear(PRS.file());
  PRS.StateID = "CA";
  ASSERT_TRUE(db::add(PRS.file()));
  db::clear(PRFY.file());
  PRFY.Year = static_cast<std::uint16_t>(rt::year(end));
  PRFY.SSRate = PRFY.SSRate2 = 6.2;
  PRFY.SSLimit = 200000;
  PRFY.MCRate = 1.45;
  ASSERT_TRUE(db::add(PRFY.file()));
  const std::string partsText = "This process will retrieve standard deductions from| employee setup and place them in the "
                                "list box.  Is |this what you wish to do?";
  const std::string wholeText = "This process will figure the check's taxes and net pay from its pay |distribution and "
                                "retrieve standard deductions from employee setup |and place them in the list box.  ";
  struct Case {
    const char *net, *federal, *question, *socSec, *medicare, *netAfter;
  };
  const std::string wholeAsk = wholeText + "Is this what you wish to do?";
  const std::string wholeReplaced = wholeText + "The net pay entered is |replaced.  Is this what you wish to do?";
  const Case cases[] = {{"0", "200", partsText.c_str(), "0.00", "0.00", "0.00"},
                        {"0", "0", wholeAsk.c_str(), "62.00", "14.50", "898.50"},
                        {"1000", "0", wholeReplaced.c_str(), "62.00", "14.50", "898.50"}};
  for (const Case& c : cases) {
    const unsigned long ts = handCheck(c.net, c.federal, "1000");
    PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
    ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    ui::Script s;
    s.answer("Confirm Retrieve Standard Deductions", "&Yes");
    s.run([] { cvnpr::RetrieveStandardDeductions(dec("1000")); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown(c.question)) << c.net << " " << c.federal;
    EXPECT_EQ(deductions(ts), std::vector<std::string>{"3:25.00"}) << c.net << " " << c.federal;
    EXPECT_EQ(PRTH.Federal.value().toString(2), dec(c.federal).toString(2));
    EXPECT_EQ(PRTH.SocSec.value().toString(2), c.socSec) << c.net << " " << c.federal;
    EXPECT_EQ(PRTH.Medicare.value().toString(2), c.medicare) << c.net << " " << c.federal;
    EXPECT_EQ(PRTH.NetPay.value().toString(2), c.netAfter) << c.net << " " << c.federal;
  }
}

// The hand-check form with its two lists, its pay line and the line's codes, headless and on the Qt
// widgets (offscreen); pictures are kept for a look by eye.
class HandCheckModes : public HandCheckTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(HandCheckModes, FormShowsItsLists) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const unsigned long ts = handCheck("775", "0", "800");
  db::clear(PRHCD.file());
  ASSERT_TRUE(db::primeAutoNumber(PRHCD.KEYRECORDID));
  PRHCD.TimesheetID = static_cast<std::uint32_t>(ts);
  PRHCD.DedNumber = 3;
  PRHCD.Description = "Union Dues";
  PRHCD.Amount = 25;
  ASSERT_TRUE(db::add(PRHCD.file()));
  const std::string png = (std::filesystem::temp_directory_path() / "cvn_hand_check.png").string();
  ui::Script s(GetParam());
  s.on("UpdatePRHCheckHd")
      .expectRows("?DistList", {"5000-Wages"})
      .expectRows("?DedList", {"Union Dues"})
      .expect("?EnteredEmployee", "7")
      .expect("?PRTH:CheckNo", "1001")
      .snapshot(png)
      .press("?Change:2");
  s.on("UpdateHCheckDist")
      .expect("?Description1", "Wages")
      .snapshot((std::filesystem::temp_directory_path() / "cvn_hand_check_line.png").string())
      .press("?ChangeCodes");
  s.on("UpdateHCheckDist2")
      .snapshot((std::filesystem::temp_directory_path() / "cvn_hand_check_codes.png").string())
      .press("?OK");
  s.on("UpdateHCheckDist").press("?Cancel");
  s.on("UpdatePRHCheckHd").press("Cancel");
  s.run([ts] { open(2, ts); });
  ASSERT_TRUE(s.ok()) << s.failure();
}

// A hand-check line's codes: a withholding state not set up, kept by Escape on its picker, is refused
// at the dialog's OK naming the entry, the focus on it; one set up closes it. A picture for a look by eye.
TEST_P(HandCheckModes, AStateNotSetUpKeptByEscapeOnItsPickerIsRefusedAtTheLine) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ASSERT_TRUE(co.open(PRS.file()));
  db::clear(PRS.file());
  PRS.StateID = "CA";
  PRS.StateName = "California";
  ASSERT_TRUE(db::add(PRS.file()));
  const unsigned long ts = handCheck("775", "0", "800");
  const std::string png = (std::filesystem::temp_directory_path() / "cvn_hand_check_codes_state.png").string();
  ui::Script s(GetParam());
  s.on("UpdatePRHCheckHd").press("?Change:2");
  s.on("UpdateHCheckDist").press("?ChangeCodes");
  s.on("UpdateHCheckDist2").type("?PRTD:State", "ZZ");
  s.on("BrowsePRState").key(ui::Key::Esc, "?List");
  s.on("UpdateHCheckDist2")
      .expect("?PRTD:State", "ZZ")
      .press("?OK")
      .answer("State Not Set Up", "OK")
      .expectFocus("?PRTD:State")
      .snapshot(png)
      .type("?PRTD:State", "CA")
      .press("?OK");
  s.on("UpdateHCheckDist").expect("?PRTD:State", "CA").press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.on("UpdatePRHCheckHd").press("Cancel");
  s.run([ts] { open(2, ts); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_TRUE(s.shown("The Tax Withholding State \"ZZ\" is not set up in State Setup"));
}

// A blank hand check of a line of hours without an amount, figured by Retrieve on the form: the line
// is given its pay (40 hours at the employee's 20.00 = 800.00), the header the net that posting pays
// and OK keeps it (its gross matches the distribution). Social Security 800.00 x 6.2 % = 49.60,
// Medicare 800.00 x 1.45 % = 11.60, union dues 25.00: net 800.00 - 49.60 - 11.60 - 25.00 = 713.80
// (the form showed 0.00 - 86.20 = -86.20 before).
TEST_P(HandCheckModes, RetrieveGivesALineOfHoursItsPayAndTheNetPostingPays) {
  const auto shown = [](const std::string& amount) { return std::string(21 - amount.size(), ' ') + amount; };
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ASSERT_TRUE(co.open(PRS.file()));
  ASSERT_TRUE(co.open(PRFY.file()));
  db::clear(PRS.file());
  PRS.StateID = "CA";
  ASSERT_TRUE(db::add(PRS.file()));
  db::clear(PRFY.file());
  PRFY.Year = static_cast<std::uint16_t>(rt::year(end));
  PRFY.SSRate = PRFY.SSRate2 = 6.2;
  PRFY.SSLimit = 200000;
  PRFY.MCRate = 1.45;
  ASSERT_TRUE(db::add(PRFY.file()));
  const unsigned long ts = handCheck("0", "0", "0");
  PRTD.RegHours = dec("40");
  ASSERT_TRUE(db::put(PRTD.file()));
  const std::string png = (std::filesystem::temp_directory_path() / "cvn_hand_check_hours.png").string();
  ui::Script s(GetParam());
  s.on("UpdatePRHCheckHd")
      .press("?Retrieve")
      .answer("Confirm Retrieve Standard Deductions", "&Yes")
      .expect("?DistTotal", shown("800.00"))
      .expect("?PRTH:NetPay", shown("713.80"))
      .expect("?GrossPay", shown("800.00"))
      .snapshot(png)
      .press("?OK");
  s.run([ts] { open(2, ts); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(lines(ts), (std::vector<std::string>{"2:800.00"}));
  EXPECT_EQ(deductions(ts), (std::vector<std::string>{"3:25.00"}));
  const PRTIMHD_Record h = header(ts);
  EXPECT_EQ(h.SocSec.value().toString(2), "49.60");
  EXPECT_EQ(h.Medicare.value().toString(2), "11.60");
  EXPECT_EQ(h.NetPay.value().toString(2), "713.80");
}

INSTANTIATE_TEST_SUITE_P(Drivers, HandCheckModes, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? std::string("Qt") : std::string("Headless"); });

}  // namespace
