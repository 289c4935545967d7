// Windows of the health coverage forms of "cvnpr$cvnprforms": the coverage months of one covered
// individual (UpdateHealthCoverageDetail), the coverage providers (BrowsePRInsure, UpdatePRInsure) and
// the form of one other member of an aggregated group (UpdatePRALE).
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprforms_health, "cvnpr$cvnprforms", R"TPL(
# The months of coverage of one covered individual (UpdateHealthCoverageDetail).
window COVERAGEDETAIL$WINDOW "Coverage Detail" at(0,0,290,128) font("Segoe UI",9) icon("PR.ICO") alrt(F7) help("UpdateHealthCoverageDetail")
  prompt "Covered Individual:" at(8,8,70,10)
  string "" at(80,8,200,10) use(?MOD:COVEREDINDIVIDUAL)
  prompt "Health Care Coverage" at(8,26,80,10)
  droplist at(90,26,120,10) use(?MOD:COVERAGEDESCRIPTION) from("No coverage|Covered all 12 months|Covered part of year")
  group "Months of coverage" at(8,46,274,50) use(?MonthsGroup)
    check "Jan" at(14,62,40,10) use(?CIQ:JAN) values("X","")
    check "Feb" at(58,62,40,10) use(?CIQ:FEB) values("X","")
    check "Mar" at(102,62,40,10) use(?CIQ:MAR) values("X","")
    check "Apr" at(146,62,40,10) use(?CIQ:APR) values("X","")
    check "May" at(190,62,40,10) use(?CIQ:MAY) values("X","")
    check "Jun" at(234,62,40,10) use(?CIQ:JUN) values("X","")
    check "Jul" at(14,76,40,10) use(?CIQ:JUL) values("X","")
    check "Aug" at(58,76,40,10) use(?CIQ:AUG) values("X","")
    check "Sep" at(102,76,40,10) use(?CIQ:SEP) values("X","")
    check "Oct" at(146,76,40,10) use(?CIQ:OCT) values("X","")
    check "Nov" at(190,76,40,10) use(?CIQ:NOV) values("X","")
    check "Dec" at(234,76,40,10) use(?CIQ:DEC) values("X","")
  end
  button "&OK" at(178,104,50,16) use(?OK) default
  button "&Cancel" at(232,104,50,16) use(?Cancel)
end

# The coverage providers (BrowsePRInsure) and one provider (UpdatePRInsure).
window PRINSURE$QUICKWINDOW "Insurance Providers" at(0,0,280,200) font("Segoe UI",9) icon("PR.ICO") resize alrt(F7,Insert) help("BrowsePRInsure")
  list at(4,4,272,170) use(?List) vscroll format("260L(2)|M*~Provider Name~@s50@")
  button "&Insert" at(4,178,40,16) use(?Insert) tip("Insert a Record")
  button "&Change" at(46,178,40,16) use(?Change) tip("Change the Record")
  button "&Delete" at(88,178,40,16) use(?Delete) tip("Delete the Record")
  button "&Select" at(140,178,40,16) use(?Select)
  button "&Close" at(184,178,40,16) use(?Close) std(close) tip("Close Window")
  button "&Help" at(236,178,40,16) use(?Help) tip("See Help Window")
end
window PRINSURE$WINDOW "Form PRInsure" at(0,0,300,130) font("Segoe UI",9) icon("PR.ICO") alrt(F7,MouseRight) help("UpdatePRInsure")
  prompt "Name" at(6,8,60,10)
  entry @s50 at(70,8,220,10) use(?PRIN:ProviderName)
  prompt "EIN" at(6,22,60,10)
  entry @s10 at(70,22,60,10) use(?PRIN:ProviderEIN)
  prompt "Phone" at(6,36,60,10)
  entry @s14 at(70,36,70,10) use(?PRIN:ProviderPhone)
  prompt "Address" at(6,50,60,10)
  entry @s60 at(70,50,220,10) use(?PRIN:ProviderAddress)
  prompt "City State Zip" at(6,64,60,10)
  entry @s30 at(70,64,120,10) use(?PRIN:ProviderCity)
  entry @s2 at(194,64,20,10) use(?PRIN:ProviderState) upper
  entry @s10 at(218,64,72,10) use(?PRIN:ProviderZip)
  prompt "Country" at(6,78,60,10)
  entry @s30 at(70,78,120,10) use(?PRIN:ProviderCountry)
  button "&OK" at(132,106,50,16) use(?OK) default
  button "&Cancel" at(186,106,50,16) use(?Cancel)
  button "&Help" at(240,106,50,16) use(?Help)
end

# One other member of the aggregated group (UpdatePRALE).
window PRALE$WINDOW "Form PRALE" at(0,0,280,70) font("Segoe UI",9) icon("PR.ICO") alrt(F7,MouseRight) help("UpdatePRALE")
  prompt "Name" at(6,8,40,10)
  entry @s50 at(50,8,220,10) use(?PRA:Name)
  prompt "EIN" at(6,22,40,10)
  entry @s10 at(50,22,60,10) use(?PRA:EIN)
  button "&OK" at(166,46,50,16) use(?OK) default
  button "&Cancel" at(220,46,50,16) use(?Cancel)
end
)TPL")
