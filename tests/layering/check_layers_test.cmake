# The layering check run over a small tree (tree/): it is to fail, naming each
# include that runs up, each that names no folder and the file in no folder, and
# nothing that the order allows. Run by ctest: cmake -DCHECK=... -P this file.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_LIST_DIR}/tree -P ${CHECK}
                RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a tree whose includes run up:\n${output}")
endif()
set(faults
    "core/model/cell.h:6: includes \"editor/editor.h\": model may not include editor, which lies above it"
    "core/drawing/line.cpp:2: includes \"cell.h\", which names no folder of the core"
    "cli/main.cpp:3: includes \"editor/editor.h\": cli/ may include nothing above formats"
    "core/loose.h: lies in no folder of the core")
foreach(fault IN LISTS faults)
  string(FIND "${output}" "${fault}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The check did not report\n  ${fault}\nIt said:\n${output}")
  endif()
endforeach()
# The includes that run down or stay in their folder, and the command line's own, are not faults.
foreach(allowed "model/colour.h" "core/drawing/line.cpp:1:" "core/drawing/line.cpp:3:" "core/editor/editor.h:"
                "cli/main.cpp:1:" "cli/main.cpp:2:")
  string(FIND "${output}" "${allowed}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The check reported an include the order allows (${allowed}):\n${output}")
  endif()
endforeach()
