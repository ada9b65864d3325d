# SPDX-License-Identifier: GPL-3.0-or-later
# What makes the site an installable app that works offline, and the zip a school copies to its
# web server: the suite's icon in the sizes browsers ask for (drawn from packaging's SVG with
# rsvg-convert, Debian package librsvg2-bin), the web app manifest, a copy of the licence, and,
# once every page is built, the service worker that keeps all the site's files and the zip.
# Included by web/CMakeLists.txt after the pages are defined.
find_program(FRACTIONS_RSVG_CONVERT rsvg-convert)
if(NOT FRACTIONS_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) is needed to draw the site's icons")
endif()
set(FRACTIONS_SITE_ZIP ${FRACTIONS_SITE_DIR}/../fractions-suite-site-${PROJECT_VERSION}.zip
    CACHE FILEPATH "The zip of the site, ready to copy to a web server")
cmake_path(NORMAL_PATH FRACTIONS_SITE_ZIP OUTPUT_VARIABLE site_zip)

set(icon_source ${PROJECT_SOURCE_DIR}/packaging/icons/fractions-suite.svg)
set(icons ${CMAKE_CURRENT_BINARY_DIR}/icons)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_source})

# The maskable icon: a launcher may cut any shape out of it, so its blue fills the whole square
# and the drawing shrinks to stay inside the middle circle (four fifths of the width) that every
# shape keeps.
file(READ ${icon_source} icon_svg)
string(REGEX MATCH "<g [^>]*>.*</g>" drawing "${icon_svg}")
if(NOT drawing)
  message(FATAL_ERROR "no drawing group (<g>) in ${icon_source}")
endif()
file(CONFIGURE OUTPUT ${icons}/fractions-suite-maskable.svg CONTENT
"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 128 128\">
<rect width=\"128\" height=\"128\" fill=\"#0000aa\"/>
<g transform=\"translate(64 64) scale(0.72) translate(-64 -65)\">${drawing}</g>
</svg>
" @ONLY)

set(icon_files "")
function(fractions_site_icon svg name size)
  add_custom_command(OUTPUT ${icons}/${name}
    COMMAND ${FRACTIONS_RSVG_CONVERT} -w ${size} -h ${size} -o ${icons}/${name} ${svg}
    DEPENDS ${svg} VERBATIM)
  set(icon_files ${icon_files} ${icons}/${name} PARENT_SCOPE)
endfunction()
fractions_site_icon(${icon_source} fractions-suite-192.png 192)
fractions_site_icon(${icon_source} fractions-suite-512.png 512)
fractions_site_icon(${icons}/fractions-suite-maskable.svg fractions-suite-maskable-192.png 192)
fractions_site_icon(${icons}/fractions-suite-maskable.svg fractions-suite-maskable-512.png 512)
# A tablet's home screen that reads no manifest takes this one; it rounds the corners itself.
fractions_site_icon(${icons}/fractions-suite-maskable.svg apple-touch-icon.png 180)
add_custom_target(web_icons DEPENDS ${icon_files})

# The manifest: the index is the start, every program a shortcut from the installed icon.
set(shortcuts "")
foreach(entry IN LISTS FRACTIONS_WEB_PROGRAMS)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 program)
  list(GET fields 1 title)
  if(TARGET ${program})
    list(APPEND shortcuts "    { \"name\": \"${title}\", \"url\": \"${program}.html\" }")
  endif()
endforeach()
list(JOIN shortcuts ",\n" SHORTCUTS)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/manifest.webmanifest CONTENT
"{
  \"name\": \"Frazioni: programmi per la scuola primaria\",
  \"short_name\": \"Frazioni\",
  \"description\": \"Programmi per imparare le frazioni alla scuola primaria\",
  \"lang\": \"it\",
  \"dir\": \"ltr\",
  \"id\": \"index.html\",
  \"start_url\": \"index.html\",
  \"scope\": \"./\",
  \"display\": \"standalone\",
  \"background_color\": \"#00003c\",
  \"theme_color\": \"#00003c\",
  \"icons\": [
    { \"src\": \"icons/fractions-suite-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\", \"purpose\": \"any\" },
    { \"src\": \"icons/fractions-suite-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\", \"purpose\": \"any\" },
    { \"src\": \"icons/fractions-suite-maskable-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\", \"purpose\": \"maskable\" },
    { \"src\": \"icons/fractions-suite-maskable-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\", \"purpose\": \"maskable\" },
    { \"src\": \"icons/fractions-suite.svg\", \"sizes\": \"any\", \"type\": \"image/svg+xml\", \"purpose\": \"any\" }
  ],
  \"shortcuts\": [
@SHORTCUTS@
  ]
}
" @ONLY)

# Everything else is put together after the pages at every build, as the index is: the site is
# whole even when its folder was emptied, and the service worker names the files as they are.
add_custom_target(web_site ALL
  COMMAND ${CMAKE_COMMAND}
          -DSITE=${FRACTIONS_SITE_DIR} -DZIP=${site_zip} -DVERSION=${PROJECT_VERSION}
          -DICONS=${icons} -DICON_SVG=${icon_source} -DLICENCE=${PROJECT_SOURCE_DIR}/LICENSE
          -DMANIFEST=${CMAKE_CURRENT_BINARY_DIR}/manifest.webmanifest
          -DWORKER=${CMAKE_CURRENT_SOURCE_DIR}/service-worker.js.in
          -P ${CMAKE_CURRENT_SOURCE_DIR}/finish_site.cmake
  COMMENT "The site's icons, manifest, licence and service worker, and its zip"
  VERBATIM)
add_dependencies(web_site web_index web_icons)
foreach(entry IN LISTS FRACTIONS_WEB_PROGRAMS)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 program)
  if(TARGET ${program})
    add_dependencies(web_site ${program})
  endif()
endforeach()
