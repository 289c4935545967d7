// Shared pieces of the host tests: a temporary folder that also holds the user's INI and
// application-data folders, so no test writes below $HOME.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/app.h"
#include "host/options.h"
#include "platform/rt/files.h"
#include "tests/fixtures/test_folder.h"

namespace hosttest {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = rt::tempFolder() + "cvn-host-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    // Without its folder a test would work in the root folder (and one that clears its folder's
    // parent would clear the machine): the test program stops instead.
    if (!::mkdtemp(buf.data())) {
      std::fprintf(stderr, "cannot make a temporary folder %s: %s\n", pattern.c_str(), std::strerror(errno));
      std::abort();
    }
    path_ = buf.data();
    ::setenv("CVN_INI_PATH", (path_ + "/ini").c_str(), 1);
    ::setenv("CVN_APPDATA_PATH", (path_ + "/appdata").c_str(), 1);
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) testfx::RemoveTestFolder(path_);
    ::unsetenv("CVN_INI_PATH");
    ::unsetenv("CVN_APPDATA_PATH");
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// One run of the whole program in this process, as from a shell: its exit code and what it wrote.
struct HostRun {
  int rc = 0;
  std::string out, err;
};
inline HostRun runHost(std::vector<std::string> args) {
  args.insert(args.begin(), "cvnhost");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::ostringstream out, err;
  const int rc = host::runHost(static_cast<int>(args.size()), argv.data(), out, err);
  return {rc, out.str(), err.str()};
}

// Options as the command line would give them (the program name is added).
inline host::Options options(std::vector<std::string> args) {
  args.insert(args.begin(), "cvnhost");
  return host::parseOptions(args);
}

}  // namespace hosttest
