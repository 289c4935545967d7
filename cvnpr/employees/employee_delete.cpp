#include "cvnpr/employees/employee_delete.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "cvnpr/frame/module.h"
#include "platform/data/employee_rules.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/changes.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/rt/value.h"
#include "platform/suite/misc_services.h"
#include "platform/ui/message.h"

namespace cvnpr {

namespace {

constexpr double kDeleteWaitSeconds = 5;
constexpr const char* kDeleteWhat = "The employee's deletion";
constexpr const char* kNothingDeleted = "Nothing was deleted.  Please try again.";

// The attachments' rows of `type` of employee `id`, deleted; each row as it was goes to `removed`.
bool DeleteAttachmentRows(const char* type, std::uint16_t id, std::vector<IMAGES_Record>& removed) {
  std::vector<long long> rows;
  db::clear(IMG);
  IMG.Type = type;
  IMG.NumericID = id;
  if (db::set(IMG.KEYTYPENUMERICID, IMG.KEYTYPENUMERICID))
    while (db::next(IMG) && IMG.Type.clip() == type && IMG.NumericID == id) rows.push_back(db::position(IMG));
  if (rt::errorCode() != 0 && rt::errorCode() != rt::err::RecordNotAvailable) return false;
  for (long long p : rows) {
    if (!db::getPosition(IMG, p)) return false;
    removed.push_back(IMG.record());
    if (!db::del(IMG)) return false;
  }
  return true;
}

// What refuses the delete of employee `id` as it stands inside the delete's transaction ("" none): the
// list asked before it began, and a posting may have come between.
std::string RefusalInside(std::uint16_t id) {
  db::clear(PRP);
  PRP.EmployeeID = id;
  PRP.EarningsYear = static_cast<std::uint16_t>(rt::year(rt::today()));
  if (db::get(PRP.KEYEMPLOYEEYEAR) && !PRP.YTDFedGrossUser.value().isZero())
    return "This employee has been paid wages during the current calendar year.  The employee cannot be deleted "
           "while these wages exist.";
  db::clear(PRTR);
  PRTR.EmployeeID = id;
  if (db::get(PRTR.KEYEMPLOYEEID))
    return "This employee cannot be deleted while posted payroll transactions exist in the Payroll Transaction file.";
  // his timesheets in a batch, not yet posted (a job timesheet's lines are his by the line)
  db::clear(PRTH);
  PRTH.EmployeeID = id;
  const bool timesheet = db::get(PRTH.KEYEMPLOYEEID);
  db::clear(PRTD);
  PRTD.EmployeeID = id;
  if (timesheet || db::get(PRTD.KEYEMPLOYEEID))
    return "This employee cannot be deleted while he has unposted timesheet lines.  Post his timesheets or delete "
           "them from their batch first.";
  return "";
}

// His piece rates (JCPiece), deleted: read whole, as no key of theirs begins with the employee.
bool DeletePieceRates(std::uint16_t id) {
  std::vector<long long> rows;
  db::clear(JCPW);
  if (db::set(JCPW.KEYRECORDID))
    while (db::next(JCPW))
      if (JCPW.EmployeeID == id) rows.push_back(db::position(JCPW));
  if (rt::errorCode() != 0 && rt::errorCode() != rt::err::RecordNotAvailable) return false;
  for (long long p : rows)
    if (!db::getPosition(JCPW, p) || !db::del(JCPW)) return false;
  return true;
}

// The tables a delete or a check opened itself, closed again when it ends.
struct EmployeeDeleteOpened {
  std::vector<db::File*> files;
  EmployeeDeleteOpened() = default;
  EmployeeDeleteOpened(const EmployeeDeleteOpened&) = delete;
  EmployeeDeleteOpened& operator=(const EmployeeDeleteOpened&) = delete;
  ~EmployeeDeleteOpened() {
    for (db::File* f : files) db::close(*f);
  }
};

}  // namespace

std::vector<EmployeeRowTable> EmployeeRowTables() {
  return {{&PRED.file(), "KEYEMPLOYEEID", "EmployeeID", nullptr},      {&PRES.file(), "KEYEMPLOYEEID", "EmployeeID", nullptr},
          {&PRSC.file(), "KEYEMPLOYEESTATE", "EmployeeID", nullptr},   {&PREX.file(), "KEYEMPLOYEEPROGRAM", "EmployeeID", nullptr},
          {&PREL.file(), "KEYEMPLOYEEID", "EmployeeID", nullptr},      {&PREP.file(), "KEYEMPLOYEEID", "EmployeeID", nullptr},
          {&PREH.file(), "KEYEMPLOYEEID", "EmployeeID", nullptr},      {&PRDD.file(), "KEYEMPLOYEEID", "EmployeeID", nullptr},
          {&EXP.file(), "KEYEMPLOYEEID", "EmployeeID", nullptr},       {&NOTE.file(), "KEYEMPLOYEEID", "EmployeeID", nullptr},
          {&PRW4.file(), "KEYEMPLOYEEID", "EmployeeID", nullptr},      {&IMG.file(), "KEYTYPENUMERICID", "NumericID", "PREmp"},
          {&IMG.file(), "KEYTYPENUMERICID", "NumericID", "Employee"}, {&JCPW.file(), "KEYRECORDID", "EmployeeID", nullptr}};
}

bool DeleteEmployeeWhole() {
  // a user removed from the company meanwhile deletes nothing
  if (!fw::SignedOnUserMayWrite()) return false;
  data::EnsureEmployeeRules();
  const std::uint16_t id = PRE.EmployeeID;
  std::vector<db::File*> files = {&PRE.file()};
  for (const EmployeeRowTable& t : EmployeeRowTables())
    if (t.file != files.back()) files.push_back(t.file);
  files.push_back(&PRP.file());
  files.push_back(&PRTR.file());
  files.push_back(&PRTH.file());
  files.push_back(&PRTD.file());
  // Every table the delete writes is open for its transaction (closed again when opened here).
  EmployeeDeleteOpened opened;
  for (db::File* f : files) {
    // its refusals are told by the module's error manager (this thread's manager of the table may have
    // been given another's by a window of an earlier procedure)
    fw::access(*f).SetErrors(&Errors());
    if (f->isOpen()) continue;
    if (!db::open(*f)) {
      ui::Message(rt::error() + " Opening " + f->desc().displayName + "|Nothing was deleted.",
                  "Employee Not Deleted", ui::Icon::Exclamation);
      return false;
    }
    opened.files.push_back(f);
  }
  if (!fw::BeginChanges(files, kDeleteWaitSeconds, kDeleteWhat, kNothingDeleted)) return false;
  // asked again as the transaction holds: a week posted since the list asked keeps him
  if (const std::string refusal = RefusalInside(id); !refusal.empty()) {
    if (db::inTransaction()) db::rollback();
    ui::Message(refusal + "|Nothing was deleted.", "Cannot Delete Employee", ui::Icon::Exclamation);
    return false;
  }
  // The relations' messages of a row that cannot go are shown inside it: the company is not held
  // while the clerk reads them.
  db::letTransactionWaitForPerson();
  bool ok = fw::relate(PRE.file()).Delete(false) == fw::Level::Benign;
  std::vector<IMAGES_Record> removed;
  std::string failure;   // an attachment's or piece rate's row that could not go (the relations tell their own)
  if (ok && !DeletePieceRates(id)) {
    ok = false;
    failure = rt::error() + " Deleting JCPiece";
  }
  for (const char* type : {"PREmp", "Employee"})
    if (ok && !DeleteAttachmentRows(type, id, removed)) {
      ok = false;
      failure = rt::error() + " Deleting Images";
    }
  if (!ok) {
    if (db::inTransaction()) db::rollback();
    if (!failure.empty()) ui::Message(failure + "|Nothing was deleted.", "Employee Not Deleted", ui::Icon::Exclamation);
    return false;
  }
  if (!fw::CommitChanges(kDeleteWhat, kNothingDeleted)) return false;
  // The stored copies of the attachments, once their rows' removal is stored.
  const IMAGES_Record keep = IMG.record();
  for (const IMAGES_Record& row : removed) {
    IMG.record() = row;
    REMOVEIMAGEFILE();
  }
  IMG.record() = keep;
  return true;
}

bool FindRowsOfEmployeesGone(std::vector<std::string>& findings) {
  std::vector<db::File*> files = {&PRE.file()};
  for (const EmployeeRowTable& t : EmployeeRowTables()) files.push_back(t.file);
  EmployeeDeleteOpened opened;
  for (db::File* f : files) {
    if (f->isOpen() || std::find(opened.files.begin(), opened.files.end(), f) != opened.files.end()) continue;
    if (!db::open(*f, db::kReadOnly)) return false;
    opened.files.push_back(f);
  }
  std::vector<bool> present(65536, false);
  db::clear(PRE);
  if (!db::set(PRE.KEYEMPLOYEEID)) return false;
  while (db::next(PRE)) present[PRE.EmployeeID] = true;
  if (rt::errorCode() != rt::err::RecordNotAvailable) return false;
  for (const EmployeeRowTable& t : EmployeeRowTables()) {
    db::File& f = *t.file;
    db::Key key(f, t.key);
    std::map<long, long> gone;   // employee -> rows
    db::clear(f);
    if (t.type) f.fieldRef("Type").set(rt::Value(t.type));
    if (!(t.type ? db::set(key, 1) : db::set(key))) return false;
    while (db::next(f)) {
      if (t.type && rt::clip(f.fieldRef("Type").get().toString()) != t.type) break;
      const long id = f.fieldRef(t.field).get().toLong();
      // a note of no employee (a vendor's, the company's) is none of his
      if (&f == &NOTE.file() && id == 0) continue;
      if (id < 0 || id > 65535 || !present[static_cast<std::size_t>(id)]) ++gone[id];
    }
    if (rt::errorCode() != 0 && rt::errorCode() != rt::err::RecordNotAvailable) return false;
    const std::string name = f.desc().displayName + (t.type ? std::string(" (") + t.type + ")" : "");
    for (const auto& [id, rows] : gone)
      findings.push_back(name + ": " + std::to_string(rows) + (rows == 1 ? " row" : " rows") + " of employee " +
                         std::to_string(id) + ", whose employee row is gone");
  }
  return true;
}

}  // namespace cvnpr
