// The deductions of a hand check: one deduction line (UpdatePRHCkDet), the employee's standard
// deductions computed for the check (Retrieve) and the hours prompt of a deduction paid per hour
// (GetTotalHours).
#include <string>
#include <utility>
#include <vector>

#include "cvnpr/checks/hand_check.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/frame/user_rights.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/globals.h"
#include "platform/gross/deductions.h"
#include "platform/gross/entry.h"
#include "platform/suite/posting.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprtim_handcheck);

namespace cvnpr {

rt::Decimal& TotalHours() {
  static rt::Decimal hours;
  return hours;
}

namespace {

class HandCheckDeductionForm : public FramedWindow {
 public:
  HandCheckDeductionForm()
      : FramedWindow(fw::WindowDesc{.procedure = "UpdatePRHCkDet",
                                    .templateFile = "cvnpr$cvnprtim",
                                    .label = "UPDATEPRHCKDET$FORM",
                                    .primary = &PRHCD.file(),
                                    .files = {&PRD.file()},
                                    .viewCaption = "View Record",
                                    .insertCaption = "Adding a Deduction",
                                    .changeCaption = "Changing a Deduction",
                                    .historyKey = 734,
                                    .history = {"?PRHCD:Amount"}}) {}

  int Init() override {
    SetWindow(ui::loadWindow(cvnprtim_handcheck_templates(), "UPDATEPRHCKDET$FORM"));
    W().bindUse("?DeductionList", ui::bind(choice_));
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    // every definition, deductions and employer accruals alike, in the table's own order
    std::vector<ui::ListItem> items;
    if (db::set(PRD.file()))
      while (db::next(PRD.file())) items.push_back({PRD.Description.clip(), std::to_string(PRD.DedNumber)});
    W().at("?DeductionList").items = std::move(items);
    choice_ = Request == fw::InsertRecord || PRHCD.DedNumber == 0 ? std::string() : std::to_string(PRHCD.DedNumber);
    W().display();
    frame.Open(*this, {OkControl});
    return rc;
  }

  void PrimeFields() override { PRHCD.EmployeeID = PRTH.EmployeeID; }

  int TakeAccepted() override {
    const int f = Field();
    if (f == OkControl && Request != fw::ViewRecord && !InAcceptAll()) {
      Update();
      if (PRHCD.Amount.value().isZero()) {
        Select(Feq("?PRHCD:Amount"));
        return fw::Level::Notify;
      }
      if (choice_.empty()) {
        Select(Feq("?DeductionList"));
        return fw::Level::Notify;
      }
    }
    const int rc = FramedWindow::TakeAccepted();
    if (rc == fw::Level::Benign && f == Feq("?DeductionList") && !InAcceptAll() && !choice_.empty()) {
      PRD.DedNumber = static_cast<std::uint16_t>(std::stoul(choice_));
      if (db::get(PRD.KEYDEDNUMBER)) {
        PRHCD.Description = PRD.Description.clip();
        PRHCD.DedNumber = PRD.DedNumber;
      }
    }
    return rc;
  }

 private:
  std::string choice_;
};

class TotalHoursWindow : public FramedWindow {
 public:
  TotalHoursWindow() : FramedWindow(fw::WindowDesc{.procedure = "GetTotalHours", .files = {}, .cancel = ""}) {}
  int Init() override {
    SetWindow(ui::loadWindow(cvnprtim_handcheck_templates(), "GETTOTALHOURS$WINDOW"));
    W().bindUse("?TotalHours", ui::bind(TotalHours()));
    const int rc = FramedWindow::Init();
    if (rc == fw::Level::Benign) frame.Open(*this, {OkControl});
    return rc;
  }
  int TakeAccepted() override {
    if (Field() == OkControl) {
      Update();
      SetResponse(fw::RequestCompleted);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }
};

// Opens the tables a retrieval reads for its length and closes them again.
class HcRetrieveTables {
 public:
  HcRetrieveTables() {
    for (db::File* f : {&PRED.file(), &PRD.file(), &PRP.file(), &PRPD.file(), &PRHCD.file(), &PRTDA.file()})
      if (fw::access(*f).Open() == fw::Level::Benign) opened_.push_back(f);
  }
  ~HcRetrieveTables() {
    for (db::File* f : opened_) fw::access(*f).Close();
  }
  HcRetrieveTables(const HcRetrieveTables&) = delete;
  HcRetrieveTables& operator=(const HcRetrieveTables&) = delete;

 private:
  std::vector<db::File*> opened_;
};

// Whether the hand check in PRTH has a withholding written on it.
bool HandCheckWithholdingWritten() {
  return !PRTH.Federal.value().isZero() || !PRTH.State.value().isZero() || !PRTH.Local.value().isZero() ||
         !PRTH.SocSec.value().isZero() || !PRTH.Medicare.value().isZero() || !PRTH.SDI.value().isZero() ||
         !PRTH.Tier2.value().isZero();
}

}  // namespace

void UpdatePRHCkDet() {
  if (!PayrollRightsOk(kEnterHandchecks) || !PayrollRightsOk(kSeePayAmounts)) return;
  HandCheckDeductionForm form;
  form.Run();
}

void GetTotalHours() {
  TotalHoursWindow w;
  w.Run();
}

void RetrieveStandardDeductions(const rt::Decimal& distTotal) {
  if (PRTH.EmployeeID == 0) {
    ui::Message("Please select an employee first.", "No Employee Selected", ui::Icon::Information);
    return;
  }
  // The check is figured by the posting's own computation, as posting reads it. A hand check without
  // a withholding written on it is figured whole, as a paycheck of its lines (the taxes, the lines'
  // specified withholding, the employee's shares and the deductions); one written with its withholding
  // keeps it, and only its deductions are figured, on its written taxes. A net pay alone does not make
  // a check written: Recalc puts the distribution total there before any tax is figured.
  const bool written = HandCheckWithholdingWritten();
  const bool netEntered = !PRTH.NetPay.value().isZero();
  const std::string question =
      written ? "This process will retrieve standard deductions from| employee setup and place them in the list box.  Is |"
                "this what you wish to do?"
              : std::string("This process will figure the check's taxes and net pay from its pay |distribution and "
                            "retrieve standard deductions from employee setup |and place them in the list box.  ") +
                    (netEntered ? "The net pay entered is |replaced.  Is this what you wish to do?"
                                : "Is this what you wish to do?");
  if (ui::Message(question, "Confirm Retrieve Standard Deductions", ui::Icon::Question, "&Yes|&No") != 1) return;
  const HcRetrieveTables tables;
  const std::uint16_t employee = PRTH.EmployeeID;
  const std::int32_t ts = static_cast<std::int32_t>(PRTH.TimesheetID);
  // the deductions the check already has, as they were before this retrieval
  std::vector<std::pair<std::uint16_t, std::string>> present;
  db::clear(PRHCD.file());
  PRHCD.TimesheetID = static_cast<std::uint32_t>(ts);
  if (db::set(PRHCD.KEYTIMESHEETID, PRHCD.KEYTIMESHEETID))
    while (db::next(PRHCD.file()) && PRHCD.TimesheetID == static_cast<std::uint32_t>(ts))
      present.emplace_back(PRHCD.DedNumber, PRHCD.Description.clip());

  const PRTIMDET_Record keptLine = PRTD.record();
  const PRTIMHD_Record keptHeader = PRTH.record();
  suite::pay::EntryInput in = suite::timesheetEntryInput();
  PRTD.record() = keptLine;
  PRTH.record() = keptHeader;
  // Dated as posting dates it (the check date, else the period end), so both take one year's rates and
  // limits; only a check with neither is figured as of today.
  if (!in.checkDate) in.checkDate = rt::today();
  in.handCheck = written;
  in.figureDeductions = true;
  // A blank check is figured as a paycheck: a tax setup that posting would refuse for a paycheck of
  // these lines (a state without the employee's row or table, no federal table) is said here, and
  // nothing is retrieved, rather than a tax of 0.00 written on the check.
  if (!written)
    if (const std::string why = suite::entryTaxSetupRefusal(false); !why.empty()) {
      ui::Message(why + ".", "Deductions Not Retrieved", ui::Icon::Exclamation);
      return;
    }
  // A deduction per hour on lines without hours asks the hours once.
  rt::Decimal lineHours;
  for (const suite::pay::PayLine& l : in.lines) lineHours = lineHours + l.regHours + l.ovtHours + l.premiumHours;
  if (lineHours.isZero()) {
    db::clear(PRED.file());
    PRED.EmployeeID = employee;
    bool perHour = false;
    if (db::set(PRED.KEYEMPLOYEEID, PRED.KEYEMPLOYEEID))
      while (!perHour && db::next(PRED.file()) && PRED.EmployeeID == employee) {
        PRD.DedNumber = PRED.DedNumber;
        perHour = PRED.Rate != 0 && db::get(PRD.KEYDEDNUMBER) && PRD.Type.clip() == "Amount per Hour";
      }
    if (perHour) {
      TotalHours() = rt::Decimal();
      GetTotalHours();
      in.hours = TotalHours();
    }
  }
  suite::pay::PayResult r;
  const PREMP_Record keptEmployee = PRE.record();
  const bool figured = suite::figureEntry(in, r);
  PRE.record() = keptEmployee;
  if (!figured) {
    const std::string why = r.missing.empty() ? "Employee " + std::to_string(employee) + " was not found." : r.missing;
    ui::Message(why, "Deductions Not Retrieved", ui::Icon::Exclamation);
    // the runtime's error says it too, for a caller that reads the error rather than the screen
    rt::setError(rt::err::EntryNotFound, why);
    return;
  }

  // One deduction line of the check, asked first where the check already had that number.
  const auto addLine = [&](std::uint16_t number, const rt::Decimal& amount) {
    std::string presentName;
    bool ask = false;
    for (const auto& p : present)
      if (p.first == number) {
        ask = true;
        presentName = p.second;
        break;
      }
    if (ask && ui::Message("Deduction number " + std::to_string(number) + " (" + presentName +
                               ") has already been added |to the list, are you sure you wish to add it again?",
                           "Confirm Adding Deduction", ui::Icon::Question, "&Yes|&No") != 1)
      return;
    db::clear(PRD.file());
    PRD.DedNumber = number;
    const std::string description = db::get(PRD.KEYDEDNUMBER) ? PRD.Description.clip() : std::string();
    db::clear(PRHCD.file());
    if (!db::primeAutoNumber(PRHCD.KEYRECORDID)) {
      ui::Message(rt::error() + " Autoincrementing PRHCkDet");
      return;
    }
    PRHCD.TimesheetID = static_cast<std::uint32_t>(ts);
    PRHCD.EmployeeID = employee;
    PRHCD.Description = description;
    PRHCD.Amount = amount;
    PRHCD.DedNumber = number;
    if (!db::add(PRHCD.file())) ui::Message(rt::error() + " Inserting PRHCkDet");
  };
  for (const suite::pay::PayDeduction& d : r.deductions) {
    if (!d.standard || d.accrual || d.amount.sign() <= 0) continue;   // a limit, a balance or the net left none
    addLine(d.number, d.amount);
  }
  // A check figured whole withholds the employee's union fringes (working dues and the like) as a
  // paycheck of its lines does: each is a deduction line of its fringe's deduction number, which the
  // posting then takes as written.
  if (!written)
    for (const suite::pay::PayFringe& f : r.fringes)
      if (f.employee && f.dedNumber != 0 && f.amount.sign() > 0) addLine(f.dedNumber, f.amount);
  if (written) return;

  // A check figured whole: its taxes into the header, the employee's shares onto its lines, and the net
  // pay its lines leave after the taxes, shares and every deduction line it now has.
  PRTH.Federal = r.federal;
  PRTH.State = r.state;
  PRTH.Local = r.local;
  PRTH.SocSec = r.ss;
  PRTH.Medicare = r.mc;
  PRTH.SDI = r.sdi;
  PRTH.Tier2 = r.t2Withheld;
  // The pay of its lines as posting figures it: a line of hours without an amount is given the
  // earnings its hours make, so that the distribution total, the net and the posted check agree.
  rt::Decimal pay = distTotal;
  rt::Decimal shares;
  {
    std::size_t i = 0;
    db::clear(PRTDA.file());
    PRTDA.TimesheetID = ts;
    std::vector<std::uint32_t> lines;   // in the order posting reads them
    if (db::set(PRTDA.KEYTIMESHEETID, PRTDA.KEYTIMESHEETID))
      while (db::next(PRTDA.file()) && PRTDA.TimesheetID == ts) lines.push_back(PRTDA.DetailID);
    for (const std::uint32_t detail : lines) {
      if (i >= r.lines.size()) break;
      const suite::pay::PayLineOut& o = r.lines[i++];
      db::clear(PRTDA.file());
      PRTDA.DetailID = detail;
      if (!db::get(PRTDA.KEYDETAILID)) continue;
      if (PRTDA.RecordType != 5 && PRTDA.Amount.value().isZero()) {
        const rt::Decimal linePay = o.reg + o.ovt + o.premium + o.amount;
        if (!linePay.isZero()) {
          if ((PRTDA.RecordType == 1 || PRTDA.RecordType == 2) && PRTDA.NonTaxable == 0) {
            PRTDA.RegEarnings = o.reg;
            PRTDA.OvtEarnings = o.ovt;
            PRTDA.PremiumEarnings = o.premium;
          }
          PRTDA.Amount = linePay;
          pay = pay + linePay;
        }
      }
      PRTDA.SUTAWithheld = o.sutaWithheld;
      PRTDA.WCWithheld = o.wcEmple + o.addWcEmple;
      PRTDA.LBWithheld = o.lbEmple;
      shares = shares + PRTDA.SUTAWithheld.value() + PRTDA.WCWithheld.value() + PRTDA.LBWithheld.value();
      if (!db::put(PRTDA.file())) ui::Message(rt::error() + " Saving PRTimDet");
    }
  }
  rt::Decimal deducted;
  db::clear(PRHCD.file());
  PRHCD.TimesheetID = static_cast<std::uint32_t>(ts);
  if (db::set(PRHCD.KEYTIMESHEETID, PRHCD.KEYTIMESHEETID))
    while (db::next(PRHCD.file()) && PRHCD.TimesheetID == static_cast<std::uint32_t>(ts))
      deducted = deducted + PRHCD.Amount.value();
  PRTH.NetPay = pay - (r.federal + r.state + r.local + r.ss + r.mc + r.sdi + r.t2Withheld + deducted + shares);
}

}  // namespace cvnpr
