# JUCE, compiled once into the static library orv_juce. Link that, never a juce:: module: a module target adds its
# sources to whoever links it.

set(ORV_JUCE_DIR "" CACHE PATH "A JUCE checkout to build with, in place of the installed package")

add_library(orv_juce STATIC)

if(ORV_JUCE_DIR)
    add_subdirectory("${ORV_JUCE_DIR}" juce EXCLUDE_FROM_ALL)
else()
    find_package(JUCE 7.0.5 CONFIG REQUIRED)

    # Debian's JUCE leaves out the copies of these that a checkout carries.
    target_link_libraries(orv_juce PRIVATE png jpeg z)
endif()

target_link_libraries(orv_juce PRIVATE juce::juce_audio_utils)

target_compile_definitions(orv_juce PRIVATE
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0
    # Sends failed assertions through juce::Logger, where the tests catch them.
    $<$<CONFIG:Debug>:JUCE_LOG_ASSERTIONS=1>)

target_compile_definitions(orv_juce INTERFACE $<TARGET_PROPERTY:orv_juce,COMPILE_DEFINITIONS>)
target_include_directories(orv_juce SYSTEM INTERFACE $<TARGET_PROPERTY:orv_juce,INCLUDE_DIRECTORIES>)

# A plug-in target links JUCE's plug-in client module, which from JUCE 8 on brings the modules it depends on, to be
# compiled a second time into the plug-in with its definitions and warnings. Those are in orv_juce.
get_target_property(pluginClient juce::juce_audio_plugin_client ALIASED_TARGET)
set_target_properties(${pluginClient} PROPERTIES INTERFACE_LINK_LIBRARIES orv_juce)

# orv_add_juce_library(<name> DEFINITIONS <definition>...)
# Another static JUCE, built as orv_juce is but with more of it switched on. A test that loads the built plug-in needs
# plug-in hosting, which the plug-in itself must not carry. A target links either this or orv_juce, never both.
function(orv_add_juce_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "DEFINITIONS")

    add_library(${name} STATIC)

    get_target_property(libraries orv_juce LINK_LIBRARIES)
    get_target_property(definitions orv_juce COMPILE_DEFINITIONS)
    target_link_libraries(${name} PRIVATE ${libraries})
    target_compile_definitions(${name} PRIVATE ${definitions} ${ARG_DEFINITIONS})

    target_compile_definitions(${name} INTERFACE $<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>)
    target_include_directories(${name} SYSTEM INTERFACE $<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>)
endfunction()
