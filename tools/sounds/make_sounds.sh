#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the 176 WAV files of the game's Sounds folder: the 31 letter names, the 139
# syllables and the six feedback sounds. The two animations of the same folder come from
# tools/animations/make_animations.py.
#
# Usage: tools/sounds/make_sounds.sh [OUTDIR]     (default: assets/Sounds of this repository)
# Needs espeak-ng and sox (Debian packages espeak-ng, sox). The output is the same, byte
# for byte, on every run: speech synthesis has no randomness, and every sox call runs in
# repeatable mode (-R, fixed noise seed) without dither (-D).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-$root/assets/Sounds}
mkdir -p "$out"

# KEEP_WORK=1 keeps the scratch folder (its path is in /tmp) for a look at the layers.
work=$(mktemp -d)
trap '[ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT

export LC_ALL=C
SOX="sox -R -D -V2"

# ---------------------------------------------------------------------------------------
# Speech: espeak-ng's Hebrew voice, read from phonemes so that every sound is exactly the
# Israeli one (Hebrew text would read kamatz as "o"), in our own voice variant.
# espeak-ng finds voice variants only inside its data folder, so we lay a private copy of
# that folder made of links, with teacher.voice added.
# ---------------------------------------------------------------------------------------
sysdata=$(espeak-ng --version | sed -n 's/.*Data at: *//p')
[ -d "$sysdata" ] || { echo "espeak-ng data folder not found" >&2; exit 1; }
data=$work/espeak/espeak-ng-data
mkdir -p "$data/voices/!v"
for f in "$sysdata"/*; do
    [ "$(basename "$f")" = voices ] || ln -s "$f" "$data/"
done
for f in "$sysdata"/voices/*; do
    [ "$(basename "$f")" = '!v' ] || ln -s "$f" "$data/voices/"
done
cp "$here/teacher.voice" "$data/voices/!v/teacher"

VOICE=he+teacher
SPEED=110            # words per minute: a little slower than espeak-ng's 175
SPEECH_RMS=-14       # loudest 50 ms of every recording, dBFS
PEAK_LIMIT=-1.5      # no sample above this, dBFS

# level FILE FIELD: one number of `sox stats` (50 ms windows), e.g. "RMS Pk dB".
level() {
    $SOX "$1" -n stats -w 0.05 2>&1 | awk -v f="$2" 'index($0, f) == 1 { print $NF }'
}

# normalise IN OUT TARGET: gain so that the loudest 50 ms window has TARGET dBFS RMS,
# lowered if needed so that no peak passes PEAK_LIMIT; writes 16-bit mono 22050 Hz.
normalise() {
    local rms pk gain
    rms=$(level "$1" "RMS Pk dB")
    pk=$(level "$1" "Pk lev dB")
    gain=$(awk -v t="$3" -v r="$rms" -v p="$pk" -v l="$PEAK_LIMIT" \
        'BEGIN { g = t - r; if (p + g > l) g = l - p; printf "%.2f", g }')
    $SOX "$1" -r 22050 -c 1 -b 16 -e signed-integer "$2" gain "$gain"
}

# say PHONEMES FILE: one recording, trimmed to the speech with 10 ms of quiet either side.
# The gentle compander lifts the soft consonants (the chet of "Chah", the f, the h) so
# that a child hears them clearly beside the vowel.
say() {
    local raw=$work/raw.wav shaped=$work/shaped.wav trimmed=$work/trimmed.wav
    espeak-ng --path="$work/espeak" -v "$VOICE" -s "$SPEED" -z -w "$raw" "[[$1]]"
    local ph
    # espeak-ng skips phoneme names it does not know: make sure every one was taken
    # (stress marks may move, so they are left out of the comparison).
    ph=$(espeak-ng --path="$work/espeak" -v "$VOICE" -q -x "[[$1]]" | tr -d " '\n")
    [ "$ph" = "$(printf '%s' "$1" | tr -d " '")" ] || {
        echo "espeak-ng changed the phonemes of $2: asked [$1], got [$ph]" >&2; exit 1; }
    $SOX "$raw" -r 22050 -c 1 "$trimmed" \
        silence 1 0.003 -50d reverse silence 1 0.003 -50d reverse \
        compand 0.003,0.05 6:-80,-80,-50,-38,-30,-25,-10,-12,0,-8 0 -90 0.003
    $SOX "$trimmed" "$shaped" fade q 0.003 -0 0.02 pad 0.01 0.01
    normalise "$shaped" "$out/$2" "$SPEECH_RMS"
}

# The letter names, as a teacher says them in Israeli Hebrew (file name, phonemes).
letters=(
    "Aleph.wav        'alef"
    "bet.wav          b'et"
    "vet.wav          v'et"
    "gimel.wav        g'imel"
    "dalet.wav        d'alet"
    "hey.wav          h'ej"
    "vav.wav          v'av"
    "zayin.wav        z'ajin"
    "chet.wav         X'et"
    "tet.wav          t'et"
    "yod.wav          j'ud"
    "kaf.wav          k'af"
    "chaf.wav         X'af"
    "chafsofie.wav    X'af so'fit"
    "lamed.wav        l'amed"
    "mem.wav          m'em"
    "memsofie.wav     m'em so'fit"
    "nun.wav          n'un"
    "nunsofie.wav     n'un so'fit"
    "samech.wav       s'ameX"
    "ayin.wav         'ajin"
    "pey.wav          p'ej"
    "fey.wav          f'ej"
    "feysofie.wav     f'ej so'fit"
    "tzadee.wav       ts'adi"
    "tzadeesofie.wav  ts'adi so'fit"
    "koof.wav         k'uf"
    "resh.wav         Q\"'eS"
    "shin.wav         S'in"
    "sin.wav          s'in"
    "tav.wav          t'av"
)
for entry in "${letters[@]}"; do
    read -r file phonemes <<<"$entry"
    say "$phonemes" "$file"
done

# The syllables: each consonant sound with each vowel sound. "Ch" is the guttural of chet
# and chaf, "R" the Israeli uvular resh, "ay" the ei of tsere, "uh" the short schwa of a
# sounded sheva.
consonants=(B:b Ch:X D:d F:f G:g H:h K:k L:l M:m N:n P:p R:'Q"' S:s Sh:S T:t Tz:ts V:v Y:j Z:z)
vowels=(ah:a ay:ej ee:i eh:e oh:o oo:u uh:@)
for c in "${consonants[@]}"; do
    for v in "${vowels[@]}"; do
        say "${c#*:}'${v#*:}" "${c%%:*}${v%%:*}.wav"
    done
done
# The bare vowels of aleph and ayin (a sheva under them is silent, so there is no "Uh").
for v in "${vowels[@]}"; do
    [ "${v%%:*}" = uh ] && continue
    name=${v%%:*}
    say "'${v#*:}" "${name^}.wav"
done

# ---------------------------------------------------------------------------------------
# Feedback sounds, synthesised with sox: four cheers for a right answer, a falling "try
# again" tone and a game-show buzzer for a wrong one.
# ---------------------------------------------------------------------------------------
FEEDBACK_RMS=-15
RATE=22050
fx=$work/fx
mkdir -p "$fx"
# Intermediate files are 32-bit float, and every layer is built at -20 dBFS or below,
# because sox clips at full scale inside its effects: layers then add up without clipping.
FLOAT="-e floating-point -b 32"

# ms MILLISECONDS: prints seconds with three decimals.
ms() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

# A small linear congruential generator: the same "random" crowd on every run and with
# every bash version. rand LO HI sets RAND to a whole number from LO to HI.
seed=20240611
rand() {
    seed=$(( (seed * 1103515245 + 12345) % 2147483648 ))
    RAND=$(( $1 + (seed >> 8) % ($2 - $1 + 1) ))
}

# clap OUT CENTRE_HZ NOISE_OFFSET_MS: one hand clap, a 90 ms burst of band-passed noise
# that dies away at once. Different centres sound like differently cupped hands.
$SOX -r $RATE -n $FLOAT "$fx/noise.wav" synth 2 whitenoise gain -20
clap() {
    $SOX "$fx/noise.wav" $FLOAT "$1" trim "$(ms "$3")" 0.09 \
        bandpass "$2" 1.4o fade l 0.001 0.09 0.085 gain -n -20
}

# place SAMPLE OUT EVENTS...: copies of SAMPLE, each event "SECONDS:GAIN", mixed into one
# track; one channel per event, each delayed, then all channels added.
place() {
    local sample=$1 outfile=$2; shift 2
    local gains=() delays=() sum=() i=0 e
    for e in "$@"; do
        i=$((i + 1))
        delays+=("${e%%:*}")
        gains+=("1v${e#*:}")
        sum+=("$i")
    done
    $SOX "$sample" $FLOAT "$outfile" remix -m "${gains[@]}" delay "${delays[@]}" \
        remix -m "$(IFS=,; echo "${sum[*]}")"
}

# mix OUT IN...: adds tracks at their own level (sox -m would scale each by 1/n).
mix() {
    local outfile=$1; shift
    local args=() f
    for f in "$@"; do args+=(-v 1 "$f"); done
    $SOX -m "${args[@]}" $FLOAT "$outfile"
}

# room IN OUT SECONDS FADE_IN FADE_OUT REVERB...: puts a track in a small room (sox
# reverb: reverberance, damping, room size in percent), cut to SECONDS with soft ends.
room() {
    local in=$1 outfile=$2 len=$3 fin=$4 fout=$5; shift 5
    $SOX "$in" $FLOAT "$fx/room.wav" pad 0 0.5 reverb "$@"
    $SOX "$fx/room.wav" $FLOAT "$outfile" trim 0 "$len" fade h "$fin" "$len" "$fout"
}

# finish IN OUT: 16-bit mono WAV at the common loudness.
finish() { normalise "$1" "$out/$2" "$FEEDBACK_RMS"; }

# Applause.wav: a warm crowd of 16 people clapping, each at their own pace, swelling in
# and thinning out as one after another stops.
centres=(700 1000 1300 1700 2200 2900)
for k in "${!centres[@]}"; do clap "$fx/clap$k.wav" "${centres[$k]}" $((k * 150 + 20)); done
declare -a events
for k in "${!centres[@]}"; do events[$k]=""; done
for person in $(seq 1 16); do
    k=$((person % ${#centres[@]}))
    rand 190 270; period=$RAND
    rand 0 $period; t=$RAND
    rand 1500 2300; stop=$RAND
    rand 30 70; gain=$RAND
    while [ $t -lt $stop ]; do
        rand 0 40; jitter=$RAND
        events[$k]+=" $(ms $((t + jitter))):0.$(printf %02d $gain)"
        t=$((t + period))
    done
done
tracks=()
for k in "${!centres[@]}"; do
    # shellcheck disable=SC2086
    place "$fx/clap$k.wav" "$fx/crowd$k.wav" ${events[$k]}
    tracks+=("$fx/crowd$k.wav")
done
mix "$fx/crowd.wav" "${tracks[@]}"
room "$fx/crowd.wav" "$fx/applause1.wav" 2.5 0.25 0.9 30 50 40
finish "$fx/applause1.wav" Applause.wav

# Applause2.wav: a group clapping together in a cheering rhythm, "clap, clap,
# clap-clap-clap!", then a short burst of bright applause.
for k in 0 1 2 3; do clap "$fx/bright$k.wav" $((1800 + k * 500)) $((k * 170 + 700)); done
rhythm=(0 300 600 750 900)
tracks=()
for k in 0 1 2 3; do
    ev=()
    for beat in "${rhythm[@]}"; do
        for hand in 1 2 3; do
            rand 0 24; jitter=$RAND
            rand 40 80; gain=$RAND
            ev+=("$(ms $((beat + jitter))):0.$(printf %02d $gain)")
        done
    done
    # the burst: quick, eager claps from 1150 ms on
    for hand in 1 2 3 4; do
        rand 1150 1220; t=$RAND
        rand 120 170; period=$RAND
        while [ $t -lt 1900 ]; do
            rand 25 60; gain=$RAND
            ev+=("$(ms $t):0.$(printf %02d $gain)")
            rand 0 30; t=$((t + period + RAND))
        done
    done
    place "$fx/bright$k.wav" "$fx/group$k.wav" "${ev[@]}"
    tracks+=("$fx/group$k.wav")
done
mix "$fx/group.wav" "${tracks[@]}"
room "$fx/group.wav" "$fx/applause2.wav" 2.2 0 0.4 20 50 30
finish "$fx/applause2.wav" Applause2.wav

# Fanfare.wav: a brass call in C major, "ta-ta-ta-taa ta-taaa", with a trombone chord
# under the last note. Each note is two slightly detuned sawtooths, softened by a
# low-pass filter, with a quick brassy attack and a gentle vibrato.
brass() { # OUT FREQ SECONDS LOWPASS_HZ
    $SOX -r $RATE -n $FLOAT "$1" synth "$3" sawtooth "$2" sawtooth "$(awk -v f="$2" 'BEGIN{print f*1.004}')" \
        remix -m 1v0.1,2v0.1 lowpass "$4" lowpass "$4" tremolo 5.5 12 \
        fade q 0.035 "$3" 0.06 gain -n -20
}
notes=("0 G4 0.16" "150 C5 0.16" "300 E5 0.16" "450 G5 0.30" "760 E5 0.14" "900 G5 0.95")
tracks=()
i=0
for n in "${notes[@]}"; do
    read -r at note len <<<"$n"
    freq=$(awk -v n="$note" 'BEGIN {
        split("C C# D D# E F F# G G# A A# B", names, " ")
        for (k = 1; k <= 12; k++) if (names[k] == substr(n, 1, length(n) - 1)) s = k - 10
        printf "%.2f", 440 * 2 ^ ((s + 12 * (substr(n, length(n)) - 4)) / 12) }')
    brass "$fx/note$i.wav" "$freq" "$len" 3000
    $SOX "$fx/note$i.wav" $FLOAT "$fx/note${i}p.wav" pad "$(ms "$at")"
    tracks+=("$fx/note${i}p.wav")
    i=$((i + 1))
done
for chord in "C4 261.63" "E4 329.63" "C3 130.81"; do
    read -r name freq <<<"$chord"
    brass "$fx/chord$name.wav" "$freq" 0.95 1600
    $SOX "$fx/chord$name.wav" $FLOAT "$fx/chord${name}p.wav" pad 0.9 vol 0.7
    tracks+=("$fx/chord${name}p.wav")
done
mix "$fx/brass.wav" "${tracks[@]}"
room "$fx/brass.wav" "$fx/fanfare.wav" 2.1 0 0.2 40 50 60
finish "$fx/fanfare.wav" Fanfare.wav

# YayKids.wav: a group of children shouting "Yaaay! Yay!": espeak-ng's English voices,
# raised in pitch to children's voices and started a little apart, over the murmur and
# claps of a happy crowd.
# Each child: voice variant, start of the long and of the short shout (ms), raise in cents.
kids=("f1 0 1280 60" "f2 40 1320 300" "f3 90 1250 500" "f4 20 1300 400" "f5 120 1340 200"
      "m3 70 1270 700" "m7 150 1330 600")
tracks=()
for kid in "${kids[@]}"; do
    read -r variant long short cents <<<"$kid"
    espeak-ng -m -v "en-us+$variant" -p 95 -s 90 -z -w "$fx/yaaay-$variant.wav" \
        "<prosody pitch='x-high' rate='x-slow'>Yaaay!</prosody>"
    espeak-ng -m -v "en-us+$variant" -p 99 -s 150 -z -w "$fx/yay-$variant.wav" \
        "<prosody pitch='x-high'>Yay!</prosody>"
    for shout in yaaay:"$long" yay:"$short"; do
        $SOX "$fx/${shout%%:*}-$variant.wav" -r $RATE $FLOAT "$fx/${shout%%:*}-$variant-p.wav" \
            silence 1 0.003 -45d gain -n -20 pitch "$cents" rate $RATE gain -n -20 \
            reverse fade q 0.08 reverse pad "$(ms "${shout#*:}")"
        tracks+=("$fx/${shout%%:*}-$variant-p.wav")
    done
done
mix "$fx/yays.wav" "${tracks[@]}"
$SOX -r $RATE -n $FLOAT "$fx/murmur.wav" synth 2.2 pinknoise bandpass 900 2o \
    tremolo 3 40 fade h 0.3 2.2 1.0 gain -n -32
events_kids=()
for n in $(seq 1 45); do
    rand 150 1900; t=$RAND; rand 10 35; g=$RAND
    events_kids+=("$(ms $t):0.$(printf %02d $g)")
done
place "$fx/clap3.wav" "$fx/kidclaps.wav" "${events_kids[@]}"
$SOX "$fx/kidclaps.wav" $FLOAT "$fx/kidclaps2.wav" gain -n -27
mix "$fx/kids.wav" "$fx/yays.wav" "$fx/murmur.wav" "$fx/kidclaps2.wav"
room "$fx/kids.wav" "$fx/yaykids.wav" 2.2 0.01 0.5 30 50 50
finish "$fx/yaykids.wav" YayKids.wav

# peeeooop.wav: a soft, friendly slide down for "try again": it holds high for a moment,
# then falls faster and faster (the square sweep of sox), a sine with a touch of its
# octave and a slow wobble.
$SOX -r $RATE -n $FLOAT "$fx/peeeooop.wav" synth 0.8 sine 950+230 sine 1900+460 \
    remix -m 1v0.08,2v0.012 tremolo 7 15 fade q 0.015 0.8 0.15
finish "$fx/peeeooop.wav" peeeooop.wav

# Buzzer.wav: the harsh "bzzzt" of a game show: two low, slightly clashing sawtooths and
# a square an octave below, driven hard and cut short.
$SOX -r $RATE -n $FLOAT "$fx/buzz.wav" synth 0.6 sawtooth 118 sawtooth 125 square 59 \
    remix -m 1v0.4,2v0.4,3v0.3 overdrive 18 gain -20 lowpass 3500 fade q 0.005 0.6 0.03
finish "$fx/buzz.wav" Buzzer.wav

echo "wrote $(ls "$out"/*.wav | wc -l) WAV files to $out"
