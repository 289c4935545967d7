// The hand-check import: field lists of a definition, reading files of one and two files with every
// kind of bad line, the definition form, and the window from preview to the hand checks in the batch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cvnpr/exchange/check_import.h"
#include "cvnpr/exchange/import_errors.h"
#include "cvnpr/exchange/translation.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/jobs.h"
#include "platform/data/tables/ledger.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/raw_sql.h"

namespace {

using Mode = ui::Script::Mode;

TEST(HandcheckFieldLists, StoreLoadAndRenumber) {
  using cvnpr::FieldQEntry;
  auto entries = [](std::vector<std::pair<const char*, int>> v) {
    std::vector<FieldQEntry> out;
    for (auto [n, l] : v) out.push_back(FieldQEntry{0, n, l, 0});
    cvnpr::RenumberFieldList(out);
    return out;
  };
  // fixed positions: check number 5, check date 8, net pay 10 stand at 1, 6 and 14
  auto fixed = entries({{"Check Number", 5}, {"Check Date", 8}, {"Net Pay", 10}});
  EXPECT_EQ(cvnpr::StoreCheckFieldList(fixed, false), "C05K08$10");
  EXPECT_EQ(fixed[1].position, 6);
  EXPECT_EQ(fixed[2].position, 14);
  // deleting the first entry numbers the rest from 1 and moves them up by its length
  fixed.erase(fixed.begin());
  cvnpr::RenumberFieldList(fixed);
  EXPECT_EQ(fixed[0].number, 1);
  EXPECT_EQ(fixed[0].position, 1);
  EXPECT_EQ(fixed[1].position, 9);
  // 33 entries fill the 100-character list exactly
  std::vector<std::pair<const char*, int>> many(33, {"Gross", 7});
  EXPECT_EQ(cvnpr::StoreCheckFieldList(entries(many), false).size(), 99u);
  // a detail list of 17 entries straddles NameFrom and NameTo and loads back unchanged
  std::vector<std::pair<const char*, int>> seventeen(17, {"Amount", 9});
  const std::string d = cvnpr::StoreCheckFieldList(entries(seventeen), true);
  ASSERT_EQ(d.size(), 51u);
  const auto back = cvnpr::LoadCheckFieldList(d.substr(0, 50) + d.substr(50) + std::string(49, ' '), true);
  ASSERT_EQ(back.size(), 17u);
  EXPECT_EQ(cvnpr::StoreCheckFieldList(back, true), d);
  // an unknown code shows as "Unused" and is stored back as "U"; "Not Used" is stored as "U"
  EXPECT_EQ(cvnpr::LoadCheckFieldList("Q07", false)[0].field, "Unused");
  EXPECT_EQ(cvnpr::StoreCheckFieldList(entries({{"Not Used", 0}, {"Employee Name", 0}}), false), "U00N00");
  // one file to two and back: the record entries come back as record types, stored as "*"
  auto h = entries({{"Record Type (H)", 1}});
  auto dt = entries({{"Record Type (D)", 1}});
  cvnpr::RenameRecordEntries(h, dt, true);
  EXPECT_EQ(cvnpr::StoreCheckFieldList(h, false) + cvnpr::StoreCheckFieldList(dt, true), "I01I01");
  cvnpr::RenameRecordEntries(h, dt, false);
  EXPECT_EQ(cvnpr::StoreCheckFieldList(h, false) + cvnpr::StoreCheckFieldList(dt, true), "*01*01");
}

class HandcheckImportTest : public ::testing::Test {
 protected:
  testfx::Company co;
  std::uint32_t limitId = 0;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    DATAPATH = co.folder();
    INIPATH = co.folder();
    USERID = "ABC";
    ASSERT_TRUE(co.addUser("ABC"));
    COSTCODELEN = 5;
    cvnpr::ErrQ().Free();
    // The files' checks are dated 2016 and 2017: read them as written early in 2017.
    rt::setTestClock(rt::date(1, 10, 2017), 0);
    ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann", 1, [](PREMP_Record& e) {
      e.RegularRate = 20;
      e.TaxState = "KY";
      e.WComp = "5403";
      e.WCompState = "KY";
    }));
    ASSERT_TRUE(co.addEmployee(8, "Brown", "Bob", 1, [](PREMP_Record& e) { e.ExternalID = "B-0008"; }));
    ASSERT_TRUE(co.addEmployee(9, "Adams", "Cid", 1));
    co.open(JCH.file());
    db::clear(JCH.file());
    JCH.JobID = "100";
    ASSERT_TRUE(db::add(JCH.file()));
    co.open(JCC.file());
    db::clear(JCC.file());
    JCC.RecordID = "100       00105     L";
    JCC.JobID = "100";
    JCC.CostCode = "00105L";
    ASSERT_TRUE(db::add(JCC.file()));
    co.open(EQH.file());
    db::clear(EQH.file());
    EQH.EquipmentID = "EX1";
    ASSERT_TRUE(db::add(EQH.file()));
    co.open(EQC.file());
    db::clear(EQC.file());
    ASSERT_TRUE(db::primeAutoNumber(EQC.KEYRECORDID));
    EQC.EquipmentID = "EX1";
    EQC.CostCategory = "FUEL";
    ASSERT_TRUE(db::add(EQC.file()));
    co.open(GLM.file());
    db::clear(GLM.file());
    GLM.Account = "5000";
    ASSERT_TRUE(db::add(GLM.file()));
    co.open(PRD.file());
    db::clear(PRD.file());
    PRD.DedNumber = 3;
    PRD.Description = "Union Dues";
    ASSERT_TRUE(db::add(PRD.file()));
    co.open(PRSW.file());
    db::clear(PRSW.file());
    PRSW.StateID = "KY";
    PRSW.WCID = "5403";
    PRSW.EmployerRate = 4.5;
    ASSERT_TRUE(db::add(PRSW.file()));
    co.open(PRB.file());
    db::clear(PRB.file());
    PRB.BatchID = 4;
    PRB.Description = "Hand checks";
    ASSERT_TRUE(db::add(PRB.file()));
    co.open(PRLIM.file());
    co.open(PRTX.file());
    co.open(PRTH.file());
    co.open(PRTD.file());
    co.open(PRHCD.file());
  }
  void TearDown() override {
    cvnpr::ErrQ().Free();
    rt::clearTestClock();
  }

  std::string write(const std::string& name, const std::string& text) {
    const std::string path = co.folder() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // A definition row in the PRLIM buffer (and the table).
  void definition(int quarter, const char* format, const char* header, const char* detail, const char* dates,
                  int shift, const std::string& file, const std::string& detailFile = {}) {
    db::clear(PRLIM.file());
    ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = "Handcheck Import";
    PRLIM.ReportTitle = "Service bureau";
    PRLIM.Quarter = static_cast<std::uint8_t>(quarter);
    PRLIM.ReportType = format;
    PRLIM.FieldList = header;
    const std::string d = detail;
    PRLIM.NameFrom = d.substr(0, 50);
    PRLIM.NameTo = d.size() > 50 ? d.substr(50) : std::string();
    PRLIM.JobFrom = dates;
    PRLIM.PriorYear = static_cast<std::uint8_t>(shift);
    // the names as a definition keeps them: the test's files lie in the company folder
    const auto kept = [this](const std::string& path) {
      const std::string company = co.folder() + "/";
      return path.rfind(company, 0) == 0 ? path.substr(company.size()) : path;
    };
    PRLIM.W2Filename = kept(file);
    PRLIM.Filename = kept(detailFile);
    ASSERT_TRUE(db::add(PRLIM.file()));
    limitId = PRLIM.LimitID;
  }

  void translation(const char* code, const char* type, const char* a, const char* b) {
    db::clear(PRTX.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTX.KEYRECORDID));
    PRTX.PRLimitID = limitId;
    PRTX.ImportCode = code;
    PRTX.Type = type;
    if (std::string(type) == "Job") {
      PRTX.JobID = a;
      PRTX.CostCode = b;
    } else if (std::string(type) == "Equipment") {
      PRTX.EquipmentID = a;
      PRTX.Category = b;
    } else {
      PRTX.GLAccount = a;
    }
    ASSERT_TRUE(db::add(PRTX.file()));
  }

  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const cvnpr::ErrQRow& r : cvnpr::ErrQ().Rows()) out.push_back(std::to_string(r.EQRECORD) + " " + r.EQDESCRIPTION);
    return out;
  }
};

// One comma file holding the worked cases and every kind of bad line: each bad line is one error row
// with its line number and the field at fault; the good lines are read.
TEST_F(HandcheckImportTest, OneFileReadsGoodLinesAndListsEveryBadOne) {
  const std::string file = write("checks.csv",
                                 "H,7,1001,12312016,\"1,000.00\",12345,0\n"         // 1 shift 2; gross from the parts
                                 "D,T,100,00105L,15845,,,\"Smith, J\",\n"           // 2 job line: pays net + fed + ded
                                 "D,D,,,2500,,,,3\n"                                // 3 deduction 3
                                 "\n"                                               //   blank: skipped, counted
                                 " h,99,1002,12312016,100,0,0\n"                    // 5 unknown employee
                                 "D,T,,,100,5000,,,\n"                                 // 6 under a rejected header
                                 "xh,9,1003,02302016,100,0,0\n"                    // 7 lower-case h second: header; no such date
                                 "H,9,1004,01052017,100,0,0,extra\n"               // 8 extra field
                                 "H,9,1005\n"                                       // 9 missing fields
                                 "H,9,1006,01052017,100,0,0\n"                      // 10 good
                                 "D,T,200,00105L,100,,,,\n"                             // 11 no such job
                                 "D,T,100,00999L,100,,,,\n"                             // 12 cost code not budgeted
                                 "D,T,100,,100,,,,\n"                                   // 13 missing cost code
                                 "D,T,,,100,9999,,,\n"                                 // 14 no such account
                                 "D,T,,,100,,NORTH,,\n"                               // 15 no translation
                                 "D,T,,,100,,YARD,,\n"                                // 16 translated to equipment
                                 "D,D,,,100,,,,8\n"                                 // 17 no such deduction
                                 "D,T,,,1x0,,,,\n"                                      // 18 not a number
                                 "H,9,1007,01052017,100,0,0\n");                    // 19 second check for 9
  definition(1, "C", "*00E00C00K00$00F00G00", "*00@00100200A00G00C00500700", "MMDDYYYY", 2, file);
  translation("YARD", "Equipment", "EX1", "FUEL");
  cvnpr::CheckImportResult read;
  cvnpr::CheckImportContext ctx;
  ctx.batchId = "4";
  cvnpr::ReadOneFileImport(read, ctx);
  cvnpr::DropUnlinkedDetails(read);
  const std::vector<std::string> expected = {
      "5 Employee: 99",
      "7 Check Date: 02302016 is not a date",
      "8 More fields than the layout after field 7",
      "9 Missing field 4: Check Date",
      "11 Non-Existent Job: 200",
      "12 00999L not budgeted on Job 100",
      "13 Missing Cost Code",
      "14 GL Account: 9999",
      "15 Unknown Import Code:NORTH",
      "17 Ded. 8 does not exist",
      "18 Amount: 1x0 is not a number",
      "19 Employee 9: handcheck already in this file",
      "6 No accepted handcheck header for this line"};
  EXPECT_EQ(errors(), expected);
  ASSERT_EQ(read.headers.size(), 2u);
  const cvnpr::CheckHeaderEntry& ann = read.headers[0];   // sorted by employee
  EXPECT_EQ(ann.IQEMPLOYEEID, 7);
  EXPECT_EQ(ann.IQEMPLOYEENAME, "Ann Smith");
  EXPECT_EQ(ann.IQCHECKDATE, rt::date(12, 31, 2016));
  EXPECT_EQ(ann.IQNETPAY.toString(2), "10.00");     // "1,000.00" with a shift of 2
  EXPECT_EQ(ann.IQFEDTAX.toString(2), "123.45");    // 12345 with a shift of 2
  EXPECT_EQ(ann.IQGROSS.toString(2), "133.45");     // gross 0: net pay plus the withholdings
  EXPECT_EQ(read.headers[1].IQEMPLOYEEID, 9);
  ASSERT_EQ(read.details.size(), 3u);
  EXPECT_EQ(read.details[0].DQRECORDID, ann.IQRECORDID);
  EXPECT_EQ(read.details[0].DQDTYPE, 1);
  EXPECT_EQ(read.details[0].DQAMOUNT.toString(2), "158.45");
  EXPECT_EQ(read.details[0].DQDESCRIPTION, "Smith, J");
  EXPECT_EQ(read.details[1].DQDEDUCTION, 3);
  EXPECT_EQ(read.details[2].DQRECORDID, read.headers[1].IQRECORDID);
  EXPECT_EQ(read.details[2].DQDTYPE, 3);
  EXPECT_EQ(read.details[2].DQEQUIPMENT, "EX1");
  EXPECT_EQ(read.details[2].DQCATEGORY, "FUEL");

  // A second read of the same definition gives the same queues: nothing of the first remains.
  cvnpr::CheckImportResult again;
  cvnpr::CheckImportContext ctx2;
  ctx2.batchId = "4";
  cvnpr::ReadOneFileImport(again, ctx2);
  cvnpr::DropUnlinkedDetails(again);
  EXPECT_EQ(errors(), expected);
  EXPECT_EQ(again.headers.size(), 2u);
  EXPECT_EQ(again.details.size(), 3u);
}

// Bad figures of a check: each is an error row naming its line, and a check whose file figures
// disagree with its lines is listed and left out with them, never handed to posting.
TEST_F(HandcheckImportTest, ChecksWithFiguresPostingWouldNotPayAreListed) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> errors;
    std::size_t headers, details;
    std::string detailList = "*00@00100200A00G00C00500700";
  };
  const std::string pay = "D,T,,,900,5000,,,\nD,D,,,100,,,,3\n";   // 900 of pay, 100 of dues
  const std::vector<Case> cases = {
      {"figures that agree", "H,7,1,01052017,700,100,900\n" + pay, {}, 1, 2},
      {"gross left to the file's net and taxes", "H,7,1,01052017,700,100,0\n" + pay, {}, 1, 2},
      {"net the lines do not give", "H,7,1,01052017,800,100,0\n" + pay,
       {"1 Net Pay 800.00 differs from its lines (700.00)"}, 0, 0},
      {"gross the lines do not pay", "H,7,1,01052017,700,100,950\n" + pay,
       {"1 Gross 950.00 differs from its lines (900.00)"}, 0, 0},
      {"no lines for the net", "H,7,1,01052017,50,0,0\n", {"1 Net Pay 50.00 differs from its lines (0.00)"}, 0, 0},
      {"net too large for its field", "H,7,1,01052017,\"999,999,999,999.99\",0,0\n",
       {"1 Net Pay: 999,999,999,999.99 is too large"}, 0, 0},
      {"negative net", "H,7,1,01052017,-5.00,0,0\n", {"1 Net Pay: -5.00 is negative"}, 0, 0},
      {"decimal comma", "H,7,1,01052017,\"12,50\",0,0\n", {"1 Net Pay: 12,50 is not a number"}, 0, 0},
      {"check date of 1801", "H,7,1,01011801,0,0,0\n", {"1 Check Date: 01011801 is out of range"}, 0, 0},
      {"check date of 9999", "H,7,1,12319999,0,0,0\n", {"1 Check Date: 12319999 is out of range"}, 0, 0},
      {"blank check date", "H,7,1,,0,0,0\n", {"1 Check Date: missing"}, 0, 0},
      {"negative pay line", "H,7,1,01052017,50,0,0\nD,T,,,-50,5000,,,\n",
       {"2 Amount: -50.00 is negative", "1 Net Pay 50.00 differs from its lines (0.00)"}, 0, 0},
      {"line amount too large", "H,7,1,01052017,0,0,0\nD,T,,,10000000,5000,,,\n", {"2 Amount: 10000000 is too large"}, 1, 0},
      {"unknown record type", "H,7,1,01052017,100,0,0\nX,T,,,100,5000,,,\n",
       {"2 Record Type: X is neither H nor D", "1 Net Pay 100.00 differs from its lines (0.00)"}, 0, 0},
      // A line of hours alone pays them at the employee's rate (Ann: 20.00 an hour).
      {"hours at the employee's rate", "H,7,1,01052017,160,0,0\nD,T,8,5000\n", {}, 1, 1, "*00@00R00G00"},
      {"hours that pay another net", "H,7,1,01052017,150,0,0\nD,T,8,5000\n",
       {"1 Net Pay 150.00 differs from its lines (160.00)"}, 0, 0, "*00@00R00G00"},
      // Piecework units without an amount are priced by posting, not here: the check is kept.
      {"piecework units alone", "H,7,1,01052017,120,0,0\nD,T,40,5000\n", {}, 1, 1, "*00@00W00G00"},
  };
  for (const Case& c : cases) {
    definition(1, "C", "*00E00C00K00$00F00G00", c.detailList.c_str(), "MMDDYYYY", 0, write("c.csv", c.file));
    cvnpr::CheckImportResult read;
    cvnpr::CheckImportContext ctx;
    cvnpr::ReadOneFileImport(read, ctx);
    cvnpr::DropUnlinkedDetails(read);
    EXPECT_EQ(errors(), c.errors) << c.what;
    EXPECT_EQ(read.headers.size(), c.headers) << c.what;
    EXPECT_EQ(read.details.size(), c.details) << c.what;
  }
}

// Files that cannot be read at all, and the layouts of two files and fixed positions.
TEST_F(HandcheckImportTest, FilesAndLayouts) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string error;
  } cases[] = {
      {"empty", "", "0 The import file is empty."},
      {"binary", std::string("H,7\0\0\x01\x02\x03", 9), "0 The import file is not a text file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    definition(1, "C", "*00E00", "*00", "MMDDYYYY", 0, write("bad.txt", c.bytes));
    cvnpr::CheckImportResult read;
    cvnpr::CheckImportContext ctx;
    cvnpr::ReadOneFileImport(read, ctx);
    EXPECT_EQ(errors(), std::vector<std::string>{c.error});
    EXPECT_TRUE(read.headers.empty());
  }

  // Another encoding: a UTF-16 file with its mark reads like the plain one.
  {
    const std::string text = "H,8,01052017\n";
    std::string utf16 = "\xFF\xFE";
    for (char ch : text) utf16 += std::string{ch, '\0'};
    definition(1, "C", "*00E00K00", "*00", "MMDDYYYY", 0, write("utf16.txt", utf16));
    cvnpr::CheckImportResult read;
    cvnpr::CheckImportContext ctx;
    cvnpr::ReadOneFileImport(read, ctx);
    EXPECT_TRUE(errors().empty());
    ASSERT_EQ(read.headers.size(), 1u);
  }

  // Two files linked by record ids, tab delimited; the external id finds the employee whatever
  // number is given; a detail naming no header is listed.
  {
    const std::string headers = write("h.txt", "12\t9\tB-0008\t5/1/2017\t100\n13\t7\t\t5/1/2017\t50\n");
    const std::string details = write("d.txt", "13\tT\t50\n12\tT\t100\n99\tT\t5\n");
    definition(2, "T", "I00E00X00K00$00", "I00@00A00", "MM/DD/YYYY", 0, headers, details);
    cvnpr::CheckImportResult read;
    cvnpr::CheckImportContext ctx;
    cvnpr::ReadTwoFileHeaders(read, ctx);
    cvnpr::ReadTwoFileDetails(read, ctx);
    cvnpr::DropUnlinkedDetails(read);
    EXPECT_EQ(errors(), std::vector<std::string>{"3 No accepted handcheck header for this line"});
    ASSERT_EQ(read.headers.size(), 2u);
    EXPECT_EQ(read.headers[0].IQEMPLOYEEID, 7);
    EXPECT_EQ(read.headers[1].IQEMPLOYEEID, 8);    // by external id, not the 9 given
    EXPECT_EQ(read.headers[1].IQCHECKDATE, rt::date(5, 1, 2017));
    ASSERT_EQ(read.details.size(), 2u);
    EXPECT_EQ(read.details[0].DQRECORDID, 12u);     // sorted by record id
  }

  // Fixed positions: check number 5, check date 8, net pay 10 at columns 1, 6 and 14; a line longer
  // than its layout is listed.
  {
    const std::string file =
        write("f.txt", "H00071001 12312016      2500\nDT      2500\nH0009100212312016      2500XYZ\n");
    definition(1, "F", "*01E04C05K08$10", "*01@01A10", "MMDDYYYY", 2, file);
    cvnpr::CheckImportResult read;
    cvnpr::CheckImportContext ctx;
    cvnpr::ReadOneFileImport(read, ctx);
    EXPECT_EQ(errors(), std::vector<std::string>{"3 More fields than the layout after field 5"});
    ASSERT_EQ(read.headers.size(), 1u);
    EXPECT_EQ(read.headers[0].IQCHECKNO, "1001");
    EXPECT_EQ(read.headers[0].IQNETPAY.toString(2), "25.00");
  }
}

// The window: a preview with errors, Undo leaves nothing to import; Finish keeps the good checks and
// Import writes them into the batch in one go, nothing before. A hand check already in the batch is an
// error line. Through both drivers.
class HandcheckWindow : public HandcheckImportTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(HandcheckWindow, PreviewErrorsThenImport) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string file = write("w.csv",
                                 "H,7,1001,12312016,700,100,900\n"   // 900 pay - 100 tax - 100 dues
                                 "D,T,100,00105L,900,,,,\n"
                                 "D,D,,,100,,,,3\n"
                                 "H,9,1002,12312016,50,0,0\n"
                                 "H,77,1003,12312016,50,0,0\n");
  definition(1, "C", "*00E00C00K00$00F00G00", "*00@00100200A00G00C00500700", "MMDDYYYY", 0, file);
  // employee 9 already has a hand check in the batch
  db::clear(PRTH.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
  PRTH.EmployeeID = 9;
  PRTH.BatchID = "4";
  PRTH.Type = "H";
  ASSERT_TRUE(db::add(PRTH.file()));
  PRB.BatchID = 4;
  ASSERT_TRUE(db::get(PRB.KEYBATCHID));

  const std::string png = (std::filesystem::temp_directory_path() / "cvn_handcheck_import.png").string();
  ui::Script s(GetParam());
  s.on("ImportCheckBrowse")
      .expectRows("?DefinitionList", {"Service bureau"})
      .expectState("?Import", true, false)
      .press("&Preview");
  s.on("BrowseErrQue")
      .expectRows("?ErrList", {"4|Employee 9: handcheck already in this batch", "5|Employee: 77"})
      .press("&Undo");
  s.on("ImportCheckBrowse").expectRow("?PreviewList", 0, "0").expectState("?Import", true, false).press("&Preview");
  s.on("BrowseErrQue").press("&Finish");
  auto on = s.on("ImportCheckBrowse");
  on.expectRows("?PreviewList", {"Ann Smith|H|7|1001|12/31/16|700.00|100.00|900.00"})
      .expectState("?Import", true, true)
      .expectState("?Preview", true, false);
  if (GetParam() == Mode::Qt) on.snapshot(png);
  on.press("&Import");
  s.answer("Process Complete", "&Ok");
  const long before = db::records(PRTH.file());
  s.run([] {
    // the batch window leaves its batch in the buffer of the thread it calls on
    fw::access(PRB.file()).Open();
    PRB.BatchID = 4;
    db::get(PRB.KEYBATCHID);
    cvnpr::ImportCheckBrowse();
    fw::access(PRB.file()).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The handchecks have been successfully imported."));
  EXPECT_EQ(db::records(PRTH.file()), before + 1);
  db::clear(PRTH.file());
  PRTH.BatchID = "4";
  PRTH.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRTH.KEYBATCHEMPLOYEE));
  EXPECT_EQ(PRTH.Type.clip(), "H");
  EXPECT_EQ(PRTH.CheckNo.clip(), "1001");
  EXPECT_EQ(PRTH.NetPay.value().toString(2), "700.00");
  EXPECT_EQ(PRTH.Federal.value().toString(2), "100.00");
  const long ts = PRTH.TimesheetID;
  db::clear(PRTD.file());
  PRTD.TimesheetID = static_cast<std::int32_t>(ts);
  ASSERT_TRUE(db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID) && db::next(PRTD.file()));
  EXPECT_EQ(long(PRTD.TimesheetID), ts);
  EXPECT_EQ(PRTD.RecordType, 2);
  EXPECT_EQ(PRTD.DetailType.clip(), "Job");
  EXPECT_EQ(PRTD.Amount.value().toString(2), "900.00");
  EXPECT_EQ(double(PRTD.RegRate), 20.0);          // the employee's rate
  EXPECT_EQ(PRTD.WCID.clip(), "5403");            // the employee's code and its state's rate
  EXPECT_EQ(double(PRTD.WCEmplrRate), 4.5);
  EXPECT_EQ(long(PRTD.BatchID), 4);
  db::clear(PRHCD.file());
  PRHCD.TimesheetID = static_cast<std::uint32_t>(ts);
  ASSERT_TRUE(db::get(PRHCD.KEYTIMESHEETID));
  EXPECT_EQ(PRHCD.Description.clip(), "Union Dues");
  EXPECT_EQ(PRHCD.Amount.value().toString(2), "100.00");
  if (GetParam() == Mode::Qt) {
    EXPECT_TRUE(std::filesystem::exists(png));
  }
}

INSTANTIATE_TEST_SUITE_P(Drivers, HandcheckWindow, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

}  // namespace

namespace {

// The definition form: a new one-file, fixed-position definition with two header entries; an entry form
// cancelled after a change leaves the entry alone; switching to two files renames the record entry.
TEST_F(HandcheckImportTest, DefinitionFormStoresItsLists) {
  ui::Script s;
  s.on("UpdateCheckImport")
      .type("?PRLIM:ReportTitle", "Bureau")
      .radio("?OneFile")
      .radio("?FixedFormat")
      .press("?InsertHeader");
  s.on("UpdateTimeImportItem").pick("?FQFIELD", "Record Type (H)").type("?FQLENGTH", "1").press("&OK");
  s.on("UpdateCheckImport").press("?InsertHeader");
  s.on("UpdateTimeImportItem").pick("?FQFIELD", "Check Number").type("?FQLENGTH", "5").press("&OK");
  s.on("UpdateCheckImport")
      .expectRows("?HeaderList", {"1|Record Type (H)|1|1", "2|Check Number|5|2"})
      .choose("?HeaderList", 2)
      .press("?ChangeHeader");
  s.on("UpdateTimeImportItem").pick("?FQFIELD", "Gross").press("&Cancel");
  s.on("UpdateCheckImport")
      .expectRows("?HeaderList", {"1|Record Type (H)|1|1", "2|Check Number|5|2"})
      .tab("?DetailTab")
      .press("?InsertDetail");
  s.on("UpdateTimeImportItem2").pick("?FQFIELD", "Record Type (D)").press("&OK");
  s.on("UpdateCheckImport").expectRows("?DetailList", {"1|Record Type (D)"}).press("?OK");
  GLOBALREQUEST = 1;
  s.run([] { cvnpr::UpdateCheckImport(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  db::clear(PRLIM.file());
  ASSERT_TRUE(db::set(PRLIM.file()) && db::next(PRLIM.file()));
  EXPECT_EQ(PRLIM.Report.clip(), "Handcheck Import");
  EXPECT_EQ(PRLIM.ReportTitle.clip(), "Bureau");
  EXPECT_EQ(PRLIM.Quarter, 1);
  EXPECT_EQ(PRLIM.ReportType.clip(), "F");
  EXPECT_EQ(PRLIM.FieldList.clip(), "*01C05");
  EXPECT_EQ(PRLIM.NameFrom.clip(), "*00");

  // Changed to two files: the record entries become record ids.
  ui::Script c;
  c.on("UpdateCheckImport").radio("?TwoFiles").expectRows("?HeaderList", {"1|Record ID"}).press("?OK");
  GLOBALREQUEST = 2;
  c.run([] { cvnpr::UpdateCheckImport(); });
  ASSERT_TRUE(c.ok()) << c.failure();
  ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
  EXPECT_EQ(PRLIM.FieldList.clip(), "I01C05");
  EXPECT_EQ(PRLIM.NameFrom.clip(), "I00");
}

}  // namespace

namespace {

// A write that fails part way leaves nothing of the import: no header without its lines.
TEST_F(HandcheckImportTest, AFailedWriteKeepsNothing) {
  ASSERT_EQ(testfx::rawCompanySql(co.folder(), "CREATE TRIGGER refuse_deduction BEFORE INSERT ON PRHCKDET "
                                               "BEGIN SELECT RAISE(ABORT, 'deduction refused'); END"),
            "");
  cvnpr::CheckHeaderEntry h;
  h.IQRECORDID = 1;
  h.IQEMPLOYEEID = 7;
  h.IQCHECKNO = "1001";
  cvnpr::CheckDetailEntry line, ded;
  line.DQRECORDID = ded.DQRECORDID = 1;
  line.DQTYPE = "T";
  line.DQDTYPE = 2;
  line.DQAMOUNT = rt::Decimal(500);
  ded.DQTYPE = "D";
  ded.DQDEDUCTION = 3;
  ded.DQAMOUNT = rt::Decimal(25);
  const long headers = static_cast<long>(db::records(PRTH.file())), lines = static_cast<long>(db::records(PRTD.file()));
  ui::Script s;
  bool written = true;
  s.run([&] { written = cvnpr::WriteImportedHandChecks({h}, {line, ded}, 4); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_FALSE(written);
  EXPECT_TRUE(s.shown("Inserting PRHCkDet"));
  EXPECT_TRUE(s.shown("Nothing of the import was kept"));
  EXPECT_EQ(static_cast<long>(db::records(PRTH.file())), headers);
  EXPECT_EQ(static_cast<long>(db::records(PRTD.file())), lines);
  EXPECT_FALSE(db::inTransaction());
}

// "Force WC Code Match" on an imported hand check's line: the file's code and state give way to the
// marked employee's own, with their rate; an unmarked employee keeps the file's.
TEST_F(HandcheckImportTest, ForcedWCCodeHoldsOnImportedLines) {
  db::clear(PRSW.file());
  PRSW.StateID = "OH", PRSW.WCID = "8810", PRSW.EmployerRate = 9.0;
  ASSERT_TRUE(db::add(PRSW.file()));
  for (bool forced : {true, false}) {
    SCOPED_TRACE(forced ? "marked" : "not marked");
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.WCExempt = forced ? 1 : 0;
    ASSERT_TRUE(db::put(PRE.file()));
    for (db::File* f : {&PRTD.file(), &PRTH.file()}) {
      db::set(*f);
      while (db::next(*f)) db::del(*f);
    }
    cvnpr::CheckHeaderEntry h;
    h.IQRECORDID = 1;
    h.IQEMPLOYEEID = 7;
    h.IQCHECKNO = "1001";
    cvnpr::CheckDetailEntry line;
    line.DQRECORDID = 1;
    line.DQTYPE = "T";
    line.DQDTYPE = 2;
    line.DQAMOUNT = rt::Decimal(500);
    line.DQWCID = "8810";
    line.DQWCSTATE = "OH";
    ui::Script s;
    bool written = false;
    s.run([&] { written = cvnpr::WriteImportedHandChecks({h}, {line}, 4); });
    ASSERT_TRUE(written) << s.failure();
    db::set(PRTD.file());
    ASSERT_TRUE(db::next(PRTD.file()));
    EXPECT_EQ(PRTD.WCID.clip() + "/" + PRTD.WCState.clip(), forced ? "5403/KY" : "8810/OH");
    EXPECT_DOUBLE_EQ(PRTD.WCEmplrRate, forced ? 4.5 : 9.0);
  }
}

// A field list holds 33 entries: the form refuses a 34th instead of losing it when saving.
TEST_F(HandcheckImportTest, DefinitionFormRefusesA34thEntry) {
  definition(1, "C", "", "", "MMDDYYYY", 0, "");
  std::string full;
  for (int i = 0; i < 33; ++i) full += "G00";
  PRLIM.FieldList = full;
  ASSERT_TRUE(db::put(PRLIM.file()));
  ui::Script s;
  s.on("UpdateCheckImport").expectRow("?HeaderList", 0, "33").press("?InsertHeader");
  s.answer("Field List Full", "&Ok");
  s.on("UpdateCheckImport").expectRow("?HeaderList", 0, "33").press("?Cancel");
  GLOBALREQUEST = 2;
  s.run([] { cvnpr::UpdateCheckImport(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("A field list holds at most 33 fields."));
}

}  // namespace
