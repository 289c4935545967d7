#include "cvnpr/frame/report_kit.h"

#include "cvnpr/frame/pdf_report.h"
#include "cvnpr/frame/report_display.h"
#include "cvnpr/frame/warnings.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/files.h"
#include "platform/suite/report_services.h"

namespace cvnpr {

std::uint8_t GeneratePdfFlag = 0;
std::uint8_t ViewPdfFlag = 0;

namespace {

fw::ReportTexts reportKitTexts() {
  LoadReportDisplayStrings("RIRORARO.INI", "", "Preview", "Do you wish to PREVIEW this Report?");
  ReportDisplayStringSet s = ReportDisplayStrings();
  fw::ReportTexts t;
  t.progressTitlePreview = s.ProgWinTitlePrvw;
  t.progressTitlePrint = s.ProgWinTitlePrnt;
  t.percentText = s.ProgWinPctText;
  t.userText = s.ProgWinUsrText;
  t.cancelTitle = s.CancelAreYouSureTitle;
  t.cancelText = s.CancelAreYouSureText;
  t.partialTitle = s.CancelPrvwPartialTitle;
  t.partialText = s.CancelPrvwPartialText;
  t.nothingTitle = s.NothingToPrntTitle;
  t.nothingText = s.NothingToPrntText;
  t.buttonYesNo = s.ButtonYesNo;
  t.buttonYesNoIgnore = s.ButtonYesNoIgnore;
  t.buttonOk = s.ButtonOk;
  return t;
}

bool reportKitPdf(const report::Report& r, const std::vector<std::string>& pages, const std::string& file, bool view) {
  PdfReport pdf;
  pdf.Construct();
  pdf.Setup(r, file, "");
  pdf.SetPaper(0, 0, 0, 0);
  pdf.SetAuthor();
  pdf.SetTitle();
  pdf.SetSubject();
  pdf.SetCreator();
  pdf.SetKeywords();
  pdf.SetOpenAfter(0);
  if (view) pdf.SetOpenAfter(1);
  bool ok = pdf.Generate(pages, 1, 0, 0) == 1;
  pdf.Reset();
  pdf.Destruct();
  return ok;
}

void reportKitExport(const std::vector<std::string>& lines, std::string_view title) {
  RXQUEUE.free();
  for (const std::string& l : lines) {
    RXQUEUE->Text = l;
    RXQUEUE.add();
  }
  std::string kept = REPORTFILTER.clip();
  REPORTFILTER = std::string(title);
  REPORTEXPORT();
  REPORTFILTER = kept;
  RXQUEUE.free();
}

}  // namespace

void UseReportKit() {
  fw::ReportServices s = fw::reportServices();
  bool changed = false;
  if (!s.texts) s.texts = reportKitTexts, changed = true;
  if (!s.pageNamer) s.pageNamer = [](long page) { return MakePageFileName(page); }, changed = true;
  if (!s.writePdf) s.writePdf = reportKitPdf, changed = true;
  if (!s.warning)
    s.warning = [](int n, std::string_view table) { ShowNumberedWarningFor(n, table); }, changed = true;
  if (!s.mailPdf)
    s.mailPdf = [](const fw::ReportMail& m) {
      return VEDIZUZOredove(m.pdfFile, m.toAddress, m.toName, m.subject, m.message);
    }, changed = true;
  if (!s.writeExport) s.writeExport = reportKitExport, changed = true;
  if (changed) fw::setReportServices(std::move(s));
}

fw::ReportOutput ReportOutputFromGlobals() {
  fw::ReportOutput o;
  o.preview = GLO.PRINTPREVIEW != 0;
  o.zoom = GLO.PREVIEWZOOM;
  o.pdfFileName = PDFFILENAME.clip();
  o.emailMe = EMAILME;
  o.exportMe = EXPORTME;
  o.generatePdf = GeneratePdfFlag;
  o.viewPdf = ViewPdfFlag;
  o.mail.toAddress = MM.TOADDRESS.clip();
  o.mail.toName = MM.TONAME.clip();
  o.mail.subject = MM.SUBJECT.clip();
  // the signed-on user's message text
  fw::access(USR.file()).Open();
  USR.UserID = USERID.clip();
  if (db::get(USR.KEYUSERID)) o.mail.message = USR.EmailMessage.clip();
  fw::access(USR.file()).Close();
  return o;
}

void StoreReportOutput(const fw::ReportOutput& o) {
  PDFFILENAME = o.pdfFileName;
  EMAILME = o.emailMe;
  EXPORTME = o.exportMe;
  GeneratePdfFlag = o.generatePdf;
  ViewPdfFlag = o.viewPdf;
}

void EditLimitList(const char* table, const char* listName) {
  JOBFIELD = table;
  REPORTFILTER = listName;
  UPDATELIMLIST();
}

void EditLimitUserDefined(std::uint32_t limitId) {
  JOBFIELD = "PRLimits";
  DECIMALVARIABLE = rt::Decimal(static_cast<unsigned long>(limitId));
  REPORTFILTER = "PREmpUD";
  BROWSELIMLISTUD();
}

}  // namespace cvnpr
