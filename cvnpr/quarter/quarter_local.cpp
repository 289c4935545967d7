// The local end-of-quarter report: for each state, the local gross wages and local tax withheld of each
// employee in each locality named by the setting, from the yearly local figures of a quarter or from
// the paychecks' detail lines of a range of fiscal periods, with locality and state totals.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/quarter/quarter_fica.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/gross/posted_locals.h"
#include "platform/report/engine.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

CVN_USE_REPORT_TEMPLATES(cvnprqtr_local);

namespace cvnpr {

using rt::Decimal;

bool LocalityNamed(const std::string& text, const std::string& id, const std::string& name) {
  const std::string all = rt::clip(text);
  if (rt::trim(all).empty()) return true;
  const std::string uid = rt::upper(rt::trim(id)), uname = rt::upper(rt::trim(name));
  std::size_t start = 0;
  while (start <= all.size()) {
    std::size_t comma = all.find(',', start);
    if (comma == std::string::npos) comma = all.size();
    const std::string item = rt::upper(rt::trim(all.substr(start, comma - start)));
    if (!item.empty() && (item == uid || item == uname)) return true;
    start = comma + 1;
  }
  return false;
}

namespace {

// One employee in one locality of the state being printed.
struct LocalEntry {
  std::string STATEID, LOCALID, STATENAME, LOCALITY, EMPLOYEENAME;
  std::uint16_t EMPLOYEEID = 0;
  std::int32_t SSN = 0;
  Decimal YTDLOCALGROSS, QTDLOCALGROSS, MTDLOCALGROSS, YTDTAX, QTDTAX, MTDTAX;
};

struct LocalSums {
  Decimal ytdGross, qtdGross, mtdGross, ytdTax, qtdTax, mtdTax;
  void add(const LocalEntry& e) {
    ytdGross += e.YTDLOCALGROSS, qtdGross += e.QTDLOCALGROSS, mtdGross += e.MTDLOCALGROSS;
    ytdTax += e.YTDTAX, qtdTax += e.QTDTAX, mtdTax += e.MTDTAX;
  }
};

std::string localAmount(const Decimal& d) { return rt::trim(rt::format(d, "@n-19.2")); }

std::string localSsn(std::int32_t ssn) {
  std::string d = std::to_string(ssn < 0 ? -static_cast<long long>(ssn) : static_cast<long long>(ssn));
  if (d.size() < 9) d = std::string(9 - d.size(), '0') + d;
  return d.substr(0, 3) + "-" + d.substr(3, 2) + "-" + d.substr(5);
}

Decimal localQuarterField(const char* name, int q) {
  return PRPL.file().fieldRef("Q" + std::to_string(q) + name + "User").get().toDecimal();
}

class LocalQuarterReport : public fw::SettingReportRun {
 public:
  LocalQuarterReport(fw::ReportOutput& out, unsigned long id)
      : SettingReportRun({.procedure = "PrintLocalEndOfQuarter",
                          .templateFile = "cvnpr$cvnprqtr",
                          .label = "LOCALQTR$REPORT",
                          .view = &PRLIM.file(),
                          .viewName = "PRLimits",
                          .files = {&PRS.file(), &PRLO.file(), &PREL.file(), &PRE.file(), &PRPL.file(), &PRTR.file(),
                                    &PRDET.file(), &GLF.file(), &LL.file(), &USD.file(), &SYS.file()}},
                         out, "LimitID", id, rt::joinPath(DATAPATH.clip(), "Local Quarter End Report.pdf")) {}

  void OpenReport(report::Report& r) override {
    r.setValue("REPORTRUNDATE", static_cast<long long>(runDate_));
    r.setValue("REPORTRUNTIME", static_cast<long long>(runTime_));
    r.setValue("COMPANYNAME", COMPANYNAME.clip());
    r.setValue("REPORTFOOTERMESSAGE", REPORTFOOTERMESSAGE.clip());
    r.setValue("REPORTSTATETITLE", std::string());
    for (int k = 1; k <= 12; ++k) r.setValue("LIMIT" + std::to_string(k), std::string());
  }

  void PrintSetting(report::Report& r) override {
    EXPORTME = 0;
    Output().exportMe = 0;
    mode_ = PRLIM.Quarter;
    if (!period()) return;
    if (rt::upper(PRLIM.Orientation.clip()) == "L") r.convertToLandscape();
    limits_.clear();
    limits_.addHead();
    limits_.add(periodLine_);
    limits_.addSelection();
    for (int k = 1; k <= 12; ++k) r.setValue("LIMIT" + std::to_string(k), limits_.limit(k));
    for (std::size_t k = 1; k <= 9; ++k)
      if (!rt::clip(limits_.limit(k)).empty()) exportParameters.push_back(rt::clip(limits_.limit(k)));
    readLists();

    std::vector<std::pair<std::string, std::string>> states;   // id, name
    const std::string only = PRLIM.StateID.clip();
    db::clear(PRS.file());
    if (!only.empty()) {
      PRS.StateID = only;
      if (db::get(PRS.KEYSTATEID)) states.emplace_back(PRS.StateID.clip(), PRS.StateName.clip());
    } else if (db::set(PRS.KEYSTATEID, PRS.KEYSTATEID)) {
      while (db::next(PRS.file())) states.emplace_back(PRS.StateID.clip(), PRS.StateName.clip());
    }
    for (const auto& [id, name] : states) state(r, id, name);
  }

  void NothingToPrint(std::string& title, std::string& text) override {
    title = "Nothing to Print...";
    fw::access(PRE.file()).Open();
    text = fw::nothingToPrintText(db::records(PRE.file()));
    fw::access(PRE.file()).Close();
  }

  void EndReport(report::Report& r) override {
    if (refused_) r.discardPages();
  }

  bool Printed() const { return lastPageOpen_ && !refused_; }

 private:
  long runDate_ = rt::today(), runTime_ = rt::clock();
  int mode_ = 0;
  bool refused_ = false;
  std::string periodTitle_, periodLine_;
  std::uint16_t firstPeriod_ = 0, lastPeriod_ = 0, yearStartPeriod_ = 0;
  long yearStart_ = 0, rangeStart_ = 0, rangeEnd_ = 0;
  QuarterParameterLines limits_;
  std::set<std::uint32_t> listed_;
  std::vector<std::pair<unsigned long, std::string>> conditions_;
  bool lastPageOpen_ = false;

  bool quarterMode() const { return mode_ >= 1 && mode_ <= 4; }

  // The period's wording and, for a range of fiscal periods, its dates. The current month (mode 5)
  // is reported as the range of the current fiscal period alone.
  bool period() {
    static const char* const quarters[] = {"First Quarter", "Second Quarter", "Third Quarter", "Fourth Quarter"};
    static const char* const months[] = {"Months: January to March", "Months: April to June",
                                         "Months: July to September", "Months: October to December"};
    if (quarterMode()) {
      periodTitle_ = quarters[mode_ - 1];
      periodLine_ = months[mode_ - 1];
      return true;
    }
    if (mode_ != 5 && mode_ != 6) {
      periodTitle_ = periodLine_ = "";
      return true;
    }
    std::uint16_t current = CURRENTFISCALPERIOD;
    if (current == 0) {
      db::clear(SYS.file());
      if (db::set(SYS.file()) && db::next(SYS.file()))
        current = static_cast<std::uint16_t>(SYS.CurrentFiscalPeriod.value().toInt());
    }
    if (mode_ == 5) PRLIM.FPFrom = PRLIM.FPTo = current;
    firstPeriod_ = PRLIM.FPFrom;
    lastPeriod_ = PRLIM.FPTo;
    GLF.FiscalPeriod = firstPeriod_;
    if (!db::get(GLF.KEYFISCALPERIODUP)) db::clear(GLF.file());
    const GLFISCAL_Record from = GLF.record();
    GLF.FiscalPeriod = lastPeriod_;
    if (!db::get(GLF.KEYFISCALPERIODUP)) db::clear(GLF.file());
    const GLFISCAL_Record to = GLF.record();
    const std::string fromLabel = from.Label.clip(), toLabel = to.Label.clip();
    if (firstPeriod_ == lastPeriod_) {
      periodTitle_ = fromLabel;
      periodLine_ = "Period: " + fromLabel;
    } else {
      periodTitle_ = (fromLabel + " - " + std::to_string(rt::year(long(from.StartDate)))).substr(0, 30);
      periodLine_ = "Periods: " + fromLabel + " to " + toLabel;
    }
    rangeStart_ = from.StartDate;
    rangeEnd_ = to.EndDate;
    if (long(from.StartDate) && long(to.StartDate) && rt::year(long(from.StartDate)) != rt::year(long(to.StartDate))) {
      ui::Message(PeriodSpansYearsText(), kPeriodSpansYearsTitle, ui::Icon::Exclamation);
      refused_ = true;
      Output().quietWhenEmpty = true;
      return false;
    }
    // the year's first period: the first whose end date lies in January of the range's year
    yearStartPeriod_ = 0;
    yearStart_ = 0;
    const int year = rangeEnd_ ? int(rt::year(rangeEnd_)) : 0;
    db::clear(GLF.file());
    if (db::set(GLF.KEYFISCALPERIODUP, GLF.KEYFISCALPERIODUP))
      while (db::next(GLF.file())) {
        const long end = GLF.EndDate;
        if (end && rt::year(end) == year && rt::month(end) == 1) {
          yearStartPeriod_ = GLF.FiscalPeriod;
          yearStart_ = GLF.StartDate;
          break;
        }
      }
    return true;
  }

  void readLists() {
    listed_.clear();
    conditions_.clear();
    const unsigned long id = PRLIM.LimitID;
    db::clear(LL.file());
    LL.LimitFile = "PRLimits";
    LL.LimitID = static_cast<std::uint32_t>(id);
    if (db::set(LL.KEYLIMIT, LL.KEYLIMIT))
      while (db::next(LL.file())) {
        if (rt::upper(LL.LimitFile.clip()) != "PRLIMITS" || LL.LimitID != id) break;
        const std::string name = rt::upper(LL.FieldName.clip());
        if (name == "EMPLOYEEID") listed_.insert(static_cast<std::uint32_t>(LL.NumericValue));
        if (name == "PREMPUD") conditions_.emplace_back(static_cast<unsigned long>(LL.NumericValue), LL.StringValue.clip());
      }
  }

  static std::string employeeName() {
    std::string n = PRE.LastName.clip() + ", " + PRE.FirstName.clip() + " " + PRE.Middle.clip();
    n = rt::clip(n);
    if (!PRE.Suffix.clip().empty()) n += ", " + PRE.Suffix.clip();
    return n;
  }

  // Whether the employee in the PRE buffer passes the setting's selection.
  bool selected() {
    if (PRE.Executive == 1 && EXECPR == 0) return false;
    if (PRLIM.PrintInactive != 1 && PRE.Status == 0) return false;
    const int selection = PRLIM.SelectedEmployees;
    if (selection == 1) {
      const std::string n = employeeName();
      if (n < PRLIM.NameFrom.clip() || n > PRLIM.NameTo.clip()) return false;
    }
    if (selection == 2 && !listed_.count(PRE.EmployeeID)) return false;
    for (const auto& [field, value] : conditions_) {
      if (field < 1 || field > 15) continue;
      const std::string mine = PRE.file().fieldRef("UD" + std::to_string(field)).get().toString();
      if (rt::upper(rt::clip(mine)) != rt::upper(rt::clip(value))) return false;
    }
    return true;
  }

  void state(report::Report& r, const std::string& stateId, const std::string& stateName) {
    std::vector<LocalEntry> emq;
    const std::string title = "Local " + periodTitle_ + " Report for the State of " + stateName;
    struct Locality {
      std::string id, name;
    };
    std::vector<Locality> localities;
    db::clear(PRLO.file());
    PRLO.StateID = stateId;
    if (db::set(PRLO.KEYSTATEID, PRLO.KEYSTATEID))
      while (db::next(PRLO.file()) && PRLO.StateID.clip() == stateId)
        if (LocalityNamed(PRLIM.W2Filename.clip(), PRLO.LocalID.clip(), PRLO.LocalName.clip()))
          localities.push_back({PRLO.LocalID.clip(), PRLO.LocalName.clip()});
    if (localities.empty()) return;
    // The employees of each locality with a yearly row of the report's year (every one of the year's
    // rows read once): a line's locality need not be one of the employee's locality rows.
    std::map<std::string, std::vector<std::uint16_t>> taxedWithoutRow;
    {
      const long yearOf = quarterMode() ? long(PRLIM.W2Year) : rt::year(rangeEnd_ ? rangeEnd_ : yearStart_);
      db::clear(PRPL.file());
      if (db::set(PRPL.file()))
        while (db::next(PRPL.file()))
          if (long(PRPL.EarningsYear) == yearOf)
            taxedWithoutRow[PRPL.LocalityID.clip()].push_back(static_cast<std::uint16_t>(PRPL.EmployeeID));
    }
    exportLine(COMPANYNAME.clip());
    exportLine(title);
    exportLine("");
    exportLine("\tEmployee\t\t\tLocal Gross Wages\t\t\tLocal Withholding");
    exportLine("Locality\tName\tID\tSSN\tYear\tQuarter\tMonth\tYear\tQuarter\tMonth");
    for (const Locality& l : localities) {
      std::vector<std::uint16_t> employees;
      db::clear(PREL.file());
      PREL.LocalityID = l.id;
      if (db::set(PREL.KEYLOCALID, PREL.KEYLOCALID))
        while (db::next(PREL.file()) && PREL.LocalityID.clip() == l.id) employees.push_back(PREL.EmployeeID);
      // and those whose lines the locality taxed without a locality row of theirs (its yearly row)
      for (std::uint16_t emp : taxedWithoutRow[l.id])
        if (std::find(employees.begin(), employees.end(), emp) == employees.end()) employees.push_back(emp);
      for (std::uint16_t emp : employees) {
        PRE.EmployeeID = emp;
        if (!db::get(PRE.KEYEMPLOYEEID) || !selected()) continue;
        LocalEntry e;
        e.STATEID = stateId;
        e.LOCALID = l.id;
        e.STATENAME = stateName;
        e.LOCALITY = "(" + l.id + ") " + l.name;
        e.EMPLOYEENAME = employeeName();
        e.EMPLOYEEID = emp;
        e.SSN = PRE.SSN;
        if (!(quarterMode() ? quarterFigures(e) : rangeFigures(e))) continue;
        auto same = std::find_if(emq.begin(), emq.end(), [&](const LocalEntry& x) {
          return x.EMPLOYEEID == e.EMPLOYEEID && x.LOCALID == e.LOCALID && x.STATEID == e.STATEID;
        });
        if (same == emq.end()) {
          emq.push_back(std::move(e));
        } else {
          same->QTDLOCALGROSS += e.QTDLOCALGROSS, same->QTDTAX += e.QTDTAX;
          same->YTDLOCALGROSS = e.YTDLOCALGROSS, same->YTDTAX = e.YTDTAX;
          same->MTDLOCALGROSS = e.MTDLOCALGROSS, same->MTDTAX = e.MTDTAX;
        }
      }
    }
    printState(r, emq, title, stateName);
  }

  bool quarterFigures(LocalEntry& e) {
    PRPL.EmployeeID = e.EMPLOYEEID;
    PRPL.LocalityID = e.LOCALID;
    PRPL.EarningsYear = PRLIM.W2Year;
    if (!db::get(PRPL.KEYEMPLOYEELOCALITYYEAR)) return false;
    const int q = mode_;
    const bool deferredIn = PRLIM.IncludeTaxDeferred == 1;
    e.QTDLOCALGROSS = localQuarterField("LocalGross", q);
    if (!deferredIn) e.QTDLOCALGROSS -= localQuarterField("LocalNonTaxableDed", q);
    e.QTDTAX = localQuarterField("LocalTax", q);
    Decimal quarters;
    for (int k = 1; k <= 4; ++k) quarters += localQuarterField("LocalGross", k);
    if (PRLIM.Labor == 0 && quarters == PRPL.YTDLocalGrossUser.value()) {
      Decimal gross, nonTax, tax;
      for (int k = 1; k <= q; ++k) {
        gross += localQuarterField("LocalGross", k);
        nonTax += localQuarterField("LocalNonTaxableDed", k);
        tax += localQuarterField("LocalTax", k);
      }
      e.YTDLOCALGROSS = gross;
      if (!deferredIn && !gross.isZero()) e.YTDLOCALGROSS -= nonTax;
      e.YTDTAX = tax;
    } else {
      e.YTDLOCALGROSS = PRPL.YTDLocalGrossUser.value();
      if (!deferredIn) e.YTDLOCALGROSS -= PRPL.YTDLocalNonTaxableDedUser.value();
      e.YTDTAX = PRPL.YTDLocalTaxUser.value();
    }
    return true;
  }

  bool rangeFigures(LocalEntry& e) {
    struct Line {
      long day;
      Decimal wages, with;
    };
    std::vector<std::int32_t> transactions;
    std::vector<long> days;
    db::clear(PRTR.file());
    PRTR.EmployeeID = e.EMPLOYEEID;
    PRTR.FPPaid = static_cast<std::uint16_t>(yearStartPeriod_ > 0 ? yearStartPeriod_ - 1 : 0);
    if (db::set(PRTR.KEYEMPLOYEEFPPAID, PRTR.KEYEMPLOYEEFPPAID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == e.EMPLOYEEID && PRTR.FPPaid <= lastPeriod_ + 1) {
        transactions.push_back(PRTR.TransID);
        days.push_back(PRTR.CheckDate);
      }
    const int rangeMonth = rangeStart_ ? rt::month(rangeStart_) : 0;
    for (std::size_t i = 0; i < transactions.size(); ++i) {
      const long day = days[i];
      db::clear(PRDET.file());
      PRDET.TransID = transactions[i];
      if (!db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID)) continue;
      while (db::next(PRDET.file()) && PRDET.TransID == transactions[i]) {
        Decimal wages, with;
        bool taxed = false;
        for (const suite::pay::PostedLineLocality& l : suite::pay::postedLineLocalities(PRDET.record()))
          if (l.id == e.LOCALID) wages = l.wages, with = l.tax, taxed = true;
        if (!taxed) continue;
        if (day < yearStart_ || day > rangeEnd_) continue;
        e.YTDLOCALGROSS += wages, e.YTDTAX += with;
        if (day >= rangeStart_) e.QTDLOCALGROSS += wages, e.QTDTAX += with;
        if (rt::month(day) == rangeMonth) e.MTDLOCALGROSS += wages, e.MTDTAX += with;
      }
    }
    return !(e.QTDLOCALGROSS.isZero() && e.QTDTAX.isZero());
  }

  void exportLine(std::string line) { exportLines.push_back(std::move(line)); }

  static bool allZero(const LocalEntry& e) {
    return e.YTDLOCALGROSS.isZero() && e.QTDLOCALGROSS.isZero() && e.MTDLOCALGROSS.isZero() && e.YTDTAX.isZero() &&
           e.QTDTAX.isZero() && e.MTDTAX.isZero();
  }

  void setSums(report::Report& r, const char* prefix, const LocalSums& s) {
    const std::string p = prefix;
    r.setValue(p + "YTDLOCALGROSS", s.ytdGross);
    r.setValue(p + "QTDLOCALGROSS", s.qtdGross);
    r.setValue(p + "MTDLOCALGROSS", s.mtdGross);
    r.setValue(p + "YTDTAX", s.ytdTax);
    r.setValue(p + "QTDTAX", s.qtdTax);
    r.setValue(p + "MTDTAX", s.mtdTax);
  }

  std::string sumsLine(const std::string& caption, const LocalSums& s) {
    return "\t\t" + caption + "\t\t" + localAmount(s.ytdGross) + "\t" + localAmount(s.qtdGross) + "\t" +
           localAmount(s.mtdGross) + "\t" + localAmount(s.ytdTax) + "\t" + localAmount(s.qtdTax) + "\t" +
           localAmount(s.mtdTax);
  }

  void localityTotals(report::Report& r, const std::string& localId, LocalSums& s) {
    PRLO.LocalID = localId;
    const std::string name = db::get(PRLO.KEYLOCALID) ? PRLO.LocalName.clip() : localId;
    const std::string caption = name + " Totals:";
    r.setValue("LOCALTOTALSTRING", caption);
    setSums(r, "LOCALTOT", s);
    QuarterBar(r, "LOCALTOTALS");
    r.print("LOCALTOTALS");
    exportLine(sumsLine(caption, s));
    exportLine("");
    s = LocalSums{};
  }

  void locality(report::Report& r, const LocalEntry& e) {
    r.setValue("EMQ:LOCALITY", e.LOCALITY);
    QuarterBar(r, "LOCALITY");
    r.print("LOCALITY");
    exportLine(e.LOCALITY);
  }

  void printState(report::Report& r, std::vector<LocalEntry>& emq, const std::string& title,
                  const std::string& stateName) {
    const std::string order = rt::upper(PRLIM.PrintOrder.clip());
    std::stable_sort(emq.begin(), emq.end(), [&](const LocalEntry& a, const LocalEntry& b) {
      if (a.STATEID != b.STATEID) return a.STATEID < b.STATEID;
      if (a.LOCALID != b.LOCALID) return a.LOCALID < b.LOCALID;
      if (order == "N") return a.EMPLOYEENAME < b.EMPLOYEENAME;
      if (order == "I") return a.EMPLOYEEID < b.EMPLOYEEID;
      if (order == "S") return a.SSN < b.SSN;
      return false;
    });
    LocalSums localTotals, stateTotals;
    std::string errMsg, lastLocality;
    bool any = false;
    for (const LocalEntry& e : emq) {
      std::string err;
      PRPL.EmployeeID = e.EMPLOYEEID;
      PRPL.LocalityID = e.LOCALID;
      PRPL.EarningsYear = PRLIM.W2Year;
      if (db::get(PRPL.KEYEMPLOYEELOCALITYYEAR)) {
        Decimal quarters;
        for (int k = 1; k <= 4; ++k) quarters += localQuarterField("LocalGross", k);
        if (quarters != PRPL.YTDLocalGrossUser.value()) {
          err = "*";
          errMsg = "*-Quarter to date fields do not equal the year to date field in the employee record.";
        }
      }
      if (allZero(e)) continue;
      if (!any) {
        // each state starts on a page of its own, under its own title
        if (lastPageOpen_) r.endPage();
        r.setValue("REPORTSTATETITLE", title);
        locality(r, e);
      } else if (e.LOCALID != lastLocality) {
        localityTotals(r, lastLocality, localTotals);
        locality(r, e);
      }
      any = true;
      lastLocality = e.LOCALID;
      r.setValue("EMQ:EMPLOYEENAME", e.EMPLOYEENAME);
      r.setValue("EMQ:EMPLOYEEID", static_cast<long long>(e.EMPLOYEEID));
      r.setValue("EMQ:SSN", localSsn(e.SSN));
      r.setValue("EMQ:YTDLOCALGROSS", e.YTDLOCALGROSS);
      r.setValue("EMQ:QTDLOCALGROSS", e.QTDLOCALGROSS);
      r.setValue("EMQ:MTDLOCALGROSS", e.MTDLOCALGROSS);
      r.setValue("EMQ:YTDTAX", e.YTDTAX);
      r.setValue("EMQ:QTDTAX", e.QTDTAX);
      r.setValue("EMQ:MTDTAX", e.MTDTAX);
      r.setValue("ERR", err);
      QuarterBar(r, "DETAIL");
      r.print("DETAIL");
      exportLine("\t" + e.EMPLOYEENAME + "\t" + std::to_string(e.EMPLOYEEID) + "\t" + localSsn(e.SSN) + "\t" +
                 localAmount(e.YTDLOCALGROSS) + "\t" + localAmount(e.QTDLOCALGROSS) + "\t" +
                 localAmount(e.MTDLOCALGROSS) + "\t" + localAmount(e.YTDTAX) + "\t" + localAmount(e.QTDTAX) + "\t" +
                 localAmount(e.MTDTAX));
      localTotals.add(e);
      stateTotals.add(e);
    }
    if (!any) return;
    localityTotals(r, lastLocality, localTotals);
    const std::string caption = stateName + " Totals:";
    r.setValue("STATETOTALSTRING", caption);
    setSums(r, "TOT", stateTotals);
    QuarterBar(r, "TOTALS");
    r.print("TOTALS");
    exportLine(sumsLine(caption, stateTotals));
    exportLine("");
    r.setValue("ERRMSG", errMsg);
    r.print("ERRNOTE");
    lastPageOpen_ = true;
  }
};

}  // namespace

}  // namespace cvnpr

void PrintLocalEndOfQuarter() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  using namespace cvnpr;
  (void)cvnprqtr_local_reports();
  UseReportKit();
  EXPORTME = 0;
  fw::ReportOutput out = ReportOutputFromGlobals();
  out.offerExport = true;
  out.exportMe = 0;
  unsigned long id = 0;
  try {
    id = std::stoul(REPORTFILTER.clip());
  } catch (...) {
    id = 0;
  }
  LocalQuarterReport run(out, id);
  const int response = run.Run();
  StoreReportOutput(out);
  GLOBALRESPONSE = response == 1 && run.Printed() ? 1 : 2;
}
