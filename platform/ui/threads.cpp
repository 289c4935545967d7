#include "platform/ui/threads.h"

#include <atomic>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace ui {

namespace {
std::atomic<int> gNext{1};
thread_local int tNumber = 0;
thread_local bool tStarted = false;
std::atomic<int> gRunning{0};
std::mutex gMutex;
std::set<int>& running() {  // numbers of the started threads that have not ended (under gMutex)
  static std::set<int> r;
  return r;
}
std::map<int, std::string>& names() {  // names of the threads that have not ended (under gMutex)
  static std::map<int, std::string> n;
  return n;
}
std::map<int, std::thread>& threads() {
  static std::map<int, std::thread> m;
  return m;
}
std::vector<std::string>& failures() {
  static std::vector<std::string> f;
  return f;
}
}  // namespace

int threadNumber() {
  if (tNumber == 0) tNumber = gNext++;
  return tNumber;
}

int start(std::function<void()> procedure, std::string name) {
  int number = gNext++;
  {  // running from now on: a caller that looks at once sees the thread at work
    std::lock_guard lock(gMutex);
    names()[number] = name;
    running().insert(number);
    ++gRunning;
  }
  std::thread t([number, name, fn = std::move(procedure)] {
    tNumber = number;
    tStarted = true;
    struct Count {
      int number;
      explicit Count(int n) : number(n) {}
      ~Count() {
        std::lock_guard lock(gMutex);
        running().erase(number);
        names().erase(number);
        --gRunning;
      }
    } count(number);
    try {
      fn();
    } catch (const std::exception& e) {
      std::lock_guard lock(gMutex);
      failures().push_back((name.empty() ? "thread " + std::to_string(number) : name) + ": " + e.what());
    } catch (...) {
      std::lock_guard lock(gMutex);
      failures().push_back((name.empty() ? "thread " + std::to_string(number) : name) + ": unknown exception");
    }
  });
  std::lock_guard lock(gMutex);
  threads().emplace(number, std::move(t));
  return number;
}

bool join(int thread) {
  std::thread t;
  {
    std::lock_guard lock(gMutex);
    auto it = threads().find(thread);
    if (it == threads().end()) return false;
    t = std::move(it->second);
    threads().erase(it);
  }
  if (t.joinable()) t.join();
  return true;
}

void joinAll() {
  for (;;) {
    int n = 0;
    {
      std::lock_guard lock(gMutex);
      if (threads().empty()) return;
      n = threads().begin()->first;
    }
    join(n);
  }
}

int runningThreads() { return gRunning; }
std::vector<int> runningThreadNumbers() {
  std::lock_guard lock(gMutex);
  return {running().begin(), running().end()};
}
bool onStartedThread() { return tStarted; }
std::string threadName(int thread) {
  std::lock_guard lock(gMutex);
  auto it = names().find(thread);
  const std::string n = it == names().end() ? std::string() : it->second;
  return n.empty() ? "thread " + std::to_string(thread) : n + " (thread " + std::to_string(thread) + ")";
}

std::vector<std::string> takeThreadFailures() {
  std::lock_guard lock(gMutex);
  auto out = std::move(failures());
  failures().clear();
  return out;
}

}  // namespace ui
