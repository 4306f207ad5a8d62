# Algebraic simplification and memory alias analysis.  They build constants
# through the expression and constant-pool services, so every library is
# linked.
zol_unit_test(rtl_algebra_test LABEL rtl
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/simplify-test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/alias-test.cpp
  )
