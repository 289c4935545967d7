// Shared pieces of the host tests: a temporary folder that also holds the user's INI and
// application-data folders, so no test writes below $HOME.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/app.h"
#include "host/options.h"
#include "host/passwords.h"
#include "host/signon.h"
#include "platform/rt/files.h"
#include "tests/fixtures/test_folder.h"

namespace hosttest {

// The host's tests hash passwords at the least cost and wait two seconds, not thirty, after three
// wrong ones.
inline const bool kSignOnTestSettings = [] {
  host::useLeastPasswordCostForTests();
  host::setWrongPasswordWaitForTests(2);
  return true;
}();

// The password every test user signs on with where a test gives none of its own, and a file only
// this user may read that holds it (made once for the test program in its temporary folder, removed
// when it ends).
inline constexpr const char* kTestPassword = "Test-password-9";
class TestPasswordFile {
 public:
  TestPasswordFile() {
    std::string pattern = rt::tempFolder() + "cvn-password-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const int fd = ::mkstemp(buf.data());   // made readable by its owner alone
    if (fd < 0) {
      std::fprintf(stderr, "cannot make the test password file %s: %s\n", pattern.c_str(), std::strerror(errno));
      std::abort();
    }
    const std::string line = std::string(kTestPassword) + "\n";
    if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::abort();
    ::close(fd);
    path_ = buf.data();
  }
  ~TestPasswordFile() { ::unlink(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
inline const std::string& testPasswordFile() {
  static const TestPasswordFile file;
  return file.path();
}
// The arguments that give the test password, as a script gives it: the user's own and a password
// being chosen (both the test password), put first after the program's name. Added by runHost below
// unless the test names a password file itself; options below sets them the same way.
inline void addTestPasswordFiles(std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (a == "--password-file" || a == "--new-password-file") return;
  args.insert(args.begin() + 1, {"--password-file", testPasswordFile(), "--new-password-file", testPasswordFile()});
}

// The ordinary user a test run as root becomes where the superuser would pass every check of the
// files' permissions ("nobody").
inline constexpr unsigned kOtherUser = 65534;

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
    setUserFolders();
  }
  // A folder the other user reaches whatever the caller's TMPDIR (run as root: becomeOtherUser below),
  // with a temporary folder of his own in it. Outside TMPDIR (in /tmp, when TMPDIR is closed to him)
  // nothing removes what a test leaves, and a death test's child, which runs the test afresh and ends
  // without removing anything, makes its folder inside its parent's (named to it in the environment).
  struct ForOtherUser {};
  explicit TempFolder(ForOtherUser) {
    const char* parent = std::getenv("CVN_TEST_PARENT_FOLDER");
    if (parent && *parent) {
      std::string pattern = std::string(parent) + "/child-XXXXXX";
      if (!::mkdtemp(pattern.data())) {
        std::fprintf(stderr, "cannot make a temporary folder %s: %s\n", pattern.c_str(), std::strerror(errno));
        std::abort();
      }
      path_ = pattern;
    } else {
      path_ = ::geteuid() == 0 ? testfx::MakeTestFolderFor("cvn-host", kOtherUser, kOtherUser)
                               : testfx::MakeTestFolder("cvn-host");
    }
    ::setenv("CVN_TEST_PARENT_FOLDER", path_.c_str(), 1);
    ::chmod(path_.c_str(), 0755);
    const std::string own = otherUserTemp();
    if (::mkdir(own.c_str(), 0700) != 0 || (::geteuid() == 0 && ::chown(own.c_str(), kOtherUser, kOtherUser) != 0)) {
      std::fprintf(stderr, "cannot make the other user's folder %s: %s\n", own.c_str(), std::strerror(errno));
      std::abort();
    }
    setUserFolders();
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) testfx::RemoveTestFolder(path_, path_);
    if (const char* parent = std::getenv("CVN_TEST_PARENT_FOLDER"); parent && path_ == parent) ::unsetenv("CVN_TEST_PARENT_FOLDER");
    ::unsetenv("CVN_INI_PATH");
    ::unsetenv("CVN_APPDATA_PATH");
  }
  // The other user's temporary folder (TempFolder(ForOtherUser)).
  std::string otherUserTemp() const { return path_ + "/own-tmp"; }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  void setUserFolders() {
    ::setenv("CVN_INI_PATH", (path_ + "/ini").c_str(), 1);
    ::setenv("CVN_APPDATA_PATH", (path_ + "/appdata").c_str(), 1);
  }
  std::string path_;
};

// In a child process of a test: run as root, becomes the other user (the superuser may write
// anything), his temporary files (the test password file, the program's own) in his folder of `tmp`;
// false when that cannot be. Another caller stays himself.
inline bool becomeOtherUser(const TempFolder& tmp) {
  if (::geteuid() != 0) return true;
  if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) return false;
  return ::setenv("TMPDIR", tmp.otherUserTemp().c_str(), 1) == 0;
}

// One run of the whole program in this process, as from a shell: its exit code and what it wrote;
// `runHost` adds the test password files, `runHostAsGiven` runs the arguments as they are.
struct HostRun {
  int rc = 0;
  std::string out, err;
};
inline HostRun runHostAsGiven(std::vector<std::string> args) {
  args.insert(args.begin(), "cvnhost");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::ostringstream out, err;
  const int rc = host::runHost(static_cast<int>(args.size()), argv.data(), out, err);
  return {rc, out.str(), err.str()};
}
inline HostRun runHost(std::vector<std::string> args) {
  args.insert(args.begin(), "cvnhost");
  addTestPasswordFiles(args);
  args.erase(args.begin());
  return runHostAsGiven(std::move(args));
}

// Options as the command line would give them (the program name is added), with the test password files.
inline host::Options options(std::vector<std::string> args) {
  args.insert(args.begin(), "cvnhost");
  host::Options o = host::parseOptions(args);
  if (o.passwordFile.empty() && o.newPasswordFile.empty()) o.passwordFile = o.newPasswordFile = testPasswordFile();
  return o;
}

}  // namespace hosttest
