// The run-time report designer's own parts: layout files (the template text written and read back,
// and the files it refuses), the level string, and a layout run over a data source's callbacks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/report/designer.h"
#include "platform/rt/expr.h"
#include "platform/ui/headless.h"
#include "tests/report/report_test_util.h"

namespace {

using ::testing::HasSubstr;

const char* const kSampleLayout = R"(
report CHECKS paper(8500,11000) at(500,500,7500,2000) font("Arial",10) title("Check ""A"" form") copies(2) type("PrintPRCheckFM") filter("PRCP:Type = 'P'") order("-PRCP:CheckNumber")
  header PAGEHEAD at(500,100,7500,300)
    text "Payroll" at(0,0,2000,200) font("Times New Roman",12.5,bold,italic,#102030) center
  form at(0,0,8500,11000)
    box at(100,100,8300,10800) colour(#FF0000) fill(#EEEEEE) linewidth(20)
  break BYEMP by(PRCP:EmployeeID)
    header EMPHEAD at(,,7500,200)
      string use(?PRCP:FullName) picture("@s30") at(0,0,3000,200)
    footer EMPFOOT at(,,7500,200)
      string sum(PRCP:NetPayWTD) reset(page) name(Total) picture("@n12.2") at(4000,0,1500,200) right
  end
  detail Detail at(,,7500,500) pageafter
    string use(?PRCP:CheckNumber) at(100,50,1000,200) hide
    line at(0,480,7500,0) linewidth(5)
    string pageno at(6000,0,500,200) wrap
end
)";

TEST(DesignerLayout, WrittenTextReadsBackToTheSameLayout) {
  report::ReportTemplate t;
  std::string err;
  ASSERT_TRUE(report::parseTemplate(kSampleLayout, t, err)) << err;
  const std::string text = report::writeTemplate(t);
  report::ReportTemplate back;
  ASSERT_TRUE(report::parseTemplate(text, back, err)) << err << "\n" << text;
  EXPECT_EQ(report::writeTemplate(back), text);
  EXPECT_EQ(back.title, "Check \"A\" form");
  EXPECT_EQ(back.reportType, "PrintPRCheckFM");
  EXPECT_EQ(back.filter, "PRCP:Type = 'P'");
  EXPECT_EQ(back.order, "-PRCP:CheckNumber");
  EXPECT_EQ(back.copies, 2);
  ASSERT_EQ(back.bands.size(), t.bands.size());
  for (std::size_t i = 0; i < t.bands.size(); ++i) {
    EXPECT_EQ(back.bands[i].kind, t.bands[i].kind) << i;
    EXPECT_EQ(back.bands[i].name, t.bands[i].name) << i;
    EXPECT_EQ(back.bands[i].at, t.bands[i].at) << i;
    EXPECT_EQ(back.bands[i].group, t.bands[i].group) << i;
    EXPECT_EQ(back.bands[i].pageAfter, t.bands[i].pageAfter) << i;
  }
  ASSERT_EQ(back.controls.size(), t.controls.size());
  for (std::size_t i = 0; i < t.controls.size(); ++i) {
    const report::Control &a = t.controls[i], &b = back.controls[i];
    EXPECT_EQ(b.kind, a.kind) << i;
    EXPECT_EQ(b.name, a.name) << i;
    EXPECT_EQ(b.use, a.use) << i;
    EXPECT_EQ(b.text, a.text) << i;
    EXPECT_EQ(b.picture, a.picture) << i;
    EXPECT_EQ(b.at, a.at) << i;
    EXPECT_EQ(b.fontSet, a.fontSet) << i;
    if (a.fontSet) {
      EXPECT_EQ(b.font, a.font) << i;
    }
    EXPECT_EQ(b.align, a.align) << i;
    EXPECT_EQ(b.colour, a.colour) << i;
    EXPECT_EQ(b.fill, a.fill) << i;
    EXPECT_EQ(b.lineWidth, a.lineWidth) << i;
    EXPECT_EQ(b.hidden, a.hidden) << i;
    EXPECT_EQ(b.wrap, a.wrap) << i;
    EXPECT_EQ(b.pageNo, a.pageNo) << i;
    EXPECT_EQ(b.sumOf, a.sumOf) << i;
    EXPECT_EQ(b.resetPerPage, a.resetPerPage) << i;
  }
  ASSERT_EQ(back.breaks.size(), 1u);
  EXPECT_EQ(back.breaks[0].by, "PRCP:EmployeeID");
}

TEST(DesignerLayout, FilesThatAreNoLayoutAreRefusedWithTheirName) {
  reporttest::ScratchDir dir;
  auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(dir.file(name), std::ios::binary) << text;
    return dir.file(name);
  };
  struct Case {
    std::string file, expected;
  } cases[] = {
      {dir.file("missing.rpt"), "Layout file not found: " + dir.file("missing.rpt")},
      {dir.path().string(), "Layout file not found: "},
      {write("binary.rpt", std::string("CVNPAGE\0\1\0", 10)), "is damaged: it holds binary data"},
      {write("syntax.rpt", "report A\n  detail D at(,,100,100)\n    string at(0,0,10,10)\nend\n"),
       "is damaged: line 3: a string needs use(), pageno, sum() or a text"},
      {write("empty.rpt", ""), "is damaged: no 'report' line"},
      {write("two.rpt", "report A\nend\nreport B\nend\n"), "is damaged: it holds 2 reports"},
  };
  for (const Case& c : cases) {
    report::ReportTemplate t;
    std::string err;
    EXPECT_FALSE(report::loadLayoutFile(c.file, t, err)) << c.file;
    EXPECT_THAT(err, HasSubstr(c.expected)) << c.file;
  }
  // a layout saved is loaded as it was; a folder is no file to save to
  report::ReportTemplate t = report::newLayout("Kind", "My layout");
  std::string err;
  ASSERT_TRUE(report::saveLayoutFile(dir.file("ok.rpt"), t, err)) << err;
  report::ReportTemplate back;
  ASSERT_TRUE(report::loadLayoutFile(dir.file("ok.rpt"), back, err)) << err;
  EXPECT_EQ(back.reportType, "Kind");
  EXPECT_EQ(back.title, "My layout");
  EXPECT_TRUE(back.bands.at(0).pageAfter);
  EXPECT_FALSE(report::saveLayoutFile(dir.path().string(), t, err));
}

TEST(DesignerLayout, LevelStringItemsAndTheirGroups) {
  std::vector<report::LevelItem> items;
  ASSERT_TRUE(report::parseLevelString(
      "@ProcessedFiles|1|0|Proc||'Tab'|2|-1|Tab||Name|5|2|T:Name|@s20|@Others|1|0| ||@Data|2|-1| ||Msg|5|2|Msg|@s9|", items));
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[2].caption, "Name");
  EXPECT_EQ(items[2].level, 5);
  EXPECT_EQ(items[2].link, 2);
  EXPECT_EQ(items[2].name, "T:Name");
  EXPECT_EQ(items[2].picture, "@s20");
  EXPECT_EQ(items[2].group, "Tab");
  EXPECT_EQ(items[5].group, "Data");
  EXPECT_EQ(items[1].link, -1);
  for (const char* bad : {"a|1|0|b|", "a|1|0|b|c", "a|x|0|b|c|"}) EXPECT_FALSE(report::parseLevelString(bad, items)) << bad;
}

// A data source of names in memory; the layout shows the bound name ROWNAME.
class ListReport : public report::CRuntimeReport {
 public:
  std::vector<std::string> rows;
  std::string live, current, previous;
  std::vector<std::string> calls;
  std::vector<std::string> previewed;  // the page dumps PreviewReport was given
  std::size_t next = 0;

  bool OpenData() override {
    calls.push_back("open");
    next = 0;
    return true;
  }
  bool NextRecord() override {
    if (next >= rows.size()) {
      live = "(none)";  // a failed read leaves the buffer changed
      return false;
    }
    live = rows[next++];
    return true;
  }
  void CloseData() override { calls.push_back("close"); }
  void SaveCurrentRecord() override {
    previous = current;
    current = live;
  }
  void RestoreCurrentRecord() override { live = current; }
  void RestorePreviousRecord() override { live = previous; }
  void PreviewReport() override {
    for (const auto& p : PrintPreviewQueue) previewed.push_back(report::dumpPageFile(p.file));
  }
};

// The text of a page dump's last text item (the page footer is drawn last).
std::string lastText(const std::string& dump) {
  const auto line = dump.rfind("\ntext ");
  if (line == std::string::npos) return {};
  const auto end = dump.find('\n', line + 1);
  const std::string l = dump.substr(line + 1, end == std::string::npos ? std::string::npos : end - line - 1);
  const auto close = l.rfind('"');
  const auto open = l.rfind('"', close - 1);
  return l.substr(open + 1, close - open - 1);
}

TEST(DesignerRun, RowsPrintThroughTheCallbacksAndEachPageFooterShowsItsLastRow) {
  reporttest::ScratchDir dir;
  report::ReportTemplate t;
  std::string err;
  ASSERT_TRUE(report::parseTemplate(R"(
report L paper(8500,11000) at(500,500,7500,1000) type("List") title("Names")
  footer at(500,1600,7500,200)
    text "FOOT:" at(0,0,500,200)
    string use(?ROWNAME) at(500,0,2000,200)
  detail D at(,,7500,400)
    string use(?ROWNAME) at(0,0,2000,200)
end
)", t, err)) << err;
  ASSERT_TRUE(report::saveLayoutFile(dir.file("l.rpt"), t, err)) << err;
  ListReport r;
  r.FileName = dir.file("l.rpt");
  ASSERT_TRUE(r.LoadReport());
  EXPECT_EQ(r.ReportType, "List");
  EXPECT_EQ(r.ReportName, "Names");
  r.rows = {"Ann", "Bob", "Cid", "Dot", "Eve"};
  rt::BindScope scope;
  rt::bind("ROWNAME", r.live);
  r.PrintPreviewFlag = 1;
  // the procedure's progress window: the share of the rows expected, each change once
  std::vector<int> shown;
  r.ShowProgress = [&](int percent) { shown.push_back(percent); };
  r.MaxProcessedRecords = 4;  // fewer than come: never past 100
  r.ProcessData();
  EXPECT_EQ(shown, (std::vector<int>{0, 25, 50, 75, 100}));
  r.ShowProgress = nullptr;
  EXPECT_EQ(r.Response, 1);
  EXPECT_EQ(r.RecordCounter, 5u);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"open", "close"}));
  ASSERT_EQ(r.previewed.size(), 3u);  // two rows a page
  std::vector<std::string> footers;
  for (const std::string& d : r.previewed) footers.push_back(lastText(d));
  EXPECT_EQ(footers, (std::vector<std::string>{"Bob", "Dot", "Eve"}));
  EXPECT_THAT(r.previewed[0], HasSubstr("\"Ann\""));
  EXPECT_THAT(r.previewed[2], HasSubstr("\"Eve\""));

  // no rows: nothing is previewed and the run answers cancelled
  r.rows.clear();
  r.previewed.clear();
  r.ProcessData();
  EXPECT_EQ(r.Response, 2);
  EXPECT_EQ(r.RecordCounter, 0u);
  EXPECT_TRUE(r.previewed.empty());
  EXPECT_TRUE(r.PrintPreviewQueue.empty());
}

// The design window's data sources: the calling procedure's own names when its type is not
// registered, every registered source, and a layout made for the one chosen.
TEST(DesignerWindow, TheDataSourceChosenGivesTheFieldsAndTheLayoutsType) {
  reporttest::ScratchDir dir;
  report::registerDataSource({"OtherRows", "Other rows", [] { return std::string("@ProcessedFiles|1|0|OtherRows||'Other'|2|-1|Other||Amount|5|2|OTH:Amount|@n9.2|"); }});
  const std::string own = "@ProcessedFiles|1|0|List||'Names'|2|-1|Names||Row Name|5|2|ROWNAME|@s20|";
  ui::Script s;
  s.on("ReportDesigner")
      .expect("?Source", "List")
      .expectRows("?Fields", {"Names|Row Name  (ROWNAME)"})
      .press("?PlaceField")
      .expect("?Selected", "ROWNAME")
      .pick("?Source", "Other rows")
      .answer("Data Source", "&Yes")
      .expectRows("?Fields", {"Other|Amount  (OTH:Amount)"})
      .press("?Save")
      .press("?Close");
  ListReport r;
  int response = 0;
  s.run([&] {
    r.FileName = dir.file("new.rpt");
    r.ReportType = "List";
    r.LevelString = own;
    r.EditPage();
    response = r.Response;
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(response, 1);
  ASSERT_EQ(s.messages().size(), 1u);
  EXPECT_THAT(s.messages()[0].text, HasSubstr("uses the field ROWNAME, which Other rows does not offer"));
  report::ReportTemplate t;
  std::string err;
  ASSERT_TRUE(report::loadLayoutFile(dir.file("new.rpt"), t, err)) << err;
  EXPECT_EQ(t.reportType, "OtherRows");
}

// The status line after a save names the file whole, then its folder, with "/" between the folders
// (the layout found in the folder of layouts by its bare name, as the module keeps it).
TEST(DesignerWindow, TheStatusLineNamesTheSavedFileWholeThenItsFolder) {
  reporttest::ScratchDir dir;
  const std::string own = "@ProcessedFiles|1|0|List||'Names'|2|-1|Names||Row Name|5|2|ROWNAME|@s20|";
  const std::string folder = dir.path().string();
  ui::Script s;
  s.on("ReportDesigner").press("?Save").expect("?Status", "Saved: Register Layout.rpt (" + folder + ")").press("?Close");
  ListReport r;
  s.run([&] {
    r.SearchPath = folder;
    r.FileName = "Register Layout.rpt";
    r.ReportType = "List";
    r.LevelString = own;
    r.EditPage();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(std::filesystem::exists(dir.file("Register Layout.rpt")));
}

}  // namespace
