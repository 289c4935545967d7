// Report templates of the W-2 source module "cvnpr$cvnprw2": the five W-2 layouts, the two W-3
// layouts and the error report of the electronic W-2 file. The W-2 boxes stand where the official
// form has them (thousandths of an inch from the form's top left); the copies of the wider and
// smaller stock are the same boxes moved and scaled, so the text is made here from one table.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/report/template.h"

namespace {

struct W2tGeo {
  int dx = 0, dy = 0;        // where the copy's top left stands in its band
  double sx = 1, sy = 1;     // scale of the single wide form's positions
  double font = 10;          // the figures' point size
};

std::string w2t_Num(double v) { return std::to_string(static_cast<long>(std::lround(v))); }

std::string w2t_At(const W2tGeo& g, int x, int y, int w, int h) {
  return "at(" + w2t_Num(g.dx + x * g.sx) + "," + w2t_Num(g.dy + y * g.sy) + "," + w2t_Num(w * g.sx) + "," +
         w2t_Num(h) + ")";
}

std::string w2t_Font(double size, bool bold = false) {
  char b[64];
  std::snprintf(b, sizeof b, "font(\"Arial\",%g%s)", size, bold ? ",bold" : "");
  return b;
}

// A figure of the copy (h: the figure's height; amounts right aligned, blank when zero).
std::string w2t_Field(const W2tGeo& g, const char* use, int x, int y, int w, bool amount = false,
                      const char* picture = nullptr) {
  const int h = static_cast<int>(g.font * 16);
  std::string pic = picture ? picture : (amount ? "@n-14.2b" : "@s50");
  return std::string("    string ") + pic + " use(" + use + ") " + w2t_At(g, x, y, w, h) + " " + w2t_Font(g.font) +
         (amount ? " right" : "") + "\n";
}

struct W2tOptions {
  int name = 0;           // 0 split name, 1 full name
  bool control = true;    // box d
  bool box9 = false;
  bool suffixB = true;    // the second state line
  bool stackedStates = false;   // 15 to 17 above 18 to 20 (the condensed copy)
  bool y2026 = false;           // the 2026 edition: box 14a "Other" above box 14b
  bool halfHeight = false;      // the copy at half height (4-up): box 14b's codes beside its caption
  double caption = 6;           // the point size of the box captions (drawn, or printed on the form)
};

// A figure at a place of the band itself (thousandths of an inch, not moved or scaled again).
std::string w2t_Placed(const char* use, const char* picture, double x, double y, double w, double h, double size,
                       const char* tail = "") {
  return std::string("    string ") + picture + " use(" + use + ") at(" + w2t_Num(x) + "," + w2t_Num(y) + "," +
         w2t_Num(w) + "," + w2t_Num(h) + ") " + w2t_Font(size) + tail + "\n";
}

// Box 14's four lines (14a from 2026) in the box's room under its caption: in one column below the
// caption, in one column beside it, or in two columns beside it, whichever holds the larger type (at most
// 0.8 of the figures', so that no line stands on another or on the caption). A line takes 14 thousandths
// of an inch a point; a column 9 ems (a label of 4.5 and an amount up to 99,999.99).
std::string w2t_Box14(const W2tGeo& g, const W2tOptions& o) {
  const char* descs[] = {"W2BOX14ADESC", "W2BOX14BDESC", "W2BOX14CDESC", "W2BOX14DDESC"};
  const char* amounts[] = {"W2BOX14AAMT", "W2BOX14BAMT", "W2BOX14CAMT", "W2BOX14DAMT"};
  const double left = g.dx + 4780 * g.sx, right = g.dx + 6540 * g.sx;
  const double top = g.dy + 3104 * g.sy, bottom = g.dy + (o.y2026 ? 3527 : 3760) * g.sy;
  const double pad = 15, captionHigh = o.caption * 16, captionWide = o.caption * 13.9 * 0.55 * 10 + 40;   // "14a  Other"
  struct Way {
    double x, y, width, height;
    int columns, rows;
  };
  const Way ways[] = {{left + pad, top + captionHigh, right - left - 2 * pad, bottom - top - captionHigh - pad, 1, 4},
                      {left + captionWide, top + pad, right - left - captionWide - pad, bottom - top - 2 * pad, 1, 4},
                      {left + captionWide, top + pad, right - left - captionWide - pad, bottom - top - 2 * pad, 2, 2}};
  for (int tenths = static_cast<int>(std::lround(g.font * 8)); tenths >= 30; --tenths) {
    const double size = tenths / 10.0;
    for (const Way& w : ways) {
      const double pitch = w.height / w.rows, column = w.width / w.columns;
      if (pitch + 0.5 < size * 14 || column + 0.5 < 9 * size * 13.9) continue;
      std::string s;
      for (int k = 0; k < 4; ++k) {
        const double x = w.x + (k / w.rows) * column, y = w.y + (k % w.rows) * pitch;
        // the label has the column's width: a line without an amount (a plan's number) is text alone
        s += w2t_Placed(descs[k], "@s20", x, y, column - 20, size * 16, size);
        s += w2t_Placed(amounts[k], "@n-14.2b", x + column * 0.5, y, column * 0.5 - 20, size * 16, size, " right");
      }
      return s;
    }
  }
  return {};
}

// Box 20 of a line: the locality's name (up to 20 characters) in the type that shows it whole, on one line
// or on two within the room the line leaves below its top (`room`, thousandths of an inch of the band).
std::string w2t_Box20(const W2tGeo& g, const std::string& use, int x, int y, int w, double room) {
  const double width = w * g.sx, em = 0.67 * 13.9;   // an upper-case letter of Arial, a point
  const double oneLine = std::min(g.font, width / (20 * em));
  const double twoLines = std::min({g.font, width / (12 * em), room / 32});
  const bool wrap = twoLines > oneLine;
  const double size = std::floor((wrap ? twoLines : oneLine) * 10) / 10;
  return w2t_Placed(use.c_str(), "@s20", g.dx + x * g.sx, g.dy + y * g.sy, width, size * 16 * (wrap ? 2 : 1), size,
                    wrap ? " wrap" : "");
}

// The figures of one copy.
std::string w2t_Figures(const W2tGeo& g, const W2tOptions& o) {
  std::string s;
  s += w2t_Field(g, "W2SSN", 2260, 594, 1800);
  s += w2t_Field(g, "W2FEDTAXID", 677, 928, 3000);
  s += w2t_Field(g, "W2BOX1", 4885, 927, 1500, true);
  s += w2t_Field(g, "W2BOX2", 6646, 927, 1500, true);
  s += w2t_Field(g, "W2COMPANYNAME", 677, 1262, 3900);
  s += w2t_Field(g, "W2COMPANYONE", 677, 1429, 3900);
  s += w2t_Field(g, "W2COMPANYTWO", 677, 1596, 3900);
  s += w2t_Field(g, "W2COMPANYTHREE", 677, 1763, 3900);
  s += w2t_Field(g, "W2BOX3", 4885, 1260, 1500, true);
  s += w2t_Field(g, "W2BOX4", 6646, 1260, 1500, true);
  s += w2t_Field(g, "W2BOX5", 4885, 1594, 1500, true);
  s += w2t_Field(g, "W2BOX6", 6646, 1594, 1500, true);
  s += w2t_Field(g, "W2BOX7", 4885, 1927, 1500, true);
  s += w2t_Field(g, "W2BOX8", 6646, 1927, 1500, true);
  if (o.control) s += w2t_Field(g, "W2CONTROL", 677, 2260, 3000);
  if (o.box9) s += w2t_Field(g, "W2BOX9", 4885, 2260, 1500, true);
  s += w2t_Field(g, "W2BOX10", 6646, 2260, 1500, true);
  if (o.name == 1) {
    s += w2t_Field(g, "W2FULLNAME", 677, 2598, 4000);
  } else {
    s += w2t_Field(g, "W2FIRSTMIDDLE", 677, 2598, 1900);
    s += w2t_Field(g, "W2LASTNOSUFFIX", 2646, 2594, 1650);
    s += w2t_Field(g, "W2SUFFIX", 4323, 2594, 420);
  }
  s += w2t_Field(g, "W2LINEONE", 677, 2932, 3900);
  s += w2t_Field(g, "W2LINETWO", 677, 3099, 3900);
  s += w2t_Field(g, "W2LINETHREE", 677, 3266, 3900);
  s += w2t_Field(g, "W2BOX11", 4885, 2594, 1500, true);
  const char* codes[] = {"W2BOX12ACODE", "W2BOX12BCODE", "W2BOX12CCODE", "W2BOX12DCODE"};
  const char* amounts[] = {"W2BOX12AAMT", "W2BOX12BAMT", "W2BOX12CAMT", "W2BOX12DAMT"};
  const int rows12[] = {2594, 2927, 3260, 3594};
  for (int k = 0; k < 4; ++k) {
    s += w2t_Field(g, codes[k], 6600, rows12[k], 400, false, "@s10");
    s += w2t_Field(g, amounts[k], 6938, rows12[k], 1250, true);
  }
  s += w2t_Field(g, "W2BOX13A", 4950, 2930, 200, false, "@s1");
  s += w2t_Field(g, "W2BOX13B", 5490, 2930, 200, false, "@s1");
  s += w2t_Field(g, "W2BOX13C", 6070, 2930, 200, false, "@s1");
  s += w2t_Box14(g, o);
  if (o.y2026) {
    // 14b, under 14a's lines, holds the tipped occupation codes.
    W2tGeo codes = g;
    codes.font = g.font * 0.8;
    if (o.halfHeight) s += w2t_Field(codes, "W2BOX14B", 5980, 3534, 540, false, "@s20");
    else s += w2t_Field(codes, "W2BOX14B", 4885, 3628, 1600, false, "@s20");
  }
  for (int line = 0; line < (o.suffixB ? 2 : 1); ++line) {
    const std::string b = line == 0 ? "" : "B";
    if (o.stackedStates) {
      // the two state rows under their caption, the two locality rows under theirs, all within the copy
      const int ys = 3870 + line * 190, yl = 4335 + line * 160;
      s += w2t_Field(g, ("W2BOX15STATE" + b).c_str(), 604, ys, 300, false, "@s2");
      s += w2t_Field(g, ("W2BOX15ID" + b).c_str(), 950, ys, 2500, false, "@s15");
      s += w2t_Field(g, ("W2BOX16" + b).c_str(), 3500, ys, 2300, true);
      s += w2t_Field(g, ("W2BOX17" + b).c_str(), 5900, ys, 2300, true);
      s += w2t_Field(g, ("W2BOX18" + b).c_str(), 604, yl, 2800, true);
      s += w2t_Field(g, ("W2BOX19" + b).c_str(), 3500, yl, 2300, true);
      s += w2t_Box20(g, "W2BOX20" + b, 5950, yl, 2250, 155 * g.sy);
    } else {
      const int y = line == 0 ? 4104 : 4438;
      s += w2t_Field(g, ("W2BOX15STATE" + b).c_str(), 604, y, 300, false, "@s2");
      s += w2t_Field(g, ("W2BOX15ID" + b).c_str(), 950, y, 1400, false, "@s15");
      s += w2t_Field(g, ("W2BOX16" + b).c_str(), 2420, y, 1180, true);
      s += w2t_Field(g, ("W2BOX17" + b).c_str(), 3700, y, 1000, true);
      s += w2t_Field(g, ("W2BOX18" + b).c_str(), 4850, y, 1100, true);
      s += w2t_Field(g, ("W2BOX19" + b).c_str(), 6050, y, 1100, true);
      s += w2t_Box20(g, "W2BOX20" + b, 7300, y, 950, ((line == 0 ? 4330 : 4660) - y - 5) * g.sy);
    }
  }
  return s;
}

// A rule from (x1,y1) to (x2,y2), horizontal or vertical.
std::string w2t_Rule(const W2tGeo& g, int x1, int y1, int x2, int y2, int width = 10) {
  const long ax = std::lround(g.dx + x1 * g.sx), ay = std::lround(g.dy + y1 * g.sy);
  const long w = std::lround((x2 - x1) * g.sx), h = std::lround((y2 - y1) * g.sy);
  return "    line at(" + std::to_string(ax) + "," + std::to_string(ay) + "," + std::to_string(w) + "," +
         std::to_string(h) + ") linewidth(" + std::to_string(width) + ")\n";
}

std::string w2t_Caption(const W2tGeo& g, const std::string& text, int x, int y, int w, double size,
                        bool bold = false, const char* align = "") {
  return "    text \"" + text + "\" " + w2t_At(g, x, y, w, static_cast<int>(size * 16)) + " " + w2t_Font(size, bold) +
         (*align ? std::string(" ") + align : std::string()) + "\n";
}

// The drawn boxes and captions of one W-2 copy (rows of a third of an inch at full scale).
std::string w2t_Art(const W2tGeo& g, double cap, bool stackedStates, bool y2026) {
  std::string s;
  const int L = 500, R = 8300, M = 4780, C = 6540;
  // outer frame and the rows of the right half
  s += w2t_Rule(g, L, 430, R, 430, 15);
  s += w2t_Rule(g, L, 3760, R, 3760, 15);
  s += w2t_Rule(g, L, 430, L, 4660, 15);
  s += w2t_Rule(g, R, 430, R, 4660, 15);
  s += w2t_Rule(g, L, 4660, R, 4660, 15);
  for (int y : {763, 1096, 1429, 1762, 2095, 2428, 2761, 3094}) s += w2t_Rule(g, M, y, R, y);
  s += w2t_Rule(g, C, 3427, R, 3427);
  for (int y : {763, 1096, 2095, 2428, 2761}) s += w2t_Rule(g, L, y, M, y);
  s += w2t_Rule(g, 2000, 430, 2000, 763);
  s += w2t_Rule(g, M, 430, M, 3760);
  s += w2t_Rule(g, C, 763, C, 2761);
  s += w2t_Rule(g, C, 2761, C, 3760);
  s += w2t_Caption(g, "22222", 560, 500, 1300, cap * 1.8, true);
  s += w2t_Caption(g, "a  Employee's social security number", 2060, 440, 2600, cap);
  s += w2t_Caption(g, "Void", 4840, 440, 500, cap);
  s += w2t_Caption(g, "For Official Use Only", 5600, 440, 1800, cap);
  s += w2t_Caption(g, "OMB No. 1545-0008", 5600, 560, 1800, cap);
  s += w2t_Caption(g, "b  Employer identification number (EIN)", 560, 773, 4000, cap);
  s += w2t_Caption(g, "c  Employer's name, address, and ZIP code", 560, 1106, 4000, cap);
  s += w2t_Caption(g, "d  Control number", 560, 2105, 4000, cap);
  s += w2t_Caption(g, "e  Employee's first name and initial", 560, 2438, 2000, cap);
  s += w2t_Caption(g, "Last name", 2646, 2438, 1500, cap);
  s += w2t_Caption(g, "Suff.", 4323, 2438, 400, cap);
  s += w2t_Caption(g, "f  Employee's address and ZIP code", 560, 3600, 4000, cap);
  const char* right[][2] = {{"1  Wages, tips, other compensation", "2  Federal income tax withheld"},
                            {"3  Social security wages", "4  Social security tax withheld"},
                            {"5  Medicare wages and tips", "6  Medicare tax withheld"},
                            {"7  Social security tips", "8  Allocated tips"},
                            {"9", "10  Dependent care benefits"},
                            {"11  Nonqualified plans", "12a  See instructions for box 12"}};
  for (int r = 0; r < 6; ++r) {
    const int y = 773 + r * 333;
    s += w2t_Caption(g, right[r][0], M + 50, y, 1700, cap);
    s += w2t_Caption(g, right[r][1], C + 50, y, 1700, cap);
  }
  s += w2t_Caption(g, "13  Statutory   Retirement   Third-party", M + 50, 2771, 1700, cap);
  s += w2t_Caption(g, "employee     plan          sick pay", M + 200, 2771 + static_cast<int>(cap * 16 / g.sy), 1500, cap);
  s += w2t_Caption(g, "12b", C + 50, 2771, 300, cap);
  if (y2026) {
    s += w2t_Caption(g, "14a  Other", M + 50, 3104, 1700, cap);
    s += w2t_Rule(g, M, 3527, C, 3527);
    s += w2t_Caption(g, "14b  Treasury tipped occupation code", M + 50, 3532, 1700, cap);
  } else {
    s += w2t_Caption(g, "14  Other", M + 50, 3104, 1700, cap);
  }
  s += w2t_Caption(g, "12c", C + 50, 3104, 300, cap);
  s += w2t_Caption(g, "12d", C + 50, 3437, 300, cap);
  for (int x : {4940, 5480, 6060}) {
    const long ax = std::lround(g.dx + x * g.sx), ay = std::lround(g.dy + 2960 * g.sy);
    s += "    box at(" + std::to_string(ax) + "," + std::to_string(ay) + "," + std::to_string(std::lround(120 * g.sx)) +
         "," + std::to_string(std::lround(120 * g.sy)) + ") color(#000000)\n";
  }
  if (stackedStates) {
    s += w2t_Caption(g, "15 State  Employer's state ID number      16 State wages, tips, etc.      17 State income tax",
                     560, 3770, 7700, cap);
    s += w2t_Rule(g, L, 4250, R, 4250);
    s += w2t_Caption(g, "18 Local wages, tips, etc.                   19 Local income tax              20 Locality name",
                     560, 4260, 7700, cap);
  } else {
    s += w2t_Rule(g, L, 3990, R, 3990);
    s += w2t_Rule(g, L, 4330, R, 4330);
    for (int x : {900, 2350, 3650, 4780, 6000, 7200}) s += w2t_Rule(g, x, 3760, x, 4660);
    s += w2t_Caption(g, "15  State", 540, 3770, 360, cap);
    s += w2t_Caption(g, "Employer's state ID number", 940, 3770, 1400, cap);
    s += w2t_Caption(g, "16  State wages, tips, etc.", 2390, 3770, 1250, cap);
    s += w2t_Caption(g, "17  State income tax", 3690, 3770, 1080, cap);
    s += w2t_Caption(g, "18  Local wages, tips, etc.", 4820, 3770, 1170, cap);
    s += w2t_Caption(g, "19  Local income tax", 6040, 3770, 1150, cap);
    s += w2t_Caption(g, "20  Locality name", 7240, 3770, 1050, cap);
  }
  return s;
}


// ---- the W-3: the figures, and the drawn form for blank paper (older: the 2007 edition).
std::string w3t_Figures(bool blankPaper, bool older) {
  const char* amount = blankPaper ? "@n-14.2" : "@n-14.2b";
  W2tGeo g;
  std::string s;
  auto f = [&](const char* use, int x, int y, int w, const char* pic, bool right = false) {
    s += "    string " + std::string(pic) + " use(" + use + ") " + w2t_At(g, x, y, w, 160) + " " + w2t_Font(10) +
         (right ? " right" : "") + "\n";
  };
  f("W3CONTROL", 560, 560, 1900, "@s20");
  if (older) {
    const int xs[] = {640, 1040, 1440, 1840, 2240, 2640, 3040, 3440};
    for (int k = 0; k < 8; ++k) f(("PAYER" + std::to_string(k + 1)).c_str(), xs[k] + 10, 1010, 150, "@s1");
  } else {
    const char* payers[] = {"PAYERR", "PAYERM", "PAYERA", "PAYERF", "PAYERX", "PAYERH", "PAYERQ"};
    const int xs[] = {640, 1090, 1540, 1990, 2440, 2890, 3340};
    for (int k = 0; k < 7; ++k) f(payers[k], xs[k] + 10, 960, 150, "@s1");
    const char* kinds[] = {"EMPTYPEN", "EMPTYPET", "EMPTYPES", "EMPTYPEY", "EMPTYPEF"};
    const int ks[] = {640, 1390, 2140, 2940, 3640};
    for (int k = 0; k < 5; ++k) f(kinds[k], ks[k] + 10, 1320, 150, "@s1");
    f("THIRDPARTYSICKPAY", 4310, 1320, 150, "@s1");
  }
  f("COUNT", 560, 1640, 1900, "@n_13");
  f("ESTABLISHMENT", 2700, 1640, 1900, "@s11");
  f("SYS:FedTaxID", 560, 1940, 3000, "@s12");
  f("LOC:COMPANYNAME", 560, 2240, 4000, "@s40");
  f("COMPANYONE", 560, 2550, 4000, "@s50");
  f("COMPANYTWO", 560, 2717, 4000, "@s50");
  f("COMPANYTHREE", 560, 2884, 4000, "@s50");
  const int rows[] = {860, 1193, 1526, 1859, 2192, 2525, 2858, 3191};
  const char* lefts[] = {"W3BOX1", "W3BOX3", "W3BOX5", "W3BOX7", older ? "W3BOX9" : "", "W3BOX11", "W3BOX13", "W3BOX14"};
  const char* rights[] = {"W3BOX2", "W3BOX4", "W3BOX6", "W3BOX8", "W3BOX10", "W3BOX12", "", ""};
  for (int r = 0; r < 8; ++r) {
    if (*lefts[r]) f(lefts[r], 4830, rows[r], 1650, amount, true);
    if (*rights[r]) f(rights[r], 6590, rows[r], 1650, amount, true);
  }
  if (older) {
    f("LOC:STATE", 560, 3520, 300, "@s2");
    f("LOC:STATEID", 950, 3520, 1650, "@s20");
    f("LOC:16", 2700, 3520, 2000, amount, true);
    f("LOC:17", 4830, 3520, 1650, amount, true);
    f("LOC:18", 2700, 3853, 2000, amount, true);
    f("LOC:19", 4830, 3853, 1650, amount, true);
    f("PRLIM:Filename", 560, 4186, 4000, "@s60");
    f("PHONE1", 4830, 4186, 400, "@s3");
    f("PHONE2", 5300, 4186, 1200, "@s8");
    f("PRLIM:FieldList", 560, 4519, 4000, "@s60");
    f("FAX1", 4830, 4519, 400, "@s3");
    f("FAX2", 5300, 4519, 1200, "@s8");
  } else {
    f("LOC:STATE", 560, 3520, 300, "@s2");
    f("LOC:STATEID", 950, 3520, 2600, "@s20");
    f("LOC:16", 560, 3853, 1800, amount, true);
    f("LOC:17", 2500, 3853, 1850, amount, true);
    f("LOC:18", 4450, 3853, 1850, amount, true);
    f("LOC:19", 6400, 3853, 1850, amount, true);
    f("PRLIM:Filename", 560, 4186, 4000, "@s60");
    f("PHONE1", 4830, 4186, 400, "@s3");
    f("PHONE2", 5300, 4186, 1200, "@s8");
    f("FAX1", 560, 4519, 400, "@s3");
    f("FAX2", 1030, 4519, 1200, "@s8");
    f("PRLIM:FieldList", 4830, 4519, 3400, "@s60");
  }
  return s;
}

std::string w3t_Art(bool older) {
  W2tGeo g;
  std::string s;
  const int L = 500, R = 8300, M = 4780, C = 6540;
  const double cap = 6;
  s += w2t_Rule(g, L, 400, R, 400, 15);
  s += w2t_Rule(g, L, 4696, R, 4696, 15);
  s += w2t_Rule(g, L, 400, L, 4696, 15);
  s += w2t_Rule(g, R, 400, R, 4696, 15);
  s += w2t_Rule(g, L, 700, R, 700);
  for (int y : {1033, 1366, 1699, 2032, 2365, 2698, 3031}) s += w2t_Rule(g, M, y, R, y);
  for (int y : {1500, 1800, 2100, 2400, 3031}) s += w2t_Rule(g, L, y, M, y);
  s += w2t_Rule(g, L, 3364, R, 3364);
  s += w2t_Rule(g, L, 3697, R, 3697);
  s += w2t_Rule(g, L, 4030, R, 4030);
  s += w2t_Rule(g, L, 4363, R, 4363);
  s += w2t_Rule(g, M, 400, M, 3364);
  s += w2t_Rule(g, C, 700, C, 3364);
  s += w2t_Rule(g, 2500, 400, 2500, 700);
  s += w2t_Rule(g, 2640, 1500, 2640, 1800);
  s += w2t_Rule(g, M, 4030, M, 4696);
  s += w2t_Caption(g, "a  Control number", 560, 410, 1900, cap);
  s += w2t_Caption(g, "33333", 2600, 450, 1500, 14, true);
  s += w2t_Caption(g, "For Official Use Only", 4840, 410, 1800, cap);
  s += w2t_Caption(g, "OMB No. 1545-0008", 4840, 530, 1800, cap);
  if (older) {
    s += w2t_Caption(g, "b  Kind of Payer", 560, 710, 1000, cap, true);
    const char* labels[] = {"941", "Military", "943", "CT-1", "Hshld. emp.", "Medicare govt. emp.", "Third-party sick pay", "944"};
    const int xs[] = {640, 1040, 1440, 1840, 2240, 2640, 3040, 3440};
    for (int k = 0; k < 8; ++k) {
      s += w2t_Caption(g, labels[k], xs[k] - 60, 860, 400, 4.5);
      s += "    box at(" + std::to_string(xs[k]) + ",1000,150,150) color(#000000)\n";
    }
  } else {
    s += w2t_Caption(g, "b  Kind of Payer", 560, 710, 1000, cap, true);
    const char* labels[] = {"941", "Military", "943", "944", "CT-1", "Hshld. emp.", "Medicare govt. emp."};
    const int xs[] = {640, 1090, 1540, 1990, 2440, 2890, 3340};
    for (int k = 0; k < 7; ++k) {
      s += w2t_Caption(g, labels[k], xs[k] - 60, 840, 440, 5);
      s += "    box at(" + std::to_string(xs[k]) + ",950,150,150) color(#000000)\n";
    }
    s += w2t_Caption(g, "Kind of Employer", 560, 1130, 1000, cap, true);
    const char* kinds[] = {"None apply", "501c non-govt.", "State/local non-501c", "State/local 501c", "Federal govt."};
    const int ks[] = {640, 1390, 2140, 2940, 3640};
    for (int k = 0; k < 5; ++k) {
      s += w2t_Caption(g, kinds[k], ks[k] - 60, 1220, 760, 5);
      s += "    box at(" + std::to_string(ks[k]) + ",1310,150,150) color(#000000)\n";
    }
    s += w2t_Caption(g, "Third-party sick pay", 4100, 1130, 660, 5);
    s += "    box at(4300,1310,150,150) color(#000000)\n";
  }
  s += w2t_Caption(g, "c  Total number of Forms W-2", 560, 1510, 2000, cap);
  s += w2t_Caption(g, "d  Establishment number", 2700, 1510, 2000, cap);
  s += w2t_Caption(g, "e  Employer identification number (EIN)", 560, 1810, 4000, cap);
  s += w2t_Caption(g, "f  Employer's name", 560, 2110, 4000, cap);
  s += w2t_Caption(g, "g  Employer's address and ZIP code", 560, 2410, 4000, cap);
  s += w2t_Caption(g, "h  Other EIN used this year", 560, 3041, 4000, cap);
  const char* lefts[] = {"1  Wages, tips, other compensation", "3  Social security wages", "5  Medicare wages and tips",
                         "7  Social security tips", "9", "11  Nonqualified plans",
                         "13  For third-party sick pay use only", "14  Income tax withheld by payer of third-party sick pay"};
  const char* rights[] = {"2  Federal income tax withheld", "4  Social security tax withheld", "6  Medicare tax withheld",
                          "8  Allocated tips", "10  Dependent care benefits", "12a  Deferred compensation", "12b", ""};
  for (int r = 0; r < 8; ++r) {
    const int y = 710 + r * 333;
    s += w2t_Caption(g, lefts[r], M + 50, y, r == 7 ? 3400 : 1700, r == 7 ? 5 : cap);
    if (*rights[r]) s += w2t_Caption(g, rights[r], C + 50, y, 1700, cap);
  }
  s += w2t_Caption(g, "15  State", 560, 3374, 360, cap);
  s += w2t_Caption(g, "Employer's state ID number", 950, 3374, 2400, cap);
  if (older) {
    s += w2t_Caption(g, "16  State wages, tips, etc.", 2700, 3374, 1900, cap);
    s += w2t_Caption(g, "17  State income tax", M + 50, 3374, 1700, cap);
    s += w2t_Caption(g, "18  Local wages, tips, etc.", 2700, 3707, 1900, cap);
    s += w2t_Caption(g, "19  Local income tax", M + 50, 3707, 1700, cap);
    s += w2t_Caption(g, "Employer's contact person", 560, 4040, 4000, cap);
    s += w2t_Caption(g, "Employer's telephone number", M + 50, 4040, 3400, cap);
    s += w2t_Caption(g, "Employer's email address", 560, 4373, 4000, cap);
    s += w2t_Caption(g, "Employer's fax number", M + 50, 4373, 3400, cap);
  } else {
    s += w2t_Caption(g, "16  State wages, tips, etc.", 560, 3707, 1850, cap);
    s += w2t_Caption(g, "17  State income tax", 2500, 3707, 1850, cap);
    s += w2t_Caption(g, "18  Local wages, tips, etc.", 4450, 3707, 1850, cap);
    s += w2t_Caption(g, "19  Local income tax", 6400, 3707, 1850, cap);
    s += w2t_Caption(g, "Employer's contact person", 560, 4040, 4000, cap);
    s += w2t_Caption(g, "Employer's telephone number", M + 50, 4040, 3400, cap);
    s += w2t_Caption(g, "Employer's fax number", 560, 4373, 4000, cap);
    s += w2t_Caption(g, "Employer's email address", M + 50, 4373, 3400, cap);
  }
  s += w2t_Caption(g, "Form W-3  Transmittal of Wage and Tax Statements", 560, 4760, 4200, 10, true);
  s += "    string @s4 use(TAXYEAR) at(4800,4740,800,300) " + w2t_Font(16, true) + "\n";
  s += w2t_Caption(g, "Department of the Treasury", 6000, 4760, 2300, 6, false, "right");
  s += w2t_Caption(g, "Internal Revenue Service", 6000, 4860, 2300, 6, false, "right");
  s += w2t_Caption(g, "Send this form with Copy A of Forms W-2 to the Social Security Administration.", 560, 4960, 6000, 6);
  return s;
}

std::string w3t_Text() {
  std::string t;
  for (int older = 0; older < 2; ++older) {
    t += older ? "report P208$REPORT paper(letter) at(0,250,8500,10750) font(\"Arial\",10) title(\"Form W-3 (2007)\")\n"
               : "report P132$REPORT paper(letter) at(0,250,8500,10750) font(\"Arial\",10) title(\"Form W-3\")\n";
    t += "  detail PREFORMATTEDDETAIL at(,,8500,5100)\n";
    t += w3t_Art(older);
    t += w3t_Figures(true, older);
    t += "  detail DETAILBAND at(,,8500,5100)\n";
    t += w3t_Figures(false, older);
    t += "end\n";
  }
  return t;
}

std::string w2t_Text(bool y2026) {
  // The 2026 edition's reports are the older ones' twins, named with "W26" before the "$".
  const std::string ed = y2026 ? "W26" : "";
  std::string t;
  // ---- PrintW2: two single wide forms a page, figures only or on the drawn Copy A.
  t += "report P151" + ed + "$REPORT paper(letter) at(0,250,8500,10750) font(\"Arial\",10) title(\"Form W-2\")\n";
  {
    W2tGeo g;
    W2tOptions o;
    o.y2026 = y2026;
    t += "  detail DATADETAIL at(,,8500,5000)\n";
    t += w2t_Figures(g, o);
    t += "  detail BLANKDETAIL at(,,8500,5052)\n";
    t += w2t_Art(g, 6, false, y2026);
    t += "    string @s4 use(TAXYEAR) at(3700,4680,800,300) " + w2t_Font(16, true) + "\n";
    t += w2t_Caption(g, "Form W-2  Wage and Tax Statement", 560, 4700, 2400, 9, true);
    t += w2t_Caption(g, "Department of the Treasury -- Internal Revenue Service", 5200, 4680, 3100, 6, false, "right");
    t += w2t_Caption(g, "For Privacy Act and Paperwork Reduction", 5200, 4780, 3100, 6, false, "right");
    t += w2t_Caption(g, "Act Notice, see the separate instructions.", 5200, 4880, 3100, 6, false, "right");
    t += w2t_Caption(g, "Copy A For Social Security Administration --", 560, 4880, 2400, 6, true);
    t += w2t_Caption(g, "Send this entire", 2580, 4880, 900, 6);
    t += w2t_Caption(g, "page with Form W-3 to the Social Security Administration;", 560, 4960, 2900, 6);
    t += w2t_Caption(g, "photocopies are not acceptable.", 3300, 4960, 1600, 6);
    t += w2t_Caption(g, "Cat. No. 10134D", 4600, 4760, 800, 6);
    t += "    text \"Do Not Cut, Fold, or Staple Forms on This Page\" at(500,5060,7800,0) " + w2t_Font(8, true) +
         " center name(DONOTCUT)\n";
    t += w2t_Figures(g, o);
    t += "  detail SPACE at(,,8500,125)\n";
    t += "  detail HALFSPACE at(,,8500,63)\n";
    t += "  detail GAP at(,,8500,500)\n";
    t += "  detail PAGEBREAK at(,,8500,0) pageafter\n";
    t += "end\n";
  }
  // ---- PrintW2DoubleWide and PrintW2SelfMailer: one employee twice across 14 inches.
  for (int k = 0; k < 2; ++k) {
    t += k == 0 ? "report P170" + ed + "$REPORT paper(14000,11000) at(0,250,14000,10750) font(\"Arial\",10) title(\"Form W-2 (Double Wide)\")\n"
                : "report P189" + ed + "$REPORT paper(14000,11000) at(0,250,14000,10750) font(\"Arial\",10) title(\"Form W-2 (Self Mailer)\")\n";
    t += "  detail DETAIL at(,,14000,5000)\n";
    W2tGeo left;
    left.sx = 0.84;
    left.dx = -250;
    W2tGeo right = left;
    right.dx = 6750;
    W2tOptions full, split;
    full.name = 1;
    full.box9 = split.box9 = true;
    full.y2026 = split.y2026 = y2026;
    t += w2t_Figures(left, k == 0 ? full : split);
    t += w2t_Figures(right, k == 0 ? split : full);
    t += "  detail SPACE at(,,14000,125)\n";
    t += "  detail GAP at(,,14000,500)\n";
    t += "  detail PAGEBREAK at(,,14000,0) pageafter\n";
    t += "end\n";
  }
  // ---- PrintW24Up: four strips of one employee, each a whole copy with its boxes.
  {
    t += "report P94" + ed + "$REPORT paper(letter) at(0,0,8500,11000) font(\"Arial\",7) title(\"Form W-2 (4 Up)\")\n";
    t += "  form at(0,0,8500,11000)\n";
    const char* captions[] = {"Copy B To Be Filed With Employee's FEDERAL Tax Return",
                              "Copy C For EMPLOYEE'S RECORDS (See Notice to Employee on back of Copy B)",
                              "Copy 2 To Be File With Employee's State, City, or Local Income Tax Return",
                              "Copy 2 To Be File With Employee's State, City, or Local Income Tax Return"};
    for (int k = 0; k < 4; ++k) {
      const int y = k * 2750;
      t += "    text \"" + std::string(captions[k]) + "\" at(500," + std::to_string(y + 2480) + ",5200,120) " +
           w2t_Font(6.5, true) + "\n";
      t += "    text \"OMB No. 1545-0008\" at(6300," + std::to_string(y + 80) + ",1900,110) " + w2t_Font(6) + " right\n";
      if (k < 2)
        t += "    text \"This information is being furnished to the Internal Revenue Service. See www.irs.gov/efile.\" at(500," +
             std::to_string(y + 2600) + ",6000,110) " + w2t_Font(5.5) + "\n";
    }
    t += "  detail DETAIL at(,,8500,2750)\n";
    W2tGeo g;
    g.sy = 0.5;
    g.dy = -60;
    g.font = 7;
    W2tOptions o;
    o.name = 1;
    o.control = false;
    o.y2026 = y2026;
    o.halfHeight = true;
    o.caption = 4.5;
    t += w2t_Art(g, 4.5, false, y2026);
    t += "    string @s4 use(TAXYEAR) at(6200,2420,600,180) " + w2t_Font(11, true) + "\n";
    t += "    text \"W-2 Wage and Tax Statement\" at(4500,2420,1700,150) " + w2t_Font(7.5, true) + "\n";
    t += w2t_Figures(g, o);
    t += "  detail PAGEBREAK at(,,8500,0) pageafter\n";
    t += "end\n";
  }
  // ---- PrintW24UpC: four quarters of one employee over the drawn condensed copies.
  {
    t += "report P113" + ed + "$REPORT paper(letter) at(250,250,8104,11000) font(\"Arial\",7) title(\"Form W-2 (4 Up, Copy C)\")\n";
    t += "  form at(0,0,8500,11000)\n";
    const char* titles[] = {"Copy B To Be Filed With Employee's", "Copy 2 To Be Filed With Employee's State,",
                            "Copy C For EMPLOYEE'S RECORDS. (See", "Copy 2 To Be Filed With Employee's State,"};
    const char* seconds[] = {"FEDERAL Tax Return.", "City, or Local Income Tax Return.",
                             "Notice to Employee on back of Copy B).", "City, or Local Income Tax Return."};
    for (int q = 0; q < 4; ++q) {
      W2tGeo g;
      g.dx = 250 + (q % 2) * 4052 - static_cast<int>(430 * 0.47);
      g.dy = 250 + (q / 2) * 5500 - 200;
      g.sx = 0.47;
      g.sy = 1.0;
      t += w2t_Art(g, 4.5, true, y2026);
      const int bx = 250 + (q % 2) * 4052, by = 250 + (q / 2) * 5500;
      t += "    text \"" + std::string(titles[q]) + "\" at(" + std::to_string(bx + 60) + "," + std::to_string(by + 4500) +
           ",2600,110) " + w2t_Font(6, true) + "\n";
      t += "    text \"" + std::string(seconds[q]) + "\" at(" + std::to_string(bx + 60) + "," + std::to_string(by + 4610) +
           ",2600,110) " + w2t_Font(6, true) + "\n";
      t += "    text \"Form W-2 Wage and Tax Statement\" at(" + std::to_string(bx + 60) + "," + std::to_string(by + 4760) +
           ",2400,130) " + w2t_Font(7, true) + "\n";
      t += "    string @s4 use(TAXYEAR) at(" + std::to_string(bx + 2700) + "," + std::to_string(by + 4740) + ",600,170) " +
           w2t_Font(10, true) + "\n";
      t += "    text \"Dept. of the Treasury -- IRS\" at(" + std::to_string(bx + 60) + "," + std::to_string(by + 4900) +
           ",2400,110) " + w2t_Font(6) + "\n";
    }
    t += "  detail DETAIL across at(,,4052,5500)\n";
    W2tGeo g;
    g.dx = -static_cast<int>(430 * 0.47);
    g.dy = -200;
    g.sx = 0.47;
    g.font = 7;
    W2tOptions o;
    o.name = 1;
    o.stackedStates = true;
    o.y2026 = y2026;
    o.caption = 4.5;
    t += w2t_Figures(g, o);
    t += "  detail PAGEBREAK at(,,8104,0) pageafter\n";
    t += "end\n";
  }
  return t;
}

}  // namespace

const ::report::TemplateFile& cvnprw2_forms_reports() {
  static const ::report::TemplateFile file("cvnpr$cvnprw2", w2t_Text(false) + w2t_Text(true) + w3t_Text());
  return file;
}
[[maybe_unused]] static const ::report::TemplateFile& cvnprw2_forms_reports_registered = cvnprw2_forms_reports();
