# Cross-build for 64-bit Windows: Qt (once, cached), GoogleTest, both programs,
# the zip and the installer. Sourced by ./jb with ROOT set; runs in ROOT.

WIN_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 wine nsis ninja-build cmake dpkg-dev googletest
              zip unzip imagemagick fonts-liberation2 xvfb xauth openbox x11-utils poppler-utils)

WIN_TRIPLET=x86_64-w64-mingw32
WIN_TOOLCHAIN=$ROOT/packaging/windows/mingw-w64.cmake
WIN_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/jahrbogen
# Only what the two programs use; the Debian source lacks wintab (no tablet events),
# and without direct2d Qt 6.4 cannot link its PrintSupport DLL.
WIN_QT_OPTIONS=(-release -xplatform win32-g++ -qt-host-path /usr -nomake examples -nomake tests
                -no-opengl -no-dbus -no-icu -no-feature-tabletevent
                -no-feature-sql -no-feature-network -no-feature-testlib -no-feature-xml
                -no-feature-concurrent
                -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype)
WIN_JOBS_MAX=8

win_jobs() { local n; n=$(jobs); [ "$n" -gt $WIN_JOBS_MAX ] && n=$WIN_JOBS_MAX; echo "$n"; }

win_qt_version() { dpkg-query -W -f='${Version}' qt6-base-dev; }

# The cache key: Qt's Debian version, the configure options and the toolchain file.
win_qt_prefix() {
  local key
  key=$( { win_qt_version; printf '%s\n' "${WIN_QT_OPTIONS[@]}"; cat "$WIN_TOOLCHAIN"; } \
         | sha256sum | cut -c1-12)
  echo "$WIN_CACHE/qt-$(win_qt_version | sed 's/[+~:].*//')-$key"
}

# Fetches the qt6-base source the host's Qt was built from, through a private apt
# directory: the system's lists stay as they are. The archive's address comes from
# the system's own sources.
win_qt_source() {
  local dir=$1 codename uri version
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  uri=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(TARGET_OF)' \
        | awk -v c="$codename" '$2 == c && $3 == "deb" { print $1; exit }')
  if [ -z "$uri" ]; then
    echo "jb: no apt source for $codename found to fetch the Qt source from" >&2
    return 1
  fi
  version=$(win_qt_version)
  mkdir -p "$dir/apt/lists/partial" "$dir/apt/parts" "$dir/src"
  printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\n' "$uri" "$codename" \
    > "$dir/apt/parts/qt-source.sources"
  local opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$dir/apt/parts"
              -o "Dir::State::Lists=$dir/apt/lists" -o APT::Sandbox::User=root)
  apt-get "${opts[@]}" update -qq
  (cd "$dir/src" && apt-get "${opts[@]}" source -qq --download-only "qt6-base=$version")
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
  work=$WIN_CACHE/qt-work
  rm -rf "$work" "$prefix.tmp"
  mkdir -p "$work"
  win_qt_source "$work"
  mkdir -p "$work/build"
  (cd "$work/build" &&
   "$work/src/qtbase/configure" -prefix "$prefix.tmp" "${WIN_QT_OPTIONS[@]}" -- \
     -G Ninja -DCMAKE_TOOLCHAIN_FILE="$WIN_TOOLCHAIN" \
     -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake > "$work/configure.log" 2>&1) || {
    echo "jb: Qt configure failed; see $work/configure.log" >&2; return 1; }
  set -o pipefail
  cmake --build "$work/build" --parallel "$(win_jobs)" 2>&1 | win_progress "Qt for Windows" "$work/build.log" || {
    echo "jb: Qt build failed; see $work/build.log" >&2; return 1; }
  cmake --install "$work/build" > "$work/install.log" 2>&1
  mv "$prefix.tmp" "$prefix"
  rm -rf "$work"
}
