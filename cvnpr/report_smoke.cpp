#include "cvnpr/report_smoke.h"

#include "cvnpr/batches/batches.h"
#include "cvnpr/checks/check_register.h"
#include "cvnpr/checks/pay_stubs.h"
#include "cvnpr/compliance/compliance.h"
#include "cvnpr/compliance/osha.h"
#include "cvnpr/compliance/utilization.h"
#include "cvnpr/exchange/exchange_exports.h"
#include "cvnpr/quarter/quarter_fed.h"
#include "cvnpr/quarter/quarter_fica.h"
#include "cvnpr/state/state_layouts.h"
#include "cvnpr/state/state_reports.h"
#include "cvnpr/returns/f944.h"
#include "cvnpr/returns/form941.h"
#include "cvnpr/state/state_file.h"
#include "cvnpr/state/unemp.h"
#include "cvnpr/returns/form940.h"
#include "cvnpr/yearend/w2_file.h"
#include "cvnpr/yearend/w2_forms.h"

namespace cvnpr {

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
      {"ExportStateEOQ FL", [](const std::string& files, std::string& error) { return SmokeStateWageFile("FL", files, error); },
       0, {StateWageSmokeFileName("FL")}, true, {{"File Export Complete", "OK"}}},
      {"ExportStateEOQ MA", [](const std::string& files, std::string& error) { return SmokeStateWageFile("MA", files, error); },
       0, {StateWageSmokeFileName("MA")}, true, {{"File Export Complete", "OK"}}},
      {"ExportStateEOQ OK", [](const std::string& files, std::string& error) { return SmokeStateWageFile("OK", files, error); },
       0, {StateWageSmokeFileName("OK")}, true, {{"File Export Complete", "OK"}}},
      {"PrintStateEndofQuarter4", SmokeStateEndofQuarter4},
      {"PrintStateEndofQuarter5", SmokeStateEndofQuarter5},
      {"PrintUnemp", SmokeUnemp},
      {"ExportTimesheets", SmokeExportTimesheets, 0, {"Timesheets.csv"}, true},
      {"ExportPaychex", SmokeExportPaychex, 0, {"DEMO_TA.TXT", "CVT1.TXT", "CVT1A.TXT", "CVT1B.TXT"}, true},
      {"ExportAatrixData", SmokeExportAatrixData, 0, {"config.ini", "AtrixData.auf"}, true},
      {"Print940", SmokePrint940, 0, {"Form940-2026.json"}},
      {"PrintW2Mag", SmokeW2File, 0, {"W2REPORT.txt", "W2_001_2026_612345678.txt"}, true,
       {{"Reminder", "&Ok"}, {"Oklahoma Reporting", "&Ok"}, {"Electronic File Creation", "&Ok"}}},
      {"PrintW2", SmokeW2},
      {"PrintW3", SmokeW3, 0, {}, false, {{"About to Print W-3 Form", "&OK"}}},
      // The certified payroll, then the statements of compliance of the same run.
      {"PrintCertifiedReportLand", SmokeCertifiedPayroll, 0, {CertifiedSmokeCsvName()}},
      {"PrintCompliance347", SmokeStatementOfCompliance},
      // The OSHA forms of the demonstration year.
      {"PrintOSHAForm300Letter", SmokeOshaLog},
      {"PrintOSHAForm300a", SmokeOshaSummary},
      {"PrintOSHAForm301", SmokeOshaIncident},
      // The employment utilization report by employee of the demonstration year's March.
      {"PrintEEOE", SmokeUtilizationByEmployee},
      // The utilization reports by construction trade of the same March.
      {"PrintEEO", SmokeUtilizationByTrade},
      {"PrintEEO-Form", SmokeUtilizationForm},
      {"PrintEEOS", SmokeUtilizationOvertime},
  };
  return cases;
}

}  // namespace cvnpr
