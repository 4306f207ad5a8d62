#include <cstdlib>

#include "driver/toplev.h"

int main(int argc, char **argv) { std::exit(toplev_main(argc, argv)); }
