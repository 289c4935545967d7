// Cases that need processes of their own: several programs adding to one company, a write that
// fails because the file may not grow, and a company this user may read but not write. Each case
// runs in a forked child, so its file-size limit or change of user stays there; the child reports
// the checks that failed through a pipe.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/db/fixture.h"
#include "tests/fixtures/test_folder.h"

namespace {

// What a child found wrong, a line per failed check.
struct ChildReport {
  int fd = -1;
  void check(bool ok, const std::string& what) {
    if (ok) return;
    std::string line = what + "\n";
    ssize_t n = ::write(fd, line.data(), line.size());
    (void)n;
  }
};

// Starts body in a child process; wait() answers the child's failed checks ("" when none).
class Child {
 public:
  explicit Child(const std::function<void(ChildReport&)>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      ChildReport r{fds[1]};
      body(r);
      ::close(fds[1]);
      ::_exit(0);  // no test-framework teardown in the child
    }
    ::close(fds[1]);
    fd_ = fds[0];
  }
  std::string wait() {
    if (pid_ <= 0) return "the child process could not be started";
    std::string out;
    char buf[512];
    ssize_t n;
    while ((n = ::read(fd_, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
    ::close(fd_);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out += "the child ended abnormally\n";
    pid_ = -1;
    return out;
  }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
};

// A company with three employees, closed again (no connection of this process stays open).
void makeCompany(const std::string& folder) {
  auto database = db::Database::open(folder, dbtest::testDictionary());
  ASSERT_TRUE(database) << rt::error();
  ASSERT_TRUE(db::open(TE, database));
  for (unsigned id = 1; id <= 3; ++id) {
    db::clear(TE);
    TE.EmployeeID = static_cast<std::uint16_t>(id);
    TE.LastName = "Kept";
    ASSERT_TRUE(db::add(TE));
  }
  db::close(TE);
}

long long rowsOf(const std::string& folder, db::File& f) {
  auto database = db::Database::open(folder, dbtest::testDictionary(), false);
  if (!database || !db::open(f, database)) return -1;
  long long n = db::records(f);
  db::close(f);
  return n;
}

}  // namespace

TEST(Processes, AWriteThatFailsEndsTheTransactionAndNothingOfItIsKept) {
  dbtest::TempFolder tmp;
  makeCompany(tmp.path);
  Child child([&](ChildReport& r) {
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead of ending the process
    auto database = db::Database::open(tmp.path, dbtest::testDictionary(), false);
    r.check(database && db::open(TE, database) && db::open(TR, database), "open: " + rt::error());
    r.check(db::beginTransaction({&TE.file(), &TR.file()}, 1), "begin: " + rt::error());
    db::clear(TR);
    TR.TransID = 1;
    r.check(db::add(TR), "first add: " + rt::error());
    struct rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t hard = limit.rlim_cur;
    limit.rlim_cur = 256 * 1024;  // the company's files may not grow past this
    ::setrlimit(RLIMIT_FSIZE, &limit);
    bool failed = false;
    for (unsigned id = 10; id < 60000 && !failed; ++id) {
      db::clear(TE);
      TE.EmployeeID = static_cast<std::uint16_t>(id);
      TE.LastName = "Filler row number " + std::to_string(id);
      failed = !db::add(TE);
    }
    r.check(failed, "no add failed under the file-size limit");
    r.check(rt::errorCode() == 90 && rt::fileError().find("too large") != std::string::npos,
            "the failure does not say the file may not grow: " + std::to_string(rt::errorCode()) + " " + rt::error() +
                ": " + rt::fileError());
    limit.rlim_cur = hard;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The transaction has ended: a later write of it fails instead of being kept on its own ...
    db::clear(TE);
    TE.EmployeeID = 9;
    TE.LastName = "After the failure";
    r.check(!db::add(TE), "a write after the failure succeeded");
    // ... and commit reports the failure.
    r.check(db::inTransaction(), "the transaction was forgotten before it was ended");
    r.check(!db::commit(), "commit reported success");
    r.check(!db::inTransaction(), "commit left the transaction open");
    r.check(db::records(TE) == 3 && db::records(TR) == 0, "rows of the failed transaction are there");
    // The company goes on working.
    r.check(db::add(TE), "an add after the transaction: " + rt::error());
    db::close(TE);
    db::close(TR);
  });
  EXPECT_EQ(child.wait(), "");
  EXPECT_EQ(rowsOf(tmp.path, TE), 4);
  EXPECT_EQ(rowsOf(tmp.path, TR), 0);
}

namespace {

bool writeTo(const char* file, const std::string& text) {
  int fd = ::open(file, O_WRONLY);
  if (fd < 0) return false;
  bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return ok;
}

// Mounts a small file system of its own on folder, in a mount namespace of this (child) process.
bool mountSmallFileSystem(const std::string& folder) {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  writeTo("/proc/self/setgroups", "deny");
  if (!writeTo("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
      !writeTo("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
    return false;
  ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
  return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=384k") == 0;
}

}  // namespace

TEST(Processes, AFullDiskSaysSoAndEndsTheTransaction) {
  dbtest::TempFolder tmp;
  const std::string small = tmp.path + "/small";
  ASSERT_TRUE(std::filesystem::create_directory(small));
  Child child([&](ChildReport& r) {
    if (!mountSmallFileSystem(small)) {
      r.check(false, "SKIP");
      return;
    }
    auto database = db::Database::open(small, dbtest::testDictionary());
    r.check(database && db::open(TE, database), "open: " + rt::error());
    if (!database) return;
    r.check(db::beginTransaction({&TE.file()}, 1), "begin: " + rt::error());
    bool failed = false;
    for (unsigned id = 1; id < 60000 && !failed; ++id) {
      db::clear(TE);
      TE.EmployeeID = static_cast<std::uint16_t>(id);
      TE.LastName = "Filler row number " + std::to_string(id);
      failed = !db::add(TE);
    }
    r.check(failed, "no add failed on the full disk");
    r.check(rt::errorCode() == 90 && rt::fileErrorCode() == 112 &&
                rt::fileError().find("No space left on device") != std::string::npos,
            "the failure does not say the disk is full: " + std::to_string(rt::errorCode()) + " " + rt::error() + ": " +
                std::to_string(rt::fileErrorCode()) + " " + rt::fileError());
    db::clear(TE);
    TE.EmployeeID = 60001;
    r.check(!db::add(TE), "a write after the failure succeeded");
    // Rolling back a transaction the failure has ended succeeds and ends it.
    r.check(db::rollback(), "rollback after the failure: " + std::to_string(rt::errorCode()) + " " + rt::error());
    r.check(!db::inTransaction(), "rollback left the transaction open");
    r.check(db::records(TE) == 0, "rows of the failed transaction are there");
    db::close(TE);
  });
  const std::string found = child.wait();
  if (found == "SKIP\n") GTEST_SKIP() << "no small file system can be mounted here";
  EXPECT_EQ(found, "");
}

TEST(Processes, AutoNumbersFromThreeProcessesAtOnceNeverRepeatAndNeverFail) {
  dbtest::TempFolder tmp;
  makeCompany(tmp.path);
  constexpr int kAdds = 400;
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  std::vector<std::unique_ptr<Child>> children;
  for (int p = 0; p < 3; ++p)
    children.push_back(std::make_unique<Child>([&, p](ChildReport& r) {
      ::close(go[1]);
      auto database = db::Database::open(tmp.path, dbtest::testDictionary(), false);
      r.check(database && db::open(TE, database), "open: " + rt::error());
      char c;
      (void)::read(go[0], &c, 1);  // all three start together
      int failures = 0;
      std::string first;
      for (int i = 0; i < kAdds; ++i) {
        db::clear(TE);
        TE.LastName = "Process " + std::to_string(p);
        if (db::primeAutoNumber(TE.KEYEMPLOYEEID) && db::add(TE)) continue;
        if (failures++ == 0) first = std::to_string(rt::errorCode()) + " " + rt::error();
      }
      r.check(failures == 0, std::to_string(failures) + " adds failed in process " + std::to_string(p) + ", first: " + first);
      db::close(TE);
    }));
  ::close(go[0]);
  ::close(go[1]);
  for (auto& c : children) EXPECT_EQ(c->wait(), "");
  EXPECT_EQ(rowsOf(tmp.path, TE), 3 + 3 * kAdds);
}

TEST(Processes, ACompanyThisUserCanReadButNotWriteOpensReadOnly) {
  // made where the ordinary user the check runs as reaches it, whatever the caller's TMPDIR
  struct OtherUserFolder {
    std::string path = ::geteuid() == 0 ? testfx::MakeTestFolderFor("cvn_db", 65534, 65534) : testfx::MakeTestFolder("cvn_db");
    ~OtherUserFolder() { testfx::RemoveTestFolder(path, path); }
  } tmp;
  makeCompany(tmp.path);
  const std::string locked = tmp.path + "/locked";
  ASSERT_TRUE(std::filesystem::create_directory(locked));
  namespace fs = std::filesystem;
  const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(tmp.path, readOnly);
  fs::permissions(tmp.path + "/company.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(locked, fs::perms::none);
  Child child([&](ChildReport& r) {
    // The superuser may write anything: the check runs as an ordinary user.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      r.check(false, "cannot change to an ordinary user");
      return;
    }
    auto database = db::Database::open(tmp.path, dbtest::testDictionary());
    r.check(database != nullptr, "the read-only company was refused: " + rt::error());
    if (!database) return;
    r.check(database->readOnly(), "the company is not known as read-only");
    r.check(db::open(TE, database) && db::records(TE) == 3, "its rows cannot be read: " + rt::error());
    db::clear(TE);
    TE.EmployeeID = 50;
    r.check(!db::add(TE) && rt::errorCode() == 5 && rt::error().find("read-only") != std::string::npos,
            "an add does not say the company is read-only: " + rt::error());
    db::close(TE);
    // A folder this user may not even read: the message says so.
    r.check(!db::Database::open(locked, dbtest::testDictionary()) && rt::errorCode() == 5,
            "a folder without permission: " + std::to_string(rt::errorCode()) + " " + rt::error());
  });
  EXPECT_EQ(child.wait(), "");
  fs::permissions(tmp.path, fs::perms::owner_all);
  fs::permissions(locked, fs::perms::owner_all);
  fs::permissions(tmp.path + "/company.db", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(rowsOf(tmp.path, TE), 3);
}
