// A company whose state tables are keyed as a clerk keys them from a state's guide, and an employee 7
// on one of them; a check figured by computeEntry gives the state tax. The special states' tests
// (`GrossUtah`, `GrossConnecticut`, `GrossOregon`, `GrossOklahoma`) share it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gross/entry.h"
#include "tests/cvnpr/batches_fixture.h"

// One line of a table: minimum, rate (or a schedule's value), the amount (Oregon's federal tax
// subtraction: at most this much; 10000 all of it) and the line's kind (Connecticut's schedules: 1
// exemption ... 4 recapture).
struct StateTableLine {
  long minimum;
  double rate;
  long amount = 0;
  std::uint8_t type = 0;
};

class GrossStateTables : public BatchFixture {
  public:
  void SetUp() override {
    BatchFixture::SetUp();
    for (db::File* f : {&PRTT.file(), &PRTI.file(), &PRES.file(), &PREL.file(), &PRLO.file(), &PRD.file(), &PRTRD.file(),
                        &PRFY.file(), &PRSW.file(), &PRSL.file()})
      ASSERT_TRUE(co.open(*f));
  }
  // The state's row with its method's options, as State Setup keeps them.
  void state(const char* id, bool rounding, const char* exemptions = "G") {
    db::clear(PRS.file());
    PRS.StateID = id;
    PRS.Tax = 1;
    PRS.Rounding = rounding ? 1 : 0;
    PRS.TaxBase = "G";
    PRS.StandardDed = "A";
    PRS.Exemptions = exemptions;
    PRS.Cumulative = 1;
    ASSERT_TRUE(db::add(PRS.file()));
  }
  // A table of the state with its lines; `edit` sets the table's fields.
  void table(std::uint16_t id, const char* stateId, const char* name, const std::vector<StateTableLine>& lines,
             const std::function<void()>& edit = [] {}) {
    db::clear(PRTT.file());
    PRTT.TableID = id;
    PRTT.StateID = stateId;
    PRTT.TableName = name;
    edit();
    ASSERT_TRUE(db::add(PRTT.file()));
    for (const StateTableLine& l : lines) {
      db::clear(PRTI.file());
      ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
      PRTI.TableID = id;
      PRTI.Minimum = l.minimum;
      PRTI.Rate = l.rate;
      PRTI.Amount = l.amount;
      PRTI.Type = l.type;
      ASSERT_TRUE(db::add(PRTI.file()));
    }
  }
  // Employee 7 in the state, on the table (the only state row the employee keeps), paid `rate` an hour
  // over `periods` pay periods, with `additionalFederal` as the whole federal tax of the check.
  void employee(const char* stateId, std::uint16_t tableId, int periods, int allowances, double rate,
                double additionalFederal = 0) {
    db::clear(PRES.file());
    while (db::set(PRES.file()) && db::next(PRES.file())) ASSERT_TRUE(db::del(PRES.file()));
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.PayPeriods = periods;
    PRE.RegularRate = rate;
    PRE.TaxState = stateId;
    PRE.StateExempt = allowances;
    PRE.FICA = 0;
    PRE.AdditionalFederal = additionalFederal;
    ASSERT_TRUE(db::put(PRE.file()));
    db::clear(PRES.file());
    PRES.EmployeeID = 7;
    PRES.StateID = stateId;
    PRES.TaxTable = tableId;
    ASSERT_TRUE(db::add(PRES.file()));
  }
  // The state tax of a check of `hours` regular hours.
  std::string stateTax(int hours) {
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    suite::pay::PayLine l;
    l.regHours = rt::Decimal(hours);
    in.lines.push_back(l);
    suite::pay::PayResult r;
    EXPECT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    return r.state.toString(2);
  }
};
