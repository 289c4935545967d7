// The paper prompts of the paycheck run: SwapPaperWindow (check stock before the checks, plain paper
// after them) and DDepPaperWindow (the paper and numbering of the direct-deposit vouchers).
#include <string>

#include "cvnpr/checks/check_run.h"
#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/data/globals.h"
#include "platform/report/preview.h"
#include "platform/report/render.h"
#include "platform/rt/strings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprcheck);

namespace cvnpr {
namespace {

// "Print Setup": the printer the following output goes to.
void promptPrinterSetup() {
  const std::string current = report::defaultPrinter();
  const std::string items = "System Default Printer" + (current.empty() ? std::string() : "|" + current);
  const int choice = ui::Popup(items);
  if (choice <= 0) return;
  report::PrinterSetup s = report::printerSetup();
  s.printer = choice == 1 ? std::string() : current;
  report::setPrinterSetup(s);
}

class SwapPaperPrompt : public FramedWindow {
 public:
  SwapPaperPrompt() : FramedWindow(fw::WindowDesc{.procedure = "SwapPaperWindow", .files = {}, .ok = "", .cancel = ""}) {}

  int Init() override {
    SetWindow(ui::loadWindow(cvnprcheck_templates(), "SWAPPAPERWINDOW$WINDOW"));
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    w.procedure = "SwapPaperWindow";
    const PaycheckRunState& run = PaycheckRun();
    const std::string mode = rt::clip(run.SwapPaperMode);
    if (mode == "C") {
      for (const char* c : {"?CheckText1", "?CheckText2", "?CheckText3"}) w.setHide(w.feq(c), false);
      w.caption = "Switch to Check Stock!";
    } else if (mode == "P") {
      w.setHide(w.feq(run.AlignmentCheck == 1 ? "?AlignText" : "?PaperText1"), false);
      for (const char* c : {"?PaperText2", "?PaperText3"}) w.setHide(w.feq(c), false);
      w.caption = run.AlignmentCheck == 1 ? "Switch to Plain Paper?" : "Switch to Plain Paper!";
    } else if (mode == "V") {  // after a preview, from which checks may have been printed
      for (const char* c : {"?PreviewText", "?PaperText2", "?PaperText3"}) w.setHide(w.feq(c), false);
      w.caption = "Switch to Plain Paper?";
    }
    frame.Open(*this, {w.feq("?Continue")});
    return rc;
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const int f = Field();
    if (f == w.feq("?Continue")) {
      w.post(ui::Event::CloseWindow);
      return fw::Level::Notify;
    }
    if (f == w.feq("?CancelRun")) {
      PaycheckRun().CancelCheckRun = 1;
      w.post(ui::Event::CloseWindow);
      return fw::Level::Notify;
    }
    if (f == w.feq("?PrintSetup")) {
      promptPrinterSetup();
      return fw::Level::Notify;
    }
    if (f == w.feq("?Help")) {
      w.pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }
};

class DDepPaperPrompt : public FramedWindow {
 public:
  DDepPaperPrompt() : FramedWindow(fw::WindowDesc{.procedure = "DDepPaperWindow", .files = {}, .ok = "", .cancel = ""}) {}
  std::string paper;
  long number = 0;
  long companyAddress = 0;

  int Init() override {
    PaycheckRunState& run = PaycheckRun();
    paper = run.VoucherPaper.empty() ? "Check" : run.VoucherPaper;
    number = static_cast<long>(run.VoucherNumber.round(0).toInt());
    companyAddress = run.VoucherCompanyAddress;
    SetWindow(ui::loadWindow(cvnprcheck_templates(), "DDEPPAPERWINDOW$WINDOW"));
    ui::Window& w = W();
    w.bindUse("?VoucherPaper", ui::bind(paper));
    w.bindUse("?VoucherNumber", ui::bind(number));
    w.bindUse("?VoucherCompanyAddress", ui::bind(companyAddress));
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = "DDepPaperWindow";
    // A preview that cannot print puts no paper in the printer: the choice only lays the vouchers out
    // (their numbers), and nothing is said about checks in the printer or another printer.
    if (PREVIEWCHECKS != 0 && DISABLEPRINTFROMPREVIEW == 1) {
      w.setText(w.feq("?IntroText"),
                "The system will now show the Direct Deposit Vouchers in the preview; nothing is printed. They are "
                "laid out as printed on:");
      for (const char* c : {"?PaperText1", "?PaperText2", "?PrintSetup"}) w.setHide(w.feq(c), true);
    }
    // Vouchers that go to a PDF file (no printer) put no paper anywhere: the choice lays them out only.
    else if (report::printGoesToFile()) {
      w.setText(w.feq("?IntroText"),
                "There is no printer: the system will now write the Direct Deposit Vouchers to a PDF file. They are "
                "laid out as printed on:");
      for (const char* c : {"?PaperText1", "?PaperText2", "?PrintSetup"}) w.setHide(w.feq(c), true);
    }
    // Vouchers print on check stock only when they draw on the checking account itself.
    if (rt::clip(DDCASHACCOUNT.clip()) != rt::clip(ACCOUNTFIELD.clip())) {
      w.setDisable(w.feq("?OnCheckStock"), true);
      paper = "Blank";
    }
    ShowPaper();
    frame.Open(*this, {w.feq("?Continue")});
    // Continue, the default, has the focus: Return goes on (the first control, Print Setup, would open
    // its printer menu, which the next click only closes)
    Select(w.feq("?Continue"));
    return rc;
  }

  void ShowPaper() {
    ui::Window& w = W();
    const bool blank = paper != "Check";
    for (const char* c : {"?VoucherNumber", "?NumberPrompt", "?DDPrompt", "?VoucherCompanyAddress"})
      w.setHide(w.feq(c), !blank);
    w.display();
  }

  // Every way out: blank paper needs its first voucher number.
  bool MayClose() {
    ui::Window& w = W();
    Update();
    if (paper == "Blank" && number == 0) {
      // said, not only focused: a click that seems to do nothing is clicked again to no end
      ui::Message("Vouchers on blank paper are numbered from the Next Voucher Number: please enter it.",
                  "Voucher Number Missing", ui::Icon::Exclamation);
      Select(w.feq("?VoucherNumber"));
      return false;
    }
    PaycheckRunState& run = PaycheckRun();
    run.VoucherPaper = paper;
    run.VoucherNumber = rt::Decimal(number);
    run.VoucherCompanyAddress = static_cast<std::uint8_t>(companyAddress);
    if (paper == "Blank") {
      run.CheckNumberPrefix = "DD";
      run.FirstCheck = rt::Decimal(number);
    } else {
      run.CheckNumberPrefix = "";
    }
    return true;
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const int f = Field();
    if (f == w.feq("?VoucherPaper") || f == w.feq("?OnCheckStock") || f == w.feq("?OnBlankPaper")) {
      Update();
      ShowPaper();
      return FramedWindow::TakeAccepted();
    }
    if (f == w.feq("?CancelRun")) {
      // The run ends here: no voucher number is needed, and the window never stays open with the
      // cancel already recorded (a later Continue would still end the run).
      PaycheckRun().CancelCheckRun = 1;
      closing_ = true;
      w.post(ui::Event::CloseWindow);
      return fw::Level::Notify;
    }
    if (f == w.feq("?Continue")) {
      if (MayClose()) {
        closing_ = true;
        w.post(ui::Event::CloseWindow);
      }
      return fw::Level::Notify;
    }
    if (f == w.feq("?PrintSetup")) {
      promptPrinterSetup();
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }

  int TakeCloseEvent() override {
    if (!closing_ && !MayClose()) return fw::Level::Notify;
    return FramedWindow::TakeCloseEvent();
  }

 private:
  bool closing_ = false;
};

// The prompts become the run's and the server's own at start-up.
[[maybe_unused]] const bool kCheckPromptsInstalled = [] {
  SetVoucherPaperPrompt([] { DDepPaperWindow(); });
  CheckRunPrompts p = SetCheckRunPrompts({});
  p.swapPaper = [] { SwapPaperWindow(); };
  SetCheckRunPrompts(p);
  return true;
}();

}  // namespace

void SwapPaperWindow() {
  // Pages that go to a PDF file (no printer on this machine) need no paper swapped.
  if (report::printGoesToFile()) return;
  SwapPaperPrompt w;
  w.Run();
}

void DDepPaperWindow() {
  DDepPaperPrompt w;
  w.Run();
}

}  // namespace cvnpr
