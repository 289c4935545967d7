// The audits' line selection and filing on a small company: which lines a setting counts and where
// they land (record types, converted history, executive payroll, the include choice, cost types of job
// lines, user-defined criteria, lines without a code or with an unknown state, a code without a
// rate), and the dispatcher's parameter lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "cvnpr/audits/audit_kind.h"
#include "cvnpr/audits/audits.h"
#include "cvnpr/frame/report_kit.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/report_run.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/text.h"

namespace {

class AuditSmall : public ::testing::Test {
 protected:
  testfx::Company co;
  std::vector<std::string> exported;
  std::vector<ui::MessageRequest> messages;
  std::vector<std::string> transcript;
  fw::ReportServices kept_;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    DATAPATH = co.folder();
    INIPATH = co.folder();
    USERID = "ABC";
    ASSERT_TRUE(co.addUser("ABC"));
    EXECPR = 0;
    COMPANYNAME = "Small Builders";
    GLO.PRINTPREVIEW = 1;
    cvnpr::UseReportKit();
    kept_ = fw::reportServices();
    fw::ReportServices s = kept_;
    s.writeExport = [this](const std::vector<std::string>& lines, std::string_view) { exported = lines; };
    fw::setReportServices(s);
    for (db::File* f : {&PRLIM.file(), &PRS.file(), &PRWC.file(), &PRSW.file(), &PRL.file(), &PRSL.file(),
                        &PRDET.file(), &PRTR.file(), &LL.file(), &USD.file(), &GLF.file(), &JCH.file(), &USR.file()})
      co.open(*f);
    add(PRS.file(), [] { PRS.StateID = "KY", PRS.StateName = "Kentucky"; });
    add(PRWC.file(), [] { PRWC.WCID = "5403", PRWC.Description = "Carpentry"; });
    add(PRSW.file(), [] {
      PRSW.StateID = "KY", PRSW.WCID = "5403", PRSW.StateWCCode = "K5403", PRSW.EmployerRate = 6.0;
      PRSW.EmployeeRate = 0.5;
    });
    ASSERT_TRUE(co.addEmployee(1, "Able", "Ann"));
    ASSERT_TRUE(co.addEmployee(2, "Boss", "Big", 1, [](PREMP_Record& e) { e.Executive = 1; }));
    ASSERT_TRUE(co.addEmployee(3, "Crew", "Cal", 1, [](PREMP_Record& e) { e.UD2 = "Crew a"; }));
    ASSERT_TRUE(co.addTransaction(100, 1, [](PRTRANS_Record& t) {
      t.BatchID = "B1";
      t.PeriodEndDate = rt::date(3, 6, 2026);
    }));
    ASSERT_TRUE(co.addTransaction(101, 1, [](PRTRANS_Record& t) { t.BatchID = "RQ8 v12.3"; }));
    ASSERT_TRUE(co.addTransaction(102, 2));
    ASSERT_TRUE(co.addTransaction(103, 3));
    // a job line of cost type L and one of type M, a non-job line paid as an amount without a code
    line(100, 1, 1, "KY", "5403", "Job", "01-100    L", "8", "200.00", "200.00", "12.00");
    line(100, 1, 1, "KY", "5403", "Job", "01-200    M", "2", "50.00", "50.00", "3.00");
    line(100, 1, 1, "KY", "", "", "", "0", "0", "40.00", "0", "40.00");
    // never counted: record type 5, converted history of type 6; executive payroll without the right
    line(100, 1, 5, "KY", "5403", "", "", "1", "999.00", "999.00", "9.99");
    line(101, 1, 6, "KY", "5403", "", "", "1", "888.00", "888.00", "8.88");
    line(102, 2, 1, "KY", "5403", "", "", "1", "777.00", "777.00", "7.77");
    // record type 6 of another batch counts; a state without a row; a code without a rate
    line(100, 1, 6, "KY", "5403", "", "", "1", "10.00", "10.00", "0.60");
    line(103, 3, 1, "ZZ", "5403", "", "", "4", "100.00", "100.00", "6.00");
    line(103, 3, 1, "KY", "9999", "", "", "1", "30.00", "30.00", "1.00");
    // a converted-history type whose paycheck is gone: counted (nothing to add), with a message
    line(999, 1, 6, "KY", "5403", "", "", "0", "0", "0", "0");
  }
  void TearDown() override {
    fw::setReportServices(kept_);
    data::resetGlobals();
  }
  static void add(db::File& f, const std::function<void()>& fill) {
    db::clear(f);
    fill();
    ASSERT_TRUE(db::add(f)) << rt::error();
  }
  // A detail line: hours are regular hours; earnings regular earnings, or an amount when amount is given.
  static void line(std::int32_t trans, std::uint16_t emp, int type, const char* state, const char* code,
                   const char* detail, const char* cost, const char* hours, const char* earnings, const char* wages,
                   const char* premium, const char* amount = "") {
    db::clear(PRDET.file());
    ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
    PRDET.TransID = trans;
    PRDET.EmployeeID = emp;
    PRDET.RecordType = static_cast<std::uint8_t>(type);
    PRDET.Date = rt::date(3, 2, 2026);
    PRDET.PeriodEndDate = rt::date(3, 6, 2026);
    PRDET.DetailType = detail;
    PRDET.JobID = *detail ? "J1" : "";
    PRDET.CostCode = cost;
    PRDET.RegHours = testfx::decimal(hours);
    PRDET.RegEarnings = testfx::decimal(earnings);
    PRDET.Amount = testfx::decimal(*amount ? amount : earnings);
    PRDET.WCID = code;
    PRDET.WCState = state;
    PRDET.WCGross = testfx::decimal(wages);
    PRDET.WCEmplr = testfx::decimal(premium);
    ASSERT_TRUE(db::add(PRDET.file())) << rt::error();
  }
  unsigned long setting(const std::function<void()>& more = {}) {
    db::clear(PRLIM.file());
    EXPECT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = "WC Audit";
    PRLIM.ReportTitle = "Small";
    PRLIM.WCReportType = 3;
    PRLIM.Quarter = 1;
    PRLIM.Labor = PRLIM.Material = PRLIM.Subcontract = PRLIM.Equipment = PRLIM.General = PRLIM.Burden = 1;
    if (more) more();
    EXPECT_TRUE(db::add(PRLIM.file())) << rt::error();
    return PRLIM.LimitID;
  }
  void print(unsigned long id) {
    exported.clear();
    REPORTFILTER = std::to_string(id);
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option3");
    s.run(PRINTWCSERVER);
    ASSERT_EQ(s.failure(), "");
    messages = s.messages();
    transcript = s.transcript();
  }
  // The transcript's lines that name the gathering-data note.
  std::vector<std::string> noteLines() const {
    std::vector<std::string> out;
    for (const std::string& l : transcript)
      if (l.find("DATAMESSAGE") != std::string::npos || l.find("Please Wait") != std::string::npos) out.push_back(l);
    return out;
  }
  // The export row that begins so (empty when none).
  std::string row(const std::string& begin) const {
    for (const std::string& l : exported)
      if (l.rfind(begin, 0) == 0) return l;
    return {};
  }
};

TEST_F(AuditSmall, EachSelectedLineLandsUnderItsStateAndCodeAndNothingElseCounts) {
  print(setting());
  // Kentucky 5403: the two job lines and the type 6 line of an ordinary batch (8 + 2 + 1 hours)
  EXPECT_EQ(row("5403\tCarpentry  (K5403)"),
            "5403\tCarpentry  (K5403)\t\t11.00\t0.00\t0.00\t11.00\t260.00\t0.00\t0.00\t0.00\t260.00\t6.00%\t15.60\t0.50%\t0.00");
  // the line without a code, paid as an amount: regular earnings, "No Name"
  EXPECT_EQ(row("'  '\tNo Name"), "'  '\tNo Name\t\t0.00\t0.00\t0.00\t0.00\t40.00\t0.00\t0.00\t0.00\t40.00\t0.00%\t0.00\t0.00%\t0.00");
  // the code without a rate row: listed with zero rates after the warning naming it
  EXPECT_NE(row("9999\t"), "");
  // (and the code in the state without rows, which has a premium too), after the line whose paycheck
  // is missing was named
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].caption, "Record Not Available");
  EXPECT_NE(messages[0].text.find(" getting PRTrans Record"), std::string::npos) << messages[0].text;
  EXPECT_EQ(messages[1].caption, "Warning");
  EXPECT_EQ(messages[1].text, "Rate not found|Workers Comp Code: 9999|State ID: Kentucky");
  EXPECT_EQ(messages[2].text, "Rate not found|Workers Comp Code: 5403|State ID: ZZ");
  // a state without a state row keeps its lines under its own id
  EXPECT_NE(std::find(exported.begin(), exported.end(), "\t\t\t\t\t\tZZ"), exported.end());
  // the grand total: 260 + 40 + 30 + 100 of wages, nothing of types 5, converted history or the executive
  EXPECT_EQ(row("\tGrand Totals:"),
            "\tGrand Totals:\t\t16.00\t0.00\t0.00\t16.00\t430.00\t0.00\t0.00\t0.00\t430.00\t\t22.60\t\t0.00");
}

// "Print Employee Detail": each code lists its employees per pay period before its "Total for" row.
TEST_F(AuditSmall, EmployeeDetailListsEachEmployeeUnderTheCode) {
  print(setting([] { PRLIM.PrintInactive = 1, PRLIM.SelectedState = 1, PRLIM.StateID = "KY"; }));
  EXPECT_EQ(exported[4].substr(0, 22), "ID\tName\tPay Period\tReg");
  // Ann's lines of the paycheck whose transaction is gone form a row of their own, without a period
  const std::vector<std::string> expected = {
      "5403\tCarpentry  (K5403)",
      "\t(1) Ann Able\t\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t6.00%\t0.00\t0.50%\t0.00",
      "\t(1) Ann Able\t3/06/26\t11.00\t0.00\t0.00\t11.00\t260.00\t0.00\t0.00\t0.00\t260.00\t6.00%\t15.60\t0.50%\t0.00",
      "\tTotal for Carpentry  (K5403):\t\t11.00\t0.00\t0.00\t11.00\t260.00\t0.00\t0.00\t0.00\t260.00\t\t15.60\t\t0.00"};
  const auto at = std::find(exported.begin(), exported.end(), expected[0]);
  ASSERT_NE(at, exported.end());
  ASSERT_LT(at + 3, exported.end());
  EXPECT_EQ(std::vector<std::string>(at, at + 4), expected);
}

// The month version covers twelve months from the range's first: payroll after them is named in a
// message, never dropped without a word; within them each paycheck lands in its period's month.
TEST_F(AuditSmall, TheMonthVersionNamesPayrollBeyondItsTwelveMonths) {
  for (long from : {rt::date(1, 1, 2025), rt::date(1, 1, 2026)}) {
    SCOPED_TRACE(from);
    print(setting([from] {
      PRLIM.WCReportType = 2, PRLIM.IncludeEquipment = 1, PRLIM.SelectedDates = 1;
      PRLIM.DateFrom = from, PRLIM.DateTo = rt::date(3, 31, 2026);
    }));
    bool named = false;
    for (const auto& m : messages) named |= m.caption == "Months Left Out";
    EXPECT_EQ(named, from == rt::date(1, 1, 2025));
    if (from == rt::date(1, 1, 2026)) {
      // Ann's paycheck of the period ending March 6 is in the third month: 8 + 2 + 1 hours
      const auto group = std::find(exported.begin(), exported.end(), "\t\t\t\t\t\t'5403' (Carpentry) State Code: K5403");
      const auto at = std::find(group, exported.end(), "Ann Able (1)");
      ASSERT_NE(at, exported.end());
      EXPECT_EQ(*(at + 1), "Total Hours:\t0.00\t0.00\t11.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t11.00");
    }
  }
}

// Payroll of an employee whose row is gone stays in the audit by employee under his number alone, not
// under the name of the employee printed before him.
TEST_F(AuditSmall, AnEmployeeWithoutARowIsNotGivenAnotherEmployeesName) {
  line(103, 9, 1, "KY", "5403", "", "", "2", "50.00", "50.00", "3.00");
  print(setting([] { PRLIM.WCReportType = 2; }));
  const auto group = std::find(exported.begin(), exported.end(), "\t\t\t\t\t\t'5403' (Carpentry) State Code: K5403");
  ASSERT_NE(group, exported.end());
  EXPECT_EQ(*(group + 1), " (9)");
  EXPECT_EQ((group + 2)->substr(0, 17), "Total Hours:\t2.00");
}

// Without the right to see pay amounts the list, the form's list and the reports are refused.
TEST_F(AuditSmall, WithoutTheWageRightNothingOpens) {
  USR.UserID = "ABC";
  ASSERT_TRUE(db::get(USR.KEYUSERID));
  USR.ShowPayAmounts = 0;
  ASSERT_TRUE(db::put(USR.file()));
  for (auto* procedure : {BrowseWCAuditLimits, BrowseLBAuditLimits, PrintWCAuditState, PrintLBAuditJob}) {
    REPORTFILTER = std::to_string(setting());
    exported.clear();
    ui::Script s;
    s.answer("Access Denied", "&OK");
    s.run(procedure);
    EXPECT_EQ(s.failure(), "");
    EXPECT_TRUE(exported.empty());
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(s.messages()[0].caption, "Access Denied");
  }
}

// The workers compensation audit by state shows its note on a thread of its own while it gathers, and
// the note closes also when the setting selects no line at all.
TEST_F(AuditSmall, TheGatheringNoteClosesWithOrWithoutLines) {
  for (const char* state : {"KY", "XX"}) {
    SCOPED_TRACE(state);
    print(setting([state] { PRLIM.SelectedState = 1, PRLIM.StateID = state; }));
    const std::vector<std::string> note = noteLines();
    ASSERT_EQ(note.size(), 2u) << testing::PrintToString(transcript);
    EXPECT_NE(note[0].find("open"), std::string::npos) << note[0];
    EXPECT_NE(note[1].find("close"), std::string::npos) << note[1];
  }
}

TEST_F(AuditSmall, IncludeCostTypesAndCriteriaNarrowTheLines) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    const char* grandWages;
  } cases[] = {
      {"job timesheets only", [] { PRLIM.Quarter = 2; }, "250.00"},
      {"non-job timesheets only", [] { PRLIM.Quarter = 3; }, "180.00"},
      {"material left out: job lines of type M go", [] { PRLIM.Material = 0; }, "380.00"},
      {"one state", [] { PRLIM.SelectedState = 1, PRLIM.StateID = "ZZ"; }, "100.00"},
      {"an employee range with an open end", [] { PRLIM.SelectedEmployees = 1, PRLIM.EmployeeFrom = 3; }, "130.00"},
      {"one code", [] { PRLIM.SelectedWCID = 1, PRLIM.WCIDFrom = "9999", PRLIM.WCIDTo = "9999"; }, "30.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    print(setting(c.setup));
    const std::string grand = row("\tGrand Totals:");
    ASSERT_FALSE(grand.empty());
    std::vector<std::string> cells;
    for (std::size_t at = 0, next; at != std::string::npos; at = next == std::string::npos ? next : next + 1)
      cells.push_back(grand.substr(at, (next = grand.find('\t', at)) - at));
    ASSERT_GE(cells.size(), 12u);
    EXPECT_EQ(cells[11], c.grandWages) << grand;
  }
  // a user-defined criterion (field 2, letter case ignored), and the executive with the right
  EXECPR = 1;
  const unsigned long id = setting();
  add(LL.file(), [id] { LL.LimitFile = "PRLimits", LL.LimitID = id, LL.FieldName = "PREmpUD", LL.NumericValue = 2, LL.StringValue = "CREW A"; });
  print(id);
  EXPECT_NE(row("\tGrand Totals:").find("\t130.00\t"), std::string::npos) << row("\tGrand Totals:");
  EXPECT_EQ(cvnpr::audit::LinesOf(cvnpr::audit::Kind::WorkersComp).UserDefinedLimits, 1);
}

TEST_F(AuditSmall, ParameterLinesDescribeTheSetting) {
  using cvnpr::audit::LinesOf;
  using cvnpr::audit::Kind;
  add(GLF.file(), [] { GLF.FiscalPeriod = 3, GLF.Label = "MAR"; });
  add(USD.file(), [] { USD.File = "PREmp", USD.U2 = "Crew"; });
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::vector<std::string> lines;
  } cases[] = {
      {"nothing chosen", {}, {"Payroll > Reports > Workers Compensation Audit", "Report Title: Small",
                              "Executive Payroll Records Excluded"}},
      {"ranges", [] {
         PRLIM.SelectedJobs = 1, PRLIM.JobFrom = "J1", PRLIM.JobTo = "J9";
         PRLIM.SelectedState = 1, PRLIM.StateID = "KY";
         PRLIM.SelectedFP = 1, PRLIM.FPFrom = 3, PRLIM.FPTo = 3;
         PRLIM.SelectedDates = 1, PRLIM.DateFrom = rt::date(1, 5, 2026), PRLIM.DateTo = rt::date(2, 6, 2026);
         PRLIM.SelectedWCID = 1, PRLIM.WCIDFrom = "5403", PRLIM.WCIDTo = "8810";
         PRLIM.Material = PRLIM.Subcontract = PRLIM.Equipment = PRLIM.General = 0;
         PRLIM.SelectedEmployees = 1, PRLIM.EmployeeFrom = 1, PRLIM.EmployeeTo = 20;
       },
       {"Payroll > Reports > Workers Compensation Audit", "Report Title: Small", "Jobs: J1 TO J9",
        "State: KY - Kentucky", "Fiscal Period (3)MAR", "Timesheet Dates: 01/05/26 TO 02/06/26",
        "Workers Comp Craft Codes: 5403 TO 8810", "Cost Types: LB", "Executive Payroll Records Excluded",
        "Employees: 1 TO 20"}},
      {"payment dates of the audit by employee; no cost type", [] {
         PRLIM.WCReportType = 2, PRLIM.PriorYear = 1;
         PRLIM.SelectedDates = 1, PRLIM.DateFrom = rt::date(1, 5, 2026), PRLIM.DateTo = rt::date(2, 6, 2026);
         PRLIM.Labor = PRLIM.Material = PRLIM.Subcontract = PRLIM.Equipment = PRLIM.General = PRLIM.Burden = 0;
       },
       {"Payroll > Reports > Workers Compensation Audit", "Report Title: Small",
        "Payment Dates: 01/05/26 TO 02/06/26", "Cost Types: None", "Executive Payroll Records Excluded"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setting(c.setup);
    cvnpr::audit::BuildParameterLines(cvnpr::audit::WorkersComp());
    EXPECT_EQ(LinesOf(Kind::WorkersComp).LimitLineQ, c.lines);
    EXPECT_TRUE(LinesOf(Kind::WorkersComp).LIMIT[c.lines.size()].empty());
  }
  // the liability kind names its own menu and codes and labels every date range "Dates: "
  setting([] {
    PRLIM.Report = "LB Audit", PRLIM.WCReportType = 2, PRLIM.SelectedDates = 1;
    PRLIM.DateFrom = PRLIM.DateTo = rt::date(3, 6, 2026);
    PRLIM.SelectedWCID = 1, PRLIM.WCIDFrom = "91342", PRLIM.WCIDTo = "92478";
  });
  EXECPR = 1;
  cvnpr::audit::BuildParameterLines(cvnpr::audit::Liability());
  EXPECT_EQ(LinesOf(Kind::Liability).LimitLineQ,
            (std::vector<std::string>{"Payroll > Reports > General Liability Audit", "Report Title: Small",
                                      "Dates: 03/06/26 TO 03/06/26", "General Liability Craft Codes: 91342 TO 92478"}));
  // a user-defined criterion names the field's prompt; one of no field still says so
  const unsigned long id = setting();
  add(LL.file(), [id] { LL.LimitFile = "PRLimits", LL.LimitID = id, LL.FieldName = "PREmpUD", LL.NumericValue = 2, LL.StringValue = "CREW A"; });
  add(LL.file(), [id] { LL.LimitFile = "PRLimits", LL.LimitID = id, LL.FieldName = "PREmpUD", LL.NumericValue = 16, LL.StringValue = "X"; });
  cvnpr::audit::BuildParameterLines(cvnpr::audit::WorkersComp());
  const auto& q = LinesOf(Kind::WorkersComp).LimitLineQ;
  EXPECT_NE(std::find(q.begin(), q.end(), "Employee User Defined: Crew = CREW A"), q.end()) << testing::PrintToString(q);
  EXPECT_NE(std::find(q.begin(), q.end(), "Employee User Defined:"), q.end());
}

// The dispatchers: the PDF each report type names, a fresh "Generate PDF File" at every run, and a
// setting that is gone printing nothing.
TEST_F(AuditSmall, TheDispatchersNameThePdfAndStartNothingForAMissingSetting) {
  struct Case {
    bool wc;
    int type;
    const char* pdf;
  } cases[] = {{true, 3, "Workers Comp Audit Report.pdf"}, {true, 5, "Overtime Report.pdf"},
               {false, 4, "General Liability Audit Report.pdf"}, {false, 1, "General Liability Audit Report.pdf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pdf);
    const unsigned long id = setting([&c] { PRLIM.Report = c.wc ? "WC Audit" : "LB Audit", PRLIM.WCReportType = static_cast<std::uint8_t>(c.type); });
    cvnpr::GeneratePdfFlag = 1;
    PDFFILENAME = "";
    REPORTFILTER = std::to_string(id);
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Close");
    s.run(c.wc ? PRINTWCSERVER : PRINTLBSERVER);
    ASSERT_EQ(s.failure(), "");
    EXPECT_EQ(PDFFILENAME.clip(), co.folder() + "/" + c.pdf);
    EXPECT_EQ(cvnpr::GeneratePdfFlag, 0);   // no PDF file dialog left over from an earlier run
  }
  // no report type: the liability dispatcher has named its PDF and cleared the PDF choice all the same,
  // the workers compensation one leaves both
  for (bool wc : {true, false}) {
    SCOPED_TRACE(wc ? "WC type 0" : "LB type 0");
    const unsigned long id = setting([wc] { PRLIM.Report = wc ? "WC Audit" : "LB Audit", PRLIM.WCReportType = 0; });
    cvnpr::GeneratePdfFlag = 1;
    PDFFILENAME = "kept";
    REPORTFILTER = std::to_string(id);
    ui::Script s;
    s.run(wc ? PRINTWCSERVER : PRINTLBSERVER);
    ASSERT_EQ(s.failure(), "");
    EXPECT_EQ(PDFFILENAME.clip(), wc ? std::string("kept") : co.folder() + "/General Liability Audit Report.pdf");
    EXPECT_EQ(cvnpr::GeneratePdfFlag, wc ? 1 : 0);
  }
  // a setting removed meanwhile: no report, no preview
  const unsigned long gone = setting();
  PRLIM.LimitID = gone;
  ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
  ASSERT_TRUE(db::del(PRLIM.file()));
  REPORTFILTER = std::to_string(gone);
  PDFFILENAME = "kept";
  ui::Script s;
  s.run(PRINTWCSERVER);
  EXPECT_EQ(s.failure(), "");
  EXPECT_EQ(PDFFILENAME.clip(), "kept");
}

TEST(AuditLines, TheEmployeeListLineIsCutAtABlankNearItsEnd) {
  using cvnpr::audit::EmployeeListLine;
  EXPECT_EQ(EmployeeListLine({}), "Employees:");
  EXPECT_EQ(EmployeeListLine({1, 22, 333}), "Employees: 1 22 333");
  std::vector<unsigned long> many(30, 12345);   // 10 + 30 x 6 characters: far beyond 100
  const std::string l = EmployeeListLine(many);
  // "Employees:" and 15 ids fill 100 characters; the first blank from position 90 on is at 94
  EXPECT_EQ(l, "Employees: 12345 12345 12345 12345 12345 12345 12345 12345 12345 12345 12345 12345 12345 12345...");
}

}  // namespace
