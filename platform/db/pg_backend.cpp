// The PostgreSQL backend: a company that lives on a shared server. The company folder holds a small
// connection file ("company.server") naming the server, the database and the user; the password
// comes from the user's environment (PGPASSWORD) or a password file only its owner can read
// (~/.pgpass or PGPASSFILE), never from the company folder. One connection per thread.
//
// Storage of a table (names in lower case): the position (_pos, an identity column: numbers drawn
// from the server's sequence never collide between users) and a version (_ver, drawn afresh at
// random by every write, as in the embedded store), then one column per field:
//   whole numbers, dates and times (as counts)   bigint
//   real                                         double precision
//   decimal(p,d), p <= 18                        bigint holding the value x 10^d
//   decimal(p,d), p > 18                         bytea of 16 bytes, big-endian, sign bit flipped
//   string(n), cstring(n)                        bytea holding the text's sort key (below), and a
//                                                second column "<name>~u" with the key of its
//                                                upper-case form for keys that ignore case
//   filler(n) and arrays                         bytea holding the record's bytes
// The sort key of a text orders byte-wise (as bytea compares) exactly as the embedded store's
// collation does: Windows-1252 byte order, the shorter text counted as padded with blanks, trailing
// blanks ignored. It is invertible, so the text is read back from it. Every value travels as a
// bound parameter in binary form; no text of a user is ever part of a statement.
//
// Row locks instead of a company lock: a write waits for a row another user holds (lock_timeout,
// 5 seconds outside a transaction, the transaction's wait inside one) and then fails with 32.
// Inside a transaction every write runs under a savepoint, so a refused row (40, 32) leaves the
// transaction open as the embedded store does; a lost connection or a full disk ends it.
#include <arpa/inet.h>
#include <libpq-fe.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/db/backend.h"
#include "platform/db/column_signature.h"
#include "platform/db/file_state.h"
#include "platform/db/read_text.h"
#include "platform/db/server_access.h"
#include "platform/db/text_index.h"
#include "platform/db/text_codec.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"

namespace db {

namespace {

constexpr int kPgDefaultLockMs = 5000;
// The system's codes behind error 90 for the server: its address cannot be reached, the connection
// went away, or it refused a statement.
constexpr int kNetPathNotFound = 53;
constexpr int kNetNameDeleted = 64;
constexpr int kNetUnexpected = 59;

// A password's bytes, wiped before the memory goes.
void pgWipe(std::string& s) {
  if (!s.empty()) ::explicit_bzero(s.data(), s.size());
  s.clear();
}

// Why the calling thread's last sign-on to a server was refused.
thread_local SignOnRefusal tSignOnRefusal = SignOnRefusal::None;

// ---- names --------------------------------------------------------------------------------------

std::string pgLower(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

// A server name is at most 63 bytes: a longer one keeps its start and gains a hash of the whole.
std::string pgIdent(const std::string& name) {
  if (name.size() <= 63) return name;
  unsigned long long h = 1469598103934665603ULL;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
  char buf[20];
  std::snprintf(buf, sizeof buf, "_%012llx", h & 0xFFFFFFFFFFFFULL);
  return name.substr(0, 50) + buf;
}

std::string pgQuote(const std::string& name) {
  std::string s = "\"";
  for (char c : name) {
    if (c == '"') s += '"';
    s += c;
  }
  return s + "\"";
}

std::string pgTableName(const TableDesc& t) { return pgIdent(pgLower(t.name)); }
std::string pgColName(const FieldDesc& f) { return pgIdent(pgLower(f.name)); }
std::string pgUpperColName(const FieldDesc& f) { return pgIdent(pgLower(f.name) + "~u"); }
std::string pgIndexName(const TableDesc& t, const KeyDesc& k) { return pgIdent(pgLower(t.name + "__" + k.name)); }

std::string pgTextTable(const TableDesc& t, const KeyDesc& k) { return pgIdent(pgLower(textTableName(t, k))); }
std::string pgTextWalkIndex(const TableDesc& t, const KeyDesc& k) { return pgIdent(pgLower(textTableName(t, k) + "_walk")); }
std::string pgTextPosIndex(const TableDesc& t, const KeyDesc& k) { return pgIdent(pgLower(textTableName(t, k) + "_pos")); }
bool pgHasTextKeys(const TableDesc& t) {
  for (const KeyDesc& k : t.keys)
    if (!k.textFields.empty()) return true;
  return false;
}

bool pgIsText(const FieldDesc& f) { return !f.isArray() && (f.type == FieldType::String || f.type == FieldType::CString); }
bool pgIsBlob(const FieldDesc& f) { return f.isArray() || f.type == FieldType::Filler; }
bool pgIsWide(const FieldDesc& f) { return f.type == FieldType::Decimal && f.digits > 18; }

std::string pgColumnType(StoredKind k) {
  switch (k) {
    case StoredKind::Int:
    case StoredKind::Narrow: return "bigint NOT NULL DEFAULT 0";
    case StoredKind::Real: return "double precision NOT NULL DEFAULT 0";
    case StoredKind::Wide: return "bytea NOT NULL DEFAULT '\\x80000000000000000000000000000000'::bytea";
    case StoredKind::Text: return "bytea NOT NULL DEFAULT '\\x22'::bytea";  // the key of an empty text
    case StoredKind::Blob: return "bytea NOT NULL DEFAULT ''::bytea";
  }
  return "bigint";
}

// ---- the text sort key ---------------------------------------------------------------------------

// Codes: bytes below a blank 0x01..0x20; a blank 0x21 when the next non-blank character sorts below
// a blank, 0x23 when above; the end 0x22 (the padding blanks, which sort between the two); other
// bytes 0x24..0xFE, and 0xFC..0xFF as 0xFF followed by the byte.
constexpr unsigned char kKeyEnd = 0x22;

void appendTextKey(const unsigned char* p, std::size_t n, bool upper, std::string& out) {
  while (n > 0 && p[n - 1] == ' ') --n;
  const std::size_t start = out.size();
  out.resize(start + 2 * n + 1);
  unsigned char* o = reinterpret_cast<unsigned char*>(out.data()) + start;
  // A blank's code depends on the next non-blank character after it: found by a scan from the end.
  unsigned char next = ' ';
  std::size_t w = 0;
  thread_local std::vector<unsigned char> after;
  if (after.size() < n) after.resize(n);
  for (std::size_t i = n; i-- > 0;) {
    unsigned char c = upper ? codec::upper1252(p[i]) : p[i];
    after[i] = next;
    if (c != ' ') next = c;
  }
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char c = upper ? codec::upper1252(p[i]) : p[i];
    if (c == ' ') o[w++] = after[i] < ' ' ? 0x21 : 0x23;
    else if (c < 0x20) o[w++] = static_cast<unsigned char>(c + 1);
    else if (c <= 0xFB) o[w++] = static_cast<unsigned char>(c + 3);
    else {
      o[w++] = 0xFF;
      o[w++] = c;
    }
  }
  o[w++] = kKeyEnd;
  out.resize(start + w);
}

// The text back from its key; returns the bytes written (at most cap).
std::size_t readTextKey(const unsigned char* k, std::size_t n, unsigned char* dst, std::size_t cap) {
  std::size_t o = 0;
  for (std::size_t i = 0; i < n && o < cap; ++i) {
    unsigned char c = k[i];
    if (c == kKeyEnd) break;
    if (c == 0x21 || c == 0x23) dst[o++] = ' ';
    else if (c <= 0x20) dst[o++] = static_cast<unsigned char>(c - 1);
    else if (c == 0xFF && i + 1 < n) dst[o++] = k[++i];
    else dst[o++] = static_cast<unsigned char>(c - 3);
  }
  return o;
}

std::size_t pgTextLength(const FieldDesc& f, const unsigned char* p) {
  if (f.type == FieldType::CString) return ::strnlen(reinterpret_cast<const char*>(p), f.size);
  return f.size;
}

// ---- binary values ------------------------------------------------------------------------------

void putBe64(std::string& out, std::uint64_t v) {
  for (int i = 7; i >= 0; --i) out.push_back(static_cast<char>((v >> (i * 8)) & 0xFF));
}
std::uint64_t getBe64(const char* p) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return v;
}

__int128 pgUnpackScaled(const unsigned char* b, int p, int d) { return rt::Decimal::unpack(b, p, d).mantissa(); }
void pgPackScaled(__int128 m, int p, int d, unsigned char* b) { rt::Decimal::fromRaw(m, d).pack(b, p, d); }

long long pgFreshVersion() {
  thread_local std::mt19937_64 gen{std::random_device{}()};
  unsigned long long v = gen() & 0x7FFFFFFFFFFFFFFFULL;
  return v == 0 ? 1 : static_cast<long long>(v);
}

// Parameters of one statement, in binary form.
struct PgParams {
  std::string buf;
  std::vector<std::size_t> off;
  std::vector<int> len;
  std::vector<const char*> val;
  std::vector<int> fmt;
  void clear() {
    buf.clear();
    off.clear();
    len.clear();
  }
  void begin() { off.push_back(buf.size()); }
  void end() { len.push_back(static_cast<int>(buf.size() - off.back())); }
  void int8(long long v) {
    begin();
    putBe64(buf, static_cast<std::uint64_t>(v));
    end();
  }
  // A bigint[] in the server's binary array form (one dimension, no nulls).
  void int8Array(const std::vector<std::int64_t>& v) {
    begin();
    auto be32 = [this](std::uint32_t x) {
      for (int i = 3; i >= 0; --i) buf.push_back(static_cast<char>((x >> (i * 8)) & 0xFF));
    };
    be32(1);
    be32(0);
    be32(20);  // the type of the elements: int8
    be32(static_cast<std::uint32_t>(v.size()));
    be32(1);
    for (std::int64_t x : v) {
      be32(8);
      putBe64(buf, static_cast<std::uint64_t>(x));
    }
    end();
  }
  void bytes(const void* p, std::size_t n) {
    begin();
    buf.append(static_cast<const char*>(p), n);
    end();
  }
  int count() const { return static_cast<int>(len.size()); }
  void finish() {
    val.resize(len.size());
    fmt.assign(len.size(), 1);
    for (std::size_t i = 0; i < len.size(); ++i) val[i] = buf.data() + off[i];
  }
  // A field's value as its column holds it; for text, the key (upper-case form when nocase).
  void field(const FieldDesc& f, const unsigned char* rec, bool nocase = false) {
    const unsigned char* p = rec + f.offset;
    begin();
    if (pgIsBlob(f)) {
      buf.append(reinterpret_cast<const char*>(p), f.totalSize());
      end();
      return;
    }
    switch (f.type) {
      case FieldType::Byte: putBe64(buf, *p); break;
      case FieldType::Short: { std::int16_t v; std::memcpy(&v, p, 2); putBe64(buf, static_cast<std::uint64_t>(static_cast<long long>(v))); break; }
      case FieldType::UShort: { std::uint16_t v; std::memcpy(&v, p, 2); putBe64(buf, v); break; }
      case FieldType::Long: { std::int32_t v; std::memcpy(&v, p, 4); putBe64(buf, static_cast<std::uint64_t>(static_cast<long long>(v))); break; }
      case FieldType::ULong: { std::uint32_t v; std::memcpy(&v, p, 4); putBe64(buf, v); break; }
      case FieldType::Real: { std::uint64_t v; std::memcpy(&v, p, 8); putBe64(buf, v); break; }
      case FieldType::Date:
        putBe64(buf, static_cast<std::uint64_t>(static_cast<long long>(static_cast<long>(*reinterpret_cast<const rt::DateField*>(p)))));
        break;
      case FieldType::Time:
        putBe64(buf, static_cast<std::uint64_t>(static_cast<long long>(static_cast<long>(*reinterpret_cast<const rt::TimeField*>(p)))));
        break;
      case FieldType::Decimal: {
        __int128 m = pgUnpackScaled(p, f.digits, f.places);
        if (!pgIsWide(f)) {
          putBe64(buf, static_cast<std::uint64_t>(static_cast<long long>(m)));
        } else {
          unsigned __int128 u = static_cast<unsigned __int128>(m) ^ (static_cast<unsigned __int128>(1) << 127);
          putBe64(buf, static_cast<std::uint64_t>(u >> 64));
          putBe64(buf, static_cast<std::uint64_t>(u));
        }
        break;
      }
      case FieldType::String:
      case FieldType::CString: appendTextKey(p, pgTextLength(f, p), nocase, buf); break;
      case FieldType::Filler: break;
    }
    end();
  }
};

// Reads a field of a binary result row into the record.
void pgReadField(const FieldDesc& f, const char* v, int n, unsigned char* rec) {
  unsigned char* p = rec + f.offset;
  if (pgIsBlob(f)) {
    std::size_t total = f.totalSize(), have = static_cast<std::size_t>(n);
    if (have < total) std::memset(p + have, 0, total - have);  // grown since written: the rest is cleared
    if (have) std::memcpy(p, v, have < total ? have : total);
    return;
  }
  const bool eightBytes = f.type == FieldType::String || f.type == FieldType::CString || pgIsWide(f) || n == 8;
  if (!eightBytes) {  // not the column this type keeps (never written so): read as blank
    std::memset(p, 0, f.totalSize());
    return;
  }
  switch (f.type) {
    case FieldType::Byte: *p = static_cast<unsigned char>(getBe64(v)); break;
    case FieldType::Short: { auto x = static_cast<std::int16_t>(getBe64(v)); std::memcpy(p, &x, 2); break; }
    case FieldType::UShort: { auto x = static_cast<std::uint16_t>(getBe64(v)); std::memcpy(p, &x, 2); break; }
    case FieldType::Long: { auto x = static_cast<std::int32_t>(getBe64(v)); std::memcpy(p, &x, 4); break; }
    case FieldType::ULong: { auto x = static_cast<std::uint32_t>(getBe64(v)); std::memcpy(p, &x, 4); break; }
    case FieldType::Real: { std::uint64_t x = getBe64(v); std::memcpy(p, &x, 8); break; }
    case FieldType::Date: *reinterpret_cast<rt::DateField*>(p) = static_cast<long>(static_cast<long long>(getBe64(v))); break;
    case FieldType::Time: *reinterpret_cast<rt::TimeField*>(p) = static_cast<long>(static_cast<long long>(getBe64(v))); break;
    case FieldType::Decimal: {
      __int128 m = 0;
      if (!pgIsWide(f)) {
        m = static_cast<long long>(getBe64(v));
      } else if (n == 16) {
        unsigned __int128 u = (static_cast<unsigned __int128>(getBe64(v)) << 64) | getBe64(v + 8);
        m = static_cast<__int128>(u ^ (static_cast<unsigned __int128>(1) << 127));
      }
      pgPackScaled(m, f.digits, f.places, p);
      break;
    }
    case FieldType::String:
    case FieldType::CString: {
      std::size_t w = readTextKey(reinterpret_cast<const unsigned char*>(v), static_cast<std::size_t>(n), p, f.size);
      if (w < f.size) std::memset(p + w, f.type == FieldType::String ? ' ' : 0, f.size - w);
      break;
    }
    case FieldType::Filler: break;
  }
}

// A field as a cleared record holds it: blanks for a string, zero bytes otherwise.
void pgClearField(const FieldDesc& f, unsigned char* rec) {
  std::memset(rec + f.offset, f.type == FieldType::String ? ' ' : 0, f.totalSize());
}

// ---- the connection file -------------------------------------------------------------------------

// The password a backend's connections sign on with when the server asks one: shared by every copy
// of the address, so that a password the user changes is the one every later connection sends. Once the
// server refused it to a new connection (the user's password was changed elsewhere, or her role
// removed, since the program signed on), it is not sent again: each further connection fails at once
// with that refusal (kept in `refusal`) until a new password is set, so that a program whose
// connections go on being made (the session's keeper, four times a second) does not try a refused
// password over and over.
struct PgCredential {
  std::mutex mutex;
  std::string password;
  bool refused = false;
  rt::ErrorState refusal;
  SignOnRefusal why = SignOnRefusal::None;
  ~PgCredential() { pgWipe(password); }
  std::string get() {
    std::lock_guard<std::mutex> g(mutex);
    return password;
  }
  void set(const std::string& p) {
    std::lock_guard<std::mutex> g(mutex);
    pgWipe(password);
    password = p;
    refused = false;
  }
  void refuse(const rt::ErrorState& e, SignOnRefusal w) {
    std::lock_guard<std::mutex> g(mutex);
    refused = true;
    refusal = e;
    why = w;
  }
  // Whether it was refused: the refusal then set as the thread's error.
  bool wasRefused() {
    std::lock_guard<std::mutex> g(mutex);
    if (!refused) return false;
    rt::restoreError(refusal);
    tSignOnRefusal = why;
    return true;
  }
};

// Who asks a person for the password the server now wants (setServerPasswordAsker); one ask at a time.
std::mutex gAskerMutex;
std::function<bool(const std::string&, const std::string&, std::string&)> gAsker;

// `user`: the role signed on as (blank: libpq's default).
struct PgAddress {
  std::string host, port, database, user, file;
  std::shared_ptr<PgCredential> credential = std::make_shared<PgCredential>();
};

std::string pgTrimmed(std::string s) {
  std::size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  s = s.substr(a, b - a + 1);
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

// Reads "key = value" lines ([section] lines and ; # comments are skipped). A key the file does not
// take, or a line that is no "key = value", is refused with its line named: a misspelt "user" would
// otherwise sign on as the system's user. 0 or the error set.
int pgReadServerFile(const std::string& path, PgAddress& a) {
  a.file = path;
  std::ifstream in(path);
  if (!in) {
    rt::setError(errno == EACCES ? rt::err::AccessDenied : rt::err::FileNotFound,
                 rt::errorTextFor(errno == EACCES ? rt::err::AccessDenied : rt::err::FileNotFound) + " (" + path + ")", path);
    return rt::errorCode();
  }
  auto refuse = [&](int lineNo, const std::string& what) {
    rt::setError(rt::err::InvalidRecordDeclaration,
                 rt::errorTextFor(rt::err::InvalidRecordDeclaration) + " (" + path + " line " + std::to_string(lineNo) + ": " +
                     what + "; the file takes server, port and database)",
                 path);
    return rt::err::InvalidRecordDeclaration;
  };
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    if (lineNo == 1) {
      // A text editor may begin the file with a byte-order mark: UTF-8's is passed over; a file saved
      // as UTF-16 cannot be read as lines of text and is refused saying so.
      if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
      else if (line.rfind("\xFF\xFE", 0) == 0 || line.rfind("\xFE\xFF", 0) == 0)
        return refuse(lineNo, "the file is saved as UTF-16 text; save it as plain text (UTF-8)");
    }
    line = pgTrimmed(line);
    if (line.empty() || line[0] == ';' || line[0] == '#' || line[0] == '[') continue;
    std::size_t eq = line.find('=');
    // The line itself is not repeated: it may hold a password.
    if (eq == std::string::npos) return refuse(lineNo, "not \"key = value\"");
    const std::string given = pgTrimmed(line.substr(0, eq));
    std::string key = pgLower(given), value = pgTrimmed(line.substr(eq + 1));
    if (key == "server" || key == "host") a.host = value;
    else if (key == "port") a.port = value;
    else if (key == "database" || key == "dbname") a.database = value;
    else if (key == "user") {
      // Each user signs on with a role of her own: a role named here would be every clerk's.
      rt::setError(rt::err::AccessDenied,
                   rt::errorTextFor(rt::err::AccessDenied) + " (" + path + " line " + std::to_string(lineNo) +
                       " names a role, \"" + value + "\": each user signs on to the server with a role of her own, "
                       "the company's role of her user id, and the file names only the server and the database; remove "
                       "the line)",
                   path);
      return rt::err::AccessDenied;
    } else if (key == "password" || key == "passfile") {
      // The company folder is shared; a password in it would be readable by everyone who can open it.
      rt::setError(rt::err::AccessDenied,
                   rt::errorTextFor(rt::err::AccessDenied) + " (" + path +
                       " holds a password: a password is never kept in the company folder; remove it: each user gives "
                       "her own when she signs on, or keeps it in a password file only she can read, ~/.pgpass)",
                   path);
      return rt::err::AccessDenied;
    } else {
      return refuse(lineNo, "unknown key \"" + given + "\"");
    }
  }
  if (a.database.empty()) {
    rt::setError(rt::err::InvalidRecordDeclaration,
                 rt::errorTextFor(rt::err::InvalidRecordDeclaration) + " (" + path + " names no database: add \"database = name\")",
                 path);
    return rt::err::InvalidRecordDeclaration;
  }
  return 0;
}

// The server's words on one line (libpq ends lines and indents its hints): for messages.
std::string pgOneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string describeServer(const PgAddress& a) {
  std::string s = "database \"" + a.database + "\" on ";
  s += a.host.empty() ? std::string("the local server") : "server " + a.host;
  if (!a.port.empty()) s += " port " + a.port;
  if (!a.user.empty()) s += " as " + a.user;
  return s;
}

// Sets the thread's error for a connection that could not be made, and why a sign-on was refused
// (lastSignOnRefusal).
int pgFailConnect(PGconn* c, const PgAddress& a) {
  std::string msg = c ? PQerrorMessage(c) : "out of memory";
  msg = pgOneLine(msg);
  const std::string where = describeServer(a);
  auto refuse = [&](SignOnRefusal why, const std::string& text) {
    tSignOnRefusal = why;
    rt::setError(rt::err::AccessDenied, rt::errorTextFor(rt::err::AccessDenied) + " (" + text + ")", a.file);
    return rt::err::AccessDenied;
  };
  const std::string role = a.user.empty() ? std::string("this user") : "the role \"" + a.user + "\"";
  if (c && PQconnectionNeedsPassword(c)) return refuse(SignOnRefusal::PasswordWanted, "the server asks the password of " + role);
  if (msg.find("password authentication failed") != std::string::npos ||
      (c && PQconnectionUsedPassword(c) && msg.find("authentication") != std::string::npos))
    return refuse(SignOnRefusal::WrongPassword, "the server refused the password of " + role + " for the " + where);
  if (msg.find("role \"") != std::string::npos && msg.find("does not exist") != std::string::npos)
    return refuse(SignOnRefusal::UnknownRole, "the server does not know " + role + " (" + where + ")");
  if (msg.find("is not permitted to log in") != std::string::npos)
    return refuse(SignOnRefusal::NoSignOnRight, role + " may not sign on to the server (" + where + ")");
  if (msg.find("password") != std::string::npos || msg.find("authentication") != std::string::npos ||
      msg.find("pg_hba.conf") != std::string::npos)
    return refuse(SignOnRefusal::WrongPassword, "the server refused the sign-on to the " + where + ": " + msg);
  if (msg.find("does not exist") != std::string::npos) {
    rt::setError(rt::err::FileNotFound, rt::errorTextFor(rt::err::FileNotFound) + " (" + where + ": " + msg + ")", a.file);
    return rt::err::FileNotFound;
  }
  rt::setFileError(kNetPathNotFound, "the company's server cannot be reached (" + where + "): " + msg, a.file);
  return rt::err::FileSystemError;
}

// Whether the server ended connection `c` (it sent its reason and closed it: a restart, its
// administrator, an idle-connection limit): looked at without a round trip, by what has come in.
bool pgServerEnded(PGconn* c) {
  if (!c || PQstatus(c) != CONNECTION_OK) return true;
  // What came is read until nothing more waits: the server's last message and then the end.
  for (int reads = 0; reads < 16; ++reads) {
    pollfd p{PQsocket(c), POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) break;
    if (PQconsumeInput(c) == 0) return true;
    while (PGnotify* n = PQnotifies(c)) PQfreemem(n);
    if (PQstatus(c) != CONNECTION_OK) return true;
  }
  return PQstatus(c) != CONNECTION_OK;
}

PGconn* pgConnectOnce(const PgAddress& a, bool watched);

// A connection signed on with the address's password as it is now. A password the server refused once
// is not sent again: the connection fails at once with that refusal, unless a person is asked
// (setServerPasswordAsker) and gives another, which is tried once and kept when the server takes it.
// `watched`: the connection is kept open the whole session and must notice a peer that is gone (a
// cut network) by itself: the system's keepalive probes are asked for (TCP only).
PGconn* pgConnectTo(const PgAddress& a, bool watched = false) {
  if (!a.credential || !a.credential->wasRefused()) {
    PGconn* c = pgConnectOnce(a, watched);
    if (!c && a.credential && tSignOnRefusal != SignOnRefusal::None) a.credential->refuse(rt::saveError(), tSignOnRefusal);
    return c;
  }
  // One thread asks at a time; another meanwhile (the session's keeper, another window) is refused at
  // once rather than waiting on a person.
  std::unique_lock<std::mutex> one(gAskerMutex, std::try_to_lock);
  if (!one.owns_lock()) return nullptr;   // the refusal is the thread's error
  if (!a.credential->wasRefused()) return pgConnectOnce(a, watched);   // answered meanwhile
  std::string password;
  const std::string said = rt::error();
  // a removed role, or one the server does not know, has no password to give
  const bool passwordRefused = tSignOnRefusal == SignOnRefusal::WrongPassword || tSignOnRefusal == SignOnRefusal::PasswordWanted;
  if (!passwordRefused || !gAsker || !gAsker(a.user, said, password)) {
    a.credential->wasRefused();   // the refusal, as the thread's error
    pgWipe(password);
    return nullptr;
  }
  PgAddress trial = a;
  trial.credential = std::make_shared<PgCredential>();
  trial.credential->set(password);
  PGconn* c = pgConnectOnce(trial, watched);
  if (c) a.credential->set(password);
  pgWipe(password);
  return c;
}

PGconn* pgConnectOnce(const PgAddress& a, bool watched) {
  tSignOnRefusal = SignOnRefusal::None;
  std::vector<const char*> keys, vals;
  auto add = [&](const char* k, const std::string& v) {  // v lives until the connection is made
    if (v.empty()) return;
    keys.push_back(k);
    vals.push_back(v.c_str());
  };
  static const std::string kApplication = "cvnpr", kEncoding = "UTF8", kConnectTimeout = "10";
  const std::string options = "-c lock_timeout=" + std::to_string(kPgDefaultLockMs);
  add("host", a.host);
  add("port", a.port);
  add("dbname", a.database);
  add("user", a.user);
  // sent only when the server asks for it (libpq then takes it, else its password file of the home)
  std::string password = a.credential ? a.credential->get() : std::string();
  add("password", password);
  add("application_name", kApplication);
  add("client_encoding", kEncoding);
  add("connect_timeout", kConnectTimeout);
  add("options", options);
  static const std::string kOn = "1", kIdle = "10", kInterval = "5", kCount = "3", kUserTimeout = "30000";
  if (watched) {
    add("keepalives", kOn);
    add("keepalives_idle", kIdle);
    add("keepalives_interval", kInterval);
    add("keepalives_count", kCount);
    add("tcp_user_timeout", kUserTimeout);
  }
  keys.push_back(nullptr);
  vals.push_back(nullptr);
  PGconn* c = PQconnectdbParams(keys.data(), vals.data(), 0);
  pgWipe(password);
  if (c && PQstatus(c) == CONNECTION_OK) {
    PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
    return c;
  }
  pgFailConnect(c, a);
  PQfinish(c);
  return nullptr;
}

// ---- results ------------------------------------------------------------------------------------

struct PgResult {
  PGresult* r = nullptr;
  PgResult() = default;
  explicit PgResult(PGresult* res) : r(res) {}
  ~PgResult() { PQclear(r); }
  PgResult(PgResult&& o) noexcept : r(o.r) { o.r = nullptr; }
  PgResult& operator=(PgResult&& o) noexcept {
    if (this != &o) {
      PQclear(r);
      r = o.r;
      o.r = nullptr;
    }
    return *this;
  }
  PgResult(const PgResult&) = delete;
  PgResult& operator=(const PgResult&) = delete;
  bool ok() const {
    ExecStatusType s = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
  }
  int rows() const { return r ? PQntuples(r) : 0; }
  const char* value(int row, int col) const { return PQgetvalue(r, row, col); }
  int length(int row, int col) const { return PQgetlength(r, row, col); }
  std::string text(int row, int col) const { return std::string(value(row, col), static_cast<std::size_t>(length(row, col))); }
  long long int8(int row, int col) const { return static_cast<long long>(getBe64(value(row, col))); }
};

// The lock classes of the server's advisory locks (the schema lock of an open is 730091001).
constexpr std::int32_t kSessionLockClass = 730091002;
constexpr std::int32_t kTransactionLockClass = 730091003;

class PgBackend final : public Backend {
 public:
  explicit PgBackend(PgAddress a) : addr_(std::move(a)), location_(addr_.file) {}
  ~PgBackend() override {
    if (lockConn_) PQfinish(lockConn_);
  }
  std::unique_ptr<Connection> connect() override;
  const std::string& location() const override { return location_; }
  const PgAddress& address() const { return addr_; }

  // Session locks live on a connection of their own, kept for as long as the backend: the server
  // frees them when that connection ends, with the program or without it. A lost connection is made
  // again and the locks lost with it taken back (lockConnection), by keepSessionLock or the next use.
  bool sessionLocks() const override { return true; }
  int holdSessionLock(std::int32_t key) override;
  int releaseSessionLock(std::int32_t key) override;
  int sessionLockHeld(std::int32_t key, bool& held) override;
  int keepSessionLock(std::int32_t key, bool& retaken) override;
  void suspendSessionLocks(bool suspend) override;
  int storeClock(long long& seconds) override;

 private:
  int lockConnection();
  int lockStatement(const char* fn, std::int32_t key, bool& answer);
  int retakeLost();

  PgAddress addr_;
  std::string location_;
  std::mutex lockMutex_;
  PGconn* lockConn_ = nullptr;
  // The locks this program holds; of them, those lost with their connection and not taken back yet,
  // and those taken back since keepSessionLock last said so.
  std::unordered_set<std::int32_t> held_, lost_, retaken_;
  bool suspended_ = false;
  // When the lock connection last carried a statement: kept from being idle long (a server may end
  // idle connections), it is asked something now and then while locks are held.
  std::chrono::steady_clock::time_point lastUse_ = std::chrono::steady_clock::now();
};

class PgConnection final : public Connection {
 public:
  PgConnection(PGconn* c, PgAddress a) : c_(c), addr_(std::move(a)) {}
  ~PgConnection() override { PQfinish(c_); }

  int tableExists(const TableDesc& t, bool& exists) override;
  int syncTable(const TableDesc& t) override;
  int schemaCurrent(const Dictionary& d, bool& current) override;
  int checkKeys(const TableDesc& t) override;
  int tableReady(const TableDesc& t, bool& exists) override;
  int rebuildKeys(const TableDesc& t) override;
  int recover(const TableDesc& t) override;
  int fetch(const TableDesc& t, const Order& order, const std::vector<RangeTerm>& ranges, const Bound* from,
            bool backward, int limit, RowBatch& out, const std::vector<int>* columns) override;
  int fetchByText(const TableDesc& t, int key, const std::vector<std::int64_t>& grams, const Order& order,
                  const std::vector<RangeTerm>& ranges, const Bound* from, bool backward, int limit, RowBatch& out,
                  const std::vector<int>* columns) override;
  int rankGrams(const TableDesc& t, int key, std::vector<std::int64_t>& grams) override;
  int readAheadRows() const override { return 1024; }
  int readAheadBytes() const override { return 1024 * 1024; }
  // 4, 16, 64, 256, 1,024 rows: a whole scan takes fewer round trips on its way to full batches.
  int readAheadGrowth() const override { return 4; }
  int getByKey(const TableDesc& t, int key, int terms, const unsigned char* rec, unsigned char* out, long long& pos,
               long long& version) override;
  int getByPosition(const TableDesc& t, long long pos, unsigned char* out, long long& version) override;
  int keyTaken(const TableDesc& t, int key, const unsigned char* rec, long long exceptPos, bool& taken) override;
  int count(const TableDesc& t, long long& n) override;
  int changeStamp(const TableDesc& t, std::uint64_t& stamp) override;
  int maxOfLast(const TableDesc& t, int key, const unsigned char* rec, long long& max) override;
  int insert(const TableDesc& t, const unsigned char* rec, long long& pos, long long& version) override;
  int update(const TableDesc& t, long long pos, long long version, const unsigned char* rec,
             long long& newVersion, const unsigned char* asRead) override;
  int remove(const TableDesc& t, long long pos, long long version) override;
  int removeAll(const TableDesc& t) override;
  int begin(double waitSeconds) override;
  int beginReading() override;
  int commit() override;
  int rollback() override;
  bool inTransaction() const override { return open_; }
  // A level is a savepoint of its own; the server keeps the rows it writes locked as the transaction's.
  int markLevel() override {
    if (!open_) return noLevels();
    if (ended_) return refuseEnded();
    if (int e = execSimple("SAVEPOINT cvn_level_" + std::to_string(levels_ + 1), addr_.file)) return e;
    ++levels_;
    return 0;
  }
  int keepLevel() override {
    if (ended_) return refuseEnded();
    if (levels_ == 0) return noLevels();
    const int e = execSimple("RELEASE SAVEPOINT cvn_level_" + std::to_string(levels_), addr_.file);
    --levels_;
    return e;
  }
  int dropLevel(double) override {
    if (ended_) return refuseEnded();
    if (levels_ == 0) return noLevels();
    const std::string name = "cvn_level_" + std::to_string(levels_);
    const int e = execSimple("ROLLBACK TO SAVEPOINT " + name + "; RELEASE SAVEPOINT " + name, addr_.file);
    --levels_;
    bumpEpoch();  // rows read ahead inside the level are gone
    return e;
  }
  bool restricted(const TableDesc& t) override { return fieldRights(t) != nullptr; }
  bool mayRead(const TableDesc& t, int field) override {
    const PgFieldRights* rights = fieldRights(t);
    return !rights || field < 0 || static_cast<std::size_t>(field) >= rights->read.size() ||
           rights->read[static_cast<std::size_t>(field)] != 0;
  }
  int ownsCompany(bool& owner) override;
  int applyAccess(const AccessPlan& plan) override;
  int setUserRole(const std::string& user, const std::string& password, const std::vector<std::string>& rights) override;
  int endUserRole(const std::string& user) override;
  int setOwnPassword(const std::string& password) override;
  int passwordIs(const std::string& password, bool& right) override;
  std::string roleOf(const std::string& user) const override { return serverRoleName(addr_.database, user); }
  int lockForTransaction(std::int32_t key) override {
    if (ended_) return refuseEnded();
    return execSimple("SELECT pg_advisory_xact_lock(" + std::to_string(kTransactionLockClass) + ", " + std::to_string(key) + ")",
                      addr_.file);
  }
  int takeSessionLockForTransaction(std::int32_t key, bool& taken) override {
    taken = false;
    if (ended_) return refuseEnded();
    PgResult r = runText("SELECT pg_try_advisory_xact_lock(" + std::to_string(kSessionLockClass) + ", " + std::to_string(key) + ")");
    if (!r.ok()) return fail(r, addr_.file);
    taken = r.rows() == 1 && r.text(0, 0) == "t";
    return 0;
  }

  // Whether the database holds another program's tables and none of ours (0 or the error set).
  int checkCompany();
  // The connection works: it is up, and not left in a pipeline a lost server cut short.
  bool usable() const { return PQstatus(c_) == CONNECTION_OK && PQpipelineStatus(c_) == PQ_PIPELINE_OFF; }

 private:
  // Runs a statement (prepared once per connection) with binary parameters; binary results.
  PgResult run(const std::string& sql, PgParams* p);
  // Runs a statement of text parameters (catalog queries); text results.
  PgResult runText(const std::string& sql, std::initializer_list<std::string> params = {});
  bool retryable(const std::string& sql, int attempt) const;
  int fail(const PgResult& r, const std::string& file);
  int ensureConnected();
  void noteFailure(bool severe);
  int refuseEnded() {
    rt::restoreError(endedBy_);
    return endedBy_.code;
  }
  // A write inside a transaction runs under a savepoint: a refused row keeps the transaction.
  int writeBegin();
  PgResult runWrite(const std::string& sql, PgParams* p);
  void writeEnd(bool ok);

  const std::string& selectList(const TableDesc& t);
  // What the connection's role may do with each field of a table it may not read, change or add to
  // whole: null for a table it may (most, and every table of the company's owner). Asked of the server
  // once per connection, for every table at once.
  struct PgFieldRights {
    std::vector<char> read, change, add;
  };
  const PgFieldRights* fieldRights(const TableDesc& t);
  // A field as the select list reads it: its column, or NULL where the role may not read it.
  std::string selectTerm(const TableDesc& t, std::size_t field);
  // A write of a field the role may not write refused (5), naming the field; `verb` "change" or "write".
  int refuseField(const TableDesc& t, const FieldDesc& f, const char* verb);
  // The fields of a row's text entries (the keys with TEXT fields), each bound as a parameter of its own
  // whether the statement writes it or not: the upper-case form for a key that ignores letter case.
  static void bindTextKeyFields(const TableDesc& t, std::vector<char>& plainBound, std::vector<char>& upperBound);
  // A statement of the server's own (roles, privileges) with text parameters; 0 or the error set.
  int accessStatement(const std::string& sql, std::initializer_list<std::string> params = {});
  std::string term(const TableDesc& t, int field, bool nocase) const {
    const FieldDesc& f = t.fields[static_cast<std::size_t>(field)];
    return pgQuote(nocase && pgIsText(f) ? pgUpperColName(f) : pgColName(f));
  }
  void readRow(const PgResult& r, int row, const TableDesc& t, unsigned char* rec);
  // A read of some fields only: the select list of those, and a row of it into a cleared record.
  std::string selectListOf(const TableDesc& t, const std::vector<int>& columns);
  void readSomeFields(const PgResult& r, int row, const TableDesc& t, const std::vector<int>& columns, unsigned char* rec);
  std::string indexSql(const TableDesc& t, const KeyDesc& k) const;
  // The index name and recorded definition (_cvn_indexes) of each of a table's keys and of each text
  // key's walk index, as the declaration has them; made once per table and connection.
  using KeyRecords = std::vector<std::pair<std::string, std::string>>;
  const KeyRecords& keyRecords(const TableDesc& t);
  // The keys found (name -> recorded definition, whether the index is there) against keyRecords: 0,
  // or 46 set when one is missing or recorded otherwise.
  int keysAsDeclared(const TableDesc& t, const std::unordered_map<std::string, std::pair<std::string, bool>>& found);
  // Text indexes (keys with TEXT fields): a table each, with a walk index (gram, key, position) and
  // one by position; their definition is recorded in _cvn_indexes under the walk index's name.
  std::string textTableSql(const TableDesc& t, const KeyDesc& k) const;
  std::string textDefinition(const TableDesc& t, const KeyDesc& k) const;
  // The statements' text that keeps a key's entries in step with a write, as a WITH item (from r,
  // the written row's position): a first parameter `first` for the grams' array, and for a put
  // `first + 1` for the signature; `param(field)` the parameter of the write holding a field's value.
  std::string textEntriesSql(const TableDesc& t, const KeyDesc& k, int n, int first, bool put,
                             const std::function<int(int, bool)>& param) const;
  void textEntryParams(const TableDesc& t, const unsigned char* rec, bool put, PgParams& ps);
  std::vector<std::int64_t> grams_;

  struct Catalog {
    std::unordered_map<std::string, std::unordered_set<std::string>> columns;  // table -> columns
    std::unordered_map<std::string, std::string> signatures;                   // "table.col" -> sig
    std::unordered_map<std::string, std::string> checks;                       // "table.col" -> its check
    std::unordered_map<std::string, std::string> indexDefs;                    // index -> our definition
    std::unordered_map<std::string, std::string> indexTable;                   // index -> table
    std::unordered_set<std::string> indexes;                                   // present on the server
    bool haveTypes = false;
  };
  // The whole schema's catalogue, or with `only` the columns and type records of that table alone (and
  // the columns of the type and key records' own tables); the key records and indexes always whole.
  int loadCatalog(Catalog& c, const TableDesc* only = nullptr);
  bool tableCurrent(const TableDesc& t, const Catalog& c) const;
  int syncTableLocked(const TableDesc& t);
  int syncIndexes(const TableDesc& t, const Catalog& c, bool force);
  bool textIndexesCurrent(const TableDesc& t, const Catalog& c) const;
  int syncTextIndexes(const TableDesc& t, const Catalog& c, bool force);
  int convertColumn(const TableDesc& t, int field, const std::string& oldSig);
  int execSimple(const std::string& sql, const std::string& file);
  // Runs `work` inside the open transaction, or else inside one of its own that is committed when the
  // work answers 0 and rolled back (the work's error kept) when it does not.
  template <class Work>
  int inTransaction(const std::string& file, Work work) {
    const bool own = !open_;
    if (own && execSimple("BEGIN", file) != 0) return rt::errorCode();
    int e = work();
    if (own) {
      if (e == 0) {
        e = execSimple("COMMIT", file);
      } else {
        rt::ErrorState err = rt::saveError();
        if (usable()) PQclear(PQexec(c_, "ROLLBACK"));
        rt::restoreError(err);
      }
    }
    return e;
  }

  PGconn* c_;
  PgAddress addr_;
  std::unordered_map<std::string, std::string> prepared_;
  std::unordered_map<const TableDesc*, std::string> selects_;
  std::unordered_map<const TableDesc*, KeyRecords> keyRecords_;
  struct CacheKey {
    const TableDesc* t;
    int kind, a, b;
    bool operator==(const CacheKey&) const = default;
  };
  struct CacheKeyHash {
    std::size_t operator()(const CacheKey& k) const {
      return std::hash<const void*>()(k.t) ^ (static_cast<std::size_t>(k.kind) << 1) ^
             (static_cast<std::size_t>(k.a) << 8) ^ (static_cast<std::size_t>(k.b) << 20);
    }
  };
  std::unordered_map<CacheKey, std::string, CacheKeyHash> sqls_;
  template <class Make>
  const std::string& sqlFor(const TableDesc* t, int kind, int a, int b, Make make) {
    CacheKey key{t, kind, a, b};
    auto it = sqls_.find(key);
    if (it != sqls_.end()) return it->second;
    return sqls_.emplace(key, make()).first->second;
  }
  PgParams params_;
  bool rightsLoaded_ = false;
  // table -> column -> what the role may do with it, for the columns it may not read, change and add
  struct PgColumnRight {
    bool read = true, change = true, add = true;
  };
  std::unordered_map<std::string, std::unordered_map<std::string, PgColumnRight>> columnRights_;
  std::unordered_map<const TableDesc*, std::unique_ptr<PgFieldRights>> fieldRights_;
  bool open_ = false, ended_ = false, inWrite_ = false;
  int levels_ = 0;   // savepoints of levels (markLevel) open in the transaction
  rt::ErrorState endedBy_;
  int nextStmt_ = 0;
};

std::unique_ptr<Connection> PgBackend::connect() {
  PGconn* c = pgConnectTo(addr_);
  if (!c) return nullptr;
  return std::make_unique<PgConnection>(c, addr_);
}

// Runs fn(class, key) on the lock connection; `answer` is its boolean result (true for a function
// without one). The caller holds lockMutex_.
int PgBackend::lockStatement(const char* fn, std::int32_t key, bool& answer) {
  const std::string cls = std::to_string(kSessionLockClass), k = std::to_string(key);
  const char* values[] = {cls.c_str(), k.c_str()};
  const std::string sql = std::string("SELECT ") + fn + "($1::int4, $2::int4)";
  PgResult r(PQexecParams(lockConn_, sql.c_str(), 2, nullptr, values, nullptr, nullptr, 0));
  lastUse_ = std::chrono::steady_clock::now();
  if (!r.ok()) {
    std::string msg = PQerrorMessage(lockConn_);
    msg = pgOneLine(msg);
    rt::setFileError(kNetPathNotFound, "the company's server cannot be asked for its session locks (" + describeServer(addr_) +
                                           "): " + msg,
                     addr_.file);
    return rt::err::FileSystemError;
  }
  answer = r.rows() == 0 || r.text(0, 0) != "f";
  return 0;
}

// The lock connection, made when missing or lost (the locks held went with the old one: they are
// noted lost); the lost locks are taken back where no other session holds them now, the others
// stay lost and are tried again next time. The caller holds lockMutex_.
int PgBackend::lockConnection() {
  if (!pgServerEnded(lockConn_)) return retakeLost();
  if (lockConn_) PQfinish(lockConn_);
  lockConn_ = nullptr;
  lost_.insert(held_.begin(), held_.end());
  if (suspended_) {
    rt::setFileError(kNetNameDeleted, "the connection to the company's server was lost (" + describeServer(addr_) + ")",
                     addr_.file);
    return rt::err::FileSystemError;
  }
  lockConn_ = pgConnectTo(addr_, true);
  if (!lockConn_) return rt::errorCode();
  return retakeLost();
}

int PgBackend::retakeLost() {
  for (auto it = lost_.begin(); it != lost_.end();) {
    bool got = false;
    if (int e = lockStatement("pg_try_advisory_lock", *it, got)) return e;
    if (got) {
      retaken_.insert(*it);
      it = lost_.erase(it);
    } else {
      ++it;
    }
  }
  return 0;
}

int PgBackend::holdSessionLock(std::int32_t key) {
  std::lock_guard<std::mutex> g(lockMutex_);
  if (int e = lockConnection()) return e;
  if (held_.count(key) && !lost_.count(key)) return 0;
  bool got = false;
  if (int e = lockStatement("pg_try_advisory_lock", key, got)) return e;
  if (!got) {
    rt::setError(rt::err::FileLocked, rt::errorTextFor(rt::err::FileLocked) + " (another session holds its lock)", addr_.file);
    return rt::err::FileLocked;
  }
  held_.insert(key);
  lost_.erase(key);
  return 0;
}

int PgBackend::releaseSessionLock(std::int32_t key) {
  std::lock_guard<std::mutex> g(lockMutex_);
  retaken_.erase(key);
  const bool wasLost = lost_.erase(key) > 0;
  if (!held_.erase(key) || wasLost || pgServerEnded(lockConn_)) return 0;
  bool released = false;
  return lockStatement("pg_advisory_unlock", key, released);
}

int PgBackend::sessionLockHeld(std::int32_t key, bool& held) {
  std::lock_guard<std::mutex> g(lockMutex_);
  held = true;
  if (held_.count(key)) return 0;   // this program's own, held or being taken back
  if (int e = lockConnection()) return e;
  // Free when it can be taken; it is let go again at once.
  bool got = false;
  if (int e = lockStatement("pg_try_advisory_lock", key, got)) return e;
  held = !got;
  bool released = false;
  return got ? lockStatement("pg_advisory_unlock", key, released) : 0;
}

int PgBackend::keepSessionLock(std::int32_t key, bool& retaken) {
  std::lock_guard<std::mutex> g(lockMutex_);
  retaken = false;
  if (!held_.count(key)) {
    rt::setError(rt::err::RecordNotFound, rt::errorTextFor(rt::err::RecordNotFound) + " (this program holds no such session lock)",
                 addr_.file);
    return rt::err::RecordNotFound;
  }
  if (lockConn_ && !held_.empty() && std::chrono::steady_clock::now() - lastUse_ > std::chrono::seconds(20)) {
    PQclear(PQexec(lockConn_, "SELECT 1"));   // a connection that went is found so, and made again below
    lastUse_ = std::chrono::steady_clock::now();
  }
  if (int e = lockConnection()) return e;
  if (lost_.count(key)) {
    rt::setError(rt::err::FileLocked,
                 rt::errorTextFor(rt::err::FileLocked) + " (this program's session lock was lost with its connection to the "
                                                         "server, and another session holds it now)",
                 addr_.file);
    return rt::err::FileLocked;
  }
  retaken = retaken_.erase(key) > 0;
  return 0;
}

int PgBackend::storeClock(long long& seconds) {
  std::lock_guard<std::mutex> g(lockMutex_);
  seconds = 0;
  if (int e = lockConnection()) return e;
  PgResult r(PQexec(lockConn_, "SELECT floor(extract(epoch FROM clock_timestamp()))::bigint"));
  lastUse_ = std::chrono::steady_clock::now();
  if (!r.ok() || r.rows() != 1) {
    rt::setFileError(kNetPathNotFound, "the company's server cannot be asked for its clock (" + describeServer(addr_) +
                                           "): " + pgOneLine(PQerrorMessage(lockConn_)),
                     addr_.file);
    return rt::err::FileSystemError;
  }
  seconds = std::atoll(r.text(0, 0).c_str());
  return 0;
}

void PgBackend::suspendSessionLocks(bool suspend) {
  std::lock_guard<std::mutex> g(lockMutex_);
  suspended_ = suspend;
  if (!suspend || !lockConn_) return;
  PQfinish(lockConn_);
  lockConn_ = nullptr;
  lost_.insert(held_.begin(), held_.end());
  // The server lets the locks go once it has seen the connection end: waited for (a minute at most),
  // so that what follows finds them free.
  PGconn* probe = pgConnectTo(addr_);
  if (!probe) return;
  const std::string cls = std::to_string(kSessionLockClass);
  for (auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1); std::chrono::steady_clock::now() < limit;) {
    bool allFree = true;
    for (std::int32_t key : held_) {
      const std::string sql = "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND classid = " + cls +
                              " AND objid = " + std::to_string(static_cast<std::uint32_t>(key)) + " AND objsubid = 2 AND granted";
      PgResult r(PQexec(probe, sql.c_str()));
      if (r.ok() && r.rows() == 1 && r.text(0, 0) != "0") allFree = false;
    }
    if (allFree) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  PQfinish(probe);
}

int PgConnection::ensureConnected() {
  // A connection the server ended while it was idle (a restart, an idle limit) is noticed before a
  // statement is sent into it: outside a transaction a write then goes to a new connection as well.
  if (usable() && !pgServerEnded(c_)) return 0;
  if (open_) {  // the transaction went with the connection
    if (!ended_) {
      rt::setFileError(kNetNameDeleted, "the connection to the company's server was lost (" + describeServer(addr_) + ")", addr_.file);
      noteFailure(true);
    }
    return refuseEnded();
  }
  // Outside a transaction nothing is lost: a new connection is made (the statements with it), signed
  // on with the password as it is now (the user may have changed it since).
  prepared_.clear();
  PGconn* fresh = pgConnectTo(addr_);
  if (!fresh) return rt::errorCode();
  PQfinish(c_);
  c_ = fresh;
  return 0;
}

PgResult PgConnection::run(const std::string& sql, PgParams* p) {
  if (p) p->finish();
  for (int attempt = 0;; ++attempt) {
    if (ensureConnected() != 0) return PgResult();
    auto it = prepared_.find(sql);
    PgResult r;
    if (it == prepared_.end()) {
      std::string name = "s" + std::to_string(++nextStmt_);
      r = PgResult(PQprepare(c_, name.c_str(), sql.c_str(), 0, nullptr));
      if (r.ok()) it = prepared_.emplace(sql, name).first;
    }
    if (it != prepared_.end())
      r = PgResult(PQexecPrepared(c_, it->second.c_str(), p ? p->count() : 0, p ? p->val.data() : nullptr,
                                p ? p->len.data() : nullptr, p ? p->fmt.data() : nullptr, 1));
    if (r.ok() || !retryable(sql, attempt)) return r;
  }
}

PgResult PgConnection::runText(const std::string& sql, std::initializer_list<std::string> params) {
  std::vector<const char*> vals;
  for (const std::string& s : params) vals.push_back(s.c_str());
  for (int attempt = 0;; ++attempt) {
    if (ensureConnected() != 0) return PgResult();
    PgResult r(PQexecParams(c_, sql.c_str(), static_cast<int>(vals.size()), nullptr, vals.data(), nullptr, nullptr, 0));
    if (r.ok() || !retryable(sql, attempt)) return r;
  }
}

// A read that failed because the connection had gone (a server restarted, a dropped idle
// connection) is tried once more on a new connection outside a transaction. A write is not: it may
// have been done before the connection went; it fails, and the next operation reconnects.
bool PgConnection::retryable(const std::string& sql, int attempt) const {
  return attempt == 0 && !open_ && !usable() && sql.rfind("SELECT", 0) == 0;
}

int PgConnection::execSimple(const std::string& sql, const std::string& file) {
  if (ensureConnected() != 0) return rt::errorCode();
  PgResult r(PQexec(c_, sql.c_str()));
  if (!r.ok()) return fail(r, file);
  return 0;
}

// Sets the thread's error for a failed statement with the runtime's code and text; returns it.
int PgConnection::fail(const PgResult& r, const std::string& file) {
  if (!r.r && rt::errorCode() != 0 && !usable()) return rt::errorCode();  // set by ensureConnected
  const char* st = r.r ? PQresultErrorField(r.r, PG_DIAG_SQLSTATE) : nullptr;
  std::string state = st ? st : "";
  std::string msg = r.r ? PQresultErrorMessage(r.r) : PQerrorMessage(c_);
  msg = pgOneLine(msg);
  bool severe = false;
  int code;
  if (state == "23505") {
    code = rt::err::DuplicateKey;
    rt::setError(code, rt::errorTextFor(code), file);
  } else if (state == "55P03" || state == "40P01" || state == "40001" || state == "57014") {
    code = rt::err::FileLocked;
    rt::setError(code, rt::errorTextFor(code), file);
  } else if (state == "42P01") {
    code = rt::err::FileNotFound;
    rt::setError(code, rt::errorTextFor(code), file);
  } else if (state == "42501") {
    code = rt::err::AccessDenied;
    rt::setError(code, rt::errorTextFor(code) + " (" + msg + ")", file);
  } else if (state == "53100") {
    rt::setFileErrorFromErrno(ENOSPC, file);
    code = rt::err::FileSystemError;
    severe = true;
  } else if (state.empty() || state.rfind("08", 0) == 0 || state.rfind("57P", 0) == 0 || !usable()) {
    code = rt::err::FileSystemError;
    rt::setFileError(kNetNameDeleted, "the connection to the company's server was lost (" + describeServer(addr_) + "): " + msg, file);
    severe = true;
  } else {
    code = rt::err::FileSystemError;
    rt::setFileError(kNetUnexpected, "the company's server refused a statement: " + msg, file);
  }
  noteFailure(severe);
  return code;
}

// A failure inside a transaction. Writes run under savepoints (writeBegin/writeEnd), so a refused
// row leaves the transaction alone; a lost connection, a full disk or a failed read ends it: it is
// rolled back, and its writes are refused with that failure until the caller ends it.
void PgConnection::noteFailure(bool severe) {
  if (!open_ || ended_) return;
  if (!severe && PQtransactionStatus(c_) == PQTRANS_INTRANS) return;
  if (!severe && PQtransactionStatus(c_) == PQTRANS_INERROR && inWrite_) return;  // the savepoint mends it
  rt::ErrorState e = rt::saveError();
  if (usable()) PQclear(PQexec(c_, "ROLLBACK"));
  const char* note = " (the transaction was rolled back)";
  if (e.code == rt::err::FileSystemError) e.fileText += note;
  else e.text += note;
  rt::restoreError(e);
  endedBy_ = e;
  ended_ = true;
  bumpEpoch();
}

int PgConnection::writeBegin() {
  if (ended_) return refuseEnded();
  return 0;
}

// Runs a write. Inside a transaction it runs under a savepoint sent in the same round trip
// (pipeline: SAVEPOINT, the write, RELEASE, one sync); when the write fails, writeEnd(false) rolls
// the savepoint back so that the transaction goes on without that row.
PgResult PgConnection::runWrite(const std::string& sql, PgParams* p) {
  if (!open_) return run(sql, p);
  if (ensureConnected() != 0) return PgResult();
  if (p) p->finish();
  auto it = prepared_.find(sql);
  if (it == prepared_.end()) {
    std::string name = "s" + std::to_string(++nextStmt_);
    PgResult r(PQprepare(c_, name.c_str(), sql.c_str(), 0, nullptr));
    if (!r.ok()) return r;
    it = prepared_.emplace(sql, name).first;
  }
  PgResult write;
  bool savepoint = false;
  if (PQenterPipelineMode(c_) == 1) {
    const bool sent =
        PQsendQueryParams(c_, "SAVEPOINT cvn_write", 0, nullptr, nullptr, nullptr, nullptr, 0) == 1 &&
        PQsendQueryPrepared(c_, it->second.c_str(), p ? p->count() : 0, p ? p->val.data() : nullptr,
                            p ? p->len.data() : nullptr, p ? p->fmt.data() : nullptr, 1) == 1 &&
        PQsendQueryParams(c_, "RELEASE SAVEPOINT cvn_write", 0, nullptr, nullptr, nullptr, nullptr, 0) == 1 &&
        PQpipelineSync(c_) == 1;
    // Results: each statement's, then a null; the sync's last.
    for (int query = 0, nulls = 0; sent && nulls < 8;) {
      PGresult* r = PQgetResult(c_);
      if (!r) {
        ++nulls;
        ++query;
        if (PQstatus(c_) != CONNECTION_OK) break;
        continue;
      }
      const ExecStatusType st = PQresultStatus(r);
      if (st == PGRES_PIPELINE_SYNC) {
        PQclear(r);
        break;
      }
      if (query == 0) savepoint = st == PGRES_COMMAND_OK;
      if (query == 1) write = PgResult(r);
      else PQclear(r);
    }
    PQexitPipelineMode(c_);
  }
  if (!usable()) {
    rt::setFileError(kNetNameDeleted, "the connection to the company's server was lost (" + describeServer(addr_) + ")", addr_.file);
    noteFailure(true);
    return PgResult();
  }
  inWrite_ = savepoint && !write.ok();  // the savepoint is still there to roll back to
  return write;
}

void PgConnection::writeEnd(bool ok) {
  if (!open_ || !inWrite_) return;
  inWrite_ = false;
  if (ok || ended_ || !usable()) return;
  rt::ErrorState e = rt::saveError();
  PgResult r(PQexec(c_, "ROLLBACK TO SAVEPOINT cvn_write; RELEASE SAVEPOINT cvn_write"));
  if (!r.ok()) {
    fail(r, addr_.file);
    noteFailure(true);
    return;
  }
  rt::restoreError(e);
}

const std::string& PgConnection::selectList(const TableDesc& t) {
  auto it = selects_.find(&t);
  if (it != selects_.end()) return it->second;
  std::string s = "SELECT _pos, _ver";
  for (std::size_t i = 0; i < t.fields.size(); ++i) s += ", " + selectTerm(t, i);
  s += " FROM " + pgQuote(pgTableName(t));
  return selects_.emplace(&t, std::move(s)).first->second;
}

std::string PgConnection::selectListOf(const TableDesc& t, const std::vector<int>& columns) {
  std::string s = "SELECT _pos, _ver";
  for (int field : columns) s += ", " + selectTerm(t, static_cast<std::size_t>(field));
  return s + " FROM " + pgQuote(pgTableName(t));
}

std::string PgConnection::selectTerm(const TableDesc& t, std::size_t field) {
  const PgFieldRights* rights = fieldRights(t);
  if (rights && !rights->read[field]) return "NULL";   // read as cleared: the server keeps it from this role
  return pgQuote(pgColName(t.fields[field]));
}

const PgConnection::PgFieldRights* PgConnection::fieldRights(const TableDesc& t) {
  if (!rightsLoaded_) {
    rightsLoaded_ = true;
    PgResult r = runText(
        "SELECT c.relname, a.attname, has_column_privilege(c.oid, a.attnum, 'SELECT'), "
        "has_column_privilege(c.oid, a.attnum, 'UPDATE'), has_column_privilege(c.oid, a.attnum, 'INSERT') "
        "FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid "
        "WHERE c.relkind = 'r' AND c.relnamespace = (SELECT oid FROM pg_namespace WHERE nspname = current_schema()) "
        "AND NOT (has_table_privilege(c.oid, 'SELECT') AND has_table_privilege(c.oid, 'UPDATE') AND "
        "has_table_privilege(c.oid, 'INSERT')) AND a.attnum > 0 AND NOT a.attisdropped AND NOT "
        "(has_column_privilege(c.oid, a.attnum, 'SELECT') AND has_column_privilege(c.oid, a.attnum, 'UPDATE') AND "
        "has_column_privilege(c.oid, a.attnum, 'INSERT'))");
    // Not told (a transaction in error): the reads and writes meet the server's own refusals.
    if (r.ok())
      for (int i = 0; i < r.rows(); ++i)
        columnRights_[r.text(i, 0)][r.text(i, 1)] = {r.text(i, 2) == "t", r.text(i, 3) == "t", r.text(i, 4) == "t"};
  }
  auto found = fieldRights_.find(&t);
  if (found != fieldRights_.end()) return found->second.get();
  std::unique_ptr<PgFieldRights> rights;
  const auto table = columnRights_.find(pgTableName(t));
  if (table != columnRights_.end()) {
    rights = std::make_unique<PgFieldRights>();
    rights->read.assign(t.fields.size(), 1);
    rights->change.assign(t.fields.size(), 1);
    rights->add.assign(t.fields.size(), 1);
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
      const FieldDesc& f = t.fields[i];
      for (const std::string& col : {pgColName(f), pgIsText(f) ? pgUpperColName(f) : std::string()}) {
        const auto c = table->second.find(col);
        if (col.empty() || c == table->second.end()) continue;
        if (!c->second.read) rights->read[i] = 0;
        if (!c->second.change) rights->change[i] = 0;
        if (!c->second.add) rights->add[i] = 0;
      }
    }
  }
  return fieldRights_.emplace(&t, std::move(rights)).first->second.get();
}

void PgConnection::readSomeFields(const PgResult& r, int row, const TableDesc& t, const std::vector<int>& columns,
                                  unsigned char* rec) {
  t.clearRecord(rec);
  int col = 2;
  for (int field : columns) {
    const FieldDesc& f = t.fields[static_cast<std::size_t>(field)];
    if (PQgetisnull(r.r, row, col)) pgClearField(f, rec);
    else pgReadField(f, r.value(row, col), r.length(row, col), rec);
    ++col;
  }
}

void PgConnection::readRow(const PgResult& r, int row, const TableDesc& t, unsigned char* rec) {
  int col = 2;
  for (const FieldDesc& f : t.fields) {
    // NULL: a field the server keeps from this role (or a column added after the row was written)
    if (PQgetisnull(r.r, row, col)) pgClearField(f, rec);
    else pgReadField(f, r.value(row, col), r.length(row, col), rec);
    ++col;
  }
}

// ---- schema -------------------------------------------------------------------------------------

int PgConnection::checkCompany() {
  PgResult r = runText(
      "SELECT count(*), count(*) FILTER (WHERE tablename = '_cvn_columns'), coalesce(min(tablename), '') FROM pg_tables "
      "WHERE schemaname = current_schema()");
  if (!r.ok()) return fail(r, addr_.file);
  const long long tables = std::atoll(r.value(0, 0)), ours = std::atoll(r.value(0, 1));
  if (tables > 0 && ours == 0) {
    rt::setError(rt::err::InvalidRecordDeclaration,
                 rt::errorTextFor(rt::err::InvalidRecordDeclaration) + " (not a company database: " + describeServer(addr_) +
                     " holds the tables of another program, such as \"" + r.text(0, 2) + "\"; it is left as it is)",
                 addr_.file);
    return rt::err::InvalidRecordDeclaration;
  }
  return 0;
}

int PgConnection::tableExists(const TableDesc& t, bool& exists) {
  PgResult r = runText("SELECT to_regclass($1) IS NOT NULL", {pgQuote(pgTableName(t))});
  if (!r.ok()) return fail(r, t.name);
  exists = r.value(0, 0)[0] == 't';
  return 0;
}

std::string PgConnection::indexSql(const TableDesc& t, const KeyDesc& k) const {
  std::string s = k.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
  s += pgQuote(pgIndexName(t, k)) + " ON " + pgQuote(pgTableName(t)) + " (";
  bool first = true;
  for (const KeyComponent& c : k.components) {
    if (!first) s += ", ";
    first = false;
    s += term(t, c.field, k.nocase);
    if (c.descending) s += " DESC";
  }
  // Duplicates read in the order they came: the position ends every key that allows them.
  if (!k.unique) s += ", _pos";
  s += ")";
  // Fields the index carries besides the key (a text by the column it is read from).
  if (!k.included.empty()) {
    s += " INCLUDE (";
    for (std::size_t i = 0; i < k.included.size(); ++i)
      s += (i ? ", " : "") + pgQuote(pgColName(t.fields[static_cast<std::size_t>(k.included[i])]));
    s += ")";
  }
  return s;
}

int PgConnection::loadCatalog(Catalog& c, const TableDesc* only) {
  const std::string columnsSql =
      "SELECT c.relname, a.attname FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
      "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = current_schema() AND c.relkind = 'r' "
      "AND a.attnum > 0 AND NOT a.attisdropped";
  PgResult cols = only ? runText(columnsSql + " AND c.relname IN ($1, '_cvn_columns', '_cvn_indexes')", {pgTableName(*only)})
                       : runText(columnsSql);
  if (!cols.ok()) return fail(cols, addr_.file);
  for (int i = 0; i < cols.rows(); ++i) c.columns[cols.text(i, 0)].insert(cols.text(i, 1));
  c.haveTypes = c.columns.count("_cvn_columns") && c.columns.count("_cvn_indexes");
  if (!c.haveTypes) return 0;
  // A company made before the type records had checks has no column for them.
  const std::string sigsSql = c.columns["_cvn_columns"].count("chk") ? "SELECT tbl, col, sig, chk FROM _cvn_columns"
                                                                     : "SELECT tbl, col, sig, NULL FROM _cvn_columns";
  PgResult sigs = only ? runText(sigsSql + " WHERE tbl = $1", {pgLower(only->name)}) : runText(sigsSql);
  if (!sigs.ok()) return fail(sigs, addr_.file);
  for (int i = 0; i < sigs.rows(); ++i) {
    const std::string key = sigs.text(i, 0) + "." + sigs.text(i, 1);
    c.signatures[key] = sigs.text(i, 2);
    c.checks[key] = sigs.text(i, 3);
  }
  PgResult defs = runText("SELECT tbl, name, def FROM _cvn_indexes");
  if (!defs.ok()) return fail(defs, addr_.file);
  for (int i = 0; i < defs.rows(); ++i) {
    c.indexTable[defs.text(i, 1)] = defs.text(i, 0);
    c.indexDefs[defs.text(i, 1)] = defs.text(i, 2);
  }
  PgResult idx = runText("SELECT indexname FROM pg_indexes WHERE schemaname = current_schema()");
  if (!idx.ok()) return fail(idx, addr_.file);
  for (int i = 0; i < idx.rows(); ++i) c.indexes.insert(idx.text(i, 0));
  return 0;
}

bool PgConnection::tableCurrent(const TableDesc& t, const Catalog& c) const {
  const std::string tbl = pgTableName(t);
  auto cols = c.columns.find(tbl);
  if (cols == c.columns.end()) return false;
  for (const FieldDesc& f : t.fields) {
    if (!cols->second.count(pgColName(f))) return false;
    if (pgIsText(f) && !cols->second.count(pgUpperColName(f))) return false;
    const std::string key = pgLower(t.name) + "." + pgLower(f.name), sig = columnSignature(f);
    auto s = c.signatures.find(key);
    if (s == c.signatures.end() || s->second != sig) return false;
    auto k = c.checks.find(key);
    if (k == c.checks.end() || k->second != columnRecordCheck(pgLower(t.name), pgLower(f.name), sig)) return false;
  }
  std::unordered_set<std::string> declared;
  for (const KeyDesc& k : t.keys) {
    const std::string name = pgIndexName(t, k);
    declared.insert(name);
    auto d = c.indexDefs.find(name);
    if (d == c.indexDefs.end() || d->second != indexSql(t, k) || !c.indexes.count(name)) return false;
  }
  for (const auto& [name, table] : c.indexTable)
    if (table == tbl && !declared.count(name)) {
      auto d = c.indexDefs.find(name);
      if (d != c.indexDefs.end() && d->second.rfind("CREATE UNIQUE INDEX ", 0) == 0) return false;
    }
  return textIndexesCurrent(t, c);
}

// ---- text indexes -------------------------------------------------------------------------------

std::string PgConnection::textTableSql(const TableDesc& t, const KeyDesc& k) const {
  std::string s = "CREATE TABLE " + pgQuote(pgTextTable(t, k)) + " (gram bigint NOT NULL";
  for (const KeyComponent& c : k.components) {
    const FieldDesc& f = t.fields[static_cast<std::size_t>(c.field)];
    s += ", " + term(t, c.field, k.nocase) + " " + pgColumnType(storedColumn(columnSignature(f)).kind);
  }
  return s + ", _pos bigint NOT NULL)";
}

std::string PgConnection::textDefinition(const TableDesc& t, const KeyDesc& k) const {
  return textIndexDefinition(t, k) + " | " + textTableSql(t, k);
}

bool PgConnection::textIndexesCurrent(const TableDesc& t, const Catalog& c) const {
  const std::string tbl = pgTableName(t);
  std::unordered_set<std::string> declared;
  for (const KeyDesc& k : t.keys) {
    if (k.textFields.empty()) continue;
    const std::string name = pgTextWalkIndex(t, k);
    declared.insert(name);
    auto d = c.indexDefs.find(name);
    if (d == c.indexDefs.end() || d->second != textDefinition(t, k) || !c.indexes.count(name) ||
        !c.indexes.count(pgTextPosIndex(t, k)))
      return false;
  }
  for (const auto& [name, table] : c.indexTable)
    if (table == tbl && !declared.count(name)) {
      auto d = c.indexDefs.find(name);
      if (d != c.indexDefs.end() && d->second.rfind("grams ", 0) == 0) return false;
    }
  return true;
}

// Makes each text table that is missing or made otherwise (every one when forced) from the rows, and
// drops those no key declares any more.
int PgConnection::syncTextIndexes(const TableDesc& t, const Catalog& c, bool force) {
  const std::string tbl = pgTableName(t);
  std::unordered_set<std::string> declared;
  for (const KeyDesc& k : t.keys)
    if (!k.textFields.empty()) declared.insert(pgTextWalkIndex(t, k));
  for (const auto& [name, table] : c.indexTable) {
    if (table != tbl || declared.count(name)) continue;
    auto d = c.indexDefs.find(name);
    if (d == c.indexDefs.end() || d->second.rfind("grams ", 0) != 0) continue;
    const std::size_t bar = d->second.find("CREATE TABLE ");
    if (bar != std::string::npos) {
      const std::size_t from = bar + 13, to = d->second.find(" (", from);
      if (int e = execSimple("DROP TABLE IF EXISTS " + d->second.substr(from, to - from), t.name)) return e;
    }
    PgResult r = runText("DELETE FROM _cvn_indexes WHERE name = $1", {name});
    if (!r.ok()) return fail(r, t.name);
  }
  for (std::size_t key = 0; key < t.keys.size(); ++key) {
    const KeyDesc& k = t.keys[key];
    if (k.textFields.empty()) continue;
    const std::string name = pgTextWalkIndex(t, k), want = textDefinition(t, k);
    auto d = c.indexDefs.find(name);
    if (!force && d != c.indexDefs.end() && d->second == want && c.indexes.count(name) && c.indexes.count(pgTextPosIndex(t, k)))
      continue;
    const std::string side = pgQuote(pgTextTable(t, k));
    if (int e = execSimple("DROP TABLE IF EXISTS " + side, t.name)) return e;
    if (int e = execSimple(textTableSql(t, k), t.name)) return e;
    PgResult rows = run(selectList(t), nullptr);
    if (!rows.ok()) return fail(rows, t.name);
    std::string fill = "INSERT INTO " + side + " (gram";
    std::string vals = "u.g";
    int n = 2;
    for (const KeyComponent& c2 : k.components) {
      fill += ", " + term(t, c2.field, k.nocase);
      vals += ", $" + std::to_string(n++);
    }
    fill += ", _pos) SELECT " + vals + ", $" + std::to_string(n) + " FROM unnest($1::bigint[]) AS u(g)";
    std::vector<unsigned char> rec(t.recordSize);
    for (int row = 0; row < rows.rows(); ++row) {
      readRow(rows, row, t, rec.data());
      rowTextGrams(t, k, rec.data(), grams_);
      PgParams ps;
      ps.int8Array(grams_);
      for (const KeyComponent& c2 : k.components) ps.field(t.fields[static_cast<std::size_t>(c2.field)], rec.data(), k.nocase);
      ps.int8(rows.int8(row, 0));
      PgResult r = run(fill, &ps);
      if (!r.ok()) return fail(r, t.name);
    }
    std::string walk = "CREATE INDEX " + pgQuote(name) + " ON " + side + " (gram";
    for (const KeyComponent& c2 : k.components) walk += ", " + term(t, c2.field, k.nocase) + (c2.descending ? " DESC" : "");
    if (int e = execSimple(walk + ", _pos)", t.name)) return e;
    if (int e = execSimple("CREATE INDEX " + pgQuote(pgTextPosIndex(t, k)) + " ON " + side + " (_pos, gram)", t.name)) return e;
    PgResult up = runText("INSERT INTO _cvn_indexes (name, tbl, def) VALUES ($1, $2, $3) ON CONFLICT (name) DO UPDATE SET tbl = $2, def = $3",
                          {name, tbl, want});
    if (!up.ok()) return fail(up, t.name);
  }
  return 0;
}

std::string PgConnection::textEntriesSql(const TableDesc& t, const KeyDesc& k, int n, int first, bool put,
                                         const std::function<int(int, bool)>& param) const {
  const std::string side = pgQuote(pgTextTable(t, k)), kept = put ? " WHERE NOT EXISTS (SELECT 1 FROM " + side +
      " AS k WHERE k._pos = r._pos AND k.gram = $" + std::to_string(first + 1) + ")" : std::string();
  std::string s;
  if (put)
    s += ", d" + std::to_string(n) + " AS (DELETE FROM " + side + " AS s USING r WHERE s._pos = r._pos AND NOT EXISTS (SELECT 1 FROM " +
         side + " AS k WHERE k._pos = r._pos AND k.gram = $" + std::to_string(first + 1) + "))";
  s += ", x" + std::to_string(n) + " AS (INSERT INTO " + side + " (gram";
  std::string vals = "u.g";
  for (const KeyComponent& c : k.components) {
    s += ", " + term(t, c.field, k.nocase);
    vals += ", $" + std::to_string(param(c.field, k.nocase));
  }
  return s + ", _pos) SELECT " + vals + ", r._pos FROM r, unnest($" + std::to_string(first) + "::bigint[]) AS u(g)" + kept + ")";
}

void PgConnection::textEntryParams(const TableDesc& t, const unsigned char* rec, bool put, PgParams& ps) {
  for (const KeyDesc& k : t.keys) {
    if (k.textFields.empty()) continue;
    rowTextGrams(t, k, rec, grams_);
    ps.int8Array(grams_);
    if (put) ps.int8(grams_.back());
  }
}

int PgConnection::schemaCurrent(const Dictionary& d, bool& current) {
  current = false;
  Catalog c;
  if (int e = loadCatalog(c)) return e;
  if (!c.haveTypes) return 0;
  for (const TableDesc* t : d)
    if (!tableCurrent(*t, c)) return 0;
  current = true;
  return 0;
}

int PgConnection::syncTable(const TableDesc& t) {
  if (ended_) return refuseEnded();
  return inTransaction(t.name, [&] {
    // One schema change at a time on the whole server database: two programs opening a new company at
    // once would otherwise both create its tables.
    const int e = execSimple("SELECT pg_advisory_xact_lock(730091001)", t.name);
    return e == 0 ? syncTableLocked(t) : e;
  });
}

int PgConnection::syncTableLocked(const TableDesc& t) {
  if (int e = execSimple(
          "CREATE TABLE IF NOT EXISTS _cvn_columns (tbl text NOT NULL, col text NOT NULL, sig text NOT NULL, chk text, "
          "PRIMARY KEY (tbl, col)); ALTER TABLE _cvn_columns ADD COLUMN IF NOT EXISTS chk text; "
          "CREATE TABLE IF NOT EXISTS _cvn_indexes (name text PRIMARY KEY, tbl text NOT NULL, def text NOT NULL)",
          t.name))
    return e;
  // The table's own part of the catalogue: a company's tables are brought up one after another, and
  // reading the whole schema for each made a new company's tables in time growing with their square.
  Catalog c;
  if (int e = loadCatalog(c, &t)) return e;
  auto noChecks = [](const Catalog& k) {
    return std::none_of(k.checks.begin(), k.checks.end(), [](const auto& e) { return !e.second.empty(); });
  };
  if (noChecks(c)) {
    // None of this table's records has a check: the whole company may be one made before the checks.
    PgResult any = runText("SELECT EXISTS (SELECT 1 FROM _cvn_columns WHERE coalesce(chk, '') <> '')");
    if (!any.ok()) return fail(any, t.name);
    if (any.text(0, 0) != "t") {
      c = Catalog();
      if (int e = loadCatalog(c)) return e;
    }
  }
  // A company made before the checks: every well-formed record takes its check as it stands.
  if (noChecks(c)) {
    for (const auto& [key, sig] : c.signatures) {
      if (!wellFormedSignature(sig)) continue;
      const std::size_t dot = key.find('.');
      const std::string tb = key.substr(0, dot), col = key.substr(dot + 1), chk = columnRecordCheck(tb, col, sig);
      PgResult r = runText("UPDATE _cvn_columns SET chk = $3 WHERE tbl = $1 AND col = $2", {tb, col, chk});
      if (!r.ok()) return fail(r, t.name);
      c.checks[key] = chk;
    }
  }
  const std::string tbl = pgTableName(t);
  const auto have = c.columns.find(tbl);
  if (have == c.columns.end()) {
    std::string s = "CREATE TABLE " + pgQuote(tbl) +
                    " (_pos bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, _ver bigint NOT NULL DEFAULT 1";
    for (const FieldDesc& f : t.fields) {
      const StoredKind k = storedColumn(columnSignature(f)).kind;
      s += ", " + pgQuote(pgColName(f)) + " " + pgColumnType(k);
      if (k == StoredKind::Text) s += ", " + pgQuote(pgUpperColName(f)) + " " + pgColumnType(k);
    }
    if (int e = execSimple(s + ")", t.name)) return e;
  } else {
    // Columns the declaration has grown are added; columns no longer declared stay with their data.
    for (const FieldDesc& f : t.fields) {
      const StoredKind k = storedColumn(columnSignature(f)).kind;
      if (!have->second.count(pgColName(f)))
        if (int e = execSimple("ALTER TABLE " + pgQuote(tbl) + " ADD COLUMN " + pgQuote(pgColName(f)) + " " + pgColumnType(k), t.name))
          return e;
      if (k == StoredKind::Text && !have->second.count(pgUpperColName(f)))
        if (int e = execSimple(
                "ALTER TABLE " + pgQuote(tbl) + " ADD COLUMN " + pgQuote(pgUpperColName(f)) + " " + pgColumnType(k), t.name))
          return e;
    }
  }
  // Type records: a changed type converts the stored values as an assignment would. A record that is
  // not sound (damaged text, or a check it does not match) converts nothing: the company is refused.
  bool converted = false;
  for (std::size_t i = 0; i < t.fields.size(); ++i) {
    const FieldDesc& f = t.fields[i];
    const std::string tb = pgLower(t.name), col = pgLower(f.name), sig = columnSignature(f);
    const std::string chk = columnRecordCheck(tb, col, sig);
    auto it = c.signatures.find(tb + "." + col);
    const std::string kept = it != c.signatures.end() ? c.checks[it->first] : std::string();
    if (it != c.signatures.end() && it->second == sig && kept == chk) continue;
    if (it != c.signatures.end() && !columnRecordSound(tb, col, it->second, kept)) {
      rt::setError(rt::err::InvalidRecordDeclaration,
                   rt::errorTextFor(rt::err::InvalidRecordDeclaration) + " (the type record of " + t.name + "." + f.name +
                       " in _cvn_columns is damaged: \"" + it->second + "\"" +
                       (wellFormedSignature(it->second) ? " does not match its check" : "") +
                       "; the company is left as it is)",
                   addr_.file);
      return rt::err::InvalidRecordDeclaration;
    }
    if (it != c.signatures.end()) {
      // Values are converted where the stored form changes; a column whose server type changes
      // (a field becoming an array, say) is made again in the new type.
      const bool needs = storedValuesChange(it->second, sig) ||
                         pgColumnType(storedColumn(it->second).kind) != pgColumnType(storedColumn(sig).kind);
      if (needs) {
        if (int e = convertColumn(t, static_cast<int>(i), it->second)) return e;
        converted = true;
      }
    }
    PgResult r = runText(
        "INSERT INTO _cvn_columns (tbl, col, sig, chk) VALUES ($1, $2, $3, $4) ON CONFLICT (tbl, col) DO UPDATE SET sig = $3, "
        "chk = $4",
        {tb, col, sig, chk});
    if (!r.ok()) return fail(r, t.name);
  }
  // The keys are made against the indexes as they are now: only a converted column (dropped with its
  // indexes) changed them since the catalogue was read.
  if (converted) {
    c = Catalog();
    if (int e = loadCatalog(c, &t)) return e;
  }
  if (int e = syncIndexes(t, c, false)) return e;
  return syncTextIndexes(t, c, false);
}

int PgConnection::syncIndexes(const TableDesc& t, const Catalog& c, bool force) {
  const std::string tbl = pgTableName(t);
  std::unordered_set<std::string> declared;
  for (const KeyDesc& k : t.keys) declared.insert(pgIndexName(t, k));
  // A unique key no longer declared would go on refusing rows: its index goes.
  for (const auto& [name, table] : c.indexTable) {
    if (table != tbl || declared.count(name)) continue;
    auto d = c.indexDefs.find(name);
    if (d == c.indexDefs.end() || d->second.rfind("CREATE UNIQUE INDEX ", 0) != 0) continue;
    if (int e = execSimple("DROP INDEX IF EXISTS " + pgQuote(name), t.name)) return e;
    PgResult r = runText("DELETE FROM _cvn_indexes WHERE name = $1", {name});
    if (!r.ok()) return fail(r, t.name);
  }
  for (const KeyDesc& k : t.keys) {
    const std::string name = pgIndexName(t, k), want = indexSql(t, k);
    auto d = c.indexDefs.find(name);
    const bool present = c.indexes.count(name) > 0;
    if (!force && present && d != c.indexDefs.end() && d->second == want) continue;
    if (present)
      if (int e = execSimple("DROP INDEX " + pgQuote(name), t.name)) return e;
    PgResult r(nullptr);
    {
      if (ensureConnected() != 0) return rt::errorCode();
      r = PgResult(PQexec(c_, (want).c_str()));
    }
    if (!r.ok()) {
      const char* st = PQresultErrorField(r.r, PG_DIAG_SQLSTATE);
      if (st && std::strcmp(st, "23505") == 0) {
        rt::setError(rt::err::DuplicateKey,
                     rt::errorTextFor(rt::err::DuplicateKey) + ": the rows of " + t.name + " hold duplicates of " + k.name,
                     t.name);
        noteFailure(false);
        return rt::err::DuplicateKey;
      }
      return fail(r, t.name);
    }
    PgResult up = runText("INSERT INTO _cvn_indexes (name, tbl, def) VALUES ($1, $2, $3) ON CONFLICT (name) DO UPDATE SET tbl = $2, def = $3",
                        {name, tbl, want});
    if (!up.ok()) return fail(up, t.name);
  }
  return 0;
}

int PgConnection::convertColumn(const TableDesc& t, int field, const std::string& oldSig) {
  const FieldDesc& f = t.fields[static_cast<std::size_t>(field)];
  const StoredColumn oldColumn = storedColumn(oldSig);
  const StoredKind old = oldColumn.kind;
  const int places = oldColumn.places;
  std::vector<unsigned char> scratch(t.recordSize);
  t.clearRecord(scratch.data());
  rt::Ref target = fieldRefAt(t, scratch.data(), field, 0);
  const std::string tbl = pgQuote(pgTableName(t)), col = pgQuote(pgColName(f));
  PgResult sel = run("SELECT _pos, " + col + " FROM " + tbl, nullptr);
  if (!sel.ok()) return fail(sel, t.name);
  std::vector<std::pair<long long, rt::Value>> pending;
  for (int i = 0; i < sel.rows(); ++i) {
    const char* v = sel.value(i, 1);
    const int n = sel.length(i, 1);
    rt::Value val;
    switch (old) {
      case StoredKind::Int: val = rt::Value(static_cast<long long>(getBe64(v))); break;
      case StoredKind::Real: { std::uint64_t b = getBe64(v); double d; std::memcpy(&d, &b, 8); val = rt::Value(d); break; }
      case StoredKind::Narrow: val = rt::Value(rt::Decimal::fromRaw(static_cast<long long>(getBe64(v)), places)); break;
      case StoredKind::Wide: {
        unsigned __int128 u = n == 16 ? (static_cast<unsigned __int128>(getBe64(v)) << 64) | getBe64(v + 8)
                                      : static_cast<unsigned __int128>(1) << 127;
        val = rt::Value(rt::Decimal::fromRaw(static_cast<__int128>(u ^ (static_cast<unsigned __int128>(1) << 127)), places));
        break;
      }
      case StoredKind::Text: {
        std::string s(static_cast<std::size_t>(n), ' ');
        s.resize(readTextKey(reinterpret_cast<const unsigned char*>(v), static_cast<std::size_t>(n),
                             reinterpret_cast<unsigned char*>(s.data()), s.size()));
        val = rt::Value(s);
        break;
      }
      case StoredKind::Blob: break;
    }
    pending.emplace_back(sel.int8(i, 0), std::move(val));
  }
  // The column takes the new kind's type (dropped and added again when the kind changes).
  const StoredKind now = storedColumn(columnSignature(f)).kind;
  if (pgColumnType(now) != pgColumnType(old)) {
    if (int e = execSimple("ALTER TABLE " + tbl + " DROP COLUMN " + col + " CASCADE", t.name)) return e;
    if (int e = execSimple("ALTER TABLE " + tbl + " ADD COLUMN " + col + " " + pgColumnType(now), t.name)) return e;
    if (now == StoredKind::Text) {
      execSimple("ALTER TABLE " + tbl + " DROP COLUMN IF EXISTS " + pgQuote(pgUpperColName(f)) + " CASCADE", t.name);
      if (int e = execSimple("ALTER TABLE " + tbl + " ADD COLUMN " + pgQuote(pgUpperColName(f)) + " " + pgColumnType(now), t.name))
        return e;
    }
    // Indexes over the dropped column went with it; their records go too, so they are made again.
    PgResult r = runText("DELETE FROM _cvn_indexes WHERE tbl = $1 AND name NOT IN (SELECT indexname FROM pg_indexes WHERE schemaname = current_schema())",
                       {pgTableName(t)});
    if (!r.ok()) return fail(r, t.name);
  }
  const std::string upd = pgIsText(f) ? "UPDATE " + tbl + " SET " + col + " = $1, " + pgQuote(pgUpperColName(f)) + " = $2 WHERE _pos = $3"
                                      : "UPDATE " + tbl + " SET " + col + " = $1 WHERE _pos = $2";
  for (const auto& [pos, v] : pending) {
    target.set(v);
    PgParams p;
    p.field(f, scratch.data());
    if (pgIsText(f)) p.field(f, scratch.data(), true);
    p.int8(pos);
    PgResult r = run(upd, &p);
    if (!r.ok()) return fail(r, t.name);
  }
  return 0;
}

const PgConnection::KeyRecords& PgConnection::keyRecords(const TableDesc& t) {
  auto it = keyRecords_.find(&t);
  if (it != keyRecords_.end()) return it->second;
  KeyRecords records;
  for (const KeyDesc& k : t.keys) {
    records.emplace_back(pgIndexName(t, k), indexSql(t, k));
    if (!k.textFields.empty()) records.emplace_back(pgTextWalkIndex(t, k), textDefinition(t, k));
  }
  return keyRecords_.emplace(&t, std::move(records)).first->second;
}

int PgConnection::keysAsDeclared(const TableDesc& t,
                                 const std::unordered_map<std::string, std::pair<std::string, bool>>& found) {
  for (const auto& [name, def] : keyRecords(t)) {
    auto it = found.find(name);
    if (it == found.end() || !it->second.second || it->second.first != def) {
      rt::setError(rt::err::InvalidKeyFile, rt::errorTextFor(rt::err::InvalidKeyFile), t.name);
      return rt::err::InvalidKeyFile;
    }
  }
  return 0;
}

int PgConnection::checkKeys(const TableDesc& t) {
  PgResult r = runText(
      "SELECT d.name, d.def, i.indexname IS NOT NULL FROM _cvn_indexes d LEFT JOIN pg_indexes i ON i.indexname = d.name "
      "AND i.schemaname = current_schema() WHERE d.tbl = $1",
      {pgTableName(t)});
  if (!r.ok()) return fail(r, t.name);
  std::unordered_map<std::string, std::pair<std::string, bool>> have;
  for (int i = 0; i < r.rows(); ++i) have[r.text(i, 0)] = {r.text(i, 1), r.value(i, 2)[0] == 't'};
  return keysAsDeclared(t, have);
}

// Every open asks both, so they are one prepared statement: one round trip, and the server plans the
// catalogue's joins once per connection instead of at each open. The key records are listed whether the
// table is there or not (one row of nulls when there are none); an index counts as there as checkKeys
// counts it, by its name in the company's schema.
int PgConnection::tableReady(const TableDesc& t, bool& exists) {
  exists = false;
  const std::string name = pgTableName(t), quoted = pgQuote(name);
  PgParams p;
  p.bytes(quoted.data(), quoted.size());
  p.bytes(name.data(), name.size());
  PgResult r = run(
      "SELECT to_regclass($1) IS NOT NULL, d.name, d.def, EXISTS (SELECT 1 FROM pg_class i WHERE i.relname = d.name "
      "AND i.relkind IN ('i', 'I') AND i.relnamespace = (SELECT oid FROM pg_namespace WHERE nspname = current_schema())) "
      "FROM (SELECT 1) AS one LEFT JOIN _cvn_indexes d ON d.tbl = $2",
      &p);
  if (!r.ok()) {
    // A company without its key records (dropped behind the program's back): asked apart, as before,
    // so that a missing table is still said as missing. Inside a transaction the failed statement
    // has ended it, and its error stands.
    const char* state = r.r ? PQresultErrorField(r.r, PG_DIAG_SQLSTATE) : nullptr;
    if (!open_ && usable() && state && std::strcmp(state, "42P01") == 0) return Connection::tableReady(t, exists);
    return fail(r, t.name);
  }
  exists = r.rows() > 0 && r.value(0, 0)[0] != 0;
  if (!exists) return 0;
  std::unordered_map<std::string, std::pair<std::string, bool>> have;
  for (int i = 0; i < r.rows(); ++i)
    if (!PQgetisnull(r.r, i, 1)) have[r.text(i, 1)] = {r.text(i, 2), r.value(i, 3)[0] != 0};
  return keysAsDeclared(t, have);
}

int PgConnection::rebuildKeys(const TableDesc& t) {
  if (ended_) return refuseEnded();
  return inTransaction(t.name, [&] {
    Catalog c;
    int e = loadCatalog(c);
    if (e == 0) e = syncIndexes(t, c, true);
    return e == 0 ? syncTextIndexes(t, c, true) : e;
  });
}

int PgConnection::recover(const TableDesc& t) {
  // The server keeps its own storage sound; what can be missing is a key, which is made again.
  if (checkKeys(t) == 0) return 0;
  return rebuildKeys(t);
}

// ---- reading ------------------------------------------------------------------------------------

int PgConnection::fetch(const TableDesc& t, const Order& order, const std::vector<RangeTerm>& ranges, const Bound* from,
                        bool backward, int limit, RowBatch& out, const std::vector<int>* columns) {
  out.reset(t.recordSize, limit);
  const bool some = columns && !columns->empty();
  const std::string someSelect = some ? selectListOf(t, *columns) : std::string();
  const std::size_t n = order.terms.size();
  const ReadText text{"$", [&](int field, bool nocase) { return term(t, field, nocase); }};
  const std::string orderBy = text.orderBy(order, backward);
  int firstValueParam = 0;
  const std::string rangeSql = text.ranges(ranges, firstValueParam);
  int boundTerms = from ? (from->terms < static_cast<int>(n) ? from->terms : static_cast<int>(n)) : 0;
  int top = from ? boundTerms : -1;
  // A read going on past the row last read, in an order without descending terms, takes the rows
  // after it in one statement (a comparison of the terms and the position together, which the key's
  // index answers as one walk) rather than one statement per level: one round trip per batch.
  const std::string past = from && !from->inclusive && boundTerms == static_cast<int>(n) && n > 0
                               ? text.rowsPast(order, backward, firstValueParam)
                               : std::string();
  for (int level = top; out.count < limit; --level) {
    if (level < -1 || (from && level < 0)) break;
    std::string where = " WHERE true" + rangeSql;
    bool posTerm = false;
    if (!past.empty()) {
      where += past;
      posTerm = true;
      level = boundTerms;
    } else if (from) {
      where += text.level(order, *from, level, boundTerms, backward, firstValueParam, posTerm);
    }
    PgParams& ps = params_;
    ps.clear();
    ps.int8(limit - out.count);
    for (const RangeTerm& r : ranges) {
      const FieldDesc& f = t.fields[static_cast<std::size_t>(r.field)];
      ps.field(f, r.lo, r.nocase);
      ps.field(f, r.hi, r.nocase);
    }
    if (from) {
      int lastValue = level == boundTerms ? level - 1 : level;
      for (int i = 0; i <= lastValue; ++i) {
        const OrderTerm& ot = order.terms[static_cast<std::size_t>(i)];
        ps.field(t.fields[static_cast<std::size_t>(ot.field)], from->rec, ot.nocase);
      }
      if (posTerm) ps.int8(from->pos);
    }
    PgResult r = run((some ? someSelect : selectList(t)) + where + orderBy, &ps);
    if (!r.ok()) return fail(r, t.name);
    for (int row = 0; row < r.rows(); ++row) {
      int i = out.count++;
      out.pos[static_cast<std::size_t>(i)] = r.int8(row, 0);
      out.version[static_cast<std::size_t>(i)] = r.int8(row, 1);
      if (some) readSomeFields(r, row, t, *columns, out.row(i));
      else readRow(r, row, t, out.row(i));
    }
    if (!from || !past.empty()) break;
  }
  return 0;
}

int PgConnection::fetchByText(const TableDesc& t, int key, const std::vector<std::int64_t>& grams, const Order& order,
                              const std::vector<RangeTerm>& ranges, const Bound* from, bool backward, int limit,
                              RowBatch& out, const std::vector<int>* columns) {
  out.reset(t.recordSize, limit);
  out.keepPlaces(limit);
  out.clearedRows = 0;
  out.clearedColumns.clear();
  const KeyDesc& k = t.keys[static_cast<std::size_t>(key)];
  const std::string side = pgQuote(pgTextTable(t, k));
  const bool some = columns && !columns->empty();
  const std::size_t n = order.terms.size();
  const ReadText text{"$", [&](int field, bool nocase) { return term(t, field, nocase); }};
  const std::string orderBy = text.orderBy(order, backward);
  int firstValueParam = 0;
  const std::string rangeSql = text.ranges(ranges, firstValueParam);
  // An entry counts only while its row is there with the entry's key values.
  std::string select = "SELECT g._pos", matches = " AND EXISTS (SELECT 1 FROM " + pgQuote(pgTableName(t)) + " AS r WHERE r._pos = g._pos";
  for (const OrderTerm& o : order.terms) {
    select += ", g." + term(t, o.field, o.nocase);
    matches += " AND r." + term(t, o.field, o.nocase) + " = g." + term(t, o.field, o.nocase);
  }
  matches += ")";
  std::vector<std::int64_t> found;
  std::vector<unsigned char> at(t.recordSize);  // the place of the last entry, when a round goes on
  Bound after{};
  for (;;) {
    // One round: the next entries from `from`, their rows read by position.
    const int wanted = limit - out.count;
    found.clear();
    int boundTerms = from ? (from->terms < static_cast<int>(n) ? from->terms : static_cast<int>(n)) : 0;
    int top = from ? boundTerms : -1;
    for (int level = top; static_cast<int>(found.size()) < wanted; --level) {
      if (level < -1 || (from && level < 0)) break;
      bool posTerm = false;
      const std::string levelSql = from ? text.level(order, *from, level, boundTerms, backward, firstValueParam, posTerm) : "";
      PgParams& ps = params_;
      ps.clear();
      ps.int8(wanted - static_cast<int>(found.size()));
      for (const RangeTerm& r : ranges) {
        const FieldDesc& f = t.fields[static_cast<std::size_t>(r.field)];
        ps.field(f, r.lo, r.nocase);
        ps.field(f, r.hi, r.nocase);
      }
      if (from) {
        int lastValue = level == boundTerms ? level - 1 : level;
        for (int i = 0; i <= lastValue; ++i) {
          const OrderTerm& ot = order.terms[static_cast<std::size_t>(i)];
          ps.field(t.fields[static_cast<std::size_t>(ot.field)], from->rec, ot.nocase);
        }
        if (posTerm) ps.int8(from->pos);
      }
      // The server wants every parameter used: the grams' follow the last one this level sends.
      const int next = ps.count() + 1;
      for (std::int64_t gram : grams) ps.int8(gram);
      std::string sql = select + " FROM " + side + " AS g WHERE true AND gram = $" + std::to_string(next) + matches;
      for (std::size_t i = 1; i < grams.size(); ++i)
        sql += " AND EXISTS (SELECT 1 FROM " + side + " AS s WHERE s._pos = g._pos AND s.gram = $" +
               std::to_string(next + static_cast<int>(i)) + ")";
      sql += rangeSql + levelSql + orderBy;
      PgResult r = run(sql, &ps);
      if (!r.ok()) return fail(r, t.name);
      for (int row = 0; row < r.rows(); ++row) {
        // The entry's values go where its row will (if it is still there).
        unsigned char* place = out.placeSlot(out.count + static_cast<int>(found.size()));
        found.push_back(r.int8(row, 0));
        int col = 1;
        for (const OrderTerm& o : order.terms) {
          pgReadField(t.fields[static_cast<std::size_t>(o.field)], r.value(row, col), r.length(row, col), place);
          ++col;
        }
      }
      if (!from) break;
    }
    if (found.empty()) return 0;
    const int first = out.count;
    std::memcpy(at.data(), out.placeSlot(first + static_cast<int>(found.size()) - 1), t.recordSize);
    const long long atPos = found.back();
    // The rows themselves, in one read by their positions, delivered in the order found.
    PgParams& ps = params_;
    ps.clear();
    ps.int8Array(found);
    PgResult r = run((some ? selectListOf(t, *columns) : selectList(t)) + " WHERE _pos = ANY($1::bigint[])", &ps);
    if (!r.ok()) return fail(r, t.name);
    std::unordered_map<long long, int> rowOf;
    for (int row = 0; row < r.rows(); ++row) rowOf[r.int8(row, 0)] = row;
    for (std::size_t e = 0; e < found.size(); ++e) {
      auto it = rowOf.find(found[e]);
      if (it == rowOf.end()) continue;  // gone meanwhile
      const int i = out.count++;
      if (i != first + static_cast<int>(e)) std::memcpy(out.placeSlot(i), out.placeSlot(first + static_cast<int>(e)), t.recordSize);
      out.pos[static_cast<std::size_t>(i)] = found[e];
      out.version[static_cast<std::size_t>(i)] = r.int8(it->second, 1);
      if (some) readSomeFields(r, it->second, t, *columns, out.row(i));
      else readRow(r, it->second, t, out.row(i));
    }
    if (out.count == limit || static_cast<int>(found.size()) < wanted) return 0;
    // Rows went between the two reads: the next round starts after the last entry read.
    after = Bound{at.data(), static_cast<int>(n), atPos, false};
    from = &after;
  }
}

int PgConnection::rankGrams(const TableDesc& t, int key, std::vector<std::int64_t>& grams) {
  const KeyDesc& k = t.keys[static_cast<std::size_t>(key)];
  const std::string& sql = sqlFor(&t, 23, key, 0, [&] {
    return "SELECT (SELECT count(*) FROM (SELECT 1 FROM " + pgQuote(pgTextTable(t, k)) + " WHERE gram = u.g LIMIT " +
           std::to_string(kGramCountCap) + ") AS x) FROM unnest($1::bigint[]) WITH ORDINALITY AS u(g, n) ORDER BY u.n";
  });
  PgParams& ps = params_;
  ps.clear();
  ps.int8Array(grams);
  PgResult r = run(sql, &ps);
  if (!r.ok()) return fail(r, t.name);
  std::vector<std::pair<long long, std::int64_t>> counted;
  for (int row = 0; row < r.rows() && row < static_cast<int>(grams.size()); ++row)
    counted.emplace_back(r.int8(row, 0), grams[static_cast<std::size_t>(row)]);
  std::stable_sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < counted.size(); ++i) grams[i] = counted[i].second;
  return 0;
}

int PgConnection::getByKey(const TableDesc& t, int key, int terms, const unsigned char* rec, unsigned char* out,
                           long long& pos, long long& version) {
  const KeyDesc& k = t.keys[static_cast<std::size_t>(key)];
  if (terms < 0 || terms > static_cast<int>(k.components.size())) terms = static_cast<int>(k.components.size());
  const std::string& sql = sqlFor(&t, 3, key, terms, [&] {
    const ReadText text{"$", [&](int field, bool nocase) { return term(t, field, nocase); }};
    return selectList(t) + " WHERE true" + text.byKey(k, terms);
  });
  PgParams& ps = params_;
  ps.clear();
  for (int i = 0; i < terms; ++i)
    ps.field(t.fields[static_cast<std::size_t>(k.components[static_cast<std::size_t>(i)].field)], rec, k.nocase);
  PgResult r = run(sql, &ps);
  if (!r.ok()) return fail(r, t.name);
  if (r.rows() == 0) {
    rt::setError(rt::err::RecordNotFound, rt::errorTextFor(rt::err::RecordNotFound), t.name);
    return rt::err::RecordNotFound;
  }
  pos = r.int8(0, 0);
  version = r.int8(0, 1);
  readRow(r, 0, t, out);
  return 0;
}

int PgConnection::getByPosition(const TableDesc& t, long long pos, unsigned char* out, long long& version) {
  const std::string& sql = sqlFor(&t, 4, 0, 0, [&] { return selectList(t) + " WHERE _pos = $1"; });
  PgParams& ps = params_;
  ps.clear();
  ps.int8(pos);
  PgResult r = run(sql, &ps);
  if (!r.ok()) return fail(r, t.name);
  if (r.rows() == 0) {
    rt::setError(rt::err::RecordNotFound, rt::errorTextFor(rt::err::RecordNotFound), t.name);
    return rt::err::RecordNotFound;
  }
  version = r.int8(0, 1);
  readRow(r, 0, t, out);
  return 0;
}

int PgConnection::keyTaken(const TableDesc& t, int key, const unsigned char* rec, long long exceptPos, bool& taken) {
  const KeyDesc& k = t.keys[static_cast<std::size_t>(key)];
  const std::string& sql = sqlFor(&t, 5, key, 0, [&] {
    std::string s = "SELECT 1 FROM " + pgQuote(pgTableName(t)) + " WHERE _pos <> $1";
    for (std::size_t i = 0; i < k.components.size(); ++i)
      s += " AND " + term(t, k.components[i].field, k.nocase) + " = $" + std::to_string(i + 2);
    return s + " LIMIT 1";
  });
  PgParams& ps = params_;
  ps.clear();
  ps.int8(exceptPos);
  for (const KeyComponent& c : k.components) ps.field(t.fields[static_cast<std::size_t>(c.field)], rec, k.nocase);
  PgResult r = run(sql, &ps);
  if (!r.ok()) return fail(r, t.name);
  taken = r.rows() > 0;
  return 0;
}

int PgConnection::count(const TableDesc& t, long long& n) {
  const std::string& sql = sqlFor(&t, 9, 0, 0, [&] { return "SELECT count(*) FROM " + pgQuote(pgTableName(t)); });
  PgResult r = run(sql, nullptr);
  if (!r.ok()) return fail(r, t.name);
  n = r.int8(0, 0);
  return 0;
}

int PgConnection::changeStamp(const TableDesc& t, std::uint64_t& stamp) {
  const std::string& sql = sqlFor(&t, 10, 0, 0, [&] {
    // The sums come back as numeric on the server: cast to bigint, which they always fit.
    std::string figures = kChangeStampFigures;
    for (std::size_t at = 0; (at = figures.find("sum(", at)) != std::string::npos; at += 4) {
      std::size_t depth = 0, end = at + 3;
      for (; end < figures.size(); ++end) {
        if (figures[end] == '(') ++depth;
        else if (figures[end] == ')' && --depth == 0) break;
      }
      figures.insert(end + 1, "::bigint");
    }
    return "SELECT " + figures + " FROM " + pgQuote(pgTableName(t));
  });
  PgResult r = run(sql, nullptr);
  if (!r.ok()) return fail(r, t.name);
  stamp = mixChangeStamp(r.int8(0, 0), r.int8(0, 1), r.int8(0, 2), r.int8(0, 3));
  return 0;
}

int PgConnection::maxOfLast(const TableDesc& t, int key, const unsigned char* rec, long long& max) {
  const KeyDesc& k = t.keys[static_cast<std::size_t>(key)];
  const std::size_t lead = k.components.size() - 1;
  const FieldDesc& last = t.fields[static_cast<std::size_t>(k.components.back().field)];
  const std::string& sql = sqlFor(&t, 8, key, 0, [&] {
    std::string s = "SELECT coalesce(max(" + pgQuote(pgColName(last)) + "), 0) FROM " + pgQuote(pgTableName(t)) + " WHERE true";
    for (std::size_t i = 0; i < lead; ++i)
      s += " AND " + term(t, k.components[i].field, k.nocase) + " = $" + std::to_string(i + 1);
    return s;
  });
  PgParams& ps = params_;
  ps.clear();
  for (std::size_t i = 0; i < lead; ++i) ps.field(t.fields[static_cast<std::size_t>(k.components[i].field)], rec, k.nocase);
  PgResult r = run(sql, &ps);
  if (!r.ok()) return fail(r, t.name);
  long long v = r.int8(0, 0);
  if (last.type == FieldType::Decimal && !pgIsWide(last))
    for (int i = 0; i < last.places; ++i) v /= 10;
  max = v;
  return 0;
}

// ---- writing ------------------------------------------------------------------------------------

int PgConnection::refuseField(const TableDesc& t, const FieldDesc& f, const char* verb) {
  rt::setError(rt::err::AccessDenied,
               rt::errorTextFor(rt::err::AccessDenied) + " (the server does not let " +
                   (addr_.user.empty() ? std::string("this user") : "the role \"" + addr_.user + "\"") + " " + verb + " " +
                   t.displayName + "." + f.name + ")",
               t.name);
  return rt::err::AccessDenied;
}

void PgConnection::bindTextKeyFields(const TableDesc& t, std::vector<char>& plainBound, std::vector<char>& upperBound) {
  for (const KeyDesc& kd : t.keys)
    if (!kd.textFields.empty())
      for (const KeyComponent& c : kd.components) {
        const std::size_t i = static_cast<std::size_t>(c.field);
        (kd.nocase && pgIsText(t.fields[i]) ? upperBound : plainBound)[i] = 1;
      }
}

// An add writes every field, but where the role may not add whole rows to the table (a user without the
// right that keeps some of its fields): then the fields it may write are written, the others are left
// to the server's defaults (cleared), and the add is refused (5) when the row holds a value in one.
int PgConnection::insert(const TableDesc& t, const unsigned char* rec, long long& pos, long long& version) {
  if (int e = writeBegin()) return e;
  const bool givenPos = pos > 0;
  const PgFieldRights* rights = fieldRights(t);
  // (none made for a role that adds whole rows: posting adds many)
  std::vector<char> written, plainBound, upperBound;
  if (rights) {
    written.assign(t.fields.size(), 1);
    std::vector<unsigned char> cleared(t.recordSize);
    t.clearRecord(cleared.data());
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
      const FieldDesc& f = t.fields[i];
      written[i] = rights->add[i];
      if (!written[i] && std::memcmp(rec + f.offset, cleared.data() + f.offset, f.totalSize()) != 0)
        return refuseField(t, f, "write");
    }
  }
  // A field left out of the statement still gives its value to the row's text entries: a parameter of
  // its own then, and no parameter the statement does not use (the statement is the table's one for the
  // connection, whose role keeps its rights).
  if (rights) {
    plainBound = written;
    upperBound.assign(t.fields.size(), 0);
    for (std::size_t i = 0; i < t.fields.size(); ++i) upperBound[i] = written[i] && pgIsText(t.fields[i]);
    bindTextKeyFields(t, plainBound, upperBound);
  }
  const auto plainAt = [&](std::size_t i) { return !rights || plainBound[i]; };
  const auto upperAt = [&](std::size_t i) { return rights ? upperBound[i] != 0 : pgIsText(t.fields[i]); };
  const auto writtenAt = [&](std::size_t i) { return !rights || written[i]; };
  const std::string& sql = sqlFor(&t, 1, givenPos ? 1 : 0, 0, [&] {
    std::string s = "INSERT INTO " + pgQuote(pgTableName(t)) + " (_ver";
    std::string vals = "$1";
    int n = 2;
    std::vector<int> plain(t.fields.size()), upper(t.fields.size());
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
      const FieldDesc& f = t.fields[i];
      if (plainAt(i)) plain[i] = n++;
      if (upperAt(i)) upper[i] = n++;
      if (!writtenAt(i)) continue;
      s += ", " + pgQuote(pgColName(f));
      vals += ", $" + std::to_string(plain[i]);
      if (pgIsText(f)) {
        s += ", " + pgQuote(pgUpperColName(f));
        vals += ", $" + std::to_string(upper[i]);
      }
    }
    if (givenPos) {
      s += ", _pos";
      vals += ", $" + std::to_string(n++);
    }
    s += ") VALUES (" + vals + ") RETURNING _pos";
    if (!pgHasTextKeys(t)) return s;
    // The row's text entries in the same statement: both are written or neither.
    std::string w = "WITH r AS (" + s + ")";
    int k = 0;
    for (const KeyDesc& kd : t.keys)
      if (!kd.textFields.empty())
        w += textEntriesSql(t, kd, k++, n++, false, [&](int field, bool nocase) {
          const std::size_t i = static_cast<std::size_t>(field);
          return nocase && upper[i] ? upper[i] : plain[i];
        });
    return w + " SELECT _pos FROM r";
  });
  PgParams& ps = params_;
  ps.clear();
  const long long v = pgFreshVersion();
  ps.int8(v);
  for (std::size_t i = 0; i < t.fields.size(); ++i) {
    if (plainAt(i)) ps.field(t.fields[i], rec);
    if (upperAt(i)) ps.field(t.fields[i], rec, true);
  }
  if (givenPos) ps.int8(pos);
  textEntryParams(t, rec, false, ps);
  PgResult r = runWrite(sql, &ps);
  if (!r.ok()) {
    int e = fail(r, t.name);
    writeEnd(false);
    return e;
  }
  pos = r.int8(0, 0);
  version = v;
  if (givenPos) {
    // A row placed at a given position (a company copied in): the numbering goes on after it.
    PgParams sp;
    sp.int8(pos);
    PgResult s = run("SELECT setval(pg_get_serial_sequence('" + pgQuote(pgTableName(t)) + "', '_pos'), greatest($1::bigint, "
                   "(SELECT max(_pos) FROM " + pgQuote(pgTableName(t)) + ")))",
                   &sp);
    if (!s.ok()) {
      int e = fail(s, t.name);
      writeEnd(false);
      return e;
    }
  }
  writeEnd(true);
  return 0;
}

// A put writes every field, but where the role may not read or change a table whole: then the fields
// it may read and change are written, a field it may not is left as stored, and the put is refused (5)
// when the row changes one (against the row as read, or against its cleared value where the row was
// not read so).
int PgConnection::update(const TableDesc& t, long long pos, long long version, const unsigned char* rec,
                         long long& newVersion, const unsigned char* asRead) {
  if (int e = writeBegin()) return e;
  const PgFieldRights* rights = fieldRights(t);
  if (rights) {
    std::vector<unsigned char> cleared;
    if (!asRead) {
      cleared.resize(t.recordSize);
      t.clearRecord(cleared.data());
      asRead = cleared.data();
    }
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
      const FieldDesc& f = t.fields[i];
      if (!(rights->read[i] && rights->change[i]) && std::memcmp(rec + f.offset, asRead + f.offset, f.totalSize()) != 0)
        return refuseField(t, f, "change");
    }
  }
  // The fields written, and the values the row's text entries name (the keys with TEXT fields): each a
  // parameter of its own, and no parameter the statement does not use (the server could not tell its
  // type). A connection's role keeps its rights on a table while it lasts, so the statement is the
  // table's one.
  std::vector<char> written(t.fields.size(), 1), plainBound(t.fields.size(), 1), upperBound(t.fields.size(), 0);
  for (std::size_t i = 0; i < t.fields.size(); ++i) {
    if (rights) written[i] = plainBound[i] = rights->read[i] && rights->change[i];
    upperBound[i] = written[i] && pgIsText(t.fields[i]);
  }
  if (rights) bindTextKeyFields(t, plainBound, upperBound);
  const std::string& sql = sqlFor(&t, 2, 0, 0, [&] {
    std::string set = "UPDATE " + pgQuote(pgTableName(t)) + " SET _ver = $3";
    int n = 4;
    std::vector<int> plain(t.fields.size()), upper(t.fields.size());
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
      const FieldDesc& f = t.fields[i];
      if (plainBound[i]) plain[i] = n++;
      if (upperBound[i]) upper[i] = n++;
      if (!written[i]) continue;
      set += ", " + pgQuote(pgColName(f)) + " = $" + std::to_string(plain[i]);
      if (pgIsText(f)) set += ", " + pgQuote(pgUpperColName(f)) + " = $" + std::to_string(upper[i]);
    }
    set += " WHERE _pos = $1 AND _ver = $2";
    if (!pgHasTextKeys(t)) return set;
    // The row's text entries made again in the same statement, unless its key and texts are those
    // they were made from.
    std::string w = "WITH r AS (" + set + " RETURNING _pos)";
    int k = 0;
    for (const KeyDesc& kd : t.keys)
      if (!kd.textFields.empty()) {
        w += textEntriesSql(t, kd, k++, n, true, [&](int field, bool nocase) {
          const std::size_t i = static_cast<std::size_t>(field);
          return nocase && upper[i] ? upper[i] : plain[i];
        });
        n += 2;
      }
    return w + " SELECT _pos FROM r";
  });
  PgParams& ps = params_;
  ps.clear();
  const long long v = pgFreshVersion();
  ps.int8(pos);
  ps.int8(version);
  ps.int8(v);
  for (std::size_t i = 0; i < t.fields.size(); ++i) {
    if (plainBound[i]) ps.field(t.fields[i], rec);
    if (upperBound[i]) ps.field(t.fields[i], rec, true);
  }
  textEntryParams(t, rec, true, ps);
  PgResult r = runWrite(sql, &ps);
  if (!r.ok()) {
    int e = fail(r, t.name);
    writeEnd(false);
    return e;
  }
  writeEnd(true);
  if (pgHasTextKeys(t) ? r.rows() == 1 : std::atoll(PQcmdTuples(r.r)) == 1) {
    newVersion = v;
    return 0;
  }
  PgParams q;
  q.int8(pos);
  PgResult g = run("SELECT 1 FROM " + pgQuote(pgTableName(t)) + " WHERE _pos = $1", &q);
  if (!g.ok()) return fail(g, t.name);
  const int code = g.rows() ? rt::err::RecordChanged : rt::err::RecordNotFound;
  rt::setError(code, rt::errorTextFor(code), t.name);
  return code;
}

// ---- the company's roles ---------------------------------------------------------------------------

int PgConnection::accessStatement(const std::string& sql, std::initializer_list<std::string> params) {
  if (ended_) return refuseEnded();
  PgResult r = runText(sql, params);
  if (!r.ok()) return fail(r, addr_.file);
  return 0;
}

int PgConnection::ownsCompany(bool& owner) {
  owner = false;
  PgResult r = runText("SELECT tableowner = current_user FROM pg_tables WHERE schemaname = current_schema() AND "
                       "tablename = '_cvn_columns'");
  if (!r.ok()) return fail(r, addr_.file);
  owner = r.rows() == 1 && r.text(0, 0) == "t";
  return 0;
}

int PgConnection::applyAccess(const AccessPlan& plan) {
  if (ended_) return refuseEnded();
  if (ensureConnected() != 0) return rt::errorCode();
  bool owner = false;
  if (int e = ownsCompany(owner)) return e;
  if (!owner) {
    rt::setError(rt::err::AccessDenied,
                 rt::errorTextFor(rt::err::AccessDenied) + " (only the role that made the company's tables on the server, "
                                                           "its owner, lays out what its users may do)",
                 addr_.file);
    return rt::err::AccessDenied;
  }
  auto ident = [this](const std::string& name) {
    char* q = PQescapeIdentifier(c_, name.c_str(), name.size());
    std::string out = q ? q : "\"\"";
    PQfreemem(q);
    return out;
  };
  auto literal = [this](const std::string& text) {
    char* q = PQescapeLiteral(c_, text.c_str(), text.size());
    std::string out = q ? q : "''";
    PQfreemem(q);
    return out;
  };
  // The company's tables, but for the record of the lay-out itself, which the first lay-out makes: with it
  // the second sign-on found the tables changed and laid everything out again.
  PgResult who = runText("SELECT current_user, current_schema(), (SELECT string_agg(tablename, ',' ORDER BY tablename) "
                         "FROM pg_tables WHERE schemaname = current_schema() AND tablename <> '_cvn_access')");
  if (!who.ok() || who.rows() != 1) return fail(who, addr_.file);
  const std::string ownerRole = who.text(0, 0), schema = ident(who.text(0, 1)), tablesNow = who.text(0, 2);
  const std::string prefix = serverRoleName(addr_.database, "");   // "acme_payroll."
  const std::string users = ident(prefix + "users");
  std::string sql = "CREATE TABLE IF NOT EXISTS _cvn_access (name text PRIMARY KEY, value text NOT NULL);\n";
  // the company's roles: its users', and one per right the server keeps
  sql += "DO $r$ BEGIN\n";
  std::vector<std::string> groups{prefix + "users"};
  for (const std::string& right : plan.rights) groups.push_back(prefix + right);
  // A right's role holds only what the plan grants it below: one there already loses what it held on
  // every table; a role made now holds nothing yet (a role cannot be dropped while it holds a grant),
  // and the revoke, which rewrites every table's and column's entry of the catalogue, is left out.
  for (std::size_t i = 0; i < groups.size(); ++i) {
    sql += "IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = " + literal(groups[i]) + ") THEN CREATE ROLE " +
           ident(groups[i]) + " NOLOGIN;";
    if (i > 0) sql += " ELSE EXECUTE " + literal("REVOKE ALL ON ALL TABLES IN SCHEMA " + schema + " FROM " + ident(groups[i])) + ";";
    sql += " END IF;\n";
  }
  sql += "END $r$;\n";
  sql += "GRANT USAGE ON SCHEMA " + schema + " TO " + users + ";\n";
  // every table: every user reads and writes it, unless the plan says otherwise below
  sql += "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA " + schema + " TO " + users + ";\n";
  sql += "ALTER DEFAULT PRIVILEGES IN SCHEMA " + schema + " GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO " + users + ";\n";
  sql += "REVOKE INSERT, UPDATE, DELETE ON _cvn_columns, _cvn_indexes, _cvn_access FROM " + users + ";\n";
  auto columnsOf = [&](const TableDesc& t, const std::vector<std::string>& fields, bool kept) {
    std::string list;
    for (const FieldDesc& f : t.fields) {
      const bool named = std::find_if(fields.begin(), fields.end(), [&](const std::string& n) { return pgLower(n) == pgLower(f.name); }) !=
                         fields.end();
      if (named != kept) continue;
      list += (list.empty() ? "" : ", ") + ident(pgColName(f));
      if (pgIsText(f)) list += ", " + ident(pgUpperColName(f));
    }
    return list;
  };
  // The text key (appendTextKey) of a role's user id, made by the server: what the writer field of a
  // record holds. The company's roles give their user id ("acme_payroll.ann": ANN), any other role its
  // name; a character outside printable ASCII is written "?".
  const std::string writerKey =
      "CREATE OR REPLACE FUNCTION _cvn_writer_key(who text) RETURNS bytea LANGUAGE plpgsql IMMUTABLE AS $f$\n"
      "DECLARE k bytea := ''::bytea; c int;\nBEGIN\n"
      "FOR i IN 1..least(length(who), 63) LOOP c := ascii(substr(who, i, 1)); IF c <= 32 OR c > 126 THEN c := 63; END IF;\n"
      "  k := k || set_byte('\\x00'::bytea, 0, c + 3); END LOOP;\nRETURN k || '\\x22'::bytea;\nEND $f$;\n";
  const std::string writerName = "CASE WHEN starts_with(session_user::text, " + literal(prefix) +
                                 ") THEN upper(substr(session_user::text, char_length(" + literal(prefix) +
                                 ") + 1)) ELSE session_user::text END";
  bool writerKeyMade = false, addsCheckMade = false;
  for (const TableAccess& a : plan.tables) {
    if (!a.table) continue;
    const std::string tbl = ident(pgTableName(*a.table));
    const std::string readers = a.readRight.empty() ? users : ident(prefix + a.readRight);
    const std::string writers = a.writeRight.empty() ? users : ident(prefix + a.writeRight);
    const std::string open = columnsOf(*a.table, a.keptFields, false), kept = columnsOf(*a.table, a.keptFields, true);
    // The kept fields but those shown to every user, and the fields the holders of the right alone
    // change (the kept and the fixed ones).
    std::vector<std::string> hiddenFields, readersChange = a.keptFields;
    for (const std::string& f : a.keptFields)
      if (std::find(a.shownFields.begin(), a.shownFields.end(), f) == a.shownFields.end()) hiddenFields.push_back(f);
    readersChange.insert(readersChange.end(), a.fixedFields.begin(), a.fixedFields.end());
    const std::string seen = columnsOf(*a.table, hiddenFields, false), hidden = columnsOf(*a.table, hiddenFields, true);
    const std::string writersChange = columnsOf(*a.table, readersChange, false), fixedOrKept = columnsOf(*a.table, readersChange, true);
    sql += "REVOKE ALL ON " + tbl + " FROM " + users + ";\n";
    // reading: the kept fields by the holders of the right alone, but those shown to every user
    if (hidden.empty()) {
      sql += "GRANT SELECT ON " + tbl + " TO " + users + ";\n";
    } else {
      sql += "GRANT SELECT (_pos, _ver" + (seen.empty() ? std::string() : ", " + seen) + ") ON " + tbl + " TO " + users + ";\n";
      sql += "GRANT SELECT (" + hidden + ") ON " + tbl + " TO " + readers + ";\n";
    }
    // writing: a record is added to by everyone; otherwise rows are added and deleted, and the fields
    // not kept written, by the writers; the kept fields written, as a row is added as when it is
    // changed, by those who read them alone (a row a writer adds without the right holds them cleared)
    if (a.appendOnly) {
      sql += "GRANT INSERT ON " + tbl + " TO " + users + ";\n";
    } else {
      sql += "GRANT DELETE ON " + tbl + " TO " + writers + ";\n";
      if (fixedOrKept.empty()) {
        sql += "GRANT INSERT, UPDATE ON " + tbl + " TO " + writers + ";\n";
      } else {
        // a fixed field (an employee's number) is given by the writer who adds the row, and changed by
        // those who read the kept fields alone
        const std::string openList = open.empty() ? std::string() : ", " + open;
        sql += "GRANT INSERT (_pos, _ver" + openList + ") ON " + tbl + " TO " + writers + ";\n";
        if (!writersChange.empty()) sql += "GRANT UPDATE (_ver, " + writersChange + ") ON " + tbl + " TO " + writers + ";\n";
        if (!kept.empty()) sql += "GRANT INSERT (" + kept + ") ON " + tbl + " TO " + readers + ";\n";
        sql += "GRANT UPDATE (_ver, " + fixedOrKept + ") ON " + tbl + " TO " + readers + ";\n";
      }
      // Those who read the kept fields but are no writers may name only those in an add, which the
      // privileges let through: the server refuses their rows itself (a writer may write _ver).
      sql += "DROP TRIGGER IF EXISTS _cvn_adds ON " + tbl + ";\n";
      if (!kept.empty() && !a.writeRight.empty() && a.writeRight != a.readRight) {
        if (!addsCheckMade)
          sql += "CREATE OR REPLACE FUNCTION _cvn_adds() RETURNS trigger LANGUAGE plpgsql AS $f$\nBEGIN\n"
                 "  IF NOT has_column_privilege(TG_RELID, '_ver', 'INSERT') THEN\n"
                 "    RAISE EXCEPTION 'permission denied for table %', TG_TABLE_NAME USING ERRCODE = '42501', DETAIL = "
                 "'its rows are added by the users who hold \"' || TG_ARGV[0] || '\"';\n  END IF;\n  RETURN NEW;\nEND $f$;\n";
        addsCheckMade = true;
        sql += "CREATE TRIGGER _cvn_adds BEFORE INSERT ON " + tbl + " FOR EACH ROW EXECUTE FUNCTION _cvn_adds(" +
               literal(a.writeRight) + ");\n";
      }
      // every user's own: read by the holders of the right too, through the users' role
      if (const std::string own = columnsOf(*a.table, a.everyoneChanges, true); !own.empty() && !a.writeRight.empty())
        sql += "GRANT UPDATE (_ver, " + own + ") ON " + tbl + " TO " + users + ";\n";
    }
    // A fixed field is changed only by a user who holds both rights: the readers' column privilege
    // lets the holders of the reading right alone through, and the server refuses those who are no
    // writers (a writer may write _ver).
    const std::string fixedTrigger = ident("_cvn_fixed_" + pgLower(a.table->name));
    sql += "DROP TRIGGER IF EXISTS _cvn_fixed ON " + tbl + ";\n";
    if (!a.appendOnly && !a.fixedFields.empty() && !a.writeRight.empty() && a.writeRight != a.readRight) {
      std::string changed;
      for (const std::string& name : a.fixedFields) {
        const int fi = a.table->findField(name);
        if (fi < 0) continue;
        const FieldDesc& f = a.table->fields[static_cast<std::size_t>(fi)];
        changed += std::string(changed.empty() ? "" : " OR ") + "NEW." + ident(pgColName(f)) + " IS DISTINCT FROM OLD." +
                   ident(pgColName(f));
      }
      sql += "CREATE OR REPLACE FUNCTION " + fixedTrigger + "() RETURNS trigger LANGUAGE plpgsql AS $f$\nBEGIN\n  IF (" + changed +
             ") AND NOT has_column_privilege(TG_RELID, '_ver', 'INSERT') THEN\n"
             "    RAISE EXCEPTION 'permission denied for table %', TG_TABLE_NAME USING ERRCODE = '42501', DETAIL = "
             "'its ' || TG_ARGV[0] || ' is changed by the users who hold both \"' || TG_ARGV[1] || '\" and \"' || TG_ARGV[2] || "
             "'\"';\n  END IF;\n  RETURN NEW;\nEND $f$;\n";
      std::string names;
      for (const std::string& name : a.fixedFields) names += (names.empty() ? "" : ", ") + name;
      sql += "CREATE TRIGGER _cvn_fixed BEFORE UPDATE ON " + tbl + " FOR EACH ROW EXECUTE FUNCTION " + fixedTrigger + "(" +
             literal(names) + ", " + literal(a.readRight) + ", " + literal(a.writeRight) + ");\n";
    }
    // The rows hanging on a row: it is deleted, or its number changed, only with them, whoever does it,
    // checked as the transaction commits (the program deletes the row first and its rows after it; a
    // renumbering moves them in the same transaction). A number its rows still hold after the
    // transaction is refused, even when another row took the number meanwhile: two rows swapping their
    // numbers would hand each one's rows to the other. Run as the owner, who reads every table.
    const std::string hangsTrigger = ident("_cvn_hangs_" + pgLower(a.table->name));
    sql += "DROP TRIGGER IF EXISTS _cvn_hangs ON " + tbl + ";\n";
    if (const int key = a.fixedFields.empty() ? -1 : a.table->findField(a.fixedFields.front()); key >= 0 && !a.rowsHanging.empty()) {
      const FieldDesc& keyField = a.table->fields[static_cast<std::size_t>(key)];
      const std::string keyCol = ident(pgColName(keyField));
      // a number 0 is no row's: the rows holding it are of none (a note of no employee)
      const std::string zero = pgIsText(keyField) ? std::string() : "  IF OLD." + keyCol + " = 0 THEN RETURN NULL; END IF;\n";
      std::string check;
      for (const auto& [child, field] : a.rowsHanging) {
        const int cf = child ? child->findField(field) : -1;
        if (cf < 0) continue;
        check += std::string(check.empty() ? "  IF " : "  ELSIF ") + "EXISTS (SELECT 1 FROM " + schema + "." +
                 ident(pgTableName(*child)) + " WHERE " + ident(pgColName(child->fields[static_cast<std::size_t>(cf)])) +
                 " = OLD." + keyCol + ") THEN t := " + literal(child->displayName) + ";\n";
      }
      if (!check.empty()) {
        sql += "CREATE OR REPLACE FUNCTION " + hangsTrigger + "() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER SET "
               "search_path = pg_catalog, pg_temp AS $f$\nDECLARE t text;\nBEGIN\n" + zero +
               "  IF TG_OP = 'UPDATE' AND NEW." + keyCol + " IS NOT DISTINCT FROM OLD." + keyCol + " THEN RETURN NULL; END IF;\n" +
               check + "  END IF;\n"
               "  IF t IS NOT NULL AND TG_OP = 'UPDATE' THEN\n"
               "    RAISE EXCEPTION 'the " + keyField.name + " % of table % cannot be changed to % while rows of % hold %', OLD." +
               keyCol + ", TG_TABLE_NAME, NEW." + keyCol + ", t, OLD." + keyCol +
               " USING ERRCODE = '23503', DETAIL = 'they are changed with it, in one transaction';\n"
               "  ELSIF t IS NOT NULL THEN\n"
               "    RAISE EXCEPTION 'the row % of table % cannot be deleted while rows of % hang on it', OLD." + keyCol +
               ", TG_TABLE_NAME, t USING ERRCODE = '23503', DETAIL = 'they are deleted with it, in one transaction';\n"
               "  END IF;\n  RETURN NULL;\nEND $f$;\n";
        sql += "CREATE CONSTRAINT TRIGGER _cvn_hangs AFTER DELETE OR UPDATE OF " + keyCol + " ON " + tbl +
               " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION " + hangsTrigger + "();\n";
      }
    }
    // who wrote a row: set by the server as it is written
    const int writer = a.writerField.empty() ? -1 : a.table->findField(a.writerField);
    const std::string trigger = ident("_cvn_writer_" + pgLower(a.table->name));
    if (writer >= 0) {
      if (!writerKeyMade) sql += writerKey;
      writerKeyMade = true;
      const FieldDesc& f = a.table->fields[static_cast<std::size_t>(writer)];
      sql += "CREATE OR REPLACE FUNCTION " + trigger + "() RETURNS trigger LANGUAGE plpgsql AS $f$\nBEGIN\n  NEW." +
             ident(pgColName(f)) + " := _cvn_writer_key(" + writerName + ");\n  NEW." + ident(pgUpperColName(f)) +
             " := _cvn_writer_key(upper(" + writerName + "));\n  RETURN NEW;\nEND $f$;\n";
      sql += "DROP TRIGGER IF EXISTS _cvn_writer ON " + tbl + ";\nCREATE TRIGGER _cvn_writer BEFORE INSERT OR UPDATE ON " + tbl +
             " FOR EACH ROW EXECUTE FUNCTION " + trigger + "();\n";
    }
  }
  // The functions that make, change and end the users' roles: run as the owner, who may make roles;
  // only a user who may manage users (or the owner) may call them.
  std::string rightsArray = "ARRAY[";
  for (std::size_t i = 0; i < plan.rights.size(); ++i) rightsArray += (i ? ", " : "") + literal(plan.rights[i]);
  rightsArray += "]::text[]";
  const std::string mayManage = "(session_user = " + literal(ownerRole) + " OR pg_has_role(session_user, " +
                                literal(prefix + plan.manageRight) + ", 'MEMBER'))";
  const std::string refusal =
      "IF NOT " + mayManage + " THEN RAISE EXCEPTION 'only a user who may manage users makes, changes and removes the "
      "users of this company' USING ERRCODE = '42501'; END IF;\n"
      "IF uid !~ '^[A-Za-z0-9]{1,3}$' THEN RAISE EXCEPTION 'not a user id: %', uid USING ERRCODE = '22023'; END IF;\n";
  sql += "CREATE OR REPLACE FUNCTION _cvn_user_role(uid text, verifier text, granted text[]) RETURNS void LANGUAGE plpgsql "
         "SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$\nDECLARE r text := " + literal(prefix) +
         " || lower(uid); g text;\nBEGIN\n" + refusal +
         "IF r = " + literal(ownerRole) + " THEN\n"
         "  IF verifier <> '' THEN EXECUTE format('ALTER ROLE %I PASSWORD %L', r, verifier); END IF;\n  RETURN;\nEND IF;\n"
         "IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = r) THEN EXECUTE format('CREATE ROLE %I LOGIN', r); END IF;\n"
         "IF verifier <> '' THEN EXECUTE format('ALTER ROLE %I LOGIN PASSWORD %L', r, verifier); END IF;\n"
         "EXECUTE format('GRANT %I TO %I', " + literal(prefix + "users") + ", r);\n"
         "FOREACH g IN ARRAY " + rightsArray + " LOOP\n"
         "  IF g = ANY(granted) THEN EXECUTE format('GRANT %I TO %I', " + literal(prefix) + " || g, r);\n"
         "  ELSE EXECUTE format('REVOKE %I FROM %I', " + literal(prefix) + " || g, r); END IF;\n"
         "END LOOP;\nEND $f$;\n";
  sql += "CREATE OR REPLACE FUNCTION _cvn_user_end(uid text) RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET "
         "search_path = pg_catalog, pg_temp AS $f$\nDECLARE r text := " + literal(prefix) + " || lower(uid); g text;\nBEGIN\n" +
         refusal +
         "IF r = " + literal(ownerRole) + " THEN RAISE EXCEPTION '% made the company''s tables on the server and keeps them: "
         "% cannot be removed', upper(uid), upper(uid) USING ERRCODE = '42501'; END IF;\n"
         "IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = r) THEN\n"
         "  EXECUTE format('ALTER ROLE %I NOLOGIN', r);\n"
         "  EXECUTE format('REVOKE %I FROM %I', " + literal(prefix + "users") + ", r);\n"
         "  FOREACH g IN ARRAY " + rightsArray + " LOOP EXECUTE format('REVOKE %I FROM %I', " + literal(prefix) +
         " || g, r); END LOOP;\nEND IF;\nEND $f$;\n";
  for (const char* fn : {"_cvn_user_role(text, text, text[])", "_cvn_user_end(text)"})
    sql += std::string("REVOKE ALL ON FUNCTION ") + fn + " FROM PUBLIC; GRANT EXECUTE ON FUNCTION " + fn + " TO " + users + ";\n";
  // Laid out again only when the plan or the company's tables have changed since.
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char ch : sql + "\n" + tablesNow) {
    h ^= ch;
    h *= 1099511628211ULL;
  }
  const std::string signature = std::to_string(h);
  auto laidOut = [&](bool& done) {
    done = false;
    PgResult recorded = runText("SELECT to_regclass('_cvn_access') IS NOT NULL");
    if (!recorded.ok() || recorded.rows() != 1) return fail(recorded, addr_.file);
    if (recorded.text(0, 0) != "t") return 0;
    PgResult kept = runText("SELECT value FROM _cvn_access WHERE name = 'plan'");
    if (!kept.ok()) return fail(kept, addr_.file);
    done = kept.rows() == 1 && kept.text(0, 0) == signature;
    return 0;
  };
  bool done = false;
  if (int e = laidOut(done); e || done) return e;
  sql += "INSERT INTO _cvn_access (name, value) VALUES ('plan', " + literal(signature) +
         ") ON CONFLICT (name) DO UPDATE SET value = EXCLUDED.value;\n";
  return inTransaction(addr_.file, [&] {
    // One lay-out at a time, and none beside a change of the schema (the lock syncTable takes): two
    // programs of the owner signing on at once would otherwise grant on the same roles and tables
    // together, which the server refuses ("tuple concurrently updated"). The second finds it done.
    if (int e = execSimple("SELECT pg_advisory_xact_lock(730091001)", addr_.file)) return e;
    if (int e = laidOut(done); e || done) return e;
    return execSimple(sql, addr_.file);
  });
}

int PgConnection::setUserRole(const std::string& user, const std::string& password, const std::vector<std::string>& rights) {
  if (ended_) return refuseEnded();
  if (ensureConnected() != 0) return rt::errorCode();
  std::string verifier;
  if (!password.empty()) {
    // made here: the password itself never reaches the server, nor its log
    char* v = PQencryptPasswordConn(c_, password.c_str(), roleOf(user).c_str(), "scram-sha-256");
    if (!v) {
      rt::setFileError(kNetUnexpected, "the password could not be prepared for the server: " + pgOneLine(PQerrorMessage(c_)),
                       addr_.file);
      return rt::err::FileSystemError;
    }
    verifier = v;
    PQfreemem(v);
  }
  std::string array = "{";
  for (std::size_t i = 0; i < rights.size(); ++i) array += (i ? ",\"" : "\"") + rights[i] + "\"";
  array += "}";
  return accessStatement("SELECT _cvn_user_role($1, $2, $3::text[])", {user, verifier, array});
}

int PgConnection::endUserRole(const std::string& user) {
  if (ended_) return refuseEnded();
  return accessStatement("SELECT _cvn_user_end($1)", {user});
}

int PgConnection::setOwnPassword(const std::string& password) {
  if (ended_) return refuseEnded();
  if (ensureConnected() != 0) return rt::errorCode();
  PgResult me = runText("SELECT current_user");
  if (!me.ok() || me.rows() != 1) return fail(me, addr_.file);
  char* v = PQencryptPasswordConn(c_, password.c_str(), me.text(0, 0).c_str(), "scram-sha-256");
  if (!v) {
    rt::setFileError(kNetUnexpected, "the password could not be prepared for the server: " + pgOneLine(PQerrorMessage(c_)),
                     addr_.file);
    return rt::err::FileSystemError;
  }
  char* quoted = PQescapeLiteral(c_, v, std::strlen(v));
  PQfreemem(v);
  const std::string sql = std::string("ALTER ROLE CURRENT_USER PASSWORD ") + (quoted ? quoted : "''");
  PQfreemem(quoted);
  if (int e = inTransaction(addr_.file, [&] { return execSimple(sql, addr_.file); })) return e;
  addr_.credential->set(password);   // every later connection of this program signs on with it
  return 0;
}

int PgConnection::passwordIs(const std::string& password, bool& right) {
  right = false;
  PgAddress trial = addr_;
  trial.credential = std::make_shared<PgCredential>();
  trial.credential->set(password);
  PGconn* c = pgConnectTo(trial);
  if (c) {
    PQfinish(c);
    right = true;
    return 0;
  }
  return tSignOnRefusal == SignOnRefusal::WrongPassword ? 0 : rt::errorCode();
}

int PgConnection::remove(const TableDesc& t, long long pos, long long version) {
  if (int e = writeBegin()) return e;
  const std::string& sql =
      sqlFor(&t, 6, 0, 0, [&] {
        std::string s = "DELETE FROM " + pgQuote(pgTableName(t)) + " WHERE _pos = $1 AND _ver = $2";
        if (!pgHasTextKeys(t)) return s;
        std::string w = "WITH r AS (" + s + " RETURNING _pos)";
        int n = 0;
        for (const KeyDesc& kd : t.keys)
          if (!kd.textFields.empty())
            w += ", d" + std::to_string(n++) + " AS (DELETE FROM " + pgQuote(pgTextTable(t, kd)) + " AS s USING r WHERE s._pos = r._pos)";
        return w + " SELECT _pos FROM r";
      });
  PgParams& ps = params_;
  ps.clear();
  ps.int8(pos);
  ps.int8(version);
  PgResult r = runWrite(sql, &ps);
  if (!r.ok()) {
    int e = fail(r, t.name);
    writeEnd(false);
    return e;
  }
  writeEnd(true);
  if (pgHasTextKeys(t) ? r.rows() == 1 : std::atoll(PQcmdTuples(r.r)) == 1) return 0;
  PgParams q;
  q.int8(pos);
  PgResult g = run("SELECT 1 FROM " + pgQuote(pgTableName(t)) + " WHERE _pos = $1", &q);
  if (!g.ok()) return fail(g, t.name);
  const int code = g.rows() ? rt::err::RecordChanged : rt::err::RecordNotFound;
  rt::setError(code, rt::errorTextFor(code), t.name);
  return code;
}

int PgConnection::removeAll(const TableDesc& t) {
  if (int e = writeBegin()) return e;
  std::string sql = "DELETE FROM " + pgQuote(pgTableName(t));
  if (pgHasTextKeys(t)) {
    std::string w = "WITH ";
    int n = 0;
    for (const KeyDesc& kd : t.keys)
      if (!kd.textFields.empty()) {
        w += std::string(n ? ", " : "") + "d" + std::to_string(n) + " AS (DELETE FROM " + pgQuote(pgTextTable(t, kd)) + ")";
        ++n;
      }
    sql = w + " " + sql;
  }
  PgResult r = runWrite(sql, nullptr);
  const bool ok = r.ok();
  int e = ok ? 0 : fail(r, t.name);
  writeEnd(ok);
  return e;
}

int PgConnection::begin(double waitSeconds) {
  if (open_) {
    rt::setError(rt::err::LogoutAlreadyActive, rt::errorTextFor(rt::err::LogoutAlreadyActive));
    return rt::err::LogoutAlreadyActive;
  }
  // Rows are locked one by one as they are written: the wait applies to each row another user
  // holds (0 would mean no limit on the server, so the shortest wait stands for none).
  long long ms = waitSeconds <= 0 ? 1 : static_cast<long long>(waitSeconds * 1000.0);
  if (ms < 1) ms = 1;
  if (int e = execSimple("BEGIN; SET LOCAL lock_timeout = " + std::to_string(ms), addr_.file)) {
    if (usable() && PQtransactionStatus(c_) != PQTRANS_IDLE) PQclear(PQexec(c_, "ROLLBACK"));
    return e;
  }
  open_ = true;
  ended_ = false;
  levels_ = 0;
  return 0;
}

int PgConnection::beginReading() {
  if (open_) {
    rt::setError(rt::err::LogoutAlreadyActive, rt::errorTextFor(rt::err::LogoutAlreadyActive));
    return rt::err::LogoutAlreadyActive;
  }
  // Its snapshot is taken at its first statement and kept to its end; a connection lost meanwhile
  // fails the reads (they are not tried again on a new connection, which would see another state).
  if (int e = execSimple("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY", addr_.file)) {
    if (usable() && PQtransactionStatus(c_) != PQTRANS_IDLE) PQclear(PQexec(c_, "ROLLBACK"));
    return e;
  }
  open_ = true;
  ended_ = false;
  return 0;
}

int PgConnection::commit() {
  if (!open_) {
    rt::setError(rt::err::NoLogoutActive, rt::errorTextFor(rt::err::NoLogoutActive));
    return rt::err::NoLogoutActive;
  }
  if (ended_) {
    open_ = ended_ = false;
    return refuseEnded();
  }
  PgResult r(PQexec(c_, "COMMIT"));
  const bool ok = r.ok() && PQtransactionStatus(c_) == PQTRANS_IDLE;
  if (ok) {
    open_ = false;
    return 0;
  }
  // A commit that does not go through keeps nothing of the transaction.
  int code;
  if (r.ok()) {
    code = rt::err::FileSystemError;
    rt::setFileError(kNetUnexpected, "the company's server did not commit the transaction", addr_.file);
  } else {
    ended_ = true;  // noteFailure has nothing more to roll back
    code = fail(r, addr_.file);
  }
  if (usable() && PQtransactionStatus(c_) != PQTRANS_IDLE) PQclear(PQexec(c_, "ROLLBACK"));
  rt::ErrorState e = rt::saveError();
  if (e.code == rt::err::FileSystemError && e.fileText.find("rolled back") == std::string::npos)
    e.fileText += " (the transaction was rolled back)";
  rt::restoreError(e);
  open_ = ended_ = false;
  bumpEpoch();
  return code;
}

int PgConnection::rollback() {
  if (!open_) {
    rt::setError(rt::err::NoLogoutActive, rt::errorTextFor(rt::err::NoLogoutActive));
    return rt::err::NoLogoutActive;
  }
  const bool alreadyEnded = ended_;
  open_ = ended_ = false;
  if (alreadyEnded) return 0;
  if (!usable()) return 0;  // gone with the connection: nothing of it was kept
  PgResult r(PQexec(c_, "ROLLBACK"));
  if (!r.ok()) return fail(r, addr_.file);
  return 0;
}

// Takes into `a` the role and the password (shared: a change of it is followed) the current database
// signed on with, when it is the company whose connection file `a` was read from (the same file,
// however its folder is written); false otherwise.
bool pgSignOnAsCurrent(PgAddress& a) {
  const std::shared_ptr<Database> current = Database::current();
  const auto* backend = current ? dynamic_cast<const PgBackend*>(&backendOf(*current)) : nullptr;
  if (!backend) return false;
  struct stat mine {}, theirs {};
  if (::stat(a.file.c_str(), &mine) != 0 || ::stat(backend->address().file.c_str(), &theirs) != 0) return false;
  if (mine.st_dev != theirs.st_dev || mine.st_ino != theirs.st_ino) return false;
  a.user = backend->address().user;
  a.credential = backend->address().credential;
  return true;
}

}  // namespace

std::unique_ptr<Backend> openPostgresBackend(const std::string& givenFolder, bool create, const ServerSignOn* signOn) {
  (void)create;  // the database itself is made on the server by its administrator
  tSignOnRefusal = SignOnRefusal::None;
  std::string folder = rt::nativePath(givenFolder);
  if (!folder.empty() && folder.back() != '/') folder += '/';
  PgAddress a;
  if (pgReadServerFile(folder + kServerFileName, a) != 0) return nullptr;
  if (signOn) {
    a.user = !signOn->role.empty() ? signOn->role : signOn->user.empty() ? std::string() : serverRoleName(a.database, signOn->user);
    a.credential->set(signOn->password);
  } else {
    pgSignOnAsCurrent(a);   // the signed-on company opened again (its data check, a copy, a backup): as its clerk
  }
  PGconn* c = pgConnectTo(a);
  if (!c) return nullptr;
  PgConnection conn(c, a);
  if (conn.checkCompany() != 0) return nullptr;
  return std::make_unique<PgBackend>(a);
}

}  // namespace db

namespace db {

bool checkServerIntegrity(const std::string& folder, std::vector<std::string>& findings, const ServerSignOn* signOn) {
  findings.clear();
  std::unique_ptr<Backend> backend = openPostgresBackend(folder, false, signOn);
  if (!backend) return false;
  PGconn* c = pgConnectTo(static_cast<PgBackend&>(*backend).address());
  if (!c) return false;
  std::vector<std::string> found;
  auto query = [&](const char* sql, auto&& row) {
    PgResult r(PQexec(c, sql));
    if (!r.ok()) {
      std::string msg = PQresultErrorMessage(r.r);
      rt::setFileError(kNetUnexpected, "the company's server refused the check: " + msg, backend->location());
      return false;
    }
    for (int i = 0; i < r.rows(); ++i) row(r, i);
    return true;
  };
  bool ran = query(
      "SELECT d.name, d.tbl FROM _cvn_indexes d LEFT JOIN pg_indexes i ON i.indexname = d.name AND i.schemaname = "
      "current_schema() WHERE i.indexname IS NULL ORDER BY d.name",
      [&](const PgResult& r, int i) { found.push_back("missing key index: " + r.text(i, 0) + " of " + r.text(i, 1)); });
  // The type records: each well formed and, once the company keeps checks, matching its check.
  bool checked = false;
  ran = ran && query("SELECT count(*) FROM information_schema.columns WHERE table_schema = current_schema() AND "
                     "table_name = '_cvn_columns' AND column_name = 'chk'",
                     [&](const PgResult& r, int i) { checked = r.text(i, 0) != "0"; });
  if (checked)
    ran = ran && query("SELECT count(chk) FROM _cvn_columns", [&](const PgResult& r, int i) { checked = r.text(i, 0) != "0"; });
  ran = ran && query(checked ? "SELECT tbl, col, sig, chk FROM _cvn_columns ORDER BY tbl, col"
                             : "SELECT tbl, col, sig, NULL FROM _cvn_columns ORDER BY tbl, col",
                     [&](const PgResult& r, int i) {
                       const std::string tbl = r.text(i, 0), col = r.text(i, 1), sig = r.text(i, 2);
                       const bool sound = checked ? columnRecordSound(tbl, col, sig, r.text(i, 3)) : wellFormedSignature(sig);
                       if (!sound) found.push_back("damaged column-type record: " + tbl + "." + col + " \"" + sig + "\"");
                     });
  PQfinish(c);
  if (!ran) return false;
  findings = found.empty() ? std::vector<std::string>{"ok"} : std::move(found);
  rt::clearError();
  return true;
}

ServerSignOn::~ServerSignOn() { pgWipe(password); }

SignOnRefusal lastSignOnRefusal() { return tSignOnRefusal; }

void setServerPasswordAsker(std::function<bool(const std::string&, const std::string&, std::string&)> ask) {
  std::lock_guard<std::mutex> g(gAskerMutex);
  gAsker = std::move(ask);
}

std::string serverRoleName(const std::string& database, const std::string& user) {
  if (database.empty()) return {};
  // 63 bytes a name: a long database name is cut, keeping a hash of the whole so two never meet
  std::string prefix = database;
  if (prefix.size() > 44) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : database) {
      h ^= c;
      h *= 16777619u;
    }
    char hex[12];
    std::snprintf(hex, sizeof hex, "%08x", h);
    prefix = prefix.substr(0, 35) + "~" + hex;
  }
  return prefix + "." + pgLower(user);
}

std::string serverRoleFor(const std::string& folder, const std::string& user) {
  std::string path = rt::nativePath(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  PgAddress a;
  const rt::ErrorState kept = rt::saveError();
  const bool named = pgReadServerFile(path + kServerFileName, a) == 0;
  rt::restoreError(kept);
  return named ? serverRoleName(a.database, user) : std::string();
}

int folderStore(const std::string& folder, bool& server) {
  std::string path = rt::nativePath(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  struct stat st;
  server = ::stat((path + kServerFileName).c_str(), &st) == 0;
  if (server && ::stat((path + "company.db").c_str(), &st) == 0) {
    rt::setError(rt::err::InvalidRecordDeclaration,
                 "The folder " + rt::nativePath(folder) + " holds both company.db and " + kServerFileName +
                     ": it is not clear which company is meant. Keep each in a folder of its own: company.server in "
                     "an empty folder names the server's company, company.db is a company of its own; copy one into "
                     "the other with --copy-company.",
                 path + kServerFileName);
    return rt::err::InvalidRecordDeclaration;
  }
  return 0;
}

std::unique_ptr<Backend> openBackend(const std::string& folder, bool create, const ServerSignOn* signOn) {
  tSignOnRefusal = SignOnRefusal::None;
  bool server = false;
  if (folderStore(folder, server) != 0) return nullptr;
  if (server) return openPostgresBackend(folder, create, signOn);
  return openSqliteBackend(folder, create);
}

}  // namespace db
