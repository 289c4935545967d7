// Window and report templates of the audit source modules: "cvnpr$cvnprwca" (workers compensation)
// and "cvnpr$cvnprlba" (general liability). The two kinds share their layouts; each module's text is
// made from one layout with the kind's labels, captions and texts put in.
#include <string>
#include <utility>
#include <vector>

#include "platform/report/template.h"
#include "platform/ui/template.h"

namespace {

std::string fill(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [key, value] : values) {
    std::size_t at = 0;
    while ((at = text.find(key, at)) != std::string::npos) {
      text.replace(at, key.size(), value);
      at += value.size();
    }
  }
  return text;
}

// The list of saved settings, the settings form. {LIST}/{FORM} are the labels; {WCONLY} starts the
// lines only the workers compensation form has (removed for liability).
const char* kWindows = R"TPL(
# The saved audit settings ({LISTPROC}).
window {LIST} "{LISTCAPTION}" at(0,0,300,200) font("Segoe UI",9) icon("PR.ICO") resize alrt(F7,Insert) help("{HELP}")
  list at(4,4,292,150) use(?List) format("145L(2)|M~Report Title~@s40@40L(2)|M~User ID~@s10@32R(2)|M~Modify Date~@d1b@")
  button "&Insert" at(4,160,42,16) use(?Insert)
  button "&Change" at(50,160,42,16) use(?Change)
  button "&Delete" at(96,160,42,16) use(?Delete)
  button "" at(142,160,20,16) use(?Favorite) icon("Fave.ico") tip("Add to Favorite Reports")
  button "" at(166,160,20,16) use(?Duplicate) icon("copy.ico") tip("Duplicate Highlighted Report")
  button "&Print" at(4,180,42,16) use(?Print) alrt(MouseRight) icon("print.ico")
  button "Close" at(206,180,42,16) use(?Close) std(close)
  button "Help" at(252,180,42,16) use(?Help)
end

# The settings form of one audit setting ({FORMPROC}).
window {FORM} "{FORMCAPTION}" at(0,0,452,246) font("Segoe UI",9) icon("Pr.ico") alrt(F7,MouseRight) help("{HELP}#adding_a_wc_audit_report_screen")
  group "" at(2,2,448,216) use(?SettingsGroup)
    prompt "Report Title" at(6,6,46,10)
    entry @s40 at(54,6,170,10) use(?PRLIM:ReportTitle) alrt(MouseRight,Ctrl+MouseLeft)
    prompt "User" at(232,6,20,10)
    droplist at(254,6,40,10) use(?UserList)
    check "Lock" at(300,6,36,10) use(?PRLIM:Locked) values("1","0")
    group "State" at(4,20,108,46) use(?StateGroup)
      check "Select State:" at(8,30,70,10) use(?PRLIM:SelectedState) values("1","0")
      prompt "State ID" at(8,44,32,10) use(?StatePrompt)
      entry @s2 at(42,44,24,10) use(?PRLIM:StateID) alrt(F2) upper
      button "..." at(68,44,12,10) use(?LookupState)
    end
    group "Fiscal Periods" at(114,20,108,46) use(?FiscalGroup)
      check "Sel. Fiscal Periods:" at(118,30,80,10) use(?PRLIM:SelectedFP) values("1","0")
      prompt "From" at(118,42,20,10)
      entry @n4b at(140,42,30,10) use(?PRLIM:FPFrom) alrt(F2)
      button "..." at(172,42,12,10) use(?LookupFPFrom)
      prompt "To" at(118,54,20,10)
      entry @n4b at(140,54,30,10) use(?PRLIM:FPTo) alrt(F2)
      button "..." at(172,54,12,10) use(?LookupFPTo)
    end
    group "Timesheet Dates" at(224,20,108,46) use(?DatesGroup)
      check "Select Dates:" at(228,30,70,10) use(?PRLIM:SelectedDates) values("1","0")
      prompt "From" at(228,42,20,10)
      entry @d1b at(250,42,44,10) use(?PRLIM:DateFrom) alrt(F2)
      prompt "To" at(228,54,20,10)
      entry @d1b at(250,54,44,10) use(?PRLIM:DateTo) alrt(F2)
      button "..." at(296,42,12,10) use(?CalendarFrom)
      button "..." at(296,54,12,10) use(?CalendarTo)
    end
    group "{CODEGROUP}" at(334,20,112,46) use(?CodesGroup)
      check "{CODECHECK}" at(338,30,80,10) use(?PRLIM:SelectedWCID) values("1","0")
      prompt "From" at(338,42,20,10)
      entry @s8 at(360,42,44,10) use(?PRLIM:WCIDFrom) alrt(F2) upper
      button "..." at(406,42,12,10) use(?LookupCodeFrom)
      prompt "To" at(338,54,20,10)
      entry @s8 at(360,54,44,10) use(?PRLIM:WCIDTo) alrt(F2) upper
      button "..." at(406,54,12,10) use(?LookupCodeTo)
    end
    group "Employees" at(4,70,150,74) use(?EmployeesGroup)
      option "" at(8,80,140,12) use(?PRLIM:SelectedEmployees)
        radio "All" at(10,80,30,10) use(?EmployeesAll) value("0")
        radio "Range" at(44,80,40,10) use(?EmployeesRange) value("1")
        radio "List" at(90,80,30,10) use(?EmployeesList) value("2")
      end
      prompt "From" at(8,96,20,10) use(?EmpFromPrompt)
      entry @n_5b at(30,96,36,10) use(?PRLIM:EmployeeFrom) alrt(F2)
      button "..." at(68,96,12,10) use(?LookupEmpFrom)
      prompt "To" at(8,110,20,10) use(?EmpToPrompt)
      entry @n_5b at(30,110,36,10) use(?PRLIM:EmployeeTo) alrt(F2)
      button "..." at(68,110,12,10) use(?LookupEmpTo)
      button "Edit Employee List" at(84,96,66,14) use(?EditList)
      button "User Defined" at(84,124,66,14) use(?UserDefined)
    end
    option "Report Type" at(156,70,190,74) use(?PRLIM:WCReportType) boxed
      radio "{TYPE1}" at(160,82,90,10) use(?TypeJob) value("1")
      radio "{TYPE2}" at(160,94,90,10) use(?TypeEmployee) value("2")
      radio "{TYPE3}" at(160,106,90,10) use(?TypeState) value("3")
      radio "Overtime by Employee" at(254,82,90,10) use(?TypeOvertimeEmployee) value("4")
      radio "Overtime by Job" at(254,94,90,10) use(?TypeOvertimeJob) value("5")
    end
    check "30 Day Version" at(254,106,90,10) use(?PRLIM:IncludeEquipment) values("1","0")
{WCONLY}    check "Apply Fiscal Period && Date Limits to Payment Dates" at(160,120,184,10) use(?PRLIM:PriorYear) values("1","0")
{WCONLY}    check "Print Employee Detail" at(160,130,120,10) use(?PRLIM:PrintInactive) values("1","0")
    option "Orientation" at(348,70,98,40) use(?PRLIM:Orientation) boxed
      radio "Portrait" at(354,82,60,10) use(?Portrait) value("P")
      radio "Landscape" at(354,94,60,10) use(?Landscape) value("L")
    end
    option "Include" at(4,148,110,50) use(?PRLIM:Quarter) boxed
      radio "All Timesheets" at(10,160,90,10) use(?IncludeAll) value("1")
      radio "Job Timesheets" at(10,172,90,10) use(?IncludeJob) value("2")
      radio "Non-Job Timesheets" at(10,184,90,10) use(?IncludeNonJob) value("3")
    end
    group "Job && Cost Code" at(116,148,330,64) use(?JobGroup)
      check "Select Jobs:" at(120,158,60,10) use(?PRLIM:SelectedJobs) values("1","0")
      prompt "From" at(120,170,20,10)
      entry @s10 at(142,170,50,10) use(?PRLIM:JobFrom) alrt(F2)
      button "..." at(194,170,12,10) use(?LookupJobFrom)
      prompt "To" at(210,170,14,10)
      entry @s10 at(226,170,50,10) use(?PRLIM:JobTo) alrt(F2)
      button "..." at(278,170,12,10) use(?LookupJobTo)
      check "Select Cost Codes:" at(120,184,80,10) use(?PRLIM:SelectedCostCodes) values("1","0")
      prompt "From" at(120,196,20,10)
      entry @s10 at(142,196,50,10) use(?PRLIM:CostCodeFrom) alrt(F2)
      button "..." at(194,196,12,10) use(?LookupCostFrom)
      prompt "To" at(210,196,14,10)
      entry @s10 at(226,196,50,10) use(?PRLIM:CostCodeTo) alrt(F2)
      button "..." at(278,196,12,10) use(?LookupCostTo)
      check "Labor" at(300,158,60,10) use(?PRLIM:Labor) values("1","0")
      check "Material" at(300,170,60,10) use(?PRLIM:Material) values("1","0")
      check "Subcontract" at(300,182,60,10) use(?PRLIM:Subcontract) values("1","0")
      check "Equipment" at(370,158,60,10) use(?PRLIM:Equipment) values("1","0")
      check "General" at(370,170,60,10) use(?PRLIM:General) values("1","0")
      check "Burden" at(370,182,60,10) use(?PRLIM:Burden) values("1","0")
    end
  end
  button "Load Defaults" at(6,224,60,16) use(?LoadDefaults)
  button "Save and &Print" at(210,224,70,16) use(?SaveAndPrint) icon("print.ico")
  button "&OK" at(284,224,50,16) use(?OK) default
  button "&Cancel" at(338,224,50,16) use(?Cancel)
  button "&Help" at(392,224,50,16) use(?Help)
end
)TPL";

const std::string& windows(bool wc) {
  static const std::string wcText =
      fill(kWindows, {{"{LISTPROC}", "BrowseWCAuditLimits"}, {"{FORMPROC}", "UpdateWCAuditLimits"},
                      {"{LIST}", "P19$QUICKWINDOW"}, {"{FORM}", "P1$QUICKWINDOW"},
                      {"{LISTCAPTION}", "Workers Compensation Audit"}, {"{FORMCAPTION}", "WC Audit Report"},
                      {"{HELP}", "html/PR_Workers_Compensation_Audit.htm"}, {"{CODEGROUP}", "Workers Comp Codes"},
                      {"{CODECHECK}", "Select WC Codes:"}, {"{TYPE1}", "WC Audit by Job"},
                      {"{TYPE2}", "WC Audit by Employee"}, {"{TYPE3}", "WC Audit by State"}, {"{WCONLY}", ""}});
  static const std::string lbText = [] {
    std::string t = fill(kWindows, {{"{LISTPROC}", "BrowseLBAuditLimits"}, {"{FORMPROC}", "UpdateLBAuditLimits"},
                                    {"{LIST}", "P1$QUICKWINDOW"}, {"{FORM}", "P104$QUICKWINDOW"},
                                    {"{LISTCAPTION}", "General Liability Audit"}, {"{FORMCAPTION}", "LB Audit Report"},
                                    {"{HELP}", "html/PR_General_Liability_Audit.htm"},
                                    {"{CODEGROUP}", "General Liability Codes"}, {"{CODECHECK}", "Select GL Codes:"},
                                    {"{TYPE1}", "Liab Audit by Job"}, {"{TYPE2}", "Liab Audit by Employee"},
                                    {"{TYPE3}", "Liab Audit by State"}});
    // the liability form has no payment-date or employee-detail choice
    std::string out;
    std::size_t at = 0;
    while (at < t.size()) {
      std::size_t end = t.find('\n', at);
      if (end == std::string::npos) end = t.size();
      std::string line = t.substr(at, end - at);
      if (line.rfind("{WCONLY}", 0) != 0) out += line + "\n";
      at = end + 1;
    }
    return out;
  }();
  return wc ? wcText : lbText;
}

// The audit by state. Columns: hours (4), earnings (3), tax fringes, the audit's wages, employer rate
// and tax, employee rate and deduction.
const char* kStateReport = R"TPL(
# The audit by state ({PROC}), landscape letter.
report {LABEL} paper(letter) landscape at(300,1500,10400,6100) font("Arial Narrow",7) title("{TITLE}")
  header HEADER at(300,300,10400,1150)
    string @D1 use(RunDate) at(0,0,900,170)
    string @T3 use(RunTime) at(900,0,900,170)
    string @s40 use(COMPANYNAME) at(2500,0,5400,250) font("Arial Narrow",12,bold) center
    text "{TITLE}" at(2500,280,5400,250) font("Arial Narrow",11,bold) center
    text "Craft" at(0,660,1900,160) center
    text "Hours Worked" at(2500,660,2220,160) center
    text "Earnings" at(4740,660,2080,160) center
    text "Employer Tax" at(8200,660,1100,160) center
    text "Employee Deductions" at(9320,660,1080,160) center
    text "ID" at(0,990,400,160)
    text "Name" at(420,990,1480,160)
    string @s10 use(ENDDATEPROMPT) at(1920,990,560,160)
    text "Regular" at(2500,990,540,160) right
    text "Overtime" at(3060,990,540,160) right
    text "Premium" at(3620,990,540,160) right
    text "Total" at(4180,990,540,160) right
    text "Regular" at(4740,990,680,160) right
    text "Overtime" at(5440,990,680,160) right
    text "Premium" at(6140,990,680,160) right
    text "Tax" at(6840,830,600,160) right
    text "Fringes" at(6840,990,600,160) right
    text "{WAGES1}" at(7460,830,720,160) right
    text "{WAGES2}" at(7460,990,720,160) right
    text "Rate" at(8200,990,460,160) right
    text "Amount" at(8680,990,620,160) right
    text "Rate" at(9320,990,420,160) right
    text "Amount" at(9760,990,640,160) right
    line at(0,1170,10400,0) linewidth(10)
  footer FOOTER at(300,7700,10400,700) font("Arial",6)
    string @s100 use(LIMIT1) at(0,0,3400,120)
    string @s100 use(LIMIT2) at(0,120,3400,120)
    string @s100 use(LIMIT3) at(0,240,3400,120)
    string @s100 use(LIMIT4) at(0,360,3400,120)
    string @s100 use(LIMIT5) at(3500,0,3400,120)
    string @s100 use(LIMIT6) at(3500,120,3400,120)
    string @s100 use(LIMIT7) at(3500,240,3400,120)
    string @s100 use(LIMIT8) at(3500,360,3400,120)
    string @s100 use(LIMIT9) at(7000,0,3400,120)
    string @s100 use(LIMIT10) at(7000,120,3400,120)
    string @s100 use(LIMIT11) at(7000,240,3400,120)
    string @s100 use(LIMIT12) at(7000,360,3400,120)
    string @s100 use(REPORTFOOTERMESSAGE) at(0,520,6000,140)
    text "Page:" at(9400,520,450,140) right
    string @n4 pageno at(9900,520,500,140) right
  detail STATENAME at(,,10400,220)
    string @s20 use(STQ:STATE) at(0,20,3000,180) font("Arial Narrow",8,bold)
  detail CRAFTHEADER at(,,10400,180)
    string @s8 use(CODE) at(0,0,400,170) font("Arial Narrow",7,bold)
    string @s40 use(DESCRIPTION) at(420,0,3000,170) font("Arial Narrow",7,bold)
  detail EMPLOYEEDETAIL at(,,10400,170)
    string @n_6 use(EQEMPLOYEEID) at(0,0,400,160) right
    string @s40 use(EQEMPLOYEENAME) at(420,0,1480,160)
    string @d1b use(EQPERIODENDDATE) at(1920,0,560,160)
{VALUES}
  detail CRAFTDETAIL at(,,10400,170)
    string @s8 use(CODE) at(0,0,400,160)
    string @s40 use(DESCRIPTION) at(420,0,2060,160)
{VALUES}
  detail CRAFTTOTAL at(,,10400,260)
    line at(2500,10,7900,0) linewidth(5)
    text "Total for" at(420,40,500,160)
    string @s8 use(CODE) at(940,40,900,160)
{VALUES40}
  detail STATETOTALS at(,,10400,260)
    line at(2500,10,7900,0) linewidth(10)
    text "State Totals:" at(420,40,1500,160) font("Arial Narrow",7,bold)
{TOTALS}
  detail SPACE at(,,10400,120)
  detail GRANDTOTALS at(,,10400,260)
    line at(2500,10,7900,0) linewidth(10)
    text "Grand Totals:" at(420,40,1500,160) font("Arial Narrow",7,bold)
{TOTALS}
)TPL";

// The value columns of a row: (use, x, width, picture); y is the row's offset.
std::string values(int y, bool totals) {
  struct Col {
    const char* use;
    int x, w;
    const char* picture;
    const char* totalPicture;
  } cols[] = {
      {"REGUHOURS", 2500, 540, "@n-10_.2B", "@n-10_.2"},      {"OVTMHOURS", 3060, 540, "@n-10_.2B", "@n-10_.2"},
      {"PREMHOURS", 3620, 540, "@n-10_.2b", "@n-10_.2"},      {"CRAFTHOURS", 4180, 540, "@n-10_.2B", "@n-10_.2"},
      {"REGEARNINGS", 4740, 680, "@n-12_.2B", "@n-12_.2"},    {"OVTEARNINGS", 5440, 680, "@n-12_.2B", "@n-12_.2"},
      {"PREMEARNINGS", 6140, 680, "@n-12_.2b", "@n-12_.2"},   {"FRINGES", 6840, 600, "@n-10_.2B", "@n-10_.2"},
      {"WAGES", 7460, 720, "@n-12_.2B", "@n-12_.2"},          {"EMPLOYERRATE", 8200, 460, "@n-9_.3~%~", nullptr},
      {"EMPLRTAXAMT", 8680, 620, "@n-15_.2B", "@n-15_.2"},    {"EMPLOYEERATE", 9320, 420, "@n-9_.3~%~", nullptr},
      {"EMPLEDEDAMT", 9760, 640, "@n-15_.2B", "@n-15_.2"},
  };
  std::string out;
  for (const Col& c : cols) {
    if (totals && !c.totalPicture) continue;
    out += "    string " + std::string(totals ? c.totalPicture : c.picture) + " use(" + c.use + ") at(" +
           std::to_string(c.x) + "," + std::to_string(y) + "," + std::to_string(c.w) + ",160) right\n";
  }
  if (!out.empty()) out.pop_back();
  return out;
}

const std::string& stateReport(bool wc) {
  auto make = [](const char* proc, const char* label, const char* title, const char* w1, const char* w2) {
    return fill(kStateReport, {{"{PROC}", proc}, {"{LABEL}", label}, {"{TITLE}", title}, {"{WAGES1}", w1},
                               {"{WAGES2}", w2}, {"{VALUES40}", values(40, false)}, {"{VALUES}", values(0, false)},
                               {"{TOTALS}", values(40, true)}});
  };
  static const std::string wcText =
      make("PrintWCAuditState", "P67$REPORT", "Workers Compensation Audit by State", "Workers", "Compable");
  static const std::string lbText =
      make("PrintLBAuditState", "P77$REPORT", "General Liability Audit by State", "Gen Liability", "Wages");
  return wc ? wcText : lbText;
}

// The audit by job: per job, per code and state, per cost code; seven values.
const char* kJobReport = R"TPL(
# The audit by job ({PROC}), portrait letter.
report {LABEL} paper(letter) at(500,1300,7500,8700) font("Arial Narrow",7) title("{TITLE}")
  header HEADER at(500,300,7500,1000)
    string @D1 use(RunDate) at(0,0,900,170)
    string @T3 use(RunTime) at(900,0,900,170)
    string @s40 use(COMPANYNAME) at(1800,0,3900,250) font("Arial Narrow",12,bold) center
    text "{TITLE}" at(1800,280,3900,250) font("Arial Narrow",11,bold) center
    text "Regular" at(2560,640,700,160) right
    text "Overtime" at(3260,640,700,160) right
    text "Premium" at(3960,640,700,160) right
    text "Gross Earnings" at(4660,640,2800,160) center
    text "{CODECAPTION}" at(0,640,1800,160)
    text "Cost Categories" at(720,810,1400,160)
    text "Hours" at(2560,810,700,160) right
    text "Hours" at(3260,810,700,160) right
    text "Hours" at(3960,810,700,160) right
    text "Regular" at(4660,810,700,160) right
    text "Overtime" at(5360,810,700,160) right
    text "Total" at(6060,810,700,160) right
    text "Straight" at(6760,810,700,160) right
    line at(0,990,7500,0) linewidth(10)
  footer FOOTER at(500,10100,7500,700) font("Arial",6)
    string @s100 use(LIMIT1) at(0,0,2450,120)
    string @s100 use(LIMIT2) at(0,120,2450,120)
    string @s100 use(LIMIT3) at(0,240,2450,120)
    string @s100 use(LIMIT4) at(0,360,2450,120)
    string @s100 use(LIMIT5) at(2500,0,2450,120)
    string @s100 use(LIMIT6) at(2500,120,2450,120)
    string @s100 use(LIMIT7) at(2500,240,2450,120)
    string @s100 use(LIMIT8) at(2500,360,2450,120)
    string @s100 use(LIMIT9) at(5000,0,2500,120)
    string @s100 use(LIMIT10) at(5000,120,2500,120)
    string @s100 use(LIMIT11) at(5000,240,2500,120)
    string @s100 use(LIMIT12) at(5000,360,2500,120)
    string @s100 use(REPORTFOOTERMESSAGE) at(0,520,6000,140)
    text "Page:" at(6500,520,450,140) right
    string @n4 pageno at(7000,520,500,140) right
  detail JOBHEADER at(,,7500,260)
    string @s10 use(JCH:JOBID) at(0,30,700,180) font("Arial Narrow",8,bold)
    string @s30 use(JOBDESCRIPTION) at(720,30,3000,180) font("Arial Narrow",8,bold)
    line at(0,230,7500,0) linewidth(5)
  detail CODEHEADER at(,,7500,200)
    string @s8 use(CODE) at(0,20,700,170) font("Arial Narrow",7,bold)
    string @s60 use(DESCRIPTION) at(720,20,4000,170) font("Arial Narrow",7,bold)
  detail COSTLINE at(,,7500,170)
    string @s10 use(JCC:COSTCODE) at(200,0,500,160)
    string @s30 use(CCDESCRIPTION) at(720,0,1820,160)
{COLS}
  detail CODEFOOTER at(,,7500,240)
    line at(2560,10,4900,0) linewidth(5)
    text "Craft Total:" at(720,40,1500,160)
{TOTALS}
  detail JOBFOOTER at(,,7500,280)
    text "Job Total:" at(720,20,1500,160) font("Arial Narrow",7,bold)
{TOTALS20}
    line at(0,230,7500,0) linewidth(5)
  detail ENDOFREPORT at(,,7500,260)
    text "Grand Totals:" at(720,40,1500,160) font("Arial Narrow",7,bold)
{TOTALS}
)TPL";

std::string jobColumns(int y, bool totals) {
  const char* uses[] = {"REGHOURS", "OVTHOURS", "DBLHOURS", "REGEARNINGS", "OVTEARNINGS", "AMOUNT", "STRAIGHT"};
  std::string out;
  for (int k = 0; k < 7; ++k)
    out += std::string("    string ") + (totals ? "@n-15_.2" : "@n-15_.2B") + " use(" + uses[k] + ") at(" +
           std::to_string(2560 + 700 * k) + "," + std::to_string(y) + ",700,160) right\n";
  out.pop_back();
  return out;
}

const std::string& jobReport(bool wc) {
  auto make = [](const char* proc, const char* label, const char* title, const char* caption) {
    return fill(kJobReport, {{"{PROC}", proc}, {"{LABEL}", label}, {"{TITLE}", title}, {"{CODECAPTION}", caption},
                             {"{COLS}", jobColumns(0, false)}, {"{TOTALS20}", jobColumns(20, true)},
                             {"{TOTALS}", jobColumns(40, true)}});
  };
  static const std::string wcText =
      make("PrintWCAuditJob", "P40$REPORT", "Workers Compensation Audit by Job", "Workers Comp Code");
  static const std::string lbText =
      make("PrintLBAuditJob", "P51$REPORT", "General Liability Audit by Job", "General Liability Code");
  return wc ? wcText : lbText;
}

// The audit by employee: per code and state, each employee's hours, gross pay and the audit's wages in
// date columns (13 weeks, or 12 months), with a total column.
std::string employeeReport(const char* proc, const char* label, const char* title, const char* gross,
                           const char* ending, int columns) {
  const int x0 = 1100, w = 620;
  auto rows = [&](const char* prefix, bool totals, bool grand, int top = 0) {
    std::string out;
    const char* labels[] = {"Total Hours:", "Total Gross:", gross};
    const char* stems[] = {"HOURS", "TGROSS", "WGROSS"};
    for (int row = 0; row < 3; ++row) {
      const int y = top + row * 170;
      out += std::string("    text \"") + labels[row] + "\" at(0," + std::to_string(y) + ",1080,160)\n";
      for (int k = 1; k <= columns + 1; ++k) {
        const bool total = k == columns + 1;
        const std::string use = total ? std::string(prefix) + "TOT" + stems[row] : std::string(prefix) + stems[row] + std::to_string(k);
        const char* picture = grand || (totals && total) ? "@n-13_.2" : "@n-13_.2B";
        out += std::string("    string ") + picture + " use(" + use + ") at(" + std::to_string(x0 + w * (k - 1)) + "," +
               std::to_string(y) + "," + std::to_string(w) + ",160) right\n";
      }
    }
    return out;
  };
  std::string t = std::string("# The audit by employee (") + proc + "), landscape letter.\n" +
                  "report " + label + " paper(letter) landscape at(300,1450,10400,6150) font(\"Arial Narrow\",7) title(\"" +
                  title + "\")\n" +
                  "  header HEADER at(300,300,10400,1100)\n"
                  "    string @D1 use(RunDate) at(0,0,900,170)\n"
                  "    string @T3 use(RunTime) at(900,0,900,170)\n"
                  "    string @s40 use(COMPANYNAME) at(2500,0,5400,250) font(\"Arial Narrow\",12,bold) center\n"
                  "    text \"" + title + "\" at(2500,280,5400,250) font(\"Arial Narrow\",11,bold) center\n"
                  "    line at(0,620,10400,0) linewidth(5)\n"
                  "    text \"Employee\" at(0,680,1080,160)\n"
                  "    text \"" + ending + "\" at(" + std::to_string(x0) + ",680," + std::to_string(w * columns) + ",160) center\n"
                  "    line at(" + std::to_string(x0) + ",850," + std::to_string(w * columns) + ",0) linewidth(5)\n"
                  "    text \"Name\" at(0,880,1080,160)\n";
  for (int k = 1; k <= columns; ++k)
    t += "    string @d01 use(WK" + std::to_string(k) + ") at(" + std::to_string(x0 + w * (k - 1)) + ",880," + std::to_string(w) +
         ",160) right\n";
  t += "    text \"Total\" at(" + std::to_string(x0 + w * columns) + ",880," + std::to_string(w) + ",160) right\n";
  t += "    line at(0,1070,10400,0) linewidth(10)\n";
  t += "  footer FOOTER at(300,7700,10400,700) font(\"Arial\",6)\n";
  for (int k = 1; k <= 12; ++k)
    t += "    string @s100 use(LIMIT" + std::to_string(k) + ") at(" + std::to_string(3500 * ((k - 1) / 4)) + "," +
         std::to_string(120 * ((k - 1) % 4)) + ",3400,120)\n";
  t += "    string @s100 use(REPORTFOOTERMESSAGE) at(0,520,6000,140)\n"
       "    text \"Page:\" at(9400,520,450,140) right\n"
       "    string @n4 pageno at(9900,520,500,140) right\n";
  t += "  detail CRAFT at(,,10400,230)\n"
       "    string @s50 use(WCIDDESC) at(0,20,5000,170) font(\"Arial Narrow\",8,bold)\n"
       "    line at(0,200,5000,0) linewidth(5)\n";
  // an employee's name and his three rows stay together on a page
  t += "  detail TRANS at(,,10400,700)\n    string @s40 use(NAMENUMBER) at(0,0,4000,170) font(\"Arial Narrow\",7,bold)\n" +
       rows("", false, false, 180);
  t += "  detail SUBTOTAL at(,,10400,520)\n" + rows("SUB", true, false);
  t += "  detail GRANDTOTAL at(,,10400,520)\n" + rows("GRAND", true, true);
  t += "  detail LINE at(,,10400,60)\n    line at(0,30,10400,0) linewidth(10)\n";
  t += "  detail SPACE at(,,10400,100)\n";
  t += "  detail SUBHEAD at(,,10400,180)\n    text \"Subtotals\" at(0,0,2000,170) font(\"Arial Narrow\",7,bold)\n";
  t += "  detail GRANDHEAD at(,,10400,180)\n    text \"Grand Totals\" at(0,0,2000,170) font(\"Arial Narrow\",7,bold)\n";
  return t;
}

// The page footer every portrait audit report shares.
const char* kPortraitFooter = R"TPL(  footer FOOTER at(500,10100,7500,700) font("Arial",6)
    string @s100 use(LIMIT1) at(0,0,2450,120)
    string @s100 use(LIMIT2) at(0,120,2450,120)
    string @s100 use(LIMIT3) at(0,240,2450,120)
    string @s100 use(LIMIT4) at(0,360,2450,120)
    string @s100 use(LIMIT5) at(2500,0,2450,120)
    string @s100 use(LIMIT6) at(2500,120,2450,120)
    string @s100 use(LIMIT7) at(2500,240,2450,120)
    string @s100 use(LIMIT8) at(2500,360,2450,120)
    string @s100 use(LIMIT9) at(5000,0,2500,120)
    string @s100 use(LIMIT10) at(5000,120,2500,120)
    string @s100 use(LIMIT11) at(5000,240,2500,120)
    string @s100 use(LIMIT12) at(5000,360,2500,120)
    string @s100 use(REPORTFOOTERMESSAGE) at(0,520,6000,140)
    text "Page:" at(6500,520,450,140) right
    string @n4 pageno at(7000,520,500,140) right
)TPL";

// The seven pay columns from x = 3000: three hour columns (620 wide), four earnings columns (640).
std::string payColumns(int y, bool totals) {
  const char* uses[] = {"REGHOURS", "OVTHOURS", "DBLHOURS", "REGEARNINGS", "OVTEARNINGS", "AMOUNT", "STRAIGHT"};
  std::string out;
  for (int k = 0; k < 7; ++k) {
    const bool hours = k < 3;
    const int x = hours ? 3000 + 620 * k : 4860 + 660 * (k - 3);
    const char* picture = totals ? (hours ? "@n-10_.2" : "@n-13_.2") : (hours ? "@n-10_.2B" : "@n-13_.2B");
    out += std::string("    string ") + picture + " use(" + uses[k] + ") at(" + std::to_string(x) + "," +
           std::to_string(y) + "," + std::to_string(hours ? 620 : 660) + ",160) right\n";
  }
  out.pop_back();
  return out;
}

const char* kOvertimeCaptions = R"TPL(    text "Regular" at(3000,810,620,160) right
    text "Overtime" at(3620,810,620,160) right
    text "Premium" at(4240,810,620,160) right
    text "Regular" at(4860,810,660,160) right
    text "Overtime" at(5520,810,660,160) right
    text "Total+Fringes" at(6180,810,660,160) right
    text "Straight" at(6840,810,660,160) right
    text "Hours" at(3000,640,1860,160) center
    text "Gross Earnings" at(4860,640,2640,160) center
    line at(0,990,7500,0) linewidth(10)
)TPL";

std::string overtimeHeader(const char* title) {
  return std::string("  header HEADER at(500,300,7500,1000)\n"
                     "    string @D1 use(RunDate) at(0,0,900,170)\n"
                     "    string @T3 use(RunTime) at(900,0,900,170)\n"
                     "    string @s40 use(COMPANYNAME) at(1800,0,3900,250) font(\"Arial Narrow\",12,bold) center\n"
                     "    text \"") + title + "\" at(1800,280,3900,250) font(\"Arial Narrow\",11,bold) center\n" +
         kOvertimeCaptions;
}

std::string overtimeEmployeeReport(const char* label) {
  std::string t = std::string("# The overtime report by employee, portrait letter.\nreport ") + label +
                  " paper(letter) at(500,1300,7500,8700) font(\"Arial Narrow\",7) title(\"Overtime Report by Employee\")\n" +
                  overtimeHeader("Overtime Report by Employee") +
                  "    text \"Employee\" at(0,640,1500,160)\n"
                  "    text \"Cost Category\" at(1500,640,1500,160)\n"
                  "    text \"ID\" at(0,810,350,160)\n"
                  "    text \"Name\" at(380,810,1100,160)\n"
                  "    text \"Code\" at(1500,810,500,160)\n"
                  "    text \"Description\" at(2020,810,980,160)\n" +
                  kPortraitFooter +
                  "  detail JOBTITLE at(,,7500,240)\n"
                  "    string @s61 use(IDNAME) at(0,30,7500,180) font(\"Arial Narrow\",8,bold,underline)\n"
                  "  detail CCDETAIL at(,,7500,170)\n"
                  "    string @s7 use(EMPLID) at(0,0,350,160)\n"
                  "    string @s25 use(EMPNAME) at(380,0,1100,160)\n"
                  "    string @s10 use(CCQ:COSTCODE) at(1500,0,500,160)\n"
                  "    string @s30 use(COSTCODEDESCRIPTION) at(2020,0,980,160)\n" +
                  payColumns(0, false) + "\n"
                  "  detail SUBTOTAL at(,,7500,260)\n"
                  "    line at(3000,10,4500,0) linewidth(5)\n"
                  "    text \"Subtotals:\" at(2020,40,900,160)\n" +
                  payColumns(40, true) + "\n"
                  "  detail JOBTOTAL at(,,7500,280)\n"
                  "    line at(3000,10,4500,0) linewidth(10)\n"
                  "    string @s23 use(JOBNUMBER) at(1500,40,1480,160) font(\"Arial Narrow\",7,bold)\n" +
                  payColumns(40, true) + "\n"
                  "  detail GRANDTOTAL at(,,7500,260)\n"
                  "    text \"Grand Totals:\" at(1500,40,1480,160) font(\"Arial Narrow\",7,bold)\n" +
                  payColumns(40, true) + "\n";
  return t;
}

std::string overtimeJobReport(const char* label) {
  std::string t = std::string("# The overtime report by job, portrait letter.\nreport ") + label +
                  " paper(letter) at(500,1300,7500,8700) font(\"Arial Narrow\",7) title(\"Overtime Report by Job\")\n" +
                  overtimeHeader("Overtime Report by Job") +
                  "    text \"Description\" at(0,810,1500,160)\n"
                  "    text \"Job Number\" at(1500,810,1480,160)\n" +
                  kPortraitFooter +
                  "  detail DETAIL at(,,7500,170)\n"
                  "    string @s50 use(JBQ:JOBNAME) at(0,0,1480,160)\n"
                  "    string @s25 use(JOBNUMBER) at(1500,0,1480,160)\n" +
                  payColumns(0, false) + "\n"
                  "  detail GRANDTOTAL at(,,7500,260)\n"
                  "    line at(3000,10,4500,0) linewidth(10)\n"
                  "    text \"Grand Totals:\" at(1500,40,1480,160) font(\"Arial Narrow\",7,bold)\n" +
                  payColumns(40, true) + "\n";
  return t;
}

const std::string& reports(bool wc) {
  static const std::string wcText =
      stateReport(true) + jobReport(true) +
      employeeReport("PrintWCAuditEmployee", "P96$REPORT", "Workers Compensation Audit by Employee", "W.Comp Gross:",
                     "Period Ending", 13) +
      employeeReport("PrintWCAuditEmployee6", "P173$REPORT", "Workers Compensation Audit by Employee", "W.Comp Gross:",
                     "Month Ending", 12) +
      overtimeEmployeeReport("P125$REPORT") + overtimeJobReport("P151$REPORT");
  static const std::string lbText =
      stateReport(false) + jobReport(false) +
      employeeReport("PrintLBAuditEmployee", "P22$REPORT", "General Liability Audit by Employee", "Gen Liab Gross:",
                     "Period Ending", 13) +
      overtimeEmployeeReport("P144$REPORT") + overtimeJobReport("P122$REPORT");
  return wc ? wcText : lbText;
}

}  // namespace

CVN_WINDOW_TEMPLATES(cvnprwca, "cvnpr$cvnprwca", windows(true))
CVN_WINDOW_TEMPLATES(cvnprlba, "cvnpr$cvnprlba", windows(false))
CVN_REPORT_TEMPLATES(cvnprwca, "cvnpr$cvnprwca", reports(true))
CVN_REPORT_TEMPLATES(cvnprlba, "cvnpr$cvnprlba", reports(false))
