// The check layout frame: a report run over the settings table (its rows only pace the progress
// window) whose first row does the whole check run.
#include "cvnpr/checks/check_layout.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cvnpr/checks/check_print.h"
#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/check_stub_taxes.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/frame/amount_in_words.h"
#include "cvnpr/frame/report_kit.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/report_run.h"
#include "platform/report/engine.h"
#include "platform/report/micr.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/suite/edit_currency.h"
#include "platform/ui/message.h"

CVN_USE_REPORT_TEMPLATES(cvnprcheck_layouts);

namespace cvnpr {
namespace {

// The controls of a band that show a variable (use without its "?").
template <class Fn>
void layoutEachControl(report::Report& r, const std::string& band, Fn fn) {
  const report::ReportTemplate& t = r.layout();
  const int b = t.findBand(band);
  if (b < 0) return;
  for (int ci : t.bands[static_cast<std::size_t>(b)].controls) fn(t.controls[static_cast<std::size_t>(ci)]);
}

void layoutHideUse(report::Report& r, const std::string& band, const std::string& use) {
  layoutEachControl(r, band, [&](const report::Control& c) {
    if (rt::upper(c.use) == rt::upper(use)) r.hide(c.number);
  });
}

void layoutPictureOf(report::Report& r, const std::string& band, const std::string& usePrefix, const std::string& pic,
                     bool numbered) {
  layoutEachControl(r, band, [&](const report::Control& c) {
    const std::string u = rt::upper(c.use), p = rt::upper(usePrefix);
    if (u == p || (numbered && u.size() > p.size() && u.compare(0, p.size(), p) == 0 &&
                   u.find_first_not_of("0123456789", p.size()) == std::string::npos))
      r.setPicture(c.number, pic);
  });
}

// What a band's use names: a field of the check-print row or of the employee by its number in its
// table, or a text of the run's company block. Found once a use: every control of every row asks, and
// a table finds a field by its name by looking through its fields one by one.
struct LayoutUse {
  enum Kind : std::uint8_t { None, Row, Employee, RunText } kind = None;
  int field = -1;
  std::string PaycheckRunState::* text = nullptr;
};

struct LayoutUseHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

const LayoutUse& layoutUseOf(std::string_view use) {
  thread_local std::unordered_map<std::string, LayoutUse, LayoutUseHash, std::equal_to<>> found;
  if (const auto it = found.find(use); it != found.end()) return it->second;
  LayoutUse u;
  const std::size_t colon = use.find(':');
  if (colon != std::string_view::npos) {
    const std::string prefix = rt::upper(std::string(use.substr(0, colon)));
    const std::string field(use.substr(colon + 1));
    if (prefix == "PRCP") u = {LayoutUse::Row, PRCP.file().desc().findField(field)};
    else if (prefix == "PRE") u = {LayoutUse::Employee, PRE.file().desc().findField(field)};
  } else {
    const std::string name = rt::upper(std::string(use));
    u.text = name == "CONAME"        ? &PaycheckRunState::CoName
             : name == "COLINE1"     ? &PaycheckRunState::CoLine1
             : name == "COLINE2"     ? &PaycheckRunState::CoLine2
             : name == "COLINE3"     ? &PaycheckRunState::CoLine3
             : name == "COLINE4"     ? &PaycheckRunState::CoLine4
             : name == "USERMESSAGE" ? &PaycheckRunState::UserMessage
                                     : nullptr;
    if (u.text) u.kind = LayoutUse::RunText;
  }
  return found.emplace(std::string(use), u).first->second;
}

// Live values of the bands: the check-print row, the employee and the run's company block.
bool layoutResolve(std::string_view use, report::Cell& v) {
  const LayoutUse& u = layoutUseOf(use);
  if (u.kind == LayoutUse::RunText) {
    v = report::Cell(PaycheckRun().*u.text);
    return true;
  }
  if (u.kind == LayoutUse::None) return false;
  const rt::Ref ref = (u.kind == LayoutUse::Row ? PRCP.file() : PRE.file()).fieldRef(u.field);
  if (!ref.valid()) return false;
  v = ref.get();
  return true;
}

bool layoutHasBand(report::Report& r, const std::string& band) { return r.layout().findBand(band) >= 0; }

class CheckLayoutRun : public fw::ReportRun {
 public:
  CheckLayoutRun(const CheckLayoutDesc& layout, fw::ReportOutput& out)
      : fw::ReportRun({.procedure = layout.procedure,
                       .templateFile = "cvnpr$cvnprcheck",
                       .label = layout.label,
                       .view = &PRLIM.file(),
                       .viewName = "PRLimits",
                       .files = {&PRCP.file(), &PRE.file(), &SYS.file()}},
                      out),
        layout_(layout) {}

  void OpenReport(report::Report& r) override { r.setResolver(layoutResolve); }

  void TakeRecord(report::Report& r) override {
    if (done_) return;  // the rest of the settings rows only move the progress bar
    done_ = true;
    checkRun(r);
  }

  bool Built() const { return done_; }

 private:
  void companyOptions(report::Report& r) {
    db::clear(SYS.file());
    if (!(db::set(SYS.file()) && db::next(SYS.file()))) db::clear(SYS.file());
    trackPremium_ = SYS.TrackPremium != 0;
    withDollars_ = SYS.OmitDollars == 0;
    if (SYS.OmitCheckNumbers != 0)
      for (const std::string& b : layout_.checkNumberBands) layoutHideUse(r, b, "PRCP:CheckNumber");
    if (SYS.OmitDollars != 0) {
      const std::string net = EDITCURRENCY(rt::Decimal(), "Token", layout_.netPayPicture);
      for (const std::string& b : layout_.netPayBands) layoutPictureOf(r, b, "PRCP:NetPayWTD", net, false);
      const std::string rate = EDITCURRENCY(rt::Decimal(), "Token", "n$9.3B");
      for (const std::string& b : layout_.rateBands) layoutPictureOf(r, b, "PRCP:Rate", rate, true);
    }
    if (SYS.SSNOnCheck == 0)
      for (const std::string& b : layout_.ssnBands) layoutHideUse(r, b, "PRE:SSN");
    if (layout_.railroadCaption && SYS.PayrollType == 1)
      for (const report::Control& c : r.layout().controls)
        if (c.kind == report::ControlKind::Text && c.text == "FICA") r.setText(c.number, "RR Tax");
    // A Canadian company's checks keep CPP and EI in the Social Security and Medicare fields.
    if (SYS.PayrollType != 1 && COUNTRY.clip() == "Canada")
      for (const report::Control& c : r.layout().controls)
        if (c.kind == report::ControlKind::Text && c.text == "FICA") r.setText(c.number, "CPP/EI");
  }

  // The nothing-to-print note of a layout that works out its own checks.
  void NothingToPrint(std::string& title, std::string& text) override {
    fw::ReportRun::NothingToPrint(title, text);
    if (Output().preview) {
      title = "Nothing to Print...";
      text = "The primary file has no records!";
    }
  }

  void checkRun(report::Report& r) {
    const PaycheckRunState& run = PaycheckRun();
    // The pages are named as a person calls them (the preview's title bar, the print job and a print
    // spooled to a file), as the pass's PDF is: "Paychecks", "Vouchers"; the test check by what it is.
    const bool alignment = DECIMALVARIABLE.value() == rt::Decimal(1);
    r.setTitle(alignment ? "Alignment Check" : run.CheckPrintPass == "Vouchers" ? "Vouchers" : "Paychecks");
    if (layout_.produce) {
      // the company record is used as the print server left it in its buffer
      CheckLayoutRow row;
      row.mode = DECIMALVARIABLE.value().isZero() ? 0 : static_cast<int>(DECIMALVARIABLE.value().toInt());
      row.format = rt::clip(run.CheckFormat);
      row.pass = run.CheckPrintPass;
      layout_.produce(row, r);
      return;
    }
    stubGrids_.Find(r);   // before the company's options rename a caption ("RR Tax")
    companyOptions(r);
    // The pass's file; an older one is removed so that only pages of this pass are ever split.
    const std::string pdf = PaycheckPdfFolder() + (run.CheckPrintPass == "Vouchers" ? "Vouchers.pdf" : "Paychecks.pdf");
    rt::removeFile(pdf);
    PDFFILENAME = pdf;
    Output().pdfFileName = pdf;
    GeneratePdfFlag = 1;

    CheckLayoutRow row;
    row.mode = DECIMALVARIABLE.value().isZero() ? 0 : static_cast<int>(DECIMALVARIABLE.value().toInt());
    row.format = rt::clip(run.CheckFormat);
    row.trackPremium = trackPremium_;
    row.pass = run.CheckPrintPass;
    if (layout_.setup) layout_.setup(row, r);
    CREATEPRCPRINT();
    if (!db::set(PRCP.file())) return;
    while (db::next(PRCP.file())) {
      row.face = chooseFace(row.mode);
      if (row.face == "CHECK") {
        const std::string why = CheckFaceRefusal(PRCP.CheckNumber.clip(), PRCP.NetPayWTD.value(), withDollars_,
                                                 PRCP.MICRLine.clip(), showsMicr(r, faceName(row)));
        if (!why.empty()) {
          ui::Message(why, "Check Not Printed", ui::Icon::Exclamation, ui::Button::Ok);
          row.face = "VOIDCHECK";
        }
      }
      if (layout_.rowValues) layout_.rowValues(row, r);
      printRow(r, row);
    }
  }

  // The face of the current row. Outside a paycheck run always the check; the employee's fields on
  // the stub are then the sample's (alignment: number 999, no social security number of anyone)
  // or, for a hand check, the check's own employee.
  std::string chooseFace(int mode) {
    if (mode == 1) {
      db::clear(PRE.file());
      PRE.EmployeeID = 999;
      return "CHECK";
    }
    PRE.EmployeeID = PRCP.EmployeeID;
    if (checkprint::JobEmployee(PRCP.EmployeeID, PRE.record())) {
      db::holdRow(PRE.file(), db::RowPlace{});   // the row as the builder read it, never written here
    } else if (!db::get(PRE.KEYEMPLOYEEID)) {
      // an employee no longer on file is not paid by direct deposit
      db::clear(PRE.file());
      PRE.EmployeeID = PRCP.EmployeeID;
    }
    if (mode != 0) return "CHECK";
    // the check of the net pay a deposit employee's deposits leave is a paper check ("P")
    if (PRE.DirectDeposit == 1 && PRE.DirectDepositFullAmt == 1 && FORCEPAYCHECKS == 0 && PRCP.Type.clip() != "P")
      return "DDEPCHECK";
    return PRCP.NetPayWTD.value().sign() > 0 ? "CHECK" : "VOIDCHECK";
  }

  std::string faceName(const CheckLayoutRow& row) const {
    return layout_.faceBand ? layout_.faceBand(row) : row.face;
  }

  void printRow(report::Report& r, const CheckLayoutRow& row) {
    if (layout_.printHeightSpace && layoutHasBand(r, "SPACE")) {
      const std::string h = rt::clip(PaycheckRun().PrintHeight);
      const int spaces = h == "Normal" ? 1 : h == "Lower" ? 2 : 0;
      for (int i = 0; i < spaces; ++i) r.print("SPACE");
    }
    const std::string face = faceName(row);
    std::vector<std::string> bands;
    if (layout_.rowBands) {
      bands = layout_.rowBands(row);
    } else {
      bands = layout_.stubBands ? layout_.stubBands(row) : std::vector<std::string>{"STUB"};
      bands.insert(layout_.checkFirst ? bands.begin() : bands.end(), "FACE");
    }
    std::vector<std::string> printed;
    for (const std::string& band : bands) printed.push_back(band == "FACE" ? face : band);
    stubGrids_.Place(r, printed);
    for (const std::string& band : bands) {
      if (band == "MULTIRATESTUB") fitRateLines(r);
      r.print(band == "FACE" ? face : band);
    }
    if (layout_.pageBreakBand && layoutHasBand(r, "PAGEBREAK")) r.print("PAGEBREAK");
  }

  // The rate breakdown of a multi-rate stub: a line whose hours, rate and pay print blank (the
  // dashed "TOTALS" rule, a heading) may run across their columns instead of being cut at its own.
  void fitRateLines(report::Report& r) {
    const report::ReportTemplate& t = r.layout();
    const int b = t.findBand("MULTIRATESTUB");
    if (b < 0) return;
    for (int n = 1; n <= 12; ++n) {
      const std::string i = std::to_string(n);
      const report::Control* definition = nullptr;
      int right = 0;
      bool blank = true;
      for (int ci : t.bands[static_cast<std::size_t>(b)].controls) {
        const report::Control& c = t.controls[static_cast<std::size_t>(ci)];
        const std::string use = rt::upper(c.use);
        if (use == "PRCP:RATEDEFINITION" + i) {
          definition = &c;
        } else if (use == "PRCP:HOURS" + i || use == "PRCP:RATE" + i || use == "PRCP:PAY" + i) {
          right = std::max(right, c.at.x + c.at.w);
          blank = blank && PRCP.file().fieldRef(c.use.substr(5)).get().toDecimal().isZero();
        }
      }
      if (!definition || right == 0) continue;
      const int own = narrowWidth_.emplace(definition->number, definition->at.w).first->second;
      r.setWidth(definition->number, blank ? std::max(own, right - definition->at.x) : own);
    }
  }

  // True when a face band shows a text in E-13B (a MICR line that is not hidden).
  static bool showsMicr(report::Report& r, const std::string& band) {
    bool shows = false;
    layoutEachControl(r, band, [&](const report::Control& c) {
      if (c.kind == report::ControlKind::String && !r.hidden(c.number) && report::isMicrFace(r.font(c.number).face))
        shows = true;
    });
    return shows;
  }

  const CheckLayoutDesc& layout_;
  StubTaxGrids stubGrids_;   // the stubs that name each tax
  std::map<int, int> narrowWidth_;  // the rate definitions' own widths, by control
  bool done_ = false;
  bool trackPremium_ = false, withDollars_ = true;
};

void layoutUserLog(bool gotIn, bool success, int response) {
  const std::string pdf = PDFFILENAME.clip();
  const std::string type =
      pdf.size() >= 12 && pdf.compare(pdf.size() - 12, 12, "Vouchers.pdf") == 0 ? "Vouchers" : "Paychecks";
  const bool opened = !USL.file().isOpen() && db::open(USL.file());
  db::clear(USL.file());
  if (db::primeAutoNumber(USL.KEYRECORDID)) {
    USL.UserID = USERID.clip();
    USL.Date = rt::today();
    USL.Time = rt::clock();
    USL.Area = "Print Paychecks PDF Creation";
    std::string text = "Type=" + type + " GotIn=" + (gotIn ? "1" : "0") + " Success=" + (success ? "1" : "0") +
                       " Errorcode=0 LocalResponse=" + std::to_string(response) +
                       " PDFMe=1 CPCSPDFByPass=" + (gotIn ? "0" : "1");
    USL.Text = text.substr(0, std::min<std::size_t>(text.size(), 100));
    db::add(USL.file());
  }
  if (opened) db::close(USL.file());
}

}  // namespace

std::string CheckFaceRefusal(const std::string& checkNumber, const rt::Decimal& netPay, bool withDollars,
                             const std::string& micrLine, bool printsMicr) {
  const std::string words = AmountInWords(netPay.round(2), withDollars);
  const std::string amount = rt::format(netPay.round(2), "@n$-17.2");
  const std::string which =
      "Check " + rt::clip(checkNumber) + " for " + rt::trim(rt::format(netPay.round(2), "@n$-30.2"));
  // the words line holds 120 characters; the amount box 17
  if (words.size() > 120 || words.rfind("Too Many Digits", 0) == 0 || amount.find('#') != std::string::npos)
    return which + " was not printed: the amount is too large to be written on the check.|It was printed as a void check.";
  if (printsMicr) {
    const std::string bad = report::invalidMicrCharacters(rt::clip(micrLine));
    if (!bad.empty())
      return which + " was not printed: its MICR line \"" + rt::clip(micrLine) +
             "\" holds characters that are not E-13B characters (\"" + bad +
             "\").|Check the bank's routing and account numbers.|It was printed as a void check.";
  }
  return {};
}

void RunCheckLayout(const CheckLayoutDesc& layout) {
  UseReportKit();
  fw::ReportOutput out;
  out.preview = PREVIEWCHECKS != 0;
  out.zoom = GLO.PREVIEWZOOM;
  out.fixedPdf = true;
  out.quietWhenEmpty = layout.makesPdf;
  out.noPdf = !layout.makesPdf;
  out.noPrintFromPreview = DISABLEPRINTFROMPREVIEW == 1;
  CheckLayoutRun run(layout, out);
  const int response = run.Run();
  if (!layout.makesPdf) {
    // the preview's own answer (2 when there was nothing to preview); printed directly, the run's
    const int answer = out.preview ? run.PreviewAnswer() : response;
    GLOBALRESPONSE = answer == 0 ? 2 : answer;
    return;
  }
  if (layout.userLog && run.Built()) {
    const bool gotIn = run.PdfWritten() || rt::fileExists(out.pdfFileName);
    layoutUserLog(gotIn, rt::fileExists(out.pdfFileName), response);
  }
  GLOBALRESPONSE = 1;
}

}  // namespace cvnpr
