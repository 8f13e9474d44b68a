// Statement rewriting without widgets: title clicks, the search wrapper and word search, the filter
// criteria, the rights and the toolbar states; and what the rewritten statements find on the demo data.
#include "banco.h"

#include "framework/clausulas.h"
#include "framework/criterios.h"
#include "framework/direitos.h"
#include "framework/pesquisaglobal.h"

#include "dataset/field.h"

using namespace vorta::framework;
namespace dataset = vorta::dataset;

namespace {

// The two markers split a statement: conditions go between them, the ordering after the second.
// They are compared character for character.
const QString W = QStringLiteral("/* Clausula WHERE */");
const QString O = QStringLiteral("/* Clausula ORDER BY */");

QStringList L(std::initializer_list<const char*> l) {
    QStringList r;
    for (const char* s : l)
        r << QString::fromUtf8(s);
    return r;
}

} // namespace

// ordenaPorTitulo cuts the statement at the ORDER BY marker line and writes that marker and a
// single ORDER BY line again. What stands above is kept, so a filter survives a sort, and missing
// markers are added.
TEST(TituloTest, RewritesFromTheOrderByMarkerOn) {
    struct Caso {
        const char* nome;
        QStringList sql;
        QString campo;
        QStringList esperado;
    };
    // In the second case both old lines, ORDER BY A DESC and NULLS LAST, give way to ORDER BY "A".
    // In the fourth the marker sits inside the first line, where a cut would destroy the SELECT,
    // so a new pair is appended. In the last, A"B becomes "A""B", the SQL form of a quote inside a
    // quoted name.
    const QList<Caso> casos{
        {"no markers: both are added", L({"SELECT A, B FROM T"}), "B",
         L({"SELECT A, B FROM T", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"B\""})},
        {"markers in place: the tail is regenerated",
         L({"SELECT * FROM (", "SELECT A FROM T", ")", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
            "ORDER BY A DESC", "NULLS LAST"}),
         "A",
         L({"SELECT * FROM (", "SELECT A FROM T", ")", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
            "ORDER BY \"A\""})},
        {"a filter in place stays",
         L({"SELECT A FROM T", "/* Clausula WHERE */", "WHERE ", "  \"A\" = :FILTRO_1"}), "A",
         L({"SELECT A FROM T", "/* Clausula WHERE */", "WHERE ", "  \"A\" = :FILTRO_1",
            "/* Clausula ORDER BY */", "ORDER BY \"A\""})},
        {"a marker on the first line is not the tail", L({"SELECT A /* Clausula ORDER BY */ FROM T"}), "A",
         L({"SELECT A /* Clausula ORDER BY */ FROM T", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
            "ORDER BY \"A\""})},
        {"a quote in the name is doubled", L({"SELECT 1 \"A\"\"B\" FROM DUAL"}), "A\"B",
         L({"SELECT 1 \"A\"\"B\" FROM DUAL", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
            "ORDER BY \"A\"\"B\""})},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ordenaPorTitulo(c.sql, c.campo), c.esperado) << c.nome;
}

TEST(TituloTest, TwoClicksLeaveOnePairOfMarkersAndTheSecondColumn) {
    // The inner call appends both markers and ORDER BY "A"; the outer one must find that marker
    // and replace the tail, or the statement would end with two ORDER BY lines.
    const QStringList sql = ordenaPorTitulo(ordenaPorTitulo(L({"SELECT A, B FROM T"}), "A"), "B");
    EXPECT_EQ(sql,
              L({"SELECT A, B FROM T", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"B\""}));
    // The search dialog's rewrite too, after a word search.
    const PalavraChave p =
        aplicaPalavra(envolvePesquisa("SELECT A FROM T", "A"), "A", Caixa::Identico, "=", "x", "PESQUISA");
    const QStringList s = ordenaPesquisa(ordenaPesquisa(p.sql, "A"), "B");
    EXPECT_EQ(s, L({"SELECT * FROM (", "SELECT A FROM T", ")", "/* Clausula WHERE */",
                    "WHERE \"A\" = :PESQUISA", "/* Clausula ORDER BY */", "ORDER BY \"B\""}));
}

TEST(PesquisaTest, WrapperAndWordSearchLines) {
    // The caller's select becomes a subquery because an alias such as "Nome" cannot be used in the
    // WHERE of its own query level, but can be used outside it. The line break gives two list
    // entries, and the title is trimmed before it is quoted.
    EXPECT_EQ(envolvePesquisa("SELECT A \"Nome\"\nFROM T", "  Nome "),
              L({"SELECT * FROM (", "SELECT A \"Nome\"", "FROM T", ")", "/* Clausula WHERE */",
                 "/* Clausula ORDER BY */", "ORDER BY \"Nome\""}));
    // The report form names the subquery T and leaves the part after the ORDER BY marker empty.
    // The odd blanks count in the comparison.
    EXPECT_EQ(envolvePesquisaReport("SELECT 0 SEL, A FROM T"),
              L({"SELECT T.*  FROM (", "SELECT 0 SEL, A FROM T", ") T ", "/* Clausula WHERE */",
                 "/* Clausula ORDER BY */"}));

    struct Caso {
        Caixa caixa;
        QString operador, texto, linha, valor;
    };
    // Letter case is applied to column and value alike, so " itaú\t" is trimmed and sent as %ITAÚ%
    // against Upper. Iniciado puts % at the end, Finalizado at the start, Contendo at both. For
    // LIKE, each %, _ and backslash in the text gets a backslash: 100%_a\b is sent as
    // %100\%\_a\\b%. Comparisons need no ESCAPE, and the quote in d'ávila stays single because the
    // value is bound, not written into the SQL.
    const QList<Caso> casos{
        {Caixa::Maiusculas, "Contendo", " itaú\t", "WHERE Upper(\"Nome\") LIKE :PESQUISA ESCAPE '\\'",
         "%ITAÚ%"},
        {Caixa::Minusculas, "Iniciado", "BRADESCO", "WHERE Lower(\"Nome\") LIKE :PESQUISA ESCAPE '\\'",
         "bradesco%"},
        {Caixa::Identico, "Finalizado", "Garantida", "WHERE \"Nome\" LIKE :PESQUISA ESCAPE '\\'",
         "%Garantida"},
        {Caixa::Identico, "Contendo", "100%_a\\b", "WHERE \"Nome\" LIKE :PESQUISA ESCAPE '\\'",
         "%100\\%\\_a\\\\b%"},
        {Caixa::Maiusculas, "<=", "d'ávila", "WHERE Upper(\"Nome\") <= :PESQUISA", "D'ÁVILA"},
        {Caixa::Identico, "<>", "x", "WHERE \"Nome\" <> :PESQUISA", "x"},
    };
    const QStringList base = envolvePesquisa("SELECT A \"Nome\" FROM T", QString());
    for (const Caso& c : casos) {
        // A previous search goes: the rewrite is applied twice.
        const PalavraChave antes = aplicaPalavra(base, "Nome", Caixa::Identico, "=", "velho", "PESQUISA");
        const PalavraChave p = aplicaPalavra(antes.sql, "Nome", c.caixa, c.operador, c.texto, "PESQUISA");
        // A single WHERE line between the markers shows that the condition for velho was replaced,
        // not extended.
        EXPECT_EQ(p.sql, QStringList({"SELECT * FROM (", "SELECT A \"Nome\" FROM T", ")", W, c.linha, O}))
            << c.operador.toStdString();
        EXPECT_EQ(p.valor, c.valor) << c.operador.toStdString();
    }
    // An operator outside the known set raises an exception instead of ending up in the SQL.
    EXPECT_THROW(predicado("Parecido", "x", "P"), std::exception);
}

TEST(PesquisaTest, FreeNamesAndRowid) {
    EXPECT_EQ(nomeLivre("PESQUISA", {"EMPRESA"}), "PESQUISA");
    // Names are compared without regard to case, so pesquisa blocks PESQUISA. PESQUISA_2 is taken
    // as well, and the suffix goes on to _3.
    EXPECT_EQ(nomeLivre("PESQUISA", {"pesquisa", "PESQUISA_2"}), "PESQUISA_3");
    // The result is a zero-based position, and -1 stands for no such column, so it must be checked
    // before it is used as an index.
    EXPECT_EQ(colunaRowid({"ROWID", "Nome", "rowid"}), 2);
    EXPECT_EQ(colunaRowid({"Nome"}), -1);
}

// likeLiteral gives a LIKE the ESCAPE clause that backslash-escaped values need. The clause goes
// directly after the parameter, as in the second case, where it lands before the closing
// parenthesis.
TEST(PesquisaTest, FirstGenerationLikeGetsItsEscape) {
    const QString E = QStringLiteral(" ESCAPE '\\'");
    struct Caso {
        QStringList sql;
        QStringList esperado; // empty: unchanged
        // True when the parameter is used as a LIKE operand with backslash as its escape
        // character, whether the clause was added or already there. Otherwise backslashes put into
        // the value would not act as escapes.
        bool literal;
    };
    // LIKE and the parameter name match in either letter case, and :WordSearch2 is a different
    // parameter. Where one parameter serves both LIKE and =, the single bound value cannot be
    // escaped for one and plain for the other, so even the LIKE stays unchanged.
    const QList<Caso> casos = {
        {L({"SELECT * FROM T WHERE UPPER(NOME) LIKE :WordSearch", "ORDER BY NOME"}),
         {"SELECT * FROM T WHERE UPPER(NOME) LIKE :WordSearch" + E, "ORDER BY NOME"},
         true},
        {L({"SELECT * FROM T WHERE NOME like  :wordsearch)"}),
         {"SELECT * FROM T WHERE NOME like  :wordsearch" + E + ")"},
         true},
        {L({"SELECT * FROM T WHERE A LIKE :WordSearch OR B LIKE :WordSearch"}),
         {"SELECT * FROM T WHERE A LIKE :WordSearch" + E + " OR B LIKE :WordSearch" + E},
         true},
        // A LIKE and its parameter on two lines: the lines stay two.
        {L({"SELECT * FROM T WHERE NOME LIKE", "  :WordSearch ORDER BY 1"}),
         {"SELECT * FROM T WHERE NOME LIKE", "  :WordSearch" + E + " ORDER BY 1"},
         true},
        {L({"SELECT * FROM T WHERE NOME LIKE :WordSearch ESCAPE '\\'"}), {}, true},
        // The caller's own escape character, or a use that is no plain LIKE: left alone, unescaped.
        {L({"SELECT * FROM T WHERE NOME LIKE :WordSearch ESCAPE '!'"}), {}, false},
        {L({"SELECT * FROM T WHERE NOME LIKE UPPER(:WordSearch)"}), {}, false},
        {L({"SELECT * FROM T WHERE NOME LIKE :WordSearch OR CODIGO = :WordSearch"}), {}, false},
        {L({"SELECT * FROM T WHERE NOME LIKE :WordSearch2"}), {}, false},
        {L({"SELECT * FROM T"}), {}, false},
    };
    for (const Caso& c : casos) {
        const LikeLiteral r = likeLiteral(c.sql, "WordSearch");
        EXPECT_EQ(r.sql, c.esperado.isEmpty() ? c.sql : c.esperado) << c.sql.join('|').toStdString();
        EXPECT_EQ(r.literal, c.literal) << c.sql.join('|').toStdString();
        // Applying it twice changes nothing more.
        EXPECT_EQ(likeLiteral(r.sql, "WordSearch").sql, r.sql) << c.sql.join('|').toStdString();
    }
}

TEST(PesquisaTest, FirstGenerationOrderAlternates) {
    const QStringList sql = L({"SELECT CODIGO, NOME FROM T WHERE UPPER(NOME) LIKE :WordSearch",
                               "ORDER BY NOME DESC /* ORDER DESC */"});
    // The statement sorts NOME descending, so this click gives ASC and the next one DESC again.
    // The clause and its trailing comment both carry the direction and must change together.
    const QStringList a = alternaOrdem(sql, "NOME");
    EXPECT_EQ(a.last(), "ORDER BY \"NOME\" ASC /* ORDER ASC */");
    EXPECT_EQ(a.first(), sql.first());
    EXPECT_EQ(alternaOrdem(a, "NOME").last(), "ORDER BY \"NOME\" DESC /* ORDER DESC */");
    // In this input NOME is ascending; moving to CODIGO starts at ASC instead of flipping to DESC.
    EXPECT_EQ(alternaOrdem(a, "CODIGO").last(), "ORDER BY \"CODIGO\" ASC /* ORDER ASC */");
    EXPECT_EQ(alternaOrdem(a, "CODIGO").size(), 2);
}

namespace {

// Column type callback for montaFiltro. The type decides how the typed text is converted: "100"
// becomes a number for VALOR but would stay text for NOME.
TipoColuna tipos(const QString& campo) {
    if (campo == "VALOR" || campo == "CODIGO") return TipoColuna::Numero;
    if (campo == "DATA") return TipoColuna::Data;
    return TipoColuna::Texto;
}

// Reports no parameter names as already in use, so the numbering starts at FILTRO_1.
QStringList semNomes(const QStringList&) {
    return {};
}

// Flattens a parameter to name, kind and text, for example FILTRO_1=num:100, so one string
// comparison covers all three.
QString par(const Filtro& f, int i) {
    if (i >= f.parametros.size()) return "<none>";
    const auto& [n, v] = f.parametros[i];
    const char* k = v.isNull()                                   ? "null"
                    : v.isNumber()                               ? "num"
                    : v.kind() == vorta::server::ValueKind::Date ? "date"
                                                                 : "text";
    return n + "=" + QString::fromLatin1(k) + ":" + v.toString();
}

} // namespace

TEST(FiltroTest, CriteriaBecomeLinesAndTypedParameters) {
    struct Caso {
        const char* nome;
        // A criterion is connector, column, operator, value and second value; ENTRE takes its
        // upper bound from the last.
        QList<Criterio> criterios;
        QStringList linhas; // after "WHERE "
        QStringList parametros;
        bool invalido = false;
    };
    // The first criterion's connector is dropped, even an OU, as nothing precedes it. DENTRO
    // splits at commas and trims, so "1, 237 ,341" makes three parameters. In 1.234,56 the point
    // separates thousands, giving 1234.56, while in 2.5 the point is decimal. An unreadable number
    // or a missing second value becomes a null parameter: the SQL keeps its shape and invalido
    // reports the problem.
    const QList<Caso> casos{
        {"MAIOR on a number and CONTENDO joined by E",
         {{"", "VALOR", "MAIOR", " 100 ", ""}, {"E", "NOME", "CONTENDO", "tarifa", ""}},
         L({"  \"VALOR\" > :FILTRO_1", "AND  \"NOME\" LIKE :FILTRO_2 ESCAPE '\\'"}),
         {"FILTRO_1=num:100", "FILTRO_2=text:%tarifa%"}},
        {"OU, INICIADO and FINALIZADO",
         {{"OU", "NOME", "INICIADO", "Ba", ""}, {"OU", "NOME", "FINALIZADO", "S.A.", ""}},
         L({"  \"NOME\" LIKE :FILTRO_1 ESCAPE '\\'", "OR  \"NOME\" LIKE :FILTRO_2 ESCAPE '\\'"}),
         {"FILTRO_1=text:Ba%", "FILTRO_2=text:%S.A."}},
        {"comparisons",
         {{"", "CODIGO", "DIFERENTE", "1", ""},
          {"E", "CODIGO", "MENOR IGUAL", "2.5", ""},
          {"E", "CODIGO", "MAIOR IGUAL", "-1", ""},
          {"E", "CODIGO", "MENOR", "9", ""},
          {"E", "NOME", "IGUAL", "O'Brien", ""}},
         L({"  \"CODIGO\" <> :FILTRO_1", "AND  \"CODIGO\" <= :FILTRO_2", "AND  \"CODIGO\" >= :FILTRO_3",
            "AND  \"CODIGO\" < :FILTRO_4", "AND  \"NOME\" = :FILTRO_5"}),
         {"FILTRO_1=num:1", "FILTRO_2=num:2.5", "FILTRO_3=num:-1", "FILTRO_4=num:9",
          "FILTRO_5=text:O'Brien"}},
        {"ENTRE on dates",
         {{"", "DATA", "ENTRE", "1/12/2024", "31/12/2024"}},
         L({"  \"DATA\" BETWEEN :FILTRO_1 AND :FILTRO_2"}),
         {"FILTRO_1=date:01/12/2024", "FILTRO_2=date:31/12/2024"}},
        {"DENTRO with one parameter per item",
         {{"", "CODIGO", "DENTRO", "1, 237 ,341", ""}},
         L({"  \"CODIGO\" IN (:FILTRO_1, :FILTRO_2, :FILTRO_3)"}),
         {"FILTRO_1=num:1", "FILTRO_2=num:237", "FILTRO_3=num:341"}},
        {"NULO has no value", {{"", "NOME", "NULO", "ignored", ""}}, L({"  \"NOME\" IS NULL"}), {}},
        {"a LIKE value is matched literally",
         {{"", "NOME", "CONTENDO", "10%_", ""}},
         L({"  \"NOME\" LIKE :FILTRO_1 ESCAPE '\\'"}),
         {"FILTRO_1=text:%10\\%\\_%"}},
        {"a number with thousands points and a decimal comma",
         {{"", "VALOR", "MAIOR", "1.234,56", ""}},
         L({"  \"VALOR\" > :FILTRO_1"}),
         {"FILTRO_1=num:1234.56"}},
        {"an unreadable number fails the test",
         {{"", "VALOR", "MAIOR", "1.234,5x", ""}},
         L({"  \"VALOR\" > :FILTRO_1"}),
         {"FILTRO_1=null:"},
         true},
        {"ENTRE with an empty second value fails the test",
         {{"", "VALOR", "ENTRE", "1", ""}},
         L({"  \"VALOR\" BETWEEN :FILTRO_1 AND :FILTRO_2"}),
         {"FILTRO_1=num:1", "FILTRO_2=null:"},
         true},
    };
    const QStringList sql =
        L({"SELECT * FROM T", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY 1"});
    for (const Caso& c : casos) {
        const Filtro f = montaFiltro(sql, c.criterios, tipos, semNomes);
        // corpo runs from the start of the statement through the criteria, and cauda holds the
        // ordering, so a further condition can be placed between the two.
        EXPECT_EQ(f.corpo, QStringList({"SELECT * FROM T", W, "WHERE "}) + c.linhas) << c.nome;
        EXPECT_EQ(f.cauda, QStringList({O, "ORDER BY 1"})) << c.nome;
        // This condition is false for every row, so the server can check the filter statement
        // without returning data.
        EXPECT_EQ(f.teste().last(), "AND 1 = 0") << c.nome;
        QStringList ps;
        for (int i = 0; i < f.parametros.size(); ++i)
            ps << par(f, i);
        EXPECT_EQ(ps, c.parametros) << c.nome;
        EXPECT_EQ(f.invalido, c.invalido) << c.nome;
    }
}

TEST(FiltroTest, PreviousFilterGoesAndNamesAvoidTheStatements) {
    const QList<Criterio> um{{"", "NOME", "IGUAL", "a", ""}};
    Filtro f1 =
        montaFiltro(L({"SELECT * FROM T WHERE X = :FILTRO_1", "/* Clausula WHERE */"}), um, tipos,
                    [](const QStringList& l) {
                        // Reports that the stored statement already uses FILTRO_1. The new
                        // parameter must then be FILTRO_2, as a shared name would bind one value
                        // to both conditions.
                        return l.join(' ').contains(":FILTRO_1") ? QStringList{"FILTRO_1"} : QStringList{};
                    });
    EXPECT_EQ(f1.corpo.last(), "  \"NOME\" = :FILTRO_2");
    // Filtering the filtered statement again: the old lines are gone.
    Filtro f2 = montaFiltro(f1.sql(), {{"", "NOME", "NULO", "", ""}}, tipos, semNomes);
    EXPECT_EQ(f2.sql(), L({"SELECT * FROM T WHERE X = :FILTRO_1", "/* Clausula WHERE */", "WHERE ",
                           "  \"NOME\" IS NULL"}));
    // No criteria: back to the statement as stored, and a test that returns nothing.
    Filtro f3 = montaFiltro(f1.sql(), {}, tipos, semNomes);
    EXPECT_EQ(f3.sql(), L({"SELECT * FROM T WHERE X = :FILTRO_1"}));
    EXPECT_EQ(f3.teste().last(), "WHERE 1 = 0");
}

TEST(FiltroTest, DatesAreReadAsDayMonthYear) {
    EXPECT_EQ(leData("31/12/2024").date(), QDate(2024, 12, 31));
    // This is 1 February, not 2 January. Outer blanks and one-digit days and months are accepted.
    EXPECT_EQ(leData(" 1/2/2024 ").date(), QDate(2024, 2, 1));
    // In turn: year first, a day February does not have, a two-digit year, empty text and a word.
    for (const char* ruim : {"2024-12-31", "31/02/2024", "31/12/24", "", "hoje"})
        EXPECT_FALSE(leData(ruim).isValid()) << ruim;
    try {
        // A bad number becomes null and sets invalido, but a bad date throws out of montaFiltro,
        // and the exception carries the text as typed.
        montaFiltro(L({"SELECT * FROM T"}), {{"", "DATA", "IGUAL", "2024-12-31", ""}}, tipos, semNomes);
        ADD_FAILURE() << "no error for an unreadable date";
    } catch (const DataInvalida& e) {
        EXPECT_EQ(e.valor, "2024-12-31");
    }
}

TEST(BotoesTest, StatesFollowRightsAndCurrentRow) {
    struct Caso {
        // The flags deny insert, update and delete in that order, so three times false allows
        // everything.
        Direitos d;
        // Whether there is a current row; without one, altera, exclui and imprime have nothing to
        // act on.
        bool linha;
        bool novo, altera, exclui, imprime;
    };
    const QList<Caso> casos{
        {{false, false, false}, true, true, true, true, true},
        {{false, false, false}, false, true, false, false, false},
        {{true, false, false}, false, false, false, false, false},
        {{false, true, false}, true, true, true, true, true}, // no update right: the record opens read-only
        {{false, false, true}, true, true, true, false, true},
    };
    for (const Caso& c : casos) {
        const BotoesBrowse b = ativaDesativaBotoes({}, c.d, c.linha);
        EXPECT_EQ(b.novo.habilitado, c.novo);
        EXPECT_EQ(b.altera.habilitado, c.altera);
        EXPECT_EQ(b.exclui.habilitado, c.exclui);
        EXPECT_EQ(b.imprime.habilitado, c.imprime);
    }
    BotoesBrowse escondido;
    // The incoming state matters. From the default state a missing row disables exclui, yet from
    // {false, true} habilitado ends true, even with deletion denied and no row.
    escondido.exclui = {false, true};
    EXPECT_TRUE(ativaDesativaBotoes(escondido, {false, false, true}, false).exclui.habilitado);
}

using vorta::framework::test::BancoDemo;

TEST_F(BancoDemo, RightsComeFromTheServer) {
    EXPECT_FALSE(leDireitos().noInsert); // no row: allowed
    direitos(1, 0, 1);
    const Direitos d = leDireitos();
    EXPECT_TRUE(d.noInsert);
    EXPECT_FALSE(d.noUpdate);
    EXPECT_TRUE(d.noDelete);
    direitos(2, 1, 0); // only 1 denies
    EXPECT_FALSE(leDireitos().noInsert);
    EXPECT_TRUE(leDireitos().noUpdate);
}

TEST_F(BancoDemo, WordSearchMatchesQuotePercentAndUnderscoreLiterally) {
    // The rows form pairs of a match and a near miss. Unescaped, the % of 100% would also find the
    // 1000 in row 902, and the _ of _SA would also find the x in row 904.
    exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (901, 'Banco 100% Digital')");
    exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (902, 'Banco 1000 Digital')");
    exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (903, 'Banco D''Ávila_SA')");
    exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (904, 'Banco DxÁvilaxSA')");
    struct Caso {
        QString operador, texto;
        Caixa caixa;
        QStringList codigos;
    };
    const QList<Caso> casos{
        {"Contendo", "100%", Caixa::Identico, {"901"}},
        {"Contendo", "d'Ávila_", Caixa::Maiusculas, {"903"}},
        {"Finalizado", "_SA", Caixa::Identico, {"903"}},
        {"Contendo", "unibanco", Caixa::Maiusculas, {"341"}},
        {"Iniciado", "banco b", Caixa::Minusculas, {"237"}},
        {"=", "104", Caixa::Identico, {"104"}},
    };
    for (const Caso& c : casos) {
        dataset::Query q;
        // The = case compares the code, the others the name. Both are aliases of the inner select,
        // which the wrapper makes usable in the WHERE.
        const PalavraChave p = aplicaPalavra(
            envolvePesquisa("SELECT CODIGO_BANCO \"Código\", NOME \"Nome\" FROM VORTA_FIN.BANCO", "Código"),
            c.operador == "=" ? "Código" : "Nome", c.caixa, c.operador, c.texto, "PESQUISA");
        q.sql().setLines(p.sql);
        // p.valor already has the letter case, the escapes and the outer % applied; binding
        // c.texto instead would lose them.
        q.paramByName("PESQUISA").setAsString(p.valor);
        q.open();
        QStringList codigos;
        for (q.first(); !q.eof(); q.next())
            codigos << q.field(0).asString();
        EXPECT_EQ(codigos, c.codigos) << c.texto.toStdString();
    }
}

TEST_F(BancoDemo, FilterStatementRunsOnTheServer) {
    const QStringList sql = L({"SELECT CODIGO_BANCO, NOME FROM VORTA_FIN.BANCO", "/* Clausula WHERE */",
                               "/* Clausula ORDER BY */", "ORDER BY NOME"});
    const Filtro f = montaFiltro(
        sql, {{"", "CODIGO_BANCO", "MAIOR", "100", ""}, {"E", "NOME", "CONTENDO", "Banco", ""}},
        [](const QString& c) { return c == "CODIGO_BANCO" ? TipoColuna::Numero : TipoColuna::Texto; },
        semNomes);
    dataset::Query q;
    // sql() joins the filtered body and the ordering tail, without the false condition that
    // teste() adds.
    q.sql().setLines(f.sql());
    for (const auto& [n, v] : f.parametros)
        q.paramByName(n).setValue(v);
    q.open();
    QStringList codigos;
    for (q.first(); !q.eof(); q.next())
        codigos << q.field(0).asString();
    // The codes come in order of name, which shows that the ORDER BY tail survived. Bank 341 is
    // above 100 but absent, since this LIKE respects letter case and "Itaú Unibanco S.A." has a
    // lower-case banco.
    EXPECT_EQ(codigos, QStringList({"237", "748", "637"}));
}
