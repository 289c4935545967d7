#include "platform/rt/service_slot.h"
#include "platform/rt/call_log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct Greeter {
  std::string word;
};

Greeter& defaultGreeter() {
  static Greeter g{"default"};
  return g;
}

rt::ServiceSlot<Greeter> gGreeterSlot(defaultGreeter);
Greeter* setGreeter(Greeter* g) { return gGreeterSlot.set(g); }

TEST(ServiceSlot, InstalledServiceElseDefaultAndScopedInstallsNest) {
  EXPECT_EQ(gGreeterSlot.get()->word, "default");
  Greeter a{"a"}, b{"b"};
  EXPECT_EQ(setGreeter(&a), nullptr);
  EXPECT_EQ(gGreeterSlot.get(), &a);
  {
    rt::ScopedService<Greeter, setGreeter> scoped(b);
    EXPECT_EQ(gGreeterSlot.get(), &b);
  }
  EXPECT_EQ(gGreeterSlot.get(), &a);   // the scope put back what it replaced
  EXPECT_EQ(gGreeterSlot.reset(), &a);
  EXPECT_EQ(gGreeterSlot.get()->word, "default");

  rt::ServiceSlot<Greeter> none;       // a slot without a default
  EXPECT_EQ(none.get(), nullptr);
}

TEST(ServiceSlot, HookAnswersThePreviousOneAndEmptyMeansNone) {
  rt::HookSlot<std::function<int()>> hook;
  EXPECT_FALSE(hook.get());
  EXPECT_FALSE(hook.set([] { return 1; }));
  auto previous = hook.set([] { return 2; });
  ASSERT_TRUE(previous);
  EXPECT_EQ(previous(), 1);
  EXPECT_EQ(hook.get()(), 2);
}

}  // namespace

TEST(CallLogTest, KeepsTheLatestCallsOnlyOldestFirst) {
  rt::CallLog<int> log;
  const int n = static_cast<int>(rt::CallLog<int>::kKept) + 5;
  for (int i = 0; i < n; ++i) log.record(i);
  const auto calls = log.calls();
  ASSERT_EQ(calls.size(), rt::CallLog<int>::kKept);
  EXPECT_EQ(calls.front(), 5);
  EXPECT_EQ(calls.back(), n - 1);
}
