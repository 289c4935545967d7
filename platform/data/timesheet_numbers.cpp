#include "platform/data/timesheet_numbers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/data/globals.h"
#include "platform/data/sessions.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"

namespace data {
namespace {

// The register and the tables are read and written through buffers of this step's own, so that a
// caller's buffers (a header being primed, a line being attached) keep their records and places.
template <class Buffer>
class TnOwnBuffer {
 public:
  explicit TnOwnBuffer(const char* name, const char* prefix) : b_(name, prefix) {
    auto database = db::Database::current();
    if (!database) {
      rt::setError(rt::err::FileNotFound, rt::errorTextFor(rt::err::FileNotFound) + " (no company database is open)");
      return;
    }
    ok_ = db::open(b_.file(), database);
  }
  ~TnOwnBuffer() {
    if (!ok_) return;
    rt::ErrorState e = rt::saveError();
    db::close(b_.file());
    rt::restoreError(e);
  }
  TnOwnBuffer(const TnOwnBuffer&) = delete;
  TnOwnBuffer& operator=(const TnOwnBuffer&) = delete;
  bool ok() const { return ok_; }
  Buffer& operator*() { return b_; }
  Buffer* operator->() { return &b_; }

 private:
  Buffer b_;
  bool ok_ = false;
};

std::string tnNumberText(unsigned long n) {
  char text[16];
  std::snprintf(text, sizeof text, "%010lu", n);
  return text;
}

// The highest timesheet number the register holds (0 when none).
bool tnHighestRegistered(PRNUMBERS_Buffer& reg, unsigned long& highest) {
  highest = 0;
  db::clear(reg.file());
  reg.Kind = "U";   // the kind after "T": the walk goes back from there
  if (!db::set(reg.KEYNUMBER, reg.KEYNUMBER)) return false;
  if (!db::previous(reg.file())) return rt::errorCode() == rt::err::RecordNotAvailable;
  if (reg.Kind.clip() == "T") highest = std::strtoul(reg.Number.clip().c_str(), nullptr, 10);
  return true;
}

// The highest number timesheet lines carry (0 when none).
bool tnHighestOnLines(PRTIMDET_Buffer& lines, unsigned long& highest) {
  highest = 0;
  db::clear(lines.file(), 1);
  if (!db::set(lines.KEYTIMESHEETID, lines.KEYTIMESHEETID)) return false;
  if (!db::previous(lines.file())) return rt::errorCode() == rt::err::RecordNotAvailable;
  if (lines.TimesheetID > 0) highest = static_cast<unsigned long>(static_cast<long>(lines.TimesheetID));
  return true;
}

bool tnTake(unsigned long highestHeader, unsigned long& number) {
  TnOwnBuffer<PRNUMBERS_Buffer> reg("PRNUMBERS", "PRNUMT");
  if (!reg.ok()) return false;
  TnOwnBuffer<PRTIMDET_Buffer> lines("PRTIMDET", "PRTDT");
  if (!lines.ok()) return false;
  unsigned long registered = 0, onLines = 0;
  if (!tnHighestRegistered(*reg, registered) || !tnHighestOnLines(*lines, onLines)) return false;
  unsigned long n = std::max({registered, onLines, highestHeader}) + 1;
  // Another program taking the same number first makes the add fail on the unique key: the next one.
  for (int attempt = 0; attempt < 1000; ++attempt, ++n) {
    db::clear(reg->file());
    if (!db::primeAutoNumber(reg->KEYRECORDID)) return false;
    reg->Kind = "T";
    reg->Number = tnNumberText(n);
    reg->UserID = USERID.clip();
    reg->Date = rt::today();
    reg->Session = CurrentSession();
    if (db::add(reg->file())) {
      number = n;
      return true;
    }
    if (rt::errorCode() != rt::err::DuplicateKey) return false;
  }
  return false;
}

}  // namespace

bool UseTimesheetNumberRegister() {
  db::setAutoNumberSource("PRTIMHD", "KEYTIMESHEETID", [](const db::Key&, long long stored, long long& number) {
    unsigned long n = 0;
    if (!tnTake(stored > 0 ? static_cast<unsigned long>(stored) : 0, n)) return false;
    number = static_cast<long long>(n);
    return true;
  });
  return true;
}

bool TimesheetNumberHolder(unsigned long number, TimesheetNumberTaken& taken) {
  TnOwnBuffer<PRNUMBERS_Buffer> reg("PRNUMBERS", "PRNUMT");
  if (!reg.ok()) return false;
  db::clear(reg->file());
  reg->Kind = "T";
  reg->Number = tnNumberText(number);
  if (!db::get(reg->KEYNUMBER)) return false;
  taken.user = reg->UserID.clip();
  taken.session = reg->Session;
  taken.date = reg->Date;
  return true;
}

}  // namespace data
