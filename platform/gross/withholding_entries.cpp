#include "platform/gross/withholding_entries.h"

#include "platform/data/tables.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

namespace {

using WK = WithholdingEntryKind;

constexpr const char* kWithholdingRates = "the employee's Rates tab";
constexpr const char* kWithholdingState = "the employee's State tab";
constexpr const char* kWithholdingProvince = "the employee's Province tab";
constexpr const char* kWithholdingLocal = "the employee's locality";

// The calling thread's buffer of the table whose prefix the field's name begins with (null: none),
// and the field's place in it (-1: none).
struct WithholdingField {
  db::File* file = nullptr;
  int field = -1;
};

WithholdingField withholdingFieldOf(std::string_view field) {
  const std::size_t colon = field.find(':');
  const std::string_view prefix = field.substr(0, colon);
  for (db::File* f : {&PRE.file(), &PRW4.file(), &PRES.file(), &PREL.file()})
    if (rt::equalNoCase(f->desc().prefix, prefix)) return {f, f->desc().findField(field.substr(colon + 1))};
  return {};
}

Decimal withholdingFieldValue(const WithholdingField& f) {
  return f.file && f.field >= 0 ? f.file->fieldRef(f.field).get().toDecimal() : Decimal();
}

// Each entry's table prefix, its field and its percent type's field, found once a thread (the posting
// asks them of every row of every entry).
struct WithholdingEntryFields {
  std::string_view prefix;
  WithholdingField value, percentType;
};

const std::vector<WithholdingEntryFields>& withholdingEntryFields() {
  thread_local const std::vector<WithholdingEntryFields> fields = [] {
    std::vector<WithholdingEntryFields> out;
    for (const WithholdingEntry& e : withholdingEntries()) {
      const std::string_view field(e.field);
      out.push_back({field.substr(0, field.find(':')), withholdingFieldOf(field),
                     *e.percentType ? withholdingFieldOf(e.percentType) : WithholdingField{}});
    }
    return out;
  }();
  return fields;
}

}  // namespace

const std::vector<WithholdingEntry>& withholdingEntries() {
  static const std::vector<WithholdingEntry> entries = {
      {"PRE:AdditionalFederal", "Additional Federal Tax", kWithholdingRates, WK::AmountOrPercent,
       "PRE:AdditionalFederalType", 'B'},
      {"PRE:FedExempt", "Federal Exemptions", kWithholdingRates, WK::Count, "", 'U'},
      {"PRE:StateExempt", "State Exemptions", kWithholdingRates, WK::Count, "", 'B', "Dependants"},
      {"PRE:PayPeriods", "Pay Periods / Year", kWithholdingRates, WK::Count, "", 'B'},
      {"PRE:Rate4", "Total Federal Claim Amount", kWithholdingRates, WK::Amount, "", 'C'},
      {"PRW4:Credits", "Form W-4 Step 3 Credits", kWithholdingRates, WK::Amount, "", 'U'},
      {"PRW4:OtherIncome", "Form W-4 Step 4(a) Other Income", kWithholdingRates, WK::Amount, "", 'U'},
      {"PRW4:Deductions", "Form W-4 Step 4(b) Deductions", kWithholdingRates, WK::Amount, "", 'U'},
      {"PRES:AdditionalState", "Additional State Taxes", kWithholdingState, WK::AmountOrPercent,
       "PRES:AdditionalStateType", 'B', "Additional Taxes", kWithholdingProvince},
      {"PRES:TotalExemptAmount", "Total Exempt Amount", kWithholdingState, WK::Amount, "", 'C', nullptr,
       kWithholdingProvince},
      {"PREL:AdditionalLocal", "Additional Local Tax", kWithholdingLocal, WK::AmountOrPercent,
       "PREL:AdditionalLocalType", 'B'},
      {"PREL:LocalExemptions", "Exemptions", kWithholdingLocal, WK::Count, "", 'B'},
  };
  return entries;
}

const char* withholdingEntryCaption(const WithholdingEntry& e, bool canada) {
  return canada && e.canadaCaption ? e.canadaCaption : e.caption;
}

const char* withholdingEntryWhere(const WithholdingEntry& e, bool canada) {
  return canada && e.canadaWhere ? e.canadaWhere : e.where;
}

WithholdingEntryProblem withholdingValueProblem(const WithholdingEntry& e, const Decimal& value, bool percent,
                                                bool canada) {
  const bool negative = value.sign() < 0, fraction = e.kind == WK::Count && value != value.round(0),
             overPercent = e.kind == WK::AmountOrPercent && percent && value > Decimal(100);
  if (!negative && !fraction && !overPercent) return {};
  const std::string v = e.kind == WK::Count ? value.toString() : value.toString(2);
  const std::string the = std::string("The ") + withholdingEntryCaption(e, canada);
  if (negative)
    return {&e, "Invalid Amount", the + " cannot be less than 0 (" + v + ").|Please enter 0 or more.", canada};
  if (e.kind == WK::Count && value != value.round(0))
    return {&e, "Invalid Entry", the + " must be a whole number, not " + v + ".", canada};
  if (e.kind == WK::AmountOrPercent && percent && value > Decimal(100))
    return {&e, "Invalid Rate", the + " (" + v + " percent of gross) cannot be more than 100 percent.", canada};
  return {};
}

WithholdingEntryProblem withholdingEntriesProblem(std::string_view prefix, bool canada) {
  const std::vector<WithholdingEntry>& entries = withholdingEntries();
  const std::vector<WithholdingEntryFields>& fields = withholdingEntryFields();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const WithholdingEntry& e = entries[i];
    if (!rt::equalNoCase(fields[i].prefix, prefix) || e.country == (canada ? 'U' : 'C')) continue;
    const bool percent = *e.percentType && withholdingFieldValue(fields[i].percentType) == Decimal(1);
    if (WithholdingEntryProblem p =
            withholdingValueProblem(e, withholdingFieldValue(fields[i].value), percent, canada))
      return p;
  }
  return {};
}

std::string withholdingEntryRefusal(const std::string& who, const WithholdingEntryProblem& p, const std::string& of) {
  std::string text = p.text.substr(0, p.text.find('|'));
  if (!text.empty() && text.back() == '.') text.pop_back();
  // "The Additional State Taxes cannot ..." -> "the Additional State Taxes of state CA cannot ..."
  const std::string name = withholdingEntryCaption(*p.entry, p.canada);
  const std::string caption = "The " + name;
  if (text.rfind(caption, 0) == 0) text = "the " + name + of + text.substr(caption.size());
  return who + ": " + text + ": correct it on " + withholdingEntryWhere(*p.entry, p.canada);
}

}  // namespace suite::pay
