// The espécie code of an OFX transaction and the parts of the file's account identifier.
#include "extrato/ofx/ofxmapping.h"
#include "extrato/ofx/readererror.h"

#include <gtest/gtest.h>

using namespace vorta::extrato;

namespace {

// ValueCents and Value hold the same amount, -3500 giving -35.0, so the mapping sees one figure
// whichever field it reads. Fields other than these two and the type keep their defaults.
TOFXItem item(const char* type, qint64 cents) {
    TOFXItem it;
    it.MovType = QString::fromUtf8(type);
    it.ValueCents = cents;
    it.Value = static_cast<double>(cents) / 100.0;
    return it;
}

} // namespace

TEST(OfxMapping, EspecieCodeComesFromTheTypeOrTheSign) {
    using P = PassoImportacaoOFX;
    // OTHER and XFER take their code from the sign and then drop it: -3500 gives DEB with 3500,
    // and a zero XFER gives DEB. Other types give their first three characters as written with the
    // sign kept, so lower-case other becomes oth. A positive CHECK is CHE in Verificacao but CH in
    // Gravacao.
    struct Case {
        const char* type;
        qint64 cents;
        P passo;
        const char* code;
        qint64 usedCents;
    } cases[] = {
        {"OTHER", -3500, P::Verificacao, "DEB", 3500},
        {"OTHER", 3500, P::Gravacao, "CRE", 3500},
        {"XFER", -100, P::Gravacao, "DEB", 100},
        {"XFER", 0, P::Verificacao, "DEB", 0},
        {"CHECK", 1000, P::Verificacao, "CHE", 1000},
        {"CHECK", 1000, P::Gravacao, "CH", 1000},
        {"CHECK", -1000, P::Gravacao, "CHE", -1000},
        {"DEBIT", -12000, P::Gravacao, "DEB", -12000},
        {"CREDIT", 500, P::Verificacao, "CRE", 500},
        {"PAYMENT", -1, P::Gravacao, "PAY", -1},
        {"DI", -1, P::Gravacao, "DI", -1},
        {"other", -1, P::Gravacao, "oth", -1},
    };
    for (const Case& c : cases) {
        const EspecieOFX e = especieMovimentoOFX(item(c.type, c.cents), c.passo);
        EXPECT_EQ(e.codigo, QLatin1String(c.code)) << c.type << " " << c.cents;
        EXPECT_EQ(e.valor.cents, c.usedCents) << c.type << " " << c.cents;
        EXPECT_DOUBLE_EQ(e.valor.value * 100, static_cast<double>(c.usedCents));
    }
    // Zero written with a minus sign is still taken as zero.
    TOFXItem negativeZero = item("OTHER", 0);
    // A comparison finds -0.0 equal to 0.0, so only the sign bit can show the difference.
    negativeZero.Value = -0.0;
    EXPECT_FALSE(std::signbit(especieMovimentoOFX(negativeZero, PassoImportacaoOFX::Gravacao).valor.value));
}

TEST(OfxMapping, AccountIdentifierGivesNumberDigitAndMatchText) {
    // The first dash parts number from digit, so 12-3-4 gives 12 and 3-4; text before a slash
    // becomes the match text. For bank 748 sixteen digits count as seventeen with a leading zero:
    // 07260000000123456 gives 0726, 12345 and 6. With fifteen digits, or for another bank, the
    // whole identifier stays together.
    struct Case {
        const char* id;
        qint64 bank;
        double number;
        const char* digit;
        const char* match;
    } cases[] = {
        {"12345-6", 0, 12345, "6", ""},
        {"12345- 6 ", 341, 12345, "6", ""},
        {"12-3-4", 1, 12, "3-4", ""},
        {"0123/45678", 0, 45678, "", "0123"},
        {"7260000000123456", 748, 12345, "6", "0726"},
        {"07260000000123456", 748, 12345, "6", "0726"},
        {"7260000000123456", 1, 7260000000123456.0, "", "7260000000123456"},
        {"726000000012345", 748, 726000000012345.0, "", "726000000012345"},
        {"00030001234", 104, 30001234, "", "00030001234"},
    };
    for (const Case& c : cases) {
        const ContaOFX conta = interpretaContaOFX(QString::fromUtf8(c.id), c.bank);
        EXPECT_DOUBLE_EQ(conta.numero.value, c.number) << c.id;
        EXPECT_EQ(conta.digito, QLatin1String(c.digit)) << c.id;
        EXPECT_EQ(conta.agenciaConta, QLatin1String(c.match)) << c.id;
    }
    EXPECT_EQ(interpretaContaOFX(QStringLiteral("7260000000123456"), 748).numero.scaled(0), 12345);
}

TEST(OfxMapping, NonNumericAccountNumberIsAnError) {
    // In -5 and 0123/ nothing is left where the number belongs, and a thousands point is refused
    // rather than dropped.
    for (const char* id : {"ABC-1", "", "-5", "0123/", "12.345-6"}) {
        try {
            interpretaContaOFX(QString::fromUtf8(id), 0);
            ADD_FAILURE() << id << " accepted";
        } catch (const ReaderError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("não é numérico"))) << e.what();
        }
    }
}
