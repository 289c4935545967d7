#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/report/pagefile.h"
#include "platform/report/template.h"
#include "platform/rt/safefiles.h"
#include "tests/report/report_test_util.h"

namespace {

using ::testing::StartsWith;

report::Page samplePage() {
  report::Page p;
  p.width = 11000;
  p.height = 8500;
  report::PageItem t;
  t.kind = report::ItemKind::Text;
  t.x = 100;
  t.y = 200;
  t.w = 3000;
  t.h = 167;
  t.font = p.fontIndex({"Arial Narrow", 85, report::kBold | report::kUnderline});
  t.align = 2;
  t.flags = report::kWrap;
  t.colour = 0xFFFFFF;
  t.text = "Caf\xE9 \x80 100";
  p.items.push_back(t);
  report::PageItem l;
  l.kind = report::ItemKind::Line;
  l.x = 0;
  l.y = 500;
  l.w = 7500;
  l.h = 0;
  l.penWidth = 20;
  p.items.push_back(l);
  report::PageItem b;
  b.kind = report::ItemKind::Box;
  b.x = 10;
  b.y = 20;
  b.w = 30;
  b.h = 40;
  b.colour = report::kNoColour;
  b.fill = 0xC0C0C0;
  p.items.push_back(b);
  report::PageItem i;
  i.kind = report::ItemKind::Image;
  i.w = 8500;
  i.h = 11000;
  i.text = "941_1.bmp";
  p.items.push_back(i);
  return p;
}

TEST(PageFile, WritesReadsAndDumps) {
  reporttest::ScratchDir dir;
  std::string file = dir.file("p.pg"), error;
  report::Page p = samplePage();
  ASSERT_TRUE(report::writePageFile(file, p, error)) << error;
  report::Page back;
  ASSERT_TRUE(report::readPageFile(file, back, error)) << error;
  EXPECT_EQ(report::dumpPage(back), report::dumpPage(p));
  EXPECT_EQ(report::dumpPage(back),
            "page 11000 x 8500\n"
            "text 100,200 3000,167 \"Arial Narrow\" 8.5 bold underline right #FFFFFF wrap \"Caf\xE9 \x80 100\"\n"
            "line 0,500 7500,500 w=20 #000000\n"
            "box 10,20 30,40 w=10 pen none fill #C0C0C0\n"
            "image 0,0 8500,11000 \"941_1.bmp\"\n");
  int w = 0, h = 0;
  ASSERT_TRUE(report::readPageSize(file, w, h, error));
  EXPECT_EQ(w, 11000);
  EXPECT_EQ(h, 8500);
}

TEST(PageFile, ReadErrorsNameTheFileAndTheFault) {
  reporttest::ScratchDir dir;
  std::string good = dir.file("good.pg"), error;
  ASSERT_TRUE(report::writePageFile(good, samplePage(), error));
  std::string bytes;
  {
    std::ifstream in(good, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  auto make = [&](const std::string& name, const std::string& content) {
    std::string f = dir.file(name);
    std::ofstream(f, std::ios::binary) << content;
    return f;
  };
  std::string flipped = bytes;
  flipped[8] = 7;  // version 7
  std::string badFont = bytes;
  // first item's font index points past the font table
  badFont[28 + 4 + 12 + 4 + 1 + 1 + 16] = 9;

  struct Case {
    std::string file;
    std::string error;
  };
  const Case cases[] = {
      {dir.file("missing.pg"), "Page file not found: " + dir.file("missing.pg")},
      {make("empty.pg", ""), "Page file is empty: " + dir.file("empty.pg")},
      {make("text.pg", "this is not a page at all, just some words"),
       "Page file is damaged: " + dir.file("text.pg") + " (not a page file)"},
      {make("short.pg", bytes.substr(0, 12)), "Page file is damaged: " + dir.file("short.pg") + " (header cut short)"},
      {make("cut.pg", bytes.substr(0, bytes.size() - 10)),
       "Page file is damaged: " + dir.file("cut.pg") + " (items cut short)"},
      {make("noend.pg", bytes.substr(0, bytes.size() - 4)),
       "Page file is damaged: " + dir.file("noend.pg") + " (end mark missing)"},
      {make("extra.pg", bytes + "x"), "Page file is damaged: " + dir.file("extra.pg") + " (end mark missing)"},
      {make("version.pg", flipped), "Page file has an unknown version 7: " + dir.file("version.pg")},
      {make("font.pg", badFont), "Page file is damaged: " + dir.file("font.pg") + " (unknown font)"},
  };
  for (const Case& c : cases) {
    report::Page p;
    std::string err;
    EXPECT_FALSE(report::readPageFile(c.file, p, err)) << c.file;
    EXPECT_EQ(err, c.error);
    EXPECT_THAT(report::dumpPageFile(c.file), StartsWith("error: "));
  }
  int w, h;
  EXPECT_FALSE(report::readPageSize(dir.file("missing.pg"), w, h, error));
  EXPECT_FALSE(report::readPageSize(dir.file("empty.pg"), w, h, error));
  EXPECT_EQ(error, "Page file is empty: " + dir.file("empty.pg"));
}

TEST(PageFile, DefaultNamesAreNewPrivateFiles) {
  report::PageNamer namer = report::defaultPageNamer();
  const std::string a = namer(1), b = namer(1);
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b);
  namespace fs = std::filesystem;
  EXPECT_EQ(fs::path(a).parent_path().string() + "/", rt::privateTempFolder());
  EXPECT_EQ(fs::status(a).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  // The page is written over the reserved name, never through a link at it.
  const std::string link = rt::privateTempFolder() + "link.pg";
  fs::create_symlink(b, link);
  std::string error;
  EXPECT_TRUE(report::writePageFile(a, samplePage(), error)) << error;
  EXPECT_FALSE(report::writePageFile(link, samplePage(), error));
  EXPECT_EQ(fs::file_size(b), 0u);
  for (const std::string& f : {a, b, link}) fs::remove(f);
}

TEST(PageFile, WriteFailureIsReported) {
  std::string error;
  EXPECT_FALSE(report::writePageFile("/nonexistent-folder/x.pg", samplePage(), error));
  EXPECT_THAT(error, StartsWith("Page file cannot be written: /nonexistent-folder/x.pg"));
}

}  // namespace
