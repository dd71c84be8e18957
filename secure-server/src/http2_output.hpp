// The bytes one HTTP/2 write hands to TLS, in order: copies of what nghttp2
// serialised (frame headers, HEADERS, control frames) and references to body
// bytes that outlive the write (the site image). Filled per batch, then
// cleared once the write completes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

class Http2Output {
 public:
  void clear() {
    copied_.clear();
    pieces_.clear();
    size_ = 0;
  }

  /// Copied now: the source may change once the call returns.
  void appendCopy(const void* data, size_t size) {
    if (size == 0) return;
    if (!pieces_.empty() && pieces_.back().copied) {
      pieces_.back().size += size;
    } else {
      pieces_.push_back({nullptr, copied_.size(), size, true});
    }
    copied_.append(static_cast<const char*>(data), size);
    size_ += size;
  }

  /// Referenced: the bytes must stay valid until clear().
  void appendReference(const void* data, size_t size) {
    if (size == 0) return;
    pieces_.push_back({static_cast<const char*>(data), 0, size, false});
    size_ += size;
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  /// The pieces in order (valid until the next append or clear).
  template <class Visit>
  void forEach(Visit&& visit) const {
    for (const Piece& p : pieces_) visit(std::string_view(p.copied ? copied_.data() + p.offset : p.data, p.size));
  }

  size_t pieceCount() const { return pieces_.size(); }

 private:
  struct Piece {
    const char* data;  // referenced bytes, or nullptr for copied_[offset, offset + size)
    size_t offset;
    size_t size;
    bool copied;
  };
  std::string copied_;
  std::vector<Piece> pieces_;
  size_t size_ = 0;
};

}  // namespace velkor
