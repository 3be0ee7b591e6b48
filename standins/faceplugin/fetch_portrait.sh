#!/bin/sh
# Writes the face for the tests and the default camera to $1: the public-domain portrait that scikit-image ships.
# The package is downloaded once, not installed, and the picture is kept in the user's cache.
set -eu

cache=${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/zandory
if [ ! -s "$cache/astronaut.png" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  chmod 777 "$work"  # apt downloads as a user of its own.
  if ! (cd "$work" && apt-get -qq download python3-skimage); then
    echo "Cannot download python3-skimage for the portrait. Run 'apt-get update' and build again." >&2
    exit 1
  fi
  dpkg-deb --fsys-tarfile "$work"/*.deb | tar -x --wildcards --to-stdout '*/astronaut.png' >"$work/astronaut.png"
  mkdir -p "$cache"
  mv "$work/astronaut.png" "$cache/"
fi

# In the whole picture a detector sees a second face in the suit.
ffmpeg -nostdin -loglevel error -y -i "$cache/astronaut.png" -vf crop=280:280:86:0 "$1"
