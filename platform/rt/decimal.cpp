#include "platform/rt/decimal.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace rt {

namespace {

using i128 = __int128;
using u128 = unsigned __int128;
using u64 = std::uint64_t;

constexpr std::array<u128, 39> makePow10() {
  std::array<u128, 39> t{};
  t[0] = 1;
  for (int i = 1; i < 39; ++i) t[i] = t[i - 1] * 10;
  return t;
}
constexpr std::array<u128, 39> kPow10 = makePow10();  // 10^0 .. 10^38 (< 2^127)
constexpr u128 kLimit = kPow10[31];                     // magnitudes stay below 10^31
constexpr u128 kMaxMag = kLimit - 1;

inline u128 magOf(i128 m) { return m < 0 ? u128(0) - u128(m) : u128(m); }
inline int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// ---- 256-bit unsigned intermediate (little-endian 64-bit limbs) ----

struct U256 {
  u64 w[4] = {0, 0, 0, 0};

  constexpr U256() = default;
  constexpr explicit U256(u128 x) : w{u64(x), u64(x >> 64), 0, 0} {}

  constexpr bool fitsU128() const { return w[2] == 0 && w[3] == 0; }
  constexpr u128 lo128() const { return (u128(w[1]) << 64) | w[0]; }
  constexpr bool isZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }

  int bitLength() const {
    for (int i = 3; i >= 0; --i)
      if (w[i]) return i * 64 + 64 - __builtin_clzll(w[i]);
    return 0;
  }
  bool bit(int i) const { return (w[i / 64] >> (i % 64)) & 1u; }
  void setBit(int i) { w[i / 64] |= u64(1) << (i % 64); }
};

constexpr int cmp(const U256& a, const U256& b) {
  for (int i = 3; i >= 0; --i)
    if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
  return 0;
}

constexpr U256 add(const U256& a, const U256& b) {
  U256 r;
  u128 c = 0;
  for (int i = 0; i < 4; ++i) {
    c += u128(a.w[i]) + b.w[i];
    r.w[i] = u64(c);
    c >>= 64;
  }
  return r;
}

constexpr U256 sub(const U256& a, const U256& b) {  // a >= b
  U256 r;
  u64 borrow = 0;
  for (int i = 0; i < 4; ++i) {
    u128 d = u128(a.w[i]) - b.w[i] - borrow;
    r.w[i] = u64(d);
    borrow = (d >> 64) ? 1 : 0;
  }
  return r;
}

constexpr U256 mulSmall(const U256& a, u64 f) {  // callers keep the product below 2^256
  U256 r;
  u128 c = 0;
  for (int i = 0; i < 4; ++i) {
    c += u128(a.w[i]) * f;
    r.w[i] = u64(c);
    c >>= 64;
  }
  return r;
}

U256 mul128(u128 a, u128 b) {
  const u64 a0 = u64(a), a1 = u64(a >> 64), b0 = u64(b), b1 = u64(b >> 64);
  U256 r;
  u128 p = u128(a0) * b0;
  r.w[0] = u64(p);
  u128 mid = (p >> 64) + u128(a0) * b1;  // < 2^128
  u128 mid2 = u128(u64(mid)) + u128(a1) * b0;
  r.w[1] = u64(mid2);
  u128 high = (mid >> 64) + (mid2 >> 64) + u128(a1) * b1;
  r.w[2] = u64(high);
  r.w[3] = u64(high >> 64);
  return r;
}

constexpr std::array<u64, 20> makePow10u64() {
  std::array<u64, 20> t{};
  t[0] = 1;
  for (int i = 1; i < 20; ++i) t[i] = t[i - 1] * 10;
  return t;
}
constexpr std::array<u64, 20> kPow10u64 = makePow10u64();  // 10^0 .. 10^19

U256 mulPow10(U256 a, int e) {
  while (e > 0) {
    const int step = e > 19 ? 19 : e;
    a = mulSmall(a, kPow10u64[step]);
    e -= step;
  }
  return a;
}

constexpr std::array<U256, 78> makePow10Wide() {
  std::array<U256, 78> t{};
  t[0] = U256(u128(1));
  for (int i = 1; i < 78; ++i) t[i] = mulSmall(t[i - 1], 10);
  return t;
}
constexpr std::array<U256, 78> kPow10Wide = makePow10Wide();  // 10^0 .. 10^77 (< 2^256)

int digitsOf(const U256& v) {
  const int bl = v.bitLength();
  if (bl == 0) return 1;
  const int t = (bl * 1233) >> 12;
  return t + 1 - (cmp(v, kPow10Wide[t]) < 0 ? 1 : 0);
}

// q = a / d, returns a % d. d must be nonzero and below 2^127.
u128 divmod(const U256& a, u128 d, U256& q) {
  q = U256();
  if ((d >> 64) == 0) {
    const u64 dd = u64(d);
    u64 rem = 0;
    for (int i = 3; i >= 0; --i) {
      const u128 cur = (u128(rem) << 64) | a.w[i];
      q.w[i] = u64(cur / dd);
      rem = u64(cur % dd);
    }
    return rem;
  }
  if (a.fitsU128()) {
    const u128 x = a.lo128();
    q = U256(x / d);
    return x % d;
  }
  u128 r = 0;
  for (int i = a.bitLength() - 1; i >= 0; --i) {
    r = (r << 1) | (a.bit(i) ? 1u : 0u);
    if (r >= d) {
      r -= d;
      q.setBit(i);
    }
  }
  return r;
}

// Trailing zero places of mag at scale s (s <= 16) are dropped.
void stripZeros(u128& mag, int& scale) {
  if (scale == 0 || mag == 0) {
    if (mag == 0) scale = 0;
    return;
  }
  const u64 p = kPow10u64[scale];
  u64 lo;
  u128 hi;
  if ((mag >> 64) == 0) {
    hi = u64(mag) / p;
    lo = u64(mag) % p;
  } else {
    hi = mag / p;
    lo = u64(mag % p);
  }
  if (lo == 0) {
    mag = hi;
    scale = 0;
    return;
  }
  int z = 0;
  while (lo % 10 == 0) {
    lo /= 10;
    ++z;
  }
  if (z == 0) return;
  scale -= z;
  mag = hi * kPow10[scale] + lo;
}

// Writes the decimal digits of v (v < 10^38); returns the end.
char* writeU128(char* p, u128 v) {
  if ((v >> 64) == 0) return std::to_chars(p, p + 40, u64(v)).ptr;
  const u64 lo = u64(v % kPow10u64[19]);
  const u128 hi = v / kPow10u64[19];
  p = writeU128(p, hi);
  char tmp[20];
  char* e = std::to_chars(tmp, tmp + 20, lo).ptr;
  const int n = int(e - tmp);
  for (int i = n; i < 19; ++i) *p++ = '0';
  std::memcpy(p, tmp, size_t(n));
  return p + n;
}

// Text of sign * mag / 10^scale with exactly `places` places (places >= scale; extra places are
// zeros). Returns the length written into buf (at least 80 bytes).
int writeText(char* buf, bool neg, u128 mag, int scale, int places) {
  char* p = buf;
  if (neg && mag != 0) *p++ = '-';
  char digits[48];
  char* e = writeU128(digits, mag);
  int n = int(e - digits);
  if (n <= scale) {  // pad with leading zeros so there is one integer digit
    const int pad = scale + 1 - n;
    std::memmove(digits + pad, digits, size_t(n));
    std::memset(digits, '0', size_t(pad));
    n += pad;
  }
  const int intLen = n - scale;
  std::memcpy(p, digits, size_t(intLen));
  p += intLen;
  if (places > 0) {
    *p++ = '.';
    std::memcpy(p, digits + intLen, size_t(scale));
    p += scale;
    for (int i = scale; i < places; ++i) *p++ = '0';
  }
  return int(p - buf);
}

// A number scanned from text: the significant digits (leading zeros dropped) and the position of
// the decimal point relative to the first of them.
struct Scanned {
  bool neg = false;
  char dig[64];
  int stored = 0;    // digits kept in dig (the ones past 64 can never matter for rounding)
  int total = 0;     // significant digits seen
  int pointPos = 0;  // value = 0.d1d2d3... * 10^pointPos
  int digitAt(int i) const { return (i >= 0 && i < stored) ? dig[i] - '0' : 0; }
};

bool isDecimalBlank(char c) { return c == ' ' || c == '\t'; }

// "[+-]digits[.digits]" with an optional exponent when allowExp; the whole text must be used.
bool scan(std::string_view s, bool allowExp, Scanned& out) {
  size_t i = 0;
  const size_t n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    out.neg = s[i] == '-';
    ++i;
  }
  bool sawDigit = false;
  int intCount = 0, leadingFracZeros = 0;
  auto keep = [&](char c) {
    if (out.stored < 64) out.dig[out.stored++] = c;
    ++out.total;
  };
  while (i < n && s[i] >= '0' && s[i] <= '9') {
    sawDigit = true;
    if (out.total > 0 || s[i] != '0') {
      keep(s[i]);
      ++intCount;
    }
    ++i;
  }
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && s[i] >= '0' && s[i] <= '9') {
      sawDigit = true;
      if (out.total == 0 && s[i] == '0')
        ++leadingFracZeros;
      else
        keep(s[i]);
      ++i;
    }
  }
  if (!sawDigit) return false;
  out.pointPos = intCount > 0 ? intCount : -leadingFracZeros;
  if (allowExp && i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool eneg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
      eneg = s[i] == '-';
      ++i;
    }
    if (i >= n) return false;
    int e = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') {
      if (e < 100000) e = e * 10 + (s[i] - '0');
      ++i;
    }
    out.pointPos += eneg ? -e : e;
  }
  return i == n;
}

}  // namespace

// Rounds a scanned number to at most `places` places (and to what 31 digits allow), half away
// from zero. Returns false when the integer part needs more than 31 digits.
static bool fromScanned(const Scanned& s, int places, i128& m, int& scale) {
  if (s.total == 0) {
    m = 0;
    scale = 0;
    return true;
  }
  const int intDigits = s.pointPos > 0 ? s.pointPos : 0;
  if (intDigits > Decimal::kMaxDigits) return false;
  int t = clampInt(places, 0, Decimal::kMaxPlaces);
  if (t > Decimal::kMaxDigits - intDigits) t = Decimal::kMaxDigits - intDigits;
  const int fracAvail = s.total - s.pointPos;
  if (t > fracAvail) t = fracAvail > 0 ? fracAvail : 0;
  const int last = s.pointPos + t - 1;  // index of the last digit kept
  u128 mag = 0;
  if (last >= 0) {
    const int upto = last < s.total - 1 ? last : s.total - 1;
    for (int i = 0; i <= upto; ++i) mag = mag * 10 + u128(s.digitAt(i));
    if (last > upto) mag *= kPow10[last - upto];
  }
  if (s.digitAt(last + 1) >= 5) {
    ++mag;
    if (mag == kLimit) {
      if (t == 0) return false;
      mag = kPow10[30];
      --t;
    }
  }
  m = s.neg ? -i128(mag) : i128(mag);
  scale = t;
  return true;
}

// Common end of every operation: sign, magnitude and scale (any >= 0) to a Decimal of at most 16
// places and 31 digits, rounding half away from zero once. roundUpIfKept: the dropped part below
// the last place of mag is at least half a unit (used when no place needs to be dropped).
struct DecimalBuilder {
  static Decimal make(bool neg, const U256& mag, int scale, bool roundUpIfKept, bool ovf) {
    int k = scale > Decimal::kMaxPlaces ? scale - Decimal::kMaxPlaces : 0;
    u128 q;
    if (mag.fitsU128() && mag.lo128() < kLimit) {
      q = mag.lo128();
    } else {
      const int nd = digitsOf(mag);
      if (nd - Decimal::kMaxDigits > k) k = nd - Decimal::kMaxDigits;
      if (k > scale) return DecimalBuilder::overflowValue(neg);
      q = mag.lo128();  // replaced below since k > 0
    }
    bool up = roundUpIfKept;
    if (k > 0) {
      if (k > 38) {  // the value is below half a unit of the 16th place
        q = 0;
        up = false;
      } else {
        U256 qq;
        const u128 r = divmod(mag, kPow10[k], qq);
        q = qq.lo128();
        up = r >= kPow10[k] - r;
      }
      scale -= k;
    }
    if (up) {
      ++q;
      if (q == kLimit) {
        if (scale == 0) return DecimalBuilder::overflowValue(neg);
        q = kPow10[30];
        --scale;
      }
    }
    return build(neg, q, scale, ovf);
  }
  static Decimal build(bool neg, u128 q, int scale, bool ovf) {
    Decimal r;
    r.set(neg && q != 0 ? -i128(q) : i128(q), scale, ovf);
    return r;
  }
  static Decimal overflowValue(bool neg) { return build(neg, kMaxMag, 0, true); }
};

namespace {
Decimal overflowValue(bool neg) { return DecimalBuilder::overflowValue(neg); }
}  // namespace

void Decimal::set(__int128 m, int scale, bool ovf) {
  m_ = m;
  scale_ = std::int8_t(scale);
  ovf_ = ovf;
}

Decimal Decimal::fromRaw(__int128 mantissa, int scale) {
  const bool neg = mantissa < 0;
  U256 mag(magOf(mantissa));
  if (scale < 0) {
    if (mantissa == 0) return Decimal();
    if (scale < -38) return overflowValue(neg);
    mag = mulPow10(mag, -scale);  // below 2^127 * 10^38 < 2^256
    scale = 0;
  }
  return DecimalBuilder::make(neg, mag, scale, false, false);
}

// ---- conversions ----

Decimal Decimal::fromDouble(double v, int places) {
  if (std::isnan(v)) {
    Decimal r;
    r.ovf_ = true;
    return r;
  }
  if (std::isinf(v)) {
    return overflowValue(v < 0);
  }
  char buf[64];
  // Scientific form: the shortest digits that read back as v (plain form would spell out every
  // digit of a large integer-valued double).
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  Scanned s;
  i128 m;
  int scale;
  if (res.ec != std::errc() || !scan(std::string_view(buf, size_t(res.ptr - buf)), true, s)) return Decimal();
  if (!fromScanned(s, places, m, scale)) return overflowValue(v < 0);
  Decimal r;
  r.set(m, scale, false);
  return r;
}

bool Decimal::parse(std::string_view text, Decimal& out) {
  size_t b = 0, e = text.size();
  while (b < e && isDecimalBlank(text[b])) ++b;
  while (e > b && isDecimalBlank(text[e - 1])) --e;
  Scanned s;
  if (!scan(text.substr(b, e - b), false, s)) return false;
  i128 m;
  int scale;
  if (!fromScanned(s, kMaxPlaces, m, scale)) return false;
  out.set(m, scale, false);
  return true;
}

std::string Decimal::toString() const {
  u128 mag = magOf(m_);
  int scale = scale_;
  stripZeros(mag, scale);
  char buf[80];
  const int n = writeText(buf, m_ < 0, mag, scale, scale);
  return std::string(buf, size_t(n));
}

std::string Decimal::toString(int places) const {
  places = clampInt(places, 0, 40);
  const Decimal r = round(places < kMaxPlaces ? places : kMaxPlaces);
  char buf[80];
  const int n = writeText(buf, r.m_ < 0, magOf(r.m_), r.scale_, places);
  return std::string(buf, size_t(n));
}

double Decimal::toDouble() const {
  u128 mag = magOf(m_);
  int scale = scale_;
  stripZeros(mag, scale);
  if (mag < (u128(1) << 53) && scale <= 22) {
    // Both operands are exact doubles, so the one division is correctly rounded.
    static constexpr double kP[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double d = double(u64(mag)) / kP[scale];
    return m_ < 0 ? -d : d;
  }
  char buf[80];
  const int n = writeText(buf, m_ < 0, mag, scale, scale);
  double d = 0;
  std::from_chars(buf, buf + n, d);
  return d;
}

long long Decimal::toInt() const {
  const i128 q = m_ / i128(kPow10[scale_]);
  if (q > i128(LLONG_MAX)) return LLONG_MAX;
  if (q < i128(LLONG_MIN)) return LLONG_MIN;
  return static_cast<long long>(q);
}

// ---- rounding ----

Decimal Decimal::round(int places) const {
  places = clampInt(places, 0, kMaxPlaces);
  if (places >= scale_) return *this;
  const int k = scale_ - places;
  const u128 mag = magOf(m_);
  u128 q = mag / kPow10[k];
  const u128 r = mag % kPow10[k];
  if (r >= kPow10[k] - r) ++q;  // cannot reach 10^31: one place fewer than before
  return DecimalBuilder::build(m_ < 0, q, places, ovf_);
}

Decimal Decimal::trunc(int places) const {
  places = clampInt(places, 0, kMaxPlaces);
  if (places >= scale_) return *this;
  const u128 q = magOf(m_) / kPow10[scale_ - places];
  return DecimalBuilder::build(m_ < 0, q, places, ovf_);
}

Decimal Decimal::abs() const {
  Decimal r = *this;
  if (r.m_ < 0) r.m_ = -r.m_;
  return r;
}

Decimal Decimal::normalized() const {
  u128 mag = magOf(m_);
  int scale = scale_;
  stripZeros(mag, scale);
  return DecimalBuilder::build(m_ < 0, mag, scale, ovf_);
}

Decimal Decimal::operator-() const {
  Decimal r = *this;
  r.m_ = -r.m_;
  return r;
}

// ---- arithmetic ----

Decimal operator+(const Decimal& a, const Decimal& b) {
  const bool ovf = a.ovf_ || b.ovf_;
  const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
  i128 am = a.m_, bm = b.m_;
  bool fast = true;
  if (a.scale_ < scale) fast = !__builtin_mul_overflow(am, i128(kPow10[scale - a.scale_]), &am);
  if (fast && b.scale_ < scale) fast = !__builtin_mul_overflow(bm, i128(kPow10[scale - b.scale_]), &bm);
  i128 s;
  if (fast && !__builtin_add_overflow(am, bm, &s)) {
    if (magOf(s) < kLimit) {
      Decimal r;
      r.set(s, scale, ovf);
      return r;
    }
    return DecimalBuilder::make(s < 0, U256(magOf(s)), scale, false, ovf);
  }
  const U256 x = mulPow10(U256(magOf(a.m_)), scale - a.scale_);
  const U256 y = mulPow10(U256(magOf(b.m_)), scale - b.scale_);
  const bool an = a.m_ < 0, bn = b.m_ < 0;
  if (an == bn) return DecimalBuilder::make(an, add(x, y), scale, false, ovf);
  const int c = cmp(x, y);
  if (c == 0) return DecimalBuilder::build(false, 0, scale, ovf);
  return c > 0 ? DecimalBuilder::make(an, sub(x, y), scale, false, ovf)
               : DecimalBuilder::make(bn, sub(y, x), scale, false, ovf);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator*(const Decimal& a, const Decimal& b) {
  const bool ovf = a.ovf_ || b.ovf_;
  const int scale = a.scale_ + b.scale_;
  i128 p;
  if (!__builtin_mul_overflow(a.m_, b.m_, &p)) {
    if (scale <= Decimal::kMaxPlaces && magOf(p) < kLimit) {
      Decimal r;
      r.set(p, scale, ovf);
      return r;
    }
    return DecimalBuilder::make(p < 0, U256(magOf(p)), scale, false, ovf);
  }
  return DecimalBuilder::make((a.m_ < 0) != (b.m_ < 0), mul128(magOf(a.m_), magOf(b.m_)), scale, false, ovf);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  const bool ovf = a.ovf_ || b.ovf_;
  if (b.m_ == 0 || a.m_ == 0) return DecimalBuilder::build(false, 0, 0, ovf);
  const bool neg = (a.m_ < 0) != (b.m_ < 0);
  // q * 10^16 = a.m * 10^(16 - a.scale + b.scale) / b.m
  const int e = Decimal::kMaxPlaces - a.scale_ + b.scale_;
  const u128 d = magOf(b.m_);
  u128 n;
  Decimal r;
  if (!__builtin_mul_overflow(magOf(a.m_), kPow10[e], &n)) {
    const u128 q = n / d, rem = n % d;
    r = DecimalBuilder::make(neg, U256(q), Decimal::kMaxPlaces, rem >= d - rem, ovf);
  } else {
    U256 q;
    const u128 rem = divmod(mul128(magOf(a.m_), kPow10[e]), d, q);
    r = DecimalBuilder::make(neg, q, Decimal::kMaxPlaces, rem >= d - rem, ovf);
  }
  return r.normalized();
}

Decimal operator%(const Decimal& a, const Decimal& b) {
  const bool ovf = a.ovf_ || b.ovf_;
  const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
  if (b.m_ == 0) return DecimalBuilder::build(false, 0, 0, ovf);
  const U256 x = mulPow10(U256(magOf(a.m_)), scale - a.scale_);
  const U256 y = mulPow10(U256(magOf(b.m_)), scale - b.scale_);
  u128 r;
  if (!y.fitsU128() || cmp(x, y) < 0) {
    r = x.lo128();  // |a| < |b|: x is below 10^31 here
  } else {
    U256 q;
    r = divmod(x, y.lo128(), q);
  }
  return DecimalBuilder::build(a.m_ < 0, r, scale, ovf);
}

Decimal& Decimal::operator+=(const Decimal& b) { return *this = *this + b; }
Decimal& Decimal::operator-=(const Decimal& b) { return *this = *this - b; }
Decimal& Decimal::operator*=(const Decimal& b) { return *this = *this * b; }
Decimal& Decimal::operator/=(const Decimal& b) { return *this = *this / b; }
Decimal& Decimal::operator%=(const Decimal& b) { return *this = *this % b; }

// ---- comparison ----

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  if (a.scale_ == b.scale_) return a.m_ <=> b.m_;
  i128 am = a.m_, bm = b.m_;
  if (a.scale_ < b.scale_) {
    if (__builtin_mul_overflow(am, i128(kPow10[b.scale_ - a.scale_]), &am)) return a.m_ <=> 0;
  } else {
    if (__builtin_mul_overflow(bm, i128(kPow10[a.scale_ - b.scale_]), &bm)) return 0 <=> b.m_;
  }
  return am <=> bm;
}

bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

// ---- declared sizes and packed storage ----

bool Decimal::fits(int p, int d) const {
  if (ovf_) return false;
  p = clampInt(p, 1, kMaxDigits);
  d = clampInt(d, 0, p < kMaxPlaces ? p : kMaxPlaces);
  const Decimal r = round(d);
  return magOf(r.m_) < kPow10[p - d + r.scale_];
}

Decimal Decimal::toDeclared(const Decimal& v, int p, int d, bool* overflow) {
  p = clampInt(p, 1, kMaxDigits);
  d = clampInt(d, 0, p < kMaxPlaces ? p : kMaxPlaces);
  const Decimal r = v.round(d);
  const u128 mag = magOf(r.m_);
  if (!v.ovf_ && mag < kPow10[p - d + r.scale_]) {
    if (overflow) *overflow = false;
    return DecimalBuilder::build(r.m_ < 0, mag * kPow10[d - r.scale_], d, false);
  }
  if (overflow) *overflow = true;
  return DecimalBuilder::build(v.m_ < 0, kPow10[p] - 1, d, true);
}

void Decimal::pack(unsigned char* dst, int p, int d) const { pack(dst, p, d, nullptr); }

void Decimal::pack(unsigned char* dst, int p, int d, bool* overflow) const {
  p = clampInt(p, 1, kMaxDigits);
  // A value held at no more places than the declaration's that fits needs no rounding: its digits
  // are the mantissa's, scaled to the places (what toDeclared gives it).
  const int places = clampInt(d, 0, p < kMaxPlaces ? p : kMaxPlaces);
  const int scaleUp = places - scale_;
  u128 mag;
  bool neg;
  if (!ovf_ && scaleUp >= 0 && scaleUp <= p && magOf(m_) < kPow10[p - scaleUp]) {
    mag = magOf(m_) * kPow10[scaleUp];
    neg = m_ < 0;
    if (overflow) *overflow = false;
  } else {
    const Decimal r = toDeclared(*this, p, d, overflow);
    mag = magOf(r.m_);
    neg = r.m_ < 0;
  }
  const int size = packedSize(p);
  std::memset(dst, 0, size_t(size));
  if ((mag >> 64) == 0) {
    // Two digits a byte from the right (the last byte holds the units digit and the sign); the bytes
    // before the value's first digit stay 0, the pad nibble of an even p too (mag < 10^p).
    u64 v = u64(mag);
    dst[size - 1] = static_cast<unsigned char>(((v % 10) << 4) | (neg ? 0xDu : 0x0u));
    v /= 10;
    for (int i = size - 2; i >= 0 && v != 0; --i) {
      const unsigned low = unsigned(v % 10);
      v /= 10;
      dst[i] = static_cast<unsigned char>((unsigned(v % 10) << 4) | low);
      v /= 10;
    }
    return;
  }
  // Digits from the right: the last byte holds the units digit (high nibble) and the sign.
  int nib = 2 * size - 2;  // index of the units digit nibble
  auto put = [&](int index, unsigned v) {
    unsigned char& byte = dst[index / 2];
    byte = static_cast<unsigned char>(index % 2 == 0 ? (byte & 0x0F) | (v << 4) : (byte & 0xF0) | v);
  };
  auto putChunk = [&](u64 chunk, int count) {
    for (int i = 0; i < count && nib >= 0; ++i) {
      put(nib--, unsigned(chunk % 10));
      chunk /= 10;
    }
  };
  if ((mag >> 64) != 0) {
    putChunk(u64(mag % kPow10u64[18]), 18);
    mag /= kPow10u64[18];
  }
  putChunk(u64(mag), 20);
  put(2 * size - 1, neg ? 0xD : 0x0);
}

Decimal Decimal::unpack(const unsigned char* src, int p, int d) {
  p = clampInt(p, 1, kMaxDigits);
  d = clampInt(d, 0, p < kMaxPlaces ? p : kMaxPlaces);
  const int size = packedSize(p);
  const int first = 2 * size - 1 - p;  // an even p leaves one pad nibble in front
  const bool neg = (src[size - 1] & 0x0F) != 0;
  if (p <= 18) {
    // Two digits a byte (the pad nibble passed over), then the units digit of the last byte.
    auto nibble = [](unsigned v) { return v > 9 ? 9u : v; };
    u64 mag = 0;
    int b = 0;
    while (b < size - 1 && src[b] == 0) ++b;  // leading zero digits (most figures are small)
    for (; b < size - 1; ++b) {
      const unsigned high = b == 0 && first == 1 ? 0u : nibble(unsigned(src[b] >> 4));
      mag = mag * 100 + high * 10 + nibble(unsigned(src[b] & 0x0F));
    }
    mag = mag * 10 + nibble(unsigned(src[size - 1] >> 4));
    return DecimalBuilder::build(neg, mag, d, false);
  }
  auto digit = [src](int i) {
    const unsigned v = (i % 2 == 0) ? unsigned(src[i / 2] >> 4) : unsigned(src[i / 2] & 0x0F);
    return v > 9 ? 9u : v;
  };
  const int end = 2 * size - 1;
  const int split = end - first > 18 ? end - 18 : first;  // the low 18 digits in 64-bit arithmetic
  u128 high = 0;
  for (int i = first; i < split; ++i) high = high * 10 + digit(i);
  u64 low = 0;
  for (int i = split; i < end; ++i) low = low * 10 + digit(i);
  const u128 mag = split > first ? high * kPow10u64[18] + low : low;
  return DecimalBuilder::build(neg, mag, d, false);
}

}  // namespace rt
