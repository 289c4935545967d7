// The run-time report designer: layout files, the level string, and running a layout over data.
#include "platform/report/designer.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <mutex>

#include "platform/report/engine.h"
#include "platform/report/preview.h"
#include "platform/rt/errors.h"
#include "platform/rt/expr.h"
#include "platform/rt/files.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"

namespace {
template <std::size_t N>
rt::FString<N> designerBlank() {
  rt::FString<N> s;
  s.clear();
  return s;
}
}  // namespace

namespace FRB {
thread_local rt::FString<128> REPORTSEARCHPATH = designerBlank<128>();
thread_local rt::FString<80> REPORTFILENAME = designerBlank<80>();
thread_local std::int32_t REPORTEDITACTION = 0;
thread_local rt::FString<7> LIBLANGUAGE = designerBlank<7>();
thread_local std::uint8_t USESAVEDDEVMODE = 0;
std::atomic<std::int32_t> DESKTOPTHREAD{0};
}  // namespace FRB

namespace report {

namespace {
constexpr std::string_view kLayoutFilters = "Report Layouts (*.rpt)|*.rpt|All Files (*.*)|*.*";
constexpr long long kLargestLayout = 16 * 1024 * 1024;  // a layout file is text of a few kilobytes

std::string designerCaption() { return NLS("Report Designer", "Concepteur de rapports", "Caption", "Designer"); }
}  // namespace

std::string NLS(std::string_view english, std::string_view second, std::string_view, std::string_view) {
  const std::string lang = FRB::LIBLANGUAGE.clip();
  if (lang.empty() || rt::equalNoCase(lang, "English") || second.empty()) return std::string(english);
  return std::string(second);
}

namespace {
std::mutex& sourcesLock() {
  static std::mutex m;
  return m;
}
std::vector<DataSource>& sourceList() {
  static std::vector<DataSource> v;
  return v;
}
}  // namespace

void registerDataSource(DataSource source) {
  std::lock_guard<std::mutex> lock(sourcesLock());
  std::vector<DataSource>& v = sourceList();
  for (DataSource& s : v)
    if (s.type == source.type) {
      s = std::move(source);
      return;
    }
  v.push_back(std::move(source));
}

std::vector<DataSource> dataSources() {
  std::lock_guard<std::mutex> lock(sourcesLock());
  return sourceList();
}

bool parseLevelString(std::string_view text, std::vector<LevelItem>& items) {
  items.clear();
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t bar = text.find('|', start);
    if (bar == std::string_view::npos) return false;  // a field without its "|"
    fields.emplace_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  if (fields.size() % 5 != 0) return false;
  std::string group;
  for (std::size_t i = 0; i < fields.size(); i += 5) {
    LevelItem it;
    it.caption = fields[i];
    it.name = fields[i + 3];
    it.picture = fields[i + 4];
    auto num = [](const std::string& s, int& v) {
      auto r = std::from_chars(s.data(), s.data() + s.size(), v);
      return r.ec == std::errc() && r.ptr == s.data() + s.size();
    };
    if (!num(fields[i + 1], it.level) || !num(fields[i + 2], it.link)) return false;
    // a table: the report's own (2), one looked up for each row (3), or one with several rows a row (4)
    if (it.level >= 2 && it.level <= 4) {
      group = it.caption;
      group.erase(std::remove(group.begin(), group.end(), '\''), group.end());
      if (group.size() > 1 && group[0] == '@') group = group.substr(1);
    }
    if (it.level >= 5) it.group = group;
    items.push_back(std::move(it));
  }
  return true;
}

bool loadLayoutFile(const std::string& file, ReportTemplate& layout, std::string& error) {
  const std::string path = rt::nativePath(file);
  if (file.empty() || !rt::fileExists(path) || rt::isFolder(path)) {
    error = "Layout file not found: " + file;
    return false;
  }
  const long long size = rt::fileSize(path);
  std::string text;
  if (size > kLargestLayout) {
    error = "Layout file " + file + " is damaged: it is not a layout (" + std::to_string(size) + " bytes)";
    return false;
  }
  if (!rt::readFile(path, text)) {
    error = "Layout file " + file + " cannot be read";
    return false;
  }
  if (text.find('\0') != std::string::npos) {
    error = "Layout file " + file + " is damaged: it holds binary data";
    return false;
  }
  std::vector<ReportTemplate> list;
  std::string err;
  if (!parseTemplates(text, list, err)) {
    error = "Layout file " + file + " is damaged: " + err;
    return false;
  }
  if (list.size() != 1) {
    error = "Layout file " + file + " is damaged: it holds " + std::to_string(list.size()) + " reports";
    return false;
  }
  layout = std::move(list.front());
  layout.module = file;
  return true;
}

bool saveLayoutFile(const std::string& file, const ReportTemplate& layout, std::string& error) {
  const std::string path = rt::nativePath(file);
  if (file.empty() || rt::isFolder(path)) {
    error = "Layout file name missing: " + file;
    return false;
  }
  if (!rt::writeFileAtomic(path, writeTemplate(layout))) {
    error = "Layout file " + file + " cannot be written";
    return false;
  }
  return true;
}

ReportTemplate newLayout(std::string_view reportType, std::string_view reportName) {
  ReportTemplate t;
  t.name = "Layout";
  t.reportType = std::string(reportType);
  t.title = std::string(reportName);
  t.paperWidth = 8500;
  t.paperHeight = 11000;
  t.area = {500, 500, 7500, 10000};
  t.font = Font{"Arial", 100, 0, 0};
  Band b;
  b.kind = BandKind::Detail;
  b.number = 1;
  b.name = "Detail";
  b.at = {0, 0, 7500, 10000};
  b.pageAfter = true;
  t.bands.push_back(b);
  return t;
}

// ---- CRuntimeReport

CRuntimeReport::CRuntimeReport() = default;
CRuntimeReport::~CRuntimeReport() {
  running_.reset();
  keeper_.discard();
}

ReportTemplate& CRuntimeReport::layout() {
  if (!layout_) layout_ = std::make_unique<ReportTemplate>(newLayout(ReportType, ReportName));
  return *layout_;
}

void CRuntimeReport::setLayout(const ReportTemplate& t) {
  // the object stays: the design window holds on to it while another file is opened
  if (layout_) *layout_ = t;
  else layout_ = std::make_unique<ReportTemplate>(t);
  ReportType = t.reportType;
  ReportName = t.title;
  Filter = t.filter;
  Order = t.order;
  Copies = static_cast<std::uint16_t>(std::clamp(t.copies, 1, 65535));
}

std::string CRuntimeReport::layoutPath() const {
  const std::string name = rt::clip(FileName);
  const bool hasFolder = name.find('\\') != std::string::npos || name.find('/') != std::string::npos;
  const std::string path = rt::clip(SearchPath);
  if (hasFolder || path.empty() || name.empty()) return name;
  return path + (path.back() == '\\' || path.back() == '/' ? "" : "\\") + name;
}

bool CRuntimeReport::LoadReport() {
  ReportTemplate t;
  std::string error;
  if (!loadLayoutFile(layoutPath(), t, error)) {
    ui::Message(error, designerCaption(), ui::Icon::Exclamation);
    return false;
  }
  setLayout(t);
  return true;
}

bool CRuntimeReport::SaveReport() {
  ReportTemplate& t = layout();
  t.reportType = ReportType;
  t.title = ReportName;
  t.filter = Filter;
  t.order = Order;
  t.copies = Copies < 1 ? 1 : Copies;
  std::string error;
  if (!saveLayoutFile(layoutPath(), t, error)) {
    ui::Message(error, designerCaption(), ui::Icon::Exclamation);
    return false;
  }
  return true;
}

bool CRuntimeReport::LoadAs() {
  std::string file = layoutPath();
  if (!ui::FileDialog(NLS("Open Layout", "Ouvrir", "OpenTitle", "Designer"), file, kLayoutFilters)) return false;
  const std::string kept = FileName;
  FileName = file;
  if (LoadReport()) return true;
  FileName = kept;
  return false;
}

bool CRuntimeReport::SaveAs() {
  std::string file = rt::clip(FileName).empty() ? NewFileName() : layoutPath();
  if (!ui::FileDialog(NLS("Save Layout As", "Enregistrer sous", "SaveTitle", "Designer"), file, kLayoutFilters,
                      ui::FileFlag::Save))
    return false;
  const std::string kept = FileName;
  FileName = file;
  if (SaveReport()) return true;
  FileName = kept;
  return false;
}

std::string CRuntimeReport::NewFileName() {
  const std::string path = rt::clip(SearchPath);
  const std::string name = NLS("New report", "Nouveau rapport", "NewReportName", "Report Manager") + ".rpt";
  return rt::joinPath(path, name);
}

bool CRuntimeReport::LoadDevMode(std::string&, std::string&) { return true; }
bool CRuntimeReport::SaveDevMode(std::string&, std::string&) { return true; }

bool CRuntimeReport::SetImage(Control& image) {
  if (rt::fileExists(rt::nativePath(image.text))) return true;
  const std::string path = rt::clip(SearchPath);
  if (path.empty()) return false;
  const std::string inPath = path + (path.back() == '\\' || path.back() == '/' ? "" : "\\") + rt::nameOf(image.text);
  if (!rt::fileExists(rt::nativePath(inPath))) return false;
  image.text = inPath;
  return true;
}

bool CRuntimeReport::ProcessBand(std::string_view) { return true; }

void CRuntimeReport::PreviewReport() {
  if (report::PRINTPREVIEW(PrintPreviewQueue, 100, Report, 0) != kPreviewPrint) return;
  const int kept = printerCopies();
  setPrinterCopies(Copies);
  HANDLECOPIES(PrintPreviewQueue, Copies);
  std::string error;
  if (!printPageList(PrintPreviewQueue, ReportName, error)) ui::Message(error, designerCaption(), ui::Icon::Exclamation);
  setPrinterCopies(kept);
}

void CRuntimeReport::ProcessData() {
  Response = 2;
  RecordCounter = 0;
  keeper_.discard();
  PrintPreviewQueue.clear();
  if (!layout_) return;
  ReportTemplate run = *layout_;
  for (Control& c : run.controls)
    if (c.kind == ControlKind::Image) SetImage(c);
  running_ = std::make_unique<::report::Report>(run);
  ::report::Report& r = *running_;
  r.setCopies(Copies);
  // string controls show the bound names of this thread, read live at each band
  r.setResolver([](std::string_view use, Cell& value) {
    const rt::Ref ref = rt::lookupName(use);
    if (!ref.valid()) return false;
    value = ref.get();
    return true;
  });
  Report = &r;
  TakeReport();
  TakeReport2();
  // the detail bands, in layout order, are printed for every row; a band inside a group break
  // brings its group's header when the break's value changes (and the footer of the group it ends)
  std::vector<int> details;
  for (std::size_t i = 0; i < layout_->bands.size(); ++i) {
    const Band& b = layout_->bands[i];
    if (b.kind == BandKind::Detail) details.push_back(static_cast<int>(i));
  }
  const int areaHeight = layout_->area.h;
  // the progress window, when the procedure keeps one open: the share of the expected rows taken
  const auto started = std::chrono::steady_clock::now();
  int shown = -1;
  auto progress = [&](bool last) {
    if (!ShowProgress) return;
    const int pct = last ? 100
                         : MaxProcessedRecords == 0
                               ? 0
                               : static_cast<int>(std::min<std::uint64_t>(100, std::uint64_t(RecordCounter) * 100 / MaxProcessedRecords));
    if (pct == shown) return;
    if (std::chrono::steady_clock::now() - started < std::chrono::seconds(std::max(0, HideProgressSeconds))) return;
    shown = pct;
    ShowProgress(pct);
  };
  progress(false);
  Cancelled = false;
  auto lastAsked = std::chrono::steady_clock::time_point();
  auto cancelled = [&] {
    if (!CancelRequested) return false;
    const auto now = std::chrono::steady_clock::now();
    if (lastAsked != std::chrono::steady_clock::time_point() && now - lastAsked < std::chrono::milliseconds(100))
      return false;
    lastAsked = now;
    return CancelRequested();
  };
  if (OpenData()) {
    int used = 0;          // height of the bands on the page being filled
    bool pageOpen = false;
    while (!(Cancelled = cancelled()) && NextRecord()) {
      FetchErrorCode = 0;
      ++RecordCounter;
      progress(false);
      SaveCurrentRecord();
      bool first = true;
      for (int bi : details) {
        const Band& b = layout_->bands[bi];
        if (b.hidden || !ProcessBand(b.name)) continue;
        // the groups this row ends close with the footers of the row before it
        if (first && RecordCounter > 1) {
          const int ended = r.changedBreak(b.number);
          if (ended >= 0) {
            RestorePreviousRecord();
            r.endGroups(ended);
            RestoreCurrentRecord();
          }
        }
        const int h = b.at.h;
        if (!b.absolute && pageOpen && (b.pageBefore || (used > 0 && used + h > areaHeight))) {
          // the page ends before this band: its footer shows the row printed last on it
          if (first) RestorePreviousRecord();
          r.endPage();
          if (first) RestoreCurrentRecord();
          used = 0;
          pageOpen = false;
        }
        r.print(b.number);
        pageOpen = true;
        first = false;
        if (!b.absolute) used += h;
        if (b.pageAfter) {
          r.endPage();
          used = 0;
          pageOpen = false;
        }
      }
    }
    // the last page's footer and the groups still open show the last row
    if (RecordCounter > 0) RestoreCurrentRecord();
    CloseData();
    if (RecordCounter > 0 && !Cancelled) progress(true);
  }
  const bool written = r.close();
  if (Cancelled) {
    // stopped by the user: what was made of the pages goes
    PrintPreviewQueue = r.takePages();
    keeper_.keep(PrintPreviewQueue);
    keeper_.discard();
    PrintPreviewQueue.clear();
    running_.reset();
    Report = nullptr;
    return;
  }
  if (!written) ui::Message(r.lastError(), designerCaption(), ui::Icon::Exclamation);
  if (RecordCounter > 0 && written && r.pageCount() > 0) {
    PrintPreviewQueue = r.takePages();
    keeper_.keep(PrintPreviewQueue);
    Response = 1;
    if (PrintPreviewFlag == 1) {
      PreviewReport();
    } else {
      const int kept = printerCopies();
      setPrinterCopies(Copies);
      HANDLECOPIES(PrintPreviewQueue, Copies);
      std::string error;
      if (!printPageList(PrintPreviewQueue, ReportName, error)) {
        ui::Message(error, designerCaption(), ui::Icon::Exclamation);
        Response = 2;
      }
      setPrinterCopies(kept);
    }
  } else if (RecordCounter > 0 && written && PrintPreviewFlag == 1) {
    // rows were read but no band printed: the preview hook says there is nothing to preview
    PreviewReport();
  }
  Report = nullptr;
  running_.reset();
}

}  // namespace report
