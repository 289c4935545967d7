// The Form 944 worksheet (Update944Limits): fills the header from the company record, figures the
// year's lines from payroll at the year's federal rates, and prints, saves and restores the figures.
#include <optional>
#include <string>

#include "cvnpr/frame/module.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/returns/f944.h"
#include "platform/data/globals.h"
#include "platform/data/tables/suite.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"
#include "platform/suite/auto_entry.h"
#include "platform/suite/components.h"
#include "platform/suite/misc_services.h"
#include "platform/suite/spell_check.h"
#include "platform/ui/control.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/driver.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprret_944);

namespace cvnpr {

using rt::Decimal;

namespace {

constexpr const char* kF944WinMonths = "ABCDEFGHIJKL";

// "x .124": the multiplier of a line-4 rate as the form prints it.
std::string f944_rateText(const Decimal& rate) { return "x " + ReturnRateText(rate); }

class F944Window : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;

  int Init() override {
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    Bind();
    OpenFigures();
    const suite::EASYAUTOENTRYCLASS* global = ModuleAutoEntry();
    const bool moduleFile = global && !global->DataFile.empty();
    autoEntry.Init(*this, "Update944Limits", Feq("?Close"),
                   moduleFile ? global->DataFile : AutoEntryFolderFor(INIPATH.clip()) + "AutoEntry.ini",
                   !moduleFile || global->Status != 0);
    for (const char* u : {"?DESIGNEENAME", "?DESIGNEEPIN", "?DESIGNEEPHONE", "?MODCOMPANYNAME", "?MODTRADENAME",
                          "?MODADDRESS", "?MODADDRESS2", "?MODCITY", "?MODSTATE", "?MODZIP", "?MODEMPLOYERID",
                          "?PRINTEDNAMETITLE", "?PRINTEDTITLE", "?SIGNERPHONE"})
      autoEntry.AddControl(u);
    spell.Init(*this);
    frame.Open(*this, {});
    return rc;
  }

  int TakeAccepted() override {
    const int f = Field();
    if (!f) return FramedWindow::TakeAccepted();
    Form944Figures& fig = Form944();
    if (f == Feq("?MODSTATE") || f == Feq("?LOC:PAYMENTINCLUDED")) {
      SetAddress();
    } else if (f == Feq("?MODYEAR")) {
      if (ReturnFigures().MODYEAR != figuredYear_) {
        Figure();
        SetAddress();   // the year's edition has its own addresses
      }
    } else if (f == Feq("?THIRDPARTYYES")) {
      W().setDisable(Feq("?DesigneeGroup"), !(ReturnFigures().THIRDPARTYYES == "X"));
    } else if (IsEntryAmount(f)) {
      Calc944Lines(fig, rates_);
      W().display();
    } else if (f == Feq("?PrintEnvelope")) {
      PrintEnvelope();
    } else if (f == Feq("?Restore")) {
      Restore();
    } else if (f == Feq("?PrintVoucher")) {
      PrintVoucher();
    } else if (f == Feq("?Print944")) {
      PrintReturn();
    } else if (f == Feq("?Close")) {
      W().update();
      Save944Figures(fig, FormsIniFile());
      SetResponse(fw::RequestCompleted);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }

  int TakeFieldEvent() override {
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::MouseRight &&
        (Field() == Feq("?PrintVoucher") || Field() == Feq("?Print944"))) {
      const int button = Field();
      const int choice = ui::Popup("&Preview the Report to Screen|Print Report Directly to Default Printer|Cancel");
      if (choice == 2) GLO.PRINTPREVIEW = 0;
      if (choice == 1 || choice == 2) Press(button);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeFieldEvent();
  }

 private:
  void Bind() {
    Form944Figures& f = Form944();
    ReturnCommon& c = ReturnFigures();
    ui::Window& w = W();
    const auto bind = [&w](const char* use, auto& v) {
      if (w.find(use)) w.bindUse(use, ui::bind(v));
    };
    bind("?MODCOMPANYNAME", c.MODCOMPANYNAME);
    bind("?MODTRADENAME", c.MODTRADENAME);
    bind("?MODADDRESS", c.MODADDRESS);
    bind("?MODADDRESS2", c.MODADDRESS2);
    bind("?MODCITY", c.MODCITY);
    bind("?MODSTATE", c.MODSTATE);
    bind("?MODZIP", c.MODZIP);
    bind("?MODEMPLOYERID", c.MODEMPLOYERID);
    bind("?MODYEAR", c.MODYEAR);
    bind("?LOC:PAYMENTINCLUDED", paymentIncluded_);
    bind("?LOC:IRSADDRESS1", address_.line1);
    bind("?LOC:IRSADDRESS2", address_.line2);
    bind("?LOC:IRSADDRESS3", address_.line3);
    bind("?MOD944_1", f.MOD944_1);
    bind("?MOD944_2", f.MOD944_2);
    bind("?MOD944_3", f.MOD944_3);
    bind("?MOD944_4A1", f.MOD944_4A1);
    bind("?MOD944_4A2", f.MOD944_4A2);
    bind("?MOD944_4B1", f.MOD944_4B1);
    bind("?MOD944_4B2", f.MOD944_4B2);
    bind("?MOD944_4C1", f.MOD944_4C1);
    bind("?MOD944_4C2", f.MOD944_4C2);
    bind("?MOD944_4D1", f.MOD944_4D1);
    bind("?MOD944_4D2", f.MOD944_4D2);
    bind("?MOD944_4E", f.MOD944_4E);
    bind("?MOD944_5", f.MOD944_5);
    bind("?MOD944_6", f.MOD944_6);
    bind("?MOD944_7", f.MOD944_7);
    bind("?MOD944_8", f.MOD944_8);
    bind("?MOD944_CREDIT", f.MOD944_CREDIT);
    bind("?MOD944_TOTAL", f.MOD944_TOTAL);
    bind("?MOD944_ROUTING", f.MOD944_ROUTING);
    bind("?MOD944_ACCOUNTTYPE", f.MOD944_ACCOUNTTYPE);
    bind("?MOD944_ACCOUNT", f.MOD944_ACCOUNT);
    bind("?AGGREGATEFILER", f.AGGREGATEFILER);
    bind("?MOD944_11", f.MOD944_11);
    bind("?MOD944_12", f.MOD944_12);
    bind("?MOD944_12CHECK", f.MOD944_12CHECK);
    for (std::size_t m = 0; m < 12; ++m) {
      const std::string use = std::string("?MOD944_13") + kF944WinMonths[m];
      bind(use.c_str(), f.MOD944_13[m]);
    }
    bind("?MOD944_13M", f.MOD944_13M);
    bind("?MODNOMORERETURNS", c.MODNOMORERETURNS);
    bind("?MODFINALWAGEDATE", c.MODFINALWAGEDATE);
    bind("?THIRDPARTYYES", c.THIRDPARTYYES);
    bind("?DESIGNEENAME", c.DESIGNEENAME);
    bind("?DESIGNEEPIN", c.DESIGNEEPIN);
    bind("?DESIGNEEPHONE", c.DESIGNEEPHONE);
    bind("?PRINTEDNAMETITLE", c.PRINTEDNAMETITLE);
    bind("?PRINTEDTITLE", f.PRINTEDTITLE);
    bind("?DATESIGNED", c.DATESIGNED);
    bind("?SIGNERPHONE", c.SIGNERPHONE);
    bind("?RATE4A", rateText_[0]);
    bind("?RATE4B", rateText_[1]);
    bind("?RATE4C", rateText_[2]);
    bind("?RATE4D", rateText_[3]);
  }

  void OpenFigures() {
    Open944Figures(Form944(), rt::today());
    paymentIncluded_ = 0;
    SetAddress();
    Figure();
    W().setDisable(Feq("?DesigneeGroup"), !(ReturnFigures().THIRDPARTYYES == "X"));
  }

  // The year's figures; a year without federal setup is said and leaves the lines at 0.
  void Figure() {
    Form944Figures& f = Form944();
    figuredYear_ = ReturnFigures().MODYEAR;
    std::optional<Form944Rates> r;
    {
      ui::WaitCursor wait;
      r = Figure944(f);
    }
    yearSetUp_ = r.has_value();
    rates_ = r.value_or(Form944Rates());
    rateText_ = {f944_rateText(rates_.ss), f944_rateText(rates_.ss), f944_rateText(rates_.mc),
                 f944_rateText(rates_.addMc)};
    Edition();
    W().display();
    if (!yearSetUp_) ui::Message(NoFederalYearText(figuredYear_), kNoFederalYearTitle, ui::Icon::Exclamation);
  }

  // The prompts carry the line numbers of the year's edition; what the edition lacks is hidden.
  void Edition() {
    ui::Window& w = W();
    const Form944Edition e = Form944().edition.value_or(Form944Edition{});
    const std::string total = e.total, deposits = e.deposits;
    w.setText(w.feq("?MOD944_8:Prompt"),
              deposits + (deposits.size() < 2 ? "  " : " ") +
                  "Total deposits for this year, including overpayment applied from a prior year");
    w.setText(w.feq("?MOD944_CREDIT:Prompt"), std::string(e.credit) + "  Research credit (Form 8974)");
    w.setText(w.feq("?MOD944_TOTAL:Prompt"), total + "  Total after adjustments and credits");
    w.setText(w.feq("?MOD944_12:Prompt"), std::string(e.overpayment) + " Overpayment");
    for (const char* c : {"?MOD944_CREDIT:Prompt", "?MOD944_CREDIT", "?MOD944_TOTAL:Prompt", "?MOD944_TOTAL"})
      w.setHide(w.feq(c), !e.hasCredit());
    w.setHide(w.feq("?RefundGroup"), !e.directDeposit());
    w.setHide(w.feq("?AGGREGATEFILER"), !e.directDeposit());
  }

  void SetAddress() {
    address_ = Form944MailingAddress(ReturnFigures().MODSTATE.clip(), paymentIncluded_ == 1, ReturnFigures().MODYEAR);
    W().display();
  }

  bool IsEntryAmount(int f) const {
    for (const char* u : {"?MOD944_1", "?MOD944_2", "?MOD944_4A1", "?MOD944_4B1", "?MOD944_4C1", "?MOD944_4D1",
                          "?MOD944_6", "?MOD944_8", "?MOD944_CREDIT"})
      if (f == Feq(u)) return true;
    for (std::size_t m = 0; m < 12; ++m)
      if (f == Feq(std::string("?MOD944_13") + kF944WinMonths[m])) return true;
    return false;
  }

  void PrintEnvelope() {
    const auto pad = [](const std::string& s, std::size_t n) {
      std::string t = s.substr(0, n);
      return t + std::string(n - t.size(), ' ');
    };
    REPORTFILTER = "Custom    " + pad(address_.line1, 50) + std::string(50, ' ') + pad(address_.line2, 50) +
                   std::string(50, ' ') + pad(address_.city, 50) + pad(address_.state, 2) + pad(address_.zip, 10);
    ::BROWSEENVELOPE();
  }

  void Restore() {
    if (ui::Message("Do you wish to restore the figures from your last Form 944 printing?", "Confirm Restore",
                    ui::Icon::Question, "&Yes|&No") != 1)
      return;
    Restore944Figures(Form944(), FormsIniFile());
    // the saved figures are kept as they were saved; the year they belong to is the one printed
    figuredYear_ = ReturnFigures().MODYEAR;
    const std::optional<ReturnRates> y = ReturnRatesOf(figuredYear_);
    yearSetUp_ = y.has_value();
    rates_ = y ? Form944RatesOf(*y) : Form944Rates();
    Form944().edition = Form944EditionOf(figuredYear_);
    rateText_ = {f944_rateText(rates_.ss), f944_rateText(rates_.ss), f944_rateText(rates_.mc),
                 f944_rateText(rates_.addMc)};
    Edition();
    SetAddress();
    W().display();
  }

  void PrintVoucher() {
    REPORTFILTER = "VoucherOnly";
    Print944();
    if (GLO.PRINTPREVIEW == 0) GLO.PRINTPREVIEW = 1;
  }

  void PrintReturn() {
    Form944Figures& f = Form944();
    ReturnCommon& c = ReturnFigures();
    W().update();
    if (!yearSetUp_ || c.MODYEAR != figuredYear_) {
      ui::Message(NoFederalYearText(c.MODYEAR), kNoFederalYearTitle, ui::Icon::Exclamation);
      return;
    }
    // the return prints on the edition of its year, never on another
    if (!f.edition) {
      ui::Message(Refuse944Entries(f, c.MODYEAR), kNoFormEditionTitle, ui::Icon::Exclamation);
      return;
    }
    if (!f.MOD944_12.value().isZero()) {
      if (f.MOD944_12CHECK == "A") {
        f.MOD944_12APPLY = "X";
        f.MOD944_12REFUND = "";
      } else if (f.MOD944_12CHECK == "S") {
        f.MOD944_12REFUND = "X";
        f.MOD944_12APPLY = "";
      } else {
        const int a = ui::Message(
            "There is an overpayment in line 12  Would you like this overpayment to be APPLIED to the next return "
            "or REFUNDED?",
            "Overpayment Handling", ui::Icon::Question, "&Applied|&Refunded");
        if (a == 1) {
          f.MOD944_12APPLY = "X";
          f.MOD944_12REFUND = "";
        } else if (a == 2) {
          f.MOD944_12REFUND = "X";
          f.MOD944_12APPLY = "";
        }
      }
    } else {
      f.MOD944_12APPLY = "";
      f.MOD944_12REFUND = "";
    }
    // the edition's own rules: the research credit, the refund's bank details
    if (const std::string refused = Refuse944Entries(f, c.MODYEAR); !refused.empty()) {
      ui::Message(refused, "Form 944 Entries", ui::Icon::Exclamation);
      return;
    }
    const Decimal threshold(2500), total = Form944Total(f);
    if (total >= threshold && f.MOD944_13M.value() != total) {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message(Form944TotalsText(f), "Totals Do Not Match", ui::Icon::Exclamation);
      return;
    }
    if (total < threshold) {
      for (ReturnAmount& m : f.MOD944_13) m = Decimal();
      f.MOD944_13M = Decimal();
      W().display();
    }
    Save944Figures(f, FormsIniFile());
    f.TAXID = Form944TaxIdBoxes(c.MODEMPLOYERID.clip());
    Print944();
    if (GLO.PRINTPREVIEW == 0) GLO.PRINTPREVIEW = 1;
    W().display();
    ui::Beep(ui::Sound::Exclamation);
    ui::Message("Before filing this 944 Form with the IRS, |make sure you verify the printed numbers |against your "
                "Federal End of Quarter Report!",
                "Remember to Verify", ui::Icon::Exclamation);
  }

  suite::AutoEntryWindow autoEntry;
  suite::SpellCheckObject spell;
  Form944Rates rates_;
  bool yearSetUp_ = false;
  std::uint16_t figuredYear_ = 0;
  std::uint8_t paymentIncluded_ = 0;
  Form944Address address_;
  std::array<std::string, 4> rateText_{};
};

}  // namespace

void Update944Limits() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprret_944_templates();
  F944Window wm({.procedure = "Update944Limits", .templateFile = "cvnpr$cvnprforms", .label = "F944$WINDOW",
                 .ok = "", .cancel = ""});
  wm.Run();
}

}  // namespace cvnpr
