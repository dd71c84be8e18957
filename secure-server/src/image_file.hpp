// Where the linked-in site image lies in the executable file, so large bodies
// can go out with sendfile(2) straight from the page cache, as a static-file
// server would send them, instead of being copied through user space.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace velkor {

struct ImageFile {
  int fd = -1;                   ///< the executable, opened read-only
  std::int64_t imageOffset = 0;  ///< file offset of the image's first byte

  /// File offset of bytes that lie inside the image.
  std::int64_t offsetOf(const char* inImage, std::string_view image) const {
    return imageOffset + (inImage - image.data());
  }
};

/// Locates image inside the running executable; nullopt where that is not
/// possible (other systems, or the file's bytes do not match the mapping).
std::optional<ImageFile> locateImageFile(std::string_view image);

}  // namespace velkor
