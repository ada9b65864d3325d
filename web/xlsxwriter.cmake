# SPDX-License-Identifier: GPL-3.0-or-later
# The workbook library the report writes with (libxlsxwriter) and the compression it needs
# (zlib), compiled to WebAssembly for the index page's "Scarica per il foglio di calcolo", so the
# page gives the same workbook as fractions_report --xlsx. Their sources are Debian's source
# packages of the same libraries, fetched once by scripts/debian_sources.sh into the build tree.
# Included by web/CMakeLists.txt; defines the target web_xlsxwriter.
set(FRACTIONS_DEBIAN_SOURCES ${CMAKE_BINARY_DIR}/debian-sources CACHE PATH
    "Debian source packages compiled to WebAssembly (libxlsxwriter, zlib)")
set(xlsx ${FRACTIONS_DEBIAN_SOURCES}/libxlsxwriter)
set(zlib ${FRACTIONS_DEBIAN_SOURCES}/zlib)
if(NOT EXISTS ${xlsx}/.unpacked OR NOT EXISTS ${zlib}/.unpacked)
  message(STATUS "Fetching the Debian sources of libxlsxwriter and zlib")
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/debian_sources.sh
                          ${FRACTIONS_DEBIAN_SOURCES} libxlsxwriter zlib
                  RESULT_VARIABLE fetched)
  if(NOT fetched EQUAL 0)
    message(FATAL_ERROR "The Debian sources of libxlsxwriter and zlib could not be fetched")
  endif()
endif()
enable_language(C)

add_library(web_zlib STATIC
  ${zlib}/adler32.c ${zlib}/compress.c ${zlib}/crc32.c ${zlib}/deflate.c ${zlib}/infback.c
  ${zlib}/inffast.c ${zlib}/inflate.c ${zlib}/inftrees.c ${zlib}/trees.c ${zlib}/uncompr.c
  ${zlib}/zutil.c)
target_include_directories(web_zlib SYSTEM PUBLIC ${zlib})

file(GLOB xlsx_sources ${xlsx}/src/*.c)
add_library(web_xlsxwriter STATIC ${xlsx_sources}
  ${xlsx}/third_party/minizip/ioapi.c ${xlsx}/third_party/minizip/zip.c
  ${xlsx}/third_party/tmpfileplus/tmpfileplus.c ${xlsx}/third_party/md5/md5.c)
target_include_directories(web_xlsxwriter SYSTEM PUBLIC ${xlsx}/include PRIVATE ${xlsx}/third_party)
# As the library's own build defines them: no encryption in the zip writer.
target_compile_definitions(web_xlsxwriter PRIVATE NOCRYPT NOUNCRYPT)
# Someone else's code: its warnings are not ours to mend.
target_compile_options(web_xlsxwriter PRIVATE -w)
target_compile_options(web_zlib PRIVATE -w)
target_link_libraries(web_xlsxwriter PUBLIC web_zlib)
