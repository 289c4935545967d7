#include "platform/data/timesheet_numbers.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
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

// The register's kinds: timesheet numbers, job timesheet numbers.
constexpr char kTnTimesheet = 'T';
constexpr char kTnJobTimesheet = 'K';

// The highest number of the kind the register holds (0 when none).
bool tnHighestRegistered(PRNUMBERS_Buffer& reg, char kind, unsigned long& highest) {
  highest = 0;
  db::clear(reg.file());
  reg.Kind = std::string(1, static_cast<char>(kind + 1));   // the kind after it: the walk goes back from there
  if (!db::set(reg.KEYNUMBER, reg.KEYNUMBER)) return false;
  if (!db::previous(reg.file())) return rt::errorCode() == rt::err::RecordNotAvailable;
  if (reg.Kind.clip() == std::string(1, kind)) highest = std::strtoul(reg.Number.clip().c_str(), nullptr, 10);
  return true;
}

// The highest timesheet number (job timesheet number when `job`) lines carry (0 when none).
bool tnHighestOnLines(PRTIMDET_Buffer& lines, bool job, unsigned long& highest) {
  highest = 0;
  db::clear(lines.file(), 1);
  if (job ? !db::set(lines.KEYJOBTIMESHEETID, lines.KEYJOBTIMESHEETID) : !db::set(lines.KEYTIMESHEETID, lines.KEYTIMESHEETID))
    return false;
  if (!db::previous(lines.file())) return rt::errorCode() == rt::err::RecordNotAvailable;
  if (job) highest = lines.JobTimesheetID;
  else if (lines.TimesheetID > 0) highest = static_cast<unsigned long>(static_cast<long>(lines.TimesheetID));
  return true;
}

// The highest job timesheet number of any batch's job timesheet (the table's key counts by batch).
bool tnHighestJobHeader(unsigned long& highest) {
  highest = 0;
  TnOwnBuffer<PRTIMHDJ_Buffer> headers("PRTIMHDJ", "PRTHJT");
  if (!headers.ok()) return false;
  if (!db::set(headers->file())) return false;
  while (db::next(headers->file())) highest = std::max<unsigned long>(highest, headers->JobTimesheetID);
  return rt::errorCode() == rt::err::RecordNotAvailable;
}

bool tnTake(char kind, unsigned long highestHeader, unsigned long& number) {
  TnOwnBuffer<PRNUMBERS_Buffer> reg("PRNUMBERS", "PRNUMT");
  if (!reg.ok()) return false;
  TnOwnBuffer<PRTIMDET_Buffer> lines("PRTIMDET", "PRTDT");
  if (!lines.ok()) return false;
  unsigned long registered = 0, onLines = 0;
  if (!tnHighestRegistered(*reg, kind, registered) || !tnHighestOnLines(*lines, kind == kTnJobTimesheet, onLines))
    return false;
  unsigned long n = std::max({registered, onLines, highestHeader}) + 1;
  // Another program taking the same number first makes the add fail on the unique key: the next one.
  for (int attempt = 0; attempt < 1000; ++attempt, ++n) {
    db::clear(reg->file());
    if (!db::primeAutoNumber(reg->KEYRECORDID)) return false;
    reg->Kind = std::string(1, kind);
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
    if (!tnTake(kTnTimesheet, stored > 0 ? static_cast<unsigned long>(stored) : 0, n)) return false;
    number = static_cast<long long>(n);
    return true;
  });
  // the key's highest is the batch's: the whole table's is read
  db::setAutoNumberSource("PRTIMHDJ", "KEYBATCHJOBTIMESHEETID", [](const db::Key&, long long, long long& number) {
    unsigned long highest = 0, n = 0;
    if (!tnHighestJobHeader(highest) || !tnTake(kTnJobTimesheet, highest, n)) return false;
    number = static_cast<long long>(n);
    return true;
  });
  return true;
}

namespace {

bool tnHolder(char kind, unsigned long number, TimesheetNumberTaken& taken) {
  TnOwnBuffer<PRNUMBERS_Buffer> reg("PRNUMBERS", "PRNUMT");
  if (!reg.ok()) return false;
  db::clear(reg->file());
  reg->Kind = std::string(1, kind);
  reg->Number = tnNumberText(number);
  if (!db::get(reg->KEYNUMBER)) return false;
  taken.user = reg->UserID.clip();
  taken.session = reg->Session;
  taken.date = reg->Date;
  return true;
}

}  // namespace

bool TimesheetNumberHolder(unsigned long number, TimesheetNumberTaken& taken) { return tnHolder(kTnTimesheet, number, taken); }

bool JobTimesheetNumberHolder(unsigned long number, TimesheetNumberTaken& taken) {
  return tnHolder(kTnJobTimesheet, number, taken);
}

namespace {

char tnKind(bool job) { return job ? kTnJobTimesheet : kTnTimesheet; }

// Places the register at the first row of the kind whose session is `from` or later.
bool tnFirstOfSession(PRNUMBERS_Buffer& reg, char kind, std::uint32_t from) {
  db::clear(reg.file());
  reg.Kind = std::string(1, kind);
  reg.Session = from;
  return db::set(reg.KEYSESSION, reg.KEYSESSION);
}

}  // namespace

bool SessionsHoldingNumbers(bool job, std::vector<std::uint32_t>& sessions) {
  sessions.clear();
  TnOwnBuffer<PRNUMBERS_Buffer> reg("PRNUMBERS", "PRNUMT");
  if (!reg.ok()) return false;
  const char kind = tnKind(job);
  // one read per session: after a session's first row, on from the next session
  for (std::uint32_t from = 1;;) {
    if (!tnFirstOfSession(*reg, kind, from)) return false;
    if (!db::next(reg->file())) return rt::errorCode() == rt::err::RecordNotAvailable;
    if (reg->Kind.clip() != std::string(1, kind)) return true;
    sessions.push_back(std::uint32_t(reg->Session));
    if (reg->Session == UINT32_MAX) return true;
    from = reg->Session + 1;
  }
}

bool NumbersHeldBy(bool job, std::uint32_t session, std::vector<HeldNumber>& numbers) {
  numbers.clear();
  if (session == 0) return true;
  TnOwnBuffer<PRNUMBERS_Buffer> reg("PRNUMBERS", "PRNUMT");
  if (!reg.ok()) return false;
  const char kind = tnKind(job);
  if (!tnFirstOfSession(*reg, kind, session)) return false;
  while (db::next(reg->file())) {
    if (reg->Kind.clip() != std::string(1, kind) || reg->Session != session) return true;
    numbers.push_back({std::strtoul(reg->Number.clip().c_str(), nullptr, 10), reg->UserID.clip(), long(reg->Date)});
  }
  return rt::errorCode() == rt::err::RecordNotAvailable;
}

bool SettleNumbers(bool job, const std::vector<unsigned long>& numbers) {
  if (numbers.empty()) return true;
  TnOwnBuffer<PRNUMBERS_Buffer> reg("PRNUMBERS", "PRNUMT");
  if (!reg.ok()) return false;
  for (unsigned long number : numbers) {
    db::clear(reg->file());
    reg->Kind = std::string(1, tnKind(job));
    reg->Number = tnNumberText(number);
    if (!db::get(reg->KEYNUMBER)) {
      if (rt::errorCode() != rt::err::RecordNotFound) return false;
      continue;
    }
    if (reg->Session == 0) continue;
    reg->Session = 0;
    if (!db::put(reg->file())) return false;
  }
  return true;
}

bool MarkNumbersPosted(bool job, const std::vector<unsigned long>& numbers) {
  if (numbers.empty()) return true;
  TnOwnBuffer<PRNUMBERS_Buffer> reg("PRNUMBERS", "PRNUMT");
  if (!reg.ok()) return false;
  // In the register's order, each run of numbers lying close together (a batch's mostly do) in one
  // walk of the register: the rows of numbers between them are passed over.
  std::vector<unsigned long> sorted(numbers);
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  constexpr unsigned long kRunGap = 64;
  const std::string kind(1, tnKind(job));
  for (std::size_t at = 0; at < sorted.size();) {
    std::size_t end = at + 1;
    while (end < sorted.size() && sorted[end] - sorted[end - 1] <= kRunGap) ++end;
    const std::string last = tnNumberText(sorted[end - 1]);
    db::clear(reg->file());
    reg->Kind = kind;
    reg->Number = tnNumberText(sorted[at]);
    if (!db::set(reg->KEYNUMBER, reg->KEYNUMBER)) return false;
    while (db::next(reg->file())) {
      if (reg->Kind.clip() != kind || !reg->Account.blank() || reg->Number.clip() > last) break;
      const unsigned long number = std::strtoul(reg->Number.clip().c_str(), nullptr, 10);
      if (!std::binary_search(sorted.begin() + static_cast<std::ptrdiff_t>(at),
                              sorted.begin() + static_cast<std::ptrdiff_t>(end), number))
        continue;
      reg->Session = PostedNumbersSession;
      if (!db::put(reg->file())) return false;
    }
    if (rt::errorCode() != 0 && rt::errorCode() != rt::err::RecordNotAvailable) return false;
    at = end;
  }
  return true;
}

bool UnregisteredLinesSought(bool& sought) {
  sought = false;
  TnOwnBuffer<PRNUMBERS_Buffer> reg("PRNUMBERS", "PRNUMT");
  if (!reg.ok()) return false;
  db::clear(reg->file());
  reg->Kind = std::string(1, kTnTimesheet);
  reg->Number = tnNumberText(0);
  if (db::get(reg->KEYNUMBER)) sought = true;
  return sought || rt::errorCode() == rt::err::RecordNotFound;
}

bool MarkUnregisteredLinesSought() {
  TnOwnBuffer<PRNUMBERS_Buffer> reg("PRNUMBERS", "PRNUMT");
  if (!reg.ok()) return false;
  db::clear(reg->file());
  if (!db::primeAutoNumber(reg->KEYRECORDID)) return false;
  reg->Kind = std::string(1, kTnTimesheet);
  reg->Number = tnNumberText(0);
  reg->UserID = USERID.clip();
  reg->Date = rt::today();
  return db::add(reg->file());
}

bool PrimeJobTimesheetHeader() {
  // The row number last: an add whose primed row number another program took meanwhile then moves
  // on to the next, as for any row (a number from the register is never moved on).
  return db::primeAutoNumber(PRTHJ.KEYBATCHJOBTIMESHEETID) && db::primeAutoNumber(PRTHJ.KEYRECORDID);
}

}  // namespace data
