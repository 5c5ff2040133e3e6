# Verification of the generated sounds against manifest.tsv: presence,
# format, length, level, and for loops a click-free seam. Sourced by
# scripts/gen-sounds.sh; needs OUT and MANIFEST.

SEAM_WINDOW=64

# manifest_rows: the manifest without comments, tab separated.
manifest_rows() { grep -v '^#' "$MANIFEST" | grep -v '^[[:space:]]*$'; }

# seam_ok FILE: the jump from the last sample back to the first must look
# like the clip's own motion around the seam, not a step.
seam_ok() {
  local file=$1
  { sox "$file" -t dat - trim "-${SEAM_WINDOW}s" | awk 'NR > 2 { print $2 }'
    sox "$file" -t dat - trim 0 "${SEAM_WINDOW}s" | awk 'NR > 2 { print $2 }'
  } | awk -v n="$SEAM_WINDOW" '
    { v[NR] = $1 }
    END {
      if (NR != 2 * n) exit 1
      for (i = 2; i <= NR; i++) {
        if (i == n + 1) continue
        d = v[i] - v[i - 1]; if (d < 0) d = -d
        if (d > local) local = d
      }
      seam = v[n + 1] - v[n]; if (seam < 0) seam = -seam
      exit !(seam <= 3 * local + 0.005)
    }'
}

# check_file FILE KIND MIN_S MAX_S: prints the reasons a file is wrong.
check_file() {
  local rel=$1 kind=$2 min=$3 max=$4 file=$OUT/$1
  if [ ! -s "$file" ]; then echo "$rel: missing or empty"; return; fi
  local channels rate bits encoding duration
  channels=$(soxi -c "$file" 2>/dev/null) || { echo "$rel: unreadable"; return; }
  rate=$(soxi -r "$file"); bits=$(soxi -b "$file"); encoding=$(soxi -e "$file")
  duration=$(soxi -D "$file")
  [ "$channels" = 1 ] || echo "$rel: $channels channels, want mono"
  case $rate in 22050|44100) ;; *) echo "$rel: $rate Hz, want 22050 or 44100" ;; esac
  case $rel in
    *.wav) [ "$bits" = 16 ] && [ "$encoding" = "Signed Integer PCM" ] ||
             echo "$rel: $bits-bit $encoding, want 16-bit signed PCM" ;;
    *.ogg) [ "$encoding" = "Vorbis" ] || echo "$rel: $encoding, want Vorbis" ;;
    *) echo "$rel: neither WAV nor OGG" ;;
  esac
  awk -v d="$duration" -v lo="$min" -v hi="$max" 'BEGIN { exit !(d >= lo && d <= hi) }' ||
    echo "$rel: ${duration}s long, want ${min}-${max}s"
  local peak loudness
  peak=$(stat_of "$file" "Pk lev dB"); loudness=$(loudness "$file")
  awk -v p="$peak" 'BEGIN { exit !(p <= -0.5) }' || echo "$rel: peak ${peak} dB, clipping"
  awk -v r="$loudness" 'BEGIN { exit !(r >= -30) }' || echo "$rel: loudness ${loudness} dB, nearly silent"
  if [ "$kind" = loop ] && ! seam_ok "$file"; then echo "$rel: clicks at the loop seam"; fi
}

# check_sounds: every listed file is right and nothing unlisted is there.
check_sounds() {
  local problems=() count=0 rel kind min max _
  while IFS=$'\t' read -r rel kind min max _; do
    count=$((count + 1))
    local found
    found=$(check_file "$rel" "$kind" "$min" "$max")
    [ -z "$found" ] || problems+=("$found")
  done < <(manifest_rows)
  local listed extra
  listed=$(manifest_rows | cut -f1 | sort)
  extra=$(cd "$OUT" 2>/dev/null && find . -type f ! -name README.md | sed 's|^\./||' | sort |
          comm -23 - <(printf '%s\n' "$listed"))
  [ -z "$extra" ] || problems+=("not in the manifest: $(echo $extra)")
  [ -s "$OUT/README.md" ] || problems+=("README.md missing")
  if [ ${#problems[@]} -gt 0 ]; then
    printf '%s\n' "${problems[@]}" >&2
    echo "gen-sounds --check: ${#problems[@]} problem(s) in $count listed files" >&2
    return 1
  fi
  echo "gen-sounds --check: all $count files present, well-formed and levelled"
}
