// Fixture of the import screens' tests: the import pipeline's demo database copy, the toolkit, a
// scripted dialog service that keeps every file request, a script driver for steps on the active
// window, and the statement screen's hand-over of an account.
#pragma once

#include "common/modal.h"
#include "importacao/fixture.h"
#include "widgets/qtenv.h"

#include "extrato/importar/extratobancarioimportacaoextrato.h"
#include "extrato/importar/extratobancarioimportar.h"
#include "extrato/importar/progressoimportacao.h"
#include "widgets/scriptdriver.h"
#include "widgets/scripteddialogs.h"
#include "widgets/toolkit.h"

#include <QApplication>
#include <QTest>

namespace vorta::extrato::test {

// Keeps what each file dialog was asked to show.
class Dialogos : public widgets::ScriptedDialogs {
public:
    QString openFile(const widgets::FileRequest& r) override {
        pedidos.append(r);
        return ScriptedDialogs::openFile(r);
    }
    QList<widgets::FileRequest> pedidos;
};

class TelasImportacao : public ImportacaoTest {
protected:
    void SetUp() override {
        ImportacaoTest::SetUp();
        toolkit = std::make_unique<widgets::ToolkitScope>();
        escopo = std::make_unique<widgets::DialogServiceScope>(dialogos);
        driver = std::make_unique<widgets::ScriptDriver>();
        driver->setStepDelay(0);
        driver->setReport([this](const QString& t) { falhas << t; });
        AcompanhaProgresso::setAtraso(0);
        AcompanhaProgresso::setIntervalo(0);
        AcompanhaProgresso::observador = nullptr;
        // The demo data has statements of its own.
        ultimoDaDemo =
            int(valor("select nvl(max(id_extrato_bancario), 0) from vorta_fin.extrato_bancario").toDouble());
    }
    void TearDown() override {
        AcompanhaProgresso::observador = nullptr;
        AcompanhaProgresso::setAtraso(400);
        AcompanhaProgresso::setIntervalo(100);
        driver.reset();
        escopo.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        toolkit.reset();
        ImportacaoTest::TearDown();
    }

    // Runs a driver step on the active window; a step that cannot run or a failed check fails the
    // test.
    void passo(const QString& s) {
        const int antes = int(falhas.size());
        EXPECT_TRUE(driver->run(s)) << s.toStdString();
        EXPECT_EQ(falhas.size(), antes) << falhas.join('\n').toStdString();
    }

    // The next modal form is handed to h once it is the active window.
    void modal(std::function<int(widgets::Form&)> h) { vorta::test::aoAbrirModal(dialogos, std::move(h)); }

    // The account as the statement screen hands it over, by its number in company 1.
    ContaDoExtrato contaDaTela(qint64 numero) {
        const double seq =
            valor("select sequencial_conta_corrente from vorta_fin.conta_corrente where numero_conta = :n "
                  "and codigo_empresa = 1",
                  {{QStringLiteral("n"), numero}})
                .toDouble();
        return leContaDoExtrato(seq);
    }

    QStringList mensagensMostradas() const {
        QStringList l;
        for (const auto& r : dialogos.records)
            if (r.kind == widgets::DialogRecord::Message) l << r.text;
        return l;
    }
    // Statements and items the test wrote.
    int extratosImportados() {
        return contagem("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > :u",
                        {{"u", ultimoDaDemo}});
    }
    int itensImportados(const QString& filtro = QString()) {
        return contagem(
            "select count(*) from vorta_fin.extrato_bancario_item i, vorta_fin.extrato_bancario e "
            "where i.id_extrato_bancario = e.id_extrato_bancario and e.id_extrato_bancario > :u " +
                filtro,
            {{"u", ultimoDaDemo}});
    }
    int ultimoDaDemo = 0;

    Dialogos dialogos;
    std::unique_ptr<widgets::ToolkitScope> toolkit;
    std::unique_ptr<widgets::DialogServiceScope> escopo;
    std::unique_ptr<widgets::ScriptDriver> driver;
    QStringList falhas;
};

} // namespace vorta::extrato::test
