// The United States federal settings (UpdatePRFed), one federal table (UpdatePRFedTax) and the
// federal settings file's comparison window (UpdatePRFedBrowseDownload).
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cvnpr/frame/key_navigation.h"
#include "cvnpr/frame/module.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/setup/bracket_lines.h"
#include "cvnpr/setup/entry_checks.h"
#include "cvnpr/setup/federal_file.h"
#include "cvnpr/setup/setup.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/changes.h"
#include "platform/framework/eip.h"
#include "platform/framework/lookup.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/launch.h"
#include "platform/rt/picture.h"
#include "platform/suite/misc_services.h"
#include "platform/suite/pickers.h"
#include "platform/suite/user_log.h"
#include "platform/ui/dialogs.h"
#include "platform/suite/help.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprset);

namespace cvnpr {
namespace {

constexpr int kFedTaxForm = 1, kFederalSettingsGLPicker = 10;
constexpr long kFederalTableNames = 6;   // the names the federal table form offers

// The logged fields in log order: field, text, kind (0 text, 1 rate, 2 amount).
struct FedLogField {
  const char* field;
  const char* text;
  int kind;
};
const FedLogField kFedLog[] = {
    {"FedTaxID", "Changed Federal Tax ID from ", 0},
    {"FederalTax", "Changed Federal Tax Withholding Account from ", 0},
    {"EXEMPTIONAMT", "Changed Federal Personal Exemption Amount from ", 2},
    {"SSDeduct", "Changed Social Security Withheld Account from ", 0},
    {"SSAccrual", "Changed Social Security Accrued Account from ", 0},
    {"SSRATE2", "Changed Social Security Withholding Rate (Employee) from ", 1},
    {"SSRATE", "Changed Social Security Accrual Rate (Employer) from ", 1},
    {"SSLIMIT", "Changed Social Security Wage Limit from ", 2},
    {"MCDeduct", "Changed Medicare Deducted Account from ", 0},
    {"MCAccrual", "Changed Medicare Accrued Account from ", 0},
    {"MCRATE", "Changed Medicare Rate from ", 1},
    {"MCLIMIT", "Changed Medicare Wage Limit from ", 2},
    {"T2Deduct", "Changed Tier II Deducted Account from ", 0},
    {"T2EMPLERATE", "Changed Tier II Deduction Rate from ", 1},
    {"T2EMPLELIMIT", "Changed Tier II Deduction Wage Limit from ", 2},
    {"T2Accrual", "Changed Tier II Accrual Account from ", 0},
    {"T2EMPLRRATE", "Changed Tier II Accrual Rate from ", 1},
    {"T2EMPLRLIMIT", "Changed Tier II Accrual Wage Limit from ", 2},
    {"FedUnempAcct", "Changed Unemployment Account from ", 0},
    {"FEDUNEMPRATE", "Changed Unemployment Rate from ", 1},
    {"FEDUNEMPLIMIT", "Changed Unemployment Wage Limit from ", 2},
    {"ROUNDFEDERALTAX", "", 3},
    {"SINGLESTDDEDUCTION", "Changed Single Standard Deduction from ", 2},
    {"MARRIEDSTDDEDUCTION", "Changed Married Standard Deduction from ", 2},
    {"NONRESIDENTALIENAMOUNT", "Changed Nonresident Alien Adjustment from ", 2},
};

std::string fedLogValue(const FedLogField& f) {
  rt::Value v = SYS.file().fieldRef(f.field).get();
  switch (f.kind) {
    case 0: return rt::clip(v.toString());
    case 2: return v.toDecimal().round(0).toString();
    default: return v.toDecimal().toString();
  }
}

// The account entries with their lookup buttons.
const char* const kFedAccounts[][2] = {
    {"?SYS:FederalTax", "?LookupFederalTax"}, {"?SYS:SSDeduct", "?LookupSSDeduct"},
    {"?SYS:SSAccrual", "?LookupSSAccrual"},   {"?SYS:MCDeduct", "?LookupMCDeduct"},
    {"?SYS:MCAccrual", "?LookupMCAccrual"},   {"?SYS:T2Deduct", "?LookupT2Deduct"},
    {"?SYS:T2Accrual", "?LookupT2Accrual"},   {"?SYS:FedUnempAcct", "?LookupFedUnempAcct"},
};

// The figures the form shows in the company record's entries but keeps, for posting and the returns,
// in a payroll year's row (PRFEDYEAR): the rates and wage limits of Social Security, Medicare and
// federal unemployment and the withholding worksheet's amounts. The unemployment entry is the rate
// paid: the year's gross rate less its normal credit.
void fedSettingsFromYear() {
  SYS.SSRATE = PRFY.SSRate.value();
  SYS.SSRATE2 = PRFY.SSRate2.value();
  SYS.SSLIMIT = PRFY.SSLimit.value();
  SYS.MCRATE = PRFY.MCRate.value();
  SYS.MCLIMIT = PRFY.MCLimit.value();
  SYS.MCADDITIONALRATE = PRFY.MCAdditionalRate.value();
  SYS.MCADDITIONALTHRESHOLD = static_cast<std::uint32_t>(PRFY.MCAdditionalThreshold);
  SYS.FEDUNEMPRATE = PRFY.FedUnempRate.value() - PRFY.FedUnempCredit.value();
  SYS.FEDUNEMPLIMIT = PRFY.FedUnempLimit.value();
  SYS.EXEMPTIONAMT = PRFY.AllowanceAmount.value();
  SYS.NONRESIDENTALIENAMOUNT = PRFY.NonresidentAlien.value();
}
// The federal ("US") tables the company keeps; the PRTT buffer is left as it was.
// The kinds of federal table the company keeps: the names of its "US" tables, each once whatever its
// editions.
long fedSettingsTableCount() {
  const PRTAXTBL_Record keep = PRTT.record();
  std::set<std::string> names;
  db::clear(PRTT.file());
  PRTT.StateID = "US";
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
    while (db::next(PRTT.file()) && PRTT.StateID.clip() == "US") names.insert(rt::upper(PRTT.TableName.clip()));
  PRTT.record() = keep;
  return static_cast<long>(names.size());
}

void fedSettingsToYear() {
  PRFY.SSRate = SYS.SSRATE.value();
  PRFY.SSRate2 = SYS.SSRATE2.value();
  PRFY.SSLimit = SYS.SSLIMIT.value();
  PRFY.MCRate = SYS.MCRATE.value();
  PRFY.MCLimit = SYS.MCLIMIT.value();
  PRFY.MCAdditionalRate = SYS.MCADDITIONALRATE.value();
  PRFY.MCAdditionalThreshold = static_cast<std::uint32_t>(SYS.MCADDITIONALTHRESHOLD);
  PRFY.FedUnempRate = SYS.FEDUNEMPRATE.value() + PRFY.FedUnempCredit.value();
  PRFY.FedUnempLimit = SYS.FEDUNEMPLIMIT.value();
  PRFY.AllowanceAmount = SYS.EXEMPTIONAMT.value();
  PRFY.NonresidentAlien = SYS.NONRESIDENTALIENAMOUNT.value();
}

class FederalForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  suite::HelpObject helpTopic;   // F1 (and the Help button) opens the window's topic
  RangeGuard range;
  fw::BrowseClass tables{*this, PRTT.file(), {.updateProcedure = kFedTaxForm, .stripe = true}};
  fw::LookupFields lookups;
  std::vector<std::string> kept;            // the logged values at opening
  bool updateAvailable = false;
  long effectiveDate = 0;                   // the export's effective date (chosen in the calendar)
  std::vector<FederalLines> pendingLines;   // lines of an applied update (each edition's), written with the record
  bool linesPending = false;
  int autoFeq = 0, trainingFeq = 0, helpFeq = 0, railroadFeq = 0;
  // The payroll year whose figures the rate entries edit (today's year at opening; the clerk changes
  // it in the year entry), when the company keeps its figures by year; `yearRow` is that year's row
  // as read (or to be added).
  long figuresYear = 0;
  bool byYear = false, yearKept = false;
  PRFEDYEAR_Record yearRow{};
  // The year entry, and the rows of years edited before the clerk moved to another year (written by OK
  // with the shown year's).
  long yearEntry = 0;
  int yearEntryFeq = 0;
  struct EditedYear {
    PRFEDYEAR_Record row, read;   // as edited; as read (or started)
    bool kept;
    long copiedFrom;
  };
  PRFEDYEAR_Record yearRead{};
  long copiedFrom = 0;
  std::map<long, EditedYear> editedYears;

  int Init() override {
    (void)cvnprset_templates();
    Errors = &cvnpr::Errors();
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    if (!W().help.empty()) helpTopic.Init(*this, W().help);
    range.Init({&SYS.file()});
    ui::Window& w = W();
    autoFeq = w.feq("?AutoUpdate");
    trainingFeq = w.feq("?Training");
    helpFeq = w.feq("?Help");
    railroadFeq = w.feq("?SYS:PAYROLLTYPE");
    yearEntryFeq = w.feq("?FiguresYear");
    w.bindUse("?FiguresYear", ui::bind(yearEntry));
    for (const auto& a : kFedAccounts) {
      lookups.Add(*this, {.entry = a[0], .button = a[1], .table = &GLM.file(), .key = "KEYACCOUNT",
                          .keyField = "Account", .picker = kFederalSettingsGLPicker});
    }
    tables.AddSortOrder(&PRTT.KEYSTATEID);
    tables.SetFilter("(PRTT:StateID='US')");
    tables.AddField("PRTT:TableName");
    tables.AddField("PRTT:EffectiveDate");
    tables.AddField("PRTT:TableID");
    tables.Init();

    LoadYearFigures();
    // Repairs of old data, kept in the form's record and stored only by OK (not logged).
    const rt::Decimal limit = SYS.SSLIMIT.value();
    if (limit > rt::Decimal(0) && limit < rt::Decimal(50000)) SYS.SSLIMIT = limit + rt::Decimal(100000);
    const long today = rt::today();
    if (today > rt::date(6, 30, 2011) && today < rt::date(12, 31, 2011) &&
        SYS.FEDUNEMPRATE.value() != rt::Decimal::fromDouble(0.6, 3))
      SYS.FEDUNEMPRATE = 0.6;
    RailroadLabels();
    Check(nullptr);
    for (const FedLogField& f : kFedLog) kept.push_back(fedLogValue(f));
    w.display(0);
    frame.Open(*this, {OkControl});
    return rc;
  }

  // Posting and the returns take a year's rates and limits from its PRFEDYEAR row: the entries show
  // and edit the row of the year in the year entry (today's at opening). A company that keeps no year
  // posts with the company record's, which the entries then are (the year entry is hidden).
  void LoadYearFigures() {
    db::clear(PRFY.file());
    byYear = db::set(PRFY.KEYYEAR) && db::next(PRFY.file());
    W().setHide(yearEntryFeq, !byYear);
    W().setHide(W().feq("?FiguresYear:Prompt"), !byYear);
    if (!byYear) {
      W().setText(W().feq("?RatesYear"), "Rates, wage limits and withholding amounts of the company record (no "
                                         "payroll year's figures are kept)");
      return;
    }
    ShowYear(rt::year(rt::today()));
  }

  // The last row before `year`, if any: as edited on this form, else as kept.
  bool EarlierRow(long year, PRFEDYEAR_Record& out) {
    long foundYear = 0;
    db::clear(PRFY.file());
    if (db::set(PRFY.KEYYEAR))
      while (db::next(PRFY.file()) && static_cast<long>(PRFY.Year) < year) {
        out = PRFY.record();
        foundYear = static_cast<long>(PRFY.Year);
      }
    for (const auto& [edited, row] : editedYears)
      if (edited < year && edited >= foundYear) out = row.row, foundYear = edited;
    return foundYear != 0;
  }

  // Puts `year`'s figures in the entries: the row as edited on this form, else as kept, else a new row
  // starting from the last earlier year's (or, with none, from the company record's), added by OK.
  void ShowYear(long year) {
    figuresYear = yearEntry = year;
    copiedFrom = 0;
    if (auto it = editedYears.find(year); it != editedYears.end()) {
      PRFY.record() = it->second.row;
      yearKept = it->second.kept;
      copiedFrom = it->second.copiedFrom;
      yearRead = it->second.read;
      fedSettingsFromYear();
      editedYears.erase(it);
    } else {
      db::clear(PRFY.file());
      PRFY.Year = static_cast<std::uint16_t>(year);
      yearKept = db::get(PRFY.KEYYEAR);
      PRFEDYEAR_Record earlier{};
      if (yearKept) {
        fedSettingsFromYear();
      } else if (EarlierRow(year, earlier)) {
        copiedFrom = static_cast<long>(earlier.Year);
        PRFY.record() = earlier;
        PRFY.Year = static_cast<std::uint16_t>(year);
        fedSettingsFromYear();
      } else {
        db::clear(PRFY.file());
        PRFY.Year = static_cast<std::uint16_t>(year);
        fedSettingsToYear();
      }
      yearRead = PRFY.record();
    }
    yearRow = PRFY.record();
    std::string shown = "Rates, wage limits and withholding amounts of " + std::to_string(year);
    if (!yearKept)
      shown += copiedFrom ? " (new: copied from " + std::to_string(copiedFrom) + ", added by OK)"
                          : " (new: added by OK)";
    W().setText(W().feq("?RatesYear"), shown);
  }

  // The clerk chose another year: the shown year's entries are kept for OK and the chosen year shown
  // (false: the same year).
  bool YearChosen() {
    Update();
    const long year = yearEntry;
    if (year == figuresYear) return false;
    if (year < 1990 || year > 2999) {
      ui::Message("Type a payroll year from 1990 to 2999.", "Federal Tax Setup", ui::Icon::Exclamation);
      yearEntry = figuresYear;
      W().display(yearEntryFeq);
      Select(yearEntryFeq);
      return true;
    }
    PRFY.record() = yearRow;
    fedSettingsToYear();
    editedYears[figuresYear] = {PRFY.record(), yearRead, yearKept, copiedFrom};
    ShowYear(year);
    W().display(0);
    return true;
  }

  void RailroadLabels() {
    ui::Window& w = W();
    const bool rr = SYS.PayrollType == 1;
    w.setHide(w.feq("?Tier2Group"), !rr);
    w.setText(w.feq("?SSGroup"), rr ? "Tier I" : "Social Security");
    w.setText(w.feq("?SSDeductPrompt"), rr ? "Tier I Deducted" : "Social Security Withheld");
    w.setText(w.feq("?SSAccrualPrompt"), rr ? "Tier I Accrued" : "Social Security Accrued");
    w.setText(w.feq("?SSRatePrompt"), rr ? "Tier I Rate" : "Accrual Rate (Employer)");
    w.setText(w.feq("?UnempGroup"), rr ? "Railroad Unemployment (RUIA)" : "Unemployment");
    w.setText(w.feq("?UnempLimitPrompt"), rr ? "Monthly Wage Limit" : "Wage Limit");
    const int marker = w.feq("?LayoutMarker");
    w[marker].y = rr ? 350 : 282;
    for (const char* b : {"?Training", "?OK", "?Cancel", "?Help"}) w[w.feq(b)].y = w[marker].y - 20;
    w.height = w[marker].y;
    w.display(0);
  }

  // Answers FetchFederalTaxFile's answer (0: the file was taken and the list built from it).
  int Check(std::string* reason) {
    int fetched = 1;
    updateAvailable = CheckFederalTaxUpdate(reason, &fetched);
    SetUpdateCaption();
    return fetched;
  }
  void SetUpdateCaption() {
    W().setText(autoFeq, updateAvailable ? "Tax Table Update Available!  Click Here to Update..." : "Automatic Update");
  }

  // The file is fetched again at each press: the list shown is the one built from the file the server
  // holds now, never one left from an earlier fetch (of this opening, another window or another company).
  void Apply() {
    std::string reason;
    const int fetched = Check(&reason);
    if (fetched == 3) {
      ui::Message(reason + "|The file was refused: your federal tax settings have not been changed.", "Update Refused",
                  ui::Icon::Exclamation);
      return;
    }
    if (fetched == 2) {
      ui::Message(reason + "|Your federal tax settings have not been changed.", "Update Not Available",
                  ui::Icon::Exclamation);
      return;
    }
    if (fetched != 0 || FederalTaxQueue.records() == 0) {
      ui::Message("Attempts to download " + GNAME.clip() +
                      " Update |information from the internet have failed.  Either |you do not currently have an "
                      "open connection to the |internet or some other problem has occurred.",
                  "Connection Failed", ui::Icon::Exclamation);
      return;
    }
    MOD.PROCEED = 0;
    Update();
    UpdatePRFedBrowseDownload();
    if (MOD.PROCEED == 1) {
      pendingLines = ApplyFederalTaxQueue();
      linesPending = true;
      W().display(0);
      ui::Message("Federal Tax Calculation values have now been updated.", "Process Complete", ui::Icon::Information);
      updateAvailable = false;
      FederalTaxQueue.free();
    }
    SetUpdateCaption();
  }

  void Export() {
    if (ui::Message("Export Federal Tax Values?", "Confirm", ui::Icon::Question, "&Yes|&No") != 1) return;
    Update();
    if (long d = ui::SelectDate(effectiveDate, "Tax Table Effective Date")) effectiveDate = d;
    const std::string file = ExportFederalTaxValues(effectiveDate, linesPending ? &pendingLines : nullptr);
    if (file.empty()) {
      ui::Message(rt::error() + "|The federal tax values could not be written.", "Export Failed", ui::Icon::Exclamation);
      return;
    }
    rt::openDocument(file);
  }

  int TakeEvent() override {
    if (TakeEditPopup(*this)) return fw::Level::Notify;
    if (Event() == ui::Event::AlertKey) {
      const int key = KeyCode();
      if (key == ui::Key::Ctrl + ui::Key::Alt + ui::Key::Letter('T')) {
        Export();
        return fw::Level::Notify;
      }
      if (key == ui::Key::Insert && tables.InsertControl) {
        Press(tables.InsertControl);
        return fw::Level::Notify;
      }
      if (key == ui::Key::F10 && OkControl) {
        Press(OkControl);
        return fw::Level::Notify;
      }
      if (key == ui::Key::F2 && lookups.PressButtonOf(*this, Field())) return fw::Level::Notify;
    }
    return FramedWindow::TakeEvent();
  }

  int TakeSelected() override {
    range.TakeSelected(W(), Field());
    return FramedWindow::TakeSelected();
  }

  int TakeAccepted() override {
    if (range.Refused(*this)) return fw::Level::Notify;
    const int f = Field();
    if (f == tables.InsertControl && f) {
      // A table for each filing status of Form W-4, with and without its Step 2 box checked.
      if (fedSettingsTableCount() >= kFederalTableNames) {
        ui::Message("A federal table of each kind (Single, Married, Head of Household, and each with Step 2 "
                    "checked)|is set up already.",
                    "Cannot Add Tax Table", ui::Icon::Information);
        return fw::Level::Notify;
      }
    } else if (f == railroadFeq && f && !InAcceptAll()) {
      int rc = WindowManager::TakeAccepted();
      RailroadLabels();
      return rc;
    } else if (f == yearEntryFeq && f) {
      // A year typed and OK pressed at once: the OK stops on the chosen year's figures, shown first.
      const bool okPass = InAcceptAll();
      if (YearChosen() && okPass) Select(yearEntryFeq);
      if (!okPass) return fw::Level::Notify;
    } else if (f == autoFeq && f) {
      Apply();
      return fw::Level::Notify;
    } else if (f == trainingFeq && f) {
      PLAYTRAINING("SUTax");
      PressKeyInto(W(), ui::Key::Tab);
      return fw::Level::Notify;
    } else if (f == helpFeq && f) {
      W().pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    const bool ok = f == OkControl && f;
    int rc = WindowManager::TakeAccepted();
    if (ok && Response == fw::RequestCompleted) AfterSave();
    return rc;
  }

  // The shown year's row, its figures from the entries, and the rows of the other years edited on the
  // form: each added or put as it was read. `failedYear` names the row that could not be written.
  // A year only looked at is not written (another clerk's change to it stays).
  static bool fedSettingsWriteRow(long year, const PRFEDYEAR_Record& row, bool kept) {
    if (kept) {
      db::clear(PRFY.file());
      PRFY.Year = static_cast<std::uint16_t>(year);
      if (!db::get(PRFY.KEYYEAR)) return false;
      PRFY.record() = row;
      return db::put(PRFY.file());
    }
    PRFY.record() = row;
    return db::add(PRFY.file());
  }
  bool WriteYearRow(long& failedYear) {
    for (const auto& [year, edited] : editedYears) {
      if (edited.kept && std::memcmp(&edited.row, &edited.read, sizeof edited.row) == 0) continue;
      failedYear = year;
      if (!fedSettingsWriteRow(year, edited.row, edited.kept)) return false;
    }
    failedYear = figuresYear;
    PRFY.record() = yearRow;
    fedSettingsToYear();
    const PRFEDYEAR_Record row = PRFY.record();
    return fedSettingsWriteRow(figuresYear, row, yearKept);
  }

  // The company record, the year's row and an applied update's lines are stored together, or none.
  int SaveRecord() override {
    GLO.PAYROLLTYPE = SYS.PayrollType;
    if (!linesPending && !byYear) return WindowManager::SaveRecord();
    const char* const what = linesPending ? "Saving the federal settings with their tax table lines"
                                          : "Saving the federal settings with the year's figures";
    std::vector<db::File*> files = {&SYS.file()};
    if (byYear) files.push_back(&PRFY.file());
    // an edition the update no longer carries moves its employees to the first edition's table
    const db::OpenTables employees({&PRE.file()});
    if (linesPending) files.insert(files.end(), {&PRTT.file(), &PRTI.file(), &PRE.file()});
    if (!fw::BeginChanges(files, 5, what)) return fw::Level::Notify;
    long failedYear = figuresYear;
    if (byYear && !WriteYearRow(failedYear)) {
      const std::string why = rt::error();
      db::rollback();
      ui::Message(why + " Saving PRFedYear " + std::to_string(failedYear), "Federal Tax Setup", ui::Icon::Exclamation);
      return fw::Level::Notify;
    }
    bool linesWritten = true;
    if (linesPending) {
      for (const FederalLines& edition : pendingLines) linesWritten = WriteFederalLines(edition) && linesWritten;
      linesWritten = linesWritten && RemoveFederalEditions(pendingLines);
    }
    if (!linesWritten) {
      const std::string why = rt::error();
      db::rollback();
      ui::Message(why + " Saving PRTaxItm", "Federal Tax Setup", ui::Icon::Exclamation);
      return fw::Level::Notify;
    }
    const int rc = WindowManager::SaveRecord();
    if (rc != fw::Level::Benign) {
      db::rollback();
      return rc;
    }
    if (!fw::CommitChanges(what)) return fw::Level::Notify;
    linesPending = false;
    if (byYear) yearKept = true, yearRow = yearRead = PRFY.record(), copiedFrom = 0, editedYears.clear();
    return rc;
  }

  void AfterSave() {
    if (!suite::UserLogOn()) return;
    for (std::size_t i = 0; i < std::size(kFedLog); ++i) {
      const FedLogField& f = kFedLog[i];
      const std::string now = fedLogValue(f);
      if (now == kept[i]) continue;
      if (f.kind == 3)
        suite::WriteUserLog(kFederalLogArea, now == "1" ? "Turned on 'Round Federal Tax to the Nearest Dollar'"
                                                        : "Turned off 'Round Federal Tax to the Nearest Dollar'");
      else
        suite::WriteUserLog(kFederalLogArea, f.text + kept[i] + " to " + now);
    }
  }
};

}  // namespace
}  // namespace cvnpr

fw::RelationManager* cvnpr::OpenFederalSettingsRecord() {
  fw::RelationManager& sys = fw::relate(SYS.file());
  if (sys.Open() != fw::Level::Benign) {
    GLOBALRESPONSE = fw::RequestCancelled;
    return nullptr;
  }
  db::clear(SYS);
  if (!db::set(SYS.file()) || !db::next(SYS)) {
    // a new company has no company record until Company Information makes it
    if (rt::errorCode() == rt::err::RecordNotAvailable && db::records(SYS.file()) == 0)
      ui::Message("This company has no company record yet.|Choose Forms, Company Information, fill it in and press OK; "
                  "the federal setup then opens on it.",
                  "Federal Tax Setup", ui::Icon::Exclamation);
    else
      ui::Message(rt::error() + " Getting Next Systems", "Federal Tax Setup", ui::Icon::Exclamation);
    sys.Close();
    GLOBALRESPONSE = fw::RequestCancelled;
    return nullptr;
  }
  return &sys;
}

void UpdatePRFed() {
  using namespace cvnpr;
  data::EnsureSetupRules();
  fw::RelationManager* const sys = OpenFederalSettingsRecord();
  if (!sys) return;
  fw::WindowDesc d;
  d.procedure = "UpdatePRFed";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "FEDERAL$WINDOW";
  d.primary = &SYS.file();
  d.files = {&PRTT.file(), &PRTI.file(), &GLM.file(), &USL.file(), &PRFY.file()};
  d.changeCaption = "Federal Tax Setup";
  d.keepsChildren = true;   // its tables and their lines go with its OK or Cancel
  d.procedures[kFedTaxForm] = UpdatePRFedTax;
  d.procedures[kFederalSettingsGLPicker] = BROWSEGLMASTER;
  GLOBALREQUEST = fw::ChangeRecord;
  {
    FederalForm wm(std::move(d));
    wm.Run();
  }
  sys->Close();
}

// ---- one federal table ----------------------------------------------------------------------------------

namespace cvnpr {
namespace {

class FederalTableForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  suite::HelpObject helpTopic;   // F1 (and the Help button) opens the window's topic
  fw::BrowseClass lines{*this, PRTI.file(), {.stripe = true}};
  BracketEditor eip;
  std::uint16_t tableID = 0;

  void PrimeFields() override { PRTT.StateID = "US"; }

  // A table still numbered 0 has no lines of its own (0 is the localities' number): only its row goes.
  int PrimeUpdate() override {
    if (Request != fw::DeleteRecord || PRTT.TableID != 0) return FramedWindow::PrimeUpdate();
    Response = DeleteUnnumberedTable("Federal Tax Setup");
    return fw::Level::Fatal;   // nothing left to do: the window does not open
  }

  // A new table that was not saved takes the lines typed for it along.

  int Init() override {
    (void)cvnprset_templates();
    Errors = &cvnpr::Errors();
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    if (!W().help.empty()) helpTopic.Init(*this, W().help);
    ui::Window& w = W();
    tableID = PRTT.TableID;
    if (Request == fw::ChangeRecord) {
      w.setDisable(w.feq("?PRTT:TableName"), true);
      w.setDisable(w.feq("?PRTT:TableName:Prompt"), true);
    }
    lines.AddSortOrder(&PRTI.KEYTABLEID);
    lines.AddRange("PRTI:TableID", rt::Ref::of(tableID));
    lines.AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRTI:Minimum"));
    lines.AddField("PRTI:Minimum");
    lines.AddField("PRTI:Rate");
    lines.AddField("PRTI:RecordID");
    lines.Init();
    SetBracketActions(eip, false);
    eip.AddEditor(1, std::make_unique<fw::EditEntryClass>());
    eip.AddEditor(2, std::make_unique<fw::EditEntryClass>());
    eip.Init(*this, lines);
    std::vector<int> keep = eip.EditorControls();
    keep.push_back(OkControl);
    frame.Open(*this, {});
    for (int c : keep) frame.nav.KeepKeys(c);
    return rc;
  }

  int TakeEvent() override {
    if (TakeEditPopup(*this)) return fw::Level::Notify;
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F10 && OkControl && !eip.Active()) {
      Press(OkControl);
      return fw::Level::Notify;
    }
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::Insert && lines.InsertControl && !eip.Active()) {
      Press(lines.InsertControl);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeEvent();
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f == lines.InsertControl && f) DECIMALVARIABLE = 0;
    if (f && f == W().feq("?Help")) {
      W().pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    if (f == OkControl && f && PRTT.TableName.clip().empty()) {
      ui::Message("Please select a table name.", "No Table Name Selected", ui::Icon::Information);
      Select(W().feq("?PRTT:TableName"));
      return fw::Level::Notify;
    }
    if (f == OkControl && f && PRTT.StDedAmt.value().sign() < 0) {
      ui::Message("The Standard Deduction cannot be negative.", "Invalid Amount", ui::Icon::Exclamation);
      Select(W().feq("?PRTT:StDedAmt"));
      return fw::Level::Notify;
    }
    if (f == OkControl && f && (Request == fw::InsertRecord || Request == fw::ChangeRecord)) {
      Update();
      if (RefusedTakenEdition(*this, W().feq("?PRTT:EffectiveDate"))) return fw::Level::Notify;
    }
    return WindowManager::TakeAccepted();
  }
};

}  // namespace
}  // namespace cvnpr

void UpdatePRFedTax() {
  using namespace cvnpr;
  data::EnsureSetupRules();
  fw::WindowDesc d;
  d.procedure = "UpdatePRFedTax";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "FEDTAX$WINDOW";
  d.primary = &PRTT.file();
  d.files = {&PRTI.file()};
  d.insertCaption = "Adding a Federal Tax Table";
  d.changeCaption = "Changing a Federal Tax Table";
  d.keepsChildren = true;   // its lines go with its OK or Cancel
  FederalTableForm wm(std::move(d));
  wm.Run();
}

// ---- the comparison window ------------------------------------------------------------------------------

void UpdatePRFedBrowseDownload() {
  using namespace cvnpr;
  (void)cvnprset_templates();
  fw::WindowDesc d;
  d.procedure = "UpdatePRFedBrowseDownload";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "FEDDOWNLOAD$WINDOW";
  d.ok.clear();
  struct Comparison : FramedWindow {
    using FramedWindow::FramedWindow;
    suite::HelpObject helpTopic;   // F1 (and the Help button) opens the window's topic
    long effective = 0;
    std::string intro;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      if (!W().help.empty()) helpTopic.Init(*this, W().help);
      ui::Window& w = W();
      ShowNote(w, "?Intro", intro,
                "The list box shows Federal Tax calculation values. The values in the left hand column are the "
                "values stored in your data files. The values on the right are the current updated values.");
      effective = MOD.TABLEEFFECTIVEDATE;
      w.bindUse("?EffectiveDate", ui::bind(effective));
      // Each column: its text, then the four colours.
      w[w.feq("?List")].rows = ui::rowsFrom(
          [] { return FederalTaxQueue.records(); },
          [](long row, int field) -> std::string {
            if (row < 1 || row > FederalTaxQueue.records()) return {};
            const FederalTaxRow& r = std::as_const(FederalTaxQueue).row(row);
            const long* colours[3][4] = {
                {&r.FTQDESCRIPTIONFC, &r.FTQDESCRIPTIONBC, &r.FTQDESCRIPTIONSFC, &r.FTQDESCRIPTIONSBC},
                {&r.FTQCURRENTFC, &r.FTQCURRENTBC, &r.FTQCURRENTSFC, &r.FTQCURRENTSBC},
                {&r.FTQUPDATEDFC, &r.FTQUPDATEDBC, &r.FTQUPDATEDSFC, &r.FTQUPDATEDSBC}};
            const int column = (field - 1) / 5, part = (field - 1) % 5;
            if (column > 2) return {};
            if (part > 0) return std::to_string(*colours[column][part - 1]);
            return column == 0 ? r.FTQDESCRIPTION.clip() : column == 1 ? r.FTQCURRENT.clip() : r.FTQUPDATED.clip();
          });
      w.display(0);
      frame.Open(*this, {w.feq("?Proceed")});
      return rc;
    }
    int TakeAccepted() override {
      if (Field() == W().feq("?Proceed") && Field()) {
        const long today = rt::today();
        if (effective > today) {
          const std::string date = rt::clip(rt::format(static_cast<long long>(effective), "@d4"));
          if (ui::Message("The updated tax tables will not be effective until " +
                              date.substr(date.find_first_not_of(' ')) +
                              ".|Are you sure you want to update your tax tables at this time?",
                          "Updated Tables Not Yet Effective", ui::Icon::Question, "&Yes|&No") != 1)
            return fw::Level::Notify;
        }
        MOD.PROCEED = 1;
        SetResponse(fw::RequestCompleted);
        return fw::Level::Notify;
      }
      if (Field() == CancelControl && Field()) {
        SetResponse(fw::RequestCancelled);
        return fw::Level::Notify;
      }
      return WindowManager::TakeAccepted();
    }
  };
  Comparison wm(std::move(d));
  wm.Run();
}
