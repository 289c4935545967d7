// Every setting a form keeps for the pay lines, the pay types and the employee's workers compensation,
// liability and accrual rules either moves pay (the posting's code reads it) or is named in
// docs/POSTING_FIGURES.md among the settings that do not move pay. A field added later without its
// rule fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data/tables.h"
#include "tests/fixtures/source_tree.h"

namespace {

namespace fs = std::filesystem;

TEST(GrossLinesFields, EverySettingOfTheLinesPayTypesAndAccrualsMovesPayOrIsDocumentedNotTo) {
  const fs::path root = testfx::sourceRoot("docs/POSTING_FIGURES.md");
  ASSERT_FALSE(root.empty()) << "the sources were not found (CVN_SOURCE_DIR)";
  // The code that figures and posts a check (not the void's return of timesheets, which only copies).
  std::string code;
  for (const auto& e : fs::directory_iterator(root / "platform" / "gross"))
    if (e.path().extension() == ".cpp") code += testfx::fileText(e.path());
  code += testfx::fileText(root / "platform" / "suite" / "posting.cpp");
  const std::string doc = testfx::fileText(root / "docs" / "POSTING_FIGURES.md");
  const std::size_t notMoving = doc.find("## Settings that do not move pay");
  ASSERT_NE(notMoving, std::string::npos) << "docs/POSTING_FIGURES.md lacks its list of settings that do not move pay";
  const std::string documented = doc.substr(notMoving);

  struct Walk {
    db::File& file;
    const char* prefix;
    std::vector<std::string> only;  // empty: every field
  };
  const std::vector<std::string> employeeFields = {"WComp", "Liability", "LBState", "WCompState", "WCExempt"};
  std::vector<std::string> accrual;
  for (const char* kind : {"Vac", "Sick", "Pen"})
    for (const char* f : {"Type", "Date", "Frequency", "Interval", "Rate", "Reset", "Limit", "Earned"})
      accrual.push_back(std::string(kind) + f);
  std::vector<std::string> employee = employeeFields;
  employee.insert(employee.end(), accrual.begin(), accrual.end());
  const Walk walks[] = {
      {PRO.file(), "PRO", {}},
      {PRTD.file(), "PRTD", {}},
      {PRE.file(), "PRE", employee},
      {PRES.file(), "PRES", {"WCWageLimit", "LBWageLimit"}},
  };
  std::vector<std::string> unread;
  for (const Walk& w : walks) {
    for (const db::FieldDesc& f : w.file.desc().fields) {
      if (f.name.rfind("Unused", 0) == 0) continue;  // a filler keeps a byte's place, nothing more
      if (!w.only.empty() && std::find(w.only.begin(), w.only.end(), f.name) == w.only.end()) continue;
      const std::string read = std::string(w.prefix) + "." + f.name;
      const std::string named = "`" + std::string(w.prefix) + ":" + f.name + "`";
      const bool inCode = code.find(read + " ") != std::string::npos || code.find(read + ")") != std::string::npos ||
                          code.find(read + ".") != std::string::npos || code.find(read + ";") != std::string::npos ||
                          code.find(read + ",") != std::string::npos || code.find(read + "\n") != std::string::npos;
      if (!inCode && documented.find(named) == std::string::npos) unread.push_back(std::string(w.prefix) + ":" + f.name);
    }
  }
  std::string list;
  for (const std::string& u : unread) list += "\n  " + u;
  EXPECT_TRUE(unread.empty()) << "settings no posting code reads and docs/POSTING_FIGURES.md does not name as not "
                                 "moving pay:"
                              << list;
}

}  // namespace
