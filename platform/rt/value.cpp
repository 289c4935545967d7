#include "platform/rt/value.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/rt/datetime.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"

namespace rt {

namespace {

bool isBlankChar(char c) { return c == ' ' || c == '\t'; }

// A number as Long/Decimal/Real; text is read as numberFromText, empty is 0.
Value numberOf(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Empty: return Value(0LL);
    case Value::Kind::String: return numberFromText(v.asString());
    default: return v;
  }
}

double decimalToDouble(const Decimal& d) { return d.toDouble(); }

Decimal toDec(const Value& n) {   // n is a number
  switch (n.kind()) {
    case Value::Kind::Long: return Decimal(n.asLong());
    case Value::Kind::Decimal: return n.asDecimal();
    case Value::Kind::Real: return std::isfinite(n.asReal()) ? Decimal::fromDouble(n.asReal()) : Decimal();
    default: return Decimal();
  }
}
double toDbl(const Value& n) {
  switch (n.kind()) {
    case Value::Kind::Long: return static_cast<double>(n.asLong());
    case Value::Kind::Decimal: return decimalToDouble(n.asDecimal());
    case Value::Kind::Real: return n.asReal();
    default: return 0;
  }
}

// An exact result that fits a long long stays Long; other Decimals stay Decimal.
Value fromDec(const Decimal& d) {
  if (d.places() == 0 && !d.overflowed()) {
    __int128 m = d.mantissa();
    if (m >= LLONG_MIN && m <= LLONG_MAX) return Value(static_cast<long long>(m));
  }
  return Value(d);
}

int cmpNumbers(const Value& a, const Value& b) {
  if (a.kind() == Value::Kind::Long && b.kind() == Value::Kind::Long)
    return a.asLong() < b.asLong() ? -1 : (a.asLong() > b.asLong() ? 1 : 0);
  if (a.kind() == Value::Kind::Real || b.kind() == Value::Kind::Real) {
    double x = toDbl(a), y = toDbl(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  Decimal x = toDec(a), y = toDec(b);
  return x < y ? -1 : (y < x ? 1 : 0);
}

std::string realText(double d) {
  if (!std::isfinite(d)) return "0";
  if (d == 0) return "0";
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
  if (r.ec != std::errc()) return "0";
  return std::string(buf, r.ptr);
}

}  // namespace

Value::Value(unsigned long i) : Value(static_cast<unsigned long long>(i)) {}
Value::Value(unsigned long long i) {
  if (i <= static_cast<unsigned long long>(LLONG_MAX)) v_ = static_cast<long long>(i);
  else v_ = Decimal(i);
}

Value numberFromText(std::string_view s) {
  std::size_t i = 0, n = s.size();
  while (i < n && isBlankChar(s[i])) ++i;
  std::size_t start = i;
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digitsStart = i;
  while (i < n && s[i] >= '0' && s[i] <= '9') ++i;
  std::size_t intDigits = i - digitsStart;
  std::size_t fracDigits = 0;
  bool point = false;
  if (i < n && s[i] == '.') {
    std::size_t j = i + 1;
    while (j < n && s[j] >= '0' && s[j] <= '9') ++j;
    fracDigits = j - i - 1;
    if (intDigits + fracDigits > 0) { point = true; i = j; }
  }
  if (intDigits + fracDigits == 0) return Value(0LL);
  std::string_view num = s.substr(start, i - start);
  if (!point) {
    long long v = 0;
    std::string_view digits = num;
    bool neg = false;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) { neg = digits[0] == '-'; digits.remove_prefix(1); }
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (r.ec == std::errc() && r.ptr == digits.data() + digits.size()) return Value(neg ? -v : v);
  }
  Decimal d;
  if (Decimal::parse(num, d)) return fromDec(d);
  std::string tmp(num);
  return Value(std::strtod(tmp.c_str(), nullptr));   // too many digits for a Decimal
}

bool Value::isNumeric() const {
  if (isNumber()) return true;
  if (isString()) return rt::numeric(asString());
  return false;
}

std::string Value::toString() const {
  switch (kind()) {
    case Kind::Empty: return std::string();
    case Kind::Long: return std::to_string(asLong());
    case Kind::Decimal: return asDecimal().toString();
    case Kind::Real: return realText(asReal());
    case Kind::String: return asString();
  }
  return std::string();
}

Decimal Value::toDecimal() const { return toDec(numberOf(*this)); }

double Value::toDouble() const { return toDbl(numberOf(*this)); }

long long Value::toLong() const {
  Value n = numberOf(*this);
  switch (n.kind()) {
    case Kind::Long: return n.asLong();
    case Kind::Decimal: return n.asDecimal().toInt();
    case Kind::Real: {
      double d = n.asReal();
      if (std::isnan(d)) return 0;
      if (d >= 9.2233720368547758e18) return LLONG_MAX;
      if (d <= -9.2233720368547758e18) return LLONG_MIN;
      return static_cast<long long>(d);
    }
    default: return 0;
  }
}

bool Value::truthy() const {
  switch (kind()) {
    case Kind::Empty: return false;
    case Kind::Long: return asLong() != 0;
    case Kind::Decimal: return !asDecimal().isZero();
    case Kind::Real: return asReal() != 0;
    case Kind::String:
      for (char c : asString())
        if (c != ' ') return true;
      return false;
  }
  return false;
}

int compare(const Value& a, const Value& b) {
  const bool an = a.isNumber(), bn = b.isNumber();
  if (an && bn) return cmpNumbers(a, b);
  if (a.isEmpty() && b.isEmpty()) return 0;
  if (an || bn) {
    const Value& num = an ? a : b;
    const Value& other = an ? b : a;
    if (other.isEmpty() || rt::numeric(other.asString())) {
      Value o = numberOf(other);
      return an ? cmpNumbers(num, o) : cmpNumbers(o, num);
    }
  }
  // Texts (an empty side is ""), trailing blanks ignored.
  std::string at = a.isString() ? std::string() : a.toString();
  std::string bt = b.isString() ? std::string() : b.toString();
  std::string_view x = a.isString() ? std::string_view(a.asString()) : std::string_view(at);
  std::string_view y = b.isString() ? std::string_view(b.asString()) : std::string_view(bt);
  return rt::compareClipped(x, y);
}

Value operator+(const Value& a0, const Value& b0) {
  Value a = numberOf(a0), b = numberOf(b0);
  if (a.kind() == Value::Kind::Real || b.kind() == Value::Kind::Real) return Value(toDbl(a) + toDbl(b));
  if (a.kind() == Value::Kind::Long && b.kind() == Value::Kind::Long) {
    long long r;
    if (!__builtin_add_overflow(a.asLong(), b.asLong(), &r)) return Value(r);
  }
  return Value(toDec(a) + toDec(b));
}

Value operator-(const Value& a0, const Value& b0) {
  Value a = numberOf(a0), b = numberOf(b0);
  if (a.kind() == Value::Kind::Real || b.kind() == Value::Kind::Real) return Value(toDbl(a) - toDbl(b));
  if (a.kind() == Value::Kind::Long && b.kind() == Value::Kind::Long) {
    long long r;
    if (!__builtin_sub_overflow(a.asLong(), b.asLong(), &r)) return Value(r);
  }
  return Value(toDec(a) - toDec(b));
}

Value operator*(const Value& a0, const Value& b0) {
  Value a = numberOf(a0), b = numberOf(b0);
  if (a.kind() == Value::Kind::Real || b.kind() == Value::Kind::Real) return Value(toDbl(a) * toDbl(b));
  if (a.kind() == Value::Kind::Long && b.kind() == Value::Kind::Long) {
    long long r;
    if (!__builtin_mul_overflow(a.asLong(), b.asLong(), &r)) return Value(r);
  }
  return Value(toDec(a) * toDec(b));
}

Value operator/(const Value& a0, const Value& b0) {
  Value a = numberOf(a0), b = numberOf(b0);
  if (a.kind() == Value::Kind::Real || b.kind() == Value::Kind::Real) {
    double y = toDbl(b);
    return Value(y == 0 ? 0.0 : toDbl(a) / y);
  }
  if (a.kind() == Value::Kind::Long && b.kind() == Value::Kind::Long) {
    long long x = a.asLong(), y = b.asLong();
    if (y == 0) return Value(0LL);
    if (!(x == LLONG_MIN && y == -1) && x % y == 0) return Value(x / y);
  }
  Decimal y = toDec(b);
  if (y.isZero()) return Value(0LL);
  return fromDec(toDec(a) / y);
}

Value operator%(const Value& a0, const Value& b0) {
  Value a = numberOf(a0), b = numberOf(b0);
  if (a.kind() == Value::Kind::Real || b.kind() == Value::Kind::Real) {
    double y = toDbl(b);
    return Value(y == 0 ? 0.0 : std::fmod(toDbl(a), y));
  }
  if (a.kind() == Value::Kind::Long && b.kind() == Value::Kind::Long) {
    long long x = a.asLong(), y = b.asLong();
    if (y == 0 || y == -1) return Value(0LL);
    return Value(x % y);
  }
  Decimal y = toDec(b);
  if (y.isZero()) return Value(0LL);
  return fromDec(toDec(a) % y);
}

Value operator-(const Value& a0) {
  Value a = numberOf(a0);
  switch (a.kind()) {
    case Value::Kind::Long:
      if (a.asLong() != LLONG_MIN) return Value(-a.asLong());
      return Value(-Decimal(a.asLong()));
    case Value::Kind::Decimal: return Value(-a.asDecimal());
    case Value::Kind::Real: return Value(-a.asReal());
    default: return Value(0LL);
  }
}

Value power(const Value& a0, const Value& b0) {
  Value a = numberOf(a0), b = numberOf(b0);
  const bool real = a.kind() == Value::Kind::Real || b.kind() == Value::Kind::Real;
  if (!real) {
    Decimal e = toDec(b);
    if (e.places() == 0 || e.trunc(0) == e) {
      long long n = e.toInt();
      if (n >= -64 && n <= 64) {
        Decimal base = toDec(a), r(1);
        for (long long i = 0; i < (n < 0 ? -n : n); ++i) r = r * base;
        if (n < 0) {
          if (r.isZero()) return Value(0LL);
          r = Decimal(1) / r;
        }
        return fromDec(r);
      }
    }
  }
  double r = std::pow(toDbl(a), toDbl(b));
  return Value(std::isfinite(r) ? r : 0.0);
}

Value concat(const Value& a, const Value& b) { return Value(a.toString() + b.toString()); }

std::string format(const Value& v, std::string_view picture) {
  switch (v.kind()) {
    case Value::Kind::Long: return rt::format(v.asLong(), picture);
    case Value::Kind::Decimal: return rt::format(v.asDecimal(), picture);
    case Value::Kind::Real: return rt::format(v.asReal(), picture);
    case Value::Kind::String: return rt::format(std::string_view(v.asString()), picture);
    case Value::Kind::Empty: break;
  }
  return rt::format(std::string_view(), picture);
}

std::string formatToFit(const Value& v, std::string_view picture) {
  switch (v.kind()) {
    case Value::Kind::Long: return rt::formatToFit(v.asLong(), picture);
    case Value::Kind::Decimal: return rt::formatToFit(v.asDecimal(), picture);
    case Value::Kind::Real: return rt::formatToFit(v.asReal(), picture);
    case Value::Kind::String: return rt::formatToFit(std::string_view(v.asString()), picture);
    case Value::Kind::Empty: break;
  }
  return rt::format(std::string_view(), picture);
}

// ---------------------------------------------------------------------------------------------
// Ref

namespace {

template <class T> T load(const Ref& r) {
  T x;
  std::memcpy(&x, r.ptr(), sizeof(T));
  return x;
}
template <class T> void store(const Ref& r, T x) { std::memcpy(r.ptr(), &x, sizeof(T)); }

template <class T> Value getInt(const Ref& r) { return Value(static_cast<long long>(load<T>(r))); }
template <class T> bool setInt(const Ref& r, const Value& v) {
  // Integer storage takes the whole part (toward zero), wrapping to the field's size.
  store<T>(r, static_cast<T>(static_cast<unsigned long long>(v.toLong())));
  return true;
}

Value getReal(const Ref& r) { return Value(load<double>(r)); }
bool setReal(const Ref& r, const Value& v) { store<double>(r, v.toDouble()); return true; }
Value getSReal(const Ref& r) { return Value(static_cast<double>(load<float>(r))); }
bool setSReal(const Ref& r, const Value& v) { store<float>(r, static_cast<float>(v.toDouble())); return true; }

Value getDecimal(const Ref& r) { return Value(*static_cast<const Decimal*>(r.ptr())); }
bool setDecimal(const Ref& r, const Value& v) { *static_cast<Decimal*>(r.ptr()) = v.toDecimal(); return true; }

Value getPacked(const Ref& r) {
  return Value(Decimal::unpack(static_cast<const unsigned char*>(r.ptr()), r.a(), r.b()));
}
bool setPacked(const Ref& r, const Value& v) {
  v.toDecimal().pack(static_cast<unsigned char*>(r.ptr()), r.a(), r.b());
  return true;
}

Value getFixed(const Ref& r) { return Value(std::string(static_cast<const char*>(r.ptr()), static_cast<std::size_t>(r.a()))); }
bool setFixed(const Ref& r, const Value& v) {
  std::string s = v.toString();
  std::size_t n = static_cast<std::size_t>(r.a());
  char* p = static_cast<char*>(r.ptr());
  std::size_t k = std::min(n, s.size());
  std::memcpy(p, s.data(), k);
  std::memset(p + k, ' ', n - k);
  return true;
}

Value getString(const Ref& r) { return Value(*static_cast<const std::string*>(r.ptr())); }
bool setString(const Ref& r, const Value& v) { *static_cast<std::string*>(r.ptr()) = v.toString(); return true; }

Value getDate(const Ref& r) { return Value(static_cast<long long>(static_cast<long>(*static_cast<const DateField*>(r.ptr())))); }
bool setDate(const Ref& r, const Value& v) { *static_cast<DateField*>(r.ptr()) = static_cast<long>(v.toLong()); return true; }
Value getTime(const Ref& r) { return Value(static_cast<long long>(static_cast<long>(*static_cast<const TimeField*>(r.ptr())))); }
bool setTime(const Ref& r, const Value& v) { *static_cast<TimeField*>(r.ptr()) = static_cast<long>(v.toLong()); return true; }

Value getClosure(const Ref& r) {
  const Ref::Closure* c = r.closureData();
  return c && c->get ? c->get() : Value();
}
bool setClosure(const Ref& r, const Value& v) {
  const Ref::Closure* c = r.closureData();
  return c && c->set ? c->set(v) : false;
}

}  // namespace

void packedBounds(int digits, int places, Decimal& low, Decimal& high) {
  Decimal limit(1), step(1);
  for (int k = 0; k < digits - places; ++k) limit *= Decimal(10);
  for (int k = 0; k < places; ++k) step /= Decimal(10);
  high = limit - step;
  low = -high;
}

bool Ref::bounds(Decimal& low, Decimal& high) const {
  auto whole = [&](long long lo, long long hi) {
    low = Decimal(lo);
    high = Decimal(hi);
    return true;
  };
  if (get_ == &getInt<unsigned char>) return whole(0, 255);
  if (get_ == &getInt<std::int16_t>) return whole(-32768, 32767);
  if (get_ == &getInt<std::uint16_t>) return whole(0, 65535);
  if (get_ == &getInt<std::int32_t>) return whole(-2147483648LL, 2147483647LL);
  if (get_ == &getInt<std::uint32_t>) return whole(0, 4294967295LL);
  if (get_ == &getInt<long long>) return whole(std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max());
  if (get_ == &getPacked) {
    packedBounds(a_, b_, low, high);
    return true;
  }
  return false;
}

Ref Ref::raw(void* p, Storage s, int a, int b) {
  switch (s) {
    case Storage::Byte: return Ref(p, &getInt<unsigned char>, &setInt<unsigned char>);
    case Storage::Short: return Ref(p, &getInt<std::int16_t>, &setInt<std::int16_t>);
    case Storage::UShort: return Ref(p, &getInt<std::uint16_t>, &setInt<std::uint16_t>);
    case Storage::Long: return Ref(p, &getInt<std::int32_t>, &setInt<std::int32_t>);
    case Storage::ULong: return Ref(p, &getInt<std::uint32_t>, &setInt<std::uint32_t>);
    case Storage::Int64: return Ref(p, &getInt<long long>, &setInt<long long>);
    case Storage::Real: return Ref(p, &getReal, &setReal);
    case Storage::SReal: return Ref(p, &getSReal, &setSReal);
    case Storage::Decimal: return Ref(p, &getDecimal, &setDecimal);
    case Storage::Packed: return Ref(p, &getPacked, &setPacked, a, b);
    case Storage::Fixed: return Ref(p, &getFixed, &setFixed, a < 0 ? 0 : a);
    case Storage::String: return Ref(p, &getString, &setString);
    case Storage::Date: return Ref(p, &getDate, &setDate);
    case Storage::Time: return Ref(p, &getTime, &setTime);
  }
  return Ref();
}

Ref Ref::closure(std::function<Value()> get, std::function<bool(const Value&)> set) {
  Ref r(nullptr, &getClosure, set ? &setClosure : nullptr);
  r.fn_ = std::make_shared<Closure>(Closure{std::move(get), std::move(set)});
  return r;
}

}  // namespace rt
