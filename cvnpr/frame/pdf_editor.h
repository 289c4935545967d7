// The PDF document objects of the module's PDF output.
//
// PdfEditor holds one PDF document: it reads an existing file (with a password), copies page ranges
// from another editor, protects the document with passwords and permissions, sets its information
// and viewer settings, writes it and can open the written file. PdfMergeList keeps a list of PDF
// files and joins them into one with the editor. The report PDF output finishes its files with both;
// the paycheck run and the voucher e-mail cut one check run's PDF into protected per-check files:
//
//   PdfEditor all; all.Construct(); all.Open(1, 0);
//   all.ReadDocument(combined, "", 1);
//   PdfEditor one; one.Construct(); one.Open(1, 0);
//   one.Protect(password, "", -4, 128);            // opens only with the password, then allows all
//   one.InsertPagesFrom(all, -1, n, n);            // page n of the run
//   one.WriteDocument(0, -1, 2, 1, checkFile);
//
// Every operation answers 0 on success and -1 on failure, and leaves the result in LastErrorCode
// (0, or one of the pdfError codes) with a readable reason in LastErrorText. Nothing is shown to the
// user; callers decide. The work is done by the platform's PDF editing layer (platform/report/pdfedit.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace report {
class PdfDocument;
struct PdfInfo;
struct PdfProtection;
}

namespace cvnpr {

// What LastErrorCode holds after a failure.
namespace pdfError {
inline constexpr long Invalid = -1;       // no document, a blank name, an argument that cannot be used
inline constexpr long NotFound = -2;      // the file does not exist
inline constexpr long BadPassword = -3;   // the file is protected and the password does not open it
inline constexpr long Damaged = -4;       // not a PDF, or too damaged to read
inline constexpr long WriteFailed = -5;   // the file cannot be written
inline constexpr long Failed = -6;        // any other failure of the PDF layer
inline constexpr long TooLong = -7;       // a name whose 16-bit form does not fit its 520-byte buffer
}  // namespace pdfError

// Converts an 8-bit Windows-1252 text to 16-bit characters into a buffer of bufferBytes bytes (the
// terminator included). 0 with the result in out; -1 when it does not fit (out is then unchanged).
int ToWideText(std::size_t bufferBytes, std::string_view text, std::u16string& out);

// Sets one kind of document information in info (0 Title, 1 Subject, 2 Author, 3 Keywords, 4 Creator)
// to the text without its trailing blanks; false for any other kind.
bool SetDocumentInfoText(report::PdfInfo& info, long kind, std::string_view text);

// The protection Protect(userPassword, ownerPassword, permissions, keyLength) gives a document (a key
// of 256 bits, else 128), for writing one without an editor.
report::PdfProtection PdfEditorProtection(std::string_view userPassword, std::string_view ownerPassword,
                                          long permissions, long keyLength);

// Opens file with its associated program (ShellOpenDocument) when program is blank, else runs program
// with the file as its one parameter (quoted, so a name with blanks stays one parameter).
void OpenPdfFile(std::string_view file, std::string_view program, long showCommand = 1);

// The fields and operations the editor shares with the creation object (pdf_creator.h).
class PdfLibraryObject {
public:
  static constexpr std::size_t kNameBufferBytes = 520;  // 16-bit file names: at most 259 characters

  std::uint8_t Unicode = 0;      // 1: texts are handed in as 16-bit already (no caller does)
  long PDFDoc = 0;               // non-zero while a document is held
  long LastErrorCode = 0;        // 0, or a pdfError code
  std::string LastErrorText;     // why the last operation failed ("" after a success)
  long ImageCount = 0;
  std::string FileName;          // the file last read (at most 519 characters); blank after Open and Kill
  std::uint8_t WinCompatY = 1;   // y measured from the top
  long CodePage = 0;

  // The shell call: opens docPath (FileName with useOwnName) with its associated program through
  // ShellOpenDocument when openDocument is 1, else runs program with the path as its parameter.
  // A show command below 0 does nothing and succeeds. Fails without a document or with a blank path.
  int Run(long showCommand, std::uint8_t useOwnName, std::uint8_t openDocument, std::string_view docPath,
          std::string_view program = {});
  long GetLastError() const { return LastErrorCode; }

protected:
  int succeed();
  int failWith(long code, std::string text);
};

class PdfEditor : public PdfLibraryObject {
public:
  PdfEditor();
  virtual ~PdfEditor();
  PdfEditor(const PdfEditor&) = delete;
  PdfEditor& operator=(const PdfEditor&) = delete;

  void Construct();
  void Destruct();                 // Free, then the text buffer
  virtual void Free();             // Kill
  virtual void Kill();             // releases the document; FileName blank, LastErrorCode 0

  // Makes an empty document. Fails when one is held.
  int Open(std::uint8_t noName, std::uint8_t unicode, std::string_view name = {});
  // Reads a PDF file into the document (replacing what it held). A protected file opens with its user
  // or owner password; with skipPassword the password is not tried (a file that needs one then fails).
  int ReadDocument(std::string_view fileName, std::string_view password, std::uint8_t skipPassword);
  long GetPagesCount();

  // Copies pages from..to (from 1; to -1 = the source's last page) of source before page position of
  // this document (from 1; -1 = at the end). The source must stay open until this document is written.
  int InsertPagesFrom(PdfEditor& source, long position, long fromPage, long toPage);

  // Protection applied when the document is written: user password (needed to open it; blank opens
  // without one), owner password (blank: the user password), permission bits (-4 allows everything),
  // key length 128 (AES) or 256 (AES).
  int Protect(std::string_view userPassword, std::string_view ownerPassword, long permissions, long keyLength);
  // value 0 removes the protection; any other value protects with the passwords (128-bit keys until
  // SetPermissions says otherwise). A flag replaces its password by blank.
  int EnableBasicSecurity(long value, std::string_view userPassword, std::string_view ownerPassword,
                          std::uint8_t blankUser = 0, std::uint8_t blankOwner = 0);
  int SetPermissions(long keyLength, long permissions);
  // level 0 off, 2 forces 128-bit keys, 3 forces 256-bit keys, others use keyLength.
  int EnableSecurity(long level, long keyLength, long permissions, std::string_view ownerPassword,
                     std::string_view userPassword);

  // kind 0 Title, 1 Subject, 2 Author, 3 Keywords, 4 Creator; a blank text removes the entry.
  int SetDocumentInfo(long kind, std::string_view text);
  // The lowest PDF version written: major in the high 4 bits, minor in the low (0x14 = 1.4).
  int SetSpecVersion(long version);
  // 0 leaves the file's own setting; 1 single page, 2 one column, 3 two columns left, 4 two columns
  // right, 5 two pages left, 6 two pages right.
  int SetPageLayout(long layout);
  // 0 leaves it; 1 none, 2 outlines, 3 thumbnails, 4 full screen, 5 optional content, 6 attachments.
  int SetPageMode(long mode);
  // 0 leaves them; bits 1 hide toolbar, 2 hide menu bar, 4 hide window controls, 8 fit window,
  // 16 centre window, 32 show the document title.
  int SetViewerPreferences(long prefs);
  // The PDF layer always writes compressed object streams; nothing further is done here.
  int Optimize(std::uint8_t fonts, std::uint8_t namedDests, std::uint8_t streams);

  // Writes the document to fileName (FileName with useOwnName). The file appears under its name only
  // when complete; writing over the file that was read is safe. keep 0 releases the document after
  // the write. A show command of 0 or more opens the written file (Run).
  int WriteDocument(std::uint8_t useOwnName, long showCommand, long flags, std::uint8_t keep,
                    std::string_view fileName);

  // Copies of the source's pages reach the file only when it is written; the layer's document.
  report::PdfDocument* document() { return doc_.get(); }

private:
  int fromResult(int code, const std::string& text);
  int applyViewer();
  int setViewer(long& setting, long value);
  std::unique_ptr<report::PdfDocument> doc_;
  long layout_ = 0, mode_ = 0, prefs_ = 0;
  bool protect_ = false;
  std::string user_, owner_;
  long keyBits_ = 128;
  long permissions_ = -4;
  int applyProtection();
};

// A list of PDF files joined into one.
class PdfMergeList {
public:
  struct Entry {
    std::string PdfFileName;
    long PdfPageCount = 0;
    long PdfPassOmitted = 0;
    std::string PdfPassword;
    std::string PdfBookmark;
  };

  std::uint8_t DoneInit = 0;
  std::uint8_t AddBookmarks = 0;  // outline entries per file: kept, but the PDF layer writes no outline
  std::vector<Entry> FnQ;
  long LastErrorCode = 0;
  std::string LastErrorText;

  PdfMergeList() = default;
  ~PdfMergeList() = default;
  void Construct();
  void Init(std::uint8_t addBookmarks);
  // Adds a file that exists and can be read (with the password, or without one when noPassword);
  // its pages are counted. 0 added, -1 not set up, missing or unreadable.
  int Add(std::uint8_t noPassword, std::uint8_t noTitle, std::string_view fileName,
          std::string_view password = {}, std::string_view title = {});
  // Adds a file this program has just written whole, unprotected, with the pages it wrote: the file
  // is not read again to count them. 0 added, -1 not set up or missing.
  int AddWritten(std::string_view fileName, long pageCount);
  // Joins the files in list order into target. One file is copied as it is. 0 on success; -1 when
  // not set up or empty, or the failing editor's LastErrorCode. The target appears only when complete.
  long Merge(std::string_view target);
  // With deleteFiles, every listed file is removed. Only while set up.
  void Kill(std::uint8_t deleteFiles);
  void Dispose();

private:
  // The entry's file name when the list is set up and the file exists (else the error is set).
  bool listedFile(std::string_view fileName, Entry& e);
};

}  // namespace cvnpr
