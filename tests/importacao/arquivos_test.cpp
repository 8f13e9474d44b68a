// Amounts exact or refused, files whole or refused: an amount past what a statement item holds, a
// signed or comma amount column, a transaction without amount and a file cut short stop the import
// with the reader's error naming the line, before anything is staged or written.
#include "fixture.h"

namespace vorta::extrato::test {
namespace {

const QDate kDia(2026, 1, 20);

// The file with the columns de..de+texto of line (1-based) overwritten.
QByteArray troca(QByteArray arquivo, int linha, int de, const QByteArray& texto) {
    qsizetype inicio = 0;
    for (int n = 1; n < linha; ++n)
        inicio = arquivo.indexOf('\n', inicio) + 1;
    arquivo.replace(inicio + de - 1, texto.size(), texto);
    return arquivo;
}

// The first n lines of the file.
QByteArray primeiras(const QByteArray& arquivo, int n) {
    qsizetype fim = 0;
    for (int k = 0; k < n; ++k)
        fim = arquivo.indexOf('\n', fim) + 1;
    return arquivo.left(fim);
}

// The file without its line n.
QByteArray semLinha(const QByteArray& arquivo, int n) {
    return primeiras(arquivo, n - 1) + arquivo.mid(primeiras(arquivo, n).size());
}

QByteArray utf16SemMarca(const QByteArray& latin) {
    const QString t = QString::fromLatin1(latin);
    return QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
}

QByteArray ofxCom(const QString& valor) {
    return arquivoOfx(1, "56789-0",
                      {{"DEBIT", kDia, "-45.90", "TARIFA BANCARIA", "", "A1"},
                       {"CREDIT", kDia, valor, "PIX RECEBIDO JOAO", "", "A2"}});
}

QByteArray febraban() {
    Mov a;
    a.data = kDia;
    a.centavos = 1250;
    a.tipo = "D";
    a.historico = "SAQUE";
    a.documento = "1";
    Mov b = a;
    b.centavos = 9600;
    b.documento = "2";
    return arquivoFebraban({a, b});
}

QByteArray txt() {
    Mov a;
    a.data = kDia;
    a.centavos = 1250;
    a.tipo = "D";
    a.historico = "SAQUE";
    a.documento = "1";
    return arquivoTxt({a, a});
}

struct CasoArquivo {
    const char* nome;
    LayoutImportacao layout;
    int conta;
    QByteArray conteudo;
    QString erro; // what the error says, "linha N: ..." included
};

void PrintTo(const CasoArquivo& c, std::ostream* os) {
    *os << c.nome;
}

class ArquivoRecusado : public ImportacaoTest, public ::testing::WithParamInterface<CasoArquivo> {};

TEST_P(ArquivoRecusado, NadaEncenadoNemGravado) {
    const CasoArquivo& c = GetParam();
    const Importacao r = importa(c.conta, grava("a", c.conteudo), c.layout);
    EXPECT_FALSE(r.revisou);
    EXPECT_TRUE(r.erro.contains(c.erro)) << r.erro.toStdString() << " | " << textos().join('|').toStdString();
    EXPECT_EQ(contagem("select count(*) from vorta_fin.temp_extrato_bancario"), 0);
    EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > 1000"),
              0);
}

const CasoArquivo kRecusados[] = {
    {"ofx_valor_de_20_digitos", LayoutImportacao::OFX, 1, ofxCom("99999999999999999999"),
     "linha 28: \"99999999999999999999\" excede o maior valor aceito (9.999.999.999.999,99)."},
    {"ofx_valor_de_14_digitos_inteiros", LayoutImportacao::OFX, 1, ofxCom("12345678901234.56"),
     "linha 28: \"12345678901234.56\" excede o maior valor aceito"},
    {"ofx_valor_negativo_alem_do_limite", LayoutImportacao::OFX, 1, ofxCom("-10000000000000.00"),
     "excede o maior valor aceito"},
    {"ofx_sem_valor", LayoutImportacao::OFX, 1,
     troca(ofxCom("10.00"), 28, 1, "<FITID>XYZ-"), // the amount line of the second transaction
     "linha 25: A transação não tem valor (TRNAMT)."},
    // Cut in the middle of the second transaction, after its memo, and between transactions.
    {"ofx_cortado_antes_do_fim_da_transacao", LayoutImportacao::OFX, 1, primeiras(ofxCom("10.00"), 30),
     "linha 30: O arquivo termina antes de </OFX>: está incompleto."},
    {"ofx_cortado_entre_transacoes", LayoutImportacao::OFX, 1, primeiras(ofxCom("10.00"), 24),
     "linha 24: O arquivo termina antes de </OFX>: está incompleto."},
    {"ofx_cortado_no_meio_da_transacao", LayoutImportacao::OFX, 1, primeiras(ofxCom("10.00"), 27),
     "linha 25: o arquivo termina antes do fim da transação aberta nesta linha."},
    {"febraban_valor_com_sinal", LayoutImportacao::Febraban, 2,
     troca(febraban(), 3, 151, "-00000000000125000"),
     "linha 3: \"-00000000000125000\" não é um valor válido: a coluna leva só dígitos (colunas 151 a 168)."},
    {"febraban_valor_com_virgula", LayoutImportacao::Febraban, 2,
     troca(febraban(), 4, 151, "00000000000096,000"),
     "linha 4: \"00000000000096,000\" não é um valor válido"},
    {"febraban_valor_todo_9", LayoutImportacao::Febraban, 2, troca(febraban(), 4, 151, "999999999999999999"),
     "linha 4: \"999999999999999999\" excede o maior valor aceito, 9.999.999.999.999,99 (colunas 151 a "
     "168)."},
    {"febraban_sem_trailer_do_arquivo", LayoutImportacao::Febraban, 2, primeiras(febraban(), 5),
     "linha 5: o arquivo termina sem o registro trailer do arquivo: está incompleto."},
    {"febraban_sem_trailer_do_lote", LayoutImportacao::Febraban, 2,
     troca(semLinha(febraban(), 5), 5, 24, "000005"),
     "linha 2: o lote aberto nesta linha não tem registro trailer de lote."},
    {"febraban_trailer_com_outra_contagem", LayoutImportacao::Febraban, 2, troca(febraban(), 6, 24, "000007"),
     "linha 6: o trailer do arquivo informa 000007 registros (colunas 24 a 29), mas o arquivo tem 6."},
    // The staged columns hold 4000 characters of history and 255 of document: nothing is cut.
    {"ofx_historico_alem_da_coluna", LayoutImportacao::OFX, 1,
     ofxCom("10.00").replace("PIX RECEBIDO JOAO", "PIX " + QByteArray(3997, 'J')),
     "linha 25: O histórico (MEMO) da transação tem 4001 caracteres; o limite é 4000."},
    {"ofx_documento_alem_da_coluna", LayoutImportacao::OFX, 1,
     ofxCom("10.00").replace("<FITID>A2", "<FITID>" + QByteArray(256, '7')),
     "linha 25: O documento da transação tem 256 caracteres; o limite é 255."},
    // Bytes that are no text in the character sets the files use.
    {"ofx_utf8_quebrado_depois_da_marca", LayoutImportacao::OFX, 1,
     "\xEF\xBB\xBF" + troca(ofxCom("10.00"), 30, 7, "JO\xC3O"), "linha 30: Esta linha não é UTF-8 válido"},
    {"ofx_utf16_sem_marca", LayoutImportacao::OFX, 1, utf16SemMarca(ofxCom("10.00")),
     "linha 1: Esta linha tem um caractere de controle"},
    {"ofx_binario", LayoutImportacao::OFX, 1,
     troca(ofxCom("10.00"), 23, 7,
           QByteArray("\x7F"
                      "ELF\x02\0\0",
                      7)),
     "linha 23: Esta linha tem um caractere de controle"},
    {"ofx_byte_indefinido_no_windows_1252", LayoutImportacao::OFX, 1,
     troca(ofxCom("10.00"), 30, 7, "JO\x81O"),
     "linha 30: Esta linha tem um byte que o Windows-1252 não define."},
    {"febraban_byte_indefinido_no_windows_1252", LayoutImportacao::Febraban, 2,
     troca(febraban(), 4, 181, "\x9D"), "linha 4: Esta linha tem um byte que o Windows-1252 não define."},
    {"txt_valor_com_sinal", LayoutImportacao::TXT, 2, troca(txt(), 2, 87, "-00000000000125000"),
     "linha 2: \"-00000000000125000\" não é um valor válido"},
    {"txt_valor_todo_9", LayoutImportacao::TXT, 2, troca(txt(), 3, 87, "999999999999999999"),
     "linha 3: \"999999999999999999\" excede o maior valor aceito"},
};

INSTANTIATE_TEST_SUITE_P(Casos, ArquivoRecusado, ::testing::ValuesIn(kRecusados),
                         [](const ::testing::TestParamInfo<CasoArquivo>& i) {
                             return std::string(i.param.nome);
                         });

using ArquivosTest = ImportacaoTest;

// A history of exactly what the column holds is staged whole.
TEST_F(ArquivosTest, HistoricoDoTamanhoDaColunaEncenadoInteiro) {
    const QByteArray historico = "PIX " + QByteArray(3996, 'J');
    const Importacao r = importa(1, grava("a.ofx", ofxCom("10.00").replace("PIX RECEBIDO JOAO", historico)),
                                 LayoutImportacao::OFX);
    ASSERT_TRUE(r.revisou) << r.erro.toStdString();
    EXPECT_EQ(valor("select length(historico) from vorta_fin.temp_extrato_bancario where tipo = 'C'").toInt(),
              4000);
    // Its inconsistency quotes it, shortened to what the message column holds.
    EXPECT_EQ(valor("select max(length(solucao)) from vorta_fin.temp_erro_extrato_bancario").toInt(), 4000);
}

// The largest amount an item holds goes through to the item, to the cent.
TEST_F(ArquivosTest, ValorNoLimiteDoItemGravadoExato) {
    ASSERT_TRUE(importa(1, grava("a.ofx", ofxCom("9999999999999.99")), LayoutImportacao::OFX).revisou);
    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
    EXPECT_EQ(valor("select to_char(valor * 100) from vorta_fin.extrato_bancario_item where documento = 'A2'")
                  .toString(),
              "999999999999999");
}

// A TXT file cut in the middle of a line is refused as the layout's damaged structure.
TEST_F(ArquivosTest, TxtCortadoNoMeioDaLinha) {
    const QByteArray arquivo = txt();
    const Importacao r = importa(2, grava("a.txt", arquivo.left(arquivo.size() - 50)), LayoutImportacao::TXT);
    EXPECT_TRUE(r.abortou);
    EXPECT_EQ(textos(), QStringList{"Estrutura do arquivo inválida!"});
    EXPECT_EQ(contagem("select count(*) from vorta_fin.temp_extrato_bancario"), 0);
}

} // namespace
} // namespace vorta::extrato::test
