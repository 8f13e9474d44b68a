// The generated statement of the import benchmarks: OFX movements of the demo account 56789-0
// (bank 1) spread over kDias days from 02/02/2026, with the histories of the demo rules; a few
// movements of the first day carry the mistyped history kErrado that the runs correct to kCerto.
#pragma once

#include "extrato/importacao/sessaoimportacao.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace vorta::bench {

constexpr int kDias = 20;
inline const char* const kErrado = "TARIFA BANC";
inline const char* const kCerto = "TARIFA BANCARIA";

inline QByteArray geraOfx(int movimentos) {
    struct Modelo {
        const char* tipo;
        const char* memo;
        bool credito;
    };
    static const Modelo kModelos[] = {
        {"DEBIT", "TARIFA BANCARIA", false},
        {"CREDIT", "PIX RECEBIDO CLIENTE %1", true},
        {"DEBIT", "PAGTO BOLETO FORNECEDOR %1", false},
        {"DEBIT", "SAQUE", false},
        {"DEBIT", "IOF", false},
        {"CREDIT", "TED RECEBIDA PEDIDO %1", true},
        {"DEBIT", "PIX ENVIADO PAGAMENTO %1", false},
        {"CREDIT", "DEPOSITO EM DINHEIRO", true},
        {"OTHER", "RENDIMENTO APLICACAO", true},
        {"CHECK", "CHEQUE COMPENSADO %1", false},
    };
    constexpr int kQtdModelos = int(sizeof(kModelos) / sizeof(kModelos[0]));
    QByteArray out =
        "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nENCODING:USASCII\r\nCHARSET:1252\r\n\r\n"
        "<OFX>\r\n<BANKMSGSRSV1>\r\n<STMTTRNRS>\r\n<STMTRS>\r\n<CURDEF>BRL\r\n<BANKACCTFROM>\r\n"
        "<BANKID>001\r\n<ACCTID>56789-0\r\n<ACCTTYPE>CHECKING\r\n</BANKACCTFROM>\r\n<BANKTRANLIST>\r\n";
    const QDate inicio(2026, 2, 2);
    for (int i = 0; i < movimentos; ++i) {
        const int dia = int(qint64(i) * kDias / movimentos);
        const Modelo& m = kModelos[i % kQtdModelos];
        QString memo = QString::fromLatin1(m.memo);
        if (memo.contains(QLatin1String("%1"))) memo = memo.arg(i);
        const bool errado = dia == 0 && i % 97 == 3;
        if (errado) memo = QString::fromLatin1(kErrado);
        const qint64 centavos = 100 + (i * 7919) % 500000;
        QByteArray valor = QByteArray::number(centavos / 100) + '.' +
                           QByteArray::number(centavos % 100).rightJustified(2, '0');
        if (!m.credito || errado) valor.prepend('-');
        out += "<STMTTRN>\r\n<TRNTYPE>" + QByteArray(errado ? "DEBIT" : m.tipo) + "\r\n<DTPOSTED>" +
               inicio.addDays(dia).toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\r\n<TRNAMT>" + valor +
               "\r\n<FITID>" + QByteArray::number(1000000 + i) + "\r\n<MEMO>" + memo.toLatin1() +
               "\r\n</STMTTRN>\r\n";
    }
    out += "</BANKTRANLIST>\r\n</STMTRS>\r\n</STMTTRNRS>\r\n</BANKMSGSRSV1>\r\n</OFX>\r\n";
    return out;
}

// The demo account the generated file belongs to, as the statement screen hands it over.
inline extrato::ContaImportacao contaDaDemo() {
    extrato::ContaImportacao conta;
    conta.sequencial = 1;
    conta.sequencialAgencia = 1;
    conta.contaDigito = QStringLiteral("56789-0");
    conta.codigoBanco = QStringLiteral("1");
    conta.codigoAgencia = QStringLiteral("1234");
    return conta;
}

} // namespace vorta::bench
