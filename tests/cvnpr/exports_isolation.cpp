// Every test of the module starts with the exported procedures as the module registers them: a test
// that replaces or removes one (a stand-in form, a missing callee) has it put back when it ends, so
// what it did cannot reach the tests run after it, in whatever order they run.
// The list is copied and put back only when RegisterExport was called since it was last copied (most
// tests register nothing): the copy and the putting back of some three hundred procedures after every
// case were about 30 ms of each case under the sanitizers.
#include <gtest/gtest.h>

#include <cstdint>

#include "cvnpr/exports.h"

namespace {

class ExportsRestorer : public testing::EmptyTestEventListener {
  std::vector<cvnpr::ExportedProcedure> saved_;
  std::uint64_t savedAt_ = 0;  // ExportsChanges() when saved_ was what the registry held
  bool taken_ = false;

  void OnTestStart(const testing::TestInfo&) override {
    const std::uint64_t now = cvnpr::ExportsChanges();
    if (taken_ && now == savedAt_) return;
    saved_ = cvnpr::Exports();
    savedAt_ = now;
    taken_ = true;
  }
  void OnTestEnd(const testing::TestInfo&) override {
    if (cvnpr::ExportsChanges() == savedAt_) return;
    for (const auto& e : cvnpr::Exports()) cvnpr::RegisterExport(e.name, "", {});
    for (const auto& e : saved_) cvnpr::RegisterExport(e.name, e.caption, e.run);
    savedAt_ = cvnpr::ExportsChanges();  // the registry holds saved_ again
  }
};

const bool exportsRestorerInstalled = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new ExportsRestorer);
  return true;
}();

}  // namespace
