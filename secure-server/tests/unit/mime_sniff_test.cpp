/*
 * Runs byte samples through the sniffer and compares the full type string, charset included.
 * Binary signatures, markup and plain text share one table, and a second test fixes how far into
 * the data the sniffer looks.
 */
#include "mime_sniff.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velkor {
namespace {

using namespace std::string_literals;

TEST(SniffContentType, Signatures) {
  // Samples with zero bytes need the s suffix, since a plain literal would end at its first zero.
  // Split literals keep a following letter such as the f of ftyp out of the hex escape before it.
  const std::pair<std::string, const char*> cases[] = {
      {"wOF2\x00\x01\x00\x00"s + std::string(40, '\x07'), "font/woff2"},
      {"wOFF\x00\x01"s, "font/woff"},
      {"# Title\n\nSome *markdown* text.\n", "text/plain; charset=utf-8"},
      {"  \n<!doctype html><p>x", "text/html; charset=utf-8"},
      {"<HtMl>", "text/html; charset=utf-8"},
      {"<htmlx>", "text/plain; charset=utf-8"},  // the tag must end with space or '>'
      {"<?xml version=\"1.0\"?>", "text/xml; charset=utf-8"},
      {"\x89PNG\r\n\x1a\n....", "image/png"},
      {"GIF89a...", "image/gif"},
      {"\xFF\xD8\xFF\xE0", "image/jpeg"},
      {"RIFF\x10\x00\x00\x00WEBPVP8 "s, "image/webp"},
      {"\x00\x00\x01\x00\x01\x00"s, "image/x-icon"},
      {"%PDF-1.7", "application/pdf"},
      {"\xEF\xBB\xBFhello", "text/plain; charset=utf-8"},
      {"\xFE\xFFhi", "text/plain; charset=utf-16be"},
      {"\x00\x00\x00\x18"
       "ftypmp42\x00\x00\x00\x00"
       "isommp42"s,
       "video/mp4"},
      {"\x00"
       "asm\x01\x00\x00\x00"s,
       "application/wasm"},
      {"PK\x03\x04", "application/zip"},
      {"plain \x01 binary", "application/octet-stream"},
      {"", "text/plain; charset=utf-8"},
  };
  for (const auto& [data, want] : cases) EXPECT_EQ(sniffContentType(data), want) << data;
}

TEST(SniffContentType, LooksAtTheFirst512BytesOnly) {
  std::string text(512, 'a');
  EXPECT_EQ(sniffContentType(text + "\x01"), "text/plain; charset=utf-8");
  // Index 511 is the last of the 512 bytes examined, so the same control byte now changes the
  // result.
  text[511] = '\x01';
  EXPECT_EQ(sniffContentType(text), "application/octet-stream");
}

}  // namespace
}  // namespace velkor
