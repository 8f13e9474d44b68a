// The command line of vorta-host: database file, demo data, language, module path, screenshot
// folder and the scripted path of the screenshots.
#pragma once

#include <QString>
#include <QStringList>

namespace vorta::host {

struct Opcoes {
    QString banco;       // --db, else $VORTA_DB; empty: the default file in the user's data folder
    bool demo = false;   // --demo
    int idioma = 1;      // --language
    int fonte = 100;     // --font-size, percent of the desktop's font
    QString modulo;      // --module
    QString fotos;       // --screenshot
    QStringList roteiro; // --script, split at ';'
    bool ajuda = false;
};

// Parses arguments (without the program name); throws std::runtime_error with a Portuguese text for
// bad input. The steps of --script are checked by the run (Roteiro::validaPasso).
Opcoes leOpcoes(const QStringList& argumentos);
QString textoAjuda();
// The default database: <user data folder>/vorta/vorta.db.
QString bancoPadrao();
// The scripted path used by --screenshot without --script.
QStringList roteiroPadrao();

} // namespace vorta::host
