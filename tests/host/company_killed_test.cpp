// --new-company and --copy-company killed at moments spread over their run: the company folder holds
// nothing, or a whole company (its report is a finished one's); a making killed on the way leaves
// nothing in the folder, and what it left beside it goes with the next making.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "host/company_staging.h"
#include "platform/rt/datetime.h"
#include "tests/host/host_test_util.h"

namespace {

namespace fs = std::filesystem;

struct KilledClockBack {
  ~KilledClockBack() { rt::clearTestClock(); }
};

// The program run in a child process, killed after `after` (never when negative); true when it was
// killed before it ended.
bool runKilled(const std::vector<std::string>& args, std::chrono::microseconds after) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(hosttest::runHost(args).rc);
  if (after.count() >= 0) {
    std::this_thread::sleep_for(after);
    ::kill(pid, SIGKILL);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFSIGNALED(status);
}

// The program run to its end in a child process, as from a shell (each run a program of its own, so
// nothing one run leaves open stays with the next): its exit code and what it wrote.
hosttest::HostRun runWhole(const std::vector<std::string>& args) {
  int fds[2];
  if (::pipe(fds) != 0) return {99, "", "no pipe"};
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    const hosttest::HostRun r = hosttest::runHost(args);
    const std::string both = r.out + '\0' + r.err;
    for (std::size_t at = 0; at < both.size();) {
      const ssize_t n = ::write(fds[1], both.data() + at, both.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    ::_exit(r.rc);
  }
  ::close(fds[1]);
  std::string both;
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) both.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  const std::size_t split = both.find('\0');
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 98, both.substr(0, split),
          split == std::string::npos ? std::string() : both.substr(split + 1)};
}

// The report of a company without its first line (the folder); "" when it cannot be opened.
std::string killedReport(const std::string& folder) {
  const hosttest::HostRun r = runWhole({"--report", folder});
  if (r.rc != 0) return "";
  return r.out.substr(r.out.find('\n') + 1);
}

// What the folder holds after a killed run: "nothing" (no folder, or the folder as it was: empty),
// "whole" (the finished company's report), else what is wrong.
std::string killedLeft(const std::string& folder, const std::string& whole) {
  std::error_code ec;
  if (!fs::exists(folder, ec) || fs::is_empty(folder, ec)) return "nothing";
  return killedReport(folder) == whole ? "whole" : "half: " + killedReport(folder);
}

// How long a run takes to its end, measured once in a child.
std::chrono::microseconds timed(const std::vector<std::string>& args) {
  const auto start = std::chrono::steady_clock::now();
  runKilled(args, std::chrono::microseconds(-1));
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

}  // namespace

TEST(HostCompanyKilled, AKilledNewCompanyOrCopyLeavesNothingOrAWholeCompany) {
  hosttest::TempFolder tmp;
  KilledClockBack clockBack;
  rt::setTestClock(rt::date(3, 6, 2026), rt::makeTime(9, 0));
  // The finished company, made as every killed run makes it (the same folder name: the same company id).
  const std::string made = tmp / "made/co";
  fs::create_directories(tmp / "made");
  auto makeArgs = [](const std::string& folder) {
    return std::vector<std::string>{"--new-company", folder, "--name", "Killed Co", "--states", "KY,CA"};
  };
  ASSERT_EQ(runWhole(makeArgs(made)).rc, 0);
  const std::string whole = killedReport(made);
  ASSERT_NE(whole.find("Company record: Killed Co"), std::string::npos) << whole;

  const auto makeTime = timed(makeArgs(tmp / "timing/co"));
  const auto copyTime = timed({"--copy-company", made, tmp / "timing-copy/co"});
  // Moments spread over the whole run and a little past it, each run into a folder of its own or into
  // an empty folder that was there; the tally of what the kills left.
  const int kMoments = 16;
  int killed = 0, nothing = 0, wholes = 0;
  for (int i = 0; i < kMoments; ++i) {
    for (const bool copy : {false, true}) {
      const auto span = copy ? copyTime : makeTime;
      const auto at = std::chrono::microseconds(span.count() * 5 * (i + 1) / (4 * kMoments));
      const std::string parent = tmp / ((copy ? "copy-" : "make-") + std::to_string(i));
      fs::create_directories(parent);
      const std::string folder = parent + "/co";
      if (i % 3 == 2) fs::create_directories(folder);   // an empty folder given
      const std::vector<std::string> args =
          copy ? std::vector<std::string>{"--copy-company", made, folder} : makeArgs(folder);
      if (runKilled(args, at)) ++killed;
      const std::string left = killedLeft(folder, whole);
      EXPECT_TRUE(left == "nothing" || left == "whole") << (copy ? "copy" : "new company") << " killed after "
                                                        << at.count() << " us: " << left;
      (left == "nothing" ? nothing : wholes) += 1;
      // The next making in that folder goes through and removes what the killed one left beside it.
      if (left == "nothing") {
        const hosttest::HostRun again = runWhole(args);
        EXPECT_EQ(again.rc, 0) << again.err;
        EXPECT_EQ(killedReport(folder), whole);
        EXPECT_FALSE(fs::exists(folder + ".~")) << "left beside the company: " << folder << ".~";
      }
    }
  }
  EXPECT_GE(killed, kMoments / 2) << "few runs were killed before they ended: the moments are not spread over them";
  std::printf("killed %d of %d runs; left nothing %d, a whole company %d\n", killed, 2 * kMoments, nothing, wholes);
}

namespace {

// The program run in a child process that kills itself at step `killAt` of the move into the company
// folder (CompanyStaging's steps, counted from 1; 0 never): the steps it took, in order.
std::vector<std::string> runKilledAtStep(const std::vector<std::string>& args, int killAt) {
  int fds[2];
  if (::pipe(fds) != 0) return {"no pipe"};
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    int taken = 0;
    host::CompanyStaging::setStepHook([&](const std::string& step) {
      const std::string line = step + "\n";
      if (::write(fds[1], line.data(), line.size()) < 0) ::_exit(97);
      if (++taken == killAt) ::raise(SIGKILL);
    });
    ::_exit(hosttest::runHost(args).rc);
  }
  ::close(fds[1]);
  std::string said;
  char buf[512];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  ::waitpid(pid, nullptr, 0);
  std::vector<std::string> steps;
  for (std::size_t at = 0, end; (end = said.find('\n', at)) != std::string::npos; at = end + 1)
    steps.push_back(said.substr(at, end - at));
  return steps;
}

// The names a folder holds, sorted and joined ("" when there is no folder).
std::string killedNames(const std::string& folder) {
  std::error_code ec;
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

}  // namespace

// --new-company and --copy-company killed at each step of moving the company into its folder: a folder
// that was not there, an empty folder, a folder holding a note of the clerk's. The folder holds what it
// held before or the whole company (its report a finished one's, the new company's FedTax folder
// beside it, the note kept); what the killed run left goes with the next opening or making, which then
// makes the whole company.
TEST(HostCompanyKilled, KilledAtEachStepOfTheMoveTheFolderIsAsItWasOrWhole) {
  hosttest::TempFolder tmp;
  KilledClockBack clockBack;
  rt::setTestClock(rt::date(3, 6, 2026), rt::makeTime(9, 0));
  const std::string made = tmp / "made/co";
  fs::create_directories(tmp / "made");
  auto makeArgs = [](const std::string& folder) {
    return std::vector<std::string>{"--new-company", folder, "--name", "Killed Co", "--states", "KY"};
  };
  ASSERT_EQ(runWhole(makeArgs(made)).rc, 0);
  const std::string whole = killedReport(made);
  ASSERT_NE(whole.find("Company record: Killed Co"), std::string::npos) << whole;
  enum class Given { None, Empty, Note };
  int run = 0;
  for (const bool copy : {false, true})
    for (const Given given : {Given::None, Given::Empty, Given::Note}) {
      // each case's folder, as given
      auto folderGiven = [&](int n) {
        const std::string parent = tmp / ("run-" + std::to_string(n));
        fs::create_directories(parent);
        const std::string folder = parent + "/co";
        if (given != Given::None) fs::create_directories(folder);
        if (given == Given::Note) std::ofstream(folder + "/note.txt") << "keep me\n";
        return folder;
      };
      auto argsFor = [&](const std::string& folder) {
        return copy ? std::vector<std::string>{"--copy-company", made, folder} : makeArgs(folder);
      };
      const std::string asItWas = given == Given::Note ? "note.txt" : "";
      const std::string wholeNames = std::string(copy ? "" : "FedTax ") + "company.db" + (given == Given::Note ? " note.txt" : "");
      const std::vector<std::string> steps = runKilledAtStep(argsFor(folderGiven(run++)), 0);
      ASSERT_FALSE(steps.empty());
      EXPECT_EQ(steps.back(), "moved");
      for (int k = 1; k <= static_cast<int>(steps.size()); ++k) {
        const std::string folder = folderGiven(run++);
        const std::string at = std::string(copy ? "copy" : "new company") + " into " +
                               (given == Given::None ? "no folder" : given == Given::Empty ? "an empty folder" : "a folder with a note") +
                               ", killed at " + steps[static_cast<std::size_t>(k - 1)];
        SCOPED_TRACE(at);
        runKilledAtStep(argsFor(folder), k);
        std::error_code ec;
        const std::string names = fs::exists(folder, ec) ? killedNames(folder) : "";
        if (names.find("company.db") != std::string::npos) {
          EXPECT_EQ(names, wholeNames);
          EXPECT_EQ(killedReport(folder), whole);
        } else {
          // not a company (what it moved before its company file goes with the next opening)
          EXPECT_EQ(killedReport(folder), "");
          EXPECT_EQ(killedNames(folder), asItWas);
        }
        // The next making there finishes the company, and nothing is left beside it.
        if (names.find("company.db") == std::string::npos) {
          const hosttest::HostRun again = runWhole(argsFor(folder));
          EXPECT_EQ(again.rc, 0) << again.err;
        }
        EXPECT_EQ(killedNames(folder), wholeNames);
        EXPECT_EQ(killedReport(folder), whole);
        EXPECT_FALSE(fs::exists(folder + ".~")) << "left beside the company";
        if (given == Given::Note) {
          std::ifstream note(folder + "/note.txt");
          std::string line;
          std::getline(note, line);
          EXPECT_EQ(line, "keep me");
        }
      }
    }
}
