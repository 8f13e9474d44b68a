// Forms the module creates before their real versions exist: the four search dialogs (empty forms
// of the right class until the search dialogs are built) and the two screens the exports open
// (plain forms of the right class and caption until the screens are built).
#pragma once

#include "widgets/form.h"

namespace vorta::module {

// A plain form with a name, a caption and a line saying the screen is not available yet.
class FormProvisorio : public widgets::Form {
    Q_OBJECT
public:
    FormProvisorio(const QString& name, const QString& caption, bool tela, QWidget* parent);
};

class TF_PesquisaGlobal : public FormProvisorio {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
};

class TF_PesquisaGlobal2 : public FormProvisorio {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
};

class TF_PesquisaGlobal5 : public FormProvisorio {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
};

class TF_PesquisaGlobal5Report : public FormProvisorio {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
};

namespace provisorio {

class TF_ParametroFinanceiro : public FormProvisorio {
    Q_OBJECT
public:
    explicit TF_ParametroFinanceiro(QWidget* parent = nullptr);
};

class TF_ExtratoBancario : public FormProvisorio {
    Q_OBJECT
public:
    explicit TF_ExtratoBancario(QWidget* parent = nullptr);
};

} // namespace provisorio

} // namespace vorta::module
