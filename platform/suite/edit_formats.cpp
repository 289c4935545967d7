#include "platform/suite/edit_formats.h"

#include <cctype>

namespace {

std::string trimFmt(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

std::string digitsOfFmt(std::string_view s) {
  std::string d;
  for (char c : s)
    if (std::isdigit(static_cast<unsigned char>(c))) d += c;
  return d;
}

// The number part and the extension ("x12", "ext. 12") of a phone text.
void splitPhoneFmt(const std::string& t, std::string& number, std::string& ext) {
  std::size_t x = std::string::npos;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] == 'x' || t[i] == 'X' || t[i] == 'e' || t[i] == 'E') {
      x = i;
      break;
    }
  number = x == std::string::npos ? t : t.substr(0, x);
  ext = x == std::string::npos ? "" : t.substr(x);
}

bool phoneCharsOk(const std::string& number) {
  for (char c : number)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '(' && c != ')' && c != '-' && c != '.' && c != ' ' &&
        c != '+')
      return false;
  return true;
}

bool extOk(const std::string& ext) {
  if (ext.empty()) return true;
  std::string rest = ext;
  std::size_t p = 0;
  while (p < rest.size() && !std::isdigit(static_cast<unsigned char>(rest[p]))) ++p;
  std::string lead = rest.substr(0, p);
  for (char& c : lead) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string cleaned;
  for (char c : lead)
    if (c != ' ' && c != '.') cleaned += c;
  if (cleaned != "x" && cleaned != "ext") return false;
  if (p == rest.size()) return false;
  for (std::size_t i = p; i < rest.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(rest[i]))) return false;
  return true;
}

}  // namespace

std::string EDITPHONENUM(std::string_view phone) {
  std::string t = trimFmt(phone);
  std::string number, ext;
  splitPhoneFmt(t, number, ext);
  if (!phoneCharsOk(number) || !extOk(ext)) return t;
  std::string d = digitsOfFmt(number);
  if (d.size() == 11 && d[0] == '1') d = d.substr(1);
  std::string out;
  if (d.size() == 10) out = "(" + d.substr(0, 3) + ") " + d.substr(3, 3) + "-" + d.substr(6);
  else if (d.size() == 7) out = d.substr(0, 3) + "-" + d.substr(3);
  else return t;
  if (!ext.empty()) out += " x" + digitsOfFmt(ext);
  return out;
}

std::string EDITZIPCODE(std::string_view zip) {
  std::string t = trimFmt(zip);
  std::string d = digitsOfFmt(t);
  bool onlyDigits = true;
  for (char c : t)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != ' ') onlyDigits = false;
  if (onlyDigits && d.size() == 9) return d.substr(0, 5) + "-" + d.substr(5);
  if (onlyDigits && d.size() == 5) return d;
  std::string packed;
  for (char c : t)
    if (c != ' ') packed += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (packed.size() == 6 && std::isalpha(static_cast<unsigned char>(packed[0])) &&
      std::isdigit(static_cast<unsigned char>(packed[1])) && std::isalpha(static_cast<unsigned char>(packed[2])) &&
      std::isdigit(static_cast<unsigned char>(packed[3])) && std::isalpha(static_cast<unsigned char>(packed[4])) &&
      std::isdigit(static_cast<unsigned char>(packed[5])))
    return packed.substr(0, 3) + " " + packed.substr(3);
  return t;
}

std::string EDITACCOUNTNUM(std::string_view account) {
  std::string t = trimFmt(account);
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  t.resize(12, ' ');
  return t;
}

namespace suite {

bool PhoneNumberValid(std::string_view phone) {
  std::string t = trimFmt(phone);
  if (t.empty()) return true;
  std::string number, ext;
  splitPhoneFmt(t, number, ext);
  if (!phoneCharsOk(number) || !extOk(ext)) return false;
  std::string d = digitsOfFmt(number);
  return d.size() == 7 || d.size() == 10 || (d.size() == 11 && d[0] == '1');
}

bool ZipCodeValid(std::string_view zip) {
  std::string t = trimFmt(zip);
  if (t.empty()) return true;
  std::string f = EDITZIPCODE(t);
  if (f.size() == 5 || f.size() == 10) {
    for (std::size_t i = 0; i < f.size(); ++i) {
      if (i == 5 && f.size() == 10) {
        if (f[i] != '-') return false;
      } else if (!std::isdigit(static_cast<unsigned char>(f[i]))) {
        return false;
      }
    }
    return true;
  }
  return f.size() == 7 && f[3] == ' ' && std::isalpha(static_cast<unsigned char>(f[0]));
}

bool EmailValid(std::string_view email) {
  std::string t = trimFmt(email);
  if (t.empty()) return true;
  std::size_t at = t.find('@');
  if (at == std::string::npos || at == 0 || t.find('@', at + 1) != std::string::npos) return false;
  if (t.find(' ') != std::string::npos) return false;
  std::string domain = t.substr(at + 1);
  std::size_t dot = domain.find('.');
  return dot != std::string::npos && dot > 0 && dot + 1 < domain.size();
}

}  // namespace suite
