#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <functional>

#include "platform/report/engine.h"
#include "platform/report/render.h"
#include "tests/report/report_test_util.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

CVN_REPORT_TEMPLATES(testmod_list, "testmod", R"(
report LIST paper(letter) at(500,1000,7500,2000) font("Arial",10) title("Employee List")
  header at(500,500,7500,400)
    text "Employee List" at(0,0,4000,200) font("Arial",12,bold)
    text "of ?PP?" name(PageOf) at(6000,0,1500,200) right
  footer at(500,3100,7500,300)
    text "Page:" at(0,0,500,167)
    string pageno at(500,0,500,167)
  detail DETAIL at(,,7500,500)
    string use(NAME) at(0,0,3000,167)
    text "Soc Sec:" name(SocSec) at(3000,0,1000,167)
  detail PAGEBREAK pageafter
end
)");

CVN_REPORT_TEMPLATES(testmod_labels, "testmod", R"(
report LABELS paper(letter) at(250,500,8000,2000)
  detail LABEL across at(,,2600,1000)
    string use(NAME) at(100,100,2400,167)
  detail WIDE at(,,8000,300)
    text "wide" at(0,0,1000,167)
  detail HEADING absolute at(250,100,8000,300)
    string use(HEADING) at(0,0,8000,167)
end
)");

CVN_REPORT_TEMPLATES(testmod_groups, "testmod", R"(
report GROUPS paper(letter) at(500,500,7500,1000)
  footer at(500,1600,7500,200)
    string sum(HOURS) reset(page) name(PageHours) at(0,0,1000,167)
    string sum(HOURS) name(AllHours) at(2000,0,1000,167)
  break BYSTATE by(STATE)
    header STATEHDR at(,,7500,200)
      string use(STATE) at(0,0,1000,167)
    detail LINE at(,,7500,200)
      string use(NAME) at(0,0,2000,167)
      string use(HOURS) at(2000,0,1000,167)
    footer STATEFTR at(,,7500,200)
      text "end of state" at(0,0,2000,167)
  end
end
)");

class ReportEngine : public ::testing::Test {
 protected:
  std::unique_ptr<report::Report> open(const char* name) {
    std::string error;
    auto r = report::Report::open("testmod", name, &error);
    EXPECT_TRUE(r) << error;
    r->setPageNamer([this](int page) { return dir.file("page" + std::to_string(page) + ".pg"); });
    return r;
  }
  std::string dump(const report::Report& r, std::size_t i) { return report::dumpPageFile(r.pages().at(i).file); }
  reporttest::ScratchDir dir;
};

TEST_F(ReportEngine, PrintsHeaderDetailsFooterWithOverflowBreakAndRuntimeChange) {
  auto r = open("LIST");
  for (const char* n : {"Adams", "Baker", "Clark", "Drake", "Evans"}) {
    r->setValue("NAME", n);
    ASSERT_TRUE(r->print("DETAIL")) << r->lastError();
  }
  // a runtime change applies to the bands printed afterwards only
  ASSERT_TRUE(r->setText("SocSec", "Tier I:"));
  r->setValue("name", "Fox");
  ASSERT_TRUE(r->print("detail"));
  ASSERT_TRUE(r->print("PAGEBREAK"));
  r->setValue("NAME", "Grant");
  ASSERT_TRUE(r->print("DETAIL"));
  ASSERT_TRUE(r->close()) << r->lastError();

  ASSERT_EQ(r->pageCount(), 3);
  EXPECT_EQ(dump(*r, 0),
            "page 8500 x 11000\n"
            "text 500,500 4000,200 \"Arial\" 12 bold left \"Employee List\"\n"
            "text 6500,500 1500,200 \"Arial\" 10 right \"of 3\"\n"
            "text 500,1000 3000,167 \"Arial\" 10 left \"Adams\"\n"
            "text 3500,1000 1000,167 \"Arial\" 10 left \"Soc Sec:\"\n"
            "text 500,1500 3000,167 \"Arial\" 10 left \"Baker\"\n"
            "text 3500,1500 1000,167 \"Arial\" 10 left \"Soc Sec:\"\n"
            "text 500,2000 3000,167 \"Arial\" 10 left \"Clark\"\n"
            "text 3500,2000 1000,167 \"Arial\" 10 left \"Soc Sec:\"\n"
            "text 500,2500 3000,167 \"Arial\" 10 left \"Drake\"\n"
            "text 3500,2500 1000,167 \"Arial\" 10 left \"Soc Sec:\"\n"
            "text 500,3100 500,167 \"Arial\" 10 left \"Page:\"\n"
            "text 1000,3100 500,167 \"Arial\" 10 left \"1\"\n");
  EXPECT_EQ(dump(*r, 1),
            "page 8500 x 11000\n"
            "text 500,500 4000,200 \"Arial\" 12 bold left \"Employee List\"\n"
            "text 6500,500 1500,200 \"Arial\" 10 right \"of 3\"\n"
            "text 500,1000 3000,167 \"Arial\" 10 left \"Evans\"\n"
            "text 3500,1000 1000,167 \"Arial\" 10 left \"Soc Sec:\"\n"
            "text 500,1500 3000,167 \"Arial\" 10 left \"Fox\"\n"
            "text 3500,1500 1000,167 \"Arial\" 10 left \"Tier I:\"\n"
            "text 500,3100 500,167 \"Arial\" 10 left \"Page:\"\n"
            "text 1000,3100 500,167 \"Arial\" 10 left \"2\"\n");
  EXPECT_THAT(dump(*r, 2), HasSubstr("\"Grant\""));
  EXPECT_THAT(dump(*r, 2), HasSubstr("\"3\"\n"));
}

TEST_F(ReportEngine, HiddenItemsMovedControlsAndBandFillPerPrint) {
  auto r = open("LIST");
  int socSec = r->find("?SocSec");
  int detail = r->find("DETAIL");
  ASSERT_GT(socSec, 0);
  ASSERT_TRUE(r->isBand(detail));
  r->setValue("NAME", "A");
  r->hide(socSec);
  r->setFill(detail, 0xE0E0E0);
  r->print("DETAIL");
  r->unhide(socSec);
  r->setX(socSec, 4000);
  r->setFill(detail, report::kNoColour);
  r->print("DETAIL");
  r->hide(detail);
  EXPECT_TRUE(r->print("DETAIL"));  // a hidden band prints nothing
  r->close();
  std::string d = dump(*r, 0);
  EXPECT_THAT(d, HasSubstr("box 500,1000 7500,500 w=0 pen none fill #E0E0E0\n"
                           "text 500,1000 3000,167 \"Arial\" 10 left \"A\"\n"
                           "text 500,1500 3000,167 \"Arial\" 10 left \"A\"\n"
                           "text 4500,1500 1000,167 \"Arial\" 10 left \"Soc Sec:\"\n"));
  EXPECT_THAT(d, Not(HasSubstr("2000")));
}

TEST_F(ReportEngine, UnknownBandsAndPageBandsAreRefused) {
  auto r = open("LIST");
  EXPECT_FALSE(r->print("NOPE"));
  EXPECT_EQ(r->lastError(), "Report band not found: NOPE");
  EXPECT_FALSE(r->print("Header"));
  EXPECT_EQ(r->find("nothing"), 0);
  EXPECT_FALSE(r->setX(999, 1));
  EXPECT_TRUE(r->close());
  EXPECT_EQ(r->pageCount(), 0);  // nothing printed: no page
}

TEST_F(ReportEngine, AcrossBandsSitSideBySideAndWrapToRowsAndPages) {
  auto r = open("LABELS");
  for (int i = 1; i <= 7; ++i) {
    r->setValue("NAME", "L" + std::to_string(i));
    ASSERT_TRUE(r->print("LABEL"));
  }
  r->print("WIDE");
  r->setValue("HEADING", "Heading");
  r->print("HEADING");  // at its own place, moves nothing
  r->close();
  ASSERT_EQ(r->pageCount(), 2);
  // three labels of 2600 fit the 8000 row, two rows of 1000 fill the 2000 area
  EXPECT_EQ(dump(*r, 0),
            "page 8500 x 11000\n"
            "text 350,600 2400,167 \"Arial\" 10 left \"L1\"\n"
            "text 2950,600 2400,167 \"Arial\" 10 left \"L2\"\n"
            "text 5550,600 2400,167 \"Arial\" 10 left \"L3\"\n"
            "text 350,1600 2400,167 \"Arial\" 10 left \"L4\"\n"
            "text 2950,1600 2400,167 \"Arial\" 10 left \"L5\"\n"
            "text 5550,1600 2400,167 \"Arial\" 10 left \"L6\"\n");
  EXPECT_EQ(dump(*r, 1),
            "page 8500 x 11000\n"
            "text 350,600 2400,167 \"Arial\" 10 left \"L7\"\n"
            "text 250,1500 1000,167 \"Arial\" 10 left \"wide\"\n"
            "text 250,100 8000,167 \"Arial\" 10 left \"Heading\"\n");
}

TEST_F(ReportEngine, LandscapeConversionScalesPositionsAndTurnsThePage) {
  auto r = open("LIST");
  int socSec = r->find("SocSec");
  int header = r->find("Header");
  int footer = r->find("Footer");
  r->convertToLandscape(1.3);
  EXPECT_TRUE(r->landscape());
  EXPECT_EQ(r->pageWidth(), 11000);
  EXPECT_EQ(r->pageHeight(), 8500);
  EXPECT_EQ(r->area(), (report::Rect{500, 1000, 10000, -500}));
  EXPECT_EQ(r->rect(socSec), (report::Rect{3900, 0, 1300, 167}));
  EXPECT_EQ(r->rect(header).x, 500);          // the page header keeps its x
  EXPECT_EQ(r->rect(header).w, 9750);
  EXPECT_EQ(r->rect(footer), (report::Rect{650, 600, 9750, 300}));
}

TEST_F(ReportEngine, GroupBreaksPrintHeadersFootersAndRunningTotals) {
  auto r = open("GROUPS");
  struct Row {
    const char* state;
    const char* name;
    const char* hours;
  };
  for (Row row : {Row{"CA", "Ann", "8.5"}, Row{"CA", "Bob", "1.25"}, Row{"NV", "Cid", "2"}}) {
    r->setValue("STATE", row.state);
    r->setValue("NAME", row.name);
    r->setValue("HOURS", row.hours);
    ASSERT_TRUE(r->print("LINE"));
  }
  ASSERT_TRUE(r->close());
  ASSERT_EQ(r->pageCount(), 2);
  EXPECT_EQ(dump(*r, 0),
            "page 8500 x 11000\n"
            "text 500,500 1000,167 \"Arial\" 10 left \"CA\"\n"
            "text 500,700 2000,167 \"Arial\" 10 left \"Ann\"\n"
            "text 2500,700 1000,167 \"Arial\" 10 left \"8.5\"\n"
            "text 500,900 2000,167 \"Arial\" 10 left \"Bob\"\n"
            "text 2500,900 1000,167 \"Arial\" 10 left \"1.25\"\n"
            "text 500,1100 2000,167 \"Arial\" 10 left \"end of state\"\n"
            "text 500,1300 1000,167 \"Arial\" 10 left \"NV\"\n"
            "text 500,1600 1000,167 \"Arial\" 10 left \"9.75\"\n"
            "text 2500,1600 1000,167 \"Arial\" 10 left \"9.75\"\n");
  // the second page's total starts again; the report's total goes on
  EXPECT_THAT(dump(*r, 1), HasSubstr("\"Cid\""));
  EXPECT_THAT(dump(*r, 1), HasSubstr("text 500,1600 1000,167 \"Arial\" 10 left \"2\"\n"));
  EXPECT_THAT(dump(*r, 1), HasSubstr("text 2500,1600 1000,167 \"Arial\" 10 left \"11.75\"\n"));
  EXPECT_THAT(dump(*r, 1), HasSubstr("\"end of state\""));
}

TEST_F(ReportEngine, DiscardedPagesTakeTheirTotalsAndGroupsWithThem) {
  auto r = open("GROUPS");
  auto line = [&](const char* state, const char* hours) {
    r->setValue("STATE", state);
    r->setValue("NAME", "x");
    r->setValue("HOURS", hours);
    ASSERT_TRUE(r->print("LINE"));
  };
  line("CA", "8.5");
  line("CA", "1.25");
  r->discardPages();
  EXPECT_EQ(r->pageCount(), 0);
  line("CA", "2");  // printed again from the start: a new group, totals of this run only
  ASSERT_TRUE(r->close());
  ASSERT_EQ(r->pageCount(), 1);
  const std::string d = dump(*r, 0);
  EXPECT_THAT(d, HasSubstr("text 500,500 1000,167 \"Arial\" 10 left \"CA\"\n"));
  EXPECT_THAT(d, HasSubstr("text 500,1600 1000,167 \"Arial\" 10 left \"2\"\n"));
  EXPECT_THAT(d, HasSubstr("text 2500,1600 1000,167 \"Arial\" 10 left \"2\"\n"));
}

TEST_F(ReportEngine, PagesTakenBeforeCloseLeaveTheRestWhole) {
  auto r = open("LIST");
  for (int i = 0; i < 9; ++i) {  // four rows a page: two pages done, the third open
    r->setValue("NAME", "N" + std::to_string(i));
    ASSERT_TRUE(r->print("DETAIL"));
  }
  report::PageList early = r->takePages();
  report::PageFileKeeper keeper;
  keeper.keep(early);
  ASSERT_EQ(early.size(), 2u);
  ASSERT_TRUE(r->close()) << r->lastError();
  ASSERT_EQ(r->pageCount(), 1);
  EXPECT_THAT(dump(*r, 0), HasSubstr("\"of 1\""));
  EXPECT_THAT(dump(*r, 0), HasSubstr("\"N8\""));
}

TEST_F(ReportEngine, PageHeaderCanBeSwitchedAndValuesComeFromTheResolver) {
  auto r = open("LIST");
  int calls = 0;
  r->setResolver([&](std::string_view use, report::Cell& v) {
    ++calls;
    if (use != "NAME") return false;
    v = std::string("Live");
    return true;
  });
  r->print("DETAIL");
  ASSERT_TRUE(r->setPageHeader(""));
  r->endPage();
  r->print("DETAIL");
  EXPECT_FALSE(r->setPageHeader("NOPE"));
  r->close();
  ASSERT_EQ(r->pageCount(), 2);
  EXPECT_THAT(dump(*r, 0), HasSubstr("\"Live\""));
  EXPECT_THAT(dump(*r, 0), HasSubstr("Employee List"));
  EXPECT_THAT(dump(*r, 1), Not(HasSubstr("Employee List")));
  EXPECT_GT(calls, 0);
}

// What is left of a page: bands printed one under the other fit until the detail area is full; a
// page without a band takes anything.
TEST_F(ReportEngine, FitsTellsWhetherBandsStillFitOnThePage) {
  auto r = open("LIST");   // a detail area of 2000, DETAIL 500 high
  EXPECT_TRUE(r->fits({"DETAIL", "DETAIL", "DETAIL", "DETAIL", "DETAIL"}));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(r->print("DETAIL"));
  EXPECT_TRUE(r->fits({"DETAIL"}));
  EXPECT_FALSE(r->fits({"DETAIL", "DETAIL"}));
  EXPECT_TRUE(r->fits({"DETAIL", "NOSUCHBAND"}));
  ASSERT_TRUE(r->print("DETAIL"));
  EXPECT_FALSE(r->fits({"DETAIL"}));
  r->endPage();
  EXPECT_TRUE(r->fits({"DETAIL", "DETAIL"}));
  r->close();
  EXPECT_EQ(r->pageCount(), 1);
}

TEST_F(ReportEngine, PageFilesAreDeletedWithTheReportUnlessTaken) {
  report::PageList taken;
  std::string kept;
  {
    auto r = open("LIST");
    r->print("DETAIL");
    r->close();
    kept = r->pages()[0].file;
    EXPECT_TRUE(std::filesystem::exists(kept));
  }
  EXPECT_FALSE(std::filesystem::exists(kept));
  {
    auto r = open("LIST");
    r->print("DETAIL");
    r->close();
    taken = r->takePages();
  }
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(taken[0].file));
  report::PageFileKeeper keeper;
  keeper.keep(taken);
  report::handleCopies(taken, 3, false);
  keeper.keep(taken);
  EXPECT_EQ(keeper.size(), 1u);
  keeper.discard();
  EXPECT_FALSE(std::filesystem::exists(taken[0].file));
}

TEST(ReportCopies, CollatedAndUncollatedOrder) {
  report::PageList pages{{"a", 1, 1}, {"b", 1, 1}};
  struct Case {
    int copies;
    bool collate;
    std::string order;
  };
  for (const Case& c : {Case{1, true, "ab"}, Case{3, true, "ababab"}, Case{2, false, "aabb"}, Case{0, false, "ab"}}) {
    report::PageList p = pages;
    report::handleCopies(p, c.copies, c.collate);
    std::string order;
    for (auto& e : p) order += e.file;
    EXPECT_EQ(order, c.order) << c.copies << " " << c.collate;
  }
}

}  // namespace

namespace {

CVN_REPORT_TEMPLATES(testmod_pics, "testmod", R"(
report PICS paper(letter) at(0,0,8500,11000) font("Arial",10)
  detail D at(,,8500,200)
    string use(AMOUNT) picture(@n10.2) at(0,0,1000,167) right
    string use(DAY) picture(@d2) at(1000,0,1000,167)
    check "Active" use(ACTIVE) at(2000,0,1000,167)
end
)");

TEST(ReportValues, StringsGoThroughPicturesAndChecksShowTheirState) {
  reporttest::ScratchDir dir;
  auto r = report::Report::open("testmod", "PICS");
  ASSERT_TRUE(r);
  r->setPageNamer([&](int p) { return dir.file(std::to_string(p)); });
  rt::Decimal amount;
  ASSERT_TRUE(rt::Decimal::parse("1234.5", amount));
  r->setValue("AMOUNT", amount);
  r->setValue("DAY", 4L);  // 1 January 1801
  r->setValue("ACTIVE", 1);
  EXPECT_EQ(r->formatted(r->find("AMOUNT")), "  1,234.50");
  EXPECT_EQ(r->formatted(r->find("DAY")), " 1/01/1801");
  r->print("D");
  r->setValue("ACTIVE", 0);
  r->setValue("AMOUNT", report::Cell());  // empty: nothing shown
  r->print("D");
  report::Cell& day = r->value("day ");  // the value's place, found as setValue finds it
  day = 5L;
  EXPECT_EQ(r->formatted(r->find("DAY")), " 1/02/1801");
  r->close();
  EXPECT_EQ(report::dumpPageFile(r->pages()[0].file),
            "page 8500 x 11000\n"
            "text 0,0 1000,167 \"Arial\" 10 right \"  1,234.50\"\n"
            "text 1000,0 1000,167 \"Arial\" 10 left \" 1/01/1801\"\n"
            "box 2000,0 111,111 w=7 pen #000000 fill none\n"
            "line 2000,0 2111,111 w=7 #000000\n"
            "line 2000,111 2111,0 w=7 #000000\n"
            "text 2166,0 834,167 \"Arial\" 10 left \"Active\"\n"
            "text 0,200 1000,167 \"Arial\" 10 right \"\"\n"
            "text 1000,200 1000,167 \"Arial\" 10 left \" 1/01/1801\"\n"
            "box 2000,200 111,111 w=7 pen #000000 fill none\n"
            "text 2166,200 834,167 \"Arial\" 10 left \"Active\"\n");
}

// A column keeps the text of the number it showed last: a number that differs only in its places, a
// whole number of the same digits, or a new picture formats again.
TEST(ReportValues, AColumnShowingTheSameNumberAgainShowsItsOwnText) {
  auto r = report::Report::open("testmod", "PICS");
  ASSERT_TRUE(r);
  auto decimal = [](const char* text) {
    rt::Decimal d;
    EXPECT_TRUE(rt::Decimal::parse(text, d)) << text;
    return d;
  };
  const int amount = r->find("AMOUNT");
  const struct {
    report::Cell value;
    const char* picture;  // set before the value, when given
    const char* shown;
  } steps[] = {
      {decimal("1234.5"), nullptr, "  1,234.50"}, {decimal("1234.5"), nullptr, "  1,234.50"},
      {decimal("123.45"), nullptr, "    123.45"}, {decimal("1234.51"), nullptr, "  1,234.51"},
      {12345L, nullptr, " 12,345.00"},          {decimal("12345"), nullptr, " 12,345.00"},
      {decimal("12345"), "@n12.3", "  12,345.000"}, {12345L, nullptr, "  12,345.000"},
      {report::Cell("7"), nullptr, "       7.000"}, {report::Cell(), nullptr, ""},
      {12345L, "@n5", "12345"},
  };
  for (const auto& step : steps) {
    if (step.picture) r->setPicture(amount, step.picture);
    r->setValue("AMOUNT", step.value);
    EXPECT_EQ(r->formatted(amount), step.shown) << step.value.toString();
  }
  report::Cell& day = r->value("DAY");
  for (const auto& [count, shown] : {std::pair{4L, " 1/01/1801"}, {4L, " 1/01/1801"}, {5L, " 1/02/1801"}, {4L, " 1/01/1801"}}) {
    day = count;
    EXPECT_EQ(r->formatted(r->find("DAY")), shown);
  }
}

CVN_REPORT_TEMPLATES(testmod_amounts, "testmod", R"(
report AMOUNTS paper(letter) at(0,0,8500,11000) font("Arial",10)
  detail D at(,,8500,200)
    string use(AMOUNT) picture(@n-10_.2B) at(0,0,1000,167) right
    string use(HOURS) picture(@n9.2) at(1000,0,1000,167) right
    string use(YEAR) picture(@n4) at(2000,0,500,167) right
end
)");

// Amounts group with commas; one too wide for its column with grouping prints without it, and only
// what does not fit either way shows "#"s.
TEST(ReportValues, AmountsGroupWithCommasAndDropGroupingWhereTheColumnIsTooNarrow) {
  reporttest::ScratchDir dir;
  auto r = report::Report::open("testmod", "AMOUNTS");
  ASSERT_TRUE(r);
  r->setPageNamer([&](int p) { return dir.file(std::to_string(p)); });
  const struct {
    const char* amount;
    const char* hours;
  } rows[] = {{"1384.62", "2080"}, {"-123456.5", "1234567"}, {"0", "40.5"}};
  for (const auto& row : rows) {
    rt::Decimal amount, hours;
    ASSERT_TRUE(rt::Decimal::parse(row.amount, amount));
    ASSERT_TRUE(rt::Decimal::parse(row.hours, hours));
    r->setValue("AMOUNT", amount);
    r->setValue("HOURS", hours);
    r->setValue("YEAR", 2026L);
    r->print("D");
  }
  r->close();
  EXPECT_EQ(report::dumpPageFile(r->pages()[0].file),
            "page 8500 x 11000\n"
            "text 0,0 1000,167 \"Arial\" 10 right \"  1,384.62\"\n"
            "text 1000,0 1000,167 \"Arial\" 10 right \" 2,080.00\"\n"
            "text 2000,0 500,167 \"Arial\" 10 right \"2026\"\n"
            "text 0,200 1000,167 \"Arial\" 10 right \"-123456.50\"\n"
            "text 1000,200 1000,167 \"Arial\" 10 right \"#########\"\n"
            "text 2000,200 500,167 \"Arial\" 10 right \"2026\"\n"
            "text 0,400 1000,167 \"Arial\" 10 right \"          \"\n"
            "text 1000,400 1000,167 \"Arial\" 10 right \"    40.50\"\n"
            "text 2000,400 500,167 \"Arial\" 10 right \"2026\"\n");
}

}  // namespace

namespace {

CVN_REPORT_TEMPLATES(testmod_photo, "testmod", R"(
report PHOTO paper(letter) at(500,500,7500,9000)
  detail CARD at(,,3000,2500)
    image "none.png" name(Photo) at(100,100,0,0)
end
)");

TEST(ReportPages, NamesGivenTwiceOrNotAtAllLoseNoPageSilently) {
  reporttest::ScratchDir dir;
  struct Case {
    const char* what;
    std::function<std::string(int)> namer;
    std::string error;
  };
  const Case cases[] = {
      {"same name", [&](int) { return dir.file("same.pg"); }, "Page file name given twice: " + dir.file("same.pg")},
      {"no name", [](int) { return std::string(); }, "No page file name for page 1"},
      {"bad folder", [](int) { return std::string("/nonexistent-folder/p.pg"); },
       "Page file cannot be written: /nonexistent-folder/p.pg (No such file or directory)"},
  };
  for (const Case& c : cases) {
    auto r = report::Report::open(testmod_list_reports(), "LIST");
    ASSERT_TRUE(r);
    r->setPageNamer(c.namer);
    r->print("DETAIL");
    if (std::string(c.what) == "same name") {
      r->endPage();
      r->print("DETAIL");
    }
    EXPECT_FALSE(r->close()) << c.what;
    EXPECT_EQ(r->lastError(), c.error) << c.what;
  }
}

TEST(ReportPages, PicturesTakeTheSizeOfTheirFile) {
  reporttest::ScratchDir dir;
  report::ensureGuiApplication();
  QImage img(200, 100, QImage::Format_RGB32);
  img.fill(Qt::red);
  img.setDotsPerMeterX(static_cast<int>(100 / 0.0254 + 0.5));
  img.setDotsPerMeterY(static_cast<int>(100 / 0.0254 + 0.5));
  std::string png = dir.file("photo.png");
  ASSERT_TRUE(img.save(QString::fromStdString(png)));

  auto r = report::Report::open(testmod_photo_reports(), "PHOTO");
  ASSERT_TRUE(r);
  r->setPageNamer([&](int p) { return dir.file(std::to_string(p) + ".pg"); });
  int photo = r->find("Photo");
  EXPECT_FALSE(r->loadImage(photo, dir.file("missing.png")));
  ASSERT_TRUE(r->loadImage(photo, png));
  EXPECT_EQ(r->rect(photo), (report::Rect{100, 100, 2000, 1000}));
  r->print("CARD");
  r->setWidth(photo, 1000);  // fitted for the next card
  r->setHeight(photo, 500);
  r->print("CARD");
  r->close();
  EXPECT_EQ(report::dumpPageFile(r->pages()[0].file),
            "page 8500 x 11000\n"
            "image 600,600 2000,1000 \"" + png + "\"\n"
            "image 600,3100 1000,500 \"" + png + "\"\n");
}

TEST(ReportPages, APictureWithoutASizeIsMeasuredOncePerReportNotOncePerPrint) {
  reporttest::ScratchDir dir;
  report::ensureGuiApplication();
  QImage img(2000, 1500, QImage::Format_RGB32);
  img.fill(Qt::blue);
  img.setDotsPerMeterX(static_cast<int>(200 / 0.0254 + 0.5));
  img.setDotsPerMeterY(static_cast<int>(200 / 0.0254 + 0.5));
  const std::string png = dir.file("logo.png");
  ASSERT_TRUE(img.save(QString::fromStdString(png)));

  // The file is measured once per report: a picture replaced on disk after the first card keeps
  // the first card's size, which shows that later cards did not decode the file again.
  auto r = report::Report::open(testmod_photo_reports(), "PHOTO");
  r->setPageNamer([&](int p) { return dir.file("s" + std::to_string(p) + ".pg"); });
  const int photo = r->find("Photo");
  r->setText(photo, png);
  ASSERT_TRUE(r->print("CARD"));
  QImage smaller(1000, 750, QImage::Format_RGB32);
  smaller.fill(Qt::red);
  smaller.setDotsPerMeterX(static_cast<int>(200 / 0.0254 + 0.5));
  smaller.setDotsPerMeterY(static_cast<int>(200 / 0.0254 + 0.5));
  ASSERT_TRUE(smaller.save(QString::fromStdString(png)));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(r->print("CARD"));
  ASSERT_TRUE(r->close());
  for (const auto& page : r->pages()) {
    EXPECT_THAT(report::dumpPageFile(page.file), HasSubstr(" 10000,7500 \"" + png + "\""));
    EXPECT_THAT(report::dumpPageFile(page.file), Not(HasSubstr(" 5000,3750 ")));
  }
}

}  // namespace
