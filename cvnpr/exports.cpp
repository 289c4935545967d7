/*
 * Keeps the process-wide list that maps procedure names to functions, so that windows and menus
 * can run a procedure without linking to it directly. The list is built on the first use of
 * registry(), from the registrations written out below, and lives in one vector guarded by one
 * mutex. RegisterExport changes that vector, while Exports and FindExport hand out copies, so
 * callers hold nothing that points into it. CallExport takes such a copy and runs it after the
 * mutex is released, which lets a running procedure call or register others. A count of
 * RegisterExport calls is kept beside the list, so a reader can tell cheaply whether its copy may
 * be stale.
 */
#include "cvnpr/exports.h"

#include <mutex>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/batches/batches.h"
#include "cvnpr/checks/check_register.h"
#include "cvnpr/checks/designed_check.h"
#include "cvnpr/checks/hand_check.h"
#include "cvnpr/checks/pay_stubs.h"
#include "cvnpr/checks/paycheck_window.h"
#include "cvnpr/email/email.h"
#include "cvnpr/compliance/compliance.h"
#include "cvnpr/compliance/osha.h"
#include "cvnpr/compliance/utilization.h"
#include "cvnpr/employees/child_forms.h"
#include "cvnpr/employees/employee_form.h"
#include "cvnpr/employees/employees.h"
#include "cvnpr/exchange/check_import.h"
#include "cvnpr/exchange/exchange_exports.h"
#include "cvnpr/exchange/import_errors.h"
#include "cvnpr/exchange/timesheet_import.h"
#include "cvnpr/exchange/translation.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/warnings.h"
#include "cvnpr/health/health.h"
#include "cvnpr/quarter/quarter.h"
#include "cvnpr/quarter/quarter_fed.h"
#include "cvnpr/quarter/quarter_fica.h"
#include "cvnpr/reports/reports.h"
#include "cvnpr/returns/f944.h"
#include "cvnpr/railroad/board.h"
#include "cvnpr/railroad/railroad.h"
#include "cvnpr/returns/form941.h"
#include "cvnpr/returns/form940.h"
#include "cvnpr/setup/setup.h"
#include "cvnpr/state/state_file.h"
#include "cvnpr/state/state_layouts.h"
#include "cvnpr/state/state_reports.h"
#include "cvnpr/state/unemp.h"
#include "cvnpr/audits/audits.h"
#include "cvnpr/setup/setup_codes.h"
#include "cvnpr/timesheets/commissions.h"
#include "cvnpr/timesheets/line_form.h"
#include "cvnpr/timesheets/pay_packages.h"
#include "cvnpr/timesheets/pay_considerations.h"
#include "cvnpr/timesheets/timesheets.h"
#include "cvnpr/union/union_forms.h"
#include "cvnpr/union/union_reports.h"
#include "cvnpr/union/union_setup.h"
#include "cvnpr/yearend/w2_file.h"
#include "cvnpr/yearend/w2_forms.h"
#include "cvnpr/yearend/yearend.h"
#include "cvnpr/listings/listings.h"
#include "cvnpr/designed/designed_reports.h"
#include "platform/data/globals.h"
#include "platform/framework/globals.h"
#include "platform/suite/misc_services.h"
#include "platform/suite/pickers.h"
#include "platform/suite/standins.h"
#include "platform/rt/strings.h"

namespace cvnpr {
namespace {

// The mutex is a local static, created on the first call, so code that registers a procedure
// during static initialisation finds it ready whatever the order of the source files. It is not
// recursive: code run while it is held must not call RegisterExport, Exports, ExportsChanges,
// FindExport or CallExport. That includes the copying and destruction of objects the stored
// functions capture.
std::mutex& lock() {
  static std::mutex m;
  return m;
}
// Created on the first call, like the mutex. The functions outside this namespace reach it through
// registry(), since table() itself may still be empty; the direct use in add is what fills it.
std::vector<ExportedProcedure>& table() {
  static std::vector<ExportedProcedure> t;
  return t;
}
// Starts at 0 and is not raised by add, so the built-in registrations don't count: after the first
// lookup the list is full and the count still 0. A reader must compare it for equality with the
// value it noted earlier, not take it as the number of entries.
std::uint64_t exportChanges = 0;  // RegisterExport's calls, under lock()

// Appends without looking for an entry of the same name. With two entries of one name the lookups
// would stop at the first, and removing that one through RegisterExport would bring the second to
// light, so a name must stand once in the list below, letter case ignored. It takes no lock,
// because it runs inside registry(), whose callers hold it already; calling RegisterExport from
// there instead would lock the mutex twice in one thread. Both views are copied into strings, so
// the texts need not outlive the call.
void add(std::string_view name, std::string_view caption, std::function<void()> run) {
  table().push_back({std::string(name), std::string(caption), std::move(run)});
}

// The module's exported procedures .
void RegisterModuleExports() {
  // The functions are stored here, not run, so building the list opens no window. A procedure
  // passed by its bare name must be callable without arguments; one that needs something done
  // first is wrapped in a lambda, as further down. The order of these lines is the order Exports()
  // answers.
  add("BrowsePREmp", "Employees", BrowsePREmp);
  add("UpdatePREmp", "", UpdatePREmp);
  add("UpdatePREmployeeDeduction", "", UpdatePREmployeeDeduction);
  add("UpdatePREmployeeStateTax", "", UpdatePREmployeeStateTax);
  add("UpdatePREmployeeLocalTax", "", UpdatePREmployeeLocalTax);
  add("UpdatePRPrior", "", UpdatePRPrior);
  add("UpdatePRPriorS", "", UpdatePRPriorS);
  add("UpdatePRPriorL", "", UpdatePRPriorL);
  add("UpdatePRPriorD", "", UpdatePRPriorD);
  add("ViewPRPriorF", "", ViewPRPriorF);
  add("UpdatePRPriorW2", "", UpdatePRPriorW2);
  add("BrowseW2Limits", "W-2 Printing", BrowseW2Limits);
  add("PrintW2Server", "", PrintW2Server);
  add("PrintW2", "", PrintW2);
  add("PrintW2DoubleWide", "", PrintW2DoubleWide);
  add("PrintW2SelfMailer", "", PrintW2SelfMailer);
  add("PrintW24Up", "", PrintW24Up);
  add("PrintW24UpC", "", PrintW24UpC);
  add("PrintW3", "", PrintW3);
  add("PrintW32007", "", PrintW32007);
  add("BrowseW2Errors", "", BrowseW2Errors);
  add("PrintW2Errors", "", PrintW2Errors);
  add("PrintW2Mag", "", PrintW2Mag);
  add("UpdatePREmpDep", "", UpdatePREmpDep);
  add("UpdatePREmpHst", "", UpdatePREmpHst);
  add("UpdateDocuments", "", UpdateDocuments);
  add("UpdateVacation", "", UpdateVacation);
  add("UpdateVacationDetail", "", UpdateVacationDetail);
  add("UpdateDirectDeposit", "", UpdateDirectDeposit);
  add("UpdatePRDDep", "", UpdatePRDDep);
  add("LookupBank", "", LookupBank);
  add("SelectSuper", "Select a Superintendent", SelectSuper);
  add("EditOVPassword", "", EditOVPassword);
  add("UpdatePRFed", "Federal Tax Setup", UpdatePRFed);
  add("UpdatePRFedBrowseDownload", "", UpdatePRFedBrowseDownload);
  add("BrowsePRFedYear", kFederalYearsCaption, BrowsePRFedYear);
  add("UpdatePRFedYear", "", UpdatePRFedYear);
  add("BrowsePRTaxTabl", "", BrowsePRTaxTabl);
  add("BrowsePRState", "State Setup", BrowsePRState);
  add("BrowsePRProvince", "Province Setup", BrowsePRProvince);
  add("UpdatePRState", "", UpdatePRState);
  add("UpdatePRProvince", "", UpdatePRProvince);
  add("UpdatePRFedCanada", "Canadian Federal Tax Setup", UpdatePRFedCanada);
  add("BrowsePRUnTabl", "", BrowsePRUnTabl);
  add("BrowsePRFringe", "Fringe Benefit Setup", BrowsePRFringe);
  add("UpdatePRFringe", "", UpdatePRFringe);
  add("UpdatePRUnTabl", "", UpdatePRUnTabl);
  add("UpdatePRUnDet", "", UpdatePRUnDet);
  add("UpdatePRTaxItm", "", UpdatePRTaxItm);
  add("UpdateCTExemptions", "", UpdateCTExemptions);
  add("UpdateCTCredits", "", UpdateCTCredits);
  add("BrowseTimeProofLimits", "Timesheet Proof Listing", BrowseTimeProofLimits);
  add("PrintErrQ", "", PrintErrQ);
  add("UpdateCheckImport", "", UpdateCheckImport);
  add("ImportCheckBrowse", "", ImportCheckBrowse);
  add("BrowsePRCheckRegisterLimits", "Payroll Check Register", BrowsePRCheckRegisterLimits);
  add("PrintPRCkRegister", "", PrintPRCkRegister);
  // The earnings, deduction and commission reports.
  add("BrowseEarningsDetailLimits", "Earnings Detail Report", BrowseEarningsDetailLimits);
  add("UpdateEarningsDetailLimits", "", UpdateEarningsDetailLimits);
  add("PRINTPREARNINGSSERVER", "", PRINTPREARNINGSSERVER);
  add("PrintPREarnings", "", PrintPREarnings);
  add("PrintTransDistribution", "", PrintTransDistribution);
  add("PrintBKWEarnings", "", PrintBKWEarnings);
  add("BrowseDeductionReportLimits", "Payroll Deduction Report", BrowseDeductionReportLimits);
  add("UpdateDeductionReportLimits", "", UpdateDeductionReportLimits);
  add("PrintDeductionReport", "", PrintDeductionReport);
  add("BrowseCommissionReportLimits", "Commission Report", BrowseCommissionReportLimits);
  add("UpdateCommissionReportLimits", "", UpdateCommissionReportLimits);
  add("PrintCommissionReport", "", PrintCommissionReport);
  add("PrintEmployeeProfitReport", "", PrintEmployeeProfitReport);
  add("FixPRDetail", "", FixPRDetail);
  // The certified payroll reports: the saved settings, their form and the dispatcher.
  add("BrowseCertifiedLimits", "Payroll Certification Report", BrowseCertifiedLimits);
  add("UpdateCertifiedLimits", "", UpdateCertifiedLimits);
  add("PRINTCERTSERVER", "", PRINTCERTSERVER);
  add("PrintCertifiedReportLand", "", PrintCertifiedReportLand);
  add("PrintMonthlyProgressReport", "", PrintMonthlyProgressReport);
  add("PrintComplianceLegacy", "", PrintComplianceLegacy);
  add("PrintCompliance879", "", PrintCompliance879);
  add("PrintCompliance347", "", PrintCompliance347);
  add("GetPaymentDate", "", GetPaymentDate);
  add("UpdatePayrollNumber", "", UpdatePayrollNumber);
  // The OSHA forms, their saved settings and the settings form.
  add("BrowseOSHALimits", "OSHA Reporting", BrowseOSHALimits);
  add("UpdateOshaLimits", "", UpdateOshaLimits);
  add("PrintOSHAForm300", "", PrintOSHAForm300);
  add("PrintOSHAForm300Letter", "", PrintOSHAForm300Letter);
  add("PrintOSHAForm300a", "", PrintOSHAForm300a);
  add("PrintOSHAForm301", "", PrintOSHAForm301);
  // The employment utilization reports.
  add("PrintEEOReport", "", PrintEEOReport);
  add("PrintEEOE", "", PrintEEOE);
  add("PrintEEO", "", PrintEEO);
  add("PrintEEOS", "", PrintEEOS);
  add("BrowseEEOLimits", "Employment Utilization Report", BrowseEEOLimits);
  add("UpdateEEOLimits", "", UpdateEEOLimits);
  add("BrowseQuarterEndLimits", "Quarter End Reports", BrowseQuarterEndLimits);
  add("PrintFedEndOfQuarter", "", PrintFedEndOfQuarter);
  add("PRINTENDOFQUARTERSERVER", "", PRINTENDOFQUARTERSERVER);
  add("AdjustFUTA", "FUTA Over Limit", AdjustFUTA);
  add("PrintFICAEndofQuarter", "", PrintFICAEndofQuarter);
  add("PrintLocalEndOfQuarter", "", PrintLocalEndOfQuarter);
  // The state quarter-end layouts, run by PRINTENDOFQUARTERSERVER for the setting's state format.
  add("PrintStateEndofQuarter", "", PrintStateEndofQuarter);
  add("PrintStateEndofQuarter2", "", PrintStateEndofQuarter2);
  add("PrintStateEndofQuarter3", "", PrintStateEndofQuarter3);
  // Update941Limits has a caption and so can be offered in a menu, while Print941 has a blank one
  // and is left to callers that know its name. FindExport and CallExport look at the name alone.
  add("Update941Limits", "Form 941 Worksheet", Update941Limits);
  add("Print941", "", Print941);
  add("EditDailyTax", "", EditDailyTax);
  add("Update944Limits", "Form 944 Worksheet", Update944Limits);
  add("Print944", "", Print944);
  // health coverage forms
  add("UpdateHealthCoverageReporting", "Health Coverage Reporting", UpdateHealthCoverageReporting);
  add("UpdateHealthCoverageDetail", "", UpdateHealthCoverageDetail);
  add("BrowsePRInsure", "", BrowsePRInsure);
  add("UpdatePRInsure", "", UpdatePRInsure);
  add("UpdatePRALE", "", UpdatePRALE);
  add("PrintCoverageC", "", PrintCoverageC);
  add("PrintCoverageB", "", PrintCoverageB);
  // These two stand apart from the first three state layouts. Callers find them by name, so the
  // gap shows only in the order of Exports().
  add("PrintStateEndofQuarter4", "", PrintStateEndofQuarter4);
  add("PrintStateEndofQuarter5", "", PrintStateEndofQuarter5);
  add("BrowseUnempLimits", "Unemployment Reports", BrowseUnempLimits);
  add("UpdateUnempLimits", "", UpdateUnempLimits);
  add("PrintUnemp", "", PrintUnemp);
  // The workers compensation and general liability audits.
  add("BrowseWCAuditLimits", "Workers Compensation Audit", BrowseWCAuditLimits);
  add("PRINTWCSERVER", "", PRINTWCSERVER);
  add("PrintWCAuditState", "", PrintWCAuditState);
  add("PrintWCAuditJob", "", PrintWCAuditJob);
  add("PrintWCAuditEmployee", "", PrintWCAuditEmployee);
  add("PrintWCAuditEmployee6", "", PrintWCAuditEmployee6);
  add("PrintWCAuditOverEmployee", "", PrintWCAuditOverEmployee);
  add("PrintWCAuditOverJob", "", PrintWCAuditOverJob);
  add("BrowseLBAuditLimits", "General Liability Audit", BrowseLBAuditLimits);
  add("PRINTLBSERVER", "", PRINTLBSERVER);
  add("PrintLBAuditOverEmployee", "", PrintLBAuditOverEmployee);
  add("PrintLBAuditOverJob", "", PrintLBAuditOverJob);
  add("Update940Limits", "Form 940 Worksheet", Update940Limits);
  add("UpdateCreditReductionQ", "", UpdateCreditReductionQ);
  add("Print940", "", Print940);
  add("Print940EZ", "", Print940EZ);
  add("Temp940Menu", "Blank Form 940", Temp940Menu);
  // The codes, deductions and posting settings; the forms their lists open are offered only there.
  add("BrowsePRWC", "Workers Compensation Codes", BrowsePRWC);
  add("BrowsePRLiab", "General Liability Codes", BrowsePRLiab);
  add("BrowsePRWCState", "Workers Comp Rates by State", BrowsePRWCState);
  add("BrowsePRLBState", "General Liability Rates by State", BrowsePRLBState);
  add("UpdatePRStWC", "", UpdatePRStWC);
  add("UpdatePRStLiab", "", UpdatePRStLiab);
  add("IncreaseStateWC", "", IncreaseStateWC);
  add("IncreaseStateLB", "", IncreaseStateLB);
  add("BrowsePRDed", "Standard Deductions / Employer Accruals", BrowsePRDed);
  add("UpdatePRDed", "", UpdatePRDed);
  add("DisplayEmpQ", "", DisplayEmpQ);
  add("BrowsePRCert", "Certified Codes", BrowsePRCert);
  add("UpdatePRCert", "", UpdatePRCert);
  add("BrowsePROther", "Other Pay Types", BrowsePROther);
  add("UpdatePROther", "", UpdatePROther);
  add("BrowsePRShift", "Shift Differentials", BrowsePRShift);
  add("UpdatePRShift", "", UpdatePRShift);
  add("BrowsePRPayPak", "Pay Packages", BrowsePRPayPak);
  add("UpdatePRPayPak", "", UpdatePRPayPak);
  add("UpdatePRPayItm", "", UpdatePRPayItm);
  add("UpdatePRLocal", "", UpdatePRLocal);
  add("BrowsePRLocal", "Localities", BrowsePRLocal);
  add("UpdatePRAccounts", "Payroll Accounts & Accrual Distribution", UpdatePRAccounts);
  add("OfficeLookupPR", "", OfficeLookupPR);
  add("APInvoiceSetup", "", APInvoiceSetup);
  // The registered name and the function differ here: CallExport("UpdatePRAPInvoiceSettings") runs
  // EditCompanyAPInvoiceSettings. The string is the key, so renaming the function leaves callers
  // by name untouched, while changing the string breaks them without the compiler noticing.
  add("UpdatePRAPInvoiceSettings", "AP Invoice Creation Settings", cvnpr::EditCompanyAPInvoiceSettings);
  add("SelectAPBatchPR", "Select an Invoice Batch", SelectAPBatchPR);
  add("BrowsePRBatch", "Payroll Processing", BrowsePRBatch);
  add("UpdatePRBatch", "", UpdatePRBatch);
  add("ConfirmConvert", "", ConfirmConvert);
  // The name is kept in the capitals written here and appears so in Exports(), but lookups ignore
  // letter case: CallExport("ToggleEasyAutoEntryP2") finds this entry too.
  add("TOGGLEEASYAUTOENTRYP2", "Type-ahead Auto-entry (Timesheets)", TOGGLEEASYAUTOENTRYP2);
  add("TimeCalendar", "Time Calendar", TimeCalendar);
  add("ViewCalendarDetail", "", ViewCalendarDetail);
  add("DateChangeLimits", "", DateChangeLimits);
  add("UpdatePRTimHd", "", UpdatePRTimHd);
  add("UpdatePRTimHdJob", "", UpdatePRTimHdJob);
  add("DistributeSalary", "", DistributeSalary);
  add("TestBox", "", TestBox);
  add("RetrieveCommission", "", RetrieveCommission);
  add("UpdateARInvCPR", "", UpdateARInvCPR);
  add("UpdateSpecialPay", "", UpdateSpecialPay);
  add("StDedPopup", "", StDedPopup);
  add("SelectPayPak", "", SelectPayPak);
  add("UpdatePRTimDetDaily", "", UpdatePRTimDetDaily);
  add("UpdatePRTimDetDaily2", "", UpdatePRTimDetDaily2);
  add("LogEquipmentTime", "", LogEquipmentTime);
  add("WeeklyEquipment", "", WeeklyEquipment);
  add("UpdatePRTimDetDeduct", "", UpdatePRTimDetDeduct);
  add("UpdatePRTimDetOther", "", UpdatePRTimDetOther);
  add("UpdatePRTempQ2", "", UpdatePRTempQ2);
  add("UpdatePRTimDetJob", "", UpdatePRTimDetJob);
  add("UpdatePRTimDetSalary", "", UpdatePRTimDetSalary);
  add("UpdatePRTempQ", "", UpdatePRTempQ);
  add("UpdatePRTempQ14", "", UpdatePRTempQ14);
  // The sibling modules' pickers the line editors call by name.
  add("BROWSEEQHEADER", "", BROWSEEQHEADER);
  add("BROWSEEQCOST", "", BROWSEEQCOST);
  add("BROWSEARCUST", "", BROWSEARCUST);
  add("BROWSEGLMASTER", "", BROWSEGLMASTER);
  add("BROWSEGLFISCAL", "", BROWSEGLFISCAL);
  add("BROWSEJCHEADER", "", BROWSEJCHEADER);
  add("BROWSEJCCOST", "", BROWSEJCCOST);
  add("BROWSEJCCODE", "", BROWSEJCCODE);
  add("SELECTJOBBYNAME", "", SELECTJOBBYNAME);
  // The stand-in windows of what the sibling modules keep: the company record, the ledger's accounts
  // and fiscal periods, jobs and equipment.
  add("UpdateCompanyInfo", "Company Information", UpdateCompanyInfo);
  // A later RegisterExport under one of these names swaps the window where it stands in the list.
  // The caption is replaced together with the function, so the new registration has to pass the
  // menu text again.
  add("BrowseGLAccounts", "Ledger Accounts", BrowseGLAccounts);
  add("UpdateGLAccount", "", UpdateGLAccount);
  add("BrowseFiscalPeriods", "Fiscal Years and Periods", BrowseFiscalPeriods);
  add("UpdateFiscalPeriod", "", UpdateFiscalPeriod);
  add("BrowseJobs", "Jobs", BrowseJobs);
  add("UpdateJob", "", UpdateJob);
  add("BrowseEquipment", "Equipment", BrowseEquipment);
  add("UpdateEquipment", "", UpdateEquipment);
  add("BrowseJobCostCodes", "Job Cost Codes", BrowseJobCostCodes);
  add("UpdateJobCostCode", "", UpdateJobCostCode);
  add("BrowseEquipmentCategories", "Equipment Cost Categories", BrowseEquipmentCategories);
  add("UpdateEquipmentCategory", "", UpdateEquipmentCategory);
  // The misc module's services the windows call by name.
  // the paycheck view shows a paycheck's pay: this module's entry to it checks the right first
  add("OVVIEWPRTRANS", "", [] {
    // Inside the lambda the name means the function itself, not the registry entry, so this is no
    // loop. When the right is refused the view does not open, yet CallExport answers true, because
    // the name was found.
    if (PayrollRightsOk(kSeePayAmounts)) OVVIEWPRTRANS();
  });
  add("READABILITYBARS", "", READABILITYBARS);
  add("PaycheckOptions", "Print Paychecks", PaycheckOptions);
  add("EmailVouchers", "", EmailVouchers);
  add("AttachPaycheckPDFs", "", AttachPaycheckPDFs);
  // Payroll's entry: the payroll runs (JOBFIELD "PR").
  add("BrowseEmailVouchers", "Email Pay Vouchers", [] {
    // Set before the call, since BrowseEmailVouchers gets no argument here to say which runs are
    // meant. It is set again on each use of this entry, so a value left by an earlier procedure
    // does not matter.
    JOBFIELD = "PR";
    BrowseEmailVouchers();
  });
  add("UpdateEmailStandardMessage", "", UpdateEmailStandardMessage);
  add("SelectVoidType", "", SelectVoidType);
  add("UpdateVoidCheck", "", UpdateVoidCheck);
  add("SelectVoidBatch", "", SelectVoidBatch);
  add("ConfirmCheck", "", ConfirmCheck);
  add("SelectTimesheetToVoid", "", SelectTimesheetToVoid);
  // Hand checks, opened from the payroll processing window.
  add("UpdatePRHCheckHd", "", UpdatePRHCheckHd);
  add("UpdateHCheckDist", "", UpdateHCheckDist);
  add("UpdateHCheckDist2", "", UpdateHCheckDist2);
  add("UpdatePRHCkDet", "", UpdatePRHCkDet);
  add("GetTotalHours", "", GetTotalHours);
  add("PRINTALIGNMENTPRCHECK", "", PRINTALIGNMENTPRCHECK);
  add("PrintPRCheckFM", "", PrintPRCheckFM);
  // The user-designed reports (the suite sets the designer's globals before it calls them: the host's
  // menus offer them with a layout to choose, host/exports.cpp).
  add("PrintEmployeeListFM", "", PrintEmployeeListFM);
  add("PrintLocalEarningsFM", "", PrintLocalEarningsFM);
  add("PrintStateEarningsFM", "", PrintStateEarningsFM);
  add("PrintFedEarningsFM", "", PrintFedEarningsFM);
  add("PrintEarningsDetailFM", "", PrintEarningsDetailFM);
  // The historical pay stubs: the e-mail run re-creates vouchers through the report by its name.
  add("BrowsePrintPayStubs", "Reprint Paycheck Stubs", BrowsePrintPayStubs);
  add("UpdatePrintPayStubs", "", UpdatePrintPayStubs);
  add("PrintPayStubs", "", PrintPayStubs);
  // The unions, the global pay increase and the union transactions.
  add("BrowsePRUnHd", "Union Setup", BrowsePRUnHd);
  add("UpdatePRUnHd", "", UpdatePRUnHd);
  add("GlobalPayIncrease", "Global Pay Increase by Union Table", GlobalPayIncrease);
  add("BrowsePRUnTran", "Union Transactions", BrowsePRUnTran);
  add("UpdatePRUnTran", "", UpdatePRUnTran);
  // The union reports and their saved settings.
  add("BrowsePRUnionReportLimits", "Month-End Union Report", BrowsePRUnionReportLimits);
  add("BrowsePRWeeklyUnionReportLimits", "Weekly Union Report", BrowsePRWeeklyUnionReportLimits);
  add("BrowsePRUnTransListLimits", "Union Transaction Listing", BrowsePRUnTransListLimits);
  add("BrowseFringeBenefitListingLimits", "Fringe Benefit Listings", BrowseFringeBenefitListingLimits);
  add("PRINTPRUNIONSERVER", "", PRINTPRUNIONSERVER);
  add("PrintPRUnionReport", "", PrintPRUnionReport);
  add("PrintPRUnionSummary", "", PrintPRUnionSummary);
  add("PrintPRUnionReportByFringe", "", PrintPRUnionReportByFringe);
  add("PrintPRWeeklyUnionSummary", "", PrintPRWeeklyUnionSummary);
  add("PrintPRUnTran", "", PrintPRUnTran);
  add("PrintPRFringe", "", PrintPRFringe);
  // The exports of timesheets and the forms program exchange.
  add("ExportTimesheets", "", ExportTimesheets);
  add("ExportPaychex", "", ExportPaychex);
  add("ExportAatrixData", "", cvnpr::ExportAatrixData);
  add("BROWSEAATRIX", "Payroll Forms", BrowseAatrix);
  add("UPDATEAATRIX", "", UpdateAatrix);
  add("SETUPAATRIX", "Payroll Forms Program Interface", SetupAatrix);
  // The timesheet import.
  add("ImportTimeBrowse", "", ImportTimeBrowse);
  add("GetPeriodEndDate", "", GetPeriodEndDate);
  add("UpdateTimeImport", "", UpdateTimeImport);
  add("UpdateTranslateTable", "", UpdateTranslateTable);
  // The state wage files (their error list opens from the export window itself).
  add("ExportStateEOQ", "", ExportStateEOQ);
  // The railroad employer's returns.
  add("UpdateCT1Limits", "", UpdateCT1Limits);
  add("EditDailyTaxCT1", "", EditDailyTaxCT1);
  add("PrintCT1", "", PrintCT1);
  add("PrintCT1_2", "", PrintCT1_2);
  add("Print945A1", "", Print945A1);
  add("Print945A2", "", Print945A2);
  add("BrowseRRLimits", "Railroad Reports", BrowseRRLimits);
  add("PrintFormDC1", "", PrintFormDC1);
  add("PrintFormG440", "", PrintFormG440);
  add("PrintFormBA3", "", PrintFormBA3);
  add("PrintFormBA6a", "", PrintFormBA6a);
  add("PrintFormBA11", "", PrintFormBA11);
  // The employee listings, labels and cards.
  add("BrowseEmployeeListLimits", "Employee Listings", BrowseEmployeeListLimits);
  add("UpdateEmployeeListLimits", "", UpdateEmployeeListLimits);
  add("PRINTEMPLOYEELISTSERVER", "", PRINTEMPLOYEELISTSERVER);
  add("PrintEmployeeList", "", PrintEmployeeList);
  add("PrintEmployeeListAddressOnly", "", PrintEmployeeListAddressOnly);
  add("PrintEmployeeListPhone", "", PrintEmployeeListPhone);
  add("PrintEmployeeListNameandNumber", "", PrintEmployeeListNameandNumber);
  add("PRAvery5160", "", PRAvery5160);
  add("PRAvery5161", "", PRAvery5161);
  add("PRAvery5366", "", PRAvery5366);
  add("PRAvery5385", "", PRAvery5385);
  add("PrintIDCards", "", PrintIDCards);
  add("SelectPREmp", "", SelectPREmp);
  add("PrintTimecard", "Blank Time Card", PrintTimecard);
}

// Precondition: the caller holds lock(). The call_once settles when the list is filled, not who
// may touch it, so the returned reference must not be used after the lock is released. Later calls
// skip the filling, so changes made through RegisterExport are not overwritten by the built-in
// list.
std::vector<ExportedProcedure>& registry() {
  static std::once_flag once;
  std::call_once(once, [] { RegisterModuleExports(); });
  return table();
}

}  // namespace

// Looks for the name in the list and takes one of four ways: a known name with a function is
// replaced where it stands, a known name with an empty function is erased, an unknown name with a
// function is appended, and an unknown name with an empty function changes nothing. A name removed
// and then registered again therefore goes to the end, whereas a plain replacement keeps its
// position.
void RegisterExport(std::string_view name, std::string_view caption, std::function<void()> run) {
  std::lock_guard<std::mutex> g(lock());
  // Fetched before the search so that the built-in entries exist even if this is the first use of
  // the registry. Otherwise an early replacement would be appended to an empty list, and the
  // built-in entry of the same name would come to stand behind it.
  auto& t = registry();
  // Raised on each call, even for the removal of an unknown name, so a changed count means the
  // list may differ, while an unchanged one means it does not.
  ++exportChanges;
  for (auto it = t.begin(); it != t.end(); ++it)
    if (rt::equalNoCase(it->name, name)) {
      if (run) {
        it->caption = std::string(caption);
        it->run = std::move(run);
      } else {
        // erase invalidates the iterator and shifts the later entries down, so the loop must not
        // go on; the return below ends it for both cases.
        t.erase(it);
      }
      return;
    }
  // Reached when no name matched. The test keeps empty functions out of the list, and CallExport
  // relies on that when it reads an empty function as an unknown name.
  if (run) t.push_back({std::string(name), std::string(caption), std::move(run)});
}

// The copy is made under the lock and shows the list as it was at the call. It includes the
// function objects too, so a reader that asks often should compare ExportsChanges() first.
std::vector<ExportedProcedure> Exports() {
  std::lock_guard<std::mutex> g(lock());
  return registry();
}

// Does not go through registry(), so asking for the count does not build the list. The lock is
// still needed, as the counter is a plain integer that RegisterExport may be raising in another
// thread.
std::uint64_t ExportsChanges() {
  std::lock_guard<std::mutex> g(lock());
  return exportChanges;
}

// Returns a copy of the function instead of a reference, because the entry may be replaced, erased
// or moved as soon as the lock is released. The caller must test the result before calling it.
std::function<void()> FindExport(std::string_view name) {
  std::lock_guard<std::mutex> g(lock());
  for (const auto& e : registry())
    if (rt::equalNoCase(e.name, name)) return e.run;
  return {};
}

// True means a procedure was found and has returned; it says nothing of whether the user completed
// or cancelled it. GLOBALRESPONSE is not reset before the run, so a caller that reads it must
// count on the procedure to set it.
bool CallExport(std::string_view name) {
  // FindExport has released the mutex by the time it returns. Holding it across fn() would hang
  // the first procedure that calls another by name.
  std::function<void()> fn = FindExport(name);
  if (!fn) {
    ShowNumberedWarning(6, name, "");
    GLOBALRESPONSE = fw::RequestCancelled;
    return false;
  }
  fn();
  return true;
}

}  // namespace cvnpr
