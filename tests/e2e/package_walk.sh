#!/usr/bin/env bash
# The Debian package, built, installed, played and removed on this machine, as a player and a
# distribution would:
# - `cpack -G DEB` in the build makes the package; it holds the program in /usr/games, the data
#   set in /usr/share/games/tz2 and the desktop's files (entry, icons, metainfo, manual page),
#   and nothing else (no test, fuzz or benchmark program, no generator, no stamp); its
#   dependencies name every library the program opens itself (the sonames compiled into it),
#   the IPA fonts and a General MIDI soundfont;
# - apt installs it (with its dependencies, which CI has on the machine already); the
#   desktop entry and the metainfo pass their validators where those are installed, and the
#   installed program answers --version with the package's version;
# - a player who is not root (nobody, with a home of the walk's own and the XDG folders at their
#   defaults) starts the installed game under an X server of its own, loads the sample hot-seat
#   game from the title (the saves the game comes with, copied into the player's saves), saves it
#   under a name of its own (RECORD > 作戦記録の別名保存), and the game is closed (SIGTERM: the
#   settings are written): the settings are in ~/.config/tz2/VKTZ2.INI and the save in
#   ~/.local/share/tz2/GData/, and nothing was written into the install;
# - started again, the game offers the title's LOAD (the settings were read back) and loads that
#   save;
# - apt purges the package: none of its files is left, and /usr holds exactly the paths it held
#   before the install (the desktop's caches that the install's triggers refresh aside).
# It changes the machine (as root, with dpkg's lock): it is skipped (exit code 77, saying why)
# without root, without apt and dpkg, when a tz2 package is installed already, or without an X
# server to play on.
#   package_walk.sh BUILD_DIR XPROBE
# TZ2_SHOT_DIR=dir keeps a screenshot of each step there.
set -u
build="$1"
export TZ2_XPROBE="$2"
skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "the package is installed with dpkg, as root"
command -v apt-get >/dev/null && command -v dpkg-deb >/dev/null || skip "apt and dpkg are needed"
command -v setpriv >/dev/null || skip "setpriv (util-linux) is needed to play as another user"
command -v Xvfb >/dev/null || skip "Xvfb is needed"
if dpkg-query -W -f='${Status}' tz2 2>/dev/null | grep -q "ok installed"; then
  skip "a tz2 package is installed on this machine already: the walk would replace it"
fi
player_uid=$(id -u nobody 2>/dev/null) && player_gid=$(id -g nobody 2>/dev/null) ||
  skip "the user nobody is needed to play as a user who is not root"

source "$(dirname "$0")/xvfb_player.sh"
xprobe_program="$TZ2_XPROBE"
started=$SECONDS
installed=""
player_home=$(mktemp -d)
# Whatever ends the walk: the package purged if it was installed, the player's home removed.
end_of_package_walk() {
  end_of_walk
  [ -n "$installed" ] && DEBIAN_FRONTEND=noninteractive apt-get purge -y tz2 >/dev/null 2>&1
  rm -rf "$player_home"
}
trap end_of_package_walk EXIT

# ---- The package -------------------------------------------------------------------------------
mkdir "$work/package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail_plain "cpack could not make the package"; }
deb=$(ls "$work"/package/tz2_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail_plain "cpack made no tz2_*.deb: $(ls "$work/package")"
version=$(dpkg-deb -f "$deb" Version)
depends=$(dpkg-deb -f "$deb" Depends)

# Every file in its standard place, and only the game's.
dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' |
  grep -v '/$' | sed 's|^\./|/|' >"$work/contents"
unexpected=$(grep -vE '^/usr/(games/tz2|share/games/tz2/.+|share/applications/tz2\.desktop|share/icons/hicolor/[0-9]+x[0-9]+/apps/tz2\.png|share/metainfo/tz2\.metainfo\.xml|share/man/man6/tz2\.6(\.gz)?)$' "$work/contents")
[ -z "$unexpected" ] || fail_plain "the package holds files that are not the game's:
$unexpected"
for wanted in /usr/games/tz2 /usr/share/games/tz2/unit.prm /usr/share/games/tz2/GData/HOTSEAT.VKG \
  /usr/share/applications/tz2.desktop /usr/share/icons/hicolor/48x48/apps/tz2.png \
  /usr/share/metainfo/tz2.metainfo.xml; do
  grep -qxF "$wanted" "$work/contents" || fail_plain "the package lacks $wanted"
done
grep -qE '^/usr/share/man/man6/tz2\.6' "$work/contents" || fail_plain "the package lacks the manual page tz2.6"

# The dependencies: each library the program opens itself (its soname is in the program) by the
# package that holds it here, the fonts, a soundfont.
mkdir "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
sonames=$(grep -aoE 'lib(fluidsynth|avformat|avcodec|swscale|avutil)\.so\.[0-9]+' "$work/unpacked/usr/games/tz2" | sort -u)
[ "$(wc -l <<<"$sonames")" -eq 5 ] || fail_plain "the program names $(wc -l <<<"$sonames") libraries it opens, not 5: $sonames"
depends_on() { tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g' | grep -qxF "$1"; }
for soname in $sonames; do
  file=$(ldconfig -p | awk -v s="$soname" '$1 == s { print $NF; exit }')
  [ -n "$file" ] || fail_plain "$soname, which the program opens, is not on this machine"
  owner=$(dpkg-query -S "$(readlink -f "$file")" 2>/dev/null | head -1 | cut -d: -f1)
  [ -n "$owner" ] || owner=$(dpkg-query -S "$file" 2>/dev/null | head -1 | cut -d: -f1)
  [ -n "$owner" ] || fail_plain "no package holds $file"
  depends_on "$owner" || fail_plain "the package does not depend on $owner ($soname): $depends"
done
for package in fonts-ipafont-gothic fonts-ipafont-mincho timgm6mb-soundfont fluid-soundfont-gm \
  libsdl2-2.0-0; do
  depends_on "$package" || fail_plain "the package does not depend on $package: $depends"
done
echo "ok: the package $(basename "$deb") holds $(wc -l <"$work/contents") files in their places; Depends: $depends"

# ---- Installed -----------------------------------------------------------------------------------
find /usr -xdev 2>/dev/null | grep -v '\.cache$' | sort >"$work/usr.before"
installed=1
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb" \
  >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail_plain "apt could not install the package"; }
[ "$(/usr/games/tz2 --version)" = "tz2 $version" ] ||
  fail_plain "the installed tz2 --version said '$(/usr/games/tz2 --version)', not 'tz2 $version'"
/usr/games/tz2 --help | grep -q -- "--version" || fail_plain "the installed tz2 --help names no --version"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate /usr/share/applications/tz2.desktop || fail_plain "the desktop entry is not valid"
fi
# The metainfo: no fault, and no warning but the one for an id that is not a reversed domain
# name (the game has no domain of its own: its id is its program's name, as its desktop entry's).
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net /usr/share/metainfo/tz2.metainfo.xml >"$work/appstream.log" 2>&1
  issues=$(grep -E '^[EWI]:' "$work/appstream.log" | grep -v 'cid-desktopapp-is-not-rdns')
  [ -z "$issues" ] && grep -qE 'Validation (was successful|failed: warnings: 1$)' "$work/appstream.log" ||
    { cat "$work/appstream.log"; fail_plain "the metainfo is not valid"; }
fi
if command -v man >/dev/null; then
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$(ls /usr/share/man/man6/tz2.6*)" >/dev/null 2>"$work/man.log"
  [ ! -s "$work/man.log" ] || { cat "$work/man.log"; fail_plain "the manual page has faults"; }
fi
echo "ok: installed; tz2 --version answers 'tz2 $version'; the desktop's files pass their checks"

# ---- Played by a user who is not root ------------------------------------------------------------
chown "$player_uid:$player_gid" "$player_home"
config="$player_home/.config/tz2"
player_saves="$player_home/.local/share/tz2/GData"
as_player() { setpriv --reuid="$player_uid" --regid="$player_gid" --clear-groups "$@"; }
# A returning player's settings (the title offers LOAD), the marks not blinking.
as_player mkdir -p "$config"
printf '[\x83\x94\x83\x40\x83\x8b\x83\x52\x83\x93 Terzane2]\r\nRunningCamp=1\r\nBlinkEf=0\r\n' |
  as_player tee "$config/VKTZ2.INI" >/dev/null
game=/usr/games/tz2
start_game() {
  [ -n "$xvfb" ] || start_x_server "$desktop"
  export DISPLAY="$display"
  [ -n "$probe_pid" ] || start_probe
  (cd "$player_home" && exec setpriv --reuid="$player_uid" --regid="$player_gid" --clear-groups \
    env -i HOME="$player_home" PATH=/usr/bin:/bin DISPLAY="$display" TZ2_SCREEN="$desktop" \
    SDL_AUDIODRIVER=dummy TZ2_BACKEND=sdl "$game" 2>>"$work/stderr") &
  pid=$!
}
# The load dialog lists the player's saves (row_of reads $saves): at the first start, the copy of
# the saves the game comes with.
saves=/usr/share/games/tz2/GData

start_game
load_map_from_title HOTSEAT.VKG
keep first_map
[ -f "$player_saves/HOTSEAT.VKG" ] || fail "the player's saves hold no copy of the game's sample saves"
# RECORD's pull-down, then 作戦記録の別名保存: the file dialog, a name typed, saved.
raw_click 50 30
end=$((SECONDS + $(limit 10)))
until shot && [ "$(raw_pixel 160 125)" = "srgb(60,60,60)" ]; do
  alive
  [ $SECONDS -ge $end ] && fail "RECORD's pull-down did not open within $(limit 10) s"
  poll
done
keep record_pulldown
raw_click 50 125
advance_to load_dialog 10
click 500 382
key End
for _ in $(seq 40); do key BackSpace; done
mark
type_text "pkgwalk"
await_change 340 374 330 18 5 save_name_typed
click 548 426
end=$((SECONDS + $(limit 20)))
until [ -f "$player_saves/pkgwalk.vkg" ] || [ -f "$player_saves/PKGWALK.VKG" ]; do
  alive
  [ $SECONDS -ge $end ] && fail "the save did not write pkgwalk.vkg into the player's saves ($player_saves)"
  poll
done
await_frame_idle 20
keep saved
finish
# The game's own settings file (its version key, which the walk's file did not hold), the
# returning player's campaign kept in it.
grep -aq '^Version=' "$config/VKTZ2.INI" || fail_plain "the close wrote no settings into $config/VKTZ2.INI"
grep -aq '^RunningCamp=1' "$config/VKTZ2.INI" || fail_plain "the settings written lost RunningCamp=1"
[ "$(stat -c %u "$config/VKTZ2.INI")" = "$player_uid" ] || fail_plain "the settings file is not the player's"
written=$(find /usr/share/games/tz2 -newer "$deb" \( -type f -o -type s \) 2>/dev/null)
[ -z "$written" ] || fail_plain "the game wrote into its install: $written"
echo "ok: played as nobody: saved into $player_saves, the settings written into $config"

# Started again: the settings read back (LOAD is offered), the save loaded.
saves="$player_saves"
start_game
load_map_from_title "$(basename "$(ls "$player_saves"/pkgwalk.vkg "$player_saves"/PKGWALK.VKG 2>/dev/null | head -1)")"
keep saved_game_loaded
finish
echo "ok: started again: the title offered LOAD and the save loaded"

# ---- Removed -------------------------------------------------------------------------------------
DEBIAN_FRONTEND=noninteractive apt-get purge -y tz2 >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail_plain "apt could not remove the package"; }
installed=""
left=$(while IFS= read -r f; do [ -e "$f" ] && echo "$f"; done <"$work/contents")
[ -z "$left" ] || fail_plain "files of the package are left after its removal: $left"
[ ! -e /usr/share/games/tz2 ] || fail_plain "/usr/share/games/tz2 is left after the removal: $(find /usr/share/games/tz2 | head)"
find /usr -xdev 2>/dev/null | grep -v '\.cache$' | sort >"$work/usr.after"
diff "$work/usr.before" "$work/usr.after" >"$work/usr.diff" ||
  fail_plain "/usr is not as it was before the install:
$(head -20 "$work/usr.diff")"
echo "PASS: the package was built, installed, played as a user who is not root (saved, closed," \
  "started again with its settings and save) and removed without a trace, in $((SECONDS - started)) s"
