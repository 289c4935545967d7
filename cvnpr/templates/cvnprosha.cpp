// The OSHA injury and illness forms of "cvnpr$cvnprosha": the 300 log on legal (P1) and letter (P101)
// paper, the 300A summary (P63) and the 301 incident report (P82), each a full-page reproduction of the
// form (Rev. 01/2004). The letter and legal pages carry the same items; x positions are laid out for a
// 10-inch printing width and stretched to the page.
#include <cstdio>
#include <string>

#include "platform/report/template.h"

namespace {

struct OshaGeo {
  double sx = 1.0;  // stretch of x positions and widths
  int dx = 0;       // left margin added to every x
};

std::string ot_Quote(const std::string& s) {
  // the template's texts are quoted: the form's own quotation marks print as single ones
  std::string q;
  for (char c : s) q += c == '"' ? '\'' : c;
  return "\"" + q + "\"";
}

std::string ot_At(const OshaGeo& g, int x, int y, int w, int h) {
  char b[96];
  std::snprintf(b, sizeof b, "at(%d,%d,%d,%d)", static_cast<int>(x * g.sx) + g.dx, y, static_cast<int>(w * g.sx), h);
  return b;
}

std::string ot_Font(double size, bool bold = false, bool italic = false) {
  char b[64];
  std::snprintf(b, sizeof b, "font(\"Arial\",%g%s%s)", size, bold ? ",bold" : "", italic ? ",italic" : "");
  return b;
}

// A fixed text.
std::string ot_Text(const OshaGeo& g, const std::string& text, int x, int y, int w, int h, double size,
                    bool bold = false, const char* align = "left", bool wrap = false) {
  return "    text " + ot_Quote(text) + " " + ot_At(g, x, y, w, h) + " " + ot_Font(size, bold) + " " + align +
         (wrap ? " wrap" : "") + "\n";
}

// A field.
std::string ot_Field(const OshaGeo& g, const std::string& use, const std::string& picture, int x, int y, int w, int h,
                     double size, const char* align = "left", bool wrap = false) {
  return "    string " + picture + " use(" + use + ") " + ot_At(g, x, y, w, h) + " " + ot_Font(size) + " " + align +
         (wrap ? " wrap" : "") + "\n";
}

std::string ot_Line(const OshaGeo& g, int x, int y, int w, int h, int width = 10) {
  return "    line " + ot_At(g, x, y, w, h) + " linewidth(" + std::to_string(width) + ")\n";
}

std::string ot_Box(const OshaGeo& g, int x, int y, int w, int h) { return "    box " + ot_At(g, x, y, w, h) + "\n"; }

// A check box of the form: its square and the "X" its variable holds when ticked.
std::string ot_Check(const OshaGeo& g, const std::string& use, int x, int y, int size = 140) {
  return ot_Box(g, x, y, size, size) + ot_Field(g, use, "@s1", x, y - 10, size, size, 8, "center");
}

// ---- the 300 log ------------------------------------------------------------------------------------

// Columns of a case line (x and width on the 10-inch line).
struct LogColumn {
  int x, w;
};
// The classification columns are wide enough for their headings' longest words ("recordable",
// "Respiratory") on one line each: the form's upright headings are printed across the column here.
const LogColumn kCaseNo{0, 450}, kName{450, 1100}, kJob{1550, 850}, kDate{2400, 600}, kWhere{3000, 1000},
    kWhat{4000, 1380};
const int kGw = 360, kKw = 480, kMw = 370;
const int kG = 5380, kK = kG + 4 * kGw, kL = kK + kKw, kM = kL + kKw;

std::string ot_Log(const char* label, const char* title, int pageWidth) {
  OshaGeo g;
  g.sx = (pageWidth - 1000) / 10000.0;
  OshaGeo d = g;          // inside the detail area
  OshaGeo f = g;          // on the page
  f.dx = 500;
  std::string t = std::string("report ") + label + " paper(8500," + std::to_string(pageWidth) +
                  ") landscape at(500,3375," + std::to_string(pageWidth - 1000) + ",4000) " + ot_Font(7) +
                  " title(" + ot_Quote(title) + ")\n";
  t += "  form at(0,0," + std::to_string(pageWidth) + ",8500)\n";
  t += ot_Text(f, "OSHA's Form 300 (Rev. 01/2004)", 0, 300, 3000, 180, 8, true);
  t += ot_Text(f, "Log of Work-Related Injuries and Illnesses", 0, 480, 5000, 300, 16, true);
  t += ot_Text(f, "You must record information about every work-related death and about every work-related injury or "
                  "illness that involves loss of consciousness, restricted work activity or job transfer, days away "
                  "from work, or medical treatment beyond first aid. You must also record significant work-related "
                  "injuries and illnesses that are diagnosed by a physician or licensed health care professional. "
                  "You must also record work-related injuries and illnesses that meet any of the specific recording "
                  "criteria listed in 29 CFR Part 1904.8 through 1904.12. Feel free to use two lines for a single "
                  "case if you need to. You must complete an Injury and Illness Incident Report (OSHA Form 301) or "
                  "equivalent form for each injury or illness recorded on this form. If you're not sure whether a "
                  "case is recordable, call your local OSHA office for help.",
               0, 800, 5600, 700, 6, false, "left", true);
  t += ot_Text(f, "Attention: This form contains information relating to employee health and must be used in a manner "
                  "that protects the confidentiality of employees to the extent possible while the information is "
                  "being used for occupational safety and health purposes.",
               5800, 300, 2000, 700, 6, true, "left", true);
  t += ot_Field(f, "YearString", "@s10", 8000, 300, 2000, 260, 14, "right");
  t += ot_Text(f, "U.S. Department of Labor", 8000, 600, 2000, 150, 7, false, "right");
  t += ot_Text(f, "Occupational Safety and Health Administration", 7400, 750, 2600, 150, 7, false, "right");
  t += ot_Text(f, "Form approved OMB no. 1218-0176", 7400, 900, 2600, 150, 7, false, "right");
  t += ot_Text(f, "Establishment name", 5800, 1150, 1300, 150, 7);
  t += ot_Field(f, "SYS:CompanyName", "@s40", 7100, 1130, 2900, 170, 8);
  t += ot_Line(f, 7100, 1300, 2900, 0);
  t += ot_Text(f, "City", 5800, 1380, 400, 150, 7);
  t += ot_Field(f, "SYS:City", "@s20", 6200, 1360, 2200, 170, 8);
  t += ot_Line(f, 6200, 1530, 2200, 0);
  t += ot_Text(f, "State", 8500, 1380, 500, 150, 7);
  t += ot_Field(f, "SYS:State", "@s2", 9000, 1360, 1000, 170, 8);
  t += ot_Line(f, 9000, 1530, 1000, 0);
  // column groups and headings
  t += ot_Text(f, "Identify the person", 0, 1700, kDate.x, 160, 8, true, "center");
  t += ot_Text(f, "Describe the case", kDate.x, 1700, kG - kDate.x, 160, 8, true, "center");
  t += ot_Text(f, "Classify the case", kG, 1700, 10000 - kG, 160, 8, true, "center");
  t += ot_Line(f, 0, 1880, 10000, 0, 15);
  const int hy = 1920, hh = 1400;
  t += ot_Text(f, "(A) Case no.", kCaseNo.x, hy, kCaseNo.w, hh, 6, false, "left", true);
  t += ot_Text(f, "(B) Employee's name", kName.x, hy, kName.w, hh, 6, false, "left", true);
  t += ot_Text(f, "(C) Job title (e.g., Welder)", kJob.x, hy, kJob.w, hh, 6, false, "left", true);
  t += ot_Text(f, "(D) Date of injury or onset of illness", kDate.x, hy, kDate.w, hh, 6, false, "left", true);
  t += ot_Text(f, "(E) Where the event occurred (e.g., Loading dock north end)", kWhere.x, hy, kWhere.w, hh, 6, false,
               "left", true);
  t += ot_Text(f, "(F) Describe injury or illness, parts of body affected, and object/substance that directly injured "
                  "or made person ill (e.g., Second degree burns on right forearm from acetylene torch)",
               kWhat.x, hy, kWhat.w, hh, 6, false, "left", true);
  t += ot_Text(f, "CHECK ONLY ONE box for each case based on the most serious outcome for that case:", kG + 20, hy,
               1160, 400, 5.5, true, "left", true);
  const char* outcomes[] = {"Death", "Days away from work", "Job transfer or restriction", "Other recordable cases"};
  const char* letters[] = {"(G)", "(H)", "(I)", "(J)"};
  for (int k = 0; k < 4; ++k) {
    t += ot_Text(f, outcomes[k], kG + kGw * k, hy + 450, kGw, 700, 5, false, "center", true);
    t += ot_Text(f, letters[k], kG + kGw * k, hy + 1200, kGw, 150, 6, true, "center");
  }
  t += ot_Text(f, "Enter the number of days the injured or ill worker was:", kK + 20, hy, 2 * kKw - 40, 400, 5.5, true, "left",
               true);
  t += ot_Text(f, "Away from work", kK, hy + 450, kKw, 700, 6, false, "center", true);
  t += ot_Text(f, "On job transfer or restriction", kL, hy + 450, kKw, 700, 6, false, "center", true);
  t += ot_Text(f, "(K)", kK, hy + 1200, kKw, 150, 6, true, "center");
  t += ot_Text(f, "(L)", kL, hy + 1200, kKw, 150, 6, true, "center");
  t += ot_Text(f, "Check the \"Injury\" column or choose one type of illness:", kM + 20, hy, 10000 - kM - 40, 400, 5.5,
               true, "left", true);
  const char* types[] = {"Injury", "Skin disorder", "Respiratory condition", "Poisoning", "Hearing loss",
                         "All other illnesses"};
  for (int k = 0; k < 6; ++k) {
    t += ot_Text(f, types[k], kM + kMw * k, hy + 450, kMw, 700, 5, false, "center", true);
    t += ot_Text(f, "(" + std::to_string(k + 1) + ")", kM + kMw * k, hy + 1200, kMw, 150, 6, true, "center");
  }
  // the group's letter under its instruction, above the columns' lines (centred over the columns'
  // own letters it would stand on the line between the third and the fourth)
  t += ot_Text(f, "(M)", kM, hy + 280, 10000 - kM, 130, 6, true, "center");
  t += ot_Line(f, 0, 3360, 10000, 0, 15);
  for (int x : {kName.x, kJob.x, kDate.x, kWhere.x, kWhat.x, kG, kK, kM, 10000}) t += ot_Line(f, x, 1920, 0, 5200);
  // the columns inside a group start under the group's instruction
  for (int x : {kG + kGw, kG + 2 * kGw, kG + 3 * kGw, kL, kM + kMw, kM + 2 * kMw, kM + 3 * kMw, kM + 4 * kMw, kM + 5 * kMw})
    t += ot_Line(f, x, hy + 430, 0, 5200 - 430);
  for (int k = 1; k <= 13; ++k) t += ot_Line(f, 0, 3375 + 292 * k, 10000, 0, 5);
  t += ot_Text(f, "Page totals", kWhat.x, 7170, kWhat.w - 100, 170, 8, true, "right");
  t += ot_Text(f, "Be sure to transfer these totals to the Summary page (Form 300A) before you post it.", kG, 7450, 10000 - kG,
               150, 6, true, "left");
  t += ot_Text(f, "Public reporting burden for this collection of information is estimated to average 14 minutes per "
                  "response, including time to review the instructions, search and gather the data needed, and "
                  "complete and review the collection of information. Persons are not required to respond to the "
                  "collection of information unless it displays a currently valid OMB control number.",
               0, 7450, kG - 100, 500, 5.5, false, "left", true);
  t += ot_Field(f, "PageOfPageString", "@s20", 8500, 7700, 1500, 150, 7, "right");
  t += ot_Field(f, "REPORTFOOTERMESSAGE", "@s100", 0, 8050, 10000, 150, 7, "left");
  // the page totals
  t += "  footer at(500,7150," + std::to_string(pageWidth - 1000) + ",250)\n";
  OshaGeo z = g;
  for (int k = 0; k < 4; ++k) t += ot_Field(z, "TotalG" + std::to_string(k), "@n5", kG + kGw * k, 20, kGw, 170, 7, "center");
  t += ot_Field(z, "TotalK", "@n5", kK, 20, kKw, 170, 7, "center");
  t += ot_Field(z, "TotalL", "@n5", kL, 20, kKw, 170, 7, "center");
  for (int k = 0; k < 6; ++k)
    t += ot_Field(z, "TotalM" + std::to_string(k + 1), "@n2", kM + kMw * k, 20, kMw, 170, 7, "center");
  // a case line
  t += "  detail FORM300DETAIL at(,," + std::to_string(pageWidth - 1000) + ",292)\n";
  t += ot_Field(d, "DQCaseNo", "@s20", kCaseNo.x + 20, 20, kCaseNo.w - 40, 250, 7);
  t += ot_Field(d, "DQEmployeeName", "@s40", kName.x + 20, 20, kName.w - 40, 250, 7, "left", true);
  t += ot_Field(d, "DQJobTitle", "@s30", kJob.x + 20, 20, kJob.w - 40, 250, 7, "left", true);
  t += ot_Field(d, "DQDate", "@d1b", kDate.x + 20, 20, kDate.w - 40, 250, 7);
  t += ot_Field(d, "DQLocation", "@s40", kWhere.x + 20, 20, kWhere.w - 40, 250, 7, "left", true);
  t += ot_Field(d, "DQDescription", "@s100", kWhat.x + 20, 20, kWhat.w - 40, 250, 7, "left", true);
  const char* marks[] = {"DQDeathG", "DQDaysAwayH", "DQJobTransferI", "DQOtherJ"};
  for (int k = 0; k < 4; ++k) t += ot_Field(d, marks[k], "@s1", kG + kGw * k, 20, kGw, 250, 7, "center");
  t += ot_Field(d, "DQAwayFromWorkK", "@s10", kK, 20, kKw, 250, 7, "center");
  t += ot_Field(d, "DQOnJobTransferL", "@s10", kL, 20, kKw, 250, 7, "center");
  const char* typeMarks[] = {"DQInjury1", "DQSkin2", "DQRespiratory3", "DQPoisoning4", "DQHearing5", "DQOther6"};
  for (int k = 0; k < 6; ++k) t += ot_Field(d, typeMarks[k], "@s1", kM + kMw * k, 20, kMw, 250, 7, "center");
  t += "end\n";
  return t;
}

// ---- the 300A summary -------------------------------------------------------------------------------

std::string ot_Summary(const char* band, int pageWidth, bool footer) {
  OshaGeo g;
  g.sx = (pageWidth - 1000) / 10000.0;
  g.dx = 500;
  std::string t = std::string("  detail ") + band + " at(,," + std::to_string(pageWidth) + ",8500)\n";
  t += ot_Text(g, "OSHA's Form 300A (Rev. 01/2004)", 0, 300, 3000, 180, 8, true);
  t += ot_Text(g, "Summary of Work-Related Injuries and Illnesses", 0, 480, 6000, 300, 16, true);
  t += ot_Field(g, "YearString", "@s10", 8000, 300, 2000, 260, 14, "right");
  t += ot_Text(g, "U.S. Department of Labor", 8000, 600, 2000, 150, 7, false, "right");
  t += ot_Text(g, "Occupational Safety and Health Administration", 7400, 750, 2600, 150, 7, false, "right");
  t += ot_Text(g, "Form approved OMB no. 1218-0176", 7400, 900, 2600, 150, 7, false, "right");
  t += ot_Text(g, "All establishments covered by Part 1904 must complete this Summary page, even if no work-related "
                  "injuries or illnesses occurred during the year. Remember to review the Log to verify that the "
                  "entries are complete and accurate before completing this summary. Using the Log, count the "
                  "individual entries you made for each category. Then write the totals below, making sure you've "
                  "added the entries from every page of the Log. If you had no cases, write \"0.\" Employees, former "
                  "employees, and their representatives have the right to review the OSHA Form 300 in its entirety. "
                  "They also have limited access to the OSHA Form 301 or its equivalent.",
               0, 850, 6000, 800, 6, false, "left", true);
  // the cases
  t += ot_Text(g, "Number of Cases", 0, 1750, 6000, 200, 9, true);
  t += ot_Line(g, 0, 1960, 6000, 0, 15);
  const char* cases[] = {"Total number of deaths", "Total number of cases with days away from work",
                         "Total number of cases with job transfer or restriction", "Total number of other recordable cases"};
  const char* caseUse[] = {"LOC:GrandG", "LOC:GrandH", "LOC:GrandI", "LOC:GrandJ"};
  const char* caseLetter[] = {"(G)", "(H)", "(I)", "(J)"};
  for (int k = 0; k < 4; ++k) {
    const int x = 1500 * k;
    t += ot_Field(g, caseUse[k], "@n5", x + 150, 2050, 1100, 200, 10, "center");
    t += ot_Line(g, x + 150, 2270, 1100, 0);
    t += ot_Text(g, caseLetter[k], x + 150, 2290, 1100, 150, 7, true, "center");
    t += ot_Text(g, cases[k], x + 50, 2450, 1300, 350, 6.5, false, "center", true);
  }
  t += ot_Text(g, "Number of Days", 0, 2950, 6000, 200, 9, true);
  t += ot_Line(g, 0, 3160, 6000, 0, 15);
  t += ot_Field(g, "LOC:GrandK", "@n5", 150, 3250, 1100, 200, 10, "center");
  t += ot_Line(g, 150, 3470, 1100, 0);
  t += ot_Text(g, "(K)", 150, 3490, 1100, 150, 7, true, "center");
  t += ot_Text(g, "Total number of days away from work", 50, 3650, 1300, 300, 6.5, false, "center", true);
  t += ot_Field(g, "LOC:GrandL", "@n5", 1650, 3250, 1100, 200, 10, "center");
  t += ot_Line(g, 1650, 3470, 1100, 0);
  t += ot_Text(g, "(L)", 1650, 3490, 1100, 150, 7, true, "center");
  t += ot_Text(g, "Total number of days of job transfer or restriction", 1550, 3650, 1300, 300, 6.5, false, "center",
               true);
  t += ot_Text(g, "Injury and Illness Types", 0, 4100, 6000, 200, 9, true);
  t += ot_Line(g, 0, 4310, 6000, 0, 15);
  t += ot_Text(g, "Total number of . . .", 0, 4360, 3000, 160, 7);
  const char* types[] = {"Injuries", "Skin disorders", "Respiratory conditions", "Poisonings", "Hearing loss",
                         "All other illnesses"};
  for (int k = 0; k < 6; ++k) {
    const int x = k < 3 ? 0 : 3000, y = 4600 + 330 * (k % 3);
    t += ot_Text(g, "(M) (" + std::to_string(k + 1) + ") " + types[k], x, y, 2000, 170, 7);
    t += ot_Field(g, "LOC:Grand" + std::to_string(k + 1), "@n5", x + 2000, y - 20, 800, 200, 10, "center");
    t += ot_Line(g, x + 2000, y + 190, 800, 0);
  }
  t += ot_Text(g, "Post this Summary page from February 1 to April 30 of the year following the year covered by the "
                  "form.",
               0, 5700, 6000, 300, 7, true, "left", true);
  t += ot_Text(g, "Public reporting burden for this collection of information is estimated to average 58 minutes per "
                  "response, including time to review the instructions, search and gather the data needed, and "
                  "complete and review the collection of information. Persons are not required to respond to the "
                  "collection of information unless it displays a currently valid OMB control number.",
               0, 6100, 6000, 600, 5.5, false, "left", true);
  // the establishment
  const int rx = 6500;
  t += ot_Text(g, "Establishment information", rx, 1750, 3500, 200, 9, true);
  t += ot_Line(g, rx, 1960, 3500, 0, 15);
  t += ot_Text(g, "Your establishment name", rx, 2030, 3500, 150, 6.5);
  t += ot_Field(g, "SYS:CompanyName", "@s40", rx, 2180, 3500, 190, 8);
  t += ot_Line(g, rx, 2380, 3500, 0);
  t += ot_Text(g, "Street", rx, 2420, 3500, 150, 6.5);
  t += ot_Field(g, "SYS:Address1", "@s40", rx, 2570, 3500, 190, 8);
  t += ot_Line(g, rx, 2770, 3500, 0);
  t += ot_Text(g, "City", rx, 2810, 1800, 150, 6.5);
  t += ot_Text(g, "State", rx + 1900, 2810, 500, 150, 6.5);
  t += ot_Text(g, "ZIP", rx + 2500, 2810, 1000, 150, 6.5);
  t += ot_Field(g, "SYS:City", "@s20", rx, 2960, 1800, 190, 8);
  t += ot_Field(g, "SYS:State", "@s2", rx + 1900, 2960, 500, 190, 8);
  t += ot_Field(g, "SYS:Zip", "@s10", rx + 2500, 2960, 1000, 190, 8);
  t += ot_Line(g, rx, 3160, 3500, 0);
  t += ot_Text(g, "Industry description (e.g., Manufacture of motor truck trailers)", rx, 3200, 3500, 150, 6.5);
  t += ot_Field(g, "SYS:IndustryDescription", "@s30", rx, 3350, 3500, 190, 8);
  t += ot_Line(g, rx, 3550, 3500, 0);
  t += ot_Text(g, "Standard Industrial Classification (SIC), if known (e.g., 3715)", rx, 3590, 3500, 150, 6.5);
  t += ot_Field(g, "SYS:SIC", "@s4", rx, 3740, 3500, 190, 8);
  t += ot_Line(g, rx, 3940, 3500, 0);
  t += ot_Text(g, "OR  North American Industrial Classification (NAICS), if known (e.g., 336212)", rx, 3980, 3500, 150,
               6.5);
  t += ot_Field(g, "SYS:NAICS", "@s6", rx, 4130, 3500, 190, 8);
  t += ot_Line(g, rx, 4330, 3500, 0);
  t += ot_Text(g, "Employment information", rx, 4450, 3500, 200, 9, true);
  t += ot_Line(g, rx, 4660, 3500, 0, 15);
  t += ot_Text(g, "Annual average number of employees", rx, 4750, 2200, 170, 7);
  t += ot_Field(g, "LOC:AverageEmployees", "@n7b", rx + 2300, 4730, 1200, 190, 9, "right");
  t += ot_Line(g, rx + 2300, 4930, 1200, 0);
  t += ot_Text(g, "Total hours worked by all employees last year", rx, 5050, 2200, 300, 7, false, "left", true);
  t += ot_Field(g, "LOC:HoursLastYear", footer ? "@n15.2b" : "@n7b", rx + 2300, 5030, 1200, 190, 9, "right");
  t += ot_Line(g, rx + 2300, 5230, 1200, 0);
  t += ot_Text(g, "Sign here", rx, 5450, 3500, 200, 9, true);
  t += ot_Line(g, rx, 5660, 3500, 0, 15);
  t += ot_Text(g, "Knowingly falsifying this document may result in a fine.", rx, 5700, 3500, 150, 6.5, true);
  t += ot_Text(g, "I certify that I have examined this document and that to the best of my knowledge the entries are "
                  "true, accurate, and complete.",
               rx, 5870, 3500, 300, 6.5, false, "left", true);
  t += ot_Line(g, rx, 6400, 3500, 0);
  t += ot_Text(g, "Company executive", rx, 6420, 1700, 150, 6.5);
  t += ot_Text(g, "Title", rx + 1800, 6420, 1700, 150, 6.5);
  t += ot_Line(g, rx, 6800, 3500, 0);
  t += ot_Text(g, "Phone", rx, 6820, 1700, 150, 6.5);
  t += ot_Text(g, "Date", rx + 1800, 6820, 1700, 150, 6.5);
  if (footer) t += ot_Field(g, "REPORTFOOTERMESSAGE", "@s100", 0, 7950, 10000, 150, 7);
  return t;
}

// ---- the 301 incident report ------------------------------------------------------------------------

std::string ot_Incident(const char* band, int pageWidth) {
  OshaGeo g;
  g.sx = (pageWidth - 1000) / 10000.0;
  g.dx = 500;
  std::string t = std::string("  detail ") + band + " at(,," + std::to_string(pageWidth) + ",8500)\n";
  t += ot_Text(g, "OSHA's Form 301", 0, 300, 3000, 200, 9, true);
  t += ot_Text(g, "Injury and Illness Incident Report", 0, 500, 5000, 300, 16, true);
  t += ot_Text(g, "U.S. Department of Labor", 7000, 300, 3000, 150, 7, false, "right");
  t += ot_Text(g, "Occupational Safety and Health Administration", 6500, 450, 3500, 150, 7, false, "right");
  t += ot_Text(g, "Form approved OMB no. 1218-0176", 6500, 600, 3500, 150, 7, false, "right");
  t += ot_Text(g, "Attention: This form contains information relating to employee health and must be used in a manner "
                  "that protects the confidentiality of employees to the extent possible while the information is "
                  "being used for occupational safety and health purposes.",
               0, 850, 3000, 700, 6, true, "left", true);
  t += ot_Text(g, "This Injury and Illness Incident Report is one of the first forms you must fill out when a recordable "
                  "work-related injury or illness has occurred. Together with the Log of Work-Related Injuries and "
                  "Illnesses and the accompanying Summary, these forms help the employer and OSHA develop a picture "
                  "of the extent and severity of work-related incidents. Within 7 calendar days after you receive "
                  "information that a recordable work-related injury or illness has occurred, you must fill out this "
                  "form or an equivalent. According to Public Law 91-596 and 29 CFR 1904, OSHA's recordkeeping rule, "
                  "you must keep this form on file for 5 years following the year to which it pertains.",
               0, 1600, 3000, 1600, 6, false, "left", true);
  t += ot_Text(g, "Completed by", 0, 3400, 1000, 150, 6.5);
  t += ot_Field(g, "PREH:CompletedBy", "@s50", 1000, 3380, 2000, 170, 8);
  t += ot_Text(g, "Title", 0, 3650, 1000, 150, 6.5);
  t += ot_Field(g, "PREH:Title", "@s50", 1000, 3630, 2000, 170, 8);
  t += ot_Text(g, "Phone", 0, 3900, 1000, 150, 6.5);
  t += ot_Field(g, "PREH:Phone", "@s50", 1000, 3880, 1200, 170, 8);
  t += ot_Text(g, "Date", 2200, 3900, 300, 150, 6.5);
  t += ot_Field(g, "PREH:CompletionDate", "@d1b", 2500, 3880, 500, 170, 8);
  // the employee
  const int lx = 3200;
  t += ot_Text(g, "Information about the employee", lx, 850, 3200, 200, 9, true);
  t += ot_Line(g, lx, 1060, 3200, 0, 15);
  t += ot_Text(g, "1)  Full name", lx, 1120, 900, 150, 6.5);
  t += ot_Field(g, "PRE:FullName", "@s50", lx + 900, 1100, 2300, 170, 8);
  t += ot_Text(g, "2)  Street", lx, 1370, 900, 150, 6.5);
  t += ot_Field(g, "PRE:Address1", "@s50", lx + 900, 1350, 2300, 170, 8);
  t += ot_Text(g, "City", lx + 200, 1620, 400, 150, 6.5);
  t += ot_Field(g, "PRE:City", "@s30", lx + 600, 1600, 1200, 170, 8);
  t += ot_Text(g, "State", lx + 1850, 1620, 400, 150, 6.5);
  t += ot_Field(g, "PRE:State", "@s2", lx + 2250, 1600, 250, 170, 8);
  t += ot_Text(g, "ZIP", lx + 2500, 1620, 250, 150, 6.5);
  t += ot_Field(g, "PRE:Zip", "@s10", lx + 2750, 1600, 450, 170, 8);
  t += ot_Text(g, "3)  Date of birth", lx, 1870, 1100, 150, 6.5);
  t += ot_Field(g, "PRE:BirthDate", "@d1b", lx + 1100, 1850, 800, 170, 8);
  t += ot_Text(g, "4)  Date hired", lx, 2120, 1100, 150, 6.5);
  t += ot_Field(g, "PRE:HireDate", "@d1b", lx + 1100, 2100, 800, 170, 8);
  t += ot_Text(g, "5)", lx, 2370, 200, 150, 6.5);
  t += ot_Check(g, "LOC:MALE", lx + 200, 2370);
  t += ot_Text(g, "Male", lx + 400, 2370, 500, 150, 6.5);
  t += ot_Check(g, "LOC:FEMALE", lx + 200, 2570);
  t += ot_Text(g, "Female", lx + 400, 2570, 500, 150, 6.5);
  t += ot_Text(g, "Information about the physician or other health care", lx, 2900, 3200, 200, 8, true);
  t += ot_Text(g, "professional", lx, 3100, 3200, 200, 8, true);
  t += ot_Line(g, lx, 3310, 3200, 0, 15);
  t += ot_Text(g, "6)  Name of physician or other health care professional", lx, 3370, 3200, 150, 6.5);
  t += ot_Field(g, "PREH:Physician", "@s50", lx + 200, 3530, 3000, 170, 8);
  t += ot_Text(g, "7)  If treatment was given away from the worksite, where was it given?", lx, 3780, 3200, 150, 6.5);
  t += ot_Text(g, "Facility", lx + 200, 3970, 600, 150, 6.5);
  t += ot_Field(g, "PREH:Facility", "@s50", lx + 800, 3950, 2400, 170, 8);
  t += ot_Text(g, "Street", lx + 200, 4220, 600, 150, 6.5);
  t += ot_Field(g, "PREH:FacilityAddress", "@s50", lx + 800, 4200, 2400, 170, 8);
  t += ot_Text(g, "City", lx + 200, 4470, 400, 150, 6.5);
  t += ot_Field(g, "PREH:FacilityCity", "@s50", lx + 600, 4450, 1200, 170, 8);
  t += ot_Text(g, "State", lx + 1850, 4470, 400, 150, 6.5);
  t += ot_Field(g, "PREH:FacilityState", "@s2", lx + 2250, 4450, 250, 170, 8);
  t += ot_Text(g, "ZIP", lx + 2500, 4470, 250, 150, 6.5);
  t += ot_Field(g, "PREH:FacilityZip", "@s10", lx + 2750, 4450, 450, 170, 8);
  t += ot_Text(g, "8)  Was employee treated in an emergency room?", lx, 4720, 3200, 150, 6.5);
  t += ot_Check(g, "LOC:EMERGENCYYES", lx + 200, 4900);
  t += ot_Text(g, "Yes", lx + 400, 4900, 400, 150, 6.5);
  t += ot_Check(g, "LOC:EMERGENCYNO", lx + 900, 4900);
  t += ot_Text(g, "No", lx + 1100, 4900, 400, 150, 6.5);
  t += ot_Text(g, "9)  Was employee hospitalized overnight as an in-patient?", lx, 5150, 3200, 150, 6.5);
  t += ot_Check(g, "LOC:INPATIENTYES", lx + 200, 5330);
  t += ot_Text(g, "Yes", lx + 400, 5330, 400, 150, 6.5);
  t += ot_Check(g, "LOC:INPATIENTNO", lx + 900, 5330);
  t += ot_Text(g, "No", lx + 1100, 5330, 400, 150, 6.5);
  // the case
  const int cx = 6600;
  t += ot_Text(g, "Information about the case", cx, 850, 3400, 200, 9, true);
  t += ot_Line(g, cx, 1060, 3400, 0, 15);
  t += ot_Text(g, "10)  Case number from the Log", cx, 1120, 1700, 150, 6.5);
  t += ot_Field(g, "PREH:CaseNo", "@s20", cx + 1700, 1100, 1700, 170, 8);
  t += ot_Text(g, "(Transfer the case number from the Log after you record the case.)", cx + 200, 1280, 3200, 130, 5.5);
  t += ot_Text(g, "11)  Date of injury or illness", cx, 1450, 1700, 150, 6.5);
  t += ot_Field(g, "PREH:Date", "@d1b", cx + 1700, 1430, 900, 170, 8);
  t += ot_Text(g, "12)  Time employee began work", cx, 1700, 1700, 150, 6.5);
  t += ot_Field(g, "PREH:StartTime", "@t3b", cx + 1700, 1680, 900, 170, 8);
  t += ot_Text(g, "13)  Time of event", cx, 1950, 1700, 150, 6.5);
  t += ot_Field(g, "PREH:EventTime", "@t3b", cx + 1700, 1930, 900, 170, 8);
  t += ot_Check(g, "LOC:NOTIME", cx + 200, 2150, 120);
  t += ot_Text(g, "Check if time cannot be determined", cx + 400, 2150, 2500, 150, 6.5);
  t += ot_Text(g, "14)  What was the employee doing just before the incident occurred? Describe the activity, as well as "
                  "the tools, equipment, or material the employee was using. Be specific.",
               cx, 2400, 3400, 380, 6.5, false, "left", true);
  t += ot_Field(g, "PREH:PreIncident", "@s300", cx + 200, 2800, 3200, 550, 7, "left", true);
  t += ot_Text(g, "15)  What happened? Tell us how the injury occurred.", cx, 3400, 3400, 150, 6.5);
  t += ot_Field(g, "PREH:WhatHappened", "@s300", cx + 200, 3570, 3200, 600, 7, "left", true);
  t += ot_Text(g, "16)  What was the injury or illness? Tell us the part of the body that was affected and how it was "
                  "affected; be more specific than \"hurt,\" \"pain,\" or \"sore.\"",
               cx, 4250, 3400, 300, 6.5, false, "left", true);
  t += ot_Field(g, "PREH:InjuryDescription", "@s300", cx + 200, 4570, 3200, 600, 7, "left", true);
  t += ot_Text(g, "17)  What object or substance directly harmed the employee? If this question does not apply to the "
                  "incident, leave it blank.",
               cx, 5250, 3400, 300, 6.5, false, "left", true);
  t += ot_Field(g, "PREH:ObjectSubstance", "@s100", cx + 200, 5570, 3200, 350, 7, "left", true);
  t += ot_Text(g, "18)  If the employee died, when did death occur? Date of death", cx, 6000, 2700, 150, 6.5);
  t += ot_Field(g, "PREH:DeathDate", "@d1b", cx + 2700, 5980, 700, 170, 8);
  t += ot_Text(g, "Public reporting burden for this collection of information is estimated to average 22 minutes per "
                  "response, including time for reviewing instructions, searching existing data sources, gathering and "
                  "maintaining the data needed, and completing and reviewing the collection of information. Persons "
                  "are not required to respond to the collection of information unless it displays a current valid "
                  "OMB control number.",
               0, 6800, 10000, 400, 5.5, false, "left", true);
  t += ot_Field(g, "REPORTFOOTERMESSAGE", "@s100", 0, 7950, 10000, 150, 7);
  return t;
}

std::string ot_TemplateText() {
  std::string t;
  t += ot_Log("P1$REPORT", "OSHA Form 300", 14000);
  t += ot_Log("P101$REPORT", "OSHA Form 300 (Letter)", 11000);
  t += "report P63$REPORT paper(legal) landscape at(0,0,14000,8500) " + ot_Font(8) + " title(\"OSHA Form 300A\")\n";
  t += ot_Summary("FORM300ADETAIL", 14000, false);
  t += ot_Summary("FORM300ADETAILLETTER", 11000, true);
  t += "end\n";
  t += "report P82$REPORT paper(legal) landscape at(0,0,14000,8500) " + ot_Font(8) + " title(\"OSHA Form 301\")\n";
  t += ot_Incident("FORM301DETAIL", 14000);
  t += ot_Incident("FORM301DETAILLETTER", 11000);
  t += "  detail PAGEBREAK at(,,14000,0) pageafter\n";
  t += "end\n";
  return t;
}

}  // namespace

const ::report::TemplateFile& cvnprosha_reports() {
  static const ::report::TemplateFile file("cvnpr$cvnprosha", ot_TemplateText());
  return file;
}
[[maybe_unused]] static const ::report::TemplateFile& cvnprosha_reports_registered = cvnprosha_reports();
