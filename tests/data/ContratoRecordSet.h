#pragma once

// What every engine's connection and record set must give the screens: values by type,
// NULLs, ADO type codes, the end of the rows, moving back to the first row, and errors that
// carry the operation. Run on the embedded engine and through ODBC alike.

#include "data/Campo.h"
#include "data/ConexionBD.h"
#include "data/ErrorBD.h"
#include "data/RecordSet.h"

#include <gtest/gtest.h>
#include <memory>

// How an engine describes what the contract leaves to it.
struct Descripcion {
    bool rellenaChar; // CHAR(n) values come back padded to n
    int tipoChar;
    int tipoDecimal;
};

inline void CompruebaContrato(const std::shared_ptr<ConexionBD>& cnx, const Descripcion& motor) {
    cnx->Execute("create table prueba (t varchar(10), c char(3), n int, d decimal(10,2), "
                 "f datetime)");
    cnx->Execute("insert into prueba values ('abc', 'x', 7, 12.5, '2024-01-31 10:20:30')");
    cnx->Execute("insert into prueba values (null, null, null, null, null)");

    RecordSet rs;
    rs.ActiveConnection(cnx);
    rs.Open("select t, c, n, d, f from prueba order by t desc");
    ASSERT_EQ(rs.FieldsCount(), 5);
    const int tipos[] = {adVarChar, motor.tipoChar, adInteger, motor.tipoDecimal, adDBTimeStamp};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rs.FieldType(i), tipos[i]) << i;
    }
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Fields(0).Value, Valor("abc"));
    EXPECT_EQ(rs.Fields(1).Value, Valor(motor.rellenaChar ? "x  " : "x"));
    EXPECT_EQ(rs.Fields(1).Type, motor.tipoChar);
    EXPECT_TRUE(rs.Fields(2).Value.EsEntero());
    EXPECT_EQ(rs.Fields(2).Value.Entero(), 7);
    EXPECT_EQ(rs.Fields(3).Value.EsDecimal(), motor.tipoDecimal == adNumeric);
    EXPECT_DOUBLE_EQ(rs.Fields(3).Value.Numero(), 12.5);
    EXPECT_EQ(rs.Fields(4).Value, Valor(Fecha{2024, 1, 31})); // the time of day is dropped
    EXPECT_EQ(rs.Fields(0).Name, "t");

    rs.MoveNext();
    ASSERT_FALSE(rs.Eof());
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(rs.Fields(i).Value.EsNulo()) << i;
    }
    rs.MoveFirst(); // after moving, back to the first row
    EXPECT_EQ(rs.Fields(0).Value, Valor("abc"));
    rs.MoveNext();
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_THROW(rs.Fields(0), ErrorBD);
    rs.Close();

    rs.Open("select t from prueba where n = 99");
    EXPECT_TRUE(rs.Eof()); // at once, for an empty result
    EXPECT_EQ(rs.FieldsCount(), 1);

    try {
        rs.Open("select * from no_existe");
        ADD_FAILURE() << "a query on a missing table opened";
    } catch (const ErrorBD& e) {
        EXPECT_EQ(e.Operacion(), "Open");
        EXPECT_FALSE(e.Descripcion().empty());
    }
    try {
        cnx->Execute("insert into no_existe values (1)");
        ADD_FAILURE() << "an insert into a missing table ran";
    } catch (const ErrorBD& e) {
        EXPECT_EQ(e.Operacion(), "Execute");
    }

    RecordSet sinConexion;
    sinConexion.ActiveConnection(nullptr);
    EXPECT_THROW(sinConexion.Open("select 1"), ErrorBD);
}
