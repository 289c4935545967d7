// The localities the program carries (cvnpr/setup/states/<year>/<state>.locals.txt, compiled in):
// every file reads, each locality's code is one the whole company can keep beside the others, a
// damaged file is refused whole by its name and line and adds nothing, and a locality the company
// keeps already is not added again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "cvnpr/setup/carried_locals.h"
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
  EXPECT_EQ(cvnpr::FindCarriedLocality(*mi, "Detroit"), nullptr);
  EXPECT_EQ(cvnpr::LatestCarriedLocalityYear("MI", 2027), 2026);
  EXPECT_EQ(cvnpr::LatestCarriedLocalityYear("MI", 2025), 0);
  EXPECT_EQ(cvnpr::LatestCarriedLocalityYear("TX", 2026), 0);
}

// Each damage refuses the whole file, naming it and the line.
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
  };
  for (const Case& c : cases) {
    cvnpr::CarriedLocalityFile f;
    std::string error;
    const bool read = cvnpr::ReadCarriedLocalityFile("states/2027/MI.locals.txt", c.text, f, error);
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
         "PRLOCAL LocalID=DETR | LocalName=Detroit Res\nPRTAXITM LocalID=DETR | Minimum=0 | Rate=two\n";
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

}  // namespace
