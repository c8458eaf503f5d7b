# The layer check on small trees, a row each: the includes the layers and the order of the areas
# allow pass; every wrong-way include is refused for its own reason, and so is every way of
# writing an include that would slip past the check.
# Run as: cmake -DSOURCE_DIR=<root> -DWORK_DIR=<scratch> -P layer_check_test.cmake
cmake_minimum_required(VERSION 3.25)

# The project's tables with an upward list of the test's own in place of the code's (the trees
# hold none of the code's upward includes), a services header in a subfolder of an area, and a
# test probe listed as a service, so that only the probe rule can refuse it.
file(MAKE_DIRECTORY ${WORK_DIR})
set(tables ${WORK_DIR}/layers_none_upward.cmake)
set(common "include(${SOURCE_DIR}/cmake/Layers.cmake)
list(APPEND TZ2_SERVICES_campaign talks/sample_talk.h)
list(APPEND TZ2_SERVICES_map view_probe.h)
")
file(WRITE ${tables} "${common}set(TZ2_UPWARD_INCLUDES \"\")\n")
set(one_upward ${WORK_DIR}/layers_one_upward.cmake)
file(WRITE ${one_upward} "${common}set(TZ2_UPWARD_INCLUDES \"ui/listed.cpp  ->  rules/movement.h\")\n")
string(ASCII 239 187 191 byte_order_mark)

# check(<name> PASSES|REFUSED <what the refusal says> [TABLES <file>] [RELATIVE] [TREE <folder>]
#       FILES "<file>=<text>"... [LINKS "<link>=<target>"...])
# Writes the files into a tree of their own (' stands for ", @BOM@ for a byte order mark) and
# runs the check on it: a refused tree must be refused with the words given. RELATIVE names the
# tree to the check by a path relative to the folder it runs in; TREE runs it on a folder as it is.
# LINKS are symbolic links in the tree.
function(check name expect words)
  cmake_parse_arguments(C "RELATIVE" "TABLES;TREE" "FILES;LINKS" ${ARGN})
  if(NOT C_TABLES)
    set(C_TABLES ${tables})
  endif()
  set(tree ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${tree})
  foreach(pair IN LISTS C_FILES)
    string(FIND "${pair}" "=" at)
    string(SUBSTRING "${pair}" 0 ${at} file)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${pair}" ${at} -1 text)
    string(REPLACE "'" "\"" text "${text}")
    string(REPLACE "@BOM@" "${byte_order_mark}" text "${text}")
    file(WRITE ${tree}/${file} "${text}\n")
  endforeach()
  foreach(pair IN LISTS C_LINKS)
    string(REPLACE "=" ";" parts "${pair}")
    list(GET parts 0 link)
    list(GET parts 1 target)
    file(CREATE_LINK ${target} ${tree}/${link} SYMBOLIC)
  endforeach()
  set(source_dir ${tree})
  if(C_RELATIVE)
    set(source_dir ${name})
  elseif(C_TREE)
    set(source_dir ${C_TREE})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${source_dir} -DLAYERS=${C_TABLES}
                          -P ${SOURCE_DIR}/cmake/CheckLayers.cmake
                  WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\n]+" " " said "${err}")
  if(expect STREQUAL "PASSES" AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: a sound tree was refused:\n${err}")
  elseif(expect STREQUAL "REFUSED")
    string(FIND "${said}" "${words}" found)
    if(rc EQUAL 0)
      message(FATAL_ERROR "${name}: the check let it through")
    elseif(found EQUAL -1)
      message(FATAL_ERROR "${name}: refused, but not with \"${words}\":\n${err}")
    endif()
  endif()
endfunction()

# What the layers and the order allow.
check(downward PASSES "" FILES "model/a.cpp=#include 'core/b.h'" "shell/c.cpp=#include 'map/view_commands.h'"
      "rules/d.cpp=#include 'rules/e.h'" "campaign/e.cpp=#include 'rules/movement.h'"
      "map/f.cpp=#include 'media/canvas.h'" "ui/g.cpp=#include 'resources/game_resources.h'"
      "core/h.cpp=#include <map>\n#include <sys/stat.h>\n#include 'core/b.h'  // the blocks"
      "core/i.cpp=#include /* the blocks */ 'core/b.h'")
check(subfolders PASSES "" FILES "campaign/talks/a.cpp=#include 'campaign/headquarters/b.h'"
      "shell/s.cpp=#include 'campaign/talks/sample_talk.h'")
check(platform_parts PASSES "" FILES "model/m.cpp=#include 'platform/win/win_types.h'\n#include 'platform/os/file.h'\n#include 'platform/cp932.h'"
      "platform/sdl/s.cpp=#include <SDL.h>\n#include 'platform/sdl/t.h'"
      "platform/headless/h.cpp=#include 'platform/headless/x.h'"
      "shell/main.cpp=#include 'platform/headless/headless.h'\n#include 'platform/sdl/sdl_backend.h'\n#include <SDL.h>"
      "platform/gdi/f.cpp=#include <ft2build.h>\n#include FT_FREETYPE_H")
check(probe_and_its_source PASSES "" FILES "map/view_probe.cpp=#include 'map/view_probe.h'")
check(the_project PASSES "" TREE ${SOURCE_DIR} TABLES ${SOURCE_DIR}/cmake/Layers.cmake)

# Wrong-way includes.
check(model_to_shell REFUSED "of a higher layer" FILES "model/a.cpp=#include 'shell/app_main.h'")
check(core_to_model REFUSED "of a higher layer" FILES "core/a.cpp=#include 'model/troop.h'")
check(platform_to_core REFUSED "of a higher layer" FILES "platform/win/a.cpp=#include 'core/options.h'")
check(private_header REFUSED "is not a services header of rules" FILES "map/a.cpp=#include 'rules/some_private_part.h'")
check(private_in_subfolder REFUSED "is not a services header of campaign"
      FILES "shell/a.cpp=#include 'campaign/talks/private_part.h'")
check(outside_the_game REFUSED "lies outside the game's layers" FILES "rules/a.cpp=#include 'tests/support/golden.h'")
check(area_upward REFUSED "map is not below rules" FILES "rules/a.cpp=#include 'map/hex_geometry.h'")
check(area_upward_from_the_bottom REFUSED "campaign is not below ui" FILES "ui/a.cpp=#include 'campaign/hq_services.h'")
check(area_of_the_same_line REFUSED "resources is not below media"
      FILES "media/a.cpp=#include 'resources/game_resources.h'")

# Ways of writing an include past the check.
check(dotdot REFUSED "climbs out with .." FILES "rules/a.cpp=#include '../map/hex_geometry.h'")
check(dotdot_inside REFUSED "climbs out with .." FILES "rules/a.cpp=#include 'model/../map/hex_geometry.h'")
check(dotdot_downward REFUSED "climbs out with .." FILES "map/a.cpp=#include '../rules/movement.h'")
check(dot REFUSED "not a path from the project's root" FILES "rules/a.cpp=#include 'map/./hex_geometry.h'")
check(angle REFUSED "in angle brackets" FILES "rules/a.cpp=#include <map/hex_geometry.h>")
check(angle_downward REFUSED "in angle brackets" FILES "map/a.cpp=#include <rules/movement.h>")
check(angle_dotdot REFUSED "climbs out with .." FILES "rules/a.cpp=#include <../map/hex_geometry.h>")
check(leading_space REFUSED "map is not below rules" FILES "rules/a.cpp= #include 'map/hex_geometry.h'")
check(leading_tab REFUSED "map is not below rules" FILES "rules/a.cpp=\t#include 'map/hex_geometry.h'")
check(space_after_hash REFUSED "map is not below rules" FILES "rules/a.cpp=# include 'map/hex_geometry.h'")
check(two_spaces REFUSED "map is not below rules" FILES "rules/a.cpp=#include  'map/hex_geometry.h'")
check(tab_after_include REFUSED "map is not below rules" FILES "rules/a.cpp=#include\t'map/hex_geometry.h'")
check(nothing_after_include REFUSED "map is not below rules" FILES "rules/a.cpp=#include'map/hex_geometry.h'")
check(digraph REFUSED "map is not below rules" FILES "rules/a.cpp=%:include 'map/hex_geometry.h'")
check(comment_in_directive REFUSED "map is not below rules" FILES "rules/a.cpp=#/* x */include 'map/hex_geometry.h'")
check(comment_before_directive REFUSED "map is not below rules" FILES "rules/a.cpp=/* x */#include 'map/hex_geometry.h'")
check(continued_line REFUSED "map is not below rules" FILES "rules/a.cpp=#include \\\n'map/hex_geometry.h'")
check(continued_hash REFUSED "map is not below rules" FILES "rules/a.cpp=#\\\ninclude 'map/hex_geometry.h'")
check(byte_order_mark REFUSED "map is not below rules" FILES "rules/a.cpp=@BOM@#include 'map/hex_geometry.h'")
check(through_a_macro REFUSED "names its header in quotes or angle brackets"
      FILES "rules/a.cpp=#define WAY 'map/hex_geometry.h'\n#include WAY")
check(freetype_macro_outside REFUSED "names its header in quotes or angle brackets"
      FILES "rules/a.cpp=#include FT_FREETYPE_H")
check(freetype_macro_defined REFUSED "FreeType's macros"
      FILES "platform/gdi/a.cpp=#define FT_WAY_H '../../core/options.h'\n#include FT_WAY_H")
check(include_next REFUSED "with #include only" FILES "rules/a.cpp=#include_next 'map/hex_geometry.h'")
check(import REFUSED "with #include only" FILES "rules/a.cpp=#import 'map/hex_geometry.h'")
check(bare_name REFUSED "not a path from the project's root" FILES "rules/a.cpp=#include 'hex_geometry.h'")
check(from_own_folder REFUSED "not a path from the project's root" FILES "platform/a.cpp=#include 'sdl/sdl_backend.h'")
check(not_a_header REFUSED "is not a header" FILES "rules/a.cpp=#include 'map/hex_table.inc'")
check(linked_folder REFUSED "a symbolic link" FILES "map/view_commands.h=#pragma once"
      "rules/a.cpp=#include 'rules/map_view/view_commands.h'" LINKS "rules/map_view=../map")
check(linked_header REFUSED "a symbolic link" FILES "map/view_commands.h=#pragma once"
      "rules/a.cpp=#include 'rules/view_commands.h'" LINKS "rules/view_commands.h=../map/view_commands.h")
check(relative_source_dir REFUSED "map is not below rules" RELATIVE FILES "rules/a.cpp=#include 'map/hex_geometry.h'")
check(no_sources REFUSED "found no source" FILES "rules/notes.txt=#include '../map/hex_geometry.h'")
check(no_folder REFUSED "finds no folder" TREE ${WORK_DIR}/nowhere)

# The upward includes the code still has: the listed ones pass, no other, and none that has gone.
check(listed_upward PASSES "" TABLES ${one_upward} FILES "ui/listed.cpp=#include 'rules/movement.h'")
check(unlisted_file REFUSED "rules is not below ui" TABLES ${one_upward}
      FILES "ui/listed.cpp=#include 'rules/movement.h'" "ui/other.cpp=#include 'rules/movement.h'")
check(unlisted_header REFUSED "rules is not below ui" TABLES ${one_upward}
      FILES "ui/listed.cpp=#include 'rules/movement.h'\n#include 'rules/sight.h'")
check(listed_but_gone REFUSED "\"ui/listed.cpp -> rules/movement.h\" is no longer in the code" TABLES ${one_upward}
      FILES "ui/listed.cpp=#include 'media/canvas.h'")

# Test probes: only the probe's own source among the game's files includes it.
check(probe_from_shell REFUSED "is a test probe" FILES "shell/a.cpp=#include 'map/view_probe.h'")
check(probe_from_its_area REFUSED "is a test probe" FILES "map/view.cpp=#include 'map/view_probe.h'")
check(probe_from_another_probe REFUSED "is a test probe" FILES "map/other_probe.cpp=#include 'map/view_probe.h'")

# model/ opens no window; only the program entry chooses a backend.
check(model_message_box REFUSED "model/ opens no window" FILES "model/a.cpp=#include 'platform/win/message_box.h'")
check(model_drawing REFUSED "model/ opens no window" FILES "model/a.cpp=#include 'platform/gdi/surface.h'")
check(model_folder_alike REFUSED "model/ opens no window" FILES "model/a.cpp=#include 'platform/oss/file.h'")
check(sdl_outside REFUSED "sdl backend" FILES "media/a.cpp=#include 'platform/sdl/sdl_backend.h'")
check(sdl_library_outside REFUSED "sdl backend" FILES "media/a.cpp=#include <SDL.h>")
check(headless_in_core REFUSED "headless backend" FILES "core/a.cpp=#include 'platform/headless/headless.h'")
check(headless_in_an_area REFUSED "headless backend" FILES "rules/a.cpp=#include 'platform/headless/headless.h'")
check(headless_in_the_shell REFUSED "headless backend" FILES "shell/app_main.cpp=#include 'platform/headless/headless.h'")
check(headless_in_the_platform REFUSED "headless backend" FILES "platform/win/a.cpp=#include 'platform/headless/headless.h'")
