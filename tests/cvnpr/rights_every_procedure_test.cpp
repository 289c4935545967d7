// Every procedure the module registers, run by name as a menu or a window runs it, by a user who holds
// no payroll right at all and by one who holds every right but the right to see pay amounts: each
// either refuses before it opens a window, reads a wage or writes a row ("Access Denied", or the wage
// rate refusal "Insufficient Access Level"), or is one of the few listed below that may open, each
// for the reason given there. (A listed procedure that comes to refuse is not a failure: the lists
// say what may open, and shrink as entry points gain their checks.)
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "cvnpr/exports.h"
#include "platform/data/globals.h"
#include "platform/framework/globals.h"
#include "platform/rt/strings.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

// How a run ended: refused (the refusal and nothing else before it), or what it did instead.
struct Outcome {
  bool refused = false;
  std::string what;   // the first message or the failure, for the report of an unexpected opening
};

Outcome RunAs(const std::string& name, const std::string& folder, const std::string& user) {
  Outcome out;
  std::thread([&] {
    ui::Script s;   // no steps: a window that opens waits and ends the run
    s.driver().setGrace(std::chrono::milliseconds(50));
    s.timeout(std::chrono::milliseconds(5000));
    s.run([&] {
      data::resetGlobals();
      INIPATH = folder;
      DATAPATH = folder;
      APPDATAFOLDER = folder;
      USERID = user;
      GLO.PRINTPREVIEW = 1;
      JOBFIELD = "PR";
      GLOBALREQUEST = 0;
      cvnpr::CallExport(name);
    });
    const auto shown = s.messages();
    const bool refusal = !shown.empty() && (shown[0].caption == "Access Denied" ||
                                            shown[0].caption == "Insufficient Access Level");
    out.refused = s.ok() && refusal;
    out.what = !s.ok() ? s.failure().substr(0, 160) : shown.empty() ? "nothing shown" : shown[0].caption + ": " + shown[0].text;
  }).join();
  return out;
}

// What may open for either user, by why.
const std::map<std::string, std::vector<std::string>>& MayOpenForBoth() {
  static const std::map<std::string, std::vector<std::string>> groups = {
      {"the company's payroll setup: tax tables, codes, deductions, unions and accounts, no employee's pay; the code lists refuse changes without their own edit rights",
       {
        "EditOVPassword", "UpdatePRFed", "UpdatePRFedBrowseDownload", "BrowsePRFedYear", "UpdatePRFedYear",
        "BrowsePRState", "BrowsePRProvince",
        "UpdatePRState", "UpdatePRProvince", "UpdatePRFedCanada", "BrowsePRUnTabl", "BrowsePRFringe",
        "UpdatePRFringe", "UpdatePRUnTabl", "UpdatePRUnDet", "UpdatePRTaxItm", "UpdateCTExemptions",
        "UpdateCTCredits", "UpdatePRInsure", "UpdatePRALE", "BrowsePRWC", "BrowsePRLiab", "UpdatePRStWC",
        "UpdatePRStLiab", "IncreaseStateWC", "IncreaseStateLB", "BrowsePRDed", "UpdatePRDed", "DisplayEmpQ",
        "BrowsePRCert", "UpdatePRCert", "BrowsePROther", "UpdatePROther", "BrowsePRShift", "UpdatePRShift",
        "BrowsePRPayPak", "UpdatePRPayPak", "UpdatePRPayItm", "UpdatePRLocal", "UpdatePRAccounts",
        "APInvoiceSetup", "UpdatePRAPInvoiceSettings", "TOGGLEEASYAUTOENTRYP2", "READABILITYBARS",
        "UpdateEmailStandardMessage", "BrowsePRUnHd", "UpdatePRUnHd", "SETUPAATRIX", "UpdateTranslateTable"}},
      {"the employee master: the list and its forms, whose wage fields and tabs follow the user's wage-rate right, tabs and employee access",
       {
        "BrowsePREmp", "UpdatePREmp", "UpdatePREmployeeDeduction", "UpdatePREmployeeStateTax",
        "UpdatePREmployeeLocalTax", "UpdatePREmpDep", "UpdatePREmpHst", "UpdateDocuments", "UpdateVacation",
        "UpdateVacationDetail", "UpdateDirectDeposit", "UpdatePRDDep", "UpdateHealthCoverageDetail"}},
      {"the stand-ins of the sibling modules' setup: company information, ledger accounts, fiscal periods, jobs and their cost codes, equipment and its cost categories, no employee's pay; Insert, Change and Delete need the setup right",
       {
        "UpdateCompanyInfo", "BrowseGLAccounts", "UpdateGLAccount", "BrowseFiscalPeriods", "UpdateFiscalPeriod",
        "BrowseJobs", "UpdateJob", "BrowseEquipment", "UpdateEquipment", "BrowseJobCostCodes", "UpdateJobCostCode",
        "BrowseEquipmentCategories", "UpdateEquipmentCategory"}},
      {"the alignment test check: sample figures in every field, no employee's pay",
       {"PRINTALIGNMENTPRCHECK"}},
      {"the certified statements' payment date: a date asked before the report, which checks the rights",
       {"GetPaymentDate"}},
      {"injury and illness logs and forms: employees' names, jobs and cases, no pay and no social security number",
       {"PrintOSHAForm300", "PrintOSHAForm300Letter", "PrintOSHAForm300a", "PrintOSHAForm301"}},
      {"dispatchers of saved settings: the utilization reports they start refuse this user, the full employee listing hides pay and masks social security numbers",
       {"PrintEEOReport", "PRINTEMPLOYEELISTSERVER"}},
      {"employee listings, labels and cards: names, numbers, addresses and phones; the full listing hides rates and figures and prints a social security number's last four digits only, the ID cards mask it",
       {
        "PrintEmployeeList", "PrintEmployeeListAddressOnly", "PrintEmployeeListPhone", "PrintEmployeeListNameandNumber",
        "PRAvery5160", "PRAvery5161", "PRAvery5366", "PRAvery5385", "PrintIDCards"}},
      {"the blank weekly time card: no figure", {"PrintTimecard"}},
  };
  return groups;
}

// `own` with the groups that may open for either user.
std::map<std::string, std::vector<std::string>> WithBoth(std::map<std::string, std::vector<std::string>> own) {
  for (const auto& [why, names] : MayOpenForBoth()) own.emplace(why, names);
  return own;
}

// The procedures that may open for a user without any payroll right, by why.
const std::map<std::string, std::vector<std::string>>& MayOpenWithoutRights() {
  static const std::map<std::string, std::vector<std::string>> groups = WithBoth({
      {"pickers: rows of the other modules and of the company's codes to choose from, names and codes only",
       {
        "LookupBank", "SelectSuper", "BrowsePRTaxTabl", "BrowsePRInsure", "BrowsePRWCState", "BrowsePRLBState",
        "BrowsePRLocal", "OfficeLookupPR", "SelectAPBatchPR", "TestBox", "StDedPopup", "SelectPayPak",
        "BROWSEEQHEADER", "BROWSEEQCOST", "BROWSEARCUST", "BROWSEGLMASTER", "BROWSEGLFISCAL", "BROWSEJCHEADER",
        "BROWSEJCCOST", "BROWSEJCCODE", "SELECTJOBBYNAME", "SelectVoidType", "SelectVoidBatch", "SelectPREmp"}},
      {"saved report and import settings, lists and forms: titles, limits and choices, no figure; the report or import checks the rights when it runs",
       {
        "BrowseTimeProofLimits", "BrowseCertifiedLimits", "UpdateCertifiedLimits", "BrowseOSHALimits",
        "UpdateOshaLimits", "BrowseEEOLimits", "UpdateEEOLimits", "DateChangeLimits", "BrowsePrintPayStubs",
        "UpdatePrintPayStubs", "BrowseFringeBenefitListingLimits", "BrowseEmployeeListLimits",
        "UpdateEmployeeListLimits"}},
      {"timesheet entry: Payroll Processing and the windows it opens, which hide rates and amounts from a user without the right to see pay amounts; posting, check runs, hand checks, voids and imports check their rights where they write",
       {
        "BrowsePRBatch", "UpdatePRBatch", "ConfirmConvert", "TimeCalendar", "ViewCalendarDetail",
        "UpdatePRTimHd", "UpdatePRTimHdJob", "UpdateARInvCPR",
        "UpdateSpecialPay", "UpdatePRTimDetDaily", "UpdatePRTimDetDaily2", "LogEquipmentTime",
        "WeeklyEquipment", "UpdatePRTimDetDeduct", "UpdatePRTimDetOther", "UpdatePRTempQ2",
        "UpdatePRTimDetJob", "UpdatePRTimDetSalary", "UpdatePRTempQ", "UpdatePRTempQ14", "ConfirmCheck",
        "GetTotalHours", "GetPeriodEndDate"}},
  });
  return groups;
}

// The procedures that may open for a user who holds every right but the right to see pay amounts.
const std::map<std::string, std::vector<std::string>>& MayOpenWithoutPayAmounts() {
  static const std::map<std::string, std::vector<std::string>> groups = WithBoth({
      {"employees' pay rates raised by a union's wage table: guarded by the wage-rate right, which this user holds",
       {"GlobalPayIncrease"}},
      {"pickers: rows of the other modules and of the company's codes to choose from, names and codes only",
       {
        "LookupBank", "SelectSuper", "BrowsePRTaxTabl", "BrowsePRInsure", "BrowsePRWCState", "BrowsePRLBState",
        "BrowsePRLocal", "OfficeLookupPR", "SelectAPBatchPR", "TestBox", "StDedPopup", "SelectPayPak",
        "BROWSEEQHEADER", "BROWSEEQCOST", "BROWSEARCUST", "BROWSEGLMASTER", "BROWSEGLFISCAL", "BROWSEJCHEADER",
        "BROWSEJCCOST", "BROWSEJCCODE", "SELECTJOBBYNAME", "SelectVoidType", "SelectVoidBatch",
        "SelectTimesheetToVoid", "SelectPREmp"}},
      {"saved report and import settings, lists and forms: titles, limits and choices, no figure; the report or import checks the rights when it runs",
       {
        "BrowseTimeProofLimits", "UpdateCheckImport", "BrowseCertifiedLimits", "UpdateCertifiedLimits",
        "BrowseOSHALimits", "UpdateOshaLimits", "BrowseEEOLimits", "UpdateEEOLimits", "DateChangeLimits",
        "BrowsePrintPayStubs", "UpdatePrintPayStubs", "BrowseFringeBenefitListingLimits", "UpdateTimeImport",
        "BrowseEmployeeListLimits", "UpdateEmployeeListLimits"}},
      {"timesheet entry: Payroll Processing and the windows it opens, which hide rates and amounts from a user without the right to see pay amounts; posting, check runs, hand checks, voids and imports check their rights where they write",
       {
        "BrowsePRBatch", "UpdatePRBatch", "ConfirmConvert", "TimeCalendar", "ViewCalendarDetail", "UpdatePRTimHd",
        "UpdatePRTimHdJob", "UpdateARInvCPR", "UpdateSpecialPay", "UpdatePRTimDetDaily", "UpdatePRTimDetDaily2",
        "LogEquipmentTime", "WeeklyEquipment", "UpdatePRTimDetDeduct", "UpdatePRTimDetOther", "UpdatePRTempQ2",
        "UpdatePRTimDetJob", "UpdatePRTimDetSalary", "UpdatePRTempQ", "UpdatePRTempQ14", "UpdateVoidCheck",
        "ConfirmCheck", "GetTotalHours", "ImportTimeBrowse", "GetPeriodEndDate"}},
  });
  return groups;
}

std::set<std::string> Names(const std::map<std::string, std::vector<std::string>>& groups) {
  std::set<std::string> out;
  for (const auto& [why, names] : groups)
    for (const std::string& n : names) EXPECT_TRUE(out.insert(rt::upper(n)).second) << n << " is listed twice";
  return out;
}

TEST(RightsOfEveryProcedure, EachRefusesOrIsListedWithItsReason) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann", 1, [](PREMP_Record& e) { e.SSN = 123456789; }));
  ASSERT_TRUE(co.addTransaction(0, 7));
  // no payroll right at all
  ASSERT_TRUE(co.addUser("NON", 0, 0, "00000000000000000000", [](USERFILE_Record& u) {
    u.ShowPayAmounts = u.PostPayroll = u.EnterHandchecks = u.EnterVoids = 0;
    u.EditWCCodes = u.EditLiabCodes = u.EditCertifiedCodes = u.EditUnions = 0;
    u.ExecutivePayroll = u.CommissionAccess = u.ShowBalances = u.EditCheckMessages = 0;
  }));
  // every right but the right to see pay amounts
  ASSERT_TRUE(co.addUser("NOP", 1, 1, "11111111111111111111", [](USERFILE_Record& u) {
    u.ShowPayAmounts = 0;
    u.EditWCCodes = u.EditLiabCodes = u.EditCertifiedCodes = u.EditUnions = 1;
    u.ExecutivePayroll = u.CommissionAccess = u.ShowBalances = u.EditCheckMessages = 1;
  }));
  const std::set<std::string> openNone = Names(MayOpenWithoutRights()), openNoPay = Names(MayOpenWithoutPayAmounts());
  std::set<std::string> registered;
  std::string unexpectedNone, unexpectedNoPay;
  for (const cvnpr::ExportedProcedure& e : cvnpr::Exports()) {
    const std::string upper = rt::upper(e.name);
    registered.insert(upper);
    const Outcome none = RunAs(e.name, co.folder(), "NON");
    if (!none.refused && !openNone.count(upper)) unexpectedNone += "  " + e.name + " (" + none.what + ")\n";
    const Outcome noPay = RunAs(e.name, co.folder(), "NOP");
    if (!noPay.refused && !openNoPay.count(upper)) unexpectedNoPay += "  " + e.name + " (" + noPay.what + ")\n";
  }
  data::resetGlobals();
  EXPECT_EQ(unexpectedNone, "") << "opened for a user without payroll rights";
  EXPECT_EQ(unexpectedNoPay, "") << "opened for a user without the right to see pay amounts";
  for (const std::string& n : openNone) EXPECT_TRUE(registered.count(n)) << n << " is not registered";
  for (const std::string& n : openNoPay) EXPECT_TRUE(registered.count(n)) << n << " is not registered";
}

}  // namespace
