#include "platform/suite/user_log.h"

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"

namespace suite {

bool UserLogOn() { return GLO.LOGUSERACTIVITY == 2; }

bool WriteUserLog(std::string_view area, std::string_view text) {
  db::File& f = USL.file();
  bool openedHere = false;
  if (!f.isOpen()) {
    if (!db::open(f)) return false;
    openedHere = true;
  }
  db::clear(USL);
  bool ok = db::primeAutoNumber(USL.KEYRECORDID);
  if (ok) {
    USL.UserID = USERID.clip();
    USL.Date = rt::today();
    USL.Time = rt::clock();
    USL.Area = area;
    USL.Text = text;
    ok = db::add(USL);
  }
  if (openedHere) db::close(f);
  return ok;
}

bool LogUserActivity(std::string_view area, std::string_view text) {
  return !UserLogOn() || WriteUserLog(area, text);
}

}  // namespace suite
