# The game's layers and the seams between its areas. The build checks every include against
# these tables before it compiles anything, so a wrong-way include fails the build.
#
#   platform  our stand-in for the Windows interfaces; knows no game
#   core      what every area uses: blocks, files and paths, settings, options, the window
#             registry, messages, random numbers, waits
#   model     the records of the game-data blocks, their derived values, data files, game images
#   areas     rules map ai campaign info realfight ui media resources: the subsystems, which call
#             each other, but only through the services headers listed below
#   shell     the program entry, the main loop, the frame and the game flow: the top
#
# A file may include headers of its own layer and of the layers below it. Tests, benchmarks, fuzz
# targets and tools stand above everything (the check reads only the game's folders). SDL is reached only from platform/sdl and the program entry.

set(TZ2_LAYERS platform core model areas shell)
set(TZ2_AREAS rules map ai campaign info realfight ui media resources)

# The headers of each area that the other areas and the shell may include: the services each
# subsystem offers the others. Everything else in an area is its own business.
set(TZ2_SERVICES_rules
  bio_window.h
  campaign_events.h
  campaign_queries.h
  capture.h
  combat_record.h
  combat_resolution.h
  combat_result_box.h
  combat_stand_in_log.h
  event_triggers.h
  experience.h
  hex_info.h
  hex_neighbour.h
  replenishment.h
  sight.h
  special_skills.h
  troop_queries.h
  turn_sequence.h
  unit_icon.h
  victory.h
  victory_texts.h)
set(TZ2_SERVICES_map
  battle_weapon_dialog.h
  combat_animation.h
  comment_window.h
  display_sight.h
  facing.h
  hex_geometry.h
  hex_marks.h
  hq_thumbnail.h
  hq_window.h
  info_requests_stand_in.h
  map_menus.h
  map_troop_lists.h
  map_view_window.h
  move_animation.h
  order_code.h
  order_context.h
  order_marks.h
  order_selection.h
  reaction_notice.h
  select_troop.h
  show_hex.h
  special_orders.h
  troop_unit_picture.h
  view_commands.h
  view_frame_window.h
  view_scroll.h)
set(TZ2_SERVICES_ai
  attack_choice.h
  computer_player.h
  computer_reset.h
  deployment_plan.h
  strategy_map_window.h
  turn_income.h)
set(TZ2_SERVICES_campaign
  bk_window.h
  campaign_classes.h
  briefing_stand_in.h
  campaign_screens.h
  commander_drawing.h
  commander_sites.h
  corps_troops.h
  event_messages.h
  hq_dialogs_stand_in.h
  hq_screens_stand_in.h
  hq_services.h
  level_digit.h
  modification_effects.h
  picture_copies.h
  screen_pictures.h
  sortie_commanders.h
  system_menu.h
  talk_animation.h
  talk_dialogs.h
  title_screen.h)
set(TZ2_SERVICES_info
  arm_details_window.h
  event_notice.h
  formation_window.h
  game_message.h
  country_windows.h
  info_classes.h
  info_launchers.h
  info_window_updates.h
  info_windows.h
  later_windows_stand_in.h
  level_up_notice.h
  load_list_window.h
  launcher_services.h
  list_windows.h
  rule_notices.h
  terrain_windows.h
  test_frame_window.h
  situation_window.h
  tech_windows.h
  terrain_names.h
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
  battle_tables.h
  model_view.h
  realfight_classes.h
  realfight_report.h
  realfight_test_dialog.h)
set(TZ2_SERVICES_ui
  bitmap_buttons.h
  blink.h
  box_pictures.h
  center_window.h
  confirmation_box.h
  deferred_actions.h
  file_preview_panel.h
  full_width_number.h
  icon_grid.h
  list_labels.h
  message_box_dialog.h
  name_entry_dialog.h
  picture_window.h
  popup_menu.h
  save_load_dialogs.h
  text_on_picture.h
  tile_effects.h
  tile_pictures.h
  tooltip.h
  troop_collection.h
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
  styled_text.h
  typewriter.h
  wave_player.h)
set(TZ2_SERVICES_resources
  box_templates.h
  game_resources.h
  info_resources.h
  list_templates.h
  popup_menu_template.h
  shell_templates.h
  title_report_templates.h)
