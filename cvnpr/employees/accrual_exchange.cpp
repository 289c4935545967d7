// The accrual settings exchange between the employee form and the accrual form: the accrual rules of
// the employee record and the hours and dollars taken per year travel through two module lists.
#include <algorithm>

#include "cvnpr/employees/employee_form.h"
#include "cvnpr/exports.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/ui/message.h"

namespace cvnpr {

thread_local std::vector<AccrualRow> AccrualQueue;
thread_local std::vector<AccrualYearRow> AccrualYearQueue;
thread_local std::uint8_t AccrualSaved = 0;

namespace {

// The record fields of one kind ("Vac", "Sick", "Pen").
struct AccrualKindFields {
  const char* prefix;
  const char* realType;
  const char* yearPrefix;   // PRPRIOR: YTD<x>HoursUser / YTD<x>DollarsUser
};
const AccrualKindFields kAccrualKinds[3] = {{"Vac", "Vacation", "Vac"}, {"Sick", "Sick", "Sick"},
                                           {"Pen", "Pension", "Pen"}};

rt::Ref accField(const char* prefix, const char* name) { return PRE.file().fieldRef(std::string(prefix) + name); }

}  // namespace

void ExchangeAccrualSettings() {
  const std::uint16_t emp = PRE.EmployeeID;
  const std::uint16_t thisYear = static_cast<std::uint16_t>(rt::year(rt::today()));
  db::clear(PRP);
  PRP.EmployeeID = emp;
  PRP.EarningsYear = thisYear;
  if (!db::get(PRP.KEYEMPLOYEEYEAR)) {
    db::clear(PRP);
    if (fw::access(PRP.file()).PrimeRecord(false) != fw::Level::Benign) {
      ui::Message(rt::error() + " Autoincrementing PRPrior");
    } else {
      PRP.EmployeeID = emp;
      PRP.EarningsYear = thisYear;
      if (!db::add(PRP.file())) ui::Message(rt::error() + " Inserting PRPrior");
    }
  }
  db::clear(SYS);
  if (db::set(SYS.file())) db::next(SYS.file());
  const std::string titles[3] = {SYS.VacationTitle.clip(), SYS.SickTitle.clip(), SYS.PensionTitle.clip()};

  AccrualQueue.clear();
  AccrualYearQueue.clear();
  for (int k = 0; k < 3; ++k) {
    const auto& f = kAccrualKinds[k];
    AccrualRow r;
    r.AQTYPE = titles[k];
    r.AQREALTYPE = f.realType;
    r.AQEARNED = accField(f.prefix, "Earned").get().toDecimal();
    r.AQYTDHOURS = PRP.file().fieldRef(std::string("YTD") + f.yearPrefix + "HoursUser").get().toDecimal();
    r.AQYTDDOLLARS = PRP.file().fieldRef(std::string("YTD") + f.yearPrefix + "DollarsUser").get().toDecimal();
    r.AQBASE = rt::clip(accField(f.prefix, "Type").get().toString()) == "H" ? "Hour" : "Dollar";
    r.AQRATE = accField(f.prefix, "Rate").get().toDouble();
    r.AQFREQUENCY = accField(f.prefix, "Frequency").get().toDecimal();
    r.AQINTERVAL = rt::clip(accField(f.prefix, "Interval").get().toString());
    r.AQDATE = static_cast<long>(accField(f.prefix, "Date").get().toLong());
    r.AQWTDHOURS = PRE.file().fieldRef(std::string("WTD") + f.prefix + "Hours").get().toDecimal();
    r.AQWTDDOLLARS = PRE.file().fieldRef(std::string("WTD") + f.prefix + "Dollars").get().toDecimal();
    r.AQMTDHOURS = PRE.file().fieldRef(std::string("MTD") + f.prefix + "Hours").get().toDecimal();
    r.AQMTDDOLLARS = PRE.file().fieldRef(std::string("MTD") + f.prefix + "Dollars").get().toDecimal();
    r.AQRESET = static_cast<std::uint8_t>(accField(f.prefix, "Reset").get().toLong());
    r.AQLIMIT = accField(f.prefix, "Limit").get().toDecimal();
    r.AQDESCRIPTION = DescribeAccrual(r.AQRATE, r.AQBASE, r.AQFREQUENCY.toDouble(), r.AQINTERVAL);
    AccrualQueue.push_back(r);
  }
  db::clear(PRP);
  PRP.EmployeeID = emp;
  if (db::set(PRP.KEYEMPLOYEEID, PRP.KEYEMPLOYEEID))
    while (db::next(PRP) && PRP.EmployeeID == emp)
      AccrualYearQueue.push_back({PRP.EarningsYear, PRP.YTDVacHoursUser.value(), PRP.YTDVacDollarsUser.value(),
                                  PRP.YTDSickHoursUser.value(), PRP.YTDSickDollarsUser.value(),
                                  PRP.YTDPenHoursUser.value(), PRP.YTDPenDollarsUser.value()});
  std::stable_sort(AccrualYearQueue.begin(), AccrualYearQueue.end(),
                   [](const AccrualYearRow& a, const AccrualYearRow& b) { return a.AYQYEAR > b.AYQYEAR; });

  AccrualSaved = 0;
  CallExport("UpdateVacation");
  if (AccrualSaved != 1) return;

  // Rows are told apart by position (vacation, sick, pension): two equal company titles would make a
  // match by title ambiguous.
  for (std::size_t k = 0; k < 3 && k < AccrualQueue.size(); ++k) {
    const auto& f = kAccrualKinds[k];
    const AccrualRow& r = AccrualQueue[k];
    accField(f.prefix, "Type").set(rt::Value(r.AQBASE.empty() ? std::string("D") : r.AQBASE.substr(0, 1)));
    accField(f.prefix, "Rate").set(rt::Value(r.AQRATE));
    accField(f.prefix, "Frequency").set(rt::Value(r.AQFREQUENCY));
    accField(f.prefix, "Interval").set(rt::Value(r.AQINTERVAL));
    accField(f.prefix, "Date").set(rt::Value(r.AQDATE));
    accField(f.prefix, "Earned").set(rt::Value(r.AQEARNED));
    PRE.file().fieldRef(std::string("WTD") + f.prefix + "Hours").set(rt::Value(r.AQWTDHOURS));
    PRE.file().fieldRef(std::string("WTD") + f.prefix + "Dollars").set(rt::Value(r.AQWTDDOLLARS));
    PRE.file().fieldRef(std::string("MTD") + f.prefix + "Hours").set(rt::Value(r.AQMTDHOURS));
    PRE.file().fieldRef(std::string("MTD") + f.prefix + "Dollars").set(rt::Value(r.AQMTDDOLLARS));
    accField(f.prefix, "Reset").set(rt::Value(static_cast<long>(r.AQRESET)));
    accField(f.prefix, "Limit").set(rt::Value(r.AQLIMIT));
    for (const auto& y : AccrualYearQueue) {
      db::clear(PRP);
      PRP.EmployeeID = emp;
      PRP.EarningsYear = y.AYQYEAR;
      if (!db::get(PRP.KEYEMPLOYEEYEAR)) continue;   // gone meanwhile: never rewritten from an old buffer
      const rt::Decimal hours = k == 0 ? y.AYQVACATIONHOURS : k == 1 ? y.AYQSICKHOURS : y.AYQPENSIONHOURS;
      const rt::Decimal dollars = k == 0 ? y.AYQVACATIONDOLLARS : k == 1 ? y.AYQSICKDOLLARS : y.AYQPENSIONDOLLARS;
      rt::Ref h = PRP.file().fieldRef(std::string("YTD") + f.yearPrefix + "HoursUser");
      rt::Ref d = PRP.file().fieldRef(std::string("YTD") + f.yearPrefix + "DollarsUser");
      bool changed = false;
      if (h.get().toDecimal() != hours) h.set(rt::Value(hours)), changed = true;
      if (d.get().toDecimal() != dollars) d.set(rt::Value(dollars)), changed = true;
      if (changed && !db::put(PRP.file())) ui::Message(rt::error() + " Saving PRPrior");
    }
  }
}

}  // namespace cvnpr
