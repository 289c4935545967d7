// What the payroll processing window and the timesheet form hand to the line editors, driven from the
// processing window as a user would: the company's options for the certified class of new lines and
// for where prevailing rates come from, and the remembered job forgotten when the window closes.
#include "cvnpr/batches/batch_work.h"
#include "cvnpr/timesheets/line_form.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"

namespace {

class CompanySettingsTest : public BatchFixture {
 protected:
  void SetUp() override {
    BatchFixture::SetUp();
    for (const char* t : {"PREMPD", "PRDED", "EXPIRE", "GLMASTER", "PRSTWC", "PRSTLIAB", "PRSTATE", "JCCOST", "JCWAGE",
                          "PRCERT", "PRUNTABL", "PRSHIFT", "EQHEADER", "ARCUST"})
      ASSERT_TRUE(co.open(t)) << t;
    COSTCODELEN = 5;
    cvnpr::PERIODENDDATE = 0;
    cvnpr::RepeatInsert = 0;
    cvnpr::CertifiedRateSource = ' ';
    cvnpr::LineMemory() = {};
    // a carpenter paid 20.00 whose new lines go to job 1001's framing
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.PayType = "Hourly", PRE.RegularRate = 20, PRE.OvertimeRate = 30, PRE.Certified = "CARP";
    PRE.DefaultJob = "1001", PRE.DefaultCostCode = "01000L";
    ASSERT_TRUE(db::put(PRE.file()));
    db::clear(JCC.file());
    JCC.RecordID = "1001      01000     L   ", JCC.JobID = "1001", JCC.CostCode = "01000L";
    ASSERT_TRUE(db::add(JCC.file()));
    // the carpenter's prevailing rate: 40.00 by the job's wage rates, 33.00 by the class table
    db::clear(JCW.file());
    ASSERT_TRUE(db::primeAutoNumber(JCW.KEYRECORDID));
    JCW.JobID = "1001", JCW.CertID = "CARP", JCW.RegularRate = 40, JCW.OvertimeRate = 60;
    ASSERT_TRUE(db::add(JCW.file()));
    db::clear(PRC.file());
    PRC.CertifiedID = "CARP", PRC.RegularRate = 33, PRC.OvertimeRate = 49.5;
    ASSERT_TRUE(db::add(PRC.file()));
    addBatch(1, 0, [](PRBATCH_Record& b) { b.DefaultDetailType = "G/L Account"; });
  }
  void TearDown() override {
    cvnpr::PERIODENDDATE = 0;
    cvnpr::CertifiedRateSource = ' ';
    BatchFixture::TearDown();
  }
  static void company(std::uint8_t certIDOption, std::uint8_t rateSource) {
    db::set(SYS.file());
    ASSERT_TRUE(db::next(SYS.file()));
    SYS.CertIDOption = certIDOption, SYS.CertRateSource = rateSource;
    ASSERT_TRUE(db::put(SYS.file()));
  }
  static void certifiedJob(bool certified) {
    JCH.JobID = "1001";
    ASSERT_TRUE(db::get(JCH.KEYJOBID));
    JCH.Certified = certified ? 1 : 0, JCH.Active = 1;
    ASSERT_TRUE(db::put(JCH.file()));
  }
  // From the processing window a new timesheet for the carpenter and a new single-day line, which
  // shows `cert` as its certified class and `rate` as its regular rate; all of it cancelled.
  static void newLineShows(const char* cert, const char* rate) {
    cvnpr::PERIODENDDATE = 0;   // the period end is asked each time
    ui::Script s;
    s.on("BrowsePRBatch").press("?INSERT");
    s.on("SetPayPeriod").type("?PERIODENDDATE", "3/14/26").press("?Button2");
    s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "7").tab("?TabSingleDay").press("?Insert");
    s.on("UpdatePRTimDetDaily")
        .expect("?PRTD:JobID", "1001")
        .expect("?PRTD:CertID", cert)
        .expect("?PRTD:RegRate", rate)
        .press("?Cancel");
    s.on("UpdatePRTimHd").press("?Cancel").answer("Confirm Cancel", "&Yes");
    s.on("BrowsePRBatch").close();
    s.run([] { BrowsePRBatch(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(s.stepsLeft(), 0u);
  }
};

TEST_F(CompanySettingsTest, TheCompanyKeepsTheEmployeesClassOffNewLines) {
  certifiedJob(false);
  struct Case { std::uint8_t option; const char* cert; const char* rate; };
  for (Case c : {Case{0, "CARP", " 40.0000"}, Case{1, "", " 20.0000"}}) {
    SCOPED_TRACE(int(c.option));
    company(c.option, 0);
    newLineShows(c.cert, c.rate);
  }
}

TEST_F(CompanySettingsTest, TheCompanyChoosesWherePrevailingRatesComeFrom) {
  certifiedJob(true);   // a certified job's line takes the employee's class whatever the option
  struct Case { std::uint8_t source; const char* rate; };
  for (Case c : {Case{0, " 40.0000"}, Case{1, " 33.0000"}}) {
    SCOPED_TRACE(int(c.source));
    company(1, c.source);
    newLineShows("CARP", c.rate);
    EXPECT_EQ(cvnpr::CertifiedRateSource.load(), c.source == 1 ? 'C' : 'J');
  }
}

TEST_F(CompanySettingsTest, ClosingTheWindowForgetsTheRememberedJob) {
  cvnpr::LineMemory().rememberedJob = "1001";
  cvnpr::LineMemory().rememberedJobCostCode = "1001      01000L";
  ui::Script s;
  s.on("BrowsePRBatch").close();
  s.run([] { BrowsePRBatch(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(cvnpr::LineMemory().rememberedJob, "");
  EXPECT_EQ(cvnpr::LineMemory().rememberedJobCostCode, "");
}

}  // namespace
