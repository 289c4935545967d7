#pragma once
// Editing PDF files: open (with a password), count pages, copy page ranges into another document,
// merge files, document information, version, viewer settings, protection with passwords and
// permissions, write. Every operation answers a PdfResult: a code and a text for the caller's message;
// nothing is shown and nothing throws.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace report {

enum class PdfCode {
  Ok = 0,
  NoDocument,      // no document is open in this object
  AlreadyOpen,     // open/create on an object that holds a document
  NotFound,        // the file does not exist
  BadPassword,     // the file is protected and the password does not open it
  Damaged,         // not a PDF, or too damaged to read
  BadArgument,     // a page range, name or value that cannot be used
  WriteFailed,     // the file cannot be written
  Failed,          // any other failure of the PDF library
};

struct PdfResult {
  PdfCode code = PdfCode::Ok;
  std::string text;  // empty on success
  bool ok() const { return code == PdfCode::Ok; }
  explicit operator bool() const { return ok(); }
};

struct PdfInfo {
  std::string title, author, subject, keywords, creator, producer;  // Windows-1252 texts
};

enum class PdfPageLayout { Unset, SinglePage, OneColumn, TwoColumnLeft, TwoColumnRight, TwoPageLeft, TwoPageRight };
enum class PdfPageMode { Unset, UseNone, UseOutlines, UseThumbs, FullScreen, UseOC, UseAttachments };
enum PdfViewerFlags : unsigned {
  kHideToolbar = 1, kHideMenubar = 2, kHideWindowUI = 4, kFitWindow = 8, kCenterWindow = 16, kDisplayDocTitle = 32
};

enum class PdfEncryption { None, Rc4_128, Aes128, Aes256 };

// Permission bits as the PDF standard numbers them in its P value: 4 print, 8 change, 16 copy text
// and graphics, 32 annotate and fill forms, 256 fill forms, 512 extract for accessibility,
// 1024 assemble, 2048 print at full quality. -4 allows everything.
namespace PdfPermission {
inline constexpr std::int32_t Print = 4, Modify = 8, Extract = 16, Annotate = 32, FillForms = 256,
                              Accessibility = 512, Assemble = 1024, PrintHigh = 2048, All = -4;
}

struct PdfProtection {
  PdfEncryption method = PdfEncryption::Aes128;
  std::string userPassword;    // needed to open the file ("" = opens without one)
  std::string ownerPassword;   // "" = the user password (nobody gets more rights than a reader)
  std::int32_t permissions = PdfPermission::All;
};

// What an open document's encryption is.
struct PdfSecurityInfo {
  bool encrypted = false;
  int revision = 0;            // R of the encryption dictionary
  int keyBits = 0;             // 40, 128 or 256
  bool aes = false;
  std::int32_t permissions = 0;  // P
};

// What becomes of one page of a split: the file it is written to and the protection it is written
// with (method None: none). A page left out is walked past and written nowhere.
struct PdfSplitPage {
  std::string file;
  PdfProtection protection{PdfEncryption::None, {}, {}, PdfPermission::All};
  bool leftOut = false;
};
using PdfSplitTarget = std::function<PdfSplitPage(int page)>;
using PdfSplitWritten = std::function<bool(int page, const PdfResult& result)>;
PdfResult splitPdfPages(const std::string& file, const std::string& password, const PdfSplitTarget& target,
                        const PdfSplitWritten& written, int* pages);

// Tests: the room left on the disk for a PDF file about to be written, in bytes (negative: no limit).
// What does not fit fails as on a full disk, after the part that fits was written. The previous hook
// is answered; an empty one removes it.
using PdfDiskRoom = std::function<long long(const std::string& file)>;
PdfDiskRoom setPdfDiskRoomForTests(PdfDiskRoom room);

// Tests: how many pages copyPdfFile and the split read at once, the file opened afresh for each such
// block (5,000 unless set; 0 puts it back). Answers the previous number.
int setPdfPagesAtOnceForTests(int pages);

// Gives the pages of a PDF file their exact sizes in points (one width and height per page, in page
// order) and writes the result as target (which may be file itself): MediaBox and CropBox become
// [0 0 width height]. The painter writes page boxes in whole points; its content is moved by what
// the rounding took or added, so it keeps its place from the page's top-left corner.
struct PdfPageSize {
  double width = 0, height = 0;
};
// With info, the target's document information is set as well, as by setInfo with the file's own
// producer (info->producer is not used): blank texts leave their entries out, entries the file has
// besides (its creation date) stay.
PdfResult setPageSizes(const std::string& file, const std::vector<PdfPageSize>& sizes, const std::string& target,
                       const PdfInfo* info = nullptr);

class PdfDocument {
 public:
  PdfDocument();
  ~PdfDocument();
  PdfDocument(PdfDocument&&) noexcept;
  PdfDocument& operator=(PdfDocument&&) noexcept;
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  PdfResult create();                                              // an empty document
  PdfResult open(const std::string& file, const std::string& password = {});
  void close();                                                    // releases the document
  bool isOpen() const;
  const std::string& fileName() const;                             // the file opened ("" after create)

  int pageCount() const;                                           // -1 without a document
  // Copies pages from..to (from 1; to -1 = the source's last page) of source before page `before`
  // of this document (from 1; -1 = at the end).
  PdfResult insertPages(const PdfDocument& source, int from, int to, int before = -1);

  PdfInfo info() const;
  PdfResult setInfo(const PdfInfo& info);                          // blank texts remove the entry
  PdfResult setVersion(std::string_view version);                  // the lowest version written: "1.4"
  std::string version() const;                                     // of the file opened
  PdfResult setViewer(PdfPageLayout layout, PdfPageMode mode, unsigned viewerFlags);
  // Protection applied when the document is written; method None writes it unprotected.
  PdfResult protect(const PdfProtection& p);
  PdfSecurityInfo security() const;                                // of the file opened
  // Writes the document. Writing over the file it was read from is safe (a new file replaces it).
  // The file appears only when every byte was written and the file closed; otherwise (a full disk)
  // WriteFailed with the system's reason, and a file of that name stays as it was.
  PdfResult write(const std::string& file);

 private:
  friend PdfResult setPageSizes(const std::string&, const std::vector<PdfPageSize>&, const std::string&,
                                const PdfInfo*);
  friend PdfResult splitPdfPages(const std::string&, const std::string&, const PdfSplitTarget&,
                                 const PdfSplitWritten&, int*);
  struct Impl;
  std::unique_ptr<Impl> d_;
};

struct PdfSource {
  std::string file;
  std::string password;
};
// Joins the files in order into target. One file is copied as it is.
PdfResult mergePdfs(const std::vector<PdfSource>& files, const std::string& target);

// Writes every page of a PDF file into a file of its own, named by target(page from 1), protected
// when protection is given and its method is not None. Each page costs the same however long the
// file is, and memory stays flat (the source is read again every few hundred pages, going to each
// page by its object number). Stops at the first failure.
PdfResult splitPdf(const std::string& file, const std::string& password,
                   const std::function<std::string(int page)>& target, const PdfProtection* protection = nullptr);

// The same walk with each page's file and protection asked of target(page), and each page's outcome
// told to written(page, result) as it is known: a page's file written, or what went wrong with it.
// written answers whether the split goes on (a page that fails need not stop the others). The result
// is the file's own: unreadable or damaged (the pages walked before stay written), or stopped by
// written (its page's failure). pages, when given, receives the pages walked.
PdfResult splitPdfPages(const std::string& file, const std::string& password, const PdfSplitTarget& target,
                        const PdfSplitWritten& written, int* pages = nullptr);

// A finished PDF file written as target as it is, under write()'s rules (owner-only, replacing what
// stood there, whole or not at all). With info, the target's document information is set as
// setPageSizes sets it; the file is not read and written again for it: its bytes are copied and the
// new information follows them as an update of the file (the standard's incremental update: the
// information object, a cross-reference section for it and a trailer pointing back to the file's
// own). The update also stores compressed, as write() compresses them, the streams the pages use
// (fonts, images, graphics states) that the file holds uncompressed, so pages cut out of it later copy
// them as they are. Only a protected file, or one whose last cross-reference section is a stream, is
// read and written whole for it.
PdfResult copyPdfFile(const std::string& from, const std::string& target, const PdfInfo* info = nullptr);

// Writes page n (from 1) of source into its own file, protected when protection.method is not None.
PdfResult extractPage(const PdfDocument& source, int page, const std::string& target,
                      const PdfProtection* protection = nullptr);

}  // namespace report
