#include "cvnpr/frame/rows_by_employee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/data/tables.h"
#include "platform/rt/errors.h"
#include "tests/fixtures/company.h"

namespace {

std::vector<unsigned> dedNumbers(const cvnpr::RowsByEmployee<PREMPD_Record>::Rows& rows) {
  std::vector<unsigned> out;
  for (const PREMPD_Record& r : rows) out.push_back(r.DedNumber);
  return out;
}

// Every employee's rows come back in the key's order, also when they do not fit in what is left of a
// block (they move on together) or in a whole block (the block is made larger); the buffer is left
// as it was, and an employee without rows has none. A read of every field gives each row as a get
// reads it; a read of some fields gives those and the key's, the others as a cleared buffer has them.
TEST(RowsByEmployee, KeepsEachEmployeesRowsTogetherAcrossBlocks) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  ASSERT_TRUE(co.open(PRED.file()));
  // employee: deduction numbers, added out of order
  const std::map<std::uint16_t, std::vector<unsigned>> rows = {
      {3, {5}}, {7, {9, 2, 4}}, {8, {1, 2, 3, 4, 5, 6, 7}}, {11, {3, 1}}, {12, {8, 6, 7, 5}}, {20, {1}}};
  for (const auto& [employee, numbers] : rows)
    for (unsigned n : numbers) {
      db::clear(PRED.file());
      PRED.EmployeeID = employee;
      PRED.DedNumber = static_cast<std::uint16_t>(n);
      PRED.Priority = employee * 100 + n;
      PRED.DedDescription = "Deduction " + std::to_string(n);
      ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID)) << rt::error();
      ASSERT_TRUE(db::add(PRED.file())) << rt::error();
    }
  db::clear(PRED.file());
  const PREMPD_Record cleared = PRED.record();
  for (bool someFields : {false, true})
    for (std::size_t blockRows : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{4}}) {
      SCOPED_TRACE(::testing::Message() << "block rows " << blockRows << (someFields ? ", some fields" : ""));
      db::clear(PRED.file());
      PRED.EmployeeID = 99;
      PRED.DedNumber = 42;
      cvnpr::RowsByEmployee<PREMPD_Record> kept(blockRows);
      ASSERT_TRUE(kept.read(PRED, PRED.KEYEMPLOYEEDED, 0,
                            someFields ? std::vector<std::string>{"Priority"} : std::vector<std::string>{}));
      EXPECT_EQ(PRED.EmployeeID, 99u);
      EXPECT_EQ(PRED.DedNumber, 42u);
      for (const auto& [employee, numbers] : rows) {
        std::vector<unsigned> sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(dedNumbers(kept.of(employee)), sorted) << "employee " << employee;
        EXPECT_EQ(kept.of(employee).size(), numbers.size());
        for (const PREMPD_Record& r : kept.of(employee)) {
          EXPECT_EQ(r.EmployeeID, employee);
          EXPECT_EQ(r.Priority, employee * 100u + r.DedNumber);
          PREMPD_Record whole = cleared;
          if (!someFields) {
            PRED.EmployeeID = employee;
            PRED.DedNumber = r.DedNumber;
            ASSERT_TRUE(db::get(PRED.KEYEMPLOYEEDED));
            whole = PRED.record();
          } else {
            whole.EmployeeID = r.EmployeeID;
            whole.DedNumber = r.DedNumber;
            whole.Priority = r.Priority;
            EXPECT_EQ(r.DedDescription.clip(), "");
          }
          EXPECT_EQ(std::memcmp(&r, &whole, sizeof r), 0) << "employee " << employee << ", deduction " << r.DedNumber;
        }
      }
      EXPECT_TRUE(kept.of(4).empty());
      ASSERT_TRUE(kept.load(PRED, 12, [](const PREMPD_Record& r) { return r.DedNumber == 7; }));
      EXPECT_EQ(PRED.EmployeeID, 12u);
      EXPECT_EQ(PRED.Priority, 1207u);
      EXPECT_EQ(kept.of(12).front().DedNumber, 5u);
      EXPECT_FALSE(kept.load(PRED, 4));
    }
}

}  // namespace
