#include "platform/gross/tax_setup.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/tables.h"
#include "platform/gross/brackets.h"
#include "platform/gross/local_credit.h"
#include "platform/gross/local_lines.h"
#include "platform/gross/states/utah.h"
#include "platform/rt/decimal.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

namespace {

struct TaxSetupValue {
  const char* field;   // "PRTT:StDedRate"
  const char* prompt;  // as the form names it
  Decimal value;
  bool mayBeNegative = false;   // a gross adjustment may take a percent off
};

TaxSetupProblem taxSetupNegative(const TaxSetupValue& v) {
  return {v.field, "Invalid Amount", std::string("The ") + v.prompt + " cannot be less than 0.|Please enter 0 or more."};
}

// The most a percent of the tax setup may be.
const Decimal kTaxSetupPercentLimit(100);

TaxSetupProblem taxSetupOver100(const TaxSetupValue& v) {
  return {v.field, "Invalid Rate",
          std::string("The ") + v.prompt + " (" + v.value.toString() + " percent) cannot be more than " +
              kTaxSetupPercentLimit.toString() + " percent."};
}

TaxSetupProblem taxSetupFirst(const std::vector<TaxSetupValue>& percents, const std::vector<TaxSetupValue>& amounts) {
  for (const TaxSetupValue& v : percents) {
    if (v.value.sign() < 0 && !v.mayBeNegative) return taxSetupNegative(v);
    if (v.value > kTaxSetupPercentLimit) return taxSetupOver100(v);
  }
  for (const TaxSetupValue& v : amounts)
    if (v.value.sign() < 0) return taxSetupNegative(v);
  return {};
}

// The three rows of a small table: the rows in use (`used`) must come in ascending order of minimum.
TaxSetupProblem taxSetupRowsInOrder(const char* table, const std::vector<TaxSetupValue>& minimums,
                                    const std::vector<bool>& used) {
  const TaxSetupValue* last = nullptr;
  for (std::size_t i = 0; i < minimums.size(); ++i) {
    if (!used[i]) continue;
    if (last && minimums[i].value <= last->value)
      return {minimums[i].field, "Rows Out of Order",
              std::string("The rows of the ") + table + " must go up by their minimums: row " + std::to_string(i + 1) +
                  "'s minimum (" + minimums[i].value.toString() + ") is not above " + last->prompt + " (" +
                  last->value.toString() + ")."};
    last = &minimums[i];
  }
  return {};
}

}  // namespace

TaxSetupProblem taxTableProblem() {
  const std::vector<TaxSetupValue> percents = {
      {"PRTT:StDedRate", "Standard Deduction Rate", Decimal::fromDouble(double(PRTT.StDedRate), 4)},
      {"PRTT:GAPercent1", "Percent Adjustment of row 1", PRTT.GAPercent1.value(), true},
      {"PRTT:GAPercent2", "Percent Adjustment of row 2", PRTT.GAPercent2.value(), true},
      {"PRTT:GAPercent3", "Percent Adjustment of row 3", PRTT.GAPercent3.value(), true},
      {"PRTT:TSSurcharge1", "Surcharge Rate of row 1", PRTT.TSSurcharge1.value()},
      {"PRTT:TSSurcharge2", "Surcharge Rate of row 2", PRTT.TSSurcharge2.value()},
      {"PRTT:TSSurcharge3", "Surcharge Rate of row 3", PRTT.TSSurcharge3.value()},
      {"PRTT:AddPercentOverMax", "Percentage for Wages Over Cutoff", PRTT.AddPercentOverMax.value()},
  };
  const std::vector<TaxSetupValue> amounts = {
      {"PRTT:StDedAmt", "Annual Amount of the standard deduction", PRTT.StDedAmt.value()},
      {"PRTT:StDedMin", "Minimum Standard Deduction Amount", PRTT.StDedMin.value()},
      {"PRTT:StDedMax", "Maximum Standard Deduction Amount", PRTT.StDedMax.value()},
      {"PRTT:AdditiveAmount", "Gross Wage Additive Amount", PRTT.AdditiveAmount.value()},
      {"PRTT:StdTaxCredit", "Standard Tax Credit", PRTT.StdTaxCredit.value()},
      {"PRTT:Exemption1", "First Exemption", PRTT.Exemption1.value()},
      {"PRTT:Exemption2", "Second Exemption", PRTT.Exemption2.value()},
      {"PRTT:Exemption3", "Each Dependent exemption", PRTT.Exemption3.value()},
      {"PRTT:GAMinimum1", "Minimum of Range of gross adjustment row 1", PRTT.GAMinimum1.value()},
      {"PRTT:GAMinimum2", "Minimum of Range of gross adjustment row 2", PRTT.GAMinimum2.value()},
      {"PRTT:GAMinimum3", "Minimum of Range of gross adjustment row 3", PRTT.GAMinimum3.value()},
      {"PRTT:TSMinimum1", "Gross Wage Min. of Range of surcharge row 1", PRTT.TSMinimum1.value()},
      {"PRTT:TSMinimum2", "Gross Wage Min. of Range of surcharge row 2", PRTT.TSMinimum2.value()},
      {"PRTT:TSMinimum3", "Gross Wage Min. of Range of surcharge row 3", PRTT.TSMinimum3.value()},
      {"PRTT:AddTableMaximum", "Tax Table Cutoff Amount", PRTT.AddTableMaximum.value()},
      {"PRTT:AllowanceCreditWages", "Allowance Credit Added up to Wages of", PRTT.AllowanceCreditWages.value()},
      {"PRTT:AllowanceWageLimit", "No Allowances above Wages of", PRTT.AllowanceWageLimit.value()},
  };
  if (TaxSetupProblem p = taxSetupFirst(percents, amounts)) return p;
  if (PRTT.StDedMin.value().sign() > 0 && PRTT.StDedMax.value().sign() > 0 && PRTT.StDedMax.value() < PRTT.StDedMin.value())
    return {"PRTT:StDedMax", "Invalid Amount",
            "The Maximum Standard Deduction Amount (" + PRTT.StDedMax.value().toString() +
                ") cannot be less than its Minimum (" + PRTT.StDedMin.value().toString() + ")."};
  // A Utah table keeps Utah's formula in the first two adjustment percents (its rate and its reduction
  // rate), not a gross adjustment table.
  const bool utah = PRTT.StateID.clip() == "UT";
  const std::vector<bool> gaUsed = {!PRTT.GAPercent1.value().isZero() || !PRTT.GAAdd1.value().isZero(),
                                    !PRTT.GAPercent2.value().isZero() || !PRTT.GAAdd2.value().isZero(),
                                    !PRTT.GAPercent3.value().isZero() || !PRTT.GAAdd3.value().isZero()};
  if (TaxSetupProblem p = utah ? TaxSetupProblem{} : taxSetupRowsInOrder("Taxable Gross Adjustment table",
                                              {{"PRTT:GAMinimum1", "row 1's", PRTT.GAMinimum1.value()},
                                               {"PRTT:GAMinimum2", "row 2's", PRTT.GAMinimum2.value()},
                                               {"PRTT:GAMinimum3", "row 3's", PRTT.GAMinimum3.value()}},
                                              gaUsed))
    return p;
  const std::vector<bool> tsUsed = {!PRTT.TSSurcharge1.value().isZero(), !PRTT.TSSurcharge2.value().isZero(),
                                    !PRTT.TSSurcharge3.value().isZero()};
  return taxSetupRowsInOrder("Tax Surcharge table",
                             {{"PRTT:TSMinimum1", "row 1's", PRTT.TSMinimum1.value()},
                              {"PRTT:TSMinimum2", "row 2's", PRTT.TSMinimum2.value()},
                              {"PRTT:TSMinimum3", "row 3's", PRTT.TSMinimum3.value()}},
                             tsUsed);
}

TaxSetupProblem stateSetupProblem() {
  std::vector<TaxSetupValue> percents = {
      {"PRS:UnempEmployerRate", "unemployment Employer Rate", Decimal::fromDouble(double(PRS.UnempEmployerRate), 5)},
      {"PRS:UnempEmployeeRate", "unemployment Employee Rate", Decimal::fromDouble(double(PRS.UnempEmployeeRate), 5)},
      {"PRS:FUTACredit", "Federal Unemployment Credit", PRS.FUTACredit.value()},
  };
  // Disability "Calculation Type" 1 keeps amounts in the rate entries.
  if (PRS.SDIType != 1) {
    percents.push_back({"PRS:SDIRate", "disability Employee Rate", PRS.SDIRate.value()});
    percents.push_back({"PRS:SDIEmplrRate", "disability Employer Rate", PRS.SDIEmplrRate.value()});
  }
  std::vector<TaxSetupValue> amounts = {
      {"PRS:FICADeductLimit", "Annual Limit of the FICA deducted", PRS.FICADeductLimit.value()},
      {"PRS:SDIWageLimit", "disability Wage Limit", PRS.SDIWageLimit.value()},
      {"PRS:UnempWageLimit", "unemployment Employer Wage Limit", PRS.UnempWageLimit.value()},
      {"PRS:UnempWageLimitE", "unemployment Employee Wage Limit", PRS.UnempWageLimitE.value()},
      {"PRS:WCWageLimit", "workers compensation Wage Limit", PRS.WCWageLimit.value()},
      {"PRS:WCPayPeriodLimit", "workers compensation Limit per Pay Period", PRS.WCPayPeriodLimit.value()},
      {"PRS:LBWageLimit", "general liability Wage Limit", PRS.LBWageLimit.value()},
      {"PRS:LBPayPeriodLimit", "general liability Limit per Pay Period", PRS.LBPayPeriodLimit.value()},
  };
  if (PRS.SDIType == 1) {
    amounts.push_back({"PRS:SDIRate", "disability Employee amount", PRS.SDIRate.value()});
    amounts.push_back({"PRS:SDIEmplrRate", "disability Employer amount", PRS.SDIEmplrRate.value()});
  }
  return taxSetupFirst(percents, amounts);
}

TaxSetupProblem localitySetupProblem() {
  if (const std::string code = localityCodeProblem(PRLO.StateID.clip(), PRLO.TaxType, PRLO.PublishedCode.clip());
      !code.empty())
    return {"PRLO:PublishedCode", "Invalid Code", code};
  return taxSetupFirst({}, {{"PRLO:ExemptionAmount", "Each Exemption amount", PRLO.ExemptionAmount.value()},
                            {"PRLO:DeductionAmount", "Deduction amount", PRLO.DeductionAmount.value()},
                            {"PRLO:DeductionMarried", "Married Deduction amount", PRLO.DeductionMarried.value()}});
}

std::string localityCodeProblem(std::string_view state, int taxType, std::string_view code) {
  const std::string st = rt::upper(rt::trim(state)), c = rt::trim(code);
  if (c.empty()) return {};
  std::size_t digits = 0;
  const char* what = nullptr;
  if (st == "PA") digits = 6, what = "A Pennsylvania locality's PSD code is the 6 digits its Residency Certification Form prints";
  else if (st == "OH" && taxType == 3) digits = 4, what = "An Ohio school district's number is the 4 digits of the employee's IT 4";
  if (!digits) return {};
  const bool sound = c.size() == digits && std::all_of(c.begin(), c.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  if (sound) return {};
  return std::string(what) + " (not \"" + c + "\").|Type it as it is published, leading zeros too.";
}

namespace {

// A figure of a tax line the line check reads: its field, its name in a message and whether it is a
// percent (0 to 100) or an amount (not below 0).
struct TaxLineFigure {
  const char* field;
  std::string prompt;
  bool percent;
  int places;   // the places a real field (the rate) is read at
};

// A locality's own line (TableID 0): its brackets as a table's, each other kind by the figures it keeps,
// named as the kind means them (local_lines.h); a type no unit reads keeps nothing.
std::vector<TaxLineFigure> taxLocalLineFigures(int type) {
  if (type == kTaxLineBracket)
    return {{"PRTI:Rate", "line's Rate", true, 4},
            {"PRTI:Minimum", "line's Minimum", false, 0},
            {"PRTI:BaseTax", "line's Tax on the Minimum", false, 0}};
  std::vector<TaxLineFigure> figures;
  const LocalLineKind* kind = localLineKindOf(type);
  if (!kind) return figures;
  const auto named = [](const char* label) { return std::string("line's ") + label; };
  if (kind->rate) figures.push_back({"PRTI:Rate", named(kind->rate), true, 4});
  if (kind->minimum) figures.push_back({"PRTI:Minimum", named(kind->minimum), false, 0});
  if (kind->amount) figures.push_back({"PRTI:Amount", named(kind->amount), kind->amountIsPercent, 2});
  if (kind->baseTax) figures.push_back({"PRTI:BaseTax", named(kind->baseTax), false, 0});
  return figures;
}

std::vector<TaxLineFigure> taxLineFigures(int type, bool locality) {
  if (locality) return taxLocalLineFigures(type);
  std::vector<TaxLineFigure> figures;
  // A bracket's rate, and a province's surtax or health premium line's, is a percent.
  if (type == kTaxLineBracket || type == kTaxLineSurtax || type == kTaxLinePremium || type == kTaxLineWholeRate)
    figures.push_back({"PRTI:Rate", "line's Rate", true, 4});
  const bool reduction = type == kTaxLineReduction;
  figures.push_back({"PRTI:Minimum", reduction ? "line's Basic Reduction" : "line's Minimum", false, 0});
  figures.push_back({"PRTI:Amount",
                     reduction ? "line's amount Per Dependant"
                               : type == kTaxLinePremium ? "line's premium" : "line's federal tax that can be deducted",
                     false, 0});
  if (type == kTaxLineBracket) figures.push_back({"PRTI:BaseTax", "line's Tax on the Minimum", false, 0});
  // An add-back or recapture line keeps an amount added to the tax.
  if (type == kTaxLineAddBack || type == kTaxLineRecapture) figures.push_back({"PRTI:Rate", "line's amount", false, 2});
  return figures;
}

Decimal taxLineValue(const TaxLineFigure& f) {
  const std::string_view field(f.field);
  if (field == "PRTI:Rate") return Decimal::fromDouble(double(PRTI.Rate), f.places);
  if (field == "PRTI:Minimum") return PRTI.Minimum.value();
  if (field == "PRTI:Amount") return PRTI.Amount.value();
  return PRTI.BaseTax.value();
}

}  // namespace

TaxSetupProblem taxLineProblem() {
  const bool locality = taxLineIsLocality();
  if (locality && PRTI.Type != kTaxLineBracket) {
    // A locality's line of a kind no unit reads, or one that would take or let off nothing: no check
    // is figured by it.
    const LocalLineKind* kind = localLineKindOf(PRTI.Type);
    if (!kind) {
      std::string names;
      for (const LocalLineKind& k : localLineKinds()) names += (names.empty() ? "" : ", ") + std::string(k.name);
      return {"PRTI:Type", "Invalid Type",
              "A locality's line of type " + std::to_string(int(PRTI.Type)) + " is read by nothing.|Choose its kind: " +
                  names + "."};
    }
    // The figure the line takes (or lets off, or credits) by must be more than 0: 0 would do nothing,
    // less than 0 would give back.
    const bool credit = kind->type == kLocalLineResidenceCredit;
    const char* takes = credit ? kind->rate : kind->amount;
    const Decimal value = credit ? Decimal::fromDouble(double(PRTI.Rate), 4) : PRTI.Amount.value();
    // An exclusion step of none from wages above 0 ends the steps below it (Yonkers' nonresidents: none
    // from 30,000): only one from the start lets off nothing.
    const bool endsSteps = kind->type == kLocalLineExclusion && PRTI.Minimum.value().sign() > 0;
    if (takes && (value.sign() < 0 || (value.isZero() && !endsSteps))) {
      const std::string does = kind->type == kLocalLineExclusion ? "let off" : credit ? "credit" : "take";
      return {credit ? "PRTI:Rate" : "PRTI:Amount", "Invalid Amount",
              std::string("The ") + takes + " of the " + kind->name + " line " +
                  (value.isZero() ? "is 0: the line would " + does + " nothing"
                                  : "cannot be less than 0 (" + value.toString() + ")") +
                  ".|Enter more than 0, or delete the line."};
    }
  }
  std::vector<TaxSetupValue> percents, amounts;
  const std::vector<TaxLineFigure> figures = taxLineFigures(PRTI.Type, locality);   // the prompts live as long
  for (const TaxLineFigure& f : figures)
    (f.percent ? percents : amounts).push_back({f.field, f.prompt.c_str(), taxLineValue(f)});
  return taxSetupFirst(percents, amounts);
}

bool taxLineRange(std::string_view field, int type, std::string& low, std::string& high, bool locality) {
  for (const TaxLineFigure& f : taxLineFigures(type, locality))
    if (field == f.field) {
      low = "0";
      high = f.percent ? kTaxSetupPercentLimit.toString() : std::string();
      return true;
    }
  return false;
}

}  // namespace suite::pay

namespace suite::pay {

bool taxTableFiguresNothing(const std::string& state, const std::vector<TaxBracket>& lines) {
  if (utahFormulaTableOf(state)) return false;
  for (const TaxBracket& l : lines)
    if (l.type == kTaxLineBracket) return false;
  return true;
}

bool taxTableWithoutBrackets() {
  const PRTAXITM_Record kept = PRTI.record();
  const std::vector<TaxBracket> lines = taxTableAllLines(PRTT.TableID);
  PRTI.record() = kept;
  return taxTableFiguresNothing(PRTT.StateID.clip(), lines);
}

}  // namespace suite::pay
