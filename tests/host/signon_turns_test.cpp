// The wait after three wrong passwords, as an office meets it: several programs trying one user at
// once take their turns one after another, each its own wait after the try before ended; a user the
// company does not have is refused in the same time and waits the same wait, so neither tells whether
// he exists; the wait and its end are said (on the command line a line, at the desktop in the "Sign
// On" window). Each program is a process of its own, as a clerk's second program is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "host/company.h"
#include "host/signon.h"
#include "host/signon_window.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/strings.h"
#include "platform/ui/headless.h"
#include "tests/host/host_test_util.h"

namespace {

using TurnClock = std::chrono::steady_clock;

// A password file as a clerk keeps one (hers alone).
std::string turnPasswordFile(const hosttest::TempFolder& tmp, const std::string& name, const std::string& password) {
  const std::string path = tmp / (name + ".pw");
  std::ofstream(path) << password << "\n";
  ::chmod(path.c_str(), 0600);
  return path;
}

// One try of `user` with the password in `file`, in this program: whether he was proven, and the
// hashing work the try did (passwords.h: what its time is made of). With `go`, the company is opened
// first and the try waits until `go` is readable, noting in `started` when it began.
bool turnTry(const std::string& folder, const std::string& user, const std::string& file,
             unsigned long long* work = nullptr, int go = -1, double* started = nullptr) {
  host::Company co;
  std::string error, named = user;
  if (!co.open(folder, error)) return false;
  char c = 0;
  if (go >= 0 && ::read(go, &c, 1) != 1) return false;
  if (started) *started = std::chrono::duration<double>(TurnClock::now().time_since_epoch()).count();
  const unsigned long long before = host::passwordWorkForTests();
  const bool proven = host::proveUser(host::companyForSignOn(co), named, host::filePasswords(file, ""), error);
  if (work) *work = host::passwordWorkForTests() - before;
  return proven;
}

// What a program started for one try tells: when its try began and ended (the machine's steady clock,
// which every process reads alike), the hashing work the try did, and what it said on standard error.
struct TurnProgram {
  pid_t pid = 0;
  int result = -1;
  std::string errFile;
  double startedAt = 0, endedAt = 0, work = 0;
  std::string said() const {
    std::ifstream in(errFile);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

// Starts a program of its own for one try, which opens the company and tries once `go` is readable (so
// that several try together, or one tries the moment the one before has ended).
TurnProgram startTurnProgram(const std::string& folder, const std::string& user, const std::string& file, int go,
                             const std::string& errFile) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  std::fflush(nullptr);
  TurnProgram p;
  p.errFile = errFile;
  p.pid = ::fork();
  if (p.pid == 0) {
    ::close(fds[0]);
    if (FILE* err = std::freopen(errFile.c_str(), "w", stderr)) std::setvbuf(err, nullptr, _IONBF, 0);
    unsigned long long work = 0;
    double started = 0;
    turnTry(folder, user, file, &work, go, &started);
    const double times[3] = {started, std::chrono::duration<double>(TurnClock::now().time_since_epoch()).count(),
                             static_cast<double>(work)};
    ::_exit(::write(fds[1], times, sizeof times) == sizeof times ? 0 : 3);
  }
  ::close(fds[1]);
  p.result = fds[0];
  return p;
}

void finishTurnProgram(TurnProgram& p) {
  double times[3] = {0, 0, 0};
  if (::read(p.result, times, sizeof times) == sizeof times) {
    p.startedAt = times[0];
    p.endedAt = times[1];
    p.work = times[2];
  }
  ::close(p.result);
  ::waitpid(p.pid, nullptr, 0);
}

// The count of tries in a row kept for `id`.
int turnCount(const std::string& folder, const std::string& id) {
  host::Company co;
  std::string error;
  if (!co.open(folder, error) || !db::open(UPW.file())) return -1;
  db::clear(UPW);
  UPW.UserID = id;
  const int count = db::get(UPW.KEYUSERID) ? int(UPW.Failures) : 0;
  db::close(UPW.file());
  return count;
}

struct TurnWait {
  explicit TurnWait(int seconds) { host::setWrongPasswordWaitForTests(seconds); }
  ~TurnWait() { host::setWrongPasswordWaitForTests(2); }
};

class HostSignOnTurns : public ::testing::Test {
 protected:
  void SetUp() override {
    adm_ = turnPasswordFile(tmp_, "adm", "Right password");
    wrong_ = turnPasswordFile(tmp_, "wrong", "Wrong password");
  }
  void makeCompany(const std::string& name = "Acme Builders") {
    const hosttest::HostRun made = hosttest::runHostAsGiven({"--new-company", folder_, "--name", name, "--password-file", adm_});
    ASSERT_EQ(made.rc, 0) << made.err;
  }
  hosttest::TempFolder tmp_;
  const std::string folder_ = tmp_ / "acme";
  std::string adm_, wrong_;
};

// After three wrong passwords, three programs of ADM started together each try once: they take their
// turns one after another, each try ending at least the wait (one second here) after the one before,
// every try counted (3 + 3). Each says on standard error, on one line, that its try waits and until
// when, and that the wait has ended; one whose turn another program took says so.
TEST_F(HostSignOnTurns, ProgramsTryingAtOnceTakeTheirTurnsOneAfterAnother) {
  makeCompany();
  const TurnWait wait(1);
  for (int i = 0; i < 3; ++i) ASSERT_FALSE(turnTry(folder_, "ADM", wrong_));
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  std::vector<TurnProgram> programs;
  for (int i = 0; i < 3; ++i)
    programs.push_back(startTurnProgram(folder_, "ADM", wrong_, go[0], tmp_ / ("program" + std::to_string(i) + ".err")));
  ASSERT_EQ(::write(go[1], "ggg", 3), 3);   // all at once
  ::close(go[0]);
  ::close(go[1]);
  for (TurnProgram& p : programs) finishTurnProgram(p);
  std::vector<double> ends;
  int overtaken = 0;
  for (const TurnProgram& p : programs) {
    ASSERT_GT(p.endedAt, 0) << p.said();
    ends.push_back(p.endedAt);
    const std::string said = p.said();
    EXPECT_NE(said.find("Three wrong passwords in a row for ADM: each further try waits 1 second after the one before."
                        "  This try waits until "),
              std::string::npos)
        << said;
    EXPECT_NE(said.find(" .. " + std::string(host::kWaitEnded) + "\n"), std::string::npos) << said;
    if (said.find("Another program tried ADM meanwhile: this try waits 1 second after that one.") != std::string::npos)
      ++overtaken;
  }
  std::sort(ends.begin(), ends.end());
  for (std::size_t i = 1; i < ends.size(); ++i) EXPECT_GE(ends[i] - ends[i - 1], 0.98) << "try " << i + 1;
  EXPECT_GE(overtaken, 1);
  EXPECT_EQ(turnCount(folder_, "ADM"), 6);
  EXPECT_TRUE(turnTry(folder_, "ADM", adm_));   // after its own wait, the right password signs on
  EXPECT_EQ(turnCount(folder_, "ADM"), 0);
}

// A user the company does not have: his try costs what a wrong password of a user's does, one check
// of a hash at the cost the company's hashes are made at (the program's own here: a tenth of a
// second or more), each try a fresh program as a script's tries are; and after three his fourth waits
// as a user's does (two seconds here), saying so. The fourth program has its company open before the
// third try ends and tries the moment it has: however slow the machine, its try begins within the wait
// (a program started afresh took over a second to begin on two busy cores).
TEST_F(HostSignOnTurns, AnUnknownUserTakesAsLongAndWaitsAsAUserDoes) {
  {
    struct Cost {
      Cost() { host::useLeastPasswordCostForTests(false); }
      ~Cost() { host::useLeastPasswordCostForTests(true); }
    } programsCost;
    makeCompany();
  }
  const TurnWait wait(2);
  int tries = 0;
  auto start = [&](const std::string& user, int go) {
    return startTurnProgram(folder_, user, wrong_, go, tmp_ / ("try" + std::to_string(++tries) + ".err"));
  };
  auto oneTry = [&](const std::string& user) {
    TurnProgram p = start(user, -1);
    finishTurnProgram(p);
    return p;
  };
  const double userWork = oneTry("ADM").work;
  EXPECT_GE(userWork, 65536.0 * 2);   // 64 MB, two passes
  TurnProgram unknown[4];
  for (int i = 0; i < 2; ++i) unknown[i] = oneTry("ZZZ");
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  unknown[3] = start("ZZZ", go[0]);
  unknown[2] = oneTry("ZZZ");
  ASSERT_EQ(::write(go[1], "g", 1), 1);
  ::close(go[0]);
  ::close(go[1]);
  finishTurnProgram(unknown[3]);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(unknown[i].work, userWork) << "try " << i + 1;
    EXPECT_EQ(unknown[i].said(), "") << "try " << i + 1;
  }
  EXPECT_EQ(unknown[3].work, userWork);
  ASSERT_LT(unknown[3].startedAt - unknown[2].endedAt, 2.0) << "the fourth try began after its wait";
  EXPECT_GE(unknown[3].endedAt - unknown[2].endedAt, 1.98);
  EXPECT_EQ(unknown[3].said().rfind("Three wrong passwords in a row for ZZZ: each further try waits 2 seconds after the "
                                    "one before.  This try waits until ",
                                    0),
            0u)
      << unknown[3].said();
  EXPECT_EQ(turnCount(folder_, "ZZZ"), 4);
}

// At the desktop: the "Sign On" window shows the company's name as written ("&" and all); after three
// wrong passwords the try given there waits its turn in the window, which says why (OK given up
// meanwhile) and closes by itself once the wait has ended, and the person is signed on. Said once
// the wait has ended, the window shows that a while; Cancel during the wait gives the try up.
TEST_F(HostSignOnTurns, TheSignOnWindowSaysTheWaitAndItsEnd) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string pictures = rt::tempFolder();
  makeCompany("Hart & Sons Builders");
  for (int i = 0; i < 3; ++i) ASSERT_FALSE(turnTry(folder_, "ADM", wrong_));
  host::Company co;
  std::string error;
  ASSERT_TRUE(co.open(folder_, error)) << error;
  {
    ui::Script s(ui::Script::Mode::Qt);
    s.on("SignOn").expect("?Company", "Company: Hart & Sons Builders").type("?Password", "Right password").press("&OK");
    s.on("SignOn")
        .expect("?Note", "Three wrong passwords in a row for ADM: each further try waits 2 seconds after the one before.")
        .expectState("?OK", true, false)
        .expectState("?Password", true, false)
        .expectWhole("?Wait")
        .snapshot(pictures + "/cvn_sign_on_waits.png");
    std::string user = "ADM";
    bool proven = false;
    const auto start = TurnClock::now();
    s.run([&] { proven = host::proveUser(host::companyForSignOn(co), user, host::windowPasswords(), error); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(proven) << error;
    EXPECT_GE(std::chrono::duration<double>(TurnClock::now() - start).count(), 1.5);
  }
  host::PasswordQuestion q{host::PasswordAsk::Wait, "ADM", "Hart & Sons Builders", "Why it waits."};
  q.until = static_cast<long long>(std::time(nullptr)) - 1;
  {
    ui::Script s(ui::Script::Mode::Qt);
    s.on("SignOn").expect("?Wait", host::kWaitEnded).snapshot(pictures + "/cvn_sign_on_wait_ended.png");
    bool waited = false;
    s.run([&] {
      std::string user;
      host::Secret none;
      waited = host::askSignOn(q, user, none);
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(waited);
  }
  q.until = static_cast<long long>(std::time(nullptr)) + 600;
  {
    ui::Script s(ui::Script::Mode::Qt);
    s.on("SignOn").expect("?Note", "Why it waits.").press("Cancel");
    bool waited = true;
    s.run([&] {
      std::string user;
      host::Secret none;
      waited = host::askSignOn(q, user, none);
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_FALSE(waited);
  }
  SUCCEED() << "pictures: " << pictures << "/cvn_sign_on_waits.png, cvn_sign_on_wait_ended.png";
}

}  // namespace
