// The tables the generator derives from the shapes for recognition,
// splitting, operand extraction and clobber completion (insn-recog.cpp in
// the build tree), read by the matcher of md-recog.cpp.  The format of a
// matching program is described at the head of tools/genmd/gen-recog.cpp.
#pragma once

#include <cstdint>

#include "coretypes.h"
#include "rtl/machmode.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"

enum md_op : int32_t {
  md_op_expr,
  md_op_vec,
  md_op_int,
  md_op_wint,
  md_op_operand,
  md_op_operator,
  md_op_dup
};

using md_condition_fn = bool (*)(const rtx *operands);
using md_split_fn = rtx (*)(rtx *operands);

// One form of one pattern, tried as a unit.
struct md_candidate {
  int32_t code;         // insn code
  int32_t clobbers;     // 0: the full form; k: the clobber-less form, k clobbers missing
  int32_t program;      // offset of its matching program in md_programs
  md_condition_fn cond; // null when the code has no condition
};

// The candidates of the patterns with one top code, one parallel length
// and one code of the first element.  A keyed group (first element a set)
// has one cell per destination-mode column and source-code column, at
// md_cells[cells + mode column * md_src_columns + source column]; any other
// group has the one cell md_cells[cells].  A cell is a bucket number.
struct md_group {
  int32_t top;    // rtx code of the pattern
  int32_t length; // vector length of a parallel, else 0
  int32_t head;   // rtx code of the parallel's first element, or of the pattern
  int32_t keyed;
  int32_t cells;
};

// A clobber that clobber completion stores: into element elem, of a new
// scratch of the mode or of a new hard register.
struct md_clobber {
  int32_t elem;
  int32_t is_reg;
  machine_mode mode;
  int32_t regno;
};

extern const int32_t md_programs[];
extern const insn_predicate_fn md_predicates[];
extern const md_candidate md_candidates[];
extern const int md_candidate_count;
// Bucket b lists md_bucket_items[md_bucket_start[b]] up to (not including)
// md_bucket_items[md_bucket_start[b + 1]]: candidate numbers in code order.
extern const int32_t md_bucket_start[];
extern const int16_t md_bucket_items[];
extern const uint16_t md_cells[];
extern const uint8_t *const md_mode_column; // by machine mode
extern const uint8_t *const md_src_column;  // by rtx code
extern const int md_src_columns;
extern const md_group md_recog_groups[];
extern const int md_recog_groups_count;
extern const md_group md_split_groups[];
extern const int md_split_groups_count;

// Extraction: for each insn code, records md_extract_items[md_extract_start
// [code]] up to md_extract_start[code + 1], each (kind, operand number,
// step count, steps...): kind 0 an operand, 1 a duplicate, 2 an operand
// number the shape does not hold.  A step is a field index in its low four
// bits and, above them, the vector element plus one (0 for the field
// itself).
extern const int8_t md_recognisable[insn_code_count];
extern const int32_t md_extract_start[insn_code_count + 1];
extern const int16_t md_extract_items[];

// Clobber completion: md_clobbers[md_clobber_start[code]] up to
// md_clobber_start[code + 1].
extern const int32_t md_clobber_start[insn_code_count + 1];
extern const md_clobber md_clobbers[];

// The splitter of each split code, null for the others.
extern const md_split_fn md_splitters[insn_code_count];
