#!/bin/sh
# One screenshot test on a private virtual X screen.
#
#   screenshot_test.sh scene    GAME CHECK OUT NAME      the scene NAME is not blank (skipped when it does not exist)
#   screenshot_test.sh swipe    GAME CHECK OUT SCRIPTS   a swipe on the board changes the picture
#   screenshot_test.sh reload   GAME CHECK OUT SCRIPTS   a scene loaded as the run ends is never shown unstarted
#   screenshot_test.sh moments  GAME CHECK OUT SAVES TOOL WxH
#                                  the fight's moments, the tutorial, the hub and the game-over
#                                  screen in a WxH window, from the save files in SAVES (built with
#                                  TOOL): none is blank, and nothing lies over a number, label or button
#   screenshot_test.sh showcase SHOW CHECK OUT SCRIPTS   every widget draws, SwapTwo recolours, layers sort, scroll clips
#   screenshot_test.sh display  PROGRAM - OUT -          PROGRAM (a test program that needs a display) passes
set -u
kind=$1 program=$2 check=$3 out=$4 arg=$5
size=720x1280
mkdir -p "$out"
data="$out/data-$kind-$$"
rm -rf "$data"
skip=77

# A private Xvfb on a display number of our own. Numbers are tried from a
# spread-out start, since other X servers on this machine (in other sandboxes,
# sharing the abstract socket names) may hold the low ones; a server that cannot
# take its number exits, and the next number is tried. The screen is taller
# than the 1280-pixel window; a 16-bit screen would fail.
xvfb=${XVFB:-Xvfb}
server=
number=$(( 100 + ($$ * 37) % 800 ))
trap 'kill $server 2>/dev/null; rm -rf "$data"' EXIT

start_server() {
  [ -n "$server" ] && kill $server 2>/dev/null
  server=
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    number=$(( number + 1 ))
    # -noreset: a server left with no client resets itself, and a program
    # that opens the display while that lasts (SFML asks it more than once
    # before a window is up) finds none.
    "$xvfb" ":$number" -screen 0 1280x1400x24 -nolisten tcp -noreset 2>"$out/xvfb-$kind.log" &
    server=$!
    waited=0
    while kill -0 $server 2>/dev/null && [ ! -S "/tmp/.X11-unix/X$number" ] && [ $waited -lt 100 ]; do
      sleep 0.05
      waited=$((waited + 1))
    done
    # Up and still running a moment later: it holds the number.
    sleep 0.2
    if kill -0 $server 2>/dev/null && [ -S "/tmp/.X11-unix/X$number" ]; then
      export DISPLAY=":$number"
      return 0
    fi
    kill $server 2>/dev/null
    server=
  done
  echo "could not start Xvfb" >&2
  cat "$out/xvfb-$kind.log" >&2
  exit 1
}
start_server

# A run that could not reach the X server (it was still settling, or lost its
# number after all) is tried again on a fresh server.
shoot() { # file, then options
  file=$1
  shift
  for try in 1 2 3; do
    "$program" --screen "$size" "$@" --screenshot "$file" 2>"$out/run-$kind.err" && return 0
    status=$?
    grep -q "open X11 display" "$out/run-$kind.err" || break
    start_server
  done
  cat "$out/run-$kind.err" >&2
  return $status
}

case "$kind" in
scene)
  log="$out/$arg.log"
  if ! shoot "$out/$arg.png" --data-dir "$data" --seed 1 --scene "$arg" --frames 90 >"$log" 2>&1; then
    if grep -q "no scene named" "$log"; then
      echo "there is no scene '$arg' yet"
      exit $skip
    fi
    cat "$log"
    exit 1
  fi
  "$check" blank "$out/$arg.png"
  ;;
swipe)
  shoot "$out/board-before.png" --data-dir "$data" --seed 1 --scene board --script "$arg/idle.script" --frames 60 || exit 1
  rm -rf "$data"
  shoot "$out/board-after.png" --data-dir "$data" --seed 1 --scene board --script "$arg/swipe_left.script" --frames 60 || exit 1
  "$check" differ "$out/board-before.png" "$out/board-after.png"
  ;;
reload)
  # The board loads again in the script's last frame and the run ends before
  # it starts: the picture is the board that was showing, not sixteen bare
  # white cell faces and empty bars, nor a picture read back from a buffer
  # that holds nothing.
  shoot "$out/board-reloaded.png" --data-dir "$data" --seed 1 --scene board --script "$arg/reload_board.script" || exit 1
  "$check" blank "$out/board-reloaded.png" || exit 1
  "$check" notpixel "$out/board-reloaded.png" 136 706 FFFFFF 40
  ;;
moments)
  tool=$6 size=$7
  # Not `status`: shoot sets that one when it tries a run again on a fresh server.
  failed=0
  # moment NAME SCENE PLAYER BOARD SCRIPT [ITEM...]: the save files named (or
  # - for none), the script played to the moment, then the picture and the
  # screen as the game sees it; the items (all of them when none is named)
  # must have nothing painted over them.
  moment() {
    name=$1 scene=$2 player=$3 board=$4 script=$5
    shift 5
    rm -rf "$data"
    mkdir -p "$data"
    if [ "$player" != - ]; then "$tool" build player "$arg/$player.json" "$data/player.dat" || return 1; fi
    if [ "$board" != - ]; then "$tool" build board "$arg/$board.json" "$data/currentBoard.dat" || return 1; fi
    shot="$out/$name-$size"
    printf '%b\ndump\n' "$script" >"$shot.script"
    if ! shoot "$shot.png" --data-dir "$data" --seed 1 --scene "$scene" --script "$shot.script" --frames 1 >"$shot.log"; then
      echo "$name in $size: the game failed" >&2
      tail -5 "$shot.log" >&2
      return 1
    fi
    "$check" blank "$shot.png" && "$check" uncovered "$shot.log" "$@" && return 0
    echo "$name in $size: see $shot.png" >&2
    return 1
  }
  gameover="GoldTitle GoldAmount ContinueButton Headline"
  # A merge strikes the adventurer, whose countdown strikes the keeper back in the same move.
  moment merge-and-hits board fight_player fight_board 'frames 40\nkey A\nframes 3' || failed=1
  moment defeat board fight_player fight_board 'frames 40\nkey A\nframes 40' || failed=1
  # The next is a boss, and the keeper's experience makes a level.
  moment boss-arrives board fight_player fight_board 'frames 40\nkey A\nframes 100' || failed=1
  moment keeper-falls board dying_player fight_board 'frames 40\nkey A\nframes 30' || failed=1
  # shellcheck disable=SC2086
  moment game-over-fallen board dying_player fight_board 'frames 40\nkey A\nframes 120' $gameover AdButton || failed=1
  # shellcheck disable=SC2086
  moment game-over-given-up board fight_player fight_board 'frames 40\nclick ReturnButton\nframes 10\nclick PromptPositive\nframes 30' \
    $gameover AdButton || failed=1
  moment tutorial board - - 'frames 60' || failed=1
  moment tutorial-move board - - 'frames 60\nkey Space\nwait 1.1\nkey Space\nwait 1.1\nswipe left\nframes 6' || failed=1
  moment hub warRoom named_player - 'frames 60' || failed=1
  exit $failed
  ;;
showcase)
  shoot "$out/showcase.png" --script "$arg/idle.script" || exit 1
  shoot "$out/showcase-swiped.png" --script "$arg/swipe_left.script" || exit 1
  shot="$out/showcase.png"
  status=0
  "$check" blank "$shot" || status=1
  # The grey figure as painted, and through SwapTwo in its other look's bands,
  # each where it lies: red at the left, yellow at the right.
  "$check" pixel "$shot" 110 920 606060 12 || status=1
  "$check" pixel "$shot" 222 920 E62828 30 || status=1
  "$check" pixel "$shot" 318 920 F0C828 30 || status=1
  # The red square's layer sorts above the blue one's, though it comes first.
  "$check" pixel "$shot" 110 1100 E62828 12 || status=1
  # The first row is scrolled out of the list's view: only the backdrop shows there.
  "$check" pixel "$shot" 560 580 221C2C 12 || status=1
  # The stretched frame's border stays 12 units wide; its middle shows next to it.
  "$check" pixel "$shot" 66 1220 F0F0F0 16 || status=1
  "$check" pixel "$shot" 86 1220 145A3C 16 || status=1
  # The swipe moved the marker one step to the left.
  "$check" pixel "$shot" 480 1100 FFFFFF 12 || status=1
  "$check" pixel "$out/showcase-swiped.png" 360 1100 FFFFFF 12 || status=1
  "$check" differ "$shot" "$out/showcase-swiped.png" || status=1
  exit $status
  ;;
display)
  for try in 1 2 3; do
    "$program" >"$out/run-$kind.out" 2>&1 && exit 0
    grep -q "open X11 display" "$out/run-$kind.out" || break
    start_server
  done
  cat "$out/run-$kind.out"
  exit 1
  ;;
*)
  echo "screenshot_test.sh: unknown kind '$kind'" >&2
  exit 2
  ;;
esac
