// Linked into every test program (cmake/cvn.cmake): a removal that tests/fixtures/test_folder.h
// refuses fails the running test, naming the folder and why.
#include <gtest/gtest.h>

#include <string>

#include "tests/fixtures/test_folder.h"

namespace {

void failTestOnRefusal(const std::string& text) { ADD_FAILURE() << text; }

[[maybe_unused]] const bool folderRefusalsInstalled = [] {
  testfx::SetRefusalReporter(&failTestOnRefusal);
  return true;
}();

}  // namespace
