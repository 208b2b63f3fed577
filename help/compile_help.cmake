# Compiles the help project into a .chm with chmcmd, for the lumivane_help target.
#   cmake -DCHMCMD=<chmcmd> -DPROJECT_FILE=<.hhp> -DWORK_DIR=<scratch folder> -DOUTPUT=<.chm> -P compile_help.cmake
# chmcmd writes the compiled file, named in the project, into its working folder, and reports
# missing files and broken links only as warnings. Here any warning or error fails the build,
# and the output is replaced only by a clean compile.
cmake_minimum_required(VERSION 3.25)

foreach(var CHMCMD PROJECT_FILE WORK_DIR OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "compile_help.cmake: ${var} is not set")
  endif()
endforeach()

file(STRINGS "${PROJECT_FILE}" compiled_line REGEX "^Compiled file=")
string(REGEX REPLACE "^Compiled file=" "" compiled_name "${compiled_line}")
string(STRIP "${compiled_name}" compiled_name)
if(compiled_name STREQUAL "")
  message(FATAL_ERROR "${PROJECT_FILE} names no compiled file")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(
  COMMAND "${CHMCMD}" "${PROJECT_FILE}"
  WORKING_DIRECTORY "${WORK_DIR}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)

set(report "${out}${err}")
if(NOT result EQUAL 0 OR report MATCHES "(Warning|Error|[Ee]xception)")
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "chmcmd did not compile ${PROJECT_FILE} cleanly (exit ${result}):\n${report}")
endif()
if(NOT EXISTS "${WORK_DIR}/${compiled_name}")
  message(FATAL_ERROR "chmcmd reported success but wrote no ${compiled_name}:\n${report}")
endif()

file(COPY_FILE "${WORK_DIR}/${compiled_name}" "${OUTPUT}")
