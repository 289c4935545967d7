// The employee locality form (UpdatePREmployeeLocalTax): one PREMPL row with its additional local
// tax, the running month figures and the yearly local figures of the employee and locality.
#include <memory>
#include <string>

#include "cvnpr/employees/child_forms.h"
#include "cvnpr/employees/employee_form.h"
#include "cvnpr/exports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/lookup.h"
#include "platform/rt/datetime.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnpremp_child);

namespace cvnpr {
namespace {

enum LocalTaxProc { kLocalityPicker = 1, kLocalPriorForm = 2 };

const char* const kLocalFigureStems[] = {"LocalGross", "LocalTax", "LocalOtherPay", "LocalNonTaxableDed"};
constexpr int kLocalFigureCount = 4;

class LocalTaxForm : public ChildForm {
 public:
  using ChildForm::ChildForm;

  std::unique_ptr<fw::LookupFieldClass> localityLookup;
  std::unique_ptr<fw::BrowseClass> years;
  std::string localName;
  rt::Decimal figures[kLocalFigureCount][5], month[kLocalFigureCount];
  int localityFeq = 0;

  int Init() override {
    SetWindow(ui::loadWindow(cvnpremp_child_templates(), "P169$QUICKWINDOW"));
    ui::Window& w0 = W();
    w0.bindUse("?LocalName", ui::bind(localName));
    for (int r = 0; r < kLocalFigureCount; ++r) {
      for (int c = 1; c <= 5; ++c)
        w0.bindUse("?F" + std::to_string(r + 1) + "_" + std::to_string(c), ui::bind(figures[r][c - 1]));
      w0.bindUse("?M" + std::to_string(r + 1), ui::bind(month[r]));
    }
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    localityFeq = w.feq("?PREL:LocalityID");
    if (CURRENTYEAR == 0) SetCurrentPayrollYear();
    localityLookup = std::make_unique<fw::LookupFieldClass>();
    localityLookup->Init(*this, {.entry = "?PREL:LocalityID", .button = "?LookupLocality", .table = &PRLO.file(),
                                 .key = "KEYLOCALID", .keyField = "LocalID", .picker = kLocalityPicker});
    years = std::make_unique<fw::BrowseClass>(
        *this, PRPL.file(),
        fw::BrowseDesc{.list = "?YearList", .select = "", .insert = "?YearInsert", .change = "?YearChange", .del = "",
                       .updateProcedure = kLocalPriorForm, .fileLoaded = true});
    years->AddSortOrder(&PRPL.KEYEMPLOYEELOCALITYYEAR);
    years->AddRange("PRPL:EmployeeID", PREL.file().fieldRef("EmployeeID"));
    years->AddRange("PRPL:LocalityID", PREL.file().fieldRef("LocalityID"));
    years->AddField("PRPL:EarningsYear");
    years->Init();
    if (Request == fw::ChangeRecord) {
      w.setDisable(localityFeq, true);
      w.setDisable(w.feq("?LookupLocality"), true);
    }
    // The name of the row's locality; a code not in the table shows none.
    localName.clear();
    db::clear(PRLO);
    PRLO.LocalID = PREL.LocalityID.clip();
    if (!PREL.LocalityID.clip().empty() && db::set(PRLO.KEYLOCALID, PRLO.KEYLOCALID) && db::next(PRLO) &&
        PRLO.LocalID.clip() == PREL.LocalityID.clip())
      localName = PRLO.LocalName.clip();
    AddF2("?PREL:LocalityID", "?LookupLocality");
    ShowYear();
    OpenChild("UpdatePREmployeeLocalTax", {"?PREL:LocalityID"},
              "html/PR_Employees.htm#pr_insert_or_change_an_employee_local_tax_record", {years->ListControl});
    return rc;
  }

  void ShowYear() {
    ui::Window& w = W();
    const bool row = years->Records() > 0 && years->UpdateBuffer();
    const char* cols[] = {"Q1", "Q2", "Q3", "Q4", "YTD"};
    for (int r = 0; r < kLocalFigureCount; ++r) {
      for (int c = 0; c < 5; ++c)
        figures[r][c] = row ? PRPL.file().fieldRef(std::string(cols[c]) + kLocalFigureStems[r] + "User").get().toDecimal()
                            : rt::Decimal(0);
      month[r] = PREL.file().fieldRef(std::string("MTD") + kLocalFigureStems[r]).get().toDecimal();
    }
    const bool current = row && PRPL.EarningsYear == CURRENTYEAR;
    w.setHide(w.feq("?MonthHeading"), !current);
    for (int r = 1; r <= kLocalFigureCount; ++r) w.setHide(w.feq("?M" + std::to_string(r)), !current);
    w.display(0);
  }

  int TakeNewSelection() override {
    int rc = ChildForm::TakeNewSelection();
    if (years && Field() == years->ListControl) ShowYear();
    return rc;
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f && f == OkControl && Request != fw::ViewRecord && WithholdingEntryRefused("PREL")) return fw::Level::Notify;
    int rc = ChildForm::TakeAccepted();
    if (rc != fw::Level::Benign) return rc;
    // The name follows the locality entry and its lookup only (the lookup left the row in PRLO).
    if (f == localityFeq || f == W().feq("?LookupLocality")) {
      localName = PREL.LocalityID.clip().empty() ? std::string() : PRLO.LocalName.clip();
      Reset(true);
      ShowYear();
    }
    if (years && (f == years->ListControl || f == years->InsertControl || f == years->ChangeControl)) ShowYear();
    return rc;
  }
};

}  // namespace
}  // namespace cvnpr

void UpdatePREmployeeLocalTax() {
  using namespace cvnpr;
  fw::WindowDesc d;
  d.procedure = "UpdatePREmployeeLocalTax";
  d.primary = &PREL.file();
  d.files = {&PRE.file(), &PRLO.file(), &PRES.file(), &PRPL.file()};
  d.viewCaption = "View Record";
  d.insertCaption = "Adding an Employee Local Tax Record";
  d.changeCaption = "Changing an Employee Local Tax Record";
  d.keepsChildren = true;   // its years' figures go with its OK or Cancel
  d.historyKey = 734;
  d.history = {"?PREL:LocalityID", "?PREL:AdditionalLocalType", "?PREL:AdditionalLocal"};
  d.procedures = {{kLocalityPicker, [] { CallExport("BrowsePRLocal"); }},
                  {kLocalPriorForm, [] { CallExport("UpdatePRPriorL"); }}};
  LocalTaxForm form(std::move(d));
  form.Run();
}
