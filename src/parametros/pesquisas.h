// The code look-ups of the parameters detail screen as one table: for each code edit its search button,
// the search statement and its defaults, and the check run when the edit is left (the look-up, the
// description it fills, the message and what a refusal clears). The check itself needs no widget: the
// form reads the record's value, asks verificaCodigo and applies the answer.
#pragma once

#include "dataset/types.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vorta::parametros {

enum class Familia {
    Descreve, // the description follows the code; nothing is refused
    Recusa,   // a code that matches nothing is refused (message, fields cleared, focus kept)
    Conta,    // a ledger account of the company or its branches; an unknown one is only warned about
};

struct Pesquisa {
    QString edit, coluna, botao;
    Familia familia = Familia::Descreve;
    // Search: the statement ("%1" stands for the record's company), the column returned and the
    // preselected column and operator (from 1).
    QString sql;
    int campoPadrao = 1, operadorPadrao = 1;
    QString ordem;
    bool moveFoco = true; // the button moves the focus into the edit first
    bool f3SoHabilitado = false;
    bool semF3 = false;
    // Exit check: BuscaCampo(tabela, campo, chave, condicao, code).
    QString tabela, campo, chave, condicao;
    bool codigoTexto = false; // the code is passed as the field's text (else as a number, null as 0)
    bool textoDoEdit = false; // the code is read from the edit's text (empty text: the "vazio" case)
    QString descricao;        // display column the description goes to
    QString mensagem;         // refusal or warning
    QStringList limpaVazio;   // cleared when the code is empty or 0 (Recusa only)
    bool vazioIgnora = false; // an empty code does nothing at all
    QStringList limpaRecusa;  // cleared on refusal
    bool recusaAborta = true; // a refusal keeps the focus in the edit
};

// Every table-driven look-up of the screen.
const QList<Pesquisa>& pesquisas();
const Pesquisa* pesquisaDoEdit(const QString& edit);

// The search statement of p for the company.
QString sqlPesquisa(const Pesquisa& p, qint64 empresa);

struct Verificacao {
    bool vazio = false;       // the empty case: limpaVazio applies, nothing else
    dataset::Value descricao; // what the description column takes
    bool achou = true;
    QString mensagem;    // shown when not empty
    QStringList limpa;   // columns to clear
    bool aborta = false; // the exit is cancelled
};

// The exit check of p for a code typed for the company's record; codigo is the field's value (or the
// edit's text for textoDoEdit).
Verificacao verificaCodigo(const Pesquisa& p, const dataset::Value& codigo, qint64 empresa);

// The condition of the ledger-account look-ups for a company.
QString condicaoContaEmpresa(qint64 empresa);

} // namespace vorta::parametros
