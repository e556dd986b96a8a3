#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and wins level 1 with the unpacked
# program and its solution: the package holds everything the game needs, the program finds
# its assets beside itself wherever it lands, and its dependencies name Debian packages.
# Usage: package-play.sh CPACK BUILD_DIR WORK_DIR SOLUTION. Exit 77: the tools are missing.
set -eu
cpack=$1 build=$2 work=$3 solution=$4
for tool in dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "package test skipped: $tool is not installed (Debian's dpkg and dpkg-dev)"
        exit 77
    fi
done
rm -rf "$work"
mkdir -p "$work"
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libsdl2-2.0-0 libbox2d2 fonts-dejavu-core; do
    case "$depends" in *"$lib"*) ;; *) echo "the package does not depend on $lib"; exit 1 ;; esac
done
dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/linehaul usr/share/linehaul/settings/LevelsSettings.json \
    usr/share/applications/linehaul.desktop usr/share/metainfo/linehaul.metainfo.xml \
    usr/share/icons/hicolor/256x256/apps/linehaul.png usr/share/icons/hicolor/48x48/apps/linehaul.png; do
    [ -e "$work/root/$f" ] || { echo "the package lacks /$f"; exit 1; }
done
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net "$work/root/usr/share/metainfo/linehaul.metainfo.xml"
else
    echo "appstreamcli is not installed: the metainfo file is not validated"
fi
env -u LINEHAUL_ASSETS_DIR "$work/root/usr/bin/linehaul" play --world simple --level 1 --input "$solution" \
    --data-dir "$work/data" --report "$work/report.json"
grep -q '"won":true' "$work/report.json" || { echo "the packaged game did not win level 1:"; cat "$work/report.json"; exit 1; }
rm -rf "$work"
echo "the packaged game won level 1"
