// Every field the tax setup's forms keep (the state, its withholding tables and their lines, the
// localities, the employee's state and locality rows, the federal settings with the year's rates,
// the employee's Form W-4 figures and the employee's own tax fields) is either read by the code that figures a check (the file named,
// where the test finds the text it reads the field by) or named in docs/POSTING_FIGURES.md among the
// settings that do not move pay, with the reason given here. A setting added later without its rule
// fails, and so does a rule that no longer reads the field it claims.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "platform/data/tables.h"
#include "tests/fixtures/source_tree.h"
#include "platform/rt/strings.h"

namespace {

namespace fs = std::filesystem;

// Where a field moves pay: the file that reads it and the text it reads it by; or, with no file, why it
// moves no pay (and docs/POSTING_FIGURES.md names it among the settings that do not move pay).
struct TaxSetupRule {
  const char* file;
  const char* reads;
};

// The running figures of the employee's state and locality rows (week, month, quarters, year, the
// control's two further year totals, prior year) are what posting writes, not settings.
bool TaxSetupRunningFigure(const std::string& name) {
  for (const char* p : {"WTD", "MTD", "Q1", "Q2", "Q3", "Q4", "YTD", "IYTD", "dYTD", "PY"})
    if (name.rfind(p, 0) == 0) return true;
  return false;
}

class TaxSetupFields : public ::testing::Test {
 protected:
  fs::path root;
  std::string documented;   // docs/POSTING_FIGURES.md from its list of settings that do not move pay

  void SetUp() override {
    root = testfx::sourceRoot("platform/gross/states.cpp");
    ASSERT_FALSE(root.empty()) << "the sources were not found (CVN_SOURCE_DIR)";
    const std::string doc = testfx::fileText(root / "docs" / "POSTING_FIGURES.md");
    const std::size_t at = doc.find("## Settings that do not move pay");
    ASSERT_NE(at, std::string::npos) << "docs/POSTING_FIGURES.md lacks its list of settings that do not move pay";
    documented = doc.substr(at);
  }

  // `only` empty: every field of the table but fillers and running figures; else those fields.
  void ExpectEveryFieldRuled(const db::TableDesc& table, const char* prefix,
                             const std::map<std::string, TaxSetupRule>& rules, std::set<std::string> only = {}) {
    for (const db::FieldDesc& f : table.fields) {
      if (f.type == db::FieldType::Filler || TaxSetupRunningFigure(f.name)) continue;
      if (!only.empty() && !only.count(rt::upper(f.name))) continue;
      SCOPED_TRACE(std::string(prefix) + ":" + f.name);
      const auto it = rules.find(f.name);
      if (it == rules.end()) {
        ADD_FAILURE() << "a field of the tax setup no rule reads and none says it moves no pay: give it its rule "
                         "in the posting, or its reason here and in docs/POSTING_FIGURES.md";
        continue;
      }
      const TaxSetupRule& r = it->second;
      if (!*r.file) {
        EXPECT_GT(std::string(r.reads).size(), 10u) << "the reason it moves no pay";
        const std::string named = "`" + std::string(prefix) + ":" + f.name + "`";
        EXPECT_NE(documented.find(named), std::string::npos)
            << named << " is not named in docs/POSTING_FIGURES.md among the settings that do not move pay";
        continue;
      }
      EXPECT_NE(testfx::fileText(root / r.file).find(r.reads), std::string::npos) << r.file << " does not read " << r.reads;
    }
    for (const auto& [name, rule] : rules) EXPECT_GE(table.findField(name), 0) << name << " is no field of " << table.name;
  }
};

constexpr const char* kTaxSetupStates = "platform/gross/states.cpp";
constexpr const char* kTaxSetupStateTax = "platform/gross/state_tax.cpp";
constexpr const char* kTaxSetupStateShares = "platform/gross/state_shares.cpp";
constexpr const char* kTaxSetupLocals = "platform/gross/locals.cpp";
constexpr const char* kTaxSetupCommon = "platform/gross/states/common.cpp";
constexpr const char* kTaxSetupBrackets = "platform/gross/brackets.cpp";
constexpr const char* kTaxSetupEmployer = "platform/gross/employer.cpp";
constexpr const char* kTaxSetupFederal = "platform/gross/federal.cpp";
constexpr const char* kTaxSetupRates = "platform/gross/rates.cpp";
constexpr const char* kTaxSetupRailroad = "platform/gross/railroad.cpp";
constexpr const char* kTaxSetupPosting = "platform/suite/posting.cpp";
constexpr const char* kTaxSetupPrograms = "platform/gross/programs.cpp";

const TaxSetupRule kTaxSetupPayables{"", "a payables vendor, batch or invoice choice for paying the amounts over: invoices, not pay"};
const TaxSetupRule kTaxSetupAccrualAccount{"", "the ledger account of the employer's share; it moves no figure of the check"};
const TaxSetupRule kTaxSetupFlagNoForm{"", "kept in the record; no form shows or sets it and no figure follows it"};

TEST_F(TaxSetupFields, EveryFieldOfTheStateSetupHasItsRule) {
  ExpectEveryFieldRuled(PRS.file().desc(), "PRS", {
      {"RecordID", {"", "the row's number, by which the lists find it"}},
      {"StateID", {kTaxSetupStates, "PRS.StateID = r.taxState"}},
      {"StateName", {"", "the name the lists, forms and reports show"}},
      {"TaxID", {"", "the employer's state number for the returns and state files"}},
      {"WithholdingAccount", {kTaxSetupPosting, "PRS.WithholdingAccount"}},
      {"Tax", {kTaxSetupStateTax, "PRS.Tax == 1"}},
      {"Rounding", {kTaxSetupCommon, "PRS.Rounding"}},
      {"TaxBase", {kTaxSetupStateTax, "PRS.TaxBase"}},
      {"Cumulative", {kTaxSetupCommon, "PRS.Cumulative"}},
      {"StandardDed", {kTaxSetupCommon, "PRS.StandardDed"}},
      {"Exemptions", {kTaxSetupCommon, "PRS.Exemptions"}},
      {"DeductFICA", {kTaxSetupStateTax, "PRS.DeductFICA"}},
      {"DeductFederal", {kTaxSetupStateTax, "PRS.DeductFederal"}},
      {"AnnualFedLimit", {kTaxSetupStateTax, "PRS.AnnualFedLimit"}},
      // the one disability setting of before: a state without programs is figured by it (as its first
      // program) until the company's next opening moves it into one
      {"SDIType", {kTaxSetupPrograms, "PRS.SDIType"}},
      {"SDIAccount", {kTaxSetupPosting, "PRS.SDIAccount"}},
      {"SDIWageLimit", {kTaxSetupPrograms, "PRS.SDIWageLimit"}},
      {"SDIRate", {kTaxSetupPrograms, "PRS.SDIRate"}},
      {"SDIEmplrRate", {kTaxSetupPrograms, "PRS.SDIEmplrRate"}},
      {"UnempEmployerAcct", kTaxSetupAccrualAccount},
      {"UnemEmployeeAcct", {kTaxSetupPosting, "PRS.UnemEmployeeAcct"}},
      {"UnempEmployerRate", {kTaxSetupEmployer, "PRS.UnempEmployerRate"}},
      {"UnempEmployeeRate", {kTaxSetupEmployer, "PRS.UnempEmployeeRate"}},
      {"UnempWageLimit", {kTaxSetupEmployer, "PRS.UnempWageLimit"}},
      {"UnempWageLimitE", {kTaxSetupEmployer, "PRS.UnempWageLimitE"}},
      {"WCEmployerAcct", kTaxSetupAccrualAccount},
      {"WCEmployeeAcct", {kTaxSetupPosting, "PRS.WCEmployeeAcct"}},
      {"WCBase", {kTaxSetupEmployer, "PRS.WCBase"}},
      {"WCWageLimit", {kTaxSetupEmployer, "PRS.WCWageLimit"}},
      {"WCPayPeriodLimit", {kTaxSetupEmployer, "PRS.WCPayPeriodLimit"}},
      {"LBEmployerAcct", kTaxSetupAccrualAccount},
      {"LBEmployeeAcct", {kTaxSetupPosting, "PRS.LBEmployeeAcct"}},
      {"LBBase", {kTaxSetupEmployer, "PRS.LBBase"}},
      {"LBWageLimit", {kTaxSetupEmployer, "PRS.LBWageLimit"}},
      {"LBPayPeriodLimit", {kTaxSetupEmployer, "PRS.LBPayPeriodLimit"}},
      {"FICADeductLimit", {kTaxSetupStateTax, "PRS.FICADeductLimit"}},
      {"TaxedBox12Codes", {"platform/gross/deductions.cpp", "PRS.TaxedBox12Codes"}},
      {"TaxVendorID", kTaxSetupPayables}, {"WCVendorID", kTaxSetupPayables}, {"LBVendorID", kTaxSetupPayables},
      {"UnempVendorID", kTaxSetupPayables}, {"SDIVendorID", kTaxSetupPayables},
      {"TaxBatch", kTaxSetupPayables}, {"WCBatch", kTaxSetupPayables}, {"LBBatch", kTaxSetupPayables}, {"UnempBatch", kTaxSetupPayables},
      {"SDIBatch", kTaxSetupPayables},
      {"TaxCreateNew", kTaxSetupPayables}, {"WCCreateNew", kTaxSetupPayables}, {"LBCreateNew", kTaxSetupPayables},
      {"UnempCreateNew", kTaxSetupPayables}, {"SDICreateNew", kTaxSetupPayables},
      {"FUTACredit", {kTaxSetupEmployer, "PRS.FUTACredit"}},
      {"AddWCEmployerAcct", kTaxSetupAccrualAccount},
      {"AddWCEmployeeAcct", {kTaxSetupPosting, "PRS.AddWCEmployeeAcct"}},
      {"AddWCEmployerRate", {kTaxSetupEmployer, "PRS.AddWCEmployerRate"}},
      {"AddWCEmployeeRate", {kTaxSetupEmployer, "PRS.AddWCEmployeeRate"}},
      {"AddWCDed", kTaxSetupFlagNoForm}, {"WCDeduction", kTaxSetupFlagNoForm}, {"LBDeduction", kTaxSetupFlagNoForm}, {"UnempDed", kTaxSetupFlagNoForm},
      {"WCModFactor", {kTaxSetupEmployer, "PRS.WCModFactor"}},
      {"LBModFactor", {kTaxSetupEmployer, "PRS.LBModFactor"}},
      {"SalesTaxRate", {"", "sales tax of the suite's billing; no form of payroll shows it"}},
      {"SalesTaxMinimum", {"", "sales tax of the suite's billing; no form of payroll shows it"}},
      {"SalesTaxMaximum", {"", "sales tax of the suite's billing; no form of payroll shows it"}},
      {"CarriedYear", {"", "the year of the carried figures taken, for State Setup's update; the tables move pay"}},
      {"UnempRuleKept", {"", "the year the clerk kept the row's own unemployment base rule, for State Setup's update"}},
      {"Reciprocal", {"platform/gross/residence.cpp", "PRS.Reciprocal"}},
      {"NonresidentForm", {"", "the name of the certificate of nonresidence, the caption of its entry on the "
                               "employee's state form; the entry moves pay"}},
      {"ResidentWages", {"platform/gross/residence.cpp", "PRS.ResidentWages"}},
      {"ResidentWagesSpared", {"platform/gross/residence.cpp", "PRS.ResidentWagesSpared"}},
      {"UnempNoLimitE", {kTaxSetupEmployer, "PRS.UnempNoLimitE"}},
      {"UnempBox14", {"", "the label of the employee's unemployment contributions on the W-2's box 14"}},
      {"UnempOtherStates", {kTaxSetupEmployer, "PRS.UnempOtherStates"}},
  });
}

TEST_F(TaxSetupFields, EveryFieldOfTheWithholdingTablesAndTheirLinesHasItsRule) {
  ExpectEveryFieldRuled(PRTT.file().desc(), "PRTT", {
      {"TableID", {kTaxSetupBrackets, "PRTT.TableID = table"}},
      {"StateID", {kTaxSetupPosting, "rt::upper(PRTT.StateID.clip()) == state"}},   // a table of another state is refused
      {"TableName", {"", "the name the lists show; the employee's row names the table by its number"}},
      {"FederalMaritalStatus", {kTaxSetupCommon, "PRTT.FederalMaritalStatus"}},
      {"StDedAmt", {kTaxSetupCommon, "PRTT.StDedAmt"}},
      {"StDedMin", {kTaxSetupCommon, "PRTT.StDedMin"}},
      {"StDedMax", {kTaxSetupCommon, "PRTT.StDedMax"}},
      {"AdditiveAmount", {kTaxSetupCommon, "PRTT.AdditiveAmount"}},
      {"StDedRate", {kTaxSetupCommon, "PRTT.StDedRate"}},
      {"StdTaxCredit", {kTaxSetupCommon, "PRTT.StdTaxCredit"}},
      {"Exemption1", {kTaxSetupCommon, "PRTT.Exemption1"}},
      {"Exemption2", {kTaxSetupCommon, "PRTT.Exemption2"}},
      {"Exemption3", {kTaxSetupCommon, "PRTT.Exemption3"}},
      {"GAMinimum1", {kTaxSetupCommon, "PRTT.GAMinimum1"}}, {"GAMinimum2", {kTaxSetupCommon, "PRTT.GAMinimum2"}},
      {"GAMinimum3", {kTaxSetupCommon, "PRTT.GAMinimum3"}},
      {"GAPercent1", {kTaxSetupCommon, "PRTT.GAPercent1"}}, {"GAPercent2", {kTaxSetupCommon, "PRTT.GAPercent2"}},
      {"GAPercent3", {kTaxSetupCommon, "PRTT.GAPercent3"}},
      {"GAAdd1", {kTaxSetupCommon, "PRTT.GAAdd1"}}, {"GAAdd2", {kTaxSetupCommon, "PRTT.GAAdd2"}}, {"GAAdd3", {kTaxSetupCommon, "PRTT.GAAdd3"}},
      {"TSMinimum1", {kTaxSetupCommon, "PRTT.TSMinimum1"}}, {"TSMinimum2", {kTaxSetupCommon, "PRTT.TSMinimum2"}},
      {"TSMinimum3", {kTaxSetupCommon, "PRTT.TSMinimum3"}},
      {"TSSurcharge1", {kTaxSetupCommon, "PRTT.TSSurcharge1"}}, {"TSSurcharge2", {kTaxSetupCommon, "PRTT.TSSurcharge2"}},
      {"TSSurcharge3", {kTaxSetupCommon, "PRTT.TSSurcharge3"}},
      {"AddTableMaximum", {kTaxSetupCommon, "PRTT.AddTableMaximum"}},
      {"AddPercentOverMax", {kTaxSetupCommon, "PRTT.AddPercentOverMax"}},
      {"CTFilingStatus", {"", "the Connecticut filing status the table serves: a label; the table's own exemption, "
                              "credit, add-back, recapture and bracket lines carry that status's figures"}},
      {"AllowanceCreditWages", {kTaxSetupCommon, "PRTT.AllowanceCreditWages"}},
      {"AllowanceWageLimit", {kTaxSetupCommon, "PRTT.AllowanceWageLimit"}},
      {"EffectiveDate", {kTaxSetupBrackets, "long(PRTT.EffectiveDate)"}},   // the edition in force on the check's date
      {"EffectiveBy", {kTaxSetupBrackets, "PRTT.EffectiveBy == 1"}},   // ... or for the pay period beginning then
  });
  ExpectEveryFieldRuled(PRTI.file().desc(), "PRTI", {
      {"RecordID", {"", "the line's number, by which the lists find it"}},
      {"TableID", {kTaxSetupBrackets, "PRTI.TableID == table"}},
      {"LocalID", {kTaxSetupBrackets, "PRTI.LocalID.clip() == local"}},
      {"Minimum", {kTaxSetupBrackets, "PRTI.Minimum"}},
      {"Rate", {kTaxSetupBrackets, "PRTI.Rate"}},
      {"Type", {kTaxSetupBrackets, "PRTI.Type"}},
      {"Amount", {kTaxSetupBrackets, "PRTI.Amount"}},
      {"BaseTax", {kTaxSetupBrackets, "PRTI.BaseTax"}},
  });
}

TEST_F(TaxSetupFields, EveryFieldOfTheLocalitiesHasItsRule) {
  ExpectEveryFieldRuled(PRLO.file().desc(), "PRLO", {
      {"LocalID", {kTaxSetupLocals, "PRLO.LocalID"}},
      {"StateID", {kTaxSetupLocals, "PRLO.StateID"}},   // whose state tax "Do Not Withhold State Taxes" stops
      {"LocalName", {"", "the name the lists, lookups and audit texts show"}},
      {"TaxID", {"", "the employer's local number for the local returns"}},
      {"WithholdingAccount", {kTaxSetupPosting, "PRLO.WithholdingAccount"}},
      {"TaxBase", {kTaxSetupLocals, "PRLO.TaxBase"}},
      {"Cumulative", {kTaxSetupLocals, "PRLO.Cumulative"}},
      {"NoStateTax", {kTaxSetupLocals, "PRLO.NoStateTax"}},
      {"TaxVendorID", kTaxSetupPayables}, {"TaxBatch", kTaxSetupPayables}, {"TaxCreateNew", kTaxSetupPayables},
      {"TaxType", {"", "city, county, school district or other: how the local reports group the locality"}},
      {"ExemptionAmount", {kTaxSetupLocals, "PRLO.ExemptionAmount"}},
      {"DeductionAmount", {kTaxSetupLocals, "PRLO.DeductionAmount"}},
      {"DeductionMarried", {kTaxSetupLocals, "PRLO.DeductionMarried"}},
      {"CarriedYear", {"", "the year of the carried figures the locality took, for the state's Automatic Update"}},
      {"PublishedCode", {"", "the code the locality's state publishes it by (a PSD code, a school district's "
                             "number), kept as printed"}},
  });
}

TEST_F(TaxSetupFields, EveryFieldOfAStatesInsuranceProgramHasItsRule) {
  constexpr const char* ledger = "platform/suite/posting_programs.cpp";
  ExpectEveryFieldRuled(PRSP.file().desc(), "PRSP", {
      {"RecordID", {"", "the row's number, by which the list finds it"}},
      {"StateID", {kTaxSetupPrograms, "PRSP.StateID = state"}},
      {"Code", {kTaxSetupPrograms, "p.Code"}},
      {"EffectiveDate", {kTaxSetupPrograms, "p.EffectiveDate"}},
      {"Name", {"", "the name State Setup's list and the program's form show"}},
      {"Kind", {"", "disability, family leave, paid leave or care: a label the form shows"}},
      {"Sequence", {kTaxSetupPrograms, "a.Sequence"}},
      {"EmployeeRate", {kTaxSetupPrograms, "p.EmployeeRate"}},
      {"EmployerRate", {kTaxSetupPrograms, "p.EmployerRate"}},
      {"EmployeeAmount", {kTaxSetupPrograms, "p.EmployeeAmount"}},
      {"EmployerAmount", {kTaxSetupPrograms, "p.EmployerAmount"}},
      {"WageBase", {kTaxSetupPrograms, "p.WageBase"}},
      {"EmployerWageBase", {kTaxSetupPrograms, "p.EmployerWageBase"}},
      {"SSWageBase", {kTaxSetupPrograms, "p.SSWageBase"}},
      {"WeeklyCap", {kTaxSetupPrograms, "p.WeeklyCap"}},
      {"YearCap", {kTaxSetupPrograms, "p.YearCap"}},
      {"EmployerMinimum", {kTaxSetupPrograms, "p.EmployerMinimum"}},
      {"ProgramMinimum", {kTaxSetupPrograms, "p.ProgramMinimum"}},
      {"PrivatePlan", {kTaxSetupPrograms, "p.PrivatePlan"}},
      {"PlanNumber", {"", "the number of the company's own plan, for its returns"}},
      {"Box14", {"", "the label of the employee's share on the W-2's box 14"}},
      {"LiabilityAccount", {ledger, "program.LiabilityAccount"}},
      {"ExpenseAccount", {ledger, "program.ExpenseAccount"}},
      {"CarriedYear", {"", "the year of the carried figures the row took, for the state's Automatic Update"}},
      {"StubName", {"", "the program's name on the pay stub"}},
      {"Coverage", {kTaxSetupPrograms, "p.Coverage"}},
      {"SmallEmployerSize", {kTaxSetupPrograms, "p.SmallEmployerSize"}},
      {"SmallEmployerRate", {kTaxSetupPrograms, "p.SmallEmployerRate"}},
      {"PlanBox14", {"", "the W-2's box 14 label of the company's own plan's number"}},
      {"EmployeeExemption", {"", "whether the employee's state form offers the state's exemption from the program"}},
  });
  ExpectEveryFieldRuled(PREX.file().desc(), "PREX", {
      {"EmployeeID", {kTaxSetupPrograms, "PREX.EmployeeID"}},
      {"StateID", {kTaxSetupPrograms, "PREX.StateID"}},
      {"Code", {kTaxSetupPrograms, "PREX.Code"}},
      {"ExemptFrom", {kTaxSetupPrograms, "PREX.ExemptFrom"}},
      {"Reference", {"", "the state's approval as its letter numbers it, kept for the employer's records"}},
  });
}

TEST_F(TaxSetupFields, EveryFieldOfTheEmployeesStateAndLocalityRowsHasItsRule) {
  ExpectEveryFieldRuled(PRES.file().desc(), "PRES", {
      {"RecordID", {kTaxSetupPosting, "PRES.RecordID"}},
      {"EmployeeID", {kTaxSetupStateTax, "PRES.EmployeeID"}},
      {"StateID", {kTaxSetupStateTax, "PRES.StateID"}},
      {"TaxTable", {kTaxSetupStateTax, "PRES.TaxTable"}},
      {"AdditionalState", {kTaxSetupStateTax, "PRES.AdditionalState"}},
      {"AdditionalStateType", {kTaxSetupStateTax, "PRES.AdditionalStateType"}},
      {"StTaxRaw", {"", "a figure the posting control keeps (the unadjusted state tax), not a setting"}},
      {"StGrossRaw", {"", "a figure the posting control keeps (the unadjusted state gross), not a setting"}},
      {"SDIRaw", {"", "a figure the posting control keeps (the unadjusted disability), not a setting"}},
      {"WCWageLimit", {kTaxSetupEmployer, "PRES.WCWageLimit"}},
      {"LBWageLimit", {kTaxSetupEmployer, "PRES.LBWageLimit"}},
      {"TotalExemptAmount", {"", "a Canadian employee's claim, shown only for Canada; United States pay does not read it"}},
      {"PriorUnempWages", {kTaxSetupEmployer, "row.PriorUnempWages"}},
      {"PriorUnempYear", {kTaxSetupEmployer, "row.PriorUnempYear"}},
  });
  ExpectEveryFieldRuled(PREL.file().desc(), "PREL", {
      {"RecordID", {kTaxSetupPosting, "PREL.RecordID"}},
      {"EmployeeID", {kTaxSetupLocals, "PREL.EmployeeID"}},
      {"LocalityID", {kTaxSetupLocals, "PREL.LocalityID"}},
      {"AdditionalLocal", {kTaxSetupLocals, "PREL.AdditionalLocal"}},
      {"AdditionalLocalType", {kTaxSetupLocals, "PREL.AdditionalLocalType"}},
      {"LocTaxRaw", {"", "a figure the posting control keeps (the unadjusted local tax), not a setting"}},
      {"LocGrossRaw", {"", "a figure the posting control keeps (the unadjusted local gross), not a setting"}},
      {"LocalExemptions", {kTaxSetupLocals, "PREL.LocalExemptions"}},
      {"LocalFilingStatus", {kTaxSetupLocals, "PREL.LocalFilingStatus"}},
      {"ExemptionCertificate", {kTaxSetupLocals, "PREL.ExemptionCertificate"}},
  });
}

// The employee's fields the employee form shows under "Information for Payroll Calculation" (its Rates
// tab), as the window lists them: a field put in that group later is walked as well.
std::set<std::string> TaxSetupEmployeeCalculationFields(const fs::path& root) {
  const std::string text = testfx::fileText(root / "cvnpr" / "templates" / "cvnpremp.cpp");
  std::set<std::string> out;
  const std::size_t at = text.find("group \"Information for Payroll Calculation\"");
  if (at == std::string::npos) return out;
  const std::size_t lineStart = text.rfind('\n', at) + 1;
  const std::string closing = "\n" + text.substr(lineStart, at - lineStart) + "end\n";  // the group's own end
  const std::size_t to = text.find(closing, at);
  const std::string group = text.substr(at, to == std::string::npos ? std::string::npos : to - at);
  for (std::size_t u = group.find("use(?PRE:"); u != std::string::npos; u = group.find("use(?PRE:", u + 1)) {
    const std::size_t start = u + 9;
    std::size_t end = start;
    while (end < group.size() && (std::isalnum(static_cast<unsigned char>(group[end])) || group[end] == '_')) ++end;
    out.insert(rt::upper(group.substr(start, end - start)));
  }
  return out;
}

// The employee's own tax fields: those of the form's payroll calculation group, the FICA and
// nonresident alien checks shown elsewhere on the form, and every field whose name speaks of a tax,
// an exemption, a state, a locality or a tax form (the running figures aside), so that a tax field
// added to the employee later has to be given its rule here.
TEST_F(TaxSetupFields, EveryTaxFieldOfTheEmployeeHasItsRule) {
  std::set<std::string> walked = TaxSetupEmployeeCalculationFields(root);
  ASSERT_GT(walked.size(), 10u) << "the employee form's payroll calculation group was not found in "
                                   "cvnpr/templates/cvnpremp.cpp";
  for (const char* shownElsewhere : {"FICA", "NONRESIDENTALIEN"}) walked.insert(shownElsewhere);
  for (const db::FieldDesc& f : PRE.file().desc().fields) {
    // the words as the record spells them (FICA, not the letters of "Classification")
    for (const char* word : {"Tax", "Exempt", "Fed", "State", "Local", "FICA", "Alien", "Certificate", "W2", "W4",
                             "Withhold", "Claim"})
      if (f.name.find(word) != std::string::npos) walked.insert(rt::upper(f.name));
  }
  constexpr const char* kTaxSetupLineRules = "cvnpr/timesheets/line_rules.cpp";
  constexpr const char* kTaxSetupEntry = "platform/gross/entry.cpp";
  constexpr const char* kTaxSetupSocial = "platform/gross/social.cpp";
  constexpr const char* kTaxSetupLines = "platform/gross/lines.cpp";
  constexpr const char* kTaxSetupCanada = "platform/gross/canada.cpp";
  const TaxSetupRule w2Box{"", "a check box of the W-2's box 13, printed by the year-end forms; no figure of the check "
                               "follows it"};
  ExpectEveryFieldRuled(PRE.file().desc(), "PRE", {
      {"TaxTable", {kTaxSetupFederal, "taxTableEditionOn(PRE.TaxTable, c.in.checkDate)"}},
      {"FedExempt", {kTaxSetupFederal, "PRE.FedExempt"}},   // the allowances of a Form W-4 before 2020
      {"StateExempt", {kTaxSetupStateTax, "PRE.StateExempt"}},
      {"AdditionalFederal", {kTaxSetupFederal, "PRE.AdditionalFederal.value()"}},
      {"AdditionalFederalType", {kTaxSetupFederal, "PRE.AdditionalFederalType == 1"}},
      {"AdditionalState", {"", "bound for the user's own reports only; the additional state tax is each state row's "
                               "(PRES:AdditionalState)"}},
      {"TaxState", {kTaxSetupEntry, "r.taxState = rt::upper(PRE.TaxState.clip())"}},
      {"UnempState", {kTaxSetupEmployer, "PRE.UnempState"}},   // a line without its own
      {"WCompState", {kTaxSetupEmployer, "PRE.WCompState"}},
      {"LBState", {kTaxSetupEmployer, "PRE.LBState"}},
      {"WCExempt", {"", "a rule of the lines' workers compensation code at entry, not of the check"}},
      // Copied onto the timesheet's lines, whose localities the posting reads.
      {"DefaultLocality1", {kTaxSetupLineRules, "l.Locality = e.DefaultLocality1"}},
      {"DefaultLocality2", {kTaxSetupLineRules, "l.Locality2 = e.DefaultLocality2"}},
      {"DefaultLocality3", {kTaxSetupLineRules, "l.Locality3 = e.DefaultLocality3"}},
      {"NoLocalOverride", {kTaxSetupLineRules, "e.NoLocalOverride == 0"}},   // the job's localities kept off the lines
      {"ResidenceLocality", {"platform/gross/residence.cpp", "PRE.ResidenceLocality"}},   // whose credit is his
      {"FICA", {kTaxSetupSocial, "PRE.FICA == 0"}},
      {"NonresidentAlien", {kTaxSetupFederal, "PRE.NonresidentAlien == 1"}},
      {"PayPeriods", {kTaxSetupLines, "PRE.PayPeriods.value()"}},
      {"Rate4", {kTaxSetupCanada, "PRE.Rate4"}},   // a Canadian employee's federal claim (TD1 line 13)
      {"PaymentFlag", {"", "\"Outstanding amounts Paid\": a mark the clerk keeps; no figure of the check follows it"}},
      {"CertificateStatus", {"", "the employee form sets it to 0 at every opening; no figure of the check follows it"}},
      {"State", {"", "the state of the mailing address; the withholding state is PRE:TaxState"}},
      {"W213a", w2Box}, {"W213b", w2Box}, {"W213c", w2Box},
  }, walked);
}

// The company record's fields that Federal Tax Setup shows, as its window lists them: a field put on
// the window later is walked as well.
std::set<std::string> TaxSetupFederalWindowFields(const fs::path& root) {
  const std::string text = testfx::fileText(root / "cvnpr" / "templates" / "cvnprset.cpp");
  const std::size_t from = text.find("window FEDERAL$WINDOW");
  const std::size_t to = text.find("\nwindow ", from + 1);
  std::set<std::string> out;
  if (from == std::string::npos) return out;
  const std::string window = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
  for (std::size_t at = window.find("use(?SYS:"); at != std::string::npos; at = window.find("use(?SYS:", at + 1)) {
    const std::size_t start = at + 9;
    std::size_t end = start;
    while (end < window.size() && (std::isalnum(static_cast<unsigned char>(window[end])) || window[end] == '_')) ++end;
    out.insert(rt::upper(window.substr(start, end - start)));
  }
  return out;
}

TEST_F(TaxSetupFields, EveryFederalSettingHasItsRule) {
  const std::set<std::string> shown = TaxSetupFederalWindowFields(root);
  ASSERT_GT(shown.size(), 20u) << "Federal Tax Setup's window was not found in cvnpr/templates/cvnprset.cpp";
  ExpectEveryFieldRuled(SYS.file().desc(), "SYS", {
      {"FedTaxID", {"", "the employer's identification number for the returns and W-2s"}},
      {"FederalTax", {kTaxSetupPosting, "SYS.FederalTax"}},
      {"EXEMPTIONAMT", {kTaxSetupRates, "SYS.EXEMPTIONAMT"}},
      {"SSDeduct", {kTaxSetupPosting, "SYS.SSDeduct"}},
      {"SSAccrual", kTaxSetupAccrualAccount},
      {"SSRATE2", {kTaxSetupRates, "SYS.SSRATE2"}},
      {"SSRATE", {kTaxSetupRates, "SYS.SSRATE"}},
      {"SSLIMIT", {kTaxSetupRates, "SYS.SSLIMIT"}},
      {"MCDeduct", {kTaxSetupPosting, "SYS.MCDeduct"}},
      {"MCAccrual", kTaxSetupAccrualAccount},
      {"MCRATE", {kTaxSetupRates, "SYS.MCRATE"}},
      {"MCLIMIT", {kTaxSetupRates, "SYS.MCLIMIT"}},
      {"MCADDITIONALRATE", {kTaxSetupRates, "SYS.MCADDITIONALRATE"}},
      {"MCADDITIONALTHRESHOLD", {kTaxSetupRates, "SYS.MCADDITIONALTHRESHOLD"}},
      {"T2Deduct", {kTaxSetupPosting, "SYS.T2Deduct"}},
      {"T2EMPLERATE", {kTaxSetupRailroad, "SYS.T2EMPLERATE"}},
      {"T2EMPLELIMIT", {kTaxSetupRailroad, "SYS.T2EMPLELIMIT"}},
      {"T2Accrual", kTaxSetupAccrualAccount},
      {"T2EMPLRRATE", {kTaxSetupRailroad, "SYS.T2EMPLRRATE"}},
      {"T2EMPLRLIMIT", {kTaxSetupRailroad, "SYS.T2EMPLRLIMIT"}},
      {"FedUnempAcct", kTaxSetupAccrualAccount},
      {"FEDUNEMPRATE", {kTaxSetupRates, "SYS.FEDUNEMPRATE"}},
      {"FEDUNEMPLIMIT", {kTaxSetupRates, "SYS.FEDUNEMPLIMIT"}},
      {"ROUNDFEDERALTAX", {kTaxSetupFederal, "SYS.ROUNDFEDERALTAX"}},
      {"SINGLESTDDEDUCTION", {kTaxSetupCommon, "SYS.SINGLESTDDEDUCTION"}},
      {"MARRIEDSTDDEDUCTION", {kTaxSetupCommon, "SYS.MARRIEDSTDDEDUCTION"}},
      {"NONRESIDENTALIENAMOUNT", {kTaxSetupRates, "SYS.NONRESIDENTALIENAMOUNT"}},
      {"PayrollType", {kTaxSetupRailroad, "SYS.PayrollType"}},
      {"IndustryDescription", {"", "the company's line of business for the returns and reports"}},
      {"SIC", {"", "the company's industry code for the returns and reports"}},
      {"NAICS", {"", "the company's industry code for the returns and reports"}},
  }, shown);
  // The year's rates and wage bases that posting takes in place of the company record's, and the
  // employee's Form W-4 figures.
  ExpectEveryFieldRuled(PRFY.file().desc(), "PRFY", {
      {"Year", {kTaxSetupRates, "PRFY.Year"}},
      {"SSRate", {kTaxSetupRates, "PRFY.SSRate"}},
      {"SSRate2", {kTaxSetupRates, "PRFY.SSRate2"}},
      {"SSLimit", {kTaxSetupRates, "PRFY.SSLimit"}},
      {"MCRate", {kTaxSetupRates, "PRFY.MCRate"}},
      {"MCLimit", {kTaxSetupRates, "PRFY.MCLimit"}},
      {"MCAdditionalRate", {kTaxSetupRates, "PRFY.MCAdditionalRate"}},
      {"MCAdditionalThreshold", {kTaxSetupRates, "PRFY.MCAdditionalThreshold"}},
      {"FedUnempRate", {kTaxSetupRates, "PRFY.FedUnempRate"}},
      {"FedUnempCredit", {kTaxSetupRates, "PRFY.FedUnempCredit"}},
      {"FedUnempLimit", {kTaxSetupRates, "PRFY.FedUnempLimit"}},
      {"AllowanceAmount", {kTaxSetupRates, "PRFY.AllowanceAmount"}},
      {"NonresidentAlien", {kTaxSetupRates, "PRFY.NonresidentAlien"}},
      {"NonresidentAlienOldW4", {kTaxSetupRates, "PRFY.NonresidentAlienOldW4"}},
  });
  ExpectEveryFieldRuled(PRW4.file().desc(), "PRW4", {
      {"EmployeeID", {kTaxSetupFederal, "PRW4.EmployeeID"}},
      {"FormYear", {kTaxSetupFederal, "PRW4.FormYear"}},
      {"Credits", {kTaxSetupFederal, "PRW4.Credits"}},
      {"OtherIncome", {kTaxSetupFederal, "PRW4.OtherIncome"}},
      {"Deductions", {kTaxSetupFederal, "PRW4.Deductions"}},
  });
  // The employee's state withholding certificate: read whole by the states unit, each further entry by the
  // unit of the state whose form has it.
  ExpectEveryFieldRuled(PRSC.file().desc(), "PREMPSTW4", {
      {"EmployeeID", {kTaxSetupStateTax, "PRSC.EmployeeID == c.in.employee"}},
      {"StateID", {kTaxSetupStateTax, "k.state == state"}},
      {"FilingStatus", {kTaxSetupStateTax, "certificateStatusTable(form, *cert)"}},
      {"Allowances1", {kTaxSetupStateTax, "certificateExemptionCount(form, *cert"}},
      {"Allowances2", {"platform/gross/states/california.cpp", "in.certificate->allowances[1]"}},
      {"Allowances3", {"platform/gross/states/massachusetts.cpp", "c->allowances[2]"}},
      {"AnnualAmount", {"platform/gross/states/colorado.cpp", "in.certificate->annualAmount"}},
      {"Percent", {kTaxSetupStateTax, "certificateElectedPercent(form, *cert)"}},
      {"RateLetter", {"platform/gross/states/new_jersey.cpp", "certificate->rateLetter"}},
      {"AdditionalWithholding", {kTaxSetupStateTax, "cert->additional"}},
      {"Exempt", {kTaxSetupStateTax, "cert->exempt"}},
      {"Nonresident", {kTaxSetupStateShares, "cert->nonresident"}},
      {"ReducedWithholding", {"platform/gross/states/connecticut.cpp",
                              "certificateReducedWithholding(stateCertificateForm(\"CT\"), *in.certificate)"}},
      {"AllocationPercent", {kTaxSetupStateShares, "certificateAllocatedWages(stateCertificateForm(s.id), *cert"}},
      {"FormRevision", {"platform/gross/certificates.cpp", "c.revision >= k.revision"}},
  });
}

}  // namespace
