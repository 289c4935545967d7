// The timesheet import: each bad line's fault in the error list with its line number, the derivations
// of the parse, the write of the accepted records (one transaction, all or nothing), the built-in
// definitions, and random input that must never crash the parse.
#include <random>
#include <tuple>

#include "platform/db/file.h"
#include "tests/cvnpr/exchange_fixture.h"

namespace extest {
namespace {

using namespace cvnpr::exchange;

TEST_F(ImportTest, EachBadLineIsReportedWithItsNumberAndTheRestIsAccepted) {
  const std::vector<std::pair<std::string, std::string>> lines = {
      {"Employee ID,Date,Regular Hours,Regular Rate,Job ID,Cost Code,Equipment ID,Cost Category,GL Account,Import Code", ""},
      {"7,03/02/2026,8,,J100,105,,,,", ""},
      {"9,03/02/2026,8,,,,,,6100,", "Employee 9 does not exist."},
      {"7,02/30/2026,8,,,,,,6100,", "Date: 02/30/2026 is not a date"},
      {"7,03/02/2026,8", "Missing field: Regular Rate"},
      {"7,03/02/2026,8,,,,,,6100,,extra", "Extra field after Cost Distribution"},
      {"7,03/02/2026,8,,J999,105,,,,", "Job J999 does not exist."},
      {"7,03/02/2026,8,,J100,200,,,,", "Cost Code 00200L not budgeted on Job J100"},
      {"7,03/02/2026,8,,,,X1,FUEL,,", "Equipment X1 does not exist."},
      {"7,03/02/2026,8,,,,D9,OIL,,", "Category OIL not set up on Equipment D9"},
      {"7,03/02/2026,8,,,,,,9999,", "GL Account 9999 does not exist."},
      {"7,03/02/2026,8,,,,,,,SOUTH", "Unknown Import Code:SOUTH"},
      {"7,03/02/2026,eight,,,,,,6100,", "Regular Hours: eight is not a number"},
      {"7,03/02/2026,8,20,,,D9,FUEL,,", ""},
      {"", ""},
      {"7,03/02/2026,4,,,,,,,SHOP", ""},
      {"7,03/02/2026,\x01,,,,,,6100,", "Line holds characters that are not text"},
      {"7,3/2/26,99999999,,,,,,6100,", "Regular Hours: 99999999 is too large"},
  };
  std::string text;
  for (const auto& l : lines) text += l.first + "\r\n";
  TimesheetParseResult out;
  parse("E00D00R00b00100200300400G00C00", text, out);
  std::vector<cvnpr::ErrQRow> expected;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].second.empty()) expected.push_back({static_cast<std::uint32_t>(i + 1), lines[i].second});
  const std::vector<cvnpr::ErrQRow> rows = cvnpr::ErrQ().Rows();
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].EQRECORD, expected[i].EQRECORD) << expected[i].EQDESCRIPTION;
    EXPECT_EQ(rows[i].EQDESCRIPTION, expected[i].EQDESCRIPTION);
  }
  ASSERT_EQ(out.records.size(), 3u);
  EXPECT_EQ(out.records[0].IQDTYPE, 1);
  EXPECT_EQ(out.records[0].IQCOSTCODE, "00105L");
  EXPECT_EQ(out.records[1].IQDTYPE, 3);
  EXPECT_EQ(out.records[1].IQREGEARN.toString(), "160");
  EXPECT_EQ(out.records[2].IQDTYPE, 2);
  EXPECT_EQ(out.records[2].IQGLACCOUNT, "6100");   // translated from SHOP
  EXPECT_EQ(out.records[2].IQRECNO, 16u);
}

TEST_F(ImportTest, WholeFileProblemsAreOneErrorAndNoRecords) {
  struct Case { std::string bytes; std::string error; };
  for (const Case& c : std::vector<Case>{{"", "The import file is empty."},
                                         {std::string("\0\x01\x02\x03\xFF\xFE\0\0\x10", 9), "The import file is not a text file."}}) {
    TimesheetParseResult out;
    parse("E00R00", c.bytes, out);
    ASSERT_EQ(cvnpr::ErrQ().Records(), 1);
    EXPECT_EQ(cvnpr::ErrQ().Rows()[0].EQDESCRIPTION, c.error);
    EXPECT_TRUE(out.records.empty());
  }
}

// No line vanishes and no number is misread: a first line is passed over only when it is a heading
// (the field names, or nothing readable in its number and date fields); a file that leaves nothing to
// read, lines ending in a carriage return alone and an invisible trailing tab are named as the cause.
TEST_F(ImportTest, EveryLineIsReadOrNamedWithItsCause) {
  struct Row { std::uint32_t line; std::string text; };
  struct Case {
    const char* what;
    LineFormat format;
    std::string list, file;
    std::vector<Row> errors;
    std::size_t records;
  };
  const std::vector<Case> cases = {
      {"bad first employee number is an error", LineFormat::Comma, "E00D00R00", "x7,03/02/2026,8\n7,03/02/2026,8\n",
       {{1, "Employee ID: x7 is not a number"}}, 1},
      {"heading of field names", LineFormat::Comma, "E00D00R00", "employee id, Date ,Regular Hours\n7,03/02/2026,8\n", {}, 1},
      {"heading of other words", LineFormat::Comma, "E00D00R00", "Emp,Day,Hrs\n7,03/02/2026,8\n", {}, 1},
      {"a heading alone", LineFormat::Comma, "E00D00R00", "Emp,Day,Hrs\n", {{0, kNoTimesheetLines}}, 0},
      {"carriage returns alone", LineFormat::Comma, "E00D00R00", "7,03/02/2026,8\r7,03/03/2026,8\r",
       {{0, kCarriageReturnOnly}}, 0},
      {"a stray carriage return", LineFormat::Comma, "E00D00R00", "7,03/02/2026,8\n7,03/03\r/2026,8\n",
       {{2, "Line holds a carriage return without a line feed"}}, 1},
      {"trailing tab on a fixed line", LineFormat::Fixed, "E04R06", "0007  8.00\t\n0007  2.00\n",
       {{1, "Line ends in a tab: Line is longer than its layout"}}, 1},
      {"trailing tab after a code", LineFormat::Comma, "E00R00C00", "7,8,SHOP\t\n7,8,SHOP\n",
       {{1, "Line ends in a tab: Unknown Import Code:SHOP\t"}}, 1},
      {"trailing tab on a tab line is a delimiter", LineFormat::Tab, "E00R00", "7\t8\t\n", {}, 1},
      {"decimal comma in hours", LineFormat::Tab, "E00D00R00", "7\t03/02/2026\t8,5\n",
       {{1, "Regular Hours: 8,5 is not a number"}}, 0},
      {"decimal comma in a quoted rate", LineFormat::Comma, "E00R00b00", "7,8,\"12,50\"\n7,8,\"1,250.00\"\n",
       {{1, "Regular Rate: 12,50 is not a number"}}, 1},
      {"blank date", LineFormat::Comma, "E00D00R00", "7,03/02/2026,8\n7,,8\n", {{2, "Date: missing"}}, 1},
  };
  for (const Case& c : cases) {
    def.format = c.format;
    TimesheetParseResult out;
    parse(c.list, c.file, out);
    const std::vector<cvnpr::ErrQRow> rows = cvnpr::ErrQ().Rows();
    EXPECT_EQ(rows.size(), c.errors.size()) << c.what << (rows.empty() ? "" : ": " + rows[0].EQDESCRIPTION);
    for (std::size_t i = 0; i < std::min(rows.size(), c.errors.size()); ++i) {
      EXPECT_EQ(rows[i].EQRECORD, c.errors[i].line) << c.what;
      EXPECT_EQ(rows[i].EQDESCRIPTION, c.errors[i].text) << c.what;
    }
    EXPECT_EQ(out.records.size(), c.records) << c.what;
  }
}

TEST_F(ImportTest, ParseDerivesHoursRatesEarningsAndCodes) {
  struct Case { const char* what; std::string list, line; std::function<void(const ImportTimesheetRecord&)> check; };
  translation(1, "North Yard", "Job", "J100", "00105M");
  const std::vector<Case> cases = {
      {"hours then rate type OT", "E00v00y00", "7,8,OT", [](const ImportTimesheetRecord& r) {
         EXPECT_EQ(r.IQOVTHRS.toString(), "8");
         EXPECT_EQ(r.IQREGHRS.toString(), "0");
       }},
      {"rate type before hours", "E00y00v00", "7,OT,8", [](const ImportTimesheetRecord& r) {
         EXPECT_EQ((r.IQREGHRS + r.IQOVTHRS + r.IQPREMHRS).toString(), "0");
       }},
      {"rates and earnings", "E00R00b00", "7,8,20.00", [](const ImportTimesheetRecord& r) {
         EXPECT_EQ(r.IQOVTRATE.toString(), "30");
         EXPECT_EQ(r.IQPREMRATE.toString(), "40");
         EXPECT_EQ(r.IQREGEARN.toString(), "160");
       }},
      {"start and finish", "E00S00F00", "7,7:00 A,3:30 P", [](const ImportTimesheetRecord& r) {
         EXPECT_EQ(r.IQREGHRS.toString(), "8.5");
       }},
      {"two code fields join", "E00C00C00", "7,North,Yard", [](const ImportTimesheetRecord& r) {
         EXPECT_EQ(r.IQCOSTDISTRIBUTION, "North Yard");
         EXPECT_EQ(r.IQJOBID, "J100");
         EXPECT_EQ(r.IQDTYPE, 1);
       }},
      {"quoted description", "E00500R00", "7,\"Smith, J\",8.00", [](const ImportTimesheetRecord& r) {
         EXPECT_EQ(r.IQEMPLOYEEID, 7);
         EXPECT_EQ(r.IQDESCRIPTION, "Smith, J");
         EXPECT_EQ(r.IQREGHRS.toString(), "8");
       }},
      {"external id finds the employee", "X00R00", "EXT-7,2", [](const ImportTimesheetRecord& r) {
         EXPECT_EQ(r.IQEMPLOYEEID, 7);
         EXPECT_EQ(r.IQEMPLOYEENAME, "Jo Smith");
       }},
      {"no timesheet type reads as 1", "E00R00600", "7,1,0", [](const ImportTimesheetRecord& r) {
         EXPECT_EQ(r.IQTTYPE, "1");
       }},
  };
  for (const Case& c : cases) {
    TimesheetParseResult out;
    parse(c.list, c.line + "\n", out);
    EXPECT_EQ(cvnpr::ErrQ().Records(), 0) << c.what << ": " << (cvnpr::ErrQ().Records() ? cvnpr::ErrQ().Rows()[0].EQDESCRIPTION : "");
    ASSERT_EQ(out.records.size(), 1u) << c.what;
    c.check(out.records[0]);
  }
  // The header flag drops the first line whatever it holds; with the shift, 850 is 8.50 hours.
  def.headerLine = true;
  def.shift = 2;
  TimesheetParseResult out;
  parse("E00R00", "7,100\n7,850\n", out);
  ASSERT_EQ(out.records.size(), 1u);
  EXPECT_EQ(out.records[0].IQREGHRS.toString(), "8.5");
}

TEST_F(ImportTest, WritesOneHeaderPerEmployeeInOneTransaction) {
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.Certified = "LAB";
  PRE.DefaultLocality3 = "SD1";   // a school district no file has a column for
  ASSERT_TRUE(db::put(PRE.file()));
  // A hand check of employee 7 already in the batch is never reused.
  db::clear(PRTH.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
  PRTH.EmployeeID = 7, PRTH.BatchID = "3", PRTH.Type = "H";
  ASSERT_TRUE(db::add(PRTH.file()));
  TimesheetParseResult out;
  parse("E00D00R00100200", "7,03/02/2026,8,J100,105\n8,03/02/2026,10,J100,105\n7,03/03/2026,2,,\n", out);
  ASSERT_EQ(out.records.size(), 3u);
  ASSERT_EQ(cvnpr::ErrQ().Records(), 0);
  const long end = rt::date(3, 7, 2026);
  // A commit that fails keeps nothing.
  db::induceCommitFailures(1);
  std::string failure;
  EXPECT_FALSE(WriteImportedTimesheets(out.records, 3, end, out, failure));
  EXPECT_FALSE(failure.empty());
  EXPECT_EQ(countRows(PRTH.file()), 1);
  EXPECT_EQ(countRows(PRTD.file()), 0);
  ASSERT_TRUE(WriteImportedTimesheets(out.records, 3, end, out, failure)) << failure;
  EXPECT_EQ(countRows(PRTH.file()), 3);   // the hand check and one timesheet per employee
  EXPECT_EQ(countRows(PRTD.file()), 3);
  struct Line { std::uint16_t emp; const char* job; double rate; const char* earn; };
  std::vector<Line> got;
  db::set(PRTD.file());
  while (db::next(PRTD.file())) got.push_back({PRTD.EmployeeID, "", PRTD.RegRate, ""});
  PRTH.BatchID = "3";
  PRTH.EmployeeID = 8;
  ASSERT_TRUE(db::get(PRTH.KEYBATCHEMPLOYEE));
  EXPECT_EQ(PRTH.Piecework, 1);
  EXPECT_EQ(long(PRTH.EndDate), end);
  EXPECT_EQ(PRTH.Type.clip(), "T");
  // Employee 7's job line is raised to the job's wage for the class; the account line keeps 20.
  db::set(PRTD.file());
  while (db::next(PRTD.file())) {
    EXPECT_EQ(PRTD.Locality3.clip(), PRTD.EmployeeID == 7 ? "SD1" : "");   // the employee's third locality
    if (PRTD.EmployeeID == 7 && PRTD.JobID.clip() == "J100") {
      EXPECT_EQ(double(PRTD.RegRate), 35);
      EXPECT_EQ(rt::Decimal(PRTD.RegEarnings).toString(), "280");
      EXPECT_EQ(PRTD.State.clip(), "NV");   // the job's tax state
      EXPECT_EQ(PRTD.DetailType.clip(), "Job");
    } else if (PRTD.EmployeeID == 7) {
      EXPECT_EQ(double(PRTD.RegRate), 20);
      EXPECT_EQ(rt::Decimal(PRTD.RegEarnings).toString(), "40");
      EXPECT_EQ(PRTD.DetailType.clip(), "G/L Account");
    } else {
      EXPECT_EQ(double(PRTD.RegRate), 2.5);   // the cost code's piece rate
      EXPECT_EQ(PRTD.RecordType, 1);
    }
  }
}

// "Force WC Code Match" on imported lines: the job's state and the cost code's code (or the file's)
// give way to the marked employee's own code and state with their rate; an unmarked employee takes them.
TEST_F(ImportTest, ForcedWCCodeHoldsOnImportedLines) {
  for (auto [st, code, rate] : {std::tuple{"CA", "5403", 5.0}, std::tuple{"NV", "8810", 9.0}}) {
    db::clear(PRSW.file());
    PRSW.StateID = st, PRSW.WCID = code, PRSW.EmployerRate = rate;
    ASSERT_TRUE(db::add(PRSW.file()));
  }
  JCH.JobID = "J100";
  ASSERT_TRUE(db::get(JCH.KEYJOBID));
  JCH.WCState = "NV";
  ASSERT_TRUE(db::put(JCH.file()));
  db::clear(JCC.file());
  JCC.JobID = "J100", JCC.CostCode = "00105L";
  ASSERT_TRUE(db::get(JCC.KEYJOBCODETYPE));
  JCC.WCID = "8810";
  ASSERT_TRUE(db::put(JCC.file()));
  for (bool forced : {true, false}) {
    SCOPED_TRACE(forced ? "marked" : "not marked");
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.WComp = "5403", PRE.WCompState = "CA", PRE.WCExempt = forced ? 1 : 0;
    ASSERT_TRUE(db::put(PRE.file()));
    for (db::File* f : {&PRTD.file(), &PRTH.file()}) {
      db::set(*f);
      while (db::next(*f)) db::del(*f);
    }
    TimesheetParseResult out;
    parse("E00D00R00100200", "7,03/02/2026,8,J100,105\n", out);
    ASSERT_EQ(out.records.size(), 1u);
    std::string failure;
    ASSERT_TRUE(WriteImportedTimesheets(out.records, 3, rt::date(3, 7, 2026), out, failure)) << failure;
    db::set(PRTD.file());
    ASSERT_TRUE(db::next(PRTD.file()));
    EXPECT_EQ(PRTD.WCID.clip() + "/" + PRTD.WCState.clip(), forced ? "5403/CA" : "8810/NV");
    EXPECT_DOUBLE_EQ(PRTD.WCEmplrRate, forced ? 5.0 : 9.0);
  }
}

// A line naming a pay type takes the type's "do not" switches and special withholding, as the line
// form and pay packages give them; a type with none leaves the line with none.
TEST_F(ImportTest, ALineNamingAPayTypeTakesItsSwitches) {
  struct Case {
    const char* what;
    std::uint8_t on;
    const char* special;
  };
  const Case cases[] = {{"every switch, projected wages", 1, "C"}, {"no switch, no special", 0, "N"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db::clear(PRO.file());
    ASSERT_TRUE(db::primeAutoNumber(PRO.KEYRECORDID));
    PRO.Description = c.what;
    PRO.TimesheetType = 3;
    PRO.NoFringes = PRO.NoDeductions = PRO.NoVacation = PRO.NoSickPay = PRO.NoPension = c.on;
    PRO.SpecialType = c.special;
    ASSERT_TRUE(db::add(PRO.file()));
    const std::uint32_t type = PRO.RecordID;
    for (db::File* f : {&PRTD.file(), &PRTH.file()}) {
      db::set(*f);
      while (db::next(*f)) db::del(*f);
    }
    TimesheetParseResult out;
    parse("E00D00R00", "7,03/02/2026,8\n", out);
    ASSERT_EQ(out.records.size(), 1u);
    out.records[0].IQOTHERPAY = type;
    out.records[0].IQTTYPE = "3";
    std::string failure;
    ASSERT_TRUE(WriteImportedTimesheets(out.records, 3, rt::date(3, 7, 2026), out, failure)) << failure;
    db::set(PRTD.file());
    ASSERT_TRUE(db::next(PRTD.file()));
    EXPECT_EQ(PRTD.OtherPayID, type);
    EXPECT_EQ(PRTD.Description.clip(), c.what);
    for (std::uint8_t got : {std::uint8_t(PRTD.NoFringes), std::uint8_t(PRTD.NoStandardDeductions),
                             std::uint8_t(PRTD.NoVacation), std::uint8_t(PRTD.NoSickPay), std::uint8_t(PRTD.NoPension)})
      EXPECT_EQ(got, c.on);
    EXPECT_EQ(PRTD.SpecialType.clip(), c.special);
  }
}

// Lines dated far outside the pay period (1899, 9999) are never written, whatever path handed them to
// the write: the import is refused whole, naming the first such line.
TEST_F(ImportTest, TheWriteRefusesLinesDatedOutsideThePayPeriod) {
  const long end = rt::date(3, 7, 2026);
  for (const auto& [file, named] : std::vector<std::pair<std::string, std::string>>{
           {"7,03/02/2026,8,J100,105\n7,03/02/1899,4,J100,105\n", "line 2 of the file is dated outside the pay period "
                                                                   "(Date: 3/02/1899 outside period ending 3/07/2026)."},
           {"7,12/31/9999,8,J100,105\n", "line 1 of the file is dated outside the pay period (Date: 12/31/9999 "
                                          "outside period ending 3/07/2026)."}}) {
    SCOPED_TRACE(named);
    TimesheetParseResult out;
    parse("E00D00R00100200", file, out);
    ASSERT_FALSE(out.records.empty());
    std::string failure;
    EXPECT_FALSE(WriteImportedTimesheets(out.records, 3, end, out, failure));
    EXPECT_EQ(failure, named);
    EXPECT_EQ(countRows(PRTH.file()), 0);
    EXPECT_EQ(countRows(PRTD.file()), 0);
  }
}

TEST_F(ImportTest, BuiltInDefinitionsAreCreatedOnceAndUpgraded) {
  auto titles = [] {
    std::vector<std::string> t;
    db::set(PRLIM.file());
    while (db::next(PRLIM.file())) t.push_back(PRLIM.ReportTitle.clip() + "|" + StoredTimesheetFieldList().substr(0, 9));
    return t;
  };
  EnsureBuiltInImportTypes();
  EnsureBuiltInImportTypes();
  EXPECT_EQ(titles(), (std::vector<std::string>{kOwnExportTitle + std::string("|E00X00D00"), kAboutTimeTitle + std::string("|E00D00v00")}));
  // An own-export list from before the external id is rewritten; the user's file name stays.
  db::set(PRLIM.file());
  ASSERT_TRUE(db::next(PRLIM.file()));
  PRLIM.NameFrom = "E00D00R00O00P00G00100200300400500600700800900w00L0";
  PRLIM.W2Filename = "/tmp/mine.csv";
  ASSERT_TRUE(db::put(PRLIM.file()));
  EnsureBuiltInImportTypes();
  db::set(PRLIM.file());
  ASSERT_TRUE(db::next(PRLIM.file()));
  EXPECT_EQ(StoredTimesheetFieldList().substr(0, 93), std::string(kOwnExportNameFrom) + kOwnExportNameTo);
  EXPECT_EQ(LoadFieldList(StoredTimesheetFieldList()).size(), 31u);
  EXPECT_EQ(PRLIM.W2Filename.clip(), "/tmp/mine.csv");
}

// Random lines in every format: the parse ends, every error names a line of the file, and no line
// is both accepted and rejected.
TEST_F(ImportTest, RandomInputNeverBreaksTheParse) {
  std::mt19937 rng(2026);
  const std::string alphabet = "0123456789,,,\t\"\"::./-APap JXD9$\xE9\xFF\x01";
  for (const char* format : {"C", "T", "F"}) {
    std::string text;
    const int lines = 300;
    for (int i = 0; i < lines; ++i) {
      const int len = static_cast<int>(rng() % 60);
      for (int k = 0; k < len; ++k) text += alphabet[rng() % alphabet.size()];
      text += (i % 7 == 0) ? "\r\n" : "\n";
    }
    def.format = LineFormatOf(format);
    def.dateFormat = "MM/DD/YY";
    TimesheetParseResult out;
    parse("E03D08v04y02R05S06F06C10b05r06G04200t04", text, out);
    for (const cvnpr::ErrQRow& r : cvnpr::ErrQ().Rows()) {
      EXPECT_GE(r.EQRECORD, 1u);
      EXPECT_LE(r.EQRECORD, static_cast<std::uint32_t>(lines));
      EXPECT_FALSE(r.EQDESCRIPTION.empty());
      EXPECT_LE(r.EQDESCRIPTION.size(), 50u);
    }
    EXPECT_LE(static_cast<long>(out.records.size()) + cvnpr::ErrQ().Records(), lines + 1) << format;
  }
}

}  // namespace
}  // namespace extest
