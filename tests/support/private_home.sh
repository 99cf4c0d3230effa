# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by scripts that run the game outside CTest (benchmarks, screenshots): a home of
# their own in a temporary folder, with the XDG folders, a private runtime folder and a
# temporary folder inside it, so that nothing of the user's is read or written. The caller
# removes "$private_home" when it is done.
private_home=$(mktemp -d)
export HOME=$private_home XDG_CONFIG_HOME=$private_home/.config XDG_DATA_HOME=$private_home/.local/share \
    XDG_CACHE_HOME=$private_home/.cache XDG_STATE_HOME=$private_home/.local/state \
    XDG_RUNTIME_DIR=$private_home/runtime TMPDIR=$private_home/tmp
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 0700 "$XDG_RUNTIME_DIR"
