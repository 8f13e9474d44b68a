// TXT 200-column statement reader (see txtreader.h).
#include "extrato/layouts/txtreader.h"

#include "extrato/layouts/colunas.h"
#include "extrato/ofx/textutil.h"

namespace vorta::extrato {

namespace {

constexpr qsizetype kComprimento = 200;

// Categories from 200 up are credits.
bool credito(const Decimal& categoria) {
    return categoria.value >= 200;
}

} // namespace

ExtratoArquivo leExtratoTxt(QByteArrayView conteudo) {
    using colunas::Linha;
    ExtratoArquivo extrato;
    extrato.layout = QStringLiteral("txt");
    const bool utf8 = colunas::charsetDe(conteudo) == Charset::Utf8;
    extrato.charset = charsetName(utf8 ? Charset::Utf8 : Charset::Windows1252);
    for (const char c : conteudo)
        if (static_cast<unsigned char>(c) >= 0x80) {
            extrato.naoAscii = true;
            break;
        }

    // The layout has no totals record: they are summed over every movement, whatever its date.
    qsizetype movimentos = 0;
    {
        LineCursor cursor(conteudo);
        QByteArrayView texto;
        while (cursor.next(texto)) {
            const Linha linha{texto, cursor.lineNumber(), utf8};
            colunas::exigeComprimento(linha, kComprimento);
            switch (linha.em(1)) {
            case '1':
                extrato.saldoInicial = linha.centavosDe(87, 104);
                if (linha.em(105) == 'D') extrato.saldoInicial = extrato.saldoInicial.negated();
                break;
            case '2': {
                ++movimentos;
                const Decimal categoria = linha.numeroDe(43, 45);
                const Amount valor = linha.valorDe(87, 104);
                Amount& total = credito(categoria) ? extrato.totalCreditos : extrato.totalDebitos;
                total = total.plus(valor);
                break;
            }
            default:
                break;
            }
        }
    }

    extrato.movimentos.reserve(static_cast<size_t>(movimentos));
    LineCursor cursor(conteudo);
    QByteArrayView texto;
    while (cursor.next(texto)) {
        const Linha linha{texto, cursor.lineNumber(), utf8};
        if (linha.em(1) != '2') continue;
        MovimentoArquivo& m = extrato.movimentos.emplace_back();
        m.linha = linha.numero;
        const char ano[4] = {'2', '0', linha.em(85), linha.em(86)};
        m.data = linha.dataDe(linha.campo(81, 82), linha.campo(83, 84), QByteArrayView(ano, 4), 81, 86);
        m.agencia = linha.numeroDe(18, 20);
        m.digitoAgencia = linha.textoDe(21, 21);
        m.conta = linha.numeroDe(22, 40);
        m.digitoConta = linha.textoDe(41, 41);
        m.categoria = linha.numeroDe(43, 45);
        m.tipo = credito(*m.categoria) ? QStringLiteral("C") : QStringLiteral("D");
        m.historico = linha.textoDe(50, 74);
        // A document of zeros means the bank wrote it in the last columns.
        m.documento =
            linha.campo(75, 80) == QByteArrayView("000000") ? linha.textoDe(195, 200) : linha.textoDe(75, 80);
        m.valor = linha.valorDe(87, 104);
        m.banco = linha.numeroDe(192, 194);
    }
    return extrato;
}

ExtratoArquivo leArquivoTxt(const QString& arquivo) {
    const QByteArray conteudo = readWholeFile(arquivo);
    return leExtratoTxt(conteudo);
}

} // namespace vorta::extrato
