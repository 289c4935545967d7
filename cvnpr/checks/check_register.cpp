// The payroll check register (PrintPRCkRegister): one line per check number and employee of the paid
// transactions drawn on one checking account, with hours, pay, taxes, up to twelve deduction columns and
// net pay, then the report's totals. It runs on the report kit from one GLLIMITS setting.
#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <memory>
#include <map>
#include <unordered_map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cvnpr/checks/check_register.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/transaction_runs.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/view.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/report/engine.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"

CVN_USE_REPORT_TEMPLATES(cvnprcheck_register);

namespace {

using rt::Decimal;

// One deduction column: a standard deduction ('S', its number), one of the four employee
// withholdings of the detail lines ('E', 1 workers compensation, 2 unemployment, 3 liability, 4
// disability) or a taxable employer fringe, paid with the check and held back for its fund ('F', the
// fringe's number; headed "*" and its abbreviation as on the stub). The number is kept whole:
// deduction numbers are 16-bit.
struct CkRegKind {
  char type = 'S';
  unsigned id = 0;
  std::string abbreviation;
};

// What the register shows of an employee, read once for the run.
struct CkRegEmployee {
  std::string fullName;
  long ssn = 0;
  bool executive = false;
};

// One check line: a check number and an employee, summed over their transactions.
struct CkRegLine {
  std::string checkNo;          // as stored, trailing blanks removed
  long checkDate = 0;
  unsigned employee = 0;
  std::uint8_t directDeposit = 0;
  bool voided = false;          // a voided check, or the reversal its void wrote
  std::string printId;          // 11 characters: the number or the social security number
  Decimal reg, ovt, prem, taxable, nonTax, fed, fica, state, local, net;
  const CkRegEmployee* person = nullptr;               // the employee's name and numbers, when known
  std::size_t amountsFrom = 0, amountsTo = 0;         // its withholdings and deductions in the amounts
};

// A withholding or deduction amount of a line: the line (its index), the kind (index into the kinds
// met) and the amount.
struct CkRegAmount {
  std::size_t line = 0;
  int kind = 0;
  Decimal amount;
};

// The lines, in blocks of many: a line stays where it is as lines are added, and the lines are made
// and given back a block at a time, not one by one.
class CkRegLines {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  CkRegLine& operator[](std::size_t i) { return blocks_[i / kBlock][i % kBlock]; }
  const CkRegLine& operator[](std::size_t i) const { return blocks_[i / kBlock][i % kBlock]; }
  CkRegLine& add() {
    if (size_ % kBlock == 0) blocks_.push_back(std::make_unique<CkRegLine[]>(kBlock));
    return (*this)[size_++];
  }

 private:
  static constexpr std::size_t kBlock = 1024;
  std::vector<std::unique_ptr<CkRegLine[]>> blocks_;
  std::size_t size_ = 0;
};

// A paycheck the register takes: its number and the line it adds to.
struct CkRegTaken {
  std::int32_t trans = 0;
  std::size_t line = 0;                        // index into the lines
};

// Where a deduction kind was met first: the taken paycheck (in id order), its detail lines (0) or
// deduction rows (1), and the count of kinds looked at before it in that reading.
struct CkRegMet {
  std::size_t taken = 0;
  int rows = 0;
  std::size_t seq = 0;
  auto operator<=>(const CkRegMet&) const = default;
};

std::string ckRegNumber(const Decimal& d) {
  std::string s = rt::format(rt::Value(d), "@n-21.2");
  const std::size_t b = s.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : rt::clip(s.substr(b));
}

// A union line's fringe number (its text read as a number; 0 when it holds none).
unsigned ckRegFringeNumber(const std::string& text) {
  const std::string t = rt::trim(text);
  std::size_t n = 0;
  while (n < t.size() && t[n] >= '0' && t[n] <= '9') ++n;
  return n == 0 || n > 9 ? 0u : static_cast<unsigned>(std::stoul(t.substr(0, n)));
}

std::string ckRegDate(long d) {
  std::string s = rt::format(rt::Value(static_cast<long long>(d)), "@d1b");
  const std::size_t b = s.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : rt::clip(s.substr(b));
}

std::string ckRegJoin(const std::vector<std::string>& cells) {
  std::string s;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) s += '\t';
    s += cells[i];
  }
  return s;
}

class CheckRegister : public fw::SettingReportRun {
 public:
  CheckRegister(fw::ReportOutput& out, unsigned long id)
      : SettingReportRun({.procedure = "PrintPRCkRegister",
                          .templateFile = "cvnpr$cvnprcheck",
                          .label = "P40$REPORT",
                          .view = &GLL.file(),
                          .viewName = "GLLimits",
                          .files = {&GLF.file(), &LL.file(), &PRD.file(), &PRDET.file(), &SYS.file(), &PRTR.file(),
                                    &PRE.file(), &PRTRD.file(), &PRUNTR.file(), &PRF.file(), &GLT.file(),
                                    &USR.file()}},
                         out, "LimitID", id, rt::joinPath(DATAPATH.clip(), "Payroll Check Register.pdf")) {}

  // The note counts the transactions the limits were applied to.
  void NothingToPrint(std::string& title, std::string& text) override {
    title = "Nothing to Print...";
    text = fw::nothingToPrintText(examined_);
  }

  void OpenReport(report::Report& r) override {
    r.setValue("RunDate", static_cast<long long>(rt::today()));
    r.setValue("RunTime", static_cast<long long>(rt::clock()));
    r.setValue("COMPANYNAME", COMPANYNAME.clip());
    r.setValue("REPORTFOOTERMESSAGE", REPORTFOOTERMESSAGE.clip());
  }

  void PrintSetting(report::Report& r) override {
    db::clear(SYS.file());
    if (!(db::set(SYS.file()) && db::next(SYS.file()))) db::clear(SYS.file());
    premium_ = SYS.TrackPremium != 0;
    if (SYS.PayrollType == 1) {
      r.setText("FicaLabel", "RR Tax");
      r.setText("PremFicaLabel", "RR Tax");
    }
    // A Canadian company's checks keep CPP and EI in the Social Security and Medicare fields.
    else if (COUNTRY.clip() == "Canada") {
      r.setText("FicaLabel", "CPP/EI");
      r.setText("PremFicaLabel", "CPP/EI");
    }
    r.setPageHeader(premium_ ? "PREMIUMHEADER" : "HEADER");
    buildLimits();
    for (int i = 0; i < 12; ++i)
      r.setValue("LIMIT" + std::to_string(i + 1), i < static_cast<int>(limits_.size()) ? limits_[i] : std::string());
    exportParameters.clear();
    for (const std::string& l : limits_)
      if (!rt::clip(l).empty()) exportParameters.push_back(rt::clip(l));
    readDeductionList();
    scan();
    headings(r);
    if (lines_.empty()) return;
    printLines(r);
  }

  void MakeExportLines() override {
    std::vector<std::string>& x = exportLines;
    x.push_back(COMPANYNAME.clip());
    x.push_back("Payroll Check Register");
    x.emplace_back();
    if (lines_.empty()) return;
    const std::string blank;
    std::vector<std::string> c;
    c = {blank, "Employee", blank, blank, blank};
    if (premium_) c.push_back(blank);
    c.insert(c.end(), {"Taxes", blank, blank, "Standard Deductions"});
    x.push_back(ckRegJoin(c));
    c = {"Check Number", "Name", "Regular", "Overtime"};
    if (premium_) c.push_back("Premium");
    c.insert(c.end(), {"Taxable", "Federal", "State"});
    for (int i = 0; i < 6; ++i) c.push_back(rt::clip(dedName_[i]));
    c.push_back("Net Pay");
    x.push_back(ckRegJoin(c));
    c = {"Date", "ID", "Hours", "Hours"};
    if (premium_) c.push_back("Hours");
    c.insert(c.end(), {"Non-Tax", COUNTRY.clip() == "Canada" ? "CPP/EI" : "FICA", "Local"});
    for (int i = 6; i < 12; ++i) c.push_back(rt::clip(dedName_[i]));
    c.push_back(blank);
    x.push_back(ckRegJoin(c));
    x.emplace_back();
    std::array<Decimal, 12> ded;
    for (std::size_t i = 0; i < printed_.size(); ++i) {
      const CkRegLine& l = *printed_[i];
      shownDeductions(l, ded);
      c = {shownCheckNo(l), shownName(l), blank, blank};
      if (premium_) c.push_back(blank);
      c.insert(c.end(), {ckRegNumber(l.taxable), ckRegNumber(l.fed), ckRegNumber(l.state)});
      for (int k = 0; k < 6; ++k) c.push_back(ckRegNumber(ded[k]));
      c.push_back(ckRegNumber(l.net));
      x.push_back(ckRegJoin(c));
      c = {ckRegDate(l.checkDate), l.printId, ckRegNumber(l.reg), ckRegNumber(l.ovt)};
      if (premium_) c.push_back(ckRegNumber(l.prem));
      c.insert(c.end(), {ckRegNumber(l.nonTax), ckRegNumber(l.fica), ckRegNumber(l.local)});
      for (int k = 6; k < 12; ++k) c.push_back(ckRegNumber(ded[k]));
      x.push_back(ckRegJoin(c));
      if (i + 1 < printed_.size()) x.emplace_back();
    }
    x.push_back("---------- Totals -----------------------------------------------------------");
    c = {"Line One:", blank, blank, blank};
    if (premium_) c.push_back(blank);
    c.insert(c.end(), {ckRegNumber(tot_.taxable), ckRegNumber(tot_.fed), ckRegNumber(tot_.state)});
    for (int k = 0; k < 6; ++k) c.push_back(ckRegNumber(totDed_[k]));
    c.push_back(ckRegNumber(tot_.net));
    x.push_back(ckRegJoin(c));
    c = {"Line Two:", blank, ckRegNumber(tot_.reg), ckRegNumber(tot_.ovt)};
    if (premium_) c.push_back(ckRegNumber(tot_.prem));
    c.insert(c.end(), {ckRegNumber(tot_.nonTax), ckRegNumber(tot_.fica), ckRegNumber(tot_.local)});
    for (int k = 6; k < 12; ++k) c.push_back(ckRegNumber(totDed_[k]));
    x.push_back(ckRegJoin(c));
  }

 private:
  bool premium_ = false;
  long long examined_ = 0;
  std::vector<std::string> limits_;
  bool allDeductions_ = true;
  std::vector<unsigned> listed_;                     // the setting's deduction list, in its order
  CkRegLines lines_;
  // The lines by check number and employee: an open-addressed table of line index + 1 (0: free),
  // its size a power of two, at most half full.
  std::vector<std::uint32_t> lineSlots_;
  std::vector<CkRegAmount> amounts_;                 // by line once the reading is done
  std::unordered_map<unsigned, CkRegEmployee> employees_;   // every employee, by number
  std::size_t lineIndex_ = 0;                                // the line lineOf answered last
  std::vector<CkRegKind> kinds_;
  std::vector<CkRegMet> kindMet_;                    // per kind: where it was met first
  std::map<std::pair<char, unsigned>, int> kindAt_;
  std::vector<int> column_;                          // kind -> deduction column 0..11
  std::array<std::string, 12> dedName_{};
  std::vector<const CkRegLine*> printed_;           // the lines in their printed order, for the export
  CkRegLine tot_;
  std::array<Decimal, 12> totDed_{};

  // ---- the limit lines ---------------------------------------------------------------------------
  std::string periodLabel(long period) {
    GLF.FiscalPeriod = static_cast<std::uint16_t>(period);
    return db::get(GLF.KEYFISCALPERIODDOWN) ? rt::clip(GLF.Label.clip()) : std::string();
  }

  void buildLimits() {
    limits_.assign(5, std::string());
    limits_[0] = "Report Title: " + GLL.ReportTitle.clip();
    if (GLL.SELECTEDCHECKS != 0)
      limits_[1] = "Check #s " + std::string(GLL.CostCodeFrom.view()) + " to " + GLL.CostCodeTo.clip();
    if (GLL.SELECTEDFP == 1) {
      const long from = Decimal(GLL.FPFROM).toInt(), to = Decimal(GLL.FPTO).toInt();
      if (from != to)
        limits_[2] = "Fiscal Periods from (" + std::to_string(from) + ")" + periodLabel(from) + " to (" +
                     std::to_string(to) + ")" + periodLabel(to);
      else
        limits_[2] = "Fiscal Period (" + std::to_string(from) + ")" + periodLabel(from);
    }
    if (GLL.SELECTEDDATES == 1) {
      const std::string range = rt::format(rt::Value(static_cast<long long>(long(GLL.DATEFROM))), "@D1") + " to " +
                                rt::format(rt::Value(static_cast<long long>(long(GLL.DATETO))), "@D1");
      limits_[2] = (GLL.SELECTEDJOURNALS == 0 ? "Check Dates " : "Posting Dates ") + range;
    }
    if (EXECPR == 0) limits_[3] = "Executive Payroll Records Excluded";
  }

  void readDeductionList() {
    allDeductions_ = GLL.SELECTEDREF == 0;
    listed_.clear();
    LL.LimitFile = "GLLimits";
    LL.LimitID = GLL.LimitID;
    LL.FieldName = "PRDed";
    if (db::set(LL.KEYLIMIT, LL.KEYLIMIT))
      while (db::next(LL.file()) && rt::upper(LL.LimitFile.clip()) == "GLLIMITS" && LL.LimitID == GLL.LimitID &&
             rt::upper(LL.FieldName.clip()) == "PRDED")
        listed_.push_back(static_cast<unsigned>(LL.NumericValue));
    if (GLL.SELECTEDREF == 0) return;
    std::string t = "Deductions:";
    bool first = true;
    for (unsigned n : listed_) {
      PRD.DedNumber = static_cast<std::uint16_t>(n);
      const std::string abbreviation = db::get(PRD.KEYDEDNUMBER) ? PRD.Abbreviation.clip() : std::string();
      t += (first ? " " : ", ") + abbreviation;
      first = false;
    }
    limits_[4] = t.substr(0, 100);
  }

  // ---- the selection -----------------------------------------------------------------------------
  bool takes() {
    if (PRTR.CheckingAccount.view() != GLL.AccountFrom.view()) return false;
    if (GLL.SELECTEDCHECKS != 0) {
      const std::string no = PRTR.CheckNo.clip();
      if (no < GLL.CostCodeFrom.clip() || no > GLL.CostCodeTo.clip()) return false;
    }
    if (GLL.SELECTEDFP != 0) {
      const Decimal fp(static_cast<long long>(PRTR.FPPaid));
      if (fp < Decimal(GLL.FPFROM) || fp > Decimal(GLL.FPTO)) return false;
    }
    if (GLL.SELECTEDDATES == 1 && GLL.SELECTEDJOURNALS == 0) {
      const long d = PRTR.CheckDate;
      if (d < long(GLL.DATEFROM) || d > long(GLL.DATETO)) return false;
    }
    if (GLL.SELECTEDDATES == 1 && GLL.SELECTEDJOURNALS == 1) {
      long posted = 0;
      if (!ledgerDate(posted) || posted < long(GLL.DATEFROM) || posted > long(GLL.DATETO)) return false;
    }
    if (PRTR.Paid != 1) return false;
    if (EXECPR == 0) {
      const CkRegEmployee* e = employee(PRTR.EmployeeID);
      if (e && e->executive) return false;
    }
    return true;
  }

  // The date of the check's ledger line: by its check number, else by the transaction where the ledger
  // keeps the transaction of its lines.
  bool ledgerDate(long& date) {
    GLT.CheckNo = PRTR.CheckNo;
    if (db::get(GLT.KEYCHECKNO)) {
      date = GLT.Date;
      return true;
    }
    const int k = GLT.file().desc().findKey("KEYPRTRANSID");
    if (k < 0) return false;
    db::Key byTrans(GLT.file(), "KEYPRTRANSID");
    const db::KeyDesc& kd = byTrans.desc();
    if (kd.components.empty()) return false;
    GLT.file().fieldRef(kd.components.front().field).set(rt::Value(static_cast<long long>(PRTR.TransID)));
    if (!db::get(byTrans)) return false;
    date = GLT.Date;
    return true;
  }

  const CkRegEmployee* employee(unsigned id) const {
    auto it = employees_.find(id);
    return it == employees_.end() ? nullptr : &it->second;
  }

  // The employees' names, numbers and executive marks, in one read, once for the run (the lines keep
  // their employee's place in the map).
  void readEmployees() {
    if (!employees_.empty()) return;
    db::clear(PRE.file());
    db::View v(PRE.file());
    v.setOrder(PRE.KEYEMPLOYEEID);
    v.setReadFields({"EmployeeID", "FullName", "SSN", "Executive"});
    if (v.open())
      while (v.next())
        employees_.try_emplace(PRE.EmployeeID, CkRegEmployee{PRE.FullName.clip(), static_cast<long>(PRE.SSN), PRE.Executive == 1});
    db::clear(PRE.file());
  }

  int kind(char type, unsigned id, const std::string& abbreviation, const CkRegMet& met) {
    auto [it, added] = kindAt_.try_emplace({type, id}, static_cast<int>(kinds_.size()));
    if (added) {
      kinds_.push_back({type, id, abbreviation});
      kindMet_.push_back(met);
    } else if (met < kindMet_[it->second]) {
      kindMet_[it->second] = met;
    }
    return it->second;
  }

  void addTo(std::size_t line, int k, const Decimal& amount) { amounts_.push_back({line, k, amount}); }

  static std::size_t lineHash(std::string_view checkNo, unsigned employee) {
    return std::hash<std::string_view>()(checkNo) * 31 + employee;
  }
  void slotLine(std::size_t index) {
    const std::size_t mask = lineSlots_.size() - 1;
    std::size_t h = lineHash(lines_[index].checkNo, lines_[index].employee) & mask;
    while (lineSlots_[h] != 0) h = (h + 1) & mask;
    lineSlots_[h] = static_cast<std::uint32_t>(index + 1);
  }

  CkRegLine& lineOf() {
    const std::string no = PRTR.CheckNo.clip();
    const unsigned id = PRTR.EmployeeID;
    if (lineSlots_.size() < 2 * (lines_.size() + 1)) {
      lineSlots_.assign(std::max<std::size_t>(1024, lineSlots_.size() * 2), 0);
      for (std::size_t i = 0; i < lines_.size(); ++i) slotLine(i);
    }
    const std::size_t mask = lineSlots_.size() - 1;
    std::size_t h = lineHash(no, id) & mask;
    for (; lineSlots_[h] != 0; h = (h + 1) & mask) {
      CkRegLine& known = lines_[lineSlots_[h] - 1];
      if (known.employee == id && known.checkNo == no) {
        lineIndex_ = lineSlots_[h] - 1;
        return known;
      }
    }
    lineSlots_[h] = static_cast<std::uint32_t>(lines_.size() + 1);
    lineIndex_ = lines_.size();
    CkRegLine& l = lines_.add();
    l.checkNo = no;
    l.checkDate = PRTR.CheckDate;
    l.employee = PRTR.EmployeeID;
    l.directDeposit = PRTR.DirectDeposit;
    l.person = employee(PRTR.EmployeeID);
    if (GLL.TYPEE != 0) {
      const long ssn = l.person ? l.person->ssn : 0;
      l.printId = rt::format(rt::Value(static_cast<long long>(ssn)), "@P###-##-####P");
    } else {
      l.printId = std::to_string(PRTR.EmployeeID);
    }
    l.printId.resize(11, ' ');
    return l;
  }

  // Every paycheck in id order once (the fields the register shows and tests); then the detail lines
  // and deduction rows of the paychecks it takes, in grouped ranges of their transaction key, each
  // into its paycheck's line as it is read. The deduction columns are ordered by abbreviation and,
  // among kinds of one abbreviation, by where each was met first going through the taken paychecks
  // in id order (a paycheck's detail lines before its deduction rows).
  void scan() {
    // every paycheck of the year and its rows: read through the operating system's cache, not mapped
    // into the process page by page
    db::BoundedReads bounded(PRTR.file());
    readEmployees();
    std::vector<CkRegTaken> taken;
    {
      db::clear(PRTR.file());
      db::View v(PRTR.file());
      v.setOrder(PRTR.KEYTRANSID);
      v.setReadFields({"TransID", "EmployeeID", "CheckingAccount", "CheckNo", "FPPaid", "CheckDate", "Paid",
                       "DirectDeposit", "GrossPay", "Federal", "State", "NetPay", "RegHours", "OvtHours",
                       "PremiumHours", "NonTaxPay", "SSWithheld", "MCWithheld", "T2Withheld", "Local", "Voided"});
      if (!v.open()) return;
      while (v.next()) {
        ++examined_;
        if (!takes()) continue;
        CkRegLine& l = lineOf();
        l.taxable += Decimal(PRTR.GrossPay);
        l.fed += Decimal(PRTR.Federal);
        l.state += Decimal(PRTR.State);
        l.net += Decimal(PRTR.NetPay);
        l.reg += Decimal(PRTR.RegHours);
        l.ovt += Decimal(PRTR.OvtHours);
        l.prem += Decimal(PRTR.PremiumHours);
        l.nonTax += Decimal(PRTR.NonTaxPay);
        l.fica += Decimal(PRTR.SSWithheld) + Decimal(PRTR.MCWithheld) + Decimal(PRTR.T2Withheld);
        l.local += Decimal(PRTR.Local);
        l.voided = l.voided || PRTR.Voided != 0;
        taken.push_back({PRTR.TransID, lineIndex_});
      }
    }
    std::vector<long> numbers;
    numbers.reserve(taken.size());
    for (const CkRegTaken& t : taken) numbers.push_back(t.trans);
    // id order: a paycheck found by a binary search of the numbers
    auto takenAt = [&numbers](long trans) {
      return static_cast<std::size_t>(std::lower_bound(numbers.begin(), numbers.end(), trans) - numbers.begin());
    };
    std::size_t seq = 0;
    // the employee's withholdings kept on the detail lines
    cvnpr::ReadTransactionRuns(PRDET, PRDET.KEYTRANSID, numbers,
                        {"TransID", "WCEmple", "AddWCEmple", "StateUnempWith", "LBEmple", "SDIWithheld"}, [&] {
                          const std::size_t t = takenAt(PRDET.TransID);
                          const std::size_t l = taken[t].line;
                          const Decimal wc(PRDET.WCEmple), addWc(PRDET.AddWCEmple), unemp(PRDET.StateUnempWith),
                              liab(PRDET.LBEmple), sdi(PRDET.SDIWithheld);
                          if (!wc.isZero() || !addWc.isZero()) addTo(l, kind('E', 1, "WCDed", {t, 0, seq++}), wc + addWc);
                          if (!unemp.isZero()) addTo(l, kind('E', 2, "Unemp", {t, 0, seq++}), unemp);
                          if (!liab.isZero()) addTo(l, kind('E', 3, "LiabR", {t, 0, seq++}), liab);
                          if (!sdi.isZero()) addTo(l, kind('E', 4, "SDI", {t, 0, seq++}), sdi);
                        });
    // the standard deductions withheld (an employer's accrual kept with them is not)
    seq = 0;
    cvnpr::ReadTransactionRuns(PRTRD, PRTRD.KEYTRANSID, numbers, {"TransID", "DedNumber", "Amount", "Accrual"}, [&] {
      if (PRTRD.Accrual != 0) return;
      const std::size_t t = takenAt(PRTRD.TransID);
      const unsigned n = static_cast<unsigned>(PRTRD.DedNumber);
      const Decimal amount(PRTRD.Amount);
      auto known = kindAt_.find({'S', n});
      int k = 0;
      if (known != kindAt_.end()) {
        k = kind('S', n, {}, {t, 1, seq++});
      } else {
        if (!allDeductions_ && std::find(listed_.begin(), listed_.end(), n) == listed_.end()) return;
        const std::size_t at = seq++;
        PRD.DedNumber = static_cast<std::uint16_t>(n);
        k = kind('S', n, db::get(PRD.KEYDEDNUMBER) ? PRD.Abbreviation.clip() : std::string(), {t, 1, at});
      }
      addTo(taken[t].line, k, amount);
    });
    // the taxable employer fringes: gross pay that the check held back for the fund, as the stub
    // shows them, so that a line's pay less its columns is its net pay
    seq = 0;
    std::map<unsigned, std::string> fringeNames;
    cvnpr::ReadTransactionRuns(PRUNTR, PRUNTR.KEYTRANSID, numbers, {"TransID", "FringeID", "PaidBy", "Taxable", "Amount"},
                               [&] {
                                 if (PRUNTR.Taxable == 0 || rt::upper(PRUNTR.PaidBy.clip()) == "EMPLOYEE") return;
                                 const Decimal amount(PRUNTR.Amount);
                                 if (amount.isZero()) return;
                                 const std::size_t t = takenAt(static_cast<long>(PRUNTR.TransID));
                                 const unsigned n = ckRegFringeNumber(PRUNTR.FringeID.clip());
                                 auto name = fringeNames.find(n);
                                 if (name == fringeNames.end()) {
                                   PRF.FringeID = n;
                                   const std::string abbreviation =
                                       n == 0 ? "Cash" : db::get(PRF.KEYFRINGEID) ? PRF.Abbreviation.clip() : std::string();
                                   name = fringeNames.emplace(n, "*" + abbreviation).first;
                                 }
                                 addTo(taken[t].line, kind('F', n, name->second, {t, 2, seq++}), amount);
                               });
    // each line's amounts side by side, in the order they were read
    std::stable_sort(amounts_.begin(), amounts_.end(),
                     [](const CkRegAmount& a, const CkRegAmount& b) { return a.line < b.line; });
    for (std::size_t i = 0; i < amounts_.size();) {
      CkRegLine& l = lines_[amounts_[i].line];
      l.amountsFrom = i;
      while (i < amounts_.size() && amounts_[i].line == amounts_[l.amountsFrom].line) ++i;
      l.amountsTo = i;
    }
  }

  // ---- the headings and the lines ----------------------------------------------------------------
  void headings(report::Report& r) {
    std::vector<int> order(kinds_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [this](int a, int b) {
      if (kinds_[a].abbreviation != kinds_[b].abbreviation) return kinds_[a].abbreviation < kinds_[b].abbreviation;
      return kindMet_[a] < kindMet_[b];
    });
    column_.assign(kinds_.size(), 11);
    for (std::size_t pos = 0; pos < order.size(); ++pos) column_[order[pos]] = static_cast<int>(std::min<std::size_t>(pos, 11));
    dedName_.fill(std::string());
    for (std::size_t pos = 0; pos < order.size() && pos < 12; ++pos) dedName_[pos] = kinds_[order[pos]].abbreviation;
    if (order.size() >= 13) dedName_[11] = "MORE.";
    for (int i = 0; i < 12; ++i) r.setValue("DEDNAME" + std::to_string(i + 1), dedName_[i]);
  }

  // What a printed line shows in its check number, name and deduction columns (its export line too).
  std::string shownCheckNo(const CkRegLine& l) const {
    if (l.voided) return (rt::clip(l.checkNo) + " (Void)").substr(0, 15);  // the check voided, or its reversal
    return l.directDeposit ? (rt::clip(l.checkNo) + " (DDep)").substr(0, 15) : l.checkNo;
  }
  std::string shownName(const CkRegLine& l) const {
    return l.person ? l.person->fullName : std::string();
  }
  void shownDeductions(const CkRegLine& l, std::array<Decimal, 12>& ded) const {
    ded.fill(Decimal());
    for (std::size_t i = l.amountsFrom; i < l.amountsTo; ++i) ded[column_[amounts_[i].kind]] += amounts_[i].amount;
  }

  void printLines(report::Report& r) {
    std::vector<const CkRegLine*> order;
    order.reserve(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) order.push_back(&lines_[i]);
    std::stable_sort(order.begin(), order.end(), [](const CkRegLine* a, const CkRegLine* b) {
      if (a->directDeposit != b->directDeposit) return a->directDeposit < b->directDeposit;
      if (a->checkNo != b->checkNo) return a->checkNo < b->checkNo;
      if (a->employee != b->employee) return a->employee < b->employee;
      return a->checkDate < b->checkDate;
    });
    const char* detail = premium_ ? "PREMIUMDETAIL" : "DETAIL";
    printed_.clear();
    printed_.reserve(order.size());
    // the line's values, found once by name
    report::Cell &checkNo = r.value("LCQ:CHECKNO"), &fullName = r.value("PRE:FullName"),
                 &checkDate = r.value("LCQ:CHECKDATE"), &printId = r.value("LCQ:EMPLOYEEPRINTID"),
                 &reg = r.value("LCQ:REGHOURSWK"), &ovt = r.value("LCQ:OVTHOURSWK"), &prem = r.value("LCQ:PREMHOURSWK"),
                 &taxable = r.value("LCQ:TAXABLE"), &nonTax = r.value("LCQ:NONTAXWK"), &fed = r.value("LCQ:FEDWK"),
                 &fica = r.value("LCQ:FICAWK"), &state = r.value("LCQ:STATEWK"), &local = r.value("LCQ:LOCALWK"),
                 &net = r.value("LCQ:NETWK");
    std::array<report::Cell*, 12> ded{};
    for (int k = 0; k < 12; ++k) ded[k] = &r.value("DEDWK" + std::to_string(k + 1));
    std::array<Decimal, 12> lineDed;
    for (std::size_t i = 0; i < order.size(); ++i) {
      const CkRegLine& l = *order[i];
      printed_.push_back(&l);
      shownDeductions(l, lineDed);
      checkNo = report::Cell(shownCheckNo(l));
      fullName = report::Cell(shownName(l));
      checkDate = report::Cell(static_cast<long long>(l.checkDate));
      printId = report::Cell(l.printId);
      reg = report::Cell(l.reg);
      ovt = report::Cell(l.ovt);
      prem = report::Cell(l.prem);
      taxable = report::Cell(l.taxable);
      nonTax = report::Cell(l.nonTax);
      fed = report::Cell(l.fed);
      fica = report::Cell(l.fica);
      state = report::Cell(l.state);
      local = report::Cell(l.local);
      net = report::Cell(l.net);
      for (int k = 0; k < 12; ++k) *ded[k] = report::Cell(lineDed[k]);
      r.print(detail);
      tot_.reg += l.reg;
      tot_.ovt += l.ovt;
      tot_.prem += l.prem;
      tot_.taxable += l.taxable;
      tot_.nonTax += l.nonTax;
      tot_.fed += l.fed;
      tot_.fica += l.fica;
      tot_.state += l.state;
      tot_.local += l.local;
      tot_.net += l.net;
      for (int k = 0; k < 12; ++k) totDed_[k] += lineDed[k];
      if (i + 1 < order.size()) r.print("SPACE");
    }
    r.setValue("TOTALREGULARHOURS", tot_.reg);
    r.setValue("TOTALOVERTIMEHOURS", tot_.ovt);
    r.setValue("TOTALPREMHOURS", tot_.prem);
    r.setValue("TOTTAXABLE", tot_.taxable);
    r.setValue("TOTNONTAXWK", tot_.nonTax);
    r.setValue("TOTFEDWK", tot_.fed);
    r.setValue("TOTFICAWK", tot_.fica);
    r.setValue("TOTSTATEWK", tot_.state);
    r.setValue("TOTLOCALWK", tot_.local);
    r.setValue("TOTNETWK", tot_.net);
    for (int k = 0; k < 12; ++k) r.setValue("TOTDEDWK" + std::to_string(k + 1), totDed_[k]);
    r.print(premium_ ? "PREMIUMTOTAL" : "TOTAL");
  }
};

}  // namespace

void PrintPRCkRegister() {
  (void)cvnprcheck_register_reports();   // keeps the report's template in the link
  // Every paycheck's wages, taxes, deductions and net pay: only for a user who may see pay amounts.
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  cvnpr::UseReportKit();
  fw::ReportOutput out = cvnpr::ReportOutputFromGlobals();
  out.offerExport = true;
  unsigned long id = 0;
  try {
    id = std::stoul(REPORTFILTER.clip());
  } catch (...) {
    id = 0;
  }
  // The reading visits at least one row: an empty settings table gets a blank row 1 for the run.
  bool temporary = false;
  fw::access(GLL.file()).Open();
  if (db::records(GLL.file()) == 0) {
    db::clear(GLL.file());
    GLL.LimitID = 1;
    temporary = db::add(GLL.file());
  }
  {
    CheckRegister run(out, id);
    run.Run();
  }
  if (temporary) {
    GLL.LimitID = 1;
    if (db::get(GLL.KEYLIMITID)) db::del(GLL.file());
  }
  fw::access(GLL.file()).Close();
  cvnpr::StoreReportOutput(out);
  GLOBALRESPONSE = 1;
}

std::function<void()> cvnpr::SmokeCheckRegister(const std::string&, std::string& error) {
  for (db::File* f : {&GLL.file(), &SYS.file()}) fw::access(*f).Open();
  db::clear(SYS.file());
  if (!(db::set(SYS.file()) && db::next(SYS.file()))) db::clear(SYS.file());
  db::clear(GLL.file());
  bool added = db::primeAutoNumber(GLL.KEYLIMITID);
  if (added) {
    GLL.REPORT = kCheckRegisterReport;
    GLL.ReportTitle = "Smoke Run: January";
    GLL.USERID = USERID.clip();
    GLL.AccountFrom = SYS.PRChecking;
    GLL.SELECTEDDATES = 1;
    GLL.DATEFROM = rt::date(1, 1, 2026);
    GLL.DATETO = rt::date(1, 31, 2026);
    added = db::add(GLL.file());
  }
  const unsigned long id = GLL.LimitID;
  if (!added) error = "the setting cannot be added: " + rt::error();
  for (db::File* f : {&SYS.file(), &GLL.file()}) fw::access(*f).Close();
  if (!added) return {};
  REPORTFILTER = std::to_string(id);
  return PrintPRCkRegister;
}
