// Field names, shared messages and small helpers of the statement item rules and the detail form.
#pragma once

#include "dataset/query.h"
#include "dataset/types.h"

#include <QString>

namespace vorta::extrato::item {

using dataset::DataSetState;
using dataset::Value;

inline const QString kHistorico = QStringLiteral("CODIGO_HISTORICO_BANCARIO");
inline const QString kEspecie = QStringLiteral("CODIGO_ESPECIE_MOVIMENTO");
inline const QString kEmpenho = QStringLiteral("CODIGO_EMPENHO");
inline const QString kObjeto = QStringLiteral("CODIGO_OBJETO_CUSTO");
inline const QString kCliente = QStringLiteral("CODIGO_CLIENTE");
inline const QString kOrigem = QStringLiteral("ORIGEM");
inline const QString kObjetoNaoCadastradoConta =
    QStringLiteral("Objeto de Custo não cadastrado ou não pertence a Conta Contábil informada !");
inline const QString kObjetoInativo = QStringLiteral("Objeto de Custo não esta Ativo !");
inline const QString kOrigemAutomatica =
    QStringLiteral("Quando a Origem foi Automático, Só é pemitido alterar o Histórico para o mesmo tipo de "
                   "Espécie do Histórico anterior. Verifique!");

inline bool emEdicao(const dataset::Query& q) {
    return q.state() == DataSetState::Edit || q.state() == DataSetState::Insert;
}

// The integer value of a code typed as text; 0 when it is not a number.
inline qint64 inteiroDe(const Value& v) {
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? qint64(d) : 0;
}

} // namespace vorta::extrato::item
