# Reads the deployment settings file that the web build also reads and turns
# the values the server needs into a generated header. The file is a configure
# dependency, so editing it re-runs CMake on the next build.
set(VELKOR_DEPLOYMENT_FILE
  "${CMAKE_CURRENT_SOURCE_DIR}/../config/deployments/${VELKOR_DEPLOYMENT}.json"
  CACHE FILEPATH "Deployment settings file (defaults to config/deployments/<VELKOR_DEPLOYMENT>.json)")
if(NOT EXISTS "${VELKOR_DEPLOYMENT_FILE}")
  message(FATAL_ERROR "deployment settings not found: ${VELKOR_DEPLOYMENT_FILE}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${VELKOR_DEPLOYMENT_FILE}")
file(READ "${VELKOR_DEPLOYMENT_FILE}" _velkor_deployment_json)

function(velkor_read_origin key out_var)
  string(JSON _value ERROR_VARIABLE _err GET "${_velkor_deployment_json}" csp ${key})
  if(_err)
    message(FATAL_ERROR "${VELKOR_DEPLOYMENT_FILE}: csp.${key}: ${_err}")
  endif()
  # The origins go verbatim into a response header: only an https origin
  # made of host-name characters may pass, never a path, quote or line break.
  if(NOT _value MATCHES "^https://[A-Za-z0-9.-]+(:[0-9]+)?$")
    message(FATAL_ERROR "${VELKOR_DEPLOYMENT_FILE}: csp.${key} must be an https origin without a path, got '${_value}'")
  endif()
  set(${out_var} "${_value}" PARENT_SCOPE)
endfunction()

velkor_read_origin(fontStyleOrigin VELKOR_CSP_FONT_STYLE_ORIGIN)
velkor_read_origin(fontFileOrigin VELKOR_CSP_FONT_FILE_ORIGIN)
velkor_read_origin(tagManagerOrigin VELKOR_CSP_TAG_MANAGER_ORIGIN)

configure_file("${CMAKE_CURRENT_SOURCE_DIR}/src/deployment_settings.hpp.in"
               "${CMAKE_CURRENT_BINARY_DIR}/generated/deployment_settings.hpp" @ONLY)
