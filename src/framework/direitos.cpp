// Rights and the browse toolbar's states.
#include "direitos.h"

#include "dataset/query.h"

namespace vorta::framework {

Direitos leDireitos(dataset::Database* db) {
    dataset::Query q(QStringLiteral("Q_Direitos"), db);
    q.sql().add(kSqlDireitos);
    q.open();
    // The right is denied when the column holds a number equal to 1; 0 or 2 gives false, and the
    // action stays allowed.
    auto negado = [&](const char* campo) {
        const dataset::Value v = q.fieldByName(QString::fromLatin1(campo)).value();
        bool ok = false;
        const double d = v.toDouble(&ok);
        return v.isNumber() && ok && d == 1.0;
    };
    Direitos r;
    r.noInsert = negado("NO_INSERT");
    r.noUpdate = negado("NO_UPDATE");
    r.noDelete = negado("NO_DELETE");
    return r;
}

// Works on its own copy of the states. With no right denied and temLinha false, novo comes out
// enabled and the visible altera, exclui and imprime disabled.
BotoesBrowse ativaDesativaBotoes(BotoesBrowse b, const Direitos& d, bool temLinha) {
    b.novo.habilitado = !d.noInsert;
    if (b.altera.visivel) b.altera.habilitado = temLinha;
    if (b.exclui.visivel) b.exclui.habilitado = temLinha && !d.noDelete;
    if (b.imprime.visivel) b.imprime.habilitado = temLinha;
    return b;
}

} // namespace vorta::framework
