#include "tests/pgserver/pg_server.h"

#include <fcntl.h>
#include <glob.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>

#include "tests/fixtures/test_folder.h"

namespace pgtest {

namespace {

// The folder of the server programs: $CVN_PG_BIN (set to a folder without them, the server counts
// as missing), the newest /usr/lib/postgresql/*/bin, or PATH.
std::string findBin() {
  if (const char* b = std::getenv("CVN_PG_BIN"); b && *b)
    return ::access((std::string(b) + "/pg_ctl").c_str(), X_OK) == 0 ? std::string(b) : std::string();
  glob_t g{};
  std::string best;
  if (::glob("/usr/lib/postgresql/*/bin/pg_ctl", 0, nullptr, &g) == 0) {
    std::vector<std::string> found(g.gl_pathv, g.gl_pathv + g.gl_pathc);
    std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
      return std::atoi(a.c_str() + 20) < std::atoi(b.c_str() + 20);
    });
    best = found.back().substr(0, found.back().size() - 7);
  }
  ::globfree(&g);
  if (!best.empty()) return best;
  if (const char* path = std::getenv("PATH")) {
    std::string p = path;
    std::size_t start = 0;
    while (start <= p.size()) {
      std::size_t end = p.find(':', start);
      std::string d = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!d.empty() && ::access((d + "/pg_ctl").c_str(), X_OK) == 0 && ::access((d + "/initdb").c_str(), X_OK) == 0) return d;
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  return "";
}

std::unique_ptr<Server> g_server;
std::string g_whyNot;
bool g_missing = false;
std::once_flag g_once;

}  // namespace

Server* Server::get() {
  std::call_once(g_once, [] {
    std::unique_ptr<Server> s(new Server());
    std::string why;
    if (s->setUp(why)) {
      g_server = std::move(s);
    } else {
      g_whyNot = why;
    }
  });
  return g_server.get();
}

const std::string& Server::whyNot() { return g_whyNot; }
bool Server::missing() { return g_missing; }

int Server::runAsOwner(const std::string& program, const std::vector<std::string>& args) const {
  std::vector<std::string> all{bin_ + "/" + program};
  all.insert(all.end(), args.begin(), args.end());
  pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(dir_.c_str()) != 0) ::_exit(126);
    if (owner_ >= 0) {
      if (::setgid(static_cast<gid_t>(group_)) != 0 || ::setuid(static_cast<uid_t>(owner_)) != 0) ::_exit(126);
    }
    int fd = ::open((dir_ + "/programs.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd >= 0) {
      ::dup2(fd, 1);
      ::dup2(fd, 2);
      ::close(fd);
    }
    int in = ::open("/dev/null", O_RDONLY);
    if (in >= 0) ::dup2(in, 0);
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  if (pid < 0) return -1;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Server::setUp(std::string& why) {
  bin_ = findBin();
  if (bin_.empty()) {
    why = "the PostgreSQL server programs (initdb, pg_ctl) are not installed; scripts/setup installs them";
    g_missing = true;
    return false;
  }
  // The server refuses to run as root: run as root, it runs as "nobody", in a folder of its own, which
  // that user must reach.
  struct passwd* pw = nullptr;
  if (::geteuid() == 0) {
    pw = ::getpwnam("nobody");
    if (!pw) {
      why = "running as root, and there is no user \"nobody\" to run the server as";
      return false;
    }
    owner_ = static_cast<int>(pw->pw_uid);
    group_ = static_cast<int>(pw->pw_gid);
  }
  // The server's socket lives in its folder, and a socket's path holds at most 107 bytes: under a
  // temporary folder too deep for it, or one closed to "nobody" (a private one, mode 0700: initdb
  // would fail deep inside with a word about permissions), the system's own takes the folder.
  std::string tmpl = (std::filesystem::temp_directory_path() / "cvn_pg_XXXXXX").string();
  if (tmpl.size() + std::string("/.s.PGSQL.65535").size() > 107 ||
      (pw && !testfx::FolderClosedTo(std::filesystem::path(tmpl).parent_path().string(), pw->pw_uid, pw->pw_gid).empty()))
    tmpl = "/tmp/cvn_pg_XXXXXX";
  if (pw)
    if (const std::string closed =
            testfx::FolderClosedTo(std::filesystem::path(tmpl).parent_path().string(), pw->pw_uid, pw->pw_gid);
        !closed.empty()) {
      why = "the server runs as the user \"nobody\" (the tests run as root), and the folder " + closed +
            " above its folder is closed to that user: open it to others (chmod o+x)";
      return false;
    }
  if (!::mkdtemp(tmpl.data())) {
    why = "no temporary folder for the server";
    return false;
  }
  dir_ = tmpl;
  starter_ = static_cast<int>(::getpid());
  if (pw) {
    if (::chown(dir_.c_str(), pw->pw_uid, pw->pw_gid) != 0) {
      why = "cannot give the server's folder to nobody";
      return false;
    }
  }
  ::chmod(dir_.c_str(), 0700);
  if (runAsOwner("initdb", {"-D", dir_ + "/data", "-U", "cvn", "-A", "trust", "-E", "UTF8", "--locale=C", "-N"}) != 0) {
    why = "initdb failed (see " + dir_ + "/programs.log)";
    return false;
  }
  {
    // The password user signs on with a password; everyone else is trusted on the private socket.
    const std::string hba = dir_ + "/data/pg_hba.conf";
    std::ifstream in(hba);
    std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::ofstream out(hba, std::ios::trunc);
    out << "local all cvn trust\nlocal all " << kPasswordUser << " scram-sha-256\nlocal all +cvn_checked scram-sha-256\n" << rest;
  }
  if (!start()) {
    why = "the server did not start (see " + dir_ + "/log)";
    return false;
  }
  sql("postgres", std::string("CREATE ROLE ") + kPasswordUser + " LOGIN PASSWORD '" + kPassword + "'");
  sql("postgres", "CREATE ROLE cvn_checked NOLOGIN");
  // the table tests and benchmarks sign on as the superuser unless they name a role
  ::setenv("PGUSER", "cvn", 1);
  return true;
}

namespace {

// CVN_TEST_PG_LOG names a file to which each server of the test programs appends, when it stops, its
// log with every statement and its duration and each connection's start and end, and the processor
// seconds its processes took (the server is not a child of the test program, so a test run's own CPU
// figures leave its work out).
const char* statementLog() {
  const char* f = std::getenv("CVN_TEST_PG_LOG");
  return f && *f ? f : nullptr;
}

// The user and system seconds of the server's processes: the postmaster, the children it has
// reaped, and those still running (the connections open now, the background workers).
double serverCpuSeconds(const std::string& dataDir) {
  std::ifstream pidFile(dataDir + "/postmaster.pid");
  long postmaster = 0;
  if (!(pidFile >> postmaster)) return 0;
  const double tick = static_cast<double>(::sysconf(_SC_CLK_TCK));
  double total = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    std::string state;
    long parent = 0;
    rest >> state >> parent;
    long pid = std::atol(entry.path().filename().c_str());
    if (pid != postmaster && parent != postmaster) continue;
    std::string skip;
    for (int i = 0; i < 9; ++i) rest >> skip;  // fields 6 to 14
    double utime = 0, stime = 0, cutime = 0, cstime = 0;
    rest >> utime >> stime >> cutime >> cstime;
    total += (utime + stime + (pid == postmaster ? cutime + cstime : 0)) / tick;
  }
  return total;
}

}  // namespace

bool Server::start() {
  if (running_) return true;
  running_ = runAsOwner("pg_ctl", {"-D", dir_ + "/data", "-l", dir_ + "/log", "-w", "-t", "60", "-o",
                                   "-k " + dir_ + " -c listen_addresses= -c fsync=off "
                                   "-c full_page_writes=off -c max_connections=200" +
                                       std::string(statementLog() ? " -c log_min_duration_statement=0 -c log_connections=on "
                                                                    "-c log_disconnections=on"
                                                                  : ""),
                                   "start"}) == 0;
  // From version 15 a new database is by default copied through the write-ahead log, block by block;
  // copying the template's files takes about a quarter less for these small throwaway databases.
  if (running_ && std::atoi(sql("postgres", "SHOW server_version_num").c_str()) >= 150000)
    createOptions_ = " STRATEGY FILE_COPY";
  return running_;
}

bool Server::stop() {
  dropAdmin();
  if (!running_) return true;
  if (const char* file = statementLog()) {
    const double cpu = serverCpuSeconds(dir_ + "/data");
    std::ifstream log(dir_ + "/log");
    std::ofstream out(file, std::ios::app);
    out << log.rdbuf() << "server CPU seconds: " << cpu << "\n";
    std::ofstream(dir_ + "/log", std::ios::trunc);
  }
  running_ = runAsOwner("pg_ctl", {"-D", dir_ + "/data", "-m", "immediate", "-w", "stop"}) != 0;
  return !running_;
}

Server::~Server() {
  if (static_cast<int>(::getpid()) != starter_) return;  // a forked child leaves the server alone
  stop();
  // the server's own folder, made in the temporary folder (or in the system's, for a short socket path)
  if (!dir_.empty()) testfx::RemoveTestFolder(dir_, dir_);
}

std::string Server::conninfo(const std::string& db, const std::string& user) const {
  return "host=" + dir_ + " port=5432 dbname=" + db + " user=" + user;
}

bool Server::run(const std::string& db, const std::string& statement, std::string& firstCell, std::string& error) const {
  auto exec = [&](PGconn* c) {
    PGresult* r = PQexec(c, statement.c_str());
    const ExecStatusType st = PQresultStatus(r);
    const bool done = st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
    firstCell = done && st == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    if (!done) error = PQerrorMessage(c);
    PQclear(r);
    return done;
  };
  auto connect = [&](const std::string& name) -> PGconn* {
    PGconn* c = PQconnectdb(conninfo(name).c_str());
    if (PQstatus(c) == CONNECTION_OK) {
      PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
      return c;
    }
    error = "cannot connect to " + name + ": " + PQerrorMessage(c);
    PQfinish(c);
    return nullptr;
  };
  if (db != "postgres") {
    PGconn* c = connect(db);
    const bool done = c && exec(c);
    if (c) PQfinish(c);
    return done;
  }
  std::lock_guard<std::mutex> hold(adminMutex_);
  if (adminPid_ != static_cast<int>(::getpid())) admin_ = nullptr;  // the parent's, in a forked child: left to it
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (admin_ && PQstatus(admin_) != CONNECTION_OK) {
      PQfinish(admin_);
      admin_ = nullptr;
    }
    if (!admin_) {
      admin_ = connect(db);
      adminPid_ = static_cast<int>(::getpid());
      if (!admin_) return false;
    }
    if (exec(admin_)) return true;
    // A connection the server ended (stopped and started again, say) ran nothing: once more on a new one.
    if (PQstatus(admin_) == CONNECTION_OK) return false;
  }
  return false;
}

void Server::dropAdmin() const {
  std::lock_guard<std::mutex> hold(adminMutex_);
  if (admin_ && adminPid_ == static_cast<int>(::getpid())) PQfinish(admin_);
  admin_ = nullptr;
}

std::string Server::sql(const std::string& db, const std::string& statements) const {
  std::string v, error;
  if (!run(db, statements, v, error)) {
    std::fprintf(stderr, "test server: %s failed: %s\n", statements.c_str(), error.c_str());
    std::abort();
  }
  return v;
}

std::string Server::newDatabase() {
  std::string name = "cvn_" + std::to_string(::getpid()) + "_" + std::to_string(++next_);
  sql("postgres", "CREATE ROLE \"" + name + ".adm\" LOGIN CREATEROLE");
  sql("postgres", "CREATE DATABASE " + name + " OWNER \"" + name + ".adm\"" + createOptions_);
  return name;
}

std::string Server::copyDatabase(const std::string& from) {
  std::string name = "cvn_" + std::to_string(::getpid()) + "_" + std::to_string(++next_);
  const std::string owner = "\"" + name + ".adm\"", fromOwner = "\"" + from + ".adm\"";
  // step(db, statement): false, with the server's words on the standard error, when refused
  auto step = [this, &from](const std::string& db, const std::string& statement) {
    std::string cell, error;
    const bool done = run(db, statement, cell, error);
    if (!done) std::fprintf(stderr, "test server: cannot copy database %s: %s\n", from.c_str(), error.c_str());
    return done;
  };
  // The copy's tables belong to its own first user, as a company made in it would; the template's
  // database stays its own first user's (REASSIGN OWNED moves the databases a role owns too).
  const bool made = step("postgres", "CREATE ROLE " + owner + " LOGIN CREATEROLE") &&
                    step("postgres", "CREATE DATABASE " + name + " OWNER " + owner + " TEMPLATE " + from + createOptions_) &&
                    step(name, "REASSIGN OWNED BY " + fromOwner + " TO " + owner) &&
                    step("postgres", "ALTER DATABASE " + from + " OWNER TO " + fromOwner);
  return made ? name : std::string();
}

void Server::checkPasswords(const std::string& role) const { sql("postgres", "GRANT cvn_checked TO \"" + role + "\""); }

void Server::writeServerFile(const std::string& folder, const std::string& db) const {
  std::ofstream out(folder + "/company.server", std::ios::trunc);
  out << "server = " << dir_ << "\nport = 5432\ndatabase = " << db << "\n";
}

int Server::psql(const std::string& db, const std::string& role, const std::string& password, const std::string& statements,
                 std::string& output) const {
  const std::string passFile = dir_ + "/psql-" + std::to_string(::getpid()) + ".pass", input = passFile + ".sql",
                    result = passFile + ".out";
  {
    std::ofstream pass(passFile, std::ios::trunc);
    pass << "*:*:*:" << role << ":" << password << "\n";
  }
  ::chmod(passFile.c_str(), 0600);
  std::ofstream(input, std::ios::trunc) << statements;
  const std::string command = "PGPASSFILE='" + passFile + "' '" + bin_ + "/psql' -X -q -v ON_ERROR_STOP=0 -h '" + dir_ +
                              "' -p 5432 -U '" + role + "' -d '" + db + "' -w < '" + input + "' > '" + result + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(result);
  output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  for (const std::string& f : {passFile, input, result}) ::unlink(f.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace pgtest
