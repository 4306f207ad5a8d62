# The rtx model, construction, the insn chain, the dump, the predicates, the
# jump utilities, the register scan and the constants, linked with the layers
# below the target only (the fixture is rtl-core-fixture.cpp).
zol_unit_test(rtl_core_test LABEL rtl
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/rtl-core-fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtl-object-model-test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtl-construction-test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtl-constants-test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtl-dump-test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtl-emission-test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtl-predicates-test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtl-jump-test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtl-regscan-test.cpp
  LIBS zol_rtl zol_tree zol_real zol_base)
