#include "driver/toplev.h"

int toplev_main(int, char **) { return 0; }
