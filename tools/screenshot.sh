#!/usr/bin/env bash
# Saves a picture of the screen with the program's main window, started under
# Xvfb as `veltrix [project]` starts: tools/screenshot.sh picture.png [project.vtd]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$root/build}"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${SCREEN:-1280x800}x24" "$build/tools/veltrix_screenshot" "$@"
