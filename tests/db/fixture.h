#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/rt/errors.h"
#include "tests/db/test_tables.h"

namespace dbtest {

class TablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = db::Database::open(tmp_.path, testDictionary());
    ASSERT_TRUE(db_) << rt::error();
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
  std::shared_ptr<db::Database> db_;
};

}  // namespace dbtest
