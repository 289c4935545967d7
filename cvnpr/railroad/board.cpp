// The Railroad Retirement Board's forms: DC-1 (quarterly contributions with its detail listing), BA-3
// (annual creditable compensation), BA-6a (addresses of the year's new hires), BA-11 (gross earnings
// of the sample whose social security number ends in 30) and the G-440 cover sheet. Each reads the
// saved settings in id order and prints the whole report in the step of the setting named by
// REPORTFILTER.
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/railroad/board.h"
#include "cvnpr/railroad/railroad.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/open_files.h"
#include "platform/framework/report_run.h"
#include "platform/report/engine.h"
#include "platform/report/template.h"
#include "platform/rt/datetime.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

CVN_USE_REPORT_TEMPLATES(cvnprrr_board);

namespace cvnpr {

using rt::Decimal;

namespace {

// Rows of a landscape Board form on one page (the detail area over the detail band's height).
constexpr int kBoardRowsPerPage = 20;

std::string boardPages(std::size_t rows) {
  const std::size_t pages = rows == 0 ? 1 : (rows + kBoardRowsPerPage - 1) / kBoardRowsPerPage;
  return std::to_string(pages);
}

std::string boardCityLine() {
  return rt::clip(SYS.City.clip()) + ", " + rt::clip(SYS.State.clip()) + " " + rt::clip(SYS.Zip.clip());
}

bool boardFirstCompany() {
  db::clear(SYS.file());
  if (db::set(SYS.file()) && db::next(SYS.file())) return true;
  db::clear(SYS.file());
  return false;
}

// The run of one Board form: the settings in id order, the report made in the step of the setting
// REPORTFILTER names.
class BoardRun : public fw::ReportRun {
 public:
  BoardRun(fw::ReportOutput& out, const char* procedure, const char* label, std::vector<db::File*> files,
           std::function<void(report::Report&)> body)
      : fw::ReportRun({.procedure = procedure,
                       .templateFile = "cvnpr$cvnprrr",
                       .label = label,
                       .view = &PRLIM.file(),
                       .viewName = "PRLimits",
                       .files = std::move(files)},
                      out),
        body_(std::move(body)),
        id_(std::strtoul(rt::clip(REPORTFILTER.clip()).c_str(), nullptr, 10)) {}

  void TakeRecord(report::Report& r) override {
    if (PRLIM.LimitID != id_ || done_) return;
    done_ = true;
    body_(r);
  }
  void NothingToPrint(std::string& title, std::string& text) override {
    if (nothingTitle.empty()) {
      title = kRailroadNothingTitle;
      text = RailroadNothingText();
      return;
    }
    title = nothingTitle;
    text = nothingText;
    nothingShown = true;
  }
  std::string nothingTitle, nothingText;
  bool nothingShown = false;

 private:
  std::function<void(report::Report&)> body_;
  unsigned long id_;
  bool done_ = false;
};

// Runs a Board form (the PDF name and e-mail as the caller left them).
void runBoard(BoardRun& run) {
  UseReportKit();
  run.Run();
}

bool boardEntryOk() { return PayrollRightsOk(kSeePayAmounts) && RailroadEmployerOk(); }

}  // namespace

std::array<std::string, 3> RailroadAddressLines(const std::string& address1, const std::string& address2,
                                                 const std::string& cityLine) {
  std::vector<std::string> lines;
  for (const std::string& a : {rt::clip(address1), rt::clip(address2)})
    if (!a.empty()) lines.push_back(a);
  lines.push_back(cityLine);
  std::array<std::string, 3> out{};
  for (std::size_t i = 0; i < lines.size() && i < 3; ++i) out[i] = lines[i];
  return out;
}

std::string RailroadEmployeeName(const std::string& last, const std::string& first, const std::string& middle,
                                 bool stop) {
  std::string name = rt::clip(last) + ", " + rt::clip(first);
  const std::size_t m = middle.find_first_not_of(' ');
  if (m != std::string::npos) name += " " + middle.substr(m, 1) + (stop ? "." : "");
  return name;
}

// ---- DC-1 ---------------------------------------------------------------------------------------------

DC1Figures ComputeDC1() {
  DC1Figures f;
  fw::OpenFiles open({&SYS.file(), &GLF.file(), &PRTR.file(), &PRE.file()});
  const int year = PRLIM.W2Year, quarter = PRLIM.Quarter;
  boardFirstCompany();
  f.address = RailroadAddressLines(SYS.Address1.clip(), SYS.Address2.clip(), boardCityLine());
  static const char* prefix[4] = {"1st QTR - ", "2nd QTR - ", "3rd QTR - ", "4th QTR - "};
  static const char* qprompt[4] = {"1st Quarter ", "2nd Quarter ", "3rd Quarter ", "4th Quarter "};
  if (quarter >= 1 && quarter <= 4) {
    f.quarterYear = prefix[quarter - 1] + std::to_string(year);
    f.quarterPrompt = qprompt[quarter - 1] + std::to_string(year);
    for (int i = 0; i < 3; ++i) f.monthPrompt[static_cast<std::size_t>(i)] = CT1MonthName((quarter - 1) * 3 + i + 1);
  }
  // the fiscal periods of the quarter and the month slot of each
  std::map<std::uint16_t, int> periods;
  db::clear(GLF.file());
  if (db::set(GLF.file()))
    while (db::next(GLF.file())) {
      const long start = GLF.StartDate, end = GLF.EndDate;
      if (rt::year(end) != year || GLF.Quarter != quarter || start == end || GLF.PeriodFlag != 0) continue;
      const int m = rt::month(start);
      periods[GLF.FiscalPeriod] = (m == 1 || m == 4 || m == 7 || m == 10) ? 0 : (m == 2 || m == 5 || m == 8 || m == 11) ? 1 : 2;
    }
  std::map<std::uint32_t, std::size_t> at;
  db::clear(PRTR.file());
  if (db::set(PRTR.file()))
    while (db::next(PRTR.file())) {
      const auto p = periods.find(+PRTR.FPPaid);
      if (p == periods.end()) continue;
      const std::uint32_t id = PRTR.EmployeeID;
      auto it = at.find(id);
      if (it == at.end()) {
        it = at.emplace(id, f.employees.size()).first;
        f.employees.push_back(DC1Employee{});
        f.employees.back().id = id;
      }
      DC1Employee& e = f.employees[it->second];
      const Decimal gross = PRTR.GrossPay.value(), subject = PRTR.FUTAWages.value();
      e.gross[static_cast<std::size_t>(p->second)] += gross;
      e.subject[static_cast<std::size_t>(p->second)] += subject;
      e.quarterGross += gross;
      e.quarterSubject += subject;
      f.columnC += subject;
    }
  f.columnD = Decimal::toDeclared(SYS.FEDUNEMPRATE.value(), 5, 2);
  f.columnE = Decimal::toDeclared(f.columnC * f.columnD / Decimal(100), 15, 2);
  for (DC1Employee& e : f.employees) {
    PRE.EmployeeID = static_cast<std::uint16_t>(e.id);
    if (db::get(PRE.KEYEMPLOYEEID)) {
      e.name = RailroadEmployeeName(PRE.LastName.clip(), PRE.FirstName.clip(), PRE.Middle.clip(), true);
      const auto pad = [](const std::string& s) {
        std::string t = rt::upper(s);
        t.resize(20, ' ');
        return t;
      };
      e.sort = pad(PRE.LastName.clip()) + pad(PRE.FirstName.clip()) + pad(PRE.Middle.clip());
    }
    for (std::size_t m = 0; m < 3; ++m) {
      f.grossTotal[m] += e.gross[m];
      f.subjectTotal[m] += e.subject[m];
    }
    f.quarterGrossTotal += e.quarterGross;
    f.quarterSubjectTotal += e.quarterSubject;
  }
  std::stable_sort(f.employees.begin(), f.employees.end(),
                   [](const DC1Employee& a, const DC1Employee& b) { return a.sort < b.sort; });
  return f;
}

void PrintFormDC1() {
  if (!boardEntryOk()) return;
  (void)cvnprrr_board_reports();
  fw::ReportOutput out = ReportOutputFromGlobals();
  BoardRun run(out, "PrintFormDC1", "P219$REPORT",
               {&PRLIM.file(), &GLF.file(), &PRD.file(), &PRDET.file(), &SYS.file()}, [](report::Report& r) {
                 const DC1Figures f = ComputeDC1();
                 r.setValue("COMPANYNAME", SYS.CompanyName.clip());
                 r.setValue("RUNDATE", static_cast<long long>(rt::today()));
                 r.setValue("REPORTRUNTIME", static_cast<long long>(rt::clock()));
                 r.setValue("QUARTERPROMPT", f.quarterPrompt);
                 for (std::size_t i = 0; i < 3; ++i) {
                   r.setValue("ADDRESSBLOC" + std::to_string(i + 1), f.address[i]);
                   r.setValue("MONTH" + std::to_string(i + 1) + "PROMPT", f.monthPrompt[i]);
                 }
                 r.setValue("JOBFROM", PRLIM.JobFrom.clip());
                 r.setValue("QUARTERYEAR", f.quarterYear);
                 r.setValue("COLUMNC", f.columnC);
                 r.setValue("COLUMND", rt::trim(rt::format(f.columnD, "@n6.2")) + "%");
                 r.setValue("COLUMNE", f.columnE);
                 for (const char* n : {"COLUMNCTOTAL3", "COLUMNCTOTAL5"}) r.setValue(n, f.columnC);
                 for (const char* n : {"COLUMNETOTAL3", "COLUMNETOTAL5", "REPORTTOTAL", "REMITTANCEAMOUNT"})
                   r.setValue(n, f.columnE);
                 r.setValue("NAMEFROM", PRLIM.NameFrom.clip());
                 r.setValue("NAMETO", PRLIM.NameTo.clip());
                 r.setValue("PHONE", SYS.Phone.clip());
                 r.setValue("DATEFROM", static_cast<long long>(PRLIM.DateFrom));
                 r.print("DETAIL");
                 // the listing's pages carry their heading
                 for (int i = 1; r.unhide("LH" + std::to_string(i)); ++i) {
                 }
                 r.unhide("LH2T");
                 r.print("LISTHEAD");
                 for (const DC1Employee& e : f.employees) {
                   r.setValue("EQEMPLOYEENAME", e.name);
                   for (std::size_t m = 0; m < 3; ++m) {
                     r.setValue("EQMONTH" + std::to_string(m + 1) + "GROSS", e.gross[m]);
                     r.setValue("EQMONTH" + std::to_string(m + 1) + "SUBJECT", e.subject[m]);
                   }
                   r.setValue("EQQUARTERGROSS", e.quarterGross);
                   r.setValue("EQQUARTERSUBJECT", e.quarterSubject);
                   r.print("SUPPORT");
                 }
                 for (std::size_t m = 0; m < 3; ++m) {
                   r.setValue("MONTH" + std::to_string(m + 1) + "GROSSTOTAL", f.grossTotal[m]);
                   r.setValue("MONTH" + std::to_string(m + 1) + "SUBJECTTOTAL", f.subjectTotal[m]);
                 }
                 r.setValue("QUARTERGROSSTOTAL", f.quarterGrossTotal);
                 r.setValue("QUARTERSUBJECTTOTAL", f.quarterSubjectTotal);
                 r.print("SUPPORTTOTALS");
               });
  runBoard(run);
}

// ---- G-440 --------------------------------------------------------------------------------------------

void PrintFormG440() {
  if (!boardEntryOk()) return;
  (void)cvnprrr_board_reports();
  fw::ReportOutput out = ReportOutputFromGlobals();
  BoardRun run(out, "PrintFormG440", "P95$REPORT", {&PRLIM.file(), &PRD.file(), &PRDET.file(), &SYS.file()},
               [](report::Report& r) {
                 boardFirstCompany();
                 const auto address =
                     RailroadAddressLines(SYS.Address1.clip(), SYS.Address2.clip(), boardCityLine());
                 r.setValue("COMPANYNAME", SYS.CompanyName.clip());
                 for (std::size_t i = 0; i < 3; ++i) r.setValue("ADDRESSBLOC" + std::to_string(i + 1), address[i]);
                 r.setValue("DATEFROM", static_cast<long long>(PRLIM.DateFrom));
                 r.setValue("JOBFROM", PRLIM.JobFrom.clip());
                 r.setValue("NAMEFROM", PRLIM.NameFrom.clip());
                 r.setValue("NAMETO", PRLIM.NameTo.clip());
                 r.setValue("PHONE", std::string(SYS.Phone.clip()).substr(0, 14));
                 r.setValue("FAX", std::string(SYS.Fax.clip()).substr(0, 14));
                 r.setValue("FIELDLIST", PRLIM.FieldList.clip());
                 const RailroadMarks& m = G440Marks();
                 const std::pair<const char*, const std::string*> marks[] = {
                     {"BOX10A", &m.BOX10A},   {"BOX10A1", &m.BOX10A1}, {"BOX10A2", &m.BOX10A2},
                     {"BOX10A3", &m.BOX10A3}, {"BOX10B", &m.BOX10B},   {"BOX10B1", &m.BOX10B1},
                     {"BOX10B2", &m.BOX10B2}, {"BOX10C", &m.BOX10C},   {"BOX10D", &m.BOX10D},
                     {"BOX10E", &m.BOX10E},   {"IAM2", &m.IAM2}};
                 for (const auto& [name, value] : marks) r.setValue(name, *value);
                 r.setValue("IAM1", std::string());
                 const int medium = PRLIM.LocalTax, specs = PRLIM.IncludeOther;
                 const char* media[5] = {"BOX11D", "BOX11A", "BOX11B", "BOX11C", "BOX11E"};   // by stored value
                 for (int v = 0; v < 5; ++v) r.setValue(media[v], medium == v ? "X" : "");
                 const char* fileSpec[4] = {"BOX12NONE", "BOX12IBM", "BOX12NON", "BOX12TAPE"};
                 for (int v = 0; v < 4; ++v) r.setValue(fileSpec[v], specs == v ? "X" : "");
                 r.setValue("W2FILENAME", PRLIM.W2Filename.clip());
                 r.print("DETAIL");
               });
  runBoard(run);
}

// ---- BA-3 ---------------------------------------------------------------------------------------------

BA3Figures ComputeBA3() {
  BA3Figures f;
  const int year = PRLIM.W2Year;
  const Decimal creditable = PRLIM.RefFrom.value(), maxBenefit = PRLIM.RefTo.value();
  const Decimal dailyLimit = Decimal(static_cast<long>(PRLIM.FPFrom));
  // the year's tier I and tier II compensation bases (the employee's tier II base)
  const std::optional<CT1Rates> rates = CT1RatesOf(year);
  if (!rates) {
    f.yearRefused = true;
    return f;
  }
  const Decimal tier1Base = rates->cap[3], tier2Base = rates->cap[5];
  fw::OpenFiles open({&PRE.file(), &PRP.file(), &PRTR.file(), &PRDET.file()});
  std::vector<std::uint16_t> employees;
  db::clear(PRE.file());
  if (db::set(PRE.KEYEMPLOYEENAME))
    while (db::next(PRE.file())) employees.push_back(+PRE.EmployeeID);
  const auto capped = [](const Decimal& v, const Decimal& cap) { return !cap.isZero() && v > cap ? cap : v; };
  for (const std::uint16_t id : employees) {
    db::clear(PRP.file());
    PRP.EmployeeID = id;
    PRP.EarningsYear = static_cast<std::uint16_t>(year);
    if (!db::get(PRP.KEYEMPLOYEEYEAR)) continue;
    PRE.EmployeeID = id;
    if (!db::get(PRE.KEYEMPLOYEEID)) continue;
    BA3Row row;
    row.id = id;
    Decimal rate;
    db::clear(PRTR.file());
    PRTR.EmployeeID = id;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == id) {
        const long day = PRTR.CheckDate;
        if (PRTR.Paid == 0 || day <= 0 || rt::year(day) != year) continue;
        row.monthAmount[static_cast<std::size_t>(rt::month(day) - 1)] += PRTR.GrossPay.value();
        rate = Decimal();
        const std::int32_t trans = PRTR.TransID;
        db::clear(PRDET.file());
        PRDET.TransID = trans;
        if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
          while (db::next(PRDET.file()) && PRDET.TransID == trans) {
            const long lineDay = PRDET.Date;
            if (lineDay > 0) {
              const int m = rt::month(lineDay);
              // December work marks December only on a December check (the last check of the year
              // before carries it)
              if (m != 12 || rt::month(day) == 12) row.months[static_cast<std::size_t>(m - 1)] = 1;
            }
            const Decimal r = Decimal::fromDouble(PRDET.RegRate, 2);
            if (r > rate) rate = r;
          }
      }
    for (const Decimal& m : row.monthAmount) {
      row.a8a += creditable.isZero() ? m : (m < creditable ? m : creditable);
      row.a8b += maxBenefit.isZero() ? m : (m < maxBenefit ? m : maxBenefit);
      row.ytdGross += m;
    }
    if (rate.isZero()) rate = Decimal::fromDouble(PRE.RegularRate, 2);
    row.a12 = rate * Decimal(8);
    // a limit of 0 is no limit, as for the monthly limits
    if (!dailyLimit.isZero() && row.a12 > dailyLimit) row.a12 = dailyLimit;
    for (const std::uint8_t m : row.months) row.monthsMarked += m;
    row.a11a = capped(row.ytdGross, tier1Base);
    row.a11b = capped(row.ytdGross, tier2Base);
    if (row.a8a.isZero() && row.a8b.isZero() && row.a11a.isZero() && row.a11b.isZero()) continue;
    f.t8a += row.a8a;
    f.t8b += row.a8b;
    f.t11a += row.a11a;
    f.t11b += row.a11b;
    f.rows.push_back(row);
  }
  return f;
}

void PrintFormBA3() {
  if (!boardEntryOk()) return;
  (void)cvnprrr_board_reports();
  fw::ReportOutput out = ReportOutputFromGlobals();
  BoardRun run(out, "PrintFormBA3", "P57$REPORT",
               {&PRLIM.file(), &PRD.file(), &PRDET.file(), &SYS.file(), &PRE.file()}, [&out](report::Report& r) {
                 const BA3Figures f = ComputeBA3();
                 if (f.yearRefused) {
                   ui::Message(NoRailroadYearText(PRLIM.W2Year), kNoRailroadYearTitle, ui::Icon::Exclamation);
                   out.quietWhenEmpty = true;   // refused: no "nothing to print" note after it
                   return;
                 }
                 if (f.rows.empty()) return;
                 boardFirstCompany();
                 r.setValue("YEAR", static_cast<long long>(PRLIM.W2Year));
                 r.setValue("JOBFROM", PRLIM.JobFrom.clip());
                 r.setValue("FPTO", static_cast<long long>(PRLIM.FPTo));
                 r.setValue("COMPANYNAME", SYS.CompanyName.clip());
                 r.setValue("CPCSPGOFPGSTR", boardPages(f.rows.size()));
                 r.setValue("RECORDCOUNT", static_cast<long long>(f.rows.size()));
                 r.setValue("TOTAL8A", f.t8a);
                 r.setValue("TOTAL8B", f.t8b);
                 r.setValue("TOTAL11A", f.t11a);
                 r.setValue("TOTAL11B", f.t11b);
                 r.setValue("TOTAL11C", f.t11c);
                 r.setValue("TOTAL11D", f.t11d);
                 static const char* months[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
                 for (const BA3Row& row : f.rows) {
                   PRE.EmployeeID = static_cast<std::uint16_t>(row.id);
                   if (!db::get(PRE.KEYEMPLOYEEID)) continue;
                   r.setValue("SSN", static_cast<long long>(PRE.SSN));
                   r.setValue("FULLNAME", RailroadEmployeeName(PRE.LastName.clip(), PRE.FirstName.clip(),
                                                               PRE.Middle.clip(), false));
                   r.setValue("AMOUNT8A", row.a8a);
                   r.setValue("AMOUNT8B", row.a8b);
                   for (std::size_t m = 0; m < 12; ++m)
                     r.setValue(std::string("LOC:") + months[m], static_cast<long long>(row.months[m]));
                   r.setValue("TOTALSM", static_cast<long long>(row.monthsMarked));
                   r.setValue("AMOUNT11A", row.a11a);
                   r.setValue("AMOUNT11B", row.a11b);
                   r.setValue("AMOUNT11C", row.a11c);
                   r.setValue("AMOUNT11D", row.a11d);
                   r.setValue("AMOUNT12", row.a12);
                   r.print("DETAIL");
                 }
               });
  runBoard(run);
}

// ---- BA-6a --------------------------------------------------------------------------------------------

void PrintFormBA6a() {
  if (!boardEntryOk()) return;
  (void)cvnprrr_board_reports();
  fw::ReportOutput out = ReportOutputFromGlobals();
  BoardRun run(out, "PrintFormBA6a", "P76$REPORT",
               {&PRLIM.file(), &PRD.file(), &PRDET.file(), &SYS.file(), &PRE.file()}, [](report::Report& r) {
                 boardFirstCompany();
                 r.setValue("COMPANYNAME", SYS.CompanyName.clip());
                 r.setValue("JOBFROM", PRLIM.JobFrom.clip());
                 const int year = PRLIM.W2Year;
                 db::clear(PRE.file());
                 if (!db::set(PRE.KEYEMPLOYEENAME)) return;
                 while (db::next(PRE.file())) {
                   const long hired = PRE.HireDate;
                   if (hired <= 0 || rt::year(hired) != year) continue;
                   r.setValue("SSN", static_cast<long long>(PRE.SSN));
                   std::string name =
                       RailroadEmployeeName(PRE.LastName.clip(), PRE.FirstName.clip(), PRE.Middle.clip(), false);
                   r.setValue("LOC:EMPLOYEENAME", name.substr(0, 40));
                   r.setValue("ADDRESS1", std::string(PRE.Address1.clip()).substr(0, 30));
                   r.setValue("ADDRESS2", std::string(PRE.Address2.clip()).substr(0, 30));
                   r.setValue("CITY", std::string(PRE.City.clip()).substr(0, 20));
                   r.setValue("STATE", PRE.State.clip());
                   r.setValue("ZIP", std::string(PRE.Zip.clip()).substr(0, 5));
                   // yyyymmdd rearranged: month and day first, the year last
                   const std::string ymd = rt::format(static_cast<long long>(hired), "@d12");
                   r.setValue("EFFECTIVEDATE", ymd.size() == 8 ? ymd.substr(4, 4) + ymd.substr(0, 4) : std::string());
                   r.print("DETAIL");
                 }
               });
  runBoard(run);
}

// ---- BA-11 --------------------------------------------------------------------------------------------

void PrintFormBA11() {
  if (!boardEntryOk()) return;
  (void)cvnprrr_board_reports();
  G440Marks().IAM2 = "";
  fw::ReportOutput out = ReportOutputFromGlobals();
  int printed = 0;
  BoardRun run(out, "PrintFormBA11", "P1$REPORT", {&PRLIM.file(), &PRD.file(), &SYS.file(), &PRE.file(), &PRP.file()},
               [&printed](report::Report& r) {
                 boardFirstCompany();
                 const int year = PRLIM.W2Year;
                 const bool annual = PRLIM.LabelFormat.clip() == "Annual";
                 struct Line {
                   std::uint16_t id;
                   std::array<Decimal, 4> q;
                 };
                 std::vector<Line> lines;
                 db::clear(PRE.file());
                 if (db::set(PRE.KEYEMPLOYEENAME))
                   while (db::next(PRE.file())) {
                     if (PRE.SSN % 100 != 30) continue;   // the sample: numbers ending in 30
                     PRP.EmployeeID = PRE.EmployeeID;
                     PRP.EarningsYear = static_cast<std::uint16_t>(year);
                     if (!db::get(PRP.KEYEMPLOYEEYEAR)) continue;
                     Line l{PRE.EmployeeID, {PRP.Q1FedGrossUser.value(), PRP.Q2FedGrossUser.value(),
                                             PRP.Q3FedGrossUser.value(), PRP.Q4FedGrossUser.value()}};
                     if (annual) l.q = {PRP.YTDFedGrossUser.value(), Decimal(), Decimal(), Decimal()};
                     lines.push_back(l);
                   }
                 r.setValue("YEAR", static_cast<long long>(year));
                 r.setValue("JOBFROM", PRLIM.JobFrom.clip());
                 r.setValue("LABELFORMAT", PRLIM.LabelFormat.clip());
                 r.setValue("COMPANYNAME", SYS.CompanyName.clip());
                 r.setValue("CPCSPGOFPGSTR", boardPages(lines.size()));
                 for (const Line& l : lines) {
                   PRE.EmployeeID = l.id;
                   if (!db::get(PRE.KEYEMPLOYEEID)) continue;
                   r.setValue("SSN", static_cast<long long>(PRE.SSN));
                   r.setValue("FULLNAME", RailroadEmployeeName(PRE.LastName.clip(), PRE.FirstName.clip(),
                                                               PRE.Middle.clip(), false));
                   for (std::size_t k = 0; k < 4; ++k) r.setValue("Q" + std::to_string(k + 1), l.q[k]);
                   r.print("DETAIL");
                   ++printed;
                 }
               });
  run.nothingTitle = "Nothing to Print...";
  run.nothingText = "No employees were found with a SSN ending in '30'";
  runBoard(run);
  if (printed == 0) G440Marks().IAM2 = "X";
}

}  // namespace cvnpr
