// The health coverage reporting window of "cvnpr$cvnprforms" (UpdateHealthCoverageReporting): the
// employer type, the tagged employee list and the tabs of Forms 1095-B, 1094-B, 1095-C and 1094-C.
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprforms_health_window, "cvnpr$cvnprforms", R"TPL(
window HEALTH$WINDOW "Health Coverage Reporting" at(0,0,640,352) font("Segoe UI",9) icon("PR.ICO") alrt(F7) help("UpdateHealthCoverageReporting")
  option "" at(4,2,196,30) use(?LOC:ALE)
    radio "Small Employer (Fewer than 50 full time employees)" at(8,6,190,10) use(?AleSmall) value("0")
    radio "Applicable Large Employer (50 or more full time employees)" at(8,18,190,10) use(?AleLarge) value("1")
  end
  list at(4,34,196,200) use(?EmployeeList) vscroll iconlist("~Checkoff.ico","~Checkon.ico") format("12C|I@s1@28R(2)|M~ID~@n_6b@150L(2)|M*~Employee Name~@s40@") alrt(Space)
  check "Show Inactive" at(4,238,70,10) use(?LOC:INCLUDEINACTIVE) values("1","0")
  check "Show Terminated" at(80,238,80,10) use(?LOC:INCLUDETERMINATED) values("1","0")
  button "Tag/Untag" at(4,252,60,14) use(?TagUntag)
  button "Tag &All" at(68,252,60,14) use(?TagAll)
  button "&Untag All" at(132,252,60,14) use(?UntagAll)
  prompt "Reporting Year" at(4,272,56,10)
  spin @n_4 at(62,272,40,10) use(?MOD:REPORTYEAR) range(2015,2099) step(1)
  check "Show employees not employed this year" at(4,286,196,10) use(?LOC:INCLUDEUNPAID) values("1","0")
  check "Mask Social Security Number on Printed Forms" at(4,300,196,10) use(?MOD:MASKSSN) values("1","0")
  button "&Print Forms" at(4,330,64,16) use(?PrintForms)
  button "&OK" at(520,334,54,16) use(?OK) default
  button "&Help" at(580,334,54,16) use(?Help)
  sheet at(204,4,432,326) use(?Sheet)
    tab "Form 1095-B" use(?Tab1095B)
      prompt "Part I  Responsible Individual" at(210,22,200,10) font("Segoe UI",8,0,700)
      prompt "1 Name of responsible individual" at(210,32,150,8) font("Segoe UI",7)
      entry @s50 at(210,40,150,10) use(?PRE:FullName) readonly skip
      prompt "2 SSN" at(364,32,60,8) font("Segoe UI",7)
      entry @p###-##-####p at(364,40,60,10) use(?PRE:SSN) readonly skip
      prompt "3 Date of birth" at(428,32,50,8) font("Segoe UI",7)
      entry @d2b at(428,40,50,10) use(?PRE:BirthDate) readonly skip
      prompt "4 Street address" at(482,32,148,8) font("Segoe UI",7)
      entry @s100 at(482,40,148,10) use(?LOC:EMPADDRESS) readonly skip
      prompt "5 City or town" at(210,52,100,8) font("Segoe UI",7)
      entry @s30 at(210,60,100,10) use(?PRE:City) readonly skip
      prompt "6 State" at(314,52,24,8) font("Segoe UI",7)
      entry @s2 at(314,60,24,10) use(?PRE:State) readonly skip
      prompt "7 Country and ZIP" at(342,52,90,8) font("Segoe UI",7)
      entry @s30 at(342,60,90,10) use(?LOC:EMPCOUNTRYZIP) readonly skip
      prompt "8 Origin of the policy" at(436,52,90,8) font("Segoe UI",7)
      droplist at(436,60,194,10) use(?PRE:PolicyOrigin) from(" |# |A  Small Business Health Options Program (SHOP).|#A|B  Employer-sponsored coverage.|#B|C  Government-sponsored program.|#C|D  Individual market insurance.|#D|E  Multiemployer plan.|#E|F  Miscellaneous minimum essential coverage.|#F")
      prompt "9 SHOP Marketplace identifier, if applicable" at(210,72,200,8) font("Segoe UI",7)
      group "Part II  Employer Sponsored Coverage" at(208,82,424,42) use(?PartIIGroup)
      prompt "10 Employer name" at(212,92,130,8) font("Segoe UI",7)
      entry @s40 at(212,100,130,10) use(?SYS:CompanyName) readonly skip
      prompt "11 EIN" at(346,92,60,8) font("Segoe UI",7)
      entry @s12 at(346,100,60,10) use(?SYS:FedTaxID) readonly skip
      prompt "12 Street address" at(410,92,120,8) font("Segoe UI",7)
      entry @s100 at(410,100,120,10) use(?LOC:COMPADDRESS) readonly skip
      prompt "13 City" at(534,92,50,8) font("Segoe UI",7)
      entry @s20 at(534,100,50,10) use(?SYS:City) readonly skip
      prompt "14 State" at(588,92,16,8) font("Segoe UI",7)
      entry @s2 at(588,100,16,10) use(?SYS:State) readonly skip
      prompt "15 ZIP" at(606,92,24,8) font("Segoe UI",7)
      entry @s30 at(606,100,24,10) use(?LOC:COMPCOUNTRYZIP) readonly skip
      end
      prompt "Part III  Issuer or Other Coverage Provider" at(210,128,200,10) font("Segoe UI",8,0,700)
      prompt "16 Name" at(210,138,150,8) font("Segoe UI",7)
      entry @s50 at(210,146,150,10) use(?PRIN:ProviderName) readonly skip
      button "..." at(362,146,14,10) use(?PickProvider) tip("Choose the coverage provider")
      prompt "17 EIN" at(380,138,56,8) font("Segoe UI",7)
      entry @s10 at(380,146,56,10) use(?PRIN:ProviderEIN) readonly skip
      prompt "18 Telephone" at(440,138,60,8) font("Segoe UI",7)
      entry @s14 at(440,146,60,10) use(?PRIN:ProviderPhone) readonly skip
      prompt "19 Street address" at(504,138,126,8) font("Segoe UI",7)
      entry @s60 at(504,146,126,10) use(?PRIN:ProviderAddress) readonly skip
      prompt "20 City" at(210,158,90,8) font("Segoe UI",7)
      entry @s30 at(210,166,90,10) use(?PRIN:ProviderCity) readonly skip
      prompt "21 State" at(304,158,24,8) font("Segoe UI",7)
      entry @s2 at(304,166,24,10) use(?PRIN:ProviderState) readonly skip
      prompt "22 Country" at(332,158,70,8) font("Segoe UI",7)
      entry @s30 at(332,166,70,10) use(?PRIN:ProviderCountry) readonly skip
      prompt "ZIP" at(406,158,50,8) font("Segoe UI",7)
      entry @s10 at(406,166,50,10) use(?PRIN:ProviderZip) readonly skip
      prompt "Part IV  Covered Individuals" at(210,180,200,10) font("Segoe UI",8,0,700)
      list at(210,192,420,110) use(?CoveredListB) vscroll format("[100L(2)|M~Name of covered individual~@s40@52L(2)|M~SSN~@s11@44L(2)|M~Birth Date~@d2b@]|M~~[24C|M~12 months~@s1@]|M~Covered all~[14C|M~Jan~@s1@14C|M~Feb~@s1@14C|M~Mar~@s1@14C|M~Apr~@s1@14C|M~May~@s1@14C|M~Jun~@s1@14C|M~Jul~@s1@14C|M~Aug~@s1@14C|M~Sep~@s1@14C|M~Oct~@s1@14C|M~Nov~@s1@14C|M~Dec~@s1@]|M~Months of coverage~") alrt(MouseLeft2)
      button "Change" at(210,306,50,14) use(?ChangeB)
      button "Apply to All Employees && Dependents" at(264,306,130,14) use(?ApplyDependentsB)
      button "Apply to All Employees" at(398,306,90,14) use(?ApplyAllB)
    end
    tab "Form 1094-B" use(?Tab1094B)
      prompt "1 Filer's name" at(210,24,200,8) font("Segoe UI",7)
      entry @s40 at(210,32,200,10) use(?SYS:CompanyName:2) readonly skip
      prompt "2 EIN" at(414,24,80,8) font("Segoe UI",7)
      entry @s12 at(414,32,80,10) use(?SYS:FedTaxID:2) readonly skip
      prompt "3 Name of person to contact" at(210,44,200,8) font("Segoe UI",7)
      entry @s30 at(210,52,200,10) use(?PRIN:InsuranceContact:B)
      prompt "4 Contact telephone number" at(414,44,80,8) font("Segoe UI",7)
      entry @s20 at(414,52,80,10) use(?SYS:Phone) readonly skip
      prompt "5 Street address" at(210,64,284,8) font("Segoe UI",7)
      entry @s100 at(210,72,284,10) use(?LOC:COMPADDRESS:2) readonly skip
      prompt "6 City or town" at(210,84,120,8) font("Segoe UI",7)
      entry @s20 at(210,92,120,10) use(?SYS:City:2) readonly skip
      prompt "7 State" at(334,84,30,8) font("Segoe UI",7)
      entry @s2 at(334,92,30,10) use(?SYS:State:2) readonly skip
      prompt "8 Country and ZIP" at(368,84,126,8) font("Segoe UI",7)
      entry @s30 at(368,92,126,10) use(?LOC:COMPCOUNTRYZIP:2) readonly skip
      prompt "9 Total number of Forms 1095-B submitted with this transmittal" at(210,108,300,10)
      prompt "Under penalties of perjury, I declare that I have examined this return and accompanying documents, and to the best of my knowledge and belief, they are true, correct, and complete." at(210,124,400,20)
    end
    tab "Form 1095-C" use(?Tab1095C)
      prompt "Part I  Employee" at(210,22,200,10) font("Segoe UI",8,0,700)
      prompt "1 Name of employee" at(210,32,130,8) font("Segoe UI",7)
      entry @s50 at(210,40,130,10) use(?PRE:FullName:C) readonly skip
      prompt "2 SSN" at(344,32,56,8) font("Segoe UI",7)
      entry @p###-##-####p at(344,40,56,10) use(?PRE:SSN:C) readonly skip
      prompt "3 Street address" at(210,52,130,8) font("Segoe UI",7)
      entry @s100 at(210,60,130,10) use(?LOC:EMPADDRESS:C) readonly skip
      prompt "4 City" at(344,52,56,8) font("Segoe UI",7)
      entry @s30 at(344,60,56,10) use(?PRE:City:C) readonly skip
      prompt "5 State" at(210,72,30,8) font("Segoe UI",7)
      entry @s2 at(210,80,30,10) use(?PRE:State:C) readonly skip
      prompt "6 Country and ZIP" at(244,72,96,8) font("Segoe UI",7)
      entry @s30 at(244,80,96,10) use(?LOC:EMPCOUNTRYZIP:C) readonly skip
      prompt "Applicable Large Employer Member (Employer)" at(420,22,200,10) font("Segoe UI",8,0,700)
      prompt "7 Name of employer" at(420,32,130,8) font("Segoe UI",7)
      entry @s40 at(420,40,130,10) use(?SYS:CompanyName:C) readonly skip
      prompt "8 EIN" at(554,32,76,8) font("Segoe UI",7)
      entry @s12 at(554,40,76,10) use(?SYS:FedTaxID:C) readonly skip
      prompt "9 Street address" at(420,52,130,8) font("Segoe UI",7)
      entry @s100 at(420,60,130,10) use(?LOC:COMPADDRESS:C) readonly skip
      prompt "10 Contact telephone" at(554,52,76,8) font("Segoe UI",7)
      entry @s20 at(554,60,76,10) use(?SYS:Phone:C) readonly skip
      prompt "11 City" at(420,72,70,8) font("Segoe UI",7)
      entry @s20 at(420,80,70,10) use(?SYS:City:C) readonly skip
      prompt "12 State" at(494,72,30,8) font("Segoe UI",7)
      entry @s2 at(494,80,30,10) use(?SYS:State:C) readonly skip
      prompt "13 Country and ZIP" at(528,72,102,8) font("Segoe UI",7)
      entry @s30 at(528,80,102,10) use(?LOC:COMPCOUNTRYZIP:C) readonly skip
      prompt "Part II  Employee Offer and Coverage" at(210,94,200,10) font("Segoe UI",8,0,700)
      prompt "12 Months" at(290,104,40,8) font("Segoe UI",7)
      prompt "Jan" at(334,104,22,8) font("Segoe UI",7)
      prompt "Feb" at(358,104,22,8) font("Segoe UI",7)
      prompt "Mar" at(382,104,22,8) font("Segoe UI",7)
      prompt "Apr" at(406,104,22,8) font("Segoe UI",7)
      prompt "May" at(430,104,22,8) font("Segoe UI",7)
      prompt "Jun" at(454,104,22,8) font("Segoe UI",7)
      prompt "Jul" at(478,104,22,8) font("Segoe UI",7)
      prompt "Aug" at(502,104,22,8) font("Segoe UI",7)
      prompt "Sep" at(526,104,22,8) font("Segoe UI",7)
      prompt "Oct" at(550,104,22,8) font("Segoe UI",7)
      prompt "Nov" at(574,104,22,8) font("Segoe UI",7)
      prompt "Dec" at(598,104,22,8) font("Segoe UI",7)
      button "14 Offer of Coverage" at(210,114,76,12) use(?Line14Caption) flat skip
      droplist at(290,114,40,10) use(?LOC:SERIES1ALL)
      group "" at(332,112,294,14) use(?Series1Group)
        droplist at(334,114,22,10) use(?LOC:SERIES1JAN)
        droplist at(358,114,22,10) use(?LOC:SERIES1FEB)
        droplist at(382,114,22,10) use(?LOC:SERIES1MAR)
        droplist at(406,114,22,10) use(?LOC:SERIES1APR)
        droplist at(430,114,22,10) use(?LOC:SERIES1MAY)
        droplist at(454,114,22,10) use(?LOC:SERIES1JUN)
        droplist at(478,114,22,10) use(?LOC:SERIES1JUL)
        droplist at(502,114,22,10) use(?LOC:SERIES1AUG)
        droplist at(526,114,22,10) use(?LOC:SERIES1SEP)
        droplist at(550,114,22,10) use(?LOC:SERIES1OCT)
        droplist at(574,114,22,10) use(?LOC:SERIES1NOV)
        droplist at(598,114,22,10) use(?LOC:SERIES1DEC)
      end
      button "15 Employee Share" at(210,130,76,12) use(?Line15Caption) flat skip
      entry @n-21.2 at(290,130,40,10) use(?PRE:LowPremiumAll)
      entry @n-21.2 at(334,130,22,10) use(?PRE:LowPremiumJan)
      entry @n-21.2 at(358,130,22,10) use(?PRE:LowPremiumFeb)
      entry @n-21.2 at(382,130,22,10) use(?PRE:LowPremiumMar)
      entry @n-21.2 at(406,130,22,10) use(?PRE:LowPremiumApr)
      entry @n-21.2 at(430,130,22,10) use(?PRE:LowPremiumMay)
      entry @n-21.2 at(454,130,22,10) use(?PRE:LowPremiumJun)
      entry @n-21.2 at(478,130,22,10) use(?PRE:LowPremiumJul)
      entry @n-21.2 at(502,130,22,10) use(?PRE:LowPremiumAug)
      entry @n-21.2 at(526,130,22,10) use(?PRE:LowPremiumSep)
      entry @n-21.2 at(550,130,22,10) use(?PRE:LowPremiumOct)
      entry @n-21.2 at(574,130,22,10) use(?PRE:LowPremiumNov)
      entry @n-21.2 at(598,130,22,10) use(?PRE:LowPremiumDec)
      button "16 Safe Harbor" at(210,146,76,12) use(?Line16Caption) flat skip
      droplist at(290,146,40,10) use(?LOC:SERIES2ALL)
      group "" at(332,144,294,14) use(?Series2Group)
        droplist at(334,146,22,10) use(?LOC:SERIES2JAN)
        droplist at(358,146,22,10) use(?LOC:SERIES2FEB)
        droplist at(382,146,22,10) use(?LOC:SERIES2MAR)
        droplist at(406,146,22,10) use(?LOC:SERIES2APR)
        droplist at(430,146,22,10) use(?LOC:SERIES2MAY)
        droplist at(454,146,22,10) use(?LOC:SERIES2JUN)
        droplist at(478,146,22,10) use(?LOC:SERIES2JUL)
        droplist at(502,146,22,10) use(?LOC:SERIES2AUG)
        droplist at(526,146,22,10) use(?LOC:SERIES2SEP)
        droplist at(550,146,22,10) use(?LOC:SERIES2OCT)
        droplist at(574,146,22,10) use(?LOC:SERIES2NOV)
        droplist at(598,146,22,10) use(?LOC:SERIES2DEC)
      end
      prompt "Part III  Covered Individuals" at(210,166,200,10) font("Segoe UI",8,0,700)
      check "If Employer provided self-insured coverage, check the box and enter the information for each covered individual." at(210,178,420,10) use(?PRE:SelfInsuredCoverage) values("1","0")
      list at(210,192,420,110) use(?CoveredListC) vscroll format("[100L(2)|M~Name of covered individual~@s40@52L(2)|M~SSN~@s11@44L(2)|M~Birth Date~@d2b@]|M~~[24C|M~12 months~@s1@]|M~Covered all~[14C|M~Jan~@s1@14C|M~Feb~@s1@14C|M~Mar~@s1@14C|M~Apr~@s1@14C|M~May~@s1@14C|M~Jun~@s1@14C|M~Jul~@s1@14C|M~Aug~@s1@14C|M~Sep~@s1@14C|M~Oct~@s1@14C|M~Nov~@s1@14C|M~Dec~@s1@]|M~Months of coverage~") alrt(MouseLeft2)
      button "Change" at(210,306,50,14) use(?ChangeC)
      button "Apply to All Employees && Dependents" at(264,306,130,14) use(?ApplyDependentsC)
      button "Apply to All Employees" at(398,306,90,14) use(?ApplyAllC)
    end
    tab "Form 1094-C" use(?Tab1094C)
      prompt "Part I  Applicable Large Employer Member (ALE Member)" at(210,22,300,10) font("Segoe UI",8,0,700)
      prompt "1 Name of ALE Member (Employer)" at(210,32,200,8) font("Segoe UI",7)
      entry @s40 at(210,40,200,10) use(?SYS:CompanyName:C4) readonly skip
      prompt "2 EIN" at(414,32,80,8) font("Segoe UI",7)
      entry @s12 at(414,40,80,10) use(?SYS:FedTaxID:C4) readonly skip
      prompt "3 Street address" at(210,52,284,8) font("Segoe UI",7)
      entry @s100 at(210,60,284,10) use(?LOC:COMPADDRESS:C4) readonly skip
      prompt "4 City or town" at(210,72,120,8) font("Segoe UI",7)
      entry @s20 at(210,80,120,10) use(?SYS:City:C4) readonly skip
      prompt "5 State" at(334,72,30,8) font("Segoe UI",7)
      entry @s2 at(334,80,30,10) use(?SYS:State:C4) readonly skip
      prompt "6 Country and ZIP" at(368,72,126,8) font("Segoe UI",7)
      entry @s30 at(368,80,126,10) use(?LOC:COMPCOUNTRYZIP:C4) readonly skip
      prompt "7 Name of person to contact" at(210,92,200,8) font("Segoe UI",7)
      entry @s30 at(210,100,200,10) use(?PRIN:InsuranceContact)
      prompt "8 Contact telephone number" at(414,92,80,8) font("Segoe UI",7)
      entry @s20 at(414,100,80,10) use(?SYS:Phone:C4) readonly skip
      prompt "9 Name of Designated Government Entity (only if applicable)" at(210,112,200,8) font("Segoe UI",7)
      entry @s50 at(210,120,200,10) use(?PRIN:DGEName)
      prompt "10 EIN" at(414,112,80,8) font("Segoe UI",7)
      entry @s10 at(414,120,80,10) use(?PRIN:DGEEIN)
      prompt "11 Street address" at(210,132,284,8) font("Segoe UI",7)
      entry @s60 at(210,140,284,10) use(?PRIN:DGEAddress)
      prompt "12 City or town" at(210,152,120,8) font("Segoe UI",7)
      entry @s30 at(210,160,120,10) use(?PRIN:DGECity)
      prompt "13 State" at(334,152,30,8) font("Segoe UI",7)
      entry @s2 at(334,160,30,10) use(?PRIN:DGEState)
      prompt "14 Country" at(368,152,70,8) font("Segoe UI",7)
      entry @s20 at(368,160,70,10) use(?PRIN:DGECountry)
      prompt "ZIP" at(442,152,52,8) font("Segoe UI",7)
      entry @s10 at(442,160,52,10) use(?PRIN:DGEZip)
      prompt "15 Name of person to contact" at(210,172,200,8) font("Segoe UI",7)
      entry @s30 at(210,180,200,10) use(?PRIN:DGEContact)
      prompt "16 Contact telephone number" at(414,172,80,8) font("Segoe UI",7)
      entry @s14 at(414,180,80,10) use(?PRIN:DGEPhone)
      prompt "Part II  ALE Member Information" at(210,194,300,10) font("Segoe UI",8,0,700)
      prompt "18 Total number of Forms 1095-C submitted with this transmittal" at(210,206,260,10)
      string @n6 at(480,206,40,10) use(?MOD:NUMBEROFFORMS)
      check "19 Is this the authoritative transmittal for this ALE Member?" at(210,220,300,10) use(?PRIN:AuthoritativeTransmittal) values("1","0")
      prompt "20 Total number of Forms 1095-C filed by and/or on behalf of ALE Member" at(210,234,260,10)
      entry @n6 at(480,234,40,10) use(?PRIN:TotalAleForms)
      option "21 Is ALE Member a member of an Aggregated ALE Group? (If No, do not complete Part IV.)" at(208,248,420,22) use(?PRIN:AggregatedGroup)
        radio "Yes" at(214,258,40,10) use(?AggregatedYes) value("1")
        radio "No" at(260,258,40,10) use(?AggregatedNo) value("0")
      end
      prompt "22 Certifications of Eligibility (select all that apply):" at(210,274,300,10)
      check "A. Qualifying Offer Method" at(210,286,190,10) use(?PRIN:CertificationOfEligibilityA) values("1","0")
      check "B. Qualifying Offer Method Transition Relief" at(410,286,190,10) use(?PRIN:CertificationOfEligibilityB) values("1","0")
      check "C. Section 4980H Transition Relief" at(210,298,190,10) use(?PRIN:CertificationOfEligibilityC) values("1","0")
      check "D. 98% Offer Method" at(410,298,190,10) use(?PRIN:CertificationOfEligibilityD) values("1","0")
    end
    tab "Form 1094-C (Cont.)" use(?Tab1094CMonthly)
      prompt "Part III  ALE Member Information - Monthly" at(210,22,300,10) font("Segoe UI",8,0,700)
      prompt "(a) Minimum Essential Coverage Offer Indicator" at(290,34,70,20) font("Segoe UI",7)
      prompt "(b) Full-Time Employee Count for ALE Member" at(364,34,70,20) font("Segoe UI",7)
      prompt "(c) Total Employee Count for ALE Member" at(438,34,70,20) font("Segoe UI",7)
      prompt "(d) Aggregated Group Indicator" at(512,34,54,20) font("Segoe UI",7)
      prompt "(e) Section 4980H Transition Relief Indicator" at(568,34,64,20) font("Segoe UI",7)
      prompt "23 All 12 Months" at(210,58,76,10)
      check "" at(318,58,12,10) use(?LOC:MINIMUMOFFER_13) values("1","0")
      entry @n_6b at(438,58,50,10) use(?PRIN:FullTimeCountAll)
      check "" at(532,58,12,10) use(?LOC:AGGREGATEDINDICATOR_13) values("1","0")
      entry @s1 at(590,58,14,10) use(?LOC:TRANSITIONRELIEFINDICATOR_13) upper
      prompt "24 January" at(210,76,76,10)
      check "" at(318,76,12,10) use(?LOC:MINIMUMOFFER_1) values("1","0")
      entry @n_6b at(364,76,50,10) use(?PRIN:FullTimeCountJan)
      entry @n_6b at(438,76,50,10) use(?PRIN:EmployeeCountJan)
      check "" at(532,76,12,10) use(?LOC:AGGREGATEDINDICATOR_1) values("1","0")
      entry @s1 at(590,76,14,10) use(?LOC:TRANSITIONRELIEFINDICATOR_1) upper
      prompt "25 February" at(210,94,76,10)
      check "" at(318,94,12,10) use(?LOC:MINIMUMOFFER_2) values("1","0")
      entry @n_6b at(364,94,50,10) use(?PRIN:FullTimeCountFeb)
      entry @n_6b at(438,94,50,10) use(?PRIN:EmployeeCountFeb)
      check "" at(532,94,12,10) use(?LOC:AGGREGATEDINDICATOR_2) values("1","0")
      entry @s1 at(590,94,14,10) use(?LOC:TRANSITIONRELIEFINDICATOR_2) upper
      prompt "26 March" at(210,112,76,10)
      check "" at(318,112,12,10) use(?LOC:MINIMUMOFFER_3) values("1","0")
      entry @n_6b at(364,112,50,10) use(?PRIN:FullTimeCountMar)
      entry @n_6b at(438,112,50,10) use(?PRIN:EmployeeCountMar)
      check "" at(532,112,12,10) use(?LOC:AGGREGATEDINDICATOR_3) values("1","0")
      entry @s1 at(590,112,14,10) use(?LOC:TRANSITIONRELIEFINDICATOR_3) upper
      prompt "27 April" at(210,130,76,10)
      check "" at(318,130,12,10) use(?LOC:MINIMUMOFFER_4) values("1","0")
      entry @n_6b at(364,130,50,10) use(?PRIN:FullTimeCountApr)
      entry @n_6b at(438,130,50,10) use(?PRIN:EmployeeCountApr)
      check "" at(532,130,12,10) use(?LOC:AGGREGATEDINDICATOR_4) values("1","0")
      entry @s1 at(590,130,14,10) use(?LOC:TRANSITIONRELIEFINDICATOR_4) upper
      prompt "28 May" at(210,148,76,10)
      check "" at(318,148,12,10) use(?LOC:MINIMUMOFFER_5) values("1","0")
      entry @n_6b at(364,148,50,10) use(?PRIN:FullTimeCountMay)
      entry @n_6b at(438,148,50,10) use(?PRIN:EmployeeCountMay)
      check "" at(532,148,12,10) use(?LOC:AGGREGATEDINDICATOR_5) values("1","0")
      entry @s1 at(590,148,14,10) use(?LOC:TRANSITIONRELIEFINDICATOR_5) upper
      prompt "29 June" at(210,166,76,10)
      check "" at(318,166,12,10) use(?LOC:MINIMUMOFFER_6) values("1","0")
      entry @n_6b at(364,166,50,10) use(?PRIN:FullTimeCountJun)
      entry @n_6b at(438,166,50,10) use(?PRIN:EmployeeCountJun)
      check "" at(532,166,12,10) use(?LOC:AGGREGATEDINDICATOR_6) values("1","0")
      entry @s1 at(590,166,14,10) use(?LOC:TRANSITIONRELIEFINDICATOR_6) upper
      prompt "30 July" at(210,184,76,10)
      check "" at(318,184,12,10) use(?LOC:MINIMUMOFFER_7) values("1","0")
      entry @n_6b at(364,184,50,10) use(?PRIN:FullTimeCountJul)
      entry @n_6b at(438,184,50,10) use(?PRIN:EmployeeCountJul)
      check "" at(532,184,12,10) use(?LOC:AGGREGATEDINDICATOR_7) values("1","0")
      entry @s1 at(590,184,14,10) use(?LOC:TRANSITIONRELIEFINDICATOR_7) upper
      prompt "31 August" at(210,202,76,10)
      check "" at(318,202,12,10) use(?LOC:MINIMUMOFFER_8) values("1","0")
      entry @n_6b at(364,202,50,10) use(?PRIN:FullTimeCountAug)
      entry @n_6b at(438,202,50,10) use(?PRIN:EmployeeCountAug)
      check "" at(532,202,12,10) use(?LOC:AGGREGATEDINDICATOR_8) values("1","0")
      entry @s1 at(590,202,14,10) use(?LOC:TRANSITIONRELIEFINDICATOR_8) upper
      prompt "32 September" at(210,220,76,10)
      check "" at(318,220,12,10) use(?LOC:MINIMUMOFFER_9) values("1","0")
      entry @n_6b at(364,220,50,10) use(?PRIN:FullTimeCountSep)
      entry @n_6b at(438,220,50,10) use(?PRIN:EmployeeCountSep)
      check "" at(532,220,12,10) use(?LOC:AGGREGATEDINDICATOR_9) values("1","0")
      entry @s1 at(590,220,14,10) use(?LOC:TRANSITIONRELIEFINDICATOR_9) upper
      prompt "33 October" at(210,238,76,10)
      check "" at(318,238,12,10) use(?LOC:MINIMUMOFFER_10) values("1","0")
      entry @n_6b at(364,238,50,10) use(?PRIN:FullTimeCountOct)
      entry @n_6b at(438,238,50,10) use(?PRIN:EmployeeCountOct)
      check "" at(532,238,12,10) use(?LOC:AGGREGATEDINDICATOR_10) values("1","0")
      entry @s1 at(590,238,14,10) use(?LOC:TRANSITIONRELIEFINDICATOR_10) upper
      prompt "34 November" at(210,256,76,10)
      check "" at(318,256,12,10) use(?LOC:MINIMUMOFFER_11) values("1","0")
      entry @n_6b at(364,256,50,10) use(?PRIN:FullTimeCountNov)
      entry @n_6b at(438,256,50,10) use(?PRIN:EmployeeCountNov)
      check "" at(532,256,12,10) use(?LOC:AGGREGATEDINDICATOR_11) values("1","0")
      entry @s1 at(590,256,14,10) use(?LOC:TRANSITIONRELIEFINDICATOR_11) upper
      prompt "35 December" at(210,274,76,10)
      check "" at(318,274,12,10) use(?LOC:MINIMUMOFFER_12) values("1","0")
      entry @n_6b at(364,274,50,10) use(?PRIN:FullTimeCountDec)
      entry @n_6b at(438,274,50,10) use(?PRIN:EmployeeCountDec)
      check "" at(532,274,12,10) use(?LOC:AGGREGATEDINDICATOR_12) values("1","0")
      entry @s1 at(590,274,14,10) use(?LOC:TRANSITIONRELIEFINDICATOR_12) upper
    end
    tab "Form 1094-C (Cont.)" use(?Tab1094CMembers)
      prompt "Part IV  Other ALE Members of Aggregated ALE Group" at(210,22,300,10) font("Segoe UI",8,0,700)
      prompt "Enter the names and EINs of Other ALE Members of the Aggregated ALE Group (who were members at any time during the calendar year)." at(210,34,420,20)
      list at(210,56,420,230) use(?MemberList) vscroll format("300L(2)|M~Name~@s50@80L(2)|M~EIN~@s10@")
      button "&Insert" at(210,290,50,14) use(?InsertMember)
      button "&Change" at(264,290,50,14) use(?ChangeMember)
      button "&Delete" at(318,290,50,14) use(?DeleteMember)
    end
  end
end
)TPL")
