// The employee's rows of his states and localities as a posting reads them for an entry: once, with
// the fields the checks and figures read alone. Every such field a unit of the computation names is
// among them (a unit reading another field gets it added, or this fails); a row so read is never
// written back in part, and the caller finds its buffer as it left it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include "platform/data/tables.h"
#include "platform/gross/setup_once.h"
#include "platform/gross/withholding_entries.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/source_tree.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> readOnceUpper(const std::vector<std::string>& names) {
  std::set<std::string> out;
  for (const std::string& n : names) out.insert(rt::upper(n));
  return out;
}

TEST(GrossReadOnce, EveryFieldTheUnitsNameOfTheEmployeesStateAndLocalityRowsIsRead) {
  const fs::path root = testfx::sourceRoot("platform/gross/setup_once.cpp");
  ASSERT_FALSE(root.empty()) << "the sources were not found (CVN_SOURCE_DIR)";
  const std::set<std::string> states = readOnceUpper(suite::pay::employeeStateFieldsRead());
  const std::set<std::string> localities = readOnceUpper(suite::pay::employeeLocalityFieldsRead());
  for (const std::string& f : states) EXPECT_GE(PRES.file().desc().findField(f), 0) << f;
  for (const std::string& f : localities) EXPECT_GE(PREL.file().desc().findField(f), 0) << f;
  // Every unit of the computation (the states' own units too): PRES.Field and PREL.Field.
  const std::regex named(R"(\b(PRES|PREL)\.([A-Za-z_][A-Za-z0-9_]*))");
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(root / "platform" / "gross")) {
    if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
    ++files;
    const std::string text = testfx::fileText(e.path());
    for (std::sregex_iterator m(text.begin(), text.end(), named), none; m != none; ++m) {
      const std::string field = (*m)[2];
      if (field == "record" || field == "file" || field.rfind("KEY", 0) == 0) continue;
      EXPECT_TRUE(((*m)[1] == "PRES" ? states : localities).count(rt::upper(field)))
          << e.path().filename() << " reads " << (*m)[0] << ", which an entry's kept rows do not hold";
    }
  }
  EXPECT_GT(files, 20);
  // and the employee's withholding entries of those rows, read by their names
  for (const suite::pay::WithholdingEntry& e : suite::pay::withholdingEntries())
    for (const std::string& field : {std::string(e.field), std::string(e.percentType)}) {
      const std::size_t colon = field.find(':');
      if (colon == std::string::npos) continue;
      const std::string prefix = field.substr(0, colon), name = rt::upper(field.substr(colon + 1));
      if (prefix == "PRES") EXPECT_TRUE(states.count(name)) << field;
      if (prefix == "PREL") EXPECT_TRUE(localities.count(name)) << field;
    }
}

// The posting reads its batch's employees with these fields alone and hands each row to his first
// entry: every PRE field a unit of the computation or the posting itself names, and every one of his
// withholding entries, must be among them.
TEST(GrossReadOnce, EveryFieldTheUnitsAndThePostingNameOfTheEmployeesRowIsRead) {
  const fs::path root = testfx::sourceRoot("platform/gross/setup_once.cpp");
  ASSERT_FALSE(root.empty()) << "the sources were not found (CVN_SOURCE_DIR)";
  const std::set<std::string> employee = readOnceUpper(suite::pay::employeeFieldsRead());
  for (const std::string& f : employee) EXPECT_GE(PRE.file().desc().findField(f), 0) << f;
  const std::regex named(R"(\bPRE\.([A-Za-z_][A-Za-z0-9_]*))");
  std::vector<fs::path> sources;
  for (const auto& e : fs::recursive_directory_iterator(root / "platform" / "gross"))
    if (e.path().extension() == ".cpp" || e.path().extension() == ".h") sources.push_back(e.path());
  for (const auto& e : fs::directory_iterator(root / "platform" / "suite"))
    if (e.path().filename().string().rfind("posting", 0) == 0) sources.push_back(e.path());
  EXPECT_GT(sources.size(), 25u);
  for (const fs::path& path : sources) {
    const std::string text = testfx::fileText(path);
    for (std::sregex_iterator m(text.begin(), text.end(), named), none; m != none; ++m) {
      const std::string field = (*m)[1];
      if (field == "record" || field == "file" || field.rfind("KEY", 0) == 0) continue;
      EXPECT_TRUE(employee.count(rt::upper(field)))
          << path.filename() << " reads " << (*m)[0] << ", which the posting's read of the employees does not hold";
    }
  }
  for (const suite::pay::WithholdingEntry& e : suite::pay::withholdingEntries())
    for (const std::string& field : {std::string(e.field), std::string(e.percentType)})
      if (field.rfind("PRE:", 0) == 0) EXPECT_TRUE(employee.count(rt::upper(field.substr(4)))) << field;
}

// Employee 7's row of Kentucky holds his table, his additional tax and a running figure the posting
// writes; he has a row of Yonkers, none of New Jersey.
class GrossReadOnceRows : public ::testing::Test {
 protected:
  testfx::Company co;
  void SetUp() override {
    ASSERT_TRUE(co.ok());
    ASSERT_TRUE(co.open(PRES.file()));
    ASSERT_TRUE(co.open(PREL.file()));
    db::clear(PRES.file());
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = 7;
    PRES.StateID = "KY";
    PRES.TaxTable = 11;
    PRES.AdditionalState = rt::Decimal(5);
    PRES.YTDStateGross = rt::Decimal(12345);
    ASSERT_TRUE(db::add(PRES.file()));
    db::clear(PREL.file());
    ASSERT_TRUE(db::primeAutoNumber(PREL.KEYRECORDID));
    PREL.EmployeeID = 7;
    PREL.LocalityID = "YKN";
    PREL.LocalExemptions = rt::Decimal(2);
    ASSERT_TRUE(db::add(PREL.file()));
  }
  // Kentucky's additional tax as stored, set to `amount` by another program (its own connection).
  static void otherProgramSets(int amount) {
    std::thread program([amount] {
      ASSERT_TRUE(db::open(PRES.file()));
      PRES.EmployeeID = 7;
      PRES.StateID = "KY";
      ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
      PRES.AdditionalState = rt::Decimal(amount);
      EXPECT_TRUE(db::put(PRES.file()));
      db::close(PRES.file());
    });
    program.join();
  }
};

TEST_F(GrossReadOnceRows, AnEntrysRowsAreReadOnceAndNeverWrittenBackInPart) {
  // The caller's buffer: the Yonkers row, read whole.
  PREL.EmployeeID = 7;
  PREL.LocalityID = "YKN";
  ASSERT_TRUE(db::get(PREL.KEYEMPLOYEELOCALITY));
  const std::uint32_t callers = PREL.RecordID;
  {
    const suite::pay::SetupReadOnce setup;
    const suite::pay::EmployeeReadOnce entry;
    PRES.EmployeeID = 7;
    PRES.StateID = "KY";
    ASSERT_TRUE(suite::pay::getEmployeeStateRow());
    EXPECT_EQ(PRES.TaxTable, 11);
    EXPECT_EQ(PRES.AdditionalState.value().toString(2), "5.00");
    EXPECT_TRUE(PRES.YTDStateGross.value().isZero());   // a running figure: not read
    // Written back it would blank the fields not read: refused.
    EXPECT_FALSE(db::put(PRES.file()));
    PRES.StateID = "NJ";
    EXPECT_FALSE(suite::pay::getEmployeeStateRow());
    EXPECT_EQ(rt::errorCode(), rt::err::RecordNotFound);
    // Stored meanwhile, the change is not this entry's.
    otherProgramSets(9);
    PRES.StateID = "KY";
    ASSERT_TRUE(suite::pay::getEmployeeStateRow());
    EXPECT_EQ(PRES.AdditionalState.value().toString(2), "5.00");
    PREL.EmployeeID = 7;
    PREL.LocalityID = "YKN";
    ASSERT_TRUE(suite::pay::getEmployeeLocalityRow());
    EXPECT_EQ(PREL.LocalExemptions.value().toString(), "2");
    EXPECT_FALSE(db::put(PREL.file()));
  }
  // The caller's buffer as it left it, a row it may write; the stored rows whole.
  EXPECT_EQ(PREL.RecordID, callers);
  PREL.LocalExemptions = rt::Decimal(3);
  EXPECT_TRUE(db::put(PREL.file())) << rt::error();
  PRES.EmployeeID = 7;
  PRES.StateID = "KY";
  ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
  EXPECT_EQ(PRES.YTDStateGross.value().toString(2), "12345.00");
  EXPECT_EQ(PRES.AdditionalState.value().toString(2), "9.00");
  // The next entry reads the rows as they are now.
  const suite::pay::SetupReadOnce setup;
  const suite::pay::EmployeeReadOnce entry;
  PRES.StateID = "KY";
  ASSERT_TRUE(suite::pay::getEmployeeStateRow());
  EXPECT_EQ(PRES.AdditionalState.value().toString(2), "9.00");
}

}  // namespace
