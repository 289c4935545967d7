// The pay lines of an entry: each line's earnings from its hours and rates (the employee's rates where
// the line has none), salary, other pay and one-time deductions; what each line's pay type and special
// options do to the check (exemptions, tips, the Social Security adjustment, no standard deductions,
// specified or projected withholding).
#pragma once

#include <string>
#include <vector>

#include "platform/gross/context.h"

namespace suite::pay {

// What each line's other pay type says (PROTHER, read once per type of the entry).
std::vector<LineTerms> lineTermsOf(const EntryInput& in);

// Whether a line's pay is wages its withholding state taxes: hours, a hand check's distribution,
// salary or taxable other pay, not the Social Security adjustment nor of a type exempt from state tax.
// A one-time deduction or non-taxable pay has no share of a state's wages. The state's tax splits its
// wages over these lines, and posting refuses a line's state the employee cannot be taxed in only for them.
bool lineTakesStateWages(const PayLine& l, const LineTerms& t);

// The tips the employee kept and reported on a tips line (other pay, or a hand check's line converted
// from it), which no one paid; 0 on any other line. They are wages of federal income tax, Social
// Security and Medicare, and of the state and the localities of their line unless its pay type is
// exempt from state or local tax (`lineStateTips`, `lineLocalTips`): each tax's wages and each
// line's share of them take them alike.
rt::Decimal lineKeptTips(const PayLine& l, const LineTerms& t);
rt::Decimal lineStateTips(const PayLine& l, const LineTerms& t);
rt::Decimal lineLocalTips(const PayLine& l, const LineTerms& t);

// A deduction's (`kind` "D") or pay type's ("P") own rule for the tax of locality `local` (PRLOCEX): 1
// exempt, 0 taxed, -1 none kept. The company's rules are read once under a posting's SetupReadOnce.
int localityOwnRule(const char* kind, std::uint32_t number, const std::string& local);

// Whether the pay of a line of pay type `t` is exempt from the tax of locality `l`: the type's own rule
// for it, else what its base says (gross pay: its "Local Tax" box; the Medicare wages: its "Medicare"
// box; its state's wages: its "State Tax" box).
bool linePayExemptFromLocality(const LineTerms& t, const LocalityBase& l);

// The check's wages before deductions that locality `l` taxes: gross and taxable fringes less the pay of
// lines whose pay it exempts, with the tips kept on the lines whose pay it taxes; into `weights`, each
// line's part of them (its pay and fringes, its tips), by which they are shared over the lines.
rt::Decimal lineLocalityWages(const EntryContext& c, const LocalityBase& l, std::vector<rt::Decimal>& weights);

// The earnings of the entry's lines into r.lines and the check's earnings and gross (PRE holds the
// employee); the one-time deductions go to `oneTime` when given. `terms` are the lines' pay types
// (read here when not given): a Social Security adjustment is no pay.
void lineEarnings(const EntryInput& in, PayResult& r, std::vector<DedCalc>* oneTime,
                  const std::vector<LineTerms>* terms = nullptr);

// The hours of the entry's timesheet lines (kind 1) are paid once on the check at each rate they bear:
// the hours at one rate times that rate, to the cent, shared over the lines by their hours (the shares
// add up to it), in place of each line's hours times the rate rounded on its own, which is cents off a
// check of several lines (a week's salary of 3,461.54 spread over five days of 8 hours at 86.5385 is
// five lines of 692.308: 3,461.55 rounded a day at a time). Lines of negative hours are paid apart.
// lineEarnings calls it; r.lines hold each line's earnings, the check's sums follow.
void linesEarningsOnceARate(const EntryInput& in, PayResult& r);

// The employee's pay periods a year (PRE), 52 when none is set.
long employeePayPeriods();

// After the employee's deductions are collected: a check whose pay lines all say "DO NOT Take
// Standard Deductions from this pay" takes none of the employee's own deduction rows.
void lineStandardDeductions(EntryContext& c);

// After the pre-tax wages: the pay of a line whose type is exempt from a tax leaves that tax's wages
// (disability's too); tips kept by the employee join the federal, Social Security and
// Medicare wages, and the state and local wages unless their pay type is exempt from that tax;
// r.reportedTips.
void lineTaxWages(EntryContext& c);

// After Social Security and Medicare: the Social Security tips (r.ssTips), and the Social Security
// withholding adjustment lines taken off the Social Security withheld (a hand check keeps what it
// was written with).
void lineSocialSecurityAdjustment(EntryContext& c);

// After the income taxes: the lines of special type "S" withhold the federal and state amounts they
// give in place of the tax their pay would bear; those of type "C" bear the tax of their pay on top of
// the projected annual wages (the annual tax of both less that of the projection alone). A hand check
// keeps the taxes it was written with.
void lineSpecialWithholding(EntryContext& c);

// A line's "Specify Withholding Amount" (special type "S") that no check can honour: an amount below 0,
// or the federal and state amounts together more than the line's pay. Said as "\"<caption>\" is below
// 0.00" or "... are more than the line's pay ..."; blank when there is none. The special pay window
// refuses it, the proof listing says it and posting stops on it (PayResult::missing), writing nothing.
// `field` (when given) receives the field's name ("FedWithholdingAmount").
std::string lineSpecifiedWithholdingProblem(const std::string& specialType, const rt::Decimal& pay,
                                            const rt::Decimal& federal, const rt::Decimal& state,
                                            std::string* field = nullptr);

}  // namespace suite::pay
