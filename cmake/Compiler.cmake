# Settings for everything in the build, JUCE included.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# All of it ends up in a module that shares a process with other people's plug-ins.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# The order and rounding of every sum are part of the sound, so the compiler may not fuse multiplies and adds.
add_compile_options(-ffp-contract=off)

set(ORV_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

if(ORV_SANITIZERS)
    add_compile_options(-fsanitize=${ORV_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ORV_SANITIZERS})
endif()
