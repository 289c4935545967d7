// The registry: named values under keys, as the Windows registry holds them (a root, a key path such
// as "Software\Corvane\Fonts", value names, typed data). Procedures go through rt::registry(); the
// process starts with a store kept in a file under the user's configuration folder
// ($XDG_CONFIG_HOME/cvnpr/registry, else $HOME/.config/cvnpr/registry), and tests install a
// MemoryRegistry. Key paths and value names match without regard to letter case; a trailing "\" of a
// path is ignored.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace rt {

namespace reg {
// Value types (the Windows type numbers).
inline constexpr long None = 0, Sz = 1, ExpandSz = 2, Binary = 3, Dword = 4, DwordBigEndian = 5, Link = 6,
                      MultiSz = 7;
// Roots.
inline constexpr unsigned long ClassesRoot = 0x80000000UL, CurrentUser = 0x80000001UL,
                               LocalMachine = 0x80000002UL, Users = 0x80000003UL;
// Result codes (the Windows codes): 0 success, 2 not found, 5 access denied, 87 invalid parameter.
inline constexpr long Success = 0, NotFound = 2, AccessDenied = 5, InvalidParameter = 87;
}  // namespace reg

struct RegistryValue {
  long type = reg::None;
  std::string data;   // the raw bytes as written
};

class Registry {
 public:
  virtual ~Registry() = default;
  // Opens a key for reading: reg::Success, or reg::NotFound when the key does not exist.
  virtual long openKey(unsigned long root, std::string_view path) = 0;
  // Creates a key (and its parents) or opens it when it exists.
  virtual long createKey(unsigned long root, std::string_view path) = 0;
  // Reads one value of an existing key: reg::Success, or reg::NotFound.
  virtual long queryValue(unsigned long root, std::string_view path, std::string_view name, RegistryValue& out) = 0;
  // Writes one value of an existing key (created before): reg::Success or a failure code.
  virtual long setValue(unsigned long root, std::string_view path, std::string_view name, const RegistryValue& v) = 0;
};

// Keys and values in memory (thread-safe).
class MemoryRegistry : public Registry {
 public:
  long openKey(unsigned long root, std::string_view path) override;
  long createKey(unsigned long root, std::string_view path) override;
  long queryValue(unsigned long root, std::string_view path, std::string_view name, RegistryValue& out) override;
  long setValue(unsigned long root, std::string_view path, std::string_view name, const RegistryValue& v) override;

 protected:
  struct Key {
    std::map<std::string, RegistryValue> values;   // by lower-case name
  };
  static std::string keyName(unsigned long root, std::string_view path);   // "80000001\software\x"
  std::mutex m_;
  std::map<std::string, Key> keys_;
  virtual long save() { return reg::Success; }   // called with m_ held after each change
};

// Keys and values kept in one file, read when the store is made and written (whole, atomically) after
// each change. A file that cannot be written makes setValue and createKey answer reg::AccessDenied.
class FileRegistry : public MemoryRegistry {
 public:
  explicit FileRegistry(std::string file);
  const std::string& file() const { return file_; }

 protected:
  long save() override;

 private:
  std::string file_;
  void load();
};

// The default file of the process's registry.
std::string defaultRegistryFile();
Registry& registry();
// Installs a registry (nullptr = the file-backed default) and answers the previous one.
Registry* setRegistry(Registry* r);

}  // namespace rt
