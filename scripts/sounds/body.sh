# Body sounds: hits, bone breaks, pain cries, screams, impacts and tears.
# Sourced by scripts/gen-sounds.sh; uses the helpers of lib.sh.

BODY_DB=-12
CRY_DB=-13

# thud OUT LEN F_START F_END NOISE_LP: a low body thump, a falling sine with
# a short muffled noise burst on top.
thud() {
  local out=$1 len=$2 f0=$3 f1=$4 lp=$5
  decay "$(tmp thud_tone)" "$len" sine "$f0/$f1"
  gen "$(tmp thud_noise)" synth 0.09 brownnoise lowpass "$lp" fade l 0 0.09 0.09
  layer "$out" 0.9@0 "$(tmp thud_tone)" 0.7@0 "$(tmp thud_noise)"
}

# slap OUT LEN HP: a bright skin slap, high-passed noise dying fast.
slap() {
  gen "$1" synth "$2" whitenoise highpass "$3" lowpass 6000 fade l 0 "$2" "$2"
}

# crack OUT LEN HP: one sharp snap.
crack() {
  gen "$1" synth "$2" whitenoise highpass "$3" fade l 0 "$2" "$2" overdrive 8
}

gen_body_hits() {
  thud "$(tmp h1)" 0.32 120 45 700
  oneshot "$(tmp h1)" Body/body_hit_1.wav "$BODY_DB"

  thud "$(tmp h2a)" 0.28 140 60 1200
  slap "$(tmp h2b)" 0.05 1800
  layer "$(tmp h2)" 1@0 "$(tmp h2a)" 0.6@0 "$(tmp h2b)"
  oneshot "$(tmp h2)" Body/body_hit_2.wav "$BODY_DB"

  thud "$(tmp h3)" 0.2 95 50 500
  oneshot "$(tmp h3)" Body/body_hit_3.wav "$BODY_DB"

  thud "$(tmp h4a)" 0.22 130 55 900
  thud "$(tmp h4b)" 0.18 110 50 700
  layer "$(tmp h4)" 1@0 "$(tmp h4a)" 0.6@0.16 "$(tmp h4b)"
  oneshot "$(tmp h4)" Body/body_hit_4.wav "$BODY_DB"

  thud "$(tmp h5a)" 0.14 240 110 2500
  crack "$(tmp h5b)" 0.02 1200
  layer "$(tmp h5)" 1@0 "$(tmp h5a)" 0.3@0 "$(tmp h5b)"
  oneshot "$(tmp h5)" Body/body_hit_5.wav "$BODY_DB"

  thud "$(tmp h6a)" 0.45 80 35 400
  slap "$(tmp h6b)" 0.08 900
  layer "$(tmp h6)" 1@0 "$(tmp h6a)" 0.5@0.01 "$(tmp h6b)"
  oneshot "$(tmp h6)" Body/body_hit_6.wav "$BODY_DB"
}

gen_bone_breaks() {
  crack "$(tmp b1a)" 0.03 1500
  decay "$(tmp b1b)" 0.06 sine 900/300
  layer "$(tmp b1)" 1@0 "$(tmp b1a)" 0.4@0 "$(tmp b1b)"
  oneshot "$(tmp b1)" Body/bone_break_1.wav "$BODY_DB"

  # A crackle: several small cracks of falling loudness.
  local args=() i=0 offset vol hp
  for offset in 0 0.018 0.041 0.057 0.083 0.11 0.14; do
    hp=$((1800 + i * 300))
    crack "$(tmp b2_$i)" 0.015 "$hp"
    vol=$(awk -v i="$i" 'BEGIN { printf "%.2f", 1 - i * 0.11 }')
    args+=("$vol@$offset" "$(tmp b2_$i)")
    i=$((i + 1))
  done
  layer "$(tmp b2)" "${args[@]}"
  oneshot "$(tmp b2)" Body/bone_break_2.wav "$BODY_DB"

  crack "$(tmp b3a)" 0.025 1300
  decay "$(tmp b3b)" 0.12 sine 180/70
  layer "$(tmp b3)" 1@0 "$(tmp b3a)" 0.8@0.005 "$(tmp b3b)"
  oneshot "$(tmp b3)" Body/bone_break_3.wav "$BODY_DB"

  crack "$(tmp b4a)" 0.02 1600
  crack "$(tmp b4b)" 0.025 1100
  layer "$(tmp b4)" 1@0 "$(tmp b4a)" 0.85@0.07 "$(tmp b4b)"
  oneshot "$(tmp b4)" Body/bone_break_4.wav "$BODY_DB"

  gen "$(tmp b5a)" synth 0.18 whitenoise bandpass 2500 1.5q tremolo 90 90 fade l 0 0.18 0.18 overdrive 10
  crack "$(tmp b5b)" 0.03 1400
  layer "$(tmp b5)" 0.8@0 "$(tmp b5a)" 1@0 "$(tmp b5b)"
  oneshot "$(tmp b5)" Body/bone_break_5.wav "$BODY_DB"
}

# voice OUT VOICE PITCH SPEED TEXT: espeak-ng says a sound (no words, only
# vowels and breath), cut to its voiced part.
voice() {
  local out=$1
  espeak-ng -v "$2" -p "$3" -s "$4" -w "$WORK/voice_raw.wav" "$5"
  tidy "$WORK/voice_raw.wav" "$out" -45
}

gen_cries() {
  voice "$(tmp o1a)" en+f3 95 170 "[[aU:]]"
  proc "$(tmp o1a)" "$(tmp o1)" pitch 300 bend 0.05,200,0.15
  oneshot "$(tmp o1)" Body/ouch_1.wav "$CRY_DB"

  voice "$(tmp o2a)" en+m3 70 160 "[[aUtS]]"
  proc "$(tmp o2a)" "$(tmp o2)" bend 0,150,0.1 0.1,-250,0.2
  oneshot "$(tmp o2)" Body/ouch_2.wav "$CRY_DB"

  voice "$(tmp o3a)" en+m1 40 190 "[[Uf]]"
  proc "$(tmp o3a)" "$(tmp o3)" bend 0,-150,0.15 overdrive 4
  oneshot "$(tmp o3)" Body/ouch_3.wav "$CRY_DB"

  voice "$(tmp o4a)" en+m7 30 110 "[[A::r]]"
  proc "$(tmp o4a)" "$(tmp o4)" overdrive 12 bend 0.1,-200,0.3
  oneshot "$(tmp o4)" Body/ouch_4.wav "$CRY_DB"

  voice "$(tmp o5a)" en+f4 99 200 "[[aUtS]]"
  proc "$(tmp o5a)" "$(tmp o5)" pitch 900 tempo 1.3
  oneshot "$(tmp o5)" Body/ouch_5.wav "$CRY_DB"

  voice "$(tmp o6a)" en+m3 20 90 "[[aU::]]"
  proc "$(tmp o6a)" "$(tmp o6)" pitch -400 tremolo 7 40
  oneshot "$(tmp o6)" Body/ouch_6.wav "$CRY_DB"
}

# scream OUT VOICE PITCH LEN BEND_CENTS WOBBLE_HZ WOBBLE_DEPTH: a long vowel
# stretched to LEN seconds, its pitch bent down over the length.
scream() {
  local out=$1 len=$4 cents=$5
  voice "$(tmp scream_v)" "$2" "$3" 80 "[[A::::::::]]"
  local have factor
  have=$(soxi -D "$(tmp scream_v)")
  factor=$(awk -v h="$have" -v l="$len" 'BEGIN { printf "%.4f", h / l }')
  proc "$(tmp scream_v)" "$(tmp scream_s)" tempo -s "$factor" pitch 500 \
    bend "0.25,$cents,$(awk -v l="$len" 'BEGIN { printf "%.3f", l - 0.5 }')" \
    tremolo "$6" "$7" overdrive 6 fade t 0.05 -0 0.4
  proc "$(tmp scream_s)" "$out" trim 0 "$len"
}

gen_screams() {
  scream "$(tmp s1)" en+m3 80 2.0 -900 5 20
  oneshot "$(tmp s1)" Body/scream_1.wav "$CRY_DB"
  scream "$(tmp s2)" en+f3 99 1.8 -400 9 45
  oneshot "$(tmp s2)" Body/scream_2.wav "$CRY_DB"
  scream "$(tmp s3)" en+m7 70 2.3 -1200 4 15
  proc "$(tmp s3)" "$(tmp s3f)" fade t 0 -0 1.2
  oneshot "$(tmp s3f)" Body/scream_3.wav "$CRY_DB"
}

gen_impacts() {
  thud "$(tmp i1a)" 0.6 70 30 500
  gen "$(tmp i1b)" synth 0.5 brownnoise lowpass 300 fade l 0 0.5 0.5
  layer "$(tmp i1)" 1@0 "$(tmp i1a)" 0.8@0 "$(tmp i1b)"
  oneshot "$(tmp i1)" Body/impact_1.wav "$BODY_DB"

  gen "$(tmp i2a)" synth 0.35 whitenoise bandpass 700 3q fade l 0 0.35 0.35
  decay "$(tmp i2b)" 0.3 sine 320/260
  decay "$(tmp i2c)" 0.25 sine 510/470
  layer "$(tmp i2)" 1@0 "$(tmp i2a)" 0.6@0 "$(tmp i2b)" 0.4@0 "$(tmp i2c)"
  oneshot "$(tmp i2)" Body/impact_2.wav "$BODY_DB"

  thud "$(tmp i3a)" 0.8 60 25 350
  proc "$(tmp i3a)" "$(tmp i3)" reverb 40 50 60
  oneshot "$(tmp i3)" Body/impact_3.wav "$BODY_DB"

  thud "$(tmp i4a)" 0.2 160 80 2000
  local args=() k f
  for k in 1 2.76 5.4 8.93; do
    f=$(hz 430 "$k")
    decay "$(tmp i4_$k)" 0.7 sine "$f"
    args+=(0.25@0 "$(tmp i4_$k)")
  done
  layer "$(tmp i4)" 1@0 "$(tmp i4a)" "${args[@]}"
  oneshot "$(tmp i4)" Body/impact_4.wav "$BODY_DB"
}

# rip OUT LEN F_FROM F_TO FLUTTER_HZ: noise torn at a flutter rate, its
# band sliding as the tear runs.
rip() {
  local out=$1 len=$2
  gen "$(tmp rip_n)" synth "$len" pinknoise synth "$len" sine amod "$5" 100 \
    sinc "$3"-"$4" fade h 0.02 "$len" 0.1
  decay "$(tmp rip_sq)" "$len" sine "$4/$3"
  layer "$out" 1@0 "$(tmp rip_n)" 0.25@0 "$(tmp rip_sq)"
}

gen_tears() {
  rip "$(tmp t1)" 0.55 600 2400 45
  oneshot "$(tmp t1)" Body/tear_1.wav "$BODY_DB"
  rip "$(tmp t2a)" 0.3 400 1600 70
  thud "$(tmp t2b)" 0.15 200 90 900
  layer "$(tmp t2)" 1@0 "$(tmp t2a)" 0.5@0.2 "$(tmp t2b)"
  oneshot "$(tmp t2)" Body/tear_2.wav "$BODY_DB"
  rip "$(tmp t3a)" 0.7 300 3000 30
  decay "$(tmp t3b)" 0.08 sine 700/200
  layer "$(tmp t3)" 1@0 "$(tmp t3a)" 0.9@0.68 "$(tmp t3b)"
  oneshot "$(tmp t3)" Body/tear_3.wav "$BODY_DB"
}

gen_body() {
  gen_body_hits
  gen_bone_breaks
  gen_cries
  gen_screams
  gen_impacts
  gen_tears
}
