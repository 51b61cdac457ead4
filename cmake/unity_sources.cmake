# arv_unity_sources(TARGET): compiles TARGET's C++ files in batches of eight, each batch one
# generated file that includes them. Most of a test file's compile time goes to parsing the same
# GoogleTest and front end headers, which a batch parses once. The files are included by their
# path from the checkout (found through its include path), so the generated files are the same
# in every clone and the compiler cache finds another clone's objects.
set(ARV_UNITY_BATCH_SIZE 8)

function(arv_unity_sources target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(unity_files "")
  set(batch "")
  set(in_batch 0)
  list(LENGTH sources remaining)
  foreach(source IN LISTS sources)
    math(EXPR remaining "${remaining} - 1")
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    string(APPEND batch "#include \"${source}\"\n")
    math(EXPR in_batch "${in_batch} + 1")
    if(in_batch EQUAL ARV_UNITY_BATCH_SIZE OR remaining EQUAL 0)
      list(LENGTH unity_files number)
      set(unity_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/batch_${number}.cpp)
      file(CONFIGURE OUTPUT ${unity_file} CONTENT "${batch}")
      list(APPEND unity_files ${unity_file})
      set(batch "")
      set(in_batch 0)
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${unity_files})
endfunction()
