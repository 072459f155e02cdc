#!/usr/bin/env bash
# Fails for an include that runs up the layout: each folder of src/ may include only itself, `platform/` and the
# folders that src/CMakeLists.txt makes before it, and `platform/` only itself.
# Usage: layout.sh SOURCE_FOLDER
set -euo pipefail
src=$1/src
mapfile -t order < <(sed -n 's/^kuorimo_folder(\([a-z_]*\) .*/\1/p' "$src/CMakeLists.txt")
((${#order[@]} > 0)) || { echo "no folders found in $src/CMakeLists.txt"; exit 1; }
found=0
for folder in "$src"/*/; do
    name=$(basename "$folder")
    if [ "$name" != platform ] && ! printf '%s\n' "${order[@]}" | grep -qx "$name"; then
        echo "a folder that src/CMakeLists.txt does not make: $name"
        found=1
    fi
done
allowed=platform
for folder in platform "${order[@]}"; do
    [ "$folder" = platform ] || allowed="$allowed|$folder"
    while IFS= read -r line; do
        echo "runs up the layout: $line"
        found=1
    done < <(grep -rnE '^\s*#\s*include\s*"[a-z_]+/' "$src/$folder" | grep -vE "include\s*\"($allowed)/" || true)
done
exit $found
