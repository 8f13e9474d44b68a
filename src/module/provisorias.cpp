// The placeholder screens.
#include "provisorias.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vorta::module {

// With tela false the constructor stops after the name and caption, leaving a bare form without
// size, layout or label. With tela true it becomes an 800 by 500 window whose single centred label
// L_Aviso tells the user the screen is unavailable.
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

namespace provisorio {

TF_ParametroFinanceiro::TF_ParametroFinanceiro(QWidget* parent)
    : FormProvisorio(QStringLiteral("F_ParametroFinanceiro"), QStringLiteral("Parâmetros Financeiro"), true,
                     parent) {}

} // namespace provisorio

} // namespace vorta::module
