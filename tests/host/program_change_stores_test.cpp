// A state's insurance program changed in State Setup on the Qt widgets, on the embedded store and on a
// server: New York's disability marked as the company's own approved plan and its family leave left by
// OK unchanged, both kept; the next check posted withholds no disability, the family leave as before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "cvnpr/employees/demo_company.h"
#include "cvnpr/setup/setup.h"
#include "cvnpr/setup/state_programs.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/ui/headless.h"
#include "tests/host/payroll_steps.h"
#include "tests/host/stores_fixture.h"

namespace {

class HostProgramChange : public hosttest::StoresCompany {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    hosttest::StoresCompany::SetUp();
  }
};

HOSTTEST_ON_BOTH_STORES(HostProgramChange);

// What the check in PRTR withheld and accrued for each program: "employee/employer" by code.
std::map<std::string, std::string> programChangeCheckPrograms() {
  std::map<std::string, std::string> out;
  const std::int32_t trans = PRTR.TransID;
  db::clear(PRTP.file());
  PRTP.TransID = trans;
  if (db::set(PRTP.KEYTRANSID, PRTP.KEYTRANSID))
    while (db::next(PRTP.file()) && PRTP.TransID == trans)
      out[PRTP.Code.clip()] = PRTP.Employee.value().toString(2) + "/" + PRTP.Employer.value().toString(2);
  return out;
}

TEST_P(HostProgramChange, APrivatePlanMarkedInStateSetupTakesTheProgramsPlaceOnTheNextCheck) {
  hosttest::CurrentDatabase current(co_.database());
  data::EnsureSetupRules();
  cvnpr::DemoTables opened;
  ASSERT_TRUE(hosttest::openTables(
      opened, {&SYS.file(), &PRE.file(), &PRES.file(), &PRS.file(), &PRSP.file(), &PRTT.file(), &PRTI.file(),
               &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &PRTP.file(), &PRP.file(), &PRDET.file(),
               &USL.file(), &GLM.file()}));
  const std::uint16_t federal = hosttest::federalRates();
  db::clear(PRS.file());
  PRS.StateID = "NY";
  PRS.StateName = "New York";
  ASSERT_TRUE(db::add(PRS.file()));
  std::vector<std::string> added;
  std::string error;
  ASSERT_TRUE(cvnpr::AddCarriedPrograms("NY", 2026, added, error)) << error;
  ASSERT_EQ(added, (std::vector<std::string>{"NY DBL", "NY PFL"}));

  ui::Script s(ui::Script::Mode::Qt);
  s.on("UpdatePRState").tab("?UnempTab").choose("?ProgramList", 1).press("?ProgramChange");
  s.on("UpdatePRStateProgram").expect("?PRSP:Code", "NY DBL").check("?PRSP:PrivatePlan", true)
      .type("?PRSP:PlanNumber", "DBL-20417").press("OK");
  s.on("UpdatePRState").choose("?ProgramList", 2).press("?ProgramChange");
  s.on("UpdatePRStateProgram").expect("?PRSP:Code", "NY PFL").press("OK");
  s.on("UpdatePRState")
      .expectRows("?ProgramList", {"NY DBL|New York Disability Benefits|0.500000%|| 1/01/2026|Private",
                                   "NY PFL|New York Paid Family Leave|0.432000%|| 1/01/2026|"})
      .press("OK");
  s.run([] {   // the widgets' procedure thread: buffers of its own
    const db::OpenTables t({&PRS.file()});
    db::clear(PRS.file());
    PRS.StateID = "NY";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    GLOBALREQUEST = fw::ChangeRecord;
    UpdatePRState();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  std::vector<std::string> kept;
  db::clear(PRSP.file());
  if (db::set(PRSP.KEYSTATECODE))
    while (db::next(PRSP.file()))
      kept.push_back(PRSP.Code.clip() + " " + std::to_string(int(PRSP.PrivatePlan)) + " " + PRSP.PlanNumber.clip());
  EXPECT_EQ(kept, (std::vector<std::string>{"NY DBL 1 DBL-20417", "NY PFL 0 "}));

  // A New York employee's week: 40 hours at 25.00 = 1,000.00. Disability: the company's own plan, nothing
  // withheld (0.5 % would have been 5.00, 0.60 at most a week). Family leave 0.432 % = 4.32.
  ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(7, "York", federal, [] {
    PRE.State = "NY";
    PRE.TaxState = "NY";
    PRE.UnempState = "NY";
  }));
  const long end = rt::date(3, 6, 2026);
  const std::uint16_t batch = hosttest::addBatch("Week");
  const std::uint32_t ts = hosttest::addEntry(batch, 7, end, "T");
  ASSERT_NO_FATAL_FAILURE(hosttest::addHoursLine(ts, 7, end, 40));
  ASSERT_TRUE(hosttest::postBatch(batch));
  ASSERT_TRUE(hosttest::firstCheck(7));
  EXPECT_EQ(PRTR.GrossPay.value().toString(2), "1000.00");
  EXPECT_EQ(programChangeCheckPrograms(), (std::map<std::string, std::string>{{"NY PFL", "4.32/0.00"}}));
  EXPECT_EQ(PRTR.SDIWithheld.value().toString(2), "4.32");
}

}  // namespace
