#include "platform/rt/strings.h"

#include <gtest/gtest.h>

#include <climits>
#include <type_traits>

namespace {

struct Rec {
  rt::FString<3> a;
  rt::FString<5> b;
};
static_assert(std::is_trivially_copyable_v<rt::FString<7>>);
static_assert(sizeof(rt::FString<7>) == 7);
static_assert(sizeof(Rec) == 8);

TEST(FString, AssignPadsAndCuts) {
  rt::FString<5> f;
  f = "ab";
  EXPECT_EQ(f.view(), "ab   ");
  EXPECT_EQ(f.clip(), "ab");
  EXPECT_EQ(static_cast<std::string>(f), "ab");
  f = "abcdefgh";
  EXPECT_EQ(f.view(), "abcde");
  f = "";
  EXPECT_TRUE(f.blank());
  rt::FString<3> g;
  g = "xyz";
  f = g;   // from another size
  EXPECT_EQ(f.view(), "xyz  ");
}

TEST(FString, ComparisonsIgnoreTrailingBlanks) {
  Rec r;
  r.a = "ab";
  r.b = "ab ";
  EXPECT_TRUE(r.a == r.b);
  EXPECT_TRUE(r.a == "ab");
  EXPECT_TRUE(std::string_view("ab  ") == r.a);
  EXPECT_FALSE(r.a == "AB");   // letter case matters
  r.b = "abc";
  EXPECT_TRUE(r.a < r.b);
  EXPECT_TRUE(r.b > "ab");
  r.b = "ab\xE9";   // bytes compare unsigned: é after z
  EXPECT_TRUE(r.b > "abz");
}

TEST(Strings, CompareClipped) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"", "   ", 0}, {"abc", "abc  ", 0}, {"ab", "abc", -1}, {"b", "abc", 1},
      {" a", "a", -1}, {"a\x80", "a\x7F", 1},
      // the shorter text counts as padded with blanks, as in the table keys: a tab sorts before
      {"ab\t", "ab", -1}, {"ab", "ab\t", 1}, {"ab \x01", "ab", -1}, {"ab  x", "ab", 1},
  };
  for (const auto& c : cases) {
    int r = rt::compareClipped(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << "|" << c.b;
  }
  EXPECT_TRUE(rt::equalNoCase("Jr. ", "JR."));
  EXPECT_TRUE(rt::equalNoCase("\xE9t\xE9", "\xC9T\xC9"));   // été / ÉTÉ
  EXPECT_FALSE(rt::equalNoCase("ab", "abc"));
  EXPECT_LT(rt::compareNoCase("AB\t", "ab"), 0);
}

TEST(Strings, ClipLeftRightPadAll) {
  EXPECT_EQ(rt::clip("  ab  "), "  ab");
  EXPECT_EQ(rt::clip("    "), "");
  EXPECT_EQ(rt::left("  ab "), "ab   ");
  EXPECT_EQ(rt::left("  ab", 6), "ab    ");
  EXPECT_EQ(rt::left("  abcdef", 3), "abc");
  EXPECT_EQ(rt::right("ab  "), "  ab");
  EXPECT_EQ(rt::right("ab", 5), "   ab");
  EXPECT_EQ(rt::trim("  a b  "), "a b");
  EXPECT_EQ(rt::pad("12", 5, '0'), "12000");
  EXPECT_EQ(rt::pad("123456", 3), "123");
  EXPECT_EQ(rt::all("-", 4), "----");
  EXPECT_EQ(rt::all("ab", 5), "ababa");
  EXPECT_EQ(rt::all("", 2), "  ");
}

TEST(Strings, SubClampsLikeTheRuntime) {
  struct Case {
    long start, len;
    const char* want;
  } cases[] = {
      {1, 3, "ABC"}, {4, 2, "DE"}, {8, 5, "HI"}, {9, 1, "I"}, {10, 1, ""}, {-1, 1, "I"}, {-3, 2, "GH"},
      {-3, 10, "GHI"}, {-20, 2, "AB"}, {0, 2, "AB"}, {3, 0, ""}, {3, -2, ""}, {1, 100, "ABCDEFGHI"},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::sub("ABCDEFGHI", c.start, c.len), c.want) << c.start << "," << c.len;
  EXPECT_EQ(rt::sub("", 1, 5), "");
}

TEST(Strings, Instring) {
  struct Case {
    const char* needle;
    const char* hay;
    long step, start, want;
  } cases[] = {
      {"JR.", "SMITH JR.", 1, 1, 7},
      {"JR.", "SMITH JR.", 1, 8, 0},
      {",", "a,b,c", 1, 3, 4},
      {"x", "abc", 1, 1, 0},
      {"", "abc", 1, 1, 0},
      {"abcd", "abc", 1, 1, 0},
      {"\\", "C:\\a\\b.txt", -1, 10, 5},      // last backslash
      {".", "C:\\a\\b.txt", -1, 10, 7},
      {"a", "abc", -1, 100, 1},               // start past the end walks down
      {"ON", "ABBCMBNBNLNTNSNUONPEQCSKYT", 2, 1, 9},   // pair 9 (position 17)
      {"BN", "ABBCMBNBNLNTNSNUONPEQCSKYT", 2, 1, 0},   // only whole pairs match
      {"MAR", "JANFEBMARAPRMAYJUN", 3, 1, 3},
      {"b", "abc", 0, 1, 2},
      {"a", "abc", 1, -5, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rt::instring(c.needle, c.hay, c.step, c.start), c.want) << c.needle << " in " << c.hay;
  EXPECT_EQ(rt::instringPosition("ON", "ABBCMBNBNLNTNSNUONPEQCSKYT", 2, 1), 17);
  EXPECT_EQ(rt::instringNoCase("jr.", "Smith Jr."), 7);
}

TEST(Strings, InstringWithStepsAndStartsAtTheEdgesOfLong) {
  // Steps and starts come from expressions as any whole number: stepping past the text must end
  // the search, never wrap round to a position before it.
  constexpr long kMax = LONG_MAX, kMin = LONG_MIN;
  struct Case {
    const char* needle;
    const char* hay;
    long step, start, position;
  } cases[] = {
      {"a", "ba", kMax, 1, 0},      {"a", "ab", kMax, 1, 1},     {"a", "ba", kMax, 2, 2},
      {"a", "ba", kMin, 2, 2},      {"b", "ba", kMin, 2, 0},     {"a", "ab", -kMax, kMax, 0},
      {"a", "ab", -1, kMax, 1},     {"b", "ab", kMin, kMax, 0},  {"a", "aaa", -2, kMax, 3},
      {"a", "aaa", -2, kMax - 1, 2},  {"b", "aab", -2, kMax - 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::instringPosition(c.needle, c.hay, c.step, c.start), c.position)
        << c.needle << " in " << c.hay << " step " << c.step << " from " << c.start;
    EXPECT_EQ(rt::instring(c.needle, c.hay, c.step, c.start) != 0, c.position != 0);
  }
  EXPECT_EQ(rt::instring("a", "ba", kMin, 2), 1);
}

TEST(Strings, CaseOverTheCodePage) {
  EXPECT_EQ(rt::upper("abc xyz \xE9\xE0\xFC \x9A\x9C\x9E\xFF \xDF\xF7"), "ABC XYZ \xC9\xC0\xDC \x8A\x8C\x8E\x9F \xDF\xF7");
  EXPECT_EQ(rt::lower("ABC \xC9\xD7 \x8A"), "abc \xE9\xD7 \x9a");
  EXPECT_EQ(rt::capitalize("JEAN-LUC O'NEIL smith"), "Jean-Luc O'neil Smith");
  EXPECT_TRUE(rt::isAlpha('\xE9'));
  EXPECT_FALSE(rt::isAlpha('\xF7'));
  EXPECT_TRUE(rt::startsWithNoCase("Magnetic media", "MAGNETIC"));
  EXPECT_FALSE(rt::startsWithNoCase("Mag", "MAGNETIC"));
}

TEST(Strings, Numeric) {
  struct Case {
    const char* s;
    bool want;
  } cases[] = {
      {"123", true}, {" 7", true}, {"-1.5 ", true}, {"+.5", true}, {"1.", true}, {"", false}, {"   ", false},
      {"-", false}, {".", false}, {"1.2.3", false}, {"12a", false}, {"1 2", false}, {"1,000", false},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::numeric(c.s), c.want) << "[" << c.s << "]";
}

TEST(Strings, EditingHelpers) {
  EXPECT_EQ(rt::replaceAll("a,b,,c", ",", ""), "abc");
  EXPECT_EQ(rt::replaceAll("<n> of <n>", "<n>", "12"), "12 of 12");
  EXPECT_EQ(rt::removeChars("(555) 123-4567", "() -"), "5551234567");
  EXPECT_EQ(rt::keepDigits("12-3456789"), "123456789");
}

TEST(Strings, Cp1252AndUtf8RoundTripEveryByte) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  const std::string utf8 = rt::toUtf8(all);
  EXPECT_EQ(rt::fromUtf8(utf8), all);
  EXPECT_EQ(rt::toUtf8("\x80"), "\xE2\x82\xAC");      // euro sign
  EXPECT_EQ(rt::toUtf8("\x95"), "\xE2\x80\xA2");      // bullet
  EXPECT_EQ(rt::toUtf8("8\xBD"), "8\xC2\xBD");        // 8½
  EXPECT_EQ(rt::toUtf8("\xA7"), "\xC2\xA7");          // section sign
  EXPECT_EQ(rt::fromUtf8("\xE2\x80\x9C" "a" "\xE2\x80\x9D"), "\x93" "a" "\x94");
}

TEST(Strings, FromUtf8KeepsTheRestOfBadText) {
  EXPECT_EQ(rt::fromUtf8("a\xD0\x96" "b"), "a?b");           // Cyrillic: not in the code page
  EXPECT_EQ(rt::fromUtf8("a\xF0\x9F\x98\x80" "b"), "a?b");   // emoji
  EXPECT_EQ(rt::fromUtf8("a\xFF" "b"), "a?b");               // never valid in UTF-8
  EXPECT_EQ(rt::fromUtf8("a\xC3"), "a?");                    // cut short at the end
  EXPECT_EQ(rt::fromUtf8("a\xC3z"), "a?z");                  // lead byte without continuation
  EXPECT_EQ(rt::fromUtf8("\xC0\xAF"), "??");                 // overlong form
  EXPECT_EQ(rt::fromUtf8("\xED\xA0\x80"), "???");            // surrogate
  EXPECT_EQ(rt::fromUtf8("\xC2\x85"), "?");                  // C1 control the code page maps elsewhere
}

}  // namespace
