// malloc and free over the program break, and the memory and string
// functions at every alignment and length that takes a different path.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Counts mistakes made by the heap and by the memory and string functions, and prints the counts.
// check_heap runs first and returns its own total; main then compares memcpy, memset and memmove
// with reference buffers built byte by byte, and prints a table of comparison signs for every pair
// of words. The block count stays below 256 so that each block's index fits in one byte and marks
// it uniquely.
#define NBLOCKS 200

static unsigned char src_buf[96], dst_buf[96], ref_buf[96];

// The comparison functions promise only the sign of their result, so it is reduced to -1, 0 or 1
// before printing.
static int sign(int v) { return v < 0 ? -1 : v > 0; }

static unsigned shorter(const char *a, const char *b) {
  unsigned m = strlen(a), n = strlen(b);
  return m < n ? m : n;
}

static void fill(unsigned char *p, unsigned n, unsigned seed) {
  unsigned i;
  // Steps of 7 do not repeat a byte value within 256 positions, so a copy shifted by some bytes
  // cannot match by chance.
  for (i = 0; i < n; i++)
    p[i] = (unsigned char)(seed + i * 7);
}

static int check_heap(void) {
  static unsigned char *blocks[NBLOCKS];
  unsigned i, j, size;
  int bad = 0;
  char *big;
  for (i = 0; i < NBLOCKS; i++) {
    // Sizes range from 1 to 300: block 10 gets 1 + 370 % 300 = 71 bytes.
    size = 1 + (i * 37) % 300;
    blocks[i] = malloc(size);
    if (blocks[i] == 0 || ((unsigned)blocks[i] & 7) != 0)
      bad++;
    else
      memset(blocks[i], (int)i, size);
  }
  /* Every block still holds its own bytes: no two overlap. */
  for (i = 0; i < NBLOCKS; i++)
    for (j = 0; j < 1 + (i * 37) % 300; j++)
      if (blocks[i][j] != (unsigned char)i)
        bad++;
  // Freeing every other block leaves holes between live ones; the 16-byte requests that follow may
  // reuse them, and the odd blocks are then checked for damage.
  for (i = 0; i < NBLOCKS; i += 2)
    free(blocks[i]);
  for (i = 0; i < NBLOCKS; i += 2) {
    blocks[i] = malloc(16);
    if (blocks[i] == 0)
      bad++;
    else
      memset(blocks[i], 0xee, 16);
  }
  for (i = 1; i < NBLOCKS; i += 2)
    for (j = 0; j < 1 + (i * 37) % 300; j++)
      if (blocks[i][j] != (unsigned char)i)
        bad++;
  for (i = 0; i < NBLOCKS; i++)
    free(blocks[i]);
  /* Larger than one growth step of the heap. */
  big = malloc(300000);
  if (big == 0)
    bad++;
  else {
    memset(big, 'x', 300000);
    big[299999] = '\0';
    if (strlen(big) != 299999)
      bad++;
    free(big);
  }
  if (malloc(0) == 0)
    bad++;
  free(0);
  return bad;
}

int main(void) {
  static const unsigned lengths[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 40};
  unsigned so, doff, li, n, k;
  int bad = 0;
  static const char *const words[] = {"", "a", "ab", "abc", "abd", "b", "\x80", "abcdef"};
  char buf[32];

  printf("heap: %d errors\n", check_heap());

  /* memcpy and memset at each source/destination alignment. */
  for (so = 0; so < 4; so++)
    for (doff = 0; doff < 4; doff++)
      for (li = 0; li < sizeof lengths / sizeof lengths[0]; li++) {
        n = lengths[li];
        fill(src_buf, sizeof src_buf, so * 16 + doff);
        // Both buffers start with the same filler and are compared over all 96 bytes, so a write
        // before or after the target range is caught too, even when n is 0.
        memset(dst_buf, 0x55, sizeof dst_buf);
        memset(ref_buf, 0x55, sizeof ref_buf);
        for (k = 0; k < n; k++)
          ref_buf[doff + k] = src_buf[so + k];
        if (memcpy(dst_buf + doff, src_buf + so, n) != dst_buf + doff ||
            memcmp(dst_buf, ref_buf, sizeof dst_buf) != 0)
          bad++;
        for (k = 0; k < n; k++)
          ref_buf[doff + k] = 0xa5;
        // memset converts its value to unsigned char, so 0x1a5 must store 0xa5.
        if (memset(dst_buf + doff, 0x1a5, n) != dst_buf + doff ||
            memcmp(dst_buf, ref_buf, sizeof dst_buf) != 0)
          bad++;
      }
  printf("memcpy/memset: %d errors\n", bad);

  /* memmove with the regions overlapping either way. */
  bad = 0;
  for (so = 0; so < 12; so++)
    for (doff = 0; doff < 12; doff++)
      for (li = 0; li < sizeof lengths / sizeof lengths[0]; li++) {
        n = lengths[li];
        fill(dst_buf, sizeof dst_buf, 3);
        fill(ref_buf, sizeof ref_buf, 3);
        // Going through src_buf gives the right answer without relying on copy direction: with so
        // = 2, doff = 5 and n = 9, bytes 2-10 and 5-13 overlap.
        for (k = 0; k < n; k++)
          src_buf[k] = ref_buf[so + k];
        for (k = 0; k < n; k++)
          ref_buf[doff + k] = src_buf[k];
        if (memmove(dst_buf + doff, dst_buf + so, n) != dst_buf + doff ||
            memcmp(dst_buf, ref_buf, sizeof dst_buf) != 0)
          bad++;
      }
  printf("memmove: %d errors\n", bad);

  /* Comparisons: the sign, with bytes compared unsigned. */
  for (so = 0; so < sizeof words / sizeof words[0]; so++) {
    printf("%-6s:", words[so][0] == '\x80' ? "\\x80" : words[so]);
    // The memcmp length takes in the shorter word's terminator but stays inside both words: "a"
    // against "abc" compares 2 bytes, and 0 against 'b' decides it.
    for (doff = 0; doff < sizeof words / sizeof words[0]; doff++)
      printf(" %2d%2d%2d%2d", sign(strcmp(words[so], words[doff])),
             sign(strncmp(words[so], words[doff], 2)), sign(strncmp(words[so], words[doff], 0)),
             sign(memcmp(words[so], words[doff], shorter(words[so], words[doff]) + 1)));
    printf(" len %u\n", (unsigned)strlen(words[so]));
  }
  if (strcpy(buf, "copied") != buf || strcmp(buf, "copied") != 0 || buf[6] != '\0')
    puts("strcpy: wrong");
  printf("%s %u\n", strcpy(buf + 1, ""), (unsigned)strlen(buf));
  return 0;
}
