// The shared data module: connection, language dispatcher and toolkit translation.
#include "datamodule.h"

#include "globals/globals.h"
#include "widgets/application.h"
#include "widgets/localizer.h"
#include "widgets/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vorta::module {

TDataModule_Library::TDataModule_Library(QObject* parent)
    : TDataModule_Library(QCoreApplication::applicationDirPath(), parent) {}

TDataModule_Library::TDataModule_Library(const QString& hostDir, QObject* parent)
    : QObject(parent),
      siLangDispatcher_Main(new widgets::LangDispatcher(QStringLiteral("siLangDispatcher_Main"), this)),
      cxLocalizer(new widgets::ToolkitLocalizer(this)) {
    setObjectName(QStringLiteral("DataModule_Library"));
    // Only after a connection the module opens by itself, never after attaching to the host's.
    Database1.afterConnect = [](dataset::Database& db) { Database1AfterConnect(db); };
    // Runs last because it uses cxLocalizer, created in the initializer list, and passes this
    // module as the sender of an error.
    DataModuleCreate(hostDir);
}

TDataModule_Library::~TDataModule_Library() = default;

void TDataModule_Library::DataModuleCreate(const QString& hostDir) {
    const QString path = QDir(hostDir).filePath(translationFileName());
    // No file means no translation: the localizer is left as it was created and nothing is
    // reported.
    if (!QFileInfo::exists(path)) return;
    try {
        // Activation comes last, so a load or language selection that throws never switches on a
        // half-prepared localizer.
        cxLocalizer->loadFromFile(path);
        cxLocalizer->setLanguageIndex(1);
        cxLocalizer->setActive(true);
    } catch (...) {
        // The error stops here: the constructor calls this method, and an exception leaving it
        // would end carrega before the module reaches Carregado.
        cxLocalizer->setActive(false);
        widgets::Application::handle(this, std::current_exception());
    }
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    module::SetEmpresa(Database1, codigo_empresa);
}

} // namespace vorta::module
