#!/bin/sh
# Writes a face for the tests, or for the default camera, to $1: the public-domain picture $3 that Debian's package $2
# ships, cropped to $4 (as ffmpeg's crop takes it). The package is downloaded once, not installed, and the picture is
# kept in the user's cache.
set -eu
out=$1 package=$2 picture=$3 crop=$4

cache=${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/zandory
if [ ! -s "$cache/$picture" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  chmod 777 "$work"  # apt downloads as a user of its own.
  if ! (cd "$work" && apt-get -qq download "$package"); then
    echo "Cannot download $package for the portrait. Run 'apt-get update' and build again." >&2
    exit 1
  fi
  dpkg-deb --fsys-tarfile "$work"/*.deb | tar -x --wildcards --to-stdout "*/$picture" >"$work/$picture"
  mkdir -p "$cache"
  mv "$work/$picture" "$cache/"
fi

ffmpeg -nostdin -loglevel error -y -i "$cache/$picture" -vf "crop=$crop" "$out"
