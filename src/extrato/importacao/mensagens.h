// The one way the import shows a message and gets an answer: text, icon and buttons go out, the
// chosen button comes back. The screens present it as a message box, the command-line tool as
// output. Exports IconeMensagem, BotoesMensagem, RespostaMensagem, Mensagem, Mensageiro and
// MensageiroRegistro.
#pragma once

#include <QList>
#include <QString>

namespace vorta::extrato {

enum class IconeMensagem { Nenhum, Informacao, Aviso, Erro, Confirmacao };
enum class BotoesMensagem { Ok, SimNao };
enum class RespostaMensagem { Ok, Sim, Nao };

struct Mensagem {
    QString texto;
    IconeMensagem icone = IconeMensagem::Informacao;
    BotoesMensagem botoes = BotoesMensagem::Ok;
};

// "information", "warning", "error", "confirmation", "none".
QString nomeIcone(IconeMensagem icone);

class Mensageiro {
public:
    virtual ~Mensageiro() = default;
    virtual RespostaMensagem mostra(const Mensagem& mensagem) = 0;

    void erro(const QString& texto) { mostra({texto, IconeMensagem::Erro, BotoesMensagem::Ok}); }
    void aviso(const QString& texto) { mostra({texto, IconeMensagem::Aviso, BotoesMensagem::Ok}); }
    void informacao(const QString& texto) { mostra({texto, IconeMensagem::Informacao, BotoesMensagem::Ok}); }
    void simples(const QString& texto) { mostra({texto, IconeMensagem::Nenhum, BotoesMensagem::Ok}); }
    // True when the answer is Yes.
    bool confirma(const QString& texto) {
        return mostra({texto, IconeMensagem::Confirmacao, BotoesMensagem::SimNao}) == RespostaMensagem::Sim;
    }
};

// Keeps every message shown, in order, and answers questions with a fixed answer: what the tool
// prints and what the tests look at.
class MensageiroRegistro : public Mensageiro {
public:
    explicit MensageiroRegistro(RespostaMensagem respostaPerguntas = RespostaMensagem::Sim)
        : resposta_(respostaPerguntas) {}

    RespostaMensagem mostra(const Mensagem& mensagem) override;

    const QList<Mensagem>& mensagens() const { return mensagens_; }
    void limpa() { mensagens_.clear(); }
    void setRespostaPerguntas(RespostaMensagem r) { resposta_ = r; }

private:
    RespostaMensagem resposta_;
    QList<Mensagem> mensagens_;
};

} // namespace vorta::extrato
