// The timesheet import's parse and write (see timesheet_import.h).
#include "cvnpr/exchange/timesheet_import.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/exchange/translation.h"
#include "cvnpr/frame/kept_path_entry.h"
#include "cvnpr/timesheets/line_rules.h"
#include "cvnpr/timesheets/other_pay.h"
#include "cvnpr/timesheets/timesheets.h"
#include "platform/data/globals.h"
#include "platform/data/tables/suite.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/jobs.h"
#include "platform/data/tables/ledger.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/db/file.h"
#include "platform/rt/errors.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"

namespace cvnpr::exchange {

namespace {

struct CodeName {
  char code;
  const char* name;
};
// The definition form's order of the field names.
const CodeName kTimesheetCodes[] = {
    {'E', "Employee ID"},       {'X', "External Emp ID"},      {'D', "Date"},
    {'v', "Hours"},             {'R', "Regular Hours"},        {'O', "Overtime Hours"},
    {'P', "Premium Hours"},     {'r', "Regular Earnings"},     {'o', "Overtime Earnings"},
    {'p', "Premium Earnings"},  {'b', "Regular Rate"},         {'c', "Overtime Rate"},
    {'d', "Premium Rate"},      {'y', "Rate Type"},            {'a', "Salary Amount"},
    {'t', "Reported Tips"},     {'h', "Retained Tips"},        {'W', "Piecework Units"},
    {'S', "Start Time"},        {'F', "Finish Time"},          {'C', "Cost Distribution"},
    {'G', "GL Account"},        {'1', "Job ID"},               {'2', "Cost Code"},
    {'3', "Equipment ID"},      {'4', "Cost Category"},        {'5', "Description"},
    {'6', "Timesheet Type"},    {'7', "Deduction Number"},     {'8', "Certified Craft"},
    {'9', "Workers Comp Craft"}, {'w', "Workers Comp State"},  {'L', "Gen Liability Craft"},
    {'l', "Gen Liability State"}, {'T', "State"},              {'Y', "Unemployment State"},
    {'%', "Locality 1"},        {'&', "Locality 2"},           {'#', "Fringe Table"},
    {']', "Fed Withholding Amount"}, {'}', "State Withholding Amount"}, {'H', "Other Pay ID"},
    {'e', "Equipment Used"},    {'U', "Unused"},
};

constexpr std::size_t kErrorText = 50;

std::string ErrorText(std::string text) {
  if (text.size() > kErrorText) text.resize(kErrorText);
  return text;
}

// A field's text as an error message shows it (short).
std::string Shown(std::string_view text) {
  std::string s = rt::trim(text);
  if (s.size() > 14) s = s.substr(0, 12) + "..";
  return s;
}

std::string Cut(std::string_view text, std::size_t width) {
  std::string s = rt::trim(text);
  if (s.size() > width) s.resize(width);
  return s;
}

const rt::Decimal kMaxHours = rt::Decimal::fromRaw(9999999, 2);        // decimal(7,2)
const rt::Decimal kMaxAmount = rt::Decimal::fromRaw(999999999, 2);     // decimal(9,2)
const rt::Decimal kMaxTax = rt::Decimal::fromRaw(99999999999LL, 2);    // decimal(11,2)

bool TooLarge(const rt::Decimal& v, const rt::Decimal& max) { return v.abs() > max; }

// Lookups of one parse, each read once.
class ParseLookups {
 public:
  bool Job(const std::string& job) {
    return Cached(jobs_, job, [&] {
      JCH.JobID = job;
      return db::get(JCH.KEYJOBID);
    });
  }
  bool JobCost(const std::string& job, const std::string& code) {
    return Cached(costs_, job + "|" + code, [&] {
      JCC.JobID = job;
      JCC.CostCode = code;
      return db::get(JCC.KEYJOBCODETYPE);
    });
  }
  bool Equipment(const std::string& eq) {
    return Cached(equipment_, eq, [&] {
      EQH.EquipmentID = eq;
      return db::get(EQH.KEYEQUIPMENTID);
    });
  }
  bool EquipmentCost(const std::string& eq, const std::string& cat) {
    return Cached(eqCosts_, eq + "|" + cat, [&] {
      EQC.EquipmentID = eq;
      EQC.CostCategory = cat;
      return db::get(EQC.KEYEQUIPCATEGORY);
    });
  }
  bool Account(const std::string& acct) {
    return Cached(accounts_, acct, [&] {
      GLM.Account = acct;
      return db::get(GLM.KEYACCOUNT);
    });
  }
  struct Emp {
    bool found = false;
    std::uint16_t id = 0;
    std::string name;
  };
  Emp ById(std::uint16_t id) {
    auto it = byId_.find(id);
    if (it != byId_.end()) return it->second;
    Emp e;
    PRE.EmployeeID = id;
    if (db::get(PRE.KEYEMPLOYEEID)) e = {true, id, PRE.FullName.clip()};
    return byId_[id] = e;
  }
  Emp ByExternal(const std::string& ext) {
    auto it = byExt_.find(ext);
    if (it != byExt_.end()) return it->second;
    Emp e;
    PRE.ExternalID = ext;
    if (db::get(PRE.KEYEXTERNALID)) e = {true, static_cast<std::uint16_t>(PRE.EmployeeID), PRE.FullName.clip()};
    return byExt_[ext] = e;
  }
  CodeTranslation Translate(std::uint32_t limit, const std::string& code) {
    auto it = translations_.find(code);
    if (it != translations_.end()) return it->second;
    return translations_[code] = TranslateImportCode(limit, code);
  }

 private:
  template <class F>
  bool Cached(std::unordered_map<std::string, bool>& m, const std::string& k, F&& read) {
    auto it = m.find(k);
    if (it != m.end()) return it->second;
    const bool found = read();
    m.emplace(k, found);
    return found;
  }
  std::unordered_map<std::string, bool> jobs_, costs_, equipment_, eqCosts_, accounts_;
  std::unordered_map<std::uint16_t, Emp> byId_;
  std::unordered_map<std::string, Emp> byExt_;
  std::unordered_map<std::string, CodeTranslation> translations_;
};

// Reads one field into the record by its code; false with the error text when the text is no value of
// the field.
bool ReadTimesheetField(ImportTimesheetRecord& r, char code, const std::string& text,
                        const TimesheetImportDefinition& def, std::string& error) {
  const std::string name = TimesheetFieldName(code);
  auto number = [&](rt::Decimal& out, bool shifted, const rt::Decimal& max) {
    rt::Decimal v;
    if (ReadNumber(text, v) == ValueStatus::Invalid) {
      error = name + ": " + Shown(text) + " is not a number";
      return false;
    }
    out = shifted ? ShiftDecimal(v, def.shift) : v;
    if (TooLarge(out, max)) {
      error = name + ": " + Shown(text) + " is too large";
      return false;
    }
    return true;
  };
  auto whole = [&](long long max, long long& out) {
    rt::Decimal v;
    if (ReadNumber(text, v) == ValueStatus::Invalid || v != v.round(0) || v < rt::Decimal()) {
      error = name + ": " + Shown(text) + " is not a number";
      return false;
    }
    if (v > rt::Decimal::fromRaw(max, 0)) {
      error = name + ": " + Shown(text) + " is too large";
      return false;
    }
    out = std::stoll(v.toString(0));
    return true;
  };
  auto hours = [&](rt::Decimal& out) {
    if (ReadHours(text, def.shift, out) == ValueStatus::Invalid) {
      error = name + ": " + Shown(text) + " is not a number";
      return false;
    }
    if (TooLarge(out, kMaxHours)) {
      error = name + ": " + Shown(text) + " is too large";
      return false;
    }
    return true;
  };
  auto clock = [&](long& out) {
    if (ReadClockTime(text, out) == ValueStatus::Invalid) {
      error = name + ": " + Shown(text) + " is not a time";
      return false;
    }
    return true;
  };
  long long n = 0;
  switch (code) {
    case 'E':
      if (!whole(65535, n)) return false;
      r.IQEMPLOYEEID = static_cast<std::uint16_t>(n);
      return true;
    case 'X': r.IQEXTERNALEMPLOYEEID = Cut(text, 20); return true;
    case 'C': {
      std::string joined = rt::clip(r.IQCOSTDISTRIBUTION) + " " + rt::trim(text);
      r.IQCOSTDISTRIBUTION = Cut(joined, 30);
      return true;
    }
    case 'D':
      if (ReadImportDate(text, def.dateFormat, r.IQDATE) == ValueStatus::Invalid) {
        error = name + ": " + Shown(text) + " is not a date";
        return false;
      }
      return true;
    case 'v': return hours(r.IQHOURS);
    case 'R': case 'W': return hours(r.IQREGHRS);
    case 'O': return hours(r.IQOVTHRS);
    case 'P': return hours(r.IQPREMHRS);
    case 'y':
      r.IQRATETYPE = Cut(text, 2);
      if (r.IQRATETYPE.empty() || r.IQRATETYPE == "RT") {
        r.IQREGHRS = r.IQHOURS, r.IQOVTHRS = rt::Decimal(), r.IQPREMHRS = rt::Decimal();
      } else if (r.IQRATETYPE == "OT") {
        r.IQOVTHRS = r.IQHOURS, r.IQREGHRS = rt::Decimal(), r.IQPREMHRS = rt::Decimal();
      } else if (r.IQRATETYPE == "PT") {
        r.IQPREMHRS = r.IQHOURS, r.IQREGHRS = rt::Decimal(), r.IQOVTHRS = rt::Decimal();
      }
      return true;
    case 'S': return clock(r.IQSTARTTIME);
    case 'F': return clock(r.IQFINISHTIME);
    case 'G': r.IQGLACCOUNT = Cut(text, 10); return true;
    case '1': r.IQJOBID = Cut(text, 10); return true;
    case '2': r.IQCOSTCODE = Cut(NormaliseCostCode(rt::trim(text), ::data::costCodeLength()), 14); return true;
    case '3': r.IQEQUIPMENT = Cut(text, 10); return true;
    case '4': r.IQCATEGORY = Cut(text, 10); return true;
    case '5': r.IQDESCRIPTION = Cut(text, 30); return true;
    case '6': r.IQTTYPE = Cut(text, 1); return true;
    case '7':
      if (!whole(255, n)) return false;
      r.IQDEDUCTIONNO = static_cast<std::uint8_t>(n);
      return true;
    case '8': r.IQCERTID = Cut(text, 8); return true;
    case '9': r.IQWCID = Cut(text, 10); return true;
    case 'w': r.IQWCSTATE = Cut(text, 2); return true;
    case 'L': r.IQLBID = Cut(text, 10); return true;
    case 'l': r.IQLBSTATE = Cut(text, 2); return true;
    case 'T': r.IQSTATE = Cut(text, 2); return true;
    case 'Y': r.IQUNEMPSTATE = Cut(text, 2); return true;
    case '%': r.IQLOCAL1 = Cut(text, 5); return true;
    case '&': r.IQLOCAL2 = Cut(text, 5); return true;
    case 'e': r.IQEQUIPMENTUSED = Cut(text, 10); return true;
    case '#':
      if (!whole(65535, n)) return false;
      r.IQFRINGETABLE = static_cast<std::uint16_t>(n);
      return true;
    case 'H':
      if (!whole(4294967295LL, n)) return false;
      r.IQOTHERPAY = static_cast<std::uint32_t>(n);
      return true;
    case ']': return number(r.IQFEDTAX, true, kMaxTax);
    case '}': return number(r.IQSTATETAX, true, kMaxTax);
    case 'r': return number(r.IQREGEARN, true, kMaxAmount);
    case 'o': return number(r.IQOVTEARN, true, kMaxAmount);
    case 'p': return number(r.IQPREMEARN, true, kMaxAmount);
    case 'b': return number(r.IQREGRATE, true, kMaxAmount);
    case 'c': return number(r.IQOVTRATE, true, kMaxAmount);
    case 'd': return number(r.IQPREMRATE, true, kMaxAmount);
    case 'a': return number(r.IQSALARYAMOUNT, true, kMaxAmount);
    case 't': return number(r.IQREPORTEDTIPS, true, kMaxAmount);
    case 'h': return number(r.IQRETAINEDTIPS, true, kMaxAmount);
    default: return true;   // "U" and any other code: skipped
  }
}

// The per-record derivation, checks and translation; false with the error text when rejected.
bool ValidateImportRecord(ImportTimesheetRecord& r, const TimesheetImportDefinition& def, ParseLookups& look,
                          std::string& error) {
  if (r.IQSTARTTIME != 0 && r.IQFINISHTIME != 0) {
    long span = r.IQFINISHTIME - r.IQSTARTTIME;
    if (span < 0) span += 24L * 360000;   // a shift past midnight
    r.IQREGHRS = (rt::Decimal(static_cast<int>(span)) / rt::Decimal(360000)).round(2);
  }
  const rt::Decimal zero;
  if (r.IQOVTRATE == zero && r.IQREGRATE != zero) r.IQOVTRATE = (r.IQREGRATE * rt::Decimal::fromRaw(15, 1)).round(2);
  if (r.IQPREMRATE == zero && r.IQREGRATE != zero) r.IQPREMRATE = (r.IQREGRATE * rt::Decimal(2)).round(2);
  auto earn = [&](rt::Decimal& e, const rt::Decimal& rate, const rt::Decimal& hrs) {
    if (e == zero && rate != zero && hrs != zero) e = (rate * hrs).round(2);
  };
  earn(r.IQREGEARN, r.IQREGRATE, r.IQREGHRS);
  earn(r.IQOVTEARN, r.IQOVTRATE, r.IQOVTHRS);
  earn(r.IQPREMEARN, r.IQPREMRATE, r.IQPREMHRS);
  if (!r.IQJOBID.empty()) {
    r.IQDTYPE = 1;
    if (!look.Job(r.IQJOBID)) {
      error = "Job " + r.IQJOBID + " does not exist.";
      return false;
    }
    if (!look.JobCost(r.IQJOBID, r.IQCOSTCODE)) {
      error = "Cost Code " + r.IQCOSTCODE + " not budgeted on Job " + r.IQJOBID;
      return false;
    }
  }
  if (!r.IQEQUIPMENT.empty()) {
    r.IQDTYPE = 3;
    if (!look.Equipment(r.IQEQUIPMENT)) {
      error = "Equipment " + r.IQEQUIPMENT + " does not exist.";
      return false;
    }
    if (!look.EquipmentCost(r.IQEQUIPMENT, r.IQCATEGORY)) {
      error = "Category " + r.IQCATEGORY + " not set up on Equipment " + r.IQEQUIPMENT;
      return false;
    }
  }
  if (r.IQJOBID.empty() && r.IQEQUIPMENT.empty()) r.IQDTYPE = 2;
  if (!r.IQGLACCOUNT.empty() && !look.Account(r.IQGLACCOUNT)) {
    error = "GL Account " + r.IQGLACCOUNT + " does not exist.";
    return false;
  }
  if (!r.IQCOSTDISTRIBUTION.empty()) {
    const CodeTranslation t = look.Translate(def.limitID, r.IQCOSTDISTRIBUTION);
    if (t.result != CodeTranslation::Result::Translated) {
      error = TranslationErrorText(t, r.IQCOSTDISTRIBUTION);
      return false;
    }
    r.IQDTYPE = t.distributionType;
    if (t.distributionType == 1) r.IQJOBID = t.jobID, r.IQCOSTCODE = t.costCode;
    if (t.distributionType == 2) r.IQGLACCOUNT = t.account;
    if (t.distributionType == 3) r.IQEQUIPMENT = t.equipmentID, r.IQCATEGORY = t.category;
  }
  rt::Decimal type;
  if (ReadNumber(r.IQTTYPE, type) != ValueStatus::Ok || type == zero) r.IQTTYPE = "1";
  return true;
}

// Whether a field of this code holds a number, date or time (text fields read whatever they hold).
bool ValueField(char code) {
  return std::string_view("EDvRWOPSF7#H]}ropbcdath").find(code) != std::string_view::npos;
}

// Whether the line is the file's own heading: every field that is not blank holds the name of its
// field, or not one of its number, date and time fields reads as one (and at least one is there to
// read). Any other line, however odd its first field, is read and reported like the rest.
bool LooksLikeHeading(const CutLine& cut, const TimesheetImportDefinition& def) {
  bool names = false, allNames = true, valueText = false, valueRead = false;
  for (std::size_t i = 0; i < def.fields.size(); ++i) {
    const char code = def.fields[i].code;
    const std::string text = rt::trim(cut.fields[i].text);
    if (text.empty() || code == 'U') continue;
    if (rt::upper(text) == rt::upper(TimesheetFieldName(code))) names = true;
    else allNames = false;
    if (!ValueField(code)) continue;
    valueText = true;
    ImportTimesheetRecord scratch;
    std::string error;
    if (ReadTimesheetField(scratch, code, text, def, error)) valueRead = true;
  }
  return (names && allNames) || (valueText && !valueRead);
}

// Whether the definition reads a date from each line.
bool ReadsDates(const TimesheetImportDefinition& def) {
  if (rt::clip(def.dateFormat).empty()) return false;
  return std::any_of(def.fields.begin(), def.fields.end(), [](const FieldEntry& e) { return e.code == 'D'; });
}

}  // namespace

const std::vector<std::string>& TimesheetFieldNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const CodeName& c : kTimesheetCodes) v.push_back(c.name);
    return v;
  }();
  return names;
}

std::string TimesheetFieldName(char code) {
  for (const CodeName& c : kTimesheetCodes)
    if (c.code == code) return c.name;
  return "Unused";
}

char TimesheetFieldCode(std::string_view name) {
  for (const CodeName& c : kTimesheetCodes)
    if (rt::compareClipped(c.name, name) == 0) return c.code;
  return 'U';
}

long& ImportPeriodEndDate() {
  static long date = 0;
  return date;
}

std::string StoredTimesheetFieldList() {
  return std::string(PRLIM.NameFrom.view()) + std::string(PRLIM.NameTo.view()) + std::string(PRLIM.Groups.view());
}

void StoreTimesheetFieldList(std::string_view text) {
  const std::string t = rt::clip(text);
  PRLIM.NameFrom = FieldListPart(t, 1, 50);
  PRLIM.NameTo = FieldListPart(t, 51, 50);
  PRLIM.Groups = FieldListPart(t, 101, 30);
}

TimesheetImportDefinition DefinitionFromBuffer() {
  TimesheetImportDefinition d;
  d.limitID = PRLIM.LimitID;
  d.title = PRLIM.ReportTitle.clip();
  d.file = ShownPathName(PRLIM.W2Filename.view());   // the whole name, any length
  d.dateFormat = PRLIM.JobFrom.clip();
  d.format = LineFormatOf(PRLIM.ReportType.view());
  d.shift = PRLIM.PriorYear;
  d.headerLine = PRLIM.Quarter != 0;
  d.fields = LoadFieldList(StoredTimesheetFieldList());
  return d;
}

char RecordCostType(const ImportTimesheetRecord& r) {
  const std::size_t k = static_cast<std::size_t>(::data::costCodeLength());
  return r.IQCOSTCODE.size() > k ? r.IQCOSTCODE[k] : ' ';
}

bool NonLaborCostType(const ImportTimesheetRecord& r) {
  const char c = RecordCostType(r);
  return c == 'M' || c == 'S' || c == 'E' || c == 'G' || c == 'B';
}

bool ParseTimesheetImport(const TimesheetImportDefinition& def, TimesheetParseResult& out, ImportErrorList& errors,
                          const ImportProgress& progress) {
  out = TimesheetParseResult();
  out.codesAsGiven = IsOwnExportTitle(def.title);
  errors.Free();
  db::OpenTables open{&PRO.file(), &PRE.file(), &JCH.file(), &JCC.file(), &EQH.file(), &EQC.file(),
                      &GLM.file(),  &PRTX.file()};
  // The other-pay types of tips.
  if (db::set(PRO.file()))
    while (db::next(PRO.file()))
      if (PRO.Tips == 1) {
        if (PRO.Description.clip() == "Retained Tips") out.retainedTipsPayType = PRO.RecordID;
        else out.reportedTipsPayType = PRO.RecordID;
      }
  ImportFile file;
  if (!ReadImportFile(def.file, file)) {
    errors.Add(0, file.problem);
    return true;
  }
  ParseLookups look;
  bool skipHeader = def.headerLine;
  bool first = true;
  const long all = static_cast<long>(file.lines.size());
  long done = 0;
  for (const ImportLine& line : file.lines) {
    if (progress && (++done % 500 == 0 || done == all) && !progress(done, all)) return false;
    const auto no = static_cast<std::uint32_t>(line.number);
    const bool firstLine = first;
    first = false;
    if (skipHeader) {
      skipHeader = false;
      continue;
    }
    if (line.text.size() > kImportLineLength) {
      ++out.linesRead;
      errors.Add(no, "Line is longer than 1024 characters");
      continue;
    }
    if (const std::string fault = LineFaultText(line.text); !fault.empty()) {
      ++out.linesRead;
      errors.Add(no, fault);
      continue;
    }
    const CutLine cut = CutImportLine(line.text, def.format, def.fields);
    if (firstLine && LooksLikeHeading(cut, def)) continue;   // the file's column headings
    ++out.linesRead;
    // A refused line that ends in a tab says so: the tab shows nowhere.
    auto refuse = [&](const std::string& why) { errors.Add(no, ErrorText(NoteTrailingTab(why, line.text, def.format))); };
    if (cut.missingFrom >= 0) {
      refuse("Missing field: " + TimesheetFieldName(def.fields[static_cast<std::size_t>(cut.missingFrom)].code));
      continue;
    }
    if (!cut.extra.empty()) {
      refuse(def.format == LineFormat::Fixed ? std::string("Line is longer than its layout")
                                             : "Extra field after " + TimesheetFieldName(def.fields.back().code));
      continue;
    }
    ImportTimesheetRecord r;
    std::string error;
    for (std::size_t i = 0; i < def.fields.size() && error.empty(); ++i)
      ReadTimesheetField(r, def.fields[i].code, cut.fields[i].text, def, error);
    if (error.empty() && r.IQDATE == 0 && ReadsDates(def)) error = "Date: missing";
    if (!error.empty()) {
      refuse(error);
      continue;
    }
    // The employee: by the external id when there is one, else by number.
    ParseLookups::Emp e;
    if (!r.IQEXTERNALEMPLOYEEID.empty()) {
      e = look.ByExternal(r.IQEXTERNALEMPLOYEEID);
      if (!e.found) {
        refuse("External Employee " + r.IQEXTERNALEMPLOYEEID + " does not exist.");
        continue;
      }
    } else {
      e = look.ById(r.IQEMPLOYEEID);
      if (!e.found) {
        refuse("Employee " + std::to_string(r.IQEMPLOYEEID) + " does not exist.");
        continue;
      }
    }
    r.IQEMPLOYEEID = e.id;
    r.IQEMPLOYEENAME = e.name;
    if (!ValidateImportRecord(r, def, look, error)) {
      refuse(error);
      continue;
    }
    r.IQRECNO = no;
    const rt::Decimal zero;
    if (r.IQREPORTEDTIPS == zero && r.IQRETAINEDTIPS == zero) {
      out.records.push_back(std::move(r));
      continue;
    }
    // Tips become lines of their own, each with its one amount.
    ImportTimesheetRecord tips = r;
    r.IQREPORTEDTIPS = r.IQRETAINEDTIPS = zero;
    out.records.push_back(r);
    tips.IQREGHRS = tips.IQOVTHRS = tips.IQPREMHRS = zero;
    tips.IQREGEARN = tips.IQOVTEARN = tips.IQPREMEARN = zero;
    tips.IQSALARYAMOUNT = tips.IQFEDTAX = tips.IQSTATETAX = zero;
    tips.IQSTARTTIME = tips.IQFINISHTIME = 0;
    if (tips.IQREPORTEDTIPS != zero) {
      ImportTimesheetRecord t = tips;
      t.IQRETAINEDTIPS = zero;
      t.IQOTHERPAY = out.reportedTipsPayType;
      out.records.push_back(t);
    }
    if (tips.IQRETAINEDTIPS != zero) {
      ImportTimesheetRecord t = tips;
      t.IQREPORTEDTIPS = zero;
      t.IQOTHERPAY = out.retainedTipsPayType;
      out.records.push_back(t);
    }
  }
  // Nothing but a heading (or the skipped first line): an empty preview with no word would look
  // like a file that was read.
  if (out.linesRead == 0) errors.Add(0, kNoTimesheetLines);
  std::stable_sort(out.records.begin(), out.records.end(),
                   [](const ImportTimesheetRecord& a, const ImportTimesheetRecord& b) { return a.IQEMPLOYEEID < b.IQEMPLOYEEID; });
  return true;
}

int PayPeriodDays(long payPeriods) {
  if (payPeriods >= 52 || payPeriods <= 0) return 7;
  if (payPeriods >= 26) return 14;
  if (payPeriods >= 24) return 16;
  if (payPeriods >= 12) return 31;
  if (payPeriods >= 4) return 92;
  return 366;
}

std::vector<std::uint32_t> LinesOutsidePayPeriod(const std::vector<ImportTimesheetRecord>& records, long periodEnd,
                                                 ImportErrorList& errors) {
  std::vector<std::uint32_t> refused;
  db::OpenTables open{&PRE.file()};
  std::unordered_map<std::uint16_t, int> days;
  const std::string end = rt::trim(rt::format(static_cast<long long>(periodEnd), "@d2"));
  for (const ImportTimesheetRecord& r : records) {
    if (r.IQDATE == 0) continue;   // a definition without dates: the lines take the period's
    if (std::find(refused.begin(), refused.end(), r.IQRECNO) != refused.end()) continue;
    auto it = days.find(r.IQEMPLOYEEID);
    if (it == days.end()) {
      db::clear(PRE.file());
      PRE.EmployeeID = r.IQEMPLOYEEID;
      const long periods = db::get(PRE.KEYEMPLOYEEID) ? static_cast<long>(PRE.PayPeriods.value().toInt()) : 0;
      it = days.emplace(r.IQEMPLOYEEID, PayPeriodDays(periods)).first;
    }
    // The period and the one before it (time handed in late); never a day after its end.
    if (r.IQDATE <= periodEnd && r.IQDATE > periodEnd - 2L * it->second) continue;
    refused.push_back(r.IQRECNO);
    errors.Add(r.IQRECNO, ErrorText("Date: " + rt::trim(rt::format(static_cast<long long>(r.IQDATE), "@d2")) +
                                    " outside period ending " + end));
  }
  return refused;
}

// ---- the write ------------------------------------------------------------------------------------

namespace {

std::string Clip8(const std::string& s) { return s.size() > 8 ? s.substr(0, 8) : s; }

// Raises a rate below the craft's to it; the earnings follow where there are hours.
void RaiseToCraft(double craft, rt::Decimal hours, double& rate, rt::Decimal& earnings, bool recompute) {
  if (rate < craft) rate = craft;
  if (recompute && hours != rt::Decimal()) earnings = rt::Decimal::fromDouble(rate * hours.toDouble(), 2);
}

}  // namespace

bool WriteImportedTimesheets(const std::vector<ImportTimesheetRecord>& records, std::uint16_t batch, long periodEnd,
                             const TimesheetParseResult& tips, std::string& failure, const ImportProgress& progress) {
  failure.clear();
  {
    // However the records came, none dated outside the pay period is written (1899, 9999): the whole
    // import is refused, naming the first such line.
    ImportErrorList outside;
    if (!LinesOutsidePayPeriod(records, periodEnd, outside).empty()) {
      const ErrQRow first = outside.Rows().front();
      failure = "line " + std::to_string(first.EQRECORD) + " of the file is dated outside the pay period (" +
                rt::clip(first.EQDESCRIPTION) + ").";
      return false;
    }
  }
  db::OpenTables open{&PRTH.file(), &PRTD.file(), &PRE.file(),  &PRO.file(),  &JCH.file(), &JCC.file(),
                      &JCW.file(),  &PRC.file(),  &PRSW.file(), &PRSL.file(), &PRS.file(), &EQH.file(),
                      &SYS.file()};
  const char rateSource = CompanyCertifiedRateSource();   // 'C' craft codes (1), 'J' job wage table (0)
  // The other-pay types of record types 3 and 4.
  std::uint32_t taxableOther = 0, nonTaxableOther = 0;
  std::string taxableText, nonTaxableText;
  if (db::set(PRO.file()))
    while (db::next(PRO.file())) {
      if (PRO.Description.clip() == "Taxable Other Pay") taxableOther = PRO.RecordID, taxableText = PRO.Description.clip();
      if (PRO.Description.clip() == "Non-Taxable Other Pay")
        nonTaxableOther = PRO.RecordID, nonTaxableText = PRO.Description.clip();
    }
  const std::string batchText = BatchText(batch);
  if (!db::beginTransaction({&PRTH.file(), &PRTD.file()}, 5)) {
    failure = "The import could not start: " + rt::error();
    return false;
  }
  auto fail = [&](const std::string& what) {
    failure = rt::error() + what;
    db::rollback();
    return false;
  };
  std::map<std::uint16_t, std::pair<std::uint32_t, bool>> headers;   // employee -> timesheet, piecework
  const rt::Decimal zero;
  long done = 0;
  const long all = static_cast<long>(records.size());
  for (const ImportTimesheetRecord& r : records) {
    if (progress && (++done % 500 == 0 || done == all)) progress(done, all);
    PRE.EmployeeID = r.IQEMPLOYEEID;
    if (!db::get(PRE.KEYEMPLOYEEID)) return fail(" Reading PREmp");
    const PREMP_Record emp = PRE.record();
    // a. The employee's timesheet of the batch (never a hand check).
    auto h = headers.find(r.IQEMPLOYEEID);
    if (h == headers.end()) {
      std::uint32_t id = 0;
      bool piecework = false;
      PRTH.BatchID = batchText;
      PRTH.EmployeeID = r.IQEMPLOYEEID;
      if (db::set(PRTH.KEYBATCHEMPLOYEE, PRTH.KEYBATCHEMPLOYEE))
        while (db::next(PRTH.file()) && PRTH.BatchID.clip() == batchText && PRTH.EmployeeID == r.IQEMPLOYEEID)
          if (PRTH.Type.clip() != "H") {
            id = PRTH.TimesheetID;
            piecework = PRTH.Piecework != 0;
            break;
          }
      if (id == 0) {
        db::clear(PRTH.file());
        if (!db::primeAutoNumber(PRTH.KEYTIMESHEETID)) return fail(" Autoincrementing PRTimHd");
        PRTH.EmployeeID = r.IQEMPLOYEEID;
        PRTH.BatchID = batchText;
        PRTH.EndDate = periodEnd;
        PRTH.Type = "T";
        PRTH.Piecework = rt::clip(emp.PayType.view()) == "Piecework" ? 1 : 0;
        if (!db::add(PRTH.file())) return fail(" Inserting PRTimHd");
        id = PRTH.TimesheetID;
        piecework = PRTH.Piecework != 0;
      }
      h = headers.emplace(r.IQEMPLOYEEID, std::make_pair(id, piecework)).first;
    }
    const bool piecework = h->second.second;
    // b. The line.
    db::clear(PRTD.file());
    PRTIMDET_Record& l = PRTD.record();
    l.TimesheetID = static_cast<std::int32_t>(h->second.first);
    l.EmployeeID = r.IQEMPLOYEEID;
    l.BatchID = batch;
    l.RegHours = r.IQREGHRS;
    l.OvtHours = r.IQOVTHRS;
    l.PremiumHours = r.IQPREMHRS;
    rt::Decimal type;
    l.RecordType = ReadNumber(r.IQTTYPE, type) == ValueStatus::Ok && type != zero ? static_cast<std::uint8_t>(std::stoi(type.toString(0))) : 1;
    // c. Rates: the record's, else the employee's (none on a piecework timesheet).
    double regRate = 0, ovtRate = 0, premRate = 0;
    if (!piecework) {
      regRate = r.IQREGRATE != zero ? r.IQREGRATE.toDouble() : double(emp.RegularRate);
      ovtRate = r.IQOVTRATE != zero ? r.IQOVTRATE.toDouble() : double(emp.OvertimeRate);
      premRate = r.IQPREMRATE != zero ? r.IQPREMRATE.toDouble() : double(emp.PremiumRate);
    }
    // d. Codes: the record's, else the employee's. The own export writes every code of its lines, so
    // there a blank code is the line's own (no default fills it).
    const bool asGiven = tips.codesAsGiven;
    auto pick = [asGiven](const std::string& mine, std::string_view theirs) {
      return mine.empty() && !asGiven ? rt::clip(theirs) : mine;
    };
    l.CertID = Clip8(pick(r.IQCERTID, emp.Certified.view()));
    l.WCID = Clip8(pick(r.IQWCID, emp.WComp.view()));
    l.WCState = pick(r.IQWCSTATE, emp.WCompState.view());
    l.LiabID = Clip8(pick(r.IQLBID, emp.Liability.view()));
    l.LBState = pick(r.IQLBSTATE, emp.LBState.view());
    l.State = pick(r.IQSTATE, emp.TaxState.view());
    l.UnempState = pick(r.IQUNEMPSTATE, emp.UnempState.view());
    l.Locality = pick(r.IQLOCAL1, emp.DefaultLocality1.view());
    l.Locality2 = pick(r.IQLOCAL2, emp.DefaultLocality2.view());
    // No file gives a third locality (the own export's 31 columns neither): the employee's is the line's.
    l.Locality3 = rt::clip(emp.DefaultLocality3.view());
    l.FRTable = r.IQFRINGETABLE != 0 || asGiven ? r.IQFRINGETABLE : static_cast<std::uint16_t>(emp.DefaultUnion);
    // The description and deduction a file gives stay with the line (the other-pay and tip texts below
    // take the place of the description).
    l.Description = r.IQDESCRIPTION;
    l.DedNumber = r.IQDEDUCTIONNO;
    // e. Earnings: hours at the line's rate where the file gave none.
    rt::Decimal regEarn = r.IQREGEARN, ovtEarn = r.IQOVTEARN, premEarn = r.IQPREMEARN;
    auto earn = [&](rt::Decimal& e, double rate, const rt::Decimal& hrs) {
      if (hrs != zero && e == zero) e = rt::Decimal::fromDouble(rate * hrs.toDouble(), 2);
    };
    earn(regEarn, regRate, r.IQREGHRS);
    earn(ovtEarn, ovtRate, r.IQOVTHRS);
    earn(premEarn, premRate, r.IQPREMHRS);
    l.Amount = r.IQSALARYAMOUNT;
    l.FedWithholdingAmount = r.IQFEDTAX;
    l.StateWithholdingAmount = r.IQSTATETAX;
    // f. Other pay.
    if (r.IQOTHERPAY != 0) {
      PRO.RecordID = r.IQOTHERPAY;
      if (db::get(PRO.KEYRECORDID)) {
        l.OtherPayID = r.IQOTHERPAY;
        l.Description = PRO.Description.clip();
        // The type's switches and special withholding, as the line form and pay packages give them.
        ApplyPayTypeSwitches(l, PRO.record());
      }
    } else if (l.RecordType == 3 || l.RecordType == 4) {
      l.SpecialType = "N";
      l.OtherPayID = l.RecordType == 3 ? taxableOther : nonTaxableOther;
      l.Description = l.RecordType == 3 ? taxableText : nonTaxableText;
    }
    // g. Tips.
    if (r.IQOTHERPAY != 0 && r.IQOTHERPAY == tips.reportedTipsPayType && r.IQREPORTEDTIPS != zero) {
      l.Tips = r.IQREPORTEDTIPS;
      l.RecordType = 3;
      l.Description = "Reported Tips";
    }
    if (r.IQOTHERPAY != 0 && r.IQOTHERPAY == tips.retainedTipsPayType && r.IQRETAINEDTIPS != zero) {
      l.Amount = r.IQRETAINEDTIPS;
      l.RecordType = 3;
      l.Description = "Retained Tips";
    }
    // h. Distribution.
    if (r.IQDTYPE == 1) {
      l.JobID = r.IQJOBID;
      l.CostCode = r.IQCOSTCODE;
      l.DetailType = "Job";
      JCC.JobID = r.IQJOBID;
      JCC.CostCode = r.IQCOSTCODE;
      if (db::get(JCC.KEYJOBCODETYPE)) {
        if (piecework) regRate = rt::Decimal(JCC.PieceRate).toDouble();
        if (!asGiven) {
          if (r.IQWCID.empty() && !JCC.WCID.clip().empty()) l.WCID = JCC.WCID.clip();
          if (r.IQLBID.empty() && !JCC.LiabID.clip().empty()) l.LiabID = JCC.LiabID.clip();
          if (r.IQCERTID.empty() && !JCC.CertID.clip().empty()) l.CertID = JCC.CertID.clip();
          if (r.IQFRINGETABLE == 0 && JCC.UnionTable != 0) l.FRTable = JCC.UnionTable;
        }
        JCH.JobID = r.IQJOBID;
        if (db::get(JCH.KEYJOBID)) {
          if (!JCH.TaxState.clip().empty()) l.State = JCH.TaxState.clip();
          if (!JCH.UnempState.clip().empty()) l.UnempState = JCH.UnempState.clip();
          if (!JCH.WCState.clip().empty()) l.WCState = JCH.WCState.clip();
          if (!JCH.LBState.clip().empty()) l.LBState = JCH.LBState.clip();
          if (emp.NoLocalOverride == 0) {
            if (!JCH.Locality1.clip().empty()) l.Locality = JCH.Locality1.clip();
            if (!JCH.Locality2.clip().empty()) l.Locality2 = JCH.Locality2.clip();
            if (!JCH.Locality3.clip().empty()) l.Locality3 = JCH.Locality3.clip();
          }
          if (!rt::clip(l.CertID.view()).empty() && !piecework) {
            bool found = false;
            double cr = 0, co = 0, cp = 0;
            if (rateSource == 'C') {
              PRC.CertifiedID = l.CertID.clip();
              if (db::get(PRC.KEYCERTIFIEDID)) found = true, cr = PRC.RegularRate, co = PRC.OvertimeRate, cp = PRC.PremiumRate;
            } else {
              JCW.JobID = r.IQJOBID;
              JCW.CertID = l.CertID.clip();
              if (db::get(JCW.KEYJOBCERT)) found = true, cr = JCW.RegularRate, co = JCW.OvertimeRate, cp = JCW.PremiumRate;
            }
            if (found) {
              RaiseToCraft(cr, r.IQREGHRS, regRate, regEarn, true);
              RaiseToCraft(co, r.IQOVTHRS, ovtRate, ovtEarn, true);
              RaiseToCraft(cp, r.IQPREMHRS, premRate, premEarn, true);
            }
          }
        }
      }
    } else if (r.IQDTYPE == 2) {
      l.GLAccount = r.IQGLACCOUNT;
      l.DetailType = "G/L Account";
    } else if (r.IQDTYPE == 3) {
      l.EquipmentID = r.IQEQUIPMENT;
      l.CostCategory = r.IQCATEGORY;
      l.DetailType = "Equipment";
    }
    l.RegRate = regRate;
    l.OvtRate = ovtRate;
    l.PremiumRate = premRate;
    l.RegEarnings = regEarn;
    l.OvtEarnings = ovtEarn;
    l.PremiumEarnings = premEarn;
    // i. Equipment the employee used.
    if (!r.IQEQUIPMENTUSED.empty()) {
      EQH.EquipmentID = r.IQEQUIPMENTUSED;
      if (db::get(EQH.KEYEQUIPMENTID)) {
        const rt::Decimal units = r.IQREGHRS + r.IQOVTHRS + r.IQPREMHRS;
        l.EquipmentUsed = r.IQEQUIPMENTUSED;
        l.EquipmentUnits = units;
        l.EquipmentRate = rt::Decimal(EQH.ChargeRate).toDouble();
        l.EquipmentCharge = (rt::Decimal(EQH.ChargeRate) * units).round(2);
        l.EquipmentDetailType = l.DetailType.clip();
        if (r.IQDTYPE == 1) {
          l.EquipmentJob = r.IQJOBID;
          std::string eqCode = r.IQCOSTCODE;
          const std::size_t k = static_cast<std::size_t>(::data::costCodeLength());
          if (eqCode.size() > k) {
            const std::string candidate = eqCode.substr(0, k) + "E" + eqCode.substr(k + 1, 3);
            JCC.JobID = r.IQJOBID;
            JCC.CostCode = candidate;
            if (db::get(JCC.KEYJOBCODETYPE)) eqCode = candidate;
          }
          l.EquipmentCostCode = eqCode;
        } else if (r.IQDTYPE == 2) {
          l.EquipmentAccount = r.IQGLACCOUNT;
        }
      }
    }
    // j. The state rates of the line's codes.
    if (!rt::clip(l.WCID.view()).empty() && !rt::clip(l.WCState.view()).empty()) ApplyWCRates(l);
    if (!rt::clip(l.LiabID.view()).empty() && !rt::clip(l.LBState.view()).empty()) ApplyLiabilityRates(l);
    if (!rt::clip(l.UnempState.view()).empty()) ApplyUnempRates(l);
    // An employee marked "Force WC Code Match" keeps his own code and state, whatever the file or the job says.
    KeepForcedWCCode(l, emp);
    // k. Date and insert.
    l.Date = r.IQDATE;
    if (!db::primeAutoNumber(PRTD.KEYDETAILID)) return fail(" Autoincrementing PRTimDet");
    if (!db::add(PRTD.file())) return fail(" Inserting PRTimDet (record " + std::to_string(r.IQRECNO) + ")");
  }
  if (!db::commit()) {
    failure = "The import could not be saved: " + rt::error();
    return false;
  }
  return true;
}

}  // namespace cvnpr::exchange
