// A company with one state's withholding as the program carries it for 2026 (its options and its tables
// under their carried numbers), an employee 7 on one of its tables, and the employee's certificate of
// that state. The carried states' tests (`GrossCalifornia`, `GrossArizona`, `GrossHawaii`, `GrossRhodeIsland`,
// `GrossVermont`, `GrossMaine` ...) share it.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/setup/new_company.h"
#include "cvnpr/setup/published_year.h"
#include "platform/gross/certificates.h"
#include "tests/cvnpr/state_tables_fixture.h"

class CarriedStateTables : public GrossStateTables {
 protected:
  // The state's setup as the program carries it for 2026.
  void carried(const char* id) {
    const cvnpr::PublishedState* p = cvnpr::PublishedStateOf(id, 2026);
    ASSERT_NE(p, nullptr) << id;
    std::string error;
    db::clear(PRS.file());
    PRS.StateID = id;
    ASSERT_TRUE(cvnpr::ApplySetupFields(PRS.file(), p->options, error)) << error;
    // The company's own unemployment rate, and a wage base where the program carries none.
    PRS.UnempEmployerRate = 2.0;
    if (PRS.UnempWageLimit.value().isZero()) PRS.UnempWageLimit = 9000;
    ASSERT_TRUE(db::add(PRS.file()));
    ASSERT_TRUE(cvnpr::AddDemoSetupRows(p->tables, error)) << error;
  }
  // Employee 7's certificate of `state`, its entries as `edit` sets them (none: no certificate).
  void certificate(const char* state, const std::function<void()>& edit) {
    const db::OpenTables opened({&PRSC.file()});
    while (db::set(PRSC.file()) && db::next(PRSC.file())) ASSERT_TRUE(db::del(PRSC.file()));
    if (!edit) return;
    const int revision = suite::pay::stateCertificateForm(state).revision;  // kept as the form keeps it
    db::clear(PRSC.file());
    PRSC.EmployeeID = 7;
    PRSC.StateID = state;
    PRSC.FormRevision = static_cast<std::uint16_t>(revision);
    edit();
    ASSERT_TRUE(db::add(PRSC.file())) << rt::error();
  }
  // The lines of `type` of a carried table taken away, as a clerk would in State Setup.
  void dropLines(std::uint16_t table, std::uint8_t type) {
    for (bool found = true; found;) {
      found = false;
      db::clear(PRTI.file());
      if (db::set(PRTI.file()))
        while (db::next(PRTI.file()))
          if (PRTI.TableID == table && PRTI.Type == type) {
            ASSERT_TRUE(db::del(PRTI.file()));
            found = true;
            break;
          }
    }
  }
  // What stops a check of `hours` regular hours (the posting's message); blank where it is figured.
  std::string refusal(int hours) {
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    suite::pay::PayLine l;
    l.regHours = rt::Decimal(hours);
    in.lines.push_back(l);
    suite::pay::PayResult r;
    return suite::pay::computeEntry(in, r) ? std::string() : r.missing;
  }
  // A week's check of employee 7 on a carried table: `hours` at `rate`, his own `exemptions`, over
  // `periods`; its state tax as `expected`.
  struct TableCase {
    const char* what;
    std::uint16_t table;
    int exemptions, hours;
    double rate;
    const char* expected;
    int periods = 52;
  };
  void expectStateTaxes(const char* state, std::initializer_list<TableCase> cases) {
    for (const TableCase& c : cases) {
      SCOPED_TRACE(c.what);
      employee(state, c.table, c.periods, c.exemptions, c.rate);
      EXPECT_EQ(stateTax(c.hours), c.expected);
    }
  }
  // A field of a carried table changed as a clerk would in State Setup.
  void editTable(std::uint16_t id, const std::function<void()>& edit) {
    db::clear(PRTT.file());
    PRTT.TableID = id;
    ASSERT_TRUE(db::set(PRTT.KEYTABLEID, PRTT.KEYTABLEID) && db::next(PRTT.file()) && PRTT.TableID == id);
    edit();
    ASSERT_TRUE(db::put(PRTT.file()));
  }
};

// The same, the tables as a new company takes them (renumbered), each found by its name.
class GrossCarriedState : public CarriedStateTables {
 public:
  void SetUp() override {
    CarriedStateTables::SetUp();
    ASSERT_TRUE(co.open(PRSC.file()));
  }
  // The state's row and tables as a new company takes them; the company's own unemployment rate, and a
  // wage base where the program carries none.
  void carry(const char* id) {
    const cvnpr::PublishedState* published = cvnpr::PublishedStateOf(id, 2026);
    ASSERT_NE(published, nullptr) << id;
    std::string error;
    db::clear(PRS.file());
    ASSERT_TRUE(db::primeAutoNumber(PRS.KEYRECORDID));
    PRS.StateID = id;
    ASSERT_TRUE(cvnpr::ApplySetupFields(PRS.file(), published->options, error)) << error;
    PRS.UnempEmployerRate = 2.7;
    if (PRS.UnempWageLimit.value().isZero()) PRS.UnempWageLimit = 20000;
    ASSERT_TRUE(db::add(PRS.file()));
    bool added = false;
    ASSERT_TRUE(cvnpr::AddPublishedStateTables(id, 2026, added, error)) << error;
  }
  // The number of the state's carried table named `name` (0: none).
  static std::uint16_t carriedTable(const char* state, const char* name) {
    db::clear(PRTT.file());
    PRTT.StateID = state;
    if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
      while (db::next(PRTT.file()) && PRTT.StateID.clip() == state)
        if (PRTT.TableName.clip() == name) return PRTT.TableID;
    ADD_FAILURE() << state << " has no table " << name;
    return 0;
  }
};
