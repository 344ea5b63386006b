# norv_add_library(<target> <STATIC|SHARED|OBJECT> <folder>...)
# A library of every source that lies directly in the given folders.
function(norv_add_library target kind)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  add_library(${target} ${kind} ${sources})
endfunction()

add_executable(norv_embed_file cmake/EmbedFile.cpp)
target_link_libraries(norv_embed_file PRIVATE ZLIB::ZLIB)
set_target_properties(norv_embed_file PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)

# norv_embed(<target> <Name> <file> [COMPRESS])
# Lets the target's sources include "embedded/<Name>.h", which defines in norv::embedded the file's bytes as
# `std::string_view k<Name>` (a zlib stream with COMPRESS) and the file's size as `k<Name>Size`.
function(norv_embed target name file)
  cmake_path(ABSOLUTE_PATH file)
  set(header ${CMAKE_CURRENT_BINARY_DIR}/embedded/${name}.h)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/embedded)
  add_custom_command(OUTPUT ${header} COMMAND norv_embed_file ${name} ${file} ${header} ${ARGN}
                     DEPENDS norv_embed_file ${file} VERBATIM)
  target_sources(${target} PRIVATE ${header})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
