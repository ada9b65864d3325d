# SPDX-License-Identifier: GPL-3.0-or-later
# One program's screenshot: the lines of its entry typed into a headless run, and the screen that
# waits for the next line scaled up. Run with cmake -P by the packaging build.
#   -DPROGRAM=<built program> -DLINES=<file of typed lines> -DSCALE=<screenshot_scale>
#   -DOUTPUT=<png> -DWIDTH=<pixels> -DHEIGHT=<pixels>
get_filename_component(name ${OUTPUT} NAME_WE)
set(screens ${OUTPUT}.screens)
file(REMOVE_RECURSE ${screens})
file(MAKE_DIRECTORY ${screens})
# A fixed clock, so the same numbers are drawn at every build.
execute_process(COMMAND ${PROGRAM} --headless --clock=36000 --png=${screens}/
                INPUT_FILE ${LINES} OUTPUT_QUIET RESULT_VARIABLE status)
# The lines end before the program does: the run stops at the screenshot's question.
if(NOT status EQUAL 3)
  message(FATAL_ERROR "${name}: the headless run ended with ${status}, not at a question")
endif()
file(GLOB pictures ${screens}/screen-*.png)
list(SORT pictures)
list(POP_BACK pictures last)
if(NOT last)
  message(FATAL_ERROR "${name}: the headless run wrote no picture")
endif()
execute_process(COMMAND ${SCALE} ${last} ${OUTPUT} ${WIDTH} ${HEIGHT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${name}: scaling the screenshot failed")
endif()
file(REMOVE_RECURSE ${screens})
