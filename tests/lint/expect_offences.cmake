# Runs the layering check on a fixture tree and requires exactly the expected offence lines,
# or a clean pass when no list is given.
# cmake -DPYTHON=... -DCHECK=<script> -DTREE=<folder> [-DEXPECTED=<file>] -P expect_offences.cmake
cmake_minimum_required(VERSION 3.22)
execute_process(
  COMMAND ${PYTHON} ${CHECK} ${TREE}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(errors)
  message(FATAL_ERROR "check-layers wrote to standard error:\n${errors}")
endif()

set(expected_status 0)
set(expected "")
if(EXPECTED)
  set(expected_status 1)
  file(STRINGS ${EXPECTED} expected)
endif()
string(REGEX REPLACE "\n$" "" output "${output}")
set(reported "")
if(output)
  string(REPLACE "\n" ";" reported "${output}")
endif()

foreach(line IN LISTS expected)
  if(NOT line IN_LIST reported)
    message(SEND_ERROR "not reported: ${line}")
  endif()
endforeach()
foreach(line IN LISTS reported)
  if(NOT line IN_LIST expected)
    message(SEND_ERROR "reported but not expected: ${line}")
  endif()
endforeach()
if(NOT status EQUAL expected_status)
  message(FATAL_ERROR "check-layers exited with ${status}, expected ${expected_status}")
endif()
