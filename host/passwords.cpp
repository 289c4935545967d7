#include "host/passwords.h"

#include <sodium.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace host {

namespace {

std::atomic<bool> gLeastPasswordCost{false};
std::atomic<unsigned long long> gPasswordWork{0};

// The cost a hash records ("$argon2id$v=19$m=65536,t=2,p=1$..."), as work done.
void countWork(const std::string& hash) {
  unsigned long memory = 0, passes = 0;
  const std::size_t at = hash.find("$m=");
  if (at != std::string::npos && std::sscanf(hash.c_str() + at, "$m=%lu,t=%lu", &memory, &passes) == 2)
    gPasswordWork += static_cast<unsigned long long>(memory) * passes;
}

bool sodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

void wipeText(std::string& s) {
  if (!s.empty()) sodium_memzero(s.data(), s.size());
  s.clear();
}

}  // namespace

Secret::~Secret() { clear(); }

Secret& Secret::operator=(const Secret& other) {
  if (this != &other) {
    clear();
    text_ = other.text_;
  }
  return *this;
}

Secret::Secret(Secret&& other) noexcept : text_(std::move(other.text_)) { other.clear(); }

Secret& Secret::operator=(Secret&& other) noexcept {
  if (this != &other) {
    clear();
    text_ = std::move(other.text_);
    other.clear();
  }
  return *this;
}

void Secret::clear() { wipeText(text_); }

std::string passwordRefusal(const Secret& p) {
  const std::string& t = p.text();
  std::size_t characters = 0;
  for (unsigned char c : t) {
    if (c < 0x20 || c == 0x7F) return "A password holds no line break, tab or other control character.";
    if ((c & 0xC0) != 0x80) ++characters;   // UTF-8: one lead byte a character
  }
  if (characters < kPasswordMinLength)
    return "A password has at least " + std::to_string(kPasswordMinLength) + " characters.";
  if (t.size() > kPasswordMaxBytes) return "A password has at most " + std::to_string(kPasswordMaxBytes) + " characters.";
  return {};
}

std::string hashPassword(const Secret& p) {
  if (!sodiumReady()) return {};
  const bool least = gLeastPasswordCost.load();
  const unsigned long long ops = least ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const std::size_t memory = least ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  std::vector<char> out(crypto_pwhash_STRBYTES, '\0');
  if (crypto_pwhash_str_alg(out.data(), p.text().data(), p.text().size(), ops, memory, crypto_pwhash_ALG_ARGON2ID13) != 0)
    return {};
  std::string made(out.data());
  countWork(made);
  return made;
}

bool isPasswordHash(const std::string& hash) {
  return hash.rfind(crypto_pwhash_argon2id_STRPREFIX, 0) == 0 && hash.size() < crypto_pwhash_STRBYTES;
}

bool passwordMatches(const std::string& hash, const Secret& p) {
  if (!sodiumReady() || !isPasswordHash(hash)) return false;
  std::vector<char> kept(crypto_pwhash_STRBYTES, '\0');
  std::memcpy(kept.data(), hash.data(), hash.size());
  countWork(hash);
  return crypto_pwhash_str_verify(kept.data(), p.text().data(), p.text().size()) == 0;
}

void useLeastPasswordCostForTests(bool least) { gLeastPasswordCost = least; }

unsigned long long passwordWorkForTests() { return gPasswordWork.load(); }

}  // namespace host
