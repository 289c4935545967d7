// --new-company and --copy-company killed at moments spread over their run: the company folder holds
// nothing, or a whole company (its report is a finished one's); a making killed on the way leaves
// nothing in the folder, and what it left beside it goes with the next making.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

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
