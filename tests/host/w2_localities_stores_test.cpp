// An office with New York City, Yonkers and Philadelphia employees, made from nothing with the localities
// the program carries, pays a week; its W-2s carry each locality's wages, tax and name in boxes 18 to 20
// as posting kept them: one employee taxed by three localities in two states gets his third on an
// additional W-2, a state row of his with nothing in it prints no line, and the pages of Copy A and of
// both 4-up employee copies stand each figure of boxes 14 and 18 to 20 clear of every other text; the
// electronic file writes a state record for each locality. Every figure is worked by hand from the
// week's checks. On both stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cvnpr/exports.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/timesheets/line_rules.h"
#include "cvnpr/yearend/w2_file.h"
#include "cvnpr/yearend/w2_forms.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/report/pagefile.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/launch.h"
#include "platform/rt/picture.h"
#include "platform/ui/headless.h"
#include "tests/host/host_test_util.h"
#include "tests/host/new_company_week.h"
#include "tests/host/payroll_steps.h"

namespace {

using rt::Decimal;

class HostW2Localities : public hosttest::NewCompanyStores {
 protected:
  HostW2Localities() : hosttest::NewCompanyStores("Three Cities Builders") {}
};

HOSTTEST_ON_BOTH_STORES(HostW2Localities);

// Employee 5's week: 24 hours in New York (New York City, where he lives, and Yonkers, where he works
// that day) and 16 in Pennsylvania (Philadelphia, where he works, and New York City again).
void w2lThreeLocalityWeek(std::uint16_t batch, long end) {
  PRE.EmployeeID = 5;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  db::clear(PRTH.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
  PRTH.EmployeeID = 5;
  PRTH.BatchID = std::to_string(batch);
  PRTH.EndDate = end;
  PRTH.Type = "T";
  ASSERT_TRUE(db::add(PRTH.file()));
  struct Line {
    int hours;
    const char* state;
    const char* first;
    const char* second;
  };
  for (const Line& x : {Line{24, "NY", "NYC", "YKN"}, Line{16, "PA", "PHLN", "NYC"}}) {
    db::clear(PRTD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
    PRTIMDET_Record& l = PRTD.record();
    l.TimesheetID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
    l.EmployeeID = 5;
    l.BatchID = batch;
    l.Date = end - 1;
    l.DetailType = "G/L Account";
    l.RecordType = 1;
    cvnpr::LineRuleSettings rules{'C'};
    cvnpr::ApplyEmployeeCodes(l, PRE.record(), rules);
    l.GLAccount = "5000";
    l.RegHours = Decimal(x.hours);
    l.RegEarnings = Decimal(x.hours * 25);
    PRTD.State = x.state;
    PRTD.Locality = x.first;
    PRTD.Locality2 = x.second;
    ASSERT_TRUE(db::add(PRTD.file()));
  }
}

// A W-2 line as "state wages/tax | local wages/tax NAME" ("NY 1000.00/- | 1000.00/34.41 NEW YORK CITY").
std::string w2lLine(const cvnpr::W2Line& l) {
  if (l.state.empty() && l.wages.isZero() && l.localWages.isZero() && l.localTax.isZero()) return "";
  return l.state + " " + l.wages.toString(2) + " | " + l.localWages.toString(2) + "/" + l.localTax.toString(2) + " " +
         l.localName;
}

// The lines of each employee's W-2s in queue order: employee -> "line A; line B" per W-2.
std::map<std::uint32_t, std::vector<std::string>> w2lLines() {
  std::map<std::uint32_t, std::vector<std::string>> out;
  for (const cvnpr::W2Row& r : cvnpr::W2Module().W2Queue)
    if (r.W2EMPLOYEEID != 0) out[r.W2EMPLOYEEID].push_back(w2lLine(r.lineA) + "; " + w2lLine(r.lineB));
  return out;
}

// The width of a text in Arial at one point, in ems (the sans-serif's published widths of its letters).
double w2lEms(const std::string& text) {
  static const double upper[] = {.667, .667, .722, .722, .667, .611, .778, .722, .278, .5,   .667, .556, .833,
                                 .722, .778, .667, .778, .722, .667, .611, .722, .667, .944, .667, .667, .611};
  static const double lower[] = {.556, .556, .5,   .556, .556, .278, .556, .556, .222, .222, .5, .222, .833,
                                 .556, .556, .556, .556, .333, .5,   .278, .556, .5,   .722, .5, .5, .5};
  double ems = 0;
  for (char c : text)
    ems += c >= 'A' && c <= 'Z' ? upper[c - 'A'] : c >= 'a' && c <= 'z' ? lower[c - 'a'] : c >= '0' && c <= '9' ? .556
           : c == '-' ? .333 : .278;
  return ems;
}

// A text of a page dump: where its ink stands, by its box, its point size and its alignment (a point
// 13.9 thousandths of an inch, a line one point high; a text too wide for its box and wrapped takes two
// lines of its box's width).
struct W2lInk {
  std::string text;
  double x0, y0, x1, y1;
  bool cut;   // wider than its box on one line: shown in part
};

std::vector<std::vector<W2lInk>> w2lPages(const std::string& dumps) {
  std::vector<std::vector<W2lInk>> pages;
  std::size_t at = 0;
  while (at < dumps.size()) {
    std::size_t end = dumps.find('\n', at);
    if (end == std::string::npos) end = dumps.size();
    const std::string line = dumps.substr(at, end - at);
    at = end + 1;
    if (line.rfind("page ", 0) == 0) pages.emplace_back();
    if (line.rfind("text ", 0) != 0 || pages.empty()) continue;
    double x = 0, y = 0, w = 0, h = 0, size = 0;
    char face[64] = {};
    int used = 0;
    if (std::sscanf(line.c_str(), "text %lf,%lf %lf,%lf \"%63[^\"]\" %lf%n", &x, &y, &w, &h, face, &size, &used) < 6)
      continue;
    const std::size_t quote = line.find('"', static_cast<std::size_t>(used));
    if (quote == std::string::npos) continue;
    std::string text = line.substr(quote + 1, line.rfind('"') - quote - 1);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    if (text.empty()) continue;
    const std::string flags = line.substr(static_cast<std::size_t>(used), quote - static_cast<std::size_t>(used));
    const double high = size * 13.9, wide = w2lEms(text) * high;
    const bool wrap = flags.find("wrap") != std::string::npos;
    W2lInk ink{text, x, y, x + std::min(wide, w), y + high, wide > w + 1 && !wrap};
    if (wide > w && wrap) ink.y1 = y + 2 * high;
    else if (flags.find("right") != std::string::npos) ink.x0 = x + w - wide, ink.x1 = x + w;
    else ink.x1 = x + wide;
    pages.back().push_back(ink);
  }
  return pages;
}

// The page's texts `texts` whose ink stands on another text of the page: "a over b" each.
std::vector<std::string> w2lOverlaps(const std::vector<W2lInk>& page, const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (std::find(texts.begin(), texts.end(), page[i].text) == texts.end()) continue;
    for (std::size_t j = 0; j < page.size(); ++j) {
      const W2lInk& a = page[i];
      const W2lInk& b = page[j];
      if (i == j || a.x1 <= b.x0 + 1 || b.x1 <= a.x0 + 1 || a.y1 <= b.y0 + 1 || b.y1 <= a.y0 + 1) continue;
      out.push_back(a.text + " over " + b.text);
    }
  }
  return out;
}

// The page holding `text` (none: -1).
int w2lPageOf(const std::vector<std::vector<W2lInk>>& pages, const std::string& text, int from = 0) {
  for (int p = from; p < static_cast<int>(pages.size()); ++p)
    for (const W2lInk& i : pages[static_cast<std::size_t>(p)])
      if (i.text == text) return p;
  return -1;
}

}  // namespace

TEST_P(HostW2Localities, EachLocalityOnTheW2sAndInTheFileAsTheWeekPostedIt) {
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 13, 2026);
  rt::setTestClock(end - 1, rt::makeTime(9, 0));
  const hosttest::HostRun made = hosttest::runHost(
      {"--new-company", folder_, "--name", "Three Cities Builders", "--state", "NY", "--federal-id", "13-7654321",
       "--states", "NY, PA", "--locals",
       "NY=New York City, NY=Yonkers Resident, NY=Yonkers Nonresident, PA=Philadelphia Res, PA=Philadelphia Nonres"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;

  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  cvnpr::DemoTables opened;
  ASSERT_TRUE(hosttest::openTables(opened, {&PRE.file(), &PRES.file(), &PREL.file(), &PRTT.file(), &PRLO.file(),
                                            &PRB.file(), &PRTH.file(), &PRTD.file(), &PRS.file(), &SYS.file(),
                                            &PRTR.file(), &PRDET.file(), &PRPL.file(), &PRPS.file(), &PRP.file(),
                                            &PRLIM.file()}));
  db::clear(SYS.file());
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  SYS.Address1 = "200 Liberty Street";
  SYS.City = "New York";
  SYS.State = "NY";
  SYS.Zip = "10281";
  SYS.Phone = "(212) 555-0100";
  ASSERT_TRUE(db::put(SYS.file()));
  for (const char* st : {"NY", "PA"}) {
    PRS.StateID = st;
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    PRS.UnempEmployerRate = 2.0;
    if (PRS.UnempWageLimit.value().isZero()) PRS.UnempWageLimit = 9000;
    PRS.TaxID = std::string(st) + "-4455667";
    ASSERT_TRUE(db::put(PRS.file()));
  }
  struct Person {
    std::uint16_t id;
    const char* last;
    const char* state;
    double rate;
    const char* locality;
    const char* city;
  };
  for (const Person& p : {Person{1, "Gotham", "NY", 25, "NYC", "New York"}, Person{2, "Hudson", "NY", 25, "YKR", "Yonkers"},
                          Person{3, "Penn", "PA", 25, "PHLR", "Philadelphia"}, Person{4, "Commuter", "PA", 30, "PHLN", "Chester"},
                          Person{5, "Three", "NY", 25, "NYC", "New York"}}) {
    ASSERT_NO_FATAL_FAILURE(hosttest::addHourlyEmployee({.id = p.id, .first = "Lee", .last = p.last,
                                                         .ssn = static_cast<std::int32_t>(400900000 + p.id),
                                                         .state = p.state, .rate = p.rate, .county = p.locality}));
    PRE.EmployeeID = p.id;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.Address1 = std::to_string(p.id) + " Main Street";
    PRE.City = p.city;
    PRE.Zip = p.state == std::string("NY") ? "10001" : "19103";
    ASSERT_TRUE(db::put(PRE.file()));
  }
  // Employee 5 works in Pennsylvania too (his state row there); employee 3 keeps a New York row whose
  // year holds nothing but unemployment wages: no line of the W-2.
  db::clear(PRES.file());
  ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
  PRES.EmployeeID = 5;
  PRES.StateID = "PA";
  PRES.TaxTable = hosttest::newCompanyTable("PA", "");
  ASSERT_TRUE(db::add(PRES.file()));
  db::clear(PRES.file());
  ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
  PRES.EmployeeID = 3;
  PRES.StateID = "NY";
  PRES.TaxTable = hosttest::newCompanyTable("NY", "");
  ASSERT_TRUE(db::add(PRES.file()));

  ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch("Week ending 3/13/2026"));
  const std::uint16_t week = PRB.BatchID;
  ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(week, end, {1, 2, 3, 4}));
  ASSERT_NO_FATAL_FAILURE(w2lThreeLocalityWeek(week, end));
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch(week));
  for (std::uint16_t e = 1; e <= 5; ++e)
    ASSERT_NO_FATAL_FAILURE(hosttest::payFirstUnpaid(e, std::to_string(1000 + e).c_str(), end));
  db::clear(PRPS.file());
  PRPS.EmployeeID = 3;
  PRPS.StateID = "NY";
  PRPS.EarningsYear = 2026;
  ASSERT_FALSE(db::get(PRPS.KEYEMPLOYEESTATEYEAR));
  PRPS.YTDUnemploymentWages = Decimal(100);
  PRPS.YTDUnemploymentWagesUser = Decimal(100);
  ASSERT_TRUE(db::add(PRPS.file()));

  // A new W-2 setting of a company that keeps localities prints them.
  db::clear(PRLIM.file());
  ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
  cvnpr::W2SettingDefaults();
  EXPECT_EQ(PRLIM.LocalTax, 1);
  PRLIM.Report = cvnpr::kW2Report;
  PRLIM.ReportTitle = "Three cities";
  PRLIM.W2Year = 2026;
  PRLIM.ReportBasedOn = "A";
  PRLIM.IncludeOther = 1;
  PRLIM.Filename = "Lee Payroll";
  PRLIM.FieldList = "payroll@three-cities.example";
  PRLIM.EFilePIN = "AB12CD34";
  PRLIM.W2Filename = ".^W2REPORT.txt";   // in the company's folder
  ASSERT_TRUE(db::add(PRLIM.file()));
  REPORTFILTER = std::to_string(PRLIM.LimitID);

  // Boxes 18 to 20 of each employee, worked from his check of the week:
  //   1: New York City resident, single, no city exemption (NYS-50-T-NYC, Method II): 40 h x 25.00 =
  //      1,000.00 less Table A's weekly 96.15 = 903.85, line 5 (481 to 1,154): (903.85 - 481) x 4.35 % =
  //      18.394 + 16.02 = 34.41.
  //   2: Yonkers resident, 16.75 % of the New York tax the state's method figured, 43.17: 7.231: 7.23.
  //   3: Philadelphia resident, 3.74 %: 1,000.00 x 3.74 % = 37.40.
  //   4: Philadelphia non-resident, 3.43 %: 40 h x 30.00 = 1,200.00 x 3.43 % = 41.16.
  //   5: New York City on all his 1,000.00: 34.41 as employee 1 (20.65 on the New York line, 13.76 on
  //      the Pennsylvania one); Yonkers non-resident on the New York line's 24 h x 25.00 = 600.00, made
  //      annual 31,200 (from 30,000 nothing let off): 600.00 x 0.50 % = 3.00; Philadelphia non-resident
  //      on the Pennsylvania line's 16 h x 25.00 = 400.00 x 3.43 % = 13.72. His state wages: New York
  //      1,000.00 (its resident's all), Pennsylvania 400.00. Three lines: the third on an additional W-2.
  std::string why;
  ASSERT_TRUE(cvnpr::BuildW2Queue(&why)) << why;
  cvnpr::BuildAdditionalW2s();
  const std::map<std::uint32_t, std::vector<std::string>> expected = {
      {1, {"NY 1000.00 | 1000.00/34.41 NEW YORK CITY; "}},
      {2, {"NY 1000.00 | 1000.00/7.23 YONKERS RESIDENT; "}},
      {3, {"PA 1000.00 | 1000.00/37.40 PHILADELPHIA RES; "}},
      {4, {"PA 1200.00 | 1200.00/41.16 PHILADELPHIA NONRES; "}},
      {5, {"NY 1000.00 | 1000.00/34.41 NEW YORK CITY; NY 0.00 | 600.00/3.00 YONKERS NONRESIDENT",
           "PA 400.00 | 400.00/13.72 PHILADELPHIA NONRES; "}}};
  EXPECT_EQ(w2lLines(), expected);
  const cvnpr::W2Row* further = nullptr;
  for (const cvnpr::W2Row& r : cvnpr::W2Module().W2Queue)
    if (r.W2EMPLOYEEID == 5 && r.lineA.state == "PA") further = &r;
  ASSERT_NE(further, nullptr);
  EXPECT_TRUE(further->W2BOX[1].isZero());   // his federal figures are on his first W-2 only
  // The W-3's states: every locality's figures with its state's.
  std::map<std::string, std::string> w3;
  for (const cvnpr::W3StateRow& q : cvnpr::W2Module().W3StateQueue)
    w3[q.QSTATE] = q.QBOX18.toString(2) + "/" + q.QBOX19.toString(2);
  // NY: 1,000.00 + 1,000.00 + 1,000.00 + 600.00 = 3,600.00; 34.41 + 7.23 + 34.41 + 3.00 = 79.05.
  // PA: 1,000.00 + 1,200.00 + 400.00 = 2,600.00; 37.40 + 41.16 + 13.72 = 92.28.
  EXPECT_EQ(w3, (std::map<std::string, std::string>{{"NY", "3600.00/79.05"}, {"PA", "2600.00/92.28"}}));

  // The pages: Copy A on blank paper and both 4-up employee copies.
  cvnpr::W2ModuleData& m = cvnpr::W2Module();
  cvnpr::UseReportKit();
  const fw::ReportServices kept = fw::reportServices();
  fw::ReportServices services = kept;
  std::string dumps;
  services.writePdf = [&](const report::Report&, const std::vector<std::string>& pages, const std::string&, bool) {
    dumps.clear();
    for (const std::string& f : pages) dumps += report::dumpPageFile(f) + "\n";
    return true;
  };
  fw::setReportServices(services);
  GLO.PRINTPREVIEW = 1;
  const auto print = [&](void (*layout)(), std::uint8_t blankPaper, const char* copy) {
    m.PreformattedForms = blankPaper;
    m.W2CopyKind = copy;
    ui::Script p;
    p.on("PRINTPREVIEW").press("?Option2");
    p.file((std::filesystem::path(folder_) / "w2-pages.pdf").string());
    p.answer("View PDF?", "&No");
    p.run(layout);
    EXPECT_EQ(p.failure(), "");
    return w2lPages(dumps);
  };
  struct Layout {
    const char* name;
    void (*layout)();
    std::uint8_t blankPaper;
    const char* copy;
  };
  for (const Layout& l : {Layout{"Copy A", PrintW2, 1, "Fed"}, Layout{"4-up", PrintW24Up, 0, "Emp"},
                          Layout{"4-up condensed", PrintW24UpC, 0, "Emp"}}) {
    SCOPED_TRACE(l.name);
    const std::vector<std::vector<W2lInk>> pages = print(l.layout, l.blankPaper, l.copy);
    // Employee 5's first W-2: his two New York localities, each figure of boxes 14 and 18 to 20 clear of
    // every other text (box 14's program lines, 14a's caption, each name whole).
    const int his = w2lPageOf(pages, "YONKERS NONRESIDENT");
    ASSERT_GE(his, 0);
    const std::vector<W2lInk>& page = pages[static_cast<std::size_t>(his)];
    const auto& row = *std::find_if(m.W2Queue.begin(), m.W2Queue.end(),
                                    [](const cvnpr::W2Row& r) { return r.W2EMPLOYEEID == 5; });
    std::vector<std::string> mine = {"NEW YORK CITY", "YONKERS NONRESIDENT", "34.41", "3.00", "600.00"};
    int box14 = 0;
    for (std::size_t k = 0; k < 4; ++k)
      if (!row.W2BOX14DESC[k].empty()) {
        mine.push_back(row.W2BOX14DESC[k]);
        mine.push_back(rt::format(row.W2BOX14AMT[k], "@n-14.2"));
        ++box14;
      }
    EXPECT_GE(box14, 2);   // New York's disability and paid family leave
    for (std::string& t : mine)
      while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    for (const std::string& t : mine) EXPECT_GE(w2lPageOf(pages, t, his), his) << t;
    EXPECT_EQ(w2lOverlaps(page, mine), std::vector<std::string>{});
    for (const W2lInk& i : page)
      if (std::find(mine.begin(), mine.end(), i.text) != mine.end()) EXPECT_FALSE(i.cut) << i.text;
    // His Philadelphia line on its W-2 of its own.
    EXPECT_GE(w2lPageOf(pages, "PHILADELPHIA NONRES"), 0);
    EXPECT_GE(w2lPageOf(pages, "13.72"), 0);
  }
  fw::setReportServices(kept);

  // The electronic file: a state record for each line, each locality's wages, tax, tax type ("C": a city)
  // and id in the record's local fields; a further locality of a state on a record without the state's
  // figures.
  rt::RecordingLauncher viewer;
  rt::Launcher* was = rt::setLauncher(&viewer);
  ui::Script file;
  file.autoOk(true);
  file.on("BrowseW2Errors").press("?Close");
  file.answer("Question", "&Yes");
  file.run([] { PrintW2Mag(); });
  rt::setLauncher(was);
  EXPECT_EQ(file.failure(), "");
  std::string text;
  ASSERT_TRUE(rt::readFile(folder_ + "/W2REPORT.txt", text));
  std::vector<std::string> rs;
  for (std::size_t at = 0; at + 512 <= text.size(); at += 514)
    if (text.compare(at + 9, 9, "400900005") == 0 && text.compare(at, 2, "RS") == 0) rs.push_back(text.substr(at, 512));
  ASSERT_EQ(rs.size(), 3u) << text;
  // state code (3-4), state wages and tax (276-297: wages only here), tax type (308), local wages and tax
  // (309-330)
  const auto fields = [](const std::string& r) {
    return r.substr(2, 2) + " " + r.substr(275, 11) + " " + r.substr(307, 1) + " " + r.substr(308, 11) + " " +
           r.substr(319, 11);
  };
  EXPECT_EQ(fields(rs[0]).substr(0, 15), "36 00000100000 ");
  EXPECT_EQ(fields(rs[0]).substr(15), "C 00000100000 00000003441");
  EXPECT_EQ(fields(rs[1]), "36 00000000000 C 00000060000 00000000300");
  EXPECT_EQ(fields(rs[2]).substr(0, 15), "42 00000040000 ");
  EXPECT_EQ(fields(rs[2]).substr(15), "C 00000040000 00000001372");
  session.stop();
}
