#include "platform/suite/user_log.h"

#include <string>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"

namespace suite {

bool UserLogOn() { return GLO.LOGUSERACTIVITY == 2; }

namespace {

bool writeUserLogRow(std::string_view area, std::string_view text, const std::string& user, long date, long time) {
  db::File& f = USL.file();
  bool openedHere = false;
  if (!f.isOpen()) {
    if (!db::open(f)) return false;
    openedHere = true;
  }
  db::clear(USL);
  bool ok = db::primeAutoNumber(USL.KEYRECORDID);
  if (ok) {
    USL.UserID = user;
    USL.Date = date;
    USL.Time = time;
    USL.Area = area;
    USL.Text = text;
    ok = db::add(USL);
  }
  if (openedHere) db::close(f);
  return ok;
}

}  // namespace

bool WriteUserLog(std::string_view area, std::string_view text) {
  const std::string user = USERID.clip();
  const long date = rt::today(), time = rt::clock();
  // Inside a form whose changes are still to be kept (db::openChangeLevel): the row tells of them, so
  // it is written once they are stored and never when they are dropped; numbered then, it holds no
  // number of the log that other programs wait for meanwhile.
  if (db::changeLevels() > 0) {
    db::whenLevelEnds([a = std::string(area), t = std::string(text), user, date, time] {
      const USERLOG_Record keep = USL.record();
      writeUserLogRow(a, t, user, date, time);
      USL.record() = keep;
    });
    return true;
  }
  return writeUserLogRow(area, text, user, date, time);
}

bool LogUserActivity(std::string_view area, std::string_view text) {
  return !UserLogOn() || WriteUserLog(area, text);
}

}  // namespace suite
