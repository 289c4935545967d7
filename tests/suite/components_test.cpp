// Stand-ins of the sibling modules and components: calls recorded in order with their arguments.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/data/cvndata.h"
#include "platform/suite/clipboard.h"
#include "platform/suite/components.h"
#include "platform/suite/siblings.h"

namespace {

TEST(Siblings, StartAndStopAreRecordedWithTheirArguments) {
  data::clearCalls();
  int errors = 0, ini = 0;
  CVNGL::INIT(reinterpret_cast<fw::ErrorClass*>(&errors), reinterpret_cast<fw::INIClass*>(&ini));
  CVNMISC::KILL();
  const auto calls = data::calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], (data::CallRecord{"CVNGL:INIT", &errors, &ini}));
  EXPECT_EQ(calls[1], (data::CallRecord{"CVNMISC:KILL", nullptr, nullptr}));
  data::clearCalls();
}

TEST(Components, SpellSettingsFileLiesInTheComponentsFolder) {
  suite::JSPELL_SETEXEPATH("C:\\Corvane");
  EXPECT_EQ(suite::JSPELL_GETINIFILENAME("sol.ini", 1), "C:\\Corvane\\sol.ini");
  const std::string folder = (std::filesystem::temp_directory_path() / "components").string() + "/";
  suite::JSPELL_SETEXEPATH(folder);
  EXPECT_EQ(suite::JSPELL_GETINIFILENAME("sol.ini", 1), folder + "sol.ini");
}

TEST(Components, AutoEntryObjectKeepsItsFileAndStatus) {
  suite::EASYAUTOENTRYCLASS e;
  const std::string file = (std::filesystem::temp_directory_path() / "EasyAutoEntry.db").string();
  e.INITGLOBALS(1, file, "");
  e.SETSTATUS(1, 0);
  e.CLOSEWINDOW();
  EXPECT_EQ(e.DataFile, file);
  EXPECT_EQ(e.Status, 1);
  EXPECT_FALSE(e.WindowOpen);
  EXPECT_EQ(e.Calls, (std::vector<std::string>{"INITGLOBALS(1," + file + ",)", "SETSTATUS(1,0)", "CLOSEWINDOW"}));
}

TEST(Clipboard, InstalledClipboardReplacesTheBuiltInOne) {
  suite::clipboard().setText("shared");
  suite::MemoryClipboard mine;
  suite::Clipboard* old = suite::setClipboard(&mine);
  EXPECT_EQ(suite::clipboard().text(), "");
  suite::clipboard().setText("mine");
  EXPECT_EQ(suite::setClipboard(old), &mine);
  EXPECT_EQ(suite::clipboard().text(), "shared");
  EXPECT_EQ(mine.text(), "mine");
}

}  // namespace
