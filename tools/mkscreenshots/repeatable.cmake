# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# Makes the screenshots again into OUTPUT: the same bytes as those the build made in EXPECTED,
# and no folder of the tool left in the temporary folder.
if(DEFINED ENV{TMPDIR})
  set(temporary $ENV{TMPDIR})
else()
  set(temporary /tmp)
endif()
file(GLOB left_before ${temporary}/mkscreenshots-*)
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${TOOL} ${OUTPUT}/title.png ${OUTPUT}/hand.png ${DATA_FILES}
                RESULT_VARIABLE made)
set(differ 0)
foreach(shot title hand)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${shot}.png
                          ${EXPECTED}/${shot}.png RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    set(differ ${shot})
  endif()
endforeach()
file(REMOVE_RECURSE ${OUTPUT})
file(GLOB left_after ${temporary}/mkscreenshots-*)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "mkscreenshots failed: ${made}")
elseif(NOT differ STREQUAL "0")
  message(FATAL_ERROR "the ${differ} screenshot made again differs from ${EXPECTED}/${differ}.png")
elseif(NOT left_after STREQUAL left_before)
  message(FATAL_ERROR "mkscreenshots left ${left_after}")
endif()
