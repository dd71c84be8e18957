/*
 * Guesses a content type from the first 512 bytes of a body by running tests in a fixed order,
 * where the first match wins. HTML tags and the XML marker are sought after leading white space,
 * while the signature tables and the MP4 test look at the untouched start. Data that fits none of
 * them is reported as binary or as UTF-8 text, depending on whether a binary control byte turns
 * up. The results are views of string literals and stay valid for the whole run.
 */
#include "mime_sniff.hpp"

#include <array>
#include <cstdint>

namespace velkor {
namespace {

constexpr size_t kSniffLength = 512;

bool isWhitespace(unsigned char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }

// Bytes that mark a resource as binary (WHATWG "binary data byte").
bool isBinaryByte(unsigned char c) {
  // Tab, line feed, form feed, carriage return and escape (0x1B) are left out because text may
  // contain them. Bytes from 0x80 up are not listed either, so UTF-8 text is not taken for binary.
  return c <= 0x08 || c == 0x0B || (c >= 0x0E && c <= 0x1A) || (c >= 0x1C && c <= 0x1F);
}

using namespace std::string_view_literals;

// An HTML tag: matched case-insensitively after leading white space and
// followed by a space or ">".
constexpr std::array kHtmlTags = {
    "<!DOCTYPE HTML"sv, "<HTML"sv, "<HEAD"sv,  "<SCRIPT"sv, "<IFRAME"sv, "<H1"sv,   "<DIV"sv, "<FONT"sv,
    "<TABLE"sv,         "<A"sv,    "<STYLE"sv, "<TITLE"sv,  "<B"sv,      "<BODY"sv, "<BR"sv,  "<P"sv,
    "<!--"sv,
};

bool matchesHtmlTag(std::string_view data, std::string_view tag) {
  // The extra byte is the terminator tested at the end. It keeps "<B" from matching "<BODY>",
  // where "O" follows the tag text.
  if (data.size() < tag.size() + 1) return false;
  for (size_t i = 0; i < tag.size(); ++i) {
    unsigned char d = static_cast<unsigned char>(data[i]);
    unsigned char t = static_cast<unsigned char>(tag[i]);
    // Clearing bit 0x20 turns "a" (0x61) into "A" (0x41). It is limited to letters in the tag,
    // since "!" (0x21) would otherwise become 0x01 and never match.
    if (t >= 'A' && t <= 'Z') d &= 0xDF;  // upper-case the data byte
    if (d != t) return false;
  }
  char end = data[tag.size()];
  return end == ' ' || end == '>';
}

// One row of a signature table. A mask that is not empty must be as long as its pattern, because
// both are indexed by the pattern's length. Patterns with zero bytes need the sv suffix or an
// explicit length, as a plain literal would end at the first zero.
struct MaskedSignature {
  std::string_view mask;
  std::string_view pattern;
  std::string_view type;
};

bool matchesMasked(std::string_view data, const MaskedSignature& sig) {
  if (data.size() < sig.pattern.size()) return false;
  for (size_t i = 0; i < sig.pattern.size(); ++i) {
    // A zero mask byte accepts anything: in the WebP row, bytes 4 to 7 are masked to 0 and so
    // equal the pattern's zeros whatever the data holds.
    if ((static_cast<unsigned char>(data[i]) & static_cast<unsigned char>(sig.mask[i])) !=
        static_cast<unsigned char>(sig.pattern[i]))
      return false;
  }
  return true;
}

// Signatures matched at the very start of the data, in order of precedence.
// An empty mask means "match the pattern exactly".
const std::array kSignatures = std::to_array<MaskedSignature>({
    {"", "%PDF-", "application/pdf"},
    {"", "%!PS-Adobe-", "application/postscript"},
    {"\xFF\xFF\x00\x00"sv, "\xFE\xFF\x00\x00"sv, "text/plain; charset=utf-16be"},
    {"\xFF\xFF\x00\x00"sv, "\xFF\xFE\x00\x00"sv, "text/plain; charset=utf-16le"},
    {"\xFF\xFF\xFF\x00"sv, "\xEF\xBB\xBF\x00"sv, "text/plain; charset=utf-8"},
    {"", "\x00\x00\x01\x00"sv, "image/x-icon"},
    {"", "\x00\x00\x02\x00"sv, "image/x-icon"},
    {"", "BM", "image/bmp"},
    {"", "GIF87a", "image/gif"},
    {"", "GIF89a", "image/gif"},
    {"\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF"sv, "RIFF\x00\x00\x00\x00WEBPVP"sv, "image/webp"},
    {"", "\x89PNG\x0D\x0A\x1A\x0A", "image/png"},
    {"", "\xFF\xD8\xFF", "image/jpeg"},
    {"\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF"sv,
     "FORM\x00\x00\x00\x00"
     "AIFF"sv,
     "audio/aiff"},
    {"", "ID3", "audio/mpeg"},
    {"", "OggS\x00"sv, "application/ogg"},
    {"", "MThd\x00\x00\x00\x06"sv, "audio/midi"},
    {"\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF"sv,
     "RIFF\x00\x00\x00\x00"
     "AVI "sv,
     "video/avi"},
    {"\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF"sv,
     "RIFF\x00\x00\x00\x00"
     "WAVE"sv,
     "audio/wave"},
});

// Signatures checked after the MP4 test.
const std::array kLateSignatures = std::to_array<MaskedSignature>({
    {"", "\x1A\x45\xDF\xA3", "video/webm"},
    // Embedded OpenType: 34 bytes of anything, then "LP".
    {std::string_view("\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                      "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xFF",
                      36),
     std::string_view("\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                      "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00LP",
                      36),
     "application/vnd.ms-fontobject"},
    {"", "\x00\x01\x00\x00"sv, "font/ttf"},
    {"", "OTTO", "font/otf"},
    {"", "ttcf", "font/collection"},
    {"", "wOFF", "font/woff"},
    {"", "wOF2", "font/woff2"},
    {"", "\x1F\x8B\x08", "application/x-gzip"},
    {"", "PK\x03\x04", "application/zip"},
    {"", "Rar!\x1A\x07\x00"sv, "application/x-rar-compressed"},
    {"", "Rar!\x1A\x07\x01\x00"sv, "application/x-rar-compressed"},
    {"",
     "\x00"
     "asm"sv,
     "application/wasm"},
});

bool matches(std::string_view data, const MaskedSignature& sig) {
  // substr stops at the end of the data, so a body shorter than the pattern compares unequal
  // instead of being read past its end.
  if (sig.mask.empty()) return data.substr(0, sig.pattern.size()) == sig.pattern;
  return matchesMasked(data, sig);
}

uint32_t bigEndian32(std::string_view d) {
  // Going through uint8_t keeps bytes of 0x80 and above from being sign-extended. The bytes 00 00
  // 00 18 give 24; the caller must supply at least four.
  return uint32_t(uint8_t(d[0])) << 24 | uint32_t(uint8_t(d[1])) << 16 | uint32_t(uint8_t(d[2])) << 8 |
         uint32_t(uint8_t(d[3]));
}

// An ISO base media file whose brands include "mp4".
bool isMp4(std::string_view data) {
  if (data.size() < 12) return false;
  uint32_t boxSize = bigEndian32(data);
  // The whole box has to lie within the data, which the caller has cut to 512 bytes, so a larger
  // box is not recognised. The multiple of four lets the loop below end exactly at the box's end.
  if (boxSize < 12 || data.size() < boxSize || boxSize % 4 != 0) return false;
  if (data.substr(4, 4) != "ftyp") return false;
  for (uint32_t at = 8; at < boxSize; at += 4) {
    if (at == 12) continue;  // the minor version, not a brand
    // Three of a brand's four characters are compared, so "mp41" and "mp42" both match. A box of
    // 24 bytes has its brands read at 8, 16 and 20.
    if (data.substr(at, 3) == "mp4") return true;
  }
  return false;
}

}  // namespace

std::string_view sniffContentType(std::string_view data) {
  data = data.substr(0, kSniffLength);
  size_t firstNonWs = 0;
  while (firstNonWs < data.size() && isWhitespace(static_cast<unsigned char>(data[firstNonWs]))) ++firstNonWs;
  std::string_view trimmed = data.substr(firstNonWs);

  for (std::string_view tag : kHtmlTags)
    if (matchesHtmlTag(trimmed, tag)) return "text/html; charset=utf-8";
  if (trimmed.substr(0, 5) == "<?xml") return "text/xml; charset=utf-8";
  for (const auto& sig : kSignatures)
    if (matches(data, sig)) return sig.type;
  if (isMp4(data)) return "video/mp4";
  for (const auto& sig : kLateSignatures)
    if (matches(data, sig)) return sig.type;
  // Skipping the leading white space changes nothing here, since none of it counts as binary. An
  // empty body falls through to plain text.
  for (char c : trimmed)
    if (isBinaryByte(static_cast<unsigned char>(c))) return "application/octet-stream";
  return "text/plain; charset=utf-8";
}

}  // namespace velkor
