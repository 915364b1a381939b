# The programs look for assets beside themselves: in generated/assets/, then in assets/.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

# Each file of assets/strings/ becomes a header of named ids; together they become the string table.
file(GLOB string_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/strings/*.txt)
foreach(source IN LISTS string_sources)
    get_filename_component(feature ${source} NAME_WE)
    list(APPEND string_headers ${CMAKE_BINARY_DIR}/generated/strings/${feature}.h)
endforeach()
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/generated/assets/Json/String.json
    BYPRODUCTS ${string_headers}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/compile_strings.py ${CMAKE_BINARY_DIR}/generated
            ${string_sources}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/compile_strings.py ${string_sources}
    COMMENT "Compiling the string table")
add_custom_target(string_table ALL DEPENDS ${CMAKE_BINARY_DIR}/generated/assets/Json/String.json)

add_library(strings INTERFACE)
target_include_directories(strings INTERFACE ${CMAKE_BINARY_DIR}/generated)
add_dependencies(strings string_table)
