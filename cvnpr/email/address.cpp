// The address rule, the image type of an attachment and the voucher message text.
#include <cctype>
#include <vector>

#include "cvnpr/email/email.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"

namespace cvnpr {
namespace {

bool addrInSet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
}

// Whether the text is one or more groups, each one or more characters of the set followed by any
// one character. Worked out position by position (no backtracking), so a long address costs little.
bool addrGroups(std::string_view p) {
  const std::size_t n = p.size();
  if (n < 2) return false;
  std::vector<char> ok(n + 1, 0);   // ok[i]: p[0, i) is made of whole groups
  ok[0] = 1;
  for (std::size_t i = 0; i < n; ++i) {
    if (!ok[i]) continue;
    // a group from i: set characters p[i..j) (j > i), then p[j] any
    for (std::size_t j = i; j < n && addrInSet(p[j]); ++j)
      if (j + 1 < n) ok[j + 2] = 1;
  }
  return ok[n] != 0;
}

}  // namespace

bool EmailAddressValid(std::string_view address) {
  const std::string a = rt::upper(rt::clip(address));
  const std::size_t at = a.find('@');
  if (at == std::string::npos || at == 0) return false;
  for (std::size_t i = 0; i < at; ++i)
    if (!addrInSet(a[i])) return false;
  const std::string_view rest = std::string_view(a).substr(at + 1);
  for (std::size_t letters = 2; letters <= 4 && letters < rest.size(); ++letters) {
    const std::string_view tail = rest.substr(rest.size() - letters);
    bool allLetters = true;
    for (char c : tail) allLetters = allLetters && c >= 'A' && c <= 'Z';
    if (!allLetters) break;   // a longer tail holds this one
    if (addrGroups(rest.substr(0, rest.size() - letters))) return true;
  }
  return false;
}

std::string EmailImageType(std::string_view fileName) {
  std::string_view name = fileName;
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name = name.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  const std::string ext = dot == std::string_view::npos ? std::string() : rt::upper(name.substr(dot + 1, 10));
  const std::string two = ext.substr(0, 2);
  if (two == "PD") return "PDF";
  if (two == "TI" || two == "BM" || two == "JP" || two == "GI") return "Bitmap";
  if (two == "DO") return "DOC";
  if (two == "PP") return "PPT";
  if (two == "TX") return "TXT";
  if (two == "XL") return "XL";
  if (two == "HT") return "WebPage";
  return "Other";
}

std::string EmailFromAddress(std::string_view from) {
  const std::string f = rt::clip(from);
  if (f.find('>') == std::string::npos) return f;
  const std::size_t lt = f.find('<');
  if (lt == std::string::npos) return f.substr(0, f.size() - 1);
  return f.substr(lt + 1, f.size() - lt - 2);
}

std::string VoucherMessageText(std::string_view firstName, long periodEnd, std::string_view company) {
  return rt::clip(firstName) + ",\r\n\r\nYour direct deposit pay voucher for the pay period ending " +
         rt::trim(rt::format(static_cast<long long>(periodEnd), "@d01")) + " is attached.\r\n\r\nRegards,\r\n" +
         rt::clip(company);
}

EmailRunChoices& EmailChoices() {
  static EmailRunChoices c;
  return c;
}

std::vector<VoucherPageEntry>& VoucherPageQ() {
  static std::vector<VoucherPageEntry> q;
  return q;
}

std::string& EmailVoucherFlag() {
  static std::string flag = "0";
  return flag;
}

EmailQueueBufferState& EmailQueueBuffer() {
  static EmailQueueBufferState b;
  return b;
}

}  // namespace cvnpr
