#!/bin/sh
# One screenshot test, run inside a virtual X screen by tests.cmake.
#
#   screenshot_test.sh scene    GAME CHECK OUT NAME      the scene NAME is not blank (skipped when it does not exist)
#   screenshot_test.sh swipe    GAME CHECK OUT SCRIPTS   a swipe on the board changes the picture
#   screenshot_test.sh showcase SHOW CHECK OUT SCRIPTS   every widget draws, SwapTwo recolours, layers sort, scroll clips
set -u
kind=$1 program=$2 check=$3 out=$4 arg=$5
mkdir -p "$out"
data="$out/data-$kind-$$"
rm -rf "$data"
trap 'rm -rf "$data"' EXIT
skip=77

shoot() { # file, then options
  file=$1
  shift
  "$program" --screen 720x1280 "$@" --screenshot "$file"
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
*)
  echo "screenshot_test.sh: unknown kind '$kind'" >&2
  exit 2
  ;;
esac
