// The arena and the storage regimes built on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/services.h"
#include "tree/obstack.h"
#include "tree/obstack-line.h"
#include "tree/storage.h"

#if defined(__SANITIZE_ADDRESS__)
#define TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEST_UNDER_ASAN 1
#endif
#endif

namespace {

int count_chunks(const obstack *h) {
  int n = 0;
  for (obstack_chunk *c = h->chunk; c != nullptr; c = c->prev)
    n++;
  return n;
}

// ---- The arena -------------------------------------------------------------

struct ArenaTest : testing::Test {
  obstack h{};
  void SetUp() override { obstack_begin(&h, 256); }
  void TearDown() override { obstack_free(&h, nullptr); }
};

TEST_F(ArenaTest, AllocationsAreAlignedAndDistinct) {
  char *a = static_cast<char *>(obstack_alloc(&h, 3));
  char *b = static_cast<char *>(obstack_alloc(&h, 5));
  EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % obstack_default_alignment, 0u);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % obstack_default_alignment, 0u);
  EXPECT_GE(b, a + 3);
  EXPECT_EQ(obstack_object_size(&h), 0u);
}

// Objects of each size, allocated one after another from every aligned
// offset in a line and across many chunks, keep their head in one line, do
// not overlap, and stay usable; what does not fit a line starts one.
TEST_F(ArenaTest, WithinLineKeepsEachHeadInOneLine) {
  constexpr size_t line = 64;
  const size_t sizes[] = {8, 16, 24, 32, 40, 48, 56, 64, 72, 100, 200};
  for (size_t lead = 0; lead < line; lead += obstack_default_alignment) {
    for (size_t size : sizes) {
      char *mark = static_cast<char *>(obstack_alloc(&h, 0));
      char *prev_end = nullptr;
      for (int i = 0; i < 40; i++) {
        obstack_alloc(&h, lead);
        char *p = static_cast<char *>(obstack_alloc_within_line(&h, size, line));
        uintptr_t at = reinterpret_cast<uintptr_t>(p);
        size_t head = size < line ? size : line;
        EXPECT_LE(at % line + head, line) << "size " << size << " lead " << lead;
        EXPECT_EQ(at % obstack_default_alignment, 0u);
        if (prev_end != nullptr && obstack_chunk_of(&h, p) == obstack_chunk_of(&h, prev_end - 1)) {
          EXPECT_GE(p, prev_end);
        }
        memset(p, 0x5a, size);
        prev_end = p + size;
      }
      EXPECT_GT(count_chunks(&h), 1);
      obstack_free(&h, mark);
    }
  }
}

// A growing object is finished as by obstack_alloc; nothing is skipped.
TEST_F(ArenaTest, WithinLineFinishesAGrowingObjectInPlace) {
  obstack_1grow(&h, 'x');
  char *base = static_cast<char *>(obstack_base(&h));
  EXPECT_EQ(obstack_alloc_within_line(&h, 40, 64), base);
  EXPECT_EQ(*base, 'x');
  EXPECT_EQ(obstack_object_size(&h), 0u);
}

TEST_F(ArenaTest, GrowingObjectKeepsItsBytesAcrossChunks) {
  char *before = static_cast<char *>(obstack_copy0(&h, "kept", 4));
  std::string expected;
  for (int i = 0; i < 1000; i++) {
    char c = static_cast<char>('a' + i % 26);
    obstack_1grow(&h, c);
    expected += c;
  }
  EXPECT_EQ(obstack_object_size(&h), 1000u);
  EXPECT_GT(count_chunks(&h), 1);
  obstack_1grow(&h, 0);
  char *s = static_cast<char *>(obstack_finish(&h));
  EXPECT_EQ(expected, s);
  EXPECT_STREQ(before, "kept");
  EXPECT_TRUE(obstack_contains(&h, before));
  EXPECT_TRUE(obstack_contains(&h, s));
}

// Line objects come one after another, each head in one line, away from
// the obstack's own objects, however the two kinds interleave.
TEST_F(ArenaTest, LineObjectsLieTogetherApartFromTheOthers) {
  const size_t sizes[] = {32, 48, 56, 64, 72};
  char *prev_end = nullptr;
  int adjacent = 0;
  for (int i = 0; i < 400; i++) {
    size_t size = sizes[i % 5];
    char *other = static_cast<char *>(obstack_alloc(&h, 40));
    char *p = static_cast<char *>(obstack_alloc_lines(&h, size));
    uintptr_t at = reinterpret_cast<uintptr_t>(p);
    EXPECT_LE(at % 64 + std::min<size_t>(size, 64), 64u) << "size " << size;
    EXPECT_TRUE(obstack_contains(&h, p));
    EXPECT_TRUE(obstack_chunk_of(&h, p) == nullptr); // not among the others
    EXPECT_TRUE(p + size <= other || other + 40 <= p);
    if (prev_end != nullptr && p >= prev_end && p < prev_end + 64)
      adjacent++;
    memset(p, 0x5a, size);
    prev_end = p + size;
  }
  // Only a new chunk of the region breaks the run.
  EXPECT_GT(adjacent, 350);
}

// Freeing back to an object made before a line object releases it; freeing
// back to one made after it (a mark taken with nothing else allocated in
// between included) keeps it.
TEST_F(ArenaTest, LineObjectsLiveAsLongAsTheObjectsAroundThem) {
  char *before = static_cast<char *>(obstack_alloc(&h, 0));
  char *first = static_cast<char *>(obstack_alloc_lines(&h, 64));
  memset(first, 1, 64);
  char *after = static_cast<char *>(obstack_alloc(&h, 0));
  char *second = static_cast<char *>(obstack_alloc_lines(&h, 64));
  obstack_free(&h, after);
  EXPECT_TRUE(obstack_contains(&h, first));
  EXPECT_EQ(first[63], 1);
  EXPECT_NE(obstack_alloc_lines(&h, 64), first);
  (void)second;
  obstack_free(&h, before);
  EXPECT_EQ(obstack_alloc_lines(&h, 64), first); // the region's space is reused
}

// Blocks of the region opened after the object freed back to go with it,
// so a region used between marks over and over does not grow.
TEST_F(ArenaTest, FreeingBackReleasesTheRegionsLaterBlocks) {
  char *mark = static_cast<char *>(obstack_alloc(&h, 0));
  for (int i = 0; i < 4000; i++)
    obstack_alloc_lines(&h, 64);
  obstack_free(&h, mark);
  char *again = nullptr;
  for (int round = 0; round < 20; round++) {
    char *m = static_cast<char *>(obstack_alloc(&h, 0));
    char *p = static_cast<char *>(obstack_alloc_lines(&h, 64));
    if (again == nullptr)
      again = p;
    EXPECT_EQ(p, again) << "round " << round;
    for (int i = 0; i < 4000; i++)
      obstack_alloc_lines(&h, 64);
    obstack_free(&h, m);
  }
}

// With a growing object the line object is finished from the obstack itself.
TEST_F(ArenaTest, LineObjectDuringAGrowingObjectComesFromTheObstack) {
  obstack_1grow(&h, 'x');
  char *base = static_cast<char *>(obstack_base(&h));
  EXPECT_EQ(obstack_alloc_lines(&h, 40), base);
  EXPECT_EQ(*base, 'x');
}

TEST_F(ArenaTest, FreeToMarkInCurrentChunkOnlyResetsTheEnd) {
  obstack_alloc(&h, 16);
  char *mark = static_cast<char *>(obstack_alloc(&h, 0));
  obstack_alloc(&h, 32);
  obstack_chunk *chunk = h.chunk;
  obstack_free(&h, mark);
  EXPECT_EQ(h.chunk, chunk);
  EXPECT_EQ(obstack_base(&h), mark);
  EXPECT_EQ(obstack_next_free(&h), mark);
  EXPECT_EQ(obstack_alloc(&h, 8), mark); // the space is reused
}

TEST_F(ArenaTest, FreeToMarkInOlderChunkReleasesLaterChunks) {
  char *mark = static_cast<char *>(obstack_alloc(&h, 0));
  obstack_chunk *first = h.chunk;
  for (int i = 0; i < 20; i++)
    obstack_alloc(&h, 100);
  ASSERT_GT(count_chunks(&h), 2);
  obstack_free(&h, mark);
  EXPECT_EQ(count_chunks(&h), 1);
  EXPECT_EQ(h.chunk, first);
  EXPECT_EQ(obstack_next_free(&h), mark);
}

TEST_F(ArenaTest, MarkAtTheVeryEndOfAChunkBelongsToIt) {
  // Fill the first chunk exactly, then take a mark: it lies at the limit.
  obstack_alloc(&h, obstack_room(&h));
  char *mark = static_cast<char *>(obstack_alloc(&h, 0));
  obstack_chunk *first = h.chunk;
  EXPECT_EQ(mark, first->limit);
  obstack_alloc(&h, 64); // needs a new chunk
  ASSERT_NE(h.chunk, first);
  obstack_free(&h, mark);
  EXPECT_EQ(h.chunk, first);
}

TEST_F(ArenaTest, FreeingAnAddressOutsideTheObstackAborts) {
  int local = 0;
  EXPECT_DEATH(obstack_free(&h, &local), "");
}

#if !defined(NDEBUG) && !defined(TEST_UNDER_ASAN)
TEST_F(ArenaTest, ReleasedBytesArePoisonedInDebugBuilds) {
  char *mark = static_cast<char *>(obstack_alloc(&h, 0));
  char *p = static_cast<char *>(obstack_alloc(&h, 8));
  memset(p, 0, 8);
  obstack_free(&h, mark);
  for (int i = 0; i < 8; i++)
    EXPECT_EQ(static_cast<unsigned char>(p[i]), obstack_poison_byte);
}

// A free releases what lay between the mark and the highest byte in use,
// whether the objects after the mark stayed in the mark's chunk or went on
// to new ones.
TEST_F(ArenaTest, EveryByteAfterAFreedMarkIsPoisoned) {
  auto poisoned = [](const char *p, size_t n) {
    for (size_t i = 0; i < n; i++)
      if (static_cast<unsigned char>(p[i]) != obstack_poison_byte)
        return false;
    return true;
  };
  char *mark = static_cast<char *>(obstack_alloc(&h, 0));
  // Freed, then taken again further: the second free covers the longer run.
  memset(obstack_alloc(&h, 8), 0, 8);
  obstack_free(&h, mark);
  char *p = static_cast<char *>(obstack_alloc(&h, 40));
  memset(p, 0, 40);
  obstack_free(&h, mark);
  EXPECT_TRUE(poisoned(p, 40));
  // Objects in the mark's chunk, then one too big for it: the first
  // chunk's tail and the object grown into a new chunk are released.
  size_t room = obstack_room(&h);
  char *tail = static_cast<char *>(obstack_alloc(&h, room - 16));
  memset(tail, 0, room - 16);
  obstack_blank(&h, 8);
  memset(obstack_base(&h), 0, 8);
  obstack_blank(&h, 64); // the growing object moves to a new chunk
  memset(obstack_base(&h), 0, 72);
  obstack_finish(&h);
  ASSERT_EQ(obstack_chunk_of(&h, tail), obstack_chunk_of(&h, mark));
  obstack_free(&h, mark);
  EXPECT_TRUE(poisoned(mark, static_cast<size_t>(h.chunk->limit - mark)));
}
#endif

// ---- The regimes -----------------------------------------------------------

struct StorageTest : testing::Test {
  void SetUp() override { init_obstacks(); }
  void TearDown() override {
    for (obstack *h : {&permanent_obstack, &temporary_obstack, &momentary_obstack,
                       &maybepermanent_obstack, &temp_decl_obstack, &obstack_stack_obstack})
      obstack_free(h, nullptr);
  }
  static bool all_at(obstack *h) {
    return current_obstack == h && saveable_obstack == h && expression_obstack == h &&
           rtl_obstack == h;
  }
};

TEST_F(StorageTest, StartsPermanentAndSwitchesRegimes) {
  EXPECT_TRUE(all_at(&permanent_obstack));
  EXPECT_FALSE(allocation_temporary_p());
  EXPECT_EQ(function_obstack, &temporary_obstack);
  EXPECT_EQ(function_maybepermanent_obstack, &maybepermanent_obstack);

  temporary_allocation();
  EXPECT_EQ(current_obstack, &temporary_obstack);
  EXPECT_EQ(expression_obstack, &temporary_obstack);
  EXPECT_EQ(saveable_obstack, &maybepermanent_obstack);
  EXPECT_EQ(rtl_obstack, &maybepermanent_obstack);
  EXPECT_TRUE(allocation_temporary_p());

  saveable_allocation();
  EXPECT_EQ(current_obstack, &maybepermanent_obstack);
  EXPECT_EQ(expression_obstack, &maybepermanent_obstack);

  resume_temporary_allocation();
  rtl_in_current_obstack();
  EXPECT_EQ(rtl_obstack, &temporary_obstack);
  rtl_in_saveable_obstack();
  EXPECT_EQ(rtl_obstack, &maybepermanent_obstack);

  push_obstacks_nochange();
  end_temporary_allocation();
  EXPECT_TRUE(all_at(&permanent_obstack));
  push_obstacks(&temp_decl_obstack, &momentary_obstack);
  EXPECT_EQ(current_obstack, &temp_decl_obstack);
  EXPECT_EQ(expression_obstack, &temp_decl_obstack);
  EXPECT_EQ(saveable_obstack, &momentary_obstack);
  EXPECT_EQ(rtl_obstack, &momentary_obstack);
  pop_obstacks();
  EXPECT_TRUE(all_at(&permanent_obstack));
  pop_obstacks();
  EXPECT_EQ(current_obstack, &temporary_obstack);
  EXPECT_EQ(rtl_obstack, &maybepermanent_obstack);
  EXPECT_EQ(obstack_stack, nullptr);

  permanent_allocation(1);
  EXPECT_TRUE(all_at(&permanent_obstack));
}

TEST_F(StorageTest, AllocationFunctionsUseTheirObstacks) {
  temporary_allocation();
  EXPECT_TRUE(obstack_contains(&temporary_obstack, oballoc(8)));
  EXPECT_TRUE(obstack_contains(&maybepermanent_obstack, savealloc(8)));
  EXPECT_TRUE(obstack_contains(&permanent_obstack, permalloc(8)));
  char *z = perm_calloc(4, 4);
  for (int i = 0; i < 16; i++)
    EXPECT_EQ(z[i], 0);
  char *mark = oballoc(0);
  oballoc(100);
  obfree(mark);
  EXPECT_EQ(obstack_next_free(&temporary_obstack), mark);
}

TEST_F(StorageTest, PermanentAllocationReleasesTheFunctionStorage) {
  temporary_allocation();
  oballoc(5000);
  savealloc(5000);
  permanent_allocation(1);
  EXPECT_EQ(obstack_next_free(&temporary_obstack), temporary_firstobj);
  EXPECT_EQ(obstack_next_free(&maybepermanent_obstack), maybepermanent_firstobj);
  EXPECT_EQ(count_chunks(&temporary_obstack), 1);
  EXPECT_EQ(count_chunks(&maybepermanent_obstack), 1);
}

TEST_F(StorageTest, PreserveDataKeepsWhatTheFunctionSaved) {
  temporary_allocation();
  char *kept = savealloc(16);
  preserve_data();
  permanent_allocation(1);
  EXPECT_GT(obstack_next_free(&maybepermanent_obstack), kept);
}

TEST_F(StorageTest, MomentaryLevelsNestAndClear) {
  temporary_allocation();
  push_momentary();
  EXPECT_EQ(expression_obstack, &momentary_obstack);
  momentary_frame *outer = momentary_stack;
  char *outer_base = outer->base;
  obstack_alloc(expression_obstack, 40);

  push_momentary();
  EXPECT_EQ(momentary_stack->prev, outer);
  char *inner_base = momentary_stack->base;
  obstack_alloc(expression_obstack, 40);
  clear_momentary();
  EXPECT_EQ(obstack_next_free(&momentary_obstack), inner_base);
  EXPECT_EQ(momentary_stack->prev, outer); // the level stays open

  int was = suspend_momentary();
  EXPECT_EQ(was, 1);
  EXPECT_EQ(expression_obstack, &maybepermanent_obstack);
  resume_momentary(was);
  EXPECT_EQ(expression_obstack, &momentary_obstack);

  pop_momentary();
  EXPECT_EQ(momentary_stack, outer);
  EXPECT_EQ(expression_obstack, &momentary_obstack);
  EXPECT_EQ(obstack_next_free(&momentary_obstack), inner_base);
  pop_momentary();
  EXPECT_EQ(momentary_stack, nullptr);
  EXPECT_EQ(expression_obstack, &temporary_obstack);
  EXPECT_EQ(obstack_next_free(&momentary_obstack), outer_base);
}

TEST_F(StorageTest, PopMomentaryNofreeKeepsTheLevelsTrees) {
  temporary_allocation();
  push_momentary();
  char *p = static_cast<char *>(obstack_alloc(expression_obstack, 24));
  pop_momentary_nofree();
  EXPECT_EQ(momentary_stack, nullptr);
  EXPECT_GT(obstack_next_free(&momentary_obstack), p);
}

TEST_F(StorageTest, PreservedInitializerSurvivesPopMomentary) {
  temporary_allocation();
  push_momentary();
  char *init = static_cast<char *>(obstack_alloc(expression_obstack, 24));
  preserve_initializer();
  EXPECT_EQ(momentary_stack->base, momentary_firstobj);
  obstack_alloc(expression_obstack, 24);
  pop_momentary();
  EXPECT_EQ(obstack_next_free(&momentary_obstack), momentary_firstobj);
  EXPECT_GT(momentary_firstobj, init);
}

TEST_F(StorageTest, PermanentAllocationZeroKeepsMomentaryBelowFirstobj) {
  // A declaration's momentary storage goes back only to momentary_firstobj;
  // the end of a function goes back further.  Inside a function the
  // function's end also releases what a declaration kept.
  int dummy_function = 0;
  current_function_decl = reinterpret_cast<tree>(&dummy_function);
  temporary_allocation();
  push_momentary();
  obstack_alloc(expression_obstack, 24);
  preserve_initializer();
  char *decl_mark = momentary_firstobj;
  ASSERT_NE(decl_mark, momentary_function_firstobj);
  pop_momentary_nofree();
  obstack_alloc(&momentary_obstack, 24);
  permanent_allocation(0);
  EXPECT_EQ(obstack_next_free(&momentary_obstack), decl_mark);
  EXPECT_EQ(momentary_firstobj, decl_mark);
  permanent_allocation(1);
  EXPECT_EQ(obstack_next_free(&momentary_obstack), momentary_function_firstobj);
  EXPECT_EQ(momentary_firstobj, momentary_function_firstobj);
  current_function_decl = nullptr;
}

TEST_F(StorageTest, TopLevelInitializerOutlivesTheNextFunction) {
  // A read-only variable's initializer kept at file scope is read by every
  // later function: the end of a function must not release it.
  current_function_decl = nullptr;
  temporary_allocation();
  push_momentary();
  char *init = static_cast<char *>(obstack_alloc(expression_obstack, 24));
  preserve_initializer();
  char *decl_mark = momentary_firstobj;
  EXPECT_GT(decl_mark, init);
  pop_momentary_nofree();
  permanent_allocation(0);
  obstack_alloc(&momentary_obstack, 24); // a function's statements
  permanent_allocation(1);
  EXPECT_EQ(obstack_next_free(&momentary_obstack), decl_mark);
  EXPECT_EQ(momentary_function_firstobj, decl_mark);
}

TEST_F(StorageTest, NestedFunctionStorageIsSavedAndReleased) {
  temporary_allocation();
  push_momentary();
  momentary_frame *level = momentary_stack;
  char *outer_obj = oballoc(16);
  tree_storage_status saved{};
  tree fndecl = reinterpret_cast<tree>(outer_obj); // any distinct address will do
  save_tree_status(&saved, fndecl);

  EXPECT_TRUE(all_at(&permanent_obstack));
  EXPECT_EQ(function_maybepermanent_obstack, &temporary_obstack);
  EXPECT_NE(function_obstack, &temporary_obstack);
  EXPECT_EQ(momentary_firstobj, momentary_function_firstobj);
  EXPECT_EQ(saved_tree_status_chain, &saved);
  EXPECT_EQ(saved_function_maybepermanent_obstack(fndecl), &maybepermanent_obstack);

  char *nested_obj = static_cast<char *>(obstack_alloc(function_obstack, 5000));
  obstack_alloc(&momentary_obstack, 64);
  obstack_alloc(&temporary_obstack, 64);
  testing::internal::CaptureStderr();
  debug_obstack(nested_obj);
  debug_obstack(outer_obj);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "object allocated from function obstack.\n"
            "object allocated from function maybepermanent obstack.\n");

  restore_tree_status(&saved);
  EXPECT_EQ(saved_tree_status_chain, nullptr);
  EXPECT_EQ(function_obstack, &temporary_obstack);
  EXPECT_EQ(function_maybepermanent_obstack, &maybepermanent_obstack);
  EXPECT_EQ(current_obstack, &temporary_obstack);
  EXPECT_EQ(expression_obstack, &momentary_obstack);
  EXPECT_EQ(momentary_stack, level);
  EXPECT_EQ(obstack_next_free(&temporary_obstack), outer_obj + obstack_default_alignment);
}

TEST_F(StorageTest, DebugObstackNamesTheObstack) {
  int on_stack = 0;
  char *perm = permalloc(8);
  temporary_allocation();
  char *temp = oballoc(8);
  char *mark = oballoc(0);
  testing::internal::CaptureStderr();
  debug_obstack(reinterpret_cast<char *>(&on_stack));
  debug_obstack(perm);
  debug_obstack(temp);
  debug_obstack(mark);
  print_obstack_name(perm, stderr, "x");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "object not allocated from any obstack.\n"
            "object allocated from permanent_obstack.\n"
            "object allocated from function obstack.\n"
            "object in free portion of obstack function obstack.\n"
            "x allocated from permanent_obstack");
  EXPECT_TRUE(object_permanent_p(reinterpret_cast<tree>(perm)));
  EXPECT_FALSE(object_permanent_p(reinterpret_cast<tree>(temp)));
}

TEST_F(StorageTest, StatisticsCountChunks) {
  testing::internal::CaptureStderr();
  print_obstack_statistics("perm", &permanent_obstack);
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out.rfind("obstack perm: ", 0), 0u);
  EXPECT_NE(out.find(" bytes, 1 chunks\n"), std::string::npos);
}

} // namespace
