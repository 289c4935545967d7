// The states' withholding certificates as data: each described state's form with its entries, captions
// and allowed values, and the plain form of every other state.
#include "platform/gross/certificates.h"

#include <algorithm>
#include <cmath>

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

namespace {

using F = CertificateField;

CertificateEntry certEntry(F f, std::string caption, bool counted = false, long maxCount = 99) {
  CertificateEntry e{f, std::move(caption), {}, {}, {}, {}, maxCount, counted};
  return e;
}
CertificateEntry certChoices(F f, std::string caption, std::vector<std::string> choices,
                             std::vector<std::string> texts = {}) {
  CertificateEntry e{f, std::move(caption), std::move(choices), std::move(texts), {}, {}, 99, false};
  return e;
}
// A filing status whose each choice takes the state's carried table named beside it (the same order).
CertificateEntry certStatus(std::string caption, std::vector<std::string> choices, std::vector<std::string> tables) {
  CertificateEntry e = certChoices(F::FilingStatus, std::move(caption), std::move(choices));
  e.tables = std::move(tables);
  return e;
}

// The additional withholding and "exempt" every form has, under the form's own captions.
void certCommon(StateCertificateForm& form, std::string additional, std::string exempt) {
  form.entries.push_back(certEntry(F::AdditionalWithholding, std::move(additional)));
  form.entries.push_back(certEntry(F::Exempt, std::move(exempt)));
}

std::vector<StateCertificateForm> certForms() {
  std::vector<StateCertificateForm> forms;
  auto add = [&](const char* state, const char* name, const char* form, std::vector<CertificateEntry> entries,
                 const char* additional, const char* exempt) {
    StateCertificateForm f{state, name, form, std::move(entries), {}, {}};
    certCommon(f, additional, exempt);
    forms.push_back(std::move(f));
  };
  // Alabama A-4: the withholding exemption written on it ("0", "S", "MS", "M" or "H"; the employee's
  // table is the one of that status) and the number of dependents, whose exemption the state's formula
  // values by the wages.
  CertificateEntry alStatus = certStatus("Withholding Exemption", {"0", "S", "MS", "M", "H"},
                                         {"Zero", "Single", "Married Filing Separately", "Married", "Head of Family"});
  alStatus.choiceTexts = {"0: No Personal Exemption", "S: Single", "MS: Married Filing Separately", "M: Married",
                          "H: Head of Family"};
  add("AL", "Alabama", "A-4",
      {alStatus,
       certEntry(F::Allowances1, "Dependents", true)},
      "Additional Amount Each Pay Period", "Exempt");
  // Arkansas AR4EC: the total of the exemptions claimed (the employee, the spouse, head of household,
  // dependents), each a credit off the tax; line 5, the employee who qualifies for the low income tax
  // rates, by the status and dependents whose income range he falls in (states/arkansas.h).
  CertificateEntry arLowIncome =
      certChoices(F::FilingStatus, "Line 5: Low Income Tax Tables", {"S", "MJ1", "MJ2", "HH1", "HH2"},
                  {"Single", "Married Filing Jointly, 0 or 1 Dependent", "Married Filing Jointly, 2 or More Dependents",
                   "Head of Household, 0 or 1 Dependent", "Head of Household, 2 or More Dependents"});
  add("AR", "Arkansas", "AR4EC", {arLowIncome, certEntry(F::Allowances1, "Total Exemptions Claimed", true)},
      "Additional Amount Each Pay Period", "Exempt");
  // Arizona A-4 (2026): the elected percent of the gross taxable wages, or zero withholding.
  CertificateEntry azPercent = certEntry(F::Percent, "Withholding Percentage");
  azPercent.percents = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5};
  add("AZ", "Arizona", "A-4", {azPercent}, "Extra Amount Each Pay Period", "Zero Withholding (0%)");
  add("CA", "California", "DE 4",
      // single, or married with two or more incomes: the single table
      {certStatus("Filing Status", {"Single", "Married (one income)", "Head of Household"},
                  {"Single", "Married", "Head of Household"}),
       certEntry(F::Allowances1, "Regular Withholding Allowances", true),
       certEntry(F::Allowances2, "Estimated Deduction Allowances")},
      "Additional Amount Each Pay Period", "Exempt");
  add("CO", "Colorado", "DR 0004", {certEntry(F::AnnualAmount, "Annual Withholding Allowance")},
      "Additional Withholding Each Pay Period", "Exempt");
  // Connecticut CT-W4: the withholding code (A, B, C, D or F) is the table the employee's State tab names;
  // code E withholds nothing (the form's exemption). No allowances. Line 3: the amount each pay period
  // withheld less than the code's figure (never below 0).
  add("CT", "Connecticut", "CT-W4", {certEntry(F::ReducedWithholding, "Line 3: Reduced Withholding Per Pay Period")},
      "Additional Withholding Amount Per Pay Period", "Withholding Code E");
  add("DE", "Delaware", "DE W-4", {certEntry(F::Allowances1, "Total Number of Allowances", true)},
      "Additional Amount Each Pay Period", "Exempt");
  // District of Columbia D-4: the allowances. Its tax filing status is not asked here: the District
  // withholds by one table whatever the status (the carried file has that one table).
  add("DC", "District of Columbia", "D-4", {certEntry(F::Allowances1, "Total Number of Withholding Allowances", true)},
      "Additional Amount Each Pay Period", "Exempt");
  add("GA", "Georgia", "G-4",
      {certChoices(F::FilingStatus, "Marital Status", {"A", "B", "C", "D", "E"},
                   {"A. Single", "B. Married Filing Joint, both spouses working",
                    "C. Married Filing Joint, one spouse working", "D. Married Filing Separate",
                    "E. Head of Household"}),
       certEntry(F::Allowances1, "Dependent Allowances", true), certEntry(F::Allowances2, "Additional Allowances")},
      "Additional Withholding Each Pay Period", "Exempt");
  add("HI", "Hawaii", "HW-4",
      {certStatus("Marital Status", {"Single", "Married", "Married at Single"}, {"Single", "Married", "Single"}),
       certEntry(F::Allowances1, "Total Number of Allowances", true)},
      "Additional Dollar Amount Each Pay Period", "Exempt");
  // Iowa IA W-4 (2024 and later): line 6's total allowances in dollars a year (lines 1 to 5 added:
  // 40 for the employee, 40 a dependent, the itemized deductions' and adjustments' allowances ...), off
  // the year's tax; a certificate of before 2024 gives a count of allowances, which the Department
  // converts at its amount each (the table's Exemption1). The one or the other (states/iowa.h).
  {
    StateCertificateForm ia{"IA",
                            "Iowa",
                            "IA W-4",
                            {certEntry(F::AnnualAmount, "Line 6: Total Allowances (Dollars)"),
                             certEntry(F::Allowances1, "Allowances (IA W-4 before 2024)", true)},
                            {{F::AnnualAmount, F::Allowances1}},
                            {}};
    certCommon(ia, "Line 7: Additional Amount Each Pay Period", "Exempt");
    forms.push_back(std::move(ia));
  }
  add("IL", "Illinois", "IL-W-4",
      {certEntry(F::Allowances1, "Line 1: Basic Allowances", true),
       certEntry(F::Allowances2, "Line 2: Additional Allowances")},
      "Line 3: Additional Amount Each Pay Period", "Exempt");
  // Indiana WH-4: line 5 (lines 1 to 4: the employee, the spouse, dependents, age 65 or blind), lines 6
  // and 7 together (additional dependent exemptions and first-time dependent exemptions, which
  // Departmental Notice #1 values alike, its Table B), line 8 (adopted dependents, Table C), each kind
  // its own amount (indiana.h).
  // Revision 1: line 7 counted with line 6, no longer with line 8; a count kept before under "Lines 7-8:
  // First-Time, Adopted Dependents" may hold first-time dependents, which line 8's entry does not.
  {
    StateCertificateForm in{"IN", "Indiana", "WH-4",
                            {certEntry(F::Allowances1, "Line 5: Total Exemptions", true),
                             certEntry(F::Allowances2, "Lines 6 + 7: Additional Dependents"),
                             certEntry(F::Allowances3, "Line 8: Adopted Dependents")},
                            {}, {}};
    certCommon(in, "Line 9: Additional State Withholding", "Exempt");
    in.revision = 1;
    in.changes = {{1, F::Allowances3, "Lines 7-8: First-Time, Adopted Dependents", "Lines 6 + 7: Additional Dependents"}};
    forms.push_back(std::move(in));
  }
  add("ME", "Maine", "W-4ME", {certEntry(F::Allowances1, "Number of Allowances", true)},
      "Additional Withholding Each Pay Period", "Exempt");
  // New Jersey NJ-W4: line 2's filing status gives rate A or B; line 3's letter from its wage chart
  // names the rate table in its place.
  // Louisiana L-4 (from 2025): the status chooses the standard deduction (single or married filing
  // separately; married filing jointly, qualifying surviving spouse or head of household), or none.
  add("LA", "Louisiana", "L-4",
      {certStatus("Filing Status", {"Single", "Married", "No Deduction"}, {"Single", "Married", "No Standard Deduction"})},
      "Additional Withholding Each Pay Period", "Exempt");
  // Missouri MO W-4: the filing status alone chooses the standard deduction (no allowances): married
  // with the spouse working takes the single table. Beside it the MO W-4C, the affidavit of a resident
  // performing half or more of his services in a state that taxes them, which exempts him from Missouri
  // withholding (0 or 1; states/missouri.h). The second count: the plain form's exemptions, which an
  // older certificate may keep in the first, never meant it.
  CertificateEntry moAffidavit = certEntry(F::Allowances2, "MO W-4C: Resident Working Elsewhere", false, 1);
  moAffidavit.residentOnly = true;
  add("MO", "Missouri", "MO W-4",
      {certStatus("Filing Status", {"Single", "Married Spouse Works", "Spouse Does Not Work", "Head of Household"},
                  {"Single", "Single", "Married", "Head of Household"}),
       moAffidavit},
      "Additional Withholding Each Pay Period", "Exempt");
  // Mississippi 89-350: the status and the exemption claimed in dollars (item 6).
  add("MS", "Mississippi", "89-350",
      {certStatus("Marital Status", {"Single", "Married", "Married Both Working", "Head of Family"},
                  {"Single", "Married", "Married Both Working", "Head of Family"}),
       certEntry(F::AnnualAmount, "Total Exemption Claimed")},
      "Additional Withholding Each Pay Period", "Exempt");
  add("KS", "Kansas", "K-4", {certEntry(F::Allowances1, "Total Allowances", true)},
      "Additional Withholding Each Pay Period", "Exempt");
  // Maryland MW507: the county of residence (or "Nonresident") chooses the local tax the state
  // withholds with its own (states/maryland.h numbers the counties by their place here).
  add("MD", "Maryland", "MW507",
      {certChoices(F::FilingStatus, "County of Residence",
                   {"Allegany", "Anne Arundel", "Baltimore City", "Baltimore County", "Calvert", "Caroline", "Carroll",
                    "Cecil", "Charles", "Dorchester", "Frederick", "Garrett", "Harford", "Howard", "Kent", "Montgomery",
                    "Prince George's", "Queen Anne's", "St. Mary's", "Somerset", "Talbot", "Washington", "Wicomico",
                    "Worcester", "Nonresident"}),
       certEntry(F::Allowances1, "Line 1: Total Exemptions", true)},
      "Line 2: Additional Amount Each Pay Period", "Exempt");
  add("MN", "Minnesota", "W-4MN", {certEntry(F::Allowances1, "Minnesota Allowances", true)},
      "Additional Withholding Each Pay Period", "Exempt");
  // Montana MW-4 (2026): no allowances any more; the table of the federal filing status.
  add("MT", "Montana", "MW-4", {}, "Additional Withholding Each Pay Period", "Exempt");
  // Nebraska W-4N: the allowances; the employee who has given the employer the evidence that justifies
  // withholding below the Department's special minimum (nebraska.h) is marked (0 or 1).
  add("NE", "Nebraska", "W-4N",
      {certEntry(F::Allowances1, "Nebraska Allowances", true),
       certEntry(F::Allowances2, "Lower Withholding Justified", false, 1)},
      "Additional Withholding Each Pay Period", "Exempt");
  // Michigan MI-W4: line 8b's exemption of a resident of a reciprocal state working in Michigan is the
  // claim of its certificate of nonresidence (kept so: his state of residence withholds, residence.h);
  // line 8a, and 8b's other reasons (a military spouse), withhold nothing.
  {
    StateCertificateForm mi{"MI", "Michigan", "MI-W4",
                            {certEntry(F::Allowances1, "Line 6: Personal and Dependent Exemptions", true)},
                            {}, "Line 8b: Resident of a Reciprocal State"};
    certCommon(mi, "Line 7: Additional Amount Each Pay Period", "Exempt (Line 8a, or 8b Otherwise)");
    // Revision 1: line 8b's claim of a reciprocal state's resident apart from the exemption, which was
    // one entry "Exempt" before.
    mi.revision = 1;
    mi.changes = {{1, F::Exempt, "Exempt", mi.nonresidentCaption, true}};
    forms.push_back(std::move(mi));
  }
  add("NC", "North Carolina", "NC-4", {certEntry(F::Allowances1, "Line 1: Total Number of Allowances", true)},
      "Line 2: Additional Amount Each Pay Period", "Exempt");
  // Kentucky K-4 (2026): no allowances (a flat rate after the standard deduction); its exemption boxes
  // 1 to 3 (no liability expected, the Fort Campbell certificate, the nonresident military spouse) stop
  // the withholding; box 4, a resident of a reciprocal state, is the claim of the certificate of
  // nonresidence (42A809): Kentucky withholds nothing and his state of residence withholds on those
  // wages (residence.h); the additional withholding agreed.
  {
    StateCertificateForm ky{"KY", "Kentucky", "K-4", {}, {}, "Box 4: Resident of a Reciprocal State (or 42A809 on File)"};
    certCommon(ky, "Additional Withholding Per Pay Period", "Exempt (Box 1, 2 or 3)");
    // Revision 1: box 4 apart from boxes 1 to 3, which were one entry "Exempt (Box 1, 2, 3 or 4)" before.
    ky.revision = 1;
    ky.changes = {{1, F::Exempt, "Exempt (Box 1, 2, 3 or 4)", ky.nonresidentCaption, true}};
    forms.push_back(std::move(ky));
  }
  // Ohio IT 4 (Rev. 12/20, which replaced the IT 4NR, the IT 4 MIL and the IT MIL SP): Section II's line
  // 4, the total withholding exemptions, and line 5's additional withholding; Section III's waiver of the
  // full-year resident of Indiana, Kentucky, Michigan, Pennsylvania or West Virginia is the claim its
  // reciprocal agreements take (kept as the certificate of nonresidence), its other waivers the exemption.
  {
    StateCertificateForm oh{"OH", "Ohio", "IT 4", {certEntry(F::Allowances1, "Line 4: Total Withholding Exemptions", true)},
                            {}, "Section III: Full-Year Resident of IN, KY, MI, PA or WV"};
    certCommon(oh, "Line 5: Additional Amount Each Pay Period", "Exempt");
    forms.push_back(std::move(oh));
  }
  // Massachusetts M-4: line 4's total exemptions (a spouse counts 4); box A head of household, boxes B
  // and C the employee's and the spouse's blindness (each 0 or 1), which lower the wages by Circular M's
  // amounts (states/massachusetts.h); box D, the full-time student earning no more than $8,000, whom the
  // employer does not withhold from; line 5's additional withholding.
  add("MA", "Massachusetts", "M-4",
      {certEntry(F::Allowances1, "Line 4: Total Exemptions", true),
       certChoices(F::FilingStatus, "Box A: Filing Status", {"Head of Household"}),
       certEntry(F::Allowances2, "Box B: You Are Blind", false, 1),
       certEntry(F::Allowances3, "Box C: Spouse Is Blind", false, 1)},
      "Line 5: Additional Amount", "Box D: Full-Time Student");
  add("NJ", "New Jersey", "NJ-W4",
      {certChoices(F::FilingStatus, "Filing Status",
                   {"Single", "Married Joint", "Married Separate", "Head of Household", "Qualifying Widow(er)"}),
       certChoices(F::RateLetter, "Rate Table", {"A", "B", "C", "D", "E"}),
       certEntry(F::Allowances1, "Total Allowances", true)},
      "Additional Amount Each Pay Period", "Exempt");
  // New Mexico and Utah: the federal W-4's filing status chooses the table; no allowances.
  add("NM", "New Mexico", "W-4", {}, "Additional Amount Each Pay Period", "Exempt");
  // New York IT-2104: the status and the state allowances (no New York City tax is figured, so the
  // form does not ask the city's allowances); a nonresident's IT-2104.1, Part 1: the percent of his
  // services he estimates are performed in New York State, whose share of all his wages New York
  // withholds on (none given: the wages of his lines in New York).
  add("NY", "New York", "IT-2104",
      {certStatus("Status", {"Single", "Married", "Married at Single"}, {"Single", "Married", "Single"}),
       certEntry(F::Allowances1, "New York State Allowances", true),
       certEntry(F::AllocationPercent, "IT-2104.1: Percent of Services in New York State")},
      "Additional New York State Amount", "Exempt");
  add("RI", "Rhode Island", "RI W-4", {certEntry(F::Allowances1, "Total Number of Allowances", true)},
      "Additional Amount Each Pay Period", "Exempt");
  add("SC", "South Carolina", "SC W-4", {certEntry(F::Allowances1, "Total Number of Allowances", true)},
      "Additional Amount Each Pay Period", "Exempt");
  add("UT", "Utah", "W-4", {}, "Additional Amount Each Pay Period", "Exempt");
  // Oklahoma OK-W-4: the filing status, which chooses the table (its "Married, but withhold at higher
  // Single rate" the Single table), line 5's total allowances, line 6's
  // additional withholding, line 7's exempt status.
  add("OK", "Oklahoma", "OK-W-4",
      {certStatus("Filing Status", {"Single", "Married", "Married at Single"}, {"Single", "Married", "Single"}),
       certEntry(F::Allowances1, "Line 5: Total Allowances", true)},
      "Line 6: Additional Withholding", "Line 7: Exempt Status");
  // Oregon OR-W-4: the filing status chooses the table ("Married, but withhold at the higher single
  // rate" the Single table, whose own lines give three or more allowances the married rates: oregon.h)
  // and the total allowances.
  add("OR", "Oregon", "OR-W-4",
      {certStatus("Filing Status", {"Single", "Married", "Married at Single"}, {"Single", "Married", "Single"}),
       certEntry(F::Allowances1, "Total Allowances", true)},
      "Additional Amount Each Pay Period", "Exempt");
  add("VA", "Virginia", "VA-4",
      {certEntry(F::Allowances1, "Personal Exemptions", true),
       certEntry(F::Allowances2, "Age 65 and Blind Exemptions", false, 4)},
      "Additional Withholding Each Pay Period", "Exempt");
  add("VT", "Vermont", "W-4VT", {certEntry(F::Allowances1, "Number of Allowances", true)},
      "Additional Withholding Each Pay Period", "Exempt");
  add("WV", "West Virginia", "IT-104", {certEntry(F::Allowances1, "Total Exemptions Claimed", true)},
      "Additional Withholding Each Pay Period", "Exempt");
  // Wisconsin WT-4: the status (the married employee withholding at the single rate takes the single
  // table) and the total exemptions of its line 1.
  add("WI", "Wisconsin", "WT-4",
      {certStatus("Status", {"Single", "Married", "Married at Single"}, {"Single", "Married", "Single"}),
       certEntry(F::Allowances1, "Total Exemptions", true)},
      "Additional Amount Each Pay Period", "Exempt");
  // States whose tables value no exemption: the plain form without its count (the additional
  // withholding and "exempt" only).
  for (const char* state : {"PA"}) {
    StateCertificateForm f;
    f.state = state;
    certCommon(f, "Additional Withholding Each Pay Period", "Exempt");
    forms.push_back(std::move(f));
  }
  return forms;
}

const std::vector<StateCertificateForm>& certAllForms() {
  static const std::vector<StateCertificateForm> forms = certForms();
  return forms;
}

const StateCertificateForm& certPlainForm() {
  static const StateCertificateForm plain = [] {
    StateCertificateForm f;
    f.entries.push_back(certEntry(F::Allowances1, "Exemptions", true));
    certCommon(f, "Additional Withholding Each Pay Period", "Exempt");
    return f;
  }();
  return plain;
}

std::string certPercentText(double p) {
  char b[16];
  std::snprintf(b, sizeof b, "%.1f", p);
  return b;
}

}  // namespace

const CertificateEntry* StateCertificateForm::entry(CertificateField f) const {
  for (const CertificateEntry& e : entries)
    if (e.field == f) return &e;
  return nullptr;
}

std::string StateCertificateForm::title() const {
  return form.empty() ? std::string("the withholding certificate") : "the " + name + " " + form;
}

const StateCertificateForm& stateCertificateForm(std::string_view state) {
  const std::string id = rt::upper(rt::clip(state));
  for (const StateCertificateForm& f : certAllForms())
    if (f.state == id) return f;
  return certPlainForm();
}

StateCertificate certificateOfRecord() {
  StateCertificate c;
  c.state = PRSC.StateID.clip();
  c.filingStatus = PRSC.FilingStatus.clip();
  c.allowances[0] = PRSC.Allowances1;
  c.allowances[1] = PRSC.Allowances2;
  c.allowances[2] = PRSC.Allowances3;
  c.annualAmount = PRSC.AnnualAmount.value();
  c.percent = PRSC.Percent.value();
  c.rateLetter = PRSC.RateLetter.clip();
  c.additional = PRSC.AdditionalWithholding.value();
  c.exempt = PRSC.Exempt != 0;
  c.nonresident = PRSC.Nonresident != 0;
  c.reduced = PRSC.ReducedWithholding.value();
  c.allocation = PRSC.AllocationPercent.value();
  c.revision = PRSC.FormRevision;
  return c;
}

void certificateToRecord(const StateCertificate& c) {
  const int revision = stateCertificateForm(PRSC.StateID.clip()).revision;
  PRSC.FilingStatus = c.filingStatus;
  PRSC.Allowances1 = static_cast<std::int16_t>(c.allowances[0]);
  PRSC.Allowances2 = static_cast<std::int16_t>(c.allowances[1]);
  PRSC.Allowances3 = static_cast<std::int16_t>(c.allowances[2]);
  PRSC.AnnualAmount = c.annualAmount;
  PRSC.Percent = c.percent;
  PRSC.RateLetter = c.rateLetter;
  PRSC.AdditionalWithholding = c.additional;
  PRSC.Exempt = c.exempt ? 1 : 0;
  PRSC.Nonresident = c.nonresident ? 1 : 0;
  PRSC.ReducedWithholding = c.reduced;
  PRSC.AllocationPercent = c.allocation;
  PRSC.FormRevision = static_cast<std::uint16_t>(revision);
}

std::string CertificateEntry::choiceText(std::size_t i) const {
  if (i < choiceTexts.size() && !choiceTexts[i].empty()) return choiceTexts[i];
  return i < choices.size() ? choices[i] : std::string();
}

std::string CertificateEntry::choiceOf(std::string_view value) const {
  const std::string v = rt::clip(value);
  for (const std::string& k : choices)
    if (rt::equalNoCase(k, v)) return k;
  return {};
}

namespace {

// Whether the certificate gives entry `f` (a value other than none), and that value as a message shows it.
bool certGiven(F f, const StateCertificate& c) {
  switch (f) {
    case F::FilingStatus: return !c.filingStatus.empty();
    case F::Allowances1: return c.allowances[0] != 0;
    case F::Allowances2: return c.allowances[1] != 0;
    case F::Allowances3: return c.allowances[2] != 0;
    case F::AnnualAmount: return !c.annualAmount.isZero();
    case F::Percent: return !c.percent.isZero();
    case F::RateLetter: return !c.rateLetter.empty();
    case F::AdditionalWithholding: return !c.additional.isZero();
    case F::Exempt: return c.exempt;
    case F::ReducedWithholding: return !c.reduced.isZero();
    case F::AllocationPercent: return !c.allocation.isZero();
  }
  return false;
}
std::string certValueText(F f, const StateCertificate& c) {
  switch (f) {
    case F::FilingStatus: return c.filingStatus;
    case F::Allowances1: return std::to_string(c.allowances[0]);
    case F::Allowances2: return std::to_string(c.allowances[1]);
    case F::Allowances3: return std::to_string(c.allowances[2]);
    case F::AnnualAmount: return c.annualAmount.toString(2);
    case F::Percent: return c.percent.toString() + " percent";
    case F::RateLetter: return c.rateLetter;
    case F::AdditionalWithholding: return c.additional.toString(2);
    case F::Exempt: return "claimed";
    case F::ReducedWithholding: return c.reduced.toString(2);
    case F::AllocationPercent: return c.allocation.toString() + " percent";
  }
  return {};
}

// The form's refusals; `choices` false: only those of counts and amounts.
CertificateProblem certProblemOf(const StateCertificateForm& form, const StateCertificate& c, bool choices) {
  for (const CertificateEntry& e : form.entries) {
    const std::string named = "The " + (form.form.empty() ? std::string("certificate") : form.name + " " + form.form) +
                              " entry \"" + e.caption + "\"";
    auto refuse = [&](std::string why) { return CertificateProblem{e.field, named + " " + why}; };
    auto oneOf = [](const std::vector<std::string>& choices) {
      std::string t;
      for (std::size_t i = 0; i < choices.size(); ++i)
        t += (i ? (i + 1 == choices.size() ? " or " : ", ") : "") + choices[i];
      return t;
    };
    switch (e.field) {
      case F::FilingStatus:
      case F::RateLetter: {
        const std::string& v = e.field == F::FilingStatus ? c.filingStatus : c.rateLetter;
        if (!choices || v.empty() || e.choices.empty()) break;
        bool known = false;
        for (const std::string& k : e.choices) known = known || rt::equalNoCase(k, v);
        if (!known) return refuse("must be " + oneOf(e.choices) + " (blank: not given), not \"" + v + "\".");
        break;
      }
      case F::Allowances1:
      case F::Allowances2:
      case F::Allowances3: {
        const long n = c.allowances[static_cast<int>(e.field) - static_cast<int>(F::Allowances1)];
        if (n < 0) return refuse("cannot be negative.");
        if (n > e.maxCount) return refuse("cannot be more than " + std::to_string(e.maxCount) + ".");
        break;
      }
      case F::AnnualAmount:
        if (c.annualAmount.sign() < 0) return refuse("cannot be negative.");
        break;
      case F::AdditionalWithholding:
        if (c.additional.sign() < 0) return refuse("cannot be negative.");
        break;
      case F::ReducedWithholding:
        if (c.reduced.sign() < 0) return refuse("cannot be negative.");
        break;
      case F::AllocationPercent:
        if (c.allocation.sign() < 0) return refuse("cannot be negative.");
        if (c.allocation > Decimal(100)) return refuse("cannot be more than 100 percent.");
        break;
      case F::Percent: {
        if (c.percent.sign() < 0) return refuse("cannot be negative.");
        if (!choices || c.percent.isZero() || e.percents.empty()) break;
        bool allowed = false;
        std::vector<std::string> texts;
        for (double p : e.percents) {
          allowed = allowed || std::fabs(c.percent.toDouble() - p) < 0.001;
          texts.push_back(certPercentText(p));
        }
        if (!allowed) return refuse("must be one of " + oneOf(texts) + " percent, not " + c.percent.toString() + ".");
        break;
      }
      case F::Exempt: break;
    }
  }
  // The one entry or the other: both given, the form would be read two ways.
  for (const auto& [one, other] : form.eitherOr) {
    const CertificateEntry* a = form.entry(one);
    const CertificateEntry* b = form.entry(other);
    if (!choices || !a || !b || !certGiven(one, c) || !certGiven(other, c)) continue;
    return {other, "The " + form.name + " " + form.form + " gives its \"" + a->caption + "\" (" + certValueText(one, c) +
                       ") and its \"" + b->caption + "\" (" + certValueText(other, c) +
                       ") both.|A certificate has the one or the other: clear the one it does not give."};
  }
  // Exemption is claimed in place of the lines that withhold: an amount or a percent beside it would
  // be kept and never withheld.
  const CertificateEntry* exempt = form.entry(F::Exempt);
  if (!choices || !exempt || !c.exempt) return {};
  const std::string claims = "The " + (form.form.empty() ? std::string("certificate") : form.name + " " + form.form) +
                             " claims \"" + exempt->caption + "\", so nothing is withheld";
  const std::string clear = ".|The form asks for one or the other: clear the amount, or the exemption.";
  if (const CertificateEntry* add = form.entry(F::AdditionalWithholding); add && c.additional.sign() > 0)
    return {F::AdditionalWithholding, claims + "; its \"" + add->caption + "\" (" + c.additional.toString(2) +
                                          ") cannot be given as well" + clear};
  if (const CertificateEntry* pct = form.entry(F::Percent); pct && c.percent.sign() > 0)
    return {F::Percent, claims + "; its \"" + pct->caption + "\" (" + c.percent.toString() +
                            " percent) cannot be given as well" + clear};
  if (const CertificateEntry* less = form.entry(F::ReducedWithholding); less && c.reduced.sign() > 0)
    return {F::ReducedWithholding, claims + "; its \"" + less->caption + "\" (" + c.reduced.toString(2) +
                                       ") cannot be given as well" + clear};
  return {};
}

}  // namespace

CertificateProblem certificateProblem(const StateCertificateForm& form, const StateCertificate& c) {
  return certProblemOf(form, c, true);
}

CertificateProblem certificateAmountProblem(const StateCertificateForm& form, const StateCertificate& c) {
  return certProblemOf(form, c, false);
}

CertificateProblem certificateKeptBeforeProblem(const StateCertificateForm& form, const StateCertificate& c,
                                                bool agreementCovers) {
  for (const StateCertificateForm::Change& k : form.changes) {
    if (c.revision >= k.revision) continue;
    bool inQuestion = false;
    if (k.field == F::Exempt) {
      // kept exempt without the claim now apart: boxes 1 to 3 alone where no agreement covers him
      inQuestion = c.exempt && !c.nonresident && (!k.agreement || agreementCovers);
    } else if (k.field == F::Allowances1 || k.field == F::Allowances2 || k.field == F::Allowances3) {
      inQuestion = c.allowances[static_cast<int>(k.field) - static_cast<int>(F::Allowances1)] != 0;
    }
    if (!inQuestion) continue;
    const CertificateEntry* now = form.entry(k.field);
    CertificateProblem p;
    p.field = k.field;
    p.message = "the employee's " + form.name + " " + form.form + " was kept when its entry \"" + k.before +
                "\" held what \"" + (now ? now->caption : k.before) + "\" and \"" + k.moved + "\" now hold apart";
    return p;
  }
  return {};
}

Decimal certificateExemptionCount(const StateCertificateForm& form, const StateCertificate& c, const Decimal& fallback) {
  bool any = false;
  long count = 0;
  for (const CertificateEntry& e : form.entries) {
    if (!e.counted) continue;
    if (e.field == F::Allowances1 || e.field == F::Allowances2 || e.field == F::Allowances3) {
      any = true;
      count += c.allowances[static_cast<int>(e.field) - static_cast<int>(F::Allowances1)];
    }
  }
  return any ? Decimal(count) : fallback;
}

std::string certificateStatusTable(const StateCertificateForm& form, const StateCertificate& c) {
  const CertificateEntry* e = form.entry(F::FilingStatus);
  if (!e || c.filingStatus.empty()) return {};
  for (std::size_t i = 0; i < e->choices.size() && i < e->tables.size(); ++i)
    if (rt::equalNoCase(e->choices[i], c.filingStatus)) return e->tables[i];
  return {};
}

Decimal certificateElectedPercent(const StateCertificateForm& form, const StateCertificate& c) {
  return form.has(F::Percent) ? c.percent : Decimal();
}

Decimal certificateReducedWithholding(const StateCertificateForm& form, const StateCertificate& c) {
  return form.has(F::ReducedWithholding) ? figureMax0(c.reduced) : Decimal();
}

std::optional<Decimal> certificateAllocatedWages(const StateCertificateForm& form, const StateCertificate& c,
                                                 const Decimal& allWages) {
  if (!form.has(F::AllocationPercent) || c.allocation.sign() <= 0) return std::nullopt;
  return (allWages * std::min(c.allocation, Decimal(100)) / Decimal(100)).round(2);
}

}  // namespace suite::pay
