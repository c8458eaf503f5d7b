# The installed game and its Debian package.
#
# `cmake --install build --prefix P` puts the game where a Linux desktop looks for it, and
# nothing else: the program in P/games, the sample data set in P/share/games/tz2 (the installed
# program's program folder: the program finds it from its own folder, by the way from one to the
# other that the build compiles in), the desktop entry, the icons, the AppStream metainfo and
# the manual page. The test, fuzz and benchmark programs, the sample-data generator and its stamp
# stay in the build. `cpack -G DEB` (in the build folder) makes the Debian package of the same
# files under /usr, whose dependencies name what the game loads: the libraries it links (found by
# dpkg-shlibdeps), those it opens itself when the music or a movie first plays (FluidSynth and
# FFmpeg, by the names the build compiled in), the IPA fonts and a General MIDI soundfont.
#
# Included before the platform, which compiles the way to the data in; tz2_install_rules() then
# makes the rules once the program's target exists.
set(TZ2_INSTALL_GAMESDIR "games" CACHE STRING "Where the program is installed, under the prefix")
set(TZ2_INSTALL_DATADIR "share/games/tz2" CACHE STRING
  "Where the data set is installed, under the prefix (the installed game's program folder)")
# The way from the program's folder to the data: relative when both are, so that the installed
# tree can be moved whole.
if(IS_ABSOLUTE "${TZ2_INSTALL_DATADIR}")
  set(TZ2_DATA_FROM_PROGRAM "${TZ2_INSTALL_DATADIR}")
elseif(IS_ABSOLUTE "${TZ2_INSTALL_GAMESDIR}")
  message(FATAL_ERROR "TZ2_INSTALL_GAMESDIR is absolute: TZ2_INSTALL_DATADIR must be too")
else()
  file(RELATIVE_PATH TZ2_DATA_FROM_PROGRAM "/prefix/${TZ2_INSTALL_GAMESDIR}" "/prefix/${TZ2_INSTALL_DATADIR}")
endif()
# The date of this version, in the manual page and the metainfo.
set(TZ2_RELEASE_DATE "2026-12-18")

# The package that holds a library file, by dpkg's record of the installed files; empty when
# dpkg does not know it (not a Debian system).
function(tz2_package_of file out)
  set(${out} "" PARENT_SCOPE)
  find_program(TZ2_DPKG_QUERY dpkg-query)
  if(NOT TZ2_DPKG_QUERY)
    return()
  endif()
  execute_process(COMMAND ${TZ2_DPKG_QUERY} -S "${file}" OUTPUT_VARIABLE owner
                  RESULT_VARIABLE failed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed OR owner STREQUAL "")
    # Under a merged /usr, dpkg may know the file by its /lib path.
    string(REGEX REPLACE "^/usr/lib/" "/lib/" other "${file}")
    execute_process(COMMAND ${TZ2_DPKG_QUERY} -S "${other}" OUTPUT_VARIABLE owner
                    RESULT_VARIABLE failed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  if(failed OR owner STREQUAL "")
    return()
  endif()
  string(REGEX REPLACE "[:,].*" "" package "${owner}")
  set(${out} "${package}" PARENT_SCOPE)
endfunction()

function(tz2_install_rules)
  target_compile_definitions(tz2 PRIVATE TZ2_VERSION="${PROJECT_VERSION}")

  # ---- The program and its data ----------------------------------------------------------------
  install(TARGETS tz2 RUNTIME DESTINATION ${TZ2_INSTALL_GAMESDIR})
  # The data set is the files its manifest records (build/bin also holds the programs, the stamp
  # and whatever a game played from there wrote: settings, saves, the lock), and its one empty
  # folder, Samap.
  install(DIRECTORY DESTINATION ${TZ2_INSTALL_DATADIR}/Samap)
  install(CODE "
    set(tz2_bin \"${CMAKE_BINARY_DIR}/bin\")
    file(STRINGS \"${TZ2_SAMPLE_SET_MANIFEST}\" tz2_lines ENCODING UTF-8)
    if(NOT tz2_lines)
      message(FATAL_ERROR \"the sample set's manifest ${TZ2_SAMPLE_SET_MANIFEST} is missing or empty: build first\")
    endif()
    set(tz2_folders \"\")
    foreach(tz2_line IN LISTS tz2_lines)
      string(SUBSTRING \"\${tz2_line}\" 33 -1 tz2_file)
      get_filename_component(tz2_folder \"\${tz2_file}\" DIRECTORY)
      string(MAKE_C_IDENTIFIER \"f_\${tz2_folder}\" tz2_key)
      if(NOT DEFINED \${tz2_key})
        list(APPEND tz2_folders \"\${tz2_folder}\")
        set(\${tz2_key} \"\")
      endif()
      list(APPEND \${tz2_key} \"\${tz2_bin}/\${tz2_file}\")
    endforeach()
    foreach(tz2_folder IN LISTS tz2_folders)
      string(MAKE_C_IDENTIFIER \"f_\${tz2_folder}\" tz2_key)
      file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${TZ2_INSTALL_DATADIR}/\${tz2_folder}\"
           TYPE FILE PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ FILES \${\${tz2_key}})
    endforeach()
  ")

  # ---- The desktop's files ---------------------------------------------------------------------
  set(TZ2_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/tz2.6.in ${TZ2_PACKAGING_DIR}/tz2.6 @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/tz2.metainfo.xml.in ${TZ2_PACKAGING_DIR}/tz2.metainfo.xml @ONLY)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/tz2.desktop DESTINATION share/applications)
  install(FILES ${TZ2_PACKAGING_DIR}/tz2.metainfo.xml DESTINATION share/metainfo)
  # The manual page compressed, as Debian keeps them (man reads it either way); the same bytes
  # at every build (no name or time in the header).
  find_program(TZ2_GZIP gzip REQUIRED)
  add_custom_command(OUTPUT ${TZ2_PACKAGING_DIR}/tz2.6.gz
    COMMAND ${TZ2_GZIP} -9nf -k ${TZ2_PACKAGING_DIR}/tz2.6
    COMMAND ${CMAKE_COMMAND} -E touch ${TZ2_PACKAGING_DIR}/tz2.6.gz
    DEPENDS ${TZ2_PACKAGING_DIR}/tz2.6
    COMMENT "Compressing the manual page")
  add_custom_target(tz2_manual ALL DEPENDS ${TZ2_PACKAGING_DIR}/tz2.6.gz)
  add_dependencies(tz2 tz2_manual)
  install(FILES ${TZ2_PACKAGING_DIR}/tz2.6.gz DESTINATION share/man/man6)

  # The icon: the program's own (the hex with the star its windows carry), drawn at the sizes the
  # desktop's icon theme looks for by a small tool of the build.
  add_executable(tz2_icons tools/icons/tz2_icons.cpp)
  target_link_libraries(tz2_icons PRIVATE game platform PkgConfig::PNG)
  set_target_properties(tz2_icons PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  set(TZ2_ICON_SIZES 16 24 32 48 64 128 256)
  set(TZ2_ICON_DIR ${TZ2_PACKAGING_DIR}/icons)
  set(icon_files "")
  foreach(size ${TZ2_ICON_SIZES})
    list(APPEND icon_files ${TZ2_ICON_DIR}/${size}x${size}/apps/tz2.png)
  endforeach()
  add_custom_command(OUTPUT ${icon_files}
    COMMAND tz2_icons ${TZ2_ICON_DIR} ${TZ2_ICON_SIZES}
    DEPENDS tz2_icons
    COMMENT "Drawing the program's icon")
  add_custom_target(tz2_icons_run ALL DEPENDS ${icon_files})
  # Whatever builds the game builds all that its install takes (tools/build-and-play.sh builds
  # the program's target alone).
  add_dependencies(tz2 tz2_icons_run)
  install(DIRECTORY ${TZ2_ICON_DIR}/ DESTINATION share/icons/hicolor)

  # ---- The Debian package ----------------------------------------------------------------------

  set(loaded_packages "")
  foreach(library ${TZ2_LOADED_LIBRARIES})
    tz2_package_of("${library}" package)
    if(package STREQUAL "")
      message(STATUS "The Debian package of ${library}, which the game loads, is unknown: the package will not name it")
    else()
      list(APPEND loaded_packages "${package}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES loaded_packages)
  list(APPEND loaded_packages fonts-ipafont-gothic fonts-ipafont-mincho
    "timgm6mb-soundfont | fluid-soundfont-gm | sf2-soundfont-gm")
  list(JOIN loaded_packages ", " TZ2_PACKAGE_DEPENDS)

  set(TZ2_PACKAGE_MAINTAINER "tz2 developers <tz2@localhost>" CACHE STRING
    "The Maintainer field of the Debian package")
  set(CPACK_PACKAGE_NAME tz2)
  set(CPACK_PACKAGE_VENDOR "tz2 developers")
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Japanese turn-based strategy game of modern combined-arms warfare on hex maps")
  string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "You command the corps of an army through a campaign of operations. On the hex map up to five\n"
    "countries, human or computer, take turns moving, attacking, flying troops in and capturing\n"
    "bases; between operations, at headquarters, you produce and modify weapons, re-equip and\n"
    "organise your corps and appoint their commanders. The game's texts are in Japanese.")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES TRUE)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TZ2_PACKAGE_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${TZ2_PACKAGE_DEPENDS}")
  set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
  include(CPack)
endfunction()
