// The fixture of the host tests that run each case on both stores: once on the embedded store ("Sqlite")
// and once on a database of its own on the test server ("Postgres"), in a company folder of its own
// under a temporary folder. Where the machine has no server the server's run is skipped (and fails
// when the server should have started but did not).
//
//   class HostThing : public hosttest::StoresCompany {};   // the company open, ABC signed on
//   HOSTTEST_ON_BOTH_STORES(HostThing);                    // Stores/HostThing.Case/Sqlite and /Postgres
//
// A fixture that opens the company itself (several programs, a company set up and closed first)
// derives from StoresFolder and signs on with signOn(co) where it needs to.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "host/company.h"
#include "host/session.h"
#include "platform/data/table_list.h"
#include "platform/db/backend.h"
#include "platform/db/file.h"
#include "tests/fixtures/test_folder.h"
#include "tests/host/host_test_util.h"
#include "tests/pgserver/pg_server.h"

namespace hosttest {

enum class Store { Sqlite, Postgres };

// The runs' names: "Sqlite" and "Postgres".
inline std::string storeName(const ::testing::TestParamInfo<Store>& i) {
  return i.param == Store::Sqlite ? std::string("Sqlite") : std::string("Postgres");
}

// A failing run's store as gtest names it.
inline void PrintTo(Store s, std::ostream* os) { *os << (s == Store::Sqlite ? "Sqlite" : "Postgres"); }

#define HOSTTEST_ON_BOTH_STORES(Suite)                                                                               \
  INSTANTIATE_TEST_SUITE_P(Stores, Suite, ::testing::Values(::hosttest::Store::Sqlite, ::hosttest::Store::Postgres), \
                           ::hosttest::storeName)

// A new database on the test server holding a company's tables and nothing else, as opening a folder
// of an empty database makes them: a copy of one made so once per test program. Making them on the
// server takes many times as long as a short case's own work there, and most cases on the server
// start from such a company; where the copy is refused, the database is new and empty and the company
// is made in it when first opened, as before.
inline std::string newCompanyDatabase(pgtest::Server& server) {
  static std::string made;
  static bool tried = false;
  if (!tried) {
    tried = true;
    const std::string name = server.newDatabase();
    const std::string folder = testfx::MakeTestFolder("cvn-company-tables");
    server.writeServerFile(folder, name);
    // Made as its first user, as a company's first opening makes it; the database's connections end
    // with it, so the server can copy the database.
    const db::ServerSignOn firstUser{"ADM", "", ""};
    if (db::Database::open(folder, data::companyDictionary(), true, &firstUser)) made = name;
    testfx::RemoveTestFolder(folder);
  }
  if (!made.empty()) {
    std::string copy = server.copyDatabase(made);
    if (!copy.empty()) return copy;
  }
  return server.newDatabase();
}

// The company folder of the run, made by SetUp; nothing open.
class StoresFolder : public ::testing::TestWithParam<Store> {
 protected:
  explicit StoresFolder(const std::string& name = "company") : folder_(tmp_ / name) {}
  void SetUp() override { makeFolder(); }

  // Makes the folder; on the server's run a new database named in the folder's server file. Skips the
  // run where there is no server.
  void makeFolder() {
    std::filesystem::create_directories(folder_);
    if (GetParam() == Store::Postgres) {
      pgtest::Server* server = pgtest::Server::get();
      if (!server) {
        if (!pgtest::Server::missing()) ADD_FAILURE() << pgtest::Server::whyNot();
        GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
      }
      server->writeServerFile(folder_, newCompanyDatabase(*server));
    }
  }
  // Opens the folder's company in `co` and signs on as ABC.
  void signOn(host::Company& co) {
    std::string error;
    ASSERT_TRUE(co.open(folder_, error)) << error;
    ASSERT_TRUE(host::signOn(co, "ABC", error)) << error;
  }

  TempFolder tmp_;
  const std::string folder_;
};

// The company of the folder open in co_ and ABC signed on for the whole case.
class StoresCompany : public StoresFolder {
 protected:
  void SetUp() override {
    makeFolder();
    if (IsSkipped() || HasFatalFailure()) return;
    signOn(co_);
    signedOn_ = !HasFatalFailure();
  }
  void TearDown() override {
    if (signedOn_) host::signOff();
  }

  host::Company co_;
  bool signedOn_ = false;
};

// The company's database the tables' current one while it lives.
class CurrentDatabase {
 public:
  explicit CurrentDatabase(const std::shared_ptr<db::Database>& d) { db::Database::setCurrent(d); }
  ~CurrentDatabase() { db::Database::setCurrent(nullptr); }
  CurrentDatabase(const CurrentDatabase&) = delete;
  CurrentDatabase& operator=(const CurrentDatabase&) = delete;
};

}  // namespace hosttest
