// The repair pass of the earnings list (Ctrl+Alt+C): taxable other-pay detail lines posted with a zero
// amount get the amount the user gives, and the paycheck's gross pay grows by it. A line's two writes
// (the paycheck, then the line) are one transaction: a failed write leaves both as they were, so the
// amount is never added to the gross pay twice.
#include <string>
#include <vector>

#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/reports/reports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/changes.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnpred_windows);

namespace cvnpr {
// 1 while the repair window is open; its Next button clears it. After the window, 1 means cancelled.
thread_local std::uint8_t DetailRepairCancelled = 0;

std::string DetailRepairAmountRefusal(const std::string& typed, const std::string& picture) {
  const std::string shown = rt::trim(typed);
  rt::Decimal amount;
  if (shown.empty()) return {};   // a blank amount leaves the line as it is
  if (!rt::parseNumber(shown, picture, amount))
    return "The amount " + shown + " is not a number.|Please type the amount of pay, such as 125.50.";
  if (amount.sign() < 0)
    return "The amount " + shown + " is negative.|The amount of pay of a detail line cannot be less than zero.";
  if (amount.round(2) != amount)
    return "The amount " + shown + " has more than two decimal places.|Please type the amount in dollars and cents.";
  // The largest amount the entry shows whole is the largest a line takes.
  const auto fits = [&](const rt::Decimal& v) {
    rt::Decimal back;
    return rt::parseNumber(rt::format(v, picture), picture, back) && back == v;
  };
  if (!fits(amount)) {
    std::string largest;
    for (int digits = 13; digits > 0 && largest.empty(); --digits) {
      rt::Decimal v;
      if (rt::Decimal::parse(std::string(static_cast<std::size_t>(digits), '9') + ".99", v) && fits(v))
        largest = rt::trim(rt::format(v, picture));
    }
    return "The amount " + shown + " is too large for a detail line." +
           (largest.empty() ? std::string() : "|The largest amount is " + largest + ".");
  }
  return {};
}
}  // namespace cvnpr

void FixPRDetail() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts | cvnpr::kPostPayroll)) return;   // the caller then stops
  (void)cvnpred_windows_templates();
  fw::WindowManager wm({.procedure = "FixPRDetail", .files = {&PRDET.file(), &PRTR.file(), &PRE.file()}, .ok = "", .cancel = "?Cancel"});
  wm.SetWindow(ui::loadWindow(cvnpred_windows_templates(), "P3$FIXWINDOW"));
  std::string name;
  PRE.EmployeeID = PRTR.EmployeeID;
  fw::access(PRE.file()).Open();
  if (db::get(PRE.KEYEMPLOYEEID)) name = PRE.FullName.clip().substr(0, 35);
  fw::access(PRE.file()).Close();
  PRDET.Amount = rt::Decimal();
  wm.W().bindUse("?EmployeeName", ui::bind(name));
  struct FixWindow : fw::WindowComponent {
    fw::WindowManager* wm = nullptr;
    int TakeEvent() override {
      if (wm->Event() == ui::Event::Accepted && wm->Field() == wm->Feq("?Next")) {
        const int entry = wm->Feq("?PRDET:Amount");
        // what was typed: an accepted entry shows the stored value rounded to its picture
        const ui::Control& c = wm->W()[entry];
        if (!wm->W().entryReads(entry)) {   // refused already as it was left: said once
          wm->W().refuseEntry(entry);
          return fw::Level::Notify;
        }
        const auto typed = c.props.find("AcceptedText");
        const std::string text = !c.touched && typed != c.props.end() ? typed->second : c.screen;
        const std::string refusal = cvnpr::DetailRepairAmountRefusal(text, c.picture);
        if (!refusal.empty()) {
          ui::Message(refusal, "Amount Not Accepted", ui::Icon::Exclamation);
          wm->W().select(entry);
          return fw::Level::Notify;
        }
        wm->W().update();
        cvnpr::DetailRepairCancelled = 0;
        wm->W().post(ui::Event::CloseWindow);
      }
      return fw::Level::Benign;
    }
  } part;
  part.wm = &wm;
  wm.AddItem(part);
  wm.Run();
}

namespace cvnpr {

void RepairZeroDetailAmounts() {
  if (!PayrollRightsOk(kSeePayAmounts | kPostPayroll)) return;
  fw::access(PRDET.file()).Open();
  fw::access(PRTR.file()).Open();
  // the lines to offer, found first: the pass then writes rows it is not walking
  std::vector<std::uint32_t> lines;
  db::clear(PRDET.file());
  if (db::set(PRDET.file()))
    while (db::next(PRDET.file()))
      if (PRDET.RecordType == 3 && PRDET.Amount.value().isZero()) lines.push_back(std::uint32_t(+PRDET.RecordID));
  for (std::uint32_t id : lines) {
    PRDET.RecordID = id;
    if (!db::get(PRDET.KEYRECORDID) || PRDET.RecordType != 3 || !PRDET.Amount.value().isZero()) continue;
    PRTR.TransID = PRDET.TransID;
    if (!db::get(PRTR.KEYTRANSID)) continue;   // a line without its paycheck is left alone
    const PRDETAIL_Record line = PRDET;
    DetailRepairCancelled = 1;
    FixPRDetail();
    if (DetailRepairCancelled == 1) break;
    const rt::Decimal amount = PRDET.Amount.value();
    if (amount.isZero()) continue;
    const std::string what = "The repair of the detail line";
    if (!fw::BeginChanges({&PRTR.file(), &PRDET.file()}, 5, what)) break;
    bool ok = db::get(PRTR.KEYTRANSID);
    if (ok) {
      PRTR.GrossPay = PRTR.GrossPay.value() + amount;
      ok = db::put(PRTR.file());
    }
    if (ok) {
      PRDET.RecordID = line.RecordID;
      ok = db::get(PRDET.KEYRECORDID) && PRDET.Amount.value().isZero();
      if (ok) {
        PRDET.Amount = amount;
        ok = db::put(PRDET.file());
      }
    }
    if (!ok) {
      const std::string reason = rt::error();
      db::rollback();
      ui::Message("The amount of this detail line was not saved: " + reason + ". Nothing was changed.",
                  "Detail Line Not Repaired", ui::Icon::Exclamation);
      break;
    }
    if (!fw::CommitChanges(what)) break;
  }
  fw::access(PRTR.file()).Close();
  fw::access(PRDET.file()).Close();
}

}  // namespace cvnpr
