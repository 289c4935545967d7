// The employee document form (UpdateDocuments): one EXPIRE row, a document with its effective and
// expiry dates, issuing agency, number and whether a copy is on file. Neither date is required, and
// the expiry date may lie before the effective one.
#include "cvnpr/employees/child_forms.h"
#include "platform/data/tables.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnpremp_child);

namespace cvnpr {
namespace {

class DocumentForm : public ChildForm {
 public:
  using ChildForm::ChildForm;

  int Init() override {
    SetWindow(ui::loadWindow(cvnpremp_child_templates(), "P578$QUICKWINDOW"));
    if (GLOBALREQUEST == fw::ViewRecord) desc.cancelAction = 0;
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    if (Request == fw::ViewRecord) {
      for (const char* e : {"?EXP:Document", "?EXP:Carrier", "?EXP:PolicyNumber"}) w[w.feq(e)].readOnly = true;
      w.setDisable(w.feq("?CalendarEffective"), true);
      w.setDisable(w.feq("?CalendarExpire"), true);
    }
    AddF2("?EXP:EffectiveDate", "?CalendarEffective");
    AddF2("?EXP:ExpireDate", "?CalendarExpire");
    w.display(0);
    OpenChild("UpdateDocuments", {"?EXP:Carrier", "?EXP:Document", "?EXP:PolicyNumber"},
              "html/PR_Employees.htm#Insert_Document");
    return rc;
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f && f == W().feq("?CalendarEffective")) {
      PickDateField("?EXP:EffectiveDate", EXP.EffectiveDate);
      return fw::Level::Notify;
    }
    if (f && f == W().feq("?CalendarExpire")) {
      PickDateField("?EXP:ExpireDate", EXP.ExpireDate);
      return fw::Level::Notify;
    }
    return ChildForm::TakeAccepted();
  }
};

}  // namespace
}  // namespace cvnpr

void UpdateDocuments() {
  using namespace cvnpr;
  fw::WindowDesc d;
  d.procedure = "UpdateDocuments";
  d.primary = &EXP.file();
  d.viewCaption = "Viewing a Document";
  d.insertCaption = "Adding a Document";
  d.changeCaption = "Changing a Document";
  d.cancelAction = 2;   // Cancel asks before throwing away a changed row
  d.historyKey = 584;
  d.history = {"?EXP:Document",    "?EXP:EffectiveDate",  "?EXP:ExpireDate",
               "?EXP:Carrier",     "?EXP:PolicyNumber",   "?EXP:Certificate"};
  DocumentForm form(std::move(d));
  form.Run();
}
