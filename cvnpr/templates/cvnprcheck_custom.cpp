// Report template of the check source module "cvnpr$cvnprcheck" for the one-page custom check: a pay
// stub over the check, the void check or the direct-deposit voucher, on pre-printed stock 8.5 by
// 8.5 in whose captions are part of the stock. The template prints figures, names and dates only;
// every value is the layout's own (cvnpr/checks/check_custom_variant.cpp).
#include "platform/report/template.h"

CVN_REPORT_TEMPLATES(cvnprcheck_custom, "cvnpr$cvnprcheck", R"TPL(
# Custom, one paycheck per page: stub (4.833 in) then one face (3.333 in)
report P403$REPORT paper(8500,8500) at(0,0,8500,8500) font("Courier",12)
  detail STUB at(0,0,8500,4833) font("Arial Narrow",10)
    text "                         " at(3854,2552,1700,167)
    string @d1b use(?PERIODENDDATE) at(302,3250,600,167) right
    string @N9.2b use(?REGHOURSWK) at(917,3250,630,167) right
    string @n9.2b use(?REGURATE) at(1615,3250,480,167) right
    string @n9.2b use(?OVTHOURSWK) at(2104,3250,630,167) right
    string @n9.2b use(?OVTMRATE) at(2792,3250,480,167) right
    string @n9.2b use(?PREMHOURSWK) at(3292,3250,630,167) right
    string @n6.2b use(?PREMRATE) at(4198,3250,420,167) right
    string @n12.2b use(?REGEARN) at(4885,3250,700,167) right
    string @n12.2b use(?OVTEARN) at(5625,3250,700,167) right
    string @n12.2b use(?OTHEREARN) at(6385,3250,840,167) right
    string @n12.2b use(?TOTALWK) at(7313,3250,840,167) right
    string @s6 use(?DEDNAME1) at(2396,3865,479,156) center
    string @s6 use(?DEDNAME2) at(3021,3865,479,156) center
    string @s6 use(?DEDNAME3) at(3646,3865,479,156) center
    string @s6 use(?DEDNAME4) at(4229,3865,479,156) center
    string @n-10.2b use(?FICAWK) at(63,3958,700,167) right
    string @n-10.2b use(?FEDWK) at(1000,3958,640,167) right
    string @n-10.2b use(?STATEWK) at(1688,3958,540,167) right
    string @n-10.2b use(?DEDWK1) at(2250,3958,600,167) right
    string @n-10.2b use(?DEDWK2) at(2875,3958,600,167) right
    string @n-10.2b use(?DEDWK3) at(3500,3958,560,167) right
    string @n-10.2b use(?DEDWK4) at(4083,3958,700,167) right
    string @n-11.2b use(?TOTDEDWK) at(4865,3958,770,167) right
    string @n12.2b use(?NETWK) at(7313,3958,840,167) right
    string @n12.2b use(?TOTALYD) at(510,4635,840,167) right
    string @n-10.2b use(?FICAYD) at(1948,4635,700,167) right
    string @n-10.2b use(?FEDYD) at(3260,4635,700,167) right
    string @n-10.2b use(?STATEYD) at(4521,4635,700,167) right
  detail CHECK at(0,0,8500,3333) font("Arial Narrow",12)
    string CHECKNO @s15 use(?CHECKNO) at(6271,719,1271,229) right
    string @s120 use(?NetAmountWords) at(1042,1510,7396,260)
    string @d1 use(?CHECKDATE) at(4813,1938,1271,229) right
    string @n$-17.2 use(?NETWK) at(6188,1938,1250,229) right
    string @s40 use(?THEFULLNAME) at(1250,2125,3750,260)
    string @s40 use(?ADDRESS1) at(1250,2302,3750,260)
    string @s40 use(?ADDRESS2) at(1250,2479,3750,260)
    string @s40 use(?ADDRESS3) at(1250,2646,3802,260)
  detail VOIDCHECK at(0,0,8500,3333) font("Arial Narrow",12)
    string CHECKNO @s15 use(?CHECKNO) at(6271,719,1271,229) right
    text "VOID**VOID**VOID**VOID**" at(1031,1448,7300,600) font("Arial Narrow",36)
    string @d1 use(?CHECKDATE) at(5438,1938,700,229)
    string @n$-17.2 use(?NETWK) at(6188,1938,1250,229) right
    string @s40 use(?THEFULLNAME) at(1250,2125,3750,260)
    string @s40 use(?ADDRESS1) at(1250,2302,3750,260)
    string @s40 use(?ADDRESS2) at(1250,2479,3750,260)
    string @s40 use(?ADDRESS3) at(1250,2646,3802,260)
  detail DDEPCHECK at(0,0,8500,3333) font("Arial Narrow",12)
    string CHECKNO @s15 use(?CHECKNO) at(6271,719,1271,229) right
    text "Non-Negotiable Direct Deposit Voucher For:" at(1042,1510,3600,260)
    string @d1 use(?CHECKDATE) at(5438,1938,700,229)
    string @n$-17.2 use(?NETWK) at(6188,1938,1250,229) right
    string @s40 use(?THEFULLNAME) at(1250,2125,3750,260)
    string @s40 use(?ADDRESS1) at(1250,2302,3750,260)
    string @s40 use(?ADDRESS2) at(1250,2479,3750,260)
    string @s40 use(?ADDRESS3) at(1250,2646,3802,260)
    text "**** Non-Negotiable ****" at(5146,2646,2100,260)
)TPL");
