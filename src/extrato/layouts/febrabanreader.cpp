// Febraban 240-column statement reader (see febrabanreader.h).
#include "extrato/layouts/febrabanreader.h"

#include "extrato/layouts/colunas.h"
#include "extrato/ofx/readererror.h"
#include "extrato/ofx/textutil.h"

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
    using colunas::Linha;
    ExtratoArquivo extrato;
    extrato.layout = nomeLayout(variante);
    const bool utf8 = colunas::charsetDe(conteudo) == Charset::Utf8;
    extrato.charset = charsetName(utf8 ? Charset::Utf8 : Charset::Windows1252);
    for (const char c : conteudo)
        if (static_cast<unsigned char>(c) >= 0x80) {
            extrato.naoAscii = true;
            break;
        }

    // First the whole file's shape and its balance and totals; with several batches the last
    // header and trailer count.
    qsizetype detalhes = 0;
    {
        LineCursor cursor(conteudo);
        QByteArrayView texto;
        qint64 loteAberto = 0; // line of the batch header whose trailer is still to come
        char ultimo = 0;
        qint64 registrosTrailer = -1;
        while (cursor.next(texto)) {
            const Linha linha{texto, cursor.lineNumber(), utf8};
            colunas::exigeComprimento(linha, kComprimento);
            ultimo = linha.em(8);
            if (loteAberto > 0 && (ultimo == '1' || ultimo == '9'))
                throw ReaderError(
                    QStringLiteral("o lote aberto nesta linha não tem registro trailer de lote."),
                    loteAberto);
            switch (ultimo) {
            case '1':
                loteAberto = linha.numero;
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
                break;
            case '3':
                ++detalhes;
                break;
            case '9':
                registrosTrailer = parseInteger(linha.campo(24, 29)).value_or(-1);
                if (registrosTrailer != linha.numero)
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
                cursor.lineNumber());
    }

    const Colunas c = colunasDe(variante);
    extrato.movimentos.reserve(static_cast<size_t>(detalhes));
    LineCursor cursor(conteudo);
    QByteArrayView texto;
    while (cursor.next(texto)) {
        const Linha linha{texto, cursor.lineNumber(), utf8};
        if (linha.em(8) != '3') continue;
        MovimentoArquivo& m = extrato.movimentos.emplace_back();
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
    }
    return extrato;
}

ExtratoArquivo leArquivoFebraban(const QString& arquivo, VarianteFebraban variante) {
    const QByteArray conteudo = readWholeFile(arquivo);
    return leExtratoFebraban(conteudo, variante);
}

} // namespace vorta::extrato
