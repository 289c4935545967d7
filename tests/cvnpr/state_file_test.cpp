// The state wage files: the Florida, Massachusetts and Oklahoma records at their places with totals
// that are the sums of their employee records, the count-day rule the quarter-end reports use, the
// error list shown before any file is written, and the export window.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <tuple>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/state/state_file.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/open_files.h"
#include "platform/framework/report_run.h"
#include "platform/report/pagefile.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/launch.h"
#include "platform/rt/safefiles.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"
#include "tests/fixtures/long_folder.h"
#include "tests/fixtures/text.h"

namespace {

using rt::Decimal;

// Positions a to b (from 1) of a record.
std::string at(const std::string& record, int a, int b) { return record.substr(a - 1, b - a + 1); }

std::vector<std::string> fileRecords(const std::string& path) {
  std::string text;
  std::vector<std::string> out;
  if (!rt::readFile(path, text)) return out;
  for (std::size_t p = 0; p < text.size();) {
    const std::size_t e = text.find("\r\n", p);
    if (e == std::string::npos) break;
    out.push_back(text.substr(p, e - p));
    p = e + 2;
  }
  return out;
}

Decimal cents(const std::string& digits) { return Decimal(std::stoll(digits)) / Decimal(100); }

class StateFileTest : public ::testing::Test {
 protected:
  testfx::Company co;
  static constexpr const char* kStored = "wage.txt";
  std::string out;   // the company's folder's "wage.txt"
  cvnpr::StateFileValues v;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    DATAPATH = co.folder();
    INIPATH = co.folder();
    USERID = "ABC";
    EXECPR = 1;
    COMPANYNAME = "Acme Builders";
    CURRENTFISCALPERIOD = 14;
    rt::setTestClock(rt::date(2, 10, 2026), 1);
    for (const char* t : {"SYSTEMS", "PRSTATE", "PREMPS", "PRPRIORS", "PRTRANS", "PRDETAIL", "GLFISCAL", "PRLIMITS",
                          "LIMLIST", "USERFILE", "PRDED", "PRPRIORD"})
      ASSERT_TRUE(co.open(t)) << t;
    db::clear(SYS.file());
    SYS.CompanyName = "Acme Builders", SYS.Address1 = "12 Elm St", SYS.Address2 = "Suite 4", SYS.City = "Tampa";
    SYS.State = "fl", SYS.Zip = "33602-1234", SYS.FedTaxID = "61-2345678", SYS.Phone = "(813) 555-0100";
    SYS.Fax = "(813) 555-0199";
    ASSERT_TRUE(db::add(SYS.file()));
    addState("FL", "1234-567", 2.7);
    addState("MA", "1234-5678", 1.87);
    addState("OK", "987654", 2.7);
    // Fiscal periods: the months of 2025 (1 to 12) and of 2026 (13 to 24).
    for (int n = 1; n <= 24; ++n) {
      const int month = (n - 1) % 12 + 1, year = n <= 12 ? 2025 : 2026;
      db::clear(GLF.file());
      GLF.FiscalPeriod = static_cast<std::uint16_t>(n);
      GLF.StartDate = rt::date(month, 1, year);
      GLF.EndDate = rt::date(month, rt::daysInMonth(month, year), year);
      GLF.Quarter = static_cast<std::uint8_t>((month - 1) / 3 + 1);
      ASSERT_TRUE(db::add(GLF.file()));
    }
    ASSERT_TRUE(co.addUser("ABC", 1, 1, "11111111111111111111", [](USERFILE_Record& u) {
      u.FirstName = "Pat", u.MiddleInitial = "q", u.LastName = "Smith";
    }));
    // Florida: a weekly and a bi-weekly employee with wages in the third quarter, one with none.
    addEmployee(1, "St. John", "Mary", "FL", 10000, 7000, [](PREMP_Record& e) {
      e.Middle = "J.", e.Suffix = "Jr.", e.SSN = 123456789, e.PayPeriods = 52;
    });
    addEmployee(2, "Lee", "Ann", "FL", 3000, 3000, [](PREMP_Record& e) { e.SSN = 234567890, e.PayPeriods = 26; });
    addEmployee(3, "Zero", "Zed", "FL", 0, 0, [](PREMP_Record& e) { e.SSN = 345678901, e.PayPeriods = 52; });
    // Paid in July for the pay period ending the 14th (the count window of a weekly employee is the
    // 12th to the 18th), in August for one ending the 20th, in September with its lines in another state.
    addPaycheck(1, 7, rt::date(7, 14, 2025), "FL");
    addPaycheck(1, 8, rt::date(8, 20, 2025), "FL");
    addPaycheck(1, 9, rt::date(9, 12, 2025), "KY");
    addPaycheck(2, 9, rt::date(9, 25, 2025), "FL");   // bi-weekly: the 12th to the 25th
    addPaycheck(3, 9, rt::date(9, 14, 2025), "FL");   // no wages in the quarter: no record, no count
    // Massachusetts.
    addEmployee(4, "O'Brien", "Sean", "MA", Decimal::fromDouble(123456.78, 2), 15000, [](PREMP_Record& e) {
      e.Middle = "P", e.SSN = 456789012, e.HireDate = rt::date(3, 15, 2020), e.PayPeriods = 52;
    });
    addPaycheck(4, 8, rt::date(8, 14, 2025), "MA");   // employed on August's 12th only
    addEmployee(5, "Quiet", "Una", "MA", 0, 100, [](PREMP_Record& e) { e.SSN = 567890123; });
    // Oklahoma: an active weekly employee and an inactive one.
    addEmployee(6, "Kirby", "Boone", "OK", 12000, 10001, [](PREMP_Record& e) { e.SSN = 678901234, e.PayPeriods = 52; });
    addEmployee(7, "Norris", "Elise", "OK", 500, 500, [](PREMP_Record& e) { e.SSN = 789012345, e.Status = 0; });
    addPaycheck(6, 8, rt::date(8, 16, 2025), "OK");
    out = co.folder() + "/wage.txt";
    v.contactName = "PAT SMITH";
    v.contactPhone = "(813) 555-0100";
    v.contactFax = "(813) 555-0199";
    v.contactExtension = "12";
    v.contactEmail = "pat@acme.test";
    v.stateAccountNumber = "12-345";
  }
  void TearDown() override {
    rt::clearTestClock();
    data::resetGlobals();
  }

  void addState(const char* id, const char* taxId, double rate) {
    db::clear(PRS.file());
    PRS.StateID = id, PRS.TaxID = taxId, PRS.UnempEmployerRate = rate;
    ASSERT_TRUE(db::add(PRS.file()));
  }

  void addEmployee(std::uint16_t id, const char* last, const char* first, const char* state, Decimal gross,
                   Decimal unemployment, const std::function<void(PREMP_Record&)>& more) {
    ASSERT_TRUE(co.addEmployee(id, last, first, 1, more));
    db::clear(PRES.file());
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = id, PRES.StateID = state;
    ASSERT_TRUE(db::add(PRES.file()));
    db::clear(PRPS.file());
    PRPS.EmployeeID = id, PRPS.StateID = state, PRPS.EarningsYear = 2025;
    PRPS.Q2StateGrossUser = 500;
    PRPS.Q3StateGrossUser = gross;
    PRPS.Q3UnemploymentWagesUser = unemployment;
    ASSERT_TRUE(db::add(PRPS.file()));
  }

  void addPaycheck(std::uint16_t employee, std::uint16_t period, long periodEnd, const char* state) {
    ASSERT_TRUE(co.addTransaction(0, employee, [&](PRTRANS_Record& t) {
      t.Paid = 1, t.FPPaid = period, t.PeriodEndDate = periodEnd, t.CheckDate = periodEnd + 3;
    }));
    const long trans = PRTR.TransID;
    db::clear(PRDET.file());
    ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
    PRDET.TransID = static_cast<std::int32_t>(trans), PRDET.EmployeeID = employee, PRDET.State = state;
    ASSERT_TRUE(db::add(PRDET.file()));
  }

  void setting(const char* state) {
    db::clear(PRLIM.file());
    PRLIM.LimitID = 1, PRLIM.Report = cvnpr::kQuarterEndReport, PRLIM.StateFederal = "S", PRLIM.StateID = state;
    PRLIM.W2Year = 2025, PRLIM.Quarter = 3, PRLIM.NonTaxDeductions = 12;
    PRLIM.Filename = kStored;   // the file `out`, in the company's folder: kept relative to it
  }

  void errorsBeforeAnyFile(ui::Script::Mode mode);

  void employee(std::uint16_t id, const std::function<void()>& change) {
    PRE.EmployeeID = id;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    change();
    ASSERT_TRUE(db::put(PRE.file()));
  }
};

// Florida: RA, RE, an RS per employee with wages, RT; names in capitals without their first period;
// the period is the quarter of the earnings year (not today's year); the months count the employees
// paid for the count day, as the quarter-end reports count them; the tax due is to the cent.
TEST_F(StateFileTest, FloridaRecordsStandAtTheirPlacesAndTotalTheirEmployees) {
  setting("FL");
  const cvnpr::StateWageFile f = cvnpr::WriteFloridaUnemploymentFile(v);
  ASSERT_EQ(f.stop, "");
  EXPECT_EQ(cvnpr::W2ErrorQueue().Records(), 0);
  ASSERT_EQ(f.records.size(), 5u);
  for (const std::string& r : f.records) EXPECT_EQ(r.size(), 512u);
  const std::string &ra = f.records[0], &re = f.records[1], &rs = f.records[2], &rt_ = f.records[4];
  const std::vector<std::tuple<const std::string*, int, int, std::string>> places = {
      {&ra, 1, 2, "RA"}, {&ra, 3, 11, "612345678"}, {&ra, 12, 12, "E"}, {&ra, 13, 19, "1234567"},
      {&ra, 38, 94, rt::pad("ACME BUILDERS", 57)}, {&ra, 396, 422, rt::pad("PAT SMITH", 27)},
      {&ra, 423, 437, rt::pad("8135550100", 15)}, {&ra, 438, 442, "12   "}, {&ra, 446, 485, rt::pad("pat@acme.test", 40)},
      {&ra, 489, 498, "8135550199"},
      {&re, 1, 2, "RE"}, {&re, 8, 16, "612345678"}, {&re, 40, 96, rt::pad("ACME BUILDERS", 57)},
      {&re, 119, 140, rt::pad("12 ELM ST SUITE 4", 22)}, {&re, 141, 162, rt::pad("TAMPA", 22)}, {&re, 163, 164, "FL"},
      {&re, 165, 173, "336021234"},
      {&rs, 1, 4, "RS12"}, {&rs, 10, 18, "123456789"}, {&rs, 19, 33, rt::pad("MARY", 15)}, {&rs, 34, 48, rt::pad("J", 15)},
      {&rs, 49, 68, rt::pad("ST JOHN", 20)}, {&rs, 69, 72, "Jr  "}, {&rs, 197, 202, "092025"},
      {&rs, 203, 213, "00001000000"}, {&rs, 214, 224, "00000700000"}, {&rs, 248, 262, rt::pad("1234-567", 15)},
      {&rt_, 1, 2, "RT"}, {&rt_, 10, 24, "000000001300000"}, {&rt_, 481, 491, "00000027000"},
      {&rt_, 492, 498, "0000001"}, {&rt_, 499, 505, "0000000"}, {&rt_, 506, 512, "0000001"}};
  for (const auto& [record, a, b, want] : places) EXPECT_EQ(at(*record, a, b), want) << a << "-" << b;
  EXPECT_EQ(at(rs, 225, 247), std::string(23, ' '));
  // The total is the sum of the employee records.
  Decimal sum;
  for (std::size_t i = 2; i + 1 < f.records.size(); ++i) sum += cents(at(f.records[i], 203, 213));
  EXPECT_EQ(cents(at(rt_, 10, 24)), sum);
  EXPECT_EQ(f.text().size(), 5u * 514u);
}

// Massachusetts: the federal EIN stands in the transmitter and employer records and the unemployment
// account number in the employer's; the total record holds digits 2 to 15 of the fifteen-digit total,
// the final record all of them; the year and month are those of the quarter exported; an employee with
// unemployment wages and no gross wages has no record; no hire or termination date is written as blanks.
TEST_F(StateFileTest, MassachusettsTotalsFollowTheirEmployeeRecords) {
  setting("MA");
  v.amended = "N";
  const cvnpr::StateWageFile f = cvnpr::WriteMassachusettsWageFile(v);
  ASSERT_EQ(f.stop, "");
  ASSERT_EQ(f.records.size(), 5u);
  for (const std::string& r : f.records) EXPECT_EQ(r.size(), 275u);
  const std::string &a = f.records[0], &e = f.records[1], &s = f.records[2], &t = f.records[3], &fin = f.records[4];
  const std::vector<std::tuple<const std::string*, int, int, std::string>> places = {
      {&a, 1, 5, "A2025"}, {&a, 6, 14, "612345678"}, {&a, 15, 18, "UTAX"}, {&a, 154, 163, "33602-1234"},
      {&a, 164, 193, rt::pad("PAT SMITH", 30)}, {&a, 194, 207, "813555010012  "},
      {&e, 1, 5, "E2025"}, {&e, 6, 14, "612345678"}, {&e, 17, 17, "N"}, {&e, 173, 187, rt::pad("12345678", 15)}, {&e, 114, 138, rt::pad("TAMPA", 25)}, {&e, 149, 158, "-123433602"},
      {&e, 167, 172, "UTAX25"}, {&e, 188, 190, "090"}, {&e, 191, 275, std::string(85, ' ')},
      {&s, 1, 10, "S456789012"}, {&s, 11, 30, rt::pad("O'BRIEN", 20)}, {&s, 31, 42, rt::pad("SEAN", 12)}, {&s, 43, 43, "P"},
      {&s, 44, 49, "25    "}, {&s, 50, 63, "00000012345678"}, {&s, 130, 131, "00"}, {&s, 135, 142, "0320    "},
      {&s, 143, 146, "UTAX"}, {&s, 147, 211, std::string(65, ' ')}, {&s, 212, 214, "010"}, {&s, 215, 275, std::string(61, ' ')},
      {&t, 1, 12, "T0000001UTAX"}, {&t, 13, 26, "00000012345678"},
      {&fin, 1, 25, "F00000000010000000001UTAX"}, {&fin, 26, 40, "000000012345678"}};
  for (const auto& [record, from, to, want] : places) EXPECT_EQ(at(*record, from, to), want) << from << "-" << to;
  EXPECT_EQ(cents(at(fin, 26, 40)), cents(at(s, 50, 63)));
  EXPECT_EQ(f.months[1], 1);

  // The EIN identifies the file now: one that is not nine digits is refused. The DUA account number
  // has eight digits: a blank one is refused, and so is one of another size, named as stored and never
  // cut to fit.
  db::set(SYS.file());
  ASSERT_TRUE(db::next(SYS.file()));
  SYS.FedTaxID = "61-23456";
  ASSERT_TRUE(db::put(SYS.file()));
  for (const char* account : {"", "04-1234567", "1234567"}) {
    SCOPED_TRACE(account);
    PRS.StateID = "MA";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    PRS.TaxID = account;
    ASSERT_TRUE(db::put(PRS.file()));
    cvnpr::WriteMassachusettsWageFile(v);
    std::vector<std::string> refused;
    std::string entered;
    for (const cvnpr::W2ErrorEntry& x : cvnpr::W2ErrorQueue().Rows())
      if (x.refused) {
        refused.push_back(x.RECORDINDICATORCODE + " " + x.REFERENCE);
        if (x.RECORDINDICATORCODE == "E") entered = x.USERENTRY;
      }
    EXPECT_EQ(refused, (std::vector<std::string>{"A Transmitter's Federal EIN [Position 6 through 14]",
                                                 "E State Account Number [Position 173 through 187]"}));
    EXPECT_EQ(entered, "[" + (*account ? std::string(account) : std::string(15, ' ')) + "]");
  }
}

// Oklahoma: transmitter, employer, employee, total and final records; a report with wages is not
// marked "no workers / no wages"; the total record carries the total gross wages; the tax due is the
// unemployment wages at the rate to the cent (10,501.00 at 2.7 % is 283.53); the quarter is written
// as its last month; an inactive employee (one who has left) is reported like any other, whatever the
// setting says of inactive employees; the months count the employees paid for the count day.
TEST_F(StateFileTest, OklahomaTaxDueIsToTheCentAndTheSettingChoosesTheEmployees) {
  setting("OK");
  cvnpr::StateWageFile f = cvnpr::WriteOklahomaUnemploymentFile(v);
  ASSERT_EQ(f.stop, "");
  ASSERT_EQ(f.records.size(), 6u);
  const std::string &a = f.records[0], &e = f.records[1], &s = f.records[2], &t = f.records[4], &fin = f.records[5];
  const std::vector<std::tuple<const std::string*, int, int, std::string>> places = {
      {&a, 1, 18, "A2025612345678UTAX"}, {&a, 24, 73, rt::pad("ACME BUILDERS", 50)},
      {&a, 74, 113, rt::pad("12 ELM ST SUITE 4", 40)}, {&a, 114, 140, rt::pad("TAMPA", 25) + "FL"},
      {&a, 154, 163, "33602-1234"}, {&a, 164, 193, rt::pad("PAT SMITH", 30)}, {&a, 194, 207, "813555010012  "},
      {&e, 1, 14, "E2025612345678"}, {&e, 24, 63, rt::pad("Acme Builders", 40)}, {&e, 160, 160, "R"},
      {&e, 167, 172, "UTAX40"}, {&e, 173, 187, rt::pad("12345", 15)}, {&e, 188, 190, "090"},
      {&s, 1, 10, "S678901234"}, {&s, 11, 30, rt::pad("Kirby", 20)}, {&s, 31, 43, rt::pad("Boone", 13)},
      {&s, 44, 49, "40    "}, {&s, 50, 63, "00000001200000"}, {&s, 64, 77, "00000001200000"}, {&s, 92, 105, "00000001000100"}, {&s, 143, 146, "UTAX"},
      {&s, 215, 220, "092025"},
      {&f.records[3], 1, 10, "S789012345"}, {&f.records[3], 50, 77, "0000000005000000000000050000"},
      {&t, 1, 12, "T0000002UTAX"}, {&t, 13, 26, "00000001250000"}, {&t, 27, 40, "00000001250000"},
      {&t, 55, 68, "00000001050100"}, {&t, 82, 87, "027000"}, {&t, 88, 100, "0000000028353"},
      {&t, 227, 247, "000000000000010000000"},
      {&fin, 1, 25, "F00000000020000000001UTAX"}, {&fin, 26, 40, "000000001250000"}};
  for (const auto& [record, from, to, want] : places) EXPECT_EQ(at(*record, from, to), want) << from << "-" << to;
  for (const std::string& r : f.records) EXPECT_EQ(r.size(), 275u);

  // Asking for inactive employees changes nothing; a name range that leaves Kirby out.
  PRLIM.PrintInactive = 1;
  f = cvnpr::WriteOklahomaUnemploymentFile(v);
  EXPECT_EQ(f.employees, 2);
  EXPECT_EQ(at(f.records[f.records.size() - 2], 13, 26), "00000001250000");
  EXPECT_EQ(at(f.records.back(), 2, 11), "0000000002");
  PRLIM.PrintInactive = 0;
  PRLIM.SelectedEmployees = 1, PRLIM.NameFrom = "M", PRLIM.NameTo = "Z";
  f = cvnpr::WriteOklahomaUnemploymentFile(v);
  EXPECT_EQ(f.employees, 1);
  EXPECT_EQ(at(f.records[2], 2, 10), "789012345");
}

// "Exclude Section 125 Deductions from Gross": each layout takes the quarter's Section 125 deductions
// off the gross it reports (a 401(k) deferral stays in it); the deductions exempt from state
// unemployment left in the gross are named in a warning the user may pass (all of them while the
// setting is off).
TEST_F(StateFileTest, Section125DeductionsComeOffTheGrossWhenTheSettingAsks) {
  // Health insurance: a Section 125 plan, exempt from state unemployment; a vision plan exempt from
  // state unemployment but no Section 125 plan; the 401(k) neither.
  const std::tuple<std::uint16_t, const char*, bool, bool> deductions[] = {
      {1, "401(k) Retirement", false, false}, {2, "Health Insurance", true, true}, {3, "Vision Plan", false, true}};
  for (const auto& [number, name, section125, exempt] : deductions) {
    db::clear(PRD.file());
    PRD.DedNumber = number, PRD.Description = name;
    PRD.Section125 = section125 ? 1 : 0, PRD.ExemptStateUnemp = exempt ? 1 : 0;
    ASSERT_TRUE(db::add(PRD.file()));
  }
  // Mary (Florida), Sean (Massachusetts) and Boone (Oklahoma) had each of them in the third quarter.
  for (std::uint16_t employee : {1, 4, 6})
    for (const auto& [number, amount] : {std::pair{1, 400}, std::pair{2, 300}, std::pair{3, 50}}) {
      db::clear(PRPD.file());
      ASSERT_TRUE(db::primeAutoNumber(PRPD.KEYRECORDID));
      PRPD.EmployeeID = employee, PRPD.EarningsYear = 2025, PRPD.DedNumber = Decimal(number);
      PRPD.Quarter3 = amount, PRPD.Quarter3User = amount;
      ASSERT_TRUE(db::add(PRPD.file()));
    }
  struct Layout {
    const char* state;
    cvnpr::StateWageFile (*write)(const cvnpr::StateFileValues&);
    std::vector<std::pair<int, int>> gross;   // the employee record's gross fields
    const char* warning;                      // the warning's reference
    Decimal was;                              // the quarter's gross
  };
  const std::vector<Layout> layouts = {
      {"FL", cvnpr::WriteFloridaUnemploymentFile, {{203, 213}}, "State Gross Wages [Position 203 through 213]", Decimal(10000)},
      {"MA", cvnpr::WriteMassachusettsWageFile, {{50, 63}}, "Gross Wages [Position 50 through 63]", Decimal::fromDouble(123456.78, 2)},
      {"OK", cvnpr::WriteOklahomaUnemploymentFile, {{50, 63}, {64, 77}}, "Gross Wages [Position 50 through 77]", Decimal(12000)}};
  for (const Layout& l : layouts)
    for (int exclude : {0, 1}) {
      SCOPED_TRACE(std::string(l.state) + (exclude ? " excluded" : " kept"));
      setting(l.state);
      PRLIM.WCReportType = static_cast<std::uint8_t>(exclude);
      const cvnpr::StateWageFile f = l.write(v);
      ASSERT_EQ(f.stop, "");
      for (const auto& [from, to] : l.gross) EXPECT_EQ(cents(at(f.records[2], from, to)), l.was - Decimal(exclude ? 300 : 0));
      std::vector<std::string> warnings;
      for (const cvnpr::W2ErrorEntry& e : cvnpr::W2ErrorQueue().Rows()) {
        EXPECT_FALSE(e.refused) << e.REFERENCE;
        if (e.REFERENCE == l.warning) warnings.push_back(e.USERENTRY);
      }
      EXPECT_EQ(warnings, std::vector<std::string>{exclude ? "[Vision Plan]" : "[Health Insurance, Vision Plan]"});
    }
}

// What the agency would refuse is listed and halts the export: an SSN that is missing or not issued, a
// name with characters the file cannot carry, a missing state account number, a missing employee row.
TEST_F(StateFileTest, WhatTheAgencyRefusesIsListed) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string reference;
  };
  const std::vector<Case> cases = {
      {"no SSN", [&] { employee(2, [] { PRE.SSN = 0; }); }, "Social Security Number [Position 10 through 18]"},
      {"area 666", [&] { employee(2, [] { PRE.SSN = 666123456; }); }, "Social Security Number [Position 10 through 18]"},
      {"area 9xx", [&] { employee(2, [] { PRE.SSN = 912345678; }); }, "Social Security Number [Position 10 through 18]"},
      {"a name outside the set", [&] { employee(2, [] { PRE.LastName = "M\xfcller"; }); },
       "Employee Last Name [Position 49 through 68]"},
      {"a digit in a name", [&] { employee(2, [] { PRE.FirstName = "Ann2"; }); },
       "Employee First Name [Position 19 through 33]"},
      {"no state account number", [&] {
         PRS.StateID = "FL";
         ASSERT_TRUE(db::get(PRS.KEYSTATEID));
         PRS.TaxID = "";
         ASSERT_TRUE(db::put(PRS.file()));
       }, "State Account Number [Position 13 through 19]"},
      {"no employee row", [&] {
         PRE.EmployeeID = 2;
         ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
         ASSERT_TRUE(db::del(PRE.file()));
       }, "Employee 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    setting("FL");
    cvnpr::WriteFloridaUnemploymentFile(v);
    bool found = false;
    for (const cvnpr::W2ErrorEntry& e : cvnpr::W2ErrorQueue().Rows()) found = found || (e.REFERENCE == c.reference && e.refused);
    EXPECT_TRUE(found);
    EXPECT_TRUE(cvnpr::W2ErrorQueue().AnyRefused());
    // Put the row back for the next case.
    db::clear(PRE.file());
    PRE.EmployeeID = 2;
    if (db::get(PRE.KEYEMPLOYEEID)) {
      PRE.SSN = 234567890, PRE.LastName = "Lee", PRE.FirstName = "Ann";
      ASSERT_TRUE(db::put(PRE.file()));
    } else {
      ASSERT_TRUE(co.addEmployee(2, "Lee", "Ann", 1, [](PREMP_Record& e) { e.SSN = 234567890, e.PayPeriods = 26; }));
    }
    PRS.StateID = "FL";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    PRS.TaxID = "1234-567";
    ASSERT_TRUE(db::put(PRS.file()));
  }
}

// The window: the layout and the file name follow the setting's state; the contact is the user's
// name; a refused SSN shows the count, the list and the halt, leaves an older file as it was and
// closes the window; the state account number outlives the window in the INI file.
void StateFileTest::errorsBeforeAnyFile(ui::Script::Mode mode) {
  employee(2, [] { PRE.SSN = 0; });
  ASSERT_TRUE(rt::writeOwnerOnlyFile(out, "older file"));
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scoped(launcher);
  ui::Script s(mode);
  auto on = s.on("ExportStateEOQ");
  on.expect("?FILEFORMAT", cvnpr::kFloridaWageFormat)
      .expect("?LOC:ContactName", "PAT Q SMITH")
      .expect("?LOC:ContactPhone", "(813) 555-0100")
      .expect("?PRLIM:Quarter", "Third Quarter")
      .type("?StateAccountNumber", "FL-1");
  if (mode == ui::Script::Mode::Qt) on.snapshot((std::filesystem::temp_directory_path() / "cvn_state_export.png").string());
  on.press("?ExportNow").answer("NOTE...", "OK");
  if (mode == ui::Script::Mode::Qt)
    s.on("BrowseW2Errors").snapshot((std::filesystem::temp_directory_path() / "cvn_w2_errors.png").string());
  s.on("BrowseW2Errors")
      .expectRow("?List", 1, "1|000-00-0000|Social Security Number [Position 10 through 18]|[000000000]")
      .press("?Close");
  s.on("ExportStateEOQ").answer("NOTE...", "OK");
  s.run([this] {
    setting("FL");
    ExportStateEOQ();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("File Export found 1 Error(s)."));
  EXPECT_EQ(cvnpr::W2ErrorQueue().Title(), "Florida Wage File Errors");   // the list's title: what it lists
  EXPECT_TRUE(s.shown("Export Process was halted due to errors."));
  EXPECT_FALSE(s.shown("Do you wish to continue File Export at this time?"));
  std::string text;
  ASSERT_TRUE(rt::readFile(out, text));
  EXPECT_EQ(text, "older file");
  EXPECT_TRUE(launcher.requests().empty());
  EXPECT_EQ(rt::getIni("Tessaly Corvane", "State Account Number", "", co.folder() + "/CVSetup.ini"), "FL-1");
}

TEST_F(StateFileTest, TheWindowListsTheErrorsBeforeAnyFileIsWritten) { errorsBeforeAnyFile(ui::Script::Mode::Headless); }
TEST_F(StateFileTest, TheWindowListsTheErrorsBeforeAnyFileIsWrittenOnQt) { errorsBeforeAnyFile(ui::Script::Mode::Qt); }

// A blank first name is listed and asks whether to go on: Yes writes the whole file and opens it.
// A file that cannot be written says so and never says the export is complete.
TEST_F(StateFileTest, ABlankNameAsksAndYesWritesTheWholeFile) {
  employee(2, [] { PRE.FirstName = ""; });
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scoped(launcher);
  ui::Script s;
  s.on("ExportStateEOQ").press("?ExportNow").answer("NOTE...", "OK");
  s.on("BrowseW2Errors")
      .expectRow("?List", 1, "1|234-56-7890|Employee First Name [Position 19 through 33]|[" + std::string(15, ' ') + "]")
      .press("?Close");
  s.on("ExportStateEOQ")
      .answer("Question", "Yes")
      .answer(cvnpr::kStateFileOutdatedCaption, "&Yes")
      .answer("File Export Complete", "OK")
      .type("?PRLIM:Filename", "no such folder/wage.txt")
      .press("?ExportNow")
      .answer("NOTE...", "OK");
  s.on("BrowseW2Errors").press("?Close");
  s.on("ExportStateEOQ")
      .answer("Question", "Yes")
      .answer(cvnpr::kStateFileOutdatedCaption, "&Yes")
      .answer("NOTE...", "OK")
      .press("?Close");
  s.run([this] {
    setting("FL");
    ExportStateEOQ();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  const std::vector<std::string> records = fileRecords(out);
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(at(records[3], 19, 33), std::string(15, ' '));
  EXPECT_EQ(at(records[0], 423, 437), rt::pad("8135550100", 15));   // the company's phone and fax
  EXPECT_EQ(at(records[0], 489, 498), "8135550199");
  ASSERT_EQ(launcher.requests().size(), 1u);
  EXPECT_TRUE(s.shown("No such file or directory Copying File"));   // the cause, not "File System Error"
  const std::vector<ui::MessageRequest> shown = s.messages();
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                          [](const ui::MessageRequest& m) { return m.caption == "File Export Complete"; }),
            1);
}

// Florida's file is in a layout the Department of Revenue no longer imports: the export says so before
// anything is written; No leaves an older file as it was, Yes writes the file and says it will be refused.
TEST_F(StateFileTest, FloridaSaysTheAgencyNoLongerImportsItsLayoutBeforeWriting) {
  ASSERT_TRUE(rt::writeOwnerOnlyFile(out, "older file"));
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scoped(launcher);
  auto exportFlorida = [this](ui::Script& s) {
    s.run([this] {
      setting("FL");
      ExportStateEOQ();
    });
  };
  ui::Script no;
  no.on("ExportStateEOQ").press("?ExportNow").answer(cvnpr::kStateFileOutdatedCaption, "&No").press("?Close");
  exportFlorida(no);
  ASSERT_TRUE(no.ok()) << no.failure();
  const std::vector<ui::MessageRequest> asked = no.messages();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].caption, cvnpr::kStateFileOutdatedCaption);
  EXPECT_NE(asked[0].text.find("The Florida Department of Revenue no longer imports this file's layout"), std::string::npos);
  EXPECT_NE(asked[0].text.find("The Department will refuse this file"), std::string::npos);
  EXPECT_EQ(asked[0].labels, (std::vector<std::string>{"&Yes", "&No"}));
  EXPECT_EQ(asked[0].defaultIndex, 1);   // No, unless the clerk chooses otherwise
  std::string text;
  ASSERT_TRUE(rt::readFile(out, text));
  EXPECT_EQ(text, "older file");
  EXPECT_TRUE(launcher.requests().empty());

  ui::Script yes;
  yes.on("ExportStateEOQ")
      .press("?ExportNow")
      .answer(cvnpr::kStateFileOutdatedCaption, "&Yes")
      .answer("File Export Complete", "OK")
      .press("?Close");
  exportFlorida(yes);
  ASSERT_TRUE(yes.ok()) << yes.failure();
  EXPECT_EQ(yes.stepsLeft(), 0u);
  EXPECT_TRUE(yes.shown("File Export is now complete.|The file is in the layout the agency no longer imports"));
  // where the file went: its name, then its folder, whole and with "/"
  EXPECT_TRUE(yes.shown("it will be refused.|The file wage.txt is in the folder " + co.folder() + "."));
  ASSERT_EQ(launcher.requests().size(), 1u);
  const std::vector<std::string> records = fileRecords(out);
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(at(records[0], 1, 2), "RA");
}

// A state whose wage file the program does not write says so when its export is chosen, names the
// states whose files it writes, and opens no window (nothing to export, no name proposed).
TEST_F(StateFileTest, AStateWithoutAWageFileSaysSoWhenItsExportIsChosen) {
  ui::Script s;
  s.answer("No Wage File", "OK");
  s.run([this] {
    setting("KY");
    PRLIM.Filename = "OklahomaUI.txt";   // the name an Oklahoma export left in the buffer
    ExportStateEOQ();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  ASSERT_EQ(s.messages().size(), 1u);
  EXPECT_EQ(s.messages()[0].text,
            "The program writes no wage file for Kentucky (KY).|Wage files are written for Florida, Massachusetts and "
            "Oklahoma only; report this state's wages on its own form.");
}

// Nothing to report: no file, and the reason. A name the user chose for the Massachusetts file stays;
// a blank one becomes the agency's name.
TEST_F(StateFileTest, AQuarterWithoutWagesWritesNoFile) {
  setting("MA");
  PRLIM.Quarter = 1;
  EXPECT_EQ(cvnpr::WriteMassachusettsWageFile(v).stop,
            "No employee has Massachusetts wages in the quarter; no file was written.");
  ui::Script s;
  s.on("ExportStateEOQ").expect("?PRLIM:Filename", out).press("?ExportNow").answer("NOTE...", "OK").press("?Close");
  s.run([this] {
    setting("MA");
    PRLIM.Quarter = 1;
    ExportStateEOQ();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("No employee has Massachusetts wages"));
  EXPECT_FALSE(rt::fileExists(out));
  ui::Script blank;
  blank.on("ExportStateEOQ").expect("?PRLIM:Filename", "A:\\QTRWAGE.TXT").press("?Close");
  blank.run([this] {
    setting("MA");
    PRLIM.Filename = "";
    ExportStateEOQ();
  });
  ASSERT_TRUE(blank.ok()) << blank.failure();
}

// Long folders, as a clerk's machine has them: the setting keeps 100 characters of the file's name,
// and the name is never cut to them. A file chosen in a company folder of any length is kept relative
// to it and written there whole; the Oklahoma file is proposed in the company's folder whatever its
// length; a file chosen outside it whose name does not fit is refused where it is chosen, with its
// length and the width kept, and the name before stays; a name typed into the entry is taken the same
// way. The entry shows the name whole. (Cut, the file went to another place.)
TEST_F(StateFileTest, AFileNameIsNeverCutToTheSettingsWidth) {
  testfx::LongFolder company(160), elsewhere(110);
  ASSERT_TRUE(company.ok() && elsewhere.ok());
  ASSERT_GE(company.path().size(), 160u);
  DATAPATH = company.path();
  const std::string inside = company.path() + "/Wage Files/Florida Third Quarter.txt";
  const std::string outside = elsewhere.path() + "/QTRWAGE.TXT";
  std::filesystem::create_directories(company.path() + "/Wage Files");
  const std::string typed = company.path() + "/Wage Files/Massachusetts Quarterly Wages Typed In.txt";
  struct Case {
    const char* state;
    std::string chosen;    // the file dialog's choice; "" none
    std::string typed;     // typed into the entry; "" none
    std::string shown;     // the file name the window shows then: whole
    std::string written;   // where the file is written
    std::string refusal;   // the message of a refused choice
  } cases[] = {
      {"FL", inside, "", inside, inside, ""},
      {"OK", "", "", company.path() + "/OklahomaUI.txt", company.path() + "/OklahomaUI.txt", ""},
      {"MA", outside, "", company.path() + "/" + kStored, company.path() + "/" + kStored,
       "The file " + outside + " is " + std::to_string(outside.size()) +
           " characters long, and a setting keeps at most 100 characters of its file.|Choose a file with a shorter path."},
      {"MA", "", typed, typed, typed, ""},
  };
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scoped(launcher);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    ui::Script s;
    auto on = s.on("ExportStateEOQ");
    on.type("?StateAccountNumber", "123-456");
    if (!c.chosen.empty()) on.press("?LookupFile").file(c.chosen);
    if (!c.typed.empty()) on.type("?PRLIM:Filename", c.typed);
    if (!c.refusal.empty()) on.answer("Exported File Name", "OK");
    on.expect("?PRLIM:Filename", c.shown).press("?ExportNow");
    if (std::string(c.state) == "FL") on.answer(cvnpr::kStateFileOutdatedCaption, "&Yes");
    on.answer("File Export Complete", "OK").press("?Close");
    s.run([&] {
      setting(c.state);
      ExportStateEOQ();
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_GE(fileRecords(c.written).size(), 3u) << c.written;
    if (!c.refusal.empty()) {
      ASSERT_FALSE(s.messages().empty());
      EXPECT_EQ(s.messages()[0].text, c.refusal);
    }
    ASSERT_FALSE(launcher.requests().empty());
    EXPECT_EQ(rt::nativePath(launcher.requests().back().file), c.written);
  }
  // nothing was written anywhere else: the company's folder holds the files above, nothing beside it
  std::set<std::string> beside;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(company.path()).parent_path()))
    beside.insert(e.path().filename().string());
  EXPECT_EQ(beside, (std::set<std::string>{std::filesystem::path(company.path()).filename().string()}));
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

// The list shows every entry; its Print previews them and leaves the list as it was.
TEST_F(StateFileTest, TheErrorListPrintsEveryEntry) {
  employee(2, [] { PRE.FirstName = "", PRE.SSN = 912345678; });
  setting("FL");
  cvnpr::WriteFloridaUnemploymentFile(v);
  ASSERT_EQ(cvnpr::W2ErrorQueue().Records(), 2);
  cvnpr::UseReportKit();
  GLO.PRINTPREVIEW = 1;
  ui::Script s;
  s.on("BrowseW2Errors")
      .expectRows("?List", {"1|912-34-5678|Employee First Name [Position 19 through 33]",
                            "2|912-34-5678|Social Security Number [Position 10 through 18]"})
      .press("?Print");
  s.on("PRINTPREVIEW").expect("?PageOf", "Page 1 of 1").press("?Close");   // previewed only: never a PDF
  s.on("BrowseW2Errors").press("?Close");
  s.run([] { BrowseW2Errors(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(cvnpr::W2ErrorQueue().Records(), 2);
}

TEST(StateFilePieces, CentsSsnsAndNames) {
  const std::vector<std::tuple<std::string, int, std::string, bool>> amounts = {
      {"1234.56", 11, "00000123456", true}, {"0", 6, "000000", true}, {"0.005", 6, "000001", true},
      {"-1", 6, "000000", false}, {"10000000", 6, "000000", false}};
  for (const auto& [amount, width, want, ok] : amounts) {
    Decimal d;
    ASSERT_TRUE(Decimal::parse(amount, d));
    std::string got;
    EXPECT_EQ(cvnpr::StateFileCents(d, width, got), ok) << amount;
    EXPECT_EQ(got, want) << amount;
  }
  for (long ssn : {0L, 666123456L, 900123456L, 999999999L, 123006789L, 123450000L}) EXPECT_TRUE(cvnpr::AgencyRefusesSsn(ssn)) << ssn;
  for (long ssn : {123456789L, 665999999L, 899999999L, 1010001L}) EXPECT_FALSE(cvnpr::AgencyRefusesSsn(ssn)) << ssn;
  EXPECT_EQ(cvnpr::RemoveFirstPeriod("ST. J.R."), "ST J.R.");
  EXPECT_TRUE(cvnpr::NameFitsStateFile("O'BRIEN-SMITH JR."));
  EXPECT_FALSE(cvnpr::NameFitsStateFile("M\xdcLLER"));
  EXPECT_FALSE(cvnpr::NameFitsStateFile("SMITH, JOHN"));
}

// ---- the demonstration year ----------------------------------------------------------------------

class StateFileDemo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data::resetGlobals();
    std::string error;
    built_ = testfx::DemoYearCompany(company_, error);
    error_ = error;
  }
  static void TearDownTestSuite() {
    company_.reset();
    data::resetGlobals();
  }
  void SetUp() override {
    ASSERT_TRUE(built_) << error_;
    DATAPATH = company_->folder();
    INIPATH = company_->folder();
    USERID = "ABC";
    EXECPR = 1;
    fw::access(SYS.file()).Open();
    db::set(SYS.file());
    ASSERT_TRUE(db::next(SYS.file()));
    COMPANYNAME = SYS.CompanyName.clip();
    fw::access(SYS.file()).Close();
    fw::access(PRLIM.file()).Open();
  }
  void TearDown() override { fw::access(PRLIM.file()).Close(); }
  static std::unique_ptr<testfx::Company> company_;
  static bool built_;
  static std::string error_;
};
std::unique_ptr<testfx::Company> StateFileDemo::company_;
bool StateFileDemo::built_ = false;
std::string StateFileDemo::error_;

// Each state of the demonstration year: the fourth quarter's file has a record for every employee
// whose yearly figures hold wages of the quarter, its totals are the sums of those records and of the
// yearly figures, and every record has the layout's width.
TEST_F(StateFileDemo, EachStatesFileTotalsItsEmployeesOfTheFourthQuarter) {
  struct Layout {
    const char* state;
    cvnpr::StateWageFile (*write)(const cvnpr::StateFileValues&);
    std::size_t width;
    int grossFrom, grossTo;   // in the employee records
    int totalFrom, totalTo;   // in the last total record
  };
  const std::vector<Layout> layouts = {{"FL", cvnpr::WriteFloridaUnemploymentFile, 512, 203, 213, 10, 24},
                                       {"MA", cvnpr::WriteMassachusettsWageFile, 275, 50, 63, 26, 40},
                                       {"OK", cvnpr::WriteOklahomaUnemploymentFile, 275, 64, 77, 26, 40}};
  cvnpr::StateFileValues v;
  v.contactName = "DEMO PAYROLL";
  v.stateAccountNumber = "123456";
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.state);
    db::clear(PRLIM.file());
    PRLIM.StateID = l.state, PRLIM.W2Year = cvnpr::kDemoYear, PRLIM.Quarter = 4, PRLIM.NonTaxDeductions = 12;
    PRLIM.PrintInactive = 1;
    // The quarter's wages of the state, from the yearly figures.
    Decimal want;
    long employees = 0;
    fw::access(PRPS.file()).Open();
    db::set(PRPS.file());
    while (db::next(PRPS.file()))
      if (PRPS.StateID.clip() == l.state && PRPS.EarningsYear == cvnpr::kDemoYear &&
          !(PRPS.Q4StateGrossUser.value().isZero() && PRPS.Q4UnemploymentWagesUser.value().isZero())) {
        want += PRPS.Q4StateGrossUser.value();
        ++employees;
      }
    fw::access(PRPS.file()).Close();
    const cvnpr::StateWageFile f = l.write(v);
    ASSERT_EQ(f.stop, "");
    EXPECT_FALSE(cvnpr::W2ErrorQueue().AnyRefused());
    EXPECT_GT(employees, 0);
    EXPECT_EQ(f.employees, employees);
    Decimal sum;
    for (const std::string& r : f.records) {
      EXPECT_EQ(r.size(), l.width);
      if (r[0] == 'S' || (r[0] == 'R' && r[1] == 'S')) sum += cents(at(r, l.grossFrom, l.grossTo));
    }
    const std::string& total = f.records.back();
    EXPECT_EQ(sum, want);
    EXPECT_EQ(cents(at(total, l.totalFrom, l.totalTo)), sum);
  }
}

// The smoke run writes the twelve quarterly files (three states, four quarters) into its files folder,
// here one of 102 characters or more: each whole, under its own name, in that folder. (Cut to the
// setting's 100 characters, all twelve went to one file in the folder above, each over the one before.)
TEST_F(StateFileDemo, TheSmokeRunsQuarterlyFilesGoWholeIntoAFolderOfAnyLength) {
  testfx::LongFolder files(102);
  ASSERT_TRUE(files.ok());
  ASSERT_GE(files.path().size(), 102u);
  std::set<std::string> want;
  for (const char* state : {"FL", "MA", "OK"})
    for (int q = 1; q <= 4; ++q) {
      SCOPED_TRACE(std::string(state) + " Q" + std::to_string(q));
      std::string error;
      const std::function<void()> run = cvnpr::SmokeStateWageFile(state, q, files.path(), error);
      ASSERT_TRUE(run) << error;
      ui::Script s;
      if (std::string(state) == "FL") s.answer(cvnpr::kStateFileOutdatedCaption, "&Yes");
      s.answer("File Export Complete", "OK");
      s.run(run);
      ASSERT_TRUE(s.ok()) << s.failure();
      EXPECT_EQ(s.stepsLeft(), 0u);
      want.insert(cvnpr::StateWageSmokeFileName(state, q));
    }
  std::set<std::string> written;
  for (const auto& e : std::filesystem::directory_iterator(files.path())) {
    written.insert(e.path().filename().string());
    EXPECT_GE(fileRecords(e.path().string()).size(), 3u) << e.path();
  }
  EXPECT_EQ(written, want);
  const std::filesystem::path above = std::filesystem::path(files.path()).parent_path();
  std::set<std::string> beside;
  for (const auto& e : std::filesystem::directory_iterator(above)) beside.insert(e.path().filename().string());
  EXPECT_EQ(beside, (std::set<std::string>{std::filesystem::path(files.path()).filename().string()}));
}

// Every quarter of the demonstration year, each state's file on the year's saved setting of the state
// ("Exclude Section 125 Deductions from Gross" on: the year's health insurance and HSA deductions are
// Section 125 plans), against the paychecks as a clerk adds them up: per employee, the gross pay of
// his paid checks of the quarter with the state as their tax state, less their deductions of the
// Section 125 plans (health insurance, HSA; the 401(k) stays in), and the unemployment wages of their
// lines of the state. Oklahoma's tax due is those wages at the state's
// rate to the cent; its month counts and Massachusetts' 12th-of-the-month marks are the employees paid
// in the month for the week that takes in the 12th (weekly pay periods ending on the 12th to the 18th)
// with a line in the state. The employee who left in August is in the files of the quarters he was
// paid in.
TEST_F(StateFileDemo, EveryQuarterOfEveryStateAgainstThePaychecks) {
  struct Pay {
    Decimal gross, unemployment;
    std::string employed = "000";   // the months of the quarter he was paid for the 12th in the state
  };
  // by state, quarter and SSN
  std::map<std::string, std::map<int, std::map<std::string, Pay>>> want;
  std::map<std::string, std::map<int, std::array<std::set<std::string>, 3>>> counted;
  {
    fw::OpenFiles opened({&PRE.file(), &PRTR.file(), &PRDET.file(), &PRTRD.file(), &PRD.file()});
    std::set<std::uint16_t> section125;
    db::clear(PRD.file());
    if (db::set(PRD.file()))
      while (db::next(PRD.file()))
        if (PRD.Section125 == 1) section125.insert(PRD.DedNumber);
    EXPECT_EQ(section125, (std::set<std::uint16_t>{2, 3}));
    std::map<std::uint16_t, std::string> ssn;
    db::clear(PRE.file());
    if (db::set(PRE.file()))
      while (db::next(PRE.file())) {
        char text[16];
        std::snprintf(text, sizeof text, "%09ld", long(PRE.SSN));
        ssn[PRE.EmployeeID] = text;
      }
    std::vector<PRTRANS_Record> checks;
    db::clear(PRTR.file());
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file()))
        if (PRTR.Paid == 1 && rt::year(long(PRTR.CheckDate)) == cvnpr::kDemoYear) checks.push_back(PRTR.record());
    ASSERT_GT(checks.size(), 1000u);
    for (const PRTRANS_Record& c : checks) {
      const int q = (rt::month(long(c.CheckDate)) - 1) / 3 + 1;
      const std::string who = ssn[c.EmployeeID];
      Decimal gross = c.GrossPay.value();
      db::clear(PRTRD.file());
      PRTRD.TransID = c.TransID;
      if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
        while (db::next(PRTRD.file()) && PRTRD.TransID == c.TransID)
          if (section125.count(PRTRD.DedNumber)) gross -= PRTRD.Amount.value();
      want[c.TaxState.clip()][q][who].gross += gross;
      // the month of the quarter is the month of the fiscal period paid in (the year's periods are its months)
      const int month = (c.FPPaid - 1) % 3, day = rt::day(long(c.PeriodEndDate));
      db::clear(PRDET.file());
      PRDET.TransID = c.TransID;
      if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
        while (db::next(PRDET.file()) && PRDET.TransID == c.TransID) {
          if (!PRDET.UnempState.clip().empty())
            want[PRDET.UnempState.clip()][q][who].unemployment += PRDET.StateUnempWages.value();
          if (day >= 12 && day <= 18) counted[PRDET.State.clip()][q][month].insert(who);
        }
    }
  }
  // Oklahoma's rate, from the state's setup.
  fw::access(PRS.file()).Open();
  PRS.StateID = "OK";
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  const Decimal rate = Decimal::fromDouble(PRS.UnempEmployerRate, 4);
  fw::access(PRS.file()).Close();
  CURRENTFISCALPERIOD = 12;

  cvnpr::StateFileValues v;
  v.contactName = "DEMO PAYROLL";
  v.stateAccountNumber = "123456";
  struct Layout {
    const char* state;
    cvnpr::StateWageFile (*write)(const cvnpr::StateFileValues&);
    bool florida;
    int grossFrom, grossTo, unemploymentFrom, unemploymentTo;   // 0: not carried
    bool withoutGross;   // an employee with unemployment wages and no gross is written
  };
  const std::vector<Layout> layouts = {{"FL", cvnpr::WriteFloridaUnemploymentFile, true, 203, 213, 214, 224, true},
                                       {"MA", cvnpr::WriteMassachusettsWageFile, false, 50, 63, 0, 0, false},
                                       {"OK", cvnpr::WriteOklahomaUnemploymentFile, false, 64, 77, 92, 105, true}};
  for (const Layout& l : layouts)
    for (int q = 1; q <= 4; ++q) {
      SCOPED_TRACE(std::string(l.state) + " Q" + std::to_string(q));
      // the year's saved setting of the state, on the quarter
      bool found = false;
      db::clear(PRLIM.file());
      if (db::set(PRLIM.KEYLIMITID))
        while (!found && db::next(PRLIM.file()))
          found = PRLIM.Report.clip() == cvnpr::kQuarterEndReport && PRLIM.StateFederal.clip() == "S" &&
                  PRLIM.StateID.clip() == l.state;
      ASSERT_TRUE(found);
      EXPECT_EQ(PRLIM.WCReportType, 1);
      EXPECT_EQ(PRLIM.W2Year, cvnpr::kDemoYear);
      PRLIM.Quarter = static_cast<std::uint8_t>(q);
      const cvnpr::StateWageFile f = l.write(v);
      ASSERT_EQ(f.stop, "");
      for (const cvnpr::W2ErrorEntry& e : cvnpr::W2ErrorQueue().Rows()) {
        EXPECT_FALSE(e.refused) << e.REFERENCE;
        EXPECT_EQ(e.REFERENCE.find("Gross Wages"), std::string::npos) << e.ERRORDESCRIPTION;
      }
      std::map<std::string, Pay> expected;
      for (const auto& [who, pay] : want[l.state][q])
        if (!pay.gross.isZero() || (l.withoutGross && !pay.unemployment.isZero())) expected[who] = pay;
      for (int m = 0; m < 3; ++m)
        for (const std::string& who : counted[l.state][q][m])
          if (expected.count(who)) expected[who].employed[m] = '1';
      std::map<std::string, Pay> written;
      Decimal unemployment;
      for (const std::string& r : f.records)
        if (l.florida ? r.compare(0, 2, "RS") == 0 : r[0] == 'S') {
          Pay& p = written[at(r, l.florida ? 10 : 2, l.florida ? 18 : 10)];
          p.gross = cents(at(r, l.grossFrom, l.grossTo));
          if (l.unemploymentFrom) p.unemployment = cents(at(r, l.unemploymentFrom, l.unemploymentTo));
          if (std::string(l.state) == "MA") p.employed = at(r, 212, 214);
          if (std::string(l.state) == "OK") { EXPECT_EQ(at(r, 50, 63), at(r, 64, 77)); }
          unemployment += p.unemployment;
        }
      // the review's figure of the Florida file of the fourth quarter (57,869.11 with the plans left in)
      if (std::string(l.state) == "FL" && q == 4) {
        Decimal gross;
        for (const auto& [who, pay] : written) gross += pay.gross;
        EXPECT_EQ(gross, testfx::decimal("54899.11"));
      }
      ASSERT_EQ(written.size(), expected.size());
      for (const auto& [who, pay] : expected) {
        ASSERT_TRUE(written.count(who)) << who;
        EXPECT_EQ(written[who].gross, pay.gross) << who;
        if (l.unemploymentFrom) { EXPECT_EQ(written[who].unemployment, pay.unemployment) << who; }
        if (std::string(l.state) == "MA") { EXPECT_EQ(written[who].employed, pay.employed) << who; }
      }
      if (std::string(l.state) == "OK") {
        const std::string& t = f.records[f.records.size() - 2];
        EXPECT_EQ(cents(at(t, 55, 68)), unemployment);
        EXPECT_EQ(cents(at(t, 88, 100)), (unemployment * rate / Decimal(100)).round(2));
        for (int m = 0; m < 3; ++m)
          EXPECT_EQ(std::stol(at(t, 227 + 7 * m, 233 + 7 * m)), static_cast<long>(counted["OK"][q][m].size())) << m;
      }
    }
}

// The two 275-character files of the demonstration year's fourth quarter, field by field: the
// transmitter (A) and employer (E) records against the company's setup as entered (federal EIN
// 61-2345678, "Bluegrass Demo Builders, Inc.", 1200 River Road, Louisville KY 40206; Massachusetts'
// DUA account 1234-5678, Oklahoma's typed in the window), each employee record against the employee's
// yearly figures, and the total (T) and final (F) records against the sums of the employee records.
TEST_F(StateFileDemo, TheTwoIcesaFilesStandFieldByFieldOnTheDemonstrationYear) {
  using Place = std::tuple<int, int, std::string>;
  const std::string year = std::to_string(cvnpr::kDemoYear);
  const std::string company = rt::pad("BLUEGRASS DEMO BUILDERS, INC.", 50);
  const std::vector<Place> transmitter = {
      {1, 1, "A"}, {2, 5, year}, {6, 14, "612345678"}, {15, 18, "UTAX"}, {19, 23, "     "}, {24, 73, company},
      {74, 113, rt::pad("1200 RIVER ROAD", 40)}, {114, 138, rt::pad("LOUISVILLE", 25)}, {139, 140, "KY"},
      {154, 158, "40206"}, {159, 163, "     "}, {164, 193, rt::pad("DEMO PAYROLL", 30)},
      {194, 207, rt::pad("5025550100", 14)}};
  struct Layout {
    const char* state;
    cvnpr::StateWageFile (*write)(const cvnpr::StateFileValues&);
    std::vector<Place> employer;
    std::vector<Place> employee;   // the same in every employee record
    bool capitals;                 // names in capitals
    const char* code;
    int unemploymentFrom, unemploymentTo, unemploymentTotalFrom, unemploymentTotalTo;   // 0: not carried
  };
  const std::vector<Layout> layouts = {
      {"MA", cvnpr::WriteMassachusettsWageFile,
       {{1, 1, "E"}, {2, 5, year}, {6, 14, "612345678"}, {24, 73, company}, {114, 138, rt::pad("LOUISVILLE", 25)},
        {139, 140, "KY"}, {149, 158, "     40206"}, {167, 172, "UTAX25"}, {173, 187, rt::pad("12345678", 15)},
        {188, 190, "120"}},
       {{1, 1, "S"}, {44, 49, "25    "}, {130, 131, "00"}, {143, 146, "UTAX"}}, true,
       "25", 0, 0, 0, 0},
      {"OK", cvnpr::WriteOklahomaUnemploymentFile,
       {{1, 1, "E"}, {2, 5, year}, {6, 14, "612345678"}, {24, 63, rt::pad("Bluegrass Demo Builders, Inc.", 40)},
        {167, 172, "UTAX40"}, {173, 187, rt::pad("123456", 15)}, {188, 189, "12"}, {190, 190, "0"}},
       {{1, 1, "S"}, {44, 45, "40"}, {143, 161, "UTAX" + rt::pad("123456", 15)}, {215, 220, "12" + year}}, false,
       "40", 92, 105, 55, 68}};
  cvnpr::StateFileValues v;
  v.contactName = "DEMO PAYROLL";
  v.contactPhone = "(502) 555-0100";
  v.stateAccountNumber = "123-456";
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.state);
    db::clear(PRLIM.file());
    PRLIM.StateID = l.state, PRLIM.W2Year = cvnpr::kDemoYear, PRLIM.Quarter = 4, PRLIM.NonTaxDeductions = 12;
    PRLIM.PrintInactive = 1;
    // Each employee's quarter from his yearly figures, by SSN.
    std::map<std::string, std::pair<Decimal, Decimal>> quarter;
    std::map<std::string, std::string> names;   // last (20), first (12), middle initial
    fw::access(PRPS.file()).Open();
    fw::access(PRE.file()).Open();
    db::set(PRPS.file());
    while (db::next(PRPS.file()))
      if (PRPS.StateID.clip() == l.state && PRPS.EarningsYear == cvnpr::kDemoYear) {
        PRE.EmployeeID = PRPS.EmployeeID;
        ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
        char ssn[16];
        std::snprintf(ssn, sizeof ssn, "%09ld", long(PRE.SSN));
        quarter[ssn] = {PRPS.Q4StateGrossUser.value(), PRPS.Q4UnemploymentWagesUser.value()};
        const std::string last = PRE.LastName.clip(), first = PRE.FirstName.clip(), middle = PRE.Middle.clip();
        const std::string name = rt::pad(last, 20) + rt::pad(first.substr(0, 12), 12) + (middle.empty() ? " " : middle.substr(0, 1));
        names[ssn] = l.capitals ? rt::upper(name) : name;
      }
    fw::access(PRE.file()).Close();
    fw::access(PRPS.file()).Close();

    const cvnpr::StateWageFile f = l.write(v);
    ASSERT_EQ(f.stop, "");
    ASSERT_GE(f.records.size(), 5u);
    std::string kinds;
    for (const std::string& r : f.records) {
      ASSERT_EQ(r.size(), 275u);
      kinds += r[0];
    }
    EXPECT_EQ(kinds, "AE" + std::string(f.records.size() - 4, 'S') + "TF");
    for (const auto& [from, to, want] : transmitter) EXPECT_EQ(at(f.records[0], from, to), want) << "A " << from << "-" << to;
    for (const auto& [from, to, want] : l.employer) EXPECT_EQ(at(f.records[1], from, to), want) << "E " << from << "-" << to;

    Decimal gross, unemployment;
    for (std::size_t i = 2; i + 2 < f.records.size(); ++i) {
      const std::string& s = f.records[i];
      const std::string ssn = at(s, 2, 10);
      ASSERT_TRUE(quarter.count(ssn)) << ssn;
      EXPECT_EQ(at(s, 44, 45), l.code);
      EXPECT_EQ(at(s, 11, 43), names[ssn]);
      for (const auto& [from, to, want] : l.employee) EXPECT_EQ(at(s, from, to), want) << "S " << from << "-" << to;
      const int grossFrom = l.unemploymentFrom ? 64 : 50, grossTo = l.unemploymentFrom ? 77 : 63;
      EXPECT_EQ(cents(at(s, grossFrom, grossTo)), quarter[ssn].first) << ssn;
      gross += quarter[ssn].first;
      if (l.unemploymentFrom) {
        EXPECT_EQ(cents(at(s, l.unemploymentFrom, l.unemploymentTo)), quarter[ssn].second) << ssn;
        unemployment += quarter[ssn].second;
      }
    }
    const long employees = static_cast<long>(f.records.size()) - 4;
    char count7[8], count10[11];
    std::snprintf(count7, sizeof count7, "%07ld", employees);
    std::snprintf(count10, sizeof count10, "%010ld", employees);
    const std::string &t = f.records[f.records.size() - 2], &fin = f.records.back();
    EXPECT_EQ(at(t, 1, 12), std::string("T") + count7 + "UTAX");
    EXPECT_EQ(cents(at(t, 13, 26)), gross);
    if (l.unemploymentFrom) { EXPECT_EQ(cents(at(t, l.unemploymentTotalFrom, l.unemploymentTotalTo)), unemployment); }
    EXPECT_EQ(at(fin, 1, 25), std::string("F") + count10 + "0000000001UTAX");
    EXPECT_EQ(cents(at(fin, 26, 40)), gross);
    EXPECT_EQ(at(fin, 41, 275), std::string(235, ' '));
  }
}

}  // namespace
