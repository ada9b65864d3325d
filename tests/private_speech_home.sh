# SPDX-License-Identifier: GPL-3.0-or-later
# A home of the run's own for reading aloud, sourced by the speech test and benchmark: sound
# goes to a null device (there may be no sound server), no speech service is started on the
# program's behalf (so "no service" means none), and SDL makes no sound either.
# The sourcing script sets `work` (a scratch folder).
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
echo "default_driver=null" >"$HOME/.libao"
echo "DisableAutoSpawn" >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
export SDL_AUDIODRIVER=dummy
