// The localities the program carries (cvnpr/setup/states/<year>/<state>.locals.txt, compiled in):
// every file reads, each locality's code is one the whole company can keep beside the others, a
// damaged file is refused whole by its name and line and adds nothing, a locality the company keeps
// already is not added again, and a later year's figures come with the state's update.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cvnpr/setup/carried_locals.h"
#include "cvnpr/setup/new_company.h"
#include "cvnpr/setup/published_year.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "tests/fixtures/company.h"

namespace {

// Every compiled file reads; its state is a carried state; a locality's code is unique across every
// state's file (the company keeps localities by code alone) and so is its name within its state.
TEST(CarriedLocals, EveryFileReadsAndEachCodeIsOneOfItsOwn) {
  std::map<std::string, std::string> codes;   // code -> its file
  std::size_t files = 0;
  for (std::size_t i = 0; i < cvnpr::kCarriedStateTextCount; ++i) {
    const std::string name = cvnpr::kCarriedStateTexts[i].name;
    if (!name.ends_with(".locals.txt")) continue;
    ++files;
    cvnpr::CarriedLocalityFile f;
    std::string error;
    ASSERT_TRUE(cvnpr::ReadCarriedLocalityFile(name, cvnpr::kCarriedStateTexts[i].text, f, error)) << error;
    EXPECT_NE(cvnpr::PublishedStateOf(f.state, f.year), nullptr) << name;
    for (const cvnpr::CarriedLocality& l : f.localities) {
      EXPECT_TRUE(codes.emplace(l.id, name).second) << l.id << " in " << name << " and " << codes[l.id];
      EXPECT_FALSE(l.lines.empty()) << l.id;
    }
    const cvnpr::CarriedLocalityFile* registered = cvnpr::CarriedLocalitiesOf(f.state, f.year, error);
    ASSERT_NE(registered, nullptr) << error;
    EXPECT_EQ(registered->localities.size(), f.localities.size()) << name;
  }
  EXPECT_GE(files, 9u);   // AL DE IN KY MI MO NY OR PA
  EXPECT_GE(codes.size(), 60u);
  // found by name or code, in any letter case
  std::string error;
  const cvnpr::CarriedLocalityFile* mi = cvnpr::CarriedLocalitiesOf("MI", 2026, error);
  ASSERT_NE(mi, nullptr) << error;
  const cvnpr::CarriedLocality* detroit = cvnpr::FindCarriedLocality(*mi, "detroit res");
  ASSERT_NE(detroit, nullptr);
  EXPECT_EQ(detroit->id, "DETR");
  EXPECT_EQ(cvnpr::FindCarriedLocality(*mi, "detn")->name, "Detroit Nonres");
  // the first words of one name alone; of several, none, those named
  std::vector<const cvnpr::CarriedLocality*> several;
  EXPECT_EQ(cvnpr::FindCarriedLocality(*mi, "Detroit", &several), nullptr);
  ASSERT_EQ(several.size(), 2u);
  EXPECT_EQ(several[0]->name + "/" + several[1]->name, "Detroit Res/Detroit Nonres");
  EXPECT_EQ(cvnpr::FindCarriedLocality(*mi, "Detro"), nullptr);   // a word cut short begins nothing
  const cvnpr::CarriedLocalityFile* co = cvnpr::CarriedLocalitiesOf("CO", 2026, error);
  ASSERT_NE(co, nullptr) << error;
  const cvnpr::CarriedLocality* denver = cvnpr::FindCarriedLocality(*co, "  denver ", &several);
  ASSERT_NE(denver, nullptr);
  EXPECT_EQ(denver->id, "DENOP");
  EXPECT_TRUE(several.empty());
  // Indiana's 92 counties, each its number in the notice's table, every one taxing by where the
  // employee lives (all come with the state)
  const cvnpr::CarriedLocalityFile* in = cvnpr::CarriedLocalitiesOf("IN", 2026, error);
  ASSERT_NE(in, nullptr) << error;
  EXPECT_TRUE(in->withState);
  EXPECT_FALSE(mi->withState);
  ASSERT_EQ(in->localities.size(), 92u);
  for (std::size_t i = 0; i < in->localities.size(); ++i) {
    const cvnpr::CarriedLocality& c = in->localities[i];
    char code[8];
    std::snprintf(code, sizeof code, "IN%03zu", i + 1);
    EXPECT_EQ(c.id, code) << c.name;
    EXPECT_TRUE(c.name.ends_with(" County")) << c.name;
    EXPECT_NE(c.fields.find("TaxBase=E"), std::string::npos) << c.id;
    EXPECT_EQ(c.lines.size(), 1u) << c.id;
  }
  EXPECT_EQ(cvnpr::FindCarriedLocality(*in, "St. Joseph County")->id, "IN071");
  EXPECT_EQ(cvnpr::LatestCarriedLocalityYear("MI", 2027), 2026);
  EXPECT_EQ(cvnpr::LatestCarriedLocalityYear("MI", 2025), 0);
  EXPECT_EQ(cvnpr::LatestCarriedLocalityYear("TX", 2026), 0);
}

// A file edited by hand as its maker would: its last row counts the rows above it again.
std::string sealed(const std::string& text) {
  int rows = 0;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    const std::string row = text.substr(from, end - from);
    if (!row.empty() && row[0] != '#') ++rows;
    from = end + 1;
  }
  return text.empty() ? text : text + "END Rows=" + std::to_string(rows) + "\n";
}

// Each damage refuses the whole file, naming it and the line: its structure, a file cut short, and a
// figure the locality's forms would refuse (a rate below 0, a credit above 100 percent, an amount
// below 0 or finer than its field).
TEST(CarriedLocals, ADamagedFileIsRefusedByNameAndLine) {
  const std::string head = "LOCALS State=MI | Year=2027\n"
                           "SOURCE Publication=City of Detroit, Form 5469 | Edition=2027 | Effective=2027-01-01\n";
  const std::string detroit = "PRLOCAL LocalID=DETR | LocalName=Detroit Res | TaxType=1 | ExemptionAmount=600\n"
                              "PRTAXITM LocalID=DETR | Minimum=0 | Rate=2.4\n";
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {"", "the file has no LOCALS row"},
      {"LOCALS State=OH | Year=2027\n" + detroit, "line 1: the file is named for MI but holds \"OH\""},
      {"LOCALS State=MI | Year=2026\n", "line 1: the year \"2026\" is not the year of its folder, 2027"},
      {"LOCALS State=MI | Year=2027 | WithState=yes\n", "line 1: WithState \"yes\" is not 0 or 1"},
      {"LOCALS State=MI | Year=2027\n" + detroit, "line 2: a locality above the first SOURCE row"},
      {"LOCALS State=MI | Year=2027\nSOURCE Publication=x | Edition=y | Effective=2027-02-30\n" + detroit,
       "line 2: Effective \"2027-02-30\" is not a day"},
      {"LOCALS State=MI | Year=2027\nSOURCE Edition=y | Effective=2027-01-01\n", "line 2: the SOURCE row names no Publication"},
      {head + "PRLOCAL LocalID=DETR | LocalName=Detroit Res | Rate=2.4\n", "line 3: PRLOCAL has no field Rate"},
      {head + "PRLOCAL LocalID=DETROIT | LocalName=Detroit Res\n", "line 3: LocalID takes at most 5 characters"},
      {head + "PRLOCAL LocalID=DETR | LocalName=Detroit Resident Of Wayne\n", "line 3: LocalName takes at most 20"},
      {head + "PRLOCAL LocalID=DETR | LocalName=Detroit Res | ExemptionAmount=six hundred\n",
       "line 3: ExemptionAmount is not a number"},
      {head + "PRLOCAL LocalID=DETR | LocalName=Detroit Res | WithholdingAccount=2180\n",
       "line 3: WithholdingAccount is the company's own"},
      {head + "PRLOCAL LocalID=DETR | LocalName=Detroit Res | CarriedYear=2027\n", "line 3: CarriedYear is the company's own"},
      {head + "PRLOCAL LocalName=Detroit Res\n", "line 3: the locality has no LocalID"},
      {head + "PRLOCAL LocalID=DETR | LocalName=Detroit Res\nPRLOCAL LocalID=DETN | LocalName=Detroit Nonres\n",
       "line 4: the locality DETR above has no line"},
      {head + detroit, ""},   // whole: read (the case below repeats it)
      {head + detroit + "PRLOCAL LocalID=detr | LocalName=Detroit Again\nPRTAXITM LocalID=DETR | Minimum=0 | Rate=1\n",
       "line 5: a second locality DETR"},
      {head + detroit + "PRLOCAL LocalID=DETN | LocalName=DETROIT RES\n", "line 5: a second locality named \"DETROIT RES\""},
      {head + detroit + "PRTAXITM LocalID=GRRR | Minimum=0 | Rate=1.5\n", "line 5: the line's locality \"GRRR\" is not the locality above it"},
      {head + detroit + "PRTAXITM LocalID=DETR | TableID=3 | Minimum=0 | Rate=1\n", "line 5: TableID on a locality's line"},
      {head + detroit + "PRTAXITM LocalID=DETR | Minimum=500\n", "line 5: the line has no Minimum or no Rate"},
      {head + detroit + "PRSTATE Tax=1\n", "line 5: \"PRSTATE\" is not a row of a state's localities file"},
      {head + "PRLOCAL LocalID=DETR | LocalName=Detroit Res\n", "the locality DETR has no line"},
      {head + "PRLOCAL LocalID=DETR | LocalName=Detroit Res | ExemptionAmount=-600\nPRTAXITM LocalID=DETR | Minimum=0 | Rate=2.4\n",
       "line 3: The Each Exemption amount cannot be less than 0."},
      {head + "PRLOCAL LocalID=DETR | LocalName=Detroit Res | ExemptionAmount=600.125\nPRTAXITM LocalID=DETR | Minimum=0 | Rate=2.4\n",
       "line 3: ExemptionAmount 600.125 has more decimal places than the 2 places"},
      {head + "PRLOCAL LocalID=DETR | LocalName=Detroit Res\nPRTAXITM LocalID=DETR | Minimum=0 | Rate=-2.5\n",
       "line 4: The line's Rate cannot be less than 0."},
      {head + detroit + "PRTAXITM LocalID=DETR | Minimum=0 | Rate=1000 | Type=6 | Amount=2.5\n",
       "line 5: The line's Credit, Percent of Work Tax (1000 percent) cannot be more than 100 percent."},
      {head + detroit + "PRTAXITM LocalID=DETR | Minimum=0 | Rate=0 | Type=11 | Amount=2.5\n", "line 5: A locality's line of type 11 is read by nothing."},
      // a name given twice in a row
      {"LOCALS State=MI | Year=2027 | WithState=0 | WithState=1\n", "line 1: WithState is given twice in the LOCALS row"},
      {head + "PRLOCAL LocalID=DETR | LocalName=Detroit Res | TaxBase=W | TaxBase=G\n",
       "line 3: TaxBase is given twice in the PRLOCAL row"},
      // a second line of one kind at one minimum (Kenton County's rate from 92,250.00 given twice), or a
      // second of a kind kept once: which would the check take?
      {head + detroit + "PRTAXITM LocalID=DETR | Minimum=92250 | Rate=0.1097 | Type=8\n"
                        "PRTAXITM LocalID=DETR | Minimum=92250.00 | Rate=0.2 | Type=8\n",
       "line 6: a second \"Rate from a year's wages\" line of DETR from 92250.00: the locality keeps one line of a kind at a "
       "minimum"},
      {head + detroit + "PRTAXITM LocalID=DETR | Minimum=0 | Rate=3\n", "line 5: a second bracket of DETR from 0.00"},
      {head + detroit + "PRTAXITM LocalID=DETR | Minimum=0 | Rate=100 | Type=6\nPRTAXITM LocalID=DETR | Minimum=0 | Rate=50 | Type=6\n",
       "line 6: a second \"Residence credit\" line of DETR: a locality keeps one"},
      {head + detroit + "PRTAXITM LocalID=DETR | Minimum=92250 | Rate=0.1097 | Type=8\nPRTAXITM LocalID=DETR | Minimum=184500 | Rate=0 | Type=8\n",
       ""},   // two minimums: read
      // an earlier issue of the year's file: under its locality, after its lines, of the table's fields
      {head + detroit + "EARLIER LocalID=DETR | TaxBase=G\nEARLIERLINE LocalID=DETR | Minimum=0 | Rate=2.5\n", ""},
      {head + "PRLOCAL LocalID=DETR | LocalName=Detroit Res\nEARLIER LocalID=DETR | TaxBase=G\n",
       "line 4: the EARLIER row's locality \"DETR\" is not the locality above it, with its lines"},
      {head + detroit + "EARLIER LocalID=GRRR | TaxBase=G\n", "line 5: the EARLIER row's locality \"GRRR\""},
      {head + detroit + "EARLIER LocalID=DETR | TaxBas=G\n", "line 5: PRLOCAL has no field TaxBas"},
      {head + detroit + "EARLIER LocalID=DETR | WithholdingAccount=2180\n", "line 5: WithholdingAccount is the company's own"},
      {head + detroit + "EARLIERLINE LocalID=DETR | Minimum=0 | Rate=2.5\n",
       "line 5: the EARLIERLINE row's locality \"DETR\" is not that of the EARLIER row above it"},
      {head + detroit + "EARLIER LocalID=DETR | TaxBase=G\nEARLIERLINE LocalID=DETR | Minimum=0 | Rate=2.5\n"
                        "EARLIERLINE LocalID=DETR | Minimum=0 | Rate=2\n",
       "line 7: a second bracket of DETR from 0.00"},
      {head + detroit + "EARLIER LocalID=DETR | TaxBase=G\nPRTAXITM LocalID=DETR | Minimum=500 | Rate=2\n",
       "line 6: a line of DETR below its EARLIER rows"},
  };
  for (const Case& c : cases) {
    cvnpr::CarriedLocalityFile f;
    std::string error;
    const bool read = cvnpr::ReadCarriedLocalityFile("states/2027/MI.locals.txt", sealed(c.text), f, error);
    if (!*c.message) {
      EXPECT_TRUE(read) << error;
      continue;
    }
    EXPECT_FALSE(read) << c.message;
    EXPECT_NE(error.find(std::string("states/2027/MI.locals.txt") + (std::string(c.message).rfind("line", 0) == 0 ? ", " : ": ") +
                         c.message),
              std::string::npos)
        << error;
    EXPECT_TRUE(f.localities.empty() || !read);
  }
  // cut short: after a line, inside its last row, or the count not the rows above it
  const struct {
    std::string text;
    const char* message;
  } cut[] = {
      {head + detroit, "line 4: the file ends with this row (\"PRTAXITM LocalID=DETR | Minimum=0 | Rate=2.4\"), without its last "
                       "row \"END Rows=<the rows above it>\": it is not whole"},
      {head + detroit.substr(0, detroit.find("Rate=2")), "line 4: the file ends with this row (\"PRTAXITM LocalID=DETR | Minimum=0 |\")"},
      {head + detroit + "END Rows=3\n", "line 5: END Rows=3, but the file holds 4 rows above it: it is not whole"},
      {head + detroit + "END Rows=4\nPRTAXITM LocalID=DETR | Minimum=500 | Rate=3\n", "line 6: the file ends with this row"},
  };
  for (const auto& c : cut) {
    cvnpr::CarriedLocalityFile f;
    std::string error;
    EXPECT_FALSE(cvnpr::ReadCarriedLocalityFile("states/2027/MI.locals.txt", c.text, f, error)) << c.message;
    EXPECT_NE(error.find(std::string("states/2027/MI.locals.txt, ") + c.message), std::string::npos) << error;
  }
}

class CarriedLocalsFolder : public ::testing::Test {
 protected:
  testfx::Company co;
  std::string folder;
  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    for (db::File* f : {&PRLO.file(), &PRTI.file()}) ASSERT_TRUE(co.open(*f));
    folder = co.folder() + "/states";
    std::filesystem::create_directories(folder + "/2026");
  }
  void TearDown() override {
    cvnpr::SetCarriedStatesFolder("");
    data::resetGlobals();
  }
};

// A damaged file of the folder replaces the compiled one of its state and year: the state has no
// carried locality then, and says why; the folder's state files are read as before.
TEST_F(CarriedLocalsFolder, ADamagedFileLeavesItsStateWithoutCarriedLocalities) {
  std::ofstream(folder + "/2026/MI.locals.txt", std::ios::binary)
      << "LOCALS State=MI | Year=2026\nSOURCE Publication=x | Edition=y | Effective=2026-01-01\n"
         "PRLOCAL LocalID=DETR | LocalName=Detroit Res\nPRTAXITM LocalID=DETR | Minimum=0 | Rate=two\nEND Rows=4\n";
  cvnpr::SetCarriedStatesFolder(folder);
  std::string error;
  EXPECT_EQ(cvnpr::CarriedLocalitiesOf("MI", 2026, error), nullptr);
  EXPECT_NE(error.find(folder + "/2026/MI.locals.txt, line 4: Rate is not a number"), std::string::npos) << error;
  EXPECT_EQ(cvnpr::LatestCarriedLocalityYear("MI", 2026), 0);
  EXPECT_NE(cvnpr::PublishedStateOf("MI", 2026), nullptr);   // the state's own file is not one of these
  EXPECT_NE(cvnpr::CarriedLocalitiesOf("NY", 2026, error), nullptr) << error;
  cvnpr::SetCarriedStatesFolder("");
  EXPECT_NE(cvnpr::CarriedLocalitiesOf("MI", 2026, error), nullptr) << error;
}

// A carried locality is added with its lines under the file's state; one whose code the company
// keeps already (the clerk's own, of any state) is refused and nothing is written.
TEST_F(CarriedLocalsFolder, ALocalityIsAddedOnceWithItsLines) {
  std::string error;
  const cvnpr::CarriedLocalityFile* ny = cvnpr::CarriedLocalitiesOf("NY", 2026, error);
  ASSERT_NE(ny, nullptr) << error;
  const cvnpr::CarriedLocality* yonkers = cvnpr::FindCarriedLocality(*ny, "YKN");
  ASSERT_NE(yonkers, nullptr);
  ASSERT_TRUE(cvnpr::AddCarriedLocality(*ny, *yonkers, "2180", error)) << error;
  EXPECT_EQ(static_cast<long>(db::records(PRLO.file())), 1);
  EXPECT_EQ(static_cast<long>(db::records(PRTI.file())), 6);   // its rate and its five exclusion steps
  PRLO.LocalID = "YKN";
  ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
  EXPECT_EQ(PRLO.StateID.clip(), "NY");
  EXPECT_EQ(PRLO.TaxBase.clip(), "G");
  EXPECT_EQ(PRLO.Cumulative, 1);
  EXPECT_FALSE(cvnpr::AddCarriedLocality(*ny, *yonkers, "2180", error));
  EXPECT_NE(error.find("The company keeps a locality YKN already (Yonkers Nonresident, NY)"), std::string::npos) << error;
  EXPECT_EQ(static_cast<long>(db::records(PRLO.file())), 1);
  EXPECT_EQ(static_cast<long>(db::records(PRTI.file())), 6);
}

// The state update of a later year takes the year's figures of the carried localities the company
// keeps, with the state's, in its one transaction: Denver's 2027 amount replaces its line, the
// company's name, account, vendor, batch and identification number of it stay, and a figure the year
// does not carry goes back to a new locality's; a carried locality the year's file leaves out, and the
// clerk's own, are not touched. A refused file of the year's localities is said in place of the offer
// and refuses the update whole.
// A company that took Detroit's 2026 figures before the file carried its rule for its residents working
// in another city is offered the year again, and the update adds the rule's line alone: the exemption
// amount the clerk corrected since stays; taken, nothing more is offered.
TEST_F(CarriedLocalsFolder, ARuleForItsResidentsCarriedSinceReachesALocalityThatTookTheYear) {
  std::string error;
  const cvnpr::CarriedLocalityFile* mi = cvnpr::CarriedLocalitiesOf("MI", 2026, error);
  ASSERT_NE(mi, nullptr) << error;
  ASSERT_TRUE(cvnpr::AddCarriedLocality(*mi, *cvnpr::FindCarriedLocality(*mi, "Detroit Res"), "2180", error)) << error;
  // as it was taken before: its rate alone, and the clerk's own exemption amount
  std::vector<long long> rule;
  db::clear(PRTI);
  if (db::set(PRTI.file()))
    while (db::next(PRTI.file()))
      if (PRTI.LocalID.clip() == "DETR" && PRTI.Type == 9) rule.push_back(db::position(PRTI.file()));
  ASSERT_EQ(rule.size(), 1u);
  ASSERT_TRUE(db::getPosition(PRTI.file(), rule.front()) && db::del(PRTI.file()));
  PRLO.LocalID = "DETR";
  ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
  PRLO.ExemptionAmount = 700;
  ASSERT_TRUE(db::put(PRLO.file()));
  const auto detroit = [] {
    std::vector<std::string> out;
    db::clear(PRTI);
    if (db::set(PRTI.file()))
      while (db::next(PRTI.file()))
        if (PRTI.LocalID.clip() == "DETR")
          out.push_back(std::to_string(int(PRTI.Type)) + " " + rt::Decimal::fromDouble(double(PRTI.Rate), 4).toString());
    std::sort(out.begin(), out.end());
    PRLO.LocalID = "DETR";
    EXPECT_TRUE(db::get(PRLO.KEYLOCALID));
    out.push_back("exemption " + PRLO.ExemptionAmount.value().toString());
    return out;
  };
  EXPECT_EQ(cvnpr::CarriedLocalitiesUpdateYear("MI", error), 2026) << error;
  std::vector<cvnpr::CarriedLocalityChange> changes;
  ASSERT_TRUE(cvnpr::ReplaceCarriedLocalities("MI", 2026, changes, error)) << error;
  EXPECT_EQ(cvnpr::CarriedLocalityChangesText(changes),
            "Detroit Res (DETR): the \"Resident less work rate\" line at 1.2000 % added; kept as the company's "
            "own: Each Exemption 700.00 (the program carries 600.00)");
  EXPECT_EQ(detroit(), (std::vector<std::string>{"0 2.4", "9 1.2", "exemption 700"}));
  EXPECT_EQ(cvnpr::CarriedLocalitiesUpdateYear("MI", error), 0) << error;
}

TEST_F(CarriedLocalsFolder, AStateUpdateTakesTheYearsFiguresOfItsCarriedLocalities) {
  for (db::File* f : {&PRS.file(), &PRTT.file(), &PRES.file()}) ASSERT_TRUE(co.open(*f));
  std::string error;
  const cvnpr::CarriedLocalityFile* colorado = cvnpr::CarriedLocalitiesOf("CO", 2026, error);
  ASSERT_NE(colorado, nullptr) << error;
  for (const char* name : {"Denver OPT", "Greenwood Vlg OPT"})
    ASSERT_TRUE(cvnpr::AddCarriedLocality(*colorado, *cvnpr::FindCarriedLocality(*colorado, name), "2180", error)) << error;
  // the company's own settings of Denver, and a figure it set that the carried file does not name
  PRLO.LocalID = "DENOP";
  ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
  PRLO.LocalName = "Denver (our crews)";
  PRLO.TaxID = "OPT-4411";
  PRLO.TaxVendorID = 12;
  PRLO.TaxBatch = 3;
  PRLO.NoStateTax = 1;
  ASSERT_TRUE(db::put(PRLO.file()));
  // the clerk's own locality of Colorado, with its line
  db::clear(PRLO);
  PRLO.LocalID = "AURK", PRLO.StateID = "CO", PRLO.LocalName = "Aurora", PRLO.TaxType = 1;
  ASSERT_TRUE(db::add(PRLO.file()));
  db::clear(PRTI);
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.LocalID = "AURK", PRTI.Minimum = 250, PRTI.Type = 4, PRTI.Amount = 2;
  ASSERT_TRUE(db::add(PRTI.file()));
  db::clear(PRS);
  PRS.StateID = "CO", PRS.StateName = "Colorado", PRS.CarriedYear = 2026;
  ASSERT_TRUE(db::add(PRS.file()));
  // 2027: Colorado's state file, and its localities with Denver alone, 6.25 a month from 600.00
  std::filesystem::create_directories(folder + "/2027");
  std::ofstream(folder + "/2027/CO.txt", std::ios::binary)
      << "STATE State=CO | Year=2027 | Publication=Colorado test figures | Edition=2027\n"
         "PRSTATE StateName=Colorado | Tax=0 | TaxBase=G\nUNEMPLOYMENT WageBase=30000\nEND Rows=3\n";
  const std::string denver2027 =
      "LOCALS State=CO | Year=2027\nSOURCE Publication=Denver OPT | Edition=2027 | Effective=2027-01-01\n"
      "PRLOCAL LocalID=DENOP | LocalName=Denver OPT | TaxType=1\n"
      "PRTAXITM LocalID=DENOP | Minimum=600 | Rate=0 | Type=4 | Amount=6.25\n";
  // Denver's lines and fields as stored: "name|state|TaxID|account|vendor|batch|NoStateTax|TaxType" and
  // each line "type minimum amount"
  const auto denver = [](const char* id) {
    db::clear(PRLO);
    PRLO.LocalID = id;
    if (!db::get(PRLO.KEYLOCALID)) return std::string("none");
    std::string out = PRLO.LocalName.clip() + "|" + PRLO.StateID.clip() + "|" + PRLO.TaxID.clip() + "|" +
                      PRLO.WithholdingAccount.clip() + "|" + std::to_string(long(PRLO.TaxVendorID)) + "|" +
                      std::to_string(long(PRLO.TaxBatch)) + "|" + std::to_string(int(PRLO.NoStateTax)) + "|" +
                      std::to_string(int(PRLO.TaxType));
    db::clear(PRTI);
    if (db::set(PRTI.file()))
      while (db::next(PRTI.file()))
        if (PRTI.LocalID.clip() == id)
          out += " " + std::to_string(int(PRTI.Type)) + " " + PRTI.Minimum.value().toString() + " " + PRTI.Amount.value().toString(2);
    return out;
  };
  const std::string before = denver("DENOP") + "/" + denver("GWVOP") + "/" + denver("AURK");
  EXPECT_EQ(before, "Denver (our crews)|CO|OPT-4411|2180|12|3|1|1 4 500 5.75/Greenwood Vlg OPT|CO||2180|0|0|0|1 7 250 2.00/"
                    "Aurora|CO|||0|0|0|1 4 250 2.00");

  // a damaged file of the year's localities: the update is refused, nothing changed
  std::ofstream(folder + "/2027/CO.locals.txt", std::ios::binary)
      << denver2027 << "PRTAXITM LocalID=DENOP | Minimum=x | Rate=0\nEND Rows=5\n";
  cvnpr::SetCarriedStatesFolder(folder);
  std::string summary;
  db::clear(PRS);
  PRS.StateID = "CO";
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  // not offered, the file named ...
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("CO", error), 0);
  EXPECT_NE(error.find("The localities the program carries for CO are refused: " + folder +
                       "/2027/CO.locals.txt, line 5: Minimum is not a number"),
            std::string::npos)
      << error;
  // ... and refused if taken all the same
  EXPECT_FALSE(cvnpr::ApplyCarriedStateUpdate("CO", 2027, summary, error));
  EXPECT_NE(error.find("CO.locals.txt, line 5: Minimum is not a number"), std::string::npos) << error;
  EXPECT_EQ(denver("DENOP") + "/" + denver("GWVOP") + "/" + denver("AURK"), before);

  std::ofstream(folder + "/2027/CO.locals.txt", std::ios::binary) << denver2027 << "END Rows=4\n";
  cvnpr::SetCarriedStatesFolder("");
  cvnpr::SetCarriedStatesFolder(folder);
  ASSERT_TRUE(cvnpr::ApplyCarriedStateUpdate("CO", 2027, summary, error)) << error;
  // the locality named with what it took (the clerk's "Do Not Withhold State Taxes" is a field the year
  // does not carry: it goes back to a new locality's, and says so)
  EXPECT_NE(summary.find("|The carried localities took the year's figures: Denver (our crews) (DENOP): Do Not Withhold "
                         "State Taxes no (was yes), its lines: the \"Amount a month\" line from 600.00, Amount a Month "
                         "6.25."),
            std::string::npos)
      << summary;
  EXPECT_EQ(denver("DENOP"), "Denver (our crews)|CO|OPT-4411|2180|12|3|0|1 4 600 6.25");
  EXPECT_EQ(denver("GWVOP") + "/" + denver("AURK"), "Greenwood Vlg OPT|CO||2180|0|0|0|1 7 250 2.00/Aurora|CO|||0|0|0|1 4 250 2.00");
}

// A later year of the localities alone (no figures of the state's own for it): State Setup's update
// offers it to a company whose carried localities took an older year's, and takes the year's figures
// into them alone; the state's row and year stay, a locality the year does not carry is not touched,
// and the year once taken is not offered again, a figure the clerk corrected since included. A
// locality kept from before its year was kept is compared with the year's figures.
TEST_F(CarriedLocalsFolder, ALaterYearOfTheLocalitiesAloneIsOfferedAndTaken) {
  for (db::File* f : {&PRS.file(), &PRTT.file(), &PRES.file(), &PRSP.file(), &GLM.file()}) ASSERT_TRUE(co.open(*f));
  std::string error;
  const cvnpr::CarriedLocalityFile* ohio = cvnpr::CarriedLocalitiesOf("OH", 2026, error);
  ASSERT_NE(ohio, nullptr) << error;
  for (const char* name : {"Columbus", "Cleveland"})
    ASSERT_TRUE(cvnpr::AddCarriedLocality(*ohio, *cvnpr::FindCarriedLocality(*ohio, name), "2180", error)) << error;
  db::clear(PRS);
  PRS.StateID = "OH", PRS.StateName = "Ohio", PRS.CarriedYear = 2026;
  ASSERT_TRUE(db::add(PRS.file()));
  // "year rate ..." of a locality as stored: the year its figures came from, its lines' rates in the
  // order of their key
  const auto held = [](const char* id) {
    db::clear(PRLO);
    PRLO.LocalID = id;
    if (!db::get(PRLO.KEYLOCALID)) return std::string("none");
    std::string out = std::to_string(int(PRLO.CarriedYear));
    db::clear(PRTI);
    PRTI.LocalID = id;
    if (db::set(PRTI.KEYLOCALID, PRTI.KEYLOCALID))
      while (db::next(PRTI.file()) && PRTI.LocalID.clip() == id) {
        char rate[32];
        std::snprintf(rate, sizeof rate, " %.4f", double(PRTI.Rate));
        out += rate;
      }
    return out;
  };
  ASSERT_EQ(held("CMH") + "/" + held("CLE"), "2026 2.5000 100.0000/2026 2.5000 100.0000");
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("OH", error), 0) << error;   // nothing newer carried

  // 2027: Columbus at 2.75 %, and no figures of Ohio's own
  std::filesystem::create_directories(folder + "/2027");
  std::ofstream(folder + "/2027/OH.locals.txt", std::ios::binary)
      << "LOCALS State=OH | Year=2027\nSOURCE Publication=Columbus test figures | Edition=2027 | Effective=2027-01-01\n"
         "PRLOCAL LocalID=CMH | LocalName=Columbus | TaxType=1\nPRTAXITM LocalID=CMH | Minimum=0 | Rate=2.75\nEND Rows=4\n";
  cvnpr::SetCarriedStatesFolder(folder);
  db::clear(PRS);
  PRS.StateID = "OH";
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  ASSERT_EQ(cvnpr::CarriedStateUpdateYear("OH", error), 2027) << error;
  EXPECT_FALSE(cvnpr::CarriedStateUpdateTakesTables("OH", 2027));
  EXPECT_EQ(cvnpr::CarriedStateEffectiveDate("OH", 2027), rt::date(1, 1, 2027));
  std::string summary;
  ASSERT_TRUE(cvnpr::ApplyCarriedStateUpdate("OH", 2027, summary, error)) << error;
  // named, with what each took (2027's file names no tax base: Columbus's goes back to a new locality's)
  EXPECT_EQ(summary, "The localities of OH published for 2027 were taken: Columbus (CMH): Tax Base Gross Pay (was Medicare "
                     "Wages), its lines: the bracket from 0.00 at 2.7500 %.|The state's tables and amounts are as they "
                     "were.");
  EXPECT_EQ(held("CMH") + "/" + held("CLE"), "2027 2.7500/2026 2.5000 100.0000");
  db::clear(PRS);
  PRS.StateID = "OH";
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  EXPECT_EQ(PRS.CarriedYear, 2026);
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("OH", error), 0) << error;

  // the clerk's correction of the year taken stays hers
  PRTI.LocalID = "CMH";
  ASSERT_TRUE(db::set(PRTI.KEYLOCALID, PRTI.KEYLOCALID) && db::next(PRTI.file()));
  PRTI.Rate = 2.8;
  ASSERT_TRUE(db::put(PRTI.file()));
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("OH", error), 0) << error;
  // a locality kept from before: its figures compared with the year's (hers differ: offered)
  PRLO.LocalID = "CMH";
  ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
  PRLO.CarriedYear = 0;
  ASSERT_TRUE(db::put(PRLO.file()));
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("OH", error), 2027) << error;
  PRTI.LocalID = "CMH";
  ASSERT_TRUE(db::set(PRTI.KEYLOCALID, PRTI.KEYLOCALID) && db::next(PRTI.file()));
  PRTI.Rate = 2.75;
  ASSERT_TRUE(db::put(PRTI.file()));
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("OH", error), 0) << error;
}

}  // namespace

namespace {

// A locality that took a year's figures, then the year's file changed (its base and a rate's threshold):
// each field and line of the company's is taken where an earlier issue of the file carried it, kept and
// named where none did (the clerk's), and a year held as it is now offers nothing. Case by case, the
// company's Kansas City as it stands (its tax base, its bracket's rate, its "Rate from a year's wages"
// line's threshold), what the update is offered and says, and the locality after it.
TEST_F(CarriedLocalsFolder, EachChangedFieldAndLineIsTakenAndTheClerksOwnKeptByName) {
  std::filesystem::create_directories(folder + "/2027");
  std::ofstream(folder + "/2027/MO.locals.txt", std::ios::binary)
      << "LOCALS State=MO | Year=2027\nSOURCE Publication=Kansas City test figures | Edition=2027 | Effective=2027-01-01\n"
         "PRLOCAL LocalID=KCMO | LocalName=Kansas City | TaxType=1 | TaxBase=W\n"
         "PRTAXITM LocalID=KCMO | Minimum=0 | Rate=1\n"
         "PRTAXITM LocalID=KCMO | Minimum=50000 | Rate=0.5 | Type=8\n"
         "EARLIER LocalID=KCMO | TaxBase=G\n"
         "EARLIERLINE LocalID=KCMO | Minimum=0 | Rate=1\n"
         "EARLIERLINE LocalID=KCMO | Minimum=40000 | Rate=0.5 | Type=8\n"
         "END Rows=8\n";
  cvnpr::SetCarriedStatesFolder(folder);
  const struct Case {
    const char* name;
    const char* base;
    double rate;
    long threshold;   // of its "Rate from a year's wages" line
    const char* said;   // "": nothing offered
    const char* after;  // "base rate threshold"
  } cases[] = {
      {"as the earlier issue gave it: the year's base and lines", "G", 1, 40000,
       "Kansas City (KCMO): Tax Base State Wages (was Gross Pay), its lines: the bracket from 0.00 at 1.0000 %, the \"Rate "
       "from a year's wages\" line from 50000.00 at 0.5000 %",
       "W 1 50000"},
      {"the clerk's rate kept, the line no longer carried gone, the new one added", "G", 1.1, 40000,
       "Kansas City (KCMO): Tax Base State Wages (was Gross Pay), the \"Rate from a year's wages\" line from 40000.00 at "
       "0.5000 % removed, no longer carried, the \"Rate from a year's wages\" line from 50000.00 at 0.5000 % added; kept as "
       "the company's own: the bracket from 0.00 at 1.1000 % (the program carries the bracket from 0.00 at 1.0000 %)",
       "W 1.1 50000"},
      {"the clerk's own base (carried by no issue) and threshold: nothing to take", "F", 1, 45000, "", "F 1 45000"},
      {"as the file is now", "W", 1, 50000, "", "W 1 50000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (db::File* f : {&PRLO.file(), &PRTI.file()}) {
      db::clear(*f);
      while (db::set(*f) && db::next(*f)) ASSERT_TRUE(db::del(*f));
    }
    db::clear(PRLO);
    PRLO.LocalID = "KCMO", PRLO.StateID = "MO", PRLO.LocalName = "Kansas City", PRLO.TaxType = 1, PRLO.TaxBase = c.base;
    PRLO.Cumulative = 1, PRLO.CarriedYear = 2027;
    ASSERT_TRUE(db::add(PRLO.file()));
    for (const auto& [type, minimum, rate] : {std::tuple{0, 0L, c.rate}, std::tuple{8, c.threshold, 0.5}}) {
      db::clear(PRTI);
      ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
      PRTI.LocalID = "KCMO", PRTI.Type = static_cast<std::uint8_t>(type), PRTI.Minimum = minimum, PRTI.Rate = rate;
      ASSERT_TRUE(db::add(PRTI.file()));
    }
    std::string error;
    EXPECT_EQ(cvnpr::CarriedLocalitiesUpdateYear("MO", error), *c.said ? 2027 : 0) << error;
    std::vector<cvnpr::CarriedLocalityChange> changes;
    ASSERT_TRUE(cvnpr::CarriedLocalityChanges("MO", 2027, changes, error)) << error;
    EXPECT_EQ(cvnpr::CarriedLocalityChangesText(changes), c.said);
    ASSERT_TRUE(cvnpr::ReplaceCarriedLocalities("MO", 2027, changes, error)) << error;
    EXPECT_EQ(cvnpr::CarriedLocalityChangesText(changes), c.said);
    db::clear(PRLO);
    PRLO.LocalID = "KCMO";
    ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
    std::string rate, thresholds;
    db::clear(PRTI);
    PRTI.LocalID = "KCMO";
    if (db::set(PRTI.KEYLOCALID, PRTI.KEYLOCALID))
      while (db::next(PRTI.file()) && PRTI.LocalID.clip() == "KCMO") {
        if (PRTI.Type == 0) rate += rt::Decimal::fromDouble(PRTI.Rate, 4).toString();
        else thresholds += (thresholds.empty() ? "" : ",") + PRTI.Minimum.value().toString();
      }
    EXPECT_EQ(PRLO.TaxBase.clip() + " " + rate + " " + thresholds, c.after);
    EXPECT_EQ(cvnpr::CarriedLocalitiesUpdateYear("MO", error), 0) << error;   // taken: nothing more
  }
}

}  // namespace

namespace {

// The localities whose 2026 figures changed after companies took them, each as an earlier issue gave
// it: the update of the year offers and takes what changed, and nothing is offered after.
TEST_F(CarriedLocalsFolder, ALocalityTakenFromAnEarlierIssueOfTheYearIsGivenWhatChanged) {
  const struct Case {
    const char* state;
    const char* name;
    const char* base;       // the tax base as the earlier issue gave it
    int dropType;           // a line the earlier issue did not carry (-1 none)
    int retype;             // the type the earlier issue gave its first line of another kind (0: none)
    const char* said;
    int zeroType = -1;      // a line the earlier issue carried at a rate of 0 (-1 none)
  } cases[] = {
      {"OH", "Columbus", "G", 6, 0,
       "Columbus (CMH): Tax Base Medicare Wages (was Gross Pay), its lines: the bracket from 0.00 at 2.5000 %, the "
       "\"Residence credit\" line at 100.0000 %, Limit, Percent of Wages 2.50"},
      {"NY", "New York City", "G", -1, 0, "New York City (NYC): Tax Base State Wages (was Gross Pay)"},
      {"PA", "Pittsburgh Nonres", "G", -1, 0, "Pittsburgh Nonres (PITN): Tax Base State Wages (was Gross Pay)"},
      {"OR", "Multnomah County PFA", "G", -1, 0, "Multnomah County PFA (MCPFA): Tax Base State Wages (was Gross Pay)"},
      {"CO", "Greenwood Vlg OPT", "G", -1, 4,
       "Greenwood Vlg OPT (GWVOP): its lines: the \"Amount a month by hours\" line from 250.00, Amount a Month 2.00"},
      // Michigan's first issue: on gross pay, its residents' rule line without the limit of the
      // non-resident rate
      {"MI", "Detroit Res", "G", -1, 0,
       "Detroit Res (DETR): Tax Base State Wages (was Gross Pay), its lines: the bracket from 0.00 at 2.4000 %, the "
       "\"Resident less work rate\" line at 1.2000 %",
       9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (db::File* f : {&PRLO.file(), &PRTI.file()}) {
      db::clear(*f);
      while (db::set(*f) && db::next(*f)) ASSERT_TRUE(db::del(*f));
    }
    std::string error;
    const cvnpr::CarriedLocalityFile* file = cvnpr::CarriedLocalitiesOf(c.state, 2026, error);
    ASSERT_NE(file, nullptr) << error;
    const cvnpr::CarriedLocality* l = cvnpr::FindCarriedLocality(*file, c.name);
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(cvnpr::AddCarriedLocality(*file, *l, "2180", error)) << error;
    EXPECT_EQ(cvnpr::CarriedLocalitiesUpdateYear(c.state, error), 0) << error;   // as a new company takes it
    db::clear(PRLO);
    PRLO.LocalID = l->id;
    ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
    PRLO.TaxBase = c.base;
    ASSERT_TRUE(db::put(PRLO.file()));
    std::vector<long long> rows;
    db::clear(PRTI);
    if (db::set(PRTI.file()))
      while (db::next(PRTI.file())) rows.push_back(db::position(PRTI.file()));
    for (long long p : rows) {
      ASSERT_TRUE(db::getPosition(PRTI.file(), p));
      if (PRTI.Type == c.dropType) ASSERT_TRUE(db::del(PRTI.file()));
      else if (PRTI.Type == c.zeroType) {
        PRTI.Rate = 0;
        ASSERT_TRUE(db::put(PRTI.file()));
      } else if (c.retype && PRTI.Type != 0) {
        PRTI.Type = static_cast<std::uint8_t>(c.retype);
        ASSERT_TRUE(db::put(PRTI.file()));
      }
    }
    EXPECT_EQ(cvnpr::CarriedLocalitiesUpdateYear(c.state, error), 2026) << error;
    std::vector<cvnpr::CarriedLocalityChange> changes;
    ASSERT_TRUE(cvnpr::ReplaceCarriedLocalities(c.state, 2026, changes, error)) << error;
    EXPECT_EQ(cvnpr::CarriedLocalityChangesText(changes), c.said);
    EXPECT_EQ(cvnpr::CarriedLocalitiesUpdateYear(c.state, error), 0) << error;
  }
}

}  // namespace
