// The demonstration year's payroll setup for 2026, written as the company's own setup rows: the
// federal figures of the company record and of each year (2026, and 2027 for the next year's first
// weeks), the federal and state withholding tables and their lines,
// the states with their unemployment rates and wage limits, the locality, workers compensation and
// liability codes with their state rates, deduction definitions, the unions with their wage tables
// and fringe lines, certified crafts, jobs and accounts. The figures are the ones published for 2026
// (federal percentage-method tables for annual payroll and standard withholding; Social Security and
// Medicare; FUTA; each state's withholding formula and unemployment wage base); experience rates
// (unemployment, workers compensation, liability) and the union rates are this company's own.
//
// One row a line: "TABLE Field=Value | Field=Value ...", fields by their dictionary names; "#"
// begins a comment line. DemoYearSetupRows() adds them (demo_year.cpp).
#include "cvnpr/checks/demo_year.h"

namespace cvnpr {

const char* DemoYearFederalSetupText() {
  return R"(
# The company record: federal figures of 2026 and the accounts the posting writes to.
SYSTEMS CompanyName=Bluegrass Demo Builders, Inc. | Address1=1200 River Road | City=Louisville | State=KY | Zip=40206 | PayrollState=KY | Phone=(502) 555-0100 | FedTaxID=61-2345678 | FederalTax=2100 | EXEMPTIONAMT=4300 | SSDeduct=2110 | SSAccrual=2110 | SSRATE=6.2 | SSRATE2=6.2 | SSLIMIT=184500 | MCDeduct=2120 | MCAccrual=2120 | MCRATE=1.45 | MCADDITIONALRATE=0.9 | MCADDITIONALTHRESHOLD=200000 | FedUnempAcct=2130 | FEDUNEMPRATE=0.6 | FEDUNEMPLIMIT=7000 | SINGLESTDDEDUCTION=16100 | MARRIEDSTDDEDUCTION=32200 | PRChecking=1000 | DDCashAccount=1010 | MissingAccounts=9999 | WagesPayable=2190 | CheckFormat=9039 | SSNOnCheck=2 | VacationTitle=Vacation | SickTitle=Sick | PensionTitle=Pension | FieldAccrualsFICA=6100 | FieldAccrualsUnemployment=6100 | FieldAccrualsWorkComp=6110 | FieldAccrualsLiability=6120 | FieldAccrualsMatch=6130 | OfficeAccrualsFICA=6100 | OfficeAccrualsUnemployement=6100 | OfficeAccrualsWorkComp=6110 | OfficeAccrualsLiability=6120 | OfficeAccrualsMatch=6130 | UnionAccruals=6140 | UnionAccrualsNonJob=6140 | EquipmentAccrualsFICA=6100 | EquipmentAccrualsUnemployment=6100 | EquipmentAccrualsWorkComp=6110 | EquipmentAccrualsLiability=6120 | EquipmentAccrualsMatch=6130 | LaborCostsOpenJobs=5200 | CertRateSource=C

# The federal figures of each payroll year the company pays in (rates in percent; FUTA's gross rate
# and the normal credit): 2026's are the published ones (published_year.cpp), 2027's as the clerk
# entered them for the new year before its first payroll (the rates as in 2026, the Social Security
# wage base of 2027).
# The withholding worksheet's amounts (IRS Publication 15-T (2026)): one withholding allowance of a
# Form W-4 from 2019 or earlier, and the annual amount added to the wages of a nonresident alien with a
# Form W-4 from 2020 or later (the company has no nonresident alien; the amount for an earlier form is
# left for the clerk to enter from the publication should one be hired).
PRFEDYEAR Year=2027 | SSRate=6.2 | SSRate2=6.2 | SSLimit=190800 | MCRate=1.45 | MCLimit=0 | MCAdditionalRate=0.9 | MCAdditionalThreshold=200000 | FedUnempRate=6.0 | FedUnempCredit=5.4 | FedUnempLimit=7000 | AllowanceAmount=4300 | NonresidentAlien=16100

# Federal withholding: the annual percentage method tables for automated payroll systems (IRS
# Publication 15-T (2026)). The STANDARD schedules serve a Form W-4 from 2019 or earlier and one from 2020
# or later without Step 2 checked; their standard deduction field is Worksheet 1A's line 1g (12,900
# married filing jointly, 8,600 otherwise), which the worksheet takes only from a 2020 or later form.
# The Step 2 (checkbox) schedules take nothing off (line 1g is 0). Each schedule's lines are the 2026
# rate brackets over the amount the publication builds in (the standard deduction less line 1g; half
# of both for the checkbox schedules, to the whole dollar).
PRTAXTBL TableID=1 | StateID=US | TableName=Single | FederalMaritalStatus=S | StDedAmt=8600
PRTAXTBL TableID=2 | StateID=US | TableName=Married | FederalMaritalStatus=M | StDedAmt=12900
PRTAXTBL TableID=3 | StateID=US | TableName=Head of Household | FederalMaritalStatus=H | StDedAmt=8600
PRTAXTBL TableID=4 | StateID=US | TableName=Single Step 2 | FederalMaritalStatus=S
PRTAXTBL TableID=5 | StateID=US | TableName=Married Step 2 | FederalMaritalStatus=M
PRTAXTBL TableID=6 | StateID=US | TableName=Head of Household Step 2 | FederalMaritalStatus=H
PRTAXITM TableID=1 | Minimum=0 | Rate=0
PRTAXITM TableID=1 | Minimum=7500 | Rate=10
PRTAXITM TableID=1 | Minimum=19900 | Rate=12
PRTAXITM TableID=1 | Minimum=57900 | Rate=22
PRTAXITM TableID=1 | Minimum=113200 | Rate=24
PRTAXITM TableID=1 | Minimum=209275 | Rate=32
PRTAXITM TableID=1 | Minimum=263725 | Rate=35
PRTAXITM TableID=1 | Minimum=648100 | Rate=37
PRTAXITM TableID=2 | Minimum=0 | Rate=0
PRTAXITM TableID=2 | Minimum=19300 | Rate=10
PRTAXITM TableID=2 | Minimum=44100 | Rate=12
PRTAXITM TableID=2 | Minimum=120100 | Rate=22
PRTAXITM TableID=2 | Minimum=230700 | Rate=24
PRTAXITM TableID=2 | Minimum=422850 | Rate=32
PRTAXITM TableID=2 | Minimum=531750 | Rate=35
PRTAXITM TableID=2 | Minimum=788000 | Rate=37
PRTAXITM TableID=3 | Minimum=0 | Rate=0
PRTAXITM TableID=3 | Minimum=15550 | Rate=10
PRTAXITM TableID=3 | Minimum=33250 | Rate=12
PRTAXITM TableID=3 | Minimum=83000 | Rate=22
PRTAXITM TableID=3 | Minimum=121250 | Rate=24
PRTAXITM TableID=3 | Minimum=217300 | Rate=32
PRTAXITM TableID=3 | Minimum=271750 | Rate=35
PRTAXITM TableID=3 | Minimum=656150 | Rate=37
PRTAXITM TableID=4 | Minimum=0 | Rate=0
PRTAXITM TableID=4 | Minimum=8050 | Rate=10
PRTAXITM TableID=4 | Minimum=14250 | Rate=12
PRTAXITM TableID=4 | Minimum=33250 | Rate=22
PRTAXITM TableID=4 | Minimum=60900 | Rate=24
PRTAXITM TableID=4 | Minimum=108938 | Rate=32
PRTAXITM TableID=4 | Minimum=136163 | Rate=35
PRTAXITM TableID=4 | Minimum=328350 | Rate=37
PRTAXITM TableID=5 | Minimum=0 | Rate=0
PRTAXITM TableID=5 | Minimum=16100 | Rate=10
PRTAXITM TableID=5 | Minimum=28500 | Rate=12
PRTAXITM TableID=5 | Minimum=66500 | Rate=22
PRTAXITM TableID=5 | Minimum=121800 | Rate=24
PRTAXITM TableID=5 | Minimum=217875 | Rate=32
PRTAXITM TableID=5 | Minimum=272325 | Rate=35
PRTAXITM TableID=5 | Minimum=400450 | Rate=37
PRTAXITM TableID=6 | Minimum=0 | Rate=0
PRTAXITM TableID=6 | Minimum=12075 | Rate=10
PRTAXITM TableID=6 | Minimum=20925 | Rate=12
PRTAXITM TableID=6 | Minimum=45800 | Rate=22
PRTAXITM TableID=6 | Minimum=64925 | Rate=24
PRTAXITM TableID=6 | Minimum=112950 | Rate=32
PRTAXITM TableID=6 | Minimum=140175 | Rate=35
PRTAXITM TableID=6 | Minimum=332375 | Rate=37

)";
}

// The company's own setup after the states' published tables (published_year.cpp): its state rows,
// codes, deductions, unions, jobs and accounts.
const char* DemoYearSetupText() {
  return R"(
# The states: withholding, unemployment (this company's rate, the state's 2026 wage base) and the
# accounts. Florida has no income tax.
PRSTATE StateID=KY | StateName=Kentucky | TaxID=123456 | Tax=1 | TaxBase=G | StandardDed=A | Exemptions=G | Cumulative=1 | WithholdingAccount=2140 | UnempEmployerAcct=2150 | UnempEmployerRate=2.7 | UnempWageLimit=12000 | WCEmployerAcct=2160 | WCEmployeeAcct=2160 | LBEmployerAcct=2170 | LBEmployeeAcct=2170 | FUTACredit=5.4 | TaxVendorID=2 | TaxBatch=1
PRSTATE StateID=FL | StateName=Florida | TaxID=7654321 | Tax=0 | TaxBase=G | WithholdingAccount=2140 | UnempEmployerAcct=2151 | UnempEmployerRate=2.7 | UnempWageLimit=7000 | WCEmployerAcct=2160 | LBEmployerAcct=2170 | FUTACredit=5.4
PRSTATE StateID=MA | StateName=Massachusetts | TaxID=1234-5678 | Tax=1 | TaxBase=G | StandardDed=A | Exemptions=G | Cumulative=1 | DeductFICA=1 | FICADeductLimit=2000 | WithholdingAccount=2141 | UnempEmployerAcct=2152 | UnempEmployerRate=1.87 | UnempWageLimit=15000 | WCEmployerAcct=2160 | LBEmployerAcct=2170 | FUTACredit=5.4
PRSTATE StateID=OK | StateName=Oklahoma | TaxID=987654 | Tax=1 | Rounding=1 | TaxBase=G | StandardDed=A | Exemptions=G | Cumulative=1 | WithholdingAccount=2142 | UnempEmployerAcct=2153 | UnempEmployerRate=1.5 | UnempWageLimit=28200 | WCEmployerAcct=2160 | LBEmployerAcct=2170 | FUTACredit=5.4

# Louisville Metro's occupational license tax on the wages of residents: 2.2%.
PRLOCAL LocalID=LOU | StateID=KY | LocalName=Louisville Metro | TaxID=LM-55501 | WithholdingAccount=2180 | TaxBase=G | TaxType=1
PRTAXITM TableID=0 | LocalID=LOU | Minimum=0 | Rate=2.2
# Its rate on those who live outside Louisville Metro and work in it, on the wages of their work there:
# 1.45% (KRS 67.750 and 68.197; Louisville Metro Revenue Commission, occupational license tax rates 2026).
PRLOCAL LocalID=LOUNR | StateID=KY | LocalName=Louisville Metro Non-Resident | TaxID=LM-55501 | WithholdingAccount=2180 | TaxBase=G | TaxType=1
PRTAXITM TableID=0 | LocalID=LOUNR | Minimum=0 | Rate=1.45

# Workers compensation and general liability codes, and their rates in each state (percent of wages).
PRWC WCID=5403 | Description=Carpentry NOC
PRWC WCID=5190 | Description=Electrical Wiring
PRWC WCID=5606 | Description=Contractor Exec Supervisor
PRWC WCID=8810 | Description=Clerical Office
PRSTWC StateID=KY | WCID=5403 | StateWCCode=5403 | EmployerRate=6.12
PRSTWC StateID=KY | WCID=5190 | StateWCCode=5190 | EmployerRate=3.05
PRSTWC StateID=KY | WCID=5606 | StateWCCode=5606 | EmployerRate=1.21
PRSTWC StateID=KY | WCID=8810 | StateWCCode=8810 | EmployerRate=0.18
PRSTWC StateID=FL | WCID=5403 | StateWCCode=5403 | EmployerRate=7.40
PRSTWC StateID=FL | WCID=8810 | StateWCCode=8810 | EmployerRate=0.22
PRSTWC StateID=MA | WCID=5403 | StateWCCode=5403 | EmployerRate=4.10
PRSTWC StateID=MA | WCID=8810 | StateWCCode=8810 | EmployerRate=0.11
PRSTWC StateID=OK | WCID=5403 | StateWCCode=5403 | EmployerRate=5.25
PRSTWC StateID=OK | WCID=8810 | StateWCCode=8810 | EmployerRate=0.20
PRLIAB LBID=91342 | Description=Carpentry Interior
PRLIAB LBID=92478 | Description=Electrical Work
PRLIAB LBID=41650 | Description=Clerical and Office
PRSTLIAB StateID=KY | LBID=91342 | StateLBCode=91342 | EmployerRate=1.35
PRSTLIAB StateID=KY | LBID=92478 | StateLBCode=92478 | EmployerRate=0.95
PRSTLIAB StateID=KY | LBID=41650 | StateLBCode=41650 | EmployerRate=0.08
PRSTLIAB StateID=FL | LBID=91342 | StateLBCode=91342 | EmployerRate=1.60
PRSTLIAB StateID=FL | LBID=41650 | StateLBCode=41650 | EmployerRate=0.09
PRSTLIAB StateID=MA | LBID=91342 | StateLBCode=91342 | EmployerRate=1.10
PRSTLIAB StateID=MA | LBID=41650 | StateLBCode=41650 | EmployerRate=0.07
PRSTLIAB StateID=OK | LBID=91342 | StateLBCode=91342 | EmployerRate=1.25
PRSTLIAB StateID=OK | LBID=41650 | StateLBCode=41650 | EmployerRate=0.08

# Deductions: pre-tax 401(k) with the 2026 elective deferral limit and a 50% match up to 6% of gross,
# pre-tax health insurance, an HSA within the 2026 self-only limit; after-tax union dues, a tool loan
# repaid up to its balance, and the direct deposit (its account wages payable, as the deduction form
# keeps it for a direct deposit; the deposits are paid from the direct-deposit cash account).
PRDED DedNumber=1 | Description=401(k) Retirement | Abbreviation=401K | GLAccount=2200 | Type=Percent of Gross | Limit=24500 | LimitBase=Deduction | ExemptFedTax=1 | ExemptStateTax=1 | EmployerMatch=1 | MatchPercent=50 | MatchLimit=6 | MatchLimitBase=0 | MatchGLAccount=2201 | Box12Code=D
# The health plan is a cafeteria plan (section 125): out of the federal, FICA and state wages, but in
# Louisville Metro's occupational license tax, which is on compensation including such deductions
# (KRS 67.750(2)).
PRDED DedNumber=2 | Description=Health Insurance | Abbreviation=MED | GLAccount=2210 | Type=Flat Amount | ExemptFedTax=1 | ExemptSS=1 | ExemptMC=1 | ExemptFedUnemp=1 | ExemptStateTax=1 | ExemptStateUnemp=1 | Section125=1
PRDED DedNumber=3 | Description=Health Savings Account | Abbreviation=HSA | GLAccount=2220 | Type=Flat Amount | Limit=4400 | LimitBase=Deduction | ExemptFedTax=1 | ExemptSS=1 | ExemptMC=1 | ExemptFedUnemp=1 | ExemptStateTax=1 | ExemptStateUnemp=1 | Section125=1 | Box12Code=W
PRDED DedNumber=4 | Description=Union Dues | Abbreviation=DUES | GLAccount=2230 | Type=Amount per Hour
PRDED DedNumber=5 | Description=Tool Loan | Abbreviation=TOOLS | GLAccount=1300 | Type=Flat Amount
PRDED DedNumber=9 | Description=Direct Deposit | Abbreviation=DD | GLAccount=2190 | Type=Percent of Net | DirectDeposit=1

# The unions: carpenters (wage tables 101 journeyman, 102 apprentice) and electricians (201
# journeyman, 202 apprentice). The tables' rates are the employees' own, so the line rules keep them.
# Fringes: employer-paid health and welfare, pension, annuity (percent of gross), training (at most 40
# hours a week) and vacation (taxable: paid through the check and withheld again for its fund, a "*"
# deduction on the stub); the employee's working dues (percent of gross, at most $35.00 a week)
# withheld through deduction 6.
PRDED DedNumber=6 | Description=Working Dues | Abbreviation=WDUES | GLAccount=2230 | Type=Flat Amount
PRFRINGE FringeID=1 | PaidBy=Employer | Description=Health and Welfare | Abbreviation=H&W | Account=2300 | CheckStub=1
PRFRINGE FringeID=2 | PaidBy=Employer | Description=Pension | Abbreviation=PENS | Account=2300 | CheckStub=1
PRFRINGE FringeID=3 | PaidBy=Employer | Description=Annuity | Abbreviation=ANNU | Account=2300 | CheckStub=1
PRFRINGE FringeID=4 | PaidBy=Employer | Description=Training Fund | Abbreviation=TRNG | Account=2300 | WeeklyHourLimit=40
PRFRINGE FringeID=5 | PaidBy=Employer | PaidToEmployee=1 | Taxable=1 | Description=Vacation Pay | Abbreviation=VAC | Account=2300 | CheckStub=1
PRFRINGE FringeID=6 | PaidBy=Employee | Description=Working Dues | Abbreviation=WDUES | Account=2230 | DedNumber=6 | CheckStub=1 | WeeklyDollarLimit=35
PRUNHD UnionID=1 | Description=Carpenters Local 2217 | Address1=410 Union Hall Drive | City=Louisville | State=KY | Zip=40213 | Phone=(502) 555-0141 | Contact=Business Agent
PRUNHD UnionID=2 | Description=Electrical Workers Local 1390 | Address1=88 Circuit Court | City=Louisville | State=KY | Zip=40218 | Phone=(502) 555-0177 | Contact=Business Manager
PRUNTABL UnionID=1 | TableID=101 | Description=Journeyman Carpenter | RegularRate=33.25 | OvertimeRate=49.875 | PremiumRate=66.5
PRUNTABL UnionID=1 | TableID=102 | Description=Apprentice Carpenter | RegularRate=21.5 | OvertimeRate=32.25 | PremiumRate=43
PRUNTABL UnionID=2 | TableID=201 | Description=Inside Wireman | RegularRate=38.9 | OvertimeRate=58.35 | PremiumRate=77.8
PRUNTABL UnionID=2 | TableID=202 | Description=Apprentice Wireman | RegularRate=24.75 | OvertimeRate=37.125 | PremiumRate=49.5
PRUNDET TableID=101 | FringeID=1 | Type=W | Rate=8.45 | OvertimeRate=8.45 | PaidBy=Employer
PRUNDET TableID=101 | FringeID=2 | Type=W | Rate=6.10 | OvertimeRate=9.15 | PaidBy=Employer
PRUNDET TableID=101 | FringeID=3 | Type=P | Rate=4 | PaidBy=Employer
PRUNDET TableID=101 | FringeID=4 | Type=W | Rate=0.55 | OvertimeRate=0.55 | PaidBy=Employer | WeeklyHourLimit=40
PRUNDET TableID=101 | FringeID=5 | Type=W | Rate=1.75 | OvertimeRate=1.75 | PaidBy=Employer | PaidToEmployee=1 | Taxable=1
PRUNDET TableID=101 | FringeID=6 | Type=P | Rate=2.5 | PaidBy=Employee | DedNumber=6 | WeeklyDollarLimit=35
PRUNDET TableID=102 | FringeID=1 | Type=W | Rate=8.45 | OvertimeRate=8.45 | PaidBy=Employer
PRUNDET TableID=102 | FringeID=2 | Type=W | Rate=3.05 | OvertimeRate=4.575 | PaidBy=Employer
PRUNDET TableID=102 | FringeID=4 | Type=W | Rate=0.55 | OvertimeRate=0.55 | PaidBy=Employer | WeeklyHourLimit=40
PRUNDET TableID=102 | FringeID=6 | Type=P | Rate=2.5 | PaidBy=Employee | DedNumber=6 | WeeklyDollarLimit=35
PRUNDET TableID=201 | FringeID=1 | Type=H | Rate=9.20 | PaidBy=Employer
PRUNDET TableID=201 | FringeID=2 | Type=W | Rate=7.80 | OvertimeRate=11.70 | PaidBy=Employer
PRUNDET TableID=201 | FringeID=3 | Type=P | Rate=3 | PaidBy=Employer
PRUNDET TableID=201 | FringeID=5 | Type=W | Rate=2.00 | OvertimeRate=2.00 | PaidBy=Employer | PaidToEmployee=1 | Taxable=1
PRUNDET TableID=201 | FringeID=6 | Type=P | Rate=3 | PaidBy=Employee | DedNumber=6 | WeeklyDollarLimit=35
PRUNDET TableID=202 | FringeID=1 | Type=H | Rate=9.20 | PaidBy=Employer
PRUNDET TableID=202 | FringeID=2 | Type=W | Rate=3.90 | OvertimeRate=5.85 | PaidBy=Employer
PRUNDET TableID=202 | FringeID=6 | Type=P | Rate=3 | PaidBy=Employee | DedNumber=6 | WeeklyDollarLimit=35

# Certified payroll crafts with their prevailing rates, and the jobs (two certified, all three in Louisville
# Metro: their locality is the non-resident rate) with the labour cost
# code their time is charged to.
PRCERT CertifiedID=CARP | Description=Carpenter | RegularRate=31.85 | OvertimeRate=47.78
PRCERT CertifiedID=ELEC | Description=Electrician | RegularRate=36.40 | OvertimeRate=54.60
PRCERT CertifiedID=LAB | Description=Laborer Group 1 | RegularRate=24.10 | OvertimeRate=36.15
JCHEADER JobID=2601 | Locality1=LOUNR | JobName=Federal Courthouse Annex | Active=1 | Certified=1 | TaxState=KY | UnempState=KY | WCState=KY | LBState=KY | Address1=601 West Broadway | City=Louisville | State=KY | Zip=40202 | ContractNo=GS-04P-26-LLC-0012 | WageDecisionNo=KY20260001 | SubmitterName=Ruth Calloway | SubmitterTitle=Payroll Manager | PayrollNumber=12 | FringePlans=1 | AuthorityAddress1=General Services Administration
JCHEADER JobID=2602 | Locality1=LOUNR | JobName=VA Clinic Renovation | Active=1 | Certified=1 | TaxState=KY | UnempState=KY | WCState=KY | LBState=KY | Address1=800 Zorn Avenue | City=Louisville | State=KY | Zip=40206 | ContractNo=VA-249-26-C-0077 | WageDecisionNo=KY20260001 | SubmitterName=Ruth Calloway | SubmitterTitle=Payroll Manager | PayrollNumber=7 | FringePlans=1
JCHEADER JobID=2603 | Locality1=LOUNR | JobName=Riverside Office Park | Active=1 | Certified=0 | TaxState=KY | UnempState=KY | WCState=KY | LBState=KY
JCCOST RecordID=2601      00100     L | JobID=2601 | CostCode=00100L | Description=Field labor
JCCOST RecordID=2602      00100     L | JobID=2602 | CostCode=00100L | Description=Field labor
# The exception lines of the courthouse job's statements of compliance.
JCEXCEPT RecordID=1 | JobID=2601 | Craft=Carpenter Apprentice | Explanation=Registered program, 60% rate
JCEXCEPT RecordID=2 | JobID=2601 | Craft=Electrician Helper | Explanation=Approved by the officer
JCCOST RecordID=2603      00100     L | JobID=2603 | CostCode=00100L | Description=Field labor

# Ledger accounts and the payables the setup names.
GLMASTER Account=1000 | Description=Cash - Payroll Checking | NextCheckNumber=10001
GLMASTER Account=1010 | Description=Cash - Direct Deposit | NextCheckNumber=1 | NextVoucherNumber=5001
GLBANK Account=1000 | CheckFormat=Default | BankName=River City Bank | City=Louisville | State=KY | Zip=40202 | Routing=083000108 | AccountNumber=4417002210
GLBANK Account=1010 | CheckFormat=Default | BankName=River City Bank | City=Louisville | State=KY | Zip=40202 | Routing=083000108 | AccountNumber=4417002228
GLMASTER Account=1300 | Description=Employee Advances
GLMASTER Account=2100 | Description=Federal Withholding Payable
GLMASTER Account=2110 | Description=Social Security Payable
GLMASTER Account=2120 | Description=Medicare Payable
GLMASTER Account=2130 | Description=FUTA Payable
GLMASTER Account=2140 | Description=KY Withholding Payable
GLMASTER Account=2141 | Description=MA Withholding Payable
GLMASTER Account=2142 | Description=OK Withholding Payable
GLMASTER Account=2150 | Description=KY Unemployment Payable
GLMASTER Account=2151 | Description=FL Reemployment Tax Payable
GLMASTER Account=2152 | Description=MA Unemployment Payable
GLMASTER Account=2153 | Description=OK Unemployment Payable
GLMASTER Account=2160 | Description=Workers Compensation Payable
GLMASTER Account=2170 | Description=Liability Insurance Payable
GLMASTER Account=2180 | Description=Local Tax Payable
GLMASTER Account=2190 | Description=Wages Payable
GLMASTER Account=2200 | Description=401(k) Payable
GLMASTER Account=2201 | Description=401(k) Match Payable
GLMASTER Account=2210 | Description=Health Insurance Payable
GLMASTER Account=2220 | Description=HSA Payable
GLMASTER Account=2230 | Description=Union Dues Payable
GLMASTER Account=2300 | Description=Union Fringes Payable
GLMASTER Account=5000 | Description=Field Labor
GLMASTER Account=5100 | Description=Office Salaries
GLMASTER Account=5200 | Description=Job Labor Costs
GLMASTER Account=6100 | Description=Payroll Tax Expense
GLMASTER Account=6110 | Description=Workers Compensation Expense
GLMASTER Account=6120 | Description=Liability Insurance Expense
GLMASTER Account=6130 | Description=401(k) Match Expense
GLMASTER Account=6140 | Description=Union Fringe Expense
GLMASTER Account=9999 | Description=Missing Accounts
APVENDOR VendorID=1 | Name=Internal Revenue Service
APVENDOR VendorID=2 | Name=Kentucky Department of Revenue
APBATCH BatchID=1 | Description=Payroll Taxes
)";
}

}  // namespace cvnpr
