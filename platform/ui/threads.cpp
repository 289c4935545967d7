#include "platform/ui/threads.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "platform/ui/events.h"
#include "platform/ui/window.h"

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
std::map<int, int>& starterOf() {  // the thread that started each running thread (under gMutex)
  static std::map<int, int> s;
  return s;
}
// The started threads not yet joined. At the program's end a thread that has ended is joined, and one
// still running is let go: a std::thread destroyed unjoined would end the program with "terminate
// called without an active exception" (the program joins its threads before it ends: endOtherThreads).
struct ThreadRegistry {
  std::map<int, std::thread> m;
  ~ThreadRegistry() {
    for (auto& [number, t] : m) {
      if (!t.joinable()) continue;
      bool ended = false;
      {
        std::lock_guard lock(gMutex);
        ended = running().count(number) == 0;
      }
      if (ended) t.join();
      else t.detach();
    }
  }
};
std::map<int, std::thread>& threads() {
  static ThreadRegistry r;
  return r.m;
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
  const int starter = threadNumber();
  {  // running from now on: a caller that looks at once sees the thread at work
    std::lock_guard lock(gMutex);
    names()[number] = name;
    starterOf()[number] = starter;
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
        starterOf().erase(number);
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

int startedBy(int thread) {
  std::lock_guard lock(gMutex);
  auto it = starterOf().find(thread);
  return it == starterOf().end() ? 0 : it->second;
}

std::vector<int> starters(int thread) {
  std::vector<int> chain;
  std::lock_guard lock(gMutex);
  for (auto it = starterOf().find(thread); it != starterOf().end() && chain.size() < 64; it = starterOf().find(it->second))
    chain.push_back(it->second);
  return chain;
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

void joinEnded() {
  std::vector<std::thread> ended;
  {
    std::lock_guard lock(gMutex);
    for (auto it = threads().begin(); it != threads().end();) {
      if (running().count(it->first) == 0) {
        ended.push_back(std::move(it->second));
        it = threads().erase(it);
      } else {
        ++it;
      }
    }
  }
  for (std::thread& t : ended)
    if (t.joinable()) t.join();
}

bool endOtherThreads(double seconds) {
  using clock = std::chrono::steady_clock;
  const auto deadline = clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
  const int self = threadNumber();
  auto others = [self] {
    std::vector<int> n;
    std::lock_guard lock(gMutex);
    for (int t : running())
      if (t != self) n.push_back(t);
    return n;
  };
  auto nextAsk = clock::now();
  for (;;) {
    const std::vector<int> left = others();
    if (left.empty()) break;
    if (clock::now() >= deadline) {
      joinEnded();
      return false;
    }
    if (clock::now() >= nextAsk) {  // once a second: nested windows close in turn
      for (int t : left) post(Event::CloseDown, 0, t);
      nextAsk = clock::now() + std::chrono::seconds(1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  joinEnded();
  return true;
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
