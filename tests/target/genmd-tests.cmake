# The generator refuses a description with a fault, naming the fault: one
# small description per check (tests/target/genmd/*.md).  All but names.md
# are marked (partial), which turns off the name checks of a
# complete description.
set(genmd_dir ${CMAKE_CURRENT_LIST_DIR}/genmd)
set(genmd_cases
  "good|^$"
  "numbered|insn: expected \\(insn \"NAME\" SHAPE \\.\\.\\.\\)"
  "both|both a template and an output routine"
  "neither|needs a template or an output routine"
  "alternatives|has 1 alternatives, an earlier one 2"
  "predicate|predicate general_operand is not declared"
  "uncounted|state \\(n_operands N\\)"
  "gap|state \\(n_operands N\\)"
  "count|\\(n_operands 2\\) but the shape has 1"
  "nine|more than 8 operands"
  "format|set takes 2 operands"
  "dup|match_dup 1 of an undefined operand"
  "attr|attribute type has 3 values for 2 alternatives"
  "names|unnamed code 1 is named \"a\\+1\", not \"b-1\""
  "recognition|the top of a recognised shape must be an rtx code"
  "optab-twice|add_optab->per_mode\\[SImode\\].insn_code is bound twice"
  "optab-table|unknown operation table plus_optab"
  "optab-pattern|subsi3 is not a named pattern"
  "optab-code|unknown rtx code equal")
foreach(case ${genmd_cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 message)
  add_test(NAME genmd-${name}
           COMMAND genmd ${genmd_dir}/${name}.md ${PROJECT_SOURCE_DIR}/src/rtl/rtl.def
                   ${PROJECT_SOURCE_DIR}/src/rtl/machmode.def ${CMAKE_CURRENT_BINARY_DIR})
  if(name STREQUAL "good")
    set_tests_properties(genmd-${name} PROPERTIES LABELS target)
  else()
    set_tests_properties(genmd-${name} PROPERTIES LABELS target
                         PASS_REGULAR_EXPRESSION "${message}")
  endif()
endforeach()
