// The string routines as one table of cases.
#include "globals/strings.h"

#include <functional>
#include <gtest/gtest.h>

using namespace vorta::module;

namespace {

// Runs each routine through a lambda and compares the text it returns, so a new case is one more
// row. Trimming takes off blanks only and keeps tabs; zero or negative repeat counts give empty
// text.
TEST(StringRoutines, Table) {
    // ZerosEsquerda counts the missing zeros before it trims: " 12" has 3 characters, so a width
    // of 5 adds two zeros, and the trimmed "12" then gives "0012", one short of the width.
    const struct {
        const char* what;
        std::function<QString()> call;
        QString expected;
    } cases[] = {
        {"direita tira só brancos", [] { return TiraEspacosDireita("abc \t  "); }, "abc \t"},
        {"direita sem brancos", [] { return TiraEspacosDireita("abc"); }, "abc"},
        {"esquerda", [] { return TiraEspacosEsquerda("   abc"); }, "abc"},
        {"esquerda mantém tab", [] { return TiraEspacosEsquerda("\t abc "); }, "\t abc "},
        {"ambos", [] { return TiraEspacos("  a b  "); }, "a b"},
        {"só brancos", [] { return TiraEspacos("     "); }, ""},
        {"vazio", [] { return TiraEspacos(""); }, ""},
        {"replica", [] { return Replica('x', 3); }, "xxx"},
        {"replica zero", [] { return Replica('x', 0); }, ""},
        {"replica negativa", [] { return Replica('x', -2); }, ""},
        {"zeros", [] { return ZerosEsquerda("123", 6); }, "000123"},
        {"zeros não corta", [] { return ZerosEsquerda("1234567", 6); }, "1234567"},
        {"zeros conta o texto antes de aparar", [] { return ZerosEsquerda(" 12", 5); }, "0012"},
        {"zeros de vazio", [] { return ZerosEsquerda("", 3); }, "000"},
        {"troca", [] { return TrocaCaractere("1.234.567", '.', ','); }, "1,234,567"},
        {"troca sem ocorrência", [] { return TrocaCaractere("abc", 'x', 'y'); }, "abc"},
        {"troca acentuado", [] { return TrocaCaractere(QStringLiteral("ação"), QChar(0xE7), 'c'); }, "acão"},
    };
    // The label in "what" names the failing row, since all rows share one assertion.
    for (const auto& c : cases)
        EXPECT_EQ(c.call(), c.expected) << c.what;
}

} // namespace
