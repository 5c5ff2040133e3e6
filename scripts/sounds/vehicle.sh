# Vehicle sounds: looping engines, crashes by material, tyre squeals.
# Sourced by scripts/gen-sounds.sh; uses the helpers of lib.sh.

ENGINE_DB=-15
CRASH_DB=-12
LOOP_LEN=1.5
LOOP_FADE=0.25

# engine NAME WAVE HZ FIRING_HZ LOWPASS NOISE_VOL: a looping engine note: a
# waveform at the engine's pitch, pulsed at its firing rate, with some
# mechanical noise, crossfaded into a seamless loop.
engine() {
  local name=$1 wave=$2 f=$3 firing=$4 lp=$5 noise=$6
  local total
  total=$(awk -v a="$LOOP_LEN" -v b="$LOOP_FADE" 'BEGIN { print a + b }')
  gen "$(tmp eng_tone)" synth "$total" "$wave" "$f" synth "$total" sine amod "$firing" 60 lowpass "$lp"
  gen "$(tmp eng_harm)" synth "$total" sine "$(hz "$f" 2)" synth "$total" sine amod "$firing" 80
  gen "$(tmp eng_noise)" synth "$total" brownnoise lowpass "$lp"
  mixto "$(tmp eng_mix)" -v 0.7 "$(tmp eng_tone)" -v 0.3 "$(tmp eng_harm)" -v "$noise" "$(tmp eng_noise)"
  loop_crossfade "$(tmp eng_mix)" "$(tmp eng_loop)" "$LOOP_LEN" "$LOOP_FADE"
  loop "$(tmp eng_loop)" "Vehicle/$name.wav" "$ENGINE_DB"
}

gen_engines() {
  engine engine_small square 95 24 1400 0.2
  engine engine_moto sawtooth 70 35 1800 0.25
  engine engine_car sawtooth 55 28 1000 0.3
  engine engine_truck square 38 14 700 0.45

  local total
  total=$(awk -v a="$LOOP_LEN" -v b="$LOOP_FADE" 'BEGIN { print a + b }')
  gen "$(tmp rocket_a)" synth "$total" brownnoise lowpass 900
  gen "$(tmp rocket_b)" synth "$total" pinknoise highpass 1500 synth "$total" sine amod 11 30
  mixto "$(tmp rocket)" -v 0.9 "$(tmp rocket_a)" -v 0.35 "$(tmp rocket_b)"
  loop_crossfade "$(tmp rocket)" "$(tmp rocket_loop)" "$LOOP_LEN" "$LOOP_FADE"
  loop "$(tmp rocket_loop)" Vehicle/engine_rocket.wav "$ENGINE_DB"

  gen "$(tmp ev_a)" synth "$total" sine 880 synth "$total" sine fmod 6 2
  gen "$(tmp ev_b)" synth "$total" sine 1760
  gen "$(tmp ev_c)" synth "$total" pinknoise lowpass 500
  mixto "$(tmp ev)" -v 0.6 "$(tmp ev_a)" -v 0.2 "$(tmp ev_b)" -v 0.25 "$(tmp ev_c)"
  loop_crossfade "$(tmp ev)" "$(tmp ev_loop)" "$LOOP_LEN" "$LOOP_FADE"
  loop "$(tmp ev_loop)" Vehicle/engine_electric.wav "$ENGINE_DB"
}

# ring OUT LEN BASE_HZ RATIOS...: a struck metal plate, inharmonic partials
# dying away together.
ring() {
  local out=$1 len=$2 base=$3; shift 3
  local args=() k
  for k in "$@"; do
    decay "$(tmp ring_$k)" "$len" sine "$(hz "$base" "$k")"
    args+=(0.3@0 "$(tmp ring_$k)")
  done
  layer "$out" "${args[@]}"
}

# knock OUT LEN CENTRE_HZ Q: a hollow knock, a band of noise dying fast.
knock() {
  gen "$1" synth "$2" whitenoise bandpass "$3" "$4"q fade l 0 "$2" "$2"
}

# burst OUT LEN LOWPASS: the crunch at the start of a crash.
burst() {
  gen "$1" synth "$2" whitenoise lowpass "$3" fade l 0 "$2" "$2"
}

# rattle OUT GEN_FN ARGS...: a few small bits falling after a crash, from a
# fixed list of offsets and levels.
rattle() {
  local out=$1 fn=$2; shift 2
  local args=() i=0 at
  for at in 0.12 0.21 0.27 0.38 0.46 0.61; do
    "$fn" "$(tmp rattle_$i)" "$@"
    args+=("$(awk -v i="$i" 'BEGIN { printf "%.2f", 0.5 - i * 0.06 }')@$at" "$(tmp rattle_$i)")
    i=$((i + 1))
  done
  layer "$out" "${args[@]}"
}

gen_crashes() {
  burst "$(tmp m1a)" 0.25 5000
  ring "$(tmp m1b)" 1.0 610 1 2.31 3.89 5.2
  layer "$(tmp m1)" 1@0 "$(tmp m1a)" 0.8@0 "$(tmp m1b)"
  oneshot "$(tmp m1)" Vehicle/crash_metal_1.wav "$CRASH_DB"

  burst "$(tmp m2a)" 0.4 3000
  proc "$(tmp m2a)" "$(tmp m2b)" overdrive 15 tremolo 40 60
  rattle "$(tmp m2c)" ring 0.15 1900 1 2.7
  layer "$(tmp m2)" 1@0 "$(tmp m2b)" 1@0 "$(tmp m2c)"
  oneshot "$(tmp m2)" Vehicle/crash_metal_2.wav "$CRASH_DB"

  burst "$(tmp m3a)" 0.12 6000
  ring "$(tmp m3b)" 0.35 820 1 2.76
  layer "$(tmp m3)" 1@0 "$(tmp m3a)" 0.7@0 "$(tmp m3b)"
  oneshot "$(tmp m3)" Vehicle/crash_metal_3.wav "$CRASH_DB"

  burst "$(tmp m4a)" 0.5 2500
  ring "$(tmp m4b)" 1.4 330 1 1.93 3.17 4.6 6.3
  decay "$(tmp m4c)" 0.5 sine 90/40
  layer "$(tmp m4)" 1@0 "$(tmp m4a)" 0.9@0 "$(tmp m4b)" 0.8@0 "$(tmp m4c)"
  oneshot "$(tmp m4)" Vehicle/crash_metal_4.wav "$CRASH_DB"

  knock "$(tmp w1a)" 0.25 450 2
  proc "$(tmp w1a)" "$(tmp w1b)" overdrive 10
  rattle "$(tmp w1c)" knock 0.08 700 4
  layer "$(tmp w1)" 1@0 "$(tmp w1b)" 0.8@0 "$(tmp w1c)"
  oneshot "$(tmp w1)" Vehicle/crash_wood_1.wav "$CRASH_DB"

  knock "$(tmp w2a)" 0.12 380 5
  knock "$(tmp w2b)" 0.1 520 5
  knock "$(tmp w2c)" 0.3 300 1.5
  layer "$(tmp w2)" 1@0 "$(tmp w2a)" 0.8@0.11 "$(tmp w2b)" 0.9@0.25 "$(tmp w2c)"
  oneshot "$(tmp w2)" Vehicle/crash_wood_2.wav "$CRASH_DB"

  gen "$(tmp w3a)" synth 0.04 whitenoise bandpass 1800 1q fade l 0 0.04 0.04 overdrive 10
  knock "$(tmp w3b)" 0.1 600 5
  knock "$(tmp w3c)" 0.08 800 5
  knock "$(tmp w3d)" 0.1 650 5
  layer "$(tmp w3)" 1@0 "$(tmp w3a)" 0.7@0.05 "$(tmp w3b)" 0.5@0.2 "$(tmp w3c)" 0.3@0.31 "$(tmp w3d)"
  oneshot "$(tmp w3)" Vehicle/crash_wood_3.wav "$CRASH_DB"

  knock "$(tmp p1a)" 0.15 2200 2
  decay "$(tmp p1b)" 0.35 sine 700
  layer "$(tmp p1)" 1@0 "$(tmp p1a)" 0.5@0 "$(tmp p1b)"
  oneshot "$(tmp p1)" Vehicle/crash_plastic_1.wav "$CRASH_DB"

  rattle "$(tmp p2a)" knock 0.07 1400 6
  decay "$(tmp p2b)" 0.15 sine 520
  layer "$(tmp p2)" 1@0 "$(tmp p2b)" 1@0 "$(tmp p2a)"
  oneshot "$(tmp p2)" Vehicle/crash_plastic_2.wav "$CRASH_DB"

  gen "$(tmp p3a)" synth 0.05 whitenoise bandpass 3000 1.5q fade l 0 0.05 0.05
  decay "$(tmp p3b)" 0.12 sine 950
  layer "$(tmp p3)" 1@0 "$(tmp p3a)" 0.6@0.01 "$(tmp p3b)"
  proc "$(tmp p3)" "$(tmp p3p)" pad 0 0.1
  oneshot "$(tmp p3p)" Vehicle/crash_plastic_3.wav "$CRASH_DB"
}

# squeal OUT LEN HZ: a tyre squeal, a wavering high tone over hiss.
squeal() {
  local out=$1 len=$2 f=$3
  gen "$(tmp sq_a)" synth "$len" sine "$f" synth "$len" sine fmod 9 3 fade h 0.05 "$len" 0.25
  gen "$(tmp sq_b)" synth "$len" whitenoise bandpass "$(hz "$f" 1.5)" 3q fade h 0.05 "$len" 0.25
  layer "$out" 0.7@0 "$(tmp sq_a)" 0.5@0 "$(tmp sq_b)"
}

gen_squeals() {
  squeal "$(tmp sq1)" 1.0 1450
  oneshot "$(tmp sq1)" Vehicle/wheel_squeal_1.wav "$CRASH_DB"
  squeal "$(tmp sq2)" 0.55 2100
  oneshot "$(tmp sq2)" Vehicle/wheel_squeal_2.wav "$CRASH_DB"
}

gen_vehicle() {
  gen_engines
  gen_crashes
  gen_squeals
}
