# libFuzzer targets (clang, -DVERBASK_FUZZ=ON).
#
# verbask_add_fuzzer(<name> FUZZER <source> SOURCES <unit sources> [LIBRARIES ...])
#   The unit's sources are built again with coverage instrumentation so the fuzzer can
#   steer; <source> holds LLVMFuzzerTestOneInput.
function(verbask_add_fuzzer name)
    cmake_parse_arguments(ARG "" "FUZZER" "SOURCES;LIBRARIES" ${ARGN})
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(WARNING "${name} needs clang: not built")
        return()
    endif()
    add_library(${name}_unit STATIC ${ARG_SOURCES})
    target_link_libraries(${name}_unit PUBLIC ${ARG_LIBRARIES})
    target_compile_options(${name}_unit PRIVATE
        -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    set_target_properties(${name}_unit PROPERTIES AUTOMOC OFF AUTORCC OFF)

    add_executable(${name} ${ARG_FUZZER})
    target_link_libraries(${name} PRIVATE ${name}_unit)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)
endfunction()
