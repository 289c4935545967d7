// The check-print record builder: the job frame (tables, clearing, company lines, modes) and the
// steps that finish every check (deduction and fringe slots, pay lines, check type, bank lines,
// messages, the MICR line, the row and its history copy), and the alignment test check.
#include "cvnpr/checks/check_print.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/frame/amount_in_words.h"
#include "cvnpr/frame/warnings.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/strings.h"
#include "platform/suite/french_words.h"
#include "platform/ui/message.h"

namespace cvnpr {

PaycheckRunState& PaycheckRun() {
  static PaycheckRunState state;
  return state;
}

void TakeBankCheckFormat(PaycheckRunState& run) {
  GLBK.Account = ACCOUNTFIELD.clip();
  if (db::get(GLBK.KEYACCOUNT) && GLBK.CheckFormat.clip() != "Default") {
    run.CheckFormat = GLBK.CheckFormat.clip();
    run.CheckFormFile = GLBK.CheckFormFile.clip();
  } else {
    run.CheckFormat = SYS.CheckFormat.clip();
    run.CheckFormFile = SYS.CheckFormFile.clip();
  }
}

namespace checkprint {
namespace {

using rt::Decimal;
using Row = PRCPRINT_Record;

#define CVN_CHECK_SLOTS(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12)
#define CVN_CHECK_MEMBER(name) &Row::name,
#define CVN_CHECK_DEDWTD(i) CVN_CHECK_MEMBER(Deduction##i##WTD)
#define CVN_CHECK_DEDYTD(i) CVN_CHECK_MEMBER(Deduction##i##YTD)
#define CVN_CHECK_DEDNAME(i) CVN_CHECK_MEMBER(DeductionName##i)
#define CVN_CHECK_HOURS(i) CVN_CHECK_MEMBER(Hours##i)
#define CVN_CHECK_RATE(i) CVN_CHECK_MEMBER(Rate##i)
#define CVN_CHECK_PAY(i) CVN_CHECK_MEMBER(Pay##i)
#define CVN_CHECK_RATEDEF(i) CVN_CHECK_MEMBER(RateDefinition##i)
#define CVN_CHECK_FRNAME(i) CVN_CHECK_MEMBER(Fringe##i##Name)
#define CVN_CHECK_FRWTD(i) CVN_CHECK_MEMBER(Fringe##i##WTD)
#define CVN_CHECK_FRYTD(i) CVN_CHECK_MEMBER(Fringe##i##YTD)

template <class T>
using Slots = T Row::* const[12];
const Slots<decltype(Row::Deduction1WTD)> kDedWTD = {CVN_CHECK_SLOTS(CVN_CHECK_DEDWTD)};
const Slots<decltype(Row::Deduction1YTD)> kDedYTD = {CVN_CHECK_SLOTS(CVN_CHECK_DEDYTD)};
const Slots<decltype(Row::DeductionName1)> kDedName = {CVN_CHECK_SLOTS(CVN_CHECK_DEDNAME)};
const Slots<decltype(Row::Hours1)> kHours = {CVN_CHECK_SLOTS(CVN_CHECK_HOURS)};
const Slots<decltype(Row::Rate1)> kRate = {CVN_CHECK_SLOTS(CVN_CHECK_RATE)};
const Slots<decltype(Row::Pay1)> kPay = {CVN_CHECK_SLOTS(CVN_CHECK_PAY)};
const Slots<decltype(Row::RateDefinition1)> kRateDef = {CVN_CHECK_SLOTS(CVN_CHECK_RATEDEF)};
const Slots<decltype(Row::Fringe1Name)> kFrName = {CVN_CHECK_SLOTS(CVN_CHECK_FRNAME)};
const Slots<decltype(Row::Fringe1WTD)> kFrWTD = {CVN_CHECK_SLOTS(CVN_CHECK_FRWTD)};
const Slots<decltype(Row::Fringe1YTD)> kFrYTD = {CVN_CHECK_SLOTS(CVN_CHECK_FRYTD)};

const char* const kTotalsText = "------------------------TOTALS------------------------";

void checkRecordError(const char* suffix) { ShowRecordWriteError(suffix); }

// Step 0: the state tax of each state other than the tax state is a stub entry of its own, "NY Tax"
// (numbered from 10 by the states' codes, after the state items 1 to 4), out of the state line; the
// entry's current amount is counted in the totals with the slots (step 1), so it leaves them here.
void splitStubStates(CheckWork& w) {
  std::vector<checkprint::StateTaxEntry> others;
  for (const checkprint::StateTaxEntry& s : w.states)
    if (s.state != w.taxState && (!s.wtd.isZero() || !s.ytd.isZero())) others.push_back(s);
  std::sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a.state < b.state; });
  int id = 10;
  for (const checkprint::StateTaxEntry& s : others) {
    w.DQ.push_back({"P", id++, s.state + " Tax", s.wtd, s.ytd});
    w.stateWTD -= s.wtd;
    w.stateYTD -= s.ytd + s.wtd;
    w.totalDedWTD -= s.wtd;
    w.totalDedYTD -= s.wtd;
  }
}

// Step 0 too: the employee's state unemployment withheld is one stub entry "Unemp" (2) where one state
// holds it, or one "NJ UI" a state (within the stub's six characters; 2, then 5 to 9 by the states'
// codes, the last holding any further) where the check and its year hold several; what no state names
// (a line of before its state was kept) goes with the first.
void splitStubUnemployment(CheckWork& w) {
  std::vector<checkprint::StateTaxEntry> states;
  checkprint::StateTaxEntry unnamed;
  for (const checkprint::StateTaxEntry& u : w.unemployment) {
    if (u.wtd.isZero() && u.ytd.isZero()) continue;
    if (u.state.empty()) {
      unnamed.wtd += u.wtd;
      unnamed.ytd += u.ytd;
    } else {
      states.push_back(u);
    }
  }
  std::sort(states.begin(), states.end(), [](const auto& a, const auto& b) { return a.state < b.state; });
  if (states.empty() && (!unnamed.wtd.isZero() || !unnamed.ytd.isZero())) states.push_back(unnamed);
  else if (!states.empty()) {
    states.front().wtd += unnamed.wtd;
    states.front().ytd += unnamed.ytd;
  }
  for (std::size_t i = 0; i < states.size(); ++i) {
    const checkprint::StateTaxEntry& u = states[i];
    const int id = i == 0 ? 2 : static_cast<int>(std::min<std::size_t>(i + 4, 9));
    const std::string name = states.size() == 1 ? std::string("Unemp") : u.state + " UI";
    auto found = std::find_if(w.DQ.begin(), w.DQ.end(), [&](const DeductionEntry& d) { return d.type == "P" && d.id == id; });
    if (found == w.DQ.end()) {
      w.DQ.push_back({"P", id, name, u.wtd, u.ytd});
    } else {
      found->wtd += u.wtd;
      found->ytd += u.ytd;
    }
  }
  w.unemployment.clear();
}

// Byte strings by key for the length of a job, kept in a scratch file rather than in memory: a job
// of thousands of checks holds only where each one is. With `orMemory` what the file cannot take is
// kept in memory instead; without it, it is not kept (put answers false).
template <class Key>
class KeptBytes {
 public:
  bool put(Key key, std::string_view bytes, bool orMemory) {
    const rt::ErrorState kept = rt::saveError();
    const long long at = file_.append(bytes);
    rt::restoreError(kept);
    if (at >= 0) {
      at_[key] = {at, bytes.size()};
      memory_.erase(key);
      return true;
    }
    at_.erase(key);
    if (!orMemory) return false;
    memory_[key] = std::string(bytes);
    return true;
  }
  bool get(Key key, std::string& out) const {
    if (const auto m = memory_.find(key); m != memory_.end()) {
      out = m->second;
      return true;
    }
    const auto it = at_.find(key);
    if (it == at_.end()) return false;
    out.resize(it->second.second);
    const rt::ErrorState kept = rt::saveError();
    const bool read = file_.read(it->second.first, out.size(), out.data());
    rt::restoreError(kept);
    return read;
  }
  bool has(Key key) const { return at_.count(key) || memory_.count(key); }
  std::size_t size() const { return at_.size() + memory_.size(); }
  void clear() {
    file_.clear();
    at_.clear();
    memory_.clear();
  }

 private:
  rt::ScratchFile file_;
  std::unordered_map<Key, std::pair<long long, std::size_t>> at_;
  std::unordered_map<Key, std::string> memory_;
};

// The stubs this program built, by their row's record number (StubFiguresOf), and the job's
// employees' rows (JobEmployee); both under one lock.
std::mutex& stubFiguresMutex() {
  static std::mutex m;
  return m;
}
KeptBytes<std::uint32_t>& stubFiguresKept() {
  static KeptBytes<std::uint32_t> kept;
  return kept;
}
KeptBytes<std::uint16_t>& jobEmployeesKept() {
  static KeptBytes<std::uint16_t> kept;
  return kept;
}

// A stub's figures as bytes and back: the employee, the check number, then the taxes and the
// deductions, each counted, each line its name and its two amounts as they are held.
static_assert(std::is_trivially_copyable_v<rt::Decimal>);
void stubPutBytes(std::string& out, const void* p, std::size_t n) { out.append(static_cast<const char*>(p), n); }
void stubPutText(std::string& out, const std::string& text) {
  const std::uint32_t n = static_cast<std::uint32_t>(text.size());
  stubPutBytes(out, &n, sizeof n);
  out += text;
}
std::string stubFiguresBytes(const StubFigures& f) {
  std::string out;
  stubPutBytes(out, &f.employee, sizeof f.employee);
  stubPutText(out, f.checkNumber);
  for (const std::vector<StubFigure>* lines : {&f.taxes, &f.deductions}) {
    const std::uint32_t n = static_cast<std::uint32_t>(lines->size());
    stubPutBytes(out, &n, sizeof n);
    for (const StubFigure& line : *lines) {
      stubPutText(out, line.name);
      stubPutBytes(out, &line.wtd, sizeof line.wtd);
      stubPutBytes(out, &line.ytd, sizeof line.ytd);
    }
  }
  return out;
}
class StubBytesReader {
 public:
  explicit StubBytesReader(std::string_view bytes) : rest_(bytes) {}
  bool take(void* p, std::size_t n) {
    if (rest_.size() < n) return false;
    std::memcpy(p, rest_.data(), n);
    rest_.remove_prefix(n);
    return true;
  }
  bool text(std::string& out) {
    std::uint32_t n = 0;
    if (!take(&n, sizeof n) || rest_.size() < n) return false;
    out.assign(rest_.data(), n);
    rest_.remove_prefix(n);
    return true;
  }
  bool done() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};
bool stubFiguresFromBytes(std::string_view bytes, StubFigures& f) {
  StubBytesReader in(bytes);
  f = StubFigures{};
  if (!in.take(&f.employee, sizeof f.employee) || !in.text(f.checkNumber)) return false;
  for (std::vector<StubFigure>* lines : {&f.taxes, &f.deductions}) {
    std::uint32_t n = 0;
    if (!in.take(&n, sizeof n)) return false;
    for (std::uint32_t i = 0; i < n; ++i) {
      StubFigure line;
      if (!in.text(line.name) || !in.take(&line.wtd, sizeof line.wtd) || !in.take(&line.ytd, sizeof line.ytd))
        return false;
      lines->push_back(std::move(line));
    }
  }
  return in.done();
}

// A stub entry withheld for a state or a locality rather than taken by a deduction: another state's
// income tax (10 on), the state unemployment withheld (2, and 5 to 9 for further states), the
// insurance programs (100 on) and the disability they leave ("SDI", 4). Workers compensation (1) and
// liability (3) stay deductions.
bool stubEntryIsTax(const DeductionEntry& d) { return d.type == "P" && (d.id == 2 || d.id >= 4); }

// The stub's taxes and deductions as the slots were filled (after step 1): each tax by its state or
// locality, the deductions in slot order.
StubFigures stubFiguresOf(const CheckWork& w) {
  StubFigures f;
  f.employee = w.employee;
  f.checkNumber = w.checkNumber;
  f.taxes.push_back({"", w.fedWTD, w.fedYTD});
  f.taxes.push_back({"", w.ficaWTD, w.ficaYTD});
  // A state or local line with neither this check's figure nor the year's is left off, as every other
  // stub line is: an employee who owes none shows no "WA Tax 0.00" or "Local 0.00". One with a figure
  // of the year prints (0.00 beside its year), a state's and a city's alike.
  const auto anyFigure = [](const Decimal& wtd, const Decimal& ytd) { return !wtd.isZero() || !ytd.isZero(); };
  if (anyFigure(w.stateWTD, w.stateYTD))
    f.taxes.push_back({w.taxState.empty() ? std::string("State") : w.taxState + " Tax", w.stateWTD, w.stateYTD});
  std::vector<const DeductionEntry*> states, others;
  for (const DeductionEntry& d : w.DQ) {
    if (d.wtd.isZero() && d.ytd.isZero()) continue;
    if (!stubEntryIsTax(d)) f.deductions.push_back({d.name, d.wtd, d.ytd + d.wtd});
    else (d.id >= 10 && d.id < 100 ? states : others).push_back(&d);
  }
  for (const DeductionEntry* d : states) f.taxes.push_back({d->name, d->wtd, d->ytd + d->wtd});
  // The localities by id; what the local tax holds beyond them (or a check without any) is "Local".
  std::vector<LocalTaxEntry> locals = w.locals;
  std::sort(locals.begin(), locals.end(), [](const auto& a, const auto& b) { return a.locality < b.locality; });
  Decimal restWTD = w.localWTD, restYTD = w.localYTD;
  for (const LocalTaxEntry& l : locals) {
    if (l.locality.empty() || !anyFigure(l.wtd, l.ytd)) continue;
    f.taxes.push_back({l.locality, l.wtd, l.ytd + l.wtd});
    restWTD -= l.wtd;
    restYTD -= l.ytd + l.wtd;
  }
  if (anyFigure(restWTD, restYTD)) f.taxes.push_back({"Local", restWTD, restYTD});
  for (const DeductionEntry* d : others) f.taxes.push_back({d->name, d->wtd, d->ytd + d->wtd});
  return f;
}

// Step 1: the deduction slots, with the year total counting each entry's current amount.
void fillDeductionSlots(CheckWork& w, Row& r) {
  std::stable_sort(w.DQ.begin(), w.DQ.end(), [](const DeductionEntry& a, const DeductionEntry& b) {
    return a.type != b.type ? a.type < b.type : a.id < b.id;
  });
  r.OtherDeductionsWTD = Decimal();
  r.OtherDeductionsYTD = Decimal();
  r.DeductionNameOther = "";
  int slot = 0;
  for (const DeductionEntry& d : w.DQ) {
    if (d.wtd.isZero() && d.ytd.isZero()) continue;
    if (!rt::startsWith(d.name, "^") && !rt::startsWith(d.name, "*Cash")) {
      w.totalDedWTD += d.wtd;
      w.totalDedYTD += d.wtd;
    }
    if (slot < 12) {
      r.*kDedName[slot] = d.name;
      r.*kDedWTD[slot] = d.wtd;
      r.*kDedYTD[slot] = d.ytd + d.wtd;
      ++slot;
    } else {
      r.DeductionNameOther = "MORE.";
      r.OtherDeductionsWTD = r.OtherDeductionsWTD.value() + d.wtd;
      r.OtherDeductionsYTD = r.OtherDeductionsYTD.value() + d.ytd + d.wtd;
    }
  }
}

// Step 2: formats whose stub shows seven deduction lines fold slots 8 to 12 into the "other" line.
// Every multi-rate stub format shows only seven: the "M" formats of the 90xx family and the magnetic
// formats with a suffix.
bool sevenSlotFormatOf(std::string format) {
  format = rt::upper(rt::clip(format));
  const auto at = format.find("90");
  if (at != std::string::npos && at + 4 < format.size() && format[at + 4] == 'M') return true;
  return format == "9209M" || format == "MAGNETIC-M" || format == "MAGNETICMC" || format == "MAGNETICMB";
}

void foldSevenSlots(Row& r) {
  bool beyond = !r.OtherDeductionsWTD.value().isZero();
  for (int i = 8; i < 12; ++i) beyond = beyond || !(r.*kDedWTD[i]).value().isZero();
  if (beyond) {
    r.DeductionNameOther = "MORE.";
    Decimal wtd = r.OtherDeductionsWTD, ytd = r.OtherDeductionsYTD;
    for (int i = 7; i < 12; ++i) {
      wtd += (r.*kDedWTD[i]).value();
      ytd += (r.*kDedYTD[i]).value();
    }
    r.OtherDeductionsWTD = wtd;
    r.OtherDeductionsYTD = ytd;
  } else if (!r.Deduction8WTD.value().isZero()) {
    r.DeductionNameOther = r.DeductionName8.clip().substr(0, 5);
    r.OtherDeductionsWTD = r.Deduction8WTD.value();
    r.OtherDeductionsYTD = r.Deduction8YTD.value();
  }
}

void fillFringeSlots(const CheckWork& w, Row& r) {
  int slot = 0;
  for (const FringeEntry& f : w.FQ) {
    if (f.wtd.isZero() && f.ytd.isZero()) continue;
    if (slot >= 8) break;
    r.*kFrName[slot] = f.description;
    r.*kFrWTD[slot] = f.wtd;
    r.*kFrYTD[slot] = f.ytd;
    ++slot;
  }
}

struct StubLine {
  Decimal hours, rate, pay;
  std::string text;
};

// The stub's twelve pay lines. At most nine pay entries are shown, so that the total block (up to
// three lines) always fits below them.
std::vector<StubLine> layPayLines(CheckWork& w, const Decimal& checkTotalPay, const char* otherPay) {
  std::vector<PayEntry> rq = w.RQ;
  std::stable_sort(rq.begin(), rq.end(), [](const PayEntry& a, const PayEntry& b) {
    if (a.hours != b.hours) return a.hours > b.hours;
    if (a.rate != b.rate) return a.rate > b.rate;
    return a.pay > b.pay;
  });
  if (rq.size() > 9) rq.resize(9);
  // The total of the lines shown: what they leave out shows on the "Other Pay:" line.
  PayEntry total;
  total.totalFlag = 1;
  for (const PayEntry& e : rq) {
    total.hours += e.hours;
    total.pay += e.pay;
  }
  std::vector<StubLine> lines;
  for (const PayEntry& e : rq) {
    std::string text = rt::clip(e.type);
    if (!e.rate.isZero() && text.size() > 15) text = text.substr(0, 12) + "...";
    lines.push_back({e.hours, e.rate, e.pay, text});
  }
  if (total.pay != checkTotalPay) {
    lines.push_back({w.totalHours - total.hours, Decimal(), checkTotalPay - total.pay, otherPay});
    lines.push_back({Decimal(), Decimal(), Decimal(), kTotalsText});
    lines.push_back({w.totalHours, Decimal(), checkTotalPay, ""});
  } else {
    lines.push_back({Decimal(), Decimal(), Decimal(), kTotalsText});
    lines.push_back({total.hours, Decimal(), total.pay, ""});
  }
  return lines;
}

std::string checkPlain(const Decimal& d) { return d.normalized().toString(); }

// What a print job's checks read once (JobReadsOnce): the language, and each account's bank lines.
struct BankRead {
  std::string line[4], routing, account;
};
struct JobReads {
  bool held = false;
  bool languageRead = false;
  std::map<std::string, BankRead> banks;   // by the account's number; a missing account's lines blank
};
thread_local JobReads jobReads;

std::string checkLanguageWords(const Decimal& net) {
  PaycheckRunState& run = PaycheckRun();
  if (!(jobReads.held && jobReads.languageRead))
    run.CheckLanguage = rt::getIni("Tessaly Corvane", "Check Language", "English",
                                   rt::nativePath(rt::joinPath(INIPATH.clip(), "CVSetup.ini")));
  jobReads.languageRead = jobReads.held;
  std::string words;
  if (rt::clip(run.CheckLanguage) == "French") {
    // The French words come back in REPORTFILTER; the check-print mode in DECIMALVARIABLE and the
    // layouts' settings row in REPORTFILTER are put back for the steps and layouts that read them.
    const rt::Decimal mode = DECIMALVARIABLE.value();
    const std::string filter = REPORTFILTER.clip();
    DECIMALVARIABLE = net.round(2);
    NUM2WORDSFRENCH();
    words = REPORTFILTER.clip();
    DECIMALVARIABLE = mode;
    REPORTFILTER = filter;
  } else {
    // Words in English for every other language: a check never carries the words of another check.
    words = AmountInWords(net.round(2), SYS.OmitDollars == 0);
  }
  return words.substr(0, std::min<std::size_t>(words.size(), 120));
}

// The bank of the account the check is drawn on: the checking account's, or for a direct-deposit
// voucher of a run the direct-deposit cash account's (the bank whose routing number the run requires).
BankRead bankRead(const std::string& cashAccount) {
  BankRead b;
  GLBK.Account = cashAccount;
  if (db::get(GLBK.KEYACCOUNT)) {
    b.line[0] = GLBK.BankName.clip();
    b.line[1] = GLBK.Address1.clip();
    b.line[2] = GLBK.Address2.clip();
    b.line[3] = checkprint::CityLine(GLBK.City.clip(), GLBK.State.clip(), GLBK.Zip.clip());
    b.routing = GLBK.Routing.clip();
    b.account = GLBK.AccountNumber.clip();
  }
  return b;
}

void bankLines(int mode, const std::string& type, Row& r) {
  BankRead b;
  if (mode == 1) {
    b.line[0] = "First Bogus Bank";
    b.line[1] = "123 Testcheck Lane";
    b.line[2] = "City, ST  99999";
    b.routing = "123456780";
    b.account = "9999999";
  } else {
    const std::string cash = mode == 0 && type == "D" ? DDCASHACCOUNT.clip() : ACCOUNTFIELD.clip();
    if (!jobReads.held) b = bankRead(cash);
    else if (const auto it = jobReads.banks.find(cash); it != jobReads.banks.end()) b = it->second;
    else b = jobReads.banks.emplace(cash, bankRead(cash)).first->second;
  }
  std::string(&line)[4] = b.line;
  const std::string& routing = b.routing;
  const std::string& account = b.account;
  if (line[0].empty()) {
    line[0] = line[1];
    line[1] = line[2];
    line[2] = line[3];
    line[3] = "";
  }
  if (line[1].empty()) {
    line[1] = line[2];
    line[2] = line[3];
    line[3] = "";
  }
  if (line[2].empty()) {
    line[2] = line[3];
    line[3] = "";
  }
  r.BankLine1 = line[0];
  r.BankLine2 = line[1];
  r.BankLine3 = line[2];
  r.BankLine4 = line[3];
  r.ABARouting = routing;
  r.BankAccount = account;
}

// The run's message for all checks (and the tagged checks' message) belongs to the checks of that run
// only: a hand check, an alignment check and a reprinted stub were in no run of the Print Paychecks
// window, and carry only their own texts.
void messages(const CheckWork& w, Row& r, bool ofTheRun) {
  const PaycheckRunState& run = PaycheckRun();
  std::string fringe;
  if (w.taxableFringe && w.nonTaxableFringe) fringe = "*Taxable Fringe  ^Non-Taxable Fringe";
  else if (w.taxableFringe) fringe = "*Taxable Fringe Benefit";
  else if (w.nonTaxableFringe) fringe = "^Non-Taxable Fringe Benefit";
  r.FringeMessage = fringe;
  std::string hours;
  const Decimal vacation = PRE.VacEarned.value() - PRE.WTDVacHours.value();
  if (SYS.ShowVacationHours && !vacation.isZero())
    hours = SYS.VacationTitle.clip() + " Hrs Remaining: " + checkPlain(vacation);
  const Decimal sick = PRE.SickEarned.value() - PRE.WTDSickHours.value();
  if (SYS.ShowSickHours && !sick.isZero()) hours += "   " + SYS.SickTitle.clip() + " Hrs Remaining: " + checkPlain(sick);
  hours = rt::trim(hours);
  r.VacationSickMessage = hours;
  std::string text = rt::trim((ofTheRun ? rt::clip(run.UserMessage) : std::string()) + "     " + hours + "     " + fringe);
  text = rt::clip(text);
  if (ofTheRun && w.tagged && !rt::clip(run.TaggedPaycheckMessage).empty()) text += "  " + rt::clip(run.TaggedPaycheckMessage);
  if (!rt::clip(w.message).empty()) text += "  " + rt::clip(w.message);
  r.PaycheckMessage = rt::trim(text);
}

}  // namespace

bool StubFiguresOf(std::uint32_t record, StubFigures& out) {
  std::string bytes;
  {
    std::lock_guard lock(stubFiguresMutex());
    if (!stubFiguresKept().get(record, bytes)) return false;
  }
  return stubFiguresFromBytes(bytes, out);
}

void ForgetStubFigures() {
  std::lock_guard lock(stubFiguresMutex());
  stubFiguresKept().clear();
  jobEmployeesKept().clear();
}

void KeepJobEmployee(const PREMP_Record& row) {
  std::lock_guard lock(stubFiguresMutex());
  auto& kept = jobEmployeesKept();
  // one the file cannot take is not kept: the layout reads his row from the table
  if (kept.has(row.EmployeeID) || kept.size() < kJobEmployeesKept)
    kept.put(row.EmployeeID, {reinterpret_cast<const char*>(&row), sizeof row}, false);
}

bool JobEmployee(std::uint16_t employee, PREMP_Record& out) {
  std::string bytes;
  {
    std::lock_guard lock(stubFiguresMutex());
    if (!jobEmployeesKept().get(employee, bytes) || bytes.size() != sizeof out) return false;
  }
  std::memcpy(static_cast<void*>(&out), bytes.data(), sizeof out);
  return true;
}

std::string CheckNumberText(const std::string& number) {
  const std::string n = rt::clip(number);
  if (!n.empty() && n.size() < 5) return std::string(5 - n.size(), '0') + n;
  return n;
}

std::string LongCheckNumber(const std::string& checkNumber) {
  const std::string n = rt::clip(checkNumber);
  return n.size() <= 5 ? std::string(6 - n.size(), '0') + n : n;
}

std::string MicrLine(const std::string& longNumber, const std::string& routing, const std::string& account) {
  return "C" + rt::clip(longNumber) + "C A" + rt::clip(routing) + "A" + rt::clip(account) + "C";
}

void CompanyLines() {
  PaycheckRunState& run = PaycheckRun();
  const std::string format = rt::clip(run.CheckFormat);
  const bool show = (rt::clip(run.CheckNumberPrefix) == "DD" && run.VoucherCompanyAddress == 1) ||
                    format.substr(0, std::min<std::size_t>(8, format.size())) == "Magnetic" || format == "DoraZuver";
  run.CoName = run.CoLine1 = run.CoLine2 = run.CoLine3 = run.CoLine4 = "";
  if (!show) return;
  const std::string city = checkprint::CityLine(rt::upper(SYS.City.clip()), rt::upper(SYS.State.clip()), SYS.Zip.clip());
  const std::string phone = "PHONE  " + SYS.Phone.clip().substr(0, std::min<std::size_t>(14, SYS.Phone.clip().size()));
  run.CoName = rt::upper(SYS.CompanyName.clip());
  // the address as separate fields, for a check form the user designed
  run.CoAddress1 = rt::upper(SYS.Address1.clip());
  run.CoAddress2 = rt::upper(SYS.Address2.clip());
  run.CoCity = rt::upper(SYS.City.clip());
  run.CoState = rt::upper(SYS.State.clip());
  run.CoZip = SYS.Zip.clip();
  run.CoPhone = SYS.Phone.clip().substr(0, std::min<std::size_t>(14, SYS.Phone.clip().size()));
  run.CoLine1 = rt::upper(SYS.Address1.clip());
  if (!SYS.Address2.clip().empty()) {
    run.CoLine2 = rt::upper(SYS.Address2.clip());
    run.CoLine3 = city;
    run.CoLine4 = phone;
  } else {
    run.CoLine2 = city;
    run.CoLine3 = phone;
  }
}

// A voucher pays what was deposited: the direct-deposit deductions are not deductions on it but its
// amount, with the net pay they leave when that is deposited too (the account taking the full
// amount). When a check pays that net pay (w.depositsOnly), it stands among the voucher's deductions
// as "CHECK", so that the voucher adds up: total pay less its deductions is the deposit.
static void voucherPaysTheDeposits(CheckWork& w) {
  Decimal deposited;
  std::erase_if(w.DQ, [&](const DeductionEntry& e) {
    if (e.type != "T") return false;
    PRD.DedNumber = static_cast<std::uint16_t>(e.id);
    if (!db::get(PRD.KEYDEDNUMBER) || PRD.DirectDeposit != 1) return false;
    deposited += e.wtd;
    // the year's deposits are not its deductions either: they are in its year's net pay
    w.totalDedYTD -= e.ytd;
    w.netPayYTD += e.ytd + e.wtd;   // a reprint's year net pay as summed from the transactions
    return true;
  });
  if (w.depositsOnly) {
    if (!w.netPayWTD.isZero()) w.DQ.push_back({"T", 0, "CHECK", w.netPayWTD, Decimal()});
    w.netPayWTD = deposited;
  } else {
    w.netPayWTD += deposited;
  }
}

bool SevenSlotFormat(std::string format) { return sevenSlotFormatOf(std::move(format)); }

JobReadsOnce::JobReadsOnce() { jobReads = JobReads{.held = true}; }
JobReadsOnce::~JobReadsOnce() { jobReads = JobReads{}; }

bool FinishCheck(CheckWork& w, int mode, Row& r, const FinishPolicy& policy) {
  PaycheckRunState& run = PaycheckRun();
  // A run's row of an employee paid in full by direct deposit is his voucher, unless paper checks
  // are forced or it is the check of the net pay his deposits leave.
  bool voucher = false;
  if (mode == 0) {
    const bool held = w.employeeHeld && PRE.EmployeeID == w.employee;
    PRE.EmployeeID = w.employee;
    const bool forced = !policy.reprint && FORCEPAYCHECKS != 0;
    voucher = (held || db::get(PRE.KEYEMPLOYEEID)) && PRE.DirectDeposit == 1 && PRE.DirectDepositFullAmt == 1 &&
              !forced && !w.paperRemainder;
  }
  if (voucher) voucherPaysTheDeposits(w);
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  db::clear(PRCP.file());
  r = PRCP.record();
  splitStubUnemployment(w);
  splitStubStates(w);
  fillDeductionSlots(w, r);
  std::string format = policy.reprint ? policy.format : std::string(rt::clip(run.CheckFormat));
  if (!policy.reprint && format == "DoraZuver") format = run.CheckFormFile;
  if (sevenSlotFormatOf(format)) foldSevenSlots(r);
  fillFringeSlots(w, r);
  // A reprint keeps the year net pay it summed; the run's amount in words is read, never set.
  if (!policy.reprint) {
    w.netPayYTD = w.totalPayYTD - w.totalDedYTD;
    run.NetAmountWords = checkLanguageWords(w.netPayWTD);
  }
  const Decimal checkTotalPay = w.totalPayWTD;
  const std::vector<StubLine> lines = layPayLines(w, checkTotalPay, policy.reprint ? "                  Other Pay:" : "Other Pay:");
  for (std::size_t i = 0; i < lines.size() && i < 12; ++i) {
    r.*kHours[i] = lines[i].hours;
    r.*kRate[i] = lines[i].rate;
    r.*kPay[i] = lines[i].pay;
    r.*kRateDef[i] = lines[i].text;
  }
  std::string type = "P";
  if (mode == 0) type = voucher ? "D" : w.netPayWTD.sign() > 0 ? "P" : "V";
  w.type = type;

  // The row.
  if (!db::primeAutoNumber(PRCP.KEYRECORDID)) {
    checkRecordError(" Autoincrementing PRCPrint");
    return false;
  }
  r.RecordID = PRCP.RecordID;
  r.Type = type;
  r.CheckNumber = w.checkNumber;
  // A reprinted stub's face fields come from the run's current check number; it has no bank.
  r.LongCheckNumber =
      LongCheckNumber(policy.reprint ? CheckNumberText(run.FirstCheck.round(0).toString(0)) : w.checkNumber);
  if (!policy.reprint) bankLines(mode, type, r);
  messages(w, r, mode == 0 && !policy.reprint);
  r.MICRLine = MicrLine(r.LongCheckNumber.clip(), r.ABARouting.clip(), r.BankAccount.clip());
  r.CheckDate = policy.reprint ? policy.checkDate : run.CheckDate;
  r.PeriodEndDate = w.periodEnd;
  r.NetAmountInWords = run.NetAmountWords;
  r.EmployeeID = w.employee;
  r.RegularHoursWTD = w.regHoursWTD;
  r.RegularHoursYTD = w.regHoursYTD;
  r.OvertimeHoursWTD = w.ovtHoursWTD;
  r.OvertimeHoursYTD = w.ovtHoursYTD;
  r.PremiumHoursWTD = w.premHoursWTD;
  r.PremiumHoursYTD = w.premHoursYTD;
  r.TaxableWTD = w.taxableWTD;
  r.TaxableYTD = w.taxableYTD;
  r.NonTaxableWTD = w.nonTaxableWTD;
  r.NonTaxableYTD = w.nonTaxableYTD;
  r.EICWTD = w.eicWTD;
  r.EICYTD = w.eicYTD;
  r.TotalPayWTD = w.totalPayWTD;
  r.TotalPayYTD = w.totalPayYTD;
  r.TotalDeductionsWTD = w.totalDedWTD;
  r.TotalDeductionsYTD = w.totalDedYTD;
  r.NetPayWTD = w.netPayWTD;
  r.NetPayYTD = w.netPayYTD;
  r.FedTaxWTD = w.fedWTD;
  r.FedTaxYTD = w.fedYTD;
  r.FicaWTD = w.ficaWTD;
  r.FicaYTD = w.ficaYTD;
  r.StateTaxWTD = w.stateWTD;
  r.StateTaxYTD = w.stateYTD;
  r.LocalTaxWTD = w.localWTD;
  r.LocalTaxYTD = w.localYTD;
  r.EmpNameNumberSSN = w.empLine;
  r.FullName = w.fullName;
  r.Address1 = w.address1;
  r.Address2 = w.address2;
  r.Address3 = w.address3;
  r.VacationWTD = w.vacationWTD;
  r.VacationHrsWTD = w.vacationHrs;
  r.SickWTD = w.sickWTD;
  r.SickHrsWTD = w.sickHrs;
  r.PensionWTD = w.pensionWTD;
  r.PensionHrsWTD = w.pensionHrs;
  if (type == "D") {
    r.NetAmountInWords = "Non-Negotiable Direct Deposit Voucher For:";
    r.NonNegotiable = "**** Non-Negotiable ****";
  }
  r.LedgerTransID = 0;
  PRCP.record() = r;
  if (!db::add(PRCP.file())) {
    checkRecordError(" Inserting PRCPrint");
    return false;
  }
  {
    const std::string bytes = stubFiguresBytes(stubFiguresOf(w));
    std::lock_guard lock(stubFiguresMutex());
    stubFiguresKept().put(r.RecordID, bytes, true);
  }
  if (policy.reprint) return true;   // a reprint keeps no history
  // Its history copy: every byte after the record number.
  db::clear(PRCH.file());
  if (db::primeAutoNumber(PRCH.KEYRECORDID)) {
    const std::uint32_t id = PRCH.RecordID;
    std::memcpy(static_cast<void*>(&PRCH.record()), &r, sizeof r);
    PRCH.RecordID = id;
    db::add(PRCH.file());
  }
  return true;
}

}  // namespace checkprint
}  // namespace cvnpr
