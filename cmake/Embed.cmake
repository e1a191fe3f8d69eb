# orv_embed_files(<name> NAMESPACE <namespace> FILES <file>...)
# A library that holds the files' bytes. Its header, <namespace>.h, declares a std::string_view for each file, named
# after it: factory.csv becomes factory_csv. A file may be one that the build makes.
#
# juce_add_binary_data() does much the same, but does not notice when a file changes.
function(orv_embed_files name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "NAMESPACE" "FILES")

    set(folder "${CMAKE_CURRENT_BINARY_DIR}/${name}")
    set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WriteEmbeddedFile.cmake")
    set(declarations "")

    add_library(${name} STATIC)
    target_include_directories(${name} PUBLIC "${folder}")

    foreach(file IN LISTS ARG_FILES)
        cmake_path(ABSOLUTE_PATH file)
        cmake_path(GET file FILENAME symbol)
        string(MAKE_C_IDENTIFIER "${symbol}" symbol)
        string(APPEND declarations "extern const std::string_view ${symbol};\n")

        add_custom_command(OUTPUT "${folder}/${symbol}.cpp"
            COMMAND "${CMAKE_COMMAND}" "-DINPUT=${file}" "-DOUTPUT=${folder}/${symbol}.cpp"
                "-DNAMESPACE=${ARG_NAMESPACE}" "-DSYMBOL=${symbol}" -P "${script}"
            DEPENDS "${file}" "${script}"
            VERBATIM)

        target_sources(${name} PRIVATE "${folder}/${symbol}.cpp")
    endforeach()

    file(CONFIGURE OUTPUT "${folder}/${ARG_NAMESPACE}.h"
        CONTENT "#pragma once\n\n#include <string_view>\n\nnamespace ${ARG_NAMESPACE}\n{\n${declarations}}\n")
endfunction()
