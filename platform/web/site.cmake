# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# Writes the site folder: exactly the files the page serves, from the linked program, the data
# files of the native build and the page's sources. Run with -DPAGE (this folder), -DPROGRAM
# (the folder with cribbage.js and cribbage.wasm), -DRUN (the data files), -DPICTURES (the
# picture file as the page gets it), -DICONS, -DSCREENSHOTS, -DSHIPPED_TOPTEN,
# -DSHIPPED_OPTIONS, -DSHIPPED_STATS, -DSITE, -DVERSION, -DWEB_PATH (where the site is served),
# -DTERSER, -DZOPFLI and -DZOPFLIPNG.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})

# The program's JavaScript minified, its top-level names too, but for the two the page's tests
# reach: the runtime (Module) and the file system (FS).
execute_process(COMMAND ${TERSER} ${PROGRAM}/cribbage.js --toplevel --compress passes=2
                        --mangle reserved=[Module,FS] --output ${SITE}/cribbage.js
                COMMAND_ERROR_IS_FATAL ANY)

# Zopfli packs a file smaller than gzip -9 does, in the same format, but takes seconds: what it
# made is kept in ${PROGRAM}/packed/, named by the digest of what it packed, for the next build.
set(packed_folder ${PROGRAM}/packed)
file(MAKE_DIRECTORY ${packed_folder})
set(packed_now)
function(pack tool file into)
  file(SHA256 ${file} digest)
  set(packed ${packed_folder}/${tool}-${digest})
  if(NOT EXISTS ${packed})
    if(tool STREQUAL "zopfli")
      execute_process(COMMAND ${ZOPFLI} -c ${file} OUTPUT_FILE ${packed}.part
                      COMMAND_ERROR_IS_FATAL ANY)
    else()
      execute_process(COMMAND ${ZOPFLIPNG} -y ${file} ${packed}.part OUTPUT_QUIET
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(RENAME ${packed}.part ${packed})
  endif()
  file(COPY_FILE ${packed} ${into})
  set(packed_now ${packed_now} ${packed} PARENT_SCOPE)
endfunction()

# Compressed: the page unpacks them (page.js), so a host that compresses nothing sends them
# small. The data files come in one file, one request: a line of each file's name and size, then
# the files one after the other (the shipped top ten, settings and statistics are the seeds of
# those the page keeps). The picture file's rows come XORed with the rows above
# (tools/mkpictures/rowsxored.h), which packs it a sixth smaller.
pack(zopfli ${PROGRAM}/cribbage.wasm ${SITE}/cribbage.wasm.gz)
set(data_files ${PICTURES} ${RUN}/instrcr.dat ${SHIPPED_TOPTEN} ${SHIPPED_OPTIONS}
    ${SHIPPED_STATS})
set(index)
foreach(file IN LISTS data_files)
  get_filename_component(name ${file} NAME)
  file(SIZE ${file} size)
  list(APPEND index ${name} ${size})
endforeach()
list(JOIN index " " index)
file(WRITE ${PROGRAM}/cribbage.data.index "${index}\n")
execute_process(COMMAND cat ${PROGRAM}/cribbage.data.index ${data_files}
                OUTPUT_FILE ${PROGRAM}/cribbage.data COMMAND_ERROR_IS_FATAL ANY)
pack(zopfli ${PROGRAM}/cribbage.data ${SITE}/cribbage.data.gz)

configure_file(${PAGE}/index.html.in ${SITE}/index.html @ONLY)
file(COPY ${PAGE}/page.css DESTINATION ${SITE})
# The app's id is the path the site is served under, as the browser takes it when a manifest
# names none: a relative id is read from the host's root, so one written for every path would
# make all copies on a host one app.
configure_file(${PAGE}/manifest.webmanifest ${SITE}/manifest.webmanifest @ONLY)
# The icons and the install dialog's screenshots as painted, their PNG packed smaller.
foreach(icon 48 192 512 maskable-512)
  pack(zopflipng ${ICONS}/cribbage-${icon}.png ${SITE}/cribbage-${icon}.png)
endforeach()
foreach(screenshot title hand)
  pack(zopflipng ${SCREENSHOTS}/${screenshot}.png ${SITE}/screenshot-${screenshot}.png)
endforeach()
file(GLOB packed_before ${packed_folder}/*)
list(REMOVE_ITEM packed_before ${packed_now})
if(packed_before)
  file(REMOVE ${packed_before})
endif()

# What the service worker keeps for offline play: what the page loads (the install icons and
# screenshots are the browser's to keep).
set(kept index.html page.css cribbage.js cribbage.wasm.gz cribbage.data.gz manifest.webmanifest
         cribbage-48.png)
set(digests)
set(FILES)
foreach(file IN LISTS kept)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests ${digest})
  list(APPEND FILES "'${file}'")
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING ${digest} 0 12 digest)
set(BUILD ${VERSION}-${digest})
list(JOIN FILES ", " FILES)
# Minified as the program is, as it comes at a first visit, but for its top-level names (the
# app test takes the build from it).
configure_file(${PAGE}/sw.js.in ${PROGRAM}/sw.js @ONLY)
execute_process(COMMAND ${TERSER} ${PROGRAM}/sw.js --compress passes=2 --mangle
                        --output ${SITE}/sw.js COMMAND_ERROR_IS_FATAL ANY)
