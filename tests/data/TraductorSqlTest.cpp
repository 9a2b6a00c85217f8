// What the translator makes of getdate() arithmetic, checked on the text itself.
#include "data/TraductorSql.h"

#include "data/ErrorBD.h"

#include <gtest/gtest.h>

namespace {

// Only the current database: getdate() arithmetic never asks the catalog anything else.
class SoloEmpresa final : public TraductorSql::Catalogo {
public:
    std::string BaseActual() const override { return "empresa"; }
    std::vector<std::string> Bases() const override { return {"master", "empresa"}; }
    std::vector<std::string> Tablas(const std::string& base) override {
        throw ErrorBD("Open", base);
    }
    std::string Esquema(const std::string& base) override { throw ErrorBD("Open", base); }
    std::vector<std::string> ColumnasInsertables(const std::string&, const std::string&) override {
        return {};
    }
};

std::string Traduce(const std::string& sql) {
    SoloEmpresa catalogo;
    return TraductorSql::Traduce(sql, catalogo);
}

} // namespace

TEST(TraductorSql, GetdateMasNumeroComoAntes) {
    EXPECT_EQ(Traduce("select getdate()"), "select getdate()");
    EXPECT_EQ(Traduce("x = getdate() + 90)"), "x = rz_masdias(getdate(), 90))");
    EXPECT_EQ(Traduce("getdate()-1"), "rz_masdias(getdate(), -(1))");
    EXPECT_EQ(Traduce("getdate() + -5 where"), "rz_masdias(getdate(), -5) where");
    EXPECT_EQ(Traduce("getdate() - dias"), "rz_masdias(getdate(), -(dias))");
}

// The operand used to be copied as written: a subquery kept dbo. and its own getdate() + N,
// and a function call was cut after its name.
TEST(TraductorSql, ElOperandoSeTraduceEntero) {
    EXPECT_EQ(Traduce("getdate() - (select dias from dbo.vigencia where d < getdate() + 1)"),
              "rz_masdias(getdate(), -((select dias from vigencia where d < "
              "rz_masdias(getdate(), 1))))");
    EXPECT_EQ(Traduce("getdate() + isnull(dias, 0) where"),
              "rz_masdias(getdate(), isnull(dias, 0)) where");
}

// As on the server: *, / and % bind first, and + and - go left to right.
TEST(TraductorSql, GetdateRespetaLaPrecedencia) {
    EXPECT_EQ(Traduce("getdate() - 2 * 7"), "rz_masdias(getdate(), -(2 * 7))");
    EXPECT_EQ(Traduce("getdate() + 30 - dias"), "rz_masdias(rz_masdias(getdate(), 30), -(dias))");
}

TEST(TraductorSql, LoQueSeQuitaNoJuntaDosTokens) {
    EXPECT_EQ(Traduce("where a = N'x' and b = 'a'N'b'"), "where a = 'x' and b = 'a' 'b'");
    EXPECT_EQ(Traduce("select dbo.x'41'"), "select x '41'");
}

TEST(TraductorSql, DemasiadoAnidadoFallaSinRomperse) {
    std::string sql;
    for (int i = 0; i < 10000; ++i) {
        sql += "getdate() + (";
    }
    EXPECT_THROW(Traduce(sql), ErrorBD);

    EXPECT_EQ(Traduce("getdate() + (getdate() + (1))"),
              "rz_masdias(getdate(), (rz_masdias(getdate(), (1))))");
}

TEST(TraductorSql, UnParentesisSinCerrarSeRechaza) {
    // Found by the fuzzer: the unclosed call was copied as written after the date function.
    EXPECT_THROW(Traduce("select getdate() + (1 + x > getdatE("), ErrorBD);
    EXPECT_THROW(Traduce("select getdate() + isnull(dias, 0"), ErrorBD);
}
