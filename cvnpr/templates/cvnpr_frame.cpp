// Window templates of the module frame: the wait window of a web download (source module
// "cvnpr$cvnpr") and the status window of a PDF generation (source module "pdfrpt41"). Both stay open
// while their thread works; the code that opens them updates them between pieces of work.
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnpr_frame, "cvnpr$cvnpr", R"TPL(
# The wait window of DownloadUrlToFile: the URL shows at most its first 60 characters.
window P6$WINDOW at(0,0,336,44) font("Segoe UI",9) centre
  string "Please Wait, Downloading..." at(8,8,320,10) use(?String1)
  string "" at(8,24,320,10) use(?Url)
end
)TPL")

CVN_WINDOW_TEMPLATES(pdfrpt41, "pdfrpt41", R"TPL(
# The status window of PdfReport.Generate: the message, the progress in percent, "Page N of M" and
# the Cancel button that the generation looks at between pages.
window P4$STATUSWINDOW "Please Wait..." at(0,0,224,76) font("MS Sans Serif",8) centre
  string "Generating PDF" at(8,6,208,10) use(?StatusMessage)
  progress at(8,20,208,10) use(?ProgressBar) range(0,100)
  string "" at(8,34,120,10) use(?PercentText)
  button "Cancel" at(87,54,50,14) use(?CancelButton)
end
)TPL")
