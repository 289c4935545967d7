// Window templates of the user-designed check form (source module "cvnpr$cvnprcheck").
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprcheck_form, "cvnpr$cvnprcheck", R"TPL(
# The progress window of the user-designed check form: it stays open while the form prints or is
# designed; its thermometer is not moved and its Cancel button is not read.
window PRINTPRCHECKFM$PROGRESS "Progress..." at(0,0,142,59) font("Segoe UI",9) centre
  progress at(15,15,111,12) use(?Progress:Thermometer) range(0,100)
  string "" at(0,3,141,10) use(?Progress:UserString)
  string "" at(0,30,141,10) use(?Progress:PctText)
  button "Cancel" at(45,42,50,15) use(?Progress:Cancel)
end
)TPL")
