// The employee form's window on the desktop, each script run headless and on the Qt widgets
// (offscreen): its resizer, status zone, toolbar and the fringe list's descriptions.
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "cvnpr/employees/employee_form.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/report/pagefile.h"
#include "platform/report/render.h"
#include "platform/rt/strings.h"
#include "platform/rt/datetime.h"
#include "platform/ui/events.h"
#include "tests/cvnpr/employees_fixture.h"

namespace emptest {
namespace {

using Mode = ui::Script::Mode;

class EmployeeFormModes : public EmployeesTest, public ::testing::WithParamInterface<Mode> {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    EmployeesTest::SetUp();
    for (const char* t : {"PREMP", "PRTAXTBL", "PREMPS", "PRSTATE", "USERDEF", "EXPIRE", "PRFRINGE", "PRPRIORF"})
      ASSERT_TRUE(co.open(t)) << t;
    ASSERT_TRUE(addEmp(5, "Frame", "Fay"));
  }
  static bool readEmp(int id) {
    db::clear(PRE);
    PRE.EmployeeID = static_cast<std::uint16_t>(id);
    return db::get(PRE.KEYEMPLOYEEID);
  }
  void runChange(ui::Script& s) {
    s.run([] {
      fw::access(PRE.file()).Open();   // on the form's thread (Qt: a procedure thread of its own)
      PRE.EmployeeID = 5;
      db::get(PRE.KEYEMPLOYEEID);
      GLOBALREQUEST = fw::ChangeRecord;
      UpdatePREmp();
      fw::access(PRE.file()).Close();
    });
  }
  std::string picture(const char* name) const {
    return (std::filesystem::current_path() / (std::string("cvn_") + name + ".png")).string();
  }
};

// Made larger, the form keeps the tabs' controls where they were and takes OK and Cancel to its
// bottom right corner; made smaller than it opened, it keeps its opening size.
TEST_P(EmployeeFormModes, TheResizerKeepsTheControlsInPlace) {
  ui::Script s(GetParam());
  s.on("UpdatePREmp")
      .expectStatus(1, "")
      .resize(660, 400)
      .expectPlace("?PRE:FirstName", 80, 56)
      .expectPlace("&OK", 504, 380)
      .expectPlace("&Cancel", 556, 380)
      .expectPlace("?ENTRYWIZARD", 8, 366)
      .snapshot(picture("employee_form_resized"))
      .resize(400, 200)
      .expectPlace("&OK", 404, 310)
      .expectPlace("?PRE:FirstName", 80, 56)
      .press("&Cancel");
  runChange(s);
  ASSERT_TRUE(s.ok()) << s.failure();
}

// The window's characters fit its units: the tabs fit the sheet and a prompt as wide as its text at
// four units a character ("Work Comp Code" in 56) shows whole beside its entry; with no pay type the
// wage prompts do not stand on each other.
TEST_P(EmployeeFormModes, TabsAndPromptsFitTheirPlaces) {
  ui::Script s(GetParam());
  s.on("UpdatePREmp")
      .expectWhole("?Sheet")
      .tab("?TabRates")
      .expectWhole("?PRE:WComp:Prompt")
      .expectWhole("?PRE:Certified:Prompt")
      .expectWhole("?PRE:WCompState:Prompt")
      // no pay type chosen yet: the hourly rates are asked, not the salary on top of them
      .expectState("?PRE:RegularRate:Prompt", true, true)
      .expectState("?PRE:YearlySalary:Prompt", false, true)
      .expectState("?PRE:HoursPerPayPeriod:Prompt", false, true)
      .snapshot(picture("employee_form_rates"))
      .press("&Cancel");
  runChange(s);
  ASSERT_TRUE(s.ok()) << s.failure();
}

// A salaried employee: the yearly salary and the hours per pay period are asked in place of the
// rates, each prompt whole and inside the "Wage Information" group, beside its entry.
TEST_P(EmployeeFormModes, ASalariedEmployeesPromptsStayInTheirGroup) {
  ASSERT_TRUE(readEmp(5));
  PRE.PayType = "Salary";
  PRE.YearlySalary = rt::Decimal(52000);
  PRE.HoursPerPayPeriod = rt::Decimal(40);
  ASSERT_TRUE(db::put(PRE.file()));
  ui::Script s(GetParam());
  s.on("UpdatePREmp")
      .tab("?TabRates")
      .expectState("?PRE:HoursPerPayPeriod:Prompt", true, true)
      .expectState("?PRE:RegularRate:Prompt", false, true)
      .expectWhole("?PRE:YearlySalary:Prompt")
      .expectWhole("?PRE:HoursPerPayPeriod:Prompt")
      .expectPlace("?PRE:HoursPerPayPeriod:Prompt", 290, 216)
      .expectPlace("?PRE:HoursPerPayPeriod", 372, 216)
      .expect("?PRE:HoursPerPayPeriod", " 40.00")
      .snapshot(picture("employee_form_salary"))
      .press("&Cancel");
  runChange(s);
  ASSERT_TRUE(s.ok()) << s.failure();
}

// A Canadian company's rates tab: the dependants claimed for the provincial tax reduction stand whole
// beside the TD1 claim, off the TD1 group.
TEST_P(EmployeeFormModes, CanadianRatesShowTheDependants) {
  COUNTRY = "Canada";
  ui::Script s(GetParam());
  s.on("UpdatePREmp")
      .tab("?TabRates")
      .expectWhole("?PRE:StateExempt:Prompt")
      .expectPlace("?PRE:StateExempt", 196, 164)
      .expect("?PRE:StateExempt:Prompt", "Dependants")
      .snapshot(picture("employee_form_canada_rates"))
      .press("&Cancel");
  runChange(s);
  COUNTRY.clear();
  ASSERT_TRUE(s.ok()) << s.failure();
}

// The toolbar acts on the list the user worked in last; the fringe list names each fringe.
TEST_P(EmployeeFormModes, TheToolbarMovesInTheListAndFringesShowTheirNames) {
  for (int i = 1; i <= 3; ++i) {
    db::clear(EXP);
    EXP.ExpireID = static_cast<std::uint16_t>(i);
    EXP.EmployeeID = 5;
    EXP.Document = "Doc " + std::to_string(i);
    EXP.ExpireDate = rt::date(1, i, 2027);
    ASSERT_TRUE(db::add(EXP)) << rt::error();
  }
  db::clear(PRF);
  PRF.FringeID = 300;   // above a byte: kept whole
  PRF.Description = "Health Plan";
  ASSERT_TRUE(db::add(PRF)) << rt::error();
  db::clear(PRPF);
  PRPF.EmployeeID = 5;
  PRPF.FringeID = 300;
  PRPF.EarningsYear = static_cast<std::uint16_t>(rt::year(rt::today()));
  ASSERT_TRUE(db::add(PRPF)) << rt::error();
  ui::Script s(GetParam());
  s.on("UpdatePREmp")
      .tab("?Sheet", 4)
      .expectRow("?FringeList", 1, "Health Plan|0.00|0.00|0.00|0.00|0.00")
      .tab("?Sheet", 7)
      .choose("?DocList", 1)
      .press("?Toolbar:Down")
      .expectHighlight("?DocList", "Doc 2")
      .press("?Toolbar:Bottom")
      .expectHighlight("?DocList", "Doc 3")
      .press("?Toolbar:Top")
      .expectHighlight("?DocList", "Doc 1")
      .press("&Cancel");
  runChange(s);
  ASSERT_TRUE(s.ok()) << s.failure();
}

// A click on a column header of the form's lists orders the rows by that column, a second click the
// other way round, a third back to the list's own order; the list keeps to its employee throughout.
TEST_P(EmployeeFormModes, ListsOrderByTheClickedColumnHeader) {
  struct Doc {
    std::uint16_t id, employee;
    const char* name;
    int day;
  };
  for (const Doc& d : {Doc{1, 5, "Visa", 3}, Doc{2, 5, "License", 1}, Doc{3, 6, "Other", 2}, Doc{4, 5, "Badge", 2}}) {
    db::clear(EXP);
    EXP.ExpireID = d.id;
    EXP.EmployeeID = d.employee;
    EXP.Document = d.name;
    EXP.ExpireDate = rt::date(1, d.day, 2027);
    ASSERT_TRUE(db::add(EXP)) << rt::error();
  }
  ui::Script s(GetParam());
  s.on("UpdatePREmp")
      .tab("?Sheet", 7)
      .expectRows("?DocList", {"Visa", "License", "Badge"})
      .header("?DocList", 1)
      .expectSort("?DocList", "+1")
      .expectRows("?DocList", {"Badge", "License", "Visa"})
      .header("?DocList", 2)
      .header("?DocList", 2)
      .expectSort("?DocList", "-2")
      .expectRows("?DocList", {"Visa", "Badge", "License"})
      .header("?DocList", 2)
      .expectSort("?DocList", "")
      .expectRows("?DocList", {"Visa", "License", "Badge"})
      .press("&Cancel");
  runChange(s);
  ASSERT_TRUE(s.ok()) << s.failure();
}

// The dependents' "Name" is built from three fields: its header orders the rows by the name as shown,
// both ways, and a third click gives the list's own order back.
TEST_P(EmployeeFormModes, ABuiltNameColumnOrdersByItsHeaderToo) {
  struct Dep {
    std::uint32_t id;
    const char *first, *middle, *last;
    int day;
  };
  ASSERT_TRUE(co.open("PREMPDEP"));
  for (const Dep& d : {Dep{1, "Zoe", "A", "Brown", 3}, Dep{2, "Adam", "", "Young", 1}, Dep{3, "Mia", "C", "Adams", 2}}) {
    db::clear(PREP);
    PREP.RecordID = d.id;
    PREP.EmployeeID = 5;
    PREP.FirstName = d.first;
    PREP.MiddleInitial = d.middle;
    PREP.LastName = d.last;
    PREP.BirthDate = rt::date(1, d.day, 2010);
    ASSERT_TRUE(db::add(PREP)) << rt::error();
  }
  ui::Script s(GetParam());
  s.on("UpdatePREmp")
      .tab("?Sheet", 8)
      .expectRows("?DepList", {"Zoe A. Brown", "Adam Young", "Mia C. Adams"})
      .header("?DepList", 1)
      .expectSort("?DepList", "+1")
      .expectRows("?DepList", {"Adam Young", "Mia C. Adams", "Zoe A. Brown"})
      .header("?DepList", 1)
      .expectSort("?DepList", "-1")
      .expectRows("?DepList", {"Zoe A. Brown", "Mia C. Adams", "Adam Young"})
      .header("?DepList", 3)   // from the built column to a stored one
      .expectSort("?DepList", "+3")
      .expectRows("?DepList", {"Adam Young", "Mia C. Adams", "Zoe A. Brown"})
      .header("?DepList", 1)
      .header("?DepList", 1)
      .header("?DepList", 1)
      .expectSort("?DepList", "")
      .expectRows("?DepList", {"Zoe A. Brown", "Adam Young", "Mia C. Adams"})
      .press("&Cancel");
  runChange(s);
  ASSERT_TRUE(s.ok()) << s.failure();
}

// A rate or a date typed so that it is no value says so, naming the entry, and keeps the text and
// the focus until it is put right; nothing of it reaches the employee.
TEST_P(EmployeeFormModes, ARateOrDateThatIsNoValueIsRefusedAndKept) {
  ui::Script s(GetParam());
  s.on("UpdatePREmp")
      .tab("?Sheet", 3)
      .type("?PRE:RegularRate", "2a8.50")
      .expect("?PRE:RegularRate", "2a8.50")
      .expectFocus("?PRE:RegularRate")
      .type("?PRE:RegularRate", "28.50")
      .type("?PRE:PayPeriods", "26")
      .tab("?Sheet", 2)
      .type("?PRE:BirthDate", "13/45/2026")
      .expect("?PRE:BirthDate", "13/45/2026")
      .expectFocus("?PRE:BirthDate")
      .type("?PRE:BirthDate", "12/13/1990")
      .press("&OK");
  runChange(s);
  ASSERT_TRUE(s.ok()) << s.failure();
  std::vector<std::string> refused;
  for (const auto& m : s.messages())
    if (m.caption == "Invalid Entry") refused.push_back(m.text);
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_EQ(refused[0], "\"2a8.50\" is not a number for Regular Rate.|Please correct it.");
  EXPECT_EQ(refused[1], "\"13/45/2026\" is not a date for Birth Date.|Please correct it.");
  ASSERT_TRUE(readEmp(5));
  EXPECT_EQ(PRE.RegularRate, 28.5);
  EXPECT_EQ(static_cast<long>(PRE.BirthDate), rt::date(12, 13, 1990));
}

// Esc, Cancel and the close box on an employee with typed changes ask first; No keeps the form.
TEST_P(EmployeeFormModes, TypedChangesAreNotThrownAwayWithoutAQuestion) {
  ui::Script s(GetParam());
  s.on("UpdatePREmp")
      .type("?PRE:FirstName", "Faye")
      .key(ui::Key::Esc)
      .answer("Confirm Cancel", "&No")
      .expect("?PRE:FirstName", "Faye")
      .close()
      .answer("Confirm Cancel", "&No")
      .press("&Cancel")
      .answer("Confirm Cancel", "&Yes");
  runChange(s);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCancelled);
  ASSERT_TRUE(readEmp(5));
  EXPECT_EQ(PRE.FirstName.clip(), "Fay");
}

// An employee only looked at closes on Cancel without a question: in view mode, and in change mode with
// every tab visited and nothing changed. What he changed is asked about (above).
TEST_P(EmployeeFormModes, AnEmployeeOnlyLookedAtClosesWithoutAQuestion) {
  // his W-2 of 2026, looked at too (the form wrote its row back after every preview, a change to ask
  // about), with his box 12 codes out of code order and a slot free between them: the preview shows
  // D before W, and leaves the row as stored
  ASSERT_TRUE(co.open("PRPRIOR"));
  db::clear(PRP.file());
  PRP.EmployeeID = 5;
  PRP.EarningsYear = 2026;
  PRP.YTDFedGrossUser = rt::Decimal(1000);
  PRP.W212aCode = "W", PRP.W212AAMOUNT = rt::Decimal(300);
  PRP.W212cCode = "D", PRP.W212CAMOUNT = rt::Decimal(100);
  ASSERT_TRUE(db::add(PRP.file())) << rt::error();
  const auto stored = [] {
    PRP.EmployeeID = 5;
    PRP.EarningsYear = 2026;
    EXPECT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
    EXPECT_TRUE(readEmp(5));
    const auto* p = reinterpret_cast<const char*>(&PRP.record());
    const auto* e = reinterpret_cast<const char*>(&PRE.record());
    return std::string(p, sizeof(PRPRIOR_Record)) + std::string(e, sizeof(PREMP_Record));
  };
  const std::string before = stored();
  for (const int request : {fw::ViewRecord, fw::ChangeRecord}) {
    ui::Script s(GetParam());
    auto form = s.on("UpdatePREmp");
    for (const char* tab : {"?TabGeneral", "?TabPersonal", "?TabRates", "?TabDeductions", "?TabFederal",
                            "?TabStateLocal", "?TabDocuments", "?TabNotes", "?TabHistory", "?TabAttachments"})
      form.tab(tab);
    form.tab("?TabFederal").choose("?YearList", 1).press("?PreviewW2");
    s.on("UpdatePRPriorW2").expect("?PRP:W212aCode", "D").expect("?PRP:W212bCode", "W").press("&Close");
    s.on("UpdatePREmp").press("&Cancel");
    s.run([request] {
      fw::access(PRE.file()).Open();
      PRE.EmployeeID = 5;
      db::get(PRE.KEYEMPLOYEEID);
      GLOBALREQUEST = request;
      UpdatePREmp();
      fw::access(PRE.file()).Close();
    });
    EXPECT_TRUE(s.ok()) << request << " " << s.failure();
    EXPECT_FALSE(s.shown("Any changes will be lost")) << request;
    EXPECT_EQ(GLOBALRESPONSE, fw::RequestCancelled) << request;
    EXPECT_TRUE(stored() == before) << request;
  }
}

// A name typed on the widgets and left with Esc before a Tab, the cancel refused: the form goes on with
// the name as typed, and OK stores it (the keys reach the entry only through the Qt widgets).
TEST_P(EmployeeFormModes, TextBeingTypedIsKeptWhenTheCancelIsRefused) {
  if (GetParam() != Mode::Qt) GTEST_SKIP() << "letters are typed into the widgets";
  const auto before = db::records(PRE.file());
  ui::Script s(GetParam());
  auto form = s.on("UpdatePREmp");
  form.type("?PRE:FirstName", "Nia");
  form.key('T' | ui::Key::Shift, "?PRE:LastName");
  for (char c : std::string("ESTA")) form.key(c, "?PRE:LastName");
  form.key(ui::Key::Esc, "?PRE:LastName")
      .answer("Confirm Cancel", "&No")
      .expect("?PRE:LastName", "Testa")
      .press("&OK")
      .answer("Change Tax State?", "&Accept");
  s.run([] {
    fw::access(PRE.file()).Open();
    GLOBALREQUEST = fw::InsertRecord;
    UpdatePREmp();
    fw::access(PRE.file()).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_FALSE(s.shown("Last Name is Required"));
  ASSERT_EQ(db::records(PRE.file()), before + 1);
  PRE.EmployeeID = 0;
  bool found = false;
  if (db::set(PRE.KEYEMPLOYEEID))
    while (db::next(PRE.file())) found = found || PRE.LastName.clip() == "Testa";
  EXPECT_TRUE(found);
}

// A value typed over and left with a click on another tab (no Tab key first) is taken as the clerk
// leaves the field: OK stores it, and the field's own rule has run (the middle name's display name).
TEST_P(EmployeeFormModes, AValueLeftWithAClickOnATabIsStored) {
  struct Case {
    const char* what;
    int fieldTab;
    const char* field;
    const char* typed;
    int clickedTab;
  };
  const Case cases[] = {
      {"regular rate, then the Federal tab", 3, "?PRE:RegularRate", "29.50", 5},
      {"middle name, then the Personal tab", 1, "?PRE:Middle", "Quincy", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(readEmp(5));
    PRE.RegularRate = 28.80;
    PRE.Middle = "";
    PRE.PayPeriods = 52;
    ASSERT_TRUE(db::put(PRE.file()));
    ui::Script s(GetParam());
    auto form = s.on("UpdatePREmp");
    form.tab("?Sheet", c.fieldTab).typeAndStay(c.field, c.typed).tab("?Sheet", c.clickedTab);
    if (GetParam() == Mode::Qt && c.clickedTab == 5) form.snapshot(picture("employee_form_rate_left_by_tab"));
    form.press("&OK");
    runChange(s);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
    ASSERT_TRUE(readEmp(5));
    if (c.fieldTab == 3) {
      EXPECT_EQ(PRE.RegularRate, 29.5);
    } else {
      EXPECT_EQ(PRE.Middle.clip(), "Quincy");
      EXPECT_EQ(PRE.FullName.clip(), "Fay Q. Frame");
    }
  }
}

// A fast double click on OK of a new employee saves the employee once and never says it did not.
TEST_P(EmployeeFormModes, ADoubleClickOnOkSavesANewEmployeeOnce) {
  const auto before = db::records(PRE.file());
  ui::Script s(GetParam());
  s.on("UpdatePREmp").type("?PRE:FirstName", "Nia").type("?PRE:LastName", "Newly").doubleClick("?OK")
      .answer("Change Tax State?", "&Accept");
  s.run([] {
    fw::access(PRE.file()).Open();
    GLOBALREQUEST = fw::InsertRecord;
    UpdatePREmp();
    fw::access(PRE.file()).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("This employee's state of residence has not been |entered"));
  EXPECT_FALSE(s.shown("neglected"));
  EXPECT_FALSE(s.shown("Duplicate")) << s.messages().back().text;
  EXPECT_FALSE(s.shown("not saved")) << s.messages().back().text;
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
  EXPECT_EQ(db::records(PRE.file()), before + 1);
}

// The Rates tab keeps the employee's Form W-4: the marital status lists every federal table (head of
// household too), the Step 2 box gives the status's Step 2 table, and the Step 3 and 4(a), 4(b)
// amounts and the form's year are stored in the employee's PREMPW4 row with the employee. A negative
// amount is refused with the entry named, and nothing is saved.
TEST_P(EmployeeFormModes, TheFormW4IsKeptWithTheEmployee) {
  ASSERT_TRUE(co.open(PRW4.file()));
  auto table = [](const char* name) {
    db::clear(PRTT);
    EXPECT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
    PRTT.StateID = "US";
    PRTT.TableName = name;
    EXPECT_TRUE(db::add(PRTT.file()));
    return std::uint16_t(PRTT.TableID);
  };
  const std::uint16_t single = table("Single");
  table("Married");
  const std::uint16_t head = table("Head of Household");
  table("Single Step 2");
  const std::uint16_t headStep2 = table("Head of Household Step 2");
  ASSERT_TRUE(readEmp(5));
  PRE.TaxTable = single;
  PRE.PayPeriods = 52;
  ASSERT_TRUE(db::put(PRE.file()));

  ui::Script s(GetParam());
  auto form = s.on("UpdatePREmp");
  form.tab("?TabRates")
      .pick("?MARITALSTATUS", "Head of Household")
      .type("?W4:FormYear", "2026")
      .type("?W4:Credits", "-5")
      .type("?W4:OtherIncome", "5200")
      .type("?W4:Deductions", "2600")
      .press("&OK")
      .answer("Invalid Amount", "OK")
      .type("?W4:Credits", "2000");
  if (GetParam() == Mode::Qt) form.snapshot(picture("employee_form_w4"));
  form.press("&OK");
  runChange(s);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The Form W-4 Step 3 Credits cannot be less than 0 (-5.00).|Please enter 0 or more."));
  ASSERT_TRUE(readEmp(5));
  EXPECT_EQ(PRE.TaxTable, head);
  db::clear(PRW4.file());
  PRW4.EmployeeID = 5;
  ASSERT_TRUE(db::get(PRW4.KEYEMPLOYEEID));
  EXPECT_EQ(PRW4.FormYear, 2026);
  EXPECT_EQ(PRW4.Credits.value().toString(2), "2000.00");
  EXPECT_EQ(PRW4.OtherIncome.value().toString(2), "5200.00");
  EXPECT_EQ(PRW4.Deductions.value().toString(2), "2600.00");

  // Step 2 checked: the head of household's Step 2 table; shown again as the status with the box.
  ui::Script s2(GetParam());
  s2.on("UpdatePREmp")
      .tab("?TabRates")
      .expect("?MARITALSTATUS", "Head of Household")
      .expect("?W4:Credits", "    2,000.00")
      .check("?W4:Step2", true)
      .press("&OK");
  runChange(s2);
  ASSERT_TRUE(s2.ok()) << s2.failure();
  ASSERT_TRUE(readEmp(5));
  EXPECT_EQ(PRE.TaxTable, headStep2);
}

// The employee's third default locality (his school district beside his work and residence cities)
// chosen on the Rates tab from the localities of his withholding state, each one a row of his
// State/Local tab, and kept with him.
TEST_P(EmployeeFormModes, TheThirdDefaultLocalityIsChosenFromItsPicker) {
  for (const char* t : {"PRLOCAL", "PREMPL"}) ASSERT_TRUE(co.open(t)) << t;
  for (const auto& [id, name] : {std::pair{"CLE", "Cleveland"}, std::pair{"CMH", "Columbus"}, std::pair{"SDE", "School District"}}) {
    db::clear(PRLO.file());
    PRLO.LocalID = id, PRLO.LocalName = name, PRLO.StateID = "OH";
    ASSERT_TRUE(db::add(PRLO.file()));
    db::clear(PREL.file());
    ASSERT_TRUE(db::primeAutoNumber(PREL.KEYRECORDID));
    PREL.EmployeeID = 5, PREL.LocalityID = id;
    ASSERT_TRUE(db::add(PREL.file()));
  }
  ASSERT_TRUE(readEmp(5));
  PRE.TaxState = "OH";
  PRE.DefaultLocality1 = "CMH";
  PRE.DefaultLocality2 = "CLE";
  PRE.PayPeriods = 52;
  ASSERT_TRUE(db::put(PRE.file()));
  ui::Script s(GetParam());
  auto form = s.on("UpdatePREmp");
  form.tab("?TabRates").press("?LookupLocality3");
  s.on("BrowsePRLocal").expectInFront().choose("?List", 3).press("?Select");
  form.expect("?PRE:DefaultLocality3", "SDE");
  if (GetParam() == Mode::Qt) form.snapshot(picture("employee_form_third_locality"));
  form.press("&OK");
  runChange(s);
  std::string said;
  for (const std::string& t : s.transcript()) said += t + "\n";
  ASSERT_TRUE(s.ok()) << said;
  EXPECT_EQ(s.stepsLeft(), 0u);
  ASSERT_TRUE(readEmp(5));
  EXPECT_EQ(PRE.DefaultLocality1.clip() + " " + PRE.DefaultLocality2.clip() + " " + PRE.DefaultLocality3.clip(),
            "CMH CLE SDE");
}

// The employee's Residence Locality, beside his localities on the State/Local tab: chosen from the
// locality picker, shown whole, and kept with him.
TEST_P(EmployeeFormModes, TheResidenceLocalityIsChosenBesideHisLocalities) {
  for (const char* t : {"PRLOCAL", "PREMPL"}) ASSERT_TRUE(co.open(t)) << t;
  for (const auto& [id, name] : {std::pair{"CLE", "Cleveland"}, std::pair{"CMH", "Columbus"}}) {
    db::clear(PRLO.file());
    PRLO.LocalID = id, PRLO.LocalName = name, PRLO.StateID = "OH";
    ASSERT_TRUE(db::add(PRLO.file()));
  }
  ASSERT_TRUE(readEmp(5));
  PRE.TaxState = "OH";
  PRE.DefaultLocality1 = "CLE";
  PRE.PayPeriods = 52;
  ASSERT_TRUE(db::put(PRE.file()));
  ui::Script s(GetParam());
  auto form = s.on("UpdatePREmp");
  form.tab("?TabStateLocal").expectWhole("?PRE:ResidenceLocality:Prompt").press("?LookupResidence");
  s.on("BrowsePRLocal").expectInFront().choose("?List", 2).press("?Select");
  form.expect("?PRE:ResidenceLocality", "CMH");
  if (GetParam() == Mode::Qt) form.snapshot(picture("employee_form_residence_locality"));
  form.press("&OK");
  runChange(s);
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_TRUE(readEmp(5));
  EXPECT_EQ(PRE.ResidenceLocality.clip(), "CMH");
  EXPECT_EQ(PRE.DefaultLocality1.clip(), "CLE");
}

// A Canadian company's employee: the Rates tab shows his TD1 claim and none of the United States Form
// W-4's entries, the Federal tab no W-2, his Province tab lists his provinces, and a new province's row
// opens as a province's: named in Canada's words, without the states' disability rows, an additional
// tax below 0 refused by the name the form gives it.
TEST_P(EmployeeFormModes, ACanadianEmployeeShowsHisTD1AndHisProvinces) {
  COUNTRY = "Canada";
  db::clear(PRS);
  PRS.StateID = "ON";
  PRS.StateName = "Ontario";
  ASSERT_TRUE(db::add(PRS));
  ui::Script s(GetParam());
  auto form = s.on("UpdatePREmp");
  form.tab("?TabRates")
      .expect("?PRE:TaxState:Prompt", "Tax Province")
      .expectState("?PRE:Rate4", true, true)
      .expect("?SSOnCheckNote", "Social Insurance Number Printing")
      .expectWhole("?SSOnCheckNote");
  for (const char* w4 : {"?W4:FormYear", "?W4:Step2", "?W4:Credits", "?W4:OtherIncome", "?W4:Deductions"})
    form.expectState(w4, false, true);
  if (GetParam() == Mode::Qt) form.snapshot(picture("employee_form_canada_rates"));
  form.tab("?TabFederal").expectState("?PreviewW2", false, true);
  form.tab("?TabStateLocal").expect("?StatesGroup", "Provinces").press("?StateInsert");
  auto province = s.on("Adding an Employee Province Tax Record");
  province.expect("?PRES:StateID:Prompt", "Province").expectState("?PRES:TotalExemptAmount", true, true)
      .expect("?AddGroup", "Additional Taxes")
      .expect("?LimitNote", "Only limits that differ from those in Province Setup")
      .expectWhole("?LimitNote")
      .expectState("?DisabilityLabel", false, true)
      .expectState("?SDIWagesLabel", false, true)
      .expectState("?F7_5", false, true)
      .expectState("?WCLabel", true, true);
  if (GetParam() == Mode::Qt) province.snapshot(picture("employee_province_row"));
  province.type("?PRES:StateID", "ON").type("?PRES:AdditionalState", "-5").press("OK").answer("Invalid Amount", "OK")
      .expectFocus("?PRES:AdditionalState").press("Cancel").answer("Confirm Cancel", "&Yes");
  s.on("UpdatePREmp").press("&Cancel");
  runChange(s);
  COUNTRY.clear();
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_TRUE(s.shown("The Additional Taxes cannot be less than 0 (-5.00).|Please enter 0 or more."));
}

// The W-2 preview's Print prints his W-2 as stored, and only when that is what the windows show: a
// box 14 amount typed in the preview, or his address changed on the form, prints nothing and says how
// to store it first (the clerk's Cancel then drops the amount: no W-2 printed of figures never stored);
// once his OK stored them, Print prints them at once, with no transaction held while it prints, and a
// Cancel afterwards has nothing to ask about.
TEST_P(EmployeeFormModes, TheW2PreviewPrintsTheW2AsStored) {
  for (const char* t : {"PRPRIOR", "PRPRIORS", "PRPRIORD", "PRPRIORL", "PREMPD", "PRDED", "SYSTEMS", "PRTRANS",
                        "GLFISCAL", "PRLOCAL"})
    ASSERT_TRUE(co.open(t)) << t;
  ASSERT_TRUE(readEmp(5));
  PRE.PayPeriods = 52;   // his form's OK asks for them
  ASSERT_TRUE(db::put(PRE.file()));
  db::clear(PRP.file());
  PRP.EmployeeID = 5;
  PRP.EarningsYear = 2026;
  PRP.YTDFedGrossUser = rt::Decimal(1000);
  PRP.W214Desc = "UNION";
  PRP.W214Amount = rt::Decimal(50);
  ASSERT_TRUE(db::add(PRP.file())) << rt::error();
  const fw::ReportServices kept = fw::reportServices();
  fw::ReportServices services = kept;
  std::vector<std::string> printed;
  bool heldWhilePrinting = false;
  services.writePdf = [&](const report::Report&, const std::vector<std::string>& files, const std::string&, bool) {
    heldWhilePrinting = heldWhilePrinting || db::inTransaction();
    std::string dump;
    for (const std::string& f : files) dump += report::dumpPageFile(f) + "\n";
    printed.push_back(dump);
    std::string why;
    if (!files.empty() && GetParam() == Mode::Headless)
      EXPECT_TRUE(report::writePng(files.front(), picture("w2_preview_printed_as_stored"), 100, why)) << why;
    return true;
  };
  fw::setReportServices(services);
  struct ServicesBack {
    fw::ReportServices kept;
    ~ServicesBack() { fw::setReportServices(kept); }
  } back{kept};
  GLO.PRINTPREVIEW = 1;
  const auto storedAmount = [] {
    PRP.EmployeeID = 5;
    PRP.EarningsYear = 2026;
    return db::get(PRP.KEYEMPLOYEEYEAR) ? PRP.W214Amount.value().toString(2) : std::string("none");
  };
  const std::string notStored = "Nothing was printed: the W-2 prints the figures as they are stored, and ";

  // 1. his address changed on the form: Print refuses; OK stores the address
  {
    ui::Script s(GetParam());
    auto form = s.on("UpdatePREmp");
    form.type("?PRE:Address1", "4 Oak Lane").tab("?TabFederal").choose("?YearList", 1).press("?PreviewW2");
    s.on("UpdatePRPriorW2").press("?Print").answer("W-2 Preview", "&OK").press("&Close");
    s.on("UpdatePREmp").press("&OK");
    runChange(s);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown(notStored + "this employee's changes on his form are not stored yet.|Close the preview and "
                                    "press OK on the employee form to store them, then print his W-2 again."));
    EXPECT_TRUE(printed.empty());
  }
  // 2. 75.00 typed in the preview: Print refuses; the clerk's Cancel (asked, Yes) drops it, OK stores it
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    ui::Script s(GetParam());
    s.on("UpdatePREmp").tab("?TabFederal").choose("?YearList", 1).press("?PreviewW2");
    auto preview = s.on("UpdatePRPriorW2");
    preview.type("?PRP:W214Amount", "75").press("?Print").answer("W-2 Preview", "&OK");
    if (GetParam() == Mode::Qt && !ok) preview.snapshot(picture("w2_preview_not_stored"));
    preview.press("&Close");
    if (ok) {
      s.on("UpdatePREmp").press("&OK");
    } else {
      s.on("UpdatePREmp").press("&Cancel").answer("Confirm Cancel", "&Yes");
    }
    runChange(s);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown(notStored + "the entries changed here are not stored yet."));
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(storedAmount(), ok ? "75.00" : "50.00");
  }
  // 3. nothing changed: Print prints the stored W-2 (his new address, box 14 at 75.00), holding no
  // transaction; the form's Cancel asks nothing and the row stays as printed
  {
    ui::Script s(GetParam());
    s.on("UpdatePREmp").tab("?TabFederal").choose("?YearList", 1).press("?PreviewW2");
    s.on("UpdatePRPriorW2").expect("?PRP:W214Desc", "UNION").press("?Print");
    s.on("PRINTPREVIEW").press("?Option2");
    s.file((std::filesystem::temp_directory_path() / "emp-w2-preview.pdf").string());
    s.answer("View PDF?", "&No");
    s.on("UpdatePRPriorW2").press("&Close");
    s.on("UpdatePREmp").press("&Cancel");
    runChange(s);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_FALSE(s.shown("Any changes will be lost"));
    EXPECT_FALSE(s.shown(notStored));
    ASSERT_EQ(printed.size(), 1u);
    for (const char* text : {"UNION", "75.00", "4 OAK LANE", "Wage and Tax Statement"})
      EXPECT_NE(rt::upper(printed[0]).find(rt::upper(text)), std::string::npos) << text << "\n" << printed[0];
    EXPECT_FALSE(heldWhilePrinting);
    EXPECT_EQ(storedAmount(), "75.00");
  }
}

INSTANTIATE_TEST_SUITE_P(Drivers, EmployeeFormModes, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const ::testing::TestParamInfo<Mode>& i) {
                           return std::string(i.param == Mode::Qt ? "Qt" : "Headless");
                         });

}  // namespace
}  // namespace emptest
