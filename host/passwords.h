// Passwords of a company's users: a password as typed lives only in memory (Secret, wiped when it
// goes); a company file keeps it only as a salted Argon2id hash made by libsodium
// ("$argon2id$v=19$m=...,t=...,p=1$salt$hash"), which records its own salt and cost, so a hash made at
// one cost is checked at that cost.
//
//   host::Secret typed("correct horse");
//   const std::string kept = host::hashPassword(typed);       // what the company keeps
//   host::passwordMatches(kept, typed);                       // true
#pragma once

#include <cstddef>
#include <string>

namespace host {

// A password as typed. Compared byte for byte (letter case and blanks count). Its bytes are wiped
// when it is destroyed or given another value; it is never written out by the program.
class Secret {
 public:
  Secret() = default;
  explicit Secret(std::string text) : text_(std::move(text)) {}
  ~Secret();
  Secret(const Secret& other) : text_(other.text_) {}
  Secret& operator=(const Secret& other);
  Secret(Secret&& other) noexcept;
  Secret& operator=(Secret&& other) noexcept;

  const std::string& text() const { return text_; }
  bool empty() const { return text_.empty(); }
  void clear();
  bool operator==(const Secret& other) const { return text_ == other.text_; }

 private:
  std::string text_;
};

// What a password must be to be chosen: at least 8 characters, at most 128 bytes, no line break or
// other control character (a password file's line ends it). Blank when `p` may be chosen, else why
// not, in words.
std::string passwordRefusal(const Secret& p);
inline constexpr std::size_t kPasswordMinLength = 8, kPasswordMaxBytes = 128;

// The Argon2id hash of `p` with a new random salt, at the program's cost (libsodium's interactive
// limits); blank when the hash could not be made (memory refused).
std::string hashPassword(const Secret& p);
// Whether `p` is the password `hash` keeps (false for a blank or damaged hash).
bool passwordMatches(const std::string& hash, const Secret& p);
// Whether `hash` is one hashPassword makes (an Argon2id hash).
bool isPasswordHash(const std::string& hash);

// Tests only: hashes made from now on take libsodium's least cost (a sign-on costs microseconds in
// place of a tenth of a second), or the program's again (false). Hashes keep their cost, so a test's
// company checks at that cost.
void useLeastPasswordCostForTests(bool least = true);
// Tests only: the hashing work this program has done so far, each hash made or checked counted by
// its cost (its memory in kibibytes times its passes): what a sign-on's time is made of.
unsigned long long passwordWorkForTests();

}  // namespace host
