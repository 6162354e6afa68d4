# embed_texts(<target> <header> <name> <file> [<name> <file>]...)
#
# Generates a header that defines each name as a std::string_view of its file, for <target> to include as <header>.
# Editing one of the files makes the next build generate the header again.
function(embed_texts target header)
  set(definitions "")
  while(ARGN)
    list(POP_FRONT ARGN name file)
    file(READ ${file} text)
    string(APPEND definitions "inline constexpr std::string_view ${name} = R\"embedded(${text})embedded\";\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  endwhile()

  set(directory ${PROJECT_BINARY_DIR}/generated)
  file(CONFIGURE OUTPUT ${directory}/${header} @ONLY CONTENT
       "#pragma once\n\n#include <string_view>\n\nnamespace zqxml {\n@definitions@}\n")
  target_include_directories(${target} PRIVATE ${directory})
endfunction()
