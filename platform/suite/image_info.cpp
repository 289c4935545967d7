#include "platform/suite/image_info.h"

#include <fstream>
#include <string>
#include <vector>

#include "platform/rt/files.h"

namespace suite {
namespace {

unsigned imgBe16(const unsigned char* p) { return static_cast<unsigned>(p[0]) << 8 | p[1]; }
unsigned imgLe16(const unsigned char* p) { return static_cast<unsigned>(p[1]) << 8 | p[0]; }
unsigned long imgBe32(const unsigned char* p) {
  return static_cast<unsigned long>(p[0]) << 24 | static_cast<unsigned long>(p[1]) << 16 |
         static_cast<unsigned long>(p[2]) << 8 | p[3];
}
long imgLe32s(const unsigned char* p) {
  return static_cast<long>(static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                                     static_cast<std::uint32_t>(p[2]) << 16 |
                                                     static_cast<std::uint32_t>(p[3]) << 24));
}

}  // namespace

ImageSize ImageNaturalSize(std::string_view path) {
  ImageSize s;
  const std::string file = rt::nativePath(path);
  if (file.empty() || rt::isFolder(file)) return s;
  std::ifstream in(file, std::ios::binary);
  if (!in) return s;
  std::vector<unsigned char> b(64 * 1024);
  in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
  b.resize(static_cast<std::size_t>(in.gcount()));
  const std::size_t n = b.size();
  if (n >= 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
    s.width = static_cast<long>(imgBe32(&b[16]));
    s.height = static_cast<long>(imgBe32(&b[20]));
  } else if (n >= 10 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F') {
    s.width = imgLe16(&b[6]);
    s.height = imgLe16(&b[8]);
  } else if (n >= 26 && b[0] == 'B' && b[1] == 'M') {
    s.width = imgLe32s(&b[18]);
    long h = imgLe32s(&b[22]);
    s.height = h < 0 ? -h : h;
  } else if (n >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
    std::size_t i = 2;
    while (i + 9 < n) {
      if (b[i] != 0xFF) {
        ++i;
        continue;
      }
      const unsigned char m = b[i + 1];
      if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
        s.height = imgBe16(&b[i + 5]);
        s.width = imgBe16(&b[i + 7]);
        break;
      }
      i += 2 + imgBe16(&b[i + 2]);
    }
  }
  if (!s.ok()) s = {};
  return s;
}

ImageSize FitImage(ImageSize natural, long maxWidth, long maxHeight) {
  ImageSize s = natural;
  if (!s.ok()) return s;
  if (s.height > maxHeight) {
    s.width = s.width * maxHeight / s.height;
    s.height = maxHeight;
  }
  if (s.width > maxWidth) {
    s.height = s.height * maxWidth / s.width;
    s.width = maxWidth;
  }
  return s;
}

}  // namespace suite
