# Logic libraries must not reach the backends. Their targets never link SDL, FFmpeg or
# Assimp, so those includes fail to compile; POSIX headers are always on the include
# path, so this check refuses them (and any backend folder) at configure time.
set(ARV_BACKEND_INCLUDE_PATTERN
    "#[ \t]*include[ \t]*[<\"](SDL|libav|libsw|assimp/|zip\\.h|expat|fontconfig/|unistd\\.h|fcntl\\.h|spawn\\.h|dirent\\.h|sys/|platform/(sdl|headless|posix)/)")

function(arv_logic_library target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    string(REGEX REPLACE "\\.cpp$" ".h" header "${source}")
    foreach(file IN ITEMS "${source}" "${header}")
      if(EXISTS "${file}")
        file(STRINGS "${file}" hits REGEX "${ARV_BACKEND_INCLUDE_PATTERN}")
        if(hits)
          message(FATAL_ERROR "${file} is logic and may not include a backend header: ${hits}")
        endif()
      endif()
    endforeach()
  endforeach()
  set_property(DIRECTORY ${source_dir} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
endfunction()
