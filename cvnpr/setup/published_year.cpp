// The published figures of 2026 (published_year.h). Each block names where its figures come from.
#include "cvnpr/setup/published_year.h"

#include "platform/rt/strings.h"

namespace cvnpr {
namespace {

// Federal: IRS Publication 15-T (2026), the percentage-method tables for automated payroll, annual,
// standard withholding (Form W-4 from 2020 on), and the standard deductions of 2026; Social Security
// wage base of 2026 (Social Security Administration); Medicare and its additional rate above
// $200,000 (IRS Publication 15, 2026); FUTA 0.6% net of the normal credit on the first $7,000.
// "Personal Exemption Amount" is the worksheet's withholding allowance of a Form W-4 from 2019 or
// earlier (line 1k: $4,300), and "Nonresident Alien Adjustment" the annual amount added to the wages of
// a nonresident alien with a Form W-4 from 2020 or later (the single standard deduction, $16,100): the
// same figures as the year's row below, which Federal Tax Setup edits through them.
// "Effective Date Code" is the day count of 1 January 2026. The tables' worksheet adjustments are
// Worksheet 1A's line 1g of Publication 15-T (2026), kept as each table's standard deduction. Beside
// the STANDARD schedules (Single, Married, Head of Household) the file carries the Form W-4 Step 2
// (checkbox) schedules, whose line 1g is 0. Each schedule's lines are the 2026 rate brackets (Rev. Proc.
// 2025-32 as amended) over the amount the publication builds in: the standard deduction (16,100,
// 32,200, 24,150) less line 1g; half of the deduction and of each bracket for the Step 2 schedules, to
// the whole dollar.
const char* const kPublishedFederal2026 = R"([Federal Taxes]
Effective Date=January 1, 2026
Effective Date Code=82184
Personal Exemption Amount=4300
Social Security Withholding Rate=6.2
Social Security Accrual Rate=6.2
Social Security Wage Limit=184500
Medicare Rate=1.45
Medicare Wage Limit=0
Additional Medicare Rate=0.9
Additional Medicare Threshold=200000
Unemployment Rate=0.6
Unemployment Wage Limit=7000
Single Standard Deduction=16100
Married Standard Deduction=32200
Nonresident Alien Adjustment=16100
Single Table Worksheet Adjustment=8600
Married Table Worksheet Adjustment=12900
Single Table Minimum 1=0
Single Table Rate 1=0
Single Table Minimum 2=7500
Single Table Rate 2=10
Single Table Minimum 3=19900
Single Table Rate 3=12
Single Table Minimum 4=57900
Single Table Rate 4=22
Single Table Minimum 5=113200
Single Table Rate 5=24
Single Table Minimum 6=209275
Single Table Rate 6=32
Single Table Minimum 7=263725
Single Table Rate 7=35
Single Table Minimum 8=648100
Single Table Rate 8=37
Married Table Minimum 1=0
Married Table Rate 1=0
Married Table Minimum 2=19300
Married Table Rate 2=10
Married Table Minimum 3=44100
Married Table Rate 3=12
Married Table Minimum 4=120100
Married Table Rate 4=22
Married Table Minimum 5=230700
Married Table Rate 5=24
Married Table Minimum 6=422850
Married Table Rate 6=32
Married Table Minimum 7=531750
Married Table Rate 7=35
Married Table Minimum 8=788000
Married Table Rate 8=37
Head of Household Table Worksheet Adjustment=8600
Head of Household Table Minimum 1=0
Head of Household Table Rate 1=0
Head of Household Table Minimum 2=15550
Head of Household Table Rate 2=10
Head of Household Table Minimum 3=33250
Head of Household Table Rate 3=12
Head of Household Table Minimum 4=83000
Head of Household Table Rate 4=22
Head of Household Table Minimum 5=121250
Head of Household Table Rate 5=24
Head of Household Table Minimum 6=217300
Head of Household Table Rate 6=32
Head of Household Table Minimum 7=271750
Head of Household Table Rate 7=35
Head of Household Table Minimum 8=656150
Head of Household Table Rate 8=37
Single Step 2 Table Worksheet Adjustment=0
Single Step 2 Table Minimum 1=0
Single Step 2 Table Rate 1=0
Single Step 2 Table Minimum 2=8050
Single Step 2 Table Rate 2=10
Single Step 2 Table Minimum 3=14250
Single Step 2 Table Rate 3=12
Single Step 2 Table Minimum 4=33250
Single Step 2 Table Rate 4=22
Single Step 2 Table Minimum 5=60900
Single Step 2 Table Rate 5=24
Single Step 2 Table Minimum 6=108938
Single Step 2 Table Rate 6=32
Single Step 2 Table Minimum 7=136163
Single Step 2 Table Rate 7=35
Single Step 2 Table Minimum 8=328350
Single Step 2 Table Rate 8=37
Married Step 2 Table Worksheet Adjustment=0
Married Step 2 Table Minimum 1=0
Married Step 2 Table Rate 1=0
Married Step 2 Table Minimum 2=16100
Married Step 2 Table Rate 2=10
Married Step 2 Table Minimum 3=28500
Married Step 2 Table Rate 3=12
Married Step 2 Table Minimum 4=66500
Married Step 2 Table Rate 4=22
Married Step 2 Table Minimum 5=121800
Married Step 2 Table Rate 5=24
Married Step 2 Table Minimum 6=217875
Married Step 2 Table Rate 6=32
Married Step 2 Table Minimum 7=272325
Married Step 2 Table Rate 7=35
Married Step 2 Table Minimum 8=400450
Married Step 2 Table Rate 8=37
Head of Household Step 2 Table Worksheet Adjustment=0
Head of Household Step 2 Table Minimum 1=0
Head of Household Step 2 Table Rate 1=0
Head of Household Step 2 Table Minimum 2=12075
Head of Household Step 2 Table Rate 2=10
Head of Household Step 2 Table Minimum 3=20925
Head of Household Step 2 Table Rate 3=12
Head of Household Step 2 Table Minimum 4=45800
Head of Household Step 2 Table Rate 4=22
Head of Household Step 2 Table Minimum 5=64925
Head of Household Step 2 Table Rate 5=24
Head of Household Step 2 Table Minimum 6=112950
Head of Household Step 2 Table Rate 6=32
Head of Household Step 2 Table Minimum 7=140175
Head of Household Step 2 Table Rate 7=35
Head of Household Step 2 Table Minimum 8=332375
Head of Household Step 2 Table Rate 8=37
)";

// The year's federal rates and wage bases: FUTA's gross rate of 6.0% and the largest normal credit
// of 5.4% (IRS Form 940 instructions, 2026). The withholding worksheet's amounts (IRS Publication 15-T
// (2026)): one allowance of a Form W-4 from 2019 or earlier, $4,300; the annual amounts added to a
// nonresident alien's wages, $16,100 with a Form W-4 from 2020 or later and $11,800 with an earlier
// one. The publication's nonresident alien amounts give back what its tables build in for a single
// person: the standard deduction (16,100), and for an earlier form, which keeps one allowance, the
// standard deduction less that allowance (16,100 - 4,300), as its tables of 2019 (12,200 - 4,200 =
// 8,000) and 2020 (12,400 - 4,300 = 8,100) give them.
const char* const kPublishedFederalYear2026 =
    "PRFEDYEAR Year=2026 | SSRate=6.2 | SSRate2=6.2 | SSLimit=184500 | MCRate=1.45 | MCLimit=0 | MCAdditionalRate=0.9 | "
    "MCAdditionalThreshold=200000 | FedUnempRate=6.0 | FedUnempCredit=5.4 | FedUnempLimit=7000 | AllowanceAmount=4300 | "
    "NonresidentAlien=16100 | NonresidentAlienOldW4=11800\n";

// The states. The unemployment wage base is each state's of 2026; the company's own rate is left to
// fill in. The tables keep the numbers the demonstration year has always given them.
const PublishedState kPublishedStates2026[] = {
    {"KY", true, "StateName=Kentucky | Tax=1 | TaxBase=G | StandardDed=A | Exemptions=G | Cumulative=1 | UnempWageLimit=12000",
     "# Kentucky: flat 3.5% after the standard deduction of $3,360.\n"
     "PRTAXTBL TableID=11 | StateID=KY | TableName=Kentucky | StDedAmt=3360\n"
     "PRTAXITM TableID=11 | Minimum=0 | Rate=3.5\n",
     "Kentucky Department of Revenue, withholding formula 2026"},
    {"MA", true, "StateName=Massachusetts | Tax=1 | TaxBase=G | StandardDed=A | Exemptions=G | Cumulative=1 | DeductFICA=1 | FICADeductLimit=2000 | UnempWageLimit=15000",
     "# Massachusetts: 5.0%; a personal exemption of $4,400 for the first exemption claimed and $1,000\n"
     "# for each further one, none for none; Social Security and Medicare deducted up to $2,000 a year.\n"
     "PRTAXTBL TableID=21 | StateID=MA | TableName=Massachusetts | Exemption1=4400 | Exemption2=1000 | Exemption3=1000\n"
     "PRTAXITM TableID=21 | Minimum=0 | Rate=5\n",
     "Massachusetts Department of Revenue, Circular M 2026"},
    {"OK", true,
     "StateName=Oklahoma | Tax=1 | Rounding=1 | TaxBase=G | StandardDed=A | Exemptions=G | Cumulative=1 | UnempWageLimit=28200",
     "# Oklahoma: the annual brackets include the standard deduction; $1,000 for each allowance; whole dollars.\n"
     "PRTAXTBL TableID=31 | StateID=OK | TableName=Single | Exemption1=1000\n"
     "PRTAXTBL TableID=32 | StateID=OK | TableName=Married | Exemption1=1000\n"
     "PRTAXITM TableID=31 | Minimum=0 | Rate=0\n"
     "PRTAXITM TableID=31 | Minimum=10100 | Rate=2.5\n"
     "PRTAXITM TableID=31 | Minimum=11250 | Rate=3.5\n"
     "PRTAXITM TableID=31 | Minimum=13550 | Rate=4.5\n"
     "PRTAXITM TableID=32 | Minimum=0 | Rate=0\n"
     "PRTAXITM TableID=32 | Minimum=20200 | Rate=2.5\n"
     "PRTAXITM TableID=32 | Minimum=22500 | Rate=3.5\n"
     "PRTAXITM TableID=32 | Minimum=27100 | Rate=4.5\n",
     "Oklahoma Tax Commission, Packet OW-2 2026"},
    {"PA", true,
     "StateName=Pennsylvania | Tax=1 | TaxBase=G | StandardDed=A | Exemptions=G | Cumulative=1 | UnempWageLimit=10000 | "
     "TaxedBox12Codes=D E",
     "# Pennsylvania: 3.07% of compensation, no deduction nor exemption; 401(k) and 403(b) elective\n"
     "# deferrals (W-2 box 12 D and E) are compensation, withheld on.\n"
     "PRTAXTBL TableID=61 | StateID=PA | TableName=Pennsylvania\n"
     "PRTAXITM TableID=61 | Minimum=0 | Rate=3.07\n",
     "Pennsylvania Department of Revenue, Employer Withholding Information Guide (REV-415) 2026; unemployment "
     "compensation taxable wage base 2026"},
    // Oregon: the wages less the federal tax (at most the line's amount, by the annual wages) and the
    // standard deduction; the brackets with the formula's own tax on each minimum; 263 for each
    // allowance taken from the tax, one allowance's credit added at annual wages of 50,000 or less, and
    // none above 100,000 (single) or 200,000 (married); to the whole dollar. The formula's tax on a
    // minimum for wages of 50,000 or less holds that added credit (479 and 941 single, 695 and 1,620
    // married): the lines keep it less the 263 the credit adds back, which are the figures of its
    // schedules over 50,000 where they print them (678, 1,357).
    // Its unemployment wage base of 2026 (Oregon Employment Department): 56,700.
    {"OR", true,
     "StateName=Oregon | Tax=1 | Rounding=1 | TaxBase=G | StandardDed=A | Exemptions=T | Cumulative=1 | UnempWageLimit=56700",
     "# Oregon: single with fewer than three allowances, and married (or single with three or more).\n"
     "PRTAXTBL TableID=41 | StateID=OR | TableName=Single | StDedAmt=2910 | Exemption1=263 | AllowanceCreditWages=50000 | AllowanceWageLimit=100000\n"
     "PRTAXTBL TableID=42 | StateID=OR | TableName=Married | StDedAmt=5820 | Exemption1=263 | AllowanceCreditWages=50000 | AllowanceWageLimit=200000\n"
     "PRTAXITM TableID=41 | Minimum=0 | Rate=4.75 | Amount=8750\n"
     "PRTAXITM TableID=41 | Minimum=4550 | Rate=6.75 | Amount=8750 | BaseTax=216\n"
     "PRTAXITM TableID=41 | Minimum=11400 | Rate=8.75 | Amount=8750 | BaseTax=678\n"
     "PRTAXITM TableID=41 | Minimum=125000 | Rate=9.9 | Amount=7000 | BaseTax=10618\n"
     "PRTAXITM TableID=41 | Minimum=130000 | Rate=9.9 | Amount=5250\n"
     "PRTAXITM TableID=41 | Minimum=135000 | Rate=9.9 | Amount=3500\n"
     "PRTAXITM TableID=41 | Minimum=140000 | Rate=9.9 | Amount=1750\n"
     "PRTAXITM TableID=41 | Minimum=145000 | Rate=9.9 | Amount=0\n"
     "PRTAXITM TableID=42 | Minimum=0 | Rate=4.75 | Amount=8750\n"
     "PRTAXITM TableID=42 | Minimum=9100 | Rate=6.75 | Amount=8750 | BaseTax=432\n"
     "PRTAXITM TableID=42 | Minimum=22800 | Rate=8.75 | Amount=8750 | BaseTax=1357\n"
     "PRTAXITM TableID=42 | Minimum=250000 | Rate=9.9 | Amount=7000 | BaseTax=21237\n"
     "PRTAXITM TableID=42 | Minimum=260000 | Rate=9.9 | Amount=5250\n"
     "PRTAXITM TableID=42 | Minimum=270000 | Rate=9.9 | Amount=3500\n"
     "PRTAXITM TableID=42 | Minimum=280000 | Rate=9.9 | Amount=1750\n"
     "PRTAXITM TableID=42 | Minimum=290000 | Rate=9.9 | Amount=0\n",
     "Oregon Department of Revenue, withholding formula 150-206-436 2026"},
    // New York: the exact calculation method; the deduction allowance (single 7,400, married 7,950) and
    // 1,000 for each exemption; each line's "$X plus Y %" of the table; above the first threshold (single
    // 1,077,550, married 2,155,350) one rate on the whole amount (Type=8 lines); to the cent. The single
    // table's rate from 11,700 is 5.15 %, as the married table's: its tax on 13,900 (586) is that rate
    // over its tax on 11,700 (472), as the tables of the 2023 edition keep both statuses alike there.
    // Its unemployment wage base of 2026 is left to the company to enter, as the company's rate is.
    {"NY", true, "StateName=New York | Tax=1 | TaxBase=G | StandardDed=A | Exemptions=G | Cumulative=1",
     "# New York: Tables II-A (single, head of household) and II-B (married).\n"
     "PRTAXTBL TableID=51 | StateID=NY | TableName=Single | StDedAmt=7400 | Exemption1=1000\n"
     "PRTAXTBL TableID=52 | StateID=NY | TableName=Married | StDedAmt=7950 | Exemption1=1000\n"
     "PRTAXITM TableID=51 | Minimum=0 | Rate=3.9\n"
     "PRTAXITM TableID=51 | Minimum=8500 | Rate=4.4 | BaseTax=332\n"
     "PRTAXITM TableID=51 | Minimum=11700 | Rate=5.15 | BaseTax=472\n"
     "PRTAXITM TableID=51 | Minimum=13900 | Rate=5.4 | BaseTax=586\n"
     "PRTAXITM TableID=51 | Minimum=80650 | Rate=5.9 | BaseTax=4190\n"
     "PRTAXITM TableID=51 | Minimum=96800 | Rate=7.03 | BaseTax=5143\n"
     "PRTAXITM TableID=51 | Minimum=107650 | Rate=7.53 | BaseTax=5906\n"
     "PRTAXITM TableID=51 | Minimum=157650 | Rate=6.4 | BaseTax=9673\n"
     "PRTAXITM TableID=51 | Minimum=215400 | Rate=11.44 | BaseTax=13369\n"
     "PRTAXITM TableID=51 | Minimum=265400 | Rate=7.35 | BaseTax=19091\n"
     "PRTAXITM TableID=51 | Minimum=1077550 | Rate=10.45 | Type=8\n"
     "PRTAXITM TableID=51 | Minimum=5000000 | Rate=11.1 | Type=8\n"
     "PRTAXITM TableID=51 | Minimum=25000000 | Rate=11.7 | Type=8\n"
     "PRTAXITM TableID=52 | Minimum=0 | Rate=3.9\n"
     "PRTAXITM TableID=52 | Minimum=8500 | Rate=4.4 | BaseTax=332\n"
     "PRTAXITM TableID=52 | Minimum=11700 | Rate=5.15 | BaseTax=472\n"
     "PRTAXITM TableID=52 | Minimum=13900 | Rate=5.4 | BaseTax=586\n"
     "PRTAXITM TableID=52 | Minimum=80650 | Rate=5.9 | BaseTax=4190\n"
     "PRTAXITM TableID=52 | Minimum=96800 | Rate=6.57 | BaseTax=5143\n"
     "PRTAXITM TableID=52 | Minimum=107650 | Rate=7.07 | BaseTax=5855\n"
     "PRTAXITM TableID=52 | Minimum=157650 | Rate=8.01 | BaseTax=9388\n"
     "PRTAXITM TableID=52 | Minimum=211550 | Rate=6.4 | BaseTax=13708\n"
     "PRTAXITM TableID=52 | Minimum=323200 | Rate=13.49 | BaseTax=20854\n"
     "PRTAXITM TableID=52 | Minimum=373200 | Rate=7.35 | BaseTax=27600\n"
     "PRTAXITM TableID=52 | Minimum=1077550 | Rate=7.65 | BaseTax=79369\n"
     "PRTAXITM TableID=52 | Minimum=2155350 | Rate=10.45 | Type=8\n"
     "PRTAXITM TableID=52 | Minimum=5000000 | Rate=11.1 | Type=8\n"
     "PRTAXITM TableID=52 | Minimum=25000000 | Rate=11.7 | Type=8\n",
     "New York State Department of Taxation and Finance, Publication NYS-50-T-NYS (1/26), exact calculation method"},
    {"FL", false, "StateName=Florida | Tax=0 | TaxBase=G | UnempWageLimit=7000", "",
     "Florida taxes no wages; reemployment tax wage base 2026"},
    // States that tax no wages: their unemployment wage base is the company's to enter.
    {"AK", false, "StateName=Alaska | Tax=0 | TaxBase=G", "", "Alaska taxes no wages"},
    {"NV", false, "StateName=Nevada | Tax=0 | TaxBase=G", "", "Nevada taxes no wages"},
    {"NH", false, "StateName=New Hampshire | Tax=0 | TaxBase=G", "", "New Hampshire taxes no wages"},
    {"SD", false, "StateName=South Dakota | Tax=0 | TaxBase=G", "", "South Dakota taxes no wages"},
    {"TN", false, "StateName=Tennessee | Tax=0 | TaxBase=G", "", "Tennessee taxes no wages"},
    {"TX", false, "StateName=Texas | Tax=0 | TaxBase=G", "", "Texas taxes no wages"},
    {"WA", false, "StateName=Washington | Tax=0 | TaxBase=G", "", "Washington taxes no wages"},
    {"WY", false, "StateName=Wyoming | Tax=0 | TaxBase=G", "", "Wyoming taxes no wages"},
    // Ontario (a province: paid by the Canadian formulas, platform/gross/canada.h): the 2026 brackets
    // of the Canada Revenue Agency's guide T4127 (January 2026), the surtax of 20 % on the basic
    // provincial tax above 5,818 and a further 36 % above 7,446 (lines of type 5), and the Ontario
    // Health Premium (not indexed since 2005; lines of type 6: from each minimum, the rate on the
    // income above it added to the line before's premium, at most the line's amount). Ontario's tax
    // reduction (type 7) is left to Province Setup: its 2026 amounts are not carried.
    {"ON", true, "StateName=Ontario | Tax=1",
     "# Ontario 2026.\n"
     "PRTAXTBL TableID=41 | StateID=ON | TableName=Ontario\n"
     "PRTAXITM TableID=41 | Minimum=0 | Rate=5.05\n"
     "PRTAXITM TableID=41 | Minimum=53891 | Rate=9.15\n"
     "PRTAXITM TableID=41 | Minimum=107785 | Rate=11.16\n"
     "PRTAXITM TableID=41 | Minimum=150000 | Rate=12.16\n"
     "PRTAXITM TableID=41 | Minimum=220000 | Rate=13.16\n"
     "PRTAXITM TableID=41 | Type=5 | Minimum=5818 | Rate=20\n"
     "PRTAXITM TableID=41 | Type=5 | Minimum=7446 | Rate=36\n"
     "PRTAXITM TableID=41 | Type=6 | Minimum=20000 | Rate=6 | Amount=300\n"
     "PRTAXITM TableID=41 | Type=6 | Minimum=36000 | Rate=6 | Amount=450\n"
     "PRTAXITM TableID=41 | Type=6 | Minimum=48000 | Rate=25 | Amount=600\n"
     "PRTAXITM TableID=41 | Type=6 | Minimum=72000 | Rate=25 | Amount=750\n"
     "PRTAXITM TableID=41 | Type=6 | Minimum=200000 | Rate=25 | Amount=900\n",
     "Canada Revenue Agency, T4127 Payroll Deductions Formulas, January 2026; Ontario Health Premium"},
};

// Canada, 2026 (the Canada Revenue Agency's guide T4127, 122nd edition, January 1, 2026): CPP 5.95 %
// (the base 4.95 %) on the earnings up to 74,600 less the basic exemption of 3,500; the second
// additional contribution (CPP2) 4 % on the earnings between 74,600 and 85,000; EI 1.63 % up to
// 68,900 of insurable earnings, the employer's 1.4 times the employee's; the Canada employment amount
// 1,501; the federal brackets 14 %, 20.5 % from 58,523, 26 % from 117,045, 29 % from 181,440 and 33 %
// from 258,482.
const PublishedCanada kPublishedCanada2026 = {
    "SSRATE=5.95 | SSRATE2=5.95 | SSLIMIT=74600 | CPPBASICEXEMPTION=3500 | CPPBASERATE=4.95 | CPP2RATE=4 | "
    "CPP2LIMIT=85000 | MCRATE=1.63 | MCLIMIT=68900 | EIEMPLOYERRATE=1.4 | CANEMPCREDIT=1501",
    "# Canada Federal 2026.\n"
    "PRTAXTBL TableID=1 | StateID=CF | TableName=Canada Federal\n"
    "PRTAXITM TableID=1 | Minimum=0 | Rate=14\n"
    "PRTAXITM TableID=1 | Minimum=58523 | Rate=20.5\n"
    "PRTAXITM TableID=1 | Minimum=117045 | Rate=26\n"
    "PRTAXITM TableID=1 | Minimum=181440 | Rate=29\n"
    "PRTAXITM TableID=1 | Minimum=258482 | Rate=33\n",
    "Canada Revenue Agency, T4127 Payroll Deductions Formulas, January 2026"};

}  // namespace

std::vector<int> PublishedYears() { return {2026}; }

const char* PublishedFederalSettings(int year) { return year == 2026 ? kPublishedFederal2026 : nullptr; }

const char* PublishedFederalYearRow(int year) { return year == 2026 ? kPublishedFederalYear2026 : nullptr; }

const PublishedCanada* PublishedCanadaOf(int year) { return year == 2026 ? &kPublishedCanada2026 : nullptr; }

const PublishedState* PublishedStateOf(const std::string& state, int year) {
  if (year != 2026) return nullptr;
  for (const PublishedState& s : kPublishedStates2026)
    if (rt::equalNoCase(s.id, state)) return &s;
  return nullptr;
}

std::vector<const PublishedState*> PublishedStates(int year) {
  std::vector<const PublishedState*> out;
  if (year == 2026)
    for (const PublishedState& s : kPublishedStates2026) out.push_back(&s);
  return out;
}

}  // namespace cvnpr
