// The Form 940 worksheet (Update940Limits), the Schedule A row form (UpdateCreditReductionQ) and the
// blank-form menu (Temp940Menu).
#include <optional>
#include <string>
#include <vector>

#include "cvnpr/frame/module.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/returns/form940.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/queue_list.h"
#include "platform/rt/datetime.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/suite/auto_entry.h"
#include "platform/suite/components.h"
#include "platform/suite/misc_services.h"
#include "platform/suite/spell_check.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprret_940_windows);

namespace cvnpr {

namespace {

std::string f940_padded(const std::string& s, std::size_t n) {
  std::string o = s.substr(0, std::min(s.size(), n));
  o.resize(n, ' ');
  return o;
}

std::string f940_listRate(const rt::Decimal& rate) { return "x " + rt::trim(rt::format(rate, "@n4.3")); }

class F940Worksheet : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;

  int Init() override {
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    if (STARTX || STARTY) {
      w.x = STARTX;
      w.y = STARTY;
    }
    ReturnCommon& h = ReturnFigures();
    Form940Figures& f = Form940();
    w.bindUse("?MODEMPLOYERID", ui::bindValue(h.MODEMPLOYERID));
    w.bindUse("?MODCOMPANYNAME", ui::bindValue(h.MODCOMPANYNAME));
    w.bindUse("?MODTRADENAME", ui::bindValue(h.MODTRADENAME));
    w.bindUse("?MODADDRESS", ui::bindValue(h.MODADDRESS));
    w.bindUse("?MODCITY", ui::bindValue(h.MODCITY));
    w.bindUse("?MODSTATE", ui::bindValue(h.MODSTATE));
    w.bindUse("?MODZIP", ui::bindValue(h.MODZIP));
    w.bindUse("?THIRDPARTYYES", ui::bindValue(h.THIRDPARTYYES));
    w.bindUse("?DESIGNEENAME", ui::bindValue(h.DESIGNEENAME));
    w.bindUse("?DESIGNEEPHONE", ui::bindValue(h.DESIGNEEPHONE));
    w.bindUse("?DESIGNEEPIN", ui::bindValue(h.DESIGNEEPIN));
    const std::pair<const char*, std::string*> texts[] = {
        {"?AMENDEDRETURN", &f.AMENDEDRETURN}, {"?MODSUCCESSOREMPLOYER", &f.MODSUCCESSOREMPLOYER},
        {"?MODNOPAYMENTS", &f.MODNOPAYMENTS}, {"?MODFINAL", &f.MODFINAL}, {"?PART1STATE", &f.PART1STATE},
        {"?PART1B", &f.PART1B}, {"?PART2", &f.PART2}, {"?PART2_4A", &f.PART2_4A}, {"?PART2_4B", &f.PART2_4B},
        {"?PART2_4C", &f.PART2_4C}, {"?PART2_4D", &f.PART2_4D}, {"?PART2_4E", &f.PART2_4E},
        {"?APPLY_REFUND", &f.APPLY_REFUND}, {"?PART7_NAME", &f.PART7_NAME}, {"?ROUTING", &f.ROUTING},
        {"?ACCOUNTTYPE", &f.ACCOUNTTYPE}, {"?ACCOUNT", &f.ACCOUNT}, {"?AGGREGATEFILER", &f.AGGREGATEFILER},
        {"?PART7_TITLE", &f.PART7_TITLE}, {"?PART7_PHONE", &f.PART7_PHONE}, {"?IRSADDRESS1", &irs_.line1},
        {"?IRSADDRESS2", &irs_.line2}, {"?IRSADDRESS3", &irs_.line3}, {"?PaymentIncluded", &payment_},
        {"?CalendarYear", &yearText_}};
    for (const auto& [use, var] : texts) w.bindUse(use, ui::bindValue(*var));
    const std::pair<const char*, rt::Decimal*> amounts[] = {
        {"?TOTALPAYMENTS", &f.TOTALPAYMENTS}, {"?EXEMPTPAYMENTS", &f.EXEMPTPAYMENTS},
        {"?PAYMENTSOVER7000", &f.PAYMENTSOVER7000}, {"?TOTALEXEMPT", &f.TOTALEXEMPT},
        {"?TOTALTAXABLE", &f.TOTALTAXABLE}, {"?GROSSFUTA", &f.GROSSFUTA}, {"?PART3_9", &f.PART3_9},
        {"?PART3_10", &f.PART3_10}, {"?PART3_11", &f.PART3_11}, {"?TOTALFUTATAX", &f.TOTALFUTATAX},
        {"?TOTALFUTADEPOSITED", &f.TOTALFUTADEPOSITED}, {"?BALANCEDUE", &f.BALANCEDUE},
        {"?OVERPAYMENT", &f.OVERPAYMENT}, {"?Q1LIABILITY", &f.Q1LIABILITY}, {"?Q2LIABILITY", &f.Q2LIABILITY},
        {"?Q3LIABILITY", &f.Q3LIABILITY}, {"?Q4LIABILITY", &f.Q4LIABILITY}, {"?TOTALLIABILITY", &f.TOTALLIABILITY},
        {"?TOTALCREDITREDUCTION", &f.TOTALCREDITREDUCTION}};
    for (const auto& [use, var] : amounts) w.bindUse(use, ui::bindValue(*var));
    w.bindUse("?PART7_DATE", ui::bindValue(f.PART7_DATE));

    list_.Init(*this, Feq("?ScheduleAList"));
    spell_.Init(*this);
    const suite::EASYAUTOENTRYCLASS* global = ModuleAutoEntry();
    const bool moduleFile = global && !global->DataFile.empty();
    autoEntry_.Init(*this, "Update940Limits", Feq("?Close"),
                    moduleFile ? global->DataFile : AutoEntryFolderFor(INIPATH.clip()) + "AutoEntry.ini",
                    !moduleFile || global->Status != 0);
    for (const char* use : {"?MODEMPLOYERID", "?MODCOMPANYNAME", "?MODTRADENAME", "?MODADDRESS", "?MODCITY", "?MODSTATE",
                            "?MODZIP", "?PART1STATE", "?DESIGNEENAME", "?DESIGNEEPHONE", "?DESIGNEEPIN", "?PART7_NAME",
                            "?PART7_TITLE", "?PART7_PHONE"})
      autoEntry_.AddControl(use);

    // the year list: this year and the five before it
    const int thisYear = rt::year(rt::today());
    std::string items;
    for (int y = thisYear; y >= thisYear - 5; --y) items += (items.empty() ? "" : "|") + std::to_string(y);
    w.at("?CalendarYear").items = ui::parseItems(items);
    year_ = PRLIM.W2Year != 0 ? PRLIM.W2Year : thisYear;
    yearText_ = std::to_string(year_);

    FillReturnHeader();
    payment_ = "0";
    SetAddress();
    Compute(false);
    frame.Open(*this, {Feq("?ScheduleAList")});
    return rc;
  }

  int TakeAccepted() override {
    const int f = Field();
    ui::Window& w = W();
    const std::string use = f ? rt::upper(w[f].use) : std::string();
    if (use == "?CALENDARYEAR" || use == "?RESET") {
      Update();
      const long y = rt::numberFromText(yearText_).toLong();
      if (y > 0) year_ = static_cast<int>(y);
      Compute();
      SetAddress();   // the year's edition has its own addresses and lines
      return fw::Level::Notify;
    }
    if (use == "?MODSTATE" || use == "?PAYMENTINCLUDED") {
      Update();
      SetAddress();
      return fw::Level::Notify;
    }
    if (use == "?TOTALPAYMENTS" || use == "?EXEMPTPAYMENTS" || use == "?PAYMENTSOVER7000" || use == "?PART3_9" ||
        use == "?PART3_10" || use == "?TOTALFUTADEPOSITED" || use == "?Q1LIABILITY" || use == "?Q2LIABILITY" ||
        use == "?Q3LIABILITY") {
      Update();
      Calc940Lines();
      Redraw();
      return fw::Level::Notify;
    }
    if (use == "?TOTALCREDITREDUCTION") {
      Update();
      return fw::Level::Notify;
    }
    if (use == "?PRINTENVELOPE") {
      REPORTFILTER = "Custom    " + f940_padded(irs_.line1, 50) + std::string(50, ' ') + f940_padded(irs_.line2, 50) +
                     std::string(50, ' ') + f940_padded(irs_.city, 50) + f940_padded(irs_.state, 2) +
                     f940_padded(irs_.zip, 10);
      BROWSEENVELOPE();
      return fw::Level::Notify;
    }
    if (use == "?MODIFYWAGES") {
      ModifyRow();
      return fw::Level::Notify;
    }
    if (use == "?RESTORE") {
      if (ui::Message("Do you wish to restore the figures from your last Form 940 printing?", "Confirm Restore",
                      ui::Icon::Question, "&Yes|&No", 1) == 1) {
        Restore940Figures(year_);
        yearText_ = std::to_string(year_);
        Redraw();
      }
      return fw::Level::Notify;
    }
    if (use == "?PRINT") {
      Update();
      PrintForm();
      return fw::Level::Notify;
    }
    if (use == "?CLOSE") {
      Update();
      Save940Figures(year_);
      PostCompleted();
      return fw::Level::Notify;
    }
    if (use == "?CALENDARBUTTON") {
      PickDate();
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }

  int TakeFieldEvent() override {
    const int f = Field();
    if (Event() == ui::Event::AlertKey && f == Feq("?Print") && KeyCode() == ui::Key::MouseRight) {
      const int choice = ui::Popup("&Preview the Report to Screen|Print Report Directly to Default Printer|Cancel");
      if (choice == 1 || choice == 2) {
        Update();
        if (choice == 2) GLO.PRINTPREVIEW = 0;
        PrintForm();
      }
      return fw::Level::Notify;
    }
    if (Event() == ui::Event::AlertKey && f == Feq("?PART7_DATE") && KeyCode() == ui::Key::F2) {
      PickDate();
      return fw::Level::Notify;
    }
    if (f && f == list_.Feq()) {
      if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::Space) {
        ToggleTag(true);
        return fw::Level::Notify;
      }
      if (Event() == ui::Event::Accepted && W().column() == 1 && KeyCode() == ui::Key::MouseLeft) {
        ToggleTag(false);
        return fw::Level::Notify;
      }
      if (Event() == ui::Event::Accepted && KeyCode() == ui::Key::MouseLeft2) {
        ModifyRow();
        return fw::Level::Notify;
      }
    }
    return FramedWindow::TakeFieldEvent();
  }

 private:
  void SetAddress() {
    irs_ = Form940MailingAddress(ReturnFigures().MODSTATE.clip(), payment_ == "1", year_);
    // the year's edition: from 2025 the refund by direct deposit and the aggregate filers' box
    const std::optional<Form940Edition> e = Form940EditionOf(year_);
    const bool directDeposit = e && e->hasDirectDeposit();
    ui::Window& w = W();
    w.setText(w.feq("?OVERPAYMENT:Prompt"), std::string(directDeposit ? "15a" : "15") +
                                                "  Overpayment (if line 13 is more than line 12)");
    w.setHide(w.feq("?RefundGroup"), !directDeposit);
    w.setHide(w.feq("?AGGREGATEFILER"), !directDeposit);
    w.display();
  }

  // The year's return from payroll. A year without its setup leaves the figures at 0 and says so
  // under the buttons (and in a message when the user chose the year); printing is then refused.
  void Compute(bool tell = true) {
    std::string title, text;
    setupOk_ = Calc940FromPayroll(year_, &title, &text);
    ui::Window& w = W();
    const int warning = w.feq("?SetupWarning");
    w.setHide(warning, setupOk_);
    if (!setupOk_) {
      setupTitle_ = title;
      setupText_ = text;
      w.setText(warning, title + ": the figures of " + std::to_string(year_) + " cannot be computed or printed.");
      if (tell) ui::Message(text, title, ui::Icon::Exclamation);
    }
    Redraw();
  }

  void Redraw() {
    list_.Clear();
    long id = 0;
    for (const CreditReductionRow& r : CreditReductionQ()) {
      fw::QueueRow& row = list_.Add();
      row.fields = {"", std::to_string(r.RQTAGGED == 1 ? 2 : 1), r.RQSTATEID, r.RQTAXABLEWAGES.toString(2),
                    f940_listRate(r.RQREDUCTIONRATE), r.RQREDUCTIONAMOUNT.toString(2)};
      row.id = ++id;
    }
    list_.Display();
    ui::Window& w = W();
    const bool over = Form940Overpaid();
    for (const char* c : {"?APPLY_REFUND", "?ApplyToNext", "?SendRefund"}) w.setDisable(w.feq(c), !over);
    w.display();
  }

  std::size_t CurrentRow() const { return static_cast<std::size_t>(list_.CurrentId()); }

  void ToggleTag(bool moveOn) {
    const std::size_t n = CurrentRow();
    if (n == 0 || n > CreditReductionQ().size()) return;
    CreditReductionRow& r = CreditReductionQ()[n - 1];
    r.RQTAGGED = r.RQTAGGED == 1 ? 0 : 1;
    r.RQTAGGEDICON = r.RQTAGGED == 1 ? 2 : 1;
    Redraw();
    if (moveOn && n < CreditReductionQ().size()) list_.SelectId(static_cast<long>(n + 1));
  }

  void ModifyRow() {
    const std::size_t n = CurrentRow();
    if (n == 0 || n > CreditReductionQ().size()) return;
    Update();
    CreditReductionRow& r = CreditReductionQ()[n - 1];
    if (r.RQREDUCTIONRATE.isZero()) {
      ui::Message("The Reduction Rate for this state is zero;|therefore, the FUTA Taxable Wages need|not be entered.",
                  "No Entry Needed", ui::Icon::Exclamation);
      return;
    }
    EditedRow() = r;
    UpdateCreditReductionQ();
    if (GLOBALRESPONSE == 1) r = EditedRow();
    TotalCreditReductions();
    Calc940Lines();
    Redraw();
  }

  void PickDate() {
    Update();
    const long d = ui::SelectDate(Form940().PART7_DATE);
    if (d) Form940().PART7_DATE = d;
    W().display();
  }

  void PrintForm() {
    if (!setupOk_) {
      // no return without the year's rates: nothing a clerk could take for a correct return
      ui::Message(setupText_, setupTitle_, ui::Icon::Exclamation);
      if (GLO.PRINTPREVIEW == 0) GLO.PRINTPREVIEW = 1;
      return;
    }
    // the edition's own rules: a year without one, the refund's bank details
    if (const std::string refused = Refuse940Entries(year_); !refused.empty()) {
      ui::Message(refused, Form940EditionOf(year_) ? "Form 940 Entries" : kNoFormEditionTitle, ui::Icon::Exclamation);
      if (GLO.PRINTPREVIEW == 0) GLO.PRINTPREVIEW = 1;
      return;
    }
    Form940().CALENDARYEAR = std::to_string(year_);
    Save940Figures(year_);
    Print940();
    if (GLO.PRINTPREVIEW == 0) GLO.PRINTPREVIEW = 1;
  }

  void PostCompleted() {
    SetResponse(fw::RequestCompleted);
  }

 public:
  static CreditReductionRow& EditedRow() {
    static CreditReductionRow r;
    return r;
  }

 private:
  fw::QueueListClass list_;
  suite::SpellCheckObject spell_;
  suite::AutoEntryWindow autoEntry_;
  IrsAddress irs_;
  std::string payment_ = "0", yearText_;
  int year_ = 0;
  bool setupOk_ = false;
  std::string setupTitle_, setupText_;
};

// The Schedule A row being edited: the row the worksheet fetched.
class F940RowForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  int Init() override {
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    CreditReductionRow& r = F940Worksheet::EditedRow();
    row_ = r;
    tagged_ = r.RQTAGGED == 1 ? "1" : "0";
    stateName_ = CreditReductionStateName(r.RQSTATEID);
    rateText_ = f940_listRate(r.RQREDUCTIONRATE);
    ui::Window& w = W();
    w.bindUse("?StateName", ui::bindValue(stateName_));
    w.bindUse("?RQTAGGED", ui::bindValue(tagged_));
    w.bindUse("?RQTAXABLEWAGES", ui::bindValue(row_.RQTAXABLEWAGES));
    w.bindUse("?RateText", ui::bindValue(rateText_));
    w.bindUse("?RQREDUCTIONAMOUNT", ui::bindValue(row_.RQREDUCTIONAMOUNT));
    frame.Open(*this, {Feq("?OK")});
    return rc;
  }
  int TakeAccepted() override {
    const std::string use = Field() ? rt::upper(W()[Field()].use) : std::string();
    if (use == "?RQTAXABLEWAGES") {
      Update();
      row_.RQREDUCTIONAMOUNT = (row_.RQTAXABLEWAGES * row_.RQREDUCTIONRATE).round(2);
      W().display();
      return fw::Level::Notify;
    }
    if (use == "?OK") {
      Update();
      row_.RQREDUCTIONAMOUNT = (row_.RQTAXABLEWAGES * row_.RQREDUCTIONRATE).round(2);
      row_.RQTAGGED = tagged_ == "1" ? 1 : 0;
      row_.RQTAGGEDICON = row_.RQTAGGED == 1 ? 2 : 1;
      F940Worksheet::EditedRow() = row_;
      SetResponse(fw::RequestCompleted);
      return fw::Level::Notify;
    }
    if (use == "?CANCEL") {
      SetResponse(fw::RequestCancelled);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }

 private:
  CreditReductionRow row_;
  std::string tagged_, stateName_, rateText_;
};

class F940Menu : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  int Init() override {
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    frame.Open(*this, {});
    return rc;
  }
  int TakeAccepted() override {
    const std::string use = Field() ? rt::upper(W()[Field()].use) : std::string();
    if (use == "?PRINTBLANK940" || use == "?PRINTBLANK940EZ") {
      if (use == "?PRINTBLANK940") Print940();
      else Print940EZ();
      SetResponse(fw::RequestCompleted);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }
};

}  // namespace

void Update940Limits() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprret_940_windows_templates();
  GLOBALREQUEST = 0;
  F940Worksheet wm({.procedure = "Update940Limits",
                    .templateFile = "cvnpr$cvnprforms",
                    .label = "F940$WINDOW",
                    .files = {&GLF.file(), &PRD.file(), &PRDET.file(), &PRLIM.file(), &PRS.file(), &SYS.file(),
                              &PRE.file(), &PRP.file(), &PRPS.file(), &PRTR.file(), &PRPD.file(), &PRED.file()}});
  wm.CloseResponse = fw::RequestCancelled;
  wm.Run();
}

void UpdateCreditReductionQ() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprret_940_windows_templates();
  GLOBALREQUEST = 0;
  F940RowForm wm({.procedure = "UpdateCreditReductionQ", .templateFile = "cvnpr$cvnprforms", .label = "F940RQ$WINDOW"});
  wm.CloseResponse = fw::RequestCancelled;
  wm.Run();
}

void Temp940Menu() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprret_940_windows_templates();
  GLOBALREQUEST = 0;
  F940Menu wm({.procedure = "Temp940Menu", .templateFile = "cvnpr$cvnprforms", .label = "F940MENU$WINDOW"});
  wm.CloseResponse = fw::RequestCancelled;
  wm.Run();
}

}  // namespace cvnpr
