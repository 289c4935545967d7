// The one-page custom check ("PrintPRCkCustomLW"): for the format "Custom", a pay stub over the
// check, void check or direct-deposit voucher on pre-printed stock. Unlike the other layouts it
// builds no check-print rows: it works out each check's figures itself from the payroll tables,
// stamps the paid transactions and prints the check at once (no PDF of the pass, no user-log row).
#pragma once

#include <string>
#include <vector>

#include "cvnpr/checks/check_layout.h"
#include "cvnpr/checks/check_print.h"
#include "platform/rt/decimal.h"

namespace report {
class Report;
}

namespace cvnpr {

// The printed figures of one check of the one-page custom layout.
struct CustomCheckFigures {
  std::string fullName, address1, address2, address3;
  std::string checkNo;
  long checkDate = 0, periodEnd = 0;
  rt::Decimal net, regHours, ovtHours, premHours, regEarn, ovtEarn, premEarn;
  rt::Decimal gross, nonTax;  // the check's taxable pay and its non-taxable pay (with the EIC paid)
  rt::Decimal regRate, ovtRate, premRate, otherEarn;
  rt::Decimal totalWk, totalYd, fedWk, fedYd, ficaWk, ficaYd, stateWk, stateYd, local, totDedWk;
  std::string dedName[4];
  rt::Decimal dedWk[4];
  std::string words;
  std::vector<checkprint::DeductionEntry> DQ;  // the stub deduction entries ("P", "T", "Z")
};

// Finishes a check: the four deduction slots and the total deductions, the amount in words
// (always English; " Dollars" unless withDollars is false), the rates and the other earnings.
void FinishCustomCheck(CustomCheckFigures& f, bool withDollars);
// The alignment test check of a run dated checkDate whose period ends periodEnd (finished).
CustomCheckFigures CustomAlignmentCheck(long checkDate, long periodEnd, bool withDollars);
// Sets the figures on the report's bands.
void SetCustomCheckValues(report::Report& r, const CustomCheckFigures& f);
// Prints one paycheck: the stub, then the face "CHECK", "VOIDCHECK" or "DDEPCHECK".
void PrintCustomPaycheck(report::Report& r, const CustomCheckFigures& f, const std::string& face);

// The layout's description for the check layout frame.
const CheckLayoutDesc& CustomVariantLayout();
// Whether this installation prints the format "Custom" on the one-page stock: "Custom Check Layout"
// set to "One Page" in section "Tessaly Corvane" of the setup file CVSetup.ini (default: the
// letter-page custom layout).
bool CustomVariantChosen();

}  // namespace cvnpr
