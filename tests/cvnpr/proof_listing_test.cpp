// The proof listing through the report run: its pages, its PDF, its export lines and its e-mail.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>

#include "cvnpr/batches/batches.h"
#include "cvnpr/frame/report_kit.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/report_run.h"
#include "platform/report/pagefile.h"
#include "platform/report/preview.h"
#include "platform/report/render.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/strings.h"
#include "platform/suite/posting.h"
#include "platform/suite/report_services.h"
#include "platform/framework/file_manager.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/smtp_sink.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"
#include "tests/fixtures/proof_settings.h"

namespace {

std::string proofShell(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

std::string proofReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

class ProofListingTest : public ::testing::Test {
 protected:
  testfx::Company co;
  std::string dumps;            // the page dumps of the last run, page after page
  std::string cutTexts;         // the texts of the last run wider than their boxes (part does not print)
  int pages = 0;
  unsigned long detailId = 0;
  fw::ReportServices kept;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    INIPATH = co.folder();
    DATAPATH = co.folder();
    USERID = "ABC";
    COMPANYNAME = "Tessaly Builders";
    GLO.PRINTPREVIEW = 1;
    cvnpr::GeneratePdfFlag = 0;
    ASSERT_TRUE(co.addUser("ABC", 1, 1, "11111111111111111111", [](USERFILE_Record& u) {
      u.ShowPayAmounts = 1;
      u.ExecutivePayroll = 1;
      u.EmailMessage = "Here is the proof listing.";
    }));
    co.open(SYS.file());
    db::clear(SYS.file());
    SYS.CompanyName = "Tessaly Builders";
    SYS.RegularHoursLimit = 40;
    SYS.VacationPay = "5100";
    SYS.VacationTitle = "Vacation Pay";
    ASSERT_TRUE(db::add(SYS.file()));
    ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann", 1, [](PREMP_Record& e) { e.PayPeriods = 26; }));
    ASSERT_TRUE(co.addEmployee(8, "Brown", "Bob", 1, [](PREMP_Record& e) { e.PayPeriods = 52; }));
    ASSERT_TRUE(co.addEmployee(9, "Adams", "Cid", 1, [](PREMP_Record& e) { e.PayPeriods = 52; }));
    co.open(JCH.file());
    db::clear(JCH.file());
    JCH.JobID = "1001";
    JCH.JobName = "Harbor Bridge";
    ASSERT_TRUE(db::add(JCH.file()));
    co.open(PRB.file());
    db::clear(PRB.file());
    PRB.BatchID = 1;
    PRB.Description = "Week 12";
    ASSERT_TRUE(db::add(PRB.file()));
    addTimesheet(101, 7);
    addLine(101, 7, 1, [](PRTIMDET_Record& d) {
      d.DetailType = "Job";
      d.JobID = "1001";
      d.CostCode = "200";
      d.RegHours = 85;
      d.RegRate = 20;
      d.RegEarnings = 1700;
    });
    addLine(101, 7, 5, [](PRTIMDET_Record& d) {
      d.Description = "Uniform";
      d.Amount = 25;
    });
    addTimesheet(102, 8);
    addLine(102, 8, 1, [](PRTIMDET_Record& d) {
      d.DetailType = "G/L Account";
      d.GLAccount = "5100";
      d.OvtHours = 4;
      d.OvtRate = 30;
      d.OvtEarnings = 120;
    });
    co.open(PRLIM.file());
    db::clear(PRLIM.file());
    PRLIM.LimitID = 1;
    testfx::FillTimeProofSettings("All");
    PRLIM.LocalTax = 1;
    ASSERT_TRUE(db::add(PRLIM.file()));
    TAGQUE->TAGPTR = 1;
    TAGQUE.add();
    REPORTFILTER = "1";
    report::PrinterSetup ps;
    ps.spoolFolder = co.folder() + "/spool";
    report::setPrinterSetup(ps);
    cvnpr::UseReportKit();
    kept = fw::reportServices();
  }
  void TearDown() override {
    fw::setReportServices(kept);
    report::setPrinterSetup({});
    data::resetGlobals();
  }

  void addTimesheet(unsigned long id, int emp, const char* type = "T") {
    co.open(PRTH.file());
    db::clear(PRTH.file());
    PRTH.TimesheetID = id;
    PRTH.EmployeeID = static_cast<std::uint16_t>(emp);
    PRTH.BatchID = "1";
    PRTH.Type = type;
    ASSERT_TRUE(db::add(PRTH.file())) << rt::error();
  }
  void addLine(unsigned long ts, int emp, int kind, const std::function<void(PRTIMDET_Record&)>& more) {
    co.open(PRTD.file());
    db::clear(PRTD.file());
    PRTD.TimesheetID = static_cast<std::int32_t>(ts);
    PRTD.EmployeeID = static_cast<std::uint16_t>(emp);
    PRTD.RecordType = static_cast<std::uint8_t>(kind);
    PRTD.Date = rt::date(3, 14, 2026);
    PRTD.DetailID = ++detailId;
    PRTD.InputOrder = static_cast<std::uint16_t>(detailId);
    more(PRTD.record());
    ASSERT_TRUE(db::add(PRTD.file())) << rt::error();
  }

  // The PDF step keeps the page dumps and writes the PDF as the module does.
  void captureDumps() {
    fw::ReportServices s = kept;
    auto writer = kept.writePdf;
    s.writePdf = [this, writer](const report::Report& r, const std::vector<std::string>& files,
                                const std::string& file, bool view) {
      dumps.clear();
      pages = static_cast<int>(files.size());
      cutTexts.clear();
      for (const std::string& f : files) {
        dumps += report::dumpPageFile(f) + "\n";
        report::Page page;
        std::string error;
        if (!report::readPageFile(f, page, error)) cutTexts += error + "\n";
        else
          for (const report::TextInk& t : report::textInk(page))
            if (t.cut) cutTexts += "\"" + page.items[t.item].text + "\"\n";
      }
      return writer(r, files, file, view);
    };
    fw::setReportServices(s);
  }

  // Indiana withholding, with a table, and employee 8 with 8 hours there (or the line `line` makes)
  // and no row of it; the proof listing printed into `pdf` with its dumps captured.
  void printIndianaLineWithoutRow(const std::string& pdf, std::function<void(PRTIMDET_Record&)> line = nullptr) {
    {
      db::OpenTables t({&PRS.file(), &PRTT.file()});
      db::clear(PRS.file());
      PRS.StateID = "IN";
      PRS.Tax = 1;
      ASSERT_TRUE(db::add(PRS.file()));
      db::clear(PRTT.file());
      PRTT.TableID = 41;
      PRTT.StateID = "IN";
      PRTT.TableName = "Single";
      ASSERT_TRUE(db::add(PRTT.file()));
    }
    if (line)
      addLine(102, 8, 2, line);
    else
      addLine(102, 8, 1, [](PRTIMDET_Record& d) {
        d.DetailType = "G/L Account";
        d.GLAccount = "5100";
        d.RegHours = 8;
        d.RegRate = 25;
        d.State = "IN";
      });
    captureDumps();
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option2");
    s.file(co.folder() + "/" + pdf);
    s.answer("View PDF?", "&No");
    s.run(PrintTimeProof);
    ASSERT_EQ(s.failure(), "");
  }
};

TEST_F(ProofListingTest, PagesShowTheBatchTotalsSummaryAndMissingEmployees) {
  captureDumps();
  const std::string pdf = co.folder() + "/proof.pdf";
  ui::Script s;
  s.on("PRINTPREVIEW").expect("?PageOf", "Page 1 of 2").press("?Option2");
  s.file(pdf);
  s.answer("View PDF?", "&No");
  s.run(PrintTimeProof);
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(GLOBALRESPONSE, 1);
  EXPECT_EQ(pages, 2);
  for (const char* text : {"\"Batch:", "\"Week 12", "\"(7) Ann Smith", "\"Harbor Bridge", " 1,700.00\"",
                           "\"Uniform", " -25.00\"", "\"(8) Bob Brown", "\"Vacation Pay", "\"Employee Totals",
                           "\"Batch Totals", "\"* Ann Smith",
                           "\"Limit for regular hours in the System Setup is set for 40 hours/week.",
                           "\"5.00 hours will be converted to overtime during posting.",
                           "\"Active Employees Not Included In This Proof Listing", "\"Cid Adams",
                           "\"List of Missing Active Employees Included", "\"Tessaly Builders"})
    EXPECT_NE(dumps.find(text), std::string::npos) << text << "\n" << dumps;
  // the deduction line changes neither the employee's gross nor the batch's
  EXPECT_EQ(dumps.find(" 1,675.00\""), std::string::npos);
  EXPECT_NE(dumps.find(" 1,820.00\""), std::string::npos);   // batch gross: 1,700 + 120
  // Ann before Bob (employee number order), and the summary comes after the batch
  EXPECT_LT(dumps.find("(7) Ann Smith"), dumps.find("(8) Bob Brown"));
  EXPECT_LT(dumps.find("Batch Totals"), dumps.find("* Ann Smith"));

  // the PDF holds the same text; the page files are gone
  ASSERT_TRUE(rt::fileExists(pdf));
  std::string text = proofShell("pdftotext -layout '" + pdf + "' -");
  for (const char* t : {"Payroll Batch Proof Listing", "(7) Ann Smith", "Batch Totals", "* Ann Smith", "Cid Adams"})
    EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

// Each line shows the state whose wages it is (its own withholding state, else the employee's tax
// state) on its own row, and a ledger line its account as keyed: 5000 and 5100, never "5000A"; the
// vacation account still takes its title.
TEST_F(ProofListingTest, EachLineShowsItsStateAndItsAccountAsKeyed) {
  PRE.EmployeeID = 8;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.TaxState = "OH";
  ASSERT_TRUE(db::put(PRE.file()));
  addLine(102, 8, 1, [](PRTIMDET_Record& d) {
    d.DetailType = "G/L Account";
    d.GLAccount = "5000";
    d.RegHours = 16;
    d.RegRate = 25;
    d.RegEarnings = 400;
    d.State = "KY";
  });
  captureDumps();
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option2");
  s.file(co.folder() + "/states.pdf");
  s.answer("View PDF?", "&No");
  s.run(PrintTimeProof);
  ASSERT_EQ(s.failure(), "");
  // the height a text stands at on the first page (its blanks aside)
  const auto rowOf = [this](const std::string& text) -> std::string {
    std::istringstream in(dumps.substr(0, dumps.find("\npage ", 1)));
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("text ", 0) != 0) continue;
      const std::size_t open = line.find('"', line.find('"', line.find('"') + 1) + 1);
      if (open == std::string::npos || rt::trim(line.substr(open + 1, line.size() - open - 2)) != text) continue;
      return line.substr(line.find(',') + 1, line.find(' ', 5) - line.find(',') - 1);
    }
    return "none: " + text;
  };
  EXPECT_EQ(rowOf("400.00"), rowOf("KY"));   // the Kentucky line: 16 x 25.00
  EXPECT_EQ(rowOf("120.00"), rowOf("OH"));   // the vacation line names no state: the employee's
  EXPECT_EQ(rowOf("400.00"), rowOf("5000"));
  EXPECT_EQ(rowOf("120.00"), rowOf("5100"));
  EXPECT_EQ(rowOf("120.00"), rowOf("Vacation Pay"));
  EXPECT_NE(rowOf("400.00"), rowOf("120.00"));
  EXPECT_EQ(dumps.find("5000A"), std::string::npos);
  EXPECT_EQ(dumps.find("5100A"), std::string::npos);
  EXPECT_EQ(cutTexts, "");
}

// A job's name on its line ("Federal Courthouse Annex", and a name as long as the line's description
// keeps, 35 characters) prints whole in the Description column and ends before the line's fringe table
// (101) begins: nothing runs into the next column. The first page is kept as a picture for a look by eye.
TEST_F(ProofListingTest, ALongJobNameEndsBeforeTheNextColumn) {
  const std::string longest = "Federal Courthouse Annex Renovation";   // 35 characters
  ASSERT_EQ(longest.size(), 35u);
  for (const auto& [id, name] : {std::pair<const char*, std::string>{"2601", "Federal Courthouse Annex"}, {"2602", longest}}) {
    db::clear(JCH.file());
    JCH.JobID = id;
    JCH.JobName = name;
    ASSERT_TRUE(db::add(JCH.file()));
    addLine(102, 8, 1, [id = id](PRTIMDET_Record& d) {
      d.DetailType = "Job";
      d.JobID = id;
      d.CostCode = "01-100";
      d.RegHours = 8;
      d.RegRate = 25;
      d.RegEarnings = 200;
      d.FRTable = 101;
      d.CertID = "CARP";
      d.WCID = "5403";
    });
  }
  captureDumps();
  std::vector<report::Page> printed;
  fw::ReportServices services = fw::reportServices();
  auto writer = services.writePdf;
  services.writePdf = [&printed, writer](const report::Report& r, const std::vector<std::string>& files,
                                         const std::string& file, bool view) {
    for (const std::string& f : files) {
      report::Page page;
      std::string error;
      if (report::readPageFile(f, page, error)) printed.push_back(page);
    }
    return writer(r, files, file, view);
  };
  fw::setReportServices(services);
  const std::string pdf = co.folder() + "/jobs.pdf";
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option2");
  s.file(pdf);
  s.answer("View PDF?", "&No");
  s.run(PrintTimeProof);
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(cutTexts, "");
  ASSERT_FALSE(printed.empty());
  // Where each name's glyphs end and where the fringe table's begin.
  int fringeLeft = 0;
  std::vector<std::pair<std::string, report::Rect>> names;
  for (const report::TextInk& t : report::textInk(printed[0])) {
    const std::string text = rt::trim(printed[0].items[t.item].text);
    if (text == "101") fringeLeft = fringeLeft ? std::min(fringeLeft, t.ink.x) : t.ink.x;
    if (text == "Federal Courthouse Annex" || text == longest) names.emplace_back(text, t.ink);
  }
  ASSERT_EQ(names.size(), 2u) << dumps;
  ASSERT_GT(fringeLeft, 0) << dumps;
  for (const auto& [name, ink] : names) EXPECT_LT(ink.x + ink.w, fringeLeft) << name;
  const std::string png = (std::filesystem::current_path() / "cvn_proof_listing_jobs").string();
  proofShell("pdftoppm -r 100 -png -f 1 -l 1 '" + pdf + "' '" + png + "'");
}

// A timesheet without a line prints nothing of its own: the notes name it with its batch, since
// posting leaves it out; timesheets with lines are not named.
TEST_F(ProofListingTest, ATimesheetWithoutLinesIsNamed) {
  addTimesheet(103, 9);
  captureDumps();
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option2");
  s.file((std::filesystem::temp_directory_path() / "cvn_proof_without_lines.pdf").string());
  s.answer("View PDF?", "&No");
  s.run(PrintTimeProof);
  ASSERT_EQ(s.failure(), "");
  EXPECT_NE(dumps.find("\"No lines: the timesheet of employee 9 (Cid Adams) in batch 1 is left out of posting."),
            std::string::npos) << dumps;
  EXPECT_EQ(dumps.find("No lines: the timesheet of employee 7"), std::string::npos) << dumps;
  EXPECT_EQ(dumps.find("No lines: the timesheet of employee 8"), std::string::npos) << dumps;
}

// A deduction row with a minimum net pay below 0 is named in the notes before the posting stops on it.
TEST_F(ProofListingTest, ADeductionRowBelowZeroIsNamed) {
  for (db::File* f : {&PRD.file(), &PRED.file()}) ASSERT_TRUE(co.open(*f));
  db::clear(PRD.file());
  PRD.DedNumber = 9;
  PRD.Description = "Direct Deposit";
  PRD.Type = "Percent of Net";
  ASSERT_TRUE(db::add(PRD.file()));
  db::clear(PRED.file());
  ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
  PRED.EmployeeID = 7;
  PRED.DedNumber = 9;
  PRED.Priority = 799;
  PRED.Rate = 100;
  PRED.NetLimit = rt::Decimal(-200);
  ASSERT_TRUE(db::add(PRED.file()));
  captureDumps();
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option2");
  s.file((std::filesystem::temp_directory_path() / "cvn_proof_deduction_below_zero.pdf").string());
  s.answer("View PDF?", "&No");
  s.run(PrintTimeProof);
  ASSERT_EQ(s.failure(), "");
  EXPECT_NE(dumps.find("Employee 7 (Ann Smith), deduction 9: "), std::string::npos) << dumps;
  EXPECT_NE(dumps.find("Minimum Net Pay"), std::string::npos) << dumps;
  EXPECT_NE(dumps.find("is below 0.00.  The posting will stop on it."), std::string::npos) << dumps;
  EXPECT_EQ(dumps.find("Employee 8 (Bob Brown), deduction"), std::string::npos) << dumps;
}

// A line whose specified withholding is more than its pay is named in the notes before the posting stops on it.
TEST_F(ProofListingTest, ASpecifiedWithholdingAboveThePayIsNamed) {
  db::clear(PRTD.file());
  bool changed = false;
  if (db::set(PRTD.file()))
    while (!changed && db::next(PRTD.file()))
      if (PRTD.EmployeeID == 7) {
        PRTD.RecordType = 3;   // other pay: the line that carries the option
        PRTD.SpecialType = "S";
        PRTD.Amount = rt::Decimal(50);
        PRTD.FedWithholdingAmount = rt::Decimal(100);
        PRTD.StateWithholdingAmount = rt::Decimal(20);
        ASSERT_TRUE(db::put(PRTD.file()));
        changed = true;
      }
  ASSERT_TRUE(changed);
  captureDumps();
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option2");
  s.file((std::filesystem::temp_directory_path() / "cvn_proof_specified_withholding.pdf").string());
  s.answer("View PDF?", "&No");
  s.run(PrintTimeProof);
  ASSERT_EQ(s.failure(), "");
  EXPECT_NE(dumps.find("Employee 7 (Ann Smith), the line of 50.00: \"Amount of Federal Tax to Withhold\" and \"Amount "
                       "of State Tax to Withhold\" (120.00) are more than the line's pay (50.00).  The posting will stop on it."),
            std::string::npos)
      << dumps;
}

// Georgia figured by its own method from the employee's G-4: a status whose standard deduction his
// table has no line of is named in the notes with what is missing, as the posting will refuse his
// timesheet on it; a status the table has lists as before, naming no one.
TEST_F(ProofListingTest, AGeorgiaCertificateWhoseStatusTheTableLacksIsNamed) {
  {
    db::OpenTables t({&PRS.file(), &PRTT.file(), &PRTI.file(), &PRE.file(), &PRES.file()});
    db::clear(PRS.file());
    PRS.StateID = "GA";
    PRS.Tax = 1;
    ASSERT_TRUE(db::add(PRS.file()));
    db::clear(PRTT.file());
    PRTT.TableID = 51;
    PRTT.StateID = "GA";
    PRTT.TableName = "Georgia";
    PRTT.StDedAmt = rt::Decimal(15000);
    PRTT.Exemption1 = rt::Decimal(5000);
    ASSERT_TRUE(db::add(PRTT.file()));
    // the standard deduction of status A (type 61, minimum 1) only, and 4.99 % from the first dollar
    for (const auto& [minimum, rate, amount, type] :
         {std::tuple{1, 0.0, 15000, 61}, std::tuple{0, 4.99, 0, 0}}) {
      db::clear(PRTI.file());
      ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
      PRTI.TableID = 51;
      PRTI.Minimum = rt::Decimal(minimum);
      PRTI.Rate = rate;
      PRTI.Amount = rt::Decimal(amount);
      PRTI.Type = static_cast<std::uint8_t>(type);
      ASSERT_TRUE(db::add(PRTI.file())) << rt::error();
    }
    PRE.EmployeeID = 8;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.TaxState = "GA";
    ASSERT_TRUE(db::put(PRE.file()));
    db::clear(PRES.file());
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = 8;
    PRES.StateID = "GA";
    PRES.TaxTable = 51;
    ASSERT_TRUE(db::add(PRES.file()));
  }
  // the note as printed over its two lines: "... The posting refuses" | "batch 1 until then."
  const std::string refused =
      "\"Employee 8 (Bob Brown): state GA: the withholding table \"Georgia\" has no standard deduction for the "
      "employee's Georgia G-4 marital status C (a line of type 61 whose minimum is 3). The posting refuses ";
  for (const auto& [status, named] : {std::pair{"C", true}, std::pair{"A", false}}) {
    SCOPED_TRACE(status);
    {
      db::OpenTables t({&PRSC.file()});
      db::clear(PRSC.file());
      PRSC.EmployeeID = 8;
      PRSC.StateID = "GA";
      const bool had = db::get(PRSC.KEYEMPLOYEESTATE);
      PRSC.FilingStatus = status;
      ASSERT_TRUE(had ? db::put(PRSC.file()) : db::add(PRSC.file())) << rt::error();
    }
    captureDumps();
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option2");
    s.file(co.folder() + "/proof_georgia_" + status + ".pdf");
    s.answer("View PDF?", "&No");
    s.run(PrintTimeProof);
    ASSERT_EQ(s.failure(), "");
    EXPECT_EQ(dumps.find(refused) != std::string::npos, named) << dumps;
    EXPECT_EQ(dumps.find("Employee 8 (Bob Brown)") != std::string::npos, named) << dumps;
    EXPECT_NE(dumps.find("Bob"), std::string::npos) << dumps;   // his timesheet lists either way
  }
}

// An employee whose tax state has no row in State Setup is named in the notes, as the posting will
// refuse him; the others are not.
TEST_F(ProofListingTest, AnEmployeeWhoseStateTheSetupCannotTaxIsNamed) {
  {
    db::OpenTables t({&PRE.file()});
    PRE.EmployeeID = 8;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.TaxState = "CA";
    ASSERT_TRUE(db::put(PRE.file()));
  }
  captureDumps();
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option2");
  s.file(co.folder() + "/proof_state.pdf");
  s.answer("View PDF?", "&No");
  s.run(PrintTimeProof);
  ASSERT_EQ(s.failure(), "");
  EXPECT_NE(dumps.find("\"Employee 8 (Bob Brown): the tax state CA has no row in State Setup (Lists, States): add the "
                       "state. The posting refuses batch 1 until then."),
            std::string::npos) << dumps;
  EXPECT_EQ(dumps.find("Employee 7 (Ann Smith)"), std::string::npos) << dumps;
}

// An employee with a line in a state that withholds (its withholding table kept) and of which he has
// no row is named in the notes, as the posting will refuse him.
TEST_F(ProofListingTest, ALineInAStateTheEmployeeHasNoRowOfIsNamed) {
  ASSERT_NO_FATAL_FAILURE(printIndianaLineWithoutRow("proof_line_state.pdf"));
  EXPECT_NE(dumps.find("\"Employee 8 (Bob Brown): a line's withholding state IN withholds income tax and the employee "
                       "has no row of IN (the employee's State tab). The posting refuses batch 1 until then."),
            std::string::npos) << dumps;
  EXPECT_EQ(dumps.find("Employee 7 (Ann Smith)"), std::string::npos) << dumps;
}

// Other pay of a type exempt from state tax, on a line in that state: the state's tax takes none of
// it, so the posting does not refuse the employee and the listing names nothing (the line's pay type
// is among the fields the listing itself does not print).
TEST_F(ProofListingTest, ALineInAStateThatTaxesNoneOfItIsNotNamed) {
  {
    db::OpenTables t({&PRO.file()});
    db::clear(PRO.file());
    PRO.RecordID = 31;
    PRO.Description = "Per diem";
    PRO.ExemptStateTax = 1;
    ASSERT_TRUE(db::add(PRO.file())) << rt::error();
  }
  ASSERT_NO_FATAL_FAILURE(printIndianaLineWithoutRow("proof_exempt_line.pdf", [](PRTIMDET_Record& d) {
    d.DetailType = "G/L Account";
    d.GLAccount = "5100";
    d.OtherPayID = 31;
    d.Amount = rt::Decimal(120);
    d.State = "IN";
  }));
  EXPECT_NE(dumps.find("120.00"), std::string::npos) << dumps;
  EXPECT_EQ(dumps.find("withholding state IN"), std::string::npos) << dumps;
}

// An Illinois resident at the St. Louis job (his unemployment and workers compensation state MO), his line
// naming no state of its own and so withheld for his Withholding State, is named among the notes by
// employee and line; another Illinois resident at a Wisconsin job, his W-220 on file, is not: Wisconsin's
// reciprocal agreement leaves his wages to Illinois. The page of the notes is drawn for a look by eye.
TEST_F(ProofListingTest, ALineWithheldAwayFromItsWorkStateIsNamed) {
  {
    db::OpenTables t({&PRS.file(), &PRTT.file(), &PRTI.file(), &PRES.file(), &PRSC.file(), &PRE.file()});
    for (const auto& [id, reciprocal, form, rule] :
         {std::tuple<const char*, const char*, const char*, const char*>{"IL", "IA KY MI WI", "IL-W-5-NR", "N"},
          {"MO", "", "", "C"},
          {"WI", "IL IN KY MI", "W-220", "A"}}) {
      db::clear(PRS.file());
      PRS.StateID = id;
      PRS.Tax = 1;
      PRS.Reciprocal = reciprocal;
      PRS.NonresidentForm = form;
      PRS.ResidentWages = rule;
      ASSERT_TRUE(db::add(PRS.file()));
    }
    db::clear(PRTT.file());
    PRTT.TableID = 51;
    PRTT.StateID = "IL";
    PRTT.TableName = "Illinois";
    ASSERT_TRUE(db::add(PRTT.file()));
    db::clear(PRTI.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
    PRTI.TableID = 51;
    PRTI.Rate = 4.95;
    ASSERT_TRUE(db::add(PRTI.file()));
    for (const auto& [emp, work] : {std::pair<std::uint16_t, const char*>{8, "MO"}, {9, "WI"}}) {
      PRE.EmployeeID = emp;
      ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
      PRE.TaxState = "IL";
      PRE.UnempState = work;
      PRE.WCompState = work;
      PRE.WComp = "5403";
      ASSERT_TRUE(db::put(PRE.file()));
      db::clear(PRES.file());
      ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
      PRES.EmployeeID = emp;
      PRES.StateID = "IL";
      PRES.TaxTable = 51;
      ASSERT_TRUE(db::add(PRES.file()));
    }
    db::clear(PRSC.file());
    PRSC.EmployeeID = 9;
    PRSC.StateID = "WI";
    PRSC.Nonresident = 1;
    ASSERT_TRUE(db::add(PRSC.file()));
  }
  addTimesheet(103, 9);
  addLine(103, 9, 1, [](PRTIMDET_Record& d) {
    d.DetailType = "G/L Account";
    d.GLAccount = "5100";
    d.RegHours = 8;
    d.RegRate = 25;
    d.RegEarnings = 200;
  });
  captureDumps();
  const std::string pdf = co.folder() + "/proof_work_state.pdf";
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option2");
  s.file(pdf);
  s.answer("View PDF?", "&No");
  s.run(PrintTimeProof);
  ASSERT_EQ(s.failure(), "");
  const std::string whole =
      "Employee 8 (Bob Brown), timesheet 102, the line of 3/14/26 to account 5100: withheld for IL (the employee's "
      "Withholding State), though its unemployment and workers compensation are reported to MO, and no reciprocal agreement, "
      "certificate of nonresidence or rule of the employee's state of residence explains it. If the work was done in MO, the "
      "line's State (or its job's Tax State) is MO. The posting asks before it posts the line as it is.";
  // The note's lines as printed, from its first (a text item of the dump is `text X,Y W,H "font" size left "text"`).
  std::istringstream in(dumps);
  std::string printed;
  for (std::string line; std::getline(in, line) && printed.size() < whole.size();) {
    const std::size_t at = line.find(" left \"");
    if (at == std::string::npos || (printed.empty() && line.find("\"Employee 8 (Bob Brown), timesheet 102") == std::string::npos))
      continue;
    printed += (printed.empty() ? "" : " ") + rt::clip(line.substr(at + 7, line.size() - at - 8));
  }
  EXPECT_EQ(printed, whole) << dumps;
  EXPECT_EQ(dumps.find("Employee 9 (Cid Adams)"), std::string::npos) << dumps;
  EXPECT_EQ(cutTexts.find("Employee 8"), std::string::npos) << cutTexts;
  const std::string png = (std::filesystem::current_path() / "cvn_proof_listing_work_state").string();
  proofShell("pdftoppm -r 100 -png '" + pdf + "' '" + png + "'");
}

// A note longer than the band's line (here by a 40-character employee name) goes on over the next
// lines, broken between words; it was cut at 200 characters before.
TEST_F(ProofListingTest, ALongNoteIsPrintedWholeOverTwoLines) {
  // First and last name at their fields' widths (20 each): the note names "First Last".
  const std::string name = "Maximiliana Beatrix Fiennes-Cholmondeley";
  {
    db::OpenTables t({&PRE.file()});
    PRE.EmployeeID = 8;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.FirstName = "Maximiliana Beatrix";
    PRE.LastName = "Fiennes-Cholmondeley";
    ASSERT_TRUE(db::put(PRE.file()));
  }
  ASSERT_NO_FATAL_FAILURE(printIndianaLineWithoutRow("proof_long_note.pdf"));
  const std::string whole = "Employee 8 (" + name + "): a line's withholding state IN withholds income tax and the "
                            "employee has no row of IN (the employee's State tab). The posting refuses batch 1 until then.";
  ASSERT_GT(whole.size(), 200u);   // 207 characters
  // The note's lines as printed: its first text item and the one after it (a text item of the dump is
  // `text X,Y W,H "font" size left "text"`, the text padded to the band's width).
  std::istringstream in(dumps);
  std::vector<std::string> printed;
  for (std::string line; std::getline(in, line) && printed.size() < 2;) {
    const std::size_t at = line.find(" left \"");
    if (at == std::string::npos || (printed.empty() && line.find("\"Employee 8 (") == std::string::npos)) continue;
    printed.push_back(rt::clip(line.substr(at + 7, line.size() - at - 8)));
  }
  ASSERT_EQ(printed.size(), 2u) << dumps;
  // Broken at the last blank within 200 characters: "... The posting refuses batch 1" (195) | "until then.".
  EXPECT_LE(printed[0].size(), 200u);
  EXPECT_EQ(printed[0] + " " + printed[1], whole) << dumps;
  EXPECT_EQ(printed[1], "until then.");
  EXPECT_EQ(cutTexts.find("Employee 8"), std::string::npos) << cutTexts;
}

// An employee without a federal table of the company is named in the notes too.
TEST_F(ProofListingTest, AnEmployeeWithoutAFederalTableIsNamed) {
  {
    db::OpenTables t({&PRE.file(), &PRTT.file()});
    db::clear(PRTT.file());
    PRTT.TableID = 1;
    PRTT.StateID = "US";
    PRTT.TableName = "Single";
    ASSERT_TRUE(db::add(PRTT.file()));
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.TaxTable = 1;
    ASSERT_TRUE(db::put(PRE.file()));
  }
  captureDumps();
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option2");
  s.file(co.folder() + "/proof_federal.pdf");
  s.answer("View PDF?", "&No");
  s.run(PrintTimeProof);
  ASSERT_EQ(s.failure(), "");
  EXPECT_NE(dumps.find("\"Employee 8 (Bob Brown): no federal withholding table is chosen for the employee (the "
                       "employee's marital status on the Rates tab). The posting refuses batch 1 until then."),
            std::string::npos) << dumps;
  EXPECT_EQ(dumps.find("Employee 7 (Ann Smith)"), std::string::npos) << dumps;
}

// A Canadian company's employee without a tax province is named in the notes, as the posting will
// refuse him.
TEST_F(ProofListingTest, ACanadianEmployeeWithoutAProvinceIsNamed) {
  COUNTRY = "Canada";
  {
    db::OpenTables t({&PRE.file()});
    PRE.EmployeeID = 8;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.TaxState = "";
    ASSERT_TRUE(db::put(PRE.file()));
  }
  captureDumps();
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option2");
  s.file(co.folder() + "/proof_province.pdf");
  s.answer("View PDF?", "&No");
  s.run(PrintTimeProof);
  COUNTRY.clear();
  ASSERT_EQ(s.failure(), "");
  EXPECT_NE(dumps.find("\"Employee 8 (Bob Brown): no tax province: choose the employee's Tax Province on the employee's "
                       "Rates tab. The posting refuses batch 1 until then."),
            std::string::npos) << dumps;
}

// A line naming an account the chart does not hold, or a job that does not exist, is named in the
// notes with the timesheet, as the posting will refuse the batch; a company keeping no chart of
// accounts is not checked (the other cases here).
TEST_F(ProofListingTest, ALineNamingAnAccountOrJobThatDoesNotExistIsNamed) {
  co.open(GLM.file());
  db::clear(GLM.file());
  GLM.Account = "5000";
  ASSERT_TRUE(db::add(GLM.file()));
  addTimesheet(103, 9);
  addLine(103, 9, 1, [](PRTIMDET_Record& d) {
    d.DetailType = "Job";
    d.JobID = "1002";
    d.RegHours = 8;
    d.RegRate = 20;
  });
  captureDumps();
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option2");
  s.file(co.folder() + "/proof_ledger.pdf");
  s.answer("View PDF?", "&No");
  s.run(PrintTimeProof);
  ASSERT_EQ(s.failure(), "");
  for (const char* note : {"Employee 8's timesheet 102 names the account 5100 of a line, which is not in the chart of "
                           "accounts. The posting refuses batch 1 until then.",
                           "Employee 9's timesheet 103 names the job 1002 of a line, which does not exist. The "
                           "posting refuses batch 1 until then."})
    EXPECT_NE(dumps.find(note), std::string::npos) << note << "\n" << dumps;
  EXPECT_EQ(dumps.find("Employee 7's timesheet"), std::string::npos) << dumps;  // job 1001 exists
}

TEST_F(ProofListingTest, FilteredOutBatchAndMissingSettingTellWhy) {
  struct Case {
    const char* filter;
    bool datesOutside;
    const char* expected;
  } cases[] = {
      {"1", true, "This batch contains no transactions within specified limits!"},
      {"99", false, "Your Limits have excluded both records!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    REPORTFILTER = c.filter;
    PRLIM.LimitID = 1;
    ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
    PRLIM.SelectedDates = c.datesOutside ? 1 : 0;
    PRLIM.DateFrom = rt::date(1, 1, 2020);
    PRLIM.DateTo = rt::date(1, 31, 2020);
    ASSERT_TRUE(db::put(PRLIM.file()));
    captureDumps();
    dumps.clear();
    ui::Script s;
    if (c.datesOutside) {
      s.on("PRINTPREVIEW").press("?Option2");
      s.file(co.folder() + "/limits.pdf");
      s.answer("View PDF?", "&No");
    } else {
      s.answer("Nothing to Print...", "&Ok");
    }
    s.run(PrintTimeProof);
    ASSERT_EQ(s.failure(), "");
    if (c.datesOutside) {
      EXPECT_NE(dumps.find(c.expected), std::string::npos) << dumps;
      EXPECT_NE(dumps.find("\"Dates from 1/01/20 to 1/31/20"), std::string::npos) << dumps;   // no picture blanks
    } else {
      EXPECT_TRUE(s.shown(c.expected));
    }
  }
}

TEST_F(ProofListingTest, EmployeeListFromTheValueListEditorSelectsAndEndsTheFooterWholeNumbers) {
  // the value list as the user keeps it: employee 8, then numbers enough to pass 100 characters
  co.open(LL.file());
  PRLIM.LimitID = 1;
  ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
  ui::Script edit;
  edit.on("UPDATELIMLIST").type("?Value", "8").press("?Add");
  for (int n = 1000; n < 1025; ++n) edit.on("UPDATELIMLIST").type("?Value", std::to_string(n)).press("?Add");
  edit.on("UPDATELIMLIST").type("?Value", "8").press("?Add").press("Close");   // a value already listed
  JOBFIELD = "PRLimits";
  REPORTFILTER = "EmployeeID";
  edit.run(UPDATELIMLIST);
  ASSERT_EQ(edit.failure(), "");
  EXPECT_EQ(db::records(LL.file()), 26);

  PRLIM.LimitID = 1;
  ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
  PRLIM.SelectedEmployees = 2;
  ASSERT_TRUE(db::put(PRLIM.file()));
  REPORTFILTER = "1";
  captureDumps();
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option2");
  s.file(co.folder() + "/list.pdf");
  s.answer("View PDF?", "&No");
  s.run(PrintTimeProof);
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(dumps.find("(7) Ann Smith"), std::string::npos);
  EXPECT_NE(dumps.find("(8) Bob Brown"), std::string::npos);
  EXPECT_NE(dumps.find("\"Employees: 8 1000 1001 1002 1003 1004 1005 1006 1007 1008 1009 1010 1011 1012 1013 1014 1015"
                       "...  "),
            std::string::npos)
      << dumps;
}

TEST_F(ProofListingTest, ExportWritesTheLinesAndTheLimits) {
  const std::string file = co.folder() + "/proof.txt";
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option3");
  s.file(file);
  s.run(PrintTimeProof);
  ASSERT_EQ(s.failure(), "");
  std::string text = proofReadFile(file);
  EXPECT_NE(text.find("1\t7\tAnn Smith\t3/14/2026\t85.00\t0.00\t0.00\t1700.00\t1001     200\tHarbor Bridge\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("1\t7\tAnn Smith\t3/14/2026\t0.00\t0.00\t0.00\t-25.00\tInvalid Account\tUniform\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\r\nReport Parameters:\r\nList of Missing Active Employees Included\r\n"), std::string::npos)
      << text;
}

TEST_F(ProofListingTest, EmailSendsThePdfToTheConfiguredServer) {
  testfx::SmtpSink sink;
  rt::putIni("Email", "Server", "127.0.0.1", co.folder() + "/CVSetup.ini");
  rt::putIni("Email", "Port", std::to_string(sink.port()), co.folder() + "/CVSetup.ini");
  MM.TOADDRESS = "ann@example.com";
  MM.TONAME = "Ann Smith";
  MM.SUBJECT = "Proof listing";
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option1");
  s.run(PrintTimeProof);
  ASSERT_EQ(s.failure(), "");
  // e-mailing writes the PDF under the default name without asking
  EXPECT_TRUE(rt::fileExists(co.folder() + "/Timesheet Proof Listing.pdf"));
  auto messages = sink.messages();
  ASSERT_EQ(messages.size(), 1u);
  const std::string& m = messages[0];
  EXPECT_NE(m.find("To: Ann Smith <ann@example.com>"), std::string::npos) << m.substr(0, 400);
  EXPECT_NE(m.find("Subject: Proof listing"), std::string::npos);
  EXPECT_NE(m.find("Content-Type: application/pdf; name=\"Timesheet Proof Listing.pdf\""), std::string::npos);
  // the attachment is the PDF: its base64 starts with "%PDF-"
  std::size_t body = m.find("filename=\"Timesheet Proof Listing.pdf\"\r\n\r\n");
  ASSERT_NE(body, std::string::npos);
  EXPECT_EQ(m.substr(body + 42, 7), "JVBERi0");
  bool rcpt = false;
  for (const std::string& c : sink.commands()) rcpt = rcpt || c == "RCPT TO:<ann@example.com>";
  EXPECT_TRUE(rcpt);
}


// The proof listing of the demonstration year's open week (union members among its employees) read
// against the paychecks posting then writes from the same batch: each employee's "Total Gross:" is
// the gross pay of his paycheck, the union's taxable employer fringes included (printed on lines of
// their own, "Taxable Fringes"), and the batch's, in employee order and in job order, is the sum of
// the paychecks' gross pay.
TEST(ProofListingPaychecks, TotalGrossIsWhatPostingPays) {
  data::resetGlobals();
  std::unique_ptr<testfx::Company> co;
  std::string error;
  ASSERT_TRUE(testfx::DemoYearCompany(co, error)) << error;
  std::uint16_t batch = 0;
  ASSERT_TRUE(cvnpr::AddDemoYearOpenBatch(batch, error)) << error;
  for (const char* t : {"PRLIMITS", "PRTRANS", "NETUSER", "USERFILE", "SYSTEMS"}) ASSERT_TRUE(co->open(t)) << t;
  INIPATH = co->folder();
  DATAPATH = co->folder();
  CONTROLPATH = co->folder();
  USERID = "ABC";
  COMPANYID = "DEMO";
  EXECPR = 1;
  GLO.PRINTPREVIEW = 1;
  cvnpr::GeneratePdfFlag = 0;
  db::clear(NET.file());
  NET.UserID = "ABC";
  NET.CompanyID = "DEMO";
  NET.ActiveCompany = "DEMO";
  ASSERT_TRUE(db::add(NET.file()));
  db::clear(PRLIM.file());
  ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
  testfx::FillTimeProofSettings("The week");
  ASSERT_TRUE(db::add(PRLIM.file()));
  REPORTFILTER = std::to_string(PRLIM.LimitID);
  TAGQUE.free();
  TAGQUE->TAGPTR = batch;
  TAGQUE.add();
  report::PrinterSetup ps;
  ps.spoolFolder = co->folder() + "/spool";
  report::setPrinterSetup(ps);
  cvnpr::UseReportKit();
  const fw::ReportServices kept = fw::reportServices();
  std::string dumps;
  fw::ReportServices services = kept;
  services.writePdf = [&dumps, writer = kept.writePdf](const report::Report& r, const std::vector<std::string>& files,
                                                        const std::string& file, bool view) {
    for (const std::string& f : files) dumps += report::dumpPageFile(f) + "\n";
    return writer(r, files, file, view);
  };
  fw::setReportServices(services);
  rt::setTestClock(rt::date(12, 30, 2026), rt::makeTime(9, 0));
  struct Restore {
    fw::ReportServices kept;
    ~Restore() {
      rt::clearTestClock();
      fw::setReportServices(kept);
      report::setPrinterSetup({});
      TAGQUE.free();
      data::resetGlobals();
    }
  } restore{kept};
  // The listing's totals in each order: each "Total Gross:" is followed by its figure; an employee's
  // follows his heading "(id) name" (employee order), the batch's follows "Batch Totals".
  struct Listed {
    std::map<std::uint16_t, rt::Decimal> employees;
    rt::Decimal batch;
    bool batchSeen = false;
    int fringeLines = 0;
  };
  std::map<std::string, Listed> orders;
  for (const char* order : {"I", "J"}) {
    ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
    PRLIM.PrintOrder = order;
    ASSERT_TRUE(db::put(PRLIM.file()));
    dumps.clear();
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option2");
    s.file(co->folder() + "/proof.pdf");
    s.answer("View PDF?", "&No");
    s.run(PrintTimeProof);
    ASSERT_EQ(s.failure(), "");
    Listed& l = orders[order];
    std::istringstream in(dumps);
    std::string line, current = "none", pending;
    std::uint16_t employee = 0;
    while (std::getline(in, line)) {
      if (line.rfind("text ", 0) != 0 || line.size() < 2) continue;
      const std::string text = line.substr(line.rfind('"', line.size() - 2) + 1, std::string::npos);
      const std::string t = rt::trim(text.substr(0, text.size() - 1));
      if (!pending.empty()) {
        std::string digits;
        for (char c : t)
          if (c != ',' && c != ' ') digits += c;
        rt::Decimal value;
        EXPECT_TRUE(rt::Decimal::parse(digits, value)) << t;
        if (pending == "batch") {
          l.batch = value;
          l.batchSeen = true;
        } else {
          l.employees[employee] = value;
        }
        pending.clear();
        continue;
      }
      if (!t.empty() && t[0] == '(' && t.find(") ") != std::string::npos && std::isdigit(static_cast<unsigned char>(t[1])))
        employee = static_cast<std::uint16_t>(std::atoi(t.c_str() + 1));
      if (t == "Taxable Fringes") ++l.fringeLines;
      if (t == "Employee Totals") current = "employee";
      if (t == "Batch Totals") current = "batch";
      if (t == "Total Gross:") pending = current;
    }
    ASSERT_TRUE(l.batchSeen) << order << "\n" << dumps;
    EXPECT_GT(l.fringeLines, 0) << order;
  }

  // The paychecks posting writes from the batch, by employee.
  POSTTYPE = data::PostPayrollBatches;
  POSTINGCONTROL();
  ASSERT_EQ(POSTTYPE, data::PostDone);
  const long journal = suite::lastPostedEntries().journal;
  std::map<std::uint16_t, rt::Decimal> paid;
  rt::Decimal paidTotal, fringes;
  db::clear(PRTR.file());
  if (db::set(PRTR.file()))
    while (db::next(PRTR.file()))
      if (long(PRTR.PostedJournalNo) == journal) {
        paid[PRTR.EmployeeID] += PRTR.GrossPay.value();
        paidTotal += PRTR.GrossPay.value();
        fringes += PRTR.TXFringes.value();
      }
  ASSERT_FALSE(paid.empty());
  EXPECT_GT(fringes, rt::Decimal());   // the week pays taxable fringes
  std::map<std::uint16_t, rt::Decimal>& listed = orders["I"].employees;
  EXPECT_EQ(listed.size(), paid.size());
  for (const auto& [employee, gross] : paid)
    EXPECT_EQ(listed[employee].toString(2), gross.toString(2)) << "employee " << employee;
  for (const auto& [order, l] : orders) EXPECT_EQ(l.batch.toString(2), paidTotal.toString(2)) << "order " << order;
}

}  // namespace
