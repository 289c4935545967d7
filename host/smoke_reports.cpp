#include "host/smoke_reports.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/report_smoke.h"
#include "host/company.h"
#include "host/halt.h"
#include "host/options.h"
#include "host/session.h"
#include "host/signon.h"
#include "platform/data/globals.h"
#include "platform/framework/report_run.h"
#include "platform/report/render.h"
#include "platform/rt/files.h"
#include "platform/ui/headless.h"

namespace host {

namespace {

// The link in the smoke company's folder to the output folder.
constexpr const char* kSmokeOutputLink = "Smoke Output";

// Builds the demonstration year in the new company folder and closes it again.
bool smokeReportsYear(const std::string& folder, std::ostream& out, std::string& error) {
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::path(folder) / "company.db", ec)) {
    error = "The folder \"" + folder + "\" holds a company already: the smoke run builds its own.";
    return false;
  }
  Company company;
  if (!company.open(folder, error)) return false;
  const auto start = std::chrono::steady_clock::now();
  const bool ok = cvnpr::FillDemoYear([](const std::string&) {}, error) && markDemonstration(company, error);
  company.close();
  if (!ok) {
    error = "The demonstration year cannot be built: " + error;
    return false;
  }
  char took[64];
  std::snprintf(took, sizeof took, "%.1f", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  out << "The demonstration year is built (" << took << " s)\n";
  return true;
}

// One report: prepared, printed through the preview's "Generate PDF File", its first page pictured.
// `files` is the files folder, `caseFiles` the name the case is handed for it (a link's).
std::vector<std::string> smokeOneReport(const cvnpr::ReportSmokeCase& c, const std::string& reports,
                                        const std::string& files, const std::string& caseFiles) {
  std::vector<std::string> problems;
  std::string error;
  std::function<void()> print = c.prepare(caseFiles, error);
  if (!print) {
    problems.push_back("cannot be prepared: " + error);
    return problems;
  }
  const std::string pdf = rt::joinPath(reports, c.report + ".pdf"), png = rt::joinPath(reports, c.report + ".png");
  std::error_code ec;
  std::filesystem::remove(pdf, ec);
  std::filesystem::remove(png, ec);
  // The PDF writer sees the page files first: the first page becomes the picture.
  const fw::ReportServices kept = fw::reportServices();
  fw::ReportServices tap = kept;
  std::mutex m;
  int pages = 0;
  std::string pngError;
  tap.writePdf = [&, writer = kept.writePdf](const report::Report& r, const std::vector<std::string>& pageFiles,
                                              const std::string& file, bool view) {
    {
      std::lock_guard lk(m);
      pages = static_cast<int>(pageFiles.size());
      if (!pageFiles.empty() && !report::writePng(pageFiles.front(), png, 100, pngError) && pngError.empty())
        pngError = "the picture cannot be written";
    }
    return writer(r, pageFiles, file, view);
  };
  // A file the case must write is removed first: one left by an earlier run proves nothing.
  for (const std::string& f : c.files) std::filesystem::remove(rt::joinPath(files, f), ec);
  fw::setReportServices(tap);
  GLO.PRINTPREVIEW = 1;
  ui::Script s;
  if (!c.pageless) {
    s.on("PRINTPREVIEW").press("?Option2");
    s.file(pdf);
    s.answer("View PDF?", "&No");
    for (int i = 0; i < c.chainedPreviews; ++i) s.on("PRINTPREVIEW").press("?Close");
  }
  for (const auto& [caption, button] : c.answers) {
    s.answer(caption, button);
    for (const cvnpr::ReportSmokeCase::Window& w : c.windows)
      if (w.after == caption) s.on(w.procedure).press(w.control);
  }
  s.run(print);
  fw::setReportServices(kept);
  if (!s.failure().empty()) problems.push_back("failed: " + s.failure());
  for (const ui::MessageRequest& msg : s.messages()) {
    bool expected = msg.caption == "View PDF?";
    for (const auto& a : c.answers) expected = expected || msg.caption == a.first;
    if (!expected) problems.push_back("showed a message: " + msg.caption + ": " + msg.text);
  }
  if (!c.pageless) {
    if (pages == 0) problems.push_back("made no page");
    if (!pngError.empty()) problems.push_back(pngError);
    if (pages > 0 && !std::filesystem::exists(pdf, ec)) problems.push_back("wrote no PDF");
  }
  for (const std::string& f : c.files) {
    const std::filesystem::path path = std::filesystem::path(files) / f;
    if (!std::filesystem::exists(path, ec) || std::filesystem::file_size(path, ec) == 0)
      problems.push_back("wrote no file \"" + f + "\" in " + files);
  }
  return problems;
}

}  // namespace

int runSmokeReports(const Options& options, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  const std::string reports = rt::joinPath(options.smoke, "reports"),
                    files = std::filesystem::absolute(rt::joinPath(options.smoke, "files"), ec).lexically_normal().string();
  std::filesystem::create_directories(reports, ec);
  std::filesystem::create_directories(files, ec);
  if (!std::filesystem::is_directory(reports, ec) || !std::filesystem::is_directory(files, ec)) {
    err << "The folders for the reports' pictures cannot be made under \"" << options.smoke << "\"\n";
    return 1;
  }
  std::string error;
  if (!smokeReportsYear(options.folder, out, error)) {
    err << error << "\n";
    return 1;
  }
  Session session;
  if (!session.start(options, error)) {
    err << error << "\n";
    return 1;
  }
  // The cases are handed the files folder through a link in the company's folder to the output
  // folder: a setting a case stores names it relative to the company ("Smoke Output/files"), short
  // whatever the length of the output folder's own name, and what the cases write lands in <out>/files
  // (and "<files>/../reports" is <out>/reports).
  const std::filesystem::path link = std::filesystem::path(DATAPATH.clip()) / kSmokeOutputLink;
  std::filesystem::create_directory_symlink(std::filesystem::absolute(options.smoke, ec), link, ec);
  if (ec) {
    err << "The link \"" << link.string() << "\" to the output folder cannot be made: " << ec.message() << "\n";
    session.stop();
    return 1;
  }
  const std::string caseFiles = (link / "files").string();
  report::ensureGuiApplication();  // the pages are painted with Qt
  cvnpr::UseReportKit();
  // CVN_SMOKE_REPORTS="PrintW2,PrintEEO": those cases only (a test of a few, the same way)
  std::set<std::string> only;
  if (const char* o = std::getenv("CVN_SMOKE_REPORTS"); o && *o) {
    std::stringstream names(o);
    for (std::string n; std::getline(names, n, ',');)
      if (!n.empty()) only.insert(n);
  }
  int bad = 0;
  std::size_t count = 0;
  for (const cvnpr::ReportSmokeCase& c : cvnpr::ReportSmokeCases()) {
    if (!only.empty() && !only.count(c.report)) continue;
    ++count;
    const std::vector<std::string> problems = smokeOneReport(c, reports, files, caseFiles);
    std::string kept = c.pageless ? std::string() : rt::joinPath(reports, c.report + ".png");
    for (const std::string& f : c.files) kept += (kept.empty() ? "" : ", ") + rt::joinPath(files, f);
    out << c.report << ": " << (problems.empty() ? "ok, " + kept : "FAILED") << "\n";
    for (const std::string& p : problems) err << c.report << ": " << p << "\n";
    if (!problems.empty()) ++bad;
    if (halted()) break;
  }
  session.stop();
  out << (bad ? std::to_string(bad) + " of " + std::to_string(count) + " reports failed the smoke run\n"
              : "Every report printed (" + std::to_string(count) + " reports)\n");
  if (halted()) {
    err << "The program was stopped: " << haltMessage() << "\n";
    return kExitHalted;
  }
  return bad ? 1 : 0;
}

}  // namespace host
