// What the engine test grammar's actions call.
#pragma once

#include "c/c-parse.h"

// Records an action's result for the test to check.
void record(const char *what, int value);
