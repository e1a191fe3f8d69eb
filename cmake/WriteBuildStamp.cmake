# Run as a script by every build, with SOURCE_DIR, BUILD_NUMBER, TEMPLATE and OUTPUT defined.
#
# OUTPUT is rewritten only when the sources differ from those that it was last written for. Otherwise its time stamp
# would have every build link everything again.

find_package(Git QUIET)

# Gives the fallback where there is no Git, or the sources are not a checkout.
function(ask_git answer fallback)
    set(${answer} "${fallback}" PARENT_SCOPE)

    if(GIT_FOUND AND EXISTS "${SOURCE_DIR}/.git")
        execute_process(COMMAND "${GIT_EXECUTABLE}" --no-optional-locks ${ARGN}
            WORKING_DIRECTORY "${SOURCE_DIR}"
            RESULT_VARIABLE failed OUTPUT_VARIABLE output OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)

        if(NOT failed)
            set(${answer} "${output}" PARENT_SCOPE)
        endif()
    endif()
endfunction()

ask_git(commit "0000000" rev-parse HEAD)
ask_git(changedFiles "" status --porcelain)
ask_git(changes "" diff --no-ext-diff HEAD)
string(SUBSTRING "${commit}" 0 7 commit)

if("${BUILD_NUMBER}" STREQUAL "")
    ask_git(BUILD_NUMBER "0" rev-list --count HEAD)
endif()

if("${changedFiles}" STREQUAL "")
    set(dirty false)
else()
    set(dirty true)
endif()

string(SHA1 fingerprint "${commit} ${BUILD_NUMBER} ${changedFiles} ${changes}")

if(EXISTS "${OUTPUT}")
    file(STRINGS "${OUTPUT}" upToDate REGEX "${fingerprint}")
endif()

if(NOT upToDate)
    string(TIMESTAMP time "%Y-%m-%d %H:%M:%S")
    configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
endif()
