// Pieces of the state quarter-end report templates that every layout shares, as template text: the
// top of the page header (run date and time, company, state title), the page footer (the parameter
// lines, the page number, the footer message), the state's insurance programs, the employee counts
// and the page break. A layout's
// template is its own text with these pasted in:
//
//   CVN_REPORT_TEMPLATES(id, "cvnpr$cvnpreoq", R"TPL(
//   report PNNN$REPORT ...
//     header at(500,500,7500,1100)
//   )TPL" CVN_STATE_HEADER_TOP R"TPL(
//       text "Name" ...
//   )TPL" CVN_STATE_FOOTER CVN_STATE_COUNTS_AND_BREAK R"TPL(
//     detail DETAIL ...
//   )TPL")
#pragma once

#define CVN_STATE_HEADER_TOP                                                                        \
  "    string @s40 use(COMPANYNAME) at(0,0,4500,220) font(\"Arial Narrow\",11,bold)\n"               \
  "    string @d1 use(REPORTRUNDATE) at(5927,73,1000,135) right\n"                                    \
  "    string @t3 use(REPORTRUNTIME) at(5927,208,1000,135) right\n"                                   \
  "    string @s100 use(REPORTSTATETITLE) at(0,313,7500,220) font(\"Arial Narrow\",10,bold)\n"

#define CVN_STATE_FOOTER                                                                            \
  "  footer at(500,9625,7500,1125) font(\"Arial Narrow\",6)\n"                                       \
  "    line at(0,0,7500,0) linewidth(10)\n"                                                           \
  "    string @s100 use(LIMIT1) at(0,40,2450,120)\n"                                                  \
  "    string @s100 use(LIMIT2) at(0,160,2450,120)\n"                                                 \
  "    string @s100 use(LIMIT3) at(0,280,2450,120)\n"                                                 \
  "    string @s100 use(LIMIT4) at(0,400,2450,120)\n"                                                 \
  "    string @s100 use(LIMIT5) at(2500,40,2450,120)\n"                                               \
  "    string @s100 use(LIMIT6) at(2500,160,2450,120)\n"                                              \
  "    string @s100 use(LIMIT7) at(2500,280,2450,120)\n"                                              \
  "    string @s100 use(LIMIT8) at(2500,400,2450,120)\n"                                              \
  "    string @s100 use(LIMIT9) at(5000,40,2500,120)\n"                                               \
  "    string @s100 use(LIMIT10) at(5000,160,2500,120)\n"                                             \
  "    string @s100 use(LIMIT11) at(5000,280,2500,120)\n"                                             \
  "    string @s100 use(LIMIT12) at(5000,400,2500,120)\n"                                             \
  "    string @s100 use(REPORTFOOTERMESSAGE) at(0,600,6000,140)\n"                                    \
  "    text \"Page:\" at(6600,600,450,140) right\n"                                                   \
  "    string @n4 pageno at(7050,600,450,140) right\n"

#define CVN_STATE_COUNTS_AND_BREAK                                                                  \
  "  detail PROGRAMHEAD at(,,7500,360)\n"                                                           \
  "    text \"Insurance Programs\" at(31,60,2600,150) font(\"Arial Narrow\",8,bold)\n"               \
  "    text \"Wages\" at(3800,60,1100,150) right font(\"Arial Narrow\",8,bold)\n"                     \
  "    text \"Employee\" at(4980,60,1000,150) right font(\"Arial Narrow\",8,bold)\n"                  \
  "    text \"Employer\" at(6080,60,1000,150) right font(\"Arial Narrow\",8,bold)\n"                  \
  "    line at(31,240,7049,0) linewidth(10)\n"                                                       \
  "  detail PROGRAMLINE at(,,7500,180)\n"                                                           \
  "    string @s12 use(PROGRAMCODE) at(31,10,700,150) font(\"Arial Narrow\",8)\n"                    \
  "    string @s60 use(PROGRAMNAME) at(760,10,3000,150) font(\"Arial Narrow\",8)\n"                  \
  "    string @n-15.2 use(PROGRAMWAGES) at(3800,10,1100,150) right font(\"Arial Narrow\",8)\n"       \
  "    string @n-13.2 use(PROGRAMEMPLOYEE) at(4980,10,1000,150) right font(\"Arial Narrow\",8)\n"    \
  "    string @n-13.2 use(PROGRAMEMPLOYER) at(6080,10,1000,150) right font(\"Arial Narrow\",8)\n"    \
  "  detail EMPLOYEECOUNT at(,,7500,780)\n"                                                          \
  "    string @s10 use(MONTH1NAME) at(2719,135,800,150) center\n"                                     \
  "    string @s10 use(MONTH2NAME) at(3563,135,800,150) center\n"                                     \
  "    string @s10 use(MONTH3NAME) at(4396,135,800,150) center\n"                                     \
  "    text \"Quarter\" at(5250,135,700,150) center\n"                                                \
  "    line at(2708,292,2896,0) linewidth(10)\n"                                                      \
  "    text \"Total Number of Employees\" at(31,292,2646,150) right\n"                                \
  "    string @n6b use(MONTH1) at(2833,292,550,150) right\n"                                          \
  "    string @n6b use(MONTH2) at(3677,292,550,150) right\n"                                          \
  "    string @n6b use(MONTH3) at(4510,292,550,150) right\n"                                          \
  "    string @n6b use(TOTALEMPLOYEESQ) at(5240,292,550,150) right\n"                                 \
  "    string @s60 use(DAYOFMONTHPROMPT) at(31,458,2646,150) right\n"                                 \
  "    string @n6b use(MONTH1TWELFTH) at(2833,458,550,150) right\n"                                   \
  "    string @n6b use(MONTH2TWELFTH) at(3677,458,550,150) right\n"                                   \
  "    string @n6b use(MONTH3TWELFTH) at(4510,458,550,150) right\n"                                   \
  "    line at(5448,542,350,0) linewidth(10)\n"                                                       \
  "    text \"Number of Women\" at(31,615,2646,150) right\n"                                          \
  "    string @n6b use(MONTH1FEMALE) at(2833,615,550,150) right\n"                                    \
  "    string @n6b use(MONTH2FEMALE) at(3677,615,550,150) right\n"                                    \
  "    string @n6b use(MONTH3FEMALE) at(4510,615,550,150) right\n"                                    \
  "    line at(5448,698,350,0) linewidth(10)\n"                                                       \
  "  detail PAGEBREAK at(,,7500,20)\n"                                                               \
  "    text \"\" at(0,0,100,10)\n"
