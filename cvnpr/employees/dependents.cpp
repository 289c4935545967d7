// The dependent form (UpdatePREmpDep): one PREMPDEP row, a dependent or covered individual with the
// months of the year in which the person had health care coverage.
//
// The coverage months are one text of 13: blank for no coverage, "X" for all twelve months, or a
// blank followed by one flag per month ("X" covered), January first.
#include <string>

#include "cvnpr/employees/child_forms.h"
#include "cvnpr/frame/user_rights.h"
#include "platform/data/tables.h"
#include "platform/rt/strings.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnpremp_child);

namespace cvnpr {
namespace {

const char* const kCoverageNone = "No coverage";
const char* const kCoverageAll = "Covered all 12 months";
const char* const kCoveragePart = "Covered part of year";

class DependentForm : public ChildForm {
 public:
  using ChildForm::ChildForm;

  std::string coverage, months[12];
  int coverageFeq = 0;

  int Init() override {
    SetWindow(ui::loadWindow(cvnpremp_child_templates(), "P187$QUICKWINDOW"));
    W().bindUse("?CoverageChoice", ui::bind(coverage));
    for (int m = 0; m < 12; ++m) W().bindUse("?Month" + std::to_string(m + 1), ui::bind(months[m]));
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    coverageFeq = W().feq("?CoverageChoice");
    DisableServerKeptEntries(W(), PREP.file());
    const std::string code = PREP.CoverageMonths.clip();
    if (code.empty()) {
      coverage = kCoverageNone;
    } else if (code == "X") {
      coverage = kCoverageAll;
    } else {
      coverage = kCoveragePart;
      const std::string full(PREP.CoverageMonths.view());
      for (int m = 0; m < 12; ++m)
        months[m] = static_cast<std::size_t>(m + 1) < full.size() && full[static_cast<std::size_t>(m + 1)] == 'X' ? "X" : "";
    }
    ShowMonths();
    AddCaseEntry("?PREP:Relationship", "PREP:Relationship");
    AddCaseEntry("?PREP:FirstName", "PREP:FirstName");
    AddCaseEntry("?PREP:LastName", "PREP:LastName");
    AddF2("?PREP:BirthDate", "?CalendarBirth");
    W().display(0);
    OpenChild("UpdatePREmpDep", {"?PREP:FirstName", "?PREP:LastName", "?PREP:MiddleInitial", "?PREP:Relationship"},
              "html/PR_Employees.htm#pr_insert_or_change_a_dependent_");
    return rc;
  }

  void ShowMonths() {
    const bool part = coverage == kCoveragePart;
    for (int m = 1; m <= 12; ++m) W().setHide(W().feq("?Month" + std::to_string(m)), !part);
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f == coverageFeq) ShowMonths();
    if (f && f == W().feq("?CalendarBirth")) {
      PickDateField("?PREP:BirthDate", PREP.BirthDate);
      return fw::Level::Notify;
    }
    if (f && f == OkControl && Request != fw::ViewRecord) {
      Update();
      if (coverage == kCoverageAll) {
        PREP.CoverageMonths = "X";
      } else if (coverage == kCoveragePart) {
        std::string code = " ";
        for (const auto& m : months) code += m == "X" ? 'X' : ' ';
        PREP.CoverageMonths = code;
      } else {
        PREP.CoverageMonths.clear();
      }
    }
    return ChildForm::TakeAccepted();
  }

  int TakeNewSelection() override {
    if (Field() == coverageFeq) {
      Update();
      ShowMonths();
    }
    return ChildForm::TakeNewSelection();
  }
};

}  // namespace
}  // namespace cvnpr

void UpdatePREmpDep() {
  using namespace cvnpr;
  fw::WindowDesc d;
  d.procedure = "UpdatePREmpDep";
  d.primary = &PREP.file();
  d.viewCaption = "View Record";
  d.insertCaption = "Adding a Dependent";
  d.changeCaption = "Changing a Dependent";
  d.historyKey = 734;
  d.history = {"?PREP:FirstName", "?PREP:MiddleInitial", "?PREP:LastName", "?PREP:Relationship",
               "?PREP:BirthDate", "?PREP:SSN", "?PREP:Comments"};
  DependentForm form(std::move(d));
  form.Run();
}
