// The accounting inconsistency list (plain grid form until its report exists).
#include "inconsistencia.h"

#include "globals/globals.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbgrid.h"
#include "widgets/guard.h"
#include "widgets/toolkit.h"

#include "dataset/format.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vorta::module {

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : widgets::Form(parent) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setCaption(QStringLiteral("Inconsistências Contábeis"));
    resize(820, 420);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new widgets::Panel(this);
    toolbar->setObjectName(QStringLiteral("Panel_ToolBar"));
    toolbar->setAutoFillBackground(true);
    QPalette tp = toolbar->palette();
    tp.setColor(QPalette::Window, Qt::white);
    toolbar->setPalette(tp);
    toolbar->setFixedHeight(37);
    auto* tl = new QHBoxLayout(toolbar);
    tl->setContentsMargins(4, 4, 4, 4);
    B_Sair = new widgets::SpeedButton(QStringLiteral("&Sair"), toolbar);
    B_Sair->setObjectName(QStringLiteral("B_Sair"));
    B_Sair->setToolTip(QStringLiteral("Fechar a tela"));
    B_Sair->setFixedSize(70, 26);
    QFont bf = B_Sair->font();
    bf.setBold(true);
    B_Sair->setFont(bf);
    QPalette bp = B_Sair->palette();
    bp.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
    B_Sair->setPalette(bp);
    tl->addWidget(B_Sair);
    tl->addStretch();
    layout->addWidget(toolbar);

    Q_Inconsistencia.sql() << QStringLiteral("select i.*, substr(i.descricao_erro, 1, 250) descricao from "
                                             "vorta_fis.inconsistencia_contabilizacao i "
                                             "order by i.data, i.especie");
    DS_Inconsistencia = new widgets::DataSource(this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    DS_Inconsistencia->setAutoEdit(false);
    cxGrid1 = new widgets::DBGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    auto col = [](const char* field, const QString& title, int width, bool right = false) {
        widgets::GridColumn c;
        c.fieldName = QString::fromLatin1(field);
        c.title = title;
        c.width = width;
        if (right) c.alignment = Qt::AlignRight | Qt::AlignVCenter;
        return c;
    };
    cxGrid1->setColumns(
        {col("CODIGO_EMPRESA", QStringLiteral("Empresa"), 70, true), col("DATA", QStringLiteral("Data"), 90),
         col("CHAVE", QStringLiteral("Chave"), 80, true), col("ESPECIE", QStringLiteral("Espécie"), 80),
         col("DOCUMENTO", QStringLiteral("Documento"), 110),
         col("DESCRICAO", QStringLiteral("Descrição"), 360)});
    layout->addWidget(cxGrid1, 1);
    L_Total = new QLabel(this);
    L_Total->setObjectName(QStringLiteral("L_Total"));
    L_Total->setContentsMargins(8, 2, 8, 4);
    layout->addWidget(L_Total);

    widgets::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    connect(DS_Inconsistencia, &widgets::DataSource::dataSetChanged, this, [this] { atualizaTotal(); });

    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    DS_Inconsistencia->setDataSet(nullptr);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    DS_Inconsistencia->setDataSet(&Q_Inconsistencia);
    cxGrid1->setDataSource(DS_Inconsistencia);
    sEmpresaContabil = NomeEmpresa(double(EmpresaAtual()));
    const QString fmt = widgets::shortDateFormat();
    sPeriodoContabil = DataHoraServidor().date().toString(fmt) + QStringLiteral(" a ") +
                       DataHoraServidor().date().toString(fmt);
    Q_Inconsistencia.open();
}

void TF_ProcessarContabilizacaoInconsistencia::B_SairClick() {
    close();
}

void TF_ProcessarContabilizacaoInconsistencia::atualizaTotal() {
    const int n = Q_Inconsistencia.active() ? Q_Inconsistencia.recordCount() : 0;
    L_Total->setText(QStringLiteral("Total:") + dataset::formatFloat(QStringLiteral(",0"), n));
}

} // namespace vorta::module
