#include "stmt-test-support.h"
