#pragma once

#include "data/Enlace.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The embedded engine: a folder stands for the server and each database is one SQLite file
// in it, named after the database; "master" stands for the folder itself. Statements written
// for SQL Server are translated (TraductorSql) and run with the functions and the collation
// that give them SQL Server's meaning. All raw SQLite code of the program lives in the engine's
// sources (EnlaceSqlite, CursorSqlite, FuncionesSqlite, SqliteBase).
class EnlaceSqlite final : public Enlace {
public:
    // Opens database `base` of `carpeta` (empty or "master": the folder's catalogue). Never
    // creates a file: a missing database, a file that is no database or one that another
    // program keeps locked throws ErrorBD("Open", ...) with a description for the user.
    EnlaceSqlite(const std::filesystem::path& carpeta, const std::string& base);
    ~EnlaceSqlite() override;

    std::unique_ptr<Cursor> Consulta(const std::string& sql) override;
    std::unique_ptr<Cursor> Consulta(const std::string& sql,
                                     const std::vector<Valor>& parametros) override;
    // Refused before it runs when SQLite says the statement would write.
    std::unique_ptr<Cursor> ConsultaLectura(const std::string& sql,
                                            const std::vector<Valor>& parametros) override;
    // False once the database file has gone.
    bool Vigente() const override;
    void Comienza() override;
    void Confirma() override;
    void Deshace() noexcept override;
    bool EnTransaccion() const override;

    // The file extension of a database.
    static const char* Extension();
    // The databases of a folder, sorted, without "master".
    static std::vector<std::string> Bases(const std::filesystem::path& carpeta);
    // The file of a database (its name matched without regard to case), or an empty path.
    static std::filesystem::path Archivo(const std::filesystem::path& carpeta,
                                         const std::string& base);
    // Creates a new database in the folder and runs `guion` (SQLite statements separated by
    // ";") on it. Throws ErrorBD("Create", ...) when it exists already or the script fails,
    // leaving no file behind in the second case.
    static void Crea(const std::filesystem::path& carpeta, const std::string& base,
                     const std::string& guion);

protected:
    // Translated for the engine; a text may hold several statements.
    void EjecutaTexto(const std::string& sql) override;
    std::unique_ptr<Cursor> ConsultaConHora(const std::string& sql,
                                            const std::vector<Valor>& parametros) override;

private:
    std::unique_ptr<Cursor> Abre(const std::string& sql, const std::vector<Valor>& parametros,
                                 bool soloLectura, bool conHora);

    class Datos;
    std::unique_ptr<Datos> d_;
};
