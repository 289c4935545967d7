#include "host/signon_record.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"

namespace host {

namespace {

const char* eventWord(SignOnEvent e) {
  switch (e) {
    case SignOnEvent::SignOn: return "Sign-on";
    case SignOnEvent::Refused: return "Refused";
    case SignOnEvent::Password: return "Password";
    case SignOnEvent::User: return "User";
  }
  return "";
}

std::string recordStoreError() {
  std::string text = rt::errorCode() == rt::err::FileSystemError && !rt::fileError().empty() ? rt::fileError() : rt::error();
  return text.empty() ? "error " + std::to_string(rt::errorCode()) : text;
}

std::mutex gRefusalsMutex;
std::vector<std::pair<std::string, std::string>> gServerRefusals;

}  // namespace

std::string machineName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0 || !*name) return "unknown";
  return name;
}

bool recordSignOn(SignOnEvent event, const std::string& user, const std::string& detail, std::string& why) {
  const bool opened = !SGL.file().isOpen() && db::open(SGL.file());
  if (!SGL.file().isOpen()) {
    why = "The sign-on record cannot be written: " + recordStoreError();
    return false;
  }
  db::clear(SGL);
  bool written = db::primeAutoNumber(SGL.KEYRECORDID);
  if (written) {
    SGL.Date = rt::today();
    SGL.Time = rt::clock();
    SGL.UserID = rt::upper(user);
    SGL.Machine = rt::fromUtf8(machineName());
    SGL.Event = eventWord(event);
    SGL.Detail = rt::fromUtf8(detail);
    written = db::add(SGL);
  }
  if (!written) why = "The sign-on record cannot be written: " + recordStoreError();
  if (opened) db::close(SGL.file());
  return written;
}

void noteSignOn(SignOnEvent event, const std::string& user, const std::string& detail) {
  const rt::ErrorState kept = rt::saveError();
  std::string ignored;
  recordSignOn(event, user, detail, ignored);
  rt::restoreError(kept);
}

void noteServerRefusal(const std::string& user, const std::string& detail) {
  std::lock_guard<std::mutex> g(gRefusalsMutex);
  gServerRefusals.emplace_back(user, detail);
}

void writeServerRefusals() {
  std::vector<std::pair<std::string, std::string>> refusals;
  {
    std::lock_guard<std::mutex> g(gRefusalsMutex);
    refusals.swap(gServerRefusals);
  }
  for (const auto& [user, detail] : refusals) noteSignOn(SignOnEvent::Refused, user, detail);
}

bool printSignOnRecord(std::ostream& out, std::string& why) {
  const bool opened = !SGL.file().isOpen() && db::open(SGL.file(), db::kReadOnly);
  if (!SGL.file().isOpen()) {
    why = "The sign-on record cannot be read: " + recordStoreError();
    return false;
  }
  rt::clearError();
  db::clear(SGL);
  if (db::set(SGL.KEYRECORDID))
    while (db::next(SGL)) {
      const long d = SGL.Date, t = SGL.Time;
      char line[64];
      std::snprintf(line, sizeof line, "%04d-%02d-%02d %02d:%02d:%02d  %-3s  ", rt::year(d), rt::month(d), rt::day(d),
                    rt::timeHours(t), rt::timeMinutes(t), rt::timeSeconds(t), SGL.UserID.clip().c_str());
      out << line << rt::toUtf8(SGL.Machine.clip()) << "  " << SGL.Event.clip() << "  " << rt::toUtf8(SGL.Detail.clip());
      // on a server the server says whose role wrote the line: a line another user's program wrote
      // (a refusal it met, or a line made up) says so
      const std::string writer = SGL.WrittenBy.clip();
      if (!writer.empty() && writer != SGL.UserID.clip()) out << "  (written by " << rt::toUtf8(writer) << ")";
      out << "\n";
    }
  const bool ok = rt::errorCode() == 0 || rt::errorCode() == rt::err::RecordNotAvailable;
  if (!ok) why = "The sign-on record cannot be read: " + recordStoreError();
  if (opened) db::close(SGL.file());
  return ok;
}

}  // namespace host
