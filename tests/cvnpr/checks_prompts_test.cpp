// The paper prompts of the paycheck run, scripted headless (and on the Qt widgets where it is about
// what the window shows).
#include <filesystem>
#include <optional>
#include <string>

#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/paycheck_run.h"
#include "platform/data/globals.h"
#include "platform/ui/headless.h"
#include "platform/report/preview.h"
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
      .answer("Voucher Number Missing", "OK")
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

  // Blank paper without a number: "Cancel Check Run" ends the run at once, numbers untouched.
  DDCASHACCOUNT = "1020";
  run.VoucherNumber = rt::Decimal(0);
  run.CancelCheckRun = 0;
  ui::Script x;
  x.on("DDepPaperWindow").press("Cancel Check Run");
  x.run([] { cvnpr::DDepPaperWindow(); });
  EXPECT_TRUE(x.ok()) << x.failure();
  EXPECT_EQ(run.CancelCheckRun, 1);
  EXPECT_EQ(run.FirstCheck, rt::Decimal(1003));
}

// Without a printer the pages go into a PDF file: no check stock or plain paper is asked for, and the
// voucher prompt only lays the vouchers out (its paper advice and Print Setup hidden).
TEST_F(CheckPromptTest, WithoutAPrinterNoPaperIsAskedFor) {
  std::optional<testfx::ScopedNoPrinter> noPrinter(std::in_place);
  ASSERT_TRUE(report::printGoesToFile());
  auto& run = cvnpr::PaycheckRun();
  for (const char* mode : {"C", "P", "V"}) {
    run.SwapPaperMode = mode;
    ui::Script s;
    s.on("SwapPaperWindow").press("Continue");
    s.run([] { cvnpr::SwapPaperWindow(); });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(s.stepsLeft(), 1u) << mode;   // the window never opened
    EXPECT_EQ(run.CancelCheckRun, 0);
  }
  ACCOUNTFIELD = "1010";
  DDCASHACCOUNT = "1010";
  run.VoucherPaper = "Check";
  ui::Script v(ui::Script::Mode::Qt);
  v.on("DDepPaperWindow")
      .expectState("?PaperText1", false, true)
      .expectState("?PaperText2", false, true)
      .expectState("?PrintSetup", false, true)
      .expect("?IntroText",
              "There is no printer: the system will now write the Direct Deposit Vouchers to a PDF file. They are laid "
              "out as printed on:")
      .snapshot((std::filesystem::temp_directory_path() / "voucher_prompt_no_printer.png").string())
      .press("Continue");
  v.run([] { cvnpr::DDepPaperWindow(); });
  noPrinter.reset();
  EXPECT_TRUE(v.ok()) << v.failure();
  EXPECT_EQ(v.stepsLeft(), 0u);
}

// One click on Continue, or Return, goes on, on the widgets as headless.
TEST_F(CheckPromptTest, OneClickOrReturnContinuesTheVoucherPrompt) {
  ACCOUNTFIELD = "1010";
  DDCASHACCOUNT = "1010";
  for (auto mode : {ui::Script::Mode::Headless, ui::Script::Mode::Qt})
    for (bool byReturn : {false, true}) {
      SCOPED_TRACE(std::string(mode == ui::Script::Mode::Qt ? "Qt" : "headless") + (byReturn ? " Return" : " click"));
      cvnpr::PaycheckRun().VoucherPaper = "Check";
      cvnpr::PaycheckRun().CancelCheckRun = 0;
      ui::Script s(mode);
      if (byReturn) s.on("DDepPaperWindow").key(ui::Key::Enter);
      else s.on("DDepPaperWindow").press("Continue");
      s.run([] { cvnpr::DDepPaperWindow(); });
      EXPECT_TRUE(s.ok()) << s.failure();
      EXPECT_EQ(s.stepsLeft(), 0u);
      EXPECT_EQ(cvnpr::PaycheckRun().CancelCheckRun, 0);
    }
}

// The voucher paper prompt of a preview that cannot print says so and gives no advice about the paper
// in the printer; a run that prints (or a preview that may print) keeps that advice.
TEST_F(CheckPromptTest, TheVoucherPromptOfAPreviewThatCannotPrintTalksOfNoPrinterOnTheDesktop) {
  struct Case {
    int previewChecks, noPrint;
    bool paperAdvice;
    const char* picture;
  } cases[] = {{1, 1, false, "voucher_prompt_preview.png"},
               {1, 0, true, "voucher_prompt_preview_printing.png"},
               {0, 0, true, "voucher_prompt_run.png"}};
  ACCOUNTFIELD = "1010";
  DDCASHACCOUNT = "1010";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    PREVIEWCHECKS = static_cast<std::uint8_t>(c.previewChecks);
    DISABLEPRINTFROMPREVIEW = static_cast<std::uint8_t>(c.noPrint);
    cvnpr::PaycheckRun().VoucherPaper = "Check";
    ui::Script s(ui::Script::Mode::Qt);
    ui::Script::On on = s.on("DDepPaperWindow");
    on.expectState("?PaperText1", c.paperAdvice, true)
        .expectState("?PaperText2", c.paperAdvice, true)
        .expectState("?PrintSetup", c.paperAdvice, true)
        .expectState("?OnBlankPaper", true, true)
        .expectWhole("?IntroText");
    if (!c.paperAdvice)
      on.expect("?IntroText",
                "The system will now show the Direct Deposit Vouchers in the preview; nothing is printed. They are laid "
                "out as printed on:");
    on.snapshot((std::filesystem::temp_directory_path() / c.picture).string()).press("Continue");
    s.run([] { cvnpr::DDepPaperWindow(); });
    EXPECT_TRUE(s.ok()) << s.failure();
  }
  PREVIEWCHECKS = 0;
  DISABLEPRINTFROMPREVIEW = 0;
}

}  // namespace

namespace {

cvnpr::PayQueueRow reprintRow(int id, const char* number) {
  cvnpr::PayQueueRow r;
  r.PAYEmpID = static_cast<std::uint16_t>(id);
  r.PAYFullName = "Worker " + std::to_string(id);
  r.PAYCheckNo = number;
  r.PAYDD = id == 3 ? 1 : 0;
  r.PAYEmail = "w" + std::to_string(id) + "@example.com";
  return r;
}

TEST_F(CheckPromptTest, ReprintARangeOrChosenChecksOrUndo) {
  auto& run = cvnpr::PaycheckRun();
  auto printed = [&] {
    run.PAYQueue.clear();
    for (auto [id, n] : {std::pair{1, "1001"}, std::pair{2, "999"}, std::pair{3, "1005"}, std::pair{4, "1006"}})
      run.PAYQueue.push_back(reprintRow(id, n));
  };
  // Range: the checks after the last good one, in number order, from the next blank form.
  printed();
  ui::Script s;
  s.on("CheckReprintWindow")
      .expectRow("?AvList", 1, "1|Worker 1|1001")  // sorted as text: 1001 before 999
      .expectRow("?AvList", 4, "2|Worker 2|999")
      .press("&Reprint Now")
      .type("?LastGoodCheck", "1001")
      .type("?NextBlankCheck", "2001")
      .press("&Reprint Now");
  s.run([] { cvnpr::CheckReprintWindow(); });
  EXPECT_TRUE(s.shown("In order to reprint a range of checks"));
  ASSERT_EQ(run.PAYQueue.size(), 2u);
  EXPECT_EQ(run.PAYQueue[0].PAYEmpID, 3);
  EXPECT_EQ(run.PAYQueue[0].PAYDD, 1);  // a voucher stays a voucher
  EXPECT_EQ(run.PAYQueue[0].PAYCheckNo, "");
  EXPECT_EQ(run.FirstCheck, rt::Decimal(2001));
  EXPECT_EQ(run.UndoCheckRun, 0);
  EXPECT_TRUE(run.AVQueue.empty());

  // Chosen checks: one moved across with its fields.
  printed();
  ui::Script c;
  c.on("CheckReprintWindow")
      .radio("?IndividualMode")
      .doubleClick("?AvList", 4)
      .type("?NextBlankCheck2", "3001")
      .press("&Reprint Now");
  c.run([] { cvnpr::CheckReprintWindow(); });
  EXPECT_TRUE(c.ok()) << c.failure();
  ASSERT_EQ(run.PAYQueue.size(), 1u);
  EXPECT_EQ(run.PAYQueue[0].PAYEmpID, 2);
  EXPECT_EQ(run.PAYQueue[0].PAYEmail, "w2@example.com");
  EXPECT_EQ(run.FirstCheck, rt::Decimal(3001));

  // Undo answered No keeps the window; the close box then undoes without asking.
  printed();
  ui::Script u;
  u.on("CheckReprintWindow").press("&Undo the Check Run").answer("Confirm Undo", "&No").close();
  u.run([] { cvnpr::CheckReprintWindow(); });
  EXPECT_TRUE(u.ok()) << u.failure();
  EXPECT_EQ(run.UndoCheckRun, 1);
}

}  // namespace
