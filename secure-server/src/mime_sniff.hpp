// Content sniffing for files whose extension has no table type, following the
// WHATWG MIME Sniffing Standard as browsers apply it to the first 512 bytes.
#pragma once
#include <string_view>

namespace velkor {

/// The sniffed type of a body; "application/octet-stream" when nothing matches.
std::string_view sniffContentType(std::string_view data);

}  // namespace velkor
