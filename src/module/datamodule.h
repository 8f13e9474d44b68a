// TDataModule_Library: the module's shared data module. Holds the connection Database1 (the
// database "Data_Base" every query uses), the language dispatcher siLangDispatcher_Main and the
// translator of the toolkit's own texts cxLocalizer, loaded at creation from the host's folder.
#pragma once

#include "dataset/database.h"

#include <QObject>
#include <QString>

namespace vorta::widgets {
class LangDispatcher;
class ToolkitLocalizer;
} // namespace vorta::widgets

namespace vorta::module {

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    // Creating runs DataModuleCreate on the host executable's folder.
    explicit TDataModule_Library(QObject* parent = nullptr);
    // hostDir: the folder searched for the translation file.
    TDataModule_Library(const QString& hostDir, QObject* parent);
    ~TDataModule_Library() override;

    dataset::Database Database1{QStringLiteral("Data_Base")};
    widgets::LangDispatcher* siLangDispatcher_Main;
    widgets::ToolkitLocalizer* cxLocalizer;

    static QString translationFileName() { return QStringLiteral("traducaodevexpress.ini"); }

    // Loads the translation file of hostDir when it exists, selects its second language and switches
    // the localizer on. A file that is there but unusable is reported (default error box) and the
    // module goes on without it.
    void DataModuleCreate(const QString& hostDir);
    // Makes codigo_empresa the connection's current company.
    void SetEmpresa(double codigo_empresa);
};

} // namespace vorta::module
