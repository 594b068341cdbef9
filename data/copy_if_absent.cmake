# cmake -DSOURCE=... -DDESTINATION=... -P copy_if_absent.cmake
if(EXISTS "${SOURCE}" AND NOT EXISTS "${DESTINATION}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
