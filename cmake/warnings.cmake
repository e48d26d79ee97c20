# SPDX-License-Identifier: MIT
# Compiler flags shared by every target: warnings, sanitizers and fuzzing instrumentation.
add_compile_options(-Wall -Wextra)
if(PELLTAR_WERROR)
    add_compile_options(-Werror)
endif()
if(PELLTAR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
if(PELLTAR_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "PELLTAR_FUZZ needs clang")
    endif()
    # Everything is instrumented for coverage; only the fuzz targets link the libFuzzer main.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Registers a libFuzzer target that runs for a bounded time under CTest, label "fuzz".
function(pelltar_add_fuzzer name seconds corpus)
    if(NOT PELLTAR_FUZZ)
        return()
    endif()
    add_executable(${name} ${ARGN})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set(work ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
            sh -c "mkdir -p '${work}' && exec $<TARGET_FILE:${name}> -max_total_time=${seconds} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 '${work}' '${corpus}'")
    set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600)
endfunction()

# The plain C++ layers (core, the opponents, the engine) are built without exceptions: refusals
# are return values there, and a precondition is an assert.
function(pelltar_plain_cxx target)
    target_compile_options(${target} PRIVATE -fno-exceptions)
endfunction()
