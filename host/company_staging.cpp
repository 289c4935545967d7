// A company made beside its folder and moved in at the end: see company_staging.h.
#include "host/company_staging.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/data/globals.h"
#include "platform/db/backend.h"
#include "platform/rt/errors.h"
#include "platform/rt/safefiles.h"

namespace host {
namespace {

namespace fs = std::filesystem;

std::function<void(const std::string&)>& stagingStepHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}
void stagingStep(const std::string& step) {
  if (stagingStepHook()) stagingStepHook()(step);
}

// The list of what a making began to move into a folder that was there (one name a line, the company
// file last), kept in the staging folder until every move is done.
constexpr const char* kStagingMoves = ".moving";

// What a killed program left beside `target` in `staging` (its lock free): nothing of it stays. When it
// had begun moving the company into the folder that was there, what it moved goes again unless the
// company file went too: the company file moves last, so with it the whole company is in.
void stagingCleared(const std::string& target, const std::string& staging) {
  std::error_code ec;
  std::ifstream moves(fs::path(staging) / kStagingMoves);
  std::vector<std::string> names;
  for (std::string name; std::getline(moves, name);)
    if (!name.empty() && name.find('/') == std::string::npos && name != "." && name != "..") names.push_back(name);
  const bool companyIn = !names.empty() && names.back() == "company.db" && !fs::exists(fs::path(staging) / "company.db", ec) &&
                         fs::exists(fs::path(target) / "company.db", ec);
  if (!companyIn)
    for (const std::string& name : names)
      if (!fs::exists(fs::path(staging) / name, ec) && fs::exists(fs::path(target) / name, ec))
        fs::remove_all(fs::path(target) / name, ec);   // moved there by the killed program
  fs::remove_all(staging, ec);
}

// Makes the staging folder (owner-only) and locks it for this program; false with `error`. A folder
// left there whose lock nobody holds is a killed program's: cleared and made again.
bool stagingMade(const std::string& target, const std::string& staging, int& fd, std::string& error) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (::mkdir(staging.c_str(), 0700) == 0) {
      fd = ::open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
      error = "The folder \"" + staging + "\" cannot be used to make the company: " + std::strerror(errno);
      if (fd >= 0) ::close(fd);
      fd = -1;
      return false;
    }
    if (errno != EEXIST) {
      error = "The folder \"" + staging + "\" cannot be made: " + std::strerror(errno);
      return false;
    }
    const int old = ::open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (old >= 0 && ::flock(old, LOCK_EX | LOCK_NB) != 0) {
      ::close(old);
      error = "Another program is making a company in this folder now (in \"" + staging +
              "\"): nothing was made. Try again once it has finished.";
      return false;
    }
    stagingCleared(target, staging);
    if (old >= 0) ::close(old);
  }
  error = "The folder \"" + staging + "\" cannot be made";
  return false;
}

// The staging folder takes the place of the empty folder that was there in one rename, keeping that
// folder's permissions (and its group, where this user may give it): false when it cannot (the folder
// is not empty now, or the system refuses), and nothing was moved.
bool stagingReplacesEmptyFolder(const std::string& staging, const std::string& target) {
  std::error_code ec;
  struct stat was {};
  if (::lstat(target.c_str(), &was) != 0 || !S_ISDIR(was.st_mode) || !fs::is_empty(target, ec)) return false;
  struct stat made {};
  if (::stat(staging.c_str(), &made) == 0 && made.st_gid != was.st_gid &&
      ::chown(staging.c_str(), static_cast<uid_t>(-1), was.st_gid) != 0) {
    // a group this user is not in: the company stays the owner's only
  }
  if (::chmod(staging.c_str(), was.st_mode & 07777) != 0) return false;
  stagingStep("moving");
  if (::rename(staging.c_str(), target.c_str()) == 0) return true;
  ::chmod(staging.c_str(), 0700);
  return false;
}

}  // namespace

bool CompanyStaging::prepare(const std::string& target, std::string& error) {
  abandon();
  target_ = target;
  std::error_code ec;
  if (fs::exists(fs::path(target) / "company.db", ec) || fs::exists(fs::path(target) / db::kServerFileName, ec))
    return true;   // made in place: a company is there already, or its server's transaction keeps it whole
  // (a folder at the program's limit is made in place: the staging folder's name would be too long)
  if (target.size() + 2 > data::kCompanyFolderCap) return true;
  staging_ = target + ".~";
  // the folders above the company's, as making the company there would make them (the owner's only)
  if (const std::string parent = fs::path(target).parent_path().string(); !rt::makeOwnerOnlyFolder(parent)) {
    error = "The folder \"" + parent + "\" cannot be made: " + rt::fileError();
    return false;
  }
  if (!stagingMade(target_, staging_, lockFd_, error)) return false;
  staged_ = true;
  return true;
}

bool CompanyStaging::finish(std::string& error) {
  if (!staged_) return true;
  std::error_code ec;
  bool ok = true;
  if (!fs::exists(target_, ec)) {
    // the whole folder at once (a folder another program made empty meanwhile is replaced)
    stagingStep("moving");
    if (::rename(staging_.c_str(), target_.c_str()) != 0) {
      ok = false;
      error = "The company cannot be moved into \"" + target_ + "\": " + std::strerror(errno);
    }
  } else if (!stagingReplacesEmptyFolder(staging_, target_)) {
    // Into a folder that holds other things: what was made beside the company file first, the
    // company file last (the folder holds a company only once all of it is in). The moves are listed
    // first, so that a program killed on the way leaves what the next making or opening of the folder
    // takes away again (stagingCleared).
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(staging_, ec)) {
      const std::string name = e.path().filename().string();
      if (name == "company.db" || name == kStagingMoves) continue;
      if (!fs::exists(fs::path(target_) / name, ec)) names.push_back(name);   // what was there stays as it was
    }
    names.push_back("company.db");
    if (fs::exists(fs::path(target_) / "company.db", ec)) {
      ok = false;
      error = "A company was made in \"" + target_ + "\" by another program meanwhile: nothing was moved there";
    }
    if (ok) {
      std::string list;
      for (const std::string& n : names) list += n + "\n";
      if (!rt::writeOwnerOnlyFile((fs::path(staging_) / kStagingMoves).string(), list)) {
        ok = false;
        error = "The company cannot be moved into \"" + target_ + "\": " + rt::fileError();
      }
      stagingStep("listed");
    }
    for (std::size_t i = 0; ok && i < names.size(); ++i) {
      const fs::path from = fs::path(staging_) / names[i], to = fs::path(target_) / names[i];
      stagingStep("moving " + names[i]);
      if (::rename(from.c_str(), to.c_str()) != 0) {
        ok = false;
        error = "The company cannot be moved into \"" + target_ + "\": " + std::strerror(errno);
        // what was moved goes again: the folder stays as it was
        for (std::size_t j = 0; j < i; ++j) fs::remove_all(fs::path(target_) / names[j], ec);
      }
    }
  }
  if (ok) stagingStep("moved");
  if (ok && fs::exists(staging_, ec)) fs::remove_all(staging_, ec);
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
  if (!ok) abandon();
  staged_ = false;
  return ok;
}

void CompanyStaging::setStepHook(std::function<void(const std::string& step)> hook) { stagingStepHook() = std::move(hook); }

bool CompanyStaging::clearLeftBeside(const std::string& target) {
  const std::string staging = target + ".~";
  const int fd = ::open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // one another program is making in now is left to it
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  if (free) stagingCleared(target, staging);
  ::close(fd);
  return free;
}

void CompanyStaging::abandon() {
  if (staged_) {
    std::error_code ec;
    fs::remove_all(staging_, ec);
  }
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
  staged_ = false;
}

}  // namespace host
