# Background music: short sequenced loops of synth voices, and the seasonal
# bells. Sourced by scripts/gen-sounds.sh; uses the helpers of lib.sh.
#
# A part is a line of steps (eighth notes): a note name starts a note ("C4",
# "F#3", "Bb2"), "-" holds the previous one, "." is a rest. Drum lines use
# k (kick), s (snare), h (hi-hat) and ".".

MUSIC_DB=-16
MUSIC_TAIL=1.5  # seconds rendered past the loop for echoes, folded back on the start

# note_hz NAME: equal-tempered frequency of a note name, A4 = 440 Hz.
note_hz() {
  awk -v n="$1" 'BEGIN {
    split("C C# D D# E F F# G G# A A# B", names, " ")
    letter = substr(n, 1, 1); rest = substr(n, 2); shift = 0
    if (substr(rest, 1, 1) == "#") { shift = 1; rest = substr(rest, 2) }
    else if (substr(rest, 1, 1) == "b") { shift = -1; rest = substr(rest, 2) }
    for (i = 1; i <= 12; i++) if (names[i] == letter) semi = i - 1
    midi = 12 * (rest + 1) + semi + shift
    printf "%.3f", 440 * 2 ^ ((midi - 69) / 12)
  }'
}

# tone OUT SAMPLES HZ TIMBRE: one note. Timbres: lead, bass, pad, pluck, bell.
tone() {
  local out=$1 n=$2 f=$3 len
  len=$(awk -v n="$n" -v r="$RATE" 'BEGIN { printf "%.5f", n / r }')
  case $4 in
    lead) gen "$out" synth "${n}s" square "$f" synth "${n}s" sine fmod 5 0.4 lowpass 3000 fade h 0.005 "${n}s" 0.04 ;;
    bass) gen "$out" synth "${n}s" sawtooth "$f" lowpass 700 fade h 0.005 "${n}s" 0.03 ;;
    pad) gen "$out" synth "${n}s" triangle "$f" fade h 0.05 "${n}s" 0.1 ;;
    pluck) gen "$out" synth "${n}s" triangle "$f" fade l 0 "${n}s" "$len" ;;
    bell)
      gen "$WORK/bell_a.wav" synth "${n}s" sine "$f" fade l 0 "${n}s" "$len"
      gen "$WORK/bell_b.wav" synth "${n}s" sine "$(hz "$f" 2.76)" fade l 0 "${n}s" "$(awk -v l="$len" 'BEGIN { print l / 2 }')"
      gen "$WORK/bell_c.wav" synth "${n}s" sine "$(hz "$f" 5.4)" fade l 0 "${n}s" "$(awk -v l="$len" 'BEGIN { print l / 4 }')"
      mixto "$out" -v 0.6 "$WORK/bell_a.wav" -v 0.25 "$WORK/bell_b.wav" -v 0.12 "$WORK/bell_c.wav"
      ;;
  esac
}

# part OUT STEP_SAMPLES TIMBRE STEPS...: render a melodic line.
part() {
  local out=$1 step=$2 timbre=$3; shift 3
  local tokens=("$@") files=() i=0 count=${#tokens[@]}
  while [ "$i" -lt "$count" ]; do
    local token=${tokens[$i]} length=1
    while [ $((i + length)) -lt "$count" ] && [ "${tokens[$((i + length))]}" = "-" ]; do length=$((length + 1)); done
    local file="$WORK/part_$i.wav"
    if [ "$token" = "." ] || [ "$token" = "-" ]; then
      gen "$file" trim 0 "$((step * length))s"
    else
      tone "$file" "$((step * length))" "$(note_hz "$token")" "$timbre"
    fi
    files+=("$file")
    i=$((i + length))
  done
  catto "$out" "${files[@]}"
}

# drums OUT STEP_SAMPLES STEPS...: render a drum line.
drums() {
  local out=$1 step=$2; shift 2
  local len
  len=$(awk -v n="$step" -v r="$RATE" 'BEGIN { printf "%.5f", n / r }')
  gen "$WORK/drum_k.wav" synth "${step}s" sine 150/40 fade l 0 "${step}s" "$len"
  gen "$WORK/drum_s.wav" synth "${step}s" whitenoise lowpass 6000 highpass 400 fade l 0 "${step}s" "$len"
  gen "$WORK/drum_h.wav" synth "${step}s" whitenoise highpass 7000 fade l 0 "${step}s" 0.05
  gen "$WORK/drum_rest.wav" trim 0 "${step}s"
  local files=() token
  for token in "$@"; do files+=("$WORK/drum_${token/./rest}.wav"); done
  catto "$out" "${files[@]}"
}

# step_samples BPM: samples in one eighth note.
step_samples() { awk -v b="$1" -v r="$RATE" 'BEGIN { printf "%d", r * 30 / b + 0.5 }'; }

# repeat N WORDS...: the words N times over.
repeat() {
  local n=$1; shift
  local i
  for ((i = 0; i < n; i++)); do printf '%s ' "$@"; done
}

# finish_track NAME STEPS STEP_SAMPLES PART_FILE VOL...: mix the parts, add
# a little echo, fold the tail back onto the start and write the loop.
finish_track() {
  local name=$1 steps=$2 step=$3; shift 3
  local mix=()
  while [ $# -gt 0 ]; do mix+=(-v "$2" "$1"); shift 2; done
  "${SOX[@]}" -m "${mix[@]}" "${F32[@]}" "$WORK/track_mix.wav" pad 0 "$MUSIC_TAIL" echo 0.8 0.7 180 0.25
  loop_wrap "$WORK/track_mix.wav" "$WORK/track_loop.wav" "$((steps * step))"
  loop "$WORK/track_loop.wav" "Music/$name.ogg" "$MUSIC_DB"
}

# Bright and bouncy, C major, 128 BPM: C G Am F.
gen_track_1() {
  local step
  step=$(step_samples 128)
  # shellcheck disable=SC2046
  {
    part "$WORK/t1_lead.wav" "$step" lead $(repeat 2 \
      E5 - G5 E5 C5 - D5 E5  D5 - B4 G4 B4 - D5 - \
      C5 - E5 C5 A4 - C5 E5  F5 - E5 D5 C5 - . .)
    part "$WORK/t1_bass.wav" "$step" bass $(repeat 2 \
      C3 C3 G2 C3 C3 C3 G2 C3  G2 G2 D3 G2 G2 G2 D3 G2 \
      A2 A2 E3 A2 A2 A2 E3 A2  F2 F2 C3 F2 F2 F2 C3 F2)
    part "$WORK/t1_pad.wav" "$step" pad $(repeat 2 \
      E4 - - - - - - -  D4 - - - - - - - C4 - - - - - - -  C4 - - - - - - -)
    drums "$WORK/t1_drums.wav" "$step" $(repeat 16 k h s h)
  }
  finish_track track_1 64 "$step" "$WORK/t1_lead.wav" 0.35 "$WORK/t1_bass.wav" 0.45 \
    "$WORK/t1_pad.wav" 0.25 "$WORK/t1_drums.wav" 0.4
}

# Driving, A minor, 140 BPM: Am F C G with a running bass.
gen_track_2() {
  local step
  step=$(step_samples 140)
  # shellcheck disable=SC2046
  {
    part "$WORK/t2_lead.wav" "$step" lead $(repeat 2 \
      A4 - C5 - E5 - D5 C5  A4 - - - F4 - A4 - \
      G4 - C5 - E5 - G5 E5  D5 - - - B4 - . .)
    part "$WORK/t2_bass.wav" "$step" bass $(repeat 2 \
      A2 A2 A3 A2 A2 A2 A3 A2  F2 F2 F3 F2 F2 F2 F3 F2 \
      C3 C3 C4 C3 C3 C3 C4 C3  G2 G2 G3 G2 G2 G2 G3 G2)
    drums "$WORK/t2_drums.wav" "$step" $(repeat 8 k h k h s h k h)
  }
  finish_track track_2 64 "$step" "$WORK/t2_lead.wav" 0.35 "$WORK/t2_bass.wav" 0.5 \
    "$WORK/t2_drums.wav" 0.45
}

# Laid back and funky, D dorian, 100 BPM: syncopated bass and plucks.
gen_track_3() {
  local step
  step=$(step_samples 100)
  # shellcheck disable=SC2046
  {
    part "$WORK/t3_pluck.wav" "$step" pluck $(repeat 4 \
      . F4 . A4 . C5 A4 .  . G4 . B4 . D5 B4 .)
    part "$WORK/t3_bass.wav" "$step" bass $(repeat 4 \
      D2 - . D3 . C3 A2 -  G2 - . G3 . F3 D3 -)
    part "$WORK/t3_lead.wav" "$step" lead \
      . . . . . . . .  . . . . . . . . \
      A4 - C5 D5 - . C5 A4  G4 - - - . . . . \
      . . . . . . . .  . . . . . . . . \
      D5 - C5 A4 - . G4 A4  D4 - - - . . . .
    drums "$WORK/t3_drums.wav" "$step" $(repeat 4 k . h k s . h h  k h . k s . h .)
  }
  finish_track track_3 64 "$step" "$WORK/t3_pluck.wav" 0.35 "$WORK/t3_bass.wav" 0.5 \
    "$WORK/t3_lead.wav" 0.3 "$WORK/t3_drums.wav" 0.4
}

# Festive bells, G major, 120 BPM, with sleigh-bell hats.
gen_noel() {
  local step
  step=$(step_samples 120)
  # shellcheck disable=SC2046
  {
    part "$WORK/n_bells.wav" "$step" bell $(repeat 2 \
      B4 - B4 - D5 - B4 -  A4 - G4 - A4 - D4 - \
      G4 - B4 - D5 - G5 -  F#5 - E5 - D5 - - -)
    part "$WORK/n_bass.wav" "$step" pad $(repeat 2 \
      G3 - - - - - - -  D3 - - - - - - -  C3 - - - E3 - - -  D3 - - - - - - -)
    drums "$WORK/n_drums.wav" "$step" $(repeat 16 h h s h)
  }
  finish_track noel 64 "$step" "$WORK/n_bells.wav" 0.5 "$WORK/n_bass.wav" 0.35 "$WORK/n_drums.wav" 0.25
}

gen_music() {
  gen_track_1
  gen_track_2
  gen_track_3
  gen_noel
}
