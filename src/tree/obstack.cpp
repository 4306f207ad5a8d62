// The arena allocator behind trees and RTL (see obstack.h).

#include "internal-error.h"
#include "tree/obstack.h"
#include "tree/obstack-line.h"

#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ZOL_OBSTACK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOL_OBSTACK_ASAN 1
#endif
#endif

#ifdef ZOL_OBSTACK_ASAN
#include <sanitizer/asan_interface.h>
#endif

struct obstack_chunk_index {
  std::map<uintptr_t, obstack_chunk *> by_start; // keyed by the chunk's contents
};

// The second arena of an obstack (obstack-line.h).  It is cut into blocks;
// each block records where it began in the obstack's own order of
// allocation (a byte taken from the obstack when the block is opened), so a
// free of the obstack back to an earlier object also frees the blocks opened
// after that object.
struct obstack_line_region {
  struct block {
    size_t position;  // of the obstack byte taken when the block was opened
    void *arena_mark; // the arena's end when it was opened
  };
  obstack arena{};
  std::vector<block> blocks;
  size_t block_bytes = 0; // taken from the arena since the last block began
};

namespace {

constexpr size_t chunk_header_size = offsetof(obstack_chunk, contents);
constexpr size_t max_grown_chunk_size = size_t{2} << 20;
constexpr size_t line_size = 64;
constexpr size_t line_block_size = size_t{64} << 10;

// Memory that no object owns: poisoned in a debug build, unaddressable under
// AddressSanitizer.
void release_bytes([[maybe_unused]] char *p, size_t n) {
  if (n == 0)
    return;
#ifdef ZOL_OBSTACK_ASAN
  ASAN_UNPOISON_MEMORY_REGION(p, n);
#endif
#ifndef NDEBUG
  memset(p, obstack_poison_byte, n);
#endif
#ifdef ZOL_OBSTACK_ASAN
  ASAN_POISON_MEMORY_REGION(p, n);
#endif
}

// Memory about to belong to an object.
void claim_bytes([[maybe_unused]] char *p, [[maybe_unused]] size_t n) {
#ifdef ZOL_OBSTACK_ASAN
  if (n != 0)
    ASAN_UNPOISON_MEMORY_REGION(p, n);
#endif
}

char *align_up(const obstack *h, char *p) {
  uintptr_t v = reinterpret_cast<uintptr_t>(p);
  v = (v + h->alignment_mask) & ~static_cast<uintptr_t>(h->alignment_mask);
  return reinterpret_cast<char *>(v);
}

obstack_chunk *new_chunk(obstack *h, size_t size) {
  auto *c = static_cast<obstack_chunk *>(h->chunkfun(size));
  if (c == nullptr)
    internal_error("new_chunk: c is null");
  c->limit = reinterpret_cast<char *>(c) + size;
  h->chunk_bytes += size;
  h->index->by_start[reinterpret_cast<uintptr_t>(c->contents)] = c;
  release_bytes(c->contents, static_cast<size_t>(c->limit - c->contents));
  return c;
}

void free_chunk(obstack *h, obstack_chunk *c) {
  h->index->by_start.erase(reinterpret_cast<uintptr_t>(c->contents));
  char *start = reinterpret_cast<char *>(c);
  size_t size = static_cast<size_t>(c->limit - start);
  h->chunk_bytes -= size;
#ifdef ZOL_OBSTACK_ASAN
  ASAN_UNPOISON_MEMORY_REGION(start, size);
#endif
#ifndef NDEBUG
  memset(start, obstack_poison_byte, size);
#else
  (void)size;
#endif
  h->freefun(c);
}

// Where p, in chunk c, lies in the obstack's order of allocation.
size_t position_in(const obstack_chunk *c, const char *p) {
  return c->position + static_cast<size_t>(p - c->contents);
}

// Makes room for `more` further bytes of the current object, moving the
// object into a new chunk when the current one is too small.  The old chunk is
// kept: earlier finished objects (and marks) live there.
void ensure_room(obstack *h, size_t more) {
  if (static_cast<size_t>(h->chunk_limit - h->next_free) >= more)
    return;
  size_t obj_size = obstack_object_size(h);
  size_t want = chunk_header_size + obj_size + more + obj_size / 8 + 100 + h->alignment_mask;
  // A new chunk grows with the obstack, so that a big arena is made of a few
  // big blocks: objects allocated one after the other then lie close together,
  // whatever else the program has allocated meanwhile.
  size_t grown = std::min(h->chunk_bytes / 4, max_grown_chunk_size);
  want = std::max({want, h->chunk_size, grown});
  obstack_chunk *c = new_chunk(h, want);
  c->position = position_in(h->chunk, h->chunk->limit);
  c->prev = h->chunk;
  char *base = align_up(h, c->contents);
  claim_bytes(base, obj_size);
  if (obj_size != 0)
    memcpy(base, h->object_base, obj_size);
  release_bytes(h->object_base, obj_size);
  h->chunk = c;
  h->chunk_limit = c->limit;
  h->object_base = base;
  h->next_free = base + obj_size;
}

// Frees the blocks of the line region opened at or after position.
void free_lines_after(obstack_line_region *r, size_t position) {
  size_t keep = r->blocks.size();
  while (keep > 0 && r->blocks[keep - 1].position >= position)
    keep--;
  if (keep == r->blocks.size())
    return;
  obstack_free(&r->arena, r->blocks[keep].arena_mark);
  r->blocks.resize(keep);
  // What follows belongs to a block of its own.
  r->block_bytes = line_block_size;
}

} // namespace

void obstack_specify_allocation(obstack *h, size_t chunk_size, size_t alignment,
                                void *(*chunkfun)(size_t), void (*freefun)(void *)) {
  if (chunk_size == 0)
    chunk_size = obstack_default_chunk_size;
  if (alignment == 0)
    alignment = obstack_default_alignment;
  if ((alignment & (alignment - 1)) != 0)
    internal_error("obstack_specify_allocation: alignment is not a power of 2");
  if (chunk_size < chunk_header_size + alignment)
    chunk_size = chunk_header_size + alignment;
  h->chunk_size = chunk_size;
  h->alignment_mask = alignment - 1;
  h->chunkfun = chunkfun;
  h->freefun = freefun;
  // An obstack begun again without being freed keeps its old chunks, which
  // are no longer its own.
  h->index = new obstack_chunk_index;
  h->chunk_bytes = 0;
  h->lines = nullptr;
  obstack_chunk *c = new_chunk(h, chunk_size);
  c->position = 0;
  c->prev = nullptr;
  h->chunk = c;
  h->chunk_limit = c->limit;
  h->object_base = h->next_free = align_up(h, c->contents);
}

void obstack_begin(obstack *h, size_t chunk_size) {
  obstack_specify_allocation(h, chunk_size, 0, malloc, free);
}

void obstack_blank(obstack *h, size_t size) {
  ensure_room(h, size);
  claim_bytes(h->next_free, size);
  h->next_free += size;
}

void obstack_grow(obstack *h, const void *data, size_t size) {
  ensure_room(h, size);
  claim_bytes(h->next_free, size);
  if (size != 0)
    memcpy(h->next_free, data, size);
  h->next_free += size;
}

void obstack_grow0(obstack *h, const void *data, size_t size) {
  ensure_room(h, size + 1);
  claim_bytes(h->next_free, size + 1);
  if (size != 0)
    memcpy(h->next_free, data, size);
  h->next_free[size] = 0;
  h->next_free += size + 1;
}

void obstack_1grow(obstack *h, char c) {
  ensure_room(h, 1);
  claim_bytes(h->next_free, 1);
  *h->next_free++ = c;
}

void obstack_shrink(obstack *h, size_t size) {
  if (size > obstack_object_size(h))
    internal_error("obstack_shrink: unexpected size > obstack_object_size(h)");
  h->next_free -= size;
  release_bytes(h->next_free, size);
}

void *obstack_finish(obstack *h) {
  char *value = h->object_base;
  char *next = align_up(h, h->next_free);
  if (next > h->chunk_limit)
    next = h->chunk_limit;
  h->next_free = h->object_base = next;
  return value;
}

void *obstack_alloc(obstack *h, size_t size) {
  obstack_blank(h, size);
  return obstack_finish(h);
}

void *obstack_alloc_within_line(obstack *h, size_t size, size_t line) {
  if ((line & (line - 1)) != 0)
    internal_error("obstack_alloc_within_line: the line is not a power of 2");
  if (obstack_object_size(h) != 0 || line <= h->alignment_mask)
    return obstack_alloc(h, size);
  size_t head = size < line ? size : line;
  // Where the object would go, which may be a new chunk.
  ensure_room(h, size);
  uintptr_t at = reinterpret_cast<uintptr_t>(h->next_free);
  if ((at & (line - 1)) + head > line) {
    // Room for the skip and the object; a new chunk starts aligned only to
    // the obstack's alignment, so the skip is taken after ensure_room.
    ensure_room(h, size + line - 1);
    at = reinterpret_cast<uintptr_t>(h->next_free);
    if ((at & (line - 1)) + head > line) {
      char *start = reinterpret_cast<char *>((at + line - 1) & ~static_cast<uintptr_t>(line - 1));
      h->object_base = h->next_free = start;
    }
  }
  return obstack_alloc(h, size);
}

void *obstack_alloc_lines(obstack *h, size_t size) {
  if (obstack_object_size(h) != 0)
    return obstack_alloc_within_line(h, size, line_size);
  obstack_line_region *r = h->lines;
  if (r == nullptr) {
    r = h->lines = new obstack_line_region;
    obstack_specify_allocation(&r->arena, 0, 0, h->chunkfun, h->freefun);
  }
  if (r->blocks.empty() || r->block_bytes >= line_block_size) {
    char *opened = static_cast<char *>(obstack_alloc(h, 1));
    r->blocks.push_back({position_in(h->chunk, opened), obstack_alloc(&r->arena, 0)});
    r->block_bytes = 0;
  }
  r->block_bytes += size;
  return obstack_alloc_within_line(&r->arena, size, line_size);
}

void *obstack_copy(obstack *h, const void *data, size_t size) {
  obstack_grow(h, data, size);
  return obstack_finish(h);
}

void *obstack_copy0(obstack *h, const void *data, size_t size) {
  obstack_grow0(h, data, size);
  return obstack_finish(h);
}

void obstack_free(obstack *h, void *obj) {
  char *p = static_cast<char *>(obj);
  obstack_chunk *c = h->chunk;
  // Past next_free the current chunk is released already: freeing back
  // within it releases only what lay between p and next_free, so that a free
  // after a small allocation costs as little as the allocation did.
  char *released_from = c != nullptr ? h->next_free : nullptr;
  while (c != nullptr && !(p != nullptr && c->contents <= p && p <= c->limit)) {
    obstack_chunk *prev = c->prev;
    free_chunk(h, c);
    c = prev;
    released_from = c != nullptr ? c->limit : nullptr;
  }
  h->chunk = c;
  if (c == nullptr) {
    if (p != nullptr)
      internal_error("obstack_free: not an object of this obstack");
    if (h->lines != nullptr) {
      obstack_free(&h->lines->arena, nullptr);
      delete h->lines;
      h->lines = nullptr;
    }
    h->object_base = h->next_free = h->chunk_limit = nullptr;
    return;
  }
  if (h->lines != nullptr)
    free_lines_after(h->lines, position_in(c, p));
  if (released_from > p)
    release_bytes(p, static_cast<size_t>(released_from - p));
  h->chunk_limit = c->limit;
  h->object_base = h->next_free = p;
}

bool obstack_contains(const obstack *h, const void *p) {
  return obstack_chunk_of(h, p) != nullptr ||
         (h->lines != nullptr && obstack_chunk_of(&h->lines->arena, p) != nullptr);
}

obstack_chunk *obstack_chunk_of(const obstack *h, const void *p) {
  if (h->index == nullptr)
    return nullptr;
  const auto &chunks = h->index->by_start;
  auto it = chunks.upper_bound(reinterpret_cast<uintptr_t>(p));
  if (it == chunks.begin())
    return nullptr;
  obstack_chunk *c = std::prev(it)->second;
  const char *q = static_cast<const char *>(p);
  return c->contents <= q && q <= c->limit ? c : nullptr;
}
