#!/usr/bin/env bash
# Starts or stops the private sound server that the sound tests share (their ctest
# fixture); the stop runs also when a test failed.
#   server.sh start|stop DIR
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=pulsesession.sh
. "$(dirname "$0")/pulsesession.sh"
case ${1:-} in
start) pulse_start "$2" && echo "sound server up in its own folder, sink $pulse_sink" ;;
stop) pulse_stop "$2" && echo "sound server stopped" ;;
*) echo "usage: server.sh start|stop DIR" >&2; exit 2 ;;
esac
