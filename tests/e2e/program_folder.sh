# Sourced by the end-to-end scripts: a fresh program folder for one run.
#   copy_program_folder PROGRAM WORK
# copies PROGRAM's folder (the sample data set beside it) into WORK, without the other programs
# built there and without a settings file or lock left by an earlier run. The data files are
# linked where the file system allows it (the ending's pictures alone are 30 MB): the runs only
# add files of their own.
copy_program_folder() {
  local program="$1" work="$2" entry
  for entry in "$(dirname "$program")"/*; do
    if [ -f "$entry" ] && [ -x "$entry" ] && [ "$(basename "$entry")" != "$(basename "$program")" ]; then
      continue
    fi
    cp -rl "$entry" "$work/" 2>/dev/null || cp -r "$entry" "$work/"
  done
  rm -f "$work"/VKTZ2.INI "$work"/*.lock
}
