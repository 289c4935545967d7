// A throwaway PostgreSQL server for tests and benchmarks: made with initdb in a private temporary
// folder, listening only on a Unix socket in that folder, stopped and removed when the process
// ends. Run as root (as CI does), the server runs as the unprivileged user "nobody", as the server
// refuses to run as root, in a folder that user reaches (in the system's /tmp when the tests' TMPDIR
// is closed to him).
#pragma once

#include <mutex>
#include <string>
#include <vector>

struct pg_conn;

namespace pgtest {

class Server {
 public:
  // The process's server, started on first use; null when it cannot run here (whyNot() says why:
  // the server programs are not installed, or they failed).
  static Server* get();
  static const std::string& whyNot();
  // Whether the reason is that the server programs are not installed (tests skip); any other
  // reason is a failure.
  static bool missing();

  // A new empty database on the server; its name. It belongs to the role of the company's first user,
  // "<name>.adm" (the program's user ADM), made with it and allowed to make roles, as the office makes
  // it; that role and the others the program makes sign on without a password here unless a test has
  // them asked one (checkPasswords). The server's superuser "cvn" is the table tests' default role
  // (PGUSER).
  std::string newDatabase();
  // A new database copied from database `from` (made by newDatabase), which no one may be connected
  // to, its objects given to the copy's own first user; its name, or "" when the copy was refused (the
  // server's words on the standard error).
  std::string copyDatabase(const std::string& from);
  // The roles' passwords are asked and checked by the server (SCRAM) from now on, as on an office's.
  void checkPasswords(const std::string& role) const;
  // Writes the connection file of a company folder naming database `db` (the server and the
  // database: each user signs on with a role of her own).
  void writeServerFile(const std::string& folder, const std::string& db) const;
  // Runs statements on database `db` as the server's superuser; the first cell of the last result
  // ("" when none). Stops the test program with a message when the statement fails.
  std::string sql(const std::string& db, const std::string& statements) const;
  // The connection parameters for libpq of database `db` ("host=... port=... dbname=... user=cvn").
  std::string conninfo(const std::string& db, const std::string& user = "cvn") const;
  // Runs psql, the server's own client, on database `db` as `role` with `password` (given to it in
  // a password file only this user may read, as a clerk keeps hers) and the statements on its
  // standard input; its exit code and what it wrote (both streams).
  int psql(const std::string& db, const std::string& role, const std::string& password, const std::string& statements,
           std::string& output) const;

  // Stops and starts the server again (for faults: a server down, connections dropped).
  bool stop();
  bool start();
  bool running() const { return running_; }

  // A role that signs on only with a password (the server asks for it): "clerk", "clerk-password".
  static constexpr const char* kPasswordUser = "clerk";
  static constexpr const char* kPassword = "clerk-password";

  const std::string& folder() const { return dir_; }
  ~Server();

 private:
  Server() = default;
  bool setUp(std::string& why);
  int runAsOwner(const std::string& program, const std::vector<std::string>& args) const;
  // Runs one statement on database `db`, on the kept connection when `db` is "postgres" and on one of
  // its own otherwise; false with the server's words in `error` when it fails.
  bool run(const std::string& db, const std::string& statement, std::string& firstCell, std::string& error) const;
  void dropAdmin() const;
  std::string dir_, bin_;
  int owner_ = -1, group_ = -1;
  int starter_ = 0;
  bool running_ = false;
  int next_ = 0;
  std::string createOptions_;  // how CREATE DATABASE copies the template (set by start)
  // The statements on the server's own database (roles, new databases and copies) share one connection,
  // kept while the server runs: the server starts a process for each connection, and most of what a
  // short connection costs it is that process's start and end. A child of a fork makes its own.
  mutable std::mutex adminMutex_;
  mutable pg_conn* admin_ = nullptr;
  mutable int adminPid_ = 0;
};

}  // namespace pgtest
