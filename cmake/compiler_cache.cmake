# Compiles through ccache when it is installed (scripts/install-deps installs it), so building
# unchanged sources again, in this folder or another clone on the same machine, costs a look-up.
# Paths below the checkout are hashed relative to it, and the working folder is left out of the
# hash of objects with debug information, so another clone's objects match; its cache lives in
# the user's cache folder. ARV_CCACHE=OFF compiles directly.
option(ARV_CCACHE "Compile through ccache when it is installed" ON)
if(ARV_CCACHE)
  find_program(ARV_CCACHE_PROGRAM ccache)
  if(ARV_CCACHE_PROGRAM)
    set(arv_compiler_launcher env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
                              ${ARV_CCACHE_PROGRAM})
    set(CMAKE_C_COMPILER_LAUNCHER ${arv_compiler_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${arv_compiler_launcher})
  endif()
endif()
