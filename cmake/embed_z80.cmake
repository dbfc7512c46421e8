# Run as a script (cmake -P) after pasmo: writes OUTPUT, a C++ header holding the
# assembled program BINARY as the array NAME and each of its public symbols (the
# SYMBOLS file pasmo --public writes: "start EQU 08000H") as NAME_SYMBOL, so that
# the code that places the program on a tape reads its addresses from the source.
file(READ ${BINARY} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1, " bytes "${hex}")
string(TOUPPER ${NAME} upper)
set(text "// Generated from ${SOURCE} by pasmo at build time: edit the source, not this file.\n#pragma once\n\n")
string(APPEND text "#include <cstdint>\n\nnamespace mosaikon {\n\n")
file(STRINGS ${SYMBOLS} symbols)
foreach(line IN LISTS symbols)
  if(line MATCHES "^([A-Za-z_][A-Za-z_0-9]*)[ \t]+EQU[ \t]+0*([0-9A-Fa-f]+)H")
    string(TOUPPER ${CMAKE_MATCH_1} symbol)
    string(APPEND text "constexpr int ${upper}_${symbol} = 0x${CMAKE_MATCH_2};\n")
  endif()
endforeach()
string(APPEND text "constexpr std::uint8_t ${upper}[] = {${bytes}};\n\n}  // namespace mosaikon\n")
file(WRITE ${OUTPUT} "${text}")
