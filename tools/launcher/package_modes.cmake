# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# Run by cpack on the staged files before it packs them: every folder and every file that may be
# run to rwxr-xr-x, every other file to rw-r--r--.
execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
                COMMAND_ERROR_IS_FATAL ANY)
