// The data dictionary: one declaration per table gives the record struct (the storage itself),
// the field and key descriptors, and the record buffer type with its keys as members.
//
// A table is declared with a list macro taking two macro parameters, FIELD and KEY:
//
//   #define TESTEMP_TABLE(FIELD, KEY)   (each line but the last ending in a backslash)
//     FIELD(EmployeeID, USHORT)
//     FIELD(LastName, STRING(20))
//     FIELD(Rate, DECIMAL(15, 2), DIM(4))
//     FIELD(Filler1, FILLER(12))
//     KEY(KEYEMPLOYEEID, UNIQUE | PRIMARY | AUTO, EmployeeID)
//     KEY(KEYEMPLOYEENAME, DUP | NOCASE, LastName, FirstName, -Middle, INCLUDE(Rate, Filler1))
//   CVN_TABLE(TESTEMP, TE, "TestEmp", TESTEMP_TABLE)
//
// A table holding what not every user may read or write says who keeps it (Keeping, below) as the last
// argument: CVN_TABLE(TESTPAY, TP, "TestPay", TESTPAY_TABLE, {.read = "see-pay", .kept = "amounts"}).
//
// Field types: BYTE, SHORT, USHORT, LONG, ULONG, REAL, DECIMAL(p,d), STRING(n), CSTRING(n), DATE,
// TIME and FILLER(n) (named bytes kept as they are). An optional DIM(n) or DIM(n,m) makes an array.
// Fields follow each other without padding (#pragma pack(1)), so offsets are the sum of the sizes
// before them and a layout given by byte offsets is reproduced by fillers.
// Key components are field names, "-Name" for a descending component; flags: UNIQUE or DUP,
// NOCASE (string components compare ignoring letter case), PRIMARY, AUTO (auto-numbered on the
// last component, which must be numeric). A duplicate key may end with INCLUDE(field, ...): its
// index also carries those fields (after the row position, so the order is the key's own), and a
// read in the key's order that needs only the key's and those fields is answered from the index
// without reading the rows. A unique key carries none (the embedded store's unique index would
// then be unique over the included fields too).
// A key may also end with TEXT(field, ...), text fields only: the key then keeps a text index, every
// three-character piece of those fields (case ignored) with the row's key values, so that a view in
// the key's order whose rows must hold some texts (View::setTextSearch) reads only the rows holding
// them, still in the key's order, instead of walking the whole key (see text_index.h).
//
// CVN_TABLE makes:
//   TESTEMP_Record   the packed, trivially copyable record struct (whole-record copy = bytes);
//   TESTEMP_desc()   the table descriptor (db::TableDesc);
//   TESTEMP_Buffer   a record buffer: the record plus a db::File handle and one db::Key member
//                    per key (so `TE.KEYEMPLOYEEID` names a key of that buffer).
// Buffers are per thread: see CVN_DECLARE_BUFFER / CVN_DEFINE_BUFFER in file.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/rt/datetime.h"
#include "platform/rt/decimal.h"
#include "platform/rt/strings.h"

namespace db {

// cstring(n): n bytes holding a zero-terminated text.
template <std::size_t N>
struct CString {
  static_assert(N > 0);
  char bytes[N];
  CString& operator=(std::string_view s) {
    std::size_t n = s.size() < N - 1 ? s.size() : N - 1;
    std::memcpy(bytes, s.data(), n);
    std::memset(bytes + n, 0, N - n);
    return *this;
  }
  std::string str() const { return std::string(bytes, ::strnlen(bytes, N)); }
  operator std::string() const { return str(); }
};

// FILLER(n): named bytes whose contents the program never interprets but keeps.
template <std::size_t N>
struct Filler {
  unsigned char bytes[N];
};

enum class FieldType : std::uint8_t { Byte, Short, UShort, Long, ULong, Real, Decimal, String, CString, Date, Time, Filler };

struct FieldDesc {
  std::string name;          // as declared ("LastName")
  std::uint32_t offset = 0;  // in the record
  std::uint32_t size = 0;    // of one element
  FieldType type = FieldType::Byte;
  std::uint8_t digits = 0, places = 0;  // decimal(p,d)
  std::uint16_t dim1 = 0, dim2 = 0;     // 0 = not an array
  std::uint32_t totalSize() const { return size * (dim1 ? dim1 : 1) * (dim2 ? dim2 : 1); }
  bool isArray() const { return dim1 != 0; }
  bool isNumeric() const {
    return type != FieldType::String && type != FieldType::CString && type != FieldType::Filler;
  }
};

namespace keyflags {
inline constexpr unsigned DUP = 0;
inline constexpr unsigned UNIQUE = 1;
inline constexpr unsigned NOCASE = 2;
inline constexpr unsigned PRIMARY = 4;
inline constexpr unsigned AUTO = 8;
}  // namespace keyflags

struct KeyComponent {
  int field = -1;           // index into TableDesc::fields
  bool descending = false;
};

struct KeyDesc {
  std::string name;  // "KEYEMPLOYEEID"
  std::vector<KeyComponent> components;
  std::vector<int> included;  // fields the key's index carries besides its components (INCLUDE)
  std::vector<int> textFields;  // text fields whose three-character pieces the key indexes (TEXT)
  bool unique = false, nocase = false, primary = false, autoNumber = false;
};

// Who may read and write a table where the store keeps its users' rights (a company on a server,
// platform/db/server_access.h): declared with the table, as the last argument of CVN_TABLE, so that a
// table says where it is declared which right keeps it. Rights are named as the store keeps them
// ("see-pay"). Fields are given as words between blanks: a field's name; "Prefix*", the fields whose
// names begin so; "amounts", every money, hours or rate field (decimal or real) that is no key's;
// "all", every field that is no key's. A word naming no field stops the program at start-up, naming
// the table. A table declaring nothing is read and written whole by every user.
struct Keeping {
  const char* read = "";      // the right whose holders alone read the kept fields, and alone change them
  const char* kept = "";      // the kept fields
  const char* write = "";     // adding and deleting rows, changing the fields not kept: "" every user
  const char* everyone = "";  // fields every user changes all the same (not kept ones)
  const char* open = "";      // numbers about an employee or a check every user reads, said so on purpose
  bool append = false;        // every user adds rows and changes and deletes none (a record)
  const char* writer = "";    // a text field the store sets to the user who writes the row
  // Kept fields every user reads all the same: where pay goes (which account a deduction pays into),
  // seen by everyone, added and changed only by the holders of `read`, as the other kept fields.
  const char* shown = "";
  // Fields every user reads and a writer gives the row he adds, but only the holders of `read` change:
  // the number other rows hang on (an employee's), which a change would hand those rows to another.
  const char* fixed = "";
};

// A table's Keeping with its words resolved to field indexes.
struct TableKeeping {
  bool declared = false;
  std::string read, write;
  std::vector<int> kept, everyone, open, shown, fixed;
  bool append = false;
  int writer = -1;
};

struct TableDesc {
  std::string name;         // "PREMP": the table's name in the database
  std::string prefix;       // "PRE"
  std::string displayName;  // "PREmp": used in messages
  std::size_t recordSize = 0;
  std::vector<FieldDesc> fields;
  std::vector<KeyDesc> keys;
  TableKeeping keeping;

  int findField(std::string_view name) const;  // ignoring letter case; -1 when absent
  bool isKeyField(int field) const;            // a component of one of the keys
  int findKey(std::string_view name) const;    // ignoring letter case; -1 when absent
  // Fills a record with the cleared state: strings blank, numbers and everything else zero.
  void clearRecord(unsigned char* rec) const;
};

// A set of tables: what a company database holds.
using Dictionary = std::vector<const TableDesc*>;

// Type traits used by the declaration macros.
template <class T> struct FieldTraits;
template <> struct FieldTraits<std::uint8_t> { static constexpr FieldType type = FieldType::Byte; };
template <> struct FieldTraits<std::int16_t> { static constexpr FieldType type = FieldType::Short; };
template <> struct FieldTraits<std::uint16_t> { static constexpr FieldType type = FieldType::UShort; };
template <> struct FieldTraits<std::int32_t> { static constexpr FieldType type = FieldType::Long; };
template <> struct FieldTraits<std::uint32_t> { static constexpr FieldType type = FieldType::ULong; };
template <> struct FieldTraits<double> { static constexpr FieldType type = FieldType::Real; };
template <> struct FieldTraits<rt::DateField> { static constexpr FieldType type = FieldType::Date; };
template <> struct FieldTraits<rt::TimeField> { static constexpr FieldType type = FieldType::Time; };
template <int P, int D> struct FieldTraits<rt::PDecimal<P, D>> {
  static constexpr FieldType type = FieldType::Decimal;
  static constexpr int digits = P, places = D;
};
template <std::size_t N> struct FieldTraits<rt::FString<N>> { static constexpr FieldType type = FieldType::String; };
template <std::size_t N> struct FieldTraits<CString<N>> { static constexpr FieldType type = FieldType::CString; };
template <std::size_t N> struct FieldTraits<Filler<N>> { static constexpr FieldType type = FieldType::Filler; };

// One field of a declaration as the declaration macros lay it out: a constant, so that a table's fields
// are a table of constants in the program, which TableBuilder::fields turns into FieldDescs. (Built
// field by field in code, the employee table's descriptor was a function of several hundred string
// constructions, which the optimiser took over a second for in every file that made it.)
struct FieldSpec {
  const char* name;
  std::uint32_t offset, size;
  FieldType type;
  std::uint8_t digits, places;
  std::uint16_t dim1, dim2;
};

// One key of a declaration: its name, flags and the text of its component list.
struct KeySpec {
  const char* name;
  unsigned flags;
  const char* componentText;
};

template <class M>
constexpr FieldSpec makeField(const char* name, std::size_t offset) {
  using E = std::remove_all_extents_t<M>;
  static_assert(std::rank_v<M> <= 2, "at most two dimensions");
  FieldSpec f{name, static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(sizeof(E)), FieldTraits<E>::type, 0, 0, 0, 0};
  if constexpr (FieldTraits<E>::type == FieldType::Decimal) {
    f.digits = static_cast<std::uint8_t>(FieldTraits<E>::digits);
    f.places = static_cast<std::uint8_t>(FieldTraits<E>::places);
  }
  if constexpr (std::rank_v<M> >= 1) f.dim1 = static_cast<std::uint16_t>(std::extent_v<M, 0>);
  if constexpr (std::rank_v<M> >= 2) f.dim2 = static_cast<std::uint16_t>(std::extent_v<M, 1>);
  return f;
}

// Builds a descriptor; key component lists are parsed from their declared text. A declaration
// error (unknown field, AUTO on a text, offsets that do not follow each other) aborts at start-up
// with a message naming the table, since the program cannot run with a wrong dictionary.
class TableBuilder {
 public:
  TableBuilder(const char* name, const char* prefix, const char* display, std::size_t recordSize);
  void field(FieldDesc f);
  void key(const char* name, unsigned flags, const char* componentText);
  // The fields, then the keys, of a declaration; the keys end at the first without a name.
  void declared(const FieldSpec* fields, std::size_t fieldCount, const KeySpec* keys);
  void keep(const Keeping& k) { keeping_ = k; keepingDeclared_ = true; }
  TableDesc build();

 private:
  std::vector<int> keepingFields(const char* words, const char* what) const;
  TableDesc d_;
  Keeping keeping_;
  bool keepingDeclared_ = false;
  struct PendingKey {
    std::string name;
    unsigned flags;
    std::string text;
  };
  std::vector<PendingKey> keys_;
};

}  // namespace db

// ---- declaration macros -----------------------------------------------------------------------

#define CVN_T_BYTE ::std::uint8_t
#define CVN_T_SHORT ::std::int16_t
#define CVN_T_USHORT ::std::uint16_t
#define CVN_T_LONG ::std::int32_t
#define CVN_T_ULONG ::std::uint32_t
#define CVN_T_REAL double
#define CVN_T_DECIMAL(p, d) ::rt::PDecimal<p, d>
#define CVN_T_STRING(n) ::rt::FString<n>
#define CVN_T_CSTRING(n) ::db::CString<n>
#define CVN_T_DATE ::rt::DateField
#define CVN_T_TIME ::rt::TimeField
#define CVN_T_FILLER(n) ::db::Filler<n>

#define CVN_D_DIM(...) CVN_DIM_SELECT_(__VA_ARGS__, CVN_DIM2_, CVN_DIM1_, )(__VA_ARGS__)
#define CVN_DIM_SELECT_(a, b, m, ...) m
#define CVN_DIM1_(n) [n]
#define CVN_DIM2_(n, m) [n][m]

#define CVN_MEMBER_(name, type, ...) CVN_T_##type name __VA_OPT__(CVN_D_##__VA_ARGS__);
#define CVN_IGNORE_(...)
#define CVN_FIELD_DESC_(name, ...) ::db::makeField<decltype(Rec::name)>(#name, offsetof(Rec, name)),
#define CVN_KEY_DESC_(name, flags, ...) {#name, (flags), #__VA_ARGS__},
#define CVN_KEY_MEMBER_(name, ...) ::db::Key name{file_, #name};

#define CVN_TABLE(NAME, PREFIX, DISPLAY, LIST, ...)                                                \
  _Pragma("pack(push, 1)") struct NAME##_Record {                                                  \
    LIST(CVN_MEMBER_, CVN_IGNORE_)                                                                 \
  };                                                                                               \
  _Pragma("pack(pop)")                                                                             \
  static_assert(::std::is_trivially_copyable_v<NAME##_Record>, #NAME " must be trivially copyable"); \
  static_assert(::std::is_standard_layout_v<NAME##_Record>, #NAME " must be standard layout");    \
  inline const ::db::TableDesc& NAME##_desc() {                                                    \
    static const ::db::TableDesc desc = [] {                                                       \
      using Rec = NAME##_Record;                                                                   \
      using namespace ::db::keyflags;                                                              \
      static constexpr ::db::FieldSpec fields[] = {LIST(CVN_FIELD_DESC_, CVN_IGNORE_)};            \
      static constexpr ::db::KeySpec keys[] = {LIST(CVN_IGNORE_, CVN_KEY_DESC_){nullptr, 0, nullptr}}; \
      ::db::TableBuilder b(#NAME, #PREFIX, DISPLAY, sizeof(Rec));                                  \
      b.declared(fields, sizeof fields / sizeof fields[0], keys);                                  \
      __VA_OPT__(b.keep(::db::Keeping(__VA_ARGS__));)                                              \
      return b.build();                                                                            \
    }();                                                                                           \
    return desc;                                                                                   \
  }                                                                                                \
  struct NAME##_Buffer : NAME##_Record {                                                           \
    ::db::File file_;                                                                              \
    LIST(CVN_IGNORE_, CVN_KEY_MEMBER_)                                                             \
    explicit NAME##_Buffer(const char* fileName = #NAME, const char* prefix = #PREFIX)             \
        : NAME##_Record(), file_(NAME##_desc(), static_cast<NAME##_Record*>(this), fileName, prefix) {} \
    NAME##_Buffer(const NAME##_Buffer&) = delete;                                                  \
    NAME##_Buffer& operator=(const NAME##_Buffer&) = delete;                                       \
    NAME##_Record& record() { return *this; }                                                      \
    const NAME##_Record& record() const { return *this; }                                          \
    ::db::File& file() { return file_; }                                                           \
    operator ::db::File&() { return file_; }                                                       \
  };
