# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the site together once its pages are built (cmake -P, from the web_site target): the
# icons, the manifest and the licence beside the pages, then the service worker with the list of
# every file and a cache name that changes whenever any file does, then the zip of the folder.
#   -DSITE=<site folder> -DZIP=<zip file> -DVERSION=<version> -DICONS=<folder of the icons>
#   -DICON_SVG=<the icon> -DLICENCE=<licence text> -DMANIFEST=<manifest> -DWORKER=<template>
set(worker_name service-worker.js)

file(MAKE_DIRECTORY ${SITE}/icons)
file(GLOB icons ${ICONS}/*.png)
foreach(icon IN LISTS icons ITEMS ${ICON_SVG})
  get_filename_component(name ${icon} NAME)
  file(COPY_FILE ${icon} ${SITE}/icons/${name} ONLY_IF_DIFFERENT)
endforeach()
file(COPY_FILE ${MANIFEST} ${SITE}/manifest.webmanifest ONLY_IF_DIFFERENT)
file(COPY_FILE ${LICENCE} ${SITE}/LICENSE.txt ONLY_IF_DIFFERENT)

# Every file of the site but the worker itself, and one digest of all their names and bytes.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files ${worker_name})
list(SORT files)
set(digests "")
set(quoted "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  list(APPEND quoted "  '${file}'")
endforeach()
string(SHA256 everything "${digests}")
string(SUBSTRING ${everything} 0 16 everything)
set(SITE_VERSION "${VERSION}-${everything}")
list(JOIN quoted ",\n" SITE_FILES)
configure_file(${WORKER} ${SITE}/${worker_name} @ONLY)

# The zip holds the folder's files at its top, as they go into the server's folder.
file(GLOB_RECURSE entries LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(SORT entries)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP}.part --format=zip -- ${entries}
                WORKING_DIRECTORY ${SITE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the zip of the site could not be written")
endif()
file(RENAME ${ZIP}.part ${ZIP})
