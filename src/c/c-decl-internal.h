// What the declaration modules share among themselves.
#pragma once

// Forgets every binding level, label scope and pending tag error: the start
// of the declarations of a translation unit.
void clear_binding_levels();
