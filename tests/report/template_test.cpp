#include <gtest/gtest.h>

#include "platform/report/template.h"

namespace {

using report::BandKind;
using report::ControlKind;
using report::ReportTemplate;

CVN_REPORT_TEMPLATES(testmod_p1_report, "testmod", R"(
# a small listing
report P1$REPORT paper(letter) at(500,1500,7500,8000) font("Arial Narrow",8) title("Listing") copies(2) collate
  header at(500,500,7500,1000)
    text "Run ""today""" at(0,0,2000,200) font("Arial",12,bold,italic) center
  footer at(500,9625,7500,1125)
    string pageno at(6500,900,500,167) right
  form at(0,0,8500,11000)
    image "form.png" at(0,0,8500,11000)
  detail DETAIL at(,,7500,167) fill(#C0C0C0)
    string @s30 use(?PRE:Name) at(0,0,2500,167) color(#FF0000)
    line at(0,160,7500,0) linewidth(20)
    box name(Frame) at(0,0,7500,167) fill(#FFFFFF)
    check "Active" use(PRE:Status) at(5000,0,800,167)
  detail LABEL across at(,,2500,1000)
    string use(PRE:Name) name(LabelName) at(0,0,2500,167) wrap hide
  break BYSTATE by(PRE:State)
    header STATEHDR at(,,7500,250)
    detail STATELINE at(,,7500,167)
      string sum(PRE:Hours) reset(page) at(0,0,1000,167)
    footer STATEFTR at(,,7500,250)
  end
end
report P2$REPORT landscape
  detail DETAIL
    text "second" picture("@s6") at(0,0,1000,0)
    text "numbers" font("Arial",8,0xFF,4796) colour(255,0xFFFFFF)
    text "places" font("Arial",8,,700)
end
)");

TEST(ReportTemplate, ParsesEveryPartOfTheFormat) {
  std::string error;
  auto t = report::findTemplate("TESTMOD", "p1$report", &error);
  ASSERT_TRUE(t) << error;
  EXPECT_EQ(t->title, "Listing");
  EXPECT_EQ(t->paperWidth, 8500);
  EXPECT_EQ(t->paperHeight, 11000);
  EXPECT_EQ(t->area, (report::Rect{500, 1500, 7500, 8000}));
  EXPECT_EQ(t->font.face, "Arial Narrow");
  EXPECT_EQ(t->font.size10, 80);
  EXPECT_EQ(t->copies, 2);
  EXPECT_TRUE(t->collate);

  ASSERT_EQ(t->bands.size(), 8u);
  EXPECT_EQ(t->bands[0].kind, BandKind::PageHeader);
  EXPECT_EQ(t->bands[1].kind, BandKind::PageFooter);
  EXPECT_EQ(t->bands[2].kind, BandKind::Form);
  EXPECT_EQ(t->bands[3].name, "DETAIL");
  EXPECT_EQ(t->bands[3].fill, 0xC0C0C0u);
  EXPECT_TRUE(t->bands[4].across);
  EXPECT_EQ(t->bands[5].kind, BandKind::GroupHeader);
  EXPECT_EQ(t->bands[7].kind, BandKind::GroupFooter);
  ASSERT_EQ(t->breaks.size(), 1u);
  EXPECT_EQ(t->breaks[0].by, "PRE:State");
  EXPECT_EQ(t->breaks[0].header, 5);
  EXPECT_EQ(t->breaks[0].footer, 7);
  EXPECT_EQ(t->bands[6].group, 0);

  const report::Control& title = t->controls[0];
  EXPECT_EQ(title.kind, ControlKind::Text);
  EXPECT_EQ(title.text, "Run \"today\"");
  EXPECT_EQ(title.font.style, report::kBold | report::kItalic);
  EXPECT_EQ(title.align, report::Align::Center);

  int name = t->findControl("?PRE:Name");
  ASSERT_GE(name, 0);
  EXPECT_EQ(t->controls[name].picture, "@s30");
  EXPECT_EQ(t->controls[name].use, "PRE:Name");
  EXPECT_EQ(t->controls[name].colour, 0xFF0000u);
  EXPECT_EQ(t->findControl("PRE:Name"), name);
  EXPECT_EQ(t->controls[t->findControl("LabelName")].hidden, true);
  EXPECT_TRUE(t->controls[t->findControl("LabelName")].wrap);
  EXPECT_EQ(t->controls[t->findControl("Frame")].kind, ControlKind::Box);

  // bands and controls are numbered together in template order
  EXPECT_EQ(t->bands[0].number, 1);
  EXPECT_EQ(t->controls[0].number, 2);
  EXPECT_EQ(t->bands[1].number, 3);
}

TEST(ReportTemplate, ReportsTheLineOfEachMistake) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"header at(0,0,1,1)", "line 1: the first line must be 'report'"},
      {"report at(0,0,1,1)", "line 1: a report needs a label"},
      {"report R\n  detail D\n    string at(0,0,10,10)", "line 3: a string needs use(), pageno, sum() or a text"},
      {"report R\n  text \"x\"", "line 2: a control must follow a band"},
      {"report R\n  detail D at(0,x,1,1)", "line 2: bad number 'x' in at()"},
      {"report R\n  detail D\n  detail d", "line 3: duplicate band name 'd'"},
      {"report R\n  detail D font(\"Arial\")", "line 2: font needs a face and a size"},
      {"report R\n  detail D fill(#12345)", "line 2: bad colour '#12345'"},
      {"report R\n  break B\n  end", "line 2: a break needs by(variable)"},
      {"report R\n  break B by(X)\n  detail D", "break B has no 'end'"},
      {"report R\n  break B by(X)\n  detail D\nreport S", "line 4: break B has no 'end'"},
      {"report R\nend\n  detail D", "line 3: 'detail' outside a report"},
      {"report R\nend now", "line 2: 'end' takes nothing after it"},
      {"report R paper(folio)", "line 1: unknown paper 'folio'"},
      {"report R\n  detail D\n    text \"a\" at(0,0,1,1", "line 3: missing ')' after at"},
      {"report R\n  detail D\n    text \"a", "line 3: unterminated quoted text"},
      {"report R\n  detail D\n    image at(0,0,1,1)", "line 3: an image needs a file name"},
      {"report R\n  detail D sideways", "line 2: unknown band attribute 'sideways'"},
      {"report R\n  widget W", "line 2: unknown kind 'widget'"},
      {"", "no 'report' line"},
  };
  for (const Case& c : cases) {
    std::vector<ReportTemplate> t;
    std::string error;
    EXPECT_FALSE(report::parseTemplates(c.text, t, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(ReportTemplate, FilesHoldSeveralReportsAndNameTheirFaults) {
  std::string error;
  EXPECT_EQ(testmod_p1_report_reports().labels(), (std::vector<std::string>{"P1$REPORT", "P2$REPORT"}));
  auto second = report::findTemplate("testmod", "P2$REPORT", &error);
  ASSERT_TRUE(second) << error;
  EXPECT_TRUE(second->landscape);
  EXPECT_EQ(second->controls.at(0).picture, "@s6");
  EXPECT_EQ(second->title, "P2$REPORT");  // the title defaults to the label
  // the runtime's positional font and colour numbers (blue-green-red) read as well
  const report::Control& numbers = second->controls.at(1);
  EXPECT_EQ(numbers.font.colour, 0xFF0000u);
  EXPECT_EQ(numbers.font.style, report::kBold | report::kItalic);
  EXPECT_EQ(numbers.colour, 0xFF0000u);
  EXPECT_EQ(numbers.fill, 0xFFFFFFu);
  EXPECT_EQ(second->controls.at(2).font.style, report::kBold);
  EXPECT_FALSE(report::findTemplate("testmod", "NOPE", &error));
  EXPECT_EQ(error, "Report template not found: testmod NOPE");
  EXPECT_FALSE(report::findTemplate("nofile", "P1$REPORT", &error));
  EXPECT_EQ(error, "Report template not found: nofile P1$REPORT");

  static const report::TemplateFile broken("testbroken", "report GOOD\nend\nreport BAD\n  detail D at(1,2,3,4,5)\nend");
  EXPECT_FALSE(report::findTemplate("testbroken", "GOOD", &error));
  EXPECT_EQ(error, "Report template testbroken line 4: at() takes at most four numbers");
  std::vector<std::string> errors = report::checkTemplates();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Report template testbroken line 4: at() takes at most four numbers");
}

}  // namespace
