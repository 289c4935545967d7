// A week of time for the employee in PRE, entered as the timesheet window keeps it: one line of 40
// regular hours at the rates the line rules give from the employee, charged to the wage expense
// account (5000 for hours, 5100 for a salary), or the salary of the week for a salaried employee.
// The host tests that pay a first week share it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "cvnpr/timesheets/line_rules.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/decimal.h"

namespace hosttest {

inline void enterWeek(std::uint16_t batch, long end) {
  db::clear(PRTH.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
  PRTH.EmployeeID = PRE.EmployeeID;
  PRTH.BatchID = std::to_string(batch);
  PRTH.EndDate = end;
  PRTH.Type = "T";
  ASSERT_TRUE(db::add(PRTH.file()));
  db::clear(PRTD.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
  PRTIMDET_Record& l = PRTD.record();
  l.TimesheetID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
  l.EmployeeID = PRE.EmployeeID;
  l.BatchID = batch;
  l.Date = end - 1;
  l.DetailType = "G/L Account";
  const bool salaried = PRE.PayType.clip() == "Salary";
  l.RecordType = static_cast<std::uint8_t>(salaried ? 6 : 1);
  cvnpr::LineRuleSettings s{'C'};
  cvnpr::ApplyEmployeeCodes(l, PRE.record(), s);
  l.GLAccount = salaried ? "5100" : "5000";
  l.RegHours = rt::Decimal(40);
  if (salaried) {
    l.Description = "Salary";
    l.Amount = (PRE.YearlySalary.value() / rt::Decimal(52)).round(2);
    l.RegEarnings = l.Amount.value();
  } else {
    l.RegEarnings = (rt::Decimal(40) * rt::Decimal::fromDouble(l.RegRate, 4)).round(2);
  }
  ASSERT_TRUE(db::add(PRTD.file()));
}

}  // namespace hosttest
