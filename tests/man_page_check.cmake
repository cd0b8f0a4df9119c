# Renders the manual page PAGE with groff and every warning on, for the
# terminal as man shows it and for print; any warning fails.
foreach(device utf8 ps)
  execute_process(
    COMMAND ${GROFF} -man -ww -z -T${device} ${PAGE}
    RESULT_VARIABLE status
    ERROR_VARIABLE warnings
    ECHO_ERROR_VARIABLE)
  if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "${PAGE} does not render cleanly for ${device} (status ${status})")
  endif()
endforeach()
