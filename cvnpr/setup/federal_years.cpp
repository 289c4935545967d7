// The federal rates and wage bases of each payroll year (PRFEDYEAR): the list BrowsePRFedYear and one
// year's form UpdatePRFedYear. Posting, the quarter-end reports and the returns take a year's figures
// from its row only, so a new year is entered here before its first check.
#include <array>
#include <optional>
#include <string>

#include "cvnpr/frame/module.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/setup/code_lists.h"
#include "cvnpr/setup/entry_checks.h"
#include "cvnpr/setup/setup.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/suite/user_log.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprset);

namespace cvnpr {
namespace {

// The figures of a year row, in the form's order: entry, name in messages and in the audit text,
// whether it is a rate (percent) or an amount, and whether an amount is one of the withholding
// worksheet's (else a wage base).
struct FedYearFigure {
  const char* use;
  const char* name;
  bool rate;
  bool withholding = false;
};
constexpr std::array<FedYearFigure, 13> kFedYearFigures = {{
    {"?PRFY:SSRate", "Social Security Employer Rate", true},
    {"?PRFY:SSRate2", "Social Security Employee Rate", true},
    {"?PRFY:SSLimit", "Social Security Wage Base", false},
    {"?PRFY:MCRate", "Medicare Rate", true},
    {"?PRFY:MCLimit", "Medicare Wage Base", false},
    {"?PRFY:MCAdditionalRate", "Additional Medicare Rate", true},
    {"?PRFY:MCAdditionalThreshold", "Additional Medicare Wage Threshold", false},
    {"?PRFY:FedUnempRate", "Federal Unemployment Gross Rate", true},
    {"?PRFY:FedUnempCredit", "Federal Unemployment Normal Credit", true},
    {"?PRFY:FedUnempLimit", "Federal Unemployment Wage Base", false},
    {"?PRFY:AllowanceAmount", "Withholding Allowance", false, true},
    {"?PRFY:NonresidentAlien", "Nonresident Alien Adjustment", false, true},
    {"?PRFY:NonresidentAlienOldW4", "Nonresident Alien Adjustment (Form W-4 of 2019 or Earlier)", false, true},
}};

rt::Decimal fedYearValue(const FedYearFigure& f) { return PRFY.file().fieldRef(f.use + 6).get().toDecimal(); }

constexpr int kFirstFedYear = 1900, kLastFedYear = 9999;

// Whether the company keeps a row of the year in PRFY; the buffer is left as it was. (The form read the
// last year to propose the next, so db::duplicate would take the add for a put of that row.)
bool fedYearKept() {
  const PRFEDYEAR_Record row = PRFY.record();
  const bool kept = db::get(PRFY.KEYYEAR);
  PRFY.record() = row;
  return kept;
}

// Why the row in PRFY cannot be stored: the entry to go back to, the caption and the text; none when
// it can. A new row's year must not be there yet.
struct FedYearRefusal {
  const char* use;
  std::string caption, text;
};
std::optional<FedYearRefusal> fedYearRefusal(bool inserting) {
  const int year = PRFY.Year;
  if (year < kFirstFedYear || year > kLastFedYear)
    return FedYearRefusal{"?PRFY:Year", "Invalid Year",
                          "Please enter the payroll year of these figures, from " + std::to_string(kFirstFedYear) +
                              " to " + std::to_string(kLastFedYear) + "."};
  if (inserting && fedYearKept())
    return FedYearRefusal{"?PRFY:Year", "Year Already Set Up",
                          "The federal rates and wage bases of " + std::to_string(year) +
                              " are already set up.|Change that year's row in the list instead."};
  for (const FedYearFigure& f : kFedYearFigures) {
    const rt::Decimal v = fedYearValue(f);
    if (v < rt::Decimal(0))
      return FedYearRefusal{f.use, f.rate ? "Invalid Rate" : f.withholding ? "Invalid Amount" : "Invalid Wage Base",
                            std::string("The ") + f.name + " cannot be negative."};
    if (f.rate && v > rt::Decimal(100))
      return FedYearRefusal{f.use, "Invalid Rate", std::string("The ") + f.name + " cannot be more than 100 percent."};
  }
  // The rate paid is the gross rate less the credit: a credit above the gross rate would pay less than nothing.
  if (PRFY.FedUnempCredit.value() > PRFY.FedUnempRate.value())
    return FedYearRefusal{"?PRFY:FedUnempCredit", "Invalid Rate",
                          "The Federal Unemployment Normal Credit (" + PRFY.FedUnempCredit.value().toString() +
                              " percent) cannot be more than its Gross Rate (" + PRFY.FedUnempRate.value().toString() +
                              " percent)."};
  return std::nullopt;
}

// A new year's row: the year after the last one the company keeps, with that year's figures, for the
// clerk to change what the new year changes. Without any year: the current year, with the federal
// settings of the company record, which posting uses while the company keeps no year.
void proposeFedYear() {
  db::clear(PRFY.file(), 1);
  if (db::set(PRFY.KEYYEAR, PRFY.KEYYEAR) && db::previous(PRFY.file())) {
    if (PRFY.Year < kLastFedYear) PRFY.Year = static_cast<std::uint16_t>(PRFY.Year + 1);
    return;
  }
  db::clear(PRFY.file());
  PRFY.Year = static_cast<std::uint16_t>(rt::year(rt::today()));
  const bool opened = !SYS.file().isOpen() && db::open(SYS.file());
  db::clear(SYS.file());
  if (SYS.file().isOpen() && db::set(SYS.file()) && db::next(SYS.file())) {
    PRFY.SSRate = SYS.SSRATE.value();
    PRFY.SSRate2 = SYS.SSRATE2.value();
    PRFY.SSLimit = SYS.SSLIMIT.value();
    PRFY.MCRate = SYS.MCRATE.value();
    PRFY.MCLimit = SYS.MCLIMIT.value();
    PRFY.MCAdditionalRate = SYS.MCADDITIONALRATE.value();
    PRFY.MCAdditionalThreshold = static_cast<std::uint32_t>(SYS.MCADDITIONALTHRESHOLD);
    PRFY.FedUnempRate = SYS.FEDUNEMPRATE.value();   // the rate posting pays: no credit to take off
    PRFY.FedUnempLimit = SYS.FEDUNEMPLIMIT.value();
    PRFY.AllowanceAmount = SYS.EXEMPTIONAMT.value();
    PRFY.NonresidentAlien = SYS.NONRESIDENTALIENAMOUNT.value();
    PRFY.NonresidentAlienOldW4 = SYS.NONRESIDENTALIENAMOUNT.value();
  }
  if (opened) db::close(SYS.file());
}

class FedYearForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  RangeGuard range;
  PRFEDYEAR_Record opened{};   // the row as the form showed it first
  bool changedAtSave = false;

  void PrimeFields() override { proposeFedYear(); }

  int Init() override {
    (void)cvnprset_templates();
    Errors = &cvnpr::Errors();
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    range.Init({&PRFY.file()});
    opened = PRFY.record();
    const std::string year = std::to_string(PRFY.Year);
    if (Request == fw::InsertRecord) {
      w.caption = "Adding Federal Rates and Wage Bases (" + year + ")";
    } else {
      w.caption = (Request == fw::ChangeRecord ? "Changing Federal Rates and Wage Bases (" : "Federal Rates and Wage Bases (") +
                  year + ")";
      // A year keeps its number: its figures are what its checks were figured with.
      w.setDisable(w.feq("?PRFY:Year"), true);
      w.setDisable(w.feq("?PRFY:Year:Prompt"), true);
    }
    if (Request == fw::ViewRecord)
      for (const FedYearFigure& f : kFedYearFigures) w[w.feq(f.use)].readOnly = true;
    frame.Open(*this, {OkControl});
    return rc;
  }

  int TakeEvent() override {
    if (TakeEditPopup(*this)) return fw::Level::Notify;
    return FramedWindow::TakeEvent();
  }
  int TakeSelected() override {
    range.TakeSelected(W(), Field());
    return FramedWindow::TakeSelected();
  }
  int TakeAccepted() override {
    if (range.Refused(*this)) return fw::Level::Notify;
    const bool ok = Field() && Field() == OkControl;
    const int request = Request;
    const int rc = FramedWindow::TakeAccepted();
    if (ok && Response == fw::RequestCompleted) Log(request);
    return rc;
  }

  // Every entry has been accepted: a row that cannot be right is refused, the form stays open on the
  // entry to mend.
  int SaveRecord() override {
    if (const std::optional<FedYearRefusal> no = fedYearRefusal(Request == fw::InsertRecord)) {
      ui::Message(no->text, no->caption, ui::Icon::Exclamation);
      Select(W().feq(no->use));
      return fw::Level::Notify;
    }
    changedAtSave = RecordChanged();
    return FramedWindow::SaveRecord();
  }

  void Log(int request) {
    if (!suite::UserLogOn()) return;
    const std::string year = std::to_string(PRFY.Year);
    if (request == fw::InsertRecord) {
      suite::WriteUserLog(kFederalLogArea, "Added Federal Rates and Wage Bases for " + year);
      return;
    }
    if (request != fw::ChangeRecord || !changedAtSave) return;
    const PRFEDYEAR_Record now = PRFY.record();
    for (const FedYearFigure& f : kFedYearFigures) {
      PRFY.record() = opened;
      const rt::Decimal before = fedYearValue(f);
      PRFY.record() = now;
      const rt::Decimal after = fedYearValue(f);
      if (before != after)
        suite::WriteUserLog(kFederalLogArea, "Changed " + year + " " + f.name + " from " + before.toString() + " to " +
                                                 after.toString());
    }
  }
};

}  // namespace
}  // namespace cvnpr

void UpdatePRFedYear() {
  using namespace cvnpr;
  fw::WindowDesc d;
  d.procedure = "UpdatePRFedYear";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "FEDYEAR$WINDOW";
  d.primary = &PRFY.file();
  d.files = {&SYS.file(), &USL.file()};
  FedYearForm wm(std::move(d));
  wm.Run();
}

void BrowsePRFedYear() {
  using namespace cvnpr;
  (void)cvnprset_templates();
  fw::WindowDesc d;
  d.procedure = "BrowsePRFedYear";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "FEDYEARS$QUICKWINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRFY.file(), &USL.file()};
  d.procedures[1] = UpdatePRFedYear;
  struct List : SetupList {
    using SetupList::SetupList;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      list.AddSortOrder(&PRFY.KEYYEAR);
      for (const char* field : {"PRFY:Year", "PRFY:SSRate", "PRFY:SSRate2", "PRFY:SSLimit", "PRFY:MCRate", "PRFY:MCLimit",
                                "PRFY:MCAdditionalRate", "PRFY:MCAdditionalThreshold", "PRFY:FedUnempRate",
                                "PRFY:FedUnempCredit", "PRFY:FedUnempLimit"})
        list.AddField(field);
      logArea = kFederalLogArea;
      deleteText = [] { return "Deleted Federal Rates and Wage Bases for " + std::to_string(PRFY.Year); };
      rowGone = [] { return RowGoneByKey(PRFY.KEYYEAR); };
      OpenList();
      return rc;
    }
  };
  List wm(std::move(d), PRFY.file(), {.updateProcedure = 1, .stripe = true});
  wm.Run();
}
