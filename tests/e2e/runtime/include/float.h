/* The runtime's programs see the floating characteristics that ZOL ships. */
#include "../../../../include/float.h"
