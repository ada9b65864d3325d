# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the terminal runs under tmux, sourced by them: a tmux server of the run's own, the
# text of a pane as the pupil reads it, and the colours of the areas its block characters show.
# The sourcing script sets `work` (a scratch folder) and `session` (the pane looked at).

export LC_ALL=C.UTF-8 # tmux draws characters outside ASCII only in a UTF-8 locale
unset COLORTERM NO_COLOR TMUX

# A server of its own, on a socket in the scratch folder; both go when the run ends.
t() { tmux -S "$work/tmux.socket" -f /dev/null "$@"; }
cleanup() {
    t kill-server 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# A session that lasts the whole run keeps the server up between the panes looked at: a server
# left without sessions exits, and a pane started while it is exiting fails to start.
t new-session -d -s keeper "sleep 3600" || { echo "FAIL: tmux did not start"; exit 1; }

fail() {
    echo "FAIL: $*"
    echo "--- the terminal showed:"
    t capture-pane -p -t "$session" 2>/dev/null
    exit 1
}

# Waits up to 20 s for a command to succeed on the pane's text, kept in `screen`.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 1 200); do
        screen=$(t capture-pane -p -t "$session")
        "$@" && return 0
        sleep 0.1
    done
    fail "$what"
}

# The text of a 40-column text row from a column: each text cell is two terminal columns,
# the character and a blank.
text_at() {
    local row=$1 col=$2 length=$3 line out="" i
    line=$(printf '%s\n' "$screen" | sed -n "${row}p")
    line=$(printf '%-80s' "$line")
    for ((i = 0; i < length; i++)); do
        out+="${line:$(((col - 1 + i) * 2)):1}"
        [ "${line:$(((col - 1 + i) * 2 + 1)):1}" = " " ] || out+="<no blank>"
    done
    printf '%s' "$out"
}
shows() { [ "$(text_at "$1" "$2" "${#3}")" = "$3" ]; }
# The text of an 80-column row from a column.
row_text_at() {
    local line
    line=$(printf '%s\n' "$screen" | sed -n "${1}p")
    line=$(printf '%-80s' "$line")
    printf '%s' "${line:$(($2 - 1)):$3}"
}
has_line() { printf '%s\n' "$screen" | grep -qx -- "$1"; }

# --- The areas of the pane's cells, read back from `capture-pane -e`.
#
# Each area becomes one letter, looked up in the array `letter_of` that the sourcing script
# fills: by colour, written "c:N" for colour N of the 16 (8 to 15 the bright ones, bold counted
# as bright in front), "p:N" for entry N of the 256-colour palette, "t:R,G,B" for 24-bit colour
# and "d" for the terminal's default; or, when `plain_areas` is 1, by the cell's character.
# Anything not in the array is "?", and a cell holding a character that is not a block "t".
declare -A letter_of=()
plain_areas=0
declare -A block_mask=(
    [" "]=0 ["▘"]=1 ["▝"]=2 ["▀"]=3 ["▖"]=4 ["▌"]=5 ["▞"]=6 ["▛"]=7
    ["▗"]=8 ["▚"]=9 ["▐"]=10 ["▜"]=11 ["▄"]=12 ["▙"]=13 ["▟"]=14 ["█"]=15
)

# Sets `upper` and `lower` to the letters of the upper and lower areas of pane row ROW (from
# 1), two per cell: its left and its right area.
areas_of_row() {
    local line fg=d bg=d bold=0 i=0 ch rest params p fgkey f b m
    line=$(t capture-pane -p -e -N -t "$session" -S $(($1 - 1)) -E $(($1 - 1)))
    upper="" lower=""
    local -a codes
    while ((i < ${#line})); do
        ch=${line:i:1}
        if [ "$ch" = $'\e' ]; then
            rest=${line:i+2}
            params=${rest%%m*}
            i=$((i + 3 + ${#params}))
            IFS=';' read -ra codes <<<"$params"
            [ ${#codes[@]} -eq 0 ] && codes=(0)
            for ((p = 0; p < ${#codes[@]}; p++)); do
                case ${codes[p]} in
                "" | 0) fg=d bg=d bold=0 ;;
                1) bold=1 ;;
                22) bold=0 ;;
                3[0-7]) fg=c:$((codes[p] - 30)) ;;
                39) fg=d ;;
                9[0-7]) fg=c:$((codes[p] - 90 + 8)) ;;
                4[0-7]) bg=c:$((codes[p] - 40)) ;;
                49) bg=d ;;
                10[0-7]) bg=c:$((codes[p] - 100 + 8)) ;;
                38 | 48)
                    local which=${codes[p]} value
                    if [ "${codes[p + 1]-}" = 5 ]; then
                        value=p:${codes[p + 2]-}
                        p=$((p + 2))
                    else
                        value=t:${codes[p + 2]-},${codes[p + 3]-},${codes[p + 4]-}
                        p=$((p + 4))
                    fi
                    if [ "$which" = 38 ]; then fg=$value; else bg=$value; fi
                    ;;
                esac
            done
            continue
        fi
        i=$((i + 1))
        if [ "$plain_areas" = 1 ]; then
            f=${letter_of[$ch]:-?}
            upper+="$f$f" lower+="$f$f"
            continue
        fi
        m=${block_mask[$ch]-}
        if [ -z "$m" ]; then
            upper+="tt" lower+="tt"
            continue
        fi
        fgkey=$fg
        if [ "$bold" = 1 ] && [[ $fg =~ ^c:[0-7]$ ]]; then fgkey=c:$((${fg#c:} + 8)); fi
        f=${letter_of[$fgkey]:-?}
        b=${letter_of[$bg]:-?}
        if ((m & 1)); then upper+=$f; else upper+=$b; fi
        if ((m & 2)); then upper+=$f; else upper+=$b; fi
        if ((m & 4)); then lower+=$f; else lower+=$b; fi
        if ((m & 8)); then lower+=$f; else lower+=$b; fi
    done
}

# The letters down a pane column (from 1), two per cell, over rows FIRST to LAST: the left
# areas, or the right ones when SIDE is "right".
areas_down() {
    local col=$1 side=$2 first=$3 last=$4 row out="" k=$((($1 - 1) * 2))
    [ "$side" = right ] && k=$((k + 1))
    for ((row = first; row <= last; row++)); do
        areas_of_row "$row"
        out+="${upper:k:1}${lower:k:1}"
    done
    printf '%s' "$out"
}

# How many stretches of one letter a line of letters holds.
stretches() { printf '%s' "$1" | tr -s "$2" | tr -cd "$2" | wc -c; }

# The stretches of a line of letters that are not background ("b"), separated by blanks.
shapes_of() { printf '%s' "$1" | tr -s 'b' ' ' | sed 's/^ //; s/ $//'; }
