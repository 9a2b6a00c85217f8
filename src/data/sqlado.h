#pragma once

#include "base/Fecha.h"
#include "base/Valor.h"
#include "data/Campo.h"
#include "data/SqlAdoCampo.h"
#include "data/clsConexion.h"

#include <string>
#include <vector>

// SQL helper library: turns a table, a field list, a condition and an ordering into a SELECT,
// runs it on a connection object and hands back the whole result as rows of normalised
// values (no NULL of a known type, whole numbers as integers, optional logical and date
// columns).

// The date that stands for "no date".
inline constexpr Fecha kFechaVacia{0, 0, 0, 0, 0, 0};

// Reads `cTabla` into an array of rows, one per record, each with one value per field in
// field-list order. `cCondition`, `cOrder`, `cJoin` and `cGroup` may be empty; `lNum_Emp` is
// accepted and ignored; `nDistinct` (from 1, 0 for none) puts DISTINCT before that field.
// With `lMulti` false the values of the plain fields of every record are gathered in one flat
// list, handed back as the only row (no row when nothing matched). Query errors (ErrorBD)
// reach the caller.
std::vector<Fila> SQLSELECT(clsConexion& oCnx, const std::string& cTabla,
                            const SqlAdoCampos& aFields, const std::string& cCondition = "",
                            const std::string& cOrder = "", const std::string& cJoin = "",
                            bool lNum_Emp = false, int nDistinct = 0,
                            const std::string& cGroup = "", bool lMulti = true);

// The worker behind SQLSELECT, with the same arguments.
std::vector<Fila> SQLQUERY(clsConexion& oCnx, const std::string& cTabla,
                           const SqlAdoCampos& aFields, const std::string& cCondition = "",
                           const std::string& cOrder = "", const std::string& cJoin = "",
                           bool lNum_Emp = false, int nDistinct = 0, const std::string& cGroup = "",
                           bool lMulti = true);

// The statement SQLQUERY sends for these arguments.
std::string SqlAdoSentencia(const std::string& cTabla, const SqlAdoCampos& aFields,
                            const std::string& cCondition = "", const std::string& cOrder = "",
                            const std::string& cJoin = "", int nDistinct = 0,
                            const std::string& cGroup = "");

// Literals written with double quotes become single-quoted ones: every double quote that
// opens or closes a literal becomes a single quote (a single quote inside such a literal is
// doubled, so that it stays part of the value). A double quote inside a single-quoted literal
// is a character of the value and is kept.
std::string QUITACOMILLA(const std::string& cTexto);

// The condition with every character outside quoted literals in lower case; the literals
// (their opening quote, their text and their closing quote) are copied unchanged.
std::string CHECACONDICION(const std::string& cCondicion);

// The value of a field with NULL replaced by a neutral value of its type: 0 for integer (3)
// and decimal (131) columns, the empty text for character columns (129, 200), kFechaVacia
// for date-time columns (135). A NULL of any other type stays nothing.
Valor ADOVALTYPE(const Campo& oField);

// A date from a text laid out as year-month-day (characters 1-4, 6-7 and 9-10), the date
// itself for a date, and kFechaVacia for anything else.
Valor CHARTODATE(const Valor& xValor);
