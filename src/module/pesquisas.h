// The four module-wide search dialogs: the framework's, under the module's names.
#pragma once

#include "framework/pesquisaglobal.h"
#include "framework/pesquisaglobal5.h"

namespace vorta::module {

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

} // namespace vorta::module
