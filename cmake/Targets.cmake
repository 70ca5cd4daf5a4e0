# A folder of src/ as the library qx_<name>. It links only libraries of lower floors.
# FUZZED: the fuzzers follow the coverage of its code.
function(add_floor_library name)
    cmake_parse_arguments(ARG "FUZZED" "" "SOURCES;LINKS" ${ARGN})
    add_library(qx_${name} STATIC ${ARG_SOURCES})
    target_include_directories(qx_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(qx_${name} PUBLIC ${ARG_LINKS})
    if(ARG_FUZZED AND QUORBITANIX_SANITIZE)
        target_compile_options(qx_${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()

# A GoogleTest program <name>-tests. LINKS names a main: GTest::gtest_main, or one that starts Qt.
function(add_test_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name}-tests ${ARG_SOURCES})
    target_include_directories(${name}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}-tests PRIVATE GTest::gtest ${ARG_LINKS})
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# A libFuzzer program <name>-fuzzer with a short, seeded run among the tests; only in the sanitizer build.
function(add_fuzzer name)
    cmake_parse_arguments(ARG "" "RUNS" "SOURCES;LINKS;OPTIONS" ${ARGN})
    if(QUORBITANIX_SANITIZE)
        add_executable(${name}-fuzzer ${ARG_SOURCES})
        target_link_libraries(${name}-fuzzer PRIVATE ${ARG_LINKS})
        target_compile_options(${name}-fuzzer PRIVATE -fsanitize=fuzzer)
        target_link_options(${name}-fuzzer PRIVATE -fsanitize=fuzzer)
        add_test(NAME fuzz.${name}
                 COMMAND ${name}-fuzzer -seed=1 -runs=${ARG_RUNS} -max_total_time=30 -timeout=20 ${ARG_OPTIONS})
    endif()
endfunction()
