// State Setup's "Carried Localities": the localities the program carries for the state, added by name
// (carried_locals.h).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cvnpr/employees/employee_form.h"
#include "cvnpr/frame/module.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/setup/bracket_lines.h"
#include "cvnpr/setup/carried_locals.h"
#include "cvnpr/setup/state_save.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/suite/user_log.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprset);

namespace cvnpr {

namespace {

// The chart's local tax account, when the company keeps it: a carried locality's withholding account.
std::string clwAccount() {
  GLM.Account = "2180";
  return db::get(GLM.KEYACCOUNT) ? std::string("2180") : std::string();
}

// The carried localities the company does not keep yet (by code).
std::vector<const CarriedLocality*> clwOffered(const CarriedLocalityFile& file) {
  std::vector<const CarriedLocality*> offered;
  for (const CarriedLocality& l : file.localities) {
    PRLO.LocalID = l.id;
    if (!db::get(PRLO.KEYLOCALID)) offered.push_back(&l);
  }
  return offered;
}

std::string clwDay(long day) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", rt::month(day), rt::day(day), rt::year(day));
  return text;
}

}  // namespace

int CarriedLocalitiesWindow(const std::string& state, const std::string& stateName) {
  (void)cvnprset_templates();
  SetCurrentPayrollYear();
  const int year = LatestCarriedLocalityYear(state, CURRENTYEAR);
  // the newest file refused is said, never passed over for an older year's
  std::string refused = RefusedCarriedLocalities(state, CURRENTYEAR);
  const CarriedLocalityFile* file = year && refused.empty() ? CarriedLocalitiesOf(state, year, refused) : nullptr;
  if (!file) {
    ui::Message(refused.empty() ? "The program carries no locality of " + stateName +
                                      ": add its localities with Insert, typing their rates from the locality's publication."
                                : "The carried localities of " + stateName + " are refused: " + refused,
                "Carried Localities", ui::Icon::Exclamation);
    return 0;
  }
  fw::WindowDesc d;
  d.procedure = "CarriedLocalities";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "CARRIEDLOCALS$WINDOW";
  d.files = {&PRLO.file(), &PRTI.file(), &GLM.file(), &USL.file()};
  d.ok.clear();
  d.cancel.clear();
  struct Window : FramedWindow {
    using FramedWindow::FramedWindow;
    const CarriedLocalityFile* file = nullptr;
    std::string stateName, prompt, publication;
    std::vector<const CarriedLocality*> offered;
    int added = 0, listFeq = 0, addFeq = 0;

    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      ui::Window& w = W();
      w.caption = "Carried Localities of " + stateName + " (" + std::to_string(file->year) + ")";
      listFeq = w.feq("?List");
      addFeq = w.feq("?Add");
      ShowNote(w, "?Prompt", prompt,
               "The localities the program carries for " + stateName +
                   " that the company does not keep yet. Choose one and Add: it is kept with its rates and lines as "
                   "published, no figure to type.");
      Fill();
      frame.Open(*this, {addFeq});
      return rc;
    }
    void Fill() {
      ui::Window& w = W();
      offered = clwOffered(*file);
      w[listFeq].rows = ui::rowsOf(offered, {[](const CarriedLocality* l) { return l->id; },
                                             [](const CarriedLocality* l) { return l->name; },
                                             [](const CarriedLocality* l) { return clwDay(l->effective); }});
      w.setDisable(addFeq, offered.empty());
      // a row is always highlighted: the one Add keeps, whose publication shows below
      const long row = w.choice(listFeq);
      if (!offered.empty() && (row < 1 || row > static_cast<long>(offered.size())))
        w.setSelection(listFeq, std::min<long>(std::max<long>(row, 1), static_cast<long>(offered.size())));
      w.display(0);
      ShowPublication();
    }
    // Where the highlighted locality's figures come from, whole under the list: a publication's name and
    // edition run to a few lines, more than a column shows.
    void ShowPublication() {
      ui::Window& w = W();
      const long row = w.choice(listFeq);
      const CarriedLocality* l =
          row >= 1 && row <= static_cast<long>(offered.size()) ? offered[static_cast<std::size_t>(row - 1)] : nullptr;
      ShowNote(w, "?Publication", publication,
               l ? "Published in: " + l->publication + (l->edition.empty() ? "" : ", " + l->edition) + "." : std::string());
    }
    int TakeNewSelection() override {
      const int rc = FramedWindow::TakeNewSelection();
      if (Field() == listFeq) ShowPublication();
      return rc;
    }
    int TakeAccepted() override {
      const int f = Field();
      if (f && f == W().feq("?Close")) {
        SetResponse(added ? fw::RequestCompleted : fw::RequestCancelled);
        return fw::Level::Notify;
      }
      if (f && f == addFeq) {
        const long row = W().choice(listFeq);
        if (row < 1 || row > static_cast<long>(offered.size())) return fw::Level::Notify;
        const CarriedLocality& l = *offered[static_cast<std::size_t>(row - 1)];
        std::string error;
        if (!AddCarriedLocality(*file, l, clwAccount(), error)) {
          ui::Message(error, "Locality Not Added", ui::Icon::Exclamation);
        } else {
          ++added;
          suite::LogUserActivity(kStateLogArea, "Added Locality (" + l.id + ") " + l.name + " from state of " + stateName);
        }
        Fill();
        return fw::Level::Notify;
      }
      return FramedWindow::TakeAccepted();
    }
  };
  Window wm(std::move(d));
  wm.file = file;
  wm.stateName = stateName;
  wm.Run();
  return wm.added;
}

}  // namespace cvnpr
