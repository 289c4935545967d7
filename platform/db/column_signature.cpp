#include "platform/db/column_signature.h"

#include <cstdio>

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

}  // namespace db
