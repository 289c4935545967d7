#include "platform/rt/value.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/rt/datetime.h"
#include "platform/rt/decimal.h"
#include "platform/rt/strings.h"

namespace rt {
namespace {

Decimal dec(const char* s) {
  Decimal d;
  EXPECT_TRUE(Decimal::parse(s, d)) << s;
  return d;
}

TEST(Value, ShowsNumbersAsPlainText) {
  struct Case { Value v; const char* text; } cases[] = {
      {Value(), ""},
      {Value(12), "12"},
      {Value(-3LL), "-3"},
      {Value(dec("12.50")), "12.5"},
      {Value(dec("0.000")), "0"},
      {Value(0.1), "0.1"},
      {Value(-3.0), "-3"},
      {Value(2.5e-7), "0.00000025"},
      {Value(1e20), "100000000000000000000"},
      {Value(ULLONG_MAX), "18446744073709551615"},
      {Value("  text "), "  text "},
  };
  for (const auto& c : cases) EXPECT_EQ(c.v.toString(), c.text);
}

TEST(Value, ReadsTheLeadingNumberOfText) {
  struct Case { const char* text; const char* shown; Value::Kind kind; } cases[] = {
      {"12.50 ", "12.5", Value::Kind::Decimal},
      {"  -7xyz", "-7", Value::Kind::Long},
      {"abc", "0", Value::Kind::Long},
      {"", "0", Value::Kind::Long},
      {"1.5.3", "1.5", Value::Kind::Decimal},
      {"+.25", "0.25", Value::Kind::Decimal},
      {"-", "0", Value::Kind::Long},
      {"99999999999999999999", "99999999999999999999", Value::Kind::Decimal},
  };
  for (const auto& c : cases) {
    Value v = numberFromText(c.text);
    EXPECT_EQ(v.toString(), c.shown) << c.text;
    EXPECT_EQ(v.kind(), c.kind) << c.text;
  }
  EXPECT_EQ(Value("12.75").toLong(), 12);
  EXPECT_EQ(Value("-12.75").toLong(), -12);
  EXPECT_EQ(Value(1e300).toLong(), LLONG_MAX);
  EXPECT_DOUBLE_EQ(Value("2.5").toDouble(), 2.5);
  EXPECT_EQ(Value(0.125).toDecimal(), dec("0.125"));
}

TEST(Value, Truthiness) {
  struct Case { Value v; bool truth; } cases[] = {
      {Value(), false},        {Value(0), false},         {Value(1), true},
      {Value(-1), true},       {Value(dec("0.00")), false}, {Value(dec("0.01")), true},
      {Value(0.0), false},     {Value(1e-9), true},       {Value(""), false},
      {Value("   "), false},   {Value("0"), true},        {Value(" x"), true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.v.truthy(), c.truth) << c.v.toString();
}

TEST(Value, ComparesByTheRuntimesRules) {
  struct Case { Value a, b; int expected; } cases[] = {
      {Value(1), Value("1"), 0},                 // number and numeric text: numeric
      {Value(1), Value(" 1.00 "), 0},
      {Value(10), Value("9"), 1},
      {Value("10"), Value("9"), -1},             // two texts: text order
      {Value("abc   "), Value("abc"), 0},        // trailing blanks ignored
      {Value("abc"), Value("abd"), -1},
      {Value(" abc"), Value("abc"), -1},         // leading blanks count
      {Value(2), Value(2.0), 0},
      {Value(dec("0.1")), Value(0.1), 0},
      {Value(dec("2.50")), Value(dec("2.5")), 0},
      {Value(dec("-0.01")), Value(0), -1},
      {Value(1), Value("abc"), -1},              // not numeric: "1" < "abc" as texts
      {Value(), Value(0), 0},
      {Value(), Value(""), 0},
      {Value(), Value("  "), 0},
      {Value(), Value(1), -1},
      {Value(LLONG_MAX), Value(dec("9223372036854775808")), -1},
      {Value("\xE9"), Value("z"), 1},            // bytes compare unsigned (é after z)
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compare(c.a, c.b), c.expected) << c.a.toString() << " vs " << c.b.toString();
    EXPECT_EQ(compare(c.b, c.a), -c.expected) << c.b.toString() << " vs " << c.a.toString();
  }
}

TEST(Value, ArithmeticStaysExactWithoutReals) {
  struct Case { Value r; const char* shown; Value::Kind kind; } cases[] = {
      {Value(7) / Value(2), "3.5", Value::Kind::Decimal},
      {Value(6) / Value(3), "2", Value::Kind::Long},
      {Value(1) / Value(3), "0.3333333333333333", Value::Kind::Decimal},
      {Value(1) / Value(0), "0", Value::Kind::Long},
      {Value(1.5) / Value(0), "0", Value::Kind::Real},
      {Value(7) % Value(0), "0", Value::Kind::Long},
      {Value(7) % Value(3), "1", Value::Kind::Long},
      {Value(LLONG_MIN) % Value(-1), "0", Value::Kind::Long},
      {Value(dec("5.5")) % Value(2), "1.5", Value::Kind::Decimal},
      {Value("0.1") + Value("0.2"), "0.3", Value::Kind::Decimal},
      {Value(dec("0.1")) * Value(3), "0.3", Value::Kind::Decimal},
      {Value(LLONG_MAX) + Value(1), "9223372036854775808", Value::Kind::Decimal},
      {Value(LLONG_MIN) - Value(1), "-9223372036854775809", Value::Kind::Decimal},
      {Value(LLONG_MAX) * Value(2), "18446744073709551614", Value::Kind::Decimal},
      {-Value(LLONG_MIN), "9223372036854775808", Value::Kind::Decimal},
      {Value(LLONG_MIN) / Value(-1), "9223372036854775808", Value::Kind::Decimal},
      {Value(1) + Value(0.5), "1.5", Value::Kind::Real},
      {Value("5") + Value("3"), "8", Value::Kind::Long},
      {Value() + Value(2), "2", Value::Kind::Long},
      {power(Value(2), Value(10)), "1024", Value::Kind::Long},
      {power(Value(2), Value(-1)), "0.5", Value::Kind::Decimal},
      {power(Value(0), Value(-1)), "0", Value::Kind::Long},
      {power(Value(dec("1.1")), Value(2)), "1.21", Value::Kind::Decimal},
      {concat(Value("a"), Value(dec("1.50"))), "a1.5", Value::Kind::String},
      {-Value("4"), "-4", Value::Kind::Long},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.r.toString(), c.shown);
    EXPECT_EQ(c.r.kind(), c.kind) << c.shown;
  }
}

TEST(Ref, ReadsAndWritesStorageForms) {
  struct Rec {
    unsigned char byte;
    std::int16_t sh;
    std::uint16_t ush;
    std::int32_t lng;
    std::uint32_t ulng;
    double real;
    PDecimal<7, 2> amount;
    PDecimal<31, 16> wage;
    FString<5> name;
    DateField date;
    TimeField time;
    char raw[4];
    std::string text;
    Decimal d;
  } r{};

  Ref::of(r.byte).set(Value(300));   // wraps like an assignment to a byte
  EXPECT_EQ(r.byte, 44);
  Ref::of(r.sh).set(Value(-5));
  EXPECT_EQ(Ref::of(r.sh).get().toString(), "-5");
  Ref::of(r.ush).set(Value("65535"));
  EXPECT_EQ(Ref::of(r.ush).get().toLong(), 65535);
  Ref::of(r.lng).set(Value(dec("-12.9")));     // whole part toward zero
  EXPECT_EQ(r.lng, -12);
  Ref::of(r.ulng).set(Value(4000000000LL));
  EXPECT_EQ(Ref::of(r.ulng).get().toLong(), 4000000000LL);
  Ref::of(r.real).set(Value("2.25"));
  EXPECT_EQ(r.real, 2.25);

  Ref amount = Ref::of(r.amount);
  amount.set(Value(dec("12.345")));            // rounds half away from zero to 2 places
  EXPECT_EQ(amount.get().toString(), "12.35");
  EXPECT_EQ(amount.get().kind(), Value::Kind::Decimal);
  Ref::of(r.wage).set(Value(dec("1.0000000000000001")));
  EXPECT_EQ(Ref::of(r.wage).get().toString(), "1.0000000000000001");

  Ref name = Ref::of(r.name);
  name.set(Value("Smithson"));                 // cut to the field's size
  EXPECT_EQ(std::string(r.name.view()), "Smith");
  name.set(Value("Al"));
  EXPECT_EQ(name.get().toString(), "Al   ");     // the whole field, blanks and all
  EXPECT_EQ(compare(name.get(), Value("Al")), 0);

  Ref date = Ref::of(r.date);
  long d = rt::date(3, 15, 2024);
  date.set(Value(static_cast<long long>(d)));
  EXPECT_EQ(static_cast<long>(r.date), d);
  EXPECT_EQ(date.get().toLong(), d);
  Ref::of(r.time).set(Value(4500001));
  EXPECT_EQ(Ref::of(r.time).get().toLong(), 4500001);

  Ref raw = Ref::of(r.raw);
  raw.set(Value("ab"));
  EXPECT_EQ(std::string(r.raw, 4), "ab  ");

  Ref::of(r.text).set(Value(dec("1.50")));
  EXPECT_EQ(r.text, "1.5");
  Ref::of(r.d).set(Value(0.5));
  EXPECT_EQ(r.d, dec("0.5"));

  // A packed field described at run time (as the table layer does from its dictionary).
  Ref rawPacked = Ref::raw(r.amount.bytes, Ref::Storage::Packed, 7, 2);
  EXPECT_EQ(rawPacked.get().toString(), "12.35");
  EXPECT_TRUE(rawPacked.set(Value(-99999.999)));
  EXPECT_EQ(r.amount.value(), dec("-99999.99"));   // clamped to what decimal(7,2) holds
}

TEST(Ref, ClosuresAndReadOnly) {
  long counter = 5;
  Ref ro = Ref::closure([&] { return Value(counter * 2); });
  EXPECT_EQ(ro.get().toLong(), 10);
  EXPECT_FALSE(ro.writable());
  EXPECT_FALSE(ro.set(Value(1)));
  Ref rw = Ref::closure([&] { return Value(counter); }, [&](const Value& v) { counter = static_cast<long>(v.toLong()); return true; });
  EXPECT_TRUE(rw.set(Value("42")));
  EXPECT_EQ(counter, 42);
  EXPECT_FALSE(Ref().valid());
  EXPECT_TRUE(Ref().get().isEmpty());
}

}  // namespace
}  // namespace rt
