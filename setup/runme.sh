#!/bin/sh
# Checks that what Arvello needs before it runs is installed: its run-time libraries and MAME.
# It changes nothing: it names the Debian packages that are missing. Exit status 0 when
# everything is there, 1 when something is missing.

missing=""

installed() {
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = "installed" ]
}

for package in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 \
    libavcodec59 libavformat59 libavutil57 libswscale6 libswresample4 libfontconfig1 \
    libx11-6 libxtst6 libxss1 libsystemd0 libzip4; do
    if ! installed "$package"; then
        missing="$missing $package"
    fi
done

if ! command -v mame >/dev/null 2>&1 && [ ! -x /usr/games/mame ]; then
    missing="$missing mame"
fi

if [ -z "$missing" ]; then
    echo "runme.sh: the run-time libraries and MAME are installed."
    exit 0
fi
echo "runme.sh: missing:$missing"
echo "runme.sh: install them with: sudo apt-get install$missing"
exit 1
