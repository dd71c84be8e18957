/*
 * Reads the extension keys of the Windows registry into a map on the first lookup and answers
 * later lookups from memory. Each name and value is converted to UTF-8 and passed through
 * acceptRegisteredType, which decides whether and in what form it is kept.
 */
#include "platform/content_types_windows.hpp"

#include <windows.h>

#include <string>
#include <unordered_map>

namespace velkor::platform {
namespace {

using TypeMap = std::unordered_map<std::string, std::string>;

std::string narrow(const wchar_t* text, int length) {
  // The first call only measures the output, and the second fills a string of exactly that size.
  int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(n > 0 ? size_t(n) : 0, '\0');
  if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), n, nullptr, nullptr);
  return out;
}

// Every subkey of HKEY_CLASSES_ROOT that names an extension and carries a
// "Content Type" string.
TypeMap readRegisteredTypes() {
  TypeMap types;
  wchar_t name[256];
  for (DWORD index = 0;; ++index) {
    // Reset in each round, because the call overwrites it with the length of the name it found.
    DWORD nameLength = sizeof name / sizeof name[0];
    LONG status = RegEnumKeyExW(HKEY_CLASSES_ROOT, index, name, &nameLength, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_NO_MORE_ITEMS) break;
    if (status != ERROR_SUCCESS || nameLength < 2 || name[0] != L'.') continue;

    wchar_t value[256];
    DWORD valueBytes = sizeof value;
    if (RegGetValueW(HKEY_CLASSES_ROOT, name, L"Content Type", RRF_RT_REG_SZ, nullptr, value, &valueBytes) !=
        ERROR_SUCCESS)
      continue;
    // The byte count includes the terminator: "text/css" arrives as 18 bytes, or 9 characters, and
    // is trimmed to 8.
    int valueLength = int(valueBytes / sizeof(wchar_t));
    while (valueLength > 0 && value[valueLength - 1] == L'\0') --valueLength;

    if (auto entry = acceptRegisteredType(narrow(name, int(nameLength)), narrow(value, valueLength)))
      types.insert_or_assign(std::move(entry->extension), std::move(entry->contentType));
  }
  return types;
}

}  // namespace

std::string_view registeredContentType(std::string_view extension) {
  // The map is not changed after it is built, so the returned views stay valid.
  static const TypeMap types = readRegisteredTypes();
  auto it = types.find(detail::asciiLower(extension));
  return it == types.end() ? std::string_view{} : std::string_view(it->second);
}

}  // namespace velkor::platform
