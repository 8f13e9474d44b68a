// The look-ups of the parameters detail screen that check more than the table's kinds: message texts,
// the agreement bank accounts, the conversion commitment, the withdrawal instruction, the local
// company, the payment-difference species and the species filter memo.
#include "detalhe.h"

#include "avisa.h"

#include "pesquisas.h"

#include "dataset/abort.h"
#include "dataset/field.h"
#include "framework/pesquisaglobal5.h"
#include "globals/contacorrente.h"
#include "globals/globals.h"
#include "parametros/regras/sqlparametros.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbcontrols.h"
#include "widgets/dialogs.h"
#include "widgets/guard.h"

#include <QKeyEvent>
#include <QLabel>

namespace vorta::parametros {

using dataset::DataSetState;
using dataset::Value;
using namespace widgets;

namespace {

// Runs an action when F3 is pressed in a control. The filter is a child of the control it watches,
// so Qt deletes it together with that control and nobody else has to keep the pointer.
class TeclaF3 : public QObject {
public:
    TeclaF3(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Other events return false and so reach the control as usual. F3 returns true even when
        // the action does nothing, so the control never handles that key itself.
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F3) return false;
        // The action runs through guarded with the watched control as context, because the
        // searches and checks behind it can throw, for instance dataset::Abort.
        guarded(parent(), f_);
        return true;
    }

private:
    std::function<void()> f_;
};

// Moves typed text from the control into its field, so that the exit checks which read the field
// see what the user has just typed. They call it first for that reason. An untouched edit is
// skipped, and clearing the modified mark keeps a second call from writing the same text again. A
// widget that is not a DBEdit is ignored.
void confirma(QWidget* w) {
    if (auto* e = qobject_cast<DBEdit*>(w); e && e->isModified()) {
        e->link()->writeText(e->text());
        e->setModified(false);
    }
}

void aviso(const QString& t) {
    MessageDlg(t, MsgType::Warning, mbOK);
}

// The alias "Código" is part of a contract: sqlPesquisaEmpenho joins on x."Código" after wrapping
// this statement, so renaming the column here breaks the search under the unified chart.
const QString kPesquisaEmpenho =
    QStringLiteral("SELECT /*PRG #4087*/ CODIGO_EMPENHO \"Código\", DESCRICAO \"  "
                   "Descrição\" FROM VORTA_GER.EMPENHO WHERE ativo = 1 AND "
                   "tipo_empenho_financeiro = 1");

} // namespace

// The commitment list, continued under the unified chart by the company's leaf accounts.
QString sqlPesquisaEmpenho(const QString& interno, bool unificado, qint64 empresa) {
    // Wrapping the inner statement as X lets a join and a WHERE be added after it, although it
    // already has a WHERE of its own.
    QString s = QStringLiteral(" SELECT X.* FROM( ") + interno + QStringLiteral(" )X");
    // One arg call fills both %1 marks. For company 7 the list keeps commitments whose code is an
    // account of company 7, or of a company that has 7 as codigo_empresa_filial in filial, and
    // possui_filhos = 0 drops the accounts that have children below them. Without the flag the
    // wrapped list is returned unrestricted.
    if (unificado)
        s += QStringLiteral(", vorta_fis.conta_contabil cc\n"
                            "WHERE x.\"Código\" = cc.conta\n"
                            "  AND (cc.codigo_empresa = %1\n"
                            "       OR codigo_empresa IN (SELECT e.codigo_empresa FROM vorta_fis.filial e\n"
                            "                              WHERE e.codigo_empresa_filial = %1))\n"
                            "AND vorta_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0")
                 .arg(empresa);
    // Without a unified chart the result is just SELECT X.* around the inner statement, with the
    // same rows and columns.
    return s;
}

// Connects each edit with its search button, its exit check and F3. Most searches store the chosen
// code and then call the same check that runs on leaving the edit, so a picked code and a typed
// one get their description by one path. The bank account search fills number and name itself, and
// the species memo has no exit check.
void TF_ParametroFinanceiroDetalhe::ligaPesquisasAvulsas() {
    // Wires one edit and button pair. An empty busca or saida leaves that part unconnected, as the
    // species memo does with nullptr for its exit. Both names must be registered in controles_,
    // since the pointers are used directly.
    auto liga = [this](const char* ed, const char* bt, std::function<void()> busca,
                       std::function<void()> saida, bool f3SoHabilitado) {
        // Taken as a plain QWidget rather than through edit(), because DBMemo1 is also wired here
        // and is not a DBEdit.
        QWidget* e = controles_.value(QString::fromLatin1(ed));
        SpeedButton* b = botao(QString::fromLatin1(bt));
        if (busca) connectGuarded(b, &QAbstractButton::clicked, this, busca);
        if (saida) setOnExit(e, saida);
        // F3 clicks the button instead of calling busca, so keyboard and mouse start the search
        // through the same guarded connection.
        new TeclaF3(e, [b, f3SoHabilitado] {
            if (!f3SoHabilitado || b->isEnabled()) b->click();
        });
    };
    for (const char* ed : {"edtAutoTextoInadimplencia", "edtAutoTextoQuandoReprovado", "edt_AutoTextoPag",
                           "edt_AutoTextoRec"}) {
        // The lambdas below capture this string by value. They run long after the loop has ended,
        // so a reference to it would dangle.
        const QString nome = QString::fromLatin1(ed);
        const QString bt = nome == QLatin1String("edtAutoTextoInadimplencia")
                               ? QStringLiteral("btnAutoTextoInadimplencia")
                           : nome == QLatin1String("edtAutoTextoQuandoReprovado")
                               ? QStringLiteral("btnAutoTextoQuandoReprovado")
                           : nome == QLatin1String("edt_AutoTextoPag") ? QStringLiteral("btnAutoTextoPag")
                                                                       : QStringLiteral("btnAutoTextoRec");
        // The temporary byte array behind constData lives until this call ends, which is enough
        // because liga turns the name into a QString at once and does not keep the pointer.
        liga(
            ed, bt.toLatin1().constData(), [this, nome] { pesquisaAutoTexto(nome); },
            [this, nome] { saidaAutoTexto(nome); }, true);
    }
    liga(
        "edtContaCorrente", "btnContaCorrente", [this] { pesquisaContaCorrente(false); },
        [this] { saidaContaCorrente(false); }, true);
    liga(
        "edtContaCorrenteAcPagar", "btnContaAcPagar", [this] { pesquisaContaCorrente(true); },
        [this] { saidaContaCorrente(true); }, true);
    // textEdited is emitted for typing but not for setText, so the flag means that the user
    // changed the number. Showing another record does not raise it, and saidaContaCorrente then
    // returns without a look-up.
    connect(edit(QStringLiteral("edtContaCorrente")), &QLineEdit::textEdited, this,
            [this] { PesquisarConta = true; });
    connect(edit(QStringLiteral("edtContaCorrenteAcPagar")), &QLineEdit::textEdited, this,
            [this] { PesquisarContaAcPagar = true; });

    liga(
        "DBEdit30", "SpeedButton24",
        [this] {
            dataset::Query* q = registro();
            edit(QStringLiteral("DBEdit30"))->setFocus(Qt::OtherFocusReason);
            const Value v = pesquisa().Open(
                sqlPesquisaEmpenho(kPesquisaEmpenho, plano_contas_unificado == 1,
                                   q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger()),
                1, 1, 1, framework::pgWordSearch, QString());
            // A null value means nothing was chosen. Returning here keeps the present commitment
            // and skips its check.
            if (v.isNull()) return;
            q->fieldByName(QStringLiteral("EMPENHO_CONVERSAO_PAGAR")).setValue(v);
            // Fills DESCRICAO_EMPENHO for the new code and applies the same active and financial
            // checks as a typed one.
            saidaEmpenho();
        },
        [this] { saidaEmpenho(); }, false);
    liga(
        "edtRetirada", "btnRetirada",
        [this] {
            edit(QStringLiteral("edtRetirada"))->setFocus(Qt::OtherFocusReason);
            const Value v = pesquisa().Open(
                QStringLiteral(
                    "SELECT codigo_instrucao_cobranca \"Código\", descricao \"Descrição\" FROM "
                    "VORTA_FIN.Instrucao_Cobranca WHERE visivel_titulo_receber = 1 AND "
                    "vorta_fin.pkg_instrucao_cobranca.permissao_usuario(codigo_instrucao_cobranca) = 1"),
                1, 2, 3, framework::pgWordSearch, QString());
            if (v.isNull()) return;
            registro()->fieldByName(QStringLiteral("CODIGO_INSTRUCAO_BAIXA_BANCO")).setValue(v);
            saidaRetirada();
        },
        [this] { saidaRetirada(); }, true);
    liga(
        "edtEmpresaLocalPadrao", "btnEmpresaLocalPadrao",
        [this] {
            // F3 is wired for this edit without the enabled test, so the search makes the test
            // itself.
            if (!botao(QStringLiteral("btnEmpresaLocalPadrao"))->isEnabled()) return;
            const Value v =
                pesquisa().Open(QStringLiteral("select e.codigo_empresa \"Código\", e.razao_social \"Razão "
                                               "Social\" from vorta_fis.empresa e"),
                                1, 2, 3, framework::pgWordSearch, QStringLiteral("Código"));
            if (v.isNull()) return;
            registro()->fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL_TIT_PAGAR")).setValue(v.toDouble());
            edit(QStringLiteral("edtEmpresaLocalPadrao"))->setFocus(Qt::OtherFocusReason);
            saidaEmpresaLocal();
        },
        [this] { saidaEmpresaLocal(); }, false);
    liga(
        "edtEspecieTituloPagamento", "btnEspecieTituloDiferencaPagamento",
        [this] {
            if (!botao(QStringLiteral("btnEspecieTituloDiferencaPagamento"))->isEnabled()) return;
            edit(QStringLiteral("edtEspecieTituloPagamento"))->setFocus(Qt::OtherFocusReason);
            const Value v = pesquisa().Open(
                QStringLiteral("SELECT et.codigo_especie \"Código\", et.descricao \"Descrição\" FROM "
                               "vorta_fin.especie_titulo et ORDER BY et.codigo_especie ASC"),
                1, 1, 1, framework::pgWordSearch, QString());
            if (v.isNull()) return;
            registro()->fieldByName(QStringLiteral("codigo_especie_titulo_dif")).setValue(v);
            saidaEspecieDif();
        },
        [this] { saidaEspecieDif(); }, false);
    // The species filter: add appends a chosen code as a new line, clear empties it.
    liga(
        "DBMemo1", "SpeedButton27",
        [this] {
            auto* memo = controle<DBMemo>(QStringLiteral("DBMemo1"));
            memo->setFocus(Qt::OtherFocusReason);
            const Value v = pesquisa().Open(QStringLiteral("SELECT codigo_especie \"Código\", descricao \" "
                                                           "Descrição\" FROM vorta_fin.especie_titulo"),
                                            1, 1, 1, framework::pgWordSearch, QString());
            if (v.isNull()) return;
            // The filter is a single text field with one code per line. With 2 and 5 in the memo,
            // choosing 7 stores "2\n5\n7".
            QStringList linhas = memo->lines();
            linhas << v.toString();
            registro()
                ->fieldByName(QStringLiteral("FILTRO_ESPECIE_TITULO"))
                .setValue(linhas.join(QLatin1Char('\n')));
            memo->refresh();
        },
        nullptr, false);
    connectGuarded(botao(QStringLiteral("SpeedButton28")), &QAbstractButton::clicked, this, [this] {
        // A field can be changed only while the record is being edited, so a record in Browse is
        // put into edit first. One already being edited or inserted is left in its state.
        if (registro()->state() == DataSetState::Browse) registro()->edit();
        registro()->fieldByName(QStringLiteral("filtro_especie_titulo")).clear();
        controle<DBMemo>(QStringLiteral("DBMemo1"))->refresh();
    });
}

// ---- message texts ----------------------------------------------------------------------------

void TF_ParametroFinanceiroDetalhe::pesquisaAutoTexto(const QString& nome) {
    const Avisa avisa(DS_MainTable);
    DBEdit* e = edit(nome);
    // Process 1 belongs to the default text and process 9 to the other three edits. saidaAutoTexto
    // filters edtAutoTextoInadimplencia and edtAutoTextoQuandoReprovado by the same numbers, so
    // change both places together or a text offered here will be refused there.
    const bool reprova = nome != QLatin1String("edtAutoTextoInadimplencia");
    // The edit may be disabled or on a page that is not showing, and focus is requested only when
    // it can take it.
    if (e->isEnabled() && e->isVisible()) e->setFocus(Qt::OtherFocusReason);
    const Value v = pesquisa().Open(
        QStringLiteral("SELECT ATXT.ID_AUTO_TEXTO \"Código\",\n       ATXT.NOME \"Descrição\",\n"
                       "       ATXT.ASSUNTO \"Assunto\"\n  FROM VORTA.AUTO_TEXTO ATXT\n"
                       " WHERE ATXT.ID_PROCESSO_NOTIFICACAO = %1\n"
                       " ORDER BY ATXT.ID_AUTO_TEXTO ASC")
            .arg(reprova ? 9 : 1),
        1, 2, 2, framework::pgWordSearch, QString());
    if (v.isNull()) return;
    // For the edt_ controls the id goes in as text and is marked modified, so that confirma in
    // saidaAutoTexto writes it to the field. Without the mark, setText would leave the field
    // unchanged. The other two edits get the value through their field directly.
    if (nome.startsWith(QLatin1String("edt_"))) {
        e->setText(v.toString());
        e->setModified(true);
    } else {
        registro()->fieldByName(e->link()->fieldName()).setValue(v);
    }
    saidaAutoTexto(nome);
}

// Describes the text id in the edit. The edt_ controls show the name in a label and accept an
// unknown id with a blank label. The other two also require the right process, and an unknown id
// there warns and aborts.
void TF_ParametroFinanceiroDetalhe::saidaAutoTexto(const QString& nome) {
    const Avisa avisa(DS_MainTable);
    DBEdit* e = edit(nome);
    confirma(e);
    if (!editandoRegistro()) return;
    dataset::Query* q = registro();
    const QString texto = e->text().trimmed();
    if (nome.startsWith(QLatin1String("edt_"))) {
        // The workflow texts: any text id is described here; the save checks the process.
        auto* l = controle<QLabel>(nome == QLatin1String("edt_AutoTextoPag")
                                       ? QStringLiteral("DBTextAutoTextoPag")
                                       : QStringLiteral("DBTextAutoTextoRec"));
        // Here 0 counts as no text, just like an empty edit, so neither causes a look-up.
        if (texto.isEmpty() || texto == QLatin1String("0")) {
            l->clear();
            return;
        }
        const Value n = module::BuscaCampo(QStringLiteral("VORTA.AUTO_TEXTO"), QStringLiteral("NOME"),
                                           QStringLiteral("ID_AUTO_TEXTO"), QString(), Value(texto));
        l->setText(n.isNull() ? QString() : n.toString());
        return;
    }
    const bool inadimplencia = nome == QLatin1String("edtAutoTextoInadimplencia");
    // The default text's name goes to a label, while the rejection text's name goes to a field of
    // the record. An empty name clears that field to null instead of storing an empty string.
    auto mostra = [&](const QString& t) {
        if (inadimplencia)
            controle<QLabel>(QStringLiteral("txtAutoTextoInadimplencia"))->setText(t);
        else if (t.isEmpty())
            q->fieldByName(QStringLiteral("NOME_AUTO_TEXTO_REPROVA")).clear();
        else
            q->fieldByName(QStringLiteral("NOME_AUTO_TEXTO_REPROVA")).setValue(t);
    };
    if (texto.isEmpty()) {
        mostra(QString());
        return;
    }
    // The process filter is part of the search. If id 12 belongs to process 1 and is typed in
    // edtAutoTextoQuandoReprovado, the query asks for process 9, finds nothing and the id is
    // reported as not found.
    const Value n = module::BuscaCampo(
        QStringLiteral("VORTA.AUTO_TEXTO"), QStringLiteral("NOME"), QStringLiteral("ID_AUTO_TEXTO"),
        QStringLiteral("ID_PROCESSO_NOTIFICACAO = %1").arg(inadimplencia ? 1 : 9),
        q->fieldByName(e->link()->fieldName()).value());
    if (n.isNull()) {
        mostra(QString());
        aviso(QStringLiteral("ATENÇÃO! Auto Texto não localizado. Por favor verifique."));
        if (e->isEnabled() && e->isVisible()) e->setFocus(Qt::OtherFocusReason);
        // The user has already seen the warning; the exception stops whatever called the check, so
        // nothing continues with an id that was not found.
        throw dataset::Abort();
    }
    mostra(n.toString());
}

// ---- agreement bank accounts -----------------------------------------------------------------

void TF_ParametroFinanceiroDetalhe::pesquisaContaCorrente(bool pagar) {
    const Avisa avisa(DS_MainTable);
    dataset::Query* q = registro();
    // Held by reference, so clearing it at the end resets the flag of the account being searched
    // and leaves the other one alone.
    bool& flag = pagar ? PesquisarContaAcPagar : PesquisarConta;
    DBEdit* e = edit(pagar ? QStringLiteral("edtContaCorrenteAcPagar") : QStringLiteral("edtContaCorrente"));
    QString sql = QStringLiteral("SELECT NUMERO_CONTA \"Número Conta\",\n       c.nome \"Nome\",\n"
                                 "       a.nome \"Agência\",\n       C.SEQUENCIAL_CONTA_CORRENTE \"ID\"\n"
                                 "  FROM VORTA_FIN.CONTA_CORRENTE c, VORTA_FIN.AGENCIA a\n"
                                 " WHERE c.sequencial_agencia = a.sequencial_agencia\n   AND c.ativa = 'S'");
    framework::TF_PesquisaGlobal5& dlg = pesquisa();
    // The typed number restricts the list as a bound value, never as text of the statement.
    if (flag) {
        sql += QStringLiteral("\n   AND c.numero_conta = :NUMERO_CONTA");
        // The dialog keeps parameter values across its own rewriting of the statement.
        dlg.Query.close();
        // The statement is loaded before the value is set because the parameter is named in it.
        // Open is then given the same text.
        dlg.Query.sql().setLines(sql.split(QLatin1Char('\n')));
        dlg.Query.paramByName(QStringLiteral("NUMERO_CONTA")).setValue(e->text().trimmed());
    }
    // The 4 matches the fourth column, SEQUENCIAL_CONTA_CORRENTE, and the value returned is used
    // as that key below. Moving the columns means changing this number too.
    const Value v = dlg.Open(sql, 4, 1, 1, framework::pgWordSearch, QString());
    // On cancel the flag keeps its value, so a number that was typed is still checked when the
    // edit is left.
    if (v.isNull()) return;
    dataset::Query c;
    c.sql().setLines(
        {QStringLiteral("select C.sequencial_conta_corrente, C.numero_conta, C.nome nome_conta,"),
         QStringLiteral("       B.codigo_banco, B.nome nome_banco, A.codigo_agencia, A.nome nome_agencia, "
                        "A.sequencial_agencia"),
         QStringLiteral("  from vorta_fin.conta_corrente C, vorta_fin.agencia A, vorta_fin.banco B"),
         QStringLiteral(" where C.sequencial_conta_corrente = :sequencial_conta_corrente"),
         QStringLiteral("   and A.sequencial_agencia = C.sequencial_agencia"),
         QStringLiteral("   and B.codigo_banco = A.codigo_banco"),
         QStringLiteral("and C.ativa              = 'S'")});
    c.paramByName(QStringLiteral("sequencial_conta_corrente")).setValue(v);
    c.open();
    // The suffix selects one of two parallel sets of fields. For pagar these are
    // CONTA_CORRENTE_AC_PAGAR, numero_conta_ac_pagar and nome_conta_ac_pagar; otherwise the names
    // end in ACORDO or acordo.
    const QString sufixo = pagar ? QStringLiteral("AC_PAGAR") : QStringLiteral("ACORDO");
    q->fieldByName(QStringLiteral("CONTA_CORRENTE_") + sufixo).setValue(v);
    q->fieldByName(QStringLiteral("numero_conta_") + sufixo.toLower())
        .setValue(c.isEmpty() ? Value() : c.fieldByName(QStringLiteral("NUMERO_CONTA")).value());
    // Agency 123 with account name Caixa gives "Agência: 123 Caixa". If the second query returns
    // no row, the prefix is stored without them.
    q->fieldByName(QStringLiteral("nome_conta_") + sufixo.toLower())
        .setValue(QStringLiteral("Agência: ") +
                  (c.isEmpty() ? QString() : c.fieldByName(QStringLiteral("CODIGO_AGENCIA")).asString()) +
                  QLatin1Char(' ') +
                  (c.isEmpty() ? QString() : c.fieldByName(QStringLiteral("NOME_CONTA")).asString()));
    // Key, number and name now come from the chosen row. Dropping the modified mark and the flag
    // stops the next exit from writing the typed text over them or looking it up again.
    e->setModified(false);
    flag = false;
}

void TF_ParametroFinanceiroDetalhe::saidaContaCorrente(bool pagar) {
    const Avisa avisa(DS_MainTable);
    bool& flag = pagar ? PesquisarContaAcPagar : PesquisarConta;
    DBEdit* e = edit(pagar ? QStringLiteral("edtContaCorrenteAcPagar") : QStringLiteral("edtContaCorrente"));
    // Without typing since the last check there is nothing to verify, and the stored account stays
    // as it is.
    if (!flag || !editandoRegistro()) return;
    // Lowered before any message or search opens. If one of them takes the focus and the exit runs
    // again, that second run stops at the test above.
    flag = false;
    dataset::Query* q = registro();
    const QString sufixo = pagar ? QStringLiteral("ac_pagar") : QStringLiteral("acordo");
    const QString nome = QStringLiteral("nome_conta_") + sufixo,
                  chave = QStringLiteral("conta_corrente_") + sufixo;
    // Key and name are cleared together, so the record never keeps the key of one account beside a
    // number typed for another.
    auto limpa = [&] {
        q->fieldByName(nome).clear();
        q->fieldByName(chave).clear();
    };
    const QString texto = e->text().trimmed();
    confirma(e);
    if (texto.isEmpty()) {
        limpa();
        return;
    }
    // With esvazia the typed number goes too, from both field and edit. Without it the number
    // stays visible for correction, which is how an account without a key is treated.
    auto naoAchou = [&](bool esvazia) {
        limpa();
        if (esvazia) {
            q->fieldByName(QStringLiteral("numero_conta_") + sufixo).clear();
            e->clear();
        }
        MessageDlg(QStringLiteral("Conta não encontrada! Por favor, verifique!"), MsgType::Error, mbOK);
        e->setFocus(Qt::OtherFocusReason);
    };
    module::ResultadoConta r;
    try {
        r = module::verificaConta(texto, std::nullopt);
    } catch (...) {
        limpa(); // the account stays unset; the handler guard shows why
        throw;
    }
    switch (r.situacao) {
    case module::ContaDigitada::Vazia:
        limpa();
        return;
    case module::ContaDigitada::Duplicada:
        // Several accounts share this number. Raising the flag again makes the search restrict its
        // list to it, so 1234 held at two agencies offers those accounts if they are active.
        // Choosing one lowers the flag.
        flag = true;
        pesquisaContaCorrente(pagar);
        return;
    case module::ContaDigitada::NaoEncontrada:
        return naoAchou(true);
    case module::ContaDigitada::SemChave:
        return naoAchou(false);
    case module::ContaDigitada::Encontrada:
        break;
    }
    // The name is written before the key, and a failure in between clears both before the
    // exception goes on, so no half-filled account is left behind.
    try {
        dataset::Query c;
        c.sql().setLines(sqlNomeContaCorrente());
        c.paramByName(QStringLiteral("sequencial_conta_corrente")).setValue(r.sequencial);
        c.open();
        q->fieldByName(nome).setValue(
            QStringLiteral("Agênca:") +
            (c.isEmpty() ? QString() : c.fieldByName(QStringLiteral("CODIGO_AGENCIA")).asString()) +
            QLatin1Char(' ') +
            (c.isEmpty() ? QString() : c.fieldByName(QStringLiteral("NOME_CONTA")).asString()));
        q->fieldByName(chave).setValue(r.sequencial);
    } catch (...) {
        limpa();
        throw;
    }
}

// ---- single look-ups --------------------------------------------------------------------------

void TF_ParametroFinanceiroDetalhe::saidaEmpenho() {
    const Avisa avisa(DS_MainTable);
    DBEdit* e = edit(QStringLiteral("DBEdit30"));
    confirma(e);
    if (!editandoRegistro()) return;
    dataset::Query* q = registro();
    // Set before the checks below, so the description of a commitment that is then refused is
    // still shown beside its code.
    q->fieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        .setValue(module::BuscaCampo(QStringLiteral("VORTA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("CODIGO_EMPENHO"), QString(),
                                     q->fieldByName(QStringLiteral("EMPENHO_CONVERSAO_PAGAR")).value()));
    // An empty commitment is allowed; the checks apply to a code that was entered.
    if (e->text().trimmed().isEmpty()) return;
    dataset::Query a;
    a.sql().setLines(
        {QStringLiteral(" Select /*PRG #4087*/ ativo, tipo_empenho_financeiro from vorta_ger.empenho "),
         QStringLiteral(" where codigo_empenho = :codigo_empenho")});
    a.paramByName(QStringLiteral("codigo_empenho")).setValue(e->text().trimmed());
    a.open();
    QString msg;
    // A code with no row is reported as deactivated, the same as ATIVO 0. The financial test comes
    // second, so a commitment failing both gives the first message, and ATIVO 1 with
    // TIPO_EMPENHO_FINANCEIRO 0 gives the second.
    if (a.isEmpty() || a.fieldByName(QStringLiteral("ATIVO")).asInteger() == 0)
        msg = QStringLiteral("Empenho Desativado!!");
    else if (a.fieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).asInteger() == 0)
        msg = QStringLiteral("Empenho não ativado para Financeiro!!");
    if (msg.isEmpty()) return;
    aviso(msg);
    e->setFocus(Qt::OtherFocusReason);
    // Stops the caller after the warning, with the focus back on the edit. saidaRetirada and
    // saidaEmpresaLocal return normally after their messages instead.
    throw dataset::Abort();
}

void TF_ParametroFinanceiroDetalhe::saidaRetirada() {
    const Avisa avisa(DS_MainTable);
    DBEdit* e = edit(QStringLiteral("edtRetirada"));
    confirma(e);
    if (!editandoRegistro()) return;
    dataset::Query* q = registro();
    if (e->text().trimmed().isEmpty()) {
        q->fieldByName(QStringLiteral("instrucao_cobranca_descricao")).clear();
        return;
    }
    dataset::Query i;
    i.sql().setLines(
        {QStringLiteral("SELECT tipo_complemento, descricao, complemento tem_complemento, "
                        "VORTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) "
                        "PERMISSAO_USUARIO "),
         QStringLiteral("  FROM Vorta_Fin.Instrucao_Cobranca"),
         QStringLiteral(" WHERE codigo_instrucao_cobranca = :codigo"),
         QStringLiteral("   AND visivel_titulo_receber    = 1")});
    // The code is read from the field, not from the edit, which is why confirma has to run first.
    i.paramByName(QStringLiteral("codigo"))
        .setValue(q->fieldByName(QStringLiteral("CODIGO_INSTRUCAO_BAIXA_BANCO")).value());
    i.open();
    // The search list already leaves out instructions that are hidden or not permitted, so this
    // test and the next one mainly meet codes typed by hand.
    if (i.isEmpty()) {
        MessageDlg(QStringLiteral("A instrução de cobrança informada não foi encontrada."), MsgType::Error,
                   mbOK);
        e->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The database function decides for the connected user, and the description is written only
    // after it returns 1. The row is fetched even without permission, so that the message can name
    // the instruction.
    if (i.fieldByName(QStringLiteral("PERMISSAO_USUARIO")).asInteger() != 1) {
        MessageDlg(QStringLiteral(
                       "Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de cobrança: "
                       "\"%2\".  Por favor, verifique")
                       .arg(module::UsuarioBanco(), i.fieldByName(QStringLiteral("DESCRICAO")).asString()),
                   MsgType::Information, mbOK);
        e->setFocus(Qt::OtherFocusReason);
        return;
    }
    q->fieldByName(QStringLiteral("instrucao_cobranca_descricao"))
        .setValue(i.fieldByName(QStringLiteral("DESCRICAO")).value());
}

void TF_ParametroFinanceiroDetalhe::saidaEmpresaLocal() {
    const Avisa avisa(DS_MainTable);
    DBEdit* e = edit(QStringLiteral("edtEmpresaLocalPadrao"));
    confirma(e);
    if (!editandoRegistro()) return;
    dataset::Query* q = registro();
    dataset::Field& codigo = q->fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL_TIT_PAGAR"));
    // A code of 0 means no company, as null does, and clears the name without a look-up or
    // message.
    if (codigo.isNull() || codigo.asFloat() == 0) {
        q->fieldByName(QStringLiteral("RAZAO_EMPRESA_LOCAL")).clear();
        return;
    }
    const Value r = module::BuscaCampo(QStringLiteral("VORTA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                       QStringLiteral("CODIGO_EMPRESA"), QString(), codigo.value());
    if (!r.isNull()) {
        q->fieldByName(QStringLiteral("RAZAO_EMPRESA_LOCAL")).setValue(r);
        return;
    }
    MessageDlg(QStringLiteral("Empresa não localizada!\rVerifique se o código foi digitado corretamente."),
               MsgType::Warning, mbOK, QStringLiteral(" Atenção "));
    // The search has usually put the focus here before calling this check, so it is requested
    // again only when it is elsewhere.
    if (!e->hasFocus()) e->setFocus(Qt::OtherFocusReason);
    // Only the name is cleared; the code stays in its field for the user to correct.
    q->fieldByName(QStringLiteral("RAZAO_EMPRESA_LOCAL")).clear();
}

void TF_ParametroFinanceiroDetalhe::saidaEspecieDif() {
    const Avisa avisa(DS_MainTable);
    DBEdit* e = edit(QStringLiteral("edtEspecieTituloPagamento"));
    confirma(e);
    if (!editandoRegistro()) return;
    dataset::Query* q = registro();
    const QString texto = e->text();
    if (texto.isEmpty()) {
        q->fieldByName(QStringLiteral("DESC_ESP_TITULO_DIF")).clear();
        return;
    }
    // Looks up the text of the edit, where saidaEmpenho and saidaEmpresaLocal use the field's
    // value for their descriptions. After a search this relies on the edit already showing the
    // code just stored.
    const Value d =
        module::BuscaCampo(QStringLiteral("VORTA_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                           QStringLiteral("CODIGO_ESPECIE"), QString(), Value(texto));
    if (!d.isNull()) {
        q->fieldByName(QStringLiteral("DESC_ESP_TITULO_DIF")).setValue(d);
        return;
    }
    // This warning neither throws nor moves the focus, so the user can go on to another control,
    // unlike after an unknown text in saidaAutoTexto.
    aviso(QStringLiteral("ATENÇÃO! Espécie Título não localizado. Por favor verifique."));
    q->fieldByName(QStringLiteral("DESC_ESP_TITULO_DIF")).clear();
}

} // namespace vorta::parametros
