#include "cvnpr/setup/state_save.h"

#include <cstring>

#include "platform/data/tables.h"
#include "platform/framework/changes.h"
#include "platform/rt/errors.h"
#include "platform/ui/message.h"

namespace cvnpr {

std::string MissingPaymentBatch(int rows) {
  const struct {
    unsigned long vendor;
    unsigned batch;
    const char* field;
  } pays[] = {{PRS.TaxVendorID, PRS.TaxBatch, "TaxBatch"},
              {PRS.WCVendorID, PRS.WCBatch, "WCBatch"},
              {PRS.LBVendorID, PRS.LBBatch, "LBBatch"},
              {PRS.UnempVendorID, PRS.UnempBatch, "UnempBatch"},
              {PRS.SDIVendorID, PRS.SDIBatch, "SDIBatch"}};
  for (int i = 0; i < rows && i < 5; ++i)
    if (pays[i].vendor != 0 && pays[i].batch == 0) return pays[i].field;
  return {};
}

long RefreshTimesheetRates() {
  const std::string state = PRS.StateID.clip();
  const double unempEmployer = PRS.UnempEmployerRate, unempEmployee = PRS.UnempEmployeeRate;
  bool openedLines = false, openedWC = false, openedLB = false;
  auto ensureOpen = [](db::File& f, bool& opened) {
    if (!f.isOpen() && db::open(f)) opened = true;
  };
  ensureOpen(PRTD.file(), openedLines);
  ensureOpen(PRSW.file(), openedWC);
  ensureOpen(PRSL.file(), openedLB);
  constexpr const char* what = "The update of the timesheet lines' rates";
  constexpr const char* stays =
      "The state was saved, but its unposted timesheet lines keep their old rates.|Save the state again to "
      "bring them up to date.";
  long written = 0;
  auto closeOpened = [&] {
    if (openedLines) db::close(PRTD.file());
    if (openedWC) db::close(PRSW.file());
    if (openedLB) db::close(PRSL.file());
  };
  if (!fw::BeginChanges({&PRTD.file()}, 5, what, stays)) {
    closeOpened();
    return written;
  }
  db::clear(PRTD);
  if (db::set(PRTD.file())) {
    while (db::next(PRTD)) {
      const PRTIMDET_Record before = PRTD.record();
      if (PRTD.UnempState.clip() == state) {
        PRTD.UnempEmplrRate = unempEmployer;
        PRTD.UnempEmpleRate = unempEmployee;
      }
      if (PRTD.WCState.clip() == state) {
        db::clear(PRSW);
        PRSW.StateID = state;
        PRSW.WCID = PRTD.WCID.clip();
        if (db::get(PRSW.KEYSTATEWCID)) {
          PRTD.WCEmplrRate = PRSW.EmployerRate;
          PRTD.WCEmpleRate = PRSW.EmployeeRate;
        }
      }
      if (PRTD.LBState.clip() == state) {
        db::clear(PRSL);
        PRSL.StateID = state;
        PRSL.LBID = PRTD.LiabID.clip();
        if (db::get(PRSL.KEYSTATELBID)) {
          PRTD.LBEmplrRate = PRSL.EmployerRate;
          PRTD.LBEmpleRate = PRSL.EmployeeRate;
        }
      }
      if (std::memcmp(&before, &PRTD.record(), sizeof before) == 0) continue;
      if (db::put(PRTD)) ++written;
      else ui::Message(rt::error() + " Saving PRTimDet", "State Setup", ui::Icon::Exclamation);
    }
  }
  if (!fw::CommitChanges(what, stays)) written = 0;
  closeOpened();
  return written;
}

}  // namespace cvnpr
