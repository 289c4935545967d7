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
#include <iterator>
#include <sstream>

#include "host/main_window.h"
#include "host/session.h"
#include "host/signon_window.h"
#include "host/users.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/ui/headless.h"
#include "platform/ui/window.h"
#include "tests/host/host_test_util.h"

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
hosttest::HostRun signOnRun(std::vector<std::string> args) {
  args.insert(args.begin(), "cvnhost");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::ostringstream out, err;
  const int rc = host::runHost(static_cast<int>(args.size()), argv.data(), out, err);
  return {rc, out.str(), err.str()};
}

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
  {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::fflush(nullptr);
    const pid_t ann_program = ::fork();
    if (ann_program == 0) {
      ::close(fds[0]);
      const std::string said = signOnSession(folder_, "ANN", ann).empty() ? "signed on\n" : "refused\n";
      if (::write(fds[1], said.data(), said.size()) < 0) ::_exit(1);
      for (;;) ::pause();
    }
    ::close(fds[1]);
    std::string line;
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(fds[0]);
    EXPECT_EQ(line, "signed on");
    const hosttest::HostRun r = signOnRun({"--run", "TOGGLEEASYAUTOENTRYPR", folder_, "--user", "BOB", "--password-file",
                                           bobFirst, "--new-password-file", bob});
    EXPECT_EQ(r.rc, 0) << r.err;
    ::kill(ann_program, SIGKILL);
    ::waitpid(ann_program, nullptr, 0);
  }
  EXPECT_EQ(signOnSession(folder_, "BOB", bob), "");

  // a wrong password and an unknown user are refused in the same words; so is a removed user
  EXPECT_EQ(signOnSession(folder_, "BOB", ann), host::kWrongUserOrPassword);
  EXPECT_EQ(signOnSession(folder_, "ZZZ", ann), host::kWrongUserOrPassword);
  ASSERT_EQ(signOnRun({"--users", folder_, "remove", "BOB", "--password-file", adm}).rc, 0);
  EXPECT_EQ(signOnSession(folder_, "BOB", bob), host::kWrongUserOrPassword);
  const hosttest::HostRun refused = signOnRun({"--run", "TOGGLEEASYAUTOENTRYPR", folder_, "--user", "BOB", "--password-file", bob});
  EXPECT_EQ(refused.rc, 1);
  EXPECT_EQ(refused.err, std::string(host::kWrongUserOrPassword) + "\n");

  // the company keeps each password as an Argon2id hash only
  const std::string bytes = companyBytes(folder_);
  for (const char* clear : {"Adm's own pass", "Given to Ann 1", "Ann chose this", "Given to Bob 1", "Bob chose that"})
    EXPECT_EQ(bytes.find(clear), std::string::npos) << clear;
  host::Company co;
  std::string error;
  ASSERT_TRUE(co.open(folder_, error)) << error;
  ASSERT_TRUE(db::open(UPW.file()));
  db::clear(UPW);
  int kept = 0;
  ASSERT_TRUE(db::set(UPW.KEYUSERID));
  while (db::next(UPW)) {
    ++kept;
    EXPECT_EQ(UPW.Hash.clip().rfind("$argon2id$", 0), 0u) << UPW.UserID.clip();
    EXPECT_EQ(int(UPW.MustChange), 0) << UPW.UserID.clip();
  }
  EXPECT_EQ(kept, 2);   // ADM and ANN: BOB's went with him
  db::close(UPW.file());
}

// Three wrong passwords in a row: the fourth try waits (two seconds in the tests, thirty in the
// program), counted in the company, and then signs on; the count starts again after a right one.
TEST_F(HostSignOn, AfterThreeWrongPasswordsTheNextTryWaits) {
  const std::string adm = signOnPasswordFile(tmp_, "adm", "Right password"), wrong = signOnPasswordFile(tmp_, "wrong", "Wrong password");
  ASSERT_EQ(signOnRun({"--new-company", folder_, "--password-file", adm}).rc, 0);
  auto tryOnce = [&](const std::string& file, std::chrono::duration<double>& took) {
    host::Company co;   // each try a program of its own: the count is the company's
    std::string error, user = "ADM";
    EXPECT_TRUE(co.open(folder_, error)) << error;
    const auto start = std::chrono::steady_clock::now();
    const bool proven = host::proveUser(co, user, host::filePasswords(file, ""), error);
    took = std::chrono::steady_clock::now() - start;
    return proven ? std::string() : error;
  };
  std::chrono::duration<double> took{};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tryOnce(wrong, took), host::kWrongUserOrPassword);
    EXPECT_LT(took.count(), 1.0) << "try " << i + 1 << " waited";
  }
  EXPECT_EQ(tryOnce(adm, took), "");
  EXPECT_GE(took.count(), 1.0) << "the fourth try did not wait";
  EXPECT_EQ(tryOnce(wrong, took), host::kWrongUserOrPassword);
  EXPECT_LT(took.count(), 1.0);
  EXPECT_EQ(tryOnce(adm, took), "");
  EXPECT_LT(took.count(), 1.0);
}

// A password file others may read, or one that is not the user's, is refused naming it; a password is
// never an argument of the program.
TEST_F(HostSignOn, APasswordFileOthersMayReadIsRefusedNamingIt) {
  const std::string adm = signOnPasswordFile(tmp_, "adm", "Right password");
  ASSERT_EQ(signOnRun({"--new-company", folder_, "--password-file", adm}).rc, 0);
  const std::string open = signOnPasswordFile(tmp_, "open", "Right password", 0644);
  const std::string refused = signOnSession(folder_, "ADM", open);
  EXPECT_NE(refused.find("The password file \"" + open + "\" is refused: others may read or change it (mode 0644)"),
            std::string::npos)
      << refused;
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
    s.run([&] { proven = host::proveUser(co, user, host::windowPasswords(), error); });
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
    s.run([&] { proven = host::proveUser(co, user, host::windowPasswords(), error); });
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
