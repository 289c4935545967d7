// The backups of a company on a server: the one before a posting and the copies of the timesheet
// tables are made as company files a clerk can open, and put back on a server with --copy-company.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "cvnpr/batches/batch_work.h"
#include "host/app.h"
#include "host/company.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/files.h"
#include "platform/rt/safefiles.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "platform/ui/message.h"
#include "tests/fixtures/write_limit.h"
#include "tests/host/host_test_util.h"
#include "tests/host/stores_fixture.h"
#include "tests/pgserver/pg_server.h"

namespace {

namespace fs = std::filesystem;

// The rows of one table of an SQLite file, read as any program would; -1 when it cannot be read.
long long backupRows(const std::string& file, const char* table) {
  sqlite3* raw = nullptr;
  long long n = -1;
  if (sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(raw, (std::string("SELECT count(*) FROM ") + table).c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(raw);
  return n;
}

// Every table's rows but the signed-on sessions (which belong to the programs running on a company).
std::map<std::string, long long> rowsBut(const std::vector<host::TableRows>& tables) {
  std::map<std::string, long long> out;
  for (const host::TableRows& t : tables)
    if (t.name != "NETSESSION") out[t.name] = t.rows;
  return out;
}

int runBackupHost(std::vector<std::string> args, std::string& said) {
  const hosttest::HostRun r = hosttest::runHost(std::move(args));
  said = r.out + r.err;
  return r.rc;
}

TEST(HostServerBackup, ThePostingsBackupAndTheTimesheetCopiesAreCompanyFilesThatRestore) {
  pgtest::Server* server = pgtest::Server::get();
  if (!server) {
    if (!pgtest::Server::missing()) ADD_FAILURE() << pgtest::Server::whyNot();
    GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
  }
  hosttest::TempFolder tmp;
  const std::string shared = tmp / "shared";
  fs::create_directories(shared);
  server->writeServerFile(shared, hosttest::newCompanyDatabase(*server));
  std::map<std::string, long long> before;
  std::vector<suite::PostingCall> calls;
  {
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(shared, error)) << error;
    ASSERT_TRUE(host::signOn(co, "ADM", error)) << error;
    // A timesheet of one line, as a clerk leaves it before posting.
    for (db::File* f : {&PRTH.file(), &PRTD.file(), &USR.file()}) ASSERT_TRUE(db::open(*f)) << rt::error();
    db::clear(PRTH.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
    PRTH.EmployeeID = 7;
    PRTH.BatchID = "1";
    ASSERT_TRUE(db::add(PRTH.file())) << rt::error();
    db::clear(PRTD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
    PRTD.TimesheetID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
    PRTD.EmployeeID = 7;
    PRTD.RegHours = rt::Decimal(8);
    ASSERT_TRUE(db::add(PRTD.file())) << rt::error();
    before = rowsBut(host::countRows(co));
    suite::clearPostingCalls();
    ui::Script s;
    s.run([] {
      PREPOSTBACKUP();
      cvnpr::BackupTimesheetFiles();
    });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.messages().empty()) << s.messages().front().text;
    calls = suite::postingCalls();
    EXPECT_EQ(backupRows(shared + "/PRTimDetBak.db", "PRTIMDET"), 1);
    // A second line, saved by another clerk: the next copies have it.
    db::clear(PRTD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
    PRTD.TimesheetID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
    PRTD.EmployeeID = 7;
    ASSERT_TRUE(db::add(PRTD.file())) << rt::error();
    cvnpr::BackupTimesheetFiles();
    db::clear(PRTD.file());
    ASSERT_TRUE(db::set(PRTD.file()) && db::next(PRTD.file()) && db::del(PRTD.file())) << rt::error();
    for (db::File* f : {&PRTH.file(), &PRTD.file(), &USR.file()}) db::close(*f);
    host::signOff();
  }
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_EQ(calls[0].answer, 1);
  const std::string backup = calls[0].file;
  EXPECT_EQ(fs::path(backup).parent_path().string(), shared + "/Backups");
  struct stat st {};
  ASSERT_EQ(::stat(backup.c_str(), &st), 0) << backup;
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Nothing of the copy's own work is left beside it.
  std::vector<std::string> inBackups;
  for (const auto& e : fs::directory_iterator(shared + "/Backups")) inBackups.push_back(e.path().filename().string());
  EXPECT_EQ(inBackups, std::vector<std::string>{fs::path(backup).filename().string()});
  // The timesheet tables' copies hold the timesheet as it was at the last copy.
  EXPECT_EQ(backupRows(shared + "/PRTimHdBak.db", "PRTIMHD"), 1);
  EXPECT_EQ(backupRows(shared + "/PRTimDetBak.db", "PRTIMDET"), 2);
  EXPECT_EQ(backupRows(shared + "/PRHcDetBak.db", "PRHCKDET"), 0);

  // Restored as a clerk would: the file as company.db of a folder of its own, then onto a new server
  // database; every table as it stood.
  const std::string restored = tmp / "restored", again = tmp / "again";
  fs::create_directories(restored);
  fs::copy_file(backup, restored + "/company.db");
  std::string said;
  ASSERT_EQ(runBackupHost({"--check", restored}, said), 0) << said;
  fs::create_directories(again);
  server->writeServerFile(again, server->newDatabase());
  ASSERT_EQ(runBackupHost({"--copy-company", restored, again}, said), 0) << said;
  host::Company back;
  std::string error;
  ASSERT_TRUE(back.open(again, error, false)) << error;
  EXPECT_EQ(rowsBut(host::countRows(back)), before);
  EXPECT_EQ(before["PRTIMDET"], 1);
}

enum class BackupStore { Sqlite, Postgres };

// The backup before posting on either store, for a company whose clerk ADM is signed on.
class HostPrepostBackup : public ::testing::TestWithParam<BackupStore> {
 protected:
  void SetUp() override {
    fs::create_directories(folder_);
    if (GetParam() == BackupStore::Postgres) {
      pgtest::Server* server = pgtest::Server::get();
      if (!server) {
        if (!pgtest::Server::missing()) ADD_FAILURE() << pgtest::Server::whyNot();
        GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
      }
      server->writeServerFile(folder_, hosttest::newCompanyDatabase(*server));
    }
    std::string error;
    ASSERT_TRUE(co_.open(folder_, error)) << error;
    ASSERT_TRUE(host::signOn(co_, "ADM", error)) << error;
    ASSERT_TRUE(db::open(USR.file()));
    signedOn_ = true;
  }
  void TearDown() override {
    if (!signedOn_) return;
    db::close(USR.file());
    host::signOff();
  }

  // PREPOSTBACKUP as the posting runs it: the messages it showed, and its call.
  std::vector<ui::MessageRequest> backUp(suite::PostingCall& call) {
    suite::clearPostingCalls();
    ui::Script s;
    s.answer("Backup Not Made", "OK");
    s.run([] { PREPOSTBACKUP(); });
    const std::vector<suite::PostingCall> calls = suite::postingCalls();
    if (!calls.empty()) call = calls.back();
    return s.messages();
  }

  std::set<std::string> backups() const {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder_ + "/Backups", ec)) names.insert(e.path().filename().string());
    return names;
  }

  hosttest::TempFolder tmp_;
  const std::string folder_ = tmp_ / "acme";
  host::Company co_;
  bool signedOn_ = false;
};

INSTANTIATE_TEST_SUITE_P(Stores, HostPrepostBackup, ::testing::Values(BackupStore::Sqlite, BackupStore::Postgres),
                         [](const ::testing::TestParamInfo<BackupStore>& i) {
                           return i.param == BackupStore::Sqlite ? "Sqlite" : "Postgres";
                         });

// Backups killed mid-copy left their unfinished file with its journal (a company file) and their
// folder (a company on a server): the next backup removes them, and leaves finished copies and
// anything not of this company's backups alone.
TEST_P(HostPrepostBackup, TheNextBackupRemovesWhatABackupCutShortLeft) {
  const std::string backupsFolder = folder_ + "/Backups", company = COMPANYID.clip();
  ASSERT_TRUE(rt::makeOwnerOnlyFolder(backupsFolder));
  auto write = [&](const std::string& name) { ASSERT_TRUE(rt::writeFileAtomic(backupsFolder + "/" + name, "x")); };
  const std::string cut = company + "-prepost-20260306-101500.db.part";
  write(cut);
  write(cut + "-journal");
  const std::string cutOnServer = company + "-prepost-20260313-101500.db.part";
  fs::create_directories(backupsFolder + "/" + cutOnServer);
  ASSERT_TRUE(rt::writeFileAtomic(backupsFolder + "/" + cutOnServer + "/company.db", "x"));
  ASSERT_TRUE(rt::writeFileAtomic(backupsFolder + "/" + cutOnServer + "/company.db-journal", "x"));
  const std::set<std::string> kept = {company + "-prepost-20260227-101500.db", "OTHER-prepost-20260306-101500.db.part",
                                      "notes.db.part"};
  for (const std::string& name : kept) write(name);

  suite::PostingCall call;
  const std::vector<ui::MessageRequest> shown = backUp(call);
  EXPECT_TRUE(shown.empty()) << shown.front().text;
  ASSERT_EQ(call.answer, 1);
  std::set<std::string> expected = kept;
  expected.insert(fs::path(call.file).filename().string());
  EXPECT_EQ(backups(), expected);
}

// A backup that cannot be written for want of room says so in the system's words, as a full disk
// is said everywhere else, and leaves nothing of itself.
TEST_P(HostPrepostBackup, ABackupOnAFullDiskSaysTheDiskIsFullAndLeavesNothing) {
  ASSERT_TRUE(rt::makeOwnerOnlyFolder(folder_ + "/Backups"));
  suite::PostingCall call;
  std::vector<ui::MessageRequest> shown;
  {
    testfx::WriteLimit full(64 * 1024 + 1000);   // not a whole number of pages: the last write is cut short
    ASSERT_TRUE(full.ok());
    shown = backUp(call);
  }
  EXPECT_EQ(call.answer, 0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Backup Not Made");
  const std::string& text = shown[0].text;
  // The system's reason, however the store words what it did with the copy after it.
  EXPECT_TRUE(text.rfind("The backup before posting was not made: No space left on device", 0) == 0 ||
              text.rfind("The backup before posting was not made: File too large", 0) == 0)
      << text;
  EXPECT_EQ(backups(), std::set<std::string>{});
}

}  // namespace
