// The lines of a fixed-width statement file read in blocks, so that a large file never sits whole in
// memory and a line far longer than the layout's is refused without being held. Internal to the
// layout readers; exports LinhasArquivo.
#pragma once

#include "extrato/layouts/extratoarquivo.h"
#include "extrato/ofx/charset.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

namespace vorta::extrato {

class LinhasArquivo {
public:
    // maxLinha: a longer line is "Estrutura do arquivo inválida!" at once. scan, when given, is fed
    // every byte read (the byte-order mark included); a UTF-8 mark is not part of the first line.
    LinhasArquivo(QIODevice& arquivo, const QString& nome, qsizetype maxLinha, CharsetScan* scan = nullptr);

    // CR, LF and CR LF end a line; a last line without a break counts.
    bool next(QByteArrayView& linha);
    qint64 numero() const { return numero_; }

private:
    void enche();

    QIODevice& arquivo_;
    QString nome_;
    qsizetype maxLinha_;
    CharsetScan* scan_;
    QByteArray bloco_;
    qsizetype pos_ = 0;
    qsizetype fim_ = 0;
    bool acabou_ = false;
    bool inicio_ = true;
    qint64 numero_ = 0;
};

// After the first pass: the character set the bytes use, on the statement. A fixed-width layout is cut
// in bytes, so a UTF-16 file is refused.
void defineCharset(ExtratoArquivo& extrato, CharsetScan& scan);
// Back to the start for the second pass; true when the fields are to be decoded as UTF-8.
bool voltaAoInicio(const ExtratoArquivo& extrato, QIODevice& arquivo, const QString& nome);

} // namespace vorta::extrato
