#include "platform/rt/ini.h"

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <sys/stat.h>
#include <unordered_map>

#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"

namespace rt {

namespace {

std::string_view trimView(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// Splits bytes into lines; LF or CRLF end a line, a last line without an ending counts too.
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t j = text.find('\n', i);
    if (j == std::string_view::npos) j = text.size();
    std::size_t e = j;
    if (e > i && text[e - 1] == '\r') --e;
    lines.emplace_back(text.substr(i, e - i));
    i = j + 1;
  }
  return lines;
}

// "[name]" -> true with name trimmed.
bool sectionHeader(std::string_view line, std::string_view& name) {
  std::string_view t = trimView(line);
  if (t.empty() || t[0] != '[') return false;
  std::size_t close = t.find(']');
  name = trimView(close == std::string_view::npos ? t.substr(1) : t.substr(1, close - 1));
  return true;
}

// "key=value" (not a comment) -> true with both trimmed.
bool keyLine(std::string_view line, std::string_view& key, std::string_view& value) {
  std::string_view t = trimView(line);
  if (t.empty() || t[0] == ';') return false;
  std::size_t eq = t.find('=');
  if (eq == std::string_view::npos) return false;
  key = trimView(t.substr(0, eq));
  value = trimView(t.substr(eq + 1));
  // A value wholly inside matching quotes loses them, as profile files do.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return !key.empty();
}

struct Section {
  std::string name;
  std::vector<std::string> keyOrder;
  std::unordered_map<std::string, std::string> values;   // upper-case key -> value
};

struct Parsed {
  std::vector<std::string> sectionOrder;
  std::unordered_map<std::string, Section> sections;     // upper-case name -> section
};

std::shared_ptr<const Parsed> parse(std::string_view text) {
  auto p = std::make_shared<Parsed>();
  Section* cur = nullptr;
  for (const std::string& line : splitLines(text)) {
    std::string_view name, key, value;
    if (sectionHeader(line, name)) {
      std::string u = upper(name);
      auto [it, fresh] = p->sections.try_emplace(u);
      if (fresh) {
        it->second.name.assign(name);
        p->sectionOrder.emplace_back(name);
      }
      cur = &it->second;   // a repeated section adds to the first one; its first keys win
    } else if (cur && keyLine(line, key, value)) {
      auto [it, fresh] = cur->values.try_emplace(upper(key), value);
      if (fresh) cur->keyOrder.emplace_back(key);
    }
  }
  return p;
}

struct Stamp {
  long long mtimeNs = -1, size = -1;
  unsigned long long inode = 0, device = 0;
  bool operator==(const Stamp&) const = default;
};

bool stampOf(const std::string& path, Stamp& s) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  s.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  s.size = static_cast<long long>(st.st_size);
  s.inode = static_cast<unsigned long long>(st.st_ino);
  s.device = static_cast<unsigned long long>(st.st_dev);
  return true;
}

struct CacheEntry {
  Stamp stamp;
  std::shared_ptr<const Parsed> parsed;
};

std::shared_mutex gCacheMutex;
std::unordered_map<std::string, CacheEntry> gCache;
std::mutex gWriteMutex;   // one writer at a time, process-wide

// The parsed file, from the cache when the file is unchanged; null when it is missing.
std::shared_ptr<const Parsed> load(const std::string& path) {
  Stamp st;
  if (!stampOf(path, st)) return nullptr;
  {
    std::shared_lock lock(gCacheMutex);
    auto it = gCache.find(path);
    if (it != gCache.end() && it->second.stamp == st) return it->second.parsed;
  }
  std::string text;
  const ErrorState saved = saveError();   // a read failure is "missing", not an error to report
  bool ok = readFile(path, text);
  restoreError(saved);
  if (!ok) return nullptr;
  auto parsed = parse(text);
  Stamp after;
  if (stampOf(path, after) && after == st) {   // only cache what matches the stamp
    std::unique_lock lock(gCacheMutex);
    gCache[path] = CacheEntry{st, parsed};
  }
  return parsed;
}

// Reads the file's lines for an edit (an absent file has none). False when it exists but cannot be read.
bool readLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return true;
  std::string text;
  if (!readFile(path, text)) return false;
  lines = splitLines(text);
  return true;
}

bool writeLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  std::size_t n = 0;
  for (const auto& l : lines) n += l.size() + 2;
  text.reserve(n);
  for (const auto& l : lines) {
    text += l;
    text += "\r\n";
  }
  const std::string folder = folderOf(path);
  if (!folder.empty() && !isFolder(folder) && !makeFolder(folder)) return false;
  if (!writeFileAtomic(path, text)) return false;
  Stamp st;
  if (stampOf(path, st)) {
    std::unique_lock lock(gCacheMutex);
    gCache[path] = CacheEntry{st, parse(text)};
  }
  return true;
}

bool sameName(std::string_view a, std::string_view b) {
  a = trimView(a);
  b = trimView(b);
  return a.size() == b.size() && equalNoCase(a, b);
}

// The line range of the first section named name: [header, end). False when there is none.
bool findSection(const std::vector<std::string>& lines, std::string_view name, std::size_t& header,
                 std::size_t& end) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view n;
    if (sectionHeader(lines[i], n) && sameName(n, name)) {
      header = i;
      end = i + 1;
      std::string_view dummy;
      while (end < lines.size() && !sectionHeader(lines[end], dummy)) ++end;
      return true;
    }
  }
  return false;
}

std::string oneLine(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

}  // namespace

std::string iniFilePath(std::string_view file) {
  std::string_view f = trimView(file);
  if (f.empty()) f = "WIN.INI";
  if (f.find_first_of("/\\") == std::string_view::npos && !(f.size() >= 2 && f[1] == ':'))
    return nativePath("C:\\Windows\\" + std::string(f));
  return nativePath(f);
}

std::string getIni(std::string_view section, std::string_view key, std::string_view def, std::string_view file) {
  auto parsed = load(iniFilePath(file));
  if (!parsed) return std::string(def);
  auto s = parsed->sections.find(upper(trimView(section)));
  if (s == parsed->sections.end()) return std::string(def);
  auto k = s->second.values.find(upper(trimView(key)));
  if (k == s->second.values.end()) return std::string(def);
  return k->second;
}

bool putIni(std::string_view section, std::string_view key, std::string_view value, std::string_view file) {
  const std::string_view sec = trimView(section), k = trimView(key);
  if (sec.empty() || k.empty() || k.find('=') != std::string_view::npos) {
    setFileError(87, "Invalid INI section or key name", file);
    return false;
  }
  const std::string path = iniFilePath(file);
  std::lock_guard lock(gWriteMutex);
  std::vector<std::string> lines;
  if (!readLines(path, lines)) return false;
  const std::string newLine = oneLine(k) + "=" + oneLine(value);
  std::size_t header, end;
  if (findSection(lines, sec, header, end)) {
    for (std::size_t i = header + 1; i < end; ++i) {
      std::string_view lk, lv;
      if (keyLine(lines[i], lk, lv) && sameName(lk, k)) {
        lines[i] = std::string(lk) + "=" + oneLine(value);   // replaced in place, the key as spelled in the file
        return writeLines(path, lines);
      }
    }
    // A new key goes after the section's last non-blank line.
    std::size_t at = end;
    while (at > header + 1 && trimView(lines[at - 1]).empty()) --at;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), newLine);
  } else {
    lines.push_back("[" + oneLine(sec) + "]");
    lines.push_back(newLine);
  }
  return writeLines(path, lines);
}

bool removeIniKey(std::string_view section, std::string_view key, std::string_view file) {
  const std::string path = iniFilePath(file);
  std::lock_guard lock(gWriteMutex);
  std::vector<std::string> lines;
  if (!readLines(path, lines)) return false;
  std::size_t header, end;
  if (!findSection(lines, trimView(section), header, end)) return true;
  for (std::size_t i = header + 1; i < end; ++i) {
    std::string_view lk, lv;
    if (keyLine(lines[i], lk, lv) && sameName(lk, key)) {
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
      return writeLines(path, lines);
    }
  }
  return true;
}

bool removeIniSection(std::string_view section, std::string_view file) {
  const std::string path = iniFilePath(file);
  std::lock_guard lock(gWriteMutex);
  std::vector<std::string> lines;
  if (!readLines(path, lines)) return false;
  std::size_t header, end;
  if (!findSection(lines, trimView(section), header, end)) return true;
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(header), lines.begin() + static_cast<std::ptrdiff_t>(end));
  return writeLines(path, lines);
}

std::vector<std::string> iniSections(std::string_view file) {
  auto parsed = load(iniFilePath(file));
  return parsed ? parsed->sectionOrder : std::vector<std::string>{};
}

std::vector<std::string> iniKeys(std::string_view section, std::string_view file) {
  auto parsed = load(iniFilePath(file));
  if (!parsed) return {};
  auto s = parsed->sections.find(upper(trimView(section)));
  return s == parsed->sections.end() ? std::vector<std::string>{} : s->second.keyOrder;
}

void clearIniCache() {
  std::unique_lock lock(gCacheMutex);
  gCache.clear();
}

}  // namespace rt
