#include "cvnpr/frame/kept_path.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/data/globals.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"

namespace {

// DATAPATH set for one test and put back after it.
class KeptPathTest : public ::testing::Test {
protected:
  void TearDown() override { DATAPATH = saved_; }
  // A company folder of `length` characters in the temporary folder (none is made: the names are only
  // figured), within what DATAPATH keeps and longer than the fields the tests keep names in.
  static std::string companyFolder(std::size_t length) {
    const std::string base = rt::tempFolder() + "Payroll-";
    return base + std::string(length > base.size() ? length - base.size() : 1, 'c');
  }
  std::string saved_ = DATAPATH.clip();
};

TEST_F(KeptPathTest, KeepsNamesInsideTheCompanyFolderRelativeToItAndRefusesOthersThatDoNotFit) {
  // a company folder longer than any of the fields below
  const std::string company = companyFolder(240);
  DATAPATH = company;
  ASSERT_EQ(DATAPATH.clip(), company);
  const std::string outside = rt::tempFolder() + "elsewhere/" + std::string(100, 'o') + "/OklahomaUI.txt";
  const std::string outsideShort = rt::tempFolder() + "out.txt";
  struct Case {
    std::string path;
    std::size_t width;
    std::string kept;
    bool inside, fits;
  } cases[] = {
      {company + "/OklahomaUI.txt", 100, "OklahomaUI.txt", true, true},
      {company + "/Reports/", 128, "Reports", true, true},
      {company, 100, ".", true, true},
      {company + "//Reports//Local Earnings.rp  ", 80, "Reports/Local Earnings.rp", true, true},
      {company + "x/OklahomaUI.txt", 100, company + "x/OklahomaUI.txt", false, false},   // a sibling folder
      {company + "/" + std::string(101, 'n'), 100, std::string(101, 'n'), true, false},
      {outside, outside.size(), outside, false, true},
      {outside, outside.size() - 1, outside, false, false},
      {outsideShort, outsideShort.size(), outsideShort, false, true},
      {"OklahomaUI.txt", 100, "OklahomaUI.txt", false, true},   // already relative
      {"", 10, "", false, true},
  };
  for (const Case& c : cases) {
    const cvnpr::KeptPath k = cvnpr::KeepPath(c.path, c.width);
    EXPECT_EQ(k.kept, c.kept) << c.path;
    EXPECT_EQ(k.insideCompany, c.inside) << c.path;
    EXPECT_EQ(k.fits, c.fits) << c.path;
    // joined again, the kept name is the file chosen
    if (k.insideCompany) {
      std::string chosen = rt::nativePath(rt::clip(c.path));
      while (chosen.back() == '/') chosen.pop_back();
      EXPECT_EQ(rt::nativePath(cvnpr::StoredPathName(k.kept)), chosen) << c.path;
    }
  }
}

TEST_F(KeptPathTest, AStoredNameIsJoinedWithTheCompanyFolderWhole) {
  const std::string company = companyFolder(240);
  const std::string elsewhere = rt::tempFolder() + "out.txt";
  struct Case {
    std::string datapath, stored, whole;
  } cases[] = {
      {company, "OklahomaUI.txt", company + "/OklahomaUI.txt"},
      {company + "/", "Reports/Local Earnings.rp", company + "/Reports/Local Earnings.rp"},
      {company, ".", company},
      {company, elsewhere, elsewhere},
      {company, "C:\\Forms\\check.rp", "C:\\Forms\\check.rp"},
      {"C:\\Companies\\Ours", "Reports\\Local.rp", "C:\\Companies\\Ours/Reports\\Local.rp"},   // joined with "/": nativePath maps both
      {company, "", ""},
      {"", "OklahomaUI.txt", "OklahomaUI.txt"},
  };
  for (const Case& c : cases) {
    DATAPATH = c.datapath;
    EXPECT_EQ(cvnpr::StoredPathName(c.stored), c.whole) << c.datapath << " + " << c.stored;
  }
}

TEST_F(KeptPathTest, TheRefusalNamesTheLengthAndTheWidthKept) {
  const std::string company = companyFolder(200);
  DATAPATH = company;
  const std::string inside = company + "/" + std::string(110, 'f');
  const std::string outside = rt::tempFolder() + std::string(120, 'f');
  EXPECT_EQ(cvnpr::PathTooLongText(inside, cvnpr::KeepPath(inside, 100), 100, {}),
            "The file " + inside + " is 110 characters long within the company's folder, and a setting keeps at most "
            "100 characters of its file.|Choose a file with a shorter path.");
  EXPECT_EQ(cvnpr::PathTooLongText(outside, cvnpr::KeepPath(outside, 60), 60, {.kind = "folder"}),
            "The folder " + outside + " is " + std::to_string(outside.size()) +
                " characters long, and a setting keeps at most 60 characters of its folder.|Choose a folder with a "
                "shorter path.");
}

}  // namespace
