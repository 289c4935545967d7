#include "platform/db/text_index.h"

#include <algorithm>
#include <cstring>

#include "platform/rt/strings.h"

namespace db {

namespace {

std::int64_t gramOf(unsigned char a, unsigned char b, unsigned char c) {
  return (std::int64_t{1} << 24) | (std::int64_t{a} << 16) | (std::int64_t{b} << 8) | std::int64_t{c};
}

void appendTextGrams(std::string_view s, std::vector<std::int64_t>& out) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.size() < 3) return;
  unsigned char a = static_cast<unsigned char>(rt::upperChar(s[0])), b = static_cast<unsigned char>(rt::upperChar(s[1]));
  for (std::size_t i = 2; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(rt::upperChar(s[i]));
    out.push_back(gramOf(a, b, c));
    a = b;
    b = c;
  }
}

std::string_view fieldText(const FieldDesc& f, const unsigned char* rec) {
  const char* p = reinterpret_cast<const char*>(rec + f.offset);
  if (f.type == FieldType::CString) return std::string_view(p, ::strnlen(p, f.size));
  return std::string_view(p, f.size);
}

void sortUnique(std::vector<std::int64_t>& v, std::size_t from) {
  std::sort(v.begin() + static_cast<std::ptrdiff_t>(from), v.end());
  v.erase(std::unique(v.begin() + static_cast<std::ptrdiff_t>(from), v.end()), v.end());
}

}  // namespace

std::vector<std::int64_t> textGrams(const std::vector<std::string>& texts) {
  std::vector<std::int64_t> out;
  for (const std::string& s : texts) appendTextGrams(s, out);
  sortUnique(out, 0);
  return out;
}

void rowTextGrams(const TableDesc& t, const KeyDesc& k, const unsigned char* rec, std::vector<std::int64_t>& out) {
  out.clear();
  for (int field : k.textFields) appendTextGrams(fieldText(t.fields[static_cast<std::size_t>(field)], rec), out);
  sortUnique(out, 0);
  out.push_back(rowTextSignature(t, k, rec));
}

std::int64_t rowTextSignature(const TableDesc& t, const KeyDesc& k, const unsigned char* rec) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  auto mix = [&h](const unsigned char* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      h ^= p[i];
      h *= 0x100000001b3ULL;
    }
    h ^= 0xff;
    h *= 0x100000001b3ULL;
  };
  for (const KeyComponent& c : k.components) {
    const FieldDesc& f = t.fields[static_cast<std::size_t>(c.field)];
    mix(rec + f.offset, f.totalSize());
  }
  for (int field : k.textFields) {
    const FieldDesc& f = t.fields[static_cast<std::size_t>(field)];
    mix(rec + f.offset, f.totalSize());
  }
  return -static_cast<std::int64_t>((h >> 2) + 1);
}

std::string textTableName(const TableDesc& t, const KeyDesc& k) { return t.name + "__" + k.name + "__text"; }

std::string textIndexDefinition(const TableDesc& t, const KeyDesc& k) {
  std::string s = "grams 1:";
  for (int field : k.textFields) s += " " + t.fields[static_cast<std::size_t>(field)].name;
  s += " by";
  for (const KeyComponent& c : k.components)
    s += std::string(" ") + (c.descending ? "-" : "") + t.fields[static_cast<std::size_t>(c.field)].name;
  return s + (k.nocase ? " nocase" : "");
}

}  // namespace db
