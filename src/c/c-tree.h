// The C front end's extension of the tree nodes.
#pragma once

#include "tree/tree.h"

// The C identifier: the common identifier node followed by the bindings the
// name carries for the current scope, all null when the identifier is made.
struct c_identifier : tree_identifier {
  tree global;      // the file-scope declaration bound to the name
  tree local;       // the binding of the innermost non-global scope that has one
  tree label;       // the label_decl of that name in the current function
  tree implicit;    // the implicit function declaration
  tree error_locus; // the function in which an undeclared use was reported
  tree limbo_value; // the first block-scope extern seen with no file-scope declaration
};

inline c_identifier *as_c_identifier(tree t) {
  return static_cast<c_identifier *>(as_identifier(t));
}

// The cleanup a declaration needs when its scope ends (none in C).
tree maybe_build_cleanup(tree decl);
