#!/usr/bin/env bash
# scripts/package: the .deb depends on the Debian packages of the libraries it links, holds the
# installed layout, installs with dpkg into a scratch root (checked against the packages this machine
# has), runs from there and is removed cleanly.
# Arguments: build folder, source folder, the install's library folder.
set -euo pipefail
build=$1 fonte=$2 libdir=$3
. "$(dirname "$0")/comum.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
VORTA_BUILD_DIR=$build "$fonte/scripts/package" "$tmp/pacotes" >/dev/null
debs=("$tmp"/pacotes/*.deb)
if [ ${#debs[@]} != 1 ] || [ ! -f "${debs[0]}" ]; then falha "esperado um .deb em $tmp/pacotes: ${debs[*]}"; fi
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = vorta ] || falha "nome do pacote: $(dpkg-deb -f "$deb" Package)"
depends=$(dpkg-deb -f "$deb" Depends)
nomes=$(sed 's/ ([^)]*)//g; s/, */\n/g' <<<"$depends")
for d in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libsqlite3-0 libpq5; do
    grep -qxF "$d" <<<"$nomes" || falha "Depends sem $d: $depends"
done
! grep -q -- '-dev$' <<<"$nomes" || falha "Depends pede pacote de desenvolvimento: $depends"

dpkg-deb -c "$deb" | awk '{print $6}' >"$tmp/conteudo"
for f in ./usr/bin/vorta-host ./usr/bin/vorta-sql ./usr/bin/vorta-extrato ./usr/"$libdir"/libvortafin.so \
    ./usr/"$libdir"/libvorta_core.so ./usr/share/vorta/schema/06_vorta_fin.sql ./usr/share/vorta/demo/06_extratos.sql \
    ./usr/share/vorta/postgresql/01_funcoes.sql ./usr/share/vorta/samples/bb_001.ofx ./usr/share/doc/vorta/README.md; do
    grep -qxF "$f" "$tmp/conteudo" || falha "o pacote não tem $f"
done

# A scratch root whose package list is this machine's: dpkg checks the dependencies for real.
raiz=$tmp/raiz
mkdir -p "$raiz"/var/lib/dpkg/{info,updates,triggers}
cp /var/lib/dpkg/status "$raiz"/var/lib/dpkg/status
touch "$raiz"/var/lib/dpkg/available
instala() { dpkg --root="$raiz" --log="$tmp/dpkg.log" --force-not-root "$@"; }
instala -i "$deb" >"$tmp/dpkg.txt" 2>&1 || falha "dpkg -i: $(cat "$tmp/dpkg.txt")"
[ "$(dpkg-query --admindir="$raiz/var/lib/dpkg" -W -f='${Status}' vorta)" = "install ok installed" ] ||
    falha "dpkg não registrou o pacote instalado"

confere_sem_caminhos_da_compilacao "$raiz/usr" "$build" "$fonte"
mkdir "$tmp/trabalho"
roda_ferramentas "$raiz/usr/bin" "$raiz/usr/share/vorta" "$tmp/trabalho" "$raiz/usr"

instala -r vorta >"$tmp/dpkg.txt" 2>&1 || falha "dpkg -r: $(cat "$tmp/dpkg.txt")"
if [ -e "$raiz/usr/bin/vorta-host" ] || [ -e "$raiz/usr/$libdir/libvortafin.so" ]; then
    falha "dpkg -r deixou arquivos do pacote"
fi
echo "pacote $(basename "$deb"): ok"
