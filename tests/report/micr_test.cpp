// The E-13B characters: their sizes and pitch as shapes, and the same measured on a PDF page
// rendered back to pixels at 1,000 dots per inch (one pixel a thousandth of an inch).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/report/micr.h"
#include "platform/report/pagefile.h"
#include "platform/report/render.h"
#include "tests/report/report_test_util.h"

namespace {

struct MicrBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

MicrBox micrBoxOf(const std::vector<report::Rect>& rects) {
  MicrBox b;
  for (const report::Rect& r : rects) {
    b.left = std::min(b.left, r.x);
    b.top = std::min(b.top, r.y);
    b.right = std::max(b.right, r.x + r.w);
    b.bottom = std::max(b.bottom, r.y + r.h);
  }
  return b;
}

TEST(Micr, TheFourteenCharactersHaveTheSetsSizesInsideTheirCells) {
  // character, height in squares, and whether it stands on the line's foot
  struct Case {
    char c;
    int squaresHigh;
  };
  const Case cases[] = {{'0', 9}, {'1', 9}, {'2', 9}, {'3', 9}, {'4', 9}, {'5', 9}, {'6', 9},
                        {'7', 9}, {'8', 9}, {'9', 9}, {'A', 9}, {'B', 9}, {'C', 8}, {'D', 5}};
  std::vector<std::vector<report::Rect>> seen;
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(1, k.c));
    const auto& g = report::micrGlyph(k.c);
    ASSERT_FALSE(g.empty());
    const MicrBox b = micrBoxOf(g);
    EXPECT_EQ(b.height(), k.squaresHigh * report::kMicrSquare);
    EXPECT_GE(b.width(), 4 * report::kMicrSquare);
    EXPECT_LE(b.width(), 7 * report::kMicrSquare);
    EXPECT_GE(b.left, 0);
    EXPECT_LE(b.right, report::kMicrPitch);
    EXPECT_LE(b.bottom, report::kMicrHeight);
    for (const report::Rect& r : g) {  // on the grid
      EXPECT_EQ(r.y % report::kMicrSquare, 0);
      EXPECT_EQ(r.w % report::kMicrSquare, 0);
    }
    // no two characters share a shape
    for (const auto& other : seen) EXPECT_NE(other, g);
    seen.push_back(g);
  }
  EXPECT_EQ(report::kMicrHeight, 117);
  EXPECT_EQ(report::kMicrPitch, 125);
  EXPECT_TRUE(report::micrGlyph(' ').empty());
  EXPECT_TRUE(report::micrGlyph('E').empty());
}

TEST(Micr, ALineStandsAtEightCharactersToTheInchAndNamesWhatIsOutsideTheSet) {
  // the same character repeated: each copy exactly one pitch to the right of the one before
  const auto one = report::micrLineRects("8", 1000, 200, 0, 0);
  const auto four = report::micrLineRects("8 88", 1000, 200, 0, 0);
  ASSERT_EQ(four.size(), 3 * one.size());
  for (std::size_t i = 0; i < one.size(); ++i) {
    EXPECT_EQ(four[one.size() + i].x, one[i].x + 2 * report::kMicrPitch);
    EXPECT_EQ(four[2 * one.size() + i].x, one[i].x + 3 * report::kMicrPitch);
    EXPECT_EQ(four[i].y, one[i].y);
  }
  // right-aligned in its box: the last cell ends at the box's right edge (trailing blanks ignored)
  const auto right = report::micrLineRects("C0A   ", 0, 0, 6396, 2);
  EXPECT_LE(micrBoxOf(right).right, 6396);
  EXPECT_GT(micrBoxOf(right).right, 6396 - report::kMicrPitch);

  EXPECT_EQ(report::invalidMicrCharacters("C001001C A123456780A9999999C"), "");
  EXPECT_EQ(report::invalidMicrCharacters("C0010-01C A12x45x780A"), "-x");
  EXPECT_EQ(report::invalidMicrCharacters("c12"), "c");
  EXPECT_TRUE(report::isMicrFace("Tessaly MICR"));
  EXPECT_FALSE(report::isMicrFace("Arial Narrow"));
}

// Reads a binary grey map (P5) as rows of bytes.
bool micrReadPgm(const std::string& file, int& w, int& h, std::vector<unsigned char>& px) {
  std::ifstream in(file, std::ios::binary);
  std::string magic;
  int maxval = 0;
  if (!(in >> magic >> w >> h >> maxval) || magic != "P5") return false;
  in.get();
  px.resize(static_cast<std::size_t>(w) * h);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(px.data()), static_cast<std::streamsize>(px.size())));
}

TEST(Micr, APdfPagePrintsTheLineAtTrueSize) {
  reporttest::ScratchDir dir;
  report::Page page;
  page.width = 2000;
  page.height = 500;
  report::PageItem item;
  item.x = 250;
  item.y = 100;
  item.w = 1500;
  item.h = 200;
  item.font = page.fontIndex({"Tessaly MICR", 120, 0});
  item.text = "0A0";
  page.items.push_back(item);
  const std::string pg = dir.file("micr.pg"), pdf = dir.file("micr.pdf");
  std::string error;
  ASSERT_TRUE(report::writePageFile(pg, page, error)) << error;
  ASSERT_TRUE(report::writePdf({{pg, page.width, page.height}}, pdf, error)) << error;
  int status = 0;
  reporttest::run("pdftoppm -r 1000 -gray -aa no -aaVector no " + pdf + " " + dir.file("micr") + " 2>&1", &status);
  ASSERT_EQ(status, 0);
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  ASSERT_TRUE(micrReadPgm(dir.file("micr-1.pgm"), w, h, px));
  ASSERT_EQ(w, 2000);
  ASSERT_EQ(h, 500);
  // dark columns, grouped into runs: the three characters
  auto dark = [&](int x, int y) { return px[static_cast<std::size_t>(y) * w + x] < 128; };
  std::vector<std::pair<int, int>> runs;  // first and last dark column
  int top = h, bottom = -1;
  for (int x = 0; x < w; ++x) {
    bool any = false;
    for (int y = 0; y < h; ++y)
      if (dark(x, y)) {
        any = true;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    if (!any) continue;
    if (runs.empty() || x > runs.back().second + 1) runs.push_back({x, x});
    else runs.back().second = x;
  }
  // "0" is one block; the transit symbol is a bar and its blocks (two runs)
  ASSERT_EQ(runs.size(), 4u);
  const int zeroWidth = runs[0].second - runs[0].first + 1;
  EXPECT_NEAR(zeroWidth, 6 * report::kMicrSquare, 2);
  EXPECT_NEAR(runs[3].first - runs[0].first, 2 * report::kMicrPitch, 2);  // pitch 0.125 in
  EXPECT_NEAR(bottom - top + 1, report::kMicrHeight, 2);                  // 0.117 in high
  EXPECT_NEAR(top, 100, 2);
}

}  // namespace
