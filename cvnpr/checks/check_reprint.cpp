// The reprint window of the paycheck run (CheckReprintWindow): after a pass whose checks did not all
// print, the checks to print again (a range, or chosen checks) and the next blank check form; or go
// on without reprinting; or undo the whole run.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "cvnpr/checks/check_run.h"
#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprcheck);

namespace cvnpr {
namespace {

enum class ReprintAction { None, Reprint, Continue, Undo };

void reprintSortByNumber(std::vector<PayQueueRow>& q) {
  std::stable_sort(q.begin(), q.end(), [](const PayQueueRow& a, const PayQueueRow& b) { return a.PAYCheckNo < b.PAYCheckNo; });
}

class CheckReprint : public FramedWindow {
 public:
  CheckReprint()
      : FramedWindow(fw::WindowDesc{.procedure = "CheckReprintWindow", .files = {&PRE.file(), &PRLIM.file(), &SYS.file(), &PRTR.file()},
                                    .ok = "", .cancel = ""}) {}
  PaycheckRunState& run = PaycheckRun();
  std::string type = "R";
  long lastGood = 0, nextBlank = 0;
  ReprintAction action = ReprintAction::None;

  int Init() override {
    run.AVQueue.clear();
    for (PayQueueRow& r : run.PAYQueue) run.AVQueue.push_back(r);
    run.PAYQueue.clear();
    reprintSortByNumber(run.AVQueue);
    run.LastGoodCheck = run.NextBlankCheck = 0;
    SetWindow(ui::loadWindow(cvnprcheck_templates(), "CHECKREPRINTWINDOW$WINDOW"));
    ui::Window& w = W();
    w.bindUse("?ReprintType", ui::bind(type));
    w.bindUse("?LastGoodCheck", ui::bind(lastGood));
    w.bindUse("?NextBlankCheck", ui::bind(nextBlank));
    w.bindUse("?NextBlankCheck2", ui::bind(nextBlank));
    w.bindUse("?PrintHeight", ui::bind(run.PrintHeight));
    w[w.feq("?AvList")].rows = ui::rowsOf(run.AVQueue, {[](const PayQueueRow& r) { return std::to_string(r.PAYEmpID); },
                                                        [](const PayQueueRow& r) { return r.PAYFullName; },
                                                        [](const PayQueueRow& r) { return r.PAYCheckNo; }});
    w[w.feq("?PayList")].rows = ui::rowsOf(run.PAYQueue, {[](const PayQueueRow& r) { return std::to_string(r.PAYEmpID); },
                                                          [](const PayQueueRow& r) { return r.PAYFullName; }});
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = "CheckReprintWindow";
    db::clear(SYS.file());
    if (db::set(SYS.file()) && db::next(SYS.file())) {
      const std::string f = rt::clip(run.CheckFormat).substr(0, 4);
      if (f == "9039" || f == "9085" || f == "9099") {
        w.setHide(w.feq("?PrintHeightPrompt"), false);
        w.setHide(w.feq("?PrintHeight"), false);
        run.PrintHeight = SYS.LaserPrintHeight == 1 ? "Higher" : SYS.LaserPrintHeight == 2 ? "Lower" : "Normal";
      }
    }
    ShowMode();
    frame.Open(*this, {w.feq("?ReprintNow")});
    return rc;
  }

  void ShowMode() {
    ui::Window& w = W();
    const bool range = type != "I";
    for (const char* c : {"?LastGoodPrompt", "?LastGoodCheck", "?NextBlankPrompt", "?NextBlankCheck"})
      w.setDisable(w.feq(c), !range);
    for (const char* c : {"?NextBlankPrompt2", "?NextBlankCheck2", "?PrintedPrompt", "?ReprintPrompt", "?AvList",
                          "?PayList", "?MoveRight", "?MoveLeft", "?MoveAllRight", "?MoveAllLeft"})
      w.setDisable(w.feq(c), range);
    w.display();
  }

  // Moves the highlighted row (or all rows) from one list to the other, which stays in number order.
  void Move(bool right, bool all) {
    ui::Window& w = W();
    std::vector<PayQueueRow>& from = right ? run.AVQueue : run.PAYQueue;
    std::vector<PayQueueRow>& to = right ? run.PAYQueue : run.AVQueue;
    if (all) {
      for (PayQueueRow& r : from) to.push_back(r);
      from.clear();
    } else {
      const long row = w.choice(w.feq(right ? "?AvList" : "?PayList"));
      if (row < 1 || row > static_cast<long>(from.size())) return;
      to.push_back(from[static_cast<std::size_t>(row - 1)]);
      from.erase(from.begin() + (row - 1));
    }
    reprintSortByNumber(to);
    w.display();
  }

  bool ReprintNow() {
    Update();
    action = ReprintAction::Reprint;
    if (type != "I") {
      if (lastGood == 0 || nextBlank == 0) {
        ui::Beep();
        ui::Message("In order to reprint a range of checks, you |must enter both the number of the last check |that "
                    "printed properly and the number of the |next available check in the printer.",
                    "Cannot Continue", ui::Icon::Exclamation, ui::Button::Ok);
        action = ReprintAction::None;
        return false;
      }
      run.PAYQueue.clear();
      for (PayQueueRow r : run.AVQueue)
        if (std::atol(rt::trim(r.PAYCheckNo).c_str()) > lastGood) {
          r.PAYCheckNo.clear();
          run.PAYQueue.push_back(r);
        }
      run.AVQueue.clear();
    } else if (run.PAYQueue.empty() || nextBlank == 0) {
      ui::Beep();
      ui::Message("In order to reprint individual checks, you |must move one or more of the printed checks |into the "
                  "'Reprint the Following Checks' box |and enter the number of the next available |check in the "
                  "printer.",
                  "Cannot Continue", ui::Icon::Exclamation, ui::Button::Ok);
      action = ReprintAction::None;
      return false;
    }
    run.LastGoodCheck = static_cast<unsigned long>(lastGood);
    run.NextBlankCheck = static_cast<unsigned long>(nextBlank);
    run.FirstCheck = rt::Decimal(nextBlank);
    return true;
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const int f = Field();
    if (f == w.feq("?ReprintType") || f == w.feq("?RangeMode") || f == w.feq("?IndividualMode")) {
      Update();
      ShowMode();
      return FramedWindow::TakeAccepted();
    }
    if (f == w.feq("?MoveRight") || f == w.feq("?MoveLeft") || f == w.feq("?MoveAllRight") || f == w.feq("?MoveAllLeft")) {
      Move(f == w.feq("?MoveRight") || f == w.feq("?MoveAllRight"), f == w.feq("?MoveAllRight") || f == w.feq("?MoveAllLeft"));
      return fw::Level::Notify;
    }
    if ((f == w.feq("?AvList") || f == w.feq("?PayList")) && KeyCode() == ui::Key::MouseLeft2) {
      Move(f == w.feq("?AvList"), false);
      return fw::Level::Notify;
    }
    if (f == w.feq("?ReprintNow")) {
      if (ReprintNow()) w.post(ui::Event::CloseWindow);
      return fw::Level::Notify;
    }
    if (f == w.feq("?ContinueButton")) {
      Update();
      action = ReprintAction::Continue;
      run.ContinueWithoutReprint = 1;
      w.post(ui::Event::CloseWindow);
      return fw::Level::Notify;
    }
    if (f == w.feq("?UndoButton")) {
      action = ReprintAction::Undo;
      if (ui::Message("Are you sure you want to Undo the check printing?", "Confirm Undo", ui::Icon::Question,
                      "&Yes|&No") == 1) {
        RollBackCheckRun();
        run.UndoCheckRun = 1;
        w.post(ui::Event::CloseWindow);
      } else {
        action = ReprintAction::None;
      }
      return fw::Level::Notify;
    }
    if (f == w.feq("?Help")) {
      w.pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }

  // Closed any other way while nothing was chosen: the run is undone without a question.
  int TakeCloseEvent() override {
    if (action == ReprintAction::None) {
      if (db::inTransaction() && !db::rollback())
        ui::Message("The system was unable to properly |Undo the check posting, please call for |technical support",
                    "ROLLBACK failed, P/R Check Posting", ui::Icon::Exclamation, ui::Button::Ok);
      run.UndoCheckRun = 1;
      action = ReprintAction::Undo;
    }
    return FramedWindow::TakeCloseEvent();
  }
};

[[maybe_unused]] const bool kReprintInstalled = [] {
  CheckRunPrompts p = SetCheckRunPrompts({});
  p.reprint = [] { CheckReprintWindow(); };
  SetCheckRunPrompts(p);
  return true;
}();

}  // namespace

void CheckReprintWindow() {
  CheckReprint w;
  w.Run();
}

}  // namespace cvnpr
