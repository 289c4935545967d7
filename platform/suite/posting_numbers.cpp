#include "platform/suite/posting_numbers.h"

#include <algorithm>
#include <string>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

namespace suite {
namespace {

// The register, open on the calling thread for a scope.
class NumberRegisterOpen {
 public:
  NumberRegisterOpen() : mine_(!PRNUM.file().isOpen()) { ok_ = !mine_ || db::open(PRNUM.file()); }
  ~NumberRegisterOpen() {
    if (mine_ && ok_) {
      rt::ErrorState e = rt::saveError();
      db::close(PRNUM.file());
      rt::restoreError(e);
    }
  }
  NumberRegisterOpen(const NumberRegisterOpen&) = delete;
  NumberRegisterOpen& operator=(const NumberRegisterOpen&) = delete;
  bool ok() const { return ok_; }

 private:
  bool mine_, ok_ = false;
};

long registeredHighestJournal() {
  long highest = 0;
  db::clear(PRNUM.file());
  PRNUM.Kind = "J";
  if (db::set(PRNUM.KEYNUMBER, 1))
    while (db::next(PRNUM.file()) && PRNUM.Kind.clip() == "J") highest = std::max(highest, long(PRNUM.Journal));
  return highest;
}

// A new register row of the kind, account and number (the rest filled by the caller's `more`).
template <class More>
bool registerNumber(const char* kind, const std::string& account, const std::string& number, More more) {
  db::clear(PRNUM.file());
  if (!db::primeAutoNumber(PRNUM.KEYRECORDID)) return false;
  PRNUM.Kind = kind;
  PRNUM.Account = account;
  PRNUM.Number = number;
  PRNUM.UserID = USERID.clip();
  PRNUM.Date = rt::today();
  more();
  return db::add(PRNUM.file());
}

}  // namespace

long reservePostingJournal(long from) {
  const NumberRegisterOpen reg;
  if (!reg.ok()) return 0;
  long journal = std::max({from, registeredHighestJournal() + 1, 1L});
  for (int attempt = 0; attempt < 1000; ++attempt, ++journal) {
    if (registerNumber("J", "", std::to_string(journal), [&] { PRNUM.Journal = static_cast<std::int32_t>(journal); }))
      return journal;
    if (rt::errorCode() != rt::err::DuplicateKey) return 0;  // else taken meanwhile: the next one
  }
  return 0;
}

// The number `number` of the paid transaction in PRTR (a check's, or a voucher's: "DD" and the
// number) registered for the posting `journal`, as registerPaidCheck tells.
static bool registerPaidNumber(const std::string& number, long journal) {
  if (number.empty()) return true;
  const std::string account = number.rfind("DD", 0) == 0 ? DDCASHACCOUNT.clip() : ACCOUNTFIELD.clip();
  const NumberRegisterOpen reg;
  if (!reg.ok()) return false;
  const std::uint16_t employee = PRTR.EmployeeID;
  const long checkDate = PRTR.CheckDate;
  if (registerNumber("C", account, number, [&] {
        PRNUM.EmployeeID = employee;
        PRNUM.CheckDate = checkDate;
        PRNUM.Journal = static_cast<std::int32_t>(journal);
      }))
    return true;
  if (rt::errorCode() != rt::err::DuplicateKey) return false;
  db::clear(PRNUM.file());
  PRNUM.Kind = "C";
  PRNUM.Account = account;
  PRNUM.Number = number;
  if (!db::get(PRNUM.KEYNUMBER)) return false;
  if (PRNUM.Journal == journal && PRNUM.EmployeeID == employee) return true;
  const std::string earlier = "employee " + std::to_string(PRNUM.EmployeeID) + " on " +
                              rt::clip(rt::format(long(PRNUM.CheckDate), "@d2")) + " (journal " +
                              std::to_string(PRNUM.Journal) + ")";
  ui::Message("Check number " + number + " was already paid to " + earlier +
                  ".|No check of this run is posted as paid.",
              "Duplicate Check Number", ui::Icon::Exclamation, ui::Button::Ok);
  rt::setError(rt::err::DuplicateKey,
               rt::errorTextFor(rt::err::DuplicateKey) + " (check number " + number + " was already paid to " + earlier + ")",
               PRNUM.file().name());
  return false;
}

bool registerPaidCheck(long journal) {
  // The check's number, and the number of the voucher of deposits that left net pay for the check.
  for (const std::string& number : {PRTR.CheckNo.clip(), PRTR.VoucherNo.clip()})
    if (!registerPaidNumber(number, journal)) return false;
  return true;
}

}  // namespace suite
