#include "platform/rt/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/strings.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

std::mutex gRootMutex;
std::string gRoot;   // empty: the default

std::string defaultRoot() {
  if (const char* env = std::getenv("CVN_DRIVE_ROOT"); env && *env) return env;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/.cvnpr";
}

bool hasDrive(std::string_view p) {
  return p.size() >= 2 && p[1] == ':' &&
         ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
}

bool pathExists(const std::string& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0;
}

// The entry of folder whose name equals name without regard to letter case, or "".
std::string findNoCase(const std::string& folder, const std::string& name) {
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return {};
  std::string found;
  while (dirent* e = ::readdir(d)) {
    std::string_view n(e->d_name);
    if (n.size() == name.size() && startsWithNoCase(n, name)) {
      found.assign(n);
      break;
    }
  }
  ::closedir(d);
  return found;
}

// Resolves the parts of p that do not exist as written by a case-insensitive look in their folder.
std::string matchCase(const std::string& p) {
  if (p.empty() || pathExists(p)) return p;
  std::string cur;
  std::size_t i = 0;
  if (p[0] == '/') {
    cur = "/";
    i = 1;
  }
  bool missing = false;
  while (i <= p.size()) {
    std::size_t j = p.find('/', i);
    if (j == std::string::npos) j = p.size();
    std::string part = p.substr(i, j - i);
    if (!part.empty()) {
      std::string candidate = cur.empty() || cur.back() == '/' ? cur + part : cur + "/" + part;
      if (!missing && part != "." && part != ".." && !pathExists(candidate)) {
        std::string real = findNoCase(cur, part);
        if (!real.empty()) {
          candidate = cur.empty() || cur.back() == '/' ? cur + real : cur + "/" + real;
        } else {
          missing = true;   // nothing further down can exist
        }
      }
      cur = std::move(candidate);
    }
    if (j == p.size()) break;
    i = j + 1;
  }
  if (!p.empty() && p.back() == '/' && (cur.empty() || cur.back() != '/')) cur += '/';
  return cur;
}

bool fail(int e, std::string_view path) {
  setFileErrorFromErrno(e, path);
  return false;
}

bool fail(const std::error_code& ec, std::string_view path) {
  setFileError(windowsCodeForErrno(ec.value()), ec.message(), path);
  return false;
}

void stampOf(const struct stat& st, long& d, long& t) {
  std::tm tm{};
  time_t secs = st.st_mtim.tv_sec;
  ::localtime_r(&secs, &tm);
  d = date(tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
  t = makeTime(tm.tm_hour, tm.tm_min, tm.tm_sec > 59 ? 59 : tm.tm_sec,
               static_cast<int>(st.st_mtim.tv_nsec / 10000000));
}

}  // namespace

void setDriveRoot(std::string_view folder) {
  std::lock_guard lock(gRootMutex);
  gRoot.assign(folder);
  while (gRoot.size() > 1 && gRoot.back() == '/') gRoot.pop_back();
}

std::string driveRoot() {
  std::lock_guard lock(gRootMutex);
  return gRoot.empty() ? defaultRoot() : gRoot;
}

std::string nativePath(std::string_view in) {
  if (in.empty()) return {};
  const bool windows = in.find('\\') != std::string_view::npos || hasDrive(in);
  std::string s(in);
  for (char& c : s)
    if (c == '\\') c = '/';
  std::string out;
  if (hasDrive(s)) {
    std::string rest = s.substr(2);
    if (rest.empty() || rest[0] != '/') rest.insert(rest.begin(), '/');
    out = driveRoot() + "/drive_" + lowerChar(s[0]) + rest;
  } else if (s.size() > 2 && s[0] == '/' && s[1] == '/') {
    out = driveRoot() + "/unc/" + s.substr(2);   // \\server\share\...
  } else {
    out = std::move(s);
  }
  // Collapse doubled separators.
  std::string clean;
  clean.reserve(out.size());
  for (char c : out)
    if (!(c == '/' && !clean.empty() && clean.back() == '/')) clean += c;
  return windows ? matchCase(clean) : clean;
}

bool fileExists(std::string_view path) {
  struct stat st;
  return ::stat(nativePath(path).c_str(), &st) == 0;
}

bool isFolder(std::string_view path) {
  struct stat st;
  return ::stat(nativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool removeFile(std::string_view path) {
  const std::string p = nativePath(path);
  if (::unlink(p.c_str()) != 0) return fail(errno, path);
  return true;
}

int removeMatching(std::string_view pattern) {
  int n = 0;
  const std::string p = nativePath(pattern);
  const std::string folder = folderOf(p);
  for (const DirEntry& e : listFolder(pattern)) {
    if (e.folder) continue;
    const std::string full = (folder.empty() ? std::string() : folder + "/") + e.name;
    if (::unlink(full.c_str()) == 0)
      ++n;
    else
      fail(errno, full);
  }
  return n;
}

// The copy is written to a new file beside the target with the system's own calls, so that a write
// the disk refuses keeps its reason ("No space left on device", "File too large"), and replaces the
// target by a rename only when complete: a failed copy leaves the target as it was and no part of
// itself.
bool copyFile(std::string_view from, std::string_view to) {
  const std::string src = nativePath(from), dst = nativePath(to);
  const int in = ::open(src.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return fail(errno, from);
  struct stat st;
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int e = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(in);
    return fail(e, from);
  }
  const std::string folder = folderOf(dst);
  std::string temp = (folder.empty() ? std::string(".") : folder) + "/." + nameOf(dst) + ".XXXXXX";
  const int out = ::mkostemp(temp.data(), O_CLOEXEC);
  if (out < 0) {
    const int e = errno;
    ::close(in);
    return fail(e, to);
  }
  int e = 0;
  char buf[65536];
  for (;;) {
    const ssize_t r = ::read(in, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      e = errno;
      break;
    }
    if (r == 0) break;
    for (ssize_t done = 0; done < r && e == 0;) {
      const ssize_t w = ::write(out, buf + done, static_cast<std::size_t>(r - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) e = w < 0 ? errno : ENOSPC;
      else done += w;
    }
    if (e) break;
  }
  ::close(in);
  if (e == 0 && ::fchmod(out, st.st_mode & 07777) != 0) e = errno;
  if (::close(out) != 0 && e == 0) e = errno;
  if (e == 0 && ::rename(temp.c_str(), dst.c_str()) != 0) e = errno;
  if (e != 0) {
    ::unlink(temp.c_str());
    return fail(e, to);
  }
  return true;
}

bool renameFile(std::string_view from, std::string_view to) {
  const std::string src = nativePath(from), dst = nativePath(to);
  if (::rename(src.c_str(), dst.c_str()) == 0) return true;
  if (errno != EXDEV) return fail(errno, from);
  // Another file system: a copy beside the target replaces it by a rename (a link at the target is
  // replaced, never written through), then takes the original's mode.
  struct stat st;
  if (::stat(src.c_str(), &st) != 0) return fail(errno, from);
  if (!copyOwnerOnlyFile(src, dst)) return false;
  ::chmod(dst.c_str(), st.st_mode & 07777);
  if (::unlink(src.c_str()) != 0) return fail(errno, from);
  return true;
}

bool makeFolder(std::string_view path) {
  // What is made is its owner's only, whatever the umask (the folders keep payroll and what the program
  // reads back: settings, federal updates, layouts).
  return makeOwnerOnlyFolder(nativePath(path));
}

bool createEmptyFile(std::string_view path) {
  const std::string p = nativePath(path);
  int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(errno, path);
  ::close(fd);
  return true;
}

long long fileSize(std::string_view path) {
  struct stat st;
  if (::stat(nativePath(path).c_str(), &st) != 0) return -1;
  return static_cast<long long>(st.st_size);
}

std::string tempFolder() {
  const char* t = std::getenv("TMPDIR");
  std::string s = t && *t ? t : "/tmp";
  if (s.back() != '/') s += '/';
  return s;
}

std::string tempFileName(std::string_view prefix, std::string_view folder, std::string_view ext) {
  std::string path;
  const int fd = createTempFile(path, prefix, ext, folder.empty() ? std::string() : nativePath(folder));
  if (fd < 0) return {};
  ::close(fd);
  return path;
}

std::string currentFolder() {
  std::error_code ec;
  fs::path p = fs::current_path(ec);
  if (ec) {
    fail(ec, ".");
    return {};
  }
  return p.string();
}

bool setCurrentFolder(std::string_view path) {
  const std::string p = nativePath(path);
  if (::chdir(p.c_str()) != 0) return fail(errno, path);
  return true;
}

long fileDate(std::string_view path) {
  struct stat st;
  if (::stat(nativePath(path).c_str(), &st) != 0) return 0;
  long d, t;
  stampOf(st, d, t);
  return d;
}

long fileTime(std::string_view path) {
  struct stat st;
  if (::stat(nativePath(path).c_str(), &st) != 0) return 0;
  long d, t;
  stampOf(st, d, t);
  return t;
}

bool wildcardMatch(std::string_view pat, std::string_view name) {
  // Iterative match with back-tracking to the last "*": linear in practice, never exponential.
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pat.size() && (pat[p] == '?' || upperChar(pat[p]) == upperChar(name[n]))) {
      ++p;
      ++n;
    } else if (p < pat.size() && pat[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  // "name.*" also matches "name" without an extension, as Windows patterns do.
  if (p + 2 == pat.size() && pat[p] == '.' && pat[p + 1] == '*') return true;
  return p == pat.size();
}

std::vector<DirEntry> listFolder(std::string_view pattern) {
  std::vector<DirEntry> out;
  std::string p = nativePath(pattern);
  std::string folder, pat;
  struct stat st;
  if (!p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    folder = p;
    pat = "*";
  } else {
    folder = folderOf(p);
    pat = nameOf(p);
  }
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) {
    fail(errno, pattern);
    return out;
  }
  while (dirent* e = ::readdir(d)) {
    std::string_view n(e->d_name);
    if (n == "." || n == ".." || !wildcardMatch(pat, n)) continue;
    DirEntry de;
    de.name.assign(n);
    const std::string full = (folder.empty() ? std::string() : folder + "/") + de.name;
    if (::stat(full.c_str(), &st) == 0) {
      de.folder = S_ISDIR(st.st_mode);
      de.size = static_cast<long long>(st.st_size);
      stampOf(st, de.date, de.time);
    }
    out.push_back(std::move(de));
  }
  ::closedir(d);
  return out;
}

std::string joinPath(std::string_view folder, std::string_view name) {
  while (!folder.empty() && folder.back() == ' ') folder.remove_suffix(1);
  std::string out(folder);
  if (!out.empty() && out.back() != '/' && out.back() != '\\' && !name.empty()) out += '/';
  out.append(name.data(), name.size());
  return out;
}

std::string folderOf(std::string_view path) {
  const std::size_t i = path.find_last_of("/\\");
  if (i == std::string_view::npos) return {};
  if (i == 0) return std::string(path.substr(0, 1));
  return std::string(path.substr(0, i));
}

std::string nameOf(std::string_view path) {
  const std::size_t i = path.find_last_of("/\\");
  return std::string(i == std::string_view::npos ? path : path.substr(i + 1));
}

std::string extensionOf(std::string_view path) {
  const std::string name = nameOf(path);
  const std::size_t i = name.rfind('.');
  return i == std::string::npos ? std::string() : name.substr(i);
}

std::string replaceExtension(std::string_view path, std::string_view ext) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.rfind('.');
  std::string base(dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)
                       ? path.substr(0, dot)
                       : path);
  return base + std::string(ext);
}

bool readFile(std::string_view path, std::string& out) {
  const std::string p = nativePath(path);
  out.clear();
  // Without waiting: a FIFO or a device opened for reading could block for ever. Only a regular
  // file has a whole to read.
  int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(errno, path);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int e = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    setFileError(windowsCodeForErrno(e), "Not a regular file", path);
    return false;
  }
  char buf[65536];
  while (true) {
    ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      return fail(e, path);
    }
    if (r == 0) break;
    out.append(buf, static_cast<std::size_t>(r));
  }
  ::close(fd);
  return true;
}

bool writeFileAtomic(std::string_view path, std::string_view data) {
  const std::string p = nativePath(path);
  const std::string folder = folderOf(p);
  std::string tmpl = (folder.empty() ? std::string() : folder + "/") + "." + nameOf(p) + ".XXXXXX";
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return fail(errno, path);
  struct stat st;
  ::fchmod(fd, ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0600);   // a new file: its owner's only
  const char* q = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t w = ::write(fd, q, left);
    if (w < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      ::unlink(tmpl.c_str());
      return fail(e, path);
    }
    q += w;
    left -= static_cast<std::size_t>(w);
  }
  // No fsync: renaming a complete temporary file protects against a crash of the program, and an
  // fsync per INI write would make loops of writes slow.
  if (::close(fd) != 0) {
    int e = errno;
    ::unlink(tmpl.c_str());
    return fail(e, path);
  }
  if (::rename(tmpl.c_str(), p.c_str()) != 0) {
    int e = errno;
    ::unlink(tmpl.c_str());
    return fail(e, path);
  }
  return true;
}

}  // namespace rt
