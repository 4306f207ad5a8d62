f(){int y;__asm__("# %0 %1":"=a"(y):"0"(f));return y;}
