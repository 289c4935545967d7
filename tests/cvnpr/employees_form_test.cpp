// The employee form: a new employee through the form and through the wizard, its defaults and field
// rules (refusals keep what was typed), pay and tax settings, rights, view mode, help per tab, F7.
#include <cstdlib>

#include "cvnpr/employees/employee_form.h"
#include "cvnpr/employees/child_forms.h"
#include "platform/rt/datetime.h"
#include "platform/rt/launch.h"
#include "platform/suite/edit_formats.h"
#include "platform/suite/spell_check.h"
#include "platform/suite/user_log.h"
#include "platform/ui/events.h"
#include "tests/cvnpr/employees_fixture.h"

namespace emptest {
namespace {

class FormTest : public EmployeesTest {
 protected:
  void SetUp() override {
    EmployeesTest::SetUp();
    for (const char* t : {"PREMP", "PRTAXTBL", "PREMPS", "PREMPL", "PRSTATE", "USERLOG", "USERDEF", "PREMPD", "PRDED"})
      ASSERT_TRUE(co.open(t)) << t;
    addTaxTable(3, "US", "Single");
    addTaxTable(4, "US", "Married");
    addTaxTable(9, "UT", "Single");
    addTaxTable(10, "UT", "Married");
    for (const char* st : {"UT", "ZZ"}) {
      db::clear(PRS);
      PRS.StateID = st;
      ASSERT_TRUE(db::add(PRS)) << rt::error();
    }
  }
  // The table of the state row the form made for the new employee of that last name.
  static void expectNewEmployeesStateTable(const char* lastName, const char* state, int table) {
    std::uint16_t id = 0;
    db::clear(PRE);
    if (db::set(PRE.file()))
      while (db::next(PRE.file()))
        if (PRE.LastName.clip() == lastName) id = PRE.EmployeeID;
    ASSERT_NE(id, 0);
    PRES.EmployeeID = id;
    PRES.StateID = state;
    ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
    EXPECT_EQ(+PRES.TaxTable, table);
  }
  static void addTaxTable(std::uint16_t id, const char* state, const char* name) {
    db::clear(PRTT);
    PRTT.TableID = id;
    PRTT.StateID = state;
    PRTT.TableName = name;
    ASSERT_TRUE(db::add(PRTT)) << rt::error();
  }
  static void addEmpState(std::uint16_t emp, const char* state) {
    db::clear(PRES);
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = emp;
    PRES.StateID = state;
    ASSERT_TRUE(db::add(PRES)) << rt::error();
  }
  bool readEmp(int id) {
    db::clear(PRE);
    PRE.EmployeeID = static_cast<std::uint16_t>(id);
    return db::get(PRE.KEYEMPLOYEEID);
  }
  // Runs the form for a request on employee id (insert: none).
  void runForm(ui::Script& s, int request, int id = 0) {
    if (id) {
      ASSERT_TRUE(readEmp(id));
    }
    s.run([request] {
      GLOBALREQUEST = request;
      UpdatePREmp();
    });
  }
  int stateRows(int emp) {
    int n = 0;
    db::clear(PRES);
    PRES.EmployeeID = static_cast<std::uint16_t>(emp);
    if (db::set(PRES.KEYEMPLOYEEID, PRES.KEYEMPLOYEEID))
      while (db::next(PRES) && PRES.EmployeeID == emp) ++n;
    return n;
  }
};

TEST_F(FormTest, NewEmployeeTakesDefaultsNameRulesAndItsState) {
  GLO.LOGUSERACTIVITY = 2;
  ui::Script s;
  s.on("UpdatePREmp")
      .expect("?PRE:PayPeriods", " 52")
      .type("?PRE:FirstName", "Robert")
      .type("?PRE:Middle", "  Lee")
      .type("?PRE:LastName", "Smith")
      .type("?PRE:Suffix", "Jr.")
      .expect("?PRE:FullName", "Robert L. Smith, Jr.")
      .type("?PRE:State", "UT")
      .type("?PRE:Zip", "841011234")
      .expect("?PRE:Zip", "84101-1234")
      .type("?PRE:Phone", "8015551234")
      .expect("?PRE:Phone", "(801) 555-1234")
      .press("&OK");
  runForm(s, fw::InsertRecord);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
  const int id = PRE.EmployeeID;
  ASSERT_TRUE(readEmp(id)) << id << " rows " << db::records(PRE.file()) << " " << rt::error();
  EXPECT_EQ(PRE.FullName.clip(), "Robert L. Smith, Jr.");
  EXPECT_EQ(PRE.PayType.clip(), "Hourly");
  EXPECT_EQ(+PRE.FICA, 1);
  EXPECT_EQ(+PRE.Status, 1);
  EXPECT_EQ(+PRE.MailingLabel, 1);
  EXPECT_EQ(+PRE.TaxTable, 3);   // the first US "Single" table
  for (auto st : {PRE.TaxState.clip(), PRE.WCompState.clip(), PRE.LBState.clip(), PRE.UnempState.clip()})
    EXPECT_EQ(st, "UT");
  EXPECT_EQ(stateRows(id), 1);   // the address state's employee row
  PRES.EmployeeID = static_cast<std::uint16_t>(id);
  PRES.StateID = "UT";
  ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
  EXPECT_EQ(+PRES.TaxTable, 9);
  // The entries saved are remembered for the next employee (type-ahead).
  EXPECT_EQ(rt::getIni("UpdatePREmp", "?PRE:STATE", "", co.folder() + "/AutoEntry.ini"), "UT");
  EXPECT_EQ(rt::getIni("UpdatePREmp", "?PRE:FIRSTNAME", "", co.folder() + "/AutoEntry.ini"), "Robert");
  // The activity log has the addition.
  db::clear(USL);
  ASSERT_TRUE(db::set(USL.file()));
  ASSERT_TRUE(db::next(USL.file()));
  EXPECT_EQ(USL.Text.clip(), "Added Employee (" + std::to_string(id) + ") Robert L. Smith, Jr.");
}

TEST_F(FormTest, BadInputIsRefusedAndNothingTypedIsLost) {
  ASSERT_TRUE(addEmp(5, "Adams", "Al"));
  struct Case {
    long tab;
    const char* control;
    const char* text;
    const char* caption;
    const char* kept;   // what the entry shows after the refusal
  } cases[] = {
      {1, "?PRE:Zip", "8410", "Invalid ZIP Code", "8410"},
      {1, "?PRE:Phone", "555-12", "Invalid Phone Number", "555-12"},
      {2, "?PRE:EmergencyContPhone", "call me", "Invalid Phone Number", "call me"},
      {1, "?PRE:Email", "al.example.com", "Invalid Email Address", "al.example.com"},
      {1, "?PRE:Email2", "al@example", "Invalid Email Address", "al@example"},
      {3, "?PRE:RegularRate", "-4", "Pay Rate Out of Range", "     -4.0000"},
      {3, "?PRE:RegularRate", "250000", "Pay Rate Out of Range", "250,000.0000"},
  };
  for (const auto& c : cases) {
    ui::Script s;
    // The refusal keeps the focus in the entry with the text as typed; Cancel then leaves the row alone.
    s.on("UpdatePREmp")
        .type("?PRE:FirstName", "Alfred")
        .tab("?Sheet", c.tab)
        .type(c.control, c.text)
        .answer(c.caption, 1)
        .expect(c.control, c.kept)
        .press("&Cancel").answer("Confirm Cancel", "&Yes");
    runForm(s, fw::ChangeRecord, 5);
    ASSERT_TRUE(s.ok()) << c.control << ": " << s.failure();
    EXPECT_TRUE(s.shown(c.caption) || !s.messages().empty()) << c.control;
    ASSERT_TRUE(readEmp(5));
    EXPECT_EQ(PRE.FirstName.clip(), "Al") << c.control;
  }
  // A duplicate employee number on insert is refused and reset to 0.
  ui::Script s;
  s.on("UpdatePREmp")
      .type("?PRE:EmployeeID", "5")
      .answer("Employee Already Exists", 1)
      .expect("?PRE:EmployeeID", "    0")
      .press("&Cancel").answer("Confirm Cancel", "&Yes");
  runForm(s, fw::InsertRecord);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Employee number 5, Al Adams already exists."));
}

TEST_F(FormTest, BlankAddressStateProposesNoTaxState) {
  ui::Script s;
  s.on("UpdatePREmp")
      .type("?PRE:FirstName", "Bo")
      .type("?PRE:LastName", "Blank")
      .type("?PRE:State", "UT")
      .type("?PRE:State", "")   // cleared again: the tax states keep UT, no row for a blank state
      .press("&OK");
  runForm(s, fw::InsertRecord);
  ASSERT_TRUE(s.ok()) << s.failure();
  const int id = PRE.EmployeeID;
  ASSERT_TRUE(readEmp(id));
  EXPECT_EQ(PRE.TaxState.clip(), "UT");
  EXPECT_EQ(stateRows(id), 1);
}

// The withholding state's table follows the marital status as the federal one does, whatever the
// state's tables are called: a new married employee whose state row was made (by the address) while
// the form still said Single is taxed by the state's married table; an employee who marries moves to
// it, on each of his states' rows (California's too, beside Oklahoma's); a table of another kind the
// clerk chose stays, and so does the table a certificate's filing status takes (a DE 4 saying
// "Single").
TEST_F(FormTest, TheStateTableFollowsTheMaritalStatus) {
  addTaxTable(20, "OK", "Oklahoma Single");
  addTaxTable(21, "OK", "Oklahoma Married");
  addTaxTable(22, "OK", "Oklahoma Head of Household");
  db::clear(PRS);
  PRS.StateID = "OK";
  ASSERT_TRUE(db::add(PRS)) << rt::error();
  auto stateTable = [](int emp) {
    PRES.EmployeeID = static_cast<std::uint16_t>(emp);
    PRES.StateID = "OK";
    return db::get(PRES.KEYEMPLOYEESTATE) ? int(PRES.TaxTable) : -1;
  };
  ui::Script s;
  s.on("UpdatePREmp")
      .type("?PRE:FirstName", "Dana")
      .type("?PRE:LastName", "Diaz")
      .type("?PRE:State", "OK")
      .tab("?Sheet", 3)
      .pick("?MARITALSTATUS", "Married")
      .press("&OK");
  runForm(s, fw::InsertRecord);
  ASSERT_TRUE(s.ok()) << s.failure();
  const int dana = PRE.EmployeeID;
  ASSERT_TRUE(readEmp(dana));
  EXPECT_EQ(+PRE.TaxTable, 4);
  EXPECT_EQ(stateTable(dana), 21);

  addTaxTable(30, "CA", "Single");
  addTaxTable(31, "CA", "Married");
  db::clear(PRS);
  PRS.StateID = "CA";
  ASSERT_TRUE(db::add(PRS)) << rt::error();
  auto caTable = [](int emp) {
    PRES.EmployeeID = static_cast<std::uint16_t>(emp);
    PRES.StateID = "CA";
    return db::get(PRES.KEYEMPLOYEESTATE) ? int(PRES.TaxTable) : -1;
  };
  const struct {
    int emp, before, after;
    int caBefore, caAfter;   // -1: no California row
    const char* de4;         // the California certificate's filing status (none: no certificate)
  } cases[] = {{7, 20, 21, -1, -1, nullptr},
               {8, 0, 21, -1, -1, nullptr},
               {9, 22, 22, -1, -1, nullptr},
               {10, 20, 21, 30, 31, nullptr},
               {11, 20, 21, 30, 30, "Single"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.emp);
    ASSERT_TRUE(addEmp(c.emp, "Worker", "Wes", 1, [](PREMP_Record& e) {
      e.TaxTable = 3;
      e.TaxState = e.WCompState = e.LBState = e.UnempState = "OK";
      e.PayPeriods = 52;
    }));
    addEmpState(static_cast<std::uint16_t>(c.emp), "OK");
    PRES.TaxTable = static_cast<std::uint16_t>(c.before);
    ASSERT_TRUE(db::put(PRES));
    if (c.caBefore >= 0) {
      addEmpState(static_cast<std::uint16_t>(c.emp), "CA");
      PRES.TaxTable = static_cast<std::uint16_t>(c.caBefore);
      ASSERT_TRUE(db::put(PRES));
    }
    if (c.de4) {
      const db::OpenTables opened({&PRSC.file()});
      db::clear(PRSC.file());
      PRSC.EmployeeID = static_cast<std::uint16_t>(c.emp);
      PRSC.StateID = "CA";
      PRSC.FilingStatus = c.de4;
      ASSERT_TRUE(db::add(PRSC.file()));
    }
    ui::Script m;
    m.on("UpdatePREmp").tab("?Sheet", 3).pick("?MARITALSTATUS", "Married").press("&OK");
    runForm(m, fw::ChangeRecord, c.emp);
    std::string said;
    for (const auto& msg : m.messages()) said += msg.caption + ": " + msg.text + "\n";
    ASSERT_TRUE(m.ok()) << m.failure() << said;
    EXPECT_EQ(stateTable(c.emp), c.after);
    EXPECT_EQ(caTable(c.emp), c.caAfter);
  }
}

// Missouri's tables named after the state ("Missouri Single" begins with Married's letter): the row a
// married employee's address makes takes "Missouri Married", through the Qt widgets; it took the
// first table beginning with an M, the single one, and the marital status never moved it (both
// statuses seemed to take that table). On the widgets only; the lookup of a status's table by name
// runs headless in the next case and in ChildFormsTest's Missouri cases.
TEST_F(FormTest, AMarriedMissourisRowTakesTheMarriedTableWhateverTheTablesAreCalledOnTheQtWidgets) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  addTaxTable(61, "MO", "Missouri Single");
  addTaxTable(62, "MO", "Missouri Married");
  addTaxTable(63, "MO", "Missouri Head of Household");
  db::clear(PRS);
  PRS.StateID = "MO";
  PRS.Tax = 1;
  ASSERT_TRUE(db::add(PRS)) << rt::error();
  const struct {
    const char* status;
    int table;
  } cases[] = {{"Married", 62}, {"Single", 61}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    ui::Script s(ui::Script::Mode::Qt);
    s.on("UpdatePREmp")
        .type("?PRE:FirstName", "Dana")
        .type("?PRE:LastName", c.status)
        .type("?PRE:State", "MO")
        .tab("?Sheet", 3)
        .pick("?MARITALSTATUS", c.status)
        .press("&OK");
    runForm(s, fw::InsertRecord);
    ASSERT_TRUE(s.ok()) << s.failure();
    expectNewEmployeesStateTable(c.status, "MO", c.table);
  }
}

// The clerk renamed Missouri's married table past finding by name ("Joint"): the row a married
// employee's address makes takes the one table no other status is named for, and the form says so
// rather than giving him the Single table unsaid; a single employee's takes "Single" without a word.
TEST_F(FormTest, AMarriedMissourisRowOnARenamedTableIsMadeWithAWarning) {
  addTaxTable(61, "MO", "Single");
  addTaxTable(62, "MO", "Joint");
  addTaxTable(63, "MO", "Head of Household");
  db::clear(PRS);
  PRS.StateID = "MO";
  PRS.StateName = "Missouri";
  PRS.Tax = 1;
  ASSERT_TRUE(db::add(PRS)) << rt::error();
  const struct {
    const char* status;
    int table;
    bool warned;
  } cases[] = {{"Married", 62, true}, {"Single", 61, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    ui::Script s;
    s.on("UpdatePREmp")
        .type("?PRE:FirstName", "Dana")
        .type("?PRE:LastName", c.status)
        .tab("?Sheet", 3)
        .pick("?MARITALSTATUS", c.status)
        .tab("?Sheet", 1)
        .type("?PRE:State", "MO");
    if (c.warned) s.answer("Withholding Table", "OK");
    s.on("UpdatePREmp").press("&OK");
    runForm(s, fw::InsertRecord);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(s.shown("No withholding table of Missouri is named for the marital status (Married): the row takes the "
                      "Joint table, the one no other status is named for. Check it, or pick his table."),
              c.warned);
    expectNewEmployeesStateTable(c.status, "MO", c.table);
  }
}

TEST_F(FormTest, PayAndTaxSettingsChange) {
  ASSERT_TRUE(addEmp(7, "Brown", "Bea", 1, [](PREMP_Record& e) {
    e.TaxTable = 3;
    e.FICA = 2;
    e.TaxState = "UT";
  }));
  addEmpState(7, "UT");
  ASSERT_TRUE(co.open("PRLOCAL"));
  db::clear(PRLO);
  PRLO.LocalID = "SLC", PRLO.StateID = "UT";   // a locality the employee has no row of
  ASSERT_TRUE(db::add(PRLO));
  TRACKPREMIUM = 1;
  ui::Script s;
  s.on("UpdatePREmp")
      .tab("?Sheet", 3)
      .expect("?MARITALSTATUS", "Single")
      .expect("?LOC:FICA", "1")
      .pick("?MARITALSTATUS", "Married")
      .type("?PRE:RegularRate", "20")
      .expect("?PRE:OvertimeRate", "     30.0000")
      .type("?PRE:PremiumRate", "0.15")   // a tenth of a multiplier: 1.5 times the regular rate
      .type("?PRE:PayPeriods", "13")
      .answer("Non-Standard Pay Periods...", 1)
      .type("?PRE:WCompState", "ZZ")
      .answer("Invalid State ID", 1)
      .type("?PRE:WCompState", "UT")
      .type("?PRE:DefaultLocality1", "SLC")
      .answer("Invalid Locality ID", 1)
      .type("?PRE:DefaultLocality1", "")
      .press("&OK");
  runForm(s, fw::ChangeRecord, 7);
  ASSERT_TRUE(s.ok()) << s.failure();
  // each names the tab as it is captioned
  EXPECT_TRUE(s.shown("The state entered (ZZ) has not been set up for this employee.  To use this state, you must "
                      "first add the state to the State/Local Tab for this employee."));
  EXPECT_TRUE(s.shown("The locality entered (SLC) has not been set up for this employee.  To use this locality, "
                      "you must first add the locality to the State/Local Tab for this employee."));
  ASSERT_TRUE(readEmp(7));
  EXPECT_EQ(+PRE.TaxTable, 4);
  EXPECT_DOUBLE_EQ(+PRE.RegularRate, 20);
  EXPECT_DOUBLE_EQ(+PRE.OvertimeRate, 30);
  EXPECT_DOUBLE_EQ(+PRE.PremiumRate, 30);
  EXPECT_EQ(PRE.PayPeriods.value().toInt(), 13);
  EXPECT_EQ(PRE.WCompState.clip(), "UT");
  EXPECT_EQ(+PRE.FICA, 2);   // "both" kept while the check stays on
}

// The withholding state is one of the employee's states like the others: typed for a state he has no
// row of (on the State/Local tab, where its table and certificate are chosen), each is refused with
// the same message, the focus kept on it and no row made behind the clerk's back. A state he has a
// row of is taken.
TEST_F(FormTest, EveryStateFieldTakesOnlyAStateOfTheEmployeesRows) {
  ASSERT_TRUE(addEmp(7, "Brown", "Bea", 1, [](PREMP_Record& e) {
    e.TaxTable = 3;
    e.TaxState = e.WCompState = e.LBState = e.UnempState = "NJ";
    e.PayPeriods = 52;
  }));
  addEmpState(7, "NJ");
  addEmpState(7, "PA");
  for (const char* st : {"NJ", "NY", "PA"}) {
    db::clear(PRS);
    PRS.StateID = st;
    ASSERT_TRUE(db::add(PRS)) << rt::error();
  }
  const auto rowsOf7 = [] {
    std::string out;
    PRES.EmployeeID = 7;
    if (db::set(PRES.KEYEMPLOYEEID, PRES.KEYEMPLOYEEID))
      while (db::next(PRES.file()) && PRES.EmployeeID == 7) out += PRES.StateID.clip() + " ";
    return out;
  };
  for (const char* field : {"?PRE:TaxState", "?PRE:WCompState"}) {
    SCOPED_TRACE(field);
    ui::Script s;
    auto on = s.on("UpdatePREmp");
    on.tab("?Sheet", 3).type(field, "NY").answer("Invalid State ID", 1).expectFocus(field);
    on.type(field, "PA").press("&OK");
    runForm(s, fw::ChangeRecord, 7);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("The state entered (NY) has not been set up for this employee.  To use this state, you must "
                        "first add the state to the State/Local Tab for this employee."));
    EXPECT_EQ(rowsOf7(), "NJ PA ");
    ASSERT_TRUE(readEmp(7));
    EXPECT_EQ((std::string(field) == "?PRE:TaxState" ? PRE.TaxState : PRE.WCompState).clip(), "PA");
  }
}

// The payroll year of the form's figures is the current fiscal period's (the period the sign-on set,
// else the company's current one), not the calendar's: the fringe figures of that year show, each in its
// own column.
TEST_F(FormTest, PayrollYearIsTheCurrentFiscalPeriods) {
  for (const char* t : {"GLFISCAL", "SYSTEMS", "PRFRINGE", "PRPRIORF"}) ASSERT_TRUE(co.open(t)) << t;
  db::clear(PRF);
  PRF.FringeID = 3;
  PRF.Description = "Union Dues";
  ASSERT_TRUE(db::add(PRF)) << rt::error();
  db::clear(PRPF);
  PRPF.EmployeeID = 7;
  PRPF.FringeID = 3;
  PRPF.EarningsYear = 2019;
  PRPF.Quarter2User = rt::Decimal(30);
  PRPF.YearUser = rt::Decimal(30);
  ASSERT_TRUE(db::add(PRPF)) << rt::error();
  for (std::uint16_t period : {6, 7}) {
    db::clear(GLF);
    GLF.FiscalPeriod = period;
    GLF.StartDate = rt::date(period, 1, 2019);
    GLF.EndDate = rt::date(period + 1, 0, 2019);
    ASSERT_TRUE(db::add(GLF)) << rt::error();
  }
  db::clear(SYS);
  SYS.CurrentFiscalPeriod = rt::Decimal(7);
  ASSERT_TRUE(db::add(SYS)) << rt::error();
  ASSERT_TRUE(addEmp(7, "Brown", "Bea"));
  for (std::uint16_t signedOn : {7, 0}) {
    CURRENTFISCALPERIOD = signedOn;
    ui::Script s;
    s.on("UpdatePREmp").tab("?Sheet", 4).expect("?CURRENTYEAR", "2019")
        .expectRow("?FringeList", 1, "Union Dues|0.00|30.00|0.00|0.00|30.00").tab("?Sheet", 6)
        .expect("?CURRENTYEAR3", "2019").press("&Cancel");
    runForm(s, fw::ChangeRecord, 7);
    ASSERT_TRUE(s.ok()) << "period " << signedOn << ": " << s.failure();
  }
}

// A railroad employer (the company's payroll type 1) sees "Pay RUIA" on the FICA box and the two Tier II
// rows of the yearly federal figures; another company sees neither.
TEST_F(FormTest, RailroadEmployerSeesRuiaAndTierTwoFigures) {
  for (const char* t : {"SYSTEMS", "PRPRIOR", "NOTES"}) ASSERT_TRUE(co.open(t)) << t;
  ASSERT_TRUE(addEmp(7, "Brown", "Bea"));
  db::clear(PRP);
  PRP.EmployeeID = 7;
  PRP.EarningsYear = 2019;
  PRP.Q1Tier2EmpleUser = rt::Decimal::fromRaw(1245, 2);
  PRP.YTDTier2EmpleUser = rt::Decimal::fromRaw(1245, 2);
  ASSERT_TRUE(db::add(PRP)) << rt::error();
  db::clear(SYS);
  ASSERT_TRUE(db::add(SYS)) << rt::error();
  std::string ficaCaption;
  // (the notes' Print button: a moment inside the open form to read the FICA box's caption)
  suite::setMiscHandler([&](const suite::MiscCall& call) {
    if (call.entry == "LIMITPRINTNOTES") ficaCaption = ui::Window::current()->at("?LOC:FICA").text;
  });
  for (std::uint8_t railroad : {1, 0}) {
    db::clear(SYS);
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    SYS.PayrollType = railroad;
    ASSERT_TRUE(db::put(SYS)) << rt::error();
    ui::Script s;
    auto on = s.on("UpdatePREmp").tab("?Sheet", 5).expectRow("?FedList", 0, railroad ? "14" : "12");
    if (railroad) on.expectRow("?FedList", 13, "Tier II Employee Portion|0.00|12.45|0.00|0.00|0.00|12.45");
    on.tab("?Sheet", 8).press("?NotePrint").press("&Cancel");
    runForm(s, fw::ChangeRecord, 7);
    ASSERT_TRUE(s.ok()) << "railroad " << int(railroad) << ": " << s.failure();
    EXPECT_EQ(ficaCaption, railroad ? "Pay RUIA" : "Pay FICA (Soc Sec && Medicare)");
  }
}

TEST_F(FormTest, ViewModeOpensNothingAndTheExecutiveRuleGuardsTheForm) {
  ASSERT_TRUE(addEmp(8, "Exec", "Eve", 1, [](PREMP_Record& e) { e.Executive = 1; }));
  EXECPR = 1;
  int deductionCalls = 0;
  cvnpr::RegisterExport("UpdatePREmployeeDeduction", "", [&] { ++deductionCalls; });
  ui::Script s;
  s.on("UpdatePREmp").tab("?Sheet", 4).key(ui::Key::Insert).tab("?Sheet", 1).type("?PRE:FirstName", "Changed").press("&OK");
  runForm(s, fw::ViewRecord, 8);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCancelled);   // view answers cancelled even after OK
  EXPECT_EQ(deductionCalls, 0);
  ASSERT_TRUE(readEmp(8));
  EXPECT_EQ(PRE.FirstName.clip(), "Eve");
  // Without the executive right the form opens on an executive for no request but insert, whoever
  // calls it.
  EXECPR = 0;
  for (int request : {fw::ChangeRecord, fw::DeleteRecord, fw::ViewRecord}) {
    ui::Script s2;
    runForm(s2, request, 8);
    ASSERT_TRUE(s2.ok()) << s2.failure();   // no window waited for a step
    EXPECT_TRUE(s2.shown("User ABC is not authorized to")) << request;
    EXPECT_EQ(GLOBALRESPONSE, fw::RequestCancelled);
    EXPECT_TRUE(readEmp(8));
  }
  cvnpr::RegisterExport("UpdatePREmployeeDeduction", "", {});
}

TEST_F(FormTest, WizardWalksTheVisibleTabsAndSavesOnFinish) {
  USR.UserID = "ABC";
  ASSERT_TRUE(db::get(USR.KEYUSERID));
  USR.EmployeeTabs = "11110011111111111111";   // Federal and State/Local hidden
  ASSERT_TRUE(db::put(USR));
  ASSERT_TRUE(rt::putIni("Tessaly Corvane", "PREmpEntryWizard", "1", co.folder() + "/CVSetup.ini"));
  ui::Script s;
  auto on = s.on("UpdatePREmp");
  on.expect("?OK", "&Finish").expect("?TABTITLE", "General").type("?PRE:FirstName", "Wendy").type("?PRE:LastName",
                                                                                                  "Wiz");
  on.press("?Next").press("?Next").press("?Next").expect("?TABTITLE", "Deductions/Fringes");
  on.press("?Next").expect("?TABTITLE", "Documents/User");   // 5 and 6 are skipped
  on.press("?Back").expect("?TABTITLE", "Deductions/Fringes");
  on.press("?Next").press("?Next").press("?Next").press("?Next").expect("?TABTITLE", "Attachments");
  on.press("&Finish").answer("Change Tax State?", "&Accept");
  runForm(s, fw::InsertRecord);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
  ASSERT_TRUE(readEmp(PRE.EmployeeID));
  EXPECT_EQ(PRE.LastName.clip(), "Wiz");
  EXPECT_EQ(rt::getIni("Tessaly Corvane", "PREmpEntryWizard", "", co.folder() + "/CVSetup.ini"), "1");
}

TEST_F(FormTest, HelpTopicPerTabAndSpellCheck) {
  ASSERT_TRUE(addEmp(9, "Help", "Hal"));
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scoped(launcher);
  HELPNAME = co.folder() + "/help/cvn.chm";
  ui::Script s;
  s.on("UpdatePREmp")
      .tab("?Sheet", 9)
      .press("&Help")
      .tab("?Sheet", 3)
      .press("&Help")
      .tab("?Sheet", 1)
      .type("?PRE:Address1", "12 Mian Street")
      .key(ui::Key::F7, "?PRE:Address1")
      .popup("Main")
      .answer("Spelling", 1)
      .expect("?PRE:Address1", "12 Main Street")
      .press("&Cancel").answer("Confirm Cancel", "&Yes");
  runForm(s, fw::ChangeRecord, 9);
  ASSERT_TRUE(s.ok()) << s.failure();
  auto req = launcher.requests();
  ASSERT_EQ(req.size(), 2u);
  EXPECT_EQ(req[0].file, "file://" + co.folder() + "/help/html/PR_Employees.htm#pr_dependents_tab");
  EXPECT_EQ(req[1].file, "file://" + co.folder() + "/help/html/PR_Employees.htm#pr_rates_tab");
  EXPECT_TRUE(s.shown("The spelling check is complete."));
}

TEST_F(FormTest, AccrualSettingsTravelToTheAccrualFormAndBack) {
  ASSERT_TRUE(co.open("PRPRIOR"));
  ASSERT_TRUE(co.open("SYSTEMS"));
  ASSERT_TRUE(addEmp(11, "Vale", "Val", 1, [](PREMP_Record& e) {
    e.PayPeriods = 52;
    e.VacType = "H";
    e.VacRate = 8;
    e.VacFrequency = rt::Decimal(1);
    e.VacInterval = "Pay Period";
    e.SickRate = 1.5;
    e.SickLimit = rt::Decimal::fromDouble(40.1234, 4);
  }));
  std::vector<std::string> described;
  bool save = false;
  cvnpr::RegisterExport("UpdateVacation", "", [&] {
    for (const auto& r : cvnpr::AccrualQueue) described.push_back(r.AQDESCRIPTION);
    cvnpr::AccrualQueue[0].AQRATE = 4;
    cvnpr::AccrualYearQueue[0].AYQSICKHOURS = rt::Decimal(12);
    cvnpr::AccrualSaved = save ? 1 : 0;
  });
  for (bool saving : {false, true}) {
    save = saving;
    described.clear();
    ui::Script s;
    s.on("UpdatePREmp").tab("?Sheet", 3).press("?Accruals").press("&OK");
    runForm(s, fw::ChangeRecord, 11);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(described, (std::vector<std::string>{"8 Hours per Pay Period", "1.5 Dollars per ", "No Accrual Defined"}));
    ASSERT_TRUE(readEmp(11));
    EXPECT_DOUBLE_EQ(+PRE.VacRate, saving ? 4 : 8);
    EXPECT_EQ(PRE.SickLimit.value().toString(), "40.1234");   // four places survive the exchange
    PRP.EmployeeID = 11;
    PRP.EarningsYear = static_cast<std::uint16_t>(rt::year(rt::today()));
    ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));   // made by the button even when the accrual form cancels
    EXPECT_EQ(PRP.YTDSickHoursUser.value().toInt(), saving ? 12 : 0);
  }
  cvnpr::RegisterExport("UpdateVacation", "", UpdateVacation);   // the real form again
}

TEST_F(FormTest, EmailGoesToTheAddressChosen) {
  ASSERT_TRUE(addEmp(12, "Mail", "Mo", 1, [](PREMP_Record& e) {
    e.Email = "mo.example.com";
    e.Email2 = "mo@example.com";
  }));
  ui::Script s;
  s.on("UpdatePREmp").press("?SendEmail").press("&Cancel");
  runForm(s, fw::ChangeRecord, 12);
  ASSERT_TRUE(s.ok()) << s.failure();
  auto calls = suite::miscCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text, "Email to Mo Mail <mo@example.com>");
}

// The default cost code is one of the default job's cost lines, or without a job a cost code of the
// company: a code typed that is neither opens the picker (a choice replaces it, a cancel keeps what
// was typed), and a code picked with the button is stored as the cost line's code and type.
TEST_F(FormTest, DefaultCostCodeIsLookedUp) {
  for (const char* t : {"JCHEADER", "JCCOST", "JCCODE"}) ASSERT_TRUE(co.open(t)) << t;
  COSTCODELEN = 5;
  db::clear(JCH);
  JCH.JobID = "100";
  ASSERT_TRUE(db::add(JCH));
  db::clear(JCC);
  JCC.RecordID = "100       01000     L   ", JCC.JobID = "100", JCC.CostCode = "01000L";
  ASSERT_TRUE(db::add(JCC));
  db::clear(JCD);
  JCD.CostCode = "02000";
  ASSERT_TRUE(db::add(JCD));
  struct Case {
    const char* job;
    const char* typed;      // blank: the "..." button instead
    const char* picker;     // the picker that opens, "" none
    bool choose;            // the picker's first row chosen, else cancelled
    const char* saved;      // the stored cost code; null: the form was cancelled
  } cases[] = {
      {"100", "09999", "BROWSEJCCOST", true, "01000L"},   // not a cost line of the job
      {"100", "01000L", "", false, "01000L"},             // a cost line of the job
      {"100", "", "BROWSEJCCOST", true, "01000L"},        // the button
      {"", "02000", "", false, "02000L"},                  // a cost code: the type letter added
      {"", "07777M", "BROWSEJCCODE", false, nullptr},      // no such code: the typed text stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.job) + " " + c.typed);
    ASSERT_TRUE(readEmp(7) || addEmp(7, "Brown", "Bea"));
    ASSERT_TRUE(readEmp(7));
    PRE.DefaultJob = c.job, PRE.DefaultCostCode = "", PRE.PayPeriods = 52;
    ASSERT_TRUE(db::put(PRE.file()));
    ui::Script s;
    ui::Script::On form = s.on("UpdatePREmp").tab("?Sheet", 3);
    if (*c.typed) form.type("?PRE:DefaultCostCode", c.typed);
    else form.press("?LookupCostCode");
    if (*c.picker) {
      if (c.choose) s.on(c.picker).choose("?List", 1).press("?Select");
      else s.on(c.picker).close();
    }
    ui::Script::On back = s.on("UpdatePREmp");
    if (c.saved) {
      back.expect("?PRE:DefaultCostCode", c.saved).press("&OK");
    } else {
      back.expect("?PRE:DefaultCostCode", "07777").expectFocus("?PRE:DefaultCostCode").press("&Cancel").answer("Confirm Cancel", "&Yes");
    }
    runForm(s, fw::ChangeRecord, 7);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(s.stepsLeft(), 0u);
    ASSERT_TRUE(readEmp(7));
    EXPECT_EQ(PRE.DefaultCostCode.clip(), c.saved ? c.saved : "");
  }
}

TEST(EmployeeTexts, FormatsAndAccrualWords) {
  EXPECT_EQ(EDITPHONENUM("801.555.1234 ext 12"), "(801) 555-1234 x12");
  EXPECT_EQ(EDITPHONENUM("5551234"), "555-1234");
  EXPECT_EQ(EDITZIPCODE("k1a0b1"), "K1A 0B1");
  EXPECT_FALSE(suite::ZipCodeValid("8410"));
  EXPECT_FALSE(suite::EmailValid("a@@b.c"));
  EXPECT_EQ(cvnpr::DescribeAccrual(8, "Hour", 1, "Pay Period"), "8 Hours per Pay Period");
  EXPECT_EQ(cvnpr::DescribeAccrual(1, "Hour", 40, "Hour"), "1 Hour every 40 Hours");
  EXPECT_EQ(cvnpr::DescribeAccrual(2.5, "Dollar", 2, "Month"), "2.5 Dollars every 2 Months");
  EXPECT_EQ(cvnpr::DescribeAccrual(0, "Hour", 1, "Week"), "No Accrual Defined");
  EXPECT_EQ(suite::MisspelledWords("the quick brwn fox"), std::vector<std::string>{"brwn"});
}

}  // namespace
}  // namespace emptest
