#include "platform/suite/ledger_balance.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/data/tables.h"
#include "platform/gross/setup_once.h"

namespace suite {
namespace {

// Opens the balance tables the caller has not opened, for the length of one call.
struct LedgerBalanceTables : db::OpenTables {
  LedgerBalanceTables() : db::OpenTables({&GLF.file(), &GLBAL.file()}) {}
};

struct LedgerPeriod {
  std::uint16_t number;
  long end;
};

// The fiscal periods, first to last (read once in a posting, which adds none).
std::vector<LedgerPeriod> ledgerPeriods() {
  thread_local std::pair<std::uint64_t, std::vector<LedgerPeriod>> kept{0, {}};
  const std::uint64_t scope = pay::setupReadOnceScope();
  if (scope && kept.first == scope) return kept.second;
  std::vector<LedgerPeriod> out;
  db::clear(GLF.file());
  if (db::set(GLF.KEYFISCALPERIODDOWN))
    while (db::next(GLF.file())) out.push_back({GLF.FiscalPeriod, long(GLF.EndDate)});
  std::sort(out.begin(), out.end(), [](const LedgerPeriod& a, const LedgerPeriod& b) { return a.number < b.number; });
  kept = {scope, out};
  return out;
}

bool ledgerBalanceRow(const std::string& account, std::uint16_t period) {
  db::clear(GLBAL.file());
  GLBAL.Account = account;
  GLBAL.FiscalPeriod = period;
  return db::get(GLBAL.KEYACCOUNTPERIOD);
}

// What a LedgerBalancesOnce keeps: the fiscal periods, and each account's period a line moved, in
// the order first moved, with what the lines add to it.
struct LedgerBalanceMove {
  std::string account;
  std::uint16_t period;
  rt::Decimal amount;
};
struct LedgerBalancesKept {
  bool periodsRead = false;
  std::vector<LedgerPeriod> periods;
  std::vector<LedgerBalanceMove> moves;
  std::map<std::pair<std::string, std::uint16_t>, std::size_t> moveOf;
};
thread_local LedgerBalancesKept* ledgerBalancesKept = nullptr;

}  // namespace

LedgerBalancesOnce::LedgerBalancesOnce() : outer_(ledgerBalancesKept == nullptr) {
  if (outer_) ledgerBalancesKept = new LedgerBalancesKept;
}

LedgerBalancesOnce::~LedgerBalancesOnce() {
  if (!outer_) return;
  delete ledgerBalancesKept;
  ledgerBalancesKept = nullptr;
}

bool LedgerBalancesOnce::write() {
  LedgerBalancesKept* k = ledgerBalancesKept;
  if (!outer_ || !k || k->moves.empty()) return true;
  const LedgerBalanceTables tables;
  // Each account's rows as found: a row a line moved takes what the lines add to its balance; a row
  // made takes it over the balance of the account's row before it (a line moving a period moves every
  // later one, so the rows before a row made are as they were found).
  struct Found {
    GLBAL_Record row;
    db::RowPlace place;
  };
  std::map<std::pair<std::string, std::uint16_t>, Found> found;
  std::map<std::pair<std::string, std::uint16_t>, rt::Decimal> before;  // of each period moved, when made
  std::vector<std::string> accounts;
  for (const LedgerBalanceMove& m : k->moves)
    if (std::find(accounts.begin(), accounts.end(), m.account) == accounts.end()) accounts.push_back(m.account);
  for (const std::string& account : accounts) {
    rt::Decimal carried;
    for (const LedgerPeriod& p : k->periods) {
      if (ledgerBalanceRow(account, p.number)) {
        carried = GLBAL.Balance.value();
        found[{account, p.number}] = {GLBAL.record(), db::rowPlace(GLBAL.file())};
      } else if (rt::errorCode() != rt::err::RecordNotFound) {
        return false;
      } else {
        before[{account, p.number}] = carried;
      }
    }
  }
  for (const LedgerBalanceMove& m : k->moves) {
    if (auto f = found.find({m.account, m.period}); f != found.end()) {
      GLBAL.record() = f->second.row;
      db::holdRow(GLBAL.file(), f->second.place);
      GLBAL.Balance = f->second.row.Balance.value() + m.amount;
      if (!db::put(GLBAL.file())) return false;
      continue;
    }
    db::clear(GLBAL.file());
    if (!db::primeAutoNumber(GLBAL.KEYRECORDID)) return false;
    GLBAL.Account = m.account;
    GLBAL.FiscalPeriod = m.period;
    GLBAL.Balance = before[{m.account, m.period}] + m.amount;
    if (!db::add(GLBAL.file())) return false;
  }
  k->moves.clear();
  k->moveOf.clear();
  return true;
}

bool AddToLedgerBalance(const std::string& account, long date, const rt::Decimal& amount) {
  if (account.empty() || amount.isZero()) return true;
  const LedgerBalanceTables tables;
  if (LedgerBalancesKept* k = ledgerBalancesKept) {
    if (!k->periodsRead) {
      k->periods = ledgerPeriods();
      k->periodsRead = true;
    }
    // the account as its rows hold it
    GLBAL.Account = account;
    const std::string held = GLBAL.Account.clip();
    for (const LedgerPeriod& p : k->periods) {
      if (date > p.end) continue;
      auto [at, fresh] = k->moveOf.try_emplace({held, p.number}, k->moves.size());
      if (fresh) k->moves.push_back({held, p.number, {}});
      k->moves[at->second].amount += amount;
    }
    return true;
  }
  const std::vector<LedgerPeriod> periods = ledgerPeriods();
  rt::Decimal before;  // the balance at the end of the period before, without this line
  for (const LedgerPeriod& p : periods) {
    const bool found = ledgerBalanceRow(account, p.number);
    if (found) before = GLBAL.Balance.value();
    if (date > p.end) continue;
    if (found) {
      GLBAL.Balance = before + amount;
      if (!db::put(GLBAL.file())) return false;
    } else {
      db::clear(GLBAL.file());
      if (!db::primeAutoNumber(GLBAL.KEYRECORDID)) return false;
      GLBAL.Account = account;
      GLBAL.FiscalPeriod = p.number;
      GLBAL.Balance = before + amount;
      if (!db::add(GLBAL.file())) return false;
    }
  }
  return true;
}

rt::Decimal LedgerBalance(const std::string& account) {
  const LedgerBalanceTables tables;
  const std::vector<LedgerPeriod> periods = ledgerPeriods();
  // Periods added after the account's last line have no row yet: its balance carries on from the
  // latest period that has one.
  for (auto p = periods.rbegin(); p != periods.rend(); ++p)
    if (ledgerBalanceRow(account, p->number)) return GLBAL.Balance.value();
  return rt::Decimal();
}

}  // namespace suite
