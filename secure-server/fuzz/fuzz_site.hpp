// The fixture site the fuzz targets answer from, prepared once.
#pragma once
#include <cstdlib>
#include <string>

#include "header_policy.hpp"
#include "prepared_site.hpp"

inline const velkor::PreparedSite& fuzzSite() {
  static const velkor::PreparedSite* s = [] {
    std::string error;
    auto store = velkor::SiteStore::fromImage(velkor::embeddedSiteImage(), &error);
    if (!store) std::abort();
    return new velkor::PreparedSite(std::move(*store), velkor::contentSecurityPolicy(velkor::deploymentCspOrigins()));
  }();
  return *s;
}
