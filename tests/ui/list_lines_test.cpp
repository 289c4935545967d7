// Rows of several lines: columns stacked under the column before them (in its place, under one
// heading pair), on both drivers: the model pages by the taller rows and the widgets draw the
// stacked texts under their first line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/headless.h"
#include "platform/ui/window.h"

namespace {

using Mode = ui::Script::Mode;

TEST(ListLines, StackedColumnsTakeThePlaceOfTheFirstOfTheirStack) {
  const ui::ListFormat f = ui::ListFormat::parse(
      "60L(2)|M~Name~@s20@60L(2)/@s20@[30R(2)|M~3/9~@n6.2b@30R(2)/@n6.2b@30R(2)/@n6.2b@]~Mon~40L(2)~Note~@s10@");
  ASSERT_EQ(f.columns.size(), 6u);
  EXPECT_EQ(f.lines, 3);
  const std::vector<std::pair<int, int>> lineUnder = {{0, 0}, {1, 1}, {0, 0}, {1, 3}, {2, 3}, {0, 0}};
  for (std::size_t i = 0; i < f.columns.size(); ++i)
    EXPECT_EQ(std::make_pair(f.columns[i].line, f.columns[i].under), lineUnder[i]) << "column " << i + 1;
  EXPECT_EQ(ui::ListFormat::parse("60L(2)~Name~@s20@").lines, 1);
}

class ListLinesModes : public ::testing::TestWithParam<Mode> {
 protected:
  void SetUp() override { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
};

struct ListLinesRow {
  std::string name, codes;
  std::string reg, ovt, prem;
};

void listLinesWindow(const std::vector<ListLinesRow>& rows) {
  ui::Window w("", "Grid");
  w.procedure = "GridLines";
  w.width = 240;
  w.height = 148;
  ui::Control& l = w.add(ui::Kind::List, "?Grid");
  l.x = 4, l.y = 4, l.width = 232, l.height = 120;
  l.format = ui::ListFormat::parse(
      "100L(2)|M~Cost Distribution~@s30@100L(2)/@s30@[40R(2)|M~3/9~@s8@40R(2)/@s8@40R(2)/@s8@]~Mon~");
  l.rows = ui::rowsFrom([&rows] { return static_cast<long>(rows.size()); },
                        [&rows](long r, int field) -> std::string {
                          const ListLinesRow& x = rows[static_cast<std::size_t>(r - 1)];
                          switch (field) {
                            case 1: return x.name;
                            case 2: return x.codes;
                            case 3: return x.reg;
                            case 4: return x.ovt;
                            case 5: return x.prem;
                            default: return {};
                          }
                        });
  ui::Control& ok = w.add(ui::Kind::Button, "?OK");
  ok.x = 186, ok.y = 128, ok.width = 50, ok.height = 14;
  ok.text = "OK";
  while (w.accept())
    if (w.event() == ui::Event::Accepted && w.field() == w.feq("?OK")) break;
}

TEST_P(ListLinesModes, RowsOfThreeLinesArePagedAndShownUnderTheirHeadingPair) {
  std::vector<ListLinesRow> rows;
  for (int i = 1; i <= 6; ++i)
    rows.push_back({"Job J" + std::to_string(i), "    WComp: 8810", std::to_string(i) + ".00", "1.50", ""});
  const bool qt = GetParam() == Mode::Qt;
  const auto png = std::filesystem::current_path() / (qt ? "cvn_list_lines_qt.png" : "cvn_list_lines.png");
  ui::Script s(GetParam());
  s.on("GridLines")
      .expectVisibleRows("?Grid", 3)   // 120 units: a heading pair and three rows of three lines (nine single-line rows would fit)
      .expectWhole("?Grid")            // the group's header and the columns' under it each read whole on their line
      .expectRows("?Grid", {"Job J1|    WComp: 8810|1.00|1.50|", "Job J2|    WComp: 8810|2.00|1.50|"})
      .choose("?Grid", 2)
      .expectHighlight("?Grid", "Job J2")
      .snapshot(png.string())
      .press("OK");
  s.run([&] { listLinesWindow(rows); });
  ASSERT_TRUE(s.ok()) << s.failure();
}

INSTANTIATE_TEST_SUITE_P(Drivers, ListLinesModes, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& i) { return i.param == Mode::Qt ? std::string("Qt") : std::string("Headless"); });

}  // namespace
