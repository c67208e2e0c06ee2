# How a program is put together: its windows as a library, its pictures compiled into
# that library, and its executable in a folder of its own beside the sounds and clip it
# reads. What a program carries is recorded on its target once, and the packaging reads
# it from there.

# trio_add_windows(<target> ASSETS <folder> PICTURES <file>... SOURCES <file>...)
# The windows of a program, linked by the program and by its tests. The pictures are
# files under assets/<folder>/, compiled in under :/<folder>/ with the same names.
function(trio_add_windows target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ASSETS" "PICTURES;SOURCES")
  add_library(${target} STATIC ${arg_SOURCES})
  target_link_libraries(${target} PUBLIC toolkit)
  # The window headers include the classes uic generates from their forms, so whoever
  # includes a window header needs uic's folder too.
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
  set(base ${PROJECT_SOURCE_DIR}/assets/${arg_ASSETS})
  list(TRANSFORM arg_PICTURES PREPEND ${base}/ OUTPUT_VARIABLE pictures)
  # In a static library Qt compiles the pictures into an object library that reaches
  # every program and test linking the windows, so nothing has to register them.
  qt_add_resources(${target} ${target}_pictures PREFIX /${arg_ASSETS} BASE ${base} FILES ${pictures})
endfunction()

# trio_add_program(<program> WINDOWS <target> ASSETS <folder> [DATA <file>...])
# The program's executable, in bin/<program>/, with the sounds and clip it reads by bare
# name from its working directory (files under assets/<folder>/) copied beside it.
function(trio_add_program program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "WINDOWS;ASSETS" "DATA")
  qt_add_executable(${program} WIN32 main.cpp)
  target_link_libraries(${program} PRIVATE ${arg_WINDOWS})
  if(WIN32)
    # Explorer shows a program file with the first icon among its resources: the same
    # icon as its Start-menu entry and its windows.
    set(icon_rc ${CMAKE_CURRENT_BINARY_DIR}/${program}_icon.rc)
    file(CONFIGURE OUTPUT ${icon_rc}
         CONTENT "1 ICON \"${PROJECT_SOURCE_DIR}/assets/${arg_ASSETS}/icon.ico\"\n")
    target_sources(${program} PRIVATE ${icon_rc})
  endif()
  if(EMSCRIPTEN)
    trio_web_program(${program} ${arg_ASSETS} "${arg_DATA}")
  endif()
  set_target_properties(${program} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${PROGRAMS_OUTPUT_DIR}/${program}
      TRIO_ASSETS ${arg_ASSETS}
      TRIO_DATA "${arg_DATA}")
  set_property(GLOBAL APPEND PROPERTY TRIO_PROGRAMS ${program})
  # The sounds among the files beside it, which the program makes ready ahead: named here
  # only, so that what it loads and what lies beside it never differ.
  set(sounds ${arg_DATA})
  list(FILTER sounds INCLUDE REGEX "\\.wav$")
  list(JOIN sounds "," sound_list)
  target_compile_definitions(${program} PRIVATE TRIO_PROGRAM_SOUNDS="${sound_list}")

  set(copies)
  foreach(file IN LISTS arg_DATA)
    set(from ${PROJECT_SOURCE_DIR}/assets/${arg_ASSETS}/${file})
    set(to ${PROGRAMS_OUTPUT_DIR}/${program}/${file})
    add_custom_command(OUTPUT ${to}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${from} ${to}
        DEPENDS ${from}
        COMMENT "Placing ${file} beside ${program}")
    list(APPEND copies ${to})
  endforeach()
  add_custom_target(${program}_data DEPENDS ${copies})
  add_dependencies(${program} ${program}_data)
endfunction()

# In a page: the program's files lie in the page's own file system, loaded with the page,
# in the working folder under their bare names as beside the desktop program; modal
# showing waits in nested event loops, which the page's runtime can do only by unwinding
# and rewinding its stack (asyncify); and the end of main() ends the program, so that the
# page can say so. The page starts the program as ${program}_entry (scripts/web.sh).
function(trio_web_program program assets data)
  set(preload)
  foreach(file IN LISTS data)
    list(APPEND preload "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets/${assets}/${file}@/${file}")
  endforeach()
  # A nested loop unwinds the whole stack beneath it into this room: a modal window shown
  # from a handler under another one's loop (Pixora's shutter, progress, picture) needs
  # more than the default 4 kB.
  # -Oz: the link's last optimisation for size, which a page downloads.
  target_link_options(${program} PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144 -sEXIT_RUNTIME=1 -Oz ${preload})
  set_target_properties(${program} PROPERTIES QT_WASM_EXPORT_NAME ${program}_entry)
endfunction()
