// The Form 941 worksheet "941 Form Setup" (Update941Limits) and the Schedule B day editor
// (EditDailyTax).
#include <string>

#include "cvnpr/frame/module.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/returns/form941.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/components.h"
#include "platform/suite/auto_entry.h"
#include "platform/suite/components.h"
#include "platform/suite/misc_services.h"
#include "platform/suite/spell_check.h"
#include "platform/ui/driver.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprforms_941);

namespace cvnpr {
namespace {

constexpr long kF941ButtonFace = 0xF0F0F0;

class F941Worksheet : public FramedWindow {
 public:
  F941Worksheet()
      : FramedWindow(fw::WindowDesc{.procedure = "Update941Limits",
                                    .templateFile = "cvnpr$cvnprforms",
                                    .label = "UPDATE941$WINDOW",
                                    .files = {&GLF.file(), &PRD.file(), &PRDET.file(), &PRLIM.file(), &SYS.file(),
                                              &PRE.file(), &PRTR.file(), &PRED.file(), &PRP.file(), &PRPD.file()},
                                    .ok = "",
                                    .cancel = ""}) {}

  suite::SpellCheckObject spell;
  suite::AutoEntryWindow autoEntry;
  std::uint8_t payment = 0;
  std::string mail1, mail2, mail3;
  MailingAddress address;
  int lists[3] = {0, 0, 0};

  int Init() override {
    Errors = &cvnpr::Errors();
    const std::uint8_t quarter = PRLIM.Quarter;
    const std::uint8_t taxDeferred = PRLIM.IncludeTaxDeferred;
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    CloseResponse = fw::RequestCompleted;
    ui::Window& w = W();
    w.help = "html/PR_Quarter_End_Reports.htm#pr_qer_federal_form_941";
    Form941Figures& f = Form941();
    ReturnCommon& c = ReturnFigures();
    f.includeTaxDeferred = taxDeferred;
    Clear941Figures();
    const long today = rt::today();
    const int year = rt::year(today);
    std::string years;
    for (int y = year; y >= year - 5; --y) years += (years.empty() ? "" : "|") + std::to_string(y);
    w.at("?ModYear").items = ui::parseItems(years);
    f.MODQUARTER = quarter;
    const std::string phone = FillReturnHeader();
    c.MODYEAR = static_cast<std::uint16_t>(quarter == 4 && rt::month(today) < 10 ? year - 1 : year);
    c.DATESIGNED = today;
    c.SIGNERPHONE = phone;
    payment = 0;
    Bind();
    InitAutoEntry();
    SetMailing();
    Designee();
    lists[0] = w.feq("?ListA");
    lists[1] = w.feq("?ListB");
    lists[2] = w.feq("?ListC");
    BindLists();
    ShowSchedule(false);
    Compute();
    Refresh941Liabilities();
    Line1();
    frame.Open(*this, {w.feq("?Print941"), lists[0], lists[1], lists[2]});
    spell.Init(*this);
    Show();
    return rc;
  }

  // The entries that remember and complete what was typed in them (section "Update941Limits").
  void InitAutoEntry() {
    const suite::EASYAUTOENTRYCLASS* global = ModuleAutoEntry();
    const bool moduleFile = global && !global->DataFile.empty();
    autoEntry.Init(*this, "Update941Limits", W().feq("?Close"),
                   moduleFile ? global->DataFile : AutoEntryFolderFor(INIPATH.clip()) + "AutoEntry.ini",
                   !moduleFile || global->Status != 0);
    for (const char* u : {"?DesigneeName", "?DesigneePIN", "?DesigneePhone", "?ModAddress", "?ModAddress2", "?ModCity",
                          "?ModCompanyName", "?ModEmployerID", "?ModState", "?ModTradeName", "?ModZip",
                          "?PrintedNameTitle", "?SignerPhone", "?SignerTitle"})
      autoEntry.AddControl(u);
  }

  template <class T>
  void BindOne(const char* use, T& var) {
    W().bindUse(use, ui::bindValue(var));
  }

  void Bind() {
    Form941Figures& f = Form941();
    ReturnCommon& c = ReturnFigures();
    BindOne("?ModCompanyName", c.MODCOMPANYNAME);
    BindOne("?ModTradeName", c.MODTRADENAME);
    BindOne("?ModAddress", c.MODADDRESS);
    BindOne("?ModAddress2", c.MODADDRESS2);
    BindOne("?ModCity", c.MODCITY);
    BindOne("?ModState", c.MODSTATE);
    BindOne("?ModZip", c.MODZIP);
    BindOne("?ModEmployerID", c.MODEMPLOYERID);
    BindOne("?ModQuarter", f.MODQUARTER);
    BindOne("?ModYear", c.MODYEAR);
    BindOne("?MailLine1", mail1);
    BindOne("?MailLine2", mail2);
    BindOne("?MailLine3", mail3);
    BindOne("?PaymentChoice", payment);
    BindOne("?Mod941_1", f.MOD941_1);
    BindOne("?Mod941_2", f.MOD941_2);
    BindOne("?Mod941_3", f.MOD941_3);
    BindOne("?Mod941_4", f.MOD941_4);
    BindOne("?Mod941_5a1", f.MOD941_5A1);
    BindOne("?Mod941_5a2", f.MOD941_5A2);
    BindOne("?Mod941_5b1", f.MOD941_5B1);
    BindOne("?Mod941_5b2", f.MOD941_5B2);
    BindOne("?Mod941_5c1", f.MOD941_5C1);
    BindOne("?Mod941_5c2", f.MOD941_5C2);
    BindOne("?Mod941_5d1", f.MOD941_5D1);
    BindOne("?Mod941_5d2", f.MOD941_5D2);
    BindOne("?Mod941_5e", f.MOD941_5E);
    BindOne("?Mod941_5f", f.MOD941_5F);
    BindOne("?Mod941_6", f.MOD941_6);
    BindOne("?Mod941_7", f.MOD941_7);
    BindOne("?Mod941_8", f.MOD941_8);
    BindOne("?Mod941_9", f.MOD941_9);
    BindOne("?Mod941_10", f.MOD941_10);
    BindOne("?Mod941_11", f.MOD941_11);
    BindOne("?Mod941_12", f.MOD941_12);
    BindOne("?Mod941_13", f.MOD941_13);
    BindOne("?Mod941_13Check", f.MOD941_13CHECK);
    BindOne("?Mod941_Credit", f.MOD941_CREDIT);
    BindOne("?Mod941_Total", f.MOD941_TOTAL);
    BindOne("?Mod941_Routing", f.MOD941_ROUTING);
    BindOne("?Mod941_AccountType", f.MOD941_ACCOUNTTYPE);
    BindOne("?Mod941_Account", f.MOD941_ACCOUNT);
    BindOne("?AggregateFiler", f.AGGREGATEFILER);
    BindOne("?DepositSchedule", f.DEPOSITSCHEDULE);
    BindOne("?Mod941_14_1", f.MOD941_14_1);
    BindOne("?Mod941_14_2", f.MOD941_14_2);
    BindOne("?Mod941_14_3", f.MOD941_14_3);
    BindOne("?Mod941_14T", f.MOD941_14T);
    BindOne("?ModNoMoreReturns", c.MODNOMORERETURNS);
    BindOne("?ModFinalWageDate", c.MODFINALWAGEDATE);
    BindOne("?ModSeasonalEmployer", f.MODSEASONALEMPLOYER);
    BindOne("?ThirdPartyYes", c.THIRDPARTYYES);
    BindOne("?DesigneeName", c.DESIGNEENAME);
    BindOne("?DesigneePhone", c.DESIGNEEPHONE);
    BindOne("?DesigneePIN", c.DESIGNEEPIN);
    BindOne("?PrintedNameTitle", c.PRINTEDNAMETITLE);
    BindOne("?SignerTitle", c.SIGNERTITLE);
    BindOne("?DateSigned", c.DATESIGNED);
    BindOne("?SignerPhone", c.SIGNERPHONE);
    BindOne("?ModATotal", f.MODATOTAL);
    BindOne("?ModBTotal", f.MODBTOTAL);
    BindOne("?ModCTotal", f.MODCTOTAL);
    BindOne("?ModABCTotal", f.MODABCTOTAL);
  }

  static ScheduleBMonth& Month(int i) {
    Form941Figures& f = Form941();
    return i == 0 ? f.LISTA : i == 1 ? f.LISTB : f.LISTC;
  }

  void BindLists() {
    for (int i = 0; i < 3; ++i) {
      ui::Control& list = W()[lists[i]];
      list.rows = ui::rowsFrom([] { return 31L; },
                               [i](long row, int field) -> std::string {
                                 if (row < 1 || row > 31) return "";
                                 const ScheduleBDay& d = Month(i)[static_cast<std::size_t>(row - 1)];
                                 return field == 1 ? std::to_string(d.day) : d.amount.value().toString(2);
                               });
      for (long row = 2; row <= 31; row += 2)
        for (int column = 1; column <= 2; ++column) list.cellColours[{row, column}].bg = kF941ButtonFace;
      if (list.selected == 0) list.selected = 1;
    }
  }

  void Show() {
    ui::Window& w = W();
    Form941Figures& f = Form941();
    const std::string rate = SocialSecurityRatePrompt();
    w.setText(w.feq("?Rate5a"), rate);
    w.setText(w.feq("?Rate5b"), rate);
    w.setText(w.feq("?Rate5c"), "x " + ReturnRateText(f.ratesKnown ? f.mcRate : rt::Decimal::fromRaw(29, 3)) + " =");
    w.setText(w.feq("?Rate5d"), "x " + ReturnRateText(f.ratesKnown ? f.addRate : rt::Decimal::fromRaw(9, 3)) + " =");
    w.setText(w.feq("?TabScheduleB"), ScheduleBCaption());
    Edition();
    w.display(0);
  }

  // The prompts carry the line numbers of the year's edition; what the edition lacks is hidden.
  void Edition() {
    ui::Window& w = W();
    const Form941Figures& f = Form941();
    const Form941Edition e = f.edition.value_or(Form941Edition{});
    const std::string total = e.total, deposits = e.deposits;
    w.setText(w.feq("?TabLines11"), e.hasCredit() ? "Lines 11-18" : "Lines 11-16");
    w.setText(w.feq("?Mod941_11:Prompt"), deposits + " Total deposits for this quarter, including overpayment applied "
                                                     "from a prior quarter");
    w.setText(w.feq("?Mod941_12:Prompt"), std::string(e.balance) + " Balance due (if line " + total +
                                              " is more than line " + deposits + ", enter the difference)");
    w.setText(w.feq("?Mod941_13:Prompt"), std::string(e.overpayment) + " Overpayment (if line " + deposits +
                                              " is more than line " + total + ", enter the difference)");
    w.setText(w.feq("?DepositSchedule"), std::string(e.schedule) + " Deposit Schedule");
    w.setText(w.feq("?ScheduleL"), "Line " + total + " is less than $2,500");
    w.setText(w.feq("?ModNoMoreReturns"), std::string(e.closed) + " My business has closed, and I do not have to "
                                                                 "file returns in the future");
    w.setText(w.feq("?ModSeasonalEmployer"), std::string(e.seasonal) + " I am a Seasonal Employer and do not have "
                                                                      "to file a return for every quarter of the year");
    w.setText(w.feq("?Mod941_Credit:Prompt"), std::string(e.credit) + " Research credit (Form 8974)");
    w.setText(w.feq("?Mod941_Total:Prompt"), total + " Total after adjustments and credits");
    for (const char* c : {"?Mod941_Credit:Prompt", "?Mod941_Credit", "?Mod941_Total:Prompt", "?Mod941_Total"})
      w.setHide(w.feq(c), !e.hasCredit());
    w.setHide(w.feq("?RefundGroup"), !e.directDeposit());
    w.setHide(w.feq("?AggregateFiler"), !e.directDeposit());
  }

  // The deposit schedule decides what shows: "S" the Schedule B tab, "M" the month group.
  void ShowSchedule(bool sum) {
    ui::Window& w = W();
    const std::string s = Form941().DEPOSITSCHEDULE.clip();
    w.setHide(w.feq("?TabScheduleB"), s != "S");
    w.setHide(w.feq("?MonthGroup"), s != "M");
    if (sum && s == "S") Sum941ScheduleB();
  }

  void Designee() {
    ui::Window& w = W();
    w.setDisable(w.feq("?DesigneeGroup"), ReturnFigures().THIRDPARTYYES.clip() != "X");
  }

  void SetMailing() {
    address = MailingAddressFor(ReturnFigures().MODSTATE.clip(), payment);
    mail1 = address.line1;
    mail2 = address.line2;
    mail3 = address.line3;
    W().display(0);
  }

  void Line1() {
    ui::Window& w = W();
    w.setText(w.feq("?Line1Prompt"), Line1Prompt(Form941().MODQUARTER));
  }

  void Compute() {
    ui::Window& w = W();
    const int bar = w.feq("?ProgressBar"), text = w.feq("?ProgressText");
    w.setHide(bar, false);
    w.setHide(text, false);
    bool known = false;
    {
      ui::WaitCursor busy;
      known = Calc941FromPayroll([&](int percent) {
        w[bar].progress = percent;
        w.setText(text, std::to_string(percent) + "%");
      });
    }
    w.setHide(bar, true);
    w.setHide(text, true);
    if (!known) {
      const int year = ReturnFigures().MODYEAR;
      ui::Message(NoFederalYearText(year), kNoFederalYearTitle, ui::Icon::Exclamation);
    }
  }

  bool IsOf(int f, const char* option) {
    ui::Window& w = W();
    const int o = w.feq(option);
    return f && o && (f == o || w[f].parent == o);
  }

  void ChangeDay(int i) {
    ui::Window& w = W();
    ui::Control& list = w[lists[i]];
    const long row = list.selected;
    if (row < 1 || row > 31) return;
    Form941Figures& f = Form941();
    ScheduleBDay& d = Month(i)[static_cast<std::size_t>(row - 1)];
    if (!ScheduleBDayExists(i + 1, d.day)) {
      ui::Message("The " + std::string(i == 0 ? "first" : i == 1 ? "second" : "third") +
                      " month of the quarter has no day " + std::to_string(d.day) +
                      ".|A tax liability can only be given to a day of the month.",
                  "No Such Day", ui::Icon::Exclamation);
      return;
    }
    f.MODDAY = d.day;
    f.MODTAXAMOUNT = d.amount.value();
    EditDailyTax();
    d.amount = f.MODTAXAMOUNT.value();
    Sum941ScheduleB();
    Refresh941Liabilities();
    Show();
  }

  void PrintWith(bool voucher, bool preview) {
    if (!preview) GLO.PRINTPREVIEW = 0;
    if (voucher) PrintVoucher();
    else PrintReturn();
    if (GLO.PRINTPREVIEW == 0) GLO.PRINTPREVIEW = 1;
  }

  void PrintVoucher() {
    REPORTFILTER = "VoucherOnly";
    Print941();
  }

  void PrintReturn() {
    Form941Figures& f = Form941();
    ReturnCommon& c = ReturnFigures();
    if (!Settle941Rates()) {
      ui::Message(NoFederalYearText(c.MODYEAR), kNoFederalYearTitle, ui::Icon::Exclamation);
      return;
    }
    const std::string negative = Negative941Line();
    if (!negative.empty()) {
      ui::Message("Line " + negative + " of the quarter is negative: voids or corrections have taken out more than "
                  "the quarter held.|Correct the figures before the return is printed.",
                  "Negative Figures", ui::Icon::Exclamation);
      return;
    }
    // the overpayment boxes
    f.MOD941_13APPLY = "";
    f.MOD941_13REFUND = "";
    if (!f.MOD941_13.value().isZero()) {
      const std::string choice = f.MOD941_13CHECK.clip();
      bool apply = choice == "A";
      if (choice != "A" && choice != "S")
        apply = ui::Message("There is an overpayment in line " +
                                std::string(f.edition ? f.edition->overpayment : "13") +
                                ".  Would you like this overpayment to be APPLIED to the "
                            "next return or REFUNDED?",
                            "Overpayment Handling", ui::Icon::Question, "&Applied|&Refunded") == 1;
      (apply ? f.MOD941_13APPLY : f.MOD941_13REFUND) = "X";
    }
    // the edition's own rules: the research credit, the refund's bank details
    const std::string refused = Refuse941Entries();
    if (!refused.empty()) {
      ui::Message(refused, f.edition ? "Form 941 Entries" : kNoFormEditionTitle, ui::Icon::Exclamation);
      return;
    }
    // the deposits against line 10
    const DepositCheck d = Check941Deposits();
    if (d.kind == DepositCheck::NotLessThan) {
      ui::Message(d.text, "Deposit Schedule", ui::Icon::Exclamation);
      return;
    }
    if (d.kind == DepositCheck::TooLarge) {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message(d.text, "Totals Do Not Match", ui::Icon::Exclamation);
      return;
    }
    if (d.kind == DepositCheck::Difference) {
      ui::Beep(ui::Sound::Exclamation);
      if (ui::Message(d.text, "Totals Do Not Match", ui::Icon::Exclamation, "&Cancel|Proceed") != 2) return;
      f.MOD941_7 = f.MOD941_7.value() + d.difference;
      Calc941Lines();
    }
    Prepare941ForPrint();
    {
      ui::WaitCursor busy;
      if (!Save941Figures())
        ui::Message(rt::clip(rt::error()) + " Saving " + FormsIniFile(), "Figures Not Kept", ui::Icon::Exclamation);
    }
    REPORTFILTER = "";
    Print941();
    if (GLO.PRINTPREVIEW == 0) GLO.PRINTPREVIEW = 1;
    Show();
    ui::Beep();
    ui::Message("Before filing this 941 Form with the IRS, |make sure you verify the printed numbers |against your "
                "Federal End of Quarter Report!",
                "Remember to Verify");
  }

  int TakeFieldEvent() override {
    ui::Window& w = W();
    const int f = Field();
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::MouseRight &&
        (f == w.feq("?Print941") || f == w.feq("?PrintVoucher"))) {
      Update();
      const int choice = ui::Popup("&Preview the Report to Screen|Print Report Directly to Default Printer|Cancel");
      if (choice == 1 || choice == 2) PrintWith(f == w.feq("?PrintVoucher"), choice == 1);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeFieldEvent();
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const int f = Field();
    if (!f) return FramedWindow::TakeAccepted();
    const std::string use = rt::upper(w[f].use);
    static const char* const lineUses[] = {"?MOD941_2",    "?MOD941_3",    "?MOD941_5A1",  "?MOD941_5B1",
                                           "?MOD941_5C1",  "?MOD941_5D1",  "?MOD941_5F",   "?MOD941_7",
                                           "?MOD941_8",    "?MOD941_9",    "?MOD941_11",   "?MOD941_14_1",
                                           "?MOD941_14_2", "?MOD941_14_3", "?MOD941_CREDIT"};
    for (const char* u : lineUses)
      if (use == u) {
        Calc941Lines();
        Show();
        return fw::Level::Notify;
      }
    if (IsOf(f, "?ModQuarter")) {
      Update();
      Compute();
      Calc941Lines();
      Line1();
      Show();
      return fw::Level::Notify;
    }
    if (f == w.feq("?ModYear")) {
      Update();
      Compute();
      Calc941Lines();
      SetMailing();   // the year's edition has its own addresses
      Show();
      return fw::Level::Notify;
    }
    if (f == w.feq("?ModState") || IsOf(f, "?PaymentChoice")) {
      Update();
      SetMailing();
      return fw::Level::Notify;
    }
    if (IsOf(f, "?DepositSchedule")) {
      Update();
      Compute();
      ShowSchedule(true);
      Refresh941Liabilities();
      Show();
      return fw::Level::Notify;
    }
    for (int i = 0; i < 3; ++i) {
      const char* button = i == 0 ? "?ChangeA" : i == 1 ? "?ChangeB" : "?ChangeC";
      if (f == w.feq(button) || (f == lists[i] && KeyCode() == ui::Key::MouseLeft2)) {
        ChangeDay(i);
        return fw::Level::Notify;
      }
    }
    if (f == w.feq("?ThirdPartyYes")) {
      Update();
      Designee();
      return fw::Level::Notify;
    }
    if (f == w.feq("?CalendarButton")) {
      Update();
      fw::CalendarClass calendar;
      if (calendar.Ask("Select a Date", ReturnFigures().DATESIGNED) == fw::RequestCompleted)
        ReturnFigures().DATESIGNED = calendar.SelectedDate;
      w.display(0);
      return fw::Level::Notify;
    }
    if (f == w.feq("?Restore")) {
      if (ui::Message("Do you wish to restore the figures from your last Form 941 printing?", "Confirm Restore",
                      ui::Icon::Question, "&Yes|&No") == 1) {
        Restore941Figures();
        ShowSchedule(false);
        Designee();
        Show();
      }
      return fw::Level::Notify;
    }
    if (f == w.feq("?PrintVoucher")) {
      Update();
      PrintWith(true, true);
      return fw::Level::Notify;
    }
    if (f == w.feq("?Print941")) {
      Update();
      PrintReturn();
      return fw::Level::Notify;
    }
    if (f == w.feq("?Close")) {
      Update();
      {
        ui::WaitCursor busy;
        Save941Figures();
      }
      SetResponse(CloseResponse);
      return fw::Level::Notify;
    }
    if (f == w.feq("?PrintEnvelope")) {
      Update();
      SetMailing();
      REPORTFILTER = EnvelopeRequest(address);
      BROWSEENVELOPE();
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }
};

class F941DayEditor : public FramedWindow {
 public:
  F941DayEditor()
      : FramedWindow(fw::WindowDesc{.procedure = "EditDailyTax",
                                    .templateFile = "cvnpr$cvnprforms",
                                    .label = "EDITDAILYTAX$WINDOW",
                                    .ok = "",
                                    .cancel = ""}) {}
  suite::SpellCheckObject spell;

  int Init() override {
    Errors = &cvnpr::Errors();
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    Form941Figures& f = Form941();
    w.bindUse("?ModDay", ui::bindValue(f.MODDAY));
    w.bindUse("?ModTaxAmount", ui::bindValue(f.MODTAXAMOUNT));
    frame.Open(*this, {w.feq("?OK")});
    spell.Init(*this);
    w.display(0);
    return rc;
  }

  int TakeAccepted() override {
    if (Field() && Field() == W().feq("?OK")) {
      Update();
      SetResponse(fw::RequestCompleted);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }
  int TakeCloseEvent() override {
    Update();
    return FramedWindow::TakeCloseEvent();
  }
};

}  // namespace
}  // namespace cvnpr

void Update941Limits() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprforms_941_templates();
  cvnpr::F941Worksheet wm;
  wm.Run();
}

void EditDailyTax() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprforms_941_templates();
  cvnpr::F941DayEditor wm;
  wm.Run();
}
