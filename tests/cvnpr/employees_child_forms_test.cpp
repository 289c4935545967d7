// The employee form's child forms as a clerk works them: the state and locality forms, dependents,
// history entries with the OSHA print, documents, the accrual rules and direct deposit, each with its
// refusals (the entries kept) and the rows it writes.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cvnpr/employees/child_forms.h"
#include "cvnpr/employees/employee_form.h"
#include "cvnpr/employees/employee_save.h"
#include "cvnpr/setup/new_company.h"
#include "platform/framework/window_manager.h"
#include "platform/gross/certificates.h"
#include "platform/rt/datetime.h"
#include "platform/rt/picture.h"
#include "platform/suite/letter_case.h"
#include "platform/ui/events.h"
#include "tests/cvnpr/employees_fixture.h"

namespace emptest {
namespace {

class ChildFormsTest : public EmployeesTest {
 protected:
  void SetUp() override {
    EmployeesTest::SetUp();
    for (const char* t : {"PREMP", "PREMPS", "PREMPL", "PREMPDEP", "PREMPHST", "EXPIRE", "PRDDEP", "PRTAXTBL",
                          "PRTAXITM", "PRSTATE", "PRLOCAL", "PRPRIORS", "PRPRIORL", "PRLIMITS", "SYSTEMS"})
      ASSERT_TRUE(co.open(t)) << t;
    cvnpr::CURRENTYEAR = static_cast<std::uint16_t>(rt::year(rt::today()));
    COUNTRY.clear();
    for (const auto& e : cvnpr::Exports())
      if (e.name == "BrowsePRLocal" || e.name == "PrintOSHAForm301") kept.push_back(e);
  }
  void TearDown() override {
    // The procedures a test stood in for are the module's own again.
    if (kept.empty() || kept.back().name != "PrintOSHAForm301") cvnpr::RegisterExport("PrintOSHAForm301", "", {});
    for (const auto& e : kept) cvnpr::RegisterExport(e.name, e.caption, e.run);
    EmployeesTest::TearDown();
  }
  std::vector<cvnpr::ExportedProcedure> kept;
  // A table a state's tax can be figured by: a bracket line, or a Utah table its formula's rate.
  // `lines` false: a table without either.
  static void addTaxTable(std::uint16_t id, const char* state, const char* name, bool lines = true) {
    db::clear(PRTT);
    PRTT.TableID = id;
    PRTT.StateID = state;
    PRTT.TableName = name;
    const bool utah = std::string(state) == "UT";
    if (lines && utah) PRTT.GAPercent1 = rt::Decimal::fromDouble(4.5, 2);
    ASSERT_TRUE(db::add(PRTT)) << rt::error();
    if (!lines || utah) return;
    db::clear(PRTI);
    ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
    PRTI.TableID = id;
    PRTI.Rate = 5;
    ASSERT_TRUE(db::add(PRTI)) << rt::error();
  }
  static void addState(const char* id, const char* name, std::uint8_t tax) {
    db::clear(PRS);
    ASSERT_TRUE(db::primeAutoNumber(PRS.KEYRECORDID));
    PRS.StateID = id;
    PRS.StateName = name;
    PRS.Tax = tax;
    ASSERT_TRUE(db::add(PRS)) << rt::error();
  }
  static std::uint32_t addEmpState(std::uint16_t emp, const char* state, std::uint16_t table) {
    db::clear(PRES);
    EXPECT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = emp;
    PRES.StateID = state;
    PRES.TaxTable = table;
    EXPECT_TRUE(db::add(PRES)) << rt::error();
    return PRES.RecordID;
  }
  static std::uint16_t taxTableId(const char* state, const char* name) {
    db::clear(PRTT);
    if (db::set(PRTT.file()))
      while (db::next(PRTT))
        if (PRTT.StateID.clip() == state && PRTT.TableName.clip() == name) return PRTT.TableID;
    return 0xFFFF;
  }
  // Runs a form for a request with the row its caller would put in the buffer (prime runs on the
  // form's thread).
  static void runChild(ui::Script& s, void (*form)(), int request, const std::function<void()>& prime) {
    s.run([&] {
      prime();
      GLOBALREQUEST = request;
      form();
    });
  }
  // The employee's state row `row` as the employee form hands it to a change.
  static std::function<void()> stateRowOf(std::uint16_t emp, std::uint32_t row) {
    return [emp, row] {
      PRE.EmployeeID = emp;
      db::get(PRE.KEYEMPLOYEEID);
      PRES.RecordID = row;
      db::get(PRES.KEYRECORDID);
    };
  }
  // The employee the employee form holds, whose Withholding State the state form reads, in the buffer
  // of the state form's thread: the priming of a new state row of his.
  static std::function<void()> newStateRowOf(std::uint16_t id) {
    PRE.EmployeeID = id;
    EXPECT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    return [held = PRE.record(), id] {
      PRE.record() = held;
      newRowOf(PRES, id);
    };
  }
  // Whether the employee keeps a certificate of `state` (left in the PRSC buffer).
  static bool certificateKept(std::uint16_t id, const char* state) {
    PRSC.EmployeeID = id;
    PRSC.StateID = state;
    return db::get(PRSC.KEYEMPLOYEESTATE);
  }
  // A new row of a child table, primed by the calling list with its employee.
  template <class B>
  static void newRowOf(B& buffer, std::uint16_t emp) {
    db::clear(buffer);
    buffer.EmployeeID = emp;
    fw::primedByCaller(buffer.file());
  }
};

// ---- employee state ------------------------------------------------------------------------------------

TEST_F(ChildFormsTest, StateFormNumbersUtahTablesOnceAndTakesTheOneMatchingTheFederalTable) {
  addTaxTable(1, "US", "Single");
  addTaxTable(2, "US", "Married");
  addTaxTable(0, "UT", "Single");
  addTaxTable(0, "UT", "Married");
  addState("UT", "Utah", 1);
  ASSERT_TRUE(addEmp(1, "Ute", "Una", 1, [](PREMP_Record& e) { e.TaxTable = 1; }));
  ASSERT_TRUE(addEmp(2, "Other", "Otto", 1, [](PREMP_Record& e) { e.TaxTable = 9; }));
  const std::uint32_t single = addEmpState(1, "UT", 0), other = addEmpState(2, "UT", 7);
  for (int pass = 0; pass < 2; ++pass) {
    ui::Script s;
    s.on("UpdatePREmployeeStateTax").expect("?PRS:StateName", "Utah").press("OK");
    runChild(s, UpdatePREmployeeStateTax, fw::ChangeRecord, [&] {
      PRE.EmployeeID = 1;
      db::get(PRE.KEYEMPLOYEEID);
      PRES.RecordID = single;
      db::get(PRES.KEYRECORDID);
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(taxTableId("UT", "Single"), 3);   // the next free numbers, single first
    EXPECT_EQ(taxTableId("UT", "Married"), 4);
    PRES.RecordID = single;
    ASSERT_TRUE(db::get(PRES.KEYRECORDID));
    EXPECT_EQ(PRES.TaxTable, 3);
  }
  // An employee on neither federal table keeps the Utah table that was set.
  ui::Script s;
  s.on("UpdatePREmployeeStateTax").press("OK");
  runChild(s, UpdatePREmployeeStateTax, fw::ChangeRecord, [&] {
    PRE.EmployeeID = 2;
    db::get(PRE.KEYEMPLOYEEID);
    PRES.RecordID = other;
    db::get(PRES.KEYRECORDID);
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  PRES.RecordID = other;
  ASSERT_TRUE(db::get(PRES.KEYRECORDID));
  EXPECT_EQ(PRES.TaxTable, 7);
}

// The state's unemployment wages paid before the program kept the employee's checks are kept on his
// state row with their year, for his wage base of that year. Through the Qt widgets, with the payroll
// year 2026: an amount below 0 is refused, and so is a year before 1900 or after the payroll year (wages
// before the program are never paid in a year to come), and wages without their year (they would count
// in no wage base); each by name, the focus on the entry, what was typed kept.
TEST_F(ChildFormsTest, StateFormKeepsTheUnemploymentWagesPaidBeforeTheProgram) {
  addState("TX", "Texas", 0);
  ASSERT_TRUE(addEmp(1, "Tex", "Ty"));
  cvnpr::CURRENTYEAR = 2026;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  struct Bad {
    const char* wages;
    const char* year;
    const char* focus;
    const char* said;
  } const bad[] = {
      {"-5000", "2026", "?PRES:PriorUnempWages",
       "The Unemp. Wages Before the Program cannot be less than 0 (-5000.00).|Please enter 0 or more."},
      {"6000", "0", "?PRES:PriorUnempYear",
       "The Unemp. Wages Before the Program (6000.00) need the Year they were paid: without it they count in no "
       "wage base.|Please enter the year, from 1900 to 2026."},
      {"6000", "1899", "?PRES:PriorUnempYear",
       "The Year of the Unemp. Wages Before the Program (1899) cannot be before 1900.|Please enter the year the "
       "wages were paid, from 1900 to 2026."},
      {"6000", "2999", "?PRES:PriorUnempYear",
       "The Year of the Unemp. Wages Before the Program (2999) cannot be after the current payroll year, 2026.|"
       "Please enter the year the wages were paid, from 1900 to 2026."},
      {"6000", "2027", "?PRES:PriorUnempYear",
       "The Year of the Unemp. Wages Before the Program (2027) cannot be after the current payroll year, 2026.|"
       "Please enter the year the wages were paid, from 1900 to 2026."},
  };
  ui::Script s(ui::Script::Mode::Qt);
  auto on = s.on("UpdatePREmployeeStateTax").type("?PRES:StateID", "TX");
  for (const Bad& b : bad)
    on.type("?PRES:PriorUnempWages", b.wages)
        .type("?PRES:PriorUnempYear", b.year)
        .press("OK")
        .answer("Invalid Amount", "OK")
        .expectFocus(b.focus)
        .expect("?PRES:PriorUnempYear", std::string(b.year) == "0" ? "    " : b.year);
  on.type("?PRES:PriorUnempWages", "6000")
      .type("?PRES:PriorUnempYear", "2026")
      .snapshot((std::filesystem::temp_directory_path() / "cvn_employee_state_prior_wages.png").string())
      .press("OK");
  runChild(s, UpdatePREmployeeStateTax, fw::InsertRecord, newStateRowOf(1));
  ASSERT_TRUE(s.ok()) << s.failure();
  for (const Bad& b : bad) EXPECT_TRUE(s.shown(b.said)) << b.said;
  PRES.EmployeeID = 1;
  PRES.StateID = "TX";
  ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
  EXPECT_EQ(PRES.PriorUnempWages.value().toString(2), "6000.00");
  EXPECT_EQ(int(PRES.PriorUnempYear), 2026);
}

// A married Missourian's new row through the Qt widgets, Missouri's tables named after the state
// ("Missouri Single" begins with Married's letter): it opens on "Missouri Married", saying so. The MO
// W-4C, a yes or no, is a check box captioned as the form captions it; ticked, it is kept as 1. A
// Washington row offers no withholding certificate, saying why (Washington withholds no income tax),
// and keeps none.
// Pictures of both for a look by eye.
TEST_F(ChildFormsTest, StateFormTakesMissourisMarriedTableAndItsAffidavitAndOffersWashingtonNoCertificate) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ASSERT_TRUE(co.open(PRSC.file()));
  addTaxTable(1, "US", "Single");
  addTaxTable(2, "US", "Married");
  addState("MO", "Missouri", 1);
  addTaxTable(61, "MO", "Missouri Single");
  addTaxTable(62, "MO", "Missouri Married");
  addTaxTable(63, "MO", "Missouri Head of Household");
  addState("WA", "Washington", 0);
  ASSERT_TRUE(addEmp(1, "Show", "Mo", 1, [](PREMP_Record& e) {
    e.TaxTable = 2;
    e.TaxState = "MO";
  }));
  const auto moPng = std::filesystem::current_path() / "cvn_state_missouri_married_qt.png";
  const auto waPng = std::filesystem::current_path() / "cvn_state_washington_qt.png";
  std::filesystem::remove(moPng);
  std::filesystem::remove(waPng);
  ui::Script mo(ui::Script::Mode::Qt);
  mo.on("UpdatePREmployeeStateTax")
      .type("?PRES:StateID", "MO")
      .expect("?TaxTableList", "Missouri Married")
      .expect("?TableNote", "The marital status (Married) takes the Missouri Married table.")
      .expectState("?CertGroup", true, true)
      .expectState("?CERT:Allowances2", false, true)
      .expectState("?CERT:Allowances2:Prompt", false, true)
      .expectState("?CERT:Allowances2:Check", true, true)   // captioned "MO W-4C: Resident Working Elsewhere"
      .expect("?CERT:Allowances2:Check", "0")
      .expectWhole("?CERT:Allowances2:Check")
      .check("?CERT:Allowances2:Check")
      .snapshot(moPng.string())
      .press("OK");
  runChild(mo, UpdatePREmployeeStateTax, fw::InsertRecord, newStateRowOf(1));
  ASSERT_TRUE(mo.ok()) << mo.failure();
  PRES.EmployeeID = 1;
  PRES.StateID = "MO";
  ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
  EXPECT_EQ(PRES.TaxTable, 62);
  ASSERT_TRUE(certificateKept(1, "MO"));
  EXPECT_EQ(long(PRSC.Allowances2), 1);

  ui::Script wa(ui::Script::Mode::Qt);
  wa.on("UpdatePREmployeeStateTax")
      .type("?PRES:StateID", "WA")
      .expect("?CertNote", "Washington withholds no income tax: there is no withholding certificate of it to keep.")
      .expectWhole("?CertNote")
      .expectState("?CERT:Exempt", false, true)
      .expectState("?CERT:AdditionalWithholding", false, true)
      .type("?PRES:AdditionalState", "0")
      .snapshot(waPng.string())
      .press("OK");
  runChild(wa, UpdatePREmployeeStateTax, fw::InsertRecord, newStateRowOf(1));
  ASSERT_TRUE(wa.ok()) << wa.failure();
  PRES.EmployeeID = 1;
  PRES.StateID = "WA";
  EXPECT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
  EXPECT_FALSE(certificateKept(1, "WA"));
  EXPECT_TRUE(std::filesystem::exists(moPng));
  EXPECT_TRUE(std::filesystem::exists(waPng));
}

// Missouri's tables as a company made from nothing takes them ("Single", "Married", "Head of
// Household") and as its clerk renamed them: a new Missouri row of a married (or single) employee
// takes his status's table by its name ("Married Filing Jointly"; the MO W-4's own wording, where
// "Single or Married Spouse Works" is the single table); a married table renamed past finding ("Joint")
// is the one table no other status is named for, which the row takes saying so, not the Single
// table unsaid. The MO W-4's "Spouse Does Not Work" takes the table named "Married", which the checks
// look for by that name: renamed, the note says the checks are refused until one is named so.
TEST_F(ChildFormsTest, StateFormFindsMissourisTableOfTheStatusOnCarriedAndRenamedTables) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ASSERT_TRUE(co.open(PRSC.file()));
  addTaxTable(1, "US", "Single");
  addTaxTable(2, "US", "Married");
  addState("MO", "Missouri", 1);
  ASSERT_TRUE(addEmp(1, "Wed", "Mo", 1, [](PREMP_Record& e) { e.TaxTable = 2; }));
  ASSERT_TRUE(addEmp(2, "Sole", "Mo", 1, [](PREMP_Record& e) { e.TaxTable = 1; }));
  const std::string warned = "No table is named Married: Joint taken. Check it.";
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> renamed;   // carried name, the clerk's
    int emp;
    const char* status;   // the MO W-4's filing status picked ("" none)
    const char* shown;    // the table the new row shows
    std::string note;
    std::string said = "";   // the warning's message
  } const cases[] = {
      {"made from nothing, married", {}, 1, "", "Married", "The marital status (Married) takes the Married table."},
      {"made from nothing, single", {}, 2, "", "Single", "The marital status (Single) takes the Single table."},
      {"renamed as filed", {{"Married", "Married Filing Jointly"}}, 1, "", "Married Filing Jointly",
       "The marital status (Married) takes the Married Filing Jointly table."},
      {"the MO W-4's words, married",
       {{"Single", "Single or Married Spouse Works"}, {"Married", "Married Spouse Does Not Work"}}, 1, "",
       "Married Spouse Does Not Work", "The marital status (Married) takes the Married Spouse Does Not Work table."},
      {"the MO W-4's words, single",
       {{"Single", "Single or Married Spouse Works"}, {"Married", "Married Spouse Does Not Work"}}, 2, "",
       "Single or Married Spouse Works", "The marital status (Single) takes the Single or Married Spouse Works table."},
      {"renamed past finding", {{"Married", "Joint"}}, 1, "", "Joint", warned,
       "No withholding table of Missouri is named for the marital status (Married): the row takes the Joint table, "
       "the one no other status is named for. Check it, or pick his table."},
      {"renamed, the certificate's status", {{"Married", "Joint"}}, 1, "Spouse Does Not Work", "Joint",
       "No table is named Married, which the MO W-4 status takes: checks refused.",
       "The MO W-4's Filing Status \"Spouse Does Not Work\" takes the Married table, and Missouri has no table of "
       "that name: his checks are refused until one is named so in State Setup."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // the state's tables as State Setup adds them for a company made from nothing, then the clerk's names
    db::clear(PRTT);
    while (db::set(PRTT.file()) && [] {
      while (db::next(PRTT))
        if (PRTT.StateID.clip() == "MO") return true;
      return false;
    }())
      ASSERT_TRUE(db::del(PRTT));
    bool added = false;
    std::string error;
    ASSERT_TRUE(cvnpr::AddPublishedStateTables("MO", 2026, added, error)) << error;
    ASSERT_TRUE(added);
    for (const auto& [carried, clerks] : c.renamed) {
      const std::uint16_t id = taxTableId("MO", carried);
      ASSERT_NE(id, 0xFFFF) << carried;
      PRTT.TableID = id;
      ASSERT_TRUE(db::get(PRTT.KEYTABLEID));
      PRTT.TableName = clerks;
      ASSERT_TRUE(db::put(PRTT));
    }
    // the warning on the Qt widgets, with a picture for a look by eye
    const bool qt = c.note == warned || *c.status;
    ui::Script s(qt ? ui::Script::Mode::Qt : ui::Script::Mode::Headless);
    auto on = s.on("UpdatePREmployeeStateTax").type("?PRES:StateID", "MO");
    const bool fellBack = std::string(c.shown) == "Joint";   // the married table renamed past finding
    if (fellBack) on.answer("Withholding Table", "OK");
    if (*c.status) on.pick("?CERT:FilingStatus", c.status).answer("Withholding Table", "OK");
    on.expect("?TaxTableList", c.shown).expect("?TableNote", c.note);
    if (qt)
      on.expectWhole("?TableNote")
          .snapshot((std::filesystem::current_path() /
                     (std::string("cvn_state_missouri_renamed") + (*c.status ? "_certificate" : "") + "_qt.png"))
                        .string());
    on.press("OK");
    runChild(s, UpdatePREmployeeStateTax, fw::InsertRecord, newStateRowOf(static_cast<std::uint16_t>(c.emp)));
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(s.messages().size(), (fellBack ? 1u : 0u) + (*c.status ? 1u : 0u));
    if (!c.said.empty()) EXPECT_TRUE(s.shown(c.said));
    PRES.EmployeeID = static_cast<std::uint16_t>(c.emp);
    PRES.StateID = "MO";
    ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
    EXPECT_EQ(PRES.TaxTable, taxTableId("MO", c.shown));
    ASSERT_TRUE(db::del(PRES));
    PRSC.EmployeeID = static_cast<std::uint16_t>(c.emp);
    PRSC.StateID = "MO";
    if (db::get(PRSC.KEYEMPLOYEESTATE)) ASSERT_TRUE(db::del(PRSC));
  }
}

// The other states whose rows take the table of the marital status, on their carried names and as a
// clerk may rename them: Alabama's "Married Filing Separately" stands before a married table renamed
// "Married Filing Jointly" and is not it; a head of household takes Alabama's and Mississippi's "Head
// of Family"; Mississippi's "Married Both Working" is no married table; West Virginia's tables name no
// status, so none is taken by name and nothing is said (the state form proposes none).
TEST_F(ChildFormsTest, TheTableOfAStatusIsFoundByNameInEveryStatesWords) {
  using How = cvnpr::StatusTableChoice::How;
  struct Case {
    const char* state;
    std::vector<const char*> tables;   // in key order
    const char* status;
    const char* taken;
    How how;
    bool warned;
  } const cases[] = {
      {"AL", {"Zero", "Single", "Married Filing Separately", "Married", "Head of Family"}, "Married", "Married",
       How::kNamed, false},
      {"AL", {"Zero", "Single", "Married Filing Separately", "Married Filing Jointly", "Head of Family"}, "Married",
       "Married Filing Jointly", How::kNamed, false},
      {"AL", {"Zero", "Single", "Married Filing Separately", "Married", "Head of Family"}, "Head of Household",
       "Head of Family", How::kNamed, false},
      {"MS", {"Single", "Married Both Working", "Married Filing Jointly", "Head of Family"}, "Married Step 2",
       "Married Filing Jointly", How::kNamed, false},
      {"OK", {"Single", "Joint"}, "Married", "Joint", How::kLeftOver, true},
      {"WV", {"Two Earners", "One Earner"}, "Married", "Two Earners", How::kGuessed, false},
  };
  std::uint16_t next = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + c.status + " " + c.taken);
    db::clear(PRTT);
    while (db::set(PRTT.file()) && db::next(PRTT)) ASSERT_TRUE(db::del(PRTT));
    for (const char* name : c.tables) addTaxTable(next++, c.state, name);
    const cvnpr::StatusTableChoice choice = cvnpr::StateTableOfStatus(c.state, c.status);
    EXPECT_EQ(choice.table, taxTableId(c.state, c.taken));
    EXPECT_EQ(choice.how, c.how);
    EXPECT_EQ(cvnpr::StatusTableWarning(c.state, c.status, choice).empty(), !c.warned);
  }
}

TEST_F(ChildFormsTest, StateFormNeedsATaxTableWhereTheStateWithholds) {
  addState("CA", "California", 1);
  addState("TX", "Texas", 0);
  addTaxTable(5, "CA", "CA Single");
  addTaxTable(6, "CA", "CA Married");
  addTaxTable(7, "NY", "NY Single");
  ASSERT_TRUE(addEmp(1, "Cal", "Cy"));
  struct Case {
    const char* state;
    const char* country;
    bool refused;
  } const cases[] = {{"CA", "", true}, {"TX", "", false}, {"CA", "Canada", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + c.country);
    COUNTRY = c.country;
    ui::Script s;
    auto on = s.on("UpdatePREmployeeStateTax").type("?PRES:StateID", c.state).type("?PRES:AdditionalState", "12.50");
    if (*c.country)
      on.expect("?PRES:StateID:Prompt", "Province").expectState("?TaxTableList", false, true)
          .expectState("?PRES:TotalExemptAmount", true, true);
    if (c.refused) {
      on.press("OK")
          .answer("Required Field Missing", "OK")
          .expectFocus("?TaxTableList")
          .expect("?PRES:AdditionalState", "       12.50")   // the entries are kept
          .pick("?TaxTableList", "CA Married");
    }
    on.press("OK");
    runChild(s, UpdatePREmployeeStateTax, fw::InsertRecord, [] { newRowOf(PRES, 1); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(s.shown("You must select a tax table from the drop-down list box."), c.refused);
    PRES.EmployeeID = 1;
    PRES.StateID = c.state;
    ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
    EXPECT_EQ(PRES.TaxTable, c.refused ? 6 : 0);
    EXPECT_EQ(PRES.AdditionalState.value().toString(), "12.5");
    ASSERT_TRUE(db::del(PRES));
  }
}

// A state row added on the State/Local tab takes the state's table of the employee's marital status
// where the state keeps one per status (a married Oklahoma employee: "Married", not the first table),
// a state with one table that table, and the table a certificate's filing status takes when the status
// is picked; the note beside the list says which; the clerk may pick another.
TEST_F(ChildFormsTest, StateFormProposesTheTableOfTheEmployeesMaritalStatus) {
  addTaxTable(1, "US", "Single");
  addTaxTable(2, "US", "Married");
  addTaxTable(3, "US", "Married Step 2");
  addState("OK", "Oklahoma", 1);
  addState("KY", "Kentucky", 1);
  addTaxTable(20, "OK", "Single");
  addTaxTable(21, "OK", "Married");
  addTaxTable(30, "KY", "Kentucky");
  addState("CA", "California", 1);
  addTaxTable(40, "CA", "Single");
  addTaxTable(41, "CA", "Married");
  addTaxTable(42, "CA", "Head of Household");
  ASSERT_TRUE(co.open(PRSC.file()));
  struct Case {
    int emp;
    std::uint16_t federal;
    const char* state;
    const char* shown;      // what the table list shows once the state is typed
    const char* note;       // and the note beside it
    const char* status;     // the certificate's filing status picked then ("" none)
    const char* picked;     // the clerk's own pick ("" none)
    std::uint16_t saved;
  } const cases[] = {
      // married: the married table, not the first
      {1, 2, "OK", "Married", "The marital status (Married) takes the Married table.", "", "", 21},
      // the Step 2 schedule is the married status's too
      {2, 3, "OK", "Married", "The marital status (Married) takes the Married table.", "", "", 21},
      {3, 1, "OK", "Single", "The marital status (Single) takes the Single table.", "", "", 20},
      {4, 2, "OK", "Married", "The marital status (Married) takes the Married table.", "", "Single", 20},
      // one table: the state's own
      {5, 2, "KY", "Kentucky", "Kentucky withholds by its one table.", "", "", 30},
      // a married Californian whose DE 4 says "Head of Household": that table, and the note says why
      {6, 2, "CA", "Married", "The marital status (Married) takes the Married table.", "Head of Household", "", 42},
      // "Single" on the DE 4 of a married employee (married with two incomes): the single table
      {7, 2, "CA", "Married", "The marital status (Married) takes the Married table.", "Single", "", 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.emp);
    ASSERT_TRUE(addEmp(c.emp, "Diaz", "Dana", 1, [&](PREMP_Record& e) { e.TaxTable = c.federal; }));
    ui::Script s;
    auto on = s.on("UpdatePREmployeeStateTax")
                  .type("?PRES:StateID", c.state)
                  .expect("?TaxTableList", c.shown)
                  .expect("?TableNote", c.note);
    if (*c.status)
      on.pick("?CERT:FilingStatus", c.status)
          .expect("?TaxTableList", c.status)
          .expect("?TableNote", std::string("The DE 4's Filing Status \"") + c.status + "\" takes the " + c.status +
                                    " table.");
    if (*c.picked) on.pick("?TaxTableList", c.picked).expect("?TableNote", "");   // the clerk's own: no note
    on.press("OK");
    runChild(s, UpdatePREmployeeStateTax, fw::InsertRecord, [&] {
      PRE.EmployeeID = static_cast<std::uint16_t>(c.emp);
      db::get(PRE.KEYEMPLOYEEID);
      newRowOf(PRES, static_cast<std::uint16_t>(c.emp));
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    PRES.EmployeeID = static_cast<std::uint16_t>(c.emp);
    PRES.StateID = c.state;
    ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
    EXPECT_EQ(PRES.TaxTable, c.saved);
  }
}

// A married Californian's new row through the Qt widgets: it opens on the Married table, saying so;
// -500.00 of additional state tax is refused naming the entry, the focus on it; the DE 4's "Head of
// Household" moves the row to that table; 25.00 is kept. A picture of the form for a look by eye.
TEST_F(ChildFormsTest, StateFormRefusesANegativeAdditionalTaxAndFollowsTheStatusOnTheDesktop) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ASSERT_TRUE(co.open(PRSC.file()));
  addTaxTable(2, "US", "Married");
  addState("CA", "California", 1);
  addTaxTable(40, "CA", "Single");
  addTaxTable(41, "CA", "Married");
  addTaxTable(42, "CA", "Head of Household");
  ASSERT_TRUE(addEmp(1, "Ocean", "Cal", 1, [](PREMP_Record& e) { e.TaxTable = 2; }));
  const auto png = std::filesystem::current_path() / "cvn_state_additional_tax_qt.png";
  std::filesystem::remove(png);
  ui::Script s(ui::Script::Mode::Qt);
  s.on("UpdatePREmployeeStateTax")
      .type("?PRES:StateID", "CA")
      .expect("?TableNote", "The marital status (Married) takes the Married table.")
      .expect("?TaxTableList", "Married")
      .type("?PRES:AdditionalState", "-500")
      .press("OK")
      .answer("Invalid Amount", "OK")
      .expectFocus("?PRES:AdditionalState")
      .pick("?CERT:FilingStatus", "Head of Household")
      .expect("?TaxTableList", "Head of Household")
      .expect("?TableNote", "The DE 4's Filing Status \"Head of Household\" takes the Head of Household table.")
      .type("?PRES:AdditionalState", "25")
      .snapshot(png.string())
      .press("OK");
  runChild(s, UpdatePREmployeeStateTax, fw::InsertRecord, newStateRowOf(1));
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The Additional State Taxes cannot be less than 0 (-500.00).|Please enter 0 or more."));
  PRES.EmployeeID = 1;
  PRES.StateID = "CA";
  ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
  EXPECT_EQ(PRES.TaxTable, 42);
  EXPECT_EQ(PRES.AdditionalState.value().toString(2), "25.00");
  PRSC.EmployeeID = 1;
  PRSC.StateID = "CA";
  ASSERT_TRUE(db::get(PRSC.KEYEMPLOYEESTATE));
  EXPECT_EQ(PRSC.FilingStatus.clip(), "Head of Household");
  EXPECT_TRUE(std::filesystem::exists(png));
}

// A table picked for one state does not stay with the row when the clerk then types another state.
TEST_F(ChildFormsTest, StateFormDropsTheTableOfAStateTypedBefore) {
  addState("CA", "California", 1);
  addState("NY", "New York", 1);
  addTaxTable(5, "CA", "CA Single");
  addTaxTable(7, "NY", "NY Single");
  ASSERT_TRUE(addEmp(1, "Cal", "Cy"));
  ui::Script s;
  s.on("UpdatePREmployeeStateTax")
      .type("?PRES:StateID", "NY")
      .pick("?TaxTableList", "NY Single")
      .type("?PRES:StateID", "CA")
      .press("OK")
      .answer("Required Field Missing", "OK")
      .expectFocus("?TaxTableList")
      .expect("?PRES:StateID", "CA")
      .pick("?TaxTableList", "CA Single")
      .press("OK");
  runChild(s, UpdatePREmployeeStateTax, fw::InsertRecord, [] { newRowOf(PRES, 1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_EQ(db::records(PRES), 1);
  PRES.EmployeeID = 1;
  PRES.StateID = "CA";
  ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
  EXPECT_EQ(PRES.TaxTable, 5);
}

// A table the state's tax cannot be figured by (no tax lines; in Utah, no formula rate either) is
// refused on OK where the state withholds, the table named, the focus on the list and the entries
// kept; another table is then saved. Posting refuses such an employee too.
TEST_F(ChildFormsTest, StateFormRefusesATableItsStateCannotFigureBy) {
  addState("KY", "Kentucky", 1);
  addState("UT", "Utah", 1);
  addState("TX", "Texas", 0);
  addTaxTable(11, "KY", "KY Empty", false);
  addTaxTable(12, "KY", "KY Single");
  addTaxTable(21, "UT", "UT Empty", false);
  addTaxTable(22, "UT", "UT Formula");   // Utah's formula rate and no lines
  addTaxTable(31, "TX", "TX Empty", false);
  ASSERT_TRUE(addEmp(1, "Cal", "Cy"));
  struct Case {
    const char* state;
    const char* picked;
    const char* refusal;   // "": saved as picked
    const char* instead;   // the table picked after the refusal
    std::uint16_t saved;
  } const cases[] = {
      {"KY", "KY Empty", "The Tax Table \"KY Empty\" of Kentucky has no tax lines, so no state tax can be figured by it.",
       "KY Single", 12},
      {"UT", "UT Empty", "The Tax Table \"UT Empty\" of Utah has neither a rate on its Tax Formula tab nor tax lines",
       "UT Formula", 22},
      {"UT", "UT Formula", "", "", 22},
      {"TX", "TX Empty", "", "", 31},   // a state that does not withhold figures nothing by it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + c.picked);
    ui::Script s;
    auto on = s.on("UpdatePREmployeeStateTax")
                  .type("?PRES:StateID", c.state)
                  .pick("?TaxTableList", c.picked)
                  .type("?PRES:AdditionalState", "12.50");
    if (*c.refusal)
      on.press("OK")
          .answer("No Tax Lines", "OK")
          .expectFocus("?TaxTableList")
          .expect("?PRES:AdditionalState", "       12.50")
          .pick("?TaxTableList", c.instead);
    on.press("OK");
    runChild(s, UpdatePREmployeeStateTax, fw::InsertRecord, [] { newRowOf(PRES, 1); });
    ASSERT_TRUE(s.ok()) << s.failure();
    if (*c.refusal) EXPECT_TRUE(s.shown(c.refusal)) << "no refusal: " << c.refusal;
    else EXPECT_FALSE(s.shown("No Tax Lines"));
    PRES.EmployeeID = 1;
    PRES.StateID = c.state;
    ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
    EXPECT_EQ(PRES.TaxTable, c.saved);
    EXPECT_EQ(db::records(PRES), 1);
    ASSERT_TRUE(db::del(PRES));
  }
}

TEST_F(ChildFormsTest, StateFormShowsTheMonthColumnOnlyForTheCurrentYear) {
  addState("CA", "California", 0);
  ASSERT_TRUE(addEmp(1, "Cal", "Cy"));
  const std::uint32_t id = addEmpState(1, "CA", 0);
  PRES.MTDStateTax = rt::Decimal::fromDouble(12.34, 2);
  ASSERT_TRUE(db::put(PRES));
  for (std::uint16_t year : {static_cast<std::uint16_t>(cvnpr::CURRENTYEAR - 1), cvnpr::CURRENTYEAR}) {
    db::clear(PRPS);
    PRPS.EmployeeID = 1;
    PRPS.StateID = "CA";
    PRPS.EarningsYear = year;
    PRPS.Q2StateTaxUser = rt::Decimal(-5);
    ASSERT_TRUE(db::add(PRPS)) << rt::error();
  }
  ui::Script s;
  s.on("UpdatePREmployeeStateTax")
      .expectState("?M2", false, true)   // the earlier year is highlighted first
      .expect("?F2_2", "          -5.00")
      .expect("?F2_1", "")               // blank when 0
      .choose("?YearList", 2)
      .expectState("?M2", true, true)
      .expect("?M2", "          12.34")
      .press("Cancel");
  runChild(s, UpdatePREmployeeStateTax, fw::ChangeRecord, [&] {
    PRE.EmployeeID = 1;
    db::get(PRE.KEYEMPLOYEEID);
    PRES.RecordID = id;
    db::get(PRES.KEYRECORDID);
  });
  ASSERT_TRUE(s.ok()) << s.failure();
}

// The tabs' forms of an employee being changed: the state and dependent rows they add are shown at
// once, go with the employee form's Cancel (asked to confirm) and are stored by its OK.
TEST_F(ChildFormsTest, EmployeeFormOpensTheStateAndDependentFormsFromItsTabs) {
  addState("TX", "Texas", 0);
  ASSERT_TRUE(addEmp(1, "Tex", "Tia", 1, [](PREMP_Record& e) {
    e.State = "TX";
    e.TaxState = "TX";
    e.PayPeriods = 52;
  }));
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    ui::Script s;
    s.on("UpdatePREmp").tab("?Sheet", 6).press("?StateInsert");
    s.on("UpdatePREmployeeStateTax").type("?PRES:StateID", "TX").press("OK");
    s.on("UpdatePREmp").expectRows("?StateList", {"TX"}).tab("?Sheet", 8).press("?DepInsert");
    s.on("UpdatePREmpDep").type("?PREP:FirstName", "Kid").press("OK");
    s.on("UpdatePREmp").press(ok ? "&OK" : "&Cancel");
    if (!ok) s.answer("Confirm Cancel", "&Yes");
    s.run([] {
      PRE.EmployeeID = 1;
      db::get(PRE.KEYEMPLOYEEID);
      GLOBALREQUEST = fw::ChangeRecord;
      UpdatePREmp();
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_FALSE(s.shown("has not been defined"));
    PRES.EmployeeID = 1;
    PRES.StateID = "TX";
    EXPECT_EQ(db::get(PRES.KEYEMPLOYEESTATE), ok);
    EXPECT_EQ(db::records(PREP), ok ? 1 : 0);
  }
}

// A new employee that is cancelled leaves nothing under its number: neither the state row the address
// rule made nor the state and dependent rows its tabs' forms added. An existing employee's rows stay.
TEST_F(ChildFormsTest, ACancelledNewEmployeeLeavesNoRowsBehind) {
  addState("TX", "Texas", 0);
  addState("UT", "Utah", 0);
  ASSERT_TRUE(addEmp(1, "Tex", "Tia", 1, [](PREMP_Record& e) { e.State = "TX"; e.TaxState = "TX"; }));
  addEmpState(1, "TX", 0);
  ui::Script s;
  s.on("UpdatePREmp").type("?PRE:LastName", "Newman").type("?PRE:State", "TX").tab("?Sheet", 6).press("?StateInsert");
  s.on("UpdatePREmployeeStateTax").type("?PRES:StateID", "UT").press("OK");
  s.on("UpdatePREmp").tab("?Sheet", 8).press("?DepInsert");
  s.on("UpdatePREmpDep").type("?PREP:FirstName", "Kid").press("OK");
  s.on("UpdatePREmp").press("&Cancel").answer("Confirm Cancel", "&Yes");
  std::uint16_t added = 0;
  s.run([&] {
    GLOBALREQUEST = fw::InsertRecord;
    UpdatePREmp();
    added = PRE.EmployeeID;
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCancelled);
  EXPECT_EQ(added, 2);
  EXPECT_FALSE(employeeExists(2));
  EXPECT_EQ(db::records(PRES), 1);   // employee 1's own
  EXPECT_EQ(db::records(PREP), 0);
  PRES.EmployeeID = 1;
  PRES.StateID = "TX";
  EXPECT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
}

// ---- the employee's state withholding certificate ----------------------------------------------------

// An Illinois row of a new state, his withholding state: the IL-W-4's own entries under its own
// captions (nothing of another state's form), line 1 starting from the employee's state exemptions; a
// negative line 2 is refused naming it, the entries kept; what OK stores is the certificate, read back
// on the next opening.
TEST_F(ChildFormsTest, StateFormKeepsTheStatesOwnWithholdingCertificate) {
  ASSERT_TRUE(co.open(PRSC.file()));
  addState("IL", "Illinois", 1);
  addTaxTable(5, "IL", "IL Flat");
  ASSERT_TRUE(addEmp(1, "Lincoln", "Abe", 1, [](PREMP_Record& e) {
    e.StateExempt = 1;
    e.TaxState = "IL";
  }));
  ui::Script s;
  s.on("UpdatePREmployeeStateTax")
      .type("?PRES:StateID", "IL")
      .pick("?TaxTableList", "IL Flat")
      .expect("?CertGroup", "Illinois IL-W-4 Withholding Certificate")
      .expect("?CERT:Allowances1:Prompt", "Line 1: Basic Allowances")
      .expect("?CERT:Allowances2:Prompt", "Line 2: Additional Allowances")
      .expect("?CERT:AdditionalWithholding:Prompt", "Line 3: Additional Amount Each Pay Period")
      .expectWhole("?CERT:Allowances2:Prompt")
      .expectWhole("?CERT:AdditionalWithholding:Prompt")
      .expectState("?CERT:Allowances2", true, true)
      .expectState("?CERT:Allowances3", false, true)
      .expectState("?CERT:Percent", false, true)
      .expectState("?CERT:FilingStatus", false, true)
      .expectState("?CERT:RateLetter", false, true)
      .expect("?CERT:Allowances1", "   1")
      .type("?CERT:Allowances1", "1.5")   // a count: never rounded into another
      .answer("Invalid Entry", "OK")
      .expectFocus("?CERT:Allowances1")
      .type("?CERT:Allowances1", "2")
      .type("?CERT:Allowances2", "-1")
      .type("?CERT:AdditionalWithholding", "5")
      .press("OK")
      .answer("Invalid Certificate Entry", "OK")
      .expectFocus("?CERT:Allowances2")
      .expect("?CERT:Allowances1", "   2")   // the entries are kept
      .type("?CERT:Allowances2", "1")
      .press("OK");
  runChild(s, UpdatePREmployeeStateTax, fw::InsertRecord, [] { newRowOf(PRES, 1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("\"1.5\" is not a whole number for Line 1: Basic Allowances.|Please enter a count without a "
                      "fraction."));
  EXPECT_TRUE(s.shown("The Illinois IL-W-4 entry \"Line 2: Additional Allowances\" cannot be negative."));
  PRSC.EmployeeID = 1;
  PRSC.StateID = "IL";
  ASSERT_TRUE(db::get(PRSC.KEYEMPLOYEESTATE));
  EXPECT_EQ(long(PRSC.Allowances1), 2);
  EXPECT_EQ(long(PRSC.Allowances2), 1);
  EXPECT_EQ(PRSC.AdditionalWithholding.value().toString(2), "5.00");
  EXPECT_EQ(PRSC.Exempt, 0);
  PRES.EmployeeID = 1;
  PRES.StateID = "IL";
  ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
  const std::uint32_t row = PRES.RecordID;
  ui::Script again;
  again.on("UpdatePREmployeeStateTax")
      .expect("?CERT:Allowances1", "   2")
      .expect("?CERT:Allowances2", "   1")
      .check("?CERT:Exempt")   // exempt, and the 5.00 still given: the form's lines are one or the other
      .press("OK")
      .answer("Invalid Certificate Entry", "OK")
      .expectFocus("?CERT:AdditionalWithholding")
      .type("?CERT:AdditionalWithholding", "0")
      .press("OK");
  runChild(again, UpdatePREmployeeStateTax, fw::ChangeRecord, [&] {
    PRE.EmployeeID = 1;
    db::get(PRE.KEYEMPLOYEEID);
    PRES.RecordID = row;
    db::get(PRES.KEYRECORDID);
  });
  ASSERT_TRUE(again.ok()) << again.failure();
  EXPECT_TRUE(again.shown("The Illinois IL-W-4 claims \"Exempt\", so nothing is withheld; its \"Line 3: Additional "
                          "Amount Each Pay Period\" (5.00) cannot be given as well.|The form asks for one or the other: "
                          "clear the amount, or the exemption."));
  ASSERT_TRUE(db::get(PRSC.KEYEMPLOYEESTATE));
  EXPECT_EQ(PRSC.Exempt, 1);
  EXPECT_TRUE(PRSC.AdditionalWithholding.value().isZero());
  EXPECT_EQ(db::records(PRSC), 1);
  // Deleting the state row takes its certificate along.
  ui::Script del;
  del.answer("Confirm Delete", "&Yes");
  runChild(del, UpdatePREmployeeStateTax, fw::DeleteRecord, [&] {
    PRE.EmployeeID = 1;
    db::get(PRE.KEYEMPLOYEEID);
    PRES.RecordID = row;
    db::get(PRES.KEYRECORDID);
  });
  ASSERT_TRUE(del.ok()) << del.failure();
  EXPECT_EQ(db::records(PRES), 0);
  EXPECT_EQ(db::records(PRSC), 0);
}

// The Massachusetts M-4 on the State tab: box A's filing status, line 4's exemptions, boxes B and C
// (yes or no: check boxes captioned as the form's boxes), box D the form's "exempt".
TEST_F(ChildFormsTest, StateFormKeepsTheMassachusettsM4Boxes) {
  ASSERT_TRUE(co.open(PRSC.file()));
  addState("MA", "Massachusetts", 1);
  addTaxTable(5, "MA", "Massachusetts");
  ASSERT_TRUE(addEmp(1, "Lincoln", "Abe", 1, [](PREMP_Record& e) { e.StateExempt = 1; }));
  ui::Script s;
  s.on("UpdatePREmployeeStateTax")
      .type("?PRES:StateID", "MA")
      .pick("?TaxTableList", "Massachusetts")
      .expect("?CertGroup", "Massachusetts M-4 Withholding Certificate")
      .expect("?CERT:Exempt", "0")
      .type("?CERT:Allowances1", "3")
      .pick("?CERT:FilingStatus", "Head of Household")
      .expectState("?CERT:Allowances2:Check", true, true)
      .expectState("?CERT:Allowances3:Check", true, true)
      .expectState("?CERT:Allowances3", false, true)
      .check("?CERT:Allowances2:Check")
      .check("?CERT:Allowances3:Check")
      .press("OK");
  runChild(s, UpdatePREmployeeStateTax, fw::InsertRecord, [] { newRowOf(PRES, 1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  PRSC.EmployeeID = 1;
  PRSC.StateID = "MA";
  ASSERT_TRUE(db::get(PRSC.KEYEMPLOYEESTATE));
  EXPECT_EQ(PRSC.FilingStatus.clip(), "Head of Household");
  EXPECT_EQ(long(PRSC.Allowances1), 3);
  EXPECT_EQ(long(PRSC.Allowances2), 1);
  EXPECT_EQ(long(PRSC.Allowances3), 1);
  EXPECT_EQ(PRSC.Exempt, 0);
}

// Each described state's form, and the plain form of another state, shows every caption whole.
TEST_F(ChildFormsTest, StateFormShowsEveryStatesCertificateCaptionsWhole) {
  ASSERT_TRUE(addEmp(1, "Lincoln", "Abe"));
  const char* const uses[] = {"?CERT:FilingStatus", "?CERT:Allowances1", "?CERT:Allowances2", "?CERT:Allowances3",
                              "?CERT:AnnualAmount", "?CERT:Percent", "?CERT:RateLetter", "?CERT:AdditionalWithholding"};
  for (const char* state : {"AL", "AR", "AZ", "CA", "CO", "DC", "GA", "HI", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MS", "MT", "NC", "NE", "NJ", "NM", "NY", "OH", "OK", "OR", "RI", "UT", "VA", "VT", "WI", "TX"}) {
    SCOPED_TRACE(state);
    addState(state, state, 1);
    const suite::pay::StateCertificateForm& form = suite::pay::stateCertificateForm(state);
    ui::Script s;
    auto on = s.on("UpdatePREmployeeStateTax").type("?PRES:StateID", state);
    int shown = 0;
    for (std::size_t i = 0; i < std::size(uses); ++i) {
      const suite::pay::CertificateEntry* e = form.entry(static_cast<suite::pay::CertificateField>(i));
      // a count asked as a yes or no is a check box captioned as the form's entry
      const bool yesNo = e && e->maxCount == 1;
      const std::string caption = std::string(uses[i]) + (yesNo ? ":Check" : ":Prompt");
      on.expectState(uses[i], e && !yesNo, true);
      if (!e) continue;
      ++shown;
      if (!yesNo) on.expect(caption, e->caption);
      on.expectState(caption, true, true).expectWhole(caption);
    }
    EXPECT_GE(shown, 1);
    on.expectWhole("?CERT:Exempt").press("Cancel").answer("Confirm Cancel", "&Yes");
    runChild(s, UpdatePREmployeeStateTax, fw::InsertRecord, [] { newRowOf(PRES, 1); });
    ASSERT_TRUE(s.ok()) << s.failure();
  }
}

// A state row opened and saved without a look at the certificate keeps the employee without one: his
// checks are figured as before (his state exemptions, the row's additional tax).
TEST_F(ChildFormsTest, StateFormWritesNoCertificateNobodyEntered) {
  ASSERT_TRUE(co.open(PRSC.file()));
  addState("IL", "Illinois", 1);
  addTaxTable(5, "IL", "IL Flat");
  ASSERT_TRUE(addEmp(1, "Lincoln", "Abe", 1, [](PREMP_Record& e) {
    e.StateExempt = 3;
    e.TaxState = "IL";
  }));
  const std::uint32_t row = addEmpState(1, "IL", 5);
  ui::Script s;
  s.on("UpdatePREmployeeStateTax").expect("?CERT:Allowances1", "   3").type("?PRES:AdditionalState", "4").press("OK");
  runChild(s, UpdatePREmployeeStateTax, fw::ChangeRecord, [&] {
    PRE.EmployeeID = 1;
    db::get(PRE.KEYEMPLOYEEID);
    PRES.RecordID = row;
    db::get(PRES.KEYRECORDID);
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(db::records(PRSC), 0);
  PRES.RecordID = row;
  ASSERT_TRUE(db::get(PRES.KEYRECORDID));
  EXPECT_EQ(PRES.AdditionalState.value().toString(2), "4.00");
}

// The employee's state exemptions are his withholding state's count: a New Jersey resident's two
// allowances start his New Jersey certificate, never a new row of the state he works in, which starts
// at none (his checks there count none until he gives that state's certificate).
TEST_F(ChildFormsTest, OnlyTheWithholdingStatesNewCertificateStartsFromTheStateExemptions) {
  ASSERT_TRUE(co.open(PRSC.file()));
  addState("NJ", "New Jersey", 1);
  addTaxTable(6, "NJ", "NJ Rate A");
  addState("IL", "Illinois", 1);
  addTaxTable(5, "IL", "IL Flat");
  ASSERT_TRUE(addEmp(1, "Lincoln", "Abe", 1, [](PREMP_Record& e) {
    e.StateExempt = 2;
    e.TaxState = "NJ";
  }));
  const struct {
    const char* state;
    const char* startsAt;
  } cases[] = {{"NJ", "   2"}, {"IL", "   0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    ui::Script s;
    s.on("UpdatePREmployeeStateTax").type("?PRES:StateID", c.state).expect("?CERT:Allowances1", c.startsAt)
        .press("Cancel").answer("Confirm Cancel", "&Yes");
    runChild(s, UpdatePREmployeeStateTax, fw::InsertRecord, [] { newRowOf(PRES, 1); });
    ASSERT_TRUE(s.ok()) << s.failure();
  }
}

// Each entry a state's form gives as a choice is a drop list of the form's own words (blank first: not
// given), picked through the Qt widgets; what is kept is the form's value (Georgia's letter for its
// words, Arizona's percent). The D-4 asks no status (the District withholds by one table whatever it
// is). A picture of each form for a look by eye.
TEST_F(ChildFormsTest, StateFormOffersEachFormsChoicesAsDropListsOnTheDesktop) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ASSERT_TRUE(co.open(PRSC.file()));
  ASSERT_TRUE(addEmp(1, "Ocean", "Cal"));
  struct Pick {
    const char* use;
    const char* item;
  };
  struct ChoiceCase {
    const char* state;
    const char* name;
    std::vector<Pick> picks;
    const char* status;  // kept
    const char* letter;
    const char* percent;
    std::vector<std::string> statusItems;  // each item of the status's drop list, where the case looks at them
  } const cases[] = {
      {"CA", "California", {{"?CERT:FilingStatus", "Married (one income)"}}, "Married (one income)", "", "0.00",
       {"", "Single", "Married (one income)", "Head of Household"}},
      {"AZ", "Arizona", {{"?CERT:Percent", "2.0%"}}, "", "", "2.00", {}},
      {"MD", "Maryland", {{"?CERT:FilingStatus", "Prince George's"}}, "Prince George's", "", "0.00", {}},
      {"NJ", "New Jersey", {{"?CERT:FilingStatus", "Head of Household"}, {"?CERT:RateLetter", "C"}},
       "Head of Household", "C", "0.00", {}},
      {"GA", "Georgia", {{"?CERT:FilingStatus", "B. Married Filing Joint, both spouses working"}}, "B", "", "0.00",
       {"", "A. Single", "B. Married Filing Joint, both spouses working", "C. Married Filing Joint, one spouse working",
        "D. Married Filing Separate", "E. Head of Household"}},
      {"DC", "District of Columbia", {}, "", "", "0.00", {}},
  };
  std::uint16_t table = 10;
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.state);
    addState(c.state, c.name, 1);
    addTaxTable(table++, c.state, c.name);   // one table: the row takes it
    const auto png = std::filesystem::current_path() / (std::string("cvn_state_certificate_") + c.state + "_qt.png");
    std::filesystem::remove(png);
    ui::Script s(ui::Script::Mode::Qt);
    auto on = s.on("UpdatePREmployeeStateTax").type("?PRES:StateID", c.state).expect("?TaxTableList", c.name);
    for (const std::string& item : c.statusItems) on.pick("?CERT:FilingStatus", item).expect("?CERT:FilingStatus", item);
    if (std::string(c.state) == "DC") on.expectState("?CERT:FilingStatus", false, true);
    for (const Pick& p : c.picks) on.pick(p.use, p.item).expect(p.use, p.item);
    on.snapshot(png.string()).press("OK");
    runChild(s, UpdatePREmployeeStateTax, fw::InsertRecord, [] { newRowOf(PRES, 1); });
    ASSERT_TRUE(s.ok()) << s.failure();
    PRSC.EmployeeID = 1;
    PRSC.StateID = c.state;
    if (c.picks.empty()) {
      EXPECT_FALSE(db::get(PRSC.KEYEMPLOYEESTATE));   // nothing entered: no certificate
    } else {
      ASSERT_TRUE(db::get(PRSC.KEYEMPLOYEESTATE));
      EXPECT_EQ(PRSC.FilingStatus.clip(), c.status);
      EXPECT_EQ(PRSC.RateLetter.clip(), c.letter);
      EXPECT_EQ(PRSC.Percent.value().toString(2), c.percent);
    }
    EXPECT_TRUE(std::filesystem::exists(png));
  }
}

// A certificate kept by an older company: a choice in another letter case shows as the form's own; one
// the form no longer offers shows blank and is refused at OK naming the entry (the entries kept) until
// one of the form's is picked.
TEST_F(ChildFormsTest, StateFormShowsAKeptChoiceInTheFormsWordsAndRefusesOneItNoLongerOffers) {
  ASSERT_TRUE(co.open(PRSC.file()));
  addState("CA", "California", 1);
  addTaxTable(7, "CA", "California");
  addState("AZ", "Arizona", 1);
  addTaxTable(8, "AZ", "Arizona");
  ASSERT_TRUE(addEmp(1, "Ocean", "Cal"));
  struct KeptCase {
    const char* state;
    std::uint16_t table;
    std::function<void()> kept;
    const char* use;
    const char* shown;      // the drop list as opened
    const char* refusal;    // blank: none
    const char* pick;
  } const cases[] = {
      {"CA", 7, [] { PRSC.FilingStatus = "married (one income)"; }, "?CERT:FilingStatus", "Married (one income)", "",
       nullptr},
      {"CA", 7, [] { PRSC.FilingStatus = "Married"; }, "?CERT:FilingStatus", "",
       "The California DE 4 entry \"Filing Status\" must be Single, Married (one income) or Head of Household (blank: "
       "not given), not \"Married\".",
       "Head of Household"},
      {"AZ", 8, [] { PRSC.Percent = rt::Decimal::fromDouble(2.7, 2); }, "?CERT:Percent", "",
       "The Arizona A-4 entry \"Withholding Percentage\" must be one of 0.5, 1.0, 1.5, 2.0, 2.5, 3.0 or 3.5 percent, "
       "not 2.7.",
       "2.5%"},
  };
  for (const KeptCase& k : cases) {
    SCOPED_TRACE(k.shown + std::string(" ") + k.refusal);
    db::clear(PRES);
    const std::uint32_t row = addEmpState(1, k.state, k.table);
    db::clear(PRSC.file());
    PRSC.EmployeeID = 1;
    PRSC.StateID = k.state;
    k.kept();
    ASSERT_TRUE(db::add(PRSC.file()));
    ui::Script s;
    auto on = s.on("UpdatePREmployeeStateTax").expect(k.use, k.shown).type("?CERT:AdditionalWithholding", "1");
    if (*k.refusal) on.press("OK").answer("Invalid Certificate Entry", "OK").expectFocus(k.use).pick(k.use, k.pick);
    on.press("OK");
    runChild(s, UpdatePREmployeeStateTax, fw::ChangeRecord, stateRowOf(1, row));
    ASSERT_TRUE(s.ok()) << s.failure();
    if (*k.refusal) EXPECT_TRUE(s.shown(k.refusal));
    ASSERT_TRUE(db::get(PRSC.KEYEMPLOYEESTATE));
    if (std::string(k.use) == "?CERT:FilingStatus")
      EXPECT_EQ(PRSC.FilingStatus.clip(), k.pick ? k.pick : k.shown);
    else
      EXPECT_EQ(PRSC.Percent.value().toString(2), "2.50");
    EXPECT_EQ(PRSC.AdditionalWithholding.value().toString(2), "1.00");   // the entries kept through the refusal
    ASSERT_TRUE(db::del(PRSC.file()));
    PRES.RecordID = row;
    ASSERT_TRUE(db::get(PRES.KEYRECORDID) && db::del(PRES.file()));
  }
}

// Illinois's certificate of nonresidence through the Qt widgets: its entry shows beside "Exempt" under
// the form's own name for a state with reciprocal agreements, and only there; a resident of a state the
// agreements do not name (Indiana) is refused naming both states, the entries kept and the focus on it;
// a Wisconsin resident's is kept. A picture of the form for a look by eye.
TEST_F(ChildFormsTest, StateFormTakesTheCertificateOfNonresidenceOnlyUnderAnAgreement) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ASSERT_TRUE(co.open(PRSC.file()));
  addState("IL", "Illinois", 1);
  PRS.Reciprocal = "IA KY MI WI";
  PRS.NonresidentForm = "IL-W-5-NR";
  ASSERT_TRUE(db::put(PRS));
  addTaxTable(5, "IL", "IL Flat");
  addState("CA", "California", 1);
  addTaxTable(6, "CA", "Single");
  ASSERT_TRUE(addEmp(1, "Hoosier", "Ida", 1, [](PREMP_Record& e) { e.TaxState = "IN"; }));
  ASSERT_TRUE(addEmp(2, "Badger", "Walt", 1, [](PREMP_Record& e) { e.TaxState = "WI"; }));
  const auto employee = newStateRowOf;
  const auto png = std::filesystem::current_path() / "cvn_state_certificate_nonresidence_qt.png";
  std::filesystem::remove(png);
  // No agreement, no entry.
  ui::Script ca(ui::Script::Mode::Qt);
  ca.on("UpdatePREmployeeStateTax")
      .type("?PRES:StateID", "CA")
      .expectState("?CERT:Nonresident", false, true)
      .press("Cancel")
      .answer("Confirm Cancel", "&Yes");
  runChild(ca, UpdatePREmployeeStateTax, fw::InsertRecord, employee(1));
  ASSERT_TRUE(ca.ok()) << ca.failure();
  ui::Script s(ui::Script::Mode::Qt);
  s.on("UpdatePREmployeeStateTax")
      .type("?PRES:StateID", "IL")
      .pick("?TaxTableList", "IL Flat")
      .expectState("?CERT:Nonresident", true, true)
      .expectWhole("?CERT:Nonresident")
      .type("?CERT:Allowances1", "1")
      .check("?CERT:Nonresident")
      .press("OK")
      .answer("Invalid Certificate Entry", "OK")
      .expectFocus("?CERT:Nonresident")
      .expect("?CERT:Allowances1", "   1")
      .check("?CERT:Nonresident", false)
      .press("OK");
  runChild(s, UpdatePREmployeeStateTax, fw::InsertRecord, employee(1));
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The IL-W-5-NR Certificate of Nonresidence: Illinois has no reciprocal agreement with IN, the "
                      "employee's Withholding State (the state where the employee lives)."));
  PRSC.EmployeeID = 1;
  PRSC.StateID = "IL";
  ASSERT_TRUE(db::get(PRSC.KEYEMPLOYEESTATE));
  EXPECT_EQ(PRSC.Nonresident, 0);
  ui::Script w(ui::Script::Mode::Qt);
  w.on("UpdatePREmployeeStateTax")
      .type("?PRES:StateID", "IL")
      .pick("?TaxTableList", "IL Flat")
      .type("?CERT:Allowances1", "1")
      .check("?CERT:Nonresident")
      .snapshot(png.string())
      .press("OK");
  runChild(w, UpdatePREmployeeStateTax, fw::InsertRecord, employee(2));
  ASSERT_TRUE(w.ok()) << w.failure();
  PRSC.EmployeeID = 2;
  PRSC.StateID = "IL";
  ASSERT_TRUE(db::get(PRSC.KEYEMPLOYEESTATE));
  EXPECT_EQ(PRSC.Nonresident, 1);
  EXPECT_TRUE(std::filesystem::exists(png));
}

// The certificates' newer lines through the Qt widgets: Iowa's IA W-4 line 6 in dollars, refused beside
// an older certificate's count and kept alone; Connecticut's CT-W4 line 3; Kentucky's K-4 box 4 shown as
// its nonresidence entry and kept as such, its exemption boxes 1 to 3 apart; New York's IT-2104.1 percent,
// refused for a New York resident. Pictures of the Iowa and Kentucky forms for a look by eye.
TEST_F(ChildFormsTest, StateFormTakesTheCertificatesNewerLines) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ASSERT_TRUE(co.open(PRSC.file()));
  addState("IA", "Iowa", 1);
  addTaxTable(11, "IA", "Single");
  addState("CT", "Connecticut", 1);
  addTaxTable(12, "CT", "Withholding Code F");
  addState("KY", "Kentucky", 1);
  PRS.Reciprocal = "IL IN MI OH VA WV WI";
  PRS.NonresidentForm = "42A809";
  ASSERT_TRUE(db::put(PRS));
  addTaxTable(13, "KY", "Kentucky");
  addState("NY", "New York", 1);
  addTaxTable(14, "NY", "Single");
  ASSERT_TRUE(addEmp(1, "Illini", "Ira", 1, [](PREMP_Record& e) { e.TaxState = "IL"; }));
  ASSERT_TRUE(addEmp(2, "Gotham", "Nia", 1, [](PREMP_Record& e) { e.TaxState = "NY"; }));
  const auto employee = newStateRowOf;
  const auto kept = certificateKept;
  const auto iowaPng = std::filesystem::current_path() / "cvn_state_certificate_iowa_qt.png";
  const auto kentuckyPng = std::filesystem::current_path() / "cvn_state_certificate_kentucky_qt.png";
  std::filesystem::remove(iowaPng);
  std::filesystem::remove(kentuckyPng);

  ui::Script ia(ui::Script::Mode::Qt);
  ia.on("UpdatePREmployeeStateTax")
      .type("?PRES:StateID", "IA")
      .pick("?TaxTableList", "Single")
      .expect("?CERT:AnnualAmount:Prompt", "Line 6: Total Allowances (Dollars)")
      .expect("?CERT:Allowances1:Prompt", "Allowances (IA W-4 before 2024)")
      .type("?CERT:AnnualAmount", "187")
      .type("?CERT:Allowances1", "4")
      .press("OK")
      .answer("Invalid Certificate Entry", "OK")
      .expectFocus("?CERT:Allowances1")
      .type("?CERT:Allowances1", "0")
      .snapshot(iowaPng.string())
      .press("OK");
  runChild(ia, UpdatePREmployeeStateTax, fw::InsertRecord, employee(1));
  ASSERT_TRUE(ia.ok()) << ia.failure();
  EXPECT_TRUE(ia.shown("The Iowa IA W-4 gives its \"Line 6: Total Allowances (Dollars)\" (187.00) and its \"Allowances "
                       "(IA W-4 before 2024)\" (4) both."));
  ASSERT_TRUE(kept(1, "IA"));
  EXPECT_EQ(PRSC.AnnualAmount.value().toString(2), "187.00");
  EXPECT_EQ(PRSC.Allowances1, 0);

  ui::Script ct(ui::Script::Mode::Qt);
  ct.on("UpdatePREmployeeStateTax")
      .type("?PRES:StateID", "CT")
      .pick("?TaxTableList", "Withholding Code F")
      .expect("?CERT:ReducedWithholding:Prompt", "Line 3: Reduced Withholding Per Pay Period")
      .expectState("?CERT:AllocationPercent", false, true)
      .type("?CERT:ReducedWithholding", "10")
      .press("OK");
  runChild(ct, UpdatePREmployeeStateTax, fw::InsertRecord, employee(1));
  ASSERT_TRUE(ct.ok()) << ct.failure();
  ASSERT_TRUE(kept(1, "CT"));
  EXPECT_EQ(PRSC.ReducedWithholding.value().toString(2), "10.00");

  ui::Script ky(ui::Script::Mode::Qt);
  ky.on("UpdatePREmployeeStateTax")
      .type("?PRES:StateID", "KY")
      .pick("?TaxTableList", "Kentucky")
      .expectState("?CERT:Nonresident", true, true)
      .expectWhole("?CERT:Nonresident")
      .expectWhole("?CERT:Exempt")
      .check("?CERT:Nonresident")
      .snapshot(kentuckyPng.string())
      .press("OK");
  runChild(ky, UpdatePREmployeeStateTax, fw::InsertRecord, employee(1));
  ASSERT_TRUE(ky.ok()) << ky.failure();
  ASSERT_TRUE(kept(1, "KY"));
  EXPECT_EQ(PRSC.Nonresident, 1);
  EXPECT_EQ(PRSC.Exempt, 0);

  ui::Script ny(ui::Script::Mode::Qt);
  ny.on("UpdatePREmployeeStateTax")
      .type("?PRES:StateID", "NY")
      .pick("?TaxTableList", "Single")
      .expect("?CERT:AllocationPercent:Prompt", "IT-2104.1: Percent of Services in New York State")
      .type("?CERT:AllocationPercent", "40")
      .press("OK")
      .answer("Invalid Certificate Entry", "OK")
      .expectFocus("?CERT:AllocationPercent")
      .type("?CERT:AllocationPercent", "0")
      .press("OK");
  runChild(ny, UpdatePREmployeeStateTax, fw::InsertRecord, employee(2));
  ASSERT_TRUE(ny.ok()) << ny.failure();
  EXPECT_TRUE(ny.shown("The New York IT-2104 entry \"IT-2104.1: Percent of Services in New York State\" is a "
                       "nonresident's, but NY is the employee's Withholding State (the state where the employee lives)."));
  EXPECT_TRUE(std::filesystem::exists(iowaPng));
  EXPECT_TRUE(std::filesystem::exists(kentuckyPng));
}

// A Kentucky K-4 kept before its box 4 was an entry of its own ("Exempt (Box 1, 2, 3 or 4)", FormRevision 0)
// of an Illinois resident, whom Kentucky's agreements cover: the form says so as it opens, naming both
// entries; ticking box 4 and pressing OK keeps it under the form as it is now (the posting asks no more).
// Missouri's MO W-4C is a resident's: refused for a Kansas resident, kept for a Missouri one. Ohio's
// nonresidence entry is the IT 4's Section III, offered on a row made before the program carried Ohio's
// agreements (the carried ones stand in). Pictures of the Missouri and Ohio forms for a look by eye.
TEST_F(ChildFormsTest, StateFormSettlesACertificateKeptBeforeAndTakesMissourisAffidavitAndOhiosSectionThree) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ASSERT_TRUE(co.open(PRSC.file()));
  cvnpr::CURRENTYEAR = 2026;   // the payroll year whose carried rules stand in for the rows' own
  addState("KY", "Kentucky", 1);
  addTaxTable(13, "KY", "Kentucky");
  addState("MO", "Missouri", 1);
  addTaxTable(15, "MO", "Single");
  addState("OH", "Ohio", 1);   // no rules of residence kept: the program's 2026 ones stand in
  addTaxTable(16, "OH", "Ohio");
  ASSERT_TRUE(addEmp(1, "Illini", "Ira", 1, [](PREMP_Record& e) { e.TaxState = "IL"; }));
  ASSERT_TRUE(addEmp(2, "Jayhawk", "Jo", 1, [](PREMP_Record& e) { e.TaxState = "KS"; }));
  ASSERT_TRUE(addEmp(3, "Show", "Mo", 1, [](PREMP_Record& e) { e.TaxState = "MO"; }));
  ASSERT_TRUE(addEmp(4, "Bluegrass", "Kay", 1, [](PREMP_Record& e) { e.TaxState = "KY"; }));
  const auto kept = certificateKept;
  const auto employee = newStateRowOf;

  // the K-4 kept before box 4
  const std::uint32_t row = addEmpState(1, "KY", 13);
  db::clear(PRSC.file());
  PRSC.EmployeeID = 1;
  PRSC.StateID = "KY";
  PRSC.Exempt = 1;
  ASSERT_TRUE(db::add(PRSC.file()));
  ui::Script ky;
  ky.on("UpdatePREmployeeStateTax")
      .expectFocus("?CERT:Exempt")
      .check("?CERT:Exempt", false)
      .check("?CERT:Nonresident")
      .press("OK");
  runChild(ky, UpdatePREmployeeStateTax, fw::ChangeRecord, stateRowOf(1, row));
  ASSERT_TRUE(ky.ok()) << ky.failure();
  EXPECT_TRUE(ky.shown("The employee's Kentucky K-4 was kept when its entry \"Exempt (Box 1, 2, 3 or 4)\" held what "
                       "\"Exempt (Box 1, 2 or 3)\" and \"Box 4: Resident of a Reciprocal State (or 42A809 on File)\" "
                       "now hold apart."));
  ASSERT_TRUE(kept(1, "KY"));
  EXPECT_EQ(PRSC.Exempt, 0);
  EXPECT_EQ(PRSC.Nonresident, 1);
  EXPECT_EQ(PRSC.FormRevision, 1);

  // Missouri's MO W-4C
  const auto missouriPng = std::filesystem::current_path() / "cvn_state_certificate_missouri_qt.png";
  const auto ohioPng = std::filesystem::current_path() / "cvn_state_certificate_ohio_qt.png";
  std::filesystem::remove(missouriPng);
  std::filesystem::remove(ohioPng);
  for (const std::uint16_t id : {2, 3}) {
    SCOPED_TRACE(id);
    ui::Script mo(ui::Script::Mode::Qt);
    auto on = mo.on("UpdatePREmployeeStateTax")
                  .type("?PRES:StateID", "MO")
                  .pick("?TaxTableList", "Single")
                  .expectState("?CERT:Allowances2:Check", true, true)
                  .expectWhole("?CERT:Allowances2:Check")
                  .expectState("?CERT:Allowances2", false, true)
                  .check("?CERT:Allowances2:Check");
    if (id == 2)
      on.press("OK")
          .answer("Invalid Certificate Entry", "OK")
          .expectFocus("?CERT:Allowances2:Check")
          .check("?CERT:Allowances2:Check", false);
    if (id == 3) on.snapshot(missouriPng.string());
    on.press("OK");
    runChild(mo, UpdatePREmployeeStateTax, fw::InsertRecord, employee(id));
    ASSERT_TRUE(mo.ok()) << mo.failure();
    // the Kansas resident's, cleared, is no certificate at all (none was kept, none entered)
    ASSERT_EQ(kept(id, "MO"), id == 3);
    if (id == 3) EXPECT_EQ(PRSC.Allowances2, 1);
  }
  // Ohio's IT 4, Section III
  ui::Script oh(ui::Script::Mode::Qt);
  oh.on("UpdatePREmployeeStateTax")
      .type("?PRES:StateID", "OH")
      .pick("?TaxTableList", "Ohio")
      .expect("?CERT:Allowances1:Prompt", "Line 4: Total Withholding Exemptions")
      .expectState("?CERT:Nonresident", true, true)
      .expectWhole("?CERT:Nonresident")
      .check("?CERT:Nonresident")
      .snapshot(ohioPng.string())
      .press("OK");
  runChild(oh, UpdatePREmployeeStateTax, fw::InsertRecord, employee(4));
  ASSERT_TRUE(oh.ok()) << oh.failure();
  EXPECT_EQ(suite::pay::stateCertificateForm("OH").nonresidentCaption, "Section III: Full-Year Resident of IN, KY, MI, PA or WV");
  ASSERT_TRUE(kept(4, "OH"));
  EXPECT_EQ(PRSC.Nonresident, 1);
  EXPECT_TRUE(std::filesystem::exists(missouriPng));
  EXPECT_TRUE(std::filesystem::exists(ohioPng));
  cvnpr::CURRENTYEAR = 0;
}

// ---- employee locality -----------------------------------------------------------------------------------

TEST_F(ChildFormsTest, LocalityFormLooksTheCodeUpAndShowsItsName) {
  db::clear(PRLO);
  PRLO.LocalID = "PHL";
  PRLO.StateID = "PA";
  PRLO.LocalName = "Philadelphia";
  ASSERT_TRUE(db::add(PRLO)) << rt::error();
  ASSERT_TRUE(addEmp(1, "Penn", "Pat"));
  // The locality picker: picks Philadelphia.
  cvnpr::RegisterExport("BrowsePRLocal", "", [] {
    PRLO.LocalID = "PHL";
    db::get(PRLO.KEYLOCALID);
    GLOBALRESPONSE = fw::RequestCompleted;
  });
  ui::Script s;
  s.on("UpdatePREmployeeLocalTax")
      .expect("?LocalName", "")
      .type("?PREL:LocalityID", "XYZ")   // not in the table: the picker's choice replaces it
      .expect("?PREL:LocalityID", "PHL")
      .expect("?LocalName", "Philadelphia")
      .radio("?AddPercent")
      .type("?PREL:AdditionalLocal", "1.5")
      .press("OK");
  runChild(s, UpdatePREmployeeLocalTax, fw::InsertRecord, [] { newRowOf(PREL, 1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  PREL.EmployeeID = 1;
  PREL.LocalityID = "PHL";
  ASSERT_TRUE(db::get(PREL.KEYEMPLOYEELOCALITY));
  EXPECT_EQ(PREL.AdditionalLocalType, 1);
  EXPECT_EQ(PREL.AdditionalLocal.value().toString(), "1.5");

  // A code no longer in the table shows no name; the entry is closed on a change.
  PREL.LocalityID = "OLD";
  ASSERT_TRUE(db::put(PREL));
  ui::Script s2;
  s2.on("UpdatePREmployeeLocalTax").expect("?LocalName", "").expectState("?PREL:LocalityID", true, false).press("Cancel");
  runChild(s2, UpdatePREmployeeLocalTax, fw::ChangeRecord, [] {
    PREL.EmployeeID = 1;
    PREL.LocalityID = "OLD";
    db::get(PREL.KEYEMPLOYEELOCALITY);
  });
  ASSERT_TRUE(s2.ok()) << s2.failure();
}

// The employee's exemption certificate of a locality (Pittsburgh's local services tax: his earnings there
// expected under 12,000.00) is chosen on the real Qt widgets, kept with his row and shown again.
TEST_F(ChildFormsTest, LocalityFormKeepsTheEmployeesExemptionCertificate) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  db::clear(PRLO);
  PRLO.LocalID = "PITLS";
  PRLO.StateID = "PA";
  PRLO.LocalName = "Pittsburgh LST";
  ASSERT_TRUE(db::add(PRLO)) << rt::error();
  ASSERT_TRUE(addEmp(1, "Penn", "Pat"));
  const auto png = std::filesystem::current_path() / "cvn_locality_exemption_certificate_qt.png";
  std::filesystem::remove(png);
  ui::Script s(ui::Script::Mode::Qt);
  s.on("UpdatePREmployeeLocalTax")
      .type("?PREL:LocalityID", "PITLS")
      .expect("?LocalName", "Pittsburgh LST")
      .expect("?PREL:ExemptionCertificate", "None")
      .pick("?PREL:ExemptionCertificate", "Under the Threshold")
      .snapshot(png.string())
      .press("OK");
  runChild(s, UpdatePREmployeeLocalTax, fw::InsertRecord, [] { newRowOf(PREL, 1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  PREL.EmployeeID = 1;
  PREL.LocalityID = "PITLS";
  ASSERT_TRUE(db::get(PREL.KEYEMPLOYEELOCALITY));
  EXPECT_EQ(int(PREL.ExemptionCertificate), 2);
  EXPECT_TRUE(std::filesystem::exists(png));
  ui::Script again;
  again.on("UpdatePREmployeeLocalTax").expect("?PREL:ExemptionCertificate", "Under the Threshold")
      .pick("?PREL:ExemptionCertificate", "Exempt").press("OK");
  runChild(again, UpdatePREmployeeLocalTax, fw::ChangeRecord, [] {
    PREL.EmployeeID = 1;
    PREL.LocalityID = "PITLS";
    db::get(PREL.KEYEMPLOYEELOCALITY);
  });
  ASSERT_TRUE(again.ok()) << again.failure();
  ASSERT_TRUE(db::get(PREL.KEYEMPLOYEELOCALITY));
  EXPECT_EQ(int(PREL.ExemptionCertificate), 1);
}

// ---- dependents ------------------------------------------------------------------------------------------

TEST_F(ChildFormsTest, DependentCoverageMonthsAreStoredAndReadBack) {
  ASSERT_TRUE(addEmp(1, "Parent", "Pam"));
  struct Case {
    const char* choice;
    std::vector<int> months;
    const char* stored;
    const char* reopened;
  } const cases[] = {
      {"Covered all 12 months", {}, "X", "Covered all 12 months"},
      {"Covered part of year", {1, 3, 12}, " X X        X", "Covered part of year"},
      {"Covered part of year", {}, "", "No coverage"},   // no month ticked: no coverage
      {"Covered part of year", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, " XXXXXXXXXXXX", "Covered part of year"},
      {"No coverage", {}, "", "No coverage"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.choice) + " " + c.stored);
    ui::Script s;
    auto on = s.on("UpdatePREmpDep").type("?PREP:FirstName", "Kim").expectState("?Month1", false, true);
    on.pick("?CoverageChoice", c.choice);
    for (int m : c.months) on.check("?Month" + std::to_string(m));
    on.press("OK");
    runChild(s, UpdatePREmpDep, fw::InsertRecord, [] { newRowOf(PREP, 1); });
    ASSERT_TRUE(s.ok()) << s.failure();
    const std::uint32_t id = PREP.RecordID;
    PREP.RecordID = id;
    ASSERT_TRUE(db::get(PREP.KEYRECORDID));
    EXPECT_EQ(rt::clip(std::string(PREP.CoverageMonths.view())), rt::clip(c.stored));
    ui::Script again;
    again.on("UpdatePREmpDep").expect("?CoverageChoice", c.reopened).press("Cancel");
    runChild(again, UpdatePREmpDep, fw::ChangeRecord, [id] {
      PREP.RecordID = id;
      db::get(PREP.KEYRECORDID);
    });
    ASSERT_TRUE(again.ok()) << again.failure();
    ASSERT_TRUE(db::del(PREP));
  }
}

TEST_F(ChildFormsTest, DependentNameCaseIsChosenByCtrlClickAndKept) {
  ASSERT_TRUE(addEmp(1, "Parent", "Pam"));
  ui::Script s;
  s.on("UpdatePREmpDep")
      .key(ui::Key::CtrlMouseLeft, "?PREP:LastName")
      .popup(3)   // ALL CAPS
      .key(ui::Key::CtrlMouseLeft, "?PREP:LastName")
      .popup(2)   // Capitalized Text
      .press("Cancel");
  runChild(s, UpdatePREmpDep, fw::InsertRecord, [] { newRowOf(PREP, 1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GETCASE("000PREP:LastName"), "CAP");
  bool marked = false;   // the second menu marks the stored choice
  for (const auto& line : s.transcript())
    if (line.find("\x95 ALL CAPS") != std::string::npos) marked = true;
  EXPECT_TRUE(marked);
  EXPECT_EQ(db::records(PREP), 0);   // cancelled: no row, the choice is kept all the same
}

// ---- history entries ---------------------------------------------------------------------------------------

TEST_F(ChildFormsTest, AutomaticHistoryEntryIsForReadingOnly) {
  ASSERT_TRUE(addEmp(1, "Hist", "Hal"));
  db::clear(PREH);
  ASSERT_TRUE(db::primeAutoNumber(PREH.KEYRECORDID));
  PREH.EmployeeID = 1;
  PREH.Type = "Auto";
  PREH.CaseNo = "C-1";
  ASSERT_TRUE(db::add(PREH));
  const std::uint32_t id = PREH.RecordID;
  ui::Script s;
  s.on("UpdatePREmpHst")
      .expectState("OK", false, true)
      .expect("?Cancel", "Close")
      .expectState("?DisplayOnly", true, true)
      .expectState("?OshaTab", false, true)
      .press("?Cancel");
  runChild(s, UpdatePREmpHst, fw::ChangeRecord, [id] {
    PREH.RecordID = id;
    db::get(PREH.KEYRECORDID);
  });
  ASSERT_TRUE(s.ok()) << s.failure();
}

TEST_F(ChildFormsTest, OshaPrintStoresTheEntryOnceAndLeavesNoTemporarySetting) {
  USERID = "ABC";
  ASSERT_TRUE(addEmp(1, "Hurt", "Hank"));
  struct Print {
    std::string filter, report, type, orientation;
    long record = 0;
    bool historyStored = false;
  };
  std::vector<Print> prints;
  cvnpr::RegisterExport("PrintOSHAForm301", "", [&] {
    Print p;
    p.filter = REPORTFILTER.clip();
    p.record = static_cast<long>(DECIMALVARIABLE.value().toInt());
    PRLIM.LimitID = static_cast<std::uint32_t>(std::stoul(p.filter));
    if (db::get(PRLIM.KEYLIMITID)) {
      p.report = PRLIM.Report.clip();
      p.type = PRLIM.ReportType.clip();
      p.orientation = PRLIM.Orientation.clip();
    }
    PREH.RecordID = static_cast<std::uint32_t>(p.record);
    p.historyStored = db::get(PREH.KEYRECORDID) && PREH.CaseNo.clip() == "C-7";
    PRE.EmployeeID = 1;   // the report reads the employee into the buffer
    db::get(PRE.KEYEMPLOYEEID);
    prints.push_back(p);
  });
  ui::Script s;
  s.on("UpdatePREmpHst")
      .expect("?PREH:Date", rt::format(static_cast<long long>(rt::today()), "@d2"))
      .type("?PREH:Description", "Cut hand")
      .tab("?OshaTab")
      .expect("?PREH:Description:2", "Cut hand")   // one field, two controls
      .type("?PREH:CaseNo", "C-7")
      .pick("?PREH:Classification", "Days away from work")
      .pick("?PREH:InjuryType", "Injury")
      .press("?PrintOSHA")
      .answer("Please Select Paper Size", "&Cancel")   // nothing printed, nothing written
      .press("?PrintOSHA")
      .answer("Please Select Paper Size", "Legal")
      .press("OK");
  runChild(s, UpdatePREmpHst, fw::InsertRecord, [] {
    PRE.EmployeeID = 1;
    db::get(PRE.KEYEMPLOYEEID);
    PRE.LastName = "Unsaved";   // the employee form's entries, not yet saved
    newRowOf(PREH, 1);
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].report, "OSHA");
  EXPECT_EQ(prints[0].type, "301");
  EXPECT_EQ(prints[0].orientation, "W");
  EXPECT_TRUE(prints[0].historyStored);
  EXPECT_EQ(db::records(PRLIM), 0);   // the temporary setting is gone
  EXPECT_EQ(db::records(PREH), 1);    // added by the print, changed by OK
  PREH.RecordID = static_cast<std::uint32_t>(prints[0].record);
  ASSERT_TRUE(db::get(PREH.KEYRECORDID));
  EXPECT_EQ(PREH.Classification, 2);
  EXPECT_EQ(PREH.InjuryType.clip(), "I");
  EXPECT_EQ(PREH.UserID.clip(), "ABC");
  EXPECT_EQ(PREH.CompletionDate, rt::today());
  PRE.EmployeeID = 1;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  EXPECT_EQ(PRE.LastName.clip(), "Hurt");   // the employee row is the employee form's to write
}

// ---- documents -----------------------------------------------------------------------------------------------

TEST_F(ChildFormsTest, DocumentDatesComeFromTheCalendarAndViewChangesNothing) {
  ASSERT_TRUE(addEmp(1, "Doc", "Dee"));
  const long day = rt::date(6, 30, 2031);
  ui::Script s;
  s.on("UpdateDocuments")
      .type("?EXP:Document", "Crane licence")
      .key(ui::Key::F2, "?EXP:ExpireDate")
      .script().date(day);
  s.on("UpdateDocuments").check("?EXP:Certificate").press("&OK");
  runChild(s, UpdateDocuments, fw::InsertRecord, [] { newRowOf(EXP, 1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  const std::uint16_t id = EXP.ExpireID;
  EXP.ExpireID = id;
  ASSERT_TRUE(db::get(EXP.KEYEXPIREID));
  EXPECT_EQ(EXP.ExpireDate, day);
  EXPECT_EQ(EXP.EffectiveDate, 0);   // neither date is required
  EXPECT_EQ(EXP.Certificate, 1);

  ui::Script v;
  v.on("UpdateDocuments")
      .expectState("?CalendarExpire", true, false)
      .expect("?EXP:Document", "Crane licence")
      .press("&OK");
  runChild(v, UpdateDocuments, fw::ViewRecord, [id] {
    EXP.ExpireID = id;
    db::get(EXP.KEYEXPIREID);
  });
  ASSERT_TRUE(v.ok()) << v.failure();
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCancelled);
  EXPECT_FALSE(v.shown("Confirm"));
}

// ---- accrual rules -----------------------------------------------------------------------------------------------

TEST_F(ChildFormsTest, AccrualRuleEditorRefusesAPastDateAndTurnsHourRulesIntoRatesPerHour) {
  db::clear(SYS);
  SYS.VacationTitle = "Vacation";
  SYS.SickTitle = "Sick Pay";
  SYS.PensionTitle = "Pension";
  ASSERT_TRUE(db::add(SYS)) << rt::error();
  auto fill = [] {
    cvnpr::AccrualQueue.clear();
    for (const char* kind : {"Vacation", "Sick", "Pension"}) {
      cvnpr::AccrualRow r;
      r.AQTYPE = kind;
      r.AQREALTYPE = kind;
      r.AQBASE = "Hour";
      r.AQINTERVAL = "Pay Period";
      r.AQDESCRIPTION = "No Accrual Defined";
      cvnpr::AccrualQueue.push_back(r);
    }
    cvnpr::AccrualQueue[0].AQRATE = 4;
    cvnpr::AccrualQueue[0].AQFREQUENCY = rt::Decimal(80);
    cvnpr::AccrualQueue[1].AQRATE = 2;
    cvnpr::AccrualQueue[1].AQINTERVAL = "Month";
    cvnpr::AccrualQueue[1].AQDATE = rt::today() - 1;
    cvnpr::AccrualQueue[1].AQYTDHOURS = rt::Decimal(6);   // the latest year's, as the employee form fills it
    cvnpr::AccrualYearQueue = {{2031, rt::Decimal(5), {}, rt::Decimal(6), {}, {}, {}},
                               {2030, rt::Decimal(1), {}, rt::Decimal(2), {}, {}, {}}};
    cvnpr::AccrualSaved = 0;
  };
  const long future = rt::today() + 30;
  ui::Script s;
  s.on("UpdateVacation").doubleClick("?AccrualList", 1);
  s.on("UpdateVacationDetail").pick("?AQINTERVAL", "Reg. Hour").expect("?AQRATE", "       0.05000").expect("?AQFREQUENCY", "      1")
      .press("Close");
  s.on("UpdateVacation").choose("?AccrualList", 2).press("Change");
  s.on("UpdateVacationDetail")
      .choose("?YearList", 2)
      .expect("?AQYTDHOURS", "        2.00")
      .type("?AQYTDHOURS", "3")
      .press("Close")
      .answer("Incorrect Date", "OK")
      .expectFocus("?AQDATE")
      .key(ui::Key::F2, "?AQDATE")
      .script().date(future);
  s.on("UpdateVacationDetail").press("Close");
  s.on("UpdateVacation").press("OK");
  PREMP_Record before{};
  s.run([&] {
    fill();
    before = PRE.record();
    GLOBALREQUEST = fw::ChangeRecord;
    UpdateVacation();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The Next Accrual Date must be a future date."));
  EXPECT_EQ(cvnpr::AccrualSaved, 1);
  EXPECT_DOUBLE_EQ(cvnpr::AccrualQueue[0].AQRATE, 0.05);
  EXPECT_EQ(cvnpr::AccrualQueue[0].AQFREQUENCY, rt::Decimal(1));
  EXPECT_EQ(cvnpr::AccrualQueue[0].AQDESCRIPTION, "0.05 Hour per Reg. Hour");
  EXPECT_EQ(cvnpr::AccrualQueue[1].AQDATE, future);
  EXPECT_EQ(cvnpr::AccrualYearQueue[1].AYQSICKHOURS, rt::Decimal(3));   // the year shown took the typed figure
  EXPECT_EQ(cvnpr::AccrualYearQueue[0].AYQSICKHOURS, rt::Decimal(6));
  EXPECT_EQ(std::string(PRE.VacType.view()), std::string(before.VacType.view()));   // the employee is not touched
}

TEST_F(ChildFormsTest, AccrualCountOfZeroReadsAsOneAndCancelSavesNothing) {
  cvnpr::AccrualRow r;
  r.AQTYPE = r.AQREALTYPE = "Vacation";
  r.AQBASE = "Dollar";
  r.AQINTERVAL = "Pay Period";
  r.AQRATE = 3;
  ui::Script s;
  s.on("UpdateVacation").press("Change");
  s.on("UpdateVacationDetail").pick("?AQINTERVAL", "Hour").expect("?AQRATE", "       3.00000").press("Close");
  s.on("UpdateVacation").press("Cancel");
  s.run([&] {
    cvnpr::AccrualQueue = {r};
    cvnpr::AccrualYearQueue.clear();
    cvnpr::AccrualSaved = 0;
    UpdateVacation();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(cvnpr::AccrualSaved, 0);
  EXPECT_EQ(cvnpr::AccrualQueue[0].AQFREQUENCY, rt::Decimal(1));
  EXPECT_EQ(cvnpr::AccrualQueue[0].AQDESCRIPTION, "3 Dollars per Hour");
}

// ---- direct deposit ------------------------------------------------------------------------------------------------

TEST_F(ChildFormsTest, AccountFormRefusesBadRoutingNumbersAndBlankEntries) {
  ASSERT_TRUE(addEmp(1, "Bank", "Bea"));
  ui::Script s;
  s.on("UpdatePRDDep")
      .type("?PRDD:BankName", "First Bank")
      .type("?PRDD:Routing", "12345678")
      .answer("Invalid Number", "OK")
      .expectFocus("?PRDD:Routing")
      .expect("?PRDD:Routing", "12345678")
      .type("?PRDD:Routing", "12345678A")
      .answer("Invalid Number", "OK")
      .type("?PRDD:Routing", "011000015")
      .press("OK")
      .answer("Required Field Missing", "OK")   // no account number
      .expectFocus("?PRDD:Account")
      .expect("?PRDD:BankName", "First Bank")
      .type("?PRDD:Account", "998877")
      .radio("?Savings")
      .press("OK");
  runChild(s, UpdatePRDDep, fw::InsertRecord, [] { newRowOf(PRDD, 1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  int refusals = 0;
  for (const auto& line : s.transcript())
    if (line.find("The Routing Number must be 9 numeric digits in length") != std::string::npos) ++refusals;
  EXPECT_EQ(refusals, 2);
  ASSERT_EQ(db::records(PRDD), 1);
  db::clear(PRDD);
  ASSERT_TRUE(db::set(PRDD.file()) && db::next(PRDD));
  EXPECT_EQ(PRDD.Routing.clip(), "011000015");
  EXPECT_EQ(PRDD.Type.clip(), "S");
  EXPECT_EQ(PRDD.EmployeeID, 1);
}

// A routing number whose check digit does not fit its first eight digits is warned about as it is
// typed: No keeps the focus on it, Yes keeps the number, and the OK pass does not ask again.
TEST_F(ChildFormsTest, AccountFormWarnsOfARoutingNumbersWrongCheckDigit) {
  ASSERT_TRUE(addEmp(1, "Bank", "Bea"));
  ui::Script s;
  s.on("UpdatePRDDep")
      .type("?PRDD:BankName", "First Bank")
      .type("?PRDD:Routing", "123456789")
      .answer("Routing Number Check Digit", "&No")
      .expectFocus("?PRDD:Routing")
      .type("?PRDD:Routing", "123456789")
      .answer("Routing Number Check Digit", "&Yes")
      .type("?PRDD:Account", "998877")
      .press("OK");
  runChild(s, UpdatePRDDep, fw::InsertRecord, [] { newRowOf(PRDD, 1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  std::vector<std::string> warnings;
  for (const auto& m : s.messages())
    if (m.caption == "Routing Number Check Digit") warnings.push_back(m.text);
  ASSERT_EQ(warnings.size(), 2u);
  // 3*(1+4+7) + 7*(2+5+8) + 1*(3+6) = 150: the ninth digit must be 0
  EXPECT_NE(warnings[0].find("The check digit of routing number 123456789 is 9, but its first eight digits call for 0."),
            std::string::npos) << warnings[0];
  ASSERT_EQ(db::records(PRDD), 1);
  db::clear(PRDD);
  ASSERT_TRUE(db::set(PRDD.file()) && db::next(PRDD));
  EXPECT_EQ(PRDD.Routing.clip(), "123456789");
}

TEST_F(ChildFormsTest, BankLookupFillsTheAccountAndCancelLeavesIt) {
  ASSERT_TRUE(addEmp(1, "Bank", "Bea"));
  ASSERT_TRUE(addEmp(2, "Other", "Oz"));
  for (auto [emp, bank, routing] : {std::tuple{2, "Zeta Bank", "222222222"}, std::tuple{2, "Alpha Bank", "111111111"},
                                    std::tuple{1, "Alpha Bank", "111111111"}}) {
    db::clear(PRDD);
    ASSERT_TRUE(db::primeAutoNumber(PRDD.KEYRECORDID));
    PRDD.EmployeeID = static_cast<std::uint16_t>(emp);
    PRDD.BankName = bank;
    PRDD.Routing = routing;
    PRDD.Account = "1";
    ASSERT_TRUE(db::add(PRDD));
  }
  cvnpr::FillBankList();
  const auto rows = cvnpr::BankListRows();
  ASSERT_EQ(rows.size(), 2u);   // one row per bank and routing number, by name
  EXPECT_EQ(rows[0].BQName, "Alpha Bank");
  ui::Script s;
  s.on("UpdatePRDDep").type("?PRDD:BankName", "Mine").press("?LookupBank");
  s.on("LookupBank").expectRows("?BankList", {"Alpha Bank|111111111", "Zeta Bank|222222222"}).press("&Cancel");
  s.on("UpdatePRDDep").expect("?PRDD:BankName", "Mine").key(ui::Key::F2, "?PRDD:BankName");
  s.on("LookupBank").doubleClick("?BankList", 2);
  s.on("UpdatePRDDep").expect("?PRDD:BankName", "Zeta Bank").expect("?PRDD:Routing", "222222222").press("Cancel").answer("Confirm Cancel", "&Yes");
  runChild(s, UpdatePRDDep, fw::InsertRecord, [] { newRowOf(PRDD, 1); });
  ASSERT_TRUE(s.ok()) << s.failure();
}

TEST_F(ChildFormsTest, DirectDepositWindowClosesOnlyWithAnAccountForTheFullAmount) {
  ASSERT_TRUE(addEmp(1, "Bank", "Bea"));
  ui::Script s;
  s.on("UpdateDirectDeposit")
      .expectState("?Group1", true, false)
      .check("?DirectDepositTF")
      .expectState("?Group1", true, true)
      .press("&Insert");
  s.on("UpdatePRDDep").type("?PRDD:BankName", "First Bank").type("?PRDD:Routing", "011000015")
      .type("?PRDD:Account", "123").press("OK");
  s.on("UpdateDirectDeposit")
      .check("?PRE:DirectDepositFullAmt")
      .press("Close")
      .answer("Please Supply Account", "OK")
      .expectFocus("?FullAmountAccount")
      .close()
      .answer("Please Supply Account", "OK")
      .pick("?FullAmountAccount", "First Bank")
      .press("Close");
  runChild(s, UpdateDirectDeposit, 0, [] {
    PRE.EmployeeID = 1;
    db::get(PRE.KEYEMPLOYEEID);
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Select an account for the direct deposit |of the full payment amount."));
  EXPECT_TRUE(s.shown("Select an account for the direct deposit of the full payment amount."));
  EXPECT_EQ(PRE.DirectDeposit, 2);   // pre-notification starts ticked for an employee without direct deposit
  db::clear(PRDD);
  ASSERT_TRUE(db::set(PRDD.file()) && db::next(PRDD));
  EXPECT_EQ(PRE.DirectDepAccountNumber.clip(), std::to_string(PRDD.RecordID));
  EXPECT_EQ(PRDD.Type.clip(), "C");   // a new account starts as checking
}

TEST_F(ChildFormsTest, DeletingTheFullAmountAccountClearsTheChoice) {
  ASSERT_TRUE(addEmp(1, "Bank", "Bea", 1, [](PREMP_Record& e) {
    e.DirectDeposit = 1;
    e.DirectDepositFullAmt = 1;
  }));
  db::clear(PRDD);
  ASSERT_TRUE(db::primeAutoNumber(PRDD.KEYRECORDID));
  PRDD.EmployeeID = 1;
  PRDD.BankName = "First Bank";
  PRDD.Routing = "011000015";
  PRDD.Account = "123";
  ASSERT_TRUE(db::add(PRDD));
  const std::string id = std::to_string(PRDD.RecordID);
  ui::Script s;
  s.on("UpdateDirectDeposit")
      .choose("?AccountList", 1)
      .press("&Delete")
      .answer("Confirm Delete", "&Yes")
      .press("Close")
      .answer("Please Supply Account", "OK")
      .check("?PRE:DirectDepositFullAmt", false)
      .press("Close");
  runChild(s, UpdateDirectDeposit, 0, [id] {
    PRE.EmployeeID = 1;
    db::get(PRE.KEYEMPLOYEEID);
    PRE.DirectDepAccountNumber = id;
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(db::records(PRDD), 0);
  EXPECT_EQ(PRE.DirectDepAccountNumber.clip(), "");
  EXPECT_EQ(PRE.DirectDeposit, 1);
}

}  // namespace
}  // namespace emptest
