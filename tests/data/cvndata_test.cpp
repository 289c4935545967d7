// The data module's entry points and the file stamp services.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/cvndata.h"
#include "platform/rt/files.h"

namespace {

TEST(DataEntryPoints, InitAndKillAreRecordedInOrderWithTheirArguments) {
  data::clearCalls();
  int errors = 0, ini = 0;  // stand-ins for the managers: only their addresses are recorded
  auto* e = reinterpret_cast<fw::ErrorClass*>(&errors);
  auto* i = reinterpret_cast<fw::INIClass*>(&ini);
  CVNDATA::INIT(e, i);
  CVNDATA::INIT(nullptr, nullptr);
  CVNDATA::KILL();
  auto calls = data::calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0], (data::CallRecord{"CVNDATA:INIT", e, i}));
  EXPECT_EQ(calls[1], (data::CallRecord{"CVNDATA:INIT", nullptr, nullptr}));
  EXPECT_EQ(calls[2], (data::CallRecord{"CVNDATA:KILL", nullptr, nullptr}));
  EXPECT_EQ(data::callNames(), (std::vector<std::string>{"CVNDATA:INIT", "CVNDATA:INIT", "CVNDATA:KILL"}));
  data::clearCalls();
  EXPECT_TRUE(data::calls().empty());
}

TEST(DataEntryPoints, FileDateAndTime) {
  std::string name = rt::tempFileName("stamp");
  ASSERT_FALSE(name.empty());
  long d = GETFILEDATE(name), t = GETFILETIME(name);
  EXPECT_GT(d, 0);
  EXPECT_GT(t, 0);
  EXPECT_EQ(d, rt::fileDate(name));
  EXPECT_EQ(GETFILEDATE(name + "   "), d);  // a name from a fixed-length text
  rt::removeFile(name);
  EXPECT_EQ(GETFILEDATE(name), 0);
  EXPECT_EQ(GETFILETIME(name), 0);
  EXPECT_EQ(GETFILEDATE(""), 0);
}

}  // namespace
