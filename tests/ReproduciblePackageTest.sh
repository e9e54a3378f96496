#!/usr/bin/env bash
# Makes the Debian package twice from the committed HEAD, with everything around the build that
# should not matter made different: the build folder's path, the time zone, the locale, the umask,
# the sources' modification times and the time of the build itself. The two packages must be the
# same bytes, with every time in them the commit's; where they differ, this shows how: the
# package's members, the files' names, modes, owners and times, the gzip headers, and which
# files' contents differ.
# Usage: ReproduciblePackageTest.sh REPOSITORY SCRATCH_DIR
set -euo pipefail
repo=$(cd "$1" && pwd) scratch=$2
commit=$(git -C "$repo" rev-parse HEAD)
rm -rf "$scratch"
mkdir -p "$scratch"

# Clones the commit into FOLDER, makes its package with the rest of the arguments as the
# environment, and copies the package to DEB.
make_package() {
    local folder=$1 deb=$2 umask=$3 sources_time=$4
    shift 4
    git clone -q --shared --no-checkout "$repo" "$folder"
    git -C "$folder" checkout -q --detach "$commit"
    # A checkout gives its files the time of the checkout; the package must take none of them.
    find "$folder" -path "$folder/.git" -prune -o -exec touch -h -d "$sources_time" {} +
    # The package's time is the commit's, not one given from outside.
    (umask "$umask" && cd "$folder" && env -u SOURCE_DATE_EPOCH "$@" scripts/package) \
        >"$deb.log" 2>&1 ||
        { cat "$deb.log"; echo "scripts/package failed in $folder"; exit 1; }
    cp "$folder"/build/release/colourlab_*.deb "$deb"
}

one=$scratch/one.deb two=$scratch/two.deb
make_package "$scratch/a/colourlab" "$one" 022 "2026-12-20 10:00:00 UTC" \
    TZ=UTC LANG=C.UTF-8 LC_ALL=
make_package "$scratch/a much/longer/path/to/colourlab" "$two" 077 "2027-01-01 23:59:59 UTC" \
    TZ=Pacific/Kiritimati LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
sha256sum "$one" "$two"
if cmp -s "$one" "$two"; then
    # Every time in the package is the commit's: the ar members' and the files' in each tar
    # member; the gzip headers hold none (0), as gzip -n leaves them, or the commit's.
    python3 - "$one" "$(git -C "$repo" log -1 --format=%ct "$commit")" <<'EOF_PYTHON'
import gzip, io, sys, tarfile
data, expected = open(sys.argv[1], "rb").read(), int(sys.argv[2])
times, at = [], 8
while at < len(data):
    name, mtime = data[at:at + 16].decode().strip(), int(data[at + 16:at + 28])
    size = int(data[at + 48:at + 58])
    member = data[at + 60:at + 60 + size]
    times.append((name, mtime))
    if name.endswith(".tar.gz"):
        header_time = int.from_bytes(member[4:8], "little")
        times.append((name + " gzip header", header_time if header_time != 0 else expected))
        with tarfile.open(fileobj=io.BytesIO(gzip.decompress(member))) as tar:
            times += [(name + ": " + entry.name, entry.mtime) for entry in tar]
    at += 60 + size + size % 2
wrong = [f"{name}: {mtime}" for name, mtime in times if mtime != expected]
if wrong:
    print(f"Times in the package that are not the commit's, {expected}:", *wrong, sep="\n")
    sys.exit(1)
EOF_PYTHON
    exit
fi

echo "The two packages differ:"
if command -v diffoscope >/dev/null; then
    diffoscope "$one" "$two" || true
    exit 1
fi
# Without diffoscope: the ar members, then each tar member's listing and gzip header, then each
# file whose contents differ.
for deb in "$one" "$two"; do
    unpacked=${deb%.deb}
    mkdir -p "$unpacked/members" "$unpacked/files"
    ar tv "$deb" >"$unpacked/ar.txt"
    (cd "$unpacked/members" && ar x "$deb")
    for member in "$unpacked"/members/*.tar.*; do
        name=$(basename "$member")
        od -A d -t x1 -N 10 "$member" >"$unpacked/$name.header"
        tar tvf "$member" --full-time --numeric-owner >"$unpacked/$name.list"
        mkdir -p "$unpacked/files/$name"
        tar xf "$member" -C "$unpacked/files/$name"
    done
done
for listing in ar.txt control.tar.gz.header control.tar.gz.list data.tar.gz.header \
               data.tar.gz.list; do
    diff -u --label "one $listing" --label "two $listing" \
        "$scratch/one/$listing" "$scratch/two/$listing" || true
done
diff -rq "$scratch/one/files" "$scratch/two/files" || true
exit 1
