# Test registration shared by every test folder.
#
# verbask_add_gtest(<target> SOURCES ... [LIBRARIES ...] [QT] [XVFB] [OWN_MAIN])
#   QT        the test binary gets a QApplication (offscreen platform unless XVFB)
#   XVFB      the binary needs a real X server: it runs as one test on an Xvfb server of
#             its own (tests/support/with-xvfb.sh, 1280 x 1024 at 24 bits) instead of
#             one ctest entry per test case
#   OWN_MAIN  the binary brings its own main (one that makes its application as a
#             program does, including tests/support/SanitizerDefaults.h); it is given
#             neither gtest's nor the Qt test main
include(GoogleTest)

set(VERBASK_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
file(MAKE_DIRECTORY ${VERBASK_TEST_HOME}/runtime ${VERBASK_TEST_HOME}/config ${VERBASK_TEST_HOME}/cache
    ${VERBASK_TEST_HOME}/state)
file(CHMOD ${VERBASK_TEST_HOME}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# No test may read or write the real user's settings, caches or runtime folder.
set(VERBASK_TEST_ENV_COMMON
    "XDG_RUNTIME_DIR=${VERBASK_TEST_HOME}/runtime"
    "XDG_CONFIG_HOME=${VERBASK_TEST_HOME}/config"
    "XDG_CACHE_HOME=${VERBASK_TEST_HOME}/cache"
    "XDG_STATE_HOME=${VERBASK_TEST_HOME}/state"
    "QTWEBENGINE_DISABLE_SANDBOX=1"
    "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu --no-sandbox --disable-background-networking --disable-component-update"
    "VERBASK_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
set(VERBASK_TEST_ENV ${VERBASK_TEST_ENV_COMMON} "QT_QPA_PLATFORM=offscreen")

# Tests that show the preview on an X server load the OpenGL driver, which is unloaded
# before the sanitizers' leak check runs: what it keeps then shows up from an unknown
# module that no suppression can name, so those tests run without the leak check.
set(VERBASK_TEST_ENV_GL_DRIVER)
if(VERBASK_SANITIZE)
    set(VERBASK_TEST_ENV_GL_DRIVER "ASAN_OPTIONS=new_delete_type_mismatch=0:detect_leaks=0")
endif()

# verbask_add_xvfb_test(NAME <name> COMMAND <command>... [ENVIRONMENT <VAR=value>...]
#                       [SCREEN <Xvfb arguments>] [TIMEOUT <seconds>] [LABELS <label>...])
#   a test whose command runs on an X server of its own: Xvfb started race-free by
#   tests/support/with-xvfb.sh, so any number of these run side by side (ctest -j). The
#   command gets DISPLAY, XAUTHORITY, QT_QPA_PLATFORM=xcb and the test folders of
#   VERBASK_TEST_ENV_COMMON; it is labelled xvfb; exit code 77 means skipped.
set(VERBASK_WITH_XVFB ${CMAKE_SOURCE_DIR}/tests/support/with-xvfb.sh)

function(verbask_add_xvfb_test)
    cmake_parse_arguments(ARG "" "NAME;TIMEOUT;SCREEN" "COMMAND;ENVIRONMENT;LABELS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set(screen)
    if(ARG_SCREEN)
        set(screen -s "${ARG_SCREEN}")
    endif()
    # On an X server the OpenGL driver may be loaded and unloaded before the leak check,
    # whose allocations then come from an unknown module: no leak check there.
    set(environment ${VERBASK_TEST_ENV_COMMON} QT_QPA_PLATFORM=xcb ${VERBASK_TEST_ENV_GL_DRIVER}
                    ${ARG_ENVIRONMENT})
    set(labels xvfb ${ARG_LABELS})
    add_test(NAME ${ARG_NAME} COMMAND bash ${VERBASK_WITH_XVFB} ${screen} -- ${ARG_COMMAND})
    set_tests_properties(${ARG_NAME} PROPERTIES
        ENVIRONMENT "${environment}"
        LABELS "${labels}"
        SKIP_RETURN_CODE 77
        TIMEOUT ${ARG_TIMEOUT})
endfunction()

function(verbask_add_gtest target)
    cmake_parse_arguments(ARG "QT;XVFB;OWN_MAIN" "TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock)
    if(ARG_OWN_MAIN)
        target_link_libraries(${target} PRIVATE Qt6::Widgets)
    elseif(ARG_QT OR ARG_XVFB)
        target_link_libraries(${target} PRIVATE verbask_test_main)
    else()
        target_link_libraries(${target} PRIVATE GTest::gtest_main)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    if(ARG_XVFB)
        verbask_add_xvfb_test(NAME ${target} COMMAND $<TARGET_FILE:${target}>
            TIMEOUT ${ARG_TIMEOUT})
    else()
        # gtest_discover_tests cannot pass a list-valued ENVIRONMENT; the Qt test main
        # (tests/support) sets the same environment itself before the application starts.
        gtest_discover_tests(${target}
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60
            PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    endif()
endfunction()
