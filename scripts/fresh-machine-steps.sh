# The commands of the fresh-machine check, sourced by scripts/fresh-machine-session.sh,
# which sets root, logs, user, uid, the limits, say and failed.

# Each step's first process: on TERM it asks every other process of the step to end,
# gives them five seconds, then leaves, and the kernel ends what is left.
step_init='
trap "kill -TERM -1 2>/dev/null
      for _ in \$(seq 50); do others=(\"$STEP_PROC\"/[0-9]*); [ \${#others[@]} -le 1 ] && break; sleep 0.1; done
      exit 143" TERM
"$@" </dev/null &
wait $!'

# A command line in the machine, run by bash in the clone's folder, in a process
# namespace of its own with its own /proc: when it ends, everything it started ends
# with it. The environment is a new shell's: PATH, HOME and what is given.
#   step [--user] [--image] [VAR=value ...] -- COMMAND-LINE
#   --user   as the unprivileged user, in its home; else as root
#   --image  as a container image starts a shell: no locale
step() {
    local who=() home=/root path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin env=(LANG=C.UTF-8)
    [ "$1" = --user ] && { who=(--userspec="$uid:$uid"); home="/home/$user"; path=/usr/local/bin:/usr/bin:/bin; shift; }
    [ "$1" = --image ] && { env=(); shift; }
    while [ "$1" != -- ]; do env+=("$1"); shift; done
    shift
    [ -n "${who[*]}" ] && env+=(USER="$user" LOGNAME="$user")
    STEP_PROC="$root/proc" unshare --pid --fork --kill-child --mount-proc="$root/proc" -- \
        bash -c "$step_init" step-init timeout "${limit:-0}" chroot "${who[@]}" "$root" \
        /usr/bin/env -i PATH="$path" HOME="$home" "${env[@]}" bash -c "cd ~/quendrel && $1"
}

# A background step's first process inside its namespace: the first descendant with a
# process id of its own there. Prints nothing while the step is still being set up.
step_first_process() {  # the background step's process id
    local pid="$1" ids
    while [ -n "$pid" ]; do
        ids="$(awk '/^NSpid:/ { print NF - 1 }' "/proc/$pid/status" 2>/dev/null)"
        [ "${ids:-0}" -gt 1 ] && { echo "$pid"; return; }
        pid="$(cat "/proc/$pid/task/$pid/children" 2>/dev/null)"
        pid="${pid%% *}"
    done
}

# Ends a step started in the background and everything in it, then waits for it: first
# gently, then, ten seconds on, by force (the namespace's first process ends them all).
stop_step() {  # the step's process id
    local step="$1" init guard
    init="$(step_first_process "$step")"
    [ -n "$init" ] && kill -TERM "$init" 2>/dev/null
    (sleep 10; pkill -KILL -P "$step"; [ -n "$init" ] && kill -KILL "$init") >/dev/null 2>&1 &
    guard=$!
    wait "$step" 2>/dev/null
    kill "$guard" 2>/dev/null
    wait "$guard" 2>/dev/null
    return 0
}

# The main window: the viewable top-level window titled "Quendrel" that is 700 pixels
# wide (the splash carries the same title).
main_window_shown() {  # xwininfo arguments naming the display
    local id
    for id in $(xwininfo "$@" -root -tree 2>/dev/null | awk '/"Quendrel"/ && / 700x/ { print $1 }'); do
        xwininfo "$@" -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" && return 0
    done
    return 1
}

wait_for_main_window() {  # step's process id, limit in seconds, xwininfo arguments
    local pid="$1" limit="$2" waited=0
    shift 2
    while ! main_window_shown "$@"; do
        kill -0 "$pid" 2>/dev/null || return 1
        [ "$waited" -ge $((limit * 2)) ] && return 1
        sleep 0.5
        waited=$((waited + 1))
    done
}

# The display an xvfb-run started inside the machine picked, found through the key it
# keeps in a folder of its own under the machine's /tmp, one that was not there before;
# prints the key's file and the display.
xvfb_run_display() {  # the folders that were there before, as ls lists them
    local before="$1" folder display
    for _ in $(seq 240); do
        for folder in "$root"/tmp/xvfb-run.*; do
            [[ $'\n'"$before"$'\n' == *$'\n'"$folder"$'\n'* ]] && continue
            display="$(xauth -f "$folder/Xauthority" list 2>/dev/null | sed -n 's/^[^ ]*\(:[0-9]*\) .*/\1/p')"
            [ -n "$display" ] && { echo "$folder/Xauthority ${display%%$'\n'*}"; return 0; }
        done
        sleep 0.5
    done
    return 1
}

# The README's lines for a machine without a display, as they stand.
readme_recipe() {
    awk '/^On a machine without a display/ { found = 1; next }
         found && /^    / { sub(/^    /, ""); print; block = 1; next }
         found && block { exit }' "$root/root/quendrel/README.md"
}

# What scripts/run tells a user without a display.
printed_recipe() {  # step options
    step "$@" -- scripts/run 2>&1 | sed -n 's/^  //p'
}

# Types a recipe's lines as a user would: each but the last to its end, then the last,
# which starts the program on a virtual display, until the main window shows.
run_recipe() {  # log's name, name in the notes, recipe, step options
    local log="$logs/$1.log" name="$2" recipe="$3" start pid found before
    shift 3
    start="$(date +%s.%N)"
    limit="$window_limit" step "$@" -- "${recipe%$'\n'*}" >"$log" 2>&1 ||
        { failed "$name: '${recipe%$'\n'*}' failed (see ${log##*/})"; return; }
    before="$(ls -d "$root"/tmp/xvfb-run.* 2>/dev/null)"
    limit="$window_limit" step "$@" -- "${recipe##*$'\n'}" >>"$log" 2>&1 &
    pid=$!
    if found="$(xvfb_run_display "$before")" && XAUTHORITY="${found% *}" wait_for_main_window "$pid" "$window_limit" \
        -display "${found#* }"; then
        say "$name: main window after $(seconds_since "$start") s"
    else
        failed "$name: no main window (see ${log##*/})"
    fi
    stop_step "$pid"
}

# As in a container made from Debian's official image: root, no display, no locale, no
# package lists; the README's lines typed as they stand.
check_image() {
    local recipe printed
    recipe="$(readme_recipe)"
    printed="$(printed_recipe --image)"
    printf '%s\n' "$recipe" >"$logs/readme-recipe"
    [[ "$recipe" == *$'\n'* ]] || { failed "image: no recipe for a machine without a display in the README"; return; }
    [ "$printed" = "$recipe" ] || failed "image: scripts/run's recipe is not the README's: $printed"
    run_recipe image "image, README's lines" "$recipe" --image
    # On a Wayland desktop the program runs natively only with the toolkit's platform.
    step -- "dpkg-query -W -f='\${Status}' qt6-wayland" 2>/dev/null | grep -q "install ok installed" ||
        failed "image: scripts/run left the toolkit's Wayland platform (qt6-wayland) uninstalled"
}

# scripts/run on a display from outside the machine, in a session's runtime folder, as a
# desktop has them.
check_run_on_display() {
    local ready=/tmp/xvfb-ready number="" start pid server
    mkfifo "$ready"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" 2>"$logs/xvfb.log" &
    server=$!
    read -r -t 30 number <"$ready"
    rm -f "$ready"
    if [ -z "$number" ]; then
        failed "display: Xvfb did not start"
    else
        start="$(date +%s.%N)"
        mkdir -p -m 0700 "$root/run/user/0"
        limit="$window_limit" step DISPLAY=":$number" XDG_RUNTIME_DIR=/run/user/0 -- scripts/run >"$logs/run.log" 2>&1 &
        pid=$!
        if wait_for_main_window "$pid" "$window_limit" -display ":$number"; then
            say "scripts/run on a display: main window after $(seconds_since "$start") s"
        else
            failed "scripts/run on a display: no main window (see run.log)"
        fi
        stop_step "$pid"
    fi
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
}

# A user with sudo, with the virtual display's packages gone and no package lists again,
# types what scripts/run prints, which must be the README's with sudo before apt-get.
check_user_with_sudo() {
    local recipe printed
    add_user_with_sudo || { failed "user with sudo: could not be made (see user-setup.log)"; return; }
    recipe="$(readme_recipe | sed 's/apt-get/sudo apt-get/g')"
    printed="$(printed_recipe --user)"
    [ "$printed" = "$recipe" ] || { failed "user with sudo: scripts/run's recipe is not the README's: $printed"; return; }
    run_recipe user "user with sudo" "$printed" --user
}

add_user_with_sudo() {
    step -- "apt-get install -y -qq sudo && useradd -m -u $uid -s /bin/bash $user &&
             apt-get purge -y -qq xvfb xauth && apt-get autoremove -y -qq" >"$logs/user-setup.log" 2>&1 || return 1
    empty_package_lists
    echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
    chmod 0440 "$root/etc/sudoers.d/$user"
    git clone --quiet "$checkout" "$root/home/$user/quendrel" && chown -R "$uid:$uid" "$root/home/$user/quendrel"
}

check_test() {
    local start closing
    start="$(date +%s.%N)"
    if limit="$test_limit" step -- scripts/test >"$logs/test.log" 2>&1; then
        closing="$(grep -E '^[0-9]+ passed, [0-9]+ failed' "$logs/test.log" | tail -n 1)"
        say "scripts/test: $closing in $(seconds_since "$start") s"
    else
        failed "scripts/test: failed (see test.log)"
        tail -n 40 "$logs/test.log"
    fi
}

# Compiler and toolkit warnings of the builds above, and CMake's: their count.
check_warnings() {
    local count
    count="$(cat "$logs"/{image,run,user,test}.log 2>/dev/null | grep -Ec 'warning:|CMake Warning')"
    if [ "$count" -eq 0 ]; then say "build warnings: none"; else failed "build warnings: $count (see the logs)"; fi
}
