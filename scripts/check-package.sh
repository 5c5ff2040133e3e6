#!/usr/bin/env bash
# Builds the Debian package of a build folder (cpack -G DEB) in a temporary
# folder and checks what it holds: the binary, the content under
# share/bonefall, the desktop entry, the icon, and the runtime libraries among
# its dependencies. Prints one line per fault and exits 1 on any.
#
#   bash scripts/check-package.sh build/release
set -euo pipefail
build=${1:?usage: check-package.sh BUILD_DIR}
[[ -f "$build/CPackConfig.cmake" ]] || { echo "check-package: $build is no configured build folder" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log" >&2
  echo "check-package: cpack -G DEB failed" >&2
  exit 1
fi
debs=("$out"/*.deb)
[[ -f "${debs[0]}" ]] || { echo "check-package: cpack made no .deb" >&2; exit 1; }
deb=${debs[0]}
info=$(dpkg-deb --info "$deb")
contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
faults=0
expect() {  # expect WHAT TEXT PATTERN: the extended regex PATTERN matches a line of TEXT
  if ! grep -Eq -- "$3" <<<"$2"; then
    echo "check-package: $(basename "$deb"): $1" >&2
    faults=$((faults + 1))
  fi
}
expect "no usr/bin/bonefall" "$contents" '^\./usr/bin/bonefall$'
expect "no maps in usr/share/bonefall" "$contents" '^\./usr/share/bonefall/Data/Map\.json$'
expect "no language files in usr/share/bonefall" "$contents" '^\./usr/share/bonefall/Language/english\.txt$'
expect "no desktop entry" "$contents" '^\./usr/share/applications/bonefall\.desktop$'
expect "no icon" "$contents" '^\./usr/share/icons/hicolor/256x256/apps/bonefall\.png$'
expect "not the bonefall package" "$info" '^ Package: bonefall$'
depends=$(grep -E '^ Depends:' <<<"$info" || true)
for library in libsdl2 libopenal libsqlite3 libcurl libssl fonts-dejavu-core; do
  expect "no dependency on $library" "$depends" "[ ,]$library"
done
if ((faults > 0)); then exit 1; fi
echo "check-package: $(basename "$deb") holds the game, its content, desktop entry and icon; $(sed 's/^ //' <<<"$depends")"
