// Report display strings and page files: what every report procedure of the module sets up before it
// prints.
//
// The display strings are the texts a report shows in its progress window, preview and cancel
// questions, empty-report notes, save-as-text dialog, label errors and message buttons. The user may
// override each in the INI file's section "DISPLAY STRINGS 2.0".
//
// Page files: the report engine writes each page of a report to its own file, named by
// MakePageFileName; a report's PreviewPageFiles object keeps the names and removes the files when the
// report ends.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cvnpr {

// The 28 display strings. Each holds at most 63 characters, except CancelPrvwPartialText (127) and
// NoDfltPrtrText (254).
struct ReportDisplayStringSet {
  std::string ProgWinTitlePrvw;
  std::string ProgWinTitlePrnt;
  std::string ProgWinPctText;
  std::string ProgWinRecText;
  std::string ProgWinUsrText;
  std::string PrinterDlgTitle;
  std::string AskPrvwDialogTitle;
  std::string AskPrvwDialogText;
  std::string CancelAreYouSureTitle;
  std::string CancelAreYouSureText;
  std::string CancelPrvwPartialTitle;
  std::string CancelPrvwPartialText;
  std::string NoDfltPrtrTitle;
  std::string NoDfltPrtrText;
  std::string NothingToPrvwTitle;
  std::string NothingToPrvwText;
  std::string NothingToPrntTitle;
  std::string NothingToPrntText;
  std::string AsciiOutTitle;
  std::string AsciiOutMasks;
  std::string DynLblErrTitle;
  std::string DynLblErrText1;
  std::string DynLblErrText2;
  std::string ButtonYesNoCancel;
  std::string ButtonYesNo;
  std::string ButtonYes;
  std::string ButtonYesNoIgnore;
  std::string ButtonOk;
};

// Reads the 28 strings from section "DISPLAY STRINGS 2.0" of iniFile ("WIN.INI" when blank), each
// with its default, and makes them the module's current set. Reports call it with "RIRORARO.INI", a
// blank user text, "Preview" and "Do you wish to PREVIEW this Report?".
void LoadReportDisplayStrings(std::string_view iniFile, std::string_view userText,
                              std::string_view previewTitle, std::string_view previewText);

// A copy of the module's current set (as loaded last; the defaults with blank arguments before the
// first load). A report that shows texts of its own (its nothing-to-print note) changes its copy,
// which leaves other reports running at the same time untouched.
ReportDisplayStringSet ReportDisplayStrings();

// The INI key names in reading order, and the longest text each string holds (for tests and tools).
struct ReportDisplayStringKey {
  std::string_view key;
  std::size_t maxLength;
};
const std::vector<ReportDisplayStringKey>& ReportDisplayStringKeys();

// Names the file for one page of a report and creates it empty: the process's private temporary
// folder (rt::privateTempFolder, mode 0700), the last four digits of the clock value written as 8
// digits (whole seconds' last two digits, then the hundredths), the page number as 4 digits (more
// when above 9999) and ".wmf". Page 12 at clock value 3692345 is "23450012.wmf". The file is created
// exclusively with mode 0600, never through a link: when a file of that name exists already
// (another report's page made in the same hundredth of a second, or 100 seconds apart), the next
// clock digits are taken, so two reports never share a page file. When no file can be made the
// name is blank (the report then stops with "No page file name"), never a name nobody reserved.
// The name is also kept as PageFileName().
std::string MakePageFileName(long page);

// The last name MakePageFileName made (blank before the first).
std::string PageFileName();

// The page-file keeper of one report. Each report procedure has its own: Construct at the start,
// SetPageNaming when its pages are to be named by MakePageFileName, CopyPages after the last page,
// DeleteFiles and Destruct at the end (the destructor also removes the files).
class PreviewPageFiles {
public:
  using PageNamingFunction = std::string (*)(long page);

  PreviewPageFiles() = default;
  ~PreviewPageFiles();
  PreviewPageFiles(const PreviewPageFiles&) = delete;
  PreviewPageFiles& operator=(const PreviewPageFiles&) = delete;

  void Construct();   // two new empty lists
  void Destruct();    // removes the files, then empties both lists

  // Hands MakePageFileName to the report through install (the report engine's way of registering its
  // page-naming function).
  void SetPageNaming(const std::function<void(PageNamingFunction)>& install);

  // Adds every page-file name of the report's page list to both lists.
  template <class Range>
  void CopyPages(const Range& pageList) {
    for (const auto& name : pageList) AddPage(std::string_view(name));
  }
  void AddPage(std::string_view fileName);

  // Removes every file named in the lists (each once); the lists keep their names.
  void DeleteFiles();

  std::vector<std::string> NewPreviewQueue;  // what the PDF is made from
  std::vector<std::string> SavPreviewQueue;  // the page files to remove at the end
};

}  // namespace cvnpr
