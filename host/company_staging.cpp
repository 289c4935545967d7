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
#include <system_error>
#include <vector>

#include "platform/data/globals.h"
#include "platform/db/backend.h"
#include "platform/rt/errors.h"
#include "platform/rt/safefiles.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// Makes the staging folder (owner-only) and locks it for this program; false with `error`. A folder
// left there whose lock nobody holds is a killed program's: removed and made again.
bool stagingMade(const std::string& staging, int& fd, std::string& error) {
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
    std::error_code ec;
    fs::remove_all(staging, ec);   // a killed program's: nothing of it is a company
    if (old >= 0) ::close(old);
  }
  error = "The folder \"" + staging + "\" cannot be made";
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
  if (!stagingMade(staging_, lockFd_, error)) return false;
  staged_ = true;
  return true;
}

bool CompanyStaging::finish(std::string& error) {
  if (!staged_) return true;
  std::error_code ec;
  bool ok = true;
  if (!fs::exists(target_, ec)) {
    // the whole folder at once (a folder another program made empty meanwhile is replaced)
    if (::rename(staging_.c_str(), target_.c_str()) != 0) {
      ok = false;
      error = "The company cannot be moved into \"" + target_ + "\": " + std::strerror(errno);
    }
  } else {
    // into the folder that was there: the company file first (whole from that moment), then what was
    // made beside it
    std::vector<fs::path> items{fs::path(staging_) / "company.db"};
    for (const fs::directory_entry& e : fs::directory_iterator(staging_, ec))
      if (e.path().filename() != "company.db") items.push_back(e.path());
    for (const fs::path& item : items) {
      const fs::path to = fs::path(target_) / item.filename();
      if (fs::exists(to, ec)) {
        if (item.filename() == "company.db") {
          ok = false;
          error = "A company was made in \"" + target_ + "\" by another program meanwhile: nothing was moved there";
          break;
        }
        continue;   // what was there before stays as it was
      }
      if (::rename(item.c_str(), to.c_str()) != 0) {
        ok = false;
        error = "The company cannot be moved into \"" + target_ + "\": " + std::strerror(errno);
        break;
      }
    }
  }
  if (ok && fs::exists(staging_, ec)) fs::remove_all(staging_, ec);
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
  if (!ok) abandon();
  staged_ = false;
  return ok;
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
