/* A conditional branch over more than 128 KiB of code (pcre_exec.c's
   match() is one): the assembler refuses "branch out of range" unless it
   may turn the branch into a jump (its -relax-branch option).
   zol-cc -O0 -c long-branch.c  (and -O2) */
volatile int g;
#define S1 g = g * 3 + 1;
#define S4 S1 S1 S1 S1
#define S16 S4 S4 S4 S4
#define S64 S16 S16 S16 S16
#define S256 S64 S64 S64 S64
#define S1K S256 S256 S256 S256
#define S8K S1K S1K S1K S1K S1K S1K S1K S1K
int f (int x)
{
  if (x)
    {
      S8K
    }
  return g;
}
