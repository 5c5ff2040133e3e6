# Interface sounds: clicks, coins, counting ticks, countdown, reward, unlock
# and refusal. Sourced by scripts/gen-sounds.sh; uses the helpers of lib.sh.

UI_DB=-14

# chime OUT LEN HZ: a bright struck tone, fundamental with a soft octave.
chime() {
  local out=$1 len=$2 f=$3
  decay "$(tmp chime_a)" "$len" sine "$f"
  decay "$(tmp chime_b)" "$len" sine "$(hz "$f" 2)"
  decay "$(tmp chime_c)" "$len" square "$f"
  layer "$out" 0.6@0 "$(tmp chime_a)" 0.25@0 "$(tmp chime_b)" 0.12@0 "$(tmp chime_c)"
}

gen_ui() {
  decay "$(tmp click_a)" 0.04 sine 2200
  gen "$(tmp click_b)" synth 0.01 whitenoise highpass 3000 fade l 0 0.01 0.01
  layer "$(tmp click)" 1@0 "$(tmp click_a)" 0.5@0 "$(tmp click_b)"
  oneshot "$(tmp click)" UI/click.wav "$UI_DB"

  chime "$(tmp c1a)" 0.12 988
  chime "$(tmp c1b)" 0.4 1319
  layer "$(tmp coin1)" 1@0 "$(tmp c1a)" 1@0.07 "$(tmp c1b)"
  oneshot "$(tmp coin1)" UI/coin_1.wav "$UI_DB"

  chime "$(tmp c2a)" 0.1 1319
  chime "$(tmp c2b)" 0.35 1760
  layer "$(tmp coin2)" 1@0 "$(tmp c2a)" 1@0.06 "$(tmp c2b)"
  oneshot "$(tmp coin2)" UI/coin_2.wav "$UI_DB"

  chime "$(tmp count)" 0.05 1568
  oneshot "$(tmp count)" UI/coin_count.wav "$UI_DB"

  gen "$(tmp tick)" synth 0.15 sine 880 fade h 0.005 0.15 0.04
  oneshot "$(tmp tick)" UI/countdown_tick.wav "$UI_DB"
  gen "$(tmp end_a)" synth 0.6 sine 1760 fade h 0.005 0.6 0.3
  gen "$(tmp end_b)" synth 0.6 sine 880 fade h 0.005 0.6 0.3
  layer "$(tmp end)" 0.7@0 "$(tmp end_a)" 0.4@0 "$(tmp end_b)"
  oneshot "$(tmp end)" UI/countdown_end.wav "$UI_DB"

  # Reward: C E G, then a held high C over a G chord.
  local args=() i=0 f
  for f in 523.25 659.25 783.99; do
    chime "$(tmp rw_$i)" 0.3 "$f"
    args+=(1@"$(awk -v i="$i" 'BEGIN { print i * 0.11 }')" "$(tmp rw_$i)")
    i=$((i + 1))
  done
  chime "$(tmp rw_top)" 0.9 1046.5
  chime "$(tmp rw_g)" 0.9 783.99
  args+=(1@0.33 "$(tmp rw_top)" 0.5@0.33 "$(tmp rw_g)")
  layer "$(tmp reward)" "${args[@]}"
  oneshot "$(tmp reward)" UI/reward.wav "$UI_DB"

  args=()
  i=0
  for f in 784 988 1175 1568 1976 2349; do
    chime "$(tmp ul_$i)" 0.35 "$f"
    args+=(0.8@"$(awk -v i="$i" 'BEGIN { print i * 0.06 }')" "$(tmp ul_$i)")
    i=$((i + 1))
  done
  gen "$(tmp ul_shine)" synth 0.7 whitenoise highpass 6000 synth 0.7 sine amod 18 100 fade h 0.1 0.7 0.4
  args+=(0.15@0 "$(tmp ul_shine)")
  layer "$(tmp unlock)" "${args[@]}"
  oneshot "$(tmp unlock)" UI/unlock.wav "$UI_DB"

  gen "$(tmp error)" synth 0.3 square 150 synth 0.3 sine amod 20 40 lowpass 1500 fade h 0.01 0.3 0.05
  oneshot "$(tmp error)" UI/error.wav "$UI_DB"
}
