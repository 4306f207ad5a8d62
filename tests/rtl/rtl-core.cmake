# The rtx model, construction, the insn chain, the dump, the predicates, the
# jump utilities, the register scan and the constants, linked with the layers
# below the target only (the fixture is rtl_core_fixture.cpp).
zol_unit_test(rtl_core_test LABEL rtl
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/rtl_core_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtl_object_model_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtl_construction_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtl_constants_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtl_dump_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtl_emission_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtl_predicates_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtl_jump_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtl_regscan_test.cpp
  LIBS zol_rtl zol_tree zol_real zol_driver_base)
