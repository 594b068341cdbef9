# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# cmake -DSOURCE=... -DDESTINATION=... -P copy_if_absent.cmake
if(EXISTS "${SOURCE}" AND NOT EXISTS "${DESTINATION}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
