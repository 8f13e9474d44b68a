# vorta_reader_fuzz(<target> <source> <libraries>...): with VORTA_FUZZ under clang a libFuzzer
# target; otherwise a replay driver. Either way ctest runs it over the folder's corpus/.
set(VORTA_READER_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

function(vorta_reader_fuzz target source)
    set(_corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
    if(VORTA_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        add_executable(${target} ${source})
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
        add_test(NAME ${target}_corpus COMMAND ${target} -runs=0 ${_corpus})
    else()
        add_executable(${target} ${source} ${VORTA_READER_FUZZ_DIR}/replaymain.cpp)
        add_test(NAME ${target}_corpus COMMAND ${target} ${_corpus})
    endif()
    target_link_libraries(${target} PRIVATE ${ARGN})
    set_tests_properties(${target}_corpus PROPERTIES LABELS fuzz)
endfunction()
