// Every field of the employee's deduction rows (PREMPD) and of the deduction definitions (PRDED) that a
// form keeps is either read by the code that moves pay (the unit named, where the test finds it read)
// or said here not to move pay, with the reason. A field added later without its rule fails, and so
// does a rule that no longer reads the field it claims. docs/POSTING_FIGURES.md lists the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/data/tables.h"
#include "tests/fixtures/source_tree.h"

namespace {

namespace fs = std::filesystem;

// Where a field moves pay: the file that reads it and the text it reads it by; or, with no file, why it
// moves no pay.
struct FieldRule {
  const char* file;    // "" when the field moves no pay
  const char* reads;   // the text the file reads it by; for a field that moves no pay, the reason
};

void ExpectEveryFieldRuled(const db::TableDesc& table, const std::map<std::string, FieldRule>& rules) {
  const fs::path root = testfx::sourceRoot("platform/gross/deductions.cpp");
  ASSERT_FALSE(root.empty()) << "the sources were not found (CVN_SOURCE_DIR)";
  for (const db::FieldDesc& f : table.fields) {
    if (f.type == db::FieldType::Filler) continue;
    SCOPED_TRACE(table.name + ":" + f.name);
    const auto it = rules.find(f.name);
    if (it == rules.end()) {
      ADD_FAILURE() << "a field no rule reads and none says it moves no pay: give it its rule in the posting, "
                       "or its reason here and in docs/POSTING_FIGURES.md";
      continue;
    }
    const FieldRule& r = it->second;
    if (!*r.file) {
      EXPECT_GT(std::string(r.reads).size(), 10u) << "the reason it moves no pay";
      continue;
    }
    EXPECT_NE(testfx::fileText(root / r.file).find(r.reads), std::string::npos) << r.file << " does not read " << r.reads;
  }
  for (const auto& [name, rule] : rules) EXPECT_GE(table.findField(name), 0) << name << " is no field of " << table.name;
}

constexpr const char* kDeductions = "platform/gross/deductions.cpp";
constexpr const char* kPosting = "platform/suite/posting.cpp";

TEST(GrossDeductionsFields, EveryFieldOfTheEmployeesDeductionRowsHasItsRule) {
  ExpectEveryFieldRuled(PRED.file().desc(), {
      {"RecordID", {"", "the row's number, by which the form and the lists find it"}},
      {"EmployeeID", {kDeductions, "PRED.EmployeeID"}},
      {"DedNumber", {kDeductions, "PRED.DedNumber"}},
      {"Priority", {kDeductions, "PRED.KEYEMPLOYEEPRIORITY"}},
      {"DedDescription", {"", "the description the lists show"}},
      {"Abbreviation", {"", "the short name the proof listing prints"}},
      {"Rate", {kDeductions, "PRED.Rate"}},
      {"Flag1", {"", "set to 1 when the form primes a new row; read nowhere"}},
      {"Flag2", {"", "set to 1 when the form primes a new row; read nowhere"}},
      {"Flag3", {"", "set to 1 when the form primes a new row; read nowhere"}},
      {"Flag4", {"", "set to 1 when the form primes a new row; read nowhere"}},
      {"Flag5", {"", "set to 1 when the form primes a new row; read nowhere"}},
      {"Limit", {kDeductions, "PRED.Limit"}},
      {"IgnoreExemptFlags", {kDeductions, "PRED.IgnoreExemptFlags"}},
      {"NotToExceed", {kDeductions, "PRED.NotToExceed"}},
      {"MonthlyLimit", {kDeductions, "PRED.MonthlyLimit"}},
      {"DDAccountType", {"", "the deposit account's type for the bank's file; the account row keeps its own"}},
      {"DDAccountID", {kPosting, "PRED.DDAccountID"}},  // the account whose deposit totals the deduction moves
      {"VendorID", {"", "the payables vendor of the deducted amounts: invoices, not pay"}},
      {"APBatchID", {"", "the payables batch of those invoices"}},
      {"APCreateNew", {"", "how the payables invoice is made"}},
      {"MatchVendorID", {"", "the payables vendor of the match or accrual: invoices, not pay"}},
      {"MatchAPBatchID", {"", "the payables batch of those invoices"}},
      {"MatchAPCreateNew", {"", "how the payables invoice of the match is made"}},
      {"NetLimit", {kDeductions, "PRED.NetLimit"}},
      {"PercentOfCurrentNet", {kDeductions, "PRED.PercentOfCurrentNet"}},
  });
}

TEST(GrossDeductionsFields, EveryFieldOfTheDeductionDefinitionsHasItsRule) {
  ExpectEveryFieldRuled(PRD.file().desc(), {
      {"DedNumber", {kDeductions, "PRD.DedNumber"}},
      {"Description", {"", "the name the lists, the stub and the reports show"}},
      {"Abbreviation", {"", "the short name the stub and the reports print"}},
      {"GLAccount", {kPosting, "PRD.GLAccount"}},  // the ledger line of the deduction
      {"Type", {kDeductions, "PRD.Type"}},
      {"Limit", {kDeductions, "PRD.Limit"}},
      {"LimitBase", {kDeductions, "PRD.LimitBase"}},
      {"ExemptFedTax", {kDeductions, "PRD.ExemptFedTax"}},
      {"ExemptSS", {kDeductions, "PRD.ExemptSS"}},
      {"ExemptMC", {kDeductions, "PRD.ExemptMC"}},
      {"ExemptFedUnemp", {kDeductions, "PRD.ExemptFedUnemp"}},
      {"ExemptStateTax", {kDeductions, "PRD.ExemptStateTax"}},
      {"ExemptStateUnemp", {kDeductions, "PRD.ExemptStateUnemp"}},
      {"ExemptWorkComp", {kDeductions, "PRD.ExemptWorkComp"}},
      {"ExemptLiability", {kDeductions, "PRD.ExemptLiability"}},
      {"ExemptLocalTax", {kDeductions, "PRD.ExemptLocalTax"}},
      {"ExemptDisability", {kDeductions, "PRD.ExemptDisability"}},  // out of the disability wages
      {"CertPRAssessment", {"", "marks a certified payroll assessment for the compliance reports"}},
      {"DirectDeposit", {kPosting, "PRD.DirectDeposit"}},  // the deposit totals; its ledger account is wages payable
      {"EmployerMatch", {kDeductions, "PRD.EmployerMatch"}},
      {"MatchLimit", {kDeductions, "PRD.MatchLimit"}},
      {"MatchLimitBase", {kDeductions, "PRD.MatchLimitBase"}},
      {"MatchGLAccount", {"", "the ledger account of the match or accrual, for the payables and ledger exports"}},
      {"Box12Code", {"", "the W-2 box 12 code the year-end forms read"}},
      {"ReduceLimit", {kDeductions, "PRD.ReduceLimit"}},
      {"Section125", {"", "marks a Section 125 plan for the reports; its exemptions are the ten boxes"}},
      {"MatchPercent", {kDeductions, "PRD.MatchPercent"}},
      {"VendorID", {"", "the payables vendor of the deducted amounts: invoices, not pay"}},
      {"APBatchID", {"", "the payables batch of those invoices"}},
      {"APCreateNew", {"", "how the payables invoice is made"}},
      {"MatchVendorID", {"", "the payables vendor of the match or accrual"}},
      {"MatchAPBatchID", {"", "the payables batch of those invoices"}},
      {"MatchAPCreateNew", {"", "how the payables invoice of the match is made"}},
      {"SeparateAPLineItems", {kDeductions, "PRD.SeparateAPLineItems"}},
  });
}

}  // namespace
