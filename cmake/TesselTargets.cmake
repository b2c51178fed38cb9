# Shared compile settings and small helpers so that each folder's CMakeLists stays a few lines.

add_library(tessel_options INTERFACE)
target_compile_options(tessel_options INTERFACE -Wall -Wextra -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports std::string concatenation as overlapping memcpy when optimising (GCC PR105651).
    target_compile_options(tessel_options INTERFACE -Wno-restrict)
endif()
target_compile_definitions(tessel_options INTERFACE
    TESSEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TESSEL_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
if(TESSEL_SANITIZE)
    target_compile_options(tessel_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(tessel_options INTERFACE -fsanitize=address,undefined)
endif()
if(TESSEL_FUZZ)
    # Coverage for libFuzzer in every library; the fuzz executables add its runtime. clang 14
    # cannot emit the function-type check beside coverage in coroutines ("Cannot represent a
    # difference across sections"), so that one check is left out.
    target_compile_options(tessel_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
        -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(tessel_options INTERFACE -fsanitize=address,undefined)
endif()

# tessel_library(NAME DIR <folder> [DEPS ...]): a static library of the .cpp files in the folder
# (not its subfolders: a subfolder with a CMakeLists.txt is a library of its own).
function(tessel_library name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC tessel_options ${ARG_DEPS})
endfunction()

# Environment every test runs in: no display, no sound card, a private home. Tests added with
# add_test take it as their ENVIRONMENT; GoogleTest suites get the same from tests/support/TestMain.
set(TESSEL_TEST_HOME ${PROJECT_BINARY_DIR}/test-home)
file(MAKE_DIRECTORY ${TESSEL_TEST_HOME})
set(TESSEL_TEST_ENV
    "SDL_VIDEODRIVER=dummy"
    "SDL_AUDIODRIVER=dummy"
    "SDL_RENDER_DRIVER=software"
    "MESA_SHADER_CACHE_DISABLE=true"
    "HOME=${TESSEL_TEST_HOME}"
    "XDG_DATA_HOME=${TESSEL_TEST_HOME}/share"
    "XDG_CONFIG_HOME=${TESSEL_TEST_HOME}/config"
    "XDG_CACHE_HOME=${TESSEL_TEST_HOME}/cache"
    "TESSEL_ARTIFACTS_DIR=${PROJECT_BINARY_DIR}/artifacts")

# tessel_test_suite(NAME DIR <folder> [DEPS ...]): one GoogleTest executable of every .cpp
# under the folder, each test registered with CTest. A suite that links the engine (an engine
# part, the game or the stand-in services) fails a test on a scene builder's missing reference;
# one that links the game also starts each test on a fresh player model (tests/support).
function(tessel_test_suite name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE tessel_options ${ARG_DEPS} GTest::gtest GTest::gmock)
    set(_engine OFF)
    set(_game OFF)
    foreach(_dep ${ARG_DEPS})
        if(_dep MATCHES "^tessel_(engine|game|services)")
            set(_engine ON)
        endif()
        if(_dep STREQUAL "tessel_game")
            set(_game ON)
        endif()
    endforeach()
    if(_game)
        target_link_libraries(${name} PRIVATE tessel_test_game_support)
        target_compile_definitions(${name} PRIVATE TESSEL_TEST_MODEL_RESET)
    endif()
    if(_engine)
        target_link_libraries(${name} PRIVATE tessel_test_support)
        target_compile_definitions(${name} PRIVATE TESSEL_TEST_WIRING_CHECK)
    endif()
    # The test main gives each process the test environment itself (a list-valued ENVIRONMENT
    # does not survive test discovery: only its first entry would reach a test), so a suite run
    # by hand behaves as under ctest.
    target_compile_definitions(${name} PRIVATE
        TESSEL_TEST_ARTIFACTS_DIR="${PROJECT_BINARY_DIR}/artifacts")
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 300)
endfunction()

# tessel_benchmark(NAME DIR <folder> [DEPS ...]): one Google Benchmark executable.
function(tessel_benchmark name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
    target_link_libraries(${name} PRIVATE tessel_options ${ARG_DEPS} benchmark::benchmark)
endfunction()

# Adds every direct subfolder that has its own CMakeLists.txt, so a new area needs no edit here.
macro(tessel_add_subdirs)
    file(GLOB _tessel_children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT _tessel_children)
    foreach(_tessel_child ${_tessel_children})
        if(IS_DIRECTORY ${_tessel_child} AND EXISTS ${_tessel_child}/CMakeLists.txt)
            add_subdirectory(${_tessel_child})
        endif()
    endforeach()
endmacro()

# tessel_engine_part(NAME [DEPS ...]): an engine area library of the .cpp files of the current folder;
# `tessel_engine` links every part.
function(tessel_engine_part name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    tessel_library(${name} DIR ${CMAKE_CURRENT_SOURCE_DIR} DEPS ${ARG_DEPS})
    set_property(GLOBAL APPEND PROPERTY TESSEL_ENGINE_PARTS ${name})
endfunction()
