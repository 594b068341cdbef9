# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# Paints the picture file again and compares it with the one the build made.
execute_process(COMMAND ${TOOL} ${OUTPUT} RESULT_VARIABLE painted)
if(NOT painted EQUAL 0)
  message(FATAL_ERROR "mkpictures failed: ${painted}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED} RESULT_VARIABLE differ)
file(REMOVE ${OUTPUT})
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "a second painting differs from ${EXPECTED}")
endif()
