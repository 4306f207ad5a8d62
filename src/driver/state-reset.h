// State that lives from one function, one translation unit or one run to the
// next.  A module that keeps such state registers a routine that puts it back
// to its starting value; start-up resets the run (the option variables and
// the diagnostic counts), the translation-unit driver calls every routine of
// a scope at the start of each translation unit and of each function, and a
// test calls them between cases.  Registration is a static object beside the state, so
// a module that is linked is always registered:
//
//   static state_reset_registration reset_regscan(state_scope::function,
//                                                 reset_regscan_tables, "regscan");
#pragma once

#include <vector>

enum class state_scope { function, translation_unit, run };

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

// Resets every function-scope state, in registration order.
inline void reset_function_state() {
  for (const state_reset_entry &e : state_reset_table())
    if (e.scope == state_scope::function)
      e.reset();
}

// Resets everything: the translation-unit state and the function state.
inline void reset_translation_unit_state() {
  for (const state_reset_entry &e : state_reset_table())
    if (e.scope == state_scope::translation_unit)
      e.reset();
  reset_function_state();
}

// Resets the whole run: options, counts, translation-unit and function state.
inline void reset_run_state() {
  for (const state_reset_entry &e : state_reset_table())
    if (e.scope == state_scope::run)
      e.reset();
  reset_translation_unit_state();
}
