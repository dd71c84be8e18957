#include "request_framing.hpp"

#include <algorithm>

namespace velkor {
namespace {

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

bool isSubDelim(char c) { return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos; }

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool isDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isRegName(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '%') {
      if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])) return false;
      i += 2;
    } else if (!isUnreserved(c) && !isSubDelim(c)) {
      return false;
    }
  }
  return true;
}

// IPv6 or IPvFuture inside brackets; the characters are checked, not the
// address grammar, which is enough to keep separators and white space out.
bool isIpLiteralBody(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return isUnreserved(c) || isSubDelim(c) || c == ':'; });
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
         });
}

// The codings of all Transfer-Encoding lines in order, empty list elements
// dropped (RFC 9110 §5.6.1).
std::vector<std::string_view> codings(const std::vector<std::string_view>& values) {
  std::vector<std::string_view> out;
  for (std::string_view value : values) {
    while (true) {
      size_t comma = value.find(',');
      std::string_view item = trim(value.substr(0, comma));
      if (!item.empty()) out.push_back(item);
      if (comma == std::string_view::npos) break;
      value.remove_prefix(comma + 1);
    }
  }
  return out;
}

}  // namespace

bool isValidHostValue(std::string_view value) {
  if (value.empty()) return true;
  std::string_view host = value;
  if (host.front() == '[') {
    size_t close = host.find(']');
    if (close == std::string_view::npos || !isIpLiteralBody(host.substr(1, close - 1))) return false;
    std::string_view rest = host.substr(close + 1);
    return rest.empty() || (rest.front() == ':' && isDigits(rest.substr(1)));
  }
  size_t colon = host.rfind(':');
  if (colon != std::string_view::npos) {
    if (!isDigits(host.substr(colon + 1))) return false;
    host = host.substr(0, colon);
  }
  return isRegName(host);
}

int framingRejection(const RequestFraming& head) {
  if (head.hostValues.size() > 1) return 400;
  if (head.hostValues.empty() && head.version >= 11) return 400;
  if (!head.hostValues.empty() && !isValidHostValue(head.hostValues.front())) return 400;
  if (head.transferEncodingValues.empty()) return 0;
  // A 1.0 peer cannot mean chunked; with both lengths the framing is in
  // doubt. Either way the body's end is unknown.
  if (head.version < 11 || head.hasContentLength) return 400;
  std::vector<std::string_view> list = codings(head.transferEncodingValues);
  if (list.empty() || !equalsIgnoringCase(list.back(), "chunked")) return 400;
  // Chunked is the only coding understood; anything before it is not.
  if (list.size() > 1) return 501;
  return 0;
}

}  // namespace velkor
