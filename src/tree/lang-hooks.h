// The routines of the front end that language-independent code (the tree
// layer, layout, folding and the expanders) calls.  The C front end fills
// lang_hooks at start-up, before any tree is built; a unit test may install
// small implementations of its own.  The print hooks may stay null (nothing is
// printed); the others must be set before the code that calls them runs.
#pragma once

#include <cstdio>

#include "coretypes.h"

struct lang_tree_hooks {
  // Conversions and integer types.
  tree (*convert)(tree type, tree expr);
  tree (*type_for_size)(unsigned precision, int unsignedp);
  tree (*type_for_mode)(int mode, int unsignedp);
  tree (*signed_type)(tree type);
  tree (*unsigned_type)(tree type);
  tree (*signed_or_unsigned_type)(int unsignedp, tree type);
  tree (*truthvalue_conversion)(tree expr);
  int (*mark_addressable)(tree exp);
  void (*incomplete_type_error)(tree value, tree type);

  // Binding levels.
  int (*global_bindings_p)();
  void (*pushlevel)(int ignore);
  tree (*poplevel)(int keep, int reverse, int functionbody);
  void (*insert_block)(tree block);
  void (*set_block)(tree block);
  tree (*pushdecl)(tree decl);
  tree (*getdecls)();

  // The tree dump's language parts.
  void (*print_lang_decl)(FILE *file, tree node, int indent);
  void (*print_lang_type)(FILE *file, tree node, int indent);
  void (*print_lang_identifier)(FILE *file, tree node, int indent);
  void (*print_lang_statistics)();
};

extern lang_tree_hooks lang_hooks;
