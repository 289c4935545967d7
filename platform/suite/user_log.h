// The user-log writer every form shares: one USERLOG row (the signed-on user, today's date, the time,
// the area and the text), numbered by the log's auto-number. Texts longer than the row's 100
// characters and areas longer than 40 are cut.
//
//   if (suite::UserLogOn()) suite::WriteUserLog("Setup Payroll Federal Taxes", "Changed Federal Tax ID from 1 to 2");
#pragma once

#include <string_view>

namespace suite {

// Activity logging is on (GLO:LOGUSERACTIVITY is 2).
bool UserLogOn();
// Adds the row (whatever the setting); false when it could not be numbered or added (the runtime's
// error stays set). The calling thread's USERLOG buffer is used and keeps the row. Inside a form whose
// changes are still to be kept (a level, db::openChangeLevel) the row is added once they are stored,
// and not at all when they are dropped.
bool WriteUserLog(std::string_view area, std::string_view text);
// WriteUserLog when the log is on; true when nothing needed writing.
bool LogUserActivity(std::string_view area, std::string_view text);

}  // namespace suite
