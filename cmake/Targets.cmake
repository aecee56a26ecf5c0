# Adds every folder below `parent` that has a CMakeLists.txt.
function(car_add_subdirectories parent)
    cmake_path(ABSOLUTE_PATH parent NORMALIZE)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Runs moc on a target's sources, and again when their list changes: CMake does not notice a globbed header that is new.
function(car_use_moc name)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    get_target_property(sources ${name} SOURCES)
    if(NOT sources STREQUAL "${${name}_MOC_SOURCES}")
        set(${name}_MOC_SOURCES "${sources}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    endif()
endfunction()

# Declares the current folder as one library and says what it may use.
#   QML      its types form the QML module of the same name
#   USES     libraries that its headers need
#   PRIVATE  libraries that only its sources need
function(car_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QML" "" "USES;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    if(arg_QML)
        car_use_moc(${name})
        qt_add_qml_module(${name} URI ${name} VERSION 1.0 RESOURCE_PREFIX /qml NO_LINT NO_CACHEGEN NO_IMPORT_SCAN)
        # The generated type registration includes each header by its bare name.
        list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
        list(REMOVE_DUPLICATES folders)
        target_include_directories(${name} PRIVATE ${folders})
    endif()
endfunction()

# Declares a program made of the sources in the current folder.
function(car_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    add_executable(${name} ${sources})
    car_use_moc(${name})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

# Declares the current folder as one test program. Each test runs in a process of its own; with DISPLAY, on a
# virtual screen of its own too.
function(car_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "DISPLAY" "" "USES")
    car_program(${name} USES ${arg_USES} GTest::gmock)
    # Names its own functions in a stack that the watchdog prints.
    set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
    if(arg_DISPLAY)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/on-virtual-screen)
        set(properties PROCESSORS 2 TIMEOUT 600)
    else()
        set(properties TIMEOUT 300)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES ${properties})
endfunction()
