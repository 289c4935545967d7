#include "host/server_rights.h"

#include "cvnpr/employees/employee_delete.h"
#include "host/users.h"
#include "platform/data/tables.h"
#include "platform/data/tables/common.h"
#include "platform/db/dictionary.h"
#include "platform/db/file.h"
#include "platform/framework/changes.h"

namespace host {

namespace {

std::vector<std::string> keepingNames(const db::TableDesc& t, const std::vector<int>& fields) {
  std::vector<std::string> names;
  for (int f : fields) names.push_back(t.fields[static_cast<std::size_t>(f)].name);
  return names;
}

// The plan is what the company's tables declare (their keeping, platform/db/dictionary.h): each table
// says where it is declared which right keeps it.
db::AccessPlan makeCompanyAccessPlan() {
  db::AccessPlan plan;
  plan.rights = {data::kManageUsers, data::kSeePay, data::kChangeEmployees};
  plan.manageRight = data::kManageUsers;
  for (const db::TableDesc* t : data::companyDictionary()) {
    const db::TableKeeping& k = t->keeping;
    if (!k.declared || (k.kept.empty() && k.fixed.empty() && k.write.empty() && !k.append && k.writer < 0)) continue;
    db::TableAccess a;
    a.table = t;
    a.readRight = k.read;
    a.keptFields = keepingNames(*t, k.kept);
    a.shownFields = keepingNames(*t, k.shown);
    a.fixedFields = keepingNames(*t, k.fixed);
    a.writeRight = k.write;
    a.everyoneChanges = keepingNames(*t, k.everyone);
    a.appendOnly = k.append;
    if (k.writer >= 0) a.writerField = t->fields[static_cast<std::size_t>(k.writer)].name;
    // an employee's rows go with him (his attachments, found by their type too, are left to --check);
    // his posted checks and his timesheets waiting in a batch keep him, as the program's delete says:
    // another employee given his number would take his year's pay
    if (t->name == "PREMP") {
      for (const cvnpr::EmployeeRowTable& r : cvnpr::EmployeeRowTables())
        if (!r.type) a.rowsHanging.emplace_back(&r.file->desc(), r.field);
      for (const db::File* f : {&PRTR.file(), &PRTH.file(), &PRTD.file()}) a.rowsHanging.emplace_back(&f->desc(), "EmployeeID");
    }
    plan.tables.push_back(std::move(a));
  }
  return plan;
}

}  // namespace

const db::AccessPlan& companyAccessPlan() {
  static const db::AccessPlan plan = makeCompanyAccessPlan();
  return plan;
}

std::vector<std::string> serverRightsNotHeld(db::Database& database) {
  std::vector<std::string> missing;
  db::Connection* c = database.connection();
  if (!c) return missing;
  for (const std::string& right : companyAccessPlan().rights) {
    bool kept = false;
    for (const db::TableAccess& a : companyAccessPlan().tables)
      for (std::size_t i = 0; a.readRight == right && !kept && i < a.keptFields.size(); ++i)
        kept = !c->mayRead(*a.table, a.table->findField(a.keptFields[i]));
    if (kept) missing.push_back(right);
  }
  return missing;
}

std::string whatServerRightKeeps(const std::string& right) {
  if (right == data::kSeePay) return "pay, deposits, social security numbers, birth dates, bank numbers and passwords";
  if (right == data::kManageUsers) return "the sign-on record";
  return "what it keeps";
}

std::vector<std::string> serverRightsOfRow() {
  std::vector<std::string> held;
  for (const std::string& right : companyAccessPlan().rights)
    for (const UserFlag& f : userFlags())
      if (right == f.key && flagOn(f)) held.push_back(right);
  return held;
}

bool keepServerAccess(std::string& error) {
  if (!db::onServer() || !db::serverOwner()) return true;
  if (db::applyServerAccess(companyAccessPlan())) return true;
  error = "What the company's users may do cannot be laid out on its server: " + fw::ChangesFailureReason();
  return false;
}

}  // namespace host
