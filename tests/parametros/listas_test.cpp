// The lists of the parameters detail screen against the real server: fixed due days (duplicates, days
// 0 and 32 refused, 31 accepted, delete), closing schedules and exceptions (overlaps, types), the copy
// of exceptions to another entity, factoring exceptions and authorised users, each written at once.
#include "tela.h"

#include "parametros/formularios.h"

#include "dataset/abort.h"
#include "dataset/field.h"
#include "framework/pesquisaglobal5.h"
#include "widgets/controls.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"

using namespace vorta;
using namespace vorta::parametros;
using namespace vorta::widgets;
using vorta::parametros::test::Telas;

namespace {

// Works the lists of the detail screen as a user would and reads the tables back with SQL. naTela
// is the way in: it queues the work as a modal handler and then clicks the button that runs it.
// Inside, a test queues a further handler or an answer before each click that opens a form or asks
// a question. The detail screen is left with mrCancel each time, so the rows found afterwards were
// written by the lists themselves and not by saving the record. dialogs is shared by the whole
// test and is cleared between cases.
class Listas : public Telas {
protected:
    // Runs f inside the detail screen of company's record, then leaves it without saving the record.
    void naTela(int empresa, std::function<void(TF_ParametroFinanceiroDetalhe&)> f) {
        abre(empresa);
        // Queued before the click below, which does not return until the modal run is over. The
        // handler holds its own copy of f.
        modal([f](Form& form) {
            f(det(form));
            return int(mrCancel);
        });
        // f runs inside this click, so the caller's local variables are still alive and the code
        // after naTela sees the finished result.
        tela->B_Altera->click();
    }
    // Turns a refused post into false. Only Abort counts as a refusal; another exception passes
    // through and fails the test.
    static bool posta(dataset::Query& q) {
        try {
            q.post();
            return true;
        } catch (const dataset::Abort&) {
            // Drops the refused row, so that the next case can insert again.
            q.cancel();
            return false;
        }
    }
    // Picks the item shown as texto in a lookup combo, as a user does.
    static void escolhe(QComboBox* c, const QString& texto) {
        const int i = c->findText(texto);
        // Stops before the index is used, since findText gives -1 for a text that is not in the
        // list.
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand for the code that listens to it.
        emit c->activated(i);
    }
    // Asks the table with a query of its own, so days that are only in the screen's dataset do not
    // show. The result is sorted and joined, as in "5,15,25".
    QString dias(int empresa) {
        QStringList l;
        for (const auto& r :
             exec(QStringLiteral("SELECT DIA_VECTO FROM VORTA_FIN.PARAMETROS_DIAS_FIXOS_VECTO WHERE "
                                 "CODIGO_EMPRESA = %1 ORDER BY 1")
                      .arg(empresa))
                 .rows)
            l << r[0].toString();
        return l.join(',');
    }
};

} // namespace

TEST_F(Listas, FixedDaysAreCheckedAndWrittenAtOnce) {
    struct Caso {
        QVariant dia;
        // Empty when the day must be accepted, otherwise the whole text that must appear.
        QString mensagem;
    };
    // Company 1 starts with days 5, 15 and 25. So 15 is a duplicate, 0 and 32 lie just outside the
    // range, and 31 is its upper end.
    const QList<Caso> casos = {
        {15, "Atenção! O dia de vencimento (15) já foi cadastrado. Por favor verifique."},
        {0, "Atenção! O dia de vencimento deverá estar compreendido entre o dia 1 ao dia 31. Por favor "
            "verifique."},
        {32, "Atenção! O dia de vencimento deverá estar compreendido entre o dia 1 ao dia 31. Por favor "
             "verifique."},
        {QVariant(), "Atenção! É obrigatório informar o dia fixo de vencimento. Por favor verifique."},
        {31, ""},
    };
    naTela(1, [&](TF_ParametroFinanceiroDetalhe& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.dia.toString().toStdString());
            // Leaves only the messages of this case for the comparison below.
            dialogs.records.clear();
            d.botao("btnInserirDiaVencimento")->click();
            // The button only starts a new row; the checks and the writing come with the post.
            ASSERT_EQ(d.Q_DiaVectoFixo.state(), dataset::DataSetState::Insert);
            // The invalid QVariant leaves the field untouched, which is the case of a day not
            // given.
            if (c.dia.isValid()) d.Q_DiaVectoFixo.fieldByName("DIA_VECTO").setValue(c.dia.toInt());
            EXPECT_EQ(posta(d.Q_DiaVectoFixo), c.mensagem.isEmpty());
            EXPECT_EQ(mensagens().join('|'), c.mensagem);
        }
        // Of the five tries only 31 was written, and the refused ones left nothing.
        EXPECT_EQ(dias(1), "5,15,25,31");
        // Delete asks first; No keeps the day.
        ASSERT_TRUE(d.Q_DiaVectoFixo.locate("DIA_VECTO", 5));
        // The answer has to be waiting before the click, because the question is asked inside it.
        dialogs.answer(mrNo);
        d.botao("btnExcluirDiaVencimento")->click();
        EXPECT_EQ(dias(1), "5,15,25,31");
        dialogs.answer(mrYes);
        d.botao("btnExcluirDiaVencimento")->click();
        EXPECT_EQ(dias(1), "15,25,31");
    });
    // The days stay written although the record itself was left without saving.
    EXPECT_EQ(dias(1), "15,25,31");
}

TEST_F(Listas, ClosingSchedulesRefuseOverlapsAndAcceptAdjacentPeriods) {
    // Overlaps count within one type. "Comissão Venda" 10 to 20 is accepted although freight
    // schedules cover those days, while "Frete Compra" 5 to 6 falls inside the period that company
    // 2 already has for that type.
    struct Caso {
        const char *tipo, *inicio, *fim;
        bool aceito;
    };
    // Company 2 has only a freight-on-purchases schedule (1 to the last day).
    const QList<Caso> casos = {
        {"Frete Venda", "1", "15", true},   {"Frete Venda", "16", "Último Dia Mês", true},
        {"Frete Venda", "10", "12", false}, // wholly inside 1 to 15
        {"Frete Compra", "5", "6", false},  {"Comissão Venda", "10", "20", true},
    };
    naTela(2, [&](TF_ParametroFinanceiroDetalhe& d) {
        // The form belongs to the detail screen and is used again for each case, so each case sets
        // all of its fields.
        TF_ParametroFechamentoFreteComissao* fc = d.F_ParametroFechamentoFreteComissao.get();
        for (const Caso& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1 %2-%3").arg(c.tipo, c.inicio, c.fim).toStdString());
            dialogs.records.clear();
            // Queued for the click on b_addFreteCom further down. Nothing in this handler runs
            // before that.
            modal([&](Form& f) {
                EXPECT_EQ(f.objectName(), "F_ParametroFechamentoFreteComissao");
                // A schedule of the company has no entity, so the panel for it stays hidden. The
                // exceptions use the same form with the panel shown.
                EXPECT_FALSE(fc->pnlEntidade->isVisible());
                fc->cxDBRadioGroup1->setItemIndex(fc->cxDBRadioGroup1->items().indexOf(c.tipo));
                escolhe(fc->DBComboBox1, c.inicio);
                escolhe(fc->DBLookupComboBox1, c.fim);
                escolhe(fc->DBLookupComboBox3, "10");
                escolhe(fc->DBLookupComboBox2, "Próximo Mês");
                fc->B_Grava->click();
                // A refused row is left without saving.
                if (fc->MainTable->state() != dataset::DataSetState::Browse) dialogs.answer(mrNo);
                return int(mrCancel);
            });
            d.botao("b_addFreteCom")->click();
            // Looks for the refusal anywhere in the list, so other messages of the same case do
            // not disturb the check.
            EXPECT_EQ(
                mensagens().contains(
                    "Fechamento de Comissão já cadastrado para este período, empresa, entidade e tipo!"),
                !c.aceito);
        }
    });
    // The one schedule that was there plus the three accepted ones.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM VORTA_FIN.FECHAMENTO_COMISSAO_FRETE WHERE CODIGO_EMPRESA = 2"),
              "4");
    // "Último Dia Mês" is stored as day 31 and "Frete Venda" as FV. The entity is null because the
    // row holds for the company itself.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM VORTA_FIN.FECHAMENTO_COMISSAO_FRETE WHERE CODIGO_EMPRESA = 2 AND "
                    "TIPO = 'FV' "
                    "AND DIA_INICIAL_PERIODO = 16 AND DIA_FINAL_PERIODO = 31 AND ID_ENTIDADE IS NULL"),
              "1");
}

TEST_F(Listas, ClosingExceptionsNeedAnEntityAndAFreightType) {
    naTela(1, [&](TF_ParametroFinanceiroDetalhe& d) {
        TF_ParametroFechamentoFreteComissao* fc = d.F_ParametroFechamentoFreteComissao.get();
        // Makes one try at an exception and returns its messages; an empty list means that it was
        // saved. Each call clears the records first, so the tries do not mix.
        auto tenta = [&](const char* entidade, const char* tipo) {
            dialogs.records.clear();
            modal([&](Form&) {
                EXPECT_TRUE(fc->pnlEntidade->isVisible());
                // An empty entity is not typed at all, so the field stays as the form opened it.
                if (*entidade) digita(fc->edtEntidade, QString::fromLatin1(entidade));
                fc->cxDBRadioGroup1->setItemIndex(
                    fc->cxDBRadioGroup1->items().indexOf(QString::fromUtf8(tipo)));
                escolhe(fc->DBComboBox1, "1");
                escolhe(fc->DBLookupComboBox1, "Último Dia Mês");
                escolhe(fc->DBLookupComboBox3, "5");
                escolhe(fc->DBLookupComboBox2, "Mês Atual");
                fc->B_Grava->click();
                // A refused row is left without saving.
                if (fc->MainTable->state() != dataset::DataSetState::Browse) dialogs.answer(mrNo);
                return int(mrCancel);
            });
            d.botao("btnAdicionarExcecao")->click();
            return mensagens();
        };
        // Each refused try has one thing wrong: no entity, then an unknown one, then a known one
        // with a commission type. The expected message must be the first one shown.
        EXPECT_EQ(tenta("", "Frete Compra").value(0), "É Necessário Informar a Entidade!");
        EXPECT_EQ(tenta("9999", "Frete Compra").value(0), "Entidade não localizada!");
        EXPECT_EQ(tenta("1005", "Comissão Compra").value(0),
                  "É Necessário Informar somente frete de compras ou de vendas!");
        EXPECT_TRUE(tenta("1005", "Frete Venda").isEmpty());
    });
    // The user types 1005 and the row holds ID_ENTIDADE 5: the field takes the entity's code, the
    // table its id.
    EXPECT_EQ(valor("SELECT TIPO || '/' || DIA_FINAL_PERIODO FROM VORTA_FIN.FECHAMENTO_COMISSAO_FRETE WHERE "
                    "ID_ENTIDADE = 5"),
              "FV/31");
}

TEST_F(Listas, CopyOfExceptionsStopsAtTheServerRefusalAndKeepsEarlierCopies) {
    naTela(1, [&](TF_ParametroFinanceiroDetalhe& d) {
        // The screen's own list of exceptions. The ticks are set in it directly, and btnCopiar
        // reads them from there.
        dataset::Query& q = d.Q_ExcecaoFechamento;
        // Nothing ticked.
        dialogs.answer(mrYes);
        modal([&](Form& f) {
            auto& p = static_cast<framework::TF_PesquisaGlobal5&>(f);
            EXPECT_TRUE(p.DBGrid1->goToRow(0));
            p.B_OK->click();
            // B_OK has already set the outcome of the search, so the handler adds no result of its
            // own.
            return int(mrNone);
        });
        d.botao("btnCopiar")->click();
        EXPECT_TRUE(mensagens().contains("É Necessário selecionar um registro!"));
        // Both rows ticked (entity 3 FC 1-10, entity 4 FV 1-31), copied to entity 4: the first is copied,
        // the second overlaps entity 4's own freight on sales.
        for (int r = 1; r <= q.recordCount(); ++r) {
            // Record numbers start at 1, while the grid rows used further down start at 0.
            q.setRecNo(r);
            q.edit();
            q.fieldByName("SELECIONADO").setValue(1);
            // Each tick is posted before the loop moves to the next record.
            q.post();
        }
        // Drops the messages of the first try, since the checks below count and index them.
        dialogs.records.clear();
        dialogs.answer(mrYes);
        modal([&](Form& f) {
            auto& p = static_cast<framework::TF_PesquisaGlobal5&>(f);
            for (int r = 0; r < p.DBGrid1->recordCount(); ++r)
                if (p.DBGrid1->cellText(r, 0) == "1004") {
                    EXPECT_TRUE(p.DBGrid1->goToRow(r));
                }
            p.B_OK->click();
            return int(mrNone);
        });
        d.botao("btnCopiar")->click();
        ASSERT_EQ(mensagens().size(), 2);
        // The server's refusal reaches the user as a message with "Erro: " in front and does not
        // leave the click as an exception.
        EXPECT_TRUE(mensagens()[1].startsWith("Erro: ")) << mensagens()[1].toStdString();
        EXPECT_TRUE(mensagens()[1].contains("Fechamento de Comissão já cadastrado"))
            << mensagens()[1].toStdString();
        // Two exceptions before, plus the one that was copied before the refusal.
        EXPECT_EQ(q.recordCount(), 3); // reopened with the copy
    });
    // Entity 4 now has its own freight on sales, 1 to 31, and the copied freight on purchases, 1
    // to 10. The refused row was its own period copied onto itself.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM VORTA_FIN.FECHAMENTO_COMISSAO_FRETE WHERE ID_ENTIDADE = 4"), "2");
}

TEST_F(Listas, FactoringAlreadyLinkedIsRefused) {
    naTela(1, [&](TF_ParametroFinanceiroDetalhe& d) {
        TF_ParametroDuplicataFactoring* fd = d.F_ParametroDuplicataFactoring.get();
        // Makes one try and returns its first message, or an empty string if there was none.
        auto tenta = [&](const char* factoring, const char* tipo) {
            dialogs.records.clear();
            modal([&](Form&) {
                digita(fd->DBEDT_Factoring, QString::fromLatin1(factoring));
                digita(fd->DBEDT_TipoBaixa, QString::fromLatin1(tipo));
                fd->B_Grava->click();
                // A refused row is left without saving.
                if (fd->MainTable->state() != dataset::DataSetState::Browse) dialogs.answer(mrNo);
                return int(mrCancel);
            });
            d.botao("btn_ExcecoesFactoring")->click();
            return mensagens().value(0);
        };
        // The refused tries have one wrong value each: factoring 1 is already linked, and with
        // factoring 3 the settlement type 1 is not found. The last try joins the two values that
        // passed, 3 and 7.
        EXPECT_EQ(tenta("1", "7"), "Factoring não permitido, já cadastrado no Brelwick. !");
        EXPECT_EQ(tenta("3", "1"), "Tipo de baixa não localizado, ou não cadastrado no Brelwick. !");
        EXPECT_EQ(tenta("3", "7"), "");
        // Two links from before and the accepted one. The grid shows the new row at once, and the
        // count in the table below must agree.
        EXPECT_EQ(d.cxGRD_ExcecoesFactoring->recordCount(), 3);
    });
    EXPECT_EQ(valor("SELECT COUNT(*) FROM VORTA_FIN.DESCONTO_DUPLICATA_FACTORING WHERE ID_PARAMETRO = 1"),
              "3");
}

TEST_F(Listas, AuthorisedUsersAreAddedAndRemoved) {
    naTela(1, [&](TF_ParametroFinanceiroDetalhe& d) {
        // Only database users not yet authorised are offered.
        modal([&](Form& f) {
            auto& p = static_cast<framework::TF_PesquisaGlobal5&>(f);
            QStringList nomes;
            for (int r = 0; r < p.DBGrid1->recordCount(); ++r)
                nomes << p.DBGrid1->cellText(r, 1);
            // Sorted so that the comparison does not depend on the order of the search grid.
            nomes.sort();
            // FINANCEIRO is missing because that user is already authorised.
            EXPECT_EQ(nomes, QStringList({"CONSULTA", "VORTA_ADMIN"}));
            for (int r = 0; r < p.DBGrid1->recordCount(); ++r)
                if (p.DBGrid1->cellText(r, 1) == "CONSULTA") {
                    EXPECT_TRUE(p.DBGrid1->goToRow(r));
                }
            p.B_OK->click();
            return int(mrNone);
        });
        d.botao("SpBInserirUsuarioVencimento")->click();
        // FINANCEIRO from before and CONSULTA just added.
        EXPECT_EQ(d.DBGrd_UsuariosAutorizaVencimento->recordCount(), 2);
        // The delete button takes the current row, so the cursor has to be moved to FINANCEIRO
        // first; otherwise the user just added could go.
        ASSERT_TRUE(d.Qr_UsuariosAutorizaVencimento.locate("USUARIO", "FINANCEIRO"));
        dialogs.answer(mrYes);
        d.botao("SpBExcluirUsuarioVencimento")->click();
        EXPECT_EQ(d.DBGrd_UsuariosAutorizaVencimento->recordCount(), 1);
    });
    // The addition and the removal are both stored, although the detail screen was left without
    // saving.
    EXPECT_EQ(valor("SELECT USUARIO FROM VORTA_FIN.USUARIOS_AUTORIZA_VENCIMENTO WHERE ID_PARAMETRO = 1"),
              "CONSULTA");
}

TEST_F(Listas, CommitmentsThroughTheirFormAndTheUnifiedChartCheck) {
    struct Caso {
        // The value written to PLANO_CONTAS_UNIFICADO. With 0 account 420104 is accepted; with 1
        // the same account is refused.
        int plano;
        const char* codigo;
        QString mensagem;
    };
    // 420104 is a leaf account of company 1 but not a financial commitment; 420105 is both.
    const QList<Caso> casos = {
        {0, "420104", ""},
        {1, "420104",
         "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
         "necessário "
         "configurá-la no cadastro de Plano de Contas! "},
        {1, "420105", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Set before the detail screen is opened, since the label and the check of the account
        // both follow this setting.
        admin(QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = %1").arg(c.plano));
        // Without this the row that the first case stores for 420104 would still be there in the
        // second, which expects none.
        admin("DELETE FROM VORTA_FIN.PARAMETROS_EMPENHO WHERE CODIGO_EMPENHO IN (420104, 420105)");
        dialogs.records.clear();
        naTela(1, [&](TF_ParametroFinanceiroDetalhe& d) {
            TF_ParametroFinanceiroDetalheEmpenho* fe = d.F_ParametroFinanceiroDetalheEmpenho.get();
            modal([&](Form&) {
                // The label shows which of the two modes the form is working in.
                EXPECT_EQ(fe->Label2->text(), c.plano ? "Conta Contábil" : "Empenho");
                digita(fe->DBEdit3, QString::fromLatin1(c.codigo));
                digita(fe->DBEdit1, "4");
                fe->B_Grava->click();
                if (fe->MainTable->state() != dataset::DataSetState::Browse) dialogs.answer(mrNo);
                return int(mrCancel);
            });
            d.botao("SpeedButton15")->click();
        });
        // The first message of the case, or an empty string when nothing was shown, which is what
        // an accepted account expects.
        EXPECT_EQ(mensagens().value(0), c.mensagem);
        EXPECT_EQ(valor(QStringLiteral(
                            "SELECT COUNT(*) FROM VORTA_FIN.PARAMETROS_EMPENHO WHERE ID_PARAMETRO = 1 AND "
                            "CODIGO_EMPENHO = %1")
                            .arg(QString::fromLatin1(c.codigo))),
                  c.mensagem.isEmpty() ? "1" : "0");
        // Drops the list screen, so that the next case opens a new one under its own setting.
        tela.reset();
    }
}
