// Shared pieces of the import and undo subcommands (see command_support.h).
#include "tools/extrato/command_support.h"

#include "dataset/database.h"
#include "dataset/error.h"
#include "dataset/money.h"
#include "dataset/query.h"
#include "extrato/ofx/readererror.h"
#include "server/connection.h"
#include "server/error.h"

#include <QFileInfo>

#include <stdexcept>

namespace vorta::extrato::tool {

BancoComando abreBanco(const QString& arquivo) {
    if (!QFileInfo(arquivo).isFile())
        throw std::runtime_error(
            QStringLiteral("O banco de dados \"%1\" não existe.").arg(arquivo).toStdString());
    BancoComando b;
    b.conexao = server::Connection::open(arquivo);
    b.db = std::make_unique<dataset::Database>(QStringLiteral("Data_Base"));
    b.db->attach(b.conexao.get());
    return b;
}

DireitosExtrato direitosExtrato(BancoComando& banco) {
    banco.conexao->session().program = QStringLiteral("F_EXTRATOBANCARIO");
    dataset::Query q(QStringLiteral("Q_Direitos"), banco.db.get());
    q.sql() << "SELECT NVL(vorta.pkg_vorta.get_NO_INSERT,0) NO_INSERT, NVL(vorta.pkg_vorta.get_NO_UPDATE,0) "
               "NO_UPDATE, NVL(vorta.pkg_vorta.get_NO_DELETE,0) NO_DELETE, USER USUARIO from DUAL";
    q.open();
    DireitosExtrato d;
    d.semInclusao = q.fieldByName(QStringLiteral("NO_INSERT")).asInteger() == 1;
    d.semExclusao = q.fieldByName(QStringLiteral("NO_DELETE")).asInteger() == 1;
    d.usuario = q.fieldByName(QStringLiteral("USUARIO")).asString();
    return d;
}

QString operacaoNaoPermitida(const QString& usuario, const QString& acao) {
    return QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão para %2 extratos "
                          "bancários.  Por favor, verifique")
        .arg(usuario, acao);
}

std::optional<QString> empresaIndisponivel(dataset::Database& db, qint64 empresa) {
    dataset::Query q(QStringLiteral("Q_Empresa"), &db);
    q.sql() << "select * from( select empresa.codigo_empresa, "
               "'('||to_char(empresa.codigo_empresa,'09')||') '||empresa.razao_social razao_social, "
               "nvl(parametros.bloquear_alteracao_extrato_imp,0) bloquear_alteracao_extrato_imp "
               "from vorta_fis.empresa, vorta_fin.parametros "
               "where parametros.codigo_empresa = empresa.codigo_empresa "
               "and vorta.permissao_empresa(empresa.codigo_empresa) = 1 )order by razao_social";
    q.open();
    if (q.locate(QStringLiteral("CODIGO_EMPRESA"), dataset::Value(double(empresa)))) return std::nullopt;
    return QStringLiteral("A empresa %1 não está disponível: não existe, não tem parâmetros financeiros ou o "
                          "usuário não tem permissão nela.")
        .arg(empresa);
}

QString textoExcecao(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const server::Error& x) {
        return x.text();
    } catch (const dataset::Error& x) {
        return x.text();
    } catch (const ReaderError& x) {
        return x.fullMessage();
    } catch (const std::exception& x) {
        return QString::fromUtf8(x.what());
    } catch (...) {
    }
    return QString();
}

QByteArray jsonTexto(const QString& s) {
    QString out = QStringLiteral("\"");
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out.toUtf8();
}

QByteArray jsonValor(qint64 centavos) {
    const bool negativo = centavos < 0;
    const quint64 a = negativo ? quint64(0) - quint64(centavos) : quint64(centavos);
    return (negativo ? QByteArray("-") : QByteArray()) + QByteArray::number(a / 100) + '.' +
           QByteArray::number(a % 100).rightJustified(2, '0');
}

QByteArray jsonMensagens(const QList<Mensagem>& mensagens) {
    QByteArray out = "[";
    for (qsizetype i = 0; i < mensagens.size(); ++i) {
        if (i) out += ',';
        out += "{\"icon\":" + jsonTexto(nomeIcone(mensagens[i].icone)) +
               ",\"text\":" + jsonTexto(mensagens[i].texto) + '}';
    }
    return out + ']';
}

QString textoValor(qint64 centavos) {
    return dataset::money::format(centavos);
}

} // namespace vorta::extrato::tool
