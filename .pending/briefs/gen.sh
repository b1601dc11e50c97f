#!/bin/bash
# gen.sh N JOBS "context paragraph"
N=$1; J=$2; CTX=$3
cat > /work/briefs/tasks/$N.md <<EOT
# Task: tracker issue $N

First read /work/briefs/common.md: it holds the binding rules for all helpers.

Your issue: run \`issues show $N\` (read-only use; never run other \`issues\` sub-commands such as
resolved or note: the lead does that). Issue texts say "#N": the tracker number is N + 3.
Read the Parts it names in /work/shared/spec/, the planning notes it names, ARCHITECTURE.md and STYLE.md,
and the existing code your Parts build on (grep src/ for the names), before writing code.

Your worktree: /work/wt-$N (branch issue-$N, made from main${WTNOTE}). Work and build only there, at most -j$J
(\`make test JOBS=$J\` the first time; then \`cmake --build build -j$J\` and ctest with -R filters; the
whole suite before your final commit). Several helpers build at once on this machine: keep to -j$J.
The lead merges your branch into main; commit your work in small commits as you go, so that the lead can
land finished pieces early.

Session timing: the lead's session ends at about 16:04 UTC (see \`date\`); the lead collects branches at about
15:50 UTC. Whatever is not committed by then may be lost or wait for a later session. Commit each
finished step at once (small commits, tree building and its tests passing), so a later helper can
continue from your branch. Read before you build, but start building early. At 15:50 UTC at the latest,
commit what builds and passes, and end with your report: what is built, what deviates from the Parts and
why (each unsafe ask / obvious fault you handled, by its notes label), what is left (each call left out
for a later issue, named), and merge notes.
Context: $CTX
EOT
