#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs a command with a private PulseAudio server whose only output is a null sink, so
# that sound really plays (into nothing) and can be recorded from the sink's monitor.
set -euo pipefail
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
export PULSE_RUNTIME_PATH=$runtime/pulse
cleanup() {
    pulseaudio --kill >/dev/null 2>&1 || true
    rm -rf "$runtime"
}
trap cleanup EXIT
pulseaudio --daemonize=yes --exit-idle-time=-1 -n --system=false \
    --load="module-null-sink sink_name=nullsink" --load=module-native-protocol-unix \
    --log-target=stderr >/dev/null 2>&1
for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pactl info >/dev/null 2>&1 || { echo "PulseAudio did not start"; exit 1; }
"$@"
