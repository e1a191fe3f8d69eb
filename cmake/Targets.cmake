# How our own targets are declared.

# orv_set_warnings(<target> [SOURCES <file>...])
# With SOURCES, only those files get the warnings: the target is one of JUCE's, which compiles files of its own into it.
function(orv_set_warnings target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES")
    set(warnings -Wall -Wextra -Wshadow -Wconversion)

    # Clang's -Wconversion takes in sign changes too, which GCC's leaves out. The fuzzers are our only Clang build.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        list(APPEND warnings -Wno-sign-conversion)
    endif()

    if(ARG_SOURCES)
        set_property(SOURCE ${ARG_SOURCES} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${warnings} -Werror)
    else()
        target_compile_options(${target} PRIVATE ${warnings})
        set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ON)
    endif()
endfunction()

# orv_add_library(<name> SOURCES <file>... [DEPENDS <target>...])
# Headers are included by their path below the top-level folder that holds them, as in "nn/model/LstmModel.h".
function(orv_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;DEPENDS")

    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REGEX MATCH "^[^/]+" topLevelFolder "${folder}")

    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/${topLevelFolder}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    orv_set_warnings(${name})
endfunction()

# orv_add_executable(<name> SOURCES <file>... [DEPENDS <target>...])
function(orv_add_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;DEPENDS")

    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
    orv_set_warnings(${name})
endfunction()

# Stops the configuration unless the named setting holds a 32-byte key in hexadecimal.
function(orv_check_key setting)
    string(LENGTH "${${setting}}" length)

    if(NOT length EQUAL 64 OR NOT "${${setting}}" MATCHES "^[0-9a-fA-F]+$")
        message(FATAL_ERROR "${setting} must be 64 hexadecimal digits")
    endif()
endfunction()
