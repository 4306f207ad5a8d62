// Frame layout and the prologue: the entry the prologue expander calls.
#pragma once

// Emits the insns of the current function's prologue into the open sequence.
void mips_expand_prologue();

// 1 after reload when the frame is empty: the "return" pattern may be used.
int simple_epilogue_p();
