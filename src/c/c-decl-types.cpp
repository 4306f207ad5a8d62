// The standard type nodes of C, the predeclared builtin and library
// functions, and the completion of file-scope arrays left without a size.

#include <cstring>
#include <initializer_list>
#include <string>

#include "c/c-lang.h"
#include "c/c-lex.h"
#include "c/c-decl-internal.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/services.h"
#include "output/varasm.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"

// Sets up the starting state of the C front end: init_decl_processing opens the file-scope level,
// builds and names the standard types, makes the shared constants and prototypes from them, and
// declares the built-in functions. The nodes live in globals that other front-end code compares by
// address. Order matters, since sizetype is found through a name bound earlier, and constants,
// prototypes and built-ins use the types made before them. finish_incomplete_decl runs later
// through a hook and gives an unsized array its default bound.
tree char_type_node;
tree signed_char_type_node;
tree unsigned_char_type_node;
tree short_integer_type_node;
tree short_unsigned_type_node;
tree unsigned_type_node;
tree long_integer_type_node;
tree long_unsigned_type_node;
tree long_long_integer_type_node;
tree long_long_unsigned_type_node;
tree intQI_type_node;
tree intHI_type_node;
tree intSI_type_node;
tree intDI_type_node;
tree unsigned_intQI_type_node;
tree unsigned_intHI_type_node;
tree unsigned_intSI_type_node;
tree unsigned_intDI_type_node;
tree float_type_node;
tree double_type_node;
tree long_double_type_node;
tree complex_integer_type_node;
tree complex_float_type_node;
tree complex_double_type_node;
tree complex_long_double_type_node;
tree wchar_type_node;
tree signed_wchar_type_node;
tree unsigned_wchar_type_node;
tree ptrdiff_type_node;
tree boolean_type_node;
tree boolean_true_node;
tree boolean_false_node;
tree null_pointer_node;
tree string_type_node;
tree const_string_type_node;
tree char_array_type_node;
tree int_array_type_node;
tree wchar_array_type_node;
tree default_function_type;
tree ptr_type_node;
tree const_ptr_type_node;
tree float_ftype_float;
tree double_ftype_double;
tree ldouble_ftype_ldouble;
tree double_ftype_double_double;
tree int_ftype_int;
tree long_ftype_long;
tree void_ftype_ptr_ptr_int;
tree int_ftype_cptr_cptr_sizet;
tree void_ftype_ptr_int_int;
tree string_ftype_ptr_ptr;
tree int_ftype_string_string;

namespace {

// Binds a type name at file scope (no name: an unnamed type_decl, for the
// debug output).
void push_type_name(const char *name, tree type) {
  pushdecl(build_decl(type_decl, name ? get_identifier(name) : nullptr, type));
}

// The identifier comes from ridpointers, so the reserved words must be in that table before
// init_decl_processing runs.
void push_type_word(rid word, tree type) {
  pushdecl(build_decl(type_decl, ridpointers[word], type));
}

// The node is returned without a layout; the caller pushes its name and then calls layout_type.
// The precision goes into eight bits, so it must not exceed 255.
tree make_real(int precision) {
  tree t = make_node(real_type);
  as_type(t)->precision = static_cast<uint8_t>(precision);
  return t;
}

tree make_complex(tree component) {
  tree t = make_node(complex_type);
  t->type = component;
  return t;
}

// tree_cons puts each type in front, so {a, b} is built as b, a and reversed at the end.
tree type_list(std::initializer_list<tree> types) {
  tree list = nullptr;
  for (tree t : types)
    list = tree_cons(nullptr, t, list);
  return nreverse(list);
}

// The closing void entry marks a complete prototype. With no arguments the list is that entry
// alone, meaning `(void)`, whereas a null list leaves the arguments unspecified.
tree with_void_end(std::initializer_list<tree> args) {
  return chainon(type_list(args), tree_cons(nullptr, void_type_node, nullptr));
}

tree proto(tree result, std::initializer_list<tree> args) {
  return build_function_type(result, with_void_end(args));
}

} // namespace

// Must run once the reserved words are registered and the options are read, since flags choose
// some of the types and the built-ins declared. Many steps use the results of earlier ones and
// cannot be reordered freely.
void init_decl_processing() {
  current_function_decl = nullptr;
  clear_binding_levels();
  pushlevel(0);
  // Taken before any name is pushed, because start_decl and others recognize file scope by
  // comparing the current level with this one.
  global_binding_level = current_binding_level;
  // Left null so that the type makers can run before sizetype is known; the sizes built meanwhile
  // are corrected below.
  sizetype = nullptr;

  integer_type_node = make_signed_type(int_type_size());
  push_type_word(rid_int, integer_type_node);

  // Plain char follows flag_signed_char but is a node of its own, distinct from the signed and
  // unsigned char types made further down.
  char_type_node =
      flag_signed_char ? make_signed_type(char_type_size) : make_unsigned_type(char_type_size);
  push_type_name("char", char_type_node);
  long_integer_type_node = make_signed_type(long_type_size());
  push_type_name("long int", long_integer_type_node);
  // The first unsigned type made would become sizetype: keep char's out of it.
  sizetype = nullptr;
  unsigned_type_node = make_unsigned_type(int_type_size());
  push_type_name("unsigned int", unsigned_type_node);
  long_unsigned_type_node = make_unsigned_type(long_type_size());
  push_type_name("long unsigned int", long_unsigned_type_node);
  long_long_integer_type_node = make_signed_type(long_long_type_size);
  push_type_name("long long int", long_long_integer_type_node);
  long_long_unsigned_type_node = make_unsigned_type(long_long_type_size);
  push_type_name("long long unsigned int", long_long_unsigned_type_node);

  // Found through the name pushed above, so that push must come first. Under flag_traditional the
  // signed counterpart is used, which makes sizes signed.
  sizetype = as_decl(as_c_identifier(get_identifier("unsigned int"))->global)->type;
  if (flag_traditional)
    sizetype = signed_type(sizetype);
  ptrdiff_type_node = as_decl(as_c_identifier(get_identifier("int"))->global)->type;

  // These seven types were laid out before sizetype was settled, so their size constants are given
  // the type here. An integer type newly made above this point must be added to the list.
  for (tree t : {integer_type_node, char_type_node, unsigned_type_node, long_unsigned_type_node,
                 long_integer_type_node, long_long_integer_type_node, long_long_unsigned_type_node})
    as_type(t)->size->type = sizetype;

  error_mark_node = make_node(error_mark);
  // Pointing to itself lets code that follows type or main_variant from the error mark arrive back
  // at the mark instead of at null.
  error_mark_node->type = error_mark_node;
  as_type(error_mark_node)->main_variant = error_mark_node;

  short_integer_type_node = make_signed_type(short_type_size);
  push_type_name("short int", short_integer_type_node);
  short_unsigned_type_node = make_unsigned_type(short_type_size);
  push_type_name("short unsigned int", short_unsigned_type_node);
  signed_char_type_node = make_signed_type(char_type_size);
  push_type_name("signed char", signed_char_type_node);
  unsigned_char_type_node = make_unsigned_type(char_type_size);
  push_type_name("unsigned char", unsigned_char_type_node);

  intQI_type_node = make_signed_type(get_mode_bitsize(QImode));
  push_type_name(nullptr, intQI_type_node);
  intHI_type_node = make_signed_type(get_mode_bitsize(HImode));
  push_type_name(nullptr, intHI_type_node);
  intSI_type_node = make_signed_type(get_mode_bitsize(SImode));
  push_type_name(nullptr, intSI_type_node);
  intDI_type_node = make_signed_type(get_mode_bitsize(DImode));
  push_type_name(nullptr, intDI_type_node);
  unsigned_intQI_type_node = make_unsigned_type(get_mode_bitsize(QImode));
  push_type_name(nullptr, unsigned_intQI_type_node);
  unsigned_intHI_type_node = make_unsigned_type(get_mode_bitsize(HImode));
  push_type_name(nullptr, unsigned_intHI_type_node);
  unsigned_intSI_type_node = make_unsigned_type(get_mode_bitsize(SImode));
  push_type_name(nullptr, unsigned_intSI_type_node);
  unsigned_intDI_type_node = make_unsigned_type(get_mode_bitsize(DImode));
  push_type_name(nullptr, unsigned_intDI_type_node);

  float_type_node = make_real(float_type_size);
  push_type_word(rid_float, float_type_node);
  layout_type(float_type_node);
  // flag_short_double gives double the precision of float, yet the two stay distinct types.
  double_type_node = make_real(flag_short_double ? float_type_size : double_type_size);
  push_type_word(rid_double, double_type_node);
  layout_type(double_type_node);
  long_double_type_node = make_real(long_double_type_size);
  push_type_name("long double", long_double_type_node);
  layout_type(long_double_type_node);

  complex_integer_type_node = make_complex(integer_type_node);
  push_type_name("complex int", complex_integer_type_node);
  layout_type(complex_integer_type_node);
  complex_float_type_node = make_complex(float_type_node);
  push_type_name("complex float", complex_float_type_node);
  layout_type(complex_float_type_node);
  complex_double_type_node = make_complex(double_type_node);
  push_type_name("complex double", complex_double_type_node);
  layout_type(complex_double_type_node);
  complex_long_double_type_node = make_complex(long_double_type_node);
  push_type_name("complex long double", complex_long_double_type_node);
  layout_type(complex_long_double_type_node);

  wchar_type_node = as_decl(as_c_identifier(get_identifier("long int"))->global)->type;
  signed_wchar_type_node = signed_type(wchar_type_node);
  unsigned_wchar_type_node = unsigned_type(wchar_type_node);

  integer_zero_node = build_int_2(0, 0);
  integer_zero_node->type = integer_type_node;
  integer_one_node = build_int_2(1, 0);
  integer_one_node->type = integer_type_node;
  boolean_type_node = integer_type_node;
  boolean_true_node = integer_one_node;
  boolean_false_node = integer_zero_node;

  // Separate from the int constants above because size arithmetic works in sizetype, which must be
  // final by now.
  size_zero_node = build_int_2(0, 0);
  size_zero_node->type = sizetype;
  size_one_node = build_int_2(1, 0);
  size_one_node->type = sizetype;

  void_type_node = make_node(void_type);
  push_type_word(rid_void, void_type_node);
  layout_type(void_type_node);
  // Set after layout_type so that the layout does not replace it.
  as_type(void_type_node)->align = char_type_size;

  null_pointer_node = build_int_2(0, 0);
  null_pointer_node->type = build_pointer_type(void_type_node);
  layout_type(null_pointer_node->type);

  string_type_node = build_pointer_type(char_type_node);
  const_string_type_node = build_pointer_type(build_type_variant(char_type_node, 1, 0));

  // The highest index is 200, so the arrays sharing this domain have 201 elements.
  tree array_domain_type = build_index_type(build_int_2(200, 0));
  char_array_type_node = build_array_type(char_type_node, array_domain_type);
  int_array_type_node = build_array_type(integer_type_node, array_domain_type);
  wchar_array_type_node = build_array_type(wchar_type_node, array_domain_type);

  // A null argument list accepts any arguments, as in `int f()`.
  default_function_type = build_function_type(integer_type_node, nullptr);
  ptr_type_node = build_pointer_type(void_type_node);
  const_ptr_type_node = build_pointer_type(build_type_variant(void_type_node, 1, 0));

  float_ftype_float = proto(float_type_node, {float_type_node});
  double_ftype_double = proto(double_type_node, {double_type_node});
  ldouble_ftype_ldouble = proto(long_double_type_node, {long_double_type_node});
  double_ftype_double_double = proto(double_type_node, {double_type_node, double_type_node});
  int_ftype_int = proto(integer_type_node, {integer_type_node});
  long_ftype_long = proto(long_integer_type_node, {long_integer_type_node});
  void_ftype_ptr_ptr_int = proto(void_type_node, {ptr_type_node, ptr_type_node, integer_type_node});
  int_ftype_cptr_cptr_sizet =
      proto(integer_type_node, {const_ptr_type_node, const_ptr_type_node, sizetype});
  void_ftype_ptr_int_int =
      proto(void_type_node, {ptr_type_node, integer_type_node, integer_type_node});
  string_ftype_ptr_ptr = proto(string_type_node, {string_type_node, const_string_type_node});
  int_ftype_string_string =
      proto(integer_type_node, {const_string_type_node, const_string_type_node});

  // Under flag_traditional strlen returns int and memcpy returns `char *`.
  tree strlen_ftype =
      proto(flag_traditional ? integer_type_node : sizetype, {const_string_type_node});
  tree memcpy_ftype = proto(flag_traditional ? string_type_node : ptr_type_node,
                            {ptr_type_node, const_ptr_type_node, sizetype});
  tree ptr_ftype_sizetype = proto(ptr_type_node, {sizetype});
  tree void_ftype_any = build_function_type(void_type_node, nullptr);
  tree ptr_ftype_any = build_function_type(ptr_type_node, nullptr);

  // The declarations of tree/builtins.def, in its order.
  enum builtin_signature {
    sig_default,
    sig_ptr_unsigned,
    sig_ptr_sizetype,
    sig_int_int,
    sig_int_int_fresh,
    sig_void_any,
    sig_float_float,
    sig_double_double,
    sig_ldouble_ldouble,
    sig_long_long,
    sig_ptr_any,
    sig_apply,
    sig_void_ptr,
    sig_memcpy,
    sig_int_cptr_cptr_sizet,
    sig_int_string_string,
    sig_string_ptr_ptr,
    sig_strlen,
  };
  // Decides when and under which names an entry is declared. An always entry is unconditional; the
  // two nonansi kinds need both no-builtin flags clear. A library entry gets its __builtin_ name
  // in every case, and its own name unless flag_no_builtin is set. The plain and noreturn kinds
  // exist only under their own name, again unless that flag is set.
  enum builtin_kind { always, nonansi, noreturn_nonansi, library, plain, noreturn };
  struct builtin_entry {
    const char *name;
    // Zero means no built-in code: builtin_function then leaves the declaration an ordinary
    // external function.
    int code;
    builtin_signature signature;
    const char *library_name;
    builtin_kind kind;
  };
  static const builtin_entry builtins[] = {
#define DEF_BUILTIN(NAME, ENUM, SIGNATURE, LIBRARY, KIND) {NAME, ENUM, SIGNATURE, LIBRARY, KIND},
#include "tree/builtins.def"
  };
  // The type of a signature; the prototypes written out here are built
  // afresh at each declaration.
  auto type_of = [&](builtin_signature s) -> tree {
    switch (s) {
    case sig_default:
      return default_function_type;
    case sig_ptr_unsigned:
      return proto(ptr_type_node, {unsigned_type_node});
    case sig_ptr_sizetype:
      return ptr_ftype_sizetype;
    case sig_int_int:
      return int_ftype_int;
    case sig_int_int_fresh:
      return proto(integer_type_node, {integer_type_node});
    case sig_void_any:
      return void_ftype_any;
    case sig_float_float:
      return float_ftype_float;
    case sig_double_double:
      return double_ftype_double;
    case sig_ldouble_ldouble:
      return ldouble_ftype_ldouble;
    case sig_long_long:
      return long_ftype_long;
    case sig_ptr_any:
      return ptr_ftype_any;
    case sig_apply:
      return proto(ptr_type_node, {build_pointer_type(void_ftype_any), ptr_type_node, sizetype});
    case sig_void_ptr:
      return proto(void_type_node, {ptr_type_node});
    case sig_memcpy:
      return memcpy_ftype;
    case sig_int_cptr_cptr_sizet:
      return int_ftype_cptr_cptr_sizet;
    case sig_int_string_string:
      return int_ftype_string_string;
    case sig_string_ptr_ptr:
      return string_ftype_ptr_ptr;
    case sig_strlen:
      return strlen_ftype;
    }
    return nullptr;
  };

  for (const builtin_entry &b : builtins) {
    switch (b.kind) {
    case always:
      builtin_function(b.name, type_of(b.signature), b.code, b.library_name);
      break;
    case nonansi:
    case noreturn_nonansi:
      if (!flag_no_builtin && !flag_no_nonansi_builtin) {
        tree t = builtin_function(b.name, type_of(b.signature), b.code, b.library_name);
        // On a function declaration volatile_flag says that the function does not return.
        if (b.kind == noreturn_nonansi) {
          t->volatile_flag = 1;
          t->side_effects = 1;
        }
        t->unsigned_flag = 1;
      }
      break;
    case library: {
      // The square root of a double is spelled __builtin_fsqrt.
      std::string name =
          std::strcmp(b.name, "sqrt") == 0 ? "__builtin_fsqrt" : std::string("__builtin_") + b.name;
      // Declared even under flag_no_builtin: a library entry named abs stays reachable as
      // __builtin_abs when abs itself is left to the program.
      builtin_function(name.c_str(), type_of(b.signature), b.code, b.library_name);
      break;
    }
    case plain:
    case noreturn:
      break;
    }
  }

  if (!flag_no_builtin) {
    // One pass per kind, so the declarations come in the order plain, library, noreturn whatever
    // their order in the table. A library entry gets the same function code here as under its
    // __builtin_ name, but no library name, since its own name serves as the symbol.
    for (builtin_kind kind : {plain, library, noreturn})
      for (const builtin_entry &b : builtins) {
        if (b.kind != kind)
          continue;
        tree t = builtin_function(b.name, type_of(b.signature), b.code, nullptr);
        if (kind == noreturn) {
          t->volatile_flag = 1;
          t->side_effects = 1;
        }
      }
  }

  pedantic_lvalues = pedantic;
  declare_function_name();
  start_identifier_warnings();
  init_function_format_info();
  init_iterators();
  incomplete_decl_finalize_hook = finish_incomplete_decl;

  // Language-independent code reaches the binding levels and tree printers of C through these
  // pointers, so they must be set before such code runs.
  lang_hooks.global_bindings_p = global_bindings_p;
  lang_hooks.pushlevel = pushlevel;
  lang_hooks.poplevel = poplevel;
  lang_hooks.insert_block = insert_block;
  lang_hooks.set_block = set_block;
  lang_hooks.pushdecl = pushdecl;
  lang_hooks.getdecls = getdecls;
  lang_hooks.print_lang_decl = print_lang_decl;
  lang_hooks.print_lang_type = print_lang_type;
  lang_hooks.print_lang_identifier = print_lang_identifier;
  lang_hooks.print_lang_statistics = print_lang_statistics;
}

// Makes an external, public function declaration, binds it at the current level and returns it.
// The library name must be set before make_decl_rtl, which builds the symbol from the assembler
// name.
tree builtin_function(const char *name, tree type, int function_code, const char *library_name) {
  tree decl = build_decl(function_decl, get_identifier(name), type);
  as_decl(decl)->external = 1;
  decl->public_flag = 1;
  // Names with a leading underscore are exempt, so under flag_traditional memcpy is marked and
  // __builtin_memcpy is not.
  if (flag_traditional && name[0] != '_')
    decl->unsigned_flag = 1;
  if (library_name)
    as_decl(decl)->assembler_name = get_identifier(library_name);
  make_decl_rtl(decl, nullptr, 1);
  pushdecl(decl);
  if (function_code) {
    as_decl(decl)->built_in = 1;
    as_decl(decl)->built_in_code = function_code;
  }
  // The mark records that the compiler, not the program, introduced the name. It goes on names
  // that do not start with two underscores: `memcpy` and `_exit` would get it, `__builtin_memcpy`
  // would not.
  if (name[0] != '_' || name[1] != '_')
    set_c_decl_anticipated(decl, true);
  return decl;
}

// Closes an array variable that never got a bound: a file-scope `int a[];` becomes one element,
// highest index 0. The result of complete_array_type is ignored because the default is the wanted
// outcome here. Declarations whose type became error_mark_node are left alone.
void finish_incomplete_decl(tree decl) {
  if (decl->code != var_decl || decl->type == error_mark_node)
    return;
  tree type = decl->type;
  if (type->code == array_type && as_type(type)->domain == nullptr) {
    complete_array_type(type, nullptr, 1);
    // The declaration could take no size while its type had none, so it is laid out again.
    layout_decl(decl, 0);
  }
}
