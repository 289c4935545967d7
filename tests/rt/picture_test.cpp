#include "platform/rt/picture.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/rt/datetime.h"
#include "platform/rt/value.h"

namespace {

using rt::Decimal;
using rt::deformat;
using rt::format;

Decimal dec(const char* text) {
  Decimal d;
  EXPECT_TRUE(Decimal::parse(text, d)) << text;
  return d;
}

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Freezes today() so two-digit years read the same in every run.
class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::setTestClock(rt::dayCountOf(2026, 6, 15), rt::makeTime(10, 0)); }
  void TearDown() override { rt::clearTestClock(); }
};

struct NumCase {
  const char* value;
  const char* picture;
  std::string expected;
};

TEST_F(PictureTest, NumberPictures) {
  const NumCase cases[] = {
      // width, places, grouping, rounding half away from zero
      {"1234.5", "@n9.2", " 1,234.50"},
      {"1234.5", "N12.2", "    1,234.50"},
      {"1234567", "@n9", "1,234,567"},
      {"2.675", "@n6.2", "  2.68"},
      {"-2.675", "@n-6.2", " -2.68"},
      {"2.665", "@n6.2", "  2.67"},
      {"1", "@n3", "  1"},
      {"999.995", "@n7.2", "1000.00"},  // four integer positions: no room for a comma
      {"99999.995", "@n7.2", "#######"},  // rounds to 100000.00: does not fit
      // sign forms; no sign in the picture shows the magnitude
      {"-1234.5", "@n-9.2", "-1,234.50"},
      {"-1234.5", "@n9.2", " 1,234.50"},
      {"-2347.25", "@n9.2-", "2,347.25-"},
      {"2347.25", "@n9.2-", "2,347.25 "},
      {"-2347.25", "@n(10.2)", "(2,347.25)"},
      {"2347.25", "@n(10.2)", " 2,347.25 "},
      {"-0.004", "@n-9.2", "     0.00"},
      // zero and blank when zero
      {"0", "@n9.2", "     0.00"},
      {"0", "@n9.2b", sp(9)},
      {"0.004", "@n9.2B", sp(9)},
      {"0", "@n6", "     0"},
      {"0", "@n_5b", sp(5)},
      {"0", "@n-21.3~%~b", sp(21)},
      // a "0" before the point is dropped only when it does not fit
      {"0.012", "@n4.3", ".012"},
      {"0", "@n4.3", ".000"},
      {"0.5", "@n5.3", "0.500"},
      {"-0.5", "@n-4.2", "-.50"},
      // fill
      {"123456", "@n_6", "123456"},
      {"5", "@n_5", "    5"},
      {"5", "@n06", "000005"},
      {"5", "@n02", "05"},
      {"-5", "@n-06", "-00005"},
      {"1.5", "@n08.2", "00001.50"},
      {"45000", "@n*9", "***45,000"},
      {"45.5", "@n$*9.2", "$***45.50"},
      // grouping characters after the width, comma decimal point, implied point
      // "_" after the width spells the leading blanks; the amount still groups with commas
      {"1384.62", "@n-14_.2", "      1,384.62"},
      {"1234567.89", "@n-15_.2", "   1,234,567.89"},
      {"-1234567.89", "@n-15_.2B", "  -1,234,567.89"},
      {"0", "@n-10_.2B", sp(10)},
      {"1234567", "@n13_", "    1,234,567"},
      {"1234567", "@n9.", "1.234.567"},
      {"1234.56", "@n_9'2", "  1234,56"},
      {"1234.56", "@n9.'2", " 1.234,56"},
      {"1234.56", "@n9_'2", " 1.234,56"},
      {"12.34", "@n_6v2", "  1234"},
      // currency and literal text, leading or trailing
      {"2347.25", "@n$9.2B", "$2,347.25"},
      {"-2347.25", "@n$-11.2", " $-2,347.25"},
      {"-2347.25", "@n-$11.2", " -$2,347.25"},
      {"1234.56", "@n$-15.2b", "      $1,234.56"},
      {"12.5", "N7.2~%~", " 12.50%"},
      {"6.2", "n10.5~%~", "  6.20000%"},
      {"-12.5", "n-8.2~%~", " -12.50%"},
      {"1234.56", "@n12_'2~ F~", "  1.234,56 F"},
      {"1234.56", "@n~L. ~12.2", " L. 1,234.56"},
      // overflow
      {"12345678", "@n9", "#########"},
      {"-12345.5", "@n-8.2", "########"},
      {"1234567.5", "@n-10.2", "##########"},  // grouped it needs 12
      // a picture without room for a grouped thousand holds its digits ungrouped
      {"2026", "@n4", "2026"},
      {"2026", "@N4", "2026"},
      {"9999", "@n4b", "9999"},
      {"12345", "@n4", "####"},
      {"-1234", "@n-5", "-1234"},
      {"1234.5", "@n-7.2", "1234.50"},
      {"1234", "@n$5", "$1234"},
      {"1234", "@n5", "1,234"},
      // the widest values: decimal(31,16)
      {"123456789012345.1234567890123456", "@n-37.16", " 123,456,789,012,345.1234567890123456"},
      {"-123456789012345.1234567890123456", "@n-37.16", "-123,456,789,012,345.1234567890123456"},
      {"5", "@n-6.20", "######"},
  };
  for (const NumCase& c : cases) {
    EXPECT_EQ(format(dec(c.value), c.picture), c.expected) << c.value << " in " << c.picture;
  }
}

// What a report column prints: an amount too wide for its picture with grouping drops the grouping;
// "#"s only where even the plain digits do not fit. Everything else as format().
TEST_F(PictureTest, ReportColumnsPrintUngroupedWhereGroupedDoesNotFit) {
  const struct {
    rt::Value value;
    const char* picture;
    std::string expected;
  } cases[] = {
      {rt::Value(dec("1234567.5")), "@n-10.2", "1234567.50"},
      {rt::Value(dec("-123456.5")), "@n-10_.2B", "-123456.50"},
      {rt::Value(dec("12345678.9")), "@n12.2", " 12345678.90"},
      {rt::Value(dec("1234567")), "@n9.2", "#########"},        // 1234567.00 is 10 wide
      {rt::Value(dec("1384.62")), "@n-14_.2", "      1,384.62"},  // grouped fits: grouped
      {rt::Value(dec("1234567.5")), "@n$-13.2", "$1,234,567.50"},
      {rt::Value(dec("0")), "@n-10_.2B", sp(10)},
      {rt::Value(1234567LL), "@n-8", " 1234567"},
      {rt::Value(123456.5), "@n-9.2", "123456.50"},
      {rt::Value(std::string("1234567.5")), "@n-10.2", "1234567.50"},
      {rt::Value(std::string("Smith")), "@s3", "Smi"},
      {rt::Value(4LL), "@d2", " 1/01/1801"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::formatToFit(c.value, c.picture), c.expected) << c.value.toString() << " in " << c.picture;
  }
  // format() itself keeps the picture's grouping and overflows
  EXPECT_EQ(format(dec("1234567.5"), "@n-10.2"), "##########");
}

TEST_F(PictureTest, NumberPictureWidthsAreTheResultWidths) {
  for (const char* pic : {"@n-19.2", "@n$-15.2b", "@n-15_.2", "@n7.2~%~", "@n(10.2)", "@n9.2-", "@n_6"}) {
    for (const char* v : {"0", "1", "-1", "123.45", "-99999.99", "0.001"}) {
      EXPECT_EQ(static_cast<int>(format(dec(v), pic).size()), rt::pictureWidth(pic)) << v << " in " << pic;
    }
  }
}

TEST_F(PictureTest, NumberOverloads) {
  // integers, including the most negative one
  EXPECT_EQ(format(1234567LL, "@n-10"), " 1,234,567");
  EXPECT_EQ(format(std::numeric_limits<long long>::min(), "@n-26"), "-9,223,372,036,854,775,808");
  EXPECT_EQ(format(7, "@n5.2"), " 7.00");
  EXPECT_EQ(format(65535u, "@n6"), "65,535");
  // doubles are taken at the picture's places, half away from zero
  EXPECT_EQ(format(2.675, "@n6.2"), "  2.68");
  EXPECT_EQ(format(-0.125, "@n-6.2"), " -0.13");
  EXPECT_EQ(format(std::nan(""), "@n6.2"), "######");
  EXPECT_EQ(format(std::numeric_limits<double>::infinity(), "@n-9.2"), "#########");
  EXPECT_EQ(format(1e40, "@n9"), "#########");
  // text is taken as a number first
  EXPECT_EQ(format("1234.5", "@n9.2"), " 1,234.50");
  EXPECT_EQ(format("  -7", "@n-4"), "  -7");
  EXPECT_EQ(format("abc", "@n5"), "    0");
  EXPECT_EQ(format(std::string_view("12abc"), "@n5"), "   12");
}

TEST_F(PictureTest, DatePictures) {
  const long d = rt::date(3, 6, 2015);  // a Friday
  struct Case {
    long value;
    const char* picture;
    const char* expected;
  } cases[] = {
      {d, "@d1", " 3/06/15"},        {d, "@d01", "03/06/15"},
      {d, "@D1", " 3/06/15"},        {d, "d1b", " 3/06/15"},
      {d, "@d2", " 3/06/2015"},      {d, "@d3", "MAR 06,2015"},
      {d, "@d4", "March 6, 2015"},   {d, "@d5", " 6/03/15"},
      {d, "@d6", " 6/03/2015"},      {d, "@d7", " 6 MAR 15"},
      {d, "@d8", " 6 MAR 2015"},     {d, "@d9", "15/03/06"},
      {d, "@d10", "2015/03/06"},     {d, "@d11", "150306"},
      {d, "@d12", "20150306"},       {d, "@d13", " 3/15"},
      {d, "@d14", " 3/2015"},        {d, "@d15", "15/03"},
      {d, "@d16", "2015/03"},        {d, "@d17", "3/6/2015"},
      {d, "@d18", "Friday, March 6, 2015"},
      {d, "@d1-", " 3-06-15"},       {d, "@d1.", " 3.06.15"},
      {d, "@d1_", " 3 06 15"},       {d, "@d2'", " 3,06,2015"},
      {d, "@d7-", " 6-MAR-15"},      {d, "@d06.", "06.03.2015"},
      {d, "@d1>60B", " 3/06/15"},
      {rt::date(10, 31, 2017), "@d1", "10/31/17"},
      {rt::date(2, 28, 2017), "@d7", "28 FEB 17"},
      {rt::date(12, 25, 2000), "@d1", "12/25/00"},
      {4, "@d2", " 1/01/1801"},
      {79262, "@d12", "20180101"},
      {0, "@d1", "        "},        {0, "@D1B", "        "},
      {0, "d01b", "        "},       {-5, "@d2", "          "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format(static_cast<long long>(c.value), c.picture), c.expected) << c.value << " in " << c.picture;
  }
  // The same through a Decimal and through text.
  EXPECT_EQ(format(Decimal(79262), "@d2"), " 1/01/2018");
  EXPECT_EQ(format("79262", "@d2"), " 1/01/2018");
  EXPECT_EQ(format("", "@d1b"), "        ");
}

TEST_F(PictureTest, TimePictures) {
  const long t = rt::makeTime(17, 30, 15);
  const long early = rt::makeTime(9, 5);
  struct Case {
    long value;
    const char* picture;
    const char* expected;
  } cases[] = {
      {t, "@t1", "17:30"},           {t, "@t2", "1730"},
      {t, "@t3", " 5:30PM"},         {t, "@T3", " 5:30PM"},
      {t, "@t4", "17:30:15"},        {t, "@t5", "173015"},
      {t, "@t6", " 5:30:15PM"},      {t, "@t7", "5:30 PM"},
      {t, "@t8", "5:30:15 PM"},      {t, "@t1.", "17.30"},
      {early, "@t1", " 9:05"},       {early, "@t01", "09:05"},
      {early, "@t2", "0905"},        {early, "@t3", " 9:05AM"},
      {1, "@t3", "12:00AM"},         {rt::makeTime(12, 0), "@t3", "12:00PM"},
      {rt::makeTime(23, 59, 59, 99), "@t4", "23:59:59"},
      {0, "@t3", "       "},         {0, "t3b", "       "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format(static_cast<long long>(c.value), c.picture), c.expected) << c.value << " in " << c.picture;
  }
}

TEST_F(PictureTest, PatternPictures) {
  struct Case {
    long long value;
    const char* picture;
    const char* expected;
  } cases[] = {
      {123456789, "@p###-##-####p", "123-45-6789"},
      {12345678, "@p###-##-####p", "012-34-5678"},  // leading zeros kept
      {123456789, "P###-##-####P", "123-45-6789"},
      {0, "@p###-##-####p", "000-00-0000"},
      {0, "p###-##-####pb", "           "},
      {123456789, "@p###-###-###pb", "123-456-789"},
      {-123456789, "@p###-##-####p", "123-45-6789"},
      {1234567890, "@p###-##-####p", "###########"},
      {42, "@p<<<#p", "  42"},
      {0, "@p<<<#p", "   0"},
      {5551234, "@p(###) ###-####p", "(000) 555-1234"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format(c.value, c.picture), c.expected) << c.value << " in " << c.picture;
  }
  // Text: a plain number, or text that already carries the literals.
  EXPECT_EQ(format("123456789", "@p###-##-####p"), "123-45-6789");
  EXPECT_EQ(format("123-45-6789", "@p###-##-####p"), "123-45-6789");
  EXPECT_EQ(format(Decimal(12345678), "@p###-##-####p"), "012-34-5678");
}

TEST_F(PictureTest, StringAndKeyInPictures) {
  struct Case {
    const char* value;
    const char* picture;
    const char* expected;
  } cases[] = {
      {"abc", "@s5", "abc  "},
      {"abcdef", "@s3", "abc"},
      {"abc", "s2", "ab"},
      {"", "@S4", "    "},
      {"abc123", "@K@@@-###K", "abc-123"},
      {"abc-123", "@K@@@-###K", "abc-123"},
      {"ab12", "@K^^-##K", "AB-12"},
      {"AB", "@K__\\###K", "ab#  "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format(c.value, c.picture), c.expected) << c.value << " in " << c.picture;
  }
  EXPECT_EQ(format(dec("12.5"), "@s6"), "12.5  ");
  EXPECT_EQ(format(42LL, "@s4"), "42  ");
  // With a picture that cannot be read, the value's plain text.
  EXPECT_EQ(format(dec("12.5"), "@x9"), "12.5");
  EXPECT_EQ(format(dec("-3"), ""), "-3");
  EXPECT_EQ(format(5LL, "@n"), "5");
  EXPECT_EQ(format("abc", "@n9~%"), "abc");
  EXPECT_EQ(format(1LL, "@d19"), "1");
  EXPECT_EQ(format(1LL, "@t9"), "1");
  EXPECT_EQ(rt::pictureKind("@n9~%"), rt::PictureKind::Invalid);
  EXPECT_EQ(rt::pictureKind("n-19.2"), rt::PictureKind::Number);
  EXPECT_EQ(rt::pictureKind("@D17"), rt::PictureKind::Date);
  EXPECT_EQ(rt::pictureKind("T3"), rt::PictureKind::Time);
  EXPECT_EQ(rt::pictureKind("@P###-##-####P"), rt::PictureKind::Pattern);
  EXPECT_EQ(rt::pictureKind("@s40"), rt::PictureKind::String);
  EXPECT_EQ(rt::pictureWidth("@s40"), 40);
  EXPECT_EQ(rt::pictureWidth("@p###-##-####p"), 11);
  EXPECT_EQ(rt::pictureWidth("d1b"), 8);
}

struct DeformatCase {
  const char* text;
  const char* picture;
  std::string expected;
};

TEST_F(PictureTest, DeformatNumbers) {
  const DeformatCase cases[] = {
      {" 1,234.50", "@n9.2", "1234.5"},
      {"-1,234.50", "@n-9.2", "-1234.5"},
      {"(2,347.25)", "@n(10.2)", "-2347.25"},
      {"2,347.25-", "@n9.2-", "-2347.25"},
      {"$2,347.25", "@n$9.2", "2347.25"},
      {" $-2,347.25", "@n$-11.2", "-2347.25"},
      {" -$2,347.25", "@n-$11.2", "-2347.25"},
      {" 12.50%", "@n7.2~%~", "12.5"},
      {"  1.234,56 F", "@n12_'2~ F~", "1234.56"},
      {"1,234,567.89", "@n-15_.2", "1234567.89"},
      {" 1.234,56", "@n9.'2", "1234.56"},
      {"000005", "@n06", "5"},
      {"***45,000", "@n*9", "45000"},
      {"1234", "@n_6v2", "12.34"},
      {"5", "@n_6v2", "0.05"},
      {"-1234.5", "@n9.2", "-1234.5"},
      {"+7", "@n3", "7"},
      {".5", "@n4.2", "0.5"},
      // blank text is 0; bad text is ""
      {"", "@n9.2", "0"},
      {"   ", "@n9.2", "0"},
      {"abc", "@n9.2", ""},
      {"12a", "@n9.2", ""},
      {"1.2.3", "@n9.2", ""},
      {"--5", "@n-9.2", ""},
      {"-", "@n-9.2", ""},
      {"#########", "@n9", ""},
      {"1,2", "@n9.'2", "1.2"},
      {"1234.56", "@n9.'2", ""},  // a period is this picture's grouping: misplaced here
      {"12,34.5", "@n9.2", ""},
      {"1,234,567", "@n9", "1234567"},
      {",123", "@n9", ""},
      {"12345678901234567890123456789012", "@n-40", ""},
  };
  for (const DeformatCase& c : cases) {
    EXPECT_EQ(deformat(c.text, c.picture), c.expected) << "'" << c.text << "' with " << c.picture;
  }
}

TEST_F(PictureTest, DeformatDates) {
  const std::string d = std::to_string(rt::date(3, 6, 2015));
  const DeformatCase cases[] = {
      {" 3/06/15", "@d1", d},
      {"3/6/2015", "@d1", d},
      {"03-06-15", "@d1", d},
      {"030615", "@d1", d},
      {"03062015", "@d2", d},
      {"6/3/2015", "@d5", d},
      {" 6/03/15", "@d6", d},
      {"MAR 06,2015", "@d3", d},
      {"March 6, 2015", "@d4", d},
      {"mar 6 2015", "@d4", d},
      {"3/6/2015", "@d4", d},
      {"Friday, March 6, 2015", "@d18", d},
      {" 6 MAR 15", "@d7", d},
      {"6-Mar-2015", "@d8", d},
      {"15/03/06", "@d9", d},
      {"2015/03/06", "@d10", d},
      {"150306", "@d11", d},
      {"20150306", "@d12", d},
      {"3/6/2015", "@d17", d},
      {" 3/2015", "@d14", std::to_string(rt::date(3, 1, 2015))},
      {"2015/03", "@d16", std::to_string(rt::date(3, 1, 2015))},
      {"3/6", "@d1", std::to_string(rt::date(3, 6, 2026))},  // the current year
      {"2/29/2016", "@d2", std::to_string(rt::date(2, 29, 2016))},
      {"1/1/1801", "@d2", "4"},
      {"1/1/18", "@d1", "79262"},
      {"1/1/50", "@d1", std::to_string(rt::date(1, 1, 1950))},  // two-digit years: 1946..2045
      {"1/1/45", "@d1", std::to_string(rt::date(1, 1, 2045))},
      {"", "@d1", "0"},
      {"  ", "@d1b", "0"},
      {"2/29/2015", "@d2", ""},
      {"2/30/2015", "@d1", ""},
      {"13/01/15", "@d1", ""},
      {"0/10/15", "@d1", ""},
      {"1/1/1800", "@d2", ""},
      {"abc", "@d1", ""},
      {"3/6/2015/1", "@d1", ""},
      {"12345", "@d1", ""},
      {"3:06:15", "@d1", ""},
  };
  for (const DeformatCase& c : cases) {
    EXPECT_EQ(deformat(c.text, c.picture), c.expected) << "'" << c.text << "' with " << c.picture;
  }
}

TEST_F(PictureTest, DeformatTimes) {
  auto t = [](int h, int m, int s = 0) { return std::to_string(rt::makeTime(h, m, s)); };
  const DeformatCase cases[] = {
      {" 5:30PM", "@t3", t(17, 30)},
      {"5:30 pm", "@t3", t(17, 30)},
      {"5:30a", "@t3", t(5, 30)},
      {"12:00AM", "@t3", "1"},
      {"12:00PM", "@t3", t(12, 0)},
      {"17:30", "@t1", t(17, 30)},
      {"1730", "@t2", t(17, 30)},
      {"930", "@t2", t(9, 30)},
      {"17:30:15", "@t4", t(17, 30, 15)},
      {"173015", "@t5", t(17, 30, 15)},
      {" 5:30:15PM", "@t6", t(17, 30, 15)},
      {"17.30", "@t1.", t(17, 30)},
      {"9", "@t1", t(9, 0)},
      {"", "@t3", "0"},
      {"25:00", "@t1", ""},
      {"13:00PM", "@t3", ""},
      {"0:30AM", "@t3", ""},
      {"5:61", "@t1", ""},
      {"5:30:75", "@t4", ""},
      {"x", "@t1", ""},
      {"5:30XM", "@t3", ""},
      {"1234567", "@t5", ""},
  };
  for (const DeformatCase& c : cases) {
    EXPECT_EQ(deformat(c.text, c.picture), c.expected) << "'" << c.text << "' with " << c.picture;
  }
}

TEST_F(PictureTest, DeformatPatternsStringsAndKeyIn) {
  const DeformatCase cases[] = {
      {"123-45-6789", "@p###-##-####p", "123456789"},
      {"012-34-5678", "@p###-##-####p", "012345678"},
      {"123456789", "@p###-##-####p", "123456789"},
      {"", "p###-##-####pb", ""},
      {"12a-45-6789", "@p###-##-####p", ""},
      {"1234567890", "@p###-##-####p", ""},
      {"(000) 555-1234", "@p(###) ###-####p", "0005551234"},
      {"abc  ", "@s5", "abc  "},
      {"anything", "@x", "anything"},
      {"abc-123", "@K@@@-###K", "abc123"},
      {"abc123", "@K@@@-###K", "abc123"},
      {"ab1-123", "@K@@@-###K", ""},
      {"abc-123-9", "@K@@@-###K", ""},
  };
  for (const DeformatCase& c : cases) {
    EXPECT_EQ(deformat(c.text, c.picture), c.expected) << "'" << c.text << "' with " << c.picture;
  }
}

TEST_F(PictureTest, NumbersRoundTrip) {
  const char* pictures[] = {"@n-19.2", "@n$-15.2b", "@n-15_.2", "@n-10.'2", "@n(12.2)", "@n12.2-",
                            "@n-12.3~%~", "@n-010.2", "@n-*12.2", "@n-37.16", "@n$-13.2~ F~"};
  const char* values[] = {"0", "1", "-1", "0.5", "-0.25", "12.345", "-999.995", "1234.5", "-98765.43", "0.001"};
  for (const char* pic : pictures) {
    for (const char* v : values) {
      Decimal value = dec(v);
      std::string shown = format(value, pic);
      ASSERT_EQ(shown.find('#'), std::string::npos) << v << " in " << pic;
      std::string back = deformat(shown, pic);
      Decimal got;
      ASSERT_TRUE(Decimal::parse(back, got)) << "'" << shown << "' with " << pic << " gave '" << back << "'";
      int places = std::string(pic).find(".16") != std::string::npos ? 16 : (std::string(pic).find(".3") != std::string::npos ? 3 : 2);
      EXPECT_EQ(got, value.round(places)) << "'" << shown << "' with " << pic;
    }
  }
}

TEST_F(PictureTest, DatesAndTimesRoundTrip) {
  // Two-digit years read back inside the window around today (1946..2045).
  const long first = rt::date(1, 1, 1950), last = rt::date(12, 31, 2040);
  for (int form = 1; form <= 18; ++form) {
    std::string pic = "@d" + std::to_string(form);
    for (long d = first; d <= last; d += 97) {
      std::string back = deformat(format(static_cast<long long>(d), pic), pic);
      long expected = (form >= 13 && form <= 16) ? rt::date(rt::month(d), 1, rt::year(d)) : d;
      ASSERT_EQ(back, std::to_string(expected)) << pic << " " << format(static_cast<long long>(d), pic);
    }
  }
  for (const char* pic : {"@t1", "@t2", "@t3", "@t4", "@t5", "@t6", "@t7", "@t8", "@t01.", "@t3-"}) {
    bool seconds = std::string(pic).find_first_of("4568") != std::string::npos;
    for (long t = 1; t <= 8640000; t += 77777) {
      long expected = rt::makeTime(rt::timeHours(t), rt::timeMinutes(t), seconds ? rt::timeSeconds(t) : 0);
      std::string shown = format(static_cast<long long>(t), pic);
      ASSERT_EQ(deformat(shown, pic), std::to_string(expected)) << pic << " '" << shown << "'";
    }
  }
}

TEST_F(PictureTest, StrictParsing) {
  Decimal v;
  EXPECT_TRUE(rt::parseNumber("1,234.5", "@n9.2", v));
  EXPECT_EQ(v, dec("1234.5"));
  EXPECT_TRUE(rt::parseNumber("", "@n9.2", v));
  EXPECT_TRUE(v.isZero());
  v = Decimal(7);
  EXPECT_FALSE(rt::parseNumber("1x", "@n9.2", v));
  EXPECT_EQ(v, Decimal(7));  // untouched
  EXPECT_TRUE(rt::parseNumber("-12.5", "@s10", v));  // a picture that is not numeric reads plain numbers
  EXPECT_EQ(v, dec("-12.5"));

  long d = 99;
  EXPECT_TRUE(rt::parseDate("10/31/17", "@d1", d));
  EXPECT_EQ(d, rt::date(10, 31, 2017));
  EXPECT_FALSE(rt::parseDate("10/32/17", "@d1", d));
  EXPECT_EQ(d, rt::date(10, 31, 2017));

  long t = 5;
  EXPECT_TRUE(rt::parseTime("5:30PM", "@t3", t));
  EXPECT_EQ(t, rt::makeTime(17, 30));
  EXPECT_FALSE(rt::parseTime("5:30:99", "@t4", t));
}

TEST_F(PictureTest, GarbageNeverBreaksAnything) {
  // Pictures and texts made of the characters pictures use, in random order: every call returns.
  const std::string alphabet = "@nNdDtTpPsSkK0123456789.-_$~()*'`vbB#<^?\\/:, %xAM";
  unsigned seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  auto garbage = [&](std::size_t maxLen) {
    std::string s(next() % (maxLen + 1), ' ');
    for (char& c : s) c = alphabet[next() % alphabet.size()];
    return s;
  };
  std::size_t total = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string pic = (i % 2 ? "@" : "") + std::string(1, "ndtpsk"[i % 6]) + garbage(10);
    std::string text = garbage(16);
    total += format(std::string_view(text), pic).size() + deformat(text, pic).size();
    total += format(static_cast<long long>(next()) - 16000, pic).size();
    total += format(Decimal(static_cast<long long>(next())) / Decimal(7), pic).size();
    Decimal d;
    long n = 0;
    total += rt::parseNumber(text, pic, d) + rt::parseDate(text, pic, n) + rt::parseTime(text, pic, n);
  }
  EXPECT_GT(total, 0u);
}

TEST_F(PictureTest, CacheIsSharedSafelyBetweenThreads) {
  // Many threads, many pictures (more than the per-thread front cache holds), same answers.
  std::vector<std::string> pictures;
  for (int w = 10; w < 42; ++w) pictures.push_back("@n-" + std::to_string(w) + ".2");
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int k = 0; k < 4; ++k) {
    threads.emplace_back([&, k] {
      for (int round = 0; round < 200; ++round) {
        for (const std::string& pic : pictures) {
          std::string s = format(Decimal(-1234 - k), pic);
          std::string expected = "-" + std::string(k == 0 ? "1,234.00" : "1,23" + std::to_string(4 + k) + ".00");
          if (s.size() != static_cast<std::size_t>(rt::pictureWidth(pic)) ||
              s.substr(s.size() - expected.size()) != expected)
            ++wrong;
        }
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
