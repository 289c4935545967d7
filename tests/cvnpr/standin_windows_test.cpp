// The stand-in windows of what the sibling modules keep (company information, ledger accounts, fiscal
// periods, jobs, equipment) driven as a clerk of a new company uses them, each script headless and on
// the Qt widgets (offscreen): insert, change, delete, the pickers' choice, bad input with its message,
// and the setup right. Qt runs keep a picture of each window beside the test program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cvnpr/setup/setup.h"
#include "cvnpr/timesheets/line_form.h"
#include "cvnpr/timesheets/line_rules.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/globals.h"
#include "platform/framework/ini.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/suite/fiscal_periods.h"
#include "platform/suite/pickers.h"
#include "platform/suite/standins.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/timesheets_fixture.h"
#include "tests/fixtures/company.h"

namespace {

using Mode = ui::Script::Mode;

class StandinWindows : public ::testing::TestWithParam<Mode> {
 protected:
  testfx::Company co;

  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    INIPATH = co.folder();
    DATAPATH = co.folder();
    ASSERT_TRUE(co.addUser("ADM", 1, 1, "11111111111111111111", [](USERFILE_Record& u) { u.ManageUsers = 1; }));
    ASSERT_TRUE(co.addUser("CLK", 1, 1, "11111111111111111111", [](USERFILE_Record& u) { u.ManageUsers = 0; }));
    USERID = "ADM";
    for (db::File* f : {&SYS.file(), &GLM.file(), &GLF.file(), &GLT.file(), &JCH.file(), &JCC.file(), &EQH.file(),
                        &EQC.file(), &PRS.file(), &PRTR.file(), &USR.file()})
      ASSERT_TRUE(co.open(*f));
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
  }
  void TearDown() override { data::resetGlobals(); }

  // A picture of a window, for a look by eye: only the Qt run draws one.
  static std::string picture(const char* name) {
    return (std::filesystem::current_path() / (std::string("cvn_standin_") + name + ".png")).string();
  }
  static std::string mode() { return GetParam() == Mode::Qt ? "Qt" : "Headless"; }
};

INSTANTIATE_TEST_SUITE_P(Modes, StandinWindows, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const ::testing::TestParamInfo<Mode>& i) { return i.param == Mode::Qt ? "Qt" : "Headless"; });

// Ledger Accounts: a blank number and a number already kept are refused with the form left open;
// an account is added, renamed and deleted; one with ledger lines stays.
TEST_P(StandinWindows, LedgerAccountsInsertChangeDeleteAndRefusals) {
  ui::Script s(GetParam());
  s.on("BrowseGLAccounts").expectRows("?List", {}).press("&Insert");
  s.on("UpdateGLAccount").snapshot(picture("account")).press("OK").answer("Account Number Required", "OK")
      .type("?GLM:Account", "1000").type("?GLM:Description", "Payroll Checking").pick("?GLM:AccountType", "Asset")
      .press("OK");
  s.on("BrowseGLAccounts").expectRows("?List", {"1000|Payroll Checking|Asset"}).press("&Insert");
  s.on("UpdateGLAccount").type("?GLM:Account", "2100").press("OK").answer("Account Name Required", "OK")
      .type("?GLM:Description", "Wages Payable").pick("?GLM:AccountType", "Liability").press("OK");
  s.on("BrowseGLAccounts").press("&Insert");
  s.on("UpdateGLAccount").type("?GLM:Account", "1000").type("?GLM:Description", "Again").press("OK")
      .answer("Duplicate Account", "OK").press("Cancel").answer("Confirm Cancel", "&Yes");
  s.on("BrowseGLAccounts").expectRows("?List", {"1000|Payroll Checking|Asset", "2100|Wages Payable|Liability"})
      .choose("?List", 2).press("&Change");
  s.on("UpdateGLAccount").expectState("?GLM:Account", true, true).type("?GLM:Description", "Accrued Wages")
      .pick("?GLM:AccountType", "Liability").press("OK");
  s.on("BrowseGLAccounts").snapshot(picture("accounts"))
      .expectRows("?List", {"1000|Payroll Checking|Asset", "2100|Accrued Wages|Liability"})
      .choose("?List", 1).press("&Delete").answer("Account In Use", "OK")
      .choose("?List", 2).press("&Delete").answer("Confirm Delete", "&Yes")
      .expectRows("?List", {"1000|Payroll Checking|Asset"}).press("Close");
  // account 1000 has a ledger line
  db::clear(GLT.file());
  ASSERT_TRUE(db::primeAutoNumber(GLT.KEYRECORDID));
  GLT.Account = "1000";
  GLT.Date = rt::date(1, 9, 2027);
  ASSERT_TRUE(db::add(GLT.file())) << rt::error();
  s.run([] { BrowseGLAccounts(); });
  ASSERT_TRUE(s.ok()) << mode() << ": " << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_EQ(db::records(GLM.file()), 1);
  GLM.Account = "1000";
  ASSERT_TRUE(db::get(GLM.KEYACCOUNT));
  EXPECT_EQ(GLM.AccountType.clip(), "A");
}

// The payroll windows' picker: the clerk adds the account he needs from it and chooses it.
TEST_P(StandinWindows, ThePickerAddsAnAccountAndChoosesIt) {
  ui::Script s(GetParam());
  s.on("BROWSEGLMASTER").expectState("?Select", true, true).press("&Insert");
  s.on("UpdateGLAccount").type("?GLM:Account", "5000").type("?GLM:Description", "Wages Expense")
      .pick("?GLM:AccountType", "Expense").press("OK");
  s.on("BROWSEGLMASTER").expectHighlight("?List", "5000").press("&Select");
  std::string chosen;   // the caller's buffer, on the procedure's thread
  s.run([&chosen] {
    db::clear(GLM.file());
    GLOBALREQUEST = fw::SelectRecord;
    BROWSEGLMASTER();
    chosen = GLM.Account.clip();
  });
  ASSERT_TRUE(s.ok()) << mode() << ": " << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
  EXPECT_EQ(chosen, "5000");
}

// Fiscal Years and Periods: the first year is the twelve months of the year typed; the next follows on
// from the last period and no other year is taken; a period is closed; only the last period is
// deleted.
TEST_P(StandinWindows, FiscalYearsAddedAPeriodClosedAndTheLastDeleted) {
  ui::Script s(GetParam());
  s.on("BrowseFiscalPeriods").press("&Insert");
  s.on("AddFiscalYear").snapshot(picture("fiscal_year")).type("?FiscalYear", "2027").press("OK");
  s.on("BrowseFiscalPeriods").expectRows("?List", {"12|December 2027|DEC", "11|November 2027|NOV"})
      .press("&Insert");
  s.on("AddFiscalYear").expect("?FiscalYear", "2028").type("?FiscalYear", "2030").press("OK")
      .answer("Fiscal Year Not Added", "OK").type("?FiscalYear", "2028").press("OK");
  s.on("BrowseFiscalPeriods").expectRows("?List", {"24|December 2028|DEC"}).choose("?List", 13).press("&Change");
  s.on("UpdateFiscalPeriod").snapshot(picture("period")).pick("?GLF:Status", "Closed").press("OK");
  s.on("BrowseFiscalPeriods").expectHighlight("?List", "12|December 2027|DEC").press("Close");
  s.run([] { BrowseFiscalPeriods(); });
  ASSERT_TRUE(s.ok()) << mode() << ": " << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  ui::Script d(GetParam());
  d.on("BrowseFiscalPeriods").snapshot(picture("periods"))
      .choose("?List", 2).press("&Delete").answer("Fiscal Period In Use", "OK")
      .choose("?List", 1).press("&Delete").answer("Confirm Delete", "&Yes")
      .expectRows("?List", {"23|November 2028|NOV"}).press("Close");
  d.run([] { BrowseFiscalPeriods(); });
  ASSERT_TRUE(d.ok()) << mode() << ": " << d.failure();
  EXPECT_EQ(d.stepsLeft(), 0u);
  EXPECT_EQ(db::records(GLF.file()), 23);
  GLF.FiscalPeriod = 12;
  ASSERT_TRUE(db::get(GLF.KEYFISCALPERIODUP));
  EXPECT_EQ(GLF.Status.clip(), "C");
  EXPECT_EQ(long(GLF.StartDate), rt::date(12, 1, 2027));
  EXPECT_EQ(long(GLF.EndDate), rt::date(12, 31, 2027));
  EXPECT_EQ(int(GLF.Quarter), 4);
  GLF.FiscalPeriod = 14;   // February 2028, a leap year
  ASSERT_TRUE(db::get(GLF.KEYFISCALPERIODUP));
  EXPECT_EQ(long(GLF.EndDate), rt::date(2, 29, 2028));
}

// Jobs: a name is required and the state must be one of State Setup's; the picker marks the job
// certified; Equipment: a negative rate is refused, and a rate wider than its entry (never stored to show
// as "#"s: @n-15.2 shows "999,999,999.99" and "-999,999,999.99" at most).
TEST_P(StandinWindows, JobsAndEquipment) {
  db::clear(PRS.file());
  PRS.StateID = "OK";
  PRS.StateName = "Oklahoma";
  ASSERT_TRUE(db::add(PRS.file())) << rt::error();
  ui::Script s(GetParam());
  s.on("BrowseJobs").press("&Insert");
  s.on("UpdateJob").snapshot(picture("job")).expectState("?JCH:Active", true, true).type("?JCH:JobID", "J100")
      .press("OK").answer("Job Name Required", "OK").type("?JCH:JobName", "Main Street School")
      .type("?JCH:TaxState", "TX").press("OK").answer("Invalid State", "OK").type("?JCH:TaxState", "OK")
      .check("?JCH:Certified").press("OK");
  s.on("BrowseJobs").snapshot(picture("jobs")).expectRows("?List", {"J100|Main Street School|OK|Yes|"}).press("Close");
  s.run([] { BrowseJobs(); });
  ASSERT_TRUE(s.ok()) << mode() << ": " << s.failure();
  JCH.JobID = "J100";
  ASSERT_TRUE(db::get(JCH.KEYJOBID));
  EXPECT_EQ(int(JCH.Active), 1);
  EXPECT_EQ(int(JCH.Certified), 1);
  EXPECT_EQ(int(JCH.Closed), 0);

  ui::Script e(GetParam());
  e.on("BROWSEEQHEADER").press("&Insert");
  e.on("Adding Equipment").snapshot(picture("equipment")).type("?EQH:EquipmentID", "EX1")
      .type("?EQH:Description", "Excavator").type("?EQH:ChargeRate", "123456789012.50").answer("Value Out of Range", "OK")
      .expectFocus("?EQH:ChargeRate").expect("?EQH:ChargeRate", "123456789012.50").snapshot(picture("equipment_rate_refused"))
      .type("?EQH:ChargeRate", "-5").press("OK").answer("Invalid Rate", "OK")
      .type("?EQH:ChargeRate", "85.50").type("?EQH:UsageUnit", "HOUR").press("OK");
  e.on("BROWSEEQHEADER").snapshot(picture("equipment_list")).expectRows("?List", {"EX1|Excavator|85.50|HOUR|"})
      .expectWhole("?List")
      .press("&Select");
  std::string chosen;   // the caller's buffer, on the procedure's thread
  e.run([&chosen] {
    db::clear(EQH.file());
    GLOBALREQUEST = fw::SelectRecord;
    BROWSEEQHEADER();
    chosen = EQH.EquipmentID.clip();
  });
  ASSERT_TRUE(e.ok()) << mode() << ": " << e.failure();
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
  EXPECT_EQ(chosen, "EX1");
  EXPECT_TRUE(e.shown("The value 123456789012.5 is out of range for Rate.|It must lie between -999,999,999.99 and 999,999,999.99."));
  EQH.EquipmentID = "EX1";
  ASSERT_TRUE(db::get(EQH.KEYEQUIPMENTID));
  EXPECT_EQ(EQH.ChargeRate.value(), rt::Decimal::fromDouble(85.5));
  EXPECT_EQ(EQH.UsageUnit.clip(), "HOUR");
}

// The equipment list keeps its place and size; a size kept narrower than its columns need (kept before
// the Rate, Per and Status columns were there) still shows every heading whole.
TEST_P(StandinWindows, TheEquipmentListOpensWideEnoughForItsColumns) {
  db::clear(EQH.file());
  EQH.EquipmentID = "EX1", EQH.Description = "Excavator", EQH.Active = 0;
  ASSERT_TRUE(db::add(EQH.file()));
  fw::INIClass places;
  places.Init(co.folder() + "/places.ini");
  ASSERT_TRUE(places.Update("BROWSEEQHEADER", "XPos", "10") && places.Update("BROWSEEQHEADER", "YPos", "10") &&
              places.Update("BROWSEEQHEADER", "Width", "270") && places.Update("BROWSEEQHEADER", "Height", "200"));
  fw::setWindowPlaces(&places);
  ui::Script s(GetParam());
  s.on("BROWSEEQHEADER").expectRows("?List", {"EX1|Excavator|0.00||Inactive"}).expectWhole("?List")
      .snapshot(picture("equipment_list_kept")).press("Close");
  s.run([] {
    GLOBALREQUEST = fw::SelectRecord;
    BROWSEEQHEADER();
  });
  fw::setWindowPlaces(nullptr);
  ASSERT_TRUE(s.ok()) << mode() << ": " << s.failure();
  // 4 + the columns' 60 + 180 + 50 + 28 + 40 and the list's 16 for its frame and bar + 4: the window
  // opened (and was kept) as wide as its list, not at the narrower size kept before
  EXPECT_EQ(places.TryFetch("BROWSEEQHEADER", "Width"), "382");
}

// Two cost types of one code of a job are two cost codes, kept apart, by a program that never set the
// cost code length: it works at the company default (5), so the record ids differ in the type letter.
TEST_P(StandinWindows, TwoCostTypesOfOneCodeAreBothKeptWithoutASetLength) {
  for (db::File* f : {&JCD.file(), &PRTD.file(), &PRDET.file()}) ASSERT_TRUE(co.open(*f));
  COSTCODELEN = 0;
  db::clear(JCH.file());
  JCH.JobID = "J100", JCH.JobName = "Main Street School", JCH.Active = 1;
  ASSERT_TRUE(db::add(JCH.file()));
  JOBFIELD = "";
  ui::Script s(GetParam());
  s.on("BrowseJobCostCodes").press("&Insert");
  s.on("UpdateJobCostCode").type("?JCC:JobID", "J100").type("?JCC:CostCode", "01000L")
      .type("?JCC:Description", "Framing labor").press("OK");
  s.on("BrowseJobCostCodes").press("&Insert");
  s.on("UpdateJobCostCode").type("?JCC:JobID", "J100").type("?JCC:CostCode", "010002")   // 2: material
      .type("?JCC:Description", "Framing lumber").press("OK");
  s.on("BrowseJobCostCodes").expectRows("?List", {"J100|01000L|Framing labor|", "J100|01000M|Framing lumber|"})
      .press("Close");
  s.run([] { BrowseJobCostCodes(); });
  ASSERT_TRUE(s.ok()) << mode() << ": " << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  // job (10), the code's first 5 characters (padded to 10), then the type letter and group (4)
  for (const auto& [id, description] : {std::pair{"J100      01000     L   ", "Framing labor"},
                                        std::pair{"J100      01000     M   ", "Framing lumber"}}) {
    db::clear(JCC.file());
    JCC.RecordID = id;
    ASSERT_TRUE(db::get(JCC.KEYRECORDID)) << "[" << id << "]";
    EXPECT_EQ(JCC.Description.clip(), description);
  }
}

// Job Cost Codes: a job's cost code is completed and keyed as a timesheet line looks it up; the job
// must be set up, the code not kept already, a name given; a code that a timesheet line names stays.
// A line's picker opens its Insert on the line's job. Equipment Cost Categories: the category's name is
// kept in the company's list of categories, and a line's picker lists its equipment's categories.
TEST_P(StandinWindows, JobCostCodesAndEquipmentCostCategories) {
  for (db::File* f : {&JCD.file(), &EQD.file(), &PRTD.file(), &PRDET.file()}) ASSERT_TRUE(co.open(*f));
  COSTCODELEN = 5;
  db::clear(JCH.file());
  JCH.JobID = "J100", JCH.JobName = "Main Street School", JCH.Active = 1;
  ASSERT_TRUE(db::add(JCH.file()));
  db::clear(EQH.file());
  EQH.EquipmentID = "EX1", EQH.Description = "Excavator", EQH.Active = 1;
  ASSERT_TRUE(db::add(EQH.file()));
  JOBFIELD = "";
  ui::Script s(GetParam());
  s.on("BrowseJobCostCodes").expectRows("?List", {}).press("&Insert");
  s.on("UpdateJobCostCode").press("OK").answer("Cost Code Number Required", "OK")
      .type("?JCC:JobID", "J999").type("?JCC:CostCode", "01000").type("?JCC:Description", "Framing")
      .press("OK").answer("Invalid Job", "OK").type("?JCC:JobID", "J100").expect("?JobCostJobName", "Main Street School")
      .snapshot(picture("cost_code")).press("OK");
  s.on("BrowseJobCostCodes").expectRows("?List", {"J100|01000L|Framing|"}).press("&Insert");
  s.on("UpdateJobCostCode").type("?JCC:JobID", "J100").type("?JCC:CostCode", "01000L").type("?JCC:Description", "Again")
      .press("OK").answer("Duplicate Cost Code", "OK").press("Cancel").answer("Confirm Cancel", "&Yes");
  s.on("BrowseJobCostCodes").choose("?List", 1).press("&Change");
  s.on("UpdateJobCostCode").expectState("?JCC:JobID", true, true).expectState("?JCC:CostCode", true, true)
      .type("?JCC:Description", "Framing Labor").press("OK");
  s.on("BrowseJobCostCodes").snapshot(picture("cost_codes")).expectRows("?List", {"J100|01000L|Framing Labor|"})
      .press("&Delete").answer("Cost Code In Use", "OK").press("Close");
  // a timesheet line names the cost code
  db::clear(PRTD.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
  PRTD.JobID = "J100", PRTD.CostCode = "01000L";
  ASSERT_TRUE(db::add(PRTD.file())) << rt::error();
  s.run([] { BrowseJobCostCodes(); });
  ASSERT_TRUE(s.ok()) << mode() << ": " << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  JCC.RecordID = cvnpr::JobCostRecordID("J100", "01000L", COSTCODELEN);   // the line's lookup
  ASSERT_TRUE(db::get(JCC.KEYRECORDID)) << "[" << JCC.RecordID.view() << "]";
  EXPECT_EQ(JCC.Description.clip(), "Framing Labor");
  EXPECT_EQ(JCC.JobID.clip(), "J100");

  // from a line on job J100: the new code is the job's, and is chosen
  ui::Script p(GetParam());
  p.on("BROWSEJCCOST").press("&Insert");
  p.on("UpdateJobCostCode").expect("?JCC:JobID", "J100").type("?JCC:CostCode", "020002").type("?JCC:Description", "Concrete")
      .press("OK");
  p.on("BROWSEJCCOST").expectHighlight("?List", "J100|02000M|Concrete|").press("&Select");
  p.on("BrowseEquipmentCategories").press("&Insert");
  p.on("UpdateEquipmentCategory").type("?EQC:EquipmentID", "EX1").expect("?EquipCategoryEquipName", "Excavator")
      .type("?EQC:CostCategory", "fuel").press("OK").answer("Cost Category Name Required", "OK")
      .type("?EquipCategoryName", "Fuel").check("?EQC:Type").snapshot(picture("category")).press("OK");
  p.on("BrowseEquipmentCategories").press("&Insert");
  p.on("UpdateEquipmentCategory").type("?EQC:EquipmentID", "EX1").type("?EQC:CostCategory", "FUEL")
      .type("?EquipCategoryName", "Fuel").press("OK").answer("Duplicate Cost Category", "OK")
      .type("?EQC:CostCategory", "REPAIR").type("?EquipCategoryName", "Repairs").press("OK");
  p.on("BrowseEquipmentCategories").snapshot(picture("categories"))
      .expectRows("?List", {"EX1|FUEL|Fuel|M", "EX1|REPAIR|Repairs|H"}).press("Close");
  p.on("BROWSEEQCOST").expectRows("?List", {"FUEL|M|Fuel", "REPAIR|H|Repairs"}).choose("?List", 2).press("&Select");
  std::string code, category;   // the caller's buffers, on the procedure's thread
  p.run([&] {
    db::clear(JCC.file());
    JOBFIELD = "J100";
    GLOBALREQUEST = fw::SelectRecord;
    BROWSEJCCOST();
    code = JCC.CostCode.clip();
    JOBFIELD = "";
    GLOBALREQUEST = 0;
    BrowseEquipmentCategories();
    EQUIPFIELD = "EX1";
    GLOBALREQUEST = fw::SelectRecord;
    BROWSEEQCOST();
    category = EQC.CostCategory.clip();
  });
  ASSERT_TRUE(p.ok()) << mode() << ": " << p.failure();
  EXPECT_EQ(p.stepsLeft(), 0u);
  EXPECT_EQ(code, "02000M");
  EXPECT_EQ(category, "REPAIR");
  EQD.CategoryID = "FUEL";   // the company's list of categories, which the line shows the name from
  ASSERT_TRUE(db::get(EQD.KEYCATEGORYID));
  EXPECT_EQ(EQD.Description.clip(), "Fuel");
  EXPECT_EQ(db::records(EQD.file()), 2);
  EXPECT_EQ(db::records(EQC.file()), 2);
}

// A new company has no company record: Company Information makes it on OK (a name required, the
// federal employer ID nine digits, kept as 12-3456789; the payroll state's employer number kept
// with the state's row), and the federal setup opens on it.
TEST_P(StandinWindows, CompanyInformationMakesTheCompanyRecordAndTheFederalSetupOpens) {
  db::clear(PRS.file());
  PRS.StateID = "OK";
  PRS.StateName = "Oklahoma";
  ASSERT_TRUE(db::add(PRS.file())) << rt::error();
  ASSERT_EQ(db::records(SYS.file()), 0);
  ui::Script s(GetParam());
  s.answer("Federal Tax Setup", "OK");   // the federal setup sends the clerk to Company Information first
  s.on("UpdateCompanyInfo").press("OK").answer("Company Name Required", "OK")
      .type("?SYS:CompanyName", "Acme Builders").type("?SYS:Address1", "12 Main St")
      .type("?SYS:City", "Tulsa").type("?SYS:State", "ok").type("?SYS:Zip", "74103")
      .type("?SYS:FedTaxID", "12-345").type("?SYS:PayrollState", "OK").type("?StateTaxID", "OK-55501")
      .snapshot(picture("company")).press("OK").answer("Invalid Employer ID", "OK")
      .type("?SYS:FedTaxID", "123456789").press("OK");
  s.run([] {
    UpdatePRFed();
    UpdateCompanyInfo();
  });
  ASSERT_TRUE(s.ok()) << mode() << ": " << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  ASSERT_FALSE(s.messages().empty());
  EXPECT_NE(s.messages()[0].text.find("Company Information"), std::string::npos) << s.messages()[0].text;
  ASSERT_EQ(db::records(SYS.file()), 1);
  db::clear(SYS.file());
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  EXPECT_EQ(SYS.CompanyName.clip(), "Acme Builders");
  EXPECT_EQ(SYS.State.clip(), "OK");
  EXPECT_EQ(SYS.FedTaxID.clip(), "12-3456789");
  PRS.StateID = "OK";
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  EXPECT_EQ(PRS.TaxID.clip(), "OK-55501");

  ui::Script f(GetParam());
  f.on("UpdatePRFed").press("Cancel");
  f.on("UpdateCompanyInfo").expect("?SYS:CompanyName", "Acme Builders").expect("?StateTaxID", "OK-55501")
      .press("Cancel");
  f.run([] {
    UpdatePRFed();
    UpdateCompanyInfo();
  });
  ASSERT_TRUE(f.ok()) << mode() << ": " << f.failure();
  for (const auto& m : f.messages()) ADD_FAILURE() << m.caption << ": " << m.text;
}

// A Canadian company's record: its business number (nine digits, kept as they stand, without the US
// employer ID's dash), its payroll province and that province's employer number, under Canadian
// captions.
TEST_P(StandinWindows, CompanyInformationOfACanadianCompanyKeepsItsBusinessNumber) {
  COUNTRY = "Canada";
  db::clear(PRS.file());
  PRS.StateID = "ON";
  PRS.StateName = "Ontario";
  ASSERT_TRUE(db::add(PRS.file())) << rt::error();
  ui::Script s(GetParam());
  s.on("UpdateCompanyInfo")
      .expect("?SYS:City:Prompt", "City, Prov., Code")
      .expect("?SYS:FedTaxID:Prompt", "Business Number")
      .expect("?SYS:PayrollState:Prompt", "Payroll Province")
      .expect("?StateTaxID:Prompt", "Province Employer ID")
      .type("?SYS:CompanyName", "Maple Framing Ltd.")
      .type("?SYS:FedTaxID", "12345")
      .type("?SYS:PayrollState", "ON")
      .expect("?StateNote", "Kept with ON in Province Setup.")
      .type("?StateTaxID", "123456789RP0001")
      .press("OK")
      .answer("Invalid Employer ID", "OK")
      .type("?SYS:FedTaxID", "123456789")
      .snapshot(picture("company_canada"))
      .press("OK");
  s.run([] { UpdateCompanyInfo(); });
  COUNTRY.clear();
  ASSERT_TRUE(s.ok()) << mode() << ": " << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_TRUE(s.shown("The business number is nine digits (123456789); \"12345\" is not."));
  db::clear(SYS.file());
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  EXPECT_EQ(SYS.FedTaxID.clip(), "123456789");
  PRS.StateID = "ON";
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  EXPECT_EQ(PRS.TaxID.clip(), "123456789RP0001");
}

// A clerk without the setup right browses and picks, but Insert, Change and Delete say "Access
// Denied" and change nothing; Company Information shows the record without OK.
TEST_P(StandinWindows, WithoutTheSetupRightNothingChanges) {
  db::clear(GLM.file());
  GLM.Account = "1000";
  GLM.Description = "Checking";
  ASSERT_TRUE(db::add(GLM.file()));
  db::clear(SYS.file());
  SYS.CompanyName = "Acme Builders";
  ASSERT_TRUE(db::add(SYS.file()));
  USERID = "CLK";
  ui::Script s(GetParam());
  s.on("BrowseGLAccounts").press("&Insert").answer("Access Denied", "OK").press("&Change")
      .answer("Access Denied", "OK").press("&Delete").answer("Access Denied", "OK").press("Close");
  s.on("BrowseJobCostCodes").press("&Insert").answer("Access Denied", "OK").press("Close");
  s.on("BrowseEquipmentCategories").press("&Insert").answer("Access Denied", "OK").press("Close");
  s.on("UpdateCompanyInfo").expectState("?OK", false, true).expect("?SYS:CompanyName", "Acme Builders").press("Cancel");
  s.run([] {
    BrowseGLAccounts();
    BrowseJobCostCodes();
    BrowseEquipmentCategories();
    UpdateCompanyInfo();
  });
  ASSERT_TRUE(s.ok()) << mode() << ": " << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_EQ(db::records(GLM.file()), 1);
}

}  // namespace

namespace {

// A new company's first timesheet line: OK on a line whose cost type, or whose job's cost code, is
// left blank says which field is missing and keeps the line open on it.
class StandinLineForm : public tstest::TimesheetTest {};

TEST_F(StandinLineForm, OkNamesTheMissingCostTypeAndCostCode) {
  for (const char* t : {"PREMP", "PRSTATE", "JCHEADER", "JCCOST", "EQHEADER", "ARCUST", "PRSHIFT"})
    ASSERT_TRUE(co.open(t)) << t;
  ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann", 1, [](PREMP_Record& e) { e.RegularRate = 20; }));
  db::clear(JCH.file());
  JCH.JobID = "100";
  JCH.JobName = "Main Street School";
  JCH.Active = 1;
  ASSERT_TRUE(db::add(JCH.file()));
  ASSERT_TRUE(addHeader(40, 7));
  ui::Script s;
  s.on("UpdatePRTimDetDaily").type("?PRTD:RegHours", "8").press("?OK").answer("Cost Type Missing", "OK")
      .expectFocus("?PRTD:DetailType").pick("?PRTD:DetailType", "Job").type("?PRTD:JobID", "100").press("?OK")
      .answer("Cost Code Missing", "OK").expectFocus("?PRTD:CostCode")
      .press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run([] {
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRE.file(), &PRTD.file()}) fw::access(*f).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    PRTH.TimesheetID = 40;
    db::get(PRTH.KEYTIMESHEETID);
    PRE.EmployeeID = 7;
    db::get(PRE.KEYEMPLOYEEID);
    db::clear(PRTD.file());
    GLOBALREQUEST = fw::InsertRecord;
    UpdatePRTimDetDaily();
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRE.file(), &PRTD.file()}) fw::access(*f).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_EQ(db::records(PRTD.file()), 0);
}

}  // namespace

namespace {

// Two clerks add a new company's first fiscal year at the same moment: the twelve periods are made
// once, and the other clerk is told they are there already.
TEST(StandinFiscalYear, TwoClerksAddTheFirstYearOnce) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  ASSERT_TRUE(co.open(GLF.file()));
  std::atomic<int> made{0};
  std::atomic<bool> go{false};
  std::string errors[2];
  auto clerk = [&](int i) {
    while (!go) std::this_thread::yield();
    suite::FiscalYearAdded added;
    if (suite::AddFiscalYear(2027, added, errors[i])) ++made;
  };
  std::thread a(clerk, 0), b(clerk, 1);
  go = true;
  a.join();
  b.join();
  EXPECT_EQ(made.load(), 1);
  EXPECT_EQ(errors[0] + errors[1], "The fiscal periods of 2027 are there already.");
  EXPECT_EQ(db::records(GLF.file()), 12);
  EXPECT_EQ(suite::FiscalPeriodOf(rt::date(2, 28, 2027)), 2);
  // a year that does not follow on is refused by name, and so is one outside the calendar
  suite::FiscalYearAdded added;
  std::string error;
  EXPECT_FALSE(suite::AddFiscalYear(2029, added, error));
  EXPECT_NE(error.find("the next fiscal year is 2028"), std::string::npos) << error;
  EXPECT_FALSE(suite::AddFiscalYear(1800, added, error));
  EXPECT_EQ(error, "Enter the fiscal year, from 1900 to 2999.");
  EXPECT_EQ(db::records(GLF.file()), 12);
}

}  // namespace
