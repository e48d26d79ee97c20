# SPDX-License-Identifier: MIT
# cmake -DSRC=... -DDST=... -P copy_if_missing.cmake: places a starting file, never over one.
if(EXISTS "${SRC}" AND NOT EXISTS "${DST}")
    file(COPY_FILE "${SRC}" "${DST}")
endif()
