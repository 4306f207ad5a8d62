// The arena allocator behind trees and RTL.  An obstack hands out memory in
// large chunks; objects are built at the end of the current chunk (grown byte
// by byte if needed, then finished) and are released only in bulk, by freeing
// back to an earlier object: that object and everything allocated after it
// go, including whole chunks obtained later.
//
// A mark is an empty object finished at the current end of an obstack
// (obstack_alloc(h, 0) or obstack_finish on an empty growing object); freeing
// back to it releases exactly what was allocated after it was taken.
//
// In a debug build (NDEBUG not defined) released memory is overwritten with
// obstack_poison_byte so that a dangling pointer shows at once; under
// AddressSanitizer the unused and released parts of every chunk are also
// marked unaddressable.
#pragma once

#include <cstddef>
#include <cstdio>

struct obstack_chunk {
  obstack_chunk *prev; // the chunk obtained before this one
  char *limit;         // one past the last usable byte
  // Where contents lies in the order of allocation: the bytes of the older
  // chunks come before it, so an object's offset from here orders it
  // against every other live object of the obstack.
  size_t position;
  alignas(std::max_align_t) char contents[1];
};

struct obstack {
  obstack_chunk *chunk; // the current (newest) chunk, null before begin
  char *object_base;    // start of the object being built
  char *next_free;      // where the next byte of the object goes
  char *chunk_limit;    // end of the current chunk
  size_t chunk_size;    // preferred size of a new chunk, header included
  size_t alignment_mask;
  void *(*chunkfun)(size_t);
  void (*freefun)(void *);
  // The live chunks by address, so that obstack_chunk_of does not walk the
  // chain (made when the obstack is begun).
  struct obstack_chunk_index *index;
  size_t chunk_bytes; // the sizes of the live chunks, headers included
  // Objects kept apart in whole cache lines (obstack-line.h), made when
  // the first is allocated.
  struct obstack_line_region *lines;
};

constexpr unsigned char obstack_poison_byte = 0xa5;
constexpr size_t obstack_default_chunk_size = 4064;
constexpr size_t obstack_default_alignment = alignof(std::max_align_t);

// Begins an obstack.  A chunk size of 0 means the default; the alignment must
// be a power of two (0 means the default).  The first chunk is obtained at
// once.  chunkfun must not return null (it is expected to end the program on
// exhaustion).
void obstack_specify_allocation(obstack *h, size_t chunk_size, size_t alignment,
                                void *(*chunkfun)(size_t), void (*freefun)(void *));
// Begins an obstack with the C library's malloc and free.
void obstack_begin(obstack *h, size_t chunk_size);

// Growing the current object.
void obstack_blank(obstack *h, size_t size);
void obstack_grow(obstack *h, const void *data, size_t size);
void obstack_grow0(obstack *h, const void *data, size_t size);
void obstack_1grow(obstack *h, char c);
// Shrinks the current object by size bytes (at most its size).
void obstack_shrink(obstack *h, size_t size);

// Finishes the current object and returns its address; the next object starts
// at the next aligned address.
void *obstack_finish(obstack *h);

// Shorthands: a new finished object of size bytes (uninitialised), or a copy.
void *obstack_alloc(obstack *h, size_t size);
void *obstack_copy(obstack *h, const void *data, size_t size);
void *obstack_copy0(obstack *h, const void *data, size_t size);

// Frees back to obj, an object (or mark) of this obstack: obj and everything
// allocated after it are released, and a growing object is abandoned.  A null
// obj releases every chunk; the obstack must then be begun again before use.
// An address that lies in no chunk of the obstack is a caller error (abort).
void obstack_free(obstack *h, void *obj);

// Queries.
inline void *obstack_base(const obstack *h) {
  return h->object_base;
}
inline void *obstack_next_free(const obstack *h) {
  return h->next_free;
}
inline size_t obstack_object_size(const obstack *h) {
  return static_cast<size_t>(h->next_free - h->object_base);
}
inline size_t obstack_room(const obstack *h) {
  return static_cast<size_t>(h->chunk_limit - h->next_free);
}
inline size_t obstack_alignment_mask(const obstack *h) {
  return h->alignment_mask;
}

// The chunk of h whose range [contents, limit] holds p (its end included, as
// a mark finished at the very end of a chunk belongs to it), or null.
obstack_chunk *obstack_chunk_of(const obstack *h, const void *p);
// Whether p lies in some chunk of h or of its line region.
bool obstack_contains(const obstack *h, const void *p);
