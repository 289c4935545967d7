#include "cvnpr/report_smoke.h"

#include "cvnpr/audits/audits.h"
#include "cvnpr/batches/batches.h"
#include "cvnpr/checks/check_register.h"
#include "cvnpr/checks/pay_stubs.h"
#include "cvnpr/compliance/compliance.h"
#include "cvnpr/compliance/osha.h"
#include "cvnpr/compliance/utilization.h"
#include "cvnpr/designed/demo_layouts.h"
#include "cvnpr/exchange/exchange_exports.h"
#include "cvnpr/listings/listings.h"
#include "cvnpr/health/health.h"
#include "cvnpr/quarter/quarter_fed.h"
#include "cvnpr/quarter/quarter_fica.h"
#include "cvnpr/reports/reports.h"
#include "cvnpr/state/state_layouts.h"
#include "cvnpr/state/state_reports.h"
#include "cvnpr/returns/f944.h"
#include "cvnpr/returns/form941.h"
#include "cvnpr/state/state_file.h"
#include "cvnpr/state/unemp.h"
#include "cvnpr/returns/form940.h"
#include "cvnpr/yearend/w2_file.h"
#include "cvnpr/yearend/w2_forms.h"
#include "cvnpr/union/union_smoke.h"

namespace cvnpr {

// A state's wage file of a quarter: "ExportStateEOQ OK" for the fourth, "ExportStateEOQ OK Q1" ...
static ReportSmokeCase smokeStateWageCase(const char* state, int quarter) {
  const std::string name = std::string("ExportStateEOQ ") + state + (quarter == 4 ? "" : " Q" + std::to_string(quarter));
  return {name,
          [state, quarter](const std::string& files, std::string& error) {
            return SmokeStateWageFile(state, quarter, files, error);
          },
          0,
          {StateWageSmokeFileName(state, quarter)},
          true,
          // the Florida layout is said to be one the agency no longer imports: written all the same
          std::string(state) == "FL"
              ? std::vector<std::pair<std::string, std::string>>{{kStateFileOutdatedCaption, "Yes"},
                                                                 {"File Export Complete", "OK"}}
              : std::vector<std::pair<std::string, std::string>>{{"File Export Complete", "OK"}}};
}

const std::vector<ReportSmokeCase>& ReportSmokeCases() {
  static const std::vector<ReportSmokeCase> cases = {
      {"PrintTimeProof", SmokeTimeProof},
      {"PrintPRCkRegister", SmokeCheckRegister},
      {"PrintPayStubs", SmokePayStubs},
      {"PrintFedEndOfQuarter", SmokeFedEndOfQuarter, 1},
      {"PrintFICAEndofQuarter", SmokeFICAEndofQuarter},
      {"PrintLocalEndOfQuarter", SmokeLocalEndOfQuarter},
      {"PrintStateEndofQuarter", SmokeStateEndofQuarter},
      {"PrintStateEndofQuarter2", SmokeStateEndofQuarter2},
      {"PrintStateEndofQuarter3", SmokeStateEndofQuarter3},
      {"Print941 Q1", [](const std::string& files, std::string& error) { return SmokeForm941(1, files, error); }, 0, {"Form941-2026Q1.json"}},
      {"Print941 Q2", [](const std::string& files, std::string& error) { return SmokeForm941(2, files, error); }, 0, {"Form941-2026Q2.json"}},
      {"Print941 Q3", [](const std::string& files, std::string& error) { return SmokeForm941(3, files, error); }, 0, {"Form941-2026Q3.json"}},
      {"Print941 Q4", [](const std::string& files, std::string& error) { return SmokeForm941(4, files, error); }, 0, {"Form941-2026Q4.json"}},
      {"Print944", SmokeForm944, 0, {"Form944-2026.json"}},
      // The state wage files of every quarter, on the demonstration year's saved settings.
      smokeStateWageCase("FL", 1), smokeStateWageCase("FL", 2), smokeStateWageCase("FL", 3), smokeStateWageCase("FL", 4),
      smokeStateWageCase("MA", 1), smokeStateWageCase("MA", 2), smokeStateWageCase("MA", 3), smokeStateWageCase("MA", 4),
      smokeStateWageCase("OK", 1), smokeStateWageCase("OK", 2), smokeStateWageCase("OK", 3), smokeStateWageCase("OK", 4),
      {"PrintStateEndofQuarter4", SmokeStateEndofQuarter4},
      {"PrintStateEndofQuarter5", SmokeStateEndofQuarter5},
      {"PrintUnemp", SmokeUnemp},
      {"ExportTimesheets", SmokeExportTimesheets, 0, {"Timesheets.csv"}, true},
      {"ExportPaychex", SmokeExportPaychex, 0, {"DEMO_TA.TXT", "CVT1.TXT", "CVT1A.TXT", "CVT1B.TXT"}, true},
      {"ExportAatrixData", SmokeExportAatrixData, 0, {"config.ini", "AtrixData.auf"}, true},
      {"Print940", SmokePrint940, 0, {"Form940-2026.json"}},
      // The year's overtime without box 12 code TT is listed (a warning): the list is closed and the
      // file written.
      {"PrintW2Mag", SmokeW2File, 0, {"W2REPORT.txt", "W2_001_2026_612345678.txt"}, true,
       {{"NOTE...", "&Ok"}, {"Question", "&Yes"}, {"Reminder", "&Ok"}, {"Oklahoma Reporting", "&Ok"},
        {"Electronic File Creation", "&Ok"}},
       {{"BrowseW2Errors", "?Close", "NOTE..."}}},
      {"PrintW2", SmokeW2},
      {"PrintW3", SmokeW3, 0, {}, false, {{"About to Print W-3 Form", "&OK"}}},
      // The union reports.
      {"PrintPRUnionSummary", SmokeUnionSummary},
      {"PrintPRUnionReport", SmokeUnionDetail},
      {"PrintPRUnionReportByFringe", SmokeUnionByFringe},
      {"PrintPRWeeklyUnionSummary", SmokeUnionWeekly},
      {"PrintPRUnTran", SmokeUnionTransactions},
      {"PrintPRFringe", SmokeUnionFringes},
      // the employee listings, a label sheet and the cards
      {"PrintEmployeeList", [](const std::string&, std::string& e) { return SmokeEmployeeListing("full", e); }},
      {"PrintEmployeeListAddressOnly", [](const std::string&, std::string& e) { return SmokeEmployeeListing("address", e); }},
      {"PrintEmployeeListPhone", [](const std::string&, std::string& e) { return SmokeEmployeeListing("phone", e); }},
      {"PrintEmployeeListNameandNumber", [](const std::string&, std::string& e) { return SmokeEmployeeListing("names", e); }},
      {"PRAvery5160", [](const std::string&, std::string& e) { return SmokeEmployeeListing("5160", e); }},
      {"PRAvery5385", [](const std::string&, std::string& e) { return SmokeEmployeeListing("5385", e); }},
      {"PrintIDCards", [](const std::string&, std::string& e) { return SmokeEmployeeListing("8371", e); }},
      // health coverage forms: a Form 1095-C first, Form 1094-C page 1 first, a Form 1095-B first
      {"PrintCoverageC", [](const std::string&, std::string& error) { return SmokeCoverageForms(true, true, error); }},
      {"PrintCoverageC 1094-C", [](const std::string&, std::string& error) { return SmokeCoverageForms(true, false, error); }},
      {"PrintCoverageB", [](const std::string&, std::string& error) { return SmokeCoverageForms(false, true, error); }},
      // The earnings, deduction and commission reports.
      {"PrintPREarnings", SmokeEarningsDetail},
      {"PrintTransDistribution", SmokeTransDistribution},
      {"PrintBKWEarnings", SmokePayrollSummary},
      {"PrintDeductionReport", SmokeDeductionReport},
      // The workers compensation and general liability audits and their overtime reports.
      {"PrintWCAuditJob", [](const std::string&, std::string& e) { return SmokeAudit(true, 1, false, e); }},
      {"PrintWCAuditEmployee", [](const std::string&, std::string& e) { return SmokeAudit(true, 2, false, e); }},
      {"PrintWCAuditEmployee6", [](const std::string&, std::string& e) { return SmokeAudit(true, 2, true, e); }},
      {"PrintWCAuditState", [](const std::string&, std::string& e) { return SmokeAudit(true, 3, false, e); }},
      {"PrintWCAuditOverEmployee", [](const std::string&, std::string& e) { return SmokeAudit(true, 4, false, e); }},
      {"PrintWCAuditOverJob", [](const std::string&, std::string& e) { return SmokeAudit(true, 5, false, e); }},
      {"PrintLBAuditJob", [](const std::string&, std::string& e) { return SmokeAudit(false, 1, false, e); }},
      {"PrintLBAuditEmployee", [](const std::string&, std::string& e) { return SmokeAudit(false, 2, false, e); }},
      {"PrintLBAuditState", [](const std::string&, std::string& e) { return SmokeAudit(false, 3, false, e); }},
      {"PrintLBAuditOverEmployee", [](const std::string&, std::string& e) { return SmokeAudit(false, 4, false, e); }},
      {"PrintLBAuditOverJob", [](const std::string&, std::string& e) { return SmokeAudit(false, 5, false, e); }},
      // The certified payroll, then the statements of compliance of the same run.
      {"PrintCertifiedReportLand", SmokeCertifiedPayroll, 0, {CertifiedSmokeCsvName()}},
      {"PrintCompliance347", SmokeStatementOfCompliance},
      // The same weeks on Form WH-347, then its statements (scripts/smoke keeps their text).
      {"PrintCertifiedReportWH347", SmokeCertifiedPayrollForm},
      {"PrintCompliance347WH347", SmokeStatementOfCompliance},
      // The OSHA forms of the demonstration year.
      {"PrintOSHAForm300Letter", SmokeOshaLog},
      {"PrintOSHAForm300a", SmokeOshaSummary},
      {"PrintOSHAForm301", SmokeOshaIncident},
      // The employment utilization report by employee of the demonstration year's March.
      {"PrintEEOE", SmokeUtilizationByEmployee},
      // the demonstration company's user-designed layouts, one for each report (they have no PDF
      // button in their preview: the pages go straight to the PDF beside the other reports')
      {"PrintEmployeeListFM", [](const std::string& files, std::string& error) { return SmokeDesignedLayout(0, files + "/../reports/PrintEmployeeListFM.pdf", error); }},
      {"PrintLocalEarningsFM", [](const std::string& files, std::string& error) { return SmokeDesignedLayout(1, files + "/../reports/PrintLocalEarningsFM.pdf", error); }},
      {"PrintStateEarningsFM", [](const std::string& files, std::string& error) { return SmokeDesignedLayout(2, files + "/../reports/PrintStateEarningsFM.pdf", error); }},
      {"PrintFedEarningsFM", [](const std::string& files, std::string& error) { return SmokeDesignedLayout(3, files + "/../reports/PrintFedEarningsFM.pdf", error); }},
      {"PrintEarningsDetailFM", [](const std::string& files, std::string& error) { return SmokeDesignedLayout(4, files + "/../reports/PrintEarningsDetailFM.pdf", error); }},
      // The utilization reports by construction trade of the same March.
      {"PrintEEO", SmokeUtilizationByTrade},
      {"PrintEEO-Form", SmokeUtilizationForm},
      {"PrintEEOS", SmokeUtilizationOvertime},
  };
  return cases;
}

}  // namespace cvnpr
