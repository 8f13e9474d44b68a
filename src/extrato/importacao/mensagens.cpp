// The import's message interface and its recording form (see mensagens.h).
#include "extrato/importacao/mensagens.h"

namespace vorta::extrato {

// Turns message icons into fixed text names and gives the recording messenger its behaviour: keep
// each message, then answer at once without anybody to ask.
QString nomeIcone(IconeMensagem icone) {
    switch (icone) {
    case IconeMensagem::Informacao:
        return QStringLiteral("information");
    case IconeMensagem::Aviso:
        return QStringLiteral("warning");
    case IconeMensagem::Erro:
        return QStringLiteral("error");
    case IconeMensagem::Confirmacao:
        return QStringLiteral("confirmation");
    case IconeMensagem::Nenhum:
        break;
    }
    return QStringLiteral("none");
}

// The preset answer goes out only for SimNao; an Ok message returns Ok even when the preset is
// Nao.
RespostaMensagem MensageiroRegistro::mostra(const Mensagem& mensagem) {
    mensagens_.append(mensagem);
    if (mensagem.botoes == BotoesMensagem::SimNao) return resposta_;
    return RespostaMensagem::Ok;
}

} // namespace vorta::extrato
