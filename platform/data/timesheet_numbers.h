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
//
// A job timesheet's number (PRTIMHDJ's JobTimesheetID) is the same: its lines carry it from the
// moment they are typed, so it is taken from the register too (kind "K"), above every number
// registered of that kind, every job timesheet's and every number lines carry; every way a job
// timesheet is made primes it through PrimeJobTimesheetHeader.
//
//   db::clear(PRTHJ.file());
//   data::PrimeJobTimesheetHeader();                       // PRTHJ.JobTimesheetID, PRTHJ.RecordID
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace data {

// Makes PRTIMHD's auto-number and PRTIMHDJ's job timesheet number (its key KEYBATCHJOBTIMESHEETID)
// take their numbers from the register (done once, when the tables' buffers are made:
// tables/payroll_activity.cpp).
bool UseTimesheetNumberRegister();

struct TimesheetNumberTaken {
  std::string user;
  std::uint32_t session = 0;   // NETSESSION's SessionID; 0 when taken without a session
  long date = 0;
};
// The register's row of a timesheet number. False with the error set: 35 when the number was never
// registered (given out before the register was kept), another when the register cannot be read.
bool TimesheetNumberHolder(unsigned long number, TimesheetNumberTaken& taken);
// The same for a job timesheet number.
bool JobTimesheetNumberHolder(unsigned long number, TimesheetNumberTaken& taken);

// Numbers whose window may be gone. A number's row keeps the session that took it until the number is
// settled: once that session has ended, the batch window finds the number's lines a stored
// timesheet's or removes them, and settles it (its session becomes 0). So the numbers to look at are
// found session by session, in steps of one per session, however many numbers were ever given out.
//
// The sessions (never 0) holding numbers of the kind (job timesheet numbers when `job`) not settled
// yet, each once, in order. False with the error set when the register cannot be read.
bool SessionsHoldingNumbers(bool job, std::vector<std::uint32_t>& sessions);
// The numbers of the kind a session holds and that are not settled yet, with who took them and when.
struct HeldNumber {
  unsigned long number = 0;
  std::string user;
  long date = 0;
};
bool NumbersHeldBy(bool job, std::uint32_t session, std::vector<HeldNumber>& numbers);
// Settles numbers of the kind (in the caller's transaction when one is open); a number the register
// does not hold is left alone. False with the error set when a row cannot be written.
bool SettleNumbers(bool job, const std::vector<unsigned long>& numbers);

// Numbers of timesheets (job timesheets when `job`) a posting removed, in the posting's transaction:
// no window may write under them again, and a line found under one later (written by a window whose
// program ended before it could keep the line elsewhere) is the batch window's to remove and name.
// Each is handed to the batch window as a number of a session that has ended (PostedNumbersSession,
// never a session's id); a number the register does not hold is left alone. False with the error set.
constexpr std::uint32_t PostedNumbersSession = 0xFFFFFFFFu;
bool MarkNumbersPosted(bool job, const std::vector<unsigned long>& numbers);

// Lines under numbers the register never gave out (written before it was kept) are sought once per
// company. Whether that was done; and its mark, written in the caller's transaction (false with 40
// when another program marked it first).
bool UnregisteredLinesSought(bool& sought);
bool MarkUnregisteredLinesSought();

// Primes a new job timesheet in the PRTHJ buffer (its table open; the other fields are left as they
// are): its job timesheet number from the register, then its row number. False with the error set.
bool PrimeJobTimesheetHeader();

}  // namespace data
