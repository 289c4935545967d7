#include "cvnpr/frame/pdf_editor.h"

#include "cvnpr/frame/shell_services.h"
#include "platform/report/pdfedit.h"
#include "platform/rt/files.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/launch.h"
#include "platform/rt/strings.h"

namespace cvnpr {

namespace {

constexpr char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

constexpr std::size_t kMaxPassword = 255;

// Left-justified and clipped: the blanks around a text removed.
std::string trimmedPdfText(std::string_view s) { return rt::clip(rt::left(s)); }

std::string cutPdfText(std::string s, std::size_t max) {
  if (s.size() > max) s.resize(max);
  return s;
}

long codeOf(report::PdfCode c) {
  switch (c) {
    case report::PdfCode::Ok: return 0;
    case report::PdfCode::NotFound: return pdfError::NotFound;
    case report::PdfCode::BadPassword: return pdfError::BadPassword;
    case report::PdfCode::Damaged: return pdfError::Damaged;
    case report::PdfCode::WriteFailed: return pdfError::WriteFailed;
    case report::PdfCode::NoDocument:
    case report::PdfCode::AlreadyOpen:
    case report::PdfCode::BadArgument: return pdfError::Invalid;
    case report::PdfCode::Failed: break;
  }
  return pdfError::Failed;
}

}  // namespace

int ToWideText(std::size_t bufferBytes, std::string_view text, std::u16string& out) {
  if ((text.size() + 1) * 2 > bufferBytes) return -1;
  std::u16string w;
  w.reserve(text.size());
  for (unsigned char c : text) w.push_back(c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : c);
  out = std::move(w);
  return 0;
}

// ---------------------------------------------------------------------------------------------
// PdfLibraryObject

int PdfLibraryObject::succeed() {
  LastErrorCode = 0;
  LastErrorText.clear();
  return 0;
}

int PdfLibraryObject::failWith(long code, std::string text) {
  LastErrorCode = code;
  LastErrorText = std::move(text);
  return -1;
}

int PdfLibraryObject::Run(long showCommand, std::uint8_t useOwnName, std::uint8_t openDocument,
                          std::string_view docPath, std::string_view program) {
  if (PDFDoc == 0) return failWith(pdfError::Invalid, "No document");
  if (showCommand == -1) return succeed();
  const std::string path = useOwnName ? rt::clip(FileName) : rt::clip(docPath);
  if (trimmedPdfText(path).empty()) return failWith(pdfError::Invalid, "No file name");
  if (showCommand < 0) return succeed();
  OpenPdfFile(path, openDocument ? std::string_view() : program, showCommand);
  return succeed();
}

void OpenPdfFile(std::string_view file, std::string_view program, long showCommand) {
  if (trimmedPdfText(program).empty()) {
    ShellOpenDocument(nullptr, file);
    return;
  }
  rt::LaunchRequest request;
  request.file = trimmedPdfText(program);
  request.parameters = "\"" + rt::clip(file) + "\"";
  request.verb = "open";
  request.show = static_cast<int>(showCommand);
  rt::launcher().launch(request);
}

// ---------------------------------------------------------------------------------------------
// PdfEditor

PdfEditor::PdfEditor() : doc_(std::make_unique<report::PdfDocument>()) {}

PdfEditor::~PdfEditor() { Kill(); }

void PdfEditor::Construct() {
  Kill();
  PDFDoc = 0;
  LastErrorCode = 0;
  LastErrorText.clear();
  FileName.clear();
  WinCompatY = 1;
}

void PdfEditor::Destruct() { Free(); }

void PdfEditor::Free() { Kill(); }

void PdfEditor::Kill() {
  if (PDFDoc != 0) {
    doc_->close();
    PDFDoc = 0;
  }
  layout_ = mode_ = prefs_ = 0;
  protect_ = false;
  user_.clear();
  owner_.clear();
  keyBits_ = 128;
  permissions_ = -4;
  FileName.clear();
  LastErrorCode = 0;
  LastErrorText.clear();
}

int PdfEditor::fromResult(int code, const std::string& text) {
  if (code == 0) return succeed();
  return failWith(code, text);
}

int PdfEditor::Open(std::uint8_t noName, std::uint8_t unicode, std::string_view name) {
  if (PDFDoc != 0) return failWith(pdfError::Invalid, "A document is already open");
  report::PdfResult r = doc_->create();
  if (!r) return failWith(codeOf(r.code), r.text);
  PDFDoc = 1;
  Unicode = unicode;
  FileName = noName ? std::string() : trimmedPdfText(name);   // whole: a cut name is another file
  return succeed();
}

int PdfEditor::ReadDocument(std::string_view fileName, std::string_view password, std::uint8_t skipPassword) {
  if (PDFDoc == 0) return failWith(pdfError::Invalid, "No document");
  FileName = trimmedPdfText(fileName);   // of any length, never cut
  if (FileName.empty()) return failWith(pdfError::Invalid, "No file name");
  // The document is replaced by the file; when the file cannot be read an empty one stays, so the
  // editor still holds a document as before.
  doc_->close();
  const std::string pw = skipPassword ? std::string() : cutPdfText(rt::clip(password), kMaxPassword);
  report::PdfResult r = doc_->open(rt::nativePath(FileName), pw);
  if (!r) {
    const long code = codeOf(r.code);
    const std::string text = r.code == report::PdfCode::NotFound ? "File not found: " + FileName : r.text;
    doc_->create();
    return failWith(code, text);
  }
  // The protection and viewer settings belong to the editor: a document read after they were given
  // is written with them, never unprotected.
  if (protect_ && applyProtection() != 0) return -1;
  if (applyViewer() != 0) return -1;
  return succeed();
}

long PdfEditor::GetPagesCount() {
  if (PDFDoc == 0) {
    failWith(pdfError::Invalid, "No document");
    return -1;
  }
  const int n = doc_->pageCount();
  if (n < 0) {
    failWith(pdfError::Failed, "The pages cannot be counted");
    return -1;
  }
  succeed();
  return n;
}

int PdfEditor::InsertPagesFrom(PdfEditor& source, long position, long fromPage, long toPage) {
  if (PDFDoc == 0 || source.PDFDoc == 0) return failWith(pdfError::Invalid, "No document");
  if (&source == this) return failWith(pdfError::Invalid, "A document cannot copy pages into itself");
  if (fromPage <= 0) return failWith(pdfError::Invalid, "No first page");
  const long count = source.doc_->pageCount();
  if (toPage == -1) toPage = count;
  if (toPage > count || toPage < fromPage)
    return failWith(pdfError::Invalid, "Pages " + std::to_string(fromPage) + " to " + std::to_string(toPage) +
                                           " are not in a document of " + std::to_string(count) + " pages");
  if (position != -1 && (position < 1 || position > doc_->pageCount()))
    return failWith(pdfError::Invalid, "Page " + std::to_string(position) + " is not in the document");
  report::PdfResult r =
      doc_->insertPages(*source.doc_, static_cast<int>(fromPage), static_cast<int>(toPage), static_cast<int>(position));
  return fromResult(codeOf(r.code), r.text);
}

namespace {

report::PdfProtection protectionOf(std::string user, std::string owner, long permissions, long keyBits) {
  report::PdfProtection p;
  p.method = keyBits == 256 ? report::PdfEncryption::Aes256 : report::PdfEncryption::Aes128;
  p.userPassword = std::move(user);
  p.ownerPassword = std::move(owner);
  p.permissions = static_cast<std::int32_t>(permissions);
  return p;
}

}  // namespace

report::PdfProtection PdfEditorProtection(std::string_view userPassword, std::string_view ownerPassword,
                                          long permissions, long keyLength) {
  return protectionOf(cutPdfText(rt::clip(userPassword), kMaxPassword),
                      cutPdfText(rt::clip(ownerPassword), kMaxPassword), permissions, keyLength);
}

int PdfEditor::applyProtection() {
  report::PdfProtection p;
  if (!protect_) p.method = report::PdfEncryption::None;
  else p = protectionOf(user_, owner_, permissions_, keyBits_);
  report::PdfResult r = doc_->protect(p);
  return fromResult(codeOf(r.code), r.text);
}

int PdfEditor::EnableBasicSecurity(long value, std::string_view userPassword, std::string_view ownerPassword,
                                   std::uint8_t blankUser, std::uint8_t blankOwner) {
  if (PDFDoc == 0) return failWith(pdfError::Invalid, "No document");
  const std::string user = blankUser ? std::string() : cutPdfText(rt::clip(userPassword), kMaxPassword);
  const std::string owner = blankOwner ? std::string() : cutPdfText(rt::clip(ownerPassword), kMaxPassword);
  const bool before = protect_;
  const std::string oldUser = user_, oldOwner = owner_;
  protect_ = value != 0;
  user_ = user;
  owner_ = owner;
  if (applyProtection() != 0) {
    protect_ = before;
    user_ = oldUser;
    owner_ = oldOwner;
    return -1;
  }
  return 0;
}

int PdfEditor::SetPermissions(long keyLength, long permissions) {
  if (PDFDoc == 0) return failWith(pdfError::Invalid, "No document");
  if (keyLength != 128 && keyLength != 256)
    return failWith(pdfError::Invalid, "Keys of " + std::to_string(keyLength) + " bits are not offered");
  keyBits_ = keyLength;
  permissions_ = permissions;
  if (!protect_) return succeed();  // kept for when protection is switched on
  return applyProtection();
}

int PdfEditor::Protect(std::string_view userPassword, std::string_view ownerPassword, long permissions,
                       long keyLength) {
  if (EnableBasicSecurity(1, userPassword, ownerPassword) != 0) return -1;
  return SetPermissions(keyLength, permissions);
}

int PdfEditor::EnableSecurity(long level, long keyLength, long permissions, std::string_view ownerPassword,
                              std::string_view userPassword) {
  if (level == 2) keyLength = 128;
  if (level == 3) keyLength = 256;
  if (EnableBasicSecurity(level, userPassword, ownerPassword) != 0) return -1;
  if (level == 0) return 0;
  return SetPermissions(keyLength, permissions);
}

bool SetDocumentInfoText(report::PdfInfo& info, long kind, std::string_view text) {
  std::string value = rt::clip(text);
  switch (kind) {
    case 0: info.title = std::move(value); return true;
    case 1: info.subject = std::move(value); return true;
    case 2: info.author = std::move(value); return true;
    case 3: info.keywords = std::move(value); return true;
    case 4: info.creator = std::move(value); return true;
    default: return false;
  }
}

int PdfEditor::SetDocumentInfo(long kind, std::string_view text) {
  if (PDFDoc == 0) return failWith(pdfError::Invalid, "No document");
  report::PdfInfo info = doc_->info();
  if (!SetDocumentInfoText(info, kind, text))
    return failWith(pdfError::Invalid, "Unknown kind of document information " + std::to_string(kind));
  report::PdfResult r = doc_->setInfo(info);
  return fromResult(codeOf(r.code), r.text);
}

int PdfEditor::SetSpecVersion(long version) {
  if (PDFDoc == 0) return failWith(pdfError::Invalid, "No document");
  const std::string v = std::to_string((version >> 4) & 0xF) + "." + std::to_string(version & 0xF);
  report::PdfResult r = doc_->setVersion(v);
  return fromResult(codeOf(r.code), r.text);
}

int PdfEditor::applyViewer() {
  if (PDFDoc == 0) return failWith(pdfError::Invalid, "No document");
  if (layout_ < 0 || layout_ > 6 || mode_ < 0 || mode_ > 6 || prefs_ < 0 || prefs_ > 63)
    return failWith(pdfError::Invalid, "Unknown viewer setting");
  // 0 everywhere: the file keeps what it has
  if (layout_ == 0 && mode_ == 0 && prefs_ == 0) return succeed();
  report::PdfResult r = doc_->setViewer(static_cast<report::PdfPageLayout>(layout_),
                                        static_cast<report::PdfPageMode>(mode_), static_cast<unsigned>(prefs_));
  return fromResult(codeOf(r.code), r.text);
}

// One viewer setting changed; a value that cannot be applied leaves the setting as it was.
int PdfEditor::setViewer(long& setting, long value) {
  const long before = setting;
  setting = value;
  if (applyViewer() != 0) {
    setting = before;
    return -1;
  }
  return 0;
}

int PdfEditor::SetPageLayout(long layout) { return setViewer(layout_, layout); }
int PdfEditor::SetPageMode(long mode) { return setViewer(mode_, mode); }
int PdfEditor::SetViewerPreferences(long prefs) { return setViewer(prefs_, prefs); }

int PdfEditor::Optimize(std::uint8_t, std::uint8_t, std::uint8_t) {
  if (PDFDoc == 0) return failWith(pdfError::Invalid, "No document");
  return succeed();
}

int PdfEditor::WriteDocument(std::uint8_t useOwnName, long showCommand, long /*flags*/, std::uint8_t keep,
                             std::string_view fileName) {
  if (PDFDoc == 0) return failWith(pdfError::Invalid, "No document");
  const std::string name = useOwnName ? rt::clip(FileName) : rt::clip(fileName);
  if (trimmedPdfText(name).empty()) return failWith(pdfError::Invalid, "No file name");
  report::PdfResult r = doc_->write(rt::nativePath(name));
  if (!r) return failWith(codeOf(r.code), r.text);
  succeed();
  const int shown = Run(showCommand, 0, 1, name);
  if (!keep) {
    doc_->close();
    PDFDoc = 0;
  }
  return shown;
}

// ---------------------------------------------------------------------------------------------
// PdfMergeList

void PdfMergeList::Construct() {
  FnQ.clear();
  DoneInit = 0;
  LastErrorCode = 0;
  LastErrorText.clear();
}

void PdfMergeList::Init(std::uint8_t addBookmarks) {
  FnQ.clear();
  DoneInit = 1;
  AddBookmarks = addBookmarks;
}

int PdfMergeList::Add(std::uint8_t noPassword, std::uint8_t noTitle, std::string_view fileName,
                      std::string_view password, std::string_view title) {
  Entry e;
  if (!listedFile(fileName, e)) return -1;
  e.PdfPassOmitted = noPassword ? 1 : 0;
  if (!noPassword) e.PdfPassword = cutPdfText(rt::clip(password), 128);
  if (!noTitle) e.PdfBookmark = cutPdfText(rt::clip(title), 128);
  PdfEditor counter;
  counter.Construct();
  counter.Open(1, 0);
  const int read = counter.ReadDocument(e.PdfFileName, e.PdfPassword, noPassword ? 1 : 0);
  if (read != 0) {
    LastErrorCode = counter.LastErrorCode;
    LastErrorText = counter.LastErrorText;
    return -1;
  }
  e.PdfPageCount = counter.GetPagesCount();
  counter.Destruct();
  FnQ.push_back(std::move(e));
  LastErrorCode = 0;
  LastErrorText.clear();
  return 0;
}

int PdfMergeList::AddWritten(std::string_view fileName, long pageCount) {
  Entry e;
  if (!listedFile(fileName, e)) return -1;
  e.PdfPassOmitted = 1;
  e.PdfPageCount = pageCount;
  FnQ.push_back(std::move(e));
  LastErrorCode = 0;
  LastErrorText.clear();
  return 0;
}

bool PdfMergeList::listedFile(std::string_view fileName, Entry& e) {
  if (!DoneInit) {
    LastErrorCode = pdfError::Invalid;
    LastErrorText = "The merge list is not set up";
    return false;
  }
  e.PdfFileName = trimmedPdfText(fileName);   // whole
  if (e.PdfFileName.empty() || !rt::fileExists(rt::nativePath(e.PdfFileName)) ||
      rt::isFolder(rt::nativePath(e.PdfFileName))) {
    LastErrorCode = pdfError::NotFound;
    LastErrorText = "File not found: " + e.PdfFileName;
    return false;
  }
  return true;
}

long PdfMergeList::Merge(std::string_view targetIn) {
  const std::string target = trimmedPdfText(targetIn);
  if (!DoneInit || FnQ.empty() || target.empty()) {
    LastErrorCode = pdfError::Invalid;
    LastErrorText = FnQ.empty() ? "No files to merge" : "The merge list is not set up";
    return -1;
  }
  if (FnQ.size() == 1) {
    // One file is copied as it is, through a new owner-only file beside the target that replaces
    // it, so a broken copy never stands under the target's name.
    const std::string from = rt::nativePath(FnQ[0].PdfFileName), to = rt::nativePath(target);
    if (!rt::copyOwnerOnlyFile(from, to)) {
      LastErrorCode = pdfError::WriteFailed;
      LastErrorText = "Cannot write " + target;
      return -1;
    }
    LastErrorCode = 0;
    LastErrorText.clear();
    return 0;
  }
  PdfEditor main;
  main.Construct();
  main.Open(1, 0);
  const Entry& first = FnQ.front();
  if (main.ReadDocument(first.PdfFileName, first.PdfPassword, first.PdfPassOmitted ? 1 : 0) != 0) {
    LastErrorCode = main.LastErrorCode;
    LastErrorText = main.LastErrorText;
    return LastErrorCode;
  }
  // The parts stay open until the main document is written: their pages are copied from them then.
  std::vector<std::unique_ptr<PdfEditor>> parts;
  parts.reserve(FnQ.size() - 1);
  long result = 0;
  for (std::size_t i = 1; i < FnQ.size(); ++i) {
    auto part = std::make_unique<PdfEditor>();
    part->Construct();
    part->Open(1, 0);
    if (part->ReadDocument(FnQ[i].PdfFileName, FnQ[i].PdfPassword, FnQ[i].PdfPassOmitted ? 1 : 0) != 0) {
      result = part->LastErrorCode;
      LastErrorText = part->LastErrorText;
      break;
    }
    if (main.InsertPagesFrom(*part, -1, 1, -1) != 0) {
      result = main.LastErrorCode;
      LastErrorText = main.LastErrorText;
      break;
    }
    parts.push_back(std::move(part));
  }
  main.Optimize(1, 1, 1);
  if (result == 0) {
    if (main.WriteDocument(0, -1, 2, 1, target) != 0) {
      result = main.LastErrorCode;
      LastErrorText = main.LastErrorText;
    }
  }
  main.Destruct();
  LastErrorCode = result;
  if (result == 0) LastErrorText.clear();
  return result;
}

void PdfMergeList::Kill(std::uint8_t deleteFiles) {
  if (!DoneInit) return;
  if (deleteFiles)
    for (const Entry& e : FnQ) rt::removeFile(rt::nativePath(e.PdfFileName));
  FnQ.clear();
  DoneInit = 0;
}

void PdfMergeList::Dispose() {
  FnQ.clear();
  FnQ.shrink_to_fit();
}

}  // namespace cvnpr
