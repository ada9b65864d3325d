# SPDX-License-Identifier: GPL-3.0-or-later
# A speech service of the test's own, sourced by the tests that listen to what is said: one
# output module, of the generic kind, whose command appends "LANGUAGE|TEXT" and a newline to a
# file for each message it is given. No default language is set, so a message not asked for in
# Italian shows as "en|". Also `eventually`, which retries a check.
# The sourcing script sets `work` (a scratch folder).

# Retries a check until it holds or the seconds run out.
eventually() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The service's configuration, in $work/service. $1: the file the messages go to; $2, if given:
# printf's text for what comes before each message (a record separator, '\\036', where one
# message may hold several lines).
write_recording_service() {
    local said=$1 lead=${2:-}
    mkdir -p "$work/service/modules"
    cat >"$work/service/speechd.conf" <<'EOC'
AudioOutputMethod "libao"
AddModule "record" "sd_generic" "record.conf"
DefaultModule "record"
EOC
    {
        printf '%s\n' "GenericExecuteSynth \"printf '$lead%s|%s\\\\n' '\$LANGUAGE' \\'\$DATA\\' >>$said\""
        cat <<'EOC'
# Each message whole, not cut at its full stops (no screen has a tilde).
GenericDelimiters "~"
GenericLanguage "it" "it" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "it" "MALE1" "it"
AddVoice "en" "MALE1" "en"
DefaultVoice "it"
EOC
    } >"$work/service/modules/record.conf"
}
