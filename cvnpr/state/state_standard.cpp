// The standard state quarter-end report (PrintStateEndofQuarter) on the state frame.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "cvnpr/frame/user_rights.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/state/state_frame.h"
#include "cvnpr/state/state_reports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/report/engine.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"

CVN_USE_REPORT_TEMPLATES(cvnprst_std);

namespace cvnpr {

namespace {

using rt::Decimal;

class StrepStandardReport : public StateQuarterReport {
 public:
  using StateQuarterReport::StateQuarterReport;

 protected:
  void PrintState(report::Report& r, const StateRow& s, const std::vector<StateEntry*>& rows) override {
    const std::string title = StateTitle(s, " End-of-Quarter Report  -  ", " Tax Report for Current Month to Date",
                                         " Tax Report");
    const std::string limit = "Limit: " + rt::trim(rt::format(s.UNEMPWAGELIMIT, "@n9.2"));
    const std::string localSdi = s.STATEID == "CA" ? "SDI" : "Local";
    // Each locality withheld for in the state a column of its own where there are two or more
    // (Kansas City and St. Louis): three places, a fourth and further summed in the third as "Others".
    const std::vector<LocalColumn> locals = s.STATEID == "CA" ? std::vector<LocalColumn>{} : LocalColumns(rows);
    const bool split = locals.size() >= 2;
    Decimal totYtd, totQtd, totUnemp, totWith, totLocal;
    std::array<Decimal, kLocalPlaces> totLocals{};
    if (!rows.empty()) {
      r.setPageHeader(split ? "LOCALSHEADER" : "HEADER");
      r.setValue("REPORTSTATETITLE", title);
      r.setValue("STWAGELIMITSTRING", limit);
      r.setValue("LOCALSDI", localSdi);
      for (std::size_t k = 0; k < kLocalPlaces; ++k) {
        const std::string n = Place(k, locals.size());
        // the name as long as it is, so that it stands right-aligned over its figures
        const std::string name = k < locals.size() ? locals[k].name : std::string();
        r.setPicture(r.find("LOCALNAME" + n), "@s" + std::to_string(std::max<std::size_t>(1, name.size())));
        r.setValue("LOCALNAME" + n, name);
        r.setValue("LOCALWITH" + n, k < locals.size() ? std::string("Withholding") : std::string());
      }
      r.setValue("PERIODLABEL", period_.periodLabel);
      r.setValue("WAGEHEADING", PRLIM.IncludeGL == 1 ? "Gross Wages - All States" : "State Gross Wages");
      ExportLine(COMPANYNAME.clip());
      ExportLine(title);
      ExportLine("");
      std::string heads, withs;
      if (split) {
        for (const LocalColumn& c : locals) {
          heads += "\t" + c.name;
          withs += "\tWithholding";
        }
      } else {
        heads = "\t" + localSdi;
        withs = "\tWithholding";
      }
      ExportLine("Employee\t\t\tState Gross Wages\t\tState Unemployment\tState" + heads);
      ExportLine("Name\tID\tSSN\tYear\t" + period_.periodLabel + "\tTaxable Wages\tWithholding" + withs);
      ExportLine("\t\t\t\t\t" + limit);
    }
    for (StateEntry* e : rows) {
      std::string err;
      if (QuartersDiffer(*e)) {
        err = "*";
        errMsg_ = QuarterCheckText();
      }
      const Decimal unemp = e->QTDUNEMPWAGES;
      if (PRLIM.Labor == 1) {
        // the year to date as the yearly record holds it (QuartersDiffer left it in the buffer)
        e->YTDSTATEGROSS = PRPS.YTDStateGrossUser.value();
        if (Deferred()) e->YTDSTATEGROSS -= PRPS.YTDStateNonTaxableDedUser.value();
      }
      r.setValue("EMQ:EMPLOYEENAME", e->EMPLOYEENAME);
      r.setValue("EMQ:EMPLOYEEID", static_cast<long long>(e->EMPLOYEEID));
      r.setValue("EMQ:SSN", StateSsnText(e->SSN));
      r.setValue("EMQ:YTDSTATEGROSS", e->YTDSTATEGROSS);
      r.setValue("ERR", err);
      r.setValue("EMQ:QTDSTATEGROSS", e->QTDSTATEGROSS);
      r.setValue("UNEMPWAGES", unemp);
      r.setValue("EMQ:QTDSTATEWITHHOLDING", e->QTDSTATEWITHHOLDING);
      r.setValue("EMQ:QTDLOCALWITHHOLDING", e->QTDLOCALWITHHOLDING);
      std::string localText;
      if (split) {
        const std::array<Decimal, kLocalPlaces> line = LocalPlaces(*e, locals);
        for (std::size_t k = 0; k < kLocalPlaces; ++k) {
          r.setValue("EMQ:LOCAL" + Place(k, locals.size()), line[k]);
          totLocals[k] += line[k];
        }
        for (std::size_t k = 0; k < locals.size() && k < kLocalPlaces; ++k) localText += "\t" + StateAmount(line[k]);
      } else {
        localText = "\t" + StateAmount(e->QTDLOCALWITHHOLDING);
      }
      const char* detail = split ? "DETAILLOCALS" : "DETAIL";
      Bar(r, detail);
      r.print(detail);
      ExportLine(e->EMPLOYEENAME + "\t" + std::to_string(e->EMPLOYEEID) + "\t" + StateSsnText(e->SSN) + "\t" +
                 StateAmount(e->YTDSTATEGROSS) + "\t" + StateAmount(e->QTDSTATEGROSS) + "\t" + StateAmount(unemp) +
                 "\t" + StateAmount(e->QTDSTATEWITHHOLDING) + localText);
      totYtd += e->YTDSTATEGROSS;
      totQtd += e->QTDSTATEGROSS;
      totUnemp += unemp;
      totWith += e->QTDSTATEWITHHOLDING;
      totLocal += e->QTDLOCALWITHHOLDING;
    }
    if (rows.empty()) return;
    const Decimal owed = StateAmountOwed(s.UNEMPEMPLOYERRATE, totUnemp);
    r.setValue("TOTYTDSTATEGROSS", totYtd);
    r.setValue("TOTQTDSTATEGROSS", totQtd);
    r.setValue("TOTQTDSTATEUNEMP", totUnemp);
    r.setValue("TOTQTDSTATEWITHHOLDING", totWith);
    r.setValue("TOTQTDLOCALWITHHOLDING", totLocal);
    std::string localTotals;
    if (split) {
      for (std::size_t k = 0; k < kLocalPlaces; ++k) r.setValue("TOTLOCAL" + Place(k, locals.size()), totLocals[k]);
      for (std::size_t k = 0; k < locals.size() && k < kLocalPlaces; ++k) localTotals += "\t" + StateAmount(totLocals[k]);
    } else {
      localTotals = "\t" + StateAmount(totLocal);
    }
    const char* totals = split ? "TOTALSLOCALS" : "TOTALS";
    Bar(r, totals);
    r.print(totals);
    ExportLine("\t\t\t" + StateAmount(totYtd) + "\t" + StateAmount(totQtd) + "\t" + StateAmount(totUnemp) + "\t" +
               StateAmount(totWith) + localTotals);
    ExportLine("");
    r.setValue("LEUNEMPEMPLRRATE", StateRateShown(s.UNEMPEMPLOYERRATE));
    r.setValue("AMTOWED", owed);
    r.setValue("ERRMSG", errMsg_);
    r.print("UNEMPLOYMENT");
    UnemploymentExport(s.UNEMPEMPLOYERRATE, totUnemp, owed);
    errMsg_.clear();
    r.setValue("ERRMSG", errMsg_);
    PrintCounts(r, s);
    PageBreak(r);
  }

 private:
  std::string errMsg_;

  static constexpr std::size_t kLocalPlaces = 3;
  struct LocalColumn {
    std::vector<std::string> ids;   // one, or the fourth and further ("Others")
    std::string name;
  };
  // The localities withheld for among the state's lines, by id; past the third place the rest share it.
  std::vector<LocalColumn> LocalColumns(const std::vector<StateEntry*>& rows) {
    std::set<std::string> ids;
    for (const StateEntry* e : rows)
      for (const auto& [id, tax] : e->LOCALS)
        if (!id.empty() && !tax.isZero()) ids.insert(id);
    std::vector<LocalColumn> out;
    for (const std::string& id : ids) {
      if (out.size() == kLocalPlaces) {
        out.back().ids.push_back(id);
        out.back().name = "Others";
      } else {
        out.push_back({{id}, LocalityName(id)});
      }
    }
    return out;
  }
  // The place (1 to 3) of column k of n: the columns stand at the right, against the page's edge.
  static std::string Place(std::size_t k, std::size_t n) {
    const std::size_t used = std::min(n, kLocalPlaces);
    return std::to_string((k + kLocalPlaces - used) % kLocalPlaces + 1);
  }
  static std::array<Decimal, kLocalPlaces> LocalPlaces(const StateEntry& e, const std::vector<LocalColumn>& cols) {
    std::array<Decimal, kLocalPlaces> out{};
    for (std::size_t k = 0; k < cols.size() && k < kLocalPlaces; ++k)
      for (const std::string& id : cols[k].ids)
        if (const auto it = e.LOCALS.find(id); it != e.LOCALS.end()) out[k] += it->second;
    return out;
  }
};

}  // namespace

}  // namespace cvnpr

void PrintStateEndofQuarter() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprst_std_reports();
  cvnpr::RunStateQuarterReport<cvnpr::StrepStandardReport>("PrintStateEndofQuarter", "P145$REPORT");
}
