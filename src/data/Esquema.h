#pragma once

// The scripts that create the tables of a company database, built into the program.
class Esquema {
public:
    // For the embedded engine (SQLite).
    static const char* Sqlite();
    // For Microsoft SQL Server.
    static const char* SqlServer();
};
