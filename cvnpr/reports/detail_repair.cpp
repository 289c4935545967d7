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
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnpred_windows);

namespace cvnpr {
// 1 while the repair window is open; its Next button clears it. After the window, 1 means cancelled.
thread_local std::uint8_t DetailRepairCancelled = 0;
}  // namespace cvnpr

void FixPRDetail() {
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
  if (!PayrollRightsOk(kPostPayroll)) return;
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
