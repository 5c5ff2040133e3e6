# Hazard sounds: saws, explosions, arrows, levers, bounce pads, steam,
# conveyors, boosters, chains, bricks and pistons.
# Sourced by scripts/gen-sounds.sh after vehicle.sh, whose ring, knock and
# burst voices it shares.

HAZARD_DB=-12
HAZARD_LOOP_DB=-16

# twang OUT LEN HZ: a plucked string (sox plucks only at 44.1 kHz and up).
twang() {
  "${SOX[@]}" -r 44100 -c 1 -n "${F32[@]}" "$1" synth "$2" pluck "$3" fade l 0 "$2" "$2" rate "$RATE"
}

gen_saw() {
  local total
  total=$(awk -v a="$LOOP_LEN" -v b="$LOOP_FADE" 'BEGIN { print a + b }')
  gen "$(tmp saw_a)" synth "$total" sawtooth 180 synth "$total" sine amod 30 25 highpass 300 lowpass 2500
  gen "$(tmp saw_b)" synth "$total" sine 1440 synth "$total" sine fmod 0.7 0.5
  mixto "$(tmp saw)" -v 0.7 "$(tmp saw_a)" -v 0.2 "$(tmp saw_b)"
  loop_crossfade "$(tmp saw)" "$(tmp saw_loop)" "$LOOP_LEN" "$LOOP_FADE"
  loop "$(tmp saw_loop)" Hazards/saw_idle.wav "$HAZARD_LOOP_DB"

  gen "$(tmp cut_a)" synth 0.4 sawtooth 220/150 overdrive 20 highpass 400
  gen "$(tmp cut_b)" synth 0.4 whitenoise bandpass 3000 1q synth 0.4 sine amod 45 80
  layer "$(tmp cut)" 0.7@0 "$(tmp cut_a)" 0.6@0 "$(tmp cut_b)"
  proc "$(tmp cut)" "$(tmp cut_f)" fade h 0.02 0.4 0.12
  oneshot "$(tmp cut_f)" Hazards/saw_cut.wav "$HAZARD_DB"
}

# blast OUT LEN BOOM_HZ CRACK_LEN REVERB: an explosion: a sharp crack, a low
# boom and a rumble that rolls on.
blast() {
  local out=$1 len=$2 boom=$3 crack_len=$4 room=$5
  burst "$(tmp bl_crack)" "$crack_len" 9000
  decay "$(tmp bl_boom)" "$len" sine "$boom/25"
  gen "$(tmp bl_rumble)" synth "$len" brownnoise lowpass 500 fade q 0.01 "$len" "$len"
  layer "$(tmp bl_mix)" 0.8@0 "$(tmp bl_crack)" 1@0 "$(tmp bl_boom)" 1@0 "$(tmp bl_rumble)"
  proc "$(tmp bl_mix)" "$(tmp bl_drive)" overdrive 6 reverb "$room" 50 80
  proc "$(tmp bl_drive)" "$out" trim 0 "$len"
}

gen_explosions() {
  blast "$(tmp x1)" 1.6 90 0.15 40
  oneshot "$(tmp x1)" Hazards/explosion_1.wav "$HAZARD_DB"
  blast "$(tmp x2)" 2.4 70 0.25 80
  oneshot "$(tmp x2)" Hazards/explosion_2.wav "$HAZARD_DB"
  blast "$(tmp x3)" 0.9 130 0.08 15
  oneshot "$(tmp x3)" Hazards/explosion_3.wav "$HAZARD_DB"

  gen "$(tmp fuse)" synth 0.7 whitenoise highpass 2500 synth 0.7 square amod 23 70 fade h 0.03 0.7 0.1
  oneshot "$(tmp fuse)" Hazards/fuse.wav "$HAZARD_DB"
}

gen_arrows() {
  twang "$(tmp a1a)" 0.45 110
  gen "$(tmp a1b)" synth 0.3 pinknoise bandpass 1200 2q fade h 0.05 0.3 0.2
  layer "$(tmp a1)" 1@0 "$(tmp a1a)" 0.4@0.05 "$(tmp a1b)"
  oneshot "$(tmp a1)" Hazards/arrow_shot_1.wav "$HAZARD_DB"

  twang "$(tmp a2a)" 0.3 165
  gen "$(tmp a2b)" synth 0.35 pinknoise sinc 800-3000 fade h 0.1 0.35 0.2
  layer "$(tmp a2)" 1@0 "$(tmp a2a)" 0.6@0.03 "$(tmp a2b)"
  oneshot "$(tmp a2)" Hazards/arrow_shot_2.wav "$HAZARD_DB"

  knock "$(tmp h1a)" 0.15 500 3
  decay "$(tmp h1b)" 0.25 sine 190/120
  layer "$(tmp h1)" 1@0 "$(tmp h1a)" 0.8@0 "$(tmp h1b)"
  oneshot "$(tmp h1)" Hazards/arrow_hit_1.wav "$HAZARD_DB"

  knock "$(tmp h2a)" 0.12 600 3
  # The shaft quivering: a buzz that wobbles and dies.
  gen "$(tmp h2b)" synth 0.5 triangle 140 synth 0.5 sine amod 28 100 fade l 0 0.5 0.5
  layer "$(tmp h2)" 1@0 "$(tmp h2a)" 0.5@0.03 "$(tmp h2b)"
  oneshot "$(tmp h2)" Hazards/arrow_hit_2.wav "$HAZARD_DB"
}

gen_mechanisms() {
  gen "$(tmp lv_a)" synth 0.6 sawtooth 38 synth 0.6 sine fmod 3 4 bandpass 1100 4q fade h 0.05 0.6 0.1
  decay "$(tmp lv_b)" 0.25 sine 140/60
  knock "$(tmp lv_c)" 0.1 350 3
  layer "$(tmp lv)" 0.8@0 "$(tmp lv_a)" 1@0.6 "$(tmp lv_b)" 0.8@0.6 "$(tmp lv_c)"
  oneshot "$(tmp lv)" Hazards/lever_swing.wav "$HAZARD_DB"

  gen "$(tmp bo1)" synth 0.6 sine 140:420 synth 0.6 sine fmod 14 30 fade l 0 0.6 0.6
  oneshot "$(tmp bo1)" Hazards/bouncy_1.wav "$HAZARD_DB"
  gen "$(tmp bo2)" synth 0.4 sine 260:700 synth 0.4 sine fmod 20 40 fade l 0 0.4 0.4
  oneshot "$(tmp bo2)" Hazards/bouncy_2.wav "$HAZARD_DB"

  gen "$(tmp steam)" synth 1.0 whitenoise highpass 1800 lowpass 9000 fade h 0.08 1.0 0.5
  oneshot "$(tmp steam)" Hazards/steam.wav "$HAZARD_DB"

  # Conveyor: a rumble with one roller clack every quarter second; the loop
  # holds a whole number of clacks, and the last one's ring wraps round.
  local len=1.5 args=() at
  gen "$(tmp cv_rumble)" synth 1.75 brownnoise lowpass 250 synth 1.75 sine amod 4 20
  loop_crossfade "$(tmp cv_rumble)" "$(tmp cv_bed)" "$len" 0.25
  knock "$(tmp cv_clack)" 0.06 900 4
  args=(1@0 "$(tmp cv_bed)")
  for at in 0 0.25 0.5 0.75 1 1.25; do args+=(0.5@"$at" "$(tmp cv_clack)"); done
  layer "$(tmp cv_mix)" "${args[@]}"
  loop_wrap "$(tmp cv_mix)" "$(tmp cv_loop)" "$(samples "$len")"
  loop "$(tmp cv_loop)" Hazards/conveyor.wav "$HAZARD_LOOP_DB"

  gen "$(tmp sb_a)" synth 0.8 pinknoise sinc 300-4000 synth 0.8 sine amod 0.6 100 fade h 0.1 0.8 0.3
  gen "$(tmp sb_b)" synth 0.8 sine 200/1200 fade h 0.05 0.8 0.3
  layer "$(tmp sb)" 1@0 "$(tmp sb_a)" 0.4@0 "$(tmp sb_b)"
  oneshot "$(tmp sb)" Hazards/speed_boost.wav "$HAZARD_DB"

  local i=0 clinks=()
  for at in 0 0.07 0.12 0.2 0.31 0.37 0.5; do
    ring "$(tmp ch_$i)" 0.12 "$(hz 2300 "1.$i")" 1 2.4
    clinks+=("$(awk -v i="$i" 'BEGIN { printf "%.2f", 1 - i * 0.1 }')@$at" "$(tmp ch_$i)")
    i=$((i + 1))
  done
  layer "$(tmp chain)" "${clinks[@]}"
  oneshot "$(tmp chain)" Hazards/chain.wav "$HAZARD_DB"

  gen "$(tmp ps_a)" synth 0.5 whitenoise highpass 2000 fade h 0.02 0.5 0.2
  decay "$(tmp ps_b)" 0.3 sine 110/45
  knock "$(tmp ps_c)" 0.08 400 2
  layer "$(tmp piston)" 0.6@0 "$(tmp ps_a)" 1@0.35 "$(tmp ps_b)" 0.8@0.35 "$(tmp ps_c)"
  oneshot "$(tmp piston)" Hazards/piston.wav "$HAZARD_DB"
}

# bricks OUT COUNT SPACING RUMBLE_S: bricks knocking down one after another.
bricks() {
  local out=$1 count=$2 spacing=$3 rumble=$4
  local args=() i at centre
  gen "$(tmp br_rumble)" synth "$rumble" brownnoise lowpass 300 fade l 0 "$rumble" "$rumble"
  args=(0.8@0 "$(tmp br_rumble)")
  for ((i = 0; i < count; i++)); do
    centre=$((350 + (i * 137) % 400))
    knock "$(tmp br_$i)" 0.09 "$centre" 3
    at=$(awk -v i="$i" -v s="$spacing" 'BEGIN { printf "%.3f", i * s * (1 + (i % 3) * 0.2) }')
    args+=("$(awk -v i="$i" -v n="$count" 'BEGIN { printf "%.2f", 1 - 0.5 * i / n }')@$at" "$(tmp br_$i)")
  done
  layer "$out" "${args[@]}"
}

gen_bricks() {
  bricks "$(tmp br1)" 8 0.07 0.6
  oneshot "$(tmp br1)" Hazards/brick_1.wav "$HAZARD_DB"
  bricks "$(tmp br2)" 3 0.11 0.3
  oneshot "$(tmp br2)" Hazards/brick_2.wav "$HAZARD_DB"
  bricks "$(tmp br3)" 14 0.05 1.0
  oneshot "$(tmp br3)" Hazards/brick_3.wav "$HAZARD_DB"
}

gen_hazards() {
  gen_saw
  gen_explosions
  gen_arrows
  gen_mechanisms
  gen_bricks
}
