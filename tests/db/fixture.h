#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/rt/errors.h"
#include "tests/db/test_tables.h"
#include "tests/pgserver/pg_server.h"

namespace dbtest {

// The stores every table test runs on: the embedded file and a throwaway server.
enum class Store { Sqlite, Postgres };
inline std::string storeName(const ::testing::TestParamInfo<Store>& i) {
  return i.param == Store::Sqlite ? "Sqlite" : "Postgres";
}

// Puts a company folder on the test server (a new database named in its connection file); false
// with the test skipped when the server cannot run here.
inline bool onServer(const std::string& folder, std::string* database = nullptr) {
  pgtest::Server* s = pgtest::Server::get();
  if (!s) {
    if (!pgtest::Server::missing()) ADD_FAILURE() << "the test server did not start: " << pgtest::Server::whyNot();
    return false;
  }
  std::string name = s->newDatabase();
  s->writeServerFile(folder, name);
  if (database) *database = name;
  return true;
}

class TablesTest : public ::testing::TestWithParam<Store> {
 protected:
  bool postgres() const { return GetParam() == Store::Postgres; }
  void SetUp() override {
    if (postgres() && !onServer(tmp_.path, &pgDatabase_)) GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
    db_ = db::Database::open(tmp_.path, testDictionary());
    ASSERT_TRUE(db_) << rt::error() << " " << rt::fileError();
    db::Database::setCurrent(db_);
    for (db::File* f : files()) ASSERT_TRUE(db::open(*f)) << f->name() << ": " << rt::error();
  }
  void TearDown() override {
    if (db::inTransaction()) db::rollback();
    for (db::File* f : files())
      if (f->isOpen()) db::close(*f);
    db::Database::setCurrent(nullptr);
    db_.reset();
  }
  static std::vector<db::File*> files() { return {&TE.file(), &TE1.file(), &TR.file(), &TL.file()}; }

  static bool addEmp(unsigned id, const char* last, const char* first, int status = 1, const char* rate = "0") {
    db::clear(TE);
    TE.EmployeeID = static_cast<std::uint16_t>(id);
    TE.LastName = last;
    TE.FirstName = first;
    TE.Status = static_cast<std::uint8_t>(status);
    rt::Decimal r;
    rt::Decimal::parse(rate, r);
    TE.Rate = r;
    return db::add(TE);
  }
  static bool addTrans(unsigned id, unsigned emp, const char* amount, int paid = 0) {
    db::clear(TR);
    TR.TransID = id;
    TR.EmployeeID = static_cast<std::uint16_t>(emp);
    rt::Decimal a;
    rt::Decimal::parse(amount, a);
    TR.Amount = a;
    TR.Paid = static_cast<std::uint8_t>(paid);
    return db::add(TR);
  }

  TempFolder tmp_;
  std::string pgDatabase_;  // the company's database on the test server
  std::shared_ptr<db::Database> db_;
};

}  // namespace dbtest
