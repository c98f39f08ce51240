# Benchmark registration shared by every benchmark folder.
#
# verbask_add_qt_benchmark(<target> SOURCES ... [LIBRARIES ...] [SCREEN])
#   A Google Benchmark binary with a QApplication (bench/support/bench_qt_main.cpp):
#   Qt's offscreen platform unless QT_QPA_PLATFORM is set.
#   SCREEN  the binary reads a real screen: it keeps the session's platform
#           (run it under xvfb-run without a desktop)
# The shared run of every benchmark binary (every output format, whatever its counters).
if(NOT TARGET verbask_bench_runner)
    add_library(verbask_bench_runner STATIC ${PROJECT_SOURCE_DIR}/bench/support/BenchRunner.cpp)
    set_target_properties(verbask_bench_runner PROPERTIES AUTOMOC OFF)
    target_link_libraries(verbask_bench_runner PUBLIC benchmark::benchmark)
endif()

function(verbask_add_qt_benchmark target)
    cmake_parse_arguments(ARG "SCREEN" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${target} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/bench/support/bench_qt_main.cpp)
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} Qt6::Widgets verbask_bench_runner)
    if(ARG_SCREEN)
        target_compile_definitions(${target} PRIVATE VERBASK_BENCH_SCREEN)
    endif()
endfunction()
