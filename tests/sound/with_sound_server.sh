#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs a command with a private sound server whose only output is a null sink, "nullsink",
# so that sound really plays (into nothing) and can be recorded from the sink's monitor:
#   with_sound_server.sh pulseaudio COMMAND...   PulseAudio
#   with_sound_server.sh pipewire COMMAND...     PipeWire with its PulseAudio service and
#                                                WirePlumber, on a session bus of its own
# The command finds the server's processes in "$LUMAREK_SOUND_SERVER_PIDS" (to stall them
# with SIGSTOP, say) and can restart the server, null sink included, with
#   "$LUMAREK_SOUND_SERVER_CONTROL" restart
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

wait_for_server() {
    # Up to 30 s: a server started while other tests load both cores may take 20 s and more.
    # PipeWire's PulseAudio service may also come up after the first tries to make the null
    # sink the default: it is asked again until it is.
    for _ in $(seq 300); do
        pactl info 2>/dev/null | grep -q '^Default Sink: nullsink$' && return 0
        if [ "$kind" = pipewire ]; then pactl set-default-sink nullsink >/dev/null 2>&1 || true; fi
        sleep 0.1
    done
    echo "the $kind sound server did not start" >&2
    tail -n 20 "$XDG_RUNTIME_DIR"/*.log >&2 2>/dev/null || true
    return 1
}

start_server() {
    case $kind in
    pulseaudio)
        pulseaudio --daemonize=yes --exit-idle-time=-1 -n --system=false \
            --load="module-null-sink sink_name=nullsink" --load=module-native-protocol-unix \
            --log-target=stderr >/dev/null 2>&1
        wait_for_server
        cat "$PULSE_RUNTIME_PATH/pid" >"$LUMAREK_SOUND_SERVER_PIDS"
        ;;
    pipewire)
        # The null sink is made by PipeWire itself as it starts, from a settings folder of
        # the server's own (loaded later through its PulseAudio service, the module now and
        # then fails with "Not supported" while the service is still settling).
        mkdir -p "$XDG_RUNTIME_DIR/config/pipewire/pipewire.conf.d"
        cat >"$XDG_RUNTIME_DIR/config/pipewire/pipewire.conf.d/nullsink.conf" <<'EOF'
context.objects = [
    { factory = adapter
      args = {
          factory.name = support.null-audio-sink
          node.name = nullsink
          node.description = "Null sink"
          media.class = Audio/Sink
          audio.position = [ FL FR ]
          monitor.channel-volumes = true
          object.linger = true
      }
    }
]
EOF
        # Apart from the command's own process group, so a signal to it leaves them be.
        XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config setsid pipewire >>"$XDG_RUNTIME_DIR/pipewire.log" 2>&1 &
        echo $! >"$LUMAREK_SOUND_SERVER_PIDS"
        for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/pipewire-0" ] && break; sleep 0.1; done
        setsid wireplumber >>"$XDG_RUNTIME_DIR/wireplumber.log" 2>&1 &
        echo $! >>"$LUMAREK_SOUND_SERVER_PIDS"
        setsid pipewire-pulse >>"$XDG_RUNTIME_DIR/pipewire-pulse.log" 2>&1 &
        echo $! >>"$LUMAREK_SOUND_SERVER_PIDS"
        for _ in $(seq 100); do
            pactl set-default-sink nullsink >/dev/null 2>&1 && break
            sleep 0.1
        done
        wait_for_server
        ;;
    esac
}

stop_server() {
    [ -f "${LUMAREK_SOUND_SERVER_PIDS:-}" ] || return 0
    local pids
    pids=$(cat "$LUMAREK_SOUND_SERVER_PIDS")
    # A stalled server is woken first, or it could not end.
    kill -CONT $pids 2>/dev/null || true
    kill $pids 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 $pids 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL $pids 2>/dev/null || true
    rm -f "$LUMAREK_SOUND_SERVER_PIDS"
}

if [ "${1:-}" = restart ]; then
    kind=$LUMAREK_SOUND_SERVER_KIND
    stop_server
    start_server
    exit 0
fi

kind=${1:?pulseaudio or pipewire}
shift
case $kind in
pulseaudio) ;;
pipewire)
    # PipeWire and WirePlumber talk over a session bus.
    if [ -z "${LUMAREK_SESSION_BUS:-}" ]; then
        LUMAREK_SESSION_BUS=1 exec dbus-run-session -- "$0" "$kind" "$@"
    fi
    ;;
*)
    echo "unknown sound server: $kind" >&2
    exit 2
    ;;
esac

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
export PULSE_RUNTIME_PATH=$runtime/pulse
export LUMAREK_SOUND_SERVER_KIND=$kind
export LUMAREK_SOUND_SERVER_PIDS=$runtime/sound-server.pids
export LUMAREK_SOUND_SERVER_CONTROL=$here/with_sound_server.sh
cleanup() {
    stop_server
    rm -rf "$runtime"
}
trap cleanup EXIT
start_server
"$@"
