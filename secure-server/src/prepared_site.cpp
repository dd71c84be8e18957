/*
 * Renders the response heads for the site's files once, at construction, so that a request only
 * has to look one up. files_ runs parallel to the store's list, and each entry points back at its
 * file there.
 */
#include "prepared_site.hpp"

#include "answer.hpp"
#include "content_type.hpp"
#include "mime_sniff.hpp"
#include "path_policy.hpp"
#include "response_headers.hpp"

namespace velkor {
namespace {

PreparedHead prepareHead(const PreparedFile& file, int status, std::string_view csp) {
  PreparedHead head;
  // The flag doubles as an array index: 0 holds the plain variant and 1 the TLS one.
  for (bool tls : {false, true}) {
    Answer answer;
    answer.status = status;
    answer.file = &file;
    answer.securityHeaders = true;
    HeaderList headers = answerHeaders(answer, csp, tls);
    head.http1[tls] = renderHttp1Head(status, headers);
    // Done after the HTTP/1 head is rendered, since HTTP/2 requires lower-case field names.
    for (Header& h : headers) h.name = lowerCaseHeaderName(h.name);
    head.fields[tls] = std::move(headers);
  }
  return head;
}

}  // namespace

std::string contentTypeForFile(const SiteFile& file) {
  std::string_view type = contentTypeForExtension(extensionOf(file.name));
  if (type.empty()) type = sniffContentType(file.content);
  return std::string(type);
}

PreparedSite::PreparedSite(SiteStore store, std::string csp) : store_(std::move(store)), csp_(std::move(csp)) {
  files_.reserve(store_.files().size());
  for (const SiteFile& f : store_.files()) {
    PreparedFile& p = files_.emplace_back();
    p.file = &f;
    p.contentType = contentTypeForFile(f);
    p.cacheControl = cacheControlFor(f.name);
    // Comes last because the answer refers to this entry, whose type and cache policy must be set
    // by then.
    p.ok = prepareHead(p, 200, csp_);
  }
  // file() needs files_ filled, so this follows the loop. Without a 404.html, notFound_ keeps its
  // default value.
  if (const PreparedFile* page = file("404.html")) notFound_ = prepareHead(*page, 404, csp_);
}

const PreparedFile* PreparedSite::file(std::string_view name) const {
  const SiteFile* f = store_.readSiteFile(name);
  // The file's position in the store's list is also its index in files_, so both must keep the
  // same order and length.
  return f ? &files_[static_cast<size_t>(f - store_.files().data())] : nullptr;
}

const PreparedHead& PreparedSite::headFor(const PreparedFile& file, int status) const {
  return status == 404 ? notFound_ : file.ok;
}

}  // namespace velkor
