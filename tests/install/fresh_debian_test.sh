#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# The README's commands as the first ones on a fresh machine: in a fresh Debian root (debootstrap,
# the release of this machine, its smallest variant, with git and nothing more), in a clone of
# this checkout's commit under a folder whose name holds a blank, `bash tools/web.sh --build`
# must build the page, and in a second such root `bash tools/release.sh` must make the release.
# Needs root (debootstrap, chroot, mounts) and the network; it downloads and installs a whole
# system, so tools/test.sh runs it only when CRIBBAGE_FRESH_DEBIAN is set. Usage:
#   fresh_debian_test.sh [MIRROR]
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
mirror=${1:-http://deb.debian.org/debian}
fail() { echo "FAIL: $*"; exit 1; }

[ "$(id -u)" = 0 ] || { echo "SKIP: a Debian root needs root"; exit 77; }
command -v debootstrap >/dev/null || { echo "SKIP: debootstrap is missing"; exit 77; }
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$suite" ] || { echo "SKIP: this machine's Debian release is not known"; exit 77; }

work=$(mktemp -d)
# The roots' mounts live in a mount namespace of the test's own (unshare), so they end with it.
trap 'rm -rf --one-file-system "$work"' EXIT
commit=$(git -C "$source" rev-parse HEAD)

# The downloads are kept once for both roots.
mkdir -p "$work/archives/partial"
debootstrap --variant=minbase --include=git,ca-certificates --cache-dir="$work/archives" \
  "$suite" "$work/base" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  fail "debootstrap: $(tail -n 20 "$work/debootstrap.log")"
cp /etc/resolv.conf "$work/base/etc/resolv.conf"

# Runs COMMAND as the first one in a new root made from the fresh one, in the clone $tree; $1
# names the root.
inside="/root/my games/cribbage"
first_command() {
  local name=$1 root=$work/$1; shift
  tree=$root$inside
  cp -a "$work/base" "$root"
  git clone -q "$source" "$tree"
  git -C "$tree" checkout -q "$commit"
  local start=$SECONDS status=0
  unshare --mount --propagation private bash -c '
    root=$1 archives=$2 inside=$3; shift 3
    mount -t proc proc "$root/proc" && mount --rbind /dev "$root/dev" &&
      mount -t sysfs sysfs "$root/sys" && mount --bind "$archives" "$root/var/cache/apt/archives" &&
      mount -t tmpfs tmpfs "$root/tmp" || exit 1
    exec chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
      bash -c "cd \"\$0\" && \"\$@\"" "$inside" "$@"' _ "$root" "$work/archives" "$inside" "$@" \
    >"$work/$name.log" 2>&1 </dev/null || status=$?
  echo "$name: status $status after $((SECONDS - start)) s"
  [ "$status" = 0 ] || fail "$*: $(tail -n 30 "$work/$name.log")"
}

first_command web bash tools/web.sh --build
[ -f "$tree/build-web/site/index.html" ] || fail "web.sh --build made no page"
rm -rf --one-file-system "$work/web"

first_command release bash tools/release.sh
(cd "$tree/dist" && sha256sum --quiet -c SHA256SUMS) || fail "the release's sums do not check"
ls "$tree/dist"/cribbage_*.deb "$tree/dist"/cribbage-*.tar.gz "$tree/dist"/cribbage-web-*.zip \
  >/dev/null || fail "the release is not whole: $(ls "$tree/dist")"
# Made with the same packages, the artifacts are the ones made on this machine.
if [ -f "$source/dist/SHA256SUMS" ]; then
  if cmp -s "$source/dist/SHA256SUMS" "$tree/dist/SHA256SUMS"; then
    echo "the fresh root's artifacts are the ones in $source/dist/, byte for byte"
  else
    echo "note: the fresh root's artifacts differ from $source/dist/ (other package versions?):"
    diff "$source/dist/SHA256SUMS" "$tree/dist/SHA256SUMS" || true
  fi
fi
echo "PASS"
