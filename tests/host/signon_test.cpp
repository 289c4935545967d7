// Signing on with passwords, as an office of three clerks meets it: each user signs on with his own
// password, a wrong one or an unknown user is refused in the same words, a removed user no longer
// signs on, a password given by another is changed at the first sign-on, three wrong ones make the next
// try wait, and the company keeps no password in clear. The desktop's "Sign On" and password windows are
// driven through the widgets.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "cvnpr/employees/demo_company.h"
#include "cvnpr/employees/employees.h"
#include "cvnpr/timesheets/timesheets.h"
#include "host/main_window.h"
#include "host/server_rights.h"
#include "host/session.h"
#include "host/signon_record.h"
#include "host/signon_window.h"
#include "host/users.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/backend.h"
#include "platform/db/file.h"
#include "platform/db/server_access.h"
#include "platform/framework/changes.h"
#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"
#include "platform/ui/headless.h"
#include "platform/ui/window.h"
#include "tests/host/host_test_util.h"
#include "tests/host/payroll_steps.h"
#include "tests/host/stores_fixture.h"
#include "tests/pgserver/pg_server.h"

namespace {

namespace fs = std::filesystem;

// A password file as a clerk keeps one: hers alone unless `mode` says otherwise.
std::string signOnPasswordFile(const hosttest::TempFolder& tmp, const std::string& name, const std::string& password,
                               mode_t mode = 0600) {
  const std::string path = tmp / (name + ".pw");
  std::ofstream(path) << password << "\n";
  ::chmod(path.c_str(), mode);
  return path;
}

// The whole program run as from a shell with the password files given (none added).
constexpr auto signOnRun = hosttest::runHostAsGiven;

// A session of `user` with the password files given; the error, blank when signed on.
std::string signOnSession(const std::string& folder, const std::string& user, const std::string& own,
                          const std::string& chosen = "") {
  host::Options o;
  o.folder = folder;
  o.user = user;
  o.passwordFile = own;
  o.newPasswordFile = chosen;
  host::Session s;
  std::string error;
  if (!s.start(o, error)) return error;
  EXPECT_EQ(USERID.clip(), user);
  return "";
}

// A second program of `user`, signed on with `password` in a process of its own, held open while
// `meanwhile` runs; false when it was refused.
bool whileSignedOnElsewhere(const std::string& folder, const std::string& user, const std::string& password,
                            const std::function<void()>& meanwhile) {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  std::fflush(nullptr);
  const pid_t other = ::fork();
  if (other == 0) {
    ::close(fds[0]);
    const std::string said = signOnSession(folder, user, password).empty() ? "signed on\n" : "refused\n";
    if (::write(fds[1], said.data(), said.size()) < 0) ::_exit(1);
    for (;;) ::pause();
  }
  ::close(fds[1]);
  std::string line;
  char c = 0;
  while (::read(fds[0], &c, 1) == 1 && c != '\n') line += c;
  ::close(fds[0]);
  if (line == "signed on") meanwhile();
  ::kill(other, SIGKILL);
  ::waitpid(other, nullptr, 0);
  return line == "signed on";
}

// Every byte of the company's files, the write-ahead log too.
std::string companyBytes(const std::string& folder) {
  std::string all;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().rfind("company.db", 0) == 0) {
      std::ifstream in(e.path(), std::ios::binary);
      all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  return all;
}

// A command that signs on, run as runHost runs it, its passwords asked of `source`: what the person at
// a terminal, or the password files, would be asked.
hosttest::HostRun signOnCommand(std::vector<std::string> args, const host::PasswordSource& source) {
  args.insert(args.begin(), "cvnhost");
  host::Options o = host::parseOptions(args);
  o.passwords = source;
  std::ostringstream out, err;
  int rc = 2;
  switch (o.mode) {
    case host::Options::Mode::Report: rc = host::reportMode(o, out, err); break;
    case host::Options::Mode::Run: rc = host::runMode(o, out, err); break;
    case host::Options::Mode::Check: rc = host::checkCompany(o, out, err); break;
    case host::Options::Mode::Copy: rc = host::copyCompanyCommand(o, out, err); break;
    case host::Options::Mode::Users: rc = host::usersCommand(o, out, err); break;
    default: ADD_FAILURE() << args[1] << " is no command that signs on"; break;
  }
  return {rc, out.str(), err.str()};
}

// The password files of `own` and `chosen`, every question noted; a wait is waited out (quietly).
struct NotedPasswords {
  std::vector<host::PasswordQuestion> asked;
  host::PasswordSource source(const std::string& own, const std::string& chosen = "") {
    const host::PasswordSource files = host::filePasswords(own, chosen);
    return [this, files](const host::PasswordQuestion& q, std::string& user, host::Secret& p, std::string& why) {
      asked.push_back(q);
      if (q.ask != host::PasswordAsk::Wait) return files(q, user, p, why);
      host::sleepUntil(q.until);
      return true;
    };
  }
  // the waits said since the last look
  std::vector<std::string> waits() {
    std::vector<std::string> said;
    for (const host::PasswordQuestion& q : asked)
      if (q.ask == host::PasswordAsk::Wait) said.push_back(q.note);
    asked.clear();
    return said;
  }
};

// What the commands run as a user: each opens the company as --user and proves him.
std::vector<std::vector<std::string>> signOnCommands(const std::string& folder, const std::string& copy) {
  return {{"--report", folder},
          {"--run", "TOGGLEEASYAUTOENTRYPR", folder},
          {"--check", folder},
          {"--copy-company", folder, copy},
          {"--users", folder, "list"}};
}

class HostSignOn : public ::testing::Test {
 protected:
  hosttest::TempFolder tmp_;
  const std::string folder_ = tmp_ / "acme";
};

TEST_F(HostSignOn, ThreeUsersOfACompanyFileEachSignOnWithTheirOwnPassword) {
  const std::string adm = signOnPasswordFile(tmp_, "adm", "Adm's own pass"), annFirst = signOnPasswordFile(tmp_, "ann1", "Given to Ann 1"),
                    ann = signOnPasswordFile(tmp_, "ann", "Ann chose this"), bobFirst = signOnPasswordFile(tmp_, "bob1", "Given to Bob 1"),
                    bob = signOnPasswordFile(tmp_, "bob", "Bob chose that");
  // the company's first user gives his password as it is made
  ASSERT_EQ(signOnRun({"--new-company", folder_, "--name", "Acme Builders", "--password-file", adm}).rc, 0);
  for (const auto& [id, first] : {std::pair{"ANN", annFirst}, std::pair{"BOB", bobFirst}}) {
    const hosttest::HostRun r =
        signOnRun({"--users", folder_, "add", id, "see-pay=yes", "--password-file", adm, "--new-password-file", first});
    ASSERT_EQ(r.rc, 0) << r.err;
  }
  EXPECT_EQ(signOnSession(folder_, "ADM", adm), "");
  // a password given by another is changed at the first sign-on: without a new one there is no sign-on
  EXPECT_NE(signOnSession(folder_, "ANN", annFirst).find("ANN chooses a new password first"), std::string::npos);
  EXPECT_EQ(signOnSession(folder_, "ANN", annFirst, ann), "");
  EXPECT_EQ(signOnSession(folder_, "ANN", ann), "");
  EXPECT_EQ(signOnSession(folder_, "ANN", annFirst), host::kWrongUserOrPassword);

  // BOB signs on while ANN's program is open: ANN's is another process, which waits signed on
  EXPECT_TRUE(whileSignedOnElsewhere(folder_, "ANN", ann, [&] {
    const hosttest::HostRun r = signOnRun({"--run", "TOGGLEEASYAUTOENTRYPR", folder_, "--user", "BOB", "--password-file",
                                           bobFirst, "--new-password-file", bob});
    EXPECT_EQ(r.rc, 0) << r.err;
  }));
  EXPECT_EQ(signOnSession(folder_, "BOB", bob), "");

  // a wrong password and an unknown user are refused in the same words; so is a removed user
  EXPECT_EQ(signOnSession(folder_, "BOB", ann), host::kWrongUserOrPassword);
  EXPECT_EQ(signOnSession(folder_, "ZZZ", ann), host::kWrongUserOrPassword);
  ASSERT_EQ(signOnRun({"--users", folder_, "remove", "BOB", "--password-file", adm}).rc, 0);
  EXPECT_EQ(signOnSession(folder_, "BOB", bob), host::kWrongUserOrPassword);
  const hosttest::HostRun refused = signOnRun({"--run", "TOGGLEEASYAUTOENTRYPR", folder_, "--user", "BOB", "--password-file", bob});
  EXPECT_EQ(refused.rc, 1);
  EXPECT_EQ(refused.err, std::string(host::kWrongUserOrPassword) + "\n");

  // the record lists the attempts, who, when and from which machine; only a user who manages users reads it
  const hosttest::HostRun record = signOnRun({"--users", folder_, "record", "--password-file", adm});
  ASSERT_EQ(record.rc, 0) << record.err;
  const std::string at = "  " + host::machineName() + "  ";
  for (const std::string& line :
       {"ADM" + at + "User  added ANN (see-pay) with a first password\n", "ANN" + at + "Password  chose a new one in place of the one given\n",
        "ANN" + at + "Sign-on  \n", "ANN" + at + "Refused  wrong password\n", "ZZZ" + at + "Refused  no such user\n",
        "ADM" + at + "User  removed BOB\n", "BOB" + at + "Refused  no such user\n"})
    EXPECT_NE(record.out.find(line), std::string::npos) << line << record.out;
  EXPECT_EQ(record.out.substr(0, 2), "20") << record.out;   // each line begins with its date
  const hosttest::HostRun notHers = signOnRun({"--users", folder_, "record", "--user", "ANN", "--password-file", ann});
  EXPECT_EQ(notHers.rc, 1);
  EXPECT_NE(notHers.err.find("The user ANN may not manage users."), std::string::npos) << notHers.err;

  // the company keeps each password as an Argon2id hash only
  const std::string bytes = companyBytes(folder_);
  for (const char* clear : {"Adm's own pass", "Given to Ann 1", "Ann chose this", "Given to Bob 1", "Bob chose that"})
    EXPECT_EQ(bytes.find(clear), std::string::npos) << clear;
  host::Company co;
  std::string error;
  ASSERT_TRUE(co.open(folder_, error)) << error;
  ASSERT_TRUE(db::open(UPW.file()));
  db::clear(UPW);
  std::string kept, counted;
  ASSERT_TRUE(db::set(UPW.KEYUSERID));
  while (db::next(UPW)) {
    EXPECT_EQ(int(UPW.MustChange), 0) << UPW.UserID.clip();
    if (UPW.Hash.clip().empty()) {
      counted += UPW.UserID.clip() + " ";
      continue;
    }
    kept += UPW.UserID.clip() + " ";
    EXPECT_EQ(UPW.Hash.clip().rfind("$argon2id$", 0), 0u) << UPW.UserID.clip();
  }
  EXPECT_EQ(kept, "ADM ANN ");   // BOB's went with him
  EXPECT_EQ(counted, "BOB ZZZ ");   // the tries of ids the company does not have, counted alone
  db::close(UPW.file());
}

// Three wrong passwords in a row: the next try waits until the wait (six seconds here, thirty in the
// program) has passed since the third, counted in the company, and then signs on; the count starts
// again after a right one. The wait is kept in whole seconds: the fourth try ends some five seconds or
// more after the third, however long opening the company took; a try that does not wait takes far less.
TEST_F(HostSignOn, AfterThreeWrongPasswordsTheNextTryWaits) {
  const std::string adm = signOnPasswordFile(tmp_, "adm", "Right password"), wrong = signOnPasswordFile(tmp_, "wrong", "Wrong password");
  ASSERT_EQ(signOnRun({"--new-company", folder_, "--password-file", adm}).rc, 0);
  host::setWrongPasswordWaitForTests(6);
  struct WaitAgain {
    ~WaitAgain() { host::setWrongPasswordWaitForTests(2); }
  } waitAgain;
  using Clock = std::chrono::steady_clock;
  Clock::time_point ended;
  auto tryOnce = [&](const std::string& file, std::chrono::duration<double>& took) {
    host::Company co;   // each try a program of its own: the count is the company's
    std::string error, user = "ADM";
    EXPECT_TRUE(co.open(folder_, error)) << error;
    const auto start = Clock::now();
    const bool proven = host::proveUser(host::companyForSignOn(co), user, host::filePasswords(file, ""), error);
    ended = Clock::now();
    took = ended - start;
    return proven ? std::string() : error;
  };
  std::chrono::duration<double> took{};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tryOnce(wrong, took), host::kWrongUserOrPassword);
    EXPECT_LT(took.count(), 4.0) << "try " << i + 1 << " waited";
  }
  const Clock::time_point third = ended;
  EXPECT_EQ(tryOnce(adm, took), "");
  EXPECT_GE(std::chrono::duration<double>(ended - third).count(), 4.5) << "the fourth try did not wait";
  EXPECT_EQ(tryOnce(wrong, took), host::kWrongUserOrPassword);
  EXPECT_LT(took.count(), 4.0);
  EXPECT_EQ(tryOnce(adm, took), "");
  EXPECT_LT(took.count(), 4.0);
}

// A password file others may read, or one that is not a file (a fifo no one writes to, which opened
// would keep the program waiting without a word), is refused at once naming it; a password is never an
// argument of the program.
TEST_F(HostSignOn, APasswordFileOthersMayReadIsRefusedNamingIt) {
  const std::string adm = signOnPasswordFile(tmp_, "adm", "Right password");
  ASSERT_EQ(signOnRun({"--new-company", folder_, "--password-file", adm}).rc, 0);
  const std::string open = signOnPasswordFile(tmp_, "open", "Right password", 0644), fifo = tmp_ / "fifo.pw";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const auto& [file, said] :
       {std::pair{open, "\" is refused: others may read or change it (mode 0644)"},
        std::pair{fifo, "\" is not a file (a fifo, a device or a folder): a password file is a file only you may read."}}) {
    const std::string refused = signOnSession(folder_, "ADM", file);
    EXPECT_NE(refused.find("The password file \"" + file + said), std::string::npos) << refused;
  }
  const hosttest::HostRun argument = signOnRun({folder_, "--password", "Right password"});
  EXPECT_EQ(argument.rc, 2);
  EXPECT_NE(argument.err.find("A password is never given on the command line"), std::string::npos) << argument.err;
}

// The demonstration company opens with no typing, its main window saying what it is.
TEST_F(HostSignOn, TheDemonstrationOpensWithoutAPasswordAndSaysSo) {
  ASSERT_EQ(signOnRun({"--new-company", tmp_ / "own", "--name", "Own Builders", "--password-file",
                       signOnPasswordFile(tmp_, "own", "Own password")})
                .rc,
            0);
  host::Options o;   // no password anywhere
  o.folder = folder_;
  o.demo = true;
  host::Session s;
  std::string error;
  ASSERT_TRUE(s.start(o, error)) << error;
  ui::Window w;
  host::buildMainWindow(w);
  EXPECT_NE(w.caption.find("(demonstration)"), std::string::npos) << w.caption;
  s.stop();
  o.folder = tmp_ / "own";   // a company of its own says no such thing
  o.demo = false;
  o.passwordFile = tmp_ / "own.pw";
  ASSERT_TRUE(s.start(o, error)) << error;
  ui::Window own;
  host::buildMainWindow(own);
  EXPECT_EQ(own.caption, "Payroll - Own Builders");
}

// A company kept before passwords: the first user to sign on chooses his; a user still without one is
// refused until a user who manages users gives him one, which he then changes.
TEST_F(HostSignOn, ACompanyKeptBeforePasswordsHasItsFirstUserChooseOne) {
  {
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(folder_, error)) << error;
    ASSERT_TRUE(host::signOn(co, "ADM", error)) << error;   // as the program signed on before passwords
    ASSERT_TRUE(db::open(USR.file()));
    db::clear(USR);
    USR.UserID = "CLK";
    ASSERT_TRUE(db::add(USR));
    db::close(USR.file());
    host::signOff();
  }
  const std::string adm = signOnPasswordFile(tmp_, "adm", "Chosen by ADM"), clkFirst = signOnPasswordFile(tmp_, "clk1", "Given to CLK"),
                    clk = signOnPasswordFile(tmp_, "clk", "Chosen by CLK");
  EXPECT_EQ(signOnSession(folder_, "ADM", adm), "");
  EXPECT_EQ(signOnSession(folder_, "ADM", clk), host::kWrongUserOrPassword);
  EXPECT_NE(signOnSession(folder_, "CLK", clk).find("CLK has no password yet.  A user who may manage users gives CLK one"),
            std::string::npos);
  const hosttest::HostRun given =
      signOnRun({"--users", folder_, "password", "CLK", "--password-file", adm, "--new-password-file", clkFirst});
  ASSERT_EQ(given.rc, 0) << given.err;
  EXPECT_EQ(signOnSession(folder_, "CLK", clkFirst, clk), "");
  EXPECT_EQ(signOnSession(folder_, "CLK", clk), "");
}

// Every command that opens a company file as a user refuses a wrong password, in the same words, with
// nothing done; the tries are counted whichever command makes them, and after three wrong ones in a
// row the next try of any command waits its turn (one second here, thirty in the program) before its
// password is checked, a right one too; a right one starts the count again. The record lists each.
TEST_F(HostSignOn, EveryCommandRefusesAWrongPasswordAndWaitsAfterThree) {
  const std::string adm = signOnPasswordFile(tmp_, "adm", "Adm's own pass"), wrong = signOnPasswordFile(tmp_, "wrong", "Adm's own Pass");
  ASSERT_EQ(signOnRun({"--new-company", folder_, "--name", "Acme Builders", "--password-file", adm}).rc, 0);
  host::setWrongPasswordWaitForTests(1);
  struct WaitAgain {
    ~WaitAgain() { host::setWrongPasswordWaitForTests(2); }
  } waitAgain;
  const std::string copy = tmp_ / "copy";
  NotedPasswords noted;
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  int tries = 0;
  for (const std::vector<std::string>& command : signOnCommands(folder_, copy)) {
    SCOPED_TRACE(command.front());
    std::vector<std::string> args = command;
    args.insert(args.end(), {"--user", "ADM"});
    const hosttest::HostRun r = signOnCommand(args, noted.source(wrong));
    const double took = std::chrono::duration<double>(Clock::now() - last).count();
    last = Clock::now();
    EXPECT_EQ(r.rc, 1);
    EXPECT_EQ(r.err.rfind(std::string(host::kWrongUserOrPassword) + "\n", 0), 0u) << r.err;   // and nothing more
    EXPECT_EQ(r.out, "");
    // the first three are refused at once; from the fourth each waits a second after the try before
    const std::vector<std::string> waits = noted.waits();
    if (++tries <= 3) {
      EXPECT_TRUE(waits.empty()) << waits.front();
    } else {
      ASSERT_EQ(waits.size(), 1u);
      EXPECT_EQ(waits[0], "Three wrong passwords in a row for ADM: each further try waits 1 second after the one before.");
      EXPECT_GE(took, 0.9);
    }
  }
  EXPECT_FALSE(fs::exists(copy));   // nothing copied
  // the right password waits its turn too, and is then taken; the count starts again
  const hosttest::HostRun report = signOnCommand({"--report", folder_}, noted.source(adm));
  EXPECT_EQ(report.rc, 0) << report.err;
  EXPECT_NE(report.out.find("Payroll setup:"), std::string::npos);
  EXPECT_EQ(noted.waits().size(), 1u);
  const hosttest::HostRun again = signOnCommand({"--check", folder_}, noted.source(wrong));
  EXPECT_EQ(again.err, std::string(host::kWrongUserOrPassword) + "\n");
  EXPECT_TRUE(noted.waits().empty());
  const hosttest::HostRun record = signOnRun({"--users", folder_, "record", "--password-file", adm});
  ASSERT_EQ(record.rc, 0) << record.err;
  std::size_t refused = 0;
  for (std::size_t at = 0; (at = record.out.find("Refused  wrong password\n", at)) != std::string::npos; ++at) ++refused;
  EXPECT_EQ(refused, 6u) << record.out;
}

// A password given by another is changed at the user's first sign-on on a company file as on a server:
// --report takes the new one from --new-password-file (and, without one, is refused saying so); --check
// and --copy-company, which change nothing, prove the given one and say why they leave it.
TEST_F(HostSignOn, AFirstSignOnByReportTakesTheNewPasswordOrSaysWhyNot) {
  const std::string adm = signOnPasswordFile(tmp_, "adm", "Adm's own pass"), annFirst = signOnPasswordFile(tmp_, "ann1", "Given to Ann 1"),
                    ann = signOnPasswordFile(tmp_, "ann", "Ann chose this");
  ASSERT_EQ(signOnRun({"--new-company", folder_, "--name", "Acme Builders", "--password-file", adm}).rc, 0);
  ASSERT_EQ(signOnRun({"--users", folder_, "add", "ANN", "rights=all", "--password-file", adm, "--new-password-file", annFirst}).rc, 0);
  const std::string left = "The password of ANN was given by another user, and ";
  const hosttest::HostRun check =
      signOnRun({"--check", folder_, "--user", "ANN", "--password-file", annFirst, "--new-password-file", ann});
  EXPECT_EQ(check.rc, 0) << check.err;
  EXPECT_EQ(check.err, left + "--check changes nothing: ANN chooses a new one at the next sign-on to the company (the desktop, "
                              "--run, --report or --users, with --new-password-file FILE).\n");
  EXPECT_EQ(check.out, "Company folder: " + folder_ + "\nok\n");
  const hosttest::HostRun copy = signOnRun(
      {"--copy-company", folder_, tmp_ / "copy", "--user", "ANN", "--password-file", annFirst, "--new-password-file", ann});
  EXPECT_EQ(copy.rc, 0) << copy.err;
  EXPECT_NE(copy.err.find(left + "--copy-company changes nothing"), std::string::npos) << copy.err;

  const hosttest::HostRun unchosen = signOnRun({"--report", folder_, "--user", "ANN", "--password-file", annFirst});
  EXPECT_EQ(unchosen.rc, 1);
  EXPECT_NE(unchosen.err.find("ANN chooses a new password first"), std::string::npos) << unchosen.err;
  EXPECT_EQ(unchosen.out, "");
  const hosttest::HostRun report =
      signOnRun({"--report", folder_, "--user", "ANN", "--password-file", annFirst, "--new-password-file", ann});
  EXPECT_EQ(report.rc, 0) << report.err;
  EXPECT_NE(report.out.find("Payroll setup:"), std::string::npos) << report.out;
  EXPECT_EQ(signOnSession(folder_, "ANN", annFirst), host::kWrongUserOrPassword);
  EXPECT_EQ(signOnSession(folder_, "ANN", ann), "");
  const hosttest::HostRun checked = signOnRun({"--check", folder_, "--user", "ANN", "--password-file", ann});
  EXPECT_EQ(checked.rc, 0) << checked.err;
  EXPECT_EQ(checked.err, "");
}

// The demonstration company's ADM signs on without a password by every command; nothing is asked.
TEST_F(HostSignOn, TheDemonstrationAsksNoPasswordOfAnyCommand) {
  NotedPasswords noted;
  const host::PasswordSource none = noted.source("", "");
  ASSERT_EQ(signOnCommand({"--report", "--demo", folder_}, none).rc, 0);
  for (const std::vector<std::string>& command : signOnCommands(folder_, tmp_ / "copy")) {
    const hosttest::HostRun r = signOnCommand(command, none);
    EXPECT_EQ(r.rc, 0) << command.front() << ": " << r.err;
  }
  EXPECT_TRUE(noted.asked.empty()) << noted.asked.front().user;
}

// At the desktop: a company without users has its first user choose a password in the password window
// (two that differ are refused there), then the "Sign On" window refuses a wrong password, saying so
// in the window, and takes the right one; the signed-on user changes his own with File, Change
// Password..., which asks the present one first.
TEST_F(HostSignOn, TheSignOnAndPasswordWindowsOnTheWidgets) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string pictures = rt::tempFolder();
  host::Company co;
  std::string error;
  ASSERT_TRUE(co.open(folder_, error)) << error;
  {
    ui::Script s(ui::Script::Mode::Qt);
    s.on("ChoosePassword")
        .expect("?Why", "The company has no users yet: ADM becomes its first user, who may do everything.")
        .type("?New", "Desk password")
        .type("?Again", "Desk passwort")
        .press("&OK")
        .expect("?Note", "The two passwords differ: type the new one twice.")
        .type("?Again", "Desk password")
        .snapshot(pictures + "/cvn_choose_password.png")
        .press("&OK");
    std::string user = "ADM";
    bool proven = false;
    s.run([&] { proven = host::proveUser(host::companyForSignOn(co), user, host::windowPasswords(), error); });
    ASSERT_TRUE(s.ok()) << s.failure();
    ASSERT_TRUE(proven) << error;
  }
  {
    ui::Script s(ui::Script::Mode::Qt);
    s.on("SignOn").expect("?User", "ADM").type("?Password", "desk password").press("&OK");
    s.on("SignOn").expect("?Note", host::kWrongUserOrPassword).snapshot(pictures + "/cvn_sign_on.png")
        .type("?Password", "Desk password").press("&OK");
    std::string user = "ADM";
    bool proven = false;
    s.run([&] { proven = host::proveUser(host::companyForSignOn(co), user, host::windowPasswords(), error); });
    ASSERT_TRUE(s.ok()) << s.failure();
    ASSERT_TRUE(proven) << error;
  }
  ASSERT_TRUE(host::signOn(co, "ADM", error)) << error;
  {
    ui::Script s(ui::Script::Mode::Qt);
    s.on("ChoosePassword")
        .type("?Current", "Not the password")
        .type("?New", "Another password")
        .type("?Again", "Another password")
        .press("&OK")
        .expect("?Note", "The present password is not right.")
        .type("?Current", "Desk password")
        .press("&OK")
        .answer("Change Password", "OK");
    s.run([] { host::ChangePassword(); });
    ASSERT_TRUE(s.ok()) << s.failure();
  }
  EXPECT_TRUE(host::userPasswordIs("ADM", host::Secret("Another password")));
  host::signOff();
  SUCCEED() << "pictures: " << pictures << "/cvn_choose_password.png, cvn_sign_on.png";
}

}  // namespace

namespace {

// On a server: each user her own role, checked by the server (its roles here sign on with passwords,
// as on an office's server); the office made the first user's role and gave it its password.
class HostSignOnServer : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = pgtest::Server::get();
    if (!server_) {
      if (!pgtest::Server::missing()) ADD_FAILURE() << pgtest::Server::whyNot();
      GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
    }
    database_ = hosttest::newCompanyDatabase(*server_);
    fs::create_directories(folder_);
    server_->writeServerFile(folder_, database_);
    // what the office does once: the first user's role, with its password
    server_->sql("postgres", "ALTER ROLE \"" + role("ADM") + "\" PASSWORD 'The office gave this'");
    server_->checkPasswords(role("ADM"));
  }
  std::string role(const std::string& user) const { return db::serverRoleName(database_, user); }

  pgtest::Server* server_ = nullptr;
  std::string database_;
  hosttest::TempFolder tmp_;
  const std::string folder_ = tmp_ / "acme-on-server";
};

// Three users each sign on with their own role: a new user's first password is given by the one who
// adds her and changed at her first sign-on; a wrong password is refused, a removed user's role may
// no longer sign on, and the server holds each password as a SCRAM verifier alone; psql signs on as
// the clerk with her own password and is refused with another's.
TEST_F(HostSignOnServer, ThreeUsersEachSignOnWithTheirOwnRole) {
  const std::string adm = signOnPasswordFile(tmp_, "adm", "The office gave this"),
                    annFirst = signOnPasswordFile(tmp_, "ann1", "Given to Ann 1"), ann = signOnPasswordFile(tmp_, "ann", "Ann chose this"),
                    bobFirst = signOnPasswordFile(tmp_, "bob1", "Given to Bob 1"), bob = signOnPasswordFile(tmp_, "bob", "Bob chose that");
  const hosttest::HostRun made = signOnRun({"--new-company", folder_, "--name", "Acme Builders", "--password-file", adm});
  ASSERT_EQ(made.rc, 0) << made.err;
  for (const auto& [id, first] : {std::pair{"ANN", annFirst}, std::pair{"BOB", bobFirst}}) {
    const hosttest::HostRun r =
        signOnRun({"--users", folder_, "add", id, "see-pay=yes", "--password-file", adm, "--new-password-file", first});
    ASSERT_EQ(r.rc, 0) << r.err;
    server_->checkPasswords(role(id));
  }
  EXPECT_EQ(signOnSession(folder_, "ADM", adm), "");
  EXPECT_NE(signOnSession(folder_, "ANN", annFirst).find("ANN chooses a new password first"), std::string::npos);
  EXPECT_EQ(signOnSession(folder_, "ANN", annFirst, ann), "");
  EXPECT_EQ(signOnSession(folder_, "ANN", ann), "");
  EXPECT_EQ(signOnSession(folder_, "ANN", annFirst), host::kWrongUserOrPassword);
  // BOB signs on while ANN's program is open
  EXPECT_TRUE(whileSignedOnElsewhere(folder_, "ANN", ann, [&] {
    const hosttest::HostRun r = signOnRun({"--run", "TOGGLEEASYAUTOENTRYPR", folder_, "--user", "BOB", "--password-file",
                                           bobFirst, "--new-password-file", bob});
    EXPECT_EQ(r.rc, 0) << r.err;
  }));
  // each user is her own role: psql signs on as ANN with her password, not with BOB's
  std::string said;
  EXPECT_EQ(server_->psql(database_, role("ANN"), "Ann chose this", "SELECT 'I am ' || current_user;\n", said), 0) << said;
  EXPECT_NE(said.find("I am " + role("ANN")), std::string::npos) << said;
  EXPECT_NE(server_->psql(database_, role("ANN"), "Bob chose that", "SELECT 1;\n", said), 0) << said;
  EXPECT_NE(said.find("password authentication failed"), std::string::npos) << said;

  // removed, BOB's role can no longer sign on: told so in the clerk's words
  ASSERT_EQ(signOnRun({"--users", folder_, "remove", "BOB", "--password-file", adm}).rc, 0);
  const std::string removed = signOnSession(folder_, "BOB", bob);
  EXPECT_EQ(removed, "BOB may not sign on to this company: BOB's role on the server, \"" + role("BOB") +
                         "\", has no right to sign on (a user who may manage users removed BOB).");
  EXPECT_EQ(signOnSession(folder_, "BOB", ann), host::kWrongUserOrPassword);

  // the record: the refusals the server gave this program are written at its next sign-on there (by
  // the program signing on then, as the server says); a clerk reads none of it, even with psql
  const hosttest::HostRun record = signOnRun({"--users", folder_, "record", "--password-file", adm});
  ASSERT_EQ(record.rc, 0) << record.err;
  const std::string at = "  " + host::machineName() + "  ";
  for (const std::string& line : {"ADM" + at + "User  added ANN (see-pay) with a first password\n", "ANN" + at + "Sign-on  \n",
                                   "ANN" + at + "Refused  wrong password, or a role the server does not know\n",
                                   "ADM" + at + "User  removed BOB\n", "BOB" + at + "Refused  the role may not sign on (removed)  (written by ADM)\n"})
    EXPECT_NE(record.out.find(line), std::string::npos) << line << record.out;
  server_->psql(database_, role("ANN"), "Ann chose this", "SELECT detail FROM signonlog;\n", said);
  EXPECT_NE(said.find("permission denied for table signonlog"), std::string::npos) << said;

  // no password in clear: the company folder names the server alone; the server keeps verifiers
  std::ifstream in(folder_ + "/company.server");
  const std::string serverFile((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(serverFile.find("user"), std::string::npos) << serverFile;
  for (const char* id : {"ANN", "BOB"})
    EXPECT_EQ(server_->sql("postgres", "SELECT left(rolpassword, 14) FROM pg_authid WHERE rolname = '" + role(id) + "'"),
              "SCRAM-SHA-256$")
        << id;
}

// A password given by another is changed at the user's first sign-on by any command: --report takes
// the new one (and, without one, is refused saying so), as the desktop and --run do; --check and
// --copy-company, which change nothing, say why they leave it, and do their work.
TEST_F(HostSignOnServer, AFirstSignOnByAnyCommandTakesTheNewPasswordOrSaysWhyNot) {
  const std::string adm = signOnPasswordFile(tmp_, "adm", "The office gave this"),
                    annFirst = signOnPasswordFile(tmp_, "ann1", "Given to Ann 1"), ann = signOnPasswordFile(tmp_, "ann", "Ann chose this");
  ASSERT_EQ(signOnRun({"--new-company", folder_, "--name", "Acme Builders", "--password-file", adm}).rc, 0);
  ASSERT_EQ(signOnRun({"--users", folder_, "add", "ANN", "rights=all", "--password-file", adm, "--new-password-file", annFirst}).rc,
            0);
  server_->checkPasswords(role("ANN"));
  const std::string left = "The password of ANN was given by another user, and ";
  const hosttest::HostRun check =
      signOnRun({"--check", folder_, "--user", "ANN", "--password-file", annFirst, "--new-password-file", ann});
  EXPECT_EQ(check.rc, 0) << check.err;
  EXPECT_NE(check.err.find(left + "--check changes nothing: ANN chooses a new one at the next sign-on to the company (the "
                                  "desktop, --run, --report or --users, with --new-password-file FILE)."),
            std::string::npos)
      << check.err;
  const hosttest::HostRun copy = signOnRun(
      {"--copy-company", folder_, tmp_ / "copy", "--user", "ANN", "--password-file", annFirst, "--new-password-file", ann});
  EXPECT_EQ(copy.rc, 0) << copy.err;
  EXPECT_NE(copy.err.find(left + "--copy-company changes nothing"), std::string::npos) << copy.err;

  const hosttest::HostRun unchosen = signOnRun({"--report", folder_, "--user", "ANN", "--password-file", annFirst});
  EXPECT_EQ(unchosen.rc, 1);
  EXPECT_NE(unchosen.err.find("ANN chooses a new password first"), std::string::npos) << unchosen.err;
  const hosttest::HostRun report =
      signOnRun({"--report", folder_, "--user", "ANN", "--password-file", annFirst, "--new-password-file", ann});
  EXPECT_EQ(report.rc, 0) << report.err << report.out;
  EXPECT_NE(report.out.find("Payroll setup:"), std::string::npos) << report.out;
  EXPECT_EQ(signOnSession(folder_, "ANN", annFirst), host::kWrongUserOrPassword);
  EXPECT_EQ(signOnSession(folder_, "ANN", ann), "");
  const hosttest::HostRun again = signOnRun({"--check", folder_, "--user", "ANN", "--password-file", ann});
  EXPECT_EQ(again.rc, 0) << again.err;
  EXPECT_EQ(again.err, "");
}

// On a server every command refuses a wrong password in the same words, the server checking it: a
// company is not made with one, nor read, checked, copied from or onto the server, nor its users
// listed.
TEST_F(HostSignOnServer, EveryCommandRefusesAWrongPassword) {
  const std::string adm = signOnPasswordFile(tmp_, "adm", "The office gave this"),
                    wrong = signOnPasswordFile(tmp_, "wrong", "The office gave This");
  const hosttest::HostRun notMade = signOnRun({"--new-company", folder_, "--password-file", wrong});
  EXPECT_EQ(notMade.rc, 1);
  EXPECT_EQ(notMade.err.rfind(host::kWrongUserOrPassword, 0), 0u) << notMade.err;
  ASSERT_EQ(signOnRun({"--new-company", folder_, "--name", "Acme Builders", "--password-file", adm}).rc, 0);
  const std::string withoutUsers = tmp_ / "without-users";   // a company file that proves no one
  {
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(withoutUsers, error)) << error;
  }
  std::vector<std::vector<std::string>> commands = signOnCommands(folder_, tmp_ / "copy");
  commands.push_back({"--copy-company", withoutUsers, folder_});
  for (std::vector<std::string> args : commands) {
    SCOPED_TRACE(args.front() + " " + args[1]);
    args.insert(args.end(), {"--user", "ADM", "--password-file", wrong});
    const hosttest::HostRun r = signOnRun(args);
    EXPECT_EQ(r.rc, 1);
    EXPECT_EQ(r.err.rfind(host::kWrongUserOrPassword, 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
  }
  EXPECT_FALSE(fs::exists(tmp_ / "copy"));
  EXPECT_EQ(signOnSession(folder_, "ADM", adm), "");
}

// A clerk removed while her program is open is told so at her next save, though her role no longer
// reads the company's users: the server took every right of the company from it with her row.
TEST_F(HostSignOnServer, ARemovedClerksOpenProgramIsToldSo) {
  const std::string adm = signOnPasswordFile(tmp_, "adm", "The office gave this"),
                    annFirst = signOnPasswordFile(tmp_, "ann1", "Given to Ann 1"), ann = signOnPasswordFile(tmp_, "ann", "Ann chose this");
  ASSERT_EQ(signOnRun({"--new-company", folder_, "--password-file", adm}).rc, 0);
  ASSERT_EQ(signOnRun({"--users", folder_, "add", "ANN", "--password-file", adm, "--new-password-file", annFirst}).rc, 0);
  server_->checkPasswords(role("ANN"));
  // ADM's program, which removes ANN when told to
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  std::fflush(nullptr);
  const pid_t admProgram = ::fork();
  if (admProgram == 0) {
    ::close(fds[1]);
    char go = 0;
    if (::read(fds[0], &go, 1) != 1) ::_exit(2);
    ::_exit(signOnRun({"--users", folder_, "remove", "ANN", "--password-file", adm}).rc);
  }
  ::close(fds[0]);
  host::Options o;
  o.folder = folder_;
  o.user = "ANN";
  o.passwordFile = annFirst;
  o.newPasswordFile = ann;
  host::Session annOpen;
  std::string error;
  ASSERT_TRUE(annOpen.start(o, error)) << error;
  EXPECT_EQ(fw::SignedOnUserRefusal(), "");
  ASSERT_EQ(::write(fds[1], "x", 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(admProgram, &status, 0), admProgram);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ::close(fds[1]);
  EXPECT_EQ(fw::SignedOnUserRefusal().rfind("The user ANN has been removed from this company", 0), 0u) << fw::SignedOnUserRefusal();
}

// The server keeps the rights a clerk does not hold: with psql signed on as herself, a clerk who may not
// see pay is refused every pay table's amounts, and one who may not change employees cannot change an
// employee's row, while the program shows each what her rights allow and posts the pay of a clerk
// who may post (what posting keeps on the employee's row is hers to keep).
TEST_F(HostSignOnServer, TheServerKeepsPayAndEmployeesFromClerksWithoutTheRight) {
  const std::string adm = signOnPasswordFile(tmp_, "adm", "The office gave this");
  ASSERT_EQ(signOnRun({"--new-company", folder_, "--password-file", adm}).rc, 0);
  const long end = rt::date(3, 13, 2026);
  std::uint16_t week = 0;
  std::string error;
  auto openAs = [&](host::Company& co, const std::string& user, const std::string& password) {
    const db::ServerSignOn as{user, "", password};
    return co.open(folder_, error, true, &as) && host::signOn(co, user, error);
  };
  {
    host::Company co;
    ASSERT_TRUE(openAs(co, "ADM", "The office gave this")) << error;
    cvnpr::DemoTables opened;
    ASSERT_TRUE(hosttest::openTables(opened, {&SYS.file(), &PRE.file(), &PRTT.file(), &PRTI.file(), &PRB.file(),
                                              &PRTH.file(), &PRTD.file()}));
    const std::uint16_t table = hosttest::federalRates();
    ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(30, "Thirty", table, [] {   // 25.00 an hour, 4 hours of vacation a week
      PRE.VacType = "H";
      PRE.VacRate = 4;
      PRE.VacFrequency = 1;
      PRE.VacInterval = "Pay Period";
    }));
    week = hosttest::addBatch("Week");
    hosttest::addHoursLine(hosttest::addEntry(week, 30, end, "T"), 30, end, 40);
    host::signOff();
  }
  for (const auto& [id, rights] : {std::pair{"CLK", "post=yes"}, std::pair{"PAT", "see-pay=yes"}}) {
    const std::string first = signOnPasswordFile(tmp_, std::string(id) + "1", std::string("First of ") + id),
                      own = signOnPasswordFile(tmp_, id, std::string("Own of ") + id + "!");
    ASSERT_EQ(signOnRun({"--users", folder_, "add", id, rights, "--password-file", adm, "--new-password-file", first}).rc, 0);
    server_->checkPasswords(role(id));
    ASSERT_EQ(signOnSession(folder_, id, first, own), "");   // each chooses her own password
  }
  ASSERT_EQ(signOnRun({"--users", folder_, "change", "PAT", "post=yes", "--password-file", adm}).rc, 0);

  // PAT may see pay and post, not change employees: her posting keeps the employee's running figures
  {
    host::Company co;
    ASSERT_TRUE(openAs(co, "PAT", "Own of PAT!")) << error;
    cvnpr::DemoTables opened;
    ASSERT_TRUE(hosttest::openTables(opened, {&SYS.file(), &PRE.file(), &PRES.file(), &PRS.file(), &PRTT.file(), &PRTI.file(),
                                              &PRO.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &PRP.file(),
                                              &PRLO.file(), &PREL.file(), &PRPL.file(), &PRDET.file(), &GLT.file()}));
    bool posted = false;
    ui::Script posting;
    posting.run([&] { posted = hosttest::postBatch(week); });
    ASSERT_TRUE(posted) << rt::error() << " " << rt::fileError() << posting.failure();
    ASSERT_TRUE(hosttest::firstCheck(30));
    EXPECT_EQ(PRTR.GrossPay.value().toString(2), "1000.00");   // 40 hours x 25.00
    PRE.EmployeeID = 30;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    EXPECT_EQ(PRE.VacEarned.value().toString(2), "4.00");   // the week's vacation accrued, kept on his row
    PRE.FirstName = "Changed";
    EXPECT_FALSE(db::put(PRE.file()));
    EXPECT_EQ(rt::errorCode(), 5);
    EXPECT_NE(rt::error().find("change PREmp.FirstName"), std::string::npos) << rt::error();
    host::signOff();
  }
  // CLK may see no pay: the program reads the employee and his check without the amounts, and
  // refuses her timesheets, whose lines take their pay from his rates
  {
    host::Company co;
    ASSERT_TRUE(openAs(co, "CLK", "Own of CLK!")) << error;
    cvnpr::DemoTables opened;
    ASSERT_TRUE(hosttest::openTables(opened, {&PRE.file(), &PRTR.file(), &USR.file()}));
    PRE.EmployeeID = 30;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    EXPECT_EQ(PRE.LastName.clip(), "Thirty");
    EXPECT_EQ(double(PRE.RegularRate), 0.0);
    ASSERT_TRUE(hosttest::firstCheck(30));
    EXPECT_TRUE(PRTR.GrossPay.value().isZero());
    EXPECT_FALSE(db::mayRead(PRE.file().desc(), "RegularRate"));
    ui::Script list;
    list.on("BrowsePREmp").expectRow("?List", 0, "1").close();
    list.run([] { BrowsePREmp(); });
    EXPECT_TRUE(list.ok()) << list.failure();
    ui::Script timesheet;
    timesheet.answer("Access Denied", "OK");
    timesheet.run([] {
      GLOBALREQUEST = fw::InsertRecord;
      UpdatePRTimHd();
    });
    EXPECT_TRUE(timesheet.ok()) << timesheet.failure();
    EXPECT_TRUE(timesheet.shown("The company's server keeps the employees' pay rates from user CLK"));
    host::signOff();
  }

  // the same with psql, signed on as each clerk
  std::string pay;
  int kept = 0;
  for (const db::TableAccess& a : host::companyAccessPlan().tables)
    if (a.readRight == "see-pay" && !a.keptFields.empty()) {
      pay += "SELECT " + rt::lower(a.keptFields.front()) + " FROM " + rt::lower(a.table->name) + ";\n";
      ++kept;
    }
  EXPECT_GE(kept, 14);
  auto refusals = [](const std::string& said) {
    int n = 0;
    for (std::size_t at = said.find("permission denied"); at != std::string::npos; at = said.find("permission denied", at + 1)) ++n;
    return n;
  };
  std::string said;
  server_->psql(database_, role("CLK"), "Own of CLK!", pay + "SELECT count(employeeid) FROM premp;\nUPDATE premp SET status = 0;\n", said);
  EXPECT_EQ(refusals(said), kept + 1) << said;   // every pay table's amounts, and the employee's row
  EXPECT_NE(said.find(" 1\n"), std::string::npos) << said;   // his row is hers to read
  server_->psql(database_, role("PAT"), "Own of PAT!", pay + "UPDATE premp SET status = 0;\nUPDATE premp SET pendingpayflag = 0;\n", said);
  EXPECT_EQ(refusals(said), 1) << said;   // pay she reads; the employee she may not change, but his pay marks
}

// At the desktop on a server: the "Sign On" window asks the password the server wants, says a wrong
// one in the window and takes the right one; the first user then adds a clerk with her first password
// in the Users window, which makes her role there: psql signs on as her with it (with no other) and is
// refused the pay she was not given.
TEST_F(HostSignOnServer, TheSignOnAndUsersWindowsOnTheWidgets) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string pictures = rt::tempFolder();
  ASSERT_EQ(signOnRun({"--new-company", folder_, "--password-file", signOnPasswordFile(tmp_, "adm", "The office gave this")}).rc, 0);
  host::Options o;
  o.folder = folder_;
  o.passwords = host::windowPasswords();
  host::Session session;
  std::string error;
  bool started = false;
  {
    ui::Script s(ui::Script::Mode::Qt);
    s.on("SignOn").expect("?User", "ADM").type("?Password", "the office gave this").press("&OK");
    s.on("SignOn")
        .expect("?Note", host::kWrongUserOrPassword)
        .snapshot(pictures + "/cvn_sign_on_server.png")
        .type("?Password", "The office gave this")
        .press("&OK");
    s.run([&] { started = session.start(o, error); });
    ASSERT_TRUE(s.ok()) << s.failure();
  }
  ASSERT_TRUE(started) << error;
  EXPECT_EQ(USERID.clip(), "ADM");
  {
    ui::Script s(ui::Script::Mode::Qt);
    s.on("Main").press("&Users...");
    s.on("BrowseUsers").press("&Insert");
    s.on("UpdateUser")
        .type("?USR:UserID", "clk")
        .type("?USR:FirstName", "Carla")
        .check("?USR:PostPayroll")
        .type("?NewPassword", "Carla's first one")
        .type("?PasswordAgain", "Carla's first one")
        .snapshot(pictures + "/cvn_user_form_server.png")
        .press("&OK");
    s.on("BrowseUsers").expectRows("?List", {"ADM||every right", "CLK|Carla|post"}).press("Close");
    s.on("Main").press("E&xit");
    s.run([] { host::runMainWindow(); });
    ASSERT_TRUE(s.ok()) << s.failure();
  }
  session.stop();
  server_->checkPasswords(role("CLK"));
  std::string said;
  EXPECT_EQ(server_->psql(database_, role("CLK"), "Carla's first one", "SELECT count(*) FROM premp;\n", said), 0) << said;
  EXPECT_NE(server_->psql(database_, role("CLK"), "the office gave this", "SELECT 1;\n", said), 0) << said;
  server_->psql(database_, role("CLK"), "Carla's first one", "SELECT grosspay FROM prtrans;\n", said);
  EXPECT_NE(said.find("permission denied"), std::string::npos) << said;
  SUCCEED() << "pictures: " << pictures << "/cvn_sign_on_server.png, cvn_user_form_server.png";
}

// Who the server does not know, and a server that cannot be reached, are said once in the clerk's
// words: the role named, or the server and what to do with the library's text on a line of its own.
TEST_F(HostSignOnServer, AnUnknownRoleAndAServerDownAreSaidInTheClerksWords) {
  const std::string adm = signOnPasswordFile(tmp_, "adm", "The office gave this");
  ASSERT_EQ(signOnRun({"--new-company", folder_, "--password-file", adm}).rc, 0);
  EXPECT_EQ(signOnSession(folder_, "ZZZ", adm),
            "The company's server does not know the user ZZZ: ZZZ's role there, \"" + role("ZZZ") +
                "\", is missing.  A user who may manage users gives ZZZ a password, which makes it: File, Users..., Change, "
                "or cvnhost --users FOLDER password ZZZ.");
  ASSERT_TRUE(server_->stop());
  struct StartAgain {
    pgtest::Server* s;
    ~StartAgain() { s->start(); }
  } startAgain{server_};
  const std::string down = signOnSession(folder_, "ADM", adm);
  EXPECT_NE(down.find("cannot be opened: the company's server cannot be reached (database \"" + database_ + "\" on server "),
            std::string::npos)
      << down;
  EXPECT_NE(down.find(".  Please check that the company's server is running and that this computer can reach it"),
            std::string::npos)
      << down;
  EXPECT_NE(down.find("\nDetails: "), std::string::npos) << down;
  EXPECT_EQ(down.find("File System Error"), std::string::npos) << down;
}

}  // namespace
