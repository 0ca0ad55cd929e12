#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# CTest's emulator for the cross-built tests: runs a Windows program under wine,
# in the prefix and on the display that windows_tests.sh made (WINEPREFIX, DISPLAY).
: "${WINEPREFIX:?the tests run in a wine prefix of their own (tests/windows/windows_tests.sh)}"
export WINEDEBUG=-all
exec /usr/lib/wine/wine64 "$@"
