// The C front end's extension of the tree nodes.
#pragma once

#include "tree/builtins.h"
#include "tree/tree.h"

// ---- Declarations: scopes, standard types, declarators -----------------------

// One scope of the C front end: the file scope, a parameter list, a compound
// statement.  Records are recycled through a free list, never freed.
struct binding_level {
  tree names;                 // the declarations bound here, most recent first
  tree tags;                  // tree_list: purpose = tag name (or null), value = the type
  tree shadowed;              // tree_list: purpose = identifier, value = its hidden local binding
  tree blocks;                // the blocks made for the inner levels
  tree this_block;            // a block made beforehand by set_block, or null
  binding_level *level_chain; // the enclosing level (next free record on the free list)
  uint8_t parm_flag;
  uint8_t tag_transparent;
  uint8_t subblocks_tag_transparent;
  uint8_t keep;
  uint8_t keep_if_subblocks;
  int n_incomplete; // declarations bound here whose type had no size
  tree parm_order;  // prototype parameters as pushed, most recent first
  tree blocks_tail; // the last of blocks as appended here, or null
};

extern binding_level *current_binding_level;
extern binding_level *global_binding_level;

// The C language flags of declarations and types.
inline bool c_decl_variable_size(tree d) {
  return as_decl(d)->decl_0;
}
inline void set_c_decl_variable_size(tree d, bool v) {
  as_decl(d)->decl_0 = v;
}
inline bool c_typedef_explicitly_signed(tree d) {
  return as_decl(d)->decl_1;
}
inline void set_c_typedef_explicitly_signed(tree d, bool v) {
  as_decl(d)->decl_1 = v;
}
inline bool c_decl_anticipated(tree d) {
  return as_decl(d)->decl_3;
}
inline void set_c_decl_anticipated(tree d, bool v) {
  as_decl(d)->decl_3 = v;
}
inline bool iterator_p(tree d) {
  return as_decl(d)->decl_4;
}
inline void set_iterator_p(tree d, bool v) {
  as_decl(d)->decl_4 = v;
}
inline bool c_type_being_defined(tree t) {
  return as_type(t)->type_0;
}
inline void set_c_type_being_defined(tree t, bool v) {
  as_type(t)->type_0 = v;
}
inline bool c_type_variable_size(tree t) {
  return as_type(t)->type_1;
}
inline void set_c_type_variable_size(tree t, bool v) {
  as_type(t)->type_1 = v;
}
// A record or union with a read-only (volatile) field, directly or nested.
inline bool c_type_fields_readonly(tree t) {
  return t->tree_1;
}
inline bool c_type_fields_volatile(tree t) {
  return t->tree_2;
}
// A label declared by __label__.
inline bool c_declared_label_flag(tree l) {
  return l->tree_1;
}
// A predeclared function the program may redeclare as anything.
inline bool decl_built_in_nonansi(tree d) {
  return d->unsigned_flag;
}
// A field declared packed (kept in the register-declaration bit).
inline bool decl_packed(tree d) {
  return as_decl(d)->regdecl;
}
inline void set_decl_packed(tree d, bool v) {
  as_decl(d)->regdecl = v;
}
// A field that is a bit-field (kept in the built-in bit).
inline bool decl_bit_field(tree d) {
  return as_decl(d)->built_in;
}

// Standard type nodes beyond the language-independent ones of tree.h.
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
extern tree complex_integer_type_node;
extern tree complex_float_type_node;
extern tree complex_double_type_node;
extern tree complex_long_double_type_node;
extern tree wchar_type_node;
extern tree signed_wchar_type_node;
extern tree unsigned_wchar_type_node;
extern tree ptrdiff_type_node;
extern tree boolean_type_node;
extern tree boolean_true_node;
extern tree boolean_false_node;
extern tree null_pointer_node;
extern tree string_type_node;
extern tree const_string_type_node;
extern tree char_array_type_node;
extern tree int_array_type_node;
extern tree wchar_array_type_node;
extern tree default_function_type;
extern tree ptr_type_node;
extern tree const_ptr_type_node;
extern tree float_ftype_float;
extern tree double_ftype_double;
extern tree ldouble_ftype_ldouble;
extern tree double_ftype_double_double;
extern tree int_ftype_int;
extern tree long_ftype_long;
extern tree void_ftype_ptr_ptr_int;
extern tree int_ftype_cptr_cptr_sizet;
extern tree void_ftype_ptr_int_int;
extern tree string_ftype_ptr_ptr;
extern tree int_ftype_string_string;

// The parameters (or identifier list) and tags of the last function
// declarator, for the function definition that may follow.
extern tree last_function_parms;
extern tree last_function_parm_tags;
// Tags declared in the parameter list of the function being defined.
extern tree current_function_parm_tags;
// Set when a function definition's return type defaulted to int.
extern int warn_about_return_type;
// Set by an `extern inline' function declarator.
extern int current_extern_inline;

// Binding levels and name lookup.
binding_level *make_binding_level();
int global_bindings_p();
void keep_next_level();
bool kept_level_p();
void declare_parm_level();
bool in_parm_level_p();
void pushlevel(int tag_transparent);
tree poplevel(int keep, int reverse, int functionbody);
void delete_block(tree block);
void insert_block(tree block);
void set_block(tree block);
void push_label_level();
void pop_label_level();
void pushtag(tree name, tree type);
tree pushdecl(tree x);
tree pushdecl_top_level(tree x);
tree implicitly_declare(tree functionid);
tree lookup_label(tree id);
tree shadow_label(tree name);
tree define_label(const char *filename, int line, tree name);
tree getdecls();
tree gettags();
void storedecls(tree decls);
void storetags(tree tags);
tree lookup_tag(tree_code code, tree name, binding_level *binding_level, int thislevel_only);
void pending_xref_error();
tree lookup_tag_reverse(tree type);
tree lookup_name(tree name);
tree lookup_name_current_level(tree name);
tree lookup_name_current_level_global(tree name);
void shadow_tag(tree declspecs);
void shadow_tag_warned(tree declspecs, int warned);

// Redeclarations.
int duplicate_decls(tree newdecl, tree olddecl);
const char *redeclaration_error_message(tree newdecl, tree olddecl);

// Standard types and builtins.
void init_decl_processing();
tree builtin_function(const char *name, tree type, int function_code, const char *library_name);
void finish_incomplete_decl(tree decl);

// Declarators and parameter lists.
tree grokdeclarator(tree declarator, tree declspecs, int decl_context, int initialized);
tree groktypename(tree type_name);
tree groktypename_in_parm_context(tree type_name);
tree grokparms(tree parms_info, int funcdef_flag);
void push_parm_decl(tree parm);
void clear_parm_order();
tree get_parm_info(int void_at_end);
void parmlist_tags_warning();

// Declarations, structures and enumerations.
tree start_decl(tree declarator, tree declspecs, int initialized, tree attributes,
                tree prefix_attributes);
void finish_decl(tree decl, tree init, tree asmspec_tree);
int complete_array_type(tree type, tree initial_value, int do_default);
tree maybe_build_cleanup(tree decl);
tree xref_tag(tree_code code, tree name);
tree start_struct(tree_code code, tree name);
tree grokfield(const char *filename, int line, tree declarator, tree declspecs, tree width);
tree finish_struct(tree t, tree fieldlist, tree attributes);
int field_decl_cmp(const void *xp, const void *yp);
void layout_array_type(tree t);
tree start_enum(tree name);
tree build_enumerator(tree name, tree value);
tree finish_enum(tree enumtype, tree values, tree attributes);

// Attributes.
void decl_attributes(tree node, tree attributes, tree prefix_attributes);

// Function-name variables and string joining.
void declare_function_name();
void declare_hidden_char_array(const char *name, const char *value);
tree combine_strings(tree strings);

// What the declarations use of the type checker, the format checker, the
// iterators and the auxiliary-information file.
tree convert(tree type, tree expr);
int comptypes(tree type1, tree type2);
bool self_promoting_args_p(tree parms);
tree common_type(tree t1, tree t2);
tree default_conversion(tree exp);
tree type_for_size(unsigned bits, int unsignedp);
tree type_for_mode(int mode, int unsignedp);
tree unsigned_type(tree type);
tree signed_type(tree type);
tree c_build_type_variant(tree type, int constp, int volatilep);
int min_precision(tree value, int unsignedp);
void constant_expression_warning(tree value);
void store_init_value(tree decl, tree init);
int mark_addressable(tree exp);
tree build_binary_op(tree_code code, tree orig_op0, tree orig_op1, int convert_p);
void record_function_format(tree name, tree assembler_name, int is_scan, int format_num,
                            int first_arg_num);
void init_function_format_info();
void init_iterators();
tree build_compound_expr(tree list);
void start_init(tree decl, tree asmspec_tree, int top_level);
void finish_init();
void gen_aux_info_record(tree fndecl, int is_definition, int is_implicit, int is_prototyped);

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

// ---- Standard type nodes -------------------------------------------------
//
// Made once at start-up with the rest of the C standard types (declarations);
// the type checker compares types against these identities.

// Completes an array type without a domain from an initial value (or to one
// element when default_p and there is none): 0 done, 1 the value gives no
// size, 2 no value (declarations).

// ---- Type rules and conversions --------------------------------------------

tree require_complete_type(tree value);
void incomplete_type_error(tree value, tree type);
// Compatibility: 0 incompatible, 1 compatible, 2 compatible but worth a
// pedantic warning (a prototype met an old-style definition).
int comp_target_types(tree ttl, tree ttr);
tree qualify_type(tree type, tree like);
tree decl_constant_value(tree decl);
tree c_sizeof(tree type);
tree c_sizeof_nowarn(tree type);
tree c_size_in_bytes(tree type);
tree c_alignof(tree type);
tree c_alignof_expr(tree expr);
tree signed_or_unsigned_type(int unsignedp, tree type);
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
bool lvalue_p(tree ref);
int lvalue_or_else(tree ref, const char *string);
tree unary_complex_lvalue(tree_code code, tree arg);
void pedantic_lvalue_warning(tree_code code);
void readonly_warning(tree arg, const char *string);

tree build_modify_expr(tree lhs, tree_code modifycode, tree rhs);
tree convert_for_assignment(tree type, tree rhs, const char *errtype, tree fundecl, tree funname,
                            int parmnum);
void warn_for_assignment(const char *msg, const char *opname, tree function, int argnum);
tree build_c_cast(tree type, tree expr);
tree build_conditional_expr(tree ifexp, tree op1, tree op2);
tree internal_build_compound_expr(tree list, int first_p);

tree parser_build_binary_op(tree_code code, tree arg1, tree arg2);
tree pointer_int_sum(tree_code resultcode, tree ptrop, tree intop);
tree pointer_diff(tree op0, tree op1);
tree shorten_compare(tree *op0_ptr, tree *op1_ptr, tree *restype_ptr, tree_code *rescode_ptr);
void binary_op_error(tree_code code);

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

// Iterators: the stack of iterators active in a statement expression.
void push_iterator_stack();
void pop_iterator_stack();

// Format checking of a call's arguments (format attributes).
void check_function_format(tree name, tree assembler_name, tree params);

// The cleanup a declaration needs when its scope ends (none in C).
// ---- Function definitions ---------------------------------------------------------

// The parameter declarations (or old-style identifier list) and tags of the
// definition being compiled, and where the prototype whose argument types
// an old-style definition adopts was declared.
extern tree current_function_parms;
extern const char *current_function_prototype_file;
extern int current_function_prototype_line;
// Set when a return with, or without, a value has been compiled.
extern int current_function_returns_value;
extern int current_function_returns_null;
// The function uses the old-style variable-argument convention.
extern int c_function_varargs;
// The label lists of the current function and the outermost body level's
// request to keep its block when it has sub-blocks.
extern tree named_labels;
extern tree shadowed_labels;
extern int keep_next_if_subblocks;

// Frees what the statement just parsed left in its momentary level, unless
// the parser already holds a constant or a string as its lookahead: the
// lexer made that token's tree there, and after a syntax error a statement
// ends on the token that could not continue it, which is parsed next.  The
// level's next clear or its pop frees the storage then.
void clear_statement_momentary();

// The front end's state of an enclosing function while a nested one is
// compiled.
struct c_function_context {
  c_function_context *next;
  tree named_labels;
  tree shadowed_labels;
  int returns_value;
  int returns_null;
  int warn_about_return_type;
  int extern_inline;
  binding_level *level; // the current binding level
  int diagnostics_base; // function_diagnostics_base
  bool parms_stored;    // store_parm_decls has run for the function
};
extern c_function_context *c_function_chain;

// 1, or 0 when the declarator is not a function declarator.
int start_function(tree declspecs, tree declarator, tree prefix_attributes, tree attributes,
                   int nested);
void c_mark_varargs();
void store_parm_decls();
tree combine_parm_decls(tree specparms, tree parmlist, int void_at_end);
void finish_function(int nested);
void push_c_function_context();
void pop_c_function_context();
// After a failed parse: pops the context of every nested function still open.
void pop_open_c_function_contexts();
void copy_lang_decl(tree decl);

// ---- Statement support: asm, return, switch ---------------------------------------

void c_expand_asm_operands(tree string, tree outputs, tree inputs, tree clobbers, int vol,
                           const char *filename, int line);
void c_expand_return(tree retval);
tree c_expand_start_case(tree exp);

// The statement actions of the grammar (one call each; position is the
// statement's saved file and line).
void parser_start_compound();
tree parser_end_compound(int with_decls);
void parser_label_decls(tree names);
void parser_count_stmt();
void parser_expr_stmt(const char *file, int line, tree expr);
void parser_break_stmt(const char *file, int line);
void parser_continue_stmt(const char *file, int line);
void parser_return_stmt(const char *file, int line, tree value);
void parser_goto_stmt(const char *file, int line, tree name);
void parser_computed_goto_stmt(const char *file, int line, tree expr);
int parser_if_prefix(const char *file, int line, tree cond);
int parser_start_else();
void parser_end_if_else(int count_at_else);
void parser_end_if(int count_at_if);
void parser_end_cond();
void parser_while_start(const char *file, int line);
void parser_while_cond(tree cond);
void parser_do_start(const char *file, int line);
void parser_do_end(tree cond);
void parser_do_error();
void parser_do_body_end();
void parser_while_end();
void parser_for_end();
void parser_switch_end(tree exp);
void parser_for_init(const char *file, int line, tree init);
void parser_for_cond(const char *cond_file, int cond_line, tree cond);
void parser_for_incr(const char *file, int line, tree incr);
tree parser_switch_start(const char *file, int line, tree expr);
void parser_case_label(tree value);
void parser_case_range(tree low_value, tree high_value);
void parser_default_label();
void parser_named_label(tree name);
void parser_asm_stmt(const char *file, int line, tree expr);
void parser_asm_operands_stmt(const char *file, int line, tree qualifier, tree templ, tree outputs,
                              tree inputs, tree clobbers);
tree parser_asm_qualifier(tree qualifier);
// A run of attribute clauses (__attribute__((a)) __attribute__((b))...):
// the run's list starts with the first clause's list, and each further
// clause is chained on at the run's last element (what chainon does, without
// the walk of the clauses before it).
tree start_attribute_run(tree first);
tree chain_attribute_clause(tree list, tree more);
int parser_iterator_for_start(tree primary);
void parser_iterator_for_end(tree primary, int started);

// ---- Iterators ------------------------------------------------------------------

void iterator_expand(tree stmt);
// Whether the iterator has a count to loop to (its declaration's error was
// reported otherwise).
bool iterator_has_count(tree idecl);
void iterator_for_loop_start(tree idecl);
void iterator_for_loop_end(tree idecl);
