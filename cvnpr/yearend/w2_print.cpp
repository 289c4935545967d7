// The W-2 print server, the five W-2 layouts, the W-3 and the error list of the electronic W-2 file.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cvnpr/exports.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/returns/editions.h"
#include "cvnpr/yearend/w2_forms.h"
#include "platform/framework/work_progress.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/suite.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/queue_list.h"
#include "platform/report/engine.h"
#include "platform/report/preview.h"
#include "platform/report/template.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprw2);
CVN_USE_REPORT_TEMPLATES(cvnprw2_errors);
const ::report::TemplateFile& cvnprw2_forms_reports();

namespace cvnpr {

namespace {

unsigned long w2f_FilterId() {
  try {
    return std::stoul(REPORTFILTER.clip());
  } catch (...) {
    return 0;
  }
}

// Reads the setting of the run again (a report may leave another row in the buffer).
// The run's opening note with the paper to load, which a print that goes to a PDF file (no printer on
// this machine) leaves out.
std::string w2f_WithPaper(const std::string& opening, const char* paper) {
  if (!report::printGoesToFile()) return opening + paper;
  std::string text = opening;
  while (!text.empty() && (text.back() == '|' || text.back() == ' ')) text.pop_back();
  return text;
}

bool w2f_ReadSetting(unsigned long id) {
  fw::access(PRLIM.file()).Open();
  PRLIM.LimitID = static_cast<std::uint32_t>(id);
  const bool ok = db::get(PRLIM.KEYLIMITID);
  fw::access(PRLIM.file()).Close();
  return ok;
}

void w2f_SetRow(report::Report& r, const W2Row& w, bool masked) {
  r.setValue("W2CONTROL", w.W2CONTROL);
  r.setValue("W2FEDTAXID", w.W2FEDTAXID);
  r.setValue("W2COMPANYNAME", w.W2COMPANYNAME);
  r.setValue("W2COMPANYONE", w.W2COMPANYONE);
  r.setValue("W2COMPANYTWO", w.W2COMPANYTWO);
  r.setValue("W2COMPANYTHREE", w.W2COMPANYTHREE);
  r.setValue("W2SSN", masked ? w.W2SSNMASKED : w.W2SSN);
  r.setValue("W2FIRSTMIDDLE", w.W2FIRSTMIDDLE);
  r.setValue("W2LASTNOSUFFIX", w.W2LASTNOSUFFIX);
  r.setValue("W2SUFFIX", w.W2SUFFIX);
  r.setValue("W2FULLNAME", w.W2FULLNAME);
  r.setValue("W2LINEONE", w.W2LINEONE);
  r.setValue("W2LINETWO", w.W2LINETWO);
  r.setValue("W2LINETHREE", w.W2LINETHREE);
  // the names of the numbered boxes, written out (the run sets them for every form)
  static constexpr std::string_view boxes[] = {"",       "W2BOX1", "W2BOX2", "W2BOX3", "W2BOX4",  "W2BOX5",
                                               "W2BOX6", "W2BOX7", "W2BOX8", "W2BOX9", "W2BOX10", "W2BOX11"};
  for (int k = 1; k <= 11; ++k) r.setValue(boxes[k], w.W2BOX[k]);
  static constexpr std::string_view box12Code[] = {"W2BOX12ACODE", "W2BOX12BCODE", "W2BOX12CCODE", "W2BOX12DCODE"};
  static constexpr std::string_view box12Amount[] = {"W2BOX12AAMT", "W2BOX12BAMT", "W2BOX12CAMT", "W2BOX12DAMT"};
  static constexpr std::string_view box14Text[] = {"W2BOX14ADESC", "W2BOX14BDESC", "W2BOX14CDESC", "W2BOX14DDESC"};
  static constexpr std::string_view box14Amount[] = {"W2BOX14AAMT", "W2BOX14BAMT", "W2BOX14CAMT", "W2BOX14DAMT"};
  for (int k = 0; k < 4; ++k) {
    r.setValue(box12Code[k], w.W2BOX12CODE[k]);
    r.setValue(box12Amount[k], w.W2BOX12AMT[k]);
    r.setValue(box14Text[k], w.W2BOX14DESC[k]);
    r.setValue(box14Amount[k], w.W2BOX14AMT[k]);
  }
  static constexpr std::string_view box13[] = {"W2BOX13A", "W2BOX13B", "W2BOX13C"};
  for (int k = 0; k < 3; ++k) r.setValue(box13[k], w.W2BOX13[k]);
  r.setValue("W2BOX14B", w.W2BOX14B);
  struct LineNames {
    std::string_view state, stateId, wages, tax, localWages, localTax, localName;
  };
  static constexpr LineNames lines[] = {
      {"W2BOX15STATE", "W2BOX15ID", "W2BOX16", "W2BOX17", "W2BOX18", "W2BOX19", "W2BOX20"},
      {"W2BOX15STATEB", "W2BOX15IDB", "W2BOX16B", "W2BOX17B", "W2BOX18B", "W2BOX19B", "W2BOX20B"}};
  for (int line = 0; line < 2; ++line) {
    const W2Line& l = line == 0 ? w.lineA : w.lineB;
    const LineNames& n = lines[line];
    r.setValue(n.state, l.state);
    r.setValue(n.stateId, l.stateId);
    r.setValue(n.wages, l.wages);
    r.setValue(n.tax, l.tax);
    r.setValue(n.localWages, l.localWages);
    r.setValue(n.localTax, l.localTax);
    r.setValue(n.localName, l.localName);
  }
}

std::string w2f_NothingText() {
  fw::access(PRE.file()).Open();
  const std::string t = fw::nothingToPrintText(db::records(PRE.file()));
  fw::access(PRE.file()).Close();
  return t;
}

enum class W2fStock { Single, DoubleWide, SelfMailer, FourUp, FourUpC };

// The W-2 rows of the run (W2Module) on a layout's bands, at the print height, the employee copies'
// numbers masked when the setting asks for it.
void w2f_PrintRows(report::Report& r, W2fStock stock, const std::string& height, bool maskSetting) {
  const W2ModuleData& m = W2Module();
  r.setValue("TAXYEAR", m.TAXYEAR);
  std::uint8_t counter = 0;   // a byte: after 256 forms it starts from 0 again
  bool first = true;
  const int doNotCut = r.find("DONOTCUT");   // found once for the run's forms
  for (const W2Row& w : m.W2Queue) {
    const bool even = counter % 2 == 0;
    switch (stock) {
      case W2fStock::Single: {
        w2f_SetRow(r, w, maskSetting && m.W2CopyKind == "Emp");
        if (m.PreformattedForms == 1) {
          r.hide(doNotCut, !even);
          r.print("BLANKDETAIL");
        } else {
          if (height != "Highest" && even) {
            if (!first) r.print("PAGEBREAK");
            if (height == "Higher") r.print("HALFSPACE");
            else if (height == "Normal") r.print("SPACE");
            else if (height == "Lower") {
              r.print("SPACE");
              r.print("HALFSPACE");
            } else if (height == "Lowest") {
              r.print("SPACE");
              r.print("SPACE");
            }
          }
          r.print("DATADETAIL");
          if (even) r.print("GAP");
        }
        break;
      }
      case W2fStock::DoubleWide:
      case W2fStock::SelfMailer: {
        w2f_SetRow(r, w, maskSetting && m.W2CopyKind == "Emp");
        if (height == "Lower" && even) {
          if (!first) r.print("PAGEBREAK");
          r.print("SPACE");
        }
        r.print("DETAIL");
        if ((stock == W2fStock::DoubleWide) == even) r.print("GAP");
        break;
      }
      case W2fStock::FourUp:
      case W2fStock::FourUpC: {
        w2f_SetRow(r, w, maskSetting);
        if (!first) r.endPage();
        for (int k = 0; k < 4; ++k) r.print("DETAIL");
        break;
      }
    }
    ++counter;
    first = false;
  }
}

class W2fLayout : public fw::SettingReportRun {
 public:
  W2fLayout(W2fStock stock, const char* procedure, const char* label, fw::ReportOutput& out, unsigned long id)
      : SettingReportRun({.procedure = procedure,
                          .templateFile = "cvnpr$cvnprw2",
                          .label = label,
                          .view = &PRLIM.file(),
                          .viewName = "PRLimits",
                          .files = {&PRE.file(), &SYS.file()}},
                         out, "LimitID", id, PDFFILENAME.clip()),
        stock_(stock) {}

  void NothingToPrint(std::string& title, std::string& text) override {
    title = "Nothing to Print...";
    text = w2f_NothingText();
  }

  void PrintSetting(report::Report& r) override {
    std::string height = rt::clip(PRLIM.JobTo.clip().substr(0, 7));
    if (height.empty()) height = "Normal";
    w2f_PrintRows(r, stock_, height, PRLIM.PaidEarnings == 1);
  }

 private:
  W2fStock stock_;
};

// The report of a layout on the edition of the run's year: "P151$REPORT" for the older one, its 2026
// twin "P151W26$REPORT" with box 14a and 14b.
std::string w2f_EditionLabel(const char* label) {
  std::string l = label;
  if (!W2Module().newBoxes) return l;
  const std::size_t at = l.find('$');
  return l.substr(0, at) + "W26" + l.substr(at);
}

void w2f_RunLayout(W2fStock stock, const char* procedure, const char* label) {
  (void)cvnprw2_forms_reports();
  UseReportKit();
  fw::ReportOutput out = ReportOutputFromGlobals();
  const std::string edition = w2f_EditionLabel(label);
  W2fLayout run(stock, procedure, edition.c_str(), out, w2f_FilterId());
  run.Run();
  StoreReportOutput(out);
}

// ---- W-3

class W3fReport : public fw::SettingReportRun {
 public:
  W3fReport(bool older, fw::ReportOutput& out, unsigned long id)
      : SettingReportRun({.procedure = older ? "PrintW32007" : "PrintW3",
                          .templateFile = "cvnpr$cvnprw2",
                          .label = older ? "P208$REPORT" : "P132$REPORT",
                          .view = &PRLIM.file(),
                          .viewName = "PRLimits",
                          .files = {&PRE.file(), &SYS.file()}},
                         out, "LimitID", id, PDFFILENAME.clip()),
        older_(older) {}

  void NothingToPrint(std::string& title, std::string& text) override {
    title = "Nothing to Print...";
    text = w2f_NothingText();
  }

  void PrintSetting(report::Report& r) override {
    const W2ModuleData& m = W2Module();
    auto mark = [&](const char* use, bool on) { r.setValue(use, std::string(on ? "X" : "")); };
    if (older_) {
      const int n = PRLIM.WCReportType;
      for (int k = 1; k <= 8; ++k) mark(("PAYER" + std::to_string(k)).c_str(), n == k);
    } else {
      const std::string payer = PRLIM.Orientation.clip(), kind = PRLIM.PrintOrder.clip();
      const char* payers[] = {"R", "M", "A", "F", "X", "H", "Q"};
      for (const char* p : payers) mark((std::string("PAYER") + p).c_str(), payer == p);
      const char* kinds[] = {"N", "T", "S", "Y", "F"};
      for (const char* k : kinds) mark((std::string("EMPTYPE") + k).c_str(), kind == k);
      mark("THIRDPARTYSICKPAY", PRLIM.IncludeJobs == 1);
    }
    if (m.W3StateQueue.size() == 1)
      ui::Message(PRLIM.ReportBasedOn.clip() == "B"
                      ? "The Form W-3 will now be printed.  Please insert a|blank W-3 form into the printer before proceeding."
                      : "The Form W-3 will now be printed.  Please insert a|blank sheet of paper into the printer before proceeding.",
                  "About to Print W-3 Form", ui::Icon::None, ui::Button::Ok);
    db::clear(SYS.file());
    if (db::set(SYS.file())) db::next(SYS.file());
    r.setValue("LOC:COMPANYNAME", rt::upper(SYS.CompanyName.clip()));
    const std::string city = SYS.City.clip() + ", " + SYS.State.clip() + " " + SYS.Zip.clip();
    const std::string a1 = SYS.Address1.clip(), a2 = SYS.Address2.clip();
    std::string lines[3];
    if (!a1.empty() && !a2.empty()) lines[0] = a1, lines[1] = a2, lines[2] = city;
    else if (!a1.empty() || !a2.empty()) lines[0] = a1.empty() ? a2 : a1, lines[1] = city;
    else lines[0] = city;
    r.setValue("COMPANYONE", rt::upper(lines[0]));
    r.setValue("COMPANYTWO", rt::upper(lines[1]));
    r.setValue("COMPANYTHREE", rt::upper(lines[2]));
    auto split = [&](const std::string& number, const char* area, const char* rest) {
      const std::string n = number;
      if (!n.empty() && n[0] == '(') {
        r.setValue(area, n.size() > 1 ? n.substr(1, 3) : std::string());
        r.setValue(rest, n.size() > 6 ? n.substr(6, 8) : std::string());
      } else {
        r.setValue(area, std::string());
        r.setValue(rest, n.substr(0, 8));
      }
    };
    split(std::string(SYS.Phone.view()), "PHONE1", "PHONE2");
    split(std::string(SYS.Fax.view()), "FAX1", "FAX2");
    r.setValue("SYS:FedTaxID", SYS.FedTaxID.clip());
    rt::Decimal s16, s17, s18, s19;
    std::string state, stateId;
    for (const W3StateRow& q : m.W3StateQueue) {
      s16 += q.QBOX16;
      s17 += q.QBOX17;
      s18 += q.QBOX18;
      s19 += q.QBOX19;
      state = q.QSTATE;
      stateId = q.QSTATEID;
    }
    if (m.W3StateQueue.size() > 1) {
      state = "X";
      stateId.clear();
    }
    r.setValue("LOC:STATE", state);
    r.setValue("LOC:STATEID", stateId);
    r.setValue("LOC:16", s16);
    r.setValue("LOC:17", s17);
    r.setValue("LOC:18", s18);
    r.setValue("LOC:19", s19);
    r.setValue("W3CONTROL", m.W3CONTROL);
    for (int k = 1; k <= 14; ++k) r.setValue("W3BOX" + std::to_string(k), m.W3BOX[k]);
    r.setValue("COUNT", static_cast<long>(m.COUNT));
    const rt::Decimal est = PRLIM.RefFrom.value();
    r.setValue("ESTABLISHMENT", est.isZero() ? std::string() : std::to_string(est.toInt()).substr(0, 11));
    r.setValue("PRLIM:Filename", PRLIM.Filename.clip());
    r.setValue("PRLIM:FieldList", PRLIM.FieldList.clip());
    r.setValue("TAXYEAR", m.TAXYEAR);
    r.print(m.PreformattedForms == 1 ? "PREFORMATTEDDETAIL" : "DETAILBAND");
  }

 private:
  bool older_;
};

void w3f_Run(bool older) {
  (void)cvnprw2_forms_reports();
  UseReportKit();
  fw::ReportOutput out = ReportOutputFromGlobals();
  W3fReport run(older, out, w2f_FilterId());
  run.Run();
  StoreReportOutput(out);
}

}  // namespace

}  // namespace cvnpr

void PrintW2() { if (cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) cvnpr::w2f_RunLayout(cvnpr::W2fStock::Single, "PrintW2", "P151$REPORT"); }
void PrintW2DoubleWide() { if (cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) cvnpr::w2f_RunLayout(cvnpr::W2fStock::DoubleWide, "PrintW2DoubleWide", "P170$REPORT"); }
void PrintW2SelfMailer() { if (cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) cvnpr::w2f_RunLayout(cvnpr::W2fStock::SelfMailer, "PrintW2SelfMailer", "P189$REPORT"); }
void PrintW24Up() { if (cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) cvnpr::w2f_RunLayout(cvnpr::W2fStock::FourUp, "PrintW24Up", "P94$REPORT"); }
void PrintW24UpC() { if (cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) cvnpr::w2f_RunLayout(cvnpr::W2fStock::FourUpC, "PrintW24UpC", "P113$REPORT"); }
void PrintW3() { if (cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) cvnpr::w3f_Run(false); }
void PrintW32007() { if (cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) cvnpr::w3f_Run(true); }

// ---- the server

namespace cvnpr {
namespace {

// The tables of the run, each opened for its length; one that cannot be used is named and the run
// goes on without it.
class W2fServerTables {
 public:
  W2fServerTables() {
    const std::pair<db::File*, const char*> tables[] = {
        {&PRLIM.file(), " Accessing PRLimits"}, {&PRE.file(), " Accessing PREmp"},
        {&PRD.file(), " Accessing PRDed"},      {&PREL.file(), " Accessing PREmpL"},
        {&PRES.file(), " Accessing PREmpS"},    {&PRED.file(), " Accessing PREmpD"},
        {&PRS.file(), " Accessing PRState"},    {&PRLO.file(), " Accessing PRLocal"},
        {&PRP.file(), " Accessing PRPrior"},    {&SYS.file(), " Accessing Systems"},
        {&LL.file(), " Accessing LimList"},     {&PRPD.file(), " Accessing PRPriorD"},
        {&PRPS.file(), " Accessing PRPriorS"},  {&PRPL.file(), " Accessing PRPriorL"}};
    for (const auto& [file, text] : tables) {
      if (fw::access(*file).TryOpen() == fw::Level::Benign) opened_.push_back(file);
      else ui::Message(rt::error() + text, "", ui::Icon::Exclamation);
    }
  }
  ~W2fServerTables() {
    for (db::File* f : opened_) fw::access(*f).Close();
  }
  W2fServerTables(const W2fServerTables&) = delete;
  W2fServerTables& operator=(const W2fServerTables&) = delete;

 private:
  std::vector<db::File*> opened_;
};

}  // namespace
}  // namespace cvnpr

void PrintW2Server() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  using namespace cvnpr;
  (void)cvnprw2_templates();
  const unsigned long id = w2f_FilterId();
  fw::WorkProgressWindow progress(cvnprw2_templates(), "W2SERVER$WINDOW", "PrintW2Server");
  GLO.PERCENTCOMPLETE = 0;
  progress.Show(0);
  {
    GLOBALRESPONSE = 1;
    W2fServerTables tables;
    // A payer or employer kind the form does not offer is put right and saved before anything prints.
    if (fw::access(PRLIM.file()).TryOpen() != fw::Level::Benign) return;   // named above
    PRLIM.LimitID = static_cast<std::uint32_t>(id);
    if (!db::get(PRLIM.KEYLIMITID)) {
      fw::access(PRLIM.file()).Close();
      return;
    }
    const std::string payer = PRLIM.Orientation.clip();
    bool repaired = false;
    if (payer.size() != 1 || std::string("RMAFXHQ").find(payer) == std::string::npos) {
      PRLIM.Orientation = "R";
      repaired = true;
    }
    if (PRLIM.PrintOrder.clip().empty()) {
      PRLIM.PrintOrder = "N";
      repaired = true;
    }
    if (repaired && !db::put(PRLIM.file()))
      ui::Message(rt::error() + " Accessing PRLimits", "", ui::Icon::Exclamation);
    fw::access(PRLIM.file()).Close();
    std::string error;
    BuildW2Queue(&error, [&progress](int percent) {
      GLO.PERCENTCOMPLETE = percent;
      progress.Show(percent);
    });
    progress.Settle();
    if (!error.empty()) {
      ui::Message(error, W2EditionOf(PRLIM.W2Year) ? kNoFederalYearTitle : kNoFormEditionTitle,
                  ui::Icon::Exclamation);
      return;
    }
    W2ModuleData& m = W2Module();
    if (!m.W2StateLocalQueue.empty() &&
        ui::Message("Do you want to create additional W-2s for employees|that had withholding for more than two states "
                    "or|localities during the year?",
                    "W-2 Form Printing", ui::Icon::Question, ui::Button::YesNo) == ui::Button::Yes)
      BuildAdditionalW2s();

    // Dispatch.
    const std::string data = DATAPATH.clip();
    PDFFILENAME = rt::joinPath(data, "W2 Report.pdf");
    EMAILME = 0;
    w2f_ReadSetting(id);
    const std::string word = PRLIM.SelectedEmployees != 0 ? " selected" : "";
    m.W2CopyKind = "Fed";
    const std::string irs = PRLIM.ReportType.clip().substr(0, 1);
    struct Choice {
      const char* value;
      int preformatted;   // -1 unchanged
      const char* printer;
      void (*layout)();
      int opening;
    };
    static const Choice irsChoices[] = {
        {"A", 1, "Please load the printer with blank paper.", PrintW2, 0},
        {"B", 0, "Please load the printer with Single Wide W-2 Forms.", PrintW2, 0},
        {"C", -1, "Please load the printer with Double Wide W-2 Forms.", PrintW2DoubleWide, 0},
        {"D", -1, "Please load the printer with Double Wide Self-Mailer W-2 Forms.", PrintW2SelfMailer, 0}};
    for (const Choice& c : irsChoices)
      if (irs == c.value) {
        if (c.preformatted >= 0) m.PreformattedForms = static_cast<std::uint8_t>(c.preformatted);
        ui::Message(w2f_WithPaper("W-2 forms for distribution to the IRS will now|be printed for all " + word + " employees.|",
                                  c.printer),
                    "W-2 Printing for IRS", ui::Icon::None, ui::Button::Ok);
        w2f_ReadSetting(id);
        c.layout();
      }
    w2f_ReadSetting(id);
    m.W2CopyKind = "Emp";
    const std::string emp = PRLIM.StateFederal.clip().substr(0, 1);
    static const Choice empChoices[] = {
        {"A", -1, "Please load the printer with blank paper.", PrintW24UpC, 1},
        {"B", 0, "Please load the printer with blank paper.", PrintW24Up, 2},
        {"C", 0, "Please load the printer with Single Wide W-2 Forms.", PrintW2, 1},
        {"D", -1, "Please load the printer with Double Wide W-2 Forms.", PrintW2DoubleWide, 3},
        {"E", -1, "Please load the printer with Double Wide Self-Mailer W-2 Forms.", PrintW2SelfMailer, 1}};
    for (const Choice& c : empChoices)
      if (emp == c.value) {
        const std::string opening =
            c.opening == 1   ? "W-2 forms for distribution to employees will now|be printed for all " + word + " employees.|"
            : c.opening == 2 ? "W-2 forms for distribution to employees will now|be printed for all " + word + " employees.|"
                             : "W-2 forms for distribution to employees will now |be printed for all " + word +
                                   " employees. |";
        // the employees' copies are announced as theirs, not under the IRS copies' title
        ui::Message(w2f_WithPaper(opening, c.printer), "W-2 Printing for Employees", ui::Icon::None, ui::Button::Ok);
        if (c.preformatted >= 0) m.PreformattedForms = static_cast<std::uint8_t>(c.preformatted);
        w2f_ReadSetting(id);
        c.layout();
      }
    w2f_ReadSetting(id);
    m.W2CopyKind = "Fed";
    PDFFILENAME = rt::joinPath(data, "W3 Report.pdf");
    EMAILME = 0;
    const std::string w3 = PRLIM.ReportBasedOn.clip();
    if (w3 == "A" || w3 == "B") {
      m.PreformattedForms = w3 == "A" ? 1 : 0;
      PrintW3();
    }
    w2f_ReadSetting(id);
    if (PRLIM.IncludeGL == 1) CallExport("PrintW2Mag");
  }
}

// ---- one employee's W-2 (the preview's Print)

namespace cvnpr {
namespace {

// The W-2s of the run's rows as the employee's four copies on a sheet of blank paper (the 4-up layout),
// as one page run of its own.
class W2fEmployeeLayout : public fw::ReportRun {
 public:
  W2fEmployeeLayout(fw::ReportOutput& out, const std::string& label)
      : ReportRun({.procedure = "PrintW2",
                   .templateFile = "cvnpr$cvnprw2",
                   .label = label,
                   .files = {&PRE.file(), &SYS.file()},
                   .rowCount = 1},
                  out) {}

  void NothingToPrint(std::string& title, std::string& text) override {
    title = "Nothing to Print...";
    text = w2f_NothingText();
  }
  void TakeRecord(report::Report& r) override { w2f_PrintRows(r, W2fStock::FourUp, "Normal", false); }
};

}  // namespace

void PrintW2OfEmployee(std::uint16_t employee, std::uint16_t year) {
  if (!PayrollRightsOk(kSeePayAmounts)) return;
  (void)cvnprw2_templates();
  (void)cvnprw2_forms_reports();
  const PRLIMITS_Record keepLimits = PRLIM.record();
  const PREMP_Record keepEmployee = PRE.record();
  const PRPRIOR_Record keepPrior = PRP.record();
  {
    W2fServerTables tables;
    // The W-2 forms' rules with no setting of the clerk's: this employee alone, his localities, the
    // deductions' box 12 codes (as the preview shows them) and the disability's wages.
    db::clear(PRLIM.file());
    PRLIM.Report = kW2Report;
    PRLIM.W2Year = year;
    PRLIM.SelectedEmployees = 1;
    PRLIM.EmployeeFrom = employee;
    PRLIM.EmployeeTo = employee;
    PRLIM.LocalTax = 1;
    PRLIM.NonTaxDeductions = 1;
    PRLIM.PrintInactive = 1;   // no totalling W-2
    PRLIM.JobTo = "Normal";
    std::string error;
    const bool built = BuildW2Queue(&error);
    if (!error.empty()) {
      ui::Message(error, W2EditionOf(year) ? kNoFederalYearTitle : kNoFormEditionTitle, ui::Icon::Exclamation);
    } else {
      if (built) BuildAdditionalW2s();   // his third and later lines, each on a W-2 of its own
      W2ModuleData& m = W2Module();
      // his W-2s alone (the range by name also takes a namesake): their control numbers name him
      const std::string his = W2ControlNumber(employee, 0, 0).substr(0, 8);
      std::erase_if(m.W2Queue, [&his](const W2Row& w) { return w.W2CONTROL.rfind(his, 0) != 0; });
      m.PreformattedForms = 0;
      m.W2CopyKind = "Emp";
      UseReportKit();
      fw::ReportOutput out = ReportOutputFromGlobals();
      PDFFILENAME = rt::joinPath(DATAPATH.clip(), "W2 Report.pdf");
      out.pdfFileName = PDFFILENAME.clip();
      W2fEmployeeLayout run(out, w2f_EditionLabel("P94$REPORT"));
      run.Run();
      StoreReportOutput(out);
      m.W2CopyKind = "Fed";
    }
  }
  PRLIM.record() = keepLimits;
  PRE.record() = keepEmployee;
  PRP.record() = keepPrior;
}

}  // namespace cvnpr

// ---- the error list

namespace {

std::string w2f_SsnPattern(const std::string& digits) {
  std::string d = digits;
  if (d.size() < 9) d.resize(9, ' ');
  return d.substr(0, 3) + "-" + d.substr(3, 2) + "-" + d.substr(5, 4);
}

// The list as it stood when printing began, on one page run of its own (the list belongs to no
// setting: the state wage files fill it as well as the W-2 file).
class W2fErrorsPrint : public fw::ReportRun {
 public:
  explicit W2fErrorsPrint(fw::ReportOutput& out)
      : ReportRun({.procedure = "PrintW2Errors", .templateFile = "cvnpr$cvnprw2", .label = "P82$REPORT", .rowCount = 1},
                  out),
        runDate_(rt::today()),
        runTime_(rt::clock()) {}

  void NothingToPrint(std::string& title, std::string& text) override {
    title = "Nothing to Print...";
    text = cvnpr::w2f_NothingText();
  }

  void TakeRecord(report::Report& r) override {
    const std::vector<cvnpr::W2ErrorEntry> rows = cvnpr::W2ErrorQueue().Rows();
    r.setValue("RunDate", runDate_);
    r.setValue("RunTime", runTime_);
    r.setValue("COMPANYNAME", COMPANYNAME.clip());
    long withErrors = 0;
    for (std::size_t k = 0; k < rows.size(); ++k)
      if (k == 0 || rows[k].ERRRECORDNUMBER != rows[k - 1].ERRRECORDNUMBER) ++withErrors;
    r.setValue("LIMIT1", "Generated From: " + cvnpr::W2ErrorQueue().GeneratedFrom());
    r.setValue("LIMIT2", std::to_string(cvnpr::W2ErrorQueue().RecordsTested()) + " Record(s) tested");
    r.setValue("LIMIT3", std::to_string(withErrors) + " Record(s) with Error(s)");
    r.setValue("LIMIT4", std::to_string(rows.size()) + " Record(s) found");
    for (int k = 5; k <= 12; ++k) r.setValue("LIMIT" + std::to_string(k), std::string());
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const cvnpr::W2ErrorEntry& x = rows[k];
      const std::string code = rt::clip(x.RECORDINDICATORCODE);
      r.setValue("SSNTEXT", code == "RW" || code == "RS" || code == "S" ? "SSN:  " + w2f_SsnPattern(x.ERRORSSN)
                            : code == "RA" || code == "RE" || code == "E" ? "EIN:  " + w2f_SsnPattern(x.ERRORSSN)
                                                                          : std::string());
      r.setValue("RECORDTEXT", "Record Number:  " + std::to_string(x.ERRRECORDNUMBER));
      r.setValue("RECORDINDICATORCODE", code);
      r.setValue("ERRNUM", static_cast<long>(x.ERRNUM));
      r.setValue("REFERENCE", x.REFERENCE);
      r.setValue("USERENTRY", x.USERENTRY);
      r.setValue("ERRORDESCRIPTION", x.ERRORDESCRIPTION);
      if (k == 0 || x.ERRRECORDNUMBER != rows[k - 1].ERRRECORDNUMBER) r.print("GROUPHEADER");
      r.print("DETAIL");
    }
  }

 private:
  long runDate_, runTime_;
};

}  // namespace

void PrintW2Errors() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprw2_errors_reports();
  cvnpr::UseReportKit();
  fw::ReportOutput out = cvnpr::ReportOutputFromGlobals();
  // The error list prints or previews only: no PDF and no e-mail.
  out.emailMe = 0;
  out.generatePdf = 0;
  out.fixedPdf = true;
  out.noPdf = true;
  W2fErrorsPrint run(out);
  run.Run();
  cvnpr::StoreReportOutput(out);
}

namespace {

class W2fErrorsWindow : public cvnpr::FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  fw::QueueListClass list;
  void Fill() {
    list.Clear();
    long id = 0;
    for (const cvnpr::W2ErrorEntry& e : cvnpr::W2ErrorQueue().Rows()) {
      auto& r = list.Add();
      r.fields = {std::to_string(e.ERRNUM), w2f_SsnPattern(e.ERRORSSN), e.REFERENCE, e.USERENTRY};
      r.id = ++id;
    }
    list.Display();
  }
  int Init() override {
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    list.Init(*this, Feq("?List"));
    W().setText(0, cvnpr::W2ErrorQueue().Title());   // what the list holds: the W-2 file's or a wage file's errors
    Fill();
    frame.Open(*this, {Feq("?List")});
    return rc;
  }
  int TakeAccepted() override {
    if (Field() == Feq("?Print")) {
      PrintW2Errors();
      Fill();
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }
};

}  // namespace

void BrowseW2Errors() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprw2_templates();
  GLOBALREQUEST = 0;
  W2fErrorsWindow wm({.procedure = "BrowseW2Errors", .templateFile = "cvnpr$cvnprw2", .label = "P70$WINDOW"});
  wm.CloseResponse = fw::RequestCancelled;
  wm.Run();
}
