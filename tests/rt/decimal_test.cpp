#include "platform/rt/decimal.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using rt::Decimal;
using rt::PDecimal;

namespace rt {
// Readable failure messages.
void PrintTo(const Decimal& d, std::ostream* os) { *os << d.toString() << (d.overflowed() ? " (overflow)" : ""); }
}  // namespace rt

namespace {

Decimal D(const char* text) {
  Decimal d;
  EXPECT_TRUE(Decimal::parse(text, d)) << "bad test literal " << text;
  return d;
}

const char* const kMax31 = "9999999999999999999999999999999";

// ---- text ----

TEST(Decimal, ParseAndShortestText) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"0", "0"},
      {"  -12.50 ", "-12.5"},
      {"\t+3\t", "3"},
      {"007.100", "7.1"},
      {".5", "0.5"},
      {"5.", "5"},
      {"-0.000", "0"},
      {"98.76", "98.76"},
      {"1234567890123456789012345678901", "1234567890123456789012345678901"},
      {"-0.1234567890123456", "-0.1234567890123456"},
      {"0.0000000000000001", "0.0000000000000001"},
      // More than 16 places: rounded half away from zero at the 16th.
      {"0.12345678901234565", "0.1234567890123457"},
      {"-0.12345678901234565", "-0.1234567890123457"},
      {"0.00000000000000004999", "0"},
      {"0.00000000000000005", "0.0000000000000001"},
      // 31 digits in all: a 20-digit integer part leaves 11 places.
      {"12345678901234567890.123456789015", "12345678901234567890.12345678902"},
      // Rounding carries into a 32nd digit: one place fewer, still exact.
      {"999999999999999999999999999999.96", "1000000000000000000000000000000"},
      {"000000000000000000000000000000000000001.5", "1.5"},
  };
  for (const auto& c : cases) {
    Decimal d;
    ASSERT_TRUE(Decimal::parse(c.in, d)) << c.in;
    EXPECT_EQ(d.toString(), c.out) << c.in;
    Decimal back;
    ASSERT_TRUE(Decimal::parse(d.toString(), back));
    EXPECT_EQ(back, d) << c.in;
    EXPECT_FALSE(d.overflowed()) << c.in;
  }
}

TEST(Decimal, ParseRejectsBadTextAndLeavesOutput) {
  const char* bad[] = {"", "   ", "-", "+", ".", "-.", "1.2.3", "1e5", "12a", "1 2", "--1", "1,000", "0x10",
                       "$5", "5-", "1234567890123456789012345678901.5x",
                       "12345678901234567890123456789012"};  // 32 integer digits
  for (const char* text : bad) {
    Decimal out = D("42.5");
    EXPECT_FALSE(Decimal::parse(text, out)) << '"' << text << '"';
    EXPECT_EQ(out.toString(), "42.5") << text;
  }
  // A text that is not NUL-terminated where the view ends.
  const char buf[] = "12.34567";
  Decimal d;
  ASSERT_TRUE(Decimal::parse(std::string_view(buf, 4), d));
  EXPECT_EQ(d.toString(), "12.3");
}

TEST(Decimal, FixedPlacesText) {
  struct Case {
    const char* in;
    int places;
    const char* out;
  } cases[] = {
      {"1.005", 2, "1.01"},   {"-1.005", 2, "-1.01"}, {"5", 2, "5.00"},    {"0.004", 2, "0.00"},
      {"-0.004", 2, "0.00"},  {"-0.005", 2, "-0.01"}, {"99.995", 2, "100.00"}, {"12.5", 0, "13"},
      {"-12.5", 0, "-13"},    {"0.125", 16, "0.1250000000000000"},       {"7", 0, "7"},
      {"-0.0000000000000001", 16, "-0.0000000000000001"},
  };
  for (const auto& c : cases) EXPECT_EQ(D(c.in).toString(c.places), c.out) << c.in << " @" << c.places;
}

// ---- rounding ----

TEST(Decimal, RoundHalfAwayFromZeroAndTruncate) {
  struct Case {
    const char* in;
    int places;
    const char* rounded;
    const char* truncated;
  } cases[] = {
      {"2.345", 2, "2.35", "2.34"},   {"-2.345", 2, "-2.35", "-2.34"}, {"2.344", 2, "2.34", "2.34"},
      {"2.3449", 2, "2.34", "2.34"},  {"-0.005", 2, "-0.01", "0"},     {"-0.004", 2, "0", "0"},
      {"0.5", 0, "1", "0"},           {"-0.5", 0, "-1", "0"},          {"1.4999", 0, "1", "1"},
      {"9.995", 2, "10", "9.99"},     {"-9.999", 0, "-10", "-9"},      {"1.25", 5, "1.25", "1.25"},
      {"999999999999999.9999999999999999", 2, "1000000000000000", "999999999999999.99"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(D(c.in).round(c.places).toString(), c.rounded) << c.in;
    EXPECT_EQ(D(c.in).trunc(c.places).toString(), c.truncated) << c.in;
  }
  EXPECT_EQ(D("2.345").round(2).places(), 2);
  EXPECT_EQ(D("-0.004").round(2).sign(), 0);
}

// What the payroll code relies on when storing products and quotients into 2-place amounts.
TEST(Decimal, StoredIntoNarrowerDeclarationRounds) {
  EXPECT_EQ(Decimal::toDeclared(Decimal(8) * D("12.345"), 15, 2).toString(), "98.76");
  EXPECT_EQ(Decimal::toDeclared(D("7.50") * D("13.333"), 15, 2).toString(2), "100.00");
  EXPECT_EQ(Decimal(52000) / 26 / 80, Decimal(25));
  EXPECT_EQ((Decimal(52000) / 26 / 80).toDouble(), 25.0);

  // The remainder rule: two thirds rounded, the last share takes what is left.
  const Decimal third = Decimal::toDeclared(Decimal(1000) / 3, 15, 2);
  EXPECT_EQ(third.toString(), "333.33");
  EXPECT_EQ((Decimal(1000) - third - third).toString(), "333.34");

  PDecimal<15, 2> amount{};
  amount = Decimal(8) * D("12.345");
  EXPECT_EQ(amount.value().toString(), "98.76");
  amount = D("7.50") * D("13.333");
  EXPECT_EQ(amount.value().toString(2), "100.00");
  amount = -2.675;
  EXPECT_EQ(amount.value().toString(), "-2.68");
  amount = D("99.9975").trunc(2);  // explicit cut
  EXPECT_EQ(amount.value().toString(), "99.99");
}

// ---- arithmetic ----

TEST(Decimal, Arithmetic) {
  struct Case {
    const char* a;
    char op;
    const char* b;
    const char* want;
  } cases[] = {
      {"0.1", '+', "0.2", "0.3"},
      {"1.50", '-', "1.5", "0"},
      {"-3", '*', "0.5", "-1.5"},
      {"100", '/', "3", "33.3333333333333333"},
      {"1", '/', "8", "0.125"},
      {"2", '/', "3", "0.6666666666666667"},
      {"-2", '/', "3", "-0.6666666666666667"},
      {"1", '/', "-8", "-0.125"},
      {"-1", '/', "-8", "0.125"},
      {"10.00", '/', "4", "2.5"},
      {"0.0000000000000001", '/', "3", "0"},
      {"0.0000000000000002", '/', "3", "0.0000000000000001"},
      {"7", '%', "3", "1"},
      {"-7", '%', "3", "-1"},
      {"7", '%', "-3", "1"},
      {"5.5", '%', "2", "1.5"},
      {"1", '%', "0.3", "0.1"},
      {"0.3", '%', "1", "0.3"},
      {"1000000000000000000000000000000", '%', "0.0000000000000007", "0.0000000000000004"},
      // Products beyond 16 places are rounded once, half away from zero.
      {"0.123456789", '*', "0.123456789", "0.0152415787501905"},
      {"0.00000001", '*', "0.000000005", "0.0000000000000001"},
      {"-0.00000001", '*', "0.000000005", "-0.0000000000000001"},
      // Wide values (decimal(31,16)): places give way to integer digits.
      {"123456789012345.1234567890123456", '*', "2", "246913578024690.2469135780246912"},
      {"123456789012345.1234567890123456", '*', "10", "1234567890123451.234567890123456"},
      {"999999999999999.9999999999999999", '+', "0.0000000000000001", "1000000000000000"},
      {"1000000000000000000000000000000", '+', "0.0000000000000001", "1000000000000000000000000000000"},
      {"1000000000000000000000000000000", '-', "0.4", "999999999999999999999999999999.6"},
      {"9999999999999999999999999999999", '-', "0.6", "9999999999999999999999999999998"},
      {"9999999999999999999999999999999", '-', "1.5", "9999999999999999999999999999998"},
      {"1000000000000000000000000000000", '-', "0.5", "999999999999999999999999999999.5"},
      {"-1000000000000000000000000000000", '+', "0.5", "-999999999999999999999999999999.5"},
      {"12345678901234567890.1234567891", '*', "12345678901", "152415787529492467652949246766.4"},
      // Quotients through the wide intermediate: big dividend, tiny divisor, divisor above 2^64.
      {"1234567890123456789012345678901", '/', "7", "176366841446208112716049382700.1"},
      {"1", '/', "0.0000000000000003", "3333333333333333.333333333333333"},
      {"1", '/', "1234567.8901234567890123", "0.0000008100000073"},
      {"123456789012345.1234567890123456", '/', "123456789012345.1234567890123456", "1"},
      {"9999999999999999999999999999999", '/', "9999999999999999999999999999999", "1"},
      {"1000000000000000.5", '/', "0.0000000000000001", "0"},  // overflow, checked below
  };
  for (const auto& c : cases) {
    const Decimal a = D(c.a), b = D(c.b);
    Decimal r;
    switch (c.op) {
      case '+': r = a + b; break;
      case '-': r = a - b; break;
      case '*': r = a * b; break;
      case '/': r = a / b; break;
      default: r = a % b; break;
    }
    if (r.overflowed()) continue;
    EXPECT_EQ(r.toString(), c.want) << c.a << ' ' << c.op << ' ' << c.b;
    EXPECT_LE(r.places(), Decimal::kMaxPlaces);
  }
  EXPECT_TRUE((D("1000000000000000.5") / D("0.0000000000000001")).overflowed());
}

TEST(Decimal, CompoundOperatorsAndIntegers) {
  Decimal d = 10;
  d += 5;
  d -= D("0.25");
  d *= 2;
  d /= 4;
  EXPECT_EQ(d.toString(), "7.375");
  d %= 2;
  EXPECT_EQ(d.toString(), "1.375");
  EXPECT_EQ((-d).toString(), "-1.375");
  EXPECT_EQ(D("-1.375").abs(), d);
  EXPECT_EQ(Decimal(LLONG_MIN).toString(), "-9223372036854775808");
  EXPECT_EQ(Decimal(ULLONG_MAX).toString(), "18446744073709551615");
  EXPECT_EQ(Decimal(ULLONG_MAX) * Decimal(100000000000LL), D("1844674407370955161500000000000"));
  EXPECT_TRUE((Decimal(ULLONG_MAX) * Decimal(ULLONG_MAX)).overflowed());
}

TEST(Decimal, ManyAmountsSumExactly) {
  Decimal total;
  PDecimal<15, 2> line{};
  line = D("1234.56");
  for (int i = 0; i < 260000; ++i) total += line;
  EXPECT_EQ(total.toString(), "320985600");
  double t = 0;
  for (int i = 0; i < 260000; ++i) t += 0.01;
  Decimal cents;
  for (int i = 0; i < 260000; ++i) cents += D("0.01");
  EXPECT_EQ(cents, Decimal(2600));
  EXPECT_NE(t, 2600.0);  // what the exact type is for
}

TEST(Decimal, DivisionByZeroIsZero) {
  for (const char* a : {"0", "1", "-12.5", kMax31, "0.0000000000000001"}) {
    for (const char* z : {"0", "0.00", "-0"}) {
      EXPECT_TRUE((D(a) / D(z)).isZero()) << a;
      EXPECT_TRUE((D(a) % D(z)).isZero()) << a;
      EXPECT_FALSE((D(a) / D(z)).overflowed()) << a;
    }
  }
  Decimal d = 5;
  d /= 0;
  EXPECT_EQ(d, Decimal(0));
}

// ---- overflow ----

TEST(Decimal, OverflowClampsAndMarks) {
  const Decimal max = D(kMax31);
  EXPECT_FALSE(max.overflowed());

  struct Case {
    Decimal r;
    int sign;
  } cases[] = {
      {max + 1, 1},
      {-max - D("0.5"), -1},
      {D("100000000000000000000") * D("100000000000000000000"), 1},
      {D("-100000000000000000000") * D("100000000000000000000"), -1},
      {D("1000000000000000000000000000000") / D("0.01"), 1},
      {max * D("1.0000000000000001"), 1},
      {Decimal::fromRaw(1, -31), 1},
      {Decimal::fromDouble(1e40), 1},
      {Decimal::fromDouble(-std::numeric_limits<double>::infinity()), -1},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(c.r.overflowed()) << c.r.toString();
    EXPECT_EQ(c.r, c.sign > 0 ? max : -max);
  }
  // NaN has no sign: 0, marked.
  const Decimal nan = Decimal::fromDouble(std::nan(""));
  EXPECT_TRUE(nan.overflowed());
  EXPECT_TRUE(nan.isZero());

  // The mark is sticky through further arithmetic and through a store.
  const Decimal bad = max + 1;
  EXPECT_TRUE((bad - 5).overflowed());
  EXPECT_TRUE((bad * 0).overflowed());
  EXPECT_TRUE((D("1") + bad).overflowed());
  EXPECT_TRUE((-bad).overflowed());
  bool o = false;
  Decimal::toDeclared(bad, 31, 0, &o);
  EXPECT_TRUE(o);
  EXPECT_FALSE(bad.fits(31, 0));
  EXPECT_FALSE((max - 1).overflowed());
  EXPECT_EQ(D("1000000000000000000000000000000").toInt(), LLONG_MAX);
  EXPECT_EQ(D("-1000000000000000000000000000000").toInt(), LLONG_MIN);
  EXPECT_EQ(D("-12.99").toInt(), -12);
}

TEST(Decimal, StoreIntoDeclarationThatIsTooSmall) {
  struct Case {
    const char* in;
    int p, d;
    const char* stored;
    bool overflow;
  } cases[] = {
      {"999.994", 5, 2, "999.99", false},
      {"999.995", 5, 2, "999.99", true},  // rounds to 1000.00
      {"1000", 5, 2, "999.99", true},
      {"-1000", 5, 2, "-999.99", true},
      {"20000", 7, 3, "9999.999", true},  // amount of 20,000 over one hour as a decimal(7,3) rate
      {"-0.004", 5, 2, "0", false},
      {"99", 2, 0, "99", false},
      {"100", 2, 0, "99", true},
      {"0.5", 1, 1, "0.5", false},
      {"1", 1, 1, "0.9", true},
      {kMax31, 31, 0, kMax31, false},
      {"1000000000000000", 31, 16, "999999999999999.9999999999999999", true},
      {"123.456", 99, -3, "123", false},  // out-of-range declarations are clamped to (31,0)
  };
  for (const auto& c : cases) {
    bool o = !c.overflow;
    const Decimal v = D(c.in);
    const Decimal s = Decimal::toDeclared(v, c.p, c.d, &o);
    EXPECT_EQ(s.toString(), c.stored) << c.in << " into (" << c.p << ',' << c.d << ')';
    EXPECT_EQ(o, c.overflow) << c.in;
    EXPECT_EQ(s.overflowed(), c.overflow) << c.in;
    EXPECT_EQ(v.fits(c.p, c.d), !c.overflow) << c.in;
  }
  PDecimal<5, 2> rate{};
  EXPECT_FALSE(rate.assign(D("1000")));
  EXPECT_EQ(rate.value().toString(), "999.99");
  EXPECT_TRUE(rate.assign(D("-12.345")));
  EXPECT_EQ(rate.value().toString(), "-12.35");
}

// ---- reals ----

TEST(Decimal, FromDouble) {
  struct Case {
    double v;
    int places;
    const char* want;
  } cases[] = {
      {0.1, 16, "0.1"},           {2.675, 2, "2.68"},      {-2.675, 2, "-2.68"},
      {1.005, 2, "1.01"},         {0.125, 2, "0.13"},      {99.995, 2, "100"},
      {1e22, 0, "10000000000000000000000"},                {1.5e-7, 16, "0.00000015"},
      {123456.789, 0, "123457"},  {-0.0, 2, "0"},          {5e-324, 16, "0"},
      {0.1 + 0.2, 16, "0.3000000000000000"},               {1234.5678, 3, "1234.568"},
      {33.333333333333336, 16, "33.333333333333336"},      {4.35, 1, "4.4"},
      {-1e-17, 16, "0"},          {5e-17, 16, "0.0000000000000001"},
      {1e23, 0, "100000000000000000000000"},  // shortest digits, not 99999999999999991611392
  };
  for (const auto& c : cases) {
    const Decimal d = Decimal::fromDouble(c.v, c.places);
    EXPECT_EQ(d, D(c.want)) << c.v << " @" << c.places << " gave " << d.toString();
    EXPECT_FALSE(d.overflowed());
  }
  PDecimal<7, 2> hours{};
  hours = 37.125;
  EXPECT_EQ(hours.value().toString(), "37.13");
}

TEST(Decimal, ToDoubleIsNearest) {
  struct Case {
    const char* in;
    double want;
  } cases[] = {
      {"0.1", 0.1},
      {"2.675", 2.675},
      {"-33.3333333333333333", -33.3333333333333333},
      {"1234567890123456.7890123456", 1234567890123456.7890123456},
      {kMax31, 9999999999999999999999999999999.0},
      {"0.0000000000000001", 1e-16},
      {"123456789012345.1234567890123456", 123456789012345.1234567890123456},
      {"0", 0.0},
  };
  for (const auto& c : cases) EXPECT_EQ(D(c.in).toDouble(), c.want) << c.in;
  for (double v : {0.1, 1234.56, -98.76, 1e15 + 0.5, 0.3333333333333333, 7.0, -0.0001})
    EXPECT_EQ(Decimal::fromDouble(v).toDouble(), v) << v;
}

// ---- comparison ----

TEST(Decimal, ComparesAcrossPlaces) {
  EXPECT_EQ(D("1.50"), D("1.5"));
  EXPECT_EQ(D("0"), D("-0.00"));
  EXPECT_LT(D("1.5"), D("1.51"));
  EXPECT_LT(D("-1.5"), D("-1.49"));
  EXPECT_GT(D("1000000000000000000000000000000"), D("0.0000000000000001"));
  EXPECT_LT(D("-1000000000000000000000000000000"), D("0.0000000000000001"));
  EXPECT_GT(D("0.0000000000000001"), D("-1000000000000000000000000000000"));
  EXPECT_LT(D("0.0000000000000001"), D("1000000000000000000000000000000"));
  EXPECT_TRUE(Decimal(5) == 5);
  EXPECT_TRUE(3 < D("3.01"));
  EXPECT_TRUE(D("2.99") <= 3);
  EXPECT_TRUE(D("-0.01") < 0);
  EXPECT_NE(D("1.5"), D("1.50000000000001"));
  EXPECT_EQ(D("2.500").places(), 3);
  EXPECT_EQ(D("2.500").normalized().places(), 1);
}

// ---- packed storage ----

TEST(Decimal, PackedLayout) {
  struct Case {
    const char* in;
    int p, d;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"123.45", 5, 2, {0x12, 0x34, 0x50}},
      {"-123.45", 5, 2, {0x12, 0x34, 0x5D}},
      {"123.4", 4, 1, {0x01, 0x23, 0x40}},  // even p: a leading pad nibble
      {"-0.01", 7, 2, {0x00, 0x00, 0x00, 0x1D}},
      {"0", 7, 2, {0x00, 0x00, 0x00, 0x00}},
      {"98.76", 15, 2, {0, 0, 0, 0, 0, 0x09, 0x87, 0x60}},
      {"7", 1, 0, {0x70}},
      // 18 digits, the widest held in one machine word, and 19
      {"-123456789.987654321", 18, 9, {0x01, 0x23, 0x45, 0x67, 0x89, 0x98, 0x76, 0x54, 0x32, 0x1D}},
      {"1234567890.987654321", 19, 9, {0x12, 0x34, 0x56, 0x78, 0x90, 0x98, 0x76, 0x54, 0x32, 0x10}},
  };
  for (const auto& c : cases) {
    std::vector<unsigned char> out(size_t(Decimal::packedSize(c.p)), 0xAA);
    D(c.in).pack(out.data(), c.p, c.d);
    EXPECT_EQ(out, c.bytes) << c.in;
    EXPECT_EQ(Decimal::unpack(c.bytes.data(), c.p, c.d), D(c.in)) << c.in;
  }
}

TEST(Decimal, PackRoundTripsEveryDeclaration) {
  std::mt19937_64 rng(20261212);
  const int sizes[][2] = {{1, 0}, {2, 1}, {3, 0}, {5, 2},  {5, 3},  {7, 2},   {7, 4},  {8, 2},
                          {9, 0}, {11, 3}, {13, 2}, {15, 2}, {15, 4}, {18, 9}, {31, 15}, {31, 16}, {31, 0}};
  for (const auto& s : sizes) {
    const int p = s[0], d = s[1];
    const __int128 top = [&] { __int128 t = 1; for (int i = 0; i < p; ++i) t *= 10; return t; }();
    std::vector<__int128> mantissas = {0, 1, -1, top - 1, -(top - 1), top / 2, -(top / 3)};
    for (int i = 0; i < 200; ++i) {
      const __int128 r = ((__int128)(rng() >> 1) << 63 | (rng() >> 1)) % top;
      mantissas.push_back(i % 2 ? r : -r);
    }
    for (const __int128 m : mantissas) {
      const Decimal v = Decimal::fromRaw(m, d);
      ASSERT_TRUE(v.fits(p, d));
      unsigned char buf[16];
      v.pack(buf, p, d);
      const Decimal back = Decimal::unpack(buf, p, d);
      ASSERT_EQ(back, v) << v.toString() << " in (" << p << ',' << d << ')';
      ASSERT_EQ(back.places(), d);
      ASSERT_EQ(back.mantissa(), m);
    }
  }
}

TEST(Decimal, UnpackOfGarbageIsDefined) {
  const unsigned char ff[3] = {0xFF, 0xFF, 0xFF};
  EXPECT_EQ(Decimal::unpack(ff, 5, 2).toString(), "-999.99");  // digit nibbles above 9 read as 9
  const unsigned char mixed[3] = {0x1A, 0x2B, 0x3C};
  EXPECT_EQ(Decimal::unpack(mixed, 5, 2).toString(), "-192.93");  // any nonzero sign nibble: negative
  const unsigned char negZero[3] = {0x00, 0x00, 0x0D};
  EXPECT_EQ(Decimal::unpack(negZero, 5, 2).sign(), 0);
  unsigned char wide[16];
  std::memset(wide, 0xEE, sizeof wide);
  const Decimal w = Decimal::unpack(wide, 31, 16);
  EXPECT_EQ(w.toString(), "-999999999999999.9999999999999999");
  EXPECT_FALSE(w.overflowed());
  // An even p ignores its pad nibble.
  const unsigned char pad[3] = {0xF1, 0x23, 0x40};
  EXPECT_EQ(Decimal::unpack(pad, 4, 1).toString(), "123.4");
}

struct Record {
  PDecimal<15, 2> amount;
  PDecimal<7, 2> hours;
  PDecimal<31, 16> wages;
  PDecimal<3, 0> count;
};

TEST(Decimal, PackedFieldsInRecords) {
  static_assert(sizeof(PDecimal<15, 2>) == 8);
  static_assert(sizeof(PDecimal<31, 16>) == 16);
  static_assert(sizeof(PDecimal<8, 2>) == 5);
  static_assert(sizeof(Record) == 8 + 4 + 16 + 2);
  static_assert(std::is_trivially_copyable_v<Record>);

  Record r;
  std::memset(&r, 0, sizeof r);
  EXPECT_TRUE(r.amount.value().isZero());
  r.hours = D("40.25");
  r.wages = D("12345678.1234567890123456");
  r.amount = r.hours * Decimal::fromDouble(12.5);
  r.count = 7L;
  EXPECT_EQ(r.amount.value().toString(), "503.13");  // 503.125
  r.amount += r.wages;                                  // the (31,16) sum stored into (15,2)
  EXPECT_EQ(r.amount.value().toString(), "12346181.25");
  r.amount -= 1;
  r.count = r.count + 1u;
  EXPECT_EQ(Decimal(r.count), Decimal(8));
  EXPECT_TRUE(r.hours < r.amount);
  EXPECT_TRUE(r.hours == D("40.250"));

  PDecimal<7, 2> narrow{};
  narrow = r.hours;  // field to field of another declaration goes through Decimal
  EXPECT_EQ(narrow.value(), D("40.25"));

  Record copy;
  std::memcpy(&copy, &r, sizeof r);
  EXPECT_EQ(std::memcmp(&copy, &r, sizeof r), 0);
  EXPECT_EQ(copy.wages.value(), r.wages.value());
}

// ---- consistency over many values ----

TEST(Decimal, ArithmeticIdentitiesOverRandomValues) {
  std::mt19937_64 rng(7);
  auto randomDecimal = [&] {
    const int scale = int(rng() % 17);
    const int digits = 1 + int(rng() % 31);
    __int128 m = 0;
    for (int i = 0; i < digits; ++i) m = m * 10 + __int128(rng() % 10);
    if (rng() % 2) m = -m;
    return Decimal::fromRaw(m, scale);
  };
  for (int i = 0; i < 20000; ++i) {
    const Decimal a = randomDecimal(), b = randomDecimal();
    const Decimal s = a + b;
    if (!s.overflowed() && s.places() == std::max(a.places(), b.places())) {
      EXPECT_EQ(s - b, a) << a.toString() << " + " << b.toString();
    }
    const Decimal diff = a - b;
    if (!diff.overflowed()) {
      EXPECT_EQ((a <=> b), (diff.sign() <=> 0)) << a.toString() << " vs " << b.toString();
    }
    Decimal back;
    ASSERT_TRUE(Decimal::parse(a.toString(), back));
    EXPECT_EQ(back, a);
    EXPECT_EQ(back.toString(), a.toString());
    if (!b.isZero()) {
      const Decimal q = a / b;
      if (!q.overflowed()) {
        // The quotient is within half a unit of its last place of the exact one: |q*b - a| <= |b| * unit / 2.
        const Decimal unit = Decimal::fromRaw(1, q.places());
        const Decimal err = (q * b - a).abs();
        const Decimal bound = b.abs() * unit / 2;
        const Decimal prod = q * b;
        if (prod.places() == q.places() + b.places()) {
          EXPECT_LE(err, bound + Decimal::fromRaw(1, 16)) << a.toString() << " / " << b.toString() << " = " << q.toString();
        }
        const Decimal r = a % b;
        EXPECT_LT(r.abs(), b.abs());
        EXPECT_TRUE(r.isZero() || r.sign() == a.sign());
      }
    }
  }
}

}  // namespace
