#include "platform/rt/registry.h"

#include <atomic>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "platform/rt/files.h"
#include "platform/rt/service_slot.h"

namespace rt {

namespace {

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out.empty() ? "-" : out;
}

bool unhex(std::string_view text, std::string& out) {
  out.clear();
  if (text == "-") return true;
  if (text.size() % 2) return false;
  auto val = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < text.size(); i += 2) {
    int hi = val(text[i]), lo = val(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
  }
  return true;
}

}  // namespace

std::string MemoryRegistry::keyName(unsigned long root, std::string_view path) {
  std::string p = lowerAscii(path);
  for (char& c : p)
    if (c == '/') c = '\\';
  while (!p.empty() && p.back() == '\\') p.pop_back();
  while (!p.empty() && p.front() == '\\') p.erase(p.begin());
  std::ostringstream os;
  os << std::hex << root;
  return os.str() + "\\" + p;
}

long MemoryRegistry::openKey(unsigned long root, std::string_view path) {
  std::lock_guard lock(m_);
  return keys_.count(keyName(root, path)) ? reg::Success : reg::NotFound;
}

long MemoryRegistry::createKey(unsigned long root, std::string_view path) {
  std::lock_guard lock(m_);
  const std::string name = keyName(root, path);
  if (keys_.count(name)) return reg::Success;
  // the key and every parent under the root
  for (std::size_t pos = name.find('\\'); pos != std::string::npos; pos = name.find('\\', pos + 1))
    keys_.try_emplace(name.substr(0, pos));
  keys_.try_emplace(name);
  long rc = save();
  if (rc != reg::Success) keys_.erase(name);
  return rc;
}

long MemoryRegistry::queryValue(unsigned long root, std::string_view path, std::string_view name, RegistryValue& out) {
  std::lock_guard lock(m_);
  auto k = keys_.find(keyName(root, path));
  if (k == keys_.end()) return reg::NotFound;
  auto v = k->second.values.find(lowerAscii(name));
  if (v == k->second.values.end()) return reg::NotFound;
  out = v->second;
  return reg::Success;
}

long MemoryRegistry::setValue(unsigned long root, std::string_view path, std::string_view name, const RegistryValue& v) {
  std::lock_guard lock(m_);
  auto k = keys_.find(keyName(root, path));
  if (k == keys_.end()) return reg::NotFound;
  const std::string n = lowerAscii(name);
  auto old = k->second.values.find(n);
  std::optional<RegistryValue> previous;
  if (old != k->second.values.end()) previous = old->second;
  k->second.values[n] = v;
  long rc = save();
  if (rc != reg::Success) {
    if (previous) k->second.values[n] = *previous;
    else k->second.values.erase(n);
  }
  return rc;
}

FileRegistry::FileRegistry(std::string file) : file_(std::move(file)) { load(); }

void FileRegistry::load() {
  std::string text;
  if (!readFile(file_, text)) return;
  std::istringstream in(text);
  std::string line, current;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string tag;
    ls >> tag;
    if (tag == "K") {
      std::string h, name;
      ls >> h;
      if (unhex(h, name)) {
        current = name;
        keys_.try_emplace(current);
      }
    } else if (tag == "V" && !current.empty()) {
      std::string hn, hd, name, data;
      long type = 0;
      ls >> hn >> type >> hd;
      if (ls && unhex(hn, name) && unhex(hd, data)) keys_[current].values[name] = RegistryValue{type, data};
    }
  }
}

long FileRegistry::save() {
  std::string out = "# cvnpr registry\n";
  for (const auto& [key, k] : keys_) {
    out += "K " + hex(key) + "\n";
    for (const auto& [name, v] : k.values) out += "V " + hex(name) + " " + std::to_string(v.type) + " " + hex(v.data) + "\n";
  }
  const std::string folder = folderOf(file_);
  if (!folder.empty()) makeFolder(folder);
  return writeFileAtomic(file_, out) ? reg::Success : reg::AccessDenied;
}

std::string defaultRegistryFile() {
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::string(x) + "/cvnpr/registry";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.config/cvnpr/registry";
  return tempFolder() + "cvnpr-registry";
}

namespace {
Registry& fileRegistry() {
  static FileRegistry instance(defaultRegistryFile());
  return instance;
}
ServiceSlot<Registry> gRegistry(fileRegistry);
}  // namespace

Registry& registry() { return *gRegistry.get(); }

Registry* setRegistry(Registry* r) { return gRegistry.set(r); }

}  // namespace rt
