#include "platform/db/dictionary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/rt/strings.h"

namespace db {

namespace {

[[noreturn]] void declarationError(const std::string& table, const std::string& what) {
  std::fprintf(stderr, "Table declaration error in %s: %s\n", table.c_str(), what.c_str());
  std::abort();
}

std::string trimmed(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return std::string(s.substr(b, e - b));
}

}  // namespace

int TableDesc::findField(std::string_view n) const {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (rt::equalNoCase(fields[i].name, n)) return static_cast<int>(i);
  return -1;
}

bool TableDesc::isKeyField(int field) const {
  for (const KeyDesc& k : keys)
    for (const KeyComponent& c : k.components)
      if (c.field == field) return true;
  return false;
}

int TableDesc::findKey(std::string_view n) const {
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (rt::equalNoCase(keys[i].name, n)) return static_cast<int>(i);
  return -1;
}

void TableDesc::clearRecord(unsigned char* rec) const {
  std::memset(rec, 0, recordSize);
  for (const FieldDesc& f : fields)
    if (f.type == FieldType::String) std::memset(rec + f.offset, ' ', f.totalSize());
}

TableBuilder::TableBuilder(const char* name, const char* prefix, const char* display, std::size_t recordSize) {
  d_.name = name;
  d_.prefix = prefix;
  d_.displayName = display;
  d_.recordSize = recordSize;
}

void TableBuilder::field(FieldDesc f) {
  std::uint32_t expected = 0;
  if (!d_.fields.empty()) expected = d_.fields.back().offset + d_.fields.back().totalSize();
  if (f.offset != expected) declarationError(d_.name, "field " + f.name + " is not at the offset its order gives");
  if (d_.findField(f.name) >= 0) declarationError(d_.name, "field " + f.name + " is declared twice");
  d_.fields.push_back(std::move(f));
}

void TableBuilder::key(const char* name, unsigned flags, const char* componentText) {
  keys_.push_back({name, flags, componentText});
}

void TableBuilder::declared(const FieldSpec* fields, std::size_t fieldCount, const KeySpec* keys) {
  for (std::size_t i = 0; i < fieldCount; ++i) {
    const FieldSpec& s = fields[i];
    FieldDesc f;
    f.name = s.name;
    f.offset = s.offset;
    f.size = s.size;
    f.type = s.type;
    f.digits = s.digits;
    f.places = s.places;
    f.dim1 = s.dim1;
    f.dim2 = s.dim2;
    field(std::move(f));
  }
  for (; keys->name; ++keys) key(keys->name, keys->flags, keys->componentText);
}

std::vector<int> TableBuilder::keepingFields(const char* words, const char* what) const {
  std::vector<int> out;
  std::string_view rest = words ? words : "";
  while (!rest.empty()) {
    const std::size_t blank = rest.find(' ');
    const std::string word(rest.substr(0, blank));
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    if (word.empty()) continue;
    const bool every = word == "amounts" || word == "all", prefixed = word.back() == '*';
    const std::string prefix = prefixed ? word.substr(0, word.size() - 1) : word;
    bool named = every;
    for (std::size_t i = 0; i < d_.fields.size(); ++i) {
      const FieldDesc& f = d_.fields[i];
      bool takes;
      if (every)
        takes = f.type != FieldType::Filler && !d_.isKeyField(static_cast<int>(i)) &&
                (word == "all" || f.type == FieldType::Decimal || f.type == FieldType::Real);
      else
        takes = prefixed ? f.name.rfind(prefix, 0) == 0 : rt::upper(f.name) == rt::upper(word);
      named = named || takes;
      if (takes && std::find(out.begin(), out.end(), static_cast<int>(i)) == out.end()) out.push_back(static_cast<int>(i));
    }
    if (!named) declarationError(d_.name, std::string("the keeping's ") + what + " names no field: " + word);
  }
  return out;
}

TableDesc TableBuilder::build() {
  std::uint32_t end = d_.fields.empty() ? 0 : d_.fields.back().offset + d_.fields.back().totalSize();
  if (end != d_.recordSize) declarationError(d_.name, "fields do not fill the record");
  for (const PendingKey& pk : keys_) {
    KeyDesc k;
    k.name = pk.name;
    k.unique = (pk.flags & keyflags::UNIQUE) != 0;
    k.nocase = (pk.flags & keyflags::NOCASE) != 0;
    k.primary = (pk.flags & keyflags::PRIMARY) != 0;
    k.autoNumber = (pk.flags & keyflags::AUTO) != 0;
    std::string_view text = pk.text;
    // INCLUDE(field, ...) and TEXT(field, ...) end the components, in either order: fields the key's
    // index carries besides them, and text fields whose three-character pieces the key indexes.
    std::string_view includeText, textText;
    for (;;) {
      const std::size_t inc = text.find("INCLUDE("), tx = text.find("TEXT(");
      const bool isText = tx != std::string_view::npos && (inc == std::string_view::npos || tx > inc);
      const std::size_t at = isText ? tx : inc;
      if (at == std::string_view::npos) break;
      const std::size_t open = at + (isText ? 5 : 8);
      const std::size_t close = text.find(')', open);
      if (close == std::string_view::npos || !trimmed(text.substr(close + 1)).empty() ||
          !(isText ? textText : includeText).empty())
        declarationError(d_.name, "key " + k.name + ": INCLUDE(...) and TEXT(...) must end the key, once each");
      (isText ? textText : includeText) = text.substr(open, close - open);
      text = text.substr(0, at);
      while (!text.empty() && (text.back() == ' ' || text.back() == ',')) text.remove_suffix(1);
    }
    while (!text.empty()) {
      std::size_t comma = text.find(',');
      std::string part = trimmed(text.substr(0, comma));
      text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
      if (part.empty()) continue;
      KeyComponent c;
      if (part[0] == '-' || part[0] == '+') {
        c.descending = part[0] == '-';
        part = trimmed(std::string_view(part).substr(1));
      }
      c.field = d_.findField(part);
      if (c.field < 0) declarationError(d_.name, "key " + k.name + " names an unknown field " + part);
      const FieldDesc& f = d_.fields[static_cast<std::size_t>(c.field)];
      if (f.isArray() || f.type == FieldType::Filler)
        declarationError(d_.name, "key " + k.name + ": " + part + " cannot be a key component");
      k.components.push_back(c);
    }
    if (k.components.empty()) declarationError(d_.name, "key " + k.name + " has no components");
    while (!includeText.empty()) {
      std::size_t comma = includeText.find(',');
      std::string part = trimmed(includeText.substr(0, comma));
      includeText = comma == std::string_view::npos ? std::string_view() : includeText.substr(comma + 1);
      if (part.empty()) continue;
      const int field = d_.findField(part);
      if (field < 0) declarationError(d_.name, "key " + k.name + " includes an unknown field " + part);
      bool twice = std::find(k.included.begin(), k.included.end(), field) != k.included.end();
      for (const KeyComponent& c : k.components) twice = twice || c.field == field;
      if (twice) declarationError(d_.name, "key " + k.name + " names " + part + " twice");
      k.included.push_back(field);
    }
    while (!textText.empty()) {
      std::size_t comma = textText.find(',');
      std::string part = trimmed(textText.substr(0, comma));
      textText = comma == std::string_view::npos ? std::string_view() : textText.substr(comma + 1);
      if (part.empty()) continue;
      const int field = d_.findField(part);
      if (field < 0) declarationError(d_.name, "key " + k.name + " indexes the text of an unknown field " + part);
      const FieldDesc& f = d_.fields[static_cast<std::size_t>(field)];
      if (f.isArray() || (f.type != FieldType::String && f.type != FieldType::CString))
        declarationError(d_.name, "key " + k.name + ": TEXT(...) takes text fields only, not " + part);
      if (std::find(k.textFields.begin(), k.textFields.end(), field) != k.textFields.end())
        declarationError(d_.name, "key " + k.name + " names " + part + " twice in TEXT(...)");
      k.textFields.push_back(field);
    }
    if (k.unique && !k.included.empty())
      declarationError(d_.name, "unique key " + k.name + " cannot include fields");
    if (k.autoNumber) {
      const FieldDesc& last = d_.fields[static_cast<std::size_t>(k.components.back().field)];
      if (!last.isNumeric() || last.type == FieldType::Real)
        declarationError(d_.name, "auto-numbered key " + k.name + " must end in a whole-number field");
    }
    if (d_.findKey(k.name) >= 0) declarationError(d_.name, "key " + k.name + " is declared twice");
    if (d_.findField(k.name) >= 0) declarationError(d_.name, "key " + k.name + " has the name of a field");
    d_.keys.push_back(std::move(k));
  }
  if (keepingDeclared_) {
    TableKeeping& k = d_.keeping;
    k.declared = true;
    k.read = keeping_.read ? keeping_.read : "";
    k.write = keeping_.write ? keeping_.write : "";
    k.append = keeping_.append;
    k.kept = keepingFields(keeping_.kept, "kept");
    k.everyone = keepingFields(keeping_.everyone, "everyone");
    k.open = keepingFields(keeping_.open, "open");
    k.shown = keepingFields(keeping_.shown, "shown");
    k.fixed = keepingFields(keeping_.fixed, "fixed");
    auto keptAt = [&](int f) { return std::find(k.kept.begin(), k.kept.end(), f) != k.kept.end(); };
    for (int f : k.shown)
      if (!keptAt(f))
        declarationError(d_.name, "the keeping shows field " + d_.fields[static_cast<std::size_t>(f)].name + " it does not keep");
    if (!k.fixed.empty() && (k.read.empty() || k.write.empty()))
      declarationError(d_.name, "the keeping fixes fields without a right to change them and one to add rows");
    for (int f : k.fixed)
      if (keptAt(f) || std::find(k.everyone.begin(), k.everyone.end(), f) != k.everyone.end())
        declarationError(d_.name, "the keeping's field " + d_.fields[static_cast<std::size_t>(f)].name +
                                      " is fixed and kept or changed by everyone");
    if (!k.kept.empty() && k.read.empty()) declarationError(d_.name, "the keeping keeps fields without a right to read them");
    for (int f : k.everyone)
      if (std::find(k.kept.begin(), k.kept.end(), f) != k.kept.end())
        declarationError(d_.name, "the keeping's field " + d_.fields[static_cast<std::size_t>(f)].name +
                                      " is kept and changed by everyone");
    if (keeping_.writer && *keeping_.writer) {
      const std::vector<int> w = keepingFields(keeping_.writer, "writer");
      const FieldDesc& f = d_.fields[static_cast<std::size_t>(w.front())];
      if (w.size() != 1 || f.type != FieldType::String || f.isArray() || d_.isKeyField(w.front()))
        declarationError(d_.name, "the keeping's writer must be one text field that is no key's");
      k.writer = w.front();
    }
  }
  return std::move(d_);
}

}  // namespace db
