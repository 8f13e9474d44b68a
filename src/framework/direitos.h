// The user's rights on the current screen, as the server decides them, and the browse toolbar's
// enabled states that follow from the rights and from whether there is a current row.
#pragma once

#include <QString>

namespace vorta::dataset {
class Database;
}

namespace vorta::framework {

struct Direitos {
    bool noInsert = false;
    bool noUpdate = false;
    bool noDelete = false;
};

inline const QString kSqlDireitos = QStringLiteral(
    "SELECT NVL(vorta.pkg_vorta.get_NO_INSERT,0) NO_INSERT, NVL(vorta.pkg_vorta.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(vorta.pkg_vorta.get_NO_DELETE,0) NO_DELETE from DUAL");

// Runs the rights query on a temporary query of the database (Data_Base when null). A flag is set
// exactly when its column is the integer 1. Errors of the server propagate.
Direitos leDireitos(dataset::Database* db = nullptr);

// One toolbar button: a hidden button is never touched.
struct Botao {
    bool visivel = true;
    bool habilitado = true;
};
struct BotoesBrowse {
    Botao novo, altera, exclui, imprime;
};
// New enabled states of the browse toolbar. The update right does not disable "Altera": a user
// without it still opens the record, which the detail form then shows read-only.
BotoesBrowse ativaDesativaBotoes(BotoesBrowse b, const Direitos& d, bool temLinha);

} // namespace vorta::framework
