#include "platform/suite/posting.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/text_codec.h"
#include "platform/rt/call_log.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"

namespace {
// A batch number written as text, read back as the runtime reads a number from text.
long postingTextNumber(const std::string& text) { return std::atol(text.c_str()); }
}  // namespace

namespace suite {
namespace {

rt::CallLog<PostingCall>& postingLog() {
  static rt::CallLog<PostingCall> calls;
  return calls;
}
std::atomic<int> postingFailure{0};

std::vector<long> taggedBatches() {
  std::vector<long> out;
  for (long i = 1; i <= TAGQUE.records(); ++i) out.push_back(TAGQUE.row(i).TAGPTR);
  return out;
}

std::string companyDatabase() {
  auto db = db::Database::current();
  return db ? db->location() : std::string();
}

// Copies the whole database `from` into the file `to` through SQLite's online backup: the copy is
// one consistent state of the database even while other connections write.
bool backupDatabase(const std::string& from, const std::string& to) {
  sqlite3* src = nullptr;
  sqlite3* dst = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(from.c_str(), &src, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_open_v2(to.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(src, 5000);
    if (sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main")) {
      int rc;
      do {
        rc = sqlite3_backup_step(b, 256);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(20);
      } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
      ok = rc == SQLITE_DONE;
      if (sqlite3_backup_finish(b) != SQLITE_OK) ok = false;
    }
  }
  sqlite3_close(dst);
  sqlite3_close(src);
  return ok;
}

// The company database's text collations, so that its schema can be read from this connection.
int postingCollate(void* noCase, int an, const void* a, int bn, const void* b) {
  return db::codec::compareText(static_cast<const unsigned char*>(a), static_cast<std::size_t>(an),
                            static_cast<const unsigned char*>(b), static_cast<std::size_t>(bn), noCase != nullptr);
}
void registerCollations(sqlite3* db) {
  static int noCase = 1;
  sqlite3_create_collation(db, "CVN", SQLITE_UTF8, nullptr, postingCollate);
  sqlite3_create_collation(db, "CVNNC", SQLITE_UTF8, &noCase, postingCollate);
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::vector<PostingCall> postingCalls() { return postingLog().calls(); }
void clearPostingCalls() { postingLog().clear(); }
void setPostingFailure(int postType) { postingFailure = postType; }

bool copyTableToFile(std::string_view table, std::string_view target) {
  const std::string from = companyDatabase();
  if (from.empty() || !rt::fileExists(from)) return false;
  const std::string tmp = std::string(target) + ".part";
  rt::removeFile(tmp);
  sqlite3* dst = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(tmp.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(dst, 5000);
    registerCollations(dst);
    sqlite3_stmt* st = nullptr;
    // The source is attached read-only; the table is copied in one statement, so in one snapshot.
    if (sqlite3_prepare_v2(dst, "ATTACH DATABASE ? AS src", -1, &st, nullptr) == SQLITE_OK) {
      const std::string uri = from;
      sqlite3_bind_text(st, 1, uri.c_str(), -1, SQLITE_TRANSIENT);
      ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    if (ok) {
      std::string name = rt::upper(table);
      std::string quoted = "\"";
      for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
      quoted += "\"";
      const std::string sql = "CREATE TABLE " + quoted + " AS SELECT * FROM src." + quoted;
      ok = sqlite3_exec(dst, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
      sqlite3_exec(dst, "DETACH DATABASE src", nullptr, nullptr, nullptr);
    }
  }
  sqlite3_close(dst);
  if (ok) ok = rt::renameFile(tmp, target);
  if (!ok) rt::removeFile(tmp);
  return ok;
}

}  // namespace suite

bool GETPOSTINGCLEARANCE() {
  bool clear = true;
  if (db::set(NET.file())) {
    while (db::next(NET.file())) {
      if (NET.UserID.clip() == USERID.clip()) continue;
      if (rt::upper(NET.ActiveCompany.clip()) != rt::upper(COMPANYID.clip())) continue;
      if (!NET.PostingMark.clip().empty()) {
        clear = false;
        break;
      }
    }
  }
  suite::postingLog().record({"GETPOSTINGCLEARANCE", POSTTYPE, suite::taggedBatches(), clear ? 1 : 0, {}});
  return clear;
}

void PREPOSTBACKUP() {
  suite::PostingCall call{"PREPOSTBACKUP", POSTTYPE, suite::taggedBatches(), 0, {}};
  USR.UserID = USERID.clip();
  if (!db::get(USR.KEYUSERID)) db::clear(USR.file());
  std::string folder = USR.BackupFolder.clip();
  if (folder.empty()) folder = rt::nativePath(DATAPATH.clip()) + "/Backups";
  folder = rt::nativePath(folder);
  const long kept = USR.BackupsKept == 0 ? 5 : long(USR.BackupsKept);
  const std::string from = suite::companyDatabase();
  if (!from.empty() && rt::makeFolder(folder)) {
    long y;
    int m, d;
    rt::civilOf(rt::today(), y, m, d);
    const long t = rt::clock();
    std::string company = rt::upper(COMPANYID.clip());
    if (company.empty()) company = "COMPANY";
    const std::string prefix = company + "-prepost-";
    std::string name = prefix + std::to_string(y) + suite::twoDigits(m) + suite::twoDigits(d) + "-" +
                       suite::twoDigits(rt::timeHours(t)) + suite::twoDigits(rt::timeMinutes(t)) +
                       suite::twoDigits(rt::timeSeconds(t));
    std::string target = folder + "/" + name + ".db";
    for (int n = 2; rt::fileExists(target); ++n) target = folder + "/" + name + "-" + std::to_string(n) + ".db";
    const std::string tmp = target + ".part";
    if (suite::backupDatabase(from, tmp) && rt::renameFile(tmp, target)) {
      call.answer = 1;
      call.file = target;
      // Older copies beyond the number kept go, oldest first (the names sort by time).
      std::vector<std::string> copies;
      for (const auto& e : rt::listFolder(folder + "/" + prefix + "*.db")) copies.push_back(e.name);
      std::sort(copies.begin(), copies.end());
      while (static_cast<long>(copies.size()) > kept) {
        rt::removeFile(folder + "/" + copies.front());
        copies.erase(copies.begin());
      }
    } else {
      rt::removeFile(tmp);
    }
  }
  suite::postingLog().record(call);
}

void POSTINGCONTROL() {
  suite::PostingCall call{"POSTINGCONTROL", POSTTYPE, suite::taggedBatches(), 0, {}};
  if (POSTTYPE != data::PostPayrollBatches) {
    call.answer = POSTTYPE;
    suite::postingLog().record(call);
    return;
  }
  if (const int fail = suite::postingFailure.load()) {
    POSTTYPE = static_cast<std::uint8_t>(fail);
    call.answer = fail;
    suite::postingLog().record(call);
    return;
  }
  if (!GETPOSTINGCLEARANCE()) {
    POSTTYPE = 0;
    suite::postingLog().record(call);
    return;
  }
  const bool inTx = db::beginTransaction({&PRTR.file(), &PRDET.file(), &PRTH.file(), &PRTD.file(), &PRTHJ.file(),
                                          &PRB.file(), &PLG.file()},
                                         5);
  // The journal: one above the highest journal number posted so far.
  long journal = 0;
  if (db::set(PRTR.file()))
    while (db::next(PRTR.file())) journal = std::max(journal, long(PRTR.PostedJournalNo));
  ++journal;
  bool failed = false;
  for (long batch : call.batches) {
    PRB.BatchID = static_cast<std::uint16_t>(batch);
    if (!db::get(PRB.KEYBATCHID)) continue;
    const bool repeating = PRB.Repeating == 1;
    PRTH.BatchID = std::to_string(batch);
    if (!db::set(PRTH.KEYBATCHID, PRTH.KEYBATCHID)) continue;
    while (db::next(PRTH.file()) && postingTextNumber(PRTH.BatchID.clip()) == batch) {
      db::clear(PRTR.file());
      if (!db::primeAutoNumber(PRTR.KEYTRANSID)) { failed = true; break; }
      PRTR.EmployeeID = PRTH.EmployeeID;
      PRTR.CheckNo = PRTH.CheckNo.clip();
      PRTR.CheckDate = long(PRTH.CheckDate);
      PRTR.PeriodEndDate = long(PRTH.EndDate);
      PRTR.Voided = (PRTH.Type.clip() == "V" || PRTH.Type.clip() == "S") ? 1 : 0;
      PRTR.PostedJournalNo = journal;
      if (!db::add(PRTR.file())) { failed = true; break; }
      PRTD.TimesheetID = static_cast<std::int32_t>(PRTH.TimesheetID);
      PRTD.DetailID = 0;
      if (db::set(PRTD.KEYTIMESHEETID, 1)) {
        while (db::next(PRTD.file()) && static_cast<unsigned long>(long(PRTD.TimesheetID)) == PRTH.TimesheetID) {
          db::clear(PRDET.file());
          if (!db::primeAutoNumber(PRDET.KEYRECORDID)) { failed = true; break; }
          PRDET.TransID = PRTR.TransID;
          PRDET.EmployeeID = PRTD.EmployeeID ? PRTD.EmployeeID : PRTH.EmployeeID;
          PRDET.RecordType = PRTD.RecordType;
          PRDET.Date = long(PRTD.Date);
          PRDET.PeriodEndDate = long(PRTH.EndDate);
          PRDET.DetailType = PRTD.DetailType.clip();
          PRDET.JobID = PRTD.JobID.clip();
          PRDET.CostCode = PRTD.CostCode.clip();
          PRDET.GLAccount = PRTD.GLAccount.clip();
          PRDET.RegHours = rt::Decimal(PRTD.RegHours);
          PRDET.OvtHours = rt::Decimal(PRTD.OvtHours);
          PRDET.PremiumHours = rt::Decimal(PRTD.PremiumHours);
          if (!db::add(PRDET.file())) { failed = true; break; }
          if (!repeating && !db::del(PRTD.file())) failed = true;
        }
      }
      if (!repeating && !db::del(PRTH.file())) failed = true;
    }
    if (!repeating) {
      // The job timesheets of a posted batch go with its lines.
      PRTHJ.BatchID = std::to_string(batch);
      if (db::set(PRTHJ.KEYBATCHID, PRTHJ.KEYBATCHID))
        while (db::next(PRTHJ.file()) && postingTextNumber(PRTHJ.BatchID.clip()) == batch) db::del(PRTHJ.file());
    }
    PRB.BatchID = static_cast<std::uint16_t>(batch);
    if (db::get(PRB.KEYBATCHID)) {
      PRB.DateLastPosting = rt::today();
      if (!db::put(PRB.file())) failed = true;
    }
  }
  db::clear(PLG.file());
  if (db::primeAutoNumber(PLG.KEYRECORDID)) {
    PLG.Action = "P";
    std::string text = "PR Timesheets Posted: Journal " + std::to_string(journal) + "  Batches:";
    for (long b : call.batches) text += " " + std::to_string(b);
    PLG.Text = text;
    PLG.UserID = USERID.clip();
    PLG.Date = rt::today();
    PLG.Time = rt::clock();
    if (!db::add(PLG.file())) failed = true;
  }
  if (failed) {
    if (inTx) db::rollback();
    POSTTYPE = 0;
  } else {
    if (inTx) db::commit();
    POSTTYPE = data::PostDone;
  }
  call.answer = POSTTYPE;
  suite::postingLog().record(call);
}
