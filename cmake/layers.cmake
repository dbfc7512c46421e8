# The core's folders, bottom up. A file may include its own folder's headers and
# those of the folders below it, never those of a folder above: each folder is a
# library that links only the one below it (core/CMakeLists.txt makes them from
# this list). Every include of a core header names its folder ("model/document.h"),
# within a folder too.
set(MOSAIKON_LAYERS model drawing picture formats recovery monitor panels commands editor describe)
# The command line reaches no higher than the files: it never links the editor.
set(MOSAIKON_CLI_TOP formats)

# Included by the build for the lists alone; run as a script (cmake -P), it checks
# the includes of a tree: ROOT (the project's, unless given) with its core/ and cli/.
# app/ may include every folder, and no core folder can include app/: its headers
# name no folder of the core.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  return()
endif()
if(NOT ROOT)
  set(ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
endif()
get_filename_component(ROOT ${ROOT} ABSOLUTE)
list(JOIN MOSAIKON_LAYERS ", " order)

# The quoted includes of `file`, each as "line|header".
function(quoted_includes file out)
  file(STRINGS ${file} lines)
  set(found "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      list(APPEND found "${number}|${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Checks the includes of every source under `folder` against the highest layer it may reach.
# `own`: the layer the folder is (its includes must name a folder), or empty outside the core.
function(check_folder folder own top)
  list(FIND MOSAIKON_LAYERS ${top} highest)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    quoted_includes(${ROOT}/${source} includes)
    foreach(include IN LISTS includes)
      string(REPLACE "|" ";" parts "${include}")
      list(GET parts 0 line)
      list(GET parts 1 header)
      set(layer "")
      if(header MATCHES "^([^/]+)/")
        set(layer ${CMAKE_MATCH_1})
      endif()
      list(FIND MOSAIKON_LAYERS "${layer}" index)
      if(index GREATER highest)
        if(own)
          set(fault "${source}:${line}: includes \"${header}\": ${own} may not include ${layer}, which lies above it")
        else()
          set(fault "${source}:${line}: includes \"${header}\": ${folder}/ may include nothing above ${top}")
        endif()
        set_property(GLOBAL APPEND PROPERTY MOSAIKON_LAYER_FAULTS "${fault}")
      elseif(own AND index EQUAL -1)
        set_property(GLOBAL APPEND PROPERTY MOSAIKON_LAYER_FAULTS
                     "${source}:${line}: includes \"${header}\", which names no folder of the core (${order})")
      endif()
    endforeach()
  endforeach()
endfunction()

# Every source of the core lies in one of its folders.
file(GLOB loose RELATIVE ${ROOT} ${ROOT}/core/*)
foreach(entry IN LISTS loose)
  get_filename_component(name ${entry} NAME)
  list(FIND MOSAIKON_LAYERS ${name} index)
  if(NOT name STREQUAL "CMakeLists.txt" AND index EQUAL -1)
    set_property(GLOBAL APPEND PROPERTY MOSAIKON_LAYER_FAULTS "${entry}: lies in no folder of the core (${order})")
  endif()
endforeach()
foreach(layer IN LISTS MOSAIKON_LAYERS)
  check_folder(core/${layer} ${layer} ${layer})
endforeach()
check_folder(cli "" ${MOSAIKON_CLI_TOP})

get_property(faults GLOBAL PROPERTY MOSAIKON_LAYER_FAULTS)
if(faults)
  # One line a fault, unwrapped, so that an editor can go to each file and line.
  foreach(fault IN LISTS faults)
    message("${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} of the lines above break the layering of the core (its folders bottom up: ${order})")
endif()
