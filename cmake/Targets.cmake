# Every target shares one precompiled header of library headers, so all of them must be compiled with the same
# definitions. `salon_common` carries those.
add_library(salon_common INTERFACE)
target_include_directories(salon_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(salon_common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json tsl::ordered_map)
# The levels of the framework's log calls that are built in (core/Message.h): Debug_Log, Debug_Warning, Debug_Error
# or Debug_Exception, each keeping the ones before it; empty for none.
set(SALON_MESSAGE_LEVEL Debug_Error CACHE STRING "The highest level of log calls built into the framework and the game")
if(SALON_MESSAGE_LEVEL)
    target_compile_definitions(salon_common INTERFACE ${SALON_MESSAGE_LEVEL})
endif()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Precompiled.cpp CONTENT "")

# salon_precompile(<name> <headers...>): a precompiled header that other targets can reuse.
function(salon_precompile name)
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/Precompiled.cpp)
    target_link_libraries(${name} PRIVATE salon_common)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${ARGN})
endfunction()
salon_precompile(salon_pch)

# salon_sources(<target> <folder> [PCH <name>]): compiles every source under the folder into the target, except a
# Main.cpp, which belongs to the folder's program.
function(salon_sources target folder)
    cmake_parse_arguments(ARG "" "PCH" "" ${ARGN})
    if(NOT ARG_PCH)
        set(ARG_PCH salon_pch)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    target_sources(${target} PRIVATE ${sources} ${CMAKE_BINARY_DIR}/Precompiled.cpp)
    target_link_libraries(${target} PUBLIC salon_common)
    target_precompile_headers(${target} REUSE_FROM ${ARG_PCH})
endfunction()

# salon_library(<name> <target_link_libraries arguments...>): a static library made of the folder <name>.
function(salon_library name)
    add_library(salon_${name} STATIC)
    salon_sources(salon_${name} ${name})
    target_link_libraries(salon_${name} ${ARGN})
endfunction()

# salon_program(<name> <main source> <libraries...>)
function(salon_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE salon_common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM salon_pch)
endfunction()

# salon_optimise(<sources...>): pixel and sample loops are too slow to play with when unoptimised, even in a test.
function(salon_optimise)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
endfunction()
