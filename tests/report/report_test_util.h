#pragma once
// Helpers shared by the report tests: a scratch folder and running command-line tools.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/fixtures/test_folder.h"

namespace reporttest {

class ScratchDir {
 public:
  ScratchDir() {
    static int n = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("cvn-report-test-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    testfx::RemoveTestFolder(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    testfx::RemoveTestFolder(path_);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs a command and returns what it printed on its standard output.
inline std::string run(const std::string& cmd, int* status = nullptr) {
  std::string out;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int st = ::pclose(p);
  if (status) *status = st;
  return out;
}

}  // namespace reporttest
