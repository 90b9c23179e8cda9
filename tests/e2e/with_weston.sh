#!/usr/bin/env bash
# Runs a command as a client of a private headless weston, on Qt's Wayland plugin; ends
# with the command's exit status. Qt's text-input context assumes an input seat, which the
# headless weston lacks, and crashes on a synthetic key release; QT_IM_MODULE=none keeps
# the client from creating one.
#   with_weston.sh COMMAND [ARGUMENT...]
source "$(dirname "$0")/../support/harness.sh"
e2e_start_session
e2e_start_weston
status=0
env QT_QPA_PLATFORM=wayland QT_IM_MODULE=none LC_ALL=C.UTF-8 "$@" || status=$?
exit "$status"
