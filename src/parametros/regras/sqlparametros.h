// Statement texts of the financial parameters record and of the lists kept beside it: read
// statements, update objects (modify, insert, delete keyed on the old key) and the checks the record
// and the lists run against the server.
#pragma once

#include <QString>
#include <QStringList>

namespace vorta::parametros {

// Modify, insert and delete statements of one update object.
struct UpdateTextos {
    QStringList modify, insert, remove;
};

QString parametrosMainTable();
QString parametrosUpdate();
QString parametrosInsert();
QString parametrosDelete();
// The stored columns the modify and insert statements write (the key aside).
QStringList parametrosColunasGravadas();

// The sequences that key new rows of the lists.
inline constexpr const char* kSeqEmpenhos = "Vorta_Fin.SQ_Parametros_Empenho";
inline constexpr const char* kSeqDiasFixos = "VORTA_FIN.SQ_PARAMETROS_DIAS_FIXOS_VECTO";
inline constexpr const char* kSeqUsuarios = "VORTA_FIN.SQ_USUARIOS_AUTORIZA_VECTO";
inline constexpr const char* kSeqFechamentos = "vorta_fin.sq_fechamento_comissao_frete";
inline constexpr const char* kSeqFactoring = "VORTA_FIN.SQ_DESCONTO_DUPLICATA_FACTORIN";

QStringList sqlEmpenhos();
UpdateTextos updEmpenhos();
QStringList sqlDiasFixos();
UpdateTextos updDiasFixos();
// Another row of the company with the same fixed day.
QStringList sqlDiaFixoRepetido();
QStringList sqlUsuarios();
UpdateTextos updUsuarios();
// The search of the employees with a database user not yet authorised on the record.
QString sqlUsuariosAutorizaveis(qint64 idParametro);
QStringList sqlFechamentos();
QStringList sqlExcecoes();
// The schedules' object leaves ID_ENTIDADE alone; the exceptions' writes it.
UpdateTextos updFechamentos(bool comEntidade);
QStringList sqlFactoring();
UpdateTextos updFactoring();
QStringList sqlValidaFechamento();
QString sqlCopiarExcecao();
QStringList sqlFactoringCadastrado();
// The record rules' checks: a company the user may use, the full-return write-off type, an auto
// text of a notification process, the complementary boletos' write-off type, the payable occurrence
// of the fixed days, the company's fixed days, and the sales parameters' cancellation instruction.
QStringList sqlEmpresaPermitida();
QStringList sqlBaixaDevolucaoIntegral();
QStringList sqlAutoTexto(int processo);
QStringList sqlTipoBaixaComplemento();
QStringList sqlOcorrenciaPagar();
QStringList sqlDiasFixosDaEmpresa();
QStringList sqlInstrucaoCancelamentoVenda();
// The agency and name of an active bank account, by its key.
QStringList sqlNomeContaCorrente();
// The ledger-account check of the settlement slots and the commitment-as-account check.
QStringList sqlValidaConta();
QStringList sqlEmpenhoConta();

} // namespace vorta::parametros
