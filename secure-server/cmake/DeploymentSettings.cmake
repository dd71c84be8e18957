# Reads the deployment settings file that the web build also reads and turns
# the values the server needs into a generated header. The file is a configure
# dependency, so editing it re-runs CMake on the next build.
#
# VELKOR_DEPLOYMENT_FILE follows VELKOR_DEPLOYMENT unless it was pointed at a
# file outside config/deployments/: a cache entry alone would keep the first
# deployment's file when a build folder is reconfigured for another one, and
# the server would then ship the wrong policy next to a site built for the
# other deployment.
get_filename_component(_velkor_deployments_dir "${CMAKE_CURRENT_SOURCE_DIR}/../config/deployments" ABSOLUTE)
set(_velkor_default_file "${_velkor_deployments_dir}/${VELKOR_DEPLOYMENT}.json")
set(_velkor_follow_deployment TRUE)
if(DEFINED CACHE{VELKOR_DEPLOYMENT_FILE} AND NOT VELKOR_DEPLOYMENT_FILE STREQUAL "")
  # Compared without "..": CMake itself rewrites a path given with -D.
  get_filename_component(_velkor_given "${VELKOR_DEPLOYMENT_FILE}" ABSOLUTE)
  string(FIND "${_velkor_given}" "${_velkor_deployments_dir}/" _velkor_pos)
  if(NOT _velkor_pos EQUAL 0)
    set(_velkor_follow_deployment FALSE)
  endif()
endif()
if(_velkor_follow_deployment)
  set(VELKOR_DEPLOYMENT_FILE "${_velkor_default_file}" CACHE FILEPATH
      "Deployment settings file (a file in config/deployments/ follows VELKOR_DEPLOYMENT)" FORCE)
endif()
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

# True when `port` is a decimal port number from 1 to 65535 without leading zeros.
function(velkor_valid_port port out_var)
  set(_ok FALSE)
  if(port MATCHES "^[1-9][0-9]*$")
    string(LENGTH "${port}" _len)
    if(_len LESS_EQUAL 5 AND port LESS_EQUAL 65535)
      set(_ok TRUE)
    endif()
  endif()
  set(${out_var} ${_ok} PARENT_SCOPE)
endfunction()

# csp.extraConnectSources: origins the site's scripts may reach besides the
# fixed "'self' https: wss:" (a devnet's plain-HTTP node on the loopback).
# Each one goes verbatim into the header, so only two shapes pass: http/ws on
# the loopback with an explicit port, or an https/wss host with an optional
# port. Anything else (paths, wildcards, quotes, keywords, other hosts over
# plain HTTP) stops the configure step.
function(velkor_read_extra_connect_sources out_var)
  string(JSON _type ERROR_VARIABLE _err TYPE "${_velkor_deployment_json}" csp extraConnectSources)
  if(_err)
    # Absent: no extra sources.
    set(${out_var} "" PARENT_SCOPE)
    return()
  endif()
  set(_where "${VELKOR_DEPLOYMENT_FILE}: csp.extraConnectSources")
  if(NOT _type STREQUAL "ARRAY")
    message(FATAL_ERROR "${_where} must be a list of origins, got a ${_type}")
  endif()
  string(JSON _count LENGTH "${_velkor_deployment_json}" csp extraConnectSources)
  set(_sources "")
  if(_count GREATER 0)
    math(EXPR _last "${_count} - 1")
    foreach(_i RANGE 0 ${_last})
      string(JSON _item_type TYPE "${_velkor_deployment_json}" csp extraConnectSources ${_i})
      if(NOT _item_type STREQUAL "STRING")
        message(FATAL_ERROR "${_where}[${_i}] must be a text origin, got a ${_item_type}")
      endif()
      string(JSON _source GET "${_velkor_deployment_json}" csp extraConnectSources ${_i})
      set(_port "")
      if(_source MATCHES "^(http|ws)://(127\\.0\\.0\\.1|localhost):([0-9]+)$")
        set(_port "${CMAKE_MATCH_3}")
      elseif(_source MATCHES "^(https|wss)://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:([0-9]+))?$")
        set(_port "${CMAKE_MATCH_4}")
        if(_port STREQUAL "")
          set(_port 443)
        endif()
      else()
        message(FATAL_ERROR "${_where}[${_i}] must be http:// or ws:// on 127.0.0.1 or localhost with a port, "
                            "or an https:// or wss:// host with an optional port, and nothing else; got '${_source}'")
      endif()
      velkor_valid_port("${_port}" _port_ok)
      if(NOT _port_ok)
        message(FATAL_ERROR "${_where}[${_i}] has a port outside 1-65535: '${_source}'")
      endif()
      list(APPEND _sources "${_source}")
    endforeach()
  endif()
  list(JOIN _sources " " _joined)
  set(${out_var} "${_joined}" PARENT_SCOPE)
endfunction()

velkor_read_extra_connect_sources(VELKOR_CSP_EXTRA_CONNECT_SOURCES)

configure_file("${CMAKE_CURRENT_SOURCE_DIR}/src/deployment_settings.hpp.in"
               "${CMAKE_CURRENT_BINARY_DIR}/generated/deployment_settings.hpp" @ONLY)
