#include "image_file.hpp"

#if defined(__linux__)
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <cstring>
#include <vector>
#endif

namespace velkor {

#if defined(__linux__)
namespace {

struct Search {
  const char* address;
  std::int64_t fileOffset = -1;
};

// Finds the loaded segment of the main program that holds the address.
int findSegment(dl_phdr_info* info, size_t, void* data) {
  auto* search = static_cast<Search*>(data);
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD) continue;
    auto start = static_cast<std::uintptr_t>(info->dlpi_addr + ph.p_vaddr);
    auto at = reinterpret_cast<std::uintptr_t>(search->address);
    if (at >= start && at < start + ph.p_filesz) {
      search->fileOffset = static_cast<std::int64_t>(ph.p_offset + (at - start));
      return 1;
    }
  }
  return 0;  // the first object visited is the program itself; keep looking otherwise
}

// The file must hold exactly the mapped bytes where we will read them.
bool sameBytes(int fd, std::int64_t offset, std::string_view expected) {
  std::vector<char> buf(expected.size());
  return pread(fd, buf.data(), buf.size(), offset) == static_cast<ssize_t>(buf.size()) &&
         std::memcmp(buf.data(), expected.data(), buf.size()) == 0;
}

}  // namespace

std::optional<ImageFile> locateImageFile(std::string_view image) {
  if (image.empty()) return std::nullopt;
  Search search{image.data()};
  dl_iterate_phdr(&findSegment, &search);
  if (search.fileOffset < 0) return std::nullopt;
  int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  constexpr size_t kProbe = 4096;
  size_t probe = std::min(kProbe, image.size());
  if (!sameBytes(fd, search.fileOffset, image.substr(0, probe)) ||
      !sameBytes(fd, search.fileOffset + static_cast<std::int64_t>(image.size() - probe),
                 image.substr(image.size() - probe))) {
    close(fd);
    return std::nullopt;
  }
  return ImageFile{fd, search.fileOffset};
}
#else
std::optional<ImageFile> locateImageFile(std::string_view) { return std::nullopt; }
#endif

}  // namespace velkor
