// Window templates of the user-designed employee list (source module "cvnpr$cvnprel"): the progress
// window it keeps open while its layout prints or is designed.
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprel_designed, "cvnpr$cvnprel", R"TPL(
# The thermometer and its percent text show the share of the report's rows read; the user text stays
# empty and Cancel is not read.
window P229$PROGRESSWINDOW "Progress..." at(0,0,142,59) font("Segoe UI",9) centre
  progress at(15,15,111,12) use(?Progress) range(0,100)
  string "" at(0,3,141,10) use(?UserText)
  string "" at(0,30,141,10) use(?ProgressText)
  button "Cancel" at(45,42,50,15) use(?Cancel)
end
)TPL")
