// The employee state form (UpdatePREmployeeStateTax): one PREMPS row with its withholding table,
// additional state tax, wage limits and (Canada) total exempt amount, the employee's withholding
// certificate of the state (PREMPSTW4, the state's own form's entries), his exemptions from the state's
// insurance programs the state approved (PREMPPROG), the running month figures and the yearly state
// figures of the employee and state.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cvnpr/employees/employee_save.h"
#include "cvnpr/employees/child_forms.h"
#include "cvnpr/employees/employee_form.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/warnings.h"
#include "platform/data/employee_rules.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/lookup.h"
#include "platform/gross/certificates.h"
#include "platform/gross/residence.h"
#include "platform/gross/tax_setup.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnpremp_child);

namespace cvnpr {
namespace {

enum StateTaxProc { kStatePicker = 1, kStatePriorForm = 2 };

// The rows of the figure grid: the PRPRIORS user figure's stem and the PREMPS month field (blank: none).
struct StateFigureRow {
  const char* stem;
  const char* month;
  bool yearOnly;
};
const StateFigureRow kStateFigureRows[] = {
    {"StateGross", "MTDStateGross", false},
    {"StateTax", "MTDStateTax", false},
    {"StateOtherPay", "MTDStateOtherPay", false},
    {"StateNonTaxableDed", "MTDStateNonTaxableDed", false},
    {"UnemploymentWages", "", false},
    {"UnempEmployee", "MTDUnempEmployee", false},
    {"Disability", "MTDDisability", false},
    {"SDIWage", "", true},
    {"WCEmployee", "MTDWCEmployee", false},
    {"AddWCEmployee", "MTDAddWCEmployee", false},
    {"LiabEmployee", "MTDLiabEmployee", false},
};
constexpr int kStateFigureCount = static_cast<int>(sizeof kStateFigureRows / sizeof kStateFigureRows[0]);

bool stateCountryIsCanada() { return rt::clip(COUNTRY.view()) == "Canada"; }

// The Utah withholding tables named "Single" and "Married" that still carry number 0 get the next free
// numbers; answers the Utah single and married tables, and the US ones by the same names.
struct UtahTables {
  std::uint16_t usSingle = 0, usMarried = 0, utSingle = 0, utMarried = 0;
};
UtahTables numberUtahTables() {
  UtahTables t;
  db::clear(PRTT);
  PRTT.StateID = "US";
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
    while (db::next(PRTT) && PRTT.StateID.clip() == "US") {
      const std::string name = PRTT.TableName.clip();
      if (name == "Single") t.usSingle = PRTT.TableID;
      if (name == "Married") t.usMarried = PRTT.TableID;
    }
  db::clear(PRTT);
  std::uint16_t next = 1;
  if (db::primeAutoNumber(PRTT.KEYTABLEID)) next = PRTT.TableID;
  db::clear(PRTT);
  PRTT.StateID = "UT";
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
    while (db::next(PRTT) && PRTT.StateID.clip() == "UT") {
      const std::string name = PRTT.TableName.clip();
      if (PRTT.TableID == 0) {
        if (name == "Single") PRTT.TableID = next;
        else if (name == "Married") PRTT.TableID = static_cast<std::uint16_t>(next + 1);
        if (!db::put(PRTT)) ui::Message(rt::error() + " Saving PRTaxTbl");
      }
      if (name == "Single") t.utSingle = PRTT.TableID;
      if (name == "Married") t.utMarried = PRTT.TableID;
    }
  return t;
}

class StateTaxForm : public ChildForm {
 public:
  using ChildForm::ChildForm;

  std::unique_ptr<fw::LookupFieldClass> stateLookup;
  std::unique_ptr<fw::BrowseClass> years;
  struct TaxTableRow {
    std::string name;
    std::uint16_t id;                     // the table's first edition, which the row takes when chosen
    long effective = 0;
    std::vector<std::uint16_t> editions;  // every edition of it (the check's date chooses among them)
    bool holds(std::uint16_t table) const {
      return table != 0 && std::find(editions.begin(), editions.end(), table) != editions.end();
    }
  };
  std::vector<TaxTableRow> taxTables;
  std::string taxTableName, tablesOfState;
  std::string tableNote;   // why the row has its table, while it has the one its status takes
  rt::Decimal figures[kStateFigureCount][5], month[kStateFigureCount];
  int stateFeq = 0, taxListFeq = 0;
  // The employee's withholding certificate of the row's state (PREMPSTW4), as its entries show it.
  std::string certStatus, certLetter;
  long certCount[3] = {0, 0, 0};
  std::uint8_t certYes[3] = {0, 0, 0};      // the counts the form asks as a yes or no, as check boxes
  rt::Decimal certAnnual, certPercent, certAdditional, certReduced, certAllocation;
  std::uint8_t certExempt = 0;
  std::uint8_t certNonresident = 0;
  std::string certState;                      // the state whose certificate the entries hold
  bool certKept = false;                      // a row was kept for it
  bool certWithholds = true;                  // the state withholds income tax: it has a certificate
  std::string certNote;                       // why the state has none
  suite::pay::StateCertificate certOpened;    // the entries as loaded: a certificate never kept and left
                                              // as it was gets no row

  void BindCertificate(ui::Window& w) {
    w.bindUse("?CERT:FilingStatus", ui::bind(certStatus));
    w.bindUse("?CERT:Allowances1", ui::bind(certCount[0]));
    w.bindUse("?CERT:Allowances2", ui::bind(certCount[1]));
    w.bindUse("?CERT:Allowances3", ui::bind(certCount[2]));
    for (int i = 0; i < 3; ++i) w.bindUse(CountCheckUse(i), ui::bind(certYes[i]));
    w.bindUse("?CERT:AnnualAmount", ui::bind(certAnnual));
    w.bindUse("?CERT:Percent", ui::bind(certPercent));
    w.bindUse("?CERT:RateLetter", ui::bind(certLetter));
    w.bindUse("?CERT:AdditionalWithholding", ui::bind(certAdditional));
    w.bindUse("?CERT:ReducedWithholding", ui::bind(certReduced));
    w.bindUse("?CERT:AllocationPercent", ui::bind(certAllocation));
    w.bindUse("?CERT:Exempt", ui::bind(certExempt));
    w.bindUse("?CERT:Nonresident", ui::bind(certNonresident));
    w.bindUse("?CertNote", ui::bind(certNote));
  }

  // The check box standing for count i (0 to 2) where the form asks it as a yes or no.
  static std::string CountCheckUse(int i) { return "?CERT:Allowances" + std::to_string(i + 1) + ":Check"; }
  // Whether the state's form asks count i as a yes or no (a count of 1 at most: Missouri's MO W-4C, the
  // M-4's boxes B and C, Nebraska's lower withholding): a check box, never a number.
  static bool CountIsYesNo(const suite::pay::StateCertificateForm& form, int i) {
    const suite::pay::CertificateEntry* e =
        form.entry(static_cast<suite::pay::CertificateField>(static_cast<int>(suite::pay::CertificateField::Allowances1) + i));
    return e && e->maxCount == 1;
  }
  // The control that holds an entry: a yes-or-no count's check box, else the entry's own.
  int CertificateControl(suite::pay::CertificateField field, const char* use) {
    const int i = static_cast<int>(field) - static_cast<int>(suite::pay::CertificateField::Allowances1);
    if (i >= 0 && i < 3 && CountIsYesNo(suite::pay::stateCertificateForm(certState), i)) return W().feq(CountCheckUse(i));
    return W().feq(use);
  }

  suite::pay::StateCertificate CertificateOfEntries() const {
    suite::pay::StateCertificate c;
    c.state = certState;
    c.filingStatus = rt::clip(certStatus);
    const suite::pay::StateCertificateForm& form = suite::pay::stateCertificateForm(certState);
    for (int i = 0; i < 3; ++i) c.allowances[i] = CountIsYesNo(form, i) ? (certYes[i] ? 1 : 0) : certCount[i];
    c.annualAmount = certAnnual;
    c.percent = certPercent;
    c.rateLetter = rt::upper(rt::clip(certLetter));
    c.additional = certAdditional;
    c.reduced = certReduced;
    c.allocation = certAllocation;
    c.exempt = certExempt != 0;
    c.nonresident = certNonresident != 0;
    return c;
  }
  void CertificateToEntries(const suite::pay::StateCertificate& c) {
    certStatus = c.filingStatus;
    for (int i = 0; i < 3; ++i) {
      certCount[i] = c.allowances[i];
      certYes[i] = c.allowances[i] != 0 ? 1 : 0;   // a yes-or-no count kept above 1 shows (and is kept) as yes
    }
    certAnnual = c.annualAmount;
    certPercent = c.percent;
    certLetter = c.rateLetter;
    certAdditional = c.additional;
    certReduced = c.reduced;
    certAllocation = c.allocation;
    certExempt = c.exempt ? 1 : 0;
    certNonresident = c.nonresident ? 1 : 0;
  }
  static bool SameCertificate(const suite::pay::StateCertificate& a, const suite::pay::StateCertificate& b) {
    return a.filingStatus == b.filingStatus && a.allowances[0] == b.allowances[0] && a.allowances[1] == b.allowances[1] &&
           a.allowances[2] == b.allowances[2] && a.annualAmount == b.annualAmount && a.percent == b.percent &&
           a.rateLetter == b.rateLetter && a.additional == b.additional && a.exempt == b.exempt &&
           a.nonresident == b.nonresident && a.reduced == b.reduced && a.allocation == b.allocation;
  }

  // The row's certificate into the entries: the kept one, else a new one. A new certificate of the
  // withholding state starts at the employee's state exemptions (the Rates tab's count, which is that
  // state's); one of another state starts blank, as his checks are figured there without one: never
  // with the count of the state he lives in.
  void LoadCertificate() {
    certState = PRES.StateID.clip();
    certKept = false;
    std::string stateName;
    certWithholds = StateWithholdsIncomeTax(certState, stateName);
    certNote = certWithholds ? std::string()
                             : (stateName.empty() ? certState : stateName) +
                                   " withholds no income tax: there is no withholding certificate of it to keep.";
    suite::pay::StateCertificate c;
    c.state = certState;
    if (!certState.empty() && PRES.EmployeeID != 0) {
      const PREMPSTW4_Record keep = PRSC.record();
      db::clear(PRSC.file());
      PRSC.EmployeeID = PRES.EmployeeID;
      PRSC.StateID = certState;
      certKept = db::get(PRSC.KEYEMPLOYEESTATE);
      if (certKept) c = suite::pay::certificateOfRecord();
      PRSC.record() = keep;
    }
    if (!certKept && rt::equalNoCase(certState, PRE.TaxState.clip())) {
      for (const suite::pay::CertificateEntry& e : suite::pay::stateCertificateForm(certState).entries)
        if (e.counted && e.field == suite::pay::CertificateField::Allowances1) {
          c.allowances[0] = PRE.StateExempt.value().toInt();
          break;
        }
    }
    // A value kept in another letter case shows as the form's own choice (and is kept so).
    const suite::pay::StateCertificateForm& form = suite::pay::stateCertificateForm(certState);
    if (const suite::pay::CertificateEntry* e = form.entry(suite::pay::CertificateField::FilingStatus))
      if (const std::string k = e->choiceOf(c.filingStatus); !k.empty()) c.filingStatus = k;
    if (const suite::pay::CertificateEntry* e = form.entry(suite::pay::CertificateField::RateLetter))
      if (const std::string k = e->choiceOf(c.rateLetter); !k.empty()) c.rateLetter = k;
    certOpened = c;
    CertificateToEntries(c);
    ShowCertificate();
    // A certificate kept before its form parted one of its entries stays in question until the clerk
    // says here which the employee claimed and presses OK, which keeps it under the form as it is now.
    if (certKept && c.revision < form.revision && !stateCountryIsCanada())
      if (const suite::pay::CertificateProblem p =
              suite::pay::certificateKeptBeforeProblem(form, c, NonresidenceOf(certState).coversResidence)) {
        ui::Message("The employee's " + p.message.substr(std::string("the employee's ").size()) +
                        ".|Tick or count what the employee claimed under the entries as they are now and press OK.",
                    "Certificate Kept Before", ui::Icon::Information);
        for (const auto& [field, use] : CertificateUses())
          if (field == p.field) Select(CertificateControl(field, use));
      }
  }

  // Whether the state withholds income tax (its row's "Calculate Withholding Tax"): a state that does
  // not (Washington, Texas) has no withholding certificate to keep. A state not set up is taken as one
  // that may.
  static bool StateWithholdsIncomeTax(const std::string& state, std::string& name) {
    name.clear();
    if (state.empty()) return true;
    const PRSTATE_Record keep = PRS.record();
    PRS.StateID = state;
    const bool found = db::get(PRS.KEYSTATEID);
    if (found) name = PRS.StateName.clip();
    const bool withholds = !found || PRS.Tax == 1;
    PRS.record() = keep;
    return withholds;
  }

  // The items of an entry the form gives as a choice, in the form's own words: blank first (not given;
  // for a percent, none elected), then the form's choices.
  static std::vector<ui::ListItem> CertificateItems(const suite::pay::CertificateEntry& e) {
    if (e.field == suite::pay::CertificateField::Percent) {
      std::vector<ui::ListItem> items{{"", "0"}};
      for (double p : e.percents) {
        char value[16], text[16];
        std::snprintf(value, sizeof value, "%.1f", p);
        std::snprintf(text, sizeof text, "%.1f%%", p);
        items.push_back({text, value});
      }
      return items;
    }
    std::vector<ui::ListItem> items{{"", ""}};
    for (std::size_t i = 0; i < e.choices.size(); ++i) items.push_back({e.choiceText(i), e.choices[i]});
    return items;
  }

  // Only the entries the state's form has, captioned as the form captions them; none in Canada. The
  // entries the form gives as choices are drop lists of its choices.
  void ShowCertificate() {
    using suite::pay::CertificateField;
    ui::Window& w = W();
    const suite::pay::StateCertificateForm& form = suite::pay::stateCertificateForm(certState);
    const bool canada = stateCountryIsCanada();
    const bool none = canada || certState.empty() || !certWithholds;   // no certificate of the state
    const int group = w.feq("?CertGroup");
    // a state without income tax: the group says so in the place of its entries
    w.setHide(group, canada || certState.empty());
    w.setHide(w.feq("?CertNote"), canada || certState.empty() || certWithholds);
    w.setText(group, form.form.empty() ? std::string("Withholding Certificate")
                                       : form.name + " " + form.form + " Withholding Certificate");
    // The filing status, where the form asks one, has the group's first line to itself (its choices
    // are the longest); the other entries fill the places below it in the form's order, down the left
    // column, then down the right one; "exempt" keeps its own line below them.
    const bool statusLine = form.has(CertificateField::FilingStatus);
    const int rows = statusLine ? 3 : 4;
    const long top = statusLine ? 324 : 312;
    int place = 0;
    for (const auto& [field, use] : CertificateUses()) {
      const suite::pay::CertificateEntry* e = form.entry(field);
      const int feq = w.feq(use);
      const bool shown = e && !none;
      w.setHide(feq, !shown);
      if (field == CertificateField::Exempt) {
        if (e) w.setText(feq, e->caption);
        continue;
      }
      const int prompt = w.feq(std::string(use) + ":Prompt");
      w.setHide(prompt, !shown);
      if (!e) continue;
      w.setText(prompt, e->caption);
      if (w[feq].kind == ui::Kind::DropList) w[feq].items = CertificateItems(*e);
      if (field == CertificateField::FilingStatus) {
        w[prompt].x = 14, w[prompt].y = 312, w[prompt].width = 180;
        w[feq].x = 196, w[feq].y = 312;
        continue;
      }
      const bool right = place >= rows;  // the right column's captions are the shorter
      const long y = top + 12 * (place % rows);
      ++place;
      w[prompt].x = right ? 276 : 14;
      w[prompt].y = y;
      w[prompt].width = right ? 112 : 180;
      w[feq].x = right ? 392 : 196;
      w[feq].y = y;
    }
    // A count the form asks as a yes or no is a check box captioned as the form captions the entry, in
    // the place of the entry and its caption.
    for (int i = 0; i < 3; ++i) {
      const int check = w.feq(CountCheckUse(i));
      const bool yesNo = !none && CountIsYesNo(form, i);
      w.setHide(check, !yesNo);
      if (!yesNo) continue;
      const std::string use = "?CERT:Allowances" + std::to_string(i + 1);
      const int entry = w.feq(use), prompt = w.feq(use + ":Prompt");
      w.setText(check, w[prompt].text);
      w[check].x = w[prompt].x;
      w[check].y = w[prompt].y;
      w[check].width = w[entry].x + w[entry].width - w[prompt].x;
      w.setHide(entry, true);
      w.setHide(prompt, true);
    }
    // The state's certificate of nonresidence, where its reciprocal agreements give one (residence.h):
    // its own form's entry where the form claims it (the K-4's box 4), else the separate certificate.
    const NonresidenceCertificate nr = NonresidenceOf(certState);
    const int nonresident = w.feq("?CERT:Nonresident");
    w.setHide(nonresident, none || nr.form.empty());
    if (!nr.form.empty())
      w.setText(nonresident, form.nonresidentCaption.empty() ? nr.form + " Certificate of Nonresidence on File"
                                                             : form.nonresidentCaption);
    w.display(0);
  }

  // The state's certificate of nonresidence (PRSTATE:NonresidentForm, blank where it has no reciprocal
  // agreement) and whether its agreements cover the employee's state of residence.
  struct NonresidenceCertificate {
    std::string form;
    bool coversResidence = false;
    std::string stateName;
  };
  static NonresidenceCertificate NonresidenceOf(const std::string& state) {
    NonresidenceCertificate out;
    if (state.empty()) return out;
    const PRSTATE_Record keep = PRS.record();
    PRS.StateID = state;
    // its row's agreements, else the ones the program carries for the payroll year (residence.h)
    if (CURRENTYEAR == 0) SetCurrentPayrollYear();
    const suite::pay::StateResidenceRules rules =
        db::get(PRS.KEYSTATEID) ? suite::pay::stateResidenceRules(CURRENTYEAR) : suite::pay::StateResidenceRules{};
    if (!rt::clip(rules.rules.reciprocal).empty()) {
      out.form = rules.rules.nonresidentForm;
      if (out.form.empty()) out.form = "Nonresidence";
      out.coversResidence = suite::pay::agreementCovers(rules.rules, state, suite::pay::employeeResidence());
      out.stateName = PRS.StateName.clip();
    }
    PRS.record() = keep;
    return out;
  }

  static const std::vector<std::pair<suite::pay::CertificateField, const char*>>& CertificateUses() {
    using suite::pay::CertificateField;
    static const std::vector<std::pair<CertificateField, const char*>> uses = {
        {CertificateField::FilingStatus, "?CERT:FilingStatus"},
        {CertificateField::Allowances1, "?CERT:Allowances1"},
        {CertificateField::Allowances2, "?CERT:Allowances2"},
        {CertificateField::Allowances3, "?CERT:Allowances3"},
        {CertificateField::AnnualAmount, "?CERT:AnnualAmount"},
        {CertificateField::Percent, "?CERT:Percent"},
        {CertificateField::RateLetter, "?CERT:RateLetter"},
        {CertificateField::AdditionalWithholding, "?CERT:AdditionalWithholding"},
        {CertificateField::ReducedWithholding, "?CERT:ReducedWithholding"},
        {CertificateField::AllocationPercent, "?CERT:AllocationPercent"},
        {CertificateField::Exempt, "?CERT:Exempt"}};
    return uses;
  }

  // A value the state's form does not allow is refused at OK naming the entry, with the focus on it.
  bool CertificateRefused() {
    if (stateCountryIsCanada() || certState.empty() || !certWithholds) return false;
    Update();
    // A certificate of nonresidence counts only for a resident of a state the agreements name.
    const suite::pay::StateCertificateForm& form = suite::pay::stateCertificateForm(certState);
    if (certNonresident) {
      const NonresidenceCertificate nr = NonresidenceOf(certState);
      if (!nr.form.empty() && !nr.coversResidence) {
        const std::string home = suite::pay::employeeResidence();
        const std::string claim = form.nonresidentCaption.empty()
                                      ? "The " + nr.form + " Certificate of Nonresidence"
                                      : "The " + form.form + "'s \"" + form.nonresidentCaption + "\"";
        ui::Message(claim + ": " + (nr.stateName.empty() ? certState : nr.stateName) +
                        " has no reciprocal agreement with " + (home.empty() ? std::string("a blank state") : home) +
                        ", the employee's Withholding State (the state where the employee lives).|Clear the entry, or correct "
                        "the employee's Withholding State.",
                    "Invalid Certificate Entry", ui::Icon::Exclamation);
        Select(W().feq("?CERT:Nonresident"));
        return true;
      }
    }
    // A resident's claim (Missouri's MO W-4C) is no nonresident's.
    const suite::pay::StateCertificate entered = CertificateOfEntries();
    for (const auto& [field, use] : CertificateUses()) {
      const suite::pay::CertificateEntry* e = form.entry(field);
      const int index = static_cast<int>(field) - static_cast<int>(suite::pay::CertificateField::Allowances1);
      if (!e || !e->residentOnly || index < 0 || index > 2 || entered.allowances[index] == 0 ||
          rt::equalNoCase(suite::pay::employeeResidence(), certState))
        continue;
      ui::Message("The " + form.name + " " + form.form + " entry \"" + e->caption + "\" is a resident's, but " + certState +
                      " is not the employee's Withholding State (the state where the employee lives).|Clear the entry, or correct "
                      "the employee's Withholding State.",
                  "Invalid Certificate Entry", ui::Icon::Exclamation);
      Select(CertificateControl(field, use));
      return true;
    }
    // A nonresident's allocation is no resident's: the state taxes all of its resident's wages.
    if (const suite::pay::CertificateEntry* e = form.entry(suite::pay::CertificateField::AllocationPercent);
        e && certAllocation.sign() > 0 && rt::equalNoCase(suite::pay::employeeResidence(), certState)) {
      ui::Message("The " + form.name + " " + form.form + " entry \"" + e->caption + "\" is a nonresident's, but " +
                      certState + " is the employee's Withholding State (the state where the employee lives).|Clear the entry, "
                      "or correct the employee's Withholding State.",
                  "Invalid Certificate Entry", ui::Icon::Exclamation);
      Select(W().feq("?CERT:AllocationPercent"));
      return true;
    }
    const suite::pay::CertificateProblem p = suite::pay::certificateProblem(form, entered);
    if (!p) return false;
    ui::Message(p.message, "Invalid Certificate Entry", ui::Icon::Exclamation);
    for (const auto& [field, use] : CertificateUses())
      if (field == p.field) Select(CertificateControl(field, use));
    return true;
  }

  // The certificate's row, in the transaction of the state row: a certificate never kept and left as
  // it was opened gets none (the employee withholds as before).
  bool CertificateToWrite() const {
    if (stateCountryIsCanada() || certState.empty() || !certWithholds) return false;
    return certKept || !SameCertificate(CertificateOfEntries(), certOpened);
  }
  bool WriteCertificate() {
    const PREMPSTW4_Record keep = PRSC.record();
    db::clear(PRSC.file());
    PRSC.EmployeeID = PRES.EmployeeID;
    PRSC.StateID = PRES.StateID.clip();
    const bool kept = db::get(PRSC.KEYEMPLOYEESTATE);
    if (!kept) {
      db::clear(PRSC.file());
      PRSC.EmployeeID = PRES.EmployeeID;
      PRSC.StateID = PRES.StateID.clip();
    }
    suite::pay::certificateToRecord(CertificateOfEntries());
    const bool ok = kept ? db::put(PRSC.file()) : db::add(PRSC.file());
    if (!ok) ShowRecordWriteError(kept ? " Saving PREmpStW4" : " Inserting PREmpStW4");
    PRSC.record() = keep;
    return ok;
  }

  // The state's insurance programs that take an employee's exemption (PRSTPROG:EmployeeExemption, their
  // latest edition), in their order, each with the employee's exemption (PREMPPROG) as its entries show
  // it: the day it is in force from (blank: none) and the approval letter's number.
  static constexpr int kExemptionRows = 2;
  struct ExemptionRow {
    std::string code;
    bool kept = false;            // a row was kept for it
    long openedFrom = 0;          // as loaded
    std::string openedReference;
  };
  std::vector<ExemptionRow> exemptions;
  std::string exemptState;
  std::string exemptName[kExemptionRows];
  long exemptFrom[kExemptionRows] = {0, 0};
  std::string exemptReference[kExemptionRows];

  static std::string ExemptUse(int row, const char* part) { return "?EXEMPT" + std::to_string(row + 1) + ":" + part; }

  void BindExemptions(ui::Window& w) {
    for (int k = 0; k < kExemptionRows; ++k) {
      w.bindUse(ExemptUse(k, "Name"), ui::bind(exemptName[k]));
      w.bindUse(ExemptUse(k, "From"), ui::bind(exemptFrom[k]));
      w.bindUse(ExemptUse(k, "Reference"), ui::bind(exemptReference[k]));
    }
  }

  void LoadExemptions() {
    exemptState = PRES.StateID.clip();
    exemptions.clear();
    std::vector<std::pair<int, PRSTPROG_Record>> latest;   // by code: the latest edition, with its sequence
    if (!exemptState.empty()) {
      const PRSTPROG_Record keep = PRSP.record();
      db::clear(PRSP.file());
      PRSP.StateID = exemptState;
      if (db::set(PRSP.KEYSTATECODE, PRSP.KEYSTATECODE))
        while (db::next(PRSP.file()) && PRSP.StateID.clip() == exemptState) {
          auto at = std::find_if(latest.begin(), latest.end(),
                                 [](const auto& l) { return rt::equalNoCase(l.second.Code.clip(), PRSP.Code.clip()); });
          if (at == latest.end()) latest.emplace_back(int(PRSP.Sequence), PRSP.record());
          else if (long(PRSP.EffectiveDate) >= long(at->second.EffectiveDate)) *at = {int(PRSP.Sequence), PRSP.record()};
        }
      PRSP.record() = keep;
    }
    std::stable_sort(latest.begin(), latest.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int k = 0; k < kExemptionRows; ++k) {
      exemptName[k].clear();
      exemptFrom[k] = 0;
      exemptReference[k].clear();
    }
    for (const auto& [sequence, p] : latest) {
      if (p.EmployeeExemption != 1 || static_cast<int>(exemptions.size()) >= kExemptionRows) continue;
      const int k = static_cast<int>(exemptions.size());
      ExemptionRow row;
      row.code = p.Code.clip();
      exemptName[k] = p.Name.clip().empty() ? row.code : p.Name.clip();
      if (PRES.EmployeeID != 0) {
        const PREMPPROG_Record keep = PREX.record();
        db::clear(PREX.file());
        PREX.EmployeeID = PRES.EmployeeID;
        PREX.StateID = exemptState;
        PREX.Code = row.code;
        row.kept = db::get(PREX.KEYEMPLOYEEPROGRAM);
        if (row.kept) {
          row.openedFrom = long(PREX.ExemptFrom);
          row.openedReference = PREX.Reference.clip();
        }
        PREX.record() = keep;
      }
      exemptFrom[k] = row.openedFrom;
      exemptReference[k] = row.openedReference;
      exemptions.push_back(row);
    }
    ShowExemptions();
  }

  // A row for each program that takes an exemption; none: the group says so. A province has none.
  void ShowExemptions() {
    ui::Window& w = W();
    const bool canada = stateCountryIsCanada();
    w.setHide(w.feq("?ExemptGroup"), canada);
    // A program's name stands before its entries; the note that no program takes an exemption has the
    // group's line to itself, as wide as the group.
    const ui::Control& group = w[w.feq("?ExemptGroup")];
    ui::Control& first = w[w.feq(ExemptUse(0, "Name"))];
    first.width = exemptions.empty() ? group.width - 2 * (first.x - group.x)
                                     : w[w.feq(ExemptUse(0, "From:Prompt"))].x - 4 - first.x;
    for (int k = 0; k < kExemptionRows; ++k) {
      const bool shown = !canada && k < static_cast<int>(exemptions.size());
      for (const char* part : {"From:Prompt", "From", "Reference:Prompt", "Reference"}) w.setHide(w.feq(ExemptUse(k, part)), !shown);
      w.setHide(w.feq(ExemptUse(k, "Name")), canada || (!shown && k > 0));
    }
    if (exemptions.empty() && !canada)
      exemptName[0] = exemptState.empty() ? std::string()
                                          : "No insurance program of " +
                                                (PRS.StateName.clip().empty() ? exemptState : PRS.StateName.clip()) +
                                                " takes an employee's exemption.";
    w.display(0);
  }

  // An approval letter's number without the day the exemption is in force from is refused, the day's
  // entry focused.
  bool ExemptionsRefused() {
    if (stateCountryIsCanada()) return false;
    Update();
    for (int k = 0; k < static_cast<int>(exemptions.size()); ++k)
      if (exemptFrom[k] == 0 && !rt::trim(exemptReference[k]).empty()) {
        ui::Message("Enter the day the exemption from " + exemptName[k] +
                        " is in force from, as the state's approval letter gives it (or clear the letter's number).",
                    "Exemption Date Required", ui::Icon::Exclamation);
        Select(W().feq(ExemptUse(k, "From")));
        return true;
      }
    return false;
  }

  bool ExemptionsToWrite() const {
    if (stateCountryIsCanada()) return false;
    for (int k = 0; k < static_cast<int>(exemptions.size()); ++k)
      if (exemptFrom[k] != exemptions[k].openedFrom || rt::trim(exemptReference[k]) != exemptions[k].openedReference)
        return true;
    return false;
  }

  // Each exemption's row, in the transaction of the state row: kept with its day, removed without one.
  bool WriteExemptions() {
    const PREMPPROG_Record keep = PREX.record();
    bool ok = true;
    for (int k = 0; ok && k < static_cast<int>(exemptions.size()); ++k) {
      const ExemptionRow& row = exemptions[k];
      if (exemptFrom[k] == row.openedFrom && rt::trim(exemptReference[k]) == row.openedReference) continue;
      db::clear(PREX.file());
      PREX.EmployeeID = PRES.EmployeeID;
      PREX.StateID = PRES.StateID.clip();
      PREX.Code = row.code;
      const bool kept = db::get(PREX.KEYEMPLOYEEPROGRAM);
      if (exemptFrom[k] == 0) {
        if (kept && !db::del(PREX.file())) {
          ShowRecordWriteError(" Deleting PREmpProg");
          ok = false;
        }
        continue;
      }
      if (!kept) {
        db::clear(PREX.file());
        PREX.EmployeeID = PRES.EmployeeID;
        PREX.StateID = PRES.StateID.clip();
        PREX.Code = row.code;
      }
      PREX.ExemptFrom = exemptFrom[k];
      PREX.Reference = rt::trim(exemptReference[k]);
      if (!(kept ? db::put(PREX.file()) : db::add(PREX.file()))) {
        ShowRecordWriteError(kept ? " Saving PREmpProg" : " Inserting PREmpProg");
        ok = false;
      }
    }
    PREX.record() = keep;
    return ok;
  }

  int SaveRecord() override {
    const bool certificate = CertificateToWrite(), exempt = ExemptionsToWrite();
    if ((Request != fw::InsertRecord && Request != fw::ChangeRecord) || (!certificate && !exempt))
      return ChildForm::SaveRecord();
    if (!db::beginTransaction({&PRES.file(), &PRSC.file(), &PREX.file()}, 5)) {
      ui::Message("This state could not be saved: another user is saving in this company at the moment.|"
                  "Nothing was written.  Please press OK again.",
                  "Record Not Saved", ui::Icon::Exclamation);
      return fw::Level::Notify;
    }
    int rc = ChildForm::SaveRecord();
    if (rc == fw::Level::Benign && certificate && !WriteCertificate()) rc = fw::Level::Notify;
    if (rc == fw::Level::Benign && exempt && !WriteExemptions()) rc = fw::Level::Notify;
    if (rc == fw::Level::Benign && !db::commit()) {
      ShowRecordWriteError(" Committing PREmpS");
      rc = fw::Level::Notify;
    }
    if (rc != fw::Level::Benign && db::inTransaction()) db::rollback();
    if (rc == fw::Level::Benign) {
      if (certificate) {
        certKept = true;
        certOpened = CertificateOfEntries();
      }
      for (int k = 0; k < static_cast<int>(exemptions.size()); ++k) {
        exemptions[k].kept = exemptFrom[k] != 0;
        exemptions[k].openedFrom = exemptFrom[k];
        exemptions[k].openedReference = rt::trim(exemptReference[k]);
      }
    }
    return rc;
  }

  int Init() override {
    SetWindow(ui::loadWindow(cvnpremp_child_templates(), "P149$QUICKWINDOW"));
    ui::Window& w0 = W();
    for (int r = 0; r < kStateFigureCount; ++r) {
      for (int c = 1; c <= 5; ++c)
        if (w0.feq("?F" + std::to_string(r + 1) + "_" + std::to_string(c)))
          w0.bindUse("?F" + std::to_string(r + 1) + "_" + std::to_string(c), ui::bind(figures[r][c - 1]));
      if (w0.feq("?M" + std::to_string(r + 1))) w0.bindUse("?M" + std::to_string(r + 1), ui::bind(month[r]));
    }
    BindCertificate(w0);
    BindExemptions(w0);
    w0.bindUse("?TableNote", ui::bind(tableNote));
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    stateFeq = w.feq("?PRES:StateID");
    taxListFeq = w.feq("?TaxTableList");
    if (CURRENTYEAR == 0) SetCurrentPayrollYear();
    stateLookup = std::make_unique<fw::LookupFieldClass>();
    stateLookup->Init(*this, {.entry = "?PRES:StateID", .button = "?LookupState", .table = &PRS.file(),
                              .key = "KEYSTATEID", .keyField = "StateID", .picker = kStatePicker});
    years = std::make_unique<fw::BrowseClass>(
        *this, PRPS.file(),
        fw::BrowseDesc{.list = "?YearList", .select = "", .insert = "?YearInsert", .change = "?YearChange", .del = "",
                       .updateProcedure = kStatePriorForm, .fileLoaded = true});
    years->AddSortOrder(&PRPS.KEYEMPLOYEESTATEYEAR);
    years->AddRange("PRPS:EmployeeID", PRES.file().fieldRef("EmployeeID"));
    years->AddRange("PRPS:StateID", PRES.file().fieldRef("StateID"));
    years->AddField("PRPS:EarningsYear");
    years->Init();
    if (PRES.StateID.clip() == "UT") ApplyUtahRule();
    if (Request == fw::ChangeRecord) {
      w.setDisable(stateFeq, true);
      w.setDisable(w.feq("?LookupState"), true);
    }
    if (stateCountryIsCanada()) {
      w.setHide(w.feq("?PRES:TotalExemptAmount"), false);
      w.setHide(w.feq("?PRES:TotalExemptAmount:Prompt"), false);
      w.setHide(taxListFeq, true);
      w.setHide(w.feq("?TaxTable:Prompt"), true);
      w.setText(w.feq("?PRES:StateID:Prompt"), "Province");
      w.setText(w.feq("?AddGroup"), "Additional Taxes");
      w.setText(w.feq("?StateTaxLabel"), "Provincial Tax");
      w.setText(w.feq("?LimitNote"), "Only limits that differ from those in Province Setup");
      CanadaPeriodRows();
      if (w.caption == "View/Modify State Tax Information") w.caption = "View/Modify Province Tax Information";
    }
    AddF2("?PRES:StateID", "?LookupState");
    ReadState();
    LoadTaxTables();
    LoadCertificate();
    LoadExemptions();
    statusFollowed = rt::clip(certStatus);
    FollowStatus(false);
    ShowYear();
    OpenChild("UpdatePREmployeeStateTax", {"?PRES:StateID"},
              "html/PR_Employees.htm#pr_insert_or_change_an_employee_state_tax_record__screen", {years->ListControl});
    return rc;
  }

  // Step by step as the Utah tables are numbered; the employee's table follows the federal one.
  void ApplyUtahRule() {
    const UtahTables t = numberUtahTables();
    const std::uint16_t table = PRES.TaxTable;
    if (table != 0 && (table == t.utSingle || table == t.utMarried)) return;
    if (PRE.TaxTable == t.usSingle && t.utSingle != 0) PRES.TaxTable = t.utSingle;
    else if (PRE.TaxTable == t.usMarried && t.utMarried != 0) PRES.TaxTable = t.utMarried;
  }

  void ReadState() {
    PRS.StateID = PRES.StateID.clip();
    if (PRES.StateID.clip().empty() || !db::get(PRS.KEYSTATEID)) {
      db::clear(PRS);
      PRS.StateID = PRES.StateID.clip();
    }
  }

  // The state's withholding tables in their stored order, each once whatever its editions; the name of
  // the row's table.
  void LoadTaxTables() {
    const std::string state = PRES.StateID.clip();
    if (state != tablesOfState || taxTables.empty()) {
      tablesOfState = state;
      taxTables.clear();
      const PRTAXTBL_Record keep = PRTT.record();
      db::clear(PRTT);
      if (!state.empty() && db::set(PRTT.file()))
        while (db::next(PRTT)) {
          if (PRTT.StateID.clip() != state) continue;
          const std::string name = PRTT.TableName.clip();
          const long day = PRTT.EffectiveDate;
          auto at = std::find_if(taxTables.begin(), taxTables.end(),
                                 [&](const TaxTableRow& t) { return rt::equalNoCase(t.name, name); });
          if (at == taxTables.end()) {
            taxTables.push_back({name, PRTT.TableID, day, {PRTT.TableID}});
            continue;
          }
          at->editions.push_back(PRTT.TableID);
          if (day < at->effective) at->id = PRTT.TableID, at->effective = day, at->name = name;
        }
      PRTT.record() = keep;
      ui::Control& c = W()[taxListFeq];
      c.rows = ui::rowsFrom([this] { return static_cast<long>(taxTables.size()); },
                            [this](long row, int) -> std::string {
                              return row >= 1 && row <= static_cast<long>(taxTables.size())
                                         ? taxTables[static_cast<std::size_t>(row - 1)].name
                                         : std::string();
                            });
    }
    taxTableName.clear();
    ui::Control& c = W()[taxListFeq];
    c.selected = 0;
    for (std::size_t i = 0; i < taxTables.size(); ++i)
      if (taxTables[i].holds(PRES.TaxTable)) {
        taxTableName = taxTables[i].name;
        c.selected = static_cast<long>(i) + 1;
      }
    c.screen = taxTableName;
    W().display(taxListFeq);
  }

  // A province keeps no disability insurance: its rows ("State Disability", "SDI Wages") are left out
  // and the rows under them close up.
  static constexpr int kDisabilityRow = 7, kSDIWagesRow = 8;
  bool disabilityRows = true;
  void CanadaPeriodRows() {
    ui::Window& w = W();
    disabilityRows = false;
    const auto cells = [](int row) {
      std::vector<std::string> uses{"?M" + std::to_string(row)};
      for (int c = 1; c <= 5; ++c) uses.push_back("?F" + std::to_string(row) + "_" + std::to_string(c));
      return uses;
    };
    for (const char* label : {"?DisabilityLabel", "?SDIWagesLabel"}) w.setHide(w.feq(label), true);
    for (int row : {kDisabilityRow, kSDIWagesRow})
      for (const std::string& use : cells(row))
        if (const int f = w.feq(use)) w.setHide(f, true);
    const long gap = w[w.feq("?WCLabel")].y - w[w.feq("?DisabilityLabel")].y;
    for (const char* label : {"?WCLabel", "?AddWCLabel", "?LiabLabel"}) w[w.feq(label)].y -= gap;
    for (int row = kSDIWagesRow + 1; row <= kStateFigureCount; ++row)
      for (const std::string& use : cells(row))
        if (const int f = w.feq(use)) w[f].y -= gap;
  }

  void ShowYear() {
    ui::Window& w = W();
    const bool row = years->Records() > 0 && years->UpdateBuffer();
    const char* cols[] = {"Q1", "Q2", "Q3", "Q4", "YTD"};
    for (int r = 0; r < kStateFigureCount; ++r) {
      const StateFigureRow& f = kStateFigureRows[r];
      for (int c = 0; c < 5; ++c) {
        figures[r][c] = rt::Decimal(0);
        if (!row) continue;
        const std::string name = f.yearOnly ? (c == 4 ? std::string("YTD") + f.stem : std::string())
                                            : std::string(cols[c]) + f.stem + "User";
        if (name.empty()) continue;
        rt::Ref ref = PRPS.file().fieldRef(name);
        if (ref.valid()) figures[r][c] = ref.get().toDecimal();
      }
      month[r] = *f.month ? PRES.file().fieldRef(f.month).get().toDecimal() : rt::Decimal(0);
    }
    const bool current = row && PRPS.EarningsYear == CURRENTYEAR;
    w.setHide(w.feq("?MonthHeading"), !current);
    for (int r = 1; r <= kStateFigureCount; ++r)
      if (const int m = w.feq("?M" + std::to_string(r)))
        w.setHide(m, !current || (!disabilityRows && (r == kDisabilityRow || r == kSDIWagesRow)));
    w.display(0);
  }

  void Reset(bool force) override {
    if (HasWindow() && !InAcceptAll()) {
      ReadState();
      if (taxListFeq) LoadTaxTables();
    }
    ChildForm::Reset(force);
  }

  int TakeSelected() override {
    if (Field() == taxListFeq && PRES.StateID.clip().empty()) {
      Select(stateFeq);
      return fw::Level::Notify;
    }
    return ChildForm::TakeSelected();
  }

  int TakeNewSelection() override {
    if (Field() == taxListFeq) TakeTaxTable();
    if (Field() && Field() == W().feq("?CERT:FilingStatus")) TakeCertificateStatus();
    int rc = ChildForm::TakeNewSelection();
    if (years && Field() == years->ListControl) ShowYear();
    return rc;
  }

  void TakeTaxTable() {
    const long row = W().choice(taxListFeq);
    if (row >= 1 && row <= static_cast<long>(taxTables.size())) {
      PRES.TaxTable = taxTables[static_cast<std::size_t>(row - 1)].id;
      taxTableName = taxTables[static_cast<std::size_t>(row - 1)].name;
    }
    ShowTableNote();
  }

  // Another filing status chosen on the certificate: the row takes its table.
  void TakeCertificateStatus() {
    W().update(W().feq("?CERT:FilingStatus"));
    if (rt::clip(certStatus) == statusFollowed) return;
    statusFollowed = rt::clip(certStatus);
    FollowStatus(true);
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f == taxListFeq) TakeTaxTable();
    if (f && f == W().feq("?CERT:FilingStatus") && !InAcceptAll()) TakeCertificateStatus();
    if (f && f == OkControl && Request != fw::ViewRecord &&
        (MissingTaxTable() || TaxTableWithoutLines() || WithholdingEntryRefused("PRES") || PriorUnempRefused() ||
         CertificateRefused() || ExemptionsRefused()))
      return fw::Level::Notify;
    int rc = ChildForm::TakeAccepted();
    if (rc != fw::Level::Benign) return rc;
    if ((f == stateFeq || f == W().feq("?LookupState")) && !InAcceptAll()) {
      Reset(true);
      DropTableOfAnotherState();
      // Another state typed on a new row: its own form's entries, from that state's certificate.
      if (PRES.StateID.clip() != certState) LoadCertificate();
      if (PRES.StateID.clip() != exemptState) LoadExemptions();
      statusFollowed = rt::clip(certStatus);
      FollowStatus(false);
      ShowYear();
    }
    if (years && (f == years->ListControl || f == years->InsertControl || f == years->ChangeControl)) ShowYear();
    return rc;
  }

  // A table chosen for the state typed before is not one of the new state's: it is dropped, so that
  // the row is never saved with another state's withholding table (the check on OK then asks for one).
  void DropTableOfAnotherState() {
    if (PRES.TaxTable == 0) return;
    for (const TaxTableRow& t : taxTables)
      if (t.holds(PRES.TaxTable)) return;
    PRES.TaxTable = 0;
    taxTableName.clear();
    W()[taxListFeq].selected = 0;
    W()[taxListFeq].screen.clear();
    W().display(taxListFeq);
  }

  // The table the row takes, and why: the state's one table; else the table the certificate's filing
  // status takes on the state's form; else, where the state keeps a table per status, the state's
  // table of the employee's marital status (his federal table's: "Married", "Married Step 2" ...,
  // as the state rows the employee form makes take it, StateTableForMarital). 0 where none fits.
  // Where the table is not found by name, `why` is a short note and `warning` says it whole.
  std::uint16_t StatusTable(std::string& why, std::string* warning = nullptr) const {
    why.clear();
    if (warning) warning->clear();
    const std::string state = PRES.StateID.clip();
    if (state.empty() || stateCountryIsCanada() || taxTables.empty() || tablesOfState != state) return 0;
    if (taxTables.size() == 1) {
      why = (PRS.StateName.clip().empty() ? state : PRS.StateName.clip()) + " withholds by its one table.";
      return taxTables.front().id;
    }
    const suite::pay::StateCertificateForm& form = suite::pay::stateCertificateForm(state);
    if (const std::string named = suite::pay::certificateStatusTable(form, CertificateOfEntries()); !named.empty()) {
      const std::string said = "The " + form.form + "'s " +
                               form.entry(suite::pay::CertificateField::FilingStatus)->caption + " \"" +
                               rt::clip(certStatus) + "\" takes the " ;
      for (const TaxTableRow& t : taxTables)
        if (rt::equalNoCase(t.name, named)) {
          why = said + t.name + " table.";
          return t.id;
        }
      // the checks take the table by that name (a table renamed is not found): say so while it lacks
      why = "No table is named " + named + ", which the " + form.form + " status takes: checks refused.";
      if (warning)
        *warning = said + named + " table, and " + (PRS.StateName.clip().empty() ? state : PRS.StateName.clip()) +
                   " has no table of that name: his checks are refused until one is named so in State Setup.";
      return 0;
    }
    std::string marital;
    const PRTAXTBL_Record keep = PRTT.record();
    db::clear(PRTT);
    PRTT.TableID = PRE.TaxTable;
    if (PRE.TaxTable != 0 && db::get(PRTT.KEYTABLEID) && PRTT.StateID.clip() == "US") marital = PRTT.TableName.clip();
    std::uint16_t table = 0;
    std::string unnamed;
    if (!marital.empty() && StateTableForMarital(state, "Single") != StateTableForMarital(state, "Married")) {
      const StatusTableChoice choice = StateTableOfStatus(state, marital);
      table = choice.table;
      unnamed = StatusTableWarning(state, marital, choice);
    }
    PRTT.record() = keep;
    // the status itself, without the federal Step 2 schedule's suffix
    if (const std::string step2 = " Step 2";
        marital.size() > step2.size() && marital.compare(marital.size() - step2.size(), step2.size(), step2) == 0)
      marital.resize(marital.size() - step2.size());
    for (const TaxTableRow& t : taxTables)
      if (t.id == table) {
        why = unnamed.empty() ? "The marital status (" + marital + ") takes the " + t.name + " table."
                              : "No table is named " + marital + ": " + t.name + " taken. Check it.";
        if (warning) *warning = unnamed;
      }
    return why.empty() ? 0 : table;
  }

  // The row takes the table of the certificate's status (or of the marital status) when it is made and
  // when the status changes; the note under the list says which, while the row has that table.
  // A table not found by name is said whole as the row takes it, or as the status that lacks it is chosen.
  void FollowStatus(bool statusChanged) {
    std::string why, warning;
    const std::uint16_t table = StatusTable(why, &warning);
    const bool made = Request == fw::InsertRecord && PRES.TaxTable == 0;
    bool said = false;
    if (table != 0 && (made || statusChanged) && PRES.TaxTable != table) {
      PRES.TaxTable = table;
      LoadTaxTables();
      said = !warning.empty();
    }
    ShowTableNote();
    if (said || (table == 0 && statusChanged && !warning.empty()))
      ui::Message(warning, "Withholding Table", ui::Icon::Exclamation);
  }
  void ShowTableNote() {
    std::string why;
    const std::uint16_t table = StatusTable(why);
    // a table the certificate's status takes and the state lacks is said whatever the row has
    tableNote = (table != 0 && PRES.TaxTable == table) || table == 0 ? why : std::string();
    W().display(W().feq("?TableNote"));
  }
  std::string statusFollowed;   // the certificate's status the row's table last followed

  // The unemployment wages paid before the program kept his checks are an amount of 0 or more, paid in
  // a year from 1900 to the current payroll year (wages before the program cannot be paid in a year
  // still to come); wages without their year count in no wage base. Refused naming the entry, the
  // focus on it.
  bool PriorUnempRefused() {
    Update();
    const rt::Decimal wages = PRES.PriorUnempWages.value();
    const long year = PRES.PriorUnempYear;
    if (CURRENTYEAR == 0) SetCurrentPayrollYear();
    const long current = CURRENTYEAR ? long(CURRENTYEAR) : long(rt::year(rt::today()));
    constexpr long kFirstYear = 1900;
    std::string text, use = "?PRES:PriorUnempYear";
    if (wages.sign() < 0) {
      text = "The Unemp. Wages Before the Program cannot be less than 0 (" +
             wages.toString(2) + ").|Please enter 0 or more.";
      use = "?PRES:PriorUnempWages";
    } else if (year != 0 && (year < kFirstYear || year > current)) {
      text = "The Year of the Unemp. Wages Before the Program (" + std::to_string(year) + ") " +
             (year > current ? "cannot be after the current payroll year, " + std::to_string(current)
                             : "cannot be before " + std::to_string(kFirstYear)) +
             ".|Please enter the year the wages were paid, from " + std::to_string(kFirstYear) + " to " +
             std::to_string(current) + ".";
    } else if (year == 0 && wages.sign() > 0) {
      text = "The Unemp. Wages Before the Program (" + wages.toString(2) +
             ") need the Year they were paid: without it they count in no wage base.|Please enter the year, from " +
             std::to_string(kFirstYear) + " to " + std::to_string(current) + ".";
    } else {
      return false;
    }
    ui::Message(text, "Invalid Amount", ui::Icon::Exclamation);
    Select(W().feq(use));
    return true;
  }

  // A state that calculates withholding tax needs a table. In Canada the table list is not shown, so
  // there is nothing the clerk could choose and the province saves without one.
  bool MissingTaxTable() {
    Update();
    if (stateCountryIsCanada() || PRES.TaxTable != 0) return false;
    PRS.StateID = PRES.StateID.clip();
    if (!db::get(PRS.KEYSTATEID) || PRS.Tax != 1) return false;
    ui::Message("You must select a tax table from the drop-down list box.", "Required Field Missing",
                ui::Icon::Exclamation);
    Select(taxListFeq);
    return true;
  }

  // A table the state's tax cannot be figured by (no tax lines, nor Utah's formula) is refused where
  // it is chosen: posting would refuse every check of the employee in the state.
  bool TaxTableWithoutLines() {
    if (stateCountryIsCanada() || PRES.TaxTable == 0) return false;
    PRS.StateID = PRES.StateID.clip();
    if (!db::get(PRS.KEYSTATEID) || PRS.Tax != 1) return false;
    const PRTAXTBL_Record keep = PRTT.record();
    db::clear(PRTT);
    PRTT.TableID = PRES.TaxTable;
    const bool refused = db::get(PRTT.KEYTABLEID) && suite::pay::taxTableWithoutBrackets();
    const std::string table = PRTT.TableName.clip();
    const bool utah = PRTT.StateID.clip() == "UT";
    PRTT.record() = keep;
    if (!refused) return false;
    ui::Message("The Tax Table \"" + table + "\" of " + (PRS.StateName.clip().empty() ? PRS.StateID.clip() : PRS.StateName.clip()) + " has " +
                    (utah ? "neither a rate on its Tax Formula tab nor tax lines" : "no tax lines") +
                    ", so no state tax can be figured by it.|Complete the table in State Setup, or choose another "
                    "table from the drop-down list box.",
                "No Tax Lines", ui::Icon::Exclamation);
    Select(taxListFeq);
    return true;
  }
};

}  // namespace
}  // namespace cvnpr

void UpdatePREmployeeStateTax() {
  using namespace cvnpr;
  data::EnsureEmployeeRules();   // a deleted row takes its withholding certificate along
  fw::WindowDesc d;
  d.procedure = "UpdatePREmployeeStateTax";
  d.primary = &PRES.file();
  d.files = {&PRE.file(), &PRTT.file(), &PRPS.file(), &PRS.file(), &PRTI.file(), &PRSC.file(), &PRSP.file(), &PREX.file()};
  d.viewCaption = "View Record";
  // a Canadian company's row is a province's
  const bool canada = stateCountryIsCanada();
  d.insertCaption = canada ? "Adding an Employee Province Tax Record" : "Adding an Employee State Tax Record";
  d.changeCaption = canada ? "Changing an Employee Province Tax Record" : "Changing an Employee State Tax Record";
  d.keepsChildren = true;   // its years' figures go with its OK or Cancel
  d.historyKey = 734;
  d.history = {"?PRES:StateID", "?PRES:AdditionalStateType", "?PRES:AdditionalState", "?PRES:WCWageLimit",
               "?PRES:LBWageLimit", "?PRES:TotalExemptAmount"};
  d.procedures = {{kStatePicker, [] { CallExport("BrowsePRState"); }},
                  {kStatePriorForm, [] { CallExport("UpdatePRPriorS"); }}};
  StateTaxForm form(std::move(d));
  form.Run();
}
