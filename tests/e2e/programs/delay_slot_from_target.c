// zol-options: -O0 | -O1 | -O2 | -O3 | -O1 -fschedule-insns2 | -O2 -mips2
/* The delay slot of a conditional branch filled from the branch's target:
   the outer loop's first test takes "mode = 1" from its target into its
   slot (mode is dead on the path not taken), leaving a use marker at the
   target; the inner loop's entry test "beq ... (skip to mode++)" may then
   not take "mode++" from its target into its (not annulled) delay slot,
   mode being read on the fall-through path.  Done wrong, every inner-loop
   pass sees mode+1 and the program prints 2328 instead of 7116. */
#include <stdio.h>
int width = 3, stop, total;
int cells[8] = {2, 3, 5};
void grow(int level) {
  int mode, i, j;
  if (stop) return;
  if (level == 2) { total += cells[width + 1]; return; }
  for (mode = 1; mode <= 4; mode++) {
    for (i = 0; i < width + level; i++) {
      for (j = 0; j < i; j++) {
        if ((mode == 3 || mode == 4) && cells[j] == 1) continue;
        cells[width + level] = cells[i] * mode + cells[j];
        grow(level + 1);
      }
    }
  }
}
int main(void) {
  grow(0);
  printf("%d\n", total);
  return 0;
}
