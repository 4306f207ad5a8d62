// The predeclared variables that hold the current function's name, and the
// joining of adjacent string literals.

#include <cstring>

#include "c/c-lang.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/services.h"
#include "tree/storage.h"

// Outside a function the variables hold an empty string and "top level". Inside one, the first
// holds the bare identifier and the second the text from the decl_printable_name hook.
void declare_function_name() {
  const char *name = "";
  const char *printable_name = "top level";
  if (current_function_decl) {
    char *kind = const_cast<char *>(current_function_decl->type->code == method_type ? "method"
                                                                                     : "function");
    tree fn_name = as_decl(current_function_decl)->name;
    name = fn_name ? identifier_pointer(fn_name) : "";
    printable_name = (*decl_printable_name)(current_function_decl, &kind);
  }
  declare_hidden_char_array("__FUNCTION__", name);
  declare_hidden_char_array("__PRETTY_FUNCTION__", printable_name);
}

void declare_hidden_char_array(const char *name, const char *value) {
  // Counts the terminating null: "main" gives 5.
  int vlen = static_cast<int>(std::strlen(value)) + 1;
  tree type = char_array_type_node;
  tree limit = as_type(char_array_type_node->type)->max;
  // The shared char array type serves while vlen does not exceed its upper bound. Longer names, or
  // warn_larger_than, get an array type of their own.
  if (tree_int_cst_lt(limit, build_int_2(static_cast<uint32_t>(vlen), 0)) || warn_larger_than)
    type = build_array_type(char_type_node,
                            build_index_type(build_int_2(static_cast<uint32_t>(vlen), 0)));
  push_obstacks_nochange();
  tree decl = build_decl(var_decl, get_identifier(name), type);
  decl->static_flag = 1;
  decl->readonly = 1;
  decl->asm_written = 1;
  as_decl(decl)->hidden = 1;
  as_decl(decl)->in_system_header = 1;
  as_decl(decl)->ignored = 1;
  // duplicate_decls gives no redundant-declaration warning for an old declaration whose line is 0.
  as_decl(decl)->line = 0;
  tree init = build_string(vlen, value);
  init->type = type;
  as_decl(decl)->initial = init;
  // pushdecl's result is what gets finished, because a name already bound may be represented by an
  // older node.
  finish_decl(pushdecl(decl), init, nullptr);
}

// Several pieces are joined into a new node; a single literal is retyped in place and returned.
tree combine_strings(tree strings) {
  int wchar_bytes = type_precision(wchar_type_node) / 8;
  tree value;
  int length;
  bool wide_flag = false;

  if (strings->chain) {
    int nchars = 1; // the narrow length, one terminating null included
    int wide_length = 0;
    for (tree t = strings; t; t = t->chain) {
      if (t->type == wchar_array_type_node) {
        wide_length += as_string(t)->length - wchar_bytes;
        wide_flag = true;
      } else {
        nchars += as_string(t)->length - 1;
      }
    }
    // With 4-byte wide characters, "ab" L"c" gives nchars 3 and wide_length 4, so 3 * 4 + 4 = 16
    // bytes: three characters and one terminator.
    length = wide_flag ? nchars * wchar_bytes + wide_length : nchars;
    char *p = savealloc(length);
    char *q = p;
    for (tree t = strings; t; t = t->chain) {
      const tree_string *s = as_string(t);
      bool piece_wide = t->type == wchar_array_type_node;
      int len = s->length - (piece_wide ? wchar_bytes : 1);
      // When these differ the piece is narrow and the result wide, since one wide piece is enough
      // to set wide_flag.
      if (piece_wide == wide_flag) {
        std::memcpy(q, s->pointer, static_cast<size_t>(len));
        q += len;
      } else {
        // A narrow piece in a wide string: each character becomes one wide
        // character of its (signed) value, in the target's byte order.
        for (int i = 0; i < len; i++) {
          int32_t c = static_cast<signed char>(s->pointer[i]);
          for (int b = 0; b < wchar_bytes; b++) {
            // For 4 bytes, 'A' becomes 00 00 00 41 in big-endian order and 41 00 00 00 in
            // little-endian. Shifting a 32-bit value by 32 or more is undefined, so bytes beyond
            // that are filled from the sign.
            int shift = bytes_big_endian() ? 8 * (wchar_bytes - 1 - b) : 8 * b;
            *q++ = static_cast<char>(shift >= 32 ? (c < 0 ? -1 : 0) : (c >> shift) & 0xff);
          }
        }
      }
    }
    if (wide_flag) {
      for (int i = 0; i < wchar_bytes; i++)
        *q++ = 0;
    } else {
      *q = 0;
    }
    value = make_node(string_cst);
    as_string(value)->pointer = p;
    as_string(value)->length = length;
    value->constant = 1;
  } else {
    value = strings;
    length = as_string(value)->length;
    wide_flag = value->type == wchar_array_type_node;
  }

  // The array's upper index is one less than the count with its terminator: "abc" has 4 elements,
  // indexed 0 to 3.
  int nchars = wide_flag ? length / wchar_bytes : length;
  tree elements = wide_flag ? wchar_type_node : char_type_node;
  // Const elements let a write through a string literal be diagnosed; traditional mode and
  // writable strings keep plain ones.
  if (warn_write_strings && !flag_traditional && !flag_writable_strings)
    elements = build_type_variant(elements, 1, 0);
  value->type = build_array_type(
      elements, build_index_type(build_int_2(static_cast<uint32_t>(nchars - 1), 0)));
  value->constant = 1;
  value->static_flag = 1;
  return value;
}
