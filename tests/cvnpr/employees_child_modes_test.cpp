// The direct-deposit windows and the state form as a clerk uses them, each script run headless and on
// the Qt widgets (offscreen); the Qt runs save pictures of the windows for a look by eye.
#include <cstdlib>
#include <filesystem>

#include "cvnpr/employees/child_forms.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/window_manager.h"
#include "platform/ui/events.h"
#include "tests/cvnpr/employees_fixture.h"

namespace emptest {
namespace {

using Mode = ui::Script::Mode;

class ChildFormModes : public EmployeesTest, public ::testing::WithParamInterface<Mode> {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    EmployeesTest::SetUp();
    for (const char* t : {"PREMP", "PREMPS", "PRDDEP", "PRTAXTBL", "PRTAXITM", "PRSTATE", "PRPRIORS"}) ASSERT_TRUE(co.open(t)) << t;
    ASSERT_TRUE(addEmp(1, "Bank", "Bea"));
  }
  // The state form inserting a row of employee 1, as his form's state list opens it.
  static void insertStateRow() {
    PRE.EmployeeID = 1;
    db::get(PRE.KEYEMPLOYEEID);
    db::clear(PRES);
    PRES.EmployeeID = 1;
    fw::primedByCaller(PRES.file());
    GLOBALREQUEST = fw::InsertRecord;
    UpdatePREmployeeStateTax();
  }
  // A picture of a window in the build folder (Qt only; headless saves nothing).
  std::string picture(const char* name) const {
    return (std::filesystem::current_path() / (std::string("cvn_") + name + ".png")).string();
  }
};

TEST_P(ChildFormModes, AccountsAreAddedThroughTheDirectDepositWindow) {
  ui::Script s(GetParam());
  s.on("UpdateDirectDeposit").check("?DirectDepositTF").press("&Insert");
  s.on("UpdatePRDDep")
      .type("?PRDD:BankName", "First Bank")
      .type("?PRDD:Routing", "1234")
      .answer("Invalid Number", "OK")
      .expectFocus("?PRDD:Routing")
      .type("?PRDD:Routing", "011000015")
      .press("OK")
      .answer("Required Field Missing", "OK")
      .expectFocus("?PRDD:Account")
      .type("?PRDD:Account", "555")
      .snapshot(picture("direct_deposit_account"))
      .press("OK");
  s.on("UpdateDirectDeposit")
      .expectRows("?AccountList", {"First Bank|011000015|555|C"})
      .check("?PRE:DirectDepositFullAmt")
      .pick("?FullAmountAccount", "First Bank")
      .snapshot(picture("direct_deposit"))
      .press("Close");
  s.run([] {
    fw::access(PRE.file()).Open();   // on the form's thread (Qt: a procedure thread of its own)
    PRE.EmployeeID = 1;
    db::get(PRE.KEYEMPLOYEEID);
    UpdateDirectDeposit();
    db::put(PRE);   // as the employee form saves it afterwards
    fw::access(PRE.file()).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  PRE.EmployeeID = 1;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  EXPECT_EQ(PRE.DirectDeposit, 2);
  EXPECT_EQ(PRE.DirectDepositFullAmt, 1);
  EXPECT_FALSE(PRE.DirectDepAccountNumber.clip().empty());
}

// A withholding state needs a table, and a table its tax can be figured by: "CA Single" has no tax
// lines yet, "CA Married" has.
TEST_P(ChildFormModes, StateFormRefusesAWithholdingStateWithoutATableOrWithATableWithoutLines) {
  db::clear(PRS);
  ASSERT_TRUE(db::primeAutoNumber(PRS.KEYRECORDID));
  PRS.StateID = "CA";
  PRS.StateName = "California";
  PRS.Tax = 1;
  ASSERT_TRUE(db::add(PRS));
  for (std::uint16_t id : {5, 6}) {
    db::clear(PRTT);
    PRTT.TableID = id;
    PRTT.StateID = "CA";
    PRTT.TableName = id == 5 ? "CA Single" : "CA Married";
    ASSERT_TRUE(db::add(PRTT));
  }
  db::clear(PRTI);
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.TableID = 6;
  PRTI.Rate = 4;
  ASSERT_TRUE(db::add(PRTI));
  ui::Script s(GetParam());
  s.on("UpdatePREmployeeStateTax")
      .type("?PRES:StateID", "CA")
      .expect("?PRS:StateName", "California")
      .press("OK")
      .answer("Required Field Missing", "OK")
      .expectFocus("?TaxTableList")
      .pick("?TaxTableList", "CA Single")
      .press("OK")
      .answer("No Tax Lines", "OK")
      .expectFocus("?TaxTableList")
      .snapshot(picture("employee_state_tax_no_lines"))
      .pick("?TaxTableList", "CA Married")
      .snapshot(picture("employee_state_tax"))
      .press("OK");
  s.run(insertStateRow);
  ASSERT_TRUE(s.ok()) << s.failure();
  PRES.EmployeeID = 1;
  PRES.StateID = "CA";
  ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
  EXPECT_EQ(PRES.TaxTable, 6);
  EXPECT_TRUE(s.shown("The Tax Table \"CA Single\" of California has no tax lines"));
}

// Kentucky's row of an employee with a year of figures: the year list's heading ("Earnings" over
// "Year") and the note that none of Kentucky's insurance programs takes an exemption are shown whole.
TEST_P(ChildFormModes, StateFormShowsTheYearHeadingAndTheProgramsNoteWhole) {
  db::clear(PRS);
  ASSERT_TRUE(db::primeAutoNumber(PRS.KEYRECORDID));
  PRS.StateID = "KY";
  PRS.StateName = "Kentucky";
  ASSERT_TRUE(db::add(PRS));
  db::clear(PRPS);
  ASSERT_TRUE(db::primeAutoNumber(PRPS.KEYRECORDID));
  PRPS.EmployeeID = 1;
  PRPS.StateID = "KY";
  PRPS.EarningsYear = 2026;
  ASSERT_TRUE(db::add(PRPS));
  ui::Script s(GetParam());
  s.on("UpdatePREmployeeStateTax")
      .type("?PRES:StateID", "KY")
      .expect("?EXEMPT1:Name", "No insurance program of Kentucky takes an employee's exemption.")
      .expectRows("?YearList", {"2026"})
      .snapshot(picture("employee_state_tax_kentucky"))
      .expectWhole("?EXEMPT1:Name")
      .expectWhole("?YearList")
      .press("Cancel")
      .answer("Confirm Cancel", "&Yes");
  s.run(insertStateRow);
  ASSERT_TRUE(s.ok()) << s.failure();
}

TEST_P(ChildFormModes, HistoryDateAndDescriptionAreOneFieldOnBothTabs) {
  ASSERT_TRUE(co.open("PREMPHST"));
  ui::Script s(GetParam());
  s.on("UpdatePREmpHst")
      .type("?PREH:Date", "3/4/31")
      .type("?PREH:Description", "Fell from ladder")
      .tab("?OshaTab")
      .expect("?PREH:Date:2", " 3/04/2031")
      .expect("?PREH:Description:2", "Fell from ladder")
      .type("?PREH:CaseNo", "7")
      .type("?PREH:Description:2", "Fell from scaffold")
      .snapshot(picture("employee_history_osha"))
      .tab("?StandardTab")
      .expect("?PREH:Description", "Fell from scaffold")
      .press("OK");
  s.run([] {
    db::clear(PREH);
    PREH.EmployeeID = 1;
    fw::primedByCaller(PREH.file());
    GLOBALREQUEST = fw::InsertRecord;
    UpdatePREmpHst();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  db::clear(PREH);
  ASSERT_TRUE(db::set(PREH.file()) && db::next(PREH));
  EXPECT_EQ(PREH.Description.clip(), "Fell from scaffold");
  EXPECT_EQ(PREH.CaseNo.clip(), "7");
}

INSTANTIATE_TEST_SUITE_P(Drivers, ChildFormModes, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const ::testing::TestParamInfo<Mode>& i) {
                           return std::string(i.param == Mode::Qt ? "Qt" : "Headless");
                         });

}  // namespace
}  // namespace emptest
