# Windows identity of the server executable: its file name, version record
# and application icon. Included by CMakeLists.txt only when WIN32.
#
#   velkor_add_windows_resources(<target>)
#
# The icon is made at build time from the embedded site's logo (or
# VELKOR_LOGO), so a new logo needs no checked-in binary.
enable_language(RC)

set(VELKOR_LOGO "${VELKOR_SITE_DIR}/logo.png" CACHE FILEPATH "PNG the application icon is made from")
set(VELKOR_EXE_NAME "Velkor.exe")

if(PROJECT_VERSION)
  set(VELKOR_VERSION "${PROJECT_VERSION}")
else()
  set(VELKOR_VERSION "1.2.0")
endif()

set(_velkor_windows_dir "${CMAKE_CURRENT_LIST_DIR}/../windows")

function(velkor_add_windows_resources target)
  if(NOT EXISTS "${VELKOR_LOGO}")
    message(FATAL_ERROR "Logo for the application icon not found: ${VELKOR_LOGO} (set VELKOR_LOGO)")
  endif()
  find_program(VELKOR_CONVERT convert REQUIRED)
  find_program(VELKOR_ICOTOOL icotool REQUIRED)

  # FILEVERSION wants four comma-separated numbers: 1.2.0 -> 1,2,0,0
  string(REGEX MATCHALL "[0-9]+" _parts "${VELKOR_VERSION}")
  list(APPEND _parts 0 0 0 0)
  list(SUBLIST _parts 0 4 _parts)
  string(JOIN "," VELKOR_VERSION_COMMAS ${_parts})

  set(icon "${CMAKE_CURRENT_BINARY_DIR}/velkor.ico")
  set(VELKOR_ICON_FILE "${icon}")
  add_custom_command(
    OUTPUT "${icon}"
    COMMAND bash "${_velkor_windows_dir}/make-icon.sh" "${VELKOR_LOGO}" "${icon}"
    DEPENDS "${VELKOR_LOGO}" "${_velkor_windows_dir}/make-icon.sh"
    COMMENT "Making the application icon from ${VELKOR_LOGO}"
    VERBATIM)

  set(rc "${CMAKE_CURRENT_BINARY_DIR}/velkor.rc")
  configure_file("${_velkor_windows_dir}/velkor.rc.in" "${rc}" @ONLY)
  set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${icon}")
  target_sources(${target} PRIVATE "${rc}")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME Velkor)
endfunction()
