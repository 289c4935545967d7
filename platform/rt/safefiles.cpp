#include "platform/rt/safefiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/rt/errors.h"
#include "platform/rt/files.h"

namespace rt {

namespace {

struct PrivateFolders {
  std::mutex mutex;
  pid_t owner = 0;                     // the process that made them (a forked child leaves them be)
  std::string base;                    // the temporary folder the current one was made in
  std::string current;                 // ends in "/"
  std::vector<std::string> made;       // removed at exit
};

// Never destroyed: the exit handler still needs it after other statics are gone.
PrivateFolders& privateFolders() {
  static PrivateFolders* p = new PrivateFolders;
  return *p;
}

void removePrivateFolders() {
  PrivateFolders& p = privateFolders();
  std::lock_guard lock(p.mutex);
  if (p.owner != ::getpid()) return;
  for (const std::string& f : p.made) {
    std::error_code ec;
    std::filesystem::remove_all(f, ec);   // links inside are removed, not followed
  }
  p.made.clear();
  p.current.clear();
}

// A folder this user owns, that nobody else may enter, and that is not a link.
bool isPrivateFolder(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 077) == 0;
}

std::string withSlash(std::string s) {
  if (!s.empty() && s.back() != '/') s += '/';
  return s;
}

}  // namespace

std::string privateTempFolder() {
  PrivateFolders& p = privateFolders();
  std::lock_guard lock(p.mutex);
  const std::string base = tempFolder();
  if (p.owner == ::getpid() && p.base == base && !p.current.empty() && isPrivateFolder(p.current))
    return p.current;
  std::string tmpl = base + "cvnpr-XXXXXX";
  if (!::mkdtemp(tmpl.data())) {   // mode 0700
    setFileErrorFromErrno(errno, base);
    return {};
  }
  if (p.owner != ::getpid()) {
    if (p.owner == 0) std::atexit(removePrivateFolders);
    p.owner = ::getpid();
    p.made.clear();
  }
  p.base = base;
  p.current = tmpl + "/";
  p.made.push_back(tmpl);
  return p.current;
}

int createTempFile(std::string& path, std::string_view prefix, std::string_view ext, std::string_view folder) {
  path.clear();
  std::string dir = folder.empty() ? privateTempFolder() : withSlash(std::string(folder));
  if (dir.empty()) return -1;
  std::string e = ext.empty() ? std::string(".tmp") : std::string(ext);
  if (e[0] != '.') e.insert(e.begin(), '.');
  std::string tmpl = dir + std::string(prefix) + "XXXXXX" + e;
  // O_CREAT|O_EXCL: an existing name, a link included, is never opened
  const int fd = ::mkostemps(tmpl.data(), static_cast<int>(e.size()), O_CLOEXEC);
  if (fd < 0) {
    setFileErrorFromErrno(errno, dir);
    return -1;
  }
  ::fchmod(fd, 0600);   // whatever the umask took away or left
  path = std::move(tmpl);
  return fd;
}

std::string makeTempFolder(std::string_view prefix, std::string_view folder) {
  std::string dir = folder.empty() ? privateTempFolder() : withSlash(std::string(folder));
  if (dir.empty()) return {};
  std::string tmpl = dir + std::string(prefix) + "XXXXXX";
  if (!::mkdtemp(tmpl.data())) {
    setFileErrorFromErrno(errno, dir);
    return {};
  }
  return tmpl;
}

bool createOwnerOnlyFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    const int e = errno;
    setFileErrorFromErrno(e, path);
    errno = e;   // callers tell an existing name (EEXIST) from other failures
    return false;
  }
  ::fchmod(fd, 0600);
  ::close(fd);
  return true;
}

namespace {

// Writes all of data to fd; 0 or the errno of the failure.
int writeAllTo(int fd, const char* q, std::size_t left) {
  while (left > 0) {
    const ssize_t w = ::write(fd, q, left);
    if (w < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    q += w;
    left -= static_cast<std::size_t>(w);
  }
  return 0;
}

// A new owner-only temporary file beside path that fill writes; renamed over path when all went well.
template <class Fill>
bool replaceOwnerOnly(const std::string& path, Fill fill) {
  const std::string folder = folderOf(path);
  std::string temp;
  const int fd = createTempFile(temp, "." + nameOf(path) + ".", ".tmp", folder.empty() ? "." : folder);
  if (fd < 0) return false;
  int err = fill(fd);
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    setFileErrorFromErrno(err, path);
    return false;
  }
  return true;
}

}  // namespace

bool writeOwnerOnlyFile(const std::string& path, std::string_view data) {
  return replaceOwnerOnly(path, [&](int fd) { return writeAllTo(fd, data.data(), data.size()); });
}

bool writeNewOwnerOnlyFile(const std::string& path, std::string_view data) {
  const std::string folder = folderOf(path);
  std::string temp;
  const int fd = createTempFile(temp, "." + nameOf(path) + ".", ".tmp", folder.empty() ? "." : folder);
  if (fd < 0) return false;
  int err = writeAllTo(fd, data.data(), data.size());
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
    err = errno;
    // a file system that cannot rename without replacing: a second link to the file, which fails
    // just the same when the name exists
    if (err == EINVAL || err == ENOSYS || err == ENOTSUP) err = ::link(temp.c_str(), path.c_str()) == 0 ? 0 : errno;
    if (err == 0) ::unlink(temp.c_str());
  }
  if (err != 0) {
    ::unlink(temp.c_str());
    setFileErrorFromErrno(err, path);
    errno = err;   // callers tell an existing name (EEXIST) from other failures
    return false;
  }
  return true;
}

bool copyOwnerOnlyFile(const std::string& from, const std::string& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) {
    setFileErrorFromErrno(errno, from);
    return false;
  }
  const bool ok = replaceOwnerOnly(to, [&](int out) {
    char buf[65536];
    while (true) {
      const ssize_t r = ::read(in, buf, sizeof buf);
      if (r < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (r == 0) return 0;
      if (const int e = writeAllTo(out, buf, static_cast<std::size_t>(r))) return e;
    }
  });
  ::close(in);
  return ok;
}

bool makeOwnerOnlyFolder(const std::string& folder) {
  if (folder.empty()) return true;
  std::string path = folder;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    setFileErrorFromErrno(ENOTDIR, folder);
    return false;
  }
  const std::string parent = folderOf(path);
  if (!parent.empty() && parent != path && !makeOwnerOnlyFolder(parent)) return false;
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    setFileErrorFromErrno(errno, folder);
    return false;
  }
  if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    setFileErrorFromErrno(ENOTDIR, folder);
    return false;
  }
  return true;
}

bool prepareOwnerOnlyFile(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      setFileErrorFromErrno(EISDIR, path);
      return false;
    }
    if (::unlink(path.c_str()) != 0) {
      setFileErrorFromErrno(errno, path);
      return false;
    }
  }
  return createOwnerOnlyFile(path);
}

bool ensureOwnFolder(const std::string& folder, std::string& why) {
  struct stat st;
  if (::lstat(folder.c_str(), &st) != 0) {
    const std::string parent = folderOf(folder);
    if (!parent.empty()) makeOwnerOnlyFolder(parent);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      why = "The folder " + folder + " cannot be made (" + std::string(std::strerror(errno)) + ")";
      return false;
    }
    if (::lstat(folder.c_str(), &st) != 0) {
      why = "The folder " + folder + " cannot be made";
      return false;
    }
  }
  if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode)) {
    why = "The folder " + folder + " is not a folder of its own (a link or a file)";
    return false;
  }
  if (st.st_uid != ::geteuid()) {
    why = "The folder " + folder + " belongs to another user";
    return false;
  }
  return true;
}

ScratchFile::~ScratchFile() {
  if (fd_ >= 0) ::close(fd_);
}

long long ScratchFile::append(std::string_view bytes) {
  if (fd_ < 0) {
    std::string path;
    fd_ = createTempFile(path, "cvn-scratch-", ".tmp");
    if (fd_ < 0) return -1;
    ::unlink(path.c_str());
    end_ = 0;
  }
  const long long at = end_;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(at + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      setFileErrorFromErrno(n < 0 ? errno : ENOSPC, "scratch file");
      return -1;   // end_ unchanged: what was written past it counts for nothing
    }
    done += static_cast<std::size_t>(n);
  }
  end_ += static_cast<long long>(bytes.size());
  return at;
}

bool ScratchFile::read(long long at, std::size_t size, char* out) const {
  if (fd_ < 0 || at < 0 || at + static_cast<long long>(size) > end_) return false;
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd_, out + done, size - done, static_cast<off_t>(at + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      setFileErrorFromErrno(n < 0 ? errno : EIO, "scratch file");
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void ScratchFile::clear() {
  if (fd_ >= 0 && ::ftruncate(fd_, 0) != 0) {
    // the space stays taken until the file closes; what it held counts for nothing either way
  }
  end_ = 0;
}

}  // namespace rt
