// Timesheet numbers (PRTIMHD's TimesheetID), given out once only, to one window of one program.
//
// A new timesheet takes its number when its window opens, and its lines are written under that
// number as they are typed, long before the header is stored by OK. So the number cannot be the
// table's highest plus one (two programs would both take it, and a header stored later would collect
// the other window's lines): it is taken from the register of numbers (PRNUMBERS, kind "T") by writing a row
// there (in the caller's transaction when one is open), above every number registered, every header's and every number lines carry, and the
// register row keeps who took it (user, session, date). Every way a header gets its number primes it
// through db::primeAutoNumber(PRTH.KEYTIMESHEETID), which asks the register (setAutoNumberSource).
//
//   db::clear(PRTH.file());
//   db::primeAutoNumber(PRTH.KEYTIMESHEETID);              // PRTH.TimesheetID: no one else holds it
//   data::TimesheetNumberTaken who;
//   if (data::TimesheetNumberHolder(number, who)) ...      // the user and session that took a number
#pragma once

#include <cstdint>
#include <string>

namespace data {

// Makes PRTIMHD's auto-number take its numbers from the register (done once, when the tables'
// buffers are made: tables/payroll_activity.cpp).
bool UseTimesheetNumberRegister();

struct TimesheetNumberTaken {
  std::string user;
  std::uint32_t session = 0;   // NETSESSION's SessionID; 0 when taken without a session
  long date = 0;
};
// The register's row of a timesheet number. False with the error set: 35 when the number was never
// registered (given out before the register was kept), another when the register cannot be read.
bool TimesheetNumberHolder(unsigned long number, TimesheetNumberTaken& taken);

}  // namespace data
