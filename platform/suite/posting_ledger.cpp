#include "platform/suite/posting_ledger.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/gross/employer.h"
#include "platform/gross/setup_once.h"
#include "platform/rt/decimal.h"
#include "platform/rt/strings.h"
#include "platform/suite/ledger_balance.h"
#include "platform/suite/posting.h"
#include "platform/suite/posting_programs.h"

namespace suite::ledger {
namespace {

using rt::Decimal;

// The tables the ledger of an entry reads and writes, opened for a call when the caller has not.
struct LedgerPostTables : db::OpenTables {
  LedgerPostTables()
      : db::OpenTables({&SYS.file(), &GLM.file(), &GLT.file(), &JCH.file(), &JCC.file(), &JCD.file(), &PRS.file(),
                        &PRD.file(), &PRF.file(), &PRDET.file(), &PRTRD.file(), &PRTF.file(), &PRTD.file(),
                        &PRSP.file(), &PRTP.file()}) {}
};

// Where a line's time is charged: the three columns of the payroll accounts' expense distribution.
enum class LedgerPostTime { Account = 0, Equipment = 1, Job = 2 };

LedgerPostTime ledgerPostTimeOf(const std::string& detailType) {
  if (detailType == "Job") return LedgerPostTime::Job;
  if (detailType == "Equipment") return LedgerPostTime::Equipment;
  return LedgerPostTime::Account;
}

// The employer's accruals in the rows of the expense distribution.
enum LedgerPostAccrual { kLedgerFica, kLedgerUnemployment, kLedgerWorkComp, kLedgerLiability, kLedgerMatch, kLedgerUnion };
constexpr std::array<const char*, 6> kLedgerAccrualNames = {"FICA",      "Unemployment",       "Workers Comp",
                                                            "Liability", "Deduction Matching", "Union"};
constexpr std::array<const char*, 3> kLedgerTimeNames = {"time charged to GL accounts", "time charged to equipment",
                                                         "time charged to jobs"};

// The distribution the company keeps for an accrual and a kind of time (blank: "Distribute"). Union
// has no equipment column: equipment time takes the union distribution of time not on jobs.
std::string ledgerPostDistribution(const SYSTEMS_Record& s, int accrual, LedgerPostTime time) {
  auto c = [](const auto& field) { return field.clip(); };
  switch (time) {
    case LedgerPostTime::Account: {
      const std::array<std::string, 6> v = {c(s.OfficeAccrualsFICA),      c(s.OfficeAccrualsUnemployement),
                                            c(s.OfficeAccrualsWorkComp),  c(s.OfficeAccrualsLiability),
                                            c(s.OfficeAccrualsMatch),     c(s.UnionAccrualsNonJob)};
      return v[accrual];
    }
    case LedgerPostTime::Equipment: {
      const std::array<std::string, 6> v = {c(s.EquipmentAccrualsFICA),     c(s.EquipmentAccrualsUnemployment),
                                            c(s.EquipmentAccrualsWorkComp), c(s.EquipmentAccrualsLiability),
                                            c(s.EquipmentAccrualsMatch),    c(s.UnionAccrualsNonJob)};
      return v[accrual];
    }
    case LedgerPostTime::Job: {
      const std::array<std::string, 6> v = {c(s.FieldAccrualsFICA),     c(s.FieldAccrualsUnemployment),
                                            c(s.FieldAccrualsWorkComp), c(s.FieldAccrualsLiability),
                                            c(s.FieldAccrualsMatch),    c(s.UnionAccruals)};
      return v[accrual];
    }
  }
  return {};
}

// The length of the cost code proper in a distribution text.
std::size_t ledgerPostCostCodeLength() { return static_cast<std::size_t>(::data::costCodeLength()); }

// A job cost code distribution ("code" + cost type letter at COSTCODELEN + 1): its cost type letter, or 0.
char ledgerPostCostType(const std::string& distribution) {
  const std::size_t n = ledgerPostCostCodeLength();
  if (distribution.size() <= n) return 0;
  const char t = distribution[n];
  return std::string("LMSEGB").find(t) != std::string::npos ? t : 0;
}

std::string ledgerPostTrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The company's account for job costs of a cost type (the open jobs' control accounts).
std::string ledgerPostJobCostAccount(const SYSTEMS_Record& s, char type) {
  switch (type) {
    case 'L': return s.LaborCostsOpenJobs.clip();
    case 'M': return s.MaterialCostsOpenJobs.clip();
    case 'S': return s.SubcontractCostsOpenJobs.clip();
    case 'E': return s.EquipmentCostsOpenJobs.clip();
    case 'G': return s.GeneralCostsOpenJobs.clip();
    case 'B': return s.BurdenCostsOpenJobs.clip();
  }
  return {};
}

// The names an entry's ledger uses, each looked up once: the chart's accounts (a company that keeps
// no account at all is not checked), jobs (likewise), a job's cost codes (a job without cost records
// is not checked) and the company's cost codes.
struct LedgerPostNames {
  int chart = -1, jobTable = -1;
  std::string missing;  // the company's missing-accounts account, where blank accounts go
  std::map<std::string, bool> accounts, jobs, jobCodes, costCodes;
  std::map<std::string, std::set<std::string>> jobCostCodes;  // a job's cost codes (the proper part)
  // What entryRefusal found naming nothing missing: a line's time, account, job and cost code, for
  // the company record `cleanFor` (its accounts and distributions).
  std::set<std::tuple<LedgerPostTime, std::string, std::string, std::string>> cleanLines;
  std::optional<SYSTEMS_Record> cleanFor;

  bool account(const std::string& a) {
    if (a.empty() || a == missing) return true;
    if (chart < 0) {
      db::clear(GLM.file());
      chart = db::set(GLM.KEYACCOUNT) && db::next(GLM.file()) ? 1 : 0;
    }
    if (chart == 0) return true;
    auto it = accounts.find(a);
    if (it != accounts.end()) return it->second;
    db::clear(GLM.file());
    GLM.Account = a;
    return accounts[a] = db::get(GLM.KEYACCOUNT);
  }
  bool job(const std::string& j) {
    if (j.empty()) return true;
    if (jobTable < 0) {
      db::clear(JCH.file());
      jobTable = db::set(JCH.KEYJOBID) && db::next(JCH.file()) ? 1 : 0;
    }
    if (jobTable == 0) return true;
    auto it = jobs.find(j);
    if (it != jobs.end()) return it->second;
    db::clear(JCH.file());
    JCH.JobID = j;
    return jobs[j] = db::get(JCH.KEYJOBID);
  }
  bool jobCode(const std::string& j, const std::string& code) {
    if (j.empty() || code.empty()) return true;
    const std::string key = j + "\x1f" + code;
    auto it = jobCodes.find(key);
    if (it != jobCodes.end()) return it->second;
    const std::string proper = ledgerPostTrim(code.substr(0, ledgerPostCostCodeLength()));
    // the job's cost codes, read in one walk of its cost records for all the codes asked of it
    auto codes = jobCostCodes.find(j);
    if (codes == jobCostCodes.end()) {
      codes = jobCostCodes.emplace(j, std::set<std::string>()).first;
      db::clear(JCC.file());
      JCC.JobID = j;
      if (db::set(JCC.KEYJOBCODETYPE, JCC.KEYJOBCODETYPE))
        while (db::next(JCC.file()) && JCC.JobID.clip() == j)
          codes->second.insert(ledgerPostTrim(JCC.CostCode.clip().substr(0, ledgerPostCostCodeLength())));
    }
    return jobCodes[key] = codes->second.empty() || codes->second.count(proper) > 0;
  }
  bool costCode(const std::string& code) {
    auto it = costCodes.find(code);
    if (it != costCodes.end()) return it->second;
    db::clear(JCD.file());
    JCD.CostCode = code;
    return costCodes[code] = db::get(JCD.KEYCOSTCODE);
  }
};

// One line of the entry as the ledger needs it.
struct LedgerPostLine {
  LedgerPostTime time = LedgerPostTime::Account;
  std::string account, job, costCode;
  Decimal gross, premium, taxableFringes;
  std::array<Decimal, 6> accrued;  // by LedgerPostAccrual, as the line figured them
  std::string unempState, wcState, lbState;
  Decimal sutaAccrued, wcEmplr, addWcEmplr, lbEmplr;
  // What the line bore of the check's figures that are shared over its lines: its hours, its
  // employer's union fringes, its tier I and disability wages; and its share of the employer's
  // disability insurance.
  Decimal hours, fringes, tierOneWages, disabilityWages, disability;
};

// `total` over the lines by what each bore of it (`weight`), by gross where no line bore any; the
// shares add up to `total`.
std::vector<Decimal> ledgerPostShares(const Decimal& total, const std::vector<LedgerPostLine>& lines,
                                      Decimal LedgerPostLine::*weight) {
  std::vector<Decimal> weights;
  bool any = false;
  for (const LedgerPostLine& l : lines) {
    weights.push_back(l.*weight);
    any = any || (l.*weight).sign() > 0;
  }
  if (!any)
    for (std::size_t i = 0; i < lines.size(); ++i) weights[i] = lines[i].gross;
  return suite::pay::splitByWeights(total, weights);
}

// The account a line's wages are charged to: its own account (G/L account time; equipment time
// without one takes the company's equipment cost account), a job's labor cost account, or, for job
// time on the company's vacation, sick or pension pay cost code, that pay's own account when the
// company names it. Blank: the company's missing-accounts account.
std::string ledgerPostWageAccount(const SYSTEMS_Record& s, const LedgerPostLine& l) {
  std::string a;
  if (l.time == LedgerPostTime::Account) {
    a = l.account;
  } else if (l.time == LedgerPostTime::Equipment) {
    a = l.account.empty() ? s.EquipmentCostsOpenJobs.clip() : l.account;
  } else {
    a = s.LaborCostsOpenJobs.clip();
    const std::string proper = ledgerPostTrim(l.costCode.substr(0, ledgerPostCostCodeLength()));
    const std::array<std::pair<std::string, std::string>, 3> special = {
        std::pair{s.VacationPayCostCode.clip(), s.VacationPay.clip()},
        std::pair{s.SickPayCostCode.clip(), s.SickPay.clip()},
        std::pair{s.PensionPayCostCode.clip(), s.PensionPay.clip()}};
    for (const auto& [code, account] : special)
      if (!proper.empty() && !code.empty() && !account.empty() &&
          ledgerPostTrim(code.substr(0, ledgerPostCostCodeLength())) == proper)
        a = account;
  }
  return a.empty() ? s.MissingAccounts.clip() : a;
}

// A named thing that does not exist, in words; blank when it does.
std::string ledgerPostMissing(LedgerPostNames& names, const std::string& account, const std::string& what) {
  if (names.account(account)) return {};
  return "the account " + account + " of " + what + ", which is not in the chart of accounts";
}

// Where an accrual of a line is charged: the line's wage account ("Distribute" or blank), a G/L
// account, or for job time a cost code and type (the company's job cost account of that type). Sets
// `refusal` when the distribution names what does not exist.
std::string ledgerPostAccrualAccount(const SYSTEMS_Record& s, LedgerPostNames& names, const LedgerPostLine& l,
                                     const std::string& wageAccount, int accrual, std::string& refusal) {
  const std::string d = ledgerPostDistribution(s, accrual, l.time);
  if (d.empty() || d == "Distribute") return wageAccount;
  // the words are made only for a refusal
  const auto where = [&] {
    return std::string("the expense distribution (") + kLedgerAccrualNames[accrual] + ", " +
           kLedgerTimeNames[static_cast<int>(l.time)] + ")";
  };
  if (l.time == LedgerPostTime::Job) {
    if (const char type = ledgerPostCostType(d)) {
      const std::string code = ledgerPostTrim(d.substr(0, ledgerPostCostCodeLength()));
      if (!names.costCode(code)) {
        refusal = "the cost code " + code + " of " + where() + ", which does not exist";
        return {};
      }
      std::string a = ledgerPostJobCostAccount(s, type);
      if (a.empty()) a = s.MissingAccounts.clip();
      if (refusal.empty() && !names.account(a)) refusal = ledgerPostMissing(names, a, where());
      return a;
    }
  }
  if (refusal.empty() && !names.account(d)) refusal = ledgerPostMissing(names, d, where());
  return d;
}

// What a line names that does not exist (its account, job, the job's cost code), and the accounts
// its wages and accruals are charged to; blank when everything exists.
std::string ledgerPostLineRefusal(const SYSTEMS_Record& s, LedgerPostNames& names, const LedgerPostLine& l,
                                  std::string& wageAccount, std::array<std::string, 6>& accrualAccounts) {
  if (l.time == LedgerPostTime::Job) {
    if (!names.job(l.job)) return "the job " + l.job + " of a line, which does not exist";
    if (!names.jobCode(l.job, l.costCode))
      return "the cost code " + ledgerPostTrim(l.costCode) + " of job " + l.job + " on a line, which does not exist";
  }
  wageAccount = ledgerPostWageAccount(s, l);
  std::string refusal =
      ledgerPostMissing(names, wageAccount, l.time == LedgerPostTime::Account ? "a line" : "the wages of a line");
  if (!refusal.empty()) return refusal;
  for (int a = 0; a < 6; ++a) {
    accrualAccounts[a] = ledgerPostAccrualAccount(s, names, l, wageAccount, a, refusal);
    if (!refusal.empty()) return refusal;
  }
  return {};
}

// The company record (the first SYSTEMS row).
SYSTEMS_Record ledgerPostCompany() {
  pay::readCompanyRecord();
  return SYS.record();
}

// A state's setup row, read once per entry.
struct LedgerPostStates {
  std::map<std::string, PRSTATE_Record> rows;
  const PRSTATE_Record* get(const std::string& state) {
    if (state.empty()) return nullptr;
    auto it = rows.find(state);
    if (it == rows.end()) {
      db::clear(PRS.file());
      PRS.StateID = state;
      if (!db::get(PRS.KEYSTATEID)) return nullptr;
      it = rows.emplace(state, PRS.record()).first;
    }
    return &it->second;
  }
};

// The match account of a deduction and the account of a fringe, each read once.
struct LedgerPostAccounts {
  struct Match {
    std::string account;
    bool perHour = false;  // an amount per hour: its match is borne by the lines' hours
  };
  std::map<std::uint16_t, Match> matches;
  std::map<std::uint32_t, std::string> fringes;
  const Match& match(std::uint16_t number) {
    auto it = matches.find(number);
    if (it != matches.end()) return it->second;
    db::clear(PRD.file());
    PRD.DedNumber = number;
    Match m;
    if (db::get(PRD.KEYDEDNUMBER)) {
      m.account = PRD.MatchGLAccount.clip();
      m.perHour = rt::upper(PRD.Type.clip()) == "AMOUNT PER HOUR";
    }
    return matches.emplace(number, m).first->second;
  }
  const std::string& fringe(std::uint32_t id) {
    auto it = fringes.find(id);
    if (it != fringes.end()) return it->second;
    db::clear(PRF.file());
    PRF.FringeID = id;
    return fringes.emplace(id, db::get(PRF.KEYFRINGEID) ? PRF.Account.clip() : std::string()).first->second;
  }
};

// What postEntry looks up: for one entry, or for every entry of a posting while a LookupsOnce lives.
struct LedgerPostLookups {
  LedgerPostNames names;
  LedgerPostStates states;
  LedgerPostAccounts accounts;
};

LedgerPostLookups*& ledgerPostLookupsKept() {
  thread_local LedgerPostLookups* kept = nullptr;
  return kept;
}

// The ledger lines an entry writes, summed by account and text in the order first met.
struct LedgerPostSums {
  struct Sum {
    std::string account, text;
    Decimal amount;
  };
  std::vector<Sum> sums;  // in the order first met (an entry has a few dozen)
  void add(const std::string& account, const std::string& text, const Decimal& amount) {
    if (amount.isZero()) return;
    for (Sum& s : sums)
      if (s.account == account && s.text == text) {
        s.amount += amount;
        return;
      }
    sums.push_back({account, text, amount});
  }
};

}  // namespace

bool postEntry(long journal, std::string& refusal, const WrittenRows* written) {
  refusal.clear();
  const LedgerPostTables tables;
  const PRTRANS_Record tr = PRTR.record();
  const std::int32_t transId = tr.TransID;
  const SYSTEMS_Record company = ledgerPostCompany();
  LedgerPostLookups own;
  LedgerPostLookups& lookups = ledgerPostLookupsKept() ? *ledgerPostLookupsKept() : own;
  LedgerPostNames& names = lookups.names;
  names.missing = company.MissingAccounts.clip();
  LedgerPostStates& states = lookups.states;

  // The transaction's lines (deduction lines carry no wages).
  std::vector<LedgerPostLine> lines;
  const auto line = [&lines] {
    if (PRDET.RecordType == 5) return;
    LedgerPostLine l;
    l.time = ledgerPostTimeOf(PRDET.DetailType.clip());
    l.account = PRDET.GLAccount.clip();
    l.job = PRDET.JobID.clip();
    l.costCode = PRDET.CostCode.clip();
    l.gross = PRDET.Amount.value();
    l.taxableFringes = PRDET.TaxableFRTotal.value();
    l.premium = PRDET.PremiumEarnings.value();
    l.accrued[kLedgerFica] = PRDET.SSAccrual.value() + PRDET.MCAccrual.value();
    l.accrued[kLedgerUnemployment] = PRDET.FedUnempAccr.value() + PRDET.StateUnempAccr.value();
    l.accrued[kLedgerWorkComp] = PRDET.WCEmplr.value() + PRDET.AddWCEmplr.value();
    l.accrued[kLedgerLiability] = PRDET.LBEmplr.value();
    l.unempState = PRDET.UnempState.clip();
    l.wcState = PRDET.WCState.clip();
    l.lbState = PRDET.LBState.clip();
    l.sutaAccrued = PRDET.StateUnempAccr.value();
    l.wcEmplr = PRDET.WCEmplr.value();
    l.addWcEmplr = PRDET.AddWCEmplr.value();
    l.lbEmplr = PRDET.LBEmplr.value();
    l.hours = PRDET.RegHours.value() + PRDET.OvtHours.value() + PRDET.PremiumHours.value();
    l.fringes = PRDET.FRTotal.value();
    l.tierOneWages = PRDET.SSWages.value();
    l.disabilityWages = PRDET.SDIGross.value();
    lines.push_back(l);
  };
  if (written) {
    for (const PRDETAIL_Record& row : written->detail) {
      PRDET.record() = row;
      line();
    }
  } else {
    db::clear(PRDET.file());
    PRDET.TransID = transId;
    if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
      while (db::next(PRDET.file()) && PRDET.TransID == transId) line();
  }
  // A transaction without lines charges its wages as time on no account (the missing-accounts account).
  if (lines.empty()) lines.push_back(LedgerPostLine{});
  // The line taking what the lines do not place (rounding of the transaction's figures): the largest.
  std::size_t main = 0;
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (lines[i].gross > lines[main].gross) main = i;

  // The deduction matching and employer accruals of the transaction, and its employer-paid fringes.
  LedgerPostSums credits;
  Decimal matched, unionAccrued, cashFringes;
  {
    struct DedRow {
      std::uint16_t number;
      Decimal amount;
      bool perHour = false;  // an amount per hour: borne by the lines' hours
    };
    std::vector<DedRow> rows;
    const auto deduction = [&rows] {
      const Decimal amount = PRTRD.Accrual ? PRTRD.Amount.value() : PRTRD.MatchAmount.value();
      if (!amount.isZero()) rows.push_back({static_cast<std::uint16_t>(PRTRD.DedNumber), amount});
    };
    if (written) {
      for (const PRTDED_Record& row : written->deductions) {
        PRTRD.record() = row;
        deduction();
      }
    } else {
      db::clear(PRTRD.file());
      PRTRD.TransID = transId;
      if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
        while (db::next(PRTRD.file()) && PRTRD.TransID == transId) deduction();
    }
    for (DedRow& r : rows) {
      const LedgerPostAccounts::Match& match = lookups.accounts.match(r.number);
      const std::string account = match.account;
      r.perHour = match.perHour;
      credits.add(account.empty() ? company.MissingAccounts.clip() : account, "Deduction Matching", -r.amount);
      matched += r.amount;
      // Each deduction's match is borne as the deduction is figured: one per hour by the lines'
      // hours, any other by the lines' gross (a percent of it, or an amount of the check's pay).
      const std::vector<Decimal> shares =
          ledgerPostShares(r.amount, lines, r.perHour ? &LedgerPostLine::hours : &LedgerPostLine::gross);
      for (std::size_t i = 0; i < lines.size(); ++i) lines[i].accrued[kLedgerMatch] += shares[i];
    }
    struct FringeRow {
      std::uint32_t fringe;
      Decimal amount;
    };
    std::vector<FringeRow> fringes;
    const auto fringe = [&fringes, &cashFringes] {
      if (PRTF.PaidBy.clip() != "Employer" || PRTF.Amount.value().isZero()) return;
      // Every employer's fringe is a union cost. A taxable one goes through the check and is taken
      // back to its fund, as a non-taxable one is paid to it; a non-taxable one paid to the
      // employee in cash is paid by the check: wages payable's.
      if (PRTF.PaidToEmployee != 0 && PRTF.Taxable == 0) cashFringes += PRTF.Amount.value();
      else fringes.push_back({static_cast<std::uint32_t>(PRTF.FringeID), PRTF.Amount.value()});
    };
    if (written) {
      for (const PRTFRNG_Record& row : written->fringes) {
        PRTF.record() = row;
        fringe();
      }
    } else {
      db::clear(PRTF.file());
      PRTF.TransID = transId;
      if (db::set(PRTF.KEYTRANSID, PRTF.KEYTRANSID))
        while (db::next(PRTF.file()) && PRTF.TransID == transId) fringe();
    }
    unionAccrued += cashFringes;
    for (const FringeRow& f : fringes) {
      const std::string account = lookups.accounts.fringe(f.fringe);
      credits.add(account.empty() ? company.MissingAccounts.clip() : account, "Union", -f.amount);
      unionAccrued += f.amount;
    }
  }

  // Each accrual's total as the transaction keeps it; the lines' own figures, what they leave to the
  // main line, and the figures of the whole check shared by what each line bore of them.
  std::array<Decimal, 6> totals;
  totals[kLedgerFica] = tr.SSAccrued.value() + tr.MCAccrued.value() + tr.T2Accrued.value();
  totals[kLedgerUnemployment] = tr.FedUnemp.value() + tr.StateUnempAccr.value();
  totals[kLedgerWorkComp] = tr.WCAccrued.value();
  totals[kLedgerLiability] = tr.LiabAccrued.value();
  totals[kLedgerMatch] = matched;
  totals[kLedgerUnion] = unionAccrued;
  Decimal lineGross;
  for (const LedgerPostLine& l : lines) lineGross += l.gross;
  // The employer's shares of the insurance programs that name an expense account of their own go to it;
  // the others (and a check's disability from before the programs) the lines bear.
  const std::vector<ProgramShare> programExpenses = programSharesOfCheck(true, true, written ? &written->programs : nullptr);
  Decimal ownExpenses;
  for (const ProgramShare& p : programExpenses) ownExpenses += p.amount;
  // Union by each line's employer fringes (its hours on its wage table); railroad tax by the lines'
  // tier I wages, as the employer's Social Security is; disability by the lines' disability wages.
  {
    const std::vector<Decimal> unionShares = ledgerPostShares(unionAccrued, lines, &LedgerPostLine::fringes);
    const std::vector<Decimal> tierTwo = ledgerPostShares(tr.T2Accrued.value(), lines, &LedgerPostLine::tierOneWages);
    const std::vector<Decimal> disability =
        ledgerPostShares(tr.SDIAccrued.value() - ownExpenses, lines, &LedgerPostLine::disabilityWages);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      lines[i].accrued[kLedgerUnion] = unionShares[i];
      lines[i].accrued[kLedgerFica] += tierTwo[i];
      lines[i].disability = disability[i];
    }
  }
  for (int a = 0; a < 6; ++a) {
    Decimal placed;
    for (const LedgerPostLine& l : lines) placed += l.accrued[a];
    lines[main].accrued[a] += totals[a] - placed;
  }
  // The taxable fringes are in the gross for the taxes but paid to their funds, not to the employee:
  // their expense and liability are the union accrual's, so the wages charged leave them out. The
  // check pays out its non-taxable pay beside the gross (the lines that carry it, and the cash
  // fringes, which the union accrual charges): wages payable is credited with all it pays.
  const Decimal wages = tr.GrossPay.value() - tr.TXFringes.value() + tr.NonTaxPay.value();
  const Decimal linesPay = wages - cashFringes;
  if (!tr.TXFringes.value().isZero() && lineGross == tr.GrossPay.value() + tr.NonTaxPay.value() - cashFringes)
    for (LedgerPostLine& l : lines) l.gross -= l.taxableFringes;
  Decimal charged;
  for (const LedgerPostLine& l : lines) charged += l.gross;
  lines[main].gross += linesPay - charged;

  // The debits: wages (premium pay to its own account where the company names one) and accruals.
  LedgerPostSums debits;
  const std::string premiumAccount = company.PremiumEarnings.clip() == "Distribute" ? std::string()
                                                                                     : company.PremiumEarnings.clip();
  if (!premiumAccount.empty()) {
    refusal = ledgerPostMissing(names, premiumAccount, "the premium pay");
    if (!refusal.empty()) return false;
  }
  const std::string employee = "employee " + std::to_string(static_cast<unsigned>(tr.EmployeeID));
  for (const LedgerPostLine& l : lines) {
    std::string wageAccount;
    std::array<std::string, 6> accrualAccounts;
    refusal = ledgerPostLineRefusal(company, names, l, wageAccount, accrualAccounts);
    if (!refusal.empty()) return false;
    const Decimal premium = premiumAccount.empty() ? Decimal() : l.premium;
    debits.add(wageAccount, "Wages, " + employee, l.gross - premium);
    debits.add(premiumAccount, "Premium Pay, " + employee, premium);
    for (int a = 0; a < 6; ++a)
      debits.add(accrualAccounts[a], std::string(kLedgerAccrualNames[a]) + " accrued, " + employee, l.accrued[a]);
    // The employer's disability insurance is a state insurance on wages, as unemployment is: the
    // unemployment row of the distribution charges it.
    debits.add(accrualAccounts[kLedgerUnemployment], "Disability accrued, " + employee, l.disability);
  }
  for (const ProgramShare& p : programExpenses) {
    if (!names.account(p.account)) {
      refusal = ledgerPostMissing(names, p.account, "the insurance program " + p.code + "'s expense");
      return false;
    }
    debits.add(p.account, p.code + " accrued, " + employee, p.amount);
  }

  // The credits: wages payable with the gross; each accrual to its liability account.
  credits.add(company.WagesPayable.clip(), "Wages, " + employee, -wages);
  credits.add(company.SSAccrual.clip(), "Social Security accrued", -tr.SSAccrued.value());
  credits.add(company.MCAccrual.clip(), "Medicare accrued", -tr.MCAccrued.value());
  credits.add(company.T2Accrual.clip(), "Tier II accrued", -tr.T2Accrued.value());
  credits.add(company.FedUnempAcct.clip(), "FUTA accrued", -tr.FedUnemp.value());
  const PRSTATE_Record* home = states.get(tr.TaxState.clip());
  std::array<Decimal, 3> placed;  // unemployment, workers compensation, liability placed by the lines' states
  for (const LedgerPostLine& l : lines) {
    const PRSTATE_Record* u = states.get(l.unempState.empty() ? tr.TaxState.clip() : l.unempState);
    const PRSTATE_Record* w = states.get(l.wcState.empty() ? tr.TaxState.clip() : l.wcState);
    const PRSTATE_Record* b = states.get(l.lbState.empty() ? tr.TaxState.clip() : l.lbState);
    credits.add(u ? u->UnempEmployerAcct.clip() : std::string(), "SUTA accrued", -l.sutaAccrued);
    credits.add(w ? w->WCEmployerAcct.clip() : std::string(), "Workers Comp accrued", -l.wcEmplr);
    credits.add(w ? (w->AddWCEmployerAcct.clip().empty() ? w->WCEmployerAcct.clip() : w->AddWCEmployerAcct.clip())
                  : std::string(),
                "Workers Comp accrued", -l.addWcEmplr);
    credits.add(b ? b->LBEmployerAcct.clip() : std::string(), "Liability accrued", -l.lbEmplr);
    placed[0] += l.sutaAccrued;
    placed[1] += l.wcEmplr + l.addWcEmplr;
    placed[2] += l.lbEmplr;
  }
  credits.add(home ? home->UnempEmployerAcct.clip() : std::string(), "SUTA accrued",
              -(tr.StateUnempAccr.value() - placed[0]));
  credits.add(home ? home->WCEmployerAcct.clip() : std::string(), "Workers Comp accrued",
              -(tr.WCAccrued.value() - placed[1]));
  credits.add(home ? home->LBEmployerAcct.clip() : std::string(), "Liability accrued",
              -(tr.LiabAccrued.value() - placed[2]));
  // The employer's share of each insurance program to its account, beside the employee's; what the
  // programs do not place to the tax state's disability account.
  Decimal programsPlaced;
  for (const ProgramShare& p : programSharesOfCheck(true, false, written ? &written->programs : nullptr)) {
    credits.add(p.account, p.code + " accrued", -p.amount);
    programsPlaced += p.amount;
  }
  credits.add(home ? home->SDIAccount.clip() : std::string(), "SDI accrued", -(tr.SDIAccrued.value() - programsPlaced));

  // Blank accounts go to the company's missing-accounts account, as the paycheck run's lines do.
  const std::string missing = company.MissingAccounts.clip();
  const long date = long(tr.CheckDate) ? long(tr.CheckDate) : long(tr.PeriodEndDate) ? long(tr.PeriodEndDate) : long(GLOBALDATE);
  std::map<std::string, Decimal> balances;  // each account's balance moves once for the entry
  for (LedgerPostSums* sums : {&debits, &credits})
    for (const LedgerPostSums::Sum& sum : sums->sums) {
      const Decimal& amount = sum.amount;
      if (amount.isZero()) continue;
      const std::string account = sum.account.empty() ? missing : sum.account;
      db::clear(GLT.file());
      if (!db::primeAutoNumber(GLT.KEYRECORDID)) return false;
      GLT.Account = account;
      GLT.Date = date;
      GLT.Amount = amount;
      GLT.Description = sum.text.substr(0, 60);
      GLT.CheckNo = tr.CheckNo.clip();
      GLT.JournalNo = journal;
      GLT.Source = "PR";
      GLT.EmployeeID = tr.EmployeeID;
      GLT.PRTransID = transId;
      if (!db::add(GLT.file())) return false;
      balances[account] += amount;
    }
  for (const auto& [account, amount] : balances)
    if (!suite::AddToLedgerBalance(account, date, amount)) return false;
  PRTR.record() = tr;
  return true;
}

bool reverseEntries(const std::vector<long>& transIds, const std::vector<std::string>& checksReversed, long journal,
                    long date) {
  const LedgerPostTables tables;
  struct Line {
    std::string account, text, check;
    Decimal amount;
    std::uint32_t employee;
    std::int32_t transId;
  };
  for (long id : transIds) {
    std::vector<Line> lines;
    bool reversed = false;  // a void of this transaction's lines already posted
    db::clear(GLT.file());
    GLT.PRTransID = static_cast<std::int32_t>(id);
    if (db::set(GLT.KEYPRTRANSID, GLT.KEYPRTRANSID))
      while (db::next(GLT.file()) && long(GLT.PRTransID) == id) {
        if (GLT.Source.clip() != "PR" || GLT.Amount.value().isZero()) continue;
        const std::string check = GLT.CheckNo.clip();
        if (std::find(checksReversed.begin(), checksReversed.end(), check) != checksReversed.end()) continue;
        if (GLT.Description.clip().rfind("Void ", 0) == 0) {
          reversed = true;
          continue;
        }
        if (GLT.JournalNo.value().toInt() == journal) continue;
        lines.push_back({GLT.Account.clip(), GLT.Description.clip(), check, GLT.Amount.value(),
                         static_cast<std::uint32_t>(GLT.EmployeeID), static_cast<std::int32_t>(GLT.PRTransID)});
      }
    if (reversed) continue;
    for (const Line& l : lines) {
      db::clear(GLT.file());
      if (!db::primeAutoNumber(GLT.KEYRECORDID)) return false;
      GLT.Account = l.account;
      GLT.Date = date;
      GLT.Amount = -l.amount;
      GLT.Description = ("Void " + l.text).substr(0, 60);
      GLT.CheckNo = l.check;
      GLT.JournalNo = journal;
      GLT.Source = "PR";
      GLT.EmployeeID = l.employee;
      GLT.PRTransID = l.transId;
      if (!db::add(GLT.file()) || !suite::AddToLedgerBalance(l.account, date, -l.amount)) return false;
    }
  }
  return true;
}

std::string entryRefusal() {
  const LedgerPostTables tables;
  const PRTIMHD_Record entry = PRTH.record();
  const SYSTEMS_Record kept = SYS.record();
  const SYSTEMS_Record company = ledgerPostCompany();
  SYS.record() = kept;
  // Each name looked up once for every entry asked while a LookupsOnce lives (a listing of batches).
  LedgerPostNames own;
  LedgerPostNames& names = ledgerPostLookupsKept() ? ledgerPostLookupsKept()->names : own;
  names.missing = company.MissingAccounts.clip();
  std::string refusal;
  const std::string premium = company.PremiumEarnings.clip();
  if (premium != "Distribute") refusal = ledgerPostMissing(names, premium, "the premium pay");
  // The entry's lines in order (read once for this and the tax setup's look while an EntryLinesOnce
  // lives); a line naming what a line before it named (in this entry, or in an entry before it while
  // a LookupsOnce lives) names nothing new.
  if (!names.cleanFor || std::memcmp(&*names.cleanFor, &company, sizeof company) != 0) {
    names.cleanLines.clear();
    names.cleanFor = company;
  }
  LedgerPostLine l;
  std::tuple<LedgerPostTime, std::string, std::string, std::string> named;
  for (const PRTIMDET_Record& row : suite::entryLines()) {
    if (!refusal.empty()) break;
    if (row.RecordType == 5) continue;
    std::get<0>(named) = ledgerPostTimeOf(row.DetailType.clip());
    std::get<1>(named) = row.GLAccount.clip();
    std::get<2>(named) = row.JobID.clip();
    std::get<3>(named) = row.CostCode.clip();
    if (names.cleanLines.count(named)) continue;
    l.time = std::get<0>(named);
    l.account = std::get<1>(named);
    l.job = std::get<2>(named);
    l.costCode = std::get<3>(named);
    std::string wageAccount;
    std::array<std::string, 6> accrualAccounts;
    refusal = ledgerPostLineRefusal(company, names, l, wageAccount, accrualAccounts);
    if (refusal.empty()) names.cleanLines.insert(named);
  }
  PRTH.record() = entry;
  return refusal;
}

struct TablesOpen::Impl {
  LedgerPostTables tables;
};

TablesOpen::TablesOpen() : impl_(std::make_unique<Impl>()) {}
TablesOpen::~TablesOpen() = default;

LookupsOnce::LookupsOnce() : outer_(ledgerPostLookupsKept() == nullptr) {
  if (outer_) ledgerPostLookupsKept() = new LedgerPostLookups;
}

LookupsOnce::~LookupsOnce() {
  if (!outer_) return;
  delete ledgerPostLookupsKept();
  ledgerPostLookupsKept() = nullptr;
}

}  // namespace suite::ledger
