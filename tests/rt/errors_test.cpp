#include "platform/rt/errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

namespace {

TEST(Errors, StandardTexts) {
  struct Case {
    int code;
    const char* text;
  } cases[] = {
      {2, "File Not Found"},          {3, "Path Not Found"},           {5, "Access Denied"},
      {33, "Record Not Available"},   {35, "Record Not Found"},        {37, "File Not Open"},
      {40, "Creates Duplicate Key"},  {43, "Record Is Already Held"},  {47, "Invalid Record Declaration"},
      {52, "File Already Open"},      {89, "Record Changed By Another Station"},
      {90, "File System Error"},      {0, ""},                         {12345, "Unknown Error"},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::errorTextFor(c.code), c.text) << c.code;
}

TEST(Errors, SetAndClear) {
  rt::setError(35);
  EXPECT_EQ(rt::errorCode(), 35);
  EXPECT_EQ(rt::error(), "Record Not Found");
  rt::setError(47, "Invalid Record Declaration", "PREMP");
  EXPECT_EQ(rt::errorFile(), "PREMP");
  rt::setFileErrorFromErrno(ENOENT, "/x/y");
  EXPECT_EQ(rt::errorCode(), 90);
  EXPECT_EQ(rt::error(), "File System Error");
  EXPECT_EQ(rt::fileErrorCode(), 2);
  EXPECT_FALSE(rt::fileError().empty());
  EXPECT_EQ(rt::errorFile(), "/x/y");
  const rt::ErrorState kept = rt::saveError();
  rt::setError(33);
  EXPECT_EQ(rt::fileErrorCode(), 0);   // a new error replaces the whole state
  rt::restoreError(kept);
  EXPECT_EQ(rt::errorCode(), 90);
  rt::clearError();
  EXPECT_EQ(rt::errorCode(), 0);
  EXPECT_EQ(rt::error(), "");
  EXPECT_EQ(rt::fileErrorCode(), 0);
}

TEST(Errors, EachThreadHasItsOwn) {
  rt::setError(33);
  int seenInThread = -1;
  std::thread t([&] {
    seenInThread = rt::errorCode();
    rt::setError(40);
  });
  t.join();
  EXPECT_EQ(seenInThread, 0);
  EXPECT_EQ(rt::errorCode(), 33);
  rt::clearError();
}

}  // namespace
