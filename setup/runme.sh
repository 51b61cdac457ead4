#!/bin/sh
# Checks that what Arvello needs before it runs is installed: the libraries its programs load,
# the General MIDI sound font its MIDI music plays with, and MAME. It changes nothing: it names
# the Debian packages that are missing. Exit status 0 when everything is there, 1 when something
# is missing.

# Written in by scripts/make-release from the built programs' libraries.
packages="@RUNTIME_PACKAGES@"

missing=""

installed() {
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = "installed" ]
}

for package in $packages; do
    if ! installed "$package"; then
        missing="$missing $package"
    fi
done

if ! command -v mame >/dev/null 2>&1 && [ ! -x /usr/games/mame ]; then
    missing="$missing mame"
fi

if [ -z "$missing" ]; then
    echo "runme.sh: the run-time libraries, the sound font and MAME are installed."
    exit 0
fi
echo "runme.sh: missing:$missing"
echo "runme.sh: install them with: sudo apt-get install$missing"
exit 1
