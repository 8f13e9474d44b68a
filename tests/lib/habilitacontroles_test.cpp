// HabilitaControles over nested containers: edit boxes become read-only and stay enabled, the listed
// kinds are switched on and off, other controls and the inner parts of compound controls are left
// alone, and switching back restores everything.
#include "../widgets/qtenv.h"

#include "module/habilitacontroles.h"
#include "widgets/controls.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include "widgets/form.h"
#include "widgets/toolkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace vorta::widgets;
using vorta::module::HabilitaControles;

namespace {

// The parent given to the constructor owns the widget, so nothing here is deleted by hand. The
// object name is what the checks later use to find it.
template <class T> T* add(QWidget* parent, const char* name) {
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

TEST(HabilitaControles, SwitchesTheControlsOfNestedContainers) {
    // Declared before the form so that it is destroyed after it.
    ToolkitScope toolkit;
    Form form;
    auto* painel = add<Panel>(&form, "Panel1");
    add<Edit>(painel, "E_Codigo");
    add<DBEdit>(painel, "DBE_Nome");
    add<QLineEdit>(painel, "E_Plano");
    add<Memo>(painel, "M_Obs");
    add<QPushButton>(painel, "B_Botao");
    add<SpeedButton>(painel, "B_Novo");
    add<QCheckBox>(painel, "CB_Ativo");
    add<DBCheckBox>(painel, "DBCB_Ativo");
    auto* grupo = add<DBRadioGroup>(painel, "RG_Tipo");
    // The items give the group its radio buttons; without them the loop over those parts would
    // have nothing to check.
    grupo->setItems({QStringLiteral("Débito"), QStringLiteral("Crédito")});
    add<DBDateEdit>(painel, "DE_Data");
    add<DBLookupComboBox>(painel, "LC_Banco");
    add<DBGrid>(painel, "Grade");
    add<QLabel>(painel, "L_Rotulo");
    add<QComboBox>(painel, "CB_Simples");
    auto* interno = add<Panel>(painel, "Panel2");
    // The deepest branch: E_Conta sits four levels down, under Panel1, Panel2 and GB_Conta, so
    // handling only direct children would miss it.
    auto* caixa = add<QGroupBox>(interno, "GB_Conta");
    add<Edit>(caixa, "E_Conta");
    add<SpeedButton>(caixa, "B_Pesquisa");
    auto* abas = add<QTabWidget>(&form, "PageControl1");
    auto* pagina = add<QWidget>(abas, "TabSheet1");
    // addTab moves the page into the tab widget's internal stack, so E_Aba and CB_Aba are reached
    // only by descending through a widget the test never created.
    abas->addTab(pagina, QStringLiteral("Geral"));
    abas->addTab(add<QWidget>(abas, "TabSheet2"), QStringLiteral("Outros"));
    add<Edit>(pagina, "E_Aba");
    add<QCheckBox>(pagina, "CB_Aba");

    // Each name here must belong to a QLineEdit or a class derived from it, because the loop below
    // casts without checking.
    const QStringList readOnlyEdits{QStringLiteral("E_Codigo"), QStringLiteral("DBE_Nome"),
                                    QStringLiteral("E_Plano"), QStringLiteral("E_Conta"),
                                    QStringLiteral("E_Aba")};
    // The memo belongs here and not with the edit boxes: it is disabled, not made read-only.
    const QStringList switched{
        QStringLiteral("M_Obs"),      QStringLiteral("B_Botao"),    QStringLiteral("B_Novo"),
        QStringLiteral("CB_Ativo"),   QStringLiteral("DBCB_Ativo"), QStringLiteral("RG_Tipo"),
        QStringLiteral("DE_Data"),    QStringLiteral("LC_Banco"),   QStringLiteral("Grade"),
        QStringLiteral("B_Pesquisa"), QStringLiteral("CB_Aba")};
    // CB_Simples is a plain QComboBox and stays as it is, while the lookup combo LC_Banco is
    // switched.
    const QStringList untouched{QStringLiteral("Panel1"),     QStringLiteral("Panel2"),
                                QStringLiteral("GB_Conta"),   QStringLiteral("L_Rotulo"),
                                QStringLiteral("CB_Simples"), QStringLiteral("PageControl1"),
                                QStringLiteral("TabSheet1")};
    // findChild searches the whole tree and returns a single match, so names must be unique within
    // the form.
    auto w = [&](const QString& n) {
        QWidget* x = form.findChild<QWidget*>(n);
        EXPECT_NE(x, nullptr) << n.toStdString();
        return x;
    };

    // Off, on, off again: the second pass shows that everything is restored, the third that a
    // restored form can be switched off once more.
    for (bool habilita : {false, true, false}) {
        SCOPED_TRACE(habilita);
        HabilitaControles(&form, habilita);
        for (const QString& n : readOnlyEdits) {
            EXPECT_EQ(static_cast<QLineEdit*>(w(n))->isReadOnly(), !habilita) << n.toStdString();
            // WA_ForceDisabled is set by an explicit setEnabled(false) on the widget itself, not
            // inherited from a disabled parent. isEnabled() would mix the two and report the parts
            // of a disabled group as disabled too.
            EXPECT_FALSE(w(n)->testAttribute(Qt::WA_ForceDisabled)) << n.toStdString() << " stays enabled";
        }
        for (const QString& n : switched)
            EXPECT_EQ(w(n)->testAttribute(Qt::WA_ForceDisabled), !habilita) << n.toStdString();
        for (const QString& n : untouched)
            EXPECT_FALSE(w(n)->testAttribute(Qt::WA_ForceDisabled)) << n.toStdString();
        // The radio buttons of the group and the line inside the date editor are parts, not controls.
        for (QRadioButton* r : grupo->findChildren<QRadioButton*>())
            EXPECT_FALSE(r->testAttribute(Qt::WA_ForceDisabled));
        // The editor as a whole is disabled, so its inner line must not also be treated as an edit
        // box and made read-only.
        for (QLineEdit* l : w(QStringLiteral("DE_Data"))->findChildren<QLineEdit*>())
            EXPECT_FALSE(l->isReadOnly());
    }
}

TEST(HabilitaControles, LeavesAFormOwnedByTheContainerAlone) {
    ToolkitScope toolkit;
    Form form;
    add<Edit>(&form, "E_Um");
    // As a child in the object tree it would be reached by a plain walk over children. Being
    // declared after its parent, it is destroyed first and has left the parent's child list before
    // the parent deletes its children.
    Form outra(&form); // a window owned by the form, not one of its controls
    auto* e = add<Edit>(&outra, "E_Outra");
    HabilitaControles(&form, false);
    // Shows that the call did act on the form's own edit, so the untouched E_Outra is not just the
    // result of a call that did nothing.
    EXPECT_TRUE(form.findChild<Edit*>(QStringLiteral("E_Um"))->isReadOnly());
    EXPECT_FALSE(e->isReadOnly());
    HabilitaControles(nullptr, false); // nothing to do
}

} // namespace
