// Every test of the module starts with the exported procedures as the module registers them: a test
// that replaces or removes one (a stand-in form, a missing callee) has it put back when it ends, so
// what it did cannot reach the tests run after it, in whatever order they run.
#include <gtest/gtest.h>

#include "cvnpr/exports.h"

namespace {

class ExportsRestorer : public testing::EmptyTestEventListener {
  std::vector<cvnpr::ExportedProcedure> saved_;

  void OnTestStart(const testing::TestInfo&) override { saved_ = cvnpr::Exports(); }
  void OnTestEnd(const testing::TestInfo&) override {
    for (const auto& e : cvnpr::Exports()) cvnpr::RegisterExport(e.name, "", {});
    for (const auto& e : saved_) cvnpr::RegisterExport(e.name, e.caption, e.run);
    saved_.clear();
  }
};

const bool exportsRestorerInstalled = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new ExportsRestorer);
  return true;
}();

}  // namespace
