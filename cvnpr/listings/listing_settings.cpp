// The saved employee-listing settings on the report kit: the list, the settings form and the
// dispatcher that prints a setting with the one report that fits it.
#include <string>

#include "cvnpr/employees/employees.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/listings/listings.h"
#include "cvnpr/reports/settings_common.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/suite.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/lookup.h"
#include "platform/framework/report_settings.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/suite/letter_case.h"
#include "platform/ui/control.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprel);

namespace {

constexpr const char* kStocks[] = {"5160", "5161", "5366", "5385", "8371"};

void listingPrint(unsigned long id) {
  REPORTFILTER = std::to_string(id);
  PRINTEMPLOYEELISTSERVER();
}

// A new setting: every section of a full entry's heading and summary, executives, by name, today's
// year and quarter, the ID card showing everything without a logo.
void listingDefaults(db::File&) {
  PRLIM.Report = cvnpr::kEmployeeListReport;
  PRLIM.PrintOrder = "A";
  PRLIM.IncludeAddressInfo = 1;
  PRLIM.IncludePersonalData = 1;
  PRLIM.IncludeEarningsSummary = 1;
  PRLIM.OtherIncome = 1;
  PRLIM.ReportBasedOn = "N";
  PRLIM.Labor = PRLIM.Material = PRLIM.Subcontract = 1;
  PRLIM.W2Year = static_cast<std::uint16_t>(rt::year(rt::today()));
  PRLIM.Quarter = static_cast<std::uint8_t>((rt::month(rt::today()) + 2) / 3);
  PRLIM.Orientation = "P";
  PRLIM.LabelFormat = "4143";
}

class ListingForm : public fw::LimitsForm {
 public:
  using LimitsForm::LimitsForm;
  cvnpr::WindowHelp windowHelp;
  // a typed employee number that no employee has opens the picker; "..." and F2 open it too
  fw::LookupFieldClass empFrom, empTo;

  int Init() override {
    int rc = LimitsForm::Init();
    if (rc != fw::Level::Benign) return rc;
    windowHelp.Init(*this);
    empFrom.Init(*this, {.entry = "?PRLIM:EmployeeFrom", .button = "?LookupEmpFrom", .table = &PRE.file(),
                         .key = "KEYEMPLOYEEID", .keyField = "EmployeeID", .picker = 1});
    AddItem(empFrom);
    empTo.Init(*this, {.entry = "?PRLIM:EmployeeTo", .button = "?LookupEmpTo", .table = &PRE.file(),
                       .key = "KEYEMPLOYEEID", .keyField = "EmployeeID", .picker = 2});
    AddItem(empTo);
    setCaption();
    if (PRLIM.LabelFormat.clip().empty()) PRLIM.LabelFormat = "4143";
    // The Dependents box shares its field with the ID card's logo choice ("N", "C", "L"): ticked it
    // holds "1"; unticking it gives the card no logo, and the logo choice never ticks it.
    W().bindUse("?Dependents", ui::Binding([] { return std::string(PRLIM.ReportBasedOn.clip() == "1" ? "1" : "0"); },
                                           [](std::string_view v) {
                                             if (v == "1") PRLIM.ReportBasedOn = "1";
                                             else if (PRLIM.ReportBasedOn.clip() == "1") PRLIM.ReportBasedOn = "N";
                                           }));
    // the rotary cards' photo box is the Photograph section's field
    W().bindUse("?RotaryPhoto", ui::Binding([] { return std::to_string(static_cast<int>(PRLIM.NonTaxDeductions)); },
                                            [](std::string_view v) { PRLIM.NonTaxDeductions = v == "1" ? 1 : 0; }));
    if (PRLIM.Orientation.clip().empty()) PRLIM.Orientation = "P";
    // the company's own captions of the three accruals
    fw::access(SYS.file()).Open();
    db::clear(SYS.file());
    if (db::set(SYS.file()) && db::next(SYS.file()))
      W().setText(Feq("?PRLIM:IncludeOther"),
                  SYS.VacationTitle.clip() + "/" + SYS.SickTitle.clip() + "/" + SYS.PensionTitle.clip());
    fw::access(SYS.file()).Close();
    ApplyRules();
    W().display();
    return rc;
  }

  void ApplyRules() override {
    LimitsForm::ApplyRules();
    ui::Window& w = W();
    const int choice = PRLIM.SelectedEmployees;
    const bool byNumber = PRLIM.PrintOrder.clip() == "N";
    w.setHide(Feq("?EmployeeGroup"), !(choice == 1 && byNumber));
    w.setHide(Feq("?NameGroup"), !(choice == 1 && !byNumber));
    w.setHide(Feq("?EDITLIST"), choice != 2);
    const bool labels = PRLIM.PriorYear != 0;
    if (!locked_) {
      w.setDisable(Feq("?DataGroup"), labels);
      w.setDisable(Feq("?LabelGroup"), !labels);
    }
    const std::string stock = PRLIM.LabelFormat.clip();
    w.setText(Feq("?SELECTLABEL"), "Select Label Format (" + stock + ")");
    w.setHide(Feq("?RotaryPhoto"), stock != "5385");
    w.setHide(Feq("?LOGO"), stock != "8371");
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f == Feq("?SaveAndPrint")) {
      const int rc = LimitsForm::TakeAccepted();
      setCaption();
      return rc;
    }
    if (f == Feq("?EDITLIST")) {
      Update();
      cvnpr::EditLimitList("PRLimits", "EmployeeID");
      return fw::Level::Notify;
    }
    if (f == Feq("?USERDEFINED")) {
      Update();
      cvnpr::EditLimitUserDefined(PRLIM.LimitID);
      return fw::Level::Notify;
    }
    if (f == Feq("?LOGO")) {
      Update();
      DesignIDCards();
      W().display();
      return fw::Level::Notify;
    }
    if (f == Feq("?SELECTLABEL")) {
      Update();
      std::string items;
      for (const char* s : kStocks) items += std::string(items.empty() ? "" : "|") + s;
      const int n = ui::Popup(items);
      if (n >= 1 && n <= 5) PRLIM.LabelFormat = kStocks[n - 1];
      ApplyRules();
      W().display();
      return fw::Level::Notify;
    }
    if (f == Feq("?PRLIM:PriorYear") && !InAcceptAll()) {
      Update();
      if (PRLIM.PriorYear != 0) {
        PRLIM.IncludeAddressInfo = PRLIM.IncludePersonalData = PRLIM.IncludeEarningsSummary = 0;
        PRLIM.IncludeDeductionSummary = PRLIM.IncludeStatesSummary = PRLIM.IncludeLocalitySummary = 0;
        PRLIM.IncludeEquipment = 0;
      }
      ApplyRules();
      W().display();
      return fw::Level::Notify;
    }
    if ((f == Feq("?LookupNameFrom") || f == Feq("?LookupNameTo")) && !InAcceptAll()) {
      Update();
      const bool from = f == Feq("?LookupNameFrom");
      fw::access(PRE.file()).Open();
      db::clear(PRE.file());
      PRE.EmployeeID = from ? PRLIM.EmployeeFrom : PRLIM.EmployeeTo;
      if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
      GLOBALREQUEST = 4;
      BrowsePREmp();
      if (GLOBALRESPONSE == 1) {
        const std::string name =
            rt::clip(PRE.LastName.clip() + ", " + PRE.FirstName.clip() + " " + PRE.Middle.clip()).substr(0, 50);
        if (from) PRLIM.NameFrom = name, PRLIM.EmployeeFrom = PRE.EmployeeID;
        else PRLIM.NameTo = name, PRLIM.EmployeeTo = PRE.EmployeeID;
      }
      fw::access(PRE.file()).Close();
      W().display();
      return fw::Level::Notify;
    }
    return LimitsForm::TakeAccepted();
  }

  // F2 in a name entry presses its lookup button
  int TakeFieldEvent() override {
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F2) {
      const int f = Field();
      if (f == Feq("?PRLIM:NameFrom") || f == Feq("?PRLIM:NameTo")) {
        Press(Feq(f == Feq("?PRLIM:NameFrom") ? "?LookupNameFrom" : "?LookupNameTo"));
        return fw::Level::Notify;
      }
    }
    return LimitsForm::TakeFieldEvent();
  }

  // "Adding an Employee Listing (New)", "Changing an Employee Listing (title)"
  void setCaption() {
    const std::string title = PRLIM.ReportTitle.clip();
    if (Request == fw::InsertRecord) W().setText(0, "Adding an Employee Listing (New)");
    if (Request == fw::ChangeRecord) W().setText(0, "Changing an Employee Listing (" + title + ")");
  }
};

}  // namespace

void UpdateEmployeeListLimits() {
  (void)cvnprel_templates();
  fw::LimitsFormDesc d;
  d.window = {.procedure = "UpdateEmployeeListLimits",
              .templateFile = "cvnpr$cvnprel",
              .label = "EMPLISTLIMITS$FORM",
              .files = {&LL.file(), &PRE.file(), &SYS.file(), &USR.file()},
              .insertCaption = "Adding an Employee Listing",
              .changeCaption = "Changing an Employee Listing",
              .procedures = {{1, BrowsePREmp}, {2, BrowsePREmp}}};
  d.reportName = cvnpr::kEmployeeListReport;
  d.currentUser = USERID.clip();
  d.itemName = "Employee Listing";
  d.users = &USR.file();
  d.defaults = listingDefaults;
  d.deleteLists = cvnpr::DeletePRLimitLists;
  d.print = listingPrint;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.ranges = {{"?PRLIM:EmployeeFrom", "?PRLIM:EmployeeTo"}};
  d.letterCase = [](std::string_view request) { return GETCASE(request); };   // the title's kept case
  ListingForm form(std::move(d), PRLIM.file());
  form.Run();
}

void BrowseEmployeeListLimits() {
  (void)cvnprel_templates();
  fw::LimitsListDesc d;
  d.procedure = "BrowseEmployeeListLimits";
  d.templateFile = "cvnpr$cvnprel";
  d.label = "EMPLISTLIMITS$QUICKWINDOW";
  d.settings = &PRLIM.file();
  d.users = &USR.file();
  d.reportName = cvnpr::kEmployeeListReport;
  d.currentUser = USERID.clip();
  d.form = UpdateEmployeeListLimits;
  d.print = listingPrint;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.favourites = &ML.file();
  d.favouriteName = "P/R Employee Listing";
  d.addVerb = "Adding";
  d.onlyLimitID = GLOBALREPORTLIMIT;
  fw::BrowseLimits(d);
}

void PRINTEMPLOYEELISTSERVER() {
  using cvnpr::ListingKind;
  const std::string data = rt::clip(DATAPATH.clip());
  const ListingKind kind = cvnpr::ListingKindOf();
  EMAILME = 0;
  // no report carries an earlier report's "Generate PDF File" into its run
  cvnpr::GeneratePdfFlag = 0;
  const std::string id = std::to_string(static_cast<unsigned long>(PRLIM.LimitID));
  switch (kind) {
    case ListingKind::None:
      ui::Message("Choose a label format for this report: the label stock " +
                      (PRLIM.LabelFormat.clip().empty() ? std::string("(none)") : PRLIM.LabelFormat.clip()) +
                      " is not one the labels print on.",
                  "Select Label Format", ui::Icon::Exclamation);
      return;
    case ListingKind::Labels5160:
    case ListingKind::Labels5161:
    case ListingKind::Labels5366:
    case ListingKind::Rotary:
      PDFFILENAME = rt::joinPath(data, "Employee Labels.pdf");
      REPORTFILTER = id;
      if (kind == ListingKind::Labels5160) PRAvery5160();
      if (kind == ListingKind::Labels5161) PRAvery5161();
      if (kind == ListingKind::Labels5366) PRAvery5366();
      if (kind == ListingKind::Rotary) PRAvery5385();
      return;
    case ListingKind::IdCards:
      PDFFILENAME = rt::joinPath(data, "Employee ID Cards.pdf");
      REPORTFILTER = id;
      PrintIDCards();
      return;
    default:
      break;
  }
  PDFFILENAME = rt::joinPath(data, "Employee Listing.pdf");
  switch (kind) {
    case ListingKind::AddressOnly: PrintEmployeeListAddressOnly(); break;
    case ListingKind::NameAndNumber: PrintEmployeeListNameandNumber(); break;
    case ListingKind::Phone: PrintEmployeeListPhone(); break;
    default: PrintEmployeeList(); break;
  }
}
