# The game's layers, the order of its areas and the seams between them. The build checks every
# include against these tables when it is configured and again before it compiles anything
# (cmake/CheckLayers.cmake), so a wrong-way include fails at once.
#
#   platform  our stand-in for the Windows interfaces; knows no game
#   core      what several layers or areas use: blocks, files and paths, settings, options, the
#             window registry, messages, random numbers, waits
#   model     the records of the game-data blocks, their derived values, data files, game images;
#             it opens no window
#   areas     rules map ai campaign info realfight ui media resources: the subsystems, in the
#             order below, each reaching the others only through the services headers listed
#   shell     the program entry, the main loop, the frame and the game flow: the top
#
# A file may include headers of its own layer and of the layers below it; an area only headers of
# its own and of the areas below it. Tests, benchmarks, fuzz targets and tools stand above
# everything (the check reads only the game's folders).

set(TZ2_LAYERS platform core model areas shell)
set(TZ2_AREAS rules map ai campaign info realfight ui media resources)

# The order of the areas, lowest first. An area includes only areas of a lower line; the areas
# of one line include none of each other. Where a lower area must reach a higher one, it does so
# through a seam of its own that the layers above install. The objects are held to the same order
# (cmake/area_calls_check.py, the test NoAreaCallsAnAreaAboveIt): a function or variable an object
# uses and does not define must come from its own area, a lower line, a lower layer or outside
# the game, so that a function of a higher area declared by hand is refused too.
set(TZ2_AREA_ORDER
  "media resources"
  ui
  rules
  realfight
  info
  map
  ai
  campaign)

# The includes from an area into one that is not below it that the code still has, one line a
# file and header: "from-file -> included header". The check lets these through and refuses any
# other; a line whose include has gone fails the check too, so the list only shrinks. Delete the
# line with the include.
set(TZ2_UPWARD_INCLUDES
)

# The backends of the platform. Only the program entry chooses one: no other file outside the
# backend's own folder includes it.
set(TZ2_PROGRAM_ENTRY shell/main.cpp)
set(TZ2_BACKENDS sdl headless)

# model/ opens no window and draws nothing: of the platform it uses only these (a name ending in
# / stands for the whole folder). What it has to tell the user goes through a function the
# layers above install (model/data_file_io.h).
set(TZ2_MODEL_PLATFORM win/win_types.h os/ cp932.h)

# The headers of each area that the other areas and the shell may include: the services each
# subsystem offers the others, named by their path inside the area (a header talks/x.h of a
# subfolder of campaign/ is listed as talks/x.h). Everything else in an area is its own business.
# A test probe (*_probe.h) is never a service: only tests, benchmarks, fuzz targets and tools, and
# the probe's own source, include it.
set(TZ2_SERVICES_rules
  attack.h
  attack_choice.h
  campaign_events.h
  campaign_queries.h
  capture.h
  clear_report_flag.h
  combat.h
  combat_record.h
  combat_resolution.h
  computer_turn.h
  display_sight.h
  event_triggers.h
  experience.h
  facing.h
  fuel.h
  hex_distance.h
  hex_info.h
  hex_neighbour.h
  kept_ranges.h
  loading.h
  movement.h
  presentation.h
  reaction_notice.h
  reequip_costs.h
  replenishment.h
  sight.h
  special_skills.h
  transport.h
  troop_queries.h
  turn_income.h
  turn_sequence.h
  upper_calls.h
  victory.h
  victory_texts.h)
set(TZ2_SERVICES_map
  attack_forecast.h
  battle_preview.h
  battle_weapon_dialog.h
  combat_animation.h
  combat_result_box.h
  comment_window.h
  deployment_dialog.h
  hex_geometry.h
  hex_marks.h
  hq_thumbnail.h
  hq_window.h
  map_interaction.h
  map_menus.h
  map_troop_lists.h
  map_view_window.h
  move_animation.h
  occupation_dialog.h
  order_code.h
  order_context.h
  order_marks.h
  order_selection.h
  show_hex.h
  special_orders.h
  troop_deployment.h
  view_commands.h
  view_frame_window.h
  view_scroll.h)
set(TZ2_SERVICES_ai
  computer_player.h
  computer_reset.h
  deployment_plan.h
  strategy_map_window.h)
set(TZ2_SERVICES_campaign
  campaign_classes.h
  commanders/commander_appoint.h
  commanders/commander_detail.h
  commanders/commander_sites.h
  commanders/deploy_commanders.h
  commanders/sortie_commanders.h
  flow/bk_window.h
  flow/campaign_screens.h
  hq/mod_tech_dialog.h
  hq/modification_effects.h
  hq/modification_tab.h
  hq/production_tab.h
  hq/reequip_tab.h
  hq/section_menu.h
  hq/strengthen_frame.h
  hq/weapon_list.h
  hq_services.h
  operations/operation_briefing.h
  operations/operation_select.h
  operations/top_menu.h
  system/save_load_dialogs.h
  system/system_menu.h
  talks/event_messages.h
  talks/talk_animation.h
  talks/talk_dialogs.h
  title/title_screen.h)
set(TZ2_SERVICES_info
  arm_details_window.h
  bio_window.h
  event_notice.h
  formation_window.h
  game_message.h
  country_windows.h
  info_classes.h
  info_launchers.h
  info_upper_calls.h
  info_window_updates.h
  info_windows.h
  level_up_notice.h
  load_list_window.h
  launcher_services.h
  list_windows.h
  map_window_updates.h
  rule_notices.h
  situation_window.h
  tech_windows.h
  terrain_names.h
  terrain_windows.h
  test_frame_window.h
  thinking_window.h
  three_face_dialog.h
  troop_details.h
  troop_window.h
  turn_start_notice.h
  weapon_details.h
  weapon_explanation.h
  weapon_messages.h)
set(TZ2_SERVICES_realfight
  battle_scene.h
  battle_side.h
  battle_sounds.h
  battle_tables.h
  combat_side_pictures.h
  dev_tools.h
  model_view.h
  realfight_classes.h
  realfight_report.h
  realfight_test_dialog.h
  troop_unit_picture.h
  viewer.h)
set(TZ2_SERVICES_ui
  bitmap_buttons.h
  blink.h
  box_pictures.h
  center_window.h
  commander_drawing.h
  confirmation_box.h
  corps_troops.h
  deferred_actions.h
  game_file_dialog.h
  icon_grid.h
  level_digit.h
  list_labels.h
  message_box_dialog.h
  name_entry_dialog.h
  picture_copies.h
  picture_window.h
  popup_menu.h
  screen_pictures.h
  text_on_picture.h
  tile_effects.h
  tile_pictures.h
  tooltip.h
  troop_collection.h
  troop_defence.h
  ui_upper_calls.h
  weapon_spec_chart.h
  whole_characters.h
  window_snapping.h
  wipe_transitions.h)
set(TZ2_SERVICES_media
  bitmap_file.h
  canvas.h
  dib_picture.h
  fonts.h
  game_music.h
  game_palette.h
  palette_cycle.h
  sound_effects.h
  sound_reports.h
  styled_text.h
  typewriter.h
  wave_player.h)
set(TZ2_SERVICES_resources
  box_templates.h
  game_resources.h
  info_resources.h
  list_templates.h
  map_dialog_templates.h
  operation_templates.h
  popup_menu_template.h
  screen_templates.h
  shell_templates.h
  title_report_templates.h
  viewer_templates.h)
