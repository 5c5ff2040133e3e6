# Shared helpers for the sound generator. Every clip is built from sox synth
# voices (and espeak-ng for cries) in 32-bit float intermediates, then gets
# one level pass that writes the final 16-bit WAV or OGG file.
# Sourced by scripts/gen-sounds.sh, which sets WORK (scratch dir) and OUT.

RATE=22050
F32=(-e floating-point -b 32)

# sox in repeatable mode: noise and dither use fixed seeds, so a rerun gives
# identical files. -V1 keeps the run quiet apart from real failures.
SOX=(sox -R -V1)

# Scratch file name under WORK.
tmp() { printf '%s/%s.wav' "$WORK" "$1"; }

# gen OUT EFFECT...: synthesise a mono clip from nothing.
gen() {
  local out=$1; shift
  "${SOX[@]}" -r "$RATE" -c 1 -n "${F32[@]}" "$out" "$@"
}

# proc IN OUT EFFECT...: run effects over a clip.
proc() {
  local in=$1 out=$2; shift 2
  "${SOX[@]}" "$in" "${F32[@]}" "$out" "$@"
}

# mixto OUT [-v VOL] IN [-v VOL] IN ...: sum clips, each at the given volume
# (1 when omitted), shorter ones padded with silence.
mixto() {
  local out=$1; shift
  local args=() vol=1
  while [ $# -gt 0 ]; do
    if [ "$1" = "-v" ]; then vol=$2; shift 2; continue; fi
    args+=(-v "$vol" "$1"); vol=1; shift
  done
  if [ $(( ${#args[@]} / 3 )) -eq 1 ]; then
    "${SOX[@]}" "${args[@]}" "${F32[@]}" "$out"
  else
    "${SOX[@]}" -m "${args[@]}" "${F32[@]}" "$out"
  fi
}

# catto OUT IN...: play clips one after another.
catto() {
  local out=$1; shift
  "${SOX[@]}" "$@" "${F32[@]}" "$out"
}

# samples SECONDS: the nearest whole number of samples.
samples() { awk -v s="$1" -v r="$RATE" 'BEGIN { printf "%d", s * r + 0.5 }'; }

# hz BASE RATIO: a partial's frequency.
hz() { awk -v f="$1" -v k="$2" 'BEGIN { printf "%.3f", f * k }'; }

# stat_of FILE FIELD: one number from `sox stats` ("Pk lev dB").
stat_of() {
  sox "$1" -n stats 2>&1 | awk -v key="$2" 'index($0, key) == 1 { print $NF }'
}

# loudness FILE: loudest 50 ms RMS in dB, over a sliding window. (sox's own
# "RMS Pk" skips windows at the start of a file and reads short decaying
# clips as -inf, so it is no use for one-shots.)
loudness() {
  local rate
  rate=$(soxi -r "$1")
  sox "$1" -t dat - | awk -v w="$(awk -v r="$rate" 'BEGIN { printf "%d", r * 0.05 }')" '
    /^;/ { next }
    {
      n++; sq[n] = $2 * $2; sum += sq[n]
      if (n > w) { sum -= sq[n - w]; delete sq[n - w] }
      if (n >= w && sum > best) best = sum
    }
    END {
      if (n < w) best = sum * w / (n > 0 ? n : 1)
      rms = sqrt((best > 0 ? best : 0) / w)
      printf "%.2f", (rms > 1e-6 ? 20 * log(rms) / log(10) : -120)
    }'
}

# Loudest short-term RMS (dB) and peak (dB) decide the level: balancing by
# short-term RMS makes a thud and a hiss feel alike, the peak ceiling keeps
# everything clear of clipping.
PEAK_CEILING_DB=-1
MAX_LIMIT_DB=6

# level IN OUT TARGET_RMS_DB: bring a clip to its category's loudness. Up to
# MAX_LIMIT_DB of transient is shaved by a look-ahead limiter when the target
# would push the peak over the ceiling; beyond that the clip stays quieter.
level() {
  local in=$1 out=$2 target=$3
  local pk rms
  pk=$(stat_of "$in" "Pk lev dB")
  rms=$(loudness "$in")
  local plan
  plan=$(awk -v pk="$pk" -v rms="$rms" -v t="$target" -v c="$PEAK_CEILING_DB" -v l="$MAX_LIMIT_DB" 'BEGIN {
    g = t - rms
    over = pk + g - c
    if (over > l) { g -= over - l; over = l }
    printf "%.3f %.3f", g, over
  }')
  local gain=${plan% *} over=${plan#* }
  if awk -v o="$over" 'BEGIN { exit !(o > 0) }'; then
    # Transfer curve: straight gain up to a knee 3 dB under the ceiling, then
    # the remaining range squeezed under it. Gain lives inside the curve so
    # no stage ever exceeds full scale.
    local curve
    curve=$(awk -v g="$gain" -v c="$PEAK_CEILING_DB" -v pk="$pk" 'BEGIN {
      knee = c - 3 - g
      printf "-120,%.3f,%.3f,%.3f,%.3f,%.3f", -120 + g, knee, knee + g, pk, c
    }')
    proc "$in" "$WORK/level.wav" compand 0.002,0.08 "$curve" 0 -120 0.002 trim 0.002
  else
    proc "$in" "$WORK/level.wav" gain "$gain"
  fi
  # The limiter's envelope can let a sample slip past; a last trim of gain
  # keeps the ceiling exact.
  local after
  after=$(stat_of "$WORK/level.wav" "Pk lev dB")
  local fix
  fix=$(awk -v p="$after" -v c="$PEAK_CEILING_DB" 'BEGIN { d = c - p; printf "%.3f", d < 0 ? d : 0 }')
  write_final "$WORK/level.wav" "$out" gain "$fix"
}

# write_final IN OUT EFFECT...: 16-bit mono WAV, or OGG Vorbis for .ogg.
write_final() {
  local in=$1 out=$2; shift 2
  mkdir -p "$(dirname "$out")"
  case $out in
    *.ogg) "${SOX[@]}" "$in" -r "$RATE" -c 1 -C 5 "$out" "$@" ;;
    *)     "${SOX[@]}" "$in" -r "$RATE" -c 1 -b 16 -e signed-integer "$out" "$@" ;;
  esac
}

# oneshot IN NAME TARGET_DB: finish a one-shot effect: tiny fades so it
# starts and stops on silence, then the level pass into OUT/NAME.
oneshot() {
  local in=$1 name=$2 target=$3
  proc "$in" "$WORK/oneshot.wav" fade q 0.001 -0 0.015
  level "$WORK/oneshot.wav" "$OUT/$name" "$target"
}

# loop_crossfade IN OUT LENGTH_S FADE_S: a seamless loop of LENGTH_S from a
# clip at least LENGTH_S + FADE_S long. The clip's end is faded into its
# own beginning, so the last sample leads straight into the first.
loop_crossfade() {
  local in=$1 out=$2
  local len xf
  len=$(samples "$3"); xf=$(samples "$4")
  proc "$in" "$WORK/lx_body.wav" trim "${xf}s" "=${len}s"
  proc "$in" "$WORK/lx_tail.wav" trim "${len}s" "${xf}s" fade h 0 "${xf}s" "${xf}s"
  proc "$in" "$WORK/lx_head.wav" trim 0 "${xf}s" fade h "${xf}s"
  mixto "$WORK/lx_join.wav" "$WORK/lx_tail.wav" "$WORK/lx_head.wav"
  catto "$out" "$WORK/lx_body.wav" "$WORK/lx_join.wav"
}

# loop_wrap IN OUT LENGTH_SAMPLES: keep the first LENGTH_SAMPLES and fold
# whatever rings past them (echo, reverb, last note) back onto the start, so
# the loop carries its own tail across the seam.
loop_wrap() {
  local in=$1 out=$2 len=$3
  proc "$in" "$WORK/lw_body.wav" trim 0 "${len}s"
  proc "$in" "$WORK/lw_tail.wav" trim "${len}s"
  mixto "$out" "$WORK/lw_body.wav" "$WORK/lw_tail.wav"
}

# loop IN NAME TARGET_DB: level a finished loop. No edge fades and no
# limiter here: the seam is already continuous, and a fade or a limiter's
# gain envelope would dent it every cycle.
loop() {
  MAX_LIMIT_DB=0 level "$1" "$OUT/$2" "$3"
}

# layer OUT VOL@OFFSET IN [VOL@OFFSET IN]...: mix clips, each starting
# OFFSET seconds in, at volume VOL.
layer() {
  local out=$1; shift
  local inputs=()
  while [ $# -gt 0 ]; do
    inputs+=(-v "${1%@*}" "|sox -R -V1 $2 -p pad ${1#*@}")
    shift 2
  done
  if [ ${#inputs[@]} -eq 3 ]; then
    "${SOX[@]}" "${inputs[@]}" "${F32[@]}" "$out"
  else
    "${SOX[@]}" -m "${inputs[@]}" "${F32[@]}" "$out"
  fi
}

# decay OUT SECONDS SYNTH...: one synth voice that dies away exponentially
# over its length (fade type l falls 100 dB across the fade).
decay() {
  local out=$1 len=$2; shift 2
  gen "$out" synth "$len" "$@" fade l 0 "$len" "$len"
}

# tidy IN OUT [THRESHOLD_DB]: cut leading and trailing near-silence.
tidy() {
  local threshold=${3:--50}
  proc "$1" "$2" silence 1 0.002 "${threshold}d" reverse silence 1 0.002 "${threshold}d" reverse
}
