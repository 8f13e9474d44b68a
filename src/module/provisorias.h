// The four module-wide search dialogs (the framework's), and the forms the module creates before
// their real versions exist: the two screens the exports open (plain forms of the right class and
// caption until the screens are built).
#pragma once

#include "framework/pesquisaglobal.h"
#include "framework/pesquisaglobal5.h"
#include "widgets/form.h"

namespace vorta::module {

// A plain form with a name, a caption and a line saying the screen is not available yet.
class FormProvisorio : public widgets::Form {
    Q_OBJECT
public:
    FormProvisorio(const QString& name, const QString& caption, bool tela, QWidget* parent);
};

// The module-wide search dialogs are the framework's.
class TF_PesquisaGlobal : public framework::TF_PesquisaGlobal {
    Q_OBJECT
public:
    using framework::TF_PesquisaGlobal::TF_PesquisaGlobal;
};

class TF_PesquisaGlobal2 : public framework::TF_PesquisaGlobal2 {
    Q_OBJECT
public:
    using framework::TF_PesquisaGlobal2::TF_PesquisaGlobal2;
};

class TF_PesquisaGlobal5 : public framework::TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    using framework::TF_PesquisaGlobal5::TF_PesquisaGlobal5;
};

class TF_PesquisaGlobal5Report : public framework::TF_PesquisaGlobal5Report {
    Q_OBJECT
public:
    using framework::TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report;
};

namespace provisorio {

class TF_ParametroFinanceiro : public FormProvisorio {
    Q_OBJECT
public:
    explicit TF_ParametroFinanceiro(QWidget* parent = nullptr);
};

} // namespace provisorio

} // namespace vorta::module
