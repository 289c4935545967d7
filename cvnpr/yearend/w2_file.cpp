#include "cvnpr/yearend/w2_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace cvnpr {

namespace {

constexpr std::size_t kW2eWidth = 512;

// Upper case, cut or blank-filled to width.
std::string w2e_Text(std::string_view s, std::size_t width) {
  std::string t(s.substr(0, std::min(s.size(), width)));
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  t.resize(width, ' ');
  return t;
}

std::string w2e_Clip(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

// Blanks, dashes and parentheses taken out.
std::string w2e_Bare(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '-' && c != '(' && c != ')') out += c;
  return out;
}

std::string w2e_NoCommas(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != ',') out += c;
  return out;
}

// The plain letters of the Windows-1252 letters with accents and of the typographic marks people type
// into names and addresses; a byte not in the table and above the ASCII range is left out. The file
// holds ASCII only.
const char* w2e_Plain(unsigned char c) {
  static const char* const table[128] = {
      // 0x80 - 0x9F
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "S", nullptr, "OE",
      nullptr, "Z", nullptr, nullptr, "'", "'", "\"", "\"", nullptr, "-", "-", nullptr, nullptr, "s", nullptr, "oe",
      nullptr, "z", "Y",
      // 0xA0 - 0xBF
      " ", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      "-", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      // 0xC0 - 0xDF
      "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I", "D", "N", "O", "O", "O", "O", "O",
      nullptr, "O", "U", "U", "U", "U", "Y", "TH", "SS",
      // 0xE0 - 0xFF
      "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i", "d", "n", "o", "o", "o", "o", "o",
      nullptr, "o", "u", "u", "u", "u", "y", "th", "y"};
  return c >= 0x80 ? table[c - 0x80] : nullptr;
}

std::string w2e_Fold(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F)
      out += ch;
    else if (const char* plain = w2e_Plain(c))
      out += plain;
  }
  return out;
}

// A name holds letters, blanks, hyphens and apostrophes only; anything else is left out.
std::string w2e_NameLetters(std::string_view s) {
  std::string out;
  for (char c : s)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '-' || c == '\'') out += c;
  return out;
}

std::string w2e_Count(unsigned long n, std::size_t width) {
  std::string s = std::to_string(n);
  if (s.size() >= width) return s.substr(s.size() - width);
  return std::string(width - s.size(), '0') + s;
}

// Cents, zero-filled; a negative amount is written as its magnitude only after the checks have
// refused the file, so no sign ever reaches a record.
std::string w2e_Money(const rt::Decimal& amount, std::size_t width) {
  const rt::Decimal cents = (amount.abs() * rt::Decimal(100)).round(0);
  return w2e_Count(static_cast<unsigned long>(cents.toInt()), width);
}

std::pair<std::string, std::string> w2e_Zip(std::string_view zip) {
  const std::string z = w2e_Clip(w2e_Bare(zip));
  if (z.size() > 5) return {w2e_Text(z.substr(0, 5), 5), w2e_Text(z.substr(5, 4), 4)};
  return {w2e_Text(z, 5), std::string(4, ' ')};
}

// Builds one record by position (1-based, inclusive).
class w2e_Record {
 public:
  explicit w2e_Record(std::string_view id) : s_(kW2eWidth, ' ') { put(1, id); }
  void put(std::size_t from, std::string_view text) {
    for (std::size_t i = 0; i < text.size() && from - 1 + i < kW2eWidth; ++i) s_[from - 1 + i] = text[i];
  }
  void text(std::size_t from, std::size_t to, std::string_view t) { put(from, w2e_Text(t, to - from + 1)); }
  void money(std::size_t from, std::size_t to, const rt::Decimal& a) { put(from, w2e_Money(a, to - from + 1)); }
  void zeros(std::size_t from, std::size_t to) { put(from, std::string(to - from + 1, '0')); }
  const std::string& str() const { return s_; }

 private:
  std::string s_;
};

// A text field whose stored text the file could not take as it is: what was stored and what is written.
struct w2e_Change {
  std::string reference;   // "Employee Middle Name [Position 27 through 41]"
  std::string stored, written;
  bool accents = false;    // letters written without their accents (or marks the file cannot hold left out)
  bool dropped = false;    // characters a name may not hold left out
};

std::string w2e_Positions(std::size_t from, std::size_t to) {
  return "[Position " + std::to_string(from) + " through " + std::to_string(to) + "]";
}

// The stored text in the file's letters, noting the change under the field's name and positions.
// An e-mail address keeps its letter case (`upper` false); the other texts are written in capitals.
std::string w2e_Plainly(std::string_view stored, const char* field, std::size_t from, std::size_t to,
                        std::vector<w2e_Change>& changes, bool upper = true) {
  const std::string clipped = w2e_Clip(stored);
  std::string folded = w2e_Fold(clipped);
  if (folded != clipped) {
    const std::size_t width = to - from + 1;
    const std::string written = upper ? w2e_Text(folded, width) : folded.substr(0, std::min(width, folded.size()));
    changes.push_back({std::string(field) + " " + w2e_Positions(from, to), clipped, w2e_Clip(written), true, false});
  }
  return folded;
}

struct w2e_Company {
  std::string ein, name, location, delivery, city, state, zip, zipExt, contact, phone, phoneExt, fax;
  std::vector<w2e_Change> changes;
};

// contact: the submitter contact the file names (the setting's contact person, else the user).
w2e_Company w2e_CompanyValues(const W2FileCompany& c, std::string_view contactName) {
  w2e_Company v;
  auto& ch = v.changes;
  v.ein = w2e_Text(w2e_Bare(c.ein), 9);
  v.name = w2e_Text(w2e_Clip(w2e_Plainly(c.name, "Company Name", 38, 94, ch)), 57);
  const std::string location = w2e_Clip(w2e_Plainly(c.address2, "Location Address", 95, 116, ch));
  v.location = location.empty() ? w2e_Text(".", 22) : w2e_Text(location, 22);
  v.delivery = w2e_Text(w2e_Clip(w2e_Plainly(c.address1, "Delivery Address", 117, 138, ch)), 22);
  v.city = w2e_Text(w2e_Clip(w2e_Plainly(c.city, "City", 139, 160, ch)), 22);
  v.state = w2e_Text(w2e_Clip(c.state), 2);
  std::tie(v.zip, v.zipExt) = w2e_Zip(c.zip);
  std::string contact = w2e_Text(w2e_Clip(w2e_Plainly(contactName, "Contact Name", 396, 422, ch)), 27);
  if (const auto comma = contact.find(','); comma != std::string::npos) {
    contact.erase(comma, 1);
    contact += ' ';
  }
  v.contact = contact;
  const std::string phone = w2e_Clip(w2e_Bare(c.phone));
  v.phone = w2e_Text(phone.substr(0, std::min<std::size_t>(10, phone.size())), 10) + std::string(5, ' ');
  v.phoneExt = phone.size() > 10 ? w2e_Text(phone.substr(10, 5), 5) : std::string(5, ' ');
  v.fax = w2e_Text(w2e_Bare(c.fax), 10);
  return v;
}

struct w2e_Employee {
  std::string ssn, first, middle, last, suffix, location, delivery, city, state, zip, zipExt;
  std::vector<w2e_Change> changes;
};

// A name field: commas go (the names' own rule), letters lose their accents, and what the SSA's name
// rules do not allow (periods, digits, other marks) is left out; the change is noted unless only
// commas went.
std::string w2e_Name(std::string_view stored, const char* field, std::size_t from, std::size_t to, bool suffix,
                     std::vector<w2e_Change>& changes) {
  const std::string clipped = w2e_Clip(stored);
  std::string plain = w2e_NoCommas(clipped);
  if (suffix) {
    // a suffix is cut to its width, then ends at its first period ("Jr." is "JR")
    plain = w2e_Clip(plain.substr(0, std::min<std::size_t>(4, plain.size())));
    if (const auto dot = plain.find('.'); dot != std::string::npos) plain = plain.substr(0, dot);
  }
  const std::string folded = w2e_Fold(plain);
  const std::string letters = w2e_NameLetters(folded);
  if (folded != plain || letters != folded) {
    w2e_Change c{std::string(field) + " " + w2e_Positions(from, to), clipped, w2e_Text(w2e_Clip(letters), to - from + 1),
                 folded != plain, letters != folded};
    c.written = w2e_Clip(c.written);
    changes.push_back(std::move(c));
  }
  return letters;
}

w2e_Employee w2e_EmployeeValues(const W2FileEmployee& e) {
  w2e_Employee v;
  auto& ch = v.changes;
  v.ssn = w2e_Count(static_cast<unsigned long>(e.ssn < 0 ? 0 : e.ssn), 9);
  v.first = w2e_Text(w2e_Clip(w2e_Name(e.first, "Employee First Name", 12, 26, false, ch)), 15);
  v.middle = w2e_Text(w2e_Clip(w2e_Name(e.middle, "Employee Middle Name", 27, 41, false, ch)), 15);
  v.last = w2e_Text(w2e_Clip(w2e_Name(e.last, "Employee Last Name", 42, 61, false, ch)), 20);
  v.suffix = w2e_Text(w2e_Clip(w2e_Name(e.suffix, "Employee Suffix", 62, 65, true, ch)), 4);
  v.location = w2e_Text(w2e_Clip(w2e_Plainly(e.address2, "Location Address", 66, 87, ch)), 22);
  v.delivery = w2e_Text(w2e_Clip(w2e_Plainly(e.address1, "Delivery Address", 88, 109, ch)), 22);
  v.city = w2e_Text(w2e_Clip(w2e_Plainly(e.city, "City", 110, 131, ch)), 22);
  v.state = w2e_Text(w2e_Clip(e.state), 2);
  std::tie(v.zip, v.zipExt) = w2e_Zip(e.zip);
  return v;
}

constexpr const char* kW2eNoFieldText =
    "Printed on the W-2 but not written in this file: the record layout this program writes has no field "
    "for it.  Report it as the SSA's specifications for the year direct.";

rt::Decimal w2e_Code(const W2FileEmployee& e, const char* code) {
  const auto it = e.codes.find(code);
  return it == e.codes.end() ? rt::Decimal() : it->second;
}

// The employee's money fields by the file's own names; the RT and RU totals add the same names.
enum w2e_Amount {
  kBox1, kBox2, kBox3, kBox4, kBox5, kBox6, kBox7, kBox10, kCodeD, kCodeE, kCodeF, kCodeG, kCodeH,
  kSec457, kCodeW, kNot457, kCodeQ, kCodeC, kCodeV, kCodeY, kCodeAA, kCodeBB, kCodeDD, kCodeFF,
  kBox8, kCodeAB, kCodeR, kCodeS, kCodeT, kCodeM, kCodeN, kCodeZ, kCodeEE, kCodeGG, kCodeHH, kCodeII, kAmountCount
};

using w2e_Amounts = std::array<rt::Decimal, kAmountCount>;

w2e_Amounts w2e_AmountsOf(const W2FileEmployee& e) {
  w2e_Amounts a{};
  a[kBox1] = e.box1; a[kBox2] = e.box2; a[kBox3] = e.box3; a[kBox4] = e.box4;
  a[kBox5] = e.box5; a[kBox6] = e.box6; a[kBox7] = e.box7; a[kBox10] = e.box10; a[kBox8] = e.box8;
  a[kCodeD] = w2e_Code(e, "D"); a[kCodeE] = w2e_Code(e, "E"); a[kCodeF] = w2e_Code(e, "F");
  a[kCodeG] = w2e_Code(e, "G"); a[kCodeH] = w2e_Code(e, "H"); a[kCodeW] = w2e_Code(e, "W");
  a[kCodeQ] = w2e_Code(e, "Q"); a[kCodeC] = w2e_Code(e, "C"); a[kCodeV] = w2e_Code(e, "V");
  a[kCodeY] = w2e_Code(e, "Y"); a[kCodeAA] = w2e_Code(e, "AA"); a[kCodeBB] = w2e_Code(e, "BB");
  a[kCodeDD] = w2e_Code(e, "DD"); a[kCodeFF] = w2e_Code(e, "FF");
  a[kCodeAB] = w2e_Code(e, "A") + w2e_Code(e, "B");
  a[kCodeR] = w2e_Code(e, "R"); a[kCodeS] = w2e_Code(e, "S"); a[kCodeT] = w2e_Code(e, "T");
  a[kCodeM] = w2e_Code(e, "M"); a[kCodeN] = w2e_Code(e, "N"); a[kCodeZ] = w2e_Code(e, "Z");
  a[kCodeEE] = w2e_Code(e, "EE"); a[kCodeGG] = w2e_Code(e, "GG"); a[kCodeHH] = w2e_Code(e, "HH");
  a[kCodeII] = w2e_Code(e, "II");
  // Box 11 goes whole to the "not section 457" field. Code G (elective deferrals to a 457(b) plan) is
  // reported in its own field (320-330) and is not a distribution: counting it again as the section 457
  // part of box 11 reported a box 11 the W-2 does not show (all of code G when box 11 is empty). Which
  // part of box 11 came from a section 457 plan is not kept, so that field stays zero.
  a[kSec457] = 0;
  a[kNot457] = e.box11;
  return a;
}

struct w2e_Field {
  w2e_Amount amount;
  std::size_t from, to;      // in the employee record
  const char* name;          // the error list's reference
};

// The RW money fields.
constexpr w2e_Field kRwFields[] = {
    {kBox1, 188, 198, "Wages, Tips and Other Compensation"},
    {kBox2, 199, 209, "Federal Income Tax Withheld"},
    {kBox3, 210, 220, "Social Security Wages"},
    {kBox4, 221, 231, "Social Security Tax Withheld"},
    {kBox5, 232, 242, "Medicare Wages and Tips"},
    {kBox6, 243, 253, "Medicare Tax Withheld"},
    {kBox7, 254, 264, "Social Security Tips"},
    {kBox10, 276, 286, "Dependent Care Benefits"},
    {kCodeD, 287, 297, "Code D"},
    {kCodeE, 298, 308, "Code E"},
    {kCodeF, 309, 319, "Code F"},
    {kCodeG, 320, 330, "Code G"},
    {kCodeH, 331, 341, "Code H"},
    {kSec457, 353, 363, "Nonqualified Plan Section 457"},
    {kCodeW, 364, 374, "Code W"},
    {kNot457, 375, 385, "Nonqualified Plan Not Section 457"},
    {kCodeQ, 386, 396, "Code Q"},
    {kCodeC, 408, 418, "Code C"},
    {kCodeV, 419, 429, "Code V"},
    {kCodeY, 430, 440, "Code Y"},
    {kCodeAA, 441, 451, "Code AA"},
    {kCodeBB, 452, 462, "Code BB"},
    {kCodeDD, 463, 473, "Code DD"},
    {kCodeFF, 474, 484, "Code FF"},
};

// The RO money fields.
constexpr w2e_Field kRoFields[] = {
    {kBox8, 12, 22, "Allocated Tips"},
    {kCodeAB, 23, 33, "Codes A and B"},
    {kCodeR, 34, 44, "Code R"},
    {kCodeS, 45, 55, "Code S"},
    {kCodeT, 56, 66, "Code T"},
    {kCodeM, 67, 77, "Code M"},
    {kCodeN, 78, 88, "Code N"},
    {kCodeZ, 89, 99, "Code Z"},
    {kCodeEE, 111, 121, "Code EE"},
    {kCodeGG, 122, 132, "Code GG"},
    {kCodeHH, 133, 143, "Code HH"},
    {kCodeII, 144, 154, "Code II"},   // Medicaid waiver payments excluded from gross income
};

// Where each total stands in RT or RU (15 digits).
struct w2e_TotalField {
  w2e_Amount amount;
  std::size_t from;
};
constexpr w2e_TotalField kRtFields[] = {
    {kBox1, 10},   {kBox2, 25},   {kBox3, 40},    {kBox4, 55},    {kBox5, 70},   {kBox6, 85},
    {kBox7, 100},  {kBox10, 130}, {kCodeD, 145},  {kCodeE, 160},  {kCodeF, 175}, {kCodeG, 190},
    {kCodeH, 205}, {kSec457, 235}, {kCodeW, 250}, {kNot457, 265}, {kCodeQ, 280}, {kCodeDD, 295},
    {kCodeC, 310}, {kCodeV, 340}, {kCodeY, 355},  {kCodeAA, 370}, {kCodeBB, 385}, {kCodeFF, 400},
};
constexpr w2e_TotalField kRuFields[] = {
    {kBox8, 10},   {kCodeAB, 25}, {kCodeR, 40},   {kCodeS, 55},   {kCodeT, 70},  {kCodeM, 85},
    {kCodeN, 100}, {kCodeZ, 115}, {kCodeEE, 145}, {kCodeGG, 160}, {kCodeHH, 175}, {kCodeII, 190},
};

bool w2e_RoNeeded(const w2e_Amounts& a) {
  for (const w2e_Field& f : kRoFields)
    if (!a[f.amount].isZero()) return true;
  return false;
}

const char* const kW2eBlankText = "Must NOT be blank.  This is a mandatory field and must contain valid data.";

bool w2e_ZipFails(std::string_view zip5) {
  const std::string z = w2e_Clip(zip5);
  if (z.size() < 5) return true;
  return !std::all_of(z.begin(), z.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An SSN the SSA issues: nine digits, area not 000, 666 or 9xx, group not 00, serial not 0000.
bool w2e_SsnValid(long ssn) {
  if (ssn <= 0 || ssn > 999999999) return false;
  const long area = ssn / 1000000, group = (ssn / 10000) % 100, serial = ssn % 10000;
  return area != 0 && area != 666 && area < 900 && group != 0 && serial != 0;
}

bool w2e_BaseInEffect(const rt::Decimal& base) {
  return !base.isZero() && base != rt::Decimal::fromRaw(99999999, 2);
}

class w2e_Builder {
 public:
  w2e_Builder(const W2FileCompany& c, const W2FileSetting& s, const rt::Decimal& base, const W2FileStamp& stamp)
      : company_(w2e_CompanyValues(c, w2e_Clip(s.contactName).empty() ? c.contact : s.contactName)), raw_(c),
        setting_(s), base_(base), stamp_(stamp) {
    // The setting's texts in the file's letters: the RA's contact e-mail, the employer contact of the
    // RE and the Maryland reconciliation's id and title (listed with the RE). The RA's e-mail is the
    // notice address when one is kept, else the e-mail of the setting's General Information, else the
    // signed-on user's.
    std::string notice = (setting_.emailHead + std::string(30, ' ')).substr(0, 30) +
                         (setting_.emailTail + std::string(10, ' ')).substr(0, 10);
    if (w2e_Clip(notice).empty()) notice = setting_.contactEmail;
    if (w2e_Clip(notice).empty()) notice = c.contactEmail;
    notice_ = w2e_Plainly(notice, "Contact E-Mail", 446, 485, company_.changes, false);
    employerContact_ = w2e_Plainly(setting_.contactName, "Employer Contact Name", 222, 248, employerChanges_);
    employerEmail_ = w2e_Plainly(setting_.contactEmail, "Employer Contact E-Mail", 279, 318, employerChanges_, false);
    marylandId_ = w2e_Plainly(setting_.marylandId, "State ID Number", 23, 30, employerChanges_);
    contactTitle_ = w2e_Plainly(setting_.contactTitle, "Contact Title", 297, 311, employerChanges_);
  }

  W2FileResult run(const std::vector<W2FileEmployee>& employees) {
    ra();
    re();
    for (const W2FileEmployee& e : employees) employee(e);
    totals();
    return std::move(r_);
  }

 private:
  void add(const w2e_Record& rec) { r_.records.push_back(rec.str()); }

  void error(const std::string& type, const std::string& id, std::string reference, std::string entry,
             std::string description, bool refuses) {
    W2FileError e;
    e.number = static_cast<unsigned long>(r_.errors.size()) + 1;
    e.ssn = id;
    e.reference = std::move(reference);
    e.userEntry = std::move(entry);
    e.description = std::move(description);
    e.recordNumber = static_cast<unsigned long>(r_.records.size());
    e.recordType = type;
    e.refuses = refuses;
    r_.errors.push_back(std::move(e));
  }

  // Lists each text the file could not take as stored, with what was written in its place; the file is
  // written all the same.
  void changed(const std::string& type, const std::string& id, const std::vector<w2e_Change>& changes) {
    for (const w2e_Change& c : changes) {
      std::string why;
      if (c.accents) why = "Written in plain letters: the SSA accepts no accented letters or typographic marks.";
      if (c.dropped)
        why += std::string(why.empty() ? "" : "  ") +
               "Left out what a name may not hold: the SSA accepts letters, blanks, hyphens and apostrophes only.";
      error(type, id, c.reference, "[" + c.stored + "]", why + "  Written as [" + c.written + "].", false);
    }
  }

  void addressChecks(const std::string& type, const std::string& id, std::size_t cityAt, const std::string& city,
                     const std::string& state, const std::string& zip) {
    // The employee's entry shows his city field; the company's shows the blanks of the list's own width.
    if (w2e_Clip(city).empty())
      error(type, id, "City " + w2e_Positions(cityAt, cityAt + 21), "[" + (type == "RW" ? city : std::string(23, ' ')) + "]",
            kW2eBlankText, false);
    if (w2e_Clip(state).empty())
      error(type, id, "State " + w2e_Positions(cityAt + 22, cityAt + 23), "[  ]", kW2eBlankText, false);
    if (w2e_ZipFails(zip))
      error(type, id, "Zip Code " + w2e_Positions(cityAt + 24, cityAt + 28), "[" + zip + "]", "Must be numeric or blank.",
            false);
  }

  void ra() {
    const w2e_Company& c = company_;
    w2e_Record r("RA");
    r.put(3, c.ein);
    r.text(12, 19, setting_.userId);
    // Off-the-shelf software ("99") names its maker's vendor code; without one the file is the
    // employer's own ("98").
    const std::string vendor = w2e_Clip(setting_.vendorCode);
    r.text(20, 23, vendor);
    r.put(29, "0");
    r.put(36, vendor.empty() ? "98" : "99");
    r.put(38, c.name);
    r.put(95, c.location);
    r.put(117, c.delivery);
    r.put(139, c.city);
    r.put(161, c.state);
    r.put(163, c.zip);
    r.put(168, c.zipExt);
    r.put(217, c.name);
    r.put(274, c.location);
    r.put(296, c.delivery);
    r.put(318, c.city);
    r.put(340, c.state);
    r.put(342, c.zip);
    r.put(347, c.zipExt);
    r.put(396, c.contact);
    r.put(423, c.phone);
    r.put(438, c.phoneExt);
    // The notice e-mail address goes as the setting keeps it (the case is the user's); without one the
    // contact's e-mail, which the SSA requires.
    const std::string email = (notice_ + std::string(40, ' ')).substr(0, 40);
    r.put(446, email);
    r.put(489, c.fax);
    r.put(500, "L");
    add(r);
    if (!std::all_of(c.ein.begin(), c.ein.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
      error("RA", c.ein, "Employer Identification Number [Position 3 through 11]", "[" + c.ein + "]",
            "Must be the employer's nine-digit EIN, digits only.", true);
    if (!vendor.empty() && (vendor.size() != 4 || !std::all_of(vendor.begin(), vendor.end(), [](char ch) {
                              return ch >= '0' && ch <= '9';
                            })))
      error("RA", c.ein, "Software Vendor Code [Position 20 through 23]", "[" + w2e_Text(vendor, 4) + "]",
            "Must be the four-digit vendor code the SSA assigned to the software's maker, or blank.", true);
    if (w2e_Clip(setting_.userId).empty())
      error("RA", c.ein, "User Identification [Position 12 through 19]", "[" + std::string(8, ' ') + "]",
            kW2eBlankText, false);
    // The submitter contact the SSA asks for: each part missing is named with where it comes from.
    if (w2e_Clip(c.contact).empty())
      error("RA", c.ein, "Contact Name [Position 396 through 422]", "[" + std::string(27, ' ') + "]",
            std::string(kW2eBlankText) + "  Enter the \"Contact person\" on the General Information tab of the W-2 "
            "setting (the signed-on user's name stands in for it, and it is blank too).", false);
    if (w2e_Clip(c.phone).empty())
      error("RA", c.ein, "Contact Phone Number [Position 423 through 437]", "[" + std::string(15, ' ') + "]",
            std::string(kW2eBlankText) + "  The contact's telephone is the company's phone number: enter it in the "
            "company's setup.", false);
    if (w2e_Clip(email).empty())
      error("RA", c.ein, "Contact E-Mail [Position 446 through 485]", "[" + std::string(40, ' ') + "]",
            std::string(kW2eBlankText) + "  Enter the \"E-mail address\" on the General Information tab of the W-2 "
            "setting (the notice e-mail address and the signed-on user's e-mail stand in for it, and they are blank "
            "too).", false);
    addressChecks("RA", c.ein, 139, c.city, c.state, c.zip);
    changed("RA", c.ein, company_.changes);
  }

  void re() {
    const w2e_Company& c = company_;
    w2e_Record r("RE");
    r.put(3, w2e_Count(static_cast<unsigned long>(setting_.year), 4));
    r.put(8, c.ein);
    r.put(26, "0");
    r.put(40, c.name);
    r.put(97, c.location);
    r.put(119, c.delivery);
    r.put(141, c.city);
    r.put(163, c.state);
    r.put(165, c.zip);
    r.put(170, c.zipExt);
    r.text(174, 174, setting_.kindOfEmployer);
    r.text(219, 219, setting_.employmentCode);
    r.put(221, "0");
    // The employer contact: the setting's contact person and e-mail, the company's phone and fax.
    r.text(222, 248, w2e_Clip(employerContact_));
    r.put(249, c.phone);
    r.put(264, c.phoneExt);
    r.put(269, c.fax);
    r.put(279, (w2e_Clip(employerEmail_) + std::string(40, ' ')).substr(0, 40));
    add(r);
    addressChecks("RE", c.ein, 141, c.city, c.state, c.zip);
    changed("RE", c.ein, employerChanges_);
  }

  void employee(const W2FileEmployee& e) {
    const w2e_Employee v = w2e_EmployeeValues(e);
    const w2e_Amounts a = w2e_AmountsOf(e);
    w2e_Record r("RW");
    r.put(3, v.ssn);
    r.put(12, v.first);
    r.put(27, v.middle);
    r.put(42, v.last);
    r.put(62, v.suffix);
    r.put(66, v.location);
    r.put(88, v.delivery);
    r.put(110, v.city);
    r.put(132, v.state);
    r.put(134, v.zip);
    r.put(139, v.zipExt);
    for (const w2e_Field& f : kRwFields) r.money(f.from, f.to, a[f.amount]);
    r.put(486, e.statutory ? "1" : "0");
    r.put(488, e.retirementPlan ? "1" : "0");
    r.put(489, e.sickPay ? "1" : "0");
    add(r);
    ++r_.rwCount;
    const bool ro = w2e_RoNeeded(a);
    if (ro) {
      w2e_Record o("RO");
      for (const w2e_Field& f : kRoFields) o.money(f.from, f.to, a[f.amount]);
      for (std::size_t at = 275; at <= 341; at += 11) o.zeros(at, at + 10);
      o.zeros(363, 373);
      o.zeros(374, 384);
      add(o);
      ++r_.roCount;
    }
    for (std::size_t i = 0; i < kAmountCount; ++i) totals_[i] += a[i];

    for (const W2FileState& s : e.states) stateRecord(e, v, a, s);

    // The checks of the employee, after all of its records.
    const std::string id = v.ssn;
    if (!w2e_SsnValid(e.ssn))
      error("RW", id, "Social Security Number [Position 3 through 11]", "[" + v.ssn + "]",
            "Must be a valid Social Security Number: nine digits, not 000, 666 or 900 through 999 in the first "
            "three, not 00 in the fourth and fifth, not 0000 in the last four.",
            true);
    if (w2e_Clip(v.first).empty())
      error("RW", id, "Employee First Name [Position 12 through 26]", "[" + v.first + "]", kW2eBlankText, false);
    if (w2e_Clip(v.last).empty())
      error("RW", id, "Employee Last Name [Position 42 through 61]", "[" + v.last + "]", kW2eBlankText, false);
    changed("RW", id, v.changes);
    addressChecks("RW", id, 110, v.city, v.state, v.zip);
    for (const w2e_Field& f : kRwFields)
      if (a[f.amount] < rt::Decimal(0))
        error("RW", id, std::string(f.name) + " " + w2e_Positions(f.from, f.to), "[" + a[f.amount].toString(2) + "]",
              "Must not be negative.  The file holds no negative amounts: correct the yearly figures.", true);
    if (ro)
      for (const w2e_Field& f : kRoFields)
        if (a[f.amount] < rt::Decimal(0))
          error("RO", id, std::string(f.name) + " " + w2e_Positions(f.from, f.to), "[" + a[f.amount].toString(2) + "]",
                "Must not be negative.  The file holds no negative amounts: correct the yearly figures.", true);
    // The entries the W-2 took in 2026 (box 12 codes TA, TP, TT and box 14b) have no field in the
    // record layout this file follows: they are listed, so that nobody takes the file for the whole
    // W-2, and the file is written all the same.
    for (const char* code : {"TA", "TP", "TT"}) {
      const rt::Decimal amount = w2e_Code(e, code);
      if (!amount.isZero())
        error("RW", id, std::string("Box 12 Code ") + code, "[" + amount.toString(2) + "]", kW2eNoFieldText, false);
    }
    if (!e.box14b.empty())
      error("RW", id, "Box 14b Treasury Tipped Occupation Code", "[" + e.box14b + "]", kW2eNoFieldText, false);
    // Overtime paid and no qualified overtime compensation entered: payroll cannot tell which part of
    // the overtime qualifies, so the clerk enters code TT by hand; an employee left without it is named.
    if (e.overtimePay > rt::Decimal(0) && w2e_Code(e, "TT").isZero())
      error("RW", id, "Box 12 Code TT", "[" + e.overtimePay.toString(2) + "]",
            w2e_Clip(e.first) + " " + w2e_Clip(e.last) + " was paid " + e.overtimePay.toString(2) +
                " of overtime in " + std::to_string(setting_.year) +
                " and has no box 12 code TT (qualified overtime compensation).  Enter its qualified part on the "
                "employee's W-2 figures if any of it qualifies.",
            false);
    const rt::Decimal ssAndTips = a[kBox3] + a[kBox7];
    if (ssAndTips > a[kBox5])
      error("RW", id, "Medicare Wages & Tips [Position 232 through 242]", "[" + w2e_Money(a[kBox5], 11) + "]",
            "The amount in Medicare Wages & Tips must be greater than or equal to the sum of the amount in Social "
            "Security Wages (Position 210 through 220) and the amount in Social Security Tips (Position 254 through "
            "264).",
            false);
    if (w2e_BaseInEffect(base_) && ssAndTips > base_)
      error("RW", id, "Current Year Entry", "[" + std::to_string((ssAndTips * rt::Decimal(100)).round(0).toInt()) + "]",
            "Social Security Wages and Social Security Tips are greater than current year maximum.  Check current "
            "year FICA Maximum.",
            false);
  }

  struct StateTotal {
    std::string state;
    unsigned long records = 0;
    rt::Decimal wages, tax, localWages, localTax;
  };

  void stateRecord(const W2FileEmployee& e, const w2e_Employee& v, const w2e_Amounts& a, const W2FileState& s) {
    const std::string st = w2e_Text(w2e_Clip(s.state), 2);
    const std::string code = W2StateCode(st);
    const bool md = st == "MD", ok = st == "OK";
    // A record holds a state's wages or tax, or a locality's (Maryland's form has no locality's fields).
    const bool local = s.hasLocality && !md && (!s.localWages.isZero() || !s.localTax.isZero());
    if (s.wages.isZero() && s.tax.isZero() && !local) return;
    w2e_Record r("RS");
    if (!md) r.put(3, code.empty() ? "  " : code);
    r.put(10, v.ssn);
    r.put(19, v.first);
    r.put(34, v.middle);
    r.put(49, v.last);
    r.put(69, v.suffix);
    r.put(73, v.location);
    r.put(95, v.delivery);
    r.put(117, v.city);
    r.put(139, v.state);
    r.put(141, v.zip);
    r.put(146, v.zipExt);
    const bool quarter = setting_.quarter >= 1 && setting_.quarter <= 4;
    if (!ok && quarter) {
      r.put(197, w2e_Count(static_cast<unsigned long>(setting_.quarter * 3), 2) +
                     w2e_Count(static_cast<unsigned long>(setting_.year), 4));
      r.money(203, 213, s.quarterWages);
      r.money(214, 224, s.quarterUnemploymentWages);
    }
    std::vector<w2e_Change> changes;
    const std::string account = w2e_Clip(w2e_Plainly(s.accountNumber, "State Employer Account Number", 248, 267, changes));
    const std::string localityId =
        s.hasLocality ? w2e_Plainly(W2OtherStateData(st, s.localityTaxId, s.localityName), "Other State Data", 298, 307, changes)
                      : "";
    std::string accountField;
    if (st == "OR") {
      std::string digits;
      for (char c : account)
        if (c >= '0' && c <= '9') digits += c;
      accountField = std::string(20 - std::min<std::size_t>(20, digits.size()), '0') + digits.substr(0, 20);
    } else {
      accountField = w2e_Text(account, 20);
    }
    r.put(274, code);
    r.money(276, 286, s.wages);
    r.money(287, 297, s.tax);
    const char typeCode = s.localityTaxType == 1 ? 'C' : s.localityTaxType == 2 ? 'D' : s.localityTaxType == 3 ? 'E' : ' ';
    if (md) {
      r.text(248, 262, account);
      r.zeros(298, 307);
      r.put(328, company_.ein);
      r.money(346, 356, a[kBox1]);
      r.money(357, 367, a[kBox2]);
      r.put(368, w2e_Count(static_cast<unsigned long>(std::clamp(e.stateExemptions, 0, 99)), 2));
      r.put(497, stamp_.date);
      r.put(505, stamp_.time);
      r.put(511, "00");
    } else if (ok) {
      r.put(248, accountField);
      if (s.hasLocality) r.put(308, std::string(1, typeCode));
      r.money(309, 319, s.hasLocality ? s.localWages : rt::Decimal());
      r.money(320, 330, s.hasLocality ? s.localTax : rt::Decimal());
      r.put(338, accountField.substr(0, 15));
    } else {
      r.put(248, accountField);
      if (s.hasLocality) {
        // The locality's id in "other state data" and the state's account number with "001" in the
        // supplemental data, each left-justified in its field; the tax type code between them.
        r.text(298, 307, w2e_Clip(localityId));
        r.put(308, std::string(1, typeCode));
        r.text(338, 412, w2e_Text(account, 10) + "001");
      }
      r.money(309, 319, s.hasLocality ? s.localWages : rt::Decimal());
      r.money(320, 330, s.hasLocality ? s.localTax : rt::Decimal());
    }
    add(r);
    if (ok) r_.oklahoma = true;
    auto it = std::find_if(states_.begin(), states_.end(), [&](const StateTotal& t) { return t.state == st; });
    if (it == states_.end()) {
      states_.push_back(StateTotal{st, 0, {}, {}, {}, {}});
      it = states_.end() - 1;
    }
    ++it->records;
    it->wages += s.wages;
    it->tax += s.tax;
    if (s.hasLocality) {
      it->localWages += s.localWages;
      it->localTax += s.localTax;
    }
    const std::string id = v.ssn;
    changed("RS", id, changes);
    if (code.empty())
      error("RS", id, "State Code [Position 274 through 275]", "[" + st + "]",
            "The state has no state code for the electronic file.", true);
    if (account.empty())
      error("RS", id, "State Employer Account Number [Position 248 through 267]", "[" + std::string(20, ' ') + "]",
            "The state " + w2e_Clip(st) + " has no employer account number (Tax ID) in its state setup.", true);
    const struct {
      const char* what;
      std::size_t from, to;
      rt::Decimal amount;
    } money[] = {{"State Taxable Wages", 276, 286, s.wages},
                 {"State Income Tax Withheld", 287, 297, s.tax},
                 {"Local Taxable Wages", 309, 319, s.hasLocality ? s.localWages : rt::Decimal()},
                 {"Local Income Tax Withheld", 320, 330, s.hasLocality ? s.localTax : rt::Decimal()},
                 {"State Quarterly Total Gross Wages", 203, 213, quarter && !ok ? s.quarterWages : rt::Decimal()},
                 {"State Quarterly Unemployment Insurance Total Wages", 214, 224,
                  quarter && !ok ? s.quarterUnemploymentWages : rt::Decimal()}};
    for (const auto& m : money)
      if (m.amount < rt::Decimal(0))
        error("RS", id, std::string(m.what) + " " + w2e_Positions(m.from, m.to), "[" + m.amount.toString(2) + "]",
              "Must not be negative.  The file holds no negative amounts: correct the yearly figures.", true);
  }

  void totals() {
    if (r_.rwCount == 0) return;
    w2e_Record t("RT");
    t.put(3, w2e_Count(r_.rwCount, 7));
    for (const w2e_TotalField& f : kRtFields) t.money(f.from, f.from + 14, totals_[f.amount]);
    t.zeros(325, 339);   // income tax withheld by a payer of third-party sick pay: none kept here
    add(t);
    if (r_.roCount) {
      w2e_Record u("RU");
      u.put(3, w2e_Count(r_.roCount, 7));
      for (const w2e_TotalField& f : kRuFields) u.money(f.from, f.from + 14, totals_[f.amount]);
      for (std::size_t at = 355; at <= 475; at += 15) u.zeros(at, at + 14);
      add(u);
    }
    for (const StateTotal& s : states_) {
      if (s.state == "MD") {
        w2e_Record v("RV");
        v.put(1, "RV24MW508");
        v.put(10, w2e_Count(static_cast<unsigned long>(setting_.year), 4));
        v.put(14, company_.ein);
        v.text(23, 30, w2e_Clip(marylandId_));
        v.put(31, company_.name);
        v.put(88, company_.location);
        v.put(110, company_.city);
        v.put(132, company_.state);
        v.put(134, company_.zip);
        v.put(139, company_.zipExt);
        v.put(143, w2e_Count(s.records, 6));
        v.money(149, 160, s.tax);
        v.money(161, 172, s.tax);
        v.money(173, 184, s.tax);
        for (std::size_t at = 185; at <= 233; at += 12) v.zeros(at, at + 11);
        v.money(245, 256, s.wages);
        v.zeros(257, 268);
        v.put(269, company_.contact);
        v.text(297, 311, w2e_Clip(contactTitle_));
        v.put(312, stamp_.date);
        v.put(320, company_.phone.substr(0, 10));
        v.put(330, "YNN");
        v.text(333, 338, raw_.naics);
        v.put(497, stamp_.date);
        v.put(505, stamp_.time);
        v.put(511, "00");
        add(v);
      } else if (s.state == "OK") {
        w2e_Record v("RV");
        v.put(3, "40");
        v.put(5, w2e_Count(s.records, 7));
        v.put(12, company_.ein);
        v.money(42, 56, s.wages);
        v.money(57, 71, s.tax);
        v.money(72, 86, s.localWages);
        v.money(87, 101, s.localTax);
        add(v);
      } else {
        w2e_Record v("RV");
        v.put(3, w2e_Count(s.records, 7));
        v.money(10, 24, s.wages);
        v.money(25, 39, s.tax);
        v.zeros(40, 512);
        add(v);
      }
    }
    w2e_Record f("RF");
    f.put(8, w2e_Count(r_.rwCount, 9));
    add(f);
  }

  w2e_Company company_;
  std::string notice_, employerContact_, employerEmail_, marylandId_, contactTitle_;
  std::vector<w2e_Change> employerChanges_;
  const W2FileCompany& raw_;
  const W2FileSetting& setting_;
  rt::Decimal base_;
  W2FileStamp stamp_;
  W2FileResult r_;
  w2e_Amounts totals_{};
  std::vector<StateTotal> states_;
};

}  // namespace

bool W2FileResult::refused() const {
  return std::any_of(errors.begin(), errors.end(), [](const W2FileError& e) { return e.refuses; });
}

std::string W2FileResult::text() const {
  std::string out;
  out.reserve(records.size() * (kW2eWidth + 2));
  for (const std::string& r : records) out += r + "\r\n";
  return out;
}

std::string W2StateCode(std::string_view state) {
  static const std::map<std::string, std::string, std::less<>> codes = {
      {"AL", "01"}, {"AK", "02"}, {"AZ", "04"}, {"AR", "05"}, {"CA", "06"}, {"CO", "08"}, {"CT", "09"},
      {"DE", "10"}, {"DC", "11"}, {"FL", "12"}, {"GA", "13"}, {"HI", "15"}, {"ID", "16"}, {"IL", "17"},
      {"IN", "18"}, {"IA", "19"}, {"KS", "20"}, {"KY", "21"}, {"LA", "22"}, {"ME", "23"}, {"MD", "24"},
      {"MA", "25"}, {"MI", "26"}, {"MN", "27"}, {"MS", "28"}, {"MO", "29"}, {"MT", "30"}, {"NE", "31"},
      {"NV", "32"}, {"NH", "33"}, {"NJ", "34"}, {"NM", "35"}, {"NY", "36"}, {"NC", "37"}, {"ND", "38"},
      {"OH", "39"}, {"OK", "40"}, {"OR", "41"}, {"PA", "42"}, {"RI", "44"}, {"SC", "45"}, {"SD", "46"},
      {"TN", "47"}, {"TX", "48"}, {"UT", "49"}, {"VT", "50"}, {"VA", "51"}, {"WA", "53"}, {"WV", "54"},
      {"WI", "55"}, {"WY", "56"}};
  const auto it = codes.find(state);
  return it == codes.end() ? std::string() : it->second;
}

std::string W2OtherStateData(std::string_view state, std::string_view taxId, std::string_view name) {
  const std::string id = w2e_Clip(std::string(taxId));
  if (!id.empty() || state != "MI") return id;
  // Michigan's carried cities are named "<City> Res" and "<City> Nonres": the city is the rest.
  std::string city = w2e_Clip(std::string(name));
  for (char& c : city) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (std::string_view word : {" RESIDENT", " NONRESIDENT", " RES", " NONRES", " NON-RES", " NR"})
    if (city.size() > word.size() && city.compare(city.size() - word.size(), word.size(), word) == 0) {
      city.erase(city.size() - word.size());
      break;
    }
  return w2e_Clip(city);
}

W2FileResult BuildW2File(const W2FileCompany& company, const W2FileSetting& setting,
                         const std::vector<W2FileEmployee>& employees, const rt::Decimal& wageBase,
                         const W2FileStamp& stamp) {
  return w2e_Builder(company, setting, wageBase, stamp).run(employees);
}

}  // namespace cvnpr
