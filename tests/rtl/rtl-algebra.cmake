# Algebraic simplification, rtx cost and memory alias analysis.  The services
# of other subsystems they call are stood in for by simplify_doubles.cpp
# where their libraries do not define them yet; every library is linked.
zol_unit_test(rtl_algebra_test LABEL rtl
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/simplify_doubles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/simplify_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtx_cost_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/alias_test.cpp
  )
