// The auxiliary prototype file (-aux-info): one line per function
// declaration, implicit declaration and definition, the declaration
// rebuilt as C text from its types.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "c/c-tree.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "tree/tree.h"

namespace {

// Rebuilds C declarations as text and writes them to the aux-info file, one record per call of
// gen_aux_info_record. gen_decl starts from the declared name, and gen_type wraps pointers, arrays
// and parameter lists round it while it descends to the base type. That base type is left in the
// shared data_type, and affix_data_type finally puts it in front. Since nested calls overwrite
// data_type, parameter lists and fields have to be built before the type that encloses them is
// settled. The style picks typed parameters, bare names or old-style parameter declarations.
enum formals_style { ansi, k_and_r_names, k_and_r_decls };

// The base type of the declaration being rebuilt.
std::string data_type;
// Counts the records written since the last reset; only the first one is preceded by the heading
// line.
int compiled_from_record;

void reset_aux_info() {
  data_type.clear();
  compiled_from_record = 0;
}
state_reset_registration reset_aux(state_scope::translation_unit, reset_aux_info, "aux info");

std::string gen_type(std::string ret_val, tree t, formals_style style);
std::string gen_decl(tree decl, bool is_func_definition, formals_style style);

// Puts the base type after any leading qualifiers. For a pointer s to const char, gen_type returns
// "const *s" with data_type "char", and the result is "const char *s".
std::string affix_data_type(const std::string &type_or_decl) {
  size_t p = 0;
  while (true) {
    if (type_or_decl.compare(p, 9, "volatile ") == 0)
      p += 9;
    else if (type_or_decl.compare(p, 6, "const ") == 0)
      p += 6;
    else
      break;
  }
  if (p == 0)
    return data_type + " " + type_or_decl;
  return type_or_decl.substr(0, p) + data_type + " " + type_or_decl.substr(p);
}

// A prototype without an ellipsis ends in void_type_node, so running off the end of the list means
// variable arguments. A null list means no prototype, hence no ellipsis.
bool deserves_ellipsis(tree fntype) {
  tree formals = as_type(fntype)->arg_types;
  if (formals == nullptr)
    return false;
  while (formals && tree_value(formals) != void_type_node)
    formals = formals->chain;
  return formals == nullptr;
}

// Uses only the types, so no parameter names appear. A list of int closed by void gives " (int)",
// the same list without the closing void gives " (int, ...)", and void alone gives " (void)".
// Styles other than ansi get empty parentheses.
std::string gen_formal_list_for_type(tree fntype, formals_style style) {
  if (style != ansi)
    return "()";
  std::string list;
  tree formal = as_type(fntype)->arg_types;
  while (formal && tree_value(formal) != void_type_node) {
    std::string this_type = gen_type("", tree_value(formal), ansi);
    if (!list.empty())
      list += ", ";
    list += this_type.empty() ? data_type : affix_data_type(this_type);
    formal = formal->chain;
  }
  if (list.empty()) {
    if (as_type(fntype)->arg_types != nullptr)
      list = "void";
    else
      list = "/* ??? */";
  } else if (formal == nullptr) {
    list += ", ...";
  }
  return " (" + list + ")";
}

// For parameters int a and char b, ansi gives " (int a, char b)", k_and_r_names gives " (a, b)",
// and k_and_r_decls gives "int a; char b; " without parentheses.
std::string gen_formal_list_for_func_def(tree fndecl, formals_style style) {
  std::string list;
  tree formal = as_decl(fndecl)->arguments;
  while (formal) {
    if (!list.empty() && style != k_and_r_decls)
      list += ", ";
    list += gen_decl(formal, false, style);
    if (style == k_and_r_decls)
      list += "; ";
    formal = formal->chain;
  }
  if (style == ansi) {
    if (as_decl(fndecl)->arguments == nullptr)
      list += "void";
    if (deserves_ellipsis(fndecl->type))
      list += ", ...";
  }
  if (style == k_and_r_decls)
    return list;
  return " (" + list + ")";
}

const char *name_text(tree id) {
  return id ? identifier_pointer(id) : "";
}

// The standard spelling of an integer or real type that has no type
// declaration of its own (types made by the "mode" attribute).
std::string unnamed_arithmetic_type(tree t) {
  // Each limit takes in the smaller precisions too, so 16 bits give "short int" and 17 give "int".
  // Signedness is not consulted for real types.
  int prec = as_type(t)->precision;
  if (t->code == real_type)
    return prec <= 32 ? "float" : "double";
  bool uns = t->unsigned_flag;
  if (prec <= 8)
    return uns ? "unsigned char" : "signed char";
  if (prec <= 16)
    return uns ? "short unsigned int" : "short int";
  if (prec <= 32)
    return uns ? "unsigned int" : "int";
  return uns ? "long long unsigned int" : "long long int";
}

std::string gen_type(std::string ret_val, tree t, formals_style style) {
  tree name = as_type(t)->name;
  // A type with a declared name is printed by that name and not taken apart, even when it is a
  // pointer or a structure.
  if (name && name->code == type_decl && as_decl(name)->name) {
    data_type = identifier_pointer(as_decl(name)->name);
  } else {
    switch (t->code) {
    case pointer_type:
      // The qualifiers go on before the star so that they end up to its right: a const pointer p
      // becomes "*const p".
      if (t->readonly)
        ret_val = "const " + ret_val;
      if (t->volatile_flag)
        ret_val = "volatile " + ret_val;
      ret_val = "*" + ret_val;
      // Without the parentheses the suffix would bind to the name first. A pointer f to a function
      // taking int becomes "(*f) (int)", and not a function returning a pointer.
      if (t->type->code == array_type || t->type->code == function_type)
        ret_val = "(" + ret_val + ")";
      return gen_type(ret_val, t->type, style);
    case array_type: {
      // The element count is total size over element size: 40 bytes of 4-byte elements give
      // "[10]". Zero is tested first, which also keeps an element size of zero out of the
      // division.
      tree size = as_type(t)->size;
      if (size == nullptr || size->code != integer_cst)
        ret_val += "[]";
      else if (int_size_in_bytes(t) == 0)
        ret_val += "[0]";
      else
        ret_val += "[" + std::to_string(int_size_in_bytes(t) / int_size_in_bytes(t->type)) + "]";
      ret_val = gen_type(ret_val, t->type, style);
      break;
    }
    case function_type:
      // The argument is evaluated before the call, so the parameters use data_type first and the
      // return type sets it last.
      ret_val = gen_type(ret_val + gen_formal_list_for_type(t, style), t->type, style);
      break;
    case identifier_node:
      data_type = identifier_pointer(t);
      break;
    case record_type:
    case union_type: {
      const char *kw = t->code == record_type ? "struct " : "union ";
      // A tagged type is printed by its tag alone, which also ends the recursion for a structure
      // that holds pointers to itself. Without a tag the fields are spelled out.
      if (name && name->code == identifier_node) {
        data_type = std::string(kw) + identifier_pointer(name);
      } else {
        std::string fields = "{ ";
        for (tree f = as_type(t)->fields; f; f = f->chain)
          fields += gen_decl(f, false, ansi) + "; ";
        // Assigned only after the loop, because gen_decl clears and resets data_type for each
        // field.
        data_type = std::string(kw) + fields + "}";
      }
      break;
    }
    case enumeral_type:
      if (name && name->code == identifier_node) {
        data_type = std::string("enum ") + identifier_pointer(name);
      } else {
        std::string values = "{ ";
        for (tree v = as_type(t)->values; v; v = v->chain) {
          values += name_text(tree_purpose(v));
          if (v->chain)
            values += ", ";
        }
        data_type = "enum " + values + " }";
      }
      break;
    case type_decl:
      data_type = name_text(as_decl(t)->name);
      break;
    case void_type:
      data_type = "void";
      break;
    case error_mark:
      data_type = "[ERROR]";
      break;
    case integer_type:
    case real_type:
      data_type = unnamed_arithmetic_type(t);
      break;
    default:
      internal_error("gen_type: unhandled tree code");
    }
  }
  // The qualifiers go to the front, where affix_data_type looks for them. The unnamed pointer case
  // has returned by now and handled its own.
  if (t->readonly)
    ret_val = "const " + ret_val;
  if (t->volatile_flag)
    ret_val = "volatile " + ret_val;
  return ret_val;
}

std::string gen_decl(tree decl, bool is_func_definition, formals_style style) {
  std::string ret_val = as_decl(decl)->name ? identifier_pointer(as_decl(decl)->name) : "";
  if (style == k_and_r_names)
    return ret_val;
  if (decl->volatile_flag)
    ret_val = "volatile " + ret_val;
  if (decl->readonly)
    ret_val = "const " + ret_val;
  data_type.clear();
  if (decl->code == function_decl && is_func_definition) {
    // The named parameter list is added here, so gen_type is given the return type; passing the
    // function type would print a second list.
    ret_val += gen_formal_list_for_func_def(decl, ansi);
    ret_val = gen_type(ret_val, decl->type->type, style);
  } else {
    ret_val = gen_type(ret_val, decl->type, style);
  }
  // Has to come before the storage classes are added: affix_data_type skips only const and
  // volatile, so a leading "static " would end up behind the base type.
  ret_val = affix_data_type(ret_val);
  if (as_decl(decl)->regdecl)
    ret_val = "register " + ret_val;
  if (decl->public_flag)
    ret_val = "extern " + ret_val;
  if (decl->code == function_decl && !decl->public_flag)
    ret_val = "static " + ret_val;
  return ret_val;
}

} // namespace

void gen_aux_info_record(tree fndecl, int is_definition, int is_implicit, int is_prototyped) {
  if (!flag_gen_aux_info)
    return;
  if (compiled_from_record++ == 0)
    std::fputs("/* compiled from: . */\n", aux_info_file);
  std::fprintf(aux_info_file, "/* %s:%d:%c%c */ %s;", as_decl(fndecl)->file, as_decl(fndecl)->line,
               is_implicit     ? 'I'
               : is_prototyped ? 'N'
                               : 'O',
               is_definition ? 'F' : 'C', gen_decl(fndecl, is_definition != 0, ansi).c_str());
  // A definition also gets its old-style form: for the same f, the name list "(x)" and then "int
  // x; ".
  if (is_definition)
    std::fprintf(aux_info_file, " /*%s %s*/",
                 gen_formal_list_for_func_def(fndecl, k_and_r_names).c_str(),
                 gen_formal_list_for_func_def(fndecl, k_and_r_decls).c_str());
  std::fputc('\n', aux_info_file);
}
