# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-build for 64-bit Windows: Qt (once, cached), GoogleTest, libical, both programs,
# the zip and the installer. Sourced by ./jb with ROOT set; runs in ROOT.

# What the Windows build and its tests need beyond jb's PACKAGES.
WIN_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 wine nsis ninja-build googletest zip xdotool)

WIN_TRIPLET=x86_64-w64-mingw32
WIN_TOOLCHAIN=$ROOT/packaging/windows/mingw-w64.cmake
# Only what the two programs use; the Debian source lacks wintab (no tablet events),
# and without direct2d Qt 6.4 cannot link its PrintSupport DLL. The network module
# speaks TLS through Windows' own Schannel, never a bundled OpenSSL.
WIN_QT_OPTIONS=(-release -xplatform win32-g++ -qt-host-path /usr -nomake examples -nomake tests
                -no-opengl -no-dbus -no-icu -no-feature-tabletevent -no-openssl
                -no-feature-sql -no-feature-testlib -no-feature-xml
                -no-feature-concurrent
                -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype)
WIN_JOBS_MAX=8

win_jobs() { local n; n=$(jobs); [ "$n" -gt $WIN_JOBS_MAX ] && n=$WIN_JOBS_MAX; echo "$n"; }

win_qt_version() { dpkg-query -W -f='${Version}' qt6-base-dev; }

# The cache key: Qt's Debian version, the configure options and the toolchain file
# (its licence line aside, which changes nothing of the build).
win_qt_prefix() {
  local key
  key=$( { win_qt_version; printf '%s\n' "${WIN_QT_OPTIONS[@]}"; grep -v 'SPDX-License-Identifier' "$WIN_TOOLCHAIN"; } \
         | sha256sum | cut -c1-12)
  echo "$JB_CACHE/qt-$(win_qt_version | sed 's/[+~:].*//')-$key"
}

# Fetches the Debian source of a package (PACKAGE=VERSION) into DIR/src, through a
# private apt directory: the system's lists stay as they are. The archive's address
# comes from the system's own sources (jb's debian_archive). Answers false when not
# every file came.
win_source() {
  local dir=$1 paket=$2 codename=bookworm uri
  uri=$(debian_archive)
  if [ -z "$uri" ]; then
    echo "jb: no Debian $codename archive in the apt sources to fetch $paket from" >&2
    return 1
  fi
  mkdir -p "$dir/apt/lists/partial" "$dir/apt/parts" "$dir/src"
  printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\n' "$uri" "$codename" \
    > "$dir/apt/parts/source.sources"
  local opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$dir/apt/parts"
              -o "Dir::State::Lists=$dir/apt/lists" -o APT::Sandbox::User=root)
  apt-get "${opts[@]}" update -qq
  (cd "$dir/src" && apt-get "${opts[@]}" source -qq --download-only "$paket")
}

# The qt6-base source the host's Qt was built from.
win_qt_source() {
  local dir=$1
  win_source "$dir" "qt6-base=$(win_qt_version)"
  (cd "$dir/src" && dpkg-source -x --no-check qt6-base_*.dsc qtbase >/dev/null)
}

# Prints one line that counts up while ninja builds.
win_progress() {
  local what=$1 log=$2
  tee "$log" | awk -v what="$what" '
    /^\[[0-9]+\/[0-9]+\]/ { split(substr($1, 2), a, "/"); a[2] += 0
                            printf "\rjb: %s %d/%d (%d%%)   ", what, a[1], a[2], 100 * a[1] / a[2]
                            fflush() }
    END { printf "\n" }'
}

win_qt() {
  local prefix work
  prefix=$(win_qt_prefix)
  WIN_QT=$prefix
  [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ] && return 0
  echo "jb: Qt $(win_qt_version) for Windows is built once into $prefix (minutes)"
  work=$JB_CACHE/qt-work
  rm -rf "$work" "$prefix.tmp"
  mkdir -p "$work"
  win_qt_source "$work"
  mkdir -p "$work/build"
  (cd "$work/build" &&
   "$work/src/qtbase/configure" -prefix "$prefix.tmp" "${WIN_QT_OPTIONS[@]}" -- \
     -G Ninja -DCMAKE_TOOLCHAIN_FILE="$WIN_TOOLCHAIN" \
     -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake > "$work/configure.log" 2>&1) || {
    echo "jb: Qt configure failed; see $work/configure.log" >&2; return 1; }
  cmake --build "$work/build" --parallel "$(win_jobs)" 2>&1 | win_progress "Qt for Windows" "$work/build.log" || {
    echo "jb: Qt build failed; see $work/build.log" >&2; return 1; }
  cmake --install "$work/build" > "$work/install.log" 2>&1
  mv "$prefix.tmp" "$prefix"
  rm -rf "$work"
}

# GoogleTest from Debian's sources, built with the cross compiler.
win_gtest() {
  local dir=$ROOT/build/windows/googletest
  WIN_GTEST=$dir/install/lib/cmake/GTest
  [ -f "$WIN_GTEST/GTestConfig.cmake" ] && return 0
  cmake -S /usr/src/googletest -B "$dir/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$WIN_TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dir/install" >/dev/null
  cmake --build "$dir/build" --parallel "$(win_jobs)" >/dev/null
  cmake --install "$dir/build" >/dev/null
}

# libical as the host has it, from the upstream tarball of its Debian source (the
# Debian changes only package it), built static with the cross compiler.
win_ical() {
  local dir=$ROOT/build/windows/libical version
  WIN_ICAL=$dir/install
  [ -f "$WIN_ICAL/lib/pkgconfig/libical.pc" ] && return 0
  version=$(dpkg-query -W -f='${source:Version}' libical3)
  rm -rf "$dir"
  # The upstream tarball is all that is built; a missing Debian part does not matter.
  win_source "$dir" "libical3=$version" || true
  local tarball
  tarball=$(ls "$dir"/src/libical3_*.orig.tar.gz 2>/dev/null | head -n 1)
  if [ -z "$tarball" ]; then
    echo "jb: the libical source could not be fetched" >&2
    return 1
  fi
  tar -xzf "$tarball" -C "$dir/src"
  cmake -S "$dir"/src/libical-* -B "$dir/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$WIN_TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$WIN_ICAL" -DSTATIC_ONLY=ON \
    -DWITH_CXX_BINDINGS=OFF -DICAL_GLIB=OFF -DICAL_BUILD_DOCS=OFF -DLIBICAL_BUILD_TESTING=OFF \
    -DGOBJECT_INTROSPECTION=OFF -DUSE_BUILTIN_TZDATA=ON -DCMAKE_DISABLE_FIND_PACKAGE_ICU=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_BerkeleyDB=ON > "$dir/configure.log" 2>&1 || {
    echo "jb: libical configure failed; see $dir/configure.log" >&2; return 1; }
  cmake --build "$dir/build" --parallel "$(win_jobs)" > "$dir/build.log" 2>&1 || {
    echo "jb: libical build failed; see $dir/build.log" >&2; return 1; }
  cmake --install "$dir/build" > "$dir/install.log" 2>&1
}

win_version() { sed -n 's/^project(Jahrbogen VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt"; }

# The programs and the Windows tests, cross-built; the install folder stripped.
win_build() {
  local out=$ROOT/build/windows version
  version=$(win_version)
  # The icon comes from the native gen_icon; the Windows tests fetch from the
  # native jahrbogen-testserver.
  cmake -S "$ROOT" -B "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DJAHRBOGEN_TESTS=OFF \
    -DJAHRBOGEN_BENCH=OFF >/dev/null
  cmake --build "$ROOT/build/release" --target jahrbogen_icons jahrbogen_handbuch jahrbogen-export jahrbogen-testserver \
    -j "$(jobs)" >/dev/null
  # A build made with another Qt (a new Debian version of it, other options)
  # would keep that Qt's packages in its cache: start it anew.
  if [ -f "$out/build/CMakeCache.txt" ] && ! grep -q "^Qt6Core_DIR:PATH=$WIN_QT/" "$out/build/CMakeCache.txt"; then
    rm -rf "$out/build"
  fi
  # pkg-config finds the cross-built libical, and no library of the host.
  PKG_CONFIG_LIBDIR="$WIN_ICAL/lib/pkgconfig" cmake -S "$ROOT" -B "$out/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$WIN_QT/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$WIN_TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release -DJAHRBOGEN_WERROR=ON -DJAHRBOGEN_BENCH=OFF -DJAHRBOGEN_TESTS=ON \
    -DGTest_DIR="$WIN_GTEST" -DJAHRBOGEN_ICON_PNGS="$ROOT/build/release/packaging/icons" \
    -DJAHRBOGEN_HANDBUCH="$ROOT/build/release/src/shell/Benutzerhandbuch.html" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$ROOT/tests/windows/wine_lauf.sh" >/dev/null
  cmake --build "$out/build" --parallel "$(win_jobs)" 2>&1 | win_progress "Jahrbogen for Windows" "$out/build.log" || {
    grep -E 'error|FAILED' "$out/build.log" >&2; echo "jb: the Windows build failed; see $out/build.log" >&2; return 1; }
  WIN_STAGE=$out/Jahrbogen-$version
  rm -rf "$WIN_STAGE"
  cmake --install "$out/build" --prefix "$WIN_STAGE" >/dev/null
  find "$WIN_STAGE" \( -name '*.exe' -o -name '*.dll' \) -exec $WIN_TRIPLET-strip {} +
}

# The text of the licence for the installer's licence page: the build machine's
# copy (Debian's base-files), never one kept in the repository.
WIN_LIZENZ=/usr/share/common-licenses/GPL-3

# The zip and the installer of the install folder.
win_package() {
  local out=$ROOT/build/windows version rel
  if [ ! -f "$WIN_LIZENZ" ]; then
    echo "jb: the installer's licence page needs $WIN_LIZENZ (Debian's base-files)" >&2
    return 1
  fi
  version=$(win_version)
  WIN_ZIP=$out/Jahrbogen-$version-win64.zip
  WIN_SETUP=$out/Jahrbogen-$version-setup.exe
  # Both are written beside their place and renamed over the old ones when
  # whole: a copy taken meanwhile is always one complete file.
  rm -f "$WIN_ZIP.neu" "$WIN_SETUP.neu"
  (cd "$out" && zip -qr -9 "$WIN_ZIP.neu" "Jahrbogen-$version")
  mv -f "$WIN_ZIP.neu" "$WIN_ZIP"
  # The uninstaller removes exactly what was installed, deepest first.
  {
    (cd "$WIN_STAGE" && find . -type f | sed 's|^\./||') | while read -r rel; do
      printf 'Delete "$INSTDIR\\%s"\n' "${rel//\//\\}"
    done
    (cd "$WIN_STAGE" && find . -mindepth 1 -type d | sort -r | sed 's|^\./||') | while read -r rel; do
      printf 'RMDir "$INSTDIR\\%s"\n' "${rel//\//\\}"
    done
  } > "$out/dateien.nsh"
  makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DQUELLE="$WIN_STAGE" -DDATEIEN="$out/dateien.nsh" \
    -DGROESSE="$(du -sk --apparent-size "$WIN_STAGE" | cut -f1)" \
    -DAUSGABE="$WIN_SETUP.neu" -DICON="$out/build/packaging/windows/jahrbogen.ico" \
    -DLIZENZ="$WIN_LIZENZ" \
    "$ROOT/packaging/windows/jahrbogen.nsi" >/dev/null
  mv -f "$WIN_SETUP.neu" "$WIN_SETUP"
  echo "jb: $(du -sh "$WIN_STAGE" | cut -f1) in $(find "$WIN_STAGE" -type f | wc -l) files;" \
       "zip $(du -h "$WIN_ZIP" | cut -f1), installer $(du -h "$WIN_SETUP" | cut -f1)"
}

win_all() {
  win_qt
  win_gtest
  win_ical
  win_build
  win_package
}
