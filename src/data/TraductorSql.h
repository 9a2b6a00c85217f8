#pragma once

#include <string>
#include <vector>

// Turns a statement written for Microsoft SQL Server into one the embedded engine (SQLite)
// runs with the same meaning:
// - getdate() stays (the engine defines it); getdate() + N and getdate() - N become a call
//   that adds or takes N days;
// - N'text' loses its N;
// - dbo.T and [db].[dbo].[T] name the table of the current database, or of another one
//   that the engine attaches; db..T likewise;
// - sysdatabases and [db].[dbo].sysobjects become subqueries over the folder's databases
//   and the database's tables, whose names compare as the server compares them;
// - insert into T values (...) on a table with an identity column names the other columns.
// Bracketed names, Distinct(col) and the rest need no change.
class TraductorSql {
public:
    // What the translation asks the engine.
    class Catalogo {
    public:
        virtual ~Catalogo() = default;
        // The name of the database this connection opened ("master" for the folder itself).
        virtual std::string BaseActual() const = 0;
        // The databases of the folder, "master" first.
        virtual std::vector<std::string> Bases() const = 0;
        // The tables of another database of the folder; throws ErrorBD when it does not exist.
        virtual std::vector<std::string> Tablas(const std::string& base) = 0;
        // The schema under which another database's tables are named once attached.
        virtual std::string Esquema(const std::string& base) = 0;
        // The columns that a positional insert into the table fills, in order, when the table
        // has an identity column; empty otherwise.
        virtual std::vector<std::string> ColumnasInsertables(const std::string& esquema,
                                                             const std::string& tabla) = 0;
    };

    static std::string Traduce(const std::string& sql, Catalogo& catalogo);
};
