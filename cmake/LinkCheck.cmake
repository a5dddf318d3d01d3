# The layers' link checks: an executable that links every object of one layer's
# library with only the layers below it, so that a call from that layer into a
# higher one fails the build instead of linking because the program happens to
# hold both. The executables are never run.

set(VELTRIX_LINK_CHECK_DIR ${CMAKE_CURRENT_LIST_DIR}/link-check)

# veltrix_link_check(<library> [CORE_GLOBAL_STANDINS])
# CORE_GLOBAL_STANDINS: the layer is below the top of the computing core, where
# the core's global records are defined; its command entry points read them, so
# the check gives them stand-ins (tools/check-globals.sh keeps those reads at
# the entry points).
function(veltrix_link_check library)
    cmake_parse_arguments(ARG "CORE_GLOBAL_STANDINS" "" "" ${ARGN})
    set(sources ${VELTRIX_LINK_CHECK_DIR}/LinkCheckMain.cpp)
    if(ARG_CORE_GLOBAL_STANDINS)
        list(APPEND sources ${VELTRIX_LINK_CHECK_DIR}/CoreGlobalStandIns.cpp)
    endif()
    add_executable(${library}_link_check ${sources})
    target_link_libraries(${library}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
    set_target_properties(${library}_link_check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link-check)
endfunction()
