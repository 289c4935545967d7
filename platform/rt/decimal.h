#pragma once
// Exact signed fixed-point decimal of the runtime, and the packed decimal(P,D) record field.
//
// Decimal holds a signed 128-bit mantissa m and a scale s (0..16): the value is m / 10^s, with at
// most 31 significant digits (|m| < 10^31). Arithmetic never allocates; products and quotients go
// through a 256-bit intermediate and are rounded once, half away from zero.
//
// Places of results:
//   a + b, a - b, a % b   max(places(a), places(b))
//   a * b                 places(a) + places(b), rounded to 16 places
//   a / b                 as many places as make the quotient exact, at most 16 (rounded half away
//                         from zero at the 16th place): 1/8 = 0.125, 100/3 = 33.3333333333333333
//   If the result needs more than 31 digits at that scale, places are dropped (rounding half away
//   from zero) until it fits.
//
// Division (and %) by zero yields 0, as the runtime does. It is not an overflow.
//
// Overflow: a result whose integer part alone needs more than 31 digits cannot be held. It becomes
// the largest value of that sign (+/-9999999999999999999999999999999) and carries the overflow mark
// (overflowed() is true). The mark is sticky: any result computed from a marked operand is marked.
// toDeclared() reports it through its `overflow` flag. Storing a value into decimal(p,d) whose
// integer digits exceed p-d (after rounding to d places) stores the largest value of that sign the
// declaration can hold (decimal(5,2): 999.99 or -999.99) and sets `overflow`. Nothing here is
// undefined behaviour; nothing throws.
//
// Declared sizes: p is taken in 1..31 and d in 0..min(p,16); other values are clamped into range.
//
// Packed storage of decimal(p,d): packedSize(p) = p/2+1 bytes, digits high nibble first, right
// aligned (an even p leaves one leading zero nibble), the sign in the low nibble of the last byte:
// 0 positive, 0xD negative (on reading, any nonzero sign nibble means negative). All-zero bytes are 0.
// A digit nibble above 9 (garbage) reads as 9; a leading pad nibble is ignored.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace rt {

class Decimal {
 public:
  static constexpr int kMaxDigits = 31, kMaxPlaces = 16;

  constexpr Decimal() = default;  // 0
  constexpr Decimal(int v) : m_(v) {}
  constexpr Decimal(long v) : m_(v) {}
  constexpr Decimal(long long v) : m_(v) {}
  constexpr Decimal(unsigned v) : m_(v) {}
  constexpr Decimal(unsigned long v) : m_(v) {}
  constexpr Decimal(unsigned long long v) : m_(v) {}

  // The double's shortest round-trip text, rounded half away from zero at `places` (0..16):
  // 0.1 -> 0.1, 2.675 -> 2.675 (fromDouble(2.675, 2) = 2.68). NaN gives 0 and infinities or values
  // beyond 31 integer digits give the largest value of that sign; both are marked overflowed.
  static Decimal fromDouble(double v, int places = kMaxPlaces);
  // "[blanks][+-]digits[.digits][blanks]" (".5" and "5." are accepted; blanks are spaces and tabs).
  // More than 16 places, or more digits than 31 allow, are rounded half away from zero. Returns false
  // (out untouched) for anything else, including empty text and more than 31 integer digits.
  static bool parse(std::string_view text, Decimal& out);
  // Raw access: the value mantissa / 10^scale. Any mantissa and scale are accepted: more than 16
  // places or 31 digits are rounded like any other result, and an integer part beyond 31 digits
  // overflows (clamped and marked).
  static Decimal fromRaw(__int128 mantissa, int scale);
  __int128 mantissa() const { return m_; }

  std::string toString() const;            // shortest exact text: "0", "-12.5", "98.76"
  std::string toString(int places) const;  // fixed places (0..16), rounded half away from zero
  double toDouble() const;                 // the nearest double
  long long toInt() const;                 // truncated toward zero; clamped to the long long range
  int places() const { return scale_; }    // places currently held (0..16)
  int sign() const { return m_ > 0 ? 1 : (m_ < 0 ? -1 : 0); }
  bool isZero() const { return m_ == 0; }
  bool overflowed() const { return ovf_; }  // see "Overflow" above

  Decimal round(int places) const;  // half away from zero (places clamped to 0..16)
  Decimal trunc(int places) const;  // toward zero
  Decimal abs() const;
  Decimal normalized() const;       // same value, trailing zero places dropped

  Decimal operator-() const;
  Decimal operator+() const { return *this; }
  Decimal& operator+=(const Decimal& b);
  Decimal& operator-=(const Decimal& b);
  Decimal& operator*=(const Decimal& b);
  Decimal& operator/=(const Decimal& b);
  Decimal& operator%=(const Decimal& b);

  // Rounded to d places, the value has at most p-d integer digits.
  bool fits(int p, int d) const;
  // What assignment into decimal(p,d) stores: rounded half away from zero to d places; on overflow
  // the largest value of that sign that fits, with *overflow = true (otherwise *overflow = false).
  // To cut instead of round, pass v.trunc(d).
  static Decimal toDeclared(const Decimal& v, int p, int d, bool* overflow = nullptr);
  static constexpr int packedSize(int p) { return p / 2 + 1; }
  void pack(unsigned char* dst, int p, int d) const;  // the storage form, via toDeclared
  void pack(unsigned char* dst, int p, int d, bool* overflow) const;
  static Decimal unpack(const unsigned char* src, int p, int d);

  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  friend Decimal operator%(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b);
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

 private:
  friend struct DecimalBuilder;
  void set(__int128 m, int scale, bool ovf);
  __int128 m_ = 0;
  std::int8_t scale_ = 0;
  bool ovf_ = false;
};

// Declared at namespace scope so that they are also found for PDecimal operands (rec.Amount + 1).
Decimal operator+(const Decimal& a, const Decimal& b);
Decimal operator-(const Decimal& a, const Decimal& b);
Decimal operator*(const Decimal& a, const Decimal& b);
Decimal operator/(const Decimal& a, const Decimal& b);
Decimal operator%(const Decimal& a, const Decimal& b);
bool operator==(const Decimal& a, const Decimal& b);
std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

// A decimal(P,D) field inside a record: exactly P/2+1 bytes of packed storage, trivially copyable,
// all-zero bytes = 0. Assignment rounds half away from zero to D places and clamps on overflow
// (see Decimal::toDeclared); assign x.trunc(D) to cut instead.
template <int P, int D>
struct PDecimal {
  static_assert(P >= 1 && P <= Decimal::kMaxDigits, "decimal(P,D): P must be 1..31");
  static_assert(D >= 0 && D <= P && D <= Decimal::kMaxPlaces, "decimal(P,D): D must be 0..min(P,16)");
  static constexpr int kDigits = P, kPlaces = D;

  unsigned char bytes[P / 2 + 1];

  Decimal value() const { return Decimal::unpack(bytes, P, D); }
  operator Decimal() const { return value(); }

  PDecimal& operator=(const Decimal& v) { v.pack(bytes, P, D); return *this; }
  PDecimal& operator=(double v) { Decimal::fromDouble(v, D).pack(bytes, P, D); return *this; }
  PDecimal& operator=(int v) { return *this = Decimal(v); }
  PDecimal& operator=(long v) { return *this = Decimal(v); }
  PDecimal& operator=(long long v) { return *this = Decimal(v); }
  PDecimal& operator=(unsigned v) { return *this = Decimal(v); }
  PDecimal& operator=(unsigned long v) { return *this = Decimal(v); }
  PDecimal& operator=(unsigned long long v) { return *this = Decimal(v); }
  // Assignment that reports overflow (the stored value is clamped as above).
  bool assign(const Decimal& v) { bool o = false; v.pack(bytes, P, D, &o); return !o; }

  PDecimal& operator+=(const Decimal& v) { return *this = value() + v; }
  PDecimal& operator-=(const Decimal& v) { return *this = value() - v; }
  PDecimal& operator*=(const Decimal& v) { return *this = value() * v; }
  PDecimal& operator/=(const Decimal& v) { return *this = value() / v; }
};

static_assert(sizeof(PDecimal<15, 2>) == 8);
static_assert(sizeof(PDecimal<31, 16>) == 16);
static_assert(sizeof(PDecimal<7, 2>) == 4);
static_assert(std::is_trivially_copyable_v<PDecimal<15, 2>>);
static_assert(std::is_standard_layout_v<PDecimal<15, 2>>);

}  // namespace rt
