// Layout of the lists of the parameters detail screen: each grid with its buttons inside its group.
#include "colunas.h"
#include "detalhe.h"

#include "widgets/controls.h"
#include "widgets/dbgrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vorta::parametros {

using namespace widgets;

// Builds the list grids and their buttons at run time and files each under its object name in
// controles_. The data source members are passed by value, so they must already be set when this
// runs. ligaListas uses the grids and buttons made here, so it has to come afterwards.
void TCF_ParametroFinanceiroDetalhe::montaListas() {
    const auto S = [](const char* s) { return QString::fromUtf8(s); };
    // A grid with its buttons on the right, inside the named group.
    auto lista = [&](const QString& grupo, DBGrid*& grade, const char* nome, DataSource* ds,
                     const QList<GridColumn>& colunas,
                     const std::vector<std::pair<const char*, const char*>>& botoes, int altura = 110) {
        // The group must already exist under this name, since its layout is asked for at once.
        auto* caixa = controle<QGroupBox>(grupo);
        // A group that already lays out other rows gets the list as one more row.
        QWidget* g = caixa;
        // A widget can hold only one layout, so a group that has a grid layout gets a host widget
        // instead of a second layout. rowCount() is the index just past the last row: with 3 rows
        // the list lands in row 3, across columns 0 to 3. Otherwise g stays the group itself and
        // the box layout below becomes its own.
        if (auto* gl = qobject_cast<QGridLayout*>(caixa->layout())) {
            g = new QWidget(caixa);
            gl->addWidget(g, gl->rowCount(), 0, 1, 4);
        }
        auto* h = new QHBoxLayout(g);
        // grade is a reference to the member pointer, so this assignment is what fills DBGrid1,
        // DBGrid2 and the others. The Qt parent g owns the grid.
        grade = new DBGrid(g);
        grade->setObjectName(S(nome));
        grade->setDataSource(ds);
        grade->setColumns(colunas);
        grade->setMinimumHeight(altura);
        controles_.insert(grade->objectName(), grade);
        // Stretch 1 gives the spare width to the grid, while the button column keeps its natural
        // width.
        h->addWidget(grade, 1);
        auto* v = new QVBoxLayout;
        for (const auto& [n, texto] : botoes) {
            auto* b = new SpeedButton(S(texto), g);
            b->setObjectName(S(n));
            controles_.insert(b->objectName(), b);
            v->addWidget(b);
        }
        // The stretch at the end takes the spare height, so the buttons stay together at the top.
        v->addStretch();
        h->addLayout(v);
    };
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    lista(S("grpEmpenhos"), DBGrid1, "DBGrid1", DS_Parametros_Empenho,
          {coluna(S("CODIGO_EMPENHO"), S("Código"), 80), coluna(S("DESCRICAO_EMPENHO"), S("Empenho"), 300),
           coluna(S("DIAS_MINIMO_VENCIMENTO"), S("Dias Min. Vencimento"), 130, direita)},
          {{"SpeedButton15", "Adiciona"}, {"SpeedButton16", "Altera"}, {"SpeedButton17", "Exclui"}});
    // The height of 80 replaces the default of 110, so this one-column list asks for less room.
    lista(S("grpUsuarios"), DBGrd_UsuariosAutorizaVencimento, "DBGrd_UsuariosAutorizaVencimento",
          DS_UsuariosAutorizaVencimento, {coluna(S("USUARIO"), S("Usuário"), 300)},
          {{"SpBInserirUsuarioVencimento", "Adiciona"}, {"SpBExcluirUsuarioVencimento", "Exclui"}}, 80);
    // The fixed days sit under the occurrence in their own group.
    {
        auto* g = controle<QGroupBox>(S("grpDiasFixos"));
        // This group must already have a grid layout, because the list is added to it directly.
        // Row 2 is shared: the day grid takes columns 0 and 1, the buttons columns 2 and 3.
        auto* gl = qobject_cast<QGridLayout*>(g->layout());
        gridDiasVectoFixo = new DBGrid(g);
        gridDiasVectoFixo->setObjectName(S("gridDiasVectoFixo"));
        gridDiasVectoFixo->setDataSource(DS_DiaVectoFixo);
        gridDiasVectoFixo->setColumns({coluna(S("DIA_VECTO"), S("Dias Fixos Vencimento"), 150, direita)});
        gridDiasVectoFixo->setMinimumHeight(90);
        controles_.insert(gridDiasVectoFixo->objectName(), gridDiasVectoFixo);
        gl->addWidget(gridDiasVectoFixo, 2, 0, 1, 2);
        auto* v = new QVBoxLayout;
        for (auto [n, t] : {std::pair{"btnInserirDiaVencimento", "Adiciona"},
                            std::pair{"btnExcluirDiaVencimento", "Exclui"}}) {
            auto* b = new SpeedButton(S(t), g);
            b->setObjectName(S(n));
            controles_.insert(b->objectName(), b);
            v->addWidget(b);
        }
        v->addStretch();
        gl->addLayout(v, 2, 2, 1, 2);
    }
    lista(S("grpFechamento"), DBGrid2, "DBGrid2", DS_FechamentoFreteComissao,
          {coluna(S("DESCRICAO_TIPO"), S("Tipo"), 140),
           coluna(S("PERIODO_FECHAMENTO"), S("Período Fechamento"), 160),
           coluna(S("DATA_EXIBIR_FLUXO"), S("Dia Exibição Fluxo Caixa"), 190)},
          {{"b_addFreteCom", "Adiciona"}, {"b_modFreteCom", "Altera"}, {"b_excFreteCom", "Exclui"}});
    // The selection column is the one that copiarExcecao reads to know which exceptions to copy.
    GridColumn sel = coluna(S("SELECIONADO"), S("..."), 30, Qt::AlignCenter);
    sel.checkBox = true;
    sel.readOnly = false;
    GridColumn cod = coluna(S("CODIGO_ENTIDADE"), S("Código"), 70, direita);
    cod.readOnly = true;
    // Only the "..." box is changed in the grid; the rows themselves through the closing form.
    QList<GridColumn> excecao{sel,
                              cod,
                              coluna(S("NOME"), S("Entidade"), 200),
                              coluna(S("DESCRICAO_TIPO"), S("Tipo"), 120),
                              coluna(S("PERIODO_FECHAMENTO"), S("Período Fechamento"), 150),
                              coluna(S("DATA_EXIBIR_FLUXO"), S("Dia Exibição Fluxo Caixa"), 170)};
    // Starts at 2 because columns 0 and 1 had readOnly set by hand above. With six columns the
    // loop locks 2 to 5, leaving SELECIONADO as the only one open to editing. A column added at
    // the end is locked as well.
    for (int i = 2; i < excecao.size(); ++i)
        excecao[i].readOnly = true;
    lista(S("grpExcecao"), cxGridExcecaoEntidade, "cxGridExcecaoEntidade", ds_ExcecaoFechamento, excecao,
          {{"btnAdicionarExcecao", "Adiciona"},
           {"btnAlterarExcecao", "Altera"},
           {"btnExcluirExcecao", "Exclui"},
           {"btnCopiar", "Copiar Exceção"}});
    lista(S("grpExcecoesFactoring"), cxGRD_ExcecoesFactoring, "cxGRD_ExcecoesFactoring",
          DS_DuplicataFactoring,
          {coluna(S("CODIGO_FACTORING"), S("Factoring"), 70, direita),
           coluna(S("NOME_FACTORING"), S("Nome"), 220), coluna(S("TIPO_BAIXA"), S("Tipo Baixa"), 70, direita),
           coluna(S("DESCRICAO_TIPO_BAIXA"), S("Descrição"), 220)},
          {{"btn_ExcecoesFactoring", "+"},
           {"btn_alterarexcecoesFactoring", "Altera"},
           {"btn_excluirFactoring", "-"}});
    // The tooltips are set last because the buttons exist only once the list above has been built.
    // Two of them show just "+" and "-", so the tooltip carries the meaning.
    botao(S("btn_ExcecoesFactoring"))->setToolTip(S("Adicionar Exceção Factoring"));
    botao(S("btn_alterarexcecoesFactoring"))->setToolTip(S("Alterar Exceção Factoring"));
    botao(S("btn_excluirFactoring"))->setToolTip(S("Excluir Exceção Factoring"));
}

} // namespace vorta::parametros
