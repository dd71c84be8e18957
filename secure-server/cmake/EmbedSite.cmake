# Packs the site tree into one image (identical contents stored once, sorted
# index) and links it in with an assembler .incbin, so no multi-megabyte C++
# array ever reaches the compiler. The packer runs on the build host, also
# when cross-compiling. Its depfile lists every file and folder it read, so
# the image is rebuilt when the tree changes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
get_filename_component(VELKOR_SITE_DIR_ABS "${VELKOR_SITE_DIR}" ABSOLUTE)
if(NOT EXISTS "${VELKOR_SITE_DIR_ABS}/index.html")
  message(FATAL_ERROR "site tree ${VELKOR_SITE_DIR_ABS} has no index.html")
endif()

set(VELKOR_SITE_IMAGE "${CMAKE_CURRENT_BINARY_DIR}/site.img")
set(VELKOR_ALLOWED_TOP_LEVEL "${CMAKE_CURRENT_BINARY_DIR}/allowed_top_level.txt")
set(_pack_tool "${CMAKE_CURRENT_SOURCE_DIR}/tools/pack_site.py")
add_custom_command(
  OUTPUT "${VELKOR_SITE_IMAGE}" "${VELKOR_ALLOWED_TOP_LEVEL}"
  COMMAND Python3::Interpreter "${_pack_tool}"
          --site "${VELKOR_SITE_DIR_ABS}"
          --image "${VELKOR_SITE_IMAGE}"
          --allowed-top-level "${VELKOR_ALLOWED_TOP_LEVEL}"
          --depfile "${CMAKE_CURRENT_BINARY_DIR}/site.img.d"
  DEPENDS "${_pack_tool}"
  DEPFILE "${CMAKE_CURRENT_BINARY_DIR}/site.img.d"
  COMMENT "Packing site tree ${VELKOR_SITE_DIR_ABS}"
  VERBATIM)
add_custom_target(velkor_site_pack DEPENDS "${VELKOR_SITE_IMAGE}")

configure_file("${CMAKE_CURRENT_SOURCE_DIR}/src/site_image.S.in"
               "${CMAKE_CURRENT_BINARY_DIR}/generated/site_image.S" @ONLY)
add_library(velkor_site_image OBJECT "${CMAKE_CURRENT_BINARY_DIR}/generated/site_image.S")
set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/generated/site_image.S"
  PROPERTIES OBJECT_DEPENDS "${VELKOR_SITE_IMAGE}")
add_dependencies(velkor_site_image velkor_site_pack)
