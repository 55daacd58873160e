# zirn_room(<folder> [MOC] USES <targets...>)
#
# Makes a library of the sources that lie directly in src/<folder>; "selection/ui" becomes the target
# selection_ui. Each room's tests link that room alone, so a call into a room that it does not list
# is a link error.
function(zirn_room folder)
    cmake_parse_arguments(ARG "MOC" "" "USES" ${ARGN})
    string(REPLACE "/" "_" target ${folder})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources MATCHES "\\.cpp")
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_USES})
    set_target_properties(${target} PROPERTIES AUTOMOC ${ARG_MOC} OPTIMIZE_DEPENDENCIES ON)
    set_property(GLOBAL APPEND PROPERTY ZIRN_ROOMS ${folder})
endfunction()
