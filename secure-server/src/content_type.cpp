/*
 * Maps a file extension to a Content-Type by bisecting a constant table that is checked at compile
 * time. A request tries the spelling it was given first and a lower-cased copy second; on Windows
 * the system's registered type is asked before either. An empty result means that no type was
 * found, and the caller has to decide what to do then.
 */
#include "content_type.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#if defined(_WIN32)
#include "platform/content_types_windows.hpp"
#endif

namespace velkor {
namespace {

using Entry = std::pair<std::string_view, std::string_view>;

// Sorted by extension for bisection. Fonts and Markdown are deliberately
// absent: their type comes from the bytes (font/woff2, text/plain).
constexpr std::array kTable = std::to_array<Entry>({
    {".7z", "application/x-7z-compressed"},
    {".aac", "audio/aac"},
    {".apng", "image/apng"},
    {".avi", "video/x-msvideo"},
    {".avif", "image/avif"},
    {".bin", "application/octet-stream"},
    {".bmp", "image/bmp"},
    {".bz2", "application/x-bzip2"},
    {".cjs", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".csv", "text/csv; charset=utf-8"},
    {".doc", "application/msword"},
    {".docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {".epub", "application/epub+zip"},
    {".flac", "audio/flac"},
    {".gif", "image/gif"},
    {".gz", "application/gzip"},
    {".heic", "image/heic"},
    {".htm", "text/html; charset=utf-8"},
    {".html", "text/html; charset=utf-8"},
    {".ico", "image/vnd.microsoft.icon"},
    {".ics", "text/calendar; charset=utf-8"},
    {".jpeg", "image/jpeg"},
    {".jpg", "image/jpeg"},
    {".js", "text/javascript; charset=utf-8"},
    {".json", "application/json"},
    {".jsonld", "application/ld+json"},
    {".m4a", "audio/mp4"},
    {".map", "application/json"},
    {".mid", "audio/midi"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".mov", "video/quicktime"},
    {".mp3", "audio/mpeg"},
    {".mp4", "video/mp4"},
    {".mpeg", "video/mpeg"},
    {".oga", "audio/ogg"},
    {".ogg", "audio/ogg"},
    {".ogv", "video/ogg"},
    {".opus", "audio/opus"},
    {".pdf", "application/pdf"},
    {".png", "image/png"},
    {".rar", "application/vnd.rar"},
    {".rss", "application/rss+xml"},
    {".rtf", "application/rtf"},
    {".sh", "application/x-sh"},
    {".svg", "image/svg+xml"},
    {".tar", "application/x-tar"},
    {".tif", "image/tiff"},
    {".tiff", "image/tiff"},
    {".ts", "video/mp2t"},
    {".txt", "text/plain; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".wav", "audio/wav"},
    {".weba", "audio/webm"},
    {".webm", "video/webm"},
    {".webmanifest", "application/manifest+json"},
    {".webp", "image/webp"},
    {".xhtml", "application/xhtml+xml"},
    {".xls", "application/vnd.ms-excel"},
    {".xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    {".xml", "text/xml; charset=utf-8"},
    {".yaml", "application/yaml"},
    {".yml", "application/yaml"},
    {".zip", "application/zip"},
});
// Adding or removing an entry means changing this number too.
static_assert(kTable.size() == 64);
// Bisection gives wrong answers on an unsorted table, so a misplaced entry stops the build. The
// order is by byte value, which puts ".7z" before ".aac". Equal neighbours would pass, and lookup
// would then find only the first.
static_assert(std::is_sorted(kTable.begin(), kTable.end(),
                             [](const Entry& a, const Entry& b) { return a.first < b.first; }));

// The key needs its dot: "js" sorts after every entry and finds nothing.
std::string_view lookup(std::string_view ext) {
  auto it = std::lower_bound(kTable.begin(), kTable.end(), ext,
                             [](const Entry& e, std::string_view key) { return e.first < key; });
  // lower_bound gives the first entry not less than the key, which may be another extension:
  // ".jsx" lands on ".m4a", and ".zzz" on the end. The equality test turns both into an empty
  // result.
  return it != kTable.end() && it->first == ext ? it->second : std::string_view{};
}

}  // namespace

std::string_view contentTypeForExtension(std::string_view extension) {
#if defined(_WIN32)
  // The types Windows registers for extensions win over the table.
  if (std::string_view type = platform::registeredContentType(extension); !type.empty()) return type;
#endif
  // Names already in lower case finish here, without the copy made below.
  if (std::string_view type = lookup(extension); !type.empty()) return type;
  std::string lower(extension);
  // Only ASCII letters change, whatever the locale: ".JPG" becomes ".jpg", and other bytes stay as
  // they are.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : char(c); });
  // The returned view points at the table's literals, not at the local copy, so it stays valid
  // after the return.
  return lookup(lower);
}

}  // namespace velkor
