#include "platform/report/pdfedit.h"

// qpdf 11: use std::shared_ptr throughout, without the old PointerHolder
#define POINTERHOLDER_TRANSITION 4

#include <qpdf/Pl_Buffer.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <unistd.h>

#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/strings.h"

namespace report {
namespace {

PdfResult fail(PdfCode c, std::string text) { return PdfResult{c, std::move(text)}; }

PdfResult fromException(const std::exception& e, const std::string& file) {
  if (auto* q = dynamic_cast<const QPDFExc*>(&e)) {
    switch (q->getErrorCode()) {
      case qpdf_e_password: return fail(PdfCode::BadPassword, "The password does not open " + file);
      case qpdf_e_damaged_pdf: return fail(PdfCode::Damaged, "Not a readable PDF file: " + file + " (" + q->getMessageDetail() + ")");
      case qpdf_e_system: return fail(PdfCode::Failed, "Cannot read " + file + " (" + q->getMessageDetail() + ")");
      default: return fail(PdfCode::Failed, std::string("PDF error: ") + q->what());
    }
  }
  return fail(PdfCode::Failed, std::string("PDF error: ") + e.what());
}

const char* layoutName(PdfPageLayout l) {
  switch (l) {
    case PdfPageLayout::SinglePage: return "/SinglePage";
    case PdfPageLayout::OneColumn: return "/OneColumn";
    case PdfPageLayout::TwoColumnLeft: return "/TwoColumnLeft";
    case PdfPageLayout::TwoColumnRight: return "/TwoColumnRight";
    case PdfPageLayout::TwoPageLeft: return "/TwoPageLeft";
    case PdfPageLayout::TwoPageRight: return "/TwoPageRight";
    default: return nullptr;
  }
}

const char* modeName(PdfPageMode m) {
  switch (m) {
    case PdfPageMode::UseNone: return "/UseNone";
    case PdfPageMode::UseOutlines: return "/UseOutlines";
    case PdfPageMode::UseThumbs: return "/UseThumbs";
    case PdfPageMode::FullScreen: return "/FullScreen";
    case PdfPageMode::UseOC: return "/UseOC";
    case PdfPageMode::UseAttachments: return "/UseAttachments";
    default: return nullptr;
  }
}

std::mutex& diskRoomLock() {
  static std::mutex m;
  return m;
}
PdfDiskRoom& diskRoom() {
  static PdfDiskRoom room;
  return room;
}

std::string writeErrorText(int error) {
  return error != 0 ? std::string(std::strerror(error)) : std::string("the file could not be written");
}

// The stream a PDF is written through: every byte goes to the file and is counted, so the written
// file can be checked against it. Under a test's disk room the file takes at most that many bytes,
// and what does not fit fails as on a full disk, after the part that fits was written.
struct PdfStream {
  int fd = -1;
  long long room = -1;  // negative: no limit
  long long written = 0;
  int error = 0;  // the errno of the first write that failed
};
ssize_t pdfStreamWrite(void* c, const char* buf, std::size_t size) {
  auto* s = static_cast<PdfStream*>(c);
  std::size_t fits = size;
  if (s->room >= 0) fits = static_cast<std::size_t>(std::min<long long>(s->room - s->written, static_cast<long long>(size)));
  std::size_t done = 0;
  while (done < fits) {
    const ssize_t n = ::write(s->fd, buf + done, fits - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (s->error == 0) s->error = errno;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  s->written += static_cast<long long>(done);
  if (done < size && done == fits && fits < size) {
    errno = ENOSPC;
    if (s->error == 0) s->error = ENOSPC;
  }
  return static_cast<ssize_t>(done);  // short: the stream's error, with errno telling why
}
int pdfStreamClose(void* c) {
  auto* s = static_cast<PdfStream*>(c);
  const int rc = ::close(s->fd);
  s->fd = -1;
  return rc;
}

std::FILE* openPdfStream(PdfStream& stream, const std::string& file) {
  PdfDiskRoom room;
  {
    std::lock_guard<std::mutex> g(diskRoomLock());
    room = diskRoom();
  }
  stream.room = room ? room(file) : -1;
  cookie_io_functions_t io{};
  io.write = pdfStreamWrite;
  io.close = pdfStreamClose;
  return ::fopencookie(&stream, "wb", io);
}

}  // namespace

struct PdfDocument::Impl {
  std::unique_ptr<QPDF> pdf;
  std::string file;
  std::string minVersion;
  bool protectSet = false;
  PdfProtection protection;
};

PdfDocument::PdfDocument() : d_(std::make_unique<Impl>()) {}
PdfDocument::~PdfDocument() = default;
PdfDocument::PdfDocument(PdfDocument&&) noexcept = default;
PdfDocument& PdfDocument::operator=(PdfDocument&&) noexcept = default;

bool PdfDocument::isOpen() const { return d_ && d_->pdf != nullptr; }
const std::string& PdfDocument::fileName() const { return d_->file; }

void PdfDocument::close() {
  d_->pdf.reset();
  d_->file.clear();
  d_->minVersion.clear();
  d_->protectSet = false;
}

PdfResult PdfDocument::create() {
  if (isOpen()) return fail(PdfCode::AlreadyOpen, "A document is already open");
  try {
    auto q = std::make_unique<QPDF>();
    q->setSuppressWarnings(true);
    q->emptyPDF();
    d_->pdf = std::move(q);
    d_->file.clear();
    return {};
  } catch (const std::exception& e) {
    return fromException(e, "a new document");
  }
}

PdfResult PdfDocument::open(const std::string& file, const std::string& password) {
  if (isOpen()) return fail(PdfCode::AlreadyOpen, "A document is already open");
  if (file.empty()) return fail(PdfCode::BadArgument, "No file name");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return fail(PdfCode::NotFound, "File not found: " + file);
  try {
    auto q = std::make_unique<QPDF>();
    q->setSuppressWarnings(true);
    q->processFile(file.c_str(), password.empty() ? nullptr : password.c_str());
    q->getAllPages();  // reads the page tree now, so a damaged one shows here
    d_->pdf = std::move(q);
    d_->file = file;
    return {};
  } catch (const std::exception& e) {
    return fromException(e, file);
  }
}

int PdfDocument::pageCount() const {
  if (!isOpen()) return -1;
  try {
    return static_cast<int>(d_->pdf->getAllPages().size());
  } catch (const std::exception&) {
    return -1;
  }
}

PdfResult PdfDocument::insertPages(const PdfDocument& source, int from, int to, int before) {
  if (!isOpen() || !source.isOpen()) return fail(PdfCode::NoDocument, "No document");
  if (&source == this) return fail(PdfCode::BadArgument, "A document cannot copy pages into itself");
  int srcCount = source.pageCount();
  if (to == -1) to = srcCount;
  if (from < 1 || to > srcCount || to < from)
    return fail(PdfCode::BadArgument, "Pages " + std::to_string(from) + " to " + std::to_string(to) +
                                          " are not in a document of " + std::to_string(srcCount) + " pages");
  int count = pageCount();
  if (before != -1 && (before < 1 || before > count))
    return fail(PdfCode::BadArgument, "Page " + std::to_string(before) + " is not in the document");
  try {
    const std::vector<QPDFObjectHandle>& src = source.d_->pdf->getAllPages();
    QPDFPageDocumentHelper dst(*d_->pdf);
    if (before == -1) {
      for (int i = from; i <= to; ++i) dst.addPage(QPDFPageObjectHelper(src[i - 1]), false);
    } else {
      QPDFPageObjectHelper ref(d_->pdf->getAllPages()[before - 1]);
      for (int i = from; i <= to; ++i) dst.addPageAt(QPDFPageObjectHelper(src[i - 1]), true, ref);
    }
    return {};
  } catch (const std::exception& e) {
    return fromException(e, source.fileName());
  }
}

PdfInfo PdfDocument::info() const {
  PdfInfo out;
  if (!isOpen()) return out;
  try {
    QPDFObjectHandle info = d_->pdf->getTrailer().getKey("/Info");
    if (!info.isDictionary()) return out;
    auto get = [&](const char* key) {
      QPDFObjectHandle v = info.getKey(key);
      return v.isString() ? rt::fromUtf8(v.getUTF8Value()) : std::string();
    };
    out.title = get("/Title");
    out.author = get("/Author");
    out.subject = get("/Subject");
    out.keywords = get("/Keywords");
    out.creator = get("/Creator");
    out.producer = get("/Producer");
  } catch (const std::exception&) {
  }
  return out;
}

namespace {

// The producer an information dictionary names ("" when none).
std::string producerOf(QPDFObjectHandle info) {
  QPDFObjectHandle v = info.isDictionary() ? info.getKey("/Producer") : QPDFObjectHandle();
  return v.isString() ? rt::fromUtf8(v.getUTF8Value()) : std::string();
}

// The texts of in as the entries of an information dictionary: a blank text removes its entry.
void putInfo(QPDFObjectHandle info, const PdfInfo& in) {
  auto put = [&](const char* key, const std::string& v) {
    if (v.empty()) info.removeKey(key);
    else info.replaceKey(key, QPDFObjectHandle::newUnicodeString(rt::toUtf8(v)));
  };
  put("/Title", in.title);
  put("/Author", in.author);
  put("/Subject", in.subject);
  put("/Keywords", in.keywords);
  put("/Creator", in.creator);
  put("/Producer", in.producer);
}

}  // namespace

PdfResult PdfDocument::setInfo(const PdfInfo& in) {
  if (!isOpen()) return fail(PdfCode::NoDocument, "No document");
  try {
    QPDFObjectHandle trailer = d_->pdf->getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
      info = d_->pdf->makeIndirectObject(QPDFObjectHandle::newDictionary());
      trailer.replaceKey("/Info", info);
    }
    putInfo(info, in);
    return {};
  } catch (const std::exception& e) {
    return fromException(e, d_->file);
  }
}

PdfResult PdfDocument::setVersion(std::string_view version) {
  if (!isOpen()) return fail(PdfCode::NoDocument, "No document");
  static const char* const kKnown[] = {"1.0", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "2.0"};
  for (const char* k : kKnown)
    if (version == k) {
      d_->minVersion = k;
      return {};
    }
  return fail(PdfCode::BadArgument, "Unknown PDF version " + std::string(version));
}

std::string PdfDocument::version() const {
  if (!isOpen()) return {};
  return d_->pdf->getPDFVersion();
}

PdfResult PdfDocument::setViewer(PdfPageLayout layout, PdfPageMode mode, unsigned flags) {
  if (!isOpen()) return fail(PdfCode::NoDocument, "No document");
  try {
    QPDFObjectHandle root = d_->pdf->getRoot();
    if (const char* n = layoutName(layout)) root.replaceKey("/PageLayout", QPDFObjectHandle::newName(n));
    else root.removeKey("/PageLayout");
    if (const char* n = modeName(mode)) root.replaceKey("/PageMode", QPDFObjectHandle::newName(n));
    else root.removeKey("/PageMode");
    if (flags == 0) {
      root.removeKey("/ViewerPreferences");
    } else {
      QPDFObjectHandle prefs = QPDFObjectHandle::newDictionary();
      static const std::pair<unsigned, const char*> kFlags[] = {
          {kHideToolbar, "/HideToolbar"}, {kHideMenubar, "/HideMenubar"}, {kHideWindowUI, "/HideWindowUI"},
          {kFitWindow, "/FitWindow"},     {kCenterWindow, "/CenterWindow"}, {kDisplayDocTitle, "/DisplayDocTitle"}};
      for (auto& [bit, name] : kFlags)
        if (flags & bit) prefs.replaceKey(name, QPDFObjectHandle::newBool(true));
      root.replaceKey("/ViewerPreferences", prefs);
    }
    return {};
  } catch (const std::exception& e) {
    return fromException(e, d_->file);
  }
}

PdfResult PdfDocument::protect(const PdfProtection& p) {
  if (!isOpen()) return fail(PdfCode::NoDocument, "No document");
  if (p.userPassword.size() > 127 || p.ownerPassword.size() > 127)
    return fail(PdfCode::BadArgument, "A password is longer than 127 characters");
  d_->protection = p;
  d_->protectSet = true;
  return {};
}

PdfSecurityInfo PdfDocument::security() const {
  PdfSecurityInfo s;
  if (!isOpen()) return s;
  int R = 0, P = 0, V = 0;
  QPDF::encryption_method_e stream = QPDF::e_none, str = QPDF::e_none, file = QPDF::e_none;
  if (!d_->pdf->isEncrypted(R, P, V, stream, str, file)) return s;
  s.encrypted = true;
  s.revision = R;
  s.permissions = P;
  s.aes = stream == QPDF::e_aes || stream == QPDF::e_aesv3;
  if (R >= 5) s.keyBits = 256;
  else if (R == 4) s.keyBits = 128;
  else if (R == 3) {
    QPDFObjectHandle enc = d_->pdf->getTrailer().getKey("/Encrypt");
    QPDFObjectHandle len = enc.isDictionary() ? enc.getKey("/Length") : QPDFObjectHandle();
    s.keyBits = len.isInteger() ? static_cast<int>(len.getIntValue()) : 40;
  } else s.keyBits = 40;
  return s;
}

namespace {
std::atomic<int>& pagesAtOnce() {
  static std::atomic<int> pages{5000};
  return pages;
}
}  // namespace

int setPdfPagesAtOnceForTests(int pages) { return pagesAtOnce().exchange(pages > 0 ? pages : 5000); }

PdfDiskRoom setPdfDiskRoomForTests(PdfDiskRoom room) {
  std::lock_guard<std::mutex> g(diskRoomLock());
  PdfDiskRoom old = std::move(diskRoom());
  diskRoom() = std::move(room);
  return old;
}

namespace {

// Writes a PDF file as `file`: beside it first, into a file made exclusively with mode 0600 that then
// replaces it, so a link at either name is never written through and the file is there whole or not
// at all. `fill` writes the bytes into the stream (throwing what went wrong); the stream is flushed
// and closed here, each result checked, and the file's size checked against what was written (the
// PDF library does not report a buffer that could not be written out, which would leave an empty or
// cut file on a full disk).
PdfResult writePdfBeside(const std::string& file, const std::function<void(std::FILE* out, const std::string& temp)>& fill) {
  const std::string folder = rt::folderOf(file);
  std::string temp;
  const int fd = rt::createTempFile(temp, "." + rt::nameOf(file) + ".", ".tmp", folder.empty() ? "." : folder);
  PdfStream stream;
  stream.fd = fd;
  std::FILE* out = fd < 0 ? nullptr : openPdfStream(stream, file);
  if (!out) {
    if (fd >= 0) {
      ::close(fd);
      ::unlink(temp.c_str());
    }
    return fail(PdfCode::WriteFailed, "Cannot write " + file + ": " + rt::fileError());
  }
  auto discard = [&](const std::string& why) {
    if (out) std::fclose(out);
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return fail(PdfCode::WriteFailed, "Cannot write " + file + ": " + why);
  };
  try {
    fill(out, temp);
  } catch (const std::exception& e) {
    return discard(stream.error ? writeErrorText(stream.error) : std::string(e.what()));
  }
  if (std::fflush(out) != 0 || std::ferror(out)) return discard(writeErrorText(stream.error ? stream.error : errno));
  std::FILE* closing = out;
  out = nullptr;
  errno = 0;
  if (std::fclose(closing) != 0) return discard(writeErrorText(stream.error ? stream.error : errno));
  const long long written = stream.written;
  std::error_code ec;
  const auto size = std::filesystem::file_size(temp, ec);
  if (ec || written <= 0 || size != static_cast<std::uintmax_t>(written))
    return discard("the file holds " + std::to_string(ec ? 0 : size) + " of " + std::to_string(written) + " bytes");
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return fail(PdfCode::WriteFailed, "Cannot write " + file + ": " + ec.message());
  }
  return {};
}

}  // namespace

PdfResult PdfDocument::write(const std::string& file) {
  if (!isOpen()) return fail(PdfCode::NoDocument, "No document");
  if (file.empty()) return fail(PdfCode::BadArgument, "No file name");
  // (the document may still read from the file it replaces: it is written beside it first)
  return writePdfBeside(file, [&](std::FILE* out, const std::string& temp) {
    QPDFWriter w(*d_->pdf, temp.c_str(), out, false);
    w.setStaticID(false);
    if (!d_->minVersion.empty()) w.setMinimumPDFVersion(d_->minVersion);
    if (d_->protectSet) {
      const PdfProtection& p = d_->protection;
      const std::int32_t P = p.permissions;
      const bool print = P & PdfPermission::Print;
      const qpdf_r3_print_e printMode = !print ? qpdf_r3p_none : (P & PdfPermission::PrintHigh) ? qpdf_r3p_full : qpdf_r3p_low;
      const bool access = P & PdfPermission::Accessibility, extract = P & PdfPermission::Extract,
                 assemble = P & PdfPermission::Assemble, annotate = P & PdfPermission::Annotate,
                 forms = P & PdfPermission::FillForms, modify = P & PdfPermission::Modify;
      const char* user = p.userPassword.c_str();
      const char* owner = p.ownerPassword.empty() ? user : p.ownerPassword.c_str();
      switch (p.method) {
        case PdfEncryption::None: w.setPreserveEncryption(false); break;
        case PdfEncryption::Rc4_128:
          w.setR3EncryptionParametersInsecure(user, owner, access, extract, assemble, annotate, forms, modify, printMode);
          break;
        case PdfEncryption::Aes128:
          w.setR4EncryptionParametersInsecure(user, owner, access, extract, assemble, annotate, forms, modify, printMode,
                                              true, true);
          break;
        case PdfEncryption::Aes256:
          w.setR6EncryptionParameters(user, owner, access, extract, assemble, annotate, forms, modify, printMode, true);
          break;
      }
    }
    w.write();
  });
}

namespace {

// The offset the last "startxref" of a PDF file names (within its last 1,024 bytes), when a
// cross-reference table (the keyword "xref") stands there; -1 otherwise. Reads the file's end and
// the four bytes at that offset only.
long long lastCrossReferenceTable(std::FILE* in, long long size) {
  const long long from = std::max(0LL, size - 1024);
  std::string tail(static_cast<std::size_t>(size - from), '\0');
  if (std::fseek(in, static_cast<long>(from), SEEK_SET) != 0 || std::fread(tail.data(), 1, tail.size(), in) != tail.size())
    return -1;
  const std::size_t at = tail.rfind("startxref", std::string::npos);
  if (at == std::string::npos) return -1;
  char* stop = nullptr;
  const long long offset = std::strtoll(tail.c_str() + at + 9, &stop, 10);
  if (stop == tail.c_str() + at + 9 || offset <= 0 || offset >= size) return -1;
  char keyword[4] = {};
  if (std::fseek(in, static_cast<long>(offset), SEEK_SET) != 0 || std::fread(keyword, 1, 4, in) != 4) return -1;
  return std::memcmp(keyword, "xref", 4) == 0 ? offset : -1;
}

// The bytes that follow a PDF file's bytes to give it the information `in` (with the file's own
// producer), as an update of the file: the information object (under the number of the file's own
// when it has one), a cross-reference section of that one object and a trailer whose /Prev is the
// file's last cross-reference table. Empty when the file cannot be updated so (protected, or its
// last cross-reference section not a table). Reads the file's cross-reference table, trailer,
// information and what its pages use, never the pages' contents, and never the whole file into
// memory (a run of thousands of pages writes tens of megabytes).
// What the pages use (fonts, images, graphics states) where a stream of it is stored uncompressed
// (the painter leaves the fonts' character maps so), each compressed as the layer's writer compresses
// it, by object. The pages are read a block at a time, each block from the file opened afresh: a
// reader keeps every object it has read until it closes, so one reader would hold all the pages of a
// file of thousands at once (5,000 pages at a time, as the split reads them). A page tree of several levels is read in one go.
void pageResourceStreams(const std::string& file, std::map<QPDFObjGen, std::string>& streams) {
  const int kPagesAtOnce = pagesAtOnce().load();
  std::set<QPDFObjGen> seen;
  auto walk = [&](std::vector<QPDFObjectHandle>& todo) {
    while (!todo.empty()) {
      QPDFObjectHandle h = todo.back();
      todo.pop_back();
      if (h.isIndirect() && !seen.insert(h.getObjGen()).second) continue;
      if (h.isStream()) {
        QPDFObjectHandle dict = h.getDict();
        for (auto& [key, value] : dict.getDictAsMap()) todo.push_back(value);
        if (!h.isIndirect() || !dict.getKey("/Filter").isNull() || !dict.getKey("/DecodeParms").isNull()) continue;
        const std::shared_ptr<Buffer> raw = h.getRawStreamData();
        Pl_Buffer packed("packed");
        Pl_Flate flate("flate", &packed, Pl_Flate::a_deflate);
        flate.write(raw->getBuffer(), raw->getSize());
        flate.finish();
        const std::shared_ptr<Buffer> data = packed.getBufferSharedPointer();
        QPDFObjectHandle head = QPDFObjectHandle::newDictionary();
        for (auto& [key, value] : dict.getDictAsMap()) head.replaceKey(key, value);
        head.replaceKey("/Filter", QPDFObjectHandle::newName("/FlateDecode"));
        head.replaceKey("/Length", QPDFObjectHandle::newInteger(static_cast<long long>(data->getSize())));
        streams[h.getObjGen()] = head.unparse() + "\nstream\n" +
                                 std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()) +
                                 "\nendstream";
      } else if (h.isDictionary()) {
        if (h.isDictionaryOfType("/Page") || h.isDictionaryOfType("/Pages")) continue;
        for (auto& [key, value] : h.getDictAsMap())
          if (key != "/Parent") todo.push_back(value);
      } else if (h.isArray()) {
        for (QPDFObjectHandle& item : h.getArrayAsVector()) todo.push_back(item);
      }
    }
  };
  for (int from = 0;; from += kPagesAtOnce) {
    QPDF q;
    q.setSuppressWarnings(true);
    q.processFile(file.c_str());
    std::vector<QPDFObjectHandle> todo;
    // One level: the root's kids are the pages, as many as it counts.
    QPDFObjectHandle root = q.getRoot().getKey("/Pages");
    QPDFObjectHandle kids = root.getKey("/Kids"), count = root.getKey("/Count");
    bool flat = kids.isArray() && count.isInteger() && count.getIntValue() == kids.getArrayNItems();
    const int pages = flat ? kids.getArrayNItems() : 0;
    for (int i = from; flat && i < pages && i < from + kPagesAtOnce; ++i) {
      QPDFObjectHandle page = kids.getArrayItem(i);
      flat = page.isDictionaryOfType("/Page");
      todo.push_back(page.getKey("/Resources"));
    }
    if (!flat) {
      todo.clear();
      for (QPDFObjectHandle page : q.getAllPages()) todo.push_back(page.getKey("/Resources"));
    }
    walk(todo);
    if (!flat || from + kPagesAtOnce >= pages) return;
  }
}

std::string infoUpdate(const std::string& file, std::FILE* opened, long long size, const PdfInfo& in) {
  const long long prev = lastCrossReferenceTable(opened, size);
  if (prev < 0) return {};
  std::map<QPDFObjGen, std::string> streams;   // kept in number order for the update's sections
  QPDFObjGen id;
  std::string info, trailer;
  {
    QPDF q;
    q.setSuppressWarnings(true);
    q.processFile(file.c_str());
    if (q.isEncrypted()) return {};
    QPDFObjectHandle last = q.getTrailer();
    QPDFObjectHandle own = last.getKey("/Info");
    QPDFObjectHandle put = QPDFObjectHandle::newDictionary();
    if (own.isDictionary())
      for (auto& [key, value] : own.getDictAsMap()) put.replaceKey(key, value);
    PdfInfo kept = in;
    kept.producer = producerOf(own);
    putInfo(put, kept);
    QPDFObjectHandle next = QPDFObjectHandle::newDictionary();
    for (auto& [key, value] : last.getDictAsMap())
      if (key != "/Prev" && key != "/XRefStm") next.replaceKey(key, value);
    id = own.isIndirect() ? own.getObjGen() : QPDFObjGen();
    if (!own.isIndirect()) {
      // a dictionary, not a null: a key whose value is null is left out of the trailer written
      QPDFObjectHandle made = q.makeIndirectObject(QPDFObjectHandle::newDictionary());
      id = made.getObjGen();
      next.replaceKey("/Info", made);
    }
    QPDFObjectHandle count = last.getKey("/Size");
    const long long objects = std::max<long long>(count.isInteger() ? count.getIntValue() : 0, id.getObj() + 1LL);
    next.replaceKey("/Size", QPDFObjectHandle::newInteger(objects));
    next.replaceKey("/Prev", QPDFObjectHandle::newInteger(prev));
    info = put.unparse();
    trailer = next.unparse();
  }
  // What the pages use goes in the update too, compressed: whatever is later cut out of the file then
  // copies it as it is.
  pageResourceStreams(file, streams);
  streams[id] = info;
  std::string update = "\n", table = "xref\n";
  for (const auto& [object, text] : streams) {
    char entry[64];
    std::snprintf(entry, sizeof entry, "%d 1\n%010lld %05d n \n", object.getObj(),
                  size + static_cast<long long>(update.size()), object.getGen());
    table += entry;
    update += std::to_string(object.getObj()) + " " + std::to_string(object.getGen()) + " obj\n" + text + "\nendobj\n";
  }
  const long long tableAtOffset = size + static_cast<long long>(update.size());
  update += table + "trailer\n" + trailer + "\nstartxref\n" + std::to_string(tableAtOffset) + "\n%%EOF\n";
  return update;
}

}  // namespace

PdfResult copyPdfFile(const std::string& from, const std::string& target, const PdfInfo* info) {
  if (target.empty()) return fail(PdfCode::BadArgument, "No file name");
  // the file copied as it is, a block at a time, then what follows it
  auto copyThenAppend = [&](std::FILE* in, const std::string& after) {
    return writePdfBeside(target, [&](std::FILE* out, const std::string&) {
      if (std::fseek(in, 0, SEEK_SET) != 0) throw std::runtime_error("cannot read " + from);
      char buf[1 << 16];
      std::size_t n = 0;
      while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
        if (std::fwrite(buf, 1, n, out) != n) throw std::runtime_error(std::strerror(errno ? errno : EIO));
      if (std::ferror(in)) throw std::runtime_error("cannot read " + from);
      if (!after.empty() && std::fwrite(after.data(), 1, after.size(), out) != after.size())
        throw std::runtime_error(std::strerror(errno ? errno : EIO));
    });
  };
  if (info) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return fail(PdfCode::NotFound, "File not found: " + from);
    std::string update;
    long long size = -1;
    if (std::fseek(in, 0, SEEK_END) == 0) size = std::ftell(in);
    if (size < 0) {
      std::fclose(in);
      return fail(PdfCode::Failed, "Cannot read " + from);
    }
    try {
      update = infoUpdate(from, in, size, *info);
    } catch (const std::exception& e) {
      std::fclose(in);
      return fromException(e, from);
    }
    if (!update.empty()) {
      const PdfResult r = copyThenAppend(in, update);
      std::fclose(in);
      return r;
    }
    std::fclose(in);
    // a file that cannot take an update: read and written whole
    PdfDocument doc;
    if (PdfResult r = doc.open(from); !r) return r;
    PdfInfo kept = *info;
    kept.producer = doc.info().producer;
    if (PdfResult r = doc.setInfo(kept); !r) return r;
    return doc.write(target);
  }
  std::FILE* in = std::fopen(from.c_str(), "rb");
  if (!in) return fail(PdfCode::NotFound, "File not found: " + from);
  const PdfResult r = copyThenAppend(in, std::string());
  std::fclose(in);
  return r;
}

PdfResult mergePdfs(const std::vector<PdfSource>& files, const std::string& target) {
  if (files.empty()) return fail(PdfCode::BadArgument, "No files to merge");
  if (target.empty()) return fail(PdfCode::BadArgument, "No file name");
  if (files.size() == 1) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(files[0].file, ec))
      return fail(PdfCode::NotFound, "File not found: " + files[0].file);
    if (std::filesystem::equivalent(files[0].file, target, ec)) return {};
    if (!rt::copyOwnerOnlyFile(files[0].file, target))
      return fail(PdfCode::WriteFailed, "Cannot write " + target + ": " + rt::fileError());
    return {};
  }
  PdfDocument main;
  if (PdfResult r = main.open(files[0].file, files[0].password); !r) return r;
  std::vector<PdfDocument> parts;  // kept open until the write: pages are copied lazily
  parts.reserve(files.size() - 1);
  for (std::size_t i = 1; i < files.size(); ++i) {
    PdfDocument part;
    if (PdfResult r = part.open(files[i].file, files[i].password); !r) return r;
    if (PdfResult r = main.insertPages(part, 1, -1, -1); !r) return r;
    parts.push_back(std::move(part));
  }
  return main.write(target);
}

PdfResult setPageSizes(const std::string& file, const std::vector<PdfPageSize>& sizes, const std::string& target,
                       const PdfInfo* info) {
  PdfDocument doc;
  if (PdfResult r = doc.open(file); !r) return r;
  if (info) {
    PdfInfo kept = *info;
    kept.producer = doc.info().producer;
    if (PdfResult r = doc.setInfo(kept); !r) return r;
  }
  try {
    const std::vector<QPDFObjectHandle>& pages = doc.d_->pdf->getAllPages();
    if (pages.size() != sizes.size())
      return fail(PdfCode::BadArgument, std::to_string(sizes.size()) + " page sizes for " +
                                            std::to_string(pages.size()) + " pages of " + file);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      QPDFObjectHandle page = pages[i];
      const PdfPageSize& s = sizes[i];
      if (!(s.width > 0) || !(s.height > 0)) return fail(PdfCode::BadArgument, "Bad page size");
      // The painter placed the page's top edge at the top of its rounded box: the content moves by
      // the difference, so it keeps its place from the top-left corner in the exact box.
      double left = 0, top = s.height;
      QPDFObjectHandle box = page.getKey("/MediaBox");
      double v[4];
      if (box.isArray() && box.getArrayNItems() == 4) {
        bool numbers = true;
        for (int k = 0; k < 4; ++k) numbers = numbers && box.getArrayItem(k).getValueAsNumber(v[k]);
        if (numbers) {
          left = std::min(v[0], v[2]);
          top = std::max(v[1], v[3]);
        }
      }
      const double dx = -left, dy = s.height - top;
      if (std::abs(dx) > 1e-6 || std::abs(dy) > 1e-6) {
        char cm[96];
        std::snprintf(cm, sizeof cm, "1 0 0 1 %.4f %.4f cm\n", dx, dy);
        QPDFPageObjectHelper(page).addPageContents(QPDFObjectHandle::newStream(doc.d_->pdf.get(), cm), true);
      }
      QPDFObjectHandle exact = QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
          QPDFObjectHandle::newInteger(0), QPDFObjectHandle::newInteger(0),
          QPDFObjectHandle::newReal(s.width, 3, true), QPDFObjectHandle::newReal(s.height, 3, true)});
      page.replaceKey("/MediaBox", exact);
      page.replaceKey("/CropBox", exact.shallowCopy());
    }
  } catch (const std::exception& e) {
    return fromException(e, file);
  }
  return doc.write(target);
}

PdfResult extractPage(const PdfDocument& source, int page, const std::string& target, const PdfProtection* protection) {
  PdfDocument out;
  if (PdfResult r = out.create(); !r) return r;
  if (PdfResult r = out.insertPages(source, page, page, -1); !r) return r;
  if (protection && protection->method != PdfEncryption::None)
    if (PdfResult r = out.protect(*protection); !r) return r;
  return out.write(target);
}

namespace {

// A page may take these from the page tree above it; a page copied out on its own needs them itself.
void takeInheritedAttributes(QPDFObjectHandle page) {
  static const char* const kInherited[] = {"/MediaBox", "/CropBox", "/Resources", "/Rotate"};
  for (const char* key : kInherited) {
    if (page.hasKey(key)) continue;
    QPDFObjectHandle node = page.getKey("/Parent");
    for (int depth = 0; node.isDictionary() && depth < 64; ++depth, node = node.getKey("/Parent"))
      if (node.hasKey(key)) {
        page.replaceKey(key, node.getKey(key));
        break;
      }
  }
}

// Copies one page with everything it uses into another document. The library's own copy of a
// foreign page asks the source for its whole page list first (to tell pages from other objects),
// which costs a walk of every page of the source each time the source is opened again; this copy
// never leaves the page's own objects. Links to other pages and to the page tree become null, the
// page's /Parent is left to the target's page tree, and streams keep their encoded data.
class SinglePageCopier {
 public:
  explicit SinglePageCopier(QPDF& target) : dst_(target) {}

  QPDFObjectHandle copyPage(QPDFObjectHandle page) {
    top_ = page.getObjGen();
    reserve(page);
    for (QPDFObjectHandle& from : order_) {
      QPDFObjectHandle to = map_.at(from.getObjGen());
      if (from.isStream()) fillStream(from, to);
      else dst_.replaceReserved(to, copyDirect(from, from.getObjGen() == top_));
    }
    return map_.at(top_);
  }

 private:
  bool leftOut(QPDFObjectHandle h) const {
    if (!h.isDictionary()) return false;
    if (h.isDictionaryOfType("/Pages")) return true;
    return h.isDictionaryOfType("/Page") && h.getObjGen() != top_;
  }

  // Every indirect object reachable from the page gets a place in the target first, so references
  // (cycles included) can be set while copying. A place is a stream or a reserved object, never a
  // null: a dictionary given a reference to a null drops the key (a page's indirect /Resources and
  // /Annots would go missing).
  void reserve(QPDFObjectHandle page) {
    std::vector<QPDFObjectHandle> todo{page};
    while (!todo.empty()) {
      QPDFObjectHandle h = todo.back();
      todo.pop_back();
      if (h.isIndirect()) {
        if (map_.count(h.getObjGen()) || leftOut(h)) continue;
        map_.emplace(h.getObjGen(), h.isStream() ? QPDFObjectHandle::newStream(&dst_) : QPDFObjectHandle::newReserved(&dst_));
        order_.push_back(h);
      }
      const bool isTop = h.isIndirect() && h.getObjGen() == top_;
      if (h.isStream()) {
        for (auto& [key, value] : h.getDict().getDictAsMap()) todo.push_back(value);
      } else if (h.isDictionary()) {
        for (auto& [key, value] : h.getDictAsMap())
          if (!(isTop && key == "/Parent")) todo.push_back(value);
      } else if (h.isArray()) {
        for (QPDFObjectHandle& item : h.getArrayAsVector()) todo.push_back(item);
      }
    }
  }

  QPDFObjectHandle ref(QPDFObjectHandle h) {
    if (h.isIndirect()) {
      auto it = map_.find(h.getObjGen());
      return it == map_.end() ? QPDFObjectHandle::newNull() : it->second;
    }
    return copyDirect(h, false);
  }

  QPDFObjectHandle copyDirect(QPDFObjectHandle h, bool isTop) {
    if (h.isDictionary()) {
      QPDFObjectHandle d = QPDFObjectHandle::newDictionary();
      for (auto& [key, value] : h.getDictAsMap())
        if (!(isTop && key == "/Parent")) d.replaceKey(key, ref(value));
      return d;
    }
    if (h.isArray()) {
      QPDFObjectHandle a = QPDFObjectHandle::newArray();
      for (QPDFObjectHandle& item : h.getArrayAsVector()) a.appendItem(ref(item));
      return a;
    }
    return h.shallowCopy();
  }

  void fillStream(QPDFObjectHandle from, QPDFObjectHandle to) {
    QPDFObjectHandle dict = from.getDict();
    to.replaceStreamData(from.getRawStreamData(), ref(dict.getKey("/Filter")), ref(dict.getKey("/DecodeParms")));
    QPDFObjectHandle toDict = to.getDict();
    for (auto& [key, value] : dict.getDictAsMap())
      if (key != "/Length" && key != "/Filter" && key != "/DecodeParms") toDict.replaceKey(key, ref(value));
  }

  QPDF& dst_;
  QPDFObjGen top_;
  std::map<QPDFObjGen, QPDFObjectHandle> map_;
  std::vector<QPDFObjectHandle> order_;
};

}  // namespace

PdfResult splitPdf(const std::string& file, const std::string& password,
                   const std::function<std::string(int page)>& target, const PdfProtection* protection) {
  return splitPdfPages(
      file, password,
      [&](int page) {
        PdfSplitPage out;
        out.file = target ? target(page) : std::string();
        if (protection) out.protection = *protection;
        return out;
      },
      [](int, const PdfResult& written) { return written.ok(); });
}

PdfResult splitPdfPages(const std::string& file, const std::string& password, const PdfSplitTarget& target,
                        const PdfSplitWritten& written, int* pages) {
  // The PDF library keeps every object it has read for as long as the document is open, so the
  // source is opened again every so many pages to bound memory. The page tree is walked as the split
  // goes (the path from the root is kept by object numbers, so a new opening carries on where the
  // last one stopped) and each page is copied with only what it uses, so a page costs the same
  // however long the document is. Openings come every 5,000 pages, the same for any length, so what
  // is kept between them is the same for a file of 5,000 pages as for one of 20,000 (beside the
  // file's object table, which every opening reads). An opening costs time in proportion to that
  // table (about 0.6 s at 20,000 pages on a busy machine), so openings every 2,000 pages cost a split
  // of 20,000 a fifth of its speed; at 5,000 it is opened no more often than it was when openings
  // came every twentieth of its objects (at most 5,000 pages apart).
  const int kPagesPerOpening = pagesAtOnce().load();
  std::error_code ec;
  if (file.empty()) return fail(PdfCode::BadArgument, "No file name");
  if (pages) *pages = 0;
  if (!std::filesystem::is_regular_file(file, ec)) return fail(PdfCode::NotFound, "File not found: " + file);
  struct Node {
    QPDFObjGen id;   // a node of the page tree
    int next = 0;    // its next child
  };
  std::vector<Node> path;
  std::unique_ptr<QPDF> source;
  int page = 0, sinceOpening = 0;
  try {
    while (true) {
      if (!source || sinceOpening == kPagesPerOpening) {
        source.reset();
        auto q = std::make_unique<QPDF>();
        q->setSuppressWarnings(true);
        q->processFile(file.c_str(), password.empty() ? nullptr : password.c_str());
        source = std::move(q);
        sinceOpening = 0;
        if (path.empty() && page == 0) {
          QPDFObjectHandle root = source->getRoot().getKey("/Pages");
          if (!root.isIndirect() || !root.isDictionary())
            return fail(PdfCode::Damaged, "Not a readable PDF file: " + file + " (no page tree)");
          path.push_back({root.getObjGen(), 0});
        }
      }
      if (path.empty()) break;
      Node& at = path.back();
      QPDFObjectHandle kids = source->getObject(at.id).getKey("/Kids");
      if (!kids.isArray() || at.next >= kids.getArrayNItems()) {
        path.pop_back();
        continue;
      }
      QPDFObjectHandle kid = kids.getArrayItem(at.next++);
      if (!kid.isIndirect() || !kid.isDictionary())
        return fail(PdfCode::Damaged, "Not a readable PDF file: " + file + " (a damaged page tree)");
      if (kid.hasKey("/Kids")) {
        for (const Node& n : path)
          if (n.id == kid.getObjGen())
            return fail(PdfCode::Damaged, "Not a readable PDF file: " + file + " (a loop in the page tree)");
        path.push_back({kid.getObjGen(), 0});
        continue;
      }
      ++page;
      ++sinceOpening;
      if (pages) *pages = page;
      const PdfSplitPage to = target ? target(page) : PdfSplitPage();
      if (to.leftOut) continue;
      PdfResult r;
      if (to.file.empty()) {
        r = fail(PdfCode::BadArgument, "No file name for page " + std::to_string(page));
      } else {
        // the page's objects are read here: a fault in them is the source's and ends the split
        takeInheritedAttributes(kid);
        PdfDocument out;
        if (r = out.create(); r) {
          QPDF& dst = *out.d_->pdf;
          dst.addPage(SinglePageCopier(dst).copyPage(kid), false);
          if (to.protection.method != PdfEncryption::None) r = out.protect(to.protection);
          if (r) r = out.write(to.file);
        }
      }
      if (written ? !written(page, r) : !r) return r ? fail(PdfCode::Failed, "The split was stopped") : r;
    }
  } catch (const std::exception& e) {
    return fromException(e, file);
  }
  return {};
}

}  // namespace report
