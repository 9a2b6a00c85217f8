#pragma once

#include <string>
#include <vector>

// What a report file says: title, page, parameters with their types, and one or more bodies
// (the report itself and its sub-reports), each a query with its columns, groups and totals.
// The files are text of our own design (see the administrators' notes in the README); Lee
// checks them whole, so that a mistake is reported with its line before anything runs.
class DefinicionReporte {
public:
    enum class Tipo { Numero, Texto, Fecha };
    enum class Alineacion { Izquierda, Derecha, Centro };
    enum class Papel { Carta, Oficio, A4 };

    struct Parametro {
        std::string nombre; // lower case
        Tipo tipo = Tipo::Texto;
        std::string etiqueta; // shown among the filters of the page header; empty: not shown
        std::string todos;    // shown when the value is "0" or 0
    };

    struct Columna {
        std::string campo; // a result column's name (case aside) or its position from 1
        std::string encabezado;
        double ancho = 10; // a share of the width of the page
        Alineacion alineacion = Alineacion::Izquierda;
        std::string formato; // texto, numero, fecha, hora, dias, sino or a list's name
    };

    struct Grupo {
        std::string campo;
        std::string formato;
        // One text per line, with {valor}, {cuenta}, {campo} and {campo:formato} markers.
        std::vector<std::string> encabezado;
        std::string pie;
    };

    // Names for stored codes: the first column of the query is the code, the second its name.
    // A column or a {campo:formato} marker whose format is the list's name shows a set of
    // codes such as "{1,7}" by their names.
    struct Lista {
        std::string nombre; // lower case, without accents
        std::string consulta;
        int lineaConsulta = 0;
    };

    struct Cuerpo {
        std::string nombre; // empty for the report itself
        std::string titulo; // sub-reports: the heading over their part
        std::string consulta;
        int lineaConsulta = 0; // where the query starts in the file
        std::vector<Columna> columnas;
        std::vector<Grupo> grupos; // outermost first
        std::string total;
        std::string sinDatos;
    };

    std::string archivo; // the file's name, for the messages
    std::string titulo;
    bool horizontal = false;
    Papel papel = Papel::Carta;
    double letra = 8; // points
    std::string consultaEmpresa;
    int lineaEmpresa = 0;
    std::vector<Lista> listas;
    std::vector<Parametro> parametros;
    std::vector<Cuerpo> cuerpos; // the report first, then its sub-reports in file order

    // Reads and checks a report file. Throws ErrorReporte with a message for the user when
    // the file is missing or says something it should not.
    static DefinicionReporte Lee(const std::string& ruta);
    // The same from the file's text; `archivo` names it in the messages.
    static DefinicionReporte DesdeTexto(const std::string& texto, const std::string& archivo);

    const Parametro* BuscaParametro(const std::string& nombre) const;
    // The formats of the engine itself; a report file may also name its lists.
    static bool FormatoValido(const std::string& formato);
};
