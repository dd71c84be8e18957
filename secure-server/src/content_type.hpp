// The built-in extension -> Content-Type table.
#pragma once
#include <string_view>

namespace velkor {

/// The type for an extension including its dot (".js"), looked up exactly
/// and then in lower case; empty when the table has none.
std::string_view contentTypeForExtension(std::string_view extension);

}  // namespace velkor
