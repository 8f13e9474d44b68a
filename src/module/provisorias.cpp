// The placeholder search dialogs and screens.
#include "provisorias.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vorta::module {

FormProvisorio::FormProvisorio(const QString& name, const QString& caption, bool tela, QWidget* parent)
    : widgets::Form(parent) {
    setObjectName(name);
    setCaption(caption);
    if (!tela) return;
    resize(800, 500);
    auto* l = new QVBoxLayout(this);
    auto* aviso =
        new QLabel(QStringLiteral("Esta tela ainda não está disponível nesta versão do módulo."), this);
    aviso->setObjectName(QStringLiteral("L_Aviso"));
    aviso->setAlignment(Qt::AlignCenter);
    l->addWidget(aviso);
}

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : FormProvisorio(QStringLiteral("F_PesquisaGlobal"), QStringLiteral("Pesquisa"), false, parent) {}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : FormProvisorio(QStringLiteral("F_PesquisaGlobal2"), QStringLiteral("Pesquisa"), false, parent) {}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : FormProvisorio(QStringLiteral("F_PesquisaGlobal5"), QStringLiteral("Pesquisa"), false, parent) {}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : FormProvisorio(QStringLiteral("F_PesquisaGlobal5Report"), QStringLiteral("Pesquisa"), false, parent) {}

namespace provisorio {

TF_ParametroFinanceiro::TF_ParametroFinanceiro(QWidget* parent)
    : FormProvisorio(QStringLiteral("F_ParametroFinanceiro"), QStringLiteral("Parâmetros Financeiro"), true,
                     parent) {}

TF_ExtratoBancario::TF_ExtratoBancario(QWidget* parent)
    : FormProvisorio(QStringLiteral("F_ExtratoBancario"), QStringLiteral("Lançamento de Extrato Bancário"),
                     true, parent) {}

} // namespace provisorio

} // namespace vorta::module
