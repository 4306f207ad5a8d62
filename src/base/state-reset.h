// State that lives from one function, one translation unit or one run to the
// next.  A module that keeps such state registers a routine that puts it back
// to its starting value; nothing else resets it.  Registration is a static
// object beside the state, so a module that is linked is always registered:
//
//   static state_reset_registration reset_regscan(state_scope::function,
//                                                 reset_regscan_tables, "regscan");
//
// The scopes and who runs them:
//   function       before every function, from init_function_start: a
//                  top-level definition, a nested one (the enclosing
//                  function's part of such state is saved in its
//                  function_context first, or is not live across a nested
//                  definition) and a saved inline function written out late;
//   function_exit  when rest_of_compilation leaves a function, for state that
//                  must not outlast the function: neither into the enclosing
//                  function of a nested one nor into the top level;
//   translation_unit at the start of each translation unit;
//   run            at start-up (the option variables and diagnostic counts).
// A routine reads nothing but the option variables, so it can run at any of
// those points and between test cases.  A function's tables that live on its
// obstack are not reset here but made by init_function_start itself
// (init_emit, init_const_rtx_hash_table).
#pragma once

#include <vector>

enum class state_scope { function, function_exit, translation_unit, run };

struct state_reset_entry {
  state_scope scope;
  void (*reset)();
  const char *owner;
};

inline std::vector<state_reset_entry> &state_reset_table() {
  static std::vector<state_reset_entry> table;
  return table;
}

struct state_reset_registration {
  state_reset_registration(state_scope scope, void (*reset)(), const char *owner) {
    state_reset_table().push_back({scope, reset, owner});
  }
};

// Runs every routine of one scope, in registration order.
inline void run_state_resets(state_scope scope) {
  for (const state_reset_entry &e : state_reset_table())
    if (e.scope == scope)
      e.reset();
}

// Resets every function-scope state; init_function_start calls it before
// every function.
inline void reset_function_state() {
  run_state_resets(state_scope::function);
}

// Resets the state that ends with the function; rest_of_compilation calls it
// when it leaves a function.
inline void reset_function_exit_state() {
  run_state_resets(state_scope::function_exit);
}

// Resets everything of a translation unit: its own state and the function
// state.
inline void reset_translation_unit_state() {
  run_state_resets(state_scope::translation_unit);
  reset_function_exit_state();
  reset_function_state();
}

// Resets the whole run: options, counts, translation-unit and function state.
inline void reset_run_state() {
  run_state_resets(state_scope::run);
  reset_translation_unit_state();
}
