// The paper prompts of the paycheck run, scripted headless.
#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/paycheck_run.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"

namespace {

class CheckPromptTest : public BatchFixture {
  public:
  void SetUp() override {
    BatchFixture::SetUp();
    cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
  }
};

TEST_F(CheckPromptTest, SwapPaperShowsTheTextsOfItsModeAndCancelsTheRun) {
  auto& run = cvnpr::PaycheckRun();
  run.SwapPaperMode = "C";
  ui::Script s;
  s.on("SwapPaperWindow")
      .expectState("?CheckText2", true, true)
      .expectState("?PaperText2", false, true)
      .press("Cancel Check Run");
  s.run([] { cvnpr::SwapPaperWindow(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(run.CancelCheckRun, 1);

  run.CancelCheckRun = 0;
  run.SwapPaperMode = "P";
  run.AlignmentCheck = 1;
  ui::Script p;
  p.on("SwapPaperWindow").expectState("?AlignText", true, true).expectState("?PaperText1", false, true).press("Continue");
  p.run([] { cvnpr::SwapPaperWindow(); });
  EXPECT_TRUE(p.ok()) << p.failure();
  EXPECT_EQ(run.CancelCheckRun, 0);
}

TEST_F(CheckPromptTest, BlankPaperVouchersNeedTheirNumberAndTakeTheDDPrefix) {
  auto& run = cvnpr::PaycheckRun();
  run.FirstCheck = rt::Decimal(1003);
  run.VoucherPaper = "Check";
  ACCOUNTFIELD = "1010";
  DDCASHACCOUNT = "1020";  // another account: check stock is not offered
  ui::Script s;
  s.on("DDepPaperWindow")
      .expectState("?OnCheckStock", true, false)
      .expectState("?VoucherNumber", true, true)
      .press("Continue")
      .expectFocus("?VoucherNumber")
      .type("?VoucherNumber", "500")
      .press("Continue");
  s.run([] { cvnpr::DDepPaperWindow(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(run.CheckNumberPrefix, "DD");
  EXPECT_EQ(run.FirstCheck, rt::Decimal(500));

  // The same account: vouchers on check stock continue the check numbers without a prefix.
  DDCASHACCOUNT = "1010";
  run.FirstCheck = rt::Decimal(1003);
  run.VoucherPaper = "Check";
  ui::Script c;
  c.on("DDepPaperWindow").expectState("?VoucherNumber", false, true).press("Continue");
  c.run([] { cvnpr::DDepPaperWindow(); });
  EXPECT_TRUE(c.ok()) << c.failure();
  EXPECT_EQ(run.CheckNumberPrefix, "");
  EXPECT_EQ(run.FirstCheck, rt::Decimal(1003));
}

}  // namespace
