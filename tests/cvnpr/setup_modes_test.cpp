// The setup windows' main flows as a clerk uses them, each script run headless and on the Qt widgets
// (offscreen): the state list opening its form on the same thread, and bracket lines edited in place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "cvnpr/setup/setup.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/rt/errors.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

using Mode = ui::Script::Mode;

class SetupModes : public ::testing::TestWithParam<Mode> {
 protected:
  testfx::Company co;

  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    data::EnsureSetupRules();
    USERID = "ABC";
    for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file(), &PRSW.file(), &PRSL.file(), &PRLO.file(),
                        &PRTD.file(), &PRES.file(), &USL.file(), &GLM.file(), &APV.file(), &APB.file(), &PRSP.file()})
      ASSERT_TRUE(co.open(*f));
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
  }
  void TearDown() override { data::resetGlobals(); }

  static void addState(const char* id, const char* name) {
    db::clear(PRS);
    PRS.StateID = id;
    PRS.StateName = name;
    PRS.Tax = 1;
    ASSERT_TRUE(db::add(PRS)) << rt::error();
  }
};

// The list opens the form on its own thread; the form's OK brings the clerk back to the list, which
// shows the new state highlighted.
TEST_P(SetupModes, StateListInsertsThroughItsForm) {
  addState("KY", "Kentucky");
  // The form's six tabs fit its sheet (Qt: for a look by eye).
  const std::string picture = (std::filesystem::current_path() / "cvn_state_setup.png").string();
  ui::Script s(GetParam());
  s.on("BrowsePRState").expectRows("?List", {"KY|Kentucky"}).press("&Insert");
  s.on("UpdatePRState").expectWhole("?Sheet").snapshot(picture).pick("?PRS:StateID", "AZ").expect("?PRS:StateName", "Arizona")
      .tab("?UnempTab").type("?PRS:UnempEmployerRate", "1.25").key(ui::Key::Tab)   // Tab: on to the next tab stop
      .expect("?PRS:UnempEmployerRate", "  1.25000%").press("OK");
  s.on("BrowsePRState").expectRows("?List", {"AZ|Arizona", "KY|Kentucky"}).expectHighlight("?List", "AZ")
      .press("&Change");
  s.on("UpdatePRState").tab("?UnempTab").expect("?PRS:UnempEmployerRate", "  1.25000%").press("Cancel");
  s.on("BrowsePRState").press("Close");
  s.run([] { BrowsePRState(); });
  ASSERT_TRUE(s.ok()) << s.failure();
}

// A state's insurance programs on its "Unemployment & Disability" tab: the list shows the program kept,
// its Insert opens the program's form, whose OK brings the clerk back to the list showing both.
TEST_P(SetupModes, StateProgramsListedAndInsertedThroughTheirForm) {
  addState("NY", "New York");
  db::clear(PRSP.file());
  ASSERT_TRUE(db::primeAutoNumber(PRSP.KEYRECORDID));
  PRSP.StateID = "NY";
  PRSP.Code = "NY DBL";
  PRSP.Name = "New York Disability Benefits";
  PRSP.Kind = "D";
  PRSP.Sequence = 1;
  PRSP.EmployeeRate = 0.5;
  PRSP.WeeklyCap = 0.60;
  ASSERT_TRUE(db::add(PRSP.file()));
  const std::string list = (std::filesystem::current_path() / "cvn_state_programs.png").string();
  const std::string form = (std::filesystem::current_path() / "cvn_state_program_form.png").string();
  ui::Script s(GetParam());
  s.on("BrowsePRState").press("&Change");
  s.on("UpdatePRState").tab("?UnempTab").expectRows("?ProgramList", {"NY DBL|New York Disability Benefits|0.500000%|||"})
      .press("?ProgramInsert");
  s.on("UpdatePRStateProgram").type("?PRSP:Code", "NY PFL").type("?PRSP:Name", "New York Paid Family Leave")
      .pick("?PRSP:Kind", "Family Leave").type("?PRSP:EmployeeRate", "0.432").type("?PRSP:YearCap", "411.91")
      .snapshot(form).press("OK");
  s.on("UpdatePRState").expectRows("?ProgramList", {"NY DBL|New York Disability Benefits|0.500000%|||",
                                                    "NY PFL|New York Paid Family Leave|0.432000%|||"})
      .snapshot(list).press("OK");
  s.on("BrowsePRState").press("Close");
  s.run([] { BrowsePRState(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  db::clear(PRSP.file());
  PRSP.StateID = "NY";
  PRSP.Code = "NY PFL";
  ASSERT_TRUE(db::get(PRSP.KEYSTATECODE));
  EXPECT_EQ(PRSP.Name.clip(), "New York Paid Family Leave");
  EXPECT_EQ(PRSP.Kind.clip(), "F");
  EXPECT_EQ(PRSP.EmployeeRate.value().toString(3), "0.432");
  EXPECT_EQ(PRSP.YearCap.value().toString(2), "411.91");
  EXPECT_EQ(int(PRSP.Sequence), 2);   // after the state's first
}

// A program whose code is longer than the stub's six characters is refused without a stub name, and
// with one another program prints (New York's disability, by its code); with one of its own it is kept
// with its small employer's rate and its coverage of localised employment.
TEST_P(SetupModes, AProgramsStubNameIsRequiredWhereItsCodeDoesNotFitAndIsItsOwn) {
  addState("NY", "New York");
  db::clear(PRSP.file());
  ASSERT_TRUE(db::primeAutoNumber(PRSP.KEYRECORDID));
  PRSP.StateID = "NY";
  PRSP.Code = "NY DBL";
  PRSP.Name = "New York Disability Benefits";
  PRSP.Kind = "D";
  PRSP.Sequence = 1;
  ASSERT_TRUE(db::add(PRSP.file()));
  const std::string form = (std::filesystem::current_path() / "cvn_state_program_stub_name.png").string();
  ui::Script s(GetParam());
  s.on("UpdatePRState").tab("?UnempTab").press("?ProgramInsert");
  s.on("UpdatePRStateProgram")
      .type("?PRSP:Code", "NY PFL Rider")
      .type("?PRSP:Name", "New York Paid Family Leave, rider of the disability policy")
      .type("?PRSP:EmployeeRate", "0.432")
      .type("?PRSP:EmployerRate", "0.1")
      .type("?PRSP:SmallEmployerSize", "30")
      .type("?PRSP:SmallEmployerRate", "0.05")
      .pick("?PRSP:Coverage", "All wages where the employment is localised in the state")
      .press("OK")
      .answer("Stub Name Required", "OK")
      .expectFocus("?PRSP:StubName")
      .type("?PRSP:StubName", "NY DBL")
      .press("OK")
      .answer("Stub Name Already Used", "OK")
      .expectFocus("?PRSP:StubName")
      .type("?PRSP:StubName", "NYPFLR")
      .snapshot(form)
      .press("OK");
  s.on("UpdatePRState").press("OK");
  s.run([] {   // on the Qt widgets, a thread of its own: its own buffers
    const db::OpenTables t({&PRS.file()});
    db::clear(PRS);
    PRS.StateID = "NY";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    GLOBALREQUEST = fw::ChangeRecord;
    UpdatePRState();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The pay stub prints \"NY DBL\" for the program NY DBL of NY already: give this program a Stub "
                      "Name of its own."));
  db::clear(PRSP.file());
  PRSP.StateID = "NY";
  PRSP.Code = "NY PFL Rider";
  ASSERT_TRUE(db::get(PRSP.KEYSTATECODE));
  EXPECT_EQ(PRSP.StubName.clip(), "NYPFLR");
  EXPECT_EQ(PRSP.Name.clip(), "New York Paid Family Leave, rider of the disability policy");   // 58 characters, whole
  EXPECT_EQ(int(PRSP.SmallEmployerSize), 30);
  EXPECT_EQ(PRSP.SmallEmployerRate.value().toString(2), "0.05");
  EXPECT_EQ(PRSP.Coverage.clip(), "L");
}

// A state's programs changed through their form: the first of three marked as the company's private
// plan, the last left by OK unchanged, the clerk's own given another rate; each is stored over itself,
// no other row touched, and a second edition of a program's day is still refused.
TEST_P(SetupModes, StateProgramsChangedThroughTheirForm) {
  addState("NJ", "New Jersey");
  addState("NY", "New York");
  const auto program = [](const char* state, const char* code, const char* name, double rate) {
    db::clear(PRSP.file());
    ASSERT_TRUE(db::primeAutoNumber(PRSP.KEYRECORDID));
    PRSP.StateID = state;
    PRSP.Code = code;
    PRSP.Name = name;
    PRSP.Kind = "D";
    PRSP.EmployeeRate = rate;
    ASSERT_TRUE(db::add(PRSP.file())) << rt::error();
  };
  program("NJ", "NJ TDI", "New Jersey Temporary Disability", 0.19);
  program("NY", "NY DBL", "New York Disability Benefits", 0.5);
  program("NY", "NY PFL", "New York Paid Family Leave", 0.432);
  program("NY", "NY OWN", "Our Own Program", 0.1);
  ui::Script s(GetParam());
  s.on("UpdatePRState").tab("?UnempTab").choose("?ProgramList", 1).press("?ProgramChange");
  s.on("UpdatePRStateProgram").expect("?PRSP:Code", "NY DBL").expectState("?PRSP:PlanNumber", true, false)
      .check("?PRSP:PrivatePlan", true).expectState("?PRSP:PlanNumber", true, true).type("?PRSP:PlanNumber", "DBL-4471")
      .press("OK");
  s.on("UpdatePRState").choose("?ProgramList", 3).press("?ProgramChange");
  s.on("UpdatePRStateProgram").expect("?PRSP:Code", "NY PFL").press("OK");
  s.on("UpdatePRState").choose("?ProgramList", 2).press("?ProgramChange");
  s.on("UpdatePRStateProgram").expect("?PRSP:Code", "NY OWN").type("?PRSP:EmployeeRate", "0.25").press("OK");
  // a second edition of one day is still refused, the code in any letter case
  s.on("UpdatePRState").press("?ProgramInsert");
  s.on("UpdatePRStateProgram").type("?PRSP:Code", "ny pfl").type("?PRSP:Name", "Again").press("OK")
      .answer("Program Already Kept", "OK").expectFocus("?PRSP:EffectiveDate").press("Cancel")
      .answer("Confirm Cancel", "&Yes");
  s.on("UpdatePRState")
      .expectRows("?ProgramList", {"NY DBL|New York Disability Benefits|0.500000%|||Private",
                                   "NY OWN|Our Own Program|0.250000%|||",
                                   "NY PFL|New York Paid Family Leave|0.432000%|||"})
      .press("OK");
  s.run([] {   // on the Qt widgets, a thread of its own: its own buffers
    const db::OpenTables t({&PRS.file()});
    db::clear(PRS);
    PRS.StateID = "NY";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    GLOBALREQUEST = fw::ChangeRecord;
    UpdatePRState();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  std::vector<std::string> stored;
  db::clear(PRSP.file());
  ASSERT_TRUE(db::set(PRSP.KEYSTATECODE));
  while (db::next(PRSP.file()))
    stored.push_back(PRSP.Code.clip() + " " + PRSP.EmployeeRate.value().toString(3) + " " +
                     std::to_string(int(PRSP.PrivatePlan)) + " " + PRSP.PlanNumber.clip());
  EXPECT_EQ(stored, (std::vector<std::string>{"NJ TDI 0.190 0 ", "NY DBL 0.500 1 DBL-4471", "NY OWN 0.250 0 ",
                                              "NY PFL 0.432 0 "}));
}

// New Jersey added as a clerk adds it takes its two carried programs, whose long names widen the list's
// Name column: every column stays readable, the ones past the list's edge in reach by its horizontal
// scroll bar (Qt: expectWhole reads where each column's texts end against the list's edge).
TEST_P(SetupModes, NewJerseysProgramsKeepEveryColumnInReach) {
  const std::string list = (std::filesystem::current_path() / "cvn_state_programs_new_jersey.png").string();
  ui::Script s(GetParam());
  s.on("BrowsePRState").press("&Insert");
  s.on("UpdatePRState").pick("?PRS:StateID", "NJ").expect("?PRS:StateName", "New Jersey").press("OK");
  s.on("BrowsePRState").press("&Change");
  s.on("UpdatePRState").tab("?UnempTab")
      .expectRows("?ProgramList", {"NJ FLI|New Jersey Family Leave Insurance|0.230000%|| 1/01/2026|",
                                   "NJ TDI|New Jersey Temporary Disability Insurance|0.190000%|0.500000%| 1/01/2026|"})
      .snapshot(list).expectWhole("?ProgramList").press("Cancel");
  s.on("BrowsePRState").press("Close");
  s.run([] { BrowsePRState(); });
  ASSERT_TRUE(s.ok()) << s.failure();
}

// A program's counts and amounts are kept as typed or refused: 2.5 employees is no count, 1.999 a week
// and a rate of seven places are finer than their entries keep; each is said, the focus kept on the
// entry, and once mended the program is stored with what was typed.
TEST_P(SetupModes, AProgramsCountsAndAmountsAreNeverRounded) {
  addState("NJ", "New Jersey");
  const std::string form = (std::filesystem::current_path() / "cvn_state_program_refused.png").string();
  ui::Script s(GetParam());
  s.on("BrowsePRState").press("&Change");
  s.on("UpdatePRState").tab("?UnempTab").press("?ProgramInsert");
  s.on("UpdatePRStateProgram").type("?PRSP:Code", "NJ TDI").type("?PRSP:Name", "New Jersey Temporary Disability Ins.")
      .type("?PRSP:EmployerMinimum", "2.5").answer("Invalid Entry", "OK").expectFocus("?PRSP:EmployerMinimum")
      .type("?PRSP:EmployerMinimum", "3")
      .type("?PRSP:WeeklyCap", "1.999").answer("Invalid Entry", "OK").expectFocus("?PRSP:WeeklyCap")
      .snapshot(form).type("?PRSP:WeeklyCap", "2")
      .type("?PRSP:EmployeeRate", "0.1900001").answer("Invalid Entry", "OK").expectFocus("?PRSP:EmployeeRate")
      .type("?PRSP:EmployeeRate", "0.19").press("OK");
  s.on("UpdatePRState").press("OK");
  s.on("BrowsePRState").press("Close");
  s.run([] { BrowsePRState(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("\"2.5\" is not a whole number for Pays From.|Please enter a count without a fraction."));
  EXPECT_TRUE(s.shown("\"1.999\" has more decimal places than Most a Week keeps (2).|Please enter it with no more than 2 "
                      "decimal places."));
  EXPECT_TRUE(s.shown("\"0.1900001\" has more decimal places than Rate (Employee) keeps (6)."));
  db::clear(PRSP.file());
  PRSP.StateID = "NJ";
  PRSP.Code = "NJ TDI";
  ASSERT_TRUE(db::get(PRSP.KEYSTATECODE));
  EXPECT_EQ(int(PRSP.EmployerMinimum), 3);
  EXPECT_EQ(PRSP.WeeklyCap.value().toString(2), "2.00");
  EXPECT_EQ(PRSP.EmployeeRate.value().toString(6), "0.190000");
}

// The tax table's brackets edited in place: a cell typed into, Tab to the next cell, Down to the
// same cell of the next row (the row left is stored), Enter stores the last.
TEST_P(SetupModes, TaxTableBracketsEditInPlace) {
  db::clear(PRTT);
  ASSERT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
  PRTT.StateID = "ID";
  PRTT.TableName = "Single";
  ASSERT_TRUE(db::add(PRTT)) << rt::error();
  const auto table = PRTT.TableID;
  for (auto [minimum, rate] : {std::pair{0, 1.0}, {1000, 2.0}, {5000, 3.0}}) {
    db::clear(PRTI);
    ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
    PRTI.TableID = table;
    PRTI.Minimum = minimum;
    PRTI.Rate = rate;
    ASSERT_TRUE(db::add(PRTI)) << rt::error();
  }
  const std::string png = (std::filesystem::temp_directory_path() / "cvn_tax_table_editing.png").string();
  ui::Script s(GetParam());
  s.on("UpdatePRTaxTbl").tab("?TableTab").choose("?List", 1).press("&Change")
      .expectFocus("?EIP:Minimum")
      .type("?EIP:Minimum", "100").key(ui::Key::Tab)
      .expectFocus("?EIP:Rate")
      .type("?EIP:Rate", "1.5")
      .snapshot(png)                                  // Qt: the editor over its cell, for a look by eye
      .key(ui::Key::Down)
      .expectFocus("?EIP:Rate")
      .type("?EIP:Rate", "2.5").key(ui::Key::Enter)
      .expectState("?EIP:Rate", false, true)
      .expectRows("?List", {"100|1.5000%", "1,000|2.5000%", "5,000|3.0000%"})
      .press("OK");
  s.run([table] {
    db::open(PRS.file());
    db::open(PRTT.file());
    db::clear(PRS);
    PRS.StateID = "ID";
    PRS.StandardDed = "A";
    db::clear(PRTT);
    PRTT.TableID = table;
    if (!db::get(PRTT.KEYTABLEID)) throw std::runtime_error("no table");
    GLOBALREQUEST = 2;
    UpdatePRTaxTbl();
    db::close(PRTT.file());
    db::close(PRS.file());
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  std::vector<std::string> stored;
  db::clear(PRTI);
  PRTI.TableID = table;
  if (db::set(PRTI.KEYTABLEID, 1))
    while (db::next(PRTI) && PRTI.TableID == table)
      stored.push_back(PRTI.Minimum.value().toString() + "/" + rt::Decimal::fromDouble(PRTI.Rate, 4).toString());
  EXPECT_EQ(stored, (std::vector<std::string>{"100/1.5", "1000/2.5", "5000/3"}));
}

// A new province gets its one table at once; its brackets are typed row after row (Tab from the last
// cell stores the row and opens a new one), Esc drops the empty row left open.
TEST_P(SetupModes, ProvinceBracketsTypedRowAfterRow) {
  ui::Script s(GetParam());
  s.on("UpdatePRProvince").pick("?PRS:StateID", "PE").expect("?PRS:StateName", "Prince Edward Island")
      .press("?BracketInsert").type("?EIP:Minimum", "0").key(ui::Key::Tab).type("?EIP:Rate", "9.8")
      .key(ui::Key::Tab).type("?EIP:Minimum", "32656").key(ui::Key::Tab).type("?EIP:Rate", "13.8").key(ui::Key::Tab)
      .key(ui::Key::Esc, "?EIP:Minimum").press("OK");
  s.run([] {
    GLOBALREQUEST = 1;
    UpdatePRProvince();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  std::vector<std::string> stored;
  db::clear(PRTI);
  if (db::set(PRTI.KEYTABLEID, 1))
    while (db::next(PRTI))
      stored.push_back(PRTI.Minimum.value().toString() + "/" + rt::Decimal::fromDouble(PRTI.Rate, 4).toString());
  EXPECT_EQ(stored, (std::vector<std::string>{"0/9.8", "32656/13.8"}));
}

INSTANTIATE_TEST_SUITE_P(Modes, SetupModes, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

}  // namespace
