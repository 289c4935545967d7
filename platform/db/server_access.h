// A company's users on its server, each signing on with a role of his own (ServerSignOn, backend.h):
// the company's role of the program's user "ANN" on database "acme_payroll" is "acme_payroll.ann"
// (serverRoleName; a long database name is shortened with a hash of it). The company's owner (the
// role that made its tables, its first user's, made by the server's administrator with the right to
// make roles) lays out what the users may do (applyServerAccess): a role of the company's users
// ("acme_payroll.users") every user's role is a member of, and a role per right the server keeps
// ("acme_payroll.see-pay"), whose members are the users holding it; what each may read and write
// of each table follows the plan, kept by the server's own privileges (column privileges where a
// table holds what some may not read). The users' roles are made, changed and ended by functions the
// owner lays out with it, which only a user holding the right to manage users may call: inside the
// caller's transaction, so a role changes with its user's row or not at all.
//
// Each function works on the current database, on the calling thread's connection, inside its open
// transaction when there is one. On the embedded store they do nothing and answer true.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace db {

struct TableDesc;

// What the users may do with one table (the table's keeping, db::Keeping). A table the plan does not
// name: every user reads and writes all of it.
struct TableAccess {
  const TableDesc* table = nullptr;
  // Fields only the holders of `readRight` may read and change (a user without it reads them blank or
  // zero, and a row he writes back keeps them as stored); every user reads the others.
  std::vector<std::string> keptFields;
  std::string readRight;
  // Kept fields every user reads all the same (added and changed by `readRight` alone).
  std::vector<std::string> shownFields;
  // Fields every user reads and the writers give a row they add, changed by `readRight` alone.
  std::vector<std::string> fixedFields;
  // Adding and deleting rows and changing the fields not kept: "" every user, else the holders of this
  // right; the fields of `everyoneChanges` every user may change all the same.
  std::string writeRight;
  std::vector<std::string> everyoneChanges;
  // Every user adds rows and changes and deletes none (a record); the kept fields are read by
  // `readRight` only.
  bool appendOnly = false;
  // A text field the server sets, as each row is written, to the user id of the writing role (the
  // role's name where it is none of the company's users'), whatever the program sent: what a record
  // says of who wrote it.
  std::string writerField;
  // The rows of other tables that hang on a row by its first fixed field (an employee's deductions,
  // deposit accounts and history by his number), each a table and its field holding that number: a
  // row is deleted, or its number changed, only with them, in one transaction (checked as it commits),
  // whoever does it, so that a row deleted and added again under its number, or given another's
  // number, takes none of them over (a number 0 is no row's: a stray row numbered 0 goes all the same).
  std::vector<std::pair<const TableDesc*, std::string>> rowsHanging;
};

struct AccessPlan {
  std::vector<std::string> rights;   // the rights the server keeps, each a role of the company ("see-pay")
  std::string manageRight;           // the one whose holders make, change and end the users' roles
  std::vector<TableAccess> tables;
};

// Whether the current database is on a server.
bool onServer();
// The company's role of the program's user `user` ("ANN"); blank on the embedded store.
std::string serverRole(const std::string& user);
// Whether the signed-on role owns the company's tables (on the embedded store: true).
bool serverOwner();
// Lays out the plan (the owner only: 5 otherwise). Done again only when the plan or the company's
// tables changed since it was last laid out (a record of it is kept on the server).
bool applyServerAccess(const AccessPlan& plan);
// Makes the role of `user` (or signs it on again: a role ended before), with `password` when given
// (blank: the role keeps its own), and makes it a member of the roles of `rights` (of the plan's) and
// of no other. By a user who may manage users (5 otherwise).
bool setServerUser(const std::string& user, const std::string& password, const std::vector<std::string>& rights);
// The role of `user` can no longer sign on and is no member of the company's roles. The owner's
// own role cannot be ended (refused).
bool endServerUser(const std::string& user);
// The signed-on role's own password: every later connection of this program signs on with it.
bool setOwnServerPassword(const std::string& password);
// Whether the signed-on role may read the field `field` of table `t` (on the embedded store: true): a
// field the server keeps from it reads blank or zero.
bool mayRead(const TableDesc& t, std::string_view field);
// Whether `password` signs the signed-on role on to the server (a new connection tries it).
bool serverPasswordIs(const std::string& password);

}  // namespace db
