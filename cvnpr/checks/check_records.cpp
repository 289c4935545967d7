// The check-print job: CREATEPRCPRINT's frame (tables, clearing, company lines, mode dispatch) and
// the single checks it builds itself: the alignment test check and the hand check.
#include <string>
#include <vector>

#include "cvnpr/checks/check_print.h"
#include "cvnpr/checks/paycheck_run.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

namespace cvnpr {
namespace {

using rt::Decimal;
using checkprint::CheckWork;

// Opens the job's tables that are not open yet; closes them again at the end of the job.
class CheckJobTables {
  public:
  CheckJobTables() {
    struct Need {
      db::File* file;
      const char* text;
    };
    const Need needs[] = {{&PRCP.file(), "Error Accessing PRCPrint"}, {&PRCH.file(), nullptr},
                          {&PRE.file(), "Error Accessing PREmp"},     {&PRTR.file(), "Error Accessing PRTrans"},
                          {&SYS.file(), "Error Accessing Systems"},   {&PRDET.file(), "Error Accessing PRDetail"},
                          {&PRED.file(), "Error Accessing PREmpD"},   {&PREL.file(), "Error Accessing PREmpL"},
                          {&PRES.file(), "Error Accessing PREmpS"},   {&PRD.file(), "Error Accessing PRDed"},
                          {&PRTRD.file(), "Error Accessing PRTDed"},  {&PRTH.file(), nullptr},
                          {&PRTD.file(), nullptr},                    {&PRHCD.file(), nullptr},
                          {&GLBK.file(), "Error Accessing GLBank"}};
    for (const Need& n : needs) {
      if (n.file->isOpen()) continue;
      if (db::open(*n.file)) opened_.push_back(n.file);
      else if (n.text) ui::Message(n.text, "", ui::Icon::Exclamation, ui::Button::Ok);
    }
  }
  ~CheckJobTables() {
    for (db::File* f : opened_) db::close(*f);
  }
  CheckJobTables(const CheckJobTables&) = delete;
  CheckJobTables& operator=(const CheckJobTables&) = delete;

  private:
  std::vector<db::File*> opened_;
};

// The alignment test check: sample figures in every field.
void buildAlignmentCheck() {
  CheckWork w;
  w.fullName = "Employee Name";
  w.address1 = "Employee Address 1";
  w.address2 = "Employee Address 2";
  w.address3 = "City, ST  99999-9999";
  w.empLine = "(999) Employee Name  000-00-0000";
  w.checkNumber = "99999";
  const Decimal nines2 = Decimal::fromDouble(99.99, 2), nines3 = Decimal::fromDouble(999.99, 2),
                nines4 = Decimal::fromDouble(9999.99, 2), nines5 = Decimal::fromDouble(99999.99, 2);
  for (int i = 1; i <= 12; ++i) {
    w.DQ.push_back({"T", i, "Ded" + std::to_string(i), nines2, nines3});
    w.totalDedYTD += nines3;
  }
  w.netPayWTD = nines5;
  w.regHoursWTD = w.ovtHoursWTD = w.premHoursWTD = nines3;
  w.taxableWTD = nines5;
  w.nonTaxableWTD = nines4;
  w.fedWTD = w.ficaWTD = w.stateWTD = w.localWTD = nines3;
  for (int rate = 11; rate <= 99; rate += 11) {
    checkprint::PayEntry e;
    e.hours = nines2;
    e.rate = Decimal(rate);
    e.pay = (e.hours * e.rate).round(2);
    w.RQ.push_back(e);
  }
  // Year figures: the sample figures before the check plus the check's own.
  w.regHoursYTD = nines4 + w.regHoursWTD;
  w.ovtHoursYTD = nines4 + w.ovtHoursWTD;
  w.premHoursYTD = nines4 + w.premHoursWTD;
  w.taxableYTD = nines5 + w.taxableWTD;
  w.nonTaxableYTD = nines5 + w.nonTaxableWTD;
  w.fedYTD = nines4 + w.fedWTD;
  w.ficaYTD = nines4 + w.ficaWTD;
  w.stateYTD = nines4 + w.stateWTD;
  w.localYTD = nines4 + w.localWTD;
  w.totalPayWTD = w.taxableWTD + w.nonTaxableWTD;
  w.totalPayYTD = w.taxableYTD + w.nonTaxableYTD;
  w.totalDedWTD = w.fedWTD + w.ficaWTD + w.stateWTD + w.localWTD;
  w.totalDedYTD += w.fedYTD + w.ficaYTD + w.stateYTD + w.localYTD;
  w.totalHours = w.regHoursWTD + w.ovtHoursWTD + w.premHoursWTD;
  w.periodEnd = rt::today();
  PRCPRINT_Record row;
  checkprint::FinishCheck(w, 1, row);
}

}  // namespace

void CREATEPRCPRINT() {
  const CheckJobTables tables;
  // The rows of the last job go first.
  if (db::set(PRCP.file()))
    while (db::next(PRCP.file()))
      if (!db::del(PRCP.file()))
        ui::Message(rt::clip(rt::error()) + " Deleting PRCPrint", "", ui::Icon::None, ui::Button::Ok);
  db::clear(SYS.file());
  if (!(db::set(SYS.file()) && db::next(SYS.file()))) db::clear(SYS.file());
  checkprint::CompanyLines();
  const Decimal mode = DECIMALVARIABLE.value();
  if (mode.isZero()) return;  // the paycheck run's checks are built by the run's own steps
  if (mode == Decimal(1)) buildAlignmentCheck();
}

}  // namespace cvnpr
