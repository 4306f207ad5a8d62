// Declaration attributes: the table of the recognised __attribute__ words
// and their application to a declaration or a type.

#include <cstdio>
#include <cstring>

#include "c/c-lang.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "tree/fold-const.h"
#include "tree/stor-layout.h"

namespace {

// Applies a list of attributes to one declaration or type, in order, with each word looked up in a
// table that is filled on first use. decl_attributes checks a word against its row (whether it
// needs a declaration, how many arguments it takes) before the switch acts on it, so the cases can
// read their arguments without testing for them. Words the table lacks are offered to the target.
// The local type travels by reference through the helpers; whoever replaces it must also store it
// in the declaration, because later attributes in the list work on that same variable.
enum attribute_kind {
  a_packed,
  a_nocommon,
  a_noreturn,
  a_const,
  a_t_union,
  a_constructor,
  a_destructor,
  a_mode,
  a_section,
  a_aligned,
  a_unused,
  a_format,
  a_weak,
  a_alias
};

// The recognised attributes: kind, name, minimum and maximum argument
// counts, and whether the attribute needs a declaration.
#define C_ATTRIBUTES(X)                                                                            \
  X(a_packed, "packed", 0, 0, 0)                                                                   \
  X(a_nocommon, "nocommon", 0, 0, 1)                                                               \
  X(a_noreturn, "noreturn", 0, 0, 1)                                                               \
  X(a_noreturn, "volatile", 0, 0, 1)                                                               \
  X(a_unused, "unused", 0, 0, 1)                                                                   \
  X(a_const, "const", 0, 0, 1)                                                                     \
  X(a_t_union, "transparent_union", 0, 0, 0)                                                       \
  X(a_constructor, "constructor", 0, 0, 1)                                                         \
  X(a_destructor, "destructor", 0, 0, 1)                                                           \
  X(a_mode, "mode", 1, 1, 1)                                                                       \
  X(a_section, "section", 1, 1, 1)                                                                 \
  X(a_aligned, "aligned", 0, 1, 0)                                                                 \
  X(a_format, "format", 3, 3, 1)                                                                   \
  X(a_weak, "weak", 0, 0, 1)                                                                       \
  X(a_alias, "alias", 1, 1, 1)

// One accepted spelling. Several rows can share a kind: noreturn and volatile do, and
// add_attribute makes a second row for the underscored form of a name.
struct attribute_row {
  attribute_kind kind;
  tree name;
  int min;
  int max;
  // When nonzero, decl_attributes turns the word away for a bare type, which is why the cases of
  // such kinds use decl without a null test.
  int decl_req;
};

// Each word takes two rows, so the 15 words listed fill 30 of the 50. The list can grow to 25
// words before this must be raised, as add_attribute stores without comparing the index to it.
constexpr int attrtab_size = 50;
attribute_row attrtab[attrtab_size];
// The number of rows in use. Zero also means that the table has not been filled, which is what
// makes decl_attributes call init_attributes.
int attrtab_idx;

void reset_attribute_table() {
  // Dropping the count is enough: the next use fills the rows again from the start with the new
  // identifiers.
  attrtab_idx = 0;
}
// The table holds identifiers, which a new translation unit makes anew.
state_reset_registration reset_attributes(state_scope::translation_unit, reset_attribute_table,
                                          "c-decl attributes");

void add_attribute(attribute_kind kind, const char *name, int min, int max, int decl_req) {
  char buf[100];
  attrtab[attrtab_idx++] = {kind, get_identifier(name), min, max, decl_req};
  // Registers `__packed__` beside `packed`, so that headers can use a spelling that a user's macro
  // named `packed` does not touch.
  std::snprintf(buf, sizeof buf, "__%s__", name);
  attrtab[attrtab_idx++] = {kind, get_identifier(buf), min, max, decl_req};
}

void init_attributes() {
#define ADD(KIND, NAME, MIN, MAX, REQ) add_attribute(KIND, NAME, MIN, MAX, REQ);
  // Expands to one add_attribute call for each line of the list, so a new word needs a line there,
  // a kind, and a case in decl_attributes.
  C_ATTRIBUTES(ADD)
#undef ADD
}

tree strip_conversions(tree t) {
  // Peels conversions even where they change the type, since the callers want just the constant
  // underneath.
  while (t->code == nop_expr || t->code == convert_expr || t->code == non_lvalue_expr)
    t = tree_operand(t, 0);
  return t;
}

// The pointer-to-function type of decl rebuilt with the given qualifiers on
// the function type.
void requalify_function_pointer(tree decl, tree &type, int constp, int volatilep) {
  // Both qualifiers are set anew, so a caller that adds one passes the present value of the other;
  // otherwise noreturn after const would lose the const.
  tree fntype = type->type;
  type = build_pointer_type(build_type_variant(fntype, constp, volatilep));
  decl->type = type;
}

void apply_mode(tree decl, tree &type, tree arg, tree name) {
  // The mode gives an object, member, parameter or typedef a type of that
  // width; a function has no such type (its declaration is not laid out).
  if (decl->code == function_decl) {
    error_with_decl(decl, "`mode' attribute not allowed for function `%s'");
    return;
  }
  if (arg->code != identifier_node) {
    warning("`%s' attribute ignored", identifier_pointer(name));
    return;
  }
  const char *p = identifier_pointer(arg);
  int len = static_cast<int>(std::strlen(p));
  char stripped[256];
  // `__SI__` and `SI` name the same mode: with length 6, two characters are copied from offset 2.
  // The length must exceed 4 so that something is left between the underscores, and must fit the
  // buffer.
  if (len > 4 && len < static_cast<int>(sizeof stripped) && p[0] == '_' && p[1] == '_' &&
      p[len - 1] == '_' && p[len - 2] == '_') {
    std::memcpy(stripped, p + 2, static_cast<size_t>(len - 4));
    stripped[len - 4] = 0;
    p = stripped;
  }
  // VOIDmode serves as the mark for no match, so it cannot itself be requested by name.
  int mode = VOIDmode;
  if (std::strcmp(p, "byte") == 0)
    mode = byte_mode;
  else if (std::strcmp(p, "word") == 0)
    mode = word_mode;
  else if (std::strcmp(p, "pointer") == 0)
    mode = ptr_mode;
  else
    for (int j = 0; j < num_machine_modes; j++)
      if (std::strcmp(p, mode_name[j]) == 0)
        mode = j;
  if (mode == VOIDmode) {
    error("unknown machine mode `%s'", p);
    return;
  }
  // The new type keeps the signedness of the old one: an unsigned int given a narrower mode
  // becomes the unsigned type of that mode.
  tree typefm = type_for_mode(mode, type_unsigned(type));
  if (typefm == nullptr) {
    error("no data type for mode `%s'", p);
    return;
  }
  type = typefm;
  decl->type = type;
  // The size belongs to the former type; it is cleared before layout_decl lays the declaration out
  // for the new one.
  as_decl(decl)->size = nullptr;
  layout_decl(decl, 0);
}

void apply_format(tree decl, tree type, tree args) {
  tree format_type = tree_value(args);
  tree format_num_expr = tree_value(args->chain);
  tree first_arg_num_expr = tree_value(args->chain->chain);
  if (decl->code != function_decl) {
    error_with_decl(decl, "argument format specified for non-function `%s'");
    return;
  }
  int is_scan;
  const char *kind = format_type->code == identifier_node ? identifier_pointer(format_type) : "";
  if (std::strcmp(kind, "printf") == 0 || std::strcmp(kind, "__printf__") == 0)
    is_scan = 0;
  else if (std::strcmp(kind, "scanf") == 0 || std::strcmp(kind, "__scanf__") == 0)
    is_scan = 1;
  else {
    error("unrecognized format specifier for `%s'",
          format_type->code == identifier_node ? kind : identifier_pointer(as_decl(decl)->name));
    return;
  }
  format_num_expr = strip_conversions(format_num_expr);
  first_arg_num_expr = strip_conversions(first_arg_num_expr);
  if (format_num_expr->code != integer_cst || first_arg_num_expr->code != integer_cst) {
    error("format string has non-constant operand number");
    return;
  }
  int format_num = static_cast<int>(tree_int_cst_low(format_num_expr));
  int first_arg_num = static_cast<int>(tree_int_cst_low(first_arg_num_expr));
  // Zero for the first argument means that there are no arguments to check, so it skips the order
  // test. Otherwise format 1 with arguments from 2 passes, while 2 with 2 is an error.
  if (first_arg_num != 0 && first_arg_num <= format_num) {
    error("format string arg follows the args to be formatted");
    return;
  }
  // Without a prototype the list is null, and the numbers are recorded without a check against the
  // parameters.
  tree argument = as_type(type)->arg_types;
  if (argument) {
    int arg_num;
    // Walks to the parameter numbered format_num, counting from 1; argument is null afterwards if
    // the list is shorter than that.
    for (arg_num = 1;; ++arg_num) {
      if (argument == nullptr || arg_num == format_num)
        break;
      argument = argument->chain;
    }
    // Comparing main variants lets `const char *` pass as well as `char *`.
    if (argument == nullptr || tree_value(argument)->code != pointer_type ||
        as_type(tree_value(argument)->type)->main_variant != char_type_node) {
      error("format string arg not a string type");
      return;
    }
    // Counts on to the end of the list, which must be where the variable arguments begin. For
    // `(const char *, ...)` with format 1, arg_num goes from 1 to 2, so the first argument must be
    // 2. A fixed prototype ends in a void entry that is counted too, which pushes the number past
    // its last parameter.
    if (first_arg_num != 0) {
      while (argument) {
        arg_num++;
        argument = argument->chain;
      }
      if (arg_num != first_arg_num) {
        error("args to be formatted is not ...");
        return;
      }
    }
  }
  record_function_format(as_decl(decl)->name, as_decl(decl)->assembler_name, is_scan, format_num,
                         first_arg_num);
}

} // namespace

void decl_attributes(tree node, tree attributes, tree prefix_attributes) {
  tree decl = nullptr;
  tree type;
  int is_type = 0;

  if (attrtab_idx == 0)
    init_attributes();

  // Declaration nodes have class 'd'; for them the type is taken from the node. A typedef counts
  // as both, so decl is set and is_type is 1.
  if (tree_code_class(node->code) == 'd') {
    decl = node;
    type = decl->type;
    is_type = node->code == type_decl;
  } else {
    type = node;
    is_type = 1;
  }

  // chainon links onto the tail of its first list. The prefix attributes may be shared by several
  // declarators, as in `int a, b`, so a copy is extended; otherwise those of a would reach b.
  attributes = chainon(copy_list(prefix_attributes), attributes);

  for (tree a = attributes; a; a = a->chain) {
    tree name = tree_purpose(a);
    tree args = tree_value(a);
    int i;
    // Identifiers are unique for each spelling, so comparing pointers compares names.
    for (i = 0; i < attrtab_idx; i++)
      if (attrtab[i].name == name)
        break;
    if (i == attrtab_idx) {
      // The target may have given the declaration another type, so the local copy is read again
      // for the attributes that follow.
      if (!valid_machine_attribute(name, args, decl, type))
        warning("`%s' attribute directive ignored", identifier_pointer(name));
      else if (decl)
        type = decl->type;
      continue;
    }
    const attribute_row &row = attrtab[i];
    if (row.decl_req && decl == nullptr) {
      warning("`%s' attribute does not apply to types", identifier_pointer(name));
      continue;
    }
    int nargs = list_length(args);
    // Later cases rely on this range: mode, section and alias have one argument, format has three,
    // and aligned alone must test for a missing one.
    if (nargs < row.min || nargs > row.max) {
      error("wrong number of arguments specified for `%s' attribute", identifier_pointer(name));
      continue;
    }

    switch (row.kind) {
    case a_packed:
      if (is_type)
        as_type(type)->packed = 1;
      else if (decl->code == field_decl)
        set_decl_packed(decl, true);
      else
        warning("`%s' attribute ignored", identifier_pointer(name));
      break;

    case a_nocommon:
      if (decl->code == var_decl)
        as_decl(decl)->common = 0;
      else
        warning("`%s' attribute ignored", identifier_pointer(name));
      break;

    case a_noreturn:
      // On a function declaration the volatile flag means that it does not return, and in the next
      // case the readonly flag means const. A pointer to a function carries the same marks on the
      // function type it points to.
      if (decl->code == function_decl)
        decl->volatile_flag = 1;
      else if (type->code == pointer_type && type->type->code == function_type)
        requalify_function_pointer(decl, type, type->type->readonly, 1);
      else
        warning("`%s' attribute ignored", identifier_pointer(name));
      break;

    case a_const:
      if (decl->code == function_decl)
        decl->readonly = 1;
      else if (type->code == pointer_type && type->type->code == function_type)
        requalify_function_pointer(decl, type, 1, type->type->volatile_flag);
      else
        warning("`%s' attribute ignored", identifier_pointer(name));
      break;

    case a_t_union:
      // A bare union type is marked with no look at its fields. For a typedef or a parameter the
      // union must have the machine mode of its first field, since it is to be passed as that
      // field would be.
      if (is_type && type->code == union_type && decl == nullptr) {
        as_type(type)->transparent_union = 1;
      } else if (decl && (is_type || decl->code == parm_decl) && type->code == union_type) {
        tree first = as_type(type)->fields;
        // A union without fields has no first field for its mode to agree with.
        if (first == nullptr)
          error("`%s' attribute on a union without members", identifier_pointer(name));
        else if (as_type(type)->mode != as_decl(first)->mode)
          warning("`%s' attribute ignored", identifier_pointer(name));
        else if (is_type)
          as_type(type)->transparent_union = 1;
        else
          as_decl(decl)->transparent_union = 1;
      } else {
        warning("`%s' attribute ignored", identifier_pointer(name));
      }
      break;

    case a_constructor:
    case a_destructor:
      // A nested function is refused: it has an enclosing function context, and it cannot run
      // before or after the program's main part.
      if (decl->code == function_decl && type->code == function_type &&
          decl_function_context(decl) == nullptr) {
        if (row.kind == a_constructor)
          as_decl(decl)->constructor_attr = 1;
        else
          as_decl(decl)->destructor_attr = 1;
        // Such a function may have no caller in the source, so it is marked used.
        decl->used = 1;
      } else {
        warning("`%s' attribute ignored", identifier_pointer(name));
      }
      break;

    case a_mode:
      apply_mode(decl, type, tree_value(args), name);
      break;

    case a_section:
      if ((decl->code == function_decl || decl->code == var_decl) &&
          tree_value(args)->code == string_cst) {
        // Being inside a function decides this, so a static variable of a function is refused as
        // well.
        if (decl->code == var_decl && current_function_decl != nullptr)
          error_with_decl(decl, "section attribute cannot be specified for local variables");
        else if (as_decl(decl)->section_name != nullptr &&
                 std::strcmp(as_string(as_decl(decl)->section_name)->pointer,
                             as_string(tree_value(args))->pointer) != 0)
          error_with_decl(node, "section of `%s' conflicts with previous declaration");
        else {
          // A name that cannot be written is an error here; the output
          // writes it escaped.
          check_asm_name(as_string(tree_value(args))->pointer, asm_name_kind::section,
                         "section name", as_decl(decl)->file, as_decl(decl)->line);
          as_decl(decl)->section_name = tree_value(args);
        }
      } else {
        error_with_decl(node, "section attribute not allowed for `%s'");
      }
      break;

    case a_aligned: {
      // Without an argument: 16 bytes, the largest alignment a type of
      // the target's ABIs has (long double on the 64-bit ones), so that
      // the C library's types declared with it lay out as in its ABI.
      tree align_expr = args ? tree_value(args) : size_int(16);
      align_expr = strip_conversions(align_expr);
      if (align_expr->code != integer_cst) {
        error("requested alignment is not a constant");
        break;
      }
      // The alignment written is in bytes.
      uint32_t align = tree_int_cst_low(align_expr) * 8;
      if (exact_log2_wide(align) == -1) {
        error("requested alignment is not a power of 2");
      } else if (is_type) {
        // A typedef aligns a type of its own: its declaration still has
        // the type it was written with (the named copy is made when it is
        // bound), which must not change for every other use of it.
        if (decl && decl->code == type_decl && type != error_mark_node &&
            as_type(type)->name != decl) {
          type = build_type_copy(type);
          decl->type = type;
        }
        as_type(type)->align = static_cast<int>(align);
      } else if (decl->code == var_decl || decl->code == field_decl) {
        as_decl(decl)->align = static_cast<int>(align);
      } else {
        error_with_decl(decl, "alignment may not be specified for `%s'");
      }
      break;
    }

    case a_unused:
      if (decl->code == parm_decl || decl->code == var_decl || decl->code == function_decl)
        decl->used = 1;
      else
        warning("`%s' attribute ignored", identifier_pointer(name));
      break;

    case a_format:
      apply_format(decl, type, args);
      break;

    case a_weak:
      declare_weak(decl);
      break;

    case a_alias: {
      tree target = tree_value(args);
      // An alias must not have a definition of its own: a function with a body has an initial
      // value, and a variable that is not extern is itself a definition.
      if ((decl->code == function_decl && as_decl(decl)->initial != nullptr) ||
          (decl->code != function_decl && !as_decl(decl)->external)) {
        error_with_decl(decl, "`%s' defined both normally and as an alias");
      } else if (decl_function_context(decl) == nullptr) {
        if (target->code != string_cst) {
          error("alias argument not a string");
          break;
        }
        check_asm_name(as_string(target)->pointer, asm_name_kind::symbol, "alias target",
                       as_decl(decl)->file, as_decl(decl)->line);
        // Marks the name as defined from here on. A second alias attribute on the same declaration
        // then fails the test above, for a function by its initial value and for a variable by the
        // cleared external flag.
        if (decl->code == function_decl)
          as_decl(decl)->initial = error_mark_node;
        else
          as_decl(decl)->external = 0;
        assemble_alias(decl, get_identifier(as_string(target)->pointer));
      } else {
        warning("`%s' attribute ignored", identifier_pointer(name));
      }
      break;
    }
    }
  }
}
