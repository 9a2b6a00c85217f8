// The ODBC engine's plumbing, tried through Debian's SQLite ODBC driver (no SQL Server can
// run here): the same contract as the embedded engine.
#include "CarpetaTemporal.h"
#include "ContratoRecordSet.h"
#include "data/ConexionBD.h"
#include "data/PoolEnlaces.h"

#include <filesystem>

TEST(Odbc, CumpleElContratoDelRecordSet) {
    CarpetaTemporal carpeta;
    auto cnx = std::make_shared<ConexionBD>();
    cnx->ConnectionString("DRIVER=SQLite3;Database=" +
                          (std::filesystem::current_path() / "odbc.db").string());
    ASSERT_NO_THROW(cnx->Open());
    // The SQLite driver describes CHAR and DECIMAL columns as VARCHAR, and does not pad.
    CompruebaContrato(cnx, {false, adVarChar, adVarChar});

    // Statements go as they stand: a ':' inside a literal is text, not a parameter.
    cnx->Execute("create table bitacora (hora char(8))");
    cnx->Execute("insert into bitacora values ('10:15:30')");
    RecordSet rs;
    rs.ActiveConnection(cnx);
    rs.Open("select hora from bitacora");
    EXPECT_EQ(rs.Fields(0).Value, Valor("10:15:30"));
    rs.Close();
    // Accented text reaches a driver that has no wide calls as the program holds it.
    cnx->Execute("insert into bitacora values ('Ñandú')");
    rs.Open("select hora from bitacora where hora <> '10:15:30'");
    EXPECT_EQ(rs.Fields(0).Value, Valor("Ñandú"));
    rs.Close();
    cnx->Close();
    PoolEnlaces::Vacia();
}
