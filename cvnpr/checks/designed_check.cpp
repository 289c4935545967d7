// The user-designed check form (PrintPRCheckFM): the run's check-print rows with their employees,
// printed through a designer layout, or the layout opened for design.
#include "cvnpr/checks/designed_check.h"
#include "cvnpr/designed/designed_reports.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/frame/kept_path.h"
#include "cvnpr/frame/user_rights.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/view.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/globals.h"
#include "platform/report/designer.h"
#include "platform/report/engine.h"
#include "platform/report/preview.h"
#include "platform/rt/errors.h"
#include "platform/rt/expr.h"
#include "platform/rt/files.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"

CVN_USE_WINDOW_TEMPLATES(cvnprcheck_form);

namespace cvnpr {
namespace {

constexpr const char* kCheckFormType = "PrintPRCheckFM";

// ---- the level string: caption, bound name and picture of every name a layout may use

struct FormName {
  std::string caption, name, picture;
};

std::vector<FormName> checkFormPrintNames() {
  std::vector<FormName> v;
  auto f = [&](std::string caption, std::string field, std::string picture) {
    v.push_back({std::move(caption), "PRCP:" + field, std::move(picture)});
  };
  const std::string money = "@n-21.2";
  f("User ID", "UserID", "@s3");
  f("Check No", "CheckNumber", "@s15");
  f("Long Check Number", "LongCheckNumber", "@s15");
  f("Paid Date", "CheckDate", "@d17");
  for (int i = 1; i <= 4; ++i) f("Bank Line " + std::to_string(i), "BankLine" + std::to_string(i), "@s50");
  f("ABAR outing", "ABARouting", "@s20");
  f("Bank Account", "BankAccount", "@s20");
  f("MICRL ine", "MICRLine", "@s100");
  f("Type", "Type", "@s1");
  f("Period End Date", "PeriodEndDate", "@d17");
  f("Net Amount In Words", "NetAmountInWords", "@s200");
  f("Employee ID", "EmployeeID", "@n6");
  for (const char* pair : {"Regular Hours", "Overtime Hours", "Premium Hours", "Taxable", "Non Taxable"}) {
    std::string caption = pair, field;
    for (char c : caption)
      if (c != ' ') field += c;
    f(caption + " WTD", field + "WTD", money);
    f(caption + " YTD", field + "YTD", money);
  }
  f("Non Taxable WTD", "EICWTD", money);  // both earned-income-credit figures keep this caption
  f("Non Taxable WTD", "EICYTD", money);
  for (const char* pair : {"Total Pay", "Total Deductions", "Net Pay", "Fed Tax", "Fica", "State Tax", "Local Tax"}) {
    std::string caption = pair, field;
    for (char c : caption)
      if (c != ' ') field += c;
    f(caption + " WTD", field + "WTD", money);
    f(caption + " YTD", field + "YTD", money);
  }
  for (const char* period : {"WTD", "YTD"})
    for (int i = 1; i <= 12; ++i)
      f("Deduction " + std::to_string(i) + " " + period, "Deduction" + std::to_string(i) + period, money);
  f("Other Deductions WTD", "OtherDeductionsWTD", money);
  f("Other Deductions YTD", "OtherDeductionsYTD", money);
  for (int i = 1; i <= 12; ++i) f("Deduction Name " + std::to_string(i), "DeductionName" + std::to_string(i), "@s6");
  f("Deduction Name Other", "DeductionNameOther", "@s6");
  f("Emp Name Number SSN", "EmpNameNumberSSN", "@s70");
  for (int i = 1; i <= 12; ++i) f("Hours " + std::to_string(i), "Hours" + std::to_string(i), "@n-7.2");
  for (int i = 1; i <= 12; ++i) f("Rate Type " + std::to_string(i), "RateType" + std::to_string(i), "@s1");
  for (int i = 1; i <= 12; ++i) f("Rate " + std::to_string(i), "Rate" + std::to_string(i), "@n-10.3");
  for (int i = 1; i <= 12; ++i) f("Pay " + std::to_string(i), "Pay" + std::to_string(i), money);
  for (int i = 1; i <= 12; ++i) f("Rate Definition " + std::to_string(i), "RateDefinition" + std::to_string(i), "@s54");
  f("Full Name", "FullName", "@s50");
  for (int i = 1; i <= 4; ++i) f("Address " + std::to_string(i), "Address" + std::to_string(i), "@s50");
  f("Non Negotiable", "NonNegotiable", "@s30");
  for (const char* kind : {"Vacation", "Sick", "Pension"}) {
    f(std::string(kind) + " WTD", std::string(kind) + "WTD", money);
    f(std::string(kind) + " Hrs WTD", std::string(kind) + "HrsWTD", "@n-7.2");
  }
  for (int i = 1; i <= 12; ++i) f("Fringe " + std::to_string(i) + " Name", "Fringe" + std::to_string(i) + "Name", "@s20");
  for (const char* period : {"WTD", "YTD"})
    for (int i = 1; i <= 12; ++i)
      f("Fringe " + std::to_string(i) + " " + period, "Fringe" + std::to_string(i) + period, money);
  f("Fringe Message", "FringeMessage", "@s40");
  f("Vacation Sick Message", "VacationSickMessage", "@s200");
  f("Paycheck Message", "PaycheckMessage", "@s255");
  return v;
}

std::vector<FormName> checkFormEmployeeNames() {
  std::vector<FormName> v;
  auto f = [&](std::string caption, std::string field, std::string picture) {
    v.push_back({std::move(caption), "PRE:" + field, std::move(picture)});
  };
  f("Employee ID", "EmployeeID", "@n_5");
  f("First Name", "FirstName", "@s20");
  f("Last Name", "LastName", "@s20");
  f("Initial", "Middle", "@s20");
  f("Full Name", "FullName", "@s50");
  f("Active", "Status", "@n3");
  f("Social Securiy #", "SSN", "@p###-##-####p");
  f("Tax Table", "TaxTable", "@n6");
  f("Fed Exempt", "FedExempt", "@n2");
  f("State Exempt", "StateExempt", "@n2");
  f("Phone", "Phone", "@s20");
  f("Phone 2", "Phone2", "@s20");
  f("Email", "Email", "@s60");
  f("Default Union", "DefaultUnion", "@n6");
  f("Address 1", "Address1", "@s50");
  f("Address 2", "Address2", "@s50");
  f("City", "City", "@s30");
  f("State", "State", "@s2");
  f("Zip", "Zip", "@s10");
  f("Default Locality 1", "DefaultLocality1", "@s5");
  f("Default Locality 2", "DefaultLocality2", "@s5");
  f("Default Locality 3", "DefaultLocality3", "@s5");
  f("FICA", "FICA", "@n3");
  f("WC Craft", "WComp", "@s8");
  f("Liability", "Liability", "@s8");
  f("Certified ID", "Certified", "@s8");
  f("LBS tate", "LBState", "@s2");
  f("WC omp State", "WCompState", "@s2");
  f("Unemp State", "UnempState", "@s2");
  f("Driver License", "DriverLicense", "@s20");
  f("Birth Date", "BirthDate", "@d17");
  f("Hire Date", "HireDate", "@d17");
  f("Termination Date", "TerminationDate", "@d17");
  f("Termination Reason", "TerminationReason", "@s200");
  f("Re Hire Date", "ReHireDate", "@d17");
  f("Classification", "Classification", "@s15");
  f("Pay Periods", "PayPeriods", "@n3");
  f("Pay Type", "PayType", "@s10");
  f("Sex", "Sex", "@s6");
  f("Ethnic Code", "EthnicCode", "@s16");
  f("Executive", "Executive", "@n3");
  for (int i = 1; i <= 10; ++i) f("User Defined Field " + std::to_string(i), "UD" + std::to_string(i), "@s40");
  // the vacation, sick and pension counters (their captions split the way the level string has them)
  for (const auto& [split, field] : {std::pair{"V ac", "Vac"}, std::pair{"S ick", "Sick"}, std::pair{"P en", "Pen"}}) {
    const std::string s = split, n = field;
    f(n + " Earned", n + "Earned", "@n-21.2");
    f("WTD" + s + " Hours", "WTD" + n + "Hours", "@n-10.2");
    f("WTD" + s + " Dollars", "WTD" + n + "Dollars", "@n-21.2");
    f("YTD" + s + " Hours", "YTD" + n + "Hours", "@n-13.2");
    f("YTD" + s + " Dollars", "YTD" + n + "Dollars", "@n-21.2");
  }
  return v;
}

std::vector<FormName> checkFormOtherNames() {
  return {{"Company Name", "CompanyName", "@s50"},     {"Company Address 1", "CompanyAddress1", "@s50"},
          {"Company Address 2", "CompanyAddress2", "@s50"}, {"Company City", "CompanyCity", "@s40"},
          {"Company State", "CompanyState", "@s2"},    {"Company Zip", "CompanyZip", "@s10"},
          {"Company Phone", "CompanyPhone", "@s14"},   {"Previous Record", "PreviousRecord", "@N3"},
          {"User-supplied Check Stub Message", "UserMessage", "@s250"}};
}

std::string buildCheckFormLevelString() {
  std::string s;
  auto item = [&](const std::string& caption, const char* level, const char* link, const std::string& name,
                  const std::string& picture) { s += caption + "|" + level + "|" + link + "|" + name + "|" + picture + "|"; };
  item("@ProcessedFiles", "1", "0", kCheckFormType, "");
  item("'PRCPrint'", "2", "-1", "PRCPrint", "");
  for (const FormName& n : checkFormPrintNames()) item(n.caption, "5", "2", n.name, n.picture);
  item("'PREmp'", "3", "-2", "PREmp", "");
  for (const FormName& n : checkFormEmployeeNames()) item(n.caption, "5", "3", n.name, n.picture);
  item("@Others", "1", "0", " ", "");
  item("@Data", "2", "-1", " ", "");
  for (const FormName& n : checkFormOtherNames()) item(n.caption, "5", "2", n.name, n.picture);
  return s;
}

// ---- the run's values a layout shows besides the records ("Others"), as they were at a row

struct CheckFormOthers {
  std::string CompanyName, CompanyAddress1, CompanyAddress2, CompanyCity, CompanyState, CompanyZip, CompanyPhone;
  std::uint16_t PreviousRecord = 0;
  std::string UserMessage;
};

// What one call of the procedure holds.
struct CheckFormCall {
  int response = 2;
  bool tablesOpened = false;
  const ::report::Report* report = nullptr;
  report::PageList* pages = nullptr;
  unsigned previewOptions = 0;
  std::uint16_t PreviousRecord = 0;  // 0, never changed: the layouts can show it
  CheckFormOthers CB, PB;
};

CheckFormOthers liveOthers(const CheckFormCall& call) {
  const PaycheckRunState& run = PaycheckRun();
  return {run.CoName, run.CoAddress1, run.CoAddress2, run.CoCity, run.CoState, run.CoZip, run.CoPhone,
          call.PreviousRecord, run.UserMessage};
}

void putOthers(CheckFormCall& call, const CheckFormOthers& o) {
  PaycheckRunState& run = PaycheckRun();
  run.CoName = o.CompanyName;
  run.CoAddress1 = o.CompanyAddress1;
  run.CoAddress2 = o.CompanyAddress2;
  run.CoCity = o.CompanyCity;
  run.CoState = o.CompanyState;
  run.CoZip = o.CompanyZip;
  run.CoPhone = o.CompanyPhone;
  call.PreviousRecord = o.PreviousRecord;
  run.UserMessage = o.UserMessage;
}

// A text value bound by name: reads and writes a run-state text cut to its size.
void bindCheckFormText(const char* name, std::string& var, std::size_t size) {
  rt::bind(std::string_view(name), [&var] { return rt::Value(var); },
           [&var, size](const rt::Value& v) {
             var = v.toString().substr(0, size);
             return true;
           });
}

thread_local CheckFormCall* g_checkFormCall = nullptr;  // the call whose PreviousRecord is bound

void bindCheckFormOthers(CheckFormCall* call) {
  PaycheckRunState& run = PaycheckRun();
  bindCheckFormText("CompanyName", run.CoName, 50);
  bindCheckFormText("CompanyAddress1", run.CoAddress1, 50);
  bindCheckFormText("CompanyAddress2", run.CoAddress2, 50);
  bindCheckFormText("CompanyCity", run.CoCity, 40);
  bindCheckFormText("CompanyState", run.CoState, 2);
  bindCheckFormText("CompanyZip", run.CoZip, 10);
  bindCheckFormText("CompanyPhone", run.CoPhone, 14);
  if (call) {
    rt::bind("PreviousRecord", call->PreviousRecord);
  } else {
    static thread_local std::uint16_t none = 0;
    rt::bind("PreviousRecord", none);
  }
  bindCheckFormText("UserMessage", run.UserMessage, 500);
}

// ---- the report class of the procedure

class CheckFormReport : public report::CRuntimeReport {
 public:
  explicit CheckFormReport(CheckFormCall& call) : call_(call) {}

  bool SetImage(report::Control& image) override { return CRuntimeReport::SetImage(image); }
  bool LoadReport() override { return CRuntimeReport::LoadReport(); }
  bool SaveReport() override { return CRuntimeReport::SaveReport(); }
  bool LoadAs() override { return CRuntimeReport::LoadAs(); }
  bool SaveAs() override { return CRuntimeReport::SaveAs(); }
  bool LoadDevMode(std::string& a, std::string& b) override { return CRuntimeReport::LoadDevMode(a, b); }
  bool SaveDevMode(std::string& a, std::string& b) override { return CRuntimeReport::SaveDevMode(a, b); }

  void PreviewReport() override {
    call_.response = Response;
    call_.report = Report;
    report::setPrinterCopies(1);
    if (PrintPreviewQueue.empty()) {
      ui::Message("Nothing to Preview.", "NOTE...", ui::Icon::Information);
      return;
    }
    if (Report) Report->setCopies(Copies);
    report::PreviewRequest req;
    req.zoom = 100;
    req.report = Report;
    req.iniFile = "RIRORARO.INI";
    req.options = call_.previewOptions;
    const int result = report::PRINTPREVIEW(PrintPreviewQueue, req);
    GLOBALRESPONSE = result;
    if (result != report::kPreviewPrint) return;
    const int copies = Report ? Report->copies() : Copies;
    const int kept = report::printerCopies();
    report::setPrinterCopies(copies);
    report::HANDLECOPIES(PrintPreviewQueue, copies);
    std::string error;
    if (!report::printPageList(PrintPreviewQueue, ReportName, error)) {
      ui::Message(error, "", ui::Icon::Exclamation);
      Response = 2;  // nothing was printed: the caller must not take it for done
    }
    report::setPrinterCopies(kept);
  }

  bool OpenData() override {
    view_ = std::make_unique<db::View>(PRCP.file());
    view_->join(PRE.file(), PRE.KEYEMPLOYEEID);
    if (!rt::trim(Order).empty()) view_->setOrder(rt::trim(Order));
    std::string filter = rt::clip(Filter);
    if (!filter.empty() && filter[0] == '=') {
      const rt::Value v = rt::evaluate(std::string_view(filter).substr(1));
      filter = v.toString();
      if (rt::errorCode() != 0) {
        ui::Message(rt::error() + ":|" + filter, "", ui::Icon::Question);
        filter = "0 = 1";
      }
    }
    if (!rt::trim(filter).empty()) view_->setFilter(filter);
    if (!view_->open()) {
      // an order or filter the view cannot use selects nothing
      ui::Message(rt::error() + ":|" + (rt::trim(Order).empty() ? filter : rt::trim(Order) + "|" + filter), "",
                  ui::Icon::Question);
      view_.reset();
      NoRecords();
      return false;
    }
    view_->reset();
    return true;
  }

  bool NextRecord() override {
    const bool ok = view_ && view_->next();
    FetchErrorCode = ok ? 0 : (rt::errorCode() ? rt::errorCode() : 33);
    if (!ok && RecordCounter == 0) NoRecords();
    return ok;
  }

  void CloseData() override {
    if (view_) view_->close();
    view_.reset();
  }

  void SaveCurrentRecord() override {
    PRCPPreviousBuffer = PRCPCurrentBuffer;
    PRCPCurrentBuffer = PRCP.record();
    PREPreviousBuffer = PRECurrentBuffer;
    PRECurrentBuffer = PRE.record();
    call_.PB = call_.CB;
    call_.CB = liveOthers(call_);
  }
  void RestoreCurrentRecord() override {
    PRCP.record() = PRCPCurrentBuffer;
    PRE.record() = PRECurrentBuffer;
    putOthers(call_, call_.CB);
  }
  void RestorePreviousRecord() override {
    PRCP.record() = PRCPPreviousBuffer;
    PRE.record() = PREPreviousBuffer;
    putOthers(call_, call_.PB);
  }
  void TakeReport() override { call_.report = Report; }
  void TakeReport2() override { call_.report = Report; }

  PRCPRINT_Record PRCPCurrentBuffer{}, PRCPPreviousBuffer{};
  PREMP_Record PRECurrentBuffer{}, PREPreviousBuffer{};

 private:
  void NoRecords() {
    ui::Message(ReportName + "\r\n\r\n" + report::NLS("No records found!", "Aucun enregistrement !", "Message", "NoRecordsFound"),
                report::NLS("Report", "Rapport", "Caption", "NoRecordsFound"), ui::Icon::Question);
  }

  CheckFormCall& call_;
  std::unique_ptr<db::View> view_;
};

void checkFormPrint(CheckFormCall& call, CheckFormReport& rep) {
  rep.HideProgressSeconds = 0;
  rep.PrintPreviewFlag = PREVIEWPOSTINGREPORTS == 1 ? 1 : 0;
  rep.ReportType = kCheckFormType;
  fw::relate(PRCP.file()).Open();
  fw::relate(PRE.file()).Open();
  call.tablesOpened = true;
  BindCheckFormFields();
  bindCheckFormOthers(&call);
  if (!rep.LoadReport()) return;  // missing or damaged: its message is shown, nothing prints
  if (rep.ReportType != kCheckFormType) {
    ui::Beep(ui::Sound::Hand);
    const std::string text = rep.FileName +
                             report::NLS(" File contain report of type \"", " Le fichier contient un rapport de type \"",
                                         "ReportTypeWarning1", "ReportManager") +
                             rt::clip(rep.ReportType) +
                             report::NLS("\". Required report type: \"", "\". Type requis : \"", "ReportTypeWarning2",
                                         "ReportManager") +
                             kCheckFormType + "\"!";
    ui::Message(text, report::NLS("Different report type", "Type de rapport différent", "ReportTypeCaption", "ReportManager"),
                ui::Icon::Question);
    return;
  }
  rep.MaxProcessedRecords = static_cast<std::uint32_t>(db::records(PRCP.file()));
  rep.ProcessData();
  call.response = rep.Response;
}

void checkFormDesign(CheckFormCall& call, CheckFormReport& rep) {
  std::int32_t none = 0;
  // one design run at a time in the process: a second request is ignored
  if (!FRB::DESKTOPTHREAD.compare_exchange_strong(none, ui::threadNumber())) return;
  struct Clear {
    ~Clear() { FRB::DESKTOPTHREAD = 0; }
  } clear;
  BindCheckFormFields();
  bindCheckFormOthers(&call);
  if (!rt::clip(rep.FileName).empty()) {
    // a layout not made yet is designed under its name; one that cannot be read is not replaced
    if (rt::fileExists(rt::nativePath(rep.layoutPath()))) {
      if (!rep.LoadReport()) return;
    } else {
      rep.ReportType = kCheckFormType;
      rep.ReportName = report::NLS("New report", "Nouveau rapport", "NewReportName", "Report Manager");
    }
  } else {
    rep.ReportType = kCheckFormType;
    rep.ReportName = report::NLS("New report", "Nouveau rapport", "NewReportName", "Report Manager");
  }
  rep.EditPage();
  call.response = rep.Response;
}

}  // namespace

const std::string& CheckFormLevelString() {
  static const std::string s = buildCheckFormLevelString();
  return s;
}

void BindCheckFormFields() {
  PRCP.file().bind();
  PRE.file().bind();
  bindCheckFormOthers(g_checkFormCall);
}

namespace {

// A call on the layout `file` (its whole name, in a string of any length; `searchPath` the folder its
// pictures are looked for in): printed when editAction is 0, else designed.
void runCheckForm(std::int32_t editAction, const std::string& searchPath, const std::string& file) {
  // the checks print every figure of the pay; a refused call uses up its design request as well
  if (!PayrollRightsOk(kSeePayAmounts)) {
    FRB::REPORTEDITACTION = 0;
    GLOBALRESPONSE = 2;
    return;
  }
  RegisterDesignerSources();  // the design window offers the other designed reports' fields too
  CheckFormCall call;
  CheckFormReport rep(call);
  report::PrintPreviewClass preview;
  // the level string, copied for the call
  const std::string levelString = CheckFormLevelString();
  rep.SearchPath = searchPath;
  rep.FileName = file;
  auto progress = ui::loadWindow(cvnprcheck_form_templates(), "PRINTPRCHECKFM$PROGRESS");
  progress->procedure = "PrintPRCheckFM";
  // while a layout is designed the progress window has nothing to report and would stand over the
  // design window: it opens for printing only
  if (editAction == 0) progress->open();
  call.response = 2;
  FRB::REPORTEDITACTION = 0;
  {
    rt::BindScope scope;
    CheckFormCall* outer = g_checkFormCall;
    g_checkFormCall = &call;
    FRB::LIBLANGUAGE = "English";
    preview.Init(rep.PrintPreviewQueue);
    call.pages = &rep.PrintPreviewQueue;
    rep.LevelString = levelString;
    if (GLO.PREVIEWZOOM == 1) call.previewOptions = report::PreviewOption::PageWidth;
    else if (GLO.PREVIEWZOOM == 2) call.previewOptions = report::PreviewOption::WholePage;
    if (editAction == 0) checkFormPrint(call, rep);
    else checkFormDesign(call, rep);
    preview.Kill();
    if (call.tablesOpened) {
      fw::relate(PRCP.file()).Close();
      fw::relate(PRE.file()).Close();
    }
    g_checkFormCall = outer;
  }
  GLOBALRESPONSE = call.response;
  progress->close();
}

}  // namespace

void PrintPRCheckFM() { runCheckForm(FRB::REPORTEDITACTION, DesignerSearchPath(), DesignerLayoutFile()); }

std::string CheckFormKeptName(std::string_view form) {
  const std::string f = rt::clip(form);
  return f.find_first_of("/\\") == std::string::npos ? "Reports/" + f : f;
}

void RunCheckFormFile(std::string_view form, std::int32_t editAction) {
  const std::string file = StoredPathName(CheckFormKeptName(form));
  const std::size_t cut = file.find_last_of("/\\");
  // a folder without a name: a new form, saved in that folder
  const bool named = cut == std::string::npos || cut + 1 < file.size();
  runCheckForm(editAction, cut == std::string::npos ? std::string() : file.substr(0, cut + 1), named ? file : std::string());
}

}  // namespace cvnpr
