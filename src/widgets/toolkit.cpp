// The toolkit's start and end, the short date format and the table of its own texts.
#include "toolkit.h"
#include "translation.h"

namespace vorta::widgets {

namespace {

struct State {
    bool initialized = false;
    QString dateFormat = QStringLiteral("dd/MM/yyyy");
    QHash<QString, QString> texts;
};

// Built on the first call, so the functions below also work while static objects of other files
// are still being constructed. Callers get a reference, so they all change the same instance.
State& state() {
    static State s;
    return s;
}

} // namespace

const QHash<QString, QString>& defaultToolkitTexts() {
    static const QHash<QString, QString> d{
        {QStringLiteral("BotaoOK"), QStringLiteral("OK")},
        {QStringLiteral("BotaoCancelar"), QStringLiteral("Cancelar")},
        {QStringLiteral("BotaoSim"), QStringLiteral("&Sim")},
        {QStringLiteral("BotaoNao"), QStringLiteral("&Não")},
        {QStringLiteral("BotaoAbortar"), QStringLiteral("&Abortar")},
        {QStringLiteral("BotaoRepetir"), QStringLiteral("&Repetir")},
        {QStringLiteral("BotaoIgnorar"), QStringLiteral("&Ignorar")},
        {QStringLiteral("BotaoTodos"), QStringLiteral("&Todos")},
        {QStringLiteral("BotaoNaoParaTodos"), QStringLiteral("N&ão para todos")},
        {QStringLiteral("BotaoSimParaTodos"), QStringLiteral("Sim para &todos")},
        {QStringLiteral("TituloAviso"), QStringLiteral("Aviso")},
        {QStringLiteral("TituloErro"), QStringLiteral("Erro")},
        {QStringLiteral("TituloInformacao"), QStringLiteral("Informação")},
        {QStringLiteral("TituloConfirmacao"), QStringLiteral("Confirmação")},
        {QStringLiteral("GradeSemDados"), QStringLiteral("<Nenhum dado para exibir>")},
        {QStringLiteral("DataHoje"), QStringLiteral("Hoje")},
        {QStringLiteral("DataLimpar"), QStringLiteral("Limpar")},
        {QStringLiteral("ComboNenhum"), QStringLiteral("(nenhum)")},
    };
    return d;
}

void initializeToolkit() {
    State& s = state();
    // Texts replaced before this call are dropped here, so a localizer has to call setToolkitTexts
    // afterwards. The date format is left as it was.
    s.texts = defaultToolkitTexts();
    s.initialized = true;
}

void finalizeToolkit() {
    State& s = state();
    // toolkitText keeps working after the end; it just answers from the defaults again.
    s.texts = defaultToolkitTexts();
    s.initialized = false;
}

bool toolkitInitialized() {
    return state().initialized;
}

void requireToolkit() {
    if (!state().initialized)
        throw Error(QStringLiteral("Os controles não foram inicializados: nenhuma janela pode ser criada "
                                   "antes da inicialização ou depois da finalização do módulo."));
}

QString shortDateFormat() {
    return state().dateFormat;
}
void setShortDateFormat(const QString& qtFormat) {
    state().dateFormat = qtFormat;
}

QString toolkitText(const QString& id) {
    const State& s = state();
    // For an unknown id the fallback is the id itself, which is then handled like any other
    // standard text.
    const QString standard = defaultToolkitTexts().value(id, id);
    // A text of the localizer's file wins; the standard one follows the forms' language.
    auto it = s.texts.find(id);
    // A replacement equal to the default counts as no replacement: "BotaoCancelar" set to
    // "Cancelar" still goes through translateText and follows the language, while "Voltar" is
    // returned as it stands in every language.
    if (it != s.texts.end() && *it != standard) return *it;
    return translateText(standard);
}

void setToolkitTexts(const QHash<QString, QString>& texts) {
    State& s = state();
    // Starting from the defaults discards the replacements of an earlier call, so two calls do not
    // add up: ids missing from the second map get their standard text back.
    s.texts = defaultToolkitTexts();
    for (auto it = texts.begin(); it != texts.end(); ++it)
        s.texts.insert(it.key(), it.value());
}

} // namespace vorta::widgets
