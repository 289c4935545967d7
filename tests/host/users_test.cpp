// The company's users: the --users command and the Users window (on the window model and on the real
// Qt widgets) add, change and remove users and set their rights; both refuse a user without the right
// to manage users, and the company always keeps a user who holds it, also when two administrators
// work at once. A user added there signs on with his own rights, and the module's windows refuse him
// what he was not given.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/employees/employees.h"
#include "cvnpr/exports.h"
#include "cvnpr/timesheets/timesheets.h"
#include "cvnpr/union/union_forms.h"
#include "host/app.h"
#include "host/company.h"
#include "host/main_window.h"
#include "host/session.h"
#include "host/users.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/launch.h"
#include "platform/suite/posting.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "platform/ui/template.h"
#include "platform/ui/window.h"
#include "tests/host/host_test_util.h"
#include "tests/host/post_batch.h"
#include "tests/host/stores_fixture.h"
#include "tests/pgserver/pg_server.h"

CVN_USE_WINDOW_TEMPLATES(host_users);

namespace {

namespace fs = std::filesystem;

// A line of the command's list: the id and the name in their columns (counted in characters, as
// they show on a terminal), then the rights.
std::string usersListLine(const std::string& id, const std::string& name, const std::string& rights) {
  const auto characters = std::count_if(name.begin(), name.end(), [](char c) { return (c & 0xC0) != 0x80; });
  return id + std::string(6 - id.size(), ' ') + name + std::string(28 - characters, ' ') + rights + "\n";
}

using UsersRun = hosttest::HostRun;
constexpr auto runUsers = hosttest::runHost;

// A company whose first user, ADM, signed on once.
void makeUsersCompany(const std::string& folder) {
  host::Company co;
  std::string error;
  ASSERT_TRUE(co.open(folder, error)) << error;
  ASSERT_TRUE(host::signOn(co, "ADM", error)) << error;
  host::signOff();
}

// A user's row as stored, read on this thread; false when the company has no such user.
bool storedUser(const std::string& folder, const std::string& id, USERFILE_Record& row) {
  host::Company co;
  std::string error;
  if (!co.open(folder, error) || !db::open(USR.file())) return false;
  db::clear(USR);
  USR.UserID = id;
  const bool found = db::get(USR.KEYUSERID);
  if (found) row = USR.record();
  db::close(USR.file());
  return found;
}

TEST(HostUsersCommand, AddsChangesAndRemovesUsersAndRefusesWhatItMayNot) {
  hosttest::TempFolder tmp;
  const std::string folder = tmp / "acme";

  const UsersRun none = runUsers({"--users", folder, "list"});
  EXPECT_EQ(none.rc, 1);
  EXPECT_NE(none.err.find("holds no company"), std::string::npos) << none.err;
  EXPECT_FALSE(fs::exists(folder));  // nothing was made
  makeUsersCompany(folder);

  struct Step {
    std::vector<std::string> args;
    int rc;
    std::string out;  // found in standard output ("" nothing looked for)
    std::string err;  // found in standard error
  };
  const std::vector<Step> steps = {
      // the first user holds every right, the one to manage users too
      {{"list"}, 0, usersListLine("ADM", "", "every right"), ""},
      {{"add", "bob", "first=Bob", "last=Stone", "see-pay=yes"}, 0, "The user BOB was added (see-pay).", ""},
      {{"add", "BOB"}, 1, "", "The company has a user BOB already."},
      // a user without the right to manage users can do nothing here, not even look
      {{"list", "--user", "BOB"}, 1, "", "The user BOB may not manage users."},
      {{"add", "EVE", "--user", "BOB"}, 1, "", "The user BOB may not manage users."},
      {{"add", "EVE", "--user", "ZZZ"}, 1, "", "Wrong user or password"},
      // the company keeps a user who may manage users
      {{"remove", "ADM"}, 1, "", "ADM cannot remove ADM"},
      {{"change", "ADM", "manage-users=no"}, 1, "", "ADM is the only user who may manage users"},
      {{"change", "BOB", "manage-users=yes", "hidden-tabs=rates,history", "email=bob@example.com"}, 0,
       "The user BOB was changed (manage-users, see-pay).", ""},
      {{"show", "BOB"}, 0, "user=BOB\nfirst=Bob\nmiddle=\nlast=Stone\nemail=bob@example.com\nmanage-users=yes\nsee-pay=yes\n", ""},
      {{"show", "BOB"}, 0, "\nhidden-tabs=rates,history\n", ""},
      {{"change", "ADM", "manage-users=no"}, 0, "The user ADM was changed (every right but manage-users).", ""},
      {{"remove", "BOB"}, 1, "", "The user ADM may not manage users."},
      {{"remove", "ADM", "--user", "BOB"}, 0, "The user ADM was removed.", ""},
      {{"change", "BOB", "rights=none", "--user", "BOB"}, 1, "", "BOB is the only user who may manage users"},
      {{"remove", "ZZZ", "--user", "BOB"}, 1, "", "The company has no user ZZZ."},
      {{"list", "--user", "BOB"}, 0, usersListLine("BOB", "Bob Stone", "manage-users, see-pay"), ""},
      // a name in letters the company keeps, accented ones too, lines up with the others
      {{"add", "JOS", "first=Jos\u00e9", "last=N\u00fa\u00f1ez", "post=yes", "--user", "BOB"}, 0, "The user JOS was added (post).", ""},
      {{"list", "--user", "BOB"}, 0,
       usersListLine("BOB", "Bob Stone", "manage-users, see-pay") + usersListLine("JOS", "Jos\u00e9 N\u00fa\u00f1ez", "post"), ""},
      // what the company cannot keep is refused, naming it, and nothing is added
      {{"add", "EVE", "first=\u0141ukasz"}, 2, "", "first cannot hold \"\u0141\" (\"\u0141ukasz\"): a user's name and e-mail"},
      {{"add", "EVE", "last=Ng\u1ec7"}, 2, "", "last cannot hold \"\u1ec7\""},
      {{"add", "EVE", "first=Eve\tAnn"}, 2, "", "first cannot hold a tab"},
      {{"add", "EVE", "last=Lee\n"}, 2, "", "last cannot hold a line break"},
      {{"change", "BOB", "email=bob\x01@example.com"}, 2, "", "email cannot hold the control character U+0001"},
      {{"add", "EVE", "first=Ev\xff"}, 2, "", "first cannot hold a byte that is no UTF-8 character (FF) (\"Ev?\")"},
      {{"show", "EVE", "--user", "BOB"}, 1, "", "The company has no user EVE."},
      // command lines that cannot be used change nothing
      {{}, 2, "", "needs what to do"},
      {{"add"}, 2, "", "add needs a user id"},
      {{"add", "FOUR"}, 2, "", "The user id \"FOUR\" is not valid"},
      {{"add", "EVE", "post=maybe"}, 2, "", "post= takes yes or no, not \"maybe\""},
      {{"add", "EVE", "colour=red"}, 2, "", "\"colour\" is not a setting of a user"},
      {{"add", "EVE", "hidden-tabs=wages"}, 2, "", "\"wages\" is not a tab of the employee form"},
      {{"add", "EVE", "first=ABCDEFGHIJKLMNOPQRSTU"}, 2, "", "first takes at most 20 characters"},
      {{"change", "BOB"}, 2, "", "change BOB needs the settings to change"},
      {{"frob"}, 2, "", "\"frob\" is not something --users does"},
  };
  for (const Step& step : steps) {
    std::vector<std::string> args = {"--users", folder};
    args.insert(args.end(), step.args.begin(), step.args.end());
    if (std::find(args.begin(), args.end(), "--user") == args.end()) args.insert(args.end(), {"--user", "ADM"});
    std::string said;
    for (const std::string& a : step.args) said += a + " ";
    SCOPED_TRACE(said);
    const UsersRun r = runUsers(args);
    EXPECT_EQ(r.rc, step.rc) << r.out << r.err;
    EXPECT_NE(r.out.find(step.out), std::string::npos) << r.out;
    EXPECT_NE(r.err.find(step.err), std::string::npos) << r.err;
  }

  // What was stored, read from the row itself.
  USERFILE_Record bob;
  ASSERT_TRUE(storedUser(folder, "BOB", bob));
  EXPECT_EQ(bob.FirstName.clip(), "Bob");
  EXPECT_EQ(bob.Email.clip(), "bob@example.com");
  EXPECT_EQ(int(bob.ManageUsers), 1);
  EXPECT_EQ(int(bob.ShowPayAmounts), 1);
  EXPECT_EQ(int(bob.PostPayroll), 0);
  EXPECT_EQ(bob.EmployeeTabs[2], '0');  // Rates
  EXPECT_EQ(bob.EmployeeTabs[8], '0');  // History
  EXPECT_NE(bob.EmployeeTabs[0], '0');
  USERFILE_Record adm;
  EXPECT_FALSE(storedUser(folder, "ADM", adm));
  USERFILE_Record jos;
  ASSERT_TRUE(storedUser(folder, "JOS", jos));
  EXPECT_EQ(jos.FirstName.clip(), "Jos\xe9");        // one Windows-1252 character each
  EXPECT_EQ(jos.LastName.clip(), "N\xfa\xf1" "ez");

  // BOB signs on with his own row; ADM is told how a user is added.
  host::Company co;
  std::string error;
  ASSERT_TRUE(co.open(folder, error)) << error;
  EXPECT_TRUE(host::signOn(co, "BOB", error)) << error;
  host::signOff();
  EXPECT_FALSE(host::signOn(co, "ADM", error));
  EXPECT_NE(error.find("The user ADM is not a user of this company.  A user who may manage users adds ADM: File, "
                       "Users... on the desktop, or cvnhost --users "),
            std::string::npos)
      << error;
}

// A company kept before the right to manage users was: none of its users holds it, and the first to
// sign on takes it, so that its users can be managed at all.
TEST(HostUsers, ACompanyWithoutAUserWhoMayManageUsersGivesTheRightToTheFirstToSignOn) {
  hosttest::TempFolder tmp;
  const std::string folder = tmp / "older";
  makeUsersCompany(folder);
  {
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(folder, error)) << error;
    ASSERT_TRUE(db::open(USR.file()));
    USR.UserID = "ADM";
    ASSERT_TRUE(db::get(USR.KEYUSERID));
    USR.ManageUsers = 0;
    ASSERT_TRUE(db::put(USR));
    db::clear(USR);
    USR.UserID = "CLK";
    ASSERT_TRUE(db::add(USR));
    db::close(USR.file());
  }
  for (const char* user : {"CLK", "ADM"}) {
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(folder, error)) << error;
    ASSERT_TRUE(host::signOn(co, user, error)) << error;
    host::signOff();
  }
  USERFILE_Record row;
  ASSERT_TRUE(storedUser(folder, "CLK", row));
  EXPECT_EQ(int(row.ManageUsers), 1);
  ASSERT_TRUE(storedUser(folder, "ADM", row));
  EXPECT_EQ(int(row.ManageUsers), 0);  // CLK holds it now: the next to sign on is given nothing
}

enum class UsersStore { Sqlite, Postgres };

class HostUsersStores : public ::testing::TestWithParam<UsersStore> {
 protected:
  void SetUp() override {
    fs::create_directories(folder_);
    if (GetParam() == UsersStore::Postgres) {
      pgtest::Server* server = pgtest::Server::get();
      if (!server) {
        if (!pgtest::Server::missing()) ADD_FAILURE() << pgtest::Server::whyNot();
        GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
      }
      server->writeServerFile(folder_, hosttest::newCompanyDatabase(*server));
    }
  }
  hosttest::TempFolder tmp_;
  const std::string folder_ = tmp_ / "acme";
};

INSTANTIATE_TEST_SUITE_P(Stores, HostUsersStores, ::testing::Values(UsersStore::Sqlite, UsersStore::Postgres),
                         [](const ::testing::TestParamInfo<UsersStore>& i) {
                           return i.param == UsersStore::Sqlite ? "Sqlite" : "Postgres";
                         });

// ADM and BOB both may manage users, and each takes the right away from himself at the same moment:
// one of them is refused, every time.
TEST_P(HostUsersStores, TwoAdministratorsAtOnceNeverTakeAwayTheLastRightToManageUsers) {
  host::Company co;
  std::string error;
  ASSERT_TRUE(co.open(folder_, error)) << error;
  ASSERT_TRUE(host::signOn(co, "ADM", error)) << error;
  ASSERT_TRUE(db::open(USR.file()));
  db::clear(USR);
  USR.UserID = "BOB";
  USR.ManageUsers = 1;
  ASSERT_TRUE(host::addUser("ADM", host::Secret(hosttest::kTestPassword), error)) << error;
  for (int round = 0; round < 10; ++round) {
    for (const char* id : {"ADM", "BOB"}) {
      USR.UserID = id;
      ASSERT_TRUE(db::get(USR.KEYUSERID));
      USR.ManageUsers = 1;
      ASSERT_TRUE(db::put(USR));
    }
    std::atomic<int> ready{0};
    bool saved[2] = {false, false};
    std::string why[2];
    auto administrator = [&](int i, const char* id) {
      if (!db::open(USR.file())) return;
      USR.UserID = id;
      if (db::get(USR.KEYUSERID)) {
        const std::vector<unsigned char> asRead(USR.file().record(), USR.file().record() + USR.file().recordSize());
        USR.ManageUsers = 0;
        ++ready;
        while (ready < 2) std::this_thread::yield();
        saved[i] = host::changeUser(id, asRead, why[i]);
      }
      db::close(USR.file());
    };
    std::thread a(administrator, 0, "ADM"), b(administrator, 1, "BOB");
    a.join();
    b.join();
    EXPECT_EQ(int(saved[0]) + int(saved[1]), 1) << "round " << round << ": " << why[0] << " / " << why[1];
    const std::string& refusal = saved[0] ? why[1] : why[0];
    EXPECT_NE(refusal.find("is the only user who may manage users"), std::string::npos) << refusal;
    long managers = 0;
    db::clear(USR);
    ASSERT_TRUE(db::set(USR.KEYUSERID));
    while (db::next(USR)) managers += USR.ManageUsers != 0;
    ASSERT_EQ(managers, 1) << "round " << round;
  }
  db::close(USR.file());
  host::signOff();
}

// The same user signing on in two programs at the same moment: the other program writes the user's
// signed-on row (NETUSER) between this sign-on's read and its write, or adds it first when the user
// has none yet. Both sign on.
TEST_P(HostUsersStores, TheSameUserSigningOnInTwoProgramsAtOnceIsNotRefused) {
  {
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(folder_, error)) << error;
    ASSERT_TRUE(host::signOn(co, "ADM", error)) << error;
    host::signOff();
  }
  struct Case {
    const char* what;
    bool rowThere;  // the user has signed on before: the other program changes his row
  };
  for (const Case c : {Case{"row changed meanwhile", true}, Case{"row added meanwhile", false}}) {
    SCOPED_TRACE(c.what);
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(folder_, error)) << error;
    if (!c.rowThere) {
      ASSERT_TRUE(db::open(NET.file()));
      db::clear(NET);
      NET.UserID = "ADM";
      NET.CompanyID = "ACME";
      ASSERT_TRUE(db::get(NET.KEYUSERCOMPANY));
      ASSERT_TRUE(db::del(NET.file()));
      db::close(NET.file());
    }
    int steps = 0;
    std::string otherError;
    host::setSignOnStep([&] {
      if (steps++ > 0) return;
      std::thread other([&] {   // the other program, with its own connection
        if (!db::open(NET.file())) {
          otherError = rt::error();
          return;
        }
        db::clear(NET);
        NET.UserID = "ADM";
        NET.CompanyID = "ACME";
        const bool found = db::get(NET.KEYUSERCOMPANY);
        if (!found) {
          db::clear(NET);
          NET.UserID = "ADM";
          NET.CompanyID = "ACME";
        }
        NET.ActiveCompany = "ACME";
        NET.PostingAlert = 1;
        if (!(found ? db::put(NET.file()) : db::add(NET.file()))) otherError = rt::error();
        db::close(NET.file());
      });
      other.join();
    });
    const bool signedOn = host::signOn(co, "ADM", error);
    host::setSignOnStep({});
    EXPECT_EQ(otherError, "");
    EXPECT_GE(steps, 2);  // the other program's write came between a read and a write
    EXPECT_TRUE(signedOn) << error;
    if (signedOn) host::signOff();
  }
}

// A clerk removed from the company while her program is open: her open timesheet window saves
// nothing, and her posting is refused; both say she was removed, as do the lists that read her rights
// as they open (not that her row is missing).
TEST_P(HostUsersStores, ARemovedUserSavesAndPostsNothingAndIsToldWhy) {
  const long end = rt::date(3, 13, 2026);
  {
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(folder_, error)) << error;
    ASSERT_TRUE(host::signOn(co, "ADM", error)) << error;
    db::OpenTables t({&USR.file(), &PRE.file(), &PRB.file(), &PRTH.file(), &PRTD.file()});
    db::clear(USR);
    USR.UserID = "CLK";
    USR.ShowPayAmounts = USR.PostPayroll = 1;
    ASSERT_TRUE(host::addUser("ADM", host::Secret(hosttest::kTestPassword), error)) << error;
    for (std::uint16_t id : {15, 17}) {
      db::clear(PRE.file());
      PRE.EmployeeID = id;
      PRE.LastName = "Worker" + std::to_string(id);
      PRE.FirstName = "Pat";
      PRE.FullName = "Pat Worker" + std::to_string(id);
      PRE.Status = 1;
      PRE.PayType = "Hourly";
      PRE.PayPeriods = 52;
      ASSERT_TRUE(db::add(PRE.file()));
    }
    db::clear(PRB.file());
    PRB.BatchID = 1;
    PRB.Description = "Week 11";
    ASSERT_TRUE(db::add(PRB.file()));
    // a timesheet of employee 17 saved before: the posting would pay it
    db::clear(PRTH.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
    PRTH.Type = "T";
    PRTH.EmployeeID = 17;
    PRTH.BatchID = "1";
    PRTH.EndDate = end;
    ASSERT_TRUE(db::add(PRTH.file())) << rt::error();
    db::clear(PRTD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
    PRTD.TimesheetID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
    PRTD.EmployeeID = 17;
    PRTD.RecordType = 1;
    PRTD.Date = end;
    PRTD.RegHours = 8;
    PRTD.RegRate = 30.0;
    ASSERT_TRUE(db::add(PRTD.file())) << rt::error();
    host::signOff();
  }
  host::Company co;
  std::string error;
  ASSERT_TRUE(co.open(folder_, error)) << error;
  ASSERT_TRUE(host::signOn(co, "CLK", error)) << error;
  // ADM, in another program, removes CLK while her new timesheet of employee 15 is open: once its
  // line is stored, before OK.
  std::string removal = "not removed";
  auto removeClk = [&] {
    std::thread admin([&] {
      if (!db::open(USR.file())) return;
      std::string why;
      removal = host::removeUser("ADM", "CLK", why) ? "" : why;
      db::close(USR.file());
    });
    admin.join();
  };
  unsigned long hers = 0;
  cvnpr::RegisterExport("UpdatePRTimDetDaily", "", [&] {
    db::primeAutoNumber(PRTD.KEYDETAILID);
    PRTD.EmployeeID = PRTH.EmployeeID;
    PRTD.RecordType = 1;
    PRTD.Date = static_cast<long>(PRTH.EndDate);
    PRTD.RegHours = 8;
    PRTD.RegRate = 30.0;
    GLOBALRESPONSE = db::add(PRTD.file()) ? 1 : 2;
    cvnpr::RecalcTotals = 1;
    hers = PRTH.TimesheetID;
    removeClk();
  });
  // F1, once her OK was refused: the lines her window left in the store then
  struct LinesLeft : rt::Launcher {
    unsigned long& number;
    long left = -1;
    explicit LinesLeft(unsigned long& n) : number(n) {}
    int launch(const rt::LaunchRequest&) override {
      db::OpenTables t({&PRTDA.file()});
      left = 0;
      db::clear(PRTDA.file());
      PRTDA.TimesheetID = static_cast<std::int32_t>(number);
      if (db::set(PRTDA.KEYTIMESHEETID, 1))
        while (db::next(PRTDA.file()) && static_cast<unsigned long>(long(PRTDA.TimesheetID)) == number) ++left;
      return rt::launchResult::Ok;
    }
  } linesLeft(hers);
  rt::ScopedLauncher launcher(linesLeft);
  const std::string removed = "The user CLK has been removed from this company by a user who manages users, so nothing "
                              "more can be saved or posted as CLK.";
  {
    ui::Script s;
    s.on("UpdatePRTimHd")
        .type("?ENTEREDEMPLOYEE", "15")
        .press("?Insert")
        .press("?OK")
        .answer("Access Denied", "OK")
        .key(ui::Key::F1)
        .press("?Cancel")
        .answer("Confirm Cancel", "&Yes");
    s.run([&] {
      db::OpenTables t({&PRB.file()});
      PRB.BatchID = 1;
      db::get(PRB.KEYBATCHID);
      cvnpr::PERIODENDDATE = end;
      GLOBALREQUEST = 1;
      UpdatePRTimHd();
    });
    cvnpr::RegisterExport("UpdatePRTimDetDaily", "", {});
    cvnpr::PERIODENDDATE = 0;
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(removal, "");
    EXPECT_TRUE(s.shown(removed));
    EXPECT_EQ(linesLeft.left, 0);   // her window's line went at the refusal, not at a later Cancel
  }
  // Her posting of batch 1 is refused, saying why.
  {
    ui::Script s;
    s.answer("Access Denied", "OK");
    const bool posted = hosttest::postBatchOne(s);
    EXPECT_FALSE(posted);
    EXPECT_TRUE(s.shown(removed));
    EXPECT_FALSE(s.shown("This user is not allowed to post payroll timesheets."));
    // Whoever calls the posting control is refused the same way.
    ui::Script direct;
    direct.answer("Access Denied", "OK");
    direct.run([] {
      TAGQUE.free();
      TAGQUE->TAGPTR = 1;
      TAGQUE.add();
      POSTTYPE = data::PostPayrollBatches;
      POSTINGCONTROL();
      TAGQUE.free();
    });
    EXPECT_TRUE(direct.ok()) << direct.failure();
    EXPECT_TRUE(direct.shown(removed));
    EXPECT_NE(POSTTYPE, data::PostDone);
    POSTTYPE = 0;
  }
  // The employee and union lists read her rights as they open: they say she was removed.
  for (const auto& [list, run] : {std::pair<const char*, void (*)()>{"BrowsePREmp", BrowsePREmp},
                                  std::pair<const char*, void (*)()>{"BrowsePRUnHd", BrowsePRUnHd}}) {
    ui::Script s;
    s.answer("Access Denied", "OK");
    s.on(list).close();
    s.run(run);
    EXPECT_TRUE(s.ok()) << list << ": " << s.failure();
    EXPECT_TRUE(s.shown(removed)) << list;
    EXPECT_FALSE(s.shown("Getting User Record")) << list;
  }
  // Nothing of hers was written: the one timesheet saved before, unpaid.
  {
    db::OpenTables t({&PRTH.file(), &PRTR.file()});
    EXPECT_EQ(db::records(PRTH.file()), 1);
    EXPECT_EQ(db::records(PRTR.file()), 0);
  }
  host::signOff();
}

// The Users window, headless and on the Qt widgets.
class HostUsersWindow : public ::testing::TestWithParam<ui::Script::Mode> {
 protected:
  void SetUp() override { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
  hosttest::TempFolder tmp_;
  const std::string folder_ = tmp_ / "acme";
};

INSTANTIATE_TEST_SUITE_P(Modes, HostUsersWindow, ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const ::testing::TestParamInfo<ui::Script::Mode>& i) {
                           return i.param == ui::Script::Mode::Qt ? "Qt" : "Headless";
                         });

// ADM, from the main window's File menu, adds the clerk CLK with the right to see pay only and the
// Rates tab hidden, and is refused what would leave the company without a user who may manage users.
// CLK then signs on: the employee list refuses her changes, and the Users window refuses her.
TEST_P(HostUsersWindow, AnAdministratorAddsAClerkWhoSignsOnWithHerOwnRights) {
  const bool qt = GetParam() == ui::Script::Mode::Qt;
  const std::string pictures = rt::tempFolder();
  {
    host::Session session;
    std::string error;
    ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
    ui::Script s(GetParam());
    s.on("Main").press("&Users...");
    s.on("BrowseUsers").expectRows("?List", {"ADM||every right"}).press("&Insert");
    s.on("UpdateUser")
        .type("?USR:UserID", "clk")
        .type("?USR:FirstName", "Carla")
        .type("?USR:MiddleInitial", "m")
        .type("?USR:LastName", "Lopez")
        .check("?USR:ShowPayAmounts")
        .check("?ShowTab3", false)
        .type("?NewPassword", hosttest::kTestPassword)
        .type("?PasswordAgain", hosttest::kTestPassword)
        .expectWhole("?USR:ManageUsers")
        .expectWhole("?USR:CommissionAccess")
        .expectWhole("?USR:BackupBeforePost")
        .expectWhole("?ShowTab4")
        .snapshot(pictures + "/cvn_user_form.png")
        .press("&OK");
    s.on("BrowseUsers")
        .expectRows("?List", {"ADM||every right", "CLK|Carla M. Lopez|see-pay"})
        .choose("?List", 1)
        .press("&Change");
    s.on("UpdateUser").check("?USR:ManageUsers", false).press("&OK").answer("User Not Saved", "OK");
    s.on("UpdateUser").press("Cancel").answer("Confirm Cancel", "&Yes");
    s.on("BrowseUsers")
        .choose("?List", 1)
        .press("&Delete")
        .answer("Remove User", "&Yes")
        .answer("User Not Removed", "OK")
        .snapshot(pictures + "/cvn_users_list.png")
        .press("Close");
    s.on("Main").press("E&xit");
    s.run([] { host::runMainWindow(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("ADM is the only user who may manage users, and the company must keep one."));
    EXPECT_TRUE(s.shown("ADM cannot remove ADM"));
  }
  USERFILE_Record clk;
  ASSERT_TRUE(storedUser(folder_, "CLK", clk));
  EXPECT_EQ(clk.FirstName.clip(), "Carla");
  EXPECT_EQ(clk.MiddleInitial.clip(), "M");
  EXPECT_EQ(int(clk.ShowPayAmounts), 1);
  EXPECT_EQ(int(clk.EmployeeAccess), 0);
  EXPECT_EQ(int(clk.ManageUsers), 0);
  EXPECT_EQ(clk.EmployeeTabs[2], '0');
  EXPECT_NE(clk.EmployeeTabs[3], '0');
  USERFILE_Record adm;
  ASSERT_TRUE(storedUser(folder_, "ADM", adm));
  EXPECT_EQ(int(adm.ManageUsers), 1);

  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_, "--user", "CLK"}), error)) << error;
  ui::Script s(GetParam());
  s.on("BrowsePREmp").press("&Insert").answer("Access Denied", "OK").close();
  s.run([] { BrowsePREmp(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Your user access level is insufficient to make changes to the Employee File."));
  ui::Script refused(GetParam());
  refused.answer("Access Denied", "OK");
  refused.run([] { host::BrowseUsers(); });
  ASSERT_TRUE(refused.ok()) << refused.failure();
  EXPECT_TRUE(refused.shown("The user CLK may not manage users."));
  if (qt) SUCCEED() << "pictures: " << pictures << "/cvn_user_form.png, cvn_users_list.png";
}

// The user form offers every right and setting the command sets, each on its field.
TEST(HostUsers, TheUserFormHasACheckForEveryRightAndSetting) {
  const std::unique_ptr<ui::Window> window = ui::loadWindow(host_users_templates(), "USER$WINDOW");
  ui::Window& w = *window;
  for (const host::UserFlag& f : host::userFlags()) {
    const int feq = w.feq(std::string("?USR:") + f.field);
    ASSERT_NE(feq, 0) << f.key;
    EXPECT_EQ(w[feq].kind, ui::Kind::Check) << f.key;
  }
  for (std::size_t i = 0; i < host::employeeTabs().size(); ++i)
    EXPECT_EQ(w.at("?ShowTab" + std::to_string(i + 1)).text, host::employeeTabs()[i].caption);
}

}  // namespace
