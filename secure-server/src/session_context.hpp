// What every connection needs: the prepared site, the registry used for
// shutdown, and the time-outs.
#pragma once
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <optional>
#include <string_view>

#include "connection_registry.hpp"
#include "image_file.hpp"
#include "prepared_site.hpp"
#include "timeouts.hpp"

namespace velkor {

using TlsStream = boost::beast::ssl_stream<boost::beast::tcp_stream>;

struct SessionContext {
  const PreparedSite& site;
  ConnectionRegistry& registry;
  Timeouts timeouts;
  /// Set where large plain-HTTP bodies can be sent with sendfile(2).
  std::optional<ImageFile> imageFile;
  std::string_view image;
};

}  // namespace velkor
