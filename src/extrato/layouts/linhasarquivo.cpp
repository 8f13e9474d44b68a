// Lines of a fixed-width file read in blocks (see linhasarquivo.h).
#include "extrato/layouts/linhasarquivo.h"

#include "extrato/ofx/readererror.h"

#include <cstring>

namespace vorta::extrato {

namespace {
// 1,048,576 bytes are asked for at a time, so memory use does not grow with the file.
constexpr qsizetype kBloco = qsizetype(1) << 20;
}

LinhasArquivo::LinhasArquivo(QIODevice& arquivo, const QString& nome, qsizetype maxLinha, CharsetScan* scan)
    : arquivo_(arquivo), nome_(nome), maxLinha_(maxLinha), scan_(scan) {
    // next refills only while the unfinished line is at most maxLinha long, so a read always has
    // at least a whole block of room. A full buffer would make read return 0 and look like the end
    // of the file.
    bloco_.resize(kBloco + maxLinha + 2);
}

// Keeps the unfinished line at the front and reads the next block after it.
void LinhasArquivo::enche() {
    const qsizetype resto = fim_ - pos_;
    if (pos_ > 0 && resto > 0)
        std::memmove(bloco_.data(), bloco_.constData() + pos_, static_cast<size_t>(resto));
    pos_ = 0;
    fim_ = resto;
    const qint64 n = arquivo_.read(bloco_.data() + fim_, bloco_.size() - fim_);
    if (n < 0)
        throw ReaderError(
            QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(nome_, arquivo_.errorString()));
    if (n == 0) acabou_ = true;
    // Only the new bytes are fed: the kept remainder was scanned with its own block and must not
    // count twice.
    if (scan_ && n > 0) scan_->feed(QByteArrayView(bloco_.constData() + fim_, n));
    fim_ += n;
    // A read may bring fewer than three bytes, so the UTF-8 mark is judged only once three are
    // there or the file has ended. Skipping it keeps it out of the first line's columns.
    if (inicio_ && (fim_ >= 3 || acabou_)) {
        inicio_ = false;
        if (fim_ >= 3 && std::memcmp(bloco_.constData(), "\xEF\xBB\xBF", 3) == 0) pos_ = 3;
    }
}

bool LinhasArquivo::next(QByteArrayView& linha) {
    for (;;) {
        if (inicio_) {
            enche();
            continue;
        }
        const char* base = bloco_.constData();
        const qsizetype n = fim_ - pos_;
        const char* p = base + pos_;
        const char* lf =
            n > 0 ? static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(n))) : nullptr;
        const char* limite = lf ? lf : base + fim_;
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(limite - p)));
        const char* quebra = cr ? cr : lf;
        // A CR at the end of what is read may be the first half of CR LF.
        if (quebra && !(quebra == cr && !lf && quebra + 1 == base + fim_ && !acabou_)) {
            // The view points into bloco_, so it holds only until the next call, which may move or
            // overwrite those bytes.
            linha = QByteArrayView(p, quebra - p);
            ++numero_;
            // CR LF counts as one break: after "AB" it moves pos_ by 4, a lone CR or LF by 3.
            pos_ = (quebra - base) +
                   ((*quebra == '\r' && quebra + 1 < base + fim_ && quebra[1] == '\n') ? 2 : 1);
            return true;
        }
        // Stops a file without breaks from outgrowing the buffer. A longer line whose break is
        // already in the buffer is still returned, so callers check the exact length themselves.
        if (n > maxLinha_) {
            ++numero_;
            throw ReaderError::invalidStructure(numero_);
        }
        if (acabou_) {
            // A file that ends in a break gives no extra empty line; a last line without one is
            // still returned below.
            if (n == 0) return false;
            linha = QByteArrayView(p, n);
            ++numero_;
            pos_ = fim_;
            return true;
        }
        enche();
    }
}

void defineCharset(ExtratoArquivo& extrato, CharsetScan& scan) {
    // Closes the scan, so it must come after next has returned false, when every block has been
    // fed.
    const Charset charset = scan.finish();
    if (charset == Charset::Utf16)
        throw ReaderError(
            QStringLiteral("O arquivo está em UTF-16: um layout de colunas fixas é lido em bytes, "
                           "em Windows-1252 ou UTF-8."),
            1);
    extrato.charset = charsetName(charset);
    extrato.naoAscii = scan.nonAscii();
}

bool voltaAoInicio(const ExtratoArquivo& extrato, QIODevice& arquivo, const QString& nome) {
    // Rewinds only the device. A LinhasArquivo already used keeps its old block and position, so
    // the second pass needs a new one. defineCharset must have run before, as the result comes
    // from the charset it stored.
    if (!arquivo.seek(0))
        throw ReaderError(
            QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(nome, arquivo.errorString()));
    return extrato.charset == charsetName(Charset::Utf8);
}

} // namespace vorta::extrato
