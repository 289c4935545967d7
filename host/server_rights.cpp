#include "host/server_rights.h"

#include "host/users.h"
#include "platform/data/tables.h"
#include "platform/db/dictionary.h"
#include "platform/framework/changes.h"

namespace host {

namespace {

constexpr const char* kManageUsers = "manage-users";
constexpr const char* kSeePay = "see-pay";
constexpr const char* kChangeEmployees = "change-employees";

bool rightsKeyField(const db::TableDesc& t, std::size_t field) {
  for (const db::KeyDesc& k : t.keys)
    for (const db::KeyComponent& c : k.components)
      if (c.field == static_cast<int>(field)) return true;
  return false;
}

// The amounts of a table of pay: every money, hours or rate field (decimal or real, arrays of them
// too) that is no key's; `everything`: every field that is no key's (a check as printed, its words
// too).
std::vector<std::string> payFieldsOf(const db::TableDesc* t, bool everything = false) {
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < t->fields.size(); ++i) {
    const db::FieldDesc& f = t->fields[i];
    if (rightsKeyField(*t, i) || f.type == db::FieldType::Filler) continue;
    if (everything || f.type == db::FieldType::Decimal || f.type == db::FieldType::Real) kept.push_back(f.name);
  }
  return kept;
}

// An employee's running pay figures: the week's, month's and year's (WTD..., MTD..., YTD..., IYTD...,
// dYTD...), which posting keeps.
bool runningFigure(const std::string& name) {
  for (const char* prefix : {"WTD", "MTD", "YTD", "IYTD", "dYTD"})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

db::AccessPlan makeCompanyAccessPlan() {
  db::AccessPlan plan;
  plan.rights = {kManageUsers, kSeePay, kChangeEmployees};
  plan.manageRight = kManageUsers;
  // The users: changed by those who may manage users; each user's own preferences (window places, the
  // e-mail message) by himself.
  db::TableAccess users;
  users.table = &USR.file().desc();
  users.writeRight = kManageUsers;
  users.everyoneChanges = {"StartX", "StartY", "OpenMax", "MaxHeight", "EmailMessage"};
  plan.tables.push_back(users);
  // Their passwords: the server keeps them itself (its roles); the row tells that its user changes a
  // password given him, which he clears once he has.
  db::TableAccess passwords;
  passwords.table = &UPW.file().desc();
  passwords.writeRight = kManageUsers;
  passwords.everyoneChanges = {"MustChange"};
  plan.tables.push_back(passwords);
  // The record of signing on: every user adds to it, those who may manage users read it.
  db::TableAccess record;
  record.table = &SGL.file().desc();
  record.appendOnly = true;
  record.readRight = kManageUsers;
  for (const db::FieldDesc& f : record.table->fields)
    if (f.name != "RecordID") record.keptFields.push_back(f.name);
  plan.tables.push_back(record);
  // The employee: his rates and running pay figures read by those who may see pay; added, changed and
  // deleted by those who may change employees, but for what posting, the checks and the year-end
  // coverage report keep on his row (his running figures, accruals, the marks of pay posted and
  // pending, the health coverage of the year).
  db::TableAccess employee;
  employee.table = &PRE.file().desc();
  employee.readRight = kSeePay;
  employee.keptFields = {"RegularRate", "OvertimeRate", "PremiumRate", "Rate5", "Rate6", "Rate7", "Rate8", "Rate9",
                         "YearlySalary", "PieceworkRate", "CommissionRate"};
  employee.writeRight = kChangeEmployees;
  employee.everyoneChanges = {"PaymentFlag", "PendingPayFlag", "PostingsThisMonth", "LastFPPosted", "FPLastPaycheckPosted",
                              "LastDateWorked", "VacEarned", "VacDate", "SickEarned", "SickDate", "PenEarned", "PenDate",
                              "SelfInsuredCoverage", "OfferCodes", "SafeHarborCodes", "CoverageMonths", "InsurancePlanID",
                              "PolicyOrigin", "ShopIdentifier"};
  for (const db::FieldDesc& f : employee.table->fields) {
    if (runningFigure(f.name)) {
      employee.keptFields.push_back(f.name);
      employee.everyoneChanges.push_back(f.name);
    }
    if (f.name.rfind("LowPremium", 0) == 0) employee.everyoneChanges.push_back(f.name);
  }
  plan.tables.push_back(employee);
  // The pay itself, read by those who may see pay: the checks (their transactions, lines, deductions
  // and fringes, hand-check deduction lines, insurance programs), the checks as printed, the
  // timesheets' rates and earnings, which are the employees' rates, and the yearly figures (the
  // insurance programs' too).
  for (db::File* f : {&PRTR.file(), &PRDET.file(), &PRTRD.file(), &PRTF.file(), &PRHCD.file(), &PRTD.file(), &PRTH.file(),
                      &PRP.file(), &PRPS.file(), &PRPL.file(), &PRPD.file(), &PRPF.file(), &PRTP.file(), &PRPG.file()}) {
    db::TableAccess pay;
    pay.table = &f->desc();
    pay.readRight = kSeePay;
    pay.keptFields = payFieldsOf(pay.table);
    plan.tables.push_back(pay);
  }
  for (db::File* f : {&PRCP.file(), &PRCH.file()}) {
    db::TableAccess printed;
    printed.table = &f->desc();
    printed.readRight = kSeePay;
    printed.keptFields = payFieldsOf(printed.table, true);
    plan.tables.push_back(printed);
  }
  return plan;
}

}  // namespace

const db::AccessPlan& companyAccessPlan() {
  static const db::AccessPlan plan = makeCompanyAccessPlan();
  return plan;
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
