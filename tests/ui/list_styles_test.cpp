// Row styles of lists and prompts that wrap, in both drivers: headless the checks read the model, on
// Qt they read the fonts of the list's items and the labels as laid out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ui/headless.h"
#include "platform/ui/template.h"
#include "platform/ui/window.h"

namespace {

using StyleMode = ui::Script::Mode;

class ListStyles : public ::testing::TestWithParam<StyleMode> {
 protected:
  void SetUp() override { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
};

struct StyledRow {
  std::string name;
  long count = 0;
  int style = 0;
};

CVN_WINDOW_TEMPLATES(list_styles_test, "test$liststyles", R"TPL(
window STYLED "Styled Rows" at(0,0,200,120) font("Segoe UI",9)
  list at(4,4,192,80) use(?List) format("80L(2)|MY~Name~@s20@40R(2)|M~Count~@n5@") style(1,"Segoe UI",9,,400) style(2,"Segoe UI",9,,700) style(3,,,,4096)
  button "Plain" at(4,96,40,14) use(?Plain)
  button "Close" at(150,96,40,14) use(?Close)
end
window PROMPTS "Prompts" at(0,0,240,80) font("Segoe UI",9)
  prompt "Personal Exemption Amount (Withholding Allowance)" at(4,4,108,16) use(?Wrapped)
  prompt "Federal ID" at(4,24,108,10) use(?Short)
  prompt "Personal Exemption Amount (Withholding Allowance)" at(4,38,108,10) use(?Cut)
  button "Close" at(190,60,40,14) use(?Close)
end
)TPL")

// A list whose name column takes each row's style; "Plain" takes every style away.
void styledList(std::vector<StyledRow>& rows) {
  auto wp = ui::loadWindow(list_styles_test_templates(), "STYLED");
  ui::Window& w = *wp;
  w.procedure = "StyledRows";
  w.at("?List").rows = ui::rowsOf(rows, {[](const StyledRow& r) { return r.name; },
                                        [](const StyledRow& r) { return std::to_string(r.style); },
                                        [](const StyledRow& r) { return std::to_string(r.count); }});
  w.open();
  while (w.accept()) {
    if (w.event() != ui::Event::Accepted) continue;
    if (w.field() == w.feq("?Close")) break;
    if (w.field() == w.feq("?Plain")) {
      for (StyledRow& r : rows) r.style = 0;
      w.display(w.feq("?List"));
    }
  }
}

TEST_P(ListStyles, EachRowIsDrawnInTheFontOfItsStyle) {
  std::vector<StyledRow> rows = {{"Ann", 3, 2}, {"Bob", 0, 1}, {"Cy", 1, 3}, {"Dee", 2, 9}};
  ui::Script s(GetParam());
  s.on("StyledRows")
      .expectRows("?List", {"Ann|3", "Bob|0", "Cy|1", "Dee|2"})
      .expectFonts("?List", "Ann", "bold|regular")     // style 2 on the styled column only
      .expectFonts("?List", "Bob", "regular|regular")  // style 1 is regular
      .expectFonts("?List", "Cy", "regular italic")    // a style of only its font style keeps the list's weight
      .expectFonts("?List", "Dee", "regular")          // no style 9: the list's own font
      .press("Plain")
      .expectFonts("?List", "Ann", "regular|regular")  // a style taken away is drawn so
      .expectFonts("?List", "Cy", "regular")
      .press("Close");
  s.run([&] { styledList(rows); });
  EXPECT_TRUE(s.ok()) << s.failure();
}

void prompts() {
  auto wp = ui::loadWindow(list_styles_test_templates(), "PROMPTS");
  ui::Window& w = *wp;
  w.procedure = "Prompts";
  w.open();
  while (w.accept())
    if (w.event() == ui::Event::Accepted && w.field() == w.feq("?Close")) break;
}

TEST_P(ListStyles, APromptWiderThanItsControlWrapsOntoTheLinesItsHeightHolds) {
  {
    ui::Script s(GetParam());
    s.on("Prompts").expectWhole("?Wrapped").expectWhole("?Short").press("Close");
    s.run(prompts);
    EXPECT_TRUE(s.ok()) << s.failure();
  }
  // One line high, the same text cannot be drawn whole: the check sees it.
  ui::Script s(GetParam());
  s.on("Prompts").expectWhole("?Cut").press("Close");
  s.run(prompts);
  EXPECT_NE(s.failure().find("cuts its text"), std::string::npos) << s.failure();
}

INSTANTIATE_TEST_SUITE_P(Drivers, ListStyles, ::testing::Values(StyleMode::Headless, StyleMode::Qt),
                         [](const ::testing::TestParamInfo<StyleMode>& i) { return i.param == StyleMode::Qt ? "Qt" : "Headless"; });

TEST(ListStyleModel, TemplateStylesAndCellFonts) {
  auto wp = ui::loadWindow(list_styles_test_templates(), "STYLED");
  ui::Window& w = *wp;
  const ui::Control& c = w.at("?List");
  ASSERT_EQ(c.styles.size(), 3u);
  EXPECT_EQ(c.styles.at(2), (ui::Font{"Segoe UI", 9, -1, ui::FontStyle::Bold, 0}));
  EXPECT_EQ(c.styles.at(3).style, ui::FontStyle::Italic);
  EXPECT_EQ(w.textLines(w.feq("?List")), 10);
}

}  // namespace
