// A clerk of a company made from nothing for Colorado, through the Qt widgets from the main window's
// menus, on the embedded store and on a server: in State Setup she adds a line of 70,000 at 6 % to
// Colorado's "Single" table (a flat 4.4 % the program carries). Cancel on the table, "Any changes will
// be lost" Yes, and Cancel on the state keep nothing; a line kept by the table's OK goes with the state's
// Cancel, which asks first; OK on the table and on the state store it. While the line waits for the
// state's OK, another clerk's program reads Colorado's table without it. Pictures of the windows are
// kept in the folder "cvn_clerk_child_lists" beside the test program's run, for a look by eye.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "host/main_window.h"
#include "host/session.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/rt/launch.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/host/new_company_week.h"

namespace {

namespace fs = std::filesystem;

std::string childListsPicture(const std::string& name) {
  const fs::path folder = fs::current_path() / "cvn_clerk_child_lists";
  fs::create_directories(folder);
  return (folder / (name + ".png")).string();
}

// "minimum/rate" of each line of a table, as a program reads it from the store.
std::vector<std::string> childListsLines(std::uint16_t table) {
  std::vector<std::string> out;
  db::clear(PRTI.file());
  PRTI.TableID = table;
  if (db::set(PRTI.KEYTABLEID, PRTI.KEYTABLEID))
    while (db::next(PRTI.file()) && PRTI.TableID == table)
      out.push_back(PRTI.Minimum.value().toString() + "/" + rt::Decimal::fromDouble(PRTI.Rate, 2).toString(1));
  return out;
}

// Help in the table form stands for another clerk's program looking at the table meanwhile: it reads
// the table's lines on a connection of its own while the form waits for its OK.
class OtherClerkLooks : public rt::Launcher {
 public:
  std::uint16_t table = 0;
  std::vector<std::vector<std::string>> seen;
  int launch(const rt::LaunchRequest&) override {
    std::vector<std::string> lines;
    std::thread other([&] {
      if (!db::open(PRTI.file())) return;
      lines = childListsLines(table);
      db::close(PRTI.file());
    });
    other.join();
    seen.push_back(lines);
    return rt::launchResult::Ok;
  }
};

class HostClerkChildLists : public hosttest::NewCompanyStores {
 protected:
  HostClerkChildLists() : hosttest::NewCompanyStores("Front Range Builders") {}
};

HOSTTEST_ON_BOTH_STORES(HostClerkChildLists);

}  // namespace

TEST_P(HostClerkChildLists, ATableLineIsStoredByTheStatesOkAndDroppedByEitherCancel) {
  hosttest::NewCompanyClockBack clockBack;
  rt::setTestClock(rt::date(3, 6, 2026), rt::makeTime(9, 0));
  const hosttest::HostRun made =
      hosttest::runHost({"--new-company", folder_, "--name", "Front Range Builders, Inc.", "--state", "CO",
                         "--federal-id", "84-7654321", "--states", "CO=123456"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  std::uint16_t single = 0;
  {
    db::OpenTables t({&PRTT.file(), &PRTI.file()});
    single = hosttest::newCompanyTable("CO", "Single");
    ASSERT_NE(single, 0);
    ASSERT_EQ(childListsLines(single), std::vector<std::string>{"0/4.4"});
  }
  OtherClerkLooks other;
  other.table = single;
  rt::ScopedLauncher looking(other);

  const std::string store = GetParam() == hosttest::Store::Sqlite ? "sqlite" : "server";
  using Mode = ui::Script::Mode;
  ui::Script s(Mode::Qt);
  // The line typed into the table; `picture` names its snapshot.
  auto typeTheLine = [&](const std::string& picture) {
    s.on("BrowsePRState").choose("?List", 1).press("&Change");
    s.on("UpdatePRState").expect("?PRS:StateName", "Colorado").tab("Tax Tables").choose("?TaxList", 1).press("?TaxChange");
    auto table = s.on("UpdatePRTaxTbl");
    table.expect("?PRTT:TableName", "Single").tab("Tax Calculation Table").press("&Insert").type("?EIP:Minimum", "70000")
        .key(ui::Key::Tab).type("?EIP:Rate", "6").key(ui::Key::Enter).expectRows("?List", {"0|4.4000%", "70,000|6.0000%"})
        .press("?Help");
    if (!picture.empty()) table.snapshot(childListsPicture(picture + "_" + store));
    return table;
  };
  s.on("Main").press("&State Setup");
  // 1. Cancel on the table, "Any changes will be lost" Yes, Cancel on the state: nothing stored, and
  // the state's Cancel has nothing to ask
  typeTheLine("01_line_typed").press("Cancel").answer("Confirm Cancel", "&Yes");
  s.on("UpdatePRState").press("Cancel");
  // 2. OK on the table, Cancel on the state: the state asks, and the line goes
  typeTheLine("").press("OK");
  s.on("UpdatePRState").expectRows("?TaxList", {"Single", "Head of Household", "Married"}).press("?TaxChange");
  s.on("UpdatePRTaxTbl").tab("Tax Calculation Table").expectRows("?List", {"0|4.4000%", "70,000|6.0000%"}).press("?Help")
      .press("OK");
  s.on("UpdatePRState").snapshot(childListsPicture("02_state_asks_" + store)).press("Cancel")
      .answer("Confirm Cancel", "&Yes");
  // 3. OK on both: stored
  typeTheLine("").press("OK");
  s.on("UpdatePRState").press("OK");
  s.on("BrowsePRState").press("Close");
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  std::string said;
  for (const std::string& t : s.transcript()) said += t + "\n";
  ASSERT_TRUE(s.ok()) << s.failure() << "\n" << said;
  // "Confirm Cancel" was asked twice: by the table in 1 and by the state in 2 (not by the state in 1)
  int asked = 0;
  for (const auto& m : s.messages()) asked += m.caption == "Confirm Cancel";
  EXPECT_EQ(asked, 2) << said;
  // Another clerk never saw the line before the state's OK stored it.
  EXPECT_EQ(other.seen, (std::vector<std::vector<std::string>>(4, {"0/4.4"}))) << said;
  {
    db::OpenTables t({&PRTI.file()});
    EXPECT_EQ(childListsLines(single), (std::vector<std::string>{"0/4.4", "70000/6.0"}));
  }
  session.stop();
}
