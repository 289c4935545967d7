// The data module's table declarations: layouts, the dictionary, creating and opening every table,
// and the employee table's keys.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/data/tables.h"
#include "platform/rt/errors.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/raw_sql.h"

namespace {

// Record sizes: the sum of the field sizes, nothing between them.
static_assert(sizeof(PREMP_Record) == 2793);
static_assert(sizeof(PREMPD_Record) == 104);
static_assert(sizeof(PREMPS_Record) == 890);   // with the wages before the program and their year
static_assert(sizeof(PREMPL_Record) == 330);
static_assert(sizeof(PREMPDEP_Record) == 1095);
static_assert(sizeof(PREMPHST_Record) == 2447);
static_assert(sizeof(PRDDEP_Record) == 93);
static_assert(sizeof(EXPIRE_Record) == 83);

// Offsets that follow from the leading fields' sizes.
static_assert(offsetof(PREMP_Record, ExternalID) == 2);
static_assert(offsetof(PREMP_Record, FullName) == 110);
static_assert(offsetof(PREMP_Record, Status) == 160);
static_assert(offsetof(PREMP_Record, SSN) == 161);
static_assert(offsetof(PREMPD_Record, Priority) == 8);
static_assert(offsetof(PREMPDEP_Record, RecordID) == 2);
static_assert(offsetof(EXPIRE_Record, Document) == 4);

// The union tables are files shared with the suite's other modules: their layouts are fixed.
static_assert(sizeof(PRUNHD_Record) == 338 && offsetof(PRUNHD_Record, Phone) == 208 &&
              offsetof(PRUNHD_Record, Unused278) == 278);
static_assert(sizeof(PRUNTABL_Record) == 85 && offsetof(PRUNTABL_Record, JobID) == 66);
static_assert(sizeof(PRUNDET_Record) == 94 && offsetof(PRUNDET_Record, WeeklyHourLimit) == 45 &&
              offsetof(PRUNDET_Record, VendorID) == 88);
static_assert(sizeof(PRFRINGE_Record) == 70 && offsetof(PRFRINGE_Record, DedNumber) == 55 &&
              offsetof(PRFRINGE_Record, WeeklyDollarLimit) == 66);
static_assert(sizeof(PRUNTRAN_Record) == 82 && offsetof(PRUNTRAN_Record, PostingDate) == 25 &&
              offsetof(PRUNTRAN_Record, Amount) == 62 && offsetof(PRUNTRAN_Record, DedNumber) == 80);

using db::FieldType;

struct FieldCase {
  const db::TableDesc& (*table)();
  const char* field;
  FieldType type;
  unsigned size;   // of one element
  int digits, places;
};

TEST(DataTables, FieldTypesAndSizes) {
  const FieldCase cases[] = {
      {&PREMP_desc, "EmployeeID", FieldType::UShort, 2, 0, 0},
      {&PREMP_desc, "SSN", FieldType::Long, 4, 0, 0},
      {&PREMP_desc, "FedExempt", FieldType::Decimal, 2, 3, 0},
      {&PREMP_desc, "HoursPerPayPeriod", FieldType::Decimal, 3, 5, 2},
      {&PREMP_desc, "TerminationReason", FieldType::String, 200, 0, 0},
      {&PREMP_desc, "HireDate", FieldType::Date, 4, 0, 0},
      {&PREMP_desc, "Rate9", FieldType::Real, 8, 0, 0},
      {&PREMP_desc, "MTDRegHours", FieldType::Decimal, 6, 11, 2},
      {&PREMP_desc, "VacFrequency", FieldType::Decimal, 8, 15, 2},
      {&PREMP_desc, "SickFrequency", FieldType::Decimal, 4, 7, 2},
      {&PREMP_desc, "PenLimit", FieldType::Decimal, 8, 15, 4},
      {&PREMP_desc, "YTDPenHours", FieldType::Decimal, 5, 9, 2},
      {&PREMP_desc, "UD15", FieldType::String, 40, 0, 0},
      {&PREMP_desc, "LowPremiumDec", FieldType::Decimal, 8, 15, 2},
      {&PREMP_desc, "DefaultPayPak", FieldType::ULong, 4, 0, 0},
      {&PREMPS_desc, "AdditionalState", FieldType::Decimal, 5, 9, 2},
      {&PREMPS_desc, "IYTDLiabEmployee", FieldType::Real, 8, 0, 0},
      {&PREMPL_desc, "LocGrossRaw", FieldType::Decimal, 5, 9, 2},
      {&PREMPHST_desc, "StartTime", FieldType::Time, 4, 0, 0},
      {&PREMPHST_desc, "Memo", FieldType::String, 1000, 0, 0},
      {&PRTRANS_desc, "TransID", FieldType::Long, 4, 0, 0},
      {&PRTAXTBL_desc, "TableName", FieldType::String, 30, 0, 0},
      {&PRPRIOR_desc, "YTDFedGrossUser", FieldType::Decimal, 8, 15, 2},
  };
  for (const FieldCase& c : cases) {
    const db::TableDesc& t = c.table();
    int i = t.findField(c.field);
    ASSERT_GE(i, 0) << t.name << ":" << c.field;
    const db::FieldDesc& f = t.fields[static_cast<std::size_t>(i)];
    EXPECT_EQ(f.type, c.type) << t.name << ":" << c.field;
    EXPECT_EQ(f.size, c.size) << t.name << ":" << c.field;
    EXPECT_EQ(f.digits, c.digits) << t.name << ":" << c.field;
    EXPECT_EQ(f.places, c.places) << t.name << ":" << c.field;
  }
}

// Groups declared as numbered runs follow each other in order.
TEST(DataTables, NumberedRunsAreConsecutive) {
  const db::TableDesc& t = PREMP_desc();
  auto offset = [&](const std::string& n) { return t.fields[static_cast<std::size_t>(t.findField(n))].offset; };
  for (int i = 1; i < 15; ++i)
    EXPECT_EQ(offset("UD" + std::to_string(i + 1)), offset("UD" + std::to_string(i)) + 40) << i;
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  EXPECT_EQ(offset("LowPremiumJan"), offset("LowPremiumAll") + 8);
  for (int i = 1; i < 12; ++i)
    EXPECT_EQ(offset(std::string("LowPremium") + months[i]), offset(std::string("LowPremium") + months[i - 1]) + 8);
  // The three accrual blocks have the same shape, one after the other.
  EXPECT_EQ(offset("SickType") - offset("VacType"), offset("PenType") - offset("SickType") + 4);  // vacation's wider frequency
  EXPECT_EQ(offset("YTDSUTA"), offset("YTDPenDollars") + 8);
}

TEST(DataTables, FieldsAndKeysFoundIgnoringCase) {
  const db::TableDesc& t = PREMP_desc();
  EXPECT_EQ(t.findField("FIRSTNAME"), t.findField("FirstName"));
  EXPECT_EQ(t.findField("firstname"), t.findField("FirstName"));
  EXPECT_GE(t.findField("dYTDFedGross"), 0);
  EXPECT_EQ(t.findField("DYTDFEDGROSS"), t.findField("dYTDFedGross"));
  EXPECT_EQ(t.findField("NoSuchField"), -1);
  EXPECT_EQ(t.findKey("keyemployeename"), t.findKey("KEYEMPLOYEENAME"));
  EXPECT_GE(t.findKey("KEYSOCIALSECURITY"), 0);
  // A field reached through its buffer by any spelling is the same storage.
  PRE.FirstName = "Ann";
  rt::Ref r = PRE.file().fieldRef("FIRSTNAME");
  ASSERT_TRUE(r.valid());
  EXPECT_EQ(rt::clip(r.get().toString()), "Ann");
}

TEST(DataTables, DictionaryAndStartUpList) {
  auto names = data::startupTables();
  ASSERT_EQ(names.size(), 159u);
  EXPECT_EQ(names.front(), "GLMASTER");
  EXPECT_EQ(names[1], "IMAGES");
  EXPECT_EQ(names[62], "PREMP");
  EXPECT_EQ(names.back(), "PRTIMDETALIAS");
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), 159u);

  const db::Dictionary& d = data::dictionary();
  ASSERT_EQ(d.size(), 155u);
  std::set<std::string> tableNames, prefixes;
  for (const db::TableDesc* t : d) {
    tableNames.insert(t->name);
    prefixes.insert(t->prefix);
    EXPECT_FALSE(t->keys.empty()) << t->name;
  }
  EXPECT_EQ(tableNames.size(), 155u);
  EXPECT_EQ(prefixes.size(), 155u) << "every table needs a prefix of its own";

  struct AliasCase { const char* alias; const char* table; db::File* buffer; };
  for (const AliasCase& c : {AliasCase{"PREMPALIAS", "PREMP", &PRE1.file()}, AliasCase{"PRTRANSALIAS", "PRTRANS", &PRTR1.file()},
                             AliasCase{"PRTIMHDALIAS", "PRTIMHD", &PRTH1.file()},
                             AliasCase{"PRTIMDETALIAS", "PRTIMDET", &PRTDA.file()}}) {
    const data::TableEntry* e = data::findTable(c.alias);
    ASSERT_NE(e, nullptr) << c.alias;
    EXPECT_TRUE(e->alias);
    EXPECT_EQ(e->table, c.table);
    EXPECT_EQ(data::threadBuffer(c.alias), c.buffer);
    EXPECT_EQ(c.buffer->name(), c.alias);
    EXPECT_EQ(tableNames.count(c.alias), 0u) << "an alias is a buffer, not a table";
  }
  EXPECT_EQ(data::threadBuffer("premp"), &PRE.file());
  EXPECT_EQ(PRE1.file().prefix(), "PRE1");
  EXPECT_EQ(&PRE1.file().desc(), &PREMP_desc());
  EXPECT_EQ(data::findTable("NOSUCHTABLE"), nullptr);
  EXPECT_EQ(data::threadBuffer(""), nullptr);
}

TEST(DataTables, EveryTableIsCreatedAndOpensInAFreshCompany) {
  testfx::Company co;
  ASSERT_TRUE(co.ok()) << rt::error();
  for (const data::TableEntry& e : data::tables()) {
    db::File& f = e.buffer();
    ASSERT_TRUE(db::open(f)) << e.name << ": " << rt::error();
    EXPECT_EQ(db::records(f), 0) << e.name;
    EXPECT_TRUE(db::close(f)) << e.name;
  }
  // Opening the company again finds everything in place and changes nothing.
  auto again = db::Database::open(co.folder(), data::dictionary(), false);
  ASSERT_TRUE(again) << rt::error();
}

TEST(DataTables, EmployeeNameKeyOrdersByLastFirstMiddleIgnoringCase) {
  testfx::Company co;
  ASSERT_TRUE(co.ok()) << rt::error();
  struct Emp { std::uint16_t id; const char* last; const char* first; const char* middle; };
  const Emp emps[] = {{1, "smith", "Bob", ""},    {2, "Smith", "Ann", "Lee"}, {3, "Adams", "Zed", ""},
                      {4, "SMITH", "ann", "Kay"}, {5, "Smith", "Ann", "Lee"}, {6, "Smithers", "Al", ""}};
  for (const Emp& e : emps)
    ASSERT_TRUE(co.addEmployee(e.id, e.last, e.first, 1, [&](PREMP_Record& r) { r.Middle = e.middle; })) << rt::error();

  db::clear(PRE);
  ASSERT_TRUE(db::set(PRE.KEYEMPLOYEENAME));
  std::vector<int> order;
  while (db::next(PRE)) order.push_back(PRE.EmployeeID);
  EXPECT_EQ(rt::errorCode(), 33);
  // Adams; then the Smiths by first and middle name whatever their letter case (the two equal
  // names in the order added); Smithers after Smith.
  EXPECT_EQ(order, (std::vector<int>{3, 4, 2, 5, 1, 6}));

  // Positioned by a partial name, as the list's locator does.
  db::clear(PRE);
  PRE.LastName = "SMITHE";
  ASSERT_TRUE(db::set(PRE.KEYEMPLOYEENAME, 1));
  ASSERT_TRUE(db::next(PRE));
  EXPECT_EQ(+PRE.EmployeeID, 6);
}

TEST(DataTables, EmployeeKeysRefuseDuplicatesWhereUnique) {
  testfx::Company co;
  ASSERT_TRUE(co.ok()) << rt::error();
  ASSERT_TRUE(co.addEmployee(10, "Jones", "Ann"));
  EXPECT_FALSE(co.addEmployee(10, "Other", "Person"));
  EXPECT_EQ(rt::errorCode(), 40);
  // Two employees may share a name, an outside id or a social security number.
  ASSERT_TRUE(co.addEmployee(11, "Jones", "Ann", 1, [](PREMP_Record& r) { r.SSN = 123456789; }));
  ASSERT_TRUE(co.addEmployee(12, "Jones", "Ann", 1, [](PREMP_Record& r) { r.SSN = 123456789; }));
  // The next employee number follows the highest.
  EXPECT_EQ(db::peekAutoNumber(PRE.KEYEMPLOYEEID), 13);
  // The alias reads another employee while PRE keeps its own.
  ASSERT_TRUE(co.open(PRE1));
  PRE1.EmployeeID = 10;
  ASSERT_TRUE(db::get(PRE1.KEYEMPLOYEEID));
  EXPECT_EQ(PRE1.LastName.clip(), "Jones");
  EXPECT_EQ(+PRE.EmployeeID, 12);

  // Deduction priorities are unique over the whole table; one row per employee and deduction.
  ASSERT_TRUE(co.open(PRED));
  auto addDed = [](std::uint16_t emp, std::uint16_t ded, std::uint32_t priority) {
    db::clear(PRED);
    if (!db::primeAutoNumber(PRED.KEYRECORDID)) return false;
    PRED.EmployeeID = emp;
    PRED.DedNumber = ded;
    PRED.Priority = priority;
    return db::add(PRED);
  };
  ASSERT_TRUE(addDed(10, 1, 1)) << rt::error();
  ASSERT_TRUE(addDed(10, 2, 2)) << rt::error();
  EXPECT_FALSE(addDed(11, 1, 2));
  EXPECT_EQ(rt::errorCode(), 40);
  EXPECT_FALSE(addDed(10, 1, 3));
  EXPECT_EQ(rt::errorCode(), 40);
  ASSERT_TRUE(addDed(11, 1, 3)) << rt::error();
}

// A company whose ledger lines kept their journal in the column "Journal" opens: the lines keep it
// there (no longer read, JournalNo 0) and new lines are written with JournalNo.
TEST(DataTables, ACompanyWithTheLedgersOldJournalColumnOpensAndKeepsIt) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  ASSERT_TRUE(co.open(GLT.file()));
  db::clear(GLT.file());
  ASSERT_TRUE(db::primeAutoNumber(GLT.KEYRECORDID));
  ASSERT_TRUE(db::add(GLT.file()));
  db::close(GLT.file());
  // The table as a company made before JournalNo has it.
  ASSERT_EQ(testfx::rawCompanySql(co.folder(), "ALTER TABLE GLTrans ADD COLUMN \"Journal\" INTEGER NOT NULL DEFAULT 0; "
                                               "UPDATE GLTrans SET Journal = 17; DROP INDEX GLTRANS__KEYJOURNALNO; "
                                               "ALTER TABLE GLTrans DROP COLUMN JournalNo; "
                                               "DELETE FROM _cvn_columns WHERE col = 'JournalNo';"),
            "");
  auto reopened = db::Database::open(co.folder(), data::companyDictionary(), false);
  ASSERT_TRUE(reopened) << rt::error();
  db::Database::setCurrent(reopened);
  ASSERT_TRUE(db::open(GLT.file())) << rt::error();
  ASSERT_TRUE(db::set(GLT.file()) && db::next(GLT.file()));
  EXPECT_EQ(GLT.JournalNo.value().toInt(), 0);
  db::clear(GLT.file());
  ASSERT_TRUE(db::primeAutoNumber(GLT.KEYRECORDID));
  GLT.JournalNo = 5;
  ASSERT_TRUE(db::add(GLT.file())) << rt::error();
  db::close(GLT.file());
  std::string rows;
  EXPECT_EQ(testfx::rawCompanySql(co.folder(), "SELECT Journal, JournalNo FROM GLTrans ORDER BY RecordID", &rows), "");
  EXPECT_EQ(rows, "17|0\n0|5\n");
}

// A company made before the employees' state withholding certificates opens: the table is added, empty,
// and the employee's state row and Form W-4 row are kept as they were.
TEST(DataTables, ACompanyWithoutTheStateCertificatesGetsTheTableAndKeepsItsRows) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  ASSERT_TRUE(co.open(PRES.file()));
  ASSERT_TRUE(co.open(PRW4.file()));
  db::clear(PRES.file());
  ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
  PRES.EmployeeID = 4;
  PRES.StateID = "IL";
  PRES.TaxTable = 12;
  PRES.AdditionalState = 7;
  ASSERT_TRUE(db::add(PRES.file())) << rt::error();
  db::clear(PRW4.file());
  PRW4.EmployeeID = 4;
  PRW4.FormYear = 2026;
  PRW4.Credits = 2000;
  ASSERT_TRUE(db::add(PRW4.file())) << rt::error();
  db::close(PRES.file());
  db::close(PRW4.file());
  ASSERT_EQ(testfx::rawCompanySql(co.folder(), "DROP TABLE PREmpStW4; DELETE FROM _cvn_columns WHERE tbl = 'PREmpStW4';"),
            "");
  std::string tables;
  ASSERT_EQ(testfx::rawCompanySql(co.folder(), "SELECT count(*) FROM sqlite_master WHERE name = 'PREmpStW4'", &tables), "");
  ASSERT_EQ(tables, "0\n");

  auto reopened = db::Database::open(co.folder(), data::companyDictionary(), false);
  ASSERT_TRUE(reopened) << rt::error();
  db::Database::setCurrent(reopened);
  ASSERT_TRUE(db::open(PRSC.file())) << rt::error();
  EXPECT_EQ(db::records(PRSC.file()), 0);
  db::clear(PRSC.file());
  PRSC.EmployeeID = 4;
  PRSC.StateID = "IL";
  PRSC.Allowances1 = 2;
  PRSC.Allowances2 = 1;
  ASSERT_TRUE(db::add(PRSC.file())) << rt::error();
  db::close(PRSC.file());
  ASSERT_TRUE(db::open(PRES.file()));
  PRES.EmployeeID = 4;
  PRES.StateID = "IL";
  ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
  EXPECT_EQ(PRES.TaxTable, 12);
  EXPECT_EQ(PRES.AdditionalState.value().toString(2), "7.00");
  db::close(PRES.file());
  ASSERT_TRUE(db::open(PRW4.file()));
  PRW4.EmployeeID = 4;
  ASSERT_TRUE(db::get(PRW4.KEYEMPLOYEEID));
  EXPECT_EQ(PRW4.Credits.value().toString(2), "2000.00");
  db::close(PRW4.file());
  std::string rows;
  EXPECT_EQ(testfx::rawCompanySql(co.folder(), "SELECT EmployeeID, StateID, Allowances1, Allowances2 FROM PREmpStW4", &rows), "");
  EXPECT_EQ(rows, "4|IL|2|1\n");
}

}  // namespace
