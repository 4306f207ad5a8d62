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

// Makes the standard type nodes and builtins and installs the front end's
// hooks: once per compilation, before the parse.
void init_decl_processing();

// ---- Standard type nodes -------------------------------------------------
//
// Made once at start-up with the rest of the C standard types (declarations);
// the type checker compares types against these identities.
extern tree char_type_node;
extern tree signed_char_type_node;
extern tree unsigned_char_type_node;
extern tree short_integer_type_node;
extern tree short_unsigned_type_node;
extern tree unsigned_type_node;
extern tree long_integer_type_node;
extern tree long_unsigned_type_node;
extern tree long_long_integer_type_node;
extern tree long_long_unsigned_type_node;
extern tree intQI_type_node;
extern tree intHI_type_node;
extern tree intSI_type_node;
extern tree intDI_type_node;
extern tree unsigned_intQI_type_node;
extern tree unsigned_intHI_type_node;
extern tree unsigned_intSI_type_node;
extern tree unsigned_intDI_type_node;
extern tree float_type_node;
extern tree double_type_node;
extern tree long_double_type_node;
extern tree wchar_type_node;
extern tree signed_wchar_type_node;
extern tree unsigned_wchar_type_node;
extern tree ptrdiff_type_node;
extern tree boolean_type_node;
extern tree boolean_true_node;
extern tree boolean_false_node;
extern tree null_pointer_node;
extern tree ptr_type_node;

// Completes an array type without a domain from an initial value (or to one
// element when default_p and there is none): 0 done, 1 the value gives no
// size, 2 no value (declarations).
int complete_array_type(tree type, tree initial_value, int do_default);

// ---- Type rules and conversions --------------------------------------------

tree require_complete_type(tree value);
void incomplete_type_error(tree value, tree type);
// Compatibility: 0 incompatible, 1 compatible, 2 compatible but worth a
// pedantic warning (a prototype met an old-style definition).
int comptypes(tree type1, tree type2);
int comp_target_types(tree ttl, tree ttr);
int self_promoting_args_p(tree parms);
tree common_type(tree t1, tree t2);
tree qualify_type(tree type, tree like);
tree default_conversion(tree exp);
tree decl_constant_value(tree decl);
tree c_sizeof(tree type);
tree c_sizeof_nowarn(tree type);
tree c_size_in_bytes(tree type);
tree c_alignof(tree type);
tree c_alignof_expr(tree expr);
tree convert(tree type, tree expr);
tree type_for_size(unsigned bits, int unsignedp);
tree type_for_mode(int mode, int unsignedp);
tree unsigned_type(tree type);
tree signed_type(tree type);
tree signed_or_unsigned_type(int unsignedp, tree type);
tree c_build_type_variant(tree type, int constp, int volatilep);
int min_precision(tree value, int unsignedp);
// Fills the conversion and type hooks of lang_hooks with the routines above
// (and truthvalue_conversion, mark_addressable); run before any tree is built.
void c_install_type_hooks();

// ---- Expressions -----------------------------------------------------------

tree build_component_ref(tree datum, tree component);
tree lookup_field(tree type, tree component, tree *indirect);
tree build_indirect_ref(tree ptr, const char *errorstring);
tree build_array_ref(tree array, tree index);
tree build_function_call(tree function, tree params);
tree convert_arguments(tree typelist, tree values, tree name, tree fundecl);
tree build_unary_op(tree_code code, tree xarg, int noconvert);
int lvalue_p(tree ref);
int lvalue_or_else(tree ref, const char *string);
tree unary_complex_lvalue(tree_code code, tree arg);
void pedantic_lvalue_warning(tree_code code);
void readonly_warning(tree arg, const char *string);
int mark_addressable(tree exp);

tree build_modify_expr(tree lhs, tree_code modifycode, tree rhs);
tree convert_for_assignment(tree type, tree rhs, const char *errtype, tree fundecl, tree funname,
                            int parmnum);
void warn_for_assignment(const char *msg, const char *opname, tree function, int argnum);
tree build_c_cast(tree type, tree expr);
tree build_conditional_expr(tree ifexp, tree op1, tree op2);
tree build_compound_expr(tree list);
tree internal_build_compound_expr(tree list, int first_p);

tree parser_build_binary_op(tree_code code, tree arg1, tree arg2);
tree build_binary_op(tree_code code, tree orig_op0, tree orig_op1, int convert_p);
tree pointer_int_sum(tree_code resultcode, tree ptrop, tree intop);
tree pointer_diff(tree op0, tree op1);
tree shorten_compare(tree *op0_ptr, tree *op1_ptr, tree *restype_ptr, tree_code *rescode_ptr);
void binary_op_error(tree_code code);

void constant_expression_warning(tree value);
void overflow_warning(tree value);
void unsigned_conversion_warning(tree result, tree operand);
tree convert_and_check(tree type, tree expr);
void c_expand_expr_stmt(tree expr);
tree check_case_value(tree value);
tree truthvalue_conversion(tree expr);

// ---- Initializers ----------------------------------------------------------

tree digest_init(tree type, tree init, int require_constant, int constructor_constant);
tree initializer_constant_valid_p(tree value, tree endtype);
tree valid_compound_expr_initializer(tree value, tree endtype);
void store_init_value(tree decl, tree init);

void start_init(tree decl, tree asmspec_tree, int top_level);
void finish_init();
void really_start_incremental_init(tree type);
void push_init_level(int implicit);
tree pop_init_level(int implicit);
void process_init_element(tree value);
void set_init_index(tree first, tree last);
void set_init_label(tree fieldname);
const char *get_spelling(const char *errtype);
// Outside any initializer, the messages about a declaration's initial value
// name the declaration: this pushes its name when the spelling is empty and
// gives the depth to restore afterwards.
int start_decl_spelling(tree decl);
void end_decl_spelling(int depth);
void error_init(const char *format, const char *local_format, const char *ofwhat);
void pedwarn_init(const char *format, const char *local_format, const char *ofwhat);
void warning_init(const char *format, const char *local_format, const char *ofwhat);

// ---- Grammar actions of expressions and initializers -------------------------

// An identifier as a primary expression; decl is the declaration the lexer
// found for it (or null).
tree parser_identifier_expr(tree id, tree decl);
tree parser_label_address(tree id);
tree parser_sizeof_expr(tree expr);
tree parser_paren_expr(tree expr);
tree parser_assignment(tree lhs, tree_code code, tree rhs);
tree parser_unary_expr(tree_code code, tree operand);
int parser_begin_extension();
void parser_end_extension(int saved);
tree parser_start_constructor_expr(tree type_name);
tree parser_finish_constructor_expr(tree type);
// A statement expression: the start gives the node that will hold its value
// (null after the error outside a function, when the parser recovers); the
// end takes that node and the compound statement's block.
tree parser_start_stmt_expr();
tree parser_finish_stmt_expr(tree rtl_expr, tree block);
void parser_start_braced_init();
tree parser_finish_braced_init();
void parser_empty_initializer_braces();

// ---- What the expressions use of the declarations ------------------------------

tree implicitly_declare(tree functionid);
tree lookup_label(tree id);
tree groktypename(tree type_name);
tree combine_strings(tree strings);
void keep_next_level();
void push_label_level();
void pop_label_level();
void delete_block(tree block);
// Iterators: the stack of iterators active in a statement expression.
void push_iterator_stack();
void pop_iterator_stack();

// Format checking of a call's arguments (format attributes).
void check_function_format(tree name, tree assembler_name, tree params);

// The cleanup a declaration needs when its scope ends (none in C).
tree maybe_build_cleanup(tree decl);
