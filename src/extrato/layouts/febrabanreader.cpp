// Febraban 240-column statement reader (see febrabanreader.h).
#include "extrato/layouts/febrabanreader.h"

#include "extrato/layouts/colunas.h"
#include "extrato/layouts/linhasarquivo.h"
#include "extrato/ofx/readererror.h"
#include "extrato/ofx/textutil.h"

#include <QBuffer>
#include <QFile>

#include <optional>

namespace vorta::extrato {

namespace {

constexpr qsizetype kComprimento = 240;

struct Colunas {
    int historicoDe, historicoAte, documentoDe, documentoAte;
};

Colunas colunasDe(VarianteFebraban v) {
    switch (v) {
    case VarianteFebraban::Bradesco237:
        return {177, 201, 212, 221};
    case VarianteFebraban::Sofisa637:
        return {177, 201, 202, 211};
    case VarianteFebraban::Generico:
        break;
    }
    return {181, 201, 202, 240};
}

// The batch trailer's closing balance: date (143-150, DDMMYYYY), amount in cents (151-168) and
// sign (169). Read without refusing the file: a trailer that leaves them out states no balance.
void saldoDoTrailer(const colunas::Linha& linha, ExtratoArquivo& extrato) {
    const auto digitos = [&](int de, int ate) -> std::optional<qint64> {
        const QByteArrayView v = linha.campo(de, ate);
        for (const char ch : v)
            if (ch < '0' || ch > '9') return std::nullopt;
        return parseInteger(v);
    };
    const auto dia = digitos(143, 144), mes = digitos(145, 146), ano = digitos(147, 150);
    const auto valor = digitos(151, 168);
    const QDate data = dia && mes && ano ? makeDate(*ano, *mes, *dia) : QDate();
    const char sinal = linha.em(169);
    extrato.saldoFinalInformado = data.isValid() && valor && (sinal == 'C' || sinal == 'D');
    if (!extrato.saldoFinalInformado) {
        extrato.saldoFinal = Amount{};
        extrato.dataSaldoFinal = QDate();
        return;
    }
    extrato.saldoFinal = Amount::fromCents(sinal == 'D' ? -*valor : *valor);
    extrato.dataSaldoFinal = data;
}

MovimentoArquivo detalhe(const colunas::Linha& linha, const Colunas& c) {
    MovimentoArquivo m;
    m.linha = linha.numero;
    m.data = linha.dataDe(linha.campo(143, 144), linha.campo(145, 146), linha.campo(147, 150), 143, 150);
    m.banco = linha.numeroDe(1, 3);
    m.agencia = linha.numeroDe(53, 57);
    m.digitoAgencia = linha.textoDe(58, 58);
    m.conta = linha.numeroDe(59, 70);
    m.digitoConta = linha.textoDe(71, 71);
    m.valor = linha.valorDe(151, 168);
    m.tipo = linha.textoDe(169, 169);
    m.historico = colunas::maiusculas(linha.textoDe(c.historicoDe, c.historicoAte));
    m.documento = linha.textoDe(c.documentoDe, c.documentoAte);
    return m;
}

ExtratoArquivo le(QIODevice& arquivo, const QString& nome, VarianteFebraban variante,
                  const std::function<void(const ExtratoArquivo&, const MovimentoArquivo&)>& cada) {
    using colunas::Linha;
    ExtratoArquivo extrato;
    extrato.layout = nomeLayout(variante);
    const Colunas c = colunasDe(variante);

    // First the whole file's shape, character set, balance and totals, before any detail converts;
    // with several batches the last header and trailer count.
    qsizetype detalhes = 0;
    // With cada, the details are handed on as they convert: they are converted once here too, so
    // that the second pass cannot fail after handing some on. The first such error is raised after
    // the file's shape is known to be right, as it would be in the second pass.
    std::optional<ReaderError> erroDeConversao;
    const auto validaAntes = [&cada, &erroDeConversao](const Linha& linha) {
        if (!cada || erroDeConversao) return;
        try {
            // Only the fields that can fail; the texts always decode.
            linha.dataDe(linha.campo(143, 144), linha.campo(145, 146), linha.campo(147, 150), 143, 150);
            linha.numeroDe(1, 3);
            linha.numeroDe(53, 57);
            linha.numeroDe(59, 70);
            linha.valorDe(151, 168);
        } catch (const ReaderError& e) {
            erroDeConversao = e;
        }
    };
    {
        CharsetScan scan;
        LinhasArquivo linhas(arquivo, nome, 4 * kComprimento, &scan);
        QByteArrayView texto;
        qint64 loteAberto = 0; // line of the batch header whose trailer is still to come
        char ultimo = 0;
        while (linhas.next(texto)) {
            const Linha linha{texto, linhas.numero()};
            colunas::exigeComprimento(linha, kComprimento);
            ultimo = linha.em(8);
            if (loteAberto > 0 && (ultimo == '1' || ultimo == '9'))
                throw ReaderError(
                    QStringLiteral("o lote aberto nesta linha não tem registro trailer de lote."),
                    loteAberto);
            switch (ultimo) {
            case '1':
                loteAberto = linha.numero;
                extrato.saldoInicialInformado = true;
                extrato.saldoInicial = linha.centavosDe(151, 168);
                if (linha.em(169) == 'D') extrato.saldoInicial = extrato.saldoInicial.negated();
                break;
            case '5':
                loteAberto = 0;
                extrato.totalDebitos = linha.centavosDe(177, 194);
                extrato.totalCreditos = linha.centavosDe(195, 212);
                ++extrato.lotes;
                extrato.debitosDosLotes = extrato.debitosDosLotes.plus(extrato.totalDebitos);
                extrato.creditosDosLotes = extrato.creditosDosLotes.plus(extrato.totalCreditos);
                saldoDoTrailer(linha, extrato);
                break;
            case '3':
                ++detalhes;
                validaAntes(linha);
                break;
            case '9':
                if (parseInteger(linha.campo(24, 29)).value_or(-1) != linha.numero)
                    throw ReaderError(
                        QStringLiteral("o trailer do arquivo informa %1 registros (colunas 24 a 29), "
                                       "mas o arquivo tem %2.")
                            .arg(linha.textoDe(24, 29), QString::number(linha.numero)),
                        linha.numero);
                break;
            default:
                break;
            }
        }
        // A file cut short must not pass for a shorter statement: it ends with its trailer.
        if (ultimo != '9')
            throw ReaderError(
                QStringLiteral("o arquivo termina sem o registro trailer do arquivo: está incompleto."),
                linhas.numero());
        defineCharset(extrato, scan);
    }
    if (erroDeConversao) throw *erroDeConversao;

    const bool utf8 = voltaAoInicio(extrato, arquivo, nome);
    if (!cada) extrato.movimentos.reserve(static_cast<size_t>(detalhes));
    LinhasArquivo linhas(arquivo, nome, 4 * kComprimento);
    QByteArrayView texto;
    while (linhas.next(texto)) {
        const Linha linha{texto, linhas.numero(), utf8};
        if (linha.em(8) != '3') continue;
        if (cada)
            cada(extrato, detalhe(linha, c));
        else
            extrato.movimentos.push_back(detalhe(linha, c));
    }
    return extrato;
}

} // namespace

QString nomeLayout(VarianteFebraban variante) {
    switch (variante) {
    case VarianteFebraban::Bradesco237:
        return QStringLiteral("febraban237");
    case VarianteFebraban::Sofisa637:
        return QStringLiteral("febraban637");
    case VarianteFebraban::Generico:
        break;
    }
    return QStringLiteral("febraban");
}

ExtratoArquivo leExtratoFebraban(QByteArrayView conteudo, VarianteFebraban variante) {
    QByteArray bytes = QByteArray::fromRawData(conteudo.data(), conteudo.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return le(buffer, QStringLiteral("conteúdo"), variante, {});
}

ExtratoArquivo
leArquivoFebraban(const QString& arquivo, VarianteFebraban variante,
                  const std::function<void(const ExtratoArquivo&, const MovimentoArquivo&)>& cada) {
    QFile f;
    abreArquivoComum(arquivo, f);
    return le(f, arquivo, variante, cada);
}

} // namespace vorta::extrato
