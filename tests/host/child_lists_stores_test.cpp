// The child lists of the setup and employee forms on the embedded store and on a server, on the window
// model as a clerk keys them: what a form's lists and the forms it opens write is stored by its OK and
// dropped by its Cancel (asked first), at every depth of forms. A locality with its tax line added in
// State Setup, one with an amount a month from its "Other Lines...", a line of Maryland's own kind
// added from the table form's "Edit Other Lines", a province's bracket, a deduction's state rule, and an
// employee's state row added from his State tab: each form run once cancelled (nothing stored) and
// once confirmed (stored).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cvnpr/employees/demo_company.h"
#include "cvnpr/setup/setup.h"
#include "cvnpr/setup/setup_codes.h"
#include "host/company.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/host/payroll_steps.h"
#include "tests/host/stores_fixture.h"

void UpdatePREmp();

namespace {

class HostChildLists : public hosttest::StoresCompany {
 protected:
  std::unique_ptr<cvnpr::DemoTables> opened_ = std::make_unique<cvnpr::DemoTables>();
  std::uint16_t maryland = 0;

  void SetUp() override {
    StoresCompany::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db::Database::setCurrent(co_.database());
    data::EnsureSetupRules();
    ASSERT_TRUE(hosttest::openTables(*opened_, {&SYS.file(), &PRE.file(), &PRES.file(), &PRS.file(), &PRTT.file(),
                                                &PRTI.file(), &PRLO.file(), &PRD.file(), &PRDS.file()}));
    const std::uint16_t federal = hosttest::federalRates();
    for (const char* state : {"MD", "KY"}) {
      db::clear(PRS.file());
      PRS.StateID = state;
      PRS.StateName = cvnpr::StateNameOf(state);
      PRS.Tax = 1;
      PRS.StandardDed = "A";
      ASSERT_TRUE(db::add(PRS.file()));
    }
    maryland = hosttest::addTaxTable("MD", 4.75, 0);
    hosttest::addTaxTable("KY", 3.5, 0, "Kentucky");
    db::clear(PRS.file());
    PRS.StateID = "ON";
    PRS.StateName = "Ontario";
    ASSERT_TRUE(db::add(PRS.file()));
    hosttest::addTaxTable("ON", 5.05, 0, "Ontario");
    ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(7, "Seven", federal, [] {
      PRE.State = "MD";
      PRE.TaxState = "MD";
    }));
    db::clear(PRES.file());
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = 7;
    PRES.StateID = "MD";
    PRES.TaxTable = maryland;
    ASSERT_TRUE(db::add(PRES.file()));
  }
  void TearDown() override {
    opened_.reset();
    db::Database::setCurrent(nullptr);
    StoresCompany::TearDown();
  }

  // How many rows of `f` a filter on their fields passes (what another program reads).
  static int rowsWhere(db::File& f, const std::function<bool()>& passes) {
    int n = 0;
    db::clear(f);
    if (db::set(f))
      while (db::next(f))
        if (passes()) ++n;
    return n;
  }
};

HOSTTEST_ON_BOTH_STORES(HostChildLists);

// A form to change `state`'s row (or insert a deduction, change the employee), run by the script.
void childListsState(const char* state, bool province) {
  db::clear(PRS.file());
  PRS.StateID = state;
  if (!db::get(PRS.KEYSTATEID)) throw std::runtime_error("no state");
  GLOBALREQUEST = fw::ChangeRecord;
  if (province) UpdatePRProvince();
  else UpdatePRState();
}

}  // namespace

TEST_P(HostChildLists, EachFormsChildRowsAreStoredByItsOkAndDroppedByItsCancel) {
  struct Case {
    const char* name;
    std::function<void(ui::Script&, bool ok)> keys;   // the clerk's keys; OK or Cancel on the outermost form
    std::function<void()> form;                        // the outermost form
    std::function<int()> stored;                       // the rows the case adds, as stored
  };
  auto finish = [](ui::Script::On on, ui::Script& s, bool ok) {
    on.press(ok ? "OK" : "Cancel");
    if (!ok) s.answer("Confirm Cancel", "&Yes");
  };
  const std::vector<Case> cases = {
      {"a locality and its line in State Setup",
       [&](ui::Script& s, bool ok) {
         s.on("UpdatePRState").tab("?LocalTab").press("?LocalInsert");
         s.on("UpdatePRLocal").type("?PRLO:LocalID", "BALT").type("?PRLO:LocalName", "Baltimore").press("&Insert")
             .type("?EIP:Minimum", "0").key(ui::Key::Tab).type("?EIP:Rate", "3.2").key(ui::Key::Enter)
             .key(ui::Key::Esc, "?EIP:Minimum").press("OK");
         finish(s.on("UpdatePRState"), s, ok);
       },
       [] { childListsState("MD", false); },
       [] {
         return rowsWhere(PRLO.file(), [] { return PRLO.LocalID.clip() == "BALT"; }) +
                rowsWhere(PRTI.file(), [] { return PRTI.LocalID.clip() == "BALT"; });
       }},
      {"a locality and its amount a month from its \"Other Lines...\" in State Setup",
       [&](ui::Script& s, bool ok) {
         s.on("UpdatePRState").tab("?LocalTab").press("?LocalInsert");
         s.on("UpdatePRLocal").type("?PRLO:LocalID", "ANNA").type("?PRLO:LocalName", "Annapolis").press("Other &Lines...");
         s.on("UpdateLocalOtherLines").press("&Insert");
         s.on("UpdateLocalLine").pick("?PRTI:Type", "Amount a month").type("?PRTI:Minimum", "500")
             .type("?PRTI:Amount", "5.75").press("OK");
         s.on("UpdateLocalOtherLines").press("Close");
         s.on("UpdatePRLocal").press("OK");
         finish(s.on("UpdatePRState"), s, ok);
       },
       [] { childListsState("MD", false); },
       [] {
         return rowsWhere(PRLO.file(), [] { return PRLO.LocalID.clip() == "ANNA"; }) +
                rowsWhere(PRTI.file(), [] { return PRTI.LocalID.clip() == "ANNA" && PRTI.Type == 4; });
       }},
      {"a line of Maryland's own kind from the table in State Setup",
       [&](ui::Script& s, bool ok) {
         s.on("UpdatePRState").tab("?TaxTab").choose("?TaxList", 1).press("?TaxChange");
         s.on("UpdatePRTaxTbl").tab("?TableTab").press("Edit Other Lines");
         s.on("UpdateStateOwnLines").press("&Insert").expect("?EIP:Type", "County income tax").key(ui::Key::Tab)
             .type("?EIP:Minimum", "0").key(ui::Key::Tab).type("?EIP:Rate", "3.2").key(ui::Key::Tab)
             .type("?EIP:Amount", "24").key(ui::Key::Enter).key(ui::Key::Esc, "?EIP:Type").press("Close");
         s.on("UpdatePRTaxTbl").press("OK");
         finish(s.on("UpdatePRState"), s, ok);
       },
       [] { childListsState("MD", false); },
       [this] { return rowsWhere(PRTI.file(), [this] { return PRTI.TableID == maryland && PRTI.Type == 120; }); }},
      {"a province's bracket",
       [&](ui::Script& s, bool ok) {
         auto on = s.on("UpdatePRProvince");
         on.press("?BracketInsert").type("?EIP:Minimum", "52886").key(ui::Key::Tab).type("?EIP:Rate", "9.15")
             .key(ui::Key::Tab).key(ui::Key::Esc, "?EIP:Minimum");
         finish(on, s, ok);
       },
       [] { childListsState("ON", true); },
       [] { return rowsWhere(PRTI.file(), [] { return PRTI.Minimum.value() == rt::Decimal(52886); }); }},
      {"a deduction's state rule",
       [&](ui::Script& s, bool ok) {
         auto on = s.on("UpdatePRDed");
         on.type("?PRD:DedNumber", "5").type("?PRD:Description", "Charity").type("?StateRuleState", "KY")
             .check("?StateRuleExempt", true).press("?SetStateRule").expectRows("?StateRules", {"KY|State Tax|Exempt"});
         finish(on, s, ok);
       },
       [] {
         GLOBALREQUEST = fw::InsertRecord;
         UpdatePRDed();
       },
       [] {
         return rowsWhere(PRD.file(), [] { return PRD.DedNumber == 5; }) +
                rowsWhere(PRDS.file(), [] { return PRDS.DedNumber == 5; });
       }},
      {"an employee's state row from his State tab",
       [&](ui::Script& s, bool ok) {
         s.on("UpdatePREmp").tab("?Sheet", 6).press("?StateInsert");
         s.on("UpdatePREmployeeStateTax").type("?PRES:StateID", "KY").pick("?TaxTableList", "Kentucky").press("OK");
         auto on = s.on("UpdatePREmp");
         on.expectRows("?StateList", {"MD", "KY"});
         on.press(ok ? "&OK" : "&Cancel");
         if (!ok) s.answer("Confirm Cancel", "&Yes");
       },
       [] {
         db::clear(PRE.file());
         PRE.EmployeeID = 7;
         if (!db::get(PRE.KEYEMPLOYEEID)) throw std::runtime_error("no employee");
         GLOBALREQUEST = fw::ChangeRecord;
         UpdatePREmp();
       },
       [] { return rowsWhere(PRES.file(), [] { return PRES.EmployeeID == 7 && PRES.StateID.clip() == "KY"; }); }},
  };
  for (const Case& c : cases) {
    for (const bool ok : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (ok ? ", OK" : ", Cancel"));
      ui::Script s;
      c.keys(s, ok);
      s.run(c.form);
      ASSERT_TRUE(s.ok()) << s.failure();
      EXPECT_EQ(s.stepsLeft(), 0u);
      EXPECT_EQ(db::changeLevels(), 0);
      EXPECT_FALSE(db::inTransaction());
      if (!ok) EXPECT_EQ(c.stored(), 0);
      else EXPECT_GT(c.stored(), 0);
    }
  }
}
