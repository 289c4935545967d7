// The runtime's ANY value, and references to live storage that read and write it.
//
// Value holds one of: nothing (empty), an integer (long long), an exact Decimal, a real (double)
// or a Windows-1252 string. It converts the way the runtime converts:
//  - a number shows as plain text without trailing zeros ("12.5", "-3", "0.1");
//  - a string used as a number is read from its leading numeric text ("12.50 " -> 12.5, "abc" -> 0);
//  - as a truth value a number is true when nonzero, a string when it is not blank, empty is false.
// Comparison: numeric when both sides are numbers, or one is a number and the other a numeric
// string; otherwise the two texts are compared ignoring trailing blanks. Empty compares as 0 with
// a number and as "" with a string.
// Arithmetic stays exact (integer or Decimal) as long as no real is involved; integers that would
// overflow continue as Decimal. Division and % by zero give 0.
//
// Ref is a small handle to live storage (a variable, a record field, a queue column) with a
// getter and an optional setter, read at the moment of use. It is what the expression evaluator
// binds names to and what queue column descriptions are made of. Copying a Ref is cheap and never
// allocates unless it wraps a closure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/rt/decimal.h"

namespace rt {

class Value {
 public:
  enum class Kind : unsigned char { Empty, Long, Decimal, Real, String };

  Value() noexcept = default;
  Value(bool b) : v_(static_cast<long long>(b ? 1 : 0)) {}
  Value(int i) : v_(static_cast<long long>(i)) {}
  Value(long i) : v_(static_cast<long long>(i)) {}
  Value(long long i) : v_(i) {}
  Value(unsigned i) : v_(static_cast<long long>(i)) {}
  Value(unsigned long i);                  // beyond long long: kept as Decimal
  Value(unsigned long long i);
  Value(double d) : v_(d) {}
  Value(const rt::Decimal& d) : v_(d) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(const char* s) : v_(std::string(s ? s : "")) {}

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool isEmpty() const { return kind() == Kind::Empty; }
  bool isNumber() const { auto k = kind(); return k == Kind::Long || k == Kind::Decimal || k == Kind::Real; }
  bool isString() const { return kind() == Kind::String; }
  // A number, or a string holding a number ("[blanks][+-]digits[.digits][blanks]").
  bool isNumeric() const;

  // Direct access; each is valid only for its kind.
  long long asLong() const { return std::get<1>(v_); }
  const rt::Decimal& asDecimal() const { return std::get<2>(v_); }
  double asReal() const { return std::get<3>(v_); }
  const std::string& asString() const { return std::get<4>(v_); }

  // Conversions (never throw).
  std::string toString() const;            // numbers as plain text, no trailing zeros; empty -> ""
  rt::Decimal toDecimal() const;           // a real rounds to 16 places; out of range -> 0
  double toDouble() const;
  long long toLong() const;                // truncated toward zero; out of range saturates
  bool truthy() const;
  explicit operator bool() const { return truthy(); }

  // <0, 0, >0 by the runtime's rules (see above).
  friend int compare(const Value& a, const Value& b);
  friend bool operator==(const Value& a, const Value& b) { return compare(a, b) == 0; }
  friend bool operator!=(const Value& a, const Value& b) { return compare(a, b) != 0; }
  friend bool operator<(const Value& a, const Value& b) { return compare(a, b) < 0; }
  friend bool operator<=(const Value& a, const Value& b) { return compare(a, b) <= 0; }
  friend bool operator>(const Value& a, const Value& b) { return compare(a, b) > 0; }
  friend bool operator>=(const Value& a, const Value& b) { return compare(a, b) >= 0; }

  friend Value operator+(const Value& a, const Value& b);
  friend Value operator-(const Value& a, const Value& b);
  friend Value operator*(const Value& a, const Value& b);
  friend Value operator/(const Value& a, const Value& b);   // exact when no real; x/0 = 0
  friend Value operator%(const Value& a, const Value& b);   // x%0 = 0
  friend Value operator-(const Value& a);
  friend Value power(const Value& a, const Value& b);       // a^b (exact for whole exponents)
  friend Value concat(const Value& a, const Value& b);      // the & operator: texts joined

 private:
  std::variant<std::monostate, long long, rt::Decimal, double, std::string> v_;
};

// The number a text holds as the runtime reads it: leading blanks, sign, digits, point, digits;
// anything after that is ignored; no digits -> 0 (Long). Integers stay Long when they fit.
Value numberFromText(std::string_view text);

// FORMAT(value, picture): numbers and dates through the numeric/date pictures, texts through
// the string pictures (picture.h).
std::string format(const Value& v, std::string_view picture);
// formatToFit (picture.h) for a value: what report columns print.
std::string formatToFit(const Value& v, std::string_view picture);

// ---------------------------------------------------------------------------------------------
// Ref: a reference to live storage.

class Ref {
 public:
  using Getter = Value (*)(const Ref&);
  using Setter = bool (*)(const Ref&, const Value&);

  // Storage forms a record or a queue row holds.
  enum class Storage : unsigned char {
    Byte,      // unsigned char
    Short,     // int16_t
    UShort,    // uint16_t
    Long,      // int32_t (the runtime's long)
    ULong,     // uint32_t
    Int64,     // long long
    Real,      // double
    SReal,     // float
    Decimal,   // an rt::Decimal object
    Packed,    // decimal(p,d) storage bytes: a = p, b = d
    Fixed,     // string(n): n blank-padded bytes: a = n
    String,    // a std::string object
    Date,      // rt::DateField (4 bytes), read as a day count
    Time,      // rt::TimeField (4 bytes), read as a time count
  };

  Ref() = default;
  Ref(void* p, Getter g, Setter s, int a = 0, int b = 0) : ptr_(p), get_(g), set_(s), a_(a), b_(b) {}

  // Storage of a known form at p (p must outlive every use of the Ref).
  static Ref raw(void* p, Storage s, int a = 0, int b = 0);
  // A computed value; the setter may be empty (read-only).
  static Ref closure(std::function<Value()> get, std::function<bool(const Value&)> set = {});
  // A variable of a C++ type: integers, floating point, Decimal, std::string, PDecimal<P,D>,
  // FString<N>, DateField, TimeField, char arrays (fixed strings).
  template <class T> static Ref of(T& var);

  bool valid() const { return get_ != nullptr; }
  bool writable() const { return set_ != nullptr; }
  Value get() const { return get_ ? get_(*this) : Value(); }
  // Stores v converted to the storage form (Decimal rounding, string truncation/padding).
  // False when the Ref is read-only or empty.
  bool set(const Value& v) const { return set_ ? set_(*this, v) : false; }
  // The lowest and highest number the storage holds (a decimal(p,d): at its places); false for storage
  // without such bounds (text, real, Decimal, dates, a computed value).
  bool bounds(Decimal& low, Decimal& high) const;

  // The same accessor over storage moved by `delta` bytes (a column of another row).
  Ref rebased(void* p) const { Ref r = *this; r.ptr_ = p; return r; }

  void* ptr() const { return ptr_; }
  int a() const { return a_; }
  int b() const { return b_; }
  Getter getter() const { return get_; }
  // Closure support (for Refs made by closure()).
  struct Closure {
    std::function<Value()> get;
    std::function<bool(const Value&)> set;
  };
  const Closure* closureData() const { return fn_.get(); }

 private:
  void* ptr_ = nullptr;
  Getter get_ = nullptr;
  Setter set_ = nullptr;
  int a_ = 0, b_ = 0;
  std::shared_ptr<Closure> fn_;
};

// The bounds of decimal(digits, places): +-(10^(digits-places) - 10^-places).
void packedBounds(int digits, int places, Decimal& low, Decimal& high);

namespace detail {
template <class T> Value genericGet(const Ref& r);
template <class T> bool genericSet(const Ref& r, const Value& v);
template <class T> concept FixedText = requires(T t, std::string_view s) { t.view(); t = s; };
template <class T> struct IsCharArray : std::false_type {};
template <std::size_t N> struct IsCharArray<char[N]> : std::true_type { static constexpr std::size_t size = N; };
}  // namespace detail

// Implemented in value.cpp for the storage forms; the template picks the form for a type.
template <class T> Ref Ref::of(T& var) {
  using U = std::remove_cv_t<T>;
  void* p = const_cast<void*>(static_cast<const void*>(&var));
  if constexpr (std::is_same_v<U, bool>) {
    return Ref(p, &detail::genericGet<U>, std::is_const_v<T> ? nullptr : &detail::genericSet<U>);
  } else if constexpr (std::is_same_v<U, unsigned char> || std::is_same_v<U, signed char> || std::is_same_v<U, char>) {
    return raw(p, Storage::Byte);   // a byte field (a char is treated as a small number)
  } else if constexpr (std::is_integral_v<U> && sizeof(U) == 2) {
    return raw(p, std::is_signed_v<U> ? Storage::Short : Storage::UShort);
  } else if constexpr (std::is_integral_v<U> && sizeof(U) == 4) {
    return raw(p, std::is_signed_v<U> ? Storage::Long : Storage::ULong);
  } else if constexpr (std::is_integral_v<U> && sizeof(U) == 8 && std::is_signed_v<U>) {
    return raw(p, Storage::Int64);
  } else if constexpr (std::is_same_v<U, double>) {
    return raw(p, Storage::Real);
  } else if constexpr (std::is_same_v<U, float>) {
    return raw(p, Storage::SReal);
  } else if constexpr (std::is_same_v<U, rt::Decimal>) {
    return raw(p, Storage::Decimal);
  } else if constexpr (std::is_same_v<U, std::string>) {
    return raw(p, Storage::String);
  } else if constexpr (detail::IsCharArray<U>::value) {
    return raw(p, Storage::Fixed, static_cast<int>(detail::IsCharArray<U>::size));
  } else if constexpr (detail::FixedText<U> && std::is_trivially_copyable_v<U>) {
    return raw(p, Storage::Fixed, static_cast<int>(sizeof(U)));      // FString<N>: N bytes
  } else {
    // Anything else readable as a Decimal or a long (PDecimal<P,D>, DateField, TimeField ...).
    return Ref(p, &detail::genericGet<U>, std::is_const_v<T> ? nullptr : &detail::genericSet<U>);
  }
}

namespace detail {
template <class T> Value genericGet(const Ref& r) {
  const T& x = *static_cast<const T*>(r.ptr());
  if constexpr (std::is_same_v<T, bool>) return Value(x ? 1 : 0);
  else if constexpr (std::is_convertible_v<const T&, rt::Decimal> && !std::is_arithmetic_v<T>) return Value(static_cast<rt::Decimal>(x));
  else if constexpr (std::is_convertible_v<const T&, long>) return Value(static_cast<long long>(static_cast<long>(x)));
  else return Value(static_cast<std::string>(x));
}
template <class T> bool genericSet(const Ref& r, const Value& v) {
  T& x = *static_cast<T*>(r.ptr());
  if constexpr (std::is_same_v<T, bool>) x = v.truthy();
  else if constexpr (requires(T t, rt::Decimal d) { t = d; } && !std::is_arithmetic_v<T>) x = v.toDecimal();
  else if constexpr (requires(T t, long l) { t = l; }) x = static_cast<long>(v.toLong());
  else x = v.toString();
  return true;
}
}  // namespace detail

}  // namespace rt
