// The states' figures the program carries as files (cvnpr/setup/states/<year>/<state>.txt, compiled
// in): every file reads, the withholding figures are those the demonstration year has always used,
// every state has its unemployment wage base of 2026 or says it has none, and a damaged file is
// refused by its name and line and adds nothing to the company.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/setup/new_company.h"
#include "cvnpr/setup/published_year.h"
#include "cvnpr/setup/state_programs.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/gross/employer.h"
#include "platform/gross/residence.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "tests/fixtures/company.h"

namespace {

std::string carriedTablesOf(const char* state) {
  const cvnpr::PublishedState* s = cvnpr::PublishedStateOf(state, 2026);
  return s ? s->tables : "(none)";
}

// Every compiled file reads; one file a state (the fifty and the District), each with its year's
// unemployment wage base or "unknown".
TEST(CarriedStates, EveryFileReadsAndEachStateHasOne) {
  std::set<std::string> states;
  for (std::size_t i = 0; i < cvnpr::kCarriedStateTextCount; ++i) {
    if (std::string(cvnpr::kCarriedStateTexts[i].name).ends_with(".locals.txt")) continue;   // a state's localities
    cvnpr::CarriedStateFile f;
    std::string error;
    EXPECT_TRUE(cvnpr::ReadCarriedStateFile(cvnpr::kCarriedStateTexts[i].name, cvnpr::kCarriedStateTexts[i].text, f, error))
        << error;
    EXPECT_EQ(f.year, 2026) << f.name;
    EXPECT_TRUE(states.insert(f.state).second) << f.name;
  }
  EXPECT_EQ(states.size(), 52u);   // the 50 states, the District and Ontario
  for (const char* s : {"AL", "CA", "DC", "KY", "NY", "WY", "ON"}) EXPECT_TRUE(states.count(s)) << s;
}

// Each carried insurance program prints on the stub by a name of its own that fits its six characters
// (Delaware's two, "DE PL" and "DE PL Par", were both "DE PL" cut to them).
TEST(CarriedStates, EachProgramHasAStubNameOfItsOwn) {
  std::map<std::string, std::string> byName;   // stub name: the program
  for (std::size_t i = 0; i < cvnpr::kCarriedStateTextCount; ++i) {
    if (std::string(cvnpr::kCarriedStateTexts[i].name).ends_with(".locals.txt")) continue;
    cvnpr::CarriedStateFile f;
    std::string error;
    ASSERT_TRUE(cvnpr::ReadCarriedStateFile(cvnpr::kCarriedStateTexts[i].name, cvnpr::kCarriedStateTexts[i].text, f, error));
    for (const cvnpr::CarriedProgram& p : f.programs) {
      const std::string stub = cvnpr::CarriedProgramStubName(f.state, p.code);
      EXPECT_FALSE(stub.empty()) << f.state << " " << p.code;
      EXPECT_LE(stub.size(), 6u) << f.state << " " << p.code;
      const auto [at, added] = byName.emplace(rt::upper(stub), f.state + " " + p.code);
      EXPECT_TRUE(added) << stub << ": " << at->second << " and " << f.state << " " << p.code;
    }
  }
  EXPECT_EQ(byName.at("DE PML"), "DE DE PL");
  EXPECT_EQ(byName.at("DE PPL"), "DE DE PL Par");
}

// Every file the program carries (the states' and their localities') is taken whole or not at all: cut
// after any of its lines it is refused, naming the file and the row it ends with; cut anywhere inside
// New Jersey's (its wage base 171100 cut to 1711, a program's row to its first fields) it is refused
// too. Only the whole text, with or without its last new line, is read.
TEST(CarriedFiles, EveryFileIsTakenWholeOrNotAtAll) {
  auto read = [](const std::string& name, const std::string& text, std::string& error) {
    if (name.ends_with(".locals.txt")) {
      cvnpr::CarriedLocalityFile f;
      return cvnpr::ReadCarriedLocalityFile(name, text, f, error);
    }
    cvnpr::CarriedStateFile f;
    return cvnpr::ReadCarriedStateFile(name, text, f, error);
  };
  std::size_t files = 0;
  for (std::size_t i = 0; i < cvnpr::kCarriedStateTextCount; ++i) {
    const std::string name = cvnpr::kCarriedStateTexts[i].name, whole = cvnpr::kCarriedStateTexts[i].text;
    SCOPED_TRACE(name);
    ++files;
    std::string error;
    ASSERT_TRUE(read(name, whole, error)) << error;
    // cut after each line but the last: named by the last row it keeps (comments and blank lines aside)
    int line = 0, lastRow = 0;
    for (std::size_t at = whole.find('\n'); at + 1 < whole.size(); at = whole.find('\n', at + 1)) {
      ++line;
      const std::size_t start = whole.rfind('\n', at - 1) == std::string::npos ? 0 : whole.rfind('\n', at - 1) + 1;
      const std::string row = whole.substr(start, at - start);
      if (!row.empty() && row[0] != '#') lastRow = line;
      if (lastRow == 0) continue;   // no row yet: refused for its missing first row
      EXPECT_FALSE(read(name, whole.substr(0, at + 1), error)) << "cut after line " << line;
      EXPECT_EQ(error.rfind(name + ", line " + std::to_string(lastRow) + ": the file ends with this row", 0), 0u)
          << "cut after line " << line << ": " << error;
    }
  }
  EXPECT_EQ(files, 63u);   // 52 states' files and 11 of localities
  const std::string nj = [] {
    for (std::size_t i = 0; i < cvnpr::kCarriedStateTextCount; ++i)
      if (std::string(cvnpr::kCarriedStateTexts[i].name) == "states/2026/NJ.txt") return std::string(cvnpr::kCarriedStateTexts[i].text);
    return std::string();
  }();
  ASSERT_NE(nj.find("WageBase=171100 |"), std::string::npos);
  for (std::size_t cut = 0; cut + 1 < nj.size(); ++cut) {
    std::string error;
    EXPECT_FALSE(read("states/2026/NJ.txt", nj.substr(0, cut), error)) << "cut after " << cut << " characters";
  }
  std::string error;
  EXPECT_TRUE(read("states/2026/NJ.txt", nj.substr(0, nj.size() - 1), error)) << error;
}

// The withholding figures, as the publications give them and the demonstration year's checks use them.
TEST(CarriedStates, TheFiguresOf2026AreThePublishedOnes) {
  EXPECT_EQ(carriedTablesOf("KY"),
            "PRTAXTBL TableID=11 | StateID=KY | TableName=Kentucky | StDedAmt=3360\n"
            "PRTAXITM TableID=11 | Minimum=0 | Rate=3.5\n");
  EXPECT_EQ(carriedTablesOf("MA"),
            "PRTAXTBL TableID=21 | StateID=MA | TableName=Massachusetts | Exemption1=4400 | Exemption2=1000 | Exemption3=1000\n"
            "PRTAXITM TableID=21 | Minimum=0 | Rate=5\n"
            "PRTAXITM TableID=21 | Minimum=1107750 | Rate=9 | BaseTax=55387.5\n"
            "PRTAXITM TableID=21 | Minimum=0 | Rate=0 | Amount=2400 | Type=140\n"
            "PRTAXITM TableID=21 | Minimum=0 | Rate=0 | Amount=2200 | Type=141\n"
            "PRTAXITM TableID=21 | Minimum=0 | Rate=0 | Amount=8000 | Type=142\n");
  EXPECT_EQ(carriedTablesOf("OK"),
            "PRTAXTBL TableID=31 | StateID=OK | TableName=Single | Exemption1=1000\n"
            "PRTAXTBL TableID=32 | StateID=OK | TableName=Married | Exemption1=1000\n"
            "PRTAXITM TableID=31 | Minimum=0 | Rate=0\n"
            "PRTAXITM TableID=31 | Minimum=10100 | Rate=2.5\n"
            "PRTAXITM TableID=31 | Minimum=11250 | Rate=3.5\n"
            "PRTAXITM TableID=31 | Minimum=13550 | Rate=4.5\n"
            "PRTAXITM TableID=32 | Minimum=0 | Rate=0\n"
            "PRTAXITM TableID=32 | Minimum=20200 | Rate=2.5\n"
            "PRTAXITM TableID=32 | Minimum=22500 | Rate=3.5\n"
            "PRTAXITM TableID=32 | Minimum=27100 | Rate=4.5\n");
  const cvnpr::PublishedState* ky = cvnpr::PublishedStateOf("ky", 2026);
  ASSERT_NE(ky, nullptr);
  EXPECT_TRUE(ky->incomeTax);
  EXPECT_EQ(std::string(ky->source), "Kentucky Department of Revenue, withholding formula 2026");
  EXPECT_EQ(std::string(ky->options),
            "StateName=Kentucky | Tax=1 | TaxBase=G | StandardDed=A | Exemptions=G | Cumulative=1 | UnempWageLimit=12000 | "
            "Reciprocal=IL IN MI OH VA WV WI | NonresidentForm=42A809 | ResidentWages=A | UnempOtherStates=Y");
  EXPECT_EQ(std::string(cvnpr::PublishedStateOf("MA", 2026)->source), "Massachusetts Department of Revenue, Circular M 2026");
  EXPECT_EQ(std::string(cvnpr::PublishedStateOf("OK", 2026)->source), "Oklahoma Tax Commission, Packet OW-2 2026");
  // the states carried with their setup: those withholding (Ontario a province), nine taxing no wages
  std::set<std::string> carried, withholding;
  for (const cvnpr::PublishedState* s : cvnpr::PublishedStates(2026)) {
    carried.insert(s->id);
    if (s->incomeTax) withholding.insert(s->id);
  }
  EXPECT_EQ(withholding, (std::set<std::string>{"AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "GA", "HI", "IA", "ID", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MS", "MT", "NC", "ND", "NE", "NJ", "NM", "NY", "OH", "OK", "ON", "OR", "PA", "RI", "SC", "UT", "VA", "VT", "WI", "WV"}));
  EXPECT_EQ(carried, (std::set<std::string>{"AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "HI", "IA", "ID", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM", "NV", "NY", "OH", "OK", "ON", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VA", "VT", "WA", "WI", "WV", "WY"}));
  EXPECT_EQ(cvnpr::PublishedStateOf("KY", 2025), nullptr);
  // a state without income tax whose row names no wage base takes the file's
  EXPECT_EQ(std::string(cvnpr::PublishedStateOf("AK", 2026)->options),
            "StateName=Alaska | Tax=0 | TaxBase=G | UnempWageLimit=54200 | UnempEmployeeRate=0.5 | UnempWageLimitE=54200 | "
            "UnempOtherStates=Y");
  // the worker's unemployment of the three states that take it: New Jersey's within its base and named
  // on the W-2, Pennsylvania's on all wages (a rule of its own, never a missing limit)
  EXPECT_EQ(cvnpr::PublishedUnemploymentFields("NJ", 2026),
            "UnempWageLimit=44800 | UnempEmployeeRate=0.425 | UnempWageLimitE=44800 | UnempBox14=UI/WF/SWF | "
            "UnempOtherStates=Y");
  EXPECT_EQ(cvnpr::PublishedUnemploymentFields("PA", 2026), "UnempWageLimit=10000 | UnempEmployeeRate=0.07 | UnempNoLimitE=1 | UnempOtherStates=Y");
  EXPECT_EQ(cvnpr::PublishedUnemploymentFields("KY", 2026), "UnempWageLimit=12000 | UnempOtherStates=Y");
  // the wage bases: found for every state, with income tax or without; not found for the province
  EXPECT_EQ(cvnpr::PublishedUnemploymentWageBase("CA", 2026), "7000");
  EXPECT_EQ(cvnpr::PublishedUnemploymentWageBase("CO", 2026), "30600");
  EXPECT_EQ(cvnpr::PublishedUnemploymentWageBase("OK", 2026), "25000");
  EXPECT_EQ(cvnpr::PublishedUnemploymentWageBase("NY", 2026), "17600");
  EXPECT_EQ(cvnpr::PublishedUnemploymentWageBase("TX", 2026), "9000");
  EXPECT_EQ(cvnpr::PublishedUnemploymentWageBase("WA", 2026), "78200");
  EXPECT_EQ(std::string(cvnpr::PublishedStateOf("WA", 2026)->options), "StateName=Washington | Tax=0 | TaxBase=G | UnempWageLimit=78200 | UnempOtherStates=Y");
  EXPECT_EQ(cvnpr::PublishedUnemploymentWageBase("ON", 2026), "");
  for (const cvnpr::PublishedState* s : cvnpr::PublishedStates(2026))
    if (std::string(s->id) != "ON") EXPECT_NE(cvnpr::PublishedUnemploymentWageBase(s->id, 2026), "") << s->id;
}

// A damaged file, or one of an unknown year, is refused with its name and the line: a file cut short
// (its END row missing or not counting the rows above it) and a figure the setup forms would refuse
// (a rate above 100 or below 0, an amount below 0, a number wider or finer than its field) too.
TEST(CarriedStates, ADamagedFileIsRefusedByNameAndLine) {
  const std::string good =
      "STATE State=KY | Year=2027 | Publication=Kentucky Department of Revenue, withholding formula | Edition=2027\n"
      "PRSTATE StateName=Kentucky | Tax=1 | TaxBase=G | UnempWageLimit=12500\n"
      "UNEMPLOYMENT WageBase=12500\n"
      "PRTAXTBL TableID=11 | StateID=KY | TableName=Kentucky | StDedAmt=3400\n"
      "PRTAXITM TableID=11 | Minimum=0 | Rate=3.25\n"
      "PROGRAM Code=KY TDI | Name=Kentucky Test Disability | Kind=D | EmployeeRate=0.19 | EmployerMinimum=10\n"
      "END Rows=6\n";
  cvnpr::CarriedStateFile f;
  std::string error;
  ASSERT_TRUE(cvnpr::ReadCarriedStateFile("states/2027/KY.txt", good, f, error)) << error;
  EXPECT_EQ(f.year, 2027);
  EXPECT_EQ(f.wageBase, "12500");
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  auto replace = [&](const std::string& from, const std::string& to, std::string t = {}) {
    if (t.empty()) t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  const Case cases[] = {
      {"states/2027/KY.txt", replace("Rate=3.25", "Rate=3,25"), "states/2027/KY.txt, line 5: Rate is not a number"},
      {"states/2027/KY.txt", replace("Rate=3.25", "Rat=3.25"), "states/2027/KY.txt, line 5: PRTAXITM has no field Rat"},
      {"states/2027/KY.txt", replace("PRTAXITM TableID=11", "PRTAXITM TableID=12"), "line 5: the line's table 12 is not"},
      {"states/2027/KY.txt", replace("PRTAXITM", "PRTAXLINE"), "line 5: \"PRTAXLINE\" is not a row"},
      {"states/2027/KY.txt", replace("StDedAmt=3400", "StDedAmt"), "line 4: \"StDedAmt\" is not Name=value"},
      {"states/2027/KY.txt", replace("StateID=KY", "StateID=OH"), "line 4: the table is not of KY"},
      {"states/2027/KY.txt", replace("UnempWageLimit=12500", "UnempWageLimit=12000"), "states/2027/KY.txt: PRSTATE's UnempWageLimit"},
      {"states/2027/KY.txt", replace("END Rows=6", "END Rows=5", replace("UNEMPLOYMENT WageBase=12500\n", "")),
       "states/2027/KY.txt: the file has no UNEMPLOYMENT row"},
      {"states/2027/KY.txt", good.substr(0, good.find("PRTAXTBL")) + "END Rows=3\n", "without its tables"},
      {"states/2027/KY.txt", replace("Year=2027", "Year=2028"), "line 1: the year \"2028\" is not the year of its folder, 2027"},
      {"states/2027/KY.txt", replace("Year=2027", "Year=twenty"), "line 1: the year \"twenty\""},
      {"states/20x7/KY.txt", good, "states/20x7/KY.txt: the folder \"20x7\" is not a year"},
      {"states/2027/OH.txt", good, "line 1: the file is named for OH but holds \"KY\""},
      {"states/2027/KY.txt", "# only a note\nPRTAXITM TableID=11 | Minimum=0 | Rate=3\nEND Rows=1\n",
       "line 2: the first row is not the STATE row"},
      {"states/2027/KY.txt", replace("Tax=1 | ", "Tax=1\x01 | "), "line 2: the row holds a character that is not text"},
      {"states/2027/KY.txt", replace("Edition=2027", "Edition=2027 | Effective=2027-02-30"), "line 1: Effective \"2027-02-30\" is not a day"},
      {"states/2027/KY.txt", replace("Edition=2027", "Edition=2027 | Effective=June 1, 2027"), "line 1: Effective \"June 1, 2027\""},
      {"states/2027/KY.txt", replace("Edition=2027", "Edition=2027 | Effective=2028-01-01"), "of 2027 or the year before"},
      // a name given twice in a row: its second value would be passed over
      {"states/2027/KY.txt", replace("UNEMPLOYMENT WageBase=12500", "UNEMPLOYMENT WageBase=12500 | OtherStates=Y | OtherStates=N"),
       "states/2027/KY.txt, line 3: OtherStates is given twice in the UNEMPLOYMENT row"},
      {"states/2027/KY.txt", replace("Edition=2027", "Edition=2027 | edition=2028"), "line 1: edition is given twice in the STATE row"},
      {"states/2027/KY.txt", replace("Rate=3.25", "Rate=3.25 | Rate=3"), "line 5: Rate is given twice in the PRTAXITM row"},
      // cut short after a line, or inside its END row, or with a row after it
      {"states/2027/KY.txt", good.substr(0, good.find("PROGRAM")),
       "states/2027/KY.txt, line 5: the file ends with this row (\"PRTAXITM TableID=11 | Minimum=0 | Rate=3.25\"), "
       "without its last row \"END Rows=<the rows above it>\": it is not whole"},
      {"states/2027/KY.txt", good.substr(0, good.find("StDedAmt=34")), "line 4: the file ends with this row"},
      {"states/2027/KY.txt", replace("END Rows=6", "END Rows="), "line 7: END Rows=, but the file holds 6 rows above it"},
      {"states/2027/KY.txt", replace("END Rows=6", "END Row"), "line 7: the END row does not count the rows above it"},
      {"states/2027/KY.txt", good + "# a note after the end\nUNEMPLOYMENT WageBase=12500\n", "line 9: the file ends with this row"},
      {"states/2027/KY.txt", replace("END Rows=6", "END Rows=7", replace("UNEMPLOYMENT", "END Rows=2\nUNEMPLOYMENT")),
       "line 3: an END row above the file's last row"},
      // figures the forms refuse, never cut or clamped
      {"states/2027/KY.txt", replace("Rate=3.25", "Rate=150"), "line 5: The line's Rate (150 percent) cannot be more than 100 percent."},
      {"states/2027/KY.txt", replace("Minimum=0", "Minimum=-5"), "line 5: The line's Minimum cannot be less than 0."},
      {"states/2027/KY.txt", replace("Minimum=0", "Minimum=1000000000"), "line 5: Minimum 1000000000 lies outside what its field holds"},
      {"states/2027/KY.txt", replace("Minimum=0", "Minimum=0.5"), "line 5: Minimum 0.5 has more decimal places than the whole number"},
      {"states/2027/KY.txt", replace("StDedAmt=3400", "StDedAmt=-3400"), "line 4: The Annual Amount of the standard deduction cannot be less than 0."},
      {"states/2027/KY.txt", replace("StDedAmt=3400", "StDedAmt=3400.555"), "line 4: StDedAmt 3400.555 has more decimal places than the 2 places"},
      {"states/2027/KY.txt", replace("WageBase=12500", "WageBase=100000000000000000000"),
       "line 3: WageBase: UnempWageLimit 100000000000000000000 lies outside what its field holds: it must lie between "
       "-9999999999999.99 and 9999999999999.99"},
      {"states/2027/KY.txt", replace("TaxBase=G", "TaxBase=G | FUTACredit=540"), "line 2: The Federal Unemployment Credit (540 percent)"},
      // the worker's unemployment: the UNEMPLOYMENT row's, its rate with the wages it is figured on
      {"states/2027/KY.txt", replace("TaxBase=G", "TaxBase=G | UnempEmployeeRate=0.1"),
       "line 2: UnempEmployeeRate on the PRSTATE row: the worker's unemployment rate is the UNEMPLOYMENT row's"},
      {"states/2027/KY.txt", replace("WageBase=12500", "WageBase=12500 | EmployeeRate=0.1"),
       "line 3: an EmployeeRate without its EmployeeWageBase (a number, or \"none\": all wages)"},
      {"states/2027/KY.txt", replace("WageBase=12500", "WageBase=12500 | EmployeeRate=0.1 | EmployeeWageBase=all"),
       "line 3: EmployeeWageBase is neither a number nor \"none\""},
      {"states/2027/KY.txt", replace("WageBase=12500", "WageBase=12500 | Box14=UI"),
       "line 3: an employee wage base or box 14 label without an EmployeeRate"},
      {"states/2027/KY.txt", replace("WageBase=12500", "WageBase=12500 | EmployeeRates=0.1"),
       "line 3: \"EmployeeRates\" is none of the UNEMPLOYMENT row's"},
      {"states/2027/KY.txt", replace("WageBase=12500", "WageBase=12500 | EmployeeRate=125 | EmployeeWageBase=none"),
       "line 3: The unemployment Employee Rate (125 percent)"},
      {"states/2027/KY.txt", replace("WageBase=12500", "WageBase=12500 | EmployeeRate=0.1 | EmployeeWageBase=1 | Box14=A LABEL TOO LONG"),
       "line 3: UnempBox14 takes at most 12 characters"},
      // the wage base's rule: Y or N on the UNEMPLOYMENT row, never on the PRSTATE row
      {"states/2027/KY.txt", replace("WageBase=12500", "WageBase=12500 | OtherStates=yes"),
       "line 3: OtherStates is neither Y (the wages paid in other states count) nor N (the state's own only)"},
      {"states/2027/KY.txt", replace("TaxBase=G", "TaxBase=G | UnempOtherStates=Y"),
       "line 2: UnempOtherStates on the PRSTATE row: the wage base's rule is the UNEMPLOYMENT row's OtherStates"},
      {"states/2027/KY.txt", replace("EmployeeRate=0.19", "EmployeeRate=-0.19"),
       "line 6: the program KY TDI: its Employee Rate -0.19 is not a percent from 0 to 100"},
      {"states/2027/KY.txt", replace("EmployeeRate=0.19", "EmployeeRate=0.19 | EmployerRate=150"),
       "line 6: the program KY TDI: its Employer Rate 150 is not a percent from 0 to 100"},
      {"states/2027/KY.txt", replace("EmployerMinimum=10", "EmployerMinimum=2.5"), "line 6: EmployerMinimum 2.5 has more decimal places"},
      {"states/2027/KY.txt",
       replace("Name=Kentucky Test Disability", "Name=Kentucky Temporary Disability Insurance Program of the Commonwealth"),
       "line 6: Name takes at most 60 characters"},
      {"states/2027/KY.txt", replace("Name=Kentucky Test Disability", "Name=Kentucky Test Disability | Coverage=W"),
       "line 6: the program KY TDI: its Coverage \"W\" is neither blank"},
      {"states/2027/KY.txt", replace("Name=Kentucky Test Disability", "Name=Kentucky Test Disability | StubName=KYTDI12"),
       "line 6: StubName takes at most 6 characters"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(cvnpr::ReadCarriedStateFile(c.name, c.text, f, error)) << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// Each state's rule for its unemployment wage base is carried with its wage base, quoted with its source:
// the wages the employer paid the employee under another state's law earlier in the year count in every
// state's base but Minnesota's (DEED's employer handbook), Iowa's (Iowa Administrative Code
// 871-23.6(3)), Montana's (ARM 24.40.1605(3)), Maryland's (Labor and Employment 8-607(b)(1)) and
// Louisiana's; the rule reaches a new company's rows and,
// through posting, the rows of a company from before it was carried.
TEST(CarriedStates, EveryStatesUnemploymentBaseRuleIsCarried) {
  for (const cvnpr::PublishedState* s : cvnpr::PublishedStates(2026)) {
    const std::string id = s->id;
    if (id == "ON") continue;
    const std::string expected = id == "MN" || id == "LA" || id == "IA" || id == "MT" || id == "MD" ? "N" : "Y";
    EXPECT_EQ(cvnpr::CarriedUnemploymentRule(id, 2026), expected) << id;
    EXPECT_NE(std::string(s->options).find("UnempOtherStates=" + expected), std::string::npos) << id;
  }
  EXPECT_EQ(cvnpr::CarriedUnemploymentRule("CA", 2025), "");
  EXPECT_EQ(cvnpr::CarriedUnemploymentRule("ON", 2026), "");
  // posting takes it for a row without its own (the rule handed to it when the program starts)
  PRS.UnempOtherStates = "";
  EXPECT_EQ(suite::pay::unemploymentBaseRule("MN", 2026), "N");
  EXPECT_EQ(suite::pay::unemploymentBaseRule("NY", 2026), "Y");
  EXPECT_EQ(suite::pay::unemploymentBaseRule("NY", 2025), "");
  PRS.UnempOtherStates = "N";
  EXPECT_EQ(suite::pay::unemploymentBaseRule("NY", 2026), "N");
  PRS.UnempOtherStates = "";
}

// The day carried figures take effect is the file's: 1 January of the year unless its STATE row says
// otherwise. A year whose tables changed carries each edition from its day (Georgia's 2026 tables from 1
// January and 11 May, Utah's schedules from 1 January and 1 June, Idaho's from 1 January and 23 July,
// Ohio's from 1 January and 1 August): the first edition's tables are in force from the start, a later
// one's keep its day.
TEST(CarriedStates, EachEditionFromItsDay) {
  const struct {
    const char* state;
    std::vector<long> days;
  } cases[] = {{"KY", {rt::date(1, 1, 2026)}},
               {"GA", {rt::date(1, 1, 2026), rt::date(5, 11, 2026)}},
               {"UT", {rt::date(1, 1, 2026), rt::date(6, 1, 2026)}},
               {"ID", {rt::date(1, 1, 2026), rt::date(7, 23, 2026)}},
               {"OH", {rt::date(1, 1, 2026), rt::date(8, 1, 2026)}}};
  for (const auto& c : cases) {
    std::string error;
    const cvnpr::CarriedStateFile* f = cvnpr::CarriedStateOf(c.state, 2026, error);
    ASSERT_NE(f, nullptr) << c.state << ": " << error;
    std::vector<long> days;
    for (const cvnpr::CarriedEdition& e : f->editions) days.push_back(e.effective);
    EXPECT_EQ(days, c.days) << c.state;
    EXPECT_EQ(cvnpr::CarriedStateEffectiveDate(c.state, 2026), c.days.front()) << c.state;
  }
  EXPECT_EQ(carriedTablesOf("OH"),
            "PRTAXTBL TableID=142 | StateID=OH | TableName=Ohio | Exemption1=650\n"
            "PRTAXITM TableID=142 | Minimum=0 | Rate=1.775\n"
            "PRTAXITM TableID=142 | Minimum=26050 | Rate=2.99 | BaseTax=462.39\n"
            "PRTAXITM TableID=142 | Minimum=100000 | Rate=3.64 | BaseTax=2673.50\n"
            "PRTAXTBL TableID=143 | StateID=OH | TableName=Ohio | Exemption1=650 | EffectiveDate=" +
                std::to_string(rt::date(8, 1, 2026)) +
                "\n"
                "PRTAXITM TableID=143 | Minimum=0 | Rate=1.60\n"
                "PRTAXITM TableID=143 | Minimum=26050 | Rate=2.99 | BaseTax=416.80\n"
                "PRTAXITM TableID=143 | Minimum=100000 | Rate=3.40 | BaseTax=2627.91\n");
  cvnpr::CarriedStateFile f;
  std::string error;
  ASSERT_TRUE(cvnpr::ReadCarriedStateFile("states/2027/AK.txt",
                                          "STATE State=AK | Year=2027 | Publication=Alaska taxes no wages | Edition=2027 | "
                                          "Effective=2026-12-01\nUNEMPLOYMENT WageBase=unknown\nEND Rows=2\n",
                                          f, error))
      << error;
  EXPECT_EQ(f.effective, rt::date(12, 1, 2026));
}

// A file of editions: each EDITION row with its day and edition, rising, every edition with the tables of
// the first by name, every table and line under one; a fault is refused by its line.
TEST(CarriedStates, AFileOfEditionsIsCheckedByLine) {
  const std::string good =
      "STATE State=KY | Year=2027 | Publication=Kentucky Department of Revenue, withholding formula | Edition=2027\n"
      "PRSTATE StateName=Kentucky | Tax=1 | TaxBase=G\n"
      "UNEMPLOYMENT WageBase=12500\n"
      "EDITION Effective=2027-01-01 | Edition=January 2027\n"
      "PRTAXTBL TableID=11 | StateID=KY | TableName=Kentucky | StDedAmt=3400\n"
      "PRTAXITM TableID=11 | Minimum=0 | Rate=3.25\n"
      "EDITION Effective=2027-07-01 | Edition=July 2027\n"
      "PRTAXTBL TableID=12 | StateID=KY | TableName=Kentucky | StDedAmt=3400\n"
      "PRTAXITM TableID=12 | Minimum=0 | Rate=3\n"
      "END Rows=9\n";
  cvnpr::CarriedStateFile f;
  std::string error;
  ASSERT_TRUE(cvnpr::ReadCarriedStateFile("states/2027/KY.txt", good, f, error)) << error;
  ASSERT_EQ(f.editions.size(), 2u);
  EXPECT_EQ(f.editions[1].effective, rt::date(7, 1, 2027));
  EXPECT_EQ(f.editions[1].edition, "July 2027");
  EXPECT_EQ(f.effective, rt::date(1, 1, 2027));
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {replace("Effective=2027-07-01", "Effective=2027-01-01"), "line 7: the edition from 2027-01-01 does not come after"},
      {replace("Effective=2027-07-01", "Effective=2027-13-01"), "line 7: Effective \"2027-13-01\" is not a day"},
      {replace(" | Edition=July 2027", ""), "line 7: the EDITION row names no Edition"},
      {replace("TableID=12 | StateID=KY | TableName=Kentucky", "TableID=12 | StateID=KY | TableName=Kentucky 2"),
       "the last edition does not carry the tables of the first edition, by name"},
      {replace("PRTAXITM TableID=12", "PRTAXITM TableID=11"), "line 9: the line's table 11 is not a table of the edition above it"},
      {replace("StDedAmt=3400\nPRTAXITM TableID=12", "StDedAmt=3400 | EffectiveDate=83000\nPRTAXITM TableID=12"),
       "line 8: EffectiveDate on a table"},
      {[&] {
         std::string t = replace("EDITION Effective=2027-01-01 | Edition=January 2027\n", "");
         return t.replace(t.find("END Rows=9"), 10, "END Rows=8");
       }(),
       "line 6: tables above the first EDITION row"},
      {replace("Edition=2027\n", "Edition=2027 | Effective=2027-01-01\n"), "line 4: the STATE row's Effective and EDITION rows"},
      {replace("END Rows=9", "EDITION Effective=2027-09-01 | Edition=September 2027\nEND Rows=10"), "the last edition holds no table"},
      {replace("Edition=July 2027", "Edition=July 2027 | By=PayDate"),
       "line 7: the EDITION row's By \"PayDate\" is neither CheckDate nor PeriodStart"},
      {replace("StDedAmt=3400\nPRTAXITM TableID=12", "StDedAmt=3400 | EffectiveBy=1\nPRTAXITM TableID=12"),
       "line 8: EffectiveBy on a table"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(cvnpr::ReadCarriedStateFile("states/2027/KY.txt", c.text, f, error)) << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  // An edition in force for the pay periods beginning on or after its day: its tables say so.
  ASSERT_TRUE(cvnpr::ReadCarriedStateFile("states/2027/KY.txt", replace("Edition=July 2027", "Edition=July 2027 | By=PeriodStart"),
                                          f, error))
      << error;
  EXPECT_TRUE(f.editions[1].byPeriodStart);
  EXPECT_FALSE(f.editions[0].byPeriodStart);
  EXPECT_NE(f.tables.find("TableName=Kentucky | StDedAmt=3400 | EffectiveDate=" + std::to_string(rt::date(7, 1, 2027)) +
                          " | EffectiveBy=1\n"),
            std::string::npos)
      << f.tables;
}

class CarriedStatesFolder : public ::testing::Test {
 protected:
  testfx::Company co;
  std::string folder;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file()}) ASSERT_TRUE(co.open(*f));
    folder = co.folder() + "/states";
    std::filesystem::create_directories(folder + "/2027");
  }
  void TearDown() override {
    cvnpr::SetCarriedStatesFolder("");
    data::resetGlobals();
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
  }
  static long rows(db::File& f) { return static_cast<long>(db::records(f)); }
};

// A damaged file of the folder reaches the company through the same reading: adding the state's
// tables is refused with the file's name and line, and nothing is added; the compiled year still serves.
TEST_F(CarriedStatesFolder, ADamagedFileChangesNothingOfTheCompany) {
  write("2027/KY.txt",
        "STATE State=KY | Year=2027 | Publication=Kentucky Department of Revenue, withholding formula | Edition=2027\n"
        "PRSTATE StateName=Kentucky | Tax=1 | TaxBase=G\n"
        "UNEMPLOYMENT WageBase=12500\n"
        "PRTAXTBL TableID=11 | StateID=KY | TableName=Kentucky | StDedAmt=3400\n"
        "PRTAXITM TableID=11 | Minimum=0 | Rate=three\n"
        "END Rows=5\n");
  cvnpr::SetCarriedStatesFolder(folder);
  bool added = true;
  std::string error;
  EXPECT_FALSE(cvnpr::AddPublishedStateTables("KY", 2027, added, error));
  EXPECT_FALSE(added);
  EXPECT_NE(error.find(folder + "/2027/KY.txt, line 5: Rate is not a number"), std::string::npos) << error;
  EXPECT_EQ(rows(PRTT.file()), 0);
  EXPECT_EQ(rows(PRTI.file()), 0);
  EXPECT_EQ(cvnpr::PublishedStateOf("KY", 2027), nullptr);
  EXPECT_EQ(cvnpr::CarriedStateYears("KY"), std::vector<int>{2026});
  // the 2026 figures are untouched and still added
  ASSERT_TRUE(cvnpr::AddPublishedStateTables("KY", 2026, added, error)) << error;
  EXPECT_TRUE(added);
  EXPECT_EQ(rows(PRTT.file()), 1);
  EXPECT_EQ(rows(PRTI.file()), 1);
}

}  // namespace

namespace {

const char* const kKentucky2027 =
    "STATE State=KY | Year=2027 | Publication=Kentucky Department of Revenue, withholding formula | Edition=2027\n"
    "PRSTATE StateName=Kentucky | Tax=1 | TaxBase=G | StandardDed=A | Exemptions=G | Cumulative=1 | UnempWageLimit=12500\n"
    "UNEMPLOYMENT WageBase=12500\n"
    "PRTAXTBL TableID=11 | StateID=KY | TableName=Kentucky | StDedAmt=3400\n"
    "PRTAXITM TableID=11 | Minimum=0 | Rate=3.25\n"
    "END Rows=5\n";

// The state row as a new company makes it from the carried options.
void addCarriedStateRow(const char* state, int year) {
  db::clear(PRS);
  PRS.StateID = state;
  std::string error;
  ASSERT_TRUE(cvnpr::ApplySetupFields(PRS.file(), cvnpr::PublishedStateOf(state, year)->options, error)) << error;
  ASSERT_TRUE(db::add(PRS.file())) << rt::error();
}

void readStateRow(const char* state) {
  db::clear(PRS);
  PRS.StateID = state;
  ASSERT_TRUE(db::get(PRS.KEYSTATEID)) << state;
}

}  // namespace

// The state update: Kentucky's 2027 figures replace its carried table and amounts; the clerk's own
// table with its line and her locality stay; Alaska stays without withholding and takes its new wage
// base; once taken, nothing more is offered.
TEST_F(CarriedStatesFolder, ANewerYearReplacesTheCarriedTablesAndKeepsTheClerksOwn) {
  ASSERT_TRUE(co.open(PRLO.file()));
  bool added = false;
  std::string error;
  ASSERT_TRUE(cvnpr::AddPublishedStateTables("KY", 2026, added, error)) << error;
  addCarriedStateRow("KY", 2026);
  addCarriedStateRow("AK", 2026);
  // her own table of Kentucky with a line, and a locality
  db::clear(PRTT.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
  PRTT.StateID = "KY", PRTT.TableName = "Louisville Occupational";
  ASSERT_TRUE(db::add(PRTT.file()));
  const std::uint16_t own = PRTT.TableID;
  db::clear(PRTI.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.TableID = own, PRTI.Minimum = 0, PRTI.Rate = 2.2;
  ASSERT_TRUE(db::add(PRTI.file()));
  db::clear(PRLO.file());
  PRLO.LocalID = "LOU", PRLO.StateID = "KY", PRLO.LocalName = "Louisville";
  ASSERT_TRUE(db::add(PRLO.file()));
  readStateRow("KY");
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("KY", error), 0) << error;   // it holds 2026, the newest carried

  write("2027/KY.txt", kKentucky2027);
  write("2027/AK.txt",
        "STATE State=AK | Year=2027 | Publication=Alaska taxes no wages | Edition=2027\n"
        "PRSTATE StateName=Alaska | Tax=0 | TaxBase=G\n"
        "UNEMPLOYMENT WageBase=55000\n"
        "END Rows=3\n");
  cvnpr::SetCarriedStatesFolder(folder);
  readStateRow("KY");
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("KY", error), 2027) << error;
  std::string summary;
  ASSERT_TRUE(cvnpr::ApplyCarriedStateUpdate("KY", 2027, summary, error)) << error;
  EXPECT_EQ(summary, "The figures of KY published for 2027 (Kentucky Department of Revenue, withholding formula 2027) "
                     "were taken: 1 table replaced.");
  EXPECT_EQ(PRS.UnempWageLimit.value().toString(2), "12500.00");   // the form's row shows it
  EXPECT_EQ(PRS.CarriedYear, 2027);
  // ... and the stored row holds it, written with the tables: nothing the form does after can split them
  readStateRow("KY");
  EXPECT_EQ(PRS.UnempWageLimit.value().toString(2), "12500.00");
  EXPECT_EQ(PRS.CarriedYear, 2027);
  // Kentucky's table: the new deduction and rate, its one line; the clerk's table untouched
  EXPECT_EQ(rows(PRTT.file()), 2);
  EXPECT_EQ(rows(PRTI.file()), 2);
  EXPECT_EQ(rows(PRLO.file()), 1);
  db::clear(PRTT.file());
  PRTT.TableID = 1;
  ASSERT_TRUE(db::get(PRTT.KEYTABLEID));
  EXPECT_EQ(PRTT.TableName.clip(), "Kentucky");
  EXPECT_EQ(PRTT.StDedAmt.value().toString(2), "3400.00");
  db::clear(PRTI.file());
  PRTI.TableID = 1;
  ASSERT_TRUE(db::set(PRTI.KEYTABLEID, PRTI.KEYTABLEID) && db::next(PRTI.file()));
  EXPECT_EQ(PRTI.TableID, 1);
  EXPECT_EQ(double(PRTI.Rate), 3.25);
  db::clear(PRTI.file());
  PRTI.TableID = own;
  ASSERT_TRUE(db::set(PRTI.KEYTABLEID, PRTI.KEYTABLEID) && db::next(PRTI.file()));
  EXPECT_EQ(PRTI.TableID, own);
  EXPECT_EQ(double(PRTI.Rate), 2.2);
  readStateRow("KY");
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("KY", error), 0) << error;
  // Alaska: no withholding before or after, its wage base of 2027
  readStateRow("AK");
  EXPECT_EQ(PRS.UnempWageLimit.value().toString(2), "54200.00");
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("AK", error), 2027) << error;
  ASSERT_TRUE(cvnpr::ApplyCarriedStateUpdate("AK", 2027, summary, error)) << error;
  EXPECT_EQ(int(PRS.Tax), 0);
  EXPECT_EQ(PRS.UnempWageLimit.value().toString(2), "55000.00");
  EXPECT_EQ(rows(PRTT.file()), 2);
}

// Every state the program carries with its setup, added as State Setup adds it (its tables with their
// lines of every kind, the state row from the carried options, its insurance programs), holds the newest
// figures: no update is offered. Lines of several kinds at one minimum (New York's, Ontario's, a state's own) count once each.
TEST_F(CarriedStatesFolder, EveryCarriedStateAddedHoldsItsFigures) {
  for (const cvnpr::PublishedState* s : cvnpr::PublishedStates(2026)) {
    SCOPED_TRACE(s->id);
    bool added = false;
    std::string error;
    ASSERT_TRUE(cvnpr::AddPublishedStateTables(s->id, 2026, added, error)) << error;
    ASSERT_NO_FATAL_FAILURE(addCarriedStateRow(s->id, 2026));
    std::vector<std::string> programs;
    ASSERT_TRUE(cvnpr::AddCarriedPrograms(s->id, 2026, programs, error)) << error;
    EXPECT_EQ(cvnpr::CarriedStateUpdateYear(s->id, error), 0) << error;
  }
}

// A refused file of the newer year is said, and taking it changes nothing.
TEST_F(CarriedStatesFolder, ARefusedNewerYearIsSaidAndChangesNothing) {
  bool added = false;
  std::string error;
  ASSERT_TRUE(cvnpr::AddPublishedStateTables("KY", 2026, added, error)) << error;
  addCarriedStateRow("KY", 2026);
  std::string damaged = kKentucky2027;
  damaged.replace(damaged.find("Rate=3.25"), 9, "Rate=");
  write("2027/KY.txt", damaged);
  cvnpr::SetCarriedStatesFolder(folder);
  readStateRow("KY");
  // said in place of the offer, by its file and line, never passed over for the year before
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("KY", error), 0);
  EXPECT_NE(error.find("The figures the program carries for KY are refused: " + folder + "/2027/KY.txt, line 5:"),
            std::string::npos)
      << error;
  EXPECT_NE(cvnpr::RefusedCarriedState("KY", 2027), "");
  EXPECT_EQ(cvnpr::RefusedCarriedState("KY", 2026), "");   // a company of 2026 takes 2026's
  std::string summary;
  EXPECT_FALSE(cvnpr::ApplyCarriedStateUpdate("KY", 2027, summary, error));
  EXPECT_NE(error.find("/2027/KY.txt, line 5:"), std::string::npos) << error;
  EXPECT_EQ(PRS.UnempWageLimit.value().toString(2), "12000.00");
  db::clear(PRTT.file());
  PRTT.TableID = 1;
  ASSERT_TRUE(db::get(PRTT.KEYTABLEID));
  EXPECT_EQ(PRTT.StDedAmt.value().toString(2), "3360.00");
}

// New Jersey's file of the year cut after its status B lines, in the folder in place of the compiled
// one: a new company naming NJ is refused by the file and the line it ends with, and nothing is made;
// a company that took the year's figures is not offered them and is told why. The compiled file serves
// again once the folder's goes.
TEST_F(CarriedStatesFolder, AFileCutShortIsRefusedByNameNeverTakenInPart) {
  std::string nj;
  for (std::size_t i = 0; i < cvnpr::kCarriedStateTextCount; ++i)
    if (std::string(cvnpr::kCarriedStateTexts[i].name) == "states/2026/NJ.txt") nj = cvnpr::kCarriedStateTexts[i].text;
  const std::size_t rateC = nj.find("# Rate C\n");
  ASSERT_NE(rateC, std::string::npos);
  std::filesystem::create_directories(folder + "/2026");
  write("2026/NJ.txt", nj.substr(0, rateC));   // its 49 lines up to status C
  cvnpr::SetCarriedStatesFolder(folder);
  const std::string said = "The figures the program carries for NJ are refused: " + folder +
                           "/2026/NJ.txt, line 49: the file ends with this row (\"PRTAXITM TableID=71 | Minimum=1000000";
  cvnpr::NewCompanyInfo info;
  info.name = "Garden State Builders";
  info.states = {{"NY", ""}, {"NJ", ""}};
  info.year = 2026;
  cvnpr::NewCompanyMade made;
  std::string error;
  EXPECT_FALSE(cvnpr::MakeNewCompany(info, co.folder(), made, error));
  EXPECT_NE(error.find(said), std::string::npos) << error;
  EXPECT_EQ(rows(PRS.file()), 0);
  EXPECT_EQ(rows(PRTT.file()), 0);
  // a company that took 2026's figures of NJ before
  addCarriedStateRow("NY", 2026);
  db::clear(PRS);
  PRS.StateID = "NJ", PRS.StateName = "New Jersey", PRS.Tax = 1, PRS.CarriedYear = 2026;
  ASSERT_TRUE(db::add(PRS.file()));
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("NJ", error), 0);
  EXPECT_NE(error.find(said), std::string::npos) << error;
  cvnpr::SetCarriedStatesFolder("");
  EXPECT_EQ(cvnpr::RefusedCarriedState("NJ", 2026), "");
  EXPECT_NE(cvnpr::PublishedStateOf("NJ", 2026), nullptr);
}

// The year the state's carried figures came from decides the offer: a figure the clerk corrected (her
// own exemption in the carried table) is not offered back while no newer year is carried; a newer year
// is. A row that keeps no year (a company from before) compares the figures as it always did. The
// latest carried year not after a company's year serves a state added from 2027 on.
TEST_F(CarriedStatesFolder, OnlyANewerYearThanTheOneTakenIsOffered) {
  bool added = false;
  std::string error;
  ASSERT_TRUE(cvnpr::AddPublishedStateTables("KY", 2026, added, error)) << error;
  addCarriedStateRow("KY", 2026);
  db::clear(PRTT.file());
  PRTT.TableID = 1;
  ASSERT_TRUE(db::get(PRTT.KEYTABLEID));
  PRTT.StDedAmt = rt::Decimal(3500);   // her correction of the carried 3,360
  ASSERT_TRUE(db::put(PRTT.file()));
  readStateRow("KY");
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("KY", error), 2026) << error;   // no year kept: compared, offered
  PRS.CarriedYear = 2026;
  ASSERT_TRUE(db::put(PRS.file()));
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("KY", error), 0) << error;      // 2026 kept: her figure stays
  write("2027/KY.txt", kKentucky2027);
  cvnpr::SetCarriedStatesFolder(folder);
  readStateRow("KY");
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("KY", error), 2027) << error;
  EXPECT_EQ(cvnpr::LatestCarriedStateYear("KY", 2026), 2026);
  EXPECT_EQ(cvnpr::LatestCarriedStateYear("KY", 2028), 2027);
  EXPECT_EQ(cvnpr::LatestCarriedStateYear("OH", 2027), 2026);
  EXPECT_EQ(cvnpr::LatestCarriedStateYear("KY", 2025), 0);
}

// A company whose New Jersey row took the figures of 2026 before the program carried the worker's
// unemployment (no employee rate) is offered the same year again; the update sets the worker's 0.425 %,
// its base of 44,800.00 and its box 14 label, keeping the company's own employer rate; then nothing
// more is offered.
TEST_F(CarriedStatesFolder, TheWorkersUnemploymentIsOfferedToARowThatTookTheYearWithoutIt) {
  std::string error, summary;
  bool added = false;
  ASSERT_TRUE(cvnpr::AddPublishedStateTables("NJ", 2026, added, error)) << error;
  addCarriedStateRow("NJ", 2026);
  readStateRow("NJ");
  EXPECT_EQ(double(PRS.UnempEmployeeRate), 0.425);   // a new company takes it with the state
  PRS.CarriedYear = 2026;
  PRS.UnempEmployeeRate = 0;
  PRS.UnempWageLimitE = 0;
  PRS.UnempBox14 = "";
  PRS.UnempEmployerRate = 3.1;
  ASSERT_TRUE(db::put(PRS.file()));
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("NJ", error), 2026) << error;
  ASSERT_TRUE(cvnpr::ApplyCarriedStateUpdate("NJ", 2026, summary, error)) << error;
  readStateRow("NJ");
  EXPECT_EQ(double(PRS.UnempEmployeeRate), 0.425);
  EXPECT_EQ(PRS.UnempWageLimitE.value().toString(2), "44800.00");
  EXPECT_EQ(int(PRS.UnempNoLimitE), 0);
  EXPECT_EQ(PRS.UnempBox14.clip(), "UI/WF/SWF");
  EXPECT_EQ(double(PRS.UnempEmployerRate), 3.1);
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("NJ", error), 0) << error;
}

// A company made before the program carried Iowa's own rule for its unemployment wage base (only the
// wages reported to Iowa count) holds the earlier "Y" on its Iowa row, which cannot be told from a rule a
// clerk chose: the same year is offered again and the update asks by name. Not taken, the row keeps its
// own (the summary says so) and the year is not offered for it again; taken, the row holds "N" and
// nothing more is offered. A
// row without a rule of its own takes the carried one and is not asked; one holding the carried rule is
// not offered anything.
TEST_F(CarriedStatesFolder, AnUnemploymentBaseRuleOtherThanTheCarriedOneIsAskedByName) {
  std::string error, summary;
  bool added = false;
  ASSERT_TRUE(cvnpr::AddPublishedStateTables("IA", 2026, added, error)) << error;
  addCarriedStateRow("IA", 2026);
  readStateRow("IA");
  EXPECT_EQ(PRS.UnempOtherStates.clip(), "N");   // a new company takes Iowa's own rule
  PRS.CarriedYear = 2026;
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("IA", error), 0) << error;
  EXPECT_EQ(cvnpr::CarriedUnemploymentRuleQuestion("IA", 2026), "");
  // the row of a company made before: the earlier file's "Y", and the clerk's own rate
  PRS.UnempOtherStates = "Y";
  PRS.UnempEmployerRate = 1.0;
  ASSERT_TRUE(db::put(PRS.file()));
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("IA", error), 2026) << error;
  EXPECT_EQ(cvnpr::CarriedUnemploymentRuleQuestion("IA", 2026),
            "The unemployment wage base of Iowa (IA) counts only the wages paid under its own law, by the state's own "
            "rule as the program carries it for 2026; this state's setup says it counts the wages paid the employee "
            "earlier in the year under another state's unemployment law (\"Wage Base Counts\" on the \"Unemployment & "
            "Disability\" tab: the program's earlier rule, or one chosen here).|Take the state's rule? No keeps the "
            "setup's own.");
  ASSERT_TRUE(cvnpr::ApplyCarriedStateUpdate("IA", 2026, summary, error)) << error;
  EXPECT_NE(summary.find("; the setup's own rule for its unemployment wage base kept (it counts the wages paid the "
                         "employee earlier in the year under another state's unemployment law; the state's rule as "
                         "the program carries it: it counts only the wages paid under its own law)."),
            std::string::npos)
      << summary;
  EXPECT_EQ(PRS.UnempOtherStates.clip(), "Y");   // the form's row shows what was stored
  readStateRow("IA");
  EXPECT_EQ(PRS.UnempOtherStates.clip(), "Y");
  EXPECT_EQ(PRS.UnempRuleKept, 2026);
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("IA", error), 0) << error;   // asked once for the year
  ASSERT_TRUE(cvnpr::ApplyCarriedStateUpdate("IA", 2026, summary, error, true)) << error;
  EXPECT_NE(summary.find("; its unemployment wage base now counts only the wages paid under its own law (the state's "
                         "rule; the setup said it counts the wages paid the employee earlier in the year under another "
                         "state's unemployment law)."),
            std::string::npos)
      << summary;
  EXPECT_EQ(PRS.UnempOtherStates.clip(), "N");
  readStateRow("IA");
  EXPECT_EQ(PRS.UnempOtherStates.clip(), "N");
  EXPECT_EQ(PRS.UnempRuleKept, 0);
  EXPECT_EQ(double(PRS.UnempEmployerRate), 1.0);
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("IA", error), 0) << error;
  // a row without a rule of its own takes the carried one, unasked
  PRS.UnempOtherStates = "";
  ASSERT_TRUE(db::put(PRS.file()));
  EXPECT_EQ(cvnpr::CarriedUnemploymentRuleQuestion("IA", 2026), "");
  ASSERT_TRUE(cvnpr::ApplyCarriedStateUpdate("IA", 2026, summary, error)) << error;
  EXPECT_EQ(summary.find("unemployment wage base"), std::string::npos) << summary;
  readStateRow("IA");
  EXPECT_EQ(PRS.UnempOtherStates.clip(), "N");
}

// A company whose Kentucky row took the figures of 2026 before the program carried the rules of residence
// keeps none (its checks take the carried ones, residence.h); State Setup's update of the year gives the
// row its own, and its summary says the rules it adds in words. Every state that withholds says its rule
// for its residents' wages earned elsewhere (N when its own lines alone), so that a row takes a rule,
// never a blank.
TEST_F(CarriedStatesFolder, TheRulesOfResidenceAreOfferedToARowThatTookTheYearWithoutThemAndNamed) {
  std::string error, summary;
  bool added = false;
  ASSERT_TRUE(cvnpr::AddPublishedStateTables("KY", 2026, added, error)) << error;
  addCarriedStateRow("KY", 2026);
  readStateRow("KY");
  EXPECT_EQ(PRS.ResidentWages.clip(), "A");   // a new company takes them with the state
  PRS.CarriedYear = 2026;
  PRS.Reciprocal = "";
  PRS.NonresidentForm = "";
  PRS.ResidentWages = "";
  ASSERT_TRUE(db::put(PRS.file()));
  ASSERT_TRUE(cvnpr::ApplyCarriedStateUpdate("KY", 2026, summary, error)) << error;
  EXPECT_NE(summary.find("; its rules for a resident of one state working in another added (the state withholds on its "
                         "residents' wages earned in another state, whatever that state withholds; withholds nothing "
                         "from residents of IL IN MI OH VA WV WI who file its 42A809)."),
            std::string::npos)
      << summary;
  readStateRow("KY");
  EXPECT_EQ(PRS.ResidentWages.clip(), "A");
  EXPECT_EQ(PRS.Reciprocal.clip(), "IL IN MI OH VA WV WI");
  EXPECT_EQ(PRS.NonresidentForm.clip(), "42A809");
  // taken again, the rules are as they were: the summary says nothing of them
  ASSERT_TRUE(cvnpr::ApplyCarriedStateUpdate("KY", 2026, summary, error)) << error;
  EXPECT_EQ(summary.find("rules for a resident"), std::string::npos) << summary;

  for (const cvnpr::PublishedState* p : cvnpr::PublishedStates(2026)) {
    if (!p->incomeTax || data::IsProvinceCode(p->id)) continue;
    SCOPED_TRACE(p->id);
    suite::pay::ResidenceRules rules;
    EXPECT_TRUE(suite::pay::carriedResidenceRules(p->id, 2026, rules));
    EXPECT_NE(cvnpr::PublishedResidenceFields(p->id, 2026).find("ResidentWages="), std::string::npos);
  }
}

// A company that took Georgia's 2026 figures before the year's first edition was carried (one table
// "Georgia" without a day, holding the figures from 11 May) is offered the same year again; the update
// writes both editions in one transaction (the table keeps its number and takes the January edition,
// the one from 11 May is added), the employee's row still naming the table. A later year of one edition
// removes the edition it does not carry, the employee on it moving to the first. An update whose
// transaction does not commit changes nothing.
TEST_F(CarriedStatesFolder, TheYearsEditionsAreOfferedAndWrittenTogether) {
  ASSERT_TRUE(co.open(PRES.file()));
  addCarriedStateRow("GA", 2026);
  readStateRow("GA");
  PRS.CarriedYear = 2026;
  ASSERT_TRUE(db::put(PRS.file()));
  std::string error;
  ASSERT_TRUE(cvnpr::AddDemoSetupRows("PRTAXTBL TableID=7 | StateID=GA | TableName=Georgia | StDedAmt=15000 | Exemption1=5000\n"
                                      "PRTAXITM TableID=7 | Minimum=3 | Rate=0 | Amount=30000 | Type=61\n"
                                      "PRTAXITM TableID=7 | Minimum=0 | Rate=4.99\n",
                                      error))
      << error;
  auto employeeOn = [](std::uint16_t employee, std::uint16_t table) {
    db::clear(PRES);
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = employee;
    PRES.StateID = "GA";
    PRES.TaxTable = table;
    ASSERT_TRUE(db::add(PRES.file())) << rt::error();
  };
  auto tableOf = [](std::uint16_t employee) {
    db::clear(PRES);
    PRES.EmployeeID = employee;
    PRES.StateID = "GA";
    return db::get(PRES.KEYEMPLOYEESTATE) ? PRES.TaxTable : std::uint16_t(0);
  };
  // the state's tables: "number day standard deduction" each, in stored order
  auto tables = [] {
    std::vector<std::string> out;
    db::clear(PRTT);
    PRTT.StateID = "GA";
    if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
      while (db::next(PRTT) && PRTT.StateID.clip() == "GA")
        out.push_back(std::to_string(PRTT.TableID) + " " +
                      (PRTT.EffectiveDate ? rt::trim(rt::format(long(PRTT.EffectiveDate), "@d2")) : std::string("0")) + " " +
                      PRTT.StDedAmt.value().toString(0));
    return out;
  };
  employeeOn(1, 7);
  readStateRow("GA");
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("GA", error), 2026) << error;
  std::string summary;
  db::induceCommitFailures(1);
  EXPECT_FALSE(cvnpr::ApplyCarriedStateUpdate("GA", 2026, summary, error));
  db::induceCommitFailures(0);
  EXPECT_EQ(tables(), std::vector<std::string>{"7 0 15000"});
  ASSERT_TRUE(cvnpr::ApplyCarriedStateUpdate("GA", 2026, summary, error)) << error;
  EXPECT_NE(summary.find("were taken: 1 table replaced, 1 table added."), std::string::npos) << summary;
  const std::vector<std::string> both = tables();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0], "7 0 12000");
  EXPECT_EQ(both[1].substr(both[1].find(' ')), " 5/11/2026 15000");
  const auto may = static_cast<std::uint16_t>(std::stoi(both[1]));
  EXPECT_EQ(tableOf(1), 7);
  readStateRow("GA");
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("GA", error), 0) << error;

  // 2027 carries one edition: the table from 11 May goes, and the employee on it takes table 7.
  employeeOn(2, may);
  write("2027/GA.txt",
        "STATE State=GA | Year=2027 | Publication=Georgia Department of Revenue, Employer's Tax Guide | Edition=2027\n"
        "PRSTATE StateName=Georgia | Tax=1 | TaxBase=G | StandardDed=A | Exemptions=G | Cumulative=1 | UnempWageLimit=9500\n"
        "UNEMPLOYMENT WageBase=9500\n"
        "PRTAXTBL TableID=91 | StateID=GA | TableName=Georgia | StDedAmt=16000 | Exemption1=5000\n"
        "PRTAXITM TableID=91 | Minimum=0 | Rate=4.89\n"
        "END Rows=5\n");
  cvnpr::SetCarriedStatesFolder(folder);
  readStateRow("GA");
  ASSERT_EQ(cvnpr::CarriedStateUpdateYear("GA", error), 2027) << error;
  ASSERT_TRUE(cvnpr::ApplyCarriedStateUpdate("GA", 2027, summary, error)) << error;
  EXPECT_NE(summary.find("1 table replaced, 1 edition the year does not carry removed."), std::string::npos) << summary;
  EXPECT_EQ(tables(), std::vector<std::string>{"7 0 16000"});
  EXPECT_EQ(tableOf(1), 7);
  EXPECT_EQ(tableOf(2), 7);
}

// The state update takes a newer year's insurance programs: each code gains the year's edition from
// 1 January (the year before's stays for its checks), keeping the company's own of it (its private
// plan and number, its accounts, its place among the state's programs); a program new in the year is
// added after the others; a failed commit leaves the programs as they were; a kept edition whose figures
// the clerk changed gets the carried ones back when its year is taken again.
TEST_F(CarriedStatesFolder, ANewerYearsProgramsAreAddedKeepingTheCompanysOwn) {
  ASSERT_TRUE(co.open(PRSP.file()));
  std::string error;
  addCarriedStateRow("WA", 2026);
  std::vector<std::string> programs;
  ASSERT_TRUE(cvnpr::AddCarriedPrograms("WA", 2026, programs, error)) << error;
  ASSERT_EQ(programs, (std::vector<std::string>{"WA PFML", "WA Cares"}));
  // the clerk's own: Washington's paid leave through an approved voluntary plan, posted to her account
  const auto edition = [](const char* code, long effective) {
    db::clear(PRSP.file());
    PRSP.StateID = "WA";
    PRSP.Code = code;
    PRSP.EffectiveDate = effective;
    return db::get(PRSP.KEYSTATECODE);
  };
  ASSERT_TRUE(edition("WA PFML", rt::date(1, 1, 2026)));
  PRSP.PrivatePlan = 1;
  PRSP.PlanNumber = "VP-1234";
  PRSP.LiabilityAccount = "2400";
  ASSERT_TRUE(db::put(PRSP.file()));
  // every edition as "code day: employee/employer rate, private plan, account, sequence, year"
  const auto held = [] {
    std::vector<std::string> out;
    db::clear(PRSP.file());
    PRSP.StateID = "WA";
    if (db::set(PRSP.KEYSTATECODE, PRSP.KEYSTATECODE))
      while (db::next(PRSP.file()) && PRSP.StateID.clip() == "WA")
        out.push_back(PRSP.Code.clip() + " " + rt::trim(rt::format(long(PRSP.EffectiveDate), "@d2")) + ": " +
                      PRSP.EmployeeRate.value().toString(6) + "/" + PRSP.EmployerRate.value().toString(6) + " " +
                      std::to_string(int(PRSP.PrivatePlan)) + " " + PRSP.PlanNumber.clip() + " " +
                      PRSP.LiabilityAccount.clip() + " " + std::to_string(int(PRSP.Sequence)) + " " +
                      std::to_string(int(PRSP.CarriedYear)));
    return out;
  };
  const std::vector<std::string> before = held();
  ASSERT_EQ(before, (std::vector<std::string>{"WA Cares 1/01/2026: 0.580000/0.000000 0   2 2026",
                                              "WA PFML 1/01/2026: 0.807159/0.322841 1 VP-1234 2400 1 2026"}));

  write("2027/WA.txt",
        "STATE State=WA | Year=2027 | Publication=Washington taxes no wages | Edition=2027\n"
        "PRSTATE StateName=Washington | Tax=0 | TaxBase=G\n"
        "UNEMPLOYMENT WageBase=80000\n"
        "PROGRAM Code=WA PFML | Name=Washington Paid Family and Medical Leave | Kind=P | EmployeeRate=0.9 | "
        "EmployerRate=0.3 | SSWageBase=1 | EmployerMinimum=50\n"
        "PROGRAM Code=WA Cares | Name=WA Cares Fund | Kind=C | EmployeeRate=0.58\n"
        "PROGRAM Code=WA Test | Name=A program new in 2027 | Kind=D | EmployeeRate=0.1\n"
        "END Rows=6\n");
  cvnpr::SetCarriedStatesFolder(folder);
  readStateRow("WA");
  ASSERT_EQ(cvnpr::CarriedStateUpdateYear("WA", error), 2027) << error;
  std::string summary;
  db::induceCommitFailures(1);
  EXPECT_FALSE(cvnpr::ApplyCarriedStateUpdate("WA", 2027, summary, error));
  db::induceCommitFailures(0);
  EXPECT_EQ(held(), before);

  readStateRow("WA");
  ASSERT_TRUE(cvnpr::ApplyCarriedStateUpdate("WA", 2027, summary, error)) << error;
  EXPECT_NE(summary.find(", 3 insurance programs added."), std::string::npos) << summary;
  EXPECT_EQ(held(), (std::vector<std::string>{"WA Cares 1/01/2026: 0.580000/0.000000 0   2 2026",
                                              "WA Cares 1/01/2027: 0.580000/0.000000 0   2 2027",
                                              "WA PFML 1/01/2026: 0.807159/0.322841 1 VP-1234 2400 1 2026",
                                              "WA PFML 1/01/2027: 0.900000/0.300000 1 VP-1234 2400 1 2027",
                                              "WA Test 1/01/2027: 0.100000/0.000000 0   3 2027"}));
  readStateRow("WA");
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("WA", error), 0) << error;

  // her typing over the 2027 rate of WA Cares is undone by taking the year again; her plan stays
  ASSERT_TRUE(edition("WA Cares", rt::date(1, 1, 2027)));
  PRSP.EmployeeRate = 0.85;
  ASSERT_TRUE(db::put(PRSP.file()));
  readStateRow("WA");
  ASSERT_TRUE(cvnpr::ApplyCarriedStateUpdate("WA", 2027, summary, error)) << error;
  EXPECT_NE(summary.find(", 3 insurance programs replaced."), std::string::npos) << summary;
  ASSERT_TRUE(edition("WA Cares", rt::date(1, 1, 2027)));
  EXPECT_EQ(PRSP.EmployeeRate.value().toString(6), "0.580000");
  ASSERT_TRUE(edition("WA PFML", rt::date(1, 1, 2027)));
  EXPECT_EQ(PRSP.PlanNumber.clip(), "VP-1234");
}
