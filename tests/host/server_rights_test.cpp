// What the company's server keeps from a clerk, table by table: every table holding pay, deposits,
// social security numbers, birth dates or bank numbers says which right keeps it; on a server a clerk
// who may not see pay reads none of it and writes no pay with a SQL client of her own, neither by a
// change nor by an add (nor does the program offer it her), the sign-on record says who wrote each line, a clerk's own role prints paychecks (the data check connects as her), and a
// copy of the company by a clerk the server keeps something from is refused.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/checks/paycheck_window.h"
#include "cvnpr/employees/employee_form.h"
#include "cvnpr/employees/employees.h"
#include "cvnpr/listings/listings.h"
#include "host/company.h"
#include "host/server_rights.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/backend.h"
#include "platform/db/file.h"
#include "platform/db/server_access.h"
#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/office_printer.h"
#include "tests/host/host_test_util.h"
#include "tests/host/new_company_week.h"
#include "tests/host/post_batch.h"
#include "tests/host/stores_fixture.h"
#include "tests/pgserver/pg_server.h"

// A table as a careless change would add one: a check's bonus beside the employee and his bank account,
// declared without a right to keep them.
#define RIGHTSBONUS_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG)              \
  FIELD(EmployeeID, USHORT)           \
  FIELD(Bonus, DECIMAL(15, 2))        \
  FIELD(Routing, STRING(10))          \
  FIELD(Account, STRING(20))          \
  FIELD(Note, STRING(20))             \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID)
CVN_TABLE(RIGHTSBONUS, RB, "RightsBonus", RIGHTSBONUS_TABLE)

namespace {

namespace fs = std::filesystem;

// The fields of `t` that hold pay, deposits, social security numbers, birth dates or bank numbers and
// that no right keeps: "TABLE.Field". A number (decimal or real, no key's) of a table about an employee
// or a paycheck (an EmployeeID, TransID or PRTransID field) is pay, unless the table says on purpose that every
// user reads it; a social security number, birth date, routing or bank account number anywhere (and a
// table's Account beside a routing number) is kept always.
std::vector<std::string> unkeptPayOf(const db::TableDesc& t) {
  std::vector<std::string> unkept;
  bool aboutEmployee = false, routing = false;
  for (const db::FieldDesc& f : t.fields) {
    const std::string n = f.name;
    aboutEmployee = aboutEmployee || n == "EmployeeID" || n == "TransID" || n == "PRTransID";
    routing = routing || n.find("Routing") != std::string::npos;
  }
  const db::TableKeeping& k = t.keeping;
  auto in = [](const std::vector<int>& fields, int i) { return std::find(fields.begin(), fields.end(), i) != fields.end(); };
  for (std::size_t i = 0; i < t.fields.size(); ++i) {
    const db::FieldDesc& f = t.fields[i];
    const int at = static_cast<int>(i);
    const std::string n = f.name;
    bool identity = false;
    if (f.type != db::FieldType::Byte && f.type != db::FieldType::Filler)
      for (const char* word : {"SSN", "SocialSecurityNumber", "BirthDate", "Routing", "ABA", "BankAccount", "AccountNumber",
                               "Password"})
        identity = identity || n.find(word) != std::string::npos;
    identity = identity || (routing && n.rfind("Account", 0) == 0 && !t.isKeyField(at));
    const bool pay = aboutEmployee && !t.isKeyField(at) && (f.type == db::FieldType::Decimal || f.type == db::FieldType::Real);
    const bool kept = !k.read.empty() && in(k.kept, at);
    if ((identity && !kept) || (pay && !kept && !in(k.open, at))) unkept.push_back(t.name + "." + n);
  }
  return unkept;
}

class HostServerRights : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    server_ = pgtest::Server::get();
    if (!server_) {
      if (!pgtest::Server::missing()) ADD_FAILURE() << pgtest::Server::whyNot();
      GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
    }
    database_ = hosttest::newCompanyDatabase(*server_);
    fs::create_directories(folder_);
    server_->writeServerFile(folder_, database_);
    // as an office's server: every role signs on with its password, the system's user with none
    server_->sql("postgres", "ALTER ROLE \"" + role("ADM") + "\" PASSWORD 'The office gave this'");
    server_->checkPasswords(role("ADM"));
    adm_ = passwordFile("adm", "The office gave this");
  }
  std::string role(const std::string& user) const { return db::serverRoleName(database_, user); }
  std::string passwordFile(const std::string& name, const std::string& password) {
    const std::string path = tmp_ / (name + ".pw");
    std::ofstream(path) << password << "\n";
    ::chmod(path.c_str(), 0600);
    return path;
  }
  // The company made from nothing by ADM, and clerk `id` with `rights`, who chose `password`.
  void makeCompany() {
    const hosttest::HostRun made = hosttest::runHostAsGiven(
        {"--new-company", folder_, "--name", "Acme Builders", "--states", "KY=123456", "--password-file", adm_});
    ASSERT_EQ(made.rc, 0) << made.out << made.err;
  }
  void addClerk(const std::string& id, const std::string& rights, const std::string& password) {
    const std::string first = passwordFile(id + "1", "First of " + id), own = passwordFile(id, password);
    std::vector<std::string> args{"--users", folder_, "add", id};
    if (!rights.empty()) args.push_back(rights);
    for (const std::string& a : {std::string("--password-file"), adm_, std::string("--new-password-file"), first}) args.push_back(a);
    const hosttest::HostRun added = hosttest::runHostAsGiven(args);
    ASSERT_EQ(added.rc, 0) << added.err;
    server_->checkPasswords(role(id));
    host::Options o = hosttest::options({folder_, "--user", id});
    o.passwordFile = first;
    o.newPasswordFile = own;
    host::Session chose;
    std::string error;
    ASSERT_TRUE(chose.start(o, error)) << error;
  }
  host::Options as(const std::string& id, const std::string& file) {
    host::Options o = hosttest::options({folder_, "--user", id});
    o.passwordFile = file;
    o.newPasswordFile = "";
    return o;
  }

  pgtest::Server* server_ = nullptr;
  std::string database_;
  hosttest::TempFolder tmp_;
  const std::string folder_ = tmp_ / "acme-on-server";
  std::string adm_;
};

// A row in each table see-pay keeps, its kept fields filled: added by ADM, who owns the tables.
void fillKeptTables() {
  for (const db::TableAccess& a : host::companyAccessPlan().tables) {
    if (a.readRight != "see-pay") continue;
    db::File* f = data::threadBuffer(a.table->name);
    for (db::File* own : data::programTables())
      if (!f && &own->desc() == a.table) f = own;
    ASSERT_NE(f, nullptr) << a.table->name;
    db::OpenTables opened({f});
    db::clear(*f);
    for (const std::string& name : a.keptFields) {
      const db::FieldDesc& field = a.table->fields[static_cast<std::size_t>(a.table->findField(name))];
      if (field.isArray()) continue;
      if (field.type == db::FieldType::String) f->fieldRef(name).set(rt::Value(std::string("12345")));
      else if (field.type == db::FieldType::Date) f->fieldRef(name).set(rt::Value(static_cast<long long>(rt::date(5, 4, 1980))));
      else if (field.isNumeric()) f->fieldRef(name).set(rt::Value(static_cast<long long>(123)));
    }
    for (const db::KeyDesc& k : a.table->keys)
      if (k.autoNumber) ASSERT_TRUE(db::primeAutoNumber(db::Key(*f, k.name.c_str()))) << a.table->name;
    ASSERT_TRUE(db::add(*f)) << a.table->name << ": " << rt::error();
  }
}

// The rows of one table of an SQLite company file, read as any program would; -1 when it cannot be read.
long long rightsBackupRows(const std::string& file, const char* table) {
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

int permissionRefusals(const std::string& said) {
  int n = 0;
  for (std::size_t at = said.find("permission denied"); at != std::string::npos; at = said.find("permission denied", at + 1)) ++n;
  return n;
}

}  // namespace

// Every table of the company holding pay, deposits, social security numbers, birth dates or bank numbers
// keeps them with a right the server lays out; the walk names the fields of a table that forgets to.
TEST(HostServerRightsDeclared, EveryTableHoldingPayOrIdentityDeclaresTheRightThatKeepsIt) {
  std::vector<std::string> unkept;
  std::set<std::string> declared;
  const std::vector<std::string>& rights = host::companyAccessPlan().rights;
  for (const db::TableDesc* t : data::companyDictionary()) {
    for (const std::string& f : unkeptPayOf(*t)) unkept.push_back(f);
    for (const std::string& right : {t->keeping.read, t->keeping.write}) {
      if (!right.empty()) EXPECT_NE(std::find(rights.begin(), rights.end(), right), rights.end()) << t->name << " " << right;
    }
    if (!t->keeping.kept.empty() || !t->keeping.write.empty() || t->keeping.append) declared.insert(t->name);
  }
  EXPECT_EQ(unkept, std::vector<std::string>{});
  // the server lays out what each declares
  std::set<std::string> planned;
  for (const db::TableAccess& a : host::companyAccessPlan().tables) planned.insert(a.table->name);
  EXPECT_EQ(planned, declared);
  // among them the tables a clerk read pay by before each said who keeps it
  for (const char* t : {"PRTRPROG", "PRPRIORPROG", "PRDDEP", "PREMPHST", "PRUNTRAN", "PREMPS", "PREMPL", "PREMPDEP", "GLBANK"})
    EXPECT_TRUE(planned.count(t)) << t;
  // a table declared without a keeping is named field by field
  EXPECT_EQ(unkeptPayOf(RIGHTSBONUS_desc()),
            (std::vector<std::string>{"RIGHTSBONUS.Bonus", "RIGHTSBONUS.Routing", "RIGHTSBONUS.Account"}));
}

// With psql, signed on as herself, a clerk who may not see pay (she may post, change employees and enter
// hand checks) is refused every field a right keeps from her, on a company holding a row of each such
// table (its insurance programs, deposit accounts, union lines ...), and every write of pay: the checks'
// amounts, the printed checks, a rate. A clerk who may see pay reads and changes the same. A line she adds
// to the sign-on record in another's name is shown as hers.
TEST_F(HostServerRights, APsqlClerkWithoutSeePayReadsAndWritesNoPay) {
  ASSERT_NO_FATAL_FAILURE(makeCompany());
  ASSERT_NO_FATAL_FAILURE(addClerk("CLK", "post=yes", "Own of CLK!"));
  ASSERT_EQ(hosttest::runHostAsGiven({"--users", folder_, "change", "CLK", "change-employees=yes", "handchecks=yes",
                                      "--password-file", adm_})
                .rc,
            0);
  ASSERT_NO_FATAL_FAILURE(addClerk("PAT", "see-pay=yes", "Own of PAT!"));
  {
    host::Session adm;
    std::string error;
    ASSERT_TRUE(adm.start(as("ADM", adm_), error)) << error;
    ASSERT_NO_FATAL_FAILURE(fillKeptTables());
    // a batch of his that no other user may change without the system password
    db::OpenTables opened({&PRB.file()});
    db::clear(PRB.file());
    PRB.BatchID = 3;
    PRB.UserID = "ADM";
    PRB.Secure = 1;
    ASSERT_TRUE(db::add(PRB.file())) << rt::error();
  }

  // what see-pay keeps: each read of it, and each write of it
  std::string reads, writes, sameWrites;
  int readCount = 0, writeCount = 0;
  for (const db::TableAccess& a : host::companyAccessPlan().tables) {
    const std::string table = "\"" + rt::lower(a.table->name) + "\"";
    if (a.readRight != "see-pay") continue;
    for (const std::string& f : a.keptFields) {
      // where pay goes is shown to every user (written with the right alone)
      if (std::find(a.shownFields.begin(), a.shownFields.end(), f) != a.shownFields.end()) continue;
      reads += "SELECT \"" + rt::lower(f) + "\" FROM " + table + ";\n";
      ++readCount;
    }
    const std::string first = "\"" + rt::lower(a.keptFields.front()) + "\"";
    writes += "UPDATE " + table + " SET " + first + " = DEFAULT;\n";
    sameWrites += "UPDATE " + table + " SET " + first + " = DEFAULT WHERE false;\n";
    ++writeCount;
    if (a.writeRight == "see-pay") {
      writes += "DELETE FROM " + table + ";\nINSERT INTO " + table + " DEFAULT VALUES;\n";
      writeCount += 2;
    }
  }
  EXPECT_GE(readCount, 100);
  // among them the passwords: the employee's overview password and his vouchers', the system password
  for (const char* read : {"\"password\" FROM \"premp\"", "\"voucherpassword\" FROM \"premp\"",
                           "\"systempassword\" FROM \"control\""})
    EXPECT_NE(reads.find(read), std::string::npos) << read;
  // as the clerk of the issue tried it: a posted, paid check's pay changed, the printed checks deleted
  writes += "UPDATE prtrans SET netpay = 0, grosspay = 999999;\nDELETE FROM prcprint;\n";
  writeCount += 2;
  std::string said;
  server_->psql(database_, role("CLK"), "Own of CLK!", reads + writes, said);
  EXPECT_EQ(permissionRefusals(said), readCount + writeCount) << said;
  server_->psql(database_, role("PAT"), "Own of PAT!", reads + sameWrites, said);
  EXPECT_EQ(permissionRefusals(said), 0) << said;
  int rows = 0;   // each read finds the table's row
  for (std::size_t at = said.find("(1 row)"); at != std::string::npos; at = said.find("(1 row)", at + 1)) ++rows;
  EXPECT_EQ(rows, readCount) << said;

  // in the program she picks employees by their social security numbers' tab: ordered by their numbers,
  // which the server keeps from her, the list is ordered by employee number (one employee)
  {
    host::Session clk;
    std::string error;
    ASSERT_TRUE(clk.start(as("CLK", passwordFile("clk-own", "Own of CLK!")), error)) << error;
    ui::Script picker;
    picker.on("SelectPREmp").tab("?Sheet", 3).expectRow("?List", 0, "1").press("Close");
    picker.run([] {
      GLOBALREQUEST = 0;
      SelectPREmp();
    });
    EXPECT_TRUE(picker.ok()) << picker.failure();
    EXPECT_TRUE(picker.messages().empty()) << picker.messages().front().text;

    // The passwords she reads blank are neither compared with nor replaced: ADM's secured batch stays
    // locked to a blank system password, and the overview password window does not open.
    ui::Script locked;
    locked.on("UpdatePRBatch")
        .press("?OVERRIDEBUTTON")
        .type("?ENTEREDPASSWORD", "")
        .answer("Access Denied", "OK")
        .expectState("?PRB:Description", true, false)
        .press("?CANCEL");
    locked.answer("Access Denied", "OK");
    locked.run([] {
      db::OpenTables opened({&PRB.file()});
      PRB.BatchID = 3;
      ASSERT_TRUE(db::get(PRB.KEYBATCHID));
      GLOBALREQUEST = 2;
      UpdatePRBatch();
      PRE.EmployeeID = 1;
      EditOVPassword();
    });
    EXPECT_TRUE(locked.shown("The company's server keeps the system password from user CLK, who may not see pay.|A "
                             "user who may see pay overrides the batch's security."))
        << locked.failure();
    EXPECT_TRUE(locked.shown("The company's server keeps the employees' overview passwords from user CLK, who may not "
                             "see pay.|A user who may see pay sets, changes and removes them."))
        << locked.failure();
  }

  // the sign-on record: a line in ADM's name ("ADM" as the store keeps a text: each byte + 3, then 0x22)
  // is added, shown as written by CLK; she neither changes nor removes a line
  server_->psql(database_, role("CLK"), "Own of CLK!",
                "INSERT INTO signonlog (recordid, userid, \"userid~u\", event, \"event~u\", detail, \"detail~u\", writtenby, "
                "\"writtenby~u\") VALUES (9999, '\\x44475022', '\\x44475022', '\\x5876687522', '\\x5856485522', "
                "'\\x44475022', '\\x44475022', '\\x44475022', '\\x44475022');\n"
                "UPDATE signonlog SET detail = DEFAULT;\nDELETE FROM signonlog;\n",
                said);
  EXPECT_EQ(permissionRefusals(said), 2) << said;   // the line is added; its change and removal refused
  const hosttest::HostRun record = hosttest::runHostAsGiven({"--users", folder_, "record", "--password-file", adm_});
  ASSERT_EQ(record.rc, 0) << record.err;
  EXPECT_NE(record.out.find("  User  ADM  (written by CLK)\n"), std::string::npos) << record.out;
}

namespace {

// A text as the store keeps it in a column, for a psql statement: each byte + 3, then 0x22 ("Ann":
// '\x44717122').
std::string rightsStoredText(const std::string& text) {
  std::string out = "'\\x";
  char hex[3];
  for (unsigned char c : text) {
    std::snprintf(hex, sizeof hex, "%02x", c + 3);
    out += hex;
  }
  return out + "22'";
}

}  // namespace

// A clerk who may change employees but not see pay, with psql as herself: each field "see-pay" keeps,
// named in an add of a row, is refused her as its change is, and so are the deposit accounts' deletion
// and addition (the walk's replacement of an employee's account: deleted, and added again with her
// numbers). An employee she adds with his name and address alone is written, the kept fields left
// at their defaults (blank). A clerk who may see pay but not change employees adds no row of hers. In the program her employee window offers none of the kept fields and
// adds her new employee, and the direct deposit window is refused her.
TEST_F(HostServerRights, AClerkWithoutSeePayAddsNoKeptFieldAndReplacesNoDepositAccount) {
  ASSERT_NO_FATAL_FAILURE(makeCompany());
  ASSERT_NO_FATAL_FAILURE(addClerk("CLK", "change-employees=yes", "Own of CLK!"));
  ASSERT_NO_FATAL_FAILURE(addClerk("PAT", "see-pay=yes", "Own of PAT!"));
  {
    host::Session adm;
    std::string error;
    ASSERT_TRUE(adm.start(as("ADM", adm_), error)) << error;
    db::OpenTables t({&PRE.file(), &PRDD.file()});
    db::clear(PRE.file());
    PRE.EmployeeID = 1;
    PRE.FirstName = "Ann";
    PRE.LastName = "Carter";
    PRE.SSN = 400200001;
    PRE.RegularRate = 25.00;
    ASSERT_TRUE(db::add(PRE.file())) << rt::error();
    db::clear(PRDD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRDD.KEYRECORDID));
    PRDD.EmployeeID = 1;
    PRDD.BankName = "First Bank";
    PRDD.Routing = "021000021";
    PRDD.Account = "12345678";
    PRDD.Type = "C";
    PRDD.YTD = rt::Decimal(500);
    ASSERT_TRUE(db::add(PRDD.file())) << rt::error();
  }

  // each kept field named in an add, in every table whose rows she may add or not
  std::string adds;
  int kept = 0;
  for (const db::TableAccess& a : host::companyAccessPlan().tables) {
    if (a.readRight != "see-pay" || a.appendOnly) continue;
    for (const std::string& f : a.keptFields) {
      adds += "INSERT INTO \"" + rt::lower(a.table->name) + "\" (\"" + rt::lower(f) + "\") VALUES (DEFAULT);\n";
      ++kept;
    }
  }
  EXPECT_GE(kept, 100);
  // as the walk tried it: an employee with his social security number, the deposit account deleted and
  // added again with her numbers, and one added without them
  adds += "INSERT INTO premp (employeeid, lastname, \"lastname~u\", ssn, regularrate) VALUES (76, " + rightsStoredText("Ghost") +
          ", " + rightsStoredText("GHOST") + ", 400200076, 99);\n"
          "DELETE FROM prddep WHERE employeeid = 1;\n"
          "INSERT INTO prddep (employeeid, recordid, routing, \"routing~u\", account, \"account~u\") VALUES (1, 90, " +
          rightsStoredText("011000015") + ", " + rightsStoredText("011000015") + ", " + rightsStoredText("99999") + ", " +
          rightsStoredText("99999") + ");\n"
          "INSERT INTO prddep (employeeid, recordid) VALUES (1, 91);\n";
  std::string said;
  server_->psql(database_, role("CLK"), "Own of CLK!", adds, said);
  EXPECT_EQ(permissionRefusals(said), kept + 4) << said;
  // a clerk who may see pay but not change employees writes the kept fields, but adds no row of them
  std::string patAdds;
  int patTables = 0;
  for (const db::TableAccess& a : host::companyAccessPlan().tables)
    if (a.readRight == "see-pay" && a.writeRight == "change-employees" && !a.keptFields.empty()) {
      patAdds += "INSERT INTO \"" + rt::lower(a.table->name) + "\" (\"" + rt::lower(a.keptFields.front()) + "\") VALUES (DEFAULT);\n";
      ++patTables;
    }
  EXPECT_GE(patTables, 5);   // the employee, his states, localities, deductions, history
  server_->psql(database_, role("PAT"), "Own of PAT!", patAdds, said);
  EXPECT_EQ(permissionRefusals(said), patTables) << said;
  // her own employee, his name and address alone
  server_->psql(database_, role("CLK"), "Own of CLK!",
                "INSERT INTO premp (employeeid, lastname, \"lastname~u\", firstname, \"firstname~u\", address1, "
                "\"address1~u\", city, \"city~u\") VALUES (77, " + rightsStoredText("Newman") + ", " + rightsStoredText("NEWMAN") + ", " +
                    rightsStoredText("Nora") + ", " + rightsStoredText("NORA") + ", " + rightsStoredText("12 Elm Street") + ", " +
                    rightsStoredText("12 ELM STREET") + ", " + rightsStoredText("Lexington") + ", " + rightsStoredText("LEXINGTON") + ");\n",
                said);
  EXPECT_EQ(said.find("ERROR"), std::string::npos) << said;

  // in the program: the kept fields are not offered her, and her new employee is added without them;
  // the deposit accounts' window is refused her
  {
    host::Session clk;
    std::string error;
    ASSERT_TRUE(clk.start(as("CLK", passwordFile("clk-own", "Own of CLK!")), error)) << error;
    ui::Script added(ui::Script::Mode::Qt);
    added.on("UpdatePREmp")
        .expectState("?PRE:LastName", true, true)
        .type("?PRE:LastName", "Oakes")
        .type("?PRE:FirstName", "Omar")
        .type("?PRE:Address1", "9 Pine Road")
        .type("?PRE:State", "KY")
        .tab("?TabPersonal")
        .expectState("?PRE:SSN", true, false)
        .expectState("?PRE:BirthDate", true, false)
        .expectState("?CalendarBirth", true, false)
        .expectState("?PRE:Status", true, true)
        .snapshot(rt::tempFolder() + "cvn_employee_kept_by_server.png")
        .press("OK");
    std::uint16_t id = 0;
    added.run([&] {
      GLOBALREQUEST = fw::InsertRecord;
      UpdatePREmp();
      id = PRE.EmployeeID;
    });
    EXPECT_TRUE(added.ok()) << added.failure();
    for (const auto& m : added.messages()) ADD_FAILURE() << m.caption << ": " << m.text;
    EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
    EXPECT_NE(id, 0);

    // a dependent of hers: his social security number and birth date not offered either
    ui::Script dependent;
    dependent.on("UpdatePREmpDep")
        .expectState("?PREP:FirstName", true, true)
        .expectState("?PREP:SSN", true, false)
        .expectState("?PREP:BirthDate", true, false)
        .press("Cancel");
    dependent.run([] {
      db::OpenTables opened({&PRE.file(), &PREP.file()});
      PRE.EmployeeID = 1;
      ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
      db::clear(PREP.file());
      PREP.EmployeeID = 1;
      GLOBALREQUEST = fw::InsertRecord;
      UpdatePREmpDep();
    });
    EXPECT_TRUE(dependent.ok()) << dependent.failure();

    // an employee's deletion deletes his deposit accounts with him: refused her before anything is
    // deleted (the employee list's Delete, confirmed)
    ui::Script removal;
    removal.on("BrowsePREmp").choose("?List", 1).press("&Delete").answer("Confirm Delete", "&Yes").answer("Access Denied", "OK").close();
    removal.run([] { BrowsePREmp(); });
    EXPECT_TRUE(removal.ok()) << removal.failure();
    EXPECT_TRUE(removal.shown("The company's server keeps the employees' deposit accounts from user CLK"))
        << removal.failure();

    ui::Script deposit;
    deposit.answer("Access Denied", "OK");
    deposit.run([] {
      db::OpenTables opened({&PRE.file()});
      PRE.EmployeeID = 1;
      ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
      UpdateDirectDeposit();
    });
    EXPECT_TRUE(deposit.shown("The company's server keeps the employees' deposit accounts from user CLK, who may not see "
                              "pay.|A user who may see pay adds, changes and removes them."))
        << deposit.failure();
  }

  // as ADM, who reads everything: the account as it was, the employees she added without kept fields
  host::Session adm;
  std::string error;
  ASSERT_TRUE(adm.start(as("ADM", adm_), error)) << error;
  db::OpenTables t({&PRE.file(), &PRDD.file()});
  EXPECT_EQ(db::records(PRDD.file()), 1);
  db::clear(PRDD.file());
  PRDD.EmployeeID = 1;
  ASSERT_TRUE(db::set(PRDD.KEYEMPLOYEEID, PRDD.KEYEMPLOYEEID) && db::next(PRDD.file()));
  EXPECT_EQ(PRDD.Account.clip(), "12345678");
  EXPECT_EQ(PRDD.YTD.value().toString(2), "500.00");
  PRE.EmployeeID = 1;
  EXPECT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.EmployeeID = 76;
  EXPECT_FALSE(db::get(PRE.KEYEMPLOYEEID));
  PRE.EmployeeID = 77;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  EXPECT_EQ(PRE.LastName.clip(), "Newman");
  EXPECT_EQ(PRE.Address1.clip(), "12 Elm Street");
  EXPECT_EQ(PRE.SSN, 0);
  EXPECT_EQ(double(PRE.RegularRate), 0.0);
  db::clear(PRE.file());
  PRE.LastName = "Oakes";
  PRE.FirstName = "Omar";
  bool found = false;
  if (db::set(PRE.file()))
    while (!found && db::next(PRE.file())) found = PRE.LastName.clip() == "Oakes";
  ASSERT_TRUE(found);
  EXPECT_EQ(PRE.Address1.clip(), "9 Pine Road");
  EXPECT_EQ(PRE.SSN, 0);
}

// Posting and Print Paychecks by a clerk who may see pay and post, signed on as her own role on a server
// where the system's user has no sign-on: the backup before posting is made as her (without the sign-on
// record, which she may not read), the data check before the run connects as her and finds the company
// sound, and the check is printed and posted.
TEST_F(HostServerRights, AClerksOwnRolePrintsPaychecksOnAServer) {
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 7, 2026);
  rt::setTestClock(end - 1, rt::makeTime(9, 0));
  ASSERT_NO_FATAL_FAILURE(makeCompany());
  ASSERT_NO_FATAL_FAILURE(addClerk("PAT", "see-pay=yes", "Own of PAT!"));
  ASSERT_EQ(hosttest::runHostAsGiven(
                {"--users", folder_, "change", "PAT", "post=yes", "backup-before-post=yes", "--password-file", adm_})
                .rc,
            0);
  // the machine's user is no role of the server's (the tests' server otherwise signs it on as its own)
  struct DefaultRoleBack {
    std::string role = std::getenv("PGUSER") ? std::getenv("PGUSER") : "";
    DefaultRoleBack() { ::unsetenv("PGUSER"); }
    ~DefaultRoleBack() {
      if (!role.empty()) ::setenv("PGUSER", role.c_str(), 1);
    }
  } defaultRoleBack;
  {
    host::Session adm;
    std::string error;
    ASSERT_TRUE(adm.start(as("ADM", adm_), error)) << error;
    db::OpenTables t({&PRE.file(), &PRES.file(), &PRTT.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRS.file(),
                      &SYS.file(), &GLM.file(), &GLL.file()});
    PRS.StateID = "KY";   // the company's own unemployment rate, as the clerk enters it in State Setup
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    PRS.UnempEmployerRate = 2.7;
    ASSERT_TRUE(db::put(PRS.file()));
    hosttest::addHourlyEmployee({.id = 1, .first = "Ann", .last = "Carter", .ssn = 400200001, .state = "KY", .rate = 25.00});
    ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch());
    ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(1, end, {1}));
  }
  host::Session pat;
  std::string error;
  ASSERT_TRUE(pat.start(as("PAT", passwordFile("pat-own", "Own of PAT!")), error)) << error;
  ui::Script post;
  EXPECT_TRUE(hosttest::postBatchOne(post));
  EXPECT_FALSE(post.shown("Backup Not Made")) << post.messages().front().text;
  std::vector<std::string> backups;
  for (const auto& e : fs::directory_iterator(folder_ + "/Backups")) backups.push_back(e.path().string());
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(rightsBackupRows(backups[0], "PREMP"), 1);
  EXPECT_EQ(rightsBackupRows(backups[0], "SIGNONLOG"), -1);

  testfx::ScopedNoPrinter noPrinter;   // the pages go to a PDF in a folder of the test's
  const std::string spool = tmp_ / "printed";
  fs::create_directories(spool);
  setenv("CVN_PRINT_SPOOL", spool.c_str(), 1);
  struct SpoolBack {
    ~SpoolBack() { unsetenv("CVN_PRINT_SPOOL"); }
  } spoolBack;
  ui::Script print(ui::Script::Mode::Qt);
  print.on("PaycheckOptions").press("&Print Checks");
  print.answer("Paycheck Printing", "&Yes");
  print.run([] { cvnpr::PaycheckOptions(); });
  EXPECT_TRUE(print.ok()) << print.failure();
  for (const auto& m : print.messages()) EXPECT_NE(m.caption, "Data Integrity") << m.text;
  db::OpenTables t({&PRTR.file()});
  hosttest::findCheckOf(1);
  EXPECT_EQ(PRTR.Paid, 1);
  EXPECT_EQ(PRTR.GrossPay.value().toString(2), "1000.00");   // 40 hours x 25.00
}

// A copy of the company is refused to a clerk the server keeps something from, naming the rights a copy
// needs, and nothing is made; the first user, who reads everything, copies it.
TEST_F(HostServerRights, ACopyIsRefusedToAClerkTheServerKeepsPayFrom) {
  ASSERT_NO_FATAL_FAILURE(makeCompany());
  ASSERT_NO_FATAL_FAILURE(addClerk("CLK", "post=yes", "Own of CLK!"));
  ASSERT_NO_FATAL_FAILURE(addClerk("PAT", "see-pay=yes", "Own of PAT!"));
  const std::string copy = tmp_ / "copy";
  for (const auto& [id, password, said] :
       {std::tuple{"CLK", "Own of CLK!",
                   "The company was not copied: the server keeps from CLK what only a user who holds \"manage-users\" and "
                   "\"see-pay\" reads (the sign-on record; pay, deposits, social security numbers, birth dates, bank "
                   "numbers and passwords), so a copy made by CLK would not be the whole company. A user who holds \"manage-users\" and "
                   "\"see-pay\" copies it."},
        std::tuple{"PAT", "Own of PAT!",
                   "The company was not copied: the server keeps from PAT what only a user who holds \"manage-users\" reads "
                   "(the sign-on record), so a copy made by PAT would not be the whole company."}}) {
    const hosttest::HostRun r = hosttest::runHostAsGiven(
        {"--copy-company", folder_, copy, "--user", id, "--password-file", passwordFile(std::string(id) + "-own", password)});
    EXPECT_EQ(r.rc, 1) << r.out << r.err;
    EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(copy)) << id;
  }
  const hosttest::HostRun r = hosttest::runHostAsGiven({"--copy-company", folder_, copy, "--password-file", adm_});
  EXPECT_EQ(r.rc, 0) << r.err;
  EXPECT_NE(r.out.find("Copied: every table's row count and totals agree with the original"), std::string::npos) << r.out;
}

// An employee's number, which of his accounts a deduction of his pays into, the employee a deduction is
// his and whether his pay is deposited whole say where his pay goes: with psql, a clerk who may change
// employees but not see pay reads them and changes none of them (the walk renumbered two employees, so
// that one's accounts took the other's pay), nor adds a deduction paying into an account; her other
// changes to them go through. A clerk who may see pay and change employees changes them, and renumbers
// an employee only with every row of his. In the program her change of an employee is written, and a
// renumbering refused naming the number.
TEST_F(HostServerRights, WhereAnEmployeesPayGoesIsChangedWithSeePayAlone) {
  ASSERT_NO_FATAL_FAILURE(makeCompany());
  ASSERT_NO_FATAL_FAILURE(addClerk("CLK", "change-employees=yes", "Own of CLK!"));
  ASSERT_NO_FATAL_FAILURE(addClerk("PAY", "see-pay=yes", "Own of PAY!"));
  ASSERT_NO_FATAL_FAILURE(addClerk("SEE", "see-pay=yes", "Own of SEE!"));
  ASSERT_EQ(hosttest::runHostAsGiven({"--users", folder_, "change", "PAY", "change-employees=yes", "see-pay=yes",
                                      "--password-file", adm_})
                .rc,
            0);
  // Ann (1) with accounts 11 and 12, her deduction paying into 11; Bob (2) with account 21
  {
    host::Session adm;
    std::string error;
    ASSERT_TRUE(adm.start(as("ADM", adm_), error)) << error;
    db::OpenTables t({&PRE.file(), &PRDD.file(), &PRED.file()});
    for (const auto& [id, last] : {std::pair{1, "Carter"}, std::pair{2, "Dunn"}}) {
      db::clear(PRE.file());
      PRE.EmployeeID = static_cast<std::uint16_t>(id);
      PRE.LastName = last;
      PRE.DirectDeposit = 1;
      ASSERT_TRUE(db::add(PRE.file())) << rt::error();
    }
    for (const auto& [employee, account] : {std::pair{1, 11}, std::pair{1, 12}, std::pair{2, 21}}) {
      db::clear(PRDD.file());
      PRDD.EmployeeID = static_cast<std::uint16_t>(employee);
      PRDD.RecordID = static_cast<std::uint32_t>(account);
      PRDD.BankName = "First Bank";
      PRDD.Routing = "021000021";
      PRDD.Account = std::to_string(1000 + account);
      ASSERT_TRUE(db::add(PRDD.file())) << rt::error();
    }
    {
      db::OpenTables d({&PRD.file()});
      db::clear(PRD.file());
      PRD.DedNumber = 40;
      PRD.Description = "Deposit";
      PRD.Type = "Amount";
      PRD.DirectDeposit = 1;
      ASSERT_TRUE(db::add(PRD.file())) << rt::error();
    }
    db::clear(PRED.file());
    PRED.RecordID = 5;
    PRED.EmployeeID = 1;
    PRED.DedNumber = 40;
    PRED.Priority = 5;
    PRED.DDAccountID = 11;
    PRED.Rate = 100;
    ASSERT_TRUE(db::add(PRED.file())) << rt::error();
    // Ann's Kentucky row with her year's unemployment wages, her locality and a raise in her history;
    // Eve (5), who left, with nothing but a posted check
    db::OpenTables more({&PRES.file(), &PREL.file(), &PREH.file(), &PRTR.file()});
    db::clear(PRES.file());
    PRES.RecordID = 31;
    PRES.EmployeeID = 1;
    PRES.StateID = "KY";
    PRES.YTDStateGross = rt::Decimal(11000);
    ASSERT_TRUE(db::add(PRES.file())) << rt::error();
    db::clear(PREL.file());
    PREL.RecordID = 32;
    PREL.EmployeeID = 1;
    PREL.LocalityID = "LOU";
    ASSERT_TRUE(db::add(PREL.file())) << rt::error();
    db::clear(PREH.file());
    PREH.RecordID = 33;
    PREH.EmployeeID = 1;
    PREH.NewWage = 27.5;
    ASSERT_TRUE(db::add(PREH.file())) << rt::error();
    db::clear(PRE.file());
    PRE.EmployeeID = 5;
    PRE.LastName = "Evans";
    ASSERT_TRUE(db::add(PRE.file())) << rt::error();
    db::clear(PRTR.file());
    PRTR.TransID = 70;
    PRTR.EmployeeID = 5;
    PRTR.CheckNo = "1001";
    ASSERT_TRUE(db::add(PRTR.file())) << rt::error();
  }
  const std::string steer =
      "UPDATE premp SET employeeid = 3 WHERE employeeid = 1;\n"
      "UPDATE premp SET directdepositfullamt = 1 WHERE employeeid = 1;\n"
      "UPDATE prempd SET ddaccountid = 12 WHERE recordid = 5;\n"
      "UPDATE prempd SET employeeid = 2 WHERE recordid = 5;\n";
  std::string said;
  server_->psql(database_, role("CLK"), "Own of CLK!",
                steer + "INSERT INTO prempd (recordid, employeeid, dednumber, priority, ddaccountid) VALUES (6, 1, 41, 6, 12);\n"
                        "SELECT 'seen:' || employeeid || ':' || ddaccountid FROM prempd WHERE recordid = 5;\n"
                        "SELECT 'whole:' || directdepositfullamt FROM premp WHERE employeeid = 1;\n"
                        "UPDATE premp SET directdeposit = 2 WHERE employeeid = 2;\n"
                        "INSERT INTO prempd (recordid, employeeid, dednumber, priority) VALUES (7, 2, 41, 7);\n",
                said);
  EXPECT_EQ(permissionRefusals(said), 5) << said;
  EXPECT_NE(said.find("seen:1:11"), std::string::npos) << said;
  EXPECT_NE(said.find("whole:0"), std::string::npos) << said;
  // nor moves Ann's state row, with the wages her bases count, her locality or her history to Bob; she
  // changes the rows themselves
  server_->psql(database_, role("CLK"), "Own of CLK!",
                "UPDATE premps SET employeeid = 2 WHERE recordid = 31;\n"
                "UPDATE prempl SET employeeid = 2 WHERE recordid = 32;\n"
                "UPDATE premphst SET employeeid = 2 WHERE recordid = 33;\n"
                "UPDATE premps SET taxtable = 2 WHERE recordid = 31;\n"
                "SELECT 'rows:' || count(employeeid) FROM premps WHERE employeeid = 1 AND recordid = 31;\n",
                said);
  EXPECT_EQ(permissionRefusals(said), 3) << said;
  EXPECT_NE(said.find("rows:1"), std::string::npos) << said;

  // a clerk who may see pay but not change employees renumbers neither an employee nor his deduction
  server_->psql(database_, role("SEE"), "Own of SEE!",
                "UPDATE premp SET employeeid = 9 WHERE employeeid = 1;\n"
                "UPDATE prempd SET employeeid = 2 WHERE recordid = 5;\n"
                "SELECT 'still:' || employeeid FROM prempd WHERE recordid = 5;\n"
                "SELECT 'ann:' || count(employeeid) FROM premp WHERE employeeid = 1;\n",
                said);
  EXPECT_EQ(permissionRefusals(said), 2) << said;
  EXPECT_NE(said.find("still:1"), std::string::npos) << said;
  EXPECT_NE(said.find("ann:1"), std::string::npos) << said;

  // Nor does the clerk without "see pay" hand Bob's deposit account to a new employee 2 by deleting his
  // row and adding another under his number: his row goes only with his own rows, whoever deletes it
  server_->psql(database_, role("CLK"), "Own of CLK!",
                "DELETE FROM premp WHERE employeeid = 2;\n"
                "BEGIN;\nDELETE FROM premp WHERE employeeid = 2;\nINSERT INTO premp (employeeid) VALUES (2);\nCOMMIT;\n"
                "SELECT 'bob:' || count(employeeid) FROM premp WHERE employeeid = 2;\n"
                "SELECT 'accounts:' || count(employeeid) FROM prddep WHERE employeeid = 2;\n"
                "SELECT 'deductions:' || count(employeeid) FROM prempd WHERE employeeid = 2;\n",
                said);
  std::size_t hanging = 0;
  for (std::size_t at = said.find("row 2 of table premp cannot be deleted while rows of"); at != std::string::npos;
       at = said.find("row 2 of table premp cannot be deleted while rows of", at + 1))
    ++hanging;
  EXPECT_EQ(hanging, 2u) << said;
  EXPECT_NE(said.find("bob:1"), std::string::npos) << said;
  EXPECT_NE(said.find("accounts:1"), std::string::npos) << said;
  EXPECT_NE(said.find("deductions:1"), std::string::npos) << said;   // hers without an account (7)
  server_->psql(database_, role("PAY"), "Own of PAY!", "DELETE FROM premp WHERE employeeid = 2;\n", said);
  EXPECT_NE(said.find("row 2 of table premp cannot be deleted while rows of"), std::string::npos) << said;
  // a stray row numbered 0 (the employee form's) goes though a note of no employee holds 0
  server_->psql(database_, role("CLK"), "Own of CLK!",
                "INSERT INTO notes (recordid, employeeid) VALUES (900, 0);\nINSERT INTO premp (employeeid) VALUES (0);\n"
                "DELETE FROM premp WHERE employeeid = 0;\nSELECT 'stray:' || count(employeeid) FROM premp WHERE employeeid = 0;\n",
                said);
  EXPECT_EQ(said.find("ERROR"), std::string::npos) << said;
  EXPECT_NE(said.find("stray:0"), std::string::npos) << said;
  // Eve's posted check keeps her number: her row is not deleted and another added under it (the new
  // employee would take her year's pay), nor is she renumbered away from it, by either clerk
  server_->psql(database_, role("CLK"), "Own of CLK!",
                "BEGIN;\nDELETE FROM premp WHERE employeeid = 5;\nINSERT INTO premp (employeeid) VALUES (5);\nCOMMIT;\n",
                said);
  EXPECT_NE(said.find("the row 5 of table premp cannot be deleted while rows of PRTrans hang on it"), std::string::npos) << said;
  server_->psql(database_, role("PAY"), "Own of PAY!",
                "UPDATE premp SET employeeid = 6 WHERE employeeid = 5;\n"
                "SELECT 'eve:' || count(employeeid) FROM premp WHERE employeeid = 5;\n",
                said);
  EXPECT_NE(said.find("the EmployeeID 5 of table premp cannot be changed to 6 while rows of PRTrans hold 5"), std::string::npos)
      << said;
  EXPECT_NE(said.find("eve:1"), std::string::npos) << said;

  // in the program: her change written, a new number refused her by name; her deduction form shows
  // the deduction's account but does not offer another
  {
    host::Session clk;
    std::string error;
    ASSERT_TRUE(clk.start(as("CLK", passwordFile("clk-own", "Own of CLK!")), error)) << error;
    ui::Script deduction;
    deduction.on("UpdatePREmployeeDeduction").expectState("?DDAccount", true, false).press("Cancel");
    deduction.run([] {
      db::OpenTables opened({&PRE.file(), &PRED.file()});
      PRE.EmployeeID = 1;
      ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
      PRED.RecordID = 5;
      ASSERT_TRUE(db::get(PRED.KEYRECORDID));
      GLOBALREQUEST = fw::ChangeRecord;
      UpdatePREmployeeDeduction();
    });
    EXPECT_TRUE(deduction.ok()) << deduction.failure();
    for (const auto& m : deduction.messages()) ADD_FAILURE() << m.caption << ": " << m.text;
    db::OpenTables t({&PRE.file()});
    PRE.EmployeeID = 2;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID)) << rt::error();
    EXPECT_EQ(PRE.DirectDeposit, 2);
    PRE.Address1 = "4 Oak Lane";
    EXPECT_TRUE(db::put(PRE.file())) << rt::error();
    PRE.EmployeeID = 9;
    EXPECT_FALSE(db::put(PRE.file()));
    EXPECT_EQ(rt::errorCode(), rt::err::AccessDenied);
    EXPECT_NE(rt::error().find("PREmp.EmployeeID"), std::string::npos) << rt::error();
  }

  // the clerk who may see pay and change employees: a renumbering is refused as it commits while a row
  // of his still holds the old number (alone; with his deductions but not his state row; Ann and Bob
  // swapping numbers, which would hand each one's accounts to the other), naming the number and the table
  server_->psql(database_, role("PAY"), "Own of PAY!",
                "UPDATE premp SET employeeid = 3 WHERE employeeid = 1;\n"
                "BEGIN;\nUPDATE premp SET employeeid = 4 WHERE employeeid = 1;\n"
                "UPDATE prempd SET employeeid = 4 WHERE employeeid = 1;\nCOMMIT;\n"
                "BEGIN;\nUPDATE premp SET employeeid = 99 WHERE employeeid = 1;\nUPDATE premp SET employeeid = 1 WHERE employeeid = 2;\n"
                "UPDATE premp SET employeeid = 2 WHERE employeeid = 99;\nCOMMIT;\n"
                "SELECT 'ann:' || directdeposit FROM premp WHERE employeeid = 1;\n"
                "SELECT 'bob:' || directdeposit FROM premp WHERE employeeid = 2;\n"
                "SELECT 'deductions:' || count(employeeid) FROM prempd WHERE employeeid = 1;\n",
                said);
  EXPECT_NE(said.find("the EmployeeID 1 of table premp cannot be changed to 3 while rows of PREmpD hold 1"), std::string::npos)
      << said;
  EXPECT_NE(said.find("the EmployeeID 1 of table premp cannot be changed to 4 while rows of PREmpS hold 1"), std::string::npos)
      << said;
  std::size_t renumbered = 0;
  for (std::size_t at = said.find("cannot be changed to"); at != std::string::npos; at = said.find("cannot be changed to", at + 1))
    ++renumbered;
  EXPECT_EQ(renumbered, 3u) << said;
  EXPECT_NE(said.find("ann:1"), std::string::npos) << said;
  EXPECT_NE(said.find("bob:2"), std::string::npos) << said;
  EXPECT_NE(said.find("deductions:1"), std::string::npos) << said;
  // the other changes go through, and a renumbering that takes every row of his with him
  server_->psql(database_, role("PAY"), "Own of PAY!",
                "UPDATE prempd SET ddaccountid = 12 WHERE recordid = 5;\n"
                "UPDATE premp SET directdepositfullamt = 1 WHERE employeeid = 1;\n"
                "BEGIN;\nUPDATE premp SET employeeid = 3 WHERE employeeid = 1;\n"
                "UPDATE prempd SET employeeid = 3 WHERE employeeid = 1;\n"
                "UPDATE prddep SET employeeid = 3 WHERE employeeid = 1;\n"
                "UPDATE premps SET employeeid = 3 WHERE employeeid = 1;\n"
                "UPDATE prempl SET employeeid = 3 WHERE employeeid = 1;\n"
                "UPDATE premphst SET employeeid = 3 WHERE employeeid = 1;\nCOMMIT;\n",
                said);
  EXPECT_EQ(said.find("ERROR"), std::string::npos) << said;

  host::Session adm;
  std::string error;
  ASSERT_TRUE(adm.start(as("ADM", adm_), error)) << error;
  db::OpenTables t({&PRE.file(), &PRED.file()});
  PRE.EmployeeID = 1;
  EXPECT_FALSE(db::get(PRE.KEYEMPLOYEEID));
  PRE.EmployeeID = 3;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  EXPECT_EQ(PRE.LastName.clip(), "Carter");
  EXPECT_EQ(PRE.DirectDepositFullAmt, 1);
  PRE.EmployeeID = 2;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  EXPECT_EQ(PRE.Address1.clip(), "4 Oak Lane");
  PRED.RecordID = 5;
  ASSERT_TRUE(db::get(PRED.KEYRECORDID));
  EXPECT_EQ(PRED.EmployeeID, 3);
  EXPECT_EQ(long(PRED.DDAccountID), 12);
  EXPECT_EQ(db::records(PRED.file()), 2);   // hers without an account (7), none paying into one (6)
}
