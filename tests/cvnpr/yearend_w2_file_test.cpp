// The electronic W-2 file: records at their positions, totals that equal their records, the checks
// that refuse a file the SSA would reject, and the whole run on the demonstration year.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/yearend/w2_figures.h"
#include "cvnpr/yearend/w2_errors.h"
#include "cvnpr/yearend/w2_file.h"
#include "cvnpr/yearend/w2_forms.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/errors.h"
#include "platform/rt/launch.h"
#include "platform/rt/safefiles.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"
#include "tests/fixtures/test_folder.h"
#include "tests/fixtures/write_limit.h"

namespace {

using rt::Decimal;

Decimal D(const char* s) {
  Decimal d;
  Decimal::parse(s, d);
  return d;
}

// Positions are 1-based and inclusive, as the layout gives them.
std::string At(const std::string& rec, std::size_t from, std::size_t to) { return rec.substr(from - 1, to - from + 1); }
long long Cents(const std::string& rec, std::size_t from, std::size_t to) { return std::stoll(At(rec, from, to)); }

cvnpr::W2FileCompany Company() {
  cvnpr::W2FileCompany c;
  c.ein = "12-3456789";
  c.name = "Hollow Creek Builders";
  c.address1 = "400 Mill Road";
  c.city = "Dayton";
  c.state = "oh";
  c.zip = "45402-1234";
  c.phone = "(937) 555-0100";
  c.contact = "Reyes, Ana, M";
  return c;
}

cvnpr::W2FileSetting Setting() {
  cvnpr::W2FileSetting s;
  s.year = 2026;
  s.userId = "AB12CD34";
  s.contactEmail = "payroll@hollowcreek.example";
  s.contactName = "Dana Whitlock";
  s.noticeMethod = 1;
  s.kindOfEmployer = "N";
  s.employmentCode = "R";
  return s;
}

cvnpr::W2FileEmployee Worker(long ssn, const char* first, const char* last) {
  cvnpr::W2FileEmployee e;
  e.ssn = ssn;
  e.first = first;
  e.last = last;
  e.address1 = "12 Elm St";
  e.city = "Dayton";
  e.state = "OH";
  e.zip = "45402";
  e.box1 = D("50000.00");
  e.box2 = D("6000.00");
  e.box3 = D("52000.00");
  e.box4 = D("3224.00");
  e.box5 = D("52000.00");
  e.box6 = D("754.00");
  return e;
}

// Two employees, one with every box 12 code the review found misplaced, and state lines in Ohio
// (with a city tax) and Maryland.
std::vector<cvnpr::W2FileEmployee> Workers() {
  cvnpr::W2FileEmployee a = Worker(123456789, "Jo", "Smith, Jr");
  a.suffix = "Jr.";
  a.box11 = D("700.00");
  a.codes = {{"D", D("1000.00")}, {"G", D("300.00")}, {"EE", D("200.00")}, {"W", D("1500.00")},
             {"R", D("40.00")}, {"DD", D("9000.00")}, {"FF", D("0")}, {"II", D("321.00")}};
  cvnpr::W2FileState oh;
  oh.state = "OH";
  oh.accountNumber = "OH-778899";
  oh.wages = D("48000.00");
  oh.tax = D("1200.00");
  oh.hasLocality = true;
  oh.localityTaxId = "DA0042";
  oh.localityTaxType = 1;
  oh.localWages = D("48000.00");
  oh.localTax = D("960.00");
  a.states = {oh};
  cvnpr::W2FileEmployee b = Worker(234567890, "Lee", "Park");
  b.box7 = D("1000.00");
  b.box3 = D("51000.00");
  b.codes = {{"D", D("250.50")}, {"C", D("12.00")}, {"V", D("800.00")}, {"Y", D("90.00")}};
  cvnpr::W2FileState md;
  md.state = "MD";
  md.accountNumber = "MD12345678";
  md.wages = D("50000.00");
  md.tax = D("2000.00");
  cvnpr::W2FileState oh2 = oh;
  oh2.hasLocality = false;
  oh2.wages = D("2000.00");
  oh2.tax = D("50.00");
  b.states = {oh2, md};
  return {a, b};
}

cvnpr::W2FileResult Build(const std::vector<cvnpr::W2FileEmployee>& employees, const char* base = "184500.00") {
  return cvnpr::BuildW2File(Company(), Setting(), employees, D(base), {"20270115", "093005"});
}

std::string Types(const cvnpr::W2FileResult& r) {
  std::string t;
  for (const std::string& rec : r.records) t += rec.substr(0, 2) + " ";
  return t;
}

TEST(YearendW2File, RecordsStandInOrderAndEveryLineIs514Bytes) {
  const cvnpr::W2FileResult r = Build(Workers());
  EXPECT_TRUE(r.errors.empty()) << r.errors.front().reference;
  EXPECT_EQ(Types(r), "RA RE RW RO RS RW RS RS RT RU RV RV RF ");
  const std::string text = r.text();
  EXPECT_EQ(text.size(), r.records.size() * 514);
  for (std::size_t i = 0; i < r.records.size(); ++i) EXPECT_EQ(text.substr(i * 514 + 512, 2), "\r\n");
}

TEST(YearendW2File, CompanyAndEmployeeFieldsAsWritten) {
  const cvnpr::W2FileResult r = Build(Workers());
  const std::string& ra = r.records[0];
  const std::string& re = r.records[1];
  const std::string& rw = r.records[2];
  EXPECT_EQ(At(ra, 3, 11), "123456789");
  EXPECT_EQ(At(ra, 12, 19), "AB12CD34");
  EXPECT_EQ(At(ra, 95, 116), "." + std::string(21, ' '));   // no second address line
  EXPECT_EQ(At(ra, 161, 171), "OH454021234");
  EXPECT_EQ(At(ra, 396, 422), "DANA WHITLOCK" + std::string(14, ' '));   // the setting's contact person
  EXPECT_EQ(At(ra, 423, 442), "9375550100" + std::string(10, ' '));
  EXPECT_EQ(At(ra, 499, 500), " L");   // 499 is no longer the notice method
  EXPECT_EQ(At(re, 3, 6), "2026");
  EXPECT_EQ(At(re, 174, 174), "N");
  EXPECT_EQ(At(re, 219, 221), "R 0");
  // the employer contact: the setting's contact person and e-mail, the company's phone (no fax kept)
  EXPECT_EQ(At(re, 222, 248), "DANA WHITLOCK" + std::string(14, ' '));
  EXPECT_EQ(At(re, 249, 278), "9375550100" + std::string(20, ' '));
  EXPECT_EQ(At(re, 279, 318), "payroll@hollowcreek.example             ");
  EXPECT_EQ(At(re, 319, 512), std::string(194, ' '));
  EXPECT_EQ(At(rw, 42, 65), "SMITH JR            JR  ");
  EXPECT_EQ(At(rw, 66, 87), std::string(22, ' '));
  EXPECT_EQ(At(rw, 134, 142), "45402    ");
  EXPECT_EQ(At(rw, 188, 198), "00005000000");
}

TEST(YearendW2File, FieldsTheSsaLayoutPlacesDifferently) {
  const cvnpr::W2FileResult r = Build(Workers());
  const std::string& rw = r.records[2];
  const std::string& ro = r.records[3];
  const std::string& rs = r.records[4];
  const std::string& rt = r.records[8];
  const std::string& ru = r.records[9];
  const std::string blank11(11, ' '), blank15(15, ' ');
  struct Case {
    const std::string& rec;
    std::size_t from, to;
    std::string want;
  } cases[] = {
      {rw, 265, 275, blank11},                 // box 9 is gone
      {rw, 320, 330, "00000030000"},           // code G without code EE
      {rw, 342, 352, blank11},
      {rw, 353, 363, "00000000000"},           // section 457 part of box 11: not kept, code G is no part of it
      {rw, 364, 374, "00000150000"},           // code W in its own field
      {rw, 375, 385, "00000070000"},           // box 11 whole
      {rw, 463, 473, "00000900000"},
      {rw, 474, 484, "00000000000"},           // code FF
      {ro, 34, 44, "00000004000"},             // code R, not code W
      {ro, 100, 110, blank11},
      {ro, 111, 121, "00000020000"},           // code EE in its own field
      {ro, 122, 143, std::string(22, '0')},
      {ro, 144, 154, "00000032100"},           // code II
      {rs, 274, 275, "39"},
      {rs, 298, 308, "DA0042    C"},            // other state data left-justified, then the tax type code
      {rs, 331, 337, std::string(7, ' ')},      // no state control number
      {rs, 338, 352, "OH-778899 001  "},        // supplemental data left-justified
      {rs, 248, 267, "OH-778899" + std::string(11, ' ')},
      {rt, 115, 129, blank15},
      {rt, 220, 234, blank15},
      {rt, 250, 264, "000000000150000"},
      {rt, 400, 414, std::string(15, '0')},
      {rt, 325, 339, std::string(15, '0')},    // third-party sick pay withholding, then code V at 340
      {ru, 130, 144, blank15},
      {ru, 145, 159, "000000000020000"},
      {ru, 190, 204, "000000000032100"},
  };
  for (const Case& c : cases) EXPECT_EQ(At(c.rec, c.from, c.to), c.want) << "positions " << c.from << "-" << c.to;
}

TEST(YearendW2File, TotalsEqualTheirRecords) {
  const cvnpr::W2FileResult r = Build(Workers());
  const std::string* rt = nullptr;
  const std::string* ru = nullptr;
  const std::string* rf = nullptr;
  std::vector<const std::string*> rws, ros;
  std::map<std::string, std::pair<long long, long long>> rsSums;   // by state code: wages, tax
  std::map<std::string, int> rsCounts;
  for (const std::string& rec : r.records) {
    const std::string t = rec.substr(0, 2);
    if (t == "RW") rws.push_back(&rec);
    if (t == "RO") ros.push_back(&rec);
    if (t == "RT") rt = &rec;
    if (t == "RU") ru = &rec;
    if (t == "RF") rf = &rec;
    if (t == "RS") {
      const std::string code = At(rec, 274, 275);
      rsSums[code].first += Cents(rec, 276, 286);
      rsSums[code].second += Cents(rec, 287, 297);
      ++rsCounts[code];
    }
  }
  ASSERT_TRUE(rt && ru && rf);
  EXPECT_EQ(Cents(*rt, 3, 9), static_cast<long long>(rws.size()));
  EXPECT_EQ(Cents(*rf, 8, 16), static_cast<long long>(rws.size()));
  EXPECT_EQ(Cents(*ru, 3, 9), static_cast<long long>(ros.size()));
  // RW field -> RT field
  const std::pair<std::size_t, std::size_t> rtOf[] = {{188, 10},  {199, 25},  {210, 40},  {221, 55},  {232, 70},
                                                      {243, 85},  {254, 100}, {276, 130}, {287, 145}, {298, 160},
                                                      {309, 175}, {320, 190}, {331, 205}, {353, 235}, {364, 250},
                                                      {375, 265}, {386, 280}, {463, 295}, {441, 370}, {452, 385},
                                                      {474, 400}, {408, 310}, {419, 340}, {430, 355}};
  for (const auto& [w, t] : rtOf) {
    long long sum = 0;
    for (const std::string* rec : rws) sum += Cents(*rec, w, w + 10);
    EXPECT_EQ(Cents(*rt, t, t + 14), sum) << "RW " << w;
  }
  const std::pair<std::size_t, std::size_t> ruOf[] = {{12, 10}, {34, 40}, {111, 145}, {144, 190}};
  for (const auto& [o, u] : ruOf) {
    long long sum = 0;
    for (const std::string* rec : ros) sum += Cents(*rec, o, o + 10);
    EXPECT_EQ(Cents(*ru, u, u + 14), sum) << "RO " << o;
  }
  // The general RV of Ohio and the Maryland reconciliation.
  const std::string& ohio = r.records[10];
  EXPECT_EQ(Cents(ohio, 3, 9), rsCounts["39"]);
  EXPECT_EQ(Cents(ohio, 10, 24), rsSums["39"].first);
  EXPECT_EQ(Cents(ohio, 25, 39), rsSums["39"].second);
  const std::string& md = r.records[11];
  EXPECT_EQ(At(md, 1, 13), "RV24MW5082026");
  EXPECT_EQ(Cents(md, 143, 148), rsCounts["24"]);
  EXPECT_EQ(Cents(md, 149, 160), rsSums["24"].second);
  EXPECT_EQ(Cents(md, 245, 256), rsSums["24"].first);
}

// The entries the W-2 took in 2026 (box 12 codes TA, TP, TT and the box 14b occupation codes) have
// no field in the layout the file follows: the records stay as they are, every record keeps its
// width and the totals their sums, and each entry is listed for the employee without refusing the file.
TEST(YearendW2File, EntriesWithoutAFieldAreListedAndTheRecordsStay) {
  const cvnpr::W2FileResult plain = Build(Workers());
  std::vector<cvnpr::W2FileEmployee> entered = Workers();
  entered[1].codes["TT"] = D("1234.56");
  entered[1].codes["TP"] = D("250.00");
  entered[1].codes["TA"] = D("0");   // nothing to report
  entered[1].box14b = "101  205";
  const cvnpr::W2FileResult r = Build(entered);
  EXPECT_FALSE(r.refused());
  ASSERT_EQ(r.records.size(), plain.records.size());
  for (std::size_t i = 0; i < r.records.size(); ++i) {
    EXPECT_EQ(r.records[i].size(), 512u) << i;
    EXPECT_EQ(r.records[i], plain.records[i]) << r.records[i].substr(0, 2);
  }
  ASSERT_EQ(r.errors.size(), 3u);
  const char* references[] = {"Box 12 Code TP", "Box 12 Code TT", "Box 14b Treasury Tipped Occupation Code"};
  const char* entries[] = {"[250.00]", "[1234.56]", "[101  205]"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(r.errors[i].reference, references[i]);
    EXPECT_EQ(r.errors[i].userEntry, entries[i]);
    EXPECT_EQ(r.errors[i].recordType, "RW");
    EXPECT_EQ(r.errors[i].ssn, "234567890");
    EXPECT_FALSE(r.errors[i].refuses);
  }
}

// The state forms: Oregon's account digits, the Oklahoma record and total, the quarter of a setting.
TEST(YearendW2File, OregonOklahomaAndQuarterStateRecords) {
  cvnpr::W2FileEmployee e = Worker(123456789, "Jo", "Smith");
  cvnpr::W2FileState orState;
  orState.state = "OR";
  orState.accountNumber = "12-345 6";
  orState.wages = D("1000.00");
  orState.tax = D("50.00");
  orState.quarterWages = D("250.00");
  orState.quarterUnemploymentWages = D("200.00");
  cvnpr::W2FileState ok;
  ok.state = "OK";
  ok.accountNumber = "OKTAX-0000012345678";
  ok.wages = D("2000.00");
  ok.tax = D("80.00");
  ok.quarterWages = D("500.00");
  ok.hasLocality = true;
  ok.localityTaxType = 2;
  ok.localWages = D("2000.00");
  ok.localTax = D("20.00");
  e.states = {orState, ok};
  cvnpr::W2FileSetting quarter = Setting();
  quarter.quarter = 2;
  const cvnpr::W2FileResult r =
      cvnpr::BuildW2File(Company(), quarter, {e}, D("184500.00"), {"20270115", "093005"});
  EXPECT_TRUE(r.errors.empty());
  EXPECT_TRUE(r.oklahoma);
  ASSERT_EQ(Types(r), "RA RE RW RS RS RT RV RV RF ");
  const std::string &ors = r.records[3], &oks = r.records[4], &okv = r.records[7];
  const struct {
    const std::string& rec;
    std::size_t from, to;
    std::string want;
  } cases[] = {
      {ors, 3, 4, "41"},
      {ors, 197, 202, "062026"},
      {ors, 203, 224, "0000002500000000020000"},
      {ors, 248, 267, "00000000000000123456"},
      {ors, 274, 297, "410000010000000000005000"},
      {oks, 3, 4, "40"},
      {oks, 195, 247, std::string(53, ' ')},   // no quarter in the Oklahoma form
      {oks, 248, 267, "OKTAX-0000012345678 "},
      {oks, 274, 275, "40"},
      {oks, 298, 308, "          D"},
      {oks, 309, 330, "0000020000000000002000"},
      {oks, 338, 352, "OKTAX-000001234"},
      {okv, 1, 20, "RV400000001123456789"},
      {okv, 42, 101, "000000000200000000000000008000000000000200000000000000002000"},
  };
  for (const auto& c : cases) EXPECT_EQ(At(c.rec, c.from, c.to), c.want) << c.rec.substr(0, 4) << " " << c.from;
}

// A state's further locality (a line of the W-2 without the state's figures) has a state record of its
// own: the state's wages and tax at zero there, so that the state's total counts them once; Maryland's
// record has no locality's fields, so a locality alone writes none.
TEST(YearendW2File, AFurtherLocalityOfAStateHasARecordOfItsOwn) {
  cvnpr::W2FileEmployee e = Worker(123456789, "Jo", "Smith");
  cvnpr::W2FileState city;
  city.state = "OH";
  city.accountNumber = "OH-778899";
  city.wages = D("48000.00");
  city.tax = D("1200.00");
  city.hasLocality = true;
  city.localityTaxId = "CMH";
  city.localityTaxType = 1;
  city.localWages = D("48000.00");
  city.localTax = D("1200.00");
  cvnpr::W2FileState school = city;
  school.wages = D("0");
  school.tax = D("0");
  school.localityTaxId = "SD2504";
  school.localityTaxType = 3;
  school.localTax = D("720.00");
  cvnpr::W2FileState md = school;
  md.state = "MD";
  md.accountNumber = "MD12345678";
  e.states = {city, school, md};
  const cvnpr::W2FileResult r = Build({e});
  ASSERT_EQ(Types(r), "RA RE RW RS RS RT RV RF ");
  const std::string &first = r.records[3], &further = r.records[4], &total = r.records[6];
  EXPECT_EQ(At(first, 274, 330), "390000480000000000120000CMH       C0000480000000000120000");
  EXPECT_EQ(At(further, 274, 330), "390000000000000000000000SD2504    E0000480000000000072000");
  EXPECT_EQ(At(total, 1, 39), "RV0000002000000004800000000000000120000");
}

// A Michigan city's record names the city in "other state data" (its carried localities keep no tax
// id; the box 20 names are "DETROIT RES", "GRAND RAPIDS NONRES"): a Detroit resident also taxed by
// Grand Rapids has two local records, each saying whose it is. A locality with a tax id keeps its id;
// another state's locality without one stays blank.
TEST(YearendW2File, AMichiganCitysRecordNamesTheCity) {
  cvnpr::W2FileEmployee e = Worker(123456789, "Jo", "Smith");
  cvnpr::W2FileState detroit;
  detroit.state = "MI";
  detroit.accountNumber = "MI-4455";
  detroit.wages = D("48000.00");
  detroit.tax = D("2040.00");
  detroit.hasLocality = true;
  detroit.localityName = "DETROIT RES";
  detroit.localityTaxType = 1;
  detroit.localWages = D("48000.00");
  detroit.localTax = D("1137.60");
  cvnpr::W2FileState grand = detroit;
  grand.wages = D("0");
  grand.tax = D("0");
  grand.localityName = "GRAND RAPIDS NONRES";
  grand.localWages = D("8000.00");
  grand.localTax = D("60.00");
  e.states = {detroit, grand};
  const cvnpr::W2FileResult r = Build({e});
  ASSERT_EQ(Types(r), "RA RE RW RS RS RT RV RF ");
  EXPECT_EQ(At(r.records[3], 298, 308), "DETROIT   C");
  EXPECT_EQ(At(r.records[4], 298, 308), "GRAND RAPIC");   // ten characters, then the type code
  struct Case {
    const char *state, *taxId, *name, *other;
  } cases[] = {{"MI", "", "Detroit Nonres", "DETROIT"},   {"MI", "", "Flint Resident", "FLINT"},
               {"MI", "DET01", "DETROIT RES", "DET01"},  {"OH", "", "COLUMBUS", ""},
               {"MI", "", "", ""}};
  for (const Case& c : cases) EXPECT_EQ(cvnpr::W2OtherStateData(c.state, c.taxId, c.name), c.other) << c.name;
}

TEST(YearendW2File, ZipPhoneAndAmountRules) {
  struct Case {
    const char* zip;
    const char* want;
  } zips[] = {{"12345-6789", "123456789"}, {"12345", "12345    "}, {"123", "123      "}};
  for (const Case& c : zips) {
    std::vector<cvnpr::W2FileEmployee> one = {Worker(123456789, "Jo", "Smith")};
    one[0].zip = c.zip;
    EXPECT_EQ(At(Build(one).records[2], 134, 142), c.want) << c.zip;
  }
  std::vector<cvnpr::W2FileEmployee> one = {Worker(123456789, "Jo", "Smith")};
  one[0].box1 = D("1234.56");
  const cvnpr::W2FileResult r = Build(one);
  EXPECT_EQ(At(r.records[2], 188, 198), "00000123456");
  EXPECT_EQ(At(r.records[3], 10, 24), "000000000123456");   // no RO: RT follows
}

// Each bad entry with the reference it is listed under and whether it keeps the file from being written.
TEST(YearendW2File, ChecksListTheFieldAndRefuseWhatTheSsaRejects) {
  struct Case {
    const char* what;
    std::function<void(cvnpr::W2FileEmployee&)> spoil;
    const char* reference;
    bool refuses;
  } cases[] = {
      {"no SSN", [](auto& e) { e.ssn = 0; }, "Social Security Number [Position 3 through 11]", true},
      {"area 666", [](auto& e) { e.ssn = 666123456; }, "Social Security Number [Position 3 through 11]", true},
      {"a digit in the name", [](auto& e) { e.first = "J0"; }, "Employee First Name [Position 12 through 26]", false},
      {"negative box 1", [](auto& e) { e.box1 = D("-5.00"); }, "Wages, Tips and Other Compensation [Position 188 through 198]", true},
      {"negative code EE", [](auto& e) { e.codes["EE"] = D("-1.00"); }, "Code EE [Position 111 through 121]", true},
      {"a state without account number",
       [](auto& e) { e.states = {{"CA", "", D("10.00"), D("1.00"), {}, {}, false, "", 0, {}, {}, ""}}; },
       "State Employer Account Number [Position 248 through 267]", true},
      {"a territory", [](auto& e) { e.states = {{"GU", "G1", D("10.00"), D("1.00"), {}, {}, false, "", 0, {}, {}, ""}}; },
       "State Code [Position 274 through 275]", true},
      {"no city", [](auto& e) { e.city = ""; }, "City [Position 110 through 131]", false},
      {"box 3 plus box 7 over the base", [](auto& e) { e.box3 = D("184000.00"), e.box7 = D("600.00"), e.box5 = D("190000.00"); },
       "Current Year Entry", false},
      {"Medicare below Social Security", [](auto& e) { e.box5 = D("100.00"); },
       "Medicare Wages & Tips [Position 232 through 242]", false},
  };
  for (const Case& c : cases) {
    std::vector<cvnpr::W2FileEmployee> one = {Worker(123456789, "Jo", "Smith")};
    c.spoil(one[0]);
    const cvnpr::W2FileResult r = Build(one);
    ASSERT_EQ(r.errors.size(), 1u) << c.what;
    EXPECT_EQ(r.errors[0].reference, c.reference) << c.what;
    EXPECT_EQ(r.refused(), c.refuses) << c.what;
    EXPECT_EQ(r.errors[0].ssn, c.what == std::string("no SSN") ? "000000000" : one[0].ssn == 666123456 ? "666123456" : "123456789");
    for (const std::string& rec : r.records) EXPECT_EQ(rec.find('-'), std::string::npos) << c.what;
  }
  // The company's address and contact: listed once each under the RA and RE records, none refused.
  cvnpr::W2FileCompany bare = Company();
  bare.contact = bare.city = bare.state = "";
  bare.zip = "45A02";
  cvnpr::W2FileSetting noContact = Setting();
  noContact.contactName = "";
  cvnpr::W2FileResult rc =
      cvnpr::BuildW2File(bare, noContact, {Worker(123456789, "Jo", "Smith")}, D("184500.00"), {"20270115", "093005"});
  const std::string blanks23 = "[" + std::string(23, ' ') + "]";
  const struct {
    const char* type;
    unsigned long record;
    std::string reference, entry;
  } listed[] = {{"RA", 1, "Contact Name [Position 396 through 422]", "[" + std::string(27, ' ') + "]"},
                {"RA", 1, "City [Position 139 through 160]", blanks23},
                {"RA", 1, "State [Position 161 through 162]", "[  ]"},
                {"RA", 1, "Zip Code [Position 163 through 167]", "[45A02]"},
                {"RE", 2, "City [Position 141 through 162]", blanks23},
                {"RE", 2, "State [Position 163 through 164]", "[  ]"},
                {"RE", 2, "Zip Code [Position 165 through 169]", "[45A02]"}};
  ASSERT_EQ(rc.errors.size(), std::size(listed));
  for (std::size_t i = 0; i < std::size(listed); ++i) {
    EXPECT_EQ(rc.errors[i].recordType, listed[i].type) << i;
    EXPECT_EQ(rc.errors[i].recordNumber, listed[i].record) << i;
    EXPECT_EQ(rc.errors[i].reference, listed[i].reference) << i;
    EXPECT_EQ(rc.errors[i].userEntry, listed[i].entry) << i;
    EXPECT_EQ(rc.errors[i].ssn, "123456789") << i;   // the EIN
  }
  EXPECT_FALSE(rc.refused());
  // The submitter's identity: an EIN that is not nine digits refuses the file; a missing user id or
  // e-mail is listed. The contact's e-mail stands in for a notice address not kept.
  cvnpr::W2FileSetting noIds = Setting();
  noIds.userId = noIds.contactEmail = "";
  cvnpr::W2FileCompany badEin = Company();
  badEin.ein = "12-34567";
  rc = cvnpr::BuildW2File(badEin, noIds, {Worker(123456789, "Jo", "Smith")}, D("184500.00"), {"20270115", "093005"});
  ASSERT_EQ(rc.errors.size(), 3u);
  EXPECT_EQ(rc.errors[0].reference, "Employer Identification Number [Position 3 through 11]");
  EXPECT_EQ(rc.errors[1].reference, "User Identification [Position 12 through 19]");
  EXPECT_EQ(rc.errors[2].reference, "Contact E-Mail [Position 446 through 485]");
  EXPECT_TRUE(rc.refused());
  rc = Build({Worker(123456789, "Jo", "Smith")});
  EXPECT_EQ(At(rc.records[0], 446, 485), "payroll@hollowcreek.example             ");
  cvnpr::W2FileSetting notice = Setting();
  notice.emailHead = "pay";
  notice.emailTail = "";
  rc = cvnpr::BuildW2File(Company(), notice, {Worker(123456789, "Jo", "Smith")}, D("184500.00"), {"20270115", "093005"});
  EXPECT_EQ(At(rc.records[0], 446, 485), "pay" + std::string(37, ' '));
  // Without a wage base in effect the base is not checked.
  std::vector<cvnpr::W2FileEmployee> high = {Worker(123456789, "Jo", "Smith")};
  high[0].box3 = high[0].box5 = D("300000.00");
  EXPECT_TRUE(Build(high, "0").errors.empty());
  EXPECT_EQ(Build(high).errors.size(), 1u);
}

// The submitter contact of the RA record (name, telephone, e-mail): the setting's contact person and
// e-mail, the signed-on user's name and e-mail when the setting keeps none, the company's phone; each
// part that is missing everywhere is listed by its field, saying where it is entered.
TEST(YearendW2File, TheSubmitterContactComesFromTheSettingElseTheUser) {
  struct Case {
    const char* what;
    std::string settingContact, settingEmail, userContact, userEmail, phone;
    std::string name, telephone, email;     // RA 396-422, 423-437, 446-485 as written
    std::vector<std::string> missing;       // the references listed, in order
  } cases[] = {
      {"the setting's contact", "Dana Whitlock", "dana@hollowcreek.example", "Reyes, Ana, M", "ana@hollowcreek.example",
       "(937) 555-0100", "DANA WHITLOCK", "9375550100", "dana@hollowcreek.example", {}},
      {"the user stands in", "", "", "Reyes, Ana, M", "ana@hollowcreek.example", "(937) 555-0100",
       "REYES ANA, M", "9375550100", "ana@hollowcreek.example", {}},   // the first comma only goes
      {"nothing kept", "", "", "", "", "", "", "", "",
       {"Contact Name [Position 396 through 422]", "Contact Phone Number [Position 423 through 437]",
        "Contact E-Mail [Position 446 through 485]"}},
  };
  for (const Case& c : cases) {
    cvnpr::W2FileCompany company = Company();
    company.contact = c.userContact;
    company.contactEmail = c.userEmail;
    company.phone = c.phone;
    cvnpr::W2FileSetting setting = Setting();
    setting.contactName = c.settingContact;
    setting.contactEmail = c.settingEmail;
    const cvnpr::W2FileResult r =
        cvnpr::BuildW2File(company, setting, {Worker(123456789, "Jo", "Smith")}, D("184500.00"), {"20270115", "093005"});
    const std::string& ra = r.records[0];
    EXPECT_EQ(At(ra, 396, 422), c.name + std::string(27 - c.name.size(), ' ')) << c.what;
    EXPECT_EQ(At(ra, 423, 437), c.telephone + std::string(15 - c.telephone.size(), ' ')) << c.what;
    EXPECT_EQ(At(ra, 446, 485), c.email + std::string(40 - c.email.size(), ' ')) << c.what;
    std::vector<std::string> listed;
    for (const cvnpr::W2FileError& e : r.errors) {
      listed.push_back(e.reference);
      EXPECT_EQ(e.recordType, "RA") << c.what;
      EXPECT_FALSE(e.refuses) << c.what;
    }
    ASSERT_EQ(listed, c.missing) << c.what;
    if (c.missing.size() == 3) {
      EXPECT_NE(r.errors[0].description.find("\"Contact person\" on the General Information tab"), std::string::npos);
      EXPECT_NE(r.errors[1].description.find("the company's phone number"), std::string::npos);
      EXPECT_NE(r.errors[2].description.find("\"E-mail address\" on the General Information tab"), std::string::npos);
    }
  }
}

// The software code of RA 36-37 follows the setting's vendor code: "99" with the code in 20-23, "98"
// without one; a code that is not four digits keeps the file from being written.
TEST(YearendW2File, SoftwareCodeFollowsTheVendorCode) {
  const struct {
    const char* vendor;
    const char* want;   // RA 20-37
    bool refused;
  } cases[] = {{"", "    " "     " "0" "      " "98", false},
               {"1234", "1234" "     " "0" "      " "99", false},
               {"12A", "12A " "     " "0" "      " "99", true}};
  for (const auto& c : cases) {
    cvnpr::W2FileSetting setting = Setting();
    setting.vendorCode = c.vendor;
    const cvnpr::W2FileResult r =
        cvnpr::BuildW2File(Company(), setting, {Worker(123456789, "Jo", "Smith")}, D("184500.00"), {"20270115", "093005"});
    EXPECT_EQ(At(r.records[0], 20, 37), c.want) << c.vendor;
    EXPECT_EQ(r.refused(), c.refused) << c.vendor;
  }
}

// Accented letters are written plain, a name keeps only what the SSA's name rules allow, and each change
// is listed with the text as stored and as written; the file is written all the same, in ASCII.
TEST(YearendW2File, AccentsAndNameMarksAreWrittenPlainAndListed) {
  cvnpr::W2FileCompany company = Company();
  company.name = "Caf\xE9" " Builders";
  cvnpr::W2FileEmployee e = Worker(123456789, "Jos\xE9", "Mu\xF1oz-O\x92Neil");
  e.middle = "J.";
  e.suffix = "Jr.";   // the suffix's own rule: up to its first period, not listed
  e.city = "A\xF1" "asco";
  cvnpr::W2FileState pr;
  pr.state = "OH";
  pr.accountNumber = "OH-778899";
  pr.wages = D("100.00");
  e.states = {pr};
  const cvnpr::W2FileResult r = cvnpr::BuildW2File(company, Setting(), {e}, D("184500.00"), {"20270115", "093005"});
  EXPECT_FALSE(r.refused());
  for (const std::string& rec : r.records)
    EXPECT_TRUE(std::all_of(rec.begin(), rec.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) << rec.substr(0, 2);
  EXPECT_EQ(At(r.records[0], 38, 52), "CAFE BUILDERS  ");
  const std::string& rw = r.records[2];
  EXPECT_EQ(At(rw, 12, 26), "JOSE" + std::string(11, ' '));
  EXPECT_EQ(At(rw, 27, 41), "J" + std::string(14, ' '));
  EXPECT_EQ(At(rw, 42, 65), "MUNOZ-O'NEIL        JR  ");
  EXPECT_EQ(At(rw, 110, 131), "ANASCO" + std::string(16, ' '));
  EXPECT_EQ(At(r.records[3], 19, 72), At(rw, 12, 65));   // the RS names as the RW's
  const struct {
    const char* type;
    const char* reference;
    const char* entry;
    const char* written;
  } listed[] = {{"RA", "Company Name [Position 38 through 94]", "[Caf\xE9" " Builders]", "[CAFE BUILDERS]"},
                {"RW", "Employee First Name [Position 12 through 26]", "[Jos\xE9]", "[JOSE]"},
                {"RW", "Employee Middle Name [Position 27 through 41]", "[J.]", "[J]"},
                {"RW", "Employee Last Name [Position 42 through 61]", "[Mu\xF1oz-O\x92Neil]", "[MUNOZ-O'NEIL]"},
                {"RW", "City [Position 110 through 131]", "[A\xF1" "asco]", "[ANASCO]"}};
  ASSERT_EQ(r.errors.size(), std::size(listed));
  for (std::size_t i = 0; i < std::size(listed); ++i) {
    EXPECT_EQ(r.errors[i].recordType, listed[i].type) << i;
    EXPECT_EQ(r.errors[i].reference, listed[i].reference) << i;
    EXPECT_EQ(r.errors[i].userEntry, listed[i].entry) << i;
    EXPECT_NE(r.errors[i].description.find(std::string("Written as ") + listed[i].written), std::string::npos)
        << r.errors[i].description;
  }
  EXPECT_NE(r.errors[2].description.find("letters, blanks, hyphens and apostrophes"), std::string::npos);
}

// The whole run on the demonstration year.
class YearendW2FileRun : public ::testing::TestWithParam<ui::Script::Mode> {
 protected:
  static void SetUpTestSuite() {
    data::resetGlobals();
    std::string error;
    built_ = testfx::DemoYearCompany(company_, error);
    error_ = error;
    for (const char* t : {"PREMP", "PRTRANS", "PRTDED", "PRDED", "PREMPD", "PRPRIOR", "PRPRIORS", "PRPRIORL", "PRPRIORD",
                          "PRFEDYEAR", "SYSTEMS", "PRSTATE", "PRLIMITS", "LIMLIST", "USERFILE", "PREMPS", "PRLOCAL"})
      company_->open(t);
    // The signed-on user is the file's contact; the company has a fax number.
    if (built_) {
      built_ = company_->addUser("W2E", 1, 1, "", [](USERFILE_Record& u) {
        u.LastName = "Reyes";
        u.FirstName = "Ana";
        u.MiddleInitial = "m";
      });
      // a clerk whose user record keeps no name or e-mail (as the administrator's)
      built_ = built_ && company_->addUser("W2N", 1, 1, "");
      db::clear(SYS.file());
      built_ = built_ && db::set(SYS.file()) && db::next(SYS.file());
      SYS.Fax = "(502) 555-0199";
      built_ = built_ && db::put(SYS.file());
      if (!built_) error_ = "contact and fax: " + rt::error();
    }
  }
  static void TearDownTestSuite() {
    company_.reset();
    data::resetGlobals();
  }
  void SetUp() override {
    ASSERT_TRUE(built_) << error_;
    EXECPR = 1;   // the executives' W-2s too
    USERID = "W2E";
    DATAPATH = company_->folder();
  }

  // A new folder for the file, inside the company folder (whatever the length of its name, a setting
  // keeps it relative to the company folder).
  static std::string FileFolder() { return rt::makeTempFolder("w2e", company_->folder()); }
  // That folder as a setting keeps it.
  static std::string Kept(const std::string& folder) { return folder.substr(company_->folder().size() + 1); }

  // A W-2 setting of the demonstration year writing into folder; answers its id.
  static std::uint32_t Setting(const std::string& folder, std::uint8_t states) {
    db::clear(PRLIM.file());
    EXPECT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = "W2";
    PRLIM.ReportTitle = "Electronic file " + std::to_string(states);
    PRLIM.W2Year = static_cast<std::uint16_t>(cvnpr::kDemoYear);
    PRLIM.W2Filename = Kept(folder) + "^W2REPORT.txt";
    PRLIM.IncludeOther = states;
    PRLIM.NonTaxDeductions = 1;
    PRLIM.PrintOrder = "N";
    PRLIM.Orientation = "R";
    PRLIM.EFilePIN = "AB12CD34";
    PRLIM.FieldList = "payroll@demo.example";
    EXPECT_TRUE(db::add(PRLIM.file())) << rt::error();
    return PRLIM.LimitID;
  }

  static std::unique_ptr<testfx::Company> company_;
  static bool built_;
  static std::string error_;
};
std::unique_ptr<testfx::Company> YearendW2FileRun::company_;
bool YearendW2FileRun::built_ = false;
std::string YearendW2FileRun::error_;

TEST_P(YearendW2FileRun, TheFileReportsEveryEmployeesW2) {
  // One employee with a W-2 has no city: listed, and the user goes on.
  std::uint16_t cityless = 0;
  {
    cvnpr::W2Figures w;
    for (std::uint16_t id = 1; id < 1000 && !cityless; ++id)
      if (cvnpr::W2FiguresOf(id, static_cast<std::uint16_t>(cvnpr::kDemoYear), w) && !w.box1.isZero()) cityless = id;
  }
  ASSERT_NE(cityless, 0);
  // The year's overtime, from the paychecks: each employee's overtime earnings on his paid checks of
  // the year (a void's reversal takes its check's back).
  std::map<std::uint16_t, Decimal> overtime;
  db::clear(PRTR.file());
  if (db::set(PRTR.file()))
    while (db::next(PRTR.file()))
      if (PRTR.Paid == 1 && rt::year(long(PRTR.CheckDate)) == cvnpr::kDemoYear)
        overtime[PRTR.EmployeeID] += PRTR.OvtEarnings.value();
  std::map<std::string, std::pair<std::string, Decimal>> overtimeBySsn;   // SSN: name, overtime
  for (const auto& [id, amount] : overtime) {
    if (amount <= Decimal(0)) continue;
    PRE.EmployeeID = id;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    char ssn[16];
    std::snprintf(ssn, sizeof ssn, "%09ld", long(PRE.SSN));
    overtimeBySsn[ssn] = {PRE.FirstName.clip() + " " + PRE.LastName.clip(), amount};
  }
  ASSERT_FALSE(overtimeBySsn.empty());
  // One of them has his qualified overtime entered: he is not named.
  const std::uint16_t entered = std::find_if(overtime.begin(), overtime.end(), [](const auto& o) {
                                  return o.second > Decimal(0);
                                })->first;
  PRP.EmployeeID = entered;
  PRP.EarningsYear = static_cast<std::uint16_t>(cvnpr::kDemoYear);
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  PRP.W212TT = Decimal(100);
  ASSERT_TRUE(db::put(PRP.file()));
  PRE.EmployeeID = entered;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  char enteredSsn[16];
  std::snprintf(enteredSsn, sizeof enteredSsn, "%09ld", long(PRE.SSN));
  PRE.EmployeeID = cityless;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  const std::string cityWas = PRE.City.clip();
  PRE.City = "";
  ASSERT_TRUE(db::put(PRE.file()));
  const std::string folder = FileFolder();
  REPORTFILTER = std::to_string(Setting(folder, 1));
  ui::Script s(GetParam());
  rt::RecordingLauncher viewer;
  rt::Launcher* was = rt::setLauncher(&viewer);
  s.answer("NOTE...", "&Ok");
  s.on("BrowseW2Errors").press("?Close");   // the list of the questions the run asks before writing
  s.answer("Question", "&Yes").answer("Reminder", "&Ok").answer("Oklahoma Reporting", "&Ok")
      .answer("Electronic File Creation", "&Ok");
  // the run's window at its end: the whole done, Close offered
  auto window = s.on("PrintW2Mag").expect("?ProgressText", "100% Complete").expectState("?Close", true, true);
  if (GetParam() == ui::Script::Mode::Qt) window.snapshot(folder + "/w2e-window.png");
  s.run([] { PrintW2Mag(); });
  rt::setLauncher(was);
  PRE.EmployeeID = cityless;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.City = cityWas;
  ASSERT_TRUE(db::put(PRE.file()));
  PRP.EmployeeID = entered;
  PRP.EarningsYear = static_cast<std::uint16_t>(cvnpr::kDemoYear);
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  PRP.W212TT = Decimal(0);
  ASSERT_TRUE(db::put(PRP.file()));
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(s.stepsLeft(), 0u);
  // Listed, none refused: the city, and each employee paid overtime in the year without code TT (the
  // one with it entered has its "no field in this file" note instead), by SSN, with name and amount.
  std::vector<std::string> cities;
  std::map<std::string, std::string> withoutTT;
  std::set<std::string> ttNoted;
  for (const cvnpr::W2ErrorEntry& e : cvnpr::W2ErrorQueue().Rows()) {
    EXPECT_FALSE(e.refused) << e.REFERENCE;
    if (e.REFERENCE == "City [Position 110 through 131]") cities.push_back(e.ERRORSSN);
    else if (e.REFERENCE == "Box 12 Code TT" && e.ERRORDESCRIPTION.find("was paid") != std::string::npos)
      withoutTT[e.ERRORSSN] = e.ERRORDESCRIPTION;
    else if (e.REFERENCE == "Box 12 Code TT") ttNoted.insert(e.ERRORSSN);
    else ADD_FAILURE() << e.REFERENCE << ": " << e.ERRORDESCRIPTION;
  }
  EXPECT_EQ(cities.size(), 1u);
  EXPECT_EQ(ttNoted, std::set<std::string>{enteredSsn});
  EXPECT_EQ(withoutTT.size(), overtimeBySsn.size() - 1);
  for (const auto& [ssn, who] : overtimeBySsn) {
    if (ssn == enteredSsn) continue;
    ASSERT_TRUE(withoutTT.count(ssn)) << who.first;
    EXPECT_NE(withoutTT[ssn].find(who.first + " was paid " + who.second.toString(2) + " of overtime in 2026"),
              std::string::npos)
        << withoutTT[ssn];
  }
  ASSERT_TRUE(s.shown("Electronic file was saved as: " + folder + "/W2REPORT.txt"));
  // the errors listed are in the file: it is not said to be ready to upload
  const std::size_t listed = cvnpr::W2ErrorQueue().Rows().size();
  ASSERT_GT(listed, 1u);
  EXPECT_TRUE(s.shown("The " + std::to_string(listed) +
                      " errors listed are in this file: correct the entries and create the file again before it is "
                      "uploaded"));
  EXPECT_FALSE(s.shown("can now be uploaded"));
  ASSERT_EQ(viewer.requests().size(), 2u);   // the file and its Oklahoma copy
  EXPECT_TRUE(std::filesystem::exists(folder + "/W2_001_2026_612345678.txt"));
  std::ifstream in(folder + "/W2REPORT.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string file = text.str();
  ASSERT_EQ(file.size() % 514, 0u);
  // The contact is the signed-on user with his middle initial; the company's fax without its marks.
  ASSERT_EQ(file.compare(0, 2, "RA"), 0);
  EXPECT_EQ(At(file, 396, 422), "REYES ANA M                ");
  EXPECT_EQ(At(file, 489, 498), "5025550199");
  std::map<long, std::string> rw;
  for (std::size_t at = 0; at < file.size(); at += 514)
    if (file.compare(at, 2, "RW") == 0) rw[std::stol(file.substr(at + 2, 9))] = file.substr(at, 512);
  ASSERT_FALSE(rw.empty());

  // Every employee with a W-2 of the year is in the file with the boxes of the W-2 figures.
  std::vector<std::uint16_t> ids;
  db::clear(PRE.file());
  if (db::set(PRE.KEYEMPLOYEEID)) while (db::next(PRE.file())) ids.push_back(PRE.EmployeeID);
  std::size_t reported = 0;
  for (std::uint16_t id : ids) {
    cvnpr::W2Figures w;
    if (!cvnpr::W2FiguresOf(id, static_cast<std::uint16_t>(cvnpr::kDemoYear), w) || w.box1.isZero()) continue;
    ++reported;
    ASSERT_TRUE(rw.count(w.ssn)) << "employee " << id;
    const std::string& r = rw[w.ssn];
    const std::pair<std::size_t, Decimal> boxes[] = {{188, w.box1}, {199, w.box2}, {210, w.box3}, {221, w.box4},
                                                     {232, w.box5}, {243, w.box6}, {254, w.box7}};
    for (const auto& [at, amount] : boxes)
      EXPECT_EQ(Cents(r, at, at + 10), (amount * Decimal(100)).round(0).toInt()) << "employee " << id << " at " << at;
  }
  EXPECT_EQ(reported, rw.size());
  testfx::RemoveTestFolder(folder);
}

// The submitter contact on the demonstration year: the setting's contact person and e-mail with the
// company's phone and fax in the RA record; without them, and with a clerk whose user record keeps no
// name or e-mail, the error list names the contact name and the e-mail.
TEST_P(YearendW2FileRun, TheSubmitterContactIsTheSettingsContactPerson) {
  // the company's phone as its setup keeps it, in digits
  db::clear(SYS.file());
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  std::string phone;
  for (char ch : SYS.Phone.clip())
    if (ch >= '0' && ch <= '9') phone += ch;
  ASSERT_EQ(phone.size(), 10u);
  const std::string folder = FileFolder();
  const std::uint32_t id = Setting(folder, 0);
  auto contact = [id](const char* name, const char* email) {
    PRLIM.LimitID = id;
    ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
    PRLIM.Filename = name;
    PRLIM.FieldList = email;
    ASSERT_TRUE(db::put(PRLIM.file()));
  };
  REPORTFILTER = std::to_string(id);
  auto run = [](ui::Script& s) {
    s.answer("NOTE...", "&Ok");
    s.on("BrowseW2Errors").press("?Close");   // the year's overtime without code TT is listed
    s.answer("Question", "&Yes").answer("Reminder", "&Ok").answer("Electronic File Creation", "&Ok");
    rt::RecordingLauncher viewer;
    rt::Launcher* was = rt::setLauncher(&viewer);
    s.run([] { PrintW2Mag(); });
    rt::setLauncher(was);
  };
  auto contactErrors = [] {
    std::vector<cvnpr::W2ErrorEntry> found;
    for (const cvnpr::W2ErrorEntry& e : cvnpr::W2ErrorQueue().Rows())
      if (e.REFERENCE.rfind("Contact", 0) == 0) found.push_back(e);
    return found;
  };
  contact("Dana Whitlock", "dana@demo.example");
  {
    ui::Script s(GetParam());
    run(s);
    ASSERT_EQ(s.failure(), "");
    std::ifstream in(folder + "/W2REPORT.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string ra = text.str().substr(0, 512);
    ASSERT_EQ(ra.substr(0, 2), "RA");
    EXPECT_EQ(At(ra, 396, 422), "DANA WHITLOCK" + std::string(14, ' '));
    EXPECT_EQ(At(ra, 423, 437), phone + std::string(5, ' '));
    EXPECT_EQ(At(ra, 438, 445), std::string(8, ' '));
    EXPECT_EQ(At(ra, 446, 485), "dana@demo.example" + std::string(23, ' '));
    EXPECT_EQ(At(ra, 489, 498), "5025550199");
    EXPECT_TRUE(contactErrors().empty());
  }
  contact("", "");
  USERID = "W2N";
  {
    ui::Script s(GetParam());
    run(s);
    ASSERT_EQ(s.failure(), "");
    const std::vector<cvnpr::W2ErrorEntry> missing = contactErrors();
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].REFERENCE, "Contact Name [Position 396 through 422]");
    EXPECT_NE(missing[0].ERRORDESCRIPTION.find("\"Contact person\" on the General Information tab"), std::string::npos);
    EXPECT_EQ(missing[1].REFERENCE, "Contact E-Mail [Position 446 through 485]");
    EXPECT_NE(missing[1].ERRORDESCRIPTION.find("\"E-mail address\" on the General Information tab"), std::string::npos);
  }
  USERID = "W2E";
  testfx::RemoveTestFolder(folder);
}

// The setting's box 3 and box 5 choices and box 7 as the forms print them: an employee with pay
// outside Social Security and Medicare and tips entered apart from the calculated ones.
TEST_P(YearendW2FileRun, TheFileReportsTheBoxesTheFormsPrint) {
  std::uint16_t id = 0;
  long ssn = 0;
  {
    cvnpr::W2Figures w;
    for (std::uint16_t k = 1; k < 1000 && !id; ++k)
      if (cvnpr::W2FiguresOf(k, static_cast<std::uint16_t>(cvnpr::kDemoYear), w) && !w.box1.isZero()) {
        id = k;
        ssn = w.ssn;
      }
  }
  ASSERT_NE(id, 0);
  PRP.EmployeeID = id;
  PRP.EarningsYear = static_cast<std::uint16_t>(cvnpr::kDemoYear);
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  const PRPRIOR_Record keep = PRP.record();
  PRP.YTDNonSSUser = D("1000.00");
  PRP.YTDNonMCUser = D("700.00");
  // box 7 is the Social Security tips posting kept, as the preview shows them; the old box 7 entry is not read
  PRP.W27 = D("300.00");
  PRP.YTDSSTipsUser = D("500.00");
  ASSERT_TRUE(db::put(PRP.file()));
  const std::string folder = FileFolder();
  REPORTFILTER = std::to_string(Setting(folder, 0));
  PRLIM.IncludeAddress = 1;
  PRLIM.IncludePersonalData = 1;
  ASSERT_TRUE(db::put(PRLIM.file()));
  ASSERT_TRUE(cvnpr::BuildW2Queue());
  const cvnpr::W2Row* row = nullptr;
  for (const cvnpr::W2Row& r : cvnpr::W2Module().W2Queue)
    if (r.W2EMPLOYEEID == id && !row) row = &r;
  ASSERT_NE(row, nullptr);
  ui::Script s(GetParam());
  rt::RecordingLauncher viewer;
  rt::Launcher* was = rt::setLauncher(&viewer);
  // the overtime without code TT is listed: the list is closed and the file written
  s.answer("NOTE...", "&Ok");
  s.on("BrowseW2Errors").press("?Close");
  s.answer("Question", "&Yes").answer("Reminder", "&Ok").answer("Electronic File Creation", "&Ok");
  s.run([] { PrintW2Mag(); });
  rt::setLauncher(was);
  PRP.EmployeeID = id;
  PRP.EarningsYear = static_cast<std::uint16_t>(cvnpr::kDemoYear);
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  PRP.record() = keep;
  ASSERT_TRUE(db::put(PRP.file()));
  ASSERT_EQ(s.failure(), "");
  std::ifstream in(folder + "/W2REPORT.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string file = text.str();
  std::string rw;
  for (std::size_t at = 0; at < file.size(); at += 514)
    if (file.compare(at, 2, "RW") == 0 && std::stol(file.substr(at + 2, 9)) == ssn)
      rw = file.substr(at, 512);
  ASSERT_FALSE(rw.empty());
  for (int box = 1; box <= 7; ++box)
    EXPECT_EQ(Cents(rw, 188 + 11 * (box - 1), 198 + 11 * (box - 1)),
              (row->W2BOX[box] * Decimal(100)).round(0).toInt())
        << "box " << box;
  EXPECT_EQ(Cents(rw, 254, 264), 50000);
  testfx::RemoveTestFolder(folder);
}

TEST_P(YearendW2FileRun, AFileTheSsaWouldRejectIsNotWritten) {
  // One employee loses his SSN.
  db::clear(PRE.file());
  ASSERT_TRUE(db::set(PRE.KEYEMPLOYEEID) && db::next(PRE.file()));
  const PREMP_Record keep = PRE.record();
  PRE.SSN = 0;
  ASSERT_TRUE(db::put(PRE.file()));
  const std::string folder = FileFolder();
  REPORTFILTER = std::to_string(Setting(folder, 0));
  ui::Script s(GetParam());
  s.answer("NOTE...", "&Ok");
  s.on("BrowseW2Errors").press("?Close");   // the list, shown before anything is written
  s.answer("NOTE...", "&Ok");
  rt::RecordingLauncher viewer;
  rt::Launcher* was = rt::setLauncher(&viewer);
  s.run([] { PrintW2Mag(); });
  rt::setLauncher(was);
  EXPECT_EQ(s.failure(), "");
  EXPECT_TRUE(viewer.requests().empty());
  EXPECT_TRUE(s.shown("The electronic file was not created"));
  EXPECT_FALSE(std::filesystem::exists(folder + "/W2REPORT.txt"));
  const std::vector<cvnpr::W2ErrorEntry> listed = cvnpr::W2ErrorQueue().Rows();
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(std::count_if(listed.begin(), listed.end(),
                          [](const cvnpr::W2ErrorEntry& e) {
                            return e.REFERENCE == "Social Security Number [Position 3 through 11]" && e.refused;
                          }),
            1);
  PRE.record() = keep;
  PRE.EmployeeID = keep.EmployeeID;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.SSN = keep.SSN;
  ASSERT_TRUE(db::put(PRE.file()));
  testfx::RemoveTestFolder(folder);
}

// The way a user asks for the file: "Generate Disk File for Electronic Filing" ticked on a new setting's
// form and Save and Print pressed. The form runs the W-2 server, which calls the file writer by name.
TEST_P(YearendW2FileRun, SaveAndPrintOnTheFormWritesTheFile) {
  const std::string folder = FileFolder();
  ui::Script s(GetParam());
  rt::RecordingLauncher viewer;
  rt::Launcher* was = rt::setLauncher(&viewer);
  s.on("BrowseW2Limits").press("?Insert");
  auto form = s.on("UpdateW2Limits");
  form.type("?PRLIM:ReportTitle", "Electronic only")
      .radio("None")   // no copies for the IRS: the file alone
      .tab("?TabGeneral")
      .type("?PRLIM:FieldList", "payroll@demo.example")
      .tab("?TabPrinting")
      .type("?PRLIM:W2Year", std::to_string(cvnpr::kDemoYear))
      .check("?PRLIM:IncludeGL")
      .type("?PersonalID", "AB12CD34")
      .type("?PRLIM:LabelFormat", "4321")   // the software vendor code
      .radio("Postal Service")
      .type("?Folder", folder)
      .type("?FileName", "W2FORM.txt");
  if (GetParam() == ui::Script::Mode::Qt) form.snapshot(folder + "/w2e-form.png");
  form.press("Save and &Print");
  s.answer("NOTE...", "&Ok");
  s.on("BrowseW2Errors").press("?Close");
  s.answer("Question", "&Yes").answer("Reminder", "&Ok").answer("Electronic File Creation", "&Ok");
  s.on("UpdateW2Limits").press("&OK");
  s.on("BrowseW2Limits").press("Close");
  s.run(BrowseW2Limits);
  rt::setLauncher(was);
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_FALSE(s.shown("has not been defined"));
  EXPECT_TRUE(s.shown("Electronic file was saved as: " + folder + "/W2FORM.txt"));
  std::ifstream in(folder + "/W2FORM.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string file = text.str();
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.size() % 514, 0u);
  EXPECT_EQ(At(file, 1, 23), "RA612345678AB12CD344321");
  EXPECT_EQ(At(file, 36, 37), "99");
  EXPECT_EQ(viewer.requests().size(), 1u);
  // The setting was saved once, as entered, and OK after Save and Print changed it (no second row).
  EXPECT_FALSE(s.shown("Duplicate Key"));
  int saved = 0;
  db::clear(PRLIM.file());
  if (db::set(PRLIM.KEYLIMITID))
    while (db::next(PRLIM.file()))
      if (PRLIM.ReportTitle.clip() == "Electronic only" && PRLIM.W2Filename.clip().rfind(Kept(folder), 0) == 0) {
        ++saved;
        EXPECT_EQ(PRLIM.EFilePIN.clip(), "AB12CD34");
        EXPECT_EQ(PRLIM.W2Filename.clip(), Kept(folder) + "^W2FORM.txt");   // typed whole, kept relative
        EXPECT_EQ(PRLIM.IncludeGL, 1);
        EXPECT_EQ(PRLIM.LabelFormat.clip(), "4321");
      }
  EXPECT_EQ(saved, 1);
  testfx::RemoveTestFolder(folder);
}

// A write that fails says what failed and why in the system's words: the file (the disk full, here
// a size the process may not pass) and nothing written; the Oklahoma copy (a folder stands in its
// place) with the file itself saved.
TEST_P(YearendW2FileRun, AFailedWriteSaysWhatAndWhy) {
  const std::string folder = FileFolder();
  REPORTFILTER = std::to_string(Setting(folder, 1));
  // the overtime without code TT is listed first: the list is closed and the user goes on
  auto listed = [](ui::Script& s) {
    s.answer("NOTE...", "&Ok");
    s.on("BrowseW2Errors").press("?Close");
    s.answer("Question", "&Yes");
  };
  auto run = [](ui::Script& s) {
    rt::RecordingLauncher viewer;
    rt::Launcher* was = rt::setLauncher(&viewer);
    s.run([] { PrintW2Mag(); });
    rt::setLauncher(was);
  };
  // the year's federal figures are in the company before the disk is full (the run adds them when
  // missing)
  ASSERT_TRUE(cvnpr::FederalYearFigures(cvnpr::kDemoYear));
  {
    ui::Script s(GetParam());
    listed(s);
    s.answer("No File Created", "&Ok");
    {
      testfx::WriteLimit full(2048);
      ASSERT_TRUE(full.ok());
      run(s);
    }
    ASSERT_EQ(s.failure(), "");
    EXPECT_TRUE(s.shown("The electronic file could not be written to " + folder + "/W2REPORT.txt: File too large."));
    EXPECT_FALSE(s.shown("File System Error"));
    EXPECT_FALSE(s.shown("Electronic file was saved"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/W2REPORT.txt"));
  }
  {
    const std::string copy = folder + "/W2_001_2026_612345678.txt";
    std::filesystem::create_directory(copy);
    std::filesystem::create_directory(copy + "/kept");   // a folder with something in it takes no file's place
    ui::Script s(GetParam());
    listed(s);
    s.answer("Reminder", "&Ok").answer("Oklahoma Reporting", "&Ok").answer("Electronic File Creation", "&Ok");
    run(s);
    ASSERT_EQ(s.failure(), "");
    bool said = false;
    for (const ui::MessageRequest& m : s.messages())
      if (m.caption == "Oklahoma Reporting") {
        said = true;
        EXPECT_EQ(m.text.rfind("The copy of the electronic file for Oklahoma could not be written to " + copy + ": ", 0), 0u)
            << m.text;
        EXPECT_EQ(m.text.find("File System Error"), std::string::npos) << m.text;
        EXPECT_NE(m.text.find("The electronic file itself was saved as " + folder + "/W2REPORT.txt."), std::string::npos);
      }
    EXPECT_TRUE(said);
    EXPECT_TRUE(std::filesystem::exists(folder + "/W2REPORT.txt"));
  }
  testfx::RemoveTestFolder(folder);
}

INSTANTIATE_TEST_SUITE_P(Drivers, YearendW2FileRun, ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const auto& info) { return info.param == ui::Script::Mode::Qt ? "Qt" : "Headless"; });

}  // namespace
