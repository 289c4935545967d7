// The natural size of a picture file, read from its header (PNG, GIF, JPEG, BMP), so an image control
// can be fitted into its frame keeping its proportions, and a file that is not a picture is told apart.
#pragma once

#include <string_view>

namespace suite {

struct ImageSize {
  long width = 0, height = 0;
  bool ok() const { return width > 0 && height > 0; }
};

// The size in pixels; not ok() when the file is missing, unreadable or not a picture of those kinds.
ImageSize ImageNaturalSize(std::string_view path);

// Fits a picture of natural size into at most maxWidth x maxHeight keeping its proportions (first by
// height, then by width), never enlarging it.
ImageSize FitImage(ImageSize natural, long maxWidth, long maxHeight);

}  // namespace suite
