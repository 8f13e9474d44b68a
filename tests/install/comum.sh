# shellcheck shell=bash
# Shared by the install tests: failing with a reason, and running the installed tools of a tree.

falha() {
    echo "FALHOU: $*" >&2
    exit 1
}

# No ELF file under $1 may reach the build or source folder: every RUNPATH starts at $ORIGIN, and
# no path of either folder is left in the code or data (debug information aside).
confere_sem_caminhos_da_compilacao() {
    local raiz=$1 build=$2 fonte=$3 f rp achados entrada
    # Beside the tree, inside the caller's scratch folder, so that a failure leaves nothing behind.
    local copia
    copia="$(dirname "$raiz")/sem-depuracao.tmp"
    while IFS= read -r f; do
        [ "$(head -c 4 "$f" | tail -c 3)" = ELF ] || continue
        while IFS= read -r rp; do
            for entrada in ${rp//:/ }; do
                # shellcheck disable=SC2016 # the literal $ORIGIN of the loader
                [[ $entrada == '$ORIGIN'* ]] || falha "$f: RUNPATH $entrada não é relativo ao programa"
            done
        done < <(readelf -d "$f" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')
        objcopy --strip-debug "$f" "$copia"
        # Byte strings and QStringLiteral's UTF-16 alike.
        achados=$({ strings -a "$copia" && strings -a -el "$copia"; } | grep -F -e "$build" -e "$fonte" | head -3) || true
        [ -z "$achados" ] || falha "$f guarda um caminho da compilação: $achados"
    done < <(find "$raiz" -type f)
    rm -f "$copia"
}

# The libraries of the project a program loaded (module included), as LD_DEBUG=libs in $2 tells,
# must all come from the prefix $1.
confere_bibliotecas_de() {
    local prefixo=$1 saida=$2 carregadas b
    carregadas=$(sed -n 's/.*calling init: \(.*libvorta[^/]*\.so\)$/\1/p' "$saida" | sort -u)
    [ -n "$carregadas" ] || falha "nenhuma biblioteca do projeto carregada: $(grep -v '^ *[0-9]*:' "$saida")"
    while IFS= read -r b; do
        [[ $(realpath -m "$b") == "$prefixo"/* ]] || falha "biblioteca carregada fora da instalação: $b"
    done <<<"$carregadas"
}

# The installed tools on a new database: --init --demo, an import of a sample file from the
# installed share folder written once, and refused the second time; $1 bin folder, $2 share/vorta,
# $3 scratch folder, $4 the prefix every project library must be loaded from. (Locals here must not
# be called tmp: the callers' EXIT trap removes their own $tmp and would see a local instead.)
roda_ferramentas() {
    local bin=$1 share=$2 pasta=$3 prefixo=$4 db=$3/d.db s
    # The environment the build could leak in through.
    unset LD_LIBRARY_PATH VORTA_MODULE VORTA_DB
    cd "$pasta" || falha "sem a pasta $pasta"

    "$bin/vorta-sql" --db "$db" --init --demo >/dev/null || falha "vorta-sql --init --demo"
    local antes
    antes=$("$bin/vorta-sql" --db "$db" -e "SELECT COUNT(*) FROM VORTA_FIN.EXTRATO_BANCARIO" | tail -1)
    [[ $antes =~ ^[0-9]+$ ]] || falha "contagem de extratos ilegível: $antes"
    [ "$antes" -gt 0 ] || falha "a demonstração não carregou extratos"

    local amostra=$share/samples/bb_001.ofx
    [ -f "$amostra" ] || falha "amostra não instalada: $amostra"
    s=0
    LD_DEBUG=libs "$bin/vorta-extrato" import --db "$db" --account 56789 --layout ofx "$amostra" --write \
        2>"$pasta/ld-extrato.txt" >"$pasta/import.txt" || s=$?
    [ "$s" = 0 ] || falha "vorta-extrato import: status $s: $(grep -v '^ *[0-9]*:' "$pasta/ld-extrato.txt")"
    confere_bibliotecas_de "$prefixo" "$pasta/ld-extrato.txt"
    local depois
    depois=$("$bin/vorta-sql" --db "$db" -e "SELECT COUNT(*) FROM VORTA_FIN.EXTRATO_BANCARIO" | tail -1)
    # The sample has movements on three days: one statement each.
    local gravados
    gravados=$(grep -o '"id":[0-9]*,"day":' "$pasta/import.txt" | wc -l)
    [ "$gravados" = 3 ] || falha "importação gravou $gravados extratos, não 3: $(cat "$pasta/import.txt")"
    [ "$depois" = $((antes + 3)) ] || falha "extratos: $antes antes, $depois depois da importação"
    s=0
    "$bin/vorta-extrato" import --db "$db" --account 56789 --layout ofx "$amostra" --write >/dev/null 2>&1 || s=$?
    [ "$s" = 3 ] || falha "a segunda importação do mesmo arquivo deu status $s, não 3"

    # The host loads the module from the installed library folder.
    s=0
    LD_DEBUG=libs "$bin/vorta-host" --db "$db" --screenshot "$pasta/fotos" 2>"$pasta/ld-host.txt" >/dev/null || s=$?
    [ "$s" = 0 ] || falha "vorta-host --screenshot: status $s: $(grep -v '^ *[0-9]*:' "$pasta/ld-host.txt" | tail -5)"
    grep -q 'calling init: .*/libvortafin\.so$' "$pasta/ld-host.txt" || falha "vorta-host não carregou o módulo"
    confere_bibliotecas_de "$prefixo" "$pasta/ld-host.txt"
}
