// State that lives from one function, or one translation unit, to the next.
// A module that keeps such state registers a routine that puts it back to its
// starting value; the translation-unit driver calls every routine of a scope
// at the start of each function and of each translation unit, and a test calls
// them between cases.  Registration is a static object beside the state, so
// a module that is linked is always registered:
//
//   static state_reset_registration reset_regscan(state_scope::function,
//                                                 reset_regscan_tables, "regscan");
#pragma once

#include <vector>

enum class state_scope { function, translation_unit };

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
