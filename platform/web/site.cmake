# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# Writes the site folder: exactly the files the page serves, from the linked program, the data
# files of the native build and the page's sources. Run with -DPAGE (this folder), -DPROGRAM
# (the folder with cribbage.js and cribbage.wasm), -DRUN (the data files), -DICONS,
# -DSHIPPED_TOPTEN, -DSHIPPED_OPTIONS, -DSHIPPED_STATS, -DSITE, -DVERSION and -DTERSER.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})

# The program: its JavaScript minified; its wasm, built for size, compressed as the data files.
execute_process(COMMAND ${TERSER} ${PROGRAM}/cribbage.js --compress --mangle
                        --output ${SITE}/cribbage.js COMMAND_ERROR_IS_FATAL ANY)

# Compressed: the page unpacks them (page.js), so a host that compresses nothing sends them
# small. The shipped top ten is 60 bytes, the shipped settings fewer, the statistics of no games
# some 600.
foreach(file ${PROGRAM}/cribbage.wasm ${RUN}/CRDDKCRI.dat ${RUN}/instrcr.dat)
  get_filename_component(name ${file} NAME)
  execute_process(COMMAND gzip -9 -n -c ${file} OUTPUT_FILE ${SITE}/${name}.gz
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(COPY ${SHIPPED_TOPTEN} ${SHIPPED_OPTIONS} ${SHIPPED_STATS} DESTINATION ${SITE})

configure_file(${PAGE}/index.html.in ${SITE}/index.html @ONLY)
file(COPY ${PAGE}/page.css ${PAGE}/manifest.webmanifest DESTINATION ${SITE})
foreach(size 48 192 512)
  file(COPY ${ICONS}/cribbage-${size}.png DESTINATION ${SITE})
endforeach()

# What the service worker keeps for offline play: what the page loads (the install icons are
# the browser's to keep).
set(kept index.html page.css cribbage.js cribbage.wasm.gz CRDDKCRI.dat.gz instrcr.dat.gz
         TopTenC.dat OptionsC.dat StatsC.dat manifest.webmanifest cribbage-48.png)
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
configure_file(${PAGE}/sw.js.in ${SITE}/sw.js @ONLY)
