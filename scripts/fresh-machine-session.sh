#!/usr/bin/env bash
# One release of the fresh-machine check (scripts/check-fresh-machine), run as the first
# process of namespaces of its own: mounts, processes, network, IPC and host name. Its
# /tmp is a memory file system that holds the machine, the displays' sockets and locks
# and every pipe, so that all of it vanishes with the session, however it ends; its
# network reaches the outside through a user-mode stack, so no display of this machine's
# can be reached from inside or clash with one started here. Each command in the machine
# runs in a process namespace of its own, so everything it started ends before the next.
# Writes one summary line to LOGS/summary and exits non-zero when a command failed.
#   fresh-machine-session.sh RELEASE ARCHIVE SECURITY-ARCHIVE CHECKOUT LOGS
# File descriptor 5: this machine's own network namespace, for the user-mode stack.
set -uo pipefail
release="$1" archive="$2" security="$3" checkout="$4" logs="$5"
here="$(cd "$(dirname "$0")" && pwd)"
window_limit=900 test_limit=3600
root=/tmp/machine
user=newcomer uid=1000
failures=0
notes=()

say() { notes+=("$1"); }
failed() { say "$1"; failures=$((failures + 1)); }
seconds_since() { echo "$(date +%s.%N) $1" | awk '{ printf "%.0f", $1 - $2 }'; }

# shellcheck source=scripts/fresh-machine-steps.sh
source "$here/fresh-machine-steps.sh"

isolate() {
    mount -t tmpfs -o mode=1777 tmpfs /tmp || return 1
    export TMPDIR=/tmp
    hostname quendrel-fresh
    local ready=/tmp/network-ready
    mkfifo "$ready"
    # The stack runs in this machine's network namespace and forwards the session's
    # connections; it is a process of the session, so it ends with it.
    nsenter --net=/proc/self/fd/5 -- slirp4netns --configure --mtu=65520 --disable-host-loopback \
        --ready-fd=6 1 tap0 6>"$ready" >"$logs/network.log" 2>&1 &
    exec 5<&-
    local answer=""
    read -r -t 20 answer <"$ready"
    rm -f "$ready"
    [ "$answer" = 1 ]
}

# A minimal Debian as its official container image has it: no package lists, root, no
# display; the clone in root's home.
make_machine() {
    debootstrap --variant=minbase "$release" "$root" "$archive" >"$logs/debootstrap.log" 2>&1 ||
        { tail -n 20 "$logs/debootstrap.log"; return 1; }
    printf 'deb %s %s main\n' "$archive" "$release" "$archive" "$release-updates" "$security" "$release-security" \
        >"$root/etc/apt/sources.list"
    echo "nameserver 10.0.2.3" >"$root/etc/resolv.conf"
    printf '127.0.0.1 localhost\n127.0.1.1 quendrel-fresh\n' >"$root/etc/hosts"
    empty_package_lists
    git clone --quiet "$checkout" "$root/root/quendrel" || return 1
    mount -t sysfs sysfs "$root/sys" && mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" &&
        mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
}

empty_package_lists() {
    rm -rf "$root"/var/lib/apt/lists/*
    mkdir -p "$root/var/lib/apt/lists/partial"
}

if isolate && make_machine; then
    check_image
    check_run_on_display
    check_user_with_sudo
    check_test
    check_warnings
    du -sh --one-file-system "$root" >"$logs/machine-size" 2>&1
else
    failed "the machine could not be made (see network.log, debootstrap.log)"
fi
line="$release:"
for note in "${notes[@]}"; do line+=" $note;"; done
echo "${line%;}" | tee "$logs/summary"
[ "$failures" -eq 0 ]
