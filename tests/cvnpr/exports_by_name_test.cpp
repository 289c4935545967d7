// Every procedure the module's windows call by name (cvnpr::CallExport) is registered: a name nothing
// answers shows "The Procedure NAME has not been defined." and does nothing, and no build or test
// notices it unless someone presses that button. The module's sources are read for the calls, so a
// new call is covered the day it is written; and every registered procedure is opened as its callers
// open it, so one that answers with that warning, an exception or a refused step is seen too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cvnpr/exports.h"
#include "platform/data/globals.h"
#include "platform/framework/globals.h"
#include "platform/report/template.h"
#include "platform/rt/strings.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/source_tree.h"

namespace {

namespace fs = std::filesystem;

// The text without its comments (string and character literals kept whole).
std::string WithoutComments(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '"' || s[i] == '\'') {
      const char q = s[i];
      std::size_t j = i + 1;
      while (j < s.size() && s[j] != q) j += s[j] == '\\' ? 2 : 1;
      out.append(s, i, j + 1 - i);
      i = j + 1;
    } else if (s.compare(i, 2, "//") == 0) {
      while (i < s.size() && s[i] != '\n') ++i;
    } else if (s.compare(i, 2, "/*") == 0) {
      const std::size_t end = s.find("*/", i + 2);
      i = end == std::string::npos ? s.size() : end + 2;
    } else {
      out += s[i++];
    }
  }
  return out;
}

std::vector<std::string> Literals(const std::string& text) {
  std::vector<std::string> out;
  static const std::regex lit("\"([^\"\\\\]*)\"");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), lit); it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1]);
  return out;
}

struct Call {
  std::string file, argument;
  std::vector<std::string> names;
};

// The names a call can run: the literals of its argument; for a variable, the literals it is given in
// the same file (a declaration `name = ...;` or `name[] = {...};`, or the calls of the function that
// takes it as its parameter: `RunEntryForm("UpdatePRTimHd", ...)`).
std::vector<std::string> NamesOf(const std::string& argument, const std::string& text) {
  std::vector<std::string> names = Literals(argument);
  if (!names.empty()) return names;
  std::smatch m;
  if (!std::regex_search(argument, m, std::regex("^\\s*([A-Za-z_]\\w*)"))) return names;
  const std::string id = m[1];
  const std::regex declared("(?:^|[^.\\w])" + id + "\\s*(\\[\\s*\\])?\\s*=\\s*([^;=][^;]*);");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), declared); it != std::sregex_iterator(); ++it)
    for (const std::string& n : Literals((*it)[2])) names.push_back(n);
  const std::regex parameter("\\b(\\w+)\\s*\\(\\s*(?:const\\s+)?(?:char\\s*\\*|std::string_view|std::string\\s*&?)\\s*" +
                             id + "\\b");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), parameter); it != std::sregex_iterator(); ++it) {
    const std::regex calls("\\b" + std::string((*it)[1]) + "\\(\\s*\"([^\"]*)\"");
    for (auto c = std::sregex_iterator(text.begin(), text.end(), calls); c != std::sregex_iterator(); ++c)
      names.push_back((*c)[1]);
  }
  return names;
}

// The whole sources are searched with plain finds rather than regular expressions: walking the module's
// text with std::regex took the case 13.4 CPU seconds under the sanitizers, the finds 2.3.

// The literal of each `FindExport(  "name"` (as the expression FindExport\(\s*"([^"]*)" finds them).
std::vector<std::string> AskedNames(const std::string& text) {
  static constexpr std::string_view head = "FindExport(";
  std::vector<std::string> names;
  for (std::size_t at = text.find(head); at != std::string::npos;) {
    std::size_t q = at + head.size();
    while (q < text.size() && std::strchr(" \t\n\v\f\r", text[q]) && text[q] != '\0') ++q;
    const std::size_t close = q < text.size() && text[q] == '"' ? text.find('"', q + 1) : std::string::npos;
    if (close == std::string::npos) {
      at = text.find(head, at + 1);
      continue;
    }
    names.push_back(text.substr(q + 1, close - q - 1));
    at = text.find(head, close + 1);
  }
  return names;
}

// Where the argument of each `CallExport(` begins, the name not the end of a longer word (as
// \bCallExport\( finds them).
std::vector<std::size_t> CallExportArguments(const std::string& text) {
  static constexpr std::string_view head = "CallExport(";
  const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  std::vector<std::size_t> out;
  for (std::size_t at = text.find(head); at != std::string::npos;) {
    if (at == 0 || !word(text[at - 1])) {
      out.push_back(at + head.size());
      at = text.find(head, at + head.size());
    } else {
      at = text.find(head, at + 1);
    }
  }
  return out;
}

// Every CallExport(...) of the module's sources but the registry's own.
std::vector<Call> CallsByName(const fs::path& root, std::set<std::string>& asked) {
  std::vector<Call> calls;
  for (const auto& entry : fs::recursive_directory_iterator(root / "cvnpr")) {
    const fs::path p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
    if (p.filename() == "exports.cpp" || p.filename() == "exports.h") continue;
    std::ifstream in(p, std::ios::binary);
    std::stringstream raw;
    raw << in.rdbuf();
    const std::string text = WithoutComments(raw.str());
    // A name the window asks for first (FindExport) is one it can do without: it calls it only when
    // it is there.
    for (const std::string& name : AskedNames(text)) asked.insert(rt::upper(name));
    for (const std::size_t open : CallExportArguments(text)) {
      std::size_t at = open;
      const std::size_t from = at;
      for (int depth = 1; at < text.size() && depth > 0; ++at) depth += text[at] == '(' ? 1 : text[at] == ')' ? -1 : 0;
      Call c;
      c.file = fs::relative(p, root).string();
      c.argument = text.substr(from, at - from - 1);
      c.names = NamesOf(c.argument, text);
      calls.push_back(std::move(c));
    }
  }
  return calls;
}

TEST(ExportsByName, EveryProcedureCalledByNameIsRegistered) {
  const fs::path root = testfx::sourceRoot("cvnpr/exports.cpp");
  ASSERT_FALSE(root.empty()) << "the module's sources were not found (CVN_SOURCE_DIR)";
  std::set<std::string> asked;
  const std::vector<Call> calls = CallsByName(root, asked);
  ASSERT_GT(calls.size(), 50u) << "the module calls far more procedures by name than were found";

  // Windows of subsystems of this module not built yet (none now).
  // Their callers call them without asking first, so the call stands where the window will be. Each
  // leaves this list when it is registered.
  const std::set<std::string> notYetBuilt = {};
  std::set<std::string> unanswered, named;
  for (const Call& c : calls) {
    EXPECT_FALSE(c.names.empty()) << c.file << ": CallExport(" << c.argument
                                  << ") names no procedure this test can read; give the names as literals";
    for (const std::string& n : c.names) {
      const std::string name = rt::upper(n);
      named.insert(name);
      if (asked.count(name)) continue;
      if (!cvnpr::FindExport(n)) {
        unanswered.insert(name);
        EXPECT_TRUE(notYetBuilt.count(name)) << c.file << " calls \"" << n << "\" and no procedure of that name is registered";
      }
    }
  }
  for (const std::string& n : notYetBuilt) {
    EXPECT_TRUE(named.count(n)) << n << " is no longer called: take it off the list";
    EXPECT_TRUE(unanswered.count(n)) << n << " is registered now: take it off the list";
  }
  // The names the scan must have found, written out: the calls of a variable resolve too.
  for (const char* n : {"PRINTW2MAG", "UPDATEPRTEMPQ14", "PRINTSTATEENDOFQUARTER5", "UPDATEVOIDCHECK"})
    EXPECT_TRUE(named.count(n)) << n;
}


// How a procedure was opened: the first failure that is a fault (blank when none), whether the
// "has not been defined" warning was shown, and the steps it took.
struct Opening {
  std::string fault;
  bool undefined = false;
  std::string steps;
};

// Runs a procedure by name as its caller would (GLOBALREQUEST set first), headless, closing each window
// that waits, answering each message with its last button (Cancel, No) and cancelling each dialog, in
// the order they come: a run that stops on one of them is run again with the step it wanted. A run
// with steps left over is one that opened no more windows. Any other failure of the script (an
// exception, a step refused, a run that keeps opening windows) is the procedure's fault.
Opening OpenByName(const std::string& name, int request, const std::function<void()>& prepare) {
  enum class Act { Close, Answer, Cancel };
  struct Planned {
    Act act;
    int button;
    std::string window;   // the window closed: blank = the first that waits, else the one that asked
  };
  std::vector<Planned> plan = {{Act::Close, 0, ""}};
  Opening out;
  for (int attempt = 0; attempt < 8; ++attempt) {
    ui::Script s;
    s.driver().setGrace(std::chrono::milliseconds(50));
    s.timeout(std::chrono::milliseconds(5000));
    for (const Planned& p : plan) {
      if (p.act == Act::Close) s.on(p.window).close();
      else if (p.act == Act::Answer) s.answer("", p.button);
      else s.cancelDialog();
    }
    s.run([&] {
      prepare();
      GLOBALREQUEST = request;
      cvnpr::CallExport(name);
    });
    for (const auto& m : s.messages())
      if (m.text.find("has not been defined") != std::string::npos) out.undefined = true;
    const std::string failure = s.failure();
    out.steps.clear();
    for (const Planned& p : plan) out.steps += p.act == Act::Close ? "close " : p.act == Act::Answer ? "answer " : "cancel ";
    if (failure.empty()) return out;
    const std::size_t at = plan.size() - s.stepsLeft();
    const bool waitsForStep = failure.find("waits for input and no step is left") != std::string::npos ||
                              failure.find("waits for input, but the next step is") != std::string::npos ||
                              failure.find("is shown, but the next step is") != std::string::npos ||
                              failure.find("waits for an answer and no step is left") != std::string::npos;
    if (!waitsForStep || plan.size() >= 6 || at > plan.size()) {
      out.fault = failure;
      return out;
    }
    Planned next{Act::Cancel, 0, ""};
    if (failure.rfind("message ", 0) == 0) {
      const auto messages = s.messages();
      next = {Act::Answer, messages.empty() ? 1 : static_cast<int>(std::max<std::size_t>(1, messages.back().labels.size())), ""};
    } else if (failure.rfind("window ", 0) == 0) {
      // "window NAME ("caption") controls: ...": closing that one, not whichever waits first (a report's
      // progress window goes on polling while its preview waits)
      const std::size_t end = failure.find_first_of(" \n", 7);
      next = {Act::Close, 0, failure.substr(7, end == std::string::npos ? std::string::npos : end - 7)};
    }
    plan.insert(plan.begin() + static_cast<std::ptrdiff_t>(at), next);
  }
  out.fault = "keeps asking for more steps";
  return out;
}

// How the module calls each of its exported procedures: the menus with no request, the lists' forms
// for a new row, the pickers to choose a row, and the windows, reports and services the module's own
// windows run with no request. Every registered procedure is in one group.
struct CalledAs {
  const char* how;
  int request;
  std::vector<std::string> names;
};

const std::vector<CalledAs>& Callers() {
  static const std::vector<CalledAs> groups = {
      {"menu entry", 0,
      {
        "BrowsePREmp", "BrowseW2Limits", "SelectSuper", "UpdatePRFed", "BrowsePRFedYear", "BrowsePRState",
        "BrowsePRProvince", "UpdateCompanyInfo", "BrowseGLAccounts", "BrowseFiscalPeriods", "BrowseJobs",
        "BrowseEquipment", "BrowseJobCostCodes", "BrowseEquipmentCategories",
        "UpdatePRFedCanada", "BrowsePRFringe", "BrowseTimeProofLimits", "BrowsePRCheckRegisterLimits",
        "BrowseQuarterEndLimits", "AdjustFUTA", "Update941Limits", "Update944Limits", "BrowseUnempLimits",
        "Update940Limits", "Temp940Menu", "BrowsePRWC", "BrowsePRLiab", "BrowsePRWCState", "BrowsePRLBState",
        "BrowsePRDed", "BrowsePRCert", "BrowsePROther", "BrowsePRShift", "BrowsePRPayPak", "BrowsePRLocal",
        "UpdatePRAccounts", "UpdatePRAPInvoiceSettings", "SelectAPBatchPR", "BrowsePRBatch",
        "TOGGLEEASYAUTOENTRYP2", "TimeCalendar", "PaycheckOptions", "BrowseEmailVouchers",
        "BrowsePrintPayStubs", "BrowsePRUnHd", "GlobalPayIncrease", "BrowsePRUnTran", "BROWSEAATRIX",
        "SETUPAATRIX", "BrowseRRLimits",
        "BrowsePRUnionReportLimits", "BrowsePRWeeklyUnionReportLimits", "BrowsePRUnTransListLimits",
        "BrowseFringeBenefitListingLimits",
        "BrowseEmployeeListLimits",
        "UpdateHealthCoverageReporting",
        "BrowseEarningsDetailLimits",
        "BrowseDeductionReportLimits", "BrowseCommissionReportLimits",
        "BrowseWCAuditLimits", "BrowseLBAuditLimits",
        "BrowseCertifiedLimits",}},
      {"a list's form for a new row", fw::InsertRecord,
      {
        "UpdatePREmp", "UpdatePREmployeeDeduction", "UpdatePREmployeeStateTax", "UpdatePREmployeeLocalTax",
        "UpdatePRPrior", "UpdatePRPriorS", "UpdatePRPriorL", "UpdatePRPriorD", "UpdatePRPriorW2",
        "UpdatePREmpDep", "UpdatePREmpHst", "UpdateDocuments", "UpdateVacation", "UpdateVacationDetail",
        "UpdateDirectDeposit", "UpdatePRDDep", "UpdatePRFedBrowseDownload", "UpdatePRFedYear", "UpdatePRState",
        "UpdatePRProvince",
        "UpdatePRFringe", "UpdatePRUnTabl", "UpdatePRUnDet", "UpdatePRTaxItm", "UpdateCTExemptions",
        "UpdateCTCredits", "UpdateCheckImport", "UpdateUnempLimits", "UpdateCreditReductionQ", "UpdatePRStWC",
        "UpdatePRStLiab", "UpdatePRDed", "UpdatePRCert", "UpdatePROther", "UpdatePRShift", "UpdatePRPayPak",
        "UpdatePRPayItm", "UpdatePRLocal", "UpdatePRBatch", "UpdatePRTimHd", "UpdatePRTimHdJob",
        "UpdateARInvCPR", "UpdateSpecialPay", "UpdatePRTimDetDaily", "UpdatePRTimDetDaily2",
        "UpdatePRTimDetDeduct", "UpdatePRTimDetOther", "UpdatePRTempQ2", "UpdatePRTimDetJob",
        "UpdatePRTimDetSalary", "UpdatePRTempQ", "UpdatePRTempQ14", "UpdateEmailStandardMessage",
        "UpdateVoidCheck", "UpdatePRHCheckHd", "UpdateHCheckDist", "UpdateHCheckDist2", "UpdatePRHCkDet",
        "UpdatePrintPayStubs", "UpdatePRUnHd", "UpdatePRUnTran", "UPDATEAATRIX", "UpdateTimeImport",
        "UpdateTranslateTable", "UpdateEmployeeListLimits",
        "UpdatePRInsure", "UpdatePRALE",
        "UpdateEarningsDetailLimits",
        "UpdateDeductionReportLimits", "UpdateCommissionReportLimits",
        "UpdateCertifiedLimits", "UpdateGLAccount", "UpdateFiscalPeriod", "UpdateJob", "UpdateEquipment",
        "UpdateJobCostCode", "UpdateEquipmentCategory",}},
      {"picker", fw::SelectRecord,
      {
        "LookupBank", "OfficeLookupPR", "SelectPayPak", "BROWSEEQHEADER", "BROWSEEQCOST", "BROWSEARCUST",
        "BROWSEGLMASTER", "BROWSEGLFISCAL", "BROWSEJCHEADER", "BROWSEJCCOST", "BROWSEJCCODE", "SELECTJOBBYNAME",
        "SelectVoidType", "SelectVoidBatch", "SelectTimesheetToVoid", "SelectPREmp",
        "BrowsePRInsure",}},
      {"window, report or service run by a window", 0,
      {
        "ViewPRPriorF", "PrintW2Server", "PrintW2", "PrintW2DoubleWide", "PrintW2SelfMailer", "PrintW24Up",
        "PrintW24UpC", "PrintW3", "PrintW32007", "BrowseW2Errors", "PrintW2Errors", "PrintW2Mag",
        "EditOVPassword", "BrowsePRTaxTabl", "BrowsePRUnTabl", "PrintErrQ", "ImportCheckBrowse",
        "PrintPRCkRegister", "PrintFedEndOfQuarter", "PRINTENDOFQUARTERSERVER", "PrintFICAEndofQuarter",
        "PrintLocalEndOfQuarter", "PrintStateEndofQuarter", "PrintStateEndofQuarter2",
        "PrintStateEndofQuarter3", "Print941", "EditDailyTax", "Print944", "PrintStateEndofQuarter4",
        "PrintStateEndofQuarter5", "PrintUnemp", "Print940", "Print940EZ", "IncreaseStateWC", "IncreaseStateLB",
        "DisplayEmpQ", "APInvoiceSetup", "ConfirmConvert", "ViewCalendarDetail", "DateChangeLimits",
        "DistributeSalary", "TestBox", "RetrieveCommission", "StDedPopup", "LogEquipmentTime",
        "WeeklyEquipment", "OVVIEWPRTRANS", "READABILITYBARS", "EmailVouchers", "AttachPaycheckPDFs",
        "ConfirmCheck", "GetTotalHours", "PRINTALIGNMENTPRCHECK", "PrintPRCheckFM", "PrintPayStubs",
        "PrintEmployeeListFM", "PrintLocalEarningsFM", "PrintStateEarningsFM", "PrintFedEarningsFM",
        "PrintEarningsDetailFM",
        "ExportTimesheets", "ExportPaychex", "ExportAatrixData", "ImportTimeBrowse", "GetPeriodEndDate",
        "ExportStateEOQ",
        // the railroad returns
        "UpdateCT1Limits", "EditDailyTaxCT1", "PrintCT1", "PrintCT1_2", "Print945A1", "Print945A2",
        "PrintFormDC1", "PrintFormG440", "PrintFormBA3", "PrintFormBA6a", "PrintFormBA11",
        // the union reports
        "PRINTPRUNIONSERVER", "PrintPRUnionReport", "PrintPRUnionSummary",
        "PrintPRUnionReportByFringe", "PrintPRWeeklyUnionSummary", "PrintPRUnTran", "PrintPRFringe",
        "PRINTEMPLOYEELISTSERVER", "PrintEmployeeList", "PrintEmployeeListAddressOnly",
        "PrintEmployeeListPhone", "PrintEmployeeListNameandNumber", "PRAvery5160", "PRAvery5161", "PRAvery5366",
        "PRAvery5385", "PrintIDCards", "PrintTimecard",
        "UpdateHealthCoverageDetail", "PrintCoverageC", "PrintCoverageB",
        "PRINTPREARNINGSSERVER", "PrintPREarnings", "FixPRDetail",
        "PrintTransDistribution", "PrintBKWEarnings", "PrintDeductionReport",
        "PrintCommissionReport", "PrintEmployeeProfitReport",
        "PRINTWCSERVER", "PRINTLBSERVER", "PrintWCAuditState", "PrintWCAuditJob",
        "PrintWCAuditEmployee", "PrintWCAuditEmployee6",
        "PrintWCAuditOverEmployee", "PrintWCAuditOverJob", "PrintLBAuditOverEmployee", "PrintLBAuditOverJob",
        "PRINTCERTSERVER", "PrintCertifiedReportLand", "PrintMonthlyProgressReport", "PrintComplianceLegacy",
        "PrintCompliance879", "PrintCompliance347", "GetPaymentDate", "UpdatePayrollNumber",
        "PrintOSHAForm300", "PrintOSHAForm300Letter", "PrintOSHAForm300a", "PrintOSHAForm301",
        "PrintEEOReport", "PrintEEOE", "PrintEEO", "PrintEEOS", "BrowseEEOLimits", "UpdateEEOLimits", "BrowseOSHALimits", "UpdateOshaLimits",}},
  };
  return groups;
}

// Every registered procedure opens as its caller opens it, on a small company: its first window is
// closed, its messages answered, and neither the "has not been defined" warning nor a fault shows.
TEST(ExportsByName, EveryRegisteredProcedureOpens) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  ASSERT_TRUE(co.addUser("ABC"));
  ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann"));
  const std::string folder = co.folder();
  auto prepare = [&] {
    data::resetGlobals();
    INIPATH = folder;
    DATAPATH = folder;
    USERID = "ABC";
    GLO.PRINTPREVIEW = 1;
  };
  std::set<std::string> grouped;
  for (const CalledAs& g : Callers())
    for (const std::string& name : g.names) {
      EXPECT_TRUE(grouped.insert(rt::upper(name)).second) << name << " is in two groups";
      if (!cvnpr::FindExport(name)) {
        ADD_FAILURE() << name << " is not registered: take it out of the table";
        continue;
      }
      // on a thread of its own, as a menu starts a procedure: the tables and buffers it opens go with
      // the thread and cannot reach the next procedure or the tests after this one
      Opening o;
      std::thread([&] { o = OpenByName(name, g.request, prepare); }).join();
      EXPECT_FALSE(o.undefined) << name << " (" << g.how << ") calls a procedure that is not registered";
      EXPECT_EQ(o.fault, "") << name << " (" << g.how << "; steps: " << o.steps << ")";
    }
  data::resetGlobals();
  for (const auto& e : cvnpr::Exports())
    EXPECT_TRUE(grouped.count(rt::upper(e.name))) << e.name << " is registered: put it in the group of its callers";
}

}  // namespace


namespace {

// A report's title shows in the preview's title bar and names the PDF file printed without a printer:
// it is a person's words, never the code name of a procedure ("PrintCoverageC", "PrintW2").
TEST(ExportsByName, NoReportIsTitledWithAProcedureName) {
  std::set<std::string> names;
  for (const auto& e : cvnpr::Exports()) names.insert(rt::upper(e.name));
  ASSERT_FALSE(names.empty());
  std::size_t reports = 0;
  for (const auto& t : report::allTemplates()) {
    if (t->module.rfind("cvnpr$", 0) != 0) continue;
    ++reports;
    EXPECT_EQ(names.count(rt::upper(t->title)), 0u) << t->module << " " << t->name << " is titled " << t->title;
  }
  EXPECT_GT(reports, 50u);
}

}  // namespace
