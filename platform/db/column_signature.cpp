#include "platform/db/column_signature.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace db {

std::string columnSignature(const FieldDesc& f) {
  std::string s;
  switch (f.type) {
    case FieldType::Byte: s = "byte"; break;
    case FieldType::Short: s = "short"; break;
    case FieldType::UShort: s = "ushort"; break;
    case FieldType::Long: s = "long"; break;
    case FieldType::ULong: s = "ulong"; break;
    case FieldType::Real: s = "real"; break;
    case FieldType::Decimal: s = "decimal(" + std::to_string(f.digits) + "," + std::to_string(f.places) + ")"; break;
    case FieldType::String: s = "string(" + std::to_string(f.size) + ")"; break;
    case FieldType::CString: s = "cstring(" + std::to_string(f.size) + ")"; break;
    case FieldType::Date: s = "date"; break;
    case FieldType::Time: s = "time"; break;
    case FieldType::Filler: s = "filler(" + std::to_string(f.size) + ")"; break;
  }
  if (f.dim1) s += "[" + std::to_string(f.dim1) + "]";
  if (f.dim2) s += "[" + std::to_string(f.dim2) + "]";
  return s;
}

StoredColumn storedColumn(const std::string& sig) {
  StoredColumn k;
  if (sig.find('[') != std::string::npos || sig.rfind("filler", 0) == 0) return k;
  if (sig.rfind("decimal(", 0) == 0) {
    int p = 0, d = 0;
    std::sscanf(sig.c_str(), "decimal(%d,%d)", &p, &d);
    k.kind = p > 18 ? StoredKind::Wide : StoredKind::Narrow;
    k.places = d;
    return k;
  }
  if (sig.rfind("string", 0) == 0 || sig.rfind("cstring", 0) == 0) k.kind = StoredKind::Text;
  else if (sig == "real") k.kind = StoredKind::Real;
  else k.kind = StoredKind::Int;
  return k;
}

bool storedValuesChange(const std::string& oldSig, const std::string& newSig) {
  const StoredColumn a = storedColumn(oldSig), b = storedColumn(newSig);
  if (a.kind == StoredKind::Blob || b.kind == StoredKind::Blob) return false;
  auto scaleOf = [](const StoredColumn& s) { return s.kind == StoredKind::Narrow ? s.places : 0; };
  const bool aInt = a.kind == StoredKind::Int || a.kind == StoredKind::Narrow;
  const bool bInt = b.kind == StoredKind::Int || b.kind == StoredKind::Narrow;
  if (aInt && bInt) return scaleOf(a) != scaleOf(b);
  return a.kind != b.kind || a.places != b.places;
}

bool wellFormedSignature(const std::string& sig) {
  const char* p = sig.c_str();
  auto number = [&p](int& n) {
    if (*p < '0' || *p > '9' || (*p == '0' && p[1] >= '0' && p[1] <= '9')) return false;
    long v = 0;
    while (*p >= '0' && *p <= '9' && v < 100000) v = v * 10 + (*p++ - '0');
    n = static_cast<int>(v);
    return v < 100000;
  };
  auto word = [&p](const char* w) {
    std::size_t n = std::strlen(w);
    if (std::strncmp(p, w, n) != 0) return false;
    p += n;
    return true;
  };
  int a = 0, b = 0;
  if (word("decimal(")) {
    if (!number(a) || !word(",") || !number(b) || !word(")")) return false;
    if (a < 1 || a > 31 || b > a || b > 31) return false;
  } else if (word("cstring(") || word("string(") || word("filler(")) {
    if (!number(a) || !word(")") || a < 1) return false;
  } else {
    bool known = false;
    for (const char* w : {"byte", "short", "ushort", "long", "ulong", "real", "date", "time"}) {
      std::size_t n = std::strlen(w);
      if (std::strncmp(p, w, n) == 0 && (p[n] == 0 || p[n] == '[')) {
        p += n;
        known = true;
        break;
      }
    }
    if (!known) return false;
  }
  for (int dims = 0; *p == '[' && dims < 2; ++dims) {
    ++p;
    if (!number(a) || a < 1 || !word("]")) return false;
  }
  return *p == 0;
}

std::string columnRecordCheck(const std::string& table, const std::string& column, const std::string& sig) {
  // FNV-1a over the three texts, each closed by a separator that none of them holds.
  std::uint64_t h = 14695981039346656037ULL;
  auto take = [&h](const std::string& s) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
    h = (h ^ 0x1F) * 1099511628211ULL;
  };
  take("cvn column type");
  take(table);
  take(column);
  take(sig);
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

bool columnRecordSound(const std::string& table, const std::string& column, const std::string& sig,
                       const std::string& check) {
  return wellFormedSignature(sig) && check == columnRecordCheck(table, column, sig);
}

}  // namespace db
