// The employee's changed defaults pushed into the lines of the employee's unposted timesheets: codes
// and states where the line's job or cost code has none of its own, their state rates, raised pay
// rates, and a changed salary spread over the salary lines.
#include <string>

#include "cvnpr/employees/employee_save.h"
#include "cvnpr/timesheets/line_rules.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/errors.h"

namespace cvnpr {
namespace {

bool pushDiffers(const rt::FString<2>& a, const rt::FString<2>& b) { return a.clip() != b.clip(); }

rt::Decimal pushTimes(const rt::Decimal& hours, double rate) {
  return (hours * rt::Decimal::fromDouble(rate)).round(2);
}

// The job's and the cost code's own values of a job line (none when the job or code is missing).
struct PushJobValues {
  bool job = false, cost = false;
  JCHEADER_Record header{};
  JCCOST_Record costRow{};
};
PushJobValues pushReadJob(const PRTIMDET_Record& l) {
  PushJobValues v;
  fw::access(JCH.file()).Open();
  fw::access(JCC.file()).Open();
  db::clear(JCH);
  JCH.JobID = l.JobID.view();
  if (!l.JobID.blank() && db::get(JCH.KEYJOBID)) v.job = true, v.header = JCH.record();
  db::clear(JCC);
  JCC.RecordID = JobCostRecordID(l.JobID.view(), l.CostCode.view(), ::data::costCodeLength());
  if (db::get(JCC.KEYRECORDID)) v.cost = true, v.costRow = JCC.record();
  fw::access(JCC.file()).Close();
  fw::access(JCH.file()).Close();
  return v;
}

// The line's rates raised to the employee's new ones (hourly employees only).
void pushRates(PRTIMDET_Record& l, const PREMP_Record& b, const PREMP_Record& e) {
  if (l.RecordType == 1) {
    struct Kind {
      double before, now;
      rt::Decimal hours;
      double& rate;
      decltype(l.RegEarnings)& pay;
    };
    double reg = l.RegRate, ovt = l.OvtRate, prem = l.PremiumRate;
    Kind kinds[] = {{b.RegularRate, e.RegularRate, l.RegHours.value(), reg, l.RegEarnings},
                    {b.OvertimeRate, e.OvertimeRate, l.OvtHours.value(), ovt, l.OvtEarnings},
                    {b.PremiumRate, e.PremiumRate, l.PremiumHours.value(), prem, l.PremiumEarnings}};
    for (Kind& k : kinds)
      if (k.before != k.now && k.rate < k.now) {
        k.rate = k.now;
        k.pay = pushTimes(k.hours, k.now);
      }
    l.RegRate = reg;
    l.OvtRate = ovt;
    l.PremiumRate = prem;
    l.Amount = l.RegEarnings.value() + l.OvtEarnings.value() + l.PremiumEarnings.value();
    return;
  }
  if (l.RecordType != 3 && l.RecordType != 4) return;
  // Other pay: only an amount figured as units x rate follows a raised rate.
  if (!l.RegHours.value().isZero() && pushTimes(l.RegHours.value(), l.RegRate) == l.RegEarnings.value()) {
    if (b.RegularRate != e.RegularRate && l.RegRate < e.RegularRate) {
      l.RegRate = e.RegularRate;
      l.RegEarnings = pushTimes(l.RegHours.value(), e.RegularRate);
      l.Amount = l.RegEarnings.value();
    }
  } else if (!l.OvtHours.value().isZero() && pushTimes(l.OvtHours.value(), l.OvtRate) == l.OvtEarnings.value()) {
    if (b.OvertimeRate != e.OvertimeRate && l.OvtRate < e.OvertimeRate) {
      l.OvtRate = e.OvertimeRate;
      l.OvtEarnings = pushTimes(l.OvtHours.value(), e.OvertimeRate);
      l.Amount = l.OvtEarnings.value();
    }
  }
}

void pushCodes(PRTIMDET_Record& l, const PREMP_Record& b, const PREMP_Record& e) {
  const bool jobLine = l.DetailType.clip() == "Job";
  PushJobValues jv;
  if (jobLine) jv = pushReadJob(l);
  const bool costWC = jobLine && jv.cost && !jv.costRow.WCID.blank();
  const bool costLiab = jobLine && jv.cost && !jv.costRow.LiabID.blank();
  auto jobOwn = [&](const rt::FString<2>& f) { return jobLine && jv.job && !f.blank(); };
  auto jobOwn5 = [&](const rt::FString<5>& f) { return jobLine && jv.job && !f.blank(); };

  bool wc = false;
  if (b.WComp.clip() != e.WComp.clip() && !costWC) l.WCID = e.WComp, wc = true;
  if (pushDiffers(b.WCompState, e.WCompState) && !jobOwn(jv.header.WCState)) l.WCState = e.WCompState, wc = true;
  if (wc) ApplyWCRates(l);

  bool lb = false;
  if (b.Liability.clip() != e.Liability.clip() && !costLiab) l.LiabID = e.Liability, lb = true;
  if (pushDiffers(b.LBState, e.LBState) && !jobOwn(jv.header.LBState)) l.LBState = e.LBState, lb = true;
  if (lb) ApplyLiabilityRates(l);

  if (pushDiffers(b.TaxState, e.TaxState) && !jobOwn(jv.header.TaxState)) l.State = e.TaxState;

  bool unemp = false;
  if (pushDiffers(b.UnempState, e.UnempState) && !jobOwn(jv.header.UnempState)) l.UnempState = e.UnempState, unemp = true;
  if (b.DefaultUnion != e.DefaultUnion && !jobLine) l.FRTable = e.DefaultUnion, unemp = true;
  if (unemp) ApplyUnempRates(l);

  if (b.DefaultLocality1.clip() != e.DefaultLocality1.clip() && !jobOwn5(jv.header.Locality1))
    l.Locality = e.DefaultLocality1;
  if (b.DefaultLocality2.clip() != e.DefaultLocality2.clip() && !jobOwn5(jv.header.Locality2))
    l.Locality2 = e.DefaultLocality2;
  if (b.DefaultLocality3.clip() != e.DefaultLocality3.clip() && !jobOwn5(jv.header.Locality3))
    l.Locality3 = e.DefaultLocality3;
}

// One period's salary spread over the salary lines: one rate for every hour, the last hours taking
// what is left so that the lines add up to the period's salary.
bool pushSalary(std::uint16_t employee, const PREMP_Record& e, std::string& failure) {
  if (e.PayPeriods.value().isZero()) return true;
  const rt::Decimal perPeriod = (e.YearlySalary.value() / e.PayPeriods.value()).round(2);
  rt::Decimal total;
  db::clear(PRTD);
  PRTD.EmployeeID = employee;
  if (db::set(PRTD.KEYEMPLOYEEID, PRTD.KEYEMPLOYEEID))
    while (db::next(PRTD) && PRTD.EmployeeID == employee)
      if (PRTD.RecordType == 6) total += PRTD.RegHours.value() + PRTD.OvtHours.value() + PRTD.PremiumHours.value();
  if (total.isZero()) return true;
  const rt::Decimal rate = (perPeriod / total).round(2);
  rt::Decimal salaryLeft = perPeriod, hoursLeft = total;
  db::clear(PRTD);
  PRTD.EmployeeID = employee;
  if (!db::set(PRTD.KEYEMPLOYEEID, PRTD.KEYEMPLOYEEID)) return true;
  while (db::next(PRTD) && PRTD.EmployeeID == employee) {
    if (PRTD.RecordType != 6) continue;
    PRTD.RegRate = rate.toDouble();
    PRTD.OvtRate = rate.toDouble();
    PRTD.PremiumRate = rate.toDouble();
    const rt::Decimal hours[] = {PRTD.RegHours.value(), PRTD.OvtHours.value(), PRTD.PremiumHours.value()};
    rt::Decimal pay[3];
    for (int k = 0; k < 3; ++k) {
      pay[k] = hours[k] == hoursLeft ? salaryLeft : (hours[k] * rate).round(2);
      salaryLeft -= pay[k];
      hoursLeft -= hours[k];
    }
    PRTD.RegEarnings = pay[0];
    PRTD.OvtEarnings = pay[1];
    PRTD.PremiumEarnings = pay[2];
    PRTD.Amount = pay[0] + pay[1] + pay[2];
    if (!db::put(PRTD)) {
      failure = rt::error() + " Saving PRTimDet";
      return false;
    }
  }
  return true;
}

}  // namespace

bool TimesheetDefaultsChanged(const PREMP_Record& b, const PREMP_Record& e) {
  return pushDiffers(b.TaxState, e.TaxState) || pushDiffers(b.WCompState, e.WCompState) ||
         pushDiffers(b.LBState, e.LBState) || pushDiffers(b.UnempState, e.UnempState) ||
         b.DefaultLocality1.clip() != e.DefaultLocality1.clip() || b.DefaultLocality2.clip() != e.DefaultLocality2.clip() ||
         b.DefaultLocality3.clip() != e.DefaultLocality3.clip() ||
         b.WComp.clip() != e.WComp.clip() || b.Liability.clip() != e.Liability.clip() ||
         b.Certified.clip() != e.Certified.clip() || b.DefaultUnion != e.DefaultUnion ||
         b.PayType.clip() != e.PayType.clip() || b.RegularRate != e.RegularRate || b.OvertimeRate != e.OvertimeRate ||
         b.PremiumRate != e.PremiumRate || !(b.YearlySalary.value() == e.YearlySalary.value()) ||
         !(b.PayPeriods.value() == e.PayPeriods.value()) || !(b.HoursPerPayPeriod.value() == e.HoursPerPayPeriod.value());
}

bool EmployeeHasTimesheetLines(std::uint16_t employee) {
  db::clear(PRTD);
  PRTD.EmployeeID = employee;
  return db::get(PRTD.KEYEMPLOYEEID);
}

bool ApplyEmployeeChangesToTimesheets(const PREMP_Record& b, const PREMP_Record& e, std::string& failure) {
  const std::uint16_t employee = e.EmployeeID;
  const bool hourly = e.PayType.clip() == "Hourly";
  db::clear(PRTD);
  PRTD.EmployeeID = employee;
  if (db::set(PRTD.KEYEMPLOYEEID, PRTD.KEYEMPLOYEEID))
    while (db::next(PRTD) && PRTD.EmployeeID == employee) {
      PRTIMDET_Record& l = PRTD.record();
      pushCodes(l, b, e);
      if (hourly) pushRates(l, b, e);
      if (!db::put(PRTD)) {
        failure = rt::error() + " Saving PRTimDet";
        return false;
      }
    }
  if (e.PayType.clip() == "Salary" && !(b.YearlySalary.value() == e.YearlySalary.value()) &&
      e.YearlySalary.value() > rt::Decimal(0))
    return pushSalary(employee, e, failure);
  return true;
}

}  // namespace cvnpr
