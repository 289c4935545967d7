#include "cvnpr/frame/report_display.h"

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <unordered_set>

#include <unistd.h>

#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/strings.h"

namespace cvnpr {

namespace {

constexpr std::string_view kSection = "DISPLAY STRINGS 2.0";

// Where each string's default comes from: a fixed text or one of the arguments.
enum class Source { Fixed, UserText, PreviewTitle, PreviewText };

struct Entry {
  std::string_view key;
  Source source;
  std::string_view def;
  std::size_t maxLength;
  std::string ReportDisplayStringSet::*member;
};

using S = ReportDisplayStringSet;

const Entry kEntries[] = {
    {"ProgWinTitlePrvw", Source::Fixed, "Generating Report", 63, &S::ProgWinTitlePrvw},
    {"ProgWinTitlePrnt", Source::Fixed, "Printing Report", 63, &S::ProgWinTitlePrnt},
    {"ProgWinPctText", Source::Fixed, "% Completed", 63, &S::ProgWinPctText},
    {"ProgWinRecText", Source::Fixed, "Records Read", 63, &S::ProgWinRecText},
    {"ProgWinUsrText", Source::UserText, "", 63, &S::ProgWinUsrText},
    {"PrinterDlgTitle", Source::Fixed, "Report Destination", 63, &S::PrinterDlgTitle},
    {"AskPrvwDialogTitle", Source::PreviewTitle, "", 63, &S::AskPrvwDialogTitle},
    {"AskPrvwDialogText", Source::PreviewText, "", 63, &S::AskPrvwDialogText},
    {"CancelAreYouSureTitle", Source::Fixed, "Question", 63, &S::CancelAreYouSureTitle},
    {"CancelAreYouSureText", Source::Fixed, "Are you sure you want to CANCEL this Report?", 63,
     &S::CancelAreYouSureText},
    {"CancelPrvwPartialTitle", Source::Fixed, "Question", 63, &S::CancelPrvwPartialTitle},
    {"CancelPrvwPartialText", Source::Fixed, "Report Cancellation Requested!||Preview Report generated so far?",
     127, &S::CancelPrvwPartialText},
    {"NoDfltPrtrTitle", Source::Fixed, "WARNING!", 63, &S::NoDfltPrtrTitle},
    {"NoDfltPrtrText", Source::Fixed,
     "Warning:  No DEFAULT Printer Driver Found!||Printing may not occur correctly (or at all)|without a "
     "Default printer assigned.||Use CONTROL PANEL (PRINTERS) to set a|printer as your Default.||Continue "
     "with report anyway?",
     254, &S::NoDfltPrtrText},
    {"NothingToPrvwTitle", Source::Fixed, "NOTE...", 63, &S::NothingToPrvwTitle},
    {"NothingToPrvwText", Source::Fixed, "Nothing to Preview.", 63, &S::NothingToPrvwText},
    {"NothingToPrntTitle", Source::Fixed, "NOTE...", 63, &S::NothingToPrntTitle},
    {"NothingToPrntText", Source::Fixed, "Nothing to Print.", 63, &S::NothingToPrntText},
    {"AsciiOutTitle", Source::Fixed, "Save to what Filename?", 63, &S::AsciiOutTitle},
    {"AsciiOutMasks", Source::Fixed, "Text|*.TXT|All Files|*.*", 63, &S::AsciiOutMasks},
    {"DynLblErrTitle", Source::Fixed, "Problem!", 63, &S::DynLblErrTitle},
    {"DynLblErrText1", Source::Fixed, "Sorry!||", 63, &S::DynLblErrText1},
    {"DynLblErrText2", Source::Fixed, "||Does not support paper type:", 63, &S::DynLblErrText2},
    {"ButtonYesNoCancel", Source::Fixed, "&Yes|&No|&Cancel", 63, &S::ButtonYesNoCancel},
    {"ButtonYesNo", Source::Fixed, "&Yes|&No", 63, &S::ButtonYesNo},
    {"ButtonYes", Source::Fixed, "&Yes", 63, &S::ButtonYes},
    {"ButtonYesNoIgnore", Source::Fixed, "&Yes|&No|&Ignore", 63, &S::ButtonYesNoIgnore},
    {"ButtonOk", Source::Fixed, "&Ok", 63, &S::ButtonOk},
};
static_assert(sizeof(kEntries) / sizeof(kEntries[0]) == 28);

std::string cutDisplayText(std::string_view s, std::size_t max) { return std::string(s.substr(0, max)); }

std::string_view defaultOf(const Entry& e, std::string_view userText, std::string_view previewTitle,
                           std::string_view previewText) {
  switch (e.source) {
    case Source::UserText: return userText;
    case Source::PreviewTitle: return previewTitle;
    case Source::PreviewText: return previewText;
    case Source::Fixed: break;
  }
  return e.def;
}

ReportDisplayStringSet defaults() {
  ReportDisplayStringSet set;
  for (const Entry& e : kEntries) set.*e.member = cutDisplayText(defaultOf(e, {}, {}, {}), e.maxLength);
  return set;
}

// One set per process. Reports on several threads load and read it; the lock keeps each load whole.
std::mutex g_stringsMutex;
ReportDisplayStringSet& currentSet() {
  static ReportDisplayStringSet set = defaults();
  return set;
}

std::mutex g_pageNameMutex;
std::string g_pageFileName;

constexpr std::size_t kMaxIniNameLength = 62;   // a 63-byte zero-terminated text

}  // namespace

void LoadReportDisplayStrings(std::string_view iniFile, std::string_view userText,
                              std::string_view previewTitle, std::string_view previewText) {
  std::string file = cutDisplayText(rt::clip(iniFile), kMaxIniNameLength);
  if (rt::trim(file).empty()) file = "WIN.INI";

  ReportDisplayStringSet set;
  for (const Entry& e : kEntries) {
    const std::string_view def = defaultOf(e, userText, previewTitle, previewText);
    set.*e.member = cutDisplayText(rt::getIni(kSection, e.key, def, file), e.maxLength);
  }
  std::lock_guard lock(g_stringsMutex);
  currentSet() = std::move(set);
}

ReportDisplayStringSet ReportDisplayStrings() {
  std::lock_guard lock(g_stringsMutex);
  return currentSet();
}

const std::vector<ReportDisplayStringKey>& ReportDisplayStringKeys() {
  static const std::vector<ReportDisplayStringKey> keys = [] {
    std::vector<ReportDisplayStringKey> v;
    for (const Entry& e : kEntries) v.push_back({e.key, e.maxLength});
    return v;
  }();
  return keys;
}

std::string MakePageFileName(long page) {
  // The process's private temporary folder: nobody else can read the pages or plant a link there.
  const std::string folder = rt::privateTempFolder();

  char pageDigits[32];
  std::snprintf(pageDigits, sizeof pageDigits, "%04ld", page);
  char clockDigits[16];
  std::snprintf(clockDigits, sizeof clockDigits, "%08ld", rt::clock());
  // Characters 5 to 8 of the 8-digit clock value.
  long stamp = std::strtol(clockDigits + 4, nullptr, 10);

  // No name at all when no file can be made: a name that was never created could be taken by
  // anybody before the page is written.
  std::string name;
  for (int attempt = 0; !folder.empty() && attempt < 10000; ++attempt) {
    char stampDigits[8];
    std::snprintf(stampDigits, sizeof stampDigits, "%04ld", (stamp + attempt) % 10000);
    std::string candidate = folder + stampDigits + pageDigits + ".wmf";
    if (rt::createOwnerOnlyFile(candidate)) {
      name = std::move(candidate);
      break;
    }
    if (errno != EEXIST) break;
  }
  std::lock_guard lock(g_pageNameMutex);
  g_pageFileName = name;
  return name;
}

std::string PageFileName() {
  std::lock_guard lock(g_pageNameMutex);
  return g_pageFileName;
}

PreviewPageFiles::~PreviewPageFiles() { Destruct(); }

void PreviewPageFiles::Construct() {
  NewPreviewQueue.clear();
  SavPreviewQueue.clear();
}

void PreviewPageFiles::Destruct() {
  DeleteFiles();
  NewPreviewQueue.clear();
  SavPreviewQueue.clear();
}

void PreviewPageFiles::SetPageNaming(const std::function<void(PageNamingFunction)>& install) {
  if (install) install(&MakePageFileName);
}

void PreviewPageFiles::AddPage(std::string_view fileName) {
  NewPreviewQueue.emplace_back(fileName);
  SavPreviewQueue.emplace_back(fileName);
}

void PreviewPageFiles::DeleteFiles() {
  std::unordered_set<std::string> done;
  for (const auto* list : {&SavPreviewQueue, &NewPreviewQueue}) {
    for (const std::string& name : *list) {
      const std::string clipped = rt::clip(name);
      if (clipped.empty() || !done.insert(clipped).second) continue;
      const std::string path = rt::nativePath(clipped);
      ::unlink(path.c_str());
    }
  }
}

}  // namespace cvnpr
