// TXT 200-column statement reader (see txtreader.h).
#include "extrato/layouts/txtreader.h"

#include "extrato/layouts/colunas.h"
#include "extrato/layouts/linhasarquivo.h"
#include "extrato/ofx/readererror.h"
#include "extrato/ofx/textutil.h"

#include <QBuffer>
#include <QFile>

#include <optional>

namespace vorta::extrato {

namespace {

constexpr qsizetype kComprimento = 200;

// Categories from 200 up are credits.
bool credito(const Decimal& categoria) {
    return categoria.value >= 200;
}

MovimentoArquivo movimento(const colunas::Linha& linha) {
    MovimentoArquivo m;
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
    return m;
}

ExtratoArquivo le(QIODevice& arquivo, const QString& nome,
                  const std::function<void(const ExtratoArquivo&, const MovimentoArquivo&)>& cada) {
    using colunas::Linha;
    ExtratoArquivo extrato;
    extrato.layout = QStringLiteral("txt");

    // The layout has no totals record: they are summed over every movement, whatever its date.
    qsizetype movimentos = 0;
    // With cada, the details are handed on as they convert: they are converted once here too, so
    // that the second pass cannot fail after handing some on. The first such error is raised after
    // the file's shape is known to be right, as it would be in the second pass.
    std::optional<ReaderError> erroDeConversao;
    const auto validaAntes = [&](const Linha& linha) {
        if (!cada || erroDeConversao) return;
        try {
            // Only the fields that can fail; the texts always decode.
            const char ano[4] = {'2', '0', linha.em(85), linha.em(86)};
            linha.dataDe(linha.campo(81, 82), linha.campo(83, 84), QByteArrayView(ano, 4), 81, 86);
            linha.numeroDe(18, 20);
            linha.numeroDe(22, 40);
            linha.numeroDe(192, 194);
        } catch (const ReaderError& e) {
            erroDeConversao = e;
        }
    };
    {
        CharsetScan scan;
        LinhasArquivo linhas(arquivo, nome, 4 * kComprimento, &scan);
        QByteArrayView texto;
        while (linhas.next(texto)) {
            const Linha linha{texto, linhas.numero()};
            colunas::exigeComprimento(linha, kComprimento);
            switch (linha.em(1)) {
            case '1':
                extrato.saldoInicialInformado = true;
                extrato.saldoInicial = linha.centavosDe(87, 104);
                if (linha.em(105) == 'D') extrato.saldoInicial = extrato.saldoInicial.negated();
                break;
            case '2': {
                ++movimentos;
                validaAntes(linha);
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
        defineCharset(extrato, scan);
    }
    if (erroDeConversao) throw *erroDeConversao;

    const bool utf8 = voltaAoInicio(extrato, arquivo, nome);
    if (!cada) extrato.movimentos.reserve(static_cast<size_t>(movimentos));
    LinhasArquivo linhas(arquivo, nome, 4 * kComprimento);
    QByteArrayView texto;
    while (linhas.next(texto)) {
        const Linha linha{texto, linhas.numero(), utf8};
        if (linha.em(1) != '2') continue;
        if (cada)
            cada(extrato, movimento(linha));
        else
            extrato.movimentos.push_back(movimento(linha));
    }
    return extrato;
}

} // namespace

ExtratoArquivo leExtratoTxt(QByteArrayView conteudo) {
    QByteArray bytes = QByteArray::fromRawData(conteudo.data(), conteudo.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return le(buffer, QStringLiteral("conteúdo"), {});
}

ExtratoArquivo leArquivoTxt(const QString& arquivo,
                            const std::function<void(const ExtratoArquivo&, const MovimentoArquivo&)>& cada) {
    QFile f;
    abreArquivoComum(arquivo, f);
    return le(f, arquivo, cada);
}

} // namespace vorta::extrato
