#pragma once

#include "base/Valor.h"

#include <string>

// Type codes of a result column, as ActiveX Data Objects numbers them.
enum TipoAdo : int {
    adSmallInt = 2,
    adInteger = 3,
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,
    adBoolean = 11,
    adTinyInt = 16,
    adUnsignedTinyInt = 17,
    adBigInt = 20,
    adChar = 129,
    adWChar = 130,
    adNumeric = 131,
    adDBDate = 133,
    adDBTimeStamp = 135,
    adVarChar = 200,
    adLongVarChar = 201,
    adVarWChar = 202,
    adLongVarWChar = 203,
};

// One field of the current row of a record set: its value (text for character columns, a
// number for integer and decimal ones, a date without its time of day for date-time ones,
// nothing for NULL), its ADO type code and its column name.
struct Campo {
    Valor Value;
    int Type = adVarChar;
    std::string Name;
};
