#!/usr/bin/env bash
# `cmake --install` into a scratch prefix, the prefix then moved: the files are where a Debian system
# puts them, no program reaches back into the build, and the tools run from the moved prefix alone.
# Arguments: build folder, source folder, then the install's bin, library and data folders.
set -euo pipefail
build=$1 fonte=$2 bindir=$3 libdir=$4 datadir=$5
. "$(dirname "$0")/comum.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/instalado" >/dev/null
mv "$tmp/instalado" "$tmp/movido"
p=$tmp/movido

for f in "$bindir"/vorta-host "$bindir"/vorta-sql "$bindir"/vorta-extrato "$libdir"/libvortafin.so \
    "$libdir"/libvorta_core.so "$libdir"/libvorta_widgets.so "$libdir"/libvorta_reports.so \
    "$libdir"/libvorta_framework.so "$datadir"/doc/vorta/README.md "$datadir"/doc/vorta/docs/importacao.md; do
    [ -f "$p/$f" ] || falha "não instalado: $f"
done
for d in schema demo postgresql samples; do
    diff -r "$fonte/data/$d" "$p/$datadir/vorta/$d" >/dev/null || falha "share/vorta/$d difere de data/$d"
done
# Only what the module needs: no test, benchmark or fuzz program.
extras=$(find "$p/$bindir" -type f ! -name 'vorta-*')
[ -z "$extras" ] || falha "programas a mais instalados: $extras"

confere_sem_caminhos_da_compilacao "$p" "$build" "$fonte"
mkdir "$tmp/trabalho"
roda_ferramentas "$p/$bindir" "$p/$datadir/vorta" "$tmp/trabalho" "$p"
echo "instalação em $p: ok"
