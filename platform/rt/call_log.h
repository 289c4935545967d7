// The log a stand-in keeps of the calls it received, so tests can check what was asked, in what order
// and with which arguments. Thread-safe; oldest first. It keeps the latest kKept calls only, so a
// program that runs for days (each Send To holds the whole text it sent) does not grow without end.
//
//   rt::CallLog<LaunchRequest> requests_;
//   requests_.record(request);           // in the stand-in
//   EXPECT_EQ(fake.requests().size(), 1u);   // a test reads a copy (calls()) and may clear() it
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace rt {

template <class T>
class CallLog {
 public:
  static constexpr std::size_t kKept = 1000;

  void record(T call) {
    std::lock_guard lock(mutex_);
    if (calls_.size() == kKept) calls_.pop_front();
    calls_.push_back(std::move(call));
  }
  std::vector<T> calls() const {
    std::lock_guard lock(mutex_);
    return {calls_.begin(), calls_.end()};
  }
  void clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::deque<T> calls_;
};

}  // namespace rt
