// The payroll's ledger of a posted entry: each line's wages to the account its time is charged to,
// wages payable credited with what the check pays out, and the employer's accruals debited by the
// company's expense distribution, each line taking what it bore of them, and credited to their
// liability accounts. The posting control writes them in its own
// transaction (platform/suite/posting.cpp); the proof listing asks the same names beforehand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/tables.h"

namespace suite::ledger {

// The rows the posting has just written for the transaction in PRTR (its detail lines, deductions,
// fringes and insurance programs), each as its add left the buffer, in the order written: postEntry
// takes them in place of reading them back.
struct WrittenRows {
  std::vector<PRDETAIL_Record> detail;
  std::vector<PRTDED_Record> deductions;
  std::vector<PRTFRNG_Record> fringes;
  std::vector<PRTRPROG_Record> programs;
};

// The ledger lines of the payroll transaction in PRTR, under `journal` (GLTRANS, source "PR", with the
// transaction's id, and GLBAL). False with `refusal` naming what does not exist (an account of the
// chart, a job, a job's cost code, a cost code of the company) and nothing written; false with
// `refusal` blank when a write failed. The PRTR buffer is left as it was.
bool postEntry(long journal, std::string& refusal, const WrittenRows* written = nullptr);

// A void's reversal of the lines postEntry wrote for the transactions `transIds`, under `journal` and
// dated `date`: each line not reversed yet gets its negated line ("Void " + its text). Lines carrying
// one of the `checksReversed` numbers are left alone (the void reverses those by their check number).
bool reverseEntries(const std::vector<long>& transIds, const std::vector<std::string>& checksReversed, long journal,
                    long date);

// What a posting would refuse in the entry in PRTH (a timesheet or hand check, its lines in PRTIMDET):
// the first account, job or cost code its lines or the company's distributions name that does not
// exist, in words ("the account 5999 of a line"); blank when every name exists. Buffers of PRTD and
// the looked-up tables are used.
std::string entryRefusal();

// While one lives on the calling thread (a posting of entries, in its one transaction), postEntry
// looks up each name its entries use (the chart's accounts, jobs, cost codes, states, the accounts
// of deductions and fringes) once for all of them, not once per entry; so does entryRefusal (the proof
// listing asks it of every entry of its batches). The posting adds and removes none of those rows,
// nor does the listing.
class LookupsOnce {
 public:
  LookupsOnce();
  ~LookupsOnce();
  LookupsOnce(const LookupsOnce&) = delete;
  LookupsOnce& operator=(const LookupsOnce&) = delete;

 private:
  bool outer_;
};

// While one lives on the calling thread, the tables entryRefusal and postEntry read stay open: a
// caller asking entryRefusal of many entries (the proof listing) opens them once, not once an entry.
class TablesOpen {
 public:
  TablesOpen();
  ~TablesOpen();
  TablesOpen(const TablesOpen&) = delete;
  TablesOpen& operator=(const TablesOpen&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace suite::ledger
