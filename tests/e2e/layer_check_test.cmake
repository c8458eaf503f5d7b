# The layer check on small trees: every wrong-way include is refused, the right ones pass.
# Run as: cmake -DSOURCE_DIR=<root> -DWORK_DIR=<scratch> -P layer_check_test.cmake
function(check_tree name expect_ok)
  set(tree ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${tree})
  foreach(pair ${ARGN})
    string(REPLACE "=" ";" parts ${pair})
    list(GET parts 0 file)
    list(GET parts 1 include)
    file(WRITE ${tree}/${file} "#include \"${include}\"\n")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree}
                  -P ${SOURCE_DIR}/cmake/CheckLayers.cmake
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(expect_ok AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: a sound tree was refused:\n${err}")
  elseif(NOT expect_ok AND rc EQUAL 0)
    message(FATAL_ERROR "${name}: a wrong-way include passed")
  endif()
endfunction()

check_tree(downward TRUE "model/a.cpp=core/b.h" "shell/c.cpp=map/view_commands.h" "rules/d.cpp=rules/e.h")
check_tree(model_to_shell FALSE "model/a.cpp=shell/app_main.h")
check_tree(core_to_model FALSE "core/a.cpp=model/troop.h")
check_tree(platform_to_core FALSE "platform/win/a.cpp=core/options.h")
check_tree(private_header FALSE "rules/a.cpp=map/some_private_part.h")
check_tree(sdl_outside FALSE "media/a.cpp=platform/sdl/sdl_backend.h")
