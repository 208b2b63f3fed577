# What a release of Lumivane is made of, in the Windows builds:
# - each shipped program carries a version resource made from the one version number of the
#   build, project(Lumivane VERSION ...) in CMakeLists.txt (product "Lumivane", company "Morvanta");
# - the shipped programs are stripped copies (no debug information, no symbols) in
#   <build>/stripped/, each linked by .gnu_debuglink to its debug information and symbols beside
#   it (PROGRAM.debug), for crash analysis; bin/ keeps the full programs for the tests;
# - the installer packs the stripped programs (installer/).
include_guard(GLOBAL)

set(LUMIVANE_RELEASE_CMAKE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LUMIVANE_STRIPPED_DIR "${CMAKE_BINARY_DIR}/stripped")

# The version as Windows writes it, four numbers: 0.1 gives 0,1,0,0 and 0.1.0.0.
set(_lumivane_numbers "")
foreach(part MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND _lumivane_numbers 0)
  else()
    list(APPEND _lumivane_numbers "${PROJECT_VERSION_${part}}")
  endif()
endforeach()
list(JOIN _lumivane_numbers "," LUMIVANE_VERSION_NUMBERS)
list(JOIN _lumivane_numbers "." LUMIVANE_VERSION_DOTTED)

# The shared version resource; a program's own .rc file may include it (see version.rc.in),
# with this folder among its include directories.
set(LUMIVANE_VERSION_RC_DIR "${CMAKE_BINARY_DIR}/version")
configure_file("${LUMIVANE_RELEASE_CMAKE_DIR}/version.rc.in" "${LUMIVANE_VERSION_RC_DIR}/lumivane_version.rc" @ONLY)

# Gives a program its version resource: a small resource file of its own names that includes
# the shared one.
function(lumivane_version_resource target file_name description)
  get_target_property(internal_name ${target} OUTPUT_NAME)
  if(NOT internal_name)
    set(internal_name ${target})
  endif()
  set(rc "${LUMIVANE_VERSION_RC_DIR}/${target}_version.rc")
  file(CONFIGURE OUTPUT "${rc}" CONTENT
"// Made by cmake/LumivaneRelease.cmake.
#define LUMIVANE_FILE_DESCRIPTION \"${description}\"
#define LUMIVANE_INTERNAL_NAME \"${internal_name}\"
#define LUMIVANE_ORIGINAL_FILENAME \"${file_name}\"
#include \"lumivane_version.rc\"
")
  target_sources(${target} PRIVATE "${rc}")
endfunction()

# The stripped copy of a program and its separate debug information:
# <build>/stripped/FILE and <build>/stripped/FILE.debug. Sets <target>_STRIPPED in the caller.
function(lumivane_strip target file_name)
  set(out "${LUMIVANE_STRIPPED_DIR}/${file_name}")
  add_custom_command(
    OUTPUT "${out}" "${out}.debug"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${LUMIVANE_STRIPPED_DIR}"
    COMMAND "${CMAKE_OBJCOPY}" --only-keep-debug "$<TARGET_FILE:${target}>" "${out}.debug"
    COMMAND "${CMAKE_OBJCOPY}" --strip-all "$<TARGET_FILE:${target}>" "${out}"
    COMMAND "${CMAKE_OBJCOPY}" "--add-gnu-debuglink=${out}.debug" "${out}"
    DEPENDS ${target}
    COMMENT "Stripping ${file_name}, its debug information in ${file_name}.debug"
    VERBATIM)
  set(${target}_STRIPPED "${out}" PARENT_SCOPE)
endfunction()

# Where the installer and the sample image sets land (made in installer/).
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(_lumivane_arch x64)
else()
  set(_lumivane_arch x86)
endif()
set(LUMIVANE_INSTALLER_NAME "Lumivane-${PROJECT_VERSION}-setup-${_lumivane_arch}.exe")
set(LUMIVANE_INSTALLER "${CMAKE_BINARY_DIR}/${LUMIVANE_INSTALLER_NAME}")
# For the upgrade test: the same programs packed as an earlier version would be, in a folder of
# its own (installer/, target older_installer).
set(LUMIVANE_OLDER_VERSION 0.0.9)
set(LUMIVANE_OLDER_INSTALLER "${CMAKE_BINARY_DIR}/older/Lumivane-${LUMIVANE_OLDER_VERSION}-setup-${_lumivane_arch}.exe")
set(LUMIVANE_SAMPLE_SETS_DIR "${CMAKE_BINARY_DIR}/sample_sets")
