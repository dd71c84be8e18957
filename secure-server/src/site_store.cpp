/*
 * Parses the packed site image into a sorted file index and a list of allowed top-level names,
 * then answers lookups by binary search. fromImage checks counts, bounds, names and order once, so
 * that later lookups need no checks of their own. Names and contents remain views into the image.
 */
#include "site_store.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

extern "C" const char velkor_site_image_begin[];
extern "C" const char velkor_site_image_end[];

namespace velkor {
namespace {

constexpr std::string_view kMagic = "VLKRSITE";
constexpr uint32_t kVersion = 1;
// The header holds the magic, then version, file count and top-level count of 4 bytes each from
// offset 8. A file record is name offset and length (4 bytes each), then content offset and length
// (8 each); a top-level record is a name offset and length.
constexpr size_t kHeaderSize = 24, kFileRecordSize = 24, kTopLevelRecordSize = 8;

// Does no bounds check; callers make sure that at + width fits. Bytes 2C 01 00 00 read as 300.
uint64_t readLe(std::string_view image, size_t at, size_t width) {
  uint64_t v = 0;
  for (size_t i = 0; i < width; ++i) v |= uint64_t(static_cast<unsigned char>(image[at + i])) << (8 * i);
  return v;
}

// The slice [offset, offset + length) of the image, or nullopt if it does not fit.
std::optional<std::string_view> slice(std::string_view image, uint64_t offset, uint64_t length) {
  // Subtracting instead of adding offset and length avoids wrap-around. For a 100-byte image,
  // offset 90 with length 20 fails because only 10 bytes remain.
  if (offset > image.size() || length > image.size() - offset) return std::nullopt;
  return image.substr(offset, length);
}

}  // namespace

bool isValidStorePath(std::string_view name) {
  if (name.empty()) return false;
  if (name == ".") return true;  // the root directory
  size_t start = 0;
  while (true) {
    size_t slash = name.find('/', start);
    std::string_view element = name.substr(start, slash - start);
    // An empty element covers a leading, doubled or trailing slash: "/a", "a//b" and "a/" all
    // fail.
    if (element.empty() || element == "." || element == "..") return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

std::optional<SiteStore> SiteStore::fromImage(std::string_view image, std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = std::string("malformed site image: ") + why;
    return std::nullopt;
  };
  if (image.size() < kHeaderSize || image.substr(0, 8) != kMagic) return fail("bad magic");
  if (readLe(image, 8, 4) != kVersion) return fail("unknown version");
  uint64_t fileCount = readLe(image, 12, 4), topCount = readLe(image, 16, 4);
  // Checked before reserve and the record reads. A 100-byte image has room for (100 - 24) / 24 = 3
  // file records; the next check relies on this one to keep its subtraction from going below zero.
  if ((image.size() - kHeaderSize) / kFileRecordSize < fileCount) return fail("truncated index");
  if ((image.size() - kHeaderSize - fileCount * kFileRecordSize) / kTopLevelRecordSize < topCount)
    return fail("truncated index");

  SiteStore store;
  store.files_.reserve(fileCount);
  for (uint64_t i = 0; i < fileCount; ++i) {
    size_t at = kHeaderSize + i * kFileRecordSize;
    auto name = slice(image, readLe(image, at, 4), readLe(image, at + 4, 4));
    auto content = slice(image, readLe(image, at + 8, 8), readLe(image, at + 16, 8));
    if (!name || !content) return fail("entry out of bounds");
    if (!isValidStorePath(*name) || *name == ".") return fail("invalid file name");
    // Strictly ascending order also rules out duplicates; readSiteFile's binary search depends on
    // it.
    if (!store.files_.empty() && store.files_.back().name >= *name) return fail("index not sorted");
    store.files_.push_back({*name, *content});
  }
  // The root is added here because the loop below refuses empty names.
  store.allowedTopLevel_.push_back("");
  for (uint64_t i = 0; i < topCount; ++i) {
    size_t at = kHeaderSize + fileCount * kFileRecordSize + i * kTopLevelRecordSize;
    auto name = slice(image, readLe(image, at, 4), readLe(image, at + 4, 4));
    if (!name || name->empty() || name->find('/') != std::string_view::npos) return fail("invalid top-level name");
    store.allowedTopLevel_.push_back(*name);
  }
  // Unlike the files, top-level names may come in any order in the image.
  std::sort(store.allowedTopLevel_.begin(), store.allowedTopLevel_.end());
  return store;
}

const SiteFile* SiteStore::readSiteFile(std::string_view name) const {
  auto it = std::lower_bound(files_.begin(), files_.end(), name,
                             [](const SiteFile& f, std::string_view key) { return f.name < key; });
  // lower_bound gives the first name not less than the key, so equality must still be tested.
  return it != files_.end() && it->name == name ? &*it : nullptr;
}

bool SiteStore::isAllowedTopLevel(std::string_view segment) const {
  return std::binary_search(allowedTopLevel_.begin(), allowedTopLevel_.end(), segment);
}

std::string_view embeddedSiteImage() {
  return std::string_view(velkor_site_image_begin,
                          static_cast<size_t>(velkor_site_image_end - velkor_site_image_begin));
}

}  // namespace velkor
