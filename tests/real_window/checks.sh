# Reporting for the real-window checks. Source it from bash, then:
#   ok WHAT / fail WHAT          count and print one result
#   check WHAT CMD...            ok when CMD succeeds; CMD may set $mismatch
#   give_up WHAT                 fail and stop: what follows depends on it
#   summary                      prints the counts; fails when anything failed
# When $shot names a screenshot, a failure keeps it as real_window_failure.png.

failures=0
passes=0
ok() {
    passes=$((passes + 1))
    echo "ok: $1"
}
fail() {
    failures=$((failures + 1))
    echo "FAILED: $1"
    [ -n "${shot:-}" ] && [ -f "$shot" ] && cp "$shot" "$PWD/real_window_failure.png" &&
        echo "  (screen saved as $PWD/real_window_failure.png)"
}
summary() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}
give_up() {
    fail "$1"
    summary
    exit 1
}
check() {
    local what=$1
    shift
    mismatch=""
    if "$@"; then ok "$what"; else fail "$what${mismatch:+: $mismatch}"; fi
}
