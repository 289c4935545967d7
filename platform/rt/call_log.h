// The log a stand-in keeps of the calls it received, so tests can check what was asked, in what order
// and with which arguments. Thread-safe; oldest first.
//
//   rt::CallLog<LaunchRequest> requests_;
//   requests_.record(request);           // in the stand-in
//   EXPECT_EQ(fake.requests().size(), 1u);   // a test reads a copy (calls()) and may clear() it
#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace rt {

template <class T>
class CallLog {
 public:
  void record(T call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }
  std::vector<T> calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<T> calls_;
};

}  // namespace rt
