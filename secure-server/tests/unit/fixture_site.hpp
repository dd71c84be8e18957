// The fixture tree embedded in the test binaries, prepared once.
#pragma once
#include <stdexcept>
#include <string>

#include "header_policy.hpp"
#include "prepared_site.hpp"

namespace velkor {

inline const PreparedSite& fixtureSite() {
  static const PreparedSite* site = [] {
    std::string error;
    auto store = SiteStore::fromImage(embeddedSiteImage(), &error);
    if (!store) throw std::runtime_error(error);
    return new PreparedSite(std::move(*store), contentSecurityPolicy(deploymentCspOrigins()));
  }();
  return *site;
}

}  // namespace velkor
