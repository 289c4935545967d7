#include "platform/report/pagefile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/report/template.h"
#include "platform/rt/safefiles.h"

namespace report {
namespace {

constexpr char kMagic[8] = {'C', 'V', 'N', 'P', 'A', 'G', 'E', '\0'};
constexpr char kEndMark[4] = {'P', 'E', 'N', 'D'};
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kHeaderSize = 8 + 2 + 2 + 4 + 4 + 4 + 4;
// Sizes above these are taken as damage, not as pages.
constexpr std::uint32_t kMaxFonts = 65535;
constexpr std::uint32_t kMaxText = 1u << 24;

// Fills a buffer of the file's size, known before writing, through a cursor: one bounds-free store
// per field instead of a growing string's append.
class PageBytes {
 public:
  explicit PageBytes(char* p) : p_(p) {}
  void bytes(const void* p, std::size_t n) {
    std::memcpy(p_, p, n);
    p_ += n;
  }
  void u8(std::uint8_t v) { *p_++ = static_cast<char>(v); }
  void u16(std::uint16_t v) {
    p_[0] = static_cast<char>(v);
    p_[1] = static_cast<char>(v >> 8);
    p_ += 2;
  }
  void u32(std::uint32_t v) {
    p_[0] = static_cast<char>(v);
    p_[1] = static_cast<char>(v >> 8);
    p_[2] = static_cast<char>(v >> 16);
    p_[3] = static_cast<char>(v >> 24);
    p_ += 4;
  }
  void i32(int v) { u32(static_cast<std::uint32_t>(v)); }
  void str(const std::string& s) {
    u32(static_cast<std::uint32_t>(s.size()));
    bytes(s.data(), s.size());
  }
  char* at() const { return p_; }

 private:
  char* p_;
};

class Reader {
 public:
  Reader(const std::string& d) : d_(d) {}
  bool u8(std::uint8_t& v) {
    if (pos_ + 1 > d_.size()) return false;
    v = static_cast<std::uint8_t>(d_[pos_++]);
    return true;
  }
  bool u16(std::uint16_t& v) {
    std::uint8_t a, b;
    if (!u8(a) || !u8(b)) return false;
    v = static_cast<std::uint16_t>(a | (b << 8));
    return true;
  }
  bool u32(std::uint32_t& v) {
    if (pos_ + 4 > d_.size()) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(d_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return true;
  }
  bool i32(int& v) {
    std::uint32_t u;
    if (!u32(u)) return false;
    v = static_cast<int>(u);
    return true;
  }
  bool str(std::string& s) {
    std::uint32_t n;
    if (!u32(n) || n > kMaxText || pos_ + n > d_.size()) return false;
    s.assign(d_, pos_, n);
    pos_ += n;
    return true;
  }
  bool skip(std::size_t n) {
    if (pos_ + n > d_.size()) return false;
    pos_ += n;
    return true;
  }
  std::size_t left() const { return d_.size() - pos_; }
  std::size_t pos() const { return pos_; }

 private:
  const std::string& d_;
  std::size_t pos_ = 0;
};

bool readWhole(const std::string& path, std::string& data, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    error = "Page file not found: " + path;
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "Page file cannot be opened: " + path;
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  data = ss.str();
  if (data.empty()) {
    error = "Page file is empty: " + path;
    return false;
  }
  return true;
}

bool readHeader(Reader& r, const std::string& path, int& w, int& h, std::uint16_t& flags,
                std::uint32_t& fonts, std::uint32_t& items, std::string& error) {
  char magic[8];
  std::uint16_t version = 0;
  auto damaged = [&](const char* what) {
    error = "Page file is damaged: " + path + " (" + what + ")";
    return false;
  };
  for (char& c : magic) {
    std::uint8_t b;
    if (!r.u8(b)) return damaged("header cut short");
    c = static_cast<char>(b);
  }
  if (std::memcmp(magic, kMagic, 8) != 0) return damaged("not a page file");
  if (!r.u16(version) || !r.u16(flags) || !r.i32(w) || !r.i32(h) || !r.u32(fonts) || !r.u32(items))
    return damaged("header cut short");
  if (version != kVersion) {
    error = "Page file has an unknown version " + std::to_string(version) + ": " + path;
    return false;
  }
  if (w <= 0 || h <= 0 || w > 1000000 || h > 1000000) return damaged("bad page size");
  if (fonts > kMaxFonts) return damaged("bad font count");
  return true;
}

const char* alignName(std::uint8_t a) {
  switch (a) {
    case 1: return "center";
    case 2: return "right";
    default: return "left";
  }
}

std::string colourText(std::uint32_t c) {
  if (c == kNoColour) return "none";
  char b[16];
  std::snprintf(b, sizeof b, "#%06X", c & 0xFFFFFFu);
  return b;
}

}  // namespace

std::uint16_t Page::fontIndex(const PageFont& f) {
  for (std::size_t i = 0; i < fonts.size(); ++i)
    if (fonts[i] == f) return static_cast<std::uint16_t>(i);
  fonts.push_back(f);
  return static_cast<std::uint16_t>(fonts.size() - 1);
}

bool writePageFile(const std::string& path, const Page& page, std::string& error) {
  // the file's size, known before writing; the buffer is the thread's own and kept from page to page
  // (a report writes thousands of pages of about the same size)
  std::size_t size = kHeaderSize + 4;
  for (const PageFont& f : page.fonts) size += 9 + f.face.size();
  for (const PageItem& it : page.items) size += 37 + it.text.size();
  thread_local std::string buffer;
  if (buffer.size() < size) buffer.resize(size);
  PageBytes w(buffer.data());
  w.bytes(kMagic, 8);
  w.u16(kVersion);
  w.u16(page.hasPageCount ? 1 : 0);
  w.i32(page.width);
  w.i32(page.height);
  w.u32(static_cast<std::uint32_t>(page.fonts.size()));
  w.u32(static_cast<std::uint32_t>(page.items.size()));
  for (const PageFont& f : page.fonts) {
    w.str(f.face);
    w.i32(f.size10);
    w.u8(f.style);
  }
  for (const PageItem& it : page.items) {
    w.u8(static_cast<std::uint8_t>(it.kind));
    w.i32(it.x);
    w.i32(it.y);
    w.i32(it.w);
    w.i32(it.h);
    w.u16(it.font);
    w.u8(it.align);
    w.u8(it.flags);
    w.u32(it.colour);
    w.u32(it.fill);
    w.i32(it.penWidth);
    w.str(it.text);
  }
  w.bytes(kEndMark, 4);
  const std::string_view d(buffer.data(), static_cast<std::size_t>(w.at() - buffer.data()));
  // Pages hold payroll data: readable by the owner only, and a link at the name is not written through.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "Page file cannot be written: " + path + " (" + std::strerror(errno) + ")";
    return false;
  }
  std::size_t done = 0;
  while (done < d.size()) {
    const ssize_t n = ::write(fd, d.data() + done, d.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  const bool ok = (::close(fd) == 0) && done == d.size();
  if (buffer.size() > (std::size_t(4) << 20)) std::string().swap(buffer);  // an unusually large page's
  if (!ok) {
    error = "Page file cannot be written: " + path;
    return false;
  }
  return true;
}

bool readPageFile(const std::string& path, Page& page, std::string& error) {
  std::string data;
  if (!readWhole(path, data, error)) return false;
  Reader r(data);
  std::uint16_t flags = 0;
  std::uint32_t fonts = 0, items = 0;
  Page p;
  if (!readHeader(r, path, p.width, p.height, flags, fonts, items, error)) return false;
  auto damaged = [&](const char* what) {
    error = "Page file is damaged: " + path + " (" + what + ")";
    return false;
  };
  // every item takes at least 37 bytes: a count larger than the file can hold is damage
  if (items > r.left() / 37 + 1) return damaged("bad item count");
  p.hasPageCount = (flags & 1) != 0;
  p.fonts.resize(fonts);
  for (PageFont& f : p.fonts)
    if (!r.str(f.face) || !r.i32(f.size10) || !r.u8(f.style)) return damaged("fonts cut short");
  p.items.resize(items);
  for (PageItem& it : p.items) {
    std::uint8_t kind;
    if (!r.u8(kind) || !r.i32(it.x) || !r.i32(it.y) || !r.i32(it.w) || !r.i32(it.h) || !r.u16(it.font) ||
        !r.u8(it.align) || !r.u8(it.flags) || !r.u32(it.colour) || !r.u32(it.fill) || !r.i32(it.penWidth) ||
        !r.str(it.text))
      return damaged("items cut short");
    if (kind < 1 || kind > 4) return damaged("unknown item");
    it.kind = static_cast<ItemKind>(kind);
    if (it.kind == ItemKind::Text && it.font >= p.fonts.size()) return damaged("unknown font");
  }
  char end[4];
  for (char& c : end) {
    std::uint8_t b;
    if (!r.u8(b)) return damaged("end mark missing");
    c = static_cast<char>(b);
  }
  if (std::memcmp(end, kEndMark, 4) != 0 || r.left() != 0) return damaged("end mark missing");
  page = std::move(p);
  return true;
}

bool readPageSize(const std::string& path, int& width, int& height, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    error = "Page file not found: " + path;
    return false;
  }
  std::string head(kHeaderSize, '\0');
  in.read(head.data(), static_cast<std::streamsize>(kHeaderSize));
  head.resize(static_cast<std::size_t>(in.gcount()));
  if (head.empty()) {
    error = "Page file is empty: " + path;
    return false;
  }
  Reader r(head);
  std::uint16_t flags;
  std::uint32_t fonts, items;
  int w = 0, h = 0;
  if (!readHeader(r, path, w, h, flags, fonts, items, error)) return false;
  width = w;
  height = h;
  return true;
}

void pageSizeInPoints(int width, int height, double& widthPoints, double& heightPoints) {
  struct MetricPaper {
    double wMm, hMm;
  };
  static constexpr MetricPaper kMetric[] = {{297, 420}, {210, 297}, {148, 210}};   // A3, A4, A5
  auto near = [](int thousandths, double mm) { return std::abs(thousandths - mm / 25.4 * 1000.0) <= 1.0; };
  for (const MetricPaper& m : kMetric) {
    for (const bool turned : {false, true}) {
      const double w = turned ? m.hMm : m.wMm, h = turned ? m.wMm : m.hMm;
      if (near(width, w) && near(height, h)) {
        widthPoints = w * 72.0 / 25.4;
        heightPoints = h * 72.0 / 25.4;
        return;
      }
    }
  }
  widthPoints = width * 72.0 / 1000.0;
  heightPoints = height * 72.0 / 1000.0;
}

std::string dumpPage(const Page& page) {
  std::ostringstream o;
  o << "page " << page.width << " x " << page.height << "\n";
  for (const PageItem& it : page.items) {
    switch (it.kind) {
      case ItemKind::Text: {
        const PageFont& f = page.fonts[it.font];
        o << "text " << it.x << "," << it.y << " " << it.w << "," << it.h << " \"" << f.face << "\" "
          << f.size10 / 10;
        if (f.size10 % 10) o << "." << f.size10 % 10;
        if (f.style & kBold) o << " bold";
        if (f.style & kItalic) o << " italic";
        if (f.style & kUnderline) o << " underline";
        if (f.style & kStrikeout) o << " strikeout";
        o << " " << alignName(it.align);
        if (it.colour != 0) o << " " << colourText(it.colour);
        if (it.fill != kNoColour) o << " fill " << colourText(it.fill);
        if (it.flags & kWrap) o << " wrap";
        o << " \"" << it.text << "\"\n";
        break;
      }
      case ItemKind::Line:
        o << "line " << it.x << "," << it.y << " " << it.x + it.w << "," << it.y + it.h << " w=" << it.penWidth
          << " " << colourText(it.colour) << "\n";
        break;
      case ItemKind::Box:
        o << "box " << it.x << "," << it.y << " " << it.w << "," << it.h << " w=" << it.penWidth << " pen "
          << colourText(it.colour) << " fill " << colourText(it.fill) << "\n";
        break;
      case ItemKind::Image:
        o << "image " << it.x << "," << it.y << " " << it.w << "," << it.h << " \"" << it.text << "\"\n";
        break;
    }
  }
  return o.str();
}

std::string dumpPageFile(const std::string& path) {
  Page p;
  std::string err;
  if (!readPageFile(path, p, err)) return "error: " + err + "\n";
  return dumpPage(p);
}

PageNamer defaultPageNamer() {
  return [](int page) {
    std::string path;
    const int fd = rt::createTempFile(path, "cvnpg-" + std::to_string(page) + "-", ".pg");
    if (fd < 0) return std::string();
    ::close(fd);
    return path;
  };
}

void handleCopies(PageList& pages, int copies, bool collate) {
  if (copies <= 1 || pages.empty()) return;
  PageList out;
  out.reserve(pages.size() * static_cast<std::size_t>(copies));
  if (collate) {
    for (int c = 0; c < copies; ++c) out.insert(out.end(), pages.begin(), pages.end());
  } else {
    for (const PageEntry& e : pages)
      for (int c = 0; c < copies; ++c) out.push_back(e);
  }
  pages = std::move(out);
}

PageFileKeeper::~PageFileKeeper() { discard(); }

PageFileKeeper& PageFileKeeper::operator=(PageFileKeeper&& o) noexcept {
  if (this != &o) {
    discard();
    files_ = std::move(o.files_);
    index_ = std::move(o.index_);
    o.files_.clear();
    o.index_.clear();
  }
  return *this;
}

void PageFileKeeper::keep(const std::string& file) {
  if (index_.insert(file).second) files_.push_back(file);
}

void PageFileKeeper::keep(const PageList& pages) {
  for (const PageEntry& e : pages) keep(e.file);
}

void PageFileKeeper::discard() {
  for (const std::string& f : files_) {
    std::error_code ec;
    std::filesystem::remove(f, ec);
  }
  files_.clear();
  index_.clear();
}

std::vector<std::string> PageFileKeeper::release() {
  std::vector<std::string> out = std::move(files_);
  files_.clear();
  index_.clear();
  return out;
}

}  // namespace report
